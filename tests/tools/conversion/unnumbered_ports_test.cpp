// Conversions over a file whose ports have no station numbers yet (a card
// layout saved, nothing typed in the numbering plan): every route keeps a
// plan row for each port a card of the new file gives, gives one to each
// such port that had none as a new file of the kind has it, and the check
// list names the rows it removed and added.

#include <QtTest>

#include "support/test_main.h"

#include "files/initial_numbering_plan.h"

#include "tools/conversion/check_list.h"
#include "tools/conversion/every_route_fixture.h"
#include "tools/conversion/table_copy.h"

namespace unnumbered_ports_test {

namespace {

// A file of `kind` as New makes it, with a card in every slot where the kind
// has card tables and the devices they give in the plan, and no station
// number on any port; `numbered`, a number of its own on each.
void makeSource(ConversionWorld& world, const QString& name, int kind, bool numbered)
{
    world.makeSource(name, kind, QStringLiteral("1234"), {}, everyroute::kCountry);
    dao::Database db = openFile(world.path(name));
    if (kind <= 8 || kind >= 30)
        QVERIFY_RESULT(db.executeScript(everyroute::fullCardTables(world.state, kind),
                                        QStringLiteral("cards")));
    const QString numbers =
        numbered ? QStringLiteral("UPDATE \"724\" SET tenant1_no = CAST(2000 + port_no AS TEXT), "
                                  "tenant2_no = CAST(5000 + port_no AS TEXT);")
                 : QStringLiteral("UPDATE \"724\" SET tenant1_no = '', tenant2_no = '';");
    QVERIFY_RESULT(db.executeScript(
        numbers + QStringLiteral("UPDATE \"724\" SET device = (SELECT device_id FROM \"9991\" "
                                 "WHERE \"9991\".port_no = \"724\".port_no) WHERE port_no < %1 "
                                 "AND EXISTS (SELECT 1 FROM \"9991\" WHERE \"9991\".port_no = "
                                 "\"724\".port_no);")
                      .arg(kindCardLayout(kind) ? kindCardLayout(kind)->basePorts : 0),
        QStringLiteral("numbers")));
}

// Every port a card of the converted file gives, and a new file of `kind`
// plans, has a row; a row the check list names as added is the new file's,
// without its number where the list says another port held it. Sets the
// ports added.
void checkCardPortRows(AppState& state, dao::Database& converted, int kind, const QString& list,
                       QList<int>& added)
{
    auto newPlan = initialRangeRows(state.gSheetInfoDb, kind, everyroute::kCountry);
    QVERIFY_RESULT(newPlan);
    auto given = portsCardsGive(converted, kind);
    QVERIFY_RESULT(given);
    QHash<int, InitialPlanRow> newRows;
    for (const InitialPlanRow& row : std::as_const(*newPlan))
        newRows.insert(row.port, row);
    const PortRows rows = rowsByPort(converted, 724);
    added =
        portsListedUnder(list, QStringLiteral("- Added the ports a card gives that had no row"));
    const QList<int> unnumbered =
        portsListedUnder(list, QStringLiteral("- Left without a station"));
    int checked = 0;
    for (int port : std::as_const(*given)) {
        if (!newRows.contains(port))
            continue;
        ++checked;
        QVERIFY2(rows.contains(port), qPrintable(QStringLiteral("port %1 has no row").arg(port)));
    }
    // A route that reached no such port proves nothing.
    QVERIFY2(checked > 0, "no port a card gives lies in the new file's plan");
    for (int port : added) {
        const InitialPlanRow row = newRows.value(port);
        const QString number = unnumbered.contains(port) ? QString() : row.tenant1.toString();
        const QString wanted = QStringLiteral("%1|%2|").arg(row.device.toInt()).arg(number);
        QVERIFY2(given->contains(port) && rows.value(port) == wanted,
                 qPrintable(QStringLiteral("added port %1: %2, not %3")
                                .arg(port)
                                .arg(rows.value(port), wanted)));
    }
}

} // namespace

class UnnumberedPortsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_world = std::make_unique<ConversionWorld>(); }
    void cleanupTestCase() { m_world.reset(); }
    void keepsThePortsCardsGive_data();
    void keepsThePortsCardsGive();

private:
    std::unique_ptr<ConversionWorld> m_world;
    QSet<QString> m_sources;
};

void UnnumberedPortsTest::keepsThePortsCardsGive_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("cleanUpFrom");
    // The ports of the target's slots above its cabinets that no group of
    // the route brings.
    QTest::addColumn<QList<int>>("added");
    QTest::newRow("500M Standard to Enhanced") << 1 << 2 << 120 << QList<int>();
    QTest::newRow("500L to 500L") << 5 << 8 << 120 << QList<int>();
    QTest::newRow("within the 100 family") << 9 << 16 << 120 << QList<int>();
    QTest::newRow("500M to 500L") << 1 << 5 << 600 << QList<int>();
    QTest::newRow("500M to 500MP") << 1 << 33 << 200 << portRange(224, 383);
    QTest::newRow("500M to 500LP") << 1 << 37 << 600 << portRange(640, 959);
    QTest::newRow("500L to 500LP") << 5 << 37 << 600 << portRange(720, 959);
    QTest::newRow("500MP to 500LP") << 33 << 37 << 600 << QList<int>();
}

void UnnumberedPortsTest::keepsThePortsCardsGive()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(int, cleanUpFrom);
    QFETCH(QList<int>, added);
    ConversionWorld& world = *m_world;
    // The same file converted numbered and unnumbered: the numbers decide
    // nothing about which ports of the cards keep their plan rows.
    QMap<bool, QSet<int>> planned;
    QSet<int> given;
    QString list;
    for (const bool numbered : {true, false}) {
        const QString sourceName =
            QStringLiteral("%1%2.wtq").arg(numbered ? "numbered" : "unnumbered").arg(source);
        if (!m_sources.contains(sourceName)) {
            makeSource(world, sourceName, source, numbered);
            m_sources << sourceName;
        }
        const QString targetName = QStringLiteral("to%1from%2.wtq").arg(target).arg(source);
        ConversionRequest request = world.request(sourceName, source, targetName, target);
        const bool movesCards =
            (source <= 4 || source >= 30) && target >= 5 && (target <= 8 || target >= 34);
        if (movesCards) {
            dao::Database file = openFile(world.path(sourceName));
            request.CardMoves = everyroute::gridMoves(world, file, source, {});
        }
        QVERIFY_RESULT(ConvertDatabase(request, world.state));
        dao::Database converted = openFile(world.path(targetName));
        const QList<int> ports = everyroute::planPorts(converted);
        planned[numbered] = QSet<int>(ports.cbegin(), ports.cend());
        auto cardPorts = portsCardsGive(converted, target);
        QVERIFY_RESULT(cardPorts);
        given = cardPorts.value();
        list = QString::fromUtf8(bytesOf(checkListPath()));
        QList<int> listed;
        checkCardPortRows(world.state, converted, target, list, listed);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(listed, added);
    }
    QList<int> lost;
    for (int port : std::as_const(given))
        if (port >= cleanUpFrom && planned[true].contains(port) && !planned[false].contains(port))
            lost << port;
    std::sort(lost.begin(), lost.end());
    if (!lost.isEmpty())
        QFAIL(qPrintable(QStringLiteral("card ports without a plan row: %1 to %2")
                             .arg(lost.first())
                             .arg(lost.last())));

    // The check list names what went: ports no card gives, without a row now.
    const QList<int> removed = portsRemovedFromPlan(list);
    QVERIFY2(!removed.isEmpty(), qPrintable(list));
    for (int port : removed)
        QVERIFY2(port >= cleanUpFrom && planned[true].contains(port) &&
                     !planned[false].contains(port) && !given.contains(port),
                 qPrintable(QString::number(port)));
}

VARNIK_TEST_MAIN(UnnumberedPortsTest)
} // namespace unnumbered_ports_test
#include "unnumbered_ports_test.moc"
