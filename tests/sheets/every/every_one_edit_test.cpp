// Every sheet of every kind, on the files of every fill: for each tenant
// and group it offers, one cell changed to another value it offers and
// saved changes that cell's field alone (in as many records as the cell
// stands for), against the file as an untouched save of the same page left
// it; and the sheet opened again shows the new value and every other cell
// as it showed once saved.

#include <QtTest>

#include "support/test_main.h"

#include "every/cell_change.h"
#include "every/page_writes.h"
#include "every/sheet_walk.h"
#include "every/written_tables.h"
#include "sheet/selector_lists.h"

namespace every_one_edit_test {

using namespace everysheet;

namespace {

// Sheets whose changed cell shows otherwise once stored, each with the
// reason.
const QList<ListedSheet> kShownOtherwiseOnceSaved = {
    {201, "the passcode shows masked once stored"},
    {999, "the word for no card: an empty slot shows blank"},
    {730, "the save closes the list up: a value typed below an empty entry comes back on the "
          "row above"},
    {420, "a record whose station the plan lacks shows its values blank and keeps them: once a "
          "station is typed they show"},
    {304, "the all entry shows every bit set, whatever the stations' records hold"},
    {314, "the all entry shows every bit set, whatever the stations' records hold"},
    {433, "the all entry shows every bit set, whatever the stations' records hold"},
    {3041, "the all entry shows every flag set, whatever the ports' records hold"},
    {3141, "the all entry shows every flag set, whatever the ports' records hold"},
    {4331, "the all entry shows every flag set, whatever the numbers' records hold"},
    {997, "the clear word is an order to the system: every entry shows the keep word again, "
          "whatever mark it holds"},
    {823, "the all-classes entry shows the items' defaults, whatever the classes hold"},
};

// Sheets whose all entry shows fixed words whatever the records hold: on
// that entry the changed cell is not looked for once saved, every other
// cell is.
const QList<ListedSheet> kAllEntryShownOtherwise = {
    {701, "the all-classes entry shows its fixed starting words, whatever the classes hold"},
};

// Sheets whose one changed cell the file cannot hold as such: passed over
// once saved, each with the reason.
const QList<ListedSheet> kChangedOtherwise = {
    {811, "a command to the system: the sheet shows the first command word, whatever the table "
          "holds"},
    {8511, "a command to the system: the sheet shows its first words, whatever the table holds"},
    {115, "an entry is stored from three cells (mark, hour, minute): one typed alone stores "
          "nothing"},
    {1151, "an entry is stored from three cells (mark, hour, minute): one typed alone stores "
           "nothing"},
    {731, "a card marked NO is dropped from the list: its row is gone when the sheet opens again"},
    {752, "a card marked NO is dropped from the list: its row is gone when the sheet opens again"},
    {753, "a card marked NO is dropped from the list: its row is gone when the sheet opens again"},
    {7531, "the all-slots column shows whether any flag is set, and its own word is stored apart"},
    {604, "a zone's members are stored packed: a member typed below a gap moves up, and the "
          "members below a cleared one with it"},
};

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed on the file with gaps (kind and version).
const QList<ListedSheet> kNotYetMended = {};

// Fields a sheet's save writes beside the changed cell's, from a database
// version on, and why.
struct FieldsWrittenBeside
{
    int mmc;
    QString table;
    QStringList fields;
    int fromVersion;
    const char* reason;
};

const QList<FieldsWrittenBeside> kFieldsWrittenBeside = {
    {8351,
     QStringLiteral("8351"),
     {QStringLiteral("field_22"), QStringLiteral("field_23"), QStringLiteral("field_34"),
      QStringLiteral("field_35")},
     0,
     "a save of page TVX 2 or TVX 1 writes that page's marks (fields 22 and 34, or 23 and 35) "
     "beside its changed cell"},
    {8351,
     QStringLiteral("8351"),
     {QStringLiteral("field_21")},
     213,
     "page TVX 1's codec is fixed: a save of the page writes it (16) into field 21, which the "
     "page shows as that codec whatever the field holds"},
};

// The changes with the fields the sheet writes beside any change left out.
QList<TableChange> withoutFieldsWrittenBeside(int mmc, int version, QList<TableChange> changes)
{
    for (const FieldsWrittenBeside& beside : kFieldsWrittenBeside)
        for (TableChange& change : changes)
            if (beside.mmc == mmc && beside.table == change.table && version >= beside.fromVersion)
                for (const QString& field : beside.fields)
                    change.fields.remove(field);
    return changes;
}

// A selector's places walked: each one of a short list; of a long one the
// first three, which hold the all entry where there is one, and the last.
constexpr int kPlacesWalkedWhole = 6;

QList<int> pagesOf(int places)
{
    if (places <= kPlacesWalkedWhole) {
        QList<int> all;
        for (int place = 0; place < places; ++place)
            all << place;
        return all;
    }
    return {0, 1, 2, places - 1};
}

bool excepted(int mmc)
{
    return isListed({&kSavesCloseUp}, mmc) || passedOver(kChangedOtherwise, kNotYetMended, mmc);
}

// Whether the changes of a save are those of one cell: the records it
// changed differ in one field of one table, and at most one record came or
// went whole (the cell's own, on a row that had none).
QString moreThanOneCell(const QList<TableChange>& changes)
{
    if (changes.isEmpty())
        return QStringLiteral("no table changed");
    QSet<QString> fields;
    int whole = 0;
    QString table;
    for (const TableChange& change : changes) {
        for (const QString& field : change.fields)
            fields.insert(change.table + u'.' + field);
        whole += change.wholeRecords;
        if (change.changedRecords + change.wholeRecords > 0) {
            if (!table.isEmpty() && table != change.table)
                return QStringLiteral("more than one table changed: ") + changes.first().said() +
                       QStringLiteral("; ") + change.said();
            table = change.table;
        }
    }
    if (fields.size() > 1 || whole > 1)
        for (const TableChange& change : changes)
            if (change.fields.size() > 1 || change.wholeRecords > 1 || whole > 1)
                return change.said();
    return {};
}

} // namespace

class EveryOneEditTest : public QObject
{
    Q_OBJECT

private slots:
    void oneEditWritesOneChange_data();
    void oneEditWritesOneChange();

private:
    using FaultNote = std::function<void(const SheetAt& at, const QString& what)>;
    // One page of a sheet, picked in `window` when it is open: one cell
    // changed and saved, the file compared and the sheet opened again at
    // the page, which is given for the next page.
    SheetWindow* editOnePage(SheetWindow* window, int position, const SheetAt& at,
                             const FaultNote& fault);
    // Picks the page's tenant and group in the open window; false when it
    // cannot.
    bool pickPage(SheetWindow& window, const SheetAt& at);

    Program m_program;
    std::unique_ptr<WrittenTables> m_written;
    QStringList m_stations;
    int m_changed = 0;
};

bool EveryOneEditTest::pickPage(SheetWindow& window, const SheetAt& at)
{
    if (m_program.workspace->activeWindow() != &window)
        return false;
    SheetForm& form = window.form();
    for (const auto& [selector, index] :
         {std::pair<Selector*, int>{&form.cboTenant, at.tenant}, {&form.cboGroup, at.group}}) {
        if (!offersChoice(*selector)) {
            if (index != 0)
                return false;
            continue;
        }
        if (index >= selector->ListCount())
            return false;
        if (selector->ListIndex() != index)
            selector->userPick(index);
    }
    return m_program.workspace->activeWindow() == &window;
}

void EveryOneEditTest::oneEditWritesOneChange_data()
{
    addKindAndFillRows(everyBuiltFill());
}

SheetWindow* EveryOneEditTest::editOnePage(SheetWindow* window, int position, const SheetAt& at,
                                           const FaultNote& fault)
{
    if (!window || !pickPage(*window, at))
        window = openAt(m_program, position, at.tenant, at.group);
    m_program.takeMessages();
    if (!window)
        return nullptr;
    // What the page writes on any save is the page's, not the cell's: the
    // change is compared with the file as an untouched save leaves it.
    if (writesOnSomeSave(at.mmc)) {
        window->ExcutetbrChildFunction(SheetWindow::Save);
        m_program.takeMessages();
        for (const QString& table : m_written->take())
            if (!m_written->unchanged(table))
                m_written->keepAsBefore(table);
    }

    // One cell changed to another value it offers and saved. A cell that
    // could not be put back as it was spoils the page, and a save that
    // refuses the value leaves it edited: the page is opened afresh and the
    // search goes on from the next cell.
    Search search;
    std::optional<CellChange> cell;
    std::optional<Saved> saved;
    int refusals = 0;
    while (window) {
        cell = changeACell(m_program, window->form().grdForm, m_stations, search);
        if (cell) {
            saved = saveSheet(m_program, *window);
            if (saved->wentThrough)
                break;
            if (++refusals == kSavesRefused) {
                cell.reset();
                break;
            }
        } else if (!search.spoiled) {
            break;
        }
        cell.reset();
        m_program.workspace->CloseAllSheets();
        window = openAt(m_program, position, at.tenant, at.group);
        m_program.takeMessages();
    }
    if (!cell || !window) {
        m_program.workspace->CloseAllSheets();
        return nullptr;
    }
    ++m_changed;
    const QString where = cell->name();
    for (const QString& message : saved->said)
        fault(at, where + QStringLiteral("save said: ") + message.simplified());
    // What the sheet shows once saved: the save may write cells of its own
    // (a device code beside the type chosen).
    const Shown edited(window->form().grdForm);
    m_program.workspace->CloseAllSheets();

    // The file holds that change alone.
    QList<TableChange> changes;
    for (const QString& table : m_written->take())
        if (!m_written->unchanged(table))
            changes << tableChange(table, m_written->records(table));
    if (const QString more = moreThanOneCell(
            withoutFieldsWrittenBeside(at.mmc, m_program.state.gDbVersion, changes));
        !more.isEmpty() && !isListed({&kOneCellChangesMore}, at.mmc))
        fault(at, where + more);
    // The numbering plan held in memory follows a plan the save wrote: the
    // next page opens afresh once the stored plan is back.
    const bool planWritten =
        std::any_of(changes.cbegin(), changes.cend(),
                    [](const TableChange& change) { return change.table == QLatin1String("724"); });

    // Opened again, it shows the change and everything else as it showed
    // once saved.
    SheetWindow* again = openAt(m_program, position, at.tenant, at.group);
    const QStringList said = m_program.takeMessages();
    if (!again) {
        fault(at, where + QStringLiteral("does not open again: ") + said.join(u' '));
        return nullptr;
    }
    const Shown reopened(again->form().grdForm);
    const bool onAllEntry = isAllEntry(m_program.state, again->form().cboTenant.Text()) ||
                            isAllEntry(m_program.state, again->form().cboGroup.Text());
    if (planWritten)
        m_program.workspace->CloseAllSheets();
    SheetWindow* next = planWritten ? nullptr : again;
    if (isListed({&kShownOtherwiseOnceSaved}, at.mmc))
        return next;
    const QString now = reopened.at(cell->row, cell->col).trimmed();
    if (now != cell->now && !(onAllEntry && isListed({&kAllEntryShownOtherwise}, at.mmc)))
        fault(at, where + QStringLiteral("opened again, the cell shows \"%1\"").arg(now));
    else if (const QString other = edited.firstOtherDifference(reopened, cell->row, cell->col);
             !other.isEmpty())
        fault(at, where + QStringLiteral("opened again, ") + other);
    return next;
}

void EveryOneEditTest::oneEditWritesOneChange()
{
    QFETCH(int, kind);
    QFETCH(int, fillIndex);
    QFETCH(int, version);
    const Fill fill = Fill(fillIndex);
    const QString full = useCopyOf(m_program, kind, fill, QStringLiteral("edited.wtq"), version);
    m_written = std::make_unique<WrittenTables>(m_program.state.gWorkDb, full);
    m_stations = stationsOfThePlan(m_program.state);
    m_changed = 0;

    FirstFaults faults;
    const FaultNote fault = [&faults](const SheetAt& at, const QString& what) {
        faults.note(QString::number(at.mmc), at.name(), what);
    };
    int pages = 0;
    const MmcList list = m_program.state.gMmcList;
    for (int position = 0; position < list.size(); ++position) {
        const int mmc = list.at(position).mmc_no;
        if (!inThisPart(position) || excepted(mmc) || !isTheOnlyOneLookedAt(mmc))
            continue;
        // The pages the sheet offers, as it opens.
        QList<SheetAt> at;
        SheetWindow* window = m_program.open(position);
        if (window) {
            SheetForm& form = window->form();
            const int tenants = offersChoice(form.cboTenant) ? form.cboTenant.ListCount() : 1;
            const int groups = offersChoice(form.cboGroup) ? form.cboGroup.ListCount() : 1;
            for (int tenant : pagesOf(tenants))
                for (int group : pagesOf(groups))
                    at << SheetAt{mmc, tenant, group, {}, {}};
        }
        m_program.takeMessages();
        for (const SheetAt& page : std::as_const(at)) {
            window = editOnePage(window, position, page, fault);
            ++pages;
            // The next page starts from the stored file again. A sheet
            // whose selector is a setting of its own (606's size) does not
            // show the file afresh when another entry is picked: it opens
            // again.
            m_written->restoreAll();
            if (window && writesOnSomeSave(mmc)) {
                m_program.workspace->CloseAllSheets();
                window = nullptr;
            }
        }
        m_program.workspace->CloseAllSheets();
    }
    qInfo("%d pages, %d changed", pages, m_changed);
    m_written.reset();
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 sheets at fault").arg(faults.size())));
}

VARNIK_TEST_MAIN(EveryOneEditTest)
} // namespace every_one_edit_test
#include "every_one_edit_test.moc"
