#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

#include "peer_bytes.h"
#include "peer_config.h"

namespace peer {

/// What the system sends back for one message of the PC.
struct PeerReply
{
    QList<QByteArray> blocks;
    /// Indexes of blocks after which the system waits for the PC's
    /// acknowledgement before it goes on.
    QList<int> pauseAfter;
    /// Blocks sent before the line goes dead; -1 all of them.
    int dropAfter = -1;
};

/// The telephone system's side of the exchange, apart from the line: it
/// reads one 80-byte message of the PC and says what goes back.
class PeerEngine
{
public:
    enum class Kind
    {
        /// Nothing goes back (a logoff, an unreadable message).
        Nothing,
        /// The PC acknowledged the blocks so far: the reply goes on.
        Continue,
        Reply,
        /// The line goes dead before anything goes back.
        DropLine
    };
    /// The line a message came on: some systems answer uploads on a serial
    /// line more sparingly.
    enum class Line
    {
        Tcp,
        Serial
    };
    struct Answer
    {
        Kind kind = Kind::Nothing;
        PeerReply reply;
    };

    PeerEngine(PeerConfig& config, PeerFaults& faults) : m_config(config), m_faults(faults) {}

    Answer handle(const QByteArray& msg, Line line = Line::Tcp);

    /// The message that releases the link.
    QByteArray releaseBlock() const;
    /// The identity record of the E-code login reply.
    QByteArray identityRecord() const;

    // What the PC did.
    QList<QByteArray> received;
    bool loggedIn = false;
    int logins = 0;
    int logoffs = 0;
    int keepAlives = 0;
    int acks = 0;
    /// The header of every upload block taken in, a block sent again included.
    QList<QByteArray> uploadHeaders;
    /// The tables uploaded to the end, by message id; they also answer later
    /// requests.
    QMap<quint8, QByteArray> uploads;
    /// The phase each table of `uploads` came with, by message id.
    QMap<quint8, quint8> uploadPhases;

private:
    quint8 statusOf(int nibbleCode, quint8 eCode) const;
    quint16 controlSeq() const { return m_config.nibble ? 0 : 1; }
    PeerReply statusReply(const QByteArray& msg, int nibbleCode, quint8 eCode,
                          quint8 phase = kPhaseNone) const;
    PeerReply login(const QByteArray& msg);
    Answer upload(const QByteArray& msg, Line line);
    /// Takes the data of an upload block into the table being uploaded.
    void gather(const QByteArray& msg);
    bool answersEvery24thUploadBlock() const;
    /// Counts `blocks` against the run's drop: how many of them go through
    /// before the line goes dead, -1 all.
    int runDropAfter(int blocks);
    PeerReply table(const QByteArray& msg);

    PeerConfig& m_config;
    PeerFaults& m_faults;
    struct Upload
    {
        QByteArray data;
        /// The header of the last block, and where its data starts: a block
        /// sent again replaces it.
        QByteArray lastHeader;
        qsizetype lastStart = 0;
        bool complete = false;
    };
    QMap<quint8, Upload> m_uploading;
};

} // namespace peer
