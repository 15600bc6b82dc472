#pragma once

#include <functional>
#include <memory>

#include <QString>

class ConversionLogWindow;
class QWidget;
class ShellUi;
struct AppState;

/// `frmResult`: the check list at `path` in the print preview of the
/// conversion log window; it takes no entry in the table of open dialogs.
std::unique_ptr<ConversionLogWindow>
makeResultWindow(AppState& state, ShellUi& ui, const QString& path, QWidget* parent = nullptr);

/// The driver's hook that shows the result window modal over `parent`.
std::function<void(const QString& path)> resultPreview(AppState& state, ShellUi& ui,
                                                       QWidget* parent);
