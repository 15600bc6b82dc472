#include "transfer/table_upload.h"

#include "link/telephone_link.h"
#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"
#include "shell/wait_indicator.h"
#include "transfer/record_codec.h"

namespace {

constexpr int kSendingText = 6025;
constexpr int kUploadFailedText = 2300;
constexpr int kUploadFailedTitle = 2301;

// The title text of the MMC that the message carries, when a tree row of it
// applies.
std::optional<int> titleTextOf(AppState& state, quint8 msgId)
{
    auto rows = state.gSheetInfoDb.openTable(QStringLiteral("tree_text"),
                                             dao::Criteria().eq(QStringLiteral("msg_id"), msgId));
    if (!rows)
        return std::nullopt;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
        if (rowApplies(state, rows.value()))
            return rows->value(QStringLiteral("title_id")).toInt();
    return std::nullopt;
}

} // namespace

Result<void> UploadTableToSystem(AppState& state, TelephoneLink& link, ShellUi& ui, quint8 msgId,
                                 LinkPhase phase, int eventLogItem, UploadReport report,
                                 LackingLetters lacking)
{
    if (msgId == 0 || msgId == kMsgKeepAlive)
        return {};
    WaitIndicator& wait = ui.waitIndicator();
    if (const auto title = titleTextOf(state, msgId))
        wait.ShowWaitMessage(GetLangText(state, *title), GetLangText(state, kSendingText));
    // A silent system must not hold a sheet's save for minutes.
    if (phase == LinkPhase::UploadOne)
        wait.setCancelVisible(true);

    // Nothing goes unless the whole table can go; the box comes after the
    // wait window so that it is not hidden behind it.
    auto refuse = [&](const QString& why) -> Result<void> {
        wait.HideWaitMessage();
        ui.messages().inform(GetLangText(state, kUploadFailedText) + QStringLiteral("\r\n") + why,
                             GetLangText(state, kUploadFailedTitle), UserMessages::Icon::Critical);
        return Error{std::make_error_code(std::errc::invalid_argument), why};
    };
    auto upload = encodeTableForUpload(state, msgId, eventLogItem, lacking);
    if (!upload)
        return refuse(upload.error().message);
    if (upload->mmcNo == 0)
        return refuse(QStringLiteral("No table layout applies to message %1 on this system; "
                                     "nothing was sent.")
                          .arg(msgId));
    if (upload->data.isEmpty()) {
        wait.HideWaitMessage();
        return {};
    }
    return link.TxUploadBlocks(msgId, phase, upload->recordSize, upload->data, report);
}
