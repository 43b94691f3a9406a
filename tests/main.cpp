/*
 * Runs the GoogleTest suite while an offscreen application object stays alive.
 */
#include "support/offscreen_application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const zarn::OffscreenApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
