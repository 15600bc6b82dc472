#include "files/recreate_table.h"

#include <algorithm>

#include "files/config_files.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"

namespace {

// The old table waits under this name while its rows are carried over; no
// MMC table can be called so.
QString oldTableName(const QString& table)
{
    return QStringLiteral("varnik_old_") + table;
}

// Adds one row to `table` for each row of `rows`, in their order: columns
// `first` to `last` are taken by position, the others keep their defaults.
Result<void> appendRows(dao::Database& db, const QString& table, const QList<dao::FieldDef>& layout,
                        dao::Recordset& rows, int first, int last)
{
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        dao::FieldValues values;
        for (int k = first; k <= last; ++k)
            values.append({layout.at(k).name, rows.value(k)});
        if (auto added = db.insertRow(table, values); !added)
            return added.error();
    }
    return {};
}

} // namespace

Result<void> RecreateTable(dao::Database& file, dao::Database& templateDb, int table, int first,
                           int last)
{
    return RecreateTable(file, templateDb, QString::number(table), first, last);
}

Result<void> RecreateTable(dao::Database& file, dao::Database& templateDb, const QString& name,
                           int first, int last)
{
    auto layout = templateDb.fields(name);
    if (!layout)
        return Error{
            layout.error().code,
            QStringLiteral("the template has no table %1 (%2)").arg(name, layout.error().message)};
    if (last >= layout->size())
        return makeError(FilesErrc::TemplateMissing,
                         QStringLiteral("the template's table %1 has %2 columns, %3 are needed")
                             .arg(name)
                             .arg(layout->size())
                             .arg(last + 1));

    auto tx = file.transaction();
    if (!tx)
        return tx.error();
    const bool existed = file.hasTable(name);
    const QString old = oldTableName(name);
    if (existed)
        if (auto renamed = file.renameTable(name, old); !renamed)
            return renamed;
    if (auto created = file.createTable(name, layout.value()); !created)
        return created;

    if (existed) {
        auto rows = file.openTable(old);
        if (!rows)
            return rows.error();
        const int carriedLast = std::min(last, rows->fieldCount() - 1);
        if (auto carried = appendRows(file, name, layout.value(), rows.value(), std::max(first, 0),
                                      carriedLast);
            !carried)
            return carried;
        if (auto dropped = file.dropTable(old); !dropped)
            return dropped;
    } else {
        // Only a new table takes the template's rows: a single-record table
        // that exists would otherwise hold two records.
        auto rows = templateDb.openTable(name);
        if (!rows)
            return rows.error();
        if (auto copied =
                appendRows(file, name, layout.value(), rows.value(), 0, int(layout->size()) - 1);
            !copied)
            return copied;
    }
    return tx->commit();
}
