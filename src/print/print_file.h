#pragma once

#include <functional>
#include <memory>

#include <QDateTime>
#include <QSaveFile>
#include <QString>

#include "platform/result.h"

struct AppState;
class SheetFamilyRegistry;
class SheetInfoCache;

/// The print to file (Database.txt): a header from the file information row
/// in force, then one section per MMC written by the MMC's print-to-file
/// procedure. Text in UTF-8, the text files' encoding on this platform, so
/// that a name in any script comes out as the sheet shows it; lines end in
/// CR LF.
///
/// The file is written beside its place and put there only when the whole
/// run has succeeded: a run that fails leaves the file that was there as it
/// was. A failure stops the run with an error that names the MMC and why.
class PrintFile
{
public:
    PrintFile(AppState& state, SheetInfoCache& info, const SheetFamilyRegistry& registry);
    ~PrintFile();

    /// OpenPrintFile: starts the file for `path` with its header.
    Result<void> OpenPrintFile(const QString& path);
    /// Starts the file for `path` without the header: MMC sections alone.
    Result<void> openSections(const QString& path);
    /// PrintFileForEachMMC: the section of one MMC: "[ title ]", then the
    /// lines of its procedure, text 2247 for an empty table or nothing for a
    /// number without a case, then two line ends.
    Result<void> PrintFileForEachMMC(int mmc, const QString& title);
    /// ClosePrintFile: puts the file written in its place.
    Result<void> ClosePrintFile();
    /// Drops what was written; the file in place stays as it was.
    void abandon();

    /// The clock of the header.
    std::function<QDateTime()> now = [] {
        return QDateTime::currentDateTime();
    };

private:
    Result<void> write(const QString& text);

    AppState& m_state;
    SheetInfoCache& m_info;
    const SheetFamilyRegistry& m_registry;
    std::unique_ptr<QSaveFile> m_file;
};
