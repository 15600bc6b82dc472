/*
 * Fills two callbacks, one opening the card viewer and one running the card comparison, around a
 * single card window context that both keep alive through a shared pointer.
 */
#include "cards/card_windows.h"

#include <memory>

#include "cards/card_compare_window.h"
#include "cards/card_viewer_window.h"
#include "cards/card_window_context.h"
#include "files/passcode_services.h"
#include "platform/settings/program_paths.h"
#include "shell/shell_services.h"

void installCardWindows(ShellServices& services, PasscodeServices& passcode, AppState& state,
                        ShellUi& ui, SheetInfoCache& info, QWidget* parent)
{
    auto shared = std::make_shared<CardWindowContext>(state, ui, info);
    services.showCardViewer = [shared, parent] {
        CardViewerWindow window(shared->context, parent);
        window.exec();
    };
    // services and passcode are captured by reference and must outlive this callback;
    // backToWorkingCopy is read when it runs, not here.
    passcode.showCardCompare = [shared, &services, &passcode, parent] {
        showCardCompare(shared->context, services, ProgramPaths::workDbPath(),
                        passcode.backToWorkingCopy, parent);
    };
}
