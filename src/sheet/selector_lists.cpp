/*
 * Fills the group selector of a sheet window for one MMC and prepares what goes with it.
 * SetSelectorListForEachMMC clears both selectors, adds the entries that the MMC's applicable
 * excep_info row asks for, then applies the rule coded for that number, which may add entries,
 * mark membership bits, lay out the second grid or show the sheet itself. A ListRun carries the
 * sheet, the tenant, the caller's group index and the excep_info values through these steps. The
 * first step that fails ends the run without a message, and the entries added so far remain. The
 * card slot functions at the end read table 999 and return slot numbers counted from 1.
 */
#include "sheet/selector_lists.h"

#include <algorithm>
#include <optional>

#include <QDebug>

#include "platform/dao/database.h"
#include "platform/text/conversions.h"
#include "sheet/port_array.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "shell/app_state.h"
#include "shell/bitmap_rows.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace {

// The values are the ones stored in column 1 of the MMC's excep_info row, so they must keep
// matching that table. Another value, or none, adds no entries and is not an error: the MMC's own
// rule then decides alone.
enum ListKind
{
    NumberRange = 0,
    LineTypeStations = 1,
    ItemRows = 2,
    ItemWords = 3,
};

constexpr int kStationCard = 53;
// A record of table 999 with this card_id counts as a slot without a card, the same as a Null
// card_id or no record at all.
constexpr int kSelectorListsNoCard = 255;
constexpr int kSelectorListsFirstKeySetId = 320;

const QString kSelectorListsMmcNo = QStringLiteral("mmc_no");
const QString kSelectorListsItemInfo = QStringLiteral("item_info");
const QString kCards = QStringLiteral("999");

// Decides two things here: whether 810 offers "Rack Halt", and whether cabinet 0 ends one slot
// earlier in lastSlotTried.
bool isMultiCabinet(int kind)
{
    return inKinds(kind, 5, 8) || inKinds(kind, 34, 37);
}

// The error for a system table that lacks the row or value a list is built from. Its text reaches
// no message from here: SetSelectorListForEachMMC tests only whether a step failed.
Error missing(const QString& what)
{
    return makeError(dao::DaoErrc::NoCurrentRecord, what);
}

// One run of the list builder: the sheet, its identity and the MMC's
// applicable excep_info row.
struct ListRun
{
    // The context and group are references, so the const helpers below still change the selector,
    // and a group written by a rule lands in the variable of the caller. A run must not outlive
    // the call that made it.
    SheetContext& context;
    int mmc;
    int tenant;
    int& group;
    // -1 stands for no applicable row or a Null kind, and matches none of the list kinds.
    int listKind = -1;
    QVariant range; // column 2 of the excep_info row; Null without one

    AppState& state() const { return context.state; }
    SheetForm& form() const { return context.form; }
    Selector& groups() const { return context.form.cboGroup; }
    void add(const QString& entry) const { groups().AddItem(entry); }
    void addText(int number) const { add(GetLangText(context.state, number)); }
    // Both ends are included, and the factor is applied to the entry rather than to the step: 1 to
    // 3 with factor 100 adds 100, 200, 300. A first value above the last adds nothing.
    void addNumbers(int first, int last, int factor = 1) const
    {
        for (int value = first; value <= last; ++value)
            add(QString::number(value * factor));
    }
    void addWords(std::initializer_list<const char*> words) const
    {
        for (const char* word : words)
            add(QString::fromLatin1(word));
    }
};

// Characters 1-3 and 4-6 of a range text, read as numbers.
std::optional<std::pair<int, int>> rangeOf(const QVariant& text)
{
    if (text.isNull())
        return std::nullopt;
    // The text has fixed positions and no separator: "001032" gives 1 and 32. Shorter numbers need
    // their leading zeros, or the second number would be cut at the wrong place.
    const QString range = text.toString();
    return std::pair{int(TextConv::leadingInteger(range.mid(0, 3))),
                     int(TextConv::leadingInteger(range.mid(3, 3)))};
}

// MMC 606 lists 96 entries on the systems that have them.
bool has96Entries(const AppState& state)
{
    const int kind = state.gSystemKind;
    const int version = state.gDbVersion;
    // Kinds 5 to 8 decide by version alone, with a later threshold for country code 1: version 250
    // has the 96 entries under other country codes but not under that one. Kinds 30 to 37 need the
    // gMmc860Field25 setting as well as the version.
    if (inKinds(kind, 5, 8))
        return state.gCountryCode == 1 ? version >= 301 : version >= 206;
    return inKinds(kind, 30, 37) && version >= 206 && state.gMmc860Field25;
}

Result<void> addNumberRange(const ListRun& run)
{
    auto range = rangeOf(run.range);
    if (!range)
        return missing(QStringLiteral("excep_info of %1 has no range").arg(run.mmc));
    // The 96 entries replace a range that was found; a 606 row without a range has already failed
    // above.
    if (run.mmc == 606 && has96Entries(run.state()))
        range = std::pair{0, 95};
    // 802 lists hundreds: a range of 1 to 5 gives 100, 200, 300, 400, 500.
    run.addNumbers(range->first, range->second, run.mmc == 802 ? 100 : 1);
    return {};
}

// A station of the text-message (611) or conference (612) sheet is listed
// only when that table marks its port as assigned. Both tables are read
// once for the whole list and searched as the file would be.
class AssignedStations
{
public:
    // The one way to get an object, since the constructor is private: it exists only once both
    // tables are open. The tenant picks the station column of 724 here, so an object answers for
    // that tenant alone.
    static Result<AssignedStations> read(const ListRun& run, const QString& table)
    {
        dao::Database& work = run.state().gWorkDb;
        auto plan = work.openTable(QStringLiteral("724"));
        if (!plan)
            return plan.error();
        auto marks = work.openTable(table);
        if (!marks)
            return marks.error();
        return AssignedStations{std::move(*plan), std::move(*marks), stationColumn(run.tenant),
                                columnAt(work, table, 0)};
    }

    // Goes from station number to port through table 724, then from port to flag through the marks
    // table. A number missing from the plan, a port without a marks record, and a Null flag all
    // count as not assigned. Each call moves both recordsets, which is why it is not const.
    bool has(const QString& number)
    {
        if (!m_plan.findFirst(dao::Criteria().eq(m_station, number)))
            return false;
        // The marks are read by position: the port, then the assigned flag.
        if (!m_marks.findFirst(
                dao::Criteria().eq(m_markedPort, m_plan.value(QStringLiteral("port_no")))))
            return false;
        return !m_marks.value(1).isNull() && m_marks.value(1).toInt() == 1;
    }

private:
    AssignedStations(dao::Recordset plan, dao::Recordset marks, QString station,
                     QString markedPort)
        : m_plan(std::move(plan)), m_marks(std::move(marks)), m_station(std::move(station)),
          m_markedPort(std::move(markedPort))
    {}

    dao::Recordset m_plan;
    dao::Recordset m_marks;
    QString m_station;
    QString m_markedPort;
};

// Copies the sorted station numbers into the group selector (722 also
// builds its key-station list alongside).
Result<void> copySortedStations(const ListRun& run)
{
    // Reads back what addLineTypeStations has put into cboSort, so it must run after the ports of
    // every device are there.
    const Selector& sorted = run.form().cboSort;
    std::optional<AssignedStations> assigned;
    // With no stations to check, neither table is opened, so an empty list cannot fail on a table
    // that does not open.
    if ((run.mmc == 117 || run.mmc == 118) && sorted.ListCount() > 0) {
        auto read = AssignedStations::read(
            run, run.mmc == 117 ? QStringLiteral("611") : QStringLiteral("612"));
        if (!read)
            return read.error();
        assigned.emplace(std::move(*read));
    }
    QList<KeyStationEntry> stations;
    for (int i = 0; i < sorted.ListCount(); ++i) {
        const QString number = sorted.List(i);
        if (assigned && !assigned->has(number))
            continue;
        run.add(number);
        // The entry is appended together with its number, so the position of a station in the
        // selector is also its position in gKeyStationList. A failure leaves the previous
        // key-station list in place, since the new one is stored only after the loop.
        if (run.mmc == 722) {
            auto station = keyStationEntryOf(run.context, number, run.tenant);
            if (!station)
                return station.error();
            stations.append(*station);
        }
    }
    if (!stations.isEmpty()) // an empty list keeps the previous one
        run.context.data.gKeyStationList = stations;
    return {};
}

// Collects the station numbers of all devices of the LineType row in cboSort first and copies them
// afterwards, so that the order runs across devices and not within each one.
Result<void> addLineTypeStations(const ListRun& run)
{
    const auto devices = lineTypeDevices(run.context, run.mmc);
    if (!devices)
        return missing(QStringLiteral("LineType has no row for %1").arg(run.mmc));
    for (const int code : *devices) {
        // On system kind 21 a row with codes 53 and 39 lists the ports of device 39 once: code 53
        // stands for them and code 39 gives no device.
        const auto device = listedDevice(run.state().gSystemKind, code);
        if (!device)
            continue;
        auto ports = numberedPorts(run.state(), *device, run.tenant);
        if (!ports)
            return ports.error();
        for (const ListedPort& port : std::as_const(*ports))
            run.form().cboSort.AddItem(port.station);
    }
    if (auto copied = copySortedStations(run); !copied)
        return copied;
    // Added after the copy, straight to the group selector, so that it stands last instead of
    // being sorted in among the numbers.
    if (run.mmc == 304 || run.mmc == 314 || run.mmc == 433)
        run.addText(kAllEntryText);
    return {};
}

void alignColumnLeft(Grid& grid, int col)
{
    // A grid with fewer than two rows has no row 1 to select.
    if (grid.Rows() < 2)
        return;
    // Fill style 1 is on just for the alignment, and the grid gets its previous style back, so
    // later cell settings behave as before.
    const int fillStyle = grid.FillStyle();
    grid.Select(1, col, grid.Rows() - 1, col);
    grid.setFillStyle(1);
    grid.setCellAlignment(GridAlign::LeftCenter);
    grid.setFillStyle(fillStyle);
}

void addItemRows(const ListRun& run)
{
    Grid& grid = run.form().grdForm;
    dao::Recordset items = run.context.info.rows(kSelectorListsItemInfo,
                                                 dao::Criteria().eq(kSelectorListsMmcNo, run.mmc));
    grid.clearScrollable();
    int row = grid.FixedRows();
    // Makes room for every record first, because how many of them apply is known only after the
    // loop; the second setRows cuts the grid to the rows filled. With 10 records of which 7 apply,
    // 3 empty rows are dropped.
    grid.setRows(row + items.recordCount());
    for (items.moveFirst(); !items.isEOF(); items.moveNext()) {
        if (!rowApplies(run.state(), items))
            continue;
        grid.setTextMatrix(row, 0, items.value(QStringLiteral("id")).toString());
        grid.setTextMatrix(row, 1, items.value(QStringLiteral("name")).toString());
        ++row;
    }
    grid.setRows(row);
    alignColumnLeft(grid, 1);
}

// The non-empty item words of the MMC with ids `first` to `last`.
void addItemWords(const ListRun& run, int first, int last)
{
    // The rows are fetched once and searched for each id. An id whose text is empty leaves no gap
    // in the selector, so the position of an entry need not be its id less `first`.
    dao::Recordset words = run.context.info.itemRows(run.state(), run.mmc);
    for (int id = first; id <= last; ++id)
        if (const QString word = GetItemTextById(run.state(), words, id); !word.isEmpty())
            run.add(word);
}

Result<void> addExcepEntries(const ListRun& run)
{
    switch (run.listKind) {
    case NumberRange:
        return addNumberRange(run);
    case LineTypeStations:
        return addLineTypeStations(run);
    case ItemRows:
        addItemRows(run);
        return {};
    case ItemWords:
        if (const auto range = rangeOf(run.range)) {
            addItemWords(run, range->first, range->second);
            return {};
        }
        return missing(QStringLiteral("excep_info of %1 has no range").arg(run.mmc));
    default:
        return {};
    }
}

// The first byte of every port's membership bits: off-line, whether the
// port has a station number in the tenant.
Result<void> markMembers(const ListRun& run)
{
    QList<std::array<quint8, 3>>& bits = run.context.window.gBitArray;
    bits.clear(); // nothing of an earlier build's marks survives
    // For these sheets column 2 of the excep_info row is a single number, the highest port, and
    // not the pair that rangeOf reads.
    const auto highest = run.range.isNull()
                             ? std::nullopt
                             : std::optional<int>(TextConv::leadingInteger(run.range.toString()));
    if (!highest || *highest < 0)
        return missing(QStringLiteral("excep_info of %1 has no highest port").arg(run.mmc));
    // Port numbers are used as indexes, so port 0 counts too: a highest port of 255 needs 256
    // elements.
    bits.fill({0, 0, 0}, *highest + 1);

    if (run.state().gOnLine) {
        // The connected system's common row decides what the sheet shows.
        // The window reads it once: a save deletes it, and a later tenant
        // change must still list the same ports.
        QHash<int, QList<quint8>>& read = run.context.window.commonListed;
        if (const auto kept = read.constFind(run.mmc); kept != read.cend()) {
            // Both sizes bound the copy, so a kept list of another length neither reads past its
            // own end nor writes past the marks.
            for (qsizetype port = 0; port < kept->size() && port < bits.size(); ++port)
                bits[port][0] = kept->at(port);
            return {};
        }
        // Without the hook every mark stays 0, and nothing is kept, so a later build asks again.
        if (!run.context.hooks.UnpackBitmapRow)
            return {};
        const Result<void> unpacked =
            run.context.hooks.UnpackBitmapRow(run.context, run.mmc, kCommonMaskPort);
        // Keeps the first byte of each element as it stands after unpacking, under the MMC's
        // number; the next build for this MMC in the window takes it from there.
        QList<quint8> listed;
        for (const auto& element : bits)
            listed << element[0];
        read.insert(run.mmc, listed);
        return unpacked;
    }
    // 314 has a LineType row of its own, while 304 and 433 share row 400.
    const int lineType = run.mmc == 314 ? 314 : 400;
    const auto devices = lineTypeDevices(run.context, lineType, LineTypeRow::First);
    if (!devices)
        return missing(QStringLiteral("LineType has no row for %1").arg(lineType));
    QStringList outside;
    for (const int device : *devices) {
        auto ports = numberedPorts(run.state(), device, run.tenant);
        if (!ports)
            return ports.error();
        for (const ListedPort& listed : std::as_const(*ports)) {
            const int port = listed.port;
            // The port comes from the data and the highest port from the system table, so they may
            // disagree. Such a port is left out instead of being used as an index past the end,
            // and all of them are named in one warning after the loop.
            if (port < 0 || port > *highest)
                outside << QString::number(port);
            else
                bits[port][0] = 1;
        }
    }
    if (!outside.isEmpty())
        qWarning().noquote() << QStringLiteral("Membership of MMC %1: ports %2 lie beyond port %3")
                                    .arg(run.mmc)
                                    .arg(outside.join(QStringLiteral(", ")))
                                    .arg(*highest);
    return {};
}

// 324 shows the first cabinet that holds a card 53, at its first such slot.
Result<void> chooseCabinet(const ListRun& run)
{
    SheetForm& form = run.form();
    int cabinet = 0;
    for (; cabinet < 3; ++cabinet) {
        auto slotNumbers = stationCardSlots(run.state(), cabinet);
        if (!slotNumbers)
            return slotNumbers.error();
        // The selector is disabled for each cabinet without the card, and enabled again once a
        // later cabinet has one.
        if (slotNumbers->isEmpty()) {
            form.cboGroup.setEnabled(false);
            continue;
        }
        for (int slot : *slotNumbers)
            run.add(QString::number(slot));
        form.cboGroup.setEnabled(true);
        form.cboGroup.setText(form.cboGroup.List(0));
        // Entries count slots from 1 and the group index from 0: with "5" as the first entry, the
        // group becomes 4. The assignment goes through the reference, so the caller sees the new
        // group too.
        run.group = form.cboGroup.List(0).toInt() - 1;
        form.lblIndex2 = QString::number(run.group);
        form.cboTenant.setListIndex(cabinet);
        form.lblIndex1 = QString::number(cabinet);
        break;
    }
    SetSheetForEachMMC(run.context, 324, cabinet, run.group);
    return {};
}

// 803 lists the equipped slots of cabinet 0 and is shown by the group
// selector's own handling of the first entry.
void listCardSlotsAndShow(const ListRun& run)
{
    SheetForm& form = run.form();
    auto slotNumbers =
        equippedSlots(run.state(), 0, lastSlotTried(run.state().gSystemKind, run.tenant));
    if (!slotNumbers)
        return;
    // Drops what the excep_info row may have listed, as only equipped slots belong here. It comes
    // after the table was read, so a failed read leaves the list as it was.
    form.cboGroup.Clear();
    for (int slot : *slotNumbers)
        run.add(QString::number(slot));
    // The selector still needs an entry for the selection below, so slot 1 stands in, with both
    // selectors disabled because there is nothing to choose between.
    if (slotNumbers->isEmpty()) {
        form.cboTenant.setEnabled(false);
        run.add(QStringLiteral("1"));
        form.cboGroup.setEnabled(false);
    }
    // Must come last: the selection is what shows the sheet, and it needs the entries in place.
    form.cboGroup.setListIndex(0);
}

void layOutSecondGrid(Grid& grid, int rows, int cols, int fixedCols, const QList<int>& widths)
{
    grid.setCols(cols);
    grid.setRows(rows);
    grid.setFixedRows(1);
    grid.setFixedCols(fixedCols);
    for (int col = 0; col < widths.size(); ++col)
        grid.setColWidth(col, widths.at(col));
}

// 807 and 8071 keep their FX record in the second grid, one row per field.
void layOutFxGrid(const ListRun& run)
{
    Grid& grid = run.form().grdToll;
    // One heading row and eight value rows; column 0 is fixed and holds the captions, column 1 the
    // values that can be edited.
    layOutSecondGrid(grid, 9, 2, 1, {1800, 1100});
    grid.setTextMatrix(0, 0, GetLangText(run.state(), 8289));
    grid.setTextMatrix(0, 1, GetLangText(run.state(), 8546));
    grid.setColAlignment(0, GridAlign::CenterCenter);
    grid.setColAlignment(1, GridAlign::CenterCenter);
    dao::Recordset captions = run.context.info.rows(
        QStringLiteral("mmc_text"), dao::Criteria().eq(kSelectorListsMmcNo, run.mmc));
    // The captions of the eight rows have ids 40 to 47: row 1 takes 40 and row 8 takes 47.
    for (int row = 1; row <= 8; ++row)
        grid.setTextMatrix(row, 0, GetItemTextById(run.state(), captions, 39 + row));
}

// 999: the cabinet's 32 ports in the second grid.
void layOutPortGrid(const ListRun& run)
{
    Grid& grid = run.form().grdToll;
    // The width of 0 hides column 0. It has to be filled all the same, because grdToll_AfterEdit
    // takes the port from it when a device is entered.
    layOutSecondGrid(grid, 33, 3, 2, {0, 1100, 2200});
    grid.setTextMatrix(0, 1, GetLangText(run.state(), 8382));
    grid.setTextMatrix(0, 2, GetLangText(run.state(), 8180));
    grid.setColAlignment(1, GridAlign::CenterCenter);
    grid.setColAlignment(2, GridAlign::CenterCenter);
    // The hidden column 0 holds the port too, as after a slot is picked: a
    // device entered before that lands on the port of its row.
    for (int row = 1; row <= 32; ++row) {
        // Each cabinet's ports start at a multiple of 200: group 0 shows ports 0 to 31, group 1
        // shows 200 to 231.
        const QString port = QString::number(run.group * 200 + row - 1);
        grid.setTextMatrix(row, 0, port);
        grid.setTextMatrix(row, 1, port);
    }
    run.form().grdTollVisible = true;
}

// 723: the key sets of the system kind, each with its keys and device.
void addKeySets(const ListRun& run)
{
    struct KeySetRow
    {
        int id;
        QString name;
        QString data;
    };
    const AppState& state = run.state();
    const bool kind21 = state.gSystemKind == 21;
    // Kind 21 has key set 320 alone, joined by 327 to 329 from database version 211 on; the other
    // kinds take 320 to 333. Each record must also pass rowApplies.
    auto listed = [&](int id) {
        if (kind21)
            return id == kSelectorListsFirstKeySetId ||
                   (state.gDbVersion >= 211 && id >= 327 && id <= 329);
        return id >= kSelectorListsFirstKeySetId && id <= 333;
    };
    QList<KeySetRow> rows;
    // The key sets are stored under item number 7223, not under the sheet's own number 723.
    dao::Recordset items = run.context.info.rows(kSelectorListsItemInfo,
                                                 dao::Criteria().eq(kSelectorListsMmcNo, 7223));
    for (items.moveFirst(); !items.isEOF(); items.moveNext()) {
        const int id = items.value(QStringLiteral("id")).toInt();
        if (listed(id) && rowApplies(state, items))
            rows.append({id, items.value(QStringLiteral("name")).toString().trimmed(),
                         items.value(5).toString()});
    }
    // Kind 21 keeps the order of the table, the other kinds go by id. The sort is stable, so
    // records with the same id stay in table order.
    if (!kind21)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const KeySetRow& a, const KeySetRow& b) { return a.id < b.id; });

    QList<KeySetEntry> sets;
    // Names and key sets are added in step, so both follow the same order.
    for (const KeySetRow& row : rows) {
        run.add(row.name);
        sets.append(keySetEntryOf(row.id, row.data));
    }
    if (!sets.isEmpty()) // an empty list keeps the previous one
        run.context.data.gKeySetList = sets;
    run.groups().setEnabled(true);
}

// 724: the named number ranges of the country, and the plan in memory.
void addPortRanges(const ListRun& run)
{
    const AppState& state = run.state();
    // The country text of a range holds one character per country code, with 1 where the range
    // applies. Under country code 1 the second character decides: "010" lists the range and "100"
    // does not. A text too short to reach the position leaves the range out.
    const int position = state.gCountryCode + 1;
    for (const PortRange& range : numberPlanRanges(run.context)) {
        const QString country = range.country.trimmed();
        if (position > country.size() || country.at(position - 1) != u'1')
            continue;
        if (state.gSystemKind == 17 && range.type == 101)
            continue;
        run.add(range.name.trimmed());
    }
    // A plan with ports beyond its ranges is still shown with every other port.
    if (auto built = BuildPortArray(run.context); !built)
        qWarning().noquote() << "Numbering plan:" << built.error().message;
}

// Runs after the entries of the excep_info row were added, so the words and numbers here follow
// those. An MMC without a case keeps just the excep_info entries. The membership marks and the
// choice of cabinet can fail; the other cases always succeed.
Result<void> applyMmcRule(const ListRun& run)
{
    const AppState& state = run.state();
    const int kind = state.gSystemKind;
    switch (run.mmc) {
    case 304:
    case 314:
    case 433:
        return markMembers(run);
    case 324:
        return chooseCabinet(run);
    case 614:
        run.addText(9000);
        run.addText(8516);
        break;
    case 701:
        // Its default class-of-service rows are the sheet's to show and save.
        run.addWords({"Features", "STN Group", "TRK Group", "TOXEL", "Toll Type"});
        break;
    case 709:
    case 7091:
    case 7092:
        run.addWords({"PBX Access", "Special"});
        if (inKinds(kind, 1, 16) || inKinds(kind, 30, 37))
            run.add(QStringLiteral("Emergency"));
        break;
    case 723:
        addKeySets(run);
        break;
    case 724:
        addPortRanges(run);
        break;
    case 807:
    case 8071:
        run.addWords({"ALL", "FX"});
        layOutFxGrid(run);
        break;
    case 810:
        run.add(QStringLiteral("System Halt"));
        if (isMultiCabinet(kind))
            run.add(QStringLiteral("Rack Halt"));
        run.add(QStringLiteral("Card Halt"));
        break;
    case 816:
        run.addText(295);
        run.addText(294);
        break;
    case 823:
    case 3141:
        run.addNumbers(1, run.mmc == 823 ? 30 : 300);
        run.addText(kAllEntryText);
        break;
    case 847:
        // Takes the words with ids 0 and 1 by fixed numbers, so it needs no range in the
        // excep_info row.
        addItemWords(run, 0, 1);
        break;
    case 997:
        run.addWords({"Restart", "S/W Exception"});
        break;
    case 999:
        // Every kind with number ranges has a card-table preparation.
        if (run.context.hooks.LoadCardTables && kindPorts(kind).family != 0)
            run.context.hooks.LoadCardTables(run.context);
        run.addNumbers(1, 3);
        layOutPortGrid(run);
        break;
    case 1081:
        run.addWords({"Station", "STN Group"});
        break;
    case 3041:
        run.addNumbers(1, state.gDbVersion >= 133 ? 300 : 400);
        run.addText(kAllEntryText);
        break;
    case 4331:
        run.addNumbers(301, 500);
        run.addText(kAllEntryText);
        break;
    case 8321:
        run.addWords({"Out", "In"});
        break;
    case 8351:
        if (state.gDbVersion >= 203)
            run.addWords({"TVX 3", "TVX 2", "TVX 1"});
        break;
    case 8370:
    case 8371:
    case 8372:
    case 8373:
    case 8374:
    case 8375:
        run.addWords({"SIP Option", "SIP URI", "SVR Option", "SVR URI 1", "SVR URI 2"});
        break;
    case 8450:
    case 8451:
        run.add(QStringLiteral("QRN"));
        for (int station = 1; station <= 8; ++station)
            run.add(QStringLiteral("PZK %1").arg(station));
        break;
    case 8480:
        run.addWords({"IP Address", "Mac Address"});
        break;
    default:
        break;
    }
    return {};
}

} // namespace

// Entry point of the list building. `group` is both read and written: 999 takes its first port
// from it, and 324 sets it to the slot it has chosen.
void SetSelectorListForEachMMC(SheetContext& context, int mmc, int tenant, int& group)
{
    SheetForm& form = context.form;
    form.cboGroup.Clear();
    // copySortedStations copies all that cboSort holds, so stations left from an earlier sheet or
    // tenant would be listed again.
    form.cboSort.Clear();

    ListRun run{context, mmc, tenant, group, -1, QVariant()};
    // Without an applicable row the run goes on with kind -1 and a Null range, so an MMC can have
    // a list from its rule alone.
    if (const auto excep = firstApplicableRow(context, QStringLiteral("excep_info"),
                                              dao::Criteria().eq(kSelectorListsMmcNo, mmc))) {
        run.listKind = excep->value(1).isNull() ? -1 : excep->value(1).toInt();
        run.range = excep->value(2);
    }

    // The first failure ends the run; what was listed before it stays.
    if (auto listed = addExcepEntries(run); !listed)
        return;
    // 803 leaves here because selecting its first entry by index has already set the selector; the
    // text set at the end is for the other sheets.
    if (mmc == 803) {
        listCardSlotsAndShow(run);
        return;
    }
    if (auto ruled = applyMmcRule(run); !ruled)
        return;
    form.cboGroup.setText(form.cboGroup.List(0));
}

// The slots of one cabinet that hold a card 53, in slot order. The table counts slots from 0 and
// the result from 1, so slot_no 0 comes back as 1; a record with a Null slot_no is passed over. An
// empty list means the cabinet has no such card and is not an error.
Result<QList<int>> stationCardSlots(AppState& state, int cabinet)
{
    auto equipped = state.gWorkDb.openTable(kCards,
                                            dao::Criteria()
                                                .eq(QStringLiteral("cabinet_no"), cabinet)
                                                .eq(QStringLiteral("card_id"), kStationCard),
                                            {dao::OrderBy{QStringLiteral("slot_no")}});
    if (!equipped)
        return equipped.error();
    QList<int> slotNumbers;
    for (equipped->moveFirst(); !equipped->isEOF(); equipped->moveNext())
        if (const QVariant slot = equipped->value(QStringLiteral("slot_no")); !slot.isNull())
            slotNumbers << slot.toInt() + 1;
    return slotNumbers;
}

// The result counts from 0, as slot_no does: 7 means eight slots are tried, 8 means nine. Cabinet
// 0 of a multi-cabinet kind is the case with eight.
int lastSlotTried(int systemKind, int cabinet)
{
    return isMultiCabinet(systemKind) && cabinet == 0 ? 7 : 8;
}

// Looks each slot up in turn, so the result is in ascending order whatever the order of the table,
// and the first record found for a slot decides. `lastSlot` is included and counts from 0, while
// the result counts from 1: a card at slot_no 2 is returned as 3.
Result<QList<int>> equippedSlots(AppState& state, int cabinet, int lastSlot)
{
    auto cards = state.gWorkDb.openTable(kCards);
    if (!cards)
        return cards.error();
    QList<int> slotNumbers;
    for (int slot = 0; slot <= lastSlot; ++slot) {
        if (!cards->findFirst(dao::Criteria()
                                  .eq(QStringLiteral("cabinet_no"), cabinet)
                                  .eq(QStringLiteral("slot_no"), slot)))
            continue;
        const QVariant card = cards->value(QStringLiteral("card_id"));
        if (!card.isNull() && card.toInt() != kSelectorListsNoCard)
            slotNumbers << slot + 1;
    }
    return slotNumbers;
}

// Compares by text, blanks around either side ignored, because the selector holds the entry only
// as its caption in the current language. If that caption is blank nothing matches; otherwise an
// empty selector text would pass for the entry that means all.
bool isAllEntry(const AppState& state, const QString& entry)
{
    const QString all = GetLangText(state, kAllEntryText).trimmed();
    return !all.isEmpty() && entry.trimmed() == all;
}
