#include "link/log_in.h"

#include <QFileInfo>

#include "link/link_msg.h"
#include "link/telephone_link.h"
#include "platform/dao/database.h"
#include "platform/dao/transaction.h"
#include "shell/app_state.h"

LogInDownloadOutcome downloadLogInTables(TelephoneLink& link, AppState& state)
{
    for (const quint8 msgId : kLogInDownloads) {
        link.RequestMsgAndWait(msgId);
        if (state.gUserCancel)
            return LogInDownloadOutcome::Cancelled;
        if (link.context().gLinkState == LinkState::Failed)
            return LogInDownloadOutcome::Failed;
        // The on-line sheets go by these tables: older rows must not pass
        // for the system's.
        if (link.context().gLinkState == LinkState::NotStored) {
            link.reportNotStored();
            return LogInDownloadOutcome::NotStored;
        }
    }
    return LogInDownloadOutcome::Done;
}

Result<void> clearSystemPasscode(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    auto db = dao::Database::open(path);
    if (!db)
        return db.error();
    // The freed bytes are overwritten, so the passcode does not linger in the file.
    if (auto secure = db->scalar(QStringLiteral("PRAGMA secure_delete = ON")); !secure)
        return secure.error();
    // Both places at once, or neither: a passcode left in one is still there.
    auto tx = db->transaction();
    if (!tx)
        return tx.error();
    // The passcode is the fifth field of the identity record.
    constexpr int kPasscodeField = 4;
    const QString identity = QString::number(kIdentityTable);
    if (db->hasTable(identity)) {
        auto fields = db->fields(identity);
        if (!fields)
            return fields.error();
        if (fields->size() > kPasscodeField)
            if (auto cleared =
                    db->updateRows(identity, {{fields->at(kPasscodeField).name, QVariant()}});
                !cleared)
                return cleared.error();
    }
    if (db->hasTable(QStringLiteral("801")))
        if (auto cleared = db->deleteRows(QStringLiteral("801")); !cleared)
            return cleared.error();
    return tx->commit();
}

void installLogInLink(PasscodeServices& services, TelephoneLink& link, AppState& state)
{
    services.downloadLogInTables = [&link, &state] {
        return downloadLogInTables(link, state);
    };
    services.setLockOutLimit = [&link](int limit) {
        link.context().gLockOutLimit = quint8(std::clamp(limit, 0, 255));
    };
}
