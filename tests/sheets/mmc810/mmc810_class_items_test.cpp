// The class-of-service items 823: a row per item, sorted by name, showing
// one class's record or the defaults (all classes, no record); the save
// writes one class's items over its record, or the items changed over
// every class's, refusing a value it cannot store before it writes; the
// print of every class from item_info.

#include <QtTest>

#include "support/test_main.h"

#include "mmc810_fixture.h"

namespace mmc810_class_items_test {

namespace m810 = mmc810test;

namespace {

constexpr int kMmc = 823;
constexpr int kAll = 30;
constexpr int kItems = 54;

// Item values by item number; the others hold 255.
using Items = QMap<int, int>;
// Texts typed into the value cells, by item number.
using Typed = QMap<int, QString>;

// The rows of the layout in item order: two choices (3, 10), the numbers 49
// and 51 and the level 50; item 52 has no row. Sorted by name they stand
// as 51, 3, 10, 50, 49.
QString layout823()
{
    QString sql = layoutRows(kMmc, "01", 2, 1, 3, 6,
                             {"NO", "ITEM", "VALUE", "3", "FORWARD", "10", "PAGING", "49",
                              "TOLL NIGHT", "50", "RING PRIORITY", "51", "DURATION"});
    sql += captionRow(kMmc, 301, "CLASS");
    const QMap<int, QString> words{{0, "NONE"},     {1, "LOW"},     {2, "HIGH"},
                                   {10, "DISABLE"}, {11, "ENABLE"}, {12, "SPECIAL"}};
    for (auto it = words.cbegin(); it != words.cend(); ++it)
        sql += itemWordRow(kMmc, it.key(), it.value());
    const QMap<int, QString> defaults{{49, "3"}, {50, "LOW"}, {51, "2"}, {52, "1"}};
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        sql += m810::defaultRow(kMmc, it.key(), 1, it.value());
    // The print's items, out of id order; item 51 of no version at hand
    // (the print does not look), items 5 and 7 of another kind or country.
    auto item = [](int id, const QString& name, const QString& country, const QString& system,
                   const QString& version) {
        return insertRow(QStringLiteral("item_info"),
                         {"mmc_no", "id", "name", "country", "System", "Version"},
                         {QString::number(kMmc), QString::number(id), sqlText(name),
                          sqlText(country), sqlText(system), sqlText(version)},
                         QString());
    };
    const QString anyCountry = mask(47, {1, 2});
    const QString anyKind = mask(37, {1, 2});
    const QString anyVersion = QStringLiteral("0000099999");
    sql += item(10, " PAGING ", anyCountry, anyKind, anyVersion);
    sql += item(3, "FORWARD", anyCountry, anyKind, anyVersion);
    sql += item(5, "OTHER KIND", anyCountry, mask(37, {2}), anyVersion);
    sql += item(7, "OTHER COUNTRY", mask(47, {1}), anyKind, anyVersion);
    sql += item(51, "DURATION", anyCountry, anyKind, QStringLiteral("0000000001"));
    sql += item(49, "TOLL NIGHT", anyCountry, anyKind, anyVersion);
    sql += item(50, "RING PRIORITY", anyCountry, anyKind, anyVersion);
    return sql;
}

// A record of table 823 as SQL values; the `nulls` items Null.
QString record(int cls, const Items& items, const QList<int>& nulls = {})
{
    QStringList values{QString::number(cls)};
    for (int item = 0; item < kItems; ++item)
        values << (nulls.contains(item) ? QStringLiteral("NULL")
                                        : QString::number(items.value(item, 255)));
    return values.join(QStringLiteral(", "));
}

// The same as the table gives it back.
QString stored(int cls, const Items& items, const QList<int>& nulls = {})
{
    return record(cls, items, nulls)
        .replace(QStringLiteral(", "), QStringLiteral("|"))
        .replace(QStringLiteral("NULL"), QStringLiteral("<null>"));
}

struct ClassSheet : m810::Sheet
{
    explicit ClassSheet(const QStringList& records = {}) : m810::Sheet(recordRows(kMmc, records))
    {
        state.gLangTexts.insert(8612, 0, QStringLiteral("ALL"));
        QVERIFY(state.gSheetInfoDb.executeScript(layout823(), QStringLiteral("823")));
        reread();
        show(kMmc);
    }

    // The values shown for `group`, in the sheet's row order.
    QStringList showGroup(int group)
    {
        form.cboGroup.setListIndex(group);
        SetSheetForEachMMC(*context, kMmc, 0, group);
        return values();
    }
    QStringList values()
    {
        QStringList shown;
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            shown << grid().TextMatrix(row, 0) + u'=' + grid().TextMatrix(row, 2);
        return shown;
    }
    void typeItem(int item, const QString& text)
    {
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            if (grid().TextMatrix(row, 0) == QString::number(item))
                grid().setTextMatrix(row, 2, text);
    }
    QString saveGroup(int group)
    {
        int mmc = kMmc;
        const Result<void> saved = SaveSheetForEachMMC(*context, mmc, 0, group);
        return saved ? QString() : saved.error().message;
    }
};

const QStringList kDefaults{"51=2", "3=ENABLE", "10=ENABLE", "50=LOW", "49=3"};
const Items kDefaultItems{{3, 1}, {10, 1}, {49, 3}, {50, 1}, {51, 2}};

// The records a save adds of `items` for the classes without one.
QStringList allClassesBut(const Items& items, const QList<int>& stored = {})
{
    QStringList records;
    for (int cls = 0; cls < 30; ++cls)
        if (!stored.contains(cls))
            records << mmc810_class_items_test::stored(cls, items);
    return records;
}

} // namespace

class Mmc810ClassItemsTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void onLineEmptyTableShowsNoItem();
    void saveOnSelectorChangeKeepsTheClassShown();
    void refusals_data();
    void refusals();
    void print_data();
    void print();
};

void Mmc810ClassItemsTest::roundTrip_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("again");

    const QStringList classes34{record(3, {{10, 0}}),
                                record(4, {{3, 1}, {10, 255}, {49, 7}, {50, 2}, {51, 255}})};
    // Items left as shown keep their stored values, empty ones included.
    QTest::newRow("class 5 is cos_no 4; an empty choice shows item 11, left as shown stays empty")
        << classes34 << 4 << QStringList{"51=2", "3=ENABLE", "10=ENABLE", "50=HIGH", "49=7"}
        << Typed{{49, "9"}, {3, " disable "}}
        << QStringList{stored(3, {{10, 0}}), stored(4, {{3, 0}, {49, 9}, {50, 2}})}
        << QStringList{"51=2", "3=DISABLE", "10=ENABLE", "50=HIGH", "49=9"};
    // The changed item goes to every class; the other items of a class
    // with a record stay, a class without one gets the defaults shown.
    QTest::newRow("all classes: the defaults; the changed item to all 30, cos_no 40 kept")
        << QStringList{record(4, {{10, 0}, {49, 7}}), record(40, {{10, 0}}), record(4, {{10, 2}})}
        << kAll << kDefaults << Typed{{10, "DISABLE"}}
        << QStringList{stored(4, {{10, 0}, {49, 7}}), stored(40, {{10, 0}}), stored(4, {{10, 2}})} +
               allClassesBut({{3, 1}, {10, 0}, {49, 3}, {50, 1}, {51, 2}}, {4})
        << kDefaults;
    // A class's second record and the records of other classes stay.
    QTest::newRow("one class: its first record written alone")
        << QStringList{record(6, {{49, 4}}), record(50, {{49, 4}}), record(6, {{49, 8}})} << 6
        << QStringList{"51=2", "3=ENABLE", "10=ENABLE", "50=LOW", "49=4"} << Typed{{49, "5"}}
        << QStringList{stored(6, {{49, 5}}), stored(50, {{49, 4}}), stored(6, {{49, 8}})}
        << QStringList{"51=2", "3=ENABLE", "10=ENABLE", "50=LOW", "49=5"};
    QTest::newRow("off-line empty table: the defaults; left as shown, no class added")
        << QStringList{} << 0 << kDefaults << Typed{} << QStringList{} << kDefaults;
    QTest::newRow("off-line empty table: the defaults; typed over and back, no class added")
        << QStringList{} << 0 << kDefaults << Typed{{10, " ENABLE "}} << QStringList{} << kDefaults;
    QTest::newRow("off-line empty table: the defaults; typed over, the save adds the class")
        << QStringList{} << 0 << kDefaults << Typed{{10, "DISABLE"}}
        << QStringList{stored(0, {{3, 1}, {10, 0}, {49, 3}, {50, 1}, {51, 2}})}
        << QStringList{"51=2", "3=ENABLE", "10=DISABLE", "50=LOW", "49=3"};
    QTest::newRow("blank choices store 255, a blank number 0; items left as shown kept")
        << QStringList{record(2, {{3, 0}, {50, 1}, {51, 5}})} << 2
        << QStringList{"51=5", "3=DISABLE", "10=ENABLE", "50=LOW", "49=3"}
        << Typed{{3, ""}, {50, " "}, {51, ""}} << QStringList{stored(2, {{51, 0}})}
        << QStringList{"51=0", "3=ENABLE", "10=ENABLE", "50=LOW", "49=3"};
    QTest::newRow("Null items show their defaults and stay Null; a word in lower case")
        << QStringList{record(1, {{10, 0}}, {3, 49})} << 1
        << QStringList{"51=2", "3=ENABLE", "10=DISABLE", "50=LOW", "49=3"}
        << Typed{{50, "none"}, {51, "255"}}
        << QStringList{stored(1, {{10, 0}, {50, 0}, {51, 255}}, {3, 49})}
        << QStringList{"51=2", "3=ENABLE", "10=DISABLE", "50=NONE", "49=3"};
}

void Mmc810ClassItemsTest::roundTrip()
{
    QFETCH(QStringList, records);
    QFETCH(int, group);
    QFETCH(QStringList, shown);
    QFETCH(Typed, typed);
    QFETCH(QStringList, saved);
    QFETCH(QStringList, again);

    ClassSheet sheet(records);
    QCOMPARE(sheet.showGroup(group), shown);
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        sheet.typeItem(it.key(), it.value());
    QCOMPARE(sheet.saveGroup(group), QString());
    QCOMPARE(sheet.stored(kMmc), saved);
    QCOMPARE(sheet.showGroup(group), again);
}

void Mmc810ClassItemsTest::onLineEmptyTableShowsNoItem()
{
    ClassSheet sheet;
    sheet.state.gOnLine = true;
    QCOMPARE(sheet.showGroup(0), QStringList{});
    QVERIFY(!sheet.form.toolbarEnabled[SheetForm::kSaveButton]);
}

void Mmc810ClassItemsTest::saveOnSelectorChangeKeepsTheClassShown()
{
    // The selector names the new entry when the save of the shown one is
    // offered; the save goes by the entry shown.
    ClassSheet sheet({record(2, {{10, 0}})});
    sheet.showGroup(2);
    sheet.typeItem(49, "1");
    sheet.form.cboGroup.setListIndex(kAll);
    QCOMPARE(sheet.saveGroup(2), QString());
    QCOMPARE(sheet.stored(kMmc), (QStringList{stored(2, {{10, 0}, {49, 1}})}));

    sheet.showGroup(kAll);
    sheet.typeItem(10, "DISABLE");
    sheet.form.cboGroup.setListIndex(0);
    QCOMPARE(sheet.saveGroup(kAll), QString());
    QCOMPARE(sheet.stored(kMmc), QStringList{stored(2, {{10, 0}, {49, 1}})} +
                                     allClassesBut({{3, 1}, {10, 0}, {49, 3}, {50, 1}, {51, 2}},
                                                   {2}));
}

void Mmc810ClassItemsTest::refusals_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");

    const QString notAWord = QStringLiteral(" is not one of the words this column takes.");
    const QString byte = QStringLiteral(" is not a number this field can hold (0 to 255).");
    // Rows by name: 1 item 51, 2 item 3, 3 item 10, 4 item 50, 5 item 49.
    QTest::newRow("no word of any list") << 2 << 2 << "MAYBE"
                                         << "MMC 823, row 2, column VALUE: \"MAYBE\"" + notAWord;
    QTest::newRow("a level word in a choice")
        << 3 << 2 << "HIGH"
        << "MMC 823, row 3, column VALUE: \"HIGH\"" + notAWord;
    QTest::newRow("a choice word in the level")
        << 4 << 2 << "ENABLE"
        << "MMC 823, row 4, column VALUE: \"ENABLE\"" + notAWord;
    QTest::newRow("a number past a byte") << 5 << 2 << "256"
                                          << "MMC 823, row 5, column VALUE: \"256\"" + byte;
    QTest::newRow("a negative number") << 1 << 2 << "-1"
                                       << "MMC 823, row 1, column VALUE: \"-1\"" + byte;
    QTest::newRow("no number") << 1 << 2 << "abc"
                               << "MMC 823, row 1, column VALUE: \"abc\"" + byte;
    QTest::newRow("an item past 53")
        << 5 << 0 << "54"
        << "MMC 823, row 5, column NO: \"54\" is not a number this field can hold (0 to 53).";
}

void Mmc810ClassItemsTest::refusals()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);

    for (const int group : {2, kAll}) {
        const QStringList records{record(2, {{10, 0}}), record(40, {})};
        ClassSheet sheet(records);
        sheet.showGroup(group);
        sheet.grid().setTextMatrix(row, col, typed);
        QCOMPARE(sheet.saveGroup(group), refusal);
        QCOMPARE(sheet.stored(kMmc), (QStringList{stored(2, {{10, 0}}), stored(40, {})}));
    }
}

void Mmc810ClassItemsTest::print_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("itemLines");
    QTest::addColumn<QStringList>("defaultLines");

    // Class 1's empty items print as the sheet shows them: choice 3 the
    // word of 1, item 49 its default. A value filling its width stands
    // apart from the name after it.
    const QString first = QStringLiteral(
        " FORWARD                           : ENABLE  PAGING                    : ENABLE");
    const QString second = QStringLiteral(
        " TOLL NIGHT                        : 3     RING PRIORITY             : HIGH  ");
    const QString defaultFirst = first;
    const QString defaultSecond = QStringLiteral(
        " TOLL NIGHT                        : 3     RING PRIORITY             : LOW   ");
    QTest::newRow("odd count: a last line of one item")
        << QString() << QStringList{first, second, " DURATION                          : 7     "}
        << QStringList{defaultFirst, defaultSecond, " DURATION                          : 2     "};
    QTest::newRow("even count: no last line")
        << "DELETE FROM item_info WHERE id = 51" << QStringList{first, second}
        << QStringList{defaultFirst, defaultSecond};
    QTest::newRow("no item applies: headings only")
        << "DELETE FROM item_info" << QStringList{} << QStringList{};
}

void Mmc810ClassItemsTest::print()
{
    QFETCH(QString, change);
    QFETCH(QStringList, itemLines);
    QFETCH(QStringList, defaultLines);

    // Class 1 with empty items, class 2 without a record, cos_no 40 never.
    ClassSheet sheet({record(40, {{10, 1}}), record(0, {{10, 1}, {50, 2}, {51, 7}}),
                      record(2, {{3, 0}, {10, 0}, {49, 1}, {50, 0}, {51, 0}})});
    if (!change.isEmpty()) {
        QVERIFY(sheet.state.gSheetInfoDb.execute(change));
        sheet.reread();
    }
    // A class without a record prints the defaults the sheet shows.
    QStringList expected{"(CLASS : 01) "};
    expected += itemLines;
    expected << "(CLASS : 02) ";
    expected += defaultLines;
    expected << "(CLASS : 03) ";
    if (!itemLines.isEmpty())
        expected << QStringLiteral(" FORWARD                           : DISABLE  PAGING    "
                                   "                : DISABLE")
                 << QStringLiteral(" TOLL NIGHT                        : 1     RING PRIORITY "
                                   "            : NONE  ");
    if (itemLines.size() == 3)
        expected << QStringLiteral(" DURATION                          : 0     ");
    for (int cls = 4; cls <= 30; ++cls) {
        expected << QStringLiteral("(CLASS : %1) ").arg(cls, 2, 10, QLatin1Char(u'0'));
        expected += defaultLines;
    }
    QCOMPARE(printedLines(sheet, kMmc), expected);
}

VARNIK_TEST_MAIN(Mmc810ClassItemsTest)

} // namespace mmc810_class_items_test

#include "mmc810_class_items_test.moc"
