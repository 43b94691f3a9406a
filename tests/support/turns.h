#pragma once

#include <QObject>
#include <QPointer>
#include <QSemaphore>

#include <functional>

namespace zarn {

/// Lets the program and a test's script run in turns. Made on the windows' thread.
class Turns : public QObject {
public:
    Turns();

    /// Waits until the program first waits for input. This and the next two are the script's.
    void begin() { scriptsTurn_.acquire(); }

    /// Has `step` run on the windows' thread, and returns once the program waits for input again.
    void run(std::function<void()> step);

    /// Hands over for good; from then on, every window is closed as it comes to the front.
    void end();

    bool hasEnded() const { return ended_; }

    bool programIsDone = false;

private:
    void onIdle();
    void closeLeftOpen(QWidget& window);

    static constexpr int maxClosings = 20;

    QSemaphore scriptsTurn_;
    QSemaphore programsTurn_;
    std::function<void()> step_;
    int idleRounds_ = 0;
    QPointer<QWidget> lastClosed_;
    int closings_ = 0;
    bool ended_ = false;
};

/// The modal window on top, else the frame; none once that is closed.
QWidget* windowInFront();

} // namespace zarn
