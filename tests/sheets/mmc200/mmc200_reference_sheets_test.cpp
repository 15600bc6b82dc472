// The port reference sheets 211 and 212: six stations per port, 211 taking
// a number of either tenant (tenant 1 first), 212 only the sheet's tenant
// and a 16-byte text; the print file and the preview of both.

#include <QtTest>

#include "support/test_main.h"

#include "mmc200_fixture.h"

namespace mmc200_reference_sheets_test {

using namespace mmc200test;

namespace {

// Two caption rows (row 0 the group caption, row 1 the column captions),
// captions by row, the ports of device 1 and 7.
QString referenceLayout(int mmc, const QStringList& columns)
{
    const int cols = int(columns.size());
    QString sql = QStringLiteral("INSERT INTO sheet_draw (mmc_no, selector_flags, fixed_cols, "
                                 "fixed_rows, col_count, row_count, default_col_width, "
                                 "default_row_height) VALUES (%1, '10', 2, 2, %2, 2, 1000, 350);\n")
                      .arg(mmc)
                      .arg(cols);
    for (int col = 0; col < cols; ++col)
        sql += caption(mmc, col, col < 2 ? columns.at(col) : QStringLiteral("REFERENCES"));
    for (int col = 0; col < cols; ++col)
        sql += caption(mmc, cols + col, columns.at(col));
    return sql + lineTypeRow(mmc, {1});
}

QString referenceSheets()
{
    return referenceLayout(211, {"PORT", "STATION", "R1", "R2", "R3", "R4", "R5", "R6"}) +
           referenceLayout(212, {"PORT", "STATION", "TEXT", "R1", "R2", "R3", "R4", "R5", "R6"});
}

struct ReferenceSheet : FamilySheet
{
    explicit ReferenceSheet(const QString& workRows = QString(), int kind = 1)
        : FamilySheet(sheetInfo() + referenceSheets(), kPasscodeTable + numberingPlan() + workRows,
                      kind, 2)
    {
        state.gLangTexts = texts();
        state.gLangTexts.insert(9222, 0, QStringLiteral("DAY"));
        state.gLangTexts.insert(8342, 0, QStringLiteral("NIGHT"));
        registerMmc200Family(registry);
    }
    QStringList stored(int mmc) { return tableRows(state.gWorkDb, QString::number(mmc)); }
};

// Every data row, "station|cells ..." in row order.
QStringList shownRows(ReferenceSheet& sheet)
{
    QStringList rows;
    for (int row = sheet.grid().FixedRows(); row < sheet.grid().Rows(); ++row) {
        QStringList cells;
        for (int col = 1; col < sheet.grid().Cols(); ++col)
            cells << sheet.grid().TextMatrix(row, col);
        rows << cells.join(u'|');
    }
    return rows;
}

using Typed = QList<QPair<QString, QPair<int, QString>>>; // station, column, text

} // namespace

class Mmc200ReferenceSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refusals_data();
    void refusals();
    void dayNightCaptions_data();
    void dayNightCaptions();
    void printFile_data();
    void printFile();
    void preview_data();
    void preview();
};

// Ports 1 to 5 of device 1: 201/2201, 22 (tenant 1 only), 203/2203, port 4
// with 2204 only, 205/2205; port 9 a line numbered 900.
void Mmc200ReferenceSheetsTest::roundTrip_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("after");

    // A port left as shown keeps its record as stored, or gets none; a
    // changed one keeps the stored values of the cells left as shown.
    const QString port1 = records(211, {"1, 4, 2, 32767, NULL, 9, 3"});
    QTest::newRow("211: either tenant's number, tenant 1 first, on tenant 1")
        << 211 << 0 << port1
        << QStringList{"22||||||", "201|2204|22|||900|203", "203||||||", "205||||||"}
        << Typed{{"22", {2, "2204"}}, {"22", {3, " 2201 "}}, {"22", {4, "201"}}}
        << QStringList{"1|4|2|32767|<null>|9|3", "2|4|1|1|32767|32767|32767"}
        << QStringList{"22|2204|201|201|||", "201|2204|22|||900|203", "203||||||", "205||||||"};
    QTest::newRow("211 on tenant 2 shows and takes the same numbers")
        << 211 << 1 << port1
        << QStringList{"2201|2204|22|||900|203", "2203||||||", "2204||||||", "2205||||||"}
        << Typed{{"2204", {2, "22"}}, {"2201", {7, ""}}}
        << QStringList{"1|4|2|32767|<null>|9|32767", "4|2|32767|32767|32767|32767|32767"}
        << QStringList{"2201|2204|22|||900|", "2203||||||", "2204|22|||||", "2205||||||"};
    // Port 2 has no tenant-2 number: shown blank, its reference kept.
    QTest::newRow("212 on tenant 2: its numbers, the text trimmed and cut to 16 bytes")
        << 212 << 1 << records(212, {"3, 1, 2, 32767, NULL, 4, 5, '  Front desk   '"})
        << QStringList{"2201|||||||", "2203|Front desk|2201||||2204|2205", "2204|||||||",
                       "2205|||||||"}
        << Typed{{"2205", {2, "  A text longer than sixteen  "}}, {"2205", {3, "2203"}}}
        << QStringList{"3|1|2|32767|<null>|4|5|  Front desk   ",
                       "5|3|32767|32767|32767|32767|32767|A text longer th"}
        << QStringList{"2201|||||||", "2203|Front desk|2201||||2204|2205", "2204|||||||",
                       "2205|A text longer th|2203|||||"};
    QTest::newRow("212 on tenant 1: a record without a text still shows its stations")
        << 212 << 0 << records(212, {"1, 3, 32767, 32767, 32767, 32767, 32767, NULL"})
        << QStringList{"22|||||||", "201||203|||||", "203|||||||", "205|||||||"}
        << Typed{{"201", {4, "22"}}} << QStringList{"1|3|2|32767|32767|32767|32767|<null>"}
        << QStringList{"22|||||||", "201||203|22||||", "203|||||||", "205|||||||"};
}

void Mmc200ReferenceSheetsTest::roundTrip()
{
    QFETCH(int, mmc);
    QFETCH(int, tenant);
    QFETCH(QString, rows);
    QFETCH(QStringList, shown);
    QFETCH(Typed, typed);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, after);

    ReferenceSheet sheet(rows);
    sheet.show(mmc, tenant);
    QCOMPARE(shownRows(sheet), shown);

    for (const auto& [station, cell] : typed)
        sheet.grid().setTextMatrix(sheet.rowOf(station), cell.first, cell.second);
    QVERIFY_RESULT(sheet.save(mmc, tenant));
    QCOMPARE(sheet.stored(mmc), stored);

    sheet.show(mmc, tenant);
    QCOMPARE(shownRows(sheet), after);

    // A second save finds every port's record again.
    QVERIFY_RESULT(sheet.save(mmc, tenant));
    QCOMPARE(sheet.stored(mmc), stored);
}

void Mmc200ReferenceSheetsTest::refusals_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");

    QTest::newRow("211: a number no port has") << 211 << 0 << 5 << "999";
    QTest::newRow("212 on tenant 1: a number of tenant 2 only") << 212 << 0 << 4 << "2204";
    QTest::newRow("212 on tenant 2: a number of tenant 1 only") << 212 << 1 << 3 << "22";
}

// A number the plan does not hold would be stored as no station at all: the
// save is refused, naming the cell, and nothing is written.
void Mmc200ReferenceSheetsTest::refusals()
{
    QFETCH(int, mmc);
    QFETCH(int, tenant);
    QFETCH(int, col);
    QFETCH(QString, typed);

    ReferenceSheet sheet(
        records(mmc, {mmc == 211 ? "1, 3, 32767, 32767, 32767, 32767, 32767"
                                 : "1, 3, 32767, 32767, 32767, 32767, 32767, 'A'"}));
    sheet.show(mmc, tenant);
    const QStringList before = sheet.stored(mmc);
    const int row = sheet.grid().Rows() - 1;
    sheet.grid().setTextMatrix(row, 2, mmc == 212 ? QStringLiteral("changed") : QString());
    sheet.grid().setTextMatrix(row, col, typed);
    const Result<void> saved = sheet.save(mmc, tenant);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(u'"' + typed + u'"'),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(mmc), before);
}

void Mmc200ReferenceSheetsTest::dayNightCaptions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("kind 16 keeps the layout") << 16 << false;
    QTest::newRow("kind 17") << 17 << true;
    QTest::newRow("kind 20") << 20 << true;
    QTest::newRow("kind 29") << 29 << true;
    QTest::newRow("kind 30 keeps the layout") << 30 << false;
}

void Mmc200ReferenceSheetsTest::dayNightCaptions()
{
    QFETCH(int, kind);
    QFETCH(bool, replaced);

    ReferenceSheet sheet(QString(), kind);
    sheet.show(211);
    QCOMPARE(sheet.grid().RowHeight(0) == 0, replaced);
    QCOMPARE(sheet.grid().TextMatrix(1, 2),
             replaced ? QStringLiteral("DAY") : QStringLiteral("R1"));
    QCOMPARE(sheet.grid().TextMatrix(1, 3),
             replaced ? QStringLiteral("NIGHT") : QStringLiteral("R2"));
    QCOMPARE(sheet.grid().TextMatrix(1, 4), QStringLiteral("R3"));
}

void Mmc200ReferenceSheetsTest::printFile_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // The listed ports without a record (those of device 1 with a tenant-1
    // number) follow the records, every value None, as the sheet shows them
    // blank.
    auto empty211 = [](const QString& station) {
        return station + "(1)None   (2)None   (3)None   (4)None   (5)None   (6)None   ";
    };
    auto empty212 = [](const QString& station) {
        return QStringList{
            station + "REFERENCES : None",
            "       REFERENCES  : (1)None  (2)None  (3)None  (4)None  (5)None  (6)None  "};
    };
    QTest::newRow("211 without records: every listed port")
        << 211 << QString()
        << QStringList{empty211("( 201) "), empty211("(  22) "), empty211("( 203) "),
                       empty211("( 205) ")};
    QTest::newRow("212 without records: every listed port")
        << 212 << QString()
        << empty212("( 201) ") + empty212("(  22) ") + empty212("( 203) ") + empty212("( 205) ");
    // Port 4 has no tenant-1 number: not printed, and printed as None when
    // referenced.
    QTest::newRow("211: tenant-1 numbers, None for none")
        << 211
        << records(211, {"1, 4, 2, 32767, NULL, 9, 3", "4, 1, 1, 1, 1, 1, 1",
                         "2, 5, 32767, 32767, 32767, 32767, 32767"})
        << QStringList{"( 201) (1)None   (2)  22   (3)None   (4)None   (5) 900   (6) 203   ",
                       "(  22) (1) 205   (2)None   (3)None   (4)None   (5)None   (6)None   ",
                       empty211("( 203) "), empty211("( 205) ")};
    QTest::newRow("212: the text line and the stations line")
        << 212
        << records(212, {"3, 1, 2, 32767, NULL, 4, 5, '  Front desk   '",
                         "5, 32767, 32767, 32767, 32767, 32767, 32767, NULL"})
        << QStringList{"( 203) REFERENCES : Front desk",
                       "       REFERENCES  : (1) 201  (2)  22  (3)None  (4)None  (5)None  (6) 205 "
                       " ",
                       "( 205) REFERENCES : None",
                       "       REFERENCES  : (1)None  (2)None  (3)None  (4)None  (5)None  (6)None "
                       " "} +
               empty212("( 201) ") + empty212("(  22) ");
}

void Mmc200ReferenceSheetsTest::printFile()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    ReferenceSheet sheet(rows);
    QCOMPARE(printedLines(sheet, mmc), lines);
}

void Mmc200ReferenceSheetsTest::preview_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("211: every shown row, cells padded to 8")
        << 211 << records(211, {"1, 4, 2, 32767, NULL, 9, 3"})
        << QStringList{
               "(  22) R1:         R2:         R3:         R4:         R5:         R6:         ",
               "( 201) R1: 2204    R2: 22      R3:         R4:         R5: 900     R6: 203     ",
               "( 203) R1:         R2:         R3:         R4:         R5:         R6:         ",
               "( 205) R1:         R2:         R3:         R4:         R5:         R6:         "};
    QTest::newRow("212: the text padded to 20, cells to 7")
        << 212 << records(212, {"5, 1, 32767, 32767, 32767, 32767, 32767, 'Desk'"})
        << QStringList{
               "(  22)                     R1:        R2:        R3:        R4:        R5:        "
               "R6:        ",
               "( 201)                     R1:        R2:        R3:        R4:        R5:        "
               "R6:        ",
               "( 203)                     R1:        R2:        R3:        R4:        R5:        "
               "R6:        ",
               "( 205) Desk                R1: 201    R2:        R3:        R4:        R5:        "
               "R6:        "};
}

void Mmc200ReferenceSheetsTest::preview()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    ReferenceSheet sheet(rows);
    sheet.show(mmc);
    // The stations of the first row hidden: it is left out.
    sheet.grid().setRowHeight(sheet.grid().FixedRows(), 0);
    lines.removeFirst();
    QCOMPARE(previewedLines(sheet, mmc), lines);
}

VARNIK_TEST_MAIN(Mmc200ReferenceSheetsTest)
} // namespace mmc200_reference_sheets_test
#include "mmc200_reference_sheets_test.moc"
