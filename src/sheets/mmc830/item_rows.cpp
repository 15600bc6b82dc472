/*
 * Drives item sheets of one record from a table of Row entries, so that showing, saving and
 * printing a row all follow the same description. For display, showRows takes each listed row's
 * text from shown() and passes it to shownfields together with the record's values. Saving goes
 * the other way: saveRecord reads the stored record, storeRows turns the cells into field values
 * through store(), and the record is written only after every listed row has been accepted.
 * Lookups carries the words, defaults, station plan and tenant through these steps. Printing works
 * from the record alone and never reads the grid.
 */
#include "sheets/mmc830/item_rows.h"

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/address_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/shown_fields.h"
#include "sheets/common/stored_values.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace itemrows {

namespace {

constexpr int kDefaultOther = 1;
constexpr int kDefaultText = 3;
constexpr int kDefaultOption = 4;
// Both bytes at 255: 255 * 256 + 255. Two Null bytes read as the same number.
constexpr int kPairHigh = 65535;
constexpr int kByte = 256;

// The Null test comes first because toInt() turns Null into 0, which would pass for a real value.
// With anyEmpty both empty codes count, whatever the row's none is.
bool isNone(const Row& row, const QVariant& value)
{
    return value.isNull() || value.toInt() == row.none ||
           (row.anyEmpty && (storedvalue::isEmptyByte(value) || storedvalue::isEmptyWord(value)));
}

// A negative printOffset means the printout uses the same words as the sheet. 834's row 20
// differs: it shows the words from 35 and prints those from 30.
int printOffset(const Row& row)
{
    return row.printOffset < 0 ? row.offset : row.printOffset;
}

QString addressText(const singlerecord::Record& record, int first)
{
    return addresstexts::dotted(record.values.mid(first, addresstexts::kOctets));
}

// The record holds a port, which the plan turns into the tenant's station number. An empty port or
// a missing plan gives blank.
QString station(const Row& row, const singlerecord::Record& record, const Lookups& lookups,
                int tenant)
{
    const auto port = storedvalue::storedPort(record.value(row.field));
    return port && lookups.plan ? lookups.plan->number(*port, tenant) : QString();
}

// The value for an emptied cell. Kept puts the stored value back, so clearing such a cell changes
// nothing in the record; RowDefault without a defaults table falls back to Null.
QVariant whenBlank(const Row& row, const singlerecord::Record& stored, Lookups& lookups)
{
    switch (row.blank) {
    case Blank::RowDefault:
        return lookups.defaults ? defaultRowValue(*lookups.defaults, row.row) : QVariant();
    case Blank::Value:
        return row.blankValue;
    case Blank::EmptyText:
        return QStringLiteral("");
    case Blank::Null:
        return QVariant();
    case Blank::Kept:
        return stored.value(row.field);
    }
    return QVariant();
}

Result<QVariant> code(const Row& row, const saverefusal::Site& site, const QString& cell,
                      Lookups& lookups)
{
    // The zero word is tried before the row's own list, since it may lie outside that list. 834's
    // row 20 stores 0 for word 30 and 1 for word 36, and refuses other texts.
    if (row.zeroWord >= 0 &&
        cell.compare(lookups.words.text(row.zeroWord).trimmed(), Qt::CaseInsensitive) == 0)
        return QVariant(0);
    if (row.kind == Kind::TwoValued) {
        if (cell.compare(lookups.words.text(row.offset + 1).trimmed(), Qt::CaseInsensitive) == 0)
            return QVariant(1);
        return saverefusal::refused(lookups.state, site, saverefusal::Reason::NotAWord);
    }
    // The search stays within the row's own words, so a word of another list is refused. 8341's
    // row 3 has words 5 to 9, and word 7 stores 2.
    const auto id = storedvalue::itemIdIn(lookups.state, lookups.items, cell, row.offset,
                                          row.offset + row.words - 1);
    if (!id)
        return saverefusal::refused(lookups.state, site, saverefusal::Reason::NotAWord);
    return QVariant(*id - row.offset);
}

Result<QVariant> text(const Row& row, const saverefusal::Site& site, const QString& cell,
                      const singlerecord::Record& stored, const Lookups& lookups)
{
    if (row.textBytes > 0)
        return QVariant(storedvalue::textForField(lookups.state, cell, row.textBytes));
    // A size of 0 gives no limit to test against, and the text is stored as typed.
    const int bytes = stored.fields.value(row.field).size;
    if (bytes > 0 && storedvalue::textForField(lookups.state, cell, bytes) != cell)
        return saverefusal::refused(lookups.state, site, saverefusal::Reason::TooLong);
    return QVariant(cell);
}

Result<QVariant> number(const Row& row, const saverefusal::Site& site, const QString& cell,
                        const Lookups& lookups)
{
    // A one-based row shows the stored value plus one, so 1 to 256 in the cell stores 0 to 255.
    // The limits are checked on the typed number, before the shift.
    const int shift = row.kind == Kind::OneBased ? 1 : 0;
    // The code that means no value is no number a cell may type: stored,
    // it would show as blank or as the row's default.
    const bool topIsNone = row.empty != Empty::NoTest && isNone(row, row.high - shift);
    // Only the top of the range is tested, so a row's no-value code has to be its highest value or
    // lie outside its range. The refusal names the lowered limit.
    const int high = topIsNone ? row.high - 1 : row.high;
    const auto value = storedvalue::numberIn(cell, row.low, high);
    if (!value)
        return saverefusal::refused(lookups.state, site, saverefusal::Reason::OutOfRange, row.low,
                                    high);
    return QVariant(*value - shift);
}

} // namespace

// Null means the table does not list the row; showRows then turns to its other function, and
// storeRows skips the row.
const Row* find(Rows rows, int row)
{
    for (const Row& each : rows)
        if (each.row == row)
            return &each;
    return nullptr;
}

// The default as text for a cell. defaultRowValue gives the default as a value to store.
QString rowDefault(Lookups& lookups, int row)
{
    return lookups.defaults
               ? GetDefaultValue(lookups.state, *lookups.defaults, row, kDefaultOther, 0, false)
               : QString();
}

// Looks the row up by mmc_field_index, which moves the recordset to that row. A numeric text in
// column 3 wins and is rounded, so 2.6 gives 3; an empty or other text falls back to column 4, and
// a row not found gives Null.
QVariant defaultRowValue(dao::Recordset& defaults, int row)
{
    if (!defaults.findFirst(dao::Criteria().eq(QStringLiteral("mmc_field_index"), row)))
        return QVariant();
    bool numeric = false;
    const double value = defaults.value(kDefaultText).toString().trimmed().toDouble(&numeric);
    return numeric ? QVariant(qRound(value)) : defaults.value(kDefaultOption);
}

// The first field is the high byte: 1 and 44 make 1 * 256 + 44 = 300.
int pairValue(const singlerecord::Record& record, int field)
{
    // A Null byte travels as 0xFF.
    auto byteOf = [&record](int at) {
        const QVariant value = record.value(at);
        return value.isNull() ? kByte - 1 : value.toInt();
    };
    return byteOf(field) * kByte + byteOf(field + 1);
}

// Has to match the number of fields store() fills for the same kind, since showRows hands this
// count to shownfields.
int fieldCount(const Row& row)
{
    switch (row.kind) {
    case Kind::Address:
        return addresstexts::kOctets;
    case Kind::Pair:
        return 2;
    default:
        return 1;
    }
}

// Returns no text when the cell should stay as it is, which is not the same as an empty string
// that blanks it.
std::optional<QString> shown(const Row& row, const singlerecord::Record& record, Lookups& lookups)
{
    const QVariant value = record.value(row.field);
    // These kinds have their own way of showing a missing value and must leave before the empty
    // test below.
    switch (row.kind) {
    case Kind::Address:
        return addressText(record, row.field);
    case Kind::Pair:
        return QString::number(pairValue(record, row.field));
    case Kind::Station:
        return station(row, record, lookups, lookups.tenant);
    case Kind::Text:
        return storedvalue::trimmedText(value);
    default:
        break;
    }
    // Without an empty test only Null counts as missing; an empty code goes on and is shown like
    // any other value.
    if (row.empty == Empty::NoTest && value.isNull())
        return std::nullopt;
    if (row.empty != Empty::NoTest && isNone(row, value)) {
        switch (row.empty) {
        case Empty::RowDefault:
            return rowDefault(lookups, row.row);
        case Empty::Word:
            return lookups.words.text(row.emptyWord);
        case Empty::Literal:
            // For a literal, emptyWord is the number itself and not a word's id: 834's row 18
            // shows 90.
            return QString::number(row.emptyWord);
        default:
            return QString();
        }
    }
    switch (row.kind) {
    case Kind::Number:
        return QString::number(value.toInt());
    case Kind::OneBased:
        return QString::number(value.toInt() + 1);
    default:
        // 8341's row 4 has its words from 10 on, so a stored 2 shows word 12.
        return lookups.words.text(value.toInt() + row.offset);
    }
}

// Turns one cell into its field values and adds them to the map. A refused cell returns the error
// and adds nothing.
Result<void> store(const Row& row, const saverefusal::Site& site,
                   const singlerecord::Record& stored, Lookups& lookups,
                   QMap<int, QVariant>& fields)
{
    const Grid& grid = site.grid;
    // Has to come before any parsing: a cell that still counts as shown needs no reading back,
    // even where its text would not be accepted as typed.
    if (shownfields::kept(grid, site.row, site.col, row.field, fields))
        return {};
    // A row or column the grid does not have is treated as a blank cell.
    const QString cell = site.row < grid.Rows() && site.col < grid.Cols()
                             ? grid.TextMatrix(site.row, site.col).trimmed()
                             : QString();
    // These kinds fill several fields or need the plan. They deal with a blank cell themselves and
    // return before the general blank rule.
    switch (row.kind) {
    case Kind::Address: {
        auto parts = addresstexts::storedOctets(lookups.state, site);
        if (!parts)
            return parts.error();
        // A Null octet shows 255: typed back so it stays Null.
        const QVariantList octets = addresstexts::keptOctets(
            *parts, stored.values.mid(row.field, addresstexts::kOctets));
        for (int i = 0; i < addresstexts::kOctets; ++i)
            fields.insert(row.field + i, octets.at(i));
        return {};
    }
    case Kind::Pair: {
        // A blank pair stores 65535, which is 255 in both fields.
        int value = kPairHigh;
        if (!cell.isEmpty()) {
            const auto typed = storedvalue::numberIn(cell, 0, kPairHigh);
            if (!typed)
                return saverefusal::refused(lookups.state, site, saverefusal::Reason::OutOfRange, 0,
                                            kPairHigh);
            value = *typed;
        }
        // The reverse of pairValue: 300 is stored as 1 and 44.
        fields.insert(row.field, value / kByte);
        fields.insert(row.field + 1, value % kByte);
        return {};
    }
    case Kind::Station: {
        if (!lookups.plan)
            return saverefusal::refused(lookups.state, site, saverefusal::Reason::NotAStation);
        auto port = saverefusal::stationReference(
            lookups.state, *lookups.plan, site, lookups.tenant,
            storedvalue::storedPort(stored.value(row.field)), QString(), row.blankValue);
        if (!port)
            return port.error();
        fields.insert(row.field, *port);
        return {};
    }
    default:
        break;
    }
    // Blank cells are settled here, so text(), number() and code() always get some text to work
    // on.
    if (cell.isEmpty()) {
        fields.insert(row.field, whenBlank(row, stored, lookups));
        return {};
    }
    Result<QVariant> value = QVariant();
    switch (row.kind) {
    case Kind::Text:
        value = text(row, site, cell, stored, lookups);
        break;
    case Kind::Number:
    case Kind::OneBased:
        value = number(row, site, cell, lookups);
        break;
    default:
        value = code(row, site, cell, lookups);
        break;
    }
    if (!value)
        return value.error();
    fields.insert(row.field, *value);
    return {};
}

// The printed text can differ from the shown one: a row may have its own print words, and a
// missing value may print blank where the sheet shows a default.
QString printed(const Row& row, const singlerecord::Record& record, Lookups& lookups)
{
    // A table without a record prints the defaults the sheet shows.
    if (!record.exists())
        return rowDefault(lookups, row.row);
    const QVariant value = record.value(row.field);
    const bool single = row.kind == Kind::Code || row.kind == Kind::TwoValued ||
                        row.kind == Kind::Number || row.kind == Kind::OneBased;
    // Rows without an empty test are left out, as no code means a missing value for them.
    if (lookups.noValueAsShown && single && row.empty != Empty::NoTest && isNone(row, value))
        return shown(row, record, lookups).value_or(QString());
    switch (row.kind) {
    case Kind::Address:
        return addressText(record, row.field);
    case Kind::Pair:
        return QString::number(pairValue(record, row.field));
    case Kind::Station:
        // The tenant is 0 here whatever the lookups carry.
        return station(row, record, lookups, 0);
    case Kind::Text:
        return storedvalue::trimmedText(value);
    case Kind::Number:
        return isNone(row, value) ? QString() : QString::number(value.toInt());
    case Kind::OneBased:
        return isNone(row, value) ? QString() : QString::number(value.toInt() + 1);
    default:
        break;
    }
    // A code without an empty test prints what its row shows: nothing for
    // Null, the word of any other value.
    if (row.empty == Empty::NoTest)
        return value.isNull() ? QString() : lookups.words.text(value.toInt() + printOffset(row));
    // printEmpty is a word's id and not an offset: 8341's row 3 names 6, the second word of its
    // list from 5.
    if (storedvalue::isEmptyByte(value))
        return lookups.words.text(row.printEmpty < 0 ? printOffset(row) : row.printEmpty);
    return lookups.words.text(value.toInt() + printOffset(row));
}

// Goes by the grid's rows, not the table's, so listed rows beyond the grid are passed over.
// Without a record every row shows its default, listed or not.
void showRows(SheetContext& context, Rows rows, const singlerecord::Record& record,
              Lookups& lookups, const OtherRow& other)
{
    Grid& grid = context.form.grdForm;
    if (grid.Cols() <= kValueCol)
        return;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        std::optional<QString> text;
        const Row* row = find(rows, r);
        if (!record.exists())
            text = rowDefault(lookups, r);
        else if (row)
            text = shown(*row, record, lookups);
        else if (other)
            text = other(r);
        // A listed row goes through shownfields even when its text does not change, because
        // store() and untouchedWithoutRecord later ask there about the cell. The null pointer
        // tells it that there is no record.
        if (row)
            shownfields::show(grid, r, kValueCol, text.value_or(grid.TextMatrix(r, kValueCol)),
                              record.exists() ? &record.values : nullptr, row->field,
                              fieldCount(*row));
        else if (text)
            grid.setTextMatrix(r, kValueCol, *text);
    }
}

// The first refusal ends the loop and drops the values gathered so far. Rows the table does not
// list add nothing to the map.
Result<QMap<int, QVariant>> storeRows(SheetContext& context, int mmc, Rows rows,
                                      const singlerecord::Record& stored, Lookups& lookups)
{
    const Grid& grid = context.form.grdForm;
    QMap<int, QVariant> fields;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (const Row* row = find(rows, r))
            if (auto done = store(*row, {mmc, grid, r, kValueCol}, stored, lookups, fields); !done)
                return done.error();
    return fields;
}

// True when there is no record and no listed cell was changed; listed rows beyond the grid count
// as unchanged.
bool untouchedWithoutRecord(const Grid& grid, Rows rows, const singlerecord::Record& stored)
{
    if (stored.exists())
        return false;
    for (const Row& row : rows)
        if (row.row < grid.Rows() && !shownfields::keptWithoutRecord(grid, row.row, kValueCol))
            return false;
    return true;
}

Result<void> saveRecord(SheetContext& context, int mmc, Rows rows, int tenant,
                        const PlanIndex* plan, const MoreFields& more)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    auto stored = singlerecord::read(state.gWorkDb, mmc);
    if (!stored)
        return stored.error();
    // Saving an untouched sheet must not create a record out of the defaults it shows.
    if (untouchedWithoutRecord(context.form.grdForm, rows, *stored))
        return {};
    storedvalue::ItemWords words(state, *context.items);
    Lookups lookups{state, words, *context.items, context.defaults, plan, tenant};
    auto fields = storeRows(context, mmc, rows, *stored, lookups);
    if (!fields)
        return fields.error();
    // Runs after all rows are accepted, so it sees their values and can add its own. An error from
    // it still prevents the write.
    if (more)
        if (auto added = more(lookups, *fields); !added)
            return added;
    return singlerecord::write(state.gWorkDb, mmc, *stored, *fields);
}

// Uses the grid's text as it stands, one paragraph for each row shownRows returns.
void previewRows(PreviewContext& context, int width)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid))
        context.doc.addParagraph(printlines::fillLeft(gridprint::cell(grid, row, 0), width) +
                                 QStringLiteral(": ") + gridprint::cell(grid, row, kValueCol));
}

} // namespace itemrows
