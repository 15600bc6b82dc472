#pragma once

#include <optional>

#include <QColor>
#include <QList>
#include <QString>

/// The dialog's heights in twips: with the card-move frame, and cut off
/// below the file-selection frame.
inline constexpr int kConversionHeightWithMoves = 5400;
inline constexpr int kConversionHeightWithoutMoves = 2870;

/// The target family options, in the dialog's order; the last one, 500LP, is
/// never a source and so has no label.
enum TargetOption
{
    OptionMem3 = 0,
    OptionMem4,
    Option500M,
    Option500L,
    Option500MP,
    Option500LP,
    TargetOptionCount,
};

/// The fixed caption of a family's option and label, e.g. "Kelt500M".
[[nodiscard]] QString targetFamilyName(int option);
/// Item `index` of the sub-kind combo ("Standard" … "All"); empty outside 0-3.
[[nodiscard]] QString subKindName(int index);
[[nodiscard]] QList<QString> subKindNames();
/// The option whose family holds `kind`, or none.
[[nodiscard]] std::optional<int> familyOfKind(int kind);

/// The background of a family label: cyan for the source's family.
[[nodiscard]] QColor familyLabelColour(bool source);

/// What one choice of the target sets.
struct TargetChoice
{
    int TargetKind = 0;
    /// What follows the dialog title (text 220) in the window caption.
    QString caption;
    bool subKindEnabled = true;
    int height = kConversionHeightWithoutMoves;

    friend bool operator==(const TargetChoice&, const TargetChoice&) = default;
};

/// The target option `option` chosen for a source of `sourceKind` with
/// sub-kind `subKind` shown; none when that source does not offer the option.
[[nodiscard]] std::optional<TargetChoice> chooseTargetOption(int sourceKind, int option,
                                                             int subKind);

/// The caption and target kind after the sub-kind combo changes; the kind is
/// none with no option chosen (it then stays). Height and enablings stay.
struct SubKindChoice
{
    std::optional<int> TargetKind;
    QString caption;
};
[[nodiscard]] SubKindChoice chooseSubKind(int sourceKind, std::optional<int> option, int subKind);

/// How an accepted source starts the choice: its label lit, the options it
/// offers, its own family and sub-kind preselected.
struct TargetSetup
{
    int label = 0;
    QList<int> options;
    int option = 0;
    int subKind = 0;
    bool subKindEnabled = true;
    int TargetKind = 0;
    QString caption;
    /// Whether the card-move frame is enabled; none leaves it as it was.
    std::optional<bool> movesEnabled;
    /// Whether the source's cards are read into the card-move rows.
    bool fillsMoves = false;
};

/// The start of the choice for a source of `sourceKind`; none for a kind
/// that cannot be converted.
[[nodiscard]] std::optional<TargetSetup> targetSetupFor(int sourceKind);
