#pragma once

#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariant>

#include "platform/result.h"

struct AppState;
class CodePage;
class TelephoneLink;

/// The record codec between the tables of the working database and the data
/// bytes of the link. The layout of a message comes from its db_info row in
/// the sheet-information database; a few tables have a layout of their own
/// (record_layouts.h).

/// The layout of one message: the table it carries, the fields of a record
/// and the bytes of one record and of each field.
struct DbInfoRow
{
    int mmcNo = 0;
    int fieldsCnt = 0;
    int recordSize = 0;
    /// Width of field k; a field without a width counts 1.
    QList<int> widths;

    int width(int field) const { return field < widths.size() ? widths.at(field) : 1; }
};

/// How a field travels over the link: what it is on the line decides its
/// value of no value and when two of its values are the same.
enum class WireKind
{
    NotSent, ///< never sent: whatever each side holds is the same
    Byte,    ///< no value travels as 0xFF and reads 255
    Word,    ///< no value travels as 0xFFFF and reads 32767
    Text     ///< blanks around it do not travel; no value travels as blanks
};

/// The kind of every field of `row`'s table, by position, for a table of
/// `fieldCount` fields, as the codec reads it (`decoding`) or writes it: by
/// the table's own layout where it has one, else by the db_info widths.
/// Fields past what the layout names are not sent.
QList<WireKind> fieldKindsOf(const AppState& state, const DbInfoRow& row, bool decoding,
                             int fieldCount);

/// The first db_info row of `msgId` that applies to the country, system kind
/// and database version at hand; none when no row applies.
std::optional<DbInfoRow> chooseDbInfoRow(AppState& state, quint8 msgId);

/// One decoded record: the values of the fields that were read, by position.
/// Fields left out keep what a new record has.
using DecodedRecord = QMap<int, QVariant>;

// The field rules. Bytes past the end of the data are not read: the field
// is left out.
void UnpackByteFields(DecodedRecord& record, int firstField, int count, QByteArrayView data,
                      int position);
void UnpackWordFields(DecodedRecord& record, int firstField, int count, QByteArrayView data,
                      int position);
/// `length` bytes of text: 0xFF reads as a blank, leading and trailing blanks
/// go. None when the bytes are not all there.
std::optional<QString> UnpackTextField(QByteArrayView data, int length, int position,
                                       const CodePage& codePage);

/// The records of `data` by the row's layout: the table's own layout where it
/// has one, else the common layout, walked by the field widths.
QList<DecodedRecord> decodeRecords(const AppState& state, const DbInfoRow& row,
                                   QByteArrayView data);

/// Replaces the contents of the table that db_info names for `msgId` with the
/// records decoded from `data`, in one transaction: on failure the table
/// keeps its rows. A value a field cannot hold is left out, as the system
/// always did. A byte or word that reads as no value (255, 32767) is stored
/// as a new file stores a field without one: the column's default where
/// that is the same code, else Null; a column whose default is another
/// value keeps the code, which then is a value of its own. Message ids 0
/// and 255 touch no table; nor does a message without an applicable row,
/// which fails: its reply is not stored. The
/// numbering plan's devices, which the system does not send, are completed
/// from the card ports (9991) of the card layout's base ports, else as a
/// new file of the kind has them, else from the slot ranges.
[[nodiscard]] Result<void> DecodeMsgToTable(AppState& state, quint8 msgId, QByteArrayView data);

/// Whether the download fills field `field` of table `mmcNo` itself, the
/// system not sending it: the numbering plan's device.
bool completedOnDownload(int mmcNo, int field);

/// One stored record to encode: its fields by position. A position past its
/// end is a field the table lacks; it writes nothing.
using StoredRecord = QVariantList;

// The encoding rules, writing into `buffer` at `position`; bytes past its
// end are not written. A Null byte is 0xFF and a Null or 32767 word
// 0xFF 0xFF. A byte outside 0 to 255, or a word that is negative or above
// 0xFFFF, cannot be sent: the error names the field, and the fields before
// it are written.
[[nodiscard]] Result<void> PackByteFields(const StoredRecord& record, int firstField, int count,
                                          QByteArray& buffer, int position);
[[nodiscard]] Result<void> PackWordFields(const StoredRecord& record, int firstField, int count,
                                          QByteArray& buffer, int position);
/// The text padded with blanks to `width` bytes; a longer one is cut to the
/// width without splitting a double-byte character.
void PackTextField(const QString& text, int width, QByteArray& buffer, int position,
                   int languageIndex);

/// What the codec does with a text holding a letter the code page of the
/// interface language lacks: refuse the table (the rule), or write the code
/// page's substitute once the technician was told and chose to go on.
enum class LackingLetters
{
    Refuse,
    Substitute
};

/// The bytes of `records` by the row's layout, the counterpart of
/// decodeRecords: record size times their number, bytes no field writes
/// 0x00. A value that cannot be sent fails the whole table, with the table,
/// the record (from 1, in `records`' order) and the field (with its name from
/// `fieldNames` when given).
[[nodiscard]] Result<QByteArray> encodeRecords(const AppState& state, const DbInfoRow& row,
                                               const QList<StoredRecord>& records,
                                               const QStringList& fieldNames = {},
                                               LackingLetters lacking = LackingLetters::Refuse);

/// What an upload of one message sends: the records of its table encoded,
/// and the record size the blocks are cut by. No data means nothing to send.
struct TableUpload
{
    int mmcNo = 0;
    int recordSize = 0;
    int records = 0;
    QByteArray data;
};

/// The table that db_info names for `msgId`, its records selected in the
/// order the telephone system expects (606 and 724 by port, 714 by tenant
/// and entry, 997 only the entries of `eventLogItem` marked to be cleared, by
/// index) and encoded. Nothing to send for message 0 or 255, without an
/// applicable row, or without records. Fails when a value cannot be sent or
/// the table cannot be read.
[[nodiscard]] Result<TableUpload>
encodeTableForUpload(AppState& state, quint8 msgId, int eventLogItem = 1,
                     LackingLetters lacking = LackingLetters::Refuse);

/// A stored text the code page of the interface language cannot write: its
/// table, its record (from 1, in the order sent), field, text and the first
/// letter it lacks.
struct LackingText
{
    int mmcNo = 0;
    int record = 0;
    QString field;
    QString text;
    QString letter;
};

/// A stored text longer than the bytes its field takes on the link, which
/// the upload would cut: its table, record (from 1, in the order sent),
/// field, the bytes of what would be sent, in the code page of the interface
/// language (blanks at its end not counted), and the bytes the link carries.
struct OverlongText
{
    int mmcNo = 0;
    int record = 0;
    QString field;
    int held = 0;
    int carried = 0;
};

/// The texts of a table that its upload cannot send as they are stored.
struct TextsNotSentWhole
{
    /// Those its upload would refuse (see LackingLetters).
    QList<LackingText> lacking;
    /// Those it would cut.
    QList<OverlongText> overlong;
};

/// The texts of the table that db_info names for `msgId` that its upload
/// cannot send as stored, in the order they would be sent.
[[nodiscard]] Result<TextsNotSentWhole> textsNotSentWholeOf(AppState& state, quint8 msgId,
                                                            int eventLogItem = 1);

/// Makes the link store every reply's data in the working database of
/// `state` through DecodeMsgToTable; a reply it cannot store fails the
/// exchange.
void installRecordCodec(TelephoneLink& link, AppState& state);
