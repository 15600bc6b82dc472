/*
 * Fills four callbacks of the shell's services with lambdas that capture `state` by reference, and
 * for the log window `ui` too, so both must outlive the services, while the two version-up lambdas
 * keep the VersionUp object alive between them.
 */
#include "files/version_up_services.h"

#include <memory>

#include "files/conversion_log_window.h"
#include "files/version_up.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"

void installVersionUpServices(ShellServices& services, AppState& state, ShellUi& ui,
                              QWidget* parent)
{
    // One object for both entry points: the second run goes on from the first.
    auto versionUp = std::make_shared<VersionUp>(state, ui.waitIndicator(), ui.messages());
    services.VersionUpToV201 = [versionUp](int& version) {
        versionUp->VersionUpToV201(version);
    };
    services.VersionUpToFinal = [versionUp](int& version) {
        versionUp->VersionUpToFinal(version);
    };
    services.MapSystemVersion = [&state] {
        MapSystemVersion(state);
    };
    // A new window is built for each call, and exec() returns only once it is closed.
    services.showConversionLog = [&state, &ui, parent] {
        ConversionLogWindow window(state, ui, parent);
        window.exec();
    };
}
