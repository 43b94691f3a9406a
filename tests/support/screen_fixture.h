#pragma once

#include "support/district_fixture.h"
#include "support/user.h"
#include "ui/context.h"

namespace zarn {

/// The district of DistrictTest, with real windows.
class ScreenTest : public DistrictTest {
protected:
    /// Starts `screen` in a fresh frame, as a menu item would, while `script` works it. When the
    /// screen has returned, the script sees the frame, with the line of any failure.
    void run(const std::function<void(Context&)>& screen, const std::function<void(User&)>& script);

    int bells = 0; ///< how often the bell has rung
};

} // namespace zarn
