#pragma once

#include <QByteArray>
#include <QString>

#include "link/link_msg.h"

/// The link's own state, beside the shared AppState: the outcome of the
/// last exchange and what the supervision counts.
struct LinkContext
{
    /// The outcome of the last exchange; every caller of the link reads it.
    LinkState gLinkState = LinkState::Ok;
    /// The message id of the exchange in progress; 255 when idle.
    quint8 gCurMsgId = kMsgKeepAlive;
    /// The data of the last reply, in block order.
    QByteArray gRxData;
    /// Why the data of the last reply could not be stored (NotStored), in
    /// words for the user.
    QString storeFailure;
    bool gFirstBlockSent = false;
    /// Bytes of the current upload went on the line: given up after that,
    /// the table may still have reached the system.
    bool uploadWritten = false;
    /// Inactivity ticks since the last transfer, and the number after which
    /// the PC goes off-line (0: never).
    int gLockOutCount = 0;
    quint8 gLockOutLimit = 5;
};
