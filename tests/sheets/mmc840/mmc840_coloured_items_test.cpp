// 847: the items' states and colours and the list's colour in the group
// selector shown from the table's first record and saved back as its only
// record; a state or colour of no list refused; the grey state row; the
// pick lists of the two rows; the selector as a value of the sheet in its
// window; the print with nothing of its own.

#include <QtTest>

#include "support/test_main.h"

#include "mmc840_fixture.h"
#include "sheet/editable_cells.h"
#include "sheet/pick_lists.h"

namespace mmc840_coloured_items_test {

using mmc840test::Mmc840Sheet;

namespace {

constexpr int kMmc = 847;
const QColor kGrey(240, 240, 240);

// A record of table 847: the selector, field 1, the eight colours and the
// eight states, as SQL values.
QString record(const QString& selector, const QString& field1, const QStringList& colours,
               const QStringList& states)
{
    return recordRows(kMmc, {(QStringList{selector, field1} + colours + states).join(u", ")});
}

QStringList eight(const QString& value)
{
    return QStringList(8, value);
}

// Row r of the sheet as "caption|item 1|...|item 8".
QString row(const QString& caption, const QStringList& cells)
{
    return (QStringList{caption} + cells).join(u'|');
}

// A record as read back: every field joined by "|".
QString stored(int selector, const QString& field1, const QList<int>& colours,
               const QList<int>& states)
{
    QStringList fields{QString::number(selector), field1};
    for (const int value : colours + states)
        fields << QString::number(value);
    return fields.join(u'|');
}

const QList<int> kNoEight = QList<int>(8, 0);

} // namespace

class Mmc840ColouredItemsTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void editsSaved_data();
    void editsSaved();
    void wordOfNoListRefused_data();
    void wordOfNoListRefused();
    void stateRowGrey();
    void cellRules_data();
    void cellRules();
    void selectorIsAValueOfTheSheet();
    void printHasNothingOfItsOwn_data();
    void printHasNothingOfItsOwn();
};

void Mmc840ColouredItemsTest::roundTrip_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("selector");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("saved");

    QTest::newRow("empty table") << QString() << 0
                                 << QStringList{row("STATE", eight("None")),
                                                row("COLOUR", eight("GREEN"))}
                                 << stored(0, "0", kNoEight, kNoEight);
    // The stored colours and the list's colour come back as they were; an
    // empty colour (Null, 255) shows as the first word; a state of any value
    // but 0, 255 and Null is set; saved untouched, every value stays.
    QTest::newRow("stored values")
        << record("1", "7", {"1", "0", "1", "NULL", "255", "0", "1", "1"},
                  {"0", "255", "NULL", "1", "7", "0", "1", "0"})
        << 1
        << QStringList{row("STATE", {"None", "None", "None", "RED", "RED", "None", "RED", "None"}),
                       row("COLOUR",
                           {"RED", "GREEN", "RED", "GREEN", "GREEN", "GREEN", "RED", "RED"})}
        << "1|7|1|0|1|<null>|255|0|1|1|0|255|<null>|1|7|0|1|0";
    // A transfer can leave several records: the first is shown, and the
    // save leaves every one alone, the first's field 1 kept.
    QTest::newRow("three records")
        << record("0", "NULL", eight("1"), eight("1")) + record("1", "3", eight("0"), eight("0")) +
               record("1", "4", eight("0"), eight("0"))
        << 0 << QStringList{row("STATE", eight("RED")), row("COLOUR", eight("RED"))}
        << QStringList{stored(0, "<null>", QList<int>(8, 1), QList<int>(8, 1)),
                       stored(1, "3", kNoEight, kNoEight), stored(1, "4", kNoEight, kNoEight)}
               .join(u'/');
    QTest::newRow("selector 255 stands on the first entry, kept when left there")
        << record("255", "0", eight("0"), eight("0")) << 0
        << QStringList{row("STATE", eight("None")), row("COLOUR", eight("GREEN"))}
        << "255" + stored(0, "0", kNoEight, kNoEight).mid(1);
    QTest::newRow("selector beyond the list stands on the first entry, kept when left there")
        << record("2", "0", eight("0"), eight("0")) << 0
        << QStringList{row("STATE", eight("None")), row("COLOUR", eight("GREEN"))}
        << "2" + stored(0, "0", kNoEight, kNoEight).mid(1);
}

void Mmc840ColouredItemsTest::roundTrip()
{
    QFETCH(QString, rows);
    QFETCH(int, selector);
    QFETCH(QStringList, shown);
    QFETCH(QString, saved);

    Mmc840Sheet sheet(rows);
    sheet.show(kMmc);
    QCOMPARE(sheet.form.cboGroup.items(), (QStringList{"GREEN", "RED"}));
    QCOMPARE(sheet.form.cboGroup.ListIndex(), selector);
    QCOMPARE(dataRows(sheet.grid()), shown);

    QVERIFY_RESULT(sheet.save(kMmc));
    QCOMPARE(sheet.stored(kMmc).join(u'/'), saved);
    sheet.show(kMmc);
    QCOMPARE(sheet.form.cboGroup.ListIndex(), selector);
    QCOMPARE(dataRows(sheet.grid()), shown);
}

void Mmc840ColouredItemsTest::editsSaved_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");

    QTest::newRow("state set") << 1 << "RED" << 1;
    QTest::newRow("state set in lower case") << 1 << "red" << 1;
    QTest::newRow("state None with blanks") << 1 << " None " << 0;
    QTest::newRow("state blank is not set") << 1 << "" << 0;
    QTest::newRow("colour word") << 2 << "RED" << 1;
    QTest::newRow("colour word in lower case") << 2 << "red" << 1;
    QTest::newRow("colour blank is the first") << 2 << " " << 0;
}

void Mmc840ColouredItemsTest::editsSaved()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, value);

    // Item 5 edited, the list's colour moved; the other items keep theirs,
    // and a later record stays as stored.
    Mmc840Sheet sheet(record("0", "9", eight("1"), eight("0")) +
                      record("1", "4", eight("0"), eight("7")));
    sheet.show(kMmc);
    sheet.grid().setTextMatrix(row, 5, typed);
    sheet.form.cboGroup.setListIndex(1);
    QVERIFY_RESULT(sheet.save(kMmc));

    QList<int> colours(8, 1);
    QList<int> states(8, 0);
    (row == 1 ? states : colours)[4] = value;
    QCOMPARE(sheet.stored(kMmc), (QStringList{stored(1, "9", colours, states),
                                              stored(1, "4", kNoEight, QList<int>(8, 7))}));
}

void Mmc840ColouredItemsTest::wordOfNoListRefused_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rowName"); // as the refusal names it

    QTest::newRow("state of a colour word") << 1 << "GREEN"
                                            << "row 1";
    QTest::newRow("state of another text") << 1 << "SET"
                                           << "row 1";
    QTest::newRow("colour of no word") << 2 << "BLUE"
                                       << "row 2";
}

// The save names the sheet, the row and the item, and the table stays.
void Mmc840ColouredItemsTest::wordOfNoListRefused()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, rowName);

    Mmc840Sheet sheet(record("0", "9", eight("1"), eight("0")));
    const QStringList before = sheet.stored(kMmc);
    sheet.show(kMmc);
    sheet.grid().setTextMatrix(row, 5, typed);
    const Result<void> saved = sheet.save(kMmc);
    QVERIFY(!saved);
    const QString message = saved.error().message;
    for (const QString& part :
         {QStringLiteral("847"), rowName, QStringLiteral("5"), u'"' + typed + u'"'})
        QVERIFY2(message.contains(part), qPrintable(message));
    QCOMPARE(sheet.stored(kMmc), before);
}

void Mmc840ColouredItemsTest::stateRowGrey()
{
    // Exactly the state cells are grey, also after the sheet is shown again.
    Mmc840Sheet sheet{QString()};
    for (int shown = 0; shown < 2; ++shown) {
        sheet.show(kMmc);
        for (int r = 0; r < sheet.grid().Rows(); ++r)
            for (int c = 0; c < sheet.grid().Cols(); ++c) {
                const bool grey = r == 1 && c >= 1;
                QVERIFY2((sheet.grid().cellBackColorAt(r, c) == kGrey) == grey,
                         qPrintable(QStringLiteral("cell %1,%2").arg(r).arg(c)));
            }
    }
}

void Mmc840ColouredItemsTest::cellRules_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("list");

    QTest::newRow("state") << 1 << 1 << "None|RED";
    QTest::newRow("colour") << 2 << 8 << "GREEN|RED";
}

void Mmc840ColouredItemsTest::cellRules()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, list);

    // Fixed lists: a word typed past them would be stored as the first colour.
    Mmc840Sheet sheet{QString()};
    sheet.show(kMmc);
    sheet.form.txtMmc = QString::number(kMmc);
    SetEditableOfCell(*sheet.context, kMmc, row, col);
    QVERIFY(sheet.grid().Editable() != GridEditable::None);
    bool cancel = false;
    grdForm_BeforeEdit(*sheet.context, row, col, cancel);
    QCOMPARE(sheet.grid().ComboList(), list);
}

void Mmc840ColouredItemsTest::selectorIsAValueOfTheSheet()
{
    WindowHarness h(mmc840test::familySheetInfo(), record("1", "5", eight("0"), eight("1")));
    registerMmc840Family(h.workspace->registry());
    h.state.gLangTexts = mmc840test::familyTexts();
    h.setList({mmcItem(kMmc)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    SheetForm& form = window->form();
    QCOMPARE(form.cboGroup.Text(), QStringLiteral("RED"));
    QVERIFY(!form.edit.gSheetChanged);
    h.messages();

    // Moving the selector marks the sheet changed, asks nothing and shows
    // nothing anew: the edited cell stays.
    form.grdForm.setTextMatrix(2, 3, QStringLiteral("RED"));
    form.cboGroup.userPick(0);
    QVERIFY(form.edit.gSheetChanged);
    QCOMPARE(h.messages(), QStringList());
    QCOMPARE(form.grdForm.TextMatrix(2, 3), QStringLiteral("RED"));
    QCOMPARE(tableRows(h.state.gWorkDb, QStringLiteral("847")),
             QStringList{stored(1, "5", kNoEight, QList<int>(8, 1))});

    window->ExcutetbrChildFunction(SheetWindow::Save);
    QVERIFY(!form.edit.gSheetChanged);
    QCOMPARE(tableRows(h.state.gWorkDb, QStringLiteral("847")),
             QStringList{stored(0, "5", {0, 0, 1, 0, 0, 0, 0, 0}, QList<int>(8, 1))});
}

void Mmc840ColouredItemsTest::printHasNothingOfItsOwn_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("section");

    QTest::newRow("empty table") << QString() << QStringList{"[ TITLE ]", "#2247", ""};
    QTest::newRow("one record") << record("1", "0", eight("1"), eight("1"))
                                << QStringList{"[ TITLE ]", "", ""};
}

void Mmc840ColouredItemsTest::printHasNothingOfItsOwn()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, section);

    Mmc840Sheet sheet(rows);
    QCOMPARE(printedSection(sheet, kMmc), section);
    sheet.show(kMmc);
    QCOMPARE(sheet.previewed(kMmc), QStringList());
}

VARNIK_TEST_MAIN(Mmc840ColouredItemsTest)

} // namespace mmc840_coloured_items_test

#include "mmc840_coloured_items_test.moc"
