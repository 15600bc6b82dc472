// The steps of the conversions towards the P systems, each on a small new
// file: the device rule of the port move, the codes replaced in 724, 999 and
// 9991 with their check-list entries, the common record of 606, the station
// types of 822 and the entries of the restructured and the new tables.

#include <QtTest>

#include "support/test_main.h"

#include "shell/lookups.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_context.h"
#include "tools/conversion/conversion_fixture.h"
#include "tools/conversion/p_system_steps.h"

namespace p_system_steps_test {

namespace {

// In order: the last offset in the source and in the target, the first port in each, and the
// device. Ports 200-215 of the source thus become 600-639 in the target.
constexpr PortRange kGroup106{15, 39, 200, 600, 106};
// Source ports 216-263 (216 + 47) start at 1008 in the target and have room up to 1199 (1008 +
// 191).
constexpr PortRange kGroup100{47, 191, 216, 1008, 100};

// What a step does to a file and writes to the list.
using Step = std::function<Result<void>(ConversionContext&)>;

// Holds the line end as well, because run() replaces a title together with its line end.
const QString kTitle = QStringLiteral("<title>\r\n");

} // namespace
} // namespace p_system_steps_test

// Lets QTest carry a PortRange in a data column. The macro specialises a Qt template and has to
// stand at global scope, which is why the namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(PortRange)

namespace p_system_steps_test {

// Apart from the device rule, which is a plain function call, the tests go through run(): it
// builds the files, lets one step work on the target and gives back the check list as text. The
// test then compares that text and reads the changed rows from m_target.
class PSystemStepsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void portMoveDevice_data();
    void portMoveDevice();
    void codeChanges_data();
    void codeChanges();
    void commonRecord_data();
    void commonRecord();
    void stationTypes_data();
    void stationTypes();
    void fixedEntries_data();
    void fixedEntries();

private:
    // An empty source and a target with a few rows, from the template's schema;
    // `step` run on them with a check list of its own. Gives the list's
    // entries with each title as "<title>".
    QString run(const QString& targetRows, const Step& step);

    // Made anew for each data row, so file names can be used again and a state changed by one row,
    // such as the sheet info of fixedEntries, does not reach the next.
    std::unique_ptr<ConversionWorld> m_world;
    dao::Database m_source;
    // A member rather than a local of run(), because the tests read its rows after run() has
    // returned.
    dao::Database m_target;
};

void PSystemStepsTest::init()
{
    m_world = std::make_unique<ConversionWorld>();
}

// The files lie under the world's path, so both databases are closed before the world goes.
void PSystemStepsTest::cleanup()
{
    m_source.close();
    m_target.close();
    m_world.reset();
}

// A failure comes back as its message in place of the list, so the caller's comparison with the
// expected entry shows what went wrong.
QString PSystemStepsTest::run(const QString& targetRows, const Step& step)
{
    ConversionWorld& world = *m_world;
    m_source = makeFromSchema(world.path(QStringLiteral("source.wtq")), QStringLiteral("template"),
                              QString());
    m_target = makeFromSchema(world.path(QStringLiteral("target.wtq")), QStringLiteral("template"),
                              targetRows);
    const QString listPath = world.path(QStringLiteral("list.log"));
    CheckList list;
    if (auto begun = list.begin(listPath); !begun)
        return begun.error().message;
    // Request and outcome keep their defaults. A step that needs more, such as the port ranges,
    // sets it in the context itself.
    ConversionRequest request;
    ConversionOutcome outcome;
    ConversionContext context{world.state, request, {}, m_source, m_target, list, outcome, {}, {}};
    if (auto done = step(context); !done)
        return done.error().message;
    // Closed before the file is read back, so that the text holds all that the step wrote.
    list.close();
    QString text = QString::fromLatin1(bytesOf(listPath));
    // These are the title ids that the data rows and codeChanges use. A new case with another id
    // has to be added here, or its entry keeps the real title and does not match kTitle.
    for (int id : {20053, 20061, 20104, 20141, 20244, 20267, 20268})
        text.replace(GetLangText(world.state, id) + QStringLiteral("\r\n"), kTitle);
    return text;
}

void PSystemStepsTest::portMoveDevice_data()
{
    QTest::addColumn<PortRange>("group");
    QTest::addColumn<int>("targetPort");
    QTest::addColumn<int>("movedDevice"); // -1: the source had no row
    // The port that gets device 107 when it is added. The port after it gets 108.
    QTest::addColumn<int>("device107Port");
    QTest::addColumn<int>("device");

    QTest::newRow("added at the first port: 107") << kGroup106 << 600 << -1 << 600 << 107;
    QTest::newRow("added at the second port: 108") << kGroup106 << 601 << -1 << 600 << 108;
    // Port 610 is neither 600 nor 601, so the added row gets device 5.
    QTest::newRow("added further on: a station") << kGroup106 << 610 << -1 << 600 << 5;
    QTest::newRow("added at another kind's first port")
        << PortRange{15, 23, 200, 200, 106} << 200 << -1 << 200 << 107;
    // The 107 port is taken from the argument, not fixed at 600: with 200 given, only 200 and 201
    // are special and 600 gets device 5.
    QTest::newRow("the 500LP's 107 port is a station elsewhere")
        << PortRange{15, 23, 200, 200, 106} << 600 << -1 << 200 << 5;
    // Outside the 106 group an added port takes the device of its range, here 100.
    QTest::newRow("added in another group: the group's device")
        << kGroup100 << 1008 << -1 << 600 << 100;
    // A source row goes before the rule for added ports: port 600 would get 107 if it were added,
    // but a moved 106 becomes 5.
    QTest::newRow("moved 106 becomes a station") << kGroup106 << 600 << 106 << 600 << 5;
    QTest::newRow("moved 107 stays") << kGroup106 << 605 << 107 << 600 << 107;
    // The change from 106 to 5 looks at the moved device alone, whatever device the range has.
    QTest::newRow("moved 106 of another group too") << kGroup100 << 1010 << 106 << 600 << 5;
    QTest::newRow("moved other device stays") << kGroup100 << 1010 << 43 << 600 << 43;
}

void PSystemStepsTest::portMoveDevice()
{
    QFETCH(PortRange, group);
    QFETCH(int, targetPort);
    QFETCH(int, movedDevice);
    QFETCH(int, device107Port);
    QFETCH(int, device);
    const std::optional<int> moved =
        movedDevice < 0 ? std::nullopt : std::optional<int>(movedDevice);
    // The leading :: is needed because the test method has the same name and would hide the
    // function under test.
    QCOMPARE(::portMoveDevice(group, targetPort, moved, {device107Port, device107Port + 1}),
             device);
}

// An empty entry means the step must write nothing to the check list. An empty table name means
// there are no rows to compare.
void PSystemStepsTest::codeChanges_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QString>("entry");

    const QString cards = QStringLiteral("- Changed card type from [UVK3] to [TVX3].");
    const QString ports = QStringLiteral("- Changed device type from [VOIP Trunk] to [TVX].");
    // Device 42 beside the two 43s shows that only the exact code is replaced. Station numbers,
    // present or Null, stay as they are.
    QTest::newRow("724: device 43 becomes 72, without an entry")
        << "724"
        << "INSERT INTO \"724\" VALUES (10, 43, '210', NULL), (11, 42, NULL, NULL), "
           "(12, 43, NULL, NULL);"
        << QStringList{"10|72|210|<null>", "11|42|<null>|<null>", "12|72|<null>|<null>"}
        << QString();
    // The row itself stays, with card 255 in place of 41 and its last field untouched, even when
    // that is Null.
    QTest::newRow("999: card 41 leaves its slot, without an entry")
        << "999"
        << "INSERT INTO \"999\" VALUES (0, 3, 41, 1), (0, 4, 40, 1), (1, 0, 41, NULL);"
        << QStringList{"0|3|255|1", "0|4|40|1", "1|0|255|<null>"} << QString();
    // Three rows change, yet the list gets one entry, and its text names UVK3 and TVX3 although 46
    // became 57 as well.
    QTest::newRow("999: cards 31 and 46 become 56 and 57, one entry")
        << "999"
        << "INSERT INTO \"999\" VALUES (0, 3, 31, 0), (0, 4, 46, 0), (1, 0, 31, 0), (1, 1, 56, 0);"
        << QStringList{"0|3|56|0", "0|4|57|0", "1|0|56|0", "1|1|56|0"}
        << kTitle + "      " + cards + "\r\n";
    // Cards 56 and 57 are already the new codes. The entry depends on a change being made, not on
    // these cards being present.
    QTest::newRow("999: no card 31 or 46, no entry")
        << "999"
        << "INSERT INTO \"999\" VALUES (0, 3, 56, 0), (0, 4, 57, 0);"
        << QStringList{"0|3|56|0", "0|4|57|0"} << QString();
    QTest::newRow("9991: device 43 becomes 72, one entry")
        << "9991"
        << "INSERT INTO \"9991\" VALUES (600, 43, 0, 10, 8), (601, 5, 0, 10, 9), "
           "(602, 43, 0, 12, 0);"
        << QStringList{"600|72|0|10|8", "601|5|0|10|9", "602|72|0|12|0"}
        << kTitle + "      " + ports + "\r\n";
    QTest::newRow("9991: no device 43, no entry")
        << "9991"
        << "INSERT INTO \"9991\" VALUES (600, 72, 0, 10, 8);" << QStringList{"600|72|0|10|8"}
        << QString();
    // Each step must take a missing table as nothing to do. An error would stop the chain and put
    // its message where an empty text is expected.
    QTest::newRow("a file without the tables: nothing changed or listed")
        << QString()
        << "DROP TABLE \"724\"; DROP TABLE \"999\"; DROP TABLE \"9991\"; DROP TABLE \"606\"; "
           "DROP TABLE \"822\";"
        << QStringList() << QString();
}

void PSystemStepsTest::codeChanges()
{
    QFETCH(QString, table);
    QFETCH(QString, script);
    QFETCH(QStringList, changed);
    QFETCH(QString, entry);
    // Every step runs on every file: a step touches its own table alone.
    QCOMPARE(run(script,
                 [](ConversionContext& context) -> Result<void> {
                     // The chain stops at the first failing step, and run() then returns that
                     // step's message.
                     if (auto done = changeVoipTrunkDevices(context.ConvTargetDb); !done)
                         return done;
                     if (auto done = removeRetiredCards(context.ConvTargetDb); !done)
                         return done;
                     if (auto done = changeUvk3Cards(context, {999, 20267}); !done)
                         return done;
                     if (auto done = setCommonRecordPort(context.ConvTargetDb); !done)
                         return done;
                     // 602 is the first port that may get a station type, just past 600 and 601.
                     if (auto done = addStationTypes(context.ConvTargetDb, 602); !done)
                         return done;
                     return changeVoipTrunkPorts(context, {9991, 20268});
                 }),
             entry);
    // The case with dropped tables names no table, so there is nothing to read.
    if (!table.isEmpty())
        QCOMPARE(tableRows(m_target, table), changed);
}

void PSystemStepsTest::commonRecord_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("changed");

    // Of two rows with port 999 only the first becomes 9999; the second keeps 999.
    QTest::newRow("only the first row of port 999")
        << "(5, 1), (999, 2), (999, 3)" << QStringList{"5|1", "9999|2", "999|3"};
    QTest::newRow("no common record") << "(5, 1), (9999, 2)" << QStringList{"5|1", "9999|2"};
}

void PSystemStepsTest::commonRecord()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, changed);
    // The empty text checks two things at once: the step succeeded, and it left no entry in the
    // list.
    QCOMPARE(
        run("INSERT INTO \"606\" VALUES " + rows + ";",
            [](ConversionContext& context) { return setCommonRecordPort(context.ConvTargetDb); }),
        QString());
    QCOMPARE(tableRows(m_target, QStringLiteral("606")), changed);
}

void PSystemStepsTest::stationTypes_data()
{
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("types");
    QTest::addColumn<int>("firstPort");
    QTest::addColumn<QStringList>("rows");

    // Ports 10, 600 and 601 have device 5 but lie below 602, and 605 and 616 have other devices.
    // That leaves 603, 610 and 1008, sorted although 610 was stored first.
    QTest::newRow("stations from 602, in port order")
        << "(610, 5), (600, 5), (601, 5), (603, 5), (605, 107), (616, 106), (10, 5), (1008, 5)"
        << QString() << 602 << QStringList{"603|0|<null>", "610|0|<null>", "1008|0|<null>"};
    // Port 610 keeps its type 4 and gets no second row. The new row of 603 goes after the existing
    // one, so the table as a whole need not be in port order.
    QTest::newRow("a port with a row keeps it alone")
        << "(603, 5), (610, 5)"
        << "(610, 4, 1)" << 602 << QStringList{"610|4|1", "603|0|<null>"};
    // The first port itself counts: 202 gets a row, 200 does not.
    QTest::newRow("another kind's first port")
        << "(200, 5), (202, 5), (223, 5), (224, 106)" << QString() << 202
        << QStringList{"202|0|<null>", "223|0|<null>"};
    QTest::newRow("no stations: the table as it was") << "(600, 107), (616, 106)"
                                                      << "(5, 2, 0)" << 602 << QStringList{"5|2|0"};
}

void PSystemStepsTest::stationTypes()
{
    QFETCH(QString, plan);
    QFETCH(QString, types);
    QFETCH(int, firstPort);
    QFETCH(QStringList, rows);
    QString script = "INSERT INTO \"724\" (port_no, device) VALUES " + plan + ";";
    // Without types the INSERT is left out, since VALUES with nothing after it is not valid SQL.
    if (!types.isEmpty())
        script += "INSERT INTO \"822\" VALUES " + types + ";";
    QCOMPARE(run(script,
                 [firstPort](ConversionContext& context) {
                     return addStationTypes(context.ConvTargetDb, firstPort);
                 }),
             QString());
    QCOMPARE(tableRows(m_target, QStringLiteral("822")), rows);
}

void PSystemStepsTest::fixedEntries_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("titleId");
    QTest::addColumn<QString>("targetScript");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("entry");

    const QString restructured = kTitle + "      - Changed the database structure.\r\n"
                                          "       So this MMC doesn't conversion..\r\n";
    const QString added = kTitle + "      - Added a new table on Quillon 500 system.\r\n"
                                   "        So you must check about the value of each field\r\n"
                                   "        before upload to system.\r\n";
    // Port 200 opens a group that moves to 600. Ports 176 and 10 lie in no group and keep their
    // numbers.
    QTest::newRow("304: ports renumbered without the moved card, then the entry")
        << 304 << 20053
        << "INSERT INTO \"304\" (port_no, mask_1) VALUES (200, 1), (176, 2), (10, 3);"
        << QStringList{"600|1", "176|2", "10|3"} << restructured;
    // The entry does not depend on a port having moved: port 10 stays and the entry is still
    // written.
    QTest::newRow("433: the entry when nothing is renumbered")
        << 433 << 20104 << "INSERT INTO \"433\" (port_no, mask_1) VALUES (10, 3);"
        << QStringList{"10|3"} << restructured;
    // For a restructured table the new file decides: without the table there is no entry.
    QTest::newRow("314: nothing when the new file lacks the table")
        << 314 << 20061 << "DROP TABLE \"314\";" << QStringList() << QString();
    QTest::newRow("615: the entry of a new table")
        << 615 << 20141 << QString() << QStringList() << added;
    // A new table is noted without looking for it in the file, so dropping it does not suppress
    // the entry, unlike 314.
    QTest::newRow("838: the entry when neither file has the table")
        << 838 << 20244 << "DROP TABLE \"838\";" << QStringList() << added;
}

void PSystemStepsTest::fixedEntries()
{
    QFETCH(int, mmc);
    QFETCH(int, titleId);
    QFETCH(QString, targetScript);
    QFETCH(QStringList, rows);
    QFETCH(QString, entry);
    // The entry is built by hand here instead of coming from makeConvMmcList. The sheet info has
    // to be replaced before run(), which hands the world's state to the step.
    const ConvMmcEntry listed{qint16(mmc), qint16(titleId)};
    // Port 0 is the port field of the restructured tables.
    m_world->state.gSheetInfoDb =
        makeWithScript(m_world->path(QStringLiteral("sheetinfo.db")),
                       QStringLiteral("CREATE TABLE conv_db (mmc_no SHORT, first_field BYTE, "
                                      "last_field BYTE, port_field_flags TEXT(255));"
                                      "INSERT INTO conv_db VALUES (304, 0, 0, '1'), "
                                      "(314, 0, 0, '1'), (433, 0, 0, '1');"));
    const QString text = run(targetScript, [&](ConversionContext& context) -> Result<void> {
        // run() leaves the ranges empty, and the renumbering of 200 to 600 needs them.
        context.portRanges = kPortRanges500MTo500LP;
        // The number alone picks the step. One that belongs to neither kind writes nothing and
        // gives an empty text.
        if (isRestructuredTable(mmc))
            return convertRestructuredTable(context, listed, 0, false);
        if (isNewTable(mmc))
            return noteNewTable(context, listed);
        return {};
    });
    QCOMPARE(text, entry);
    const QString table = QString::number(mmc);
    // Two cases drop their table, so there are no rows to read. Elsewhere only the first two
    // columns, the port and its first mask, are compared.
    if (m_target.hasTable(table))
        QCOMPARE(tableRows(m_target, table, u'|', 2), rows);
}

VARNIK_TEST_MAIN(PSystemStepsTest)
} // namespace p_system_steps_test
#include "p_system_steps_test.moc"
