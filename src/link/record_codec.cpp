/*
 * Turns a reply of the telephone system into rows of the work database table for its message. The
 * message number selects a layout row, the layout cuts the bytes into records, and the records
 * replace the table's contents in one transaction. A decoded record maps field positions to
 * values; a position that is absent means the reply gave no value, and the column is then left out
 * of the insert. The unpack functions check the bounds themselves, so a short reply yields fewer
 * fields, not a read past its end.
 */
#include "link/record_codec.h"

#include <QHash>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/text/code_page.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace {

// db_info: the record size at position 3, the width of field k at 4 + k.
constexpr int kRecordSizeColumn = 3;
constexpr int kFirstWidthColumn = 4;
// The identity record's field count is the reply's length less this.
constexpr int kIdentityExtraBytes = 3;

constexpr quint8 kNoMessage = 0;
constexpr quint8 kKeepAliveMessage = 255;

// Tables whose width-1 or width-2 fields travel as texts of that length.
bool isOneCharText(int table, int field)
{
    // Table 7261 has the same run of fields as 726, one position lower: 6 to 16 there are 5 to 15
    // here. The gap between the two ranges, 17 or 16, is the two-character field listed in
    // isTwoCharText.
    switch (table) {
    case 726:
        return (field >= 6 && field <= 16) || (field >= 18 && field <= 22);
    case 7261:
        return (field >= 5 && field <= 15) || (field >= 17 && field <= 21);
    case 727:
        return field == 7;
    default:
        return false;
    }
}

bool isTwoCharText(int table, int field)
{
    // Asked only for fields of width 2. In 219 each of them is text, in 420 each but field 0;
    // fields not named here are read as words.
    switch (table) {
    case 219:
        return true;
    case 420:
        return field != 0;
    case 726:
        return field == 17;
    case 7261:
        return field == 16;
    default:
        return false;
    }
}

bool inData(QByteArrayView data, int position, int length)
{
    // The sum is taken in qsizetype so that it cannot overflow int. The end may touch the size: in
    // 10 bytes, position 8 with length 2 fits and position 9 does not.
    return position >= 0 && length >= 0 && qsizetype(position) + length <= data.size();
}

// Without the cast, bytes from 0x80 up could come out negative. The caller must have checked the
// position with inData.
int byteAt(QByteArrayView data, int position)
{
    return quint8(data[position]);
}

// An empty text is stored as such here; only a text that runs past the data leaves the field
// absent. decodeCommon is stricter and drops empty texts too.
void unpackText(DecodedRecord& record, int field, QByteArrayView data, int length, int position,
                const CodePage& codePage)
{
    if (auto text = UnpackTextField(data, length, position, codePage))
        record.insert(field, *text);
}

// The common layout: the fields one after the other by their widths, and
// the records one after the other by the sum of the widths.
QList<DecodedRecord> decodeCommon(const DbInfoRow& row, QByteArrayView data, int records,
                                  const CodePage& codePage)
{
    QList<DecodedRecord> decoded;
    // Runs on through all records and is not reset for each one. With widths 1, 2 and 4 the fields
    // start at 0, 1 and 3, and the second record at 7, whatever the record size says; that size
    // only sets how many records are read.
    int position = 0;
    for (int r = 0; r < records; ++r) {
        DecodedRecord record;
        for (int k = 0; k < row.fieldsCnt; ++k) {
            const int w = row.width(k);
            if (w <= 0)
                continue;
            if ((w == 1 && isOneCharText(row.mmcNo, k)) || (w == 2 && isTwoCharText(row.mmcNo, k)))
                unpackText(record, k, data, w, position, codePage);
            else if (w == 1)
                UnpackByteFields(record, k, 1, data, position);
            else if (w == 2)
                UnpackWordFields(record, k, 1, data, position);
            else if (auto text = UnpackTextField(data, w, position, codePage);
                     text && !text->isEmpty())
                record.insert(k, *text); // an empty text leaves the field without a value
            // Moves on even when no value was stored, otherwise each later field would be read
            // from the wrong place.
            position += w;
        }
        decoded.append(record);
    }
    return decoded;
}

// Station groups (601) and the settings of group 0 (6000): the same start,
// tails that grew with the versions.
DecodedRecord decodeStationGroup(const AppState& state, int table, QByteArrayView data, int base,
                                 const CodePage& codePage)
{
    // The fixed start takes 116 bytes: six bytes at 0 to 5, 49 words at 6 to 103 (fields 6 to 54),
    // an 11-byte text at 104 to 114 and one byte at 115. The offsets below depend on these sizes,
    // so a change in one moves all that follow.
    DecodedRecord record;
    UnpackByteFields(record, 0, 6, data, base);
    UnpackWordFields(record, 6, 49, data, base + 6);
    unpackText(record, 55, data, 11, base + 104, codePage);
    UnpackByteFields(record, 56, 1, data, base + 115);
    const int version = state.gDbVersion;
    if (version >= 106)
        UnpackByteFields(record, 57, 1, data, base + 116);
    // Field 58 comes in at version 106 for table 601 but only at 122 for table 6000. At version
    // 110, for example, 601 gets fields 57 and 58, and 6000 gets 57 alone.
    if (version >= (table == 601 ? 106 : 122))
        UnpackByteFields(record, 58, 1, data, base + 117);
    if (table == 601 && state.gSystemKind <= 16 && version >= 206)
        UnpackByteFields(record, 59, 2, data, base + 118);
    return record;
}

// The numbering plan: port, then the station numbers of the two tenants;
// the device is not sent.
DecodedRecord decodeNumberingPlan(QByteArrayView data, int base, const CodePage& codePage)
{
    // Ten bytes are read: a word at 0 and two four-byte texts at 2 and 6. Field 1 is left open for
    // completeDevices to fill.
    DecodedRecord record;
    UnpackWordFields(record, 0, 1, data, base);
    unpackText(record, 2, data, 4, base + 2, codePage);
    unpackText(record, 3, data, 4, base + 6, codePage);
    return record;
}

// Gives each numbering-plan record its device: that of the card port, else
// the type of the family's slot range the port lies in, else none.
void completeDevices(AppState& state, QList<DecodedRecord>& records)
{
    // The first row for a port wins and rows without a port number are skipped. If the table does
    // not open, the map stays empty and the slot ranges alone decide.
    QHash<int, QVariant> deviceOfPort;
    if (auto ports = state.gWorkDb.openTable(QStringLiteral("9991"), {},
                                             {{QStringLiteral("port_no"), false}}))
        for (ports->moveFirst(); !ports->isEOF(); ports->moveNext())
            if (!ports->value(0).isNull() && !deviceOfPort.contains(ports->value(0).toInt()))
                deviceOfPort.insert(ports->value(0).toInt(), ports->value(1));

    struct Range
    {
        int start;
        int end;
        QVariant type;
    };
    QList<Range> ranges;
    // Without a known family no ranges are loaded, and ports missing from the card table keep the
    // empty device. Rows lacking either end of the range are passed over, since a null would
    // otherwise read as 0.
    if (const int family = kindPorts(state.gSystemKind).family; family > 0) {
        auto rows = state.gSheetInfoDb.openTable(QStringLiteral("port_info"),
                                                 dao::Criteria()
                                                     .eq(QStringLiteral("syskind"), family)
                                                     .lt(QStringLiteral("cabinet"), 200));
        if (rows)
            for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
                if (!rows->value(QStringLiteral("start")).isNull() &&
                    !rows->value(QStringLiteral("end")).isNull())
                    ranges.append({rows->value(QStringLiteral("start")).toInt(),
                                   rows->value(QStringLiteral("end")).toInt(), rows->value(3)});
    }

    for (DecodedRecord& record : records) {
        // Field 1 is set on each record, also when its port is missing, so the column gets
        // EmptyByte and not no value.
        QVariant device = EmptyByte;
        if (record.contains(0)) {
            const int port = record.value(0).toInt();
            if (deviceOfPort.contains(port)) {
                device = deviceOfPort.value(port);
            } else {
                for (const Range& range : ranges) {
                    // Both ends belong to the range, so 10 to 20 takes in port 20. The first range
                    // that fits is used, so the order of the rows matters where ranges overlap.
                    if (range.start <= port && range.end >= port) {
                        device = range.type;
                        break;
                    }
                }
            }
        }
        record.insert(1, device);
    }
}

// Writes the records into the emptied table; a value the field cannot hold
// is left out.
Result<void> storeRecords(dao::Database& db, const QString& table,
                          const QList<DecodedRecord>& records)
{
    // The field list is fetched before anything is deleted, so failing to get it leaves the table
    // untouched. After the delete, any error return relies on the caller's transaction to bring
    // the old rows back. An empty record list is no error and leaves the table empty.
    auto fields = db.fields(table);
    if (!fields)
        return fields.error();
    if (auto emptied = db.deleteRows(table); !emptied)
        return emptied.error();
    for (const DecodedRecord& record : records) {
        dao::FieldValues values;
        for (auto field = record.cbegin(); field != record.cend(); ++field) {
            // A layout may describe more fields than the table has columns; the surplus is
            // dropped.
            if (field.key() >= fields->size())
                continue;
            const dao::FieldDef& def = fields->at(field.key());
            if (auto fits = dao::coerceToField(def, field.value()))
                values.append({def.name, fits.value()});
        }
        if (auto added = db.insertRow(table, values); !added)
            return added.error();
    }
    return {};
}

} // namespace

// The first row for the message that rowApplies accepts is taken, so the order of the rows decides
// when several would fit. The result is empty both when no row applies and when the table cannot
// be opened.
std::optional<DbInfoRow> chooseDbInfoRow(AppState& state, quint8 msgId)
{
    auto rows = state.gSheetInfoDb.openTable(QStringLiteral("db_info"),
                                             dao::Criteria().eq(QStringLiteral("msg_id"), msgId));
    if (!rows)
        return std::nullopt;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        if (!rowApplies(state, rows.value()))
            continue;
        DbInfoRow row;
        row.mmcNo = rows->value(1).toInt();
        row.fieldsCnt = rows->value(2).toInt();
        row.recordSize = rows->value(kRecordSizeColumn).toInt();
        const QStringList masks{QStringLiteral("country"), QStringLiteral("System"),
                                QStringLiteral("Version")};
        // The width columns have no count of their own: they run from position 4 up to the first
        // of the mask columns, whatever its letter case. A column added between them would be
        // taken for a width.
        for (int column = kFirstWidthColumn; column < rows->fieldCount(); ++column) {
            if (masks.contains(rows->fields().at(column).name, Qt::CaseInsensitive))
                break;
            const QVariant width = rows->value(column);
            // An empty width counts as one byte, so the field still takes up room in the common
            // layout.
            row.widths.append(width.isNull() ? 1 : width.toInt());
        }
        return row;
    }
    return std::nullopt;
}

void UnpackByteFields(DecodedRecord& record, int firstField, int count, QByteArrayView data,
                      int position)
{
    // Each byte is checked by itself: with 3 bytes left and a count of 5, the first three fields
    // are set and the other two stay absent.
    for (int i = 0; i < count; ++i)
        if (inData(data, position + i, 1))
            record.insert(firstField + i, byteAt(data, position + i));
}

void UnpackWordFields(DecodedRecord& record, int firstField, int count, QByteArrayView data,
                      int position)
{
    // Words arrive high byte first: 0x01 0x2C gives 1 * 256 + 44 = 300. With the high byte capped,
    // 0xFFFF becomes 127 * 256 + 255 = 32767, which is also the largest value possible.
    for (int i = 0; i < count; ++i) {
        const int at = position + 2 * i;
        if (!inData(data, at, 2))
            continue;
        // A high byte of 0x80 and more reads as 0x7F: 0xFFFF is the empty word.
        const int high = std::min(byteAt(data, at), 0x7F);
        record.insert(firstField + i, high * 256 + byteAt(data, at + 1));
    }
}

std::optional<QString> UnpackTextField(QByteArrayView data, int length, int position,
                                       const CodePage& codePage)
{
    // No value means the text does not fit in the data, even in part; a blank field gives an empty
    // string. Callers treat the two differently.
    if (!inData(data, position, length))
        return std::nullopt;
    QByteArray bytes = data.sliced(position, length).toByteArray();
    // Filler bytes become spaces before decoding, so that the code page does not turn them into
    // characters and the trim removes them at the ends.
    bytes.replace(char(0xFF), ' ');
    return codePage.decode(bytes).trimmed();
}

QList<DecodedRecord> decodeRecords(const AppState& state, const DbInfoRow& row, QByteArrayView data)
{
    // Also guards the division below against a zero size.
    if (row.recordSize <= 0)
        return {};
    // Whole records only: 25 bytes at a size of 10 give two records, and the last 5 bytes are
    // ignored.
    const int records = int(data.size() / row.recordSize);
    const CodePage codePage = CodePage::forLanguage(state.gUseLang);
    QList<DecodedRecord> decoded;
    switch (row.mmcNo) {
    case 601:
    case 6000:
        for (int r = 0; r < records; ++r)
            decoded.append(
                decodeStationGroup(state, row.mmcNo, data, r * row.recordSize, codePage));
        return decoded;
    case 724:
        for (int r = 0; r < records; ++r)
            decoded.append(decodeNumberingPlan(data, r * row.recordSize, codePage));
        return decoded;
    // Each field is a single byte here, whatever widths the layout gives.
    case 850:
        for (int r = 0; r < records; ++r) {
            DecodedRecord record;
            UnpackByteFields(record, 0, row.fieldsCnt, data, r * row.recordSize);
            decoded.append(record);
        }
        return decoded;
    default:
        return decodeCommon(row, data, records, codePage);
    }
}

// Entry point for a received reply. Messages 0 and 255 carry nothing to store and succeed at once.
// All decoding is finished before the transaction opens, so a missing layout or record size leaves
// the table as it was.
Result<void> DecodeMsgToTable(AppState& state, quint8 msgId, QByteArrayView data)
{
    if (msgId == kNoMessage || msgId == kKeepAliveMessage)
        return {};
    auto row = chooseDbInfoRow(state, msgId);
    if (!row)
        return makeError(dao::DaoErrc::NoCurrentRecord,
                         QStringLiteral("no layout applies to message %1").arg(msgId));
    if (row->mmcNo == kIdentityTable) {
        // One record of the whole reply, whatever its length.
        row->fieldsCnt = int(data.size()) - kIdentityExtraBytes;
        // Making the record size equal to the reply length lets the division in decodeRecords come
        // out at one record.
        row->recordSize = int(data.size());
    } else if (row->recordSize <= 0) {
        return makeError(dao::DaoErrc::NoCurrentRecord,
                         QStringLiteral("the layout of message %1 has no record size").arg(msgId));
    }
    QList<DecodedRecord> records = decodeRecords(state, *row, data);
    // The reply has no device field, so it must be filled in before the records are stored.
    if (row->mmcNo == 724)
        completeDevices(state, records);

    const QString table = QString::number(row->mmcNo);
    auto transaction = state.gWorkDb.transaction();
    if (!transaction)
        return transaction.error();
    if (auto stored = storeRecords(state.gWorkDb, table, records); !stored)
        return stored; // the transaction rolls back: the table keeps its rows
    return transaction->commit();
}
