/*
 * Builds and reads the program store's messages as plain bytes and keeps no state between calls.
 * Outgoing messages start with the 8-byte header of MakeFileUploadHeader and append fields that
 * are padded or cut to a fixed width, so a long or short text never shifts what follows it; upload
 * data blocks instead carry as many file bytes as are left. Replies are read at fixed offsets,
 * mostly through fileByteAt, which turns missing bytes into zeros, so a short reply gives zero
 * values instead of a read past its end.
 */
#include "transfer/program_file_msg.h"

#include <algorithm>

#include "platform/text/code_page.h"

namespace {

constexpr int kListSizesAt = 8;
constexpr int kListNameAt = 16;
constexpr int kListNameSize = 11;
constexpr int kListFlagAt = 27;
constexpr int kListEntriesAt = 28;
// Bytes 8 to 27, between the header and the first entry; a block's length byte counts them along
// with the entries.
constexpr int kListFixedLen = 20;
constexpr int kEntryNameSize = 12;
constexpr int kEntrySizeAt = 12;
constexpr int kEntryDateAt = 16;
constexpr int kEntryDateSize = 20;

constexpr int kProgramFileMsgStartNameSize = 14;
constexpr int kStartField = 10;

quint8 fileByteAt(QByteArrayView bytes, qsizetype i)
{
    return i < bytes.size() ? quint8(bytes[i]) : 0;
}

quint32 read32(QByteArrayView bytes, qsizetype at)
{
    return quint32(fileByteAt(bytes, at)) << 24 | quint32(fileByteAt(bytes, at + 1)) << 16 |
           quint32(fileByteAt(bytes, at + 2)) << 8 | quint32(fileByteAt(bytes, at + 3));
}

// Highest byte first, to match read32: 0x00012C00 is appended as 00 01 2C 00.
void append32(QByteArray& bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(value >> shift & 0xFF));
}

// The system pads its texts with blanks or 0xFF; only blanks are trimmed,
// as the system's names are compared with them.
QByteArray trimBlanks(QByteArrayView bytes)
{
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && bytes[begin] == ' ')
        ++begin;
    while (end > begin && bytes[end - 1] == ' ')
        --end;
    return bytes.sliced(begin, end - begin).toByteArray();
}

QString listText(QByteArrayView bytes, const CodePage& codePage)
{
    QByteArray text = bytes.toByteArray();
    // Must come before the trimming, which takes off blanks only; 0xFF padding would otherwise
    // stay and be decoded as text.
    std::replace(text.begin(), text.end(), char(0xFF), ' ');
    return codePage.decode(trimBlanks(text));
}

// Bytes `at` to `at` + 10 of the program file's header: blanks trimmed,
// then filled with blanks again (a zero byte stays where it is).
QByteArray headerField(QByteArrayView header, qsizetype at)
{
    QByteArray field;
    for (int i = 0; i < kStartField; ++i)
        field.append(char(fileByteAt(header, at + i)));
    return trimBlanks(field).leftJustified(kStartField, ' ', true);
}

} // namespace

QByteArray MakeFileUploadHeader(quint8 msgId, quint8 kind, quint8 phase, quint16 seqNo,
                                quint8 status)
{
    QByteArray header(kFileHeaderSize, '\0');
    header[0] = char(0xFA);
    header[1] = char(msgId);
    header[2] = char(kind);
    header[3] = char(phase);
    header[4] = char(seqNo >> 8);
    header[5] = char(seqNo & 0xFF);
    header[6] = char(0xFF);
    header[7] = char(status);
    return header;
}

QByteArray FileListRequest()
{
    return MakeFileUploadHeader(kFileMsgList, 0xFF, 0xFF, 1, kFileStatusLast);
}

// With fewer than 28 bytes the first block's fixed part is incomplete, and the list comes back
// empty with zero sizes.
FileList FileListBlock(QByteArrayView blocks, const CodePage& codePage)
{
    FileList list;
    if (blocks.size() < kListEntriesAt)
        return list;
    list.totalSize = read32(blocks, kListSizesAt);
    list.usedSize = read32(blocks, kListSizesAt + 4);
    list.systemName = blocks.sliced(kListNameAt, kListNameSize).toByteArray();
    list.storeFlag = fileByteAt(blocks, kListFlagAt) != 0;

    QByteArray joined;
    for (qsizetype at = 0; at + kListEntriesAt <= blocks.size(); at += kFileListBlockSize) {
        const qsizetype room = std::min<qsizetype>(kFileListBlockSize - kListEntriesAt,
                                                   blocks.size() - at - kListEntriesAt);
        // A full block has length byte 164: 164 - 20 leaves 144 bytes, four entries of 36. A value
        // of 20 or less means no entries, and a larger claim than the block holds is cut to
        // `room`.
        const qsizetype claimed = qsizetype(fileByteAt(blocks, at + 6)) - kListFixedLen;
        if (claimed > 0)
            joined.append(blocks.sliced(at + kListEntriesAt, std::min(claimed, room)));
    }
    // Runs over the joined bytes, so an entry split between two blocks is read whole; an
    // incomplete entry at the end is dropped.
    for (qsizetype at = 0; at + kFileListEntrySize <= joined.size(); at += kFileListEntrySize) {
        const QByteArrayView entry = QByteArrayView(joined).sliced(at, kFileListEntrySize);
        list.entries.append({listText(entry.first(kEntryNameSize), codePage),
                             read32(entry, kEntrySizeAt),
                             listText(entry.sliced(kEntryDateAt, kEntryDateSize), codePage)});
    }
    return list;
}

// Blanks around the name and its case don't matter, but the rest must match exactly: " kelt100 "
// gives Kelt100, while a name padded with zero bytes leaves `current`.
SystemSizeCode systemSizeCodeOf(QByteArrayView name, SystemSizeCode current)
{
    const QByteArray trimmed = trimBlanks(name).toUpper();
    if (trimmed == "KELT500")
        return SystemSizeCode::Kelt500;
    if (trimmed == "KELT100")
        return SystemSizeCode::Kelt100;
    if (trimmed == "KELT500P")
        return SystemSizeCode::Kelt500P;
    return current;
}

// The parts add up to 8 + 2 + 14 + 4 + 10 + 10 = 48 bytes. The name is padded or cut after
// encoding, so its 14 counts bytes of the code page, not characters.
QByteArray FileUploadStart(ProgramFileKind kind, UploadMode mode, QByteArrayView header,
                           const QString& fileName, quint32 fileLength, const CodePage& codePage)
{
    QByteArray msg = MakeFileUploadHeader(kFileMsgUpload, quint8(kind), quint8(mode), 0, 0xFF);
    msg.append(char(fileByteAt(header, 64)));
    msg.append(char(fileByteAt(header, 65)));
    msg.append(codePage.encode(fileName).leftJustified(kProgramFileMsgStartNameSize, ' ', true));
    append32(msg, fileLength);
    msg.append(headerField(header, 16));
    msg.append(headerField(header, 32));
    return msg;
}

// A file of 500 bytes gives blocks of 240, 240 and 20 bytes numbered 1 to 3, the third marked
// last. An empty file gives no blocks.
QList<QByteArray> serialUploadBlocks(ProgramFileKind kind, QByteArrayView file)
{
    QList<QByteArray> blocks;
    quint16 seq = 1;
    for (qsizetype at = 0; at < file.size(); at += kSerialDataBytes, ++seq) {
        const qsizetype left = file.size() - at;
        const quint8 status = left < kSerialDataBytes ? kFileStatusLast : kFileStatusMore;
        QByteArray block = MakeFileUploadHeader(kFileMsgUpload, quint8(kind), 0xFF, seq, status);
        block.append(file.sliced(at, std::min<qsizetype>(left, kSerialDataBytes)));
        blocks.append(block);
    }
    return blocks;
}

// An answer shorter than 8 bytes has its status taken as 0, which counts as refused.
bool FileAnswer(QByteArrayView answer)
{
    const quint8 status = answer.size() >= kFileAnswerSize ? quint8(answer[7]) : 0;
    return status == 0xE1 || status == 0x01;
}

FileWriteProgress::State FileWriteProgress::state() const
{
    if (status == kFileStatusLast)
        return State::Finished;
    return status <= 8 ? State::Failed : State::Writing;
}

// The status is byte 7 and the count bytes 8 to 11. A record cut before its status reads as status
// 0, which state() calls Failed.
FileWriteProgress FileWriteProgress::read(QByteArrayView record)
{
    return {fileByteAt(record, 7), read32(record, 8)};
}

QByteArray FileDeleteRequest(ProgramFileKind kind, const QString& name, const CodePage& codePage)
{
    QByteArray msg = MakeFileUploadHeader(kFileMsgDelete, quint8(kind), 0xFF, 1, kFileStatusLast);
    msg.append(codePage.encode(name.trimmed()).leftJustified(kEntryNameSize, ' ', true));
    return msg;
}
