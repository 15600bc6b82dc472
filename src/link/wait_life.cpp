/*
 * Keeps two chains of scope objects, retry loops and timed waits, each linked from the innermost
 * outwards. A scope puts itself at the head when built and restores the outer one when destroyed,
 * so scopes of a kind must end in reverse order. A timer drives the display while either chain
 * holds a scope.
 */
#include "link/wait_life.h"

#include <algorithm>
#include <utility>

WaitLife::WaitLife()
{
    m_tick.setInterval(kRefresh);
    QObject::connect(&m_tick, &QTimer::timeout, &m_tick, [this] { refresh(); });
}

WaitLife::Attempts::Attempts(WaitLife* life, int of) : m_life(life), m_of(of)
{
    if (!m_life)
        return;
    m_outer = std::exchange(m_life->m_attempts, this);
    m_life->keepRefreshing();
}

WaitLife::Attempts::~Attempts()
{
    // The timer is left running; the next refresh shows what remains and stops it if nothing
    // waits.
    if (m_life)
        m_life->m_attempts = m_outer;
}

void WaitLife::Attempts::begin(int number)
{
    m_number = number;
    if (m_life)
        m_life->refresh();
}

// The deadline is kept by reference, so it must outlive this scope.
WaitLife::Wait::Wait(WaitLife* life, const QDeadlineTimer& ends) : m_life(life), m_ends(ends)
{
    if (!m_life)
        return;
    m_outer = std::exchange(m_life->m_waits, this);
    m_life->keepRefreshing();
}

WaitLife::Wait::~Wait()
{
    if (m_life)
        m_life->m_waits = m_outer;
}

std::optional<WaitLife::Attempt> WaitLife::attempt() const
{
    // A loop not yet begun still has number 0 and is passed over, so an outer loop on attempt 3 of
    // 10 stays visible.
    for (const Attempts* loop = m_attempts; loop; loop = loop->m_outer)
        if (loop->m_number > 0)
            return Attempt{loop->m_number, loop->m_of};
    return std::nullopt;
}

std::optional<qint64> WaitLife::msLeft() const
{
    // A forever deadline reports -1 as its remaining time, which the clamp below would turn into 0
    // ms left.
    if (!m_waits || m_waits->m_ends.isForever())
        return std::nullopt;
    return std::max<qint64>(m_waits->m_ends.remainingTime(), 0);
}

void WaitLife::refresh()
{
    if (m_show)
        m_show();
    if (isWaiting())
        keepRefreshing();
    else
        m_tick.stop();
}

void WaitLife::keepRefreshing()
{
    // Starting an active timer restarts its interval, so scopes opened in quick succession would
    // keep putting off the tick.
    if (!m_tick.isActive())
        m_tick.start();
}
