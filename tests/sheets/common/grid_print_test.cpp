// The terms the previews build their lines with: a row's key and the
// address of four octet cells.

#include <QtTest>

#include "support/test_main.h"

#include "platform/grid/grid.h"
#include "sheets/common/grid_print.h"

namespace grid_print_test {

class GridPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void key_data();
    void key();
    void ip_data();
    void ip();
};

// The key stands in brackets with one blank behind them, and the width counts only what is between
// the brackets: 201 in a width of 4 gets one blank in front.
void GridPrintTest::key_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("line");

    QTest::newRow("right-aligned") << "201" << 4 << "( 201) ";
    QTest::newRow("exactly the width") << "2001" << 4 << "(2001) ";
    QTest::newRow("empty") << "" << 3 << "(   ) ";
    // The width is a minimum: a longer key pushes the line out rather than lose digits.
    QTest::newRow("longer: written whole") << "20001" << 4 << "(20001) ";
}

void GridPrintTest::key()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, line);

    QCOMPARE(gridprint::key(text, width), line);
}

void GridPrintTest::ip_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("address");

    QTest::newRow("four octets, trimmed")
        << QStringList{"192", " 168", "0 ", "10"} << "192.168.0.10";
    // A cell of blanks counts as empty once trimmed, and no partial address is printed.
    QTest::newRow("one empty octet empties it") << QStringList{"192", "168", " ", "10"} << "";
    QTest::newRow("last octet empty") << QStringList{"192", "168", "0", ""} << "";
}

void GridPrintTest::ip()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, address);

    // The octets stand in columns 1 to 4; column 5 is no octet of theirs.
    Grid grid;
    // Six columns give the indexes 0 to 5, which makes room for the extra cell behind the four
    // octets.
    grid.setCols(6);
    grid.setRows(2);
    for (int i = 0; i < cells.size(); ++i)
        grid.setTextMatrix(1, 1 + i, cells.at(i));
    // If ip() read a fifth cell, or started one column too far right, this 99 would turn up in the
    // address.
    grid.setTextMatrix(1, 5, "99");
    QCOMPARE(gridprint::ip(grid, 1, 1), address);
}

VARNIK_TEST_MAIN(GridPrintTest)

} // namespace grid_print_test

#include "grid_print_test.moc"
