// The software versions sheet (727): one row per slot position the system
// reported, with the slot, the card in it, and the date and version of its
// software. Only a fetch from the system writes table 727, so the sheet is
// shown, printed and previewed but never saved.

#include <optional>

#include <QHash>
#include <QList>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/card_slot_cells.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc720/mmc720_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc720 {

namespace {

using printlines::fillLeft;

constexpr int kCabinetWordText = 227;
constexpr int kSlotWordText = 228;
constexpr int kNoCardText = 10000;

// Grid columns.
constexpr int kVersionsSlotCol = 0;
constexpr int kCardCol = 1;
constexpr int kDateCol = 2;
constexpr int kVersionCol = 3;

// Print widths.
constexpr int kPrintSlotWidth = 16;
constexpr int kPrintCardWidth = 13;
constexpr int kPrintVersionWidth = 8;
// Preview widths: the first and last column are narrow.
constexpr int kPreviewNarrow = 9;
constexpr int kPreviewWide = 18;

// The bands of system kinds, each with its own slot words.
enum class Band
{
    ExpansionSlots, // kinds 9 to 16
    ProcessorPair,  // kinds 17 and 18: the two processors sit at 1 and 2
    BaseBoards,     // kinds 19 to 29
    CabinetSlots,   // every other kind: cabinet and slot numbers
};

Band bandOf(int kind)
{
    if (kind >= 9 && kind <= 16)
        return Band::ExpansionSlots;
    if (kind == 17 || kind == 18)
        return Band::ProcessorPair;
    if (kind >= 19 && kind <= 29)
        return Band::BaseBoards;
    return Band::CabinetSlots;
}

// One record of table 727; a field that is not set is none.
struct VersionRecord
{
    int index = 0;
    std::optional<int> card;
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;
    std::optional<int> major;
    std::optional<int> minor;
    QString prefix; // trimmed; "" when not set
};

std::optional<int> byteOf(const QVariant& stored)
{
    return storedvalue::isEmptyByte(stored) ? std::nullopt : std::optional<int>(stored.toInt());
}

// The records in index order; a record without an index stands for no slot.
Result<QList<VersionRecord>> readVersions(dao::Database& work)
{
    auto table = work.openTable(QStringLiteral("727"), {}, {{QStringLiteral("index")}});
    if (!table)
        return table.error();
    QList<VersionRecord> records;
    for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
        const std::optional<int> index = byteOf(table->value(0));
        if (!index)
            continue;
        records.append({*index, byteOf(table->value(1)), byteOf(table->value(2)),
                        byteOf(table->value(3)), byteOf(table->value(4)), byteOf(table->value(5)),
                        byteOf(table->value(6)), table->value(7).toString().trimmed()});
    }
    return records;
}

// The names of the cards of the kind's card family: of the rows of one
// card, the first that applies.
class CardNames
{
public:
    CardNames(const AppState& state, SheetInfoCache& info) : m_kind(state.gSystemKind)
    {
        const int family = cardDefineFamily(m_kind);
        if (family == 0)
            return; // no cards to name: their cells stay empty
        dao::Recordset rows = info.rows(QStringLiteral("card_define"),
                                        dao::Criteria().eq(QStringLiteral("syskind"), family));
        for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
            const int id = rows.value(0).toInt();
            if (!m_names.contains(id) && rowApplies(state, rows))
                m_names.insert(id, rows.value(1).toString().trimmed());
        }
    }

    // The name of a card; none for a card without one.
    std::optional<QString> of(int card) const
    {
        if (m_kind >= 17 && m_kind <= 29) {
            // Boards these kinds report by codes of their own.
            switch (card) {
            case 38:
                return QStringLiteral("AA");
            case 39:
                return QStringLiteral("ROM");
            case 100:
                return QStringLiteral("Pelion400-AP");
            case 101:
                return QStringLiteral("Pelion400-SP");
            default:
                break;
            }
        }
        const auto found = m_names.constFind(card);
        return found == m_names.cend() ? std::nullopt : std::optional<QString>(*found);
    }

private:
    int m_kind;
    QHash<int, QString> m_names;
};

// The slot words the sheet and the print share.
std::optional<QString> namedSlot(Band band, int index)
{
    if (band == Band::ExpansionSlots) {
        switch (index) {
        case 0:
            return QStringLiteral("ROM");
        case 1:
            return QStringLiteral("Option SLI");
        case 2:
            return QStringLiteral("MISC");
        case 10:
            return QStringLiteral("LAN");
        default:
            return QStringLiteral("Expansion ") + QString::number(index - 2);
        }
    }
    if (band == Band::BaseBoards) {
        switch (index) {
        case 3:
            return QStringLiteral("MISC");
        case 4:
            return QStringLiteral("Exp. Slot");
        case 5:
            return QStringLiteral("Opt. Slot");
        default:
            break;
        }
    }
    return std::nullopt;
}

// Slot positions past 10 are the second and third cabinet on every kind.
struct CabinetSlot
{
    int cabinet = 1;
    int slot = 0;
};

std::optional<CabinetSlot> laterCabinet(int index)
{
    if (index > 20)
        return CabinetSlot{3, index - 20};
    if (index > 10)
        return CabinetSlot{2, index - 10};
    return std::nullopt;
}

// The slot label on the sheet; none leaves the cell empty.
std::optional<QString> shownSlot(Band band, int index)
{
    auto cabinetSlot = [](CabinetSlot at) {
        return QString::number(at.cabinet) + QStringLiteral(" - ") + QString::number(at.slot);
    };
    if (const std::optional<CabinetSlot> later = laterCabinet(index))
        return cabinetSlot(*later);
    switch (band) {
    case Band::ExpansionSlots:
        return namedSlot(band, index);
    case Band::ProcessorPair:
        if (index == 0)
            return QStringLiteral("ROM");
        if (index <= 2)
            return QStringLiteral("Pelion400");
        return std::nullopt;
    case Band::BaseBoards:
        return index <= 2 ? QStringLiteral("BASE") : namedSlot(band, index);
    case Band::CabinetSlots:
        break;
    }
    return cabinetSlot({1, index == 0 ? 12 : index});
}

// The slot label of the print file, with the cabinet and slot words.
QString printedSlot(const AppState& state, Band band, int index)
{
    auto cabinetSlot = [&state](CabinetSlot at) {
        return GetLangText(state, kCabinetWordText) + QString::number(at.cabinet) + u'-' +
               GetLangText(state, kSlotWordText) + QString::number(at.slot);
    };
    if (const std::optional<CabinetSlot> later = laterCabinet(index))
        return cabinetSlot(*later);
    switch (band) {
    case Band::ExpansionSlots:
        return namedSlot(band, index).value_or(QString());
    case Band::ProcessorPair:
        switch (index) {
        case 0:
            return QStringLiteral("ROM ");
        case 1:
            return QStringLiteral("Pelion400(AP)");
        case 2:
            return QStringLiteral("Pelion400(SP)");
        default:
            return QString();
        }
    case Band::BaseBoards:
        if (index <= 2)
            return QStringLiteral("BASE ") + QString::number(index + 1);
        return namedSlot(band, index).value_or(QString());
    case Band::CabinetSlots:
        break;
    }
    return cabinetSlot({1, index == 0 ? 12 : index});
}

// Whether the sheet writes the minor version without its leading zero.
bool shortMinor(int kind, const VersionRecord& record)
{
    if ((kind == 17 || kind == 18) && (record.index == 1 || record.index == 2))
        return true;
    if (!record.card)
        return false;
    const int card = *record.card;
    if (kind == 18 && card == 0)
        return true;
    if (kind >= 9 && kind <= 16)
        return QList<int>{16, 17, 22, 23, 28, 29, 41}.contains(card);
    if (kind < 9 || kind > 29)
        return QList<int>{13, 21, 24, 29, 52}.contains(card);
    return false;
}

// The sheet's date: "2005 - 11 - 29"; a year above 80 is of the 1900s.
QString shownDate(const VersionRecord& record)
{
    QString date = record.year ? QString::number((*record.year > 80 ? 1900 : 2000) + *record.year) +
                                     QStringLiteral(" - ")
                               : QStringLiteral("- ");
    date += record.month ? QString::number(*record.month) + QStringLiteral(" - ")
                         : QStringLiteral("?? - ");
    if (record.day)
        date += QString::number(*record.day);
    return date;
}

// The sheet's version: "A 1.05", or "A 1.5" with the short minor.
QString shownVersion(const VersionRecord& record, bool shortened)
{
    QString version = record.prefix;
    if (record.major)
        version += u' ' + QString::number(*record.major);
    if (record.minor) {
        const int minor = *record.minor;
        version += (shortened || minor >= 10 ? QStringLiteral(".") : QStringLiteral(".0")) +
                   QString::number(minor);
    }
    return version;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

// The print's stand-in for a number that is not set.
QString unknownDigits(int count)
{
    return QString(count, u'?');
}

// The print's version: "A01.05"; a part not set is question marks.
QString printedVersion(const VersionRecord& record)
{
    return (record.prefix.isEmpty() ? unknownDigits(1) : record.prefix) +
           (record.major ? twoDigits(*record.major) : unknownDigits(2)) + u'.' +
           (record.minor ? twoDigits(*record.minor) : unknownDigits(2));
}

// The print's date: "2005-11-29"; a year below 80 is of the 2000s.
QString printedDate(const VersionRecord& record)
{
    return (record.year ? QString::number((*record.year < 80 ? 2000 : 1900) + *record.year)
                        : unknownDigits(4)) +
           u'-' + (record.month ? twoDigits(*record.month) : unknownDigits(2)) + u'-' +
           (record.day ? twoDigits(*record.day) : unknownDigits(2));
}

void alignColumns(Grid& grid)
{
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
        grid.setColAlignment(col, GridAlign::LeftCenter);
    grid.Select(0, grid.FixedCols(), 0, grid.Cols() - 1);
    grid.setFillStyle(1);
    grid.setCellAlignment(GridAlign::CenterCenter);
    grid.setFillStyle(0);
    grid.Select(0, 0);
}

} // namespace

Result<void> displayVersions(SheetContext& context, int, int)
{
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    grid.setRows(grid.FixedRows());
    auto records = readVersions(context.state.gWorkDb);
    if (!records) {
        alignColumns(grid);
        return records.error();
    }
    const int kind = context.state.gSystemKind;
    const Band band = bandOf(kind);
    const CardNames cards(context.state, context.info);
    for (const VersionRecord& record : *records) {
        const int row = grid.Rows();
        grid.setRows(row + 1);
        if (const std::optional<QString> slot = shownSlot(band, record.index))
            grid.setTextMatrix(row, kVersionsSlotCol, *slot);
        if (band == Band::ProcessorPair && (record.index == 1 || record.index == 2))
            grid.setTextMatrix(row, kCardCol,
                               record.index == 1 ? QStringLiteral("AP") : QStringLiteral("SP"));
        if (!record.card)
            grid.setTextMatrix(row, kCardCol, QString());
        else if (const std::optional<QString> name = cards.of(*record.card))
            grid.setTextMatrix(row, kCardCol, *name);
        grid.setTextMatrix(row, kDateCol, shownDate(record));
        grid.setTextMatrix(row, kVersionCol, shownVersion(record, shortMinor(kind, record)));
    }
    alignColumns(grid);
    return {};
}

Result<void> printVersions(PrintFileContext& context)
{
    AppState& state = context.state;
    auto records = readVersions(state.gWorkDb);
    if (!records)
        return records.error();
    const Band band = bandOf(state.gSystemKind);
    const CardNames cards(state, context.info);
    const QString noCard = GetLangText(state, kNoCardText);
    for (const VersionRecord& record : *records) {
        const QString card = record.card ? cards.of(*record.card).value_or(QString()) : noCard;
        context.writeLine(fillLeft(printedSlot(state, band, record.index), kPrintSlotWidth) +
                          QStringLiteral(": ") + fillLeft(card, kPrintCardWidth) +
                          fillLeft(printedVersion(record), kPrintVersionWidth) +
                          printedDate(record));
    }
    return {};
}

// Per row, every column as "<header>: <cell>".
Result<void> previewVersions(PreviewContext& context)
{
    const Grid& grid = context.grdPrint;
    const int first = grid.FixedCols();
    const int last = grid.Cols() - 1;
    for (const int row : gridprint::shownRows(grid)) {
        QString line;
        for (int col = first; col <= last; ++col)
            line += gridprint::header(grid, col) + QStringLiteral(": ") +
                    fillLeft(gridprint::cell(grid, row, col),
                             col == first || col == last ? kPreviewNarrow : kPreviewWide);
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc720
