// Configuration files as a technician meets them at their worst: held by
// another program, read-only, damaged, of an unknown version, and
// conversions that fail. Whatever happens, the file is left as it was and
// the user is told why, in the words of the cause.

#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtTest>

#include "support/test_main.h"

#include "file_dialog_fakes.h"
#include "files/config_file_checks.h"
#include "files/config_files.h"
#include "files/file_info.h"
#include "files/new_file.h"
#include "files/passcode_form.h"
#include "files/passcode_services.h"
#include "files/version_up.h"
#include "platform/dao/transaction.h"
#include "shell/lookups.h"
#include "shell/program_databases.h"
#include "support/config_file_fixture.h"
#include "support/file_fixture.h"
#include "support/shell_fakes.h"
#include "version_up_fixture.h"

namespace bad_files_test {

namespace {

using Answer = UserMessages::Answer;

// Another program with the file open in a write transaction: a process of
// its own with its own connection, which commits when told to. With an
// exclusive lock it keeps others from reading the file too.
class OtherProgram
{
public:
    explicit OtherProgram(const QString& path, bool exclusive = false)
    {
        if (::pipe(m_ready) != 0 || ::pipe(m_go) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0)
            ::_exit(holdAndCommit(path, exclusive));
        ::close(m_ready[1]);
        ::close(m_go[0]);
        char byte = 0;
        m_holding = ::read(m_ready[0], &byte, 1) == 1;
    }
    ~OtherProgram()
    {
        if (m_child > 0 && !m_done)
            (void)commit();
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool isHolding() const { return m_holding; }

    /// Lets it commit; true when it did.
    bool commit()
    {
        m_done = true;
        const char byte = 1;
        if (::write(m_go[1], &byte, 1) != 1)
            return false;
        ::close(m_go[1]);
        return readChild(m_ready[0], m_child).isEmpty();
    }

private:
    int holdAndCommit(const QString& path, bool exclusive)
    {
        ::close(m_ready[0]);
        ::close(m_go[1]);
        auto db = dao::Database::open(path);
        if (!db)
            return 1;
        std::optional<dao::Transaction> tx;
        if (exclusive) {
            if (!db->execute(QStringLiteral("BEGIN EXCLUSIVE")))
                return 2;
        } else if (auto begun = db->transaction(); begun) {
            tx.emplace(std::move(begun.value()));
        } else {
            return 2;
        }
        if (!db->execute(QStringLiteral("CREATE TABLE other_program (note TEXT(20))")) ||
            !db->insertRow(QStringLiteral("other_program"),
                           {{QStringLiteral("note"), QStringLiteral("committed")}}))
            return 2;
        const char ready = 1;
        char go = 0;
        if (::write(m_ready[1], &ready, 1) != 1 || ::read(m_go[0], &go, 1) != 1)
            return 3;
        const bool committed =
            tx ? bool(tx->commit()) : bool(db->execute(QStringLiteral("COMMIT")));
        return committed ? 0 : 4;
    }

    int m_ready[2] = {-1, -1};
    int m_go[2] = {-1, -1};
    pid_t m_child = -1;
    bool m_holding = false;
    bool m_done = false;
};

// What a folder holds, by name.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class BadFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void heldByAnotherProgram_data();
    void heldByAnotherProgram();
    void readOnly_data();
    void readOnly();
    void failedConversionsLeaveFileAndBackup();
    void backupNeverReplacesAFile();
    void unknownVersions_data();
    void unknownVersions();
    void refusedFileKeepsTheOpenOne_data();
    void refusedFileKeepsTheOpenOne();
    void newFileInAMissingFolder();
    void everyCauseHasItsOwnText();

private:
    /// What a technician does with the file at `path`: "open" it, "convert"
    /// it (as opening an older file does), make a "new" one over it, or
    /// press OK in the new-file dialog ("create") when it stands open over
    /// it. Gives what the user was told.
    QString attempt(const QString& what, const QString& path);
    /// A configuration file of the template's layout with the given version.
    QString makeFile(const QString& name, const QString& major, const QString& minor, int kind = 1);
    QString text(int number) const { return GetLangText(*m_state, number); }

    std::unique_ptr<QTemporaryDir> m_resources;
    // The files makeFile made, by version and kind.
    std::unique_ptr<QTemporaryDir> m_made;
    QMap<QString, QString> m_madeFiles;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<FakeShellUi> m_ui;
};

void BadFilesTest::initTestCase()
{
    m_resources = std::make_unique<QTemporaryDir>();
    // Read by the attempts an ordinary user makes, too.
    setMode(m_resources->path(), 0755);
    vup::useOwnProgramDatabases(m_resources->path());
    m_made = std::make_unique<QTemporaryDir>();
}

void BadFilesTest::cleanupTestCase()
{
    m_made.reset();
    m_resources.reset();
    qunsetenv("VARNIK_RESOURCE_DIR");
}

void BadFilesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    vup::useOwnDataFolder(m_dir->path());
    m_state = std::make_unique<AppState>();
    QVERIFY_RESULT(openProgramDatabases(*m_state));
    setIdentity(*m_state, 0, 1);
    m_ui = std::make_unique<FakeShellUi>();
}

void BadFilesTest::cleanup()
{
    m_ui.reset();
    m_state.reset();
    // Folders a test made read-only, so that the temporary folder can go.
    if (m_dir)
        for (const QFileInfo& entry :
             QDir(m_dir->path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            setMode(entry.filePath(), 0755);
    m_dir.reset();
}

QString BadFilesTest::makeFile(const QString& name, const QString& major, const QString& minor,
                               int kind)
{
    const QString path = m_dir->filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    // Made once per run for each version and kind, and copied: the
    // template's hundreds of tables take a while to copy through the engine.
    QString& made = m_madeFiles[major + u'|' + minor + u'|' + QString::number(kind)];
    if (made.isEmpty()) {
        made = m_made->filePath(QStringLiteral("%1.wtq").arg(m_madeFiles.size()));
        makeConfigFile(made, QStringLiteral("ABCD"), 0, kind, major, minor);
    }
    if (!QFile::copy(made, path))
        qFatal("cannot copy %s", qPrintable(made));
    return path;
}

QString BadFilesTest::attempt(const QString& what, const QString& path)
{
    m_ui->scripted.shown.clear();
    m_state->gUserFilePath = path;
    if (what == u"open") {
        ScriptedFileDialogs dialogs;
        dialogs.name = path;
        SelectUserFile(*m_state, *m_ui, dialogs, 1);
        if (dialogs.shown.contains(QStringLiteral("frmPW")))
            return QStringLiteral("the passcode was asked");
    } else if (what == u"convert") {
        auto info = [&] {
            auto file = dao::Database::open(path, dao::OpenMode::ReadOnly);
            return file ? readFileInfo(file.value()) : Result<FileInfo>(file.error());
        }();
        int version = info ? info->version() : 0;
        VersionUp versionUp(*m_state, m_ui->wait, m_ui->scripted);
        m_state->gDbVersion = version;
        versionUp.VersionUpToV201(version);
        versionUp.VersionUpToFinal(version);
    } else if (what == u"create") {
        auto created = NewFile::create(*m_state, *m_ui, 0, QStringLiteral("Country"), 1,
                                       QStringLiteral("ABCD"));
        if (created)
            return QStringLiteral("the file was made");
        m_ui->scripted.shown << fileProblemText(*m_state, created.error());
    } else {
        ScriptedFileDialogs dialogs;
        dialogs.name = path;
        m_ui->scripted.answers.enqueue(Answer::Yes); // replace it
        SelectUserFile(*m_state, *m_ui, dialogs, 0);
        if (dialogs.shown.contains(QStringLiteral("frmNewPW")))
            return QStringLiteral("the new-file dialog was shown");
    }
    return m_ui->scripted.shown.join(u'\n');
}

// --- held by another program -------------------------------------------------------

void BadFilesTest::heldByAnotherProgram_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("exclusive"); // the other program's lock keeps readers out too
    QTest::newRow("open") << "open" << false;
    QTest::newRow("convert") << "convert" << false;
    QTest::newRow("new over it") << "new" << false;
    QTest::newRow("open, locked exclusively") << "open" << true;
    QTest::newRow("convert, locked exclusively") << "convert" << true;
    QTest::newRow("new over it, locked exclusively") << "new" << true;
    QTest::newRow("OK of the new-file dialog") << "create" << false;
    QTest::newRow("OK of the new-file dialog, locked exclusively") << "create" << true;
}

void BadFilesTest::heldByAnotherProgram()
{
    QFETCH(QString, what);
    QFETCH(bool, exclusive);
    const QString path =
        makeFile(QStringLiteral("site.wtq"), QStringLiteral("1"), QStringLiteral("32"));
    OtherProgram other(path, exclusive);
    QVERIFY(other.isHolding());

    const QString told = attempt(what, path);
    QVERIFY2(told.contains(text(9403)), qPrintable(told));

    QVERIFY(other.commit());
    auto file = dao::Database::open(path);
    QVERIFY_RESULT(file);
    QCOMPARE(tableRows(file.value(), QStringLiteral("other_program")),
             QStringList{QStringLiteral("committed")});
    auto info = readFileInfo(file.value());
    QVERIFY_RESULT(info);
    QCOMPARE(info->version(), 132);
    QCOMPARE(namesIn(m_dir->path()),
             (QStringList{QStringLiteral("data"), QStringLiteral("site.wtq")}));
}

// --- read-only files and folders ---------------------------------------------------

void BadFilesTest::readOnly_data()
{
    QTest::addColumn<bool>("folder"); // the folder read-only, else the file
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("text");
    QTest::newRow("file, open") << false << "open" << 9404;
    QTest::newRow("file, convert") << false << "convert" << 9404;
    QTest::newRow("file, new over it") << false << "new" << 9404;
    QTest::newRow("folder, open") << true << "open" << 9405;
    QTest::newRow("folder, convert") << true << "convert" << 9405;
    QTest::newRow("folder, new over it") << true << "new" << 9405;
}

void BadFilesTest::readOnly()
{
    QFETCH(bool, folder);
    QFETCH(QString, what);
    QFETCH(int, text);
    const QString path =
        makeFile(QStringLiteral("site/site.wtq"), QStringLiteral("1"), QStringLiteral("32"));
    const QString site = QFileInfo(path).path();
    giveToOrdinaryUser(m_dir->path());
    setMode(folder ? site : path, folder ? 0555 : 0444);
    const QByteArray bytes = bytesOf(path);
    const mode_t mode = modeOf(path);

    const QString told = asOrdinaryUser([&] {
        QString result = attempt(what, path);
        // The engine opens such a file for reading alone, and says so.
        if (!folder) {
            auto db = dao::Database::open(path);
            result += db && db->isReadOnly() ? QString() : QStringLiteral("\nnot read-only");
        }
        return result;
    });

    QVERIFY2(told.contains(this->text(text)) && !told.contains(QStringLiteral("not read-only")),
             qPrintable(told));
    QCOMPARE(bytesOf(path), bytes);
    QCOMPARE(modeOf(path), mode);
    QCOMPARE(namesIn(site), QStringList{QStringLiteral("site.wtq")});
}

// --- conversions that fail, and their backups --------------------------------------

void BadFilesTest::failedConversionsLeaveFileAndBackup()
{
    const QString path = m_dir->filePath(QStringLiteral("site.wtq"));
    auto templateDb = dao::Database::open(ProgramPaths::templateDbPath(), dao::OpenMode::ReadOnly);
    QVERIFY_RESULT(templateDb);
    vup::makeOldFile(path, {205, 0, 1}, templateDb.value());
    vup::giveTable860AValueThatDoesNotFit(path);
    // A backup of an earlier conversion, and the place a put-back would
    // have been written through, blocked.
    QFile earlier(path + QStringLiteral(".v205.bak"));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier backup");
    earlier.close();
    QVERIFY(QDir().mkdir(path + QStringLiteral(".partial")));
    const auto before = contentsOf(m_dir->path());

    for (int run = 1; run <= 2; ++run) {
        const QString told = attempt(QStringLiteral("convert"), path);
        QVERIFY2(told.startsWith(text(9412) + QStringLiteral(" V2.06:")), qPrintable(told));
        QVERIFY(told.contains(text(9413)));
        QCOMPARE(contentsOf(m_dir->path()), before);
        QCOMPARE(m_state->gDbVersion, 205);
    }
}

void BadFilesTest::backupNeverReplacesAFile()
{
    const QString path =
        makeFile(QStringLiteral("site.wtq"), QStringLiteral("3"), QStringLiteral("02"));
    setMode(path, 0640);
    const QByteArray original = bytesOf(path);
    const QString taken = VersionUp::backupPath(path, 302);
    QFile earlier(taken);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier backup");
    earlier.close();

    QCOMPARE(attempt(QStringLiteral("convert"), path), QString());

    QCOMPARE(bytesOf(taken), QByteArray("an earlier backup"));
    QCOMPARE(bytesOf(path + QStringLiteral(".v302.1.bak")), original);
    QCOMPARE(modeOf(path), mode_t(0640));
    auto file = dao::Database::open(path);
    QVERIFY_RESULT(file);
    auto info = readFileInfo(file.value());
    QVERIFY_RESULT(info);
    QCOMPARE(info->version(), 303);
    QCOMPARE(namesIn(m_dir->path()).size(), 4); // data, the file, two backups
}

// --- versions the program does not know --------------------------------------------

void BadFilesTest::unknownVersions_data()
{
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("minor");
    QTest::addColumn<int>("text");
    QTest::newRow("x.03") << "x"
                          << "03" << 9407;
    QTest::newRow("3.") << "3"
                        << "" << 9407;
    QTest::newRow("9.99") << "9"
                          << "99" << 9408;
}

void BadFilesTest::unknownVersions()
{
    QFETCH(QString, major);
    QFETCH(QString, minor);
    QFETCH(int, text);
    const QString path = makeFile(QStringLiteral("site.wtq"), major, minor);
    const auto before = contentsOf(m_dir->path());
    for (const QString& what : {QStringLiteral("open"), QStringLiteral("convert")}) {
        const QString told = attempt(what, path);
        QVERIFY2(told.contains(this->text(text)), qPrintable(what + u' ' + told));
        QCOMPARE(contentsOf(m_dir->path()), before);
    }
}

// --- a refused file after a good one -----------------------------------------------

void BadFilesTest::refusedFileKeepsTheOpenOne_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("text"); // the message's; 2200 asks whether to cancel
    // The cause's text and the file alone: what the engine said is logged.
    QTest::addColumn<bool>("textAndFile");
    QTest::newRow("passcode dialog cancelled") << "cancelled" << 2200 << false;
    QTest::newRow("kind 17, which the template has no row for") << "kind" << 9334 << false;
    QTest::newRow("version x") << "version" << 9407 << false;
    QTest::newRow("damaged") << "damaged" << 9401 << true;
    QTest::newRow("a text file") << "text" << 9400 << true;
    QTest::newRow("a database of something else") << "database" << 9400 << true;
}

void BadFilesTest::refusedFileKeepsTheOpenOne()
{
    QFETCH(QString, chosen);
    QFETCH(int, text);
    QFETCH(bool, textAndFile);
    const QString good =
        makeFile(QStringLiteral("good.wtq"), QStringLiteral("3"), QStringLiteral("03"));
    QString bad = m_dir->filePath(QStringLiteral("bad.wtq"));
    if (chosen == u"cancelled") {
        bad = makeFile(QStringLiteral("bad.wtq"), QStringLiteral("3"), QStringLiteral("03"));
    } else if (chosen == u"kind") {
        bad = makeFile(QStringLiteral("bad.wtq"), QStringLiteral("3"), QStringLiteral("03"), 17);
    } else if (chosen == u"version") {
        bad = makeFile(QStringLiteral("bad.wtq"), QStringLiteral("x"), QStringLiteral("03"));
    } else if (chosen == u"damaged") {
        bad = makeFile(QStringLiteral("bad.wtq"), QStringLiteral("3"), QStringLiteral("03"));
        // The header stays; the page that holds the tables' definitions does not.
        QFile file(bad);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(100));
        file.write(QByteArray(3996, '\xa5'));
    } else if (chosen == u"text") {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a configuration file\n");
    } else {
        makeWithScript(bad, QStringLiteral("CREATE TABLE notes (note TEXT(10));"));
    }
    const QByteArray bytes = bytesOf(bad);

    // The good file is open, and the window shows it.
    auto opened = dao::Database::open(good);
    QVERIFY_RESULT(opened);
    m_state->gWorkDb = std::move(opened.value());
    m_state->gUserFilePath = good;

    RecordingServices services;
    PasscodeServices passcode;
    ScriptedFileDialogs dialogs;
    dialogs.name = bad;
    dialogs.passcodeDialog = [&] {
        PasscodeForm form(*m_state, *m_ui, services.services, passcode);
        form.load();
        QVERIFY(form.cancel()); // answered Yes
    };
    SelectUserFile(*m_state, *m_ui, dialogs, 1);

    QVERIFY(!m_ui->scripted.shown.isEmpty());
    QVERIFY2(m_ui->scripted.shown.first().startsWith(this->text(text)),
             qPrintable(m_ui->scripted.shown.first()));
    if (textAndFile)
        QCOMPARE(m_ui->scripted.shown.first(), this->text(text) + QStringLiteral("\n\n") + bad);
    QCOMPARE(m_state->gWorkDb.path(), good);
    QCOMPARE(m_state->gUserFilePath, good);
    QVERIFY(m_ui->states.isEmpty());
    QCOMPARE(bytesOf(bad), bytes);
}

// --- new files ------------------------------------------------------------------------

void BadFilesTest::newFileInAMissingFolder()
{
    const QString path = m_dir->filePath(QStringLiteral("nowhere/site.wtq"));
    QCOMPARE(attempt(QStringLiteral("new"), path), text(9406) + QStringLiteral("\n\n") + path);
    auto copied = CopyTemplateDatabase(*m_state, path);
    QVERIFY(!copied);
    QCOMPARE(copied.error().code, make_error_code(FilesErrc::FolderMissing));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("nowhere"))));
}

void BadFilesTest::everyCauseHasItsOwnText()
{
    QSet<QString> texts;
    for (int code = int(FilesErrc::TargetIsOpen); code <= int(FilesErrc::VersionNewer); ++code) {
        const QString told =
            fileProblemText(*m_state, makeError(FilesErrc(code), QStringLiteral("site.wtq")));
        const QString cause = told.section(u'\n', 0, 0);
        QVERIFY2(!cause.isEmpty(), qPrintable(QStringLiteral("cause %1").arg(code)));
        texts.insert(cause);
    }
    QCOMPARE(texts.size(), int(FilesErrc::VersionNewer));
}

VARNIK_TEST_GUILESS_MAIN(BadFilesTest)
} // namespace bad_files_test
#include "bad_files_test.moc"
