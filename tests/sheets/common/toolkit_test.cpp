/*
 * Checks the helpers that sheets share on the way between a grid cell and a stored record: words
 * and numbers read from cells, station numbers looked up in the plan, and writes that touch only
 * what differs. Tests that need a database build a fresh Toolkit, whose item words and plan rows
 * come from the two functions at the top. Table 724 holds those plan rows; the tests of keyed,
 * per-port and positional writes change it and then compare its rows, fields joined by "|". Where
 * saving unchanged values must write nothing, the writes themselves are counted, as equal contents
 * alone would not show it.
 */
#include <QtTest>

#include "support/test_main.h"

#include "sheet/plan_index.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/port_edits.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"

namespace toolkit_test {

namespace {

// Item words of an MMC: code + 10 is the text id; "Hidden" applies to no
// kind, and "Off" is written twice (the first row counts).
QString itemWords()
{
    // Collects the INSERT statements as one text, which the harness takes when it is built.
    QString rows;
    auto word = [&rows](int id, const QString& text, const QString& kinds = QString()) {
        rows += insertRow(QStringLiteral("item_english"), {"mmc_no", "text_id", "text"},
                          {"500", QString::number(id), sqlText(text)}, kinds);
    };
    // With the base of 10, text id 10 is code 0, so the four words stand for the codes 0 to 3.
    word(10, QStringLiteral("Off"));
    // The blanks are stored with the word on purpose: the sheet has to show it as On and find it
    // again from a typed on.
    word(11, QStringLiteral(" On "));
    word(12, QStringLiteral("Hidden"), mask(37, {}));
    word(13, QStringLiteral("Off"));
    return rows;
}

// Port 3 and 7 share tenant-1 number 201 (the first record wins a lookup);
// port 9 holds a number with an apostrophe, port 4 a tenant-2 number only.
QString planRows()
{
    // The arguments are port, device, tenant-1 number and tenant-2 number, in the order of the
    // table's fields; a device of -1 is stored as Null. The blanks round port 7's number are kept
    // in the table, so a lookup has to trim them.
    return planRow(3, 1, QStringLiteral("201")) + planRow(7, 1, QStringLiteral(" 201 ")) +
           planRow(9, -1, QStringLiteral("2''1")) /* quote doubled for SQL */ +
           planRow(4, 2, QString(), QStringLiteral("401"));
}

struct Toolkit : SheetHarness
{
    Toolkit() : SheetHarness(itemWords(), planRows())
    {
        // The message of a refused cell is made of these two texts: the first names the place and
        // quotes the cell, the second gives the reason. Without them stationReference() could not
        // be compared with a full sentence.
        state.gLangTexts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
        state.gLangTexts.insert(9426, 0, QStringLiteral("is not in the plan."));
        Grid& grid = form.grdForm;
        // Row 0 is the fixed heading row, and the tests write their cell at row 2, column 2, under
        // the heading set below.
        grid.setCols(3);
        grid.setRows(4);
        grid.setFixedRows(1);
        // The blanks round the heading must not reach the message, which names the column as
        // STATION.
        grid.setTextMatrix(0, 2, QStringLiteral(" STATION "));
    }

    dao::Recordset items()
    {
        auto rows = state.gSheetInfoDb.openTable(QStringLiteral("item_english"));
        return std::move(rows.value());
    }
};

} // namespace

class ToolkitTest : public QObject
{
    Q_OBJECT

private slots:
    void optionWordsBothWays_data();
    void optionWordsBothWays();
    void numbersWithinTheirField_data();
    void numbersWithinTheirField();
    void planIndex();
    void stationReference_data();
    void stationReference();
    void updateOrAddByKey();
    void keysCompareAsTheirTexts_data();
    void keysCompareAsTheirTexts();
    void firstRecordOfEachPortEdited();
    void writtenInPlace_data();
    void writtenInPlace();
    void oneRecordChangedOrNot_data();
    void oneRecordChangedOrNot();
    void oneRecordWrittenInPlace_data();
    void oneRecordWrittenInPlace();
};

void ToolkitTest::optionWordsBothWays_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QVariant>("savedAs"); // invalid: refused

    // Code 1 is looked up as text id 1 + 10 = 11 and shown trimmed; typed back, the word gives 11
    // - 10 = 1.
    QTest::newRow("a code and its word") << QVariant(1) << "On" << QVariant(1);
    // Code 3 shows the Off of text id 13, but typing Off finds id 10 first and saves 0. A word
    // written twice therefore does not keep its code through a save.
    QTest::newRow("the first row of a word written twice") << QVariant(3) << "Off" << QVariant(0);
    QTest::newRow("255 is the no-value word") << QVariant(255) << "None" << QVariant(255);
    // Null and 255 show the same word, so a Null comes back from the cell as 255.
    QTest::newRow("Null is the no-value word") << QVariant() << "None" << QVariant(255);
    // The row of code 2 exists but applies to no kind: its code shows as an empty text, and its
    // word is refused when typed.
    QTest::newRow("a word of no applicable row is refused") << QVariant(2) << "" << QVariant();
}

void ToolkitTest::optionWordsBothWays()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, word);
    QFETCH(QVariant, savedAs);

    Toolkit sheet;
    dao::Recordset items = sheet.items();
    const QString none = QStringLiteral("None");
    QCOMPARE(storedvalue::optionWord(sheet.state, items, stored, 10, none), word);

    // An empty word cannot be typed back, because a blank cell means 255 and is not refused;
    // Hidden is used to reach the refusal. The other words are typed in lower case to show that
    // case does not count.
    const QString typed = word.isEmpty() ? QStringLiteral("Hidden") : word.toLower();
    const std::optional<int> code = storedvalue::optionCode(sheet.state, items, typed, 10, none);
    QCOMPARE(code.has_value(), savedAs.isValid());
    if (code)
        QCOMPARE(*code, savedAs.toInt());
    // Blank cells give the no-value code, whichever row is running.
    QCOMPARE(storedvalue::optionCode(sheet.state, items, QStringLiteral("  "), 10, none),
             std::optional<int>(255));
}

// Both readers get the range 0 to 255. They differ only for a cell that does not start with a
// number: numberIn() takes it as 0, startingNumberIn() refuses it.
void ToolkitTest::numbersWithinTheirField_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("expected"); // -1: refused
    QTest::addColumn<int>("started");  // startingNumberIn; -1: refused

    QTest::newRow("plain") << "12" << 12 << 12;
    QTest::newRow("leading number of a text") << "12ab" << 12 << 12;
    QTest::newRow("no number is 0") << "ab" << 0 << -1;
    QTest::newRow("empty") << "" << 0 << -1;
    QTest::newRow("blanks round a number") << " 7 " << 7 << 7;
    QTest::newRow("a sign") << "+3" << 3 << 3;
    // A decimal point is a start of a number, so the stricter reader takes .5 as well; the half is
    // rounded to the even 0.
    QTest::newRow("a decimal point first") << ".5" << 0 << 0;
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where ordinary rounding up
    // would give 3 and 4.
    QTest::newRow("halves to even, down") << "2.5" << 2 << 2;
    QTest::newRow("halves to even, up") << "3.5" << 4 << 4;
    QTest::newRow("highest") << "255" << 255 << 255;
    // A number outside the range is refused and not moved to the nearest limit, so 256 does not
    // become 255.
    QTest::newRow("above the field") << "256" << -1 << -1;
    QTest::newRow("below the field") << "-1" << -1 << -1;
    // The exponent belongs to the number: reading only the leading 1 would store a 1 for this
    // cell.
    QTest::newRow("too large for any integer") << "1e300" << -1 << -1;
}

void ToolkitTest::numbersWithinTheirField()
{
    QFETCH(QString, cell);
    QFETCH(int, expected);
    QFETCH(int, started);

    const std::optional<int> number = storedvalue::numberIn(cell, 0, 255);
    // -1 can stand for a refusal because it lies outside the range and is never a number the
    // readers return.
    QCOMPARE(number.value_or(-1), expected);
    QCOMPARE(storedvalue::startingNumberIn(cell, 0, 255).value_or(-1), started);
}

void ToolkitTest::planIndex()
{
    Toolkit sheet;
    auto plan = PlanIndex::read(sheet.state.gWorkDb);
    QVERIFY_RESULT(plan);

    // The second argument counts tenants from 0, so 0 searches the tenant-1 numbers. Ports 3 and 7
    // both hold 201 once trimmed, and the earlier record gives 3.
    QCOMPARE(plan->portOf(QStringLiteral(" 201"), 0), std::optional<int>(3));
    QCOMPARE(plan->number(7, 0), QStringLiteral("201"));
    // The number is stored as 2'1, the doubled quote being SQL spelling only, and is found by that
    // text.
    QCOMPARE(plan->portOf(QStringLiteral("2'1"), 0), std::optional<int>(9));
    // Port 4 holds 401 for the other tenant; a lookup must not cross over, as the next line finds
    // it there.
    QCOMPARE(plan->portOf(QStringLiteral("401"), 0), std::nullopt);
    QCOMPARE(plan->portOf(QStringLiteral("401"), 1), std::optional<int>(4));
    // Port 4 has no tenant-1 number, yet an empty text must not find it: an empty number names no
    // port.
    QCOMPARE(plan->portOf(QString(), 0), std::nullopt);
    // Port 9 has a record whose device is Null, so no value here does not mean that the port is
    // missing; hasRecord() tells that.
    QCOMPARE(plan->device(9), std::nullopt);
    QCOMPARE(plan->device(4), std::optional<int>(2));
    QVERIFY(!plan->hasRecord(5));
}

// Two markers are needed: -1 as the stored port means that there is none, -2 as the result means a
// refusal. 32767 is the empty value that the test hands in and expects back for a cell that names
// no station.
void ToolkitTest::stationReference_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("storedPort"); // -1: none
    QTest::addColumn<int>("expected");   // -2: refused

    QTest::newRow("blank stores the empty value") << "  " << 3 << 32767;
    // Port 4 has no tenant-1 number: the sheet shows it blank, and a save of
    // that tenant's sheet keeps it.
    QTest::newRow("the blank of a port without a number keeps it") << "" << 4 << 4;
    QTest::newRow("the none word stores the empty value") << "None" << 3 << 32767;
    QTest::newRow("a typed number finds its port") << "201" << -1 << 3;
    // What the display wrote keeps its port, also where another port has
    // the same number first.
    QTest::newRow("the shown number keeps the stored port") << "201" << 7 << 7;
    QTest::newRow("an apostrophe is just a character") << "2'1" << -1 << 9;
    QTest::newRow("another tenant's number is refused") << "401" << -1 << -2;
    // The stored port 3 does not help here: it is kept only when the cell still shows its number,
    // and a wrong number is refused instead of falling back to it.
    QTest::newRow("a number no port has is refused") << "999" << 3 << -2;
}

void ToolkitTest::stationReference()
{
    QFETCH(QString, cell);
    QFETCH(int, storedPort);
    QFETCH(int, expected);

    Toolkit sheet;
    const PlanIndex plan = PlanIndex::read(sheet.state.gWorkDb).value();
    // The cell has to be in the grid before the call, because stationReference() gets only the
    // place and reads the text from there.
    sheet.form.grdForm.setTextMatrix(2, 2, cell);
    const saverefusal::Site site{722, sheet.form.grdForm, 2, 2};
    const Result<int> port = saverefusal::stationReference(
        sheet.state, plan, site, 0, storedPort < 0 ? std::nullopt : std::optional<int>(storedPort),
        QStringLiteral("None"), 32767);

    if (expected == -2) {
        QVERIFY(!port);
        // The cell is quoted as typed, and the row and column are those of the Site, so the user
        // can find it from the message alone.
        QCOMPARE(port.error().message, QStringLiteral("MMC 722, row 2, column STATION: \"") + cell +
                                           QStringLiteral("\" is not in the plan."));
    } else {
        QVERIFY_RESULT(port);
        QCOMPARE(*port, expected);
    }
}

// A KeyedRecord holds the key, the fields to write in either case, and the fields that only a new
// record takes.
void ToolkitTest::updateOrAddByKey()
{
    Toolkit sheet;
    dao::Database& db = sheet.state.gWorkDb;
    // Port 3 changes, 7 stays as it is, 5 is new; 9 and 4 are not named.
    const QList<tablewrites::KeyedRecord> records{
        {3, {{"tenant1_no", "301"}}, {{"device", 8}}},
        {7, {{"tenant1_no", " 201 "}}, {{"device", 8}}},
        {5, {{"tenant1_no", QVariant()}}, {{"device", 8}}},
    };
    QVERIFY_RESULT(
        tablewrites::updateOrAdd(db, QStringLiteral("724"), QStringLiteral("port_no"), records));

    // The third list tells the cases apart: port 3 gets its new number but keeps device 1, while
    // the added port 5 starts with device 8. It is added behind the others, and ports 9 and 4 are
    // untouched.
    QCOMPARE(tableRows(db, QStringLiteral("724")),
             (QStringList{"3|1|301|<null>", "7|1| 201 |<null>", "9|<null>|2'1|<null>",
                          "4|2|<null>|401", "5|8|<null>|<null>"}));
}

// A row takes a record when its key's text is the record key's, whatever
// type the file stores it as (a file from an import or an older version
// may hold a key as text in a field without a type).
void ToolkitTest::keysCompareAsTheirTexts_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("key");
    QTest::addColumn<bool>("takes");

    QTest::newRow("a number") << QVariant(3) << QVariant(3) << true;
    QTest::newRow("another number") << QVariant(3) << QVariant(4) << false;
    QTest::newRow("the number's digits as text") << QVariant("4") << QVariant(4) << true;
    // As texts 05 and 5 differ, though as numbers they would be equal; the record is then added as
    // a row of its own.
    QTest::newRow("a leading zero is another key") << QVariant("05") << QVariant(5) << false;
    QTest::newRow("a blank after the digits") << QVariant("5 ") << QVariant(5) << false;
    // A whole real counts by its integer digits: 6.0 has the text 6 and takes the record, 6.5 does
    // not.
    QTest::newRow("a whole real") << QVariant(6.0) << QVariant(6) << true;
    QTest::newRow("a real with a fraction") << QVariant(6.5) << QVariant(6) << false;
    // 2 to the power of 40 does not fit in 32 bits, so a comparison through int would fail here.
    QTest::newRow("a large number")
        << QVariant(qint64(1) << 40) << QVariant(qint64(1) << 40) << true;
    QTest::newRow("a text key") << QVariant("A1") << QVariant("A1") << true;
    QTest::newRow("a number by a text key") << QVariant(7) << QVariant("7") << true;
    // Null read as a number would be 0 and match this key; it must match nothing.
    QTest::newRow("Null is no key") << QVariant() << QVariant(0) << false;
}

void ToolkitTest::keysCompareAsTheirTexts()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, key);
    QFETCH(bool, takes);

    Toolkit sheet;
    dao::Database& db = sheet.state.gWorkDb;
    // Columns without a type have no affinity in SQLite, so each key stays of the type it is
    // inserted as. In an INTEGER column the text 05 would turn into 5 and the rows about texts
    // would prove nothing.
    QVERIFY_RESULT(db.execute(QStringLiteral("CREATE TABLE keyed (k, v)")));
    QVERIFY_RESULT(db.insertRow(QStringLiteral("keyed"), {{"k", stored}, {"v", "old"}}));
    const QStringList before = tableRows(db, QStringLiteral("keyed"));
    const QList<tablewrites::KeyedRecord> records{{key, {{"v", "new"}}, {}}};

    // updateExisting() adds nothing and returns the keys it found a row for, which is how a caller
    // learns what is left over.
    auto found =
        tablewrites::updateExisting(db, QStringLiteral("keyed"), QStringLiteral("k"), records);
    QVERIFY_RESULT(found);
    QCOMPARE(*found, (takes ? QVariantList{key} : QVariantList{}));
    // Run second, on a table where a matching row already holds the new value: it must find that
    // row again and not add a double, and only an unmatched key gets a new row.
    QVERIFY_RESULT(
        tablewrites::updateOrAdd(db, QStringLiteral("keyed"), QStringLiteral("k"), records));
    const QString storedKey = before.constFirst().section(u'|', 0, 0);
    const QStringList after =
        takes ? QStringList{storedKey + QStringLiteral("|new")}
              : QStringList{before.constFirst(), key.toString() + QStringLiteral("|new")};
    QCOMPARE(tableRows(db, QStringLiteral("keyed")), after);
}

void ToolkitTest::firstRecordOfEachPortEdited()
{
    Toolkit sheet;
    dao::Database& db = sheet.state.gWorkDb;
    // A second record of port 3 after the first: only the first takes the device.
    QVERIFY_RESULT(db.insertRow(QStringLiteral("724"), {{"port_no", 3}, {"device", 1}}));
    // Fields are counted from 0 in the order of the table: port_no is 0, device is 1.
    const int deviceField = 1;
    const QHash<int, portedits::FieldEdits> edits{
        {3, {{deviceField, 5}}}, {5, {{deviceField, 6}}}, {9, {{deviceField, 7}}}};

    auto edited = portedits::editFirstOfPorts(db, QStringLiteral("724"), edits);
    QVERIFY_RESULT(edited);

    QCOMPARE(*edited, (QSet<int>{3, 9})); // port 5 has no record and gets none
    // The record added last keeps device 1, although its port is 3 too: one edit goes to one
    // record.
    QCOMPARE(tableRows(db, QStringLiteral("724")),
             (QStringList{"3|5|201|<null>", "7|1| 201 |<null>", "9|7|2'1|<null>", "4|2|<null>|401",
                          "3|1|<null>|<null>"}));
}

using Positioned = keyedrecords::Positioned;

void ToolkitTest::writtenInPlace_data()
{
    QTest::addColumn<QList<dao::FieldValues>>("rows");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("written"); // records

    using Rows = QList<dao::FieldValues>;
    const QString tenant1 = QStringLiteral("tenant1_no");
    const QString device = QStringLiteral("device");
    // The first two records get the values they hold, and the second row leaves out the device,
    // which stays 1. A field that is not named is not cleared.
    QTest::newRow("as stored: nothing written")
        << Rows{{{tenant1, "201"}, {device, 1}}, {{tenant1, " 201 "}}}
        << QStringList{"3|1|201|<null>", "7|1| 201 |<null>", "9|<null>|2'1|<null>",
                       "4|2|<null>|401"}
        << 0;
    // The first row equals its record and is skipped; only the device of port 7 goes from 1 to 5,
    // hence one record written.
    QTest::newRow("the second row's field over the second record; the rest stay")
        << Rows{{{tenant1, "201"}}, {{device, 5}}}
        << QStringList{"3|1|201|<null>", "7|5| 201 |<null>", "9|<null>|2'1|<null>",
                       "4|2|<null>|401"}
        << 1;
    // The four empty rows stand for the four records and change nothing; they only bring the fifth
    // past the end. The added record has no port, and its device is 255 though the row names none.
    QTest::newRow("rows past the records are added")
        << Rows{{}, {}, {}, {}, {{tenant1, "501"}}}
        << QStringList{"3|1|201|<null>", "7|1| 201 |<null>", "9|<null>|2'1|<null>",
                       "4|2|<null>|401", "<null>|255|501|<null>"}
        << 1;
}

// A list without a key is written by place: row n over the n-th record,
// only the fields that differ; the records past the rows stay.
void ToolkitTest::writtenInPlace()
{
    QFETCH(QList<dao::FieldValues>, rows);
    QFETCH(QStringList, stored);
    QFETCH(int, written);

    Toolkit sheet;
    dao::Database& db = sheet.state.gWorkDb;
    // SQLite's total_changes() counts rows written since the connection was opened, also those
    // updated to the value they held. The difference over the call therefore shows needless writes
    // that the table's contents would hide.
    const int before = db.scalar(QStringLiteral("SELECT total_changes()"))->toInt();
    QVERIFY_RESULT(tablewrites::writeInPlace(db, QStringLiteral("724"), rows));
    QCOMPARE(db.scalar(QStringLiteral("SELECT total_changes()"))->toInt() - before, written);
    QCOMPARE(tableRows(db, QStringLiteral("724")), stored);
}

using Values = QMap<int, QVariant>;

// The keys of Values are field positions counted from 0. The stored 1 and 2 are in fields 0 and 1,
// and field 2 is Null.
void ToolkitTest::oneRecordChangedOrNot_data()
{
    QTest::addColumn<bool>("record"); // table 830 holds 1, 2, Null ... and 0 at field 16
    QTest::addColumn<Values>("values");
    QTest::addColumn<bool>("changes");
    QTest::newRow("the same values") << true << Values{{0, 1}, {1, 2}, {2, QVariant()}} << false;
    // Values are compared by what they say and not by type, so 2, the text 2 and a 64-bit 2 are
    // all the stored 2.
    QTest::newRow("a number as text") << true << Values{{1, QStringLiteral("2")}} << false;
    QTest::newRow("a number of another type") << true << Values{{1, qlonglong(2)}} << false;
    QTest::newRow("another value") << true << Values{{1, 3}} << true;
    QTest::newRow("Null for a value") << true << Values{{0, QVariant()}} << true;
    // Null and 0 are different values, so a 0 over a Null is a change.
    QTest::newRow("a value for Null") << true << Values{{2, 0}} << true;
    // Whether the field could hold 300 is not asked here: it differs from 2, and that makes it a
    // change.
    QTest::newRow("a value the field cannot hold") << true << Values{{1, 300}} << true;
    QTest::newRow("a field the table lacks") << true << Values{{40, 1}} << false;
    // Without a record the values are compared with what a new one would hold, here Null in field
    // 0 and 0 in field 16. Saving an untouched sheet over an empty table is thus no change.
    QTest::newRow("no record, the defaults") << false << Values{{0, QVariant()}, {16, 0}} << false;
    QTest::newRow("no record, a value") << false << Values{{0, 10}} << true;
    QTest::newRow("nothing") << false << Values{} << false;
}

// What tells a save that changes the one record from one that writes it
// as it was.
void ToolkitTest::oneRecordChangedOrNot()
{
    QFETCH(bool, record);
    QFETCH(Values, values);
    QFETCH(bool, changes);
    Toolkit sheet;
    dao::Database& db = sheet.state.gWorkDb;
    if (record)
        QVERIFY_RESULT(db.insertRow(QStringLiteral("830"), {{QStringLiteral("ip1_1"), 1},
                                                            {QStringLiteral("ip1_2"), 2},
                                                            {QStringLiteral("ip_change"), 0}}));
    // Reading an empty table succeeds as well; having no record is a normal state and not an
    // error.
    auto stored = singlerecord::read(db, 830);
    QVERIFY_RESULT(stored);
    QCOMPARE(singlerecord::changes(*stored, values), changes);
}

void ToolkitTest::oneRecordWrittenInPlace_data()
{
    QTest::addColumn<QStringList>("stored"); // rows of table "one" (k, a, b)
    QTest::addColumn<Values>("changed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("writes");

    const QStringList two{"1|A|B", "2|Z|Y"};
    QTest::newRow("one field of two records") << two << Values{{1, "C"}}
                                              << QStringList{"1|C|B", "2|Z|Y"} << true;
    QTest::newRow("Null over a value")
        << two << Values{{2, QVariant()}} << QStringList{"1|A|<null>", "2|Z|Y"} << true;
    // The fields are named but hold the same values, so this must not write at all, not even the
    // same values again.
    QTest::newRow("the values held") << two << Values{{1, "A"}, {2, "B"}} << two << false;
    QTest::newRow("nothing changed") << two << Values{} << two << false;
    QTest::newRow("a field the table lacks") << two << Values{{7, "C"}} << two << false;
    // The new record takes the changed field, and the rest is left to the table: k has no default
    // and is Null, b gets its default d.
    QTest::newRow("an empty table takes one record")
        << QStringList{} << Values{{1, "C"}} << QStringList{"<null>|C|d"} << true;
    QTest::newRow("an empty table, nothing changed")
        << QStringList{} << Values{} << QStringList{} << false;
}

// The one record a sheet shows is its table's first: a save writes the
// changed fields over it and leaves every later record as stored.
void ToolkitTest::oneRecordWrittenInPlace()
{
    QFETCH(QStringList, stored);
    QFETCH(Values, changed);
    QFETCH(QStringList, after);
    QFETCH(bool, writes);
    Toolkit sheet;
    dao::Database& db = sheet.state.gWorkDb;
    // The table is named by the number that read() and write() are called with. A name of digits
    // has to be quoted in SQL.
    QVERIFY_RESULT(db.execute(QStringLiteral("CREATE TABLE \"1\" (k, a, b DEFAULT 'd')")));
    for (const QString& row : stored)
        QVERIFY_RESULT(db.insertRow(QStringLiteral("1"), {{"k", row.section(u'|', 0, 0).toInt()},
                                                          {"a", row.section(u'|', 1, 1)},
                                                          {"b", row.section(u'|', 2, 2)}}));
    // Set up only now, after the stored rows are in, so that their inserts are not logged as
    // writes of the save.
    QVERIFY_RESULT(db.execute(QStringLiteral("CREATE TEMP TABLE written (n)")));
    // One trigger for each way of writing, so that a save that deleted the record and inserted it
    // again would show too. An UPDATE that changes no value also fires its trigger.
    for (const char* event : {"INSERT", "UPDATE", "DELETE"})
        QVERIFY_RESULT(db.execute(
            QStringLiteral("CREATE TEMP TRIGGER w_%1 AFTER %1 ON main.\"1\" BEGIN INSERT INTO "
                           "written VALUES (1); END")
                .arg(QLatin1String(event))));
    auto record = singlerecord::read(db, 1);
    QVERIFY_RESULT(record);

    // write() is given the record as it was read, the state against which the changed fields are
    // judged.
    QVERIFY_RESULT(singlerecord::write(db, 1, *record, changed));

    QCOMPARE(tableRows(db, QStringLiteral("1")), after);
    auto count = db.scalar(QStringLiteral("SELECT count(*) FROM temp.written"));
    QVERIFY_RESULT(count);
    // Only whether anything was written is checked, not how many statements it took.
    QCOMPARE(count->toInt() > 0, writes);
}

VARNIK_TEST_GUILESS_MAIN(ToolkitTest)
} // namespace toolkit_test
#include "toolkit_test.moc"
