// The tenant and group selectors: what changes when the user picks another
// tenant or group, with the offer to save the edits of what is shown.

#include <utility>

#include <QDebug>
#include <QScopeGuard>

#include "platform/dao/recordset.h"
#include "platform/text/conversions.h"
#include "sheet/cell_checks.h"
#include "sheet/port_array.h"
#include "sheet/selector_lists.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_services.h"
#include "sheet/sheet_window.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"
#include "shell/wait_indicator.h"

namespace {

constexpr int kNotInListText = 2012;
constexpr int kNotInListTitle = 2013;
constexpr int kNoDataText = 2247;
constexpr int kRefusedText = 9641;
constexpr int kSheetSelectorsPlanMmc = 724;

bool isSubSheet(int mmc)
{
    return mmc == 709 || mmc == 7091 || mmc == 7092;
}

int leadingInt(const QString& text)
{
    return int(TextConv::leadingInteger(text));
}

// Stations a cabinet of the group-count sheet may hold in all.
int groupCapacity(int kind)
{
    if ((kind >= 1 && kind <= 4) || (kind >= 9 && kind <= 16) || (kind >= 30 && kind <= 33))
        return 150;
    if ((kind >= 5 && kind <= 8) || (kind >= 34 && kind <= 37))
        return 250;
    if (kind == 17 || kind == 18)
        return 30;
    return 50;
}

} // namespace

int SheetWindow::displayedTenant()
{
    if (m_form.cboTenant.Text().isEmpty() || m_form.cboTenant.ListIndex() < 0)
        m_form.lblIndex1 = QStringLiteral("0");
    return m_form.lblIndex1.trimmed().isEmpty() ? 0 : leadingInt(m_form.lblIndex1);
}

int SheetWindow::displayedGroup()
{
    if (m_form.cboGroup.Text().isEmpty() || m_form.cboGroup.ListIndex() < 0)
        m_form.lblIndex2 = QStringLiteral("0");
    return m_form.lblIndex2.trimmed().isEmpty() ? 0 : leadingInt(m_form.lblIndex2);
}

int SheetWindow::groupIndexOfChoice(int mmc, bool emptyGivesZero) const
{
    const Selector& group = m_form.cboGroup;
    if (emptyGivesZero && (group.Text().isEmpty() || group.ListIndex() < 0))
        return 0;
    if (mmc == 324 || mmc == 803)
        return leadingInt(group.Text()) - 1;
    if (mmc == 853) {
        dao::Recordset items = m_context.info.itemRows(m_context.state, 853);
        return GetItemIdByText(m_context.state, items, group.Text().trimmed());
    }
    return group.ListIndex();
}

bool SheetWindow::askToSave(int mmc, int tenant, int group, bool bySaveCommand)
{
    SheetEditState& edit = m_form.edit;
    m_editsDeclined = false;
    if (edit.gSheetChanged) {
        m_editsDeclined = !askSaveQuestion();
        if (m_editsDeclined && this->mmc() == kSheetSelectorsPlanMmc)
            dropPlanEdits();
    }
    if (edit.gSheetChanged && !m_editsDeclined) {
        if (bySaveCommand) {
            if (!m_form.buttonEnabled(Save))
                return true;
            if (!runSave(this->mmc(), tenantIndexForCommand(this->mmc()),
                         groupIndexForCommand(this->mmc())))
                return false;
        } else {
            int savedMmc = mmc;
            // Sent later, on Save or Close: what the system cannot be sent
            // is not stored.
            const QList<TableOnLine> tables =
                m_context.state.gOnLine ? tablesOnLine(this->mmc()) : QList<TableOnLine>();
            const auto sendable = [this, &tables] { return refuseEmptiedTables(tables); };
            if (auto saved = SaveSheetForEachMMC(m_context, savedMmc, tenant, group, sendable);
                !saved) {
                reportSaveFailure(saved.error());
                return false;
            }
            edit.gSheetSent = false;
            followCardChange();
        }
    }
    edit.gSheetChanged = false;
    return !m_unloaded;
}

void SheetWindow::dropPlanEdits()
{
    // The plan in memory holds every group's edits; reading it again from the
    // file keeps the next save from writing what the user declined.
    if (auto built = BuildPortArray(m_context); !built)
        qWarning().noquote() << "Numbering plan:" << built.error().message;
}

void SheetWindow::keepDeclinedEdits()
{
    // Edits the user chose not to save stay unsaved while they stay on screen.
    if (m_editsDeclined)
        m_form.edit.gSheetChanged = true;
}

SheetWindow::SelectorChoice SheetWindow::choiceOf(const Selector& selector)
{
    return {selector.ListIndex(), selector.Text()};
}

void SheetWindow::reselect(Selector& selector, int position)
{
    const bool busy = mSelectorBusy;
    mSelectorBusy = true;
    selector.setListIndex(position);
    mSelectorBusy = busy;
}

void SheetWindow::restoreShown(Selector& selector, const SelectorChoice& shown)
{
    // Going back is no change to handle, also for the group selector of 803,
    // which is handled while the window is busy: its edits would be offered
    // for saving again.
    auto handler = std::exchange(selector.onClick, nullptr);
    const auto reconnect =
        qScopeGuard([&selector, &handler] { selector.onClick = std::move(handler); });
    selector.setListIndex(shown.index);
    selector.setText(shown.text);
}

void SheetWindow::cboGroup_Click()
{
    const int mmc = this->mmc();
    if (mSelectorBusy && mmc != 803)
        return;
    m_services.setBusyPointer(true);
    const auto pointer = qScopeGuard([this] { m_services.setBusyPointer(false); });
    int tenant = displayedTenant();
    const int group = displayedGroup();
    const int position = m_form.cboGroup.ListIndex();

    if (mmc == 1081) {
        int shown = position == 0 ? 1081 : 1082;
        int chosen = position;
        RedrawSheetForm(m_context, shown, tenant, chosen);
    } else if (mmc == 512 || mmc == 816 || mmc == 847) {
        // Their selector is a setting saved with the sheet, not a view.
        m_form.edit.gSheetChanged = true;
    } else if (mmc == 606) {
        checkCapacityOf606();
    } else if (isSubSheet(mmc)) {
        switchSubSheet(tenant);
    } else if (mmc == 845) {
        if (!askToSave(mmc, tenant, group, true))
            return restoreShown(m_form.cboGroup, m_groupShown);
        const QString groupShown = m_form.lblIndex2;
        const QString subSheetShown = m_form.txtTemp;
        m_form.lblIndex2 = QString::number(position);
        int number = 845;
        int chosen = position;
        if (!DrawSheetForm(m_context, number, tenant, chosen)) {
            // No layout for that sub-sheet: the grid still shows the other.
            m_form.lblIndex2 = groupShown;
            m_form.txtTemp = subSheetShown;
            keepDeclinedEdits();
            return restoreShown(m_form.cboGroup, m_groupShown);
        }
        reselect(m_form.cboGroup, position);
    } else {
        if (!askToSave(mmc, tenant, group, false))
            return restoreShown(m_form.cboGroup, m_groupShown);
        const int chosen = groupIndexOfChoice(mmc, false);
        m_form.lblIndex2 = QString::number(chosen);
        SetSheetForEachMMC(m_context, mmc, tenant, chosen);
    }
    m_groupShown = choiceOf(m_form.cboGroup);
}

void SheetWindow::checkCapacityOf606()
{
    SheetEditState& edit = m_form.edit;
    const Grid& grid = m_form.grdForm;
    edit.gEditValid = true;
    int total = 0;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        total += leadingInt(grid.TextMatrix(row, 3));
    const int room = groupCapacity(m_context.state.gSystemKind) - total;
    const int position = m_form.cboGroup.ListIndex();
    if (position >= 0 && position <= room) {
        edit.gSheetChanged = true;
        m_form.lblIndex2 = QString::number(position);
        return;
    }
    showRangeMessage(m_context, 0, room);
    edit.gEditValid = false;
    // Going back is a group change of its own; one that does not fit either
    // must not go back and forth for ever.
    if (m_restoringGroup)
        return;
    m_restoringGroup = true;
    m_form.cboGroup.setListIndex(leadingInt(m_form.lblIndex2));
    m_restoringGroup = false;
}

void SheetWindow::switchSubSheet(int tenant)
{
    AppState& state = m_context.state;
    const int mmc = this->mmc();
    if (!askToSave(mmc, tenant, displayedGroup(), true))
        return restoreShown(m_form.cboGroup, m_groupShown);
    const int position = m_form.cboGroup.ListIndex();
    static const int numbers[] = {709, 7091, 7092};
    static const int messages[] = {112, 113, 114};
    if (position < 0 || position > 2)
        return;

    // Fetched first, so that a failure leaves the number, the index and the
    // grid naming the same sub-sheet.
    if (state.gOnLine) {
        const RequestOutcome outcome = m_services.RequestMsgAndWait(messages[position]);
        if (outcome != RequestOutcome::Done) {
            // The working copy holds what it held before: the sub-sheet
            // shown stays, with its number, index and selector.
            m_context.ui.waitIndicator().HideWaitMessage();
            if (outcome == RequestOutcome::NoData) {
                m_context.ui.messages().inform(GetLangText(state, kNoDataText), QString(),
                                               UserMessages::Icon::Critical);
                state.gSelectedItem.clear();
            } else if (outcome == RequestOutcome::Refused) {
                m_context.ui.messages().inform(GetLangText(state, kRefusedText), QString(),
                                               UserMessages::Icon::Exclamation);
            }
            keepDeclinedEdits();
            return restoreShown(m_form.cboGroup, m_groupShown);
        }
    }
    const QString mmcShown = m_form.txtMmc;
    const QString groupShown = m_form.lblIndex2;
    m_form.lblIndex2 = QString::number(position);
    m_form.txtMmc = QString::number(numbers[position]);
    int number = numbers[position];
    int group = 0;
    if (!RedrawSheetForm(m_context, number, tenant, group)) {
        // No layout for the sub-sheet: the grid still shows the previous
        // one, and a save must not write it under the new number.
        m_form.txtMmc = mmcShown;
        m_form.lblIndex2 = groupShown;
        keepDeclinedEdits();
        return restoreShown(m_form.cboGroup, m_groupShown);
    }
    reselect(m_form.cboGroup, position);
}

void SheetWindow::cboGroup_KeyDown(int& keyCode, int /*shift*/)
{
    static const QList<int> typedInto = {105, 304, 314, 433, 722, 3141};
    if (keyCode != GridKey::Enter || !typedInto.contains(mmc()))
        return;
    Selector& group = m_form.cboGroup;
    const QString typed = group.Text().trimmed();
    auto focus = [this] {
        if (m_view.focusGroupSelector)
            m_view.focusGroupSelector();
    };
    if (typed.isEmpty())
        return focus();
    for (int i = 0; i < group.ListCount(); ++i)
        if (group.List(i) == typed) {
            group.setListIndex(i);
            return;
        }
    const AppState& state = m_context.state;
    m_context.ui.messages().inform(GetLangText(state, kNotInListText),
                                   GetLangText(state, kNotInListTitle));
    focus();
}

void SheetWindow::cboTenant_Click()
{
    if (mSelectorBusy)
        return;
    const int mmc = this->mmc();
    m_services.setBusyPointer(true);
    const auto pointer = qScopeGuard([this] { m_services.setBusyPointer(false); });
    int group = groupIndexOfChoice(mmc, true);
    const QString groupShown = m_form.lblIndex2;
    m_form.lblIndex2 = QString::number(group);
    const int tenant = displayedTenant();
    if (!askToSave(mmc, tenant, group, isSubSheet(mmc))) {
        m_form.lblIndex2 = groupShown;
        return restoreShown(m_form.cboTenant, m_tenantShown);
    }
    const int chosen = m_form.cboTenant.ListIndex();
    m_form.lblIndex1 = QString::number(chosen);
    m_tenantShown = choiceOf(m_form.cboTenant);

    if (mmc == 1081) {
        int shown = group == 0 ? 1081 : 1082;
        int tenantIndex = chosen;
        RedrawSheetForm(m_context, shown, tenantIndex, group);
        return;
    }
    if (mmc == 324 || mmc == 803) {
        AppState& state = m_context.state;
        const auto slotNumbers =
            mmc == 324 ? stationCardSlots(state, chosen)
                       : equippedSlots(state, chosen, lastSlotTried(state.gSystemKind, chosen));
        const QList<int> found = slotNumbers ? *slotNumbers : QList<int>();
        Selector& groups = m_form.cboGroup;
        groups.Clear();
        for (int slot : found)
            groups.AddItem(QString::number(slot));
        if (mmc == 803 && found.isEmpty())
            groups.AddItem(QStringLiteral("1"));
        groups.setEnabled(!found.isEmpty());
        if (groups.ListCount() > 0) {
            groups.setText(groups.List(0));
            group = leadingInt(groups.List(0)) - 1;
            m_form.lblIndex2 = QString::number(group);
        }
    } else if (QList<int>{105, 304, 314, 433, 3141}.contains(mmc)) {
        SetSelectorListForEachMMC(m_context, mmc, chosen, group);
    } else if (mmc == 117 || mmc == 118) {
        // Their entries are the tenant's own station numbers: kept, an entry
        // would name another station, whose list the next save rewrites.
        SetSelectorListForEachMMC(m_context, mmc, chosen, group);
        group = 0;
        m_form.lblIndex2 = QString::number(group);
    }
    SetSheetForEachMMC(m_context, mmc, chosen, group);
    m_groupShown = choiceOf(m_form.cboGroup);
}

void SheetWindow::redraw()
{
    const int mmc = this->mmc();
    if (mmc == kSheetSelectorsPlanMmc) {
        SetSheetForEachMMC(m_context, mmc, displayedTenant(), displayedGroup());
        return;
    }
    AppState& state = m_context.state;
    const SelectorChoice tenant = choiceOf(m_form.cboTenant);
    const SelectorChoice group = choiceOf(m_form.cboGroup);
    const QString selected = state.gSelectedItem;
    for (const MmcItem& item : state.gMmcList)
        if (QString::number(item.mmc_no) == m_form.txtMmc.trimmed()) {
            state.gSelectedItem = QString::number(item.list_index);
            break;
        }
    layOut();
    state.gSelectedItem = selected;
    m_context.ui.waitIndicator().HideWaitMessage();

    // The entries shown before, chosen as the user chooses them; an entry
    // the new lists lack leaves the first one shown.
    auto chooseAgain = [](Selector& selector, const SelectorChoice& shown) {
        if (shown.index < 0)
            return;
        for (int index = 0; index < selector.ListCount(); ++index)
            if (selector.List(index) == shown.text) {
                if (index != selector.ListIndex())
                    selector.setListIndex(index);
                return;
            }
    };
    chooseAgain(m_form.cboTenant, tenant);
    // Their group selector is a setting the display has just shown.
    if (mmc != 512 && mmc != 816 && mmc != 847)
        chooseAgain(m_form.cboGroup, group);
}
