// The key programming print: every station (722) and key set (723) of the
// file written to the print file, line for line, and the preview of the
// keys shown on the sheet.

#include <QtTest>

#include "support/test_main.h"

#include "key_fixture.h"
#include "platform/preview/preview_doc.h"
#include "sheet/print_context.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc720/mmc720_cases.h"

namespace key_programming_print_test {

namespace {

const QString kNoKeys = QStringLiteral("There is no data for this selection.");

// Key functions (5 named twice, 3 longer than its field) and key sets:
// 323 applies to no kind, 341 is past the key sets; 321 comes first. Set B
// has 3 keys, Set C 12 on a telephone type without keys 11 and 12, Set A
// none.
QString keyItems()
{
    const QString never = mask(37, {});
    return itemRow(7223, 1, QStringLiteral("Speed")) +
           itemRow(7223, 3, QStringLiteral("Transfer Long")) +
           itemRow(7223, 5, QStringLiteral("Hold")) + itemRow(7223, 5, QStringLiteral("Hold Too")) +
           itemRow(7223, 5, QStringLiteral("never"), QString(), never) +
           itemRow(7223, 17, QStringLiteral("DSS")) + itemRow(7223, 27, QStringLiteral("Digit")) +
           itemRow(7223, 321, QStringLiteral(" Set B "), QStringLiteral("003000")) +
           itemRow(7223, 320, QStringLiteral("Set A")) +
           itemRow(7223, 322, QStringLiteral("Set C"), QStringLiteral("012050")) +
           itemRow(7223, 323, QStringLiteral("Set X"), QString(), never) +
           itemRow(7223, 341, QStringLiteral("Set Z"));
}

// Stations 201 (port 3), 1234 (5) and 206 (6); the keys of ports 4 (device
// 255), 7 (no device), 8 (no number) and 9 (not in the plan) do not print.
QString stationKeys()
{
    return planRow(3, 1, QStringLiteral("201")) + planRow(4, 255, QStringLiteral("202")) +
           planRow(5, 1, QStringLiteral("1234")) + planRow(6, 1, QStringLiteral("206")) +
           planRow(7, -1, QStringLiteral("207")) + planRow(8, 1, QStringLiteral("")) +
           planRow(40, 1, QStringLiteral("240")) +
           // out of port and key order
           keyRow(722, 6, 9, 17, 40) + keyRow(722, 6, 0, 1, 9) + keyRow(722, 6, 3, 5, 32767) +
           keyRow(722, 6, 4, 255, 7) + keyRow(722, 6, 2, 27, 10) + keyRow(722, 3, 0, 255, 32767) +
           keyRow(722, 5, 0, 1, 1) + keyRow(722, 5, 1, 3, 12345) + keyRow(722, 5, 2, 1, 3) +
           keyRow(722, 4, 0, 1, 1) + keyRow(722, 7, 0, 1, 1) + keyRow(722, 8, 0, 1, 1) +
           keyRow(722, 9, 0, 1, 1);
}

QString keySetKeys()
{
    // Set B: key 2 without a function, key 5 past its key count
    return keyRow(723, 1, 0, 1, 9) + keyRow(723, 1, 1, 255, 32767) + keyRow(723, 1, 4, 5, 3) +
           keyRow(723, 0, 0, 255, 32767) + keyRow(723, 3, 0, 1, 1) + keyRow(723, 21, 0, 1, 1) +
           keyRow(723, 9, 0, 1, 1);
}

// A key set's print entry of a key without a function.
QString noFunctionEntry(const QString& label)
{
    return label + u'(' + QString(16, u' ') + QStringLiteral(")     ");
}

// A preview entry of a key without function or extension.
QString emptyEntry(int key)
{
    return QStringLiteral("(%1) ").arg(key, 3) + QString(16, u' ');
}

// A key sheet's grid copy: the header row and keys 1 to `keys`, empty.
Grid keyGrid(int keys)
{
    Grid grid;
    grid.setCols(3);
    grid.setRows(keys + 1);
    grid.setFixedRows(1);
    for (int row = 1; row <= keys; ++row)
        grid.setTextMatrix(row, 0, QString::number(row));
    return grid;
}

// The lines a preview of the grid copy writes for a sheet whose group
// selector showed `groupText`.
QStringList previewLines(const Grid& grid, const QString& groupLabel, const QString& groupText)
{
    AppState state;
    SheetInfoCache info(state.gSheetInfoDb);
    preview::PreviewDoc doc;
    doc.startDoc();
    PreviewSheet shown;
    shown.groupLabel = groupLabel;
    shown.groupText = groupText;
    PreviewContext context{state, info, grid, doc, shown};
    if (auto previewed = mmc720::previewKeys(context, 722); !previewed)
        qFatal("%s", qPrintable(previewed.error().message));
    return doc.lines();
}

} // namespace

class KeyProgrammingPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void printFile_data();
    void printFile();
    void previewOfAHalfHiddenSheet();
    void previewOfLongTexts();
};

void KeyProgrammingPrintTest::printFile_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("722") << 722 << stationKeys()
                         << QStringList{
                                "( 201) ",
                                " ",
                                "(1234) ",
                                // A name longer than its place keeps a blank
                                // before the extension.
                                " 01(Speed      1      )     02(Transfer Long 12345  )     03(Speed "
                                "     3      )     ",
                                " ",
                                "( 206) ",
                                " 01(Speed      9      )     03(Digit      *      )     "
                                "04(Hold Too          )     ",
                                " 10(DSS        240    )     ",
                            };
    // Every key the sheet shows prints, with a function or without; a key
    // with a function prints also where the sheet does not show it. A key
    // set without keys to show prints its heading over a blank alone.
    const auto noFunction = [](std::initializer_list<const char*> labels) {
        QString line = QStringLiteral(" ");
        for (const char* label : labels)
            line += noFunctionEntry(QString::fromLatin1(label));
        return line;
    };
    QTest::newRow("723") << 723 << keySetKeys()
                         << QStringList{
                                "(Set A) ",
                                " ",
                                "(Set B) ",
                                " 01(Speed      9    )     " + noFunctionEntry("02") +
                                    noFunctionEntry("03"),
                                " 05(Hold Too   3    )     ",
                                "(Set C) ",
                                noFunction({"01", "02", "03"}),
                                noFunction({"04", "05", "06"}),
                                noFunction({"07", "08", "09"}),
                                noFunction({"10"}),
                            };
}

void KeyProgrammingPrintTest::printFile()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    SheetHarness sheet(keyItems(), rows);
    sheet.state.gLangTexts.insert(2247, 0, kNoKeys);
    dao::Recordset table;
    dao::Recordset items;
    dao::Recordset captions;
    QStringList written;
    int count = 0;
    PrintFileContext context{sheet.state, *sheet.info,
                             table,       items,
                             captions,    [&written](const QString& line) { written << line; },
                             count};

    QVERIFY_RESULT(mmc720::printKeys(context, mmc));

    QCOMPARE(written, lines);
}

// Device 50 hides keys 11 to 20, 29 and 30 of its 30: eighteen entries
// are left, four to a line.
void KeyProgrammingPrintTest::previewOfAHalfHiddenSheet()
{
    Grid grid = keyGrid(30);
    for (const int row : {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 29, 30})
        grid.setRowHeight(row, 0);
    grid.setTextMatrix(7, 1, QStringLiteral(" Hi "));
    grid.setTextMatrix(7, 2, QStringLiteral("9 "));

    auto entries = [](std::initializer_list<int> keys) {
        QString line;
        for (const int key : keys)
            line += emptyEntry(key);
        return line;
    };
    QCOMPARE(previewLines(grid, QStringLiteral("Station"), QStringLiteral(" 201 ")),
             (QStringList{
                 "( Station : 201 )",
                 entries({1, 2, 3, 4}),
                 entries({5, 6}) + "(  7) Hi 9            " + entries({8}),
                 entries({9, 10, 21, 22}),
                 entries({23, 24, 25, 26}),
                 entries({27, 28}),
             }));
}

// A text longer than its 16 characters is written whole.
void KeyProgrammingPrintTest::previewOfLongTexts()
{
    Grid grid = keyGrid(2);
    grid.setTextMatrix(1, 1, QStringLiteral("Transfer Long"));
    grid.setTextMatrix(1, 2, QStringLiteral("12345"));

    QCOMPARE(previewLines(grid, QStringLiteral("Key Set"), QStringLiteral("Set A")),
             (QStringList{"( Key Set : Set A )", "(  1) Transfer Long 12345" + emptyEntry(2)}));
}

VARNIK_TEST_MAIN(KeyProgrammingPrintTest)
} // namespace key_programming_print_test
#include "key_programming_print_test.moc"
