/*
 * Builds and writes the text log of a file conversion. readLogHeaderRow takes texts from the
 * converted file's information row, the header functions lay them out as lines, and ConversionLog
 * holds the open file. A log has to be opened with begin or resume before write is called. Each
 * write is flushed, so a failure is reported by the call that caused it.
 */
#include "files/conversion_log.h"

#include <QDir>

#include "files/file_info_refresh.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/settings/program_paths.h"
#include "shell/lookups.h"

namespace {

// The log's header: labels padded to 16, rules of 89.
constexpr int kLabelWidth = 16;
constexpr int kRuleWidth = 89;
const QString kConversionLogCrLf = QStringLiteral("\r\n");

// The code is io_error whatever went wrong; the cause is found only in Qt's text after the file
// name.
Error fileError(const QFile& file)
{
    return makeError(std::errc::io_error,
                     file.fileName() + QStringLiteral(": ") + file.errorString());
}

} // namespace

QString conversionLogPath()
{
    return ProgramPaths::dataDir() + QStringLiteral("/conversion.log");
}

Result<LogHeaderRow> readLogHeaderRow(dao::Database& file)
{
    auto rows = fileInfoRowInForce(file);
    if (!rows)
        return rows.error();
    const int columns = rows->fieldCount();
    // A position beyond the table's last column reads as empty text, so a table with 5 columns
    // still gives a header, with system and country blank.
    auto column = [&](int position) {
        return position < columns ? rows->value(position).toString() : QString();
    };
    LogHeaderRow row;
    row.systemName = column(7);
    row.countryName = column(5);
    // The older layout keeps the system id where the prefix stands now.
    if (columns != kOlderFileInfoColumns)
        row.verPrefix = column(0);
    // Major, minor and date stand at positions 1 to 3 in both layouts, so they need no test.
    row.verMajor = column(1);
    row.verMinor = column(2);
    row.verDate = column(3);
    return row;
}

QString fileInfoHeader(const AppState& state, const LogHeaderRow& row, const QString& dateLabel,
                       const QDateTime& when, int labelWidth, int ruleWidth)
{
    // A label padded to its column; a longer one is written whole.
    auto label = [labelWidth](const QString& text) {
        return text.leftJustified(labelWidth, u' ');
    };
    const QString rule = QString(ruleWidth, u'-') + kConversionLogCrLf;
    QString header = rule;
    header += QStringLiteral("1, ") + label(GetLangText(state, 221)) + u'[' + row.systemName +
              u']' + kConversionLogCrLf;
    header += QStringLiteral("2, ") + label(GetLangText(state, 8164)) + u'[' + row.countryName +
              u']' + kConversionLogCrLf;
    // Prefix "A", major "3" and minor "03" give "[A3.03   " and then the version date; without a
    // prefix it starts "[3.03".
    header += QStringLiteral("3, ") + label(GetLangText(state, 9204)) + u'[' + row.verPrefix +
              row.verMajor + u'.' + row.verMinor + QStringLiteral("   ") + row.verDate + u']' +
              kConversionLogCrLf;
    header += QStringLiteral("4, ") + label(dateLabel) + u'[' +
              when.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("    ") +
              when.toString(QStringLiteral("HH-mm-ss")) + u']' + kConversionLogCrLf;
    return header + rule + kConversionLogCrLf;
}

QString conversionLogHeader(const AppState& state, const LogHeaderRow& row, const QDateTime& when)
{
    return fileInfoHeader(state, row, QStringLiteral("Conversion Date"), when, kLabelWidth,
                          kRuleWidth);
}

Result<void> ConversionLog::begin(const QString& path, const QString& header)
{
    // QFile must not be given another name while it is open, so a log still open is closed first.
    m_file.close();
    // The result is not tested: a folder that could not be made shows up as the failed open below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fileError(m_file);
    return write(header);
}

Result<void> ConversionLog::resume(const QString& path)
{
    m_file.close();
    m_file.setFileName(path);
    // Append creates a missing file, which then has no header; unlike begin, this does not create
    // the folder.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return fileError(m_file);
    return {};
}

Result<void> ConversionLog::write(const QString& text)
{
    if (!m_file.isOpen())
        return makeError(std::errc::bad_file_descriptor, QStringLiteral("the log is not open"));
    // The count is compared in bytes, not characters: "é" is one character but two bytes in UTF-8.
    // Buffered data may fail only at the flush, so both results count.
    const QByteArray bytes = text.toUtf8();
    if (m_file.write(bytes) != bytes.size() || !m_file.flush())
        return fileError(m_file);
    return {};
}
