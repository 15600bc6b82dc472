// The entry lists 426 and 4261: a row per pair of device ports showing the
// chosen entry; the save writes the cells changed into both records of
// their pair (a port without one gets the row's record) and keeps the
// cells left as shown, and refuses a number the plan lacks; the print lists the entries
// of each pair stored or shown, an entry without a record as the sheet
// shows it; the preview writes the pair and its entry, then two values a
// line, counting on from one pair to the next.

#include <QtTest>

#include "support/test_main.h"

#include "mmc420_fixture.h"
#include "sheet/key_filter.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"

namespace mmc420_entry_lists_test {

using namespace mmc420test;

namespace {

// Device-24 pairs 4/5 (201, -) and 10/11 (210, 211), a device-32 pair 6/7
// (203, 204), lines 12 (212) and 14 (214); port 187 (287) the group 5 of
// kinds 9 to 16, port 300 (300) group 4 on kind 3, 268 on kind 17.
QString entryPlan()
{
    // Each planRow gives a port, its device kind, its number in tenant 1 and, where present, its
    // number in tenant 2. Only ports 4, 10 and 12 have the last. Port 5 has an empty number, which
    // leaves the second half of pair 4/5 blank.
    return planRow(4, 24, "201", "2201") + planRow(5, 24, "") + planRow(6, 32, "203") +
           planRow(7, 32, "204") + planRow(10, 24, "210", "2210") + planRow(11, 24, "211") +
           planRow(12, 7, "212", "2212") + planRow(14, 7, "214") + planRow(37, 102, "237") +
           planRow(44, 102, "244") + planRow(187, 102, "287") + planRow(300, 102, "300");
}

// A record of 426 or 4261: entry, texts, then the first option, the
// destinations (426: and their kinds) and the second option.
QString entryRecord(int mmc, int port, int entry, const QString& texts, const QList<int>& rest)
{
    // Fixes the field numbers the tests use: 0 the port, 1 the entry, 2 and 3 the texts, 4 the
    // first option. In 426 fields 5 to 10 are destinations, 11 to 16 their kinds and 17 the second
    // option; in 4261 fields 5 and 6 are destinations and 7 the second option. `texts` goes in as
    // written, so it brings its own quotes or NULL.
    return portRecord(mmc, port, QString::number(entry) + u',' + texts + u',' + byteFields(rest));
}

QString entry426(int port, int entry, const QString& texts, const QList<int>& rest)
{
    // `rest` holds 14 values here: an option, six destinations, six kinds, an option. A
    // destination of 32767 is an empty one.
    return entryRecord(426, port, entry, texts, rest);
}

QString entry4261(int port, int entry, const QString& texts, const QList<int>& rest)
{
    // `rest` holds four values here: an option, two destinations, an option. There are no kinds,
    // so a destination is a plain port.
    return entryRecord(4261, port, entry, texts, rest);
}

// The lines of the pair whose key starts `key`, up to the next pair's.
QStringList pairLines(const QStringList& lines, const QString& key)
{
    QStringList found;
    for (const QString& line : lines) {
        // Stops at an empty line or at another pair's heading, but only once the pair has been
        // found. A second heading with the same key does not stop it, since 426 repeats the key
        // for each entry.
        if ((line.isEmpty() || (line.startsWith(u'(') && !line.startsWith(key))) &&
            !found.isEmpty())
            break;
        // Starts at the first line with the key, then takes the indented lines that follow. A key
        // that is not there gives an empty list, which print() uses to spot a missing pair.
        if (line.startsWith(key) || !found.isEmpty())
            found << line;
    }
    return found;
}

// An entry without a record as the print writes it: as the sheet shows it,
// blank, with no destination and the options' unset words.
QStringList unsetEntry(int mmc)
{
    // Entry lines are indented by 12 blanks, the width of a heading such as "( 201:None) ".
    const QString indent(12, u' ');
    // In 426 the left half is padded to 45 characters, so MESSAGE and PRIVACY start in the same
    // column whatever stands before them.
    if (mmc == 426)
        return {(indent + QStringLiteral("NAME : ")).leftJustified(45) +
                    QStringLiteral("MESSAGE : "),
                indent + QStringLiteral(": (1)None  (2)None  (3)None  (4)None  (5)None  (6)None  "),
                (indent + QStringLiteral("MODE: NORMAL")).leftJustified(45) +
                    QStringLiteral("PRIVACY: PUBLIC")};
    const QString blank(22, u' ');
    // In 4261 an empty value keeps its full 22 blanks, at the end of a line too, so these trailing
    // blanks are part of what is compared.
    return {indent + QStringLiteral("NAME     : ") + blank,
            indent + QStringLiteral("DEST 1   : ") + blank + QStringLiteral("DEST 2   : ") + blank,
            indent + QStringLiteral("MODE     : NORMAL                PRIVACY  : PUBLIC")};
}

// A Sheet420 over entryPlan() whose show and save also take the entry. Entries count from 0: entry
// 0 is the one printed as ENTRY : 1.
struct EntrySheet : Sheet420
{
    explicit EntrySheet(const QString& rows = QString(), int kind = 1)
        : Sheet420(rows, kind, entryPlan())
    {}

    void showEntry(int mmc, int tenant, int entry)
    {
        // A failing QVERIFY returns from this helper only, so the test calling it goes on after
        // the failure is recorded.
        QVERIFY(DrawSheetForm(*context, mmc, tenant, entry));
    }
    Result<void> saveEntry(int mmc, int tenant, int entry)
    {
        // Hands the result back unchecked, because several tests expect a refusal and look at its
        // message.
        return SaveSheetForEachMMC(*context, mmc, tenant, entry);
    }
};

} // namespace

// The tests follow an entry through the sheet: what is shown, what a save writes or refuses, which
// keys a cell takes, and what the print and the preview make of it. Each builds its own
// EntrySheet, and the entry has to be shown before a cell is typed in or saved.
class Mmc420EntryListsTest : public QObject
{
    Q_OBJECT

private slots:
    void shown_data();
    void shown();
    void saveReplacesEntry();
    void groupDestination_data();
    void groupDestination();
    void groupRefused_data();
    void groupRefused();
    void wordsOfTheCellsOwnList_data();
    void wordsOfTheCellsOwnList();
    void unknownNumberRefused();
    void destinationsTakeStationNumbers_data();
    void destinationsTakeStationNumbers();
    void keptCellsStay_data();
    void keptCellsStay();
    void print_data();
    void print();
    void preview_data();
    void preview();
};

void Mmc420EntryListsTest::shown_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("cells");

    // Fourteen Nulls, one for each option, destination and kind of a 426 record.
    const QList<int> none = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // The record belongs to entry 1 while entry 0 is shown, so none of its values may appear: the
    // texts are blank and the options show their unset words.
    QTest::newRow("426 no record of the entry: options 21 and 31")
        << entry426(4, 1, "'A', 'B'",
                    {0, 12, 32767, 32767, 32767, 32767, 32767, 1, 0, 0, 0, 0, 0, 0})
        << 426 << 1 << 0 << 4 << "201||24|||||||||||||||NORMAL|PUBLIC";
    // 'FIRST' is stored but column 4 stays blank on a pair of device 32; column 5 shows its text
    // as usual.
    QTest::newRow("426 device-32 pair hides its first text")
        << entry426(6, 0, "'FIRST', 'SECOND'", none) << 426 << 1 << 0 << 6
        << "203|204|32||SECOND|||||||||||||NORMAL|PUBLIC";
    // Kind 2 makes the destination a group, counted from a base that depends on the system's kind:
    // here group 5 is port 182 + 5 = 187, number 287. Kind 1 makes it a port, so 12 is 212. Kinds
    // 0 and 255 show blank, a kind without a destination still shows its word, and the text keeps
    // its leading blanks.
    QTest::newRow("426 group 5 on kind 12 is port 187, a port kind 1 is port 12")
        << entry426(4, 0, "'  LEAD', NULL",
                    {3, 5, 12, 32767, -1, 32767, 32767, 2, 1, 2, 0, 255, 1, 2})
        << 426 << 12 << 0 << 4
        << "201||24|  LEAD||GROUP|287|STATION|212|GROUP||||||STATION||DIRECT|PRIVATE";
    // The same group 5 with the base 32 gives port 37, number 237. Both options are 255, unset,
    // and show NORMAL and PUBLIC.
    QTest::newRow("426 group 5 on kind 18 is port 37")
        << entry426(4, 0, "NULL, NULL",
                    {255, 5, 32767, 32767, 32767, 32767, 32767, 2, 0, 0, 0, 0, 0, 255})
        << 426 << 18 << 0 << 4 << "201||24|||GROUP|237|||||||||||NORMAL|PUBLIC";
    // Here the base is 39, so group 5 is port 44, number 244.
    QTest::newRow("426 group 5 on kind 20 is port 44")
        << entry426(4, 0, "NULL, NULL",
                    {1, 5, 32767, 32767, 32767, 32767, 32767, 2, 0, 0, 0, 0, 0, 1})
        << 426 << 20 << 0 << 4 << "201||24|||GROUP|244|||||||||||NORMAL|PUBLIC";
    // Tenant 1 in the data is the second tenant, as tenants count from 0: port 4 is 2201 and the
    // destination port 12 is 2212.
    QTest::newRow("426 tenant 2 numbers the pair and its destinations")
        << entry426(4, 0, "NULL, NULL",
                    {1, 12, 32767, 32767, 32767, 32767, 32767, 1, 0, 0, 0, 0, 0, 1})
        << 426 << 1 << 1 << 4 << "2201||24|||STATION|2212|||||||||||NORMAL|PUBLIC";
    // Unlike 426, the destination keeps its tenant 1 number, 212, beside a pair numbered 2201, and
    // the blanks around both texts are dropped.
    QTest::newRow("4261 texts trimmed, destinations in tenant 1 on tenant 2")
        << entry4261(4, 0, "'  LEAD ', ' X'", {2, 12, 32767, 2}) << 4261 << 1 << 1 << 4
        << "2201||LEAD|X|212||DIRECT|PRIVATE";
    QTest::newRow("4261 no record: options 1 and 11")
        << QString() << 4261 << 1 << 0 << 10 << "210|211|||||NORMAL|PUBLIC";
}

void Mmc420EntryListsTest::shown()
{
    QFETCH(QString, records);
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, tenant);
    QFETCH(int, port);
    QFETCH(QString, cells);

    EntrySheet sheet(records, kind);
    sheet.showEntry(mmc, tenant, 0);
    QCOMPARE(portCells(sheet, port, 1), cells);
    // The kinds stand in the even columns 6 to 16, each left of its destination. They are filled
    // but have width 0, so the user sees only the destinations.
    if (mmc == 426)
        for (const int col : {6, 8, 10, 12, 14, 16})
            QCOMPARE(sheet.grid().ColWidth(col), 0);
}

// The pairs changed are written, two equal records a pair, each in the
// record of its port and entry or a new one; a pair left as shown gets no
// record, and a record no row shows stays.
void Mmc420EntryListsTest::saveReplacesEntry()
{
    // An entry with nothing but empty destinations and both options at 1.
    const QList<int> kept = {1, 32767, 32767, 32767, 32767, 32767, 32767, 0, 0, 0, 0, 0, 0, 1};
    // Three records that must be told apart: port 4 in another entry, port 4 in the entry shown,
    // and port 9, which is not in the plan and so has no row.
    EntrySheet sheet(entry426(4, 2, "'OLD', 'OLD'", kept) + entry426(4, 3, "'OLD', 'OLD'", kept) +
                     entry426(9, 3, "'GONE', 'GONE'", kept));
    sheet.showEntry(426, 0, 3);
    // Longer than the field: the save cuts it to 20 characters, "NEW TEXT OF MORE THA".
    typeAtPort(sheet, 4, 4, QStringLiteral("NEW TEXT OF MORE THAN TWENTY"));
    // Column 6 is a hidden kind cell. It is set together with the number in column 7, since the
    // kind decides whether the save stores a port or a group.
    typeAtPort(sheet, 4, 6, QStringLiteral("STATION"));
    typeAtPort(sheet, 4, 7, QStringLiteral("212"));
    // The first option is emptied; its field still reads 1 in both records of the pair afterwards.
    typeAtPort(sheet, 4, 18, QString());
    // Pair 6/7 has no record at all, so this one text has to create two.
    typeAtPort(sheet, 6, 5, QStringLiteral("KEPT"));
    QVERIFY_RESULT(sheet.saveEntry(426, 0, 3));

    // Five empty destinations, the second to the sixth; the first is written out on its own in
    // each row below.
    const QString blank = QStringLiteral("32767|32767|32767|32767|32767");
    // Records already there keep their place and new ones follow. Port 5 gets the whole row of
    // port 4, the old second text included. Ports 6 and 7 hold unset values besides their text:
    // Null for the first text, 255 for options and kinds, 32767 for destinations.
    QCOMPARE(sheet.stored(426),
             (QStringList{"4|2|OLD|OLD|1|" + blank + "|32767|0|0|0|0|0|0|1",
                          "4|3|NEW TEXT OF MORE THA|OLD|1|12|" + blank + "|1|0|0|0|0|0|1",
                          "9|3|GONE|GONE|1|" + blank + "|32767|0|0|0|0|0|0|1",
                          "5|3|NEW TEXT OF MORE THA|OLD|1|12|" + blank + "|1|0|0|0|0|0|1",
                          "6|3|<null>|KEPT|255|32767|" + blank + "|255|255|255|255|255|255|255",
                          "7|3|<null>|KEPT|255|32767|" + blank + "|255|255|255|255|255|255|255"}));
}

void Mmc420EntryListsTest::groupDestination_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("stored");

    // Port 300 is written as its group number, 300 - 296 = 4.
    QTest::newRow("kind 3 group") << 3 << "GROUP"
                                  << "4";
    // The same number typed as a station is stored as the port itself, 300.
    QTest::newRow("kind 3 station") << 3 << "STATION"
                                    << "300";
    // With kind 17 the base is 32, so the same port becomes 300 - 32 = 268.
    QTest::newRow("kind 17 group") << 17 << "GROUP"
                                   << "268";
}

void Mmc420EntryListsTest::groupDestination()
{
    QFETCH(int, kind);
    QFETCH(QString, word);
    QFETCH(QString, stored);

    EntrySheet sheet(QString(), kind);
    sheet.showEntry(426, 0, 0);
    typeAtPort(sheet, 10, 8, word);
    typeAtPort(sheet, 10, 9, QStringLiteral("300"));
    // Saving turns the number back into a port and then, for a GROUP, into a group number: the
    // reverse of what shown() checks.
    QVERIFY_RESULT(sheet.saveEntry(426, 0, 0));
    // Columns 8 and 9 are the second destination, which is field 6 of the record.
    QCOMPARE(sheet.storedOf(426, 10).section(u'|', 6, 6), stored);
}

void Mmc420EntryListsTest::groupRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("refusal");

    // Station 212 is port 12, and 12 less the base 296 would be negative.
    QTest::newRow("port 12 below kind 3's group base") << 3 << "212"
                                                       << "BELOW THE GROUPS";
    QTest::newRow("kind 25 has no groups") << 25 << "300"
                                           << "NO GROUPS";
}

// A group number is the port less the group base: it is refused, in the
// language's words, where there is none to give.
void Mmc420EntryListsTest::groupRefused()
{
    QFETCH(int, kind);
    QFETCH(QString, station);
    QFETCH(QString, refusal);
    EntrySheet sheet(QString(), kind);
    // The test puts in its own words for the two refusals, so the message compared below does not
    // hang on a language table.
    sheet.state.gLangTexts.insert(9428, 0, QStringLiteral("NO GROUPS"));
    sheet.state.gLangTexts.insert(9429, 0, QStringLiteral("BELOW THE GROUPS"));
    sheet.showEntry(426, 0, 0);
    typeAtPort(sheet, 10, 8, QStringLiteral("GROUP"));
    typeAtPort(sheet, 10, 9, station);

    const Result<void> saved = sheet.saveEntry(426, 0, 0);

    QVERIFY(!saved);
    // The message names the grid row and the caption of the number's column, not of the kind's.
    // Pair 10/11 is the third pair after 4/5 and 6/7, hence row 3.
    QCOMPARE(saved.error().message,
             "MMC 426, row 3, column DEST 2: \"" + station + "\" " + refusal);
    // The table was empty before, and a refused save must not leave half a pair in it.
    QCOMPARE(sheet.stored(426), QStringList());
}

void Mmc420EntryListsTest::wordsOfTheCellsOwnList_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed"); // "" leaves the cell as shown, the name typed
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("stored"); // "" for a refusal

    // Both options are 0, the code of the word NONE. An unset option, 255, shows another word, so
    // the two must not be mixed up.
    const QList<int> zeroOptions = {0, 12, 32767, 32767, 32767, 32767, 32767, 1, 0, 0, 0, 0, 0, 0};
    // Column 18 is the first option, field 4; NONE is stored as 0 there.
    QTest::newRow("426 NONE as the first option") << 426 << QString() << 18 << "NONE" << 4 << "0";
    // Column 19 is the second option, field 17. NONE must give 0 here as well, not the position of
    // the first list's NONE.
    QTest::newRow("426 NONE as the second option") << 426 << QString() << 19 << "NONE" << 17 << "0";
    // The option is not typed in. Its 0 must outlast the change of another cell in port 10's
    // record, and also reach the new record of port 11.
    QTest::newRow("426 untouched second option of 0")
        << 426 << entry426(10, 0, "'A', 'B'", zeroOptions) << 19 << "" << 17 << "0";
    QTest::newRow("4261 NONE as the first option") << 4261 << QString() << 7 << "NONE" << 4 << "0";
    QTest::newRow("4261 NONE as the second option") << 4261 << QString() << 8 << "NONE" << 7 << "0";
    // Column 8 is the kind of the second destination, which takes GROUP or STATION but not the
    // option word NORMAL. The field number is not used for a refusal.
    QTest::newRow("426 an option word in a kind cell")
        << 426 << QString() << 8 << "NORMAL" << 11 << "";
    // The other way round: GROUP is a kind and no option.
    QTest::newRow("426 a kind word as an option") << 426 << QString() << 18 << "GROUP" << 4 << "";
}

// "NONE" stands in both option lists; each cell takes the words of its own
// list only.
void Mmc420EntryListsTest::wordsOfTheCellsOwnList()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(int, field);
    QFETCH(QString, stored);
    EntrySheet sheet(records);
    sheet.showEntry(mmc, 0, 0);
    // An option left alone is only written when its row is saved, so a text is changed instead:
    // column 4 in 426, column 3 in 4261, the first text of each.
    if (!typed.isEmpty())
        typeAtPort(sheet, 10, col, typed);
    else // another cell of the row changed: the option is saved as shown
        typeAtPort(sheet, 10, mmc == 426 ? 4 : 3, QStringLiteral("C"));
    // Typing changes the grid and not the table, so this is still the state before the save.
    const QStringList before = sheet.stored(mmc);

    const Result<void> saved = sheet.saveEntry(mmc, 0, 0);

    if (stored.isEmpty()) {
        QVERIFY(!saved);
        QVERIFY2(saved.error().message.contains(QStringLiteral("is not one of the words")),
                 qPrintable(saved.error().message));
        // Only the refused rows come here; the stored records must be the same as before.
        QCOMPARE(sheet.stored(mmc), before);
        return;
    }
    QVERIFY_RESULT(saved);
    QCOMPARE(sheet.storedOf(mmc, 10).section(u'|', field, field), stored);
    // Port 11 is the other half of the pair and must agree with port 10.
    QCOMPARE(sheet.storedOf(mmc, 11).section(u'|', field, field), stored);
    // Shown again from the records, the cell must give back its word. This catches a code that is
    // stored but read as a word of the other list.
    sheet.showEntry(mmc, 0, 0);
    QCOMPARE(portCells(sheet, 10, col).section(u'|', 0, 0), typed.isEmpty() ? "NONE" : typed);
}

void Mmc420EntryListsTest::keptCellsStay_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("first");  // port 10 once saved, from field 2
    QTest::addColumn<QString>("second"); // port 11

    // Two records of one pair that differ in every option, in the first destination and in its
    // kind, so a value copied from one port to the other is noticed.
    const QList<int> shown = {1, 12, 32767, 32767, 32767, 32767, 32767, 1, 0, 0, 0, 0, 0, 1};
    const QList<int> other = {2, 14, 32767, 32767, 32767, 32767, 32767, 5, 0, 0, 0, 0, 0, 2};
    const QString shownFields = QStringLiteral("1|12|32767|32767|32767|32767|32767|1|0|0|0|0|0|1");
    const QString otherFields = QStringLiteral("2|14|32767|32767|32767|32767|32767|5|0|0|0|0|0|2");
    // The row shows port 10's values. Only the second text, the cell changed, becomes C in both;
    // port 11 keeps its X, its destination 14 and its options of 2.
    QTest::newRow("426 the second port's record holds other values")
        << 426 << entry426(10, 0, "'A', 'B'", shown) + entry426(11, 0, "'X', 'Y'", other)
        << "A|C|" + shownFields << "X|C|" + otherFields;
    // The same for 4261 with the first text: port 11 ends as C and Y, still with 2, 14, 14 and 2.
    QTest::newRow("4261 the second port's record holds other values")
        << 4261
        << entry4261(10, 0, "'A', 'B'", {1, 12, 32767, 1}) +
               entry4261(11, 0, "'X', 'Y'", {2, 14, 14, 2})
        << "C|B|1|12|32767|1"
        << "C|Y|2|14|14|2";
    // Words the sheet shows from a stored code that is no word of the
    // cell's own list.
    const QList<int> kindNone = {1, 12, 32767, 32767, 32767, 32767, 32767, 20, 0, 0, 0, 0, 0, 1};
    // The kind 20 shows as NONE, which a kind cell would refuse if it were read back. Left as
    // shown it stays 20, and port 11, which had no record, gets the 20 too.
    QTest::newRow("426 a kind stored as the option word NONE")
        << 426 << entry426(10, 0, "'A', 'B'", kindNone)
        << "A|C|1|12|32767|32767|32767|32767|32767|20|0|0|0|0|0|1"
        << "A|C|1|12|32767|32767|32767|32767|32767|20|0|0|0|0|0|1";
    // The first option 12 shows as PRIVATE, a word of the second list. The 12 has to stay and go
    // into port 11's new record, without being turned into a code of the first list.
    QTest::newRow("4261 a first option stored as PRIVATE of the second")
        << 4261 << entry4261(10, 0, "'A', 'B'", {12, 12, 32767, 1}) << "C|B|12|12|32767|1"
        << "C|B|12|12|32767|1";
}

// A save changes the fields of the cells changed in each record of the
// pair, and keeps every field left as shown without reading it back from
// its word; a port without a record gets the row's values.
void Mmc420EntryListsTest::keptCellsStay()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(QString, first);
    QFETCH(QString, second);
    EntrySheet sheet(records);
    sheet.showEntry(mmc, 0, 0);
    // 426 changes its second text, 4261 its first.
    typeAtPort(sheet, 10, mmc == 426 ? 5 : 3, QStringLiteral("C"));
    QVERIFY_RESULT(sheet.saveEntry(mmc, 0, 0));
    // The leading "10|0|" is the port and the entry; the data rows start at field 2.
    QCOMPARE(sheet.storedOf(mmc, 10), "10|0|" + first);
    QCOMPARE(sheet.storedOf(mmc, 11), "11|0|" + second);
}

void Mmc420EntryListsTest::unknownNumberRefused()
{
    // Both ports have equal records, so the typed number is the only thing wrong in the row.
    const QList<int> kept = {1, 12, 32767, 32767, 32767, 32767, 32767, 1, 0, 0, 0, 0, 0, 1};
    EntrySheet sheet(entry426(4, 0, "'A', 'B'", kept) + entry426(5, 0, "'A', 'B'", kept));
    sheet.showEntry(426, 0, 0);
    // Column 9 is the second destination, and 999 is the number of no port in the plan.
    typeAtPort(sheet, 4, 9, QStringLiteral("999"));
    const QStringList before = sheet.stored(426);
    const Result<void> saved = sheet.saveEntry(426, 0, 0);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(QStringLiteral("no station number")),
             qPrintable(saved.error().message));
    // Neither record may change, not even the one written first.
    QCOMPARE(sheet.stored(426), before);
}

void Mmc420EntryListsTest::destinationsTakeStationNumbers_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("col");

    // In 426 the destinations are the odd columns 7 to 17, as a hidden kind stands before each; in
    // 4261 they are the neighbours 5 and 6.
    QTest::newRow("426 first destination") << 426 << 7;
    QTest::newRow("426 fourth destination") << 426 << 13;
    QTest::newRow("426 last destination") << 426 << 17;
    QTest::newRow("4261 first destination") << 4261 << 5;
    QTest::newRow("4261 second destination") << 4261 << 6;
}

// A destination is typed as a station number: the keys let digits in up
// to five, and nothing else.
void Mmc420EntryListsTest::destinationsTakeStationNumbers()
{
    QFETCH(int, mmc);
    QFETCH(int, col);
    EntrySheet sheet;
    // The key handler is called below with a row and a column but no sheet number, so the form has
    // to carry it.
    sheet.form.txtMmc = QString::number(mmc);
    sheet.showEntry(mmc, 0, 0);
    const int row = sheet.grid().FixedRows();
    struct Key
    {
        QString before;
        char key;
        bool passes;
    };
    // The digit making the fifth passes ("2101" and 7), the one making the sixth does not, and a
    // letter is refused even where there is room.
    for (const Key& typed : {Key{QString(), '2', true}, Key{QStringLiteral("2101"), '7', true},
                             Key{QStringLiteral("21017"), '7', false},
                             Key{QStringLiteral("21"), 'A', false}}) {
        // The handler changes its last argument, so it gets a copy that is not const.
        int key = typed.key;
        grdForm_KeyPressEdit(*sheet.context, row, col, typed.before, key);
        // A key set to 0 is one the handler has swallowed.
        QVERIFY2((key != 0) == typed.passes,
                 qPrintable(QStringLiteral("\"%1\" then %2").arg(typed.before).arg(typed.key)));
    }
}

void Mmc420EntryListsTest::print_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("key"); // of the pair whose lines are compared
    QTest::addColumn<QStringList>("lines");

    // Destination 2, group 5 of kind 1, is port 301, which has no record.
    const QList<int> values = {3, 12, 5, 32767, 32767, 32767, 32767, 1, 2, 0, 0, 0, 0, 2};
    // Destination 2 is a group whose port, 296 + 5 = 301, has no number: it prints blank, while an
    // empty destination of 32767 prints None. The message loses its surrounding blanks. Port 5 has
    // no number, so the key reads "201:None".
    QTest::newRow("426, the second entry missing")
        << entry426(4, 0, "'NAME', ' MSG '", values) + entry426(5, 0, "'NAME', ' MSG '", values)
        << 426 << "( 201:None)"
        << QStringList{"( 201:None) ENTRY : 1",
                       "            NAME : NAME                      MESSAGE : MSG",
                       "            : (1)212   (2)      (3)None  (4)None  (5)None  (6)None  ",
                       "            MODE: DIRECT                     PRIVACY: PRIVATE",
                       "( 201:None) ENTRY : 2"} +
               unsetEntry(426);
    // An unset first option prints the word the sheet shows for it (item
    // 21), not item 20, the word of a stored 0.
    const QList<int> unsetFirst = {255, 32767, 32767, 32767, 32767, 32767, 32767,
                                   0,   0,     0,     0,     0,     0,     1};
    // The 255 prints as NORMAL, as on the sheet, and the second option of 1 as PUBLIC.
    QTest::newRow("426, an unset first option")
        << entry426(4, 0, "'NAME', ' MSG '", unsetFirst) +
               entry426(5, 0, "'NAME', ' MSG '", unsetFirst)
        << 426 << "( 201:None)"
        << QStringList{"( 201:None) ENTRY : 1",
                       "            NAME : NAME                      MESSAGE : MSG",
                       "            : (1)None  (2)None  (3)None  (4)None  (5)None  (6)None  ",
                       "            MODE: NORMAL                     PRIVACY: PUBLIC",
                       "( 201:None) ENTRY : 2"} +
               unsetEntry(426);
    // 4261 writes the pair's key only before its first entry, where 426 repeats it. The second
    // text, 'X', has no line in this print.
    QTest::newRow("4261, the later entry indented")
        << entry4261(10, 0, "'NAME', 'X'", {2, 12, 32767, 2}) +
               entry4261(11, 0, "'NAME', 'X'", {2, 12, 32767, 2})
        << 4261 << "( 210: 211)"
        << QStringList{"( 210: 211) ENTRY : 1", "            NAME     : NAME                  ",
                       "            DEST 1   : 212                   DEST 2   :                    "
                       "   ",
                       "            MODE     : DIRECT                PRIVACY  : PRIVATE",
                       "            ENTRY : 2"} +
               unsetEntry(4261);
    // Country 1 prints entries 1 and 2.
    const QList<int> unset = {1, 32767, 32767, 32767, 32767, 32767, 32767, 0, 0, 0, 0, 0, 0, 1};
    // The records are of entry 5, outside the two printed, so both entries come out unset rather
    // than the pair being left out.
    QTest::newRow("426, a pair with records beyond the entries printed")
        << entry426(10, 5, "'A', 'B'", unset) + entry426(11, 5, "'A', 'B'", unset) << 426
        << "( 210: 211)"
        << QStringList{"( 210: 211) ENTRY : 1"} + unsetEntry(426) +
               QStringList{"( 210: 211) ENTRY : 2"} + unsetEntry(426);
    // Here port 10 alone has a record of entry 5; the pair is printed in the same way.
    QTest::newRow("4261, a pair with records beyond the entries printed")
        << entry4261(10, 5, "'A', 'B'", {1, 32767, 32767, 1}) << 4261 << "( 210: 211)"
        << QStringList{"( 210: 211) ENTRY : 1"} + unsetEntry(4261) +
               QStringList{"            ENTRY : 2"} + unsetEntry(4261);
    // A pair the sheet shows without a record, over an empty table too.
    QTest::newRow("426 over an empty table: a shown pair")
        << QString() << 426 << "( 203: 204)"
        << QStringList{"( 203: 204) ENTRY : 1"} + unsetEntry(426) +
               QStringList{"( 203: 204) ENTRY : 2"} + unsetEntry(426);
    // Pair 4/5 shows that a pair with one number only is printed as well.
    QTest::newRow("4261 over an empty table: a shown pair")
        << QString() << 4261 << "( 201:None)"
        << QStringList{"( 201:None) ENTRY : 1"} + unsetEntry(4261) +
               QStringList{"            ENTRY : 2"} + unsetEntry(4261);
}

void Mmc420EntryListsTest::print()
{
    QFETCH(QString, records);
    QFETCH(int, mmc);
    QFETCH(QString, key);
    QFETCH(QStringList, lines);

    EntrySheet sheet(records);
    // Limits the print to entries 1 and 2, which the expected lines count on.
    sheet.state.gCountryCode = 1;
    const QStringList section = printedSection(sheet, mmc);
    QCOMPARE(pairLines(section, key), lines);
    // Every pair the sheet shows has its lines.
    sheet.showEntry(mmc, 0, 0);
    // The key here is only the bracket and the first number, enough to find the heading of a pair.
    // It guards against rows the sheet shows but the print skips.
    for (int row = sheet.grid().FixedRows(); row < sheet.grid().Rows(); ++row)
        QVERIFY(!pairLines(section, "( " + sheet.grid().TextMatrix(row, 1)).isEmpty());
}

void Mmc420EntryListsTest::preview_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QList<int>>("ports");      // the rows left in the preview
    QTest::addColumn<QList<int>>("hiddenCols"); // besides the sheet's own
    QTest::addColumn<QStringList>("lines");

    // Destination 1 port 12 (212), 2 group 5 of kind 1, port 301 (none).
    const QList<int> values = {3, 12, 5, 32767, 32767, 32767, 32767, 1, 2, 0, 0, 0, 0, 2};
    // Entry 1 is captioned ENTRY: 2. The kind columns have no item of their own, the group 301
    // without a number leaves DEST 2 blank, and the missing second number of the pair shows as a
    // dash and blanks.
    QTest::newRow("426: a destination under its own caption, hidden columns left out")
        << entry426(4, 1, "'NAME', 'MSG'", values) << 426 << QList<int>{4} << QList<int>{}
        << QStringList{"( 201-    ) ENTRY: 2",
                       "            NAME        : NAME                  MESSAGE     : MSG          "
                       "         ",
                       "            DEST 1      : 212                   DEST 2      :              "
                       "         ",
                       "            DEST 3      :                       DEST 4      :              "
                       "         ",
                       "            DEST 5      :                       DEST 6      :              "
                       "         ",
                       "            MODE        : DIRECT                PRIVACY     : PRIVATE      "
                       "         "};
    // Hiding 4, 6 and 8 leaves name, first destination and first option. The count of two a line
    // runs on over the pairs: the first pair fills a line and starts another with MODE, the second
    // pair's NAME completes that count, and so its other two values share a line.
    QTest::newRow("4261: three values in two rows, 2 + 1 then 1 alone")
        << entry4261(4, 1, "'A', 'B'", {2, 12, 32767, 2}) +
               entry4261(10, 1, "'C', 'D'", {1, 14, 12, 1})
        << 4261 << QList<int>{4, 10} << QList<int>{4, 6, 8}
        << QStringList{"( 201-    ) ENTRY: 2",
                       "            NAME        : A                     DEST 1      : 212          "
                       "         ",
                       "            MODE        : DIRECT                ",
                       "( 210- 211) ENTRY: 2",
                       "            NAME        : C                     ",
                       "            DEST 1      : 214                   MODE        : NORMAL       "
                       "         "};
    // With no ports listed, preview() hides all rows, and no heading may be left over either.
    QTest::newRow("no row left: no line")
        << QString() << 4261 << QList<int>{} << QList<int>{} << QStringList{};
}

void Mmc420EntryListsTest::preview()
{
    QFETCH(QString, records);
    QFETCH(int, mmc);
    QFETCH(QList<int>, ports);
    QFETCH(QList<int>, hiddenCols);
    QFETCH(QStringList, lines);

    EntrySheet sheet(records);
    // Entry 1, the second, matches the records of the data rows.
    sheet.showEntry(mmc, 0, 1);
    Grid& grid = sheet.grid();
    // Column 0 holds the port; the rows of ports not listed are hidden by a height of 0.
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (!ports.contains(grid.TextMatrix(row, 0).toInt()))
            grid.setRowHeight(row, 0);
    // Done after the sheet is shown, so these widths come on top of those the sheet sets itself.
    for (const int col : hiddenCols)
        grid.setColWidth(col, 0);
    PreviewSheet shown;
    // The entry as the user counts it, one more than the 1 passed to showEntry; the headings
    // expect ENTRY: 2.
    shown.groupText = QStringLiteral("2");
    QCOMPARE(previewedLines(sheet, mmc, shown), lines);
}

VARNIK_TEST_MAIN(Mmc420EntryListsTest)
} // namespace mmc420_entry_lists_test
#include "mmc420_entry_lists_test.moc"
