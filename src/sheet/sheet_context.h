#pragma once

#include <functional>

#include "platform/result.h"
#include "sheet/sheet_data.h"

struct AppState;
class ShellUi;
struct SheetForm;
struct SheetData;
class SheetInfoCache;
class SheetFamilyRegistry;

namespace dao {
class Recordset;
}

struct SheetContext;

/// Services of other parts that sheet procedures call when they are there:
/// the card-table preparation of the card layout sheet, and the unpacking of
/// a bit-mask row into the membership bits.
struct SheetHooks
{
    std::function<void(SheetContext& context)> LoadCardTables;
    std::function<Result<void>(SheetContext& context, int mmc, int port)> UnpackBitmapRow;
};

/// Everything a sheet procedure works with: the shared state, the window's
/// messages, the sheet window's model, the in-memory sheet data, the
/// sheet-information tables, the families, the data the window keeps to
/// itself; and during a display or save the item words and defaults of the
/// MMC being handled.
struct SheetContext
{
    AppState& state;
    ShellUi& ui;
    SheetForm& form;
    SheetData& data;
    SheetInfoCache& info;
    const SheetFamilyRegistry& registry;
    const SheetHooks& hooks;

    /// The MMC's item words and default texts in the user's language, open
    /// for the length of one display or save dispatch.
    dao::Recordset* items = nullptr;
    dao::Recordset* defaults = nullptr;

    /// This window's own bits (each window has a context of its own).
    SheetWindowData window{};
};
