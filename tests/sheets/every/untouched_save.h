#pragma once

// A sheet saved without a cell touched, page by page as a walk shows it:
// it leaves every table of the file as it was, values it cannot show and
// rows without a record included, and writes none of them again. The walk
// that compares a page with its print saves it here too, so that a fill is
// walked once for both.

#include "every/hidden_records.h"
#include "every/page_writes.h"
#include "every/sheet_walk.h"
#include "every/written_tables.h"
#include "sheet/selector_lists.h"

namespace everysheet {

// A table a sheet may write on an untouched save, and why.
struct AllowedUntouchedWrite
{
    int mmc;
    QString table;
    const char* reason;
};

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed: a table written ("204"), written again with just
// the records it held ("204 rewritten"), or a save refused ("save").
inline const QList<AllowedUntouchedWrite>& untouchedSaveNotYetMended()
{
    static const QList<AllowedUntouchedWrite> list = {};
    return list;
}

class UntouchedSave
{
public:
    // Over the working copy of `full` that `program` has open.
    UntouchedSave(Program& program, const QString& full)
        : m_program(program), m_written(program.state.gWorkDb, full)
    {
        HiddenReach::instance().clear();
    }

    // Before a sheet opens: what opening the last one said is not this
    // one's save's.
    void beforeOpen() { m_program.takeMessages(); }

    // Saves the page `window` shows, untouched, and tells what it wrote.
    void savePage(SheetWindow& window, const SheetAt& at)
    {
        // What choosing the tenant or group said is not the save's.
        m_program.takeMessages();
        window.ExcutetbrChildFunction(SheetWindow::Save);
        for (const QString& message : m_program.takeMessages())
            fault(at, QStringLiteral("save"), message.simplified());
        const bool onAllEntry = isAllEntry(m_program.state, at.groupText) ||
                                isAllEntry(m_program.state, at.tenantText);
        for (const QString& table : m_written.take()) {
            // The same records written again still change the file.
            if (m_written.unchanged(table)) {
                if (!writesOnEverySave(at, onAllEntry, table))
                    fault(at, table + QStringLiteral(" rewritten"),
                          QStringLiteral("table %1 written again with the records it held")
                              .arg(table));
                continue;
            }
            if (!writesOnEverySave(at, onAllEntry, table))
                fault(at, table,
                      QStringLiteral("table %1 changed, ").arg(table) +
                          m_written.difference(table));
            // The next sheet starts from the stored file again.
            m_written.restore(table);
        }
        checkHiddenRecords(m_written, at.mmc, [&](const QString& table, const QString& what) {
            fault(at, table + QStringLiteral(" hidden"), what);
        });
    }

    // The first fault of each sheet and table the saves showed.
    const FirstFaults& faults() const { return m_faults; }

private:
    void fault(const SheetAt& at, const QString& where, const QString& what)
    {
        for (const AllowedUntouchedWrite& write : untouchedSaveNotYetMended())
            if (!notYetMendedChecked() && write.mmc == at.mmc && write.table == where)
                return;
        m_faults.note(QStringLiteral("%1 %2").arg(at.mmc).arg(where), at.name(), what);
    }

    Program& m_program;
    WrittenTables m_written;
    FirstFaults m_faults;
};

} // namespace everysheet
