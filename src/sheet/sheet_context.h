#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QDateTime>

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

/// What a save leaves to be done once its transaction has committed: the
/// data held in memory that has to follow the file (the numbering plan, the
/// card layout, flags of the whole program). The save dispatcher runs the
/// steps after the commit, in the order they were added, and drops them
/// unrun when the save is refused or the commit fails, so memory never runs
/// ahead of the file.
class AfterCommit
{
public:
    using Step = std::function<void()>;

    void add(Step step) { m_steps.push_back(std::move(step)); }
    void run()
    {
        for (const Step& step : std::exchange(m_steps, {}))
            step();
    }
    void drop() { m_steps.clear(); }

private:
    std::vector<Step> m_steps;
};

/// Services of other parts that sheet procedures call when they are there:
/// the card-table preparation of the card layout sheet, the unpacking of a
/// bit-mask row into the membership bits, the link's inactivity limit
/// (gLockOutLimit, set by the system timer sheet) and the PC's clock (the
/// date and time sheet; the system clock when none is set).
struct SheetHooks
{
    std::function<void(SheetContext& context)> LoadCardTables;
    std::function<Result<void>(SheetContext& context, int mmc, int port)> UnpackBitmapRow;
    std::function<void(int limit)> setLockOutLimit;
    std::function<QDateTime()> now;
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

    /// During a save dispatch: the steps its family leaves for after the
    /// commit (see AfterCommit).
    AfterCommit afterCommit{};
};
