// Dialling the system's modem (the simulated one on a pseudo-terminal).

#include <QtTest>

#include "support/test_main.h"

#include "link_fixture.h"
#include "platform/dao/database.h"
#include "shell/program_databases.h"

namespace modem_test {

namespace {

const QString kNumber = QStringLiteral("5551234");

// A modem rig whose site directory holds the number as a modem site.
std::unique_ptr<LinkRig> modemRig()
{
    auto rig = std::make_unique<LinkRig>(LinkKind::Modem);
    if (!openLinkInfo(rig->state, rig->dir.filePath(QStringLiteral("LinkInfo.db"))).ok())
        qFatal("no site directory");
    // Fills one row of comm_info. The kind tells the two sorts of site apart: 2 for the modem
    // site, 1 for the LAN site. A failed insert ends the program with qFatal, as the tests below
    // would prove nothing without the rows.
    const auto site = [&](const char* name, const QString& number, int kind) {
        if (!rig->state.gLinkInfoDb
                 .insertRow(QStringLiteral("comm_info"),
                            {{QStringLiteral("address"), QString::fromLatin1(name)},
                             {QStringLiteral("port"), number},
                             {QStringLiteral("kind"), kind}})
                 .ok())
            qFatal("no site");
    };
    // The blanks around the name are deliberate: dialThenLogin expects the wait window to show
    // "Head office" without them.
    site(" Head office ", kNumber, 2);
    // Here so that a listed number alone does not suffice: numberNotInTheDirectory asks for this
    // one and must be refused because of its kind.
    site("LAN site", QStringLiteral("10.0.0.1"), 1);
    rig->state.gRemoteTelNo = kNumber;
    return rig;
}

} // namespace

// Checks DialModem on its own, before and apart from the modem test dialog. With false it dials
// gRemoteTelNo, which must be listed as a modem site; with true it dials the number passed in. A
// successful call leaves the serial port open for LoginToSystem, a failed one closes it.
class ModemTest : public QObject
{
    Q_OBJECT

private slots:
    void dialThenLogin();
    void dialFailures_data();
    void dialFailures();
    void numberNotInTheDirectory_data();
    void numberNotInTheDirectory();
    void testDialTakesTheTypedNumber();
    void cancel();
    void commLogOfAModemLink();
};

void ModemTest::dialThenLogin()
{
    auto rig = modemRig();
    QVERIFY(rig->link->DialModem(false));
    QCOMPARE(rig->linkState(), LinkState::Ok);
    // The order matters: ATZ resets the modem, so a register set before it would be lost. The dial
    // command comes last.
    QCOMPARE(rig->system.modem()->commands,
             (QStringList{QStringLiteral("ATZ0"), QStringLiteral("ATS6=0"),
                          QStringLiteral("ATDT5551234")}));
    QVERIFY(rig->ui.wait.lines.contains(QStringLiteral("Head office : 5551234|9207....")));
    QVERIFY(rig->ui.wait.lines.contains(
        QStringLiteral("Head office : 5551234|Connected to remote MODEM !!!")));
    // The window is closed by now; the fixture keeps what it showed, so Cancel can still be
    // checked as having been offered.
    QVERIFY(rig->ui.wait.cancelVisible);
    QVERIFY(!rig->ui.wait.shown);
    QVERIFY(rig->link->serial().isOpen());

    // The port stays open for the login, which runs over the call.
    QVERIFY(rig->link->LoginToSystem());
    QVERIFY(rig->system.engine().loggedIn);
    QVERIFY(rig->ui.messageLog.shown.isEmpty());
}

void ModemTest::dialFailures_data()
{
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QStringList>("messages");
    const QString failed = QStringLiteral("Failed connection to remote MODEM.");
    const QString title = QStringLiteral(" / Failed Link");
    QTest::newRow("no carrier") << QByteArray("NO CARRIER")
                                << QStringList{failed + QStringLiteral("\r\nNO CARRIER") + title};
    QTest::newRow("no answer") << QByteArray("NO ANSWER")
                               << QStringList{failed + QStringLiteral("\r\nNO ANSWER") + title};
    QTest::newRow("no dial tone") << QByteArray("NO DIALTONE")
                                  << QStringList{failed + QStringLiteral("\r\nNO DIALTONE") +
                                                 title};
    // Busy has a message of its own, with an empty title, and the general failure after it does
    // not repeat the modem's word as the three rows above do.
    QTest::newRow("busy") << QByteArray("BUSY")
                          << QStringList{QStringLiteral("Busy... / "), failed + title};
    // A bare OK is not a call: the dial runs into its time-out.
    QTest::newRow("bare OK") << QByteArray("OK") << QStringList{failed + title};
    QTest::newRow("no answer at all") << QByteArray() << QStringList{failed + title};
}

void ModemTest::dialFailures()
{
    QFETCH(QByteArray, result);
    QFETCH(QStringList, messages);
    auto rig = modemRig();
    // An empty result leaves the dial command without an answer, so that row ends by the time-out
    // of the fast timings.
    rig->system.modemConfig().dialResult = result;
    QVERIFY(!rig->link->DialModem(false));
    QCOMPARE(rig->linkState(), LinkState::Failed);
    QCOMPARE(rig->ui.messageLog.shown, messages);
    QVERIFY(!rig->link->serial().isOpen());
    QVERIFY(!rig->ui.wait.shown);
}

void ModemTest::numberNotInTheDirectory_data()
{
    QTest::addColumn<QString>("number");
    QTest::newRow("none set") << QString();
    QTest::newRow("not listed") << QStringLiteral("999");
    QTest::newRow("a LAN site") << QStringLiteral("10.0.0.1");
}

void ModemTest::numberNotInTheDirectory()
{
    QFETCH(QString, number);
    auto rig = modemRig();
    rig->state.gRemoteTelNo = number;
    QVERIFY(!rig->link->DialModem(false));
    QCOMPARE(rig->ui.messageLog.shown, QStringList{QStringLiteral("2144 / ")});
    // The set-up commands go out before the number is refused, so two arrive and ATDT does not.
    // They may still be on their way when DialModem returns, hence the wait.
    QVERIFY(comm::waitUntil([&] { return rig->system.modem()->commands.size() == 2; }, 1000ms));
    QVERIFY(rig->system.modem()->dialled.isEmpty());
    QVERIFY(!rig->link->serial().isOpen());
}

void ModemTest::testDialTakesTheTypedNumber()
{
    auto rig = modemRig();
    // With no number set, a dial that went by the directory would fail, so success shows that the
    // typed number was used.
    rig->state.gRemoteTelNo.clear();
    QVERIFY(rig->link->DialModem(true, QStringLiteral(" 777 ")));
    QCOMPARE(rig->system.modem()->dialled, QStringLiteral("777"));
    QVERIFY(rig->ui.wait.lines.contains(QStringLiteral("777 : Testing MODEM Link .....|9207....")));

    // A number that would end the command and start another is not dialled.
    auto other = modemRig();
    QVERIFY(!other->link->DialModem(true, QStringLiteral("1\rATH")));
    QCOMPARE(other->ui.messageLog.shown, QStringList{QStringLiteral("2144 / ")});
}

void ModemTest::cancel()
{
    LinkTimings timings = fastTimings();
    // Long enough that a return within 10 s can come from the cancel but not from the time-out.
    timings.dialWait = 20s;
    LinkRig rig(LinkKind::Modem, false, timings);
    rig.system.modemConfig().dialResult.clear();
    // DialModem blocks this function, so the flag can be set only if the dial lets events run
    // while it waits.
    QTimer::singleShot(50, [&] { rig.state.gUserCancel = true; });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!rig.link->DialModem(true, QStringLiteral("1")));
    QVERIFY(clock.elapsed() < 10000); // half the dial wait: room for a busy machine
    QCOMPARE(rig.ui.messageLog.shown,
             QStringList{QStringLiteral("Canceled connection to remote MODEM. / Canceled Link")});
}

void ModemTest::commLogOfAModemLink()
{
    auto rig = modemRig();
    rig->link->OpenCommLog();
    QVERIFY(rig->link->DialModem(false));
    QVERIFY(rig->link->LoginToSystem());
    // Closed before the file is read, so that the log is complete.
    rig->link->CloseCommLog();
    QFile file(rig->dir.filePath(QStringLiteral("CommLog.log")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    QVERIFY(log.contains("1, Link ==> 6045 : 5551234\r\n"));
    QVERIFY(log.contains(")S : 02 00 50 01 FE 01 F0 00 01 00 EF"));
    // Four bytes of the login traffic stand as asterisks in the log instead of their values.
    QVERIFY(log.contains("** ** ** **"));
}

VARNIK_TEST_GUILESS_MAIN(ModemTest)
} // namespace modem_test
#include "modem_test.moc"
