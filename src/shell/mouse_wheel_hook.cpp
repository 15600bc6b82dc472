/*
 * Watches the wheel events of hooked windows and passes them to one callback in the form of a
 * classic wheel message: key state, delta and screen position. Hooking installs this object as the
 * window's event filter, and eventFilter gathers small turns until they reach a notch. The
 * gathered sum is shared by all hooked windows.
 */
#include "shell/mouse_wheel_hook.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <QWheelEvent>
#include <QWidget>

namespace {

// The key state of a wheel message: MK_LBUTTON, MK_RBUTTON, MK_SHIFT,
// MK_CONTROL and MK_MBUTTON.
int keyStateOf(const QWheelEvent& wheel)
{
    // The bits combine: the left button with Ctrl gives 0x01 | 0x08 = 0x09.
    int state = 0;
    if (wheel.buttons() & Qt::LeftButton)
        state |= 0x01;
    if (wheel.buttons() & Qt::RightButton)
        state |= 0x02;
    if (wheel.modifiers() & Qt::ShiftModifier)
        state |= 0x04;
    if (wheel.modifiers() & Qt::ControlModifier)
        state |= 0x08;
    if (wheel.buttons() & Qt::MiddleButton)
        state |= 0x10;
    return state;
}

} // namespace

MouseWheelHook::MouseWheelHook(Forward forward, QObject* parent)
    : QObject(parent), m_forward(std::move(forward))
{}

void MouseWheelHook::HookMouseWheel(QWidget* window)
{
    if (!window || isHooked(window))
        return;
    window->installEventFilter(this);
    m_hooked.removeAll(QPointer<QWidget>()); // windows destroyed while hooked
    m_hooked.append(window);
}

void MouseWheelHook::UnhookMouseWheel(QWidget* window)
{
    if (!window || !isHooked(window))
        return;
    window->removeEventFilter(this);
    m_hooked.removeAll(QPointer<QWidget>(window));
}

bool MouseWheelHook::isHooked(const QWidget* window) const
{
    // A destroyed window leaves a null pointer that would match a null argument, so the hook and
    // unhook methods rule out null first.
    for (const QPointer<QWidget>& hooked : m_hooked)
        if (hooked == window)
            return true;
    return false;
}

bool MouseWheelHook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || !m_forward)
        return QObject::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    m_pending += wheel->angleDelta().y();
    if (std::abs(m_pending) >= kNotch) {
        // One move per turn, however far it went, as one wheel message.
        const int delta = std::clamp(m_pending, int(std::numeric_limits<qint16>::min()),
                                     int(std::numeric_limits<qint16>::max()));
        // Nothing is carried over: the delta above already holds the whole sum, up to the 16-bit
        // limits, so 40000 goes out as 32767.
        m_pending = 0;
        const QPoint at = wheel->globalPosition().toPoint();
        m_forward(keyStateOf(*wheel), delta, at.x(), at.y());
    }
    return false; // the window still gets its own wheel handling
}
