// The port reference sheets: 308, 309 and 408 (a port, or the common port
// 2000), 306 (a port and a short text) and 316 (a port and a forward
// option). A referenced port is shown and typed as its station number in
// the sheet's tenant; the print file always shows tenant-1 numbers.

#include <optional>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc300/kept_port_rows.h"
#include "sheets/mmc300/mmc300_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc300 {

namespace {

using printlines::fillLeft;
using storedvalue::isBlank;
using storedvalue::isEmptyByte;
using storedvalue::isEmptyWord;

// All five sheets keep the referenced port here, with its station number in the value column.
constexpr int kReferenceField = 1;
// A text on 306 and a forward option on 316. The save of 308, 309 and 408 does not touch it.
constexpr int kSecondField = 2;
constexpr int kPortReferencesSecondCol = 3;
// The size handed to textForField when the text of 306 is saved.
constexpr int kTextBytes306 = 18;
// The option item taken when none is stored or the cell is empty. Display, save and print share
// it, so a missing option reads the same on the sheet and in the print.
constexpr int kDefaultForward = 2;

// The common port counts as no port here, because it is shown by its own text and not by a station
// number. Callers that must tell it from an empty field test the field themselves, as
// displayPortReferences does.
std::optional<int> storedPort(const QVariantList* record)
{
    const QVariant value = recordField(record, kReferenceField);
    if (isEmptyWord(value) || value.toInt() == kCommonPort)
        return std::nullopt;
    return value.toInt();
}

// The referenced port's number in the tenant; "" for none.
QString shownReference(const PlanIndex& plan, const QVariantList* record, int tenant)
{
    const std::optional<int> port = storedPort(record);
    return port ? plan.number(*port, tenant) : QString();
}

// These sheets accept the common port and have no second column. Display and save both stop after
// the reference for them.
bool isReference(int mmc)
{
    return mmc == 308 || mmc == 309 || mmc == 408;
}

} // namespace

Result<void> displayPortReferences(SheetContext& context, int mmc, int tenant, int)
{
    const AppState& state = context.state;
    dao::Recordset& items = itemsOf(context);
    // If the plan cannot be read, the sheet is still filled from an empty plan. The save cannot do
    // this, as it needs the plan to turn typed numbers back into ports, and so returns the error.
    auto read = PlanIndex::read(context.state.gWorkDb);
    const PlanIndex none;
    const PlanIndex& plan = read ? *read : none;
    const QString commonPort = GetLangText(state, kCommonPortText);

    displayPortRows(context, mmc, tenant, [&](Grid& grid, int row, const QVariantList* record) {
        // Taken once for both branches below, so that the cell carries what the record held, even
        // when the text shown for it is empty.
        const QVariant reference = storedvalue::shownFrom(record, kReferenceField);
        if (isReference(mmc)) {
            const QVariant value = recordField(record, kReferenceField);
            // The empty test comes first, so the comparison with the common port is made only on a
            // field that holds a value.
            const bool common = !isEmptyWord(value) && value.toInt() == kCommonPort;
            grid.setShownValue(row, kValueCol,
                               common ? commonPort : shownReference(plan, record, tenant),
                               reference);
            return;
        }
        // On 306 and 316 a stored common port leaves the cell blank, since storedPort gives no
        // port for it.
        grid.setShownValue(row, kValueCol, shownReference(plan, record, tenant), reference);
        const QVariant second = storedvalue::shownFrom(record, kSecondField);
        if (mmc == 306) {
            const QVariant text = recordField(record, kSecondField);
            grid.setShownValue(
                row, kPortReferencesSecondCol,
                text.isNull() || isBlank(text.toString()) ? QString() : text.toString(), second);
        } else if (mmc == 316) {
            // A port without an option shows item 2, while the stored value set beside it still
            // comes from the record and not from that default.
            const QVariant option = recordField(record, kSecondField);
            grid.setShownValue(
                row, kPortReferencesSecondCol,
                GetItemTextById(state, items,
                                isEmptyByte(option) ? kDefaultForward : option.toInt()),
                second);
        }
    });
    return {};
}

// The reference is added first and, for 306 and 316, the second column after it. A refused
// reference ends the row before the second column is looked at.
Result<void> savePortReferences(SheetContext& context, int mmc, int tenant, int)
{
    AppState& state = context.state;
    dao::Recordset& items = itemsOf(context);
    // Read once, before the first row, and used for the whole save.
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    const Grid& grid = context.form.grdForm;
    const QString noValue = GetLangText(state, kNoValueText);
    const QString commonPort = GetLangText(state, kCommonPortText);

    return saveKeptPortRows(
        context, mmc, [&](int row, const QVariantList* record, KeptRow& values) -> Result<void> {
            const QString cell = grid.TextMatrix(row, kValueCol).trimmed();
            // A number no station of the tenant has refuses the save.
            auto reference = values.add(kReferenceField, kValueCol, [&]() -> Result<int> {
                // An empty common-port text must not count as a match: an empty cell would equal
                // it and be stored as the common port instead of as no reference. Both sides are
                // trimmed, so spaces in the text itself do no harm.
                if (isReference(mmc) && !commonPort.isEmpty() && cell == commonPort.trimmed())
                    return kCommonPort;
                // The tenant passed is the sheet's own, because the cell was shown as a number of
                // that tenant. The port held by the record goes along too, without the common
                // port.
                return saverefusal::stationReference(state, *plan,
                                                     siteOf(context, mmc, row, kValueCol), tenant,
                                                     storedPort(record), noValue, EmptyWord);
            });
            // One return serves two ends: an error from the reference, and the finished row of a
            // sheet that has no second column.
            if (!reference || isReference(mmc))
                return reference;
            const QString second = grid.TextMatrix(row, kPortReferencesSecondCol).trimmed();
            if (mmc == 306)
                return values.add(kSecondField, kPortReferencesSecondCol, [&]() {
                    return storedvalue::textForField(state, second, kTextBytes306);
                });
            if (mmc == 316)
                return values.add(kSecondField, kPortReferencesSecondCol, [&]() {
                    // An empty cell stores the default option directly and does not go through the
                    // item lookup.
                    return second.isEmpty() ? kDefaultForward
                                            : GetItemIdByText(state, items, second);
                });
            return {};
        });
}

Result<void> printPortReferences(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    context.printItemCount = 1;
    const QString noValue = GetLangText(state, kNoValueText);
    // Used by 306 and 316. The field is tested before the conversion, because a null would turn
    // into port 0 and print that port's number.
    auto referenced = [](const PlanIndex& plan, const PrintedPort& record) {
        const QVariant value = record.value(kReferenceField);
        return isEmptyWord(value) ? QString() : plan.number(value.toInt(), 0);
    };
    switch (mmc) {
    case 308:
    case 309:
        return printShownValueEntries(context, lineTypePorts(context, mmc), 8, 5,
                                      [&](const PlanIndex& plan, const PrintedPort& record) {
                                          // The stored value goes over as it is, without a test,
                                          // and printedReference chooses the text.
                                          return printedReference(state, plan,
                                                                  record.value(kReferenceField));
                                      });
    case 306:
        return printShownValueEntries(context, lineTypePorts(context, mmc), 35, 2,
                                      [&](const PlanIndex& plan, const PrintedPort& record) {
                                          const QString number = referenced(plan, record);
                                          const QVariant stored = record.value(kSecondField);
                                          const QString text = stored.isNull()
                                                                   ? QString()
                                                                   : stored.toString().trimmed();
                                          // Number 201 with text AB prints as "201-AB". With only
                                          // one of them the dash is dropped, and with neither the
                                          // result is empty.
                                          if (!number.isEmpty() && !text.isEmpty())
                                              return number + u'-' + text;
                                          return number.isEmpty() ? text : number;
                                      });
    case 316: {
        // The captions are the same for all ports, so they are looked up once, outside the
        // callback.
        const QString caption2 = GetItemTextById(state, context.captions, 2);
        const QString caption3 = GetItemTextById(state, context.captions, 3);
        return forEachShownPort(
            context, lineTypePorts(context, mmc),
            [&](const QString& number, const PlanIndex& plan, const PrintedPort& record) {
                const QVariant value = record.value(kReferenceField);
                // An empty field prints the no-value text, so that the caption is not left
                // standing alone.
                const QString reference = isEmptyWord(value) ? noValue : referenced(plan, record);
                const QVariant option = record.value(kSecondField);
                // The reference part is filled to 25 characters, which lines up the forward
                // options of the ports below each other.
                context.writeLine(
                    entryStart(number) +
                    fillLeft(caption2 + QStringLiteral(" : ") + reference, 25) + caption3 +
                    QStringLiteral(" : ") +
                    GetItemTextById(state, context.items,
                                    isEmptyByte(option) ? kDefaultForward : option.toInt()));
            });
    }
    default:
        return {};
    }
}

// Works on the cells as shown, so the references are numbers of the sheet's tenant, while the
// print file looks them up for tenant 0. Only 306 and 316 write anything here.
Result<void> previewPortReferences(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    switch (mmc) {
    case 306:
        previewValueEntries(context, 35, 2, [](const Grid& shown, int row) {
            const QString number = gridprint::cell(shown, row, kValueCol);
            const QString text = gridprint::cell(shown, row, kPortReferencesSecondCol);
            // Joins number and text by the same rule as the print of 306; a change to one belongs
            // in the other as well.
            if (!number.isEmpty() && !text.isEmpty())
                return number + u'-' + text;
            return number.isEmpty() ? text : number;
        });
        return {};
    case 316:
        for (const int row : gridprint::shownRows(grid)) {
            QString line = entryStart(gridprint::cell(grid, row, kStationCol));
            // The label in front of each cell is the column's heading in the grid, not a caption
            // as in the print. Columns that are not shown are left out.
            for (const int col : gridprint::shownColumns(grid, grid.FixedCols()))
                line += fillLeft(gridprint::header(grid, col) + QStringLiteral(": ") +
                                     gridprint::cell(grid, row, col),
                                 25);
            context.doc.addParagraph(line);
        }
        return {};
    default:
        return {};
    }
}

} // namespace mmc300
