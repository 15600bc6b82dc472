// The device-port sheet 430: a row per port of device 30 numbered in the
// tenant, the settings of its record (field 5 shown even when 255), the
// code byte as two words; the save updates or adds the record of a port
// changed; the print file's lines per port, a port shown without a record
// with its defaults, and the preview's three items a line.

#include <QtTest>

#include "support/test_main.h"

#include "mmc420_fixture.h"

namespace mmc420_device_settings_test {

using namespace mmc420test;

namespace {

// Fields 1 to 24 of one record in stored order. Most values equal their field number, so a value
// taken from the wrong field shows up; fields 5 and 6 both hold 255 because the sheet treats the
// two differently.
const QList<int> kFull = {1,  2,  3,  4,  255, 255, 0,  8,  9,  10, 11, 12,
                          13, 14, 15, 16, 17,  18,  19, 20, 21, 0,  1,  0x21};
// The 25 cells kFull gives from column 2 on, field n standing in column n + 1. The 255 of field 6
// is blank, field 22 shows one more than it stores (0 as 1), and the last byte fills two cells:
// 0x21 has the low half 1, LINE, and the high half 2, TRUNK.
const QString kShown = QStringLiteral("ON|FAST|LEVEL 3|CLASS 4|255||0|8|9|10|11|12|13|14|15|16|"
                                      "17|18|19|20|21|1|DAY|LINE|TRUNK");

// Takes the values from field 1 on; the port goes before them as field 0, and -1 stands for Null.
QString record(int port, const QList<int>& fields)
{
    return portRecord(430, port, byteFields(fields));
}

} // namespace

// Qt Test runs a slot once for each row of the slot of the same name ending in _data, or once
// where there is none. Each run builds its own Sheet420 over its own records, so no save reaches
// another row.
class Mmc420DeviceSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void shown_data();
    void shown();
    void hidden_data();
    void hidden();
    void save_data();
    void save();
    void codeHalf_data();
    void codeHalf();
    void refused();
    void print();
    void preview();
};

void Mmc420DeviceSettingsTest::shown_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("rows"); // port|number
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("cells"); // from column 2

    // Port 42 has its row although only port 40 has a record: the rows come from the numbering,
    // not from the records.
    QTest::newRow("tenant 1: a record; field 5 of 255 shown, field 24 0x21")
        << 0 << record(40, kFull) << QStringList{"40|401", "42|402"} << 40 << kShown;
    // The blanks among the defaults are fields without one, such as field 7 between 10 and 20.
    QTest::newRow("no record: the defaults")
        << 0 << QString() << QStringList{"40|401", "42|402"} << 42
        << "OFF|NORMAL|LEVEL 1|CLASS 5|23|10||20|30|100|||40|20|4||||||||DAY|TRUNK|LINE";
    // A Null is not the same as no record: the word cells fall back to their defaults, but the
    // number cells go blank, field 5 included, where a port without a record shows 23.
    QTest::newRow("Null codes and byte show the defaults, Null field 5 blank")
        << 0 << record(40, QList<int>(24, -1)) << QStringList{"40|401", "42|402"} << 40
        << "OFF|NORMAL|LEVEL 1|CLASS 5|||||||||||||||||||DAY|TRUNK|LINE";
    // The tenant counts from 0, so 1 is tenant 2. Its number for port 41 is 2402, and ports 40 and
    // 42 drop out.
    QTest::newRow("tenant 2: the port numbered there alone")
        << 1 << record(41, kFull) << QStringList{"41|2402"} << 41 << kShown;
}

void Mmc420DeviceSettingsTest::shown()
{
    QFETCH(int, tenant);
    QFETCH(QString, records);
    QFETCH(QStringList, rows);
    QFETCH(int, port);
    QFETCH(QString, cells);

    Sheet420 sheet(records, 1, devicePlan());
    sheet.state.gCountryCode = 13; // every column shown
    sheet.show(430, tenant);
    QCOMPARE(sheet.portRows(), rows);
    QCOMPARE(portCells(sheet, port, 2), cells);
}

// Columns 21 and 22 are timers 16 and 17, column 24 the service time, and 25 and 26 the two halves
// of the code byte. The version is the number times 100, 206 for 2.06.
void Mmc420DeviceSettingsTest::hidden_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<int>>("hidden"); // from column 2

    using L = QList<int>;
    // Country 1 is the case that keeps columns 21 and 22; the other rows here hide both.
    QTest::newRow("country 1: the last three") << 1 << 5 << 206 << L{24, 25, 26};
    QTest::newRow("country 0 kind 5 2.06") << 0 << 5 << 206 << L{21, 22, 26};
    // Against the row above only the country differs, and against the one below only the version:
    // column 26 needs both 13 and 2.06 on kind 5.
    QTest::newRow("country 13 kind 5 2.06 keeps the last") << 13 << 5 << 206 << L{21, 22};
    QTest::newRow("country 13 kind 5 2.05") << 13 << 5 << 205 << L{21, 22, 26};
    QTest::newRow("country 2 kind 33 2.06 keeps the last") << 2 << 33 << 206 << L{21, 22};
    QTest::newRow("country 0 kind 33 2.06") << 0 << 33 << 206 << L{21, 22, 26};
    // The same country and version keep column 26 on kind 33, so here the kind alone hides it.
    QTest::newRow("kind 17: no rule of its own") << 2 << 17 << 206 << L{21, 22, 26};
}

void Mmc420DeviceSettingsTest::hidden()
{
    QFETCH(int, country);
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(QList<int>, hidden);

    Sheet420 sheet(QString(), kind, devicePlan());
    sheet.state.gCountryCode = quint8(country);
    sheet.state.gDbVersion = version;
    sheet.show(430);
    QList<int> shownHidden;
    // Columns 0 and 1, the port and its number, are left out. The walk goes upwards, so the
    // expected lists must be in ascending order, and a column hidden beyond them fails the row
    // too.
    for (int col = 2; col < sheet.grid().Cols(); ++col)
        if (sheet.grid().ColWidth(col) == 0)
            shownHidden << col;
    QCOMPARE(shownHidden, hidden);
}

void Mmc420DeviceSettingsTest::save_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // port 40's record

    // The record's 0x20 has the low half 0, which stays. EXTEN is code 6 of the high half, so the
    // byte becomes 0x60, which is 96.
    QTest::newRow("a record is updated: UNKNOWN and EXTEN store 96")
        << record(40, kFull.mid(0, 23) + QList<int>{0x20}) << 26 << "EXTEN"
        << "40|1|2|3|4|255|255|0|8|9|10|11|12|13|14|15|16|17|18|19|20|21|0|1|96";
    // One changed cell creates the whole record: OFF is stored as 0, CLASS 5 as 5, a blank as 255,
    // and the code byte from TRUNK low and LINE high as 0x12, which is 18. The 1 typed in column
    // 23 is stored as 0, one less than shown.
    QTest::newRow("a port without record gets one: blanks 255, defaults as shown")
        << QString() << 23 << "1"
        << "40|0|1|1|5|23|10|255|20|30|100|255|255|40|20|4|255|255|255|255|255|255|0|1|18";
    // Cells left as shown keep their fields, Nulls and the code byte's too.
    QTest::newRow("Null fields stay Null beside the one changed")
        << record(40, QList<int>(24, -1)) << 23 << "1"
        << "40|" + QStringList(21, QStringLiteral("<null>")).join(u'|') + "|0|<null>|<null>";
    // The text typed is the one already shown. The 255 must come back neither as Null nor as the
    // default 23; the closing 33 is the untouched 0x21.
    QTest::newRow("field 5 of 255 saved back as 255") << record(40, kFull) << 6 << "255"
                                                      << "40|1|2|3|4|255|255|0|8|9|10|11|12|13|"
                                                         "14|15|16|17|18|19|20|21|0|1|33";
}

void Mmc420DeviceSettingsTest::save()
{
    QFETCH(QString, records);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    Sheet420 sheet(records, 1, devicePlan());
    sheet.show(430);
    typeAtPort(sheet, 40, col, typed);
    QVERIFY_RESULT(sheet.save(430));
    QCOMPARE(sheet.storedOf(430, 40), stored);
    QCOMPARE(sheet.stored(430).size(), 1); // 42, left as shown, gets none
}

// Each row changes one half of the code byte, column 25 for the low four bits and 26 for the high
// four, and checks that the other half survives. LINE is 1 and TRUNK 2 in both halves.
void Mmc420DeviceSettingsTest::codeHalf_data()
{
    QTest::addColumn<int>("byte"); // -1 for Null
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");

    // Codes 8 of the low half and 8 of the high have no word: shown blank.
    QTest::newRow("0x28, high to LINE: low 8 kept") << 0x28 << 26 << "LINE" << 0x18;
    // Only the low 8 is replaced by 1, so 0x28 becomes 0x21 with the high 2 in place.
    QTest::newRow("0x28, low to LINE: high kept") << 0x28 << 25 << "LINE" << 0x21;
    // The high 8 shows as a blank cell, yet it has to be kept: reading the half back from its cell
    // would lose it.
    QTest::newRow("0x82, low to LINE: high 8 kept") << 0x82 << 25 << "LINE" << 0x81;
    QTest::newRow("0x82, high to TRUNK: low kept") << 0x82 << 26 << "TRUNK" << 0x22;
    // No stored bits: the half left as shown writes the default it showed.
    QTest::newRow("Null, high to TRUNK: low as shown") << -1 << 26 << "TRUNK" << 0x22;
    // The low half becomes 1 and the high half takes the LINE shown, also 1, which gives 0x11.
    QTest::newRow("Null, low to LINE: high as shown") << -1 << 25 << "LINE" << 0x11;
    // 0xff counts as unset just like Null, so its low 15 is not kept; the TRUNK shown is written
    // instead.
    QTest::newRow("0xff, high to TRUNK: low as shown") << 0xff << 26 << "TRUNK" << 0x22;
    QTest::newRow("0xff, low to LINE: high as shown") << 0xff << 25 << "LINE" << 0x11;
}

void Mmc420DeviceSettingsTest::codeHalf()
{
    QFETCH(int, byte);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(int, stored);

    // The first 23 fields are kFull's; only the code byte varies from row to row.
    Sheet420 sheet(record(40, kFull.mid(0, 23) + QList<int>{byte}), 1, devicePlan());
    sheet.state.gCountryCode = 13; // the code byte's columns shown
    sheet.show(430);
    // Makes sure the cell about to be typed in is one the user can see under this country.
    QCOMPARE(sheet.grid().ColWidth(col) > 0, true);
    typeAtPort(sheet, 40, col, typed);
    QVERIFY_RESULT(sheet.save(430));
    // The code byte is the last field of the stored row, compared in decimal.
    QCOMPARE(sheet.storedOf(430, 40).section(u'|', -1), QString::number(stored));
}

void Mmc420DeviceSettingsTest::refused()
{
    Sheet420 sheet(record(40, kFull), 1, devicePlan());
    sheet.show(430);
    // Read before anything is typed, so it is the state a refused save has to leave behind.
    const QStringList before = sheet.stored(430);
    // EXTEN is a word of column 26, where a save stores it as 6; in column 25, the low half, it is
    // out of place.
    typeAtPort(sheet, 40, 25, QStringLiteral("EXTEN"));
    // A word of the low run is none of the high run's.
    typeAtPort(sheet, 42, 26, QStringLiteral("DAY"));
    verifyRefused(sheet, 430, 0, before, QStringLiteral("is not one of the words"));
}

void Mmc420DeviceSettingsTest::print()
{
    // Port 41 has no tenant-1 number: nothing printed for it. Port 42 has
    // no record: it prints the defaults the sheet shows, after the records.
    // Timer 1 prints 255 as its sheet shows it, where a port without a
    // record shows the default.
    Sheet420 sheet(record(40, QList<int>(24, 255)) + record(41, kFull), 1, devicePlan());
    const QStringList lines = printedLines(sheet, 430);
    const QStringList unset =
        QStringLiteral(
            "OFF|NORMAL|LEVEL 1|CLASS 5|23|10||20|30|100|||40|20|4||||||||DAY|TRUNK|LINE")
            .split(u'|');
    // Two ports of one heading and 25 items each make 52 lines. Checking this first also keeps the
    // at() calls below in range, since a failed QCOMPARE leaves the test.
    QCOMPARE(lines.size(), 2 * (1 + unset.size()));
    QCOMPARE(lines.at(1 + unset.size()), QStringLiteral("( 402) "));
    // The second block must repeat the captions of the first, with their padding, and carry the
    // defaults as values. The caption is the text before the first ": " of the matching line.
    for (int i = 0; i < unset.size(); ++i)
        QCOMPARE(lines.at(2 + unset.size() + i),
                 lines.at(1 + i).section(QStringLiteral(": "), 0, 0) + QStringLiteral(": ") +
                     unset.at(i));
    // Every field of this record is 255. Apart from TIMER 1 the values equal those of the port
    // without a record: TIMER 2 prints 10 for its 255.
    QCOMPARE(lines.mid(0, 1 + unset.size()), (QStringList{"( 401) ",
                                                          "       MODE SET       : OFF",
                                                          "       SPEED DIAL     : NORMAL",
                                                          "       GAIN LEVEL     : LEVEL 1",
                                                          "       CLASS GROUP    : CLASS 5",
                                                          "       TIMER 1        : 255",
                                                          "       TIMER 2        : 10",
                                                          "       TIMER 3        : ",
                                                          "       TIMER 4        : 20",
                                                          "       TIMER 5        : 30",
                                                          "       TIMER 6        : 100",
                                                          "       TIMER 7        : ",
                                                          "       TIMER 8        : ",
                                                          "       TIMER 9        : 40",
                                                          "       TIMER 10       : 20",
                                                          "       TIMER 11       : 4",
                                                          "       TIMER 12       : ",
                                                          "       TIMER 13       : ",
                                                          "       TIMER 14       : ",
                                                          "       TIMER 15       : ",
                                                          "       TIMER 16       : ",
                                                          "       TIMER 17       : ",
                                                          "       HUNT GROUP     : ",
                                                          "       SERVICE TIME   : DAY",
                                                          "       CODE LOW       : TRUNK",
                                                          "       CODE HIGH      : LINE"}));
}

void Mmc420DeviceSettingsTest::preview()
{
    Sheet420 sheet(record(40, kFull), 1, devicePlan());
    sheet.state.gCountryCode = 1; // the last three columns hidden
    sheet.show(430);
    // A row of height 0 is a hidden one, and the preview leaves it out.
    sheet.grid().setRowHeight(2, 0); // 402's row
    // Hiding three of the 25 columns leaves 22 items: seven lines of three and one of a single
    // item. TIMER 2 keeps its caption though its 255 shows blank.
    QCOMPARE(
        previewedLines(sheet, 430),
        (QStringList{
            "( 401)",
            "       MODE SET      : ON        SPEED DIAL    : FAST      GAIN LEVEL    : LEVEL 3   ",
            "       CLASS GROUP   : CLASS 4   TIMER 1       : 255       TIMER 2       :           ",
            "       TIMER 3       : 0         TIMER 4       : 8         TIMER 5       : 9         ",
            "       TIMER 6       : 10        TIMER 7       : 11        TIMER 8       : 12        ",
            "       TIMER 9       : 13        TIMER 10      : 14        TIMER 11      : 15        ",
            "       TIMER 12      : 16        TIMER 13      : 17        TIMER 14      : 18        ",
            "       TIMER 15      : 19        TIMER 16      : 20        TIMER 17      : 21        ",
            "       HUNT GROUP    : 1         "}));
}

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included after it, as
// done below.
VARNIK_TEST_MAIN(Mmc420DeviceSettingsTest)
} // namespace mmc420_device_settings_test
#include "mmc420_device_settings_test.moc"
