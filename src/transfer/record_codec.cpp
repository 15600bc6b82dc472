/*
 * Turns the bytes of a link reply into rows of the working database, and those rows back into
 * bytes for an upload. In both directions chooseDbInfoRow first finds the layout for the message
 * id. A table with its own layout is then walked run by run, and the others field by field by
 * their widths. A field's position is its key throughout: the same number names the layout field,
 * the map key or list index, and the table column. A download is decoded completely before its
 * transaction replaces the table, and an upload is built in a zero-filled buffer and given up at
 * the first value that cannot be sent.
 */
#include "transfer/record_codec.h"

#include <algorithm>
#include <cmath>

#include <QDebug>
#include <QHash>

#include "files/initial_numbering_plan.h"
#include "link/link_msg.h"
#include "link/telephone_link.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/text/code_page.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"
#include "transfer/record_layouts.h"

using layouts::FieldKind;
using layouts::FieldRun;
using layouts::RecordLayout;
using layouts::TextSend;

namespace {

// db_info: the record size at position 3, the width of field k at 4 + k.
constexpr int kRecordSizeColumn = 3;
// Column 4 holds the width of field 0, column 6 that of field 2; chooseDbInfoRow reads on from
// here until it meets a column that selects the row.
constexpr int kFirstWidthColumn = 4;
// The identity record's field count is the reply's length less this.
constexpr int kIdentityExtraBytes = 3;

// Id 0 is accepted and does nothing, like the keep-alive: no layout is looked up and no table is
// read or written for it.
constexpr quint8 kNoMessage = 0;

constexpr int kNumberingPlan = 724;
// Position of the device in a numbering-plan record; completeDevices takes the port number from
// position 0 of the same record.
constexpr int kPlanDevice = 1;
constexpr int kEventLog = 997;
// More fields than any table has.
constexpr int kMostFields = 256;

// True when the whole span lies inside the data. The sum is taken in qsizetype so that a large
// position does not overflow int where qsizetype is wider. A span that ends exactly at the end of
// the data still counts as inside.
bool inData(QByteArrayView data, int position, int length)
{
    return position >= 0 && length >= 0 && qsizetype(position) + length <= data.size();
}

// The cast to quint8 matters where char is signed: 0xFF must read as 255, not as -1. There is no
// range check here, so callers ask inData first.
int byteAt(QByteArrayView data, int position)
{
    return quint8(data[position]);
}

// Stores an empty text too, as long as its bytes were there. The wide-text branch of decodeCommon
// differs: it leaves an empty text out of the record.
void unpackText(DecodedRecord& record, int field, QByteArrayView data, int length, int position,
                const CodePage& codePage)
{
    if (auto text = UnpackTextField(data, length, position, codePage))
        record.insert(field, *text);
}

// None means the table follows the common layout of the db_info widths. The direction is part of
// the question, so reading and writing the same table may get different answers.
std::optional<RecordLayout> layoutOf(const AppState& state, const DbInfoRow& row,
                                     layouts::Direction direction)
{
    return layouts::fixedLayout(row.mmcNo, direction, state.gDbVersion, state.gSystemKind,
                                row.fieldsCnt, row.widths);
}

// A byte of a one-character field: its character, a blank for 0xFF, kept
// as it is.
QString charOfByte(int byte, const CodePage& codePage)
{
    return byte == 0xFF ? QStringLiteral(" ") : codePage.decode(QByteArray(1, char(byte)));
}

// Reads one record that starts at byte `base`. A field lies at base + run offset + its index in
// the run times the field's bytes: with base 20, offset 4 and fields of 2 bytes, the third field
// of the run is read at 28. A field that reaches past the data gets no entry in the record.
DecodedRecord decodeFixed(const RecordLayout& layout, QByteArrayView data, int base,
                          const CodePage& codePage)
{
    DecodedRecord record;
    for (const FieldRun& run : layout.runs) {
        const int at = base + run.offset;
        for (int i = 0; i < run.count; ++i) {
            const int field = run.firstField + i;
            const int position = at + i * run.fieldBytes();
            switch (run.kind) {
            case FieldKind::Byte:
                UnpackByteFields(record, field, 1, data, position);
                break;
            case FieldKind::Word:
                UnpackWordFields(record, field, 1, data, position);
                break;
            case FieldKind::Text:
                unpackText(record, field, data, run.textWidth, position, codePage);
                break;
            case FieldKind::Char:
                if (inData(data, position, 1))
                    record.insert(field, charOfByte(byteAt(data, position), codePage));
                break;
            }
        }
    }
    return record;
}

// The common layout: the fields one after the other by their widths, and
// the records one after the other by the sum of the widths.
QList<DecodedRecord> decodeCommon(const DbInfoRow& row, QByteArrayView data, int records,
                                  const CodePage& codePage)
{
    QList<DecodedRecord> decoded;
    // Runs on through all the records and is not set back to a multiple of recordSize. The widths
    // of a row must therefore add up to recordSize, since the number of records is worked out from
    // that.
    int position = 0;
    for (int r = 0; r < records; ++r) {
        DecodedRecord record;
        for (int k = 0; k < row.fieldsCnt; ++k) {
            const int w = row.width(k);
            if (w <= 0)
                continue;
            // Asked before the widths 1 and 2, because a text can be that narrow; the other way
            // round it would be read as a number.
            if (layouts::isTextOfItsWidth(row.mmcNo, k, w))
                unpackText(record, k, data, w, position, codePage);
            else if (w == 1)
                UnpackByteFields(record, k, 1, data, position);
            else if (w == 2)
                UnpackWordFields(record, k, 1, data, position);
            else if (auto text = UnpackTextField(data, w, position, codePage);
                     text && !text->isEmpty())
                record.insert(k, *text); // an empty text leaves the field without a value
            // Moves on even when the field got no value, so that the next field is read from its
            // own place.
            position += w;
        }
        decoded.append(record);
    }
    return decoded;
}

// Gives each numbering-plan record its device, which the system does not
// send: that of the card port, else the one a new file of the kind gives the
// port, else the type of the family's slot range the port lies in, else
// none. Only the card layout's base ports take the card port's device: the
// card layout's save writes those into both tables, while the records it
// keeps of the ports past them (music on hold 15, modem 34, virtual ports 19)
// name the card layout's own devices, where the plan has its own (internal
// music on hold 107, internal modem 108, none).
void completeDevices(AppState& state, QList<DecodedRecord>& records)
{
    // A card port count of 0 puts no limit on the ports: each port found in 9991 then takes its
    // device from there.
    const int cardPorts = kindPorts(state.gSystemKind).cardPorts;
    auto takesCardDevice = [cardPorts](int port) {
        return cardPorts == 0 || port < cardPorts;
    };

    // The first row met for a port decides its device; later rows of the same port are passed
    // over, and so are rows without a port number.
    QHash<int, QVariant> deviceOfPort;
    if (auto ports = state.gWorkDb.openTable(QStringLiteral("9991"), {},
                                             {{QStringLiteral("port_no"), false}}))
        for (ports->moveFirst(); !ports->isEOF(); ports->moveNext())
            if (!ports->value(0).isNull() && !deviceOfPort.contains(ports->value(0).toInt()))
                // A card port without a device (Null) has none: 255.
                deviceOfPort.insert(ports->value(0).toInt(), ports->value(1).isNull()
                                                                 ? QVariant(EmptyByte)
                                                                 : ports->value(1));

    // If the new-file plan cannot be had, this stays empty and the ports go on to the slot ranges;
    // the download does not fail for it.
    QHash<int, int> newFileDevice;
    if (auto initial = initialPlanDevices(state))
        newFileDevice = std::move(initial.value());

    // A stretch of ports that share one device type; both ends belong to it.
    struct Range
    {
        int start;
        int end;
        QVariant type;
    };
    // Rows lacking either end are skipped. A Null start would read as 0, and the range would then
    // catch all ports from 0 up to its end.
    QList<Range> ranges;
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

    // The sources are tried in order of precedence for each record. A record whose port was not
    // received, or whose port is in none of them, gets EmptyByte as its device.
    for (DecodedRecord& record : records) {
        QVariant device = EmptyByte;
        if (record.contains(0)) {
            const int port = record.value(0).toInt();
            if (deviceOfPort.contains(port) && takesCardDevice(port)) {
                device = deviceOfPort.value(port);
            } else if (newFileDevice.contains(port)) {
                device = newFileDevice.value(port);
            } else {
                // The first range that holds the port wins, so where ranges overlap the order of
                // the rows decides.
                for (const Range& range : ranges) {
                    if (range.start <= port && range.end >= port) {
                        device = range.type;
                        break;
                    }
                }
            }
        }
        // Replaces whatever the decoding may have put at this position.
        record.insert(kPlanDevice, device);
    }
}

// What a field of `kind` stores for no value: the column's default when
// that is the code itself, else Null. None when the column's default is
// another value: the code then is a value of its own.
std::optional<QVariant> noValueOf(const dao::FieldDef& def, WireKind kind)
{
    // Anything but Byte is taken as a word here; asStored calls this for bytes and words alone.
    const int code = kind == WireKind::Byte ? EmptyByte : EmptyWord;
    if (def.defaultValue.isNull())
        return QVariant();
    // The default may be held as text, so it is trimmed and read as a number: " 255 " counts as
    // the byte code 255. A default that is no number takes the same way out as a different number.
    bool number = false;
    const int fallback = def.defaultValue.toString().trimmed().toInt(&number);
    if (number && fallback == code)
        return QVariant(code);
    return std::nullopt;
}

// A decoded value as the file keeps it: a byte or word without a value as
// a new file has it.
QVariant asStored(const dao::FieldDef& def, WireKind kind, const QVariant& value)
{
    // The kind has to match as well as the value: 255 in a word field is an ordinary number and is
    // stored as it came.
    const bool byteWithout = kind == WireKind::Byte && value == QVariant(int(EmptyByte));
    const bool wordWithout = kind == WireKind::Word && value == QVariant(int(EmptyWord));
    if (!byteWithout && !wordWithout)
        return value;
    // For a received byte 255 there are three outcomes: a column without a default gets Null, one
    // whose default is 255 gets 255, and one whose default is 0 keeps the 255, because noValueOf
    // then returns nothing.
    return noValueOf(def, kind).value_or(value);
}

// Writes the records into the emptied table; a value the field cannot hold
// is left out.
Result<void> storeRecords(dao::Database& db, const QString& table,
                          const QList<DecodedRecord>& records, const QList<WireKind>& kinds)
{
    // Read before anything is deleted, because the values are matched to columns by position and
    // need the column definitions.
    auto fields = db.fields(table);
    if (!fields)
        return fields.error();
    // The old rows go before the new ones are inserted, so the caller must hold a transaction;
    // without it a failed insert would leave the table emptied.
    if (auto emptied = db.deleteRows(table); !emptied)
        return emptied.error();
    QList<dao::FieldValues> rows;
    rows.reserve(records.size());
    for (const DecodedRecord& record : records) {
        dao::FieldValues values;
        for (auto field = record.cbegin(); field != record.cend(); ++field) {
            // The layout may name more fields than this table has columns; those have nowhere to
            // go.
            if (field.key() >= fields->size())
                continue;
            const dao::FieldDef& def = fields->at(field.key());
            // A position without a kind counts as NotSent, and asStored then leaves the value
            // alone. The identity record relies on this: it comes with an empty list, so its 255s
            // stay 255.
            const WireKind kind = kinds.value(field.key(), WireKind::NotSent);
            if (auto fits = dao::coerceToField(def, asStored(def, kind, field.value())))
                values.append({def.name, fits.value()});
        }
        rows.append(values);
    }
    return db.insertRows(table, rows);
}

// --- encoding --------------------------------------------------------------

// A field whose value cannot be sent, and why.
struct FieldFault
{
    int field;
    QString reason;
};

// The whole number a field holds: none for no value (Null or a blank
// text), an error for a value that is no whole number.
struct StoredNumber
{
    // Together the two members tell three cases apart: empty set means no value, a number means a
    // usable one, and neither means a value that cannot be sent.
    bool empty = false;
    std::optional<qint64> number;
};

// Text is read as a whole number after trimming: " 12 " gives 12, while "12.5" gives neither a
// number nor empty. Other types go through double, so 12.0 gives 12 and 12.5 is turned down.
StoredNumber storedNumber(const QVariant& value)
{
    if (value.isNull())
        return {true, {}};
    bool ok = false;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return {true, {}};
        const qint64 number = text.toLongLong(&ok);
        return {false, ok ? std::optional(number) : std::nullopt};
    }
    const double number = value.toDouble(&ok);
    if (!ok || std::trunc(number) != number)
        return {};
    return {false, qint64(number)};
}

QString shown(const QVariant& value)
{
    return QStringLiteral("\"%1\"").arg(value.toString());
}

// Drops a byte that falls outside the buffer. The buffer must have its full size beforehand, as
// writing does not make it grow.
void putByte(QByteArray& buffer, int position, int byte)
{
    if (position >= 0 && position < buffer.size())
        buffer[position] = char(byte);
}

// Returns the first field that cannot be sent and stops there. The field number is kept apart from
// the reason so that encodeRecords can add the table, record and column name.
std::optional<FieldFault> packBytes(const StoredRecord& record, int firstField, int count,
                                    QByteArray& buffer, int position)
{
    for (int i = 0; i < count; ++i) {
        const int field = firstField + i;
        if (field >= record.size())
            continue; // a field the table lacks: its byte stays 0x00
        const StoredNumber value = storedNumber(record.at(field));
        if (value.empty) {
            putByte(buffer, position + i, EmptyByte);
            continue;
        }
        // A stored 255 is within the range and goes out as 0xFF, the same byte as no value; the
        // other side cannot tell the two apart.
        if (!value.number || *value.number < 0 || *value.number > 0xFF)
            return FieldFault{field, QStringLiteral("%1 cannot be sent as a byte (0 to 255)")
                                         .arg(shown(record.at(field)))};
        putByte(buffer, position + i, int(*value.number));
    }
    return std::nullopt;
}

std::optional<FieldFault> packWords(const StoredRecord& record, int firstField, int count,
                                    QByteArray& buffer, int position)
{
    for (int i = 0; i < count; ++i) {
        const int field = firstField + i;
        const int at = position + 2 * i;
        if (field >= record.size())
            continue;
        const StoredNumber value = storedNumber(record.at(field));
        // 32767 is what UnpackWordFields makes of 0xFF 0xFF, so a stored one goes back as those
        // two bytes. As a plain number it would be sent as 0x7F 0xFF.
        if (value.empty || value.number == EmptyWord) {
            putByte(buffer, at, 0xFF);
            putByte(buffer, at + 1, 0xFF);
            continue;
        }
        if (!value.number || *value.number < 0 || *value.number > 0xFFFF)
            return FieldFault{field,
                              QStringLiteral("%1 cannot be sent as a 16-bit number (0 to 65535)")
                                  .arg(shown(record.at(field)))};
        // High byte first: 300 is sent as 0x01 0x2C, since 300 = 1 * 256 + 44.
        putByte(buffer, at, int(*value.number / 256));
        putByte(buffer, at + 1, int(*value.number % 256));
    }
    return std::nullopt;
}

// Gives the callers of PackByteFields and PackWordFields an error that names the field by its
// position; they pass no table or record to name.
Result<void> asResult(const std::optional<FieldFault>& fault)
{
    if (!fault)
        return {};
    return makeError(dao::DaoErrc::NumericOverflow,
                     QStringLiteral("field %1: %2").arg(fault->field).arg(fault->reason));
}

// How texts are written: in the language's code page; a letter the code
// page lacks fails the field unless the technician was told and let it go.
struct TextEncoding
{
    int languageIndex = 0;
    bool sendLacking = false;
};

// The text a text field sends: trimmed unless the layout keeps it as stored.
std::optional<FieldFault> packTextOf(const StoredRecord& record, int field, int width,
                                     TextSend send, QByteArray& buffer, int position,
                                     const TextEncoding& encoding)
{
    if (field >= record.size())
        return std::nullopt;
    const QVariant& value = record.at(field);
    // Returning without writing is what sends the zeros: encodeRecords fills the buffer with 0x00
    // beforehand. With the other two ways of sending, a Null goes on as an empty text and becomes
    // blanks.
    if (value.isNull() && send == TextSend::NullLeavesZeros)
        return std::nullopt;
    const QString text = value.isNull() ? QString() : value.toString();
    const QString sent = send == TextSend::AsStored ? text : text.trimmed();
    // Looks at the whole text before it is cut to the width, so a letter the code page lacks
    // refuses the field even when it stands past the last byte that would be sent.
    if (!encoding.sendLacking) {
        const QString letter = CodePage::forLanguage(encoding.languageIndex).firstUnwritable(sent);
        if (!letter.isEmpty())
            return FieldFault{field, QStringLiteral("%1 has a letter \"%2\" that the code page of "
                                                    "the interface language lacks")
                                         .arg(shown(value), letter)};
    }
    PackTextField(sent, width, buffer, position, encoding.languageIndex);
    return std::nullopt;
}

// The counterpart of decodeFixed, with the same reckoning of positions. One-character fields go
// the same way as texts here, as texts of the run's field width.
std::optional<FieldFault> encodeFixed(const RecordLayout& layout, const StoredRecord& record,
                                      QByteArray& buffer, int base, const TextEncoding& encoding)
{
    for (const FieldRun& run : layout.runs) {
        const int at = base + run.offset;
        std::optional<FieldFault> fault;
        switch (run.kind) {
        case FieldKind::Byte:
            fault = packBytes(record, run.firstField, run.count, buffer, at);
            break;
        case FieldKind::Word:
            fault = packWords(record, run.firstField, run.count, buffer, at);
            break;
        case FieldKind::Text:
        case FieldKind::Char:
            // Stops at the first fault; going on would let the next good field overwrite it with
            // success.
            for (int i = 0; i < run.count && !fault; ++i)
                fault = packTextOf(record, run.firstField + i, run.fieldBytes(), run.send, buffer,
                                   at + i * run.fieldBytes(), encoding);
            break;
        }
        if (fault)
            return fault;
    }
    return std::nullopt;
}

// Writes one record from `position` on and leaves it at the start of the next, so the caller must
// hand the same variable to each record in turn. Fields without a width take no bytes, as in
// decodeCommon.
std::optional<FieldFault> encodeCommon(const DbInfoRow& row, const StoredRecord& record,
                                       QByteArray& buffer, int& position,
                                       const TextEncoding& encoding)
{
    for (int k = 0; k < row.fieldsCnt; ++k) {
        const int w = row.width(k);
        if (w <= 0)
            continue;
        std::optional<FieldFault> fault;
        if (w > 2 || layouts::isTextOfItsWidth(row.mmcNo, k, w))
            fault = packTextOf(record, k, w, TextSend::Trimmed, buffer, position, encoding);
        else if (w == 1)
            fault = packBytes(record, k, 1, buffer, position);
        else
            fault = packWords(record, k, 1, buffer, position);
        if (fault)
            return fault;
        position += w;
    }
    return std::nullopt;
}

// The records of a table as the telephone system expects them.
struct Selection
{
    dao::Criteria where;
    QList<dao::OrderBy> order;
};

// Chooses the rows and their order for the tables that need it; other tables are read whole with
// no order asked for. For the event log, item 1 selects log 1 and any other number selects log 0.
Selection recordsToSend(int table, int eventLogItem)
{
    switch (table) {
    case 606:
    case kNumberingPlan:
        return {{}, {{QStringLiteral("port_no")}}};
    case 714:
        return {{}, {{QStringLiteral("tenant_no")}, {QStringLiteral("entry_no")}}};
    case kEventLog:
        // One message carries the entries of one log marked to be cleared.
        return {dao::Criteria()
                    .eq(QStringLiteral("item"), eventLogItem == 1 ? 1 : 0)
                    .eq(QStringLiteral("clear"), 1),
                {{QStringLiteral("index")}}};
    default:
        return {};
    }
}

} // namespace

// Tells callers how each column travels, so that storing can recognise the codes for no value. It
// has to agree with the decoders and encoders: a field classed wrongly here would have its 255 or
// 32767 kept or replaced by mistake.
QList<WireKind> fieldKindsOf(const AppState& state, const DbInfoRow& row, bool decoding,
                             int fieldCount)
{
    // A negative count is taken as no fields. Starting from NotSent means that fields which no run
    // or width covers need no handling of their own.
    QList<WireKind> kinds(std::max(fieldCount, 0), WireKind::NotSent);
    const auto fixed =
        layoutOf(state, row, decoding ? layouts::Direction::Decode : layouts::Direction::Encode);
    // A table's own layout decides alone: the db_info widths are not consulted for the fields it
    // leaves out.
    if (fixed) {
        for (const FieldRun& run : fixed->runs) {
            for (int i = 0; i < run.count; ++i) {
                const int field = run.firstField + i;
                if (field < 0 || field >= kinds.size())
                    continue;
                switch (run.kind) {
                case FieldKind::Byte:
                    kinds[field] = WireKind::Byte;
                    break;
                case FieldKind::Word:
                    kinds[field] = WireKind::Word;
                    break;
                case FieldKind::Text:
                case FieldKind::Char:
                    kinds[field] = WireKind::Text;
                    break;
                }
            }
        }
        return kinds;
    }
    for (int k = 0; k < std::min<qsizetype>(row.fieldsCnt, kinds.size()); ++k) {
        const int w = row.width(k);
        if (w <= 0)
            continue;
        // The same split as in decodeCommon, encodeCommon and textSlotsOf; a change to how widths
        // map to kinds has to be made in all of them.
        if (w > 2 || layouts::isTextOfItsWidth(row.mmcNo, k, w))
            kinds[k] = WireKind::Text;
        else
            kinds[k] = w == 1 ? WireKind::Byte : WireKind::Word;
    }
    return kinds;
}

std::optional<DbInfoRow> chooseDbInfoRow(AppState& state, quint8 msgId)
{
    // Asked for every table a transfer moves: db_info is read once.
    auto rows = state.gSheetInfoDb.keptRows(QStringLiteral("db_info"),
                                            dao::Criteria().eq(QStringLiteral("msg_id"), msgId));
    if (!rows)
        return std::nullopt;
    // The first row that applies is taken, so where several fit, their order in db_info decides.
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        if (!rowApplies(state, rows.value()))
            continue;
        DbInfoRow row;
        row.mmcNo = rows->value(1).toInt();
        row.fieldsCnt = rows->value(2).toInt();
        row.recordSize = rows->value(kRecordSizeColumn).toInt();
        const QStringList masks{QStringLiteral("country"), QStringLiteral("System"),
                                QStringLiteral("Version")};
        // The width columns have no count of their own; they end at the first of the selecting
        // columns, whichever that is, compared without regard to case.
        for (int column = kFirstWidthColumn; column < rows->fieldCount(); ++column) {
            if (masks.contains(rows->fields().at(column).name, Qt::CaseInsensitive))
                break;
            const QVariant width = rows->value(column);
            // A Null width means one byte, while a stored 0 means the field takes no bytes. An
            // entry is added in both cases so that widths stays in step with the field positions.
            row.widths.append(width.isNull() ? 1 : width.toInt());
        }
        return row;
    }
    return std::nullopt;
}

// A byte that is not there leaves no key in the record. That differs from a value of 0:
// storeRecords writes just the keys it finds, so the column is left out of the insert.
void UnpackByteFields(DecodedRecord& record, int firstField, int count, QByteArrayView data,
                      int position)
{
    for (int i = 0; i < count; ++i)
        if (inData(data, position + i, 1))
            record.insert(firstField + i, byteAt(data, position + i));
}

void UnpackWordFields(DecodedRecord& record, int firstField, int count, QByteArrayView data,
                      int position)
{
    // A word needs both of its bytes: one left over at the end of the data is not read. 0x01 0x2C
    // gives 300, and 0xFF 0xFF gives 127 * 256 + 255 = 32767.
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
    if (!inData(data, position, length))
        return std::nullopt;
    // A copy, because the blanks are put in on the raw bytes before decoding and the caller's data
    // must stay as received.
    QByteArray bytes = data.sliced(position, length).toByteArray();
    bytes.replace(char(0xFF), ' ');
    // A Null text of 840 and 841 is sent as zeros alone: it comes back
    // blank, not as a text of NUL characters.
    if (bytes.count('\0') == bytes.size())
        bytes.fill(' ');
    return codePage.decode(bytes).trimmed();
}

QList<DecodedRecord> decodeRecords(const AppState& state, const DbInfoRow& row, QByteArrayView data)
{
    // Guards the division below. The result looks the same as a reply without records, so
    // DecodeMsgToTable turns such a row down before it gets here.
    if (row.recordSize <= 0)
        return {};
    // Bytes that do not fill a last record are ignored: 65 bytes at a record size of 20 give 3
    // records.
    const int records = int(data.size() / row.recordSize);
    const CodePage codePage = CodePage::forLanguage(state.gUseLang);
    const auto layout = layoutOf(state, row, layouts::Direction::Decode);
    if (!layout)
        return decodeCommon(row, data, records, codePage);
    // A layout may set its own distance between records. The number of records still comes from
    // recordSize, and encodeRecords picks its stride by the same rule.
    const int stride = layout->stride > 0 ? layout->stride : row.recordSize;
    QList<DecodedRecord> decoded;
    for (int r = 0; r < records; ++r)
        decoded.append(decodeFixed(*layout, data, r * stride, codePage));
    return decoded;
}

// Must name the same field that completeDevices fills in.
bool completedOnDownload(int mmcNo, int field)
{
    return mmcNo == kNumberingPlan && field == kPlanDevice;
}

// Works in a fixed order: find the layout, decode, complete the devices, then open the transaction
// and replace the rows. Up to the transaction nothing in the table has changed, so each earlier
// return leaves it as it was.
Result<void> DecodeMsgToTable(AppState& state, quint8 msgId, QByteArrayView data)
{
    if (msgId == kNoMessage || msgId == kMsgKeepAlive)
        return {};
    auto row = chooseDbInfoRow(state, msgId);
    // Told to the user as it stands: in words, not as a database's error.
    if (!row)
        return Error{
            std::make_error_code(std::errc::not_supported),
            QStringLiteral("No table layout applies to message %1 on this system.").arg(msgId)};
    if (row->mmcNo == kIdentityTable) {
        // One record of the whole reply, whatever its length.
        row->fieldsCnt = int(data.size()) - kIdentityExtraBytes;
        // With the record size equal to the reply's length the division in decodeRecords gives one
        // record. A reply of 20 bytes is read as one record of 17 fields, and fields without a
        // width in db_info take one byte each.
        row->recordSize = int(data.size());
    } else if (row->recordSize <= 0) {
        // Has to fail here: decodeRecords would return an empty list, and storing that would
        // delete the table's rows.
        return Error{
            std::make_error_code(std::errc::not_supported),
            QStringLiteral("The table layout of message %1 has no record size.").arg(msgId)};
    }
    QList<DecodedRecord> records = decodeRecords(state, *row, data);
    // Uses the card ports as 9991 holds them at this moment, so the devices reflect whatever was
    // stored there before this message.
    if (row->mmcNo == kNumberingPlan)
        completeDevices(state, records);
    // The identity record is read as it comes: its bytes are values.
    const QList<WireKind> kinds = row->mmcNo == kIdentityTable
                                      ? QList<WireKind>()
                                      : fieldKindsOf(state, *row, true, kMostFields);

    const QString table = QString::number(row->mmcNo);
    // Opened before storeRecords, whose first change is to delete the old rows.
    auto transaction = state.gWorkDb.transaction();
    if (!transaction)
        return transaction.error();
    if (auto stored = storeRecords(state.gWorkDb, table, records, kinds); !stored)
        return stored; // the transaction rolls back: the table keeps its rows
    return transaction->commit();
}

Result<void> PackByteFields(const StoredRecord& record, int firstField, int count,
                            QByteArray& buffer, int position)
{
    return asResult(packBytes(record, firstField, count, buffer, position));
}

Result<void> PackWordFields(const StoredRecord& record, int firstField, int count,
                            QByteArray& buffer, int position)
{
    return asResult(packWords(record, firstField, count, buffer, position));
}

// The text is cut by whole characters before it is encoded, then filled up. In a double-byte code
// page three double-byte characters in a width of 5 become two characters, 4 bytes, and one blank.
void PackTextField(const QString& text, int width, QByteArray& buffer, int position,
                   int languageIndex)
{
    QByteArray bytes =
        CodePage::forLanguage(languageIndex).encode(CutTextToBytes(text, width, languageIndex));
    // A double-byte character that would not fit whole leaves a blank.
    bytes.append(QByteArray(std::max<qsizetype>(0, width - bytes.size()), ' '));
    for (int i = 0; i < width; ++i)
        putByte(buffer, position + i, quint8(bytes.at(i)));
}

Result<QByteArray> encodeRecords(const AppState& state, const DbInfoRow& row,
                                 const QList<StoredRecord>& records, const QStringList& fieldNames,
                                 LackingLetters lacking)
{
    const TextEncoding encoding{state.gUseLang, lacking == LackingLetters::Substitute};
    // The zeros are part of the format, not just a start value: fields the table lacks and Null
    // texts sent as zeros are passed over by the packers and rely on them.
    QByteArray buffer(qsizetype(row.recordSize) * records.size(), '\0');
    const auto layout = layoutOf(state, row, layouts::Direction::Encode);
    const int stride = layout && layout->stride > 0 ? layout->stride : row.recordSize;
    // Used by the common layout, where encodeCommon carries it from record to record; a table's
    // own layout reckons from r * stride instead.
    int position = 0;
    for (int r = 0; r < records.size(); ++r) {
        const auto fault = layout
                               ? encodeFixed(*layout, records.at(r), buffer, r * stride, encoding)
                               : encodeCommon(row, records.at(r), buffer, position, encoding);
        if (!fault)
            continue;
        const QString name = fault->field < fieldNames.size()
                                 ? QStringLiteral(" (%1)").arg(fieldNames.at(fault->field))
                                 : QString();
        // The first fault ends the whole table and the partly filled buffer is dropped, so no
        // half-encoded table reaches the link. Records are counted from 1 here, fields from 0.
        return makeError(dao::DaoErrc::NumericOverflow,
                         QStringLiteral("Table %1, record %2, field %3%4: %5")
                             .arg(row.mmcNo)
                             .arg(r + 1)
                             .arg(fault->field)
                             .arg(name, fault->reason));
    }
    return buffer;
}

namespace {

// A text field as the link carries it: the bytes it takes there and how
// its stored value is sent.
struct TextSlot
{
    int field;
    int width;
    TextSend send;
};

// The text fields of `row`'s records as the encoding writes them, by field.
QList<TextSlot> textSlotsOf(const AppState& state, const DbInfoRow& row)
{
    QList<TextSlot> texts;
    // Asks for the encoding layout, since the texts are checked against what an upload would
    // write.
    if (const auto fixed = layoutOf(state, row, layouts::Direction::Encode)) {
        for (const FieldRun& run : fixed->runs)
            if (run.kind == FieldKind::Text || run.kind == FieldKind::Char)
                for (int i = 0; i < run.count; ++i)
                    texts.append({run.firstField + i, run.fieldBytes(), run.send});
        // Runs need not come in the order of the fields, and the findings are to be listed by
        // field. The common layout below is walked by field already.
        std::sort(texts.begin(), texts.end(),
                  [](const TextSlot& a, const TextSlot& b) { return a.field < b.field; });
        return texts;
    }
    for (int k = 0; k < row.fieldsCnt; ++k) {
        const int w = row.width(k);
        if (w > 2 || (w > 0 && layouts::isTextOfItsWidth(row.mmcNo, k, w)))
            texts.append({k, w, TextSend::Trimmed});
    }
    return texts;
}

// The records of the table a message carries, in the order they are sent.
struct TableToSend
{
    // Without a row there is no table to send, which callers treat as nothing to do and not as an
    // error.
    std::optional<DbInfoRow> row;
    QStringList names;
    QList<StoredRecord> records;
};

// Shared by the upload and the check of its texts, so that record 3 in a finding is also the third
// record sent. A message without an applicable row gives an empty result here, whereas
// DecodeMsgToTable fails for it.
Result<TableToSend> tableToSend(AppState& state, quint8 msgId, int eventLogItem)
{
    TableToSend table;
    if (msgId == kNoMessage || msgId == kMsgKeepAlive)
        return table;
    table.row = chooseDbInfoRow(state, msgId);
    if (!table.row)
        return table;
    const Selection selection = recordsToSend(table.row->mmcNo, eventLogItem);
    auto rows = state.gWorkDb.openTable(QString::number(table.row->mmcNo), selection.where,
                                        selection.order);
    if (!rows)
        return rows.error();
    // The names come from the same recordset as the values, so a name and its value have the same
    // position.
    for (const dao::FieldDef& field : rows->fields())
        table.names << field.name;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        StoredRecord record;
        for (int i = 0; i < rows->fieldCount(); ++i)
            record << rows->value(i);
        table.records << record;
    }
    return table;
}

} // namespace

Result<TableUpload> encodeTableForUpload(AppState& state, quint8 msgId, int eventLogItem,
                                         LackingLetters lacking)
{
    auto table = tableToSend(state, msgId, eventLogItem);
    if (!table)
        return table.error();
    if (!table->row)
        return TableUpload{};
    // The table number and record size are filled in even when there are no records; empty data is
    // what tells the caller that nothing is to be sent.
    TableUpload upload{table->row->mmcNo, table->row->recordSize, 0, {}};
    if (table->records.isEmpty())
        return upload;
    auto data = encodeRecords(state, *table->row, table->records, table->names, lacking);
    if (!data)
        return data.error();
    upload.records = int(table->records.size());
    upload.data = std::move(data.value());
    return upload;
}

// Runs over the same records and text fields as the upload but encodes nothing and does not stop
// at the first finding. One text can end up in both lists, if it holds a letter the code page
// lacks and is too long as well.
Result<TextsNotSentWhole> textsNotSentWholeOf(AppState& state, quint8 msgId, int eventLogItem)
{
    auto table = tableToSend(state, msgId, eventLogItem);
    if (!table)
        return table.error();
    TextsNotSentWhole found;
    if (!table->row)
        return found;
    const CodePage codePage = CodePage::forLanguage(state.gUseLang);
    const QList<TextSlot> texts = textSlotsOf(state, *table->row);
    for (int r = 0; r < table->records.size(); ++r) {
        const StoredRecord& record = table->records.at(r);
        for (const TextSlot& slot : texts) {
            // A Null has no text to lose, and a position past the record is a field the table
            // lacks.
            if (slot.field >= record.size() || record.at(slot.field).isNull())
                continue;
            const QString text = record.at(slot.field).toString();
            const QString field = table->names.value(slot.field);
            const QString letter = codePage.firstUnwritable(text);
            if (!letter.isEmpty())
                found.lacking.append({table->row->mmcNo, r + 1, field, text, letter});
            // Blanks the cut drops at the end are padding, nothing lost.
            QString sent = slot.send == TextSend::AsStored ? text : text.trimmed();
            // Matters for texts sent as stored, which are not trimmed: "ABCDEF" with two blanks
            // after it counts 6 bytes in a single-byte code page and is not reported for a width
            // of 6. Blanks in front of such a text do count.
            while (!sent.isEmpty() && sent.back().isSpace())
                sent.chop(1);
            // Measured in bytes of the code page, not in characters: four double-byte characters
            // take 8 bytes and are reported for a width of 6.
            if (const int held = codePage.byteLength(sent); held > slot.width)
                found.overlong.append({table->row->mmcNo, r + 1, field, held, slot.width});
        }
    }
    return found;
}

// The decoder keeps a reference to `state`, so `state` must live as long as the link may still
// call it.
void installRecordCodec(TelephoneLink& link, AppState& state)
{
    link.setTableDecoder([&state](quint8 msgId, const QByteArray& data) {
        auto decoded = DecodeMsgToTable(state, msgId, data);
        // The failure is logged and also returned, so that the link learns of it.
        if (!decoded)
            qWarning().noquote() << "message" << msgId << "not stored:" << decoded.error().message;
        return decoded;
    });
}
