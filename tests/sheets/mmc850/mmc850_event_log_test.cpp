// The event log 997: the time-stamp and data texts, the rows of the shown
// log, the save of the clear marks of the shown log alone, the print of
// both logs and the preview of the shown one.

#include <QtTest>

#include "support/test_main.h"

#include "mmc850_fixture.h"

namespace mmc850_event_log_test {

namespace m850 = mmc850test;

namespace {

constexpr int kSheet = 997;
// Escaped: "??-" would read as a trigraph.
const QString kNoDate = QStringLiteral("\?\?\?\?-\?\?-\?\?");

QString eventLogSheet()
{
    const QStringList row0{"NO", "CLEAR", "DATE", "TIME", "EVENT", "VALUE", "DATA"};
    QStringList captions;
    for (int col = 0; col < 22; ++col)
        captions << row0.value(col) << QString();
    QString sql = layoutRows(kSheet, QStringLiteral("01"), 1, 2, 22, 2, captions);
    sql += captionRow(kSheet, 301, QStringLiteral("LOG"));
    const QList<QPair<int, QString>> words{
        {0, "KEEP"}, {1, "CLEAR"}, {10, "POWER ON"}, {11, "WATCHDOG"}, {26, "ADDRESS ERROR"}};
    for (const auto& [id, word] : words)
        sql += itemWordRow(kSheet, id, word);
    return sql;
}

// One record of table 997; the data bytes are 17 (0x11) where not given.
struct Entry
{
    QString item = "0";
    QString clear = "0";
    QString index = "0";
    // second, minute, hour, day, month, year - 2000
    QStringList stamp{"3", "5", "9", "7", "3", "5"};
    QString code = "0";
    QString value = "4";
    QMap<int, QString> data;
};

QString entryRow(const Entry& entry)
{
    QStringList values{entry.item, entry.clear, "0", entry.index};
    values << entry.stamp << entry.code << entry.value;
    for (int byte = 0; byte < 128; ++byte)
        values << entry.data.value(byte, QStringLiteral("17"));
    return recordRows(kSheet, {values.join(QStringLiteral(", "))});
}

QString entryRows(const QList<Entry>& entries)
{
    QString sql;
    for (const Entry& entry : entries)
        sql += entryRow(entry);
    return sql;
}

QString repeated(const QString& text, int times)
{
    return text.repeated(times);
}

struct LogSheet : FamilySheet
{
    explicit LogSheet(const QString& rows) : FamilySheet(eventLogSheet(), rows, 1, 1)
    {
        state.gDbVersion = 210;
        state.gLangTexts = m850::texts();
        state.gLangTexts.insert(10000, 0, QStringLiteral("None"));
        registerMmc850Family(registry);
    }

    // Opens the sheet on log `group` as a change of the group selector does.
    void showLog(int group)
    {
        show(kSheet);
        if (group == 0)
            return;
        form.cboGroup.setText(form.cboGroup.List(group));
        SetSheetForEachMMC(*context, kSheet, 0, group);
    }

    Result<void> saveLog(int group)
    {
        int mmc = kSheet;
        return SaveSheetForEachMMC(*context, mmc, 0, group);
    }

    // Columns 0 to 5 of the data rows.
    QStringList entryCells()
    {
        QStringList rows;
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row) {
            QStringList cells;
            for (int col = 0; col <= 5; ++col)
                cells << grid().TextMatrix(row, col);
            rows << cells.join(u'|');
        }
        return rows;
    }

    // "item|index|clear" of every record in table order.
    QStringList marks()
    {
        QStringList rows;
        auto table = state.gWorkDb.openQuery(
            QStringLiteral("SELECT \"item\", \"index\", \"clear\" FROM \"997\" ORDER BY rowid"));
        for (table->moveFirst(); !table->isEOF(); table->moveNext())
            rows << table->value(0).toString() + u'|' + table->value(1).toString() + u'|' +
                        table->value(2).toString();
        return rows;
    }
};

} // namespace

class Mmc850EventLogTest : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void display();
    void emptyLog();
    void save_data();
    void save();
    void markShownAfterSwitchingLogs();
    void printFile();
    void printRestartsOnly();
    void printWideStampKeepsItsBlanks();
    void preview();
};

// One helper makes the stamp and data texts of the sheet and the file.
void Mmc850EventLogTest::texts_data()
{
    QTest::addColumn<QStringList>("stamp");
    QTest::addColumn<QString>("byte"); // data byte 0
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("cell");     // column 6
    QTest::addColumn<QString>("fileData"); // the data of file line 3

    const QString rest = repeated(QStringLiteral("0101"), 7);
    const QString fileRest = repeated(QStringLiteral("01 01 "), 7);
    QTest::newRow("every time byte empty, byte 3A")
        << QStringList{"255", "255", "255", "255", "255", "255"} << "58" << kNoDate << "??:??:??"
        << "030A" + rest << "03 0A " + fileRest;
    QTest::newRow("Null time bytes, Null data byte")
        << QStringList{"NULL", "NULL", "NULL", "NULL", "NULL", "NULL"} << "NULL" << kNoDate
        << "??:??:??"
        << "0000" + rest << "00 00 " + fileRest;
    QTest::newRow("a full stamp: two digits each, year 2005")
        << QStringList{"3", "5", "9", "7", "3", "5"} << "0"
        << "2005-03-07"
        << "09:05:03"
        << "0000" + rest << "00 00 " + fileRest;
    QTest::newRow("empty parts among others, byte FF")
        << QStringList{"255", "59", "NULL", "31", "12", "99"} << "255"
        << "2099-12-31"
        << "??:59:??"
        << "0F0F" + rest << "0F 0F " + fileRest;
    QTest::newRow("month 3 and second 7, year 0")
        << QStringList{"7", "0", "23", "255", "3", "0"} << "160"
        << "2000-03-??"
        << "23:00:07"
        << "0A00" + rest << "0A 00 " + fileRest;
}

void Mmc850EventLogTest::texts()
{
    QFETCH(QStringList, stamp);
    QFETCH(QString, byte);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, cell);
    QFETCH(QString, fileData);

    LogSheet sheet(entryRow({.stamp = stamp, .data = {{0, byte}}}));
    sheet.showLog(0);
    QCOMPARE(sheet.grid().TextMatrix(2, 2), date);
    QCOMPARE(sheet.grid().TextMatrix(2, 3), time);
    QCOMPARE(sheet.grid().TextMatrix(2, 6), cell);
    QCOMPARE(sheet.grid().TextMatrix(2, 21), repeated(QStringLiteral("0101"), 8));

    const QStringList lines = printedLines(sheet, kSheet);
    QCOMPARE(lines.size(), 1 + 18 + 1);
    QVERIFY2(lines.at(1).contains(": " + date + ' '), qPrintable(lines.at(1)));
    QVERIFY2(lines.at(1).contains(": " + time + ' '), qPrintable(lines.at(1)));
    QCOMPARE(lines.at(3), "      DATA: " + fileData);
}

// Entries in index order from 1; the stored mark shows as its word; an entry
// without an index gets no row; the event word and value by their empties.
void Mmc850EventLogTest::display()
{
    LogSheet sheet(entryRows({
        {.clear = "1", .index = "5", .code = "1", .value = "255"},
        {.index = "0", .code = "32767", .value = "32767"},
        {.index = "NULL", .code = "16"},
        {.index = "2", .code = "32760", .value = "NULL"},
        {.index = "3", .code = "7", .value = "0"},
        {.item = "1", .index = "0", .code = "16", .value = "9"},
    }));
    sheet.showLog(0);
    QCOMPARE(sheet.entryCells(),
             (QStringList{"1|KEEP|2005-03-07|09:05:03||32767", "3|KEEP|2005-03-07|09:05:03||None",
                          "4|KEEP|2005-03-07|09:05:03||0",
                          "6|CLEAR|2005-03-07|09:05:03|WATCHDOG|None"}));
    QCOMPARE(sheet.ui.scripted.shown, QStringList());
    QVERIFY(sheet.form.buttonEnabled(SheetForm::kSaveButton));
    QCOMPARE(sheet.grid().TextMatrix(1, 6), QStringLiteral("00 ~ 0F"));
    QCOMPARE(sheet.grid().TextMatrix(1, 21), QStringLiteral("F0 ~ FF"));

    sheet.showLog(1);
    QCOMPARE(sheet.entryCells(), (QStringList{"1|KEEP|2005-03-07|09:05:03|ADDRESS ERROR|9"}));
}

// A log without entries (the other has some) shows its header rows alone,
// tells so and offers neither Save nor Print.
void Mmc850EventLogTest::emptyLog()
{
    LogSheet sheet(entryRow({.item = "1"}));
    sheet.showLog(0);
    QCOMPARE(sheet.grid().Rows(), 2);
    QCOMPARE(sheet.ui.scripted.shown, QStringList{"There is no data for this selection."});
    QVERIFY(!sheet.form.buttonEnabled(SheetForm::kSaveButton));
    QVERIFY(!sheet.form.buttonEnabled(SheetForm::kPrintButton));
}

void Mmc850EventLogTest::save_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("row"); // typed into; 0 for none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QString>("refusal");

    // As stored: log 0 entries 0 and 2 (2 marked) and one without an index
    // (marked); log 1 entry 0 marked and entry 300, past a byte, without a
    // mark.
    const QStringList stored{"0|2|1", "0|0|0", "0||1", "1|0|1", "1|300|"};
    QTest::newRow("the marking word stores 1, untouched rows and the other log keep theirs")
        << 0 << 2 << "clear" << QStringList{"0|2|1", "0|0|1", "0||1", "1|0|1", "1|300|"} << "";
    QTest::newRow("untouched rows, their marks shown, keep them") << 0 << 0 << "" << stored << "";
    QTest::newRow("a blank cell stores 0")
        << 0 << 3 << "  " << QStringList{"0|2|0", "0|0|0", "0||1", "1|0|1", "1|300|"} << "";
    QTest::newRow("the other log, the keep word typed over a shown mark takes it back")
        << 1 << 2 << "KEEP" << QStringList{"0|2|1", "0|0|0", "0||1", "1|0|0", "1|300|"} << "";
    QTest::newRow("the marking word typed over itself keeps the mark")
        << 1 << 2 << "CLEAR" << stored << "";
    QTest::newRow("the other log")
        << 1 << 2 << "  " << QStringList{"0|2|1", "0|0|0", "0||1", "1|0|0", "1|300|"} << "";
    QTest::newRow("an entry past a byte, found by its index")
        << 1 << 3 << "CLEAR" << QStringList{"0|2|1", "0|0|0", "0||1", "1|0|1", "1|300|1"} << "";
    QTest::newRow("a word of no item refuses")
        << 0 << 3 << "gone" << stored
        << "MMC 997, row 2, column CLEAR: \"gone\" is not one of the words this column takes.";
    QTest::newRow("an event word is no clear word")
        << 0 << 2 << "power on" << stored
        << "MMC 997, row 1, column CLEAR: \"power on\" is not one of the words this column "
           "takes.";
}

void Mmc850EventLogTest::save()
{
    QFETCH(int, group);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QStringList, marks);
    QFETCH(QString, refusal);

    LogSheet sheet(entryRows({{.clear = "1", .index = "2"},
                              {.index = "0"},
                              {.clear = "1", .index = "NULL"},
                              {.item = "1", .clear = "1", .index = "0"},
                              {.item = "1", .clear = "NULL", .index = "300"}}));
    sheet.showLog(group);
    if (row > 0)
        sheet.grid().setTextMatrix(row, 1, typed);
    const Result<void> saved = sheet.saveLog(group);
    QCOMPARE(saved ? QString() : saved.error().message, refusal);
    QCOMPARE(sheet.marks(), marks);
}

// Entry 5 marked and saved, the other log shown and then this one again:
// entry 5 shows its mark, so that only what the sheet shows goes on the next
// save on-line (every entry stored with mark 1 does).
void Mmc850EventLogTest::markShownAfterSwitchingLogs()
{
    LogSheet sheet(entryRows({{.index = "4"}, {.index = "6"}, {.item = "1", .index = "0"}}));
    sheet.showLog(0);
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("CLEAR")); // entry 5
    QVERIFY_RESULT(sheet.saveLog(0));
    sheet.showLog(1);
    sheet.showLog(0);
    QCOMPARE(sheet.entryCells().value(0).section(u'|', 0, 1), QStringLiteral("5|CLEAR"));
    QCOMPARE(sheet.entryCells().value(1).section(u'|', 0, 1), QStringLiteral("7|KEEP"));

    sheet.grid().setTextMatrix(2, 1, QStringLiteral("KEEP"));
    sheet.grid().setTextMatrix(3, 1, QStringLiteral("CLEAR")); // entry 7
    QVERIFY_RESULT(sheet.saveLog(0));
    QCOMPARE(sheet.marks(), (QStringList{"0|4|0", "0|6|1", "1|0|0"}));
}

// Both logs: entries without an index (Null or 255) print nothing; the
// value prints plus one, nothing for 32767, as the event word for 32767.
void Mmc850EventLogTest::printFile()
{
    LogSheet sheet(entryRows({
        {.index = "41", .code = "32767", .value = "32767", .data = {{0, "58"}, {127, "NULL"}}},
        {.index = "255"},
        {.index = "0", .code = "0", .value = "4"},
        {.index = "NULL"},
        {.item = "1",
         .index = "1",
         .stamp = {"255", "255", "255", "255", "255", "255"},
         .code = "16",
         .value = "NULL"},
    }));
    const QString blanks(26, u' ');
    const QString ones = repeated(QStringLiteral("01 01 "), 8);
    auto entryLines = [&](const QString& first, const QString& event, const QString& data,
                          const QString& last) {
        QStringList lines{first, "      EVENT : " + event, "      DATA: " + data};
        for (int line = 4; line < 18; ++line)
            lines << blanks + ones;
        lines << blanks + last;
        return lines;
    };
    QStringList expected{"[ TITLE ]", "( Restart ) "};
    expected << entryLines("(  1) DATE  : 2005-03-07     TIME: 09:05:03       VALUE: 5", "POWER ON",
                           ones, ones);
    expected << entryLines("( 42) DATE  : 2005-03-07     TIME: 09:05:03       VALUE: ", "",
                           "03 0A " + repeated(QStringLiteral("01 01 "), 7),
                           repeated(QStringLiteral("01 01 "), 7) + "00 00 ");
    expected << "( S/W Exception ) ";
    expected << entryLines("(  2) DATE  : " + kNoDate + "     TIME: ??:??:??       VALUE: ",
                           "ADDRESS ERROR", ones, ones);
    expected << ""
             << "";
    QCOMPARE(printedSection(sheet, kSheet), expected);

    LogSheet empty{QString()};
    QCOMPARE(printedSection(empty, kSheet),
             (QStringList{"[ TITLE ]", "There is no data for this selection.", ""}));
}

void Mmc850EventLogTest::printRestartsOnly()
{
    LogSheet sheet(entryRow({.index = "0"}));
    const QStringList lines = printedSection(sheet, kSheet);
    QCOMPARE(lines.size(), 2 + 18 + 1 + 2);
    QCOMPARE(lines.at(1), QStringLiteral("( Restart ) "));
    QCOMPARE(lines.at(20),
             QStringLiteral("( S/W Exception ) There is no data for this selection."));
}

// A date and a time wider than their fields still stand apart from the
// labels after them.
void Mmc850EventLogTest::printWideStampKeepsItsBlanks()
{
    LogSheet sheet(
        entryRow({.index = "0", .stamp = {"30000", "30000", "30000", "30000", "30000", "5"}}));
    QCOMPARE(printedSection(sheet, kSheet).at(2),
             QStringLiteral("(  1) DATE  : 2005-30000-30000 TIME: 30000:30000:30000 VALUE: 5"));
}

// The group line, then the shown rows; a row hidden by the range selection
// is left out, and with every row hidden the group line stands alone.
void Mmc850EventLogTest::preview()
{
    LogSheet sheet(entryRows({{.index = "0", .code = "0", .value = "4", .data = {{0, "58"}}},
                              {.index = "1", .code = "1"}}));
    sheet.showLog(0);
    const PreviewSheet shown{.groupLabel = "LOG", .groupText = "Restart ", .groupIndex = 0};
    Grid copy = sheet.grid();
    copy.setRowHeight(3, 0);
    QStringList expected{
        "( LOG : Restart )",
        "(  1) DATE: 2005-03-07  09:05:03     EVENT: " +
            QStringLiteral("POWER ON").leftJustified(30) + "VALUE: 4",
        "    DATA: 030A0101010101010101010101010101 01010101010101010101010101010101"};
    for (int line = 0; line < 7; ++line)
        expected << QString(24, u' ') + repeated(QStringLiteral("0101"), 8) + u' ' +
                        repeated(QStringLiteral("0101"), 8);
    QCOMPARE(previewedLines(sheet, kSheet, shown, &copy), expected);

    copy.setRowHeight(2, 0);
    QCOMPARE(previewedLines(sheet, kSheet, shown, &copy), QStringList{"( LOG : Restart )"});
}

VARNIK_TEST_MAIN(Mmc850EventLogTest)
} // namespace mmc850_event_log_test
#include "mmc850_event_log_test.moc"
