// The key programming sheets: 722 (keys of a station) and 723 (keys of a
// key set) shown from their tables, the changed keys saved back, cells
// that cannot be stored refused, and a changed key set copied into the
// stations that use it within the same save.

#include <QtTest>

#include "support/test_main.h"

#include "key_fixture.h"
#include "sheet/sheet_dispatch.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc720/mmc720_cases.h"
#include "sheets/mmc720/mmc720_family.h"
#include "shell/lookups.h"

namespace key_programming_test {

namespace {

// The none word, entered as text 10000 by keyTexts(). Typed as a function it is stored as 255 and
// the key's extension becomes 32767; typed as the extension of Speed it is stored as 32767, the
// same value a blank gives.
const QString kNone = QStringLiteral("None");

// Adds a telephone type. The key count goes into the column named port, which is what a key set
// for 24 keys is matched against: types 12 and 14 both carry 24 there, so both receive it.
QString deviceRow(int device, int keys, const QString& systemMask = QString())
{
    return insertRow(QStringLiteral("device_define"), {"device_id", "name", "port"},
                     {QString::number(device), sqlText(QStringLiteral("Phone %1").arg(device)),
                      QString::number(keys)},
                     systemMask);
}

// Key functions (5 has a first row that applies to no kind, then two that
// do; 98 applies to none), extension names of 11 (400 up) and 16 (420 up),
// and the telephone types that have 24 keys (13 not on these systems).
QString keyItems()
{
    // Rows with this mask still lie in the table but must neither name a key nor be accepted as a
    // word: "never" must not show for function 5, and "Gone" is refused when typed.
    const QString never = mask(37, {});
    // The order of the two names of 5 matters: the sheet shows the first applicable one, trimmed
    // to "Hold", while either name typed in is stored as 5. Extension names are numbered base plus
    // stored value, so value 1 of function 11 is row 401, "Zone B".
    return itemRow(7223, 1, QStringLiteral("Speed")) +
           itemRow(7223, 5, QStringLiteral("never"), QString(), never) +
           itemRow(7223, 5, QStringLiteral(" Hold ")) +
           itemRow(7223, 5, QStringLiteral("Hold Too")) +
           itemRow(7223, 11, QStringLiteral("Page")) + itemRow(7223, 17, QStringLiteral("DSS")) +
           itemRow(7223, 27, QStringLiteral("Digit")) +
           itemRow(7223, 98, QStringLiteral("Gone"), QString(), never) +
           itemRow(7223, 202, QStringLiteral("Group")) +
           itemRow(7223, 400, QStringLiteral("Zone A")) +
           itemRow(7223, 401, QStringLiteral("Zone B")) +
           itemRow(7223, 420, QStringLiteral("Park 0")) + deviceRow(14, 24) + deviceRow(12, 24) +
           deviceRow(13, 24, never) + deviceRow(15, 8);
}

// Stations "s<port>"; ports 7 and 8 share a number. Ports 60-66 are the
// telephones a key set may go to.
QString numberingPlan()
{
    QString rows;
    for (const int port : {3, 40, 300, 7})
        rows += planRow(port, 1, QStringLiteral("s%1").arg(port));
    // Port 7 has both the lower number and the earlier row, and a typed s7 is stored as 7. Port 8
    // also shows as s7, which lets a test tell a kept port from one looked up again.
    rows += planRow(8, 1, QStringLiteral("s7"));
    // Port 65 has device 13, which has 24 keys like 12 and 14 but is masked out, so a key set for
    // 24 keys must pass it by.
    for (const auto& [port, device] :
         {std::pair{61, 49}, std::pair{60, 49}, std::pair{62, 50}, std::pair{64, 12},
          std::pair{63, 12}, std::pair{65, 13}, std::pair{66, 14}})
        rows += planRow(port, device, QStringLiteral("s%1").arg(port));
    return rows;
}

// Texts the sheets need to read the none word and to build a refusal. The tests compare parts of
// these messages, so a changed wording here has to be changed in refusedCell_data() too.
LangTable keyTexts()
{
    LangTable texts;
    texts.insert(10000, 0, kNone);
    // The frame of each refusal, with one of the reasons below after it: sheet number, grid row,
    // column heading and the typed text, as in: MMC 722, row 2, column FUNCTION: "Nope" is not one
    // of the words this column takes.
    texts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    texts.insert(9423, 0, QStringLiteral("is not one of the words this column takes."));
    texts.insert(9424, 0, QStringLiteral("is not a number this field can hold (%1 to %2)."));
    texts.insert(9425, 0, QStringLiteral("is longer than this field can hold."));
    texts.insert(9426, 0,
                 QStringLiteral("is not a station number of this tenant in the numbering plan."));
    return texts;
}

// A key sheet as DrawSheetForm leaves it: the header row, three columns.
struct KeySheet : SheetHarness
{
    // The numbering plan is always loaded, since stored ports are shown as station numbers and
    // typed station numbers are turned back into ports. The caller's key rows follow it, so they
    // may also carry further SQL such as a trigger.
    explicit KeySheet(const QString& keys = QString(), int kind = 1)
        : SheetHarness(keyItems(), numberingPlan() + keys, kind)
    {
        state.gLangTexts = keyTexts();
        // Has to come before the first show or save, as both reach the 722 and 723 code through
        // the sheet dispatch.
        registerMmc720Family(registry);
        Grid& grid = form.grdForm;
        grid.setCols(3);
        grid.setRows(1);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        // The headings are more than decoration here: a refusal names the column by them, as in
        // "column EXTENSION".
        grid.setTextMatrix(0, 0, QStringLiteral("KEY"));
        grid.setTextMatrix(0, 1, QStringLiteral("FUNCTION"));
        grid.setTextMatrix(0, 2, QStringLiteral("EXTENSION"));
        // Starts above 0 so that displayLaysOutOneRowPerKey() can see the display bring the
        // minimum down to 0.
        grid.setRowHeightMin(350);
    }

    Grid& grid() { return form.grdForm; }

    // Puts a single station in the list and displays it; a second call replaces the first. Device
    // and key count are cut to 8 bits and the port to 16, so test values must stay within those
    // ranges.
    void showStation(int port, int device, int keys)
    {
        data.gKeyStationList = {{qint16(port), quint8(device), quint8(keys)}};
        SetSheetForEachMMC(*context, 722, 0, 0);
    }
    // The same for a key set. The device given here decides which rows are hidden and, on a save
    // with changes, which stations receive the keys.
    void showKeySet(int keyset, int device, int keys)
    {
        data.gKeySetList = {{qint16(keyset), quint8(device), quint8(keys)}};
        SetSheetForEachMMC(*context, 723, 0, 0);
    }
    // Saves whatever the grid holds for the station or key set shown last. Without a show before
    // it there is no owner, and the save succeeds without writing.
    Result<void> save(int mmc) { return SaveSheetForEachMMC(*context, mmc, 0, 0); }

    // The records of one owner in table order: key_no and the fields at
    // positions 2 and 3 as stored.
    QStringList stored(int mmc, int owner)
    {
        // The two tables differ in the name of their owner column as well as in field order. The
        // records keep that order: function 17 with extension 40 on key 0 reads "0 17 40" from 722
        // but "0 40 17" from 723.
        const QString ownerField =
            mmc == 723 ? QStringLiteral("keyset") : QStringLiteral("port_no");
        auto rows =
            state.gWorkDb.openTable(QString::number(mmc), dao::Criteria().eq(ownerField, owner));
        // A helper that returns a value cannot use the QVERIFY macros, which return from the
        // calling function without one, so a failed read ends the run instead.
        if (!rows)
            qFatal("%s", qPrintable(rows.error().message));
        QStringList records;
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
            records << QStringLiteral("%1 %2 %3")
                           .arg(rows->value(1).toString(), rows->value(2).toString(),
                                rows->value(3).toString());
        return records;
    }
};

// Port 3 with an 8-key telephone: every way a key can be stored, records
// past its keys and a doubled key; port 40 has keys of its own.
QString stationKeys()
{
    // Keys are stored from 0 but shown from row 1, so key 6 is row 7. Key 5 has no record, key 6
    // has two of which the first counts, and keys 8 and 12 lie past the 8 keys shown.
    return keyRow(722, 3, 0, 17, 40) + keyRow(722, 3, 1, 5, 32767) + keyRow(722, 3, 2, 98, 7) +
           keyRow(722, 3, 3, 255, 3) + keyRow(722, 3, 4, -1, 3) + keyRow(722, 3, 6, 27, 10) +
           keyRow(722, 3, 6, 1, 4) + keyRow(722, 3, 7, 11, 1) + keyRow(722, 3, 8, 1, 9) +
           keyRow(722, 3, 12, 1, 9) + keyRow(722, 40, 0, 1, 5);
}

} // namespace

// Each test builds its own KeySheet with the records it needs, shows one station or key set, edits
// grid cells as a user would, saves, and compares the stored records. Key k stands in grid row k +
// 1, with its function in column 1 and its extension in column 2. The expected records use the
// field order of their table, so 723 reads extension before function.
class KeyProgrammingTest : public QObject
{
    Q_OBJECT

private slots:
    void displayLaysOutOneRowPerKey();
    void displayedKey_data();
    void displayedKey();
    void hiddenKeys_data();
    void hiddenKeys();
    void keySetKeepsItsFieldsTheOtherWayRound();
    void noStationLeavesTheLayout();

    void aChangedSaveWritesTheChangedKeys();
    void saveOfAStationWithoutRecords();
    void hiddenKeysSurviveASave();
    void extensionOfAFunctionWithoutAWord_data();
    void extensionOfAFunctionWithoutAWord();
    void functionChangedAloneKeepsTheExtension_data();
    void functionChangedAloneKeepsTheExtension();
    void savedCell_data();
    void savedCell();
    void refusedCell_data();
    void refusedCell();
    void anUnchangedCellKeepsItsPort();

    void keySetGoesToItsStations_data();
    void keySetGoesToItsStations();
    void keySetLeftAsShownGoesToNoStation();
    void keySetCrossesItsFieldsIntoTheStations();
    void aFailedCopyLeavesBothTables();
};

// Eight keys give nine rows, as the header counts. Key numbers shown run from 1, one above the
// stored key_no.
void KeyProgrammingTest::displayLaysOutOneRowPerKey()
{
    KeySheet sheet(stationKeys());
    sheet.showStation(3, 1, 8);

    const Grid& grid = sheet.grid();
    QCOMPARE(grid.Rows(), 9);
    // Hidden keys are rows of height 0, so the display drops the minimum to 0 and gives the
    // visible rows their 350 one by one.
    QCOMPARE(grid.RowHeightMin(), 0);
    for (int row = 1; row < grid.Rows(); ++row) {
        QCOMPARE(grid.TextMatrix(row, 0), QString::number(row));
        QCOMPARE(grid.RowHeight(row), 350);
    }
    QVERIFY(sheet.form.buttonEnabled(SheetForm::kSaveButton));
}

void KeyProgrammingTest::displayedKey_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("extension");

    // Under DSS the stored extension is a port: 40 is looked up in the plan and shown as s40.
    QTest::newRow("station") << 1 << "DSS"
                             << "s40";
    QTest::newRow("first applicable name, trimmed; no extension") << 2 << "Hold"
                                                                  << "";
    // Only the name is missing for 98, so the extension still shows. This differs from 255 and
    // Null below, where the stored 3 stays hidden as well.
    QTest::newRow("function without an applicable row") << 3 << ""
                                                        << "7";
    QTest::newRow("function 255 hides its extension") << 4 << ""
                                                      << "";
    QTest::newRow("Null function") << 5 << ""
                                   << "";
    QTest::newRow("no record") << 6 << ""
                               << "";
    // Key 6 holds 27 10 and then 1 4. The first wins, and under Digit the value 10 shows as a
    // star.
    QTest::newRow("doubled key: the first record") << 7 << "Digit"
                                                   << "*";
    QTest::newRow("extension name") << 8 << "Page"
                                    << "Zone B";
}

// Shows the same station for each data row and looks at one key only, so a failure names the kind
// of key that broke.
void KeyProgrammingTest::displayedKey()
{
    QFETCH(int, row);
    QFETCH(QString, function);
    QFETCH(QString, extension);

    KeySheet sheet(stationKeys());
    sheet.showStation(3, 1, 8);

    QCOMPARE(sheet.grid().TextMatrix(row, 1), function);
    QCOMPARE(sheet.grid().TextMatrix(row, 2), extension);
}

// The hidden numbers are grid rows, which equal the key numbers as shown, not the stored key_no.
void KeyProgrammingTest::hiddenKeys_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("keys");
    QTest::addColumn<QList<int>>("hidden");

    QTest::newRow("device 49") << 49 << 30 << QList<int>{29, 30};
    QTest::newRow("device 50") << 50 << 30
                               << QList<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 29, 30};
    // With 12 keys the rows 29 and 30 do not exist, so hiding has to stop at the last row of the
    // grid.
    QTest::newRow("device 50 with fewer keys") << 50 << 12 << QList<int>{11, 12};
    QTest::newRow("other device") << 12 << 30 << QList<int>{};
}

void KeyProgrammingTest::hiddenKeys()
{
    QFETCH(int, device);
    QFETCH(int, keys);
    QFETCH(QList<int>, hidden);

    KeySheet sheet;
    // A sheet shown before with other keys hidden must not keep them so.
    sheet.showKeySet(0, 49, 30);
    // The second show reuses the grid of the first, where rows 29 and 30 got height 0. For device
    // 12 both must be visible again.
    sheet.showKeySet(0, device, keys);

    // The comparison works both ways: a listed row must have height 0, and a row not listed must
    // not.
    const Grid& grid = sheet.grid();
    QCOMPARE(grid.Rows(), keys + 1);
    for (int row = 1; row < grid.Rows(); ++row)
        QCOMPARE(grid.RowHeight(row) == 0, hidden.contains(row));
}

void KeyProgrammingTest::keySetKeepsItsFieldsTheOtherWayRound()
{
    // The second and third records are decoys for key 1: one belongs to another key set, the other
    // to port 1 in table 722. Row 2 must stay blank, which shows that neither is read.
    KeySheet sheet(keyRow(723, 1, 0, 17, 40) + keyRow(723, 2, 1, 27, 10) +
                   keyRow(722, 1, 1, 27, 10));
    sheet.showKeySet(1, 12, 2);

    QCOMPARE(sheet.grid().TextMatrix(1, 1), QStringLiteral("DSS"));
    QCOMPARE(sheet.grid().TextMatrix(1, 2), QStringLiteral("s40"));
    QCOMPARE(sheet.grid().TextMatrix(2, 1), QString());
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("Digit"));
    sheet.grid().setTextMatrix(2, 2, QStringLiteral("7"));

    // The typed Digit 7 becomes a new record with the extension first, "1 7 27", while key 0 keeps
    // its own.
    QVERIFY_RESULT(sheet.save(723));
    // key_no, key_ext, key_feat
    QCOMPARE(sheet.stored(723, 1), (QStringList{"0 40 17", "1 7 27"}));
}

void KeyProgrammingTest::noStationLeavesTheLayout()
{
    // The station list is left empty here, so the display has nothing to lay out: the grid keeps
    // its header row alone and saving stays disabled.
    KeySheet sheet(stationKeys());
    const QStringList before = sheet.stored(722, 3);
    SetSheetForEachMMC(*sheet.context, 722, 0, 0);
    QCOMPARE(sheet.grid().Rows(), 1);
    QVERIFY(!sheet.form.buttonEnabled(SheetForm::kSaveButton));

    // Saving anyway is no error, but it must not touch the keys of port 3, which was never shown.
    QVERIFY_RESULT(sheet.save(722));
    QCOMPARE(sheet.stored(722, 3), before);
}

// Only the changed keys are written: an empty row left empty gets no
// record, and the keys past the layout and a key's later record stay.
void KeyProgrammingTest::aChangedSaveWritesTheChangedKeys()
{
    KeySheet sheet(stationKeys());
    const QStringList before = sheet.stored(722, 3);
    const QStringList otherStation = sheet.stored(722, 40);
    sheet.showStation(3, 1, 8);

    // Untouched, the keys stay as stored, those past the layout too.
    QVERIFY_RESULT(sheet.save(722));
    QCOMPARE(sheet.stored(722, 3), before);

    // Writing a blank into a cell already blank is not a change, so key 5 must still have no
    // record after the save.
    sheet.grid().setTextMatrix(6, 1, QString()); // key 5, without a record
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("Speed"));
    sheet.grid().setTextMatrix(2, 2, QStringLiteral("12"));

    QVERIFY_RESULT(sheet.save(722));

    // A function the sheet cannot name (98, Null) shows blank and, left so,
    // keeps its stored value.
    QStringList after = before;
    // Key 1 is the second record of port 3, hence index 1. It goes from "1 5 32767" to "1 1 12";
    // the other records, with the second one of key 6 and those of keys 8 and 12, must be equal to
    // before.
    after[1] = QStringLiteral("1 1 12");
    QCOMPARE(sheet.stored(722, 3), after);
    QCOMPARE(sheet.stored(722, 40), otherStation);
}

void KeyProgrammingTest::saveOfAStationWithoutRecords()
{
    KeySheet sheet;
    sheet.showStation(3, 1, 8);
    QVERIFY_RESULT(sheet.save(722));
    QCOMPARE(sheet.stored(722, 3), QStringList()); // untouched: no records

    // Row 1 is set to the blank it already shows and row 3 gets a real key, so one record is
    // expected, for key_no 2, and none for the empty keys around it.
    sheet.grid().setTextMatrix(1, 1, QString());
    sheet.grid().setTextMatrix(3, 1, QStringLiteral("Speed"));
    sheet.grid().setTextMatrix(3, 2, QStringLiteral("4"));
    QVERIFY_RESULT(sheet.save(722));

    QCOMPARE(sheet.stored(722, 3), QStringList{"2 1 4"});
}

void KeyProgrammingTest::extensionOfAFunctionWithoutAWord_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("record"); // positions 2 and 3 of key 0

    QTest::newRow("a station's key") << 722 << "9"
                                     << "98 9";
    QTest::newRow("a key set's key") << 723 << "9"
                                     << "9 98";
    // Clearing the extension stores 32767, the value for no extension, and leaves 98 in place
    // although its cell is blank.
    QTest::newRow("a station's key, the extension cleared") << 722 << ""
                                                            << "98 32767";
}

// Function 98 has no word on this system: its cell shows blank, and a
// change of the extension alone keeps the function.
void KeyProgrammingTest::extensionOfAFunctionWithoutAWord()
{
    QFETCH(int, mmc);
    QFETCH(QString, extension);
    QFETCH(QString, record);
    // The same function and extension are stored for key set 2 or for port 3; keyRow() puts them
    // in the order of the table.
    KeySheet sheet(mmc == 723 ? keyRow(723, 2, 0, 98, 7) : keyRow(722, 3, 0, 98, 7));
    if (mmc == 723)
        sheet.showKeySet(2, 49, 1);
    else
        sheet.showStation(3, 1, 1);
    QCOMPARE(sheet.grid().TextMatrix(1, 1), QString());
    QCOMPARE(sheet.grid().TextMatrix(1, 2), QStringLiteral("7"));
    sheet.grid().setTextMatrix(1, 2, extension);

    QVERIFY_RESULT(sheet.save(mmc));

    QCOMPARE(sheet.stored(mmc, mmc == 723 ? 2 : 3), QStringList{"0 " + record});
    // Device 49 makes this key set go to port 60, which had no keys. It gets a record in station
    // order, "0 98 9", so the unnamed function survives the copy as well as the save.
    if (mmc == 723)
        QCOMPARE(sheet.stored(722, 60), QStringList{"0 98 9"});
}

void KeyProgrammingTest::functionChangedAloneKeepsTheExtension_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("feat"); // stored, -1 for Null
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("record"); // positions 2 and 3 of key 0

    // The key holds 28, but without a function the sheet shows a blank. Naming the function must
    // bring out the stored 28 and not store 32767 for the blank cell.
    QTest::newRow("a station's key without a function") << 722 << -1 << "Speed"
                                                        << "1 28";
    QTest::newRow("a key set's key without a function") << 723 << -1 << "Speed"
                                                        << "28 1";
    // The extension cell is untouched, so 28 stays beside the 255. In savedCell() a blank function
    // comes with a changed extension, and there 32767 is stored.
    QTest::newRow("the function cleared") << 722 << 1 << ""
                                          << "255 28";
}

// The extension cell left as shown keeps what the key holds, also a value
// a key without a function shows blank: only the function changes.
void KeyProgrammingTest::functionChangedAloneKeepsTheExtension()
{
    QFETCH(int, mmc);
    QFETCH(int, feat);
    QFETCH(QString, function);
    QFETCH(QString, record);
    const int owner = mmc == 723 ? 2 : 3;
    KeySheet sheet(keyRow(mmc, owner, 0, feat, 28));
    if (mmc == 723)
        sheet.showKeySet(owner, 49, 1);
    else
        sheet.showStation(owner, 1, 1);
    // Makes sure of the starting point: the value is hidden for a Null function and visible for
    // Speed, so both ways of leaving the cell as shown are tested.
    QCOMPARE(sheet.grid().TextMatrix(1, 2), feat < 0 ? QString() : QStringLiteral("28"));
    sheet.grid().setTextMatrix(1, 1, function);

    QVERIFY_RESULT(sheet.save(mmc));

    QCOMPARE(sheet.stored(mmc, owner), QStringList{"0 " + record});
}

void KeyProgrammingTest::hiddenKeysSurviveASave()
{
    QString keys;
    // Each key gets its own extension, 100 to 129, so a record lost, shifted or written to another
    // key would show in the comparison.
    for (int key = 0; key < 30; ++key)
        keys += keyRow(723, 0, key, 1, key + 100);
    KeySheet sheet(keys);
    const QStringList before = sheet.stored(723, 0);
    sheet.showKeySet(0, 50, 30);
    // Row 15 is key_no 14, one of those device 50 hides; without this check the test could pass
    // with no key hidden at all.
    QCOMPARE(sheet.grid().RowHeight(15), 0);

    QVERIFY_RESULT(sheet.save(723));

    QCOMPARE(sheet.stored(723, 0), before);
}

void KeyProgrammingTest::savedCell_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("record");

    QTest::newRow("blank function: extension not read") << ""
                                                        << "s40"
                                                        << "255 32767";
    // "nobody" would name no station, but with no function the extension is not looked at, so the
    // save goes through.
    QTest::newRow("none word function") << kNone << "nobody"
                                        << "255 32767";
    // Matching ignores case and outer blanks for both columns: "dss" finds 17 and " s40 " finds
    // port 40.
    QTest::newRow("station, any case, trimmed") << "dss"
                                                << " s40 "
                                                << "17 40";
    QTest::newRow("star") << "Digit"
                          << "*"
                          << "27 10";
    QTest::newRow("digit") << "Digit"
                           << "7"
                           << "27 7";
    QTest::newRow("name of an extension item") << "Page"
                                               << "zone b"
                                               << "11 1";
    // Only the digits at the start count: "12ab" is stored as 12 and not refused.
    QTest::newRow("leading number") << "Speed"
                                    << "12ab"
                                    << "1 12";
    // 3.5 lies midway between 3 and 4 and goes to the even one, 4.
    QTest::newRow("half to even") << "Speed"
                                  << "3.5"
                                  << "1 4";
    QTest::newRow("blank extension") << "Speed"
                                     << ""
                                     << "1 32767";
    QTest::newRow("none word extension") << "Speed" << kNone << "1 32767";
    // Function 202 does not store the port itself: port 300, found through s300, is stored as 4,
    // an offset of 296.
    QTest::newRow("station from the group base") << "Group"
                                                 << "s300"
                                                 << "202 4";
    // Display would show 5 as Hold, yet the second applicable name is accepted and leads to the
    // same function.
    QTest::newRow("a later row's name of a function") << "Hold Too"
                                                      << ""
                                                      << "5 32767";
}

void KeyProgrammingTest::savedCell()
{
    QFETCH(QString, function);
    QFETCH(QString, extension);
    QFETCH(QString, record);

    // Key 1 holds Speed 5; key 0 has no record and is left empty.
    KeySheet sheet(keyRow(722, 3, 1, 1, 5));
    // Two keys are shown, and row 1 is key 0 without a record. One expected record therefore also
    // proves that the empty key was not written.
    sheet.showStation(3, 1, 2);
    sheet.grid().setTextMatrix(2, 1, function);
    sheet.grid().setTextMatrix(2, 2, extension);

    QVERIFY_RESULT(sheet.save(722));

    QCOMPARE(sheet.stored(722, 3), QStringList{"1 " + record});
}

void KeyProgrammingTest::refusedCell_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("message");

    QTest::newRow("no such function") << "Nope"
                                      << ""
                                      << "row 2, column FUNCTION: \"Nope\" is not one of the words";
    QTest::newRow("function of another system")
        << "Gone"
        << ""
        << "column FUNCTION: \"Gone\" is not one of the words";
    QTest::newRow("no such station") << "DSS"
                                     << "s999"
                                     << "column EXTENSION: \"s999\" is not a station number";
    // 40 is a stored port, but the cell takes the number of the station, s40. A bare port must not
    // slip through as if it had been looked up.
    QTest::newRow("a number where a station goes")
        << "DSS"
        << "40"
        << "column EXTENSION: \"40\" is not a station number";
    QTest::newRow("no such name") << "Page"
                                  << "Zone Z"
                                  << "\"Zone Z\" is not one of the words";
    // "Park 0" is row 420, from the names of function 16. Each function accepts words from its own
    // range only, so under Page it is as unknown as "Zone Z".
    QTest::newRow("a name of the other list") << "Page"
                                              << "Park 0"
                                              << "\"Park 0\" is not one of the words";
    QTest::newRow("number out of range")
        << "Speed"
        << "40000"
        << "\"40000\" is not a number this field can hold (-32768 to 32767)";
    // Digit takes a star or a number, and the number is held to the same 16-bit range: -40000 is
    // below -32768.
    QTest::newRow("star function, number out of range") << "Digit"
                                                        << "-40000"
                                                        << "(-32768 to 32767)";
}

void KeyProgrammingTest::refusedCell()
{
    QFETCH(QString, function);
    QFETCH(QString, extension);
    QFETCH(QString, message);

    KeySheet sheet(stationKeys());
    const QStringList before = sheet.stored(722, 3);
    sheet.showStation(3, 1, 8);
    // Row 1 is valid and comes before the bad row 2. The later check against the records taken
    // beforehand shows that a refusal leaves even earlier, valid changes unwritten.
    sheet.grid().setTextMatrix(1, 1, QString()); // a change that would be written
    sheet.grid().setTextMatrix(2, 1, function);
    sheet.grid().setTextMatrix(2, 2, extension);

    const Result<void> saved = sheet.save(722);

    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(message), qPrintable(saved.error().message));
    // The row named is the grid row, so the user can find the cell: row 2 is key_no 1.
    QVERIFY(saved.error().message.startsWith(QStringLiteral("MMC 722, row 2")));
    QCOMPARE(sheet.stored(722, 3), before);
}

void KeyProgrammingTest::anUnchangedCellKeepsItsPort()
{
    // Ports 7 and 8 share the number s7: key 1 shows port 8 as s7.
    KeySheet sheet(keyRow(722, 3, 0, 17, 8) + keyRow(722, 3, 1, 1, 5) + keyRow(722, 3, 2, 17, 8));
    sheet.showStation(3, 1, 3);
    QCOMPARE(sheet.grid().TextMatrix(1, 2), QStringLiteral("s7"));
    // Key 2 gets s7 typed in for a new function, key 3 another function.
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("DSS"));
    // This key held Speed 5, so its s7 is typed text and must be looked up, which gives port 7.
    // Key 1 shows the same s7 untouched and has to keep port 8.
    sheet.grid().setTextMatrix(2, 2, QStringLiteral("s7"));
    sheet.grid().setTextMatrix(3, 1, QStringLiteral("Speed"));
    sheet.grid().setTextMatrix(3, 2, QStringLiteral("s7"));

    QVERIFY_RESULT(sheet.save(722));

    // The third key ends as "2 1 0": Speed reads its extension as a number, and s7 has no leading
    // digits, so 0 is stored, not the former port.
    QCOMPARE(sheet.stored(722, 3), (QStringList{"0 17 8", "1 17 7", "2 1 0"}));
}

void KeyProgrammingTest::keySetGoesToItsStations_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("keys");
    QTest::addColumn<QList<int>>("rewritten");

    QTest::newRow("device 49: its own ports") << 49 << 2 << QList<int>{60, 61};
    QTest::newRow("device 50: its own ports") << 50 << 2 << QList<int>{62};
    // Ports 63 and 64 have device 12 itself, and 66 has device 14 with the same 24 keys. Port 65
    // is left out because its type does not apply to this system.
    QTest::newRow("other device: the applicable types of as many keys")
        << 12 << 24 << QList<int>{63, 64, 66};
    QTest::newRow("no keys: the stations keep theirs") << 12 << 0 << QList<int>{};
}

// A changed key set goes to its stations: each key of the key set over
// the station's first record of that key, or added; the station's keys the
// key set has none for (key 30) and a key's later record stay as stored.
void KeyProgrammingTest::keySetGoesToItsStations()
{
    QFETCH(int, device);
    QFETCH(int, keys);
    QFETCH(QList<int>, rewritten);

    const QList<int> ports{3, 40, 60, 61, 62, 63, 64, 65, 66};
    QString rows = keyRow(723, 4, 0, 17, 40);
    // Each port gets key 0 with its own port number as extension, a key 30 outside the key set,
    // and a second record of key 0, so a wrong overwrite can be traced to its port.
    for (const int port : ports)
        rows += keyRow(722, port, 0, 1, port) + keyRow(722, port, 30, 1, port) +
                keyRow(722, port, 0, 5, 5);
    KeySheet sheet(rows);
    sheet.showKeySet(4, device, keys);
    // With no keys the grid has only its header, so there is no row 2 to edit.
    if (keys > 1) {
        sheet.grid().setTextMatrix(2, 1, QStringLiteral("Digit"));
        sheet.grid().setTextMatrix(2, 2, QStringLiteral("*"));
    }

    QVERIFY_RESULT(sheet.save(723));

    for (const int port : ports) {
        const QString own = QStringLiteral("30 1 %1").arg(port);
        const QStringList old{QStringLiteral("0 1 %1").arg(port), own, "0 5 5"};
        // The whole key set is copied, not just the key that changed: unchanged key 0 replaces the
        // first record with "0 17 40". Key 1 is new and comes last, "1 27 10". The other keys
        // shown have no record in the key set and add none.
        const QStringList layout{"0 17 40", own, "0 5 5", "1 27 10"};
        // Ports outside the list are compared too, so the test also fails when the copy reaches a
        // station it should not.
        QCOMPARE(sheet.stored(722, port), rewritten.contains(port) ? layout : old);
    }
}

// A key set saved as shown goes to no station: the stations keep their
// own keys.
void KeyProgrammingTest::keySetLeftAsShownGoesToNoStation()
{
    KeySheet sheet(keyRow(723, 2, 0, 1, 1) + keyRow(723, 2, 1, 255, 32767) +
                   keyRow(722, 60, 0, 27, 10) + keyRow(722, 60, 1, 17, 40) +
                   keyRow(722, 60, 2, 5, 3));
    // Port 60 has device 49 and would receive this key set, and its keys differ from it, so an
    // unwanted copy would be visible.
    sheet.showKeySet(2, 49, 3);

    QVERIFY_RESULT(sheet.save(723));

    QCOMPARE(sheet.stored(722, 60), (QStringList{"0 27 10", "1 17 40", "2 5 3"}));
    QCOMPARE(sheet.stored(723, 2), (QStringList{"0 1 1", "1 32767 255"}));
}

void KeyProgrammingTest::keySetCrossesItsFieldsIntoTheStations()
{
    KeySheet sheet(keyRow(723, 2, 0, 27, 10) + keyRow(723, 2, 1, 202, 4));
    sheet.showKeySet(2, 49, 2);
    // Only key 0 is edited, from 10 to 7, yet port 60, which has no keys, must end up with both
    // keys of the set.
    sheet.grid().setTextMatrix(1, 2, QStringLiteral("7"));

    QVERIFY_RESULT(sheet.save(723));

    QCOMPARE(sheet.stored(723, 2), (QStringList{"0 7 27", "1 4 202"}));
    // The same two keys in station order: "0 7 27" of the key set becomes "0 27 7", and "1 4 202"
    // becomes "1 202 4".
    QCOMPARE(sheet.stored(722, 60), (QStringList{"0 27 7", "1 202 4"}));
}

void KeyProgrammingTest::aFailedCopyLeavesBothTables()
{
    // The second station's keys cannot be written.
    KeySheet sheet(keyRow(723, 2, 0, 1, 1) + keyRow(722, 60, 0, 1, 60) + keyRow(722, 61, 0, 1, 61) +
                   QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON \"722\" WHEN "
                                  "NEW.port_no = 61 BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    // The trigger fires on updates only, which is why port 61 is given a key 0 beforehand: the
    // copy then has to update that record and fails there.
    sheet.showKeySet(2, 49, 2);
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("Speed"));
    sheet.grid().setTextMatrix(1, 2, QStringLiteral("9"));

    const Result<void> saved = sheet.save(723);

    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(QStringLiteral("refused")),
             qPrintable(saved.error().message));
    // The key set's own change from 1 to 9 is undone along with the copies. Were the save and the
    // copy separate steps, the key set would keep the 9 while its stations had the old keys.
    QCOMPARE(sheet.stored(723, 2), QStringList{"0 1 1"});
    QCOMPARE(sheet.stored(722, 60), QStringList{"0 1 60"});
    QCOMPARE(sheet.stored(722, 61), QStringList{"0 1 61"});
}

VARNIK_TEST_GUILESS_MAIN(KeyProgrammingTest)
} // namespace key_programming_test
#include "key_programming_test.moc"
