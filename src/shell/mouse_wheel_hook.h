#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

/// Forwards the mouse wheel of the sheet windows to the active sheet
/// window: a window is hooked while it is open (unless the command line
/// says MOUSE_NO), and every wheel turn that reaches it, from any of its
/// controls that does not use the wheel itself, moves the active sheet's
/// grid. The turn then goes on to the window as before.
class MouseWheelHook : public QObject
{
    Q_OBJECT

public:
    /// The active sheet window's MouseWheel (key state as the platform's
    /// MK_ flags, wheel delta, pointer position on the screen); it does
    /// nothing when no sheet window is active.
    using Forward = std::function<void(int keyState, int delta, int x, int y)>;

    /// One notch of a standard wheel.
    static constexpr int kNotch = 120;

    explicit MouseWheelHook(Forward forward, QObject* parent = nullptr);

    void HookMouseWheel(QWidget* window);
    /// A window that is not hooked is left as it is.
    void UnhookMouseWheel(QWidget* window);
    bool isHooked(const QWidget* window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Forward m_forward;
    QList<QPointer<QWidget>> m_hooked;
    /// Turns of fine-grained wheels and touchpads add up to a notch.
    int m_pending = 0;
};
