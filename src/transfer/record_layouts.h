#pragma once

#include <optional>

#include <QList>

/// The record layouts the codec holds itself, as data that decoding and
/// encoding both walk: the tables whose records the telephone system lays
/// out otherwise than one field after the other by the db_info widths, and
/// the width-1 and width-2 fields of the common layout that travel as
/// texts.

namespace layouts {

enum class Direction
{
    Decode,
    Encode
};

enum class FieldKind
{
    Byte,
    Word, ///< two bytes, high byte first
    Text, ///< `width` bytes of text each
    Char  ///< one byte read as a one-character text, a blank for 0xFF
};

/// How a text field is sent: its stored value trimmed (a Null one as
/// blanks), as stored, or trimmed with a Null one leaving its bytes 0x00.
enum class TextSend
{
    Trimmed,
    AsStored,
    NullLeavesZeros
};

/// The database versions and system kinds a layout, or a run of its fields,
/// is for.
struct When
{
    int fromVersion = 0;
    int toVersion = 99999;
    int fromKind = 0;
    int toKind = 255;
    /// For every kind except fromKind to toKind.
    bool exceptKinds = false;

    bool holds(int dbVersion, int systemKind) const;
};

/// A count that runs up to the last field of the db_info row.
constexpr int kToLastField = -1;

/// Consecutive fields of one kind at one offset of a record.
struct FieldRun
{
    int offset;
    int firstField;
    int count;
    FieldKind kind;
    int textWidth = 0;
    TextSend send = TextSend::Trimmed;
    When when = {};

    /// Bytes one field of the run takes.
    int fieldBytes() const;
};

/// The runs of one table that apply, with their counts made concrete.
struct RecordLayout
{
    /// Bytes from one record to the next; 0 when records lie the db_info
    /// record size apart.
    int stride = 0;
    QList<FieldRun> runs;

    /// Bytes from the start of a record to the end of its last field.
    int extent() const;
};

/// The layout of its own that `table` has in `direction` at the database
/// version and system kind; none when the common layout serves.
/// `fieldsCnt` is the field count of the message's db_info row and `widths`
/// its field widths, for the layouts that only change the fields' order.
std::optional<RecordLayout> fixedLayout(int table, Direction direction, int dbVersion,
                                        int systemKind, int fieldsCnt,
                                        const QList<int>& widths = {});

/// Every table with a layout of its own, in one direction at least.
QList<int> tablesWithFixedLayouts();

/// The database versions at which a layout of its own, or a run of one,
/// starts or stops applying, lowest first: from one of them to the next,
/// fixedLayout gives the same for any table, kind and direction.
QList<int> versionsWhereLayoutsChange();

/// Fields of the common layout that travel as texts of their width (1 or 2).
bool isTextOfItsWidth(int table, int field, int width);

} // namespace layouts
