// The preview of the per-port sheets 400 to 415 and 408, from the grid the sheet
// shows: rows and columns of width or height 0 are left out where the
// layout says so, captions come from the sheet's own texts.

#include <QtTest>

#include "support/test_main.h"

#include "mmc400_fixture.h"

namespace mmc400_preview_test {

using namespace mmc400test;

namespace {

// Lines 710 to 714 (ports 10 to 14) besides the fixture's, for a sheet of
// more rows than a line holds.
QString previewPlan()
{
    QString rows;
    for (int port = 10; port <= 14; ++port)
        rows += planRow(port, 7, QString::number(700 + port));
    return rows;
}

} // namespace

class Mmc400PreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void preview_data();
    void preview();
    void valueRowsOf408();
};

void Mmc400PreviewTest::preview_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("hiddenRow"); // the station whose row is hidden
    QTest::addColumn<int>("hiddenCol");     // -1 for none
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("400 on kind 17: hidden columns 6 and 9 left out, their captions passed over")
        << 400 << 17
        << lineRecord(400, 3, "0, 1, 0, 0, 0, 0, 0, 0") +
               lineRecord(400, 5, "1, 1, 1, 1, 1, 1, 1, 1")
        << "702" << -1
        << QStringList{"( 701) TOLL CHECK    : OFF       MUSIC ON HOLD : ON        CALLER ID     : "
                       "OFF       ",
                       "       RING BACK     : OFF       ANSWER DETECT : OFF       AUTO ANSWER   : "
                       "OFF       ",
                       "( 703) TOLL CHECK    : ON        MUSIC ON HOLD : ON        CALLER ID     : "
                       "ON        ",
                       "       RING BACK     : ON        ANSWER DETECT : ON        AUTO ANSWER   : "
                       "ON        "};
    QTest::newRow("401: seven shown rows, five then two")
        << 401 << 1
        << previewPlan() + lineRecord(401, 4, "1") + lineRecord(401, 5, "2") +
               lineRecord(401, 11, "1") + lineRecord(401, 12, "2")
        << "714" << -1
        << QStringList{"( 701) NORMAL     ( 702) PRIORITY   ( 703) RESTRICTED ( 710) NORMAL     ( "
                       "711) PRIORITY   ",
                       "( 712) RESTRICTED ( 713) NORMAL     "};
    QTest::newRow("403: heads from row 1, a hidden column left out")
        << 403 << 1 << lineRecord(403, 3, "1, 2, 3, 4, 0, 1") << "702" << 5
        << QStringList{"( 701) 1: STATION 2: GROUP   3: VMAIL   5: NONE    6: STATION ",
                       "( 703) 1: NONE    2: NONE    3: NONE    5: NONE    6: NONE    "};
    QTest::newRow("411: heads from row 0, a hidden column written")
        << 411 << 1 << lineRecord(411, 3, "2, 1") << QString() << 3
        << QStringList{"( 701) LINE: DID                 OPTION: WINK                ",
                       "( 702) LINE: NONE                OPTION:                     ",
                       "( 703) LINE: NONE                OPTION:                     "};
    QTest::newRow("413: caption pairs n and n + 6")
        << 413 << 1 << lineRecord(413, 3, "3, 0, 1, 0") << QString() << -1
        << QStringList{"( 701) TRUNK TYPE     :PRIVATETONE DETECT:OFF    LINE REVERSAL  :ON     "
                       "CALL LIMIT:OFF    ",
                       "( 702) TRUNK TYPE     :NORMAL TONE DETECT:ON     LINE REVERSAL  :OFF    "
                       "CALL LIMIT:OFF    ",
                       "( 703) TRUNK TYPE     :NORMAL TONE DETECT:ON     LINE REVERSAL  :OFF    "
                       "CALL LIMIT:OFF    "};
}

void Mmc400PreviewTest::preview()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, records);
    QFETCH(QString, hiddenRow);
    QFETCH(int, hiddenCol);
    QFETCH(QStringList, lines);

    LineSheet sheet(records, kind);
    sheet.show(mmc);
    if (!hiddenRow.isEmpty())
        sheet.grid().setRowHeight(sheet.rowOf(hiddenRow), 0);
    if (hiddenCol >= 0)
        sheet.grid().setColWidth(hiddenCol, 0);
    QCOMPARE(previewedLines(sheet, mmc), lines);
}

void Mmc400PreviewTest::valueRowsOf408()
{
    // The port sheets of 300 show 408; its preview reads the copy of their
    // grid: the station in column 1, the port it points to in column 2.
    LineSheet sheet;
    Grid copy;
    copy.setCols(3);
    copy.setRows(8);
    copy.setFixedRows(1);
    copy.setFixedCols(2);
    const QStringList referenced{"201", "All", "None", "701", "", "702", "703"};
    for (int k = 0; k < referenced.size(); ++k) {
        copy.setTextMatrix(k + 1, 1, QString::number(710 + k));
        copy.setTextMatrix(k + 1, 2, referenced.at(k));
    }
    QCOMPARE(previewedLines(sheet, 408, {}, &copy),
             (QStringList{"( 710) 201     ( 711) All     ( 712) None    ( 713) 701     ( 714)  "
                          "       ( 715) 702     ",
                          "( 716) 703     "}));
}

VARNIK_TEST_MAIN(Mmc400PreviewTest)
} // namespace mmc400_preview_test
#include "mmc400_preview_test.moc"
