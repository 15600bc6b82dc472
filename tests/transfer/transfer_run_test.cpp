// Whole uploads and downloads against the simulated system: the phases the
// system sees, the tables that come back, the user's file untouched by a
// download that does not finish, and the completion box.

#include <QtTest>

#include "support/test_main.h"

#include "transfer_rig.h"

namespace transfer_run_test {

namespace {

using Kind = TransferOutcome::Kind;

} // namespace

class TransferRunTest : public QObject
{
    Q_OBJECT

private slots:
    void uploadedThenDownloadedTablesAreEqual_data();
    void uploadedThenDownloadedTablesAreEqual();
    void unfinishedDownloadKeepsTheFile_data();
    void unfinishedDownloadKeepsTheFile();
    void completionBoxShowsTheElapsedTime_data();
    void completionBoxShowsTheElapsedTime();
    void tablesWithoutALayoutAreLeftOutAndCounted_data();
    void tablesWithoutALayoutAreLeftOutAndCounted();
    void cancelledUploadSaysHowManyTablesWent_data();
    void cancelledUploadSaysHowManyTablesWent();
    void droppedUploadSaysHowManyTablesWent_data();
    void droppedUploadSaysHowManyTablesWent();
    void refusedUploadSaysTheSystemRefusedIt_data();
    void refusedUploadSaysTheSystemRefusedIt();
    void textsTheCodePageLacksAreNamedBeforeAnythingGoes_data();
    void textsTheCodePageLacksAreNamedBeforeAnythingGoes();
    void textsLongerThanTheLinkCarriesAreNamedBeforeAnythingGoes_data();
    void textsLongerThanTheLinkCarriesAreNamedBeforeAnythingGoes();
    void tablesThatCannotBeSentAreNamedOnceWhereTheRunEnds_data();
    void tablesThatCannotBeSentAreNamedOnceWhereTheRunEnds();
};

void TransferRunTest::uploadedThenDownloadedTablesAreEqual_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("emptied"); // a table of the user's file left empty
    QTest::addColumn<Phases>("phases");

    const quint8 first = quint8(LinkPhase::UploadFirst);
    const quint8 next = quint8(LinkPhase::UploadNext);
    const quint8 last = quint8(LinkPhase::UploadLast);
    for (const int line : {kLan, kSerial}) {
        QTest::addRow("%s, all tables", lineName(line))
            << line << QString() << Phases{{11, first}, {12, next}, {13, last}};
        // The first and last phases go with the first and last table sent.
        QTest::addRow("%s, empty first table", lineName(line))
            << line << "401" << Phases{{12, first}, {13, last}};
        QTest::addRow("%s, empty last table", lineName(line))
            << line << "403" << Phases{{11, first}, {12, last}};
    }
}

void TransferRunTest::uploadedThenDownloadedTablesAreEqual()
{
    QFETCH(int, line);
    QFETCH(QString, emptied);
    QFETCH(Phases, phases);
    TransferRig rig(line);
    if (!emptied.isEmpty()) {
        auto db = dao::Database::open(rig.userPath);
        QVERIFY_RESULT(db);
        QVERIFY_RESULT(db->deleteRows(emptied));
    }
    QVERIFY(rig.goOnLine());
    rig.useFile(rig.userPath);

    const TransferOutcome sent = rig.run(TransferDirection::Upload);

    QCOMPARE(int(sent.kind), int(Kind::Done));
    QCOMPARE(rig.system.engine().uploadPhases, phases);
    const auto& headers = rig.system.engine().uploadHeaders;
    QCOMPARE(quint8(headers.first()[3]), quint8(LinkPhase::UploadFirst));
    QCOMPARE(quint8(headers.last()[3]), quint8(LinkPhase::UploadLast));
    QVERIFY(sent.completionBox.startsWith(
        emptied.isEmpty() ? QStringLiteral("2260\r\n3 of 3 sent.\r\n2310 [ ")
                          : QStringLiteral("2260\r\n2 of 3 sent. 1 empty.\r\n2310 [ ")));
    QCOMPARE(rig.state.gTransferMode, quint8(0));
    QCOMPARE(rig.state.gWorkDb.path(), ProgramPaths::workDbPath());

    // Into a new file whose tables hold a row of their own: the system has
    // no data for a table that was empty, which keeps its row.
    const QString newPath = rig.dir.filePath(QStringLiteral("new.db"));
    makeWithScript(newPath, QString::fromLatin1(kTables) +
                                QStringLiteral("INSERT INTO \"401\" VALUES (999, 9, 'OLD');\n"
                                               "INSERT INTO \"402\" VALUES (99, 99);\n"
                                               "INSERT INTO \"403\" VALUES (999, 'OLD');\n"));
    const QStringList oldRowsOfEmptied =
        emptied.isEmpty() ? QStringList() : rig.rowsOf(newPath, emptied);
    rig.useFile(newPath);

    const TransferOutcome fetched = rig.run(TransferDirection::Download);

    QCOMPARE(int(fetched.kind), int(Kind::Done));
    QVERIFY(fetched.completionBox.startsWith(
        emptied.isEmpty() ? QStringLiteral("2262\r\n3 of 3 came.\r\n")
                          : QStringLiteral("2262\r\n2 of 3 came. 1 not given.\r\n")));
    for (const QString& table : kTableNames)
        QCOMPARE(rig.rowsOf(newPath, table),
                 table == emptied ? oldRowsOfEmptied : rig.rowsOf(rig.userPath, table));
    QVERIFY(!QFile::exists(newPath + QStringLiteral(".download")));
    QCOMPARE(rig.state.gTransferMode, quint8(0));
    QCOMPARE(rig.ui.states, (QList<UiState>{UiState::OnLine, UiState::OnLine}));
    QCOMPARE(rig.ui.messageLog.shown.size(), 2);
}

void TransferRunTest::unfinishedDownloadKeepsTheFile_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("blocksBeforeDrop");
    QTest::addColumn<int>("failMsgId");
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("started");
    QTest::addColumn<bool>("newFile"); // the file was made for the download
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("box");

    const int failed = int(Kind::Failed);
    const int cancelled = int(Kind::Cancelled);
    const QList<int> all{0, 1, 2};
    const QString kept = QStringLiteral("2263 / 2261");
    for (const int line : {kLan, kSerial}) {
        QTest::addRow("%s, line dropped in the first table", lineName(line))
            << line << 1 << -1 << -1 << failed << QList<int>{0} << false << "Down lost: 0/3."
            << kept;
        QTest::addRow("%s, line dropped in the last table", lineName(line))
            << line << 5 << -1 << -1 << failed << all << false << "Down lost: 2/3." << kept;
        QTest::addRow("%s, failed exchange", lineName(line))
            << line << -1 << 12 << -1 << failed << QList<int>{0, 1} << false << "Down lost: 1/3."
            << kept;
        // Cancel is taken once the current table's exchange has ended: the
        // first table had come.
        QTest::addRow("%s, cancel", lineName(line))
            << line << -1 << -1 << 1 << cancelled << QList<int>{0, 1} << false
            << "Down cancelled: 1/3." << kept;
    }
    // Into a file made for the download, which is not kept: the messages
    // do not say that it is.
    const QString noFile = QStringLiteral("9554 / 2261");
    QTest::newRow("new file, line dropped")
        << kLan << 5 << -1 << -1 << failed << all << true << "New file down lost: 2/3." << noFile;
    QTest::newRow("new file, cancel") << kLan << -1 << -1 << 1 << cancelled << QList<int>{0, 1}
                                      << true << "New file down cancelled: 1/3." << noFile;
}

void TransferRunTest::unfinishedDownloadKeepsTheFile()
{
    QFETCH(int, line);
    QFETCH(int, blocksBeforeDrop);
    QFETCH(int, failMsgId);
    QFETCH(int, cancelAt);
    QFETCH(int, kind);
    QFETCH(QList<int>, started);
    QFETCH(bool, newFile);
    QFETCH(QString, caption);
    QFETCH(QString, box);
    TransferRig rig(line);
    // What the system holds differs from the file in every table.
    rig.system.config().tables = {
        {11, ascending(1, 7 * 25)}, {12, ascending(100, 4)}, {13, ascending(30, 8 * 12)}};
    QVERIFY(rig.goOnLine());
    rig.useFile(rig.userPath);
    const QByteArray before = fileBytes(rig.userPath);
    rig.system.faults().runBlocksBeforeDrop = blocksBeforeDrop;
    rig.system.faults().failMsgId = failMsgId;
    rig.progress.cancelAt = cancelAt;

    TransferRun run(rig.state, *rig.link, rig.ui, rig.progress);
    run.setNewFile(newFile);
    const TransferOutcome outcome = run.run(TransferDirection::Download, kEntries);

    QCOMPARE(int(outcome.kind), kind);
    QCOMPARE(rig.progress.started, started);
    QCOMPARE(fileBytes(rig.userPath), before);
    QVERIFY(!QFile::exists(rig.userPath + QStringLiteral(".download")));
    QCOMPARE(rig.state.gTransferMode, quint8(0));
    QVERIFY(outcome.completionBox.isEmpty());
    QVERIFY2(rig.ui.messageLog.shown.contains(box), qPrintable(rig.ui.messageLog.shown.join(u',')));
    // The window says how far the run got.
    QCOMPARE(rig.progress.captions, QStringList{caption});
    QCOMPARE(outcome.linkFailed, kind == int(Kind::Failed));
    if (kind == int(Kind::Cancelled)) {
        QVERIFY(rig.state.gOnLine);
        QCOMPARE(rig.state.gWorkDb.path(), ProgramPaths::workDbPath());
        QCOMPARE(rig.ui.states, QList<UiState>{UiState::OnLine});
    } else {
        // Off-line without a log-off, the user's file the working database.
        QVERIFY(!rig.state.gOnLine);
        QCOMPARE(rig.state.gWorkDb.path(), rig.userPath);
        QVERIFY(!rig.ui.states.contains(UiState::OnLine));
    }
}

void TransferRunTest::completionBoxShowsTheElapsedTime_data()
{
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<QString>("time");
    QTest::newRow("75 s") << qint64(75'000) << "[ 1 : 15 ]";
    QTest::newRow("part seconds drop") << qint64(75'999) << "[ 1 : 15 ]";
    QTest::newRow("9 s") << qint64(9'000) << "[ 0 : 9 ]";
}

void TransferRunTest::completionBoxShowsTheElapsedTime()
{
    QFETCH(qint64, elapsedMs);
    QFETCH(QString, time);
    TransferRig rig(kLan);
    QVERIFY(rig.goOnLine());
    rig.useFile(rig.userPath);
    QList<qint64> ticks{5'000, 5'000 + elapsedMs};
    auto clock = [&ticks] {
        return ticks.size() > 1 ? ticks.takeFirst() : ticks.first();
    };

    const TransferOutcome outcome = rig.run(TransferDirection::Download, clock);

    const QString box = QStringLiteral("2262\r\n0 of 3 came. 3 not given.\r\n2310 ") + time;
    QCOMPARE(outcome.completionBox, box);
    QCOMPARE(rig.ui.messageLog.shown, QStringList{box + QStringLiteral(" / 2261")});
}

void TransferRunTest::tablesWithoutALayoutAreLeftOutAndCounted_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("counts");
    QTest::newRow("upload") << int(TransferDirection::Upload) << "3 of 4 sent. 1 without layout.";
    QTest::newRow("download") << int(TransferDirection::Download)
                              << "3 of 4 came. 1 without layout.";
}

void TransferRunTest::tablesWithoutALayoutAreLeftOutAndCounted()
{
    QFETCH(int, direction);
    QFETCH(QString, counts);
    TransferRig rig(kLan);
    QVERIFY(rig.goOnLine());
    rig.useFile(rig.userPath);
    // What the system holds for a download; message 99 has no layout here,
    // though the system would give it.
    rig.system.config().tables = {{11, ascending(1, 7 * 2)},
                                  {12, ascending(100, 2)},
                                  {13, ascending(30, 8)},
                                  {99, ascending(1, 4)}};
    const TransferEntries entries = kEntries + TransferEntries{{99, QStringLiteral("Unknown")}};

    const TransferOutcome outcome = TransferRun(rig.state, *rig.link, rig.ui, rig.progress)
                                        .run(TransferDirection(direction), entries);

    QCOMPARE(int(outcome.kind), int(Kind::Done));
    QCOMPARE(outcome.completionBox.section(QStringLiteral("\r\n"), 1, 1), counts);
    // No box for the table left out: the completion box alone.
    QCOMPARE(rig.ui.messageLog.shown.size(), 1);
    // Nothing of it went either way.
    QVERIFY(!rig.system.engine().uploads.contains(99));
    for (const QByteArray& message : rig.system.engine().received)
        QVERIFY(quint8(message[1]) != 99);
}

void TransferRunTest::cancelledUploadSaysHowManyTablesWent_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<QString>("caption");
    for (const int line : {kLan, kSerial}) {
        // Pressed while the second table goes: it does not reach the system.
        QTest::addRow("%s, in the second table", lineName(line))
            << line << 1 << "Up cancelled: 1/3.";
        QTest::addRow("%s, in the last table", lineName(line)) << line << 2 << "Up cancelled: 2/3.";
    }
}

void TransferRunTest::cancelledUploadSaysHowManyTablesWent()
{
    QFETCH(int, line);
    QFETCH(int, cancelAt);
    QFETCH(QString, caption);
    TransferRig rig(line);
    QVERIFY(rig.goOnLine());
    rig.useFile(rig.userPath);
    rig.progress.cancelAt = cancelAt;

    const TransferOutcome outcome = rig.run(TransferDirection::Upload);

    QCOMPARE(int(outcome.kind), int(Kind::Cancelled));
    QCOMPARE(outcome.tally.moved, cancelAt);
    QCOMPARE(rig.system.engine().uploads.size(), cancelAt);
    QCOMPARE(rig.progress.captions, QStringList{caption});
    QVERIFY(outcome.completionBox.isEmpty());
    QVERIFY(rig.state.gOnLine);
    QCOMPARE(rig.state.gTransferMode, quint8(0));
    QCOMPARE(rig.state.gWorkDb.path(), ProgramPaths::workDbPath());
}

void TransferRunTest::droppedUploadSaysHowManyTablesWent_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("blocksTakenIn");
    QTest::addColumn<QString>("caption");
    // 401 goes in three blocks, 402 in one, 403 in two. The count is the
    // run's, whatever the line: serial, where a silent system costs ten
    // silences, has one case of it.
    QTest::newRow("TCP, in the first table") << kLan << 2 << "Up lost: 0/3.";
    QTest::newRow("TCP, in the second table") << kLan << 3 << "Up lost: 1/3.";
    QTest::newRow("TCP, in the last table") << kLan << 5 << "Up lost: 2/3.";
    QTest::newRow("serial, in the second table") << kSerial << 3 << "Up lost: 1/3.";
    // The serial device goes away while the second table goes (-1).
    QTest::newRow("serial device unplugged") << kSerial << -1 << "Up lost: 1/3.";
}

void TransferRunTest::droppedUploadSaysHowManyTablesWent()
{
    QFETCH(int, line);
    QFETCH(int, blocksTakenIn);
    QFETCH(QString, caption);
    TransferRig rig(line);
    QVERIFY(rig.goOnLine());
    rig.useFile(rig.userPath);
    const bool unplug = blocksTakenIn < 0;
    if (unplug)
        rig.progress.whileMoving = [&rig](int entry) {
            if (entry == 1)
                rig.system.unplugSerial();
        };
    else
        rig.system.faults().dropAfterUploadBlocks = blocksTakenIn;

    const TransferOutcome outcome = rig.run(TransferDirection::Upload);

    QCOMPARE(int(outcome.kind), int(Kind::Failed));
    QVERIFY(outcome.linkFailed);
    QCOMPARE(rig.progress.captions, QStringList{caption});
    QCOMPARE(outcome.tally.moved, int(rig.system.engine().uploads.size()));
    QVERIFY(outcome.completionBox.isEmpty());
    // Off-line without a log-off; the link has said why, a device that went
    // away by its name.
    QVERIFY(!rig.state.gOnLine);
    QCOMPARE(rig.state.gTransferMode, quint8(0));
    QCOMPARE(rig.system.engine().logoffs, 0);
    QCOMPARE(rig.ui.messageLog.shown.size(), 1);
    if (unplug)
        QCOMPARE(rig.ui.messageLog.shown.first(),
                 QStringLiteral("2279\r\n9589 %1 / 2280").arg(rig.system.serialPath()));
    else if (line == kLan)
        QCOMPARE(rig.ui.messageLog.shown.first(), QStringLiteral("2279 / 2280"));
}

void TransferRunTest::refusedUploadSaysTheSystemRefusedIt_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("caption");
    QTest::newRow("TCP") << kLan << "Up refused: 0/3.";
    QTest::newRow("serial") << kSerial << "Up refused: 0/3.";
}

// A system that refuses the first table: the run stops there, off-line as
// after a failed link, and its caption says the system refused it, not that
// the link failed.
void TransferRunTest::refusedUploadSaysTheSystemRefusedIt()
{
    QFETCH(int, line);
    QFETCH(QString, caption);
    TransferRig rig(line);
    QVERIFY(rig.goOnLine());
    rig.useFile(rig.userPath);
    rig.system.faults().statusUploads = 1000;
    rig.system.faults().uploadStatusCode = 2;

    const TransferOutcome outcome = rig.run(TransferDirection::Upload);

    QCOMPARE(int(outcome.kind), int(Kind::Failed));
    QCOMPARE(rig.progress.captions, QStringList{caption});
    QCOMPARE(outcome.tally.moved, 0);
    QVERIFY(rig.system.engine().uploads.isEmpty());
    QVERIFY(!rig.state.gOnLine);
}

void TransferRunTest::textsTheCodePageLacksAreNamedBeforeAnythingGoes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("letGo");
    QTest::addColumn<int>("sent");
    QTest::newRow("under English, stopped") << 0 << false << 0;
    QTest::newRow("under English, let go") << 0 << true << 3;
    QTest::newRow("under Korean nothing is asked") << 1 << false << 3;
}

// A file whose names were saved under Korean, uploaded under English.
void TransferRunTest::textsTheCodePageLacksAreNamedBeforeAnythingGoes()
{
    QFETCH(int, language);
    QFETCH(bool, letGo);
    QFETCH(int, sent);
    TransferRig rig(kLan,
                    QStringLiteral("CREATE TABLE \"404\" (\"no\" SHORT, \"passcode\" TEXT(4));\n"),
                    layout(14, 404, {2, 4}),
                    QStringLiteral("UPDATE \"403\" SET \"text\" = '김민수' WHERE \"no\" = 302;\n"
                                   "UPDATE \"401\" SET \"name\" = '박' WHERE \"port_no\" = 4;\n"
                                   "INSERT INTO \"404\" VALUES (1, '12가');\n"));
    QVERIFY(rig.goOnLine());
    rig.useFile(rig.userPath);
    rig.state.gUseLang = quint8(language);
    rig.state.gLangTexts.insert(9927, 0, QStringLiteral("Lacking:"));
    rig.state.gLangTexts.insert(9928, 0, QStringLiteral("MMC %1, record %2, %3: \"%4\" (%5)"));
    rig.state.gLangTexts.insert(9930, 0, QStringLiteral("Send?"));
    rig.state.gLangTexts.insert(9960, 0, QStringLiteral("MMC %1, record %2, %3: not shown"));
    rig.ui.messageLog.answers = {letGo ? UserMessages::Answer::Yes : UserMessages::Answer::No};

    const TransferOutcome outcome =
        TransferRun(rig.state, *rig.link, rig.ui, rig.progress)
            .run(TransferDirection::Upload,
                 kEntries + TransferEntries{{14, QStringLiteral("404 Passcodes")}});

    QCOMPARE(int(outcome.kind), int(sent == 0 ? Kind::Cancelled : Kind::Done));
    QCOMPARE(rig.system.engine().uploads.size(), sent == 0 ? 0 : sent + 1);
    if (language == 1) {
        QVERIFY(rig.ui.messageLog.shown.isEmpty() ||
                !rig.ui.messageLog.shown.first().startsWith(QStringLiteral("Lacking:")));
        return;
    }
    // Named table by table, record by record, before anything went; the
    // passcode by its field alone: neither it nor a mask of it, whose "*"
    // is no letter of the file.
    const QString warning = rig.ui.messageLog.shown.first();
    QCOMPARE(warning.section(u'/', 0, 0).trimmed(),
             QStringLiteral("Lacking:\r\nMMC 401, record 4, name: \"박\" (박)\r\n"
                            "MMC 403, record 3, text: \"김민수\" (김)\r\n"
                            "MMC 404, record 1, passcode: not shown\r\n\r\nSend?"));
    QVERIFY(!warning.contains(u'*'));
    QVERIFY(!warning.contains(QStringLiteral("12")));
}

void TransferRunTest::textsLongerThanTheLinkCarriesAreNamedBeforeAnythingGoes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("answers"); // 1 Yes, 0 No, box by box
    QTest::addColumn<bool>("lacking");       // a text also lacks a letter
    QTest::addColumn<bool>("sent");
    // Kinds 17 and 18 send 713 by a layout of its own, the tenant first.
    for (const int kind : {1, 17}) {
        QTest::addRow("kind %d, stopped", kind) << kind << QList<int>{0} << false << false;
        QTest::addRow("kind %d, let go", kind) << kind << QList<int>{1} << false << true;
    }
    // Two warnings, each of which may stop the upload.
    QTest::newRow("letters let go, lengths stopped") << 1 << QList<int>{1, 0} << true << false;
    QTest::newRow("both let go") << 1 << QList<int>{1, 1} << true << true;
}

// 713 texts of 30 characters, written into the file by another program,
// where the link carries 14.
void TransferRunTest::textsLongerThanTheLinkCarriesAreNamedBeforeAnythingGoes()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, answers);
    QFETCH(bool, lacking);
    QFETCH(bool, sent);
    const QString table713 =
        QStringLiteral("CREATE TABLE \"713\" (\"entry_no\" SHORT, \"tenant_no\" SHORT, "
                       "\"d_number\" BYTE, \"i_text\" TEXT(30), \"a_text\" TEXT(30));\n");
    const QString full = QStringLiteral("Reception desk of the north 01");
    QString rows = QStringLiteral("INSERT INTO \"713\" VALUES (0, 0, 1, 'Short', NULL);\n"
                                  "INSERT INTO \"713\" VALUES (1, 0, 2, '%1', 'Fits in 14');\n"
                                  "INSERT INTO \"713\" VALUES (2, 1, 3, NULL, '%1');\n")
                       .arg(full);
    if (lacking)
        rows += QStringLiteral("UPDATE \"403\" SET \"text\" = '김' WHERE \"no\" = 300;\n");
    TransferRig rig(kLan, table713, layout(156, 713, {2, 2, 1, 14, 14}), rows);
    QVERIFY(rig.goOnLine());
    setIdentity(rig.state, 1, kind);
    rig.useFile(rig.userPath);
    rig.state.gLangTexts.insert(9927, 0, QStringLiteral("Lacking:"));
    rig.state.gLangTexts.insert(9928, 0, QStringLiteral("MMC %1, record %2, %3: %4 %5"));
    rig.state.gLangTexts.insert(9930, 0, QStringLiteral("Send?"));
    rig.state.gLangTexts.insert(9961, 0, QStringLiteral("Longer:"));
    rig.state.gLangTexts.insert(9962, 0,
                                QStringLiteral("MMC %1, record %2, %3: %4 held, %5 carried"));
    rig.state.gLangTexts.insert(9963, 0, QStringLiteral("Cut?"));
    for (const int answer : answers)
        rig.ui.messageLog.answers << (answer ? UserMessages::Answer::Yes
                                             : UserMessages::Answer::No);

    const TransferOutcome outcome =
        TransferRun(rig.state, *rig.link, rig.ui, rig.progress)
            .run(TransferDirection::Upload,
                 kEntries + TransferEntries{{156, QStringLiteral("713 Texts")}});

    // Each text the link cannot carry whole is named, with what it holds
    // and what the link carries, before anything went.
    const QStringList& shown = rig.ui.messageLog.shown;
    QVERIFY(shown.size() >= answers.size());
    QCOMPARE(shown.at(answers.size() - 1).section(u'/', 0, 0).trimmed(),
             QStringLiteral("Longer:\r\nMMC 713, record 2, i_text: 30 held, 14 carried\r\n"
                            "MMC 713, record 3, a_text: 30 held, 14 carried\r\n\r\nCut?"));
    if (lacking)
        QVERIFY(shown.first().startsWith(QStringLiteral("Lacking:\r\nMMC 403, record 1, text")));
    if (!sent) {
        QCOMPARE(int(outcome.kind), int(Kind::Cancelled));
        QVERIFY(rig.system.engine().uploads.isEmpty());
        QVERIFY(rig.state.gOnLine);
        QCOMPARE(rig.state.gWorkDb.path(), ProgramPaths::workDbPath());
        return;
    }
    // Let go, they go cut to what the link carries, as the system keeps them.
    QCOMPARE(int(outcome.kind), int(Kind::Done));
    QCOMPARE(outcome.tally.moved, 4);
    const QByteArray texts = rig.system.config().tables.value(156);
    QCOMPARE(texts.size(), 3 * 33);
    QCOMPARE(texts.mid(33 + 5, 14), full.left(14).toLatin1());
    QCOMPARE(texts.mid(2 * 33 + 19, 14), full.left(14).toLatin1());
}

void TransferRunTest::tablesThatCannotBeSentAreNamedOnceWhereTheRunEnds_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("fault");      // none, cancel or drop, in the last table
    QTest::addColumn<bool>("twoUnsendable"); // 403 too, besides 401
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("counts"); // of the completion box

    for (const int line : {kLan, kSerial})
        QTest::addRow("%s, two tables, to the end", lineName(line)) << line << "none" << true << ""
                                                                    << "1 of 3 sent. 2 unsendable.";
    QTest::newRow("one table, to the end") << kLan << "none" << false << ""
                                           << "2 of 3 sent. 1 unsendable.";
    // 402 had gone of the two that could; 403 did not.
    QTest::newRow("cancelled in the last table")
        << kLan << "cancel" << false << "Up cancelled: 1/2."
        << "";
    QTest::newRow("line lost in the last table") << kLan << "drop" << false << "Up lost: 1/2."
                                                 << "";
}

// A file written by another program, with values its tables cannot send:
// the run passes them over without a box, which would hide the window's
// Cancel, and names them all once, where it ends.
void TransferRunTest::tablesThatCannotBeSentAreNamedOnceWhereTheRunEnds()
{
    QFETCH(int, line);
    QFETCH(QString, fault);
    QFETCH(bool, twoUnsendable);
    QFETCH(QString, caption);
    QFETCH(QString, counts);
    QString rows = QStringLiteral("UPDATE \"401\" SET \"kind\" = 300 WHERE \"port_no\" = 4;\n");
    if (twoUnsendable)
        rows += QStringLiteral("UPDATE \"403\" SET \"no\" = -5 WHERE \"no\" = 302;\n");
    TransferRig rig(line, {}, {}, rows);
    QVERIFY(rig.goOnLine());
    rig.useFile(rig.userPath);
    rig.state.gLangTexts.insert(9964, 0, QStringLiteral("Not sent:"));
    // While the last table goes, the run has shown no box.
    int boxesWhileMoving = -1;
    rig.progress.whileMoving = [&rig, &boxesWhileMoving](int entry) {
        if (entry == 2 && boxesWhileMoving < 0)
            boxesWhileMoving = int(rig.ui.messageLog.shown.size());
    };
    if (fault == u"cancel")
        rig.progress.cancelAt = 2;
    if (fault == u"drop")
        rig.system.faults().dropAfterUploadBlocks = 2; // 402's one, 403's first

    const TransferOutcome outcome = rig.run(TransferDirection::Upload);

    const QString why401 = QStringLiteral("401 Ports: Table 401, record 4, field 1 (kind): \"300\" "
                                          "cannot be sent as a byte (0 to 255)");
    const QString why403 = QStringLiteral("403 Names: Table 403, record 3, field 0 (no): \"-5\" "
                                          "cannot be sent as a 16-bit number (0 to 65535)");
    const QStringList named = twoUnsendable ? QStringList{why401, why403} : QStringList{why401};
    const QString unsent = QStringLiteral("Not sent:\r\n") + named.join(QStringLiteral("\r\n"));
    const QStringList& boxes = rig.ui.messageLog.shown;
    if (fault == u"none") {
        if (!twoUnsendable)
            QCOMPARE(boxesWhileMoving, 0);
        // One box: the completion box, whose count is the tables it names.
        QCOMPARE(int(outcome.kind), int(Kind::Done));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(outcome.completionBox.section(QStringLiteral("\r\n"), 1, 1), counts);
        QVERIFY(outcome.completionBox.endsWith(QStringLiteral("]\r\n") + unsent));
        QCOMPARE(outcome.tally.unsendable, int(named.size()));
        QCOMPARE(outcome.tally.moved + outcome.tally.unsendable + outcome.tally.empty +
                     outcome.tally.noLayout,
                 outcome.tally.entries);
        QCOMPARE(int(rig.system.engine().uploads.size()), outcome.tally.moved);
        QVERIFY(!rig.system.engine().uploads.contains(11));
        return;
    }
    // Stopped in the last table: the caption says how far, and one box names
    // the table passed over; the link's own box comes first.
    QCOMPARE(boxesWhileMoving, 0);
    QCOMPARE(rig.progress.captions, QStringList{caption});
    QCOMPARE(boxes.last(), unsent + QStringLiteral(" / 2261"));
    QCOMPARE(boxes.size(), fault == u"drop" ? 2 : 1);
    QVERIFY(!rig.system.engine().uploads.contains(11));
    QCOMPARE(outcome.tally.moved, 1);
}

VARNIK_TEST_MAIN(TransferRunTest)
} // namespace transfer_run_test
#include "transfer_run_test.moc"
