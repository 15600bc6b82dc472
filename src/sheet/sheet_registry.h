#pragma once

#include <functional>
#include <optional>

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include "platform/result.h"
#include "sheet/print_context.h"

struct SheetContext;

/// The sheet families, each named by the first MMC of its range.
enum class SheetFamilyId
{
    Mmc100,
    Mmc110,
    Mmc200,
    Mmc210,
    Mmc300,
    Mmc310,
    Mmc400,
    Mmc410,
    Mmc420,
    Mmc430,
    Mmc500,
    Mmc510,
    Mmc600,
    Mmc610,
    Mmc700,
    Mmc710,
    Mmc720,
    Mmc730,
    Mmc740,
    Mmc750,
    Mmc800,
    Mmc810,
    Mmc830,
    Mmc840,
    Mmc850,
    Mmc900,
};

/// The preview methods (PrintDataOfMmc_NNN), each named by the first MMC of
/// its range; PrintForEachMMC routes every number to one of them.
enum class PreviewProcId
{
    Mmc100,
    Mmc110,
    Mmc200,
    Mmc300,
    Mmc400,
    Mmc500,
    Mmc600,
    Mmc700,
    Mmc720,
    Mmc740,
    Mmc800,
    Mmc830,
    Mmc850,
};

/// What a family does with a sheet of one of its MMC numbers. The display
/// fills the laid-out grids from the working tables; the save writes them
/// back (inside the dispatcher's transaction: an error undoes the save) and
/// leaves what memory must take over from the file to the context's
/// afterCommit, which runs only once the save has committed.
/// The identity arguments are the dispatcher's and may be changed.
using SheetProc =
    std::function<Result<void>(SheetContext& context, int& mmc, int& tenant, int& group)>;

struct SheetFamily
{
    SheetProc display;
    SheetProc save;
};

/// The procedures of the print to file, each named by the first MMC of its
/// range; PrintFileForEachMMC routes every number to one of them.
enum class PrintFileProcId
{
    Mmc100,
    Mmc110,
    Mmc120,
    Mmc200,
    Mmc210,
    Mmc300,
    Mmc310,
    Mmc400,
    Mmc410,
    Mmc420,
    Mmc500,
    Mmc600,
    Mmc610,
    Mmc700,
    Mmc710,
    Mmc720,
    Mmc730,
    Mmc740,
    Mmc750,
    Mmc800,
    Mmc820,
    Mmc830,
    Mmc8311,
    Mmc840,
    Mmc850,
    Mmc900,
};

/// Which family shows and saves each MMC number, and the procedures each
/// family registers. The routing is one table, tested in order (314, 408 and
/// 433 go to the 300 family, not to 310, 400 and 430), 1081 and 1082
/// are shown by the 100 family but saved by the 900 family, and every number
/// not listed belongs to the 900 family.
class SheetFamilyRegistry
{
public:
    enum class Side
    {
        Display,
        Save
    };

    void registerFamily(SheetFamilyId id, SheetFamily family)
    {
        m_families.insert(id, std::move(family));
    }
    /// The family's procedures, or null before it registered.
    const SheetFamily* family(SheetFamilyId id) const;

    static SheetFamilyId familyOf(int mmc, Side side);

    /// Registers the cases of procedure `id` for the MMC numbers `first` to
    /// `last`. The cases of one procedure may come from several families.
    /// Over an empty table they print what their sheets show unless `empty`
    /// says their sheets show nothing there.
    void registerPrintFile(PrintFileProcId id, int first, int last, PrintFileProc print,
                           EmptyTablePrint empty = EmptyTablePrint::ByProcedure);
    /// The case that prints `mmc`: one registered under the procedure the
    /// number routes to, for a span that holds it; null for a number that
    /// has no case there (its section stays empty).
    const PrintFileProc* printFileCase(int mmc) const;
    /// The print-to-file procedure a number routes to. 433 goes to the 420
    /// procedure and 3041 to the 900 one here, unlike the display.
    static PrintFileProcId printFileProcOf(int mmc);
    /// What the print of `mmc` writes when its table holds no record.
    EmptyTablePrint emptyTablePrint(int mmc) const;

    /// The same for the preview methods: cases registered per method and span.
    void registerPreview(PreviewProcId id, int first, int last, PreviewProc preview);
    const PreviewProc* previewCase(int mmc) const;
    /// The preview method a number routes to: 433 and 3041 go to the 300
    /// one; every number of no range (0 to 99, 850 to 1020, 1081, 1082 …)
    /// to the 850 one.
    static PreviewProcId previewProcOf(int mmc);

private:
    /// The cases families registered for the procedures of one kind.
    template <class Id, class Proc> class Cases
    {
    public:
        void add(Id id, int first, int last, Proc proc)
        {
            m_cases.append({id, first, last, std::move(proc)});
        }
        /// The case of procedure `id` whose span holds `mmc`.
        const Proc* find(Id id, int mmc) const
        {
            for (const Case& c : m_cases)
                if (c.id == id && mmc >= c.first && mmc <= c.last)
                    return &c.proc;
            return nullptr;
        }

    private:
        struct Case
        {
            Id id;
            int first;
            int last;
            Proc proc;
        };
        QList<Case> m_cases;
    };

    QHash<SheetFamilyId, SheetFamily> m_families;
    Cases<PrintFileProcId, PrintFileProc> m_printFileCases;
    QSet<int> m_noDataOverEmptyTable;
    Cases<PreviewProcId, PreviewProc> m_previewCases;
};
