#pragma once

#include <functional>

#include <QPrinter>
#include <QWidget>

#include "platform/result.h"
#include "print/report_frame.h"
#include "shell/dialog_table.h"

class QAction;
class ShellUi;
struct ShellServices;
namespace preview {
class PreviewDoc;
class PreviewWidget;
} // namespace preview

/// The report window (frmReport): one top-level, modeless window showing
/// the last report, with its menu of Print, Page Setup and Cancel. Every
/// report reuses it; after Cancel the next report centres it again.
class ReportWindow : public QWidget, public FileWindow
{
    Q_OBJECT

public:
    ReportWindow(AppState& state, ShellUi& ui, SheetInfoCache& info, QWidget* parent = nullptr);

    /// ReportForEachMMC: the report in the window, shown; a report that
    /// cannot be read says why and shows nothing.
    void showReport(int mmc, int group, int item);

    ReportFrame& model() { return m_model; }
    preview::PreviewWidget* previewWidget() const { return m_preview; }
    QAction* printAction() const { return m_print; }
    QAction* pageSetupAction() const { return m_pageSetup; }
    QAction* cancelAction() const { return m_cancel; }

    /// Print: the platform's print dialog and printing. Tests replace it.
    std::function<Result<void>(const preview::PreviewDoc& doc, QWidget* parent)> printDocument;
    /// Page Setup's dialog; true when the layout changed. Tests replace it.
    std::function<bool(preview::PreviewDoc& doc, QPrinter& printer, QWidget* parent)> pageSetup;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void print();
    void runPageSetup();

    AppState& m_state;
    ShellUi& m_ui;
    ReportFrame m_model;
    preview::PreviewWidget* m_preview = nullptr;
    QAction* m_print = nullptr;
    QAction* m_pageSetup = nullptr;
    QAction* m_cancel = nullptr;
    QPrinter m_printer;
};

/// Fills the Report menu's entry point: the one report window, kept while
/// the program runs.
void installReportWindow(ShellServices& services, AppState& state, ShellUi& ui,
                         SheetInfoCache& info, QWidget* parent);
