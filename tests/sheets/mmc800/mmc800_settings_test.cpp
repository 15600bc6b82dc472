// The settings record 805: 76 settings of one record, a row each, hidden by
// reserved captions, the country and the system kind; kinds 17 and 18 keep
// four options at the front of the record. The save edits the record in
// place; the print writes it by caption number, the preview by group heads.

#include <QtTest>

#include "support/test_main.h"

#include "mmc800_fixture.h"

namespace mmc800_settings_test {

using mmc800test::Mmc800Sheet;

namespace {

constexpr int kFields = 76;

// The record with the given fields set and the others Null.
QString record(const QMap<int, QString>& fields)
{
    QStringList values;
    for (int k = 0; k < kFields; ++k)
        values << fields.value(k, QStringLiteral("NULL"));
    return recordRows(805, {values.join(QStringLiteral(", "))});
}

QString padded(const QString& text, int width)
{
    return text + QString(width - text.size(), u' ');
}

// The rows of the grid not hidden, as ranges: "1-7,9-15".
QString shownRows(const Grid& grid)
{
    QStringList ranges;
    int start = -1;
    for (int row = grid.FixedRows(); row <= grid.Rows(); ++row) {
        const bool shown = row < grid.Rows() && grid.RowHeight(row) != 0;
        if (shown && start < 0)
            start = row;
        if (!shown && start >= 0) {
            ranges << (start == row - 1 ? QString::number(start)
                                        : QStringLiteral("%1-%2").arg(start).arg(row - 1));
            start = -1;
        }
    }
    return ranges.join(u',');
}

QString fieldOf(Mmc800Sheet& sheet, int field)
{
    const QStringList rows = sheet.stored(805);
    return rows.size() == 1 ? rows.first().section(u'|', field, field) : QStringLiteral("?");
}

const QString kAllButReserved = QStringLiteral("1-7,9-15,17-23,25-31,33-39,41-47,49-55,57-63,65-");

} // namespace

class Mmc800SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void hiddenRows_data();
    void hiddenRows();
    void display();
    void saveFromDefaults();
    void valueWithoutWordKept();
    void shortRecord_data();
    void shortRecord();
    void shortRecordSaveTouchesItsFields();
    void laterRecordKept_data();
    void laterRecordKept();
    void refused_data();
    void refused();
    void print_data();
    void print();
    void preview();
};

void Mmc800SettingsTest::hiddenRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("shown");
    QTest::newRow("kind 5") << 5 << 2 << kAllButReserved + "76";
    QTest::newRow("kind 5, country 1") << 5 << 1 << kAllButReserved + "72,76";
    QTest::newRow("kind 12, country 1") << 12 << 1 << kAllButReserved + "72";
    QTest::newRow("kind 17") << 17 << 2 << "10-11,18-19,65-72";
    QTest::newRow("kind 18") << 18 << 2 << "10,12,26,28,65-72";
    QTest::newRow("kind 20") << 20 << 2 << "10-11,18-19,65-75";
}

void Mmc800SettingsTest::hiddenRows()
{
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(QString, shown);

    Mmc800Sheet sheet(QString(), kind);
    sheet.state.gCountryCode = country;
    sheet.show(805);
    QCOMPARE(shownRows(sheet.grid()), shown);
}

void Mmc800SettingsTest::display()
{
    // A code without a word shows blank; an empty field its row's default.
    Mmc800Sheet sheet(record({{0, "1"}, {2, "9"}, {64, "4"}, {73, "255"}, {74, "6"}}), 5);
    sheet.show(805);
    const Grid& grid = sheet.grid();
    const QStringList shown{grid.TextMatrix(1, 2),  grid.TextMatrix(2, 2),  grid.TextMatrix(3, 2),
                            grid.TextMatrix(65, 2), grid.TextMatrix(66, 2), grid.TextMatrix(73, 2),
                            grid.TextMatrix(74, 2), grid.TextMatrix(75, 2), grid.TextMatrix(76, 2)};
    QCOMPARE(shown, (QStringList{"ON", "OFF", "", "4", "0", "5", "ON", "FAST", "3"}));
}

void Mmc800SettingsTest::saveFromDefaults()
{
    // Left as shown, or a cell typed over and given back its text, a table
    // without a record stays so; once a cell is typed over, every row
    // stores what it shows.
    Mmc800Sheet sheet(QString(), 5);
    sheet.show(805);
    QVERIFY_RESULT(sheet.save(805));
    QCOMPARE(sheet.stored(805), QStringList());
    sheet.type(2, 2, QStringLiteral("ON"));
    sheet.type(2, 2, QStringLiteral("OFF"));
    QVERIFY_RESULT(sheet.save(805));
    QCOMPARE(sheet.stored(805), QStringList());
    sheet.type(66, 2, QStringLiteral("1"));
    QVERIFY_RESULT(sheet.save(805));
    QStringList expected(kFields, QStringLiteral("0"));
    expected[65] = "1";
    expected[72] = "5";
    expected[73] = "1";
    expected[75] = "3";
    QCOMPARE(sheet.stored(805), QStringList{expected.join(u'|')});
}

void Mmc800SettingsTest::valueWithoutWordKept()
{
    // Codes without a word, in a shown row and in a hidden reserved row,
    // and an empty field shown as its default come back from a save
    // unchanged.
    Mmc800Sheet sheet(record({{2, "9"}, {7, "12"}, {0, "1"}}), 5);
    sheet.show(805);
    sheet.type(1, 2, "low");
    QVERIFY_RESULT(sheet.save(805));
    QCOMPARE(fieldOf(sheet, 0), "2");
    QCOMPARE(fieldOf(sheet, 2), "9");
    QCOMPARE(fieldOf(sheet, 7), "12");
    QCOMPARE(fieldOf(sheet, 1), "<null>");
}

void Mmc800SettingsTest::shortRecord_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");
    // Row 10 reads field 0 whatever field 9 holds.
    QTest::newRow("field 9 empty, field 0 set") << record({{0, "1"}, {9, "255"}}) << "ON"
                                                << "1";
    QTest::newRow("field 0 empty, field 9 set: left as shown, stays empty")
        << record({{9, "3"}}) << "OFF"
        << "<null>";
    QTest::newRow("no record: left as shown, none written") << QString() << "OFF"
                                                            << "?";
}

void Mmc800SettingsTest::shortRecord()
{
    QFETCH(QString, rows);
    QFETCH(QString, shown);
    QFETCH(QString, saved);

    Mmc800Sheet sheet(rows, 17);
    sheet.show(805);
    QCOMPARE(sheet.grid().TextMatrix(10, 2), shown);
    QVERIFY_RESULT(sheet.save(805));
    QCOMPARE(fieldOf(sheet, 0), saved);
}

void Mmc800SettingsTest::shortRecordSaveTouchesItsFields()
{
    QMap<int, QString> fields;
    for (int k = 0; k < kFields; ++k)
        fields.insert(k, QStringLiteral("2"));
    Mmc800Sheet sheet(record(fields), 17);
    sheet.show(805);
    sheet.type(10, 2, "on");
    sheet.type(11, 2, "high");
    sheet.type(18, 2, "auto");
    sheet.type(19, 2, "fast");
    sheet.type(65, 2, "7");
    QVERIFY_RESULT(sheet.save(805));
    QStringList expected(kFields, QStringLiteral("2"));
    expected[0] = "1";
    expected[1] = "3";
    expected[3] = "4";
    expected[4] = "6";
    expected[64] = "7";
    QCOMPARE(sheet.stored(805), QStringList{expected.join(u'|')});
}

// A table holding a second record: the save writes the changed field over
// the first and keeps the second as stored.
void Mmc800SettingsTest::laterRecordKept_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row"); // -1: left as shown
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("saved");

    QTest::newRow("left as shown") << 5 << -1 << "" << 0 << "2";
    QTest::newRow("a digit") << 5 << 65 << "7" << 64 << "7";
    QTest::newRow("a word") << 5 << 1 << "high" << 0 << "3";
    QTest::newRow("kind 17, an option at the front") << 17 << 10 << "on" << 0 << "1";
}

void Mmc800SettingsTest::laterRecordKept()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, field);
    QFETCH(QString, saved);

    QMap<int, QString> first;
    QMap<int, QString> second;
    for (int k = 0; k < kFields; ++k) {
        first.insert(k, QStringLiteral("2"));
        second.insert(k, k % 3 == 0 ? QStringLiteral("NULL") : QString::number(k % 7));
    }
    Mmc800Sheet sheet(record(first) + record(second), kind);
    const QStringList before = sheet.stored(805);
    QCOMPARE(before.size(), 2);
    sheet.show(805);
    if (row >= 0)
        sheet.type(row, 2, typed);
    QVERIFY_RESULT(sheet.save(805));
    QStringList firstSaved = before.first().split(u'|');
    firstSaved[field] = saved;
    QCOMPARE(sheet.stored(805), (QStringList{firstSaved.join(u'|'), before.last()}));
}

void Mmc800SettingsTest::refused_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no word of the sheet") << 3 << "loud"
                                          << "is not one of the words this column takes.";
    QTest::newRow("a digit row") << 65 << "12"
                                 << "is not a number this field can hold (0 to 9).";
    QTest::newRow("the last row") << 76 << "8"
                                  << "is not a number this field can hold (0 to 7).";
}

void Mmc800SettingsTest::refused()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, reason);

    Mmc800Sheet sheet(record({{0, "1"}}), 5);
    const QStringList before = sheet.stored(805);
    sheet.show(805);
    sheet.type(row, 2, typed);
    const Result<void> saved = sheet.save(805);
    QVERIFY(!saved);
    QCOMPARE(
        saved.error().message,
        QStringLiteral("MMC 805, row %1, column VALUE: \"%2\" %3").arg(row).arg(typed, reason));
    QCOMPARE(sheet.stored(805), before);
}

void Mmc800SettingsTest::print_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");

    // An empty field prints the default its row shows.
    const QString digits = " DGT : 0(3)   1(0)   2(0)   3(0)   4(0)   5(0)   6(0)   7(0)   ";
    // Fields 7 and 15, reserved, are left out; each group prints under the
    // caption the sheet names it by; a word filling its width (field 9)
    // stands apart from the next label.
    const QStringList titles{"TONE", "RING", "DIAL", "HOLD", "XFER", "CONF", "PARK", "MISC"};
    const QStringList firstGroups[] = {{"ON", "OFF", "LOW", "LOW", "HIGH", "OFF", "OFF"},
                                       {"HIGH", "MANUAL  ", "OFF", "OFF", "OFF", "OFF", "OFF"}};
    QStringList full;
    for (int group = 0; group < 8; ++group) {
        full << u'(' + titles.at(group) + u')';
        QString line;
        for (int entry = 0; entry < 7; ++entry)
            line += QStringLiteral("T%1  :").arg(entry + 1) +
                    padded(group < 2 ? firstGroups[group].at(entry) : "OFF", 6);
        full << line;
    }
    // The options among the closing fields print their words, as the
    // sheet shows them.
    full << digits << "FLASH TIME  :4   HOLD MUSIC  :ON   BUSY TONE   :OFF   PAD         :3   ";
    QTest::newRow("kind 5, empty fields") << 5 << full;
    QTest::newRow("kind 17") << 17
                             << QStringList{"(RING) T2  : ON", "(RING) T3  : OFF",
                                            "(DIAL) T2  : LOW", "(DIAL) T3  : HIGH", digits};
    QTest::newRow("kind 18") << 18
                             << QStringList{"(RING) RING: ON", "(RING) T4  : LOW",
                                            "(HOLD) T2  : OFF", "(HOLD) HOLD: HIGH", digits};
}

void Mmc800SettingsTest::print()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lines);

    Mmc800Sheet sheet(record({{0, "1"},
                              {2, "2"},
                              {3, "2"},
                              {4, "3"},
                              {8, "3"},
                              {9, "5"},
                              {64, "3"},
                              {72, "4"},
                              {73, "1"}}),
                      kind);
    QCOMPARE(printedSection(sheet, 805), (QStringList{"[ TITLE ]"} + lines + QStringList{"", ""}));
}

void Mmc800SettingsTest::preview()
{
    // The hidden head of the second group drops its visible rows too.
    Mmc800Sheet sheet(record({{1, "1"}}), 5);
    sheet.state.gCountryCode = 2;
    sheet.show(805);
    Grid copy(sheet.grid());
    copy.setRowHeight(9, 0);
    copy.setRowHeight(3, 0);
    QStringList lines{"(TONE) T1  : OFF   T2  : ON   T4  : OFF   T5  : OFF   T6  : OFF   ",
                      "       T7  : OFF   "};
    for (const QString group : {"DIAL", "HOLD", "XFER", "CONF", "PARK", "MISC"})
        lines << "(" + group + ") T1  : OFF   T2  : OFF   T3  : OFF   T4  : OFF   T5  : OFF   "
              << "       T6  : OFF   T7  : OFF   ";
    lines << "(DGT) 0: 0   1: 0   2: 0   3: 0   4: 0   5: 0   6: 0   7: 0   "
          << padded("FLASH TIME", 17) + ": 5" << padded("HOLD MUSIC", 17) + ": ON"
          << padded("BUSY TONE", 17) + ": OFF" << padded("PAD LEVEL", 17) + ": 3";
    QCOMPARE(previewedLines(sheet, 805, {}, &copy), lines);
}

VARNIK_TEST_MAIN(Mmc800SettingsTest)
} // namespace mmc800_settings_test
#include "mmc800_settings_test.moc"
