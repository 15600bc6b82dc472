#include "print/key_label_page.h"

#include <algorithm>
#include <cmath>

#include <QPageLayout>
#include <QPageSize>

#include "platform/preview/page_geometry.h"
#include "platform/text/conversions.h"

namespace {

using preview::PreviewDoc;
using preview::TextFont;

// How far apart the labels stand across the page, in millimetres: the eight
// keys, the rows of five of the 44 keys, and their last eight's two columns.
constexpr double kEightKeysPitch = 22.1;
constexpr int kRowKeysPitch = 23;
constexpr int kLastKeysPitch = 17;

int R(double value)
{
    return int(TextConv::roundHalfEven(value));
}

void place(PreviewDoc& doc, int x, int y, const QString& text, qreal size)
{
    // Blanks show nothing; leaving them out keeps the page to what prints.
    if (text.trimmed().isEmpty())
        return;
    doc.drawText(QPointF(x, y), text, TextFont{QString(), size, false});
}

qreal widthInPoints(const QString& text, qreal size)
{
    return preview::PointMetrics(preview::placedFont(TextFont{QString(), size, false})).width(text);
}

// A label stands on its key, `pitch` millimetres from the next one, and
// never runs into it: one too wide for its size loses its centring blanks
// and is centred by measure, then takes smaller type, and is cut where even
// the smallest is too wide.
void placeLabel(PreviewDoc& doc, int x, int y, const QString& text, qreal size, qreal pitch)
{
    const qreal room = (pitch - KeyLabelFonts::kKeyGapMm) * preview::kPointsPerMm;
    if (text.trimmed().isEmpty() || widthInPoints(text, size) <= room) {
        place(doc, x, y, text, size);
        return;
    }
    QString shown = text.trimmed();
    qreal fitted = size;
    if (const qreal wide = widthInPoints(shown, size); wide > room)
        // Widths grow with the size; a tenth of a point less keeps it inside.
        fitted = std::max(KeyLabelFonts::kSmallestLabel, std::floor(size * room / wide * 10) / 10);
    const preview::PointMetrics metrics(preview::placedFont(TextFont{QString(), fitted, false}));
    shown.truncate(metrics.fittingLength(shown, room));
    const qreal left = x + (room - metrics.width(shown)) / 2 / preview::kPointsPerMm;
    doc.drawText(QPointF(left, y), shown, TextFont{QString(), fitted, false});
}

QString labelOf(const KeyLabelSheet& sheet, int key)
{
    return sheet.labels.value(key - 1);
}

// The eight keys of a 9-row grid: two copies 72 mm apart, four to a line.
void placeEightKeys(PreviewDoc& doc, const KeyLabelSheet& sheet, int T, int L)
{
    const int last = sheet.rows - 1;
    for (int copy = 0, copyOffset = 0; copy < 2; ++copy, copyOffset = R(copyOffset + 71.5)) {
        int t = 0;
        int u = 0;
        for (int key = 1; key <= last; ++key) {
            placeLabel(doc, L + 67 + t, R(T + 23.3) + u + copyOffset, labelOf(sheet, key),
                       KeyLabelFonts::kEightKeys, kEightKeysPitch);
            t = R(t + kEightKeysPitch);
            if (key % 4 == 0 && key != last) {
                t = 0;
                u = R(u + 12.01);
            }
        }
    }
}

// The keys of a 45-row grid: all but the last eight five to a row, twice;
// the last eight once, in two columns of four.
void placeFortyFourKeys(PreviewDoc& doc, const KeyLabelSheet& sheet, int T, int L)
{
    // Eight rows of five fill the 88 mm between the copies evenly.
    const int BX = L + 60;
    const int BY = T + 15;
    const int S = 11;
    const int CX = L + 4;
    const int CY = T + 95;
    const qreal size = KeyLabelFonts::kFortyFourKeys;

    const int lastInRows = sheet.rows - 9;
    const int xOffsets[2] = {0, 2};
    const int yOffsets[2] = {0, 88};
    for (int copy = 0; copy < 2; ++copy) {
        int x = xOffsets[copy];
        int y = 0;
        for (int key = 1; key <= lastInRows; ++key) {
            placeLabel(doc, BX + x, BY + y + yOffsets[copy], labelOf(sheet, key), size,
                       kRowKeysPitch);
            x += kRowKeysPitch;
            if (key % 5 == 0 && key != lastInRows) {
                x = xOffsets[copy];
                y += S;
            }
        }
    }
    for (int i = 0; i < 8; ++i) {
        const int key = sheet.rows - 8 + i;
        placeLabel(doc, CX + (i < 4 ? 0 : kLastKeysPitch), CY + 15 * (i % 4), labelOf(sheet, key),
                   size, kLastKeysPitch);
    }
}

} // namespace

std::optional<int> keyLabelMargin(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > 1e6)
        return std::nullopt;
    return R(value);
}

preview::PreviewDoc ExcuteKeyProgramPrint(const KeyLabelSheet& sheet, const QMarginsF& printable)
{
    PreviewDoc doc;
    doc.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, printable,
                                  QPageLayout::Millimeter));
    doc.startDoc();
    const int T = keyLabelMargin(sheet.topMargin).value_or(0);
    const int L = keyLabelMargin(sheet.leftMargin).value_or(0);

    const bool eightKeys = sheet.rows == 9;
    const int NX = L + (eightKeys ? 12 : 10);
    const int NY = eightKeys ? R(T + 1.5) : R(T + 8.5);
    int g = 0;
    for (const QString& number : sheet.numbers) {
        place(doc, NX, NY + g, number, KeyLabelFonts::kNumbers);
        g = R(g + 13.5);
    }

    if (eightKeys)
        placeEightKeys(doc, sheet, T, L);
    else
        placeFortyFourKeys(doc, sheet, T, L);
    doc.endDoc();
    return doc;
}
