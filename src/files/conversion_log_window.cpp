/*
 * Shows a conversion log in a print preview and prints it from a menu. The constructor reads the
 * log once and fills the member document that the view displays, so later changes to the file do
 * not appear. Printing goes through the replaceable printDocument callback. The window also
 * maintains its entry in the table of open dialogs, marking it open when shown and closed when it
 * is done or destroyed.
 */
#include "files/conversion_log_window.h"

#include <QFile>
#include <QLocale>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "files/conversion_log.h"
#include "platform/preview/preview_view.h"
#include "platform/preview/preview_widget.h"
#include "platform/preview/printer_output.h"
#include "platform/settings/program_paths.h"
#include "platform/text/conversions.h"
#include "shell/app_state.h"
#include "shell/dialog_table.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

constexpr int kConversionLogWindowDialogIndex = 16;
constexpr int kWidthTwips = 12225;
constexpr int kHeightTwips = 9180;

// A menu caption's access-key marks have no place on a printed page.
QString withoutAccessKeys(QString text)
{
    // A doubled mark is a literal "&", so it is set aside before the single ones are removed:
    // "&Print && Log" becomes "Print & Log".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The default for printDocument. That callback returns nothing, so a failure has to be shown here.
void defaultPrint(const preview::PreviewDoc& doc, QWidget* parent, UserMessages& messages)
{
    const QString pdf = ProgramPaths::dataDir() + QStringLiteral("/ConversionLog.pdf");
    if (auto printed = preview::printWithDialog(doc, parent, pdf); !printed)
        messages.inform(printed.error().message, QString(), UserMessages::Icon::Critical);
}

} // namespace

Result<QString> readConversionLog(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return makeError(std::errc::io_error, path + QStringLiteral(": ") + file.errorString());
    // Bytes that are not valid UTF-8 become replacement characters instead of an error. The file
    // is opened without the text flag, so the CR LF line ends are kept.
    return QString::fromUtf8(file.readAll());
}

void fillConversionLogPreview(preview::PreviewDoc& doc, const AppState& state,
                              const QString& logText, const QDate& today)
{
    doc.setHeader(withoutAccessKeys(GetLangText(state, 88)));
    doc.setFooter(preview::datedPageFooter(today));
    doc.startDoc();
    doc.addText(logText);
    doc.endDoc();
}

ConversionLogWindow::ConversionLogWindow(AppState& state, ShellUi& ui, QWidget* parent)
    : ConversionLogWindow(state, ui, conversionLogPath(), kConversionLogWindowDialogIndex, parent)
{}

ConversionLogWindow::ConversionLogWindow(AppState& state, ShellUi& ui, const QString& logPath,
                                         int dialogIndex, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_state(state),
      m_ui(ui), m_dialogIndex(dialogIndex)
{
    setObjectName(QStringLiteral("frmLogPrint"));
    setWindowTitle(GetLangText(state, 400));
    resize(TextConv::twipsToPixels(kWidthTwips, logicalDpiX()),
           TextConv::twipsToPixels(kHeightTwips, logicalDpiY()));

    auto* menuBar = new QMenuBar(this);
    QMenu* menu = menuBar->addMenu(GetLangText(state, 25));
    m_print = menu->addAction(GetLangText(state, 25));
    menu->addSeparator();
    m_close = menu->addAction(GetLangText(state, 356));
    connect(m_print, &QAction::triggered, this, &ConversionLogWindow::print);
    // reject() ends in the virtual done(), so closing from the menu also clears the entry in the
    // dialog table.
    connect(m_close, &QAction::triggered, this, &QDialog::reject);

    m_preview = new preview::PreviewWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A QDialog has no menu bar of its own; the layout places this one above the preview and keeps
    // room for it.
    layout->setMenuBar(menuBar);
    layout->addWidget(m_preview);

    // The member is public, so a caller can replace it after construction; the messages object is
    // fetched only when something is printed.
    printDocument = [this](const preview::PreviewDoc& doc) {
        defaultPrint(doc, this, m_ui.messages());
    };

    // The main window opens the log only when it exists; one that cannot be
    // read leaves the preview empty, and says why.
    auto text = readConversionLog(logPath);
    if (text)
        fillConversionLogPreview(m_doc, state, text.value(), QDate::currentDate());
    else
        ui.messages().inform(text.error().message, QString(), UserMessages::Icon::Critical);
    // The view is given the address of m_doc, not a document of its own, so m_doc must stay in
    // place while the view uses it. It is set even when the log could not be read.
    m_preview->view()->setDocument(&m_doc);
    m_preview->view()->documentChanged();
    m_preview->view()->setZoom(preview::PreviewView::kOpeningZoom);
}

ConversionLogWindow::~ConversionLogWindow()
{
    // Covers a window deleted without passing through done(). After a normal close this is a
    // second markClosed for the same index, which the table has to accept.
    if (m_dialogIndex != kNoDialogEntry)
        m_ui.dialogs().markClosed(m_dialogIndex);
}

void ConversionLogWindow::showEvent(QShowEvent* event)
{
    // Qt also sends a show event when a minimised window is restored, so markOpen can be called
    // more than once for one window.
    QDialog::showEvent(event);
    if (m_dialogIndex != kNoDialogEntry)
        m_ui.dialogs().markOpen(m_dialogIndex, this);
}

void ConversionLogWindow::done(int result)
{
    // Marked closed before the base class emits finished(), so slots connected to that signal
    // already see the entry cleared.
    if (m_dialogIndex != kNoDialogEntry)
        m_ui.dialogs().markClosed(m_dialogIndex);
    QDialog::done(result);
}

void ConversionLogWindow::print()
{
    // Calling an empty std::function throws, so a callback that was cleared is tested for as well.
    if (m_doc.pageCount() > 0 && printDocument)
        printDocument(m_doc);
}
