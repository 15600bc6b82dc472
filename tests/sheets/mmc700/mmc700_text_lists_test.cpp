// The short text lists of a tenant (709, 7091, 7092): closed up on save
// and cut to their bytes, the window switching among them with its
// tenant, their print three to a line across tenants (the count starting
// afresh in each MMC of one print), and the list preview they share with
// 707.

#include <QtTest>

#include "support/test_main.h"

#include "mmc700_fixture.h"
#include "sheet/sheet_window.h"

namespace mmc700_text_lists_test {

using mmc700test::familySheetInfo;
using mmc700test::mmc700Record;
using mmc700test::Mmc700Sheet;

namespace {

QString listText(int mmc, int tenant, const QString& entry, const QString& text)
{
    return mmc700Record(mmc, {QString::number(tenant), entry, sqlText(text)});
}

} // namespace

class Mmc700TextListsTest : public QObject
{
    Q_OBJECT

private slots:
    void textsCloseUp();
    void textsCutToTheirBytes_data();
    void textsCutToTheirBytes();
    void clearedTenantKeepsOneRecord();
    void windowSwitchKeepsTheTenant();
    void textsPrintedAcrossTenants();
    void countStartsAfreshInEachMmc_data();
    void countStartsAfreshInEachMmc();
    void listPreviewedWithHiddenRow();
};

void Mmc700TextListsTest::textsCloseUp()
{
    Mmc700Sheet sheet(listText(709, 0, "3", "OLD") + listText(709, 1, "0", "9"));
    sheet.open(709);
    QCOMPARE(sheet.shown().mid(0, 4), (QStringList{"1|", "2|", "3|", "4|OLD"}));
    sheet.type(1, 1, "81");
    sheet.type(3, 1, " 82 ");
    sheet.type(4, 1, "");
    sheet.type(5, 1, "*9");

    QVERIFY_RESULT(sheet.saveAs(709));

    QCOMPARE(sheet.stored(709), (QStringList{"0|0|81", "1|0|9", "0|1|82", "0|2|*9"}));
    sheet.open(709);
    QCOMPARE(sheet.shown().mid(0, 4), (QStringList{"1|81", "2|82", "3|*9", "4|"}));
}

void Mmc700TextListsTest::textsCutToTheirBytes_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("stored");

    QTest::newRow("7092 keeps 14") << 7092 << "12345678901234";
    QTest::newRow("7091 keeps 4") << 7091 << "1234";
    QTest::newRow("709 keeps 4") << 709 << "1234";
}

void Mmc700TextListsTest::textsCutToTheirBytes()
{
    QFETCH(int, mmc);
    QFETCH(QString, stored);
    Mmc700Sheet sheet{QString()};
    sheet.open(mmc, 1);
    sheet.type(1, 1, "12345678901234567890");

    QVERIFY_RESULT(sheet.saveAs(mmc, 1));

    QCOMPARE(sheet.stored(mmc), QStringList{"1|0|" + stored});
}

void Mmc700TextListsTest::clearedTenantKeepsOneRecord()
{
    Mmc700Sheet sheet{QString()};
    sheet.open(7091);
    QCOMPARE(sheet.shown().first(), QStringLiteral("1|"));
    // Untouched, a tenant without records gets none.
    QVERIFY_RESULT(sheet.saveAs(7091));
    QCOMPARE(sheet.stored(7091), QStringList());

    // Typed blank over its blank, it is left as shown; typed and then
    // cleared, it keeps one record.
    sheet.type(1, 1, " ");
    QVERIFY_RESULT(sheet.saveAs(7091));
    QCOMPARE(sheet.stored(7091), QStringList());
    sheet.type(1, 1, "A");
    QVERIFY_RESULT(sheet.saveAs(7091));
    sheet.open(7091);
    sheet.type(1, 1, " ");
    QVERIFY_RESULT(sheet.saveAs(7091));

    QCOMPARE(sheet.stored(7091), QStringList{"0|0|<null>"});
    // The blank entry prints as the list's first item, the other 19
    // entries blank after it; tenant 2, without records, its 20 blank.
    const QStringList printed = printedLines(sheet, 7091);
    QCOMPARE(printed.mid(0, 2),
             (QStringList{"(TENANT1) ", "(1  )                  (2  )                  (3  )   "
                                        "               "}));
    QCOMPARE(printed.count(QStringLiteral("(TENANT2) ")), 1);
    QCOMPARE(printed.join(QString()).count(u'('), 2 + 40);
}

void Mmc700TextListsTest::windowSwitchKeepsTheTenant()
{
    WindowHarness h(familySheetInfo(), listText(709, 1, "0", "1") + listText(7091, 0, "0", "T1") +
                                           listText(7091, 1, "0", "T2"));
    registerMmc700Family(h.workspace->registry());
    h.setList({mmcItem(709)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    const Grid& grid = window->form().grdForm;

    window->form().cboTenant.userPick(1);
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("1"));
    window->form().cboGroup.userPick(1);

    QCOMPARE(window->mmc(), 7091);
    QCOMPARE(window->form().cboTenant.ListIndex(), 1);
    QCOMPARE(grid.Rows(), 21);
    QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("SPECIAL"));
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("T2"));
}

void Mmc700TextListsTest::textsPrintedAcrossTenants()
{
    Mmc700Sheet sheet(listText(709, 0, "0", "11") + listText(709, 0, "1", "12") +
                      listText(709, 0, "2", QString()) + listText(709, 0, "3", "14") +
                      listText(709, 1, "1", "22") + listText(709, 1, "0", "21") +
                      listText(709, 1, "NULL", "99"));

    // Each tenant's 20 entries, those without a record blank; the count of
    // three to a line runs on into tenant 2 (entry 21 ends a line).
    const QString blank = QStringLiteral("                 ");
    auto blanks = [&blank](int first, int last) {
        QString line;
        for (int entry = first; entry <= last; ++entry)
            line += u'(' + QString::number(entry).leftJustified(3) + QStringLiteral(") ") + blank;
        return line;
    };
    QCOMPARE(printedLines(sheet, 709),
             (QStringList{"(TENANT1) ",
                          "(1  ) 11               (2  ) 12               (3  )                  ",
                          "(4  ) 14               " + blanks(5, 6), blanks(7, 9), blanks(10, 12),
                          blanks(13, 15), blanks(16, 18), blanks(19, 20), "(TENANT2) ",
                          "(1  ) 21               ", "(2  ) 22               " + blanks(3, 4),
                          blanks(5, 7), blanks(8, 10), blanks(11, 13), blanks(14, 16),
                          blanks(17, 19), blanks(20, 20)}));
}

void Mmc700TextListsTest::countStartsAfreshInEachMmc_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    QTest::newRow("709, then 708") << 709 << 708;
    QTest::newRow("708, then 709") << 708 << 709;
    QTest::newRow("7091, then 7092") << 7091 << 7092;
    QTest::newRow("7092, then 7091") << 7092 << 7091;
}

// In one print of several MMCs each lists its entries three to a line from
// its first, whatever the MMC before it left.
void Mmc700TextListsTest::countStartsAfreshInEachMmc()
{
    QFETCH(int, first);
    QFETCH(int, second);

    QString records;
    for (const int mmc : {709, 7091, 7092})
        records += listText(mmc, 0, "0", "1");
    for (int entry = 0; entry < 7; ++entry)
        records +=
            mmc700Record(708, {QString::number(entry), "0", sqlText(QString::number(entry))});
    records += listText(7091, 1, "0", "S1") + listText(7091, 1, "1", "S2") +
               listText(7092, 0, "1", "112") + listText(7092, 1, "0", "999");
    Mmc700Sheet sheet(records);

    const QStringList alone = printedSection(sheet, second);
    QVERIFY(alone.size() > 4);
    QCOMPARE(printedSection(sheet, second, first), alone);
}

void Mmc700TextListsTest::listPreviewedWithHiddenRow()
{
    Mmc700Sheet sheet(listText(7092, 0, "0", "112") + listText(7092, 0, "1", "119") +
                      listText(7092, 0, "2", "999"));
    sheet.open(7092);
    sheet.grid().setRowHeight(2, 0);
    sheet.grid().setColWidth(1, 0);

    QCOMPARE(previewedLines(sheet, 7092), (QStringList{"(   1) EMERGENCY: 112                ",
                                                       "(   3) EMERGENCY: 999                "}));
}

VARNIK_TEST_MAIN(Mmc700TextListsTest)
} // namespace mmc700_text_lists_test
#include "mmc700_text_lists_test.moc"
