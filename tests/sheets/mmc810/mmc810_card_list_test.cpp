// The card list sheet 821: a row per installed card of the kind's two
// families in the card layout's order, its cabinet and slot from 1 and its
// setting; showing it never writes; the save rewrites the table from the
// rows; the print lists the stored cards by cabinet and slot.

#include <QFile>
#include <QtTest>

#include "support/test_main.h"

#include "mmc810_fixture.h"

namespace mmc810_card_list_test {

namespace m810 = mmc810test;

namespace {

QString layout821()
{
    return layoutRows(821, "00", 2, 1, 3, 2, {"CAB", "SLOT", "MODE"}) +
           itemWordRow(821, 0, "NORMAL") + itemWordRow(821, 1, "LOOP START") +
           itemWordRow(821, 2, "GROUND START");
}

// Cards of both families, one of neither and one without a slot; settings
// for the first card (2), the second (none, 255) and a card gone (1).
QString cards()
{
    return cardRow(0, 3, "18") + cardRow(1, 10, "47") + cardRow(0, 4, "23") + cardRow(0, 1, "20") +
           cardRow(2, 0, "36") +
           QStringLiteral("INSERT INTO \"999\" (cabinet_no, slot_no, card_id) "
                          "VALUES (0, NULL, 49);\n");
}

QString settings()
{
    return recordRows(821, {"0, 3, 2", "1, 10, 255", "2, 5, 1"});
}

struct CardSheet : m810::Sheet
{
    explicit CardSheet(const QString& workRows, int kind = 1) : m810::Sheet(workRows, kind)
    {
        QVERIFY(state.gSheetInfoDb.executeScript(layout821(), QStringLiteral("821")));
        reread();
    }

    QByteArray fileBytes()
    {
        QFile file(dir.filePath(QStringLiteral("site.wtq")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

class Mmc810CardListTest : public QObject
{
    Q_OBJECT

private slots:
    void shown_data();
    void shown();
    void saved_data();
    void saved();
    void print();
};

void Mmc810CardListTest::shown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("kind 1: cards 18 and 47, the one without a slot left out")
        << 1 << false << cards() + settings() << QStringList{"1|4|GROUND START", "2|11|NORMAL"};
    QTest::newRow("kind 12: cards 20 and 36")
        << 12 << false << cards() + settings() << QStringList{"1|2|NORMAL", "3|1|NORMAL"};
    QTest::newRow("kind 20: the table's own records")
        << 20 << false << cards() + settings()
        << QStringList{"1|4|GROUND START", "2|11|NORMAL", "3|6|LOOP START"};
    QTest::newRow("on-line with an empty table: no row") << 1 << true << cards() << QStringList{};
    QTest::newRow("on-line with records")
        << 1 << true << cards() + settings() << QStringList{"1|4|GROUND START", "2|11|NORMAL"};
    QTest::newRow("no card of the families: no row, the records kept")
        << 1 << false << cardRow(0, 4, "23") + settings() << QStringList{};
}

void Mmc810CardListTest::shown()
{
    QFETCH(int, kind);
    QFETCH(bool, onLine);
    QFETCH(QString, records);
    QFETCH(QStringList, rows);

    CardSheet sheet(records, kind);
    sheet.state.gOnLine = onLine;
    const QByteArray before = sheet.fileBytes();
    const QStringList stored = sheet.stored(821);
    QVERIFY(!before.isEmpty());
    sheet.show(821);
    QCOMPARE(dataRows(sheet.grid()), rows);
    // Showing the sheet never writes.
    QCOMPARE(sheet.stored(821), stored);
    QCOMPARE(sheet.fileBytes(), before);
}

void Mmc810CardListTest::saved_data()
{
    QTest::addColumn<QString>("typed"); // the word typed into the first row
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("refusal");

    const QStringList unchanged{"0|3|2", "1|10|255", "2|5|1"};
    // The card without a setting stores 0; the record of the gone card goes.
    QTest::newRow("a word") << "LOOP START" << QStringList{"0|3|1", "1|10|0"} << "";
    QTest::newRow("a blank cell") << "  " << QStringList{"0|3|0", "1|10|0"} << "";
    QTest::newRow("a word of no list")
        << "MAYBE" << unchanged
        << "MMC 821, row 1, column MODE: \"MAYBE\" is not one of the words this column takes.";
}

void Mmc810CardListTest::saved()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, refusal);

    CardSheet sheet(cards() + settings());
    sheet.show(821);
    sheet.grid().setTextMatrix(1, 2, typed);
    QCOMPARE(sheet.refusalOf(821), refusal);
    QCOMPARE(sheet.stored(821), stored);
}

// Stored out of order; slot 255, cabinet 255 and a Null slot print
// nothing.
void Mmc810CardListTest::print()
{
    CardSheet sheet(recordRows(
        821, {"0, 10, 2", "1, 255, 1", "0, 3, 1", "255, 0, 0", "0, NULL, 1", "1, 0, NULL"}));
    QCOMPARE(printedLines(sheet, 821),
             (QStringList{"CAB1 - SLOT04 : MODE: LOOP START", "CAB1 - SLOT11 : MODE: GROUND START",
                          "CAB2 - SLOT01 : MODE: NORMAL"}));
}

VARNIK_TEST_MAIN(Mmc810CardListTest)

} // namespace mmc810_card_list_test

#include "mmc810_card_list_test.moc"
