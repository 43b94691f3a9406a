#pragma once

#include "support/files.h"

#include <memory>

class QApplication;

namespace zarn {

/// Qt as the program sets it up, but without a display and with a home folder of its own.
class OffscreenApplication {
public:
    OffscreenApplication(int& argc, char** argv);
    ~OffscreenApplication();

private:
    TemporaryFolder home_;
    std::unique_ptr<QApplication> application_;
};

} // namespace zarn
