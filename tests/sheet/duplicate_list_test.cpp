/*
 * Runs a list of clashing ports against a numbering plan held in memory, first through the list's
 * own handlers and then through its window. A test fills the list with beginList and addPort, lets
 * activation write the descriptions, and answers with overwrite or cancel. The result is read back
 * from the plan, which the list reaches through its context: the numbers of ports 5, 6 and 7 and
 * the edit's valid flag.
 */
#include <QtTest>

#include "support/test_main.h"

#include <QPushButton>

#include "platform/grid/grid_view.h"
#include "sheet/duplicate_list.h"
#include "sheet/duplicate_list_view.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"

namespace duplicate_list_test {

namespace {

// Made-up wording for a language number: 230 gives #230, so an expected caption shows its number.
QString text(int number)
{
    return u'#' + QString::number(number);
}

// Kind 1: the special ports count from port 337.
const QString kDescriptions =
    itemRow(724, 3, QStringLiteral("DOOR PHONE")) + itemRow(724, 4, QStringLiteral("  ")) +
    insertRow(QStringLiteral("device_define"), {"device_id", "name"}, {"7", "'STN'"}, QString()) +
    insertRow(QStringLiteral("device_define"), {"device_id", "name"}, {"7", "'LATER'"}, QString());

// A numbering plan in memory where typing 20 for tenant 1 clashes with
// ports 5 (201) and 7 (2); port 6 (21) does not clash.
struct Plan : SheetHarness
{
    // The plan is complete before a list is built on its context. Ports past 337 pair with the 724
    // items by distance: 340 is item 3, DOOR PHONE, 341 is the blank item 4, and 342 would be item
    // 5, which has no row.
    Plan() : SheetHarness(kDescriptions)
    {
        for (int number : {230, 231, 232, 233, 144, 8000, 8382, 9001, 9014})
            state.gLangTexts.insert(number, 0, text(number));
        // Makes room for port 342, the highest one set; setPort just indexes the array, so this
        // comes first.
        data.gPortArray.resize(400);
        setPort(5, 7, "201", "301");
        setPort(6, 7, "21", "302");
        setPort(7, 7, "2", "303");
        setPort(340, 104, "501", "");
        setPort(341, 104, "502", "");
        setPort(342, 104, "503", "");
        setPort(9, 66, "9", "");
        // Device 255 has no definition, like device 66, yet this port is described by text 9014
        // instead of an empty cell.
        setPort(12, 255, "212", "");
        // Starts true, so that a cancel can be seen to turn it false.
        form.edit.gEditValid = true;
    }

    void setPort(int port, int device, const char* tenant1, const char* tenant2)
    {
        PortEntry& entry = data.gPortArray[port];
        entry.device = quint8(device);
        entry.tenant1_no = QString::fromLatin1(tenant1);
        entry.tenant2_no = QString::fromLatin1(tenant2);
    }

    // The middle entry is port 6, the one that does not clash.
    QStringList numbers(int tenant) const
    {
        QStringList list;
        for (int port : {5, 6, 7})
            list << (tenant == 1 ? data.gPortArray[port].tenant1_no
                                 : data.gPortArray[port].tenant2_no);
        return list;
    }

    // The validation's part: the clashing ports of tenant 1.
    void listClashes(DuplicateList& list, int tenant = 1)
    {
        // beginList has to come first, as it drops the ports listed so far. Port 6 is left out so
        // that the tests can see an unlisted number survive.
        list.beginList(tenant);
        list.addPort(5, QStringLiteral("201"));
        list.addPort(7, QStringLiteral("2"));
    }
};

// The header row is included, so a comparison also covers the tenant named there.
QStringList rowsOf(const Grid& grid)
{
    QStringList rows;
    for (int r = 0; r < grid.Rows(); ++r)
        rows << QStringLiteral("%1|%2|%3")
                    .arg(grid.TextMatrix(r, 0), grid.TextMatrix(r, 1), grid.TextMatrix(r, 2));
    return rows;
}

} // namespace

class DuplicateListTest : public QObject
{
    Q_OBJECT

private slots:
    void listAndDescriptions();
    void describesSpecialPorts_data();
    void describesSpecialPorts();
    void answers_data();
    void answers();
    void overWriteClearsOnlyTheNamedTenant();
    void windowAnswers_data();
    void windowAnswers();
};

// Fills the list for tenant 2 and again for tenant 1 without an answer in between. A list that
// kept the first filling would count 4 ports.
void DuplicateListTest::listAndDescriptions()
{
    Plan plan;
    DuplicateList list(*plan.context);
    plan.listClashes(list, 2);
    list.beginList(1); // a second use starts afresh
    list.addPort(5, QStringLiteral("201"));
    list.addPort(7, QStringLiteral("2"));
    QCOMPARE(list.count(), 2);
    list.Form_Activate();
    // The last heading is text 8000 followed by the tenant: #8000 and 1. Device 7 has two
    // definitions, and STN shows that the first is taken, not LATER.
    const QStringList expected{"#8382|#9001|#80001", "5|STN|201", "7|STN|2"};
    QCOMPARE(rowsOf(list.grdData), expected);
    // Reactivating writes the same descriptions again.
    list.grdData.setTextMatrix(1, 1, QStringLiteral("x"));
    list.Form_Activate();
    QCOMPARE(rowsOf(list.grdData), expected);
    QCOMPARE(list.caption(), text(230));
}

void DuplicateListTest::describesSpecialPorts_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("description");
    QTest::newRow("special port named by the plan's items") << 340 << "DOOR PHONE";
    // The two blanks of item 4 are expected as an empty text.
    QTest::newRow("blank item name") << 341 << "";
    QTest::newRow("special port without an item") << 342 << "";
    QTest::newRow("device without a definition") << 9 << "";
    QTest::newRow("number kept on a port whose card was taken") << 12 << text(9014);
}

void DuplicateListTest::describesSpecialPorts()
{
    QFETCH(int, port);
    QFETCH(QString, description);
    Plan plan;
    DuplicateList list(*plan.context);
    list.beginList(1);
    // The 5 is not the port's number in the plan; the description depends on the port and its
    // device.
    list.addPort(port, QStringLiteral("5"));
    list.Form_Activate();
    QCOMPARE(list.grdData.TextMatrix(1, 1), description);
}

void DuplicateListTest::answers_data()
{
    QTest::addColumn<bool>("overWrite");
    QTest::addColumn<QStringList>("tenant1");
    QTest::addColumn<bool>("accepted");
    // 21 stays because port 6 is not in the list.
    QTest::newRow("OverWrite") << true << QStringList{"", "21", ""} << true;
    QTest::newRow("Cancel") << false << QStringList{"201", "21", "2"} << false;
}

void DuplicateListTest::answers()
{
    QFETCH(bool, overWrite);
    QFETCH(QStringList, tenant1);
    QFETCH(bool, accepted);
    Plan plan;
    DuplicateList list(*plan.context);
    plan.listClashes(list);
    overWrite ? list.cmdSave_Click() : list.cmdCancel_Click();
    QCOMPARE(plan.numbers(1), tenant1);
    QCOMPARE(plan.numbers(2), (QStringList{"301", "302", "303"}));
    QCOMPARE(plan.form.edit.gEditValid, accepted);
}

void DuplicateListTest::overWriteClearsOnlyTheNamedTenant()
{
    Plan plan;
    DuplicateList list(*plan.context);
    plan.listClashes(list, 2);
    list.cmdSave_Click();
    QCOMPARE(plan.numbers(1), (QStringList{"201", "21", "2"}));
    QCOMPARE(plan.numbers(2), (QStringList{"", "302", ""}));
    // Cleared as every empty number is: an empty text, which the save
    // stores as such, never Null.
    QVERIFY(!plan.data.gPortArray[5].tenant2_no.isNull());
    QVERIFY(!plan.data.gPortArray[7].tenant2_no.isNull());

    // A header naming neither tenant clears nothing.
    Plan other;
    DuplicateList odd(*other.context);
    other.listClashes(odd);
    // The heading of column 2 carries the tenant, so replacing this one cell leaves the overwrite
    // with no numbers to clear. The edit is valid all the same.
    odd.grdData.setTextMatrix(0, 2, QStringLiteral("?"));
    odd.cmdSave_Click();
    QCOMPARE(other.numbers(1), (QStringList{"201", "21", "2"}));
    QVERIFY(other.form.edit.gEditValid);
}

void DuplicateListTest::windowAnswers_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("tenant1");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("OverWrite button") << "overwrite" << QStringList{"", "21", ""} << true;
    QTest::newRow("Cancel button") << "cancel" << QStringList{"201", "21", "2"} << false;
    QTest::newRow("title bar close") << "close" << QStringList{"201", "21", "2"} << false;
    QTest::newRow("Escape") << "escape" << QStringList{"201", "21", "2"} << false;
    QTest::newRow("Enter takes Cancel, the default")
        << "enter" << QStringList{"201", "21", "2"} << false;
}

void DuplicateListTest::windowAnswers()
{
    QFETCH(QString, how);
    QFETCH(QStringList, tenant1);
    QFETCH(bool, accepted);
    Plan plan;
    DuplicateList list(*plan.context);
    plan.listClashes(list);
    // The view works on the list filled above and so must not outlive it; declared last, it is
    // destroyed first.
    DuplicateListView view(list, plan.state);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.windowTitle(), text(230));
    QCOMPARE(view.overWriteButton()->text(), text(233));
    QCOMPARE(view.cancelButton()->text(), text(144));
    // Showing the window describes the ports.
    QCOMPARE(list.grdData.TextMatrix(1, 1), QStringLiteral("STN"));

    if (how == "overwrite")
        view.overWriteButton()->click();
    else if (how == "cancel")
        view.cancelButton()->click();
    else if (how == "close")
        view.close();
    else if (how == "escape")
        QTest::keyClick(view.list(), Qt::Key_Escape); // the list has the focus
    else
        QTest::keyClick(view.list(), Qt::Key_Return);
    // Whichever way was taken, the window has to be gone. Closing, Escape and Enter count as
    // Cancel: the numbers stay and the edit is not accepted.
    QVERIFY(!view.isVisible());
    QCOMPARE(plan.numbers(1), tenant1);
    QCOMPARE(plan.form.edit.gEditValid, accepted);
}

VARNIK_TEST_MAIN(DuplicateListTest)
} // namespace duplicate_list_test
#include "duplicate_list_test.moc"
