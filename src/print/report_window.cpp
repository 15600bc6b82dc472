/*
 * Shows reports in one reusable window and lets the user print them or change the page setup. The
 * model builds the document and the preview displays that same document, so the window has to tell
 * the preview each time it changes. Printing and page setup go through two function members that
 * the constructor fills. Closing the window does not end its use: the entry point installed at the
 * end shows it again for the next report.
 */
#include "print/report_window.h"

#include <QMenuBar>

#include "platform/preview/preview_view.h"
#include "platform/preview/preview_widget.h"
#include "platform/preview/printer_output.h"
#include "platform/settings/program_paths.h"
#include "print/preview_window_body.h"
#include "shell/centre_on_screen.h"
#include "shell/lookups.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

constexpr int kReportWindowCaption = 360;
constexpr int kReportWindowPrintText = 25;
constexpr int kReportWindowPageSetupText = 362;
constexpr int kReportWindowCancelText = 356;

} // namespace

ReportWindow::ReportWindow(AppState& state, ShellUi& ui, SheetInfoCache& info, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_state(state),
      m_ui(ui), m_model(state, info)
{
    printDocument = [](const preview::PreviewDoc& doc, QWidget* parent) {
        return preview::printWithDialog(doc, parent,
                                        ProgramPaths::dataDir() + QStringLiteral("/Report.pdf"));
    };
    pageSetup = preview::runPageSetup;
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(GetLangText(state, kReportWindowCaption));
    auto* menuBar = new QMenuBar(this);
    QMenu* menu = menuBar->addMenu(GetLangText(state, kReportWindowPrintText));
    m_print = menu->addAction(GetLangText(state, kReportWindowPrintText));
    m_pageSetup = menu->addAction(GetLangText(state, kReportWindowPageSetupText));
    m_cancel = menu->addAction(GetLangText(state, kReportWindowCancelText));

    m_preview = layOutPreviewWindow(*this, menuBar, m_model.document());

    connect(m_print, &QAction::triggered, this, &ReportWindow::print);
    connect(m_pageSetup, &QAction::triggered, this, &ReportWindow::runPageSetup);
    connect(m_cancel, &QAction::triggered, this, &QWidget::close);
    // Escape goes the same way as the menu item: close() leads to closeEvent(), which takes the
    // window off the file.
    m_cancel->setShortcut(Qt::Key_Escape);
}

void ReportWindow::showReport(int mmc, int group, int item)
{
    // On failure the function returns before it touches the preview or shows the window, so a
    // closed window stays closed.
    if (auto made = m_model.ReportForEachMMC(mmc, group, item); !made) {
        m_ui.messages().inform(made.error().message, QString(), UserMessages::Icon::Critical);
        return;
    }
    // The document object stays the same from report to report, so the view must be told that its
    // content is new. Each report starts again at the opening zoom.
    m_preview->view()->documentChanged();
    m_preview->view()->setZoom(preview::PreviewView::kOpeningZoom);
    // A window that is not open loads again, centred.
    if (!isVisible())
        centreOnScreen(*this);
    // The report is the open file's: it closes with the file.
    m_ui.dialogs().markOnFile(this, *this);
    // show() does nothing for a window already open, so raise() and activateWindow() bring it to
    // the front.
    show();
    raise();
    activateWindow();
}

void ReportWindow::closeEvent(QCloseEvent* event)
{
    m_ui.dialogs().markOffFile(this);
    QWidget::closeEvent(event);
}

void ReportWindow::print()
{
    // Before a report has been made there are no pages, and the print dialog is not opened.
    if (m_model.document().pageCount() == 0)
        return;
    if (auto printed = printDocument(m_model.document(), this); !printed)
        m_ui.messages().inform(printed.error().message, QString(), UserMessages::Icon::Critical);
}

void ReportWindow::runPageSetup()
{
    setCursor(Qt::WaitCursor);
    // The dialog works on the shown document itself; the view is refreshed only when the layout
    // was changed.
    if (pageSetup(m_model.document(), m_printer, this))
        m_preview->view()->documentChanged();
    unsetCursor();
}

void installReportWindow(ShellServices& services, AppState& state, ShellUi& ui,
                         SheetInfoCache& info, QWidget* parent)
{
    // The window belongs to `parent`, which deletes it.
    auto* window = new ReportWindow(state, ui, info, parent);
    // The lambda keeps a bare pointer, so it must not be called once the parent has deleted the
    // window.
    services.ReportForEachMMC = [window](int mmc, int group, int item) {
        window->showReport(mmc, group, item);
    };
}
