// The reports on files as File New makes them, for a kind of each family,
// with the program's own databases; and a report on paper, read back from
// its PDF.

#include <map>
#include <memory>

#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include "support/test_main.h"

#include "platform/preview/document_output.h"
#include "platform/dao/transaction.h"
#include "platform/preview/preview_fixture.h"
#include "report_fixture.h"

#include "files/config_files.h"
#include "files/initial_numbering_plan.h"
#include "platform/settings/program_paths.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"
#include "shell/program_databases.h"

namespace report_files_test {

namespace {

// A report as the Report menu calls it: its MMC, group and item.
struct MenuReport
{
    int mmc;
    int group;
    int item;
};

const MenuReport kReports[] = {{104, 0, 0},  {100, 0, 1},  {722, 0, 2},  {404, 1, 3},
                               {302, 2, 5},  {714, 1, 4},  {7141, 1, 4}, {601, 2, 6},
                               {6011, 2, 6}, {604, 2, 7},  {605, 2, 8},  {512, 3, 9},
                               {606, 3, 10}, {707, 3, 11}, {708, 3, 12}, {728, 3, 13}};

// Whether the Report menu offers the report of `mmc` on `kind`: the DID
// translation is 7141 on kind 18 alone, the station groups 6011 on 17 and 18.
bool offeredOn(int mmc, int kind)
{
    switch (mmc) {
    case 714:
        return kind != 18;
    case 7141:
        return kind == 18;
    case 601:
        return kind != 17 && kind != 18;
    case 6011:
        return kind == 17 || kind == 18;
    default:
        return true;
    }
}

// What a caption, word or language text the program databases lack (or
// hold blank) shows as in a report's lines.
const QString kMissing = QStringLiteral("<missing ");

// The program's sheet information copied to `path` with a marker behind
// every caption and word of the reports' MMCs: a report that asks for a
// text the real rows do not give (for the file's kind) prints the marker.
// `markersAlone` deletes the real captions and words of those MMCs too.
dao::Database markedSheetInfo(const AppState& state, const QString& path, bool markersAlone)
{
    if (auto copied = dao::Database::copyFile(ProgramPaths::sheetInfoDbPath(), path); !copied)
        qFatal("%s", qPrintable(copied.error().message));
    auto db = dao::Database::open(path);
    if (!db)
        qFatal("%s", qPrintable(db.error().message));
    QStringList mmcs;
    for (const MenuReport& report : kReports)
        mmcs.append(QStringLiteral("(%1)").arg(report.mmc));
    QString script;
    for (const auto& [table, kindOfText] :
         {std::pair{QStringLiteral("mmc_text"), QStringLiteral("caption")},
          std::pair{state.gItemTable, QStringLiteral("word")}}) {
        script +=
            QStringLiteral("UPDATE \"%1\" SET text = '%2' || mmc_no || '.' || text_id || '>' "
                           "WHERE mmc_no IN (SELECT column1 FROM (VALUES %3)) "
                           "AND trim(coalesce(text, '')) = '';\n"
                           "WITH RECURSIVE ids(id) AS (SELECT 0 UNION ALL SELECT id + 1 FROM ids "
                           "WHERE id < 400) "
                           "INSERT INTO \"%1\" (mmc_no, text_id, text) "
                           "SELECT m.column1, ids.id, '%2' || m.column1 || '.' || ids.id || '>' "
                           "FROM ids, (VALUES %3) AS m;\n")
                .arg(table, kMissing + kindOfText + u' ', mmcs.join(u','));
        if (markersAlone)
            script +=
                QStringLiteral("DELETE FROM \"%1\" WHERE text NOT LIKE '<missing %';\n").arg(table);
    }
    if (auto marked = db->executeScript(script, path); !marked)
        qFatal("%s", qPrintable(marked.error().message));
    return std::move(db.value());
}

// The language texts with markers where the program lacks one, or holds it
// blank in English.
LangTable withMissingTextsMarked(LangTable texts)
{
    for (int number = 0; number < 20000; ++number)
        if (texts.text(number, 0).trimmed().isEmpty())
            texts.insert(number, 0, kMissing + QStringLiteral("text %1>").arg(number));
    return texts;
}

// A file as File New makes it on `kind`, with the program's own databases,
// and a record in each table a report reads: a new file numbers no station
// before its cards are laid out, so the first ports with a device take
// numbers, and so do station groups 0 and 1.
void makeNewFile(AppState& state, const QString& path, int kind)
{
    setIdentity(state, 1, kind);
    QVERIFY_RESULT(openProgramDatabases(state));
    QVERIFY_RESULT(CopyTemplateDatabase(state, path));
    QVERIFY_RESULT(InitialDialNumberPlan(state));
    // The test's own records in one go: each statement alone would be a
    // transaction of its own, flushed to the disk.
    auto records = state.gWorkDb.transaction();
    QVERIFY_RESULT(records);
    QVERIFY_RESULT(state.gWorkDb.execute(QStringLiteral(
        "UPDATE \"724\" SET tenant1_no = port_no + 100 WHERE trim(coalesce(tenant1_no, '')) = '' "
        "AND rowid IN (SELECT rowid FROM \"724\" WHERE device <> 255 ORDER BY port_no LIMIT 7)")));
    // Not every kind's new plan holds its group ports: they are put in.
    const int groupBase = kindPorts(kind).groupBase;
    for (const int port : {groupBase, groupBase + 1}) {
        QVERIFY_RESULT(state.gWorkDb.execute(
            QStringLiteral("DELETE FROM \"724\" WHERE port_no = %1").arg(port)));
        QVERIFY_RESULT(state.gWorkDb.execute(
            QStringLiteral("INSERT INTO \"724\" (port_no, device, tenant1_no, tenant2_no) "
                           "VALUES (%1, 102, '%2', '%3')")
                .arg(port)
                .arg(port + 5000)
                .arg(port + 6000)));
    }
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
    // Group 1 of each tenant with every setting set, so the words of the
    // set values are asked for beside those of the empty ones.
    QVERIFY_RESULT(state.gWorkDb.execute(
        QStringLiteral("UPDATE \"601\" SET type = 1, field_03 = 1, group_busy = 1, group_camp = 1 "
                       "WHERE grp_no = 1")));
    QVERIFY_RESULT(state.gWorkDb.execute(QStringLiteral(
        "INSERT INTO \"6011\" (tenant_no, grp_no, type, option) VALUES (0, 1, 1, 1)")));
    QVERIFY_RESULT(state.gWorkDb.execute(
        QStringLiteral("INSERT INTO \"714\" (entry_no, tenant_no, option_code) VALUES (0, 1, 1)")));
    QVERIFY_RESULT(state.gWorkDb.execute(
        QStringLiteral("INSERT INTO \"7141\" (entry_no, tenant_no, option_id) VALUES (0, 0, 1)")));
    QVERIFY_RESULT(state.gWorkDb.execute(
        QStringLiteral("INSERT INTO \"512\" VALUES (0, 200, 0, 255), (1, 200, 1, 255)")));
    QVERIFY_RESULT(records->commit());
}

// The markers in a report's lines.
QStringList missingTexts(const QStringList& lines)
{
    QStringList missing;
    static const QRegularExpression marker(QStringLiteral("<missing [^>]*>"));
    for (const QString& line : lines)
        for (const auto& match : marker.globalMatch(line))
            missing.append(match.captured());
    missing.removeDuplicates();
    return missing;
}

} // namespace

class ReportFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyReportOnANewFile_data();
    void everyReportOnANewFile();
    void everyTextInTheProgramDatabases_data();
    void everyTextInTheProgramDatabases();
    void reportOnPaper();

private:
    /// The state of the new file of `kind`, made the first time it is asked
    /// for: the reports only read it, so both tests share it.
    AppState& newFileOf(int kind);

    // The data folder of the run, and the new files in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::map<int, std::unique_ptr<AppState>> m_files;
    // The program's sheet information, and two copies with markers (see
    // markedSheetInfo), each read once for the whole run as the program's
    // workspace reads it once for every file it opens.
    dao::Database m_sheetInfo;
    dao::Database m_marked;
    dao::Database m_markersAlone;
    std::unique_ptr<SheetInfoCache> m_info;
    std::unique_ptr<SheetInfoCache> m_markedInfo;
    std::unique_ptr<SheetInfoCache> m_markersAloneInfo;
    LangTable m_markedTexts;
};

void ReportFilesTest::initTestCase()
{
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("VARNIK_DATA_DIR", m_dir->path().toUtf8());
    AppState program;
    QVERIFY_RESULT(openProgramDatabases(program));
    m_markedTexts = withMissingTextsMarked(program.gLangTexts);
    m_sheetInfo = std::move(program.gSheetInfoDb);
    m_marked = markedSheetInfo(program, m_dir->filePath(QStringLiteral("marked.db")), false);
    m_markersAlone =
        markedSheetInfo(program, m_dir->filePath(QStringLiteral("markers_alone.db")), true);
    m_info = std::make_unique<SheetInfoCache>(m_sheetInfo);
    m_markedInfo = std::make_unique<SheetInfoCache>(m_marked);
    m_markersAloneInfo = std::make_unique<SheetInfoCache>(m_markersAlone);
}

void ReportFilesTest::cleanupTestCase()
{
    m_markersAloneInfo.reset();
    m_markedInfo.reset();
    m_info.reset();
    m_files.clear();
    m_sheetInfo.close();
    m_marked.close();
    m_markersAlone.close();
    m_dir.reset();
    qunsetenv("VARNIK_DATA_DIR");
}

AppState& ReportFilesTest::newFileOf(int kind)
{
    std::unique_ptr<AppState>& file = m_files[kind];
    if (!file) {
        file = std::make_unique<AppState>();
        makeNewFile(*file, m_dir->filePath(QStringLiteral("new%1.wtq").arg(kind)), kind);
    }
    return *file;
}

void ReportFilesTest::everyReportOnANewFile_data()
{
    QTest::addColumn<int>("kind");
    for (const int kind : {1, 5, 9, 17, 18, 19, 30, 34})
        QTest::addRow("kind %d", kind) << kind;
}

void ReportFilesTest::everyReportOnANewFile()
{
    QFETCH(int, kind);
    AppState& state = newFileOf(kind);
    if (QTest::currentTestFailed())
        return;

    ReportFrame frame(state, *m_info);
    for (const auto& report : kReports) {
        QVERIFY_RESULT(frame.ReportForEachMMC(report.mmc, report.group, report.item));
        QVERIFY2(!frame.document().lines().isEmpty(), qPrintable(QString::number(report.mmc)));
        // The page zones show the no-data text under each zone without a
        // record; no report may be the frame's no-data line alone.
        QVERIFY2(frame.document().lines() != QStringList{GetLangText(state, 2247)},
                 qPrintable(QString::number(report.mmc)));
    }
}

void ReportFilesTest::everyTextInTheProgramDatabases_data()
{
    everyReportOnANewFile_data();
}

// Every caption, word and language text the reports the menu offers on a
// kind ask for is in the program databases, not blank; and the file reaches
// them: without their captions and words each labelled report shows a gap.
void ReportFilesTest::everyTextInTheProgramDatabases()
{
    QFETCH(int, kind);
    AppState& state = newFileOf(kind);
    if (QTest::currentTestFailed())
        return;
    const LangTable realTexts = state.gLangTexts;
    state.gLangTexts = m_markedTexts;
    const auto putBack = qScopeGuard([&] { state.gLangTexts = realTexts; });

    QStringList missing;
    for (const auto& report : kReports) {
        if (!offeredOn(report.mmc, kind))
            continue;
        ReportFrame frame(state, *m_markedInfo);
        QVERIFY_RESULT(frame.ReportForEachMMC(report.mmc, report.group, report.item));
        const QStringList shown = QStringList{frame.document().header()} + frame.document().lines();
        for (const QString& text : missingTexts(shown))
            missing.append(QStringLiteral("%1: %2").arg(report.mmc).arg(text));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));

    // The same reports without the real captions and words of their MMCs.
    for (const auto& report : kReports) {
        // These five print no caption and no word, nor does the holiday
        // schedule of kinds 17 and 18 (no setting line).
        const bool unlabelled = QList{104, 722, 404, 302, 708}.contains(report.mmc) ||
                                (report.mmc == 512 && (kind == 17 || kind == 18));
        if (!offeredOn(report.mmc, kind) || unlabelled)
            continue;
        ReportFrame frame(state, *m_markersAloneInfo);
        QVERIFY_RESULT(frame.ReportForEachMMC(report.mmc, report.group, report.item));
        QVERIFY2(!missingTexts(frame.document().lines()).isEmpty(),
                 qPrintable(QString::number(report.mmc) + frame.document().lines().join(u'\n')));
    }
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
