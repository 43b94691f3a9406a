#include "support/turns.h"

#include "ui/frame.h"
#include "ui/qt_text.h"
#include "ui/wait_window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace zarn {

Turns::Turns() {
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &Turns::onIdle);
}

void Turns::run(std::function<void()> step) {
    step_ = std::move(step);
    programsTurn_.release();
    scriptsTurn_.acquire();
}

void Turns::end() {
    step_ = [] {};
    ended_ = true;
    programsTurn_.release();
}

void Turns::onIdle() {
    QWidget* front = windowInFront();
    if (front && front->objectName() == toQt(waitWindowName)) {
        idleRounds_ = 0;
        return;
    }
    // A few rounds of the event loop let a new window be shown, activated and given the focus.
    QAbstractEventDispatcher::instance()->wakeUp();
    if (++idleRounds_ < 5) {
        return;
    }
    idleRounds_ = 0;
    if (!ended_) {
        scriptsTurn_.release();
        programsTurn_.acquire();
        QMetaObject::invokeMethod(this, std::move(step_), Qt::QueuedConnection);
    } else if (front && !programIsDone) {
        closeLeftOpen(*front);
    }
}

// A screen may refuse its close box while what it holds would be lost. The script that left it so
// has failed, and the screen is then ended without being asked.
void Turns::closeLeftOpen(QWidget& window) {
    closings_ = &window == lastClosed_ ? closings_ + 1 : 0;
    lastClosed_ = &window;
    auto* dialog = qobject_cast<QDialog*>(&window);
    if (dialog && closings_ >= maxClosings) {
        ADD_FAILURE() << "The script left \"" << window.windowTitle().toStdString()
                      << "\" open, and it refuses to close.";
        QMetaObject::invokeMethod(
            dialog, [dialog] { dialog->done(QDialog::Rejected); }, Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
    }
}

QWidget* windowInFront() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && dynamic_cast<Frame*>(window)) {
            return window;
        }
    }
    return nullptr;
}

} // namespace zarn
