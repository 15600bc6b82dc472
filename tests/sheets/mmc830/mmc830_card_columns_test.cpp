// 836, one column per card: the cards of the kind's list with and without
// records by database version, shown, saved and shown again; cleared
// choices and the fields the sheet does not show kept; refused cells that
// leave the table as it was; the sheet without cards; the print and the
// preview.

#include <QtTest>

#include "support/test_main.h"

#include "mmc830_fixture.h"

namespace mmc830_card_columns_test {

using mmc830test::Mmc830Sheet;

namespace {

// Card 31 in cabinet 0, slot 4 with a record (fields 18 and 19 not shown);
// card 46 in cabinet 1, slot 2 without; card 41 not listed.
const QString kRecord = recordRows(836, {"0, 4, 1, 1, 10, 0, 0, 1, 'GK1', ' ALIAS ', NULL, 60, "
                                         "1, 2, 3, 4, 1, 0, 5, 6, 1, 1"});
const QString kCards = cardRow(0, 4, "31") + cardRow(1, 2, "46") + cardRow(0, 6, "41");
// Saved untouched, the record stays as stored: its alias untrimmed, its
// password Null.
const QString kStored = "0|4|1|1|10|0|0|1|GK1| ALIAS |<null>|60|1|2|3|4|1|0|5|6|1|1";

// Card 31's record with Nulls and a code no word says (field 16), a second
// record of its place, and a record of a place the layout has no card in.
const QString kSparse =
    recordRows(836, {"0, 4, NULL, 1, 10, NULL, 0, 1, 'GK1', NULL, NULL, 60, NULL, NULL, NULL, "
                     "NULL, 7, NULL, 5, NULL, NULL, 1",
                     "0, 4, 0, 0, 1, 1, 1, 1, 'OLD', NULL, NULL, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0",
                     "2, 9, 1, NULL, 9, 9, 9, 9, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                     "NULL, NULL, NULL, NULL, NULL, NULL"});
const QStringList kSparseStored{
    "0|4|<null>|1|10|<null>|0|1|GK1|<null>|<null>|60|<null>|<null>|<null>|<null>|7|<null>|5|"
    "<null>|<null>|1",
    "0|4|0|0|1|1|1|1|OLD|<null>|<null>|1|1|1|1|1|0|0|0|0|0|0",
    "2|9|1|<null>|9|9|9|9|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|"
    "<null>|<null>|<null>|<null>"};

// Rows 2 to 13, the carded column then the bare one; `later` and `bareLater`
// are what their rows 12 and 13 show.
QStringList shownRows(const QString& later, const QString& bareLater = QStringLiteral("DISABLE"))
{
    return {"GK USE|ENABLE|DISABLE",
            "GK MODE|AUTO|STATIC",
            "GK IP|10.0.0.1|",
            "GK ID|GK1|",
            "ALIAS|ALIAS|",
            "PASSWORD||",
            "TTL|60|",
            "GK IP 2|1.2.3.4|",
            "RAS MODE|MULTICAST|UNICAST",
            "DISCOVERY|OFF|OFF",
            "GK ROUTE|" + later + u'|' + bareLater,
            "GK RAS|" + later + u'|' + bareLater};
}

} // namespace

class Mmc830CardColumnsTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void savedCells_data();
    void savedCells();
    void oneEditOneField_data();
    void oneEditOneField();
    void ownRecordsAsCards();
    void clearedCells();
    void refusedLeavesTable_data();
    void refusedLeavesTable();
    void noCard();
    void print_data();
    void print();
    void preview();
};

void Mmc830CardColumnsTest::roundTrip_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("later");
    QTest::addColumn<QList<int>>("hidden");
    QTest::newRow("1.07, rows 12 and 13 not from the record") << 107 << "" << QList<int>{9, 10, 11};
    QTest::newRow("1.08") << 108 << "ENABLE" << QList<int>{9, 10, 11};
    QTest::newRow("1.21, row 8 hidden") << 121 << "ENABLE" << QList<int>{8, 9, 10, 11};
}

// Before 1.08 rows 12 and 13 show nothing of a record, and left blank keep
// the stored choices; a card without a record shows the first words, and
// saved untouched gets no record: the file is not written at all.
void Mmc830CardColumnsTest::roundTrip()
{
    QFETCH(int, version);
    QFETCH(QString, later);
    QFETCH(QList<int>, hidden);
    Mmc830Sheet sheet(kRecord + kCards);
    sheet.state.gDbVersion = version;
    sheet.show(836);
    const Grid& grid = sheet.grid();
    QCOMPARE(grid.Cols(), 3);
    QCOMPARE(QStringList({grid.TextMatrix(0, 1), grid.TextMatrix(1, 1), grid.TextMatrix(0, 2),
                          grid.TextMatrix(1, 2)}),
             (QStringList{"1", "5", "2", "3"}));
    QCOMPARE(grid.ColWidth(1), 2000);
    QVERIFY(grid.MergeRow(0));
    QCOMPARE(sheet.rows(), shownRows(later));
    QCOMPARE(hiddenRows(grid), hidden);
    const dao::Database::ContentMark written = sheet.state.gWorkDb.contentMark();
    QVERIFY_RESULT(sheet.save(836));
    QCOMPARE(sheet.stored(836), QStringList{kStored});
    QVERIFY(sheet.state.gWorkDb.contentMark() == written);
    sheet.show(836);
    QCOMPARE(sheet.rows(), shownRows(later));
}

void Mmc830CardColumnsTest::savedCells_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed"); // null: nothing typed
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("untouched: Nulls, codes without a word and unlisted places stay")
        << 121 << 1 << 2 << QString() << kSparseStored;
    QTest::newRow("untouched before 1.08: the choices rows 12 and 13 do not show stay")
        << 107 << 1 << 2 << QString() << kSparseStored;
    QStringList ttl = kSparseStored;
    ttl[0].replace(QStringLiteral("|GK1|<null>|<null>|60|"),
                   QStringLiteral("|GK1|<null>|<null>|90|"));
    QTest::newRow("one number typed: its field alone, over the place's first record")
        << 108 << 1 << 8 << "90" << ttl;
    QStringList address = kSparseStored;
    address[0].replace(QStringLiteral("0|4|<null>|1|10|<null>|0|1|"),
                       QStringLiteral("0|4|<null>|1|10|1|2|3|"));
    QTest::newRow("an address with a Null octet typed: its four octets alone")
        << 108 << 1 << 4 << "10.1.2.3" << address;
    QTest::newRow("a card without a record gets one when a cell of it is typed")
        << 108 << 2 << 5 << "GK2"
        << kSparseStored + QStringList{"1|2|0|0|<null>|<null>|<null>|<null>|GK2|||32767|<null>|"
                                       "<null>|<null>|<null>|0|0|0|0|0|0"};
}

// The cells left as shown keep what they were shown from; a save writes
// the cells that were changed and nothing else.
void Mmc830CardColumnsTest::savedCells()
{
    QFETCH(int, version);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    Mmc830Sheet sheet(kSparse + kCards);
    sheet.state.gDbVersion = version;
    sheet.show(836);
    const QStringList shown = sheet.rows();
    if (!typed.isNull())
        sheet.grid().setTextMatrix(row, col, typed);
    const dao::Database::ContentMark written = sheet.state.gWorkDb.contentMark();
    QVERIFY_RESULT(sheet.save(836));
    QCOMPARE(sheet.stored(836), stored);
    if (typed.isNull()) {
        QVERIFY(sheet.state.gWorkDb.contentMark() == written);
        sheet.show(836);
        QCOMPARE(sheet.rows(), shown);
    }
}

void Mmc830CardColumnsTest::oneEditOneField_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("stored");
    QTest::newRow("GK USE over a Null") << 2 << "ENABLE" << 2 << "1";
    QTest::newRow("GK MODE") << 3 << "STATIC" << 3 << "0";
    // The address shows its Null octet as 255: one octet typed writes that
    // octet alone, the Null stays.
    QTest::newRow("GK IP, an octet beside a Null") << 4 << "10.255.0.2" << 7 << "2";
    QTest::newRow("GK IP typed as it showed") << 4 << "10.255.0.1" << 5 << "<null>";
    QTest::newRow("GK ID") << 5 << "GK9" << 8 << "GK9";
    QTest::newRow("ALIAS over a Null") << 6 << "AL" << 9 << "AL";
    QTest::newRow("PASSWORD over a Null") << 7 << "PW" << 10 << "PW";
    QTest::newRow("GK ROUTE over a Null") << 12 << "ENABLE" << 20 << "1";
    QTest::newRow("GK RAS") << 13 << "DISABLE" << 21 << "0";
}

// Each setting typed in the column of a record of Nulls changes its own
// field of the place's first record and nothing else: not the Nulls beside
// it, not the place's second record, not the record of a place the sheet
// does not list.
void Mmc830CardColumnsTest::oneEditOneField()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, field);
    QFETCH(QString, stored);
    Mmc830Sheet sheet(kSparse + kCards);
    sheet.state.gDbVersion = 121;
    sheet.show(836);
    sheet.grid().enterText(row, 1, typed, {});
    QVERIFY_RESULT(sheet.save(836));
    QStringList expected = kSparseStored;
    QStringList fields = expected[0].split(u'|');
    fields[field] = stored;
    expected[0] = fields.join(u'|');
    QCOMPARE(sheet.stored(836), expected);
}

// Kinds without a card layout: the table's records are the cards.
void Mmc830CardColumnsTest::ownRecordsAsCards()
{
    Mmc830Sheet sheet(kRecord + kCards, 20);
    sheet.show(836);
    QCOMPARE(sheet.grid().Cols(), 2);
    QVERIFY_RESULT(sheet.save(836));
    QCOMPARE(sheet.stored(836), QStringList{kStored});
}

// A cleared choice of no blank word keeps its code; a text is cut to 16
// bytes; blank rows 8, 12 and 13 store their none values; the cells left
// as shown keep what they hold.
void Mmc830CardColumnsTest::clearedCells()
{
    Mmc830Sheet sheet(kRecord + kCards);
    sheet.show(836);
    for (const int row : {2, 3, 8, 10, 11, 12, 13})
        sheet.grid().setTextMatrix(row, 1, QStringLiteral(" "));
    sheet.grid().setTextMatrix(5, 1, QStringLiteral("ABCDEFGHIJKLMNOPQ"));
    QVERIFY_RESULT(sheet.save(836));
    QCOMPARE(sheet.stored(836).first(),
             "0|4|1|1|10|0|0|1|ABCDEFGHIJKLMNOP| ALIAS |<null>|32767|1|2|3|4|1|0|5|6|0|0");
}

void Mmc830CardColumnsTest::refusedLeavesTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::newRow("three octets") << 4 << "10.0.0";
    QTest::newRow("word of another row") << 2 << "AUTO";
    QTest::newRow("word of no list") << 12 << "MAYBE";
    QTest::newRow("number of letters") << 8 << "ttl";
}

void Mmc830CardColumnsTest::refusedLeavesTable()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    Mmc830Sheet sheet(kRecord + kCards);
    const QStringList before = sheet.stored(836);
    sheet.show(836);
    sheet.grid().setTextMatrix(row, 2, typed);
    const Result<void> saved = sheet.save(836);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(u'"' + typed + u'"'),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(836), before);
}

// The layout has no card column: the notice, Save and Print off.
void Mmc830CardColumnsTest::noCard()
{
    Mmc830Sheet sheet(kRecord + cardRow(0, 4, "41"));
    sheet.show(836);
    QCOMPARE(sheet.grid().Cols(), 1);
    QCOMPARE(sheet.messages(), QStringList{"#2247"});
    QVERIFY(!sheet.form.buttonEnabled(SheetForm::kSaveButton));
    QVERIFY(!sheet.form.buttonEnabled(SheetForm::kPrintButton));
}

void Mmc830CardColumnsTest::print_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // Sorted by cabinet and slot, a cabinet of 255 left out, no blank line; a
    // Null octet among others prints 255, as the link carries it.
    QTest::newRow("records")
        << 121
        << recordRows(836, {"1, 2, 255, NULL, 1, 2, 3, NULL, NULL, 'X', '  ', 1, 0, "
                            "0, 0, 0, 0, 0, 0, 0, 255, NULL",
                            "255, 0, 1, 1, 1, 1, 1, 1, 'A', 'B', 'C', 1, 1, 1, 1, 1, 1, "
                            "1, 1, 1, 1, 1"}) +
               kRecord
        << QStringList{"(CAB 1 - SLOT 5)",        " GK USE     : ENABLE",  " GK MODE    : AUTO",
                       " GK IP      : 10.0.0.1",  " GK ID      : GK1",     " ALIAS      : ALIAS",
                       " PASSWORD   : ",          " GK ROUTE   : ENABLE",  " GK RAS     : ENABLE",
                       "(CAB 2 - SLOT 3)",        " GK USE     : DISABLE", " GK MODE    : STATIC",
                       " GK IP      : 1.2.3.255", " GK ID      : ",        " ALIAS      : X",
                       " PASSWORD   : ",          " GK ROUTE   : DISABLE", " GK RAS     : DISABLE"};
    // A listed card without a record prints what the sheet shows for it:
    // the first words, the rest blank.
    const QStringList firstWords{" GK USE     : DISABLE", " GK MODE    : STATIC", " GK IP      : ",
                                 " GK ID      : ",        " ALIAS      : ",       " PASSWORD   : ",
                                 " GK ROUTE   : DISABLE", " GK RAS     : DISABLE"};
    QTest::newRow("an empty table: the cards the sheet lists")
        << 121 << kCards
        << QStringList{"(CAB 1 - SLOT 5)"} + firstWords + QStringList{"(CAB 2 - SLOT 3)"} +
               firstWords;
    // Before 1.21 the sheet shows the TTL row; before 1.08 rows 12 and 13
    // show nothing of a record, the first word for a card without one.
    QStringList bare = firstWords;
    bare.insert(6, QStringLiteral(" TTL        : "));
    QTest::newRow("1.07: the TTL row, rows 12 and 13 as shown")
        << 107 << kRecord + kCards
        << QStringList{"(CAB 1 - SLOT 5)",       " GK USE     : ENABLE", " GK MODE    : AUTO",
                       " GK IP      : 10.0.0.1", " GK ID      : GK1",    " ALIAS      : ALIAS",
                       " PASSWORD   : ",         " TTL        : 60",     " GK ROUTE   : ",
                       " GK RAS     : ",         "(CAB 2 - SLOT 3)"} +
               bare;
}

// Line by line what the sheet shows, its hidden rows left out.
void Mmc830CardColumnsTest::print()
{
    QFETCH(int, version);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    Mmc830Sheet sheet(rows);
    sheet.state.gDbVersion = version;
    sheet.state.gLangTexts.insert(227, 0, QStringLiteral("CAB "));
    sheet.state.gLangTexts.insert(228, 0, QStringLiteral("SLOT "));
    QCOMPARE(printedLines(sheet, 836), lines);
}

// One block per card column, the hidden rows left out.
void Mmc830CardColumnsTest::preview()
{
    Mmc830Sheet sheet(kRecord + kCards);
    sheet.show(836);
    sheet.grid().setRowHeight(7, 0);
    const QStringList lines = previewedLines(sheet, 836);
    QCOMPARE(lines, (QStringList{"( CABINET: 1     SLOT: 5 )", "GK USE     : ENABLE",
                                 "GK MODE    : AUTO", "GK IP      : 10.0.0.1", "GK ID      : GK1",
                                 "ALIAS      : ALIAS", "GK ROUTE   : ENABLE", "GK RAS     : ENABLE",
                                 "( CABINET: 2     SLOT: 3 )", "GK USE     : DISABLE",
                                 "GK MODE    : STATIC", "GK IP      : ", "GK ID      : ",
                                 "ALIAS      : ", "GK ROUTE   : DISABLE", "GK RAS     : DISABLE"}));
}

VARNIK_TEST_MAIN(Mmc830CardColumnsTest)

} // namespace mmc830_card_columns_test

#include "mmc830_card_columns_test.moc"
