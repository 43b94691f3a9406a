/*
 * A label that hides itself while it has nothing to say, and the wrapper that turns exceptions
 * into its text. A successful attempt leaves the line as it was; perform clears it first.
 */
#include "ui/message_line.h"

#include "core/failure.h"
#include "ui/qt_text.h"

namespace zarn {

MessageLine::MessageLine() {
    setObjectName("messageLine");
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // A long line wraps instead of widening its screen.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Lets a layout ask how tall the wrapped text is at a given width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    hide();
}

void MessageLine::say(std::string_view text) {
    setText(toQt(text));
    setVisible(!text.empty());
}

bool MessageLine::attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const Failure& failure) {
        say(failure.what());
    } catch (const std::exception& unforeseen) {
        say(std::string("The operation could not be finished: ") + unforeseen.what() + ".");
    }
    return false;
}

void MessageLine::perform(Context& context, const std::function<void()>& action) {
    say("");
    // Read anew for each action, so a program left open past midnight works with the new date.
    context.values.today = context.calendar();
    attempt(action);
}

} // namespace zarn
