// The halt status sheet 810: the view the kind and group choose, each with
// its own grid; the cards view hides the slots without a known card and
// saves only the rows it shows; a system halt locks the group selector;
// a save writes the rows it changed at their cabinet and slot, and keeps
// every other record, those of the other views too.

#include <QtTest>

#include "support/test_main.h"

#include "mmc810_fixture.h"

namespace mmc810_halt_status_test {

namespace m810 = mmc810test;

namespace {

// The cards view's layout (one cabinet of twelve slots), the status words,
// and a card of family 1 and one of family 2 only.
QString sheetInfo810()
{
    return layoutRows(810, "01", 2, 1, 4, 13, {"CAB", "SLOT", "NAME", "STATUS"}) +
           itemWordRow(810, 0, "RUN") + itemWordRow(810, 1, "HALT") +
           QStringLiteral("INSERT INTO card_define (card_id, name, syskind) VALUES (23, 'STN 32', "
                          "1);\n"
                          "INSERT INTO card_define (card_id, name, syskind) VALUES (24, 'TRK 8', "
                          "1);\n"
                          "INSERT INTO card_define (card_id, name, syskind) VALUES (99, 'OTHER', "
                          "2);\n");
}

// Slot 1 a known card, slot 2 a card of another family, slot 3 no card,
// slot 4 no record, slot 5 a known card.
QString cards()
{
    return cardRow(0, 0, "23") + cardRow(0, 1, "99") + cardRow(0, 2, "255") + cardRow(0, 4, "24");
}

struct HaltSheet : m810::Sheet
{
    explicit HaltSheet(const QString& halts, int kind = 1) : m810::Sheet(cards() + halts, kind)
    {
        QVERIFY(state.gSheetInfoDb.executeScript(sheetInfo810(), QStringLiteral("810")));
        reread();
    }

    void showGroup(int group)
    {
        int mmc = 810;
        int tenant = 0;
        QVERIFY(DrawSheetForm(*context, mmc, tenant, group));
    }
    QString refusalOfGroup(int group)
    {
        int mmc = 810;
        const Result<void> saved = SaveSheetForEachMMC(*context, mmc, 0, group);
        return saved ? QString() : saved.error().message;
    }

    // Every row the grid shows, the header row too, cells joined by "|".
    QStringList shownRows()
    {
        QStringList rows;
        for (int row = 0; row < grid().Rows(); ++row) {
            if (grid().RowHeight(row) == 0)
                continue;
            QStringList cells;
            for (int col = 0; col < grid().Cols(); ++col)
                cells << grid().TextMatrix(row, col);
            rows << cells.join(u'|');
        }
        return rows;
    }
};

QString halts(const QStringList& rows)
{
    return recordRows(810, rows);
}

} // namespace

class Mmc810HaltStatusTest : public QObject
{
    Q_OBJECT

private slots:
    void views_data();
    void views();
    void saved_data();
    void saved();
    void systemHaltLocksTheSelector();
    void cardSaveAfterSystemHalt();
    void othersKept_data();
    void othersKept();
    void readBackPlaces_data();
    void readBackPlaces();
};

void Mmc810HaltStatusTest::views_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("rows");

    const QString cardHalts = halts({"3, 0, 4", "0, 0, 0", "2, 1, 255"});
    QTest::newRow("kind 5, group 1: cabinets")
        << 5 << 1 << cardHalts << QStringList{"Cabinet No|Status", "1|RUN", "2|HALT", "3|RUN"};
    QTest::newRow("kind 5: a card record before the cabinet's")
        << 5 << 1 << halts({"3, 1, 3", "2, 1, 255"})
        << QStringList{"Cabinet No|Status", "1|RUN", "2|HALT", "3|RUN"};
    // Read back from the system, a place's 255 is Null.
    QTest::newRow("kind 5: cabinets read back from the system")
        << 5 << 1 << halts({"3, 0, 4", "2, 1, NULL"})
        << QStringList{"Cabinet No|Status", "1|RUN", "2|HALT", "3|RUN"};
    QTest::newRow("kind 1: the system read back from the system")
        << 1 << 0 << halts({"3, 0, 4", "0, NULL, NULL", "1, 255, 255"})
        << QStringList{"System Halt|RUN"};
    QTest::newRow("kind 5, empty table: cabinets not halted")
        << 5 << 1 << QString() << QStringList{"Cabinet No|Status", "1|RUN", "2|RUN", "3|RUN"};
    QTest::newRow("kind 1, group 1: the known cards")
        << 1 << 1 << cardHalts
        << QStringList{"Cabinet No|Slot No|Card Name|Status", "1|1|STN 32|RUN", "1|5|TRK 8|HALT"};
    QTest::newRow("kind 1, group 0: the system")
        << 1 << 0 << cardHalts << QStringList{"System Halt|RUN"};
    QTest::newRow("kind 5, group 0: the system")
        << 5 << 0 << QString() << QStringList{"System Halt|RUN"};
}

void Mmc810HaltStatusTest::views()
{
    QFETCH(int, kind);
    QFETCH(int, group);
    QFETCH(QString, records);
    QFETCH(QStringList, rows);

    HaltSheet sheet(records, kind);
    sheet.showGroup(group);
    QCOMPARE(sheet.shownRows(), rows);
    QVERIFY(sheet.form.cboGroup.Enabled());
}

void Mmc810HaltStatusTest::saved_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("typed"); // "row,col=word"
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("refusal");

    const QStringList none;
    QTest::newRow("cabinets on an empty table left as shown: no records")
        << 5 << 1 << none << QStringList{} << "";
    QTest::newRow("cabinets on an empty table typed over and back: no records")
        << 5 << 1 << QStringList{"1,1=HALT", "1,1=RUN"} << QStringList{} << "";
    QTest::newRow("a cabinet halted")
        << 5 << 1 << QStringList{"2,1=HALT"} << QStringList{"2|1|255"} << "";
    QTest::newRow("cards: the changed row alone")
        << 1 << 1 << QStringList{"5,3=HALT"} << QStringList{"3|0|4"} << "";
    QTest::newRow("the system halted")
        << 1 << 0 << QStringList{"0,1=HALT"} << QStringList{"1|255|255"} << "";
    QTest::newRow("a blank status is not halted")
        << 1 << 0 << QStringList{"0,1= "} << QStringList{"0|255|255"} << "";
    QTest::newRow("a word of no list")
        << 5 << 1 << QStringList{"3,1=MAYBE"} << QStringList{"9|9|9"}
        << "MMC 810, row 3, column Status: \"MAYBE\" is not one of the words this column takes.";
}

void Mmc810HaltStatusTest::saved()
{
    QFETCH(int, kind);
    QFETCH(int, group);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, refusal);

    // The refusal case starts from a record the save must leave.
    HaltSheet sheet(refusal.isEmpty() ? QString() : halts({"9, 9, 9"}), kind);
    sheet.showGroup(group);
    for (const QString& edit : typed) {
        const QString at = edit.section(u'=', 0, 0);
        sheet.grid().setTextMatrix(at.section(u',', 0, 0).toInt(), at.section(u',', 1).toInt(),
                                   edit.section(u'=', 1));
    }
    QCOMPARE(sheet.refusalOfGroup(group), refusal);
    QCOMPARE(sheet.stored(810), stored);
}

// The system's record is found behind the records of the other views.
void Mmc810HaltStatusTest::systemHaltLocksTheSelector()
{
    HaltSheet sheet(halts({"3, 0, 0", "1, 255, 255"}));
    sheet.showGroup(0);
    QCOMPARE(sheet.shownRows(), QStringList{"System Halt|HALT"});
    QVERIFY(!sheet.form.cboGroup.Enabled());

    sheet.grid().setTextMatrix(0, 1, QStringLiteral("RUN"));
    QCOMPARE(sheet.refusalOfGroup(0), QString());
    QCOMPARE(sheet.stored(810), (QStringList{"3|0|0", "0|255|255"}));
    QVERIFY(sheet.form.cboGroup.Enabled());
}

// The cards view's save keeps the system halt: the system view still
// shows it and keeps the selector locked.
void Mmc810HaltStatusTest::cardSaveAfterSystemHalt()
{
    HaltSheet sheet(halts({"1, 255, 255"}));
    sheet.showGroup(1);
    QCOMPARE(sheet.refusalOfGroup(1), QString());
    QCOMPARE(sheet.stored(810), QStringList{"1|255|255"});
    sheet.grid().setTextMatrix(5, 3, QStringLiteral("HALT"));
    QCOMPARE(sheet.refusalOfGroup(1), QString());
    QCOMPARE(sheet.stored(810), (QStringList{"1|255|255", "3|0|4"}));
    sheet.showGroup(0);
    QCOMPARE(sheet.shownRows(), QStringList{"System Halt|HALT"});
    QVERIFY(!sheet.form.cboGroup.Enabled());
}

void Mmc810HaltStatusTest::othersKept_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("typed"); // "row,col=word"; empty: left as shown
    QTest::addColumn<QStringList>("stored");

    // Slot 5 has two records, the first running; a record of no place the
    // sheet shows last.
    const QStringList all{"3|0|0", "0|255|255", "2|2|255", "0|0|4", "3|0|4", "5|7|7"};
    auto with = [&](int index, const QString& record) {
        QStringList rows = all;
        if (index < rows.size())
            rows[index] = record;
        else
            rows << record;
        return rows;
    };
    QTest::newRow("cards left as shown") << 1 << 1 << QString() << all;
    QTest::newRow("a card halted over the first record of its slot")
        << 1 << 1 << "5,3=HALT" << with(3, "3|0|4");
    QTest::newRow("a card running") << 1 << 1 << "1,3=RUN" << with(0, "0|0|0");
    QTest::newRow("a cabinet halted: added") << 5 << 1 << "1,1=HALT" << with(6, "2|0|255");
    QTest::newRow("a cabinet running") << 5 << 1 << "3,1=RUN" << with(2, "0|2|255");
    QTest::newRow("the system halted") << 1 << 0 << "0,1=HALT" << with(1, "1|255|255");
}

// Read back from the system, the places of the system and of a cabinet
// hold Null for 255: a status goes over their records all the same.
void Mmc810HaltStatusTest::readBackPlaces_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("typed"); // "row,col=word"
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("the system running")
        << 1 << 0 << "0,1=RUN" << QStringList{"3|0|4", "0|<null>|<null>", "2|1|<null>"};
    QTest::newRow("a cabinet running")
        << 5 << 1 << "2,1=RUN" << QStringList{"3|0|4", "1|<null>|<null>", "0|1|<null>"};
}

void Mmc810HaltStatusTest::readBackPlaces()
{
    QFETCH(int, kind);
    QFETCH(int, group);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);

    HaltSheet sheet(halts({"3, 0, 4", "1, NULL, NULL", "2, 1, NULL"}), kind);
    sheet.showGroup(group);
    const QString at = typed.section(u'=', 0, 0);
    sheet.grid().setTextMatrix(at.section(u',', 0, 0).toInt(), at.section(u',', 1).toInt(),
                               typed.section(u'=', 1));
    QCOMPARE(sheet.refusalOfGroup(group), QString());
    QCOMPARE(sheet.stored(810), stored);
    sheet.showGroup(group);
    QCOMPARE(sheet.grid().TextMatrix(at.section(u',', 0, 0).toInt(), at.section(u',', 1).toInt()),
             typed.section(u'=', 1));
}

void Mmc810HaltStatusTest::othersKept()
{
    QFETCH(int, kind);
    QFETCH(int, group);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);

    HaltSheet sheet(halts({"3, 0, 0", "0, 255, 255", "2, 2, 255", "0, 0, 4", "3, 0, 4", "5, 7, 7"}),
                    kind);
    sheet.showGroup(group);
    if (!typed.isEmpty()) {
        const QString at = typed.section(u'=', 0, 0);
        sheet.grid().setTextMatrix(at.section(u',', 0, 0).toInt(), at.section(u',', 1).toInt(),
                                   typed.section(u'=', 1));
    }
    QCOMPARE(sheet.refusalOfGroup(group), QString());
    QCOMPARE(sheet.stored(810), stored);
}

VARNIK_TEST_MAIN(Mmc810HaltStatusTest)

} // namespace mmc810_halt_status_test

#include "mmc810_halt_status_test.moc"
