// The choice of the target kind: what an accepted source starts with, what
// each option and sub-kind then give, and the pairs a source may reach.

#include <QtTest>

#include "support/test_main.h"

#include "tools/conversion/target_choice.h"

namespace target_kind_test {

// Checks three functions that work on plain numbers, without files or windows: targetSetupFor
// gives the state a source starts with, chooseTargetOption the answer to a click on an option, and
// chooseSubKind the answer to a change of sub-kind. Target kinds mostly come in runs of four, so a
// family's first kind plus the sub-kind 0 to 3 gives the target. The 500MP and 500LP options
// instead lead to one fixed kind, 33 and 37. The same pair can give another kind or caption
// depending on which function answers, so each has its own table of cases.
class TargetKindTest : public QObject
{
    Q_OBJECT

private slots:
    void optionChoice_data();
    void optionChoice();
    void onlyTheOfferedPairs();
    void sourceSetup_data();
    void sourceSetup();
    void subKindChoice_data();
    void subKindChoice();
};

void TargetKindTest::optionChoice_data()
{
    QTest::addColumn<int>("sourceKind");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("subKind");
    QTest::addColumn<int>("targetKind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("combo");
    QTest::addColumn<int>("height");

    // The 500L family starts at kind 5, so sub-kind 2 gives 5 + 2 = 7. The height 5400 is the form
    // with the card-moving frame in view; 2870 cuts it off.
    QTest::newRow("500M Hotel to 500L")
        << 3 << 3 << 2 << 7 << " From [Kelt500M_Hotel] To [Kelt500L_Hotel]" << true << 5400;
    QTest::newRow("500M Hotel to 500M All")
        << 3 << 2 << 3 << 4 << " From [Kelt500M_Hotel] To [Kelt500M_All]" << true << 2870;
    // Sub-kind 1 is passed and has no effect: the target is 33 in any case, and the combo is
    // disabled to match.
    QTest::newRow("500M to 500MP whatever the combo shows")
        << 3 << 4 << 1 << 33 << " From [Kelt500M_Hotel] To [Quillon 500M]" << false << 2870;
    QTest::newRow("500M to 500LP whatever the combo shows")
        << 3 << 5 << 0 << 37 << " From [Kelt500M_Hotel] To [Quillon 500L]" << false << 5400;
    // The same option as in the row above with the same target 37, but the smaller height: the
    // frame depends on the source's family as well as on the option.
    QTest::newRow("500L Enhanced to 500LP keeps the frame cut off")
        << 6 << 5 << 1 << 37 << " From [Kelt500L_Enhanced] To [Quillon 500L]" << false << 2870;
    QTest::newRow("500L back to 500L has no cards to move")
        << 6 << 3 << 1 << 6 << " From [Kelt500L_Enhanced] To [Kelt500L_Enhanced]" << true << 2870;
    // The source's sub-kind is not what counts. The target follows the one passed, here 13 + 1 =
    // 14.
    QTest::newRow("MEM3 Enhanced to MEM4")
        << 10 << 1 << 1 << 14 << " From [Kelt100 MEM3_Enhanced] To [Kelt100 MEM4_Enhanced]" << true
        << 2870;
    QTest::newRow("MEM3 to MEM3 Standard")
        << 12 << 0 << 0 << 9 << " From [Kelt100 MEM3_All] To [Kelt100 MEM3_Standard]" << true
        << 2870;
    QTest::newRow("MEM4 Hotel to MEM4 All")
        << 15 << 1 << 3 << 16 << " From [Kelt100 MEM4_Hotel] To [Kelt100 MEM4_All]" << true << 2870;
    // Clicking 500LP again on a 500MP source: the click's own answer.
    QTest::newRow("500MP to 500LP by a click")
        << 31 << 5 << 0 << 37 << " From [Quillon 500M] To [Quillon 500L]" << false << 5400;
}

void TargetKindTest::optionChoice()
{
    QFETCH(int, sourceKind);
    QFETCH(int, option);
    QFETCH(int, subKind);
    QFETCH(int, targetKind);
    QFETCH(QString, caption);
    QFETCH(bool, combo);
    QFETCH(int, height);
    const std::optional<TargetChoice> choice = chooseTargetOption(sourceKind, option, subKind);
    // The choice is optional and is read below, so an empty one has to end the test here.
    QVERIFY(choice);
    QCOMPARE(choice->TargetKind, targetKind);
    QCOMPARE(choice->caption, caption);
    QCOMPARE(choice->subKindEnabled, combo);
    QCOMPARE(choice->height, height);
}

// Every kind × option × sub-kind against the conversions the program makes:
// a pair outside them is never offered, and each offered one names its kind.
void TargetKindTest::onlyTheOfferedPairs()
{
    // The expected conversions are written out a second time in this form, apart from the code
    // under test, so that a change to either shows up as a difference.
    struct Reach
    {
        int option;
        int base;  // the target kind is base + sub-kind …
        int fixed; // … unless fixed
    };
    // The ranges show the direction of travel: kinds 9 to 12 may stay or move on to option 1,
    // while 13 to 16 cannot go back to option 0. Kinds between and beyond the ranges reach
    // nothing.
    const auto reaches = [](int kind) -> QList<Reach> {
        if (kind >= 9 && kind <= 12)
            return {{0, 9, -1}, {1, 13, -1}};
        if (kind >= 13 && kind <= 16)
            return {{1, 13, -1}};
        if (kind >= 1 && kind <= 4)
            return {{2, 1, -1}, {3, 5, -1}, {4, 0, 33}, {5, 0, 37}};
        if (kind >= 5 && kind <= 8)
            return {{3, 5, -1}, {5, 0, 37}};
        if (kind >= 30 && kind <= 33)
            return {{5, 0, 37}};
        return {};
    };
    // Each of the three loops runs past both ends of its valid range, so that values such as -1
    // are shown to be turned down and not used in the sum.
    for (int kind = -1; kind <= 40; ++kind) {
        const QList<Reach> reach = reaches(kind);
        for (int option = -1; option <= TargetOptionCount; ++option) {
            const auto found = std::find_if(reach.begin(), reach.end(),
                                            [&](const Reach& r) { return r.option == option; });
            for (int subKind = -1; subKind <= 4; ++subKind) {
                const auto choice = chooseTargetOption(kind, option, subKind);
                const QByteArray where = QStringLiteral("kind %1 option %2 sub-kind %3")
                                             .arg(kind)
                                             .arg(option)
                                             .arg(subKind)
                                             .toUtf8();
                // The sub-kind must be 0 to 3 even where the target is fixed and does not depend
                // on it. This condition also guards the use of found below, which may be the end
                // of the list.
                const bool offered = found != reach.end() && subKind >= 0 && subKind <= 3;
                QVERIFY2(choice.has_value() == offered, where.constData());
                if (!offered)
                    continue;
                // Kind 6 with option 3 and sub-kind 2 gives 5 + 2 = 7; with option 5 the fixed 37
                // wins over the sum.
                const int expected = found->fixed >= 0 ? found->fixed : found->base + subKind;
                QVERIFY2(choice->TargetKind == expected, where.constData());
                QVERIFY2(choice->caption.startsWith(QLatin1String(" From [")), where.constData());
                // Only the card-moving pairs show the frame.
                const bool moves =
                    (kind <= 4 && (option == 3 || option == 5)) || (kind >= 30 && option == 5);
                QVERIFY2(choice->height == (moves ? 5400 : 2870), where.constData());
                // Options 4 and 5 are the ones with a fixed target, so a sub-kind is open to
                // choice only below 4.
                QVERIFY2(choice->subKindEnabled == (option < 4), where.constData());
            }
        }
    }
}

void TargetKindTest::sourceSetup_data()
{
    QTest::addColumn<int>("sourceKind");
    QTest::addColumn<bool>("convertible");
    QTest::addColumn<int>("label");
    QTest::addColumn<QList<int>>("options");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("subKind");
    QTest::addColumn<bool>("combo");
    QTest::addColumn<int>("targetKind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("moves"); // 0 disabled, 1 enabled, -1 unchanged
    QTest::addColumn<bool>("fills");

    // Kind 31 is the second of 30 to 33 and starts at 35, although a click on the same option
    // gives 37. The combo shows 0 and is disabled, so it does not tell the sub-kind that was kept.
    QTest::newRow("500MP Enhanced keeps its sub-kind in 500LP")
        << 31 << true << 4 << QList<int>{5} << 5 << 0 << false << 35
        << " From [Kelt500MP] To [Kelt500LP]" << 1 << true;
    // Apart from 500MP, a source starts with itself as the target: its own family's option, its
    // own sub-kind and its own kind.
    QTest::newRow("500M Hotel") << 3 << true << 2 << QList<int>{2, 3, 4, 5} << 2 << 2 << true << 3
                                << " From [Kelt500M_Hotel] To [Kelt500M_Hotel]" << 1 << true;
    // The -1 stands for a setup that says nothing about the moves, which differs from one that
    // disables them.
    QTest::newRow("500L Enhanced")
        << 6 << true << 3 << QList<int>{3, 5} << 3 << 1 << true << 6
        << " From [Kelt500L_Enhanced] To [Kelt500L_Enhanced]" << -1 << false;
    QTest::newRow("MEM3 Enhanced")
        << 10 << true << 0 << QList<int>{0, 1} << 0 << 1 << true << 10
        << " From [Kelt100 MEM3_Enhanced] To [Kelt100 MEM3_Enhanced]" << 0 << false;
    QTest::newRow("MEM4 All") << 16 << true << 1 << QList<int>{1} << 1 << 3 << true << 16
                              << " From [Kelt100 MEM4_All] To [Kelt100 MEM4_All]" << 0 << false;
    // These kinds lie outside the convertible ranges, several just beside an end, such as 17, 29
    // and 34; 37 is a target but never a source. The values after the false are fillers, as the
    // test returns before comparing them.
    for (int kind : {0, 17, 29, 34, 37, 38, 255})
        QTest::addRow("kind %d cannot be converted", kind)
            << kind << false << 0 << QList<int>() << 0 << 0 << false << 0 << QString() << 0
            << false;
}

void TargetKindTest::sourceSetup()
{
    QFETCH(int, sourceKind);
    QFETCH(bool, convertible);
    QFETCH(int, label);
    QFETCH(QList<int>, options);
    QFETCH(int, option);
    QFETCH(int, subKind);
    QFETCH(bool, combo);
    QFETCH(int, targetKind);
    QFETCH(QString, caption);
    QFETCH(int, moves);
    QFETCH(bool, fills);
    const std::optional<TargetSetup> setup = targetSetupFor(sourceKind);
    QCOMPARE(setup.has_value(), convertible);
    // An empty setup is the right answer for some rows. The comparison above has settled that, and
    // there is nothing further to read.
    if (!setup)
        return;
    QCOMPARE(setup->label, label);
    QCOMPARE(setup->options, options);
    QCOMPARE(setup->option, option);
    QCOMPARE(setup->subKind, subKind);
    QCOMPARE(setup->subKindEnabled, combo);
    QCOMPARE(setup->TargetKind, targetKind);
    QCOMPARE(setup->caption, caption);
    // Turns the column's three states into an optional: -1 into none, 1 into true and 0 into
    // false.
    QCOMPARE(setup->movesEnabled, moves < 0 ? std::nullopt : std::optional<bool>(moves == 1));
    QCOMPARE(setup->fillsMoves, fills);
    // The label lit is the source's own family, and 500LP has none.
    QVERIFY(setup->label < Option500LP);
    QCOMPARE(targetFamilyName(setup->label).isEmpty(), false);
}

void TargetKindTest::subKindChoice_data()
{
    QTest::addColumn<int>("sourceKind");
    QTest::addColumn<int>("option"); // -1: none chosen
    QTest::addColumn<int>("subKind");
    QTest::addColumn<int>("targetKind"); // -1: stays
    QTest::addColumn<QString>("caption");

    // With nothing chosen the caption still appears, with empty brackets, and the target kind is
    // left as it was.
    QTest::newRow("no source, no option") << 0 << -1 << 0 << -1 << " From [] To []";
    QTest::newRow("500M Hotel, 500L All")
        << 3 << 3 << 3 << 8 << " From [Kelt500M_Hotel] To [Kelt500L_All]";
    QTest::newRow("MEM3 to MEM4 Hotel")
        << 9 << 1 << 2 << 15 << " From [Kelt100 MEM3_Standard] To [Kelt100 MEM4_Hotel]";
    // The target is the fixed 37, while the caption's target name follows the sub-kind, here 0 for
    // Standard. A click on the option words the caption differently.
    QTest::newRow("500MP names its family alone")
        << 32 << 5 << 0 << 37 << " From [Kelt500MP] To [Kelt500LP_Standard]";
    QTest::newRow("500M to 500MP is still All")
        << 1 << 4 << 1 << 33 << " From [Kelt500M_Standard] To [Kelt500MP_Enhanced]";
}

void TargetKindTest::subKindChoice()
{
    // QFETCH finds a column by its name and type, so the order here need not follow the order in
    // which the columns were added.
    QFETCH(int, option);
    QFETCH(int, targetKind);
    QFETCH(int, sourceKind);
    QFETCH(int, subKind);
    QFETCH(QString, caption);
    // The table's -1 becomes an empty optional, since that is how the function is told that no
    // option is chosen.
    const SubKindChoice choice =
        chooseSubKind(sourceKind, option < 0 ? std::nullopt : std::optional<int>(option), subKind);
    // An empty TargetKind tells the caller to keep the current kind. The choice itself is always
    // returned, so unlike the option test there is no check for an empty one.
    QCOMPARE(choice.TargetKind, targetKind < 0 ? std::nullopt : std::optional<int>(targetKind));
    QCOMPARE(choice.caption, caption);
}

VARNIK_TEST_APPLESS_MAIN(TargetKindTest)
} // namespace target_kind_test
#include "target_kind_test.moc"
