#pragma once

#include <functional>

#include <QDate>
#include <QDialog>

#include "platform/preview/preview_doc.h"
#include "platform/result.h"

class QAction;
class ShellUi;
struct AppState;

namespace preview {
class PreviewWidget;
}

/// The log as text: its bytes in UTF-8, whatever the language it was
/// written under.
Result<QString> readConversionLog(const QString& path);

/// The log as the preview shows it: page header text 88, the date at the
/// left of the footer and the page number at its right, and the log's text
/// in one piece, its empty lines kept.
void fillConversionLogPreview(preview::PreviewDoc& doc, const AppState& state,
                              const QString& logText, const QDate& today);

/// The conversion log window: the last version-up's conversion.log in the
/// print preview, with a menu to print it or close the window.
class ConversionLogWindow : public QDialog
{
    Q_OBJECT

public:
    /// The window has no entry in the table of open dialogs.
    static constexpr int kNoDialogEntry = -1;

    ConversionLogWindow(AppState& state, ShellUi& ui, QWidget* parent = nullptr);
    /// The window over another log of the same kind, `logPath`, with the
    /// entry `dialogIndex` in the table of open dialogs.
    ConversionLogWindow(AppState& state, ShellUi& ui, const QString& logPath, int dialogIndex,
                        QWidget* parent = nullptr);
    ~ConversionLogWindow() override;

    const preview::PreviewDoc& document() const { return m_doc; }
    preview::PreviewWidget* preview() const { return m_preview; }
    QAction* printAction() const { return m_print; }
    QAction* closeAction() const { return m_close; }

    /// Prints the document; by default through the platform's print dialog.
    std::function<void(const preview::PreviewDoc&)> printDocument;

public slots:
    /// Prints when the document has pages; nothing otherwise.
    void print();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppState& m_state;
    ShellUi& m_ui;
    int m_dialogIndex;
    preview::PreviewDoc m_doc;
    preview::PreviewWidget* m_preview = nullptr;
    QAction* m_print = nullptr;
    QAction* m_close = nullptr;
};
