#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include <QMap>

#include "platform/result.h"
#include "sheet/print_context.h"
#include "sheet/sheet_registry.h"

struct SheetContext;

/// What a family does with one sheet: its display, save, print to file and
/// preview, side by side. A procedure left empty does nothing for the sheet.
/// The print runs over an empty table too and prints the rows the sheet
/// shows there; a sheet that shows no row without a record says so
/// (`EmptyTablePrint::NoDataText`) with its reason.
struct SheetCase
{
    using Proc = std::function<Result<void>(SheetContext& context, int mmc, int tenant, int group)>;
    Proc display;
    Proc save;
    PrintFileProc print;
    PreviewProc preview;
    EmptyTablePrint emptyTable = EmptyTablePrint::ByProcedure;
};

/// A family's sheets as a table from MMC number to their procedures, so
/// that the family's display, save, print-to-file and preview procedures
/// are one lookup each; a number without a case does nothing.
class FamilyTable
{
public:
    FamilyTable() : m_cases(std::make_shared<QMap<int, SheetCase>>()) {}

    /// The procedures of the sheets `mmcs`.
    void add(std::initializer_list<int> mmcs, const SheetCase& sheet);

    /// Registers the family's display and save under `family`, and each
    /// sheet's print-to-file and preview case under the procedures its
    /// numbers route to.
    void registerWith(SheetFamilyRegistry& registry, SheetFamilyId family) const;

private:
    std::shared_ptr<QMap<int, SheetCase>> m_cases;
};
