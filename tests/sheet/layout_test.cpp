/*
 * Draws sheets from layout and caption rows written as SQL and checks what ends up in the grid,
 * the tenant and group selectors and the message list. The helpers build the INSERT statements, a
 * SheetHarness made from them supplies the form and the state, and DrawSheetForm or
 * RedrawSheetForm then works on its context. Whatever a case needs in the state or on the form
 * beforehand has to be set between building the harness and drawing. Each test function builds its
 * own harness, so nothing carries over between cases, and the data functions supply the rows for
 * the tests that run more than once.
 */
#include <algorithm>

#include <QRegularExpression>
#include <QtTest>

#include "support/test_main.h"

#include "sheet/sheet_layout.h"
#include "sheet_harness.h"
#include "shell/lookups.h"

namespace layout_test {

namespace {

// A layout row: flags, fixed columns and rows, columns, rows, and optional extras.
QString layout(int mmc, const QString& flags, int fixedCols, int fixedRows, const QString& cols,
               const QString& rows, const QString& extraColumns = QString(),
               const QString& extraValues = QString())
{
    // Chained arg() calls fill the lowest remaining number, so the order of the calls has to
    // follow %1 to %8. Columns and rows come as text so that a case can pass "NULL" for the row
    // count. Extra columns and extra values each bring their own leading comma and must match in
    // number and order.
    return QStringLiteral(
               "INSERT INTO sheet_draw (mmc_no, selector_flags, fixed_cols, fixed_rows, col_count, "
               "row_count, default_col_width, default_row_height%1) VALUES (%2, '%3', %4, %5, %6, "
               "%7, 900, "
               "300%8);\n")
        .arg(extraColumns.isEmpty() ? QString() : QStringLiteral(", ") + extraColumns)
        .arg(mmc)
        .arg(flags)
        .arg(fixedCols)
        .arg(fixedRows)
        .arg(cols, rows)
        .arg(extraValues.isEmpty() ? QString() : QStringLiteral(", ") + extraValues);
}

// Captions "c<id>" for ids 0 to count - 1, and the selector captions.
QString captions(int mmc, int count)
{
    // The second arg() fills both places marked %2, so id 4 gives the text 'c4'. Keep count at 300
    // or below, or the numbered captions run into ids 300 and 301 of the selector captions.
    QString sql;
    for (int id = 0; id < count; ++id)
        sql +=
            QStringLiteral("INSERT INTO mmc_text (mmc_no, text_id, text) VALUES (%1, %2, 'c%2');\n")
                .arg(mmc)
                .arg(id);
    sql +=
        QStringLiteral("INSERT INTO mmc_text (mmc_no, text_id, text) VALUES (%1, 300, 'Tenant');\n")
            .arg(mmc);
    sql +=
        QStringLiteral("INSERT INTO mmc_text (mmc_no, text_id, text) VALUES (%1, 301, 'Group');\n")
            .arg(mmc);
    return sql;
}

// Joins all cells of one row, fixed columns included. Empty cells still count: two empty cells
// read "|", and "c3||" is a caption followed by two empty cells.
QString cellsOf(const Grid& grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid.Cols(); ++c)
        cells << grid.TextMatrix(row, c);
    return cells.join(u'|');
}

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void headerRules_data();
    void headerRules();
    void captionsFromTheLanguageTableOrTheirOwnText();
    void captionOfTheFirstRowThatApplies_data();
    void captionOfTheFirstRowThatApplies();
    void selectorsBySystemKind_data();
    void selectorsBySystemKind();
    void sizesAndNullRules();
    void noLayoutTellsTheUserAndChangesNothing();
    void subSheetsOf845();
    void firstApplicableRowWins();
    void redrawUsesTheGeneralRuleAndLeavesTheSelectors();
};

// The expected rows show where each caption id lands. Under the general rule with 3 columns, ids 0
// to 2 fill the fixed row, then ids 3 and 4 go down the fixed column below it.
void LayoutTest::headerRules_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("layoutRow");
    QTest::addColumn<QStringList>("rows"); // expected cells of the first rows, "|" between cells
    QTest::newRow("general rule") << 101 << 303 << layout(101, "00", 1, 1, "3", "3")
                                  << QStringList{"c0|c1|c2", "c3||", "c4||"};
    // Column c takes ids 2c and 2c + 1 in one cell, so column 1 holds c2 above c3. The row below
    // has no fixed column and stays empty.
    QTest::newRow("paired captions in row 0")
        << 110 << 303 << layout(110, "00", 0, 1, "2", "2") << QStringList{"c0\r\nc1|c2\r\nc3", "|"};
    // Versions 200 and 199 stand on both sides of the boundary. From 200 the first row is paired
    // and c4 follows in the second fixed row. Below 200 the ids run along both fixed rows, and c4
    // is left for the fixed column of row 2.
    QTest::newRow("615 from 2.00") << 615 << 200 << layout(615, "00", 1, 2, "2", "3")
                                   << QStringList{"c0\r\nc1|c2\r\nc3", "c4|", "|"};
    QTest::newRow("615 before 2.00: the general rule")
        << 615 << 199 << layout(615, "00", 1, 2, "2", "3") << QStringList{"c0|c1", "c2|c3", "c4|"};
    // The second line comes from the id one full row further on: with 2 columns, column 0 joins c0
    // and c2, and column 1 joins c1 and c3.
    QTest::newRow("804: two lines, line feed first")
        << 804 << 303 << layout(804, "00", 0, 1, "2", "1") << QStringList{"c0\n\rc2|c1\n\rc3"};
    // Column 0 stays empty although c0 exists, columns 1 and 2 take one caption, and the columns
    // after the 3 fixed ones add the id 5 further on: c3 with c8, c4 with c9.
    QTest::newRow("425: merged row 0") << 425 << 303 << layout(425, "00", 3, 1, "5", "1")
                                       << QStringList{"|c1|c2|c3\n\rc8|c4\n\rc9"};
    // The same pattern with 3 columns and 2 fixed ones: column 2 joins c2 and c5.
    QTest::newRow("413") << 413 << 303 << layout(413, "00", 2, 1, "3", "1")
                         << QStringList{"|c1|c2\n\rc5"};
    // Ids run down each column before moving right, so column 1 holds c2 above c3. The general
    // rule would run along the rows instead.
    QTest::newRow("112: two header rows")
        << 112 << 303 << layout(112, "00", 0, 2, "2", "3") << QStringList{"c0|c2", "c1|c3", "|"};
    // Column 0 repeats the pair c0 and c6 in both header rows, while the other columns take row *
    // 6 + column: row 1, column 3 is c9.
    QTest::newRow("734") << 734 << 303 << layout(734, "00", 0, 2, "6", "2")
                         << QStringList{"c0\n\rc6|c1|c2|c3|c4|c5", "c0\n\rc6|c7|c8|c9|c10|c11"};
}

void LayoutTest::headerRules()
{
    QFETCH(int, mmc);
    QFETCH(int, version);
    QFETCH(QString, layoutRow);
    QFETCH(QStringList, rows);
    // Forty captions reach well past id 11, the highest one in the expected rows, so a wrong id
    // shows up as a wrong caption and not as an empty cell.
    SheetHarness h(layoutRow + captions(mmc, 40));
    h.state.gDbVersion = version;
    // The call takes variables and may change the sheet number, as the sub-sheet test shows. A
    // copy keeps mmc as it was for the comparison further down.
    int number = mmc, tenant = 0, group = 0;
    QVERIFY(DrawSheetForm(*h.context, number, tenant, group));
    for (int r = 0; r < rows.size(); ++r)
        QCOMPARE(cellsOf(h.form.grdForm, r), rows.at(r));

    // The ids the database checks expect captions for are those drawn.
    const Grid& grid = h.form.grdForm;
    // Collects the ids back out of the drawn text. Header rows are read across all columns, the
    // rows below them just in their fixed columns. A paired cell such as "c0\r\nc1" holds two
    // captions, hence a global match for each cell.
    QList<int> drawn;
    static const QRegularExpression captionId(QStringLiteral("c(\\d+)"));
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < (r < grid.FixedRows() ? grid.Cols() : grid.FixedCols()); ++c)
            for (const auto& match : captionId.globalMatch(grid.TextMatrix(r, c)))
                drawn.append(match.captured(1).toInt());
    QList<int> expected = headerCaptionIds(
        mmc, {grid.FixedCols(), grid.FixedRows(), grid.Cols(), grid.Rows()}, version);
    // std::unique removes neighbours that are equal, so the list has to be sorted first. Sheet 734
    // draws c0 and c6 twice. The expected list is sorted but keeps its duplicates, so an id that
    // headerCaptionIds gave twice would fail the comparison.
    std::sort(drawn.begin(), drawn.end());
    drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(expected, drawn);
    if (mmc == 425) {
        QCOMPARE(h.form.grdForm.MergeCells(), 5);
        QVERIFY(h.form.grdForm.MergeRow(0));
    }
}

void LayoutTest::captionsFromTheLanguageTableOrTheirOwnText()
{
    // Four columns need ids 0 to 3, and id 3 has no row at all. The blanks around ' own text '
    // show that a row's own text is trimmed.
    SheetHarness h(layout(101, "00", 0, 1, "4", "1") + QStringLiteral(R"(
INSERT INTO mmc_text (mmc_no, text_id, text, lang_id) VALUES (101, 0, 'own', 131);
INSERT INTO mmc_text (mmc_no, text_id, text, lang_id) VALUES (101, 1, ' own text ', 32767);
INSERT INTO mmc_text (mmc_no, text_id, text, lang_id) VALUES (101, 2, NULL, NULL);
)"));
    h.state.gLangTexts.insert(131, 0, QStringLiteral("Language"));
    // The columns must exist before the draw so that cell 0,2 can hold a text. That text shows
    // that drawing does not clear the cells first.
    h.form.grdForm.setCols(4);
    h.form.grdForm.setTextMatrix(0, 2, QStringLiteral("kept"));
    int mmc = 101, tenant = 0, group = 0;
    QVERIFY(DrawSheetForm(*h.context, mmc, tenant, group));
    // A text number wins over the row's own text; 32767 means none; a row
    // with neither leaves the cell as it was; no row at all gives "".
    QCOMPARE(cellsOf(h.form.grdForm, 0), QStringLiteral("Language|own text|kept|"));
}

void LayoutTest::captionOfTheFirstRowThatApplies_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("row0");
    // For id 2 the row for every kind stands before the one for kind 2, so even kind 2 gets
    // "general": the order of the rows decides, not how closely a row fits.
    QTest::newRow("the kind's own rows") << 2 << "kind two|two only|general";
    QTest::newRow("rows of another kind passed over") << 3 << "general||general";
}

void LayoutTest::captionOfTheFirstRowThatApplies()
{
    QFETCH(int, kind);
    QFETCH(QString, row0);
    // A mask has 37 characters, one for each kind, counted from 1: the '1' in second place applies
    // to kind 2 alone. The SQL quotes are part of the string, so the statement adds none around
    // it.
    const QString kindTwoOnly = QStringLiteral("'01") + QString(35, u'0') + u'\'';
    const QString everyKind = u'\'' + QString(37, u'1') + u'\'';
    const QString row = QStringLiteral(
        "INSERT INTO mmc_text (mmc_no, text_id, text, \"System\") VALUES (101, %1, '%2', %3);\n");
    SheetHarness h(layout(101, "00", 0, 1, "3", "1") +
                   row.arg(0).arg(QStringLiteral("kind two"), kindTwoOnly) +
                   row.arg(0).arg(QStringLiteral("general"), everyKind) +
                   row.arg(1).arg(QStringLiteral("two only"), kindTwoOnly) +
                   row.arg(2).arg(QStringLiteral("general"), everyKind) +
                   row.arg(2).arg(QStringLiteral("kind two"), kindTwoOnly));
    h.state.gSystemKind = quint8(kind);
    int mmc = 101, tenant = 0, group = 0;
    QVERIFY(DrawSheetForm(*h.context, mmc, tenant, group));
    QCOMPARE(cellsOf(h.form.grdForm, 0), row0);
}

void LayoutTest::selectorsBySystemKind_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("tenantShown");
    QTest::addColumn<QStringList>("tenants");
    // A hidden selector is still filled: the tenant list holds its two entries although it is not
    // shown.
    QTest::newRow("kind 12: most sheets hide the tenant")
        << 101 << 12 << false << QStringList{"1", "2"};
    // One list of thirty serves two rows: kind 12 uses all of it, kind 25 its first ten. On sheet
    // 701 "All" follows the numbers as an extra entry, so kind 25 ends up with 11 entries.
    QStringList thirty;
    for (int n = 1; n <= 30; ++n)
        thirty << QString::number(n);
    QStringList ten = thirty.mid(0, 10);
    QTest::newRow("kind 12: 701 shows it, 30 tenants")
        << 701 << 12 << true << thirty + QStringList{"All"};
    QTest::newRow("kind 25: 701 lists 10") << 701 << 25 << true << ten + QStringList{"All"};
    QTest::newRow("kind 20: 324 shows it") << 324 << 20 << true << QStringList{"1"};
    QTest::newRow("kind 20: others hide it") << 101 << 20 << false << QStringList{"1", "2"};
    QTest::newRow("kind 31: shown") << 101 << 31 << true << QStringList{"1", "2"};
    QTest::newRow("803 on kind 6") << 803 << 6 << true << QStringList{"1", "2", "3"};
    QTest::newRow("803 on kind 35") << 803 << 35 << true << QStringList{"1", "2", "3"};
    QTest::newRow("803 on kind 1") << 803 << 1 << true << QStringList{"1", "2"};
    QTest::newRow("324 on kind 7") << 324 << 7 << true << QStringList{"1", "2", "3"};
    QTest::newRow("701 on kind 18") << 701 << 18 << true << QStringList{"1", "2", "3", "4", "All"};
}

void LayoutTest::selectorsBySystemKind()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(bool, tenantShown);
    QFETCH(QStringList, tenants);
    // Flags "11" ask for both selectors, so where the tenant is hidden the system kind and the
    // sheet number decide it.
    SheetHarness h(layout(mmc, "11", 1, 1, "2", "2") + captions(mmc, 4), QString(), kind);
    h.state.gLangTexts.insert(8612, 0, QStringLiteral("All"));
    // An entry from before the draw shows that the group list is emptied and not just added to.
    h.form.cboGroup.AddItem(QStringLiteral("left over"));
    int number = mmc, tenant = 0, group = 0;
    QVERIFY(DrawSheetForm(*h.context, number, tenant, group));
    QCOMPARE(h.form.cboTenant.Visible(), tenantShown);
    QCOMPARE(h.form.lblTenant.visible, tenantShown);
    QCOMPARE(h.form.cboTenant.items(), tenants);
    // Tenant 0 selects the first entry, which reads "1": the variable counts from 0, the texts
    // from 1.
    QCOMPARE(h.form.cboTenant.Text(), QStringLiteral("1"));
    QCOMPARE(h.form.lblTenant.caption, QStringLiteral("Tenant"));
    QVERIFY(h.form.cboGroup.Visible());
    QCOMPARE(h.form.lblGroup.caption, QStringLiteral("Group"));
    QVERIFY(!h.form.cboGroup.items().contains(QStringLiteral("left over")));
}

void LayoutTest::sizesAndNullRules()
{
    // Gives each of the columns 0 to 20 its own width, 1000 plus its number, so that a width read
    // from the wrong place would show. The grid has 23 columns, which leaves 21 and 22 to the
    // default of 900.
    QString widths;
    QString values;
    for (int i = 0; i <= 20; ++i) {
        widths += QStringLiteral(", col_width_%1").arg(i);
        values += QStringLiteral(", %1").arg(1000 + i);
    }
    // The word NULL goes into the statement unquoted and so leaves the row count empty. Only row 0
    // gets a height of its own, 500; the other rows take the default of 300.
    SheetHarness h(layout(601, "00", 1, 6, "23", "NULL", QStringLiteral("row_height_0") + widths,
                          QStringLiteral("500") + values) +
                   captions(601, 200));
    // A value other than 0 is needed here, or the check for 0 after the draw would prove nothing.
    h.form.grdForm.setRowHeightMin(123);
    int mmc = 601, tenant = 0, group = 0;
    QVERIFY(DrawSheetForm(*h.context, mmc, tenant, group));
    const Grid& grid = h.form.grdForm;
    QCOMPARE(grid.Rows(), 6); // no rows given: the fixed rows only
    QCOMPARE(grid.ColWidth(3), 1003);
    QCOMPARE(grid.ColWidth(20), 1020);
    QCOMPARE(grid.ColWidth(21), 900); // past column 20 always the default
    QCOMPARE(grid.RowHeight(0), 500);
    QCOMPARE(grid.RowHeight(1), 300);
    QCOMPARE(grid.RowHeight(5), 300); // past fixed row 4 always the default
    QCOMPARE(grid.RowHeightMin(), 0); // 601 and 603 allow hidden rows
    QCOMPARE(grid.ColAlignment(7), GridAlign::CenterCenter);

    // A layout without fixed rows keeps the grid's minimum row height.
    SheetHarness other(layout(102, "00", 0, 0, "2", "3") + captions(102, 10));
    other.form.grdForm.setRowHeightMin(123);
    int number = 102;
    QVERIFY(DrawSheetForm(*other.context, number, tenant, group));
    QCOMPARE(other.form.grdForm.RowHeightMin(), 123);
}

void LayoutTest::noLayoutTellsTheUserAndChangesNothing()
{
    // Captions but no layout row: the draw has to fail before it touches the form. The 7 rows and
    // the "kept" entry below are there to be found unchanged afterwards.
    SheetHarness h(captions(101, 4));
    h.state.gLangTexts.insert(2340, 0, QStringLiteral("No layout"));
    h.form.grdForm.setRows(7);
    h.form.cboGroup.AddItem(QStringLiteral("kept"));
    int mmc = 101, tenant = 0, group = 0;
    QVERIFY(!DrawSheetForm(*h.context, mmc, tenant, group));
    QCOMPARE(h.ui.scripted.shown, QStringList{QStringLiteral("No layout")});
    QCOMPARE(h.form.grdForm.Rows(), 7);
    QCOMPARE(h.form.cboGroup.ListCount(), 1);
}

void LayoutTest::subSheetsOf845()
{
    // Group 0 selects sheet 8450. Group 1 selects 8451, and so does -3: a negative group is not
    // taken for 0.
    for (const auto& [group, expected] :
         {std::pair{0, 8450}, std::pair{1, 8451}, std::pair{-3, 8451}}) {
        // The two layouts differ in their column count, 1 and 2, so the grid itself shows which
        // one was read. The sheet number is written back into mmc and into txtTemp.
        SheetHarness h(layout(8450, "00", 0, 1, "1", "1") + layout(8451, "00", 0, 1, "2", "1"));
        int mmc = 845, tenant = 0, g = group;
        QVERIFY(DrawSheetForm(*h.context, mmc, tenant, g));
        QCOMPARE(mmc, expected);
        QCOMPARE(h.form.txtTemp, QString::number(expected));
        QCOMPARE(h.form.grdForm.Cols(), expected == 8450 ? 1 : 2);
    }
}

void LayoutTest::firstApplicableRowWins()
{
    // The row with 5 columns is for kind 2 and is passed over. Both rows after it apply, and the
    // earlier one gives the 3 columns.
    const QString kindTwoOnly = QStringLiteral("'01") + QString(35, u'0') + u'\'';
    SheetHarness h(layout(101, "00", 0, 1, "5", "1", QStringLiteral("\"System\""), kindTwoOnly) +
                   layout(101, "00", 0, 1, "3", "1") + layout(101, "00", 0, 1, "4", "1"));
    int mmc = 101, tenant = 0, group = 0;
    QVERIFY(DrawSheetForm(*h.context, mmc, tenant, group));
    QCOMPARE(h.form.grdForm.Cols(), 3);
}

void LayoutTest::redrawUsesTheGeneralRuleAndLeavesTheSelectors()
{
    // The flags ask for both selectors, so a full draw would fill them. The entries, the index and
    // the caption set below must survive the redraw.
    SheetHarness h(layout(804, "11", 0, 1, "2", "1") + captions(804, 10));
    h.form.cboTenant.AddItem(QStringLiteral("1"));
    h.form.cboTenant.AddItem(QStringLiteral("2"));
    h.form.cboTenant.setListIndex(1);
    h.form.lblTenant.caption = QStringLiteral("as it was");
    int mmc = 804, tenant = 1, group = 0;
    QVERIFY(RedrawSheetForm(*h.context, mmc, tenant, group));
    QCOMPARE(cellsOf(h.form.grdForm, 0), QStringLiteral("c0|c1")); // not the two-line rule of 804
    QCOMPARE(h.form.cboTenant.ListIndex(), 1);
    QCOMPARE(h.form.lblTenant.caption, QStringLiteral("as it was"));
}

VARNIK_TEST_GUILESS_MAIN(LayoutTest)
} // namespace layout_test
#include "layout_test.moc"
