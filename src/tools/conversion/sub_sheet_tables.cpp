/*
 * Fills tables of the converted file whose rows come from a parent table, found by dropping the
 * last digit of the number. kTables tells for each such table how it is filled, by which field map
 * and with which check-list remark. ConvertSubSheetTable looks the table up, empties it, builds a
 * row per parent row with fillRow unless the table gets none, inserts them together, renumbers the
 * ports and commits; the remark follows the commit. Mapped values pass through ruled first, and
 * carryValue notes refused ones in the context's outcome instead of stopping.
 */
#include "tools/conversion/sub_sheet_tables.h"

#include <algorithm>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_context.h"
#include "tools/conversion/port_renumbering.h"
#include "tools/conversion/table_copy.h"

namespace {

using enum FieldRule;

// clang-format off
constexpr SubSheetFields kFields1021[] = {
    {0, 0, 2}, {3, 2, 1}, {5, 3, 1}, {7, 5, 1}, {9, 4, 1}, {10, 14, 1, ForwardType}};
constexpr SubSheetFields kFields8311[] = {{0, 0, 15}, {15, 17, 1}};
constexpr SubSheetFields kFields8321[] = {
    {0, 0, 1}, {1, 0, 1, Zero}, {2, 2, 1}, {3, 5, 1}, {4, 3, 1}, {5, 4, 1}, {6, 6, 4}};
// Parent fields 14 and 15 are each split over two target fields: 515 in field 14 gives 2 in target
// field 14 and 3 in 15. Target fields 11 and 12 are in no entry and so keep their defaults.
constexpr SubSheetFields kFields8341[] = {
    {0, 2, 1}, {1, 1, 1}, {2, 4, 1}, {3, 6, 3}, {6, 25, 1}, {7, 9, 1}, {8, 19, 3}, {13, 23, 1},
    {14, 14, 1, HighPart}, {15, 14, 1, LowByte}, {16, 15, 1, HighPart}, {17, 15, 1, LowByte}};
// Target fields 8, 10, 11, 18 and 20 to 23 are left out of the map, so inserted rows hold their
// defaults there.
constexpr SubSheetFields kFields8351[] = {
    {0, 0, 8}, {9, 8, 1}, {12, 10, 4}, {16, 16, 1}, {17, 19, 1}, {19, 17, 1}, {24, 18, 1}};
constexpr SubSheetFields kFields8361[] = {
    {0, 2, 1}, {2, 3, 1}, {3, 20, 1}, {4, 4, 5}, {9, 12, 4}, {13, 9, 3}, {16, 17, 1}, {17, 21, 1}};

// The check-list remarks, as the technician has always read them (trailing
// blanks included).
constexpr const char* kRemark1021[] = {
    "- Changed the database structure.",
    "So [External Forward] doesn't conversion and deleted."};
constexpr const char* kRemark8202[] = {
    "- Changed the database structure.",
    "So You must input value of the [Signal G/W],[IP Type] fields ",
    "before upload to system."};
constexpr const char* kRemark8301[] = {
    "- Changed the database structure.",
    "So You must input value of the [IP Type],[Public IP] fields ",
    "before upload to system."};
constexpr const char* kRemark8311[] = {
    "- Changed the database structure.",
    "So [FAX Count],[CLIP Table],[VOIP Mode] items are deleted and ",
    "you must input value of the [Reset],[Public IP] fields ",
    "before upload to system."};
constexpr const char* kRemarkCheckFields[] = {
    "- Changed the database structure.",
    "So you must check about the value of each field",
    "before upload to system."};

using enum SubSheetFill;
// The spans only point at the arrays above, which last for the whole program. A ByMap entry needs
// its field map; the other fills do not read one.
constexpr SubSheetTable kTables[] = {
    {1021, ByMap, kFields1021, kRemark1021},
    {1031, ByPosition, {}, {}},
    {1081, ByPosition, {}, {}},
    {1151, ByPosition, {}, {}},
    {2021, ByPosition, {}, {}},
    {3141, Nothing, {}, {}},
    {8071, ByPosition, {}, {}},
    {8201, ByPosition, {}, {}},
    {8202, ByPosition, {}, kRemark8202},
    {8301, EveryField, {}, kRemark8301},
    {8311, ByMap, kFields8311, kRemark8311},
    {8321, ByMap, kFields8321, {}},
    {8341, ByMap, kFields8341, kRemarkCheckFields},
    {8351, ByMap, kFields8351, kRemarkCheckFields},
    {8361, ByMap, kFields8361, kRemarkCheckFields},
};
// clang-format on

// 8071 keeps the record of its second grid in the row of type 14, where 807
// keeps it in the row of type 11.
constexpr int kEventTypes = 8071;
constexpr int kParentRecordType = 11;
constexpr int kOwnRecordType = 14;

const QString kReserved = QStringLiteral("reserved");

// Zero is settled before the Null check, so it gives 0 even for a Null. The other rules let Null
// through, since toInt would turn it into a real 0.
QVariant ruled(FieldRule rule, const QVariant& value)
{
    if (rule == Zero)
        return 0;
    if (rule == Copy || value.isNull())
        return value;
    const int number = value.toInt();
    switch (rule) {
    case ForwardType:
        switch (number) {
        case 5:
            return 6;
        case 6:
            return 0;
        case 7:
            return 5;
        default:
            return value;
        }
    case HighPart:
        // Masking first makes the division exact, so negative numbers split consistently too: -1
        // gives -1 here and 255 in LowByte, and -1 times 256 plus 255 is -1 again.
        return (number & -256) / 256;
    case LowByte:
        return number & 255;
    case Copy:
    case Zero:
        break;
    }
    return value;
}

// The new row of the sub-sheet for the parent's current row (`row` from 1).
Result<void> fillRow(ConversionContext& context, const SubSheetTable& sheet,
                     const dao::Recordset& parent, const QList<dao::FieldDef>& fields, int row,
                     dao::FieldValues& values)
{
    const QList<dao::FieldDef>& parentFields = parent.fields();
    if (sheet.fill == ByPosition || sheet.fill == EveryField) {
        for (int i = 0; i < parentFields.size(); ++i) {
            const QString& name = parentFields.at(i).name;
            // Skipping a field does not shift the ones after it: i counts in both tables, so
            // target field i just stays at its default.
            if (sheet.fill == ByPosition && name == kReserved)
                continue;
            if (auto carried =
                    carryValue(context, sheet.mmc, row, fields, i, name, parent.value(i), values);
                !carried)
                return carried;
        }
        return {};
    }
    // Each entry covers a run: {9, 12, 4} takes parent fields 12 to 15 into target fields 9 to 12.
    for (const SubSheetFields& item : sheet.fields)
        for (int k = 0; k < item.count; ++k) {
            const int source = item.source + k;
            // A parent of an older layout without the field leaves the
            // default; the data test holds the template's tables to the maps.
            if (item.rule != Zero && source >= parentFields.size())
                continue;
            const QVariant value = item.rule == Zero ? QVariant() : parent.value(source);
            const QString name = item.rule == Zero ? QString() : parentFields.at(source).name;
            if (auto carried = carryValue(context, sheet.mmc, row, fields, item.target + k, name,
                                          ruled(item.rule, value), values);
                !carried)
                return carried;
        }
    return {};
}

// Changes the first row of type 11 and no other; a table without one is left as it is and counts
// as success.
Result<void> retypeOwnRecord(dao::Database& target)
{
    auto records = target.openTable(QString::number(kEventTypes),
                                    dao::Criteria().eq(QStringLiteral("type"), kParentRecordType));
    if (!records)
        return records.error();
    if (records->isEOF())
        return {};
    if (auto edited = records->edit(); !edited)
        return edited;
    if (auto set = records->setValue(0, kOwnRecordType); !set)
        return set;
    return records->update();
}

} // namespace

std::span<const SubSheetTable> subSheetTables()
{
    return kTables;
}

const SubSheetTable* subSheetTable(int mmc)
{
    const auto* found = std::find_if(std::begin(kTables), std::end(kTables),
                                     [mmc](const SubSheetTable& t) { return t.mmc == mmc; });
    return found == std::end(kTables) ? nullptr : found;
}

bool isSubSheetTable(int mmc)
{
    return subSheetTable(mmc) != nullptr;
}

Result<void> ConvertSubSheetTable(ConversionContext& context, const ConvMmcEntry& mmc,
                                  int newFirstPort, bool movedCard, CheckListEntry entry)
{
    const SubSheetTable* sheet = subSheetTable(mmc.mmc_no);
    Q_ASSERT(sheet);
    // Q_ASSERT disappears from release builds, so this check is what keeps an unlisted number from
    // being dereferenced there.
    if (!sheet)
        return {};
    // 8201 and 8202 both give 820, so one parent can feed several tables.
    const QString parentName = QString::number(parentTable(sheet->mmc));
    const QString table = QString::number(sheet->mmc);
    // A file without the parent has nothing to say about the sub-sheet: the
    // template's rows are already in the target's numbering.
    if (!context.ConvSourceDb.hasTable(parentName))
        return {};
    auto parent = context.ConvSourceDb.openTable(parentName);
    if (!parent)
        return parent.error();
    if (!context.ConvTargetDb.hasTable(table)) {
        // The number of parent rows stands in the value's place, with row 0 and no field name, as
        // the loss concerns the whole table.
        if (!parent->isEOF())
            context.outcome.notCarried.append(
                {sheet->mmc, 0, QString(), parent->recordCount(), NotCarriedCause::NoSuchTable});
        return {};
    }
    auto fields = context.ConvTargetDb.fields(table);
    if (!fields)
        return fields.error();

    // The transaction starts before the rows are deleted, and a failure on the way to the commit
    // returns without it, so the template's rows are not given up for a half-filled table.
    auto transaction = context.ConvTargetDb.transaction();
    if (!transaction)
        return transaction.error();
    if (auto emptied = context.ConvTargetDb.deleteRows(table); !emptied)
        return emptied.error();
    // Must be read before the loop, which leaves the parent at its end and would make it look
    // empty.
    const bool parentHasRows = !parent->isEOF();
    if (sheet->fill != Nothing) {
        QList<dao::FieldValues> rows;
        rows.reserve(parent->recordCount());
        int row = 0;
        for (parent->moveFirst(); !parent->isEOF(); parent->moveNext()) {
            dao::FieldValues values;
            if (auto filled = fillRow(context, *sheet, *parent, *fields, ++row, values); !filled)
                return filled;
            rows.append(std::move(values));
        }
        if (auto inserted = context.ConvTargetDb.insertRows(table, rows); !inserted)
            return inserted;
    }
    // Renumbering works on the stored rows, so it has to follow the insert.
    if (auto renumbered = RenumberPortFields(context, sheet->mmc, newFirstPort, movedCard);
        !renumbered)
        return renumbered;
    if (sheet->mmc == kEventTypes)
        if (auto retyped = retypeOwnRecord(context.ConvTargetDb); !retyped)
            return retyped;
    if (auto committed = transaction->commit(); !committed)
        return committed;

    // Reached only after the commit, so the check list gets no remark for a table whose conversion
    // failed.
    if (!parentHasRows || sheet->remark.empty())
        return {};
    entry.addRemark(QString::fromLatin1(sheet->remark.front()));
    for (const char* line : sheet->remark.subspan(1))
        entry.addContinuation(QString::fromLatin1(line));
    return context.ResultLogFile.append(entry);
}
