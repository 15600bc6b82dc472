/*
 * Decides from a sheet number alone which display or save family, which print-to-file procedure
 * and which preview method takes it, and hands out the callbacks registered under that choice.
 * Three constant tables of number spans share one search, and a number no row holds falls to a
 * default. The routing itself needs no registration. The callbacks do: a print or preview case is
 * found only if it was registered under the very id its number routes to, so families must
 * register before lookups can succeed.
 */
#include "sheet/sheet_registry.h"

#include <optional>

namespace {

using F = SheetFamilyId;

// Both ends belong to the span, so a single number is written twice, as in {1031, 1031}. A pair
// with the larger number first would hold nothing.
struct Span
{
    int first;
    int last;
};

// One target of a routing table and the numbers it takes.
template <class Target> struct Route
{
    // The `numbers` list beside it only refers to its spans, which live as long as the table whose
    // braces wrote them. A Route filled from a shorter-lived list would dangle.
    Target target;
    std::initializer_list<Span> numbers;
};

// The target of the first row that holds `mmc`; none when no row does.
template <class Target, std::size_t N>
std::optional<Target> routeOf(const Route<Target> (&routes)[N], int mmc)
{
    // For 433 in kRoutes the Mmc300 row answers through {433, 433}; the Mmc430 row leaves the same
    // number out by stepping from 432 to 434. Keep such gaps in step when moving a number to
    // another row.
    for (const Route<Target>& route : routes)
        for (const Span& span : route.numbers)
            if (mmc >= span.first && mmc <= span.last)
                return route.target;
    // An empty result lets each caller pick its own default: 900 for families and print to file,
    // 850 for previews.
    return std::nullopt;
}

// In the order the numbers are tested; the first row that holds a number
// takes it. 1081 and 1082 are display-only here (saved by the 900 family).
const Route<F> kRoutes[] = {
    {F::Mmc100, {{100, 109}, {1021, 1022}, {1031, 1031}}},
    {F::Mmc110, {{110, 199}, {1101, 1101}, {1151, 1151}}},
    {F::Mmc200, {{200, 209}, {2021, 2021}}},
    {F::Mmc210, {{210, 299}, {2101, 2101}}},
    {F::Mmc300, {{300, 309}, {314, 314}, {408, 408}, {433, 433}, {3041, 3041}}},
    {F::Mmc310, {{310, 313}, {315, 399}, {3121, 3121}, {3141, 3141}}},
    {F::Mmc400, {{400, 407}, {409, 409}}},
    {F::Mmc410, {{410, 419}}},
    {F::Mmc420, {{420, 429}, {4251, 4251}, {4261, 4261}}},
    {F::Mmc430, {{430, 432}, {434, 499}, {4331, 4331}}},
    {F::Mmc500, {{500, 509}}},
    {F::Mmc510, {{510, 599}}},
    {F::Mmc600, {{600, 609}, {6000, 6000}, {6011, 6011}, {6031, 6031}}},
    {F::Mmc610, {{610, 699}}},
    {F::Mmc700, {{700, 709}, {7091, 7092}}},
    {F::Mmc710, {{710, 719}, {7131, 7131}, {7141, 7141}}},
    {F::Mmc720, {{720, 729}, {7261, 7261}}},
    {F::Mmc730, {{730, 739}}},
    {F::Mmc740, {{740, 749}}},
    {F::Mmc750, {{750, 799}, {7511, 7511}, {7531, 7531}}},
    {F::Mmc800, {{800, 809}, {8071, 8071}}},
    {F::Mmc810, {{810, 829}, {8201, 8202}}},
    {F::Mmc830,
     {{830, 839},
      {8301, 8301},
      {8311, 8311},
      {8321, 8321},
      {8341, 8341},
      {8351, 8351},
      {8361, 8361},
      {8370, 8375}}},
    {F::Mmc840, {{840, 849}, {8450, 8451}, {8480, 8480}}},
    {F::Mmc850, {{850, 899}, {8511, 8511}}},
};

// Kept out of kRoutes because that table knows no side: a row there would send the saves to the
// 100 family too.
constexpr Span kDisplayOnlyOf100{1081, 1082};

using P = PrintFileProcId;

// The print-to-file procedures by the numbers they print; every number not
// listed goes to the 900 procedure (0 to 99, 900 to 1020, 1081, 1082, 3041,
// 3121, 3141, 4331, 8450, 8451 ...). 810 to 819 print with 800 to 809.
const Route<P> kPrintRoutes[] = {
    {P::Mmc100, {{100, 109}, {1021, 1022}, {1031, 1031}}},
    {P::Mmc110, {{110, 119}, {1101, 1101}, {1151, 1151}}},
    {P::Mmc120, {{120, 199}}},
    {P::Mmc200, {{200, 209}, {2021, 2021}}},
    {P::Mmc210, {{210, 299}, {2101, 2101}}},
    {P::Mmc300, {{300, 309}}},
    {P::Mmc310, {{310, 399}}},
    {P::Mmc400, {{400, 409}}},
    {P::Mmc410, {{410, 419}}},
    {P::Mmc420, {{420, 499}, {4251, 4251}, {4261, 4261}}},
    {P::Mmc500, {{500, 599}}},
    {P::Mmc600, {{600, 609}, {6000, 6000}, {6011, 6011}, {6031, 6031}}},
    {P::Mmc610, {{610, 699}}},
    {P::Mmc700, {{700, 709}, {7091, 7092}}},
    {P::Mmc710, {{710, 719}, {7131, 7131}, {7141, 7141}}},
    {P::Mmc720, {{720, 729}, {7261, 7261}}},
    {P::Mmc730, {{730, 739}}},
    {P::Mmc740, {{740, 749}}},
    {P::Mmc750, {{750, 799}}},
    {P::Mmc800, {{800, 819}, {8071, 8071}}},
    {P::Mmc820, {{820, 829}, {8201, 8202}}},
    {P::Mmc830, {{830, 839}, {8301, 8301}}},
    {P::Mmc8311, {{8311, 8311}, {8321, 8321}, {8341, 8341}, {8351, 8351}, {8361, 8361}}},
    {P::Mmc840, {{840, 849}, {8480, 8480}}},
    {P::Mmc850, {{850, 899}, {8511, 8511}}},
};

using V = PreviewProcId;

// The preview methods by the numbers they show; every number not listed
// goes to the 850 method. 433 shows with 300 to 399, not 400 to 499.
const Route<V> kPreviewRoutes[] = {
    {V::Mmc100, {{100, 109}, {1021, 1022}, {1031, 1031}}},
    {V::Mmc110, {{110, 199}, {1101, 1101}, {1151, 1151}}},
    {V::Mmc200, {{200, 299}, {2021, 2021}, {2101, 2101}}},
    {V::Mmc300, {{300, 399}, {433, 433}, {3041, 3041}}},
    {V::Mmc400, {{400, 432}, {434, 499}, {4251, 4251}, {4261, 4261}}},
    {V::Mmc500, {{500, 599}}},
    {V::Mmc600, {{600, 699}, {6000, 6000}, {6011, 6011}, {6031, 6031}}},
    {V::Mmc700, {{700, 719}, {7091, 7092}, {7131, 7131}, {7141, 7141}}},
    {V::Mmc720, {{720, 739}, {7261, 7261}}},
    {V::Mmc740, {{740, 799}}},
    {V::Mmc800, {{800, 829}, {8071, 8071}, {8201, 8202}}},
    {V::Mmc830,
     {{830, 849},
      {8301, 8301},
      {8311, 8311},
      {8321, 8321},
      {8341, 8341},
      {8351, 8351},
      {8361, 8361},
      {8480, 8480}}},
};

} // namespace

// The pointer leads into the hash, so use it before the next registerFamily, which may move the
// entries.
const SheetFamily* SheetFamilyRegistry::family(SheetFamilyId id) const
{
    const auto found = m_families.constFind(id);
    return found == m_families.constEnd() ? nullptr : &found.value();
}

SheetFamilyId SheetFamilyRegistry::familyOf(int mmc, Side side)
{
    if (const auto family = routeOf(kRoutes, mmc))
        return *family;
    // Reached only after the table has missed: 1082 gives Mmc100 for Display, while Save falls
    // through to Mmc900.
    if (side == Side::Display && mmc >= kDisplayOnlyOf100.first && mmc <= kDisplayOnlyOf100.last)
        return F::Mmc100;
    return F::Mmc900;
}

PrintFileProcId SheetFamilyRegistry::printFileProcOf(int mmc)
{
    return routeOf(kPrintRoutes, mmc).value_or(P::Mmc900);
}

void SheetFamilyRegistry::registerPrintFile(PrintFileProcId id, int first, int last,
                                            PrintFileProc print, EmptyTablePrint empty)
{
    // Where spans of one id overlap, the case added first wins, since the search runs in the order
    // of adding.
    m_printFileCases.add(id, first, last, std::move(print));
    if (empty == EmptyTablePrint::NoDataText)
        for (int mmc = first; mmc <= last; ++mmc)
            m_noDataOverEmptyTable.insert(mmc);
}

// The mark belongs to the number, not to the procedure. Registering the number again with
// ByProcedure does not take it away.
EmptyTablePrint SheetFamilyRegistry::emptyTablePrint(int mmc) const
{
    return m_noDataOverEmptyTable.contains(mmc) ? EmptyTablePrint::NoDataText
                                                : EmptyTablePrint::ByProcedure;
}

const PrintFileProc* SheetFamilyRegistry::printFileCase(int mmc) const
{
    // Id and span must both match: 3041 routes to Mmc900, so a case for it added under Mmc300
    // would never be found.
    return m_printFileCases.find(printFileProcOf(mmc), mmc);
}

PreviewProcId SheetFamilyRegistry::previewProcOf(int mmc)
{
    return routeOf(kPreviewRoutes, mmc).value_or(V::Mmc850);
}

void SheetFamilyRegistry::registerPreview(PreviewProcId id, int first, int last,
                                          PreviewProc preview)
{
    m_previewCases.add(id, first, last, std::move(preview));
}

const PreviewProc* SheetFamilyRegistry::previewCase(int mmc) const
{
    // 8450 is in no preview row and is looked up under Mmc850, not Mmc830 where 840 to 849 go.
    return m_previewCases.find(previewProcOf(mmc), mmc);
}
