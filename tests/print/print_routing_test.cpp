// Which print-to-file procedure prints each MMC number, and which of the
// cases the families registered answers for it.

#include <QtTest>

#include "support/test_main.h"

#include "sheet/sheet_registry.h"

Q_DECLARE_METATYPE(PrintFileProcId)

class PrintRoutingTest : public QObject
{
    Q_OBJECT

private slots:
    void numbersGoToTheirProcedure_data();
    void numbersGoToTheirProcedure();
    void casesAnswerForTheirProcedureOnly();
};

void PrintRoutingTest::numbersGoToTheirProcedure_data()
{
    using P = PrintFileProcId;
    QTest::addColumn<int>("mmc");
    QTest::addColumn<PrintFileProcId>("proc");
    QTest::newRow("8311") << 8311 << P::Mmc8311;
    QTest::newRow("8361 with 8311") << 8361 << P::Mmc8311;
    QTest::newRow("8301") << 8301 << P::Mmc830;
    QTest::newRow("8480") << 8480 << P::Mmc840;
    QTest::newRow("8511") << 8511 << P::Mmc850;
    QTest::newRow("1082") << 1082 << P::Mmc900;
    QTest::newRow("1081") << 1081 << P::Mmc900;
    QTest::newRow("433 with 420, unlike the display") << 433 << P::Mmc420;
    QTest::newRow("3041 with 900, unlike the display") << 3041 << P::Mmc900;
    QTest::newRow("990") << 990 << P::Mmc900;
    QTest::newRow("815 with 800") << 815 << P::Mmc800;
    QTest::newRow("820") << 820 << P::Mmc820;
    QTest::newRow("119 with 110") << 119 << P::Mmc110;
    QTest::newRow("120 its own") << 120 << P::Mmc120;
    QTest::newRow("7261 with 720") << 7261 << P::Mmc720;
    QTest::newRow("8450 with 900") << 8450 << P::Mmc900;
    QTest::newRow("0") << 0 << P::Mmc900;
}

void PrintRoutingTest::numbersGoToTheirProcedure()
{
    QFETCH(int, mmc);
    QFETCH(PrintFileProcId, proc);
    QCOMPARE(SheetFamilyRegistry::printFileProcOf(mmc), proc);
}

void PrintRoutingTest::casesAnswerForTheirProcedureOnly()
{
    SheetFamilyRegistry registry;
    QStringList printed;
    auto recorder = [&printed](const QString& who) {
        return [&printed, who](PrintFileContext&, int mmc) -> Result<void> {
            printed << who + QString::number(mmc);
            return {};
        };
    };
    // One procedure's cases from two families, and a case registered under
    // a procedure its numbers do not route to.
    registry.registerPrintFile(PrintFileProcId::Mmc400, 400, 407, recorder(QStringLiteral("a")));
    registry.registerPrintFile(PrintFileProcId::Mmc400, 409, 409, recorder(QStringLiteral("b")));
    registry.registerPrintFile(PrintFileProcId::Mmc300, 433, 433, recorder(QStringLiteral("c")));
    QVERIFY(registry.printFileCase(400));
    QVERIFY(registry.printFileCase(409));
    QVERIFY(!registry.printFileCase(408)); // no case: the section stays empty
    QVERIFY(!registry.printFileCase(433)); // 433 prints with 420
}

VARNIK_TEST_GUILESS_MAIN(PrintRoutingTest)
#include "print_routing_test.moc"
