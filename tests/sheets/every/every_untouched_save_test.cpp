// Every sheet of every kind at the oldest database version, and at each
// later version where sheets show or save otherwise the sheets that do:
// opened and saved without a cell touched, for every tenant and group it
// offers, it leaves every table of the file as it was, values it cannot
// show and rows without a record included, and writes none of them again.
// At the current version the print check's walk saves each page so
// (untouched_save.h).

#include <QtTest>

#include "support/test_main.h"

#include "every/coverage.h"
#include "every/untouched_save.h"

namespace every_untouched_save_test {

using namespace everysheet;

namespace {

// Sheets this check walked that showed no row from a stored record or a
// card in any fill of a run yet: the fills do not give them what their rows
// are built from.
const QList<ListedSheet> kNotReachedYet = notReachedYet({});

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
    UntouchedSave untouched(m_program, full);
    Coverage& coverage = Coverage::instance();
    coverage.startFill(kind, fill, {&kNotReachedYet});
    walkEverySheet(
        m_program,
        [&](SheetWindow& window, const SheetAt& at) {
            coverage.saw(window, at);
            untouched.savePage(window, at);
        },
        [&](int) {
            untouched.beforeOpen();
            return true;
        });
    coverage.settle(m_program, full);
    QVERIFY2(untouched.faults().isEmpty(),
             qPrintable(QStringLiteral("%1 faults").arg(untouched.faults().size())));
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
