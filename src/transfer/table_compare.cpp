#include "transfer/table_compare.h"

#include <algorithm>

#include <QStringList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "transfer/record_codec.h"
#include "transfer/record_layouts.h"

namespace {

// Past this many fields an ORDER BY list adds nothing the engine uses.
constexpr int kMaxOrderFields = 128;

constexpr int kNullByte = 255;
constexpr int kNullWord = 32767;

bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

bool isEmptyText(const QVariant& value)
{
    return isText(value) && value.toString().isEmpty();
}

// Stored values as they are: Null matches Null or an empty text, numbers by
// value, texts character for character.
bool sameStored(const QVariant& a, const QVariant& b)
{
    if (a.isNull())
        return b.isNull() || isEmptyText(b);
    if (b.isNull())
        return isEmptyText(a);
    if (dao::holdsNumber(a) && dao::holdsNumber(b))
        return a.toDouble() == b.toDouble();
    if (isText(a) && isText(b))
        return a.toString() == b.toString();
    return false;
}

// A value as it reads after the round trip over the link.
QVariant wireValue(WireKind kind, const QVariant& value)
{
    switch (kind) {
    case WireKind::NotSent:
        return {};
    case WireKind::Byte:
        return value.isNull() ? QVariant(kNullByte) : value;
    case WireKind::Word:
        return value.isNull() ? QVariant(kNullWord) : value;
    case WireKind::Text:
        if (value.isNull())
            return QString();
        return isText(value) ? QVariant(value.toString().trimmed()) : value;
    }
    return value;
}

int rankOf(const QVariant& value)
{
    if (value.isNull())
        return 0;
    if (dao::holdsNumber(value))
        return 1;
    return 2;
}

// An order on values after the round trip: Null, numbers, then texts.
bool wireLess(const QVariant& a, const QVariant& b)
{
    const int ra = rankOf(a);
    const int rb = rankOf(b);
    if (ra != rb)
        return ra < rb;
    if (ra == 1)
        return a.toDouble() < b.toDouble();
    return ra == 2 && a.toString() < b.toString();
}

struct WireRecord
{
    QVariantList key; // the values after the round trip
    QVariantList values;
};

// Every record of `records`, sorted by their values after the round trip.
// The query's own order sorts the stored values: a Null byte sorts first
// where the 255 it comes back as sorts last.
QList<WireRecord> wireOrdered(dao::Recordset& records, const QList<WireKind>& kinds)
{
    QList<WireRecord> list;
    list.reserve(records.recordCount());
    for (records.moveFirst(); !records.isEOF(); records.moveNext()) {
        WireRecord record;
        for (int e = 0; e < records.fieldCount(); ++e) {
            record.values << records.value(e);
            record.key << wireValue(kinds.at(e), records.value(e));
        }
        list.append(std::move(record));
    }
    std::stable_sort(list.begin(), list.end(), [](const WireRecord& a, const WireRecord& b) {
        return std::lexicographical_compare(a.key.begin(), a.key.end(), b.key.begin(), b.key.end(),
                                            wireLess);
    });
    return list;
}

// The first applicable db_info row of the MMC: its fields_cnt, or none.
std::optional<int> fieldsCntOfMmc(AppState& state, qint16 mmcNo)
{
    auto rows = state.gSheetInfoDb.keptRows(QStringLiteral("db_info"),
                                            dao::Criteria().eq(QStringLiteral("mmc_no"), mmcNo));
    if (!rows)
        return std::nullopt;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
        if (rowApplies(state, rows.value()))
            return rows->value(QStringLiteral("fields_cnt")).toInt();
    return std::nullopt;
}

} // namespace

QList<WireKind> wireKindsOf(const AppState& state, const DbInfoRow& row, int fieldCount)
{
    // A field is compared when it goes out and comes back, or when the
    // download fills it in; what it comes back as is what the working copy
    // holds.
    const QList<WireKind> sent = fieldKindsOf(state, row, false, fieldCount);
    QList<WireKind> kinds = fieldKindsOf(state, row, true, fieldCount);
    for (int k = 0; k < fieldCount; ++k) {
        if (completedOnDownload(row.mmcNo, k))
            kinds[k] = WireKind::Byte; // filled in by the download: it must come back
        else if (sent.at(k) == WireKind::NotSent)
            kinds[k] = WireKind::NotSent;
    }
    return kinds;
}

bool sameOnWire(WireKind kind, const QVariant& uploaded, const QVariant& returned)
{
    return sameStored(wireValue(kind, uploaded), wireValue(kind, returned));
}

qint16 GetMmcNoOfMsgId(AppState& state, quint8 msgId)
{
    const auto row = chooseDbInfoRow(state, msgId);
    return row ? qint16(row->mmcNo) : qint16(0);
}

QString MakeSQL(AppState& state, dao::Database& db, qint16 mmcNo)
{
    const auto fieldsCnt = fieldsCntOfMmc(state, mmcNo);
    if (!fieldsCnt || *fieldsCnt <= 0)
        return {};
    const QString table = QString::number(mmcNo);
    const auto fields = db.fields(table);
    if (!fields || *fieldsCnt > fields->size())
        return {};
    QStringList order;
    for (int j = 0; j < std::min(*fieldsCnt, kMaxOrderFields); ++j)
        order << dao::quoteIdentifier(fields->at(j).name);
    return QStringLiteral("SELECT * FROM %1 ORDER BY %2")
        .arg(dao::quoteIdentifier(table), order.join(QStringLiteral(", ")));
}

Result<bool> TableHasData(AppState& state, dao::Database& uploadDb, quint8 msgId)
{
    const qint16 mmcNo = GetMmcNoOfMsgId(state, msgId);
    if (mmcNo == 0)
        return false;
    auto records = uploadDb.openQuery(QStringLiteral("SELECT * FROM %1 LIMIT 1")
                                          .arg(dao::quoteIdentifier(QString::number(mmcNo))));
    if (!records)
        return records.error();
    records->moveFirst();
    return !records->isEOF();
}

bool CompareTable(AppState& state, dao::Database& uploadDb, quint8 msgId,
                  const CompareProgress& progress)
{
    const auto row = chooseDbInfoRow(state, msgId);
    if (!row)
        return false;
    // Each side ordered by its own field names: the user's file may name a
    // field otherwise than the working copy does.
    const QString uploadedSql = MakeSQL(state, uploadDb, qint16(row->mmcNo));
    const QString returnedSql = MakeSQL(state, state.gWorkDb, qint16(row->mmcNo));
    if (uploadedSql.isEmpty() || returnedSql.isEmpty())
        return false;
    auto uploaded = uploadDb.openQuery(uploadedSql);
    auto returned = state.gWorkDb.openQuery(returnedSql);
    if (!uploaded || !returned)
        return false;
    const int count = uploaded->recordCount();
    if (count != returned->recordCount())
        return false;
    if (count == 0)
        return true;
    const int fieldCount = uploaded->fieldCount();
    if (fieldCount != returned->fieldCount())
        return false;
    const QList<WireKind> kinds = wireKindsOf(state, *row, fieldCount);
    const QList<WireRecord> a = wireOrdered(*uploaded, kinds);
    const QList<WireRecord> b = wireOrdered(*returned, kinds);
    for (int k = 1; k <= count; ++k) {
        if (progress)
            progress(k * 100 / count);
        for (int e = 0; e < fieldCount; ++e)
            if (!sameOnWire(kinds.at(e), a.at(k - 1).values.at(e), b.at(k - 1).values.at(e)))
                return false;
    }
    return true;
}
