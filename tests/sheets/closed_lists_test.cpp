// The lists whose save closes them up (702, 703, 707, 709, 7091, 7092, 710,
// 714, 7141, 728, 730, 732, 765): one edit closes up the rows the sheet shows and
// keeps every record it did not show (entries past the grid's last row or
// in rows a kind hides, an entry's later records, records without an entry
// number) as stored; an entry of 710 without a text keeps the numbers it
// showed. The CLIP list (728) shows as many rows as the kind's list holds,
// so that what an import filled survives an edit.

#include <QtTest>

#include "support/test_main.h"

#include "case_lines.h"
#include "family_sheet.h"
#include "sheet/sheet_dispatch.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheet_sources.h"
#include "sheets/mmc700/mmc700_family.h"
#include "sheets/mmc710/mmc710_family.h"
#include "sheets/mmc720/mmc720_family.h"
#include "sheets/mmc730/mmc730_family.h"
#include "sheets/mmc740/mmc740_family.h"
#include "support/shell_fixture.h"

namespace closed_lists_test {

namespace {

// The sheet information of the five families that keep such lists, read
// once a run.
const QString& listSheetInfo()
{
    static const QString rows = [] {
        QString all;
        for (const char* file :
             {"mmc700.sql", "mmc710.sql", "mmc720.sql", "mmc730.sql", "mmc740.sql"})
            all += sheetInfoSource(QString::fromLatin1(file));
        return all;
    }();
    return rows;
}

LangTable listTexts()
{
    LangTable texts = numberedTexts();
    const LangTable port = portTexts();
    for (const int number : {10000, 10001, 9422, 9423, 9424, 9426})
        texts.insert(number, 0, port.text(number, 0));
    return texts;
}

// A list sheet with the program's own layouts, shown as its window shows
// it and saved as Save does.
struct ListSheet : FamilySheet
{
    ListSheet(const QString& workRows, int kind)
        : FamilySheet(listSheetInfo(), kOtherSheetTables + workRows, kind)
    {
        state.gLangTexts = listTexts();
        registerMmc700Family(registry);
        registerMmc710Family(registry);
        registerMmc720Family(registry);
        registerMmc730Family(registry);
        registerMmc740Family(registry);
    }

    void open(int mmc, int tenant, int group)
    {
        QVERIFY(DrawSheetForm(*context, mmc, tenant, group));
    }
    Result<void> saveAs(int mmc, int tenant, int group)
    {
        return SaveSheetForEachMMC(*context, mmc, tenant, group);
    }
    int firstRow() { return grid().FixedRows(); }
    void type(int row, int col, const QString& text) { grid().setTextMatrix(row, col, text); }
};

// Records of table `mmc`, one per list of values written as SQL.
QString records(int mmc, const QList<QStringList>& rows)
{
    QString sql;
    for (const QStringList& values : rows)
        sql += QStringLiteral("INSERT INTO \"%1\" VALUES (%2);\n")
                   .arg(mmc)
                   .arg(values.join(QStringLiteral(", ")));
    return sql;
}

// A record of 714 for tenant 0: its entry, digits and name; no
// destinations.
QStringList didEntry(const QString& entry, const QString& digits, const QString& name)
{
    QStringList values{entry, "0", "3", digits, "32767"};
    for (int n = 0; n < 6; ++n)
        values << "32767";
    for (int n = 0; n < 6; ++n)
        values << "0";
    values << "1" << name << "10"
           << "1";
    return values;
}

// A record of 702 or 703: its entry and text, option 0 throughout.
QStringList optionEntry(const QString& entry, const QString& text)
{
    QStringList values{entry, text};
    for (int n = 0; n < 12; ++n)
        values << "0";
    return values;
}

} // namespace

class ClosedListsTest : public QObject
{
    Q_OBJECT

private slots:
    void editKeepsWhatTheSheetDidNotShow_data();
    void editKeepsWhatTheSheetDidNotShow();
    void clipListShowsWhatTheKindHolds_data();
    void clipListShowsWhatTheKindHolds();
};

// Each list holds entry 0 ("A"), entry 2 (below a gap) and, unshown, a
// later record of entry 0, a record without an entry number and an entry
// past the grid's last row (or in a row the kind hides). One cell of the
// first row is changed: the list closes up (entry 2 moves to the second
// row), and the unshown records stay as they were.
void ClosedListsTest::editKeepsWhatTheSheetDidNotShow_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("editCol");
    QTest::addColumn<QString>("typed");
    // The column that shows the entry's text, what the first row shows there
    // before the edit and the second after the save, and the records no row
    // showed.
    QTest::addColumn<int>("textCol");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("kept");

    auto optionList = [](int mmc) {
        return records(mmc,
                       {optionEntry("0", "'A'"), optionEntry("2", "'B'"), optionEntry("0", "'DUP'"),
                        optionEntry("NULL", "'NUL'"), optionEntry("200", "'PAST'")});
    };
    const QString zeros = QStringLiteral("|0|0|0|0|0|0|0|0|0|0|0|0");
    for (const int mmc : {702, 703})
        QTest::addRow("%d", mmc) << mmc << 1 << 0 << 0 << optionList(mmc) << 1 << "Z" << 1 << "A"
                                 << "B"
                                 << QStringList{"0|DUP" + zeros, "<null>|NUL" + zeros,
                                                "200|PAST" + zeros};

    QTest::newRow("707") << 707 << 1 << 1 << 0
                         << records(707, {{"0", "1", "'1111'", "2"},
                                          {"2", "1", "'2222'", "3"},
                                          {"0", "1", "'9999'", "4"},
                                          {"NULL", "1", "'8888'", "1"},
                                          {"60", "1", "'6060'", "5"},
                                          {"0", "0", "'OTHER'", "0"}})
                         << 1 << "1234" << 1 << "1111"
                         << "2222"
                         << QStringList{"0|1|9999|4", "<null>|1|8888|1", "60|1|6060|5",
                                        "0|0|OTHER|0"};

    for (const int mmc : {709, 7091, 7092})
        QTest::addRow("%d", mmc) << mmc << 1 << 0 << 0
                                 << records(mmc, {{"0", "0", "'A'"},
                                                  {"0", "2", "'B'"},
                                                  {"0", "0", "'DUP'"},
                                                  {"0", "NULL", "'N'"},
                                                  {"0", "30", "'P'"}})
                                 << 1 << "Z" << 1 << "A"
                                 << "B" << QStringList{"0|0|DUP", "0|<null>|N", "0|30|P"};

    QTest::newRow("710") << 710 << 1 << 0 << 0
                         << records(710, {{"0", "0", "'A'", "1", "1"},
                                          {"2", "0", "'B'", "2", "2"},
                                          {"0", "0", "'DUP'", "3", "3"},
                                          {"NULL", "0", "'N'", "4", "4"},
                                          {"30", "0", "'P'", "5", "5"}})
                         << 1 << "Z" << 1 << "A"
                         << "B" << QStringList{"0|0|DUP|3|3", "<null>|0|N|4|4", "30|0|P|5|5"};
    // An entry without a text shows its numbers: it stays an entry.
    QTest::newRow("710 entry without a text")
        << 710 << 1 << 0 << 0
        << records(710, {{"0", "0", "'A'", "1", "1"}, {"1", "0", "NULL", "7", "255"}}) << 2 << "9"
        << 1 << "A"
        << "" << QStringList{"1|0|<null>|7|255"};

    QTest::newRow("714") << 714 << 1 << 0 << 0
                         << records(714,
                                    {didEntry("0", "'100'", "'A'"), didEntry("2", "'200'", "'B'"),
                                     didEntry("0", "'999'", "'DUP'"),
                                     didEntry("NULL", "'888'", "'N'"),
                                     didEntry("1200", "'777'", "'P'")})
                         << 14 << "Z" << 1 << "100"
                         << "200"
                         << QStringList{"0|0|3|999|32767|32767|32767|32767|32767|32767|32767|0|0|"
                                        "0|0|0|0|1|DUP|10|1",
                                        "<null>|0|3|888|32767|32767|32767|32767|32767|32767|32767|"
                                        "0|0|0|0|0|0|1|N|10|1",
                                        "1200|0|3|777|32767|32767|32767|32767|32767|32767|32767|0|"
                                        "0|0|0|0|0|1|P|10|1"};

    // 7141 kept its entries past the rows already, but not an entry's later
    // records nor those without an entry number.
    QTest::newRow("7141") << 7141 << 1 << 0 << 0
                          << records(7141,
                                     {{"0", "0", "3", "'A'", "32767", "32767", "0", "NULL"},
                                      {"2", "0", "3", "'B'", "32767", "32767", "0", "NULL"},
                                      {"0", "0", "3", "'DUP'", "32767", "32767", "0", "NULL"},
                                      {"NULL", "0", "3", "'N'", "32767", "32767", "0", "NULL"},
                                      {"150", "0", "3", "'P'", "32767", "32767", "0", "NULL"}})
                          << 4 << "Z" << 1 << "A"
                          << "B"
                          << QStringList{"0|0|3|DUP|32767|32767|0|<null>",
                                         "<null>|0|3|N|32767|32767|0|<null>",
                                         "150|0|3|P|32767|32767|0|<null>"};

    QTest::newRow("728") << 728 << 1 << 0 << 0
                         << records(728, {{"0", "'100'", "'A'"},
                                          {"2", "'200'", "'B'"},
                                          {"0", "'999'", "'DUP'"},
                                          {"NULL", "'1'", "'N'"},
                                          {"450", "'450'", "'P'"}})
                         << 2 << "Z" << 1 << "100"
                         << "200" << QStringList{"0|999|DUP", "<null>|1|N", "450|450|P"};

    QTest::newRow("730") << 730 << 1 << 1 << 0
                         << records(730, {{"0", "1", "'A'", "1"},
                                          {"2", "1", "'B'", "2"},
                                          {"0", "1", "'DUP'", "3"},
                                          {"NULL", "1", "'N'", "4"},
                                          {"30", "1", "'P'", "5"}})
                         << 1 << "Z" << 1 << "A"
                         << "B" << QStringList{"0|1|DUP|3", "<null>|1|N|4", "30|1|P|5"};

    QTest::newRow("732") << 732 << 1 << 0 << 3
                         << records(732, {{"0", "3", "0", "'A'", "0", "32767"},
                                          {"0", "3", "2", "'B'", "0", "32767"},
                                          {"0", "3", "0", "'DUP'", "0", "32767"},
                                          {"0", "3", "NULL", "'N'", "0", "32767"},
                                          {"0", "3", "30", "'P'", "0", "32767"},
                                          {"0", "4", "5", "'T4'", "0", "32767"}})
                         << 1 << "Z" << 1 << "A"
                         << "B"
                         << QStringList{"0|3|0|DUP|0|32767", "0|3|<null>|N|0|32767",
                                        "0|3|30|P|0|32767", "0|4|5|T4|0|32767"};

    const QString textList = records(765, {{"0", "'A'", "1", "1"},
                                           {"2", "'B'", "2", "2"},
                                           {"0", "'DUP'", "3", "3"},
                                           {"NULL", "'N'", "4", "4"},
                                           {"150", "'P'", "5", "5"},
                                           {"60", "'SIXTY'", "6", "6"}});
    QTest::newRow("765") << 765 << 1 << 0 << 0 << textList << 1 << "Z" << 1 << "A"
                         << "B" << QStringList{"0|DUP|3|3", "<null>|N|4|4", "150|P|5|5"};
    // Kinds 9 to 16 show the first 50 entries: entry 60 is in a hidden row.
    QTest::newRow("765 on a kind that hides rows")
        << 765 << 9 << 0 << 0 << textList << 1 << "Z" << 1 << "A"
        << "B" << QStringList{"0|DUP|3|3", "<null>|N|4|4", "150|P|5|5", "60|SIXTY|6|6"};
}

void ClosedListsTest::editKeepsWhatTheSheetDidNotShow()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, tenant);
    QFETCH(int, group);
    QFETCH(QString, stored);
    QFETCH(int, editCol);
    QFETCH(QString, typed);
    QFETCH(int, textCol);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, kept);

    ListSheet sheet(stored, kind);
    sheet.open(mmc, tenant, group);
    const int firstRow = sheet.firstRow();
    // The sheet showed the list: entry 0 in its first row.
    QCOMPARE(sheet.grid().TextMatrix(firstRow, textCol).trimmed(), first);
    sheet.type(firstRow, editCol, typed);

    QVERIFY_RESULT(sheet.saveAs(mmc, tenant, group));

    const QStringList after = sheet.stored(mmc);
    for (const QString& record : kept)
        QVERIFY2(after.count(record) == 1,
                 qPrintable(record + QStringLiteral(" not kept: ") + after.join(u' ')));
    sheet.open(mmc, tenant, group);
    QCOMPARE(sheet.grid().TextMatrix(firstRow, editCol).trimmed(), typed);
    QCOMPARE(sheet.grid().TextMatrix(firstRow + 1, textCol).trimmed(), second);
}

// The CLIP list shows a row for every entry its list holds on the kind
// (what an import numbers); an edit of the first row keeps every entry.
void ClosedListsTest::clipListShowsWhatTheKindHolds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("entries");

    QTest::newRow("kind 1") << 1 << 400;
    QTest::newRow("kind 5") << 5 << 1500;
    QTest::newRow("kind 9") << 9 << 350;
    QTest::newRow("kind 17") << 17 << 200;
    QTest::newRow("kind 34") << 34 << 1500;
    // A kind of no known size keeps the layout's rows.
    QTest::newRow("kind 22") << 22 << 50;
}

void ClosedListsTest::clipListShowsWhatTheKindHolds()
{
    QFETCH(int, kind);
    QFETCH(int, entries);

    // The list full, as an import leaves it: entry n holds number 5000 + n.
    QList<QStringList> full;
    for (int entry = 0; entry < entries; ++entry)
        full.append({QString::number(entry), sqlText(QString::number(5000 + entry)), "NULL"});
    ListSheet sheet(records(728, full), kind);
    sheet.open(728, 0, 0);
    QCOMPARE(sheet.grid().Rows() - sheet.grid().FixedRows(), entries);
    const int last = sheet.grid().Rows() - 1;
    QCOMPARE(sheet.grid().TextMatrix(last, 1), QString::number(5000 + entries - 1));

    sheet.type(sheet.firstRow(), 2, QStringLiteral("NAMED"));
    QVERIFY_RESULT(sheet.saveAs(728, 0, 0));

    QCOMPARE(sheet.stored(728).size(), entries);
    QCOMPARE(sheet.stored(728).first(), QStringLiteral("0|5000|NAMED"));
    QCOMPARE(sheet.stored(728).last(),
             QStringLiteral("%1|%2|<null>").arg(entries - 1).arg(5000 + entries - 1));
    sheet.open(728, 0, 0);
    QCOMPARE(sheet.grid().TextMatrix(last, 1), QString::number(5000 + entries - 1));
}

VARNIK_TEST_MAIN(ClosedListsTest)
} // namespace closed_lists_test
#include "closed_lists_test.moc"
