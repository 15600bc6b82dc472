// Conversions within one family, on files made by the program's own New:
// every listed table arrives as the source has it, the new file's row in
// force carries the source's identity, and the check list names only the
// numbering plan's rows that went.

#include <QtTest>

#include "support/test_main.h"

#include "cards/card_layouts.h"
#include "files/config_file_checks.h"
#include "files/file_info.h"
#include "platform/settings/program_paths.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_driver.h"
#include "tools/conversion/conversion_fixture.h"

namespace same_family_test {

namespace {

// Rows put into a new file before it is converted: its own rows in empty
// tables, and changes to tables the template fills (802, 860).
const QString kSourceRows = QStringLiteral(R"(
INSERT INTO "100" VALUES (0, 1, 1), (1, 2, 0), (2, NULL, 1);
INSERT INTO "105" VALUES (0, 2, 0, 'Office', 12, '0123456'), (0, 2, 1, 'Home', NULL, '99');
INSERT INTO "711" VALUES (0, 1, 2, 8, 30, 1);
UPDATE "860" SET hotel_mode = 1, field_00 = 42;
UPDATE "802" SET tenant1 = 0 WHERE mmc_no = '100';
)");

// A listed table as the conversion leaves it: the numbering plan without
// its ports from 120 on that have no station number at all and that no card
// of `kind` gives (a new file keeps no card port list: the layout tells).
// The ports removed go into `removed`.
QStringList afterCleanup(int mmc, const QStringList& rows, int kind, QList<int>& removed)
{
    if (mmc != 724)
        return rows;
    QSet<int> given;
    const KindCardLayout layout = *kindCardLayout(kind);
    for (const CardPortRun& run : layout.ports)
        for (int port = run.first; port <= run.last; ++port)
            if (run.device != 255)
                given << port;
    QStringList kept;
    for (const QString& row : rows) {
        const QStringList cells = row.split(u'|');
        const int port = cells.at(0).toInt();
        if (port >= 120 && cells.at(2).isEmpty() && cells.at(3).isEmpty() && !given.contains(port))
            removed << port;
        else
            kept << row;
    }
    return kept;
}

} // namespace

class SameFamilyTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_world = std::make_unique<ConversionWorld>(); }
    void cleanup() { m_world.reset(); }
    void everyListedTableArrives_data();
    void everyListedTableArrives();
    void theRowInForceCarriesTheSource_data();
    void theRowInForceCarriesTheSource();

private:
    std::unique_ptr<ConversionWorld> m_world;
};

void SameFamilyTest::everyListedTableArrives_data()
{
    QTest::addColumn<QList<int>>("kinds");
    QTest::newRow("1 to 4 to 1") << QList<int>{1, 4, 1};
    QTest::newRow("4 to 1") << QList<int>{4, 1};
    QTest::newRow("5 to 8 to 5") << QList<int>{5, 8, 5};
    QTest::newRow("8 to 5") << QList<int>{8, 5};
    QTest::newRow("9 to 16") << QList<int>{9, 16};
    QTest::newRow("16 to 9") << QList<int>{16, 9};
}

void SameFamilyTest::everyListedTableArrives()
{
    QFETCH(QList<int>, kinds);
    ConversionWorld& world = *m_world;
    world.makeSource(QStringLiteral("file0.wtq"), kinds.first(), QStringLiteral("1234"),
                     kSourceRows);
    // A check list of an earlier conversion is not kept.
    writeBytes(checkListPath(), "[ an older list ]\r\n");

    for (int leg = 1; leg < kinds.size(); ++leg) {
        const QString from = QStringLiteral("file%1.wtq").arg(leg - 1);
        const QString to = QStringLiteral("file%1.wtq").arg(leg);
        dao::Database source = openFile(world.path(from));
        QMap<int, QStringList> expected = listedTables(world.state, source, 1, kinds.at(leg));
        source.close();
        QList<int> removed;
        for (auto table = expected.begin(); table != expected.end(); ++table)
            table.value() = afterCleanup(table.key(), table.value(), kinds.at(leg), removed);
        std::sort(removed.begin(), removed.end());
        removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
        QVERIFY(expected.value(100).size() == 3 && expected.value(860).size() == 1);

        QList<std::pair<int, int>> progress;
        auto outcome =
            ConvertDatabase(world.request(from, kinds.at(leg - 1), to, kinds.at(leg)), world.state,
                            {[&progress](int value, int maximum) {
                                 progress.append({value, maximum});
                             },
                             {},
                             {}});
        QVERIFY_RESULT(outcome);

        QVERIFY(outcome->notCarried.isEmpty());
        dao::Database target = openFile(world.path(to));
        const QMap<int, QStringList> got = listedTables(world.state, target, 1, kinds.at(leg));
        QCOMPARE(got.keys(), expected.keys());
        for (int mmc : expected.keys())
            QVERIFY2(got.value(mmc) == expected.value(mmc), qPrintable(QString::number(mmc)));
        QCOMPARE(readFileInfo(target)->systemId.value_or(-1), kinds.at(leg));
        QCOMPARE(progress.last().first, progress.last().second);
        QVERIFY(progress.last().second > 100);
        // The list holds the plan's rows that went, and nothing else.
        const QString list = QString::fromUtf8(bytesOf(checkListPath()));
        QCOMPARE(portsRemovedFromPlan(list), removed);
        QVERIFY(!removed.isEmpty() || list.isEmpty());
    }
    // Nothing is left beside the files.
    QCOMPARE(QDir(world.dir.path()).entryList({QStringLiteral("*.converting*")}), QStringList());
}

void SameFamilyTest::theRowInForceCarriesTheSource_data()
{
    QTest::addColumn<QString>("countryName");
    QTest::addColumn<QString>("passcode");
    QTest::addColumn<QVariant>("storedName");
    QTest::addColumn<QVariant>("storedPasscode");
    QTest::newRow("trimmed") << " USA "
                             << " 4321" << QVariant(QStringLiteral("USA"))
                             << QVariant(QStringLiteral("4321"));
    QTest::newRow("empty texts are stored as Null") << "  "
                                                    << "" << QVariant() << QVariant();
}

void SameFamilyTest::theRowInForceCarriesTheSource()
{
    QFETCH(QString, countryName);
    QFETCH(QString, passcode);
    QFETCH(QVariant, storedName);
    QFETCH(QVariant, storedPasscode);
    ConversionWorld& world = *m_world;
    world.makeSource(QStringLiteral("l.wtq"), 5, QStringLiteral("4321"));
    ConversionRequest request =
        world.request(QStringLiteral("l.wtq"), 5, QStringLiteral("new.wtq"), 8, passcode);
    request.SourceCountry = 3;
    request.SourceCountryName = countryName;
    QVERIFY_RESULT(ConvertDatabase(request, world.state));

    dao::Database templateDb = openFile(ProgramPaths::templateDbPath());
    const QStringList templateRows = tableRows(templateDb, QStringLiteral("file_info"));
    templateDb.close();
    dao::Database target = openFile(request.TargetPath);
    const QStringList rows = tableRows(target, QStringLiteral("file_info"));
    QCOMPARE(rows.size(), templateRows.size());
    for (int i = 0; i < rows.size(); ++i)
        if (!templateRows.at(i).contains(QStringLiteral("Kelt500L All")))
            QCOMPARE(rows.at(i), templateRows.at(i));

    auto inForce = target.openTable(QStringLiteral("file_info"),
                                    dao::Criteria().eq(QStringLiteral("use"), true));
    QVERIFY_RESULT(inForce);
    QCOMPARE(inForce->recordCount(), 1);
    QCOMPARE(inForce->value(QStringLiteral("System_id")).toInt(), 8);
    QCOMPARE(inForce->value(QStringLiteral("country_id")).toInt(), 3);
    QCOMPARE(inForce->value(QStringLiteral("country_name")), storedName);
    QCOMPARE(inForce->value(QStringLiteral("passcode")), storedPasscode);
    QCOMPARE(inForce->value(QStringLiteral("system_name")).toString(),
             QStringLiteral("Kelt500L All"));
    target.close();

    // The program opens it as it opens any file, with the passcode given.
    auto info = checkConfigFile(request.TargetPath);
    QVERIFY_RESULT(info);
    QVERIFY(isSupportedSystemId(info->systemId));
    QCOMPARE(info->version(), kCurrentDbVersion);
    QCOMPARE(info->passcode, storedPasscode.toString());
}

VARNIK_TEST_GUILESS_MAIN(SameFamilyTest)
} // namespace same_family_test
#include "same_family_test.moc"
