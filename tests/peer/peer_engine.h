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
        Reply
    };
    struct Answer
    {
        Kind kind = Kind::Nothing;
        PeerReply reply;
    };

    PeerEngine(PeerConfig& config, PeerFaults& faults) : m_config(config), m_faults(faults) {}

    Answer handle(const QByteArray& msg);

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
    QMap<quint8, QByteArray> uploads;

private:
    quint8 statusOf(int nibbleCode, quint8 eCode) const;
    quint16 controlSeq() const { return m_config.nibble ? 0 : 1; }
    PeerReply statusReply(const QByteArray& msg, int nibbleCode, quint8 eCode,
                          quint8 phase = kPhaseNone) const;
    PeerReply login(const QByteArray& msg);
    PeerReply upload(const QByteArray& msg);
    PeerReply table(const QByteArray& msg);

    PeerConfig& m_config;
    PeerFaults& m_faults;
    QMap<quint8, QByteArray> m_uploading;
};

} // namespace peer
