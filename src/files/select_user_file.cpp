#include "files/select_user_file.h"

#include <QFileInfo>

#include "files/config_files.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

void SelectUserFile(AppState& state, ShellUi& ui, FileDialogs& dialogs, int index)
{
    const QString title = GetLangText(state, 2139 + index);
    const QString filter = GetLangText(state, 2143) + QStringLiteral(" (*.wtq *.WTQ);;") +
                           GetLangText(state, 2141) + QStringLiteral(" (*)");
    const QString chosen =
        dialogs.chooseFile(index == 3, title, filter, ProgramPaths::userFilesDir());
    if (chosen.isEmpty()) {
        state.gTransferMode = 0;
        return;
    }
    state.gUserFilePath = userFilePathFor(chosen);
    const bool exists = QFileInfo::exists(state.gUserFilePath);
    UserMessages& messages = ui.messages();

    if (index == 1) {
        if (exists) {
            if (CheckSystemId(state))
                dialogs.showPasscodeDialog();
            else
                messages.inform(GetLangText(state, 9334), QString(), UserMessages::Icon::Critical);
        } else if (messages.show(GetLangText(state, 2130) + QStringLiteral("\r\n") +
                                     GetLangText(state, 2131),
                                 GetLangText(state, 2132), UserMessages::Icon::Question,
                                 UserMessages::Buttons::YesNo) == UserMessages::Answer::Yes) {
            dialogs.showNewFileDialog();
        }
        return;
    }
    if (!exists ||
        messages.show(GetLangText(state, 2110), GetLangText(state, 2111),
                      UserMessages::Icon::Question,
                      UserMessages::Buttons::YesNoDefaultNo) == UserMessages::Answer::Yes)
        dialogs.showNewFileDialog();
}
