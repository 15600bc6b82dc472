// 841: the options of the IP phones, one record shown a row per option.
// Files below 2.06 show layout A (values in column 1, rows 1 to 17, the
// versions in decimal); later files layout B (values in column 2, rows 1
// to 112, the versions in hexadecimal digits), row 88 from 2.09 and rows
// 89 to 112 from 2.13. One table of rows per layout drives the display,
// the save, the print to file and the preview alike.

#include <algorithm>
#include <optional>
#include <vector>

#include <QRegularExpression>

#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/address_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/grid_rows.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_fields.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc840/mmc840_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc840 {

namespace {

using printlines::fillLeft;

constexpr int kLayoutB = 206;
constexpr int kValueColA = 1;
constexpr int kValueColB = 2;
constexpr int kLastWordField = 9;
constexpr int kIpPhoneOptionsHighestByte = 254; // 255 marks an empty byte
constexpr int kHighestWord = 32766;             // 32767 marks an empty word
constexpr int kIpPhoneOptionsListSize = 10;
constexpr int kIpPhoneOptionsTextBytes = 8;
constexpr int kNotVersionText = 9563;
const QString kReserved = QStringLiteral("Reserved");

enum class Kind
{
    DecimalVersion, // "V2.06" is 206
    HexVersion,     // "V2.06" is 0x206
    Number,
    Tenth, // "300" is 30
    Octets,
    Text,
    Choice, // an item word of offset + value
    Bits,
    Pair, // two numbers stored only together
};

// What a blank cell stores besides a number.
constexpr int kBlankNull = -1;

// Rows `first` to `last` of a layout, holding fields `field` on, one a row
// (four for the octets).
struct OptionRow
{
    int first;
    int last;
    int field;
    Kind kind;
    int offset = 0;             // a choice's list starts at this text id
    int emptyWord = 0;          // a choice's word for an empty field or no record
    const char* emptyText = ""; // any other row's text for an empty field
    const char* noRecord = "";  // ... and without a record
    std::vector<int> series;    // defaults a row each, in noRecord's place
    bool seriesWhenEmpty = false;
    int blank = 0; // stored for a blank cell, or kBlankNull
    int fromVersion = 0;
    const char* printedEmpty = nullptr; // the print's text for an empty field
};

std::vector<int> stepping(int from, int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(from + 2 * i);
    return values;
}

const std::vector<OptionRow>& layoutA()
{
    static const std::vector<OptionRow> rows = {
        {.first = 1, .last = 10, .field = 0, .kind = Kind::DecimalVersion, .blank = EmptyWord},
        {.first = 11, .last = 11, .field = 10, .kind = Kind::Octets, .blank = kBlankNull},
        {.first = 12,
         .last = 12,
         .field = 14,
         .kind = Kind::Choice,
         .offset = 10,
         .emptyWord = 11,
         .blank = 1},
        {.first = 13,
         .last = 13,
         .field = 15,
         .kind = Kind::Number,
         .emptyText = "0",
         .noRecord = "0",
         .printedEmpty = ""},
        {.first = 14,
         .last = 15,
         .field = 16,
         .kind = Kind::Text,
         .noRecord = "8062",
         .blank = kBlankNull},
        {.first = 16, .last = 17, .field = 18, .kind = Kind::Choice},
    };
    return rows;
}

const std::vector<OptionRow>& layoutB()
{
    static const std::vector<OptionRow> rows = {
        {.first = 1, .last = 5, .field = 0, .kind = Kind::HexVersion, .blank = EmptyWord},
        {.first = 6, .last = 6, .field = 5, .kind = Kind::Number},
        {.first = 7, .last = 10, .field = 6, .kind = Kind::HexVersion, .blank = EmptyWord},
        {.first = 21, .last = 21, .field = 10, .kind = Kind::Octets, .blank = kBlankNull},
        {.first = 27,
         .last = 27,
         .field = 14,
         .kind = Kind::Choice,
         .offset = 10,
         .emptyWord = 11,
         .blank = 1},
        {.first = 28,
         .last = 28,
         .field = 16,
         .kind = Kind::Text,
         .noRecord = "8062",
         .blank = kBlankNull},
        {.first = 34,
         .last = 34,
         .field = 17,
         .kind = Kind::Text,
         .noRecord = "8062",
         .blank = kBlankNull},
        {.first = 35,
         .last = 35,
         .field = 15,
         .kind = Kind::Number,
         .emptyText = "0",
         .noRecord = "0"},
        {.first = 41, .last = 41, .field = 18, .kind = Kind::Choice, .offset = 50, .emptyWord = 51},
        {.first = 42, .last = 42, .field = 19, .kind = Kind::Choice, .offset = 50, .emptyWord = 50},
        {.first = 43,
         .last = 43,
         .field = 21,
         .kind = Kind::Tenth,
         .emptyText = "0",
         .noRecord = "300"},
        {.first = 49,
         .last = 49,
         .field = 38,
         .kind = Kind::Choice,
         .offset = 20,
         .emptyWord = 21,
         .blank = 1},
        {.first = 50,
         .last = 50,
         .field = 39,
         .kind = Kind::Choice,
         .offset = 20,
         .emptyWord = 22,
         .blank = 1},
        {.first = 51, .last = 51, .field = 40, .kind = Kind::Bits, .noRecord = "00000000"},
        {.first = 52, .last = 52, .field = 41, .kind = Kind::Choice, .offset = 40, .emptyWord = 40},
        {.first = 58,
         .last = 65,
         .field = 22,
         .kind = Kind::Number,
         .emptyText = "0",
         .series = {27, 31, 35, 37, 39, 41, 43, 45}},
        {.first = 71,
         .last = 78,
         .field = 30,
         .kind = Kind::Number,
         .emptyText = "0",
         .series = stepping(27, 8)},
        {.first = 84, .last = 84, .field = 42, .kind = Kind::Choice, .offset = 60, .emptyWord = 61},
        {.first = 85, .last = 86, .field = 44, .kind = Kind::Pair},
        {.first = 87, .last = 87, .field = 43, .kind = Kind::Number, .noRecord = "99"},
        {.first = 88,
         .last = 88,
         .field = 46,
         .kind = Kind::Number,
         .noRecord = "5",
         .fromVersion = 209},
        {.first = 89,
         .last = 96,
         .field = 48,
         .kind = Kind::Number,
         .series = stepping(31, 8),
         .seriesWhenEmpty = true,
         .fromVersion = 213},
        {.first = 97,
         .last = 112,
         .field = 56,
         .kind = Kind::Number,
         .series = stepping(24, 16),
         .seriesWhenEmpty = true,
         .fromVersion = 213},
    };
    return rows;
}

// Layout B's rows that carry no option, whatever their captions; rows 7 to
// 10 are filled and saved all the same.
constexpr std::pair<int, int> kHiddenB[] = {{7, 20},  {22, 26}, {29, 33}, {36, 40},
                                            {44, 48}, {53, 57}, {66, 70}, {79, 83}};

bool isLayoutB(const AppState& state)
{
    return state.gDbVersion >= kLayoutB;
}

const std::vector<OptionRow>& layoutOf(const AppState& state)
{
    return isLayoutB(state) ? layoutB() : layoutA();
}

int valueColOf(const AppState& state)
{
    return isLayoutB(state) ? kValueColB : kValueColA;
}

bool gateOpen(const AppState& state, const OptionRow& option)
{
    return state.gDbVersion >= option.fromVersion;
}

int fieldOf(const OptionRow& option, int row)
{
    return option.field + row - option.first;
}

bool isEmpty(int field, const QVariant& stored)
{
    return field <= kLastWordField ? storedvalue::isEmptyWord(stored)
                                   : storedvalue::isEmptyByte(stored);
}

QString decimalVersion(int value)
{
    const int minor = value % 100;
    return u'V' + QString::number(value / 100) +
           (minor <= 9 ? QStringLiteral(".0") : QStringLiteral(".")) + QString::number(minor);
}

// What row `row` shows: the record's field, or the row's defaults when
// there is no record. The print of layout A has its own text for an empty
// number.
QString shownText(storedvalue::ItemWords& words, const OptionRow& option, int row,
                  const singlerecord::Record& record, bool printed = false)
{
    const int field = fieldOf(option, row);
    const QString series =
        option.series.empty() ? QString() : QString::number(option.series.at(row - option.first));
    if (option.kind == Kind::Choice) {
        const QVariant stored = record.value(field);
        return words.text(!record.exists() || storedvalue::isEmptyByte(stored)
                              ? option.emptyWord
                              : stored.toInt() + option.offset);
    }
    if (!record.exists())
        return option.series.empty() ? QString::fromLatin1(option.noRecord) : series;
    const QVariant stored = record.value(field);
    switch (option.kind) {
    case Kind::Octets: {
        QVariantList octets;
        for (int i = 0; i < addresstexts::kOctets; ++i)
            octets << record.value(field + i);
        return addresstexts::dotted(octets);
    }
    case Kind::Text:
        return storedvalue::trimmedText(stored);
    case Kind::Bits:
        return addresstexts::bits(stored);
    case Kind::DecimalVersion:
        return storedvalue::isEmptyWord(stored) ? QString() : decimalVersion(stored.toInt());
    case Kind::HexVersion:
        // The field keeps the 16 bits the system sends, signed.
        return storedvalue::isEmptyWord(stored) ? QString()
                                                : addresstexts::version(stored.toInt() & 0xFFFF);
    default:
        break;
    }
    if (isEmpty(field, stored)) {
        if (printed && option.printedEmpty)
            return QString::fromLatin1(option.printedEmpty);
        return option.seriesWhenEmpty ? series : QString::fromLatin1(option.emptyText);
    }
    return QString::number(stored.toInt() * (option.kind == Kind::Tenth ? 10 : 1));
}

void hideRows(Grid& grid, bool layoutB)
{
    auto hidden = [&grid, layoutB](int row) {
        if (!layoutB)
            return grid.TextMatrix(row, 0).trimmed() == kReserved;
        return std::ranges::any_of(kHiddenB, [row](const std::pair<int, int>& rows) {
            return row >= rows.first && row <= rows.second;
        });
    };
    grid.setRowHeightMin(0);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (hidden(row))
            grid.setRowHeight(row, 0);
}

// ---- save ------------------------------------------------------------------

// The value a decimal version cell stores: "V", digits, ".", digits.
std::optional<int> decimalVersionValue(const QString& cell)
{
    static const QRegularExpression form(QStringLiteral("^[Vv](\\d{1,5})\\.(\\d{1,5})$"));
    const QRegularExpressionMatch match = form.match(cell.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int value = match.captured(1).toInt() * 100 + match.captured(2).toInt();
    if (value > kHighestWord)
        return std::nullopt;
    return value;
}

class OptionSave
{
public:
    OptionSave(SheetContext& context, int mmc)
        : m_state(context.state), m_grid(context.form.grdForm), m_items(*context.items), m_mmc(mmc),
          m_col(valueColOf(context.state))
    {}

    // The fields of every row of the layout, or the refusal of the first
    // cell that cannot be stored.
    Result<QMap<int, QVariant>> fields()
    {
        for (const OptionRow& option : layoutOf(m_state)) {
            if (!gateOpen(m_state, option))
                continue;
            if (option.kind == Kind::Pair) {
                if (auto put = putPair(option); !put)
                    return put.error();
                continue;
            }
            for (int row = option.first; row <= option.last; ++row)
                if (auto put = putRow(option, row); !put)
                    return put.error();
        }
        // Every cell left as shown: the table stays as it is, a table
        // without a record included.
        if (!m_edited)
            return QMap<int, QVariant>();
        return m_fields;
    }

private:
    saverefusal::Site site(int row) const { return {m_mmc, m_grid, row, m_col}; }

    // A cell shown for a table without a record saves what its text reads
    // as, but only along with a cell the technician changed.
    void noteEdited(int row)
    {
        if (!shownfields::keptWithoutRecord(m_grid, row, m_col))
            m_edited = true;
    }

    // A row the grid lacks reads as blank.
    QString cell(int row) const
    {
        return row < m_grid.Rows() ? m_grid.TextMatrix(row, m_col) : QString();
    }

    QVariant blankOf(const OptionRow& option) const
    {
        return option.blank == kBlankNull ? QVariant() : QVariant(option.blank);
    }

    // Rows 85 and 86 store their numbers only when both hold one.
    Result<void> putPair(const OptionRow& option)
    {
        if (option.last >= m_grid.Rows())
            return {};
        QMap<int, QVariant> kept;
        bool bothKept = true;
        for (int row = option.first; row <= option.last; ++row)
            bothKept =
                bothKept && shownfields::kept(m_grid, row, m_col, fieldOf(option, row), kept);
        if (bothKept) {
            m_fields.insert(kept);
            return {};
        }
        bool both = true;
        for (int row = option.first; row <= option.last; ++row) {
            both = both && !storedvalue::isBlank(cell(row));
            noteEdited(row);
        }
        OptionRow number = option;
        number.kind = Kind::Number;
        for (int row = option.first; row <= option.last; ++row) {
            if (both) {
                if (auto put = putRow(number, row); !put)
                    return put;
            } else {
                m_fields.insert(fieldOf(option, row), blankShownBlank(row) ? QVariant() : 0);
            }
        }
        return {};
    }

    // A cell shown blank for a table without a record and left so: the
    // record the save adds for another cell holds no value in its field,
    // which shows blank again (a blank typed stores the row's blank value).
    bool blankShownBlank(int row) const
    {
        return shownfields::keptWithoutRecord(m_grid, row, m_col) &&
               storedvalue::isBlank(cell(row));
    }

    Result<void> putRow(const OptionRow& option, int row)
    {
        const int field = fieldOf(option, row);
        // A cell left as shown keeps what it was shown from, and a row the
        // grid lacks what its field holds.
        if (row >= m_grid.Rows() || shownfields::kept(m_grid, row, m_col, field, m_fields))
            return {};
        noteEdited(row);
        const QString text = cell(row);
        if (option.kind == Kind::Octets) {
            QVariantList octets(addresstexts::kOctets);
            if (!storedvalue::isBlank(text)) {
                auto typed = addresstexts::storedOctets(m_state, site(row));
                if (!typed)
                    return typed.error();
                octets = *typed;
            }
            for (int i = 0; i < octets.size(); ++i)
                m_fields.insert(field + i, octets.at(i));
            return {};
        }
        if (storedvalue::isBlank(text)) {
            m_fields.insert(field, blankShownBlank(row) ? QVariant() : blankOf(option));
            return {};
        }
        auto value = valueOf(option, field, row, text.trimmed());
        if (!value)
            return value.error();
        m_fields.insert(field, *value);
        return {};
    }

    Result<QVariant> valueOf(const OptionRow& option, int field, int row, const QString& text)
    {
        using saverefusal::Reason;
        switch (option.kind) {
        case Kind::Choice: {
            const auto id = storedvalue::itemIdIn(m_state, m_items, text, option.offset,
                                                  option.offset + kIpPhoneOptionsListSize - 1);
            if (!id)
                return saverefusal::refused(m_state, site(row), Reason::NotAWord);
            return QVariant(*id - option.offset);
        }
        case Kind::Text:
            if (storedvalue::textForField(m_state, text, kIpPhoneOptionsTextBytes) != text)
                return saverefusal::refused(m_state, site(row), Reason::TooLong);
            return QVariant(text);
        case Kind::Bits: {
            auto bits = addresstexts::storedBits(m_state, site(row));
            if (!bits)
                return bits.error();
            return QVariant(*bits);
        }
        case Kind::HexVersion: {
            auto version = addresstexts::storedVersion(m_state, site(row));
            if (!version)
                return version.error();
            // Four hexadecimal digits fill the 16 bits; the field is signed.
            return QVariant(*version > 0x7FFF ? *version - 0x10000 : *version);
        }
        case Kind::DecimalVersion:
            if (const auto version = decimalVersionValue(text))
                return QVariant(*version);
            return saverefusal::refused(m_state, site(row), GetLangText(m_state, kNotVersionText));
        case Kind::Tenth: {
            constexpr int kTenths = 10;
            const int high = kIpPhoneOptionsHighestByte * kTenths;
            const auto number = storedvalue::startingNumberIn(text, 0, high);
            if (!number)
                return saverefusal::refused(m_state, site(row), Reason::OutOfRange, 0, high);
            return QVariant(*number / kTenths);
        }
        default: {
            const int high = field <= kLastWordField ? kHighestWord : kIpPhoneOptionsHighestByte;
            const auto number = storedvalue::startingNumberIn(text, 0, high);
            if (!number)
                return saverefusal::refused(m_state, site(row), Reason::OutOfRange, 0, high);
            return QVariant(*number);
        }
        }
    }

private:
    const AppState& m_state;
    const Grid& m_grid;
    dao::Recordset& m_items;
    int m_mmc;
    int m_col;
    QMap<int, QVariant> m_fields;
    bool m_edited = false;
};

} // namespace

Result<void> displayIpPhoneOptions(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    // A table that cannot be read shows the sheet's defaults.
    const singlerecord::Record record = singlerecord::readOrEmpty(state.gWorkDb, mmc);
    Grid& grid = context.form.grdForm;
    gridrows::alignLeft(grid, 1);
    storedvalue::ItemWords words(state, *context.items);
    const int col = valueColOf(state);
    if (col < grid.Cols())
        for (const OptionRow& option : layoutOf(state)) {
            if (!gateOpen(state, option))
                continue;
            for (int row = option.first; row <= option.last && row < grid.Rows(); ++row)
                shownfields::show(grid, row, col, shownText(words, option, row, record),
                                  record.exists() ? &record.values : nullptr, fieldOf(option, row),
                                  option.kind == Kind::Octets ? addresstexts::kOctets : 1);
        }
    hideRows(grid, isLayoutB(state));
    return {};
}

Result<void> saveIpPhoneOptions(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    auto stored = singlerecord::read(state.gWorkDb, mmc);
    if (!stored)
        return stored.error();
    OptionSave save(context, mmc);
    auto fields = save.fields();
    if (!fields)
        return fields.error();
    return singlerecord::write(state.gWorkDb, mmc, *stored, *fields);
}

Result<void> printIpPhoneOptions(PrintFileContext& context, int)
{
    AppState& state = context.state;
    const singlerecord::Record record = singlerecord::first(context.table);
    storedvalue::ItemWords words(state, context.items);
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    if (!isLayoutB(state)) {
        // Row r of layout A is labelled by caption r + 1; the versions of
        // rows 6 to 10 are not printed.
        constexpr int kLastPrintedVersionRow = 5;
        constexpr int kLabelWidth = 26;
        for (const OptionRow& option : layoutA())
            for (int row = option.first;
                 row <=
                 (option.kind == Kind::DecimalVersion ? kLastPrintedVersionRow : option.last);
                 ++row)
                context.writeLine(fillLeft(u' ' + caption(row + 1), kLabelWidth) +
                                  QStringLiteral(": ") +
                                  shownText(words, option, row, record, true));
        return {};
    }
    // Layout B's shown rows, with their gates; the gain rows only where the
    // table has their fields, as the layout of the file's kind has them.
    constexpr int kLabelWidth = 41;
    for (const OptionRow& option : layoutB()) {
        if (!gateOpen(state, option) || option.first == 7)
            continue;
        for (int row = option.first; row <= option.last; ++row) {
            if (option.fromVersion && fieldOf(option, row) >= record.fields.size())
                continue;
            context.writeLine(
                fillLeft(u' ' + caption(2 * row + 1) + u'_' + caption(2 * row + 2), kLabelWidth) +
                QStringLiteral(": ") + shownText(words, option, row, record));
        }
    }
    return {};
}

Result<void> previewIpPhoneOptions(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    const bool layoutB = isLayoutB(context.state);
    for (const int row : gridprint::shownRows(grid)) {
        const QString label =
            layoutB ? gridprint::cell(grid, row, 0) + u'_' + gridprint::cell(grid, row, 1)
                    : gridprint::cell(grid, row, 0);
        context.doc.addParagraph(fillLeft(label, layoutB ? 41 : 26) + QStringLiteral(": ") +
                                 gridprint::cell(grid, row, valueColOf(context.state)));
    }
    return {};
}

} // namespace mmc840
