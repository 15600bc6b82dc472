// The reports on files as File New makes them, for a kind of each family,
// with the program's own databases; and a report on paper, read back from
// its PDF.

#include <QtTest>

#include "support/test_main.h"

#include "platform/preview/document_output.h"
#include "platform/preview/preview_fixture.h"
#include "report_fixture.h"

#include "files/config_files.h"
#include "files/initial_numbering_plan.h"
#include "shell/lookups.h"
#include "shell/program_databases.h"

namespace report_files_test {

class ReportFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyReportOnANewFile_data();
    void everyReportOnANewFile();
    void reportOnPaper();
};

void ReportFilesTest::everyReportOnANewFile_data()
{
    QTest::addColumn<int>("kind");
    for (const int kind : {1, 5, 9, 17, 19, 30, 34})
        QTest::addRow("kind %d", kind) << kind;
}

void ReportFilesTest::everyReportOnANewFile()
{
    QFETCH(int, kind);
    QTemporaryDir dir;
    qputenv("VARNIK_DATA_DIR", dir.path().toUtf8());
    AppState state;
    setIdentity(state, 1, kind);
    QVERIFY_RESULT(openProgramDatabases(state));
    QVERIFY_RESULT(CopyTemplateDatabase(state, dir.filePath(QStringLiteral("new.wtq"))));
    QVERIFY_RESULT(InitialDialNumberPlan(state));
    // A new file numbers no station before its cards are laid out: the
    // first ports with a device take numbers, and records in each table.
    QVERIFY_RESULT(state.gWorkDb.execute(QStringLiteral(
        "UPDATE \"724\" SET tenant1_no = port_no + 100 WHERE trim(coalesce(tenant1_no, '')) = '' "
        "AND rowid IN (SELECT rowid FROM \"724\" WHERE device <> 255 ORDER BY port_no LIMIT 7)")));
    const QString stations =
        QStringLiteral(" FROM \"724\" WHERE trim(tenant1_no) <> '' ORDER BY port_no LIMIT 7");
    for (const QString& fill :
         {QStringLiteral("INSERT INTO \"104\" SELECT port_no, 'NAME'"),
          QStringLiteral("INSERT INTO \"100\" (port_no, ring_mode) SELECT port_no, 1"),
          QStringLiteral("INSERT INTO \"301\" SELECT port_no, 0, 1, 2, 3, 4, 5"),
          QStringLiteral("INSERT INTO \"302\" SELECT port_no, 3"),
          QStringLiteral("INSERT INTO \"404\" SELECT port_no, 'TRUNK'"),
          QStringLiteral("INSERT INTO \"722\" SELECT port_no, 0, 17, port_no"),
          QStringLiteral(
              "INSERT INTO \"714\" (entry_no, tenant_no, incom_digit, extra_destination, "
              "destination_1, destination_kind_1) SELECT port_no, 0, '1', port_no, 3, 2"),
          QStringLiteral("INSERT INTO \"601\" (tenant_no, grp_no, field_07) SELECT 0, 0, port_no"),
          QStringLiteral("INSERT INTO \"601\" (tenant_no, grp_no, field_07) SELECT 0, 1, port_no"),
          QStringLiteral("INSERT INTO \"6011\" (tenant_no, grp_no, member_1) SELECT 1, 0, port_no"),
          QStringLiteral("INSERT INTO \"707\" SELECT port_no, 0, '1234', 0"),
          QStringLiteral("INSERT INTO \"708\" SELECT port_no, 1, 'ACC'"),
          QStringLiteral("INSERT INTO \"728\" SELECT port_no, '0123', 'HOME'"),
          QStringLiteral("INSERT INTO \"512\" SELECT 0, port_no % 20, 1, 2"),
          QStringLiteral("INSERT INTO \"606\" SELECT port_no, 2"),
          QStringLiteral("INSERT INTO \"604\" (tenant_no, zone_no, field_02) SELECT 0, 0, port_no"),
          QStringLiteral("INSERT INTO \"605\" (tenant_no, zone_no, field_02) SELECT 0, 5, port_no"),
          QStringLiteral("INSERT INTO \"7141\" (entry_no, tenant_no, entry_code, port1_no) "
                         "SELECT port_no, 1, '2', port_no")})
        QVERIFY_RESULT(state.gWorkDb.execute(fill + stations));

    SheetInfoCache info(state.gSheetInfoDb);
    ReportFrame frame(state, info);
    const int reports[][3] = {{104, 0, 0},  {100, 0, 1},  {722, 0, 2},  {404, 1, 3},
                              {302, 2, 5},  {714, 1, 4},  {7141, 1, 4}, {601, 2, 6},
                              {6011, 2, 6}, {604, 2, 7},  {605, 2, 8},  {512, 3, 9},
                              {606, 3, 10}, {707, 3, 11}, {708, 3, 12}, {728, 3, 13}};
    for (const auto& report : reports) {
        QVERIFY_RESULT(frame.ReportForEachMMC(report[0], report[1], report[2]));
        QVERIFY2(!frame.document().lines().isEmpty(), qPrintable(QString::number(report[0])));
        // The page zones show the no-data text under each zone without a
        // record; no report may be the frame's no-data line alone.
        QVERIFY2(frame.document().lines() != QStringList{GetLangText(state, 2247)},
                 qPrintable(QString::number(report[0])));
    }
    qunsetenv("VARNIK_DATA_DIR");
}

void ReportFilesTest::reportOnPaper()
{
    ReportFixture fixture(planRow(1, 1, QStringLiteral("201")) +
                          planRow(2, 1, QStringLiteral("2002")) + recordOf(302, "1, 0") +
                          recordOf(302, "2, 32767"));
    QVERIFY_RESULT(fixture.frame->ReportForEachMMC(302, 2, 5));
    const QString path = fixture.dir.filePath(QStringLiteral("report.pdf"));
    QVERIFY_RESULT(preview::writePdf(fixture.frame->document(), path));
    const QStringList pages = pdfPages(path, fixedPitchLayout());
    QCOMPARE(pages.size(), 1);
    const QString page = pages.first();
    QVERIFY2(page.contains(QStringLiteral("Group 2 -> Item 5")), qPrintable(page));
    QVERIFY2(page.contains(QStringLiteral("( 201) 1      (2002) None")), qPrintable(page));
    QVERIFY2(page.contains(QStringLiteral("05-Mar-05")), qPrintable(page));
    QVERIFY2(page.contains(QStringLiteral("Page 1")), qPrintable(page));
}

VARNIK_TEST_MAIN(ReportFilesTest)
} // namespace report_files_test
#include "report_files_test.moc"
