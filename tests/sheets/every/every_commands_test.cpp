// Every sheet that offers Cut and Paste, on the files of every fill: a
// filled cell cut (and pasted into another row of its column where the
// sheet takes it), saved and opened again, shows what the sheet showed
// once saved, and the file changed in that cell's field alone.

#include <algorithm>

#include <QtTest>

#include "support/test_main.h"

#include "every/cell_change.h"
#include "every/coverage.h"
#include "every/hidden_records.h"
#include "every/sheet_walk.h"
#include "every/written_tables.h"

namespace every_commands_test {

using namespace everysheet;

namespace {

// Sheets this check walked that showed no row from a stored record or a
// card in any fill of a run yet: the fills do not give them what their rows
// are built from.
const QList<ListedSheet> kNotReachedYet = notReachedYet({});

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed on the file with gaps (and the kind).
const QList<ListedSheet> kNotYetMended = {};

// Fields a sheet's save writes beside the cut or pasted cell's. The
// records of another table that changed in these fields alone (the
// changed rows' ports') are no change of their own.
const QList<FieldsWrittenBeside> kFieldsWrittenBeside = {
    {427,
     QStringLiteral("724"),
     {QStringLiteral("device")},
     0,
     "a pair's kind is the device of both its ports: a kind cut stores the word of code 0, "
     "device 32, into both ports' records of the numbering plan, and a kind pasted its own"},
    {427,
     QStringLiteral("9991"),
     {QStringLiteral("device_id")},
     0,
     "a pair's kind is the device of both its ports: a kind cut or pasted writes that device "
     "into both ports' records of the card layout's port list"},
};

// Sheets whose save does more with a cut than empty its cell, as the
// program means it, each with the reason: held to the records they do not
// show alone. (Lists whose save closes them up are in kSavesCloseUp.)
const QList<ListedSheet> kCutMovesEntries = {
    {411, "a blank line is stored as line 0 (LOOP), and the option is read by its line: a line "
          "cut is stored as LOOP with its option anew, and a port without a record gets one"},
    {604, "a zone's members are stored packed: a member cut, or pasted below a gap, moves the "
          "members below it"},
    {7531, "the all-slots column shows whether any flag is set, and its own word is stored apart"},
    {115, "an entry is stored from three cells (mark, hour, minute): one cut leaves it incomplete, "
          "which is stored as no entry and shows three blank cells"},
    {1151, "an entry is stored from three cells (mark, hour, minute): one cut leaves it "
           "incomplete, which is stored as no entry and shows three blank cells"},
    {722, "a key without a function shows no extension: a function cut leaves the key's "
          "extension stored and its cell blank"},
    {723, "a key without a function shows no extension: a function cut leaves the key's "
          "extension stored and its cell blank"},
    {420, "a blank station saves the tenant's record with empty codes, kinds and numbers 0 and no "
          "port, and a record without a port shows its values blank"},
    {760, "a row without a name is no entry: a name cut takes its entry's record away, and the "
          "row shows its options blank"},
    {303, "a group is kept by its first port: a first port cut from a group without further "
          "ports leaves no group, which the save drops, and the groups below move up a row"},
    {826, "an entry with an empty number shows SELF in both its cells: a number cut is stored "
          "empty, and opened again its row shows SELF beside it too"},
};

// Sheets whose row without a record shows blank, and once a cell pasted
// into it gives it a record shows what the record holds in its other
// cells: passed over in the row pasted into, each with the reason.
const QList<ListedSheet> kRowShownOnceWritten = {
    {824, "an entry without a record shows blank; once a pasted value gives it a record, the "
          "record shows its choices' words and its numbers"},
};

// Filled cells tried, and saves refused, before a sheet is left without a
// cut: an emptied cell may be one the save must refuse.
constexpr int kCellsTried = 4;

// Whether row `row` of sheet `mmc` is a member row of a column stored
// packed (kPackedMemberRows).
bool isPackedMemberRow(int mmc, int row)
{
    return std::any_of(
        kPackedMemberRows.cbegin(), kPackedMemberRows.cend(), [&](const PackedRows& packed) {
            return packed.mmc == mmc && row >= packed.firstRow && row <= packed.lastRow;
        });
}

// Whether a cut of the filled cell (row, col) leaves the members of a
// packed column where they stand: it is the last member of a column whose
// members stand packed. Any other member cut, and a member pasted into
// another row, leaves a gap the save closes, as the program means it.
bool cutKeepsMembersInPlace(const Grid& grid, int mmc, int row, int col)
{
    if (!isPackedMemberRow(mmc, row))
        return true;
    return keepsMembersInPlace(grid, mmc, row, col) &&
           (row + 1 >= grid.Rows() || !isPackedMemberRow(mmc, row + 1) ||
            grid.TextMatrix(row + 1, col).trimmed().isEmpty());
}

// A filled cell the user can edit, from the `skipped`th on: cells the user
// types into first, then cells with a list; none when the sheet has no
// more. A blank typed cell stands for nothing, a blank list cell may stand
// for its field's default word.
std::optional<QPoint> filledCell(Grid& grid, int mmc, int skipped)
{
    QList<QPoint> typed;
    QList<QPoint> listed;
    for (const QPoint& cell : shownCells(grid)) {
        const QString text = grid.TextMatrix(cell.y(), cell.x()).trimmed();
        if (text.isEmpty() || isMasked(text) ||
            !cutKeepsMembersInPlace(grid, mmc, cell.y(), cell.x()))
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
    // The fields the cut cell was shown from: an address cell stands for
    // its four octets, which a cut empties together.
    int fields = 1;

    QString name() const
    {
        return QStringLiteral("row %1 column %2 \"%3\" cut%4: ")
            .arg(row)
            .arg(col)
            .arg(text.simplified())
            .arg(pastedRow < 0 ? QString() : QStringLiteral(", pasted into row %1").arg(pastedRow));
    }
};

// Cuts the cell, then, with `pasteToo`, pastes it into the first other row
// of its column that takes it with every other cell as it was; a member of
// a packed column is not pasted.
std::optional<Moved> cutAndPaste(Program& program, SheetWindow& window, int mmc, const QPoint& at,
                                 bool pasteToo)
{
    Grid& grid = window.form().grdForm;
    Moved moved{at.y(), at.x(), grid.TextMatrix(at.y(), at.x()).trimmed(), -1};
    if (const std::optional<QVariant> behind = grid.storedValue(moved.row, moved.col);
        behind && behind->metaType() == QMetaType::fromType<QVariantList>())
        moved.fields = std::max(1, int(behind->toList().size()));
    GridInput(grid).click(moved.row, moved.col);
    window.ExcutetbrChildFunction(SheetWindow::Cut);
    program.takeMessages();
    if (grid.TextMatrix(moved.row, moved.col).trimmed() == moved.text)
        return std::nullopt; // the cell is not one Cut empties
    if (!pasteToo || isPackedMemberRow(mmc, moved.row))
        return moved;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (row == moved.row || grid.RowHeight(row) == 0)
            continue;
        const QString was = grid.TextMatrix(row, moved.col).trimmed();
        if (was == moved.text)
            continue;
        const Shown before(grid);
        QList<std::optional<QVariant>> stood;
        for (int col = 0; col < grid.Cols(); ++col)
            stood << grid.storedValue(row, col);
        QList<std::optional<QVariant>> stoodInColumn;
        for (int other = 0; other < grid.Rows(); ++other)
            stoodInColumn << grid.storedValue(other, moved.col);
        GridInput(grid).click(row, moved.col);
        window.ExcutetbrChildFunction(SheetWindow::Paste);
        const bool quiet = program.takeMessages().isEmpty();
        if (quiet && grid.TextMatrix(row, moved.col).trimmed() == moved.text &&
            before.firstOtherDifference(grid, row, moved.col).isEmpty()) {
            moved.pastedRow = row;
            break;
        }
        // Refused, or taken in another form: the paste put the cell back,
        // or it is put back here. A row tried is no edit: it shows and
        // stands for what it did, a text its cell refuses to take back too,
        // and so do the cells of the row the paste or the typing back
        // wrote beside it.
        if (grid.TextMatrix(row, moved.col).trimmed() != was)
            typeInto(grid, row, moved.col, was);
        for (int col = 0; col < grid.Cols(); ++col) {
            const QString shown = before.at(row, col);
            if (grid.TextMatrix(row, col) == shown && grid.storedValue(row, col) == stood.at(col))
                continue;
            if (stood.at(col))
                grid.setShownValue(row, col, shown, *stood.at(col));
            else
                grid.setTextMatrix(row, col, shown);
        }
        // A list that closes its gaps moves a taken text up into an empty
        // row: that row is put back as it was too, and the paste is done.
        bool movedUp = false;
        for (int other = grid.FixedRows(); other < grid.Rows(); ++other) {
            const QString otherWas = before.at(other, moved.col);
            if (other == row || grid.TextMatrix(other, moved.col) == otherWas)
                continue;
            movedUp = true;
            if (const std::optional<QVariant> otherStood = stoodInColumn.value(other))
                grid.setShownValue(other, moved.col, otherWas, *otherStood);
            else
                grid.setTextMatrix(other, moved.col, otherWas);
        }
        program.takeMessages();
        if (movedUp || !before.firstOtherDifference(grid, -1, -1).isEmpty())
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

// The fields a save changed, in every table.
int fieldsChanged(const QList<TableChange>& changes)
{
    QSet<QString> fields;
    for (const TableChange& change : changes)
        for (const QString& field : change.fields)
            fields.insert(change.table + u'.' + field);
    return int(fields.size());
}

// The cells a save stored: a record's or a field's each, where a sheet
// shows a record's fields down a column.
int cellsStored(const QList<TableChange>& changes)
{
    return std::max(recordsChanged(changes), fieldsChanged(changes));
}

// The fields a cell's text stands for: a dotted address its four octets,
// any other text one field.
int fieldsOfText(const QString& text)
{
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4)
        return 1;
    for (const QString& part : parts) {
        bool number = false;
        const int octet = part.toInt(&number);
        if (!number || octet < 0 || octet > 255)
            return 1;
    }
    return 4;
}

// Whether the changes of a save are those of the cut and the paste: at
// most as many records as cells were changed (twice as many, alike, on a
// sheet whose row is a pair of ports), and the fields of one cell
// (`fieldsACell`, one but for a cell shown from several, as the four octets
// of an address) of one table in them, or, where a sheet shows a record's
// fields down a column, the fields of both cells of one record.
QString moreThanTheCells(const QList<TableChange>& changes, int cells, int fieldsACell,
                         bool rowOfAPair, dao::Database& db)
{
    if (changes.isEmpty())
        return QStringLiteral("no table changed");
    const int records = recordsChanged(changes);
    if (rowOfAPair) {
        if (records <= cells * kRecordsOfAPair && fieldsChanged(changes) <= fieldsACell &&
            std::all_of(changes.cbegin(), changes.cend(),
                        [](const TableChange& change) { return change.recordsGone == 0; }))
            return recordNotAlike(changes, db);
    } else if (records <= cells &&
               fieldsChanged(changes) * std::max(records, 1) <= cells * fieldsACell) {
        return {};
    }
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
    void everySheetWalkedShowedStoredRows();

private:
    // `tenant`: the tenant whose page was cut, where the sheet offers
    // tenants.
    Outcome afterTheSave(int mmc, int position, const Moved& moved, const Shown& onceSaved,
                         WrittenTables& written, std::optional<int> tenant);

    Program m_program;
};

Outcome EveryCommandsTest::afterTheSave(int mmc, int position, const Moved& moved,
                                        const Shown& onceSaved, WrittenTables& written,
                                        std::optional<int> tenant)
{
    const QString where = moved.name();
    const int cells = moved.pastedRow < 0 ? 1 : 2;
    QList<TableChange> changes;
    // What the save did beside the cells that it must leave: the other
    // tenant's records, the parts of a packed field no cell moved stands
    // for; told unless the sheet is listed as not mended yet.
    QString leftAlone;
    const auto mustLeave = [&](const QString& table, const QString& what) {
        if (leftAlone.isEmpty() && !what.isEmpty() &&
            (notYetMendedChecked() || !listedAt(kHiddenNotYetMended, mmc, table)))
            leftAlone = where + what;
    };
    for (const QString& table : written.take())
        if (!written.unchanged(table)) {
            const WrittenTables::Records records = written.records(table);
            if (tenant)
                mustLeave(table, recordOfAnotherTenant(table, records, *tenant));
            changes << tableChange(table, records);
        }
    changes = withoutWritesBeside(kFieldsWrittenBeside, mmc, m_program.state.gDbVersion, changes,
                                  cells * recordsOfARow(mmc));
    for (const TableChange& change : std::as_const(changes))
        mustLeave(change.table, packedPartsCrossed({change}, nullptr, cells));
    if (!leftAlone.isEmpty())
        return {leftAlone};
    // Opened again, it shows what it showed once saved; the cut cell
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
    // In the order the rows showed once saved, where the display sorts them
    // by the column cut.
    const Shown reopened = inRowOrderOf(Shown(again->form().grdForm), onceSaved,
                                        again->form().grdForm.FixedRows(), mmc, moved.col);
    const QString cutNow = reopened.at(moved.row, moved.col).trimmed();
    Shown expected = onceSaved;
    // A row the save gave a record shows it.
    if (std::any_of(changes.cbegin(), changes.cend(),
                    [](const TableChange& change) { return change.recordsCome > 0; }))
        for (const int row : {moved.row, moved.pastedRow})
            if (row >= 0)
                takeCellsShownOnceWritten(expected, reopened, mmc, row, moved.col);
    if (moved.pastedRow >= 0 && isListed({&kRowShownOnceWritten}, mmc) &&
        expected.rows == reopened.rows && expected.cols == reopened.cols)
        for (int col = 0; col < expected.cols; ++col)
            if (col != moved.col)
                expected.cells[moved.pastedRow * expected.cols + col] =
                    reopened.at(moved.pastedRow, col);
    const QString other = expected.firstOtherDifference(reopened, moved.row, moved.col);
    if (other.isEmpty() && cutNow == moved.text && cellsStored(changes) < cells)
        return {{}, true};
    if (const QString more =
            moreThanTheCells(changes, cells, std::max(fieldsOfText(moved.text), moved.fields),
                             isListed({&kRowOfAPair}, mmc), m_program.state.gWorkDb);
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
    Coverage& coverage = Coverage::instance();
    coverage.startFill(kind, Fill(fillIndex), {&kNotReachedYet, &opensOnNoStoredRow()});

    FirstFaults faults;
    auto fault = [&faults](int mmc, const QString& what) {
        if (!notYetMendedChecked() && isListed({&kNotYetMended}, mmc))
            return;
        faults.note(mmc, what);
    };
    HiddenReach::instance().clear();
    int offered = 0;
    int cut = 0;
    const MmcList list = m_program.state.gMmcList;
    for (int position = 0; position < list.size(); ++position) {
        const int mmc = list.at(position).mmc_no;
        if (!inThisPart(position) || !isTheOnlyOneLookedAt(mmc))
            continue;
        // A sheet whose save does more with a cut is held to what it keeps
        // alone, the records it does not show, once a cell is cut.
        const bool keepsHiddenAlone = isListed({&kCutMovesEntries, &kSavesCloseUp}, mmc);
        SheetWindow* window = m_program.open(position);
        m_program.takeMessages();
        if (!window || !window->form().buttonEnabled(SheetWindow::Cut)) {
            m_program.workspace->CloseAllSheets();
            continue;
        }
        ++offered;
        coverage.sawOpened(*window, mmc);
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
        bool wasCut = false;
        for (int skipped = 0; skipped < kCellsTried && window; ++skipped) {
            const std::optional<QPoint> at = filledCell(window->form().grdForm, mmc, skipped);
            if (!at)
                break;
            const std::optional<int> tenant = tenantOfPage(m_program.state, window->form());
            std::optional<Moved> moved =
                cutAndPaste(m_program, *window, mmc, *at, !keepsHiddenAlone);
            // What the sheet shows once saved: the save may write cells of
            // its own (a device code beside the type cut or pasted).
            std::optional<Shown> onceSaved;
            if (moved) {
                if (saveSheet(m_program, *window).wentThrough)
                    onceSaved.emplace(window->form().grdForm);
                else
                    moved.reset();
            }
            m_program.workspace->CloseAllSheets();
            if (moved && keepsHiddenAlone) {
                written.take();
                wasCut = true;
                break;
            }
            if (moved) {
                const Outcome outcome =
                    afterTheSave(mmc, position, *moved, *onceSaved, written, tenant);
                if (outcome.blankSaysItsWord) {
                    written.restoreAll();
                    if ((window = m_program.open(position)))
                        keepWhatThePageWrites();
                    m_program.takeMessages();
                    continue;
                }
                wasCut = true;
                if (!outcome.fault.isEmpty())
                    fault(mmc, outcome.fault);
                break;
            }
            window = m_program.open(position);
            m_program.takeMessages();
        }
        m_program.workspace->CloseAllSheets();
        if (wasCut)
            ++cut;
        // The next sheet starts from the stored file again.
        written.restoreAll();
        checkHiddenRecords(written, mmc, [&faults, mmc](const QString& table, const QString& what) {
            faults.note(QStringLiteral("%1 hidden %2").arg(mmc).arg(table),
                        QStringLiteral("MMC %1").arg(mmc), what);
        });
    }
    qInfo("%d sheets offer Cut, %d cut", offered, cut);
    coverage.settle(m_program, full);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 sheets at fault").arg(faults.size())));
    verifyHiddenRecordsUnderTest();
}

// Over the run's fills every sheet the check walked showed a row built from
// a stored record or a card, or the check proved nothing of it.
void EveryCommandsTest::everySheetWalkedShowedStoredRows()
{
    verifyEverySheetReached({&kNotReachedYet, &opensOnNoStoredRow()});
}

VARNIK_TEST_MAIN(EveryCommandsTest)
} // namespace every_commands_test
#include "every_commands_test.moc"
