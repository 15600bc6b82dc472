// The tenant option sheets 210 (one row per option item, the item's default
// by country) and 2101 (the tenant's record on its side): shown, saved back
// for the chosen tenant only, printed to the file from the table and
// previewed from the sheet's grid.

#include <QtTest>

#include "support/test_main.h"

#include "mmc200_fixture.h"

namespace mmc200_system_options_test {

using namespace mmc200test;

namespace {

// Item defaults are one digit per country code; the tests run in country 2
// unless told, so the third digit counts.
QString itemRows()
{
    const QString notKind1 = mask(37, {2, 3});
    return itemRow(210, 7, "ZONE PAGE", "0110") + itemRow(210, 3, "BARGE TONE", "1111") +
           // The first row of 12 is not for kind 1: the second's digit counts.
           itemRow(210, 12, "CAMP ON", "0000", notKind1) + itemRow(210, 12, "CAMP ON", "0010") +
           itemRow(210, 20, "SHORT DATA", "11") + itemRow(210, 25, "ODD DATA", "11x1") +
           insertRow(QStringLiteral("item_info"), {"mmc_no", "id", "name", "item_data", "Version"},
                     {"210", "30", "'OLD ITEM'", "'1111'", "'0000000100'"}, QString());
}

// 2101 with `rows` rows (one header row), field r's caption "F<r>".
QString optionRowsLayout(int rows)
{
    QStringList captions{"FIELD", "VALUE"};
    for (int row = 1; row < rows; ++row)
        captions << QStringLiteral("F%1").arg(row);
    return layout(2101, 1, 2, rows, captions);
}

QString optionSheetInfo(int optionRows)
{
    return layout(210, 2, 3, 1, {"NO", "ITEM", "VALUE"}) + excepRow(210, 2, QString()) +
           itemRows() + item(210, 0, "OFF") + item(210, 1, "ON") + item(210, 2, "AUTO") +
           optionRowsLayout(optionRows) + item(2101, 0, "NO") + item(2101, 1, "YES") +
           item(2101, 2, "AUTO");
}

struct OptionSheet : FamilySheet
{
    explicit OptionSheet(const QString& workRows = QString(), int country = 2, int optionRows = 23,
                         int kind = 1)
        : FamilySheet(optionSheetInfo(optionRows), workRows, kind, country)
    {
        state.gLangTexts = texts();
        state.gLangTexts.insert(294, 0, QStringLiteral("ON"));
        state.gLangTexts.insert(295, 0, QStringLiteral("OFF"));
        registerMmc200Family(registry);
    }

    QStringList stored(int mmc) { return tableRows(state.gWorkDb, QString::number(mmc)); }

    // The row of an item by its name (the rows are sorted by name).
    int itemRow(const QString& name)
    {
        for (int row = 1; row < grid().Rows(); ++row)
            if (grid().TextMatrix(row, 1) == name)
                return row;
        qFatal("no row of item %s", qPrintable(name));
    }

    QStringList wordColumn(int col)
    {
        QStringList words;
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            words << grid().TextMatrix(row, col);
        return words;
    }

    QList<int> hiddenRows()
    {
        QList<int> rows;
        for (int row = 0; row < grid().Rows(); ++row)
            if (grid().RowHeight(row) == 0)
                rows << row;
        return rows;
    }
};

// A 2101 record: the tenant, then fields 1 to 22 (255 where not given).
QString optionRecord(int tenant, const QMap<int, QString>& fields)
{
    QStringList values{QString::number(tenant)};
    for (int field = 1; field <= 22; ++field)
        values << fields.value(field, QStringLiteral("255"));
    return records(2101, {values.join(QStringLiteral(", "))});
}

// The words of 2101 by row when nothing is stored.
QStringList defaultRowWords(int rows)
{
    QStringList words;
    for (int row = 1; row < rows; ++row)
        words << (row == 1 || row == 5 || row == 14 ? QStringLiteral("YES") : QStringLiteral("NO"));
    return words;
}

const QList<int> kHidden{3, 4, 9, 10, 11, 12, 15, 16, 18, 19, 20};

} // namespace

class Mmc200SystemOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void itemDisplay_data();
    void itemDisplay();
    void itemSave_data();
    void itemSave();

    void optionRowsDisplay_data();
    void optionRowsDisplay();
    void optionRowsSave_data();
    void optionRowsSave();

    void printFile_data();
    void printFile();
    void preview_data();
    void preview();
};

void Mmc200SystemOptionsTest::itemDisplay_data()
{
    QTest::addColumn<QString>("rows"); // table 210
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("shown"); // rows in name order

    QTest::newRow("no records: each item's default in country 2")
        << "" << 2 << 1
        << QStringList{"3|BARGE TONE|ON", "12|CAMP ON|ON", "25|ODD DATA|OFF", "20|SHORT DATA|OFF",
                       "7|ZONE PAGE|ON"};
    QTest::newRow("no records: the defaults of country 0")
        << "" << 0 << 0
        << QStringList{"3|BARGE TONE|ON", "12|CAMP ON|OFF", "25|ODD DATA|ON", "20|SHORT DATA|ON",
                       "7|ZONE PAGE|OFF"};
    // Tenant 2's records must not show on tenant 1's sheet.
    const QString stored =
        records(210, {"0, 7, 0, NULL", "0, 3, 255, NULL", "0, 12, NULL, NULL", "0, 20, 2, NULL",
                      "0, 25, 9, NULL", "1, 3, 0, NULL", "1, 20, 1, NULL"});
    QTest::newRow("tenant 1: 0 is OFF over a default of ON, 255 and Null the default, a code "
                  "without a word blank")
        << stored << 2 << 0
        << QStringList{"3|BARGE TONE|ON", "12|CAMP ON|ON", "25|ODD DATA|", "20|SHORT DATA|AUTO",
                       "7|ZONE PAGE|OFF"};
    QTest::newRow("tenant 2 of the same table")
        << stored << 2 << 1
        << QStringList{"3|BARGE TONE|OFF", "12|CAMP ON|ON", "25|ODD DATA|OFF", "20|SHORT DATA|ON",
                       "7|ZONE PAGE|ON"};
}

void Mmc200SystemOptionsTest::itemDisplay()
{
    QFETCH(QString, rows);
    QFETCH(int, country);
    QFETCH(int, tenant);
    QFETCH(QStringList, shown);

    OptionSheet sheet(rows, country);
    sheet.show(210, tenant);
    QCOMPARE(dataRows(sheet.grid()), shown);
}

void Mmc200SystemOptionsTest::itemSave_data()
{
    QTest::addColumn<QString>("rows"); // table 210 before
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("item"); // the row edited, by name; "" for none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");    // part of the message; "" when saved
    QTest::addColumn<QStringList>("stored"); // table 210 after
    QTest::addColumn<QStringList>("again");  // the words shown after the save

    QTest::newRow("no records: the shown defaults left as shown, none written")
        << "" << 0 << ""
        << ""
        << "" << QStringList() << QStringList{"ON", "ON", "OFF", "OFF", "ON"};
    const QString stored =
        records(210, {"1, 7, 2, NULL", "0, 7, 1, NULL", "0, 99, 1, NULL", "0, 25, 9, NULL"});
    // The changed item alone is written: items without a record get none,
    // and an item past the grid (99), a code no word says (25) and the
    // other tenant stay.
    QTest::newRow("the changed item over its record; a word typed in small letters")
        << stored << 0 << "ZONE PAGE"
        << " off "
        << "" << QStringList{"1|7|2|<null>", "0|7|0|<null>", "0|99|1|<null>", "0|25|9|<null>"}
        << QStringList{"ON", "ON", "", "OFF", "OFF"};
    QTest::newRow("a blank cell without a record stores the item's default")
        << stored << 1 << "CAMP ON"
        << ""
        << ""
        << QStringList{"1|7|2|<null>", "0|7|1|<null>", "0|99|1|<null>", "0|25|9|<null>",
                       "1|12|255|<null>"}
        << QStringList{"ON", "ON", "OFF", "OFF", "AUTO"};
    // A gap in the tenant's items stays a gap, and a second record of an
    // item stays behind the first, which the sheet shows and writes.
    QTest::newRow("gaps and a second record of an item stay")
        << records(210, {"0, 3, 0, NULL", "0, 3, 1, NULL", "0, 20, NULL, 5"}) << 0 << "BARGE TONE"
        << "AUTO"
        << "" << QStringList{"0|3|2|<null>", "0|3|1|<null>", "0|20|<null>|5"}
        << QStringList{"AUTO", "ON", "OFF", "OFF", "ON"};
    QTest::newRow("a word the item does not have refuses the save")
        << stored << 0 << "BARGE TONE"
        << "MAYBE"
        << "MMC 210, row 1, column VALUE: \"MAYBE\" is not one of the words"
        << QStringList{"1|7|2|<null>", "0|7|1|<null>", "0|99|1|<null>", "0|25|9|<null>"}
        << QStringList{};
}

void Mmc200SystemOptionsTest::itemSave()
{
    QFETCH(QString, rows);
    QFETCH(int, tenant);
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, again);

    OptionSheet sheet(rows);
    sheet.show(210, tenant);
    if (!item.isEmpty())
        sheet.grid().setTextMatrix(sheet.itemRow(item), 2, typed);

    const Result<void> saved = sheet.save(210, tenant);
    QCOMPARE(sheet.stored(210), stored);
    if (!refusal.isEmpty()) {
        QVERIFY(!saved);
        QVERIFY2(saved.error().message.contains(refusal), qPrintable(saved.error().message));
        return;
    }
    QVERIFY_RESULT(saved);
    sheet.show(210, tenant);
    QCOMPARE(sheet.wordColumn(2), again);
}

void Mmc200SystemOptionsTest::optionRowsDisplay_data()
{
    QTest::addColumn<QString>("rows"); // table 2101
    QTest::addColumn<int>("layoutRows");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("shown"); // column 1, rows 1 on
    QTest::addColumn<QList<int>>("hidden");

    QTest::newRow("no record: YES in rows 1, 5 and 14, NO elsewhere")
        << "" << 23 << 0 << defaultRowWords(23) << kHidden;

    // Tenant 2's record must not show on tenant 1's sheet.
    const QString stored = optionRecord(0, {{1, "0"},
                                            {2, "0"},
                                            {5, "NULL"},
                                            {6, "255"},
                                            {7, "1"},
                                            {14, "0"},
                                            {17, "2"},
                                            {22, "1"}}) +
                           optionRecord(1, {{2, "1"}});
    QStringList tenant1 = defaultRowWords(23);
    tenant1[0] = "NO";
    tenant1[6] = "YES";
    tenant1[13] = "NO";
    tenant1[16] = "AUTO";
    tenant1[21] = "YES";
    QTest::newRow("stored codes; an empty field shows its row's default")
        << stored << 23 << 0 << tenant1 << kHidden;
    QStringList tenant2 = defaultRowWords(23);
    tenant2[1] = "YES";
    QTest::newRow("tenant 2") << stored << 23 << 1 << tenant2 << kHidden;

    // Rows past the record's 22 option fields show their defaults.
    QTest::newRow("more rows than fields") << optionRecord(0, {{22, "1"}}) << 25 << 0
                                           << (defaultRowWords(22) << "YES"
                                                                   << "NO"
                                                                   << "NO")
                                           << kHidden;
    QTest::newRow("a short layout hides only the rows it has")
        << optionRecord(0, {{4, "1"}}) << 6 << 0 << QStringList{"YES", "NO", "NO", "YES", "YES"}
        << QList<int>{3, 4};
}

void Mmc200SystemOptionsTest::optionRowsDisplay()
{
    QFETCH(QString, rows);
    QFETCH(int, layoutRows);
    QFETCH(int, tenant);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, hidden);

    OptionSheet sheet(rows, 2, layoutRows);
    sheet.show(2101, tenant);
    QCOMPARE(sheet.grid().Rows(), layoutRows);
    QCOMPARE(sheet.wordColumn(1), shown);
    QCOMPARE(sheet.hiddenRows(), hidden);
    QCOMPARE(sheet.grid().TextMatrix(2, 0), QStringLiteral("F2"));
    // A hidden row keeps its caption; the captions are left-aligned.
    QCOMPARE(sheet.grid().TextMatrix(3, 0), QStringLiteral("F3"));
    QCOMPARE(sheet.grid().cellAlignmentAt(3, 0), GridAlign::LeftCenter);
}

void Mmc200SystemOptionsTest::optionRowsSave_data()
{
    QTest::addColumn<QString>("rows"); // table 2101 before
    QTest::addColumn<int>("layoutRows");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<int>("row"); // the row edited; 0 for none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");    // part of the message; "" when saved
    QTest::addColumn<QStringList>("stored"); // table 2101 after

    // The record as stored: the tenant, then fields 1 to 22 (the last is
    // auto_sys_ret), `fill` where `codes` gives none.
    auto record = [](int tenant, const QString& fill, const QMap<int, QString>& codes) {
        QStringList fields{QString::number(tenant)};
        for (int field = 1; field <= 22; ++field)
            fields << codes.value(field, fill);
        return fields.join(u'|');
    };
    const QMap<int, QString> defaults{{1, "1"}, {5, "1"}, {14, "1"}};
    auto withDefaults = [&defaults](QMap<int, QString> codes) {
        for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
            if (!codes.contains(it.key()))
                codes.insert(it.key(), it.value());
        return codes;
    };

    QTest::newRow("no record, left as shown: none written") << "" << 23 << 0 << 0 << ""
                                                            << "" << QStringList{};
    QTest::newRow("a hidden row's word is saved like the others")
        << "" << 23 << 1 << 3 << "yes"
        << "" << QStringList{record(1, "0", withDefaults({{3, "1"}}))};
    const QString stored = optionRecord(1, {{2, "2"}}) + optionRecord(0, {{6, "7"}, {22, "1"}});
    const QString tenant2 = record(1, "255", {{2, "2"}});
    QTest::newRow("tenant 1: a blank cell keeps its code, rows left as shown theirs; tenant 2 kept")
        << stored << 23 << 0 << 6 << ""
        << "" << QStringList{tenant2, record(0, "255", {{6, "7"}, {22, "1"}})};
    // The tenant's first record is written where it stands.
    QTest::newRow("tenant 2: its second record and tenant 1's stay")
        << stored + optionRecord(1, {{2, "1"}}) << 23 << 1 << 3 << "yes"
        << ""
        << QStringList{record(1, "255", {{2, "2"}, {3, "1"}}),
                       record(0, "255", {{6, "7"}, {22, "1"}}), record(1, "255", {{2, "1"}})};
    QTest::newRow("a short layout keeps the fields it has no row for")
        << stored << 4 << 0 << 2 << "AUTO"
        << "" << QStringList{tenant2, record(0, "255", {{2, "2"}, {6, "7"}, {22, "1"}})};
    QTest::newRow("no record, a short layout: the fields without a row take their defaults")
        << "" << 4 << 1 << 1 << "NO"
        << "" << QStringList{record(1, "<null>", {{1, "0"}, {2, "0"}, {3, "0"}, {22, "0"}})};
    QTest::newRow("a word the sheet does not have refuses the save")
        << stored << 23 << 0 << 9 << "MAYBE"
        << "MMC 2101, row 9, column VALUE: \"MAYBE\" is not one of the words"
        << QStringList{tenant2, record(0, "255", {{6, "7"}, {22, "1"}})};
}

void Mmc200SystemOptionsTest::optionRowsSave()
{
    QFETCH(QString, rows);
    QFETCH(int, layoutRows);
    QFETCH(int, tenant);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QStringList, stored);

    OptionSheet sheet(rows, 2, layoutRows);
    sheet.show(2101, tenant);
    if (row > 0)
        sheet.grid().setTextMatrix(row, 1, typed);
    const QStringList edited = sheet.wordColumn(1);

    const Result<void> saved = sheet.save(2101, tenant);
    QCOMPARE(sheet.stored(2101), stored);
    if (!refusal.isEmpty()) {
        QVERIFY(!saved);
        QVERIFY2(saved.error().message.contains(refusal), qPrintable(saved.error().message));
        return;
    }
    QVERIFY_RESULT(saved);
    sheet.show(2101, tenant);
    QCOMPARE(sheet.wordColumn(1).join(u'|'), edited.join(u'|').toUpper());
}

void Mmc200SystemOptionsTest::printFile_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // Items in item_info order, those the sheet shows, in the words it
    // shows: OFF for code 0, ON for any other code; an empty code and an
    // item without a record of the tenant as its default (country 2: the
    // third digit).
    QTest::newRow("210 without records: the defaults")
        << 210 << ""
        << QStringList{" 7: ZONE PAGE           (TENANT1) ON         (TENANT2) ON ",
                       " 3: BARGE TONE          (TENANT1) ON         (TENANT2) ON ",
                       "12: CAMP ON             (TENANT1) ON         (TENANT2) ON ",
                       "20: SHORT DATA          (TENANT1) OFF        (TENANT2) OFF",
                       "25: ODD DATA            (TENANT1) OFF        (TENANT2) OFF"};
    // Item 30 is not for this version: neither shown nor printed.
    QTest::newRow("210 with records of both tenants")
        << 210
        << records(210, {"0, 7, 1, NULL", "1, 7, 2, NULL", "0, 3, 255, NULL", "1, 3, 0, NULL",
                         "0, 12, NULL, NULL", "1, 20, 9, NULL", "0, 30, 1, NULL"})
        << QStringList{" 7: ZONE PAGE           (TENANT1) ON         (TENANT2) ON ",
                       " 3: BARGE TONE          (TENANT1) ON         (TENANT2) OFF",
                       "12: CAMP ON             (TENANT1) ON         (TENANT2) ON ",
                       "20: SHORT DATA          (TENANT1) OFF        (TENANT2) ON ",
                       "25: ODD DATA            (TENANT1) OFF        (TENANT2) OFF"};

    // The fields of the rows the sheet shows (1, 2, 5, 6, 7, 8, 13, 14, 17
    // and the rows past 20 the layout gives it), two to a line, in the
    // words the sheet shows: an empty field, one past the record's and a
    // tenant without a record print the row's default (code 1 in rows 1, 5
    // and 14).
    const QString rest2101 = "F22             : NO        ";
    const QStringList defaults2101{"F1              : YES       F2              : NO        ",
                                   "F5              : YES       F6              : NO        ",
                                   "F7              : NO        F8              : NO        ",
                                   "F13             : NO        F14             : YES       ",
                                   "F17             : NO        F21             : NO        ",
                                   rest2101};
    QTest::newRow("2101 without records: the defaults")
        << 2101 << ""
        << QStringList{"(TENANT1) "} + defaults2101 + QStringList{"(TENANT2) "} + defaults2101;
    QTest::newRow("2101, tenant 2 without a record")
        << 2101 << optionRecord(0, {{1, "1"}, {2, "0"}, {6, "2"}, {14, "NULL"}, {17, "1"}})
        << QStringList{"(TENANT1) ",
                       "F1              : YES       F2              : NO        ",
                       "F5              : YES       F6              : AUTO      ",
                       "F7              : NO        F8              : NO        ",
                       "F13             : NO        F14             : YES       ",
                       "F17             : YES       F21             : NO        ",
                       rest2101,
                       "(TENANT2) "} +
               defaults2101;
}

void Mmc200SystemOptionsTest::printFile()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    OptionSheet sheet(rows);
    QCOMPARE(printedLines(sheet, mmc), lines);
}

void Mmc200SystemOptionsTest::preview_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QList<int>>("leftOut"); // rows the range choice left out
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("210: name and word, three to a line, in sheet order")
        << 210 << QList<int>{}
        << QStringList{"BARGE TONE      : ON        CAMP ON         : ON        ODD DATA        "
                       ": OFF       ",
                       "SHORT DATA      : OFF       ZONE PAGE       : ON        "};
    QTest::newRow("210: rows left out are not counted")
        << 210 << QList<int>{2, 4}
        << QStringList{"BARGE TONE      : ON        ODD "
                       "DATA        : OFF       ZONE PAGE "
                       "      : ON        "};
    QTest::newRow("2101: the shown rows only")
        << 2101 << QList<int>{}
        << QStringList{"F1              : YES       F2              : NO        F5              "
                       ": YES       ",
                       "F6              : NO        F7              : NO        F8              "
                       ": NO        ",
                       "F13             : NO        F14             : YES       F17             "
                       ": NO        ",
                       "F21             : NO        F22             : NO        "};
}

void Mmc200SystemOptionsTest::preview()
{
    QFETCH(int, mmc);
    QFETCH(QList<int>, leftOut);
    QFETCH(QStringList, lines);

    OptionSheet sheet;
    sheet.show(mmc);
    for (const int row : leftOut)
        sheet.grid().setRowHeight(row, 0);
    QCOMPARE(previewedLines(sheet, mmc), lines);
}

VARNIK_TEST_MAIN(Mmc200SystemOptionsTest)
} // namespace mmc200_system_options_test
#include "mmc200_system_options_test.moc"
