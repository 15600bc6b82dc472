#pragma once

#include <QEvent>
#include <QObject>

namespace events {

/// The event handlers running on the user-interface thread, one inside the
/// other. A handler that opens a message box, a dialog or a wait runs the
/// event loop inside itself, and what that loop delivers may close the very
/// window the handler belongs to: the link dropping, a time-out going
/// off-line, a menu command. A window closed so is deleted later
/// (`deleteLater`, `Qt::WA_DeleteOnClose`); that deletion is held back here
/// until the outermost handler has returned, so that every handler comes
/// back to a window that still exists; it is then asked for again, and Qt
/// carries it out at the next turn of the event loop. Outside a handler a
/// deletion goes ahead as Qt delivers it.
class HandlerDepth
{
public:
    /// Marks one event's delivery as a running handler.
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    /// Handlers running now.
    static int depth();
    /// Whether the caller runs on the user-interface thread: handlers are
    /// counted there alone, Qt's own threads deliver their events apart.
    static bool onInterfaceThread();
    /// Whether `event` for `receiver` is a deletion that must wait for the
    /// handlers below it; it is then kept, and carried out once they have
    /// all returned.
    static bool holdBack(QObject* receiver, QEvent* event);
    /// Deletions held back, for a test.
    static int heldBack();
    /// Carries out the deletions held back (when the application ends).
    static void deleteHeldBack();
};

/// The application class `Base` (QApplication) whose event delivery keeps
/// the count of running handlers: the program and its tests run on it.
template <class Base> class HandlerSafeApplication : public Base
{
public:
    using Base::Base;
    ~HandlerSafeApplication() override { HandlerDepth::deleteHeldBack(); }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!HandlerDepth::onInterfaceThread())
            return Base::notify(receiver, event);
        if (HandlerDepth::holdBack(receiver, event))
            return true;
        const HandlerDepth::Scope handler;
        return Base::notify(receiver, event);
    }
};

} // namespace events
