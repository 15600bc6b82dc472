// The MMC access table 802: the MMCs of the list in the chosen hundred,
// each with the stored access word of the tenant or its catalogue default;
// a save writes the tenant's field alone; the print pairs the MMCs as the
// sheet shows them, the preview six to a line. A save failing part-way leaves the
// table as it was and the sheet unsaved and unsent.

#include <QtTest>

#include "support/test_main.h"

#include "mmc800_fixture.h"

namespace mmc800_access_test {

using mmc800test::Mmc800Sheet;

namespace {

// A list entry of MMC `number`, whose catalogue opens it (flag16) or not.
MmcItem listed(int number, bool open, const QString& name = QStringLiteral("Sheet"))
{
    MmcItem item = mmcItem(number);
    item.mmc_title = QStringLiteral("%1 %2").arg(number).arg(name);
    item.flag16 = open ? 1 : 0;
    return item;
}

// The MMC list, out of number order; 105 has two titles.
QList<MmcItem> mmcList()
{
    return {listed(105, true),  listed(101, true),  listed(102, true),
            listed(103, false), listed(250, false), listed(105, true, "Other"),
            listed(106, false), listed(107, false), listed(108, false)};
}

// The template's own access rows give way to the test's.
QString access(const QStringList& rows)
{
    return QStringLiteral("DELETE FROM \"802\";\n") + recordRows(802, rows);
}

QString stored()
{
    return access({"'101', 0, 1", "'102', NULL, 255"});
}

struct AccessSheet : Mmc800Sheet
{
    explicit AccessSheet(const QString& rows) : Mmc800Sheet(rows)
    {
        const QList<MmcItem> items = mmcList();
        for (MmcItem item : items) {
            item.list_index = quint8(state.gMmcList.size());
            state.gMmcList << item;
        }
    }
};

} // namespace

class Mmc800AccessTest : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void saveKeepsTheOtherTenant();
    void putBackIsLeftAsStored_data();
    void putBackIsLeftAsStored();
    void refusesOtherWords();
    void print_data();
    void print();
    void preview();
    void failingSaveInTheWindow();
};

void Mmc800AccessTest::display_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<int>("group"); // position in the hundreds: 0 is 100
    QTest::addColumn<QStringList>("shown");

    // Null and 255 show the default, not item 0; no record shows it too.
    QTest::newRow("tenant 1 of the first hundred")
        << 0 << 0 << QStringList{"101|CLOSED", "102|OPEN",   "103|CLOSED", "105|OPEN",
                                 "105|OPEN",   "106|CLOSED", "107|CLOSED", "108|CLOSED"};
    QTest::newRow("tenant 2 of the first hundred")
        << 1 << 0 << QStringList{"101|OPEN", "102|OPEN",   "103|CLOSED", "105|OPEN",
                                 "105|OPEN", "106|CLOSED", "107|CLOSED", "108|CLOSED"};
    QTest::newRow("the second hundred") << 0 << 1 << QStringList{"250|CLOSED"};
    QTest::newRow("a hundred without MMCs") << 0 << 2 << QStringList{};
}

void Mmc800AccessTest::display()
{
    QFETCH(int, tenant);
    QFETCH(int, group);
    QFETCH(QStringList, shown);

    AccessSheet sheet(stored());
    sheet.showView(802, tenant, group);
    QCOMPARE(sheet.form.cboGroup.List(group), QString::number((group + 1) * 100));
    QCOMPARE(sheet.shown(), shown);
}

void Mmc800AccessTest::saveKeepsTheOtherTenant()
{
    AccessSheet sheet(stored());
    sheet.showView(802, 1, 0);
    sheet.type(3, 1, "OPEN");   // 103, without a record
    sheet.type(5, 1, "closed"); // the second 105 row wins
    sheet.type(6, 1, "  ");     // 106 cleared: closed
    QVERIFY_RESULT(sheet.saveView(802, 1, 0));
    // 102 left as shown keeps its empty field; 107 and 108, without records
    // and left as shown, get none.
    QCOMPARE(sheet.stored(802), (QStringList{"101|0|1", "102|<null>|255", "103|<null>|1",
                                             "105|<null>|0", "106|<null>|0"}));
    sheet.showView(802, 0, 0);
    QCOMPARE(sheet.shown().mid(0, 4),
             (QStringList{"101|CLOSED", "102|OPEN", "103|CLOSED", "105|OPEN"}));
}

void Mmc800AccessTest::putBackIsLeftAsStored_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("typed"); // in order

    QTest::newRow("no record, typed over and back") << 6 << QStringList{"OPEN", "CLOSED"};
    QTest::newRow("no record, typed back with blanks") << 7 << QStringList{"OPEN", " CLOSED "};
    QTest::newRow("no record, typed over twice and back")
        << 6 << QStringList{"OPEN", "  ", "CLOSED"};
    // 102 of tenant 2 holds 255 and shows the default.
    QTest::newRow("an empty field, typed over and back") << 2 << QStringList{"CLOSED", "OPEN"};
}

// A cell typed over and then given back the text it showed is left as shown:
// a row without a record gets none, an empty field stays empty.
void Mmc800AccessTest::putBackIsLeftAsStored()
{
    QFETCH(int, row);
    QFETCH(QStringList, typed);

    AccessSheet sheet(stored());
    sheet.showView(802, 1, 0);
    for (const QString& text : std::as_const(typed))
        sheet.type(row, 1, text);
    QVERIFY_RESULT(sheet.saveView(802, 1, 0));
    QCOMPARE(sheet.stored(802), (QStringList{"101|0|1", "102|<null>|255"}));
}

void Mmc800AccessTest::refusesOtherWords()
{
    AccessSheet sheet(stored());
    sheet.showView(802, 0, 0);
    sheet.type(1, 1, "OPEN");
    sheet.type(2, 1, "AJAR");
    const Result<void> saved = sheet.saveView(802, 0, 0);
    QVERIFY(!saved);
    QCOMPARE(saved.error().message,
             QStringLiteral("MMC 802, row 2, column ACCESS: \"AJAR\" is not one of the words "
                            "this column takes."));
    QCOMPARE(sheet.stored(802), (QStringList{"101|0|1", "102|<null>|255"}));
}

void Mmc800AccessTest::print_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    auto entry = [](int number, const QString& first, const QString& second) {
        return QStringLiteral("%1: TN1(%2)  TN2(%3)  ")
            .arg(number)
            .arg(first.leftJustified(7), second.leftJustified(7));
    };
    const QString open = QStringLiteral("OPEN");
    const QString closed = QStringLiteral("CLOSED");
    // A blank or Null number is no entry; every listed MMC prints as the
    // sheet shows it, a stored Null or 255 and an MMC without a record as
    // its catalogue default (102 and the 105s open, 103 and 106 to 108
    // closed); the odd last entry ends a line alone.
    QTest::newRow("records, and the listed MMCs without one")
        << access({"'250', 1, 0", "'102', NULL, 255", "' ', 1, 1", "NULL, 1, 1", "'101', 0, 1"})
        << QStringList{entry(101, closed, open) + "   " + entry(102, open, open),
                       entry(103, closed, closed) + "   " + entry(105, open, open),
                       entry(105, open, open) + "   " + entry(106, closed, closed),
                       entry(107, closed, closed) + "   " + entry(108, closed, closed),
                       entry(250, open, closed) + "   "};
    // The sheet shows the first record of 101; the later one prints after
    // it as stored, Null as word 0.
    QTest::newRow("a later record of a number")
        << access({"'101', 0, 1", "'250', 1, 0", "'101', 1, NULL"})
        << QStringList{entry(101, closed, open) + "   " + entry(101, open, closed),
                       entry(102, open, open) + "   " + entry(103, closed, closed),
                       entry(105, open, open) + "   " + entry(105, open, open),
                       entry(106, closed, closed) + "   " + entry(107, closed, closed),
                       entry(108, closed, closed) + "   " + entry(250, open, closed)};
    QTest::newRow("an empty table: every listed MMC with its default, as the sheet shows it")
        << access({})
        << QStringList{entry(101, open, open) + "   " + entry(102, open, open),
                       entry(103, closed, closed) + "   " + entry(105, open, open),
                       entry(105, open, open) + "   " + entry(106, closed, closed),
                       entry(107, closed, closed) + "   " + entry(108, closed, closed),
                       entry(250, closed, closed) + "   "};
}

void Mmc800AccessTest::print()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    AccessSheet sheet(rows);
    QCOMPARE(printedSection(sheet, 802), (QStringList{"[ TITLE ]"} + lines + QStringList{"", ""}));
}

void Mmc800AccessTest::preview()
{
    AccessSheet sheet(stored());
    sheet.showView(802, 0, 0);
    Grid copy(sheet.grid());
    copy.setRowHeight(3, 0); // 103 left out
    QCOMPARE(mmc800test::previewedWithGroup(sheet, 802, "MMC GROUP", "100", &copy),
             (QStringList{"( MMC GROUP : 100 )",
                          "( 101) CLOSED( 102) OPEN  ( 105) OPEN  ( 105) OPEN  ( 106) CLOSED"
                          "( 107) CLOSED",
                          "( 108) CLOSED"}));
}

void Mmc800AccessTest::failingSaveInTheWindow()
{
    WindowHarness h(sheetInfoSource(QStringLiteral("mmc800.sql")),
                    templateSource(QStringLiteral("login_tables.sql")) + stored());
    registerMmc800Family(h.workspace->registry());
    h.state.gLangTexts = mmc800test::familyTexts();
    h.setList(mmcList() << listed(802, true));
    SheetWindow* window = h.open(int(mmcList().size()));
    QVERIFY(window);
    SheetForm& form = window->form();
    QCOMPARE(dataRows(form.grdForm).value(0), QStringLiteral("101|CLOSED"));
    h.state.gOnLine = true;
    h.take();
    h.messages();

    // 101 is written, then the number no record can hold stops the save.
    form.grdForm.setTextMatrix(1, 1, "OPEN");
    form.grdForm.setTextMatrix(2, 0, "1020");
    form.grdForm.setTextMatrix(2, 1, "CLOSED");
    form.edit.gSheetChanged = true;
    window->ExcutetbrChildFunction(SheetWindow::Save);

    const QStringList shown = h.messages();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith(u"#2252\r\n"), qPrintable(shown.first()));
    QVERIFY(form.edit.gSheetChanged);
    QCOMPARE(tableRows(h.state.gWorkDb, QStringLiteral("802")),
             (QStringList{"101|0|1", "102|<null>|255"}));
    for (const QString& call : h.take())
        QVERIFY2(!call.startsWith(u"upload"), qPrintable(call));
}

VARNIK_TEST_MAIN(Mmc800AccessTest)
} // namespace mmc800_access_test
#include "mmc800_access_test.moc"
