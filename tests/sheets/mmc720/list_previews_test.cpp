/*
 * Checks the preview lines that sheets 730 to 736 write from a copy of their grid. Each test
 * builds its Grid from strings, passes it with a fixed group choice through ListPreview, and
 * compares the returned lines character by character, padding included. Short lists run from a
 * data table, while 733 and 735 have tests of their own because their output depends on hidden
 * columns or rows. The captions of 733 are loaded when the harness is built.
 */
#include <QtTest>

#include "support/test_main.h"

#include "case_lines.h"
#include "platform/preview/preview_doc.h"
#include "sheet/print_context.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc720/mmc720_family.h"
#include "window_harness.h"

namespace list_previews_test {

namespace {

// A grid copy with one header row: `rows` of cells separated by "|", the
// first being the header. Row or column sizes of 0 hide them.
Grid gridOf(const QStringList& rows, int fixedRows = 1, int fixedCols = 0)
{
    Grid grid;
    qsizetype cols = 0;
    // The widest row sets the column count, so a short row leaves its last cells unset. An empty
    // string still splits into one blank cell and counts as a row: the 734 case opens with one,
    // and its three columns come from "KEY|A|B".
    for (const QString& row : rows)
        cols = std::max(cols, row.split(u'|').size());
    grid.setCols(int(cols));
    grid.setRows(int(rows.size()));
    grid.setFixedRows(fixedRows);
    grid.setFixedCols(fixedCols);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows.at(r).split(u'|');
        for (int c = 0; c < cells.size(); ++c)
            grid.setTextMatrix(r, c, cells.at(c));
    }
    return grid;
}

// Captions of the tenant plans: 1 and 27 name the key line, 8 on (and 34
// on) the option columns.
QString planCaptions()
{
    QString rows;
    auto caption = [&rows](int id, const QString& text) {
        rows += insertRow(QStringLiteral("mmc_text"), {"mmc_no", "text_id", "text"},
                          {"733", QString::number(id), sqlText(text)}, QString());
    };
    caption(1, QStringLiteral("DIAL"));
    caption(27, QStringLiteral("PLAN"));
    for (int col = 8; col <= 14; ++col) {
        caption(col, QStringLiteral("OPT%1").arg(col));
        // The id 26 higher holds the second half of an option's caption: column 11 takes texts 11
        // and 37, which print as "OPT11 X".
        caption(col + 26, QStringLiteral("X"));
    }
    return rows;
}

struct ListPreview : SheetHarness
{
    ListPreview() : SheetHarness(planCaptions())
    {
        state.gLangTexts = numberedTexts();
        registerMmc720Family(registry);
    }

    QStringList lines(int mmc, const Grid& grid)
    {
        PreviewSheet shown;
        // The blanks in label and text matter: 732 prints them as "( TABLE  : 3 )", with the
        // label's trailing blank kept and the text trimmed.
        shown.groupLabel = QStringLiteral("TABLE ");
        shown.groupText = QStringLiteral(" 3 ");
        shown.groupIndex = 2;
        return previewedLines(*this, mmc, shown, &grid);
    }
};

} // namespace

class ListPreviewsTest : public QObject
{
    Q_OBJECT

private slots:
    void entryLists_data();
    void entryLists();
    void planOptionsFollowTheirWidths();
    void rowsLeftOutDoNotCount();
};

void ListPreviewsTest::entryLists_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QStringList>("lines");

    // A row whose first value is blank is skipped and does not count.
    QTest::newRow("730: two a line, the third alone")
        << 730 << QStringList{"NO|DIGITS|COS", "1|123|2", "2| |5", "3|4567|1", "4|89|0"}
        << QStringList{
               "(   1) DIGITS: 123          COS: 2      (   3) DIGITS: 4567         COS: 1      ",
               "(   4) DIGITS: 89           COS: 0      "};
    QTest::newRow("732: the group line without rows")
        << 732 << QStringList{"NO|DIGITS|SKIP|COS"} << QStringList{"( TABLE  : 3 )"};
    QTest::newRow("732: columns 1 and 3")
        << 732 << QStringList{"NO|DIGITS|SKIP|COS", "7|55|x|3"}
        << QStringList{"( TABLE  : 3 )", "(   7) DIGITS: 55       COS: 3      "};
    // Row 1 holds the headers; the hidden column prints too.
    QTest::newRow("734: two rows a line, two blanks between")
        << 734 << QStringList{"", "KEY|A|B", "1|10|20", "2|30|", "3|5|6"}
        << QStringList{"(  1) A: 10  B: 20    (  2) A: 30  B:     ", "(  3) A: 5   B: 6     "};
    QTest::newRow("736: a line per row")
        << 736 << QStringList{"CARD|GAIN", "1|+3"} << QStringList{"CARD: 1       GAIN: +3      "};
    QTest::newRow("731: nothing") << 731 << QStringList{"A|B", "1|2"} << QStringList{};
}

void ListPreviewsTest::entryLists()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, grid);
    QFETCH(QStringList, lines);

    ListPreview preview;
    // The table sheet has two header rows and its key column fixed.
    Grid copy = mmc == 734 ? gridOf(grid, 2, 1) : gridOf(grid);
    // Column 2 is B. Its width of 0 must not drop it here, unlike on 733, where hidden option
    // columns are left out.
    if (mmc == 734)
        copy.setColWidth(2, 0);
    QCOMPARE(preview.lines(mmc, copy), lines);
}

void ListPreviewsTest::planOptionsFollowTheirWidths()
{
    // Options 8 to 10 hidden, 11 to 14 shown: three a line, then one.
    QStringList rows{"PLAN|V|I1|I2|I3|I4|I5|I6|O8|O9|O10|O11|O12|O13|O14",
                     "A1|9|5|12|||||a|b|c|on|off|1|2"};
    Grid grid = gridOf(rows);
    for (const int col : {8, 9, 10})
        grid.setColWidth(col, 0);

    ListPreview preview;
    const QStringList lines = preview.lines(733, grid);
    // Columns 2 to 7 fill the numbered brackets, right-aligned in two places, and blank cells keep
    // their brackets. The four visible options close up: 11, 12 and 13 share a line and 14 follows
    // alone.
    QCOMPARE(lines,
             (QStringList{
                 "(PLAN: A1   DIAL PLAN: 9)",
                 " #9227            : 1( 5)     2(12)     3(  )     4(  )     5(  )     6(  )     ",
                 " OPT11 X          : on        OPT12 X          : off       OPT13 X          : 1  "
                 "       ",
                 " OPT14 X          : 2         "}));
}

void ListPreviewsTest::rowsLeftOutDoNotCount()
{
    // Nine stations, one left out by the range selection: a line of eight.
    QStringList rows{"PORT|STN|VAL"};
    // The first arg() fills both %1 marks and the second fills %2: i = 5 gives "5|25|2", so
    // station 25 prints as "(  25)2".
    for (int i = 1; i <= 9; ++i)
        rows << QStringLiteral("%1|2%1|%2").arg(i).arg(i % 3);
    Grid grid = gridOf(rows);

    ListPreview preview;
    const QString eight = "(  21)1   (  22)2   (  23)0   (  24)1   (  25)2   (  26)0   (  27)1   "
                          "(  28)2   ";
    QCOMPARE(preview.lines(735, grid), (QStringList{eight, "(  29)0   "}));

    // Row 5 is station 25. The eight stations left must fill one line; if the hidden row still
    // counted, the line would break after station 28 and leave 29 alone.
    grid.setRowHeight(5, 0);
    QCOMPARE(preview.lines(735, grid),
             (QStringList{"(  21)1   (  22)2   (  23)0   (  24)1   (  26)0   (  27)1   (  28)2   "
                          "(  29)0   "}));
}

VARNIK_TEST_MAIN(ListPreviewsTest)
} // namespace list_previews_test
#include "list_previews_test.moc"
