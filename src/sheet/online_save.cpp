// A sheet's Save on-line: the tables the save changed go to the telephone
// system, and a sending that did not go through says what the system may
// hold and keeps the change where it can be sent again or seen.

#include <QDir>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_services.h"
#include "sheet/sheet_window.h"
#include "sheet/sheet_workspace.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/mmc_item.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"
#include "shell/wait_indicator.h"

namespace {

constexpr int kOnlineSavePhase = 241;
constexpr int kOnlineSaveEventLog = 997;

// The status bar after a Save on-line.
constexpr int kOnlineSaveSavedText = 9417;
constexpr int kOnlineSaveNoChangeText = 9418;
constexpr int kSentText = 9431;
constexpr int kNothingToSendText = 9432;
constexpr int kAlreadyHeldText = 9434;
// A table that did not go through; each names the sheet.
constexpr int kNotSentText = 9435;
constexpr int kStoppedBeforeText = 9436;
constexpr int kUnconfirmedText = 9437;
constexpr int kStoppedText = 9438;
constexpr int kReadBackQuestion = 9439;
constexpr int kKeptOnSheetText = 9440;
constexpr int kHeldText = 9441;
constexpr int kNotHeldText = 9442;
constexpr int kNotReadBackText = 9443;
constexpr int kLinkClosedText = 9444;
constexpr int kMayHoldText = 9445;
constexpr int kNothingWentText = 9446;
constexpr int kKeptInText = 9447;
constexpr int kSystemRefusedText = 9705;
constexpr int kRefusedItText = 9706;
// The changes a print does not hold, named without their values.
constexpr int kPasscodeOfText = 9707;
constexpr int kPasscodeText = 9711;
constexpr int kCommandText = 9708;
// The sheet that gives the system a command, which no print holds.
constexpr int kCommandSheet = 811;
constexpr int kReadBackTitle = 9448;
constexpr int kEmptiedText = 9572;
constexpr int kWouldEmptyText = 9740;
constexpr int kOnlineSaveErrorTitle = 2301;
// The sheets after which the system drops the link.
constexpr int kDropsLinkQuestion = 9700;
constexpr int kDroppedLinkText = 9701;
constexpr int kClosedMeanwhileText = 9702;
constexpr int kOffLineTitle = 2280;

// The tables a save sends on-line, in order.
QList<int> uploadList(int mmc)
{
    if (mmc == 999)
        return {999, 9991};
    if (mmc == 750)
        return {899, 750};
    return {mmc};
}

} // namespace

int SheetWindow::eventLogItemOf(int table) const
{
    // The event log sends the marked entries of the page this window shows;
    // without a page chosen, item 1's, as an upload without a window does.
    return table == kOnlineSaveEventLog && m_form.cboGroup.ListIndex() == 0 ? 0 : 1;
}

QList<SheetWindow::TableOnLine> SheetWindow::tablesOnLine(int mmc)
{
    QList<TableOnLine> tables;
    for (int table : uploadList(mmc)) {
        dao::Recordset rows = m_context.info.rows(
            QStringLiteral("tree_text"), dao::Criteria().eq(QStringLiteral("mmc_no"), table));
        if (rows.isEOF())
            continue;
        const int msgId = rows.value(QStringLiteral("msg_id")).toInt();
        tables << TableOnLine{table, msgId, m_services.tableToSend(msgId, eventLogItemOf(table))};
    }
    return tables;
}

Result<void> SheetWindow::refuseEmptiedTables(const QList<TableOnLine>& tables)
{
    for (const TableOnLine& table : tables) {
        // The event log without marks has nothing to clear.
        if (table.table == kOnlineSaveEventLog || !table.before || table.before->isEmpty())
            continue;
        if (const auto now = m_services.tableToSend(table.msgId, eventLogItemOf(table.table));
            now && now->isEmpty())
            return Error{std::make_error_code(std::errc::operation_not_permitted),
                         GetLangText(m_context.state, kWouldEmptyText)
                             .arg(u'"' + sheetTitle() + u'"')};
    }
    return {};
}

void SheetWindow::uploadAfterSave(bool edited, const QList<TableOnLine>& tables)
{
    AppState& state = m_context.state;
    ShellServices& shell = m_workspace.shell();
    WaitIndicator& wait = m_context.ui.waitIndicator();
    // An earlier save that did not reach the system goes whole; otherwise
    // only what this save changed goes, and an untouched sheet sends nothing.
    const bool pending = !m_form.edit.gSheetSent;
    QList<TableOnLine> changed;
    QList<std::optional<QByteArray>> now;
    if (edited || pending)
        for (const TableOnLine& table : tables) {
            const auto bytes = m_services.tableToSend(table.msgId, eventLogItemOf(table.table));
            if (pending || !table.before || bytes != table.before) {
                changed << table;
                now << bytes;
            }
        }
    if (changed.isEmpty()) {
        // Nothing left to send: the system holds what the sheet shows, or
        // the sheet has no table that goes to it.
        m_form.edit.gSheetSent = true;
        wait.HideWaitMessage();
        const int said = tables.isEmpty()
                             ? (edited ? kOnlineSaveSavedText : kOnlineSaveNoChangeText)
                             : (edited ? kAlreadyHeldText : kNothingToSendText);
        m_context.ui.showStatus(GetLangText(state, said));
        return;
    }

    // What was saved is not on the system until every table has gone; a
    // failed upload leaves the sheet to be sent again.
    m_form.edit.gSheetSent = false;
    const int mmc = this->mmc();
    const QString name = u'"' + sheetTitle() + u'"';
    if (mmc == 811 || mmc == 812) {
        wait.HideWaitMessage();
        const bool send = m_context.ui.messages().askYesNo(
            GetLangText(state, kDropsLinkQuestion).arg(name), GetLangText(state, kOffLineTitle));
        if (!send)
            m_context.ui.showStatus(GetLangText(state, kNotSentText).arg(name) + u' ' +
                                    GetLangText(state, kKeptOnSheetText));
        // The link may have gone while the question was up.
        if (!send || m_unloaded || !state.gOnLine) {
            keepIfTheLinkWent();
            return;
        }
    }
    bool sentAny = false;
    for (qsizetype i = 0; i < changed.size(); ++i) {
        const TableOnLine& table = changed.at(i);
        // A table left without records cannot go: the system would keep
        // what it holds without a word. The event log without marks has
        // nothing to clear.
        if (table.table != kOnlineSaveEventLog && now.at(i) && now.at(i)->isEmpty()) {
            wait.HideWaitMessage();
            m_context.ui.messages().inform(
                GetLangText(state, kEmptiedText).arg(u'"' + sheetTitle() + u'"'),
                GetLangText(state, kOnlineSaveErrorTitle), UserMessages::Icon::Exclamation);
            continue;
        }
        sentAny = true;
        shell.EnableLinkTimers(false);
        const TableSent sent = m_services.UploadTableToSystem(table.msgId, kOnlineSavePhase,
                                                              eventLogItemOf(table.table));
        if (sent.outcome != TableSent::Outcome::Sent) {
            wait.HideWaitMessage();
            reportUnsent(table, sent, i == changed.size() - 1);
            if (state.gOnLine)
                shell.EnableLinkTimers(true);
            return;
        }
        if (mmc == 811 || mmc == 812 || ((mmc == 830 || mmc == 8301) && state.gDropLinkAfterSave)) {
            // The system drops the link itself after these: no log-off.
            m_context.ui.showStatus(GetLangText(state, kSentText));
            state.gOnLine = false;
            shell.GoOffLine();
            m_context.ui.messages().inform(GetLangText(state, kDroppedLinkText).arg(name),
                                           GetLangText(state, kOffLineTitle),
                                           UserMessages::Icon::Information);
            return;
        }
    }
    wait.HideWaitMessage();
    m_services.ResetLinkState();
    shell.EnableLinkTimers(true);
    // Nothing is left that a Save could send.
    m_form.edit.gSheetSent = true;
    m_context.ui.showStatus(GetLangText(state, sentAny ? kSentText : kOnlineSaveSavedText));
}

QString SheetWindow::sheetTitle() const
{
    const int mmc = this->mmc();
    for (const MmcItem& item : m_context.state.gMmcList)
        if (item.mmc_no == mmc)
            return item.mmc_title;
    return QString::number(mmc);
}

void SheetWindow::reportUnsent(const TableOnLine& table, const TableSent& sent, bool last)
{
    using Outcome = TableSent::Outcome;
    if (sent.outcome == Outcome::Refused)
        return; // the table upload has said why
    AppState& state = m_context.state;
    if (sent.linkClosed) {
        // The sheet closes with the link: what the save wrote is kept before
        // the working copy goes.
        const int held = sent.outcome == Outcome::Unconfirmed     ? kMayHoldText
                         : sent.outcome == Outcome::SystemRefused ? kRefusedItText
                                                                  : kNothingWentText;
        keepUnsent(GetLangText(state, kLinkClosedText).arg(u'"' + sheetTitle() + u'"') + u' ' +
                   GetLangText(state, held));
        return;
    }
    tellWhatTheSystemMayHold(table, sent, last);
    keepIfTheLinkWent();
}

void SheetWindow::keepIfTheLinkWent()
{
    // The link may have gone while a box was up, closing the sheet: the
    // change it left there is kept as for a link that closed during the
    // sending.
    if ((m_unloaded || !m_context.state.gOnLine) && !m_form.edit.gSheetSent)
        keepUnsent(
            GetLangText(m_context.state, kClosedMeanwhileText).arg(u'"' + sheetTitle() + u'"'));
}

QStringList SheetWindow::changesThePrintLeavesOut()
{
    const AppState& state = m_context.state;
    const Grid& grid = m_form.grdForm;
    const textletters::ShownTexts& shown = m_context.window.shownTexts;
    QStringList named;
    // A passcode is never printed, nor named by what it holds: by the
    // station its row's last fixed column shows, on a sheet of stations.
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col) {
            if (!grid.cellSecret(row, col) || shown.unchanged(grid, row, col))
                continue;
            const int labelCol = grid.FixedCols() - 1;
            named << (labelCol < 0 ? GetLangText(state, kPasscodeText)
                                   : GetLangText(state, kPasscodeOfText)
                                         .arg(grid.TextMatrix(row, labelCol).trimmed()));
        }
    if (mmc() == kCommandSheet && grid.Rows() > 1 && grid.Cols() > 0 &&
        !shown.unchanged(grid, 1, 0))
        named << GetLangText(state, kCommandText).arg(grid.TextMatrix(1, 0).trimmed());
    return named;
}

void SheetWindow::keepUnsent(const QString& head)
{
    AppState& state = m_context.state;
    QString told = head;
    const QStringList leftOut = changesThePrintLeavesOut();
    if (const QString kept = m_services.keepUnsentSheet(mmc(), sheetTitle(), leftOut);
        !kept.isEmpty()) {
        told += QStringLiteral("\r\n") +
                GetLangText(state, kKeptInText).arg(QDir::toNativeSeparators(kept));
        if (const QString unkept = unkeptChangesText(state, leftOut); !unkept.isEmpty())
            told += QStringLiteral("\r\n") + unkept;
    }
    m_context.ui.messages().inform(told, GetLangText(state, kOnlineSaveErrorTitle),
                                   UserMessages::Icon::Exclamation);
}

void SheetWindow::tellWhatTheSystemMayHold(const TableOnLine& table, const TableSent& sent,
                                           bool last)
{
    using Outcome = TableSent::Outcome;
    AppState& state = m_context.state;
    UserMessages& messages = m_context.ui.messages();
    const QString name = u'"' + sheetTitle() + u'"';
    auto text = [&state](int number) {
        return GetLangText(state, number);
    };
    const QString keptOnSheet = u' ' + text(kKeptOnSheetText);
    const QString errorTitle = text(kOnlineSaveErrorTitle);

    if (sent.outcome == Outcome::NotSent) {
        messages.inform(text(sent.cancelled ? kStoppedBeforeText : kNotSentText).arg(name) +
                            keptOnSheet,
                        errorTitle, UserMessages::Icon::Exclamation);
        return;
    }
    // Nothing to read back: the system said it does not hold it.
    if (sent.outcome == Outcome::SystemRefused) {
        messages.inform(text(kSystemRefusedText).arg(name) + keptOnSheet, errorTitle,
                        UserMessages::Icon::Exclamation);
        return;
    }
    const QString unconfirmed = text(sent.cancelled ? kStoppedText : kUnconfirmedText).arg(name);
    // The log's marks say what to clear: read back, they tell nothing.
    if (table.table == kOnlineSaveEventLog) {
        messages.inform(unconfirmed + keptOnSheet, errorTitle, UserMessages::Icon::Exclamation);
        return;
    }
    if (!messages.askYesNo(unconfirmed + QStringLiteral("\r\n") + text(kReadBackQuestion),
                           errorTitle))
        return; // left unsent: Save, or closing the sheet, sends it again
    if (m_unloaded || !state.gOnLine)
        return;
    switch (m_services.readBackTable(table.msgId)) {
    case ReadBack::Same:
        m_form.edit.gSheetSent = last;
        messages.inform(text(kHeldText).arg(name), text(kReadBackTitle),
                        UserMessages::Icon::Information);
        return;
    case ReadBack::NotSame:
        messages.inform(text(kNotHeldText).arg(name) + keptOnSheet, text(kReadBackTitle),
                        UserMessages::Icon::Exclamation);
        return;
    case ReadBack::Failed:
        messages.inform(text(kNotReadBackText).arg(name) + keptOnSheet, text(kReadBackTitle),
                        UserMessages::Icon::Exclamation);
        return;
    }
}
