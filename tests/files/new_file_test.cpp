/*
 * Checks how a new configuration file is made and filled with its first dial numbers. A copy of
 * the template becomes the working database, and InitialDialNumberPlan then fills tables 724, 999
 * and 9991 from the kind and country held in AppState. NewFile::create joins these steps with
 * writing the file information and telling the user interface that a file is open, and it removes
 * the file if a step cannot be completed. The remaining tests cover the passcode rules and the
 * countries and systems offered.
 */
#include <QtTest>

#include "support/test_main.h"

#include "files/config_files.h"
#include "files/file_info.h"
#include "files/initial_numbering_plan.h"
#include "files/new_file.h"
#include "platform/dao/recordset.h"
#include "shell/app_state.h"
#include "shell/program_databases.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"

namespace new_file_test {

namespace {

struct PlanPort
{
    int device;
    QString tenant1; // "<null>" for the table's default
};

// The numbering plan of the working database: port -> (device, tenant-1 number).
QMap<int, PlanPort> planOf(dao::Database& db)
{
    // QMap keeps its keys sorted, which lets the tests read the lowest and highest port with
    // firstKey and lastKey. Ports are the keys, so the map's size counts distinct ports. If the
    // table cannot be opened the map stays empty.
    QMap<int, PlanPort> plan;
    auto rows = db.openTable(QStringLiteral("724"));
    if (rows)
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
            plan.insert(rows->value(0).toInt(),
                        {rows->value(1).toInt(), rows->value(2).isNull()
                                                     ? QStringLiteral("<null>")
                                                     : rows->value(2).toString()});
    return plan;
}

QStringList rowsOf(dao::Database& db, const QString& table)
{
    // Gives one string for each row, made of up to four columns joined by commas. An expected
    // "0,0,0," is thus a row whose fourth value is empty, not a row of three columns.
    return tableRows(db, table, u',', 4, QString());
}

} // namespace

class NewFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void numberingPlanByKind_data();
    void numberingPlanByKind();
    void cardTablesOfTheSmallKinds();
    void aRangeNotForTheCountryAddsNothing();
    void newFileReadsBack_data();
    void newFileReadsBack();
    void aFileThatCannotBeCompletedIsRemoved();
    void passcodeRules_data();
    void passcodeRules();
    void choicesOffered();

private:
    void copyTemplate(int kind, int country = 0);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
};

void NewFileTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("VARNIK_DATA_DIR", m_dir->path().toUtf8());
    m_state = std::make_unique<AppState>();
    setIdentity(*m_state, 1, 1); // as the main window starts: country 1, kind 1
    QVERIFY_RESULT(openProgramDatabases(*m_state));
}

void NewFileTest::cleanup()
{
    m_state.reset();
    qunsetenv("VARNIK_DATA_DIR");
}

void NewFileTest::copyTemplate(int kind, int country)
{
    // Kind and country go into the state before the copy and stay there, because
    // InitialDialNumberPlan is called afterwards with nothing but the state.
    m_state->gSystemKind = quint8(kind);
    m_state->gCountryCode = quint8(country);
    // The name contains the kind, so a test that goes through several kinds writes a new file each
    // time. Copying onto the file that is still open as the working database would be refused with
    // TargetIsOpen.
    QVERIFY_RESULT(
        CopyTemplateDatabase(*m_state, m_dir->filePath(QStringLiteral("kind%1.wtq").arg(kind))));
}

void NewFileTest::numberingPlanByKind_data()
{
    QTest::addColumn<int>("kind");
    // The number of rows can be lower than the span of ports, because some ports have no row. Kind
    // 1 has 232 rows between ports 0 and 479, while kind 20 has 61 for ports 0 to 60 and so no
    // gap.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("firstPort");
    QTest::addColumn<int>("lastPort");
    // Ports checked: "port:device:number" ("<null>" number for the table's default).
    QTest::addColumn<QStringList>("ports");
    // The 500 kinds' feature-access ports take device 105.
    QTest::newRow("kind 1") << 1 << 232 << 0 << 479
                            << QStringList{"0:255:",   "200:107:", "201:108:", "215:255:",
                                           "337:104:", "344:104:", "472:105:", "479:105:"};
    // The checked ports lie on both sides of a change of device: 599 still has 255, 600 has 107
    // and 601 has 108, so a range that is off by one port shows up.
    QTest::newRow("kind 6") << 6 << 776 << 0 << 1263
                            << QStringList{"599:255:",  "600:107:",  "601:108:",  "671:255:",
                                           "1028:104:", "1033:104:", "1168:105:", "1263:105:"};
    QTest::newRow("kind 10") << 10 << 142 << 0 << 228
                             << QStringList{"0:0:",    "15:0:",    "16:15:",  "17:12:",
                                            "18:255:", "119:108:", "226:104:"};
    // In this case the ports also get dial numbers, which run on within a range: port 0 has 71 and
    // port 3 has 74; port 16 has 7801 and port 20 has 7805. Port 15 must hold Null, which planOf
    // keeps apart from an empty text.
    QTest::newRow("kind 17") << 17 << 38 << 0 << 71
                             << QStringList{"0:7:71",      "3:7:74",        "4:26:21",
                                            "8:5:25",      "12:15:371",     "13:12:361",
                                            "14:12:362",   "15:255:<null>", "16:101:7801",
                                            "20:101:7805", "33:5:51",       "48:15:9",
                                            "49:15:8",     "69:104:504"};
    // Row count and port range equal those of kind 17; the difference checked is at port 0, which
    // has device 24 here and 7 there, with the same number 71.
    QTest::newRow("kind 18 takes device 24 for its first ports")
        << 18 << 38 << 0 << 71 << QStringList{"0:24:71", "65:104:501"};
    QTest::newRow("kind 20") << 20 << 61 << 0 << 60 << QStringList{"52:255:", "58:104:"};
    // Has the same port range as kind 20 but 46 rows instead of 61, so 15 of its ports have no
    // row.
    QTest::newRow("kind 21") << 21 << 46 << 0 << 60
                             << QStringList{"0:53:",  "11:53:", "12:19:", "15:19:",  "16:255:",
                                            "18:15:", "19:12:", "20:40:", "21:255:", "58:104:"};
    QTest::newRow("kind 31") << 31 << 488 << 0 << 999
                             << QStringList{"200:107:", "201:108:", "383:255:",
                                            "747:104:", "904:105:", "999:105:"};
    QTest::newRow("kind 35") << 35 << 1064 << 0 << 1879
                             << QStringList{
                                    "600:107:", "959:255:", "1627:104:", "1784:105:", "1879:105:"};
}

void NewFileTest::numberingPlanByKind()
{
    QFETCH(int, kind);
    QFETCH(int, rows);
    QFETCH(int, firstPort);
    QFETCH(int, lastPort);
    QFETCH(QStringList, ports);
    copyTemplate(kind);
    QVERIFY_RESULT(InitialDialNumberPlan(*m_state));
    const QMap<int, PlanPort> plan = planOf(m_state->gWorkDb);
    // The size is compared first for a reason: firstKey and lastKey need a map that is not empty,
    // and an empty plan stops the test here.
    QCOMPARE(plan.size(), rows);
    QCOMPARE(plan.firstKey(), firstPort);
    QCOMPARE(plan.lastKey(), lastPort);
    for (const QString& expected : ports) {
        // "3:7:74" splits into port 3, device 7 and number 74. split keeps empty parts, so
        // "0:255:" still has a third part, an empty number, and at(2) is valid.
        const QStringList parts = expected.split(u':');
        const int port = parts.at(0).toInt();
        // value() returns a default entry for a port that is not there, so its presence is checked
        // first and the message names the port concerned.
        QVERIFY2(plan.contains(port), qPrintable(expected));
        QCOMPARE(QString::number(plan.value(port).device), parts.at(1));
        QCOMPARE(plan.value(port).tenant1, parts.at(2));
    }
}

void NewFileTest::cardTablesOfTheSmallKinds()
{
    copyTemplate(18);
    // Whatever the template holds is replaced.
    QVERIFY_RESULT(
        m_state->gWorkDb.insertRow(QStringLiteral("999"), {{QStringLiteral("cabinet_no"), 2}}));
    QVERIFY_RESULT(InitialDialNumberPlan(*m_state));
    // The row just inserted with cabinet 2 is gone: the plan clears the table before writing its
    // own four rows, which all start with 0.
    QCOMPARE(rowsOf(m_state->gWorkDb, QStringLiteral("999")),
             (QStringList{"0,0,0,", "0,1,1,", "0,2,2,", "0,3,3,"}));
    const QStringList ports = rowsOf(m_state->gWorkDb, QStringLiteral("9991"));
    // Sixteen rows go with the four rows of table 999, four to each. In the rows checked the last
    // value is the first one divided by 4: 7 gives 1, and both 12 and 15 give 3.
    QCOMPARE(ports.size(), 16);
    QCOMPARE(ports.at(0), QStringLiteral("0,24,255,0"));
    QCOMPARE(ports.at(7), QStringLiteral("7,26,255,1"));
    QCOMPARE(ports.at(12), QStringLiteral("12,15,255,3"));
    QCOMPARE(ports.at(15), QStringLiteral("15,255,255,3"));

    // Kind 21 fills table 999 with six rows but leaves 9991 empty, so the two tables are not
    // always filled together.
    copyTemplate(21);
    QVERIFY_RESULT(InitialDialNumberPlan(*m_state));
    QCOMPARE(rowsOf(m_state->gWorkDb, QStringLiteral("999")),
             (QStringList{"0,0,0,", "0,1,32,", "0,2,33,", "0,3,47,", "0,4,255,", "0,5,255,"}));
    QCOMPARE(rowsOf(m_state->gWorkDb, QStringLiteral("9991")).size(), 0);

    // A kind outside the small ones ends with table 999 empty.
    copyTemplate(7);
    QVERIFY_RESULT(InitialDialNumberPlan(*m_state));
    QCOMPARE(rowsOf(m_state->gWorkDb, QStringLiteral("999")).size(), 0);
}

void NewFileTest::aRangeNotForTheCountryAddsNothing()
{
    // A sheet-information database of our own with one range limited to country 3.
    m_state->gSheetInfoDb = makeFromSchema(m_dir->filePath(QStringLiteral("s.db")),
                                           QStringLiteral("sheetinfo"), QStringLiteral(R"(
INSERT INTO port_info (syskind, cabinet, slot, type, start, "end", country) VALUES
    (1, 200, 255, 200, 0, 9, '00010000000000000000000000000000000000000000000');
INSERT INTO port_info (syskind, cabinet, slot, type, start, "end") VALUES (1, 201, 255, 24, 10, 11);
INSERT INTO item_info (mmc_no, id, name) VALUES (724, 151, 'out of range');
)"));
    // The mask's only 1 is at position 3 counted from 0, so ports 0 to 9 belong to country 3 and
    // country 0 gets just the range without a mask, ports 10 and 11. The rows are stored under
    // syskind 1 and still serve kind 2, and kind 3 below.
    copyTemplate(2, 0);
    QVERIFY_RESULT(InitialDialNumberPlan(*m_state));
    QCOMPARE(planOf(m_state->gWorkDb).keys(), (QList<int>{10, 11}));
    // The type of the port_info row, 24, is what ends up as the port's device.
    QCOMPARE(planOf(m_state->gWorkDb).value(10).device, 24);
    copyTemplate(3, 3);
    QVERIFY_RESULT(InitialDialNumberPlan(*m_state));
    // Country 3 matches the mask, so both ranges count: ten ports from 0 to 9 plus ports 10 and 11
    // make 12.
    QCOMPARE(planOf(m_state->gWorkDb).size(), 12);
}

void NewFileTest::newFileReadsBack_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("passcode");
    QTest::newRow("Korea, kind 1") << 0 << 1 << "1234";
    // The blank inside "ab c" must survive, as trimming touches only the ends; " 99 " in the next
    // case is stored as "99".
    QTest::newRow("USA, kind 7") << 1 << 7 << "ab c";
    QTest::newRow("UK, kind 8, blanks around the passcode") << 3 << 8 << " 99 ";
}

void NewFileTest::newFileReadsBack()
{
    QFETCH(int, country);
    QFETCH(int, kind);
    QFETCH(QString, passcode);
    FakeShellUi ui;
    // create() has no path argument and writes to gUserFilePath, so the path is set beforehand.
    m_state->gUserFilePath = m_dir->filePath(QStringLiteral("new.wtq"));
    m_state->gDbVersion = 150; // whatever was open before
    QVERIFY_RESULT(
        NewFile::create(*m_state, ui, country, QStringLiteral(" Country "), kind, passcode));

    QCOMPARE(m_state->gWorkDb.path(), m_state->gUserFilePath);
    QCOMPARE(m_state->gSoftwareVersion, 303);
    QCOMPARE(m_state->gDbVersion, 303);
    // The interface is told once that a file is open, and the tree is shown once; a repeated
    // announcement would fail here too.
    QCOMPARE(ui.states, QList<UiState>{UiState::FileOpen});
    QCOMPARE(ui.treeShown, 1);
    QVERIFY(m_state->gMmcList.size() > 100);

    auto info = readFileInfo(m_state->gWorkDb);
    QVERIFY_RESULT(info);
    QCOMPARE(info->systemId.value_or(-1), kind);
    QCOMPARE(info->countryId.value_or(-1), country);
    QCOMPARE(info->version(), 303);
    QCOMPARE(info->passcode, passcode.trimmed());
    // Exactly one row is in force.
    auto inForce = m_state->gWorkDb.openTable(QStringLiteral("file_info"),
                                              dao::Criteria().eq(QStringLiteral("use"), true));
    // The template holds rows for various kinds and countries. Filtering on use shows that
    // creation left the mark on a single one of them.
    QVERIFY_RESULT(inForce);
    QCOMPARE(inForce->recordCount(), 1);
    // The name was passed as " Country " and is stored without the blanks around it.
    QCOMPARE(inForce->value(QStringLiteral("country_name")).toString(), QStringLiteral("Country"));
    QVERIFY(!planOf(m_state->gWorkDb).isEmpty());
}

void NewFileTest::aFileThatCannotBeCompletedIsRemoved()
{
    FakeShellUi ui;
    m_state->gUserFilePath = m_dir->filePath(QStringLiteral("kind20.wtq"));
    // The template has no file information for kind 20.
    auto created =
        NewFile::create(*m_state, ui, 5, QStringLiteral("X"), 20, QStringLiteral("1234"));
    // The template is copied before the missing row is noticed, so by this point there is a file
    // to undo.
    QVERIFY(!created.ok());
    QVERIFY(created.error().code == FilesErrc::NoRowForKindAndCountry);
    QVERIFY(!QFile::exists(m_state->gUserFilePath));
    // The working database is closed as well, so the state does not go on holding a file that has
    // been deleted.
    QVERIFY(!m_state->gWorkDb.isOpen());
    QVERIFY(ui.states.isEmpty());
}

void NewFileTest::passcodeRules_data()
{
    QTest::addColumn<QString>("passcode");
    QTest::addColumn<QString>("confirmation");
    // 0 means that the passcode is accepted; other values are the number of the message to show,
    // 2202 for the length and 2204 for a confirmation that differs.
    QTest::addColumn<int>("problem");
    QTest::newRow("right") << "1234"
                           << "1234" << 0;
    QTest::newRow("three characters") << "123"
                                      << "123" << 2202;
    // Two empty entries agree with each other, but the length is judged first and refuses them.
    QTest::newRow("empty") << ""
                           << "" << 2202;
    QTest::newRow("differs") << "1234"
                             << "1235" << 2204;
    // " 12 " is four characters long and passes the length rule with its blanks counted, while the
    // comparison ignores them and finds it equal to "12".
    QTest::newRow("blanks count in the length") << " 12 "
                                                << "12" << 0;
}

void NewFileTest::passcodeRules()
{
    QFETCH(QString, passcode);
    QFETCH(QString, confirmation);
    QFETCH(int, problem);
    QCOMPARE(NewFile::passcodeProblem(passcode, confirmation), problem);
}

void NewFileTest::choicesOffered()
{
    QCOMPARE(NewFile::systemsForCountry(0), (QList<int>{1, 5, 6, 7}));
    QCOMPARE(NewFile::systemsForCountry(1), (QList<int>{1, 5, 6, 7}));
    // Country 2 gets a different pair of kinds, and none of them is among those offered to
    // countries 0 and 1.
    QCOMPARE(NewFile::systemsForCountry(2), (QList<int>{4, 8}));
    const auto countries = NewFile::countries(*m_state);
    QCOMPARE(countries.size(), 47);
    // By name; the countries known by their code alone in the code's order
    // (Country 2, Country 4 … Country 19, Country 20 …), the named ones
    // among them by their names.
    QStringList names;
    for (const auto& country : countries)
        names << country.name;
    // The list starts at 2 and skips 3 because the countries with codes 0, 1 and 3 have names of
    // their own and are sorted by those.
    QCOMPARE(names.mid(0, 4), (QStringList{"Country 2", "Country 4", "Country 5", "Country 6"}));
    QVERIFY(names.indexOf(QStringLiteral("Country 19")) <
            names.indexOf(QStringLiteral("Country 20")));
    // This is the pair that proves the numeric order: compared as plain text, "Country 10" would
    // come before "Country 9". The pair 19 and 20 is in order either way.
    QVERIFY(names.indexOf(QStringLiteral("Country 9")) <
            names.indexOf(QStringLiteral("Country 10")));
    // Position 44 is where the last three of the 47 entries begin; K and U sort after the C of
    // "Country".
    QCOMPARE(names.mid(44), (QStringList{"Korea", "UK", "USA"}));
    const auto systems = NewFile::systems(*m_state, 1);
    // Matches the four kinds that systemsForCountry(1) returns, in the same order, with kind 1
    // first.
    QCOMPARE(systems.size(), 4);
    QCOMPARE(systems.at(0).code, 1);
    QVERIFY(!systems.at(0).name.isEmpty());
}

VARNIK_TEST_GUILESS_MAIN(NewFileTest)
} // namespace new_file_test
#include "new_file_test.moc"
