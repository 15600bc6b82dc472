// The card sheets 424, 429 and 431: a row per installed card of the
// kind's set in cabinet and slot order. 424 shows the cards its table marks
// and keeps them through an unchanged save; 429 and 431 store a code per
// card, 431 showing "T1" for none, and a save writes the cards changed
// alone, and a card shows again the word saved, records with a Null cabinet
// or slot marking none; the save refuses a word the column lacks; 429 prints the rows its
// sheet shows, an empty table's too, and previews every column.

#include <QtTest>

#include "support/test_main.h"

#include "mmc420_fixture.h"

namespace mmc420_card_sheets_test {

using namespace mmc420test;

namespace {

QString coded(int mmc, int cabinet, int slot, const QString& code)
{
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2, %3, %4);\n")
        .arg(mmc)
        .arg(cabinet)
        .arg(slot)
        .arg(code);
}

QString marked(int cabinet, int slot)
{
    return QStringLiteral("INSERT INTO \"424\" VALUES (%1, %2);\n").arg(cabinet).arg(slot);
}

// Records of table `mmc` with a Null slot (cabinet 0) and a Null cabinet
// (slot 1), each followed by `rest`, the other fields.
QString nullPlaces(int mmc, const char* rest)
{
    return QStringLiteral("INSERT INTO \"%1\" VALUES (0, NULL%2);\n"
                          "INSERT INTO \"%1\" VALUES (NULL, 1%2);\n")
        .arg(mmc)
        .arg(QLatin1String(rest));
}

// Kind 5 (family 1): cards 47, 18, 49, 48, 51 and 13 of the sheets' sets
// and a station card (23) of none. Kind 12 (family 2): 35, 36 and 16, a
// station card (5). Kind 17: the main board (0) in slot 0.
QString cardsOfKind(int kind)
{
    if (kind == 5)
        return cardRow(0, 0, "47") + cardRow(1, 1, "23") + cardRow(0, 5, "51") +
               cardRow(1, 2, "13") + cardRow(0, 2, "49") + cardRow(0, 1, "18") +
               cardRow(0, 4, "48");
    if (kind == 12)
        return cardRow(1, 0, "35") + cardRow(0, 4, "36") + cardRow(0, 3, "16") + cardRow(0, 5, "5");
    return cardRow(0, 0, "0") + cardRow(0, 1, "1");
}

struct CardSheet : FamilySheet
{
    CardSheet(int kind, const QString& records)
        : FamilySheet(sheetInfoSource(QStringLiteral("mmc420.sql")) +
                          sheetInfoSource(QStringLiteral("cards.sql")),
                      cardsOfKind(kind) + records, kind, 0)
    {
        state.gLangTexts = portTexts();
        registerMmc420Family(registry);
    }

    QStringList rows()
    {
        QStringList shown;
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            shown << QStringList{grid().TextMatrix(row, 0), grid().TextMatrix(row, 1),
                                 grid().TextMatrix(row, 2), grid().TextMatrix(row, 3)}
                         .join(u'|');
        return shown;
    }

    // Types a word into the value cell of the card shown at cabinet and
    // slot (counted from 1).
    void typeAt(const QString& place, const QString& word)
    {
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            if (grid().TextMatrix(row, 0) + u'/' + grid().TextMatrix(row, 1) == place)
                grid().setTextMatrix(row, 3, word);
    }
};

} // namespace

class Mmc420CardSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void shown_data();
    void shown();
    void saved_data();
    void saved();
    void reopened_data();
    void reopened();
    void refused_data();
    void refused();
    void print_data();
    void print();
    void preview_data();
    void preview();
};

void Mmc420CardSheetsTest::shown_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("424 kind 5: its set in cabinet and slot order, marks from its table")
        << 424 << 5 << marked(0, 2) + marked(0, 5)
        << QStringList{"1|1|ISDN 4|OFF", "1|2|ISDN 2|OFF", "1|3|T1/E1 B|ON", "1|6|ALARM CARD|ON",
                       "2|3|VOICE MAIL|OFF"};
    // Records with a Null cabinet or slot, as real files have them, name no
    // card; read as 0 they would mark the cards of cabinet 1, slots 1 and 2.
    QTest::newRow("424 a mark without a slot or a cabinet marks no card")
        << 424 << 5 << nullPlaces(424, "") + marked(0, 2)
        << QStringList{"1|1|ISDN 4|OFF", "1|2|ISDN 2|OFF", "1|3|T1/E1 B|ON",
                       "1|6|ALARM CARD|OFF", "2|3|VOICE MAIL|OFF"};
    QTest::newRow("424 kind 12") << 424 << 12 << marked(1, 0)
                                 << QStringList{"1|4|VOICE MAIL|OFF", "1|5|T1/E1 B|OFF",
                                                "2|1|T1/E1 A|ON"};
    QTest::newRow("424 kind 17: the main board")
        << 424 << 17 << QString() << QStringList{"1|1|MAIN BOARD|OFF"};
    QTest::newRow("424 kind 25: no card set, no rows") << 424 << 25 << QString() << QStringList{};
    QTest::newRow("429 kind 5: a code, none and 255 as word 0")
        << 429 << 5 << coded(429, 0, 4, "2") + coded(429, 0, 5, "255")
        << QStringList{"1|1|ISDN 4|NORMAL", "1|2|ISDN 2|NORMAL", "1|3|T1/E1 B|NORMAL",
                       "1|5|T1/E1 A|MODE 2", "1|6|ALARM CARD|NORMAL"};
    QTest::newRow("429 a code without a slot or a cabinet shows on no card")
        << 429 << 5 << nullPlaces(429, ", 3") + coded(429, 0, 5, "1")
        << QStringList{"1|1|ISDN 4|NORMAL", "1|2|ISDN 2|NORMAL", "1|3|T1/E1 B|NORMAL",
                       "1|5|T1/E1 A|NORMAL", "1|6|ALARM CARD|MODE 1"};
    QTest::newRow("429 kind 17: no rows") << 429 << 17 << QString() << QStringList{};
    QTest::newRow("431 kind 12: T1 for none")
        << 431 << 12 << coded(431, 0, 4, "1") << QStringList{"1|5|T1/E1 B|E1", "2|1|T1/E1 A|T1"};
}

void Mmc420CardSheetsTest::shown()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, records);
    QFETCH(QStringList, rows);

    CardSheet sheet(kind, records);
    sheet.show(mmc);
    QCOMPARE(sheet.rows(), rows);
}

void Mmc420CardSheetsTest::saved_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("place"); // the card typed into; "" for none
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("424 unchanged: every mark kept")
        << 424 << 5 << marked(0, 5) + marked(0, 2) << QString() << QString()
        << QStringList{"0|2", "0|5"};
    // A card left as shown keeps its records, a second one included.
    QTest::newRow("424 a card marked, one left as shown")
        << 424 << 12 << marked(1, 0) + marked(1, 0) << "1/4"
        << "on" << QStringList{"0|3", "1|0", "1|0"};
    // Marks of places the sheet does not list, and a mark without a slot,
    // stay; the card unmarked loses its mark alone.
    QTest::newRow("424 a mark taken off, marks the sheet does not list kept")
        << 424 << 5
        << marked(0, 2) + marked(0, 5) + marked(0, 40) +
               QStringLiteral("INSERT INTO \"424\" VALUES (3, NULL);\n")
        << "1/6"
        << "OFF" << QStringList{"0|2", "0|40", "3|<null>"};
    QTest::newRow("424 the last mark taken off: empty") << 424 << 12 << marked(1, 0) << "2/1"
                                                        << "OFF" << QStringList{};
    // Cards left as shown get no record; a place no card fills keeps its.
    QTest::newRow("429 the card changed alone") << 429 << 5 << coded(429, 2, 9, "1") << "1/3"
                                                << "MODE 3" << QStringList{"0|2|3", "2|9|1"};
    QTest::newRow("429 over an empty table: the card changed alone")
        << 429 << 5 << QString() << "1/6"
        << "MODE 1" << QStringList{"0|5|1"};
    QTest::newRow("429 a card's record edited in place, a second record of it and 255 kept")
        << 429 << 5 << coded(429, 0, 4, "2") + coded(429, 0, 4, "4") + coded(429, 0, 0, "255")
        << "1/5"
        << "MODE 1" << QStringList{"0|0|255", "0|4|1", "0|4|4"};
    QTest::newRow("431 a blank as 0; a card without a record left as shown gets none")
        << 431 << 12 << coded(431, 1, 0, "1") << "2/1"
        << "  " << QStringList{"1|0|0"};
}

void Mmc420CardSheetsTest::saved()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, records);
    QFETCH(QString, place);
    QFETCH(QString, word);
    QFETCH(QStringList, stored);

    CardSheet sheet(kind, records);
    sheet.show(mmc);
    if (!place.isEmpty())
        sheet.typeAt(place, word);
    QVERIFY_RESULT(sheet.save(mmc));
    QStringList rows = sheet.stored(mmc);
    rows.sort();
    QCOMPARE(rows, stored);
}

void Mmc420CardSheetsTest::reopened_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("row");

    // Beside records with a Null cabinet or slot, which a save by place
    // never reaches, the word typed is the word the card shows again.
    QTest::newRow("424 unmarked beside a mark without a slot")
        << 424 << "1/1" << "OFF" << "1|1|ISDN 4|OFF";
    QTest::newRow("424 marked beside a mark without a cabinet")
        << 424 << "1/2" << "ON" << "1|2|ISDN 2|ON";
    QTest::newRow("429 a code beside a code without a slot")
        << 429 << "1/1" << "MODE 1" << "1|1|ISDN 4|MODE 1";
}

void Mmc420CardSheetsTest::reopened()
{
    QFETCH(int, mmc);
    QFETCH(QString, place);
    QFETCH(QString, word);
    QFETCH(QString, row);

    CardSheet sheet(5, nullPlaces(mmc, mmc == 424 ? "" : ", 3"));
    sheet.show(mmc);
    sheet.typeAt(place, word);
    QVERIFY_RESULT(sheet.save(mmc));
    sheet.show(mmc);
    QVERIFY2(sheet.rows().contains(row), qPrintable(sheet.rows().join(u',')));
}

void Mmc420CardSheetsTest::refused_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("word");

    QTest::newRow("424 a word of another sheet") << 424 << marked(0, 2) << "MODE 1";
    QTest::newRow("429 no word") << 429 << coded(429, 0, 4, "2") << "FAST";
}

void Mmc420CardSheetsTest::refused()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(QString, word);

    CardSheet sheet(5, records);
    sheet.show(mmc);
    sheet.typeAt(QStringLiteral("1/1"), word);
    verifyRefused(sheet, mmc, 0, sheet.stored(mmc), QStringLiteral("is not one of the words"));
}

void Mmc420CardSheetsTest::print_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("lines"); // after the title line

    // 424 and 431 print nothing (the routing test). Kind 5 shows cards at
    // cabinet 1, slots 1, 2, 3, 5 and 6. Lines end the section with two line
    // ends; the no-data text has none of its own.
    const QStringList ends{"", ""};
    auto normal = [](int slot) {
        return QStringLiteral("(CABINET) 1     (SLOT) %1     (MODE) NORMAL").arg(slot);
    };
    QTest::newRow("429 the rows the sheet shows, a code and 255 as their words")
        << 5
        << coded(429, 255, 3, "255") + coded(429, 1, 0, "0") + coded(429, 0, 2, "1") +
               coded(429, 0, 5, "255")
        << QStringList{normal(1), normal(2), "(CABINET) 1     (SLOT) 3     (MODE) MODE 1",
                       normal(5), normal(6)} +
               ends;
    QTest::newRow("429 over an empty table: every card with the word of code 0")
        << 5 << QString()
        << QStringList{normal(1), normal(2), normal(3), normal(5), normal(6)} + ends;
    QTest::newRow("429 without a card of its set: no data, as the sheet shows no row")
        << 17 << coded(429, 0, 0, "1") << QStringList{"NO DATA", ""};
}

void Mmc420CardSheetsTest::print()
{
    QFETCH(int, kind);
    QFETCH(QString, records);
    QFETCH(QStringList, lines);

    CardSheet sheet(kind, records);
    sheet.state.gLangTexts.insert(2247, 0, QStringLiteral("NO DATA"));
    QCOMPARE(printedSection(sheet, 429), (QStringList{"[ TITLE ]"} + lines));
    // The sheet shows the same words.
    sheet.show(429);
    for (int row = sheet.grid().FixedRows(); row < sheet.grid().Rows(); ++row) {
        const QString word = sheet.grid().TextMatrix(row, 3);
        QVERIFY(
            lines.at(row - sheet.grid().FixedRows()).endsWith(QStringLiteral("(MODE) ") + word));
    }
}

void Mmc420CardSheetsTest::preview_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("429 every column of the rows left")
        << 429
        << QStringList{"CABINET: 1     SLOT: 1     CARD: ISDN 4         MODE: NORMAL",
                       "CABINET: 1     SLOT: 5     CARD: T1/E1 A        MODE: MODE 2"};
    QTest::newRow("424 nothing") << 424 << QStringList{};
}

void Mmc420CardSheetsTest::preview()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, lines);

    CardSheet sheet(5, coded(429, 0, 4, "2"));
    sheet.show(mmc);
    // The range selection leaves cards 47 and 48; a hidden column prints.
    Grid& grid = sheet.grid();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, 1) != QStringLiteral("1") &&
            grid.TextMatrix(row, 1) != QStringLiteral("5"))
            grid.setRowHeight(row, 0);
    grid.setColWidth(2, 0);
    QCOMPARE(previewedLines(sheet, mmc), lines);
}

VARNIK_TEST_MAIN(Mmc420CardSheetsTest)
} // namespace mmc420_card_sheets_test
#include "mmc420_card_sheets_test.moc"
