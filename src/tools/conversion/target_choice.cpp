/*
 * Works out which kinds a file of a given kind can be converted to, and what goes with a choice:
 * target kind, caption, height and which controls are enabled. A kind number is a family's base
 * plus a sub-kind, and kFamilies, indexed by option, turns one into the other. targetSetupFor
 * gives the starting state for a source; chooseTargetOption and chooseSubKind then compute the
 * state after a choice. The functions keep no state, so each result depends on the arguments
 * alone.
 */
#include "tools/conversion/target_choice.h"

#include <array>

namespace {

// The row's position in kFamilies is its option number, so rows must keep the order of the option
// constants. Kind 15 is base 13 plus 2, the MEM4 family's Hotel.
struct Family
{
    const char* name;
    int base;
};

// Each family holds four kinds from its base: the sub-kind is the offset.
constexpr std::array<Family, TargetOptionCount> kFamilies{{
    {"Kelt100 MEM3", 9},
    {"Kelt100 MEM4", 13},
    {"Kelt500M", 1},
    {"Kelt500L", 5},
    {"Kelt500MP", 30},
    {"Kelt500LP", 34},
}};

// The P targets of a 500M or 500L source are always their "All" kinds.
constexpr int kAll500MP = 33;
constexpr int kAll500LP = 37;

// `option` indexes kFamilies unchecked and must be valid. The ranges do not overlap, so a kind
// belongs to one family at most; 17 to 29 belong to none.
bool inFamily(int kind, int option)
{
    const int base = kFamilies[option].base;
    return kind >= base && kind <= base + 3;
}

// "Kelt500M_Hotel": the family and the sub-kind of `kind` within it.
QString kindName(int option, int kind)
{
    return targetFamilyName(option) + QLatin1Char('_') + subKindName(kind - kFamilies[option].base);
}

// Which options a source family offers.
QList<int> offeredOptions(int sourceOption)
{
    switch (sourceOption) {
    case OptionMem3:
        return {OptionMem3, OptionMem4};
    case OptionMem4:
        return {OptionMem4};
    case Option500M:
        return {Option500M, Option500L, Option500MP, Option500LP};
    case Option500L:
        return {Option500L, Option500LP};
    case Option500MP:
        return {Option500LP};
    default:
        return {};
    }
}

} // namespace

QString targetFamilyName(int option)
{
    if (option < 0 || option >= TargetOptionCount)
        return {};
    return QString::fromLatin1(kFamilies[option].name);
}

QList<QString> subKindNames()
{
    return {QStringLiteral("Standard"), QStringLiteral("Enhanced"), QStringLiteral("Hotel"),
            QStringLiteral("All")};
}

QString subKindName(int index)
{
    // value gives an empty text for an index outside the list, where at would assert.
    return subKindNames().value(index);
}

std::optional<int> familyOfKind(int kind)
{
    for (int option = 0; option < TargetOptionCount; ++option)
        if (inFamily(kind, option))
            return option;
    return std::nullopt;
}

QColor familyLabelColour(bool source)
{
    return source ? QColor(0, 255, 255) : QColor(192, 192, 192);
}

std::optional<TargetChoice> chooseTargetOption(int sourceKind, int option, int subKind)
{
    const std::optional<int> source = familyOfKind(sourceKind);
    if (!source || !offeredOptions(*source).contains(option) || subKind < 0 ||
        subKind >= subKindNames().size())
        return std::nullopt;
    const QString from = QStringLiteral(" From [") + kindName(*source, sourceKind);
    // Only the moves from a 500M or 500MP control board show the card-move frame.
    const int movesHeight =
        *source == Option500L ? kConversionHeightWithoutMoves : kConversionHeightWithMoves;
    TargetChoice choice;
    switch (option) {
    case OptionMem3:
    case OptionMem4:
    case Option500M:
    case Option500L:
        // Going from kind 2 to the 500L option with sub-kind 3 gives 5 + 3 = 8 and the caption
        // From [Kelt500M_Enhanced] To [Kelt500L_All].
        choice.TargetKind = kFamilies[option].base + subKind;
        choice.caption = from + QStringLiteral("] To [") + kindName(option, choice.TargetKind) +
                         QLatin1Char(']');
        if (option == Option500L)
            choice.height = movesHeight;
        break;
    case Option500MP:
        choice.TargetKind = kAll500MP;
        choice.caption = from + QStringLiteral("] To [Quillon 500M]");
        choice.subKindEnabled = false;
        break;
    case Option500LP:
        choice.TargetKind = kAll500LP;
        // `from` has no closing bracket; the second literal supplies it for both forms.
        choice.caption = (*source == Option500MP ? QStringLiteral(" From [Quillon 500M") : from) +
                         QStringLiteral("] To [Quillon 500L]");
        choice.subKindEnabled = false;
        choice.height = movesHeight;
        break;
    default:
        break;
    }
    return choice;
}

SubKindChoice chooseSubKind(int sourceKind, std::optional<int> option, int subKind)
{
    SubKindChoice choice;
    QString sourcePart;
    // 500LP is never a source: its kinds leave the source part empty.
    if (const std::optional<int> source = familyOfKind(sourceKind);
        source && *source != Option500LP)
        sourcePart =
            *source == Option500MP ? targetFamilyName(*source) : kindName(*source, sourceKind);
    QString targetPart;
    // An absent or unknown option leaves the target part empty and TargetKind at its default.
    // subKind is not checked here, so it must be 0 to 3 already.
    if (option && *option >= 0 && *option < TargetOptionCount) {
        targetPart = targetFamilyName(*option) + QLatin1Char('_') + subKindName(subKind);
        switch (*option) {
        case Option500MP:
            choice.TargetKind = kAll500MP;
            break;
        case Option500LP:
            choice.TargetKind = kAll500LP;
            break;
        default:
            choice.TargetKind = kFamilies[*option].base + subKind;
            break;
        }
    }
    choice.caption =
        QStringLiteral(" From [") + sourcePart + QStringLiteral("] To [") + targetPart + ']';
    return choice;
}

std::optional<TargetSetup> targetSetupFor(int sourceKind)
{
    const std::optional<int> source = familyOfKind(sourceKind);
    if (!source || *source == Option500LP)
        return std::nullopt;
    TargetSetup setup;
    setup.label = *source;
    setup.options = offeredOptions(*source);
    if (*source == Option500MP) {
        // Its target keeps the source's sub-kind, whatever option 5 says.
        setup.option = Option500LP;
        setup.subKind = 0;
        setup.subKindEnabled = false;
        // Both families hold their sub-kinds in the same order, with bases 30 and 34, so adding 4
        // keeps the sub-kind: 32 becomes 36.
        setup.TargetKind = sourceKind + 4;
        setup.caption = QStringLiteral(" From [Kelt500MP] To [Kelt500LP]");
    } else {
        // The other families start with themselves as target, so kind 3 gives sub-kind 2 and
        // target kind 3.
        setup.option = *source;
        setup.subKind = sourceKind - kFamilies[*source].base;
        setup.TargetKind = sourceKind;
        const QString name = kindName(*source, sourceKind);
        setup.caption = QStringLiteral(" From [") + name + QStringLiteral("] To [") + name + ']';
    }
    // The MEM3 and MEM4 families reach the default branch; 500LP has already returned. 500L
    // changes nothing, so TargetSetup's own defaults hold for it.
    switch (*source) {
    case Option500M:
    case Option500MP:
        setup.movesEnabled = true;
        setup.fillsMoves = true;
        break;
    case Option500L:
        break;
    default:
        setup.movesEnabled = false;
        break;
    }
    return setup;
}
