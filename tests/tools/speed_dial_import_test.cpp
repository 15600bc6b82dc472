#include <QtTest>

#include "support/test_main.h"

#include "tools/import_frame.h"
#include "tools/import_scripts.h"

namespace speed_dial_import_test {

namespace {

using Rows = workbook::CellRows;
using Answers = QList<std::optional<PromptAnswer>>;

// Beside kPlan: the extra destination port of kinds 1-4 (339) and another
// port, both of a device no speed dial may dial.
const QString kDialPlan =
    kPlan + planRow(339, 5, QStringLiteral("900")) + planRow(40, 5, QStringLiteral("901"));

// 201 has no block record (10 entries), 202 three tens, 203 none at all;
// 202 holds entry 5 in full, 201 entry 1 with a blank short text.
const QString kStations =
    QStringLiteral("INSERT INTO \"606\" VALUES (11, 3);\n"
                   "INSERT INTO \"606\" VALUES (12, 0);\n"
                   "INSERT INTO \"105\" VALUES (11, 30, 5, 'BOB', 10, 'LONG');\n"
                   "INSERT INTO \"105\" VALUES (10, 10, 1, '  ', 11, 'X');\n");

const QString kBob = QStringLiteral("11|30|5|BOB|10|LONG");
const QString kBlank = QStringLiteral("10|10|1|  |11|X");

// A workbook row in reverse field order, so that a field read from the
// wrong column shows: long text, destination, short text, entry, station.
QStringList station(const QString& number, const QString& entry, const QString& shortText = {},
                    const QString& destination = {}, const QString& longText = {})
{
    return {longText, destination, shortText, entry, number};
}

ImportInput stationInput(const Rows& rows, int tenant = 0,
                         QList<std::optional<int>> columns = {4, 3, 2, 1, 0})
{
    return ImportInput{rows,
                       columns,
                       tenant,
                       {QStringLiteral("STATION"), QStringLiteral("SPEED NO"),
                        QStringLiteral("NAME"), QStringLiteral("STATION"),
                        QStringLiteral("NUMBER")},
                       QStringLiteral("Dial"),
                       1,
                       1};
}

// A system entry: long text, destination, short text, entry.
QStringList system(const QString& entry, const QString& shortText = {},
                   const QString& destination = {}, const QString& longText = {})
{
    return {longText, destination, shortText, entry};
}

ImportInput systemInput(const Rows& rows)
{
    return ImportInput{rows,
                       {3, 2, 1, 0},
                       0,
                       {QStringLiteral("NO"), QStringLiteral("NAME"), QStringLiteral("STATION"),
                        QStringLiteral("DIGITS")},
                       QStringLiteral("Dial"),
                       1,
                       1};
}

QString deviceLists()
{
    return lineTypeRow(105, {0}) + lineTypeRow(9, {0});
}

} // namespace

class SpeedDialImportTest : public QObject
{
    Q_OBJECT

private slots:
    void stationSpeedDial_data();
    void stationSpeedDial();
    void systemSpeedDial_data();
    void systemSpeedDial();
    void entryOutsideTheBlockSaysWhatItHolds_data();
    void entryOutsideTheBlockSaysWhatItHolds();
    void stationBlockWithoutValue_data();
    void stationBlockWithoutValue();
    void missingDeviceListWritesNothing();
};

void SpeedDialImportTest::stationSpeedDial_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<ImportInput>("in");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("asked");

    QTest::newRow("stations and entries outside their blocks are skipped")
        << 1
        << stationInput({station("", "1", "Empty"), station("12A", "1", "Letter"),
                         station("701", "1", "Trunk"), station("999", "1", "Missing"),
                         station("201", "9", "Nine"), station("201", "10", "Ten"),
                         station("201", "-1", "Minus"), station("201", " ", "Blank"),
                         station("202", "29", "Last"), station("202", "30", "Over"),
                         station("203", "0", "None")})
        << Answers()
        << QStringList{"10|10|0|Blank|32767|<null>", kBlank, "10|10|9|Nine|32767|<null>", kBob,
                       "11|30|29|Last|32767|<null>"}
        << QStringList();
    QTest::newRow("texts cut to 11 and 24; tenant 2 finds tenant2_no")
        << 1
        << stationInput(
               {station("301", "2", "ABCDEFGHIJKLMNO", "", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"),
                station("201", "3", "ABCDEFGHIJKL")},
               1)
        << Answers()
        << QStringList{kBlank, "10|10|2|ABCDEFGHIJK|32767|ABCDEFGHIJKLMNOPQRSTUVWX", kBob}
        << QStringList();
    QTest::newRow("a blank stored short text is overwritten without asking")
        << 1 << stationInput({station("201", "1", "New", "202", "Other")}) << Answers()
        << QStringList{"10|10|1|New|11|Other", kBob} << QStringList();
    QTest::newRow("equal texts with another destination overwrite without asking")
        << 1 << stationInput({station("202", "5", "BOB", "", "LONG")}) << Answers()
        << QStringList{kBlank, "11|30|5|BOB|32767|LONG"} << QStringList();
    QTest::newRow("a differing short text asks; No keeps the entry")
        << 1 << stationInput({station("202", "5", "Bob", "201", "LONG")})
        << Answers{PromptAnswer::No} << QStringList{kBlank, kBob}
        << QStringList{"STATION : 202SPEED NO : 5"};
    QTest::newRow("a differing long text asks; Yes rewrites and keeps the block")
        << 1 << stationInput({station("202", " 5 ", "BOB", "201", "SHORT")})
        << Answers{PromptAnswer::Yes} << QStringList{kBlank, "11|30|5|BOB|10|SHORT"}
        << QStringList{"STATION : 202SPEED NO : 5"};
    QTest::newRow("a 15-character text differs from its stored first 11")
        << 1
        << stationInput(
               {station("202", "5", "ABCDEFGHIJKLMNO"), station("202", "5", "ABCDEFGHIJKLMNO")})
        << Answers{PromptAnswer::Yes, PromptAnswer::No}
        << QStringList{kBlank, "11|30|5|ABCDEFGHIJK|32767|<null>"}
        << QStringList{"STATION : 202SPEED NO : 5", "STATION : 202SPEED NO : 5"};
    QTest::newRow("one entry twice: the second row finds the first's")
        << 1 << stationInput({station("201", "3", "A"), station("201", "3", "B")})
        << Answers{PromptAnswer::No} << QStringList{kBlank, "10|10|3|A|32767|<null>", kBob}
        << QStringList{"STATION : 201SPEED NO : 3"};
    QTest::newRow("No for all asks no more and still adds new entries")
        << 1
        << stationInput(
               {station("202", "5", "X"), station("201", "1", "Y"), station("201", "4", "Z")})
        << Answers{PromptAnswer::NoForAll} << QStringList{kBlank, "10|10|4|Z|32767|<null>", kBob}
        << QStringList{"STATION : 202SPEED NO : 5"};
    QTest::newRow("Yes for all overwrites every later entry without asking")
        << 1 << stationInput({station("202", "5", "X"), station("201", "1", "Y")})
        << Answers{PromptAnswer::YesForAll}
        << QStringList{"10|10|1|Y|32767|<null>", "11|30|5|X|32767|<null>"}
        << QStringList{"STATION : 202SPEED NO : 5"};
    QTest::newRow("destinations: missing, the extra port 339 on kind 3, another unlisted port")
        << 3
        << stationInput({station("201", "4", "", "999"), station("201", "5", "", "900"),
                         station("201", "6", "", "901"), station("201", "7", "", "2'01")})
        << Answers()
        << QStringList{kBlank,
                       "10|10|4|<null>|32767|<null>",
                       "10|10|5|<null>|339|<null>",
                       "10|10|6|<null>|32767|<null>",
                       "10|10|7|<null>|14|<null>",
                       kBob}
        << QStringList();
    QTest::newRow("kind 25 has no extra port: an unlisted destination keeps the stored one")
        << 25 << stationInput({station("201", "1", "", "901", "X")}) << Answers()
        << QStringList{"10|10|1|<null>|11|X", kBob} << QStringList();
    QTest::newRow("an unmapped destination and short text clear the stored ones")
        << 1
        << stationInput({station("202", "5", "BOB", "201", "LONG")}, 0,
                        {4, 3, std::nullopt, std::nullopt, 0})
        << Answers{PromptAnswer::Yes} << QStringList{kBlank, "11|30|5|<null>|32767|LONG"}
        << QStringList{"STATION : 202SPEED NO : 5"};
}

void SpeedDialImportTest::stationSpeedDial()
{
    QFETCH(int, kind);
    QFETCH(ImportInput, in);
    QFETCH(Answers, answers);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, asked);

    ImportFiles files(kDialPlan + kStations, deviceLists());
    setIdentity(files.state, 1, kind);
    ScriptedPrompt prompt(answers);
    const Result<ImportOutcome> done = ImportDataOfMmc(105, in, files.state, prompt);
    QVERIFY_RESULT(done);
    QCOMPARE(done->end, ImportEnd::Committed);
    QCOMPARE(
        orderedRows(files.state.gWorkDb, QStringLiteral("105"), QStringLiteral("port_no, spd_no")),
        expected);
    QCOMPARE(prompt.asked, asked);
}

void SpeedDialImportTest::systemSpeedDial_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("asked");

    const Rows edges{system("499", "Low"),    system("500", "First"), system("549", "Fifty"),
                     system("550", "Over"),   system("699", "Last"),  system("700", "High"),
                     system("AB", "Letters"), system("", "Blank")};
    const QStringList unsetBlock{"200|500|32767|<null>|First", "200|549|32767|<null>|Fifty",
                                 "200|550|32767|<null>|Over", "200|699|32767|<null>|Last"};
    QTest::newRow("no block record: 500 to 699, block 200")
        << 12 << QString() << edges << Answers() << unsetBlock << QStringList();
    // A block record holding no value is taken as 606 and 705 show it.
    QTest::newRow("block 255 at port 999: 200")
        << 12 << QStringLiteral("INSERT INTO \"606\" VALUES (999, 255);\n") << edges << Answers()
        << unsetBlock << QStringList();
    QTest::newRow("block 32767 at port 999: 200")
        << 12 << QStringLiteral("INSERT INTO \"606\" VALUES (999, 32767);\n") << edges << Answers()
        << unsetBlock << QStringList();
    QTest::newRow("block 5 at port 999 on kind 12")
        << 12 << QStringLiteral("INSERT INTO \"606\" VALUES (999, 5);\n") << edges << Answers()
        << QStringList{"50|500|32767|<null>|First", "50|549|32767|<null>|Fifty"} << QStringList();
    QTest::newRow("kind 31 reads port 9999, not 999")
        << 31
        << QStringLiteral(
               "INSERT INTO \"606\" VALUES (999, 5);\nINSERT INTO \"606\" VALUES (9999, 1);\n")
        << Rows{system("509", "Ten"), system("510", "Over")} << Answers()
        << QStringList{"10|509|32767|<null>|Ten"} << QStringList();
    QTest::newRow("block 0 accepts none")
        << 12 << QStringLiteral("INSERT INTO \"606\" VALUES (999, 0);\n") << edges << Answers()
        << QStringList() << QStringList();
    const QString stored =
        QStringLiteral("INSERT INTO \"705\" VALUES (200, 500, 10, 'LONG', 'BOB');\n");
    QTest::newRow("the long text is compared first; No keeps the entry")
        << 12 << stored << Rows{system(" 500 ", "BOB", "", "Other")} << Answers{PromptAnswer::No}
        << QStringList{"200|500|10|LONG|BOB"} << QStringList{"NO : 500"};
    QTest::newRow("equal long text, differing short text: Yes rewrites, cut to 11")
        << 12 << stored << Rows{system("500", "ABCDEFGHIJKL", "202", "LONG")}
        << Answers{PromptAnswer::Yes} << QStringList{"200|500|11|LONG|ABCDEFGHIJK"}
        << QStringList{"NO : 500"};
    QTest::newRow("port 339 is no extra port on kind 31; a blank long text")
        << 31 << stored << Rows{system("500", "BOB", "900", "LONG"), system("501", "", "900", "")}
        << Answers() << QStringList{"200|500|32767|LONG|BOB", "200|501|32767|<null>|<null>"}
        << QStringList();
}

void SpeedDialImportTest::systemSpeedDial()
{
    QFETCH(int, kind);
    QFETCH(QString, stored);
    QFETCH(Rows, rows);
    QFETCH(Answers, answers);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, asked);

    ImportFiles files(kDialPlan + stored, deviceLists());
    setIdentity(files.state, 1, kind);
    ScriptedPrompt prompt(answers);
    QVERIFY_RESULT(ImportDataOfMmc(705, systemInput(rows), files.state, prompt));
    QCOMPARE(orderedRows(files.state.gWorkDb, QStringLiteral("705"), QStringLiteral("spd_no")),
             expected);
    QCOMPARE(prompt.asked, asked);
}

void SpeedDialImportTest::entryOutsideTheBlockSaysWhatItHolds_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("blocks"); // rows of 606
    QTest::addColumn<ImportInput>("in");
    QTest::addColumn<QStringList>("notes"); // each from the cell's text on
    const QString five = QStringLiteral("INSERT INTO \"606\" VALUES (999, 5);\n");
    QTest::newRow("system block of five tens")
        << 705 << 12 << five << systemInput({system("550", "Over"), system("499", "Under")})
        << QStringList{"550|skipped|outside (holds 500 to 549, 606)",
                       "499|skipped|outside (holds 500 to 549, 606)"};
    QTest::newRow("system block of none")
        << 705 << 12 << QStringLiteral("INSERT INTO \"606\" VALUES (999, 0);\n")
        << systemInput({system("500", "First")})
        << QStringList{"500|skipped|outside (holds none, 606)"};
    QTest::newRow("station block of three tens")
        << 105 << 1 << kStations << stationInput({station("202", "30", "Over")})
        << QStringList{"30|skipped|outside (holds 0 to 29, 606)"};
    QTest::newRow("station without a block")
        << 105 << 1 << kStations << stationInput({station("203", "0", "None")})
        << QStringList{"0|skipped|outside (holds none, 606)"};
}

// An entry number outside its block is refused with what the block holds
// and where it is set: the workbook cannot be mended without knowing.
void SpeedDialImportTest::entryOutsideTheBlockSaysWhatItHolds()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, blocks);
    QFETCH(ImportInput, in);
    QFETCH(QStringList, notes);
    ImportFiles files(kDialPlan + blocks, deviceLists());
    setIdentity(files.state, 1, kind);
    files.state.gLangTexts.insert(9971, 0, QStringLiteral("holds %1 to %2, 606"));
    files.state.gLangTexts.insert(9972, 0, QStringLiteral("holds none, 606"));
    ScriptedPrompt prompt({});
    const Result<ImportOutcome> done = ImportDataOfMmc(mmc, in, files.state, prompt);
    QVERIFY_RESULT(done);
    QStringList told;
    for (const QString& note : done->notes)
        told << note.section(u'|', 3); // row|cell|title|text|what|why
    QCOMPARE(told, notes);
}

void SpeedDialImportTest::stationBlockWithoutValue_data()
{
    QTest::addColumn<QString>("blocks");
    QTest::newRow("255") << "255";
    QTest::newRow("32767") << "32767";
    QTest::newRow("Null") << "NULL";
}

// 606 shows a station whose record holds no value with one block: entries
// 0 to 9, the entry written with ten.
void SpeedDialImportTest::stationBlockWithoutValue()
{
    QFETCH(QString, blocks);
    ImportFiles files(kDialPlan +
                          QStringLiteral("INSERT INTO \"606\" VALUES (10, %1);\n").arg(blocks),
                      deviceLists());
    setIdentity(files.state, 1, 1);
    ScriptedPrompt prompt({});
    QVERIFY_RESULT(ImportDataOfMmc(
        105, stationInput({station("201", "9", "Nine"), station("201", "10", "Ten")}), files.state,
        prompt));
    QCOMPARE(
        orderedRows(files.state.gWorkDb, QStringLiteral("105"), QStringLiteral("port_no, spd_no")),
        QStringList{"10|10|9|Nine|32767|<null>"});
}

void SpeedDialImportTest::missingDeviceListWritesNothing()
{
    ImportFiles files(kDialPlan + kStations, lineTypeRow(105, {0}));
    const QByteArray before = files.bytes();
    ScriptedPrompt prompt({});
    const Rows rows{station("201", "3", "A"), station("201", "4", "B", "202")};
    const Result<ImportOutcome> done =
        ImportDataOfMmc(105, stationInput(rows), files.state, prompt);
    QVERIFY(!done);
    QCOMPARE(done.error().message, QStringLiteral("no device list for MMC 9"));
    QCOMPARE(files.bytes(), before);
}

VARNIK_TEST_MAIN(SpeedDialImportTest)
} // namespace speed_dial_import_test

#include "speed_dial_import_test.moc"
