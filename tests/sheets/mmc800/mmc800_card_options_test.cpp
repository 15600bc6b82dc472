// The card options 808: the cards of the type the system kind serves (33
// on kinds 9 to 16, 48 on 1 to 8) or, on the other kinds, the stored
// records, each with its two option words; a save writes the rows whose
// cells were changed and leaves every other record as it is. The print orders the records and
// the cards shown without one by cabinet and slot; the preview, which 821 shares, writes a
// line per shown row.

#include <QtTest>

#include "support/test_main.h"

#include "mmc800_fixture.h"

namespace mmc800_card_options_test {

using mmc800test::Mmc800Sheet;

namespace {

QString options(const QStringList& rows)
{
    return recordRows(808, rows);
}

QString padded(const QString& text, int width)
{
    return text + QString(width - text.size(), u' ');
}

// Cards 33 in cabinet 1 slot 6 and cabinet 2 slot 3, a card of another
// type, card 48 in cabinet 3 slot 1; options stored for the first, for a
// card gone from the layout and for card 48.
QString layout()
{
    return cardRow(0, 5, "33") + cardRow(0, 1, "26") + cardRow(1, 2, "33") + cardRow(2, 0, "48") +
           options({"0, 5, 1, 1", "2, 7, 0, 0", "2, 0, NULL, 255"});
}

} // namespace

class Mmc800CardOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void save();
    void keptOnSave_data();
    void keptOnSave();
    void refused_data();
    void refused();
    void print();
    void printShowsTheCards_data();
    void printShowsTheCards();
    void preview();
    void cardListPreview();
};

void Mmc800CardOptionsTest::display_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("shown");

    // A card without a record shows the defaults.
    QTest::newRow("kind 9: cards 33")
        << 9 << layout() << QStringList{"1|6|MASTER|AMI", "2|3|SLAVE|HDB3"};
    // Null and a code without a word show blank.
    QTest::newRow("kind 5: card 48") << 5 << layout() << QStringList{"3|1||"};
    QTest::newRow("kind 20: the stored records")
        << 20 << layout() << QStringList{"1|6|MASTER|AMI", "3|8|SLAVE|HDB3", "3|1||"};
    QTest::newRow("kind 20: no records") << 20 << cardRow(0, 5, "33") << QStringList{};
    QTest::newRow("kind 9: no card served") << 9 << cardRow(0, 5, "48") << QStringList{};
}

void Mmc800CardOptionsTest::display()
{
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QStringList, shown);

    Mmc800Sheet sheet(rows, kind);
    sheet.show(808);
    QCOMPARE(sheet.shown(), shown);
}

void Mmc800CardOptionsTest::save()
{
    // The edited card's record takes the typed word, the card without a
    // record gets one; the record of the card gone from the layout stays.
    Mmc800Sheet sheet(layout(), 9);
    sheet.show(808);
    sheet.type(1, 3, "hdb3");
    sheet.type(2, 2, " ");
    QVERIFY_RESULT(sheet.save(808));
    QCOMPARE(sheet.stored(808), (QStringList{"0|5|1|0", "2|7|0|0", "2|0|<null>|255", "1|2|255|0"}));
    sheet.show(808);
    QCOMPARE(sheet.shown(), (QStringList{"1|6|MASTER|HDB3", "2|3||HDB3"}));
}

void Mmc800CardOptionsTest::keptOnSave_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("stored");

    const QStringList asStored{"0|5|1|1", "2|7|0|0", "2|0|<null>|255"};
    // Untouched: a card without a record gets none, and Null, a code no
    // word says and the record of a card gone from the layout stay.
    QTest::newRow("kind 9: untouched") << 9 << 0 << QString() << asStored;
    QTest::newRow("kind 5: untouched") << 5 << 0 << QString() << asStored;
    QTest::newRow("kind 20: untouched") << 20 << 0 << QString() << asStored;
    // One edit writes its own record; the other rows keep their codes.
    QTest::newRow("kind 20: first row edited")
        << 20 << 1 << "SLAVE" << QStringList{"0|5|0|1", "2|7|0|0", "2|0|<null>|255"};
    QTest::newRow("kind 5: the Null clock set, the line code kept")
        << 5 << 1 << "MASTER" << QStringList{"0|5|1|1", "2|7|0|0", "2|0|1|255"};
}

void Mmc800CardOptionsTest::keptOnSave()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);

    Mmc800Sheet sheet(layout(), kind);
    sheet.show(808);
    if (row > 0)
        sheet.type(row, 2, typed);
    QVERIFY_RESULT(sheet.save(808));
    QCOMPARE(sheet.stored(808), stored);
}

void Mmc800CardOptionsTest::refused_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("column");
    QTest::newRow("no word of the sheet") << 2 << "FAST"
                                          << "CLOCK";
    QTest::newRow("a word below the column's first") << 3 << "SLAVE"
                                                     << "LINE CODE";
}

void Mmc800CardOptionsTest::refused()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, column);

    Mmc800Sheet sheet(layout(), 9);
    sheet.show(808);
    sheet.type(2, col, typed);
    const Result<void> saved = sheet.save(808);
    QVERIFY(!saved);
    QCOMPARE(saved.error().message,
             QStringLiteral("MMC 808, row 2, column %1: \"%2\" is not one of the words this "
                            "column takes.")
                 .arg(column, typed));
    QCOMPARE(sheet.stored(808), (QStringList{"0|5|1|1", "2|7|0|0", "2|0|<null>|255"}));
}

void Mmc800CardOptionsTest::print()
{
    // Cabinet or slot 255 or Null prints nothing; no value prints the first word.
    Mmc800Sheet sheet(options({"1, 9, 0, 1", "255, 3, 1, 1", "0, NULL, 1, 1", "0, 0, NULL, 255"}),
                      9);
    QCOMPARE(printedSection(sheet, 808),
             (QStringList{"[ TITLE ]", "C1 - S01 : CLOCK: SLAVE   LINE CODE: HDB3",
                          "C2 - S10 : CLOCK: SLAVE   LINE CODE: AMI", "", ""}));
}

void Mmc800CardOptionsTest::printShowsTheCards_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("section");

    // The line code of a card without a record shows, and prints, its
    // default AMI; a stored 255 prints HDB3, the column's first word.
    QTest::newRow("kind 5: cards 48 over an empty table")
        << 5 << cardRow(2, 0, "48") + cardRow(0, 3, "48") + cardRow(0, 4, "33")
        << QStringList{"3|1|SLAVE|AMI", "1|4|SLAVE|AMI"}
        << QStringList{"[ TITLE ]", "C1 - S04 : CLOCK: SLAVE   LINE CODE: AMI",
                       "C3 - S01 : CLOCK: SLAVE   LINE CODE: AMI", "", ""};
    QTest::newRow("kind 5: records, a card without one, a record of a card gone")
        << 5 << layout() + cardRow(0, 9, "48") << QStringList{"3|1||", "1|10|SLAVE|AMI"}
        << QStringList{"[ TITLE ]",
                       "C1 - S06 : CLOCK: MASTER   LINE CODE: AMI",
                       "C1 - S10 : CLOCK: SLAVE   LINE CODE: AMI",
                       "C3 - S01 : CLOCK: SLAVE   LINE CODE: HDB3",
                       "C3 - S08 : CLOCK: SLAVE   LINE CODE: HDB3",
                       "",
                       ""};
    QTest::newRow("kind 5: no card 48 and no record")
        << 5 << cardRow(0, 4, "33") << QStringList{} << QStringList{"[ TITLE ]", "NO DATA", ""};
    QTest::newRow("kind 20: the records alone")
        << 20 << layout() << QStringList{"1|6|MASTER|AMI", "3|8|SLAVE|HDB3", "3|1||"}
        << QStringList{"[ TITLE ]",
                       "C1 - S06 : CLOCK: MASTER   LINE CODE: AMI",
                       "C3 - S01 : CLOCK: SLAVE   LINE CODE: HDB3",
                       "C3 - S08 : CLOCK: SLAVE   LINE CODE: HDB3",
                       "",
                       ""};
}

void Mmc800CardOptionsTest::printShowsTheCards()
{
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, section);

    Mmc800Sheet sheet(rows, kind);
    QVERIFY_RESULT(sheet.state.gSheetInfoDb.execute(
        QStringLiteral("UPDATE default_english SET default_text = 'AMI' "
                       "WHERE mmc_no = 808 AND mmc_field_index = 3")));
    sheet.reread();
    sheet.show(808);
    QCOMPARE(sheet.shown(), shown);
    QCOMPARE(printedSection(sheet, 808), section);
}

void Mmc800CardOptionsTest::preview()
{
    Mmc800Sheet sheet(layout(), 9);
    sheet.show(808);
    Grid copy(sheet.grid());
    copy.setRowHeight(2, 0);
    QCOMPARE(previewedLines(sheet, 808, {}, &copy),
             QStringList{"CAB: " + padded("1", 6) + "SLOT: " + padded("6", 6) +
                         "CLOCK: " + padded("MASTER", 12) + "LINE CODE: " + padded("AMI", 12)});
}

void Mmc800CardOptionsTest::cardListPreview()
{
    // 821's card list, a grid of another family's sheet: three captioned
    // columns; a text longer than its width is written whole.
    Grid list;
    list.setCols(3);
    list.setRows(4);
    list.setFixedRows(1);
    const QStringList cells{"NO", "CARD",  "STATE", "1", "STN 16P", "IN SERVICE",
                            "2",  "TRK 8", "OUT",   "3", "KEY 16",  " IDLE "};
    for (int i = 0; i < cells.size(); ++i)
        list.setTextMatrix(i / 3, i % 3, cells.at(i));
    list.setRowHeight(2, 0);
    Mmc800Sheet sheet{QString()};
    QCOMPARE(previewedLines(sheet, 821, {}, &list),
             (QStringList{"NO: " + padded("1", 6) + "CARD: STN 16P" +
                              "STATE: " + padded("IN SERVICE", 12),
                          "NO: " + padded("3", 6) + "CARD: " + padded("KEY 16", 6) +
                              "STATE: " + padded("IDLE", 12)}));
}

VARNIK_TEST_MAIN(Mmc800CardOptionsTest)
} // namespace mmc800_card_options_test
#include "mmc800_card_options_test.moc"
