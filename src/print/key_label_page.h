#pragma once

#include <array>
#include <optional>

#include <QMarginsF>
#include <QString>
#include <QStringList>

#include "platform/preview/preview_doc.h"

/// What the key label page is drawn from: the label grid's row count (9 or
/// 45, the header row included), the labels of keys 1 to rows - 1 as the
/// grid shows them (leading blanks kept), the four telephone numbers and the
/// two margin boxes as typed.
struct KeyLabelSheet
{
    int rows = 9;
    QStringList labels;
    std::array<QString, 4> numbers;
    QString topMargin;
    QString leftMargin;
};

/// The key label page: one A4 portrait page of texts placed at whole
/// millimetres from the printable area's corner, which lies `printable`
/// inside the paper's edges. A label or number that is blank prints nothing;
/// the others keep their places. A label fits its key: smaller type, and cut
/// where that is not enough.
preview::PreviewDoc ExcuteKeyProgramPrint(const KeyLabelSheet& sheet,
                                          const QMarginsF& printable = {});

/// A margin box as a number of millimetres: blank is 0, otherwise the number
/// rounded to whole millimetres; none when the text is not a number.
std::optional<int> keyLabelMargin(const QString& text);

/// Font sizes of the page, in points.
namespace KeyLabelFonts {
inline constexpr qreal kNumbers = 10;
inline constexpr qreal kEightKeys = 9.3;
inline constexpr qreal kFortyFourKeys = 8;
/// The smallest type a label too wide for its key takes before it is cut.
inline constexpr qreal kSmallestLabel = 6;
/// Millimetres a label keeps clear of the next key's.
inline constexpr qreal kKeyGapMm = 1;
} // namespace KeyLabelFonts
