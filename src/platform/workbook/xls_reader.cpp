/*
 * Reads an .xls workbook by running a separate program and decoding what it writes to its standard
 * output. open() asks for the names alone and fill() for a range; both go through run(), which
 * passes the request as arguments, collects the answer under a time and size limit, turns the exit
 * code into an error and unpacks the data. Nothing is kept between runs but the names, so each
 * range starts a new process that opens the file again.
 */
#include "platform/workbook/xls_reader.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>

#include "platform/settings/program_paths.h"
#include "platform/workbook/xls_reader_protocol.h"

namespace workbook {
namespace {

// For faults of the reading process or its answer; they share the code of a damaged workbook, and
// only the text tells them apart.
Error unreadable(const QString& why)
{
    return makeError(WorkbookErrc::Malformed,
                     QStringLiteral("the workbook could not be read: ") + why);
}

} // namespace

Result<std::unique_ptr<WorkbookReader>> XlsReader::open(const QString& path, ReadLimits limits)
{
    std::unique_ptr<XlsReader> reader(new XlsReader(path, limits));
    CellRows none;
    // With sheet -1 the position goes unused, and the empty table makes height and width 0.
    if (auto listed = reader->run(-1, 1, 1, none); !listed)
        return listed.error();
    return std::unique_ptr<WorkbookReader>(std::move(reader));
}

Result<std::unique_ptr<WorkbookReader>> XlsReader::openUnlisted(const QString& path,
                                                                ReadLimits limits)
{
    // Cannot fail, even for a file that is not there; the first run reports that. Until then
    // sheetNames() is empty.
    return std::unique_ptr<WorkbookReader>(new XlsReader(path, limits));
}

// The last parameter stays unnamed because the answer has no place for unreadable cells.
Result<void> XlsReader::fill(int sheet, int top, int left, CellRows& rows, RangeCells&)
{
    return run(sheet, top, left, rows);
}

Result<void> XlsReader::run(int sheet, int top, int left, CellRows& rows)
{
    using namespace xls_reader;
    // Taken from the first row, as readRange() makes the rows equally wide.
    const qsizetype width = rows.isEmpty() ? 0 : rows.first().size();
    QProcess reader;
    // What it says of a fault goes to the program's own error output.
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The program reads its arguments by position and refuses any count but these eight, so a
    // change of order or number has to be made on both sides.
    reader.start(QDir(ProgramPaths::resourceDir()).filePath(QLatin1String(kProgram)),
                 {m_path, QString::number(sheet), QString::number(top), QString::number(left),
                  QString::number(rows.size()), QString::number(width),
                  QString::number(m_limits.xlsReaderBytes), QString::number(m_limits.keptBytes)});
    if (!reader.waitForStarted())
        return unreadable(
            QStringLiteral("its reader does not start (%1)").arg(reader.errorString()));
    // Taken as it comes and capped: a reader the library has led astray
    // could write without end.
    const qint64 mostAnswer = 2 * m_limits.keptBytes + (1 << 20);
    // One deadline for the whole answer, not a new one for each wait. With the default limits that
    // is 30 s and at most 513 MB.
    const QDeadlineTimer deadline(m_limits.xlsReaderMilliseconds);
    QByteArray answer;
    while (reader.state() != QProcess::NotRunning) {
        if (deadline.hasExpired() || answer.size() > mostAnswer) {
            reader.kill();
            reader.waitForFinished();
            return answer.size() > mostAnswer
                       ? unreadable(QStringLiteral("its reader's answer runs past %1 bytes")
                                        .arg(mostAnswer))
                       : unreadable(QStringLiteral("its reader ran past %1 s")
                                        .arg(m_limits.xlsReaderMilliseconds / 1000.0));
        }
        // Returns early when data comes or the process ends. A negative time would mean waiting
        // without limit, hence the floor of 0.
        reader.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 0)));
        answer += reader.readAllStandardOutput();
    }
    // Picks up the answer of a process that ended before the loop was entered.
    answer += reader.readAllStandardOutput();
    // Checked first, as the exit code means nothing after a crash.
    if (reader.exitStatus() != QProcess::NormalExit)
        return unreadable(QStringLiteral("its reader stopped"));
    switch (reader.exitCode()) {
    case 0:
        break;
    // Here the output is no data stream but freexl's error number as a line of text.
    case kDamaged:
        return makeError(WorkbookErrc::Malformed,
                         QStringLiteral("the workbook is damaged (freexl %1)")
                             .arg(QString::fromLatin1(answer).trimmed()));
    case kNoSuchSheet:
        return noSuchSheet();
    case kOutOfMemory:
        // Shifting by 20 gives megabytes: the default limit reads as 1024 MB.
        return makeError(WorkbookErrc::TooLarge,
                         QStringLiteral("the workbook is too large to read in %1 MB")
                             .arg(m_limits.xlsReaderBytes >> 20));
    case kTooLarge:
        return makeError(WorkbookErrc::TooLarge,
                         QStringLiteral("the workbook is too large: the range holds more than "
                                        "%1 bytes of text")
                             .arg(m_limits.keptBytes));
    default:
        return unreadable(QStringLiteral("its reader stopped (%1)").arg(reader.exitCode()));
    }
    // Both sides use QDataStream's default format; a version set on one must be set on the other.
    QDataStream in(answer);
    QStringList names;
    CellRows read;
    in >> names;
    if (sheet >= 0)
        in >> read;
    // A cut stream sets the status, and the sizes must equal those asked for, since the caller's
    // table is replaced. For names alone both tables are empty and pass.
    const bool whole = in.status() == QDataStream::Ok && read.size() == rows.size() &&
                       std::all_of(read.cbegin(), read.cend(),
                                   [width](const QStringList& row) { return row.size() == width; });
    if (!whole)
        return unreadable(QStringLiteral("its reader's answer is cut short"));
    // Only a whole answer gets here, so a failed run leaves the names and the caller's rows as
    // they were.
    m_names = names;
    rows = std::move(read);
    return {};
}

} // namespace workbook
