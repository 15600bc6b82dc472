#include "sheet/sheet_services.h"

#include "platform/grid/grid.h"
#include "platform/help/help.h"
#include "sheet/duplicate_list.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_services.h"
#include "shell/user_messages.h"

namespace {

class MemoryClipboard : public SheetClipboard
{
public:
    QString text() const override { return m_text; }
    void setText(const QString& text) override { m_text = text; }
    void clear() override { m_text.clear(); }

private:
    QString m_text;
};

// Without a window to ask in, clashing numbers are never overwritten.
class CancellingDuplicateLister : public DuplicateLister
{
public:
    void show(DuplicateList& list) override { list.cmdCancel_Click(); }
};

// Without a window to show it in, nothing is ever chosen from a pick-list.
class NoChoicePicker : public CellPicker
{
public:
    QString pick(CellSelection&) override { return QString(); }
};

} // namespace

void SheetServices::fillMissing(UserMessages& messages)
{
    auto say = [&messages](const char* function) {
        messages.inform(ShellServices::notAvailable(function));
    };
    if (!fetchMmcTables)
        fetchMmcTables = [say](const MmcItem&) {
            say("Reading a sheet from the system");
            return false;
        };
    // Failed means that the failure has already been reported; Refused would make the caller tell
    // the user a second time.
    if (!RequestMsgAndWait)
        RequestMsgAndWait = [say](int) {
            say("Reading a sheet from the system");
            return RequestOutcome::Failed;
        };
    // Refused says that nothing went and that the user knows why; cancelled and linkClosed keep
    // their false defaults.
    if (!UploadTableToSystem)
        UploadTableToSystem = [say](int, int, int) {
            say("Sending a sheet to the system");
            return TableSent{TableSent::Outcome::Refused};
        };
    // Stays silent, because an empty result already has a meaning: it counts as a change.
    if (!tableToSend)
        tableToSend = [](int, int) {
            return std::optional<QByteArray>();
        };
    if (!readBackTable)
        readBackTable = [say](int) {
            say("Reading a table back from the system");
            return ReadBack::Failed;
        };
    if (!keepUnsentSheet)
        keepUnsentSheet = [](int, const QString&, const QStringList&) {
            return QString();
        };
    if (!ResetLinkState)
        ResetLinkState = [] {
        };

    // The mode is set on the grid, not on the cell, so it has to be set again for each cell: with
    // one fixed row and one fixed column, (0, 3) gives None and (1, 1) gives KbdMouse.
    if (!SetEditableOfCell)
        SetEditableOfCell = [](SheetContext& context, int, int row, int col) {
            Grid& grid = context.form.grdForm;
            const bool data = row >= grid.FixedRows() && col >= grid.FixedCols();
            grid.setEditable(data ? GridEditable::KbdMouse : GridEditable::None);
        };

    if (!CheckNumberOfKind)
        CheckNumberOfKind = [](SheetContext&, int, QString&) {
        };

    // The stored lambda keeps only the pointer `function`, so pass string literals, which live as
    // long as the program.
    auto windowCommand = [say](std::function<void(SheetWindow&)>& entry, const char* function) {
        if (!entry)
            entry = [say, function](SheetWindow&) {
                say(function);
            };
    };
    windowCommand(showPrintPreview, "The print preview");
    windowCommand(showKeyPrint, "The key label print");
    windowCommand(ExportSheetToExcel, "The workbook export");
    windowCommand(showFind, "The search dialog");

    if (!inputBox)
        inputBox = [](const QString&, const QString&) {
            return std::optional<QString>();
        };
    if (!showHelpTopic)
        showHelpTopic = [](int language, int contextNumber) {
            return Help::showTopic(language, contextNumber);
        };
    if (!setBusyPointer)
        setBusyPointer = [](bool) {
        };
    if (!duplicateLister) {
        m_ownDuplicateLister = std::make_unique<CancellingDuplicateLister>();
        duplicateLister = m_ownDuplicateLister.get();
    }
    if (!cellPicker) {
        m_ownCellPicker = std::make_unique<NoChoicePicker>();
        cellPicker = m_ownCellPicker.get();
    }
    if (!clipboard) {
        m_ownClipboard = std::make_unique<MemoryClipboard>();
        clipboard = m_ownClipboard.get();
    }
}

QString unkeptChangesText(const AppState& state, const QStringList& leftOut)
{
    // "These changes are not in the file and must be entered again …"
    constexpr int kUnkeptText = 9709;
    if (leftOut.isEmpty())
        return {};
    // Entries A and B are inserted as "A; B" at the text's lowest-numbered place marker.
    return GetLangText(state, kUnkeptText).arg(leftOut.join(QStringLiteral("; ")));
}
