// Login and request exchange, the same over a serial line and over TCP.

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include "support/test_main.h"

#include "link_fixture.h"
#include "peer_bytes.h"

namespace exchange_test {

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

const QByteArray kECodeLogin = hex("01FE01F0000100EF") + QByteArray(72, char(0xFF));

// The identity record of the simulated system (code 0x11, passcode "1234")
// as the record codec gets it: its first byte the system kind, 2.
const QByteArray kIdentity = hex("0203030131323334050303");

void addLineColumns()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("nibble");
}

// Both lines in both variants.
void addEveryLineAndVariant()
{
    addLineColumns();
    QTest::newRow("serial e-code") << int(LinkKind::DirectSerial) << false;
    QTest::newRow("serial nibble") << int(LinkKind::DirectSerial) << true;
    QTest::newRow("TCP e-code") << int(LinkKind::Lan) << false;
    QTest::newRow("TCP nibble") << int(LinkKind::Lan) << true;
}

bool isOpen(LinkRig& rig)
{
    return rig.link->serial().isOpen() || rig.link->tcp().isOpen();
}

// The numbers that follow `text` in what the waits said, each change once:
// the attempts ("9620 3 10") or the seconds left ("9621 2").
QList<int> saidAfter(const QStringList& lives, int text)
{
    const QRegularExpression number(QStringLiteral("\\b%1 (\\d+)").arg(text));
    QList<int> said;
    for (const QString& life : lives)
        if (const auto found = number.match(life); found.hasMatch())
            if (said.isEmpty() || said.constLast() != found.captured(1).toInt())
                said << found.captured(1).toInt();
    return said;
}

// Presses Cancel (as the wait window's button does) once the waits have
// said `life`, and starts `sincePress`.
void pressCancelOnceSaid(LinkRig& rig, const QString& life, QElapsedTimer& sincePress)
{
    auto* poll = new QTimer(&rig.system);
    QObject::connect(poll, &QTimer::timeout, poll, [&rig, life, &sincePress, poll] {
        if (!rig.ui.wait.lives.join(u'|').contains(life))
            return;
        rig.state.gUserCancel = true;
        sincePress.start();
        poll->deleteLater();
    });
    poll->start(5);
}

} // namespace

class ExchangeTest : public QObject
{
    Q_OBJECT

private slots:
    void login_data();
    void login();
    void failedLogin_data();
    void failedLogin();
    void cancelStopsALoginThatGetsNoAnswer_data();
    void cancelStopsALoginThatGetsNoAnswer();
    void cancelStopsALogoffThatGetsNoAnswer();
    void waitsSayTheyAreAlive_data();
    void waitsSayTheyAreAlive();
    void lateAnswerOfAStoppedExchangeIsNotTaken_data();
    void lateAnswerOfAStoppedExchangeIsNotTaken();
    void tableInSeveralBlocks_data();
    void tableInSeveralBlocks();
    void statusReplies_data();
    void statusReplies();
    void replyNotStored_data();
    void replyNotStored();
    void loginWhoseRepliesAreNotStored_data();
    void loginWhoseRepliesAreNotStored();
};

void ExchangeTest::login_data()
{
    addLineColumns();
    QTest::addColumn<bool>("admin");
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<int>("kind");
    const int serial = int(LinkKind::DirectSerial);
    const int lan = int(LinkKind::Lan);
    const QList<int> nibbleSuper{254, 135, 129, 103, 121};
    QTest::newRow("serial e-code") << serial << false << false << QList<int>{254, 141} << 0;
    QTest::newRow("serial nibble") << serial << true << false << nibbleSuper << 5;
    QTest::newRow("serial e-code admin")
        << serial << false << true << QList<int>{254, 135, 96, 103, 121} << 0;
    QTest::newRow("TCP e-code") << lan << false << false << QList<int>{254, 141} << 0;
    QTest::newRow("TCP nibble") << lan << true << false << nibbleSuper << 5;
}

void ExchangeTest::login()
{
    QFETCH(int, line);
    QFETCH(bool, nibble);
    QFETCH(bool, admin);
    QFETCH(QList<int>, requests);
    QFETCH(int, kind);
    LinkRig rig(LinkKind(line), nibble);
    rig.state.gUserMode = admin ? UserMode::Admin : UserMode::Super;
    rig.state.gSystemKind = 0;

    QVERIFY(rig.link->LoginToSystem());
    QCOMPARE(rig.receivedIds(), requests);
    QCOMPARE(rig.state.gNibbleVariant, nibble);
    QVERIFY(!rig.state.gDetectVariant);
    QCOMPARE(int(rig.state.gSystemKind), kind);
    QVERIFY(rig.system.engine().loggedIn);
    QVERIFY(isOpen(rig));
    QVERIFY(rig.ui.messageLog.shown.isEmpty());
    QVERIFY(!rig.ui.wait.shown);
    QCOMPARE(rig.ui.wait.lines.value(0), QStringLiteral("6027|6020"));
    // The login goes out in the E-code format the link starts with; on a
    // serial line after an ENQ and in a frame.
    QCOMPARE(rig.system.engine().received.value(0), kECodeLogin);
    if (LinkKind(line) == LinkKind::DirectSerial)
        QCOMPARE(rig.system.serialFromPc().left(86), hex("05") + peer::frame(kECodeLogin));
    // The identity record goes to the record codec.
    if (!nibble)
        QCOMPARE(rig.decoded.value(0), (std::pair<int, QByteArray>(254, kIdentity)));
}

void ExchangeTest::failedLogin_data()
{
    addLineColumns();
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("message");
    enum
    {
        Refuse,
        Release,
        NoIdentity
    };
    const int refused = int(LinkState::Refused);
    const QString refusal = QStringLiteral("2302 / 2303");
    for (const int line : {int(LinkKind::DirectSerial), int(LinkKind::Lan)}) {
        const char* name = line == int(LinkKind::Lan) ? "TCP" : "serial";
        QTest::addRow("%s e-code refused", name)
            << line << false << int(Refuse) << refused << refusal;
        QTest::addRow("%s nibble refused", name)
            << line << true << int(Refuse) << refused << refusal;
        // Answered with a release: not accepted.
        QTest::addRow("%s released", name) << line << false << int(Release) << refused << refusal;
        // Accepted without the identity record: a failure, and said so.
        QTest::addRow("%s without identity", name)
            << line << false << int(NoIdentity) << int(LinkState::Failed)
            << QStringLiteral("2309 / 2308");
    }
}

void ExchangeTest::failedLogin()
{
    QFETCH(int, line);
    QFETCH(bool, nibble);
    QFETCH(int, fault);
    QFETCH(int, state);
    QFETCH(QString, message);
    LinkRig rig(LinkKind(line), nibble);
    rig.system.faults().refuseLogin = fault == 0;
    rig.system.faults().releaseOnLogin = fault == 1;
    rig.system.faults().loginWithoutIdentity = fault == 2;
    QVERIFY(!rig.link->LoginToSystem());
    QCOMPARE(int(rig.linkState()), state);
    QCOMPARE(rig.ui.messageLog.shown, QStringList{message});
    QCOMPARE(rig.receivedIds(), QList<int>{254});
    QVERIFY(!isOpen(rig));
    QVERIFY(!rig.ui.wait.shown);
    QVERIFY(rig.decoded.isEmpty());
}

void ExchangeTest::cancelStopsALoginThatGetsNoAnswer_data()
{
    addLineColumns();
    QTest::newRow("serial") << int(LinkKind::DirectSerial) << false;
    QTest::newRow("TCP") << int(LinkKind::Lan) << false;
}

void ExchangeTest::cancelStopsALoginThatGetsNoAnswer()
{
    QFETCH(int, line);
    QFETCH(bool, nibble);
    // The waits of a real line: a serial log-in without an answer would
    // take ten silences of five seconds.
    LinkRig rig(LinkKind(line), nibble, LinkTimings());
    rig.system.faults().silent = true;
    bool cancelOffered = false;
    QElapsedTimer sincePress;
    QTimer::singleShot(300, [&rig, &cancelOffered, &sincePress] {
        cancelOffered = rig.ui.wait.cancelVisible;
        rig.state.gUserCancel = true; // what Cancel in the wait window does
        sincePress.start();
    });
    QVERIFY(!rig.link->LoginToSystem());
    QVERIFY(sincePress.isValid());
    // Well inside one silence of the line, with room for a busy machine.
    QVERIFY2(sincePress.elapsed() < 4000, qPrintable(QString::number(sincePress.elapsed())));
    QVERIFY(cancelOffered);
    QVERIFY(!rig.ui.wait.cancelVisible);
    QVERIFY(!rig.ui.wait.shown);
    QCOMPARE(rig.ui.messageLog.shown, QStringList()); // stopped, not failed
    QVERIFY(!isOpen(rig));
    QVERIFY(!rig.state.gOnLine);
}

// A serial system that no longer answers would hold the log-off's ENQs for
// ten silences of five seconds; Cancel ends them and the PC goes off-line.
void ExchangeTest::cancelStopsALogoffThatGetsNoAnswer()
{
    LinkRig rig(LinkKind::DirectSerial, false, LinkTimings());
    QVERIFY(rig.goOnLine());
    rig.system.faults().silent = true;
    QElapsedTimer sincePress;
    pressCancelOnceSaid(rig, QStringLiteral("9620 1 10, 9621 5"), sincePress);
    bool cancelOffered = false;
    QTimer::singleShot(0, [&rig, &cancelOffered] { cancelOffered = rig.ui.wait.cancelVisible; });

    rig.link->GoOffLine();

    QVERIFY(sincePress.isValid());
    QVERIFY2(sincePress.elapsed() < 1000, qPrintable(QString::number(sincePress.elapsed())));
    QVERIFY(cancelOffered);
    QCOMPARE(rig.ui.wait.lines.last(), QStringLiteral("6026|6020"));
    QVERIFY(!rig.ui.wait.shown);
    QVERIFY(!rig.ui.wait.cancelVisible);
    QVERIFY(!isOpen(rig));
    QVERIFY(!rig.state.gOnLine);
    QCOMPARE(rig.ui.messageLog.shown, QStringList());
}

void ExchangeTest::waitsSayTheyAreAlive_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QList<int>>("attempts");
    QTest::addColumn<QList<int>>("seconds"); // how the waits count down; none: not looked at
    enum
    {
        Silent,
        Busy
    };
    const int serial = int(LinkKind::DirectSerial);
    const int lan = int(LinkKind::Lan);
    QTest::newRow("serial, no answer: every ENQ counted")
        << serial << int(Silent) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QList<int>{1};
    QTest::newRow("TCP, busy answers: every asking again counted")
        << lan << int(Busy) << QList<int>{2, 3, 4} << QList<int>();
    QTest::newRow("TCP, no answer: the reply wait counts down")
        << lan << int(Silent) << QList<int>() << QList<int>{3, 2, 1};
}

// A request that waits shows that it is alive after the wait window's first
// line: the attempt it is on where it asks again, and the seconds its wait
// has left, at least once a second.
void ExchangeTest::waitsSayTheyAreAlive()
{
    QFETCH(int, line);
    QFETCH(int, fault);
    QFETCH(QList<int>, attempts);
    QFETCH(QList<int>, seconds);
    LinkTimings timings = fastTimings();
    timings.sioSilence = 100ms;
    timings.replyWait = 2500ms;
    timings.busyRetry = 20ms;
    LinkRig rig(LinkKind(line), false, timings);
    rig.system.config().tables[77] = "data";
    QVERIFY(rig.goOnLine());
    rig.system.faults().silent = fault == 0;
    rig.system.faults().busyReplies = fault == 1 ? 3 : 0;
    rig.ui.wait.ShowWaitMessage(QStringLiteral("line 1"), QStringLiteral("line 2"));

    rig.link->RequestMsgAndWait(77);

    QCOMPARE(rig.linkState(), fault == 0 ? LinkState::Failed : LinkState::Ok);
    const QString said = rig.ui.wait.lives.join(u'|');
    QVERIFY2(saidAfter(rig.ui.wait.lives, 9620) == attempts, qPrintable(said));
    // Second by second from the whole wait; a last "0" as it ends is no fault.
    if (!seconds.isEmpty())
        QVERIFY2(saidAfter(rig.ui.wait.lives, 9621).mid(0, seconds.size()) == seconds,
                 qPrintable(said));
}

void ExchangeTest::lateAnswerOfAStoppedExchangeIsNotTaken_data()
{
    QTest::addColumn<QByteArray>("late");
    QTest::newRow("no data for 78") << peer::block({78, 0xFF, peer::kPhaseNone, 1, 0xE0});
    QTest::newRow("78 busy") << peer::block({78, 0xFF, peer::kPhaseNone, 1, 0xE3});
    QTest::newRow("the data of 78")
        << peer::block({78, 0xFF, peer::kPhaseRequest, 1, 0xEF}, "late");
    // A sending of 77 stopped before: its answer is not the table.
    QTest::newRow("an upload block of 77 acknowledged")
        << peer::block({77, 0xFF, quint8(LinkPhase::UploadOne), 1, 0xE1});
    QTest::newRow("an upload block of 77 without data")
        << peer::block({77, 0xFF, quint8(LinkPhase::UploadOne), 1, 0xE0});
}

// The answer to an exchange the user stopped (a request of 78, the sending
// of 77) can come while the next request waits: it is not the request's,
// which waits on for its own.
void ExchangeTest::lateAnswerOfAStoppedExchangeIsNotTaken()
{
    QFETCH(QByteArray, late);
    LinkRig rig(LinkKind::Lan);
    rig.system.config().tables[77] = "data";
    QVERIFY(rig.goOnLine());
    rig.decoded.clear();
    rig.system.faults().silent = true;
    QTimer::singleShot(0, [&rig] { rig.state.gUserCancel = true; });
    rig.link->RequestMsgAndWait(78);
    QCOMPARE(rig.linkState(), LinkState::Failed);
    QVERIFY(rig.ui.messageLog.shown.isEmpty());

    rig.system.faults().silent = false;
    rig.system.faults().delayMs = 200;
    QTimer::singleShot(0, [&rig, late] { rig.system.tcp().sendUnsolicited(late); });
    rig.link->RequestMsgAndWait(77);

    QCOMPARE(rig.linkState(), LinkState::Ok);
    QCOMPARE(rig.requestsFor(77), 1);
    QCOMPARE(rig.decoded, (QList<std::pair<int, QByteArray>>{{77, QByteArray("data")}}));
    QVERIFY(rig.ui.messageLog.shown.isEmpty());
}

void ExchangeTest::tableInSeveralBlocks_data()
{
    addLineColumns();
    QTest::addColumn<int>("dataStatus"); // of the blocks before the last; -1 as usual
    for (const int line : {int(LinkKind::DirectSerial), int(LinkKind::Lan)}) {
        const char* name = line == int(LinkKind::Lan) ? "TCP" : "serial";
        QTest::addRow("%s e-code", name) << line << false << -1;
        QTest::addRow("%s nibble", name) << line << true << -1;
        // E-code reads the whole status byte: the nibble variant's control
        // codes on a data block are data.
        for (const int status : {0x00, 0x02})
            QTest::addRow("%s e-code, data blocks with status 0x0%d", name, status)
                << line << false << status;
    }
}

void ExchangeTest::tableInSeveralBlocks()
{
    QFETCH(int, line);
    QFETCH(bool, nibble);
    QFETCH(int, dataStatus);
    LinkRig rig(LinkKind(line), nibble);
    const QByteArray table = tableData(50); // 51 blocks
    rig.system.config().tables[77] = table;
    rig.system.faults().dataBlockStatus = dataStatus;
    QVERIFY(rig.goOnLine());
    rig.decoded.clear();
    rig.system.engine().acks = 0;

    rig.link->RequestMsgAndWait(77);
    QCOMPARE(rig.linkState(), LinkState::Ok);
    QCOMPARE(rig.decoded, (QList<std::pair<int, QByteArray>>{{77, table}}));
    QCOMPARE(rig.link->context().gRxData, table);
    // Acknowledged after the 24th and 48th blocks and after the last.
    QVERIFY(comm::waitUntil([&] { return rig.system.engine().acks == 3; }, 1000ms));
    QCOMPARE(rig.ui.wait.progress, TelephoneLink::kProgressMax);
    QCOMPARE(rig.link->context().gCurMsgId, quint8(255));
    QVERIFY(rig.ui.messageLog.shown.isEmpty());
}

void ExchangeTest::statusReplies_data()
{
    addLineColumns();
    QTest::newRow("serial") << int(LinkKind::DirectSerial) << false;
    QTest::newRow("TCP") << int(LinkKind::Lan) << false;
    QTest::newRow("TCP nibble") << int(LinkKind::Lan) << true;
}

void ExchangeTest::statusReplies()
{
    QFETCH(int, line);
    QFETCH(bool, nibble);
    LinkRig rig(LinkKind(line), nibble);
    QVERIFY(rig.goOnLine());
    rig.decoded.clear();
    rig.link->RequestMsgAndWait(77);
    QCOMPARE(rig.linkState(), LinkState::NoData);

    // Busy answers make the request go out again.
    rig.system.config().tables[77] = "data";
    rig.system.faults().busyReplies = 3;
    rig.link->RequestMsgAndWait(77);
    QCOMPARE(rig.linkState(), LinkState::Ok);
    QCOMPARE(rig.requestsFor(77), 5);
    QCOMPARE(rig.decoded.value(0).second, QByteArray("data"));
    QVERIFY(rig.ui.messageLog.shown.isEmpty());

    // A refusal is a refusal, not a success, and the caller reports it.
    rig.decoded.clear();
    rig.system.faults().refuseRequests = true;
    rig.link->RequestMsgAndWait(77);
    QCOMPARE(rig.linkState(), LinkState::Refused);
    QVERIFY(rig.decoded.isEmpty());
    QVERIFY(rig.ui.messageLog.shown.isEmpty());

    // Ten busy answers in a row fail the exchange.
    rig.system.faults().refuseRequests = false;
    rig.system.faults().busyReplies = 10;
    rig.link->RequestMsgAndWait(77);
    QCOMPARE(rig.linkState(), LinkState::Failed);
    QCOMPARE(rig.ui.messageLog.shown, QStringList{QStringLiteral("2309 / 2308")});
    QCOMPARE(rig.system.faults().busyReplies, 0);
}

void ExchangeTest::replyNotStored_data()
{
    addEveryLineAndVariant();
}

// A whole reply that the working copy does not take is no good exchange,
// though the line stands; the caller tells it with the reason.
void ExchangeTest::replyNotStored()
{
    QFETCH(int, line);
    QFETCH(bool, nibble);
    LinkRig rig(LinkKind(line), nibble);
    rig.system.config().tables[77] = tableData(2);
    rig.system.config().tables[78] = "next";
    QVERIFY(rig.goOnLine());
    rig.decoded.clear();
    rig.notStoredId = 77;

    rig.link->RequestMsgAndWait(77);

    QCOMPARE(rig.linkState(), LinkState::NotStored);
    QCOMPARE(rig.link->context().storeFailure, QStringLiteral("disk I/O error"));
    QVERIFY(rig.decoded.isEmpty());
    QCOMPARE(rig.requestsFor(77), 1); // the reply came whole: not asked again
    QVERIFY(rig.ui.messageLog.shown.isEmpty());
    QVERIFY(isOpen(rig));
    rig.link->reportNotStored();
    QCOMPARE(rig.ui.messageLog.shown, QStringList{QStringLiteral("9640\r\ndisk I/O error / 2024")});
    QVERIFY(!rig.ui.wait.shown);

    // The next exchange starts afresh.
    rig.link->RequestMsgAndWait(78);
    QCOMPARE(rig.linkState(), LinkState::Ok);
    QCOMPARE(rig.link->context().storeFailure, QString());
    QCOMPARE(rig.decoded, (QList<std::pair<int, QByteArray>>{{78, "next"}}));
}

void ExchangeTest::loginWhoseRepliesAreNotStored_data()
{
    addLineColumns();
    QTest::addColumn<int>("notStored");
    QTest::addColumn<QList<int>>("requests");
    const int serial = int(LinkKind::DirectSerial);
    const int lan = int(LinkKind::Lan);
    QTest::newRow("serial, the identity") << serial << false << 254 << QList<int>{254};
    QTest::newRow("TCP, the identity") << lan << false << 254 << QList<int>{254};
    QTest::newRow("serial, the options after it") << serial << false << 141 << QList<int>{254, 141};
    QTest::newRow("TCP nibble, the country") << lan << true << 135 << QList<int>{254, 135};
}

// The log-in does not go on over what the system sent but the working copy
// did not take: it fails, and says why.
void ExchangeTest::loginWhoseRepliesAreNotStored()
{
    QFETCH(int, line);
    QFETCH(bool, nibble);
    QFETCH(int, notStored);
    QFETCH(QList<int>, requests);
    LinkRig rig(LinkKind(line), nibble);
    rig.system.config().tables[141] = "options";
    rig.system.config().tables[135] = hex("01");
    rig.notStoredId = notStored;

    QVERIFY(!rig.link->LoginToSystem());

    QCOMPARE(rig.linkState(), LinkState::NotStored);
    QList<int> asked;
    for (const QByteArray& msg : rig.system.engine().received)
        if (quint8(msg[7]) == 0xFF || quint8(msg[7]) == 0xEF) // not acknowledgements
            asked << quint8(msg[1]);
    QCOMPARE(asked, requests);
    QCOMPARE(rig.ui.messageLog.shown, QStringList{QStringLiteral("9640\r\ndisk I/O error / 2024")});
    QVERIFY(!isOpen(rig));
    QVERIFY(!rig.ui.wait.shown);
}

VARNIK_TEST_GUILESS_MAIN(ExchangeTest)
} // namespace exchange_test
#include "exchange_test.moc"
