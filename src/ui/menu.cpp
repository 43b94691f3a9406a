/*
 * Shows a Menu as a page of buttons and loops until it is left. A button reports the first
 * character of its caption to the frame, ask hands that character to runMenu, and runMenu finds
 * the item by it and performs its action. A new page is built for each turn of the loop, so the
 * notes beside the buttons are asked for afresh.
 */
#include "ui/menu.h"

#include "ui/frame.h"
#include "ui/message_line.h"
#include "ui/qt_text.h"
#include "ui/theme.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace zarn {
namespace {

// An empty note becomes a gap of 8 pixels. A note that starts with three asterisks is drawn as a
// warning, whatever tone was passed.
QVBoxLayout* layOutNotes(const Row& notes, Tone tone) {
    auto* layout = new QVBoxLayout;
    layout->setSpacing(3);
    for (const std::string& note : notes) {
        if (note.empty()) {
            layout->addSpacing(8);
        } else {
            layout->addWidget(makeLabel(note, note.starts_with("***") ? Tone::Warning : tone));
        }
    }
    return layout;
}

// The second click of a double click lands on the next menu, where it may mean "erase".
class MenuButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // Qt delivers the second press here, and the inherited handler would treat it as an ordinary
    // press.
    void mouseDoubleClickEvent(QMouseEvent*) override {}
};

// One showing of a menu. No button is preset; the arrow keys and Tab reach them.
class MenuPage : public QFrame {
public:
    MenuPage(Frame& frame, const Menu& menu) : frame_(frame) {
        setObjectName("card");
        setMinimumWidth(widthOfCharacters(*this, 64));

        auto* buttons = new QGridLayout;
        buttons->setHorizontalSpacing(14);
        buttons->setVerticalSpacing(menu.items.size() > 8 ? 3 : 6);
        buttons->setColumnMinimumWidth(0, widthOfCharacters(*this, 30));
        for (const MenuItem& item : menu.items) {
            addButton(*buttons, item, item.action != nullptr);
        }
        // Enabled although it has no action: runMenu recognises it by its first character.
        addButton(*buttons, {menu.back}, true);

        auto* middle = new QHBoxLayout;
        middle->setSpacing(24);
        middle->addLayout(buttons);
        if (menu.aside) {
            middle->addWidget(makeAside(menu.aside()));
        }

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(28, 18, 28, 22);
        layout->setSpacing(14);
        layout->addWidget(makeLabel(menu.title, Tone::Large));
        layout->addLayout(middle);
        if (!menu.notes.empty()) {
            layout->addLayout(layOutNotes(menu.notes, Tone::Hint));
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
            focusNextPrevChild(event->key() == Qt::Key_Down);
        } else if (focused && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            focused->click();
        } else {
            // Other keys go up to the parent widget.
            event->ignore();
        }
    }

private:
    void addButton(QGridLayout& buttons, const MenuItem& item, bool enabled) {
        // Qt takes a single ampersand as the mark of a shortcut letter; a doubled one is drawn as
        // itself.
        auto* button = new MenuButton(toQt(item.caption).replace("&", "&&"));
        button->setObjectName("menuItem");
        button->setEnabled(enabled);
        QFont larger = font();
        larger.setPointSizeF(larger.pointSizeF() * 1.15);
        button->setFont(larger);
        // The key is copied out of the caption because the item for the back button is a temporary
        // that is gone before any click. The caption must not be empty.
        connect(button, &QPushButton::clicked, this,
                [this, key = item.caption.front()] { frame_.choose(key); });

        // An empty QGridLayout already reports one row, so without the test for no widgets the
        // first button would land in row 1.
        const int row = buttons.count() == 0 ? 0 : buttons.rowCount();
        buttons.addWidget(button, row, 0);
        if (!item.legend.empty()) {
            buttons.addWidget(makeLabel(item.legend, Tone::Hint), row, 1);
        }
    }

    static QWidget* makeAside(const Row& notes) {
        auto* aside = new QFrame;
        aside->setObjectName("aside");
        QVBoxLayout* layout = layOutNotes(notes, Tone::Plain);
        layout->setContentsMargins(20, 14, 20, 14);
        // Stretches above and below keep the notes in the middle of a taller row of buttons.
        layout->insertStretch(0);
        layout->addStretch();
        aside->setLayout(layout);
        return aside;
    }

    Frame& frame_;
};

} // namespace

void runMenu(Context& context, const Menu& menu) {
    Frame& frame = context.frame;
    // Tested before each showing, so a request made while an item runs ends this loop once that
    // item returns.
    while (!frame.takeRequestToLeaveMenu()) {
        const std::optional<char> choice = frame.ask(std::make_unique<MenuPage>(frame, menu));
        // With the back caption "0. Return", the choice '0' leaves, and so does an ask that ends
        // without a choice.
        if (!choice || menu.back.starts_with(*choice)) {
            frame.say("");
            return;
        }
        const auto item = std::ranges::find_if(
            menu.items, [&](const MenuItem& each) { return each.caption.starts_with(*choice); });
        // A key may name a disabled item. It has no action to run, so the menu is simply shown
        // again.
        if (item != menu.items.end() && item->action) {
            frame.line().perform(context, [&] { item->action(context); });
        } else if (*choice == Frame::escape && menu.ringsBell) {
            frame.bell();
        }
    }
}

} // namespace zarn
