// The previews of the sheets another family shows and saves (810 to 829,
// 8201, 8202): fixture grids laid out as those sheets lay them out, with
// hidden rows, and the group selector's label and entry.

#include <QtTest>

#include "support/test_main.h"

#include "mmc800_fixture.h"

namespace mmc800_later_previews_test {

using mmc800test::Mmc800Sheet;

namespace {

// Fills with blanks on the right up to `width`. A text already that long comes back whole, because
// the count is held at zero: "STN" to 15 gains twelve blanks, "ADDRESS" to 6 would gain none.
QString padded(const QString& text, int width)
{
    // The template argument is needed: `size()` makes the difference a qsizetype while the literal
    // 0 is an int, and std::max deduces no common type from the two.
    return text + QString(std::max<qsizetype>(width - text.size(), 0), u' ');
}

// Blanks go in front, so numbers line up at their last digit: "8" to 4 gives three blanks and the
// 8.
QString right(const QString& text, int width)
{
    return QString(std::max<qsizetype>(width - text.size(), 0), u' ') + text;
}

// A grid of "a|b|c" rows, the first `fixedRows` of them fixed.
Grid gridOf(const QStringList& rows, int fixedRows = 1, int fixedCols = 0)
{
    // `rows` must not be empty, as its first entry sets the column count: "NO|NAME|A1|A2" has
    // three bars, hence four columns. Later rows may have fewer cells but not more. Blanks around
    // a cell are kept, which lets a case check what the preview trims.
    Grid grid;
    grid.setCols(int(rows.first().count(u'|')) + 1);
    grid.setRows(int(rows.size()));
    grid.setFixedRows(fixedRows);
    grid.setFixedCols(fixedCols);
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList cells = rows.at(row).split(u'|');
        for (int col = 0; col < cells.size(); ++col)
            grid.setTextMatrix(row, col, cells.at(col));
    }
    return grid;
}

// Rows of a key and a value from 1 to `count`.
QStringList keyedRows(const QString& header, int count, const QString& lead = QString())
{
    // `arg` replaces both %1 marks with the same number, so 3 gives "3|V3". It acts on the literal
    // alone, before `lead` is put in front; a lead has to end with a bar, as in "x|y|", to keep
    // the cells under the header.
    QStringList rows{header};
    for (int i = 1; i <= count; ++i)
        rows << lead + QStringLiteral("%1|V%1").arg(i);
    return rows;
}

} // namespace

class Mmc800LaterPreviewsTest : public QObject
{
    Q_OBJECT

private slots:
    void preview_data();
    void preview();
};

// In the two-row 824 case a line breaks after every third entry counted over both rows: row 1 puts
// three entries and then one, row 2 starts with the fifth, so its line is full after two. In the
// 8201 case the count restarts, so both rows split two and one.
void Mmc800LaterPreviewsTest::preview_data()
{
    // The values streamed into a row must follow these columns in order and type, and `preview`
    // fetches them by the same names. `hidden` holds grid rows, where 0 is the header and 1 the
    // first data row.
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("fixedCols");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QStringList>("lines");

    // The blanks around IN SERVICE are there to be trimmed: the expected text is padded from the
    // bare words.
    const QStringList cards{"CAB|SLOT|CARD|STATE", "1|2|STN| IN SERVICE ", "1|3|TRK|OUT",
                            "2|1|KEY|IDLE"};
    // The first two columns pad to 6 and the later ones to 15; hiding row 2 drops the TRK card.
    QTest::newRow("810, more than two columns")
        << 810 << cards << 0 << QList<int>{2}
        << QStringList{"CAB: " + padded("1", 6) + "SLOT: " + padded("2", 6) +
                           "CARD: " + padded("STN", 15) + "STATE: " + padded("IN SERVICE", 15),
                       "CAB: " + padded("2", 6) + "SLOT: " + padded("1", 6) +
                           "CARD: " + padded("KEY", 15) + "STATE: " + padded("IDLE", 15)};
    QTest::newRow("810, two columns")
        << 810 << QStringList{"CARD|STATE", "STN|OK", "TRUNK|DOWN"} << 0 << QList<int>{}
        << QStringList{"CARD: " + padded("STN", 6) + "STATE: OK",
                       "CARD: " + padded("TRUNK", 6) + "STATE: DOWN"};
    // One row: its caption line, whatever the row heights.
    QTest::newRow("810, one row") << 810 << QStringList{"SYSTEM| HALTED "} << 0 << QList<int>{0}
                                  << QStringList{"SYSTEM : HALTED"};
    // The group line comes first and keeps the entry's own blanks, while the cell " A " is trimmed
    // and then padded to 6.
    QTest::newRow("816") << 816 << QStringList{"NO|NAME", "1| A ", "2|B"} << 0 << QList<int>{}
                         << QStringList{"GROUP  :  2 ", "NO: 1     NAME: A     ",
                                        "NO: 2     NAME: B     "};
    // Three entries fill a line, so the fourth row starts a second one, and no empty line follows
    // it.
    QTest::newRow("820, four rows")
        << 820 << keyedRows("KEY|VALUE", 4) << 0 << QList<int>{}
        << QStringList{"(" + padded("1", 6) + ") " + padded("V1", 17) + "(" + padded("2", 6) +
                           ") " + padded("V2", 17) + "(" + padded("3", 6) + ") " + padded("V3", 17),
                       "(" + padded("4", 6) + ") " + padded("V4", 17)};
    QString sixEntries;
    for (int i = 1; i <= 6; ++i)
        sixEntries +=
            "(" + right(QString::number(i), 4) + ") " + padded(QStringLiteral("V%1").arg(i), 8);
    // The x and y cells do not appear in the expected line: key and value come from the third and
    // fourth columns. Exactly six entries end without an empty line.
    QTest::newRow("822, six rows") << 822 << keyedRows("A|B|KEY|VALUE", 6, "x|y|") << 0
                                   << QList<int>{} << QStringList{sixEntries};
    // Eight rows are built and row 3 is hidden, which leaves the seven of the name: six on the
    // first line, then 8 alone.
    QTest::newRow("822, seven rows: the last line ends with an empty one")
        << 822 << keyedRows("A|B|KEY|VALUE", 8, "x|y|") << 0 << QList<int>{3}
        << QStringList{"(" + right("1", 4) + ") " + padded("V1", 8) + "(" + right("2", 4) + ") " +
                           padded("V2", 8) + "(" + right("4", 4) + ") " + padded("V4", 8) + "(" +
                           right("5", 4) + ") " + padded("V5", 8) + "(" + right("6", 4) + ") " +
                           padded("V6", 8) + "(" + right("7", 4) + ") " + padded("V7", 8),
                       "(" + right("8", 4) + ") " + padded("V8", 8), ""};
    QTest::newRow("823") << 823 << QStringList{"NO|ITEM|VALUE", "1|RING TIME|10", "2|HOLD TIME|30"}
                         << 0 << QList<int>{1}
                         << QStringList{"( GROUP  : 2 )", padded("HOLD TIME", 34) + ": 30"};
    // The group line stands even with no row left to list.
    QTest::newRow("823, every row hidden") << 823 << QStringList{"NO|ITEM|VALUE", "1|RING TIME|10"}
                                           << 0 << QList<int>{1} << QStringList{"( GROUP  : 2 )"};
    // The count runs on from row to row.
    QTest::newRow("824, four columns, two rows")
        << 824 << QStringList{"NO|NAME|DIGITS|SHOWN|MODE", "1|ANNA|4|8|A", "12|BO|3|6|B"} << 0
        << QList<int>{}
        << QStringList{"(  1) " + padded("NAME", 11) + ": " + padded("ANNA", 15) +
                           padded("DIGITS", 11) + ": " + padded("4", 15) + padded("SHOWN", 11) +
                           ": " + padded("8", 15),
                       "      " + padded("MODE", 11) + ": " + padded("A", 15),
                       "( 12) " + padded("NAME", 11) + ": " + padded("BO", 15) +
                           padded("DIGITS", 11) + ": " + padded("3", 15),
                       "      " + padded("SHOWN", 11) + ": " + padded("6", 15) +
                           padded("MODE", 11) + ": " + padded("B", 15)};
    // Unlike 823 there is no group line here, so hiding the only data row leaves nothing.
    QTest::newRow("824, every row hidden")
        << 824 << QStringList{"NO|NAME", "1|ANNA"} << 0 << QList<int>{1} << QStringList{};
    QTest::newRow("825") << 825 << QStringList{"ITEM|VALUE", "DELAY|5"} << 0 << QList<int>{}
                         << QStringList{padded("DELAY", 23) + ": 5"};
    QTest::newRow("826") << 826 << QStringList{"NO|SITE", "1|SELF", "2|3"} << 0 << QList<int>{}
                         << QStringList{"NO : " + padded("1", 6) + "SITE : " + padded("SELF", 6),
                                        "NO : " + padded("2", 6) + "SITE : " + padded("3", 6)};
    // Laid out like 825, but with the group line in front.
    QTest::newRow("829") << 829 << QStringList{"ITEM|VALUE", "ADDRESS|10.0.0.9"} << 0
                         << QList<int>{}
                         << QStringList{"( GROUP  : 2 )", padded("ADDRESS", 23) + ": 10.0.0.9"};
    // Two entries a line, from the first scrolling column; the count starts
    // again with every row.
    QTest::newRow("8201, three columns")
        << 8201 << QStringList{"NO|NAME|A1|A2", "1|HOME|10|20", "2|WORK|30|40"} << 1 << QList<int>{}
        << QStringList{"(" + padded("1", 6) + ") " + padded("NAME", 11) + ": " +
                           padded("HOME", 23) + padded("A1", 11) + ": " + padded("10", 23),
                       "         " + padded("A2", 11) + ": " + padded("20", 23),
                       "(" + padded("2", 6) + ") " + padded("NAME", 11) + ": " +
                           padded("WORK", 23) + padded("A1", 11) + ": " + padded("30", 23),
                       "         " + padded("A2", 11) + ": " + padded("40", 23)};
    // A visible data row is given, so the empty result comes from the sheet number and not from an
    // empty grid.
    QTest::newRow("827 has no preview")
        << 827 << QStringList{"A|B", "1|2"} << 0 << QList<int>{} << QStringList{};
}

void Mmc800LaterPreviewsTest::preview()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, rows);
    QFETCH(int, fixedCols);
    QFETCH(QList<int>, hidden);
    QFETCH(QStringList, lines);

    const bool oneRow = rows.size() == 1;
    // A lone row is data, not a header, so it must not be fixed.
    Grid grid = gridOf(rows, oneRow ? 0 : 1, fixedCols);
    // Height 0 is what hides a row; this has to happen before the grid is previewed.
    for (const int row : hidden)
        grid.setRowHeight(row, 0);
    // Braces are needed: with parentheses around `QString()` this would declare a function.
    Mmc800Sheet sheet{QString()};
    // The same label and entry go to every case, so a sheet whose expected lines lack them is also
    // checked for leaving them out. The comparison covers line count, order and trailing blanks.
    QCOMPARE(mmc800test::previewedWithGroup(sheet, mmc, "GROUP ", " 2 ", &grid), lines);
}

VARNIK_TEST_MAIN(Mmc800LaterPreviewsTest)
} // namespace mmc800_later_previews_test
#include "mmc800_later_previews_test.moc"
