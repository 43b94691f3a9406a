#pragma once

#include "ui/context.h"

#include <QLabel>

namespace zarn {

/// The line on which a screen says what went wrong, until the next action. The program has no
/// message boxes.
class MessageLine : public QLabel {
public:
    MessageLine();

    /// An empty text takes the line away.
    void say(std::string_view text);

    /// The one place where failures are caught: runs `work` and returns whether it succeeded, or
    /// says why it did not.
    bool attempt(const std::function<void()>& work);

    /// Starts an action that the user chose: clears the line, reads the calendar and attempts it.
    void perform(Context& context, const std::function<void()>& action);
};

} // namespace zarn
