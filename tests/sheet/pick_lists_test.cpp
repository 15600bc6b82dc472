/*
 * Asks for the pick list of single grid cells and compares it with the list the rules of the sheet
 * should give. Helpers write words, BeforeEdit rows and cards as SQL, and PickSheet puts them
 * behind a form and runs grdForm_BeforeEdit for a cell. Some sheets have rules of their own, and
 * cells these leave open fall to the BeforeEdit table, so many cases add a table row whose list
 * would show that the table was asked. A case first gets its sheet through m_sheet, then sets
 * version, sheet number, selectors and neighbouring cells, and asks for the list last.
 */
#include <QtTest>

#include "support/test_main.h"

#include "kept_sheet.h"
#include "sheet/cell_rule_rows.h"
#include "sheet/pick_lists.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"

namespace pick_lists_test {

namespace {

// Every item word of a sheet reads "w<id>"; lists are written with these.
QString word(int id)
{
    return QStringLiteral("w%1").arg(id);
}

// A missing id keeps its place as an empty entry: words(10, 12, {11}) gives "w10||w12". Where a
// rule drops the missing word altogether, the expected text has to be written another way.
QString words(int first, int last, const QList<int>& missing = {})
{
    QStringList list;
    for (int id = first; id <= last; ++id)
        list << (missing.contains(id) ? QString() : word(id));
    return list.join(u'|');
}

// For ids that do not follow one another: words({0, 1, 4}) gives "w0|w1|w4", whereas words(0, 4)
// gives all five.
QString words(std::initializer_list<int> ids)
{
    QStringList list;
    for (const int id : ids)
        list << word(id);
    return list.join(u'|');
}

// One statement for all the words: a statement a word costs the cases more
// than their lists do.
QString wordRows(int mmc, int first, int last, const QList<int>& missing = {},
                 const QString& prefix = QStringLiteral("w"))
{
    // Ids in missing get no row at all, which is how a case makes a word absent. Another prefix
    // lets a test tell the words of several sheets apart.
    QStringList rows;
    for (int id = first; id <= last; ++id)
        if (!missing.contains(id))
            rows << QStringLiteral("(%1, %2, %3)")
                        .arg(mmc)
                        .arg(id)
                        .arg(sqlText(prefix + QString::number(id)));
    // With no values left the INSERT would end after VALUES and be invalid SQL, so the result is
    // no statement.
    if (rows.isEmpty())
        return QString();
    return QStringLiteral(
               "INSERT INTO \"item_english\" (\"mmc_no\", \"text_id\", \"text\") VALUES ") +
           rows.join(QStringLiteral(", ")) + QStringLiteral(";\n");
}

// A BeforeEdit row; params[i] is the parameter of place i + 1.
QString beforeEditRow(int mmc, int byRow, const QString& kinds, const QStringList& params = {},
                      const QString& systemMask = QString())
{
    // With byRow 0 the column number picks the digit in kinds, with 1 the row number does, counted
    // from 0. Kinds "0312" gives column 1 the digit 3, and its parameter is then params[1].
    QStringList columns{"mmc_no", "by_row", "kinds"};
    QStringList values{QString::number(mmc), QString::number(byRow), sqlText(kinds)};
    // Places without a given parameter get no column in the statement, so params may be shorter
    // than kinds.
    for (int i = 0; i < params.size(); ++i) {
        columns << QStringLiteral("param_%1").arg(i);
        values << sqlText(params.at(i));
    }
    return insertRow(QStringLiteral("BeforeEdit"), columns, values, systemMask);
}

// A card definition; a kind below 0 stays Null.
QString cardDefineRow(const QString& name, int kind, int kind1,
                      const QString& systemMask = QString())
{
    // Turns a negative number into NULL, which lets a case define a card without a kind.
    const auto number = [](int value) {
        return value < 0 ? QStringLiteral("NULL") : QString::number(value);
    };
    return insertRow(
        QStringLiteral("card_define"), {"card_id", "name", "kind", "kind1", "syskind"},
        {QStringLiteral("1"), sqlText(name), number(kind), number(kind1), QStringLiteral("1")},
        systemMask);
}

QString neverApplies()
{
    // A mask of 37 places with none set. Rows that carry it must be passed over whatever the
    // system kind.
    return mask(37, {});
}

// The cells a case writes before the edit, each "row,col:text".
void writeCells(Grid& grid, const QStringList& cells)
{
    // Splits at the first colon and keeps the text after it as it is, blanks included: "3,2: w4 "
    // puts " w4 " into row 3, column 2.
    for (const QString& cell : cells) {
        const qsizetype colon = cell.indexOf(u':');
        const QStringList place = cell.left(colon).split(u',');
        grid.setTextMatrix(place.at(0).toInt(), place.at(1).toInt(), cell.mid(colon + 1));
    }
}

// A sheet window's model with a grid of 90 rows and 30 columns (one fixed
// row) and the language texts the lists use.
struct PickSheet : CaseInfoHarness
{
    // The harness starts over first, and the texts, grid size and selector entries are then put on
    // what it leaves. Kind and country have to come in here, while the version and the sheet
    // number are set afterwards.
    void startOver(const QString& info, const QString& work = QString(), int kind = 1,
                   int country = 1)
    {
        CaseInfoHarness::startOver(info, work, kind, country);
        // Each text spells its own number, so an expected list such as "#10000|205" shows which
        // language text was taken.
        state.gLangTexts.insert(10000, 0, QStringLiteral("#10000"));
        state.gLangTexts.insert(10001, 0, QStringLiteral("#10001"));
        // Ninety rows leave room for the highest row the inline rules ask about, 84. A case that
        // needs a different last row sets the count again.
        form.grdForm.setRows(90);
        form.grdForm.setCols(30);
        form.grdForm.setFixedRows(1);
        form.grdForm.setFixedCols(0);
        // Six entries each, so that a case can select a group by index up to 4 and a tenant by
        // index 1.
        for (const char* entry : {"g0", "g1", "g2", "g3", "g4", "g5"}) {
            form.cboGroup.AddItem(QString::fromLatin1(entry));
            form.cboTenant.AddItem(QString::fromLatin1(entry));
        }
    }

    // Group and tenant are positions in the selector lists, and -1 means that no group is
    // selected. Several rules treat that differently from group 0.
    void show(int mmc, int group = -1, int tenant = 0)
    {
        form.txtMmc = QString::number(mmc);
        form.cboGroup.setListIndex(group);
        form.cboTenant.setListIndex(tenant);
    }

    // The handler leaves its result on the grid, so the list is read back from there. A cancelled
    // edit returns a text of its own, which keeps it apart from a cell that simply has no list.
    QString list(int row, int col)
    {
        bool cancel = false;
        grdForm_BeforeEdit(*context, row, col, cancel);
        if (cancel)
            return QStringLiteral("<cancelled>");
        return form.grdForm.ComboList();
    }
};

// One cell of a sheet with rules of its own.
struct InlineCase
{
    int mmc = 0;
    int row = 0;
    int col = 0;
    QString expected;
    int kind = 1;
    int country = 1;
    int version = kCurrentDbVersion;
    int group = -1;
    QStringList cells;
    QList<int> missing;
};

// Cells that the rules leave to the BeforeEdit table get this list from
// the catch-all row the test adds for every sheet.
const QString kFromTable = QStringLiteral("|1|2");

} // namespace
} // namespace pick_lists_test

// The macro must stand outside any namespace and after the complete type, which is why the
// namespace is closed here and opened again below.
Q_DECLARE_METATYPE(pick_lists_test::InlineCase)

namespace pick_lists_test {

// The cases share the member m_sheet, and each one calls it with its own rows, which returns the
// PickSheet to work on. Anything a case depends on beyond those arguments it sets itself.
class PickListsTest : public QObject
{
    Q_OBJECT

    KeptSheet<PickSheet> m_sheet;

private slots:
    void inlineRules_data();
    void inlineRules();
    void fixedCellsHaveNoList();
    void subSheetOf845TakesItsOwnWords();
    void keyFeatureOptions_data();
    void keyFeatureOptions();

    void tableKinds_data();
    void tableKinds();
    void stationGroupSheet_data();
    void stationGroupSheet();
    void cardSlots_data();
    void cardSlots();
    void monthColumns_data();
    void monthColumns();
    void lastRowOf804();

    void missingTables_data();
    void missingTables();
};

void PickListsTest::inlineRules_data()
{
    QTest::addColumn<InlineCase>("c");
    // Puts the cell and the expected list first and gives the rest defaults, so most rows name
    // just what their rule looks at. The kind, country, version and group have to be written out
    // before cells or missing ids can be given.
    const auto add = [](const char* name, int mmc, int row, int col, const QString& expected,
                        int kind = 1, int country = 1, int version = kCurrentDbVersion,
                        int group = -1, const QStringList& cells = {},
                        const QList<int>& missing = {}) {
        QTest::newRow(name) << InlineCase{mmc,     row,     col,   expected, kind,
                                          country, version, group, cells,    missing};
    };
    const QString numbers1to9 = QStringLiteral("1|2|3|4|5|6|7|8|9|SELF");

    // Two kinds of negative result appear below. An empty text means the rule decided on no list.
    // The value kFromTable means the rule left the cell open and the BeforeEdit row answered.
    add("411 col 2", 411, 3, 2, words(0, 4));
    add("411 col 4 none, table not asked", 411, 3, 4, "");
    // The list in column 3 follows the item chosen in column 2 of the same row. Items 0 and 1 give
    // words 10 to 12 and item 4 gives none, except that country 2 gives words 20 to 37 for item 1.
    // The text " w4 " shows that blanks around the item do not matter.
    add("411 col 3 country 1, item 0", 411, 3, 3, words(10, 12), 1, 1, 303, -1, {"3,2:w0"});
    add("411 col 3 country 1, item 4", 411, 3, 3, "", 1, 1, 303, -1, {"3,2: w4 "});
    add("411 col 3 country 0, item 1", 411, 3, 3, words(10, 12), 1, 0, 303, -1, {"3,2:w1"});
    add("411 col 3 country 2, item 0", 411, 3, 3, words(10, 12), 1, 2, 303, -1, {"3,2:w0"});
    add("411 col 3 country 2, item 4", 411, 3, 3, "", 1, 2, 303, -1, {"3,2:w4"});
    add("411 col 3 country 2, item 1", 411, 3, 3, words(20, 37), 1, 2, 303, -1, {"3,2:w1"});

    // These three sheets share a pattern at different columns: two neighbouring columns have word
    // lists, and the columns next to them that are tried go on to the table.
    add("430 col 25", 430, 2, 25, words(30, 36));
    add("430 col 26", 430, 2, 26, words(40, 46));
    add("430 col 3 goes on", 430, 2, 3, kFromTable);
    add("425 col 24", 425, 2, 24, words(30, 36));
    add("425 col 25", 425, 2, 25, words(40, 46));
    add("425 col 26 goes on", 425, 2, 26, kFromTable);
    add("4251 col 22", 4251, 2, 22, words(20, 26));
    add("4251 col 23", 4251, 2, 23, words(30, 36));
    add("4251 col 24 goes on", 4251, 2, 24, kFromTable);

    // Row 3 looks at row 0 of the same column: 3 there adds word 4 to words 0 and 1. Row 4 looks
    // at the cell directly above: word 0 there gives three entries, word 1 just two.
    add("6011 row 3 under 3", 6011, 3, 4, words({0, 1, 4}), 17, 1, 303, -1, {"0,4:3"});
    add("6011 row 3 under 2", 6011, 3, 4, words({0, 1}), 17, 1, 303, -1, {"0,4:2"});
    add("6011 row 4, item 0 above", 6011, 4, 4, words(10, 12), 17, 1, 303, -1, {"3,4:w0"});
    add("6011 row 4, item 1 above", 6011, 4, 4, words({10, 11}), 17, 1, 303, -1, {"3,4:w1"});
    add("6011 row 5 none", 6011, 5, 4, "", 17);

    // Column 0 holds a number, and kinds 30 and 29 use it in opposite ways: 240 gives words 0 and
    // 1 on kind 30 but words 10 to 17 on kind 29, and 248 the reverse.
    add("701 kind 30, 240", 701, 5, 2, words({0, 1}), 30, 1, 303, -1, {"5,0:240"});
    add("701 kind 30, 248", 701, 5, 2, words(10, 17), 30, 1, 303, -1, {"5,0:248"});
    add("701 kind 29, 240", 701, 5, 2, words(10, 17), 29, 1, 303, -1, {"5,0:240"});
    add("701 kind 29, 248", 701, 5, 2, words({0, 1}), 29, 1, 303, -1, {"5,0:248"});
    add("701 col 3 goes on", 701, 5, 3, kFromTable, 29, 1, 303, -1, {"5,0:240"});

    // No group gives the same two words as group 0. Group 1 depends on the column, group 3 gives
    // plain digits, and groups 2 and 4 give an empty list without asking the table.
    add("716 no group", 716, 2, 5, words({10, 11}), 1, 1, 303, -1);
    add("716 group 0", 716, 2, 1, words({10, 11}), 1, 1, 303, 0);
    add("716 group 1 col 2", 716, 2, 2, words(20, 23), 1, 1, 303, 1);
    add("716 group 1 col 3", 716, 2, 3, "", 1, 1, 303, 1);
    add("716 group 2", 716, 2, 2, "", 1, 1, 303, 2);
    add("716 group 3", 716, 2, 7, "1|2|3|4", 1, 1, 303, 3);
    add("716 group 4", 716, 2, 2, "", 1, 1, 303, 4);

    add("725 row 25", 725, 25, 3, words({0, 1}));
    add("725 row 24 goes on", 725, 24, 3, kFromTable);

    // Blanks around the cell text are ignored but its case is not: " None " suppresses the list,
    // while "none" and an empty cell leave it at "No|Yes".
    add("7531 ' None '", 7531, 2, 2, "", 1, 1, 303, -1, {"2,2: None "});
    add("7531 'none'", 7531, 2, 2, "No|Yes", 1, 1, 303, -1, {"2,2:none"});
    add("7531 blank", 7531, 2, 0, "No|Yes");

    add("805 row 64", 805, 64, 2, words(0, 7));
    add("805 row 74", 805, 74, 2, words(0, 7));
    // The missing word 3 vanishes together with its bar, so "w2" is followed directly by "w4".
    // Sheet 841 treats a missing word the other way.
    add("805 row 75, item 3 empty", 805, 75, 2, "w0|w1|w2|w4|w5|w6|w7", 1, 1, 303, -1, {}, {3});
    add("805 row 65", 805, 65, 2, "");
    add("805 row 76", 805, 76, 2, "");

    // The column that has a list moves with the group: column 3 for group 2, column 1 for group 1.
    // Without a group, column 1 gets the same words as under group 1.
    add("810 group 2 col 3", 810, 2, 3, words({0, 1}), 1, 1, 303, 2);
    add("810 group 2 col 1", 810, 2, 1, "", 1, 1, 303, 2);
    add("810 group 1 col 1", 810, 2, 1, words({0, 1}), 1, 1, 303, 1);
    add("810 no group col 1", 810, 2, 1, words({0, 1}), 1, 1, 303, -1);
    add("810 group 0 col 3", 810, 2, 3, "", 1, 1, 303, 0);

    // The number in column 0 decides: 47 and an empty cell give words 10 and 11, 50 gives words 0
    // to 3, and its neighbours 48 and 51 give plain digits. Column 3 ignores the number and goes
    // to the table.
    add("823 port 47", 823, 4, 2, words({10, 11}), 1, 1, 303, -1, {"4,0:47"});
    add("823 port blank", 823, 4, 2, words({10, 11}));
    add("823 port 48", 823, 4, 2, "0|1|2|3", 1, 1, 303, -1, {"4,0:48"});
    add("823 port 50", 823, 4, 2, words(0, 3), 1, 1, 303, -1, {"4,0:50"});
    add("823 port 51", 823, 4, 2, "0|1|2|3", 1, 1, 303, -1, {"4,0:51"});
    add("823 col 3 goes on", 823, 4, 3, kFromTable, 1, 1, 303, -1, {"4,0:50"});

    add("826 col 1", 826, 2, 1, "1|2|3|SELF");
    add("826 col 2", 826, 2, 2, numbers1to9);
    add("826 col 3", 826, 2, 3, "");

    // Versions 212 and 213 lie on both sides of a boundary: row 2 of group 1 has no list before it
    // and a long one from it on.
    add("8351 v212 group 1 row 2", 8351, 2, 1, "", 1, 1, 212, 1);
    // The leading bar is part of the expected list, and the missing word 118 keeps its empty
    // place: "|w117||w119|" and so on up to w124.
    add("8351 v213 group 1 row 2", 8351, 2, 1, u'|' + words(117, 124, {118}), 1, 1, 213, 1, {},
        {118});
    add("8351 group 1 row 1", 8351, 1, 4, words({1, 3}), 1, 1, 303, 1);
    add("8351 group 1 row 7", 8351, 7, 4, words({10, 11}), 1, 1, 303, 1);
    add("8351 group 1 row 6", 8351, 6, 4, "", 1, 1, 303, 1);
    add("8351 group 2 row 6", 8351, 6, 4, words({10, 11}), 1, 1, 303, 2);
    add("8351 group 2 row 1", 8351, 1, 4, "", 1, 1, 303, 2);
    add("8351 group 0 row 1", 8351, 1, 4, words(1, 4), 1, 1, 303, 0);
    add("8351 no group row 16", 8351, 16, 4, words({10, 11}), 1, 1, 303, -1);
    // Here the missing word 133 is dropped with its bar, so w132 is followed by w134. words()
    // cannot leave out an entry in that way, so the expected text is built whole and the entry cut
    // out of it.
    add("8351 group 3 row 8 v213", 8351, 8, 4,
        u'|' + words(132, 172).remove(QStringLiteral("w133|")), 1, 1, 213, 3, {}, {133});
    add("8351 group 0 row 8 v212", 8351, 8, 4, "", 1, 1, 212, 0);
    add("8351 group 0 row 19", 8351, 19, 4, words(30, 33), 1, 1, 303, 0);
    add("8351 group 0 row 6", 8351, 6, 4, "", 1, 1, 303, 0);
    // At version 202 row 1 gets the table's list. Row 6, which has no list at version 303, ends up
    // with words 1 and 3 and not with what the table gave.
    add("8351 v202 row 6 table, then 1, 3", 8351, 6, 4, words({1, 3}), 1, 1, 202, 0);
    add("8351 v202 row 1 table", 8351, 1, 4, kFromTable, 1, 1, 202, 0);

    // Rows 25, 26 and 28 each have a pair of words, rows 27 and 29 an empty list, and row 24, just
    // before them, still goes to the table.
    add("837 row 24 goes on", 837, 24, 2, kFromTable);
    add("837 row 25", 837, 25, 2, words({45, 46}));
    add("837 row 26", 837, 26, 2, words({50, 51}));
    add("837 row 27", 837, 27, 2, "");
    add("837 row 28", 837, 28, 2, words({55, 56}));
    add("837 row 29", 837, 29, 2, "");

    // Version 206 is the first one tried where the rules of this sheet apply: at 205 the same cell
    // gets the table's list.
    add("841 v205 row 27 table", 841, 27, 2, kFromTable, 1, 1, 205);
    add("841 v206 row 27", 841, 27, 2, words(10, 12), 1, 1, 206);
    // The missing word 11 leaves an empty entry between its neighbours, so the list still has
    // three places.
    add("841 row 27, item 11 missing", 841, 27, 2, "w10||w12", 1, 1, 206, -1, {}, {11});
    add("841 row 28", 841, 28, 2, "", 1, 1, 206);
    add("841 row 41", 841, 41, 2, words({50, 51}), 1, 1, 206);
    add("841 row 42", 841, 42, 5, words({50, 51}), 1, 1, 206);
    // Rows 49 and 50 start at the same word but end at 24 and 29, so a mix-up of the two rows
    // shows in the length of the list.
    add("841 row 49", 841, 49, 2, words(21, 24), 1, 1, 206);
    add("841 row 50", 841, 50, 2, words(21, 29), 1, 1, 206);
    add("841 row 52", 841, 52, 2, words({40, 41}), 1, 1, 206);
    add("841 row 84", 841, 84, 2, words(60, 62), 1, 1, 206);

    // Row 8 lies just before the first row with a rule of its own and still goes to the table. Row
    // 24 is asked in column 7, away from the column 2 of its neighbours.
    add("860 row 8 goes on", 860, 8, 2, kFromTable);
    add("860 row 9", 860, 9, 2, words({0, 1}));
    add("860 row 24", 860, 24, 7, words({0, 1}));
    add("860 row 25", 860, 25, 2, words({15, 16}));
}

void PickListsTest::inlineRules()
{
    // Words 0 to 180 take in 172, the highest id an expected list uses. Thirty digits match the
    // grid's 30 columns, and "001002" makes each of them answer "|1|2".
    QFETCH(InlineCase, c);
    // A catch-all row numbers every cell the rules leave to the table.
    const QString info =
        wordRows(c.mmc, 0, 180, c.missing) +
        beforeEditRow(c.mmc, 0, QString(30, u'3'), QStringList(30, QStringLiteral("001002")));
    PickSheet& sheet = m_sheet(info, QString(), c.kind, c.country);
    // The version is set after m_sheet has returned the sheet, because it is not among the
    // arguments. The neighbouring cells are also written before the list is asked for, as the
    // rules read them during the call.
    sheet.state.gDbVersion = c.version;
    sheet.show(c.mmc, c.group);
    writeCells(sheet.form.grdForm, c.cells);

    QCOMPARE(sheet.list(c.row, c.col), c.expected);
}

void PickListsTest::fixedCellsHaveNoList()
{
    // The table would give numbers for column 0, so an empty list there comes from the cell being
    // fixed and not from a lack of rows.
    PickSheet& sheet = m_sheet(wordRows(7531, 0, 3) + beforeEditRow(7531, 0, "3333", {"001002"}));
    sheet.form.grdForm.setFixedCols(1);
    sheet.show(7531);

    // A normal cell is asked before each fixed one, so that the grid holds a list already. The
    // empty result then shows that the old list is cleared and does not stay on the grid.
    QCOMPARE(sheet.list(2, 2), QStringLiteral("No|Yes"));
    QCOMPARE(sheet.list(0, 2), QString());
    QCOMPARE(sheet.list(2, 2), QStringLiteral("No|Yes"));
    QCOMPARE(sheet.list(2, 0), QString());
}

void PickListsTest::subSheetOf845TakesItsOwnWords()
{
    // The three sheets have words with different prefixes: x for 845, w for 8450 and y for 8451.
    // Sheet 845 also has a table row of its own that would give numbers, so the expected
    // "|w0|w1|w2" shows that both the table row and the words come from 8450.
    const QString info =
        wordRows(845, 0, 5, {}, "x") + wordRows(8450, 0, 5) + wordRows(8451, 0, 5, {}, "y") +
        beforeEditRow(845, 0, "33", {"", "001002"}) + beforeEditRow(8450, 0, "02", {"", "000002"});
    PickSheet& sheet = m_sheet(info);
    sheet.show(845);
    // The window still shows sheet 845, and the text in txtTemp names the sub-sheet whose rows
    // count.
    sheet.form.txtTemp = QStringLiteral("8450");
    QCOMPARE(sheet.list(2, 1), u'|' + words(0, 2));
    QCOMPARE(sheet.list(2, 0), QString());
}

void PickListsTest::keyFeatureOptions_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("feature");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("expected");

    const QString options = itemRow(7223, 400, "Hold") + itemRow(7223, 401, "Line 1") +
                            itemRow(7223, 402, "Off", QString(), neverApplies()) +
                            itemRow(7223, 403, "Line 3") + itemRow(7224, 404, "Other sheet");
    const QString park = itemRow(7223, 11, "Park");
    // The quote is doubled for the fixture's SQL; the stored name is "Bob's Line".
    const QString scope = itemRow(7223, 16, "Bob''s Line");

    // The name in column 1 is looked up among the item words, and the id found decides: 11 lists
    // the options, 16 gives the fixed list "PERS|STN|SYS", and 5 gives nothing.
    QTest::newRow("id 11 lists the options")
        << 722 << park + options << "Park" << 2 << "Hold|Line 1|Line 3";
    QTest::newRow("723 too") << 723 << park + options << "Park" << 2 << "Hold|Line 1|Line 3";
    QTest::newRow("blanks around the name")
        << 722 << park + options << "  Park " << 2 << "Hold|Line 1|Line 3";
    // Names are found as every name of the sheet information is: without
    // regard to case.
    QTest::newRow("name in another case")
        << 722 << park + options << "PARK" << 2 << "Hold|Line 1|Line 3";
    // Without the word for option 400 its place stays empty, so the list begins with a bar. The
    // next row shows the same for a word that is there but does not apply.
    QTest::newRow("option 400 missing: editable")
        << 722 << park + itemRow(7223, 401, "Line 1") + itemRow(7223, 402, "Line 2") << "Park" << 2
        << "|Line 1|Line 2";
    QTest::newRow("option 400 not applying")
        << 722
        << park + itemRow(7223, 400, "Hold", QString(), neverApplies()) +
               itemRow(7223, 401, "Line 1")
        << "Park" << 2 << "|Line 1";
    QTest::newRow("id 16, a name holding a quote")
        << 722 << scope << "Bob's Line" << 2 << "PERS|STN|SYS";
    QTest::newRow("id 16 whatever column 2 holds")
        << 723 << scope << "Bob's Line" << 2 << "PERS|STN|SYS";
    QTest::newRow("other id") << 722 << itemRow(7223, 5, "Park") + options << "Park" << 2 << "";
    QTest::newRow("feature not applying")
        << 722 << itemRow(7223, 16, "Park", QString(), neverApplies()) << "Park" << 2 << "";
    // The same name stands under ids 16 and 11, and the later of the two decides. The next row
    // swaps them and gets the other list.
    QTest::newRow("last of the name decides")
        << 722 << itemRow(7223, 16, "Park") + park + options << "Park" << 2 << "Hold|Line 1|Line 3";
    QTest::newRow("last of the name decides, the other way")
        << 722 << park + itemRow(7223, 16, "Park") + options << "Park" << 2 << "PERS|STN|SYS";
    // Id 5 comes last but has no list of its own, so the one that id 11 gave stays. A later row
    // that does not apply changes nothing either.
    QTest::newRow("an id without options keeps the list")
        << 722 << park + itemRow(7223, 5, "Park") + options << "Park" << 2 << "Hold|Line 1|Line 3";
    QTest::newRow("a later row that does not apply")
        << 722 << park + itemRow(7223, 16, "Park", QString(), neverApplies()) + options << "Park"
        << 2 << "Hold|Line 1|Line 3";
    QTest::newRow("unknown feature") << 722 << park + options << "Flash" << 2 << "";
    // Column 3 would get numbers from the table row, so an empty list means that the table is not
    // asked for this sheet.
    QTest::newRow("other columns: none, table not asked")
        << 722 << scope << "Bob's Line" << 3 << "";
}

void PickListsTest::keyFeatureOptions()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    QFETCH(QString, feature);
    QFETCH(int, col);
    QFETCH(QString, expected);

    // The table row offers numbers for columns 0 to 3, so an empty result cannot come from a table
    // that has nothing to offer. The feature name goes into column 1 of the row asked about, and
    // column 2 already holds one of the scope words.
    PickSheet& sheet =
        m_sheet(rows + beforeEditRow(mmc, 0, "3333", {"001002", "001002", "001002", "001002"}));
    sheet.show(mmc);
    sheet.form.grdForm.setTextMatrix(4, 1, feature);
    sheet.form.grdForm.setTextMatrix(4, 2, QStringLiteral("STN"));
    QCOMPARE(sheet.list(4, col), expected);
}

void PickListsTest::tableKinds_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("work");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("expected");

    // The second argument is the line type, followed by the numbers for tenant index 0 and 1.
    // Entry 2 has a blank second number and entry 3 has none, which the case with tenant index 1
    // relies on.
    const QString plan = planRow(1, 7, "201", "301") + planRow(2, 7, "202", "  ") +
                         planRow(3, 7, "203") + planRow(4, 8, "204", "304") +
                         planRow(5, 9, "205", "305");
    // Each column tries one digit: 0 no list, 3 numbers, 1 stations, 2 words. The station
    // parameter 300 names a line type row, which lists type 8 before type 7, so 204 comes before
    // 201 in the result.
    const QString kinds0312 = beforeEditRow(300, 0, "0312", {"", "001003", "300", "000003"}) +
                              lineTypeRow(300, {8, 7}) + wordRows(300, 0, 5, {1});
    QTest::newRow("0312 col 0") << 300 << kinds0312 << plan << 0 << 2 << 0 << "";
    QTest::newRow("0312 col 1 numbers") << 300 << kinds0312 << plan << 0 << 2 << 1 << "|1|2|3";
    QTest::newRow("0312 col 2 stations")
        << 300 << kinds0312 << plan << 0 << 2 << 2 << "|204|201|202|203";
    QTest::newRow("0312 col 3 words") << 300 << kinds0312 << plan << 0 << 2 << 3 << "|w0|w2|w3";
    QTest::newRow("0312 col 4 past the kinds") << 300 << kinds0312 << plan << 0 << 2 << 4 << "";
    // The second numbers of types 8 and 7 are 304 and 301. Types are taken in the row's order
    // again, and the entries with a blank or absent second number are left out.
    QTest::newRow("tenant index 1") << 300 << kinds0312 << plan << 1 << 2 << 2 << "|304|301";

    // Puts the number kind at column 1 so that each case below varies the parameter alone. It is
    // read as two numbers of three digits: "001024" means 1 to 24.
    const auto numbersRow = [](const QString& parameter) {
        return beforeEditRow(300, 0, "03", {"", parameter});
    };
    QStringList oneTo24;
    for (int k = 1; k <= 24; ++k)
        oneTo24 << QString::number(k);
    QTest::newRow("numbers 1 to 24")
        << 300 << numbersRow("001024") << "" << 0 << 2 << 1 << u'|' + oneTo24.join(u'|');
    // A range that runs backwards gives no list at all, not even the opening bar, while equal ends
    // give one entry.
    QTest::newRow("numbers 10 to 5") << 300 << numbersRow("010005") << "" << 0 << 2 << 1 << "";
    QTest::newRow("numbers 7 to 7") << 300 << numbersRow("007007") << "" << 0 << 2 << 1 << "|7";
    // Six characters are not enough; all of them must be digits, and a blank or a letter gives no
    // list. An end of 300 is refused too, because it is above 255.
    QTest::newRow("numbers, five digits") << 300 << numbersRow(" 00103") << "" << 0 << 2 << 1 << "";
    QTest::newRow("numbers, not six digits")
        << 300 << numbersRow("1-24") << "" << 0 << 2 << 1 << "";
    QTest::newRow("numbers, a letter") << 300 << numbersRow("00a003") << "" << 0 << 2 << 1 << "";
    QTest::newRow("numbers above a byte") << 300 << numbersRow("001300") << "" << 0 << 2 << 1 << "";
    QTest::newRow("numbers, no parameter")
        << 300 << beforeEditRow(300, 0, "03") << "" << 0 << 2 << 1 << "";
    // On sheet 505 column 0 adds 2000 to each number, while column 1 with the same parameter shows
    // them as they are.
    QTest::newRow("505 col 0 from 2000") << 505 << beforeEditRow(505, 0, "33", {"001003", "001003"})
                                         << "" << 0 << 2 << 0 << "|2001|2002|2003";
    QTest::newRow("505 col 1") << 505 << beforeEditRow(505, 0, "33", {"001003", "001003"}) << ""
                               << 0 << 2 << 1 << "|1|2|3";

    const QString allWords = wordRows(300, 0, 5);
    // Word 1 is left out without an empty place. A backwards range, or one in which no word
    // exists, gives an empty text without the opening bar.
    QTest::newRow("words 0 to 3, item 1 empty")
        << 300 << beforeEditRow(300, 0, "02", {"", "000003"}) + wordRows(300, 0, 5, {1}) << "" << 0
        << 2 << 1 << "|w0|w2|w3";
    QTest::newRow("words 3 to 1") << 300 << beforeEditRow(300, 0, "02", {"", "003001"}) + allWords
                                  << "" << 0 << 2 << 1 << "";
    QTest::newRow("words, none there")
        << 300 << beforeEditRow(300, 0, "02", {"", "040045"}) + allWords << "" << 0 << 2 << 1 << "";
    QTest::newRow("a digit of no kind")
        << 300 << beforeEditRow(300, 0, "05", {"", "001003"}) << "" << 0 << 2 << 1 << "";

    // Line type 40 has no entry in the plan, so no stations are found. Sheet 308 still offers the
    // text for none, while sheet 300 with the same parameter gets an empty list.
    const QString stations308 = beforeEditRow(308, 0, "01", {"", "308"}) + lineTypeRow(308, {40});
    QTest::newRow("308 no ports") << 308 << stations308 << plan << 0 << 2 << 1 << "#10000";
    QTest::newRow("300 no ports") << 300
                                  << beforeEditRow(300, 0, "01", {"", "308"}) +
                                         lineTypeRow(308, {40})
                                  << plan << 0 << 2 << 1 << "";
    QTest::newRow("308 with ports")
        << 308 << beforeEditRow(308, 0, "01", {"", "308"}) + lineTypeRow(308, {9}) << plan << 0 << 2
        << 1 << "#10000|205";
    // "All" is the second station's alone: the first is a port or none.
    const QString stations224 =
        beforeEditRow(224, 0, "011", {"", "224", "224"}) + lineTypeRow(224, {9});
    QTest::newRow("224 first station: none")
        << 224 << stations224 << plan << 0 << 2 << 1 << "#10000|205";
    QTest::newRow("224 second station: none and all")
        << 224 << stations224 << plan << 0 << 2 << 2 << "#10000|#10001|205";
    // Sheet 514 puts the text for all before the stations and has no entry for none.
    QTest::newRow("514 all") << 514
                             << beforeEditRow(514, 0, "01", {"", "514"}) + lineTypeRow(514, {9})
                             << plan << 0 << 2 << 1 << "#10001|205";
    // The parameter is a proper number, but no line type row carries 309. That counts as no
    // stations, and the text for none remains. A parameter that is not a number, as in "x308"
    // below, gives an empty list even on this sheet.
    QTest::newRow("line type without a row")
        << 308 << beforeEditRow(308, 0, "01", {"", "309"}) << plan << 0 << 2 << 1 << "#10000";
    // The first row for 300 does not apply, so its type 8 is skipped and the list holds the one
    // station of type 9.
    QTest::newRow("first applicable line type")
        << 300
        << beforeEditRow(300, 0, "01", {"", "300"}) + lineTypeRow(300, {8}, neverApplies()) +
               lineTypeRow(300, {9})
        << plan << 0 << 2 << 1 << "|205";
    QTest::newRow("line type parameter not a number")
        << 308 << beforeEditRow(308, 0, "01", {"", "x308"}) + lineTypeRow(308, {9}) << plan << 0
        << 2 << 1 << "";

    // Row 3 picks the fourth digit of the first table row, whose parameter gives 4 to 6. The
    // second table row would give "|1" by column, but the earlier one has already answered.
    QTest::newRow("by rows") << 300
                             << beforeEditRow(300, 1, "0003", {"", "", "", "004006"}) +
                                    beforeEditRow(300, 0, "3333", {"001001", "001001", "001001"})
                             << "" << 0 << 3 << 1 << "|4|5|6";
    // A digit 0 does not settle the cell: column 2 finds 0 in the first table row and gets its 5
    // to 6 from the second.
    QTest::newRow("0 at the place leaves the cell to a later row")
        << 300
        << beforeEditRow(300, 0, "0300", {"", "001002"}) +
               beforeEditRow(300, 0, "0030", {"", "", "005006"})
        << "" << 0 << 2 << 2 << "|5|6";
    QTest::newRow("a row that does not apply is passed over")
        << 300
        << beforeEditRow(300, 0, "3", {"001002"}, neverApplies()) +
               beforeEditRow(300, 0, "3", {"008009"})
        << "" << 0 << 2 << 0 << "|8|9";
    QTest::newRow("a row of another sheet")
        << 300 << beforeEditRow(301, 0, "3", {"001002"}) << "" << 0 << 2 << 0 << "";
}

// The tenant index decides which number of a plan entry is listed. No group is selected in these
// cases.
void PickListsTest::tableKinds()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    QFETCH(QString, work);
    QFETCH(int, tenant);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, expected);

    PickSheet& sheet = m_sheet(rows, work);
    sheet.show(mmc, -1, tenant);
    QCOMPARE(sheet.list(row, col), expected);
}

void PickListsTest::stationGroupSheet_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");

    // Twelve digits serve rows 0 to 11, because the table row is read by row number here.
    const QString all = QString(12, u'9');
    // Row 3 looks at row 0 of its column: 0 there gives words 0 and 5, and 2 gives all seven from
    // 0 to 6.
    QTest::newRow("row 3 under 0") << 1 << all << QStringList{"0,2:0"} << 3 << words({0, 5});
    QTest::newRow("row 3 under 2") << 1 << all << QStringList{"0,2:2"} << 3 << words(0, 6);
    // Row 4 follows the item in row 3. Items 3 and 6 give two words and item 5 gives three, while
    // item 2 gives two in country 1 and three in country 2.
    QTest::newRow("row 4 below item 3")
        << 1 << all << QStringList{"3,2:w3"} << 4 << words({10, 11});
    QTest::newRow("row 4 below item 6")
        << 2 << all << QStringList{"3,2:w6"} << 4 << words({10, 11});
    QTest::newRow("row 4 below item 2, country 1")
        << 1 << all << QStringList{"3,2:w2"} << 4 << words({10, 11});
    QTest::newRow("row 4 below item 2, country 2")
        << 2 << all << QStringList{"3,2:w2"} << 4 << words(10, 12);
    QTest::newRow("row 4 below item 5") << 1 << all << QStringList{"3,2:w5"} << 4 << words(10, 12);
    QTest::newRow("row 9") << 1 << all << QStringList{} << 9 << words({20, 21});
    QTest::newRow("row 11") << 1 << all << QStringList{} << 11 << words({20, 21});
    QTest::newRow("row 5") << 1 << all << QStringList{} << 5 << "";
    // The last of the ten digits belongs to row 9 and is 0, so the row loses the list it has under
    // the digit 9.
    QTest::newRow("row 9 without a kind")
        << 1 << QStringLiteral("1111111110") << QStringList{} << 9 << "";
}

void PickListsTest::stationGroupSheet()
{
    QFETCH(int, country);
    QFETCH(QString, kinds);
    QFETCH(QStringList, cells);
    QFETCH(int, row);
    QFETCH(QString, expected);

    // The second argument of beforeEditRow is 1, which makes the digits count by row. The cells
    // that rows 3 and 4 depend on are written before the list is asked for.
    PickSheet& sheet =
        m_sheet(wordRows(601, 0, 30) + beforeEditRow(601, 1, kinds), QString(), 1, country);
    sheet.show(601);
    writeCells(sheet.form.grdForm, cells);
    QCOMPARE(sheet.list(row, 2), expected);
}

void PickListsTest::cardSlots_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("cards");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("expected");

    // Cards A to F carry the kinds 1 to 6 in both columns, so an expected "#10000|C|F" can be read
    // as kinds 3 and 6. N has no kind and X would match C's kind but never applies; neither may
    // show up in a list.
    const QString cards = cardDefineRow("A", 1, 1) + cardDefineRow("B", 2, 2) +
                          cardDefineRow("C", 3, 3) + cardDefineRow("D", 4, 4) +
                          cardDefineRow("E", 5, 5) + cardDefineRow("F", 6, 6) +
                          cardDefineRow("N", -1, -1) + cardDefineRow("X", 3, 3, neverApplies());

    // The group index serves as the cabinet number. With no group selected the list is the one of
    // cabinet 0, and cabinet 1 differs in the same row.
    QTest::newRow("kind 6 cabinet 0 row 9") << 6 << 0 << cards << 9 << 1 << "#10000|C|F";
    QTest::newRow("kind 6 cabinet 1 row 9") << 6 << 1 << cards << 9 << 1 << "#10000|B";
    QTest::newRow("kind 6 no cabinet row 9") << 6 << -1 << cards << 9 << 1 << "#10000|C|F";
    QTest::newRow("kind 6 cabinet 0 row 2") << 6 << 0 << cards << 2 << 1 << "#10000|A|B";
    QTest::newRow("kind 36 cabinet 0 row 10") << 36 << 0 << cards << 10 << 1 << "#10000|C|E";
    QTest::newRow("kind 6 cabinet 0 row 12") << 6 << 0 << cards << 12 << 1 << "#10000|D";
    QTest::newRow("kind 6 cabinet 2 row 11") << 6 << 2 << cards << 11 << 1 << "#10000|C|E";
    QTest::newRow("kind 6 cabinet 2 row 12") << 6 << 2 << cards << 12 << 1 << "#10000|C";
    // Row 13 lies past the slots of this kind and has an empty list, without even the text for
    // none.
    QTest::newRow("kind 6 row 13") << 6 << 0 << cards << 13 << 1 << "";
    QTest::newRow("kind 2 row 10") << 2 << 0 << cards << 10 << 1 << "#10000|C|D|F";
    QTest::newRow("kind 31 row 12") << 31 << 0 << cards << 12 << 1 << "#10000|C|D|E";
    QTest::newRow("kind 2 row 5") << 2 << 0 << cards << 5 << 1 << "#10000|B";
    // The slots of kind 10 do not start until row 2, so row 1 has no list.
    QTest::newRow("kind 10 row 1") << 10 << 0 << cards << 1 << 1 << "";
    QTest::newRow("kind 10 row 2") << 10 << 0 << cards << 2 << 1 << "#10000|A";
    QTest::newRow("kind 10 row 9") << 10 << 0 << cards << 9 << 1 << "#10000|C|E";
    QTest::newRow("kind 16 row 10") << 16 << 0 << cards << 10 << 1 << "#10000|D|E";
    QTest::newRow("kind 10 row 20") << 10 << 0 << cards << 20 << 1 << "#10000|C";
    QTest::newRow("kind 17") << 17 << 0 << cards << 3 << 1 << "";
    QTest::newRow("kind 21 row 5") << 21 << 0 << cards << 5 << 1 << "#10000|E";
    QTest::newRow("kind 21 row 6") << 21 << 0 << cards << 6 << 1 << "#10000|F";
    QTest::newRow("kind 21 row 4") << 21 << 0 << cards << 4 << 1 << "";
    QTest::newRow("kind 19") << 19 << 0 << cards << 3 << 1 << "";
    QTest::newRow("kind 25") << 25 << 0 << cards << 3 << 1 << "";
    // A slot that takes cards but finds no fitting one still offers the text for none. That
    // differs from a row or kind without slots, which gets an empty list.
    QTest::newRow("no card found") << 2 << 0 << cardDefineRow("A", 1, 1) << 5 << 1 << "#10000";
    QTest::newRow("column 2") << 2 << 0 << cards << 5 << 2 << words({0, 1});
    QTest::newRow("column 3") << 2 << 0 << cards << 5 << 3 << "";
}

void PickListsTest::cardSlots()
{
    QFETCH(int, kind);
    QFETCH(int, group);
    QFETCH(QString, cards);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, expected);

    // The digit 1 stands at columns 1 to 3 without parameters. Columns 2 and 3 give two words and
    // nothing, so the digit means different things by column on this sheet.
    PickSheet& sheet =
        m_sheet(wordRows(999, 0, 3) + beforeEditRow(999, 0, "0111") + cards, QString(), kind);
    // The count is cut from 90 to 25 rows, which still includes row 20, the highest one asked
    // about.
    sheet.form.grdForm.setRows(25);
    sheet.show(999, group);
    QCOMPARE(sheet.list(row, col), expected);
}

void PickListsTest::monthColumns_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("expected");

    const QString months = QStringLiteral("Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec");
    // The cell to the left decides: a slash, with or without blanks around it, gives the months,
    // and other text gives an empty list instead of the table's.
    QTest::newRow("115 col 5 after /") << 115 << " / " << 5 << months;
    QTest::newRow("115 col 5 after text") << 115 << "12" << 5 << "";
    QTest::newRow("115 col 8 after /") << 115 << "/" << 8 << months;
    // Columns outside the month pattern go to the table even with a slash on their left. So does
    // column 5 of sheet 116, whose number differs from the first sheet's by 1.
    QTest::newRow("115 col 2 is no month column") << 115 << "/" << 2 << "|1|2";
    QTest::newRow("115 col 4") << 115 << "/" << 4 << "|1|2";
    QTest::newRow("1151 col 11 after /") << 1151 << "/" << 11 << months;
    QTest::newRow("116 col 5") << 116 << "/" << 5 << "|1|2";
}

void PickListsTest::monthColumns()
{
    QFETCH(int, mmc);
    QFETCH(QString, left);
    QFETCH(int, col);
    QFETCH(QString, expected);

    // Twenty digits reach past column 11, the highest one asked about, so an empty list cannot
    // come from a table row that is too short.
    PickSheet& sheet = m_sheet(beforeEditRow(mmc, 0, QString(20, u'3'), QStringList(20, "001002")));
    sheet.show(mmc);
    // Writes the text directly to the left of the cell asked about, so col must be at least 1.
    sheet.form.grdForm.setTextMatrix(3, col - 1, left);
    QCOMPARE(sheet.list(3, col), expected);
}

void PickListsTest::lastRowOf804()
{
    PickSheet& sheet = m_sheet(wordRows(804, 0, 30) +
                               beforeEditRow(804, 0, "333", {"001002", "001002", "001002"}));
    // Ten rows make row 9 the last one. There column 1 gets words 0, 1 and 30, while the row above
    // and the column beside it still take the table's list.
    sheet.form.grdForm.setRows(10);
    sheet.show(804);
    QCOMPARE(sheet.list(9, 1), words({0, 1, 30}));
    QCOMPARE(sheet.list(8, 1), kFromTable);
    QCOMPARE(sheet.list(9, 2), kFromTable);
}

void PickListsTest::missingTables_data()
{
    QTest::addColumn<QString>("dropInfo");
    QTest::addColumn<QString>("dropWork");
    QTest::addColumn<QString>("itemTable");
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("expected");

    const QString english = QStringLiteral("item_english");
    // The first three rows drop nothing and show what stations, cards and words give when all
    // tables are there. An empty list further down is then the result of the drop.
    QTest::newRow("all there, stations") << ""
                                         << "" << english << 308 << 2 << 1 << "#10000|201";
    QTest::newRow("all there, cards") << ""
                                      << "" << english << 999 << 2 << 1 << "#10000|A";
    QTest::newRow("all there, words") << ""
                                      << "" << english << 300 << 2 << 3 << "|w0|w1|w2";
    QTest::newRow("BeforeEdit") << "BeforeEdit"
                                << "" << english << 300 << 2 << 2 << "";
    // A language without item words of its own reads the English ones.
    QTest::newRow("language without words, word list")
        << ""
        << ""
        << "item_nothing" << 411 << 2 << 2 << "w0|w1|w2|w3|w4";
    QTest::newRow("language without words, table words")
        << ""
        << ""
        << "item_nothing" << 300 << 2 << 3 << "|w0|w1|w2";
    QTest::newRow("no item table, word list") << english << ""
                                              << "item_nothing" << 411 << 2 << 2 << "";
    // "No|Yes" does not come from the item words, so this list survives the loss of the word
    // table.
    QTest::newRow("no item table, fixed entries") << english << ""
                                                  << "item_nothing" << 7531 << 2 << 2 << "No|Yes";
    QTest::newRow("no item table, table words") << english << ""
                                                << "item_nothing" << 300 << 2 << 3 << "";
    QTest::newRow("card_define") << "card_define"
                                 << "" << english << 999 << 2 << 1 << "";
    QTest::newRow("LineType") << "LineType"
                              << "" << english << 308 << 2 << 1 << "";
    // The numbering plan is in the work database, so its table is named in the second column and
    // not in the first.
    QTest::newRow("numbering plan") << ""
                                    << "724" << english << 308 << 2 << 1 << "";
    // This is not a table name: the test takes it as a sign to drop the field kind and leave the
    // rest of card_define in place.
    QTest::newRow("card_define kind column") << "card_define_kind"
                                             << "" << english << 999 << 2 << 1 << "";
}

void PickListsTest::missingTables()
{
    QFETCH(QString, dropInfo);
    QFETCH(QString, dropWork);
    QFETCH(QString, itemTable);
    QFETCH(int, mmc);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, expected);

    // One set of rows serves all the cases: column 1 asks for stations of line type 308, column 2
    // for numbers and column 3 for words. Sheet 999 lists cards in column 1 instead, and system
    // kind 2, passed below, makes card A fit its row 2.
    const QString info = wordRows(mmc, 0, 5) +
                         beforeEditRow(mmc, 0, "0132", {"", "308", "001002", "000002"}) +
                         lineTypeRow(308, {7}) + cardDefineRow("A", 1, 1);
    PickSheet& sheet = m_sheet(info, planRow(1, 7, "201"), 2);
    sheet.state.gItemTable = itemTable;
    if (dropInfo == QStringLiteral("card_define_kind")) {
        QVERIFY_RESULT(sheet.state.gSheetInfoDb.dropField(QStringLiteral("card_define"),
                                                          QStringLiteral("kind")));
    } else if (!dropInfo.isEmpty()) {
        QVERIFY_RESULT(sheet.state.gSheetInfoDb.dropTable(dropInfo));
    }
    // Follows the changes to the sheet information, so that the case does not run on what was
    // there before the drop. The numbering plan goes afterwards, and the list still has to cope
    // with its absence.
    sheet.reread();
    if (!dropWork.isEmpty())
        QVERIFY_RESULT(sheet.state.gWorkDb.dropTable(dropWork));
    sheet.show(mmc);
    QCOMPARE(sheet.list(row, col), expected);
}

VARNIK_TEST_GUILESS_MAIN(PickListsTest)
} // namespace pick_lists_test
#include "pick_lists_test.moc"
