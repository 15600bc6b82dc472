// The week table 507: the seven records a save writes, a time in two-digit
// form in the print and the preview, the bands each system kind shows and
// prints, a tenant without records, and a time entered by halves, refused
// by the save and, through the sheet window, leaving the sheet changed.

#include <QtTest>

#include "support/test_main.h"

#include "mmc500_fixture.h"
#include "window_harness.h"

namespace mmc500_week_table_test {

using namespace mmc500test;

namespace {

const QString kUnset = QStringLiteral("  :  -  :  ");

// A day's record: the tenant, the day and its 24 band values, unset beyond
// those given.
QString dayRecord(int tenant, int day, QStringList values = {})
{
    while (values.size() < 24)
        values << QStringLiteral("255");
    return QStringLiteral("%1, %2, ").arg(tenant).arg(day) + values.join(QStringLiteral(", "));
}

// The print of a day: its caption and bands 1 to 3, then bands 4 to 6.
QStringList printedDay(const QString& day, const QStringList& bands)
{
    auto band = [&bands](int b) {
        return QString::number(b) + u'(' + bands.value(b - 1, kUnset) + u')';
    };
    return {day + ": " + band(1) + "  " + band(2) + "  " + band(3),
            "     " + band(4) + "  " + band(5) + "  " + band(6)};
}

QString previewBand(int b, const QString& times)
{
    return QString::number(b) + u'(' + times + u')' + QString(5, u' ');
}

} // namespace

class Mmc500WeekTableTest : public QObject
{
    Q_OBJECT

private slots:
    void emptySheetSavesOnlyTypedDays();
    void oneEditWritesItsDayAlone_data();
    void oneEditWritesItsDayAlone();
    void timeSavedPrintedAndPreviewedInTwoDigits();
    void bandsByKind_data();
    void bandsByKind();
    void tenantWithoutRecordsPrintsEachDayUnset();
    void halfTimeRefusesTheSave_data();
    void halfTimeRefusesTheSave();
    void refusedSaveLeavesTheSheetChanged();
};

// A day without a record left as shown gets none; a typed one is saved
// with its unset bands.
void Mmc500WeekTableTest::emptySheetSavesOnlyTypedDays()
{
    Mmc500Sheet sheet(recordRows(507, {dayRecord(0, 2, {"8", "0", "17", "30"})}));
    sheet.show(507, 1);
    QCOMPARE(sheet.grid().Rows(), 10);
    QCOMPARE(sheet.grid().TextMatrix(3, 0), QStringLiteral("SUN"));
    QVERIFY_RESULT(sheet.save(507, 1));
    QCOMPARE(sheet.stored(507).size(), 1);
    // Typed over and given back their blanks, the cells leave the day
    // without a record.
    sheet.grid().setTextMatrix(3, 1, QStringLiteral("9"));
    sheet.grid().setTextMatrix(3, 1, QString());
    QVERIFY_RESULT(sheet.save(507, 1));
    QCOMPARE(sheet.stored(507).size(), 1);
    sheet.grid().setTextMatrix(3, 1, QStringLiteral("9"));
    sheet.grid().setTextMatrix(3, 2, QStringLiteral("15"));
    QVERIFY_RESULT(sheet.save(507, 1));
    QStringList expected{dayRecord(0, 2, {"8", "0", "17", "30"}), dayRecord(1, 0, {"9", "15"})};
    for (QString& row : expected)
        row.replace(QStringLiteral(", "), QStringLiteral("|"));
    QCOMPARE(sheet.stored(507), expected);
}

// Records the week grid has no row for, or shows once only, stay as they
// are when one day is changed.
void Mmc500WeekTableTest::oneEditWritesItsDayAlone_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("typed"); // into columns 1, 2 ...
    QTest::addColumn<int>("changed");       // the stored row changed; -1 for one added
    QTest::addColumn<QString>("after");     // that row after the save

    QTest::newRow("a day with its record")
        << 6 << QStringList{"9"} << 2 << dayRecord(0, 3, {"9", "0", "10", "0"});
    QTest::newRow("the first of a day stored twice")
        << 3 << QStringList{"7"} << 0 << dayRecord(0, 0, {"7", "0", "17", "30"});
    QTest::newRow("a day without a record")
        << 4 << QStringList{"6", "30"} << -1 << dayRecord(0, 1, {"6", "30"});
}

void Mmc500WeekTableTest::oneEditWritesItsDayAlone()
{
    QFETCH(int, row);
    QFETCH(QStringList, typed);
    QFETCH(int, changed);
    QFETCH(QString, after);

    const QString nullDay = QStringLiteral("0, NULL, ") + QStringList(24, "3").join(", ");
    Mmc500Sheet sheet(recordRows(
        507, {dayRecord(0, 0, {"8", "0", "17", "30"}), dayRecord(0, 0, {"1", "1", "2", "2"}),
              dayRecord(0, 3, {"4", "0", "10", "0"}), dayRecord(0, 7, {"5", "5", "6", "6"}),
              dayRecord(0, 254), nullDay, dayRecord(1, 1, {"9", "9", "9", "9"})}));
    QStringList expected = sheet.stored(507);
    QCOMPARE(expected.size(), 7);
    sheet.show(507);
    // What the week shows: the first record of day 0, day 3 and no other.
    QCOMPARE(sheet.grid().TextMatrix(3, 3), QStringLiteral("17"));
    QCOMPARE(sheet.grid().TextMatrix(6, 1), QStringLiteral("4"));
    for (int i = 0; i < typed.size(); ++i)
        sheet.grid().setTextMatrix(row, 1 + i, typed.at(i));
    QVERIFY_RESULT(sheet.save(507));

    after.replace(QStringLiteral(", "), QStringLiteral("|"));
    if (changed < 0)
        expected.append(after);
    else
        expected[changed] = after;
    QCOMPARE(sheet.stored(507), expected);
}

void Mmc500WeekTableTest::timeSavedPrintedAndPreviewedInTwoDigits()
{
    Mmc500Sheet sheet;
    sheet.show(507);
    Grid& grid = sheet.grid();
    for (const auto& [col, typed] : QList<std::pair<int, QString>>{
             {1, "7"}, {2, "5"}, {3, "12"}, {4, "0"}, {21, "23"}, {22, "59"}, {23, "0"}, {24, "0"}})
        grid.setTextMatrix(3, col, typed);
    QVERIFY_RESULT(sheet.save(507));
    QCOMPARE(sheet.stored(507).first(),
             dayRecord(0, 0, {"7",   "5",   "12",  "0",   "255", "255", "255", "255",
                              "255", "255", "255", "255", "255", "255", "255", "255",
                              "255", "255", "255", "255", "23",  "59",  "0",   "0"})
                 .replace(QStringLiteral(", "), QStringLiteral("|")));

    const QStringList lines = printedLines(sheet, 507);
    QCOMPARE(lines.first(), QStringLiteral("(TENANT1)"));
    QCOMPARE(lines.mid(1, 2),
             printedDay("SUN", {"07:05-12:00", kUnset, kUnset, kUnset, kUnset, "23:59-00:00"}));

    sheet.show(507);
    const QStringList previewed = previewedLines(sheet, 507);
    QCOMPARE(previewed.mid(0, 2),
             (QStringList{"SUN : " + previewBand(1, "07:05-12:00") + previewBand(2, kUnset) +
                              previewBand(3, kUnset),
                          QString(6, u' ') + previewBand(4, kUnset) + previewBand(5, kUnset) +
                              previewBand(6, "23:59-00:00")}));
    QCOMPARE(previewed.size(), 14);
}

void Mmc500WeekTableTest::bandsByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("bandSixHidden");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("previewed");

    const QStringList allPrinted =
        printedDay("MON", {"08:30-12:00", kUnset, kUnset, kUnset, kUnset, "18:00-20:00"});
    const QStringList allPreviewed{"MON : " + previewBand(1, "08:30-12:00") +
                                       previewBand(2, kUnset) + previewBand(3, kUnset),
                                   QString(6, u' ') + previewBand(4, kUnset) +
                                       previewBand(5, kUnset) + previewBand(6, "18:00-20:00")};
    QTest::newRow("kind 5: six bands") << 5 << false << allPrinted << allPreviewed;
    QTest::newRow("kind 20: band 6 hidden, printed and previewed")
        << 20 << true << allPrinted << allPreviewed;
    QTest::newRow("kind 17: band 1 alone in print and preview")
        << 17 << true << QStringList{"MON: 1(08:30-12:00)  "}
        << QStringList{"MON : " + previewBand(1, "08:30-12:00")};
}

void Mmc500WeekTableTest::bandsByKind()
{
    QFETCH(int, kind);
    QFETCH(bool, bandSixHidden);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, previewed);
    Mmc500Sheet sheet(
        recordRows(507, {dayRecord(0, 1, {"8",   "30",  "12",  "0",   "255", "255", "255", "255",
                                          "255", "255", "255", "255", "255", "255", "255", "255",
                                          "255", "255", "255", "255", "18",  "0",   "20",  "0"})}),
        kind);
    sheet.show(507);
    Grid& grid = sheet.grid();
    QCOMPARE(grid.ColWidth(21) == 0, bandSixHidden);
    QCOMPARE(grid.ColWidth(24) == 0, bandSixHidden);
    QCOMPARE(grid.ColWidth(20) == 0, false);
    QCOMPARE(grid.TextMatrix(0, 1), bandSixHidden ? QStringLiteral("OFFICE") : "BAND 1");
    QCOMPARE(grid.TextMatrix(0, 5), QStringLiteral("BAND 2"));

    const QStringList lines = printedLines(sheet, 507);
    // The heading, then Sunday, without a record, with its bands unset as
    // the sheet shows them.
    const QStringList sunday =
        kind == 17 ? QStringList{"SUN: 1(  :  -  :  )  "} : printedDay("SUN", {});
    QCOMPARE(lines.mid(1, sunday.size()), sunday);
    QCOMPARE(lines.mid(1 + sunday.size(), printed.size()), printed);

    Grid copy(grid);
    copy.setRowHeight(3, 0); // Sunday left out by the range choice
    QCOMPARE(previewedLines(sheet, 507, {}, &copy).mid(0, previewed.size()), previewed);
}

void Mmc500WeekTableTest::tenantWithoutRecordsPrintsEachDayUnset()
{
    Mmc500Sheet sheet(recordRows(507, {dayRecord(0, 0)}));
    const QStringList lines = printedLines(sheet, 507);
    const int second = lines.indexOf(QStringLiteral("(TENANT2)"));
    QVERIFY(second > 0);
    QCOMPARE(lines.mid(1, 2), printedDay("SUN", {}));
    QStringList unsetWeek;
    for (const char* day : {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"})
        unsetWeek += printedDay(day, {});
    QCOMPARE(lines.mid(second + 1), unsetWeek);
}

void Mmc500WeekTableTest::halfTimeRefusesTheSave_data()
{
    // A half typed on a day without a record, or a half emptied beside a
    // set one, is refused; a half shown blank from a record is kept as it
    // stands (the every-sheet bound check types beside one). A number its
    // field cannot hold is named before the empty half beside it.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("typedCol");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    const QString half = QStringLiteral(" is half of its entry.");
    QTest::newRow("an hour alone names its minute") << 4 << 5 << "6"
                                                    << "row 2, column MM: \"\"" + half;
    QTest::newRow("a minute alone names its hour") << 4 << 8 << "6"
                                                   << "row 2, column HH: \"\"" + half;
    QTest::newRow("an emptied minute is named") << 6 << 2 << ""
                                                << "row 4, column MM: \"\"" + half;
    QTest::newRow("an emptied hour is named") << 6 << 3 << ""
                                              << "row 4, column HH: \"\"" + half;
    QTest::newRow("a minute past a byte alone is named")
        << 4 << 8 << "300"
        << "row 2, column MM: \"300\" is not a number";
}

void Mmc500WeekTableTest::halfTimeRefusesTheSave()
{
    QFETCH(int, row);
    QFETCH(int, typedCol);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    Mmc500Sheet sheet(recordRows(507, {dayRecord(0, 3, {"9", "0", "10", "0"})}));
    const QStringList before = sheet.stored(507);
    sheet.show(507);
    sheet.grid().setTextMatrix(row, typedCol, typed);
    const auto refused = sheet.save(507);
    QVERIFY(!refused);
    QVERIFY2(refused.error().message.contains(QStringLiteral("MMC 507, ") + named),
             qPrintable(refused.error().message));
    QCOMPARE(sheet.stored(507), before);
}

void Mmc500WeekTableTest::refusedSaveLeavesTheSheetChanged()
{
    WindowHarness h(sheetInfoSource(QStringLiteral("mmc500.sql")),
                    recordRows(507, {dayRecord(0, 0, {"9", "0", "10", "0"})}));
    h.state.gLangTexts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    registerMmc500Family(h.workspace->registry());
    h.setList({mmcItem(507)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    const QStringList before = tableRows(h.state.gWorkDb, QStringLiteral("507"));
    Grid& grid = window->form().grdForm;
    typeInto(grid, 3, 3, QStringLiteral(""));
    QVERIFY(window->edit().gSheetChanged);
    window->ExcutetbrChildFunction(SheetWindow::Save);
    const QStringList shown = h.messages();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QStringLiteral("MMC 507, row 1, column HH: \"\" #9427")),
             qPrintable(shown.first()));
    QCOMPARE(tableRows(h.state.gWorkDb, QStringLiteral("507")), before);
    QVERIFY(window->edit().gSheetChanged);
}

VARNIK_TEST_MAIN(Mmc500WeekTableTest)
} // namespace mmc500_week_table_test
#include "mmc500_week_table_test.moc"
