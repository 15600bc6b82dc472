#pragma once

#include <utility>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace peer {

/// One file kept in the system's program store.
struct StoredFile
{
    QByteArray name;
    quint32 size = 0;
    QByteArray date;
};

/// What the program store holds and how it names the system.
struct ProgramStoreConfig
{
    quint32 totalSize = 4'000'000;
    quint32 usedSize = 1'250'000;
    QByteArray systemName = "KELT500";
    /// The name is padded with zero bytes instead of blanks.
    bool zeroPadded = false;
    bool storeFlag = true;
    QList<StoredFile> files;
    /// Write-progress records (status, bytes written) that follow an
    /// accepted end of an upload.
    QList<std::pair<quint8, quint32>> progress;
};

/// How the store answers a message of the upload.
enum class StoreReply
{
    Accept,
    Refuse,
    Silent
};

/// Misbehaviour on request.
struct ProgramStoreFaults
{
    /// List requests go unanswered.
    bool silentList = false;
    /// Over TCP, each list block goes out in two writes of 100 and 72 bytes.
    bool splitBlocks = false;
    /// The list is answered with a block of message id 0x42.
    bool unknownMsgId = false;
    /// Over TCP, an accepted upload is answered together with a finished
    /// write-progress record, in one write.
    bool answerWithProgress = false;
    /// Over TCP, the connection closes on the next list request.
    bool dropOnList = false;
    StoreReply start = StoreReply::Accept;
    StoreReply end = StoreReply::Accept;
};

/// The system's program store: it answers the program-file messages, on a
/// TCP port of its own or (through the serial peer) in frames, and records
/// what the PC sent.
class ProgramStore : public QObject
{
    Q_OBJECT

public:
    explicit ProgramStore(QObject* parent = nullptr);

    ProgramStoreConfig& config() { return m_config; }
    ProgramStoreFaults& faults() { return m_faults; }

    /// The messages that answer one message of the PC, each one write.
    QList<QByteArray> handle(const QByteArray& msg);
    /// Replies held back to go after the PC's next message: the end of an
    /// empty upload, which must not meet the PC's logoff on a serial line.
    QList<QByteArray> takeHeld() { return std::exchange(m_held, {}); }
    /// The list blocks of what the store holds.
    QList<QByteArray> listBlocks() const;

    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    int connections() const { return m_connections; }
    /// Closes the connection of the system's own accord.
    void drop();

    /// Every message the PC sent, in order (TCP data chunks excluded).
    QList<QByteArray> received;
    /// The bytes of the file being uploaded over TCP.
    QByteArray uploaded;

private:
    void onNewConnection();
    void onReadyRead();
    void sendQueued();
    QByteArray answer(quint8 msgId, bool accepted) const;
    /// The answer to an upload's end and the progress records behind it.
    QList<QByteArray> endReplies() const;
    /// The progress records as one run of bytes.
    QByteArray progressRecords() const;

    ProgramStoreConfig m_config;
    ProgramStoreFaults m_faults;
    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_in;
    QList<QByteArray> m_outQueue;
    QList<QByteArray> m_held;
    QTimer m_pace;
    /// File bytes still expected after an accepted upload start over TCP.
    qint64 m_dataLeft = 0;
    int m_connections = 0;
};

} // namespace peer
