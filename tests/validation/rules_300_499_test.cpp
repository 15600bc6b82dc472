/*
 * Runs single-cell edits on sheets 301, 303, 306, 310, 316, 411, 420, 426 and 430 and checks what
 * the after-edit rules change, refuse or ask. The rows share one database and differ in country,
 * tenant, grid and edit. The runner builds a new sheet for each, replaces the number-kind check
 * with a scripted one that records its calls, and performs the edit. It then compares the whole
 * grid, the validity flag, the messages and the recorded calls, so an unwanted side effect shows
 * as well as a missing one.
 */
#include <QtTest>

#include "support/test_main.h"

#include "after_edit_sheet.h"

namespace rules_300_499_test {

using namespace Qt::StringLiterals;

namespace {

// The sheets whose rules run after the table have their cells named there
// without a check of their own (430 up to column 24: 25 and 26 go to the
// rule without a row). The words of 411 and 426.
const QString kSheetInfo =
    afterEditRow(301, 0, QString(20, u'4'), {}) + afterEditRow(310, 0, QString(20, u'4'), {}) +
    afterEditRow(303, 0, QString(5, u'4'), {}) + afterEditRow(306, 0, QString(5, u'4'), {}) +
    afterEditRow(316, 0, QString(5, u'4'), {}) + afterEditRow(420, 0, QString(8, u'4'), {}) +
    afterEditRow(430, 0, QString(25, u'4'), {}) + uR"sql(
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 0, 'Off'), (411, 2, 'Two'), (411, 3, 'Three'), (411, 4, 'Four'), (411, 10, 'Ten'), (411, 20, 'Twenty');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 1, 'Station'), (426, 2, 'Group'), (426, 5, 'Special'), (426, 9, 'Trunk'), (426, 10, 'Line');
)sql"_s;

// Ports 5 and 9 are paired, 7 has no pair. The plan: station 201 (tenant 2:
// 501), group 600, a line 700, the special port 509 and station 202.
const QString kWork = uR"sql(
CREATE TABLE "217" ("port_no" SHORT, "pair_port" SHORT);
INSERT INTO "217" VALUES (5, 9), (9, 5), (7, 32767);
INSERT INTO "724" VALUES (0, 0, '201', '501'), (1, 102, '600', NULL), (2, 100, '700', NULL), (3, 104, '509', NULL), (4, 25, '202', NULL);
)sql"_s;

// A grid row of `cols` cells, the first ones given.
QString rowOf(const QStringList& cells, int cols)
{
    // Copies the given cells and fills up with empty ones; a longer list is kept whole, so the
    // given cells must fit the width.
    QStringList row = cells;
    while (row.size() < cols)
        row << QString();
    return row.join(u'|');
}

// Puts an empty header line in front, so entry 0 of `rows` becomes grid row 1, which is how the
// cases below count their rows. All lines are brought to the same width.
QStringList gridOfRows(const QList<QStringList>& rows, int cols)
{
    QStringList lines{rowOf({}, cols)};
    for (const QStringList& row : rows)
        lines << rowOf(row, cols);
    return lines;
}

} // namespace

// One runner serves all the sheets. QtTest calls it once for each row that rules_data adds, and a
// failed row does not keep the others from running.
class Rules300To499Test : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
};

// The rows stream their values in the order of the columns declared here, and a wrong type is
// reported only at run time. Cases of one sheet share a starting grid and derive the expected one
// from it, so changing such a grid changes several cases at once.
void Rules300To499Test::rules_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("grid"); // header row, then data rows
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("old");
    // Applies to the sheets that ask before cutting a text; an empty value leaves the scripted
    // user interface to its own answer, which is Yes.
    QTest::addColumn<QString>("answer"); // to the cut question: "no", or Yes
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("shown");
    // One entry for each call, in order, with the number as it was before the check changed it. An
    // empty list demands that the check was not called.
    QTest::addColumn<QStringList>("kinds"); // what the number-kind check was asked

    const QStringList none;

    // 301 and 310: the paired port takes the setting.
    const auto ports = [](const QString& cell5, const QString& cell9, const QString& cell7 = "b") {
        // Ports 5 and 9 are a pair, and port 7 is paired with 32767, which is in no row. The last
        // row has no port at all and must keep its b, whatever is copied.
        return gridOfRows({{"5", "201", "a", cell5},
                           {"7", "202", "a", cell7},
                           {"9", "203", "a", cell9},
                           {"", "x", "a", "b"}},
                          4);
    };
    // The edit is in row 1, port 5. Table 217 names port 9 as its pair, so row 3 takes the same
    // text in the same column.
    QTest::newRow("301: the paired port's row takes the text")
        << 301 << 1 << 0 << ports("b", "b") << 1 << 3 << "new"
        << "b"
        << "" << ports("new", "new") << true << none << none;
    // Works from the other side of the pair, port 9 to port 5. The blanks around v must arrive in
    // both rows.
    QTest::newRow("310: the text as typed, blanks and all")
        << 310 << 1 << 0 << ports("b", "b") << 3 << 3 << " v "
        << "b"
        << "" << ports(" v ", " v ") << true << none << none;
    QTest::newRow("301: a port without a pair")
        << 301 << 1 << 0 << ports("b", "b") << 2 << 3 << "new"
        << "b"
        << "" << ports("b", "b", "new") << true << none << none;

    // 303: numbers of entries.
    const QStringList entries = gridOfRows(
        {{"100", "201", "202"}, {"101", "203"}, {"102", "", "", "201"}, {"103"}, {"104"}}, 5);
    // Works on a copy, so entries keeps serving as the starting grid. The row counts the header as
    // 0, and the line is split and joined again to replace one cell.
    const auto entriesWith = [&](int row, int col, const QString& value) {
        QStringList after = entries;
        QStringList cells = after[row].split(u'|');
        cells[col] = value;
        after[row] = cells.join(u'|');
        return after;
    };
    const QStringList used{text(2036)};
    // Column 0 holds the number of an entry, and columns 1 to 4 hold the numbers in it. A new
    // entry number must not be in use in either role: 100 is refused for row 1 column 0, and 203
    // in the next case for row 2 column 1.
    QTest::newRow("303 column 0: a number in column 0 of another row")
        << 303 << 1 << 0 << entries << 5 << 0 << "100"
        << "104"
        << "" << entries << false << used << none;
    QTest::newRow("303 column 0: a number in column 1 of another row")
        << 303 << 1 << 0 << entries << 5 << 0 << "203"
        << "104"
        << "" << entries << false << used << none;
    // The edited row is the first and 103 is in the fourth, so the search must not end at the
    // edited row.
    QTest::newRow("303 column 0: a later row holding it too")
        << 303 << 1 << 0 << entries << 1 << 0 << "103"
        << "100"
        << "" << entries << false << used << none;
    QTest::newRow("303 column 0: a new number")
        << 303 << 1 << 0 << entries << 5 << 0 << "300"
        << "104"
        << "" << entriesWith(5, 0, "300") << true << none << none;
    // An entry cannot contain its own number: 101 is what row 2 has in column 0. The next case
    // does the same with 203, which is already in column 1 of the row.
    QTest::newRow("303 column 2: the entry's own column 0")
        << 303 << 1 << 0 << entries << 2 << 2 << "101"
        << ""
        << "" << entries << false << used << none;
    QTest::newRow("303 column 2: beside itself in the entry")
        << 303 << 1 << 0 << entries << 2 << 2 << "203"
        << ""
        << "" << entries << false << used << none;
    // 201 is in row 1 column 1 and, below the edited row 2, in row 3 column 3. It is refused
    // although neither place is in the edited column.
    QTest::newRow("303 column 2: in another column of a row below")
        << 303 << 1 << 0 << entries << 2 << 2 << "201"
        << ""
        << "" << entries << false << used << none;
    // 202 is held by row 1 only, above the edited row and in another column, and this time the
    // number is accepted. Together with the case before, it shows that the place of the other
    // holder matters.
    QTest::newRow("303 column 3: in another column of a row above")
        << 303 << 1 << 0 << entries << 4 << 3 << "202"
        << ""
        << "" << entriesWith(4, 3, "202") << true << none << none;
    const QStringList spread =
        gridOfRows({{"1", "210"}, {"2", "", "210"}, {"3", "", "", "210"}, {"4"}, {"5"}}, 5);
    // Rows 1 to 3 hold 210 in columns 1, 2 and 3, and the edit adds it to row 5 in column 4. Being
    // in three other entries is still allowed, so afterwards four rows have it.
    QTest::newRow("303: three other entries may hold a number")
        << 303 << 1 << 0 << spread << 5 << 4 << "210"
        << ""
        << ""
        << gridOfRows({{"1", "210"},
                       {"2", "", "210"},
                       {"3", "", "", "210"},
                       {"4"},
                       {"5", "", "", "", "210"}},
                      5)
        << true << none << none;
    const QStringList crowded = gridOfRows(
        {{"1", "210"}, {"2", "", "210"}, {"3", "", "", "210"}, {"4", "", "", "", "210"}, {"5"}}, 5);
    // The same edit with one holder more: rows 1 to 4 have 210 already, so row 5 would be the
    // fifth and is refused.
    QTest::newRow("303: a fourth other entry may not")
        << 303 << 1 << 0 << crowded << 5 << 4 << "210"
        << ""
        << "" << crowded << false << used << none;

    // 306 and 316: a station naming itself.
    const QStringList refs = gridOfRows({{"1", "201", "202", "x"}}, 4);
    // Column 1 is the station of the row, 201. The same number typed into column 2 would make the
    // station refer to itself, so the old 202 comes back.
    QTest::newRow("306: column 2 naming the row itself") << 306 << 1 << 0 << refs << 1 << 2 << "201"
                                                         << "202"
                                                         << "" << refs << false << used << none;
    QTest::newRow("316: column 2 naming the row itself") << 316 << 1 << 0 << refs << 1 << 2 << "201"
                                                         << "202"
                                                         << "" << refs << false << used << none;
    QTest::newRow("306: another station")
        << 306 << 1 << 0 << refs << 1 << 2 << "203"
        << "202"
        << "" << gridOfRows({{"1", "201", "203", "x"}}, 4) << true << none << none;
    // The comparison with column 1 belongs to column 2 alone: the same 201 is accepted one column
    // further on.
    QTest::newRow("306: column 3 has no rule")
        << 306 << 1 << 0 << refs << 1 << 3 << "201"
        << "x"
        << "" << gridOfRows({{"1", "201", "202", "201"}}, 4) << true << none << none;

    // 411: the word beside the option, by country.
    const QStringList options = gridOfRows({{"1", "x", "Four", "Old"}}, 4);
    // Column 2 is the typed word and column 3 the one the rule derives from it. The starting grid
    // has Old there, so a rule that writes nothing is noticed even where an empty cell is
    // expected.
    const auto option = [](const QString& word, const QString& dependent) {
        return gridOfRows({{"1", "x", word, dependent}}, 4);
    };
    // The typed word is turned into its item number, and number and country together choose the
    // word beside it. Off is item 0: country 1 leaves column 3 empty, while country 5 gives item
    // 10, Ten.
    QTest::newRow("411: item 0 in country 1") << 411 << 1 << 0 << options << 1 << 2 << "Off"
                                              << "Four"
                                              << "" << option("Off", "") << true << none << none;
    QTest::newRow("411: item 0 in country 5") << 411 << 5 << 0 << options << 1 << 2 << "Off"
                                              << "Four"
                                              << "" << option("Off", "Ten") << true << none << none;
    QTest::newRow("411: item 3 in country 1")
        << 411 << 1 << 0 << options << 1 << 2 << "Three"
        << "Four"
        << "" << option("Three", "Ten") << true << none << none;
    // The same word as in the case before, with another country: item 3 gives Twenty, item 20,
    // where country 1 gave Ten.
    QTest::newRow("411: item 3 in country 5")
        << 411 << 5 << 0 << options << 1 << 2 << "Three"
        << "Four"
        << "" << option("Three", "Twenty") << true << none << none;
    QTest::newRow("411: item 2 in country 0") << 411 << 0 << 0 << options << 1 << 2 << "Two"
                                              << "Four"
                                              << "" << option("Two", "Ten") << true << none << none;
    // Starts from Off with Ten beside it, so the empty cell expected shows that the earlier
    // dependent word is removed when the new option has none.
    QTest::newRow("411: item 4 in country 5")
        << 411 << 5 << 0 << option("Off", "Ten") << 1 << 2 << "Four"
        << "Off"
        << "" << option("Four", "") << true << none << none;
    // A word that is no item of the sheet is accepted as it is, but the dependent cell is still
    // emptied.
    QTest::newRow("411: another word") << 411 << 5 << 0 << options << 1 << 2 << "Other"
                                       << "Four"
                                       << "" << option("Other", "") << true << none << none;
    QTest::newRow("411: column 3 has no rule")
        << 411 << 5 << 0 << options << 1 << 3 << "Any"
        << "Old"
        << "" << option("Four", "Any") << true << none << none;

    // 426: texts cut to their fields, numbers labelled with their kind.
    const QStringList list426 = gridOfRows({{"1", "", "", "", "short", "long", "", "201"}}, 18);
    // Takes pairs of column and text and puts them into a copy of the one data row, so each case
    // names just the cells that should differ.
    const auto list426With = [&](const QList<std::pair<int, QString>>& cells) {
        QStringList after = list426;
        QStringList row = after[1].split(u'|');
        for (const auto& [col, value] : cells)
            row[col] = value;
        after[1] = row.join(u'|');
        return after;
    };
    // Column 4 takes ten characters. The eleventh brings a question that names the limit; after
    // Yes the first ten are kept and the edit is valid.
    QTest::newRow("426 column 4: eleven characters, cut")
        << 426 << 1 << 0 << list426 << 1 << 4 << "12345678901"
        << "short"
        << "" << list426With({{4, "1234567890"}}) << true << QStringList{cutQuestion(10)} << none;
    // Answering No gives up the whole entry: the old text returns and the edit is invalid, with
    // the question as the only message.
    QTest::newRow("426 column 4: eleven characters, not cut")
        << 426 << 1 << 0 << list426 << 1 << 4 << "12345678901"
        << "short"
        << "no" << list426 << false << QStringList{cutQuestion(10)} << none;
    QTest::newRow("426 column 4: ten characters")
        << 426 << 1 << 0 << list426 << 1 << 4 << "1234567890"
        << "short"
        << "" << list426With({{4, "1234567890"}}) << true << none << none;
    // The length is taken with the blank at the end, 11 against 10, so the question appears even
    // though the cut removes nothing but that blank.
    QTest::newRow("426 column 4: a trailing blank counts")
        << 426 << 1 << 0 << list426 << 1 << 4 << "1234567890 "
        << "short"
        << "" << list426With({{4, "1234567890"}}) << true << QStringList{cutQuestion(10)} << none;
    QTest::newRow("426 column 5: twenty-one characters")
        << 426 << 1 << 0 << list426 << 1 << 5 << "abcdefghijklmnopqrstu"
        << "long"
        << "" << list426With({{5, "abcdefghijklmnopqrst"}}) << true << QStringList{cutQuestion(20)}
        << none;
    // The number is looked up in table 724 and its kind goes into the cell to the left. 600 has
    // 102 as second value there and becomes Group; in the next cases 25 gives Station, 100 gives
    // Line and 104 gives Special.
    QTest::newRow("426 column 9: a group") << 426 << 1 << 0 << list426 << 1 << 9 << "600"
                                           << ""
                                           << "" << list426With({{8, "Group"}, {9, "600"}}) << true
                                           << none << QStringList{"kind 4260 600"};
    QTest::newRow("426 column 9: a station") << 426 << 1 << 0 << list426 << 1 << 9 << "202"
                                             << ""
                                             << "" << list426With({{8, "Station"}, {9, "202"}})
                                             << true << none << QStringList{"kind 4260 202"};
    QTest::newRow("426 column 7: a line") << 426 << 1 << 0 << list426 << 1 << 7 << "700"
                                          << "201"
                                          << "" << list426With({{6, "Line"}, {7, "700"}}) << true
                                          << none << QStringList{"kind 4260 700"};
    QTest::newRow("426 column 17: a special port")
        << 426 << 1 << 0 << list426 << 1 << 17 << "509"
        << ""
        << "" << list426With({{16, "Special"}, {17, "509"}}) << true << none
        << QStringList{"kind 4260 509"};
    // The scripted check refuses 999 by putting 201 back. The word is then found for the number
    // now in the cell and not for the typed one, so column 6 gets Station although the edit is
    // invalid.
    QTest::newRow("426 column 7: a refused number gets its word back")
        << 426 << 1 << 0 << list426 << 1 << 7 << "999"
        << "201"
        << "" << list426With({{6, "Station"}}) << false << none << QStringList{"kind 4260 999"};
    // The check replaces pick by 202 before the word is looked up. The recorded call still has
    // pick, since it is noted before the change.
    QTest::newRow("426 column 11: a number chosen from the list")
        << 426 << 1 << 0 << list426 << 1 << 11 << "pick"
        << ""
        << "" << list426With({{10, "Station"}, {11, "202"}}) << true << none
        << QStringList{"kind 4260 pick"};
    // 501 is only in the second tenant's numbers, on the port that is 201 for the first. The word
    // is found because the lookup follows the tenant chosen in the form.
    QTest::newRow("426 column 13: the second tenant's number")
        << 426 << 1 << 1 << list426 << 1 << 13 << "501"
        << ""
        << "" << list426With({{12, "Station"}, {13, "501"}}) << true << none
        << QStringList{"kind 4260 501"};
    // The check lets 888 pass, but table 724 does not have it. With no kind to derive, the word
    // already in column 14 is left alone instead of being emptied.
    QTest::newRow("426 column 15: a number not in the plan keeps the word")
        << 426 << 1 << 0 << list426With({{14, "Line"}}) << 1 << 15 << "888"
        << ""
        << "" << list426With({{14, "Line"}, {15, "888"}}) << true << none
        << QStringList{"kind 4260 888"};
    // The word columns are not checked themselves; the empty list at the end demands that typing
    // in one does not call the number-kind check.
    QTest::newRow("426 column 6: no rule")
        << 426 << 1 << 0 << list426 << 1 << 6 << "Any"
        << ""
        << "" << list426With({{6, "Any"}}) << true << none << none;

    // 420: DNIS and ANI.
    const auto dnis = [](const QString& kind2, const QString& number3, const QString& kind5,
                         const QString& number6) {
        // Columns 2 and 5 hold a kind, columns 3 and 6 the number belonging to it. The y between
        // them belongs to neither pair and must stay.
        return gridOfRows({{"1", "x", kind2, number3, "y", kind5, number6}}, 7);
    };
    // A number is only valid for the kind it was entered under, so changing the kind empties the
    // cell to its right. The other pair keeps its 9.
    QTest::newRow("420: a kind clears its number")
        << 420 << 1 << 0 << dnis("DNIS", "5", "ANI", "9") << 1 << 2 << "ANI"
        << "DNIS"
        << "" << dnis("ANI", "", "ANI", "9") << true << none << none;
    QTest::newRow("420: column 5 clears column 6")
        << 420 << 1 << 0 << dnis("DNIS", "5", "ANI", "9") << 1 << 5 << "DNIS"
        << "ANI"
        << "" << dnis("DNIS", "5", "DNIS", "") << true << none << none;
    // The limit depends on the word to the left of the number: after DNIS it is 1 to 7, so 8 is
    // refused, while after ANI, in the next case, 8 is within 1 to 10.
    QTest::newRow("420: 8 after DNIS")
        << 420 << 1 << 0 << dnis("DNIS", "5", "ANI", "9") << 1 << 3 << "8"
        << "5"
        << "" << dnis("DNIS", "5", "ANI", "9") << false << QStringList{rangeMessage(1, 7)} << none;
    QTest::newRow("420: 8 after ANI")
        << 420 << 1 << 0 << dnis("DNIS", "5", "ANI", "9") << 1 << 6 << "8"
        << "9"
        << "" << dnis("DNIS", "5", "ANI", "8") << true << none << none;
    QTest::newRow("420: 11 after ANI")
        << 420 << 1 << 0 << dnis("DNIS", "5", "ANI", "9") << 1 << 6 << "11"
        << "9"
        << "" << dnis("DNIS", "5", "ANI", "9") << false << QStringList{rangeMessage(1, 10)} << none;
    // The two words have changed places, and column 6 now follows the range of DNIS. The limit
    // goes with the word and not with the column.
    QTest::newRow("420: 0 after DNIS")
        << 420 << 1 << 0 << dnis("ANI", "5", "DNIS", "9") << 1 << 6 << "0"
        << "9"
        << "" << dnis("ANI", "5", "DNIS", "9") << false << QStringList{rangeMessage(1, 7)} << none;
    // Neither range applies to any other word, so 99 is accepted as typed.
    QTest::newRow("420: after another word")
        << 420 << 1 << 0 << dnis("Other", "5", "ANI", "9") << 1 << 3 << "99"
        << "5"
        << "" << dnis("Other", "99", "ANI", "9") << true << none << none;

    // 430: the ports of a block share their settings.
    const QStringList blockPorts{"0", "31", "32", "40", "63", "64", "150", "200", ""};
    // Puts the nine ports into rows 1 to 9, fills each row with s up to 27 cells and then sets one
    // column from `ownValues`. That list needs one value for each port, in the same order.
    const auto blocks = [&](int col, const QStringList& ownValues) {
        QList<QStringList> rows;
        for (int i = 0; i < blockPorts.size(); ++i) {
            QStringList row{blockPorts[i], "stn"};
            while (row.size() < 27)
                row << u"s"_s;
            row[col] = ownValues[i];
            rows << row;
        }
        return gridOfRows(rows, 27);
    };
    const QStringList unchanged(blockPorts.size(), u"s"_s);
    // Row 4 is port 40. Blocks are 32 ports long, so it lies in 32 to 63, and rows 3, 4 and 5 take
    // the value; 31 and 64, just outside on either side, keep theirs.
    QTest::newRow("430: port 40 to ports 32 to 63")
        << 430 << 1 << 0 << blocks(5, unchanged) << 4 << 5 << "v"
        << "s"
        << "" << blocks(5, {"s", "s", "v", "v", "v", "s", "s", "s", "s"}) << true << none << none;
    // Same row and same typed value as above, but in column 3 the entry stays with its own port.
    QTest::newRow("430: column 3 is not copied")
        << 430 << 1 << 0 << blocks(3, unchanged) << 4 << 3 << "v"
        << "s"
        << "" << blocks(3, {"s", "s", "s", "v", "s", "s", "s", "s", "s"}) << true << none << none;
    // Row 7 is port 150. It takes the value itself, and none of the other rows, 64 and 200
    // included, follows.
    QTest::newRow("430: port 150 is in no block")
        << 430 << 1 << 0 << blocks(5, unchanged) << 7 << 5 << "v"
        << "s"
        << "" << blocks(5, {"s", "s", "s", "s", "s", "s", "v", "s", "s"}) << true << none << none;
    // The table describes columns 0 to 24 of this sheet, so column 26 shows that the rule also
    // runs without a description. Port 0 shares with 31, while the last row, whose port cell is
    // empty, must not be taken for port 0.
    QTest::newRow("430: column 26 without a row in the table, port 0")
        << 430 << 1 << 0 << blocks(26, unchanged) << 1 << 26 << "v"
        << "s"
        << "" << blocks(26, {"v", "v", "s", "s", "s", "s", "s", "s", "s"}) << true << none << none;
}

// The number-kind check and the answer to the cut question have to be in place before the edit,
// since the rules use them while it runs. Calls are collected in a local list and compared last.
void Rules300To499Test::rules()
{
    QFETCH(int, mmc);
    QFETCH(int, country);
    QFETCH(int, tenant);
    QFETCH(QStringList, grid);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, old);
    QFETCH(QString, answer);
    QFETCH(QStringList, after);
    QFETCH(bool, valid);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, kinds);

    AfterEditSheet sheet(kSheetInfo, 2, 2, kWork);
    // Set after the sheet is built and before the edit; the 411 cases depend on it to choose the
    // dependent word.
    sheet.state.gCountryCode = quint8(country);
    sheet.form.grdForm = gridOf(grid, 1, 1);
    sheet.form.cboTenant.AddItem(u"1"_s);
    sheet.form.cboTenant.AddItem(u"2"_s);
    sheet.form.cboTenant.setListIndex(tenant);
    // The number-kind check refuses 999 and offers 202 for "pick".
    QStringList asked;
    // Notes the number before changing it, so `kinds` lists what the rule passed in and not what
    // came out. A number other than 999 and pick is accepted by leaving both entry and cell as
    // they are.
    sheet.services.CheckNumberOfKind = [&asked](SheetContext& context, int kind, QString& entry) {
        asked << QStringLiteral("kind %1 %2").arg(kind).arg(entry);
        Grid& cells = context.form.grdForm;
        if (entry == u"999") {
            // A refusal has two parts, the old text put back into the current cell and the flag
            // cleared. The 426 rule then goes on with what is in the cell.
            cells.setTextMatrix(cells.Row(), cells.Col(), context.form.edit.gOldCellText);
            context.form.edit.gEditValid = false;
        } else if (entry == u"pick") {
            // The entry is passed by reference and the cell is separate from it; both are set, so
            // the caller and the grid agree on the chosen number.
            entry = u"202"_s;
            cells.setTextMatrix(cells.Row(), cells.Col(), entry);
        }
    };
    // Only a No is queued, and it has to be there before the edit because the question is answered
    // while the edit runs.
    if (!answer.isEmpty())
        sheet.ui.scripted.answers.enqueue(UserMessages::Answer::No);

    sheet.edit(mmc, row, col, typed, old);
    QCOMPARE(linesOf(sheet.form.grdForm), after);
    QCOMPARE(sheet.valid(), valid);
    QCOMPARE(sheet.messages(), shown);
    // Compares number and order of the calls too, so a check made twice fails just as one that was
    // left out.
    QCOMPARE(asked, kinds);
}

VARNIK_TEST_GUILESS_MAIN(Rules300To499Test)
} // namespace rules_300_499_test
#include "rules_300_499_test.moc"
