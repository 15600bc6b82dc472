#pragma once

#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QVariant>

#include "platform/result.h"

struct AppState;
class CodePage;

/// The record codec between the tables of the working database and the data
/// bytes of the link. The layout of a message comes from its db_info row in
/// the sheet-information database; a few tables have a layout of their own.

/// The identity record of the connected system, which the login reply carries.
constexpr int kIdentityTable = 20000;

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
/// always did. Message ids 0 and 255, and a message without an applicable
/// row, touch no table. The numbering plan's devices are completed from the
/// card ports and port ranges.
[[nodiscard]] Result<void> DecodeMsgToTable(AppState& state, quint8 msgId, QByteArrayView data);
