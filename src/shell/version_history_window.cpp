/*
 * Shows the version history in a fixed-size dialog and prints what it shows. Choosing a version in
 * the box refills the list, and printing takes its lines from that list rather than from the
 * database. The window is entered in the table of open dialogs when built and taken out when it is
 * finished or destroyed. The last function hooks this window and the about box to the shell's
 * services.
 */
#include "shell/version_history_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/preview/preview_doc.h"
#include "platform/preview/printer_output.h"
#include "platform/text/conversions.h"
#include "shell/about_box.h"
#include "shell/app_state.h"
#include "shell/centre_on_screen.h"
#include "shell/dialog_table.h"
#include "shell/lookups.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"
#include "shell/translate_form.h"
#include "shell/user_messages.h"
#include "shell/version_history.h"

namespace {

// In twips, 1440 to the inch: at 96 dpi the window is 699 by 482 pixels.
constexpr int kVersionHistoryWindowWidthTwips = 10485;
constexpr int kVersionHistoryWindowHeightTwips = 7230;

Result<void> printOnDefaultPrinter(const preview::PreviewDoc& doc)
{
    // A QPrinter built without a name uses the system's default printer.
    QPrinter printer;
    return preview::printDocument(doc, printer);
}

} // namespace

VersionHistoryWindow::VersionHistoryWindow(AppState& state, ShellUi& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      printDocument(printOnDefaultPrinter), m_state(state), m_ui(ui)
{
    setObjectName(QStringLiteral("frmDetails"));

    auto* product = new QLabel(QStringLiteral("Varnik"), this);
    auto* versionCaption = new QLabel(this);
    setCaptionTag(versionCaption, 132);
    m_cboList = new QComboBox(this);
    m_cboList->setObjectName(QStringLiteral("cboList"));
    // Filling the box selects its first entry. The change signal is connected further down, so
    // this does not yet load any notes.
    m_cboList->addItems(versionHistoryList());
    m_print = new QPushButton(this);
    setCaptionTag(m_print, 171);
    // Push buttons in a dialog are auto-default otherwise, and Enter could then start a printout.
    m_print->setAutoDefault(false);
    m_close = new QPushButton(this);
    setCaptionTag(m_close, 250);
    m_close->setAutoDefault(false);
    m_lstDetail = new QListWidget(this);
    m_lstDetail->setObjectName(QStringLiteral("lstDetail"));

    auto* top = new QHBoxLayout;
    top->addWidget(product);
    top->addWidget(versionCaption);
    top->addWidget(m_cboList);
    top->addStretch();
    top->addWidget(m_print);
    top->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_lstDetail, 1);

    setFixedSize(TextConv::twipsToPixels(kVersionHistoryWindowWidthTwips, logicalDpiX()),
                 TextConv::twipsToPixels(kVersionHistoryWindowHeightTwips, logicalDpiY()));
    centreOnScreen(*this);

    setWindowTitle(GetLangText(state, 251));
    // Has to follow the tagging above, as it sets captions only on controls that exist and carry a
    // tag by now. The product label has none and keeps its text.
    TranslateForm(state, this);

    connect(m_print, &QPushButton::clicked, this, &VersionHistoryWindow::print);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cboList, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when the box has no selection, and that is no version.
        if (index >= 0)
            ShowVersionDetails(index);
    });
    // Opens on the newest version that says what changed.
    m_cboList->setCurrentIndex(versionToOpenOn(m_state));
    ShowVersionDetails(m_cboList->currentIndex()); // also when the index was already that one

    m_ui.dialogs().markOpen(kDialogIndex, this);
}

VersionHistoryWindow::~VersionHistoryWindow()
{
    // Covers a window destroyed without going through done(). After a normal close the entry is
    // cleared a second time.
    m_ui.dialogs().markClosed(kDialogIndex);
}

// The Close button and the title bar both end here by way of reject(), so the entry is cleared as
// soon as the dialog finishes, before its destructor runs.
void VersionHistoryWindow::done(int result)
{
    m_ui.dialogs().markClosed(kDialogIndex);
    QDialog::done(result);
}

void VersionHistoryWindow::ShowVersionDetails(int versionIndex)
{
    m_lstDetail->clear();
    m_lstDetail->addItems(versionDetailsOrNone(m_state, versionIndex));
}

void VersionHistoryWindow::print()
{
    // Copied from the list, so the printout matches the screen, including the single line shown
    // for a version without notes.
    QStringList lines;
    for (int i = 0; i < m_lstDetail->count(); ++i)
        lines << m_lstDetail->item(i)->text();
    preview::PreviewDoc doc;
    fillVersionHistoryPrint(doc, m_state, m_cboList->currentText(), lines, QDate::currentDate());
    // printDocument is a public member that a caller may replace or clear, and calling an empty
    // std::function throws.
    if (doc.pageCount() == 0 || !printDocument)
        return;
    if (auto printed = printDocument(doc); !printed)
        m_ui.messages().inform(printed.error().message, QString(), UserMessages::Icon::Critical);
}

// The stored functions hold references to state and ui and the bare parent pointer, so all three
// must outlive their last call. A new dialog is built on the stack for each call and is gone when
// exec() returns.
void installAboutAndHistory(ShellServices& services, AppState& state, ShellUi& ui, QWidget* parent)
{
    services.showAbout = [&state, &ui, parent] {
        AboutBox box(state, ui, parent);
        box.exec();
    };
    services.showHistory = [&state, &ui, parent] {
        VersionHistoryWindow window(state, ui, parent);
        window.exec();
    };
}
