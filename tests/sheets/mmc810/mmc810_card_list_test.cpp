// The card list sheet 821: a row per installed card of the kind's two
// families in the card layout's order, its cabinet and slot from 1 and its
// setting; showing it never writes; the save writes the settings changed
// over their cards' records and keeps every other record; the print lists
// the stored records and the cards shown without one by cabinet and slot.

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

// Besides: card 51 without a record, card 48 whose setting is Null and card
// 50 whose code no word says; the rows read 1|4, 2|11, 2|3, 1|8 and 1|9.
QString gappedCards()
{
    return cards() + cardRow(1, 2, "51") + cardRow(0, 7, "48") + cardRow(0, 8, "50") + settings() +
           recordRows(821, {"0, 7, NULL", "0, 8, 9"});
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
    void printShowsTheCards_data();
    void printShowsTheCards();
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
    QTest::addColumn<int>("row");       // the row typed into, 0 for none
    QTest::addColumn<QString>("typed"); // the word typed
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("refusal");

    // Null, 255, a code without a word and the record of a card no longer
    // installed stay; the card without a record gets none.
    const QStringList unchanged{"0|3|2", "1|10|255", "2|5|1", "0|7|<null>", "0|8|9"};
    auto with = [&](int at, const QString& record) {
        QStringList stored = unchanged;
        stored[at] = record;
        return stored;
    };
    QTest::newRow("untouched: nothing written") << 0 << QString() << unchanged << "";
    QTest::newRow("a word: its field alone") << 1 << "LOOP START" << with(0, "0|3|1") << "";
    QTest::newRow("a blank cell stores 0") << 1 << "  " << with(0, "0|3|0") << "";
    QTest::newRow("a word over 255") << 2 << "ground start" << with(1, "1|10|2") << "";
    QTest::newRow("a word over a Null setting") << 4 << "LOOP START" << with(3, "0|7|1") << "";
    QTest::newRow("a word over a code without a word") << 5 << "NORMAL" << with(4, "0|8|0") << "";
    QTest::newRow("a card without a record: its own record added")
        << 3 << "LOOP START" << QStringList(unchanged) + QStringList{"1|2|1"} << "";
    QTest::newRow("a word of no list")
        << 1 << "MAYBE" << unchanged
        << "MMC 821, row 1, column MODE: \"MAYBE\" is not one of the words this column takes.";
}

void Mmc810CardListTest::saved()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, refusal);

    CardSheet sheet(gappedCards());
    sheet.show(821);
    QCOMPARE(dataRows(sheet.grid()),
             (QStringList{"1|4|GROUND START", "2|11|NORMAL", "2|3|NORMAL", "1|8|NORMAL", "1|9|"}));
    const QByteArray before = sheet.fileBytes();
    if (row > 0)
        sheet.grid().setTextMatrix(row, 2, typed);
    QCOMPARE(sheet.refusalOf(821), refusal);
    QCOMPARE(sheet.stored(821), stored);
    if (row == 0)
        QCOMPARE(sheet.fileBytes(), before);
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

void Mmc810CardListTest::printShowsTheCards_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<QStringList>("section");

    // Each card the sheet shows prints, one without a record with the word
    // its row shows; a stored record prints whether its card is shown or not.
    QTest::newRow("cards over an empty table") << cards() + cardRow(1, 2, "51") << false
                                               << QStringList{"[ TITLE ]",
                                                              "CAB1 - SLOT04 : MODE: NORMAL",
                                                              "CAB2 - SLOT03 : MODE: NORMAL",
                                                              "CAB2 - SLOT11 : MODE: NORMAL",
                                                              "",
                                                              ""};
    QTest::newRow("records and a card without one")
        << gappedCards() << false
        << QStringList{"[ TITLE ]",
                       "CAB1 - SLOT04 : MODE: GROUND START",
                       "CAB1 - SLOT08 : MODE: NORMAL",
                       "CAB1 - SLOT09 : MODE: ",
                       "CAB2 - SLOT03 : MODE: NORMAL",
                       "CAB2 - SLOT11 : MODE: NORMAL",
                       "CAB3 - SLOT06 : MODE: LOOP START",
                       "",
                       ""};
    QTest::newRow("no card and no record")
        << cardRow(0, 4, "23") << false
        << QStringList{"[ TITLE ]", "There is no data for this selection.", ""};
    QTest::newRow("on-line over an empty table the sheet shows no row")
        << cards() << true << QStringList{"[ TITLE ]", "There is no data for this selection.", ""};
}

void Mmc810CardListTest::printShowsTheCards()
{
    QFETCH(QString, records);
    QFETCH(bool, onLine);
    QFETCH(QStringList, section);

    CardSheet sheet(records);
    sheet.state.gOnLine = onLine;
    QCOMPARE(printedSection(sheet, 821), section);
}

VARNIK_TEST_MAIN(Mmc810CardListTest)

} // namespace mmc810_card_list_test

#include "mmc810_card_list_test.moc"
