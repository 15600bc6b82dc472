/*
 * Runs a sheet window's commands, by command number and by key, and checks what they leave behind.
 * The harness opens sheets over test databases and records saves, uploads, link calls, printing
 * and edit checks as short strings. take() hands these over and messages() the texts shown; both
 * start empty again afterwards, so set-up code calls them just to drop what came before. A case
 * starts its sheet over, sets flags and queues scripted answers, runs the command, and then
 * compares calls, messages, cells and edit flags. Answers must be queued before the command, which
 * asks while it runs.
 */
#include <QtTest>

#include "support/test_main.h"

#include "platform/help/help.h"
#include "window_harness.h"

namespace commands_test {

using Button = SheetWindow::Command;
using Side = SheetFamilyRegistry::Side;
using Answer = UserMessages::Answer;
using Cells = QList<QPair<int, int>>; // (row, col) of cells

namespace {

// The message ids of the tables the saves below send.
QString uploadRows()
{
    // A treeRow pairs a sheet with the id its upload is recorded under: 750 with 75 appears as
    // "upload 75 241". A sheet without a row, such as 101, has nothing to send. The layouts of
    // 8450 and 8451 are there for 845, whose save is recorded as 8450.
    return treeRow(100, 11) + treeRow(750, 75) + treeRow(899, 89) + treeRow(999, 99) +
           treeRow(9991, 98) + treeRow(845, 84) + treeRow(8450, 85) + treeRow(812, 81) +
           treeRow(830, 83) + layoutRow(8450, 5, 4, QStringLiteral("01")) +
           layoutRow(8451, 5, 4, QStringLiteral("01"));
}

// The data cells of each row from `firstCol` on, joined by blanks.
QStringList picture(const Grid& grid, int firstCol = 1)
{
    QStringList rows;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        QStringList cells;
        // An empty cell still gets its blank: "r2c4  r2c6" has an empty cell in the middle, and
        // "r1c4  " ends with two empty ones.
        for (int c = firstCol; c < grid.Cols(); ++c)
            cells << grid.TextMatrix(r, c);
        rows << cells.join(u' ');
    }
    return rows;
}

// The texts of a column's data rows.
QStringList column(const Grid& grid, int col)
{
    QStringList texts;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        texts << grid.TextMatrix(r, col);
    return texts;
}

// The first line of each message shown.
QStringList firstLines(const QStringList& messages)
{
    // The text of a failed save goes on after its first line, so cases that meet it compare only
    // what stands before the first CR LF.
    QStringList lines;
    for (const QString& message : messages)
        lines << message.section(QStringLiteral("\r\n"), 0, 0);
    return lines;
}

// Lets a case name messages by number: texts({2010, 2252}) is the question about saving followed
// by the failure.
QStringList texts(std::initializer_list<int> numbers)
{
    QStringList list;
    for (int number : numbers)
        list << text(number);
    return list;
}

// The sheet windows over sheet information of the case's own.
struct Windows : WindowHarness
{
    Windows() : WindowHarness(QString()) {}

    void startOver(const QString& infoRows, const QString& workRows = QString())
    {
        // The layouts must be loaded before the harness starts over and a case opens its windows.
        // The member goes along with the new rows on each call, so it has to outlive the single
        // case.
        loadSheetInfo(state.gSheetInfoDb, m_infoRows, infoRows);
        WindowHarness::startOver(workRows);
    }

private:
    QString m_infoRows;
};

// One open sheet of an MMC whose display writes "r<row>c<col>" into every
// cell of its data rows and whose saves are recorded; rows and columns
// count the fixed row and column.
struct Sheet : Windows
{
    // Set again by each startOver, so a grid or edit state reached through it earlier must be
    // fetched anew after that.
    SheetWindow* window = nullptr;

    // Opens sheet mmc as the only entry of the list. infoRows adds sheet information to its own
    // layout, workRows fills the work database with rows for the recorded save to delete, and
    // saveFails makes that save fail. With the default 5 rows and 4 columns the data cells run
    // from r1c1 to r4c3.
    void startOver(int mmc, int rows = 5, int cols = 4, const QString& infoRows = QString(),
                   const QString& workRows = QString(), bool saveFails = false)
    {
        Windows::startOver(layoutRow(mmc, rows, cols) + infoRows, workRows);
        registerFamily(SheetFamilyRegistry::familyOf(mmc, Side::Display));
        registerFamily(SheetFamilyRegistry::familyOf(mmc, Side::Save), saveFails);
        setList({mmcItem(mmc)});
        window = open(0);
        // Drops what opening the sheet recorded and showed, so that a case can compare complete
        // lists and not just look for an entry.
        take();
        messages();
    }

    Grid& grid() { return window->form().grdForm; }
    SheetEditState& edit() { return window->edit(); }
    SheetClipboard& clipboard() { return *services.clipboard; }
    void run(int command) { window->ExcutetbrChildFunction(command); }
};

} // namespace

class CommandsTest : public QObject
{
    Q_OBJECT

    KeptSheet<Sheet> m_sheet;
    Sheet& cardSheet();
    // For the cases that move between sheets: startOver opens nothing here, so the case sets the
    // list and opens its first window itself.
    KeptSheet<Windows> m_windows;

private slots:
    void save_data();
    void save();
    void sheetThatDropsTheLinkCanBeKeptBack();
    void linkGoneWhileTheDropQuestionIsUpKeepsTheChange_data();
    void linkGoneWhileTheDropQuestionIsUpKeepsTheChange();
    void aFailedUploadLeavesTheSheetUnsent();
    void saveSaysWhatItDid_data();
    void saveSaysWhatItDid();
    void failedSaveKeepsTablesAndChanges_data();
    void failedSaveKeepsTablesAndChanges();
    void print_data();
    void print();
    void pasteOneCell_data();
    void pasteOneCell();
    void pasteRange_data();
    void pasteRange();
    void pasteIntoDropDownList_data();
    void pasteIntoDropDownList();
    void pasteStopsAtRefusedCellAndFiltersKeys();
    void pasteTakenBackKeepsStoredValue_data();
    void pasteTakenBackKeepsStoredValue();
    void clipboardNeedsDataCell();
    void pasteOnCardSheet_data();
    void pasteOnCardSheet();
    void cutCardLeavesNoPortsListed();
    void planOf724FollowsCutAndRepeat();
    void repeat_data();
    void repeat();
    void repeatOverOneRowExplains();
    void close_data();
    void close();
    void previousNext_data();
    void previousNext();
    void movingAsksToSaveFirst_data();
    void movingAsksToSaveFirst();
    void keyDownOpensEditor_data();
    void keyDownOpensEditor();
    void commandKeys_data();
    void commandKeys();
    void keyOfACommandTurnedOffSaysSo_data();
    void keyOfACommandTurnedOffSaysSo();
    void keyCommandsFillTheCurrentCell_data();
    void keyCommandsFillTheCurrentCell();
    void mouseWheel_data();
    void mouseWheel();
    void help_data();
    void help();
};

void CommandsTest::save_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<bool>("dropLink");
    QTest::addColumn<bool>("uploadWorks");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("stillOnLine");
    QTest::addColumn<QStringList>("told");

    // The timers go off before each table and come on once at the end, so two tables give off,
    // upload, off, upload, reset, on.
    const QString off = QStringLiteral("EnableLinkTimers 0");
    const QString on = QStringLiteral("EnableLinkTimers 1");
    const QString reset = QStringLiteral("ResetLinkState");
    QTest::newRow("off-line") << 100 << false << false << true << QStringList{"save 100 0 0"}
                              << false << false << QStringList();
    QTest::newRow("on-line") << 100 << true << false << true
                             << QStringList{"save 100 0 0", off, "upload 11 241", reset, on} << true
                             << true << QStringList();
    // The order of the tables matters: 899's table (89) goes before 750's own (75), just as 99
    // goes before 98 for sheet 999 below.
    QTest::newRow("750 sends 899 first")
        << 750 << true << false << true
        << QStringList{"save 750 0 0", off, "upload 89 241", off, "upload 75 241", reset, on}
        << true << true << QStringList();
    QTest::newRow("999 then 9991")
        << 999 << true << false << true
        << QStringList{"save 999 0 0", off, "upload 99 241", off, "upload 98 241", reset, on}
        << true << true << QStringList();
    // The save runs under 8450, but the table sent is the one in 845's own tree row: 84, not the
    // 85 of 8450.
    QTest::newRow("845 sends its own table")
        << 845 << true << false << true
        << QStringList{"save 8450 0 0", off, "upload 84 241", reset, on} << true << true
        << QStringList();
    // Without a table there is no link traffic at all, not even the timer calls, and the sheet
    // still counts as sent.
    QTest::newRow("no tree row sends nothing")
        << 101 << true << false << true << QStringList{"save 101 0 0"} << true << true
        << QStringList();
    // GoOffLine takes the place of the reset and of switching the timers on. Text 9700 is the
    // question before the sending, 9701 the message after it.
    QTest::newRow("812 drops the link")
        << 812 << true << false << true
        << QStringList{"save 812 0 0", off, "upload 81 241", "GoOffLine"} << false << false
        << QStringList{text(9700), text(9701)};
    QTest::newRow("830 keeps the link")
        << 830 << true << false << true
        << QStringList{"save 830 0 0", off, "upload 83 241", reset, on} << true << true
        << QStringList();
    // The same sheet as the row above, with gDropLinkAfterSave set: the link is given up, but
    // without the 9700 question that 812 asks first.
    QTest::newRow("830 drops it when told")
        << 830 << true << true << true
        << QStringList{"save 830 0 0", off, "upload 83 241", "GoOffLine"} << false << false
        << QStringList{text(9701)};
    // The failure comes at 89, so 75 is never tried. The timers come on again without a reset, and
    // the program stays on-line with the sheet unsent.
    QTest::newRow("failed upload stops the list")
        << 750 << true << false << false << QStringList{"save 750 0 0", off, "upload 89 241", on}
        << false << true << QStringList();
}

void CommandsTest::save()
{
    QFETCH(int, mmc);
    QFETCH(bool, onLine);
    QFETCH(bool, dropLink);
    QFETCH(bool, uploadWorks);
    QFETCH(QStringList, calls);
    QFETCH(bool, sent);
    QFETCH(bool, stillOnLine);
    QFETCH(QStringList, told);
    Sheet& s = m_sheet(mmc, 5, 4, uploadRows());
    s.state.gOnLine = onLine;
    s.state.gDropLinkAfterSave = dropLink;
    s.uploadWorks = uploadWorks;
    // Both flags start opposite to what a full on-line save leaves, so a save that forgot to set
    // one of them would show.
    s.edit().gSheetChanged = true;
    s.edit().gSheetSent = false;

    s.run(Button::Save);
    QCOMPARE(s.take(), calls);
    // The system drops the link after 812 (and after 830 when told to): the
    // technician hears before the sending and after it.
    QCOMPARE(s.messages(), told);
    // The change flag is cleared even when the upload failed, because the save itself worked. Only
    // gSheetSent tells that the table did not arrive.
    QVERIFY(!s.edit().gSheetChanged);
    QCOMPARE(s.edit().gSheetSent, sent);
    QCOMPARE(s.state.gOnLine, stillOnLine);
    QCOMPARE(s.ui.wait.shown.last(), text(6022) + u'|' + text(6020));
    // The row with the failed upload is left out: it says nothing about the wait box.
    if (!onLine || sent)
        QVERIFY(!s.ui.wait.up);
}

// Told that the system will drop the link, the technician keeps it: nothing
// is sent, the program stays on-line, and the change waits on the sheet.
void CommandsTest::sheetThatDropsTheLinkCanBeKeptBack()
{
    Sheet& s = m_sheet(812, 5, 4, uploadRows());
    s.state.gOnLine = true;
    s.edit().gSheetChanged = true;
    // Without this answer the 812 row of save() goes on to send, so the No is what holds the table
    // back here.
    s.ui.scripted.answers.enqueue(Answer::No);

    s.run(Button::Save);

    QCOMPARE(s.messages(), QStringList{text(9700)});
    QCOMPARE(s.take(), QStringList{QStringLiteral("save 812 0 0")});
    QVERIFY(s.state.gOnLine);
    QVERIFY(!s.edit().gSheetSent);
    // With no status at all the index is -1, for which value() gives an empty string: the
    // comparison fails instead of the list access asserting.
    QCOMPARE(s.ui.statuses.value(s.ui.statuses.size() - 1), text(9435) + u' ' + text(9440));
}

void CommandsTest::linkGoneWhileTheDropQuestionIsUpKeepsTheChange_data()
{
    QTest::addColumn<bool>("send");
    QTest::newRow("answered Yes") << true;
    QTest::newRow("answered No") << false;
}

// The link goes while 812's question is up, closing the sheet: whatever the
// answer, nothing is sent, and the change is kept as for a link that closed
// during the sending.
void CommandsTest::linkGoneWhileTheDropQuestionIsUpKeepsTheChange()
{
    QFETCH(bool, send);
    Sheet& s = m_sheet(812, 5, 4, uploadRows());
    s.state.gOnLine = true;
    s.edit().gSheetChanged = true;
    // With modal set, upUntil runs while the question is still up, so gOnLine is already false
    // when the answer arrives. Save must therefore look at the link again after the question and
    // not trust what it saw before.
    s.ui.scripted.modal = true;
    s.ui.scripted.upUntil = [&s] {
        s.state.gOnLine = false;
        return true;
    };
    s.ui.scripted.answers.enqueue(send ? Answer::Yes : Answer::No);

    s.run(Button::Save);

    // Text 9702 follows the question in place of the 9701 of a finished sending, for a Yes as well
    // as for a No.
    QCOMPARE(s.messages(), (QStringList{text(9700), text(9702)}));
    // The sheet was saved before the question came up. No link call follows it, not even
    // GoOffLine, since the link is gone already.
    QCOMPARE(s.take(), QStringList{QStringLiteral("save 812 0 0")});
    QVERIFY(!s.edit().gSheetSent);
}

void CommandsTest::aFailedUploadLeavesTheSheetUnsent()
{
    // A sheet sent before, saved again on-line: when its table does not
    // reach the system, closing it must still offer to send.
    Sheet& s = m_sheet(750, 5, 4, uploadRows());
    s.state.gOnLine = true;
    s.uploadWorks = false;
    s.edit().gSheetChanged = true;
    // Starts as sent, unlike in save(), where the flag is false from the beginning. Only so does
    // the check below show that the failed upload takes an earlier "sent" back.
    s.edit().gSheetSent = true;

    s.run(Button::Save);
    QVERIFY(!s.edit().gSheetSent);
}

void CommandsTest::saveSaysWhatItDid_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("records"); // what the save deletes
    QTest::addColumn<int>("status");      // the text in the status bar
    QTest::newRow("with changes") << 100 << false << true << QString() << 9417;
    QTest::newRow("nothing changed") << 100 << false << false << QString() << 9418;
    // gSheetChanged is false, but the save finds a row to delete. The status goes by what was
    // written as well as by the flag, so it is 9417 and not 9418.
    QTest::newRow("nothing edited, but the save wrote")
        << 100 << false << false
        << QStringLiteral("INSERT INTO \"724\" (port_no, tenant1_no) VALUES (1, '201');\n") << 9417;
    // On-line the status speaks of the sending, 9431 or 9432, provided the sheet has a table to
    // send. Sheet 101 has none and gets the same texts as off-line.
    QTest::newRow("on-line, sent") << 100 << true << true << QString() << 9431;
    QTest::newRow("on-line, nothing to send") << 100 << true << false << QString() << 9432;
    // No table of the sheet goes to the system.
    QTest::newRow("on-line, with changes, no table") << 101 << true << true << QString() << 9417;
    QTest::newRow("on-line, nothing changed, no table")
        << 101 << true << false << QString() << 9418;
}

void CommandsTest::saveSaysWhatItDid()
{
    QFETCH(int, mmc);
    QFETCH(bool, onLine);
    QFETCH(bool, changed);
    QFETCH(QString, records);
    QFETCH(int, status);
    Sheet& s = m_sheet(mmc, 5, 4, uploadRows(), records);
    s.state.gOnLine = onLine;
    s.edit().gSheetChanged = changed;
    s.run(Button::Save);
    // On-line the link calls follow the save, so only the first entry is compared; value(0) gives
    // an empty string if nothing was recorded.
    QCOMPARE(s.take().value(0), QStringLiteral("save %1 0 0").arg(mmc)); // saved either way
    QCOMPARE(s.ui.statuses, QStringList{text(status)});
    // Two missing texts would be equal as empty strings, so the wording itself must exist for the
    // comparison above to mean something.
    QVERIFY(!text(status).isEmpty());
    QCOMPARE(s.messages(), QStringList());
}

void CommandsTest::failedSaveKeepsTablesAndChanges_data()
{
    QTest::addColumn<bool>("onLine");
    QTest::newRow("off-line") << false;
    QTest::newRow("on-line") << true;
}

void CommandsTest::failedSaveKeepsTablesAndChanges()
{
    QFETCH(bool, onLine);
    // The save deletes the plan's rows before it fails.
    Sheet& s =
        m_sheet(100, 5, 4, treeRow(100, 11),
                QStringLiteral("INSERT INTO \"724\" (port_no, tenant1_no) VALUES (1, '201');\n"
                               "INSERT INTO \"724\" (port_no, tenant1_no) VALUES (2, '202');\n"),
                true);
    s.state.gOnLine = onLine;
    s.edit().gSheetChanged = true;
    s.edit().gSheetSent = false;

    s.run(Button::Save);
    // Nothing follows the failed save, even on-line: the tables are sent only after a save that
    // worked.
    QCOMPARE(s.take(), QStringList{"save 100 0 0"});
    QCOMPARE(firstLines(s.messages()), texts({2252}));
    // Ports 1 and 2 are both there again although the save had deleted them before it failed, so
    // the deletion is undone together with the save.
    QCOMPARE(tableRows(s.state.gWorkDb, QStringLiteral("724"), u'|', 1), (QStringList{"1", "2"}));
    QVERIFY(s.edit().gSheetChanged);
    QVERIFY(!s.edit().gSheetSent);
    QVERIFY(!s.ui.wait.up);
}

void CommandsTest::print_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("calls");
    // For 722 and 723 the row count decides: 9 and 45 rows go to frmKeyPrint, 10 and 46 to
    // frmPrint. Sheet 100 goes to frmPrint with 9 rows too, so the count alone is not enough.
    QTest::newRow("722 of 9 rows") << 722 << 9 << QStringList{"frmKeyPrint 722"};
    QTest::newRow("722 of 45 rows") << 722 << 45 << QStringList{"frmKeyPrint 722"};
    QTest::newRow("723 of 9 rows") << 723 << 9 << QStringList{"frmKeyPrint 723"};
    QTest::newRow("722 of 10 rows") << 722 << 10 << QStringList{"frmPrint 722"};
    QTest::newRow("723 of 46 rows") << 723 << 46 << QStringList{"frmPrint 723"};
    QTest::newRow("108") << 108 << 5 << QStringList{"ExportSheetToExcel 108"};
    QTest::newRow("409") << 409 << 5 << QStringList{"ExportSheetToExcel 409"};
    QTest::newRow("1081") << 1081 << 5 << QStringList{"ExportSheetToExcel 1081"};
    QTest::newRow("100 of 9 rows") << 100 << 9 << QStringList{"frmPrint 100"};
    QTest::newRow("101 has no print") << 101 << 5 << QStringList{};
}

void CommandsTest::print()
{
    QFETCH(int, mmc);
    QFETCH(int, rows);
    QFETCH(QStringList, calls);
    Sheet& s = m_sheet(mmc);
    // The layout always has 5 rows here, so the choice has to come from the grid's present row
    // count, fixed row included.
    s.grid().setRows(rows);
    s.run(Button::Print);
    QCOMPARE(s.take(), calls);
}

void CommandsTest::pasteOneCell_data()
{
    QTest::addColumn<QList<int>>("corners"); // current row, col, then the other end
    QTest::addColumn<Cells>("locked");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("checks");

    // The text of r4c3 fills rows 1 to 3 of columns 1 and 2. Column 3 and row 4 lie outside the
    // selection and keep their own.
    const QStringList all = {"r4c3 r4c3 r1c3", "r4c3 r4c3 r2c3", "r4c3 r4c3 r3c3",
                             "r4c1 r4c2 r4c3"};
    const QStringList allChecks = {"check 100 1,1", "check 100 1,2", "check 100 2,1",
                                   "check 100 2,2", "check 100 3,1", "check 100 3,2"};
    QTest::newRow("3x2 top down") << QList<int>{1, 1, 3, 2} << Cells{} << all << allChecks;
    // Selected from the other end, yet the checks run in the same order, row by row from the top
    // left. The paste must sort the corners before it walks the cells.
    QTest::newRow("3x2 bottom up") << QList<int>{3, 2, 1, 1} << Cells{} << all << allChecks;
    // A locked cell is neither written nor checked, and the paste carries on behind it: two locks
    // leave four checks out of six.
    QTest::newRow("locked cells skipped")
        << QList<int>{1, 1, 3, 2} << Cells{{1, 1}, {2, 2}}
        << QStringList{"r1c1 r4c3 r1c3", "r4c3 r2c2 r2c3", "r4c3 r4c3 r3c3", "r4c1 r4c2 r4c3"}
        << QStringList{"check 100 1,2", "check 100 2,1", "check 100 3,1", "check 100 3,2"};
    // The cell copied from takes its own text: nothing to check there.
    QTest::newRow("onto the copied cell")
        << QList<int>{4, 2, 4, 3} << Cells{}
        << QStringList{"r1c1 r1c2 r1c3", "r2c1 r2c2 r2c3", "r3c1 r3c2 r3c3", "r4c1 r4c3 r4c3"}
        << QStringList{"check 100 4,2"};
}

void CommandsTest::pasteOneCell()
{
    QFETCH(QList<int>, corners);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, checks);
    Sheet& s = m_sheet(100);
    QFETCH(Cells, locked);
    s.locked = locked;
    s.grid().Select(4, 3);
    s.run(Button::Copy);
    QCOMPARE(s.clipboard().text(), QStringLiteral("r4c3"));

    s.grid().Select(corners[0], corners[1], corners[2], corners[3]);
    // Drops what copying and selecting recorded, so that only the checks made by the paste are
    // compared.
    s.take();
    s.run(Button::Paste);
    QCOMPARE(picture(s.grid()), cells);
    QCOMPARE(s.take(), checks);
    QVERIFY(s.edit().gSheetChanged);
}

void CommandsTest::pasteRange_data()
{
    QTest::addColumn<QList<int>>("corners");
    QTest::addColumn<QStringList>("cells");
    const QStringList unchanged = {"r1c1 r1c2 r1c3", "r2c1 r2c2 r2c3", "r3c1 r3c2 r3c3",
                                   "r4c1 r4c2 r4c3"};
    // The block from r1c1 to r2c2 lands on rows 3 and 4, columns 2 and 3, with each text keeping
    // its place within the block.
    const QStringList lowerRight = {"r1c1 r1c2 r1c3", "r2c1 r2c2 r2c3", "r3c1 r1c1 r1c2",
                                    "r4c1 r2c1 r2c2"};
    QTest::newRow("same shape") << QList<int>{3, 2, 4, 3} << lowerRight;
    QTest::newRow("same shape bottom up") << QList<int>{4, 3, 3, 2} << lowerRight;
    // A block is neither repeated nor trimmed to fit. The copied one is 2 by 2, so a selection of
    // 3 by 2 and one of a single cell both take nothing.
    QTest::newRow("three rows") << QList<int>{1, 2, 3, 3} << unchanged;
    QTest::newRow("one cell") << QList<int>{3, 2, 3, 2} << unchanged;
}

void CommandsTest::pasteRange()
{
    QFETCH(QList<int>, corners);
    QFETCH(QStringList, cells);
    Sheet& s = m_sheet(100);
    s.grid().Select(1, 1, 2, 2);
    s.run(Button::Copy);
    QCOMPARE(s.clipboard().text(), QStringLiteral("r1c1\tr1c2\rr2c1\tr2c2"));
    // The spans are differences, not counts: rows 1 to 2 give 1. Code that compares them with a
    // selection must subtract in the same way.
    QCOMPARE(s.window->mCopyRowSpan, 1);
    QCOMPARE(s.window->mCopyColSpan, 1);

    s.grid().Select(corners[0], corners[1], corners[2], corners[3]);
    s.run(Button::Paste);
    QCOMPARE(picture(s.grid()), cells);
    // Marked changed even when nothing fitted.
    QVERIFY(s.edit().gSheetChanged);
}

void CommandsTest::pasteIntoDropDownList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("said");
    // The cell named as the sheet shows it: its first row, its column.
    auto refused = [](const QString& clip) {
        // Rows are named from the first data row, columns with the fixed one counted in: grid cell
        // (1, 2) is called row 1, column 3. The paste covers two rows but gives one message, as it
        // ends at the first refusal.
        return QStringList{QStringLiteral("MMC 100, row 1, column 3: \"%1\" ").arg(clip) +
                           text(9423)};
    };
    QTest::newRow("an entry") << "No|Yes"
                              << "Yes" << QStringList{"Yes", "Yes"} << QStringList{};
    // The blanks around the text are dropped before the entry is looked up, and the cell gets the
    // entry as listed.
    QTest::newRow("an entry with blanks") << "No|Yes"
                                          << " No " << QStringList{"No", "No"} << QStringList{};
    // The text must equal a whole entry; being found somewhere inside "No|Yes" is not enough.
    QTest::newRow("part of an entry") << "No|Yes"
                                      << "es" << QStringList{"r1c2", "r2c2"} << refused("es");
    QTest::newRow("no entry") << "No|Yes"
                              << "Maybe" << QStringList{"r1c2", "r2c2"} << refused("Maybe");
    // A list that begins with a bar also takes typed text, so a paste of something unlisted goes
    // through like typing.
    QTest::newRow("list open to typing")
        << "|No|Yes"
        << "Maybe" << QStringList{"Maybe", "Maybe"} << QStringList{};
}

void CommandsTest::pasteIntoDropDownList()
{
    QFETCH(QString, list);
    QFETCH(QString, clip);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, said);
    Sheet& s = m_sheet(100);
    s.state.gLangTexts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    // Column 2 offers the list; every other cell is typed into.
    s.services.BeforeEdit = [list](SheetContext& context, int, int col, bool&) {
        // The list is set anew for each cell about to be edited. A paste that did not ask
        // BeforeEdit first would judge column 1 by the list left over from column 2.
        context.form.grdForm.setComboList(col == 2 ? list : QString());
    };
    s.clipboard().setText(clip);
    s.grid().Select(1, 2, 2, 2);
    s.messages();
    s.run(Button::Paste);
    QCOMPARE(column(s.grid(), 2).mid(0, 2), cells);
    QCOMPARE(s.messages(), said);

    // A cell without a list takes any text, whatever list was opened last.
    s.grid().Select(3, 1);
    s.run(Button::Paste);
    // Compared without trimming: " No " keeps its blanks here, while the list column above turned
    // it into "No".
    QCOMPARE(s.grid().TextMatrix(3, 1), clip);
}

void CommandsTest::pasteStopsAtRefusedCellAndFiltersKeys()
{
    Sheet& s = m_sheet(100);
    // The check refuses exactly this text, so of the three cells pasted below the second fails.
    s.refused = QStringList{"bad"};
    s.grid().setTextMatrix(1, 1, QStringLiteral("ok1"));
    s.grid().setTextMatrix(2, 1, QStringLiteral("bad"));
    s.grid().setTextMatrix(3, 1, QStringLiteral("ok3"));
    // Cells shown from stored values: the refused one goes on standing for
    // its value, the pasted one no longer does.
    s.grid().setShownValue(1, 2, QStringLiteral("r1c2"), 11);
    s.grid().setShownValue(2, 2, QStringLiteral("r2c2"), 22);
    s.grid().Select(1, 1, 3, 1);
    s.run(Button::Copy);
    s.grid().Select(1, 2, 3, 2);
    s.take();
    s.run(Button::Paste);
    QCOMPARE(column(s.grid(), 2), (QStringList{"ok1", "r2c2", "r3c2", "r4c2"}));
    // The third cell is not even checked, although "ok3" would pass: the refusal in row 2 ends the
    // paste, while row 1 keeps what it got.
    QCOMPARE(s.take(), (QStringList{"check 100 1,2", "check 100 2,2"}));
    QVERIFY(!s.edit().gEditValid);
    QVERIFY(!s.grid().storedValue(1, 2));
    // An absent value becomes an invalid QVariant, whose toInt() is 0, so a lost value fails the
    // comparison instead of reading an empty optional.
    QCOMPARE(s.grid().storedValue(2, 2).value_or(QVariant()).toInt(), 22);

    // A pasted cell passes the key filter as if typed: column 3 takes digits.
    // The same sheet started over.
    Sheet& fresh = m_sheet(100);
    // Setting the key to 0 swallows the character. The filter sees the pasted text one character
    // at a time, with the column it goes to.
    fresh.services.KeyPressEdit = [](SheetContext&, int, int col, const QString&, int& key) {
        if (col == 3 && !QChar(key).isDigit())
            key = 0;
    };
    fresh.clipboard().setText(QStringLiteral("a1b2"));
    // The clipboard holds a single text, so it fills both cells: column 2 takes a1b2 whole, column
    // 3 loses the letters and shows 12.
    fresh.grid().Select(1, 2, 1, 3);
    fresh.run(Button::Paste);
    QCOMPARE(picture(fresh.grid()).first(), QStringLiteral("r1c1 a1b2 12"));
}

// A cell shown from a stored value its text cannot say: a paste its check
// takes back, or one of the text it holds, leaves it standing for that value
// (the save writes it back), as an edit in its editor does; a paste it takes
// does not.
void CommandsTest::pasteTakenBackKeepsStoredValue_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<bool>("kept");
    QTest::newRow("refused") << "bad"
                             << "r1c2" << true;
    // The blank in front does not make it a new text: after trimming, the paste equals what the
    // cell holds, so the stored value stays.
    QTest::newRow("its own text") << " r1c2"
                                  << "r1c2" << true;
    QTest::newRow("taken") << "new"
                           << "new" << false;
}

void CommandsTest::pasteTakenBackKeepsStoredValue()
{
    QFETCH(QString, clip);
    QFETCH(QString, shows);
    QFETCH(bool, kept);
    Sheet& s = m_sheet(100);
    s.refused = QStringList{"bad"};
    // The cell shows r1c2 but stands for 200, a number that cannot be read back from its text once
    // the link between them is lost.
    s.grid().setShownValue(1, 2, QStringLiteral("r1c2"), 200);
    s.clipboard().setText(clip);
    s.grid().Select(1, 2);
    s.run(Button::Paste);
    // Trimmed, because the row with the leading blank is about the stored value and not about
    // whether that blank remains.
    QCOMPARE(s.grid().TextMatrix(1, 2).trimmed(), shows);
    QCOMPARE(s.grid().storedValue(1, 2).has_value(), kept);
    if (kept)
        QCOMPARE(s.grid().storedValue(1, 2)->toInt(), 200);
}

void CommandsTest::clipboardNeedsDataCell()
{
    Sheet& s = m_sheet(100);
    s.clipboard().setText(QStringLiteral("kept"));
    // The selection reaches data cells but starts on the fixed corner (0, 0), and that is enough
    // for all three commands to do nothing: the clipboard, the cells and the change flag stay as
    // they are.
    s.grid().Select(0, 0, 2, 2);
    for (int command : {Button::Cut, Button::Copy, Button::Paste})
        s.run(command);
    QCOMPARE(s.clipboard().text(), QStringLiteral("kept"));
    QCOMPARE(picture(s.grid()).first(), QStringLiteral("r1c1 r1c2 r1c3"));
    QVERIFY(!s.edit().gSheetChanged);
}

void CommandsTest::pasteOnCardSheet_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("pasted") << false
                            << QStringList{"check 999 1,1", "check 999 2,1", "check 999 3,1"};
    // As in other columns, a refusal at the first cell ends the paste, so rows 2 and 3 are not
    // checked.
    QTest::newRow("refused") << true << QStringList{"check 999 1,1"};
}

// The card layout sheet with one card of eight ports and two slots.
Sheet& CommandsTest::cardSheet()
{
    // The card has id 7 and goes by the name CARD8 in the cells. The port ranges include both
    // ends: 0 to 7 and 8 to 15, eight ports for each slot.
    return m_sheet(999, 5, 4,
                   QStringLiteral("INSERT INTO card_define (card_id, name, port_device, syskind) "
                                  "VALUES (7, 'CARD8', 3, 1);\n"
                                  "INSERT INTO port_info (syskind, cabinet, slot, start, \"end\") "
                                  "VALUES (1, 0, 0, 0, 7), (1, 0, 1, 8, 15);\n"));
}

void CommandsTest::pasteOnCardSheet()
{
    QFETCH(bool, refused);
    QFETCH(QStringList, checked);
    // Each pasted card goes through the card layout's after-edit check,
    // which alone changes the layout in memory; Paste itself does not.
    Sheet& s = cardSheet();
    SheetData& data = s.workspace->data();
    // Arbitrary marks that differ from the id 7 of the pasted card, so that a paste writing to the
    // layout itself would be noticed.
    data.gCardOfSlot[0] = 1;
    data.gCardOfSlot[3] = 5;
    std::fill(data.gCardPortType.begin(), data.gCardPortType.begin() + 17, quint8(9));
    // Copies taken before the paste, to compare with the live arrays afterwards; references would
    // only compare the arrays with themselves.
    const auto cards = data.gCardOfSlot;
    const auto ports = data.gCardPortType;
    if (refused)
        s.refused = QStringList{"CARD8"};
    s.clipboard().setText(QStringLiteral("CARD8"));
    s.grid().Select(1, 1, 3, 1);
    s.take();
    s.run(Button::Paste);

    // Only the checks matter here, so other calls recorded during the paste are filtered out.
    QStringList calls = s.take().filter(QStringLiteral("check "));
    QCOMPARE(calls, checked);
    QVERIFY(data.gCardOfSlot == cards);
    QVERIFY(data.gCardPortType == ports);
}

// A card cut from its slot takes its ports out of the port list beside,
// as a card typed over it would.
void CommandsTest::cutCardLeavesNoPortsListed()
{
    Sheet& s = cardSheet();
    SheetData& data = s.workspace->data();
    // Slot 0 belongs to row 1, the row clicked and cut below.
    data.gCardOfSlot[0] = 7;
    GridInput input(s.grid());
    input.click(1, 1);
    // Makes sure the click did list the ports of the card; otherwise the single row expected after
    // the cut would prove nothing.
    QVERIFY(s.window->form().grdToll.Rows() > 1);

    s.run(Button::Cut);
    // 255 is what the cut leaves in the slot in place of the card's id. The port list is then back
    // to its one heading row.
    QCOMPARE(int(data.gCardOfSlot[0]), 255);
    QCOMPARE(s.window->form().grdToll.Rows(), 1);
}

void CommandsTest::planOf724FollowsCutAndRepeat()
{
    Sheet& s = m_sheet(724, 4, 7);
    QList<PortEntry>& plan = s.workspace->data().gPortArray;
    // The plan is indexed by port number, so 16 entries leave room for the ports 10 to 12 used
    // here.
    plan.resize(16);
    for (int row = 1; row <= 3; ++row) {
        const int port = 9 + row;
        // Column 0 tells which port a row stands for: row 1 is port 10, row 3 is port 12. The
        // commands must go through this number to find the plan entry, as the row number would hit
        // another one.
        s.grid().setTextMatrix(row, 0, QString::number(port));
        plan[port].tenant1_no = QStringLiteral("20%1").arg(row);
        plan[port].tenant2_no = QStringLiteral("30%1").arg(row);
    }
    // Shows each port as first number, slash, second number, so "/302" means that the first is
    // gone and the second is still there.
    auto numbers = [&plan] {
        QStringList all;
        for (int port = 10; port <= 12; ++port)
            all << plan[port].tenant1_no + u'/' + plan[port].tenant2_no;
        return all;
    };

    // Cut empties the editable cells of columns 5 and 6 and their plan
    // entries; a locked cell and its number stay.
    s.locked = {{2, 6}};
    s.grid().Select(1, 5, 2, 6);
    s.run(Button::Cut);
    // The clipboard gets the text of the locked cell as well; only the emptying passes it over.
    QCOMPARE(s.clipboard().text(), QStringLiteral("r1c5\tr1c6\rr2c5\tr2c6"));
    QCOMPARE(picture(s.grid(), 4), (QStringList{"r1c4  ", "r2c4  r2c6", "r3c4 r3c5 r3c6"}));
    // Port 10 lost both numbers. Port 11 lost the first and keeps 302, because its cell in column
    // 6 was locked. Port 12 was not selected.
    QCOMPARE(numbers(), (QStringList{"/", "/302", "203/303"}));
    QVERIFY(s.edit().gSheetChanged);

    // Repeat files what it writes into column 5 as the first number.
    s.locked = {{2, 5}};
    s.inputs.enqueue(QStringLiteral("401"));
    s.grid().Select(1, 5, 3, 5);
    s.run(Button::Repeat);
    QCOMPARE(column(s.grid(), 5), (QStringList{"401", "", "402"}));
    // Row 2 is locked this time and uses up no number, so row 3 gets 402. The second numbers, 302
    // and 303, are not touched by a repeat in column 5.
    QCOMPARE(numbers(), (QStringList{"401/", "/302", "402/303"}));
}

void CommandsTest::repeat_data()
{
    QTest::addColumn<QString>("answer"); // "<cancel>" for none
    QTest::addColumn<Cells>("locked");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("changed");

    const QStringList untouched = {"r1c1", "r2c1", "r3c1", "r4c1"};
    // Only the digits at the end count on and what stands before them is repeated, so 201-9 is
    // followed by 201-10.
    QTest::newRow("prefix and number") << "201-7" << Cells{} << QStringList{}
                                       << QStringList{"201-7", "201-8", "201-9", "201-10"} << true;
    // The first cell takes the answer as typed. The following ones are built from its value 7,
    // hence 8 and not 008.
    QTest::newRow("leading zeros kept once")
        << "007" << Cells{} << QStringList{} << QStringList{"007", "8", "9", "10"} << true;
    QTest::newRow("not a number") << "abc" << Cells{} << QStringList{} << untouched << false;
    // An answer must end in a number. Without one nothing is written, not even the first cell, and
    // the sheet is not marked changed.
    QTest::newRow("prefix without number")
        << "201-" << Cells{} << QStringList{} << untouched << false;
    QTest::newRow("cancel") << "<cancel>" << Cells{} << QStringList{} << untouched << false;
    QTest::newRow("locked row keeps its text and its number")
        << "5" << Cells{{2, 1}} << QStringList{} << QStringList{"5", "r2c1", "6", "7"} << true;
    // Rows 1 and 2 keep their new texts when 7 is refused, so the sheet counts as changed although
    // the command did not finish.
    QTest::newRow("refusal stops")
        << "5" << Cells{} << QStringList{"7"} << QStringList{"5", "6", "r3c1", "r4c1"} << true;
}

void CommandsTest::repeat()
{
    QFETCH(QString, answer);
    QFETCH(Cells, locked);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, cells);
    QFETCH(bool, changed);
    Sheet& s = m_sheet(100);
    s.locked = locked;
    s.refused = refused;
    bool busy = false;
    // Follows the pointer so that the last check can see it released again, also on the ways out
    // through a refusal or a cancelled question.
    s.services.setBusyPointer = [&busy](bool on) {
        busy = on;
    };
    // An empty optional means that the question was cancelled, which is different from answering
    // with an empty text.
    s.inputs.enqueue(answer == u"<cancel>" ? std::optional<QString>() : answer);
    s.grid().Select(1, 1, 4, 1);
    s.run(Button::Repeat);
    QCOMPARE(s.take().value(0), QStringLiteral("input ") + text(9324));
    QCOMPARE(column(s.grid(), 1), cells);
    QCOMPARE(s.edit().gSheetChanged, changed);
    QVERIFY(!busy);
}

void CommandsTest::repeatOverOneRowExplains()
{
    Sheet& s = m_sheet(100);
    // Three columns but a single row: repeat counts downwards, so it explains itself with 9323 and
    // does not ask for a start value.
    s.grid().Select(2, 1, 2, 3);
    s.run(Button::Repeat);
    QCOMPARE(s.messages(), texts({9323}));
    QCOMPARE(s.take(), QStringList());
    QVERIFY(!s.edit().gSheetChanged);
}

void CommandsTest::close_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<bool>("unsent");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("stillOpen");

    // A Yes to the question about sending runs the whole on-line save, so the sheet is saved once
    // more before its table goes, although nothing was changed.
    const QStringList sending = {"save 100 0 0", "EnableLinkTimers 0", "upload 11 241",
                                 "ResetLinkState", "EnableLinkTimers 1"};
    QTest::newRow("unchanged") << false << false << false << false << true << QStringList{}
                               << QStringList{} << false;
    QTest::newRow("changed, Yes saves") << true << false << false << false << true << texts({2010})
                                        << QStringList{"save 100 0 0"} << false;
    QTest::newRow("changed, No discards")
        << true << false << false << false << false << texts({2010}) << QStringList{} << false;
    QTest::newRow("on-line unsent, Yes sends")
        << false << true << true << false << true << texts({2041}) << sending << false;
    QTest::newRow("on-line unsent, No")
        << false << true << true << false << false << texts({2041}) << QStringList{} << false;
    // Being unsent matters only with a link: off-line the window closes without a word.
    QTest::newRow("off-line unsent asks nothing")
        << false << false << true << false << true << QStringList{} << QStringList{} << false;
    // Both reasons to ask apply, but the No to saving also settles the sending, so 2041 does not
    // follow.
    QTest::newRow("on-line changed asks once")
        << true << true << true << false << false << texts({2010}) << QStringList{} << false;
    // The failure comes after the Yes. Closing now would lose the edits, so the window stays open
    // and stays marked as changed.
    QTest::newRow("failed save keeps the window")
        << true << false << false << true << true << texts({2010, 2252})
        << QStringList{"save 100 0 0"} << true;
}

void CommandsTest::close()
{
    QFETCH(bool, changed);
    QFETCH(bool, onLine);
    QFETCH(bool, unsent);
    QFETCH(bool, saveFails);
    QFETCH(bool, yes);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, calls);
    QFETCH(bool, stillOpen);
    Sheet& s = m_sheet(100, 5, 4, treeRow(100, 11), QString(), saveFails);
    s.state.gOnLine = onLine;
    s.edit().gSheetChanged = changed;
    // The column says unsent, the flag says sent, hence the negation.
    s.edit().gSheetSent = !unsent;
    s.ui.scripted.answers.enqueue(yes ? Answer::Yes : Answer::No);

    s.run(Button::Close);
    QCOMPARE(firstLines(s.messages()), messages);
    QCOMPARE(s.take(), calls);
    QCOMPARE(s.workspace->count(), stillOpen ? 1 : 0);
    // The count kept in the program state must move together with the workspace's own, both when
    // the window closes and when it stays.
    QCOMPARE(s.state.gSheetCount, stillOpen ? 1 : 0);
    // The edit state belongs to the window, so it is looked at only while that is still open.
    if (stillOpen)
        QVERIFY(s.edit().gSheetChanged);
}

void CommandsTest::previousNext_data()
{
    QTest::addColumn<int>("from"); // position in the list
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<int>("opened"); // MMC, or 0 for none
    QTest::addColumn<QStringList>("messages");

    // The list: 106 (6), 100, 101 (6), 102, 103 (8), 104, 105 (6).
    const auto box = [](int mmc, int ending) {
        // The message names the sheet the window is on, not the one that was looked for: 2017 ends
        // it for Previous, 2019 for Next.
        return QStringList{text(2016) + QString::number(mmc) + text(ending)};
    };
    QTest::newRow("previous on the first entry")
        << 0 << int(Button::Previous) << false << 0 << box(106, 2017);
    QTest::newRow("previous on the first entry on-line")
        << 0 << int(Button::Previous) << true << 0 << box(106, 2017);
    // The entry before 100 exists but is closed to an off-line program. Previous then does nothing
    // and gives no message, whereas Next in the same position shows 2019 further down.
    QTest::newRow("previous off-line after 6 only")
        << 1 << int(Button::Previous) << false << 0 << QStringList{};
    QTest::newRow("previous on-line onto 6")
        << 1 << int(Button::Previous) << true << 106 << QStringList{};
    // From 102 the step goes over 101, marked 6, and stops at 100. On-line the same step opens
    // 101, as the next row shows.
    QTest::newRow("previous off-line skips 6")
        << 3 << int(Button::Previous) << false << 100 << QStringList{};
    QTest::newRow("previous on-line") << 3 << int(Button::Previous) << true << 101 << QStringList{};
    // From 103's neighbour 102 the way forward passes 103, marked 8, which is treated like a 6:
    // passed over off-line, opened on-line.
    QTest::newRow("next off-line skips 8")
        << 3 << int(Button::Next) << false << 104 << QStringList{};
    QTest::newRow("next on-line onto 8") << 3 << int(Button::Next) << true << 103 << QStringList{};
    QTest::newRow("next off-line before 6 only")
        << 5 << int(Button::Next) << false << 0 << box(104, 2019);
    QTest::newRow("next on-line onto 6") << 5 << int(Button::Next) << true << 105 << QStringList{};
    QTest::newRow("next on the last entry")
        << 6 << int(Button::Next) << false << 0 << box(105, 2019);
    QTest::newRow("next on the last entry on-line")
        << 6 << int(Button::Next) << true << 0 << box(105, 2019);
}

void CommandsTest::previousNext()
{
    QFETCH(int, from);
    QFETCH(int, command);
    QFETCH(bool, onLine);
    QFETCH(int, opened);
    QFETCH(QStringList, messages);
    QString layouts;
    for (int mmc = 100; mmc <= 106; ++mmc)
        layouts += layoutRow(mmc, 3);
    Windows& h = m_windows(layouts);
    h.registerFamily(SheetFamilyId::Mmc100);
    h.setList({mmcItem(106, 6), mmcItem(100), mmcItem(101, 6), mmcItem(102), mmcItem(103, 8),
               mmcItem(104), mmcItem(105, 6)});
    h.state.gOnLine = onLine;
    // Opening by position works off-line even for the entry marked 6 that the first row starts on;
    // the marks matter only to Previous and Next.
    SheetWindow* window = h.open(from);
    QVERIFY(window);
    h.messages();

    window->ExcutetbrChildFunction(command);
    QCOMPARE(h.messages(), messages);
    // Moving opens a second window and leaves the first one open, so a successful step gives 2 and
    // a refused one 1.
    QCOMPARE(h.workspace->count(), opened ? 2 : 1);
    QCOMPARE(h.workspace->activeWindow()->mmc(), opened ? opened : window->mmc());
    QCOMPARE(h.state.gSelectedItem, QString());
}

void CommandsTest::movingAsksToSaveFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes saves") << true;
    QTest::newRow("No keeps the edits unsaved") << false;
}

void CommandsTest::movingAsksToSaveFirst()
{
    QFETCH(bool, yes);
    Windows& h = m_windows(layoutRow(100, 3) + layoutRow(101, 3));
    h.registerFamily(SheetFamilyId::Mmc100);
    h.setList({mmcItem(100), mmcItem(101)});
    SheetWindow* first = h.open(0);
    // Types through the editor instead of setting the cell, so that the change flag is raised the
    // way a user's edit raises it.
    typeInto(first->form().grdForm, 1, 1, QStringLiteral("edited"));
    h.take();
    h.messages();

    h.ui.scripted.answers.enqueue(yes ? Answer::Yes : Answer::No);
    first->ExcutetbrChildFunction(Button::Next);
    QCOMPARE(h.messages(), texts({2010}));
    // Only membership is checked, because opening sheet 101 records calls of its own after the
    // save.
    QCOMPARE(h.take().contains(QStringLiteral("save 100 0 0")), yes);
    QCOMPARE(h.workspace->activeWindow()->mmc(), 101);
    QCOMPARE(h.workspace->count(), 2);
    // Saving clears the flag. After a No the window stays open behind the new one with its edits
    // still unsaved, so nothing is lost by moving on.
    QCOMPARE(first->edit().gSheetChanged, !yes);
    QCOMPARE(first->form().grdForm.TextMatrix(1, 1), QStringLiteral("edited"));
    // The flag belongs to the single window, so the edits left on sheet 100 must not mark sheet
    // 101.
    QVERIFY(!h.workspace->activeWindow()->edit().gSheetChanged);
}

void CommandsTest::keyDownOpensEditor_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shift");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("opens");
    QTest::newRow("letter") << int('A') << 0 << false << true;
    QTest::newRow("letter on a locked cell") << int('A') << 0 << true << false;
    // Left opens the editor like a letter does, while Up and Down are left to move between the
    // rows.
    QTest::newRow("Left") << GridKey::Left << 0 << false << true;
    QTest::newRow("Up") << GridKey::Up << 0 << false << false;
    QTest::newRow("Down") << GridKey::Down << 0 << false << false;
    // A capital typed with Shift is a letter like any other; Shift with a
    // movement key extends the selection instead.
    QTest::newRow("Shift with a letter") << int('A') << GridShift::Shift << false << true;
    QTest::newRow("Shift with Left") << GridKey::Left << GridShift::Shift << false << false;
    QTest::newRow("Ctrl") << int('A') << GridShift::Ctrl << false << false;
    QTest::newRow("Alt") << int('A') << GridShift::Alt << false << false;
}

void CommandsTest::keyDownOpensEditor()
{
    QFETCH(int, key);
    QFETCH(int, shift);
    QFETCH(bool, locked);
    QFETCH(bool, opens);
    Sheet& s = m_sheet(100);
    if (locked)
        s.locked = {{2, 2}};
    // The click makes (2, 2) the current cell, which is the one the lock above applies to.
    GridInput(s.grid()).click(2, 2);
    s.window->grdForm_KeyDown(key, shift);
    QCOMPARE(s.grid().isEditing(), opens);
    // Holds for every row of the table: the grid's own editing stays off even while the editor is
    // open, so whether a key may open it is decided in the handler.
    QCOMPARE(s.grid().Editable(), GridEditable::None);
}

void CommandsTest::commandKeys_data()
{
    QTest::addColumn<bool>("character"); // a control character, else a key code
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("facts");

    const QString kept = QStringLiteral("clipboard pasted");
    const QString cell = QStringLiteral("cell r1c1");
    const QString open = QStringLiteral("windows 1");
    // The facts always come in one order: recorded calls, messages, then clipboard, cell and
    // window count. A row must list its facts in that order.
    const QStringList nothing = {kept, cell, open};
    const QStringList copied = {"clipboard r1c1", cell, open};
    const QStringList cut = {"clipboard r1c1", "cell ", open};
    const QStringList pasted = {"check 100 1,1", kept, "cell pasted", open};
    // For commands that leave clipboard, cell and windows alone: the one new fact goes in front of
    // the three unchanged ones.
    auto plus = [&nothing](const QString& fact) {
        return QStringList{fact} + nothing;
    };
    // The function keys have consecutive codes, so F4 is f1 + 3 and F10 is f1 + 9.
    const int f1 = GridKey::F1;
    QTest::newRow("F1 help") << false << f1 << plus("help 2 100");
    QTest::newRow("F2 save") << false << f1 + 1 << plus("save 100 0 0");
    QTest::newRow("F3 print") << false << f1 + 2 << plus("frmPrint 100");
    QTest::newRow("F4 cut") << false << f1 + 3 << cut;
    QTest::newRow("F5 copy") << false << f1 + 4 << copied;
    QTest::newRow("F6 paste") << false << f1 + 5 << pasted;
    QTest::newRow("F7 find") << false << f1 + 6 << plus("frmFind 100");
    QTest::newRow("F8 previous") << false << f1 + 7
                                 << plus(text(2016) + QStringLiteral("100") + text(2017));
    QTest::newRow("F9 next") << false << f1 + 8
                             << plus(text(2016) + QStringLiteral("100") + text(2019));
    QTest::newRow("F10 close") << false << f1 + 9 << QStringList{kept, cell, "windows 0"};
    QTest::newRow("F11 nothing") << false << f1 + 10 << nothing;
    QTest::newRow("Ctrl+C") << true << 3 << copied;
    QTest::newRow("Ctrl+F") << true << 6 << plus("frmFind 100");
    QTest::newRow("Ctrl+P") << true << 16 << plus("frmPrint 100");
    // One cell is selected, so Repeat only explains that it needs more rows.
    QTest::newRow("Ctrl+R") << true << 18 << plus(text(9323));
    QTest::newRow("Ctrl+S") << true << 19 << plus("save 100 0 0");
    QTest::newRow("Ctrl+V") << true << 22 << pasted;
    QTest::newRow("Ctrl+X") << true << 24 << cut;
    // A control character without a command must neither change the cell nor open or close a
    // window.
    QTest::newRow("Ctrl+A nothing") << true << 1 << nothing;
}

void CommandsTest::commandKeys()
{
    QFETCH(bool, character);
    QFETCH(int, code);
    QFETCH(QStringList, facts);
    Sheet& s = m_sheet(100);
    s.state.gUseLang = 2;
    s.services.showHelpTopic = [&s](int language, int context) {
        s.calls << QStringLiteral("help %1 %2").arg(language).arg(context);
        return true;
    };
    GridInput(s.grid()).click(1, 1);
    s.clipboard().setText(QStringLiteral("pasted"));

    if (character) {
        // The grid sees the key with Ctrl first, then the window the character.
        int key = 'A' + code - 1;
        s.window->grdForm_KeyDown(key, GridShift::Ctrl);
        s.window->KeyPress(code);
    } else {
        s.window->grdForm_KeyDown(code, 0);
    }
    s.grid().commitEdit(); // the user moves on
    const QStringList seen =
        s.take() + s.messages() +
        QStringList{"clipboard " + s.clipboard().text(), "cell " + s.grid().TextMatrix(1, 1),
                    "windows " + QString::number(s.workspace->count())};
    QCOMPARE(seen, facts);
}

void CommandsTest::keyOfACommandTurnedOffSaysSo_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<bool>("character");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("said");
    // The message joins text 9703 with the name of the command: 174 for paste, 173 for copy, 172
    // for cut.
    const QStringList noPaste{text(9703) + QStringLiteral(" ") + text(174)};
    QTest::newRow("724 Ctrl+V") << 724 << true << 22 << noPaste;
    QTest::newRow("724 F6") << 724 << false << GridKey::F1 + 5 << noPaste;
    QTest::newRow("724 Ctrl+C") << 724 << true << 3
                                << QStringList{text(9703) + QStringLiteral(" ") + text(173)};
    QTest::newRow("606 Ctrl+X") << 606 << true << 24
                                << QStringList{text(9703) + QStringLiteral(" ") + text(172)};
    // The counterpart to the other rows: here the paste works, so the silence is not mistaken for
    // a missing message.
    QTest::newRow("a sheet that takes it says nothing") << 100 << true << 22 << QStringList{};
}

// A key of a command the sheet greys on its toolbar says why nothing
// happens, rather than nothing at all; the cell stays as it was.
void CommandsTest::keyOfACommandTurnedOffSaysSo()
{
    QFETCH(int, mmc);
    QFETCH(bool, character);
    QFETCH(int, code);
    QFETCH(QStringList, said);
    Sheet& s = m_sheet(mmc, 4);
    s.clipboard().setText(QStringLiteral("201"));
    GridInput input(s.grid());
    input.click(1, 1);
    s.messages();
    if (character) {
        // Sent through the grid, as a real key press would be, with the window getting the
        // character afterwards.
        input.keyDown('A' + code - 1, GridShift::Ctrl);
        s.window->KeyPress(code);
    } else {
        input.keyDown(code);
    }
    QCOMPARE(s.messages(), said);
    // Without a message the clipboard text must have arrived in the cell; with one the cell keeps
    // the text it was opened with.
    QCOMPARE(s.grid().TextMatrix(1, 1), said.isEmpty() ? QStringLiteral("201") : "r1c1");
}

void CommandsTest::keyCommandsFillTheCurrentCell_data()
{
    QTest::addColumn<bool>("character");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("F6 paste") << false << GridKey::F1 + 5 << QStringList{"x", "x", "r3c1"};
    QTest::newRow("Ctrl+V paste") << true << 22 << QStringList{"x", "x", "r3c1"};
    // Repeat needs at least two rows, so reaching 5 and 6 also proves that the selection was still
    // whole when the command ran.
    QTest::newRow("Ctrl+R repeat") << true << 18 << QStringList{"5", "6", "r3c1"};
}

void CommandsTest::keyCommandsFillTheCurrentCell()
{
    QFETCH(bool, character);
    QFETCH(int, code);
    QFETCH(QStringList, cells);
    Sheet& s = m_sheet(100, 4);
    s.clipboard().setText(QStringLiteral("x"));
    // Queued for the repeat row; the paste rows ask nothing and leave it unused.
    s.inputs.enqueue(QStringLiteral("5"));
    // A click on the first cell and Shift+Down select two rows; the
    // command's own key follows.
    GridInput input(s.grid());
    input.click(1, 1);
    // The selection is now rows 1 and 2. The key that follows must not shrink it to the current
    // cell, or only one "x" would be pasted.
    input.keyDown(GridKey::Down, GridShift::Shift);
    if (character) {
        input.keyDown('A' + code - 1, GridShift::Ctrl);
        s.window->KeyPress(code);
    } else {
        input.keyDown(code);
    }
    QCOMPARE(column(s.grid(), 1), cells);
}

void CommandsTest::mouseWheel_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("fixedRows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");
    // Ten rows up from 5 would be -5, so the move ends at row 2, the first one below the two fixed
    // rows.
    QTest::newRow("up stops at the fixed rows") << 20 << 2 << 5 << 120 << 2;
    QTest::newRow("up ten rows") << 30 << 1 << 25 << 120 << 15;
    // Ten rows down from 25 would be 35; the rows are numbered from 0, so the last of 30 is 29.
    QTest::newRow("down stops at the last row") << 30 << 1 << 25 << -120 << 29;
    QTest::newRow("down ten rows") << 30 << 1 << 3 << -120 << 13;
    // Only a delta above zero moves up. Zero counts as down and goes from 3 to 13 like -120 does.
    QTest::newRow("no delta moves down") << 30 << 1 << 3 << 0 << 13;
    // The size of the delta does not matter: -480 moves as far as -120.
    QTest::newRow("a long turn still ten rows") << 30 << 1 << 3 << -480 << 13;
}

void CommandsTest::mouseWheel()
{
    QFETCH(int, rows);
    QFETCH(int, fixedRows);
    QFETCH(int, row);
    QFETCH(int, delta);
    QFETCH(int, expected);
    Sheet& s = m_sheet(100);
    Grid& grid = s.grid();
    grid.setRows(rows);
    grid.setFixedRows(fixedRows);
    // Marks the row the wheel should reach, so that the last check can tell by the remembered text
    // that this row was entered and not just selected.
    grid.setTextMatrix(expected, 2, QStringLiteral("target"));
    grid.Select(row, 2);
    s.window->MouseWheel(0, delta, 10, 10);
    QCOMPARE(grid.Row(), expected);
    QCOMPARE(grid.Col(), 2);
    QVERIFY(grid.RowIsVisible(expected));
    // The new row was entered.
    QCOMPARE(s.edit().gOldCellText, QStringLiteral("target"));
}

void CommandsTest::help_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("installed") << true;
    QTest::newRow("not installed") << false;
}

void CommandsTest::help()
{
    QFETCH(bool, installed);
    Sheet& s = m_sheet(845, 5, 4, uploadRows());
    s.state.gUseLang = 1;
    // Returns whether the topic could be shown. The window has to act on a false here, which is
    // what the second row of the table tests.
    s.services.showHelpTopic = [&s, installed](int language, int context) {
        s.calls << QStringLiteral("help %1 %2").arg(language).arg(context);
        return installed;
    };
    s.run(Button::Help);
    // Help is asked for under 845, the number the sheet was opened with, although its save runs
    // under 8450.
    QCOMPARE(s.take(), QStringList{"help 1 845"});
    // The attempt is recorded in both cases; only when it fails is the user told that the help is
    // not installed.
    QCOMPARE(s.messages(), installed ? QStringList() : QStringList{Help::notInstalledMessage()});
}

VARNIK_TEST_GUILESS_MAIN(CommandsTest)
} // namespace commands_test
#include "commands_test.moc"
