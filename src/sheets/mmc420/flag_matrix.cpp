// 4331: for the number 301 to 500 the group selector chooses, a row per
// number 301 to 500 with an on or off flag (the item words of codes 1 and
// 0), kept as 25 bytes of the number's record (port_no the number - 1),
// flag 8k + e in bit e of byte k. The all entry shows every flag on; a
// flag set off there is set off for every number, whose other flags stay
// as they are. The flags are packed here, not through a window's
// BitArray, so a bit-mask sheet open beside it keeps its positions.

#include <QHash>

#include "platform/grid/grid.h"
#include "sheet/selector_lists.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/port_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc420/mmc420_cases.h"
#include "shell/app_state.h"
#include "shell/bitmap_rows.h"

namespace mmc420 {

namespace {

constexpr int kFirstPort = 300;
constexpr int kFlags = 200;
constexpr int kBytes = 25;
constexpr int kOff = 0;
constexpr int kOn = 1;
constexpr int kFlagCol = 1;

// The flags the display shows for a number: its record's, or every flag on
// for a number without one.
struct StoredFlags
{
    QList<bool> flags;
    bool hasRecord = false;
};

StoredFlags flagsOf(const QVariantList* record)
{
    if (!record)
        return {QList<bool>(kFlags, true), false};
    return {UnpackFlagList(record->mid(1, kBytes), kFlags), true};
}

StoredFlags storedFlags(AppState& state, int port)
{
    auto records = PortRecords::readPort(state.gWorkDb, 4331, port);
    return flagsOf(records ? records->of(port) : nullptr);
}

// A number's record as `flags` would have it: only the bytes whose flags
// differ from those stored (every byte for a number without a record), so
// a Null byte, or one the flags cannot say, stays unless a flag of it was
// changed.
keyedrecords::Positioned changedBytes(int port, const StoredFlags& stored, const QList<bool>& flags)
{
    const QList<int> was = PackFlagList(stored.flags);
    const QList<int> bytes = PackFlagList(flags);
    keyedrecords::Positioned record{{0, port}};
    for (int k = 0; k < bytes.size(); ++k)
        if (!stored.hasRecord || was.at(k) != bytes.at(k))
            record.append({k + 1, bytes.at(k)});
    return record;
}

} // namespace

Result<void> displayFlagMatrix(SheetContext& context, int /*mmc*/, int /*tenant*/, int group)
{
    AppState& state = context.state;
    // The all entry shows every flag on.
    const QList<bool> flags = isAllEntry(state, context.form.cboGroup.List(group))
                                  ? QList<bool>(kFlags, true)
                                  : storedFlags(state, kFirstPort + group).flags;
    storedvalue::ItemWords words(state, storedvalue::itemsOf(context));
    // A row per flag whatever the layout offers: the save packs flag i from
    // data row i.
    Grid& grid = context.form.grdForm;
    const int first = grid.FixedRows();
    grid.setRows(first + kFlags);
    for (int flag = 0; flag < kFlags; ++flag) {
        grid.setTextMatrix(first + flag, 0, QString::number(kFirstPort + 1 + flag));
        grid.setTextMatrix(first + flag, kFlagCol, words.text(flags.at(flag) ? kOn : kOff));
    }
    return {};
}

Result<void> saveFlagMatrix(SheetContext& context, int mmc, int /*tenant*/, int group)
{
    AppState& state = context.state;
    const bool all = isAllEntry(state, context.form.cboGroup.List(group));
    if (!all && (group < 0 || group >= kFlags))
        return {}; // no number chosen
    const Grid& grid = context.form.grdForm;
    dao::Recordset& items = storedvalue::itemsOf(context);
    // Each text looked up once: the sheet has 200 cells of two words.
    QHash<QString, std::optional<int>> codes;
    QList<bool> flags(kFlags, false);
    for (int flag = 0; flag < kFlags; ++flag) {
        const int row = grid.FixedRows() + flag;
        if (row >= grid.Rows())
            break;
        const QString cell = grid.TextMatrix(row, kFlagCol).trimmed();
        auto known = codes.constFind(cell);
        if (known == codes.cend())
            known = codes.insert(cell, storedvalue::itemIdOf(state, items, cell));
        // Only the two words: any other code would carry into the next flag.
        if (!*known || (**known != kOn && **known != kOff))
            return saverefusal::refused(state, siteOf(context, mmc, row, kFlagCol),
                                        saverefusal::Reason::NotAWord);
        flags[flag] = **known == kOn;
    }
    const int port = kFirstPort + group;
    if (!all) {
        // Flags still as shown write nothing.
        const StoredFlags stored = storedFlags(state, port);
        if (flags == stored.flags)
            return {};
        return keyedrecords::writeByKey(state.gWorkDb, mmc, {0},
                                        {changedBytes(port, stored, flags)});
    }
    // The all entry shows every flag on: a flag set off there goes to every
    // number, and each number keeps its own flags left as shown.
    QList<int> changed;
    for (int flag = 0; flag < kFlags; ++flag)
        if (!flags.at(flag))
            changed << flag;
    if (changed.isEmpty())
        return {};
    auto stored = keyedrecords::firstRecordsBy(state.gWorkDb, mmc, QStringLiteral("field_00"));
    if (!stored)
        return stored.error();
    QList<keyedrecords::Positioned> records;
    for (int number = kFirstPort; number < kFirstPort + kFlags; ++number) {
        const auto found = stored->constFind(number);
        const StoredFlags own = flagsOf(found != stored->cend() ? &*found : nullptr);
        QList<bool> now = own.flags;
        for (const int flag : changed)
            now[flag] = false;
        if (now != own.flags)
            records << changedBytes(number, own, now);
    }
    // By number: the field after the flags, and a later record of a
    // number, stay as stored.
    return keyedrecords::writeByKey(state.gWorkDb, mmc, {0}, records);
}

} // namespace mmc420
