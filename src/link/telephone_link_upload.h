#pragma once

#include <system_error>

#include <QByteArrayView>
#include <QList>

#include "link/link_msg.h"
#include "platform/result.h"

/// Why an upload of a table to the telephone system stopped short.
enum class UploadErrc
{
    /// The records cannot go out as blocks: a record size outside 1 to 255,
    /// no whole records, or more blocks than seq_no counts.
    Unsendable = 1,
    /// The TCP connection is gone.
    NoConnection,
    /// The system took no frame of the block (serial).
    NotAccepted,
    /// Ten attempts at one block brought no good answer.
    NoAnswer,
    /// The user stopped the upload.
    Cancelled,
    /// The system refused a block: it does not hold the table.
    Refused,
};

const std::error_category& uploadCategory();

/// Who tells the user why an upload failed: the link, with its own boxes,
/// or its caller, who knows what the table was for (a sheet's save).
enum class UploadReport
{
    ByLink,
    ByCaller,
};

inline std::error_code make_error_code(UploadErrc e)
{
    return {static_cast<int>(e), uploadCategory()};
}

template <> struct std::is_error_code_enum<UploadErrc> : std::true_type
{};

/// A block of an upload, and where the progress bar (0 to 100) stands while
/// it goes out.
struct UploadBlock
{
    LinkMsg msg;
    double progress = 0;
};

/// seq_no is counted in a signed 16-bit value by the systems.
constexpr int kMaxUploadBlocks = 0x7FFF;

/// Cuts records of `recordSize` bytes, packed back to back, into the blocks
/// of one upload: whole records per block when they fit in 72 bytes, else
/// each record in parts whose sub-code counts down to 0; blocks numbered
/// from 1, the last marked as `variant` marks it, unused data bytes 0xFF.
Result<QList<UploadBlock>> cutUploadBlocks(quint8 msgId, LinkPhase phase, int recordSize,
                                           QByteArrayView records, ProtocolVariant variant);

/// Whether the PC waits for the system's answer to `block` on a serial
/// line: systems of kinds 17 and 18 answer only blocks numbered a multiple
/// of 24, 0 included.
bool awaitsSerialUploadAnswer(const LinkMsg& block, quint8 systemKind);

/// Whether a serial answer accepts `block`: the same message id and
/// sub-code, and an acknowledgement of either variant (0x01 or 0xE1).
bool acceptsUploadBlock(const LinkMsg& block, const LinkMsg& answer);
/// Whether a serial answer refuses `block`: the same message id and
/// sub-code, and a refusal of either variant (0x02 or 0xE2).
bool refusesUploadBlock(const LinkMsg& block, const LinkMsg& answer);
