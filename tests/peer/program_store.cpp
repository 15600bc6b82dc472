/*
 * Plays the program store: it lists its files, takes uploads and deletes files by name. handle()
 * turns one message of the PC into the replies to it. Over TCP, onReadyRead() cuts the byte stream
 * into messages for it, while serial uploads bring their data to handle() in blocks with a header.
 * Both ways count down m_dataLeft, which the upload's start sets; over TCP, bytes are file
 * contents and not messages as long as it is above 0. The faults change or hold back replies on
 * the way.
 */
#include "program_store.h"

#include "peer_bytes.h"
#include "tcp_peer.h"

namespace peer {
namespace {

constexpr quint8 kList = 18;
constexpr quint8 kUpload = 19;
constexpr quint8 kProgress = 20;
constexpr quint8 kDelete = 21;
constexpr quint8 kLast = 0xEF;
// Room for the header, the fixed part and four entries: 8 + 20 + 4 * 36 = 172.
constexpr int kListBlockSize = 172;
constexpr int kEntriesPerBlock = 4;
constexpr int kNameSize = 11;
constexpr int kSplitPauseMs = 30;

// Most significant byte first: 0x01020304 is appended as 01 02 03 04. read32() reads the same
// order.
void append32(QByteArray& bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(value >> shift & 0xFF));
}

quint32 read32(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | byteAt(bytes, at + i);
    return value;
}

// Bytes 4 and 5 are fixed at 00 01, so the later blocks of a long list carry the same number as
// the first.
QByteArray header(quint8 id, quint8 dataLen, quint8 status)
{
    QByteArray bytes;
    for (const quint8 b :
         {quint8(0xFA), id, quint8(0xFF), quint8(0xFF), quint8(0), quint8(1), dataLen, status})
        bytes.append(char(b));
    return bytes;
}

// The length of a message of the PC, by its id.
int messageSize(quint8 id)
{
    // 0 stands for an id that is not known; onReadyRead() then cannot tell where the next message
    // starts and empties its buffer.
    switch (id) {
    case kList:
        return 8;
    case kUpload:
        return 48;
    case kDelete:
        return 20;
    default:
        return 0;
    }
}

} // namespace

ProgramStore::ProgramStore(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ProgramStore::onNewConnection);
    // Fires once per start: sendQueued() starts it again for as long as pieces are left.
    m_pace.setSingleShot(true);
    m_pace.setInterval(kSplitPauseMs);
    connect(&m_pace, &QTimer::timeout, this, &ProgramStore::sendQueued);
}

QList<QByteArray> ProgramStore::listBlocks() const
{
    QList<QByteArray> blocks;
    const qsizetype count = m_config.files.size();
    // The test for first == 0 gives an empty store one block without entries, so the result is
    // never empty. Six files make two blocks, with 4 and 2 entries.
    for (qsizetype first = 0; first == 0 || first < count; first += kEntriesPerBlock) {
        const qsizetype entries = std::min<qsizetype>(kEntriesPerBlock, count - first);
        const bool last = first + kEntriesPerBlock >= count;
        // 20 bytes are the two sizes, the 11-byte name and the flag; 36 are a name of 12, a size
        // of 4 and a date of 20. A full block thus has length 164, and one with two entries 92.
        QByteArray block = header(kList, quint8(20 + 36 * entries), last ? kLast : 0xFF);
        append32(block, m_config.totalSize);
        append32(block, m_config.usedSize);
        // The last argument cuts longer text to the field's width, without which all later fields
        // would shift. The same holds for the file names and dates below.
        block.append(
            m_config.systemName.leftJustified(kNameSize, m_config.zeroPadded ? '\0' : ' ', true));
        block.append(char(m_config.storeFlag ? 1 : 0));
        for (qsizetype i = first; i < first + entries; ++i) {
            const StoredFile& file = m_config.files[i];
            block.append(file.name.leftJustified(12, ' ', true));
            append32(block, file.size);
            block.append(file.date.leftJustified(20, char(0xFF), true));
        }
        block.append(QByteArray(kListBlockSize - block.size(), char(0xFF)));
        blocks.append(block);
    }
    return blocks;
}

QByteArray ProgramStore::answer(quint8 msgId, bool accepted) const
{
    return header(msgId, 0xFF, accepted ? 0xE1 : 0x02);
}

// All records go into one reply without fill, 12 bytes each: the header and the count.
QByteArray ProgramStore::progressRecords() const
{
    QByteArray records;
    for (const auto& [status, written] : m_config.progress) {
        records.append(header(kProgress, 0xFF, status));
        append32(records, written);
    }
    return records;
}

QList<QByteArray> ProgramStore::endReplies() const
{
    // Silence and refusal both leave out the progress records; they follow only an accepted
    // upload.
    if (m_faults.end == StoreReply::Silent)
        return {};
    QList<QByteArray> replies{answer(kUpload, m_faults.end == StoreReply::Accept)};
    if (m_faults.end == StoreReply::Accept && !m_config.progress.isEmpty())
        replies.append(progressRecords());
    return replies;
}

QList<QByteArray> ProgramStore::handle(const QByteArray& msg)
{
    received.append(msg);
    switch (byteAt(msg, 1)) {
    case kList:
        if (m_faults.silentList)
            return {};
        if (m_faults.unknownMsgId) {
            // Only the first block is sent, under an id that is none of the store's own. Taking it
            // needs no check, as listBlocks() has at least one.
            QByteArray block = listBlocks().constFirst();
            block[1] = char(0x42);
            return {block};
        }
        return listBlocks();
    // The size tells the two kinds of upload message apart: 48 bytes are a start, any other length
    // is a data block.
    case kUpload: {
        // A serial data block: the file's bytes behind a header.
        if (msg.size() != messageSize(kUpload)) {
            uploaded.append(msg.mid(8));
            m_dataLeft -= msg.size() - 8;
            // Either sign ends the upload: all announced bytes have come, or the block is marked
            // as the last.
            if (m_dataLeft > 0 && byteAt(msg, 7) != kLast)
                return {};
            return endReplies();
        }
        uploaded.clear();
        m_held.clear();
        if (m_faults.start != StoreReply::Accept) {
            // With nothing left to expect, what the PC sends next over TCP is read as messages
            // again.
            m_dataLeft = 0;
            return m_faults.start == StoreReply::Refuse ? QList{answer(kUpload, false)}
                                                        : QList<QByteArray>{};
        }
        QByteArray accepted = answer(kUpload, true);
        // The file's size is at offset 24 of the start message. Setting it here is what makes
        // onReadyRead() treat the following bytes as contents.
        m_dataLeft = read32(msg, 24);
        // The record joins the answer in one byte array, so both are written together. It reports
        // the whole file as written before any data came.
        if (m_faults.answerWithProgress) {
            QByteArray progress = header(kProgress, 0xFF, kLast);
            append32(progress, read32(msg, 24));
            accepted.append(progress);
        }
        // An empty file has no data to wait for: its end follows the PC's
        // next message (the logoff), never in one go with the start's answer.
        if (m_dataLeft == 0)
            m_held = endReplies();
        return {accepted};
    }
    case kDelete: {
        // The name field is 12 bytes wide, and its padding has to go before the comparison with
        // the stored names.
        const QByteArray name = msg.mid(8, 12).trimmed();
        const qsizetype before = m_config.files.size();
        // Removes every file of that name. A list that did not get shorter means the name was
        // unknown, and the answer is a refusal.
        m_config.files.removeIf([&](const StoredFile& f) { return f.name == name; });
        return {answer(kDelete, m_config.files.size() < before)};
    }
    default:
        return {};
    }
}

bool ProgramStore::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

void ProgramStore::drop()
{
    if (m_socket)
        m_socket->disconnectFromHost();
}

void ProgramStore::onNewConnection()
{
    while (QTcpSocket* socket = takeConnection(m_server, m_socket, this)) {
        // Half a message or an unfinished upload from the connection before would otherwise be
        // taken for the start of the new one.
        m_in.clear();
        m_outQueue.clear();
        m_dataLeft = 0;
        ++m_connections;
        connect(socket, &QTcpSocket::readyRead, this, &ProgramStore::onReadyRead);
    }
}

void ProgramStore::onReadyRead()
{
    if (!m_socket)
        return;
    m_in.append(m_socket->readAll());
    while (!m_in.isEmpty() && m_socket) {
        // This must come before the search for a message, since file contents may look like one.
        // One read can hold a start, its data and the next message; the loop takes them in turn.
        if (m_dataLeft > 0) {
            const qsizetype take = std::min<qsizetype>(m_dataLeft, m_in.size());
            uploaded.append(m_in.left(take));
            m_in.remove(0, take);
            m_dataLeft -= take;
            if (m_dataLeft == 0)
                for (const QByteArray& reply : endReplies())
                    m_socket->write(reply);
            continue;
        }
        const int size = messageSize(byteAt(m_in, 1));
        if (size == 0) {
            m_in.clear();
            return;
        }
        // The rest of the message is still on its way; what is there stays in m_in for the next
        // call.
        if (m_in.size() < size)
            return;
        const QByteArray msg = m_in.left(size);
        m_in.remove(0, size);
        if (byteAt(msg, 1) == kList && m_faults.dropOnList) {
            // Recorded here because handle(), which otherwise does so, is passed over.
            received.append(msg);
            drop();
            return;
        }
        // Over TCP the held end has no logoff to meet: it follows at once.
        for (const QByteArray& reply : handle(msg) + takeHeld()) {
            // Only blocks of a list have this size; they are cut into 100 and 72 bytes.
            if (!m_faults.splitBlocks || reply.size() != kListBlockSize) {
                m_outQueue.append(reply);
                continue;
            }
            m_outQueue.append(reply.left(100));
            m_outQueue.append(reply.mid(100));
        }
        sendQueued();
    }
}

void ProgramStore::sendQueued()
{
    // Split blocks go out a pause apart, so that the PC reads them apart.
    while (m_socket && !m_outQueue.isEmpty()) {
        m_socket->write(m_outQueue.takeFirst());
        // Without the fault the loop empties the queue in one go. With it, one piece is sent per
        // call, and the timer calls again for the next.
        if (m_faults.splitBlocks && !m_outQueue.isEmpty()) {
            m_pace.start();
            return;
        }
    }
}

} // namespace peer
