// 8321, the VoIP tables of one direction: "Out" and "In" show only their
// own records and their own hidden columns; a save writes the rows of the
// chosen direction that were changed, the hidden columns with the others,
// and keeps tables past the grid and the other direction; refused cells; the
// print of one direction without the other; the preview with a hidden
// column.

#include <QtTest>

#include "support/test_main.h"

#include "mmc830_table_fixture.h"

namespace mmc830_direction_tables_test {

using mmc830test::storedAs;
using mmc830test::TableSheet;

namespace {

constexpr int kMmc = 8321;
constexpr int kKind = 30;
constexpr int kOut = 0;
constexpr int kIn = 1;

const QString kOut0 = "0, 0, ' OUT ', 'P1', 1, 2, 3, 4, 5, 1";
const QString kOut2 = "2, 0, '   ', NULL, 255, NULL, 255, 7, 255, NULL";
const QString kIn0 = "0, 1, 'IN', NULL, 255, NULL, 6, 7, 8, 255";
// Table 30 of each direction, past the grid's 16 rows.
const QString kOut30 = "30, 0, 'FAR', NULL, 1, 2, 3, 4, 5, 0";
const QString kIn30 = "30, 1, 'FAR', NULL, 1, 2, 3, 4, 5, 0";

QList<int> widths(const Grid& grid)
{
    QList<int> shown;
    for (int col = 5; col <= 8; ++col)
        shown << grid.ColWidth(col);
    return shown;
}

QStringList withDirection(const QStringList& stored, int direction)
{
    return mmc830test::recordsWith(stored, 1, direction);
}

} // namespace

class Mmc830DirectionTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void shownByDirection_data();
    void shownByDirection();
    void savingOneDirectionKeepsTheOther_data();
    void savingOneDirectionKeepsTheOther();
    void hiddenColumnSaved();
    void refused_data();
    void refused();
    void printedEveryListedTable();
    void previewPrintsHiddenColumns();
};

void Mmc830DirectionTablesTest::shownByDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("Out") << kOut
                         << QStringList{"0|OUT|P1|1|2|3|4|5|ENABLE", "1||||||||DISABLE",
                                        "2||||||7||DISABLE", "3||||||||DISABLE"}
                         << QList<int>{1100, 0, 1100, 1100};
    QTest::newRow("In") << kIn
                        << QStringList{"0|IN||||6|7|8|DISABLE", "1||||||||DISABLE",
                                       "2||||||||DISABLE", "3||||||||DISABLE"}
                        << QList<int>{0, 0, 0, 0};
}

// Each direction shown after the other on the same grid, as a change of
// the selector does: nothing of the other direction remains.
void Mmc830DirectionTablesTest::shownByDirection()
{
    QFETCH(int, direction);
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, widths);
    TableSheet sheet(kMmc, {kOut0, kIn0, kOut2}, kKind);
    sheet.showGroup(1 - direction);
    sheet.showGroup(direction);
    QCOMPARE(sheet.grid().Rows(), 17);
    QCOMPARE(sheet.rows().mid(0, 4), rows);
    QCOMPARE(::mmc830_direction_tables_test::widths(sheet.grid()), widths);
}

void Mmc830DirectionTablesTest::savingOneDirectionKeepsTheOther_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("In") << kIn;
    QTest::newRow("Out") << kOut;
}

// The other direction's records stay as they were; saved untouched, the
// shown one's stay as stored too (blank texts, Nulls and 255s), its rows
// without a record get none and its table past the grid stays. A changed
// cell changes its table's record alone.
void Mmc830DirectionTablesTest::savingOneDirectionKeepsTheOther()
{
    QFETCH(int, direction);
    TableSheet sheet(kMmc, {kOut0, kIn30, kIn0, kOut2, kOut30}, kKind);
    const QStringList other = withDirection(sheet.stored(), 1 - direction);
    QStringList mine = withDirection(sheet.stored(), direction);
    sheet.showGroup(direction);
    const QStringList shown = sheet.rows();
    QVERIFY_RESULT(sheet.saveGroup(direction));
    QCOMPARE(withDirection(sheet.stored(), 1 - direction), other);
    QCOMPARE(withDirection(sheet.stored(), direction), mine);
    sheet.showGroup(direction);
    QCOMPARE(sheet.rows(), shown);

    sheet.grid().setTextMatrix(1, 3, QStringLiteral("9"));
    QVERIFY_RESULT(sheet.saveGroup(direction));
    QCOMPARE(withDirection(sheet.stored(), 1 - direction), other);
    const qsizetype table0 = direction == kOut ? 0 : 1;
    QVERIFY(mine[table0].startsWith(QStringLiteral("0|")));
    QStringList fields = mine[table0].split(u'|');
    fields[4] = QStringLiteral("9");
    mine[table0] = fields.join(u'|');
    QCOMPARE(withDirection(sheet.stored(), direction), mine);
}

// Column 6, hidden on "Out", is saved like the others; an empty "In"
// saved untouched adds no record.
void Mmc830DirectionTablesTest::hiddenColumnSaved()
{
    TableSheet sheet(kMmc, {kOut0}, kKind);
    sheet.showGroup(kIn);
    QVERIFY_RESULT(sheet.saveGroup(kIn));
    sheet.showGroup(kOut);
    QCOMPARE(sheet.grid().ColWidth(6), 0);
    sheet.grid().setTextMatrix(1, 6, QStringLiteral("9"));
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("A LONG NAME"));
    QVERIFY_RESULT(sheet.saveGroup(kOut));
    QCOMPARE(withDirection(sheet.stored(), kOut).at(0),
             QStringLiteral("0|0|A LONG NAME|P1|1|2|3|9|5|1"));
    QCOMPARE(withDirection(sheet.stored(), kIn), QStringList());
}

void Mmc830DirectionTablesTest::refused_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::newRow("text over its field") << 2 << "ABCDEFGHIJKLM";
    QTest::newRow("number over the byte") << 3 << "256";
    QTest::newRow("hidden number of letters") << 6 << "x";
    QTest::newRow("word of no list") << 8 << "MAYBE";
}

void Mmc830DirectionTablesTest::refused()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    TableSheet sheet(kMmc, {kOut0, kIn0}, kKind);
    const QStringList before = sheet.stored();
    sheet.showGroup(kOut);
    sheet.grid().setTextMatrix(4, col, typed);
    const Result<void> saved = sheet.saveGroup(kOut);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(u'"' + typed + u'"'),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(), before);
}

// Each direction in table order; a table the sheet lists without a record,
// in either direction, prints the blank cells and the word the sheet shows.
void Mmc830DirectionTablesTest::printedEveryListedTable()
{
    TableSheet sheet(kMmc, {kOut2, kOut0}, kKind);
    auto entries = [](const char* a, const char* first, const char* b, const char* second) {
        return u' ' + QString::fromLatin1(a).leftJustified(11) + QStringLiteral(": ") +
               QString::fromLatin1(first).leftJustified(15) +
               QString::fromLatin1(b).leftJustified(11) + QStringLiteral(": ") +
               QString::fromLatin1(second).leftJustified(15);
    };
    auto blank = [&](const char* direction, int table) {
        return QStringList{QStringLiteral("(DIRECTION : %1  , TABLE : %2)")
                               .arg(QString::fromLatin1(direction))
                               .arg(table),
                           entries("NAME", "", "PREFIX", ""),
                           entries("DELETE", "", "MIN LEN", ""),
                           entries("MAX LEN", "", "TIMER", ""),
                           entries("ROUTE", "", "GK USE", "DISABLE"),
                           QStringLiteral(" ")};
    };
    QStringList expected{"[ TITLE ]",
                         "(DIRECTION : Out  , TABLE : 1)",
                         " NAME       : OUT            PREFIX     : P1             ",
                         " DELETE     : 1              MIN LEN    : 2              ",
                         " MAX LEN    : 3              TIMER      : 4              ",
                         " ROUTE      : 5              GK USE     : ENABLE         ",
                         " ",
                         "(DIRECTION : Out  , TABLE : 2)",
                         " NAME       :                PREFIX     :                ",
                         " DELETE     :                MIN LEN    :                ",
                         " MAX LEN    :                TIMER      :                ",
                         " ROUTE      :                GK USE     : DISABLE        ",
                         " ",
                         "(DIRECTION : Out  , TABLE : 3)",
                         " NAME       :                PREFIX     :                ",
                         " DELETE     :                MIN LEN    :                ",
                         " MAX LEN    :                TIMER      : 7              ",
                         " ROUTE      :                GK USE     : DISABLE        ",
                         " "};
    // The sheet lists sixteen tables in each direction.
    for (int table = 4; table <= 16; ++table)
        expected << blank("Out", table);
    for (int table = 1; table <= 16; ++table)
        expected << blank("In", table);
    expected << QString() << QString();
    QCOMPARE(printedSection(sheet, kMmc), expected);
}

// "Out" hides column 6; the preview prints it all the same, four a line.
void Mmc830DirectionTablesTest::previewPrintsHiddenColumns()
{
    TableSheet sheet(kMmc, {kOut0}, kKind);
    sheet.showGroup(kOut);
    for (int row = 2; row < sheet.grid().Rows(); ++row)
        sheet.grid().setRowHeight(row, 0);
    auto item = [](const char* caption, const char* cell) {
        return QString::fromLatin1(caption).leftJustified(7) + u':' +
               QString::fromLatin1(cell).leftJustified(12);
    };
    PreviewSheet shown;
    shown.groupLabel = QStringLiteral("DIRECTION");
    shown.groupText = QStringLiteral(" Out ");
    QCOMPARE(previewedLines(sheet, kMmc, shown),
             (QStringList{"( DIRECTION : Out )",
                          "(  0) " + item("NAME", "OUT") + item("PREFIX", "P1") +
                              item("DELETE", "1") + item("MIN LEN", "2"),
                          "      " + item("MAX LEN", "3") + item("TIMER", "4") +
                              item("ROUTE", "5") + item("GK USE", "ENABLE")}));
}

VARNIK_TEST_MAIN(Mmc830DirectionTablesTest)

} // namespace mmc830_direction_tables_test

#include "mmc830_direction_tables_test.moc"
