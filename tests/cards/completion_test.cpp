/*
 * Tests the completion that brings the card tables up to date when a file is saved. A file is
 * built from numbering plan rows, the ports that are to lose their numbers are put into
 * portsLosingNumbers, and table 724 is compared after the completion. The completion changes the
 * work database, while the port array and the pending set change in cardTablesSaved, a later step.
 * That split lets a save that rolls back be tried again with the set still whole.
 */
#include <QtTest>

#include "support/test_main.h"

#include "card_fixture.h"
#include "sheet/sheet_fixture.h"

namespace completion_test {

class CompletionTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesALayoutNotReadFromTheFile_data();
    void refusesALayoutNotReadFromTheFile();
    void portsLosingTheirNumbers();
    void numbersStayWhenTheSaveIsUndone();
};

void CompletionTest::refusesALayoutNotReadFromTheFile_data()
{
    QTest::addColumn<int>("readAs");
    QTest::addColumn<int>("savedAs");
    QTest::newRow("never read") << 0 << 1;
    QTest::newRow("read for another kind") << 1 << 5;
}

void CompletionTest::refusesALayoutNotReadFromTheFile()
{
    QFETCH(int, readAs);
    QFETCH(int, savedAs);
    // With readAs 0 the file is built as kind savedAs and LoadCardTables is skipped. Otherwise it
    // is built and read as readAs, and the kind is switched afterwards, so 1 then 5 makes a kind 5
    // save of a kind 1 layout.
    CardFile file(readAs == 0 ? savedAs : readAs, planRow(16, 0, QStringLiteral("201")));
    if (readAs != 0)
        LoadCardTables(*file.context);
    file.state.gSystemKind = quint8(savedAs);
    file.data.portsLosingNumbers = {16};
    QVERIFY(!file.complete());
    QCOMPARE(file.cardTables(), QStringList{});
    QCOMPARE(tableRows(file.state.gWorkDb, QStringLiteral("724")), QStringList{"16|0|201|<null>"});
}

void CompletionTest::portsLosingTheirNumbers()
{
    // Ports 16 and 18 have numbers, 17 only blanks, 40 is not in the list;
    // port 500 has no record.
    CardFile file(1, planRow(16, 0, QStringLiteral("201"), QStringLiteral("301")) +
                         planRow(17, 0, QStringLiteral(" ")) +
                         planRow(18, 0, QString(), QStringLiteral("303")) +
                         planRow(40, 0, QStringLiteral("204")));
    LoadCardTables(*file.context);
    // The array ends at port 99, so 500 in the pending set lies past it as well as having no
    // record.
    file.data.gPortArray.resize(100);
    for (int port : {16, 18, 40}) {
        file.data.gPortArray[port].tenant1_no = QStringLiteral("1%1").arg(port);
        file.data.gPortArray[port].tenant2_no = QStringLiteral("2%1").arg(port);
    }
    file.data.portsLosingNumbers = {16, 17, 18, 500};

    QVERIFY_RESULT(file.complete());
    // Port 17 keeps its single blank instead of becoming Null, and port 40 keeps 204 because it is
    // not in the set.
    QCOMPARE(tableRows(file.state.gWorkDb, QStringLiteral("724")),
             (QStringList{"16|0|<null>|<null>", "17|0| |<null>", "18|0|<null>|<null>",
                          "40|0|204|<null>"}));
    cardTablesSaved(file.data);
    QCOMPARE(file.data.gPortArray.at(16).tenant1_no, QString());
    QCOMPARE(file.data.gPortArray.at(18).tenant2_no, QString());
    QCOMPARE(file.data.gPortArray.at(40).tenant1_no, QStringLiteral("140"));
    QVERIFY(file.data.portsLosingNumbers.empty());
}

void CompletionTest::numbersStayWhenTheSaveIsUndone()
{
    CardFile file(1, planRow(16, 0, QStringLiteral("201")));
    LoadCardTables(*file.context);
    file.data.portsLosingNumbers = {16};
    {
        auto tx = file.state.gWorkDb.transaction();
        QVERIFY(tx);
        QVERIFY_RESULT(completeCardTables(file.state, file.data));
        // The save fails after the completion: its transaction rolls back.
    }
    QCOMPARE(tableRows(file.state.gWorkDb, QStringLiteral("724")), QStringList{"16|0|201|<null>"});
    QCOMPARE(file.cardTables(), QStringList{});
    // The next save still knows which ports lose their numbers.
    QCOMPARE(file.data.portsLosingNumbers, (std::set<int>{16}));
}

VARNIK_TEST_GUILESS_MAIN(CompletionTest)
} // namespace completion_test
#include "completion_test.moc"
