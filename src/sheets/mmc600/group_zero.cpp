// The settings of station group 0 (6000): one column headed by the group's
// station number, a setting a row (an option word, two numbers, a station,
// members 1 to 16), always in tenant 1's numbers. The save writes the cells
// changed over the record of tenant 0 and group 0, or into a new one holding
// what the column showed; the other records, and the fields the sheet does
// not show, stay as they are: the system takes the table whole.

#include <optional>
#include <system_error>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/changed_fields.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc600/group_sheet.h"
#include "sheets/mmc600/mmc600_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc600 {

namespace {

using printlines::fillLeft;

const QString kGroupZeroTable = QStringLiteral("6000");

// Row r shows field r + 2: the option (row 1), two numbers, a station and
// members 1 to 16 (rows 5 to 20).
constexpr int kSettingRow = 1;
constexpr int kRingRow = 2;
constexpr int kNextTimeRow = 3;
constexpr int kStationRow = 4;
constexpr int kMemberRow = 5;
constexpr int kLastRow = 20;
constexpr int kHiddenField = 2;
constexpr int kGroupZeroOptionField = 3;
constexpr int kFirstNumberField = 4;
constexpr int kSecondNumberField = 5;
constexpr int kStationField = 6;
constexpr int kMembers = 16;
// The two numbers of a group without a record.
const QString kUnsetRing = QStringLiteral("0");
const QString kUnsetNextTime = QStringLiteral("35");

int zeroFieldOfRow(int row)
{
    return row + 2;
}

// The record of tenant 0 and group 0, the one the sheet shows and writes.
Result<singlerecord::Record> groupZero(dao::Database& work)
{
    auto fields = work.fields(kGroupZeroTable);
    if (!fields)
        return fields.error();
    if (fields->size() <= kGroupField)
        return singlerecord::Record{*fields, {}};
    auto rows = work.openTable(
        kGroupZeroTable,
        dao::Criteria().eq(fields->at(kTenantField).name, 0).eq(fields->at(kGroupField).name, 0));
    if (!rows)
        return rows.error();
    return singlerecord::first(*rows);
}

// The group's own station number in tenant 1; "" on a kind without group
// ports or where its port has none.
QString groupNumber(const PlanIndex& plan, int kind, int group, int tenant)
{
    const int base = GroupPortBase(kind);
    return base > 0 ? plan.number(base + group, tenant) : QString();
}

} // namespace

Result<void> displayGroupZero(SheetContext& context, int, int, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    captionMembers(context, kMemberRow);
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    auto record = groupZero(state.gWorkDb);
    if (!record)
        return record.error();
    const QString number = groupNumber(*plan, state.gSystemKind, 0, 0);
    if (number.isEmpty()) {
        grid.setCols(grid.FixedCols());
        return {};
    }
    const int col = grid.FixedCols();
    grid.setTextMatrix(0, col, number);

    // Each cell remembers the field it shows, so the save writes only what
    // was changed; a sheet without a record remembers none.
    dao::Recordset& items = storedvalue::itemsOf(context);
    const QString noOption = GetItemTextById(state, items, 0);
    auto show = [&](int row, const QString& text) {
        grid.setShownValue(row, col, text,
                           record->exists() ? record->value(zeroFieldOfRow(row))
                                            : storedvalue::noRecord());
    };
    if (!record->exists()) {
        show(kSettingRow, noOption);
        show(kRingRow, kUnsetRing);
        show(kNextTimeRow, kUnsetNextTime);
    } else {
        show(kSettingRow, storedvalue::optionWord(
                              state, items, record->value(kGroupZeroOptionField), 0, noOption));
        dao::Recordset noDefaults;
        dao::Recordset& defaults = context.defaults ? *context.defaults : noDefaults;
        for (const int row : {kRingRow, kNextTimeRow})
            show(row, byteText(record->value(zeroFieldOfRow(row)),
                               GetDefaultValue(state, defaults, row, 1, 1, false)));
    }
    for (int row = kStationRow; row <= kLastRow && row < grid.Rows(); ++row) {
        const std::optional<int> port = storedvalue::storedPort(record->value(zeroFieldOfRow(row)));
        show(row, port ? plan->number(*port, 0) : QString());
    }
    return {};
}

Result<void> saveGroupZero(SheetContext& context, int mmc, int, int)
{
    const Grid& grid = context.form.grdForm;
    // Without the group's station there is no value column to save.
    if (grid.Cols() <= grid.FixedCols())
        return {};
    AppState& state = context.state;
    auto record = groupZero(state.gWorkDb);
    if (!record)
        return record.error();
    if (record->fields.size() <= kHiddenField)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("Table 6000 lacks the fields of the group's record.")};
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    const int col = grid.FixedCols();
    auto site = [&](int row) {
        return saverefusal::Site{mmc, grid, row, col};
    };
    ChangedFields fields(grid);
    Result<void> added = fields.add(kGroupZeroOptionField, kSettingRow, col, [&] {
        return wordCode(context, site(kSettingRow), 0, kLastByte);
    });
    if (added)
        added = fields.add(kFirstNumberField, kRingRow, col,
                           [&] { return numberCode(context, site(kRingRow), 0, 0, kLastByte); });
    if (added)
        added = fields.add(kSecondNumberField, kNextTimeRow, col, [&] {
            return numberCode(context, site(kNextTimeRow), 35, 0, kLastByte);
        });
    for (int row = kStationRow; added && row <= kLastRow && row < grid.Rows(); ++row)
        // Typed numbers are tenant 1's, whatever the tenant selector shows.
        added = fields.add(zeroFieldOfRow(row), row, col, [&] {
            return saverefusal::stationReference(
                state, *plan, site(row), 0,
                storedvalue::storedPort(record->value(zeroFieldOfRow(row))), QString(), EmptyWord);
        });
    if (!added)
        return added.error();
    if (!fields.anyEdited())
        return {};
    dao::FieldValues values;
    for (auto it = fields.changed().cbegin(); it != fields.changed().cend(); ++it)
        if (it.key() < record->fields.size())
            values.append({record->fields.at(it.key()).name, it.value()});
    // A new record is group 0's of tenant 0, its hidden field 2 is 0.
    const dao::FieldValues whenAdded{{record->fields.at(kHiddenField).name, 0}};
    return tablewrites::updateOrAdd(
        state.gWorkDb, kGroupZeroTable,
        QStringList{record->fields.at(kTenantField).name, record->fields.at(kGroupField).name},
        QList<tablewrites::MultiKeyedRecord>{{{0, 0}, values, whenAdded}});
}

Result<void> printGroupZero(PrintFileContext& context, int)
{
    AppState& state = context.state;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    const QString noOption = GetItemTextById(state, context.items, 0);
    const QString blanks(10, u' ');
    for (int tenant = 0; tenant < kTenants; ++tenant) {
        // A tenant without a record prints group 0 as the sheet shows it
        // then: no option, the unset numbers and no stations.
        const tenantrecords::TenantRecord record = tenantrecords::find(context.table, tenant);
        const QString heading = tenantrecords::heading(state, tenant);
        auto station = [&](int field) {
            const std::optional<int> port = storedvalue::storedPort(record.value(field));
            return port ? plan->number(*port, tenant) : QString();
        };
        const QVariant group = record.exists() ? record.value(kGroupField) : QVariant(0);
        context.writeLine(
            heading + caption(0) + QStringLiteral("  : ") +
            (group.isNull()
                 ? QString()
                 : fillLeft(groupNumber(*plan, state.gSystemKind, group.toInt(), tenant), 4)));
        context.writeLine(
            blanks +
            fillLeft(fillLeft(caption(2), 10) + QStringLiteral(": ") +
                         storedvalue::optionWord(state, context.items,
                                                 record.value(kGroupZeroOptionField), 0, noOption),
                     30) +
            fillLeft(caption(3), 15) + QStringLiteral(": ") +
            byteText(record.value(kFirstNumberField), kUnsetRing));
        const QString port = storedvalue::isEmptyWord(record.value(kStationField))
                                 ? GetLangText(state, kNoStationText)
                                 : station(kStationField);
        context.writeLine(blanks +
                          fillLeft(fillLeft(caption(5), 10) + QStringLiteral(": ") + port, 30) +
                          fillLeft(caption(4), 15) + QStringLiteral(": ") +
                          byteText(record.value(kSecondNumberField), kUnsetNextTime));

        // Four members a line; a port without a number shows its digits alone.
        printlines::EntryLines lines(4, context.writeLine, QString(22, u' '),
                                     printlines::EndRule::notBlank());
        lines.startLine(blanks + fillLeft(GetLangText(state, kMemberText), 10) +
                        QStringLiteral(": "));
        for (int i = 1; i <= kMembers; ++i) {
            const int field = kStationField + i;
            QString entry = QStringLiteral("%1").arg(i, 2, 10, QChar(u'0'));
            if (storedvalue::isEmptyWord(record.value(field)))
                entry += u'(' + GetLangText(state, kNoStationText) + u')';
            else if (const QString number = station(field); !number.isEmpty())
                entry += u'(' + fillLeft(number, 4) + u')';
            lines.add(fillLeft(entry, 11));
        }
        lines.finish();
    }
    return {};
}

Result<void> previewGroupZero(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    doc.addParagraph(QStringLiteral("( ") + printlines::fillRight(gridprint::cell(grid, 0, 1), 4) +
                     QStringLiteral(" )"));
    // Every row, hidden or not.
    printlines::EntryLines lines(3, [&doc](const QString& line) { doc.addParagraph(line); });
    for (int row = 1; row < grid.Rows(); ++row) {
        lines.add(fillLeft(gridprint::cell(grid, row, 0), 13) + QStringLiteral(": ") +
                  fillLeft(gridprint::cell(grid, row, 1), 15));
    }
    lines.finish();
    return {};
}

} // namespace mmc600
