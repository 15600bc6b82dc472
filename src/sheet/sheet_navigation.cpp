// Moving between sheets, the keys of the sheet window and the mouse wheel.

#include <array>

#include "sheet/sheet_window.h"
#include "sheet/sheet_workspace.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

constexpr int kNoSheetText = 2016;
constexpr int kFirstSheetText = 2017;
constexpr int kFirstSheetTitle = 2018;
constexpr int kLastSheetText = 2019;
constexpr int kLastSheetTitle = 2020;
constexpr int kCommandOff = 9703;

// Categories that only mean something on-line.
bool skippedOffLine(const MmcItem& item)
{
    return item.mmc_group == 6 || item.mmc_group == 8;
}

// F1 to F10 in the sheet grid.
constexpr std::array<int, 10> kFunctionKeys = {
    SheetWindow::Help, SheetWindow::Save,  SheetWindow::Print, SheetWindow::Cut,
    SheetWindow::Copy, SheetWindow::Paste, SheetWindow::Find,  SheetWindow::Previous,
    SheetWindow::Next, SheetWindow::Close};

} // namespace

void SheetWindow::MoveToOtherMmc(int command)
{
    AppState& state = m_context.state;
    UserMessages& messages = m_context.ui.messages();
    // A No leaves the edits counted as unsaved: this window stays open.
    if (m_form.edit.gSheetChanged && askSaveQuestion()) {
        ExcutetbrChildFunction(Save);
        if (m_unloaded)
            return;
    }

    const MmcList& list = state.gMmcList;
    const int mmc = this->mmc();
    int at = -1;
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).mmc_no == mmc) {
            at = i;
            break;
        }
    if (at < 0)
        return;

    const auto boxText = [&](int ending) {
        return GetLangText(state, kNoSheetText) + QString::number(mmc) + GetLangText(state, ending);
    };
    int target = -1;
    if (command == Previous) {
        if (at == 0) {
            messages.inform(boxText(kFirstSheetText), GetLangText(state, kFirstSheetTitle));
            return;
        }
        for (int i = at - 1; i >= 0 && target < 0; --i)
            if (state.gOnLine || !skippedOffLine(list.at(i)))
                target = i;
        if (target < 0)
            return;
    } else {
        for (int i = at + 1; i < list.size() && target < 0; ++i)
            if (state.gOnLine || !skippedOffLine(list.at(i)))
                target = i;
        if (target < 0) {
            messages.inform(boxText(kLastSheetText), GetLangText(state, kLastSheetTitle));
            return;
        }
    }
    state.gSelectedItem = QString::number(target);
    m_workspace.openAfterMove();
}

void SheetWindow::grdForm_KeyDown(int& keyCode, int shift)
{
    Grid& grid = m_form.grdForm;
    // A capital typed with Shift starts the edit as any other character
    // does: the key codes of characters lie from the digits to Z and from
    // the punctuation up.
    const bool shiftedCharacter =
        shift == GridShift::Shift && ((keyCode >= '0' && keyCode <= 'Z') || keyCode >= 186);
    if ((shift == 0 || shiftedCharacter) && keyCode != GridKey::Up && keyCode != GridKey::Down &&
        !grid.isEditing())
        grid.EditCell();
    grid.setEditable(GridEditable::None);
    if (keyCode >= GridKey::F1 && keyCode <= GridKey::F10)
        runKeyCommand(kFunctionKeys[size_t(keyCode - GridKey::F1)]);
}

void SheetWindow::runKeyCommand(int command)
{
    const QString name = toolbarTooltip(command);
    if (!name.isEmpty() && !m_form.buttonEnabled(command)) {
        // The button is greyed; its key would otherwise do nothing unseen.
        m_context.ui.messages().inform(GetLangText(m_context.state, kCommandOff).arg(name));
        return;
    }
    ExcutetbrChildFunction(command);
}

void SheetWindow::KeyPress(int charCode)
{
    switch (charCode) {
    case 3: // Ctrl+C
        return runKeyCommand(Copy);
    case 6: // Ctrl+F
        return runKeyCommand(Find);
    case 16: // Ctrl+P
        return runKeyCommand(Print);
    case 18: // Ctrl+R
        return runKeyCommand(Repeat);
    case 19: // Ctrl+S
        return runKeyCommand(Save);
    case 22: // Ctrl+V
        return runKeyCommand(Paste);
    case 24: // Ctrl+X
        return runKeyCommand(Cut);
    default:
        return;
    }
}

void SheetWindow::MouseWheel(int /*keyState*/, int delta, int /*x*/, int /*y*/)
{
    m_form.grdForm.moveRowForWheel(delta);
}
