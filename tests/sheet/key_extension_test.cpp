/*
 * Checks the translation between the number stored for a key's extension and the text shown for
 * it, in both directions. The function code decides how the number is read: as an item name, a
 * station number, a star or digit, or the plain number, and for some codes the system kind changes
 * that choice. Each data row builds its own harness, with item names as sheet information and a
 * numbering plan as working rows, and calls the two conversions on its context.
 */
#include <QtTest>

#include "support/test_main.h"

#include "sheet/key_extension.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"

namespace key_extension_test {

namespace {

// Ports whose tenant-1 number tells the port: "s" and the port number.
// Port 50 has a number in tenant 2 only, port 51 none at all; port 41's
// number holds an apostrophe.
QString numberingPlan()
{
    QString rows;
    // These ports include the ones the group cases arrive at. Value 3 of function 81 on kind 17 is
    // port 35, so the base there is 32; value 3 of function 86 on kind 5 is port 931, so the base
    // is 928.
    for (const int port : {3, 5, 35, 40, 120, 182, 202, 330, 931})
        rows += planRow(port, 1, QStringLiteral("s%1").arg(port));
    rows += planRow(50, 1, QString(), QStringLiteral("t50"));
    rows += planRow(51, 1, QString());
    rows += planRow(41, 1, QStringLiteral("4''1")); // SQL text: stored as 4'1
    return rows;
}

// Names of extension values: item 425 exists for kind 1 only, item 400 for
// every kind, with a first row that applies to no kind.
QString keyItems()
{
    // The row named "never" comes first under id 400, so a lookup that took the first row without
    // checking its mask would show it instead of Page.
    return itemRow(7223, 400, QStringLiteral("never"), QString(), mask(37, {})) +
           itemRow(7223, 400, QStringLiteral("  Page  ")) +
           itemRow(7223, 401, QStringLiteral("Bob''s")) + // stored as Bob's
           itemRow(7223, 425, QStringLiteral("Park 5"), QString(), mask(37, {1}));
}

} // namespace

// The first test goes from number to text alone; the second starts from typed text and goes there
// and back.
class KeyExtensionTest : public QObject
{
    Q_OBJECT

private slots:
    void extensionText_data();
    void extensionText();
    void roundTrip_data();
    void roundTrip();
};

void KeyExtensionTest::extensionText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    // Function 11 counts from item 400, so value 0 is item 400. The blanks stored around Page must
    // not be shown.
    QTest::newRow("11: item name, trimmed, first applicable row") << 1 << 11 << 0 << "Page";
    // Item 407 does not exist, and a missing name shows as an empty text, not as the number.
    QTest::newRow("11: no item") << 1 << 11 << 7 << "";
    QTest::newRow("16: item 420 + value") << 1 << 16 << 5 << "Park 5";
    QTest::newRow("16: item excluded by its system mask") << 5 << 16 << 5 << "";
    // The same item 425 as in the row above, but its mask names kind 1 and the sheet is of kind 5.
    QTest::newRow("17: station of the port") << 5 << 17 << 120 << "s120";
    QTest::newRow("201: station of the port") << 1 << 201 << 3 << "s3";
    QTest::newRow("station: a tenant-2 number only") << 1 << 22 << 50 << "";
    QTest::newRow("station: Null number") << 1 << 22 << 51 << "";
    QTest::newRow("station: no record") << 1 << 22 << 52 << "";
    // Of the values tried here, 10 alone turns into a symbol; 9 and 11 show as numbers.
    QTest::newRow("27: 10 is the star") << 1 << 27 << 10 << "*";
    QTest::newRow("27: 9") << 1 << 27 << 9 << "9";
    QTest::newRow("36: 11") << 1 << 36 << 11 << "11";
    // From here the same code reads differently by kind: 70 gives a station on kind 17, while 82
    // on kind 1 gives the bare value.
    QTest::newRow("70 on kind 17: station") << 17 << 70 << 5 << "s5";
    QTest::newRow("82 on kind 1: value") << 1 << 82 << 5 << "5";
    QTest::newRow("73 on kind 18: value") << 18 << 73 << 120 << "120";
    QTest::newRow("73 on kind 2: station") << 2 << 73 << 120 << "s120";
    QTest::newRow("81 on kind 17: group port") << 17 << 81 << 3 << "s35";
    QTest::newRow("81 on kind 1: value") << 1 << 81 << 3 << "3";
    QTest::newRow("81 on kind 5: value") << 5 << 81 << 3 << "3";
    QTest::newRow("86 on kind 17: value") << 17 << 86 << 3 << "3";
    QTest::newRow("86 on kind 5: group port") << 5 << 86 << 3 << "s931";
    // Value 0 shows the bases themselves: on kind 9 function 202 starts at port 182 and function
    // 203 at port 202.
    QTest::newRow("202 on kind 9: group port") << 9 << 202 << 0 << "s182";
    QTest::newRow("203 on kind 9: its own base") << 9 << 203 << 0 << "s202";
    // Without a base there is no port to look up, so the text is empty rather than the value.
    QTest::newRow("202 on a kind without bases") << 25 << 202 << 0 << "";
    QTest::newRow("203 on a kind without bases") << 25 << 203 << 0 << "";
    QTest::newRow("other code: value") << 1 << 255 << 42 << "42";
    QTest::newRow("other code: negative value") << 1 << 1 << -3 << "-3";
}

void KeyExtensionTest::extensionText()
{
    QFETCH(int, kind);
    QFETCH(int, function);
    QFETCH(int, value);
    QFETCH(QString, expected);

    // The kind is given to the harness when it is made, before the conversion runs, because both
    // the item masks and the choice of reading depend on it.
    SheetHarness sheet(keyItems(), numberingPlan(), kind);

    QCOMPARE(GetKeyExtensionText(*sheet.context, function, value), expected);
}

// Typed and shown are separate columns because they may differ: "PAGE" is accepted but shows as
// "Page", and "10" shows as "*".
void KeyExtensionTest::roundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value"); // 32767: the text cannot be resolved
    QTest::addColumn<QString>("shown");

    QTest::newRow("11: name among 400-419") << 1 << 11 << "Page" << 0 << "Page";
    QTest::newRow("11: any case") << 1 << 11 << "PAGE" << 0 << "Page";
    // An apostrophe ends an SQL literal unless it is doubled, so this name and the number 4'1
    // below must reach the lookup intact.
    QTest::newRow("11: a name with an apostrophe") << 1 << 11 << "Bob's" << 1 << "Bob's";
    // Item 425 exists on kind 1 but belongs to function 16, which counts from 420. Function 11
    // must refuse it, and function 16 in turn refuses Page.
    QTest::newRow("11: a name of 420 up") << 1 << 11 << "Park 5" << 32767 << "";
    QTest::newRow("11: a row that applies to no kind") << 1 << 11 << "never" << 32767 << "";
    QTest::newRow("16: name of 420 up") << 1 << 16 << "Park 5" << 5 << "Park 5";
    QTest::newRow("16: a name of 400-419") << 1 << 16 << "Page" << 32767 << "";
    QTest::newRow("16: excluded on this kind") << 5 << 16 << "Park 5" << 32767 << "";
    QTest::newRow("17: station") << 1 << 17 << "s120" << 120 << "s120";
    QTest::newRow("17: no such station") << 1 << 17 << "s999" << 32767 << "";
    QTest::newRow("17: a tenant-2 number") << 1 << 17 << "t50" << 32767 << "";
    QTest::newRow("17: a number with an apostrophe") << 1 << 17 << "4'1" << 41 << "4'1";
    QTest::newRow("27: star") << 1 << 27 << "*" << 10 << "*";
    QTest::newRow("27: 7") << 1 << 27 << "7" << 7 << "7";
    QTest::newRow("36: 10 typed is the star") << 1 << 36 << "10" << 10 << "*";
    QTest::newRow("70 on kind 17: station") << 17 << 70 << "s5" << 5 << "s5";
    QTest::newRow("70 on kind 1: number") << 1 << 70 << "5" << 5 << "5";
    QTest::newRow("73 on kind 2: station") << 2 << 73 << "s120" << 120 << "s120";
    QTest::newRow("73 on kind 18: number") << 18 << 73 << "120" << 120 << "120";
    // The reverse of adding the base: station s40 is port 40, and 40 - 32 gives 8.
    QTest::newRow("81 on kind 17: port minus B") << 17 << 81 << "s40" << 8 << "s40";
    QTest::newRow("81 on kind 5: number") << 5 << 81 << "12" << 12 << "12";
    QTest::newRow("86 on kind 17: number") << 17 << 86 << "12" << 12 << "12";
    QTest::newRow("86 on kind 5: port minus B") << 5 << 86 << "s931" << 3 << "s931";
    QTest::newRow("202 on kind 9: port minus B") << 9 << 202 << "s182" << 0 << "s182";
    // Function 203 has another base on kind 1 than on kind 9: 330 - 326 gives 4.
    QTest::newRow("203 on kind 1: port minus C") << 1 << 203 << "s330" << 4 << "s330";
    QTest::newRow("202 on a kind without bases") << 25 << 202 << "s182" << 32767 << "";
    QTest::newRow("203 on a kind without bases") << 25 << 203 << "s202" << 32767 << "";
    QTest::newRow("other code: leading number") << 1 << 5 << "12ab" << 12 << "12";
    QTest::newRow("other code: no number") << 1 << 5 << "ab" << 0 << "0";
    // A half goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    QTest::newRow("other code: half down to even") << 1 << 5 << "2.5" << 2 << "2";
    QTest::newRow("other code: half up to even") << 1 << 5 << "3.5" << 4 << "4";
    // The accepted numbers are those of a signed 16-bit integer. -32768 is still a value, while
    // 32768 and -32769 both give 32767.
    QTest::newRow("other code: lowest") << 1 << 5 << "-32768" << -32768 << "-32768";
    QTest::newRow("other code: out of range") << 1 << 5 << "32768" << 32767 << "";
    QTest::newRow("255: out of range below") << 1 << 255 << "-32769" << 32767 << "";
}

// A typed text gives its value, the value shows as its text, and that text
// gives the value again.
void KeyExtensionTest::roundTrip()
{
    QFETCH(int, kind);
    QFETCH(int, function);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, shown);

    SheetHarness sheet(keyItems(), numberingPlan(), kind);

    QCOMPARE(GetKeyExtensionValue(*sheet.context, function, typed), value);
    // A text that cannot be resolved has no value to show, so the way back is skipped.
    if (value == 32767)
        return;
    QCOMPARE(GetKeyExtensionText(*sheet.context, function, value), shown);
    // The shown text is fed back, not the typed one, so that what a user sees in a cell can be
    // entered again without changing the number.
    QCOMPARE(GetKeyExtensionValue(*sheet.context, function, shown), value);
}

VARNIK_TEST_GUILESS_MAIN(KeyExtensionTest)
} // namespace key_extension_test
#include "key_extension_test.moc"
