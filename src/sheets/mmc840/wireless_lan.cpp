// 845, the wireless LAN: the QRN card (group 0, page 8450) and base
// stations PZK 1 to 8 (groups 1-8, page 8451), a record each in table 845
// keyed by `pzk_no`. Both pages show one record down column 1; the fields
// of a row are a character run, an address, a hardware address, an item
// word or a number. The print writes every unit, the preview the page.

#include <algorithm>

#include <QByteArray>
#include <QList>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "platform/text/code_page.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/text_letters.h"
#include "sheets/common/address_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/grid_rows.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_fields.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc840/mmc840_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc840 {

namespace {

const QString kKeyField = QStringLiteral("pzk_no");
constexpr int kTable = 845;
constexpr int kQrnPage = 8450;
constexpr int kPzkPage = 8451;
constexpr int kWirelessLanValueCol = 1;
constexpr int kStations = 8;

enum class Form
{
    Characters,
    Address,
    Hardware,
    Item,   // item word of id value + offset
    Number, // field 40: 0-14 shown, 15 or more blank
    Bits,   // field 47 then field 46, lowest bit first
};

// A page row: its form, its first field, its run length (characters) and,
// for items, the id offset, the word for no value and what a blank stores.
struct Row
{
    int row;
    Form form;
    int field;
    int length = 0;
    int offset = 0;
    int noValueId = 0;
};

constexpr int kNoByte = 255;
constexpr int kBlankRunCode = 32;
constexpr int kFlagsLow = 46;
constexpr int kFlagsHigh = 47;
constexpr int kModeBlank = 1;
constexpr int kRateWords = 20;
constexpr int kRateNone = 40;
constexpr int kNoChannel = 15;

const QList<Row> kQrnRows = {
    {1, Form::Characters, 2, 6},
    {2, Form::Characters, 8, 5},
    {3, Form::Item, 13, 0, 0, kModeBlank},
    {4, Form::Characters, 14, 16},
    {5, Form::Address, 30},
    {6, Form::Address, 34},
    {7, Form::Address, 52},
    {8, Form::Characters, 38, 8},
    {9, Form::Item, 48, 0, kRateWords, kRateNone},
    {10, Form::Item, 49, 0, kRateWords, kRateNone},
    {11, Form::Item, 50, 0, kRateWords, kRateNone},
    {12, Form::Item, 51, 0, kRateWords, kRateNone},
    {13, Form::Bits, kFlagsHigh},
};
const QList<Row> kPzkRows = {
    {1, Form::Address, 2},   {2, Form::Address, 6},         {3, Form::Address, 10},
    {4, Form::Hardware, 14}, {5, Form::Characters, 20, 20}, {6, Form::Number, 40},
};
constexpr int kHiddenQrnRows[] = {3, 4, 8, 13};
// The print leaves out the rows the QRN page hides.
constexpr int kPrintedQrnRows[] = {1, 2, 5, 6, 7, 9, 10, 11, 12};

constexpr int kLabelWidth = 23;

const QVariant& lanField(const keyedrecords::Values& record, int position)
{
    static const QVariant none;
    return position < record.size() ? record.at(position) : none;
}

QVariantList run(const keyedrecords::Values& record, int first, int count)
{
    QVariantList values;
    for (int i = 0; i < count; ++i)
        values.append(lanField(record, first + i));
    return values;
}

// The characters of a run as stored, Nulls adding nothing.
QString characters(const AppState& state, const keyedrecords::Values& record, const Row& row)
{
    const CodePage page = CodePage::forLanguage(state.gUseLang);
    QByteArray bytes;
    for (const QVariant& code : run(record, row.field, row.length))
        if (!code.isNull())
            bytes.append(char(code.toInt()));
    return page.decode(bytes);
}

// One field as bits, lowest first: 0 and Null all zeros.
QString lowBitsFirst(const QVariant& stored, int bits)
{
    const int value = stored.isNull() ? 0 : stored.toInt();
    QString text;
    for (int bit = 0; bit < bits; ++bit)
        text += (value >> bit & 1) ? u'1' : u'0';
    return text;
}

// What a row shows of a record; `record` empty for a unit without one.
QString shownValue(const AppState& state, storedvalue::ItemWords& words,
                   const keyedrecords::Values& record, const Row& row)
{
    const QVariant& stored = lanField(record, row.field);
    switch (row.form) {
    case Form::Characters:
        return characters(state, record, row).trimmed();
    case Form::Address:
        return addresstexts::dotted(run(record, row.field, addresstexts::kOctets));
    case Form::Hardware: {
        // No byte stored shows as a unit without a record does.
        const QVariantList bytes = run(record, row.field, addresstexts::kHardwareBytes);
        return std::ranges::all_of(bytes, [](const QVariant& byte) { return byte.isNull(); })
                   ? QString()
                   : addresstexts::hardware(bytes);
    }
    case Form::Item:
        return words.text(storedvalue::isEmptyByte(stored) ? row.noValueId
                                                           : stored.toInt() + row.offset);
    case Form::Number:
        return !stored.isNull() && stored.toInt() < kNoChannel ? stored.toString() : QString();
    case Form::Bits:
        return lowBitsFirst(lanField(record, kFlagsHigh), 8) +
               lowBitsFirst(lanField(record, kFlagsLow), 7);
    }
    return QString();
}

bool isQrn(int group)
{
    return group == 0;
}

const QList<Row>& rowsOf(int group)
{
    return isQrn(group) ? kQrnRows : kPzkRows;
}

// How many fields a row shows.
int fieldCount(const Row& row)
{
    switch (row.form) {
    case Form::Characters:
        return row.length;
    case Form::Address:
        return addresstexts::kOctets;
    case Form::Hardware:
        return addresstexts::kHardwareBytes;
    default:
        return 1;
    }
}

// The stored record of a unit: its values, empty for none.
Result<keyedrecords::Values> unitRecord(dao::Database& work, int group)
{
    auto table = work.openTable(QString::number(kTable), dao::Criteria().eq(kKeyField, group));
    if (!table)
        return table.error();
    if (table->isEOF())
        return keyedrecords::Values();
    return keyedrecords::valuesOf(*table);
}

// The fields a character cell stores: its codes, then blanks to the end of
// the run; refused when it is longer than the run or holds a character of
// no single byte.
Result<QVariantList> storedCharacters(const AppState& state, const saverefusal::Site& site,
                                      const Row& row)
{
    const QString text = site.grid.TextMatrix(site.row, site.col).trimmed();
    const CodePage page = CodePage::forLanguage(state.gUseLang);
    if (text.size() > row.length)
        return saverefusal::refused(state, site, saverefusal::Reason::TooLong);
    QVariantList codes;
    for (const QChar ch : text) {
        const QByteArray byte = page.encode(QString(ch));
        if (byte.size() != 1 || page.decode(byte) != QString(ch))
            return saverefusal::refused(state, site, textletters::wideLetterReason(state));
        codes.append(int(quint8(byte.at(0))));
    }
    while (codes.size() < row.length)
        codes.append(kBlankRunCode);
    return codes;
}

// The id of an item cell among its row's words; the no-value word and a
// blank store `empty`.
Result<int> storedItem(const AppState& state, dao::Recordset& items, const saverefusal::Site& site,
                       const Row& row)
{
    const QString word = site.grid.TextMatrix(site.row, site.col).trimmed();
    const bool rates = row.offset == kRateWords;
    if (word.isEmpty())
        return rates ? kNoByte : kModeBlank;
    if (rates) {
        if (storedvalue::itemIdIn(state, items, word, kRateNone, kRateNone))
            return kNoByte;
        if (const auto id = storedvalue::itemIdIn(state, items, word, kRateWords, kRateNone - 1))
            return *id - kRateWords;
    } else if (const auto id = storedvalue::itemIdIn(state, items, word, 0, kRateWords - 1)) {
        return *id;
    }
    return saverefusal::refused(state, site, saverefusal::Reason::NotAWord);
}

// The fields a page row stores, by position.
Result<keyedrecords::Positioned> storedRow(const AppState& state, dao::Recordset& items,
                                           const saverefusal::Site& site, const Row& row, bool qrn)
{
    keyedrecords::Positioned values;
    auto putRun = [&](const QVariantList& run) {
        for (int i = 0; i < run.size(); ++i)
            values.append({row.field + i, run.at(i)});
    };
    switch (row.form) {
    case Form::Characters: {
        auto codes = storedCharacters(state, site, row);
        if (!codes)
            return codes.error();
        putRun(*codes);
        break;
    }
    case Form::Address: {
        auto octets = addresstexts::storedOctets(state, site);
        if (!octets)
            return octets.error();
        // A blank base station address is 0.0.0.0, as the system keeps it.
        if (!qrn && octets->first().isNull())
            octets = QVariantList{0, 0, 0, 0};
        putRun(*octets);
        break;
    }
    case Form::Hardware: {
        auto bytes = addresstexts::storedHardware(state, site);
        if (!bytes)
            return bytes.error();
        putRun(*bytes);
        break;
    }
    case Form::Item: {
        auto id = storedItem(state, items, site, row);
        if (!id)
            return id.error();
        values.append({row.field, *id});
        break;
    }
    case Form::Number: {
        const QString cell = site.grid.TextMatrix(site.row, site.col);
        if (storedvalue::isBlank(cell)) {
            values.append({row.field, kNoChannel});
            break;
        }
        const auto number = storedvalue::numberIn(cell, 0, kNoByte);
        if (!number)
            return saverefusal::refused(state, site, saverefusal::Reason::OutOfRange, 0, kNoByte);
        values.append({row.field, *number});
        break;
    }
    case Form::Bits:
        break; // shown only
    }
    return values;
}

} // namespace

Result<void> displayWirelessLan(SheetContext& context, int mmc, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    Grid& grid = context.form.grdForm;
    gridrows::alignLeft(grid);
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
            grid.setTextMatrix(r, c, QString());

    // A table that cannot be read shows the unit as one without a record.
    keyedrecords::Values record;
    if (auto read = unitRecord(context.state.gWorkDb, group))
        record = *read;
    storedvalue::ItemWords words(context.state, *context.items);
    for (const Row& row : rowsOf(group)) {
        if (row.row >= grid.Rows())
            continue;
        const QString text = shownValue(context.state, words, record, row);
        if (row.form == Form::Characters)
            context.window.oneByteCells.insert(QPoint(kWirelessLanValueCol, row.row));
        if (row.form == Form::Bits)
            grid.setTextMatrix(row.row, kWirelessLanValueCol, text);
        else
            shownfields::show(grid, row.row, kWirelessLanValueCol, text,
                              record.isEmpty() ? nullptr : &record, row.field, fieldCount(row));
    }
    if (isQrn(group)) {
        grid.setRowHeightMin(0);
        for (const int hidden : kHiddenQrnRows)
            if (hidden < grid.Rows())
                grid.setRowHeight(hidden, 0);
    }
    return {};
}

Result<void> saveWirelessLan(SheetContext& context, int mmc, int, int group)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    const bool qrn = isQrn(group);

    // Every cell is read before anything is written; a cell left as shown
    // keeps what it was shown from, and a unit without a record whose cells
    // are all left as shown gets none.
    keyedrecords::Positioned values;
    bool untouchedWithoutRecord = true;
    for (const Row& row : rowsOf(group)) {
        if (row.form == Form::Bits || row.row >= grid.Rows())
            continue;
        const int col = kWirelessLanValueCol;
        untouchedWithoutRecord =
            untouchedWithoutRecord && shownfields::keptWithoutRecord(grid, row.row, col);
        if (QMap<int, QVariant> kept; shownfields::kept(grid, row.row, col, row.field, kept)) {
            for (auto field = kept.cbegin(); field != kept.cend(); ++field)
                values.append({field.key(), field.value()});
            continue;
        }
        // An address shown blank for a unit without a record is no value:
        // its fields stay without one when another cell gives the unit its
        // record (a blank typed stores what the system keeps for none).
        if ((row.form == Form::Address || row.form == Form::Hardware) &&
            shownfields::keptWithoutRecord(grid, row.row, col) &&
            storedvalue::isBlank(grid.TextMatrix(row.row, col))) {
            for (int i = 0; i < fieldCount(row); ++i)
                values.append({row.field + i, QVariant()});
            continue;
        }
        auto stored =
            storedRow(state, *context.items, {mmc, grid, row.row, kWirelessLanValueCol}, row, qrn);
        if (!stored)
            return stored.error();
        values += *stored;
    }
    if (untouchedWithoutRecord)
        return {};

    // Only the fields that differ are written: a page left as shown writes
    // nothing. A new QRN record starts with its flags clear.
    auto stored = unitRecord(state.gWorkDb, group);
    if (!stored)
        return stored.error();
    values.prepend({0, group});
    if (stored->isEmpty() && qrn) {
        values.append({kFlagsLow, 0});
        values.append({kFlagsHigh, 0});
    }
    return keyedrecords::writeByKey(state.gWorkDb, kTable, {0}, {values});
}

Result<void> printWirelessLan(PrintFileContext& context, int)
{
    AppState& state = context.state;
    auto table = state.gWorkDb.openTable(QString::number(kTable));
    if (!table)
        return table.error();
    const QHash<int, keyedrecords::Values> units = keyedrecords::firstRecordsBy(*table, kKeyField);

    // A unit without a record prints what its page shows for it, as the
    // page shows every value: a rate without one is the page's no-value word.
    auto block = [&](int page, const QString& head, int group, const QList<int>& printed) {
        const auto found = units.constFind(group);
        const keyedrecords::Values record =
            found == units.constEnd() ? keyedrecords::Values() : *found;
        context.writeLine(head);
        dao::Recordset items = context.info.itemRows(state, page);
        dao::Recordset captions =
            context.info.rows(QStringLiteral("mmc_text"), dao::Criteria().eq("mmc_no", page));
        storedvalue::ItemWords words(state, items);
        for (const Row& row : rowsOf(group)) {
            if (!printed.contains(row.row))
                continue;
            const QVariant& stored = lanField(record, row.field);
            QString value;
            if (row.form == Form::Characters)
                value = characters(state, record, row);
            else if (row.form == Form::Number)
                value = storedvalue::isEmptyByte(stored) ? QString() : stored.toString();
            else
                value = shownValue(state, words, record, row);
            const QString label = GetItemTextById(state, captions, row.row + 1);
            context.writeLine(printlines::fillLeft(u' ' + label, kLabelWidth) +
                              QStringLiteral(": ") + value);
        }
    };

    block(kQrnPage, QStringLiteral("( QRN ) "), 0,
          QList<int>(std::begin(kPrintedQrnRows), std::end(kPrintedQrnRows)));
    for (int n = 1; n <= kStations; ++n)
        block(kPzkPage, QStringLiteral("( PZK%1 ) ").arg(n), n, {1, 2, 3, 4, 5, 6});
    return {};
}

Result<void> previewWirelessLan(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    context.doc.addParagraph(gridprint::groupLine(context.sheet));
    for (const int row : gridprint::shownRows(grid))
        context.doc.addParagraph(printlines::fillLeft(gridprint::cell(grid, row, 0), kLabelWidth) +
                                 QStringLiteral(": ") +
                                 gridprint::cell(grid, row, kWirelessLanValueCol));
    return {};
}

} // namespace mmc840
