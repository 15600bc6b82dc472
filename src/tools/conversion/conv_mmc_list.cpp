/*
 * Reads TREE_TEXT of the sheet information in mmc_no order and keeps a row only when both its
 * country mask and its system mask admit the conversion, so the list comes out in the order of the
 * query.
 */
#include "tools/conversion/conv_mmc_list.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

bool maskAdmitsAt(const QVariant& mask, int position)
{
    if (mask.isNull() || position < 1)
        return false;
    const QString text = mask.toString();
    // The size test comes first, so at() is not asked for an index past the end; position 1 is
    // text.at(0).
    return position <= text.size() && text.at(position - 1) == u'1';
}

Result<QList<ConvMmcEntry>> makeConvMmcList(dao::Database& sheetInfo, int sourceCountry,
                                            int targetKind)
{
    auto rows = sheetInfo.openTable(QStringLiteral("TREE_TEXT"), {},
                                    {dao::OrderBy{QStringLiteral("mmc_no")}});
    if (!rows)
        return rows.error();
    const int mmc = rows->fieldIndex(QStringLiteral("mmc_no"));
    const int country = rows->fieldIndex(QStringLiteral("country"));
    const int system = rows->fieldIndex(QStringLiteral("System"));
    const int title = rows->fieldIndex(QStringLiteral("string_id"));
    if (mmc < 0 || country < 0 || system < 0 || title < 0)
        return makeError(dao::DaoErrc::FieldNotFound, QStringLiteral("TREE_TEXT"));
    QList<ConvMmcEntry> list;
    // Source countries count from 0 and mask positions from 1: country 3 reads the fourth
    // character. The target kind is a position already, so kind 0 admits no row.
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
        if (maskAdmitsAt(rows->value(country), sourceCountry + 1) &&
            maskAdmitsAt(rows->value(system), targetKind))
            list.append({qint16(rows->value(mmc).toInt()), qint16(rows->value(title).toInt())});
    return list;
}
