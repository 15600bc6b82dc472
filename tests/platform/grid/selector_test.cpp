/*
 * Drives a Selector through the calls a program makes and through userPick, userType and keyDown,
 * then checks its text, index and handler calls. Each test builds its own Selector, and the
 * handlers record into locals captured by reference. The sorting test runs once for each row that
 * its _data slot adds.
 */
#include <QtTest>

#include "support/test_main.h"

#include "platform/grid/grid.h"
#include "platform/grid/selector.h"

namespace selector_test {

class SelectorTest : public QObject
{
    Q_OBJECT

private slots:
    void textIsSetSilentlyAndIndexMayStayUnset();
    void choosingByIndexClicksAtOnce();
    void sortedListsKeepTextOrder_data();
    void sortedListsKeepTextOrder();
    void typingChoosesNothingAndKeysReachTheHandler();
};

void SelectorTest::textIsSetSilentlyAndIndexMayStayUnset()
{
    Selector tenant;
    int clicks = 0;
    tenant.onClick = [&] {
        ++clicks;
    };
    tenant.AddItem(QStringLiteral("1"));
    tenant.AddItem(QStringLiteral("2"));
    // The text equals the first entry, yet the index stays -1: setting text does not look it up in
    // the list.
    tenant.setText(QStringLiteral("1"));
    QCOMPARE(tenant.Text(), QStringLiteral("1"));
    QCOMPARE(tenant.ListIndex(), -1);
    QCOMPARE(tenant.ListCount(), 2);
    QCOMPARE(clicks, 0);
    tenant.setListIndex(-1);
    QCOMPARE(clicks, 0);
    tenant.Clear();
    QCOMPARE(tenant.Text(), QString());
    QCOMPARE(tenant.ListCount(), 0);
    // After Clear even index 0 is out of range, and reading it gives an empty string.
    QCOMPARE(tenant.List(0), QString());
}

void SelectorTest::choosingByIndexClicksAtOnce()
{
    // A handler that re-selects during set-up sees the new index at once,
    // as the sheet window's selection handlers rely on.
    Selector group;
    QList<int> seen;
    group.onClick = [&] {
        seen << group.ListIndex();
        // The check for 2 ends the recursion, as the nested click sees index 0 and selects nothing
        // more.
        if (group.ListIndex() == 2)
            group.setListIndex(0);
    };
    group.AddItem(QStringLiteral("a"));
    group.AddItem(QStringLiteral("b"));
    group.AddItem(QStringLiteral("c"));
    group.setListIndex(1);
    QCOMPARE(group.Text(), QStringLiteral("b"));
    // The handler records 2, selects 0 and is entered again to record 0. The text must then be
    // "a", so the outer pick may not write its own text after the handler returns.
    group.userPick(2);
    QCOMPARE(seen, (QList<int>{1, 2, 0}));
    QCOMPARE(group.Text(), QStringLiteral("a"));
    group.setListIndex(0); // choosing the same entry again still clicks
    QCOMPARE(seen.size(), 4);
    group.setListIndex(7); // outside the list: nothing
    QCOMPARE(seen.size(), 4);
    QCOMPARE(group.ListIndex(), 0);
}

void SelectorTest::sortedListsKeepTextOrder_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("listed");
    // Characters decide, not values: "2000" comes before "201" because 0 is below 1 in the third
    // place.
    QTest::newRow("station numbers as text")
        << QStringList{QStringLiteral("21"), QStringLiteral("201"), QStringLiteral("3"),
                       QStringLiteral("2000")}
        << QStringList{QStringLiteral("2000"), QStringLiteral("201"), QStringLiteral("21"),
                       QStringLiteral("3")};
    QTest::newRow("without case, equal ones in order added")
        << QStringList{QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("a")}
        << QStringList{QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("b")};
}

void SelectorTest::sortedListsKeepTextOrder()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, listed);
    Selector sorted(true);
    sorted.AddItem(added.first());
    // Chosen while it is the only entry. In the first row "21" starts at index 0 and must end at
    // 2, once "201" and "2000" stand before it.
    sorted.setListIndex(0);
    const QString chosen = added.first();
    for (const QString& text : added.mid(1))
        sorted.AddItem(text);
    QCOMPARE(sorted.items(), listed);
    // The chosen entry stays chosen while others are inserted before it.
    QCOMPARE(sorted.List(sorted.ListIndex()), chosen);
}

void SelectorTest::typingChoosesNothingAndKeysReachTheHandler()
{
    Selector group;
    group.AddItem(QStringLiteral("201"));
    group.setListIndex(0);
    int keys = 0;
    group.onKeyDown = [&](int& key, int) {
        if (key == GridKey::Enter)
            ++keys;
    };
    // The blanks are kept and not trimmed to match "201", so the index drops from 0 to -1.
    group.userType(QStringLiteral(" 201 "));
    QCOMPARE(group.ListIndex(), -1);
    QCOMPARE(group.Text(), QStringLiteral(" 201 "));
    group.keyDown(GridKey::Enter);
    QCOMPARE(keys, 1);
    group.setEnabled(false);
    group.setVisible(false);
    QVERIFY(!group.Enabled());
    QVERIFY(!group.Visible());
}

VARNIK_TEST_GUILESS_MAIN(SelectorTest)
} // namespace selector_test
#include "selector_test.moc"
