// The DID translation table of a tenant (714): destinations shown by their
// kinds and bases, columns and rows hidden by kind and version, a save that
// derives each kind from its port's device and refuses what it cannot
// store, the round trip, and the print and preview lines.

#include <QtTest>

#include "support/test_main.h"

#include "mmc710_fixture.h"

namespace mmc710_did_translation_test {

using mmc710test::Mmc710Sheet;
using mmc710test::pad;

namespace {

// An entry of table 714 as SQL values; the defaults are an entry in use
// with no destination.
struct Did
{
    // In the stored record, entry is field 0 and tenant field 1, then value 2, digits 3, extra 4,
    // destinations 5 to 10, kinds 11 to 16, option 17, name 18, count 19 and priority 20. The
    // tests name members in designated initializers, which C++ accepts only in declaration order,
    // so moving a member here breaks them.
    int tenant = 0;
    int entry = 0;
    QString value = "0";
    // Texts carry their SQL quotes, which lets a test tell an empty text "''" from "NULL"; the
    // sheet treats the two differently.
    QString digits = "'1234'";
    QString extra = "32767";
    // Port 32767 stands for no destination and goes with kind 0. A test that gives a list replaces
    // all six, not just the first.
    QStringList dests = QStringList(6, "32767");
    QStringList kinds = QStringList(6, "0");
    QString option = "0";
    QString name = "NULL";
    QString count = "10";
    QString priority = "1";

    // Destinations and kinds not given are none.
    QString sql() const
    {
        // Entry comes before tenant in the table, the reverse of the members' order.
        QStringList values{QString::number(entry), QString::number(tenant), value, digits, extra};
        // A list shorter than six is filled up: {"40"} gives 40 and five times 32767, so the
        // record always has its 21 values.
        for (int n = 0; n < 6; ++n)
            values << dests.value(n, "32767");
        for (int n = 0; n < 6; ++n)
            values << kinds.value(n, "0");
        values << option << name << count << priority;
        return recordRows(714, {values.join(", ")});
    }
};

// Ports of every device the save tells apart, the group ports of kinds 2,
// 5 and 12, and a port without a number.
QString plan()
{
    // The second argument is the device, then come the numbers in tenant 1 and tenant 2. Groups
    // are stored less a base that depends on the kind: on kind 2, group 5 is port 301 for device
    // 102 and port 331 for device 103, bases 296 and 326. On kind 5, ports 930 and 980 are both
    // group 2, bases 928 and 978. Changing a port number here changes these sums.
    return planRow(40, 1, "140", "240") + planRow(301, 102, "201", "211") +
           planRow(331, 103, "231") + planRow(500, 100, "500") + planRow(501, 101, "501") +
           planRow(504, 104, "504") + planRow(505, 105, "505") + planRow(506, 255, "506") +
           planRow(507, 1, "507", "607") + planRow(930, 102, "930") + planRow(980, 103, "980") +
           planRow(184, 102, "184") + planRow(204, 103, "204") + planRow(600, 1, QString());
}

// The family's texts with those the sheet shows and refuses with, made once
// a run.
const LangTable& didTexts()
{
    // A local static is filled on the first call and kept, so later cases reuse the finished
    // table.
    static const LangTable texts = [] {
        LangTable made = mmc710test::familyTexts();
        for (const int number : {9423, 9426, 10000, 10001})
            made.insert(number, 0, portTexts().text(number, 0));
        made.insert(8177, 0, QStringLiteral("DEST"));
        return made;
    }();
    return texts;
}

struct DidSheet : Mmc710Sheet
{
    // Kind 5 at version 303 is the default because it shows the extra destination, call count and
    // priority columns that the tests type into.
    void startOver(const QString& records, int kind = 5, int version = 303)
    {
        Mmc710Sheet::startOver(plan() + records, kind);
        // Set anew on each call, so a version or text left by the case before cannot reach the
        // next one.
        state.gDbVersion = version;
        state.gLangTexts = didTexts();
    }

    QString cell(int row, int col) { return grid().TextMatrix(row, col); }
    // The columns of width 0.
    QString hiddenColumns()
    {
        // Joined into one text such as "2,4,16", so a failed comparison names the columns at once.
        QStringList cols;
        for (int col = 0; col < grid().Cols(); ++col)
            if (grid().ColWidth(col) == 0)
                cols << QString::number(col);
        return cols.join(u',');
    }
    // The first data row of height 0; 0 when every row shows.
    int firstHiddenRow()
    {
        // The search starts below the heading, so a result of 0 cannot be mistaken for a hidden
        // row.
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            if (grid().RowHeight(row) == 0)
                return row;
        return 0;
    }
    // Fields of the first stored record as "field=value", the fields asked.
    QString storedFields(const QList<int>& fields)
    {
        // With no record stored, value(0) and record.value(field) give empty texts. The result is
        // then "5=,11=", which fails the comparison instead of reading past the end.
        const QStringList record = stored(714).value(0).split(u'|');
        QStringList parts;
        for (const int field : fields)
            parts << QStringLiteral("%1=%2").arg(field).arg(record.value(field));
        return parts.join(u',');
    }
};

// Serves twice: as the end of the expected message, and as the mark by which a case says that its
// save must be refused.
const QString kRefusedStation = QStringLiteral("is no station number of this tenant.");

} // namespace

// One sheet is kept for the class, and a test starts by handing it new records, kind and version
// through m_sheet, with the defaults of startOver. Edits from an earlier case are therefore not to
// be relied on. Only refusedInTheWindow works on a whole window of its own.
class Mmc710DidTranslationTest : public QObject
{
    Q_OBJECT

    KeptSheet<DidSheet> m_sheet;

private slots:
    void destinationsShown_data();
    void destinationsShown();
    void hiddenByKindAndVersion_data();
    void hiddenByKindAndVersion();
    void cellsStored_data();
    void cellsStored();
    void emptyTableKeepsThePlaceholder();
    void entriesPackedByTenant();
    void unshownPriorityMovesWithItsEntry();
    void clearedEntryLeavesNothingShown();
    void storedDestinationKeptWhereItShowsBlank_data();
    void storedDestinationKeptWhereItShowsBlank();
    void roundTrip_data();
    void roundTrip();
    void refusedInTheWindow();
    void printed();
    void previewed();
};

void Mmc710DidTranslationTest::destinationsShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("shown");

    // Makes a record of tenant 1 in which only the first destination and its kind are set, so the
    // case turns on that pair alone.
    const auto first = [](const QString& dest, const QString& kind) {
        Did did;
        did.dests[0] = dest;
        did.kinds[0] = kind;
        return did.sql();
    };
    // Group 5 plus the base 296 is port 301, whose number in tenant 1 is 201.
    QTest::newRow("station group from the kind's base") << 2 << 0 << first("5", "2") << 3 << "201";
    QTest::newRow("trunk group from the kind's base") << 2 << 0 << first("5", "3") << 3 << "231";
    // Kind 25 has no base to add, so the group cannot be turned into a port and the cell stays
    // blank.
    QTest::newRow("group on a kind without a base") << 25 << 0 << first("5", "2") << 3 << "";
    // Kinds 4 and 8 are the letters B and D. They need no port, so 32767 does not blank the cell
    // as it does with kind 1.
    QTest::newRow("B without a port") << 2 << 0 << first("32767", "4") << 3 << "B";
    QTest::newRow("D without a port") << 2 << 0 << first("32767", "8") << 3 << "D";
    QTest::newRow("its hidden type word") << 2 << 0 << first("32767", "4") << 2 << "B";
    QTest::newRow("no value of another kind") << 2 << 0 << first("32767", "1") << 3 << "";
    // Kind 0 means no destination, even when a port is stored. A kind of Null or 255 is merely not
    // given, and then the port decides and shows its number.
    QTest::newRow("40 with type 0") << 2 << 0 << first("40", "0") << 3 << "";
    QTest::newRow("40 without a type") << 2 << 0 << first("40", "NULL") << 3 << "140";
    QTest::newRow("40 with type 255") << 2 << 0 << first("40", "255") << 3 << "140";
    QTest::newRow("tenant 2's number")
        << 2 << 1 << Did{.tenant = 1, .dests = {"40"}, .kinds = {"NULL"}}.sql() << 3 << "240";
    // 2000 is the one value of this field read as a word; another value, such as 507, is a port
    // and shows its number.
    QTest::newRow("the common extra destination")
        << 5 << 0 << Did{.extra = "2000"}.sql() << 16 << "All";
    QTest::newRow("the extra destination's number")
        << 5 << 0 << Did{.extra = "507"}.sql() << 16 << "507";
    QTest::newRow("option from item 19") << 5 << 0 << Did{.option = "1"}.sql() << 15 << "FORWARD";
    // On the sheet 255 shows no option word. The print differs and gives NORMAL for it.
    QTest::newRow("no option") << 5 << 0 << Did{.option = "255"}.sql() << 15 << "";
    QTest::newRow("number default") << 5 << 0 << Did{.value = "255"}.sql() << 17 << "0";
    QTest::newRow("call count default") << 5 << 0 << Did{.count = "NULL"}.sql() << 18 << "10";
    QTest::newRow("priority default") << 5 << 0 << Did{.priority = "255"}.sql() << 19 << "1";
    // Column 17 tells the two cases apart: a row in use shows 0 there, an empty row shows nothing.
    // Null digits make the row empty although a destination is stored, while an empty text still
    // counts as an entry.
    QTest::newRow("field 3 Null: an empty row")
        << 5 << 0 << Did{.digits = "NULL", .dests = {"40"}}.sql() << 17 << "";
    QTest::newRow("field 3 empty: the entry shows")
        << 5 << 0 << Did{.digits = "''", .dests = {"40"}}.sql() << 17 << "0";
}

void Mmc710DidTranslationTest::destinationsShown()
{
    QFETCH(int, kind);
    QFETCH(int, tenant);
    QFETCH(QString, records);
    QFETCH(int, col);
    QFETCH(QString, shown);
    DidSheet& sheet = m_sheet(records, kind);

    sheet.show(714, tenant);

    // The row number is there even when the entry itself shows as an empty row.
    QCOMPARE(sheet.cell(1, 0), QStringLiteral("1"));
    QCOMPARE(sheet.cell(1, col), shown);
}

void Mmc710DidTranslationTest::hiddenByKindAndVersion_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("firstHidden");
    QTest::addColumn<QString>("columns");

    // Columns 2 to 12 in steps of two hold the kinds of the six destinations and are hidden in all
    // these cases. Column 16 is the extra destination, 18 the call count and 19 the priority;
    // these depend on kind and version. Row 401 as the first hidden one means that entries 1 to
    // 400 show.
    QTest::newRow("kind 3: 400 entries") << 3 << 303 << 401 << "2,4,6,8,10,12,16";
    QTest::newRow("kind 12: 500 entries") << 12 << 303 << 501 << "2,4,6,8,10,12,16";
    QTest::newRow("kind 6: every row") << 6 << 303 << 0 << "2,4,6,8,10,12";
    QTest::newRow("kind 35: every row") << 35 << 303 << 0 << "2,4,6,8,10,12,19";
    QTest::newRow("version 130") << 6 << 130 << 0 << "2,4,6,8,10,12,18,19";
    QTest::newRow("version 200") << 6 << 200 << 0 << "2,4,6,8,10,12,19";
    // Kind and version add up: version 200 alone hides only the priority, but on kind 35 the call
    // count goes as well.
    QTest::newRow("version 200 on kind 35") << 35 << 200 << 0 << "2,4,6,8,10,12,18,19";
}

void Mmc710DidTranslationTest::hiddenByKindAndVersion()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(int, firstHidden);
    QFETCH(QString, columns);
    DidSheet& sheet = m_sheet(QString(), kind, version);

    sheet.show(714);

    // The grid keeps its heading and 999 entries whatever the kind; rows past the kind's limit
    // only get height 0.
    QCOMPARE(sheet.grid().Rows(), 1000);
    QCOMPARE(sheet.firstHiddenRow(), firstHidden);
    QCOMPARE(sheet.hiddenColumns(), columns);
}

void Mmc710DidTranslationTest::cellsStored_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // Destination n sits in column 2n + 1 and is stored in field n + 4, with its kind in field n +
    // 10. Destination 1 is thus column 3 with fields 5 and 11, and destination 6 is column 13 with
    // fields 10 and 16. The user types a number only; the kind follows from the device of the port
    // found.
    QTest::newRow("device 100") << 5 << 3 << "500"
                                << "5=500,11=10";
    QTest::newRow("device 101") << 5 << 3 << "501"
                                << "5=501,11=9";
    // 930 less the base 928 stores 2. The next case also stores 2, from 980 less 978, and only the
    // kind, 2 or 3, keeps the two groups apart.
    QTest::newRow("device 102 less the base") << 5 << 3 << "930"
                                              << "5=2,11=2";
    QTest::newRow("device 103 less the base") << 5 << 3 << "980"
                                              << "5=2,11=3";
    QTest::newRow("device 104") << 5 << 3 << "504"
                                << "5=504,11=5";
    QTest::newRow("device 105") << 5 << 5 << "505"
                                << "6=505,12=5";
    // The number is in the plan, so the save goes through, but a port of this device is stored as
    // no destination.
    QTest::newRow("device 255") << 5 << 13 << "506"
                                << "10=32767,16=0";
    QTest::newRow("another device") << 5 << 3 << " 507 "
                                    << "5=507,11=1";
    QTest::newRow("B") << 5 << 3 << "B"
                       << "5=32767,11=4";
    QTest::newRow("D") << 5 << 7 << "D"
                       << "7=32767,13=8";
    QTest::newRow("blank") << 5 << 3 << ""
                           << "5=32767,11=0";
    QTest::newRow("common extra destination") << 5 << 16 << "All"
                                              << "4=2000";
    QTest::newRow("no extra destination") << 5 << 16 << "None"
                                          << "4=32767";
    QTest::newRow("extra destination's port") << 5 << 16 << "504"
                                              << "4=504";
    // In this column B is an option word with the id 2. In a destination column the same letter
    // means kind 4.
    QTest::newRow("option B") << 5 << 15 << "B"
                              << "17=2";
    QTest::newRow("option word") << 5 << 15 << "DND"
                                 << "17=3";
    QTest::newRow("blank option") << 5 << 15 << ""
                                  << "17=0";
    QTest::newRow("blank number") << 5 << 17 << ""
                                  << "2=0";
    QTest::newRow("blank call count") << 5 << 18 << ""
                                      << "19=10";
    QTest::newRow("call count 12ab") << 5 << 18 << "12ab"
                                     << "19=12";
    QTest::newRow("priority") << 5 << 19 << "5"
                              << "20=5";
    QTest::newRow("blank priority") << 5 << 19 << ""
                                    << "20=1";
    // Kind 31 does not take the priority from the cell: 5 is typed and 0 stored.
    QTest::newRow("no priority on kind 31") << 31 << 19 << "5"
                                            << "20=0";
    // The blanks go first and the cut comes after, so the 11 bytes begin with A. This sheet
    // shortens a long name, whereas the list of 7141 refuses it.
    QTest::newRow("name cut to 11 bytes") << 5 << 14 << " ABCDEFGHIJKLM "
                                          << "18=ABCDEFGHIJK";
    QTest::newRow("blank name") << 5 << 14 << " "
                                << "18=<null>";
    QTest::newRow("digits cut to 16 bytes") << 5 << 1 << "12345678901234567890"
                                            << "3=1234567890123456";
}

void Mmc710DidTranslationTest::cellsStored()
{
    QFETCH(int, kind);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    DidSheet& sheet = m_sheet(QString(), kind);
    sheet.show(714);
    // A row without digits is dropped by the save, so digits go in first. The case for column 1
    // then types over them.
    sheet.type(1, 1, "1234");
    sheet.type(1, col, typed);

    QVERIFY_RESULT(sheet.save(714));

    QList<int> fields;
    // The expectation itself says which fields to read: "5=500,11=10" asks for fields 5 and 11.
    for (const QString& part : stored.split(u','))
        fields << part.section(u'=', 0, 0).toInt();
    QCOMPARE(sheet.storedFields(fields), stored);
}

void Mmc710DidTranslationTest::emptyTableKeepsThePlaceholder()
{
    // Tenant 1 has two entries, so the test also shows that the second one goes and only a single
    // placeholder remains.
    DidSheet& sheet =
        m_sheet(Did{.entry = 0}.sql() + Did{.entry = 1}.sql() + Did{.tenant = 1}.sql());
    sheet.show(714);
    sheet.clearAll();

    QVERIFY_RESULT(sheet.save(714));

    // The placeholder is entry 0 with Null digits, and its call count and priority are 0, not the
    // 10 and 1 of an entry in use. Tenant 2's record keeps its values.
    QCOMPARE(sheet.stored(714),
             (QStringList{"0|0|0|<null>|32767|32767|32767|32767|32767|32767|32767|0|0|0|0|0|0|0|"
                          "<null>|0|0",
                          "0|1|0|1234|32767|32767|32767|32767|32767|32767|32767|0|0|0|0|0|0|0|"
                          "<null>|10|1"}));
    sheet.show(714);
    // A blank number, where an entry in use would show 0, proves that the placeholder is read back
    // as an empty row.
    QCOMPARE(sheet.cell(1, 17), QString());
}

// On kind 30 the sheet neither shows nor writes the priority: closing the
// list up, an entry takes its own priority to the record it moves to.
void Mmc710DidTranslationTest::unshownPriorityMovesWithItsEntry()
{
    DidSheet& sheet = m_sheet(Did{.entry = 0, .digits = "'11'", .priority = "5"}.sql() +
                                  Did{.entry = 1, .digits = "'22'", .priority = "6"}.sql(),
                              30);
    sheet.show(714);
    sheet.type(1, 1, "");

    QVERIFY_RESULT(sheet.save(714));

    // Digits 22 now sit in entry 0 with their own priority 6. A 5 would mean that the priority had
    // stayed with the record's place, and a 1 that the default had been put in.
    QCOMPARE(sheet.storedFields({0, 3, 20}), QStringLiteral("0=0,3=22,20=6"));
    // The record that entry 22 moved out of must be gone, or the entry would be listed twice.
    QCOMPARE(sheet.stored(714).size(), 1);
}

// Rows without digits drop out, their other cells with them; the numbers
// typed are looked up in tenant 2's numbers on tenant 2's sheet.
void Mmc710DidTranslationTest::entriesPackedByTenant()
{
    DidSheet& sheet = m_sheet(Did{.tenant = 0, .digits = "'OTHER'"}.sql());
    sheet.show(714, 1);
    // Row 2 becomes entry 0 and row 5 becomes entry 1. Rows 1 and 4 are empty, and row 3 has a
    // destination but no digits.
    sheet.type(2, 1, "11");
    sheet.type(2, 3, "607");
    sheet.type(3, 3, "240"); // no digits: dropped
    sheet.type(5, 1, "12");
    sheet.type(5, 5, "240");

    QVERIFY_RESULT(sheet.save(714, 1));

    const QStringList stored = sheet.stored(714);
    QCOMPARE(stored.size(), 3);
    QVERIFY(stored.at(0).startsWith("0|0|0|OTHER|"));
    // 607 is tenant 2's number of port 507. The record reads entry 0, tenant 1, number 0, digits
    // 11, no extra destination, then port 507 as the first destination.
    QVERIFY2(stored.at(1).startsWith("0|1|0|11|32767|507|32767|"), qPrintable(stored.at(1)));
    // Typed in column 5, so port 40 lands in the second destination and the first stays 32767.
    QVERIFY2(stored.at(2).startsWith("1|1|0|12|32767|32767|40|"), qPrintable(stored.at(2)));
    sheet.show(714, 1);
    QCOMPARE(sheet.cell(1, 3), QStringLiteral("607"));
    QCOMPARE(sheet.cell(2, 5), QStringLiteral("240"));
}

// Clearing an entry's digits clears the entry: once saved, the sheet shows
// the list closed up, not the cleared entry's destination and name.
void Mmc710DidTranslationTest::clearedEntryLeavesNothingShown()
{
    DidSheet& sheet =
        m_sheet(Did{.digits = "'11'", .dests = {"507"}, .kinds = {"1"}, .name = "'JOHN'"}.sql() +
                Did{.entry = 1, .digits = "'12'", .dests = {"40"}, .kinds = {"1"}}.sql());
    sheet.show(714, 0);
    QCOMPARE(sheet.cell(1, 14), QStringLiteral("JOHN"));
    sheet.type(1, 1, QString());

    QVERIFY_RESULT(sheet.save(714, 0));

    // Nothing draws the sheet between the save and these lines, so the save itself must have
    // refreshed the rows.
    QCOMPARE(sheet.cell(1, 1), QStringLiteral("12"));
    QCOMPARE(sheet.cell(1, 3), QStringLiteral("140"));
    QCOMPARE(sheet.cell(1, 14), QString());
    // Row 2 held the entry that moved up and must now be blank, or it would show twice.
    QCOMPARE(sheet.cell(2, 1), QString());
    QCOMPARE(sheet.cell(2, 3), QString());
}

void Mmc710DidTranslationTest::storedDestinationKeptWhereItShowsBlank_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QString>("destKind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // A blank cell has two meanings. Where the stored port could not be shown, blank is how the
    // cell looked before, so 600 stays. Where 507 was shown and then deleted, blank is an edit and
    // clears both port and kind.
    QTest::newRow("a port without a number") << 5 << "600"
                                             << "1"
                                             << ""
                                             << "5=600,11=1";
    QTest::newRow("a group on a kind without a base") << 25 << "3"
                                                      << "2"
                                                      << ""
                                                      << "5=3,11=2";
    QTest::newRow("emptied: no destination") << 5 << "507"
                                             << "1"
                                             << ""
                                             << "5=32767,11=0";
    QTest::newRow("a number the plan lacks") << 5 << "507"
                                             << "1"
                                             << "999" << kRefusedStation;
    QTest::newRow("b is no letter") << 5 << "507"
                                    << "1"
                                    << "b" << kRefusedStation;
    // Port 184 is in the plan, but it is a group of device 102 and kind 25 has no base to
    // subtract, so no group number can be stored for it.
    QTest::newRow("a group typed where the kind has no base") << 25 << "32767"
                                                              << "0"
                                                              << "184" << kRefusedStation;
}

// A blank cell keeps a stored destination it could not show; what cannot
// be stored refuses the save and leaves the table as it was.
void Mmc710DidTranslationTest::storedDestinationKeptWhereItShowsBlank()
{
    QFETCH(int, kind);
    QFETCH(QString, dest);
    QFETCH(QString, destKind);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Did did;
    did.dests[0] = dest;
    did.kinds[0] = destKind;
    DidSheet& sheet = m_sheet(did.sql(), kind);
    sheet.show(714);
    const QStringList before = sheet.stored(714);
    // In the first two cases this types an empty text into a cell that is already blank, which
    // must not count as clearing the destination.
    sheet.type(1, 3, typed);

    const Result<void> saved = sheet.save(714);

    if (stored == kRefusedStation) {
        QVERIFY(!saved);
        // The message names the sheet, the row as numbered on screen, the column's heading and the
        // word as typed.
        QCOMPARE(saved.error().message,
                 "MMC 714, row 1, column DEST 1: \"" + typed + "\" " + kRefusedStation);
        QCOMPARE(sheet.stored(714), before);
        return;
    }
    QVERIFY_RESULT(saved);
    QCOMPARE(sheet.storedFields({5, 11}), stored);
}

void Mmc710DidTranslationTest::roundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("kind 5") << 5;
    // With column 16 hidden the user cannot see the extra destinations 2000 and 507, yet the save
    // must leave them as stored.
    QTest::newRow("kind 12, column 16 hidden") << 12;
}

// Every kind, the letters, an option and the extra destinations come back
// as they were stored.
void Mmc710DidTranslationTest::roundTrip()
{
    // The tenant 2 record comes first in the table and must survive too. The second entry of
    // tenant 1 adds the kinds 10 and 9 and port 600, which shows blank.
    QFETCH(int, kind);
    const QString records = Did{.tenant = 1, .entry = 0, .digits = "'9'"}.sql() +
                            Did{.value = "3",
                                .digits = "'100'",
                                .extra = "2000",
                                .dests = {"507", "2", "2", "32767", "504", "32767"},
                                .kinds = {"1", "2", "3", "4", "5", "8"},
                                .option = "2",
                                .name = "'SALES'",
                                .count = "12",
                                .priority = "4"}
                                .sql() +
                            Did{.entry = 1,
                                .digits = "'2*#'",
                                .extra = "507",
                                .dests = {"500", "501", "32767", "600", "32767", "32767"},
                                .kinds = {"10", "9", "0", "1", "0", "0"}}
                                .sql();
    DidSheet& sheet = m_sheet(records, kind);
    sheet.show(714);
    const QStringList before = sheet.stored(714);
    const QStringList shown = sheet.shown();

    QVERIFY_RESULT(sheet.save(714));

    QCOMPARE(sheet.stored(714), before);
    // The table is compared first, then the sheet is drawn afresh from it, so a fault in either
    // the save or the drawing shows by itself.
    sheet.show(714);
    QCOMPARE(sheet.shown(), shown);
}

void Mmc710DidTranslationTest::refusedInTheWindow()
{
    // Goes through the window's own Save command instead of calling the save directly, to see what
    // the user is told and what state the window is left in.
    WindowHarness h(mmc710test::familySheetInfo(), plan() + Did{}.sql(), 5);
    registerMmc710Family(h.workspace->registry());
    h.state.gLangTexts = mmc710test::familyTexts();
    h.state.gLangTexts.insert(9426, 0, portTexts().text(9426, 0));
    h.setList({mmcItem(714)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    SheetForm& form = window->form();
    const QStringList before = tableRows(h.state.gWorkDb, QStringLiteral("714"));
    // The result is dropped: the comparison further down expects the message of the save and no
    // other.
    h.messages();

    form.grdForm.setTextMatrix(1, 5, "999");
    // The cell was set in the grid directly, so the change mark is set by hand before saving.
    form.edit.gSheetChanged = true;
    window->ExcutetbrChildFunction(SheetWindow::Save);

    QCOMPARE(h.messages(), QStringList{"#2252\r\nMMC 714, row 1, column DEST 2: \"999\" is no "
                                       "station number of this tenant."});
    // After a refusal the edit is still pending: the sheet stays marked as changed and the typed
    // 999 stays in its cell, so the user can correct it.
    QVERIFY(form.edit.gSheetChanged);
    QCOMPARE(form.grdForm.TextMatrix(1, 5), QStringLiteral("999"));
    QCOMPARE(tableRows(h.state.gWorkDb, QStringLiteral("714")), before);
}

// Tenant 1's blank entry; tenant 2's entries 1 and 100 in tenant 2's own
// numbers, as its sheet shows them, with every kind of destination text;
// numbers without a value print the defaults the sheet shows, and the
// priority follows where the kind and version show it.
void Mmc710DidTranslationTest::printed()
{
    // The records use kind 5 at version 303. In tenant 2's entry 1, port 507 prints as 607. Group
    // 2 is port 930, which has no number in tenant 2, so it prints None, as do port 600 and port
    // 40 with kind 0. Kinds 4 and 8 print B and D.
    DidSheet& sheet = m_sheet(Did{.tenant = 0, .digits = "NULL"}.sql() +
                              Did{.tenant = 1,
                                  .value = "3",
                                  .extra = "2000",
                                  .dests = {"507", "2", "32767", "32767", "600", "40"},
                                  .kinds = {"1", "2", "4", "8", "1", "0"},
                                  .option = "1",
                                  .name = "'SALES'",
                                  .count = "12"}
                                  .sql() +
                              Did{.tenant = 1,
                                  .entry = 99,
                                  .value = "255",
                                  .digits = "'5'",
                                  .extra = "507",
                                  .option = "255",
                                  .count = "255",
                                  .priority = "3"}
                                  .sql());

    const QString blank(6, u' ');
    // The %1 takes the number of the destination; the trailing blanks fill the item to its place
    // in the line.
    const QString none = "DEST%1(None)    ";
    // Every other entry of the 999 the sheet shows prints blank, its first
    // line alone, as the sheet shows it.
    auto blanks = [](int first, int last) {
        // An entry with a record prints four lines or more of its own, so these runs leave its
        // number out: tenant 2 has 2 to 99, then the record of entry 100, then 101 to 999.
        QStringList lines;
        for (int entry = first; entry <= last; ++entry)
            lines << u'(' + QString::number(entry).leftJustified(3) + QStringLiteral(") ") +
                         pad("DIGITS : ", 37) + "NAME : ";
        return lines;
    };
    // A word as wide as its place keeps a blank before the next item.
    const QStringList lines =
             QStringList{"(TENANT1) ", "(1  ) " + pad("DIGITS : ", 37) + "NAME : ",
                         blank + pad("DELETE: 0", 15) + pad("EXTRA: None", 15) +
                             pad("OPTION: NORMAL", 15) + pad("MAX CALL: 10", 15) + "PRIORITY: 1",
                         blank + none.arg(1) + none.arg(2) + none.arg(3),
                         blank + none.arg(4) + none.arg(5) + none.arg(6)} +
                 blanks(2, 999) +
                 QStringList{"(TENANT2) ", "(1  ) " + pad("DIGITS : 1234", 37) + "NAME : SALES",
                             blank + pad("DELETE: 3", 15) + pad("EXTRA: All", 15) +
                                 "OPTION: FORWARD " + pad("MAX CALL: 12", 15) + "PRIORITY: 1",
                             blank + "DEST1(607 )    DEST2(None)    DEST3(B   )    ",
                             blank + "DEST4(D   )    DEST5(None)    DEST6(None)    "} +
                 blanks(2, 99) +
                 QStringList{"(100) " + pad("DIGITS : 5", 37) + "NAME : ",
                             blank + pad("DELETE: 0", 15) + pad("EXTRA: 607", 15) +
                                 pad("OPTION: NORMAL", 15) + pad("MAX CALL: 10", 15) +
                                 "PRIORITY: 3",
                             blank + none.arg(1) + none.arg(2) + none.arg(3),
                             blank + none.arg(4) + none.arg(5) + none.arg(6)} +
                 blanks(101, 999);
    // Tenant 1's record with Null digits still prints its four lines of details, unlike the
    // entries without a record. For entry 100 the stored 255 prints as 0 for the number, 10 for
    // the call count and NORMAL for the option.
    QCOMPARE(printedLines(sheet, 714), lines);
}

// Eleven items on kind 5 at version 206: the destinations, then the
// option, extra destination and the three numbers.
void Mmc710DidTranslationTest::previewed()
{
    // The second entry has empty digits. The sheet counts it as an entry, but the preview leaves
    // it out, so only entry 1 gives lines.
    DidSheet& sheet = m_sheet(
        Did{.digits = "'0123'", .dests = {"507", "32767"}, .kinds = {"1", "4"}, .name = "'SALES'"}
                .sql() +
            Did{.entry = 1, .digits = "''"}.sql(),
        5, 206);
    sheet.show(714);

    // An item is 19 characters wide: 9 for the caption, 2 for the colon and blank, 8 for the cell.
    const auto item = [](const QString& caption, const QString& cell) {
        return pad(caption, 9) + ": " + pad(cell, 8);
    };
    const QString indent(7, u' ');
    // Four items go on a line, so the eleven make lines of 4, 4 and 3. The cells are taken as the
    // sheet shows them: no extra destination is blank here, where the print says None.
    QCOMPARE(previewedLines(sheet, 714),
             (QStringList{"(   1) DIGITS: " + pad("0123", 21) + "NAME: SALES",
                          indent + item("DEST 1", "507") + item("DEST 2", "B") +
                              item("DEST 3", "") + item("DEST 4", ""),
                          indent + item("DEST 5", "") + item("DEST 6", "") +
                              item("OPTION", "NORMAL") + item("EXTRA", ""),
                          indent + item("DELETE", "0") + item("MAX CALL", "10") +
                              item("PRIORITY", "1")}));
}

VARNIK_TEST_MAIN(Mmc710DidTranslationTest)

} // namespace mmc710_did_translation_test

#include "mmc710_did_translation_test.moc"
