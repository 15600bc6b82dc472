// The input/output ports 804: the port rows by system kind and card 41,
// their labels, option words by column band and defaults by column and
// row; a save writes the ports whose cells were changed, filling blank
// cells from the defaults;
// the print writes four lines per port 1 to 5 the sheet shows or the table
// holds, the preview a line per shown port and setting.

#include <QtTest>

#include "support/test_main.h"

#include "mmc800_fixture.h"

namespace mmc800_io_ports_test {

using mmc800test::Mmc800Sheet;

namespace {

QString ports(const QStringList& rows)
{
    return recordRows(804, rows);
}

QString padded(const QString& text, int width)
{
    return text + QString(width - text.size(), u' ');
}

const QString kFirstDefaults = QStringLiteral("SMDR|NONE|8|9600|1|66|NONE|0");
const QString kOtherDefaults = QStringLiteral("NONE|NONE|8|9600|1|66|NONE|0");

// Port 1 with Nulls, none for port 2, port 3 twice and port 5 past the
// three rows of kind 1, as records; the save keeps the first record of each.
QStringList gappedPorts()
{
    return {"0|2|<null>|7|1|<null>|20|1|50", "2|1|0|8|3|1|66|0|0", "4|2|1|7|1|1|20|1|50",
            "2|0|1|7|1|1|20|1|50"};
}

QStringList defaultRows(const QStringList& labels)
{
    QStringList rows;
    for (int i = 0; i < labels.size(); ++i)
        rows << labels.at(i) + u'|' + (i == 0 ? kFirstDefaults : kOtherDefaults);
    return rows;
}

} // namespace

class Mmc800IoPortsTest : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void saveWritesTheChangedPorts_data();
    void saveWritesTheChangedPorts();
    void saveBlankCells();
    void defaultNeitherWordNorNumber();
    void refused_data();
    void refused();
    void print_data();
    void print();
    void preview();
};

void Mmc800IoPortsTest::display_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("kind 1 without card 41") << 1 << QString() << defaultRows({"1", "2", "3"});
    QTest::newRow("kind 1 with card 41")
        << 1 << cardRow(0, 4, "41") << defaultRows({"1", "2", "3", "4", "5"});
    QTest::newRow("kind 10") << 10 << cardRow(0, 4, "41") << defaultRows({"1", "2"});
    QTest::newRow("kind 14") << 14 << QString() << defaultRows({"1", "2", "3"});
    QTest::newRow("kind 17") << 17 << QString() << defaultRows({"1"});
    QTest::newRow("kind 34: ports 2, 3 and 5") << 34 << QString() << defaultRows({"2", "3", "5"});
    // Field 8 at 255 is a number; Null, 255 in a byte field and 32767 show
    // the defaults of their row.
    QTest::newRow("stored words and numbers")
        << 1
        << ports({"0, 2, 1, 7, 1, 1, 255, 1, 255",
                  "2, NULL, NULL, NULL, NULL, NULL, 20, NULL, 32767"})
        << QStringList{"1|PRINTER|ODD|7|2400|1|66|XON/XOFF|255", "2|" + kOtherDefaults,
                       "3|NONE|NONE|8|9600|1|20|NONE|0"};
}

void Mmc800IoPortsTest::display()
{
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QStringList, shown);

    Mmc800Sheet sheet(rows, kind);
    sheet.show(804);
    QCOMPARE(sheet.shown(), shown);
}

void Mmc800IoPortsTest::saveWritesTheChangedPorts_data()
{
    QTest::addColumn<QList<QStringList>>("typed"); // row, column, text
    QTest::addColumn<QStringList>("stored");

    const QStringList asStored = gappedPorts();
    QTest::newRow("left as shown: nothing written") << QList<QStringList>{} << asStored;
    // The Nulls of port 1's other fields stay; the port past the grid and
    // the second record of port 3 stay.
    QTest::newRow("a word of a stored port")
        << QList<QStringList>{{"1", "1", "NONE"}}
        << QStringList{"0|0|<null>|7|1|<null>|20|1|50", "2|1|0|8|3|1|66|0|0", "4|2|1|7|1|1|20|1|50",
                       "2|0|1|7|1|1|20|1|50"};
    // A port without a record gets one of what its row shows.
    QTest::newRow("a number of a port without a record")
        << QList<QStringList>{{"2", "6", "60"}} << asStored + QStringList{"1|0|0|8|3|1|60|0|0"};
    QTest::newRow("a port's own text typed again")
        << QList<QStringList>{{"1", "1", "PRINTER"}} << asStored;
}

void Mmc800IoPortsTest::saveWritesTheChangedPorts()
{
    QFETCH(QList<QStringList>, typed);
    QFETCH(QStringList, stored);

    QStringList values;
    for (QString record : gappedPorts())
        values << record.replace(u'|', QStringLiteral(", ")).replace("<null>", "NULL");
    Mmc800Sheet sheet(ports(values));
    sheet.show(804);
    for (const QStringList& cell : typed)
        sheet.type(cell.at(0).toInt(), cell.at(1).toInt(), cell.at(2));
    QVERIFY_RESULT(sheet.save(804));
    QCOMPARE(sheet.stored(804), stored);
}

void Mmc800IoPortsTest::saveBlankCells()
{
    Mmc800Sheet sheet{QString()};
    sheet.show(804);
    // A call-record port with no buffer size sends 300; another port's
    // blank cells store their defaults.
    sheet.type(1, 8, " ");
    sheet.type(2, 1, "printer");
    sheet.type(2, 3, "");
    sheet.type(2, 6, "60");
    sheet.type(2, 8, "");
    sheet.type(3, 4, "2400");
    QVERIFY_RESULT(sheet.save(804));
    QCOMPARE(sheet.stored(804),
             (QStringList{"0|1|0|8|3|1|66|0|300", "1|2|0|8|3|1|60|0|0", "2|0|0|8|1|1|66|0|0"}));
    sheet.show(804);
    QCOMPARE(sheet.shown().at(0), "1|" + kFirstDefaults.section(u'|', 0, 6) + "|300");
}

void Mmc800IoPortsTest::defaultNeitherWordNorNumber()
{
    // A default that the column cannot hold leaves the field empty.
    Mmc800Sheet sheet{QString()};
    QVERIFY_RESULT(sheet.state.gSheetInfoDb.execute(
        QStringLiteral("UPDATE default_english SET default_text = 'FAST' WHERE mmc_no = 804 AND "
                       "mmc_field_index IN (2, 6, 8) AND option = 2")));
    sheet.reread();
    sheet.show(804);
    QCOMPARE(sheet.shown().at(1), QStringLiteral("2|NONE|FAST|8|9600|1|FAST|NONE|FAST"));
    for (const int col : {2, 6, 8})
        sheet.type(2, col, " ");
    QVERIFY_RESULT(sheet.save(804));
    QCOMPARE(sheet.stored(804), QStringList{"1|0|255|8|3|1|255|0|32767"});
}

void Mmc800IoPortsTest::refused_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no word of the sheet") << 4 << "fast"
                                          << "is not one of the words this column takes.";
    // A word of another column's band is no code of this one.
    QTest::newRow("a word of another column") << 2 << "xon/xoff"
                                              << "is not one of the words this column takes.";
    QTest::newRow("a number the byte cannot hold")
        << 6 << "255"
        << "is not a number this field can hold (0 to 254).";
    QTest::newRow("a text in a number column")
        << 8 << "long"
        << "is not a number this field can hold (0 to 32766).";
}

void Mmc800IoPortsTest::refused()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, reason);

    const QStringList before{"0|2|1|7|1|1|20|1|50"};
    Mmc800Sheet sheet(ports({"0, 2, 1, 7, 1, 1, 20, 1, 50"}));
    sheet.show(804);
    sheet.type(2, col, typed);
    const Result<void> saved = sheet.save(804);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.startsWith(QStringLiteral("MMC 804, row 2, column ")),
             qPrintable(saved.error().message));
    QVERIFY2(saved.error().message.endsWith(u'"' + typed + QStringLiteral("\" ") + reason),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(804), before);
}

void Mmc800IoPortsTest::print_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("kind 1: ports 1 to 3") << 1 << QStringList{"1", "2", "3"};
    QTest::newRow("kind 30: the ports as the sheet numbers them")
        << 30 << QStringList{"2", "3", "5"};
}

void Mmc800IoPortsTest::print()
{
    QFETCH(int, kind);
    QFETCH(QStringList, numbers);
    // A port with nothing set, a set port, and a port above 5 left out; the
    // third port the sheet shows has no record. Unset settings print the
    // defaults the sheet shows, a code without a word (data bits 30) the
    // blank the sheet shows.
    Mmc800Sheet sheet(ports({"5, 1, 1, 1, 1, 1, 1, 1, 1", "1, 1, 2, 7, 3, 2, 60, 1, 300",
                             "0, NULL, 255, NULL, 255, NULL, 255, NULL, 32767",
                             "2, NULL, NULL, 30, NULL, NULL, NULL, NULL, NULL"}),
                      kind);
    auto portLines = [](const QString& use, const QString& dataBits) {
        return QStringList{
            use,
            " " + padded("PARITY BIT", 10) + ": " + padded("NONE", 10) + padded("DATA BITS", 12) +
                ": " + dataBits + "     " + padded("BAUD RATE", 13) + ": 9600",
            " " + padded("STOP BITS", 10) + ": " + padded("1", 10) + padded("PAGE LINES", 12) +
                ": " + padded("66", 6) + padded("FLOW CONTROL", 13) + ": NONE",
            " TIME OUT: 0"};
    };
    QStringList expected{"[ TITLE ]"};
    expected += portLines(QStringLiteral("(PORT NO: %1   PORT USE: SMDR)").arg(numbers.at(0)), "8");
    expected += QStringList{
        QStringLiteral("(PORT NO: %1   PORT USE: SMDR)").arg(numbers.at(1)),
        " " + padded("PARITY BIT", 10) + ": " + padded("EVEN", 10) + padded("DATA BITS", 12) +
            ": 7     " + padded("BAUD RATE", 13) + ": 9600",
        " " + padded("STOP BITS", 10) + ": " + padded("2", 10) + padded("PAGE LINES", 12) + ": " +
            padded("60", 6) + padded("FLOW CONTROL", 13) + ": XON/XOFF",
        " TIME OUT: 300"};
    expected += portLines(QStringLiteral("(PORT NO: %1   PORT USE: NONE)").arg(numbers.at(2)), "");
    expected += QStringList{"", ""};
    QCOMPARE(printedSection(sheet, 804), expected);
}

void Mmc800IoPortsTest::preview()
{
    Mmc800Sheet sheet(QString(), 34);
    sheet.show(804);
    Grid copy(sheet.grid());
    copy.setRowHeight(1, 0);
    copy.setRowHeight(2, 0);
    QCOMPARE(previewedLines(sheet, 804, {}, &copy),
             (QStringList{"( PORT NO : 5 )", padded("PORT USE", 12) + ": NONE",
                          padded("PARITY BIT", 12) + ": NONE", padded("DATA BITS", 12) + ": 8",
                          padded("BAUD RATE", 12) + ": 9600", padded("STOP BITS", 12) + ": 1",
                          padded("PAGE LINES", 12) + ": 66", padded("FLOW CONTROL", 12) + ": NONE",
                          padded("TIME OUT", 29) + ": 0"}));
}

VARNIK_TEST_MAIN(Mmc800IoPortsTest)
} // namespace mmc800_io_ports_test
#include "mmc800_io_ports_test.moc"
