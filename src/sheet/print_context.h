#pragma once

#include <functional>

#include <QDateTime>
#include <QString>

#include "platform/dao/recordset.h"
#include "platform/result.h"

struct AppState;
class Grid;
class SheetInfoCache;
namespace preview {
class PreviewDoc;
}

/// What a family's print-to-file procedure gets for one MMC's section of
/// the print file: the MMC's table (at least one record, unless the MMC
/// prints over an empty table; the procedure may move in it), the MMC's
/// item words and mmc_text captions (opened once for the section), a writer
/// that ends each line with CR LF, and the running entry count of the
/// section (gPrintItemCount, 1 as it starts); and a writer that puts a text as it stands, for a
/// section that puts its line ends itself; and the clock the print reads.
/// Families write their lines through the line builder of
/// src/print/print_lines.h.
struct PrintFileContext
{
    AppState& state;
    SheetInfoCache& info;
    dao::Recordset& table;
    dao::Recordset& items;
    dao::Recordset& captions;
    std::function<void(const QString& line)> writeLine;
    int& printItemCount;
    std::function<void(const QString& text)> writeText = nullptr;
    /// The PC's clock, as the print's header reads it.
    std::function<QDateTime()> now = [] {
        return QDateTime::currentDateTime();
    };
};

/// What the print of an MMC whose table holds no record writes.
enum class EmptyTablePrint
{
    /// What its procedure prints from the empty table: the rows its sheet
    /// shows, with the defaults the sheet shows for them.
    ByProcedure,
    /// The no-data text, without calling the procedure: for a sheet that
    /// shows no row without a record. Whoever registers it says why.
    NoDataText
};

/// One case of a print-to-file procedure: the lines of MMC `mmc`.
using PrintFileProc = std::function<Result<void>(PrintFileContext& context, int mmc)>;

/// The sheet a preview was opened on, as it was then: its MMC, caption and
/// selectors.
struct PreviewSheet
{
    int mmc = 0;
    QString caption;
    bool tenantShown = false; // the tenant selector was enabled
    QString tenantLabel;
    QString tenantText;
    QString groupLabel;
    QString groupText;
    int groupIndex = -1;
};

/// What a family's preview method gets: the copy of the sheet's grid made
/// when the preview opened (grdPrint; a row or column hidden on the sheet,
/// or left out by the range selection, has height or width 0 there), the
/// document it adds its lines to, and the sheet the preview was opened on.
struct PreviewContext
{
    AppState& state;
    SheetInfoCache& info;
    const Grid& grdPrint;
    preview::PreviewDoc& doc;
    const PreviewSheet& sheet;
};

/// One case of a preview method: the lines of MMC `mmc`.
using PreviewProc = std::function<Result<void>(PreviewContext& context, int mmc)>;
