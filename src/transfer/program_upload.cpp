/*
 * Carries one program file to the system and reports each outcome to the user. ProgramUpload::run
 * drives the phases in a fixed order: check the file again, send the start, log the main link off,
 * send the data, wait for the final answer, then follow the writing. A failure up to the start
 * leaves through failedStart and keeps the main link; after an accepted start each path ends in
 * goOffLine. The phases share gUserCancel, the wait window and the ProgramFileLink, whose last
 * reply is handed from one phase to the next.
 */
#include "transfer/program_upload.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "link/telephone_link.h"
#include "platform/comm/event_wait.h"
#include "platform/text/code_page.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"
#include "shell/wait_indicator.h"
#include "transfer/program_file_link.h"

namespace {

using Icon = UserMessages::Icon;

constexpr int kCancelledDataText = 2168;
constexpr int kCancelledWritingText = 9198;
constexpr int kConnectionLostText = 9559;

// Zero bytes are skipped wherever they stand and don't end the text: "AB", a zero and "C" give
// "ABC".
QString nonZero(QByteArrayView bytes)
{
    QString s;
    for (const char c : bytes)
        if (c != '\0')
            s.append(QChar::fromLatin1(c));
    return s;
}

Error fileError(const QString& path, const QString& why)
{
    return Error{std::make_error_code(std::errc::io_error),
                 QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why)};
}

QString byteCount(const QString& line, qint64 done, qint64 length)
{
    return line + QStringLiteral("    [%1/%2]").arg(done).arg(length);
}

} // namespace

Result<ProgramFileHeader> readProgramFileHeader(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return fileError(path, QStringLiteral("the file does not exist"));
    if (info.isDir())
        return fileError(path, QStringLiteral("this is a folder, not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fileError(path, file.errorString());
    ProgramFileHeader header;
    header.length = file.size();
    header.raw = file.read(kProgramHeaderSize);
    // A file of 300 bytes must yield 300 and one of 2000 must yield 512; fewer means the read
    // failed.
    if (header.raw.size() < std::min<qint64>(header.length, kProgramHeaderSize))
        return fileError(path, file.errorString());
    // Filling up to 512 bytes keeps the slices below in range for a short or empty file, and lets
    // run compare two headers byte for byte.
    header.raw.resize(kProgramHeaderSize, '\0');
    header.name = nonZero(QByteArrayView(header.raw).first(14));
    header.version = nonZero(QByteArrayView(header.raw).sliced(16, 10));
    header.date = nonZero(QByteArrayView(header.raw).sliced(32, 10));
    return header;
}

// Compares the first eight characters after trimming, with case: "Kelt 100 V2" is taken as "Kelt
// 100". On a Kelt500 system that gives 2169, on a Kelt100 system 0. "Kelt xxx" passes on each
// size, and sizes other than these two refuse no name.
int programNameRefusal(const QString& name, SystemSizeCode size)
{
    const QString first = name.trimmed().left(8);
    if (first == QLatin1String("Kelt xxx"))
        return 0;
    if (size == SystemSizeCode::Kelt100 && first != QLatin1String("Kelt 100"))
        return 9171;
    if (size == SystemSizeCode::Kelt500 && first != QLatin1String("Kelt 500"))
        return 2169;
    return 0;
}

// The state, the UI and the file link are held by reference and the main link as a plain pointer,
// so they must outlive this object.
ProgramUpload::ProgramUpload(AppState& state, ShellUi& ui, TelephoneLink* link,
                             ProgramFileLink& files, quint16 filePort)
    : m_state(state), m_ui(ui), m_link(link), m_files(files), m_filePort(filePort),
      m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{}

QString ProgramUpload::text(int number) const
{
    return GetLangText(m_state, number);
}

// Whole seconds, without leading zeros: 125900 ms becomes 125 s and shows as "2 : 5".
QString ProgramUpload::elapsedText(qint64 sendMs, qint64 writeMs)
{
    const auto minSec = [](qint64 ms) {
        const qint64 s = ms / 1000;
        return QStringLiteral("%1 : %2").arg(s / 60).arg(s % 60);
    };
    return QStringLiteral("Elapsed time for file transmission  [ ") + minSec(sendMs) +
           QStringLiteral(" ]\r\nElapsed time for file writting [ ") + minSec(writeMs) +
           QStringLiteral(" ]");
}

// run calls this before goOffLine closes the store's connection, so lineLost() is asked while that
// connection is still as the failure left it.
void ProgramUpload::fail()
{
    m_ui.waitIndicator().HideWaitMessage();
    QString message = text(2155);
    if (m_files.lineLost())
        message += QStringLiteral("\r\n") + text(kConnectionLostText);
    m_ui.messages().inform(message, text(2156), Icon::Critical);
}

void ProgramUpload::reportWritten()
{
    m_ui.waitIndicator().HideWaitMessage();
    m_ui.messages().inform(text(2159), text(2160), Icon::Information);
}

// Undoes what run did to the main link's timers: the hold is released, and they start again only
// if the PC is still on-line.
ProgramUpload::End ProgramUpload::failedStart()
{
    m_files.holdLinkTimers(false);
    fail();
    if (m_link && m_state.gOnLine)
        m_link->EnableLinkTimers(true);
    return End::StartFailed;
}

// On a LAN system without a store, each start gets a fresh connection, the old one being closed
// first. With a store, or on a serial line, the start goes out on the connection already there.
bool ProgramUpload::startAccepted(const QByteArray& start)
{
    if (m_state.gLinkKind == LinkKind::Lan && !m_state.gFileStoreAvailable) {
        m_files.closeLan();
        if (!m_files.connectLan(m_state.gIpAddr.trimmed(), m_filePort))
            return false;
    }
    // A refusal, a time-out and an unsent start all come back as false; run treats them alike.
    return m_files.exchange(start, m_files.timings().startWait) == ProgramFileLink::Outcome::Ok;
}

// Returns only when the upload is over. Ended says that the start was accepted, not that the
// upload succeeded: cancelled and failed transfers return it too.
ProgramUpload::End ProgramUpload::run(const QString& path, const QString& fileName,
                                      const ProgramFileHeader& shown, ProgramFileKind kind,
                                      UploadMode mode)
{
    WaitIndicator& wait = m_ui.waitIndicator();
    // A Cancel left from an earlier wait must not stop this one.
    m_state.gUserCancel = false;
    wait.ShowWaitMessage(text(341), text(343));
    // Neither the keep-alive nor the lock-out may run before the PC is
    // off-line: a keep-alive would come between the blocks, and the lock-out
    // would take the PC off-line in the middle of a long upload.
    if (m_link)
        m_link->EnableLinkTimers(false);
    // The hold keeps the timers stopped after the start's own exchange on a serial line as well.
    // Both ways out of run must release it.
    m_files.holdLinkTimers(true);

    // The start promises a length: it must be the length the data will have.
    const Result<ProgramFileHeader> now = readProgramFileHeader(path);
    if (!now) {
        wait.HideWaitMessage();
        m_ui.messages().inform(now.error().message, text(2156), Icon::Critical);
        return failedStart();
    }
    // Length and the first 512 bytes must equal what was shown to the user, since the start is
    // built from `shown` while sendData reads the file from disk again.
    if (now.value().length != shown.length || now.value().raw != shown.raw) {
        wait.HideWaitMessage();
        m_ui.messages().inform(
            fileError(path, QStringLiteral("the file has changed since it was opened")).message,
            text(2156), Icon::Critical);
        return failedStart();
    }
    const qint64 length = shown.length;
    const QByteArray start = FileUploadStart(kind, mode, shown.raw, fileName, quint32(length),
                                             CodePage::forLanguage(m_state.gUseLang));
    // Until the start is accepted no logoff has gone out, so a failure here can leave the PC
    // on-line.
    if (!startAccepted(start))
        return failedStart();

    // The main link is given up before the data go.
    if (m_link && (m_state.gLinkKind != LinkKind::Lan || m_state.gOnLine))
        m_link->sendLogoff();

    // From here on Cancel stops the upload; the PC ends off-line either way.
    m_files.setStopped([this] { return m_state.gUserCancel; });
    // The sending time runs from here to t1 and so includes the wait for the final answer; the
    // writing time runs from t1 to t3.
    const qint64 t0 = m_clock();
    // The final answer is awaited only when the data went out whole: a Failed step ends the
    // condition below before awaitReply is called.
    Step step = sendData(path, kind, length);
    if (step == Step::Cancelled) {
        reportCancel(false);
    } else if (step == Step::Failed ||
               m_files.awaitReply(m_files.timings().finalWait) != ProgramFileLink::Outcome::Ok) {
        // A stopped wait comes back as a time-out, so only the flag tells a Cancel from a real
        // failure.
        if (m_state.gUserCancel)
            reportCancel(true);
        else
            fail();
    } else if (m_state.gFileStoreAvailable) {
        const qint64 t1 = m_clock();
        step = followWriting(length);
        // Timed before any box: the times are the transfer's alone.
        const qint64 t3 = m_clock();
        // A Failed step needs no box here, because followWriting has already shown one.
        if (step == Step::Cancelled) {
            reportCancel(true);
        } else if (step == Step::Done) {
            reportWritten();
            m_ui.messages().inform(elapsedText(t1 - t0, t3 - t1), text(2261), Icon::Information);
        }
    } else if (checkWithoutStore(length) == Step::Cancelled) {
        reportCancel(true);
    }
    // The callback captures this object and must not stay in the link, which may live longer than
    // the upload.
    m_files.setStopped({});
    m_files.holdLinkTimers(false);
    goOffLine();
    return End::Ended;
}

// `dataSent` picks the text: false while blocks were still going out, true once the system was
// being waited for.
void ProgramUpload::reportCancel(bool dataSent)
{
    m_ui.waitIndicator().HideWaitMessage();
    m_ui.messages().inform(text(dataSent ? kCancelledWritingText : kCancelledDataText), text(2156),
                           Icon::Exclamation);
}

// Sends the file in pieces of 1024 bytes on LAN or 240 on serial lines, without waiting for a
// reply from the program store. An empty file sends nothing and is Done.
ProgramUpload::Step ProgramUpload::sendData(const QString& path, ProgramFileKind kind,
                                            qint64 length)
{
    WaitIndicator& wait = m_ui.waitIndicator();
    const bool lan = m_state.gLinkKind == LinkKind::Lan;
    const qint64 chunk = lan ? kLanChunkBytes : kSerialDataBytes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        wait.HideWaitMessage();
        m_ui.messages().inform(fileError(path, file.errorString()).message, text(2156),
                               Icon::Critical);
        return Step::Failed;
    }
    // One more than the whole chunks, to count a partial one: 1000 bytes on a serial line give 4 +
    // 1 = 5. An exact multiple has one block fewer than this, so the bar is set to the full value
    // after the loop.
    wait.setProgressMax(double(length / chunk + 1));
    wait.ShowWaitMessage(byteCount(text(9184), 0, length), text(343));
    wait.setCancelVisible(true);
    qint64 sent = 0;
    for (quint16 block = 1; sent < length; ++block) {
        // Cancel stops between two blocks, never inside one.
        if (m_state.gUserCancel) {
            m_files.closeLan();
            return Step::Cancelled;
        }
        // The same rule as in serialUploadBlocks: of 500 bytes on a serial line, the block sent
        // with 20 left is the last.
        const bool last = length - sent < chunk;
        const qint64 want = last ? length - sent : chunk;
        const QByteArray bytes = file.read(want);
        // The start has promised `length` bytes, so a short read ends the upload; a shorter block
        // would break that promise.
        if (bytes.size() != want) {
            wait.HideWaitMessage();
            m_ui.messages().inform(fileError(path, file.errorString()).message, text(2156),
                                   Icon::Critical);
            return Step::Failed;
        }
        sent += want;
        wait.setFirstLine(byteCount(text(9184), sent, length));
        wait.setProgress(block);
        // LAN pieces are the bare file bytes; on serial lines each block carries its number, from
        // 1, and the mark for the last one.
        const QByteArray msg =
            lan ? bytes
                : MakeFileUploadHeader(kFileMsgUpload, quint8(kind), 0xFF, block,
                                       last ? kFileStatusLast : kFileStatusMore) +
                      bytes;
        // Cancel can also end a send that is under way; it must then be reported as a Cancel and
        // not as a failure.
        if (!m_files.sendData(msg))
            return m_state.gUserCancel ? Step::Cancelled : Step::Failed;
        // After the last serial block the pause is skipped, so that the wait for the final answer
        // starts at once.
        if (!lan && last)
            break;
        // The system may need the pause while it writes.
        QThread::msleep(quint64(m_files.timings().pace.count()));
        // The sleep handles no events. Yielding here lets a press of Cancel reach gUserCancel
        // before the check at the top of the loop.
        comm::yieldOnce();
    }
    wait.setProgress(double(length / chunk + 1));
    return Step::Done;
}

// Ends on a finished or failed record, a Cancel or a wait without a reply. Each wait gets the full
// progressWait again, so a long writing phase may go on as long as replies keep coming.
ProgramUpload::Step ProgramUpload::followWriting(qint64 length)
{
    WaitIndicator& wait = m_ui.waitIndicator();
    wait.ShowWaitMessage(text(9172) + QStringLiteral("     [0/%1]").arg(length), text(343));
    wait.setProgress(0);
    // Must equal the maximum sendData gave the bar, which is still in force here.
    const double max = double(
        length / (m_state.gLinkKind == LinkKind::Lan ? kLanChunkBytes : kSerialDataBytes) + 1);
    // A progress record may have come together with the final answer.
    bool first = true;
    for (;;) {
        // A copy, because the link's receive buffer is reused by the next wait.
        QByteArray records = m_files.lastReply();
        // On the first pass the buffer still holds the reply that led here. If its message byte is
        // that of progress, it is used before any waiting; otherwise its records would be lost.
        if (!first || records.size() < 2 || quint8(records[1]) != kFileMsgProgress) {
            if (m_files.awaitReply(m_files.timings().progressWait) !=
                ProgramFileLink::Outcome::Ok) {
                if (m_state.gUserCancel)
                    return Step::Cancelled;
                fail();
                return Step::Failed;
            }
            records = m_files.lastReply();
        }
        first = false;
        // Takes whole 12-byte records: 30 bytes give two, at 0 and 12, and the last 6 are left
        // out. If none of them ends the writing, the outer loop waits for more.
        for (qsizetype at = 0; at + kFileProgressSize <= records.size(); at += kFileProgressSize) {
            const FileWriteProgress p =
                FileWriteProgress::read(QByteArrayView(records).sliced(at, kFileProgressSize));
            switch (p.state()) {
            case FileWriteProgress::State::Finished:
                wait.setProgress(max);
                return Step::Done;
            // The codes 0 to 8 select the texts 9174 to 9182; code 3 shows 9177.
            case FileWriteProgress::State::Failed:
                wait.HideWaitMessage();
                // An error code is a failure: it takes the failure's box and
                // title, not the "Information" of a finished upload.
                m_ui.messages().inform(text(9174 + p.status), text(2156), Icon::Critical);
                return Step::Failed;
            case FileWriteProgress::State::Writing:
                // A count at or above the length changes nothing on screen; only a Finished record
                // ends the phase. The test also keeps the division below from a zero length. With
                // 4800 of 9600 bytes written on a serial line the maximum is 41 and the bar goes
                // to 20.5.
                if (p.written < length) {
                    wait.ShowWaitMessage(
                        text(9172) + QStringLiteral("     [%1/%2]").arg(p.written).arg(length),
                        text(343));
                    wait.setProgress(max * double(p.written) / double(length));
                }
                break;
            }
        }
    }
}

// Looks for progress from a system without a store, which may send none. A serial line gets up to
// three waits of checkWait, 120 seconds with the default timings, and LAN gets one. A reply that
// isn't progress uses up a wait.
ProgramUpload::Step ProgramUpload::checkWithoutStore(qint64 length)
{
    m_files.clearProgressSeen();
    const int tries = m_state.gLinkKind == LinkKind::Lan ? 1 : 3;
    for (int i = 0; i < tries && !m_files.progressSeen() && !m_state.gUserCancel; ++i)
        if (m_files.awaitReply(m_files.timings().checkWait) == ProgramFileLink::Outcome::Ok &&
            m_files.lastReply().size() > 1 && quint8(m_files.lastReply()[1]) == kFileMsgProgress)
            break;
    // Comes before the buffer is looked at: a Cancel ends the wait early, and the silence would
    // otherwise be reported as a finished upload.
    if (m_state.gUserCancel)
        return Step::Cancelled;
    const QByteArray& got = m_files.lastReply();
    // Progress counts whether it is in the buffer or was only noted by the link's flag; in the
    // second case followWriting waits for the next records.
    if (m_files.progressSeen() || (got.size() > 1 && quint8(got[1]) == kFileMsgProgress)) {
        const Step step = followWriting(length);
        // followWriting shows its own failures and run reports a Cancel, so only success needs a
        // box here.
        if (step == Step::Done)
            reportWritten();
        return step;
    }
    // No progress in the whole wait counts as success: run comes here only after the final answer
    // was accepted.
    reportWritten();
    return Step::Done;
}

// Shared end of each upload whose start was accepted, whether it worked or not. It clears the
// Cancel flag, so run must have finished reading it, and closes the store's connection even when
// the PC is already off-line or has no main link.
void ProgramUpload::goOffLine()
{
    m_ui.waitIndicator().setCancelVisible(false);
    m_ui.waitIndicator().HideWaitMessage();
    m_state.gUserCancel = false;
    m_files.closeLan();
    if (!m_state.gOnLine || !m_link)
        return;
    // The logoff went before the data: going off-line sends no second one.
    m_state.gOnLine = false;
    m_link->GoOffLine();
}
