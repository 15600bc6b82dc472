#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringView>

namespace peer {

/// Who the simulated telephone system is and what it holds.
struct PeerConfig
{
    /// The nibble variant reads statuses by their low nibble and ends a
    /// reply with sequence number 0; the E-code variant ends it with 0xEF.
    bool nibble = false;
    /// E-code: the system type code of the login reply's first data byte.
    quint8 systemCode = 0x11;
    /// Nibble: the system family in the high nibble of the login status.
    quint8 family = 1;
    QByteArray passcode = "1234";
    quint8 country = 1;
    quint8 versionMajor = 3;
    quint8 versionMinor = 3;
    quint8 lockOutLimit = 5;
    /// The tables the system answers requests from, by message id; an id
    /// without a table is answered "no data". Uploads replace them.
    QMap<quint8, QByteArray> tables;
};

/// One table written "id:hex" ("135:0102ff": the bytes 01 02 FF under
/// message id 135); the id may also be written 0x87.
[[nodiscard]] bool parseTable(QStringView entry, quint8& id, QByteArray& bytes);

/// Reads a whole configuration, one "id:hex" table a line (blank lines
/// skipped), in place of `config.tables`. Returns what is wrong with the
/// file, empty when it was read; `config` is left alone then.
[[nodiscard]] QString loadTables(const QString& path, PeerConfig& config);

/// Misbehaviour on request. Counters count down as they are used.
struct PeerFaults
{
    bool refuseLogin = false;
    bool refuseRequests = false;
    /// A message id whose requests alone are refused; -1 none.
    int refuseMsgId = -1;
    /// Answer a login with a release instead of an acceptance.
    bool releaseOnLogin = false;
    /// A message id whose requests are answered with a release of the link,
    /// as a system that drops the PC in the middle of an exchange; -1 none.
    int releaseMsgId = -1;
    /// E-code: accept a login without sending the identity record.
    bool loginWithoutIdentity = false;
    /// Requests answered "busy" before one is served.
    int busyReplies = 0;
    /// Milliseconds before each reply starts.
    int delayMs = 0;
    /// Blocks of a reply sent before the line goes dead (serial: the
    /// system falls silent; TCP: it closes the connection); -1 never.
    int dropAfterBlocks = -1;
    /// Bytes of the next reply that are sent before it stops short; -1 never.
    /// Over serial the cut frame is sent whole when the PC asks again.
    int cutAfterBytes = -1;
    /// Serial frames sent with a wrong check byte.
    int garbleFrames = 0;
    /// Serial frames of the PC answered NAK although they are good.
    int nakFrames = 0;
    /// ENQs of the PC left unanswered.
    int ignoreEnqs = 0;
    /// Answer nothing at all.
    bool silent = false;
    /// Logins answered "busy" before one is served.
    int busyLogins = 0;
    /// Serial: accepted logins whose frame holds the header alone, though
    /// its data_len still counts the identity record left out.
    int shortLoginFrames = 0;
    /// Upload blocks answered with another sub-code than their own.
    int wrongSubcodeUploads = 0;
    /// Upload blocks answered with the status `uploadStatusCode` (the nibble
    /// code: 0 no data, 2 refused, 3 busy) instead of an acknowledgement;
    /// a refused block is not taken in.
    int statusUploads = 0;
    int uploadStatusCode = 0;
    /// Upload blocks taken in but left without an answer.
    int unansweredUploads = 0;
    /// Upload blocks taken in before the line goes dead at the next one
    /// (serial: the system falls silent; TCP: it closes the connection);
    /// -1 never.
    int dropAfterUploadBlocks = -1;
    /// Data blocks of a transfer run, both ways (upload blocks taken in,
    /// table blocks sent), left before the line goes dead at the next one;
    /// counts down; -1 never.
    int runBlocksBeforeDrop = -1;
    /// A message id whose messages all fail: its requests go unanswered and
    /// its upload blocks are answered "no data", which no line takes as
    /// delivered; -1 none.
    int failMsgId = -1;
    /// A message id whose table is served with one byte changed (the byte
    /// at `alteredByte`, its lowest bit flipped), as a system that did not
    /// store what it was sent; -1 none.
    int alteredMsgId = -1;
    int alteredByte = 0;
    /// E-code: the status byte of the data blocks of a reply that are not
    /// its last, in place of 0xFF; -1 none.
    int dataBlockStatus = -1;
};

/// The modem in front of the serial line. echo, quiet and verbose are its
/// stored profile: what it starts with and what ATZ brings back.
struct ModemConfig
{
    /// The answer to the dial command ("CONNECT 19200", "NO CARRIER",
    /// "BUSY"); empty: no answer at all.
    QByteArray dialResult = "CONNECT 19200";
    /// The answer to every other command; another word stands in for a
    /// modem that says something else.
    QByteArray commandResult = "OK";
    /// Command characters are echoed (E1), as modems do by default.
    bool echo = true;
    /// No result words at all (Q1).
    bool quiet = false;
    /// Result words rather than their numbers (V1).
    bool verbose = true;
    /// Commands left without an answer; counts down.
    int unansweredCommands = 0;
    /// Each answer goes out in this many writes, gapMs apart.
    int answerWrites = 1;
    int gapMs = 50;
    /// Milliseconds before the dial result.
    int dialDelayMs = 0;
};

} // namespace peer
