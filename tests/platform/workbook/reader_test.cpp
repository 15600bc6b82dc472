/*
 * Reads ranges of cells from .xlsx and .xls workbooks and compares texts, sheet names and error
 * codes with tables. A Python script and two copied files fill a temporary folder before the first
 * test, and the tests then name their workbooks by file name within it. Ranges are read in one
 * call that takes the path; the refusal test also opens the workbook and reads in two steps, and
 * expects the same error either way. The last test makes the .xls reader fail through an
 * environment variable and checks that a later read still works.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "support/test_main.h"

#include "platform/workbook/workbook_reader.h"

// Lets the error code be a column of a test table. The macro specializes a Qt template, so it has
// to stand outside every namespace.
Q_DECLARE_METATYPE(workbook::WorkbookErrc)

namespace reader_test {

namespace {

using workbook::CellRows;
using workbook::RangeCells;
using workbook::ReadLimits;
using workbook::WorkbookErrc;
using workbook::WorkbookReader;

// Far above what the fixtures need, far below what the inflating ones hold.
constexpr ReadLimits kLimits{1 << 20};

// Zero-based sheet numbers as the reader counts them, in the order of the names expected in
// sheetNamesInOrder_data. The chart sheet takes no number, so Hidden is 1 although the chart sheet
// stands before it. The tables store these through int(), because a row's values must have exactly
// the type given to addColumn.
enum Sheet
{
    Numbers,
    Hidden,
    Cells,
};

} // namespace

class ReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sheetNamesInOrder_data();
    void sheetNamesInOrder();
    void rangeTexts_data();
    void rangeTexts();
    void unreadableCells_data();
    void unreadableCells();
    void refused_data();
    void refused();
    void xlsReaderFaults_data();
    void xlsReaderFaults();

private:
    // Builds a path without looking for the file, which lets the "no such file" row use it too.
    QString fixture(const QString& name) const { return m_dir.filePath(name); }

    // Keeps the workbooks for the whole run and deletes them along with the test object.
    QTemporaryDir m_dir;
};

// Qt Test calls this once before the other tests and runs none of them if it fails, so a missing
// fixture shows up here and not as many failed reads.
void ReaderTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QProcess make;
    make.start(QStringLiteral(VARNIK_PYTHON3),
               {QStringLiteral(VARNIK_MAKE_WORKBOOKS), m_dir.path()});
    // -1 waits without a time limit. The call returns false if Python could not be started at all.
    QVERIFY(make.waitForFinished(-1));
    // The exit code means something only after a normal exit, so a crash is ruled out first. The
    // script's error output becomes the failure message.
    QVERIFY2(make.exitStatus() == QProcess::NormalExit && make.exitCode() == 0,
             make.readAllStandardError().constData());
    // QFile::copy does not overwrite, so the setup fails if the script ever writes a file of one
    // of these names.
    for (const QString& name :
         {QStringLiteral("calc_names.xlsx"), QStringLiteral("calc_names.xls")})
        QVERIFY(QFile::copy(QStringLiteral(VARNIK_SAVED_WORKBOOKS "/") + name, fixture(name)));
}

void ReaderTest::sheetNamesInOrder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("names");

    // A hidden sheet is listed like a visible one, and so it keeps its number.
    const QStringList written{"Numbers", "Hidden", "Cells"};
    // The chart sheet between "Numbers" and "Hidden" is left out.
    QTest::newRow("openpyxl, with a chart sheet") << "cells.xlsx" << written;
    QTest::newRow("xlwt") << "cells.xls" << written;
    QTest::newRow("LibreOffice .xlsx") << "calc_names.xlsx" << QStringList{"Cells", "Names"};
    QTest::newRow("LibreOffice .xls") << "calc_names.xls" << QStringList{"Cells", "Names"};
    QTest::newRow("BIFF5") << "biff5.xls" << QStringList{"Old"};
}

void ReaderTest::sheetNamesInOrder()
{
    QFETCH(QString, file);
    QFETCH(QStringList, names);

    auto reader = WorkbookReader::open(fixture(file), kLimits);
    // QVERIFY2 may evaluate its message even when the check passes, so the error is asked for only
    // when there is one.
    QVERIFY2(reader.ok(), qPrintable(reader.ok() ? QString() : reader.error().message));
    QCOMPARE((*reader)->sheetNames(), names);
}

void ReaderTest::rangeTexts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("ref1");
    QTest::addColumn<QString>("ref2");
    QTest::addColumn<CellRows>("texts");

    // Cells B2 to F5, row by row; an empty cell is an empty text. Dates come in ISO form and a
    // text such as 0201 keeps its zero. Numbers show at most 15 significant digits:
    // 999999999999999 has fifteen and stays plain, while 10^15 would need sixteen and becomes
    // 1E+15.
    const CellRows kinds{
        {"201", "1.5", "0201", "Rich text", "inline"},
        {"202", "", "2026-12-14", "", ""},
        {"TRUE", "#N/A", "2026-12-14 08:30:05", "", ""},
        {"1.23456789012346E+17", "0.3", "-2.5", "1E+15", "999999999999999"},
    };
    QTest::newRow("every kind of cell") << "cells.xlsx" << int(Cells) << "B2"
                                        << "F5" << kinds;
    QTest::newRow("corners reversed, lower case") << "cells.xlsx" << int(Cells) << "f5"
                                                  << "b2" << kinds;
    // Rows and columns are put in order separately: B5 and C4 give the block from B4 to C5, so the
    // row of TRUE comes first.
    QTest::newRow("corners across the other diagonal")
        << "cells.xlsx" << int(Cells) << "B5"
        << "C4" << CellRows{{"TRUE", "#N/A"}, {"1.23456789012346E+17", "0.3"}};
    // The same day has a serial number 1462 lower in the 1904 system than in the 1900 one. Reading
    // it by the wrong system would move these dates by four years and a day.
    QTest::newRow("dates of the 1904 system")
        << "cells1904.xlsx" << int(Cells) << "D3"
        << "D4" << CellRows{{"2026-12-14"}, {"2026-12-14 08:30:05"}};
    // A cell that does not say where it stands comes right after the one before it, so 7, 8 and 9
    // fall in A1 to C1 and D1 stays empty.
    QTest::newRow("cells without their reference") << "cells.xlsx" << int(Numbers) << "A1"
                                                   << "D1" << CellRows{{"7", "8", "9", ""}};
    QTest::newRow("a hidden sheet") << "cells.xlsx" << int(Hidden) << "A1"
                                    << "A1" << CellRows{{"hidden"}};
    // freexl reads no formula cell, whatever value it holds, and gives a
    // boolean as the number 1 or 0 and an error as nothing.
    QTest::newRow("the cells xlwt writes") << "cells.xls" << int(Cells) << "E5"
                                           << "B2"
                                           << CellRows{{"201", "1.5", "0201", "Rich text"},
                                                       {"", "", "2026-12-14", ""},
                                                       {"1", "", "2026-12-14 08:30:05", ""},
                                                       {"1.23456789012346E+17", "0.3", "-2.5", ""}};
    QTest::newRow("an .xls hidden sheet") << "cells.xls" << int(Hidden) << "A1"
                                          << "A1" << CellRows{{"hidden"}};
    const CellRows calc{{"201", "1.5", "0201", "", "202", "2026-12-14", "TRUE", "#N/A"}};
    QTest::newRow("LibreOffice .xlsx") << "calc_names.xlsx" << 0 << "B2"
                                       << "I2" << calc;
    // The same row as above under the limits of freexl: F2 is empty in place of 202, H2 is 1 in
    // place of TRUE, and I2 is empty in place of #N/A.
    QTest::newRow("LibreOffice .xls")
        << "calc_names.xls" << 0 << "I2"
        << "B2" << CellRows{{"201", "1.5", "0201", "", "", "2026-12-14", "1", ""}};
    // XFD1048576 is the last cell a sheet can have. A range without data still gives its full
    // block of rows and columns, filled with empty texts.
    QTest::newRow("past the data") << "cells.xlsx" << int(Cells) << "XFD1048576"
                                   << "XFC1048575" << CellRows{{"", ""}, {"", ""}};
    // BIFF5 stores texts as bytes in the workbook's code page and not as Unicode, so the accented
    // letter comes out right only if that page is applied.
    QTest::newRow("BIFF5, its texts in the workbook's code page")
        << "biff5.xls" << 0 << "A1"
        << "B2" << CellRows{{"caf\u00e9", ""}, {"", "2.5"}};
    // As spreadsheet libraries write a formula they did not compute.
    QTest::newRow("a formula without its stored value") << "plain.xlsx" << int(Cells) << "B2"
                                                        << "B3" << CellRows{{"201"}, {""}};
    // The reader must find the parts wherever they lie in the archive and not rely on meeting them
    // in the usual order.
    QTest::newRow("parts in another order") << "reversed.xlsx" << int(Cells) << "B2"
                                            << "F5" << kinds;
    // Its shared texts inflate past the cap, but the range needs only the
    // first two of them.
    QTest::newRow("shared texts read as far as the range needs")
        << "sharedbomb.xlsx" << int(Cells) << "B2"
        << "F5" << kinds;
}

void ReaderTest::rangeTexts()
{
    QFETCH(QString, file);
    QFETCH(int, sheet);
    QFETCH(QString, ref1);
    QFETCH(QString, ref2);
    QFETCH(CellRows, texts);

    // Read as the import reads: the range alone, the workbook opened once.
    auto rows = WorkbookReader::readRangeOf(fixture(file), sheet, ref1, ref2, kLimits);
    QVERIFY2(rows.ok(), qPrintable(rows.ok() ? QString() : rows.error().message));
    QCOMPARE(*rows, texts);
}

// A formula whose value the workbook does not hold reads empty, but is told
// from an empty cell; one with its value is read.
void ReaderTest::unreadableCells_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("ref1");
    QTest::addColumn<QString>("ref2");
    QTest::addColumn<RangeCells>("unreadable");

    // The corners give A2 to C3, and the formula stands in B3. Cells are reported by zero-based
    // offset from the top left corner of the range, so B3 is {1, 1}.
    QTest::newRow("a formula without its value, beside empty cells") << "plain.xlsx"
                                                                     << "C3"
                                                                     << "A2" << RangeCells{{1, 1}};
    QTest::newRow("the same formula with its value") << "cells.xlsx"
                                                     << "A2"
                                                     << "C3" << RangeCells();
    QTest::newRow("a range that leaves it out") << "plain.xlsx"
                                                << "C2"
                                                << "F5" << RangeCells();
}

void ReaderTest::unreadableCells()
{
    QFETCH(QString, file);
    QFETCH(QString, ref1);
    QFETCH(QString, ref2);
    QFETCH(RangeCells, unreadable);
    // Starts with an entry no row expects, so the test fails if the reader leaves the list alone
    // or only adds to it.
    RangeCells found{{9, 9}};
    auto rows = WorkbookReader::readRangeOf(fixture(file), int(Cells), ref1, ref2, kLimits, &found);
    QVERIFY2(rows.ok(), qPrintable(rows.ok() ? QString() : rows.error().message));
    QCOMPARE(found, unreadable);
}

void ReaderTest::refused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("ref1");
    QTest::addColumn<QString>("ref2");
    QTest::addColumn<WorkbookErrc>("error");
    // 0 keeps the default cap on the texts of a range; a larger value replaces it for that row.
    QTest::addColumn<qint64>("keptBytes");

    QTest::newRow("no such file") << "gone.xlsx" << 0 << "A1"
                                  << "A1" << WorkbookErrc::CannotOpen << qint64(0);
    QTest::newRow("a CSV file") << "table.csv" << 0 << "A1"
                                << "A1" << WorkbookErrc::NotAWorkbook << qint64(0);
    // A damaged zip or compound file still counts as a workbook, only a malformed one;
    // NotAWorkbook is for content of another kind, like the CSV file above.
    QTest::newRow("a truncated zip") << "truncated.xlsx" << 0 << "A1"
                                     << "A1" << WorkbookErrc::Malformed << qint64(0);
    QTest::newRow("a damaged compound file") << "damaged.xls" << 0 << "A1"
                                             << "A1" << WorkbookErrc::Malformed << qint64(0);
    QTest::newRow("a document type declaration") << "dtd.xlsx" << int(Cells) << "A1"
                                                 << "B2" << WorkbookErrc::Malformed << qint64(0);
    QTest::newRow("a part inflating past the cap") << "bomb.xlsx" << int(Cells) << "A1"
                                                   << "B2" << WorkbookErrc::TooLarge << qint64(0);
    // The same file gives TooLarge once its sheet is read, as the row above shows. RangeTooLarge
    // here proves that the 32768 cells are counted before anything is inflated.
    QTest::newRow("a large range is refused before the part is read")
        << "bomb.xlsx" << int(Cells) << "A1"
        << "A32768" << WorkbookErrc::RangeTooLarge << qint64(0);
    // 16384 columns by 62 rows make 1015808 cells. The corners are given right to left, so the
    // size has to be worked out after they are put in order.
    QTest::newRow("every column of 62 rows") << "cells.xlsx" << int(Cells) << "XFD1"
                                             << "A62" << WorkbookErrc::RangeTooLarge << qint64(0);
    QTest::newRow("too many cells") << "cells.xlsx" << int(Cells) << "A1"
                                    << "ZZ5000" << WorkbookErrc::RangeTooLarge << qint64(0);
    // The workbook has sheets 0 to 2, so 3 is the first number past the end. It would be valid if
    // the chart sheet were counted.
    QTest::newRow("no sheet of that number") << "cells.xlsx" << 3 << "A1"
                                             << "A1" << WorkbookErrc::NoSuchSheet << qint64(0);
    QTest::newRow("no digits") << "cells.xlsx" << int(Cells) << "A"
                               << "B2" << WorkbookErrc::BadReference << qint64(0);
    QTest::newRow("row 0") << "cells.xlsx" << int(Cells) << "A1"
                           << "A0" << WorkbookErrc::BadReference << qint64(0);
    // XFE is column 16385, one past the last column XFD; the row bound is tested the same way
    // below, with 1048577.
    QTest::newRow("past the last column") << "cells.xlsx" << int(Cells) << "XFE1"
                                          << "A1" << WorkbookErrc::BadReference << qint64(0);
    QTest::newRow("past the last row") << "cells.xlsx" << int(Cells) << "A1"
                                       << "A1048577" << WorkbookErrc::BadReference << qint64(0);
    QTest::newRow("digits first") << "cells.xlsx" << int(Cells) << "1A"
                                  << "A1" << WorkbookErrc::BadReference << qint64(0);
    QTest::newRow("empty") << "cells.xlsx" << int(Cells) << ""
                           << "A1" << WorkbookErrc::BadReference << qint64(0);
    // rangeTexts reads B2 to F5 of this same file without error, as the texts needed there come
    // early. Row 9 needs one that lies beyond the cap. Its 16384 cells pass the range check, or
    // the error would be RangeTooLarge.
    QTest::newRow("a shared text past the inflated cap")
        << "sharedbomb.xlsx" << int(Cells) << "A9"
        << "XFD9" << WorkbookErrc::TooLarge << qint64(0);
    QTest::newRow("texts past what a range may keep")
        << "cells.xlsx" << int(Cells) << "B2"
        << "F5" << WorkbookErrc::TooLarge << qint64(100);
    // The texts of this range, as listed in rangeTexts_data, have 76 characters in all and still
    // go past 100 bytes, so the cap does not count one byte a character.
    QTest::newRow(".xls texts past what a range may keep")
        << "cells.xls" << int(Cells) << "B2"
        << "E5" << WorkbookErrc::TooLarge << qint64(100);
    // The bad cell lies outside the range asked for, yet the read is refused and gives no partial
    // result.
    QTest::newRow("a cell past the last column") << "pastlastcolumn.xlsx" << int(Cells) << "B2"
                                                 << "F5" << WorkbookErrc::Malformed << qint64(0);
    QTest::newRow("a truncated .xls") << "truncated.xls" << int(Cells) << "A1"
                                      << "A1" << WorkbookErrc::Malformed << qint64(0);
    QTest::newRow("an .xls text longer than its record")
        << "longtext.xls" << int(Hidden) << "A1"
        << "A1" << WorkbookErrc::Malformed << qint64(0);
    QTest::newRow("no .xls sheet of that number") << "cells.xls" << 3 << "A1"
                                                  << "A1" << WorkbookErrc::NoSuchSheet << qint64(0);
}

void ReaderTest::refused()
{
    QFETCH(QString, file);
    QFETCH(int, sheet);
    QFETCH(QString, ref1);
    QFETCH(QString, ref2);
    QFETCH(WorkbookErrc, error);
    QFETCH(qint64, keptBytes);

    ReadLimits limits = kLimits;
    if (keptBytes > 0)
        limits.keptBytes = keptBytes;
    // Read as the import reads: the range alone, the workbook opened once.
    const auto range = WorkbookReader::readRangeOf(fixture(file), sheet, ref1, ref2, limits);
    QVERIFY(!range.ok());
    // Compares whole error codes, category and number, so an equal number from another category
    // does not pass.
    QCOMPARE(range.error().code, make_error_code(error));
    auto reader = WorkbookReader::open(fixture(file), limits);
    // Some faults show when the workbook is opened, others only when the range is read. Either
    // step may report the error, but it has to be the one readRangeOf gave.
    if (!reader) {
        QCOMPARE(reader.error().code, make_error_code(error));
        QVERIFY(!reader.error().message.isEmpty());
        return;
    }
    auto rows = (*reader)->readRange(sheet, ref1, ref2);
    QVERIFY(!rows.ok());
    QCOMPARE(rows.error().code, make_error_code(error));
}

void ReaderTest::xlsReaderFaults_data()
{
    QTest::addColumn<QByteArray>("fault");

    QTest::newRow("the reader aborts") << QByteArray("abort");
    QTest::newRow("the reader never ends") << QByteArray("hang");
}

// A reader that fails as a faulty library would is reported, and the next
// workbook reads as ever.
void ReaderTest::xlsReaderFaults()
{
    QFETCH(QByteArray, fault);

    // A short wait for the reader that never ends; the next read has the
    // usual one, as a busy machine may start the reader slowly.
    ReadLimits limits = kLimits;
    // Ends the row that hangs after half a second; without a limit that read would not return.
    limits.xlsReaderMilliseconds = 500;
    qputenv("VARNIK_XLS_READER_FAULT", fault);
    const auto failed =
        WorkbookReader::readRangeOf(fixture("cells.xls"), Hidden, "A1", "A1", limits);
    // Cleared before the first check, because a failed QVERIFY leaves the function at once and the
    // fault would stay set for later reads.
    qunsetenv("VARNIK_XLS_READER_FAULT");
    QVERIFY(!failed.ok());
    QCOMPARE(failed.error().code, make_error_code(WorkbookErrc::Malformed));
    QVERIFY2(failed.error().message.contains("could not be read"),
             qPrintable(failed.error().message));

    // The same cell of the same file, so the failure above came from the fault and not from the
    // workbook.
    const auto read =
        WorkbookReader::readRangeOf(fixture("cells.xls"), Hidden, "A1", "A1", kLimits);
    QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.error().message));
    QCOMPARE(*read, CellRows{{"hidden"}});
}

VARNIK_TEST_MAIN(ReaderTest)
} // namespace reader_test
#include "reader_test.moc"
