// The card versions 859 the system reports, one record of bytes: the card
// of row r at r - 1, its version at r + 19. The rows come in groups of five
// whose last three are option slots with a card; the other two are boards
// of their own. Shown only. The card names depend on the card family alone,
// not on the rows' country, system and version masks.

#include <QSet>

#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/card_catalogue.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc850/mmc850_cases.h"
#include "sheets/mmc850/status_texts.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc850 {

namespace {

using printlines::fillLeft;

constexpr int kCardVersionsSheet = 859;
constexpr int kCardVersionsCardCol = 2;
constexpr int kVersionCol = 3;
constexpr int kPrintedRows = 20;
constexpr int kVersionCaption = 3;
// Row 6 is the second processor, which the kinds 5 to 8 and 34 to 37 lack:
// their row 1 shows its version instead.
constexpr int kSecondProcessorRow = 6;
constexpr int kSecondProcessorVersion = 25;

bool isCardRow(int row)
{
    const int inGroup = row % 5;
    return inGroup == 0 || inGroup == 3 || inGroup == 4;
}

bool hasNoSecondProcessor(int kind)
{
    return (kind >= 5 && kind <= 8) || (kind >= 34 && kind <= 37);
}

int versionPosition(int row, bool firstRow, int kind)
{
    return firstRow && hasNoSecondProcessor(kind) ? kSecondProcessorVersion : row + 19;
}

// "V07", "V12".
QString versionText(const QVariant& stored)
{
    const int version = stored.toInt();
    return (version < 10 ? QStringLiteral("V0") : QStringLiteral("V")) + QString::number(version);
}

} // namespace

Result<void> displayCardVersions(SheetContext& context, int, int, int)
{
    Grid& grid = context.form.grdForm;
    AppState& state = context.state;
    auto record = singlerecord::read(state.gWorkDb, kCardVersionsSheet);
    if (!record)
        return record.error();
    const int first = grid.FixedRows();
    if (!record->exists()) {
        for (int row = first; row < grid.Rows(); ++row)
            grid.setTextMatrix(row, kVersionCol, QString());
        return {};
    }
    const CardCatalogue catalogue(context);
    const QString none = GetLangText(state, statustexts::kNone);
    for (int row = first; row < grid.Rows(); ++row) {
        const QVariant version =
            record->value(versionPosition(row, row == first, state.gSystemKind));
        grid.setTextMatrix(row, kVersionCol,
                           storedvalue::isEmptyByte(version) ? none : versionText(version));
        if (isCardRow(row))
            grid.setTextMatrix(row, kCardVersionsCardCol,
                               statustexts::cardText(state, catalogue, record->value(row - 1),
                                                     statustexts::CardNames::OfFamily));
    }
    if (hasNoSecondProcessor(state.gSystemKind) && kSecondProcessorRow < grid.Rows()) {
        grid.setRowHeightMin(0);
        grid.setRowHeight(kSecondProcessorRow, 0);
    }
    return {};
}

// A line per row but the second processor's: the row's caption, its card
// (blanks for a board), and its version; without a record the card and the
// version are blank, as the sheet shows them.
Result<void> printCardVersions(PrintFileContext& context, int)
{
    AppState& state = context.state;
    const singlerecord::Record record = singlerecord::first(context.table);
    const CardCatalogue catalogue(state, context.info);
    const QString versionLabel =
        GetItemTextById(state, context.captions, kVersionCaption) + QStringLiteral(": ");
    for (int row = 1; row <= kPrintedRows; ++row) {
        if (row == kSecondProcessorRow)
            continue;
        // A name that fills its width keeps a blank before the label.
        const QString card =
            isCardRow(row) && record.exists()
                ? fillLeft(statustexts::cardText(state, catalogue, record.value(row - 1),
                                                 statustexts::CardNames::OfFamily) +
                               u' ',
                           10)
                : QString(10, u' ');
        const QVariant version = record.value(versionPosition(row, row == 1, state.gSystemKind));
        // An empty version prints the word the sheet shows for it.
        const QString shownVersion = !record.exists() ? QString()
                                     : storedvalue::isEmptyByte(version)
                                         ? GetLangText(state, statustexts::kNone)
                                         : versionText(version);
        context.writeLine(
            fillLeft(GetItemTextById(state, context.captions, 5 + 3 * (row - 1)), 17) +
            QStringLiteral(": ") + card + versionLabel + shownVersion);
    }
    return {};
}

// A line per shown row: "(", the slot (none on the first board of a group),
// the board, filled to 22, ") ", then the card and the version.
Result<void> previewCardVersions(PreviewContext& context, int)
{
    static const QSet<int> groupBoards{1, 11, 16};
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        QString line = QStringLiteral("(");
        if (!groupBoards.contains(row))
            line += gridprint::header(grid, 0) + gridprint::cell(grid, row, 0) + u' ';
        line = fillLeft(line + gridprint::cell(grid, row, 1), 22) + QStringLiteral(") ");
        if (isCardRow(row))
            line += fillLeft(gridprint::cell(grid, row, kCardVersionsCardCol), 5) +
                    QStringLiteral(" : ");
        context.doc.addParagraph(line + gridprint::cell(grid, row, kVersionCol));
    }
    return {};
}

} // namespace mmc850
