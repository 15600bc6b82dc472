// The class-of-service sheet (701): its pages by kind group, the
// all-classes entry and its save of the settings changed there into every
// class, the default rows an empty table stands for, refused words, the
// print of every class and the preview of the page.

#include <QtTest>

#include "support/test_main.h"

#include "mmc700_fixture.h"

namespace mmc700_class_of_service_test {

using mmc700test::mmc700Record;
using mmc700test::Mmc700Sheet;

namespace {

// Builds the item_info row of one feature of sheet 701. A null kinds or versions means the caller
// sets no limit; both default to null, so a call names only the limits it needs.
QString featureOf(int id, const QString& name, const QString& kinds = QString(),
                  const QString& versions = QString())
{
    QStringList columns{"mmc_no", "id", "name"};
    QStringList values{"701", QString::number(id), sqlText(name)};
    // The test is for null, not for empty: without a version the column is left out of the insert
    // altogether, while an empty but non-null string would still be written.
    if (!versions.isNull()) {
        columns << QStringLiteral("Version");
        values << sqlText(versions);
    }
    return insertRow(QStringLiteral("item_info"), columns, values,
                     kinds.isNull() ? QString() : kinds);
}

// Features on every page of every kind group; OHVA is of no version in use.
QString cosFeatures()
{
    // Features limited to this mask show on kinds 17 and 18 alone. The two TOLL TYPE rows below
    // split the 37 kinds between them, 240 for 1 to 29 and 248 for 30 to 37, so a kind meets
    // exactly one of them.
    const QString small = mask(37, {17, 18});
    return featureOf(1, "BARGE IN") + featureOf(3, "PAGING") +
           featureOf(12, "OHVA", QString(), QStringLiteral("0000000100")) +
           featureOf(60, "STN GRP 1", small) + featureOf(81, "PAGE ZONE") +
           featureOf(101, "STN GRP 2") + featureOf(160, "TRK GRP 1") + featureOf(190, "TRK GRP 9") +
           featureOf(210, "TOXEL 1") + featureOf(235, "TOXEL 2") +
           featureOf(240, "TOLL TYPE",
                     mask(37, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                               16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29})) +
           featureOf(248, "TOLL TYPE", mask(37, {30, 31, 32, 33, 34, 35, 36, 37}));
}

// Classes and tenants count from 0 here, so cos 0 is the class the sheet calls 1. The value is
// handed on without sqlText, which lets a test pass NULL as well as a number such as 255.
QString cosRecord(int cos, int feature, const QString& value, int tenant = 0)
{
    return mmc700Record(
        701, {QString::number(tenant), QString::number(cos), QString::number(feature), value});
}

// The settings of one feature in every class, in class order.
QStringList settingsOfFeature(Mmc700Sheet& sheet, int feature)
{
    // A class without a record leaves no gap in the list, so a position equals the class only when
    // each class has one: records in classes 1 to 3 of four give three entries. The query does not
    // filter by tenant.
    QStringList values;
    auto rows = sheet.state.gWorkDb.openQuery(
        QStringLiteral("SELECT value FROM \"701\" WHERE feat_no = ? ORDER BY cos_no"), {feature});
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
        values << rows->value(0).toString();
    return values;
}

// The sheet of class `cos` and page `page`, its rows by name.
struct CosSheet : Mmc700Sheet
{
    CosSheet(const QString& records, int kind, const QString& features = cosFeatures())
        : Mmc700Sheet(records, kind, features)
    {}
    // Opens the page and returns its rows as "feature|name|word". A cos equal to the number of
    // classes, such as 4 on kind 17 or 30 on kind 5, selects the all-classes entry behind the last
    // class.
    QStringList page(int cos, int page)
    {
        open(701, cos, page);
        return shown();
    }
    // Finds the grid row by the feature number in column 0, since the rows are sorted by name and
    // move with kind and page. The page must be open first; a feature that is not on it ends the
    // whole test run through qFatal.
    int rowOfFeature(int id)
    {
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            if (grid().TextMatrix(row, 0) == QString::number(id))
                return row;
        qFatal("no row of feature %d", id);
    }
};

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first,
// which fills the table that QFETCH reads row by row.
class Mmc700ClassOfServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesByKind_data();
    void pagesByKind();
    void emptySettingShowsDefault_data();
    void emptySettingShowsDefault();
    void allClassesShowFixedWords();
    void allClassesSaveWritesOnlyThePageShown_data();
    void allClassesSaveWritesOnlyThePageShown();
    void allClassesSaveWritesOnlyTheChangedSetting_data();
    void allClassesSaveWritesOnlyTheChangedSetting();
    void emptyTableShowsAndSavesTheDefaultRows();
    void refusedWordChangesNothing_data();
    void refusedWordChangesNothing();
    void printedClasses_data();
    void printedClasses();
    void previewedPage();
};

// The same feature numbers fall on different pages by kind group: 160 is on the trunk page of kind
// 5, the station page of kind 31 and the first page of kind 17. Rows are expected in name order,
// so 210 TOXEL 1 comes before 190 TRK GRP 9. OHVA, whose version is not in use, is expected
// nowhere.
void Mmc700ClassOfServiceTest::pagesByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("rows");

    const QStringList small0{"1|BARGE IN|ON",    "81|PAGE ZONE|ON", "3|PAGING|OFF",
                             "101|STN GRP 2|ON", "210|TOXEL 1|ON",  "235|TOXEL 2|ON",
                             "160|TRK GRP 1|ON", "190|TRK GRP 9|ON"};
    QTest::newRow("kind 5 features")
        << 5 << 0 << QStringList{"1|BARGE IN|ON", "81|PAGE ZONE|ON", "3|PAGING|OFF"};
    QTest::newRow("kind 5 stations") << 5 << 1 << QStringList{"101|STN GRP 2|ON"};
    QTest::newRow("kind 5 trunks") << 5 << 2 << QStringList{"160|TRK GRP 1|ON", "190|TRK GRP 9|ON"};
    QTest::newRow("kind 5 toxel") << 5 << 3 << QStringList{"210|TOXEL 1|ON"};
    // Toll types are stored as numbers from 0 for A, so the 2 stored in class 1 shows as C, and
    // the 3 of feature 248 as D on kind 31.
    QTest::newRow("kind 5 toll") << 5 << 4 << QStringList{"240|TOLL TYPE|C"};
    QTest::newRow("kind 17 features") << 17 << 0 << small0;
    QTest::newRow("kind 17 stations") << 17 << 1 << QStringList{"60|STN GRP 1|ON"};
    QTest::newRow("kind 17 trunks, none") << 17 << 2 << QStringList();
    QTest::newRow("kind 17 toxel, none") << 17 << 3 << QStringList();
    QTest::newRow("kind 17 toll") << 17 << 4 << QStringList{"240|TOLL TYPE|C"};
    QTest::newRow("kind 31 features")
        << 31 << 0 << QStringList{"1|BARGE IN|ON", "81|PAGE ZONE|ON", "3|PAGING|OFF"};
    QTest::newRow("kind 31 stations")
        << 31 << 1 << QStringList{"101|STN GRP 2|ON", "160|TRK GRP 1|ON"};
    QTest::newRow("kind 31 trunks") << 31 << 2 << QStringList{"210|TOXEL 1|ON", "190|TRK GRP 9|ON"};
    QTest::newRow("kind 31 toxel") << 31 << 3 << QStringList{"235|TOXEL 2|ON"};
    QTest::newRow("kind 31 toll") << 31 << 4 << QStringList{"248|TOLL TYPE|D"};
}

void Mmc700ClassOfServiceTest::pagesByKind()
{
    QFETCH(int, kind);
    QFETCH(int, page);
    QFETCH(QStringList, rows);
    // Class 1: PAGING off, the toll types set; the other features have no
    // record and show ON. Class 2 differs.
    CosSheet sheet(cosRecord(0, 3, "0") + cosRecord(0, 240, "2") + cosRecord(0, 248, "3") +
                       cosRecord(1, 3, "1") + cosRecord(1, 240, "5"),
                   kind);

    QCOMPARE(sheet.page(0, page), rows);
    // A page without features, such as the trunk page of kind 17, must leave nothing to save.
    QCOMPARE(sheet.form.buttonEnabled(SheetForm::kSaveButton), !rows.isEmpty());
}

void Mmc700ClassOfServiceTest::emptySettingShowsDefault_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cos");
    QTest::addColumn<int>("page");
    // The text goes into the record as SQL, so both forms of an empty setting are covered: the
    // number 255 and a real NULL.
    QTest::addColumn<QString>("empty");
    QTest::addColumn<QStringList>("rows");

    // The toll type shows H in class 30 only, also on kinds whose last class
    // is another (their default rows still put H in the last class).
    QTest::newRow("kind 1, class 30: H") << 1 << 29 << 4 << "255" << QStringList{"240|TOLL TYPE|H"};
    QTest::newRow("kind 1, class 29: A")
        << 1 << 28 << 4 << "NULL" << QStringList{"240|TOLL TYPE|A"};
    QTest::newRow("kind 20, last class 10: A")
        << 20 << 9 << 4 << "255" << QStringList{"240|TOLL TYPE|A"};
    QTest::newRow("kind 5 feature: ON")
        << 5 << 0 << 0 << "255" << QStringList{"1|BARGE IN|ON", "81|PAGE ZONE|ON", "3|PAGING|ON"};
}

void Mmc700ClassOfServiceTest::emptySettingShowsDefault()
{
    QFETCH(int, kind);
    QFETCH(int, cos);
    QFETCH(int, page);
    QFETCH(QString, empty);
    QFETCH(QStringList, rows);
    // The on/off feature and the toll type get the same empty value, so one set of records serves
    // the rows for either page.
    CosSheet sheet(cosRecord(cos, 3, empty) + cosRecord(cos, 240, empty), kind);

    QCOMPARE(sheet.page(cos, page), rows);
}

void Mmc700ClassOfServiceTest::allClassesShowFixedWords()
{
    // Class 1 holds PAGING off and toll type F, so the ON and A expected below can only appear if
    // the all-classes entry ignores the stored records.
    CosSheet sheet(cosRecord(0, 3, "0") + cosRecord(0, 240, "5"), 5);

    QCOMPARE(sheet.page(30, 0), (QStringList{"1|BARGE IN|ON", "81|PAGE ZONE|ON", "3|PAGING|ON"}));
    // On this sheet the tenant box lists the classes. Kind 5 has 30 of them at 0 to 29, which puts
    // ALL at 30.
    QCOMPARE(sheet.form.cboTenant.List(30), QStringLiteral("ALL"));
    QCOMPARE(sheet.page(30, 4), QStringList{"240|TOLL TYPE|A"});
}

void Mmc700ClassOfServiceTest::allClassesSaveWritesOnlyThePageShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("feature");
    QTest::addColumn<QString>("typed");
    // Holds the expected value per class; its length also tells the test how many classes the kind
    // has and so where the all-classes entry is.
    QTest::addColumn<QStringList>("written");

    // A blank toll type is saved as the default of each class: 0 (A) in classes 1 to 29 and 7 (H)
    // in class 30.
    QStringList ones(30, QStringLiteral("0"));
    ones[29] = QStringLiteral("7");
    QTest::newRow("kind 17, a station group off")
        << 17 << 1 << 60 << "OFF" << QStringList{"0", "0", "0", "0"};
    // The last class of kind 17 gets 0 and not 7, because a blank turns into H only in class 30.
    // This differs from the default rows of an empty table, where the last class does get H.
    QTest::newRow("kind 17, the toll type blank")
        << 17 << 4 << 240 << " " << QStringList{"0", "0", "0", "0"};
    QTest::newRow("kind 5, the toll type blank: 7 in class 30") << 5 << 4 << 240 << "" << ones;
    QTest::newRow("kind 5, the toll type F")
        << 5 << 4 << 240 << "F" << QStringList(30, QStringLiteral("5"));
}

// Saves one typed word from the all-classes entry and checks three things: the typed feature has
// its new value in each class, and PAGING and one feature of another page keep theirs.
void Mmc700ClassOfServiceTest::allClassesSaveWritesOnlyThePageShown()
{
    QFETCH(int, kind);
    QFETCH(int, page);
    QFETCH(int, feature);
    QFETCH(QString, typed);
    QFETCH(QStringList, written);
    // Every class of the kind holds PAGING on, station group 1 on and the
    // toll type 3.
    QString records;
    for (int cos = 0; cos < written.size(); ++cos)
        records += cosRecord(cos, 3, "1") + cosRecord(cos, 60, "1") + cosRecord(cos, 240, "3");
    CosSheet sheet(records, kind);
    // The number of classes is one past the last class index, so this opens the all-classes entry;
    // the save below must name the same entry and page.
    sheet.page(int(written.size()), page);
    sheet.type(sheet.rowOfFeature(feature), 2, typed);

    QVERIFY_RESULT(sheet.saveAs(701, int(written.size()), page));

    QCOMPARE(settingsOfFeature(sheet, feature), written);
    QCOMPARE(settingsOfFeature(sheet, 3), QStringList(written.size(), QStringLiteral("1")));
    // Picks a feature that is not on the saved page: station group 1, still 1, after a save of the
    // toll page, and the toll type, still 3, after a save of the station page.
    const int other = page == 4 ? 60 : 240;
    QCOMPARE(settingsOfFeature(sheet, other),
             QStringList(written.size(), page == 4 ? QStringLiteral("1") : QStringLiteral("3")));
}

void Mmc700ClassOfServiceTest::allClassesSaveWritesOnlyTheChangedSetting_data()
{
    QTest::addColumn<QStringList>("typed"); // each "feature|word", in turn
    QTest::addColumn<QStringList>("bargeIn");
    // Counts rows changed in the database, so writing a value that is already there would show up
    // here even though the stored records look the same.
    QTest::addColumn<int>("rowsWritten");

    const QStringList asStored{"1", "0", "1"};
    QTest::newRow("untouched") << QStringList{} << asStored << 0;
    // A change is judged by the word at the time of saving against the word first shown, not by
    // whether the cell was edited.
    QTest::newRow("a word typed and put back") << QStringList{"1|OFF", "1|ON"} << asStored << 0;
    // Class 2 holds OFF already; class 4 had no record and gets one.
    QTest::newRow("BARGE IN off") << QStringList{"1|OFF"} << QStringList{"0", "0", "0", "0"} << 3;
}

// On the all-classes entry every word stands for no record: only a setting
// changed there goes into every class, and each class keeps what it holds
// of the others.
void Mmc700ClassOfServiceTest::allClassesSaveWritesOnlyTheChangedSetting()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, bargeIn);
    QFETCH(int, rowsWritten);
    // Kind 17, four classes: PAGING differs from class to class, PAGE ZONE
    // has a record in class 1 alone, BARGE IN none in class 4.
    CosSheet sheet(cosRecord(0, 3, "0") + cosRecord(1, 3, "1") + cosRecord(2, 3, "255") +
                       cosRecord(3, 3, "NULL") + cosRecord(0, 81, "0") + cosRecord(0, 1, "1") +
                       cosRecord(1, 1, "0") + cosRecord(2, 1, "1"),
                   17);
    // Reads the stored records except those of BARGE IN. The third field is the feature and is
    // compared whole, so "0|1|1|0" is dropped while "0|0|81|0" stays.
    const auto othersStored = [&sheet] {
        QStringList others = sheet.stored(701);
        others.removeIf([](const QString& record) { return record.section(u'|', 2, 2) == u"1"; });
        return others;
    };
    // Taken before the page is opened, so that a write caused by merely showing it would be
    // noticed too.
    const QStringList others = othersStored();
    sheet.page(4, 0);
    for (const QString& edit : typed)
        sheet.type(sheet.rowOfFeature(edit.section(u'|', 0, 0).toInt()), 2, edit.section(u'|', 1));
    // SQLite's total_changes() counts the rows inserted, updated or deleted on the connection
    // since it was opened. Reading it just before the save makes the difference below the work of
    // that save alone.
    const int before =
        sheet.state.gWorkDb.scalar(QStringLiteral("SELECT total_changes()"))->toInt();

    QVERIFY_RESULT(sheet.saveAs(701, 4, 0));

    QCOMPARE(sheet.state.gWorkDb.scalar(QStringLiteral("SELECT total_changes()"))->toInt() - before,
             rowsWritten);
    QCOMPARE(settingsOfFeature(sheet, 1), bargeIn);
    QCOMPARE(othersStored(), others);
}

// With no record at all the sheet works from default rows, and the first save writes the complete
// set, not just the page or class shown.
void Mmc700ClassOfServiceTest::emptyTableShowsAndSavesTheDefaultRows()
{
    CosSheet sheet(QString(), 17);

    // The last class has the toll type H, the others A; nothing is written.
    QCOMPARE(sheet.page(3, 4), QStringList{"240|TOLL TYPE|H"});
    QCOMPARE(sheet.page(0, 4), QStringList{"240|TOLL TYPE|A"});
    QCOMPARE(sheet.page(0, 1), QStringList{"60|STN GRP 1|ON"});
    QVERIFY(sheet.stored(701).isEmpty());

    // Only class 1 is open, so the OFF must reach that class alone while the other three are
    // stored with their default 1.
    sheet.type(sheet.rowOfFeature(60), 2, "OFF");
    QVERIFY_RESULT(sheet.saveAs(701, 0, 1));

    // Four classes of the ten features the kind and version take.
    QCOMPARE(sheet.stored(701).size(), 4 * 10);
    QCOMPARE(settingsOfFeature(sheet, 60), (QStringList{"0", "1", "1", "1"}));
    QCOMPARE(settingsOfFeature(sheet, 240), (QStringList{"0", "0", "0", "7"}));
    // OHVA gets no default rows because its version is not in use. With 248, which belongs to
    // kinds 30 and up, it is one of the two features left out of the twelve.
    QCOMPARE(settingsOfFeature(sheet, 12), QStringList());
    // The H now comes from the stored 7. Without a record in a filled table, class 4 would show A.
    QCOMPARE(sheet.page(3, 4), QStringList{"240|TOLL TYPE|H"});
}

// ON and C are both valid words of the sheet, but each for the other sort of feature, so the check
// has to depend on the feature and not on one common list.
void Mmc700ClassOfServiceTest::refusedWordChangesNothing_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("feature");
    QTest::addColumn<QString>("typed");

    QTest::newRow("no word of 701") << 0 << 3 << "MAYBE";
    QTest::newRow("a toll type of ON") << 4 << 240 << "ON";
    QTest::newRow("an on/off feature of a toll word") << 0 << 3 << "C";
}

void Mmc700ClassOfServiceTest::refusedWordChangesNothing()
{
    QFETCH(int, page);
    QFETCH(int, feature);
    QFETCH(QString, typed);
    CosSheet sheet(cosRecord(0, 3, "1") + cosRecord(0, 240, "2"), 17);
    // Entry 4 is all classes of kind 17, where a refusal that came after the first class was
    // written would leave a partial save behind.
    sheet.page(4, page);
    const QStringList before = sheet.stored(701);
    sheet.type(sheet.rowOfFeature(feature), 2, typed);

    const Result<void> saved = sheet.saveAs(701, 4, page);

    QVERIFY(!saved.ok());
    QVERIFY2(saved.error().message.contains(typed), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(701), before);
}

void Mmc700ClassOfServiceTest::printedClasses_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");

    // As wide as the heading of a first line, the name padded to 11 plus ": ", so that the classes
    // on continuation lines stand under those above.
    const QString more(13, u' ');
    // A setting without a record prints as the sheet shows it: ON, and the
    // toll type A, H in class 30; so does a stored 255 (class 4, and the
    // toll type in class 3).
    QTest::newRow("kind 17: four classes on a line")
        << 17
        << QStringList{"PAGING     : (01)ON   (02)OFF  (03)ON   (04)ON   ",
                       "OHVA       : (01)ON   (02)ON   (03)ON   (04)ON   ",
                       "TOLL TYPE  : (01)C    (02)A    (03)A    (04)A    "};
    QTest::newRow("kind 20: six and four")
        << 20
        << QStringList{"PAGING     : (01)ON   (02)OFF  (03)ON   (04)ON   (05)ON   (06)ON   ",
                       more + "(07)ON   (08)ON   (09)ON   (10)ON   ",
                       "OHVA       : (01)ON   (02)ON   (03)ON   (04)ON   (05)ON   (06)ON   ",
                       more + "(07)ON   (08)ON   (09)ON   (10)ON   ",
                       "TOLL TYPE  : (01)C    (02)A    (03)A    (04)A    (05)A    (06)A    ",
                       more + "(07)A    (08)A    (09)A    (10)A    "};
    // The 30 classes fill five lines of six exactly, and a sixth line with only the indent is
    // expected after them. Kinds 17 and 20, with 4 and 10 classes, end on a part-filled line and
    // have no such extra line.
    QTest::newRow("kind 1: five lines of six and the continuation")
        << 1
        << QStringList{"PAGING     : (01)ON   (02)OFF  (03)ON   (04)ON   (05)ON   (06)ON   ",
                       more + "(07)ON   (08)ON   (09)ON   (10)ON   (11)ON   (12)ON   ",
                       more + "(13)ON   (14)ON   (15)ON   (16)ON   (17)ON   (18)ON   ",
                       more + "(19)ON   (20)ON   (21)ON   (22)ON   (23)ON   (24)ON   ",
                       more + "(25)ON   (26)ON   (27)ON   (28)ON   (29)ON   (30)ON   ",
                       more,
                       "TOLL TYPE  : (01)C    (02)A    (03)A    (04)A    (05)A    (06)A    ",
                       more + "(07)A    (08)A    (09)A    (10)A    (11)A    (12)A    ",
                       more + "(13)A    (14)A    (15)A    (16)A    (17)A    (18)A    ",
                       more + "(19)A    (20)A    (21)A    (22)A    (23)A    (24)A    ",
                       more + "(25)A    (26)A    (27)A    (28)A    (29)A    (30)H    ",
                       more};
}

// Prints without opening a page first. The features come in number order, PAGING (3) before OHVA
// (12), unlike the grid, which sorts them by name.
void Mmc700ClassOfServiceTest::printedClasses()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lines);
    // OHVA is printed on kinds 17 to 20 whatever its version; a record of
    // tenant 2 (OFF) is not read.
    const QString features =
        featureOf(3, "PAGING") +
        featureOf(12, "OHVA", mask(37, {17, 18, 19, 20}), QStringLiteral("0000000100")) +
        featureOf(240, "TOLL TYPE");
    CosSheet sheet(cosRecord(0, 3, "1") + cosRecord(1, 3, "0") + cosRecord(0, 240, "2") +
                       cosRecord(2, 240, "255") + cosRecord(3, 3, "255") + cosRecord(0, 12, "0", 1),
                   kind, features);

    QCOMPARE(printedLines(sheet, 701), lines);
}

void Mmc700ClassOfServiceTest::previewedPage()
{
    CosSheet sheet(cosRecord(0, 3, "0"), 17);
    sheet.page(0, 0);
    // A row of height 0 counts as hidden and must be missing from the preview: of the eight
    // features on this page, STN GRP 2 drops out and seven remain.
    sheet.grid().setRowHeight(sheet.rowOfFeature(101), 0);
    PreviewSheet shown;
    shown.groupLabel = QStringLiteral("PAGE");
    shown.groupText = QStringLiteral("Features ");

    // Four features go on a line, each as the name padded to 11, ": " and the word padded to 10,
    // so the seven rows make a line of four and one of three.
    QCOMPARE(
        previewedLines(sheet, 701, shown),
        (QStringList{"( PAGE : Features )",
                     "BARGE IN   : ON        PAGE ZONE  : ON        PAGING     : OFF       TOXEL 1 "
                     "   : ON        ",
                     "TOXEL 2    : ON        TRK GRP 1  : ON        TRK GRP 9  : ON        "}));
}

VARNIK_TEST_MAIN(Mmc700ClassOfServiceTest)
} // namespace mmc700_class_of_service_test
#include "mmc700_class_of_service_test.moc"
