// The entry list 851: a row per record in entry order, the rows of records
// without an entry hidden, values as stored; no record; the print to file
// and preview.

#include <QtTest>

#include "support/test_main.h"

#include "status_fixture.h"

namespace mmc850_entry_list_test {

namespace st = statustest;

namespace {

// Out of entry order; a record without an entry (Null) sorts first, one of
// 255 last. Entry 6 has a blank name and a Null code.
const QString kEntries =
    recordRows(851, {"99, '0312345678', 'SMITH', '12', 'LOCAL', 'BUSY'",
                     "NULL, 'HIDDEN', 'H', 'H', 'H', 'H'", "6, '555', '  ', NULL, 'TRUNK', 'IDLE'",
                     "255, 'GONE', 'G', 'G', 'G', 'G'", "3, ' 42 ', 'A B', '7', 'K', 'S'"});

} // namespace

class Mmc850EntryListTest : public QObject
{
    Q_OBJECT

private slots:
    void display();
    void noRecord();
    void printFile();
    void preview();
};

void Mmc850EntryListTest::display()
{
    st::Sheet sheet(kEntries);
    sheet.show(851);
    QCOMPARE(dataRows(sheet.grid()), (QStringList{"|||||", "4| 42 |A B|7|K|S", "7|555|||TRUNK|IDLE",
                                                  "100|0312345678|SMITH|12|LOCAL|BUSY", "|||||"}));
    QCOMPARE(sheet.shownRows(), (QList<int>{2, 3, 4}));
    QCOMPARE(sheet.ui.scripted.shown, QStringList());
}

void Mmc850EntryListTest::noRecord()
{
    st::Sheet sheet;
    sheet.show(851);
    QCOMPARE(sheet.grid().Rows(), 1);
    QCOMPARE(sheet.ui.scripted.shown, QStringList{"There is no data for this selection."});
    QCOMPARE(printedSection(sheet, 851),
             (QStringList{"[ TITLE ]", "There is no data for this selection.", ""}));
}

// No lines for the records without an entry; an empty value keeps its
// caption.
void Mmc850EntryListTest::printFile()
{
    st::Sheet sheet(kEntries);
    QCOMPARE(
        printedSection(sheet, 851),
        (QStringList{"[ TITLE ]", "(  4) TEL : 42           KIND      : K               STATUS: S",
                     "      NAME: A B          CODE      : 7",
                     "(  7) TEL : 555          KIND      : TRUNK           STATUS: IDLE",
                     "      NAME:              CODE      : ",
                     "(100) TEL : 0312345678   KIND      : LOCAL           STATUS: BUSY",
                     "      NAME: SMITH        CODE      : 12", "", ""}));
}

void Mmc850EntryListTest::preview()
{
    st::Sheet sheet(kEntries);
    sheet.show(851);
    QCOMPARE(previewedLines(sheet, 851),
             (QStringList{
                 "(  4) TEL : 42            KIND: K",
                 "      NAME: A B           CODE: 7             STATUS: S             ",
                 "(  7) TEL : 555           KIND: TRUNK",
                 "      NAME:               CODE:               STATUS: IDLE          ",
                 "(100) TEL : 0312345678    KIND: LOCAL",
                 "      NAME: SMITH         CODE: 12            STATUS: BUSY          ",
             }));
}

VARNIK_TEST_MAIN(Mmc850EntryListTest)
} // namespace mmc850_entry_list_test
#include "mmc850_entry_list_test.moc"
