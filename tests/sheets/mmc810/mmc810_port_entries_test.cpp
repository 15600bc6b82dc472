// The port entry list 824: row r is entry r - 1 beside the station number
// of the port base + r in the window's tenant; an entry without a record
// shows nothing; the save writes the rows that were changed over their
// entries' records, keeping the station display below the version that
// shows it; the print by entry.

#include <QtTest>

#include "support/test_main.h"

#include "mmc810_fixture.h"

namespace mmc810_port_entries_test {

namespace m810 = mmc810test;

namespace {

constexpr int kMmc = 824;
constexpr int kEntries = 10;

// Rows by index, over the rows of entries without a record.
using Changes = QMap<int, QString>;

QString layout824()
{
    QString sql = layoutRows(kMmc, "10", 2, 1, 7, kEntries + 1,
                             {"ENTRY", "STATION", "NAME", "MODE", "DIGITS", "LENGTH", "DISPLAY"});
    return sql + itemWordRow(kMmc, 0, "OFF") + itemWordRow(kMmc, 1, "ON") +
           itemWordRow(kMmc, 2, "AUTO") + itemWordRow(kMmc, 3, "AUTOMATIC MODE");
}

// Ports of kind 3 from 472 (472 both tenants, 473 tenant 1 only, 481 the
// tenth), and 361 the first of kind 12. Entry 0 named, entry 1 with fields
// but no name, entry 2 a blank name, entry 9 empty fields, entry 20 past
// the last row.
QString records()
{
    return planRow(472, 0, "201", "301") + planRow(473, 0, "202", " ") + planRow(481, 0, "210") +
           planRow(361, 0, "2001", "3001") +
           recordRows(kMmc, {"0, 'ALPHA', 1, 3, 4, 2", "1, NULL, 1, 2, 2, 2", "2, '  ', 0, 1, 1, 0",
                             "9, 'KAPPA', 255, 255, NULL, 255", "20, 'LAST', 1, 1, 1, 1"});
}

struct EntrySheet : m810::Sheet
{
    explicit EntrySheet(int kind = 3, int version = kCurrentDbVersion)
        : m810::Sheet(records(), kind)
    {
        state.gDbVersion = version;
        QVERIFY(state.gSheetInfoDb.executeScript(layout824(), QStringLiteral("824")));
        reread();
    }
};

// The rows shown, "r|station|name|mode|digits|length|display", with
// `changed` rows over rows without a station or a record.
QStringList rowsOf(const Changes& changed)
{
    QStringList rows;
    for (int row = 1; row <= kEntries; ++row)
        rows << changed.value(row - 1, QStringLiteral("%1|None|||||").arg(row));
    return rows;
}

} // namespace

class Mmc810PortEntriesTest : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void save_data();
    void save();
    void textCutToEightBytes_data();
    void textCutToEightBytes();
    void refusals_data();
    void refusals();
    void print_data();
    void print();
};

void Mmc810PortEntriesTest::display_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<Changes>("shown");

    // Entries 1 and 2 have no name and show what they hold.
    QTest::newRow("kind 3, tenant 1: ports 472 to 481") << 3 << 0
                                                        << Changes{{0, "1|201|ALPHA|ON|3|4|AUTO"},
                                                                   {1, "2|202||ON|2|2|AUTO"},
                                                                   {2, "3|None||OFF|1|1|OFF"},
                                                                   {9, "10|210|KAPPA|OFF|0|0|OFF"}};
    QTest::newRow("kind 3, tenant 2: a blank number shows None")
        << 3 << 1
        << Changes{{0, "1|301|ALPHA|ON|3|4|AUTO"},
                   {1, "2|None||ON|2|2|AUTO"},
                   {2, "3|None||OFF|1|1|OFF"},
                   {9, "10|None|KAPPA|OFF|0|0|OFF"}};
    QTest::newRow("kind 12: from port 361") << 12 << 0
                                            << Changes{{0, "1|2001|ALPHA|ON|3|4|AUTO"},
                                                       {1, "2|None||ON|2|2|AUTO"},
                                                       {2, "3|None||OFF|1|1|OFF"},
                                                       {9, "10|None|KAPPA|OFF|0|0|OFF"}};
    QTest::newRow("a kind without ports: base 0") << 20 << 0
                                                  << Changes{{0, "1|None|ALPHA|ON|3|4|AUTO"},
                                                             {1, "2|None||ON|2|2|AUTO"},
                                                             {2, "3|None||OFF|1|1|OFF"},
                                                             {9, "10|None|KAPPA|OFF|0|0|OFF"}};
}

void Mmc810PortEntriesTest::display()
{
    QFETCH(int, kind);
    QFETCH(int, tenant);
    QFETCH(Changes, shown);

    EntrySheet sheet(kind);
    sheet.show(kMmc, tenant);
    QCOMPARE(dataRows(sheet.grid()), rowsOf(shown));
    // A name typed away and shown again: the old name does not stay
    // behind, the entry's other fields show as stored.
    sheet.grid().setTextMatrix(1, 2, QString());
    QVERIFY_RESULT(sheet.save(kMmc, tenant));
    sheet.show(kMmc, tenant);
    QStringList unnamed = rowsOf(shown).first().split(u'|');
    unnamed[2].clear();
    QCOMPARE(dataRows(sheet.grid()).first(), unnamed.join(u'|'));
}

void Mmc810PortEntriesTest::save_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("typed"); // "row,col=text"
    QTest::addColumn<QStringList>("saved");

    // Cells left as shown keep their stored values; entries without
    // records left as shown get none.
    QTest::newRow("typed cells written, the rest as stored; entry 20 kept")
        << 301 << QStringList{"3,2=gamma", "3,3=ON", "3,4=5", "10,6="}
        << QStringList{"0|ALPHA|1|3|4|2", "1|<null>|1|2|2|2", "2|gamma|1|5|1|0",
                       "9|KAPPA|255|255|<null>|1", "20|LAST|1|1|1|1"};
    QTest::newRow("below 301 the station display is kept")
        << 300 << QStringList{"3,2=gamma", "1,6=OFF"}
        << QStringList{"0|ALPHA|1|3|4|2", "1|<null>|1|2|2|2", "2|gamma|0|1|1|0",
                       "9|KAPPA|255|255|<null>|255", "20|LAST|1|1|1|1"};
    // An entry without a record gets one of what its row shows.
    QTest::newRow("a typed entry without a record")
        << 301 << QStringList{"5,5=7"}
        << QStringList{"0|ALPHA|1|3|4|2", "1|<null>|1|2|2|2",
                       "2|  |0|1|1|0",    "9|KAPPA|255|255|<null>|255",
                       "20|LAST|1|1|1|1", "4|<null>|255|0|7|1"};
}

void Mmc810PortEntriesTest::save()
{
    QFETCH(int, version);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, saved);

    EntrySheet sheet(3, version);
    sheet.show(kMmc);
    for (const QString& edit : typed) {
        const QString place = edit.section(u'=', 0, 0);
        sheet.grid().setTextMatrix(place.section(u',', 0, 0).toInt(),
                                   place.section(u',', 1, 1).toInt(), edit.section(u'=', 1));
    }
    QVERIFY_RESULT(sheet.save(kMmc));
    QCOMPARE(sheet.stored(kMmc), saved);
}

void Mmc810PortEntriesTest::textCutToEightBytes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("ten single-byte characters") << 0 << "ABCDEFGHIJ"
                                                << "ABCDEFGH";
    QTest::newRow("double-byte: the fifth character would split")
        << 1 << QStringLiteral("A가나다라") << QStringLiteral("A가나다");
    QTest::newRow("double-byte: exactly eight bytes")
        << 1 << QStringLiteral("가나다라") << QStringLiteral("가나다라");
}

void Mmc810PortEntriesTest::textCutToEightBytes()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    EntrySheet sheet;
    sheet.state.gUseLang = quint8(language);
    sheet.show(kMmc);
    sheet.grid().setTextMatrix(1, 2, typed);
    QVERIFY_RESULT(sheet.save(kMmc));
    QCOMPARE(sheet.stored(kMmc).first(),
             QStringLiteral("0|") + stored + QStringLiteral("|1|3|4|2"));
}

void Mmc810PortEntriesTest::refusals_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");

    // 255 is the no value of the field, shown as 0.
    const QString byte = QStringLiteral(" is not a number this field can hold (0 to 254).");
    QTest::newRow("a word of no list")
        << 3 << "MAYBE"
        << "MMC 824, row 1, column MODE: \"MAYBE\" is not one of the words this column takes.";
    QTest::newRow("a display word of no list")
        << 6 << "MAYBE"
        << "MMC 824, row 1, column DISPLAY: \"MAYBE\" is not one of the words this column takes.";
    QTest::newRow("a number past a byte") << 4 << "256"
                                          << "MMC 824, row 1, column DIGITS: \"256\"" + byte;
    QTest::newRow("the no value") << 4 << "255"
                                  << "MMC 824, row 1, column DIGITS: \"255\"" + byte;
    QTest::newRow("no number") << 5 << "x"
                               << "MMC 824, row 1, column LENGTH: \"x\"" + byte;
}

void Mmc810PortEntriesTest::refusals()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);

    EntrySheet sheet;
    sheet.show(kMmc);
    const QStringList before = sheet.stored(kMmc);
    sheet.grid().setTextMatrix(1, col, typed);
    QCOMPARE(sheet.refusalOf(kMmc), refusal);
    QCOMPARE(sheet.stored(kMmc), before);
}

void Mmc810PortEntriesTest::print_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("lines");

    // An entry as printed, its values in the sheet's order.
    auto entry = [](const QString& number, const QString& name, const QString& mode,
                    const QString& digits, const QString& length, const QString& display) {
        return QStringLiteral("(%1) ").arg(number, 2) +
               QStringLiteral("NAME : %1").arg(name).leftJustified(20) +
               QStringLiteral("MODE : %1").arg(mode).leftJustified(16) +
               QStringLiteral("DIGITS : %1").arg(digits).leftJustified(18) +
               QStringLiteral("LENGTH : %1").arg(length).leftJustified(18) + "DISPLAY : " + display;
    };
    auto blank = [&](int number) {
        return entry(QString::number(number), {}, {}, {}, {}, {});
    };
    // The ten entries the sheet shows, blank where `printed` has none.
    auto shown = [&](const QMap<int, QString>& printed) {
        QStringList lines;
        for (int number = 1; number <= kEntries; ++number)
            lines << printed.value(number, blank(number));
        return lines;
    };

    // Out of entry order; entry 255 left out; entry 11, past the rows,
    // without a name and with empty fields, printed as the sheet shows
    // such fields; a choice longer than its width kept apart from the
    // next caption; the entries without a record blank among them.
    QTest::newRow("records among the shown entries")
        << QStringList{"11, NULL, 255, 255, NULL, 1", "255, 'HIDDEN', 1, 1, 1, 1",
                       "0, ' ALPHA ', 1, 3, 4, 1", "3, 'LONGNAME', 3, 12, 20, 0"}
        << shown({{1, entry("1", "ALPHA", "ON", "3", "4", "ON")},
                  {4, "( 4) NAME : LONGNAME     MODE : AUTOMATIC MODE  DIGITS : 12       "
                      "LENGTH : 20       DISPLAY : OFF"}}) +
               QStringList{entry("12", "", "OFF", "0", "0", "ON")};
    // An empty table prints every entry the sheet shows.
    QTest::newRow("empty table") << QStringList{} << shown({});
}

void Mmc810PortEntriesTest::print()
{
    QFETCH(QStringList, records);
    QFETCH(QStringList, lines);

    EntrySheet sheet;
    QVERIFY(sheet.state.gWorkDb.execute(QStringLiteral("DELETE FROM \"824\"")));
    if (!records.isEmpty())
        QVERIFY(sheet.state.gWorkDb.executeScript(recordRows(kMmc, records),
                                                  QStringLiteral("records")));
    QCOMPARE(printedLines(sheet, kMmc), lines);
}

VARNIK_TEST_MAIN(Mmc810PortEntriesTest)

} // namespace mmc810_port_entries_test

#include "mmc810_port_entries_test.moc"
