#pragma once

#include <QtGlobal>

#include "link/link_msg.h"
#include "link/telephone_link_upload.h"
#include "platform/result.h"
#include "transfer/record_codec.h"

struct AppState;
class ShellUi;
class TelephoneLink;

/// Sends one table of the working database to the telephone system: the
/// records of the table that db_info names for `msgId`, in the order the
/// system expects (for table 997 the marked entries of `eventLogItem`),
/// under the wait window titled with the MMC's name, which offers Cancel
/// for a table sent alone (a sheet's save). The wait window stays up for the
/// caller to close unless the sending failed and the link told why.
///
/// Succeeds when the table went, and when there was nothing to send
/// (message 0 or 255, no records). Fails, with the user told, when no layout
/// applies to the message or when a value cannot be sent (then nothing of
/// the table goes; the error is not of the upload category), and when the
/// link failed, told as `report` says.
[[nodiscard]] Result<void> UploadTableToSystem(AppState& state, TelephoneLink& link, ShellUi& ui,
                                               quint8 msgId, LinkPhase phase, int eventLogItem = 1,
                                               UploadReport report = UploadReport::ByLink,
                                               LackingLetters lacking = LackingLetters::Refuse);
