// 849: a row per port of its line types in the tenant, after a first row
// for the wireless LAN interface card (QRN), stored as port 0. Column 2
// holds the card's two-valued setting, column 3 each port's word; the save
// updates or adds every row's record in grid order.

#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc840/mmc840_cases.h"
#include "shell/app_state.h"

namespace mmc840 {

namespace {

constexpr int kSettingCol = 2;
constexpr int kPortFlagsWordCol = 3;
constexpr int kWordField = 1;
constexpr int kSettingField = 2;
// The setting's two words are items 10 and 11; the port words start at 0.
constexpr int kFirstSetting = 10;
constexpr int kLastSetting = 11;
constexpr int kLastWord = 9;

// The item id a cell holds among ids low..high: 0 for a blank cell (the
// setting's blank stores 0 as well), a refusal for a word of no list.
Result<int> idIn(SheetContext& context, int mmc, int row, int col, int low, int high, int blank)
{
    const QString cell = context.form.grdForm.TextMatrix(row, col).trimmed();
    if (cell.isEmpty())
        return blank;
    const auto id =
        storedvalue::itemIdIn(context.state, storedvalue::itemsOf(context), cell, low, high);
    if (!id)
        return saverefusal::refused(context.state, portsheet::siteOf(context, mmc, row, col),
                                    saverefusal::Reason::NotAWord);
    return *id;
}

} // namespace

Result<void> displayPortFlags(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    storedvalue::ItemWords words(context.state, *context.items);
    portsheet::displayPortRows(
        context, mmc, tenant, [&](Grid& grid, int row, const QVariantList* record) {
            const QVariant setting = recordField(record, kSettingField);
            const bool first = storedvalue::isEmptyByte(setting) || setting.toInt() == 0;
            grid.setShownValue(row, kSettingCol, words.text(first ? kFirstSetting : kLastSetting),
                               storedvalue::shownFrom(record, kSettingField));
            // The stored word, so that a save keeps it.
            const QVariant word = recordField(record, kWordField);
            grid.setShownValue(row, kPortFlagsWordCol,
                               words.text(storedvalue::isEmptyByte(word) ? 0 : word.toInt()),
                               storedvalue::shownFrom(record, kWordField));
        });
    return {};
}

Result<void> savePortFlags(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    return portsheet::savePortRows(
        context, mmc,
        [&](const portsheet::TableFields& fields, int row, const QVariantList* record,
            dao::FieldValues& values) -> Result<void> {
            // A cell left as shown keeps its stored value; a port without a
            // record whose cells are all left as shown gets none.
            auto idOf = [&](int col, int low, int high, int blank) {
                return [&context, mmc, row, col, low, high, blank]() -> Result<int> {
                    auto id = idIn(context, mmc, row, col, low, high, blank);
                    if (!id)
                        return id.error();
                    return *id - low;
                };
            };
            storedvalue::RowValues rowValues(context.form.grdForm, row);
            if (auto word = fields.add(rowValues, kWordField, kPortFlagsWordCol,
                                       idOf(kPortFlagsWordCol, 0, kLastWord, 0));
                !word)
                return word.error();
            if (auto setting =
                    fields.add(rowValues, kSettingField, kSettingCol,
                               idOf(kSettingCol, kFirstSetting, kLastSetting, kFirstSetting));
                !setting)
                return setting.error();
            portsheet::putRow(record, rowValues, values);
            return {};
        });
}

} // namespace mmc840
