// The type and FX tables 807 and 8071: the group selector's "ALL" shows and
// saves the type records, a column each, "FX" the FX record in the second
// grid; a save writes the records of its part whose cells were changed. Values are stored from 0
// and shown from 1. The print writes the types, then the FX record; 807 on kinds 17 and 18 reads
// another arrangement.

#include <QtTest>

#include "support/test_main.h"

#include "mmc800_fixture.h"

namespace mmc800_type_tables_test {

using mmc800test::Mmc800Sheet;

namespace {

constexpr int kAll = 0;
constexpr int kFx = 1;

QString types(int mmc, const QStringList& rows)
{
    return recordRows(mmc, rows);
}

QString padded(const QString& text, int width)
{
    return text + QString(width - text.size(), u' ');
}

QStringList column(const Grid& grid, int col, int firstRow)
{
    QStringList cells;
    for (int row = firstRow; row < grid.Rows(); ++row)
        cells << grid.TextMatrix(row, col);
    return cells;
}

QStringList sorted(QStringList rows)
{
    rows.sort();
    return rows;
}

const QStringList kTypeDefaults{"4", "2", "6", "1", "3", "3", "2", "3", "5", "8"};
const QStringList kFxDefaults{"8", "2", "6", "1", "3", "3", "2", "3"};
const QString kStored = QStringLiteral("0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 255|"
                                       "3, 9, NULL, 1, 1, 1, 1, 1, 1, 1, 1|"
                                       "11, 0, 1, 2, 3, 4, 5, 6, 7, 255, 255");

} // namespace

class Mmc800TypeTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void emptyTable_data();
    void emptyTable();
    void display();
    void saveFxKeepsTypes();
    void saveAllKeepsFx();
    void saveWritesTheChangedCell_data();
    void saveWritesTheChangedCell();
    void hiddenColumn_data();
    void hiddenColumn();
    void blankCell();
    void tableShorterThanTheLayout_data();
    void tableShorterThanTheLayout();
    void refused();
    void print_data();
    void print();
    void preview();
};

void Mmc800TypeTablesTest::emptyTable_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::newRow("807") << 807 << 1;
    QTest::newRow("8071") << 8071 << 34;
}

void Mmc800TypeTablesTest::emptyTable()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);

    Mmc800Sheet sheet(QString(), kind);
    sheet.showView(mmc, 0, kAll);
    const Grid& grid = sheet.grid();
    QCOMPARE(grid.RowHeight(0), 0);
    for (int col = 1; col < grid.Cols(); ++col) {
        QCOMPARE(grid.TextMatrix(0, col), QString::number(col - 1));
        QCOMPARE(column(grid, col, 2), kTypeDefaults);
    }
    sheet.showView(mmc, 0, kFx);
    QCOMPARE(column(sheet.form.grdToll, 1, 1), kFxDefaults);
}

void Mmc800TypeTablesTest::display()
{
    // 255 and Null show the default; 0 shows 1.
    Mmc800Sheet sheet(types(807, kStored.split(u'|')));
    sheet.showView(807, 0, kAll);
    QCOMPARE(column(sheet.grid(), 1, 2),
             (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "8"}));
    QCOMPARE(column(sheet.grid(), 4, 2),
             (QStringList{"10", "2", "2", "2", "2", "2", "2", "2", "2", "2"}));
    QCOMPARE(column(sheet.grid(), 2, 2), kTypeDefaults);
    sheet.showView(807, 0, kFx);
    QCOMPARE(column(sheet.form.grdToll, 1, 1),
             (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

void Mmc800TypeTablesTest::saveFxKeepsTypes()
{
    Mmc800Sheet sheet(types(807, kStored.split(u'|')));
    sheet.showView(807, 0, kFx);
    sheet.form.grdToll.setTextMatrix(2, 1, "12");
    QVERIFY_RESULT(sheet.saveView(807, 0, kFx));
    QCOMPARE(sorted(sheet.stored(807)),
             (QStringList{"0|0|1|2|3|4|5|6|7|8|255", "11|0|11|2|3|4|5|6|7|255|255",
                          "3|9|<null>|1|1|1|1|1|1|1|1"}));
}

void Mmc800TypeTablesTest::saveAllKeepsFx()
{
    // Typed over as shown, and then with no cell standing for its stored
    // value, every type gets its record of what it shows, stored from 0; the
    // FX record stays.
    Mmc800Sheet sheet(types(807, kStored.split(u'|')));
    sheet.showView(807, 0, kAll);
    const Grid& grid = sheet.grid();
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
        sheet.type(grid.FixedRows(), col, grid.TextMatrix(grid.FixedRows(), col));
    sheet.grid().forgetStoredValues();
    QVERIFY_RESULT(sheet.saveView(807, 0, kAll));
    const QStringList stored = sheet.stored(807);
    QCOMPARE(stored.size(), 12);
    QVERIFY(stored.contains("11|0|1|2|3|4|5|6|7|255|255"));
    QVERIFY(stored.contains("0|0|1|2|3|4|5|6|7|8|7")); // an empty field reads as it shows
    QVERIFY(stored.contains("5|3|1|5|0|2|2|1|2|4|7"));
}

void Mmc800TypeTablesTest::saveWritesTheChangedCell_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("typed"); // row, column, text
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("now");

    // Type 3's Null shown as its default; the FX record's 255 fields the
    // sheet never shows.
    QTest::newRow("a Null of a type") << kAll << "3,4,7"
                                      << "3|9|<null>|1|1|1|1|1|1|1|1"
                                      << "3|9|6|1|1|1|1|1|1|1|1";
    QTest::newRow("a value of the FX record") << kFx << "1,1,3"
                                              << "11|0|1|2|3|4|5|6|7|255|255"
                                              << "11|2|1|2|3|4|5|6|7|255|255";
    // A type without a record gets one of what its column shows.
    QTest::newRow("a type without a record")
        << kAll << "2,6,9" << QString() << "5|8|1|5|0|2|2|1|2|4|7";
}

void Mmc800TypeTablesTest::saveWritesTheChangedCell()
{
    QFETCH(int, view);
    QFETCH(QString, typed);
    QFETCH(QString, changed);
    QFETCH(QString, now);

    // Besides kStored: a type past the columns and a second record of type 0.
    Mmc800Sheet sheet(
        types(807, kStored.split(u'|') + QStringList{"13, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1",
                                                     "0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5"}));
    QStringList expected = sheet.stored(807);
    if (changed.isEmpty())
        expected << now;
    else
        expected.replace(expected.indexOf(changed), now);
    sheet.showView(807, 0, view);
    const QStringList cell = typed.split(u',');
    Grid& grid = view == kFx ? sheet.form.grdToll : sheet.grid();
    grid.setTextMatrix(cell.at(0).toInt(), cell.at(1).toInt(), cell.at(2));
    QVERIFY_RESULT(sheet.saveView(807, 0, view));
    QCOMPARE(sheet.stored(807), expected);
}

void Mmc800TypeTablesTest::hiddenColumn_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("type3");
    // 807 keeps a hidden column's record as stored; 8071 writes it, its
    // empty field left as shown staying empty.
    QTest::newRow("807") << 807 << 1 << "3|9|<null>|1|1|1|1|1|1|1|1";
    QTest::newRow("8071") << 8071 << 34 << "3|0|<null>|1|1|1|1|1|1|1|1";
}

void Mmc800TypeTablesTest::hiddenColumn()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, type3);

    Mmc800Sheet sheet(types(mmc, kStored.split(u'|')), kind);
    sheet.showView(mmc, 0, kAll);
    sheet.grid().setColWidth(4, 0);
    sheet.type(2, 4, "1");
    QVERIFY_RESULT(sheet.saveView(mmc, 0, kAll));
    const QStringList stored = sheet.stored(mmc);
    QVERIFY2(stored.contains(type3), qPrintable(stored.join(u' ')));
}

void Mmc800TypeTablesTest::blankCell()
{
    Mmc800Sheet sheet(types(807, kStored.split(u'|')));
    sheet.showView(807, 0, kAll);
    sheet.type(3, 1, " ");
    QVERIFY_RESULT(sheet.saveView(807, 0, kAll));
    QVERIFY2(sheet.stored(807).contains("0|0|255|2|3|4|5|6|7|8|255"),
             qPrintable(sheet.stored(807).join(u' ')));
    sheet.showView(807, 0, kAll);
    QCOMPARE(sheet.grid().TextMatrix(3, 1), kTypeDefaults.at(1));
}

void Mmc800TypeTablesTest::tableShorterThanTheLayout_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("saved");
    QTest::newRow("807 ALL") << 807 << kAll << "0|0|1|2|3|4";
    QTest::newRow("807 FX") << 807 << kFx << "11|7|1|5|0|2";
    QTest::newRow("8071 ALL") << 8071 << kAll << "0|0|1|2|3|4";
}

// A file whose table has fewer fields than the sheet has rows: the rows
// without a field store nothing, the others save as ever.
void Mmc800TypeTablesTest::tableShorterThanTheLayout()
{
    QFETCH(int, mmc);
    QFETCH(int, view);
    QFETCH(QString, saved);
    Mmc800Sheet sheet(QStringLiteral("DROP TABLE \"%1\";\nCREATE TABLE \"%1\" (\"type\" BYTE, "
                                     "\"value_01\" BYTE, \"value_02\" BYTE, \"value_03\" BYTE, "
                                     "\"value_04\" BYTE, \"value_05\" BYTE);\n")
                          .arg(mmc) +
                      types(mmc, {"0, 0, 1, 2, 3, 4", "11, 7, 1, 5, 0, 2"}));
    sheet.showView(mmc, 0, view);

    QVERIFY_RESULT(sheet.saveView(mmc, 0, view));

    QVERIFY2(sheet.stored(mmc).contains(saved), qPrintable(sheet.stored(mmc).join(u' ')));
}

void Mmc800TypeTablesTest::refused()
{
    Mmc800Sheet sheet(types(807, kStored.split(u'|')));
    const QStringList before = sheet.stored(807);
    sheet.showView(807, 0, kAll);
    sheet.type(4, 2, "fast");
    const Result<void> saved = sheet.saveView(807, 0, kAll);
    QVERIFY(!saved);
    QVERIFY2(
        saved.error().message.endsWith("\"fast\" is not a number this field can hold (1 to 255)."),
        qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(807), before);
}

void Mmc800TypeTablesTest::print_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    const QStringList labels{"DIGITS", "PAUSE", "FLASH", "TONE",  "MARK",
                             "SPACE",  "GUARD", "RETRY", "DELAY", "LEVEL"};
    const QStringList fxLabels{"FX DIGITS", "FX PAUSE", "FX FLASH", "FX TONE",
                               "FX MARK",   "FX SPACE", "FX GUARD", "FX RETRY"};
    // A heading, then the entries three a line.
    auto block = [](const QString& heading, const QStringList& labels, const QStringList& values) {
        QStringList lines{heading};
        QString line = " ";
        for (int i = 0; i < labels.size(); ++i) {
            line += padded(labels.at(i), 16) + ": " + padded(values.at(i), 5);
            if ((i + 1) % 3 == 0)
                lines << std::exchange(line, " ");
        }
        if (line.size() > 1)
            lines << line;
        return lines;
    };
    // Types from 0; those in `stored` with their values, the others with the
    // defaults the sheet shows for a type without a record.
    auto typeBlocks = [&](int count, const QMap<int, QStringList>& stored, int firstValue = 0) {
        QStringList lines;
        for (int type = 0; type < count; ++type)
            lines << block(QStringLiteral("(TYPE %1)").arg(type + 1), labels.mid(firstValue),
                           stored.value(type, kTypeDefaults).mid(firstValue));
        return lines;
    };
    const QStringList storedType1{"1", "2", "3", "4", "5", "6", "7", "8", "9", "8"};
    // A type or FX record without a record, and a field at 255 or Null,
    // print the defaults the sheet shows for them.
    QTest::newRow("807, types and FX without a record print their defaults")
        << 807 << 1 << "0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 255|2, 9, NULL, 255, 0, 0, 0, 0, 0, 0, 0"
        << typeBlocks(
               11, {{0, storedType1}, {2, {"10", "2", "6", "1", "1", "1", "1", "1", "1", "1"}}}) +
               block("(FX)", fxLabels, kFxDefaults);
    QTest::newRow("807 on kind 17")
        << 807 << 17
        << "0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9|3, 255, 0, 1, 2, 3, 4, 5, 6, 7, 255|"
           "5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0"
        << typeBlocks(3, {{0, {"", "2", "3", "4", "5", "6", "7", "8", "9", "10"}}}, 1) +
               block("(FX)", fxLabels, {"1", "2", "3", "4", "5", "6", "7", "8"});
    // Type 11 is a type of 8071; its FX record is type 14.
    QTest::newRow("8071") << 8071 << 34
                          << "11, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1|14, 0, 1, 2, 3, 4, 5, 6, NULL, 9, 9"
                          << typeBlocks(14, {{11, QStringList(10, "2")}}) +
                                 block("(FX)", fxLabels, {"1", "2", "3", "4", "5", "6", "7", "3"});
}

void Mmc800TypeTablesTest::print()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    Mmc800Sheet sheet(types(mmc, rows.split(u'|')), kind);
    QCOMPARE(printedSection(sheet, mmc), (QStringList{"[ TITLE ]"} + lines + QStringList{"", ""}));
}

void Mmc800TypeTablesTest::preview()
{
    auto entry = [](const QString& label, const QString& value) {
        return padded(label, 15) + ": " + padded(value, 10);
    };
    Mmc800Sheet sheet(types(807, kStored.split(u'|')));
    sheet.showView(807, 0, kAll);
    // A block per shown column, headed by its title.
    Grid copy(sheet.grid());
    for (int col = 3; col < copy.Cols(); ++col)
        copy.setColWidth(col, 0);
    copy.setRowHeight(5, 0);
    PreviewSheet all;
    all.groupLabel = QStringLiteral(" PART ");
    all.groupText = QStringLiteral("ALL");
    all.groupIndex = kAll;
    QCOMPARE(previewedLines(sheet, 807, all, &copy),
             (QStringList{"( PART : TYPE 1 )",
                          "  " + entry("DIGITS", "1") + entry("PAUSE", "2") + entry("FLASH", "3"),
                          "  " + entry("TONE", "4") + entry("MARK", "5") + entry("SPACE", "6"),
                          "  " + entry("GUARD", "7") + entry("RETRY", "8") + entry("DELAY", "9"),
                          "  " + entry("LEVEL", "8"), "( PART : TYPE 2 )",
                          "  " + entry("DIGITS", "4") + entry("PAUSE", "2") + entry("FLASH", "6"),
                          "  " + entry("TONE", "1") + entry("MARK", "3") + entry("SPACE", "3"),
                          "  " + entry("GUARD", "2") + entry("RETRY", "3") + entry("DELAY", "5"),
                          "  " + entry("LEVEL", "8")}));

    sheet.showView(807, 0, kFx);
    PreviewSheet fx = all;
    fx.groupText = QStringLiteral(" FX ");
    fx.groupIndex = kFx;
    QCOMPARE(previewedLines(sheet, 807, fx, &sheet.form.grdToll),
             (QStringList{
                 "( PART : FX )",
                 "  " + entry("FX DIGITS", "1") + entry("FX PAUSE", "2") + entry("FX FLASH", "3"),
                 "  " + entry("FX TONE", "4") + entry("FX MARK", "5") + entry("FX SPACE", "6"),
                 "  " + entry("FX GUARD", "7") + entry("FX RETRY", "8")}));
}

VARNIK_TEST_MAIN(Mmc800TypeTablesTest)
} // namespace mmc800_type_tables_test
#include "mmc800_type_tables_test.moc"
