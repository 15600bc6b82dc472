// The print to file, line for line: its header from the file information
// row, a section per MMC (a table with records and a case, an empty table
// with and without a case that prints it, a number without a case), CR LF,
// the user's code page, and runs that fail and leave the file that was
// there.

#include <QtTest>

#include "support/test_main.h"

#include "platform/dao/database.h"
#include "platform/text/code_page.h"
#include "print/print_file.h"
#include "print/print_lines.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_registry.h"
#include "shell/lookups.h"
#include "shell/program_databases.h"
#include "support/config_file_fixture.h"
#include "support/file_fixture.h"
#include "support/shell_fixture.h"

namespace print_file_test {

namespace {

// Prints a small work database through PrintFile and compares the resulting bytes. init() prepares
// the tables, and printTo() is the path the tests share: it registers a case for 724, fixes the
// clock, opens the file, prints three MMCs in order and closes it. The tests vary what lies around
// that call, such as a language text, a column, the registry or the rights on the folder, and do
// so before calling it. Expected wording comes from the same language texts the print uses, so
// layout is what the comparisons pin down.
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

class PrintFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void headerAndSections();
    void textOfAnyScriptInUtf8_data();
    void textOfAnyScriptInUtf8();
    void headerEdges();
    void anEmptyTable_data();
    void anEmptyTable();
    void aFailedRunLeavesTheOldFile_data();
    void aFailedRunLeavesTheOldFile();
    void aGoodRunReplacesALongerFile();

private:
    /// Prints 724 (a case of two ports a line), 5 (an empty table) and 860
    /// (a number without a case) to `path`.
    Result<void> printTo(const QString& path, bool caseFails = false);
    QString expectedHeader() const;
    QString text(int number) const { return GetLangText(*m_state, number); }

    // The cache is built on a database inside the state, and the work database lies in the
    // directory; cleanup() releases them in that order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<SheetInfoCache> m_info;
    SheetFamilyRegistry m_registry;
};

void PrintFileTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("VARNIK_DATA_DIR", m_dir->path().toUtf8());
    m_state = std::make_unique<AppState>();
    QVERIFY_RESULT(openProgramDatabases(*m_state));
    m_info = std::make_unique<SheetInfoCache>(m_state->gSheetInfoDb);
    openConfigFileAsWorkDb(*m_state, m_dir->filePath(QStringLiteral("site.wtq")));
    // Three records at two entries a line give one full line and one half-filled line. Table 5 is
    // created without a record, and the country name is set so that the header has a known value.
    QVERIFY_RESULT(m_state->gWorkDb.executeScript(
        QStringLiteral("INSERT INTO \"724\" (port_no, tenant1_no) VALUES (1, '201'), (2, '202'), "
                       "(3, '203');"
                       "CREATE TABLE \"5\" (a SHORT);"
                       "UPDATE file_info SET country_name = 'UK' WHERE use = 1;"),
        QStringLiteral("fixture")));
    // Held by value, so it is replaced here. Qt runs init() before each data row as well, and a
    // case registered for 5 in one row must not reach the next.
    m_registry = SheetFamilyRegistry();
}

void PrintFileTest::cleanup()
{
    m_info.reset();
    m_state.reset();
    m_dir.reset();
}

Result<void> PrintFileTest::printTo(const QString& path, bool caseFails)
{
    // The case is registered for the range 724 to 724, so 5 and 860 stay without one unless a test
    // adds it.
    m_registry.registerPrintFile(
        PrintFileProcId::Mmc720, 724, 724,
        [caseFails](PrintFileContext& context, int) -> Result<void> {
            // Two entries make a line, and the last argument is the blank that opens each line.
            printlines::EntryLines lines(2, context.writeLine, QStringLiteral(" "));
            // Column 2 is right-aligned to four characters, so '201' becomes "( 201) " with the
            // blank inside the bracket.
            for (context.table.moveFirst(); !context.table.isEOF(); context.table.moveNext())
                lines.add(QStringLiteral("(") +
                          printlines::fillRight(context.table.value(2).toString(), 4) +
                          QStringLiteral(") "));
            // Writes the line that is still half full; without it the third record, 203, would be
            // missing.
            lines.finish();
            // The failure comes after the lines were handed to writeLine, so it tests a run that
            // stops with output already under way.
            if (caseFails)
                return makeError(std::errc::invalid_argument, QStringLiteral("the case failed"));
            return {};
        });
    PrintFile print(*m_state, *m_info, m_registry);
    // A fixed clock makes the date line of the header predictable: 2024-03-05 and 14-07-09.
    print.now = [] {
        return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    };
    // Any failure returns at once without ClosePrintFile(), and the file that was there must still
    // be unchanged then.
    if (auto opened = print.OpenPrintFile(path); !opened)
        return opened;
    for (const auto& [mmc, title] : {std::pair{724, QStringLiteral("724 Numbering Plan")},
                                     std::pair{5, QStringLiteral("5 Nothing")},
                                     std::pair{860, QStringLiteral("860 System Options")}})
        if (auto printed = print.PrintFileForEachMMC(mmc, title); !printed)
            return printed;
    // Closing can fail too, so its result is the result of the run.
    return print.ClosePrintFile();
}

QString PrintFileTest::expectedHeader() const
{
    const QString rule = QString(77, u'-') + kCrLf;
    auto label = [this](int number) {
        // Pads to 15 characters but does not cut, so a longer label would push the bracket to the
        // right.
        return text(number).leftJustified(15, u' ');
    };
    return rule + QStringLiteral("1, ") + label(221) + QStringLiteral("[Kelt500M Standard]") +
           kCrLf + QStringLiteral("2, ") + label(8164) + QStringLiteral("[UK]") + kCrLf +
           QStringLiteral("3, ") + label(9204) + QStringLiteral("[V3.03   2005.11.29]") + kCrLf +
           QStringLiteral("4, ") + label(9205) + QStringLiteral("[2024-03-05    14-07-09]") +
           kCrLf + rule + kCrLf;
}

void PrintFileTest::headerAndSections()
{
    const QString path = m_dir->filePath(QStringLiteral("Database.txt"));
    QVERIFY_RESULT(printTo(path));
    const QString expected = expectedHeader() +
                             // A case: two entries a line, each line opened by one blank.
                             QStringLiteral("[ 724 Numbering Plan ]") + kCrLf +
                             QStringLiteral(" ( 201) ( 202) ") + kCrLf +
                             QStringLiteral(" ( 203) ") + kCrLf + kCrLf + kCrLf +
                             // An empty table says so.
                             QStringLiteral("[ 5 Nothing ]") + kCrLf + text(2247) + kCrLf + kCrLf +
                             // A number without a case: its title and two empty lines.
                             QStringLiteral("[ 860 System Options ]") + kCrLf + kCrLf + kCrLf;
    // Latin-1 turns each byte into one character, so a stray or missing byte shows up as a
    // difference.
    QCOMPARE(QString::fromLatin1(bytesOf(path)), expected);
    // The expected header looks up the same text as the print, so an empty text would match on
    // both sides unnoticed.
    QVERIFY(!text(9205).isEmpty());
}

void PrintFileTest::textOfAnyScriptInUtf8_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("station");
    QTest::newRow("Hangul, English user") << 0 << QStringLiteral("국");
    QTest::newRow("Hangul, Korean user") << 1 << QStringLiteral("국");
    QTest::newRow("accented Latin") << 0 << QStringLiteral("é");
}

void PrintFileTest::textOfAnyScriptInUtf8()
{
    QFETCH(int, language);
    QFETCH(QString, station);
    m_state->gUseLang = quint8(language);
    // Changes the first of the three records, so the station stands at the start of the first
    // line, followed by 202.
    QVERIFY_RESULT(m_state->gWorkDb.execute(
        QStringLiteral("UPDATE \"724\" SET tenant1_no = ? WHERE port_no = 1"), {station}));
    const QString path = m_dir->filePath(QStringLiteral("Database.txt"));
    QVERIFY_RESULT(printTo(path));
    const QByteArray bytes = bytesOf(path);
    // One character is filled up to four with three blanks. The width counts characters, not
    // bytes: the Hangul syllable takes three bytes in UTF-8 and still gets three blanks.
    QVERIFY(bytes.contains(
        (QStringLiteral(" (   ") + station + QStringLiteral(") ( 202) \r\n")).toUtf8()));
    // The user's language must not decide the encoding, so the bytes of that language's code page
    // may not appear.
    QVERIFY(!bytes.contains(CodePage::forLanguage(quint8(language)).encode(station)));
    // The file starts directly with its text, without a byte order mark.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
}

void PrintFileTest::headerEdges()
{
    // A label of 15 characters is followed by "[" at once; a Null column
    // prints as nothing between its brackets.
    m_state->gLangTexts.insert(221, 0, QStringLiteral("123456789012345"));
    QVERIFY_RESULT(m_state->gWorkDb.execute(
        QStringLiteral("UPDATE file_info SET country_name = NULL WHERE use = 1")));
    const QString path = m_dir->filePath(QStringLiteral("Database.txt"));
    QVERIFY_RESULT(printTo(path));
    const QStringList lines = QString::fromLatin1(bytesOf(path)).split(kCrLf);
    QCOMPARE(lines.at(1), QStringLiteral("1, 123456789012345[Kelt500M Standard]"));
    QCOMPARE(lines.at(2),
             QStringLiteral("2, ") + text(8164).leftJustified(15, u' ') + QStringLiteral("[]"));
}

void PrintFileTest::anEmptyTable_data()
{
    QTest::addColumn<int>("empty"); // -1: registered without saying
    // The section after its title; empty: the no-data text, which has no
    // line end of its own.
    QTest::addColumn<QString>("section");
    // The line the case writes, then the two empty lines that end a section.
    const QString row = QStringLiteral("A 0\r\n\r\n\r\n");
    QTest::newRow("by default, prints what its sheet shows without a record") << -1 << row;
    QTest::newRow("prints what its sheet shows without a record")
        << int(EmptyTablePrint::ByProcedure) << row;
    QTest::newRow("a sheet without rows: says there is no data")
        << int(EmptyTablePrint::NoDataText) << QString();
}

void PrintFileTest::anEmptyTable()
{
    QFETCH(int, empty);
    QFETCH(QString, section);
    // Looked up here rather than in the data function, which Qt runs before init(), when there is
    // no state to take the text from.
    if (section.isEmpty())
        section = text(2247) + kCrLf + kCrLf;
    // Tells from isEOF() whether it was called on an empty table, so "A 0" in the file proves that
    // the case itself ran.
    const PrintFileProc print = [](PrintFileContext& context, int) -> Result<void> {
        context.writeLine(context.table.isEOF() ? QStringLiteral("A 0")
                                                : QStringLiteral("a record"));
        return {};
    };
    const PrintFileProcId id = SheetFamilyRegistry::printFileProcOf(5);
    // A negative value leaves the last argument out, which tests the default and not a value that
    // happens to equal it.
    if (empty < 0)
        m_registry.registerPrintFile(id, 5, 5, print);
    else
        m_registry.registerPrintFile(id, 5, 5, print, EmptyTablePrint(empty));
    const QString path = m_dir->filePath(QStringLiteral("Database.txt"));
    QVERIFY_RESULT(printTo(path));
    const QString printed = QString::fromLatin1(bytesOf(path));
    // The start of the next section is part of the search, so a surplus or missing empty line
    // after section 5 fails too.
    QVERIFY2(printed.contains(QStringLiteral("[ 5 Nothing ]") + kCrLf + section +
                              QStringLiteral("[ 860")),
             qPrintable(printed));
}

void PrintFileTest::aFailedRunLeavesTheOldFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("a case fails") << "case";
    QTest::newRow("the folder is read-only") << "folder";
    QTest::newRow("a table is missing") << "table";
}

void PrintFileTest::aFailedRunLeavesTheOldFile()
{
    QFETCH(QString, failure);
    // A folder of its own, so that comparing its contents takes in the output and nothing of the
    // databases beside it.
    const QString folder = m_dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Database.txt");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the print of yesterday\r\n");
    old.close();
    // Taken after the old file is written and compared at the end, so a leftover temporary file
    // would show as well as a changed print.
    const auto before = contentsOf(folder);
    // 724 is printed before 5, so this run fails after one section has succeeded.
    if (failure == u"table")
        QVERIFY_RESULT(m_state->gWorkDb.dropTable(QStringLiteral("5")));

    QString told;
    if (failure == u"folder") {
        // Permission bits do not hold back a superuser, so the run is made as an ordinary user,
        // who first needs access to the directory.
        giveToOrdinaryUser(m_dir->path());
        // Without the write bit no file can be created, renamed or removed in the folder.
        setMode(folder, 0555);
        told = asOrdinaryUser([&] {
            auto printed = printTo(path);
            return printed ? QStringLiteral("printed") : printed.error().message;
        });
        // Write permission is given back so that the temporary directory can be removed
        // afterwards.
        setMode(folder, 0755);
    } else {
        auto printed = printTo(path, failure == u"case");
        told = printed ? QStringLiteral("printed") : printed.error().message;
    }
    QVERIFY2(told != u"printed", qPrintable(told));
    // The message names the MMC that failed. For the read-only folder it is enough that the run
    // did not succeed.
    if (failure == u"case")
        QCOMPARE(told, QStringLiteral("MMC 724: the case failed"));
    else if (failure == u"table")
        QCOMPARE(told, QStringLiteral("MMC 5: ") + text(9421));
    QCOMPARE(contentsOf(folder), before);
}

void PrintFileTest::aGoodRunReplacesALongerFile()
{
    const QString path = m_dir->filePath(QStringLiteral("Database.txt"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Far longer than the print, so writing over it without cutting it off would leave a tail of
    // x.
    old.write(QByteArray(100000, 'x'));
    old.close();
    QVERIFY_RESULT(printTo(path));
    const QByteArray bytes = bytesOf(path);
    QVERIFY(bytes.startsWith(QByteArray(77, '-')));
    QVERIFY(!bytes.contains('x'));
    // The end is checked as well as the start: the last section closes with its two empty lines,
    // and nothing follows.
    QVERIFY(bytes.endsWith("[ 860 System Options ]\r\n\r\n\r\n"));
}

VARNIK_TEST_GUILESS_MAIN(PrintFileTest)
} // namespace print_file_test
#include "print_file_test.moc"
