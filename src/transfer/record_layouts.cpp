/*
 * Keeps a table of record layouts and answers questions about it. The helpers at the top build
 * runs of fields, and tableLayouts strings them into one list that is built once and then shared
 * by the lookups. fixedLayout walks that list, takes the first entry whose tables and conditions
 * match, and returns a copy with the inapplicable runs dropped and the open counts filled in.
 * versionsWhereLayoutsChange derives its result from the same list, so a new version condition
 * there is picked up without further edits. isTextOfItsWidth stands apart and uses fixed field
 * numbers.
 */
#include "transfer/record_layouts.h"

#include <algorithm>

namespace layouts {
namespace {

enum Directions
{
    Both,
    DecodeOnly
};

struct TableLayout
{
    QList<int> tables;
    // A DecodeOnly entry makes fixedLayout return none for encoding, so the two directions of such
    // a table differ.
    Directions directions;
    QList<FieldRun> runs;
    // Condition on the whole entry, tested before the conditions of its runs. When it fails, the
    // search goes on to later entries.
    When when = {};
    int stride = 0;
    /// For a layout of fields in another order than the table's: the
    /// fields in the order they travel, each at its db_info width (runs is
    /// then empty).
    QList<int> order = {};
};

// A field at its db_info width: a byte, a word, or a text of that width.
FieldRun atWidth(int offset, int field, int width)
{
    // Widths 1 and 2 always become numbers here; any other width becomes a text that many bytes
    // long.
    switch (width) {
    case 1:
        return {offset, field, 1, FieldKind::Byte, 0, TextSend::Trimmed, {}};
    case 2:
        return {offset, field, 1, FieldKind::Word, 0, TextSend::Trimmed, {}};
    default:
        return {offset, field, 1, FieldKind::Text, width, TextSend::Trimmed, {}};
    }
}

FieldRun bytes(int offset, int first, int count, When when = {})
{
    return {offset, first, count, FieldKind::Byte, 0, TextSend::Trimmed, when};
}

FieldRun words(int offset, int first, int count, When when = {})
{
    return {offset, first, count, FieldKind::Word, 0, TextSend::Trimmed, when};
}

FieldRun text(int offset, int field, int width, TextSend send = TextSend::Trimmed)
{
    return {offset, field, 1, FieldKind::Text, width, send, {}};
}

When fromVersion(int version)
{
    return {.fromVersion = version};
}

When toVersion(int version)
{
    return {.toVersion = version};
}

// Station groups (601) and the settings of group 0 (6000) start alike; the
// name is sent as stored, untrimmed.
QList<FieldRun> stationGroupHead()
{
    // The parts adjoin: 6 bytes, then 49 words up to offset 104, then 11 bytes of text up to 115.
    // Field 57 at offset 116 exists from version 106 on, so callers append their own runs at
    // offset 117, field 58.
    return {bytes(0, 0, 6), words(6, 6, 49), text(104, 55, 11, TextSend::AsStored),
            bytes(115, 56, 1), bytes(116, 57, 1, fromVersion(106))};
}

// The port's pairs of option bytes, each pair followed by a word.
QList<FieldRun> cabinetSlotPorts()
{
    QList<FieldRun> runs{bytes(0, 0, 4)};
    // Each group takes 4 bytes but 3 fields, hence the two different factors. Group 15 has its
    // bytes at 64 and 65 (fields 49 and 50) and its word at 66 (field 51), so the record ends at
    // 68.
    for (int g = 0; g < 16; ++g) {
        runs.append(bytes(4 + 4 * g, 4 + 3 * g, 2));
        runs.append(words(6 + 4 * g, 6 + 3 * g, 1));
    }
    return runs;
}

const QList<TableLayout>& tableLayouts()
{
    // Built on the first call and never changed afterwards, so the returned reference stays valid
    // for the callers that iterate over it.
    static const QList<TableLayout> all = [] {
        QList<TableLayout> list;
        // Bit-mask port sheets: the port, then one byte per field.
        list.append({{304, 314, 433, 3041}, Both, {words(0, 0, 1), bytes(2, 1, kToLastField)}});
        // The stride of 68 equals the extent of the runs, 4 + 16 * 4; a change to the groups must
        // change both.
        list.append({{324}, Both, cabinetSlotPorts(), {}, 68});
        list.append({{601},
                     Both,
                     stationGroupHead() + QList<FieldRun>{bytes(117, 58, 1, fromVersion(106)),
                                                          bytes(118, 59, 2, {206, 99999, 0, 16})}});
        list.append({{6000},
                     Both,
                     stationGroupHead() + QList<FieldRun>{bytes(117, 58, 1, fromVersion(122))}});
        list.append(
            {{603}, Both, {bytes(0, 0, 1), bytes(1, 1, 1), words(2, 2, 99), bytes(200, 101, 2)}});
        // Zones: kinds 17 and 18 keep four, the others 99.
        list.append({{604},
                     Both,
                     {bytes(0, 0, 2), words(2, 2, 4, {0, 99999, 17, 18}),
                      words(2, 2, 99, {0, 99999, 17, 18, true})}});
        // The numbering plan: the device is not sent. It goes out by the
        // common layout.
        list.append({{724}, DecodeOnly, {words(0, 0, 1), text(2, 2, 4), text(6, 3, 4)}});
        list.append({{758}, Both, {words(0, 0, 98), bytes(196, 98, 12)}});
        list.append({{805, 823, 837, 845}, Both, {bytes(0, 0, kToLastField)}});
        list.append({{850}, DecodeOnly, {bytes(0, 0, kToLastField)}});
        // Below version 206 this entry does not match, and the table falls back to the common
        // layout.
        list.append(
            {{834},
             Both,
             {bytes(0, 0, 2), text(2, 2, 4), bytes(6, 3, 6), text(12, 9, 16), bytes(28, 10, 4),
              words(32, 14, 4), bytes(40, 18, 6), words(46, 24, 1), bytes(48, 25, 24)},
             fromVersion(206)});
        // The last two runs are alternatives at the same offset and first field. Their bounds meet
        // at 205 and 206, so exactly one applies at any version; overlapping bounds would list
        // fields 13 to 24 twice.
        list.append({{840},
                     Both,
                     {words(0, 0, 1), bytes(2, 1, 10), text(12, 11, 16, TextSend::NullLeavesZeros),
                      text(28, 12, 8, TextSend::NullLeavesZeros), bytes(36, 13, 12, toVersion(205)),
                      bytes(36, 13, 28, fromVersion(206))}});
        list.append({{841},
                     Both,
                     {words(0, 0, 10), bytes(20, 10, 6), text(26, 16, 8, TextSend::NullLeavesZeros),
                      text(34, 17, 8, TextSend::NullLeavesZeros), bytes(42, 18, 6, toVersion(205)),
                      bytes(42, 18, 30, {206, 212}), bytes(42, 18, 54, fromVersion(213))}});
        list.append({{899}, Both, {bytes(0, 0, 50)}});
        // The number and text lists of kinds 17 and 18 send the tenant
        // before the entry; the file keeps the entry first.
        list.append({{713, 7131}, Both, {}, {0, 99999, 17, 18}, 0, {1, 0, 2, 3, 4}});
        list.append({{990},
                     DecodeOnly,
                     {text(0, 0, 6), {6, 1, 64, FieldKind::Char, 0, TextSend::Trimmed, {}}}});
        list.append({{997}, Both, {bytes(0, 0, 10), words(10, 10, 2), bytes(14, 12, 128)}});
        // Up to version 202 the tail is 17 bytes, fields 13 to 29. From 203 on it is 14 bytes, 4
        // words and 10 bytes, so field 27 changes from a byte at offset 30 to a word there.
        list.append({{8351},
                     Both,
                     {bytes(0, 0, 10), words(10, 10, 3), bytes(16, 13, 17, toVersion(202)),
                      bytes(16, 13, 14, fromVersion(203)), words(30, 27, 4, fromVersion(203)),
                      bytes(38, 31, 10, fromVersion(203))}});
        list.append({{8361},
                     Both,
                     {bytes(0, 0, 8), text(8, 8, 34), bytes(42, 9, 4), text(46, 13, 34),
                      text(80, 14, 18), words(98, 15, 1), bytes(100, 16, 28)}});
        return list;
    }();
    return all;
}

} // namespace

bool When::holds(int dbVersion, int systemKind) const
{
    const bool inKinds = systemKind >= fromKind && systemKind <= toKind;
    // Both version bounds are inclusive. The inequality inverts the kind test when exceptKinds is
    // set: with kinds 17 to 18 excepted, kind 17 gives true != true and fails, while kind 5 gives
    // false != true and holds.
    return dbVersion >= fromVersion && dbVersion <= toVersion && inKinds != exceptKinds;
}

int FieldRun::fieldBytes() const
{
    switch (kind) {
    case FieldKind::Word:
        return 2;
    case FieldKind::Text:
        return textWidth;
    case FieldKind::Byte:
    case FieldKind::Char:
        break;
    }
    return 1;
}

int RecordLayout::extent() const
{
    int end = 0;
    // Takes the furthest end, not a sum, so gaps between runs count. The counts must already be
    // concrete, since kToLastField is negative.
    for (const FieldRun& run : runs)
        end = std::max(end, run.offset + run.count * run.fieldBytes());
    return end;
}

std::optional<RecordLayout> fixedLayout(int table, Direction direction, int dbVersion,
                                        int systemKind, int fieldsCnt, const QList<int>& widths)
{
    for (const TableLayout& layout : tableLayouts()) {
        if (!layout.tables.contains(table) || !layout.when.holds(dbVersion, systemKind))
            continue;
        // Returns at once instead of trying later entries: the caller is to use the common layout
        // for encoding.
        if (direction == Direction::Encode && layout.directions == DecodeOnly)
            return std::nullopt;
        RecordLayout concrete{layout.stride, {}};
        int offset = 0;
        // Offsets accumulate in travelling order. With order 1, 0, 2 and widths 2, 1, 4 for fields
        // 0, 1, 2, field 1 lands at 0, field 0 at 1 and field 2 at 3. A field missing from widths
        // counts as one byte.
        for (const int field : layout.order) {
            const int width = widths.value(field, 1);
            concrete.runs.append(atWidth(offset, field, width));
            offset += width;
        }
        concrete.runs.reserve(layout.runs.size());
        // The run is copied because its count may be replaced below, while the shared table must
        // keep the marker for the next call.
        for (FieldRun run : layout.runs) {
            if (!run.when.holds(dbVersion, systemKind))
                continue;
            // With 33 fields and a first field of 1 the count becomes 32. A field count below the
            // first field gives an empty run, not a negative one.
            if (run.count == kToLastField)
                run.count = std::max(0, fieldsCnt - run.firstField);
            concrete.runs.append(run);
        }
        return concrete;
    }
    return std::nullopt;
}

QList<int> tablesWithFixedLayouts()
{
    // Conditions and directions are ignored, so fixedLayout may still return none for a table
    // listed here.
    QList<int> tables;
    for (const TableLayout& layout : tableLayouts())
        tables += layout.tables;
    return tables;
}

QList<int> versionsWhereLayoutsChange()
{
    QList<int> versions;
    const auto bounds = [&versions](const When& when) {
        // toVersion is inclusive, so the change comes one version later: a run up to 205 and its
        // successor from 206 both yield 206. Unbounded conditions contribute 0 and 100000.
        versions << when.fromVersion << when.toVersion + 1;
    };
    for (const TableLayout& layout : tableLayouts()) {
        bounds(layout.when);
        for (const FieldRun& run : layout.runs)
            bounds(run.when);
    }
    // Sorting must come first, as std::unique drops only neighbouring duplicates.
    std::sort(versions.begin(), versions.end());
    versions.erase(std::unique(versions.begin(), versions.end()), versions.end());
    return versions;
}

bool isTextOfItsWidth(int table, int field, int width)
{
    // Table 7261 has the same ranges as 726 with each field number one lower, here and for width 2
    // below; the field that splits the one-byte ranges (17, or 16) is the two-byte text.
    if (width == 1) {
        switch (table) {
        case 726:
            return (field >= 6 && field <= 16) || (field >= 18 && field <= 22);
        case 7261:
            return (field >= 5 && field <= 15) || (field >= 17 && field <= 21);
        case 727:
            return field == 7;
        case 990:
            // The dump's characters, should it ever go the common way.
            return field >= 1;
        default:
            return false;
        }
    }
    if (width == 2) {
        switch (table) {
        case 219:
            return true;
        case 420:
            return field != 0;
        case 726:
            return field == 17;
        case 7261:
            return field == 16;
        default:
            return false;
        }
    }
    return false;
}

} // namespace layouts
