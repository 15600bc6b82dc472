/*
 * Drives a MouseWheelHook with synthetic wheel events and checks what its callback receives and
 * which windows it listens to. A test builds a hook around a lambda that records into local
 * variables, hooks CountingWindow objects and sends events through turn(). The window's own
 * counter shows whether a turn also got past the hook, so the two records together tell forwarding
 * from swallowing.
 */
#include <QtTest>

#include "support/test_main.h"

#include <QWheelEvent>
#include <QWidget>

#include "shell/mouse_wheel_hook.h"

namespace mouse_wheel_test {

namespace {

// A window that counts the wheel turns it handles itself.
class CountingWindow : public QWidget
{
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        ++wheels;
        event->ignore();
    }
};

struct Forwarded
{
    int keyState;
    int delta;
    int x;
    int y;
};

void turn(QWidget& window, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
          Qt::MouseButtons buttons = Qt::NoButton)
{
    // The local point (5, 5) and the global point (105, 205) differ, so keyStateAndPosition can
    // tell which one is handed over.
    QWheelEvent wheel(QPointF(5, 5), QPointF(105, 205), QPoint(), QPoint(0, delta), buttons,
                      modifiers, Qt::NoScrollPhase, false);
    // sendEvent delivers before it returns, so the counters can be read right after turn().
    QApplication::sendEvent(&window, &wheel);
}

} // namespace

class MouseWheelTest : public QObject
{
    Q_OBJECT

private slots:
    void turnsReachTheActiveSheet_data();
    void turnsReachTheActiveSheet();
    void keyStateAndPosition();
    void hooksComeAndGo();
};

void MouseWheelTest::turnsReachTheActiveSheet_data()
{
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<QList<int>>("forwarded");
    QTest::newRow("one notch away") << QList<int>{120} << QList<int>{120};
    QTest::newRow("one notch towards") << QList<int>{-120} << QList<int>{-120};
    QTest::newRow("two notches in one turn move once") << QList<int>{-240} << QList<int>{-240};
    // 40 + 40 + 40 reaches 120 and gives one call; the fourth 40 stays below a notch and gives
    // none.
    QTest::newRow("fine turns add up to a notch") << QList<int>{40, 40, 40, 40} << QList<int>{120};
    // The running sum goes 60, 0, 60 and never reaches 120.
    QTest::newRow("turns that cancel out") << QList<int>{60, -60, 60} << QList<int>{};
    QTest::newRow("sideways turns move nothing") << QList<int>{0} << QList<int>{};
}

void MouseWheelTest::turnsReachTheActiveSheet()
{
    QFETCH(QList<int>, turns);
    QFETCH(QList<int>, forwarded);
    QList<int> deltas;
    MouseWheelHook hook([&deltas](int, int delta, int, int) { deltas << delta; });
    CountingWindow window;
    hook.HookMouseWheel(&window);
    for (int delta : turns)
        turn(window, delta);
    QCOMPARE(deltas, forwarded);
    // Every turn still reaches the window's own handling, once.
    QCOMPARE(window.wheels, turns.size());
}

void MouseWheelTest::keyStateAndPosition()
{
    QList<Forwarded> calls;
    MouseWheelHook hook([&calls](int keyState, int delta, int x, int y) {
        calls << Forwarded{keyState, delta, x, y};
    });
    CountingWindow window;
    hook.HookMouseWheel(&window);
    turn(window, 120, Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton);
    QCOMPARE(calls.size(), 1);
    // Button and modifiers arrive as one set of bits: 1 + 4 + 8 = 13.
    QCOMPARE(calls.first().keyState, 0x01 | 0x04 | 0x08);
    QCOMPARE(calls.first().x, 105);
    QCOMPARE(calls.first().y, 205);
}

void MouseWheelTest::hooksComeAndGo()
{
    int moves = 0;
    MouseWheelHook hook([&moves](int, int, int, int) { ++moves; });
    CountingWindow first;
    CountingWindow second;
    hook.HookMouseWheel(&first);
    hook.HookMouseWheel(&second);
    hook.HookMouseWheel(&second); // hooked once only
    turn(second, 120);
    QCOMPARE(moves, 1);

    // Closing the first leaves the second working.
    hook.UnhookMouseWheel(&first);
    QVERIFY(!hook.isHooked(&first));
    turn(first, 120);
    turn(second, 120);
    QCOMPARE(moves, 2);

    hook.UnhookMouseWheel(&second);
    hook.UnhookMouseWheel(&second); // a window not hooked is left alone
    turn(second, 120);
    QCOMPARE(moves, 2);
    // The window's own handling saw the turn sent after unhooking too, hence 3 against 2 moves.
    QCOMPARE(second.wheels, 3);

    // A window destroyed while hooked leaves no dangling entry.
    {
        CountingWindow brief;
        hook.HookMouseWheel(&brief);
    }
    // This window may get the same stack address as the destroyed one, so a leftover pointer would
    // make isHooked answer true.
    CountingWindow later;
    QVERIFY(!hook.isHooked(&later));
}

VARNIK_TEST_MAIN(MouseWheelTest)
} // namespace mouse_wheel_test
#include "mouse_wheel_test.moc"
