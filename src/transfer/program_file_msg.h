#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

class CodePage;

/// The messages of the system's program store: listing, writing and
/// deleting the program files of its boards. Plain functions on bytes; all
/// numbers are big-endian, texts in the language's code page.

constexpr quint8 kFileMsgList = 18;
constexpr quint8 kFileMsgUpload = 19;
constexpr quint8 kFileMsgProgress = 20;
constexpr quint8 kFileMsgDelete = 21;

constexpr int kFileHeaderSize = 8;
constexpr int kFileListBlockSize = 172;
constexpr int kFileListEntrySize = 36;
/// Entries one list block holds.
constexpr int kFileListBlockEntries = 4;
constexpr int kFileAnswerSize = 8;
constexpr int kFileProgressSize = 12;
constexpr int kFileUploadStartSize = 48;
constexpr int kFileDeleteSize = 20;
/// File bytes behind one serial data block header, and in one TCP chunk.
constexpr int kSerialDataBytes = 240;
constexpr int kLanChunkBytes = 1024;

constexpr quint8 kFileStatusLast = 0xEF;
constexpr quint8 kFileStatusMore = 0xFF;

/// Header byte 2: which board's program a file is.
enum class ProgramFileKind : quint8
{
    Kvd = 0,
    Lan = 1,
    Gxr = 2,
    Pri = 3
};

/// Header byte 3 of the upload start.
enum class UploadMode : quint8
{
    UploadAndRestart = 1,
    UploadOnly = 2,
    RestartOnly = 3
};

/// The system as its program store names it.
enum class SystemSizeCode : quint8
{
    Unknown = 0,
    Kelt500 = 1,
    Kelt100 = 2,
    Kelt500P = 3
};

/// The 8-byte header of every message the PC sends.
QByteArray MakeFileUploadHeader(quint8 msgId, quint8 kind, quint8 phase, quint16 seqNo,
                                quint8 status);

/// FA 12 FF FF 00 01 FF EF.
QByteArray FileListRequest();

struct FileListEntry
{
    QString name;
    quint32 size = 0;
    QString date;
};

/// The list gathered from one or more list blocks.
struct FileList
{
    quint32 totalSize = 0;
    quint32 usedSize = 0;
    /// The 11 name bytes as they came.
    QByteArray systemName;
    bool storeFlag = false;
    QList<FileListEntry> entries;
};

/// Reads list blocks laid back to back; sizes, name and flag come from the
/// first block, the entries of every block are joined. A block's data_len
/// counts only as far as the block's own bytes reach.
FileList FileListBlock(QByteArrayView blocks, const CodePage& codePage);

/// The size code a system name gives; another name leaves `current`.
SystemSizeCode systemSizeCodeOf(QByteArrayView name, SystemSizeCode current);

/// The 48-byte start of an upload. `header` is the program file's header
/// (its bytes 16-25 the version, 32-41 the date, 64-65 copied unchanged).
QByteArray FileUploadStart(ProgramFileKind kind, UploadMode mode, QByteArrayView header,
                           const QString& fileName, quint32 fileLength, const CodePage& codePage);

/// The serial data blocks of a whole file: 240 bytes each behind a header
/// numbered from 1; a block is the last (0xEF) when fewer than 240 bytes
/// were left before it was read.
QList<QByteArray> serialUploadBlocks(ProgramFileKind kind, QByteArrayView file);

/// An answer's status says accepted (0xE1 or 0x01).
bool FileAnswer(QByteArrayView answer);

/// One write-progress record.
struct FileWriteProgress
{
    enum class State
    {
        Writing,
        Finished,
        /// `status` is the error code 0-8.
        Failed
    };
    quint8 status = 0;
    quint32 written = 0;

    State state() const;
    static FileWriteProgress read(QByteArrayView record);
};

/// The 20-byte delete request of a stored file's name.
QByteArray FileDeleteRequest(ProgramFileKind kind, const QString& name, const CodePage& codePage);
