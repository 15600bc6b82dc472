#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include "platform/result.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/mmc830/item_rows.h"

struct AppState;
struct SheetContext;
namespace dao {
class Database;
}

/// Table 837, the SIP settings: one record per `item`, every field one byte.
/// Its texts are spans of character codes and its large numbers two bytes,
/// so that the transfer carries each field as it stands.
namespace sipvalues {

constexpr int kTable = 837;
constexpr int kCharBlank = 32;

/// The record of `item`; no values when the table lacks one.
Result<singlerecord::Record> readItem(dao::Database& work, int item);
/// The same for a display or a print: a table that cannot be read shows as
/// one without the record.
singlerecord::Record readItemOrEmpty(dao::Database& work, int item);

/// Writes the fields of `changed` that differ over the first record of
/// `item`, the one its sheet shows; a record the table lacks is added with
/// `item` set. Later records of the item stay. Nothing changed writes
/// nothing.
Result<void> writeItem(dao::Database& work, int item, const singlerecord::Record& stored,
                       const QMap<int, QVariant>& changed);

/// The characters of the non-Null codes of fields `first` to `first` +
/// `count` - 1 in the language's code page, untrimmed.
QString spanText(const AppState& state, const singlerecord::Record& record, int first, int count);

/// The codes of a cell's trimmed text, one a field from `first`, 32 after
/// the last (all 32 for a blank cell); refused when the text is longer than
/// the span or holds a character of two bytes or one the code page lacks,
/// which no field can carry.
Result<void> storeSpan(const AppState& state, const saverefusal::Site& site, int first, int count,
                       QMap<int, QVariant>& fields);

/// High x 256 + low, a Null byte counting 0; "" when both are Null.
QString pairText(const singlerecord::Record& record, int high);

/// A row's cell text: a Text row is a span of `textBytes` codes, a Pair
/// row "" when both bytes are Null, an Address row "" when an octet is
/// Null; the other kinds as item rows show them.
std::optional<QString> shown(const itemrows::Row& row, const singlerecord::Record& record,
                             itemrows::Lookups& lookups);

/// Marks the Text rows of `rows` as cells that keep one character a byte:
/// the keys refuse a letter of two there.
void markTextCells(SheetContext& context, itemrows::Rows rows);

/// Column 1 of the rows of `rows` from the record, or each row's default
/// when there is none; their Text rows marked as markTextCells does.
void showRows(SheetContext& context, itemrows::Rows rows, const singlerecord::Record& record,
              itemrows::Lookups& lookups);

/// The fields of `rows` by the grid, the Text rows as spans; the first
/// refused cell refuses them all; none when the table holds no record and
/// every row still shows its default.
Result<QMap<int, QVariant>> storedFields(SheetContext& context, int mmc, itemrows::Rows rows,
                                         const singlerecord::Record& stored,
                                         itemrows::Lookups& lookups);

} // namespace sipvalues
