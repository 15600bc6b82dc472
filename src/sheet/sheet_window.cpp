/*
 * Sets a sheet window up and fits it to the MMC it shows. The constructor wires the grids and
 * selectors to the window's handlers once; Initialize then has layOut turn gSelectedItem into a
 * list entry, draw its sheet and apply the toolbar rules and the hint for its number. While layOut
 * changes the selectors, mSelectorBusy marks the changes as the window's own, and only afterwards
 * are the selectors' positions remembered as the ones shown. Resize and askSaveQuestion work on
 * the form and caption that this leaves behind.
 */
#include "sheet/sheet_window.h"

#include <array>

#include "platform/text/conversions.h"
#include "sheet/mmc_spans.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_services.h"
#include "sheet/sheet_workspace.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"
#include "shell/wait_indicator.h"

namespace {

constexpr int kBuildingSheetText = 6024;
constexpr int kSheetWindowPleaseWaitText = 6020;
constexpr int kCategoryTextBase = 6001;
constexpr int kSaveQuestion = 2010;
constexpr int kSaveTitle = 2011;

// Design size of the window and its toolbar, in twips.
constexpr int kDesignWidth = 11400;
constexpr int kDesignHeight = 7980;
constexpr int kToolbarHeight = 645;

// The tooltip text numbers of the toolbar positions (0 for separators).
constexpr std::array<int, SheetForm::kToolbarButtons + 1> kTooltips = {
    0, 170, 0, 171, 0, 172, 173, 174, 0, 175, 0, 176, 177, 0, 178, 0, 179, 0, 180, 0, 181};

// The range test comes first so that kTooltips is never read outside its bounds. Entry 0 of the
// table is a filler that lets toolbar positions count from 1: position 1 has text 170, position 2
// is a separator, position 5 has text 172.
bool isButton(int position)
{
    return position >= 1 && position <= SheetForm::kToolbarButtons && kTooltips[position] != 0;
}

// A single number is written as a span with equal ends, so 217 counts but 218 does not.
bool findEnabled(int mmc)
{
    return mmcInSpans(mmc, {{100, 104},   {108, 115},   {119, 125},   {207, 210},   {217, 217},
                            {221, 223},   {300, 419},   {421, 430},   {501, 503},   {601, 604},
                            {606, 614},   {616, 616},   {701, 703},   {705, 708},   {710, 710},
                            {713, 714},   {718, 718},   {722, 724},   {728, 728},   {730, 730},
                            {732, 732},   {734, 734},   {741, 741},   {743, 743},   {748, 749},
                            {760, 760},   {802, 802},   {822, 824},   {840, 840},   {846, 846},
                            {851, 853},   {1021, 1021}, {1081, 1081}, {3041, 3041}, {3141, 3141},
                            {4251, 4251}, {4331, 4331}});
}

// Each of the four parts is padded to three digits and the dots are dropped: 11 becomes 011 and 1
// becomes 001, which makes twelve digits.
const QString kIpHint =
    QStringLiteral(" in [IP Address] field, Available input value is only numeric data.") +
    QStringLiteral("    (ex, 111.11.1.111 -> 111011001111)");

} // namespace

// The callbacks connected here capture this window's address, so the window must stay where it is;
// that is why it cannot be copied.
SheetWindow::SheetWindow(SheetWorkspace& workspace)
    : m_workspace(workspace), m_services(workspace.services()),
      m_context{workspace.state(), workspace.ui(),       m_form,           workspace.data(),
                workspace.info(),  workspace.registry(), workspace.hooks()}
{
    for (int position = 1; position <= SheetForm::kToolbarButtons; ++position)
        m_form.setButtonEnabled(position, isButton(position));
    // These are the margins that Resize uses too: the design size gives a width of 11400 - 1000 =
    // 10400 and a height of 7980 - 195 - 2000 = 5785.
    m_form.gridWidth = kDesignWidth - 1000;
    m_form.gridHeight = kDesignHeight - (kToolbarHeight - 450) - 2000;
    connectEvents();
}

// The two grids differ: edit checks and typed characters of the sheet grid go to the services,
// while the second grid has handlers of its own in this window. Only the sheet grid reports
// entered cells and the mouse wheel.
void SheetWindow::connectEvents()
{
    GridEvents& events = m_form.grdForm.events();
    events.enterCell = [this] {
        grdForm_EnterCell();
    };
    events.click = [this] {
        grdForm_Click();
    };
    events.dblClick = [this] {
        grdForm_DblClick();
    };
    events.keyDown = [this](int& keyCode, int shift) {
        grdForm_KeyDown(keyCode, shift);
    };
    // The service is tested at the time of the edit, since it may be empty or be set after the
    // window was built. Without one, `cancel` is left as it came.
    events.beforeEdit = [this](int row, int col, bool& cancel) {
        if (m_services.BeforeEdit)
            m_services.BeforeEdit(m_context, row, col, cancel);
    };
    events.keyPressEdit = [this](int row, int col, int& keyAscii) {
        if (m_services.KeyPressEdit)
            m_services.KeyPressEdit(m_context, row, col, m_form.grdForm.editTextTypedInto(),
                                    keyAscii);
    };
    events.afterEdit = [this](int row, int col) {
        grdForm_AfterEdit(row, col);
    };
    events.mouseWheel = [this](int delta) {
        MouseWheel(0, delta, 0, 0);
    };
    GridEvents& second = m_form.grdToll.events();
    second.click = [this] {
        grdToll_Click();
    };
    second.dblClick = [this] {
        grdToll_DblClick();
    };
    second.keyDown = [this](int& keyCode, int shift) {
        grdToll_KeyDown(keyCode, shift);
    };
    second.beforeEdit = [this](int row, int col, bool& cancel) {
        grdToll_BeforeEdit(row, col, cancel);
    };
    second.keyPressEdit = [this](int row, int col, int& keyAscii) {
        grdToll_KeyPressEdit(row, col, keyAscii);
    };
    second.afterEdit = [this](int row, int col) {
        grdToll_AfterEdit(row, col);
    };
    m_form.cboGroup.onClick = [this] {
        cboGroup_Click();
    };
    m_form.cboGroup.onKeyDown = [this](int& keyCode, int shift) {
        cboGroup_KeyDown(keyCode, shift);
    };
    m_form.cboTenant.onClick = [this] {
        cboTenant_Click();
    };
}

QString SheetWindow::toolbarTooltip(int position) const
{
    return isButton(position) ? GetLangText(m_context.state, kTooltips[position]) : QString();
}

void SheetWindow::Initialize()
{
    // Work that must leave the clipboard alone calls layOut directly. The pointer is tested
    // because it is null until a clipboard is set or fillMissing has run.
    layOut();
    if (m_services.clipboard)
        m_services.clipboard->clear();
}

void SheetWindow::layOut()
{
    AppState& state = m_context.state;
    m_form.grdFormVisible = false;
    m_context.ui.waitIndicator().ShowWaitMessage(GetLangText(state, kBuildingSheetText),
                                                 GetLangText(state, kSheetWindowPleaseWaitText));
    mCardSlot = 0;
    // Starts from a fresh edit state, so unsaved edits must be dealt with before the layout
    // begins.
    m_form.edit = SheetEditState();
    // Must be cleared again on each way out, or later choices by the user would pass for the
    // window's own; there is no early return below for that reason.
    mSelectorBusy = true;
    m_form.lblIndex1 = QStringLiteral("0");
    m_form.lblIndex2 = QStringLiteral("0");
    applyColours();

    bool known = false;
    // gSelectedItem holds a position in gMmcList counted from 0, not an MMC number. Empty or
    // non-numeric text leaves `known` false, and a position equal to the list size is out of range
    // too; the sheet is then not drawn.
    const int position = state.gSelectedItem.trimmed().toInt(&known);
    if (known && position >= 0 && position < state.gMmcList.size()) {
        // `item` refers into gMmcList, so the list must not change until the last use below.
        const MmcItem& item = state.gMmcList.at(position);
        m_form.txtMmc = QString::number(item.mmc_no);
        m_form.txtTemp = item.mmc_title.left(3);
        // Group 0 takes text 6001, group 2 takes text 6003.
        m_form.caption = GetLangText(state, kCategoryTextBase + item.mmc_group);
        // The first entry with this number supplies the title, even if a later one with the same
        // number was picked.
        for (const MmcItem& entry : state.gMmcList)
            if (entry.mmc_no == item.mmc_no) {
                m_form.caption += QStringLiteral(" -> ") + entry.mmc_title;
                break;
            }
        int mmc = item.mmc_no;
        int tenant = 0;
        int group = 0;
        DrawSheetForm(m_context, mmc, tenant, group);
        // Read after the drawing, once the group selector has its text.
        if (item.mmc_no == 606)
            m_form.lblIndex2 = m_form.cboGroup.Text().trimmed();
        if (item.mmc_no == 845) {
            m_form.cboGroup.setListIndex(m_form.cboGroup.ListCount() > 0 ? 0 : -1);
            m_form.txtTemp = QStringLiteral("8450");
        }
        // Opened on a sub-sheet of 709: its list entry names what is shown.
        if (const int position = item.mmc_no - 7090;
            (position == 1 || position == 2) && position < m_form.cboGroup.ListCount()) {
            // 7091 selects entry 1 and 7092 entry 2; 7090 itself would give 0 and is left alone.
            // The list must already be filled, as its count is tested.
            reselect(m_form.cboGroup, position);
            m_form.lblIndex2 = QString::number(position);
        }
        applyToolbarRules(item.mmc_no);
    }
    mSelectorBusy = false;
    // Taken last, after the special cases above have moved the selectors; restoreShown goes back
    // to these values when a change cannot go ahead.
    m_groupShown = choiceOf(m_form.cboGroup);
    m_tenantShown = choiceOf(m_form.cboTenant);
    applyHint(mmc());
}

void SheetWindow::applyColours()
{
    const AppState& state = m_context.state;
    for (Grid* grid : {&m_form.grdForm, &m_form.grdToll}) {
        grid->setBackColorFixed(TextConv::colorFromStored(state.gFixedBackColor));
        grid->setForeColorFixed(TextConv::colorFromStored(state.gFixedFontColor));
        grid->setBackColor(TextConv::colorFromStored(state.gFieldBackColor));
        grid->setForeColor(TextConv::colorFromStored(state.gFieldFontColor));
        grid->setBackColorAlternate(TextConv::colorFromStored(state.gAlterBackColor));
    }
}

// The rules add up, so a sheet may be in several lists: 108 loses Cut, Copy, Paste and Save but
// keeps Find. Apart from Find, which is set either way, buttons are only turned off here, never
// on.
void SheetWindow::applyToolbarRules(int mmc)
{
    static const QList<int> noPrint = {101, 201, 407, 424, 731, 740, 746, 801, 811};
    static const QList<int> readOnly = {108, 409, 432, 727, 754, 755, 850, 851, 856, 859, 990};
    static const QList<int> noClipboard = {1081, 606, 608, 609, 611, 612, 725, 833};
    auto off = [this](std::initializer_list<int> buttons) {
        for (int button : buttons)
            m_form.setButtonEnabled(button, false);
    };
    if (noPrint.contains(mmc))
        off({SheetForm::kPrintButton});
    if (readOnly.contains(mmc))
        off({SheetForm::kCutButton, SheetForm::kCopyButton, SheetForm::kPasteButton,
             SheetForm::kSaveButton});
    if (noClipboard.contains(mmc))
        off({SheetForm::kCutButton, SheetForm::kCopyButton, SheetForm::kPasteButton});
    // Cut stays as it is on this sheet.
    if (mmc == 724)
        off({SheetForm::kCopyButton, SheetForm::kPasteButton});
    m_form.setButtonEnabled(SheetForm::kFindButton, findEnabled(mmc));
}

// A sheet without a hint hides the label, so that the text of a sheet shown earlier does not
// linger.
void SheetWindow::applyHint(int mmc)
{
    SheetLabel& hint = m_form.lblInfo;
    auto show = [&hint](const QString& text) {
        hint.caption = text;
        hint.visible = true;
    };
    static const QList<int> ipSheets = {829, 836,  837,  840,  841,  845,
                                        848, 8201, 8301, 8311, 8361, 8480};
    if (mmc == 117 || mmc == 118 || mmc == 8351)
        return; // the display has set it
    if (mmc == 722 || mmc == 723)
        show(QStringLiteral(" If you want to view a list of features, type [?] and press Enter "));
    else if (mmc == 761)
        show(QStringLiteral(" in [Tax Value] field, Avariable input value is only numeric data.") +
             QStringLiteral("    (ex, 11.11% -> 1111, 11% -> 1100)"));
    else if (ipSheets.contains(mmc))
        show(kIpHint);
    else if (mmc == 120)
        show(QStringLiteral("[AOM Cursor] 0 : Previous Position"));
    else if (mmc == 736)
        show(QStringLiteral("This MMC is Available, When [MOH] is set at [AA Card] in the "
                            "[Card Configuration]."));
    else
        hint.visible = false;
}

// Width and height are tested separately, and a value too small leaves the last size in place, so
// the grid never gets a zero or negative size. A height of 3195 leaves 3000 and changes nothing;
// 3196 leaves 3001 and gives a grid height of 1001.
void SheetWindow::Resize(int widthTwips, int heightTwips)
{
    if (widthTwips > 1500)
        m_form.gridWidth = widthTwips - 1000;
    const int available = heightTwips - (kToolbarHeight - 450);
    if (available > 3000)
        m_form.gridHeight = available - 2000;
}

bool SheetWindow::askSaveQuestion(bool named)
{
    const AppState& state = m_context.state;
    const QString question = GetLangText(state, kSaveQuestion);
    // Only asks: saving or dropping the edits is up to the caller. With `named`, a blank line
    // parts the caption from the question.
    return m_context.ui.messages().askYesNo(
        named ? m_form.caption + QStringLiteral("\r\n\r\n") + question : question,
        GetLangText(state, kSaveTitle));
}
