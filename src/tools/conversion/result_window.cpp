/*
 * Builds the conversion log window without a dialog entry and names it, and wraps building and
 * showing in a hook that takes a path.
 */
#include "tools/conversion/result_window.h"

#include "files/conversion_log_window.h"

std::unique_ptr<ConversionLogWindow> makeResultWindow(AppState& state, ShellUi& ui,
                                                      const QString& path, QWidget* parent)
{
    auto window = std::make_unique<ConversionLogWindow>(
        state, ui, path, ConversionLogWindow::kNoDialogEntry, parent);
    window->setObjectName(QStringLiteral("frmResult"));
    return window;
}

std::function<void(const QString& path)> resultPreview(AppState& state, ShellUi& ui,
                                                       QWidget* parent)
{
    // `state` and `ui` are captured by reference, so both must outlive the returned hook.
    return [&state, &ui, parent](const QString& path) {
        makeResultWindow(state, ui, path, parent)->exec();
    };
}
