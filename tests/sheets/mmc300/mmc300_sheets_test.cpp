// The port sheets shown, edited and saved: one row per line of the tenant,
// codes shown as item words and numbers from 1; a save writes one record per
// shown port and refuses a value its field cannot hold without writing.

#include <QtTest>

#include "support/test_main.h"

#include "port_fixture.h"
#include "sheet/pick_lists.h"

namespace mmc300_sheets_test {

namespace {

// Fields 1 to 15 of a 300 record: all 0 but field 8 and field 11.
QString record300(int field8, int field11)
{
    QStringList fields(15, QStringLiteral("0"));
    // The list starts at field 1, so field 8 sits at index 7 and field 11 at index 10.
    // portRecordOf puts the port in front, which is why portOptions300 finds the same fields at 8
    // and 11 of the stored row.
    fields[7] = QString::number(field8);
    fields[10] = QString::number(field11);
    return fields.join(QStringLiteral(", "));
}

// The record of port 5 (line 702) that a refused save must leave.
QString recordOfLine702(int mmc)
{
    // Each text must give one value for each field its sheet's record has after the port, or the
    // INSERT built from it fails. The default fits the sheets with a single field, such as 302,
    // 310 and 320.
    switch (mmc) {
    case 301:
        return QStringLiteral("1, 1, 1, 1, 1, 1");
    case 312:
        return QStringLiteral("0, 0, 1");
    case 306:
        return QStringLiteral("11, 'x'");
    case 316:
        return QStringLiteral("11, 0");
    default:
        return QStringLiteral("1");
    }
}

} // namespace

// QtTest runs a slot once for each row its _data partner adds. Each run builds its own PortSheet
// with its own records, so no row depends on what an earlier one saved.
class PortSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsAreTheTenantsLines_data();
    void rowsAreTheTenantsLines();
    void portOptions300_data();
    void portOptions300();
    void portWithoutRecordShowsDefaultsAndSavesThemOnceChanged();
    void pickLists300();
    void roundTrip_data();
    void roundTrip();
    void referencesInTenant2_data();
    void referencesInTenant2();
    void refusedValueWritesNothing_data();
    void refusedValueWritesNothing();
    void texts306CutToBytes_data();
    void texts306CutToBytes();
    void thirdOption312OnlyOnKinds17And18_data();
    void thirdOption312OnlyOnKinds17And18();
    void texts321OneRecordPerPortAndTable();
    void sheetsWithoutCaseOpenBareAndSaveNothing_data();
    void sheetsWithoutCaseOpenBareAndSaveNothing();
};

void PortSheetsTest::rowsAreTheTenantsLines_data()
{
    // Tenants count from 0 here: 0 is tenant 1, whose numbers are 701 to 703, and 1 is tenant 2.
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("stations");

    QTest::newRow("tenant 1") << 0 << QStringList{"701", "702", "703"};
    // Port 5 has no number in tenant 2 and port 9 has one there alone, so 2709 takes the place of
    // 702. The stations at ports 11 and 12 must not appear in either tenant, though 2201 is a
    // tenant-2 number too.
    QTest::newRow("tenant 2: sorted by number") << 1 << QStringList{"2701", "2709", "7'3"};
}

void PortSheetsTest::rowsAreTheTenantsLines()
{
    QFETCH(int, tenant);
    QFETCH(QStringList, stations);

    PortSheet sheet;
    sheet.show(310, tenant);
    QStringList shown;
    // Starting at FixedRows() skips the headings. Column 1 holds the line's number, and the list
    // comparison below checks order and count as well as the texts.
    for (int row = sheet.grid().FixedRows(); row < sheet.grid().Rows(); ++row)
        shown << sheet.grid().TextMatrix(row, 1);
    QCOMPARE(shown, stations);
}

void PortSheetsTest::portOptions300_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("column9"); // shown before the edit
    QTest::addColumn<bool>("column8Shown");
    QTest::addColumn<QString>("saved"); // fields 8 and 11 after OFF in column 9

    // Field 8 is ON, field 11 PULSE (3).
    QTest::newRow("kind 5, country 0: column 9 is field 8") << 5 << 0 << "ON" << true << "0|3";
    // Country 1 alone changes nothing here: column 8 is hidden only when it comes together with
    // kind 17, as the last row shows.
    QTest::newRow("kind 5, country 1") << 5 << 1 << "ON" << true << "0|3";
    QTest::newRow("kind 17, country 0: column 9 is field 11, field 8 kept")
        << 17 << 0 << "PULSE" << true << "1|0";
    // With field 8 at 1 and field 11 at 3, OFF typed in column 9 must turn field 11 into 0 and
    // leave field 8 at 1, although its column cannot be seen. That gives 1|0, where kind 5 gives
    // 0|3.
    QTest::newRow("kind 17, country 1: column 8 hidden") << 17 << 1 << "PULSE" << false << "1|0";
}

void PortSheetsTest::portOptions300()
{
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(QString, column9);
    QFETCH(bool, column8Shown);
    QFETCH(QString, saved);

    PortSheet sheet(portRecordOf(300, 3, record300(1, 3)), kind, country);
    sheet.show(300);
    QCOMPARE(sheet.grid().TextMatrix(sheet.rowOf("701"), 9), column9);
    // A hidden column stays in the grid with width 0, so the column numbers after it do not move
    // and column 9 can be addressed alike in all rows of the test.
    QCOMPARE(sheet.grid().ColWidth(8) != 0, column8Shown);

    // The blanks around the word are part of the test: the save has to match it as OFF all the
    // same.
    sheet.type("701", 9, QStringLiteral(" OFF "));
    QVERIFY_RESULT(sheet.save(300));
    // The stored row starts with the port, so the index in the split list is the field number
    // itself.
    const QStringList fields = sheet.storedOf(300, 3).split(u'|');
    QCOMPARE(fields.at(8) + u'|' + fields.at(11), saved);
    // The other fields are written back as they were shown.
    QCOMPARE(fields.at(1), QStringLiteral("0"));

    // Showing the sheet again checks the way back: the stored 0 must turn into the word OFF
    // without the blanks that were typed.
    sheet.show(300);
    QCOMPARE(sheet.grid().TextMatrix(sheet.rowOf("701"), 9), QStringLiteral("OFF"));
}

void PortSheetsTest::portWithoutRecordShowsDefaultsAndSavesThemOnceChanged()
{
    PortSheet sheet(QString(), 5);
    sheet.show(300);
    // cells() starts at column 2, so DTMF is the dial type and the fourteen OFF are columns 3 to
    // 16, one cell for each of the 15 fields.
    QStringList defaults{"DTMF"};
    for (int col = 3; col <= 16; ++col)
        defaults << QStringLiteral("OFF");
    QCOMPARE(sheet.cells("702"), defaults);

    // Left as shown, the port stays without a record.
    QVERIFY_RESULT(sheet.save(300));
    // The whole table is compared, so a default record written for some other port would fail here
    // too.
    QCOMPARE(sheet.stored(300), QStringList());

    sheet.type("702", 4, QStringLiteral("ON"));
    QVERIFY_RESULT(sheet.save(300));
    // One changed cell writes the full record, with the defaults that were shown in the other
    // fields. After port 5 come 2 for DTMF, 0 for column 3 and 1 for the ON in column 4: column n
    // is field n - 1 here.
    QCOMPARE(sheet.storedOf(300, 5), QStringLiteral("5|2|0|1|0|0|0|0|0|0|0|0|0|0|0|0"));
    // Ports left as shown, and ports the grid does not show, get no record.
    QCOMPARE(sheet.storedOf(300, 3), QString());
    // Port 9 has a number in tenant 2 alone, so the sheet of tenant 1 has no row for it.
    QCOMPARE(sheet.storedOf(300, 9), QString());
}

void PortSheetsTest::pickLists300()
{
    PortSheet sheet(QString(), 5);
    sheet.show(300);
    sheet.form.txtMmc = QStringLiteral("300"); // as the sheet window sets it
    const int row = sheet.rowOf("701");
    // Calls the edit handler directly, as if the cell were about to be opened, and reads back the
    // list it left in the grid. No window takes part, which is why txtMmc has to be filled by hand
    // before the first call.
    const auto listOf = [&](int col) {
        bool cancel = false;
        grdForm_BeforeEdit(*sheet.context, row, col, cancel);
        return sheet.grid().ComboList();
    };
    // DIAL TYPE takes a dial type; the options are off or on.
    QCOMPARE(listOf(2), QStringLiteral("|DTMF|PULSE"));
    // The first, a middle and the last option column. Column 9 gets the plain list because kind 5
    // puts field 8 there.
    for (const int col : {3, 9, 16})
        QCOMPARE(listOf(col), QStringLiteral("|OFF|ON"));

    sheet.type("701", 2, QStringLiteral("PULSE"));
    QVERIFY_RESULT(sheet.save(300));
    // Section 0 is the port, so section 1 is field 1. PULSE is stored as 3 there, the same code
    // that portOptions300 shows as PULSE in field 11.
    QCOMPARE(sheet.storedOf(300, 3).section(u'|', 1, 1), QStringLiteral("3"));
}

void PortSheetsTest::roundTrip_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("record"); // fields of port 3 (line 701); "" for none
    QTest::addColumn<QString>("shown");  // column 2 (and 3) before, joined by "|"
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // port 3's record after the save
    QTest::addColumn<QString>("reshown");

    // Numbers from 1.
    QTest::newRow("301: no record shows 1, saves 0") << 301 << ""
                                                     << "1|1|1|1|1|1" << 2 << "2"
                                                     << "3|1|0|0|0|0|0"
                                                     << "2|1|1|1|1|1";
    // The first field shows 1 for 255, not 256. The second shows 4 as 5 and is written back as 4,
    // so a save takes off again the 1 that the show added, also in cells nobody edited.
    QTest::newRow("301: 255 shows 1; 30 saves 29") << 301 << "255, 4, 0, 0, 0, 0"
                                                   << "1|5|1|1|1|1" << 2 << "30"
                                                   << "3|29|4|0|0|0|0"
                                                   << "30|5|1|1|1|1";
    // A blank counts as number 1 on this sheet and is stored as 0. On 302 and 320 a blank has a
    // code of its own instead.
    QTest::newRow("301: blank saves 0") << 301 << "7, 0, 0, 0, 0, 0"
                                        << "8|1|1|1|1|1" << 2 << " "
                                        << "3|0|0|0|0|0|0"
                                        << "1|1|1|1|1|1";
    QTest::newRow("302: 98 shows 99") << 302 << "98"
                                      << "99" << 2 << "99"
                                      << "3|98"
                                      << "99";
    // 99 would show as 100, past the sheet's highest number, so it shows as blank. The highest
    // number that can be typed, 99, is stored as 98.
    QTest::newRow("302: 99 shows blank; 99 saves 98") << 302 << "99"
                                                      << "" << 2 << "99"
                                                      << "3|98"
                                                      << "99";
    QTest::newRow("302: blank saves 32767") << 302 << "0"
                                            << "1" << 2 << ""
                                            << "3|32767"
                                            << "";
    // The typed blank differs from the 1 on show, so a record is written even though the sheet
    // looks the same afterwards. In the 316 row without a record the typed blank equals what was
    // shown, and none is written.
    QTest::newRow("310: no record shows 1") << 310 << ""
                                            << "1" << 2 << ""
                                            << "3|0"
                                            << "1";
    QTest::newRow("310: 4 shows 5; 255 saves 254") << 310 << "4"
                                                   << "5" << 2 << "255"
                                                   << "3|254"
                                                   << "255";
    // 255 is the code for a blank here, so typing the blank that is already shown must leave 255
    // and not turn it into 0.
    QTest::newRow("320: 255 shows blank, blank saves 255") << 320 << "255"
                                                           << "" << 2 << ""
                                                           << "3|255"
                                                           << "";
    QTest::newRow("320: 98 shows 99; 1 saves 0") << 320 << "98"
                                                 << "99" << 2 << "1"
                                                 << "3|0"
                                                 << "1";
    // References by station number of the tenant.
    QTest::newRow("308: 2000 shows the common word and keeps it") << 308 << "2000"
                                                                  << "All" << 2 << "All"
                                                                  << "3|2000"
                                                                  << "All";
    // Port 11 shows as 201. The word is accepted as input, but the 32767 it stores is shown as a
    // blank, not as the word.
    QTest::newRow("308: the no-value word saves 32767") << 308 << "11"
                                                        << "201" << 2 << "None"
                                                        << "3|32767"
                                                        << "";
    QTest::newRow("308: blank saves 32767") << 308 << "11"
                                            << "201" << 2 << ""
                                            << "3|32767"
                                            << "";
    // The record holds the port behind the number, not the number: 202 belongs to port 12 in the
    // plan, so 12 is stored and shown as 202 again.
    QTest::newRow("308: a number is a port") << 308 << ""
                                             << "" << 2 << "202"
                                             << "3|12"
                                             << "202";
    QTest::newRow("309: the common word typed") << 309 << "32767"
                                                << "" << 2 << " All "
                                                << "3|2000"
                                                << "All";
    // On this sheet the reference is a line rather than a station: 703 is port 13.
    QTest::newRow("408: a number") << 408 << ""
                                   << "" << 2 << "703"
                                   << "3|13"
                                   << "703";
    // Blanks around a stored text are shown as they are, but blanks around a typed one are cut off
    // before it is stored.
    QTest::newRow("306: reference and text, blanks kept on show") << 306 << "11, '  Desk '"
                                                                  << "201|  Desk " << 3 << "  Desks "
                                                                  << "3|11|Desks"
                                                                  << "201|Desks";
    // Clearing the reference must not touch the text beside it. The blank is stored as 32767
    // because port 11 had a number to show in this tenant; referencesInTenant2 has the opposite
    // case.
    QTest::newRow("306: blank reference saves 32767") << 306 << "11, 'x'"
                                                      << "201|x" << 2 << ""
                                                      << "3|32767|x"
                                                      << "|x";
    QTest::newRow("316: no record: blank and ALL, typed as shown, saves none") << 316 << ""
                                                                             << "|ALL" << 2 << ""
                                                                             << ""
                                                                             << "|ALL";
    // The 255 in the option field is the word ALL here and BUSY is 1. The blank reference was not
    // edited and goes back as 32767.
    QTest::newRow("316: a number and the option") << 316 << "32767, 255"
                                                  << "|ALL" << 3 << "BUSY"
                                                  << "3|32767|1"
                                                  << "|BUSY";
    // Option words.
    QTest::newRow("305: no record shows word 0") << 305 << ""
                                                 << "NORMAL" << 2 << "SHARED"
                                                 << "3|2"
                                                 << "SHARED";
    QTest::newRow("305: blank saves 0") << 305 << "1"
                                        << "PRIVATE" << 2 << ""
                                        << "3|0"
                                        << "NORMAL";
    // 255 is no word of this sheet's own and falls back to the first one, unlike 316, where it
    // stands for ALL.
    QTest::newRow("317: 255 shows word 0") << 317 << "255"
                                           << "OFF" << 2 << "ON"
                                           << "3|1"
                                           << "ON";
    // The typed word matches whatever its case and the blanks around it. Only the code 1 is
    // stored, so the next show brings the sheet's own spelling.
    QTest::newRow("319: a word in other letters") << 319 << "0"
                                                  << "STANDARD" << 2 << " extended "
                                                  << "3|1"
                                                  << "EXTENDED";
}

void PortSheetsTest::roundTrip()
{
    QFETCH(int, mmc);
    QFETCH(QString, record);
    QFETCH(QString, shown);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, reshown);

    // The empty case needs its own branch: portRecordOf would turn it into an INSERT with nothing
    // after the port's comma, which is not valid SQL.
    PortSheet sheet(record.isEmpty() ? QString() : portRecordOf(mmc, 3, record));
    sheet.show(mmc);
    // Joining with a bar keeps blank cells visible: "|ALL" is an empty column 2 followed by ALL.
    QCOMPARE(sheet.cells("701").join(u'|'), shown);

    sheet.type("701", col, typed);
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.storedOf(mmc, 3), stored);
    // A port without a record that was left as shown still has none.
    QCOMPARE(sheet.storedOf(mmc, 5), QString());

    sheet.show(mmc);
    QCOMPARE(sheet.cells("701").join(u'|'), reshown);
}

void PortSheetsTest::referencesInTenant2_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("record"); // fields of port 3 (2701 in tenant 2)
    QTest::addColumn<QString>("shown");
    // A null text and an empty one mean different things: null leaves the cell alone, "" types a
    // blank into it.
    QTest::addColumn<QString>("typed"); // null: left as shown
    QTest::addColumn<QString>("stored");

    QTest::newRow("308: the tenant-2 number") << 308 << "11"
                                              << "2201" << QString() << "3|11";
    QTest::newRow("308: a number holding a quote is just a number") << 308 << "32767"
                                                                    << ""
                                                                    << "7'3"
                                                                    << "3|13";
    // Port 12 has no tenant-2 number: saving the blank it shows keeps the
    // reference made in tenant 1.
    QTest::newRow("308: a port without a tenant-2 number is kept") << 308 << "12"
                                                                   << "" << QString() << "3|12";
    // A blank normally clears a reference to 32767. Here the cell was already blank, because port
    // 12 has no number in tenant 2, so clearing it looks the same as leaving it, and the stored 12
    // has to survive.
    QTest::newRow("308: cleared by hand still keeps it") << 308 << "12"
                                                         << ""
                                                         << ""
                                                         << "3|12";
    QTest::newRow("306: typed as a tenant-2 number") << 306 << "32767, 'x'"
                                                     << "|x"
                                                     << "2201"
                                                     << "3|11|x";
    // The option code 0 shows as NONE. Nothing is typed, so neither the option nor the hidden
    // reference may change.
    QTest::newRow("316: a port without a tenant-2 number is kept")
        << 316 << "12, 0"
        << "|NONE" << QString() << "3|12|0";
}

void PortSheetsTest::referencesInTenant2()
{
    QFETCH(int, mmc);
    QFETCH(QString, record);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    PortSheet sheet(portRecordOf(mmc, 3, record));
    sheet.show(mmc, 1);
    QCOMPARE(sheet.cells("2701").join(u'|'), shown);
    // isEmpty() would not do here: it would also skip the row that types a blank, which would then
    // only repeat the row before it.
    if (!typed.isNull())
        sheet.type("2701", 2, typed);
    // Save gets the same tenant as show, since typed numbers are looked up among that tenant's
    // numbers: 2201 is port 11 only in tenant 2.
    QVERIFY_RESULT(sheet.save(mmc, 1));
    QCOMPARE(sheet.storedOf(mmc, 3), stored);
}

void PortSheetsTest::refusedValueWritesNothing_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    // Only a part of the message, checked with contains(), so a row can name the place, the value
    // or the allowed range.
    QTest::addColumn<QString>("said");

    QTest::newRow("301: 0") << 301 << 1 << 3 << "0"
                            << "MMC 301, row 1, column 2: \"0\"";
    QTest::newRow("301: no number") << 301 << 1 << 2 << "x"
                                    << "(1 to 255)";
    // Column 7 is the last of the six numbers. 256 would be stored as 255, which this sheet shows
    // as 1, so the value could not come back as typed.
    QTest::newRow("301: 256") << 301 << 1 << 7 << "256"
                              << "(1 to 255)";
    QTest::newRow("302: 0") << 302 << 1 << 2 << "0"
                            << "(1 to 99)";
    // 100 would be stored as 99, which shows as no number.
    QTest::newRow("302: 100") << 302 << 1 << 2 << "100"
                              << "(1 to 99)";
    QTest::newRow("310: 0") << 310 << 1 << 2 << "0"
                            << "MMC 310, row 1, column NUMBER";
    // 256 would be stored as 255, the code this sheet uses for a blank.
    QTest::newRow("320: 256") << 320 << 1 << 2 << "256"
                              << "(1 to 255)";
    // Each column has its own words. ON is valid in columns 2 and 3 but not in the third option,
    // and FAST below is the reverse case. Both need kind 17, which has the third option.
    QTest::newRow("312: a word of no third option") << 312 << 17 << 4 << "ON"
                                                    << "is not one of the words";
    // A mistyped word is not taken for the first word.
    QTest::newRow("312: a word of no item, column 2") << 312 << 1 << 2 << "OFFF"
                                                      << "\"OFFF\" is not one of the words";
    QTest::newRow("312: a third option's word in column 3") << 312 << 17 << 3 << "FAST"
                                                            << "\"FAST\" is not one of the words";
    QTest::newRow("319: a word of no item") << 319 << 1 << 2 << "LOUD"
                                            << "\"LOUD\" is not one of the words";
    QTest::newRow("308: a number no port has") << 308 << 1 << 2 << "999"
                                               << "is no station number";
    // A number no station has is never dropped for the stored reference.
    QTest::newRow("306: a number no port has") << 306 << 1 << 2 << "999"
                                               << "MMC 306, row 1, column REFERENCE: \"999\" is no "
                                                  "station number";
    QTest::newRow("316: a number no port has") << 316 << 1 << 2 << "999"
                                               << "MMC 316, row 1, column DESTINATION: \"999\"";
    // 2709 does exist, as port 9's number in tenant 2, but the test saves tenant 1, so it must be
    // refused like an unknown one.
    QTest::newRow("316: a number of the other tenant") << 316 << 1 << 2 << "2709"
                                                       << "\"2709\" is no station number";
}

void PortSheetsTest::refusedValueWritesNothing()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, said);

    // Line 702 (row 2) is edited too: nothing of it may be written either.
    PortSheet sheet(portRecordOf(mmc, 5, recordOfLine702(mmc)), kind);
    const QStringList before = sheet.stored(mmc);
    sheet.show(mmc);
    // Column 2 of these sheets takes a station number or a word, so a typed 1 would itself be
    // refused and hide the refusal under test. They get a blank, which they accept; on the others
    // 1 is valid and would store 0 over the 1 of the record.
    const bool takesBlank = QList<int>{306, 308, 312, 316, 319}.contains(mmc);
    sheet.type("702", 2, takesBlank ? QString() : QStringLiteral("1"));
    sheet.type("701", col, typed);

    const Result<void> saved = sheet.save(mmc);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(said), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(mmc), before);
}

void PortSheetsTest::texts306CutToBytes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // Each of these characters takes two bytes, 16 in all. With the A in front that makes 17 of
    // the 18 bytes the text may have, so the next character would need 19 and is dropped whole,
    // leaving 17. In the next row AB fills the 18 exactly.
    const QString eight = QStringLiteral("가나다라마바사아");
    QTest::newRow("double-byte: the tenth character would split")
        << 1 << u'A' + eight + QStringLiteral("자") << u'A' + eight;
    QTest::newRow("double-byte: exactly 18 bytes")
        << 1 << eight + QStringLiteral("AB") << eight + QStringLiteral("AB");
    QTest::newRow("20 single-byte characters") << 0 << QString(20, u'x') << QString(18, u'x');
}

void PortSheetsTest::texts306CutToBytes()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    PortSheet sheet(portRecordOf(306, 3, "32767, 'Desk'"));
    // The language is set before the sheet is shown, so that show and save both run under it.
    sheet.state.gUseLang = quint8(language);
    sheet.show(306);
    sheet.type("701", 3, typed);
    QVERIFY_RESULT(sheet.save(306));
    QCOMPARE(sheet.storedOf(306, 3), QStringLiteral("3|32767|") + stored);
}

void PortSheetsTest::thirdOption312OnlyOnKinds17And18_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");

    // The record holds 0, 1 and code 2 (FAST); DELAY is typed in
    // column 4 and OFF in column 3.
    QTest::newRow("kind 1: column 4 blank, field 3 kept") << 1 << "OFF|ON|"
                                                          << "3|0|0|2";
    // 0, 1, 2 shows as OFF, ON, FAST. OFF typed in column 3 turns the second field into 0 and
    // DELAY turns the third from 2 into 1, hence 3|0|0|1. On kind 1 the same typing must leave the
    // 2 alone.
    QTest::newRow("kind 17: field 3 from id 10") << 17 << "OFF|ON|FAST"
                                                 << "3|0|0|1";
    QTest::newRow("kind 18") << 18 << "OFF|ON|FAST"
                             << "3|0|0|1";
}

void PortSheetsTest::thirdOption312OnlyOnKinds17And18()
{
    QFETCH(int, kind);
    QFETCH(QString, shown);
    QFETCH(QString, stored);

    PortSheet sheet(portRecordOf(312, 3, "0, 1, 2"), kind);
    sheet.show(312);
    QCOMPARE(sheet.cells("701").join(u'|'), shown);
    // A line without a record: ON twice, and NORMAL on 17 and 18.
    QCOMPARE(sheet.cells("702").at(0), QStringLiteral("ON"));

    sheet.type("701", 3, QStringLiteral("OFF"));
    // Typed on kind 1 as well, where column 4 shows a blank although the record holds a code: the
    // save must then ignore the cell and not refuse it.
    sheet.type("701", 4, QStringLiteral("DELAY"));
    QVERIFY_RESULT(sheet.save(312));
    QCOMPARE(sheet.storedOf(312, 3), stored);
    // The line without a record was left as shown: it gets none.
    QCOMPARE(sheet.storedOf(312, 5), QString());
}

void PortSheetsTest::texts321OneRecordPerPortAndTable()
{
    // Table 3 of port 3 is not shown on kind 1 and stays as it is.
    PortSheet sheet(portRecordOf(321, 3, "1, 'Second'") + portRecordOf(321, 3, "3, 'Fourth'"));
    sheet.show(321);
    // Column 2 is table 0 and column 3 is table 1, the two that kind 1 shows. Table 0 has no
    // record, so its cell is blank.
    QCOMPARE(sheet.cells("701"), (QStringList{"", "Second"}));

    // Texts are cut to 16 characters here, shorter than the 18 bytes of sheet 306, so 20 typed
    // leave 16 in the record.
    sheet.type("701", 2, QString(20, u'y'));
    sheet.type("702", 3, QStringLiteral(" Night "));
    QVERIFY_RESULT(sheet.save(321));

    QStringList rows = sheet.stored(321);
    // Sorting makes the comparison independent of the order in which the records were written or
    // are read.
    rows.sort();
    // Only the cells typed into are written: a cell left as shown keeps its
    // record, or its lack of one.
    QCOMPARE(rows,
             (QStringList{"3|0|" + QString(16, u'y'), "3|1|Second", "3|3|Fourth", "5|1|Night"}));
    sheet.show(321);
    QCOMPARE(sheet.cells("702"), (QStringList{"", "Night"}));
}

void PortSheetsTest::sheetsWithoutCaseOpenBareAndSaveNothing_data()
{
    QTest::addColumn<int>("mmc");
    QTest::newRow("307") << 307;
    QTest::newRow("311") << 311;
    QTest::newRow("3121") << 3121;
}

void PortSheetsTest::sheetsWithoutCaseOpenBareAndSaveNothing()
{
    QFETCH(int, mmc);

    // A record of another sheet in the family, there to show that the save below changes nothing.
    PortSheet sheet(portRecordOf(310, 3, "4"));
    int tenant = 0;
    int group = 0;
    const SheetFamily* family = sheet.registry.family(
        SheetFamilyRegistry::familyOf(mmc, SheetFamilyRegistry::Side::Display));
    // This check has to come before the calls through the pointer: a failed QVERIFY leaves the
    // test function.
    QVERIFY(family);
    // One row is left, so the count of 1 after the display shows that no line was added. Both
    // calls must succeed: a sheet without a case is empty, not an error.
    sheet.grid().setRows(1);
    QVERIFY_RESULT(family->display(*sheet.context, mmc, tenant, group));
    QCOMPARE(sheet.grid().Rows(), 1);
    QVERIFY_RESULT(family->save(*sheet.context, mmc, tenant, group));
    QCOMPARE(sheet.stored(310), QStringList{"3|4"});
    // Such a sheet has no print and no preview case registered either.
    QVERIFY(!sheet.registry.printFileCase(mmc));
    QVERIFY(!sheet.registry.previewCase(mmc));
}

// The class is declared in a .cpp file, so its moc output has to be included at the end, after the
// class it describes.
VARNIK_TEST_GUILESS_MAIN(PortSheetsTest)
} // namespace mmc300_sheets_test
#include "mmc300_sheets_test.moc"
