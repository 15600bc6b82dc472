// The sheet window's commands: save (and send when on-line), print, the
// clipboard, find, previous and next, help, close, reload and repeat.

#include <utility>

#include <QScopeGuard>

#include "platform/dao/recordset.h"
#include "platform/help/help.h"
#include "platform/settings/program_paths.h"
#include "platform/text/conversions.h"
#include "sheet/card_slot_cells.h"
#include "sheet/cell_rule_rows.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_services.h"
#include "sheet/sheet_window.h"
#include "sheet/sheet_workspace.h"
#include "sheet/text_letters.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"
#include "shell/wait_indicator.h"

namespace {

constexpr int kSavingText = 6022;
constexpr int kSheetCommandsPleaseWaitText = 6020;
constexpr int kSaveFailedText = 2252;
constexpr int kSavedText = 9417;
constexpr int kNothingChangedText = 9418;
constexpr int kNotKeptText = 9704;
constexpr int kSheetCommandsErrorTitle = 2024;
constexpr int kSendQuestion = 2041;
constexpr int kSendTitle = 2011;
constexpr int kRepeatOneRow = 9323;
constexpr int kNotAWordOfTheList = 9423;
constexpr int kRepeatPrompt = 9324;
constexpr int kRepeatTitle = 9325;
constexpr int kSheetCommandsPlanMmc = 724;
constexpr int kSheetCommandsCardMmc = 999;
constexpr int kSheetCommandsCardCol = 1;
constexpr int kSheetCommandsDeviceCol = 2;

// The number a cell of a port column holds.
int portOfRow(const Grid& grid, int row)
{
    return int(TextConv::leadingInteger(grid.TextMatrix(row, 0)));
}

PortEntry* planEntry(SheetData& data, int port)
{
    return port >= 0 && port < data.gPortArray.size() ? &data.gPortArray[port] : nullptr;
}

// The save of 724 and 999 writes what memory holds, not the grid: what a
// cut cell stands for there goes with it, as when the cell is blanked by
// hand. The plan's station number; a slot's card with its ports' devices;
// a port's device.
void emptyHeldValue(SheetContext& context, const Grid& grid, int mmc, int row, int col)
{
    const bool sheetGrid = &grid == &context.form.grdForm;
    SheetData& data = context.data;
    if (mmc == kSheetCommandsPlanMmc && sheetGrid && (col == 5 || col == 6)) {
        if (PortEntry* entry = planEntry(data, portOfRow(grid, row)))
            (col == 5 ? entry->tenant1_no : entry->tenant2_no).clear();
    } else if (mmc == kSheetCommandsCardMmc && sheetGrid && col == kSheetCommandsCardCol) {
        (void)emptyCardSlot(context, selectorIndexOrZero(context.form.cboGroup), row - 1);
    } else if (mmc == kSheetCommandsCardMmc && !sheetGrid && col == kSheetCommandsDeviceCol) {
        emptyPortDevice(data, portOfRow(grid, row));
    }
}

// Makes a cell of the walk of Paste or Repeat current. On the sheet grid
// the cell-entry rules run even when it already was the current cell: the
// key that ran the command has switched its editing off since.
void enterCell(SheetWindow& window, Grid& grid, int row, int col)
{
    const bool there = grid.Row() == row && grid.Col() == col;
    grid.Select(row, col);
    if (there && &grid == &window.form().grdForm)
        window.grdForm_EnterCell();
}

} // namespace

int SheetWindow::tenantIndexForCommand(int mmc) const
{
    if (mmc != 324 && (m_form.cboTenant.Text().isEmpty() || m_form.cboTenant.ListIndex() < 0))
        return 0;
    return int(TextConv::leadingInteger(m_form.lblIndex1));
}

int SheetWindow::groupIndexForCommand(int mmc) const
{
    if (mmc != 324 && (m_form.cboGroup.Text().isEmpty() || m_form.cboGroup.ListIndex() < 0))
        return 0;
    return int(TextConv::leadingInteger(m_form.lblIndex2));
}

void SheetWindow::ExcutetbrChildFunction(int command)
{
    if (!m_form.buttonEnabled(command))
        return;
    const int mmc = this->mmc();
    switch (command) {
    case Save:
        runSave(mmc, tenantIndexForCommand(mmc), groupIndexForCommand(mmc));
        break;
    case Print:
        print(mmc);
        break;
    case Cut:
    case Copy:
        cutOrCopy(command, mmc);
        break;
    case Paste:
        paste();
        break;
    case Find:
        if (m_services.showFind)
            m_services.showFind(*this);
        break;
    case Previous:
    case Next:
        MoveToOtherMmc(command);
        break;
    case Help:
        showHelp(mmc);
        break;
    case Close:
        closeCommand();
        break;
    case Reload:
        reload();
        break;
    case Repeat:
        repeat(mmc);
        break;
    default:
        break;
    }
}

bool SheetWindow::runSave(int mmc, int tenant, int group)
{
    AppState& state = m_context.state;
    WaitIndicator& wait = m_context.ui.waitIndicator();
    m_form.grdForm.Select(0, 0);
    m_form.grdToll.Select(0, 0);
    wait.ShowWaitMessage(GetLangText(state, kSavingText),
                         GetLangText(state, kSheetCommandsPleaseWaitText));

    const bool edited = m_form.edit.gSheetChanged;
    const bool onLine = state.gOnLine;
    const dao::Database::ContentMark before = state.gWorkDb.contentMark();
    // On-line, what each table of the sheet would send before the save: only
    // what the save changes goes.
    const QList<TableOnLine> tables = state.gOnLine ? tablesOnLine(mmc) : QList<TableOnLine>();
    // The dispatch may turn the number into a sub-sheet's; what is sent is
    // the window's own table.
    int savedMmc = mmc;
    // On-line, a change the system cannot be sent is not stored either.
    const auto sendable = [this, &tables] {
        return refuseEmptiedTables(tables);
    };
    if (auto saved = SaveSheetForEachMMC(m_context, savedMmc, tenant, group, sendable); !saved) {
        wait.HideWaitMessage();
        if (onLine && !state.gOnLine)
            keepSaveTheLinkUndid(mmc, tenant, group, saved.error());
        else
            reportSaveFailure(saved.error());
        return false;
    }
    m_form.edit.gSheetChanged = false;
    if (state.gOnLine) {
        uploadAfterSave(edited, tables);
    } else if (onLine) {
        // The link went while a box of the save was up, after its write:
        // what it wrote is in the working copy, and the sheet has closed.
        wait.HideWaitMessage();
        if (edited)
            m_form.edit.gSheetSent = false;
        keepIfTheLinkWent();
    } else {
        // Said in the status bar, so that a Save that found nothing changed
        // is not taken for one that did nothing; one that wrote, edited or
        // not, is never said to have found nothing.
        const bool wrote = edited || state.gWorkDb.contentMark() != before;
        m_context.ui.showStatus(GetLangText(state, wrote ? kSavedText : kNothingChangedText));
        wait.HideWaitMessage();
    }
    // Its edits are in the file now: the sheet shows the cards as they are.
    if (std::exchange(m_showsOldCards, false) && !m_unloaded)
        redraw();
    followCardChange();
    return true;
}

void SheetWindow::followCardChange()
{
    // Going off-line on a failed sending closes every sheet.
    if (std::exchange(m_context.data.cardLayoutChanged, false) && !m_unloaded)
        m_workspace.redrawAfterCardChange(*this);
}

void SheetWindow::reportSaveFailure(const Error& error)
{
    const AppState& state = m_context.state;
    // A refused cell says all in its message; a database error names only
    // what it failed on ("105"), so its cause goes first.
    QString detail = error.message;
    if (error.code && error.code.category() != std::generic_category())
        detail = QString::fromStdString(error.code.message()) + QStringLiteral(": ") + detail;
    m_context.ui.messages().inform(
        GetLangText(state, kSaveFailedText) + QStringLiteral("\r\n") + detail,
        GetLangText(state, kSheetCommandsErrorTitle), UserMessages::Icon::Critical);
}

void SheetWindow::keepSaveTheLinkUndid(int mmc, int tenant, int group, const Error& error)
{
    // Going off-line closed the working copy under the save, undoing what
    // it had written, and closed the sheet. Its file stays until the next
    // log-in: the save is made again there, off-line, so that what it
    // writes is kept as for a link that closed during the sending.
    AppState& state = m_context.state;
    Error failed = error;
    if (!state.gWorkDb.isOpen()) {
        auto work = dao::Database::open(ProgramPaths::workDbPath());
        if (work) {
            state.gWorkDb = std::move(work.value());
            const auto closeAgain = qScopeGuard([&state] { state.gWorkDb.close(); });
            int savedMmc = mmc;
            const auto saved = SaveSheetForEachMMC(m_context, savedMmc, tenant, group);
            if (saved) {
                m_form.edit.gSheetChanged = false;
                m_form.edit.gSheetSent = false;
                keepIfTheLinkWent();
                return;
            }
            failed = saved.error();
        } else {
            failed = work.error();
        }
    }
    // Nothing is kept, and nothing is left on a sheet that has closed.
    m_context.ui.messages().inform(
        GetLangText(state, kNotKeptText).arg(u'"' + sheetTitle() + u'"') + QStringLiteral("\r\n") +
            failed.message,
        GetLangText(state, kSheetCommandsErrorTitle), UserMessages::Icon::Critical);
}

void SheetWindow::print(int mmc)
{
    const int rows = m_form.grdForm.Rows();
    if ((mmc == 722 || mmc == 723) && (rows == 9 || rows == 45))
        m_services.showKeyPrint(*this);
    else if (mmc == 108 || mmc == 409 || mmc == 1081)
        m_services.ExportSheetToExcel(*this);
    else
        m_services.showPrintPreview(*this);
}

Grid* SheetWindow::commandGrid()
{
    return m_view.activeGrid ? m_view.activeGrid() : &m_form.grdForm;
}

bool SheetWindow::cellEditable(Grid& grid, int row, int col)
{
    if (&grid != &m_form.grdForm)
        return grid.Editable() == GridEditable::KbdMouse;
    // The rule that decides when the cell is entered, without entering it.
    const GridEditable before = grid.Editable();
    const QString snapshot = m_form.edit.gOldCellText;
    m_form.edit.gOldCellText = grid.TextMatrix(row, col).trimmed();
    setEditableOfCell(cellRuleMmc(m_form), row, col);
    const bool editable = grid.Editable() == GridEditable::KbdMouse;
    m_form.edit.gOldCellText = snapshot;
    grid.setEditable(before);
    return editable;
}

void SheetWindow::cutOrCopy(int command, int mmc)
{
    Grid* active = commandGrid();
    if (!active || !currentCellInData(*active))
        return;
    Grid& grid = *active;
    // An edit in progress ends first (its check runs): the range is what the
    // user sees, and the editor cannot write its text back over a cut.
    grid.commitEdit();
    if (m_services.clipboard) {
        m_services.clipboard->clear();
        m_services.clipboard->setText(grid.Clip());
    }
    const GridRange selection = grid.GetSelection();
    mCopyRowSpan = selection.row2 - selection.row1;
    mCopyColSpan = selection.col2 - selection.col1;
    if (command == Copy)
        return;

    // Only cells the user could edit are emptied: port numbers and other
    // fixed data of a row stay.
    m_form.edit.gSheetChanged = true;
    for (int row = selection.row1; row <= selection.row2; ++row)
        for (int col = selection.col1; col <= selection.col2; ++col) {
            if (!cellEditable(grid, row, col))
                continue;
            grid.setTextMatrix(row, col, QString());
            emptyHeldValue(m_context, grid, mmc, row, col);
        }
    // The port list shows the slot as it is now: a cut card has no ports.
    if (mmc == kSheetCommandsCardMmc && &grid == &m_form.grdForm)
        listCardSlotPorts(m_context, grid.Row());
}

bool SheetWindow::currentCellInData(const Grid& grid) const
{
    return grid.FixedRows() <= grid.Row() && grid.Row() < grid.Rows() &&
           grid.FixedCols() <= grid.Col() && grid.Col() < grid.Cols();
}

QString SheetWindow::filterTyped(Grid& grid, int row, int col, const QString& text)
{
    const bool secondGrid = &grid == &m_form.grdToll;
    if (!secondGrid && !m_services.KeyPressEdit)
        return text;
    QString kept;
    for (const QChar ch : text) {
        int key = ch.unicode();
        if (secondGrid)
            filterSecondGridKey(row, kept, key);
        else
            m_services.KeyPressEdit(m_context, row, col, kept, key);
        if (key > 0)
            kept += QChar(char16_t(key));
    }
    return kept;
}

bool SheetWindow::enterAsTyped(Grid& grid, int row, int col, const QString& text)
{
    // Each grid's own rules decide, as when the user opens its editor.
    const bool secondGrid = &grid == &m_form.grdToll;
    bool cancel = false;
    if (secondGrid) {
        // Nothing entered a cell of the second grid: its snapshot is taken
        // here, so a refusal puts back this cell's text.
        m_form.edit.gOldCellText = grid.TextMatrix(row, col).trimmed();
        grdToll_BeforeEdit(row, col, cancel);
    } else if (m_services.BeforeEdit) {
        m_services.BeforeEdit(m_context, row, col, cancel);
    }
    if (cancel)
        return true; // the cell takes no entry; the walk goes on
    const QString list = grid.ComboList();
    QString value = text;
    if (!list.isEmpty() && !list.startsWith(u'|')) {
        // A drop-down list takes only one of its entries; the paste stops
        // at the first cell that has none for the text, and says so.
        if (!list.split(u'|').contains(text.trimmed())) {
            m_context.ui.messages().inform(
                textletters::cellPlace(m_context.state, grid, m_form.mmc(), row, col,
                                       text.trimmed()) +
                    u' ' + GetLangText(m_context.state, kNotAWordOfTheList),
                QString(), UserMessages::Icon::Exclamation);
            return false;
        }
        value = text.trimmed();
    } else {
        // A letter the code page lacks refuses the paste with one word, not
        // one per letter the key filter would drop.
        if (const auto refusal =
                textletters::refusalOf(m_context.state, grid, m_form.mmc(), row, col, text)) {
            m_context.ui.messages().inform(*refusal, QString(), UserMessages::Icon::Exclamation);
            return false;
        }
        value = filterTyped(grid, row, col, text);
    }
    // A check that refuses the text puts the cell back as it was, standing
    // for the value it was shown with.
    m_form.edit.gEditValid = true;
    grid.enterText(row, col, value, [&] {
        if (secondGrid)
            grdToll_AfterEdit(row, col);
        else
            grdForm_AfterEdit(row, col);
    });
    return m_form.edit.gEditValid;
}

void SheetWindow::paste()
{
    Grid* active = commandGrid();
    if (!active || !currentCellInData(*active))
        return;
    Grid& grid = *active;
    m_form.edit.gSheetChanged = true;
    const QString clip = m_services.clipboard ? m_services.clipboard->text() : QString();
    const GridRange selection = grid.GetSelection();

    // A range goes cell by cell from the selection's first cell.
    QList<QStringList> cells;
    if (mCopyRowSpan != 0 || mCopyColSpan != 0) {
        if (selection.row2 - selection.row1 != mCopyRowSpan ||
            selection.col2 - selection.col1 != mCopyColSpan)
            return;
        // Rows end in CR here; text copied elsewhere may end them in CR LF or LF.
        QString rows = clip;
        rows.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
        if (rows.endsWith(u'\r'))
            rows.chop(1);
        for (const QString& line : rows.split(u'\r'))
            cells << line.split(u'\t');
    }
    auto textFor = [&](int row, int col) -> std::optional<QString> {
        if (cells.isEmpty())
            return clip;
        const int r = row - selection.row1;
        const int c = col - selection.col1;
        if (r >= cells.size() || c >= cells.at(r).size())
            return std::nullopt;
        return cells.at(r).at(c);
    };

    for (int row = selection.row1; row <= selection.row2; ++row)
        for (int col = selection.col1; col <= selection.col2; ++col) {
            const auto text = textFor(row, col);
            if (!text)
                continue;
            enterCell(*this, grid, row, col);
            if (grid.Editable() != GridEditable::KbdMouse)
                continue;
            if (!enterAsTyped(grid, row, col, *text))
                return;
        }
}

void SheetWindow::repeat(int mmc)
{
    AppState& state = m_context.state;
    Grid& grid = m_form.grdForm;
    const GridRange selection = grid.GetSelection();
    if (selection.row1 == selection.row2) {
        m_context.ui.messages().inform(GetLangText(state, kRepeatOneRow));
        return;
    }
    const std::optional<QString> answer =
        m_services.inputBox(GetLangText(state, kRepeatPrompt), GetLangText(state, kRepeatTitle));
    if (!answer || answer->isEmpty())
        return;
    const qsizetype dash = answer->indexOf(u'-');
    const QString prefix = dash >= 0 ? answer->left(dash + 1) : QString();
    QString number = dash >= 0 ? answer->mid(dash + 1) : *answer;
    bool numeric = false;
    double value = number.trimmed().toDouble(&numeric);
    if (!numeric)
        return;

    const int col = grid.Col();
    m_services.setBusyPointer(true);
    const auto pointer = qScopeGuard([this] { m_services.setBusyPointer(false); });
    for (int row = selection.row1; row <= selection.row2; ++row) {
        enterCell(*this, grid, row, col);
        if (grid.Editable() != GridEditable::KbdMouse)
            continue; // a cell the user could not type into keeps its text
        const QString text = prefix + number;
        if (!enterAsTyped(grid, row, col, text))
            return;
        if (mmc == kSheetCommandsPlanMmc && (col == 5 || col == 6))
            if (PortEntry* entry = planEntry(m_context.data, portOfRow(grid, row)))
                (col == 5 ? entry->tenant1_no : entry->tenant2_no) =
                    grid.TextMatrix(row, col).trimmed();
        value += 1;
        number = QString::number(value, 'g', 15);
    }
    m_form.edit.gSheetChanged = true;
}

bool SheetWindow::offerToSave(bool named)
{
    // Leaving the cell ends an open edit first, which may change the sheet.
    m_form.grdForm.Select(0, 0);
    m_form.grdToll.Select(0, 0);
    SheetEditState& edit = m_form.edit;
    if (!edit.gSheetChanged)
        return true;
    if (askSaveQuestion(named)) {
        const int mmc = this->mmc();
        if (!runSave(mmc, tenantIndexForCommand(mmc), groupIndexForCommand(mmc)))
            return false; // the edits stay on screen, still unsaved
    }
    edit.gSheetChanged = false;
    return true;
}

void SheetWindow::closeCommand()
{
    AppState& state = m_context.state;
    SheetEditState& edit = m_form.edit;
    UserMessages& messages = m_context.ui.messages();
    m_form.grdForm.Select(0, 0);
    m_form.grdToll.Select(0, 0);
    if (edit.gSheetChanged) {
        if (!offerToSave() || m_unloaded)
            return;
    } else if (state.gOnLine && !edit.gSheetSent) {
        if (messages.askYesNo(GetLangText(state, kSendQuestion), GetLangText(state, kSendTitle))) {
            const int mmc = this->mmc();
            if (!runSave(mmc, tenantIndexForCommand(mmc), groupIndexForCommand(mmc)))
                return;
            if (m_unloaded)
                return;
        }
        edit.gSheetSent = true;
    }
    m_workspace.closeWindow(*this);
}

void SheetWindow::reload()
{
    AppState& state = m_context.state;
    for (const MmcItem& item : state.gMmcList)
        if (QString::number(item.mmc_no) == m_form.txtMmc.trimmed()) {
            state.gSelectedItem = QString::number(item.list_index);
            m_workspace.reload(*this);
            return;
        }
}

void SheetWindow::showHelp(int mmc)
{
    if (!m_services.showHelpTopic(m_context.state.gUseLang, mmc))
        m_context.ui.messages().inform(Help::notInstalledMessage());
}
