// The sub-sheet tables of the conversions towards the P systems: filled from
// their parent tables by their field maps, their check-list remarks, the
// renumbering after the fill, and the maps against the template's tables.

#include <QtTest>

#include "support/test_main.h"

#include "context_fixture.h"
#include "platform/dao/recordset.h"
#include "platform/settings/program_paths.h"
#include "tools/conversion/port_renumbering.h"
#include "tools/conversion/sub_sheet_tables.h"

namespace sub_sheets_test {

namespace {

// CREATE TABLE of `count` columns c0, c1 … of `type`.
QString table(int mmc, int count, const QString& type = QStringLiteral("SHORT"))
{
    // Column cN is field N counted from 0, so the INSERT lists in the rows below can be read
    // directly against the field numbers of the maps.
    QStringList columns;
    for (int i = 0; i < count; ++i)
        columns << QStringLiteral("c%1 %2").arg(i).arg(type);
    return QStringLiteral("CREATE TABLE \"%1\" (%2);").arg(mmc).arg(columns.join(u", "));
}

// Where the maps of `tables` name a field that the file's tables lack.
QStringList misfits(dao::Database& file, std::span<const SubSheetTable> tables)
{
    // Collects the misfits of all the sheets instead of stopping at the first, so one run names
    // each table that needs attention.
    QStringList found;
    for (const SubSheetTable& sheet : tables) {
        // A sheet that is not filled reads no parent field, so its tables may have any shape or be
        // absent.
        if (sheet.fill == SubSheetFill::Nothing)
            continue;
        const QString name = QString::number(sheet.mmc);
        const QString parentName = QString::number(parentTable(sheet.mmc));
        auto fields = file.fields(name);
        auto parentFields = file.fields(parentName);
        if (!fields || !parentFields) {
            // When both tables are absent, only the sub-sheet is named. Without the field lists
            // there is nothing further to check for this sheet.
            found << QStringLiteral("%1: no table %2").arg(name, fields ? parentName : name);
            continue;
        }
        auto lacks = [&](const QString& of, int field) {
            found << QStringLiteral("%1: no field %2 in %3").arg(name).arg(field).arg(of);
        };
        // These fills copy by position, so the sub-sheet needs a field at each parent index that
        // is copied. Parent fields named "reserved" are left out unless the fill is EveryField.
        // With a parent of a, reserved, c and a sub-sheet of two fields, index 2 is reported; an
        // extra "reserved" at the end would not be.
        if (sheet.fill != SubSheetFill::ByMap) {
            // Each parent field copied has its place in the sub-sheet.
            for (int i = fields->size(); i < parentFields->size(); ++i)
                if (sheet.fill == SubSheetFill::EveryField ||
                    parentFields->at(i).name != QLatin1String("reserved"))
                    lacks(name, i);
            continue;
        }
        // An item covers `count` neighbouring fields on both sides. Checking the last one is
        // enough, because fields are numbered without gaps; the message therefore names the last
        // field even if earlier ones are absent too.
        for (const SubSheetFields& item : sheet.fields) {
            const int lastTarget = item.target + item.count - 1;
            const int lastSource = item.source + item.count - 1;
            if (lastTarget >= fields->size())
                lacks(name, lastTarget);
            // The Zero rule writes a constant and reads nothing from the parent, so its source
            // index has no meaning and must not be checked.
            if (item.rule != FieldRule::Zero && lastSource >= parentFields->size())
                lacks(parentName, lastSource);
        }
    }
    return found;
}

} // namespace

// Each test builds its own small files, so the order of the tests does not matter. The first four
// slots check the rows and the check list of a fill, the next two the renumbering that ends it,
// and the last two hold the field maps against real tables.
class SubSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void filledFromTheParent_data();
    void filledFromTheParent();
    void remarks_data();
    void remarks();
    void portsRenumberedAfterTheFill();
    void aFailedRenumberingLeavesTheTableAndNoRemark();
    void mapsNameFieldsTheTablesHave_data();
    void mapsNameFieldsTheTablesHave();
};

void SubSheetsTest::filledFromTheParent_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("rows");
    // What the conversion reports as not carried, one text per loss. An empty list is an
    // expectation too: nothing may be reported.
    QTest::addColumn<QStringList>("notCarried");

    // The parent's c1, c2, c3, c5 and c4 land in fields 1, 3, 5, 7 and 9, with c5 before c4, and
    // c14 in field 10. A forward type is translated once: 5 becomes 6 and is not then taken for
    // the old 6, which becomes 0. Other values, such as 8 and Null, pass unchanged.
    QTest::newRow("1021: own map, forward types 5, 6, 7 become 6, 0, 5")
        << 1021
        << table(102, 15) +
               "INSERT INTO \"102\" (c0, c1, c2, c3, c4, c5, c14) VALUES (100, 1, 2, 3, 4, 5, 5),"
               "(101, 1, 2, 3, 4, 5, 6), (102, 1, 2, 3, 4, 5, 7), (103, 1, 2, 3, 4, 5, 8),"
               "(104, 1, 2, 3, 4, 5, NULL);"
        << table(1021, 11)
        << QStringList{"100|1|<null>|2|<null>|3|<null>|5|<null>|4|6",
                       "101|1|<null>|2|<null>|3|<null>|5|<null>|4|0",
                       "102|1|<null>|2|<null>|3|<null>|5|<null>|4|5",
                       "103|1|<null>|2|<null>|3|<null>|5|<null>|4|8",
                       "104|1|<null>|2|<null>|3|<null>|5|<null>|4|<null>"}
        << QStringList();
    // Most parent values equal their own field number, so the expected row reads as the map
    // itself: field 0 comes from c2, field 1 from c1, field 6 from c25. 4660 is 18 * 256 + 52 and
    // gives 18 and 52; 255 gives 0 and 255; a Null leaves both halves Null.
    QTest::newRow("8341: 16-bit numbers split into high part and low byte")
        << 8341
        << table(834, 26) +
               "INSERT INTO \"834\" (c1, c2, c4, c6, c7, c8, c9, c14, c15, c19, c20, c21, c23, "
               "c25) VALUES (1, 2, 4, 6, 7, 8, 9, 4660, NULL, 19, 20, 21, 23, 25),"
               "(1, 2, 4, 6, 7, 8, 9, NULL, 255, 19, 20, 21, 23, 25);"
        << table(8341, 18)
        << QStringList{"2|1|4|6|7|8|25|9|19|20|21|<null>|<null>|23|18|52|<null>|<null>",
                       "2|1|4|6|7|8|25|9|19|20|21|<null>|<null>|23|<null>|<null>|0|255"}
        << QStringList();
    // Parent field N holds 10 + N, which makes the moves visible: 15 from field 5 arrives in field
    // 3, and 13 and 14 follow it. The parent's 11 is not carried, as field 1 becomes 0.
    QTest::newRow("8321: own map, field 1 set to 0")
        << 8321
        << table(832, 10) + "INSERT INTO \"832\" VALUES (10, 11, 12, 13, 14, 15, 16, 17, 18, 19);"
        << table(8321, 10) << QStringList{"10|0|12|15|13|14|16|17|18|19"} << QStringList();

    // %1 is the table and %2 the name of its second field, whose spelling is what the next three
    // rows vary.
    const QString reservedParent =
        QStringLiteral("CREATE TABLE \"%1\" (port_no SHORT, %2 BYTE, opt BYTE);"
                       "INSERT INTO \"%1\" VALUES (5, 1, 3);");
    // The defaults tell a copied field from one left alone: 9 in r means it was skipped, 1 that it
    // was copied. The parent has no fourth field, so extra keeps its 7 in each row. The name r
    // also differs from the parent's, so a copy has to go by position.
    const QString reservedTarget = QStringLiteral(
        "CREATE TABLE \"%1\" (port_no SHORT, r BYTE DEFAULT 9, opt BYTE, extra BYTE DEFAULT 7);");
    QTest::newRow("by position: a field named \"reserved\" keeps its default")
        << 1031 << reservedParent.arg(103).arg("reserved") << reservedTarget.arg(1031)
        << QStringList{"5|9|3|7"} << QStringList();
    // The name is compared with its case, so only the lower-case spelling holds a field back.
    QTest::newRow("by position: \"Reserved\" is copied")
        << 1081 << reservedParent.arg(108).arg("Reserved") << reservedTarget.arg(1081)
        << QStringList{"5|1|3|7"} << QStringList();
    QTest::newRow("8301: every field, \"reserved\" too")
        << 8301 << reservedParent.arg(830).arg("reserved") << reservedTarget.arg(8301)
        << QStringList{"5|1|3|7"} << QStringList();

    // One parent serves two sub-sheets. In both, the added second column has no source field and
    // keeps its default.
    const QString entries = QStringLiteral("CREATE TABLE \"820\" (entry_value TEXT(12));"
                                           "INSERT INTO \"820\" VALUES ('a'), ('b');");
    QTest::newRow("8201 from 820")
        << 8201 << entries << "CREATE TABLE \"8201\" (entry_value TEXT(12), addr BYTE DEFAULT 0);"
        << QStringList{"a|0", "b|0"} << QStringList();
    QTest::newRow("8202 from 820 as well")
        << 8202 << entries
        << "CREATE TABLE \"8202\" (entry_value TEXT(12), ip_type BYTE DEFAULT 1);"
        << QStringList{"a|1", "b|1"} << QStringList();

    // The change depends on the order of the rows: the second row of type 11 keeps its type, and
    // the other column is not touched.
    QTest::newRow("8071: the first row of type 11 alone becomes 14")
        << 8071
        << "CREATE TABLE \"807\" (type BYTE, v BYTE);"
           "INSERT INTO \"807\" VALUES (3, 1), (11, 2), (11, 3), (4, 4);"
        << "CREATE TABLE \"8071\" (type BYTE, v BYTE);" << QStringList{"3|1", "14|2", "11|3", "4|4"}
        << QStringList();

    // The row of nines stands for what the template brings along, so the next three rows can tell
    // a table that was emptied from one that was left alone.
    const QString tenantTarget = QStringLiteral(
        "CREATE TABLE \"2021\" (tenant_no BYTE, v BYTE); INSERT INTO \"2021\" VALUES (9, 9);");
    QTest::newRow("the template's rows give way to the parent's")
        << 2021
        << "CREATE TABLE \"202\" (tenant_no BYTE, v BYTE); INSERT INTO \"202\" VALUES (1, 2);"
        << tenantTarget << QStringList{"1|2"} << QStringList();
    // An empty parent is still a parent: its lack of rows replaces the template's rows. Only a
    // parent table that does not exist, as in the next row, leaves them in place.
    QTest::newRow("an empty parent leaves the table empty")
        << 2021 << "CREATE TABLE \"202\" (tenant_no BYTE, v BYTE);" << tenantTarget << QStringList()
        << QStringList();
    QTest::newRow("a source without the parent leaves the template's rows")
        << 2021 << QString() << tenantTarget << QStringList{"9|9"} << QStringList();
    // Both tables have a row at the start, so an empty result means that the sub-sheet was cleared
    // and that nothing was copied into it.
    QTest::newRow("3141 has no map and gets no rows")
        << 3141 << table(314, 3) + "INSERT INTO \"314\" VALUES (1, 2, 3);"
        << table(3141, 3) + "INSERT INTO \"3141\" VALUES (7, 7, 7);" << QStringList()
        << QStringList();

    // In row 1 the text is too long for TEXT(4), so msg keeps 'x', and the 3 has no field to go
    // to. Both are reported, yet the row itself arrives. The Null in row 2 has no field either,
    // but nothing is lost and nothing is reported.
    QTest::newRow("values the table refuses keep the default and are listed")
        << 1151
        << "CREATE TABLE \"115\" (port_no SHORT, msg TEXT(20), more BYTE);"
           "INSERT INTO \"115\" VALUES (1, 'far too long', 3), (2, 'ok', NULL);"
        << "CREATE TABLE \"1151\" (port_no SHORT, msg TEXT(4) DEFAULT 'x');"
        << QStringList{"1|x", "2|ok"}
        << QStringList{"1151:1:msg:far too long:too long", "1151:1:more:3:no field"};
    // The whole table gives a single line, though the parent has two rows, and the conversion
    // still succeeds.
    QTest::newRow("a table the new file lacks is listed")
        << 1151 << "CREATE TABLE \"115\" (port_no SHORT); INSERT INTO \"115\" VALUES (1), (2);"
        << QString() << QStringList() << QStringList{"1151:0::2:no table"};
}

void SubSheetsTest::filledFromTheParent()
{
    QFETCH(int, mmc);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, notCarried);

    ContextFixture files;
    // No conv_db rows are given, so the renumbering leaves the filled values alone and the rows
    // show the fill by itself.
    files.make(source, target);
    ConversionContext context = files.context(kPortRanges500MTo500LP);
    QVERIFY_RESULT(ConvertSubSheetTable(context, {qint16(mmc), 0}, kCardNotCarried, false,
                                        CheckListEntry(QStringLiteral("Title"))));
    // An empty target script means that the new file lacks the table, so there are no rows to read
    // and only the report is compared.
    if (!target.isEmpty())
        QCOMPARE(tableRows(files.target, QString::number(mmc)), rows);
    QCOMPARE(notCarriedLines(files.outcome), notCarried);
}

void SubSheetsTest::remarks_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("parentRows");
    // The exact bytes of the check list, line ends and the blanks before them included. The
    // wording is part of the expectation, so it has to be changed here together with the program's
    // text.
    QTest::addColumn<QByteArray>("checkList");

    const QByteArray title = "Title\r\n      - Changed the database structure.\r\n";
    const QByteArray toUpload = "        before upload to system.\r\n";
    QTest::newRow("1021")
        << 1021 << 1 << title + "        So [External Forward] doesn't conversion and deleted.\r\n";
    QTest::newRow("8202") << 8202 << 1
                          << title +
                                 "        So You must input value of the [Signal G/W],[IP Type] "
                                 "fields \r\n" +
                                 toUpload;
    QTest::newRow("8301") << 8301 << 1
                          << title +
                                 "        So You must input value of the [IP Type],[Public IP] "
                                 "fields \r\n" +
                                 toUpload;
    QTest::newRow("8311") << 8311 << 1
                          << title +
                                 "        So [FAX Count],[CLIP Table],[VOIP Mode] items are "
                                 "deleted and \r\n"
                                 "        you must input value of the [Reset],[Public IP] fields "
                                 "\r\n" +
                                 toUpload;
    const QByteArray checkFields =
        title + "        So you must check about the value of each field\r\n" + toUpload;
    QTest::newRow("8341") << 8341 << 1 << checkFields;
    QTest::newRow("8351") << 8351 << 1 << checkFields;
    QTest::newRow("8361") << 8361 << 1 << checkFields;
    // The remark belongs to the table and not to its rows: three parent rows must not repeat it.
    QTest::newRow("several parent rows, one entry") << 8361 << 3 << checkFields;
    // Not even the title may appear when the sheet has no remark, or when the parent has no rows
    // to convert, as in the next row.
    QTest::newRow("no remark of its own: nothing written") << 8201 << 1 << QByteArray();
    QTest::newRow("empty parent: nothing written") << 1021 << 0 << QByteArray();
}

void SubSheetsTest::remarks()
{
    QFETCH(int, mmc);
    QFETCH(int, parentRows);
    QFETCH(QByteArray, checkList);

    // One column in each table is enough, because a remark depends on the sheet and on whether its
    // parent has rows, not on the values carried.
    const int parent = parentTable(mmc);
    QString source = table(parent, 1);
    for (int row = 0; row < parentRows; ++row)
        source += QStringLiteral("INSERT INTO \"%1\" VALUES (%2);").arg(parent).arg(row);
    ContextFixture files;
    files.make(source, table(mmc, 1));
    ConversionContext context = files.context(kPortRanges500MTo500MP);
    QVERIFY_RESULT(ConvertSubSheetTable(context, {qint16(mmc), 0}, kCardNotCarried, false,
                                        CheckListEntry(QStringLiteral("Title"))));
    // Closed before the file is read through a second handle, so that text still buffered is on
    // disk.
    files.checkList.close();
    QFile written(files.checkListFile());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), checkList);
}

void SubSheetsTest::portsRenumberedAfterTheFill()
{
    // The parent rows carry old port numbers, and the conv_db row flags fields 0 and 1 of the
    // sub-sheet. 1021 starts empty, so a renumbering before the fill would find no rows and the
    // old numbers would remain.
    ContextFixture files;
    files.make(table(102, 15) + "INSERT INTO \"102\" (c0, c1) VALUES (180, 200), (200, 180),"
                                "(5, 1000);",
               table(1021, 11), QStringLiteral("(1021, 0, 1, '11')"));
    ConversionContext context = files.context(kPortRanges500MTo500LP);
    QVERIFY_RESULT(ConvertSubSheetTable(context, {1021, 0}, kCardNotCarried, true,
                                        CheckListEntry(QStringLiteral("Title"))));
    // Port 180 is on the dropped card: its own row goes, and the reference to it in the row of
    // 200, now 600, becomes Null. 5 and 1000 lie in no group of the 500M and stay.
    QCOMPARE(tableRows(files.target, QStringLiteral("1021"), u'|', 2),
             (QStringList{"600|<null>", "5|1000"}));
}

void SubSheetsTest::aFailedRenumberingLeavesTheTableAndNoRemark()
{
    // The flag text marks only field 20, while 1021 has eleven fields, so the renumbering fails
    // after the fill. The new file's row holds 1 and the parent's 200, which tells the old content
    // from the filled one.
    ContextFixture files;
    files.make(table(102, 15) + "INSERT INTO \"102\" (c0) VALUES (200);",
               table(1021, 11) + "INSERT INTO \"1021\" (c0) VALUES (1);",
               QStringLiteral("(1021, 0, 20, '000000000000000000001')"));
    ConversionContext context = files.context(kPortRanges500MTo500LP);
    const Result<void> converted = ConvertSubSheetTable(context, {1021, 0}, kCardNotCarried, false,
                                                        CheckListEntry(QStringLiteral("Title")));
    QVERIFY(!converted.ok());
    QCOMPARE(converted.error().code, make_error_code(ConversionErrc::PortFieldsDoNotFit));
    // The failure undoes the fill as well: the 1 is back and the parent's 200 is not there.
    QCOMPARE(tableRows(files.target, QStringLiteral("1021"), u'|', 1), QStringList{"1"});
    // A successful conversion of this parent row would have written the remark of 1021, so an
    // empty list means that the remark depends on the whole conversion succeeding.
    QCOMPARE(QFileInfo(files.checkListFile()).size(), 0);
}

void SubSheetsTest::mapsNameFieldsTheTablesHave_data()
{
    QTest::addColumn<QString>("script"); // empty: the program's template
    // The expected texts stand in the order of the program's sheet list, which misfits() follows.
    QTest::addColumn<QStringList>("misfits");

    QTest::newRow("the template") << QString() << QStringList();
    // Every table one field short of what its map needs, and one missing.
    QTest::newRow("a broken template")
        << table(102, 15) + table(1021, 10) + table(831, 17) + table(8311, 22) + table(834, 25) +
               table(8341, 18) +
               "CREATE TABLE \"103\" (a BYTE, reserved BYTE, c BYTE);"
               "CREATE TABLE \"1031\" (a BYTE, b BYTE);"
               "CREATE TABLE \"830\" (a BYTE, reserved BYTE);"
               "CREATE TABLE \"8301\" (a BYTE);"
        << QStringList{"1021: no field 10 in 1021", "1031: no field 2 in 1031",
                       "8301: no field 1 in 8301", "8311: no field 17 in 831",
                       "8341: no field 25 in 834"};
}

void SubSheetsTest::mapsNameFieldsTheTablesHave()
{
    QFETCH(QString, script);
    QFETCH(QStringList, misfits);

    // Declared before the database, so it is destroyed after it and the file is closed by the time
    // its directory is removed.
    QTemporaryDir dir;
    dao::Database file;
    if (script.isEmpty()) {
        // Opened read-only: the program's own template is only inspected and must not change under
        // a test.
        auto opened = dao::Database::open(ProgramPaths::templateDbPath(), dao::OpenMode::ReadOnly);
        QVERIFY_RESULT(opened);
        file = std::move(opened.value());
    } else {
        file = makeWithScript(dir.filePath(QStringLiteral("template.db")), script);
    }
    QList<SubSheetTable> tables;
    // For the template each sheet counts, so a sub-sheet table absent from it is a misfit. A
    // script creates only a few tables, and the sheets it leaves out would otherwise each be
    // reported as "no table".
    for (const SubSheetTable& sheet : subSheetTables())
        if (script.isEmpty() || file.hasTable(QString::number(sheet.mmc)))
            tables.append(sheet);
    // The qualified name is needed because the fetched list called misfits hides the function of
    // that name here.
    QCOMPARE(sub_sheets_test::misfits(file, tables), misfits);
}

VARNIK_TEST_GUILESS_MAIN(SubSheetsTest)
} // namespace sub_sheets_test
#include "sub_sheets_test.moc"
