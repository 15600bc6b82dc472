#pragma once

#include <QString>

#include "files/conversion_log.h"
#include "platform/result.h"

struct AppState;
struct ConvMmcEntry;

/// "ResultConv.log" in the data folder, beside conversion.log: what the
/// technician must look at after a conversion towards the P systems.
QString checkListPath();

/// The first line of the check list of each conversion that writes one.
inline const QString kCheckListHeader500MTo500MP =
    QStringLiteral("[ Check Lists ==> Conversion From (Kelt500 M) To (Kelt500 MP) ]");
inline const QString kCheckListHeader500MTo500LP =
    QStringLiteral("[ Check Lists ==> Conversion From (Kelt500 M) To (Kelt500 LP) ]");
inline const QString kCheckListHeader500LTo500LP =
    QStringLiteral("[ Check Lists ==> Conversion From (Kelt500 L) To (Kelt500 LP) ]");

/// The check list of one MMC: its title line, then remark lines (after 6
/// blanks; a remark begins with "- ") and their continuation lines (after 8
/// blanks), each ended by CR LF.
class CheckListEntry
{
public:
    explicit CheckListEntry(const QString& title);
    /// The entry of a listed MMC, titled by its text number.
    static CheckListEntry of(const AppState& state, const ConvMmcEntry& mmc);

    /// Written as given, so that a remark beginning with a blank is indented
    /// one more.
    void addRemark(const QString& remark);
    void addContinuation(const QString& text);
    bool hasRemarks() const { return m_remarks; }
    const QString& text() const { return m_text; }

private:
    QString m_text;
    bool m_remarks = false;
};

/// The check-list file while a conversion writes it: made anew, text in
/// UTF-8, each write appended and flushed, so that a reader
/// opening it meanwhile sees everything written.
class CheckList
{
public:
    /// Starts an empty list at `path`; one there before is replaced.
    Result<void> begin(const QString& path);
    /// The header line, CR LF and an empty line, in one write.
    Result<void> writeHeader(const QString& header);
    /// Whether this conversion keeps a check list: the conversions without
    /// a header leave the file empty.
    bool hasHeader() const { return m_hasHeader; }
    /// The entry in one write; an entry without remarks writes nothing.
    Result<void> append(const CheckListEntry& entry);
    void close() { m_file.close(); }

private:
    Result<void> write(const QString& text);

    ConversionLog m_file;
    bool m_hasHeader = false;
};
