#pragma once

// The serial line's yardsticks for the benchmarks of the link: the time a
// run of bytes takes as one raw stream over the simulated system's paced
// pseudo-terminal, and the line's byte time.

#include <functional>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "rig.h"
#include "simulated_system.h"

namespace bench {

/// Runs the event loop until `done` holds; fails after `limitMs`.
inline void spinUntil(const std::function<bool()>& done, const char* what, int limitMs = 120'000)
{
    QElapsedTimer timer;
    timer.start();
    QTimer tick; // wakes the loop now and then, whatever else happens
    tick.start(1);
    while (!done()) {
        if (timer.elapsed() > limitMs)
            fail(QStringLiteral("timed out: ") + QString::fromLatin1(what));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

inline void makeRaw(int fd)
{
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        fail(QStringLiteral("no terminal attributes"));
    cfmakeraw(&tio);
    tcsetattr(fd, TCSANOW, &tio);
}

/// The time `count` bytes take as one stream over the serial line at
/// `baud`: through the system's paced line until the system has them all.
/// Bytes that start no frame, which the system ignores.
inline double rawSerialSeconds(qint64 count, int baud)
{
    peer::SimulatedSystem system;
    if (!system.openSerial())
        fail(QStringLiteral("no pseudo-terminal for the stream"));
    system.setBaud(baud);
    const int line =
        ::open(system.serialPath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (line < 0)
        fail(QStringLiteral("cannot open the system's line"));
    makeRaw(line);
    const QByteArray bytes(int(count), 'U');
    const qint64 start = system.serialFromPc().size();
    qint64 written = 0;
    QElapsedTimer timer;
    timer.start();
    spinUntil(
        [&] {
            if (written < count) {
                const ssize_t n =
                    ::write(line, bytes.constData() + written, size_t(count - written));
                if (n > 0)
                    written += n;
            }
            return system.serialFromPc().size() - start >= count;
        },
        "serial stream");
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    ::close(line);
    return seconds;
}

} // namespace bench
