#pragma once

#include <QEventLoop>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>

class QVBoxLayout;

namespace zarn {

class MessageLine;

/// The application's frame with the main window, into which every menu draws. All other screens
/// are modal windows above it.
class Frame : public QWidget {
public:
    static constexpr char escape = '\x1b';

    Frame();

    /// Shows `page` until a character is typed or chosen, and returns that in capitals. Once the
    /// user has closed the frame it returns nothing, at once, so that every open menu ends.
    std::optional<char> ask(std::unique_ptr<QWidget> page);

    /// As if the character had been typed.
    void choose(char character);

    /// Keys typed quickly run on through the menus, but never past a screen that they open.
    void forgetTypedKeys() { typed_.clear(); }

    /// Puts a line under the menu that is shown next.
    void say(std::string_view text);
    MessageLine& line() { return *line_; }

    /// Has the menu that started the running action return to its own caller.
    void leaveMenu() { leavingMenu_ = true; }
    bool takeRequestToLeaveMenu() { return std::exchange(leavingMenu_, false); }

    std::function<void()> bell;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QVBoxLayout* stage_;
    MessageLine* line_;
    QEventLoop waiting_;
    std::deque<char> typed_;
    bool closed_ = false;
    bool leavingMenu_ = false;
};

} // namespace zarn
