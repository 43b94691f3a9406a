#include "support/offscreen_application.h"

#include "ui/theme.h"

#include <QApplication>

namespace zarn {

OffscreenApplication::OffscreenApplication(int& argc, char** argv) {
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        qputenv(variable, pathText(home_.path()).c_str());
    }
    const Path screen = home_.write("screen.json", R"({"screens": [{"width": 1366, "height": 768,
        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + pathText(screen)).c_str());
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // what the offscreen platform lacks
    qputenv("QT_NO_GLIB", "1"); // only Qt's own event loop tells exactly when it is idle

    application_ = std::make_unique<QApplication>(argc, argv);
    applyTheme();
}

OffscreenApplication::~OffscreenApplication() = default;

} // namespace zarn
