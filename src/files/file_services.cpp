/*
 * Connects three entries of the main window's services to the configuration-file functions. The
 * lambdas hold references, so the state, the shell and the dialogs must outlive them.
 */
#include "files/file_services.h"

#include "files/config_file_checks.h"
#include "files/config_files.h"
#include "files/select_user_file.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

void installFileServices(ShellServices& services, AppState& state, ShellUi& ui,
                         FileDialogs& dialogs)
{
    services.SelectUserFile = [&state, &ui, &dialogs](int index) {
        SelectUserFile(state, ui, dialogs, index);
    };
    services.CopyTemplateDatabase = [&state, &ui](const QString& path) {
        auto copied = CopyTemplateDatabase(state, path);
        // The service answers only yes or no, so the reason is shown here before it is lost.
        if (!copied)
            ui.messages().inform(fileProblemText(state, copied.error()), QString(),
                                 UserMessages::Icon::Critical);
        return copied.ok();
    };
    services.CheckSystemId = [&state] {
        return CheckSystemId(state);
    };
}
