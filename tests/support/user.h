// The test driver. Screens are modal, so the program runs on the windows' thread and the test's
// script on another, strictly in turns: the script goes on only while the program waits for input.
#pragma once

#include "core/path.h"
#include "core/text.h"

#include <functional>

class QWidget;

namespace zarn {

class Turns;

/// Works the topmost window by keys and mouse, and reads what it shows.
class User {
public:
    explicit User(Turns& turns) : turns_(turns) {}

    /// Keys by Qt's names, separated by blanks: "4 2", "Alt+U", "Tab Enter Esc", "Ctrl+W".
    void press(std::string_view keys);
    void type(std::string_view text);

    /// Tabs to the control of that label (its accessible name).
    void goTo(std::string_view label);

    /// Goes to an entry or a T/F field and types over it, without leaving it.
    void fill(std::string_view label, std::string_view text);

    /// Goes to a pick list and steps to the first item that begins with `item`.
    void pick(std::string_view label, std::string_view item);

    /// Clicks the button with that caption, or the control of that label, with the mouse.
    void click(std::string_view caption);
    void clickCloseBox();

    /// The second half of a double click, which falls on whatever the first has brought there.
    void clickAgain(std::string_view caption);

    /// In a file dialog: types the path and accepts.
    void chooseFile(const Path& file);

    std::string title();
    std::string text();        ///< every label and caption in view, one a line
    std::string line();        ///< the message line
    std::string focused();     ///< the label or caption of what has the focus
    std::string offeredFile(); ///< the name in a file dialog, without its folder
    std::string valueOf(std::string_view label);
    bool isEnabled(std::string_view caption);
    Row gridHeadings();
    std::vector<Row> gridRows();

    // The print preview in front. The first two are of the page in view, the others of the whole
    // report; support/reports.h tells how a page is read.
    std::vector<Row> pageLines();
    std::string pageText();
    std::size_t previewPageCount();
    std::string previewText();
    std::vector<Row> previewRows(); ///< only the rows of its tables
    Row previewFlaws();
    void savePreview(const Path& pdfFile);

    /// Whether the program under test has returned.
    bool isDone() const;

    /// For whatever else a test needs to see of the topmost window. `inspect` opens no window.
    void look(const std::function<void(QWidget& window)>& inspect);

private:
    void sendKey(int key, int modifiers, const std::string& text);

    template <class Read>
    auto read(Read from) {
        std::invoke_result_t<Read, QWidget&> result{};
        look([&](QWidget& window) { result = from(window); });
        return result;
    }

    Turns& turns_;
};

/// Runs `program` while `script` works its windows. Any that the script leaves open are closed.
void drive(const std::function<void()>& program, const std::function<void(User&)>& script);

} // namespace zarn
