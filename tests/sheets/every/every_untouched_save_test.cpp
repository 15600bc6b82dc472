// Every sheet of every kind, on files full of stored data and on the new
// file: opened and saved without a cell touched, for every tenant and group
// it offers, it leaves every table of the file as it was, values it cannot
// show and rows without a record included, and writes none of them again.

#include <QtTest>

#include "support/test_main.h"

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

// A table a sheet writes on an untouched save because it must, and on which
// selector entry.
struct WriteOnEverySave
{
    int mmc;
    QString table;
    bool onAllEntryOnly;
    const char* reason;
};

// Writes the sheets make on every save because they must.
const QList<WriteOnEverySave> kWritesOnEverySave = {
    {304, QStringLiteral("304"), true, "the all entry's save gives every station the masks shown"},
    {314, QStringLiteral("314"), true, "the all entry's save gives every station the mask shown"},
    {433, QStringLiteral("433"), true, "the all entry's save gives every station the mask shown"},
    {3041, QStringLiteral("3041"), true, "the all entry's save gives every port the lists shown"},
    {3141, QStringLiteral("3141"), true, "the all entry's save gives every port the list shown"},
    {4331, QStringLiteral("4331"), true, "the all entry's save gives every number the flags shown"},
    {701, QStringLiteral("701"), true,
     "the all-classes entry's save gives every class the settings shown"},
    {512, QStringLiteral("512"), false,
     "the group selector is a setting of the sheet: picking another entry is an edit, saved"},
    {606, QStringLiteral("606"), false,
     "the group selector is the system list's size: picking another entry is an edit, saved"},
    {606, QStringLiteral("705"), false,
     "the group selector is the system list's size, which the save gives the list's record"},
    {201, QStringLiteral("201"), false,
     "a tenant's empty passcode cell stores the built-in default passcode: a tenant never has "
     "none"},
    {811, QStringLiteral("811"), false,
     "a command to the system: the sheet shows the first command word, whatever the table holds, "
     "and every save stores the word shown"},
    {816, QStringLiteral("816"), false,
     "the group selector is the sheet's own value (field 0): picking an entry other than the "
     "stored one is an edit, which empties the fields its rules empty"},
    {847, QStringLiteral("847"), false,
     "the group selector is the sheet's own value (field 0): picking an entry other than the "
     "stored one is an edit"},
    {8511, QStringLiteral("8511"), false,
     "a command to the system: the sheet shows its first words, whatever the table holds, and "
     "every save stores the two words shown"},
};

bool writesOnEverySave(const SheetAt& at, bool onAllEntry, const QString& table)
{
    for (const WriteOnEverySave& write : kWritesOnEverySave)
        if (write.mmc == at.mmc && write.table == table && (onAllEntry || !write.onAllEntryOnly))
            return true;
    return false;
}

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed: a table written ("204"), written again with just
// the records it held ("204 rewritten"), or a save refused ("save").
const QList<AllowedWrite> kNotYetMended = {
};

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

private:
    Program m_program;
};

void EveryUntouchedSaveTest::untouchedSaveWritesNothing_data()
{
    addKindAndFillRows(fullAndNewFills());
}

void EveryUntouchedSaveTest::untouchedSaveWritesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, fillIndex);
    const Fill fill = Fill(fillIndex);
    const QString full = useCopyOf(m_program, kind, fill, QStringLiteral("walked.wtq"));
    WrittenTables written(m_program.state.gWorkDb, full);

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
        },
        [&](int) { m_program.takeMessages(); });
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

VARNIK_TEST_MAIN(EveryUntouchedSaveTest)
} // namespace every_untouched_save_test
#include "every_untouched_save_test.moc"
