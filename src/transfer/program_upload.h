#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "platform/result.h"
#include "transfer/program_file_msg.h"

struct AppState;
class ProgramFileLink;
class ShellUi;
class TelephoneLink;

constexpr int kProgramHeaderSize = 512;

/// What a program file's header and length say.
struct ProgramFileHeader
{
    /// The first 512 bytes, zeros past a short file's end.
    QByteArray raw;
    qint64 length = 0;
    /// The fields with their zero bytes left out.
    QString name;
    QString version;
    QString date;
};

/// Reads a program file's header; a file that cannot be read is named
/// with the reason.
[[nodiscard]] Result<ProgramFileHeader> readProgramFileHeader(const QString& path);

/// The number of the text refusing `name` on a system of `size`, or 0 when
/// the name may go to it.
int programNameRefusal(const QString& name, SystemSizeCode size);

/// One upload of a program file into the system's program store: the start,
/// the main link's logoff, the data and the final answer, then the system's
/// writing followed. The file is read block by block.
class ProgramUpload
{
public:
    enum class End
    {
        /// The start failed or nothing was sent: the main link stays on.
        StartFailed,
        /// The start was accepted: the PC ends off-line, whatever followed.
        Ended
    };

    /// `link` may be null on LAN links.
    ProgramUpload(AppState& state, ShellUi& ui, TelephoneLink* link, ProgramFileLink& files,
                  quint16 filePort);

    /// Sends the file at `path` as `shown` described it when it was opened;
    /// `fileName` is the name the start carries.
    End run(const QString& path, const QString& fileName, const ProgramFileHeader& shown,
            ProgramFileKind kind, UploadMode mode);

    /// The clock the elapsed times are taken from, in milliseconds.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    /// The elapsed-time box's text.
    static QString elapsedText(qint64 sendMs, qint64 writeMs);

private:
    /// How a phase after the accepted start ended.
    enum class Step
    {
        Done,
        Failed,
        /// Cancel was pressed in the wait window.
        Cancelled
    };

    End failedStart();
    bool startAccepted(const QByteArray& start);
    Step sendData(const QString& path, ProgramFileKind kind, qint64 length);
    /// Follows the system's writing to its end; the failures are reported.
    Step followWriting(qint64 length);
    Step checkWithoutStore(qint64 length);
    /// Cancel stopped the upload: before the last data went, or while the
    /// system's answer and writing were followed.
    void reportCancel(bool dataSent);
    void goOffLine();
    /// The upload failed; a lost connection is named.
    void fail();
    /// "The program file has been uploaded."
    void reportWritten();
    QString text(int number) const;

    AppState& m_state;
    ShellUi& m_ui;
    TelephoneLink* m_link;
    ProgramFileLink& m_files;
    quint16 m_filePort;
    std::function<qint64()> m_clock;
};
