/*
 * Opens a new frame on the fixture's store and lets a script work a screen in it.
 */
#include "support/screen_fixture.h"

#include "ui/frame.h"
#include "ui/message_line.h"

namespace zarn {

void ScreenTest::run(const std::function<void(Context&)>& screen,
                     const std::function<void(User&)>& script) {
    Frame frame;
    frame.bell = [this] { ++bells; };
    frame.show();
    // `today` is read at each call, so a test can change it.
    Context context{frame, store, values, folder.path(), [this] { return today; }};
    drive([&] { frame.line().perform(context, [&] { screen(context); }); }, script);
}

} // namespace zarn
