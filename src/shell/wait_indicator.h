#pragma once

#include <QString>

/// The wait window as long operations drive it: two lines, a progress bar
/// and a Cancel button that only the operations that can stop show. While
/// it is up the main window takes no input; timers and link events run on.
class WaitIndicator
{
public:
    virtual ~WaitIndicator() = default;

    virtual void ShowWaitMessage(const QString& line1, const QString& line2) = 0;
    virtual void HideWaitMessage() = 0;
    virtual bool isShown() const = 0;

    /// The progress bar (minimum 0); nothing when no window is up.
    virtual void setProgressMax(double max) = 0;
    virtual void setProgress(double value) = 0;
    /// Replaces the first line (a running byte count, for instance).
    virtual void setFirstLine(const QString& line) = 0;
    virtual void setCancelVisible(bool visible) = 0;
    /// Says that the wait under way is alive (the attempt it is on, the
    /// seconds it has left), after the first line; empty takes it away.
    /// The next ShowWaitMessage starts without it.
    virtual void setLife(const QString& life) = 0;
};

/// The first line as the wait window shows it with `life` after it.
inline QString lineWithLife(const QString& line, const QString& life)
{
    return life.isEmpty() ? line : line + QStringLiteral("  (") + life + u')';
}
