// The bit-mask sheets 304, 314 and 433: per station one bit per port, shown
// for one station at a time, or for all of them through the all entry of the
// group selector. 304 keeps a second mask behind the first. The rows are the
// ports the selectors listed; the bits live in the window's own array
// between the display and the save.

#include <algorithm>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/selector_lists.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc300/mmc300_cases.h"
#include "shell/app_state.h"
#include "shell/bitmap_rows.h"
#include "shell/lookups.h"

namespace mmc300 {

namespace {

constexpr int kTwoMaskMmc = 304;
constexpr int kPortMasksSecondCol = 3;
constexpr int kBitsPerByte = 8;
const QString kPortField = QStringLiteral("port_no");

QString groupEntry(const SheetContext& context, int group)
{
    return context.form.cboGroup.List(group).trimmed();
}

// Every mask bit set: what a station without a record stands for.
void setEveryMaskBit(BitArray& bits)
{
    for (auto& element : bits) {
        element[PortBit] = 1;
        element[SecondBit] = 1;
    }
}

// The station's stored bits over `bits`; a station without a record (or a
// table that cannot be read) has every bit set. Whether it has a record.
bool readStationBits(AppState& state, int mmc, int port, BitArray& bits)
{
    auto record =
        state.gWorkDb.openTable(QString::number(mmc), dao::Criteria().eq(kPortField, port));
    if (!record || record->isEOF()) {
        setEveryMaskBit(bits);
        return false;
    }
    // A row shorter than the array leaves the rest of it as it was; the
    // rows are shown all the same.
    (void)UnpackBitmapRow(state.gWorkDb, state.gSystemKind, mmc, port, bits);
    return true;
}

// The bits the grid shows, row by row.
struct ShownBits
{
    int port;
    quint8 first;
    quint8 second;
};

// Refuses a mask cell whose word is neither of the two bit words.
Result<QList<ShownBits>> shownBits(SheetContext& context, int mmc)
{
    const AppState& state = context.state;
    dao::Recordset& items = itemsOf(context);
    const Grid& grid = context.form.grdForm;
    // A blank cell (or one past the layout) is a clear bit.
    auto bitOf = [&](int row, int col) -> std::optional<quint8> {
        if (col >= grid.Cols())
            return 0;
        const QString cell = grid.TextMatrix(row, col).trimmed();
        if (cell.isEmpty())
            return 0;
        const std::optional<int> id = storedvalue::itemIdOf(state, items, cell);
        if (!id || (*id != 0 && *id != 1))
            return std::nullopt;
        return quint8(*id);
    };
    QList<ShownBits> shown;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        if (!port)
            continue;
        auto refused = [&](int col) {
            return saverefusal::refused(state, siteOf(context, mmc, row, col),
                                        saverefusal::Reason::NotAWord);
        };
        const std::optional<quint8> first = bitOf(row, kValueCol);
        if (!first)
            return refused(kValueCol);
        const std::optional<quint8> second =
            mmc == kTwoMaskMmc ? bitOf(row, kPortMasksSecondCol) : quint8(0);
        if (!second)
            return refused(kPortMasksSecondCol);
        shown.append({*port, *first, *second});
    }
    return shown;
}

// Whether the rows still show the bits the display read.
bool showsBits(const QList<ShownBits>& shown, int mmc, const BitArray& bits)
{
    for (const ShownBits& row : shown) {
        if (row.port < 0 || row.port >= bits.size())
            continue;
        if (bits.at(row.port)[PortBit] != row.first ||
            (mmc == kTwoMaskMmc && bits.at(row.port)[SecondBit] != row.second))
            return false;
    }
    return true;
}

// Whether the rows still show every bit set, as the all entry shows them.
bool showsEveryBitSet(const QList<ShownBits>& shown, int mmc)
{
    return std::all_of(shown.cbegin(), shown.cend(), [mmc](const ShownBits& row) {
        return row.first == 1 && (mmc != kTwoMaskMmc || row.second == 1);
    });
}

// A row's bit that leaves the array's as it is.
constexpr quint8 kKeptBit = 2;

void applyShown(const QList<ShownBits>& shown, int mmc, BitArray& bits)
{
    for (const ShownBits& row : shown) {
        if (row.port < 0 || row.port >= bits.size())
            continue;
        if (row.first != kKeptBit)
            bits[row.port][PortBit] = row.first;
        if (mmc == kTwoMaskMmc && row.second != kKeptBit)
            bits[row.port][SecondBit] = row.second;
    }
}

// The rows' bits that no longer show set, the others kept.
QList<ShownBits> changedFromEverySet(const QList<ShownBits>& shown)
{
    QList<ShownBits> changed;
    for (const ShownBits& row : shown)
        changed.append({row.port, row.first == 1 ? kKeptBit : row.first,
                        row.second == 1 ? kKeptBit : row.second});
    return changed;
}

// The station's record: every mask byte for a station without one; over a
// stored record only the bytes whose bits differ from `read`, the bits the
// record was read as, so that a Null byte, or one no bit can say, stays
// unless a bit of it changed.
tablewrites::KeyedRecord maskRecord(const TableFields& fields, int port, const BitArray& bits,
                                    const BitArray* read, int mmc, int systemKind)
{
    dao::FieldValues values;
    const QList<quint8> bytes = PackBitmapRow(bits, mmc, systemKind);
    const QList<quint8> was = read ? PackBitmapRow(*read, mmc, systemKind) : QList<quint8>();
    for (int i = 0; i < bytes.size(); ++i)
        if (!read || i >= was.size() || was.at(i) != bytes.at(i))
            fields.put(values, i + 1, int(bytes.at(i)));
    return {port, values, {}};
}

} // namespace

Result<void> displayPortMasks(SheetContext& context, int mmc, int tenant, int group)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    BitArray& bits = context.window.gBitArray;
    grid.clearScrollable();
    grid.setRows(grid.FixedRows());
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();

    const QString entry = groupEntry(context, group);
    const bool all = isAllEntry(state, entry);
    if (!all) {
        // A station the plan no longer holds shows no rows.
        const std::optional<int> station = plan->portOf(entry, tenant);
        if (!station)
            return {};
        readStationBits(state, mmc, *station, bits);
    }

    dao::Recordset& items = itemsOf(context);
    const QString words[2] = {GetItemTextById(state, items, 0), GetItemTextById(state, items, 1)};
    QList<int> ports;
    for (int port = 0; port < bits.size(); ++port)
        if (bits.at(port)[CommonBit] == 1 && !plan->number(port, tenant).isEmpty())
            ports << port;
    grid.setRows(grid.FixedRows() + int(ports.size()));
    int row = grid.FixedRows();
    for (const int port : ports) {
        grid.setTextMatrix(row, 0, QString::number(port));
        grid.setTextMatrix(row, kStationCol, plan->number(port, tenant));
        if (all) {
            // The all entry starts from every bit set, whatever is stored.
            for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
                grid.setTextMatrix(row, col, words[1]);
        } else {
            grid.setTextMatrix(row, kValueCol, words[bits.at(port)[PortBit] == 1 ? 1 : 0]);
            if (mmc == kTwoMaskMmc && kPortMasksSecondCol < grid.Cols())
                grid.setTextMatrix(row, kPortMasksSecondCol,
                                   words[bits.at(port)[SecondBit] == 1 ? 1 : 0]);
        }
        ++row;
    }
    return {};
}

namespace {

// The system's common row, whose first record lists the ports the sheet
// shows on-line, lives only until the sheet is saved: a save that writes
// the masks takes that record away.
Result<void> dropCommonRow(dao::Database& work, const QString& table, const QString& key)
{
    return tablewrites::deleteFirstRecord(work, table, dao::Criteria().eq(key, kCommonPort));
}

} // namespace

Result<void> savePortMasks(SheetContext& context, int mmc, int tenant, int group)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const QString table = QString::number(mmc);
    const auto shown = shownBits(context, mmc);
    if (!shown)
        return shown.error();
    const QString entry = groupEntry(context, group);
    const bool all = isAllEntry(state, entry);
    BitArray& bits = context.window.gBitArray;
    // A station still shown as read keeps its record as it is, bits the
    // rows cannot show included, and the all entry still showing every bit
    // set gives no station anything: the save writes nothing, and the
    // common row too stays until a save that writes.
    if (all ? showsEveryBitSet(*shown, mmc) : showsBits(*shown, mmc, bits))
        return {};
    auto fields = tableFields(work, mmc);
    if (!fields)
        return fields.error();
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    const int kind = state.gSystemKind;

    // Every record is computed before anything is written.
    QList<tablewrites::KeyedRecord> records;
    if (!all) {
        const std::optional<int> station = plan->portOf(entry, tenant);
        if (!station)
            return saverefusal::stationGone(state, entry);
        // The bits the display read, over the record as it is now.
        BitArray read = bits;
        const bool stored = readStationBits(state, mmc, *station, read);
        applyShown(*shown, mmc, bits);
        records << maskRecord(*fields, *station, bits, stored ? &read : nullptr, mmc, kind);
    } else {
        // The all entry showed every bit set: each station of the list gets
        // the bits changed from that, and keeps its own for the others and
        // for the ports without a row, so the array covers every byte.
        const QList<ShownBits> changed = changedFromEverySet(*shown);
        const Selector& stations = context.form.cboGroup;
        const qsizetype size =
            std::max<qsizetype>(bits.size(), qsizetype(kBitsPerByte) * bitmapByteCount(mmc, kind));
        for (int i = 0; i < stations.ListCount(); ++i) {
            const QString number = stations.List(i).trimmed();
            if (isAllEntry(state, number))
                continue;
            const std::optional<int> station = plan->portOf(number, tenant);
            if (!station)
                return saverefusal::stationGone(state, number);
            BitArray own;
            own.fill({0, 0, 0}, size);
            const bool stored = readStationBits(state, mmc, *station, own);
            const BitArray read = own;
            applyShown(changed, mmc, own);
            records << maskRecord(*fields, *station, own, stored ? &read : nullptr, mmc, kind);
        }
    }

    const QString key = fields->name(0);
    if (auto written = tablewrites::updateOrAdd(work, table, key, records); !written)
        return written;
    return dropCommonRow(work, table, key);
}

Result<void> previewPortMasks(PreviewContext& context, int mmc)
{
    context.doc.addParagraph(gridprint::groupLine(context.sheet));
    if (mmc != kTwoMaskMmc) {
        previewValueEntries(context, 7, 6, [](const Grid& grid, int row) {
            return gridprint::cell(grid, row, kValueCol);
        });
        return {};
    }
    using printlines::fillLeft;
    previewValueEntries(context, 0, 2, [](const Grid& grid, int row) {
        return gridprint::header(grid, kValueCol) + QStringLiteral(": ") +
               fillLeft(gridprint::cell(grid, row, kValueCol), 8) +
               gridprint::header(grid, kPortMasksSecondCol) + QStringLiteral(": ") +
               fillLeft(gridprint::cell(grid, row, kPortMasksSecondCol), 13);
    });
    return {};
}

} // namespace mmc300
