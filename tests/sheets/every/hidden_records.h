#pragma once

// The records of the file with gaps that no sheet shows (hideRecords in
// full_files.h: past each key of a table, and a later record of its first
// key): every save of every sheet leaves each of them as it was, whatever it
// writes beside them. The walks that save (the untouched save, one edit,
// cut and paste) hand what each sheet's writes did to them here. Beside
// them, what an edit of a page must leave too: the other tenants' records,
// and the parts of a packed field its cell does not stand for.

#include <functional>

#include <QMap>
#include <QtTest>

#include "every/sheet_walk.h"
#include "every/written_tables.h"
#include "sheet/selector_lists.h"
#include "sheets/common/stored_values.h"

namespace everysheet {

// A sheet and a table of it, and why it is listed.
struct SheetTable
{
    int mmc;
    QString table;
    const char* reason;
};

// Sheets whose saves take or change records of a table they do not show
// (or, on one edit, another tenant's records, or a part of a packed field
// the cell does not stand for), not mended yet, each with the first fault
// seen.
inline const QList<SheetTable> kHiddenNotYetMended = {};

// Sheets whose save takes or changes records of a table they do not show as
// the program means it, each with the reason.
inline const QList<SheetTable> kHiddenWrittenByDesign = {
    {606, QStringLiteral("105"),
     "every record of a station's speed dial holds the station's entry count: the save writes "
     "it into each of them"},
    {606, QStringLiteral("705"),
     "every record of the system speed dial holds the list's size: the save writes it into "
     "each of them"},
};

inline bool listedAt(const QList<SheetTable>& list, int mmc, const QString& table)
{
    return std::any_of(list.cbegin(), list.cend(), [&](const SheetTable& listed) {
        return listed.mmc == mmc && listed.table == table;
    });
}

// A packed field that a save changed in more of its parts than the `cells`
// changed (one edit: one): a part left as shown keeps its stored bits, a
// code no word says included. A field that held no value (Null, 255 or
// 32767) is written as its cells read. `counted`, where given, counts the
// changes of a packed field from a value it held, which the check reached.
inline QString packedPartsCrossed(const QList<TableChange>& changes, int* counted = nullptr,
                                  int cells = 1)
{
    for (const TableChange& change : changes)
        for (const QString& field : change.fields) {
            const QList<int> parts = packedParts(change.table, field);
            if (parts.isEmpty())
                continue;
            for (const auto& [was, now] : change.values.value(field)) {
                if (was.isNull() || now.isNull() || storedvalue::isEmptyByte(was) ||
                    storedvalue::isEmptyWord(was))
                    continue;
                if (counted)
                    ++*counted;
                const int differ = was.toInt() ^ now.toInt();
                int touched = 0;
                int covered = 0;
                for (const int part : parts)
                    if ((differ & part) != 0) {
                        ++touched;
                        covered |= part;
                    }
                if (touched > cells || (differ & ~covered) != 0)
                    return QStringLiteral("table %1: field %2 packs a part a cell, and the save "
                                          "changed more parts than the %3 cells changed: %4 -> %5")
                        .arg(change.table, field)
                        .arg(cells)
                        .arg(was.toInt())
                        .arg(now.toInt());
            }
        }
    return {};
}

// The tenant whose records a page shows: its tenant selector's place, where
// the selector offers tenants alone and stands on one.
inline std::optional<int> tenantOfPage(const AppState& state, const SheetForm& form)
{
    const Selector& tenants = form.cboTenant;
    if (!offersChoice(tenants) || tenants.ListCount() < 2 || tenants.ListIndex() < 0)
        return std::nullopt;
    for (int entry = 0; entry < tenants.ListCount(); ++entry)
        if (isAllEntry(state, tenants.List(entry)))
            return std::nullopt;
    return tenants.ListIndex();
}

// The position of the field of a table that names a record's tenant among
// `fields`; -1 where none does.
inline qsizetype tenantFieldOf(const QString& table, const QStringList& fields)
{
    qsizetype column =
        table.toInt() == kCardPortTenants ? -1 : fields.indexOf(QStringLiteral("tenant_no"));
    if (column < 0 && fieldZeroKeyOf(table.toInt()) == FieldZeroKey::Tenant)
        column = fields.indexOf(QStringLiteral("field_00"));
    return column;
}
inline bool namesItsTenant(const QString& table, const QStringList& fields)
{
    return tenantFieldOf(table, fields) >= 0;
}

// A record of a tenant other than `tenant` that a save took, brought or
// changed in `table`: a page's save leaves the other tenants' records as
// they were.
inline QString recordOfAnotherTenant(const QString& table, const WrittenTables::Records& records,
                                     int tenant)
{
    const qsizetype column = tenantFieldOf(table, records.fields);
    if (column < 0)
        return {};
    for (const QList<QVariantList>* list : {&records.gone, &records.come})
        for (const QVariantList& record : *list)
            if (const QVariant owner = record.value(column);
                !owner.isNull() && owner.toInt() != tenant)
                return QStringLiteral("table %1: a record of tenant %2 written on a page of "
                                      "tenant %3: %4")
                    .arg(table)
                    .arg(owner.toInt())
                    .arg(tenant)
                    .arg(recordText(record));
    return {};
}

// The tables each sheet wrote over a file whose records no sheet shows are
// noted, with how many of those records each held: the sheets of a run.
class HiddenReach
{
public:
    static HiddenReach& instance()
    {
        static HiddenReach reach;
        return reach;
    }

    void clear() { m_written.clear(); }

    void note(int mmc, const WrittenTables::Hidden& hidden)
    {
        if (!hidden.noted)
            return;
        QMap<QString, int>& tables = m_written[mmc];
        for (auto table = hidden.written.cbegin(); table != hidden.written.cend(); ++table)
            tables[table.key()] = std::max(tables.value(table.key()), table.value());
    }

    // The sheets that wrote a table holding no record they do not show, but
    // one listed in kNoHiddenRecords, each said.
    QStringList neverUnderTest() const
    {
        QStringList said;
        for (auto sheet = m_written.cbegin(); sheet != m_written.cend(); ++sheet) {
            int records = 0;
            QStringList none;
            for (auto table = sheet->cbegin(); table != sheet->cend(); ++table) {
                records += table.value();
                if (table.value() == 0 && !holdsNoHiddenRecords(table.key()))
                    none << table.key();
            }
            if (!sheet->isEmpty())
                qInfo("MMC %d wrote %d tables holding %d records it does not show", sheet.key(),
                      int(sheet->size()), records);
            if (!none.isEmpty())
                said << QStringLiteral("MMC %1 wrote tables holding no record it does not show: %2")
                            .arg(sheet.key())
                            .arg(none.join(QStringLiteral(", ")));
        }
        return said;
    }

private:
    QMap<int, QMap<QString, int>> m_written;
};

// What the writes of sheet `mmc` taken since the last call did to the
// records it does not show: each table that lost one, but those listed,
// goes to `fault` with those lost.
inline void
checkHiddenRecords(WrittenTables& written, int mmc,
                   const std::function<void(const QString& table, const QString& what)>& fault)
{
    const WrittenTables::Hidden hidden = written.takeHidden();
    HiddenReach::instance().note(mmc, hidden);
    for (auto lost = hidden.lost.cbegin(); lost != hidden.lost.cend(); ++lost) {
        if (listedAt(kHiddenWrittenByDesign, mmc, lost.key()) ||
            (!notYetMendedChecked() && listedAt(kHiddenNotYetMended, mmc, lost.key())))
            continue;
        fault(lost.key(), QStringLiteral("table %1 lost records the sheet does not show: %2")
                              .arg(lost.key(), lost.value()));
    }
}

// Every sheet of the run that wrote a table had records it does not show in
// it to keep.
inline void verifyHiddenRecordsUnderTest()
{
    const QStringList never = HiddenReach::instance().neverUnderTest();
    for (const QString& sheet : never)
        qWarning().noquote() << sheet;
    QVERIFY2(never.isEmpty(),
             qPrintable(QStringLiteral("%1 sheets wrote tables without records they do not show")
                            .arg(never.size())));
}

} // namespace everysheet
