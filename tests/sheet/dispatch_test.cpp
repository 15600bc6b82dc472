/*
 * Tests how a sheet number is routed to the family that displays or saves it, and what the
 * dispatcher does around the family's procedure: notices, sorting, the transaction and the check
 * of edited texts. Tests that dispatch build a SheetHarness, register lambdas as a family's
 * display and save procedures where they need them, and call SetSheetForEachMMC() or
 * SaveSheetForEachMMC(). A family has to be registered before the call that should reach it. Where
 * edits are checked, the sheet has to be displayed before it is saved, because the save compares
 * its cells with what was shown. The lambdas write to locals of the test, which are read after the
 * call.
 */
#include <QtTest>

#include "support/test_main.h"

#include "platform/dao/recordset.h"
#include "sheet/sheet_dispatch.h"
#include "sheet_harness.h"
#include "shell/lookups.h"

namespace dispatch_test {

using F = SheetFamilyId;
using Side = SheetFamilyRegistry::Side;

namespace {

// Fills `rows` data rows with the given station numbers in column 1.
SheetProc fillRows(QStringList stations)
{
    // The list is captured by value because the procedure is kept in the registry and runs long
    // after fillRows() has returned.
    return [stations](SheetContext& c, int&, int&, int&) -> Result<void> {
        Grid& grid = c.form.grdForm;
        // The row count includes the fixed rows: three stations under one header row make a grid
        // of 4 rows, with data in rows 1 to 3.
        grid.setRows(grid.FixedRows() + int(stations.size()));
        for (int i = 0; i < stations.size(); ++i) {
            // Column 0 records the order of filling (p0, p1, ...), so a test can tell whether a
            // sort moved whole rows or just the station cells.
            grid.setTextMatrix(grid.FixedRows() + i, 0, QStringLiteral("p%1").arg(i));
            grid.setTextMatrix(grid.FixedRows() + i, 1, stations.at(i));
        }
        return {};
    };
}

// Leaves the grid with its fixed rows and no data rows; a display procedure or the test itself
// adds those later. The totals are set before the fixed counts so that the fixed part fits within
// the grid. Callers that use fillRows() need at least 2 columns.
void prepareGrid(SheetForm& form, int fixedRows, int cols, int fixedCols = 1)
{
    form.grdForm.setCols(cols);
    form.grdForm.setRows(fixedRows);
    form.grdForm.setFixedRows(fixedRows);
    form.grdForm.setFixedCols(fixedCols);
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data: that one runs first and
// fills a table, then the test runs once for each row of it.
class DispatchTest : public QObject
{
    Q_OBJECT

private slots:
    void routingTable_data();
    void routingTable();
    void familiesSeeTheirItemWords();
    void emptySheetNotice_data();
    void emptySheetNotice();
    void secondGridOf807();
    void hintsOf8351ByVersion();
    void portSheetsAreSortedAndTheCursorGoesHome();
    void unregisteredFamilyShowsTheLayoutOnly();
    void failedSaveLeavesTheTablesAsTheyWere();
    void stepsAfterTheCommit_data();
    void stepsAfterTheCommit();
    void saveOf845GoesToItsSubSheet();
    void lettersTheCodePageLacksNeverReachTheFile_data();
    void lettersTheCodePageLacksNeverReachTheFile();
};

void DispatchTest::routingTable_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<F>("display");
    QTest::addColumn<F>("save");
    // The entries sit on the borders between families, where neither the leading digits nor the
    // order of the numbers decides: 313 and 315 go to Mmc310 but 314 to Mmc300, and 4331 goes to
    // Mmc430 but 433 to Mmc300. Display and save differ for 1081 and 1082, which are shown by
    // Mmc100 and saved by Mmc900. Numbers outside the other families, such as 99, 5000, -1 and
    // 8376, end in Mmc900 as well.
    const std::tuple<int, F, F> routes[] = {
        {100, F::Mmc100, F::Mmc100},  {109, F::Mmc100, F::Mmc100},   {1022, F::Mmc100, F::Mmc100},
        {1081, F::Mmc100, F::Mmc900}, {1082, F::Mmc100, F::Mmc900},  {110, F::Mmc110, F::Mmc110},
        {1151, F::Mmc110, F::Mmc110}, {2021, F::Mmc200, F::Mmc200},  {299, F::Mmc210, F::Mmc210},
        {314, F::Mmc300, F::Mmc300},  {408, F::Mmc300, F::Mmc300},   {433, F::Mmc300, F::Mmc300},
        {3041, F::Mmc300, F::Mmc300}, {313, F::Mmc310, F::Mmc310},   {315, F::Mmc310, F::Mmc310},
        {3141, F::Mmc310, F::Mmc310}, {407, F::Mmc400, F::Mmc400},   {409, F::Mmc400, F::Mmc400},
        {419, F::Mmc410, F::Mmc410},  {4261, F::Mmc420, F::Mmc420},  {432, F::Mmc430, F::Mmc430},
        {434, F::Mmc430, F::Mmc430},  {4331, F::Mmc430, F::Mmc430},  {509, F::Mmc500, F::Mmc500},
        {599, F::Mmc510, F::Mmc510},  {6031, F::Mmc600, F::Mmc600},  {699, F::Mmc610, F::Mmc610},
        {7092, F::Mmc700, F::Mmc700}, {7141, F::Mmc710, F::Mmc710},  {7261, F::Mmc720, F::Mmc720},
        {739, F::Mmc730, F::Mmc730},  {749, F::Mmc740, F::Mmc740},   {7531, F::Mmc750, F::Mmc750},
        {8071, F::Mmc800, F::Mmc800}, {8202, F::Mmc810, F::Mmc810},  {8375, F::Mmc830, F::Mmc830},
        {8361, F::Mmc830, F::Mmc830}, {845, F::Mmc840, F::Mmc840},   {8480, F::Mmc840, F::Mmc840},
        {8511, F::Mmc850, F::Mmc850}, {899, F::Mmc850, F::Mmc850},   {900, F::Mmc900, F::Mmc900},
        {999, F::Mmc900, F::Mmc900},  {99, F::Mmc900, F::Mmc900},    {1000, F::Mmc900, F::Mmc900},
        {5000, F::Mmc900, F::Mmc900}, {20000, F::Mmc900, F::Mmc900}, {-1, F::Mmc900, F::Mmc900},
        {8376, F::Mmc900, F::Mmc900}};
    // The sheet number serves as the row's name, so a failure names the sheet that was routed
    // wrongly.
    for (const auto& [mmc, display, save] : routes)
        QTest::addRow("%d", mmc) << mmc << display << save;
}

void DispatchTest::routingTable()
{
    QFETCH(int, mmc);
    QFETCH(F, display);
    QFETCH(F, save);
    QCOMPARE(SheetFamilyRegistry::familyOf(mmc, Side::Display), display);
    QCOMPARE(SheetFamilyRegistry::familyOf(mmc, Side::Save), save);
}

void DispatchTest::familiesSeeTheirItemWords()
{
    // Sheets 101 and 102 both have a text with id 1. Reading "ON" for it shows that the family
    // gets the words of its own sheet and not those of 102.
    SheetHarness h(QStringLiteral(R"(
INSERT INTO item_english (mmc_no, text_id, text) VALUES (101, 1, 'ON');
INSERT INTO item_english (mmc_no, text_id, text) VALUES (102, 1, 'other sheet');
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text) VALUES (101, 2, 0, 'None');
)"));
    QString word;
    QString fallback;
    // The words are fetched inside the procedure because the item and default tables are open only
    // while it runs; the results are copied out to be compared afterwards.
    h.registry.registerFamily(F::Mmc100, {[&](SheetContext& c, int&, int&, int&) -> Result<void> {
                                              word = GetItemTextById(c.state, *c.items, 1);
                                              fallback = GetDefaultValue(c.state, *c.defaults, 2, 0,
                                                                         0, false);
                                              return {};
                                          },
                                          {}});
    prepareGrid(h.form, 1, 2);
    SetSheetForEachMMC(*h.context, 101, 0, 0);
    QCOMPARE(word, QStringLiteral("ON"));
    QCOMPARE(fallback, QStringLiteral("None"));
    QVERIFY(!h.context->items); // open only for the dispatch
}

void DispatchTest::emptySheetNotice_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("dataCols");
    QTest::addColumn<int>("groupEntries");
    QTest::addColumn<bool>("notice");
    // What counts as empty depends on the sheet. 101 goes by its data rows, 601 by its data
    // columns, so 3 rows without a data column still bring the notice, and 117 also needs an entry
    // in the station selector. 705 and 8351 bring no notice here even without rows.
    QTest::newRow("rows: no notice") << 101 << 2 << 1 << 0 << false;
    QTest::newRow("no rows: notice") << 101 << 0 << 1 << 0 << true;
    QTest::newRow("601 with columns but no rows: no notice") << 601 << 0 << 2 << 0 << false;
    QTest::newRow("601 without data columns: notice") << 601 << 3 << 0 << 0 << true;
    QTest::newRow("117 without stations in the selector") << 117 << 2 << 1 << 0 << true;
    QTest::newRow("117 with stations") << 117 << 2 << 1 << 3 << false;
    QTest::newRow("705 reports for itself") << 705 << 0 << 1 << 0 << false;
    QTest::newRow("8351 never") << 8351 << 0 << 1 << 0 << false;
}

void DispatchTest::emptySheetNotice()
{
    QFETCH(int, mmc);
    QFETCH(int, rows);
    QFETCH(int, dataCols);
    QFETCH(int, groupEntries);
    QFETCH(bool, notice);
    // No family is registered, so the grid keeps the rows and columns given here and the notice
    // depends on them alone.
    SheetHarness h{QString()};
    h.state.gLangTexts.insert(2247, 0, QStringLiteral("No data"));
    prepareGrid(h.form, 1, 1 + dataCols);
    // One header row is added to the data rows, as one fixed column was added above: 601 with 3
    // rows and no data columns is a grid of 4 rows and 1 column.
    h.form.grdForm.setRows(1 + rows);
    for (int i = 0; i < groupEntries; ++i)
        h.form.cboGroup.AddItem(QString::number(201 + i));
    h.form.setButtonEnabled(SheetForm::kSaveButton, !notice);
    SetSheetForEachMMC(*h.context, mmc, 0, 0);
    QCOMPARE(h.ui.scripted.shown.contains(QStringLiteral("No data")), notice);
    if (mmc != 705 && mmc != 8351) {
        QCOMPARE(h.form.buttonEnabled(SheetForm::kSaveButton), !notice);
        QCOMPARE(h.form.buttonEnabled(SheetForm::kPrintButton), !notice);
    }
    // Besides the message, 117 explains itself in the info label, which points to MMC611; the
    // other sheets of this table leave the label hidden.
    QCOMPARE(h.form.lblInfo.visible, mmc == 117 && notice);
    if (mmc == 117 && notice)
        QVERIFY(h.form.lblInfo.caption.contains(QStringLiteral("MMC611")));
    // The grid is shown in every case, with or without the notice.
    QVERIFY(h.form.grdFormVisible);
}

void DispatchTest::secondGridOf807()
{
    // The selector entry decides which of the two grids is seen, and one of them is hidden each
    // time. Letter case counts: " ALL " shows grdForm, while "all" is treated like "FX" and shows
    // grdToll.
    for (const auto& [entry, formShown] :
         {std::pair{" ALL ", true}, std::pair{"all", false}, std::pair{"FX", false}}) {
        // A new harness for each entry keeps the selector at exactly one entry.
        SheetHarness h{QString()};
        prepareGrid(h.form, 1, 2);
        h.form.grdForm.setRows(3);
        h.form.cboGroup.AddItem(QString::fromLatin1(entry));
        SetSheetForEachMMC(*h.context, 807, 0, 0);
        QCOMPARE(h.form.grdFormVisible, formShown);
        QCOMPARE(h.form.grdTollVisible, !formShown);
    }
}

void DispatchTest::hintsOf8351ByVersion()
{
    // Version 213 is the border: 212 still shows the hint, 213 hides it. Below it the group in
    // lblIndex2 picks the text, G723.1 for group 0 and X 10ms for group 1.
    for (const auto& [version, group, hint] :
         {std::tuple{212, "0", "G723.1"}, std::tuple{212, "1", "X 10ms"},
          std::tuple{213, "0", ""}}) {
        SheetHarness h{QString()};
        h.state.gDbVersion = version;
        prepareGrid(h.form, 1, 2);
        h.form.lblIndex2 = QString::fromLatin1(group);
        SetSheetForEachMMC(*h.context, 8351, 0, 0);
        QCOMPARE(h.form.lblInfo.visible, version < 213);
        QVERIFY(h.form.lblInfo.caption.contains(QString::fromLatin1(hint)));
        // The grid has no data rows here, yet 8351 must not report that.
        QVERIFY(h.ui.scripted.shown.isEmpty());
    }
}

void DispatchTest::portSheetsAreSortedAndTheCursorGoesHome()
{
    SheetHarness h{QString()};
    h.registry.registerFamily(
        F::Mmc100,
        {fillRows({QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("201")}), {}});
    h.registry.registerFamily(F::Mmc110,
                              {fillRows({QStringLiteral("10"), QStringLiteral("9")}), {}});
    prepareGrid(h.form, 1, 3);
    SetSheetForEachMMC(*h.context, 101, 0, 0);
    const Grid& grid = h.form.grdForm;
    // Stations are ordered as numbers: 9, 10, 201. Ordered as text they would come out as 10, 201,
    // 9.
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("9"));
    QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("10"));
    QCOMPARE(grid.TextMatrix(3, 1), QStringLiteral("201"));
    QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("p1")); // whole rows moved
    // The sort and the filling must not leave the cursor behind in the data; it ends on the top
    // left cell, which is in the fixed part.
    QCOMPARE(grid.Row(), 0);
    QCOMPARE(grid.Col(), 0);

    // 113 is not sorted.
    SheetHarness other{QString()};
    other.registry.registerFamily(F::Mmc110,
                                  {fillRows({QStringLiteral("10"), QStringLiteral("9")}), {}});
    prepareGrid(other.form, 1, 3);
    SetSheetForEachMMC(*other.context, 113, 0, 0);
    QCOMPARE(other.form.grdForm.TextMatrix(1, 1), QStringLiteral("10"));
    QCOMPARE(sortColumnOf(1081), 0);
    QCOMPARE(sortColumnOf(4251), 1);
}

void DispatchTest::unregisteredFamilyShowsTheLayoutOnly()
{
    // Sheet 432 belongs to Mmc430, which is not registered here. Displaying it keeps the header
    // already in the grid and reports the lack of rows, and saving it succeeds without doing
    // anything for the family.
    SheetHarness h{QString()};
    h.state.gLangTexts.insert(2247, 0, QStringLiteral("No data"));
    prepareGrid(h.form, 1, 3);
    h.form.grdForm.setTextMatrix(0, 1, QStringLiteral("header"));
    SetSheetForEachMMC(*h.context, 432, 0, 0);
    QCOMPARE(h.form.grdForm.TextMatrix(0, 1), QStringLiteral("header"));
    QCOMPARE(h.ui.scripted.shown, QStringList{QStringLiteral("No data")});
    // The number needs a variable because the save takes it by reference and may change it, as it
    // does for 845.
    int mmc = 432;
    auto saved = SaveSheetForEachMMC(*h.context, mmc, 0, 0);
    QVERIFY(saved.ok());
}

void DispatchTest::failedSaveLeavesTheTablesAsTheyWere()
{
    SheetHarness h(QString(),
                   QStringLiteral("INSERT INTO \"724\" (port_no, tenant1_no) VALUES (1, '201');"));
    bool failHalfWay = true;
    // The save deletes port 1 and adds port 2 before it fails, and it undoes nothing itself. That
    // port 1 is there again afterwards is the work of the dispatcher, which has to roll back when
    // a procedure returns an error.
    h.registry.registerFamily(
        F::Mmc720,
        {{}, [&](SheetContext& c, int&, int&, int&) -> Result<void> {
             dao::Database& db = c.state.gWorkDb;
             if (auto d = db.deleteRows(QStringLiteral("724")); !d)
                 return d.error();
             if (auto i = db.insertRow(QStringLiteral("724"), {{QStringLiteral("port_no"), 2}}); !i)
                 return i.error();
             if (failHalfWay) // a value the table refuses
                 if (auto bad =
                         db.insertRow(QStringLiteral("724"), {{QStringLiteral("device"), 999}});
                     !bad)
                     return bad.error();
             return {};
         }});
    int mmc = 724;
    auto saved = SaveSheetForEachMMC(*h.context, mmc, 0, 0);
    QVERIFY(!saved.ok());
    QCOMPARE(tableRows(h.state.gWorkDb, QStringLiteral("724"), u'|', 1),
             QStringList{QStringLiteral("1")});

    // The lambda holds this flag by reference, so the same save now runs to its end. Port 2 alone
    // remains, which shows that the failed attempt left no open transaction in the way.
    failHalfWay = false;
    QVERIFY_RESULT(SaveSheetForEachMMC(*h.context, mmc, 0, 0));
    QCOMPARE(tableRows(h.state.gWorkDb, QStringLiteral("724"), u'|', 1),
             QStringList{QStringLiteral("2")});
}

void DispatchTest::stepsAfterTheCommit_data()
{
    QTest::addColumn<QString>("outcome"); // of the family's save
    QTest::addColumn<bool>("ran");
    QTest::newRow("committed") << "saved" << true;
    QTest::newRow("refused") << "refused" << false;
    QTest::newRow("commit failed") << "commit fails" << false;
}

void DispatchTest::stepsAfterTheCommit()
{
    QFETCH(QString, outcome);
    QFETCH(bool, ran);
    SheetHarness h{QString()};
    QStringList log;
    bool leaveStep = true;
    // The step is added before "saved" is logged, so the order "saved", "step" proves that it
    // waits for the commit instead of running at once.
    h.registry.registerFamily(
        F::Mmc720, {{}, [&](SheetContext& c, int&, int&, int&) -> Result<void> {
                        if (leaveStep)
                            c.afterCommit.add([&log] { log << QStringLiteral("step"); });
                        log << QStringLiteral("saved");
                        if (outcome == u"refused")
                            return makeError(std::errc::invalid_argument, QStringLiteral("no"));
                        // With the database closed the procedure still reports success, but the
                        // commit that follows cannot succeed. This separates a failed commit from
                        // a refusal by the family.
                        if (outcome == u"commit fails")
                            c.state.gWorkDb.close();
                        return {};
                    }});
    int mmc = 724;
    QCOMPARE(SaveSheetForEachMMC(*h.context, mmc, 0, 0).ok(), ran);
    QCOMPARE(log, ran ? (QStringList{"saved", "step"}) : QStringList{"saved"});

    // What a save that did not commit left never runs with a later one.
    leaveStep = false;
    // The lambda sees both changes by reference, so the second save adds no step and refuses
    // nothing. Its result is ignored because the database is still closed after the "commit fails"
    // row. One "step" in the log is then the one from the first save.
    outcome = QStringLiteral("saved");
    (void)SaveSheetForEachMMC(*h.context, mmc, 0, 0);
    QCOMPARE(log.count(QStringLiteral("step")), ran ? 1 : 0);
}

void DispatchTest::saveOf845GoesToItsSubSheet()
{
    SheetHarness h{QString()};
    QList<int> seen;
    h.registry.registerFamily(F::Mmc840,
                              {{}, [&](SheetContext&, int& mmc, int&, int&) -> Result<void> {
                                   seen << mmc;
                                   return {};
                               }});
    // Group 0 turns 845 into 8450; the other groups tried, 1 and -2, turn it into 8451. The
    // caller's variable changes along with the number the family sees, so it is set anew on each
    // pass.
    for (int group : {0, 1, -2}) {
        int mmc = 845;
        QVERIFY_RESULT(SaveSheetForEachMMC(*h.context, mmc, 0, group));
        QCOMPARE(mmc, group == 0 ? 8450 : 8451);
    }
    QCOMPARE(seen, (QList<int>{8450, 8451, 8451}));
}

void DispatchTest::lettersTheCodePageLacksNeverReachTheFile_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("edits");   // "row,col,text" joined by ";" (a row of 0 is grdToll's)
    QTest::addColumn<QString>("refusal"); // empty: the family saves

    // The display shows "김민수" on row 1 and "Kimberley Ann" on row 2; the
    // cells of column 2 take 6 bytes.
    QTest::newRow("a Hangul text shown from the file saves untouched under English") << 0 << ""
                                                                                     << "";
    QTest::newRow("exactly the bytes the cell takes") << 0 << "2,1,Abcdef"
                                                      << "";
    QTest::newRow("blanks around a text are not stored") << 0 << "2,1, Abcdef "
                                                         << "";
    // Seven letters of one byte each against a limit of 6. The message gives the column counted
    // from 1, so grid column 1 is reported as column 2, while row 2 is the grid's own row number.
    QTest::newRow("one byte beyond")
        << 0 << "2,1,Abcdefg"
        << "MMC 113, row 2, column 2: \"Abcdefg\" holds more than 6 bytes.";
    // The limit counts bytes in the Korean code page, not letters: three syllables of 2 bytes and
    // one Latin letter make 7. The three syllables alone make 6 and are accepted further down.
    QTest::newRow("one byte beyond in Hangul under Korean")
        << 1 << "2,1,박지영a"
        << "MMC 113, row 2, column 2: \"박지영a\" holds more than 6 bytes.";
    // "Kimberley Ann" is 13 bytes long and passes on row 2, where the display put it. On row 1 it
    // is a new text and has to keep to the limit.
    QTest::newRow("a longer text the display showed, moved to another row")
        << 0 << "1,1,Kimberley Ann;2,1,Kim"
        << "MMC 113, row 1, column 2: \"Kimberley Ann\" holds more than 6 bytes.";
    // Row 1 still holds its Hangul text here. Editing row 2 must not cause the untouched row to be
    // checked again.
    QTest::newRow("other cells edited beside it") << 0 << "2,1,Lee"
                                                  << "";
    // At 7 characters this text is too long as well, but the missing letter is what gets reported,
    // and of several missing letters the first one.
    QTest::newRow("Hangul typed under English")
        << 0 << "2,1,Kim 박지영"
        << "MMC 113, row 2, column 2: \"Kim 박지영\" lacks \"박\". Use Korean.";
    QTest::newRow("a shown Hangul text moved to another row")
        << 0 << "1,1,Kim;2,1,김민수"
        << "MMC 113, row 2, column 2: \"김민수\" lacks \"김\". Use Korean.";
    QTest::newRow("a shown Hangul text changed")
        << 0 << "1,1,김민"
        << "MMC 113, row 1, column 2: \"김민\" lacks \"김\". Use Korean.";
    QTest::newRow("Hangul typed under Korean") << 1 << "2,1,박지영"
                                               << "";
    QTest::newRow("the second grid's cells too")
        << 0 << "0,1,박"
        << "MMC 113, row 1, column 2: \"박\" lacks \"박\". Use Korean.";
}

void DispatchTest::lettersTheCodePageLacksNeverReachTheFile()
{
    QFETCH(int, language);
    QFETCH(QString, edits);
    QFETCH(QString, refusal);

    // Sets the limit of 6 bytes that the rows of the table rely on, for sheet 113.
    SheetHarness h{insertRow(
        QStringLiteral("KeyPressEdit"),
        {QStringLiteral("mmc_no"), QStringLiteral("by_row"), QStringLiteral("kinds"),
         QStringLiteral("max_len_1")},
        {QStringLiteral("113"), QStringLiteral("0"), QStringLiteral("'01'"), QStringLiteral("6")},
        QString())};
    h.state.gUseLang = quint8(language);
    // A refusal is put together from these pieces: 9422 names the place and the text, then come
    // 9921 and 9922 for a missing letter or 9931 for a text that is too long.
    h.state.gLangTexts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    h.state.gLangTexts.insert(9921, 0, QStringLiteral("lacks \"%1\"."));
    h.state.gLangTexts.insert(9922, 0, QStringLiteral("Use Korean."));
    h.state.gLangTexts.insert(9931, 0, QStringLiteral("holds more than %1 bytes."));
    int saves = 0;
    h.registry.registerFamily(
        F::Mmc110, {fillRows({QStringLiteral("김민수"), QStringLiteral("Kimberley Ann")}),
                    [&](SheetContext&, int&, int&, int&) -> Result<void> {
                        ++saves;
                        return {};
                    }});
    prepareGrid(h.form, 1, 3);
    // prepareGrid() sizes grdForm only, so grdToll gets its own header row and one data row for
    // the edit of the second grid.
    h.form.grdToll.setCols(3);
    h.form.grdToll.setRows(2);
    h.form.grdToll.setFixedRows(1);
    h.form.grdToll.setFixedCols(1);
    h.form.txtMmc = QStringLiteral("113");
    // The display has to come before the edits: it settles which texts count as shown and may
    // therefore stay, even if the rules would refuse them when typed.
    SetSheetForEachMMC(*h.context, 113, 0, 0);
    for (const QString& edit : edits.split(u';', Qt::SkipEmptyParts)) {
        // The pieces are not trimmed, so " Abcdef " reaches the cell with its blanks. An edited
        // text can hold neither a comma nor a semicolon.
        const QStringList parts = edit.split(u',');
        const int row = parts.at(0).toInt();
        Grid& grid = row == 0 ? h.form.grdToll : h.form.grdForm;
        grid.setTextMatrix(row == 0 ? 1 : row, parts.at(1).toInt(), parts.at(2));
    }
    int mmc = 113;
    const Result<void> saved = SaveSheetForEachMMC(*h.context, mmc, 0, 0);
    QCOMPARE(saved ? QString() : saved.error().message, refusal);
    // A refusal comes before the family's save procedure is called, so nothing has been written by
    // then.
    QCOMPARE(saves, refusal.isEmpty() ? 1 : 0);
}

VARNIK_TEST_GUILESS_MAIN(DispatchTest)
} // namespace dispatch_test
#include "dispatch_test.moc"
