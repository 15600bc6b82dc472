#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QDeadlineTimer>
#include <QTimer>

/// What the waits of the link say of themselves while they run, so that
/// the wait window shows they are alive: the attempt a retrying loop is on
/// and the time the current wait has left. Each loop and each wait holds a
/// scope for as long as it runs; the innermost ones are what shows. A wait
/// that runs is shown again at every refresh, an attempt at once when it
/// begins, however short it is.
class WaitLife
{
public:
    static constexpr std::chrono::milliseconds kRefresh{250};

    WaitLife();
    WaitLife(const WaitLife&) = delete;
    WaitLife& operator=(const WaitLife&) = delete;

    /// Shows what attempt() and msLeft() say now.
    void setShow(std::function<void()> show) { m_show = std::move(show); }

    /// A loop that tries up to `of` times; it shows from its first begin().
    class Attempts
    {
    public:
        /// `life` may be null: nothing is shown then.
        Attempts(WaitLife* life, int of);
        ~Attempts();
        Attempts(const Attempts&) = delete;
        Attempts& operator=(const Attempts&) = delete;

        /// Attempt `number`, counted from 1, begins.
        void begin(int number);

    private:
        friend class WaitLife;
        WaitLife* m_life;
        Attempts* m_outer = nullptr;
        int m_of;
        int m_number = 0;
    };

    /// A wait that gives up at `ends`, which its owner may move on while
    /// the wait runs (data that arrives gives a reply more time).
    class Wait
    {
    public:
        Wait(WaitLife* life, const QDeadlineTimer& ends);
        ~Wait();
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;

    private:
        friend class WaitLife;
        WaitLife* m_life;
        Wait* m_outer = nullptr;
        const QDeadlineTimer& m_ends;
    };

    struct Attempt
    {
        int number = 0;
        int of = 0;
    };
    /// The attempt of the innermost loop that has begun one.
    std::optional<Attempt> attempt() const;
    /// Milliseconds the innermost wait has left.
    std::optional<qint64> msLeft() const;
    bool isWaiting() const { return m_attempts || m_waits; }

    /// Shows the life now; once nothing waits, shows it empty and stops
    /// refreshing.
    void refresh();

private:
    void keepRefreshing();

    std::function<void()> m_show;
    QTimer m_tick;
    Attempts* m_attempts = nullptr;
    Wait* m_waits = nullptr;
};
