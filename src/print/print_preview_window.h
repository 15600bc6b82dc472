#pragma once

#include <memory>

#include <QPrinter>
#include <QWidget>

#include "print/print_preview.h"
#include "print/select_range.h"
#include "shell/dialog_table.h"

class QAction;
struct SheetForm;
class ShellUi;
struct SheetServices;
namespace preview {
class PreviewWidget;
}

/// The print preview (frmPrint) on screen: one modeless window with the
/// document at 98 %, and its menu of Print, Page Setup, Select Range and
/// Cancel.
class PrintPreviewWindow : public QWidget, public FileWindow
{
    Q_OBJECT

public:
    PrintPreviewWindow(AppState& state, ShellUi& ui, SheetInfoCache& info,
                       const SheetFamilyRegistry& registry, QWidget* parent = nullptr);
    ~PrintPreviewWindow() override;

    /// Print in a sheet window: the preview of that window's sheet, loaded
    /// afresh unless it already shows that very sheet, which is only shown
    /// again.
    void showFor(const SheetForm& sheet);

    PrintPreview& model() { return m_model; }
    preview::PreviewWidget* previewWidget() const { return m_preview; }
    QAction* selectRangeAction() const { return m_selectRange; }

    /// The range selection dialog, modal; true on OK. Tests answer it.
    std::function<bool(SelectRange& range)> runSelectRange;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void selectRange();
    void documentChanged();

    AppState& m_state;
    ShellUi& m_ui;
    PrintPreview m_model;
    /// The sheet the preview was loaded for (compared, never used).
    const SheetForm* m_shown = nullptr;
    int m_shownMmc = 0;
    preview::PreviewWidget* m_preview = nullptr;
    QAction* m_selectRange = nullptr;
    QPrinter m_printer;
};

/// Fills the sheet windows' entry point of the print preview: one window,
/// made at the first Print and kept while the program runs.
void installPrintPreview(SheetServices& services, AppState& state, ShellUi& ui,
                         SheetInfoCache& info, const SheetFamilyRegistry& registry,
                         QWidget* parent);
