/*
 * Shows a sheet's print preview in a window and carries out its menu commands. A sheet arrives
 * through showFor, the model builds a document from it, and documentChanged then brings the view
 * and the menu into line. Page setup and range selection end in that same refresh. Closing takes
 * the window out of the dialog table and forgets the sheet, so the next showFor loads again.
 */
#include "print/print_preview_window.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "platform/preview/preview_view.h"
#include "platform/preview/preview_widget.h"
#include "platform/preview/printer_output.h"
#include "platform/settings/program_paths.h"
#include "print/preview_window_body.h"
#include "print/select_range_dialog.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_services.h"
#include "sheet/sheet_window.h"
#include "shell/app_state.h"
#include "shell/centre_on_screen.h"
#include "shell/dialog_table.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

constexpr int kPrintPreviewWindowCaption = 360;
constexpr int kPrintPreviewWindowPrintText = 25;
constexpr int kPrintPreviewWindowPageSetupText = 362;
constexpr int kSelectRangeText = 363;
constexpr int kPrintPreviewWindowCancelText = 356;

} // namespace

PrintPreviewWindow::PrintPreviewWindow(AppState& state, ShellUi& ui, SheetInfoCache& info,
                                       const SheetFamilyRegistry& registry, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_state(state),
      m_ui(ui), m_model(state, info, registry)
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(GetLangText(state, kPrintPreviewWindowCaption));
    auto* menuBar = new QMenuBar(this);
    QMenu* menu = menuBar->addMenu(GetLangText(state, kPrintPreviewWindowPrintText));
    QAction* print = menu->addAction(GetLangText(state, kPrintPreviewWindowPrintText));
    menu->addSeparator();
    QAction* pageSetup = menu->addAction(GetLangText(state, kPrintPreviewWindowPageSetupText));
    m_selectRange = menu->addAction(GetLangText(state, kSelectRangeText));
    // No sheet is loaded yet; documentChanged sets this from the model after each load.
    m_selectRange->setEnabled(false);
    menu->addSeparator();
    QAction* cancel = menu->addAction(GetLangText(state, kPrintPreviewWindowCancelText));

    m_preview = layOutPreviewWindow(*this, menuBar, m_model.document());
    centreOnScreen(*this);

    connect(print, &QAction::triggered, this, [this] {
        if (m_model.document().pageCount() == 0)
            return;
        // The file name carries the sheet's number: a sheet with mmc 714 gives MMC714.pdf in the
        // data directory.
        const QString pdf =
            ProgramPaths::dataDir() + QStringLiteral("/MMC%1.pdf").arg(m_model.sheet().mmc);
        if (auto printed = preview::printWithDialog(m_model.document(), this, pdf); !printed)
            m_ui.messages().inform(printed.error().message, QString(),
                                   UserMessages::Icon::Critical);
    });
    connect(pageSetup, &QAction::triggered, this, [this] {
        if (preview::runPageSetup(m_model.document(), m_printer, this))
            documentChanged();
    });
    connect(m_selectRange, &QAction::triggered, this, &PrintPreviewWindow::selectRange);
    connect(cancel, &QAction::triggered, this, &QWidget::close);
    cancel->setShortcut(Qt::Key_Escape);

    // The dialog gets `range` by reference, so selectRange's own object holds the choice once exec
    // has returned.
    runSelectRange = [this](SelectRange& range) {
        SelectRangeDialog dialog(m_state, m_ui, range, this);
        return dialog.exec() == QDialog::Accepted;
    };
}

// Deleted with the main window, whose table of dialogs is gone by then:
// closing is where the window leaves the table.
PrintPreviewWindow::~PrintPreviewWindow() = default;

void PrintPreviewWindow::showFor(const SheetForm& sheet)
{
    // The address alone does not settle it: the window must still be open and the number
    // unchanged, or the sheet is loaded again.
    const bool sameSheet = isVisible() && m_shown == &sheet && m_shownMmc == sheet.mmc();
    if (!sameSheet) {
        if (auto loaded = m_model.load(sheet); !loaded)
            m_ui.messages().inform(loaded.error().message, QString(), UserMessages::Icon::Critical);
        m_shown = &sheet;
        m_shownMmc = sheet.mmc();
        documentChanged();
        // The zoom goes back only after a load, so printing the same sheet again keeps the zoom
        // the user chose.
        m_preview->view()->setZoom(preview::PreviewView::kOpeningZoom);
    }
    // Both entries are made on each call because closeEvent removes them and the same window
    // object is shown again later.
    m_ui.dialogs().markOpen(PrintPreview::kDialogIndex, this);
    m_ui.dialogs().markOnFile(this, *this);
    show();
    raise();
    activateWindow();
}

void PrintPreviewWindow::closeEvent(QCloseEvent* event)
{
    m_ui.dialogs().markClosed(PrintPreview::kDialogIndex);
    m_ui.dialogs().markOffFile(this);
    m_shown = nullptr;
    QWidget::closeEvent(event);
}

void PrintPreviewWindow::selectRange()
{
    // The sheet the preview was opened on decides, whichever is active now.
    SelectRange range(m_model.sheet().mmc, m_model.grdPrint());
    // Calling an empty std::function throws, hence the first test; a cancelled dialog returns
    // before apply, so the document stays as it was.
    if (!runSelectRange || !runSelectRange(range))
        return;
    range.apply();
    // A failed rebuild is reported, but the refresh below runs all the same, so the menu matches
    // the model's present state.
    if (auto rebuilt = m_model.PrintForEachMMC(); !rebuilt)
        m_ui.messages().inform(rebuilt.error().message, QString(), UserMessages::Icon::Critical);
    documentChanged();
}

// Call this after each change to the model's document, or the Select Range item keeps its former
// state.
void PrintPreviewWindow::documentChanged()
{
    m_preview->view()->documentChanged();
    m_selectRange->setEnabled(m_model.selectRangeEnabled());
}

void installPrintPreview(SheetServices& services, AppState& state, ShellUi& ui,
                         SheetInfoCache& info, const SheetFamilyRegistry& registry, QWidget* parent)
{
    // The window belongs to `parent`, which deletes it.
    auto* window = new PrintPreviewWindow(state, ui, info, registry, parent);
    // The lambda holds a bare pointer, so this entry must not be called once `parent` has deleted
    // the window.
    services.showPrintPreview = [window](SheetWindow& sheet) {
        window->showFor(sheet.form());
    };
}
