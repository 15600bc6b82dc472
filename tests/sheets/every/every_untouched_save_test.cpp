// Every sheet of every kind, on files full of stored data and on the new
// file: opened and saved without a cell touched, for every tenant and group
// it offers, it leaves every table of the file as it was, values it cannot
// show and rows without a record included, and writes none of them again.

#include <QtTest>

#include "support/test_main.h"

#include "every/coverage.h"
#include "every/hidden_records.h"
#include "every/page_writes.h"
#include "every/sheet_walk.h"
#include "every/written_tables.h"
#include "sheet/selector_lists.h"

namespace every_untouched_save_test {

using namespace everysheet;

namespace {

// A table a sheet may write on an untouched save, and why.
struct AllowedWrite
{
    int mmc;
    QString table;
    const char* reason;
};

// Sheets this check walked that showed no row from a stored record or a
// card in any fill of a run yet: the fills do not give them what their rows
// are built from.
const QList<ListedSheet> kNotReachedYet = notReachedYet({});

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed: a table written ("204"), written again with just
// the records it held ("204 rewritten"), or a save refused ("save").
const QList<AllowedWrite> kNotYetMended = {};

bool allowed(const QList<AllowedWrite>& list, int mmc, const QString& table)
{
    for (const AllowedWrite& write : list)
        if (write.mmc == mmc && write.table == table)
            return true;
    return false;
}

} // namespace

class EveryUntouchedSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void untouchedSaveWritesNothing_data();
    void untouchedSaveWritesNothing();
    void everySheetWalkedShowedStoredRows();

private:
    Program m_program;
};

void EveryUntouchedSaveTest::untouchedSaveWritesNothing_data()
{
    addKindAndFillRows(everyBuiltFill());
}

void EveryUntouchedSaveTest::untouchedSaveWritesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, fillIndex);
    QFETCH(int, version);
    const Fill fill = Fill(fillIndex);
    const QString full = useCopyOf(m_program, kind, fill, QStringLiteral("walked.wtq"), version);
    WrittenTables written(m_program.state.gWorkDb, full);
    Coverage& coverage = Coverage::instance();
    coverage.startFill(kind, fill, {&kNotReachedYet});

    HiddenReach::instance().clear();
    // The first fault of each sheet and table.
    FirstFaults faults;
    auto fault = [&faults](const SheetAt& at, const QString& where, const QString& what) {
        if (!notYetMendedChecked() && allowed(kNotYetMended, at.mmc, where))
            return;
        faults.note(QStringLiteral("%1 %2").arg(at.mmc).arg(where), at.name(), what);
    };
    walkEverySheet(
        m_program,
        [&](SheetWindow& window, const SheetAt& at) {
            coverage.saw(window, at);
            // What choosing the tenant or group said is not the save's.
            m_program.takeMessages();
            window.ExcutetbrChildFunction(SheetWindow::Save);
            for (const QString& message : m_program.takeMessages())
                fault(at, QStringLiteral("save"), message.simplified());
            const bool onAllEntry = isAllEntry(m_program.state, at.groupText) ||
                                    isAllEntry(m_program.state, at.tenantText);
            for (const QString& table : written.take()) {
                // The same records written again still change the file.
                if (written.unchanged(table)) {
                    if (!writesOnEverySave(at, onAllEntry, table))
                        fault(at, table + QStringLiteral(" rewritten"),
                              QStringLiteral("table %1 written again with the records it held")
                                  .arg(table));
                    continue;
                }
                if (!writesOnEverySave(at, onAllEntry, table))
                    fault(at, table,
                          QStringLiteral("table %1 changed, ").arg(table) +
                              written.difference(table));
                // The next sheet starts from the stored file again.
                written.restore(table);
            }
            checkHiddenRecords(written, at.mmc, [&](const QString& table, const QString& what) {
                fault(at, table + QStringLiteral(" hidden"), what);
            });
        },
        [&](int) {
            m_program.takeMessages();
            return true;
        });
    coverage.settle(m_program, full);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    verifyHiddenRecordsUnderTest();
}

// Over the run's fills every sheet the check walked showed a row built from
// a stored record or a card on some page, or the check proved nothing of it.
void EveryUntouchedSaveTest::everySheetWalkedShowedStoredRows()
{
    verifyEverySheetReached({&kNotReachedYet});
}

VARNIK_TEST_MAIN(EveryUntouchedSaveTest)
} // namespace every_untouched_save_test
#include "every_untouched_save_test.moc"
