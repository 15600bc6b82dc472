// The tenant pair lists: 512's complete rows put first by the save, its
// group record by system kind, its print slots and numbered preview; 513's
// three pairs, the forms of a pair with a half missing in the print, and
// its one-line preview; a pair entered by halves refuses either save.

#include <QtTest>

#include "support/test_main.h"

#include "mmc500_fixture.h"

namespace mmc500_pair_lists_test {

using namespace mmc500test;

namespace {

// 513's record of a tenant: its three pairs and, after them, a field the
// sheet does not show.
QString timesRecord(int tenant, const QString& pairs, int beyond = 77)
{
    return QStringLiteral("INSERT INTO \"513\" (field_00, field_01, field_02, field_03, field_04, "
                          "field_05, field_06, field_07, check_in_hour) VALUES (%1, %2, %3, 9);\n")
        .arg(tenant)
        .arg(pairs)
        .arg(beyond);
}

QStringList entriesOf(Mmc500Sheet& sheet, int tenant)
{
    QStringList rows;
    for (const QString& row : sheet.stored(512))
        if (row.startsWith(QString::number(tenant) + u'|'))
            rows << row.section(u'|', 1);
    return rows;
}

// Tenant 1's entry `entry` holding the pair the long list stores at entry
// `pair`: month 1 + pair % 12, day 1 + pair % 28.
QString longEntry(int entry, int pair)
{
    return QStringLiteral("0|%1|%2|%3").arg(entry).arg(1 + pair % 12).arg(1 + pair % 28);
}

// What 512 holds beside what its grid shows: tenant 1's group (2) ahead of
// a list of `count` entries, more than the grid's rows, a second record of
// entry 3 and tenant 2's entries, one of them past the grid.
QStringList longList(int count)
{
    QStringList rows{"0|200|2|<null>"};
    for (int entry = 0; entry < count; ++entry)
        rows << longEntry(entry, entry);
    rows << "0|3|9|9"
         << "1|0|4|4"
         << "1|61|5|5";
    return rows;
}

QString asRecords(const QStringList& rows)
{
    QStringList values;
    for (const QString& row : rows)
        values << QString(row).replace(u'|', QStringLiteral(", ")).replace("<null>", "NULL");
    return recordRows(512, values);
}

// Two complete rows (2 and 5) of the sheet, group 3.
void typePairs(Mmc500Sheet& sheet)
{
    Grid& grid = sheet.grid();
    grid.setTextMatrix(2, 1, QStringLiteral("3"));
    grid.setTextMatrix(2, 2, QStringLiteral("27"));
    grid.setTextMatrix(5, 1, QStringLiteral("12"));
    grid.setTextMatrix(5, 2, QStringLiteral(" 5"));
    sheet.form.cboGroup.userPick(2);
}

} // namespace

class Mmc500PairListsTest : public QObject
{
    Q_OBJECT

private slots:
    void completeRowsComeFirst_data();
    void completeRowsComeFirst();
    void listKeepsWhatTheGridDoesNotShow_data();
    void listKeepsWhatTheGridDoesNotShow();
    void noCompleteRowStoresNoGroup();
    void groupLeftAsShownKeepsItsRecord();
    void halfPairRefusesTheSave_data();
    void halfPairRefusesTheSave();
    void listPrintsEverySlot_data();
    void listPrintsEverySlot();
    void listPreviewNumbersCompleteRows();
    void timesShownAndSaved();
    void timesEmptiedHalfPairKeepsItsNone();
    void timesPrintHalvesAsBlanks();
    void timesPrintANegativeNumberAsShown();
    void timesPreviewOnOneLine();
};

void Mmc500PairListsTest::completeRowsComeFirst_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("group");
    QTest::newRow("kind 1: 20 entries and the group") << 1 << 20 << true;
    QTest::newRow("kind 5: 60 entries") << 5 << 60 << true;
    QTest::newRow("kind 17: no group record") << 17 << 20 << false;
}

void Mmc500PairListsTest::completeRowsComeFirst()
{
    QFETCH(int, kind);
    QFETCH(int, entries);
    QFETCH(bool, group);
    Mmc500Sheet sheet(recordRows(512, {"1, 0, 4, 4"}), kind);
    sheet.show(512);
    QCOMPARE(sheet.grid().Rows(), entries + 1);
    QCOMPARE(sheet.grid().TextMatrix(7, 0), QStringLiteral("7"));
    typePairs(sheet);
    QVERIFY_RESULT(sheet.save(512));

    QStringList expected{"0|3|27", "1|12|5"};
    for (int entry = 2; entry < entries; ++entry)
        expected << QStringLiteral("%1|255|255").arg(entry);
    if (group)
        expected << "200|2|<null>";
    QCOMPARE(entriesOf(sheet, 0), expected);
    QCOMPARE(entriesOf(sheet, 1), QStringList{"0|4|4"});

    sheet.show(512);
    QCOMPARE(dataRows(sheet.grid()).mid(0, 3), (QStringList{"1|3|27", "2|12|5", "3||"}));
    QCOMPARE(sheet.form.cboGroup.Text(), group ? QStringLiteral("3") : "1");
}

void Mmc500PairListsTest::listKeepsWhatTheGridDoesNotShow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count"); // entries stored, five past the grid
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("expected");

    for (const auto& [kind, shown] : {std::pair{1, 20}, std::pair{5, 60}, std::pair{17, 20}}) {
        const int count = shown + 5;
        const QStringList stored = longList(count);
        const QString name = QStringLiteral("kind %1, %2 entries: ").arg(kind).arg(count);
        QTest::newRow(qPrintable(name + "untouched")) << kind << count << "" << stored;

        QStringList dayChanged = stored;
        dayChanged[2] = QStringLiteral("0|1|2|15");
        QTest::newRow(qPrintable(name + "a day changed")) << kind << count << "day" << dayChanged;

        // The first row emptied: the rows shown close up in place, the
        // last shown entry empties, and what lies past them stays.
        QStringList closedUp = stored;
        for (int entry = 0; entry + 1 < shown; ++entry)
            closedUp[1 + entry] = longEntry(entry, entry + 1);
        closedUp[shown] = QStringLiteral("0|%1|255|255").arg(shown - 1);
        QTest::newRow(qPrintable(name + "the first row emptied"))
            << kind << count << "empty" << closedUp;
    }
}

// The grid shows 20 rows (60 on kinds 5 to 8): entries past them, a second
// record of an entry, the group on the kinds that do not show it, and the
// other tenant's entries stay as stored through any save.
void Mmc500PairListsTest::listKeepsWhatTheGridDoesNotShow()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(QString, edit);
    QFETCH(QStringList, expected);
    Mmc500Sheet sheet(asRecords(longList(count)), kind);
    sheet.show(512);
    Grid& grid = sheet.grid();
    QCOMPARE(grid.TextMatrix(2, 2), QStringLiteral("2"));
    if (edit == "day") {
        grid.setTextMatrix(2, 2, QStringLiteral("15"));
    } else if (edit == "empty") {
        grid.setTextMatrix(1, 1, QString());
        grid.setTextMatrix(1, 2, QString());
    }
    QVERIFY_RESULT(sheet.save(512));
    QCOMPARE(sheet.stored(512), expected);
}

void Mmc500PairListsTest::noCompleteRowStoresNoGroup()
{
    Mmc500Sheet sheet;
    sheet.show(512);
    sheet.form.cboGroup.userPick(4);
    QVERIFY_RESULT(sheet.save(512));
    QCOMPARE(entriesOf(sheet, 0).last(), QStringLiteral("200|255|<null>"));
    sheet.form.cboGroup.setText(QStringLiteral("5"));
    sheet.show(512);
    QCOMPARE(sheet.form.cboGroup.Text(), QStringLiteral("1"));
    // A group record holding no group prints as a missing one.
    QCOMPARE(printedLines(sheet, 512).first(), QStringLiteral("(TENANT1) GROUP : None"));
}

// A group record holding no group shows "1"; a pair edited beside it
// leaves it as stored.
void Mmc500PairListsTest::groupLeftAsShownKeepsItsRecord()
{
    Mmc500Sheet sheet(recordRows(512, {"0, 0, 3, 27", "0, 200, 255, NULL"}));
    sheet.show(512);
    QCOMPARE(sheet.form.cboGroup.Text(), QStringLiteral("1"));
    sheet.grid().setTextMatrix(1, 2, QStringLiteral("28"));
    QVERIFY_RESULT(sheet.save(512));
    QCOMPARE(entriesOf(sheet, 0).mid(0, 3), (QStringList{"0|3|28", "200|255|<null>", "1|255|255"}));
}

void Mmc500PairListsTest::halfPairRefusesTheSave_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("typedCol");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    const QString half = QStringLiteral(" is half of its entry.");
    QTest::newRow("512 a month alone") << 512 << 1 << "8"
                                       << "MMC 512, row 3, column DAY: \"\"" + half;
    QTest::newRow("512 a day alone") << 512 << 2 << "8"
                                     << "MMC 512, row 3, column MONTH: \"\"" + half;
    QTest::newRow("513 an hour alone") << 513 << 1 << "8"
                                       << "MMC 513, row 3, column MINUTE: \"\"" + half;
    // A number its field cannot hold is named before the empty half.
    QTest::newRow("512 a day past a byte alone")
        << 512 << 2 << "300"
        << "MMC 512, row 3, column DAY: \"300\" is not a number";
    QTest::newRow("513 a minute past a byte alone")
        << 513 << 2 << "300"
        << "MMC 513, row 3, column MINUTE: \"300\" is not a number";
}

void Mmc500PairListsTest::halfPairRefusesTheSave()
{
    QFETCH(int, mmc);
    QFETCH(int, typedCol);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    Mmc500Sheet sheet(recordRows(512, {"0, 0, 1, 1"}) + timesRecord(0, "1, 1, 2, 2, 3, 3"));
    const QStringList before = sheet.stored(mmc);
    sheet.show(mmc);
    sheet.grid().setTextMatrix(3, 1, QString());
    sheet.grid().setTextMatrix(3, 2, QString());
    sheet.grid().setTextMatrix(3, typedCol, typed);
    const auto refused = sheet.save(mmc);
    QVERIFY(!refused);
    QVERIFY2(refused.error().message.contains(named), qPrintable(refused.error().message));
    QCOMPARE(sheet.stored(mmc), before);
}

void Mmc500PairListsTest::listPrintsEverySlot_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");

    // A tenant without entries prints its slots unset, as the sheet shows
    // them.
    auto slotLines = [](int count, bool typed = true) {
        QStringList lines;
        QString line;
        for (int slot = 1; slot <= count; ++slot) {
            QString item = QStringLiteral("%1: ").arg(slot, 2, 10, QChar(u'0'));
            if (typed && slot == 1)
                item += "03-27";
            else if (typed && slot == 2)
                item += "12-05";
            line += item.leftJustified(12);
            if (slot % 6 == 0)
                lines << std::exchange(line, QString());
        }
        if (!line.isEmpty())
            lines << line;
        return lines;
    };
    QTest::newRow("kind 1: 20 slots, the group")
        << 1
        << QStringList{"(TENANT1) GROUP : 3"} + slotLines(20) +
               QStringList{"(TENANT2) GROUP : None"} + slotLines(20, false);
    QTest::newRow("kind 5: 60 slots")
        << 5
        << QStringList{"(TENANT1) GROUP : 3"} + slotLines(60) +
               QStringList{"(TENANT2) GROUP : None"} + slotLines(60, false);
    QTest::newRow("kind 18: the heading alone")
        << 18
        << QStringList{"(TENANT1) "} + slotLines(20) + QStringList{"(TENANT2) "} +
               slotLines(20, false);
}

void Mmc500PairListsTest::listPrintsEverySlot()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lines);
    Mmc500Sheet sheet(QString(), kind);
    sheet.show(512);
    typePairs(sheet);
    QVERIFY_RESULT(sheet.save(512));
    QCOMPARE(printedLines(sheet, 512), lines);
}

// Complete rows only, numbered in order, hidden rows read too; the group
// line on every kind.
void Mmc500PairListsTest::listPreviewNumbersCompleteRows()
{
    Mmc500Sheet sheet(QString(), 17);
    sheet.show(512);
    Grid& grid = sheet.grid();
    grid.setTextMatrix(1, 1, QStringLiteral("3"));
    grid.setTextMatrix(1, 2, QStringLiteral("27"));
    grid.setTextMatrix(2, 1, QStringLiteral("6"));
    grid.setTextMatrix(4, 1, QStringLiteral("12"));
    grid.setTextMatrix(4, 2, QStringLiteral("5"));
    Grid copy(grid);
    copy.setRowHeight(4, 0);
    PreviewSheet shown;
    shown.groupText = QStringLiteral(" 3 ");
    QCOMPARE(previewedLines(sheet, 512, shown, &copy),
             (QStringList{"GROUP : 3", "(  1)03-27     (  2)12-05     "}));
}

void Mmc500PairListsTest::timesShownAndSaved()
{
    Mmc500Sheet sheet(timesRecord(0, "8, 30, 255, 5, NULL, NULL") +
                      timesRecord(1, "1, 2, 3, 4, 5, 6") + timesRecord(0, "7, 7, 7, 7, 7, 7"));
    sheet.show(513);
    // A half-set pair shows the half it holds, as the print does.
    QCOMPARE(dataRows(sheet.grid()),
             (QStringList{"CHECK OUT|8|30", "MORNING CALL||5", "NIGHT AUDIT||"}));
    sheet.grid().setTextMatrix(1, 1, QString());
    sheet.grid().setTextMatrix(1, 2, QString());
    sheet.grid().setTextMatrix(3, 1, QStringLiteral("23"));
    sheet.grid().setTextMatrix(3, 2, QStringLiteral("0"));
    QVERIFY_RESULT(sheet.save(513));
    // The tenant's record is written where it stands. The fields the sheet
    // does not show keep their values, and so does the half pair of row 2,
    // left as shown; the tenant's second record and the other tenant's
    // stay.
    const QStringList stored = sheet.stored(513);
    QCOMPARE(stored.size(), 3);
    QVERIFY2(stored.at(0).startsWith(QStringLiteral("0|255|255|255|5|23|0|77|")),
             qPrintable(stored.at(0)));
    QVERIFY(stored.at(0).endsWith(QStringLiteral("|9|0")));
    QVERIFY(stored.at(1).startsWith(QStringLiteral("1|1|2|3|4|5|6|77|")));
    QVERIFY(stored.at(2).startsWith(QStringLiteral("0|7|7|7|7|7|7|77|")));
}

void Mmc500PairListsTest::timesEmptiedHalfPairKeepsItsNone()
{
    Mmc500Sheet sheet(timesRecord(0, "8, NULL, NULL, 30, 255, 255"));
    sheet.show(513);
    QCOMPARE(dataRows(sheet.grid()),
             (QStringList{"CHECK OUT|8|", "MORNING CALL||30", "NIGHT AUDIT||"}));
    // Each half pair emptied: only the half that held a value changes.
    sheet.grid().setTextMatrix(1, 1, QString());
    sheet.grid().setTextMatrix(2, 2, QString());
    QVERIFY_RESULT(sheet.save(513));
    const QStringList stored = sheet.stored(513);
    QCOMPARE(stored.size(), 1);
    QVERIFY2(stored.first().startsWith(QStringLiteral("0|255|<null>|<null>|255|255|255|77|")),
             qPrintable(stored.first()));
}

void Mmc500PairListsTest::timesPrintHalvesAsBlanks()
{
    Mmc500Sheet sheet(timesRecord(0, "255, 5, 8, NULL, 255, 255"));
    QCOMPARE(printedLines(sheet, 513),
             (QStringList{"(TENANT1)",
                          QString(10, u' ') + QStringLiteral("CHECK OUT(  :05)").leftJustified(20) +
                              QStringLiteral("MORNING CALL(08:  )").leftJustified(20) +
                              QStringLiteral("NIGHT AUDIT(None)").leftJustified(20),
                          // Without a record the pairs print unset, as the sheet shows them.
                          "(TENANT2)",
                          QString(10, u' ') + QStringLiteral("CHECK OUT(None)").leftJustified(20) +
                              QStringLiteral("MORNING CALL(None)").leftJustified(20) +
                              QStringLiteral("NIGHT AUDIT(None)").leftJustified(20)}));
}

void Mmc500PairListsTest::timesPrintANegativeNumberAsShown()
{
    // A number below 0 takes no "0" before it, and an item that fills its
    // width keeps a blank before the next label.
    Mmc500Sheet sheet(timesRecord(0, "-32768, 52, 40, 56, 255, 10"));
    sheet.show(513);
    QCOMPARE(sheet.grid().TextMatrix(1, 1), QStringLiteral("-32768"));
    QCOMPARE(printedLines(sheet, 513).at(1),
             QString(10, u' ') + QStringLiteral("CHECK OUT(-32768:52) ") +
                 QStringLiteral("MORNING CALL(40:56)").leftJustified(20) +
                 QStringLiteral("NIGHT AUDIT(  :10)").leftJustified(20));
}

void Mmc500PairListsTest::timesPreviewOnOneLine()
{
    Mmc500Sheet sheet(timesRecord(0, "12, 5, 255, 255, 8, 30"));
    sheet.show(513);
    Grid copy(sheet.grid());
    copy.setRowHeight(3, 0);
    const QString gap(10, u' ');
    QCOMPARE(previewedLines(sheet, 513, {}, &copy),
             QStringList{"CHECK OUT (12:05)" + gap + "MORNING CALL (     )" + gap +
                         "NIGHT AUDIT (08:30)" + gap});
}

VARNIK_TEST_MAIN(Mmc500PairListsTest)
} // namespace mmc500_pair_lists_test
#include "mmc500_pair_lists_test.moc"
