#include "files/select_user_file.h"

#include <QFileInfo>

#include "files/config_file_checks.h"
#include "files/config_files.h"
#include "files/file_info.h"
#include "platform/dao/database.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

// An existing file chosen to be opened: judged before its passcode is asked.
// On-line the connected system's kind is what counts, off-line the file's.
void openExistingFile(AppState& state, ShellUi& ui, FileDialogs& dialogs)
{
    UserMessages& messages = ui.messages();
    auto refuse = [&](const Error& why) {
        messages.inform(fileProblemText(state, why), QString(), UserMessages::Icon::Critical);
    };
    if (state.gOnLine && !CheckSystemId(state)) {
        messages.inform(GetLangText(state, 9334), QString(), UserMessages::Icon::Critical);
        return;
    }
    auto info = checkConfigFile(state.gUserFilePath);
    if (!info)
        return refuse(info.error());
    if (!state.gOnLine && !isTemplateSystemId(info->systemId))
        return refuse(makeError(FilesErrc::UnsupportedKind, state.gUserFilePath));
    dialogs.showPasscodeDialog();
}

// The new-file dialog, for a file the program may make or replace: asked
// for nothing that cannot be written in the end.
void createFile(AppState& state, ShellUi& ui, FileDialogs& dialogs)
{
    Result<void> possible = checkWriteAccess(state.gUserFilePath);
    if (possible)
        possible = checkNotHeldElsewhere(state.gUserFilePath);
    if (!possible) {
        ui.messages().inform(fileProblemText(state, possible.error()), QString(),
                             UserMessages::Icon::Critical);
        return;
    }
    dialogs.showNewFileDialog();
}

void openChosenFile(AppState& state, ShellUi& ui, FileDialogs& dialogs, int index)
{
    const bool exists = QFileInfo::exists(state.gUserFilePath);
    UserMessages& messages = ui.messages();
    if (index == 1) {
        if (exists)
            openExistingFile(state, ui, dialogs);
        else if (messages.show(GetLangText(state, 2130) + QStringLiteral("\r\n") +
                                   GetLangText(state, 2131),
                               GetLangText(state, 2132), UserMessages::Icon::Question,
                               UserMessages::Buttons::YesNo) == UserMessages::Answer::Yes)
            createFile(state, ui, dialogs);
        return;
    }
    if (!exists ||
        messages.show(GetLangText(state, 2110), GetLangText(state, 2111),
                      UserMessages::Icon::Question,
                      UserMessages::Buttons::YesNoDefaultNo) == UserMessages::Answer::Yes)
        createFile(state, ui, dialogs);
}

} // namespace

void SelectUserFile(AppState& state, ShellUi& ui, FileDialogs& dialogs, int index)
{
    const QString title = GetLangText(state, 2139 + index);
    const QString filter = GetLangText(state, 2143) + QStringLiteral(" (*.wtq *.WTQ);;") +
                           GetLangText(state, 2141) + QStringLiteral(" (*)");
    // New and Save As name a file to be made: their dialog's button says so.
    const QString chosen =
        dialogs.chooseFile(index != 1, title, filter, ProgramPaths::userFilesDir());
    if (chosen.isEmpty()) {
        state.gTransferMode = 0;
        return;
    }
    const QString before = state.gUserFilePath;
    state.gUserFilePath = userFilePathFor(chosen);
    openChosenFile(state, ui, dialogs, index);
    // Off-line the path names the file in the window: a file that did not
    // become the working database leaves the one that is.
    if (!state.gOnLine && state.gWorkDb.isOpen() &&
        !isSameFile(state.gWorkDb.path(), state.gUserFilePath))
        state.gUserFilePath = before;
}
