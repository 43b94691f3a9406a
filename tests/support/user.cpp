/*
 * Plays the person at the keyboard: finds widgets by name, sends keys and clicks, and reads back
 * what the windows show. drive() runs the script on a thread of its own, while the program stays
 * on the windows' thread. look() hands a step to Turns, which runs it on the windows' thread and
 * returns once the program waits for input again. Larger actions such as fill() and pick() are
 * built from single keys, each with a turn of its own.
 */
#include "support/user.h"

#include "support/turns.h"
#include "ui/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <thread>

namespace zarn {
namespace {

QString withoutHotKey(QString caption) {
    // "&Save" becomes "Save"; in "A && B" the pair is matched as one, which leaves "A & B".
    return caption.replace(QRegularExpression("&(.)"), "\\1");
}

// What a widget shows, if it is of a kind that shows a text.
QString shownBy(const QWidget* widget) {
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        return list->currentText();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        return withoutHotKey(group->title());
    }
    // A widget without a "text" property, or none at all, gives an empty text. Of the widgets that
    // reach this point, only buttons lose their "&", since in an edit field it is plain text.
    const QString text = widget ? widget->property("text").toString() : QString();
    return qobject_cast<const QAbstractButton*>(widget) ? withoutHotKey(text) : text;
}

QString nameOf(const QWidget* widget) {
    const QString name = widget ? widget->accessibleName() : QString();
    // A button without an accessible name goes by its caption.
    return name.isEmpty() && qobject_cast<const QAbstractButton*>(widget) ? shownBy(widget) : name;
}

QWidget* find(QWidget& window, std::string_view name) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isVisible() && nameOf(widget) == toQt(name)) {
            return widget;
        }
    }
    // This failure does not end the step, so callers must cope with null.
    ADD_FAILURE() << "No \"" << name << "\" in \"" << window.windowTitle().toStdString() << '"';
    return nullptr;
}

const QAbstractItemModel* gridIn(QWidget& window) {
    const auto* view = window.findChild<QTableView*>();
    EXPECT_TRUE(view) << "No grid in \"" << window.windowTitle().toStdString() << '"';
    return view ? view->model() : nullptr;
}

} // namespace

void User::press(std::string_view keys) {
    for (const std::string& name : split(keys, ' ')) {
        const QKeyCombination key = QKeySequence(toQt(name))[0];
        ASSERT_NE(key.key(), Qt::Key_unknown) << name;
        // A single letter types itself and Space a blank; names such as "Tab" or "Ctrl+A" carry no
        // text that a field could take in.
        sendKey(key.key(), key.keyboardModifiers().toInt(),
                name.size() == 1  ? name
                : name == "Space" ? " "
                                  : "");
    }
}

void User::type(std::string_view text) {
    for (const QChar character : toQt(text)) {
        // The key code is that of the capital, as Qt numbers its letter keys; the text keeps the
        // case.
        sendKey(character.toUpper().unicode(), 0, QString(character).toStdString());
    }
}

void User::goTo(std::string_view label) {
    // The focus is checked before each Tab, so a label already in focus gets no key. The limit
    // ends the search when Tab just goes round in circles.
    for (int tabs = 0; focused() != label; ++tabs) {
        ASSERT_LT(tabs, 300) << "Tab does not reach \"" << label << "\" in " << title();
        press("Tab");
    }
}

void User::fill(std::string_view label, std::string_view text) {
    goTo(label);
    press("Ctrl+A Backspace");
    type(text);
}

void User::pick(std::string_view label, std::string_view item) {
    goTo(label);
    const int steps = read([&](QWidget& window) {
        const auto* list = qobject_cast<QComboBox*>(window.focusWidget());
        const auto how = Qt::MatchStartsWith | Qt::MatchCaseSensitive;
        const int wanted = list ? list->findText(toQt(item), how) : -1;
        EXPECT_GE(wanted, 0) << "No item \"" << item << "\" in " << label;
        // From item 1 to item 4 is 3, so Down is pressed three times; a negative number means Up.
        // An item not found gives 0 and no key.
        return wanted < 0 ? 0 : wanted - list->currentIndex();
    });
    for (int i = 0; i < std::abs(steps); ++i) {
        press(steps > 0 ? "Down" : "Up");
    }
}

void User::click(std::string_view caption) {
    look([caption](QWidget& window) {
        if (QWidget* widget = find(window, caption)) {
            // Near the left edge, where a check box has its box and caption; the middle of a wide
            // one may be empty.
            QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
        }
    });
}

void User::clickAgain(std::string_view caption) {
    look([caption](QWidget& window) {
        if (QWidget* widget = find(window, caption)) {
            const QPointF at = widget->rect().center();
            // In a double click the second press arrives as this event in place of an ordinary
            // one, so click() belongs before it.
            QMouseEvent again(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at),
                              Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(widget, &again);
            QTest::mouseRelease(widget, Qt::LeftButton);
        }
    });
}

void User::clickCloseBox() {
    look([](QWidget& window) { window.close(); });
}

void User::chooseFile(const Path& file) {
    look([&](QWidget& window) {
        auto* name = window.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(name) << "No file dialog, but " << window.windowTitle().toStdString();
        // Enter, sent below, goes to the widget in focus, so that must be the file name.
        name->setFocus();
        name->setText(pathToQt(file));
    });
    press("Enter");
}

std::string User::title() {
    return read([](QWidget& window) { return window.windowTitle().toStdString(); });
}

std::string User::text() {
    return read([](QWidget& window) {
        std::string lines;
        // Lines follow the order of the child widgets, not their places on the screen.
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            if (widget->isVisible() && !shownBy(widget).isEmpty()) {
                lines += shownBy(widget).toStdString() + "\n";
            }
        }
        return lines;
    });
}

std::string User::line() {
    return read([](QWidget& window) {
        return shownBy(window.findChild<QLabel*>("messageLine")).toStdString();
    });
}

std::string User::focused() {
    return read([](QWidget& window) { return nameOf(window.focusWidget()).toStdString(); });
}

std::string User::offeredFile() {
    return read([](QWidget& window) {
        return shownBy(window.findChild<QLineEdit*>("fileNameEdit")).toStdString();
    });
}

std::string User::valueOf(std::string_view label) {
    return read([&](QWidget& window) { return shownBy(find(window, label)).toStdString(); });
}

bool User::isEnabled(std::string_view caption) {
    return read([&](QWidget& window) {
        const QWidget* widget = find(window, caption);
        return widget && widget->isEnabled();
    });
}

Row User::gridHeadings() {
    return read([](QWidget& window) {
        Row headings;
        const QAbstractItemModel* grid = gridIn(window);
        for (int column = 0; grid && column < grid->columnCount(); ++column) {
            headings.push_back(grid->headerData(column, Qt::Horizontal).toString().toStdString());
        }
        return headings;
    });
}

std::vector<Row> User::gridRows() {
    return read([](QWidget& window) {
        const QAbstractItemModel* grid = gridIn(window);
        // Without a grid there are no rows, so the loop never touches the null pointer.
        std::vector<Row> rows(grid ? grid->rowCount() : 0);
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                rows[row].push_back(grid->index(row, column).data().toString().toStdString());
            }
        }
        return rows;
    });
}

bool User::isDone() const {
    return turns_.programIsDone;
}

// The step keeps a copy of `inspect`: one that opens a window outlasts this call.
void User::look(const std::function<void(QWidget&)>& inspect) {
    turns_.run([inspect] {
        QWidget* window = windowInFront();
        ASSERT_TRUE(window) << "No window is open";
        inspect(*window);
    });
}

void User::sendKey(int key, int modifiers, const std::string& text) {
    look([=](QWidget& window) {
        QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
        QTest::simulateEvent(target, true, key, Qt::KeyboardModifiers::fromInt(modifiers),
                             toQt(text), false);
    });
}

void drive(const std::function<void()>& program, const std::function<void(User&)>& script) {
    Turns turns;
    // Declared after `turns`, so that the thread is joined before `turns` is destroyed.
    const std::jthread scriptsThread([&] {
        turns.begin();
        User user(turns);
        // An exception is caught here so that end() is still reached; without it the loop below
        // would not finish.
        EXPECT_NO_THROW(script(user));
        turns.end();
    });
    EXPECT_NO_THROW(program());
    // Once this is set, Turns no longer closes the window in front.
    turns.programIsDone = true;
    // The script may have steps left when the program has returned. They run in this loop, which
    // blocks when idle and so gives Turns its signal.
    while (!turns.hasEnded()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace zarn
