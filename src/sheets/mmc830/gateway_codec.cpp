// 8351, the media gateway codec: one record of settings. Files up to 2.02
// show it as one list; later files split it over three pages picked in the
// group selector. A save writes the cells that were changed over the
// record, and a page's save changes only that page's fields; a save
// without a change writes nothing, over an empty table too.

#include <functional>
#include <optional>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/address_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/grid_rows.h"
#include "sheets/common/shown_fields.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc830/item_rows.h"
#include "sheets/mmc830/mmc830_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc830 {

namespace {

using itemrows::Blank;
using itemrows::Empty;
using itemrows::Kind;
using itemrows::Row;

constexpr int kPagesFrom = 203;
constexpr int kLongPagesFrom = 206;
constexpr int kCodecWordsFrom = 213;
constexpr int kMaxWord = EmptyWord - 1;

constexpr int kFixedWord = 30;    // the fixed rows of the list and pages 1 and 2
constexpr int kPageOneFixed = 11; // rows 8 of page 1 and 7 of page 2
constexpr int kCodecBase = 100;
constexpr int kCodecBlank = 65;   // page 0's codec with no word
constexpr int kCodecG711 = 32;    // page 0's "G.711 20ms"
constexpr int kPageOneBlank = 18; // page 1's codec with no word
constexpr int kG711Code = 17;     // page 1's "G.711 20ms"
constexpr int kPageTwoCodec = 16; // page 2's codec, always
constexpr int kPageTwoWord = 116;
constexpr int kPageOneEmptyWord = 33;
constexpr int kCodecEmptyWord = 165;
constexpr int kG729First = 118; // its codes 18 to 24 store 31 more on page 0
constexpr int kG729Last = 124;
constexpr int kG729Shift = 31;
const QString kG711 = QStringLiteral("G.711 20ms");

constexpr int kListBits = 5;
constexpr int kByteBits = 8;
constexpr int kAllBitsSetText = 9760;
constexpr int kPrintedFields = 20;
constexpr int kGatewayCodecPrintLabel = 23;

// A code of the first list, whose words 1 and 4 win over their doubles.
constexpr int kGatewayCodecFirstWords = 5;
constexpr int kWinners[] = {1, 4};

// The empty test of a page row: the field it reads and the values it takes
// for no value.
bool isNone(const QVariant& value)
{
    return value.isNull() || value.toInt() == EmptyByte || value.toInt() == EmptyWord;
}

constexpr Row codecRow(int row, int field, int offset, int words = 2)
{
    return {.row = row, .field = field, .offset = offset, .words = words};
}

constexpr Row byteNumber(int row, int field)
{
    return {.row = row, .field = field, .kind = Kind::Number};
}

constexpr Row wordNumber(int row, int field)
{
    return {.row = row, .field = field, .kind = Kind::Number, .high = kMaxWord, .none = EmptyWord};
}

// Rows 1 to 18 of page 0 and of the one list: row r holds field r - 1.
constexpr Row listRow(int row)
{
    const int field = row - 1;
    switch (row) {
    case 1:
    case 19:
        return codecRow(row, field, 0, kGatewayCodecFirstWords);
    case 2:
    case 3:
    case 4:
    case 5:
    case 9:
    case 16:
    case 17:
        return codecRow(row, field, 10);
    case 11:
    case 12:
    case 13:
        return wordNumber(row, field);
    default:
        return byteNumber(row, field);
    }
}

constexpr Row kPageZero[] = {
    listRow(1),
    listRow(2),
    listRow(3),
    listRow(4),
    listRow(5),
    listRow(6),
    listRow(7),
    listRow(8),
    listRow(9),
    listRow(10),
    listRow(11),
    listRow(12),
    listRow(13),
    listRow(14),
    listRow(15),
    listRow(16),
    listRow(17),
    listRow(18),
    // The words its list offers, 30 to 33, store their code.
    {.row = 19, .field = 19, .offset = 30, .words = 4, .blank = Blank::Value, .blankValue = 1},
    {.row = 21, .field = 31, .kind = Kind::Number, .blank = Blank::Value, .blankValue = 0},
};

// The list rows that are plain codes and numbers; 21 and 22 hold packet
// times, 23 to 27 are the list's own.
constexpr Row kGatewayCodecListRows[] = {
    listRow(1),  listRow(2),  listRow(3),  listRow(4),
    listRow(5),  listRow(6),  listRow(7),  listRow(8),
    listRow(9),  listRow(10), listRow(11), listRow(12),
    listRow(13), listRow(14), listRow(15), listRow(16),
    listRow(17), listRow(18), listRow(19), {.row = 20, .field = 19, .offset = 30, .words = 2},
};

struct CodecPage
{
    int rows;
    int shortRows;
    int label; // row r's label is mmc_text label + r
};

constexpr CodecPage kPages[] = {{22, 21, 1}, {9, 7, 40}, {8, 6, 60}};

// A row of page 1 or 2: its field, what it shows and stores.
enum class Shows
{
    Code,   // the item word of value + 10 (or the first list)
    Number, // a byte or a word
    Bits,   // eight bits
    Fixed,  // a fixed item word, nothing stored
};

struct ShortRow
{
    int row;
    int field;
    Shows shows;
    int emptyDefault; // the default shown for no value; 0 for `emptyText`
    const char* emptyText;
    int blank; // what a blank cell stores
    bool longOnly = false;
};

constexpr ShortRow kPageOne[] = {
    {1, 18, Shows::Code, 41, "", 0},           {2, 20, Shows::Number, 0, "2", 2},
    {3, -1, Shows::Fixed, 0, "", 0},           {4, 25, Shows::Bits, 0, "", 0},
    {5, 27, Shows::Number, 45, "", EmptyWord}, {6, 28, Shows::Number, 46, "", EmptyWord},
    {7, 32, Shows::Code, 47, "", 1, true},     {8, -1, Shows::Fixed, 0, "", 0, true},
};

constexpr ShortRow kPageTwo[] = {
    {1, 21, Shows::Number, 0, "2", 2},
    {2, -1, Shows::Fixed, 0, "", 0},
    {3, 26, Shows::Bits, 0, "", 0},
    {4, 29, Shows::Number, 64, "", EmptyWord},
    {5, 30, Shows::Number, 65, "", EmptyWord},
    {6, 33, Shows::Code, 66, "", 1, true},
    {7, -1, Shows::Fixed, 0, "", 0, true},
};

// Each short page stores a constant in a field no row shows.
struct PageMarks
{
    int zeroField;
    int setField; // 1 from 2.06
};

constexpr PageMarks kMarks[] = {{-1, -1}, {22, 34}, {23, 35}};

std::span<const ShortRow> shortRows(int page)
{
    return page == 1 ? std::span<const ShortRow>(kPageOne) : std::span<const ShortRow>(kPageTwo);
}

struct Sheet
{
    AppState& state;
    storedvalue::ItemWords words;
    itemrows::Lookups lookups;

    Sheet(AppState& appState, dao::Recordset& items, dao::Recordset* defaults)
        : state(appState),
          words(appState, items), lookups{appState, words, items, defaults, nullptr, 0}
    {}

    QString word(int id) { return words.text(id); }
    QString rowDefault(int row) { return itemrows::rowDefault(lookups, row); }
};

QString fiveBits(const QVariant& value)
{
    return addresstexts::bits(value).right(kListBits);
}

Grid& gridOf(SheetContext& context)
{
    return context.form.grdForm;
}

void setCell(Grid& grid, int row, const QString& text)
{
    if (row < grid.Rows() && itemrows::kValueCol < grid.Cols())
        grid.setTextMatrix(row, itemrows::kValueCol, text);
}

// The field a row of page 0 stores; none for a row that stores nothing.
std::optional<int> pageZeroField(const AppState& state, int row)
{
    if (row == 8 && state.gDbVersion >= kCodecWordsFrom)
        return 7;
    if (row == 20)
        return 24;
    if (const Row* listed = itemrows::find(kPageZero, row))
        return listed->field;
    return std::nullopt;
}

// The field a row of page 1 or 2 stores; none for a fixed word.
std::optional<int> shortPageField(int page, int row)
{
    for (const ShortRow& each : shortRows(page))
        if (each.row == row && each.shows != Shows::Fixed)
            return each.field;
    return std::nullopt;
}

// The field a row of the list stores: row r holds field r - 1.
std::optional<int> listField(int row)
{
    return row - 1;
}

// Each row that stores a field remembers it, so that a row left as shown
// keeps what it holds; over an empty table each row is marked as shown
// without a record.
void keepShownFields(Grid& grid, const singlerecord::Record& record,
                     const std::function<std::optional<int>(int row)>& fieldOf)
{
    if (itemrows::kValueCol >= grid.Cols())
        return;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (const auto field = fieldOf(r))
            shownfields::show(grid, r, itemrows::kValueCol, grid.TextMatrix(r, itemrows::kValueCol),
                              record.exists() ? &record.values : nullptr, *field);
}

// Whether a row that stores a field was changed since it was shown.
bool anyEdited(const Grid& grid, const std::function<std::optional<int>(int row)>& fieldOf)
{
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (fieldOf(r) && !grid.storedValue(r, itemrows::kValueCol))
            return true;
    return false;
}

// A row left as shown puts its field back into `fields`.
bool kept(const Grid& grid, int row, int field, QMap<int, QVariant>& fields)
{
    return shownfields::kept(grid, row, itemrows::kValueCol, field, fields);
}

void setHeight(Grid& grid, int row, int height)
{
    if (row < grid.Rows())
        grid.setRowHeight(row, height);
}

constexpr int kHiddenRows[] = {9, 13, 14, 15, 16};
constexpr int kPageTwoFirstHeight = 300;

void hideListRows(Grid& grid)
{
    grid.setRowHeightMin(0);
    for (const int row : kHiddenRows)
        setHeight(grid, row, 0);
}

// The one list of files up to 2.02.
void showList(Grid& grid, Sheet& sheet, const singlerecord::Record& record)
{
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        const QVariant value = record.value(r - 1);
        if (!record.exists() || isNone(value)) {
            setCell(grid, r, sheet.rowDefault(r));
            continue;
        }
        if (const Row* row = itemrows::find(kGatewayCodecListRows, r)) {
            if (auto text = itemrows::shown(*row, record, sheet.lookups))
                setCell(grid, r, *text);
        } else if (r == 21 || r == 22) {
            setCell(grid, r, sheet.word(value.toInt() + 60));
        } else if (r == 23 || r == 24) {
            setCell(grid, r, sheet.word(kFixedWord));
        } else if (r >= 25 && r <= 27) {
            setCell(grid, r, fiveBits(value));
        } else {
            setCell(grid, r, QString::number(value.toInt()));
        }
    }
    hideListRows(grid);
}

void labelPage(Grid& grid, Sheet& sheet, dao::Recordset& labels, int page)
{
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        grid.setTextMatrix(r, 0, GetItemTextById(sheet.state, labels, r + kPages[page].label));
}

void showPageZero(Grid& grid, Sheet& sheet, const singlerecord::Record& record)
{
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        // Rows 19 to 21 test the field before the one they show.
        if (isNone(record.value(r - 1))) {
            setCell(grid, r, sheet.rowDefault(r));
            continue;
        }
        if (r == 20) {
            const QVariant bits = record.value(24);
            setCell(grid, r, bits.isNull() ? QString() : addresstexts::bits(bits));
        } else if (const Row* row = itemrows::find(kPageZero, r)) {
            if (auto text = itemrows::shown(*row, record, sheet.lookups))
                setCell(grid, r, *text);
        }
    }
    hideListRows(grid);
    if (sheet.state.gDbVersion >= kCodecWordsFrom) {
        setHeight(grid, 1, 0);
        const QVariant codec = record.value(7);
        setCell(grid, 8,
                storedvalue::isEmptyByte(codec) ? sheet.word(kCodecEmptyWord)
                                                : sheet.word(codec.toInt() + kCodecBase));
    } else {
        // Page 1 hides row 1; back on page 0 it takes the height of the
        // layout's data rows again (row 2 is never hidden).
        setHeight(grid, 1, grid.RowHeight(2));
    }
}

QString shortCell(Sheet& sheet, const ShortRow& row, const singlerecord::Record& record)
{
    if (row.shows == Shows::Fixed)
        return sheet.word(row.row == 8 || row.row == 7 ? kPageOneFixed : kFixedWord);
    const QVariant value = record.value(row.field);
    if (isNone(value))
        return row.emptyDefault ? sheet.rowDefault(row.emptyDefault)
                                : QString::fromLatin1(row.emptyText);
    switch (row.shows) {
    case Shows::Code:
        return sheet.word(value.toInt() + (row.row == 1 ? 0 : 10));
    case Shows::Bits:
        return addresstexts::bits(value);
    default:
        return QString::number(value.toInt());
    }
}

void showShortPage(Grid& grid, Sheet& sheet, const singlerecord::Record& record, int page)
{
    for (const ShortRow& row : shortRows(page))
        if (row.row < grid.Rows())
            setCell(grid, row.row, shortCell(sheet, row, record));
    const bool codecWords = sheet.state.gDbVersion >= kCodecWordsFrom;
    if (page == 1) {
        if (codecWords) {
            const QVariant codec = record.value(20);
            setCell(grid, 2,
                    storedvalue::isEmptyByte(codec) ? sheet.word(kPageOneEmptyWord)
                                                    : sheet.word(codec.toInt() + kCodecBase));
        }
        setHeight(grid, 1, 0);
        return;
    }
    if (codecWords)
        setCell(grid, 1, sheet.word(kPageTwoWord));
    setHeight(grid, 1, kPageTwoFirstHeight);
}

// --- save -----------------------------------------------------------------

QString cellText(const Grid& grid, int row)
{
    return row < grid.Rows() && itemrows::kValueCol < grid.Cols()
               ? grid.TextMatrix(row, itemrows::kValueCol).trimmed()
               : QString();
}

Result<void> refuse(Sheet& sheet, const Grid& grid, int row, saverefusal::Reason reason)
{
    return saverefusal::refused(sheet.state, {8351, grid, row, itemrows::kValueCol}, reason);
}

// The first list's code: its words 1 and 4 before their doubles.
Result<int> firstCode(Sheet& sheet, const Grid& grid, int row, const QString& cell)
{
    for (const int winner : kWinners)
        if (cell.compare(sheet.word(winner).trimmed(), Qt::CaseInsensitive) == 0)
            return winner;
    const auto id = storedvalue::itemIdIn(sheet.state, sheet.lookups.items, cell, 0,
                                          kGatewayCodecFirstWords - 1);
    if (!id)
        return refuse(sheet, grid, row, saverefusal::Reason::NotAWord).error();
    return *id;
}

Result<int> wordIn(Sheet& sheet, const Grid& grid, int row, const QString& cell, int low, int high)
{
    const auto id = storedvalue::itemIdIn(sheet.state, sheet.lookups.items, cell, low, high);
    if (!id)
        return refuse(sheet, grid, row, saverefusal::Reason::NotAWord).error();
    return *id;
}

// A code of the two words from `offset`.
Result<int> codeIn(Sheet& sheet, const Grid& grid, int row, const QString& cell, int offset)
{
    auto id = wordIn(sheet, grid, row, cell, offset, offset + 1);
    if (!id)
        return id.error();
    return *id - offset;
}

Result<int> eightBits(Sheet& sheet, const Grid& grid, int row)
{
    return addresstexts::storedBits(sheet.state, {8351, grid, row, itemrows::kValueCol});
}

// Five bits, bit 4 first; a shorter string counts from bit 4.
Result<int> listBits(Sheet& sheet, const Grid& grid, int row, const QString& cell)
{
    if (cell.size() > kListBits)
        return refuse(sheet, grid, row, saverefusal::Reason::NotAWord).error();
    auto value = eightBits(sheet, grid, row);
    if (!value)
        return value.error();
    return *value >> (kByteBits - kListBits);
}

Result<int> typedNumber(Sheet& sheet, const Grid& grid, int row, const QString& cell, int high)
{
    const auto value = storedvalue::numberIn(cell, 0, high);
    if (!value)
        return saverefusal::refused(sheet.state, {8351, grid, row, itemrows::kValueCol},
                                    saverefusal::Reason::OutOfRange, 0, high);
    return *value;
}

// The packet times of the list: "20 ms" to "80 ms" store tens of
// milliseconds, any other word its code.
Result<int> packetTime(Sheet& sheet, const Grid& grid, int row, const QString& cell)
{
    for (const int tens : {2, 4, 6, 8})
        if (cell.compare(QStringLiteral("%1 ms").arg(tens * 10), Qt::CaseInsensitive) == 0)
            return tens;
    auto id = wordIn(sheet, grid, row, cell, 60, 69);
    if (!id)
        return id.error();
    return *id - 60;
}

Result<QMap<int, QVariant>> storeList(Sheet& sheet, const Grid& grid)
{
    QMap<int, QVariant> fields;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        const QString cell = cellText(grid, r);
        const int field = r - 1;
        if (kept(grid, r, field, fields))
            continue;
        if (cell.isEmpty()) {
            fields.insert(field, sheet.lookups.defaults
                                     ? itemrows::defaultRowValue(*sheet.lookups.defaults, r)
                                     : QVariant());
            continue;
        }
        Result<int> value = 0;
        if (r == 1 || r == 19)
            value = firstCode(sheet, grid, r, cell);
        else if (r == 20)
            value = codeIn(sheet, grid, r, cell, 30);
        else if (r == 21 || r == 22)
            value = packetTime(sheet, grid, r, cell);
        else if (r == 23 || r == 24)
            value = 0;
        else if (r >= 25 && r <= 27)
            value = listBits(sheet, grid, r, cell);
        else if (const Row* row = itemrows::find(kGatewayCodecListRows, r)) {
            if (auto done = itemrows::store(*row, {8351, grid, r, itemrows::kValueCol}, {},
                                            sheet.lookups, fields);
                !done)
                return done.error();
            continue;
        } else
            value = typedNumber(sheet, grid, r, cell, EmptyByte);
        if (!value)
            return value.error();
        fields.insert(field, *value);
    }
    return fields;
}

// Page 0's codec: "G.711 20ms" 32, the G.729a words 49 to 55, any other
// word its code less 100.
Result<int> pageZeroCodec(Sheet& sheet, const Grid& grid, const QString& cell)
{
    if (cell.isEmpty())
        return kCodecBlank;
    if (cell.compare(kG711, Qt::CaseInsensitive) == 0)
        return kCodecG711;
    if (const auto id =
            storedvalue::itemIdIn(sheet.state, sheet.lookups.items, cell, kG729First, kG729Last))
        return *id - kCodecBase + kG729Shift;
    auto id = wordIn(sheet, grid, 8, cell, kCodecBase, kCodecBase + EmptyByte - 1);
    if (!id)
        return id.error();
    return *id - kCodecBase;
}

Result<int> pageOneCodec(Sheet& sheet, const Grid& grid, const QString& cell)
{
    if (cell.isEmpty())
        return kPageOneBlank;
    if (cell.compare(kG711, Qt::CaseInsensitive) == 0)
        return kG711Code;
    // The G.729a words before their doubles among page 0's codes.
    if (const auto id =
            storedvalue::itemIdIn(sheet.state, sheet.lookups.items, cell, kG729First, kG729Last))
        return *id - kCodecBase;
    auto id = wordIn(sheet, grid, 2, cell, kCodecBase, kCodecBase + EmptyByte - 1);
    if (!id)
        return id.error();
    return *id - kCodecBase;
}

Result<QMap<int, QVariant>> storePageZero(Sheet& sheet, const Grid& grid)
{
    const bool codecWords = sheet.state.gDbVersion >= kCodecWordsFrom;
    QMap<int, QVariant> fields;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        if (r == 8 && codecWords)
            continue; // stored as a codec word below
        if (const auto field = pageZeroField(sheet.state, r);
            field && kept(grid, r, *field, fields))
            continue;
        if (r == 20) {
            auto bits = eightBits(sheet, grid, r);
            if (!bits)
                return bits.error();
            fields.insert(24, *bits);
        } else if (const Row* row = itemrows::find(kPageZero, r)) {
            const QString cell = cellText(grid, r);
            if (r == 1 && !cell.isEmpty()) {
                auto value = firstCode(sheet, grid, r, cell);
                if (!value)
                    return value.error();
                fields.insert(0, *value);
            } else if (auto done = itemrows::store(*row, {8351, grid, r, itemrows::kValueCol}, {},
                                                   sheet.lookups, fields);
                       !done)
                return done.error();
        }
    }
    if (codecWords && !kept(grid, 8, 7, fields)) {
        auto codec = pageZeroCodec(sheet, grid, cellText(grid, 8));
        if (!codec)
            return codec.error();
        fields.insert(7, *codec);
    }
    return fields;
}

Result<QMap<int, QVariant>> storeShortPage(Sheet& sheet, const Grid& grid, int page)
{
    const bool longPage = sheet.state.gDbVersion >= kLongPagesFrom;
    QMap<int, QVariant> fields;
    for (const ShortRow& row : shortRows(page)) {
        if (row.shows == Shows::Fixed || (row.longOnly && !longPage))
            continue;
        if (kept(grid, row.row, row.field, fields))
            continue;
        const QString cell = cellText(grid, row.row);
        // A blank shown for a table without a record is no value, as the
        // page shows a Null field.
        if (cell.isEmpty() && shownfields::keptWithoutRecord(grid, row.row, itemrows::kValueCol)) {
            fields.insert(row.field, QVariant());
            continue;
        }
        Result<int> value = row.blank;
        if (!cell.isEmpty()) {
            switch (row.shows) {
            case Shows::Code:
                value = row.row == 1 ? firstCode(sheet, grid, row.row, cell)
                                     : codeIn(sheet, grid, row.row, cell, 10);
                break;
            case Shows::Bits:
                // Eight bits set are the byte for no value, which the page
                // shows blank: refused, as a number for none is.
                value = eightBits(sheet, grid, row.row);
                if (value && *value == EmptyByte)
                    value = saverefusal::refused(sheet.state,
                                                 {8351, grid, row.row, itemrows::kValueCol},
                                                 GetLangText(sheet.state, kAllBitsSetText));
                break;
            default:
                value = typedNumber(sheet, grid, row.row, cell,
                                    row.blank == EmptyWord ? kMaxWord : EmptyByte - 1);
                break;
            }
        }
        if (!value)
            return value.error();
        fields.insert(row.field, *value);
    }
    fields.insert(kMarks[page].zeroField, 0);
    if (longPage)
        fields.insert(kMarks[page].setField, 1);
    if (sheet.state.gDbVersion >= kCodecWordsFrom) {
        if (page == 1) {
            if (kept(grid, 2, 20, fields))
                return fields;
            auto codec = pageOneCodec(sheet, grid, cellText(grid, 2));
            if (!codec)
                return codec.error();
            fields.insert(20, *codec);
        } else {
            fields.insert(21, kPageTwoCodec);
        }
    }
    return fields;
}

} // namespace

Result<void> displayGatewayCodec(SheetContext& context, int mmc, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = gridOf(context);
    const singlerecord::Record record = singlerecord::readOrEmpty(context.state.gWorkDb, 8351);
    Sheet sheet(state, *context.items, context.defaults);
    if (state.gDbVersion < kPagesFrom) {
        showList(grid, sheet, record);
        keepShownFields(grid, record, listField);
        gridrows::alignLeft(grid);
        return {};
    }
    if (group >= 0 && group < int(std::size(kPages))) {
        const CodecPage& page = kPages[group];
        grid.setRows(state.gDbVersion >= kLongPagesFrom ? page.rows : page.shortRows);
        dao::Recordset labels = context.info.rows(
            QStringLiteral("mmc_text"), dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
        labelPage(grid, sheet, labels, group);
        if (group == 0) {
            showPageZero(grid, sheet, record);
            keepShownFields(grid, record, [&state](int row) { return pageZeroField(state, row); });
        } else {
            showShortPage(grid, sheet, record, group);
            keepShownFields(grid, record, [group](int row) { return shortPageField(group, row); });
        }
    }
    gridrows::alignLeft(grid);
    return {};
}

Result<void> saveGatewayCodec(SheetContext& context, int mmc, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    auto stored = singlerecord::read(state.gWorkDb, mmc);
    if (!stored)
        return stored.error();
    Sheet sheet(state, *context.items, context.defaults);
    const Grid& grid = gridOf(context);
    Result<QMap<int, QVariant>> fields = QMap<int, QVariant>();
    if (state.gDbVersion < kPagesFrom) {
        if (!anyEdited(grid, listField))
            return {};
        fields = storeList(sheet, grid);
    } else if (group == 0) {
        if (!anyEdited(grid, [&state](int row) { return pageZeroField(state, row); }))
            return {};
        fields = storePageZero(sheet, grid);
    } else if (group == 1 || group == 2) {
        if (!anyEdited(grid, [group](int row) { return shortPageField(group, row); }))
            return {};
        fields = storeShortPage(sheet, grid, group);
    } else {
        return {};
    }
    if (!fields)
        return fields.error();
    return singlerecord::write(state.gWorkDb, mmc, *stored, *fields);
}

namespace {

// The value a print line gives field `field`: the record's; over an
// empty table, what the sheet shows, the default of the field's row (the
// codec's word for none from 2.13 on).
QString printedCodecValue(Sheet& sheet, const singlerecord::Record& record, int field)
{
    if (!record.exists()) {
        if (field == 7 && sheet.state.gDbVersion >= kCodecWordsFrom)
            return sheet.word(kCodecEmptyWord);
        // From 2.03 on field 18 is the first row of page 1, field 19 row 19
        // of page 0.
        if (sheet.state.gDbVersion >= kPagesFrom && field == 18)
            return sheet.rowDefault(kPageOne[0].emptyDefault);
        if (sheet.state.gDbVersion >= kPagesFrom && field == 19)
            return sheet.rowDefault(field);
        return sheet.rowDefault(field + 1);
    }
    const QVariant value = record.value(field);
    const bool none = isNone(value);
    switch (field) {
    case 0:
    case 18:
        return sheet.word(none ? 2 : value.toInt());
    case 1:
    case 2:
    case 3:
    case 4:
    case 16:
        return sheet.word(none ? 10 : value.toInt() + 10);
    case 19:
        return sheet.word(none ? 31 : value.toInt() + 30);
    default:
        return none ? QString() : QString::number(value.toInt());
    }
}

} // namespace

// Fifteen lines of the first record's fields 0 to 19, whatever the version.
Result<void> printGatewayCodec(PrintFileContext& context, int mmc)
{
    const singlerecord::Record record = singlerecord::first(context.table);
    dao::Recordset defaults = context.info.defaultRows(context.state, mmc);
    Sheet sheet(context.state, context.items, &defaults);
    for (int field = 0; field < kPrintedFields; ++field) {
        if (field == 8 || (field >= 12 && field <= 15))
            continue;
        context.writeLine(
            printlines::fillLeft(GetItemTextById(context.state, context.captions, field + 2),
                                 kGatewayCodecPrintLabel) +
            QStringLiteral(": ") + printedCodecValue(sheet, record, field));
    }
    return {};
}

Result<void> previewGatewayCodec(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    const bool pages = context.state.gDbVersion >= kPagesFrom;
    if (pages)
        context.doc.addParagraph(context.sheet.groupLabel + QStringLiteral(" : ") +
                                 context.sheet.groupText);
    const QString indent = pages ? QStringLiteral("  ") : QString();
    for (const int row : gridprint::shownRows(grid))
        context.doc.addParagraph(
            printlines::fillLeft(indent + gridprint::cell(grid, row, 0), kGatewayCodecPrintLabel) +
            QStringLiteral(": ") + gridprint::cell(grid, row, itemrows::kValueCol));
    return {};
}

} // namespace mmc830
