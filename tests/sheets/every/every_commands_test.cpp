// Every sheet that offers Cut and Paste, on the files of every fill: a
// filled cell cut (and pasted into another row of its column where the
// sheet takes it), saved and opened again, shows what the sheet showed
// before the save, and the file changed in that cell's field alone.

#include <QtTest>

#include "support/test_main.h"

#include "every/cell_change.h"
#include "every/sheet_walk.h"
#include "every/written_tables.h"

namespace every_commands_test {

using namespace everysheet;

namespace {

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed on the file with gaps (and the kind).
const QList<ListedSheet> kNotYetMended = {
    {102,
     "kind 9: row 2 column 4 \"140\" cut: table 102: 3 records changed in "
     "ext_bna,ext_bna_dgt,ext_busy,ext_busy_dgt,ext_digits,ext_noans,ext_noans_dgt,ext_port ..."},
    {105, "kind 1: row 1 column 1 \"ABCDEFGHIJK\" cut, pasted into row 2: table 105: 1 records "
          "changed in spd_count,spd_name, 9 come or gone whole"},
    {112, "kind 5: row 2 column 2 \"NONE\" cut: table 112: 2 records changed in alarm_option, 0 "
          "come or gone whole"},
    {115, "kind 1: row 2 column 2 \"0\" cut: table 115: 0 records changed in no field, 31 come or "
          "gone whole"},
    {119, "kind 1: row 1 column 2 \"OFF\" cut: table 119: 15 records changed in field_01, 0 come "
          "or gone whole"},
    {120, "kind 1: row 1 column 2 \"ANSWER OFF\" cut: table 120: 10 records changed in field_01, 0 "
          "come or gone whole"},
    {121, "kind 1: row 1 column 2 \"NORMAL\" cut: table 121: 8 records changed in single_option, 0 "
          "come or gone whole"},
    {125, "kind 1: row 1 column 2 \"NORMAL\" cut: table 125: 89 records changed in field_01, 0 "
          "come or gone whole"},
    {202, "kind 1: row 2 column 1 \"13\" cut, pasted into row 1: table 202: 1 records changed in "
          "field_1,field_2, 0 come or gone whole"},
    {204, "kind 1: row 1 column 2 \"DISABLE\" cut: table 204: 13 records changed in option, 0 come "
          "or gone whole"},
    {210, "kind 1: row 1 column 2 \"OFF\" cut, pasted into row 2: table 210: 3 records changed in "
          "flag,item_no,value, 13 come or gone whole"},
    {222, "kind 5: row 1 column 2 \"115\" cut: table 222: 2 records changed in link_port, 0 come "
          "or gone whole"},
    {301, "kind 1: row 2 column 2 \"36\" cut: table 301: 1 records changed in number_1, 4 come or "
          "gone whole"},
    {303, "kind 1: row 1 column 0 \"100\" cut: table 303: 0 records changed in no field, 2 come or "
          "gone whole"},
    {304, "kind 1: row 2 column 3 \"ON\" cut, pasted into row 1: table 304: 1 records changed in "
          "mask_1,mask_15,mask_26,mask_30,mask_5,mask_50, 0 come or gone whole"},
    {310, "kind 1: row 1 column 2 \"14\" cut: table 310: 2 records changed in port_no,port_number, "
          "2 come or gone whole"},
    {314, "kind 1: row 1 column 2 \"OFF\" cut, pasted into row 9: table 314: 1 records changed in "
          "mask_1,mask_11,mask_2, 0 come or gone whole"},
    {319, "kind 34: row 2 column 2 \"STANDARD\" cut, pasted into row 7: table 319: 1 records "
          "changed in port_no,port_option, 1 come or gone whole"},
    {401, "kind 1: row 2 column 2 \"NORMAL\" cut: table 401: 4 records changed in "
          "port_no,port_option, 1 come or gone whole"},
    {402, "kind 1: row 1 column 2 \"OFF\" cut: table 402: 2 records changed in port_option, 0 come "
          "or gone whole"},
    {403, "kind 1: row 2 column 2 \"NONE\" cut: table 403: 2 records changed in option_1, 0 come "
          "or gone whole"},
    {410, "kind 1: row 2 column 5 \"OFF\" cut: table 410: 3 records changed in option_4, 0 come or "
          "gone whole"},
    {412, "kind 1: row 2 column 2 \"NORMAL\" cut: table 412: 4 records changed in "
          "port_no,port_option, 1 come or gone whole"},
    {413, "kind 1: row 1 column 2 \"OFF\" cut: table 413: 3 records changed in "
          "option_1,option_2,option_3,option_4,port_no, 4 come or gone whole"},
    {414, "kind 1: row 2 column 2 \"OFF\" cut: table 414: 3 records changed in "
          "port_no,port_option, 1 come or gone whole"},
    {415, "kind 1: row 1 column 2 \"ON\" cut: table 415: 3 records changed in port_option, 0 come "
          "or gone whole"},
    {420, "kind 1: row 1 column 0 \"100\" cut: table 420: 1 records changed in "
          "code_2,code_3,kind_2,number_1,number_2,port_no, 6 come or gone whole"},
    {424, "kind 1: row 1 column 3 \"OFF\" cut: table 424: 0 records changed in no field, 3 come or "
          "gone whole"},
    {433, "kind 1: row 1 column 2 \"ON\" cut: table 433: 1 records changed in "
          "mask_1,mask_11,mask_13,mask_14,mask_18,mask_21,mask_5, 0 come or gone whole"},
    {500, "kind 1: row 2 column 1 \"0\" cut, pasted into row 1: table 500: 1 records changed in "
          "option_1,option_2, 0 come or gone whole"},
    {506, "kind 1: row 1 column 2 \"INTERRUPTED\" cut: table 506: 2 records changed in tone_kind, "
          "1 come or gone whole"},
    {512, "kind 1: row 3 column 1 \"9\" cut, pasted into row 1: table 512: 4 records changed in "
          "entry_no,first,second, 17 come or gone whole"},
    {514, "kind 1: row 1 column 1 \"All\" cut, pasted into row 3: table 514: 2 records changed in "
          "tone_port, 1 come or gone whole"},
    {604, "kind 1: row 2 column 3 \"103\" cut, pasted into row 3: table 604: 1 records changed in "
          "field_03,field_04,field_05,field_06,field_07,field_08,field_09 ..."},
    {607,
     "kind 1: row 2 column 2 \"61\" cut: opened again, row 2 column 13 shows \"None\", was \"\""},
    {610, "kind 1: row 5 column 2 \"6\" cut, pasted into row 1: table 610: 3 records changed in "
          "entry_no,entry_value, 46 come or gone whole"},
    {615, "kind 1: row 1 column 1 \"OFF\" cut: table 615: 3 records changed in "
          "group_no,group_option,member_01,member_02,member_03,member_04,member_05,member_06 ..."},
    {702, "kind 1: row 4 column 1 \"54894\" cut: table 702: 1 records changed in entry_no, 3 come "
          "or gone whole"},
    {703, "kind 1: row 4 column 1 \"22248\" cut: table 703: 1 records changed in entry_no, 3 come "
          "or gone whole"},
    {704, "kind 1: row 1 column 1 \"NONE\" cut, pasted into row 2: table 704: 2 records changed in "
          "char_no,key_0,key_1,key_2,key_3,key_5,key_6,key_7,key_8,key_9 ..."},
    {707, "kind 1: row 2 column 1 \"ABCDEFGHIJ\" cut: table 707: 2 records changed in "
          "auth_class,auth_code,entry_no, 4 come or gone whole"},
    {708, "kind 1: row 2 column 1 \"전화 교환\" cut: table 708: 2 records changed in code, 94 come "
          "or gone whole"},
    {709, "kind 1: row 3 column 1 \"1410\" cut, pasted into row 1: table 709: 2 records changed in "
          "entry_no,list_text, 2 come or gone whole"},
    {710, "kind 1: row 4 column 1 \"전화 교환\" cut: table 710: 1 records changed in entry_no, 5 "
          "come or gone whole"},
    {713, "kind 1: row 1 column 2 \"ABCDEFGHIJKLMNOPQRSTUVWXYZABCD\" cut: table 713: 2 records "
          "changed in i_text, 14 come or gone whole"},
    {714, "kind 1: row 1 column 1 \"80051\" cut: table 714: 4 records changed in entry_no, 1 come "
          "or gone whole"},
    {715, "kind 1: row 2 column 1 \"OUT TO LUNCH\" cut, pasted into row 1: table 715: 2 records "
          "changed in msg_no,msg_text, 26 come or gone whole"},
    {716, "kind 1: row 1 column 1 \"NO\" cut: table 716: 1 records changed in "
          "entry_data,pin_use,port_no, 4 come or gone whole"},
    {719, "kind 1: row 5 column 1 \"143\" cut, pasted into row 1: table 719: 4 records changed in "
          "field_01,text_data,text_no, 6 come or gone whole"},
    {723, "kind 1: row 1 column 1 \"MUTE\" cut, pasted into row 2: table 723: 2 records changed in "
          "key_ext,key_feat,key_no, 4 come or gone whole"},
    {726, "kind 1: row 1 column 2 \"DTMF\" cut, pasted into row 2: table 726: 1 records changed in "
          "field_01,field_02, 0 come or gone whole"},
    {728, "kind 1: row 3 column 1 \"264\" cut, pasted into row 1: table 728: 2 records changed in "
          "entry_no,number, 2 come or gone whole"},
    {729, "kind 1: row 2 column 5 \"100\" cut: table 729: 1 records changed in "
          "cost_1,cost_2,rate,ratio,time_1,time_2, 7 come or gone whole"},
    {730, "kind 1: row 2 column 1 \"O'Neil\" cut: table 730: 3 records changed in entry_no, 3 come "
          "or gone whole"},
    {732, "kind 5: row 3 column 1 \"8465\" cut, pasted into row 1: table 732: 2 records changed in "
          "entry_code,entry_no, 2 come or gone whole"},
    {734, "kind 1: row 2 column 2 \"2\" cut, pasted into row 3: table 734: 2 records changed in "
          "member1_no,member2_no,member3_no,member4_no,member5_no,table_no ..."},
    {735, "kind 5: row 59 column 2 \"38\" cut, pasted into row 1: table 735: 7 records changed in "
          "port_no,port_setting, 89 come or gone whole"},
    {741, "kind 1: row 1 column 2 \"ON\" cut: table 741: 7 records changed in port_no,port_option, "
          "25 come or gone whole"},
    {743, "kind 5: row 1 column 3 \"685\" cut: table 743: 8 records changed in "
          "first_port,next_port,port_no,port_option, 48 come or gone whole"},
    {749, "kind 1: row 1 column 2 \"NORMAL\" cut: table 749: 13 records changed in port_option, 0 "
          "come or gone whole"},
    {761, "kind 1: row 1 column 1 \"%\" cut: table 761: 1 records changed in "
          "entry_name,entry_no,entry_type,entry_value, 7 come or gone whole"},
    {762, "kind 1: row 1 column 2 \"1\" cut, pasted into row 2: table 762: 4 records changed in "
          "entry_no,entry_value,field_01, 3 come or gone whole"},
    {765, "kind 1: row 3 column 1 \"O'Neil\" cut, pasted into row 1: table 765: 2 records changed "
          "in entry_no,field_02,field_03, 2 come or gone whole"},
    {803, "kind 1: row 1 column 2 \"1\" cut: table 803: 1 records changed in tenant_no, 3 come or "
          "gone whole"},
    {804, "kind 1: row 1 column 1 \"SMDR\" cut, pasted into row 2: table 804: 2 records changed in "
          "baud_rate,buffer_size,data_bits,ioport,page_lines,parity,port_use ..."},
    {807, "kind 1: row 2 column 1 \"4\" cut, pasted into row 3: table 807: 1 records changed in "
          "value_01,value_02, 1 come or gone whole"},
    {810, "kind 1: row 0 column 1 \"RUN\" cut: table 810: 1 records changed in cabinet_no,slot_no, "
          "9 come or gone whole"},
    {816, "kind 1: row 1 column 2 \"ON\" cut, pasted into row 2: table 816: 1 records changed in "
          "field_01,field_02,field_04,field_05,field_10, 0 come or gone whole"},
    {822, "kind 9: row 1 column 3 \"DOOR PHONE\" cut, pasted into row 2: opened again, row 2 "
          "column 1 shows \"5\", was \"57\""},
    {823, "kind 1: row 1 column 2 \"ENABLE\" cut, pasted into row 6: table 823: 1 records changed "
          "in item_01,item_20,item_24,item_25,item_26,item_27,item_28,item_29 ..."},
    {824, "kind 1: row 1 column 4 \"3\" cut, pasted into row 2: table 824: 2 records changed in "
          "entry_no,field_01,field_02,field_03,field_04,station_display ..."},
    {825, "kind 1: row 1 column 1 \"ON\" cut, pasted into row 2: table 825: 1 records changed in "
          "field_00,field_01, 0 come or gone whole"},
    {826, "kind 1: row 1 column 1 \"SELF\" cut: table 826: 2 records changed in "
          "entry_no,field_01,field_02, 0 come or gone whole"},
    {902, "kind 1: row 1 column 1 \"0\" cut, pasted into row 9: table 902: 1 records changed in "
          "field_00,tvx_status_check_time, 0 come or gone whole"},
    {1101, "kind 1: row 1 column 2 \"OFF\" cut: table 1101: 13 records changed in opt_01, 0 come "
           "or gone whole"},
    {1151, "kind 34: row 2 column 2 \"0\" cut: table 1151: 0 records changed in no field, 95 come "
           "or gone whole"},
    {2021, "kind 34: row 2 column 1 \"0\" cut, pasted into row 1: table 2021: 1 records changed in "
           "field_1,field_2, 0 come or gone whole"},
    {7091, "kind 1: row 3 column 1 \"ABCD\" cut: table 7091: 1 records changed in list_text, 3 "
           "come or gone whole"},
    {7092, "kind 1: row 3 column 1 \"244\" cut, pasted into row 1: table 7092: 2 records changed "
           "in entry_no,list_text, 2 come or gone whole"},
    {7131, "kind 1: row 1 column 3 \"199\" cut, pasted into row 2: table 7131: 2 records changed "
           "in a_text, 14 come or gone whole"},
    {7261, "kind 1: row 1 column 2 \"DTMF\" cut, pasted into row 2: table 7261: 1 records changed "
           "in field_01,field_02, 0 come or gone whole"},
    {7511, "kind 1: row 1 column 2 \"ON\" cut: table 7511: 16 records changed in "
           "field_01,field_03, 0 come or gone whole"},
    {7531, "kind 1: row 1 column 2 \"No\" cut, pasted into row 2: table 7531: 19 records changed "
           "in all_set,flag_mask,mask_copy,row_flag, 0 come or gone whole"},
    {8071, "kind 34: row 2 column 1 \"4\" cut, pasted into row 3: table 8071: 1 records changed in "
           "value_01,value_02, 1 come or gone whole"},
    {8202, "kind 34: row 1 column 3 \"NONE\" cut: table 8202: 1 records changed in "
           "choice,entry_no,ip_type, 49 come or gone whole"},
};

// Filled cells tried, and saves refused, before a sheet is left without a
// cut: an emptied cell may be one the save must refuse.
constexpr int kCellsTried = 4;

// A filled cell the user can edit, from the `skipped`th on: cells the user
// types into first, then cells with a list; none when the sheet has no
// more. A blank typed cell stands for nothing, a blank list cell may stand
// for its field's default word.
std::optional<QPoint> filledCell(Grid& grid, int skipped)
{
    QList<QPoint> typed;
    QList<QPoint> listed;
    for (const QPoint& cell : shownCells(grid)) {
        const QString text = grid.TextMatrix(cell.y(), cell.x()).trimmed();
        if (text.isEmpty() || isMasked(text))
            continue;
        GridInput(grid).click(cell.y(), cell.x());
        if (grid.Editable() == GridEditable::None)
            continue;
        (offeredWords(grid, cell.y(), cell.x()).isEmpty() ? typed : listed) << cell;
        if (typed.size() > skipped)
            return typed.at(skipped);
    }
    const QList<QPoint> cells = typed + listed;
    return skipped < cells.size() ? std::optional<QPoint>(cells.at(skipped)) : std::nullopt;
}

// What a cut and paste did: the cell cut, and the row pasted into (-1 when
// the sheet took the text in no other row).
struct Moved
{
    int row = 0;
    int col = 0;
    QString text;
    int pastedRow = -1;

    QString name() const
    {
        return QStringLiteral("row %1 column %2 \"%3\" cut%4: ")
            .arg(row)
            .arg(col)
            .arg(text.simplified())
            .arg(pastedRow < 0 ? QString() : QStringLiteral(", pasted into row %1").arg(pastedRow));
    }
};

// Cuts the cell, then pastes it into the first other row of its column that
// takes it with every other cell as it was.
std::optional<Moved> cutAndPaste(Program& program, SheetWindow& window, const QPoint& at)
{
    Grid& grid = window.form().grdForm;
    Moved moved{at.y(), at.x(), grid.TextMatrix(at.y(), at.x()).trimmed(), -1};
    GridInput(grid).click(moved.row, moved.col);
    window.ExcutetbrChildFunction(SheetWindow::Cut);
    program.takeMessages();
    if (grid.TextMatrix(moved.row, moved.col).trimmed() == moved.text)
        return std::nullopt; // the cell is not one Cut empties
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (row == moved.row || grid.RowHeight(row) == 0)
            continue;
        const QString wasText = grid.TextMatrix(row, moved.col);
        const QString was = wasText.trimmed();
        if (was == moved.text)
            continue;
        const Shown before(grid);
        const std::optional<QVariant> stood = grid.storedValue(row, moved.col);
        GridInput(grid).click(row, moved.col);
        window.ExcutetbrChildFunction(SheetWindow::Paste);
        const bool quiet = program.takeMessages().isEmpty();
        if (quiet && grid.TextMatrix(row, moved.col).trimmed() == moved.text &&
            before.firstOtherDifference(Shown(grid), row, moved.col).isEmpty()) {
            moved.pastedRow = row;
            break;
        }
        // Refused, or taken in another form: the paste put the cell back,
        // or it is put back here. A row tried is no edit: it shows and
        // stands for what it did, a text its cell refuses to take back too.
        if (grid.TextMatrix(row, moved.col).trimmed() != was) {
            typeInto(grid, row, moved.col, was);
            if (stood)
                grid.setShownValue(row, moved.col, wasText, *stood);
            else if (grid.TextMatrix(row, moved.col).trimmed() != was)
                grid.setTextMatrix(row, moved.col, wasText);
        }
        program.takeMessages();
        if (!before.firstOtherDifference(Shown(grid), -1, -1).isEmpty())
            break;
    }
    return moved;
}

// The records a save changed, in every table.
int recordsChanged(const QList<TableChange>& changes)
{
    int records = 0;
    for (const TableChange& change : changes)
        records += change.changedRecords + change.wholeRecords;
    return records;
}

// Whether the changes of a save are those of the cut and the paste: one
// field of one table, in at most as many records as cells were changed.
QString moreThanTheCells(const QList<TableChange>& changes, int cells)
{
    if (changes.isEmpty())
        return QStringLiteral("no table changed");
    QSet<QString> fields;
    for (const TableChange& change : changes)
        for (const QString& field : change.fields)
            fields.insert(change.table + u'.' + field);
    if (fields.size() <= 1 && recordsChanged(changes) <= cells)
        return {};
    QStringList said;
    for (const TableChange& change : changes)
        said << change.said();
    return said.join(QStringLiteral("; "));
}

// What the walk makes of a cut once saved: the fault it shows, if any; or
// a cell whose blank stands for the very value it showed (a list's default
// word, a count's 0), so that nothing shows the cut and another cell is
// tried.
struct Outcome
{
    QString fault;
    bool blankSaysItsWord = false;
};

} // namespace

class EveryCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void cutAndPasteSaveWhatTheSheetShows_data();
    void cutAndPasteSaveWhatTheSheetShows();

private:
    Outcome afterTheSave(int mmc, int position, const Moved& moved, const Shown& beforeSave,
                         WrittenTables& written);

    Program m_program;
};

Outcome EveryCommandsTest::afterTheSave(int mmc, int position, const Moved& moved,
                                        const Shown& beforeSave, WrittenTables& written)
{
    const QString where = moved.name();
    const int cells = moved.pastedRow < 0 ? 1 : 2;
    QList<TableChange> changes;
    for (const QString& table : written.take())
        if (!written.unchanged(table))
            changes << tableChange(table, written.records(table));
    // Opened again, it shows what it showed before the save; the cut cell
    // blank, or what a blank stands for (its field's default), once the
    // file holds the cut.
    SheetWindow* again = m_program.open(position);
    const auto closing = qScopeGuard([this] {
        m_program.workspace->CloseAllSheets();
        m_program.takeMessages();
    });
    if (!again)
        return {where + QStringLiteral("does not open again: ") +
                m_program.takeMessages().join(u' ')};
    const Shown reopened(again->form().grdForm);
    const QString cutNow = reopened.at(moved.row, moved.col).trimmed();
    const QString other = beforeSave.firstOtherDifference(reopened, moved.row, moved.col);
    if (other.isEmpty() && cutNow == moved.text && recordsChanged(changes) < cells)
        return {{}, true};
    if (const QString more = moreThanTheCells(changes, cells);
        !more.isEmpty() && !isListed({&kOneCellChangesMore}, mmc))
        return {where + more};
    if (!other.isEmpty())
        return {where + QStringLiteral("opened again, ") + other};
    return {};
}

void EveryCommandsTest::cutAndPasteSaveWhatTheSheetShows_data()
{
    addKindAndFillRows(everyBuiltFill());
}

void EveryCommandsTest::cutAndPasteSaveWhatTheSheetShows()
{
    QFETCH(int, kind);
    QFETCH(int, fillIndex);
    QFETCH(int, version);
    const QString full =
        useCopyOf(m_program, kind, Fill(fillIndex), QStringLiteral("cut.wtq"), version);
    WrittenTables written(m_program.state.gWorkDb, full);

    FirstFaults faults;
    auto fault = [&faults](int mmc, const QString& what) {
        if (!notYetMendedChecked() && isListed({&kNotYetMended}, mmc))
            return;
        faults.note(mmc, what);
    };
    int offered = 0;
    int cut = 0;
    const MmcList list = m_program.state.gMmcList;
    for (int position = 0; position < list.size(); ++position) {
        const int mmc = list.at(position).mmc_no;
        if (!inThisPart(position) || !isTheOnlyOneLookedAt(mmc))
            continue;
        SheetWindow* window = m_program.open(position);
        m_program.takeMessages();
        if (!window || !window->form().buttonEnabled(SheetWindow::Cut)) {
            m_program.workspace->CloseAllSheets();
            continue;
        }
        ++offered;
        // What any save of the page writes is the page's, not the cut's.
        auto keepWhatThePageWrites = [&] {
            window->ExcutetbrChildFunction(SheetWindow::Save);
            m_program.takeMessages();
            for (const QString& table : written.take())
                if (!written.unchanged(table))
                    written.keepAsBefore(table);
        };
        keepWhatThePageWrites();

        // A filled cell cut and pasted and the sheet saved; a save that
        // refuses the emptied cell, or a cell whose blank stands for the
        // value it showed, leaves the sheet to be opened afresh for the next
        // filled cell.
        std::optional<Moved> tried;
        for (int skipped = 0; skipped < kCellsTried && window; ++skipped) {
            const std::optional<QPoint> at = filledCell(window->form().grdForm, skipped);
            if (!at)
                break;
            std::optional<Moved> moved = cutAndPaste(m_program, *window, *at);
            std::optional<Shown> beforeSave;
            if (moved) {
                beforeSave.emplace(window->form().grdForm);
                if (!saveSheet(m_program, *window).wentThrough)
                    moved.reset();
            }
            m_program.workspace->CloseAllSheets();
            if (moved) {
                tried = moved;
                const Outcome outcome = afterTheSave(mmc, position, *moved, *beforeSave, written);
                if (outcome.blankSaysItsWord) {
                    tried.reset();
                    written.restoreAll();
                    if ((window = m_program.open(position)))
                        keepWhatThePageWrites();
                    m_program.takeMessages();
                    continue;
                }
                if (!outcome.fault.isEmpty())
                    fault(mmc, outcome.fault);
                break;
            }
            window = m_program.open(position);
            m_program.takeMessages();
        }
        m_program.workspace->CloseAllSheets();
        if (tried)
            ++cut;
        // The next sheet starts from the stored file again.
        written.restoreAll();
    }
    qInfo("%d sheets offer Cut, %d cut", offered, cut);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 sheets at fault").arg(faults.size())));
}

VARNIK_TEST_MAIN(EveryCommandsTest)
} // namespace every_commands_test
#include "every_commands_test.moc"
