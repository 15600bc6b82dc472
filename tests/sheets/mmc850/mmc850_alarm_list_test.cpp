// The alarm list 852: the sheet shows the table order and the print to
// file the order of the ring; a code of no value shows word 0; the save
// rewrites the table in grid order and refuses what it cannot store.

#include <QtTest>

#include "support/test_main.h"

#include "lists_fixture.h"
#include "sheet/editable_cells.h"
#include "sheet_sources.h"

namespace mmc850_alarm_list_test {

using liststest::Sheet;

namespace {

// Entries 5, 1 and 100 in table order; rings 3, 1 and 255 (and Null).
const QString kAlarms = recordRows(
    852, {"4, 3, 0, 'KITCHEN  ', NULL", "0, 1, 1, '  ', 'Wake up'", "99, 255, NULL, NULL, 'x'"});

} // namespace

class Mmc850AlarmListTest : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void save_data();
    void save();
    void writesChangedRecordsAlone();
    void textsCountBytesOfTheCodePage_data();
    void textsCountBytesOfTheCodePage();
    void printFile();
    void preview();
    void cellsEditable();
};

void Mmc850AlarmListTest::display_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("no record: the layout") << "" << QStringList{"||||"};
    QTest::newRow("table order, blanks kept, no value as word 0")
        << kAlarms
        << QStringList{"5|CHIME|NONE|KITCHEN  |", "1|BELL|BELL||Wake up", "100|NONE|NONE||x"};
    QTest::newRow("no entry") << recordRows(852, {"255, 4, 2, 'A', 'B'"})
                              << QStringList{"256|MELODY|TONE|A|B"};
}

void Mmc850AlarmListTest::display()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, shown);

    Sheet sheet(rows);
    sheet.show(852);
    QCOMPARE(sheet.shown(), shown);
    if (!rows.isEmpty()) {
        QCOMPARE(sheet.grid().cellAlignmentAt(1, 4), GridAlign::LeftCenter);
        QVERIFY(sheet.grid().cellAlignmentAt(1, 3) != GridAlign::LeftCenter);
    }
}

void Mmc850AlarmListTest::save_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("typed"); // "row|col|text"
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("refusal");

    const QStringList asStored{"4|3|0|KITCHEN  |<null>", "0|1|1|  |Wake up",
                               "99|255|<null>|<null>|x"};
    // Cells left as shown keep what they hold: blanks, Nulls, 255.
    QTest::newRow("untouched, in grid order as stored")
        << kAlarms << QStringList{} << asStored << "";
    QTest::newRow("a changed word and entry")
        << kAlarms << QStringList{"2|2|melody", "2|0|7"}
        << QStringList{"4|3|0|KITCHEN  |<null>", "6|1|4|  |Wake up", "99|255|<null>|<null>|x"}
        << "";
    QTest::newRow("no entry kept") << recordRows(852, {"255, 4, 2, 'A', 'B'"}) << QStringList{}
                                   << QStringList{"255|4|2|A|B"} << "";
    // An emptied row holds no entry and no code.
    QTest::newRow("an emptied row")
        << kAlarms << QStringList{"3|0|", "3|1|", "3|2|", "3|4|"}
        << QStringList{"4|3|0|KITCHEN  |<null>", "0|1|1|  |Wake up", "<null>|255|255|<null>|"}
        << "";
    // The row the layout gives over an empty table, a name typed into it.
    QTest::newRow("the layout's row given a name")
        << "" << QStringList{"1|3|12"} << QStringList{"<null>|255|255|12|"} << "";
    QTest::newRow("an entry past a byte")
        << kAlarms << QStringList{"3|0|258"} << asStored
        << "MMC 852, row 3, column ENTRY: \"258\" is not a number from 1 to 256.";
    QTest::newRow("no word of the column")
        << kAlarms << QStringList{"1|2|LOUD"} << asStored
        << "MMC 852, row 1, column RECALL: \"LOUD\" is not one of the words this column takes.";
    QTest::newRow("a name longer than its field")
        << kAlarms << QStringList{"2|3|ABCDEFGHIJKLM"} << asStored
        << "MMC 852, row 2, column NAME: \"ABCDEFGHIJKLM\" is longer than its field.";
}

void Mmc850AlarmListTest::save()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, refusal);

    Sheet sheet(rows);
    sheet.show(852);
    for (const QString& edit : typed) {
        const QStringList parts = edit.split(u'|');
        sheet.grid().setTextMatrix(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2));
    }
    const Result<void> saved = sheet.save(852);
    QCOMPARE(saved ? QString() : saved.error().message, refusal);
    QCOMPARE(sheet.stored(852), stored);
}

// A save writes over the record of the row changed, in place, and over no
// other; an untouched save writes nothing.
void Mmc850AlarmListTest::writesChangedRecordsAlone()
{
    Sheet sheet(kAlarms);
    sheet.show(852);
    int before = sheet.rowsWritten();
    QVERIFY_RESULT(sheet.save(852));
    QCOMPARE(sheet.rowsWritten() - before, 0);

    sheet.grid().setTextMatrix(2, 3, QStringLiteral("GARDEN"));
    before = sheet.rowsWritten();
    QVERIFY_RESULT(sheet.save(852));
    QCOMPARE(sheet.rowsWritten() - before, 1);
    QCOMPARE(sheet.stored(852), (QStringList{"4|3|0|KITCHEN  |<null>", "0|1|1|GARDEN|Wake up",
                                             "99|255|<null>|<null>|x"}));
}

void Mmc850AlarmListTest::textsCountBytesOfTheCodePage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    // Under Korean a Hangul letter is two bytes of the name's twelve.
    QTest::newRow("six Hangul letters fill the name") << 1 << 3 << "가나다라마바" << true;
    QTest::newRow("seven Hangul letters are fourteen bytes") << 1 << 3 << "가나다라마바사" << false;
    QTest::newRow("ten Hangul letters are twenty bytes")
        << 1 << 3 << "가나다라마바사아자차" << false;
    QTest::newRow("Hangul and Latin to the byte") << 1 << 3 << "가나다라마AB" << true;
    QTest::newRow("nine Hangul letters overflow the message")
        << 1 << 4 << "가나다라마바사아자" << false;
    QTest::newRow("twelve Latin letters under English") << 0 << 3 << "ABCDEFGHIJKL" << true;
}

void Mmc850AlarmListTest::textsCountBytesOfTheCodePage()
{
    QFETCH(int, language);
    QFETCH(int, col);
    QFETCH(QString, text);
    QFETCH(bool, taken);

    Sheet sheet(kAlarms);
    sheet.state.gUseLang = quint8(language);
    sheet.show(852);
    const QStringList before = sheet.stored(852);
    sheet.grid().setTextMatrix(2, col, text);
    const Result<void> saved = sheet.save(852);
    QCOMPARE(bool(saved), taken);
    if (taken) {
        QVERIFY(sheet.stored(852).join(u'\n').contains(text));
    } else {
        QVERIFY(saved.error().message.startsWith(QStringLiteral("MMC 852, row 2")));
        QCOMPARE(sheet.stored(852), before);
    }
}

void Mmc850AlarmListTest::printFile()
{
    // Ring order: the record of no entry (ring 0) is left out.
    Sheet sheet(kAlarms + recordRows(852, {"255, 0, 0, 'HIDDEN', ''"}));
    QCOMPARE(printedSection(sheet, 852),
             (QStringList{"[ TITLE ]", "(  1) NAME        :              MESSAGE     : Wake up",
                          "      RING        : BELL         RECALL      : BELL",
                          "(  5) NAME        : KITCHEN      MESSAGE     : ",
                          "      RING        : CHIME        RECALL      : NONE",
                          "(100) NAME        :              MESSAGE     : x",
                          "      RING        : NONE         RECALL      : NONE", "", ""}));
    // Without a record the sheet shows its layout's blank row, which holds
    // no entry to print.
    Sheet empty;
    QCOMPARE(printedSection(empty, 852), (QStringList{"[ TITLE ]", "", ""}));
}

void Mmc850AlarmListTest::preview()
{
    Sheet sheet(kAlarms);
    sheet.show(852);
    // A row left out of the print range.
    sheet.grid().setRowHeight(2, 0);
    QCOMPARE(previewedLines(sheet, 852),
             (QStringList{"(  5) RING        : CHIME          RECALL      : NONE",
                          "      NAME        : KITCHEN        MESSAGE     : ",
                          "(100) RING        : NONE           RECALL      : NONE",
                          "      NAME        :                MESSAGE     : x"}));
}

void Mmc850AlarmListTest::cellsEditable()
{
    // The rings are picked from their lists, the texts typed, by the key
    // rules the program ships.
    FamilySheet sheet(sheetInfoSource(QStringLiteral("mmc850.sql")), kAlarms);
    sheet.state.gLangTexts = mmc850test::texts();
    registerMmc850Family(sheet.registry);
    sheet.show(852);
    for (int col = 1; col < sheet.grid().Cols(); ++col) {
        SetEditableOfCell(*sheet.context, 852, 1, col);
        QVERIFY2(sheet.grid().Editable() == GridEditable::KbdMouse,
                 qPrintable(QStringLiteral("column %1").arg(col)));
    }
}

VARNIK_TEST_MAIN(Mmc850AlarmListTest)
} // namespace mmc850_alarm_list_test
#include "mmc850_alarm_list_test.moc"
