#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "shell/wait_indicator.h"

class QLabel;
class QProgressBar;
class QPushButton;
struct AppState;

/// The wait window: a busy indicator, two lines, a progress bar and a
/// Cancel button that stays hidden until an operation that can stop shows
/// it. Created on each show, destroyed on each hide; while it is up the
/// main window is disabled. During a whole transfer (outside a version-up)
/// it stays out of the way: the transfer window shows the progress. It
/// stays on top of the program's windows, but never over a message box or
/// a modal dialog: while one is open the wait window steps aside, and comes
/// back when the last one closes.
class WaitWindow : public WaitIndicator
{
public:
    WaitWindow(AppState& state, QWidget* mainWindow);
    ~WaitWindow() override;

    void ShowWaitMessage(const QString& line1, const QString& line2) override;
    void HideWaitMessage() override;
    bool isShown() const override;
    void setProgressMax(double max) override;
    void setProgress(double value) override;
    void setFirstLine(const QString& line) override;
    void setCancelVisible(bool visible) override;
    void setLife(const QString& life) override;

    /// The window while it is up (tests look at it).
    QWidget* window() const { return m_window; }
    /// Whether it has stepped aside for a message box or dialog.
    bool isAside() const;
    QLabel* line(int index) const;
    QProgressBar* progressBar() const { return m_progress; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    class DialogWatch;
    bool transferShowsItsOwn() const;
    void create();

    AppState& m_state;
    QPointer<QWidget> m_mainWindow;
    QPointer<QWidget> m_window;
    QLabel* m_lines[2] = {nullptr, nullptr};
    /// The first line without the life of the wait, and that life.
    QString m_firstLine;
    QString m_life;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_cancel = nullptr;
    double m_max = 100.0;
    std::unique_ptr<DialogWatch> m_watch;
};
