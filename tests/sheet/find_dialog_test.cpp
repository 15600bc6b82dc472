/*
 * Tests the find dialog of a sheet. A search case sets up a grid, a sheet number and a search
 * text, presses Find, and checks the outcome, the current cell and the messages. RecordingMessages
 * answers the dialog's questions from a queue and notes what was asked. init() renews the state,
 * the form and the recorder that the dialog works on, so its effects are read from them
 * afterwards. The order counts: grid and sheet number first, then Form_Activate() to build the
 * column list, then the typed column and text, then cmdFind_Click().
 */
#include <QQueue>
#include <QtTest>

#include "support/test_main.h"

#include "sheet/find_dialog.h"
#include "sheet/sheet_form.h"
#include "shell/app_state.h"
#include "shell/user_messages.h"
#include "support/grid_fixture.h"

namespace find_dialog_test {

using namespace Qt::StringLiterals;

namespace {

// Message boxes answered from a queue (Yes when it runs dry), each recorded
// with its kind and title: "ask <title>: <text>" or "tell <title>: <text>".
class RecordingMessages : public UserMessages
{
public:
    QStringList shown;
    QQueue<Answer> answers;

    Answer show(const QString& text, const QString& title, Icon icon, Buttons buttons) override
    {
        // Buttons and icon must both fit; any other pairing is noted as "other", which no expected
        // text starts with, so a wrong icon fails the comparison.
        const bool question = buttons == Buttons::YesNo && icon == Icon::Question;
        const bool information = buttons == Buttons::Ok && icon == Icon::Information;
        shown << (question      ? u"ask "_s
                  : information ? u"tell "_s
                                : u"other "_s) +
                     title + u": "_s + text;
        // A box with only OK takes nothing from the queue, so the answers stay matched to the
        // questions.
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        return answers.isEmpty() ? Answer::Yes : answers.dequeue();
    }
};

// The sheet grid from "a|b|c" lines; the current cell starts in the bottom
// right corner, where no search of these tests hits.
void fillGrid(Grid& grid, const QStringList& rows, int fixedRows, int fixedCols)
{
    // Replaces the whole grid, so column widths and another current cell must be set after this
    // call. kStations starts at row 5, column 4.
    grid = gridOf(rows, fixedRows, fixedCols);
    grid.Select(grid.Rows() - 1, grid.Cols() - 1);
}

// A station sheet: port, name, station number, a hidden column, class of service.
const QStringList kStations = {
    u"PORT|NAME|STN|HIDDEN|COS"_s, u"101|Alice|2001|x|1"_s,    u"102|Bob|2002|x|2"_s,
    u"103|CAROL|2010|x|3"_s,       u"104|carol jr|2011|x|4"_s, u"105|Dave|2012|x|5"_s,
};

// A group sheet whose groups are columns: row 1 labels them.
const QStringList kGroups = {
    u"|MEMBERS|MEMBERS|MEMBERS"_s, u"GROUP|G500|G501|G502"_s, u"1|2001|2002|2003"_s,
    u"2|2004|2005|2006"_s,         u"3|2007|2008|2009"_s,
};

// A list sheet: entry number, name, value.
const QStringList kEntries = {
    u"NO|NAME|VALUE"_s, u"1|Alpha|100"_s, u"2|Beta|200"_s,
    u"3|alpine|300"_s,  u"4|ALPS|400"_s,  u"5|Gamma|500"_s,
};

QString cellName(int row, int col)
{
    return u"%1,%2"_s.arg(row).arg(col);
}

} // namespace

class FindDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void columnList_data();
    void columnList();
    void search_data();
    void search();
    void hitIsScrolledIntoView();

private:
    AppState m_state;
    SheetForm m_form;
    RecordingMessages m_messages;
};

void FindDialogTest::init()
{
    // Qt Test runs init() before every data row. Whole objects are replaced, so no grid, list of
    // messages or unused answer reaches the next case.
    m_state = AppState();
    // 2013 and 2247 are title and text of the message after a miss, 2251 ends a stepping question,
    // and 10000 is the entry shown when no column can be searched.
    m_state.gLangTexts.insert(2013, 0, u"Not Found"_s);
    m_state.gLangTexts.insert(2247, 0, u"No data."_s);
    m_state.gLangTexts.insert(2251, 0, u"Next?"_s);
    m_state.gLangTexts.insert(10000, 0, u"None"_s);
    m_form = SheetForm();
    m_messages = RecordingMessages();
}

void FindDialogTest::columnList_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("fixedRows");
    QTest::addColumn<int>("fixedCols");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("100: header of column 1")
        << 100 << kStations << 1 << 1 << QStringList{u"NAME"_s} << u"NAME"_s << true;
    QTest::newRow("303: header of column 0")
        << 303 << kStations << 1 << 1 << QStringList{u"PORT"_s} << u"PORT"_s << true;
    QTest::newRow("822: header of column 2")
        << 822 << kStations << 1 << 1 << QStringList{u"STN"_s} << u"STN"_s << true;
    QTest::newRow("601: row 1 of column 0")
        << 601 << kGroups << 2 << 1 << QStringList{u"GROUP"_s} << u"GROUP"_s << true;
    // The labels stand in row 1. Column 3 gets width 0 in the test, so G502 is missing here and
    // HIDDEN from the list for 723.
    QTest::newRow("604: row 1 of every shown column")
        << 604 << kGroups << 2 << 1 << QStringList{u"GROUP"_s, u"G500"_s, u"G501"_s} << u"GROUP"_s
        << true;
    QTest::newRow("723: header of every shown column")
        << 723 << kStations << 1 << 1 << QStringList{u"PORT"_s, u"NAME"_s, u"STN"_s, u"COS"_s}
        << u"PORT"_s << true;
    // Without a list the box stays enabled, with empty text and index -1.
    QTest::newRow("706: no list") << 706 << kEntries << 1 << 1 << QStringList() << QString()
                                  << true;
    QTest::newRow("602: no list") << 602 << kGroups << 2 << 1 << QStringList() << QString() << true;
    // Five fixed columns are all that kStations has, so none is left to search.
    QTest::newRow("all columns fixed")
        << 100 << kStations << 1 << 5 << QStringList{u"None"_s} << u"None"_s << false;
}

void FindDialogTest::columnList()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, rows);
    QFETCH(int, fixedRows);
    QFETCH(int, fixedCols);
    QFETCH(QStringList, entries);
    QFETCH(QString, chosen);
    QFETCH(bool, enabled);

    fillGrid(m_form.grdForm, rows, fixedRows, fixedCols);
    m_form.grdForm.setColWidth(3, 0);
    m_form.txtMmc = QString::number(mmc);
    FindDialog dialog(m_form, m_state, m_messages);
    // What a previous opening left in the box is rebuilt.
    dialog.cboFind.AddItem(u"stale"_s);

    // Has to clear the box before it fills it, or "stale" would stay in front.
    dialog.Form_Activate();

    QCOMPARE(dialog.cboFind.items(), entries);
    QCOMPARE(dialog.cboFind.ListIndex(), entries.isEmpty() ? -1 : 0);
    QCOMPARE(dialog.cboFind.Text(), chosen);
    QCOMPARE(dialog.cboFind.Enabled(), enabled);
}

void FindDialogTest::search_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("fixedRows");
    QTest::addColumn<QString>("column"); // typed over the column list; null keeps its choice
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answers"); // Y and N for the stepping questions
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("cell"); // current cell afterwards; null: unchanged
    QTest::addColumn<QStringList>("messages");

    const int closed = int(FindDialog::Outcome::Closed);
    const int notFound = int(FindDialog::Outcome::NotFound);
    const int ignored = int(FindDialog::Outcome::Ignored);
    const QString noData = u"tell Not Found: No data."_s;

    // The text is trimmed and compared with the whole cell, ignoring case, so it hits CAROL in row
    // 3.
    QTest::newRow("100: whole cell in another case")
        << 100 << kStations << 1 << QString() << u" carol "_s << QString() << closed
        << cellName(3, 1) << QStringList();
    QTest::newRow("100: the beginning of a cell finds nothing")
        << 100 << kStations << 1 << QString() << u"Ali"_s << QString() << notFound << QString()
        << QStringList{noData};
    // "4" does stand under COS, but "cos" matches no header, so the search ends as Closed without
    // a message. A miss within a column gives NotFound and a message instead.
    QTest::newRow("100: column names compare with case")
        << 100 << kStations << 1 << u"cos"_s << u"4"_s << QString() << closed << QString()
        << QStringList();
    QTest::newRow("100: typed column name found")
        << 100 << kStations << 1 << u"COS"_s << u"4"_s << QString() << closed << cellName(4, 4)
        << QStringList();
    QTest::newRow("100: no column of that name closes silently")
        << 100 << kStations << 1 << u"NOPE"_s << u"Bob"_s << QString() << closed << QString()
        << QStringList();
    QTest::newRow("100: empty text does nothing")
        << 100 << kStations << 1 << QString() << u"   "_s << QString() << ignored << QString()
        << QStringList();
    // 102 stands in the fixed column 0 of row 2, so column 1 of that row is selected.
    QTest::newRow("303: hit in the fixed column selects column 1")
        << 303 << kStations << 1 << QString() << u"102"_s << QString() << closed << cellName(2, 1)
        << QStringList();
    // Without a list the wanted column name is empty, and no header of kEntries is. In the next
    // case column 0 has an empty header, so "2" is found there in row 2.
    QTest::newRow("706: no list, closes silently")
        << 706 << kEntries << 1 << QString() << u"Beta"_s << QString() << closed << QString()
        << QStringList();
    QTest::newRow("706: a column with an empty header is searched")
        << 706 << QStringList{u"|NAME"_s, u"1|Alpha"_s, u"2|Beta"_s} << 1 << QString() << u"2"_s
        << QString() << closed << cellName(2, 1) << QStringList();
    QTest::newRow("604: same case, whole cell")
        << 604 << kGroups << 2 << u"G501"_s << u"2005"_s << QString() << closed << cellName(3, 2)
        << QStringList();
    QTest::newRow("604: case counts")
        << 604 << QStringList{u"|M|M"_s, u"NO|G1|G2"_s, u"1|ab|Cd"_s} << 2 << u"G2"_s << u"cd"_s
        << QString() << notFound << QString() << QStringList{noData};
    QTest::newRow("604: the beginning of a cell finds nothing")
        << 604 << kGroups << 2 << u"G501"_s << u"200"_s << QString() << notFound << QString()
        << QStringList{noData};
    // The text is looked for among the labels of row 1. G501 labels column 2, and below the two
    // fixed rows the first row is 2.
    QTest::newRow("601: row-1 label selects its column in the first data row")
        << 601 << kGroups << 2 << QString() << u"G501"_s << QString() << closed << cellName(2, 2)
        << QStringList();
    QTest::newRow("601: label in another case finds nothing")
        << 601 << kGroups << 2 << QString() << u"g501"_s << QString() << notFound << QString()
        << QStringList{noData};
    QTest::newRow("601: the fixed column is no group")
        << 601 << kGroups << 2 << QString() << u"GROUP"_s << QString() << notFound << QString()
        << QStringList{noData};
    // Sheets 210, 701 and 702 step through the cells that begin with the text, ignoring case. Yes
    // goes on to the next hit and No stops at this one. After Yes to Alpha, alpine and ALPS the
    // search reports a miss and the current cell stays where it was. The title is empty, hence
    // "ask :".
    QTest::newRow("210: Yes to every hit, then not found")
        << 210 << kEntries << 1 << QString() << u"alp"_s << u"YYY"_s << notFound << QString()
        << QStringList{u"ask : Alpha : 100\r\nNext?"_s, u"ask : alpine : 300\r\nNext?"_s,
                       u"ask : ALPS : 400\r\nNext?"_s, noData};
    QTest::newRow("210: No at the second hit selects its column 2")
        << 210 << kEntries << 1 << QString() << u"ALP"_s << u"YN"_s << closed << cellName(3, 2)
        << QStringList{u"ask : Alpha : 100\r\nNext?"_s, u"ask : alpine : 300\r\nNext?"_s};
    QTest::newRow("210: nothing begins with it")
        << 210 << kEntries << 1 << QString() << u"lpha"_s << QString() << notFound << QString()
        << QStringList{noData};
    QTest::newRow("701: asks with columns 1 and 2, No selects column 2")
        << 701 << kEntries << 1 << QString() << u"beta"_s << u"N"_s << closed << cellName(2, 2)
        << QStringList{u"ask : Beta : 200\r\nNext?"_s};
    // The question joins columns 0 and 1 of row 5, and No selects column 1; 210 and 701 use
    // columns 1 and 2 and select column 2.
    QTest::newRow("702: asks with columns 0 and 1, No selects column 1")
        << 702 << kEntries << 1 << QString() << u"gam"_s << u"N"_s << closed << cellName(5, 1)
        << QStringList{u"ask : 5 : Gamma\r\nNext?"_s};
    // A name that matches no header ends a search on sheet 100, yet this sheet still finds Beta.
    QTest::newRow("702: the column list plays no part")
        << 702 << kEntries << 1 << u"NOPE"_s << u"be"_s << u"N"_s << closed << cellName(2, 1)
        << QStringList{u"ask : 2 : Beta\r\nNext?"_s};
}

void FindDialogTest::search()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, rows);
    QFETCH(int, fixedRows);
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QString, answers);
    QFETCH(int, outcome);
    QFETCH(QString, cell);
    QFETCH(QStringList, messages);

    Grid& grid = m_form.grdForm;
    fillGrid(grid, rows, fixedRows, 1);
    const QString before = cellName(grid.Row(), grid.Col());
    m_form.txtMmc = QString::number(mmc);
    // Queued before Find is pressed; a letter other than Y counts as No.
    for (QChar answer : answers)
        m_messages.answers.enqueue(answer == u'Y' ? UserMessages::Answer::Yes
                                                  : UserMessages::Answer::No);
    FindDialog dialog(m_form, m_state, m_messages);
    // Selects the first entry, so a typed column has to come afterwards or it would be lost.
    dialog.Form_Activate();
    if (!column.isNull())
        dialog.cboFind.userType(column);
    dialog.txtFind = text;

    QCOMPARE(int(dialog.cmdFind_Click()), outcome);

    QCOMPARE(m_messages.shown, messages);
    QCOMPARE(cellName(grid.Row(), grid.Col()), cell.isNull() ? before : cell);
    // The selection is the current cell alone, after a hit and after a miss.
    QCOMPARE(grid.GetSelection(), (GridRange{grid.Row(), grid.Col(), grid.Row(), grid.Col()}));
    // After a miss the box is emptied for the next try; otherwise it keeps the text.
    QCOMPARE(dialog.txtFind, outcome == int(FindDialog::Outcome::NotFound) ? QString() : text);
}

void FindDialogTest::hitIsScrolledIntoView()
{
    QStringList rows = {u"PORT|NAME"_s};
    // Row r holds "name r", so the number searched for is also the row expected.
    for (int r = 1; r < 200; ++r)
        rows << u"%1|name %1"_s.arg(r);
    fillGrid(m_form.grdForm, rows, 1, 1);
    // Leaves the bottom corner set by fillGrid(), so that row 150 is far from the current cell.
    m_form.grdForm.Select(1, 1);
    m_form.txtMmc = u"100"_s;
    FindDialog dialog(m_form, m_state, m_messages);
    dialog.Form_Activate();
    dialog.txtFind = u"NAME 150"_s;

    QCOMPARE(dialog.cmdFind_Click(), FindDialog::Outcome::Closed);

    QCOMPARE(m_form.grdForm.Row(), 150);
    // Making the row current is not enough; it must also lie in the visible part.
    QVERIFY(m_form.grdForm.RowIsVisible(150));
}

VARNIK_TEST_GUILESS_MAIN(FindDialogTest)
} // namespace find_dialog_test
#include "find_dialog_test.moc"
