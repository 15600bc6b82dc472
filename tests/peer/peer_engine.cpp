/*
 * Plays the telephone system one 80-byte block at a time. handle() sorts a block by phase, status
 * and id, passes it to upload(), login() or table(), and returns what the line should do: send a
 * reply, carry on, go dead or nothing. gather() stores a finished upload in the same configuration
 * tables that table() serves, so later requests see it. Fault counters are used up on the way, so
 * the order of the checks decides which fault shows first.
 */
#include "peer_engine.h"

#include "peer_bytes.h"

namespace peer {
namespace {

constexpr quint8 kLinkControl = 254;
constexpr quint8 kKeepAlive = 255;
constexpr int kAckEvery = 24;

// Nibble codes of the control statuses, and their E-code bytes.
constexpr int kNoData = 0;
constexpr int kAccepted = 1;
constexpr int kRefused = 2;
constexpr int kBusy = 3;

} // namespace

quint8 PeerEngine::statusOf(int nibbleCode, quint8 eCode) const
{
    return m_config.nibble ? quint8(nibbleCode) : eCode;
}

PeerReply PeerEngine::statusReply(const QByteArray& msg, int nibbleCode, quint8 eCode,
                                  quint8 phase) const
{
    return {
        {block({byteAt(msg, 1), byteAt(msg, 2), phase, controlSeq(), statusOf(nibbleCode, eCode)})},
        {}};
}

QByteArray PeerEngine::identityRecord() const
{
    QByteArray record;
    record.append(char(m_config.systemCode));
    record.append(char(m_config.versionMajor));
    record.append(char(m_config.versionMinor));
    record.append(char(m_config.country));
    // Cut or padded with spaces to four bytes ("12" becomes "12" and two spaces), so the fields
    // behind it keep their places in the 11-byte record.
    record.append(m_config.passcode.left(4).leftJustified(4, ' '));
    record.append(char(m_config.lockOutLimit));
    record.append(char(m_config.versionMajor));
    record.append(char(m_config.versionMinor));
    return record;
}

QByteArray PeerEngine::releaseBlock() const
{
    return block({kLinkControl, 0, kPhaseRequest, controlSeq(), statusOf(kAccepted, 0xE1)});
}

PeerEngine::Answer PeerEngine::handle(const QByteArray& msg, Line line)
{
    if (msg.size() != kBlockSize || byteAt(msg, 0) != 0x01)
        return {};
    received.append(msg);
    const quint8 id = byteAt(msg, 1);
    const quint8 phase = byteAt(msg, 3);
    const quint8 status = byteAt(msg, 7);
    // Decided by phase before anything else, so no later check on status or id sees an upload
    // block.
    if (phase > kPhaseRequest && phase <= 0xF4)
        return upload(msg, line);
    // The PC's acknowledgement, in either variant's code. It must come before the id checks, or
    // one with id 254 or 255 would pass for a login or a keep-alive.
    if (byteAt(msg, 6) == 0 && (status == 0x01 || status == 0xE1)) {
        ++acks;
        return {Kind::Continue, {}};
    }
    if (id == kLinkControl) {
        // Sub-code 0 logs off and gets no answer; any other sub-code is a login.
        if (byteAt(msg, 2) == 0) {
            loggedIn = false;
            ++logoffs;
            return {};
        }
        return {Kind::Reply, login(msg)};
    }
    if (id == kKeepAlive) {
        ++keepAlives;
        return {Kind::Reply, statusReply(msg, kAccepted, 0xE1)};
    }
    if (id == m_faults.failMsgId)
        return {};
    if (id == m_faults.releaseMsgId) {
        loggedIn = false;
        return {Kind::Reply, {{releaseBlock()}, {}}};
    }
    return {Kind::Reply, table(msg)};
}

PeerReply PeerEngine::login(const QByteArray& msg)
{
    if (m_faults.refuseLogin)
        return statusReply(msg, kRefused, 0xE2, kPhaseRequest);
    if (m_faults.busyLogins > 0) {
        --m_faults.busyLogins;
        return statusReply(msg, kBusy, 0xE3, kPhaseRequest);
    }
    if (m_faults.releaseOnLogin)
        return {{releaseBlock()}, {}};
    loggedIn = true;
    ++logins;
    // The family shares the status byte with the result: family 3 gives 0x31. No identity record
    // goes with it.
    if (m_config.nibble)
        return {
            {block({kLinkControl, 1, kPhaseRequest, 0, quint8(m_config.family << 4 | kAccepted)})},
            {}};
    const QByteArray identity = m_faults.loginWithoutIdentity ? QByteArray() : identityRecord();
    return {{block({kLinkControl, 1, kPhaseRequest, 1, 0xE1}, identity)}, {}};
}

bool PeerEngine::answersEvery24thUploadBlock() const
{
    // Kinds 17 and 18: E-code type codes 0x50 and 0x60, nibble families 4 and 3.
    return m_config.nibble ? m_config.family == 3 || m_config.family == 4
                           : m_config.systemCode == 0x50 || m_config.systemCode == 0x60;
}

void PeerEngine::gather(const QByteArray& msg)
{
    const QByteArray header = msg.left(kHeader);
    uploadHeaders.append(header);
    Upload& upload = m_uploading[byteAt(msg, 1)];
    // An unchanged header means the PC repeats its last block, so the earlier copy is cut off
    // before the data is added again. This comes before the test for `complete`: repeating the
    // last block of a 100-byte table must go back to 72 bytes, not to none.
    if (header == upload.lastHeader)
        upload.data.truncate(upload.lastStart);
    else if (upload.complete || seqOf(msg) == 1)
        upload.data.clear();
    upload.complete = false;
    upload.lastHeader = header;
    upload.lastStart = upload.data.size();
    upload.data.append(msg.mid(kHeader, std::min<int>(byteAt(msg, 6), kDataArea)));
    // Only the end mark publishes the data; until then requests get the old table.
    if (m_config.nibble ? seqOf(msg) == 0 : byteAt(msg, 7) == 0xEF) {
        upload.complete = true;
        uploads[byteAt(msg, 1)] = upload.data;
        uploadPhases[byteAt(msg, 1)] = byteAt(msg, 3);
        m_config.tables[byteAt(msg, 1)] = upload.data;
    }
}

PeerEngine::Answer PeerEngine::upload(const QByteArray& msg, Line line)
{
    // uploadHeaders holds refused and repeated blocks too, so they count towards the limit.
    // Setting -1 makes the line drop once.
    if (m_faults.dropAfterUploadBlocks >= 0 &&
        uploadHeaders.size() >= m_faults.dropAfterUploadBlocks) {
        m_faults.dropAfterUploadBlocks = -1;
        return {Kind::DropLine, {}};
    }
    // Asked before failMsgId, so blocks of the failing id also use up the run.
    if (runDropAfter(1) == 0)
        return {Kind::DropLine, {}};
    if (byteAt(msg, 1) == m_faults.failMsgId)
        return {Kind::Reply, statusReply(msg, kNoData, 0xE0, byteAt(msg, 3))};
    // A refused block is not taken in.
    if (m_faults.statusUploads > 0 && m_faults.uploadStatusCode == kRefused) {
        --m_faults.statusUploads;
        uploadHeaders.append(msg.left(kHeader));
        return {Kind::Reply, statusReply(msg, kRefused, 0xE2, byteAt(msg, 3))};
    }
    gather(msg);
    // The block is already gathered; only the answer is held back. Numbers 24 and 48 are answered,
    // and so is 0, the end of a nibble upload.
    if (line == Line::Serial && answersEvery24thUploadBlock() && seqOf(msg) % kAckEvery != 0)
        return {};
    if (m_faults.unansweredUploads > 0) {
        --m_faults.unansweredUploads;
        return {};
    }
    // The answer names the block's message and sub-code; its phase is the
    // upload's, never that of a data reply.
    Header answer{byteAt(msg, 1), byteAt(msg, 2), byteAt(msg, 3), controlSeq(),
                  statusOf(kAccepted, 0xE1)};
    if (m_faults.wrongSubcodeUploads > 0) {
        --m_faults.wrongSubcodeUploads;
        answer.subcode = quint8(answer.subcode + 1);
    } else if (m_faults.statusUploads > 0) {
        --m_faults.statusUploads;
        const int code = m_faults.uploadStatusCode;
        answer.status = statusOf(code, quint8(0xE0 | code));
    }
    return {Kind::Reply, {{block(answer)}, {}}};
}

// Takes `blocks` from the run and returns -1 if they all fit, else how many still get through.
// With 1 left and 3 asked it returns 1 and switches itself off; with 3 left and 3 asked all pass,
// and the next block finds 0.
int PeerEngine::runDropAfter(int blocks)
{
    int& left = m_faults.runBlocksBeforeDrop;
    if (left < 0)
        return -1;
    if (left >= blocks) {
        left -= blocks;
        return -1;
    }
    const int through = left;
    left = -1;
    return through;
}

PeerReply PeerEngine::table(const QByteArray& msg)
{
    if (m_faults.busyReplies > 0) {
        --m_faults.busyReplies;
        return statusReply(msg, kBusy, 0xE3);
    }
    const quint8 id = byteAt(msg, 1);
    if (m_faults.refuseRequests || id == m_faults.refuseMsgId)
        return statusReply(msg, kRefused, 0xE2);
    // value() returns a copy, so the altered byte below never reaches the stored table.
    QByteArray data = m_config.tables.value(id);
    if (data.isEmpty())
        return statusReply(msg, kNoData, 0xE0);
    if (id == m_faults.alteredMsgId && m_faults.alteredByte < data.size())
        data[m_faults.alteredByte] = char(data.at(m_faults.alteredByte) ^ 0x01);

    PeerReply reply;
    // Rounded up: 150 bytes give (150 + 71) / 72 = 3 blocks. Empty data has returned above, so
    // there is at least one.
    const int count = int((data.size() + kDataArea - 1) / kDataArea);
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        const quint16 number = quint16(i + 1);
        Header header{id, 0xFF, kPhaseRequest, number,
                      m_config.nibble ? quint8(0x0F) : quint8(0xFF)};
        if (last && m_config.nibble)
            header.seq = 0;
        else if (last)
            header.status = 0xEF;
        else if (!m_config.nibble && m_faults.dataBlockStatus >= 0)
            header.status = quint8(m_faults.dataBlockStatus);
        reply.blocks.append(block(header, data.mid(i * kDataArea, kDataArea)));
        // Holds indexes from 0, so block number 24 is entered as 23. The last block gets no pause,
        // as nothing follows it.
        if (!last && number % kAckEvery == 0)
            reply.pauseAfter.append(i);
    }
    // The reply keeps all its blocks; dropAfter tells the sender how many to let out before the
    // line goes dead.
    reply.dropAfter = runDropAfter(count);
    return reply;
}

} // namespace peer
