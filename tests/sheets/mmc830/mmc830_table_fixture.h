#pragma once

#include <QStringList>

#include "mmc830_fixture.h"

// The numbered table sheets (832, 8321, 833): shown and saved under a group
// selector entry, as a change of the selector and Save do.
namespace mmc830test {

struct TableSheet : Mmc830Sheet
{
    TableSheet(int mmc, const QStringList& records, int kind = 1, int version = 0)
        : Mmc830Sheet(records.isEmpty() ? QString() : recordRows(mmc, records), kind), mmc(mmc)
    {
        if (version > 0)
            state.gDbVersion = version;
    }

    void showGroup(int group)
    {
        show(mmc);
        SetSheetForEachMMC(*context, mmc, 0, group);
    }
    Result<void> saveGroup(int group) { return SaveSheetForEachMMC(*context, mmc, 0, group); }
    // The cells of grid row `row`, joined by "|".
    QString row(int row) { return rows().at(row - grid().FixedRows()); }
    QStringList stored() { return Mmc830Sheet::stored(mmc); }
    // Every cell of a row blank.
    void clearRow(int row)
    {
        for (int col = grid().FixedCols(); col < grid().Cols(); ++col)
            grid().setTextMatrix(row, col, QString());
    }

    int mmc;
};

// A record as the table holds it: "NULL" read back as "<null>", "," as "|".
inline QString storedAs(const QString& values)
{
    QString text = values;
    return text.remove(u'\'')
        .replace(QStringLiteral(", "), QStringLiteral("|"))
        .replace(QStringLiteral("NULL"), QStringLiteral("<null>"));
}

// The stored records whose field `field` holds `value`, in table order.
inline QStringList recordsWith(const QStringList& stored, int field, int value)
{
    QStringList records;
    for (const QString& record : stored)
        if (record.section(u'|', field, field) == QString::number(value))
            records << record;
    return records;
}

} // namespace mmc830test
