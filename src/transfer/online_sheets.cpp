#include "transfer/online_sheets.h"

#include <QTemporaryDir>

#include "link/telephone_link.h"
#include "platform/dao/database.h"
#include "sheet/sheet_services.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/mmc_item.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"
#include "shell/wait_indicator.h"
#include "transfer/record_codec.h"
#include "transfer/table_compare.h"
#include "transfer/table_upload.h"

namespace {

constexpr quint8 kKeyedMsg = 237;
constexpr int kKeyedLength = 6;
constexpr int kEntryPrompt = 2362;
constexpr int kEntryTitle = 2363;
constexpr int kNoEntryText = 2306;
constexpr int kNothingReadText = 2324;
constexpr int kErrorTitle = 2024;
constexpr int kReadingText = 6028;
constexpr int kReadingBackText = 9449;
constexpr int kRefusedText = 9641;
constexpr int kPleaseWaitText = 6020;
// "The opening of %1 was stopped: ...", the sheet's title in quotes.
constexpr int kOpeningStoppedText = 9622;

// Only a reply stored whole is done. One the working copy did not take is
// told here, as the link leaves that to its callers: the sheets then treat
// it as a failure the link side has told.
RequestOutcome outcomeOf(TelephoneLink& link)
{
    switch (link.context().gLinkState) {
    case LinkState::Ok:
        return RequestOutcome::Done;
    case LinkState::NoData:
        return RequestOutcome::NoData;
    case LinkState::Refused:
        return RequestOutcome::Refused;
    case LinkState::Released:
        return RequestOutcome::Released;
    case LinkState::NotStored:
        link.reportNotStored();
        return RequestOutcome::Failed;
    case LinkState::Failed:
    case LinkState::Busy:
        break;
    }
    return RequestOutcome::Failed;
}

// Reads the tables of a sheet about to open; false when it must not open.
bool fetchTables(const MmcItem& item, SheetServices& sheets, ShellServices& shell,
                 TelephoneLink& link, AppState& state, ShellUi& ui)
{
    QString entry;
    if (item.msg_id == kKeyedMsg) {
        const auto typed =
            sheets.inputBox(GetLangText(state, kEntryPrompt), GetLangText(state, kEntryTitle));
        if (!typed || typed->isEmpty()) {
            ui.messages().inform(GetLangText(state, kNoEntryText) +
                                     GetLangText(state, kNothingReadText),
                                 GetLangText(state, kErrorTitle));
            return false;
        }
        entry = keyedEntry(*typed);
    }
    // The workspace closes the wait window and turns the timers back on.
    shell.EnableLinkTimers(false);
    WaitIndicator& wait = ui.waitIndicator();
    wait.ShowWaitMessage(item.mmc_title, GetLangText(state, kReadingText));
    // A system that does not answer holds the opening for the whole reply
    // wait: the user may stop it.
    wait.setCancelVisible(true);
    for (const quint8 msgId : requestsForEntry(item.msg_id)) {
        link.RequestMsgAndWait(msgId, kSubcodeRequest, entry);
        // Looked at whatever the outcome: the next request would forget a
        // Cancel that came with this one's last reply.
        if (state.gUserCancel) {
            wait.HideWaitMessage();
            ui.messages().inform(
                GetLangText(state, kOpeningStoppedText).arg(u'"' + item.mmc_title + u'"'),
                QString(), UserMessages::Icon::Information);
            return false;
        }
        switch (outcomeOf(link)) {
        case RequestOutcome::Failed:
        case RequestOutcome::Released:
            return false; // the link has said why
        case RequestOutcome::NoData:
            ui.waitIndicator().HideWaitMessage();
            ui.messages().inform(QStringLiteral("No corresponding MMC...."));
            return false;
        case RequestOutcome::Refused:
            ui.waitIndicator().HideWaitMessage();
            ui.messages().inform(GetLangText(state, kRefusedText), QString(),
                                 UserMessages::Icon::Exclamation);
            return false;
        case RequestOutcome::Done:
            break;
        }
    }
    return true;
}

// A sheet's own request (a sub-sheet) behind the wait window, which it
// closes again: the sheet window stays usable otherwise, and a system that
// does not answer would hold it with no word and no way out.
void requestWithWait(AppState& state, TelephoneLink& link, ShellUi& ui, quint8 msgId)
{
    WaitIndicator& wait = ui.waitIndicator();
    wait.ShowWaitMessage(GetLangText(state, kReadingText), GetLangText(state, kPleaseWaitText));
    wait.setCancelVisible(true);
    link.RequestMsgAndWait(msgId);
    wait.setCancelVisible(false);
    wait.HideWaitMessage();
}

// Sends one table of a saved sheet; the sheet tells the user what became
// of it, but for a table that cannot go as it stands.
TableSent sendSheetTable(AppState& state, TelephoneLink& link, ShellUi& ui, int msgId,
                         LinkPhase phase, int eventLogItem)
{
    const auto sent = UploadTableToSystem(state, link, ui, quint8(msgId), phase, eventLogItem,
                                          UploadReport::ByCaller);
    if (sent)
        return {};
    const std::error_code why = sent.error().code;
    if (why.category() != uploadCategory() || why == UploadErrc::Unsendable)
        return TableSent{TableSent::Outcome::Refused};
    TableSent told;
    told.outcome = why == UploadErrc::Refused     ? TableSent::Outcome::SystemRefused
                   : link.context().uploadWritten ? TableSent::Outcome::Unconfirmed
                                                  : TableSent::Outcome::NotSent;
    told.cancelled = why == UploadErrc::Cancelled;
    told.linkClosed = link.lineLost() || !state.gOnLine;
    return told;
}

// Reads a table back from the system into the working copy and compares it
// with what was there; unless they are the same, the working copy gets its
// own back, so that a Save sends it again.
ReadBack readBack(AppState& state, TelephoneLink& link, ShellUi& ui, int msgId)
{
    const QString table = QString::number(GetMmcNoOfMsgId(state, quint8(msgId)));
    const QTemporaryDir dir;
    const QString keptPath = dir.filePath(QStringLiteral("sent.db"));
    auto kept = dao::Database::create(keptPath);
    if (!kept || !state.gWorkDb.copyTableTo(keptPath, table))
        return ReadBack::Failed;
    WaitIndicator& wait = ui.waitIndicator();
    wait.ShowWaitMessage(GetLangText(state, kReadingBackText), GetLangText(state, kReadingText));
    wait.setCancelVisible(true);
    link.RequestMsgAndWait(quint8(msgId));
    ReadBack found = ReadBack::Failed;
    if (link.context().gLinkState == LinkState::Ok)
        found = CompareTable(state, *kept, quint8(msgId)) ? ReadBack::Same : ReadBack::NotSame;
    else if (link.context().gLinkState == LinkState::NoData)
        found = ReadBack::NotSame;
    wait.HideWaitMessage();
    if (found != ReadBack::Same && state.gWorkDb.isOpen())
        if (auto restored = state.gWorkDb.replaceRowsFrom(keptPath, table); !restored)
            qWarning().noquote() << "the working copy lost the saved table" << table << ":"
                                 << restored.error().message;
    return found;
}

} // namespace

QList<quint8> requestsForEntry(quint8 msgId)
{
    // The companion read first, except where the system wants it after.
    switch (msgId) {
    case 6:
    case 173:
        return {111, msgId};
    case 12:
        return {181, 12};
    case 46:
        return {228, 46};
    case 47:
        return {229, 47};
    case 62:
        return {57, 62};
    case 82:
        return {241, 82};
    case 89:
        return {88, 89};
    case 95:
        return {23, 95};
    case 144:
        return {144, 145};
    case 163:
        return {163, 15};
    default:
        return {msgId};
    }
}

QString keyedEntry(const QString& typed)
{
    return typed.left(kKeyedLength).rightJustified(kKeyedLength, QLatin1Char('0'));
}

void installOnlineSheets(SheetServices& sheets, ShellServices& shell, TelephoneLink& link,
                         AppState& state, ShellUi& ui)
{
    sheets.fetchMmcTables = [&sheets, &shell, &link, &state, &ui](const MmcItem& item) {
        return fetchTables(item, sheets, shell, link, state, ui);
    };
    sheets.RequestMsgAndWait = [&link, &state, &ui](int msgId) {
        requestWithWait(state, link, ui, quint8(msgId));
        return outcomeOf(link);
    };
    sheets.UploadTableToSystem = [&link, &state, &ui](int msgId, int phase, int eventLogItem) {
        return sendSheetTable(state, link, ui, msgId, LinkPhase(phase), eventLogItem);
    };
    sheets.tableToSend = [&state](int msgId, int eventLogItem) -> std::optional<QByteArray> {
        // Without a layout nothing tells what would go.
        auto upload = encodeTableForUpload(state, quint8(msgId), eventLogItem);
        if (!upload || upload->mmcNo == 0)
            return std::nullopt;
        return upload->data;
    };
    sheets.readBackTable = [&link, &state, &ui](int msgId) {
        return readBack(state, link, ui, msgId);
    };
    sheets.ResetLinkState = [&link] {
        link.ResetLinkState();
    };
}
