/*
 * Writes workbooks and checks what ends up on disk. Cells go in through create, setCell and save;
 * the result is then read back both by openpyxl and by the program's own reader, so a mistake
 * shared by its writer and reader still shows. Other tests cover the cells that are refused, the
 * rights of a replaced file, and saves that fail. Until a save succeeds, a file already at the
 * target must stay as it was, and nothing may be left beside it.
 */
#include <csignal>

#include <sys/resource.h>

#include <QTemporaryDir>
#include <QtTest>

#include "support/test_main.h"

#include "platform/workbook/cell_reference.h"
#include "platform/workbook/workbook_reader.h"
#include "platform/workbook/workbook_writer.h"
#include "support/file_fixture.h"
#include "support/workbook_cells.h"

namespace writer_test {

namespace {

using workbook::WorkbookErrc;
using workbook::WorkbookWriter;

// Texts by 1-based (row, column), set in this order.
using Cells = QList<QPair<QPair<int, int>, QString>>;

// Returns an empty text on success and otherwise the message of the first step that failed, so a
// caller compares with QString() and sees the reason in the test log. Cells are set in list order,
// which matters because a writer does not go back to an earlier row.
QString writeWorkbook(const QString& path, const Cells& cells)
{
    auto writer = WorkbookWriter::create(path);
    if (!writer)
        return writer.error().message;
    for (const auto& [at, text] : cells)
        if (auto set = (*writer)->setCell(at.first, at.second, text); !set)
            return set.error().message;
    if (auto saved = (*writer)->save(); !saved)
        return saved.error().message;
    return QString();
}

// The texts the cells hold once all are set: a later text for a cell
// replaces an earlier one, an empty one leaves the cell empty.
QMap<QPair<int, int>, QString> finalTexts(const Cells& cells)
{
    QMap<QPair<int, int>, QString> texts;
    for (const auto& [at, text] : cells)
        if (text.isEmpty())
            texts.remove(at);
        else
            texts.insert(at, text);
    return texts;
}

// Not a workbook on purpose: tests compare these bytes to tell whether the old file was touched.
const QByteArray kOldBytes("the workbook that was there");

// While alive, a file of this process cannot grow past a few bytes, as on a
// full disk; root is held to it too.
class FileSizeLimit
{
public:
    FileSizeLimit()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with an error instead, and the writer gets to report it.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_old;
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // limit again without special rights.
        small.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit goes back before the handler, so no write can meet the small limit while the
    // signal would again end the process.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// Each test works in its own temporary folder, so none depends on files another one left or on the
// order they run in.
class WriterTest : public QObject
{
    Q_OBJECT

private slots:
    void cellsReadBack_data();
    void cellsReadBack();
    void refusedCells_data();
    void refusedCells();
    void replacesTheTarget();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void droppedWorkbookLeavesNothing();
};

void WriterTest::cellsReadBack_data()
{
    QTest::addColumn<Cells>("cells");

    QTest::newRow("texts in a row")
        << Cells{{{1, 1}, "Station"}, {{1, 2}, "Device"}, {{1, 3}, "Stn COS1"}};
    QTest::newRow("Korean") << Cells{{{1, 1}, "내선"}, {{2, 1}, "홍길동 과장"}};
    QTest::newRow("Korean and signs past the first plane after ASCII")
        << Cells{{{1, 1}, "abc 내선"}, {{1, 2}, "x \U0001F600 y"}, {{1, 3}, "é<&>"}};
    // Each of these looks like a number. Stored as one, 0201 would lose its zero and 1E5 would
    // come back as 100000.
    QTest::newRow("leading zeros and digits stay texts")
        << Cells{{{1, 1}, "0201"}, {{1, 2}, "201"},   {{1, 3}, "00"},
                 {{1, 4}, "1E5"},  {{1, 5}, "-3.50"}, {{1, 6}, "1,234"}};
    QTest::newRow("an empty text leaves the cell empty")
        << Cells{{{1, 1}, "A"}, {{1, 2}, ""}, {{1, 3}, "C"}, {{2, 1}, ""}, {{3, 2}, "B"}};
    QTest::newRow("blanks kept as given")
        << Cells{{{1, 1}, " 201 "}, {{1, 2}, " "}, {{1, 3}, "\tx"}, {{1, 4}, "x\n"}};
    // An XML parser turns a plain carriage return, alone or before a line feed, into a line feed.
    // These texts come back unchanged only if the writer escapes the carriage return.
    QTest::newRow("line breaks and tabs inside a text")
        << Cells{{{1, 1}, "a\tb\nc"}, {{1, 2}, "two\r\nlines"}, {{1, 3}, "r\rr"}};
    // A text that already reads &amp; must have its ampersand escaped again, or it would come back
    // as a bare &. The sequence ]]> may not stand as it is in XML text either.
    QTest::newRow("markup characters")
        << Cells{{{1, 1}, "<a & b> \"c\" 'd'"}, {{1, 2}, "&amp; ]]> <!-- -->"}};
    // 32767 characters is the longest text a cell takes; refusedCells_data tries one more.
    QTest::newRow("long texts") << Cells{{{1, 1}, QString(32767, u'x')},
                                         {{1, 2}, QString(10000, u'가')},
                                         {{2, 1}, QStringLiteral("row %1 ").repeated(3000)}};
    // Letters count from A = 1 in base 26 without a zero: CB is 3 * 26 + 2 = 80, and AAA is 676 +
    // 26 + 1 = 703, the first column with three letters.
    QTest::newRow("columns past Z, rows with gaps")
        << Cells{{{1, 26}, "Z"},    {{1, 27}, "AA"},     {{1, 80}, "CB"},
                 {{2, 703}, "AAA"}, {{3, 16384}, "XFD"}, {{7, 77}, "far"}};
    // Within a row the columns may come in any order; only the rows must not go backwards.
    QTest::newRow("columns of a row in any order")
        << Cells{{{1, 3}, "C"}, {{1, 1}, "A"}, {{1, 2}, "B"}, {{2, 2}, "b"}, {{2, 1}, "a"}};
    QTest::newRow("a later text for a cell replaces the earlier one") << Cells{
        {{1, 1}, "first"}, {{1, 2}, "kept"}, {{1, 1}, "second"}, {{1, 3}, "gone"}, {{1, 3}, ""}};
}

void WriterTest::cellsReadBack()
{
    QFETCH(Cells, cells);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    QCOMPARE(writeWorkbook(path, cells), QString());
    const auto texts = finalTexts(cells);

    // As openpyxl reads it: every cell a text, no other cell filled.
    const WorkbookContents book = readWorkbook(path);
    QCOMPARE(book.failure, QString());
    QCOMPARE(book.sheets.size(), 1);
    const WorkbookSheet& sheet = book.sheets.first();
    QCOMPARE(sheet.name, QStringLiteral("Sheet1"));
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        QCOMPARE(sheet.text(it.key().first, it.key().second), it.value());
    // Every expected text was found above, so equal counts mean there is no further cell. This is
    // what shows that empty texts leave no cell behind.
    QCOMPARE(sheet.cells.size(), texts.size());

    // As this program's own import reads it, over the block of the cells.
    auto reader = workbook::WorkbookReader::open(path);
    QVERIFY2(reader.ok(), qPrintable(reader.ok() ? QString() : reader.error().message));
    QCOMPARE((*reader)->sheetNames(), QStringList{QStringLiteral("Sheet1")});
    // Finds the smallest block that holds all texts. It needs at least one text, or top would stay
    // at INT_MAX and give no valid reference; every row of the table leaves at least one.
    int top = INT_MAX, left = INT_MAX, bottom = 0, right = 0;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        top = std::min(top, it.key().first);
        bottom = std::max(bottom, it.key().first);
        left = std::min(left, it.key().second);
        right = std::max(right, it.key().second);
    }
    // Makes a reference from 1-based numbers, as row 3 and column 16384 give XFD3.
    const auto corner = [](int row, int column) {
        return workbook::lettersOfColumn(column) + QString::number(row);
    };
    auto rows = (*reader)->readRange(0, corner(top, left), corner(bottom, right));
    QVERIFY2(rows.ok(), qPrintable(rows.ok() ? QString() : rows.error().message));
    // The rows read start at the block's own corner, so with left = 26 column 27 is at index 1.
    // For a cell never set, value() gives an empty text, which the reader must return as well.
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            QCOMPARE(rows->at(row - top).at(column - left), texts.value({row, column}));

    // Nothing is left beside the workbook.
    QCOMPARE(contentsOf(dir.path()).keys(), QStringList{QStringLiteral("book.xlsx")});
}

void WriterTest::refusedCells_data()
{
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QString>("reason");

    QTest::newRow("row 0") << Cells{{{0, 1}, "x"}} << "row 0, column 1";
    QTest::newRow("column 0") << Cells{{{1, 0}, "x"}} << "row 1, column 0";
    QTest::newRow("past the last column") << Cells{{{1, 16385}, "x"}} << "row 1, column 16385";
    QTest::newRow("past the last row") << Cells{{{1048577, 1}, "x"}} << "row 1048577, column 1";
    // Rows must not go backwards: once row 3 has a cell, row 2 is closed, although nothing was
    // ever put in it.
    QTest::newRow("a row above the last one set")
        << Cells{{{1, 1}, "a"}, {{3, 1}, "c"}, {{2, 1}, "b"}} << "row 2, column 1";
    QTest::newRow("a text too long for a cell")
        << Cells{{{1, 1}, QString(40000, u'x')}} << "row 1, column 1";
    QTest::newRow("one character past the longest text")
        << Cells{{{2, 3}, QString(32768, u'x')}} << "row 2, column 3";
}

void WriterTest::refusedCells()
{
    QFETCH(Cells, cells);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    auto writer = WorkbookWriter::create(path);
    QVERIFY(writer.ok());
    Result<void> last;
    // Stops at the first refusal. The reason checked below names the row and column, so a refusal
    // of an earlier cell in the list would fail the test.
    for (const auto& [at, text] : cells)
        if (last = (*writer)->setCell(at.first, at.second, text); !last)
            break;
    QVERIFY(!last.ok());
    QVERIFY(last.error().code == WorkbookErrc::CellRefused);
    QVERIFY2(last.error().message.contains(reason), qPrintable(last.error().message));
    QVERIFY2(last.error().message.contains(path), qPrintable(last.error().message));
}

void WriterTest::replacesTheTarget()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    writeBytes(path, kOldBytes);
    // Differs from the 0644 a new file gets, so rights that were kept can be told from the usual
    // ones.
    setMode(path, 0640);
    QCOMPARE(writeWorkbook(path, {{{1, 1}, "new"}}), QString());
    // value(0) gives an empty sheet if none could be read, so the comparison fails and the test
    // does not crash.
    QCOMPARE(readWorkbook(path).sheets.value(0).text(1, 1), QStringLiteral("new"));
    // The file keeps its rights, not those of the temporary file.
    QCOMPARE(modeOf(path), mode_t(0640));
    QCOMPARE(contentsOf(dir.path()).keys(), QStringList{QStringLiteral("book.xlsx")});

    // A new file is readable by all, as files the program writes are.
    const QString fresh = dir.filePath(QStringLiteral("fresh.xlsx"));
    QCOMPARE(writeWorkbook(fresh, {{{1, 1}, "x"}}), QString());
    QCOMPARE(modeOf(fresh), mode_t(0644));
}

void WriterTest::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("code");

    // The two rows fail at different steps: without a writable folder create already refuses,
    // while a full disk shows only in save.
    QTest::newRow("folder not writable") << "read-only folder" << int(WorkbookErrc::CannotCreate);
    QTest::newRow("disk full while saving") << "full disk" << int(WorkbookErrc::CannotSave);
}

void WriterTest::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, how);
    QFETCH(int, code);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/book.xlsx");
    writeBytes(path, kOldBytes);
    // Many rows, so that the file outgrows the limit whatever it packs.
    Cells cells;
    for (int row = 1; row <= 200; ++row)
        cells.append({{row, 1}, QStringLiteral("row %1 of a workbook").arg(row)});

    QString failure;
    if (how == QLatin1String("read-only folder")) {
        // Root may write in a folder whatever its mode says, so the attempt is made as an ordinary
        // user, who must first own the folders.
        giveToOrdinaryUser(dir.path());
        setMode(folder, 0555);
        // Gives the error number as text. "created" equals no number, so a create that wrongly
        // succeeds fails the comparison.
        failure = asOrdinaryUser([&] {
            auto writer = WorkbookWriter::create(path);
            return writer ? QStringLiteral("created")
                          : QString::number(writer.error().code.value());
        });
        // Put back before the check, since a failed QCOMPARE returns at once and would leave a
        // folder whose files cannot be deleted.
        setMode(folder, 0755);
        QCOMPARE(failure, QString::number(code));
    } else {
        auto writer = WorkbookWriter::create(path);
        QVERIFY(writer.ok());
        for (const auto& [at, text] : cells)
            QVERIFY((*writer)->setCell(at.first, at.second, text).ok());
        Result<void> saved;
        {
            // Covers the save alone. The limit holds for every file of the process, so it must be
            // gone before the checks, whose output may go to a log file.
            const FileSizeLimit limit;
            saved = (*writer)->save();
        }
        QVERIFY(!saved.ok());
        QVERIFY(saved.error().code.value() == code);
        QVERIFY2(saved.error().message.startsWith(path), qPrintable(saved.error().message));
    }
    // The old file as it was, and nothing beside it.
    QCOMPARE(contentsOf(folder),
             (QMap<QString, QByteArray>{{QStringLiteral("book.xlsx"), kOldBytes}}));
}

// The inner block destroys the writer before the folder is looked at, so its destructor has to
// remove whatever create and setCell put there.
void WriterTest::droppedWorkbookLeavesNothing()
{
    QTemporaryDir dir;
    {
        auto writer = WorkbookWriter::create(dir.filePath(QStringLiteral("book.xlsx")));
        QVERIFY(writer.ok());
        QVERIFY((*writer)->setCell(1, 1, QStringLiteral("never saved")).ok());
    }
    QVERIFY(contentsOf(dir.path()).isEmpty());
}

VARNIK_TEST_MAIN(WriterTest)
} // namespace writer_test
#include "writer_test.moc"
