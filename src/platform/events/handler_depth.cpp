#include "platform/events/handler_depth.h"

#include <utility>

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QThread>

namespace events {
namespace {

int g_depth = 0;
QList<QPointer<QObject>> g_heldBack;

} // namespace

bool HandlerDepth::onInterfaceThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

HandlerDepth::Scope::Scope()
{
    ++g_depth;
}

HandlerDepth::Scope::~Scope()
{
    if (--g_depth > 0 || g_heldBack.isEmpty())
        return;
    // Asked for again rather than carried out here: the code that delivered
    // this event may still look at its receiver, and Qt deletes at the next
    // turn of the loop, where nothing does.
    const QList<QPointer<QObject>> due = std::exchange(g_heldBack, {});
    for (const QPointer<QObject>& object : due)
        if (object)
            object->deleteLater();
}

int HandlerDepth::depth()
{
    return g_depth;
}

bool HandlerDepth::holdBack(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::DeferredDelete || g_depth == 0)
        return false;
    if (!g_heldBack.contains(receiver))
        g_heldBack.append(receiver);
    return true;
}

int HandlerDepth::heldBack()
{
    int alive = 0;
    for (const QPointer<QObject>& object : std::as_const(g_heldBack))
        alive += object ? 1 : 0;
    return alive;
}

void HandlerDepth::deleteHeldBack()
{
    // A deletion may delete others of the list (its children) or ask for
    // new ones, which take their own turn.
    const QList<QPointer<QObject>> due = std::exchange(g_heldBack, {});
    for (const QPointer<QObject>& object : due)
        delete object.data();
}

} // namespace events
