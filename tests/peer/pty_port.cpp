#include "pty_port.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/timerfd.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

#include <QSocketNotifier>

namespace peer {

PtyPort::PtyPort(QObject* parent) : QObject(parent)
{
    m_clock.start();
}

PtyPort::~PtyPort()
{
    delete m_readNotifier;
    delete m_writeNotifier;
    delete m_paceNotifier;
    if (m_paceFd >= 0)
        ::close(m_paceFd);
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

bool PtyPort::open()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return false;
    char name[128] = {};
    if (::ptsname_r(m_master, name, sizeof name) != 0)
        return false;
    m_slavePath = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0)
        return false;
    // Raw bytes both ways, whatever the program sets up later.
    termios raw{};
    if (::tcgetattr(m_slave, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(m_slave, TCSANOW, &raw);
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &PtyPort::onReadable);
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &PtyPort::flush);
    // A byte takes 87 us at 115200 baud: a millisecond timer would hold every
    // turn of the line ten times longer than the line does.
    m_paceFd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_paceFd < 0)
        return false;
    m_paceNotifier = new QSocketNotifier(m_paceFd, QSocketNotifier::Read);
    connect(m_paceNotifier, &QSocketNotifier::activated, this, [this] {
        quint64 expirations = 0;
        if (::read(m_paceFd, &expirations, sizeof expirations) > 0)
            pace();
    });
    return true;
}

void PtyPort::onReadable()
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        bytes.append(buffer, n);
    }
    if (bytes.isEmpty())
        return;
    if (m_byteNs > 0)
        enqueue(m_fromPc, bytes);
    else
        emit received(bytes);
}

void PtyPort::write(const QByteArray& bytes)
{
    if (m_byteNs > 0) {
        enqueue(m_toPc, bytes);
        return;
    }
    m_pending.append(bytes);
    flush();
}

void PtyPort::hangUp()
{
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    m_pending.clear();
    // Both ends of the system's side: the program's reads then see the end
    // of the file a hung-up device gives, not an error.
    if (m_slave >= 0)
        ::close(m_slave);
    m_slave = -1;
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

void PtyPort::setBaud(int baud)
{
    m_byteNs = baud > 0 ? 10'000'000'000LL / baud : 0;
    if (m_byteNs == 0) {
        // Whatever waits for the line goes at once.
        m_paceArmed = false;
        armPaceTimer(0);
        m_pending.append(std::exchange(m_toPc.bytes, {}));
        flush();
        emitReceived(std::exchange(m_fromPc.bytes, {}));
    }
}

void PtyPort::enqueue(Paced& paced, const QByteArray& bytes)
{
    if (paced.bytes.isEmpty()) {
        qint64 startNs = m_clock.nsecsElapsed();
        // An answer given on reception leaves when the system had the last
        // byte, not when this thread, which also runs the PC's side, woke
        // up to it: a real system answers on its own time. Never before the
        // line's previous byte has gone.
        if (&paced == &m_toPc && m_answerFromNs >= 0)
            startNs = std::max(m_answerFromNs, paced.headDueNs - m_byteNs);
        paced.headDueNs = startNs + m_byteNs;
    }
    paced.bytes.append(bytes);
    // Never released from here: a write may come from inside a reception.
    if (!m_paceArmed)
        schedule();
}

QByteArray PtyPort::due(Paced& paced)
{
    const qint64 now = m_clock.nsecsElapsed();
    if (paced.bytes.isEmpty() || paced.headDueNs > now)
        return {};
    const qsizetype count =
        std::min<qsizetype>(paced.bytes.size(), (now - paced.headDueNs) / m_byteNs + 1);
    paced.headDueNs += count * m_byteNs;
    const QByteArray out = paced.bytes.left(count);
    paced.bytes.remove(0, count);
    return out;
}

void PtyPort::pace()
{
    m_paceArmed = false;
    if (const QByteArray out = due(m_toPc); !out.isEmpty()) {
        m_pending.append(out);
        flush();
    }
    if (const QByteArray arrived = due(m_fromPc); !arrived.isEmpty()) {
        m_answerFromNs = m_fromPc.headDueNs - m_byteNs;
        emitReceived(arrived);
        m_answerFromNs = -1;
    }
    schedule();
}

void PtyPort::schedule()
{
    qint64 next = -1;
    for (const Paced* paced : {&m_toPc, &m_fromPc})
        if (!paced->bytes.isEmpty() && (next < 0 || paced->headDueNs < next))
            next = paced->headDueNs;
    if (next < 0)
        return;
    // Never 0, which would disarm the timer.
    armPaceTimer(std::max<qint64>(next - m_clock.nsecsElapsed(), 1));
    m_paceArmed = true;
}

void PtyPort::armPaceTimer(qint64 ns)
{
    if (m_paceFd < 0)
        return;
    itimerspec when{};
    when.it_value.tv_sec = time_t(ns / 1'000'000'000);
    when.it_value.tv_nsec = long(ns % 1'000'000'000);
    ::timerfd_settime(m_paceFd, 0, &when, nullptr);
}

void PtyPort::emitReceived(const QByteArray& bytes)
{
    if (!bytes.isEmpty())
        emit received(bytes);
}

void PtyPort::flush()
{
    while (!m_pending.isEmpty()) {
        const ssize_t n = ::write(m_master, m_pending.constData(), size_t(m_pending.size()));
        if (n <= 0)
            break;
        m_pending.remove(0, n);
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_pending.isEmpty());
}

} // namespace peer
