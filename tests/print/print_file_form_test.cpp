// The print-to-file dialog's form: the MMCs offered a hundred at a time,
// ticks that outlive a change of hundred, All, the path, and the run with
// its progress and what it tells the user.

#include <QtTest>

#include "support/test_main.h"

#include "platform/dao/database.h"
#include "print/print_file_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_registry.h"
#include "shell/lookups.h"
#include "shell/program_databases.h"
#include "support/config_file_fixture.h"
#include "support/file_fixture.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"

namespace print_file_form_test {

namespace {

// Exercises the form without a window: the tests act through its methods, then check its rows, its
// return values, the messages the scripted user interface collected and the bytes on disk. A row
// carries a position in list(), and that position, not an MMC number, is what setTicked() takes.
// init() gives each test a fresh state, work database and form, built in order of dependence and
// released in reverse. An answer to a question has to be queued before the call that asks it.
bool isListedUnder(const PrintFileForm& form, int mmc, int hundred)
{
    for (const PrintFileForm::Row& row : form.rowsOf(hundred))
        if (form.list().at(row.position).mmc_no == mmc)
            return true;
    return false;
}

} // namespace

class PrintFileFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hundredsOfEachUser_data();
    void hundredsOfEachUser();
    void subSheetsUnderTheirSheetsHundred();
    void ticksOutliveTheHundredAndAllTicksEverything();
    void printRunsWithItsProgress();
    void nothingTickedTouchesNoFile();
    void anExistingFileIsReplacedOnlyWhenAgreed_data();
    void anExistingFileIsReplacedOnlyWhenAgreed();
    void aFailedRunSaysWhyAndStaysOpen();

private:
    /// Ticks the first `count` MMCs whose table the file has.
    QList<int> tickPrintable(int count);
    QString text(int number) const { return GetLangText(*m_state, number); }

    // The cache is built on a database inside the state, and the form on the state, the cache, the
    // registry and the user interface, so each of these must outlive what is built on it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<SheetInfoCache> m_info;
    // No test here registers a case in it, so it is not renewed between tests.
    SheetFamilyRegistry m_registry;
    std::unique_ptr<FakeShellUi> m_ui;
    std::unique_ptr<PrintFileForm> m_form;
};

void PrintFileFormTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("VARNIK_DATA_DIR", m_dir->path().toUtf8());
    m_state = std::make_unique<AppState>();
    QVERIFY_RESULT(openProgramDatabases(*m_state));
    setIdentity(*m_state, 1, 1);
    m_info = std::make_unique<SheetInfoCache>(m_state->gSheetInfoDb);
    openConfigFileAsWorkDb(*m_state, m_dir->filePath(QStringLiteral("site.wtq")));
    m_ui = std::make_unique<FakeShellUi>();
    m_form = std::make_unique<PrintFileForm>(*m_state, *m_info, m_registry, m_ui->scripted);
    // The list is loaded for the identity set above; a test that changes the identity has to call
    // load() again.
    m_form->load();
    QVERIFY(m_form->list().size() > 3);
}

void PrintFileFormTest::cleanup()
{
    // The form goes first because it was given the others, and the directory last because the work
    // database lives in it.
    m_form.reset();
    m_ui.reset();
    m_info.reset();
    m_state.reset();
    m_dir.reset();
}

// Walks the list from the start and skips MMCs without a table, since a missing table would fail a
// run. Returns the ticked positions, which are fewer than `count` if the list runs out, so a test
// that needs an exact number checks the size.
QList<int> PrintFileFormTest::tickPrintable(int count)
{
    QList<int> ticked;
    for (int position = 0; position < m_form->list().size() && ticked.size() < count; ++position)
        if (m_state->gWorkDb.hasTable(QString::number(m_form->list().at(position).mmc_no))) {
            m_form->setTicked(position, true);
            ticked << position;
        }
    return ticked;
}

void PrintFileFormTest::hundredsOfEachUser_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("last");
    QTest::newRow("SUPER") << int(UserMode::Super) << "900";
    QTest::newRow("ADMIN") << int(UserMode::Admin) << "700";
}

void PrintFileFormTest::hundredsOfEachUser()
{
    QFETCH(int, mode);
    QFETCH(QString, last);
    // Set after load() and without a second one: the hundreds offered must follow the mode in
    // force when they are asked for.
    m_state->gUserMode = UserMode(mode);
    const QStringList hundreds = m_form->hundreds();
    QCOMPARE(hundreds.first(), QStringLiteral("100"));
    QCOMPARE(hundreds.last(), last);
    // With the first and last entries fixed, the size shows whether the steps between are
    // complete: "900" / 100 gives 9 entries, "700" gives 7.
    QCOMPARE(hundreds.size(), last.toInt() / 100);
}

void PrintFileFormTest::subSheetsUnderTheirSheetsHundred()
{
    // A system of the 500 family, whose sub-sheets 1021 and 8311 exist.
    setIdentity(*m_state, 1, 30);
    m_form->load();
    // Every listed MMC shows under exactly one hundred; four-digit numbers
    // under the hundred of their number divided by ten.
    for (const MmcItem& item : m_form->list()) {
        QStringList under;
        for (const QString& hundred : m_form->hundreds())
            if (isListedUnder(*m_form, item.mmc_no, hundred.toInt()))
                under << hundred;
        // Integer division drops the lower digits: 1021 / 1000 * 100 is 100, 8311 gives 800, and a
        // three-digit 724 / 100 * 100 gives 700.
        const int expected =
            item.mmc_no >= 1000 ? item.mmc_no / 1000 * 100 : item.mmc_no / 100 * 100;
        // Comparing the whole list catches an MMC that shows nowhere as well as one that shows
        // twice.
        QCOMPARE(under, QStringList{QString::number(expected)});
    }
    // Without this the loop above could pass on a list that holds no sub-sheets at all.
    for (int mmc : {1021, 7261, 8311})
        QVERIFY2(std::any_of(m_form->list().begin(), m_form->list().end(),
                             [mmc](const MmcItem& item) { return item.mmc_no == mmc; }),
                 qPrintable(QString::number(mmc)));
}

void PrintFileFormTest::ticksOutliveTheHundredAndAllTicksEverything()
{
    const QList<PrintFileForm::Row> hundred1 = m_form->rowsOf(100);
    QVERIFY(!hundred1.isEmpty());
    QVERIFY(std::none_of(hundred1.begin(), hundred1.end(),
                         [](const PrintFileForm::Row& row) { return row.ticked; }));
    m_form->setTicked(hundred1.first().position, true);
    QVERIFY(!m_form->rowsOf(200).isEmpty()); // another hundred shown meanwhile
    // The rows are asked for again because hundred1 is a copy made before the tick and still says
    // unticked.
    QVERIFY(m_form->rowsOf(100).first().ticked);
    QCOMPARE(m_form->tickedCount(), 1);

    m_form->tickAll(true);
    QCOMPARE(m_form->tickedCount(), int(m_form->list().size()));
    m_form->tickAll(false); // ticks made by hand go too
    QCOMPARE(m_form->tickedCount(), 0);
}

void PrintFileFormTest::printRunsWithItsProgress()
{
    const QList<int> ticked = tickPrintable(3);
    QCOMPARE(ticked.size(), 3);
    QStringList counts;
    QList<int> values;
    QVERIFY(m_form->print([&](const PrintFileForm::Progress& progress) {
        counts << progress.count;
        values << progress.value;
        // A failed comparison returns from this lambda alone: the run goes on, and the test is
        // still marked as failed.
        QCOMPARE(progress.maximum, 3);
    }));
    // The count names the MMC being printed while the value is the number already done, so three
    // MMCs give four reports: 1/3 at 0, 2/3 at 1, 3/3 at 2, and a closing 3/3 at 3.
    QCOMPARE(counts, (QStringList{"1/3", "2/3", "3/3", "3/3"}));
    QCOMPARE(values, (QList<int>{0, 1, 2, 3}));
    QCOMPARE(m_ui->scripted.shown, QStringList{text(2210)});
    const QByteArray written = bytesOf(m_form->path());
    for (int position : ticked)
        QVERIFY(written.contains(
            (QStringLiteral("[ ") + m_form->list().at(position).mmc_title + QStringLiteral(" ]"))
                .toLatin1()));
}

void PrintFileFormTest::nothingTickedTouchesNoFile()
{
    // With no tick the run is refused with one message before the file is created.
    QVERIFY(!m_form->print());
    QCOMPARE(m_ui->scripted.shown, QStringList{text(9419)});
    QVERIFY(!QFileInfo::exists(m_form->path()));
}

void PrintFileFormTest::anExistingFileIsReplacedOnlyWhenAgreed_data()
{
    QTest::addColumn<bool>("chosen"); // through the file dialog, else the default
    QTest::addColumn<bool>("agreed");
    QTest::newRow("default, no") << false << false;
    QTest::newRow("default, yes") << false << true;
    QTest::newRow("chosen, no") << true << false;
    QTest::newRow("chosen, yes") << true << true;
}

void PrintFileFormTest::anExistingFileIsReplacedOnlyWhenAgreed()
{
    QFETCH(bool, chosen);
    QFETCH(bool, agreed);
    // The place of the question differs: for a chosen path choosePath() asks, for the default path
    // print() does.
    const QString path = chosen ? m_dir->filePath(QStringLiteral("mine.txt")) : m_form->path();
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("kept");
    old.close();
    tickPrintable(1);
    // One answer is queued, so a chosen path that was agreed to has to print without a second
    // question.
    m_ui->scripted.answers.enqueue(agreed ? UserMessages::Answer::Yes : UserMessages::Answer::No);
    const bool taken = chosen ? m_form->choosePath(path) : true;
    // The default path never goes through choosePath() and counts as taken. A chosen path refused
    // by the user ends here, and print() is then not called.
    QCOMPARE(taken, !chosen || agreed);
    if (!chosen || agreed)
        QCOMPARE(m_form->print(), agreed);
    QCOMPARE(m_ui->scripted.shown.first(), text(2110));
    // The old content survives exactly when the user said no, in all four rows.
    QCOMPARE(bytesOf(path) == "kept", !agreed);
}

void PrintFileFormTest::aFailedRunSaysWhyAndStaysOpen()
{
    // The folder does not exist, yet the path is accepted without a question, as there is no file
    // to replace; the failure comes later, from print().
    QVERIFY(m_form->choosePath(m_dir->filePath(QStringLiteral("nowhere/Database.txt"))));
    tickPrintable(1);
    QVERIFY(!m_form->print());
    QCOMPARE(m_ui->scripted.shown.size(), 1);
    // Only the beginning is compared, which leaves room for the reason after the fixed text.
    QVERIFY(m_ui->scripted.shown.first().startsWith(text(9420)));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("nowhere"))));
}

VARNIK_TEST_GUILESS_MAIN(PrintFileFormTest)
} // namespace print_file_form_test
#include "print_file_form_test.moc"
