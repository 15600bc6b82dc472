// Which print-to-file procedure prints each MMC number, and which of the
// cases the families registered answers for it.

#include <QtTest>

#include "support/test_main.h"

#include "sheet/sheet_registry.h"

// Pins down two separate routings of an MMC number, one to a print-to-file procedure and one to a
// preview method, and the lookup of registered cases that builds on them. The routings are static
// functions checked number by number, and they disagree for some numbers. A registry returns a
// case only when it was registered under the procedure the number routes to, with the number
// inside its range. The enums are metatypes so that they can be table columns.
Q_DECLARE_METATYPE(PrintFileProcId)
Q_DECLARE_METATYPE(PreviewProcId)

namespace print_routing_test {

class PrintRoutingTest : public QObject
{
    Q_OBJECT

private slots:
    void numbersGoToTheirProcedure_data();
    void numbersGoToTheirProcedure();
    void casesAnswerForTheirProcedureOnly();
    void previewNumbersGoToTheirMethod_data();
    void previewNumbersGoToTheirMethod();
};

void PrintRoutingTest::numbersGoToTheirProcedure_data()
{
    using P = PrintFileProcId;
    QTest::addColumn<int>("mmc");
    QTest::addColumn<PrintFileProcId>("proc");
    // Numbers with a trailing digit do not simply follow their first three: 8361 shares a
    // procedure with 8311, while 8301 goes to Mmc830.
    QTest::newRow("8311") << 8311 << P::Mmc8311;
    QTest::newRow("8361 with 8311") << 8361 << P::Mmc8311;
    QTest::newRow("8301") << 8301 << P::Mmc830;
    QTest::newRow("8480") << 8480 << P::Mmc840;
    QTest::newRow("8511") << 8511 << P::Mmc850;
    // 1081 and 1082 do not go with the 100s here but to Mmc900, where 990, 8450 and even 0 end up
    // too.
    QTest::newRow("1082") << 1082 << P::Mmc900;
    QTest::newRow("1081") << 1081 << P::Mmc900;
    QTest::newRow("433 with 420, unlike the display") << 433 << P::Mmc420;
    QTest::newRow("3041 with 900, unlike the display") << 3041 << P::Mmc900;
    QTest::newRow("990") << 990 << P::Mmc900;
    QTest::newRow("815 with 800") << 815 << P::Mmc800;
    QTest::newRow("820") << 820 << P::Mmc820;
    // 119 and 120 are neighbours on either side of a boundary: the first still belongs to Mmc110,
    // the second has a procedure to itself.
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
    // A second range under the same procedure adds to the first and does not replace it. Both ends
    // are inclusive, so 400 to 407 and 409 to 409 leave just 408 open between them.
    registry.registerPrintFile(PrintFileProcId::Mmc400, 409, 409, recorder(QStringLiteral("b")));
    // Registration accepts this, but a lookup of 433 goes by its route, Mmc420, and so does not
    // find it.
    registry.registerPrintFile(PrintFileProcId::Mmc300, 433, 433, recorder(QStringLiteral("c")));
    QVERIFY(registry.printFileCase(400));
    QVERIFY(registry.printFileCase(409));
    QVERIFY(!registry.printFileCase(408)); // no case: the section stays empty
    QVERIFY(!registry.printFileCase(433)); // 433 prints with 420
}

void PrintRoutingTest::previewNumbersGoToTheirMethod_data()
{
    using V = PreviewProcId;
    QTest::addColumn<int>("mmc");
    QTest::addColumn<PreviewProcId>("method");
    // 433 and 3041 go to Mmc300 here, but to Mmc420 and Mmc900 when printed to a file. A change to
    // one routing must not be copied to the other.
    QTest::newRow("433 with 300") << 433 << V::Mmc300;
    QTest::newRow("3041 with 300") << 3041 << V::Mmc300;
    QTest::newRow("432 with 400") << 432 << V::Mmc400;
    QTest::newRow("1082 with 850") << 1082 << V::Mmc850;
    QTest::newRow("8450 with 850") << 8450 << V::Mmc850;
    QTest::newRow("990 with 850") << 990 << V::Mmc850;
    QTest::newRow("850") << 850 << V::Mmc850;
    // 8480 is another number on which the two differ: Mmc830 for the preview, Mmc840 for the file.
    QTest::newRow("8480 with 830") << 8480 << V::Mmc830;
    QTest::newRow("849 with 830") << 849 << V::Mmc830;
    QTest::newRow("739 with 720") << 739 << V::Mmc720;
    QTest::newRow("719 with 700") << 719 << V::Mmc700;
    QTest::newRow("829 with 800") << 829 << V::Mmc800;
    QTest::newRow("2101 with 200") << 2101 << V::Mmc200;
}

void PrintRoutingTest::previewNumbersGoToTheirMethod()
{
    QFETCH(int, mmc);
    QFETCH(PreviewProcId, method);
    QCOMPARE(SheetFamilyRegistry::previewProcOf(mmc), method);
    // A case registered under the method answers for the number.
    SheetFamilyRegistry registry;
    // The case covers this one number in a fresh registry, so previewCase can find it only by
    // routing the number to the same method.
    registry.registerPreview(method, mmc, mmc,
                             [](PreviewContext&, int) -> Result<void> { return {}; });
    QVERIFY(registry.previewCase(mmc));
    // Preview cases and print-to-file cases are kept apart: registering one does not make the
    // other answer.
    QVERIFY(!registry.printFileCase(mmc));
}

VARNIK_TEST_GUILESS_MAIN(PrintRoutingTest)
} // namespace print_routing_test
#include "print_routing_test.moc"
