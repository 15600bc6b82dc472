// The option list 816: two four-bit choices a row packed into one byte,
// the group selector positioned from field 0 without running its change,
// rows 4, 5 and 10 hidden and stored as 255 unless they hold no choice
// already; a save writes the rows that were changed.

#include <QtTest>

#include "support/test_main.h"

#include "mmc810_fixture.h"

namespace mmc810_option_list_test {

namespace m810 = mmc810test;

namespace {

constexpr int kRows = 15;

// What a save stores for a row showing its default words.
int packedDefault(int row)
{
    if (row == 4 || row == 5 || row == 10)
        return 255;
    return row < 10 ? (row + 1) | (row + 2) << 4 : 0 | 1 << 4;
}

// The record a save writes: field 0, then `changed` over the defaults.
QString savedRecord(int selector, const QMap<int, int>& changed = {})
{
    QStringList fields{QString::number(selector)};
    for (int row = 1; row <= kRows; ++row)
        fields << QString::number(changed.value(row, packedDefault(row)));
    return fields.join(u'|');
}

// A stored record: field 0, field 1, then 255 but for `others`.
QString storedRecord(const QString& selector, const QString& first, const QMap<int, int>& others)
{
    QStringList fields{selector, first};
    for (int row = 2; row <= kRows; ++row)
        fields << QString::number(others.value(row, 255));
    return recordRows(816, {fields.join(QStringLiteral(", "))});
}

} // namespace

class Mmc810OptionListTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refusals_data();
    void refusals();
    void oneRowChangedWritesItsField();
    void selectorPositionRunsNoChange();
    void laterRecordKept_data();
    void laterRecordKept();
};

void Mmc810OptionListTest::roundTrip_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("row1");
    QTest::addColumn<QString>("row2");
    QTest::addColumn<QString>("saved");

    // Without a record the rows show their defaults, the selector its second
    // entry; typed over, the save stores the defaults' ids. A selector field
    // the selector stands for is kept as stored.
    QTest::newRow("empty table") << "" << 1 << "3|0|W2|W3"
                                 << "3|1|W3|W4" << savedRecord(1);
    QTest::newRow("0x21 and 255") << storedRecord("0", "33", {{4, 17}, {10, 0}}) << 0 << "3|0|ON|W2"
                                  << "3|1|W3|W4" << savedRecord(0, {{1, 0x21}});
    QTest::newRow("selector 255 stands on the first entry")
        << storedRecord("255", "NULL", {{2, 0xF2}}) << 0 << "3|0|W2|W3"
        << "3|1|W2|W15" << savedRecord(255, {{2, 0xF2}});
    QTest::newRow("selector 2 stands on the second entry")
        << storedRecord("2", "0", {}) << 1 << "3|0|OFF|OFF"
        << "3|1|W3|W4" << savedRecord(2, {{1, 0}});
}

void Mmc810OptionListTest::roundTrip()
{
    QFETCH(QString, rows);
    QFETCH(int, selector);
    QFETCH(QString, row1);
    QFETCH(QString, row2);
    QFETCH(QString, saved);

    m810::Sheet sheet(rows);
    sheet.show(816);
    QCOMPARE(sheet.form.cboGroup.ListIndex(), selector);
    const QStringList shown = dataRows(sheet.grid());
    QCOMPARE(shown.size(), kRows);
    QCOMPARE(shown.at(0), row1);
    QCOMPARE(shown.at(1), row2);
    // Group numbers run 3, 4, 5 by five rows.
    QCOMPARE(shown.at(5).section(u'|', 0, 1), QStringLiteral("4|0"));
    QCOMPARE(shown.at(14).section(u'|', 0, 1), QStringLiteral("5|4"));
    QList<int> hidden;
    for (int row = 1; row <= kRows; ++row)
        if (sheet.grid().RowHeight(row) == 0)
            hidden << row;
    QCOMPARE(hidden, (QList<int>{4, 5, 10}));

    // Left as shown, the table stays as it was.
    const QStringList before = sheet.stored(816);
    QVERIFY_RESULT(sheet.save(816));
    QCOMPARE(sheet.stored(816), before);
    // With no cell standing for its stored value any more, every row
    // stores what it shows.
    sheet.grid().forgetStoredValues();
    QVERIFY_RESULT(sheet.save(816));
    QCOMPARE(sheet.stored(816), QStringList{saved});
    sheet.show(816);
    QCOMPARE(dataRows(sheet.grid()).mid(0, 2), (QStringList{row1, row2}));
}

void Mmc810OptionListTest::refusals_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("no word of the sheet")
        << 2 << "MAYBE"
        << "MMC 816, row 1, column FIRST: \"MAYBE\" is not one of the words this column takes.";
    // Id 16 does not fit its four bits.
    QTest::newRow("id 16") << 3 << "W16"
                           << "MMC 816, row 1, column SECOND: \"W16\" is not one of the words "
                              "this column takes.";
}

void Mmc810OptionListTest::refusals()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);

    const QString rows = storedRecord("0", "33", {});
    m810::Sheet sheet(rows);
    const QStringList before = sheet.stored(816);
    sheet.show(816);
    sheet.grid().setTextMatrix(1, col, typed);
    QCOMPARE(sheet.refusalOf(816), refusal);
    QCOMPARE(sheet.stored(816), before);
}

void Mmc810OptionListTest::oneRowChangedWritesItsField()
{
    // Nulls in shown and hidden rows, a choice in hidden row 5 and one no
    // word says in row 3: a change of row 1 writes row 1, and empties the
    // hidden row that held a choice.
    QStringList fields{"0", "33", "NULL", "250", "NULL", "17"};
    for (int row = 6; row <= kRows; ++row)
        fields << "NULL";
    m810::Sheet sheet(recordRows(816, {fields.join(QStringLiteral(", "))}));
    sheet.show(816);
    sheet.grid().setTextMatrix(1, 2, "W2");
    QVERIFY_RESULT(sheet.save(816));
    QStringList saved{"0", QString::number(0x22), "<null>", "250", "<null>", "255"};
    for (int row = 6; row <= kRows; ++row)
        saved << "<null>";
    QCOMPARE(sheet.stored(816), QStringList{saved.join(u'|')});
}

void Mmc810OptionListTest::selectorPositionRunsNoChange()
{
    // The window's handler marks the sheet changed: showing the stored
    // position must not raise it, and must leave it in place.
    m810::Sheet sheet(storedRecord("1", "33", {}));
    int clicks = 0;
    sheet.form.cboGroup.onClick = [&clicks] {
        ++clicks;
    };
    sheet.show(816);
    QCOMPARE(sheet.form.cboGroup.ListIndex(), 1);
    QCOMPARE(clicks, 0);
    sheet.form.cboGroup.setListIndex(0);
    QCOMPARE(clicks, 1);
}

// A second record is not the sheet's: a save writes over the first alone.
void Mmc810OptionListTest::laterRecordKept_data()
{
    QTest::addColumn<QString>("typed"); // a word for row 1's low half; empty: left as shown
    QTest::addColumn<int>("selector");  // -1: left where it stands
    QTest::addColumn<QString>("first"); // fields 0 and 1 of the first record once saved

    QTest::newRow("left as shown") << "" << -1 << "0|33";
    QTest::newRow("a choice") << "W2" << -1 << "0|34";
    QTest::newRow("the selector") << "" << 1 << "1|33";
}

void Mmc810OptionListTest::laterRecordKept()
{
    QFETCH(QString, typed);
    QFETCH(int, selector);
    QFETCH(QString, first);

    QStringList later;
    for (int field = 0; field <= kRows; ++field)
        later << QString::number(field % 2 == 0 ? field : 255);
    m810::Sheet sheet(storedRecord("0", "33", {}) +
                      recordRows(816, {later.join(QStringLiteral(", "))}));
    const QStringList before = sheet.stored(816);
    sheet.show(816);
    if (!typed.isEmpty())
        sheet.grid().setTextMatrix(1, 2, typed);
    if (selector >= 0)
        sheet.form.cboGroup.setListIndex(selector);
    QVERIFY_RESULT(sheet.save(816));
    QStringList saved = before.first().split(u'|');
    saved[0] = first.section(u'|', 0, 0);
    saved[1] = first.section(u'|', 1, 1);
    QCOMPARE(sheet.stored(816), (QStringList{saved.join(u'|'), before.last()}));
}

VARNIK_TEST_MAIN(Mmc810OptionListTest)

} // namespace mmc810_option_list_test

#include "mmc810_option_list_test.moc"
