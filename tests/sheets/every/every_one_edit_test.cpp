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

namespace every_one_edit_test {

using namespace everysheet;

namespace {

// Sheets whose changed cell shows otherwise once stored, each with the
// reason.
const QList<ListedSheet> kShownOtherwiseOnceSaved = {
    {201, "the passcode shows masked once stored"},
    {607, "a group without a record shows its second destination blank, and once its record is "
          "written the word for none"},
    {714, "the save closes the list up: a value typed below an empty entry comes back on the "
          "row above"},
    {730, "the save closes the list up: a value typed below an empty entry comes back on the "
          "row above"},
};

// Sheets whose one changed cell the file cannot hold as such: passed over
// once saved, each with the reason.
const QList<ListedSheet> kChangedOtherwise = {
    {811, "a command to the system: the sheet shows the first command word, whatever the table "
          "holds"},
    {8511, "a command to the system: the sheet shows its first words, whatever the table holds"},
    {115, "an entry is stored from three cells (mark, hour, minute): one typed alone stores "
          "nothing"},
    {731, "a card marked NO is dropped from the list: its row is gone when the sheet opens again"},
    {752, "a card marked NO is dropped from the list: its row is gone when the sheet opens again"},
    {753, "a card marked NO is dropped from the list: its row is gone when the sheet opens again"},
    {7531, "the all-slots column shows whether any flag is set, and its own word is stored apart"},
};

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed on the file with gaps (kind and version).
const QList<ListedSheet> kNotYetMended = {
    {105, "kind 1, 3.03: row 1 column 1 \"ABCDEFGHIJK\" -> \"ABCDEFGHIJA\": table 105: 1 records "
          "changed in spd_count,spd_name, 9 come or gone whole"},
    {210, "kind 1, 3.03: row 1 column 2 \"OFF\" -> \"ON\": table 210: 2 records changed in "
          "flag,item_no,value, 13 come or gone whole"},
    {224, "kind 1, 3.03: row 1 column 0 \"\" -> \"100\": opened again, row 1 column 2 shows "
          "\"None\", was \"\""},
    {304, "kind 1, 3.03: row 1 column 2 \"OFF\" -> \"ON\": table 304: 1 records changed in "
          "mask_1,mask_15,mask_26,mask_5,mask_50, 0 come or gone whole"},
    {314, "kind 9, 3.03: row 1 column 2 \"OFF\" -> \"ON\": table 314: 1 records changed in "
          "mask_1,mask_17,mask_20,mask_6, 0 come or gone whole"},
    {420, "kind 1, 3.03: row 1 column 0 \"100\" -> \"101\": table 420: 1 records changed in "
          "port_no, 6 come or gone whole"},
    {424, "kind 1, 3.03: row 1 column 3 \"OFF\" -> \"ON\": table 424: 1 records changed in "
          "slot_no, 2 come or gone whole"},
    {433, "kind 1, 3.03: row 1 column 2 \"ON\" -> \"OFF\": table 433: 1 records changed in "
          "mask_1,mask_11,mask_13,mask_14,mask_18,mask_21,mask_5, 0 come or gone whole"},
    {512, "kind 9, 3.03: row 1 column 1 \"\" -> \"28\": table 512: 4 records changed in "
          "entry_no,first,second, 17 come or gone whole"},
    {515, "kind 1, 3.03: row 1 column 1 \"\" -> \"2048\": table 515: 4 records changed in "
          "field_00,field_01,field_02,field_03,field_04,field_05, 6 come or gone whole"},
    {604, "kind 1, 3.03: row 2 column 1 \"\" -> \"107\": table 604: 1 records changed in "
          "field_02,field_03,field_04,field_05,field_06,field_07,field_08,field_09,field_10 ..."},
    {606, "kind 1, 3.03: row 1 column 3 \"1\" -> \"0\": more than one table changed: table 105: 1 "
          "records changed in spd_count, 0 come or gone whole"},
    {610, "kind 9, 3.03: row 1 column 1 \"\" -> \"O'Neil\": table 610: 2 records changed in "
          "entry_no,entry_text,entry_value, 46 come or gone whole"},
    {615, "kind 1, 3.03: row 1 column 1 \"OFF\" -> \"ON\": table 615: 3 records changed in "
          "group_no,group_option,member_01,member_02,member_03,member_04,member_05,member_06 ..."},
    {701, "kind 9, 3.03: row 1 column 2 \"ON\" -> \"OFF\": opened again, the cell shows \"ON\""},
    {702, "kind 1, 3.03: row 4 column 2 \"OFF\" -> \"ON\": table 702: 2 records changed in "
          "entry_no,option_02, 2 come or gone whole"},
    {703, "kind 1, 3.03: row 4 column 2 \"OFF\" -> \"ON\": table 703: 2 records changed in "
          "entry_no,option_02, 2 come or gone whole"},
    {704, "kind 1, 3.03: row 1 column 1 \"NONE\" -> \"A\": table 704: 2 records changed in "
          "char_no,key_0,key_1,key_2,key_3,key_5,key_6,key_7,key_8,key_9,key_pound,key_star ..."},
    {707, "kind 9, 3.03: row 4 column 2 \"48\" -> \"49\": table 707: 3 records changed in "
          "auth_class,auth_code,entry_no, 3 come or gone whole"},
    {708, "kind 1, 3.03: row 1 column 1 \"\" -> \"101\": table 708: 1 records changed in code, 94 "
          "come or gone whole"},
    {709, "kind 1, 3.03: row 1 column 1 \"\" -> \"100\": table 709: 3 records changed in "
          "entry_no,list_text, 1 come or gone whole"},
    {710, "kind 9, 3.03: row 2 column 2 \"\" -> \"8\": table 710: 4 records changed in "
          "entry_no,entry_text,index_value, 2 come or gone whole"},
    {711, "kind 1, 3.03: row 2 column 3 \"\" -> \"38\": table 711: 1 records changed in "
          "time_hour,time_value, 0 come or gone whole"},
    {713, "kind 1, 3.03: row 1 column 1 \"\" -> \"21\": table 713: 1 records changed in d_number, "
          "14 come or gone whole"},
    {714, "kind 9, 3.03: row 1 column 1 \"224\" -> \"225\": table 714: 4 records changed in "
          "entry_no,incom_digit, 2 come or gone whole"},
    {715, "kind 1, 3.03: row 1 column 1 \"\" -> \"OUT TO LUNCH\": table 715: 2 records changed in "
          "msg_no,msg_text, 26 come or gone whole"},
    {716, "kind 1, 3.03: row 1 column 1 \"NO\" -> \"YES\": table 716: 1 records changed in "
          "entry_data,pin_use,port_no, 4 come or gone whole"},
    {719, "kind 9, 3.03: row 1 column 1 \"ABCDEFGHIJKLMNOPQRS\" -> \"ABCDEFGHIJKLMNOPQRA\": table "
          "719: 4 records changed in field_01,text_data,text_no, 6 come or gone whole"},
    {723, "kind 5, 3.03: row 1 column 1 \"\" -> \"DSS\": table 723: 1 records changed in "
          "key_ext,key_feat, 15 come or gone whole"},
    {728, "kind 1, 3.03: row 1 column 1 \"\" -> \"264\": table 728: 3 records changed in "
          "entry_no,number, 1 come or gone whole"},
    {729, "kind 1, 3.03: row 2 column 1 \"\" -> \"101\": table 729: 1 records changed in "
          "cost_1,cost_2,rate,ratio,time_1,time_2, 7 come or gone whole"},
    {730, "kind 9, 3.03: row 1 column 1 \"\" -> \"ABCDEFGHIJ\": table 730: 3 records changed in "
          "entry_no,entry_text, 1 come or gone whole"},
    {732, "kind 1, 3.03: row 1 column 1 \"\" -> \"100\": table 732: 1 records changed in "
          "entry_code, 3 come or gone whole"},
    {734, "kind 1, 3.03: row 2 column 1 \"\" -> \"48\": table 734: 2 records changed in "
          "member1_no,member2_no,member3_no,member4_no,member5_no,table_no, 6 come or gone whole"},
    {735, "kind 9, 3.03: row 1 column 2 \"\" -> \"1\": table 735: 7 records changed in "
          "port_no,port_setting, 17 come or gone whole"},
    {741, "kind 1, 3.03: row 1 column 2 \"ON\" -> \"OFF\": table 741: 7 records changed in "
          "port_no,port_option, 25 come or gone whole"},
    {750, "kind 1, 3.03: row 1 column 1 \"\" -> \"100\": table 750: 1 records changed in "
          "field_00,field_02,field_03,field_04,field_05,field_06,field_07,field_08,field_09 ..."},
    {761, "kind 1, 3.03: row 1 column 1 \"%\" -> \"NONE\": table 761: 1 records changed in "
          "entry_name,entry_no,entry_type,entry_value, 7 come or gone whole"},
    {762, "kind 1, 3.03: row 1 column 2 \"1\" -> \"2\": table 762: 4 records changed in "
          "entry_no,entry_value,field_01, 3 come or gone whole"},
    {765, "kind 9, 3.03: row 1 column 1 \"\" -> \"101\": table 765: 1 records changed in "
          "entry_text,field_02,field_03, 3 come or gone whole"},
    {803, "kind 1, 3.03: row 1 column 2 \"1\" -> \"2\": table 803: 1 records changed in tenant_no, "
          "3 come or gone whole"},
    {804, "kind 1, 3.03: row 1 column 1 \"SMDR\" -> \"NONE\": table 804: 2 records changed in "
          "baud_rate,buffer_size,data_bits,ioport,page_lines,parity,port_use,stop_bits ..."},
    {810, "kind 1, 3.03: row 0 column 1 \"RUN\" -> \"HALT\": table 810: 1 records changed in "
          "cabinet_no,slot_no, 9 come or gone whole"},
    {816, "kind 1, 3.03: row 1 column 2 \"ON\" -> \"OFF\": table 816: 1 records changed in "
          "field_01,field_04,field_05,field_10, 0 come or gone whole"},
    {820, "kind 1, 3.03: row 1 column 1 \"\" -> \"100\": table 820: 1 records changed in entry_no, "
          "19 come or gone whole"},
    {823, "kind 1, 3.03: row 1 column 2 \"ENABLE\" -> \"DISABLE\": table 823: 1 records changed in "
          "item_20,item_24,item_25,item_26,item_27,item_28,item_29,item_30,item_31 ..."},
    {826, "kind 1, 3.03: row 2 column 1 \"1\" -> \"2\": table 826: 2 records changed in "
          "entry_no,field_01,field_02, 0 come or gone whole"},
    {997, "kind 34, 3.03: row 2 column 1 \"KEEP\" -> \"CLEAR\": no table changed"},
    {999, "kind 9, 3.03: row 11 column 1 \"\" -> \"None\": opened again, the cell shows \"\""},
    {1151, "kind 34, 3.03: row 2 column 4 \"\" -> \"A\": no table changed"},
    {3041, "kind 1, 3.03: row 1 column 1 \"ON\" -> \"OFF\": opened again, the cell shows \"ON\""},
    {3141, "kind 1, 3.03: row 1 column 1 \"ON\" -> \"OFF\": opened again, the cell shows \"ON\""},
    {4331, "kind 1, 3.03: row 1 column 1 \"ON\" -> \"OFF\": table 4331: 1 records changed in "
           "field_01,field_05,field_08,field_09,field_13,field_14,field_17,field_21,field_23 ..."},
    {7091, "kind 1, 3.03: row 1 column 1 \"\" -> \"100\": table 709: 3 records changed in "
           "entry_no,list_text, 1 come or gone whole"},
    {7092, "kind 1, 3.03: row 1 column 1 \"\" -> \"100\": table 709: 3 records changed in "
           "entry_no,list_text, 1 come or gone whole"},
    {7131, "kind 1, 3.03: row 1 column 1 \"\" -> \"11\": table 7131: 1 records changed in "
           "d_number, 14 come or gone whole"},
    {7511, "kind 1, 3.03: row 1 column 2 \"ON\" -> \"OFF\": table 7511: 16 records changed in "
           "field_01,field_03, 0 come or gone whole"},
    {8201, "kind 34, 3.03: row 1 column 1 \"\" -> \"100\": table 8201: 1 records changed in "
           "entry_no, 49 come or gone whole"},
    {8202, "kind 34, 3.03: row 1 column 1 \"\" -> \"100\": table 8202: 1 records changed in "
           "choice,entry_no,ip_type, 49 come or gone whole"},
};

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
    return passedOver(kChangedOtherwise, kNotYetMended, mmc);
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
    if (planWritten)
        m_program.workspace->CloseAllSheets();
    SheetWindow* next = planWritten ? nullptr : again;
    if (isListed({&kShownOtherwiseOnceSaved}, at.mmc))
        return next;
    const QString now = reopened.at(cell->row, cell->col).trimmed();
    if (now != cell->now)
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
            // The next page starts from the stored file again.
            m_written->restoreAll();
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
