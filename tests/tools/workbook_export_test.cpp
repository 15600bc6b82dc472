#include <QTemporaryDir>
#include <QtTest>

#include "support/test_main.h"

#include "sheet/sheet_layout.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc100/mmc100_family.h"
#include "support/file_fixture.h"
#include "support/grid_fixture.h"
#include "support/shell_fakes.h"
#include "support/workbook_cells.h"
#include "tools/workbook_export.h"
#include "window_harness.h"

namespace workbook_export_test {

namespace {

// Titles by workbook column.
using Titles = QMap<int, QString>;

const QString kQuestion = QStringLiteral("Replace %1?");
const QString kQuestionTitle = QStringLiteral("Export");
const QString kWritten = QStringLiteral("Written to %1.");
const QString kFailed = QStringLiteral("%1 not written.");

void addTexts(AppState& state)
{
    state.gLangTexts.insert(WorkbookExport::kReplaceQuestion, 0, kQuestion);
    state.gLangTexts.insert(WorkbookExport::kReplaceTitle, 0, kQuestionTitle);
    state.gLangTexts.insert(WorkbookExport::kWritten, 0, kWritten);
    state.gLangTexts.insert(WorkbookExport::kFailed, 0, kFailed);
}

// A record of table 108 (35 fields) or 1081 (37), the fields not given Null.
QString stationRecord(int port, const QMap<int, QString>& fields, int table = 108)
{
    QStringList values(table == 108 ? 35 : 37, QStringLiteral("NULL"));
    values[0] = QString::number(port);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        values[it.key()] = it.value();
    return recordRows(table, {values.join(u',')});
}

// The station overview of three stations on kind 1, which hides the
// groups from column 57 on; field 33 sets the group of column 76.
struct StationOverview : SheetHarness
{
    StationOverview()
        : SheetHarness(layoutRows(108, QStringLiteral("00"), 1, 2, 77, 2, {}) +
                           itemWordRow(108, 10, QStringLiteral("CLR")) +
                           itemWordRow(108, 11, QStringLiteral("SET")),
                       planRow(10, 1, QStringLiteral("0201")) +
                           planRow(11, 1, QStringLiteral("202")) +
                           planRow(12, 1, QStringLiteral("203")) +
                           stationRecord(10, {{2, "0"}, {33, "64"}}) +
                           stationRecord(11, {{2, "3"}, {6, "'Desk'"}}) + stationRecord(12, {}),
                       1)
    {
        addTexts(state);
        registerMmc100Family(registry);
        int mmc = 108;
        int tenant = 0;
        int group = 0;
        shown = DrawSheetForm(*context, mmc, tenant, group);
    }

    bool shown = false;
};

// The window of 1081 on kind 31, which shows groups 0 to 39 of its group
// view: three stations, the first in groups 0 and 79, a port without a
// number and a record of Nulls. The Print command exports into the data
// folder, here a folder of the test's own.
struct WindowOf1081 : WindowHarness
{
    QTemporaryDir data;
    SheetWindow* window = nullptr;

    explicit WindowOf1081(bool groupLayout = true)
        : WindowHarness(
              layoutRows(1081, QStringLiteral("01"), 1, 1, 27, 1,
                         {"STATION", "DEVICE", "CABINET"}) +
                  (groupLayout ? layoutRows(1082, QStringLiteral("01"), 1, 1, 81, 1, {"STN"})
                               : QString()) +
                  itemWordRow(1082, 10, QStringLiteral("-")) +
                  itemWordRow(1082, 11, QStringLiteral("X")),
              planRow(10, 1, QStringLiteral("201")) + planRow(11, 1, QStringLiteral("202")) +
                  planRow(12, 1, QStringLiteral("203")) +
                  stationRecord(10, {{2, "0"}, {27, "128"}, {36, "1"}}, 1081) +
                  stationRecord(11, {{6, "'Desk'"}}, 1081) + stationRecord(12, {}, 1081) +
                  stationRecord(14, {}, 1081),
              31)
    {
        addTexts(state);
        registerMmc100Family(workspace->registry());
        installWorkbookExport(services, state, ui.scripted);
        qputenv("VARNIK_DATA_DIR", data.path().toUtf8());
        setList({mmcItem(1081)});
        window = open(0);
    }
    ~WindowOf1081() { qunsetenv("VARNIK_DATA_DIR"); }
    WindowOf1081(const WindowOf1081&) = delete;
    WindowOf1081& operator=(const WindowOf1081&) = delete;
};

// What an export showed and did.
struct Run
{
    ScriptedMessages messages;
    QStringList busy;
    AppState state;

    Run() { addTexts(state); }

    void exportGrid(const Grid& grid, int mmc, const QString& folder)
    {
        ExportSheetToExcel(grid, mmc, folder, state, messages, [this](bool on) {
            busy << (on ? QStringLiteral("busy") : QStringLiteral("idle"));
        });
    }
};

// A grid of the given header rows and columns, each data cell named by its
// row and column ("r2c0"), so a cell in the wrong place shows.
Grid namedGrid(int fixedRows, int cols, int dataRows)
{
    Grid grid;
    grid.setRows(fixedRows + dataRows);
    grid.setCols(cols);
    grid.setFixedRows(fixedRows);
    grid.setFixedCols(1);
    for (int row = 0; row < grid.Rows(); ++row)
        for (int col = 0; col < cols; ++col)
            grid.setTextMatrix(row, col, QStringLiteral("r%1c%2").arg(row).arg(col));
    return grid;
}

} // namespace

class WorkbookExportTest : public QObject
{
    Q_OBJECT

private slots:
    void stationOverview();
    void titlesAndRows_data();
    void titlesAndRows();
    void groupViewTitles_data();
    void groupViewTitles();
    void viewsOf1081Window_data();
    void viewsOf1081Window();
    void cellTexts();
    void existingWorkbook_data();
    void existingWorkbook();
    void unwritableFolder();
};

void WorkbookExportTest::stationOverview()
{
    StationOverview sheet;
    QVERIFY(sheet.shown);
    const Grid& grid = sheet.form.grdForm;
    QCOMPARE(grid.Rows(), 5);
    QCOMPARE(grid.Cols(), 77);
    QTemporaryDir dir;
    Run run;
    run.exportGrid(grid, 108, dir.path());

    const QString path = dir.filePath(QStringLiteral("MMC108.xlsx"));
    QCOMPARE(run.messages.shown, QStringList{kWritten.arg(QDir::toNativeSeparators(path))});
    QCOMPARE(run.busy, (QStringList{"busy", "idle"}));
    const WorkbookContents book = readWorkbook(path);
    QCOMPARE(book.failure, QString());
    QCOMPARE(book.sheets.size(), 1);
    const WorkbookSheet& sheetRead = book.sheets.first();
    QCOMPARE(sheetRead.rows(), (QList<int>{1, 2, 3, 4}));

    const Titles titles{{1, "Station"},   {7, "Stn name"},   {8, "Stn COS1"},   {13, "Stn COS6"},
                        {14, "PickUp"},   {22, "LOG Block"}, {23, "Int Page0"}, {27, "Int Page4"},
                        {28, "Stn GRP0"}, {77, "Stn GRP49"}};
    for (auto it = titles.cbegin(); it != titles.cend(); ++it)
        QCOMPARE(sheetRead.text(1, it.key()), it.value());
    QCOMPARE(sheetRead.text(1, 78), QString());

    // Every data cell as the grid shows it, trimmed, in the row of the
    // same number.
    bool sawEmpty = false;
    for (int row = 2; row <= 4; ++row)
        for (int col = 0; col < 77; ++col) {
            const QString shown = grid.TextMatrix(row, col).trimmed();
            sawEmpty = sawEmpty || shown.isEmpty();
            QCOMPARE(sheetRead.text(row, col + 1), shown);
        }
    QVERIFY(sawEmpty);
    // The station keeps its leading zero, and the hidden group column is there.
    QCOMPARE(sheetRead.text(2, 1), QStringLiteral("0201"));
    QCOMPARE(grid.ColWidth(76), 0);
    QCOMPARE(sheetRead.text(2, 77), QStringLiteral("SET"));
}

void WorkbookExportTest::titlesAndRows_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("fixedRows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("dataRows");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lastTitle");
    QTest::addColumn<Titles>("titles");

    const Titles trunk{{1, "Trunk"},         {7, "PBX Line"},    {8, "Dial Type"},
                       {9, "Toll Type1"},    {14, "Toll Type6"}, {15, "Trk Name"},
                       {16, "Tel Number"},   {17, "CID Type"},   {18, "Trk Ring1"},
                       {23, "Trk Ring6"},    {24, "MOH Port"},   {25, "DISA Status1"},
                       {30, "DISA Status6"}, {31, "Trk GRP0"},   {80, "Trk GRP49"}};
    const Titles station{{1, "Station"}, {27, "Int Page4"}, {28, "Stn GRP0"}, {77, "Stn GRP49"}};

    QTest::newRow("409: 80 titles over 80 columns")
        << 409 << 2 << 80 << 3 << "MMC409.xlsx" << 80 << trunk;
    // The 1081 window has one header row: its first station is row 1.
    QTest::newRow("1081: titles 28 to 77 over no data")
        << 1081 << 1 << 27 << 2 << "MMC108.xlsx" << 77 << station;
    // The window of 1081 lays its group view out as 1082: its own header
    // over each column, none under a station title.
    QTest::newRow("1081 group view: each column under its own header")
        << 1082 << 1 << 81 << 1 << "MMC108.xlsx" << 81
        << Titles{{1, "r0c0"}, {2, "r0c1"}, {28, "r0c27"}, {77, "r0c76"}, {81, "r0c80"}};
    QTest::newRow("108 of header rows only: the titles alone")
        << 108 << 2 << 77 << 0 << "MMC108.xlsx" << 77 << station;
}

void WorkbookExportTest::titlesAndRows()
{
    QFETCH(int, mmc);
    QFETCH(int, fixedRows);
    QFETCH(int, cols);
    QFETCH(int, dataRows);
    QFETCH(QString, file);
    QFETCH(int, lastTitle);
    QFETCH(Titles, titles);

    const Grid grid = namedGrid(fixedRows, cols, dataRows);
    QTemporaryDir dir;
    Run run;
    run.exportGrid(grid, mmc, dir.path());
    QCOMPARE(contentsOf(dir.path()).keys(), QStringList{file});
    const WorkbookContents book = readWorkbook(dir.filePath(file));
    QCOMPARE(book.failure, QString());
    QCOMPARE(book.sheets.size(), 1);
    const WorkbookSheet& sheet = book.sheets.first();

    for (auto it = titles.cbegin(); it != titles.cend(); ++it)
        QCOMPARE(sheet.text(1, it.key()), it.value());
    // Every title its own: no column carries another's.
    QStringList seen;
    for (int col = 1; col <= qMax(cols, lastTitle) + 1; ++col) {
        const QString title = sheet.text(1, col);
        QCOMPARE(title.isEmpty(), col > lastTitle);
        QVERIFY2(title.isEmpty() || !seen.contains(title), qPrintable(title));
        seen << title;
    }

    QList<int> rows{1};
    for (int n = 0; n < dataRows; ++n) {
        rows << 2 + n;
        for (int col = 0; col <= qMax(cols, lastTitle); ++col)
            QCOMPARE(sheet.text(2 + n, col + 1),
                     col < cols ? QStringLiteral("r%1c%2").arg(fixedRows + n).arg(col) : QString());
    }
    QCOMPARE(sheet.rows(), rows);
}

void WorkbookExportTest::groupViewTitles_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("fixedRows");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("one header row, trimmed")
        << QStringList{" STN |0| 79 ", "201|X|-"} << 1 << QStringList{"STN", "0", "79"};
    // Merged cells repeat their text: it heads the column once.
    QTest::newRow("two header rows, a merged text once")
        << QStringList{"STN|GROUP|GROUP", "STN|0|1", "201|X|-"} << 2
        << QStringList{"STN", "GROUP 0", "GROUP 1"};
    QTest::newRow("a column the header leaves blank stays untitled")
        << QStringList{"STN|  |1", "201|X|-"} << 1 << QStringList{"STN", "", "1"};
}

void WorkbookExportTest::groupViewTitles()
{
    QFETCH(QStringList, lines);
    QFETCH(int, fixedRows);
    QFETCH(QStringList, titles);

    const Grid grid = gridOf(lines, fixedRows, 1);
    QTemporaryDir dir;
    Run run;
    run.exportGrid(grid, WorkbookExport::kGroupViewMmc, dir.path());
    const WorkbookContents book = readWorkbook(dir.filePath(QStringLiteral("MMC108.xlsx")));
    QCOMPARE(book.failure, QString());
    const WorkbookSheet sheet = book.sheets.value(0);
    QStringList read;
    QStringList data;
    for (int col = 1; col <= grid.Cols() + 1; ++col) {
        read << sheet.text(1, col);
        data << sheet.text(2, col);
    }
    QCOMPARE(read, titles + QStringList{QString()});
    QCOMPARE(data, (QStringList{"201", "X", "-", ""}));
    QCOMPARE(sheet.rows(), (QList<int>{1, 2}));
}

void WorkbookExportTest::viewsOf1081Window_data()
{
    QTest::addColumn<bool>("groupLayout");
    QTest::addColumn<QList<int>>("picks"); // positions of the group selector, in turn
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("lastTitle");
    QTest::addColumn<Titles>("titles");

    const Titles station{{1, "Station"},    {2, "Device"},    {3, "Cabinet"},   {7, "Stn name"},
                         {27, "Int Page4"}, {28, "Stn GRP0"}, {77, "Stn GRP49"}};
    // The station first, then every group under its number, the hidden
    // ones too.
    Titles groups{{1, "STN"}};
    for (int group = 0; group <= 79; ++group)
        groups.insert(group + 2, QString::number(group));

    QTest::newRow("station view: the fixed titles, those past its columns over nothing")
        << true << QList<int>{} << 27 << 77 << station;
    QTest::newRow("group view: the grid's own titles")
        << true << QList<int>{1} << 81 << 81 << groups;
    QTest::newRow("station view again after the group view")
        << true << QList<int>{1, 0} << 27 << 77 << station;
    // The selector names the group view, the grid still shows the stations.
    QTest::newRow("group view without a layout: the stations under theirs")
        << false << QList<int>{1} << 27 << 77 << station;
}

void WorkbookExportTest::viewsOf1081Window()
{
    QFETCH(bool, groupLayout);
    QFETCH(QList<int>, picks);
    QFETCH(int, cols);
    QFETCH(int, lastTitle);
    QFETCH(Titles, titles);

    WindowOf1081 h(groupLayout);
    QVERIFY(h.window);
    for (const int position : picks)
        h.window->form().cboGroup.userPick(position);
    const Grid& grid = h.window->form().grdForm;
    QCOMPARE(grid.Cols(), cols);
    QCOMPARE(grid.Rows(), 4);
    h.ui.scripted.shown.clear();
    h.window->ExcutetbrChildFunction(SheetForm::kPrintButton);

    const QString path = h.data.filePath(QStringLiteral("MMC108.xlsx"));
    QCOMPARE(h.ui.scripted.shown, QStringList{kWritten.arg(QDir::toNativeSeparators(path))});
    const WorkbookContents book = readWorkbook(path);
    QCOMPARE(book.failure, QString());
    const WorkbookSheet& sheet = book.sheets.value(0);

    QStringList seen;
    for (int col = 1; col <= qMax(cols, lastTitle) + 1; ++col) {
        const QString title = sheet.text(1, col);
        if (titles.contains(col))
            QCOMPARE(title, titles.value(col));
        QCOMPARE(title.isEmpty(), col > lastTitle);
        QVERIFY2(title.isEmpty() || !seen.contains(title), qPrintable(title));
        seen << title;
    }
    // The three stations below, each cell as the grid shows it.
    QCOMPARE(sheet.rows(), (QList<int>{1, 2, 3, 4}));
    int setGroups = 0;
    for (int row = 1; row < grid.Rows(); ++row)
        for (int col = 0; col <= cols; ++col) {
            const QString shown = col < cols ? grid.TextMatrix(row, col).trimmed() : QString();
            QCOMPARE(sheet.text(row + 1, col + 1), shown);
            if (cols == 81 && shown == QStringLiteral("X"))
                ++setGroups;
        }
    if (cols == 81) {
        // Groups 0 and 79 of 201; 79 is hidden on this kind.
        QCOMPARE(grid.ColWidth(80), 0);
        QCOMPARE(setGroups, 2);
    }
}

void WorkbookExportTest::cellTexts()
{
    const QStringList texts{" 201 ", "0201", "", "   ", "홍 길동 ", "12.50", "a\tb"};
    const QStringList expected{"201", "0201", "", "", "홍 길동", "12.50", "a\tb"};
    const Grid grid = gridOf(
        {QString(texts.size() - 1, u'|'), QString(texts.size() - 1, u'|'), texts.join(u'|')}, 2, 1);
    QTemporaryDir dir;
    Run run;
    run.exportGrid(grid, 108, dir.path());
    const WorkbookContents book = readWorkbook(dir.filePath(QStringLiteral("MMC108.xlsx")));
    QCOMPARE(book.failure, QString());
    QStringList read;
    for (int col = 1; col <= texts.size(); ++col)
        read << book.sheets.value(0).text(2, col);
    QCOMPARE(read, expected);
}

void WorkbookExportTest::existingWorkbook_data()
{
    QTest::addColumn<bool>("replace");

    QTest::newRow("answered Yes: replaced") << true;
    QTest::newRow("answered No: kept") << false;
}

void WorkbookExportTest::existingWorkbook()
{
    QFETCH(bool, replace);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MMC409.xlsx"));
    const QByteArray old("the old workbook");
    writeBytes(path, old);

    Run run;
    run.messages.answers << (replace ? UserMessages::Answer::Yes : UserMessages::Answer::No);
    run.exportGrid(namedGrid(2, 80, 1), 409, dir.path());

    const QString shownPath = QDir::toNativeSeparators(path);
    QCOMPARE(run.messages.titles.value(0), kQuestionTitle);
    QCOMPARE(contentsOf(dir.path()).keys(), QStringList{QStringLiteral("MMC409.xlsx")});
    if (replace) {
        QCOMPARE(run.messages.shown,
                 (QStringList{kQuestion.arg(shownPath), kWritten.arg(shownPath)}));
        QCOMPARE(readWorkbook(path).sheets.value(0).text(2, 1), QStringLiteral("r2c0"));
    } else {
        QCOMPARE(run.messages.shown, QStringList{kQuestion.arg(shownPath)});
        QCOMPARE(run.busy, QStringList());
        QCOMPARE(bytesOf(path), old);
    }
}

void WorkbookExportTest::unwritableFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/MMC108.xlsx");
    const QByteArray old("the old workbook");
    writeBytes(path, old);
    giveToOrdinaryUser(dir.path());
    setMode(folder, 0555);

    // Root writes anywhere: the export runs as an ordinary user.
    const QString shown = asOrdinaryUser([&] {
        Run run;
        run.exportGrid(namedGrid(2, 77, 2), 108, folder);
        return run.messages.shown.join(u'|') + u'|' + run.busy.join(u',');
    });
    setMode(folder, 0755);

    const QStringList parts = shown.split(u'|');
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.at(0), kQuestion.arg(QDir::toNativeSeparators(path)));
    QVERIFY2(parts.at(1).startsWith(kFailed.arg(QDir::toNativeSeparators(path)) + u'\n'),
             qPrintable(parts.at(1)));
    // The reason follows, naming the file.
    QVERIFY2(parts.at(1).count(path) == 2, qPrintable(parts.at(1)));
    QCOMPARE(parts.at(2), QStringLiteral("busy,idle"));
    QCOMPARE(contentsOf(folder), (QMap<QString, QByteArray>{{QStringLiteral("MMC108.xlsx"), old}}));
}

VARNIK_TEST_MAIN(WorkbookExportTest)
} // namespace workbook_export_test
#include "workbook_export_test.moc"
