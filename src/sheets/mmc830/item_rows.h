#pragma once

#include <optional>
#include <span>

#include <QMap>
#include <QString>
#include <QVariant>

#include "platform/result.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"

#include <functional>

struct AppState;
struct PreviewContext;
struct SheetContext;
class PlanIndex;
namespace dao {
class Recordset;
}
namespace storedvalue {
class ItemWords;
}

/// The item sheets of the network family (834, 8341, 835 ...): one setting
/// per grid row, its value in column 1, the whole sheet one record. A sheet
/// describes its rows in a table; the display, the save and the print each
/// read the row's own columns of it.
namespace itemrows {

constexpr int kValueCol = 1;

enum class Kind
{
    Code,      // the item word of value + offset
    TwoValued, // 0 for item word `zeroWord`, 1 for the word of offset + 1
    Text,      // a trimmed text
    Number,    // a number `low` to `high`
    OneBased,  // a number stored one less than shown
    Address,   // four octets from `field`, dotted (addresstexts::dotted)
    Pair,      // a 16-bit number in two bytes from `field`, the high first
    Station,   // a 16-bit port shown as its station number
};

/// What a field without a value (Null or `none`) shows.
enum class Empty
{
    RowDefault, // the row's default text
    Word,       // item word `emptyWord`
    Literal,    // `emptyWord` as a number
    Blank,      // ""
    NoTest,     // no test: shown as any value, a Null leaves the layout's text
};

/// What a blank cell stores.
enum class Blank
{
    RowDefault, // the default row of the grid row (defaultRowValue)
    Value,      // `blankValue`
    EmptyText,  // ""
    Null,
    Kept, // what the field holds
};

struct Row
{
    int row = 0;
    int field = 0;
    Kind kind = Kind::Code;
    int offset = 0;
    int words = 0; // Code: how many item words the row's list holds from offset
    Empty empty = Empty::RowDefault;
    int emptyWord = 0;
    Blank blank = Blank::RowDefault;
    int blankValue = 0;
    int zeroWord = -1; // Code: an item word that stores 0 whatever its id
    int low = 0;       // Number, OneBased: the range as shown
    int high = 255;
    int none = 255;        // the stored value that means no value
    bool anyEmpty = false; // 255 and 32767 both mean no value
    int textBytes = 0;     // Text: cut to so many bytes; 0 refuses a text longer than the field
    int caption = 0;       // the print's caption; 0 not printed
    int printOffset = -1;  // Code, TwoValued: the print's words from here (-1 offset)
    int printEmpty = -1;   // Code, TwoValued: the print's word for no value (-1 printOffset)
    bool printPadded = true;
};

using Rows = std::span<const Row>;

/// The row of the table for grid row `row`; none for a row the table lacks.
const Row* find(Rows rows, int row);

/// What the display, save and print look words, defaults and stations up in.
struct Lookups
{
    const AppState& state;
    storedvalue::ItemWords& words;
    dao::Recordset& items;
    dao::Recordset* defaults = nullptr;
    const PlanIndex* plan = nullptr;
    int tenant = 0;
    // The print writes a field without a value as the sheet shows it (the
    // row's default, its word or number for no value).
    bool noValueAsShown = false;
};

/// How many fields from `field` a row's cell shows: four octets, the two
/// bytes of a pair, else one.
int fieldCount(const Row& row);

/// The cell text of a row; none when the row leaves the layout's text.
std::optional<QString> shown(const Row& row, const singlerecord::Record& record, Lookups& lookups);

/// The default text of grid row `row`, as an empty table shows it.
QString rowDefault(Lookups& lookups, int row);

/// What a blank cell stores by its default row: the first default row of
/// the grid row's number; its text as a number when it is one, else its
/// option column as it stands; Null when the row has none.
QVariant defaultRowValue(dao::Recordset& defaults, int row);

/// The fields a row's cell stores, into `fields`; the save's refusal for a
/// value its field cannot hold.
Result<void> store(const Row& row, const saverefusal::Site& site,
                   const singlerecord::Record& stored, Lookups& lookups,
                   QMap<int, QVariant>& fields);

/// The value the print writes for a row (its stations in tenant 1); its
/// default without a record.
QString printed(const Row& row, const singlerecord::Record& record, Lookups& lookups);

/// What a grid row the table lacks shows; none leaves the layout's text.
using OtherRow = std::function<std::optional<QString>(int row)>;

/// Column 1 of every data row from the record, or every row's default when
/// the table holds none.
void showRows(SheetContext& context, Rows rows, const singlerecord::Record& record,
              Lookups& lookups, const OtherRow& other);

/// The fields of the sheet's rows by the grid; rows the table lacks store
/// nothing. The first refused cell refuses the whole save.
Result<QMap<int, QVariant>> storeRows(SheetContext& context, int mmc, Rows rows,
                                      const singlerecord::Record& stored, Lookups& lookups);

/// The table holds no record and every cell of `rows` still shows the
/// defaults the display gave it: a save leaves the table without one.
bool untouchedWithoutRecord(const Grid& grid, Rows rows, const singlerecord::Record& stored);

/// Fields a sheet stores beyond its rows, added to `fields`.
using MoreFields = std::function<Result<void>(Lookups& lookups, QMap<int, QVariant>& fields)>;

/// The save of a one-record item sheet: its record read, the fields of its
/// rows (and `more`'s) written over it. `plan` resolves the station rows.
Result<void> saveRecord(SheetContext& context, int mmc, Rows rows, int tenant,
                        const PlanIndex* plan = nullptr, const MoreFields& more = nullptr);

/// The preview of an item sheet: each shown row's caption padded to
/// `width`, ": " and its value.
void previewRows(PreviewContext& context, int width);

/// A 16-bit number kept as two bytes, high first; a Null byte counts 255,
/// as it travels.
int pairValue(const singlerecord::Record& record, int field);

} // namespace itemrows
