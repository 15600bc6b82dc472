/*
 * Drives ImportForm without a window, from loading a workbook over reading a range of cells to
 * creating the import. FormFixture replaces the services around the form: texts become their
 * numbers, the stored path is a plain string, and the import only records its MMC and returns a
 * prepared outcome. The steps depend on each other: load() or chooseFile() gives the sheets,
 * importRange() reads the cells and enables Create, and create() checks the typed columns before
 * it calls the import. The tests compare the messages shown and the state the form is left in.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "support/test_main.h"

#include "platform/workbook/workbook_writer.h"
#include "support/shell_fakes.h"
#include "tools/import_form.h"

namespace import_form_test {

namespace {

// The sheets of the fixture workbook, in its order.
const QStringList kSheets{"Numbers", "Hidden", "Cells"};
// Position of "Cells" in kSheets, counted from 0 as importRange() takes it.
constexpr int kCellsSheet = 2;

// The texts are their numbers in brackets; those that carry values show
// them after it.
QString fakeText(int number)
{
    if (number == ImportForm::kCannotOpen)
        return QStringLiteral("<2182>%1|%2");
    const bool carries =
        number == kImportFailed || number == ImportForm::kDone || number == ImportForm::kMoreNotes;
    // The marker for the value is appended after arg() has run. arg() replaces every occurrence of
    // its lowest marker, so "<%1>%1" would become "<2181>2181" and leave no place for the value.
    return QStringLiteral("<%1>").arg(number) + (carries ? QStringLiteral("%1") : QString());
}

// A form whose texts are their numbers in brackets, whose MMCs have the
// fields "A" and "B" (705 four), and which records its imports.
struct FormFixture
{
    // Members are initialised in the order they are declared, so messages has to stand before
    // form, which receives it. The services capture this, so a copied or moved fixture would still
    // write to the old one.
    ScriptedMessages messages;
    QString stored;
    QList<int> imported;
    // What the import service returns; a test that needs another outcome sets it before create().
    Result<ImportOutcome> outcome = ImportOutcome{};
    ImportForm form{ImportFormServices{fakeText,
                                       [](int mmc) -> std::optional<QStringList> {
                                           // The second and third of these four fields may stay
                                           // without a column, while B of the two-field MMCs is
                                           // required; create_data() uses both.
                                           if (mmc == 705)
                                               return QStringList{"A", "B", "C", "D"};
                                           return QStringList{"A", "B"};
                                       },
                                       [this] { return stored; },
                                       [this](const QString& path) { stored = path; },
                                       [this](int mmc) -> Result<ImportOutcome> {
                                           imported << mmc;
                                           return outcome;
                                       }},
                    messages};
};

} // namespace

class ImportFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsTheStoredWorkbook_data();
    void loadsTheStoredWorkbook();
    void secondWorkbookListsOnlyItsSheets();
    void importRange_data();
    void importRange();
    void create_data();
    void create();
    void columnCellTakesTwoDigits_data();
    void columnCellTakesTwoDigits();
    void anotherMmcClearsColumns();
    void importOutcome_data();
    void importOutcome();

private:
    QString fixture(const QString& name) const { return m_dir.filePath(name); }
    // The directory and its workbooks are removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

void ImportFormTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QProcess make;
    make.start(QStringLiteral(VARNIK_PYTHON3),
               {QStringLiteral(VARNIK_MAKE_WORKBOOKS), m_dir.path()});
    // -1 waits without a time limit; the call also returns false when the program could not be
    // started.
    QVERIFY(make.waitForFinished(-1));
    QVERIFY2(make.exitCode() == 0, make.readAllStandardError().constData());
    // A second workbook with a single sheet, so that its sheet list cannot be mistaken for that of
    // cells.xlsx.
    auto writer = workbook::WorkbookWriter::create(fixture(QStringLiteral("other.xlsx")));
    QVERIFY(writer.ok());
    QVERIFY((*writer)->setCell(1, 1, QStringLiteral("x")).ok());
    QVERIFY((*writer)->save().ok());
}

void ImportFormTest::loadsTheStoredWorkbook_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("sheets");
    QTest::addColumn<bool>("importEnabled");
    QTest::addColumn<int>("messages");

    QTest::newRow("a workbook") << "cells.xlsx"
                                << "cells.xlsx" << kSheets << true << 0;
    // A stored file that is gone is dropped without a message and the path becomes empty, whereas
    // a file that exists but cannot be read keeps its path and is reported once.
    QTest::newRow("a stored path whose file is gone") << "gone.xlsx"
                                                      << "" << QStringList() << false << 0;
    QTest::newRow("nothing stored") << ""
                                    << "" << QStringList() << false << 0;
    QTest::newRow("a file that is not a workbook") << "table.csv"
                                                   << "table.csv" << QStringList() << false << 1;
}

void ImportFormTest::loadsTheStoredWorkbook()
{
    QFETCH(QString, stored);
    QFETCH(QString, path);
    QFETCH(QStringList, sheets);
    QFETCH(bool, importEnabled);
    QFETCH(int, messages);

    FormFixture f;
    // fixture() with an empty name would give the directory itself and not an empty path.
    f.stored = stored.isEmpty() ? QString() : fixture(stored);
    f.form.load();
    QCOMPARE(f.form.path(), path.isEmpty() ? QString() : fixture(path));
    QCOMPARE(f.form.sheetNames(), sheets);
    QCOMPARE(f.form.importEnabled(), importEnabled);
    // Loading a workbook is not enough for Create, which needs the cells of a completed Import.
    QVERIFY(!f.form.createEnabled());
    QCOMPARE(f.messages.shown.size(), messages);
    QCOMPARE(f.form.fieldTitles(), (QStringList{"A", "B"}));
    QCOMPARE(f.form.mmc(), 104);
}

void ImportFormTest::secondWorkbookListsOnlyItsSheets()
{
    FormFixture f;
    f.stored = fixture(QStringLiteral("cells.xlsx"));
    f.form.load();
    f.form.importRange(kCellsSheet, QStringLiteral("B2"), QStringLiteral("C3"));
    QVERIFY(f.form.createEnabled());
    f.form.chooseFile(fixture(QStringLiteral("other.xlsx")));
    QCOMPARE(f.form.sheetNames(), QStringList{QStringLiteral("Sheet1")});
    // The workbook grid keeps what the last Import read.
    QVERIFY(f.form.createEnabled());
    // Two columns, B and C, from the Import made before the other file was chosen.
    QCOMPARE(f.form.fileColumnCount(), 2);
    // A file that cannot be read: told, no sheets, nothing to import.
    f.form.chooseFile(fixture(QStringLiteral("truncated.xlsx")));
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown.first().startsWith(QStringLiteral("<2182>")));
    QVERIFY(f.form.sheetNames().isEmpty());
    QVERIFY(!f.form.importEnabled());
    // A readable second workbook leaves Create enabled, but one that fails to open turns it off,
    // although cells had been read before.
    QVERIFY(!f.form.createEnabled());
}

void ImportFormTest::importRange_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<workbook::CellRows>("rows");
    QTest::addColumn<QString>("message");

    const workbook::CellRows twoByThree{{"201", "1.5", "0201"}, {"202", "", "2026-12-14"}};
    QTest::newRow("corners in order") << "B2"
                                      << "D3" << twoByThree << "";
    // Reversed corners and a lower-case letter must give the same cells in the same order.
    QTest::newRow("corners reversed") << "D3"
                                      << "b2" << twoByThree << "";
    QTest::newRow("one cell") << "B2"
                              << "B2" << workbook::CellRows{{"201"}} << "";
    // A corner of blanks alone counts as empty and gives 2170, whereas a blank in front of a
    // reference is a wrong first character and gives 2172.
    QTest::newRow("start empty") << " "
                                 << "B2" << workbook::CellRows() << "<2170>";
    QTest::newRow("end empty") << "B2"
                               << "" << workbook::CellRows() << "<2171>";
    QTest::newRow("start begins with a blank") << " B2"
                                               << "B2" << workbook::CellRows() << "<2172>";
    QTest::newRow("end begins with a digit") << "B2"
                                             << "2B" << workbook::CellRows() << "<2173>";
    QTest::newRow("a column without a row") << "A"
                                            << "B2" << workbook::CellRows() << "<2180>";
    QTest::newRow("row 0") << "A0"
                           << "B2" << workbook::CellRows() << "<2180>";
    // XFD is the last column of an .xlsx sheet, so XFE is the first one past it.
    QTest::newRow("past the last column") << "XFE1"
                                          << "B2" << workbook::CellRows() << "<2180>";
}

void ImportFormTest::importRange()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(workbook::CellRows, rows);
    QFETCH(QString, message);

    FormFixture f;
    const QString path = fixture(QStringLiteral("cells.xlsx"));
    f.stored = path;
    f.form.load();
    // Cleared once load() has read it, so that a path found here afterwards must have been written
    // by importRange().
    f.stored.clear();
    f.form.importRange(kCellsSheet, start, end);
    QCOMPARE(f.messages.shown, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f.form.fileRows(), rows);
    QCOMPARE(f.form.fileColumnCount(), rows.isEmpty() ? 0 : int(rows.first().size()));
    // Only a completed Import enables Create and stores the path.
    QCOMPARE(f.form.createEnabled(), message.isEmpty());
    QCOMPARE(f.stored, message.isEmpty() ? path : QString());
    if (message.isEmpty()) {
        // The import names a cell by the range's top left, whichever corner came first.
        const ImportInput input = f.form.importInput();
        QCOMPARE(input.sheetName, QStringLiteral("Cells"));
        // B2 is row 2 and column 2, both counted from 1; the reversed case expects the same
        // although D3 is typed first.
        QCOMPARE(input.topRow, 2);
        QCOMPARE(input.leftColumn, 2);
    }
}

void ImportFormTest::create_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focusRow");
    QTest::addColumn<QList<std::optional<int>>>("map");

    using Map = QList<std::optional<int>>;
    // Columns are typed from 1 and mapped from 0, so 3 and 1 become 2 and 0.
    QTest::newRow("two columns") << 104 << QStringList{"3", "1"} << "<2181>0" << -1 << Map{2, 0};
    QTest::newRow("the required second row named")
        << 104 << QStringList{"1", " "} << "<2174>B<2175>" << 1 << Map();
    QTest::newRow("an optional row left empty") << 705 << QStringList{"1", "", "", "2"} << "<2181>0"
                                                << -1 << Map{0, std::nullopt, std::nullopt, 1};
    // The 3 in the message is the column count of the range B2:D5 that the test imports.
    QTest::newRow("column 0") << 104 << QStringList{"0", "1"} << "<2176>A<2177>\r\n<2178>3<2179>"
                              << 0 << Map();
    QTest::newRow("above the column count")
        << 104 << QStringList{"1", "4"} << "<2176>B<2177>\r\n<2178>3<2179>" << 1 << Map();
    // The map already reads 0, 0 here although nothing is imported, while a missing or
    // out-of-range column leaves it empty: the check for duplicates comes after the map is filled.
    QTest::newRow("two fields on column 1")
        << 104 << QStringList{"1", "1"} << "[<291>]  <9185>" << -1 << Map{0, 0};
    QTest::newRow("two fields without a column take no part")
        << 705 << QStringList{"2", "", "", "1"} << "<2181>0" << -1
        << Map{1, std::nullopt, std::nullopt, 0};
}

void ImportFormTest::create()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, columns);
    QFETCH(QString, message);
    QFETCH(int, focusRow);
    QFETCH(QList<std::optional<int>>, map);

    FormFixture f;
    f.stored = fixture(QStringLiteral("cells.xlsx"));
    f.form.load();
    f.form.importRange(kCellsSheet, QStringLiteral("B2"), QStringLiteral("D5"));
    // The MMC is chosen before the columns are typed, because changing it clears them.
    f.form.selectMmc(mmc);
    for (int row = 0; row < columns.size(); ++row)
        f.form.setColumnText(row, columns.at(row));
    f.form.create();
    QCOMPARE(f.messages.shown, QStringList{message});
    QCOMPARE(f.form.focusRow(), focusRow);
    QCOMPARE(f.form.columnMap(), map);
    const bool done = message == u"<2181>0";
    // The import service must run once for an accepted form and not at all after a refusal.
    QCOMPARE(f.imported, done ? QList<int>{mmc} : QList<int>());
    // A number out of range is emptied for the user to type again.
    if (message.startsWith(u"<2176>"))
        QCOMPARE(f.form.columnText(focusRow), QString());
}

void ImportFormTest::columnCellTakesTwoDigits_data()
{
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kept");

    QTest::newRow("a first digit") << QChar(u'1') << "" << true;
    QTest::newRow("a second digit") << QChar(u'9') << "1" << true;
    QTest::newRow("a third digit") << QChar(u'0') << "12" << false;
    QTest::newRow("a letter") << QChar(u'a') << "" << false;
    QTest::newRow("a blank") << QChar(u' ') << "" << false;
    // Control keys pass even when the cell is full; otherwise two digits could be neither erased
    // nor confirmed.
    QTest::newRow("backspace on two digits") << QChar(u'\b') << "12" << true;
    QTest::newRow("Enter ends the edit of two digits") << QChar(u'\r') << "12" << true;
}

void ImportFormTest::columnCellTakesTwoDigits()
{
    QFETCH(QChar, key);
    QFETCH(QString, text);
    QFETCH(bool, kept);
    QCOMPARE(ImportForm::acceptsKey(key, text), kept);
}

void ImportFormTest::anotherMmcClearsColumns()
{
    FormFixture f;
    // Nothing is stored in this fixture, so fields and columns have to work without a workbook.
    f.form.load();
    f.form.setColumnText(0, QStringLiteral("1"));
    f.form.setColumnText(1, QStringLiteral("2"));
    f.form.selectMmc(705);
    QCOMPARE(f.form.fieldTitles().size(), 4);
    QVERIFY(!f.form.tenantEnabled());
    for (int row = 0; row < 4; ++row)
        QCOMPARE(f.form.columnText(row), QString());
    f.form.selectMmc(404);
    // Whether a tenant can be chosen follows the MMC: not for 705, but for 404.
    QVERIFY(f.form.tenantEnabled());
    QCOMPARE(f.form.columnText(0), QString());
}

void ImportFormTest::importOutcome_data()
{
    QTest::addColumn<bool>("failed");
    // ImportEnd travels as an int and is cast back in importOutcome().
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("noteCount");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("committed") << false << int(ImportEnd::Committed) << 3 << 0
                               << QStringList{"<2181>3"};
    QTest::newRow("nothing stored")
        << false << int(ImportEnd::Committed) << 0 << 0 << QStringList{"<2181>0"};
    QStringList listed;
    for (int note = 1; note <= ImportForm::kNotesShown; ++note)
        listed << QStringLiteral("note %1").arg(note);
    QTest::newRow("rows noted, all listed")
        << false << int(ImportEnd::Committed) << 1 << 2
        << QStringList{"<2181>1\r\n\r\n<2232>\r\nnote 1\r\nnote 2"};
    // Of kNotesShown + 3 notes the first kNotesShown are listed, and the last line gives the 3
    // left out.
    QTest::newRow("more rows noted than are listed")
        << false << int(ImportEnd::Committed) << 1 << ImportForm::kNotesShown + 3
        << QStringList{"<2181>1\r\n\r\n<2232>\r\n" + listed.join("\r\n") + "\r\n<2233>3"};
    // An abandoned import shows nothing at all, not even a count of 0.
    QTest::newRow("the dialog closed during a prompt")
        << false << int(ImportEnd::Abandoned) << 0 << 0 << QStringList();
    // The values for end, stored and noteCount are not used when failed is set.
    QTest::newRow("failed") << true << 0 << 0 << 0 << QStringList{"<2183>refused"};
}

void ImportFormTest::importOutcome()
{
    QFETCH(bool, failed);
    QFETCH(int, end);
    QFETCH(int, stored);
    QFETCH(int, noteCount);
    QFETCH(QStringList, shown);

    FormFixture f;
    f.stored = fixture(QStringLiteral("cells.xlsx"));
    f.form.load();
    f.form.importRange(kCellsSheet, QStringLiteral("B2"), QStringLiteral("D5"));
    // Two different columns within the range satisfy both required fields, so create() gets as far
    // as the import.
    f.form.setColumnText(0, QStringLiteral("1"));
    f.form.setColumnText(1, QStringLiteral("2"));
    if (failed)
        f.outcome = makeError(std::errc::io_error, QStringLiteral("refused"));
    else {
        QStringList notes;
        for (int note = 1; note <= noteCount; ++note)
            notes << QStringLiteral("note %1").arg(note);
        f.outcome = ImportOutcome{ImportEnd(end), stored, notes};
    }
    f.form.create();
    QCOMPARE(f.messages.shown, shown);
}

VARNIK_TEST_MAIN(ImportFormTest)
} // namespace import_form_test
#include "import_form_test.moc"
