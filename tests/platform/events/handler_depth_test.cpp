// A window closed from inside one of its own handlers, while the handler
// runs the event loop (a message box, a wait), lives until the handler has
// returned and is then deleted once; outside a handler nothing waits.

#include <QtTest>

#include "support/test_main.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>

#include "platform/events/handler_depth.h"

namespace handler_depth_test {

using events::HandlerDepth;

namespace {

// How the window is closed from inside the loop its handler runs.
enum class Closing
{
    DeleteLater,
    CloseDeletesOnClose,
    ParentDeletedLater,
};

// How the handler runs the event loop.
enum class Loop
{
    MessageBox,
    Wait,
};

// A window that counts its deletions and the handler steps it took.
class CountedWindow : public QDialog
{
public:
    explicit CountedWindow(int& deleted, QWidget* parent = nullptr)
        : QDialog(parent), m_deleted(deleted)
    {}
    ~CountedWindow() override { ++m_deleted; }

    int steps = 0;

private:
    int& m_deleted;
};

// Runs the event loop as a message box or a wait does, until `done`.
void runLoop(Loop loop, const std::function<bool()>& done)
{
    if (loop == Loop::MessageBox) {
        QEventLoop box;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &box, [&] {
            if (done())
                box.quit();
        });
        poll.start(1);
        box.exec();
        return;
    }
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

} // namespace

class HandlerDepthTest : public QObject
{
    Q_OBJECT

private slots:
    void windowClosedUnderItsHandlerLivesUntilItReturns_data();
    void windowClosedUnderItsHandlerLivesUntilItReturns();
    void deletionOutsideAHandlerGoesAhead();
    void windowDeletedOnceThoughClosedTwice();
};

void HandlerDepthTest::windowClosedUnderItsHandlerLivesUntilItReturns_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<Loop>("loop");
    QTest::newRow("deleted later, message box") << Closing::DeleteLater << Loop::MessageBox;
    QTest::newRow("deleted later, wait") << Closing::DeleteLater << Loop::Wait;
    QTest::newRow("closed, deletes on close, message box")
        << Closing::CloseDeletesOnClose << Loop::MessageBox;
    QTest::newRow("closed, deletes on close, wait") << Closing::CloseDeletesOnClose << Loop::Wait;
    QTest::newRow("its parent deleted later, wait") << Closing::ParentDeletedLater << Loop::Wait;
}

void HandlerDepthTest::windowClosedUnderItsHandlerLivesUntilItReturns()
{
    QFETCH(Closing, closing);
    QFETCH(Loop, loop);
    int deleted = 0;
    auto* parent = new QWidget;
    const QPointer<QWidget> parentAlive(parent);
    auto* window =
        new CountedWindow(deleted, closing == Closing::ParentDeletedLater ? parent : nullptr);
    if (closing != Closing::ParentDeletedLater)
        delete parent;
    window->setAttribute(Qt::WA_DeleteOnClose, closing == Closing::CloseDeletesOnClose);
    window->show();
    const QPointer<CountedWindow> alive(window);

    bool returned = false;
    int depthInside = 0;
    // The handler, delivered by the event loop as a click would be.
    QMetaObject::invokeMethod(
        window,
        [&, window] {
            bool closed = false;
            // What the loop delivers closes the window (the link dropping).
            QTimer::singleShot(0, [&] {
                depthInside = HandlerDepth::depth();
                if (closing == Closing::DeleteLater)
                    window->deleteLater();
                else if (closing == Closing::CloseDeletesOnClose)
                    window->close();
                else
                    parent->deleteLater();
                closed = true;
            });
            runLoop(loop, [&] { return closed; });
            // Some more turns of the loop, as the box stays up for the user.
            for (int turn = 0; turn < 3; ++turn)
                QCoreApplication::processEvents();
            // The handler carries on with its window.
            ++window->steps;
            QCOMPARE(deleted, 0);
            returned = true;
        },
        Qt::QueuedConnection);

    QTRY_VERIFY(returned);
    QVERIFY2(depthInside >= 2, "the closing ran inside the handler's own loop");
    QTRY_VERIFY(!alive);
    QCOMPARE(deleted, 1);
    QCOMPARE(HandlerDepth::heldBack(), 0);
    if (closing == Closing::ParentDeletedLater)
        QVERIFY(!parentAlive);
    else
        QVERIFY(parentAlive.isNull());
}

// A window closed from outside every handler goes at the next turn of the
// loop, as before.
void HandlerDepthTest::deletionOutsideAHandlerGoesAhead()
{
    int deleted = 0;
    auto* window = new CountedWindow(deleted);
    window->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(deleted, 1);
    QCOMPARE(HandlerDepth::depth(), 0);
}

// Closed by the link and again by the going off-line that follows, inside
// the same handler: one deletion.
void HandlerDepthTest::windowDeletedOnceThoughClosedTwice()
{
    int deleted = 0;
    auto* window = new CountedWindow(deleted);
    const QPointer<CountedWindow> alive(window);
    bool returned = false;
    QMetaObject::invokeMethod(
        window,
        [&, window] {
            int closings = 0;
            for (int closing = 0; closing < 2; ++closing)
                QTimer::singleShot(0, [&] {
                    window->deleteLater();
                    ++closings;
                });
            runLoop(Loop::Wait, [&] { return closings == 2; });
            runLoop(Loop::MessageBox, [&] { return HandlerDepth::heldBack() == 1; });
            ++window->steps;
            returned = true;
        },
        Qt::QueuedConnection);
    QTRY_VERIFY(returned);
    QTRY_VERIFY(!alive);
    QCOMPARE(deleted, 1);
}

VARNIK_TEST_MAIN(HandlerDepthTest)
} // namespace handler_depth_test
#include "handler_depth_test.moc"
