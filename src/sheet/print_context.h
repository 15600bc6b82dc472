#pragma once

#include <functional>

#include <QString>

#include "platform/dao/recordset.h"
#include "platform/result.h"

struct AppState;
class SheetInfoCache;

/// What a family's print-to-file procedure gets for one MMC's section of
/// the print file: the MMC's table (at least one record; the procedure may
/// move in it), the MMC's item words and mmc_text captions (opened once for
/// the section), a writer that ends each line with CR LF, and the running
/// entry count of the print (gPrintItemCount). Families write their lines
/// through the line builder of src/print/print_lines.h.
struct PrintFileContext
{
    AppState& state;
    SheetInfoCache& info;
    dao::Recordset& table;
    dao::Recordset& items;
    dao::Recordset& captions;
    std::function<void(const QString& line)> writeLine;
    int& printItemCount;
};

/// One case of a print-to-file procedure: the lines of MMC `mmc`.
using PrintFileProc = std::function<Result<void>(PrintFileContext& context, int mmc)>;
