// Going on-line against the simulated telephone system: the log-in, the
// passcode, the first tables fetched into the working copy through the
// record codec, and the check of a file before a whole transfer.

#include <QtTest>

#include "support/test_main.h"

#include "files/config_files.h"
#include "files/passcode_form.h"
#include "files/version_up.h"
#include "link/link_services.h"
#include "link/log_in.h"
#include "link_fixture.h"
#include "platform/settings/program_paths.h"
#include "shell/lookups.h"
#include "shell/program_databases.h"
#include "shell/shell_services.h"
#include "support/config_file_fixture.h"
#include "support/shell_fixture.h"
#include "transfer/record_codec.h"

namespace log_in_test {

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The first tables of the simulated system, by the message that carries them.
void giveTables(peer::PeerConfig& config)
{
    // Card layout: two slots (cabinet, slot, card, flag).
    config.tables[144] = hex("0000290000 01FF01");
    // Card ports: port, device, cabinet, slot, position.
    config.tables[145] = hex("00000F000000"
                             "00010C000001");
    // Numbering plan: port and the two tenants' numbers; no device.
    config.tables[118] = QByteArray("\x00\x00"
                                    "201 "
                                    "    "
                                    "\x00\x01"
                                    "202 "
                                    "    "
                                    "\x00\x05"
                                    "205 "
                                    "7005",
                                    30);
    // One station group of 120 bytes.
    QByteArray group = hex("000102000000") + QByteArray(98, char(0xFF)) +
                       QByteArray("SALES      ") + hex("0000000000");
    config.tables[163] = group;
    // No paired ports (message 18): the system has no data for it.
    config.tables[130] = QByteArray(56, char(0x01));
}

// The messages of the test by their numbers.
void textsByNumber(AppState& state, std::initializer_list<int> numbers)
{
    state.gLangTexts = LangTable();
    for (const int number : numbers)
        state.gLangTexts.insert(number, 0, QString::number(number));
}

} // namespace

class LogInTest : public QObject
{
    Q_OBJECT

private slots:
    void rightPasscodeFetchesTheFirstTables_data();
    void rightPasscodeFetchesTheFirstTables();
    void threeWrongPasscodesEndTheProgram();
    void downloadsThatStop_data();
    void downloadsThatStop();
    void fileBeforeATransfer_data();
    void fileBeforeATransfer();

private:
    struct Session
    {
        LinkRig rig;
        ShellServices services;
        PasscodeServices passcode;
        QStringList calls;
        std::unique_ptr<PasscodeForm> form;

        Session(LinkKind kind, bool nibble) : rig(kind, nibble)
        {
            AppState& state = rig.state;
            if (auto opened = openProgramDatabases(state); !opened)
                qFatal("%s", qPrintable(opened.error().message));
            setIdentity(state, 1, 1); // as the main window starts
            // A system of software version 1.40: the current database version.
            rig.system.config().versionMajor = 1;
            rig.system.config().versionMinor = 40;
            giveTables(rig.system.config());
            installRecordCodec(*rig.link, state);
            installLinkServices(services, *rig.link);
            services.MapSystemVersion = [&state] {
                MapSystemVersion(state);
            };
            services.showDownloadItems = [this] {
                calls << QStringLiteral("frmSelectItem");
            };
            installLogInLink(passcode, *rig.link, state);
            passcode.endProgram = [this] {
                calls << QStringLiteral("end");
            };
            form = std::make_unique<PasscodeForm>(state, rig.ui, services, passcode);
        }

        // The Link menu's On-Line up to the passcode dialog.
        bool logIn()
        {
            QDir().mkpath(ProgramPaths::writableDatabaseDir());
            if (!CopyTemplateDatabase(rig.state, ProgramPaths::workDbPath()).ok() ||
                !rig.link->LoginToSystem())
                return false;
            rig.state.gOnLine = true;
            // A nibble system names its kind in the login reply and leaves no
            // identity record to check.
            if (!rig.state.gNibbleVariant && !CheckSystemId(rig.state))
                return false;
            form->load();
            return form->use() == PasscodeForm::Use::SystemLogIn;
        }

        QStringList rowsOf(const QString& table)
        {
            auto copy = dao::Database::open(ProgramPaths::workDbPath());
            return copy ? tableRows(copy.value(), table) : QStringList{};
        }

        QString text(int number) const { return GetLangText(rig.state, number); }
    };
};

void LogInTest::rightPasscodeFetchesTheFirstTables_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("nibble");
    QTest::addColumn<QString>("passcode");
    QTest::newRow("TCP") << int(LinkKind::Lan) << false << "1234";
    QTest::newRow("serial") << int(LinkKind::DirectSerial) << false << "1234";
    // The country, version and passcode come in tables after the login.
    QTest::newRow("TCP nibble") << int(LinkKind::Lan) << true << "4321";
}

void LogInTest::rightPasscodeFetchesTheFirstTables()
{
    QFETCH(int, line);
    QFETCH(bool, nibble);
    QFETCH(QString, passcode);
    Session s(LinkKind(line), nibble);
    peer::PeerConfig& config = s.rig.system.config();
    config.country = 1;
    config.lockOutLimit = 9;
    config.tables[135] = hex("01");
    config.tables[129] = "4321";
    config.tables[121] = hex("0001180305012856"); // slot 0: version 1.40
    config.tables[103] = hex("00003300090000");   // no layout for it: left alone
    s.rig.link->OpenCommLog();
    AppState& state = s.rig.state;
    QVERIFY(s.logIn());

    QCOMPARE(s.form->ok(QStringLiteral("0000")), PasscodeForm::OkResult::WrongEntry);
    QCOMPARE(s.form->ok(passcode), PasscodeForm::OkResult::Finished);
    QCOMPARE(s.rig.ui.states, QList<UiState>{UiState::OnLine});
    QVERIFY(state.gOnLine);
    QCOMPARE(state.gDbVersion, 303);
    QCOMPARE(state.gCountryCode, quint8(1));
    QVERIFY(state.gMmcList.size() > 1);
    QCOMPARE(s.rig.ui.messageLog.shown,
             QStringList{s.text(2226) + QStringLiteral(" / ") + s.text(2024)});
    if (!nibble) {
        QCOMPARE(state.gSystemKind, quint8(2));
        QCOMPARE(s.rig.link->context().gLockOutLimit, quint8(9));
    }

    // The six tables, in the order asked, all in the working copy; a table
    // the system has no data for does not stop them.
    QList<int> asked;
    for (const QByteArray& msg : s.rig.system.engine().received)
        if (quint8(msg[7]) == 0xFF || quint8(msg[7]) == 0xEF) // requests, not acknowledgements
            asked << quint8(msg[1]);
    asked = asked.mid(asked.indexOf(144));
    QCOMPARE(asked, (QList<int>{144, 145, 118, 163, 18, 130}));
    // An empty slot (255 on the line) is stored as the card layout's save
    // stores it: Null.
    QCOMPARE(s.rowsOf(QStringLiteral("999")), (QStringList{"0|0|41|0", "0|1|<null>|1"}));
    QCOMPARE(s.rowsOf(QStringLiteral("9991")), (QStringList{"0|15|0|0|0", "1|12|0|0|1"}));
    // The numbering plan takes its devices from the card ports.
    QCOMPARE(s.rowsOf(QStringLiteral("724")),
             (QStringList{"0|15|201|", "1|12|202|", "5|255|205|7005"}));
    const QStringList groups = s.rowsOf(QStringLiteral("601"));
    QCOMPARE(groups.size(), 1);
    // A member field without a member (32767 on the line) is stored as Null.
    QVERIFY2(groups.first().startsWith(QStringLiteral("0|1|2|0|0|0|<null>|")),
             qPrintable(groups.first()));
    QVERIFY(groups.first().contains(QStringLiteral("|SALES|")));
    QVERIFY(s.rowsOf(QStringLiteral("217")).isEmpty());
    QCOMPARE(s.rowsOf(QStringLiteral("850")),
             QStringList{QStringList(56, QStringLiteral("1")).join(u'|')});

    // Off-line the working copy keeps no system passcode, and the serial
    // log never showed it.
    s.rig.link->GoOffLine();
    QCOMPARE(s.rowsOf(QStringLiteral("20000")).value(0).section(u'|', 4, 4),
             nibble ? QString() : QStringLiteral("<null>"));
    QVERIFY(s.rowsOf(QStringLiteral("801")).isEmpty());
    QFile log(ProgramPaths::dataDir() + QStringLiteral("/CommLog.log"));
    if (log.open(QIODevice::ReadOnly)) {
        const QByteArray logged = log.readAll();
        QVERIFY(logged.contains("**"));
        QVERIFY(!logged.contains("31 32 33 34"));
    } else {
        QVERIFY(LinkKind(line) == LinkKind::Lan); // no log of TCP traffic
    }
}

void LogInTest::threeWrongPasscodesEndTheProgram()
{
    Session s(LinkKind::Lan, false);
    QVERIFY(s.logIn());
    for (const char* entry : {"1111", "123", "12345"})
        (void)s.form->ok(QString::fromLatin1(entry));
    QCOMPARE(s.calls, QStringList{"end"});
    QVERIFY(s.form->isFinished());
    // Logged off first; nothing was fetched.
    QVERIFY(comm::waitUntil([&] { return s.rig.system.engine().logoffs == 1; }, 1000ms));
    QCOMPARE(s.rig.requestsFor(144), 0);
    QVERIFY(!s.rig.state.gOnLine);
    QVERIFY(!s.rig.state.gSheetInfoDb.isOpen());
    QCOMPARE(s.rig.ui.messageLog.shown.last(), s.text(2203) + QStringLiteral(" / ") + s.text(2201));
}

namespace {

// How the tables after the passcode stop coming.
enum class Stop
{
    Fails,
    Cancel,
    NotStored
};

} // namespace

void LogInTest::downloadsThatStop_data()
{
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("logoffs");
    QTest::addColumn<QStringList>("messages");
    // A failed exchange has said so itself; the link is gone: no log-off.
    QTest::newRow("a request fails")
        << int(Stop::Fails) << 0 << QStringList{"2309 / 2308", "2227 / 2228"};
    QTest::newRow("cancel") << int(Stop::Cancel) << 1 << QStringList{"2227 / 2228"};
    // The numbering plan the working copy does not take: the sheets would
    // go by an empty one. The link stands: it logs off.
    QTest::newRow("the numbering plan not stored")
        << int(Stop::NotStored) << 1 << QStringList{"9640\r\nTable not found. / 2024"};
}

void LogInTest::downloadsThatStop()
{
    QFETCH(int, stop);
    QFETCH(int, logoffs);
    QFETCH(QStringList, messages);
    Session s(LinkKind::Lan, false);
    AppState& state = s.rig.state;
    QVERIFY(s.logIn());
    textsByNumber(state, {2024, 2227, 2228, 2308, 2309, 9640});
    switch (Stop(stop)) {
    case Stop::Cancel:
        // Cancel pressed in the wait window while the numbering plan comes.
        s.rig.link->setTableDecoder([&state](quint8 msgId, const QByteArray& data) {
            state.gUserCancel = msgId == 118;
            return DecodeMsgToTable(state, msgId, data);
        });
        break;
    case Stop::Fails:
        s.rig.system.faults().silent = true;
        break;
    case Stop::NotStored:
        QVERIFY(state.gWorkDb.execute(QStringLiteral("DROP TABLE \"724\"")).ok());
        break;
    }
    QCOMPARE(s.form->ok(QStringLiteral("1234")), PasscodeForm::OkResult::Finished);
    QCOMPARE(s.rig.ui.messageLog.shown, messages);
    QCOMPARE(s.rig.ui.states, QList<UiState>{UiState::Closed});
    QVERIFY(!state.gOnLine);
    QCOMPARE(s.rig.requestsFor(163), 0);
    QTest::qWait(50);
    QCOMPARE(s.rig.system.engine().logoffs, logoffs);
}

void LogInTest::fileBeforeATransfer_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("a file of the system's family") << 1 << 4 << QStringList{};
    QTest::newRow("another country") << 7 << 2 << QStringList{"2221 / 2222"};
    QTest::newRow("another family") << 1 << 5 << QStringList{"2223\r\n2224 / 2225"};
}

void LogInTest::fileBeforeATransfer()
{
    QFETCH(int, country);
    QFETCH(int, kind);
    QFETCH(QStringList, messages);
    Session s(LinkKind::Lan, false);
    AppState& state = s.rig.state;
    QVERIFY(s.logIn());
    QCOMPARE(s.form->ok(QStringLiteral("1234")), PasscodeForm::OkResult::Finished);

    // A file of kind `kind` and country `country`, passcode "FILE".
    const QString path = ProgramPaths::dataDir() + QStringLiteral("/site.wtq");
    makeConfigFile(path, QStringLiteral("FILE"), country, kind);
    textsByNumber(state, {2221, 2222, 2223, 2224, 2225});

    // Link menu Download, File Open of the file.
    state.gTransferMode = 2;
    state.gUserFilePath = path;
    QVERIFY(CheckSystemId(state));
    PasscodeForm check(state, s.rig.ui, s.services, s.passcode);
    check.load();
    QCOMPARE(check.use(), PasscodeForm::Use::TransferCheck);
    QCOMPARE(check.ok(QStringLiteral("FILE")), PasscodeForm::OkResult::Finished);
    QCOMPARE(s.rig.ui.messageLog.shown, messages);
    const bool refused = !messages.isEmpty();
    QCOMPARE(s.calls, refused ? QStringList{} : QStringList{"frmSelectItem"});
    QCOMPARE(state.gWorkDb.path(), refused ? ProgramPaths::workDbPath() : path);
    QCOMPARE(state.gTransferMode, quint8(refused ? 0 : 2));
    // Still on-line either way.
    QVERIFY(state.gOnLine);
    QCOMPARE(s.rig.system.engine().logoffs, 0);
}

VARNIK_TEST_GUILESS_MAIN(LogInTest)
} // namespace log_in_test
#include "log_in_test.moc"
