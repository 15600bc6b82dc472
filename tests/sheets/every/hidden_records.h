#pragma once

// The records of the file with gaps that no sheet shows (hideRecords in
// full_files.h: past each key of a table, and a later record of its first
// key): every save of every sheet leaves each of them as it was, whatever it
// writes beside them. The walks that save (the untouched save, one edit,
// cut and paste) hand what each sheet's writes did to them here.

#include <functional>

#include <QMap>
#include <QtTest>

#include "every/sheet_walk.h"
#include "every/written_tables.h"

namespace everysheet {

// A sheet and a table of it, and why it is listed.
struct SheetTable
{
    int mmc;
    QString table;
    const char* reason;
};

// Sheets whose saves take or change records of a table they do not show,
// not mended yet, each with the first fault seen.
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
