// The passcode dialog's form in its three uses: opening a file, checking a
// file before a whole transfer, and the log-in to a system, with the link and
// the windows that follow it recorded.

#include <QCryptographicHash>
#include <QtTest>

#include "support/test_main.h"

#include "files/config_files.h"
#include "files/passcode_form.h"
#include "files/passcode_services.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/program_databases.h"
#include "support/config_file_fixture.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"

namespace passcode_form_test {

namespace {

using Ok = PasscodeForm::OkResult;
using Answer = UserMessages::Answer;

// SHA-256 over the whole content, so a change of a single byte shows as another digest. A file
// that cannot be opened gives an empty array.
QByteArray digestOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A data column of type QString cannot hold a database Null, so one marker text stands for it and
// becomes an invalid QVariant. Any other text, the empty one too, stays a string.
QVariant nullable(const QString& text)
{
    return text == u"<null>" ? QVariant() : QVariant(text);
}

} // namespace

// QtTest runs init and cleanup around each data row, so a row starts with a new folder, state,
// window fake and call list. A test prepares the state before it calls load, because the state
// decides the dialog's use: off-line gives FileOpen, on-line with a transfer mode of 1 or 2 gives
// TransferCheck, and on-line with mode 0 gives SystemLogIn. The service fakes note their calls in
// one shared list, so the tests check the order of the calls as well as their presence.
class PasscodeFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entries_data();
    void entries();
    void refusedFileIsUntouchedAndNotOpen_data();
    void refusedFileIsUntouchedAndNotOpen();
    void cancelAnsweredNoChangesNothing();
    void acceptedFileTakesItsIdentity();
    void administratorNeedsAnOpenMmc_data();
    void administratorNeedsAnOpenMmc();
    void hotelFlags_data();
    void hotelFlags();
    void transferFamilies_data();
    void transferFamilies();
    void transferCheck_data();
    void transferCheck();
    void eCodeLogInReadsTheIdentityRecord_data();
    void eCodeLogInReadsTheIdentityRecord();
    void nibbleLogInReadsTheTables_data();
    void nibbleLogInReadsTheTables();
    void logInOutcomes_data();
    void logInOutcomes();

private:
    /// A configuration file made from the template whose row in force has
    /// the given identity and passcode.
    QString makeFile(const QString& passcode, int country = 1, int kind = 1,
                     const QString& major = QStringLiteral("3"),
                     const QString& minor = QStringLiteral("03"));
    void setFileRow(const QString& path, const dao::FieldValues& values);
    /// The working copy made afresh, as going on-line makes it; it becomes
    /// the working database.
    void makeWorkingCopy();
    void execute(dao::Database& db, const QString& sql);
    /// The dialog opened on the file off-line, as File Open does.
    void openFile(const QString& path);
    void logIn(bool nibble);
    PasscodeForm& form();
    QString text(int number) const { return GetLangText(*m_state, number); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<FakeShellUi> m_ui;
    std::unique_ptr<RecordingServices> m_services;
    PasscodeServices m_passcode;
    // Read when the download callback runs, not when init installs it, so a test may choose the
    // outcome at any point before the passcode is accepted.
    LogInDownloadOutcome m_downloads = LogInDownloadOutcome::Done;
    // When true, the fake version-up leaves the version in the file as it was, which is how the
    // form meets a failed one.
    bool m_upgradeFails = false;
    // Counts the calls of closeDialog. A finished dialog must give exactly 1, so closing twice
    // fails as well as not closing.
    int m_closed = 0;
    // Empty until form() is first called. It is declared last and so destroyed first, before the
    // state and the fakes its constructor was given.
    std::unique_ptr<PasscodeForm> m_form;
};

void PasscodeFormTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Set before the state is made and the databases are opened, so that the test's files stay in
    // the temporary folder. cleanup takes the variable away again.
    qputenv("VARNIK_DATA_DIR", m_dir->path().toUtf8());
    m_state = std::make_unique<AppState>();
    setIdentity(*m_state, 1, 1);
    QVERIFY_RESULT(openProgramDatabases(*m_state));
    m_ui = std::make_unique<FakeShellUi>();
    m_services = std::make_unique<RecordingServices>();
    m_downloads = LogInDownloadOutcome::Done;
    m_upgradeFails = false;
    m_closed = 0;

    // The lambdas below capture the list inside m_services, not this local reference, so they stay
    // valid after init returns. They must not be called once m_services is replaced.
    QStringList& calls = m_services->calls;
    ShellServices& services = m_services->services;
    // The text depends on gOnLine at the moment of the call: still set means a log-off, already
    // cleared means none. The fake does not clear the flag itself, so any change a test sees in it
    // comes from the form.
    services.GoOffLine = [this, &calls] {
        calls << (m_state->gOnLine ? QStringLiteral("GoOffLine, logging off")
                                   : QStringLiteral("GoOffLine"));
    };
    // The version-up marks the file it finishes with the current version.
    services.VersionUpToFinal = [this, &calls](int& version) {
        // The number is logged as received and not changed, so success can be seen only in the
        // file's own row, which becomes 3 and 03 below.
        calls << QStringLiteral("VersionUpToFinal %1").arg(version);
        if (!m_upgradeFails)
            setFileRow(m_state->gUserFilePath,
                       {{QStringLiteral("ver_major"), QStringLiteral("3")},
                        {QStringLiteral("ver_minor"), QStringLiteral("03")}});
    };
    // Neither the number nor the file is changed here. For a file of 1.99 the final version-up is
    // therefore logged with 199 too, not with 201.
    services.VersionUpToV201 = [&calls](int& version) {
        calls << QStringLiteral("VersionUpToV201 %1").arg(version);
    };
    services.showDownloadItems = [&calls] {
        calls << QStringLiteral("frmSelectItem");
    };
    m_passcode.downloadLogInTables = [this, &calls] {
        calls << QStringLiteral("downloads");
        return m_downloads;
    };
    m_passcode.setLockOutLimit = [&calls](int limit) {
        calls << QStringLiteral("lock-out limit %1").arg(limit);
    };
    m_passcode.showCardCompare = [&calls] {
        calls << QStringLiteral("frmCompare");
    };
    // Only noted, so the test goes on after the program's end was asked for and can look at what
    // the form left behind.
    m_passcode.endProgram = [&calls] {
        calls << QStringLiteral("end");
    };
    m_form.reset();
}

// The form was built on the state and goes first; the other way round it would for a moment refer
// to a state that no longer exists.
void PasscodeFormTest::cleanup()
{
    m_form.reset();
    m_state.reset();
    qunsetenv("VARNIK_DATA_DIR");
}

// Builds the form on first use and returns the same one afterwards, so the count of wrong entries
// carries over from one call to the next. load is not called here: a test calls it when the state
// is ready.
PasscodeForm& PasscodeFormTest::form()
{
    if (!m_form) {
        m_form = std::make_unique<PasscodeForm>(*m_state, *m_ui, m_services->services, m_passcode);
        m_form->closeDialog = [this] {
            ++m_closed;
        };
    }
    return *m_form;
}

// Takes a single statement; rows with several go through executeScript. The QtTest macros leave
// only the function they stand in, so after a failure here the calling test still runs its next
// line, though it is already marked as failed.
void PasscodeFormTest::execute(dao::Database& db, const QString& sql)
{
    auto done = db.execute(sql);
    if (!done)
        QFAIL(qPrintable(done.error().message));
}

// The criterion limits the change to the row marked in use, the same one makeFile describes; other
// rows of the table keep their version.
void PasscodeFormTest::setFileRow(const QString& path, const dao::FieldValues& values)
{
    auto file = dao::Database::open(path);
    QVERIFY_RESULT(file);
    QVERIFY_RESULT(file->updateRows(QStringLiteral("file_info"), values,
                                    dao::Criteria().eq(QStringLiteral("use"), true)));
}

QString PasscodeFormTest::makeFile(const QString& passcode, int country, int kind,
                                   const QString& major, const QString& minor)
{
    // Static, so the number goes on rising over all tests and data rows, and two files made within
    // one test get different names.
    static int files = 0;
    const QString path = m_dir->filePath(QStringLiteral("site%1.wtq").arg(++files));
    makeConfigFile(path, nullable(passcode), country, kind, major, minor);
    return path;
}

void PasscodeFormTest::makeWorkingCopy()
{
    // The folder lies below the new temporary one and may not exist yet, so it is made before the
    // template is copied into it.
    QDir().mkpath(ProgramPaths::writableDatabaseDir());
    QVERIFY_RESULT(CopyTemplateDatabase(*m_state, ProgramPaths::workDbPath()));
}

// Sets the path before CheckSystemId, which gets nothing but the state to work from. The passcode
// has not been asked for when this returns: the file becomes the working database only after a
// right entry.
void PasscodeFormTest::openFile(const QString& path)
{
    m_state->gOnLine = false;
    m_state->gUserFilePath = path;
    QVERIFY(CheckSystemId(*m_state));
    form().load();
    QCOMPARE(form().use(), PasscodeForm::Use::FileOpen);
}

// --- file open ------------------------------------------------------------------------

void PasscodeFormTest::entries_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("entries");
    // One result for each entry. Finished says that the dialog is over, not that the passcode was
    // right: the third wrong entry gives it too, so the next column tells the two apart.
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<bool>("accepted");
    const int empty = int(Ok::EmptyEntry);
    const int wrong = int(Ok::WrongEntry);
    const int finished = int(Ok::Finished);
    QTest::newRow("right") << "ABCD" << QStringList{"ABCD"} << QList<int>{finished} << true;
    QTest::newRow("another case is wrong")
        << "ABCD" << QStringList{"abcd"} << QList<int>{wrong} << false;
    QTest::newRow("a typed blank is wrong")
        << "ABC" << QStringList{"ABC "} << QList<int>{wrong} << false;
    // Blanks are taken off the stored passcode only. Here the stored text becomes AB and matches,
    // while in the row above the typed blank is kept and makes the entry wrong.
    QTest::newRow("blanks of the stored passcode do not count")
        << " AB " << QStringList{"AB"} << QList<int>{finished} << true;
    // Three empty entries would end the program if they counted as wrong ones; the fourth entry is
    // still accepted.
    QTest::newRow("empty entries do not count")
        << "ABCD" << QStringList{"", "", "", "ABCD"} << QList<int>{empty, empty, empty, finished}
        << true;
    QTest::newRow("wrong, wrong, right")
        << "ABCD" << QStringList{"x", "ABC", "ABCD"} << QList<int>{wrong, wrong, finished} << true;
    QTest::newRow("three wrong end the program")
        << "ABCD" << QStringList{"x", "y", "z"} << QList<int>{wrong, wrong, finished} << false;
    // A file without a passcode does not let everyone in. Each entry is wrong, and the third ends
    // the program as usual.
    QTest::newRow("no passcode matches nothing")
        << "<null>" << QStringList{"ABCD", "x", "y"} << QList<int>{wrong, wrong, finished} << false;
    // Without its blanks the stored passcode is empty, yet neither four blanks nor one match it.
    // The entry in the middle is empty and does not count, so two tries are used and the dialog
    // stays open.
    QTest::newRow("a passcode of blanks matches nothing")
        << "    " << QStringList{"    ", "", " "} << QList<int>{wrong, empty, wrong} << false;
}

void PasscodeFormTest::entries()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, results);
    QFETCH(bool, accepted);
    const QString path = makeFile(stored);
    openFile(path);
    QList<int> got;
    for (const QString& entry : entries)
        got << int(form().ok(entry));
    QCOMPARE(got, results);

    // Tells the end after three wrong entries from an accepted passcode, since both finish the
    // dialog and close it once.
    const bool ended = m_services->calls.contains(QStringLiteral("end"));
    QCOMPARE(form().isFinished(), accepted || ended);
    QCOMPARE(m_closed, form().isFinished() ? 1 : 0);
    if (accepted) {
        // The whole list is compared, so an extra change of the window state fails as well as a
        // missing one.
        QCOMPARE(m_ui->states, QList<UiState>{UiState::FileOpen});
        QCOMPARE(m_state->gWorkDb.path(), path);
        QCOMPARE(m_ui->treeShown, 1);
    }
    if (ended) {
        // The message is told and both databases are closed by the time the end is asked for.
        QCOMPARE(m_ui->scripted.shown.last(), text(2203));
        QVERIFY(!m_state->gWorkDb.isOpen());
        QVERIFY(!m_state->gSheetInfoDb.isOpen());
    }
    // Only wrong entries are counted. Wrong, empty, wrong gives 2, not 3.
    if (!form().isFinished())
        QCOMPARE(form().tries(), int(results.count(int(Ok::WrongEntry))));
}

void PasscodeFormTest::refusedFileIsUntouchedAndNotOpen_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("three wrong entries") << false;
    QTest::newRow("cancel") << true;
}

// Takes both ways out without a passcode and checks that the file is the same byte for byte, that
// it is not the working database and that no window state was set.
void PasscodeFormTest::refusedFileIsUntouchedAndNotOpen()
{
    QFETCH(bool, cancel);
    const QString path = makeFile(QStringLiteral("ABCD"));
    // Taken before the dialog sees the file, so that a write during load is noticed as well as one
    // during the refusal.
    const QByteArray before = digestOf(path);
    // Set to the opposite of what the file holds. The flag then shows two things: that load reads
    // the file's value, and that cancel brings the earlier one back.
    m_state->gHotelMode = true;
    openFile(path);
    QVERIFY(!m_state->gHotelMode); // the file's
    if (cancel) {
        // No answer is queued here, and cancel must still go through. The test below queues a No
        // to stop it.
        QVERIFY(form().cancel());
        QVERIFY(m_state->gHotelMode); // as it was
    } else {
        for (const char* entry : {"a", "b", "c"})
            (void)form().ok(QString::fromLatin1(entry));
    }
    QVERIFY(form().isFinished());
    QVERIFY(!m_state->gWorkDb.isOpen());
    QVERIFY(m_ui->states.isEmpty());
    QCOMPARE(digestOf(path), before);
}

// A No to the cancel question leaves the dialog where it was: the one wrong entry stays counted,
// nothing is closed, and a right entry is accepted afterwards.
void PasscodeFormTest::cancelAnsweredNoChangesNothing()
{
    const QString path = makeFile(QStringLiteral("ABCD"));
    openFile(path);
    QCOMPARE(form().ok(QStringLiteral("x")), Ok::WrongEntry);
    m_ui->scripted.answers.enqueue(Answer::No);
    QVERIFY(!form().cancel());
    QCOMPARE(m_ui->scripted.shown.last(), text(2200));
    QCOMPARE(form().tries(), 1);
    QVERIFY(!form().isFinished());
    QVERIFY(!m_state->gWorkDb.isOpen()); // the file is not taken before its passcode
    // The entry still counts on from there.
    QCOMPARE(form().ok(QStringLiteral("ABCD")), Ok::Finished);
    QCOMPARE(m_ui->states, QList<UiState>{UiState::FileOpen});
}

// Uses values that differ from those init sets, kind 6 against 1 for example, so a value that is
// not taken from the file fails the comparison.
void PasscodeFormTest::acceptedFileTakesItsIdentity()
{
    const QString path =
        makeFile(QStringLiteral("ABCD"), 5, 6, QStringLiteral("2"), QStringLiteral("10"));
    QObject dialog; // the window, marked open when it shows
    // Marked by hand because no real window shows. Without the mark, the check that the dialog is
    // no longer open after OK would prove nothing.
    m_ui->table.markOpen(PasscodeForm::kDialogIndex, &dialog);
    openFile(path);
    QCOMPARE(m_state->gSystemKind, quint8(1)); // not before OK
    QCOMPARE(form().ok(QStringLiteral("ABCD")), Ok::Finished);
    QCOMPARE(m_state->gCountryCode, quint8(5));
    QCOMPARE(m_state->gSystemKind, quint8(6));
    // The two parts join as major times 100 plus minor: 2 and 10 give 210.
    QCOMPARE(m_state->gSoftwareVersion, 210);
    QCOMPARE(m_state->gSystemVersion, 210);
    QCOMPARE(m_ui->states, QList<UiState>{UiState::FileOpen});
    QVERIFY(m_state->gMmcList.size() > 1);
    QVERIFY(!m_ui->table.isOpen(PasscodeForm::kDialogIndex));
    // A file of 2.10 is opened as it is. Only the transfer check asks for a version-up, as its
    // rows for 2.00 and 3.02 show.
    QVERIFY(m_services->calls.isEmpty());
}

// With no MMC open to the administrator the right passcode is still accepted first, and the way
// back follows: a file goes from FileOpen to Closed, a system goes off-line with a log-off. The
// system rows expect limit 5, because the record inserted below gives none and 5 is the default.
void PasscodeFormTest::administratorNeedsAnOpenMmc_data()
{
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<bool>("anyOpen");
    QTest::addColumn<QList<UiState>>("states");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("file, MMCs open")
        << false << true << QList<UiState>{UiState::FileOpen} << QStringList{};
    QTest::newRow("file, none open")
        << false << false << QList<UiState>{UiState::FileOpen, UiState::Closed} << QStringList{};
    QTest::newRow("system, MMCs open")
        << true << true << QList<UiState>{UiState::OnLine}
        << QStringList{"lock-out limit 5", "MapSystemVersion", "EnableLinkTimers 0", "downloads",
                       "EnableLinkTimers 1"};
    QTest::newRow("system, none open")
        << true << false << QList<UiState>{UiState::OnLine}
        << QStringList{"lock-out limit 5", "MapSystemVersion",   "EnableLinkTimers 0",
                       "downloads",        "EnableLinkTimers 1", "GoOffLine, logging off"};
}

void PasscodeFormTest::administratorNeedsAnOpenMmc()
{
    QFETCH(bool, onLine);
    QFETCH(bool, anyOpen);
    QFETCH(QList<UiState>, states);
    QFETCH(QStringList, calls);
    m_state->gUserMode = UserMode::Admin;
    // Both branches change the tables before load or openFile runs, so the dialog meets the
    // finished data.
    if (onLine) {
        makeWorkingCopy();
        // The administrator logs in with the passcode of the first tenant.
        execute(m_state->gWorkDb,
                QStringLiteral("INSERT INTO \"20000\" (\"system_kind\", \"country_code\", "
                               "\"passcode\") VALUES (2, 1, 'SUPR')"));
        // The identity record holds SUPR, so ABCD gets in only if the passcode really comes from
        // row 0 of this table.
        execute(m_state->gWorkDb, QStringLiteral("INSERT INTO \"201\" VALUES (0, 'ABCD')"));
        // Has no condition, so the flag is cleared in each row of the table and nothing remains
        // open to the tenant.
        if (!anyOpen)
            execute(m_state->gWorkDb, QStringLiteral("UPDATE \"802\" SET \"tenant1\" = 0"));
        m_state->gOnLine = true;
        form().load();
    } else {
        const QString path = makeFile(QStringLiteral("ABCD"));
        if (!anyOpen) {
            auto file = dao::Database::open(path);
            execute(file.value(), QStringLiteral("UPDATE \"802\" SET \"tenant1\" = 0"));
        }
        openFile(path);
    }
    // Finished in all four rows: the lack of an open MMC is found after the passcode was accepted
    // and does not count as a wrong entry.
    QCOMPARE(form().ok(QStringLiteral("ABCD")), Ok::Finished);
    QCOMPARE(m_ui->states, states);
    QCOMPARE(m_services->calls, calls);
    // The tree is shown only when there is something to put in it; otherwise the box with two
    // lines is the last thing told.
    QCOMPARE(m_ui->treeShown, anyOpen ? 1 : 0);
    if (!anyOpen)
        QCOMPARE(m_ui->scripted.shown.last(), text(9331) + QStringLiteral("\r\n") + text(9332));
    else
        QVERIFY(m_state->gMmcList.size() > 1);
}

// Of the values tried for the hotel column only 1 turns the mode on; 0, 255 and Null are off.
// Column 25 is looked at for kind 30 from version 206, that is 2.06, and is left alone for 205 or
// for kind 29.
void PasscodeFormTest::hotelFlags_data()
{
    QTest::addColumn<QString>("hotel");   // column 5 of 860; "none" for no record
    QTest::addColumn<QString>("field25"); // column 25
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("hotelMode");
    QTest::addColumn<bool>("field25Flag"); // the flag starts set
    QTest::newRow("hotel on") << "1"
                              << "0" << 1 << 303 << true << true;
    QTest::newRow("0 is off") << "0"
                              << "0" << 1 << 303 << false << true;
    QTest::newRow("255 is off") << "255"
                                << "0" << 1 << 303 << false << true;
    QTest::newRow("Null is off") << "<null>"
                                 << "0" << 1 << 303 << false << true;
    QTest::newRow("field 25 on kind 30 from 2.06") << "1"
                                                   << "1" << 30 << 206 << true << true;
    // The flag starts set, so this row and the one without a record are the two that prove it is
    // written at all. In the rows that expect true it may have been read or left.
    QTest::newRow("field 25 off") << "1"
                                  << "255" << 30 << 206 << true << false;
    QTest::newRow("field 25 before 2.06 is left") << "1"
                                                  << "0" << 30 << 205 << true << true;
    QTest::newRow("field 25 on kind 29 is left") << "1"
                                                 << "0" << 29 << 303 << true << true;
    // A missing record turns both flags off, which differs from leaving them as they were.
    QTest::newRow("no record") << "none"
                               << "0" << 30 << 303 << false << false;
}

void PasscodeFormTest::hotelFlags()
{
    QFETCH(QString, hotel);
    QFETCH(QString, field25);
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(bool, hotelMode);
    QFETCH(bool, field25Flag);
    const QString path = makeFile(QStringLiteral("ABCD"));
    {
        // Opened in a block of its own, so that the test's database object is gone before the
        // dialog opens the same file.
        auto file = dao::Database::open(path);
        if (hotel == u"none")
            execute(file.value(), QStringLiteral("DELETE FROM \"860\""));
        else
            QVERIFY_RESULT(file->updateRows(QStringLiteral("860"),
                                            {{QStringLiteral("hotel_mode"), nullable(hotel)},
                                             {QStringLiteral("field_25"), field25.toInt()}}));
    }
    // The kind and version in force while the dialog loads decide.
    setIdentity(*m_state, 1, kind, version);
    // Starts as the opposite of the expected value, so a load that leaves the flag alone fails in
    // each row.
    m_state->gHotelMode = !hotelMode;
    m_state->gMmc860Field25 = true;
    openFile(path);
    QCOMPARE(m_state->gHotelMode, hotelMode);
    QCOMPARE(m_state->gMmc860Field25, field25Flag);
}

// --- transfer check -------------------------------------------------------------------

void PasscodeFormTest::transferFamilies_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("family");
    // Gives the two ends of each run of kinds, where a wrong limit would show: 1 to 4 are family
    // 1, 17 and 18 family 5, 30 to 33 family 8. Kinds outside the runs, such as 0, 22, 29 and 38,
    // give 0.
    const int table[][2] = {{0, 0},  {1, 1},  {4, 1},  {5, 2},  {8, 2},  {9, 3},  {12, 3}, {13, 4},
                            {16, 4}, {17, 5}, {18, 5}, {19, 6}, {20, 6}, {21, 7}, {22, 0}, {29, 0},
                            {30, 8}, {33, 8}, {34, 9}, {37, 9}, {38, 0}, {255, 0}};
    for (const auto& row : table)
        QTest::addRow("kind %d", row[0]) << row[0] << row[1];
}

void PasscodeFormTest::transferFamilies()
{
    QFETCH(int, kind);
    QFETCH(int, family);
    QCOMPARE(transferFamily(kind), family);
}

// Mode 1 is the upload and ends in frmCompare, mode 2 is the download and ends in frmSelectItem.
// An empty list of calls means that the file was refused before any version-up, and the test uses
// it that way.
void PasscodeFormTest::transferCheck_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("systemCountry");
    QTest::addColumn<int>("systemKind");
    QTest::addColumn<int>("fileCountry");
    QTest::addColumn<int>("fileKind");
    QTest::addColumn<QString>("version"); // of the file, major.minor
    QTest::addColumn<bool>("upgradeFails");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("message"); // the first text of the box; 0 none
    const QStringList download{"frmSelectItem"};
    QTest::newRow("download, same kind")
        << 2 << 1 << 2 << 1 << 2 << "3.03" << false << download << 0;
    // The kinds need not be equal, only of one family: 17 and 18 are both family 5.
    QTest::newRow("17 with 18") << 2 << 1 << 17 << 1 << 18 << "3.03" << false << download << 0;
    QTest::newRow("upload compares the cards")
        << 1 << 1 << 30 << 1 << 33 << "3.03" << false << QStringList{"frmCompare"} << 0;
    // A file of 3.04 is not older than the current version, so it goes on without a version-up.
    QTest::newRow("34 with 37") << 2 << 1 << 34 << 1 << 37 << "3.04" << false << download << 0;
    // Both checks would refuse here, since 9 is family 3 and 13 is family 4. Only the country's
    // text is shown, so the country is looked at first and ends the check.
    QTest::newRow("another country, before the family")
        << 2 << 2 << 9 << 1 << 13 << "3.03" << false << QStringList{} << 2221;
    QTest::newRow("9 with 13") << 2 << 1 << 9 << 1 << 13 << "3.03" << false << QStringList{}
                               << 2223;
    // The kinds are equal, but both are family 0, which does not count as a match even with
    // itself.
    QTest::newRow("22 suits nothing")
        << 2 << 1 << 22 << 1 << 22 << "3.03" << false << QStringList{} << 2223;
    // Below 2.01 alone does not ask for the first version-up, as 2.00 needs only the final one;
    // 1.99 needs both, in this order.
    QTest::newRow("1.99: both version-ups")
        << 2 << 1 << 1 << 1 << 1 << "1.99" << false
        << QStringList{"VersionUpToV201 199", "VersionUpToFinal 199", "frmSelectItem"} << 0;
    QTest::newRow("2.00: the final one")
        << 2 << 1 << 1 << 1 << 1 << "2.00" << false
        << QStringList{"VersionUpToFinal 200", "frmSelectItem"} << 0;
    QTest::newRow("3.02: the final one") << 1 << 1 << 1 << 1 << 1 << "3.02" << false
                                         << QStringList{"VersionUpToFinal 302", "frmCompare"} << 0;
    // The passcode was right and the family fits, yet the file is refused because its version is
    // unchanged after the version-up. The form adds no box of its own.
    QTest::newRow("a version-up that does not finish refuses")
        << 2 << 1 << 1 << 1 << 1 << "2.00" << true << QStringList{"VersionUpToFinal 200"} << 0;
}

void PasscodeFormTest::transferCheck()
{
    QFETCH(int, mode);
    QFETCH(int, systemCountry);
    QFETCH(int, systemKind);
    QFETCH(int, fileCountry);
    QFETCH(int, fileKind);
    QFETCH(QString, version);
    QFETCH(bool, upgradeFails);
    QFETCH(QStringList, calls);
    QFETCH(int, message);
    // The version text is cut at the point, so 3.03 gives the parts 3 and 03 as the file stores
    // them.
    const QString path = makeFile(QStringLiteral("ABCD"), fileCountry, fileKind,
                                  version.section(u'.', 0, 0), version.section(u'.', 1, 1));
    {
        // Turns the hotel mode on in the file alone, so that the last check below can tell where
        // the flag came from.
        auto file = dao::Database::open(path);
        QVERIFY_RESULT(
            file->updateRows(QStringLiteral("860"), {{QStringLiteral("hotel_mode"), 1}}));
    }
    makeWorkingCopy();
    setIdentity(*m_state, systemCountry, systemKind, 303);
    m_state->gOnLine = true;
    // A mode other than 0 while on-line is what makes this a transfer check and not a log-in.
    m_state->gTransferMode = quint8(mode);
    m_state->gUserFilePath = path;
    m_upgradeFails = upgradeFails;
    form().load();
    QCOMPARE(form().use(), PasscodeForm::Use::TransferCheck);
    QCOMPARE(m_state->gWorkDb.path(), ProgramPaths::workDbPath()); // until the passcode

    // A refused file gives Finished too. The result does not tell whether the transfer goes on;
    // the working database and the transfer mode do.
    QCOMPARE(form().ok(QStringLiteral("ABCD")), Ok::Finished);
    QCOMPARE(m_closed, 1);
    QCOMPARE(m_services->calls, calls);
    const bool refused = calls.isEmpty() || upgradeFails;
    if (message == 2223)
        QCOMPARE(m_ui->scripted.shown,
                 QStringList{text(2223) + QStringLiteral("\r\n") + text(2224)});
    else if (message)
        QCOMPARE(m_ui->scripted.shown, QStringList{text(message)});
    else
        QVERIFY(m_ui->scripted.shown.isEmpty());
    QVERIFY(m_ui->states.isEmpty()); // the state and the tree stay
    // Must be cleared after a failed version-up as well as after a good one.
    QVERIFY(!m_state->gVersionUpRunning);
    // On success the file replaces the working copy; after a refusal the copy stays in place and
    // the transfer mode falls back to 0, so nothing is left half begun.
    QCOMPARE(m_state->gWorkDb.path(), refused ? ProgramPaths::workDbPath() : path);
    QCOMPARE(m_state->gTransferMode, quint8(refused ? 0 : mode));
    QVERIFY(m_state->gHotelMode); // the file's, also when refused
}

// --- log-in -----------------------------------------------------------------------------

void PasscodeFormTest::logIn(bool nibble)
{
    m_state->gOnLine = true;
    m_state->gTransferMode = 0;
    m_state->gNibbleVariant = nibble;
    form().load();
    QCOMPARE(form().use(), PasscodeForm::Use::SystemLogIn);
}

void PasscodeFormTest::eCodeLogInReadsTheIdentityRecord_data()
{
    // kind, system version, country, passcode, limit, software version
    QTest::addColumn<QString>("record"); // "none" for no record
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<int>("systemVersion");
    QTest::addColumn<int>("softwareVersion");
    QTest::addColumn<bool>("entryRight"); // "1234"
    // A minor part of one digit counts as a number: 3 and 3 give 303, and 3 and 2 give 302.
    QTest::newRow("all given") << "2,'3','3',4,'1234',7,'3','2'" << 4 << 2 << "lock-out limit 7"
                               << 303 << 302 << true;
    // Null and 255 both count as empty here. The kind falls back to 1, the limit to 5 and the
    // software version to the system's 210, while the country becomes 255. With no passcode
    // stored, 1234 is wrong.
    QTest::newRow("empty values take defaults") << "NULL,'2','10',255,NULL,255,'255','1'" << 255
                                                << 1 << "lock-out limit 5" << 210 << 210 << false;
    // One empty part is enough: the 3 that is present is dropped, and the software version is the
    // system's 301 as a whole.
    QTest::newRow("an empty software part takes the system version")
        << "255,'3','1',NULL,'1234',NULL,'3',NULL" << 255 << 1 << "lock-out limit 5" << 301 << 301
        << true;
    // With the major part missing, the minor 1 is not used either and the system version becomes
    // 100. The software version keeps its own 303.
    QTest::newRow("no system version")
        << "3,NULL,'1',1,'1234',2,'3','3'" << 1 << 3 << "lock-out limit 2" << 100 << 303 << true;
    // Without a record the country and the kind keep the 9 set before load, and no lock-out limit
    // is passed on.
    QTest::newRow("no record") << "none" << 9 << 9 << "" << 0 << 0 << false;
}

void PasscodeFormTest::eCodeLogInReadsTheIdentityRecord()
{
    QFETCH(QString, record);
    QFETCH(int, country);
    QFETCH(int, kind);
    QFETCH(QString, limit);
    QFETCH(int, systemVersion);
    QFETCH(int, softwareVersion);
    QFETCH(bool, entryRight);
    makeWorkingCopy();
    // The values carry no column names, so their order has to follow the table's columns.
    if (record != u"none")
        execute(m_state->gWorkDb, QStringLiteral("INSERT INTO \"20000\" VALUES (%1)").arg(record));
    // No record in the data holds a 9, so a 9 after load means that the value was left alone.
    setIdentity(*m_state, 9, 9);
    logIn(false);
    QCOMPARE(m_state->gCountryCode, quint8(country));
    QCOMPARE(m_state->gSystemKind, quint8(kind));
    // Checked before any entry: the limit is passed on during load, not after the passcode.
    QCOMPARE(m_services->calls, limit.isEmpty() ? QStringList{} : QStringList{limit});
    QCOMPARE(m_state->gSystemVersion, systemVersion);
    QCOMPARE(m_state->gSoftwareVersion, softwareVersion);
    QCOMPARE(form().ok(QStringLiteral("1234")), entryRight ? Ok::Finished : Ok::WrongEntry);
}

void PasscodeFormTest::nibbleLogInReadsTheTables_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("entry"); // the passcode that gets in
    // Several rows are there to be passed over. Version 208 comes from the row of 727 that starts
    // with 0, not from the 1 and 1 beside it; the administrator's passcode is the 86 of tenant 0,
    // without its blanks, and not the 9999 of tenant 1.
    const QString tables = QStringLiteral("INSERT INTO \"812\" VALUES (3);"
                                          "INSERT INTO \"501\" VALUES (1, 51, 9, 0);"
                                          "INSERT INTO \"501\" VALUES (0, 48, 4, 0);"
                                          "INSERT INTO \"727\" VALUES (1, 5, 5, 5, 5, 1, 1, 'V');"
                                          "INSERT INTO \"727\" VALUES (0, 5, 5, 5, 5, 2, 8, 'V');"
                                          "INSERT INTO \"801\" VALUES ('4321');"
                                          "INSERT INTO \"201\" VALUES (1, '9999');"
                                          "INSERT INTO \"201\" VALUES (0, ' 86 ');");
    QTest::newRow("system passcode") << tables << false << 5 << 3 << 9 << 208 << "4321";
    // The same tables give another limit by kind: kind 5 reads timer 51 and gets 9, kind 17 reads
    // timer 48 and gets 4.
    QTest::newRow("kinds 17 and 18 keep the limit in timer 48")
        << tables << false << 17 << 3 << 4 << 208 << "4321";
    QTest::newRow("the administrator's is tenant 0's")
        << tables << true << 1 << 3 << 9 << 208 << "86";
    // Unlike in the identity record, a limit of 255 is not replaced by 5 here. A Null country
    // becomes 255, and a major version of 255 gives 100 whatever the minor is.
    QTest::newRow("a stored limit is taken as it is")
        << QStringLiteral("INSERT INTO \"501\" VALUES (0, 51, 255, 0);"
                          "INSERT INTO \"812\" VALUES (NULL);"
                          "INSERT INTO \"727\" VALUES (0, 5, 5, 5, 5, 255, 3, 'V');")
        << false << 2 << 255 << 255 << 100 << "";
    QTest::newRow("no records") << QString() << false << 2 << 255 << 5 << 100 << "";
}

void PasscodeFormTest::nibbleLogInReadsTheTables()
{
    QFETCH(QString, rows);
    QFETCH(bool, admin);
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(int, limit);
    QFETCH(int, version);
    QFETCH(QString, entry);
    makeWorkingCopy();
    QVERIFY_RESULT(m_state->gWorkDb.executeScript(rows, QStringLiteral("rows")));
    m_state->gUserMode = admin ? UserMode::Admin : UserMode::Super;
    setIdentity(*m_state, 1, kind);
    m_state->gHotelMode = true; // this variant does not read table 860
    logIn(true);
    QCOMPARE(m_state->gSystemKind, quint8(kind)); // the login reply's
    QCOMPARE(m_state->gCountryCode, quint8(country));
    QCOMPARE(m_services->calls, QStringList{QStringLiteral("lock-out limit %1").arg(limit)});
    QCOMPARE(m_state->gSystemVersion, version);
    QCOMPARE(m_state->gSoftwareVersion, version);
    QVERIFY(m_state->gHotelMode);
    // A wrong entry comes first in each row. Where no passcode is stored it shows that the lack of
    // one lets nobody in; elsewhere the right entry must still work after it.
    QCOMPARE(form().ok(QStringLiteral("8062")), Ok::WrongEntry);
    if (!entry.isEmpty())
        QCOMPARE(form().ok(entry), Ok::Finished);
}

void PasscodeFormTest::logInOutcomes_data()
{
    QTest::addColumn<int>("mappedVersion");
    QTest::addColumn<bool>("goOnWithNewer");
    QTest::addColumn<int>("downloads");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("onLine");
    // The link timers stand still during the downloads and are started again only when these are
    // done. In the other outcomes the form goes off-line instead, and no call starts them.
    const QString done = QStringLiteral("EnableLinkTimers 1");
    const QStringList start{"MapSystemVersion", "EnableLinkTimers 0", "downloads"};
    QTest::newRow("downloads done")
        << 303 << true << int(LogInDownloadOutcome::Done) << start + QStringList{done} << true;
    // The only row in which gOnLine ends false. The form clears it before the call, which is why
    // the fake notes no log-off.
    QTest::newRow("a failed download goes off-line without a log-off")
        << 303 << true << int(LogInDownloadOutcome::Failed) << start + QStringList{"GoOffLine"}
        << false;
    QTest::newRow("cancel goes off-line with a log-off")
        << 303 << true << int(LogInDownloadOutcome::Cancelled)
        << start + QStringList{"GoOffLine, logging off"} << true;
    // The link has told why, and stands.
    QTest::newRow("a table not stored goes off-line with a log-off")
        << 303 << true << int(LogInDownloadOutcome::NotStored)
        << start + QStringList{"GoOffLine, logging off"} << true;
    // The question comes before the timers are stopped, so a No leads straight to the log-off and
    // no download is begun.
    QTest::newRow("a newer system declined")
        << 304 << false << int(LogInDownloadOutcome::Done)
        << QStringList{"MapSystemVersion", "GoOffLine, logging off"} << true;
    QTest::newRow("a newer system accepted")
        << 304 << true << int(LogInDownloadOutcome::Done) << start + QStringList{done} << true;
}

void PasscodeFormTest::logInOutcomes()
{
    QFETCH(int, mappedVersion);
    QFETCH(bool, goOnWithNewer);
    QFETCH(int, downloads);
    QFETCH(QStringList, calls);
    QFETCH(bool, onLine);
    makeWorkingCopy();
    execute(m_state->gWorkDb,
            QStringLiteral("INSERT INTO \"20000\" (\"system_kind\", "
                           "\"passcode\", \"lockout_limit\") VALUES (2, 'ABCD', 6)"));
    // Takes the place of the recorder's own function and so has to note the call itself. It is set
    // before the form is built and gives the version that decides whether the question about a
    // newer system comes.
    m_services->services.MapSystemVersion = [this, mappedVersion] {
        m_services->calls << QStringLiteral("MapSystemVersion");
        m_state->gDbVersion = mappedVersion;
    };
    m_downloads = LogInDownloadOutcome(downloads);
    // An answer is queued only when the question will be asked; one left over would go to the next
    // box.
    if (mappedVersion > kCurrentDbVersion)
        m_ui->scripted.answers.enqueue(goOnWithNewer ? Answer::Yes : Answer::No);
    logIn(false);
    // Drops the lock-out limit noted during load, so the list below holds only what the accepted
    // passcode sets off.
    m_services->calls.clear();

    QCOMPARE(form().ok(QStringLiteral("ABCD")), Ok::Finished);
    QCOMPARE(m_services->calls, calls);
    QCOMPARE(m_state->gOnLine, onLine);
    QCOMPARE(m_closed, 1);
    const bool accepted = calls.last() == u"EnableLinkTimers 1";
    QCOMPARE(m_ui->states, accepted ? QList<UiState>{UiState::OnLine} : QList<UiState>{});
    QCOMPARE(m_ui->treeShown, accepted ? 1 : 0);
    // The wait window must be gone after each outcome, also after a failed or cancelled download.
    QVERIFY(!m_ui->wait.up);
    if (calls.contains(QStringLiteral("downloads")))
        QCOMPARE(m_ui->wait.shown, QStringList{text(6029) + u'|' + text(6020)});
    QStringList expected;
    if (mappedVersion > kCurrentDbVersion)
        expected << text(2229) + QStringLiteral("\r\n") + text(2230) + QStringLiteral("\r\n") +
                        text(2231);
    // The closing text is told after a failed or cancelled download. It is left out when a table
    // was not stored, as the link has told why, and when the user declined the newer system.
    if (!accepted && goOnWithNewer &&
        LogInDownloadOutcome(downloads) != LogInDownloadOutcome::NotStored)
        expected << text(2227);
    QCOMPARE(m_ui->scripted.shown, expected);
}

// Q_OBJECT stands in a .cpp file here, so the moc file has to be included below; without it the
// class has no meta-object and does not link.
VARNIK_TEST_GUILESS_MAIN(PasscodeFormTest)
} // namespace passcode_form_test
#include "passcode_form_test.moc"
