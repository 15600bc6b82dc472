#include "platform/comm/event_wait.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

namespace comm {
namespace {

// The longest the loop sleeps before it looks at `done` again, for
// conditions that change without an event of their own.
constexpr qint64 kSliceMs = 20;

} // namespace

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    QTimer wake;
    wake.setSingleShot(true);
    while (!done()) {
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return false;
        wake.start(int(left < 0 ? kSliceMs : std::clamp<qint64>(left, 1, kSliceMs)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void yieldOnce()
{
    QCoreApplication::processEvents();
}

void blockingPause(std::chrono::milliseconds duration)
{
    if (duration.count() > 0)
        QThread::msleep(static_cast<unsigned long>(duration.count()));
}

} // namespace comm
