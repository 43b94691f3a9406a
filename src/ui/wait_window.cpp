/*
 * Runs a piece of work on a thread of its own while a modal window tells the user to wait. The
 * work starts after the window's first painting, or by a timer if none comes, and its end closes
 * the window through the event queue. collect then waits for the thread and passes on what it
 * threw.
 */
#include "ui/wait_window.h"

#include "ui/modal.h"
#include "ui/qt_text.h"
#include "ui/theme.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTimer>

#include <future>

namespace zarn {
namespace {

class WaitWindow : public QDialog {
public:
    WaitWindow(QWidget* parent, const std::function<void()>& work, std::string_view text,
               std::string_view secondText)
        : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), work_(work) {
        setObjectName(toQt(waitWindowName));
        auto* card = new QFrame;
        card->setObjectName("card");
        auto* inner = new QVBoxLayout(card);
        inner->setContentsMargins(48, 26, 48, 26);
        inner->addWidget(takingTurns(text, secondText));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(card);

        // A window that is minimised is never painted.
        QTimer::singleShot(250, this, [this] { start(); });
    }

    // Esc and the close box end in reject, so with this empty only the end of the work closes the
    // window.
    void reject() override {}

    /// Waits for the work to end, and throws what it threw.
    void collect() {
        // Does nothing if the work is under way; otherwise the window closed too early and the
        // work must still be done.
        start();
        outcome_.get();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QDialog::paintEvent(event);
        // Put off until this painting is over. Later paintings ask again, and start ignores them.
        QTimer::singleShot(0, this, [this] { start(); });
    }

private:
    // Stacked, so that the window has room for the longer of the two from the start.
    static QWidget* takingTurns(std::string_view text, std::string_view secondText) {
        auto* stack = new QStackedWidget;
        stack->addWidget(makeLabel(text, Tone::Heading));
        if (!secondText.empty()) {
            stack->addWidget(makeLabel(secondText, Tone::Heading));
            auto* timer = new QTimer(stack);
            // Flips between 0 and 1, so it relies on exactly two labels.
            connect(timer, &QTimer::timeout, stack,
                    [stack] { stack->setCurrentIndex(1 - stack->currentIndex()); });
            timer->start(400);
        }
        return stack;
    }

    void start() {
        // Needs no lock, as it is called in the windows' thread alone.
        if (outcome_.valid()) {
            return;
        }
        outcome_ = std::async(std::launch::async, [this] {
            // Closes the window even if the work throws. The call is queued because accept must
            // run in the windows' thread.
            const QScopeGuard close([this] {
                QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
            });
            work_();
        });
    }

    const std::function<void()>& work_;
    std::future<void> outcome_;
};

} // namespace

void runBehindWaitWindow(Context& context, const std::function<void()>& work, std::string_view text,
                         std::string_view secondText) {
    WaitWindow window(topWindow(context), work, text, secondText);
    runModal(context, window);
    window.collect();
}

} // namespace zarn
