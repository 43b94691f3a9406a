/*
 * Keeps one main window in which menus wait for a single character. ask() puts its page into the
 * layout and runs a nested event loop; a key press or a call to choose() queues a character and
 * quits that loop, and ask() hands out the oldest one. Characters typed ahead stay queued for the
 * next ask(), and closing the window makes the current and later calls return nothing.
 */
#include "ui/frame.h"

#include "ui/message_line.h"
#include "ui/theme.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QScreen>

namespace zarn {
namespace {

QWidget* makeBanner() {
    auto* banner = new QFrame;
    banner->setObjectName("banner");
    auto* layout = new QHBoxLayout(banner);
    layout->setContentsMargins(24, 10, 24, 10);
    layout->addWidget(makeLabel("Z.A.R.N. v9.5.02", Tone::Heading));
    return banner;
}

} // namespace

Frame::Frame() : bell(QApplication::beep), stage_(new QVBoxLayout), line_(new MessageLine) {
    setWindowTitle("Z.A.R.N. v9.5.02                    "
                   "Data Request/Collection: SDE-12-0001 and SDE-27-0017");
    setFocusPolicy(Qt::ClickFocus);

    stage_->setContentsMargins(24, 12, 24, 12);
    stage_->setSpacing(8);
    // Free height is shared 2 to 3 above and below; ask() inserts its page at index 1, between the
    // upper stretch and the message line.
    stage_->addStretch(2);
    stage_->addWidget(line_);
    stage_->addStretch(3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeBanner());
    layout->addLayout(stage_, 1);

    const QRect room = screen()->availableGeometry();
    resize(QSize(1080, 690).boundedTo(room.size()));
    move(room.center() - rect().center());
}

std::optional<char> Frame::ask(std::unique_ptr<QWidget> page) {
    // With a character already waiting the page is not shown at all, so a quick typist sees no
    // menu flash by. The page is destroyed when this call returns, which also takes it out of the
    // layout.
    if (!closed_ && typed_.empty()) {
        stage_->insertWidget(1, page.get(), 0, Qt::AlignHCenter);
        page->show();
        page->setFocus();
        while (!closed_ && typed_.empty()) {
            closed_ = waiting_.exec() != 0 || closed_; // the desktop may end the program, too
        }
    }
    if (closed_) {
        return std::nullopt;
    }
    const char character = typed_.front();
    typed_.pop_front();
    return character;
}

void Frame::choose(char character) {
    typed_.push_back(character);
    waiting_.quit();
}

void Frame::say(std::string_view text) {
    line_->say(text);
}

void Frame::keyPressEvent(QKeyEvent* event) {
    // A key held down must not run on into the next menu, where it may mean "erase".
    if (event->isAutoRepeat() || event->modifiers().testFlag(Qt::ControlModifier)) {
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        choose(escape);
    } else if (event->key() > Qt::Key_Space && event->key() <= Qt::Key_AsciiTilde) {
        // Qt's key codes in this range equal ASCII, with letters as capitals whether or not Shift
        // is down: a typed "a" arrives as 65, 'A'.
        choose(static_cast<char>(event->key()));
    }
}

void Frame::closeEvent(QCloseEvent* event) {
    closed_ = true;
    waiting_.quit();
    QWidget::closeEvent(event);
}

} // namespace zarn
