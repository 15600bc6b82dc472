// 848 and 8480: the address lists shown, saved and shown again. 8480's two
// lists by the group selector, each with its own rows and columns; the IP
// list's changed entries written without touching the MAC list, which is
// never written, nor entries past the grid;
// refused cells that leave the table as it was; the print of both lists
// and the preview of the list the sheet shows.

#include <functional>
#include <utility>

#include <QtTest>

#include "support/test_main.h"

#include "mmc840_fixture.h"
#include "sheet/editable_cells.h"

namespace mmc840_address_lists_test {

using mmc840test::Mmc840Sheet;

namespace {

constexpr int kOld = 848;
constexpr int kNew = 8480;
constexpr int kIpList = 0;
constexpr int kMacList = 1;

// An entry of 848: index, word code, four octets.
QString oldEntry(const QString& values)
{
    return recordRows(kOld, {values});
}

// An entry of 8480: list, index, word code, field 3, six address bytes.
QString newEntry(const QString& values)
{
    return recordRows(kNew, {values});
}

// Shows a list of 8480 as a change of the group selector does.
void showList(Mmc840Sheet& sheet, int list)
{
    int mmc = kNew;
    int group = list;
    int tenant = 0;
    QVERIFY(DrawSheetForm(*sheet.context, mmc, tenant, group));
    sheet.form.cboGroup.setListIndex(list);
    SetSheetForEachMMC(*sheet.context, kNew, 0, list);
}

// Shows the other list on the same grid, as a change of the group selector
// does after the sheet was laid out.
void switchTo(Mmc840Sheet& sheet, int list)
{
    sheet.form.cboGroup.setListIndex(list);
    SetSheetForEachMMC(*sheet.context, kNew, 0, list);
}

QStringList shownWidths(const Grid& grid)
{
    QStringList shown;
    for (int col = 1; col < grid.Cols(); ++col)
        shown << QString::number(grid.ColWidth(col));
    return shown;
}

// The records of one list of 8480, in table order.
QStringList listRecords(Mmc840Sheet& sheet, int list)
{
    return sheet.stored(kNew).filter(QRegularExpression(QStringLiteral("^%1\\|").arg(list)));
}

// The sheet's selectors as the preview reads them, on one of 8480's lists.
PreviewSheet listShown(const QString& entry, int list)
{
    PreviewSheet shown;
    shown.groupLabel = QStringLiteral("LIST");
    shown.groupText = entry;
    shown.groupIndex = list;
    return shown;
}

// A copy of the grid whose first `rows` data rows print, as if the range
// selection chose them.
Grid firstRows(const Grid& grid, int rows)
{
    Grid copy = grid;
    for (int row = grid.FixedRows() + rows; row < copy.Rows(); ++row)
        copy.setRowHeight(row, 0);
    return copy;
}

// A print entry of 8480's IP list, two a line.
QString ipEntry(const QString& key, const QString& word, const QString& address)
{
    return u'(' + key.rightJustified(3) + ") TYPE: " + word.leftJustified(5) +
           address.leftJustified(20);
}

// A print entry of 8480's MAC list, three a line.
QString macEntry(const QString& key, const QString& address)
{
    return u'(' + key.rightJustified(3) + ") " + address.leftJustified(20);
}

// The lines of a list's entries, `perLine` a line, each entry made of its
// 1-based number by `entry`.
QStringList entryLines(int entries, int perLine, const std::function<QString(int number)>& entry)
{
    QStringList lines;
    QString line;
    for (int number = 1; number <= entries; ++number) {
        line += entry(number);
        if (number % perLine == 0 || number == entries)
            lines << std::exchange(line, QString());
    }
    return lines;
}

} // namespace

class Mmc840AddressListsTest : public QObject
{
    Q_OBJECT

private slots:
    void listsByGroup_data();
    void listsByGroup();
    void switchingListsShowsEachAsStored();
    void ipListSavedBesideMacList();
    void macListWritesNothing();
    void oldListRoundTrip();
    void blankSheetSavesEveryRow();
    void refusedLeavesTable_data();
    void refusedLeavesTable();
    void printOld();
    void printNew();
    void printNewWithoutMacList();
    void previewMacList();
    void previewIpLists();
};

void Mmc840AddressListsTest::listsByGroup_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("widths");
    QTest::addColumn<QString>("firstRow");

    QTest::newRow("MAC list") << kMacList << 41 << QStringList{"0", "0", "2000"}
                              << "1|GW||000AABFFFF01";
    QTest::newRow("IP list") << kIpList << 101 << QStringList{"1000", "2000", "0"}
                             << "1|DNS|192.168.0.1|";
}

void Mmc840AddressListsTest::listsByGroup()
{
    QFETCH(int, list);
    QFETCH(int, rows);
    QFETCH(QStringList, widths);
    QFETCH(QString, firstRow);

    Mmc840Sheet sheet(newEntry("1, 0, 1, NULL, 0, 10, 171, 255, NULL, 1") +
                      newEntry("0, 0, 2, 7, 192, 168, 0, 1, NULL, NULL"));
    showList(sheet, list);
    QCOMPARE(sheet.grid().Rows(), rows);
    QCOMPARE(shownWidths(sheet.grid()), widths);
    const QStringList shown = dataRows(sheet.grid());
    QCOMPARE(shown.first(), firstRow);
    // An entry without a record shows the word of id 0 and no address.
    QCOMPARE(shown.at(1), QStringLiteral("2|NONE||"));
}

void Mmc840AddressListsTest::switchingListsShowsEachAsStored()
{
    Mmc840Sheet sheet(newEntry("1, 0, 255, NULL, 0, 10, 171, 255, NULL, 1") +
                      newEntry("0, 0, NULL, NULL, 10, 0, 0, 5, NULL, NULL"));
    showList(sheet, kIpList);
    switchTo(sheet, kMacList);
    switchTo(sheet, kIpList);
    // A word code of 255 or Null is the word of id 0; the hidden column may
    // keep the other list's text, the shown one holds exactly the record's.
    const Grid& grid = sheet.grid();
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("NONE"));
    QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("10.0.0.5"));
    switchTo(sheet, kMacList);
    QCOMPARE(grid.Rows(), 41);
    QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral("000AABFFFF01"));
    switchTo(sheet, kIpList);
    QCOMPARE(grid.Rows(), 101);
    QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("10.0.0.5"));
}

void Mmc840AddressListsTest::ipListSavedBesideMacList()
{
    const QString mac = "1|0|2|<null>|0|10|171|255|<null>|1";
    Mmc840Sheet sheet(newEntry("1, 0, 2, NULL, 0, 10, 171, 255, NULL, 1") +
                      newEntry("0, 0, 2, 7, 192, 168, 0, 1, 5, 6") +
                      newEntry("0, 150, 1, 3, 1, 1, 1, 1, NULL, NULL"));
    showList(sheet, kIpList);
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("sip"));
    sheet.grid().setTextMatrix(2, 2, QStringLiteral("10.1.2.3"));
    int mmc = kNew;
    QVERIFY_RESULT(SaveSheetForEachMMC(*sheet.context, mmc, 0, kIpList));

    // The entry keeps the fields the sheet never writes; a typed one has
    // none; the rows without a record left as shown get no record; entry
    // 150, past the grid's 100 rows, stays.
    QCOMPARE(listRecords(sheet, kIpList),
             (QStringList{"0|0|2|7|192|168|0|1|5|6", "0|150|1|3|1|1|1|1|<null>|<null>",
                          "0|1|4|<null>|10|1|2|3|<null>|<null>"}));
    QCOMPARE(listRecords(sheet, kMacList), QStringList{mac});
    showList(sheet, kIpList);
    QCOMPARE(dataRows(sheet.grid()).at(1), QStringLiteral("2|SIP|10.1.2.3|"));
}

void Mmc840AddressListsTest::macListWritesNothing()
{
    Mmc840Sheet sheet(newEntry("1, 0, 2, NULL, 0, 10, 171, 255, NULL, 1"));
    showList(sheet, kMacList);
    const QStringList before = sheet.stored(kNew);
    for (const int col : {1, 3}) {
        SetEditableOfCell(*sheet.context, kNew, 1, col);
        QCOMPARE(sheet.grid().Editable(), GridEditable::None);
    }
    sheet.grid().setTextMatrix(1, 3, QStringLiteral("AABBCCDDEEFF"));
    int mmc = kNew;
    QVERIFY_RESULT(SaveSheetForEachMMC(*sheet.context, mmc, 0, kMacList));
    QCOMPARE(sheet.stored(kNew), before);
    // The IP list's address cell stays editable.
    showList(sheet, kIpList);
    SetEditableOfCell(*sheet.context, kNew, 1, 2);
    QCOMPARE(sheet.grid().Editable(), GridEditable::KbdMouse);
}

// Entry 40, past the grid's 32 rows, and a second record of entry 0 stay,
// saved untouched or after an edit.
void Mmc840AddressListsTest::oldListRoundTrip()
{
    Mmc840Sheet sheet(oldEntry("0, 1, 10, 0, 0, 1") + oldEntry("2, 255, 10, NULL, 0, 3") +
                      oldEntry("40, 2, 4, 4, 4, 4") + oldEntry("0, 2, 9, 9, 9, 9"));
    const QStringList before = sheet.stored(kOld);
    sheet.show(kOld);
    const QStringList shown = dataRows(sheet.grid());
    QCOMPARE(shown.size(), 32);
    // A Null octet among others shows 255, as the link carries it; left as
    // shown, it stays Null, as does the word of no list.
    QCOMPARE(shown.mid(0, 3), (QStringList{"1|GATEWAY|10.0.0.1", "2|NONE|", "3|NONE|10.255.0.3"}));
    QVERIFY_RESULT(sheet.save(kOld));
    QCOMPARE(sheet.stored(kOld), before);
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("dns"));
    sheet.grid().setTextMatrix(2, 2, QStringLiteral("10.1.2.3"));
    QVERIFY_RESULT(sheet.save(kOld));
    QCOMPARE(sheet.stored(kOld), before + QStringList{"1|2|10|1|2|3"});
    sheet.show(kOld);
    QCOMPARE(dataRows(sheet.grid()).mid(0, 3),
             (QStringList{"1|GATEWAY|10.0.0.1", "2|DNS|10.1.2.3", "3|NONE|10.255.0.3"}));
}

void Mmc840AddressListsTest::blankSheetSavesEveryRow()
{
    Mmc840Sheet sheet{QString()};
    sheet.show(kOld);
    for (int row = 1; row < sheet.grid().Rows(); ++row)
        sheet.grid().setTextMatrix(row, 1, QString());
    QVERIFY_RESULT(sheet.save(kOld));
    const QStringList stored = sheet.stored(kOld);
    QCOMPARE(stored.size(), 32);
    QCOMPARE(stored.last(), QStringLiteral("31|0|<null>|<null>|<null>|<null>"));
}

void Mmc840AddressListsTest::refusedLeavesTable_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");

    QTest::newRow("848 two octets") << kOld << 2 << "10.20"
                                    << "is not an IP address.";
    QTest::newRow("848 octet over 255") << kOld << 2 << "1.2.3.256"
                                        << "is not an IP address.";
    QTest::newRow("848 word of no list") << kOld << 1 << "ROUTER"
                                         << "is not one of the words this column takes.";
    QTest::newRow("8480 letters") << kNew << 2 << "a.b.c.d"
                                  << "is not an IP address.";
    QTest::newRow("8480 word of no list") << kNew << 1 << "GATEWAY"
                                          << "is not one of the words this column takes.";
}

void Mmc840AddressListsTest::refusedLeavesTable()
{
    QFETCH(int, mmc);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, reason);

    Mmc840Sheet sheet(oldEntry("0, 1, 10, 0, 0, 1") +
                      newEntry("0, 0, 1, 7, 10, 0, 0, 1, NULL, NULL"));
    if (mmc == kNew)
        showList(sheet, kIpList);
    else
        sheet.show(kOld);
    const QStringList before = sheet.stored(mmc);
    sheet.grid().setTextMatrix(1, 2, QStringLiteral("10.9.9.9"));
    sheet.grid().setTextMatrix(3, col, typed);
    int number = mmc;
    const Result<void> saved = SaveSheetForEachMMC(*sheet.context, number, 0, kIpList);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(reason), qPrintable(saved.error().message));
    QVERIFY2(saved.error().message.contains("row 3"), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(mmc), before);
}

void Mmc840AddressListsTest::printOld()
{
    // Index 255 prints nothing; a word that fills its width of 7 keeps a
    // blank before the address's label; a Null octet among others prints
    // 255; index 0 prints by its first record alone, as the sheet shows it.
    // Every entry the sheet lists is printed, one without a record as the
    // sheet shows it.
    Mmc840Sheet sheet(oldEntry("3, 2, 10, 0, NULL, 4") + oldEntry("255, 1, 1, 1, 1, 1") +
                      oldEntry("0, 1, 10, 0, 0, 1") + oldEntry("0, 3, 1, 1, 1, 1") +
                      oldEntry("1, 255, 172, 16, 0, 9"));
    QStringList expected{
        "[ TITLE ]", "(  1) TYPE: GATEWAY IP ADDRESS: 10.0.0.1",
        "(  2) TYPE: NONE   IP ADDRESS: 172.16.0.9",
        "(  3) TYPE: NONE   IP ADDRESS: ", "(  4) TYPE: DNS    IP ADDRESS: 10.0.255.4"};
    for (int number = 5; number <= 32; ++number)
        expected << u'(' + QString::number(number).rightJustified(3) +
                        QStringLiteral(") TYPE: NONE   IP ADDRESS: ");
    expected << QString() << QString();
    QCOMPARE(printedSection(sheet, kOld), expected);
}

void Mmc840AddressListsTest::printNew()
{
    QString rows;
    for (int index = 0; index < 7; ++index)
        rows += newEntry(QStringLiteral("0, %1, %2, NULL, 10, 0, 0, %3, NULL, NULL")
                             .arg(index)
                             .arg(index % 3)
                             .arg(index + 1));
    for (int index = 0; index < 6; ++index)
        rows += newEntry(
            QStringLiteral("1, %1, 0, NULL, 0, 160, 201, 94, 123, %2").arg(index).arg(index + 16));
    rows += newEntry("0, 255, 1, NULL, 1, 1, 1, 1, NULL, NULL");
    Mmc840Sheet sheet(rows);
    // The IP list's 100 entries and the MAC list's 40: an entry without a
    // record prints as its page shows it.
    const QStringList words{"NONE", "GW", "DNS"};
    QStringList expected{"[ TITLE ]", "( IP ADDRESS )"};
    expected << entryLines(100, 2, [&](int number) {
        return number <= 7 ? ipEntry(QString::number(number), words.at((number - 1) % 3),
                                     QStringLiteral("10.0.0.%1").arg(number))
                           : ipEntry(QString::number(number), "NONE", QString());
    });
    expected << QString() << QStringLiteral("( MAC ADDRESS )");
    expected << entryLines(40, 3, [](int number) {
        return macEntry(QString::number(number),
                        number <= 6 ? QStringLiteral("00A0C95E7B1%1").arg(number - 1) : QString());
    });
    expected << QString() << QString();
    QCOMPARE(printedSection(sheet, kNew), expected);
}

void Mmc840AddressListsTest::printNewWithoutMacList()
{
    Mmc840Sheet sheet(newEntry("0, 0, 4, NULL, 10, 0, NULL, 1, NULL, NULL"));
    // A Null octet among others prints 255; the MAC list without a record
    // prints its entries blank, as its page shows them.
    QStringList expected{"[ TITLE ]", "( IP ADDRESS )"};
    expected << entryLines(100, 2, [](int number) {
        return number == 1 ? ipEntry("1", "SIP", "10.0.255.1")
                           : ipEntry(QString::number(number), "NONE", QString());
    });
    expected << QString() << QStringLiteral("( MAC ADDRESS )");
    expected << entryLines(40, 3,
                           [](int number) { return macEntry(QString::number(number), QString()); });
    expected << QString() << QString();
    QCOMPARE(printedSection(sheet, kNew), expected);
}

void Mmc840AddressListsTest::previewMacList()
{
    QString rows;
    for (int index = 0; index < 5; ++index)
        rows += newEntry(
            QStringLiteral("1, %1, 0, NULL, 0, 160, 201, 94, 123, %2").arg(index).arg(index + 16));
    Mmc840Sheet sheet(rows);
    showList(sheet, kMacList);
    const Grid copy = firstRows(sheet.grid(), 5);
    QCOMPARE(previewedLines(sheet, kNew, listShown(" Mac Address ", kMacList), &copy),
             (QStringList{"( LIST : Mac Address )",
                          "(  1) 00A0C95E7B10    (  2) 00A0C95E7B11    (  3) 00A0C95E7B12    "
                          "(  4) 00A0C95E7B13    ",
                          "(  5) 00A0C95E7B14    "}));
}

void Mmc840AddressListsTest::previewIpLists()
{
    Mmc840Sheet sheet(oldEntry("0, 1, 10, 0, 0, 1") +
                      newEntry("0, 0, 4, NULL, 10, 0, 0, 5, NULL, NULL"));
    showList(sheet, kIpList);
    const Grid copy = firstRows(sheet.grid(), 2);
    // The first value is padded to 8, the next is not.
    QCOMPARE(previewedLines(sheet, kNew, listShown("IP Address", kIpList), &copy),
             (QStringList{"( LIST : IP Address )", "(  1) TYPE: SIP     IP ADDRESS: 10.0.0.5",
                          "(  2) TYPE: NONE    IP ADDRESS: "}));

    sheet.show(kOld);
    const Grid old = firstRows(sheet.grid(), 1);
    QCOMPARE(previewedLines(sheet, kOld, {}, &old),
             (QStringList{"(  1) TYPE: GATEWAY IP ADDRESS: 10.0.0.1"}));
}

VARNIK_TEST_MAIN(Mmc840AddressListsTest)

} // namespace mmc840_address_lists_test

#include "mmc840_address_lists_test.moc"
