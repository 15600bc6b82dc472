// The tenant option sheets: 725 (one option per row, rows hidden by system
// kind and country) and 726 and 7261 (options, then one- and two-character
// texts) shown from the tenant's record and saved back into it in place,
// with cells that cannot be stored refused.

#include <QtTest>

#include "support/test_main.h"

#include "sheet/sheet_dispatch.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc720/mmc720_family.h"

namespace tenant_options_test {

namespace {

// Builds one INSERT into item_english; the word is quoted here by sqlText, so callers pass it
// bare. Call order matters when an id has several rows, since the tests expect the first row that
// applies to the kind.
QString itemWord(int mmc, int id, const QString& word, const QString& systemMask = QString())
{
    return insertRow(QStringLiteral("item_english"), {"mmc_no", "text_id", "text"},
                     {QString::number(mmc), QString::number(id), sqlText(word)}, systemMask);
}

// The row number goes into mmc_field_index, while mmc_field_other is fixed at 1. The mask limits
// the default to certain kinds, which lets one row have different defaults for different kinds.
QString defaultText(int mmc, int row, const QString& text, const QString& systemMask = QString())
{
    return insertRow(QStringLiteral("default_english"),
                     {"mmc_no", "mmc_field_index", "mmc_field_other", "default_text"},
                     {QString::number(mmc), QString::number(row), "1", sqlText(text)}, systemMask);
}

// 725: OFF and ON; id 5 has a first row that applies to no kind; the page
// feed's words start at 10. Rows 2 and 14 default to texts with numbers,
// the name to MAIN OFFICE, the page feed to NO FEED, row 1 to ON.
// 726 and 7261: OFF, ON, DTMF; 6 is 726's alone. The text rows of 726
// default to digits; kinds 17 and 18 give its row 5 a number.
QString sheetInfoRows()
{
    // A mask with no kind set. The NEVER row below is put in before the SLOW row of the same id,
    // so a lookup that ignored masks would show NEVER for a stored 5 and accept it when typed.
    const QString never = mask(37, {});
    QString rows =
        itemWord(725, 0, QStringLiteral("OFF")) + itemWord(725, 1, QStringLiteral("ON")) +
        itemWord(725, 5, QStringLiteral("NEVER"), never) +
        itemWord(725, 5, QStringLiteral(" SLOW ")) + itemWord(725, 10, QStringLiteral("NO FEED")) +
        itemWord(725, 11, QStringLiteral("FORM FEED"));
    // Each of the 25 rows gets a default, because a field that is Null or 255 is shown through it.
    // A row added to the sheet needs a default here and a higher count in fieldCount.
    for (int row = 1; row <= 25; ++row) {
        QString text = QStringLiteral("OFF");
        if (row == 1)
            text = QStringLiteral("ON");
        else if (row == 2)
            text = QStringLiteral("30");
        else if (row == 14)
            text = QStringLiteral("5 RINGS");
        else if (row == 12)
            text = QStringLiteral("MAIN OFFICE");
        else if (row == 20)
            text = QStringLiteral("NO FEED");
        else if (row == 21 || row == 22)
            text = QStringLiteral("0");
        rows += defaultText(725, row, text);
    }
    // The two sheets share their first three words and differ in the number of option rows, 5
    // against 4, and in their last row, 22 against 21.
    for (const int mmc : {726, 7261}) {
        rows += itemWord(mmc, 0, QStringLiteral("OFF")) + itemWord(mmc, 1, QStringLiteral("ON")) +
                itemWord(mmc, 2, QStringLiteral("DTMF"));
        const int options = mmc == 726 ? 5 : 4;
        const int last = mmc == 726 ? 22 : 21;
        // The condition leaves out just row 5 of 726, which gets its own defaults by kind below.
        // Text rows take the last digit of their number, so row 12 defaults to "2" and row 20 to
        // "0", one character each.
        for (int row = 1; row <= last; ++row)
            if (row > options || mmc == 7261 || row != 5)
                rows += defaultText(
                    mmc, row, row <= options ? QStringLiteral("ON") : QString::number(row % 10));
    }
    rows += itemWord(726, 6, QStringLiteral("CUSTOM"));
    // The two masks share no kind, so at most one default of row 5 applies: the word for kind 1,
    // the number for kind 17. A kind in neither mask, such as 16, has no default for this row.
    rows += defaultText(726, 5, QStringLiteral("CUSTOM"), mask(37, {1, 2, 3, 19, 20}));
    rows += defaultText(726, 5, QStringLiteral("0"), mask(37, {17, 18}));
    return rows;
}

// Counts the tenant number as field 0, so 725 has 26 fields for 25 options. The grid gets the same
// number of rows, its header standing at row 0, and therefore row n shows field n.
int fieldCount(int mmc)
{
    return mmc == 725 ? 26 : mmc == 726 ? 23 : 22;
}

// A record of tenant `tenant`: the given fields as SQL literals, the others Null.
QString record(int mmc, int tenant, const QMap<int, QString>& fields)
{
    QStringList values{QString::number(tenant)};
    // Values go into the statement as they are, so a text must bring its own quotes, as in "'
    // FRONT DESK '". Keys outside 1 to the last field are ignored.
    for (int field = 1; field < fieldCount(mmc); ++field)
        values << fields.value(field, QStringLiteral("NULL"));
    // The INSERT names no columns, so the values must match the table's columns in number and
    // order; a wrong fieldCount would break every record of that sheet.
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2);\n").arg(mmc).arg(values.join(u','));
}

LangTable saveTexts()
{
    // 9422 gives the place and the refused text, and the other three give the reason that follows
    // it. The messages expected in refusedCell_data are pieces of these texts, so a change of
    // wording here must be made there too.
    LangTable texts;
    texts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    texts.insert(9423, 0, QStringLiteral("is not one of the words this column takes."));
    texts.insert(9424, 0, QStringLiteral("is not a number this field can hold (%1 to %2)."));
    texts.insert(9425, 0, QStringLiteral("is longer than this field can hold."));
    return texts;
}

// A tenant option sheet as its layout leaves it: a header row, the names in
// the fixed columns, the value in the last column.
struct TenantSheet : SheetHarness
{
    // Chooses the layout, the value column and the table for all the helpers below; the table is
    // named by this number.
    int mmc;

    TenantSheet(int mmc, const QString& work, int kind = 1, int country = 0)
        : SheetHarness(sheetInfoRows(), work, kind, country), mmc(mmc)
    {
        // The texts and the family must be in place before the first show or save, so the
        // constructor sets both up and a test can call either at once.
        state.gLangTexts = saveTexts();
        registerMmc720Family(registry);
        // The count of name columns is also the index of the value column that comes after them.
        // It must agree with valueCol(), or the tests would read and type into a name.
        const int names = mmc == 725 ? 1 : 2;
        Grid& grid = form.grdForm;
        grid.setCols(names + 1);
        grid.setRows(fieldCount(mmc));
        grid.setFixedRows(1);
        grid.setFixedCols(names);
        // This heading is what a refusal reports as the column, hence "column VALUE" in the
        // expected messages.
        grid.setTextMatrix(0, names, QStringLiteral("VALUE"));
        for (int row = 1; row < grid.Rows(); ++row)
            for (int col = 0; col < names; ++col)
                grid.setTextMatrix(row, col, QStringLiteral("NAME %1").arg(row));
        // Starts above zero so that a test can tell whether the display lowered the minimum to 0
        // or left it alone.
        grid.setRowHeightMin(350);
    }

    Grid& grid() { return form.grdForm; }
    int valueCol() const { return mmc == 725 ? 1 : 2; }
    QString value(int row) { return grid().TextMatrix(row, valueCol()); }
    void type(int row, const QString& text) { grid().setTextMatrix(row, valueCol(), text); }
    // Leaves out the header, so row n is found at index n - 1; displaySaveDisplay relies on this
    // when it replaces a single value.
    QStringList values()
    {
        QStringList cells;
        for (int row = 1; row < grid().Rows(); ++row)
            cells << value(row);
        return cells;
    }

    void show(int tenant = 0) { SetSheetForEachMMC(*context, mmc, tenant, 0); }
    Result<void> save(int tenant = 0)
    {
        // The call gets a copy, so nothing it does to its argument can change the member that the
        // other helpers depend on.
        int number = mmc;
        return SaveSheetForEachMMC(*context, number, tenant, 0);
    }
    // Reads the table itself and not the grid. Each record comes as one string with its fields
    // joined by "|" and Null written as <null>.
    QStringList stored() { return tableRows(state.gWorkDb, QString::number(mmc)); }
    // The tenant's records as stored.
    QStringList storedOf(int tenant)
    {
        QStringList rows;
        for (const QString& row : stored())
            if (row.section(u'|', 0, 0) == QString::number(tenant))
                rows << row;
        return rows;
    }
    // One field of the tenant's record as stored; "<none>" without a record.
    QString field(int tenant, int field)
    {
        // Sections count from 0 and the tenant is section 0, so the field number serves directly
        // as the index. A stored text containing "|" would shift the later fields, so test data
        // must not use one.
        const QStringList rows = storedOf(tenant);
        return rows.isEmpty() ? QStringLiteral("<none>") : rows.first().section(u'|', field, field);
    }
};

// Tenant 0 of 725: every way a field can be stored; tenant 1 has its
// fields unset.
QString optionRecords()
{
    // Field 3 is Null and field 4 is 255, the two forms of an unset option. Field 6 holds 9, an id
    // without a word, and field 20 holds 1, which stands for word 11. Several tests share this
    // record, so changing a value means changing their expected rows too.
    return record(725, 0,
                  {{1, "0"},
                   {2, "45"},
                   {3, "NULL"},
                   {4, "255"},
                   {5, "5"},
                   {6, "9"},
                   {12, "' FRONT DESK '"},
                   {14, "7"},
                   {20, "1"},
                   {21, "3"},
                   {24, "1"},
                   {25, "1"}}) +
           record(725, 1, {{2, "255"}, {12, "'   '"}, {20, "255"}});
}

} // namespace

// Qt Test runs each slot once for every row of the _data slot with the same name, and
// fieldsBeyondTheGridSurvive, which has none, once. Every run builds its own TenantSheet, so no
// record or grid is carried from one row to the next.
class TenantOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void hiddenOptionRows_data();
    void hiddenOptionRows();
    void hiddenFieldRows_data();
    void hiddenFieldRows();
    void shownOption_data();
    void shownOption();
    void aTenantWithoutRecordShowsEveryDefault_data();
    void aTenantWithoutRecordShowsEveryDefault();
    void rowFive_data();
    void rowFive();

    void displaySaveDisplay_data();
    void displaySaveDisplay();
    void fieldsBeyondTheGridSurvive();
    void savedCell_data();
    void savedCell();
    void refusedCell_data();
    void refusedCell();
};

void TenantOptionsTest::hiddenOptionRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    // Must be in ascending order, because the test collects the hidden rows from top to bottom and
    // compares the lists as a whole.
    QTest::addColumn<QList<int>>("hidden");

    // Kind 3: a hotel kind below 5; 7: a hotel kind from 5 to 8; 20: no
    // hotel, from 17 to 29; 1: no hotel, below 5.
    QTest::newRow("3, Korea") << 3 << 0 << QList<int>{17, 18, 19};
    // Rows 13 and 22 are hidden in each listed country but 0, and row 23 in country 1 alone. Rows
    // 17 to 19 depend on the kind as well: row 17 stays visible for kind 7, and country 13 shows
    // 18 and 19 for kinds 3 and 7.
    QTest::newRow("3, USA") << 3 << 1 << QList<int>{13, 17, 18, 22, 23};
    QTest::newRow("3, country 13") << 3 << 13 << QList<int>{13, 17, 22};
    QTest::newRow("3, country 5") << 3 << 5 << QList<int>{13, 17, 18, 19, 22};
    QTest::newRow("7, Korea") << 7 << 0 << QList<int>{18, 19};
    QTest::newRow("7, USA") << 7 << 1 << QList<int>{13, 18, 22, 23};
    QTest::newRow("7, country 13") << 7 << 13 << QList<int>{13, 22};
    QTest::newRow("7, country 5") << 7 << 5 << QList<int>{13, 18, 19, 22};
    // Rows 20 and 21 are hidden for both kinds without a hotel, 20 and 1; rows 15 and 16 only for
    // kind 20.
    QTest::newRow("20, Korea") << 20 << 0 << QList<int>{15, 16, 17, 18, 19, 20, 21};
    QTest::newRow("20, USA") << 20 << 1 << QList<int>{13, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    QTest::newRow("20, country 13") << 20 << 13 << QList<int>{13, 15, 16, 17, 18, 19, 20, 21, 22};
    QTest::newRow("20, country 5") << 20 << 5 << QList<int>{13, 15, 16, 17, 18, 19, 20, 21, 22};
    QTest::newRow("1, Korea") << 1 << 0 << QList<int>{17, 18, 19, 20, 21};
    QTest::newRow("1, USA") << 1 << 1 << QList<int>{13, 17, 18, 19, 20, 21, 22, 23};
    QTest::newRow("1, country 13") << 1 << 13 << QList<int>{13, 17, 18, 19, 20, 21, 22};
    QTest::newRow("1, country 5") << 1 << 5 << QList<int>{13, 17, 18, 19, 20, 21, 22};
}

void TenantOptionsTest::hiddenOptionRows()
{
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(QList<int>, hidden);

    TenantSheet sheet(725, optionRecords(), kind, country);
    sheet.show();

    // The fixture set 350, so 0 here shows that the display lowered the minimum, and a height of 0
    // can then be read as a hidden row.
    QCOMPARE(sheet.grid().RowHeightMin(), 0);
    QList<int> shownHidden;
    for (int row = 1; row < sheet.grid().Rows(); ++row)
        if (sheet.grid().RowHeight(row) == 0)
            shownHidden << row;
    QCOMPARE(shownHidden, hidden);
    // Hidden rows are filled as any other.
    QCOMPARE(sheet.value(21), QStringLiteral("3"));
}

void TenantOptionsTest::hiddenFieldRows_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rowHeightMin");
    QTest::addColumn<QList<int>>("hidden");

    // Kinds 16 and 30 lie just outside the range that changes the heights, and 17 and 29 are its
    // two ends. Kind 17 lowers the minimum yet hides nothing, while 19 and 29 hide rows 5 and 15.
    QTest::newRow("726, kind 16") << 726 << 16 << 350 << QList<int>{};
    QTest::newRow("726, kind 17") << 726 << 17 << 0 << QList<int>{};
    QTest::newRow("726, kind 19") << 726 << 19 << 0 << QList<int>{5, 15};
    QTest::newRow("7261, kind 29") << 7261 << 29 << 0 << QList<int>{5, 15};
    QTest::newRow("7261, kind 30") << 7261 << 30 << 350 << QList<int>{};
}

void TenantOptionsTest::hiddenFieldRows()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, rowHeightMin);
    QFETCH(QList<int>, hidden);

    // No records are given, so the heights must follow from sheet and kind alone.
    TenantSheet sheet(mmc, QString(), kind);
    sheet.show();

    QCOMPARE(sheet.grid().RowHeightMin(), rowHeightMin);
    // Compares in both directions: a row hidden without being listed fails just as a listed row
    // that stays visible does.
    for (int row = 1; row < sheet.grid().Rows(); ++row)
        QCOMPARE(sheet.grid().RowHeight(row) == 0, hidden.contains(row));
}

void TenantOptionsTest::shownOption_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");

    QTest::newRow("option 0") << 0 << 1 << "OFF";
    QTest::newRow("number") << 0 << 2 << "45";
    QTest::newRow("Null option: its default") << 0 << 3 << "OFF";
    QTest::newRow("255: its default") << 0 << 4 << "OFF";
    QTest::newRow("first applicable word, trimmed") << 0 << 5 << "SLOW";
    // Field 6 holds 9. It is set, so the default OFF must not appear, and with no word for 9 the
    // cell stays blank.
    QTest::newRow("id without a word") << 0 << 6 << "";
    QTest::newRow("name as stored") << 0 << 12 << " FRONT DESK ";
    // The page feed is stored from 0 while its words start at 10: a stored 1 looks up id 11, FORM
    // FEED.
    QTest::newRow("page feed from id 10") << 0 << 20 << "FORM FEED";
    QTest::newRow("Null number: its default") << 0 << 22 << "0";
    QTest::newRow("255 number: its default") << 1 << 2 << "30";
    QTest::newRow("blank name: its default") << 1 << 12 << "MAIN OFFICE";
    QTest::newRow("255 page feed: its default") << 1 << 20 << "NO FEED";
}

void TenantOptionsTest::shownOption()
{
    QFETCH(int, tenant);
    QFETCH(int, row);
    QFETCH(QString, text);

    TenantSheet sheet(725, optionRecords());
    sheet.show(1 - tenant); // the other tenant's values must not stay
    sheet.show(tenant);

    QCOMPARE(sheet.value(row), text);
    QCOMPARE(sheet.grid().cellAlignmentAt(row, 0), GridAlign::LeftCenter);
}

void TenantOptionsTest::aTenantWithoutRecordShowsEveryDefault_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("values");

    // Index 0 is row 1, so MAIN OFFICE falls on row 12, 5 RINGS on row 14 and NO FEED on row 20.
    QStringList options{"ON",  "30",  "OFF", "OFF", "OFF",         "OFF",     "OFF",
                        "OFF", "OFF", "OFF", "OFF", "MAIN OFFICE", "OFF",     "5 RINGS",
                        "OFF", "OFF", "OFF", "OFF", "OFF",         "NO FEED", "0",
                        "0",   "OFF", "OFF", "OFF"};
    QTest::newRow("725") << 725 << options;
    // The texts show their defaults too.
    QTest::newRow("726") << 726 << QStringList{"ON", "ON", "ON", "ON", "CUSTOM", "6", "7", "8",
                                               "9",  "0",  "1",  "2",  "3",      "4", "5", "6",
                                               "7",  "8",  "9",  "0",  "1",      "2"};
}

void TenantOptionsTest::aTenantWithoutRecordShowsEveryDefault()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, values);

    // The table is not empty: it holds a record of tenant 0 while tenant 1 is shown, so the
    // defaults must come from the lack of that tenant's own record.
    TenantSheet sheet(mmc, record(mmc, 0, {{1, "1"}}));
    sheet.show(1);

    QCOMPARE(sheet.values(), values);
}

void TenantOptionsTest::rowFive_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");

    QTest::newRow("726, kind 17: a text") << 726 << 17 << "6"
                                          << "6"
                                          << " 2 "
                                          << "2";
    // Although a default "0" exists for kind 17, a Null in an existing record shows blank here,
    // and a blank is saved as Null again. An unset option word, by contrast, shows its default.
    QTest::newRow("726, kind 17, unset: blank") << 726 << 17 << "NULL"
                                                << ""
                                                << ""
                                                << "<null>";
    // The same stored 6 that kind 17 shows as a digit is looked up here as word id 6. Typing
    // "dtmf" matches DTMF whatever the case and stores its id, 2.
    QTest::newRow("726, kind 1: a word") << 726 << 1 << "6"
                                         << "CUSTOM"
                                         << "dtmf"
                                         << "2";
    QTest::newRow("726, kind 1, unset: its default") << 726 << 1 << "255"
                                                     << "CUSTOM"
                                                     << "ON"
                                                     << "1";
    QTest::newRow("7261, kind 1: a text") << 7261 << 1 << "'7'"
                                          << "7"
                                          << "#"
                                          << "#";
    QTest::newRow("7261, kind 1, blank: Null") << 7261 << 1 << "'7'"
                                               << "7"
                                               << ""
                                               << "<null>";
}

void TenantOptionsTest::rowFive()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, saved);

    // Field 1 gets 2 as a neighbour that nobody touches; the last check proves that saving row 5
    // leaves it alone.
    TenantSheet sheet(mmc, record(mmc, 0, {{5, stored}, {1, "2"}}), kind);
    sheet.show();
    QCOMPARE(sheet.value(5), shown);

    // Unchanged, it saves as it was.
    QVERIFY_RESULT(sheet.save());
    sheet.show();
    QCOMPARE(sheet.value(5), shown);

    sheet.type(5, typed);
    QVERIFY_RESULT(sheet.save());
    QCOMPARE(sheet.field(0, 5), saved);
    QCOMPARE(sheet.field(0, 1), QStringLiteral("2"));
}

void TenantOptionsTest::displaySaveDisplay_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("renumbered"); // a row whose default says more than its number

    // Written anew as they show, defaults are saved as their values; a value
    // without a word and a name with blanks around it stay; blank texts
    // become Null.
    QTest::newRow("725, a record")
        << 725 << 0 << optionRecords()
        << "0|0|45|0|0|5|9|0|0|0|0|0| FRONT DESK |0|7|0|0|0|0|0|1|3|0|0|1|1" << 0;
    // Row 14 is the renumbered one: its default "5 RINGS" is stored as 5 and afterwards shows as
    // "5". NO FEED, id 10, is stored in field 20 as 0.
    QTest::newRow("725, no record yet")
        << 725 << 1 << QString() << "1|1|30|0|0|0|0|0|0|0|0|0|MAIN OFFICE|0|5|0|0|0|0|0|0|0|0|0|0|0"
        << 14;
    // Field 2 is 255, shows ON and is written as 1; unset field 5 shows CUSTOM and becomes 6; 9
    // has no word and stays. Text fields left Null in an existing record show blank, not their
    // default digits, and so remain Null.
    QTest::newRow("726, a record")
        << 726 << 1
        << record(726, 0, {{1, "1"}}) +
               record(726, 1,
                      {{1, "2"}, {2, "255"}, {3, "9"}, {6, "'*'"}, {17, "'12'"}, {18, "' '"}})
        << "1|2|1|9|1|6|*|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|"
           "12|<null>|<null>|<null>|<null>|<null>"
        << 0;
    // Without a record the texts do show their defaults, so the first real write stores them: four
    // options as 1, then the digits of rows 5 to 21.
    QTest::newRow("7261, no record yet") << 7261 << 0 << record(7261, 1, {{1, "1"}})
                                         << "0|1|1|1|1|5|6|7|8|9|0|1|2|3|4|5|6|7|8|9|0|1" << 0;
}

void TenantOptionsTest::displaySaveDisplay()
{
    QFETCH(int, mmc);
    QFETCH(int, tenant);
    QFETCH(QString, records);
    QFETCH(QString, stored);
    QFETCH(int, renumbered);

    TenantSheet sheet(mmc, records);
    // Taken before any save, so the last check can show that none of the three saves touched the
    // other tenant.
    const QStringList otherTenant = sheet.storedOf(1 - tenant);
    // Showing the other tenant first fills the grid with its values, and whatever the second show
    // failed to replace would turn up in the comparisons.
    sheet.show(1 - tenant);
    sheet.show(tenant);
    QStringList shown = sheet.values();

    // Untouched, the save leaves the tenant as stored (or without a record).
    const QStringList before = sheet.storedOf(tenant);
    QVERIFY_RESULT(sheet.save(tenant));
    QCOMPARE(sheet.storedOf(tenant), before);
    sheet.show(tenant);
    QCOMPARE(sheet.values(), shown);

    // Every row typed again as shown is left as shown; with no cell standing
    // for its stored value, each row stores what it shows.
    for (int row = 1; row < sheet.grid().Rows(); ++row)
        sheet.type(row, sheet.value(row));
    QVERIFY_RESULT(sheet.save(tenant));
    QCOMPARE(sheet.storedOf(tenant), before);
    // Until now a cell that still showed its loaded text kept its stored value. Dropping that link
    // makes the next save work from the cell texts, which is what turns a shown default into a
    // stored value.
    sheet.grid().forgetStoredValues();
    QVERIFY_RESULT(sheet.save(tenant));
    sheet.show(tenant);

    // The list begins with row 1, hence the index less one; 0 marks a case in which no text
    // changes.
    if (renumbered > 0)
        shown[renumbered - 1] = sheet.field(tenant, renumbered);
    QCOMPARE(sheet.values(), shown);
    // Comparing with a list of one also demands a single record: the save must replace or add the
    // tenant's record without leaving a second.
    QCOMPARE(sheet.storedOf(tenant), QStringList{stored});
    QCOMPARE(sheet.storedOf(1 - tenant), otherTenant);
}

void TenantOptionsTest::fieldsBeyondTheGridSurvive()
{
    // An older layout without the last two rows: fields 24 and 25 keep
    // their values, a field with a row takes the cell's.
    TenantSheet sheet(725, optionRecords());
    // 24 rows are the header and rows 1 to 23, so fields 24 and 25 have no cell to be saved from.
    sheet.grid().setRows(24);
    sheet.show();
    sheet.type(1, QStringLiteral("ON"));

    QVERIFY_RESULT(sheet.save());

    QCOMPARE(sheet.field(0, 1), QStringLiteral("1"));
    QCOMPARE(sheet.field(0, 24), QStringLiteral("1"));
    QCOMPARE(sheet.field(0, 25), QStringLiteral("1"));
}

void TenantOptionsTest::savedCell_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");

    QTest::newRow("725 row 2 blank: the number of its default") << 725 << 2 << "1"
                                                                << ""
                                                                << "30";
    // The default is "5 RINGS", and only its leading number fits the field, so a cell holding just
    // a blank stores 5.
    QTest::newRow("725 row 14 blank: the number of its default") << 725 << 14 << "1"
                                                                 << " "
                                                                 << "5";
    QTest::newRow("725 number: its leading number") << 725 << 2 << "1"
                                                    << "120 sec"
                                                    << "120";
    QTest::newRow("725 row 21 blank: 0") << 725 << 21 << "1"
                                         << ""
                                         << "0";
    // A blank stores 0 here because the stored 1 has a word that the display showed. Where the
    // stored id has no word, as in the row 6 case below, the blank cell keeps the id.
    QTest::newRow("725 blank option: 0") << 725 << 5 << "1"
                                         << ""
                                         << "0";
    QTest::newRow("725 word, any case") << 725 << 3 << "1"
                                        << " off "
                                        << "0";
    QTest::newRow("725 word of a later row") << 725 << 3 << "1"
                                             << "slow"
                                             << "5";
    QTest::newRow("725 page feed: the id less 10") << 725 << 20 << "1"
                                                   << "NO FEED"
                                                   << "0";
    QTest::newRow("725 name blank: its default") << 725 << 12 << "'DESK'"
                                                 << ""
                                                 << "MAIN OFFICE";
    // The blanks around the text are removed before the cut: A to P are 16 letters, while cutting
    // first would have left the leading blank and only 15.
    QTest::newRow("725 name: its first 16 bytes") << 725 << 12 << "'DESK'"
                                                  << " ABCDEFGHIJKLMNOPQRST "
                                                  << "ABCDEFGHIJKLMNOP";
    // The display showed no word for it; left so, it stays.
    QTest::newRow("725 an id without a word, untouched") << 725 << 6 << "9"
                                                         << ""
                                                         << "9";
    QTest::newRow("725 an id without a word, chosen") << 725 << 6 << "9"
                                                      << "ON"
                                                      << "1";
    QTest::newRow("726 option") << 726 << 1 << "1"
                                << "DTMF"
                                << "2";
    // Row 17 takes two characters, whereas row 8 takes one and refuses "12" in refusedCell_data.
    QTest::newRow("726 two characters") << 726 << 17 << "'1'"
                                        << "#1"
                                        << "#1";
    QTest::newRow("726 blank text: Null") << 726 << 8 << "'1'"
                                          << ""
                                          << "<null>";
}

void TenantOptionsTest::savedCell()
{
    QFETCH(int, mmc);
    QFETCH(int, row);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, saved);

    TenantSheet sheet(mmc, record(mmc, 0, {{row, stored}}));
    sheet.show();
    sheet.type(row, typed);

    QVERIFY_RESULT(sheet.save());

    QCOMPARE(sheet.field(0, row), saved);
}

void TenantOptionsTest::refusedCell_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("725 row 20: no word of 725")
        << 725 << 1 << 20 << "PAPER"
        << "MMC 725, row 20, column VALUE: \"PAPER\" is not one of the words";
    // ON is a word of 725, but its id 1 lies below 10, where the page feed's words start, so this
    // row cannot take it.
    QTest::newRow("725 row 20: a word below its ids")
        << 725 << 1 << 20 << "ON"
        << "MMC 725, row 20, column VALUE: \"ON\" is not one of the words";
    QTest::newRow("725: a word of another kind") << 725 << 1 << 3 << "NEVER"
                                                 << "row 3, column VALUE: \"NEVER\" is not one";
    // The field's highest number is 254, not 255, because a stored 255 counts as unset and shows
    // the default.
    QTest::newRow("725: a number past the byte") << 725 << 1 << 2 << "300"
                                                 << "row 2, column VALUE: \"300\" is not a number "
                                                    "this field can hold (0 to 254)";
    QTest::newRow("725: a negative number") << 725 << 1 << 21 << "-1"
                                            << "row 21, column VALUE: \"-1\" is not a number";
    QTest::newRow("726: a text too long") << 726 << 1 << 8 << "12"
                                          << "row 8, column VALUE: \"12\" is longer";
    QTest::newRow("726: no option word") << 726 << 1 << 4 << "ALWAYS"
                                         << "row 4, column VALUE: \"ALWAYS\" is not one";
    QTest::newRow("726 kind 17: row 5 no number") << 726 << 17 << 5 << "A"
                                                  << "row 5, column VALUE: \"A\" is not a number";
}

void TenantOptionsTest::refusedCell()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    TenantSheet sheet(mmc, record(mmc, 0, {{1, "1"}}) + record(mmc, 1, {{1, "1"}}), kind);
    // Covers the records of both tenants, so the comparison after the refusal would reveal a write
    // to either.
    const QStringList before = sheet.stored();
    sheet.show();
    // Turns the stored 1 into OFF, which alone would be saved as 0. As the table must stay
    // unchanged, one refused cell has to hold back the whole save, including good cells in earlier
    // rows.
    sheet.type(1, QStringLiteral("OFF")); // a change that would be written
    sheet.type(row, typed);

    const Result<void> saved = sheet.save();

    QVERIFY(!saved);
    // Looks for a piece of the message, so each case need only state the part that matters; on
    // failure the full message is printed.
    QVERIFY2(saved.error().message.contains(message), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(), before);
    // The refused text must remain in the cell, neither cleared nor put back to the stored value.
    QCOMPARE(sheet.value(row), typed);
}

// The .moc file included at the end is needed because the Q_OBJECT class is defined in a source
// file and not in a header; without it the class's meta-object code would be missing at link time.
VARNIK_TEST_GUILESS_MAIN(TenantOptionsTest)
} // namespace tenant_options_test
#include "tenant_options_test.moc"
