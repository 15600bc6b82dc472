#include "sheet/sheet_dispatch.h"

#include <algorithm>

#include <QList>

#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "sheet/key_filter.h"
#include "sheet/mmc_spans.h"
#include "sheet/pick_lists.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_registry.h"
#include "sheet/text_letters.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

// Whether `text` is a word of the list the cell offers, as its edit would
// offer it: such a word is stored as its id, whatever the cell's byte limit
// for a number typed beside the words.
bool isWordOfCellList(SheetContext& context, int row, int col, const QString& text)
{
    Grid& grid = context.form.grdForm;
    const QString before = grid.ComboList();
    bool cancel = false;
    grdForm_BeforeEdit(context, row, col, cancel);
    const QString list = grid.ComboList();
    grid.setComboList(before);
    const QStringList entries = list.split(u'|', Qt::SkipEmptyParts);
    return std::any_of(entries.cbegin(), entries.cend(), [&text](const QString& entry) {
        return entry.section(u'\t', 0, 0).trimmed().compare(text, Qt::CaseInsensitive) == 0;
    });
}

constexpr int kEmptySheetText = 2247;
constexpr int kEmptySheetTitle = 2250;

// The MMC's item words and defaults, open for the length of one dispatch.
class DispatchRows
{
public:
    DispatchRows(SheetContext& context, int mmc)
        : m_context(context), m_items(context.info.itemRows(context.state, mmc)),
          m_defaults(context.info.defaultRows(context.state, mmc))
    {
        context.items = &m_items;
        context.defaults = &m_defaults;
    }
    ~DispatchRows()
    {
        m_context.items = nullptr;
        m_context.defaults = nullptr;
    }
    DispatchRows(const DispatchRows&) = delete;
    DispatchRows& operator=(const DispatchRows&) = delete;

private:
    SheetContext& m_context;
    dao::Recordset m_items;
    dao::Recordset m_defaults;
};

void setSaveAndPrint(SheetForm& form, bool enabled)
{
    form.setButtonEnabled(SheetForm::kSaveButton, enabled);
    form.setButtonEnabled(SheetForm::kPrintButton, enabled);
}

// The notice when a sheet has no data: Save and Print are of no use then.
void checkForData(SheetContext& context, bool empty)
{
    if (empty) {
        QString notice = GetLangText(context.state, kEmptySheetText);
        if (!context.window.noDataBecause.isEmpty())
            notice += QStringLiteral("\r\n") + context.window.noDataBecause;
        context.ui.messages().inform(notice, GetLangText(context.state, kEmptySheetTitle));
    }
    setSaveAndPrint(context.form, !empty);
}

void finishDisplay(SheetContext& context, int mmc, int group)
{
    SheetForm& form = context.form;
    Grid& grid = form.grdForm;
    const bool noRows = grid.Rows() == grid.FixedRows();

    if (mmc == 807 || mmc == 8071) {
        const bool all = form.cboGroup.List(group).trimmed() == u"ALL";
        form.grdFormVisible = all;
        form.grdTollVisible = !all;
    } else {
        form.grdFormVisible = true;
    }

    if (mmc == 705) {
        // Its display reports an empty list itself.
    } else if (mmc == 601 || mmc == 603 || mmc == 836 || mmc == 8361) {
        checkForData(context, grid.Cols() == grid.FixedCols());
    } else if (mmc == 117 || mmc == 118) {
        const bool empty = noRows || form.cboGroup.ListCount() == 0;
        checkForData(context, empty);
        if (empty) {
            form.lblInfo.caption =
                mmc == 117
                    ? QStringLiteral(
                          " If you want to set text message, You must assigned the MMC611")
                    : QStringLiteral(
                          " If you want to set conference group, You must assigned the MMC612");
            form.lblInfo.visible = true;
        }
    } else if ((mmc == 830 || mmc == 8301) && context.state.gSystemKind >= 9 &&
               context.state.gSystemKind <= 12) {
        // These systems have no LAN IP settings: the sheet keeps its layout
        // with nothing in it, and a save would clear the stored addresses.
        checkForData(context, true);
    } else if (mmc == 8351) {
        if (context.state.gDbVersion < 213) {
            form.lblInfo.caption =
                form.lblIndex2.trimmed().toInt() == 0
                    ? QStringLiteral(
                          " in [Multiframe Counter] field, G723.1: X 30ms, others: X 20ms  ")
                    : QStringLiteral(" in [Multiframe Counter] field, X 10ms  ");
            form.lblInfo.visible = true;
        }
    } else {
        checkForData(context, noRows);
    }

    const int key = sortColumnOf(mmc);
    if (key >= 0 && grid.Rows() > grid.FixedRows()) {
        grid.setColSort(key, GridColSort::GenericAscending);
        grid.Select(grid.FixedRows(), key, grid.Rows() - 1, key);
        grid.sortSelectionByColSort();
    }
    grid.Select(0, 0);
}

} // namespace

int sortColumnOf(int mmc)
{
    static const MmcSpan byStation[] = {
        {100, 104}, {109, 112}, {114, 115},   {119, 122},   {125, 125},   {204, 205},  {207, 212},
        {217, 218}, {221, 223}, {300, 302},   {304, 306},   {308, 310},   {312, 312},  {314, 314},
        {316, 321}, {400, 408}, {410, 416},   {418, 419},   {421, 422},   {425, 428},  {430, 430},
        {433, 437}, {501, 503}, {506, 506},   {510, 510},   {606, 609},   {611, 612},  {614, 614},
        {616, 616}, {701, 701}, {735, 735},   {741, 741},   {743, 743},   {748, 749},  {823, 823},
        {840, 840}, {853, 853}, {1021, 1021}, {1031, 1031}, {1151, 1151}, {4251, 4251}};
    static const QList<int> byPort = {108, 409, 432, 802, 1081};
    for (const MmcSpan& span : byStation)
        if (mmc >= span.first && mmc <= span.last)
            return 1;
    return byPort.contains(mmc) ? 0 : -1;
}

void SetSheetForEachMMC(SheetContext& context, int mmc, int tenant, int group)
{
    // Values the last display remembered belong to other data.
    context.form.grdForm.forgetStoredValues();
    context.form.grdToll.forgetStoredValues();
    context.window.oneByteCells.clear();
    context.window.noDataBecause.clear();
    {
        DispatchRows rows(context, mmc);
        const SheetFamily* family = context.registry.family(
            SheetFamilyRegistry::familyOf(mmc, SheetFamilyRegistry::Side::Display));
        if (family && family->display) {
            // A failing display leaves what it filled; the sheet still gets its finish.
            (void)family->display(context, mmc, tenant, group);
        }
    }
    finishDisplay(context, mmc, group);
    context.window.shownTexts = textletters::ShownTexts(context.form.grdForm);
    context.window.shownTextsToll = textletters::ShownTexts(context.form.grdToll);
}

Result<void> SaveSheetForEachMMC(SheetContext& context, int& mmc, int tenant, int group,
                                 const std::function<Result<void>()>& beforeCommit)
{
    if (mmc == 845)
        mmc = group == 0 ? 8450 : 8451;
    DispatchRows rows(context, mmc);
    const SheetFamily* family = context.registry.family(
        SheetFamilyRegistry::familyOf(mmc, SheetFamilyRegistry::Side::Save));
    if (!family || !family->save)
        return {};
    // A letter the telephone system's code page lacks, or a text longer
    // than its cell takes, never reaches the file. A word of the cell's own
    // list is stored as its id: its length is not the field's.
    if (auto held = textletters::checkCells(
            context.state, context.form.grdForm, mmc, context.window.shownTexts,
            [&context](int row, int col) -> std::optional<int> {
                const std::optional<int> limit = cellByteLimit(context, row, col);
                const QString text = context.form.grdForm.TextMatrix(row, col).trimmed();
                if (limit && text.size() > *limit && isWordOfCellList(context, row, col, text))
                    return std::nullopt;
                return limit;
            });
        !held)
        return held;
    if (auto held = textletters::checkCells(context.state, context.form.grdToll, mmc,
                                            context.window.shownTextsToll);
        !held)
        return held;
    // Steps left by a save that did not commit never run later.
    struct DropSteps
    {
        AfterCommit& steps;
        ~DropSteps() { steps.drop(); }
    } leftover{context.afterCommit};
    context.afterCommit.drop();
    auto tx = context.state.gWorkDb.transaction();
    if (!tx)
        return tx.error();
    if (auto saved = family->save(context, mmc, tenant, group); !saved)
        return saved; // the transaction undoes what the family wrote
    if (beforeCommit)
        if (auto kept = beforeCommit(); !kept)
            return kept;
    if (auto committed = tx->commit(); !committed)
        return committed;
    context.afterCommit.run();
    return {};
}
