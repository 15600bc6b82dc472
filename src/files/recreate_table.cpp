#include "files/recreate_table.h"

#include <algorithm>
#include <optional>

#include "files/config_files.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"

namespace {

// Adds one row to `table` for each row of `rows`, in their order: columns
// `first` to `last` are taken by position, the others keep their defaults.
Result<void> appendRows(dao::Database& db, const QString& table, const QList<dao::FieldDef>& layout,
                        dao::Recordset& rows, int first, int last)
{
    // One insert of them all: the table's fields are read and its statement
    // prepared once, not for every row.
    QList<dao::FieldValues> added;
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        dao::FieldValues values;
        for (int k = first; k <= last; ++k)
            values.append({layout.at(k).name, rows.value(k)});
        added.append(values);
    }
    return db.insertRows(table, added);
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
    std::optional<dao::Recordset> oldRows;
    if (file.hasTable(name)) {
        // The old rows are read before the table goes, rather than kept under
        // another name: a rename makes the engine parse the whole schema
        // again, hundreds of tables, for every table a version-up changes.
        auto rows = file.openTable(name);
        if (!rows)
            return rows.error();
        oldRows = std::move(rows.value());
        if (auto dropped = file.dropTable(name); !dropped)
            return dropped;
    }
    if (auto created = file.createTable(name, layout.value()); !created)
        return created;

    if (oldRows) {
        const int carriedLast = std::min(last, oldRows->fieldCount() - 1);
        if (auto carried =
                appendRows(file, name, layout.value(), *oldRows, std::max(first, 0), carriedLast);
            !carried)
            return carried;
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
