/*
 * Writes link traffic to a text file as timed hex records and works out which bytes of a frame
 * must stay hidden. open() replaces the file and writes the header; write() then appends one
 * record per call and does nothing while no file is open. header() and record() only build text
 * and touch no file. passcodePositions() counts from the first byte of the frame, the form in
 * which write() takes `masked`, so both must be given the same bytes.
 */
#include "link/comm_log.h"

#include <QDir>
#include <QFileInfo>

#include "link/link_msg.h"
#include "link/sio_frame.h"
#include "platform/comm/comm_error.h"

namespace {

const QByteArray kCommLogCrLf = QByteArrayLiteral("\r\n");
constexpr int kRuleWidth = 77;
constexpr int kPrefixWidth = 11;

// Where the system passcode stands in the identity record of the login
// reply: after the kind, the two version bytes and the country.
constexpr int kPasscodeOffset = 4;
constexpr int kPasscodeLength = 4;

// The stations' passcodes (table 101) travel as this message.
constexpr quint8 kMsgStationPasscodes = 2;

} // namespace

CommLog::CommLog(Clock clock) : m_clock(std::move(clock)) {}

CommLog::~CommLog()
{
    close();
}

QDateTime CommLog::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

Result<void> CommLog::open(const QString& path, const QByteArray& linkLine)
{
    close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Removed first because opening an existing file would only empty it, and the permissions
    // passed to open() count only for a file it creates.
    QFile::remove(path);
    m_file.setFileName(path);
    const auto userOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered, userOnly))
        return makeError(comm::CommErrc::OpenFailed,
                         path + QStringLiteral(": ") + m_file.errorString());
    // An older file that could not be removed keeps its own permissions.
    m_file.setPermissions(userOnly);
    m_file.write(header(linkLine, now().date()));
    return {};
}

void CommLog::close()
{
    if (m_file.isOpen())
        m_file.close();
}

void CommLog::write(Direction direction, QByteArrayView bytes, const QList<qsizetype>& masked)
{
    if (m_file.isOpen() && !bytes.isEmpty())
        m_file.write(record(now().time(), direction, bytes, masked));
}

QByteArray CommLog::header(const QByteArray& linkLine, QDate date)
{
    const QByteArray rule = QByteArray(kRuleWidth, '-') + kCommLogCrLf;
    return rule + QByteArrayLiteral("1, Link ==> ") + linkLine + kCommLogCrLf +
           QByteArrayLiteral("2, Date ==> ") + date.toString(u"yyyy-MM-dd").toLatin1() +
           kCommLogCrLf + rule + kCommLogCrLf;
}

QByteArray CommLog::record(QTime time, Direction direction, QByteArrayView bytes,
                           const QList<qsizetype>& masked)
{
    QByteArray out =
        '(' + time.toString(u"mm:ss").toLatin1() +
        (direction == Direction::Sent ? QByteArrayLiteral(")S : ") : QByteArrayLiteral(")R : "));
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (masked.contains(i))
            out += QByteArrayLiteral("** ");
        else
            out += QByteArray::number(quint8(bytes[i]), 16).toUpper().rightJustified(2, '0') + ' ';
        if ((i + 1) % kBytesPerLine == 0)
            out += kCommLogCrLf + QByteArray(kPrefixWidth, ' ');
    }
    // After each full line the loop has already put a line break and an indent of 11, the width of
    // "(mm:ss)S : ". With 32 or 64 bytes no data follows that indent, so it is cut off and the
    // break ends the record; with 33 the break is still to be added. Empty input leaves just the
    // prefix, which the cut removes entirely.
    if (bytes.size() % kBytesPerLine == 0)
        out.chop(kPrefixWidth);
    else
        out += kCommLogCrLf;
    return out;
}

QList<qsizetype> passcodePositions(QByteArrayView frame)
{
    constexpr int payloadAt = 3;
    // Three frame bytes stand before the message and two after it. A frame too short for these and
    // a message header has no data to hide.
    if (frame.size() < payloadAt + kLinkHeaderSize + 2)
        return {};
    const LinkMsg msg = LinkMsg::fromBytes(frame.sliced(payloadAt));
    if (msg.marker() != kMarkerMainLink || msg.dataLen() == 0)
        return {};
    // The data bytes that hold a passcode: the passcode field of an E-code
    // login reply, or all data of the system, tenant and station passcode
    // tables, either way.
    int first = 0;
    int end = 0;
    if (msg.msgId() == kMsgLinkControl && msg.subcode() == kSubcodeLogin) {
        first = kPasscodeOffset;
        end = kPasscodeOffset + kPasscodeLength;
    } else if (msg.msgId() == kMsgSystemPasscode || msg.msgId() == kMsgTenantPasscodes ||
               msg.msgId() == kMsgStationPasscodes) {
        end = kLinkDataSize;
    }
    // For a message that matched neither case, end is still 0 and the loop does not run. A login
    // reply with 6 data bytes gives end 6, so only data bytes 4 and 5 are masked.
    end = std::min<int>({end, msg.dataLen(), kLinkDataSize});
    QList<qsizetype> positions;
    for (int i = first; i < end; ++i) {
        const qsizetype at = payloadAt + kLinkHeaderSize + i;
        // The frame may be shorter than its length byte says, so positions stop before the two
        // closing bytes.
        if (at < frame.size() - 2)
            positions.append(at);
    }
    // Frames without a passcode keep their check byte readable in the log.
    if (!positions.isEmpty())
        positions.append(frame.size() - 2);
    return positions;
}
