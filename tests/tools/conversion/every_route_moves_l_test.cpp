// The route from the 500M to the 500L, which moves the cards of slots 8 to
// 11, from a full source file, with the moves as proposed and with no card
// carried: the converted file is whole and opens. A move the grid refuses is
// refused by the conversion too.

#include <QtTest>

#include "support/test_main.h"

#include "tools/conversion/every_route_fixture.h"

namespace every_route_moves_l_test {

class EveryRouteMovesLTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeAndOpen_data();
    void wholeAndOpen();
    void slot8CardWhereItDoesNotFit();
};

void EveryRouteMovesLTest::wholeAndOpen_data()
{
    everyroute::addRouteColumns();
    const everyroute::MovePlan none{QStringLiteral("None"), QStringLiteral("None"),
                                    QStringLiteral("None"), QStringLiteral("None")};
    QTest::newRow("500M to 500L, as proposed") << 1 << 5 << everyroute::MovePlan();
    QTest::newRow("500M to 500L, nothing carried") << 1 << 5 << none;
}

void EveryRouteMovesLTest::wholeAndOpen()
{
    everyroute::checkRouteRow();
}

// A request the grid would refuse: the card of slot 8 on the eight ports of
// cabinet 0's slot 10. Nothing is made, nothing is written over.
void EveryRouteMovesLTest::slot8CardWhereItDoesNotFit()
{
    everyroute::Sources& shared = everyroute::sources();
    ConversionWorld& world = shared.world;
    const QString sourcePath = world.path(QStringLiteral("source.wtq"));
    QFile::remove(sourcePath);
    QVERIFY(QFile::copy(shared.pathOf(1, false), sourcePath));
    const QString targetPath = world.path(QStringLiteral("target.wtq"));
    QFile::remove(targetPath);
    ConversionRequest request =
        world.request(QStringLiteral("source.wtq"), 1, QStringLiteral("target.wtq"), 5);
    request.CardMoves = {CardMove{27, 0, 10}, CardMove{37, 0, 9}, CardMove{41, 0, 8},
                         CardMove{40, 255, 255}};
    auto converted = ConvertDatabase(request, world.state);
    QVERIFY(!converted.ok());
    QVERIFY(converted.error().code == ConversionErrc::CardDoesNotFit);
    QVERIFY(!QFile::exists(targetPath));
}

VARNIK_TEST_MAIN(EveryRouteMovesLTest)
} // namespace every_route_moves_l_test
#include "every_route_moves_l_test.moc"
