// The tenant option sheets in the print file (both tenants from the table,
// 725 two options a line up to the kind's last, 726 and 7261 in their three
// groups) and in the preview (the rows shown on the sheet, three a line).

#include <QtTest>

#include "support/test_main.h"

#include "platform/preview/preview_doc.h"
#include "sheet/print_context.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc720/mmc720_cases.h"

namespace tenant_options_print_test {

namespace {

QString caption(int mmc, int id, const QString& text)
{
    return insertRow(QStringLiteral("mmc_text"), {"mmc_no", "text_id", "text"},
                     {QString::number(mmc), QString::number(id), sqlText(text)}, QString());
}

// Adds the word shown for a stored number: with 0 as OFF, an option of 725 that holds 0 prints
// OFF. The mask limits the kinds the row applies to.
QString itemWord(int mmc, int id, const QString& word, const QString& systemMask = QString())
{
    return insertRow(QStringLiteral("item_english"), {"mmc_no", "text_id", "text"},
                     {QString::number(mmc), QString::number(id), sqlText(word)}, systemMask);
}

// 725: caption n is "OPT<n - 1>", 4 is longer than its 19 characters;
// 726 and 7261: caption n is "N<n>", the second and third groups are
// FEATURE and TRUNK. Item 1 of 725 has a first row of no kind.
QString sheetInfoRows()
{
    QString rows;
    // Ids run one ahead of the options: id 2 names option 1 and id 24 names option 23. The long
    // caption at id 4 is therefore option 3. It has 24 characters and prints whole, and the space
    // for its value shrinks from 16 to 11, so the next option still starts after 37 characters.
    for (int id = 2; id <= 24; ++id)
        rows += caption(725, id,
                        id == 4 ? QStringLiteral("A CAPTION LONGER THAN 19")
                                : QStringLiteral("OPT%1").arg(id - 1));
    // Field 3 of 725 shows AUTO when unset; the other fields have no
    // default and show blank.
    rows += insertRow(QStringLiteral("default_english"),
                      {"mmc_no", "mmc_field_index", "mmc_field_other", "default_text"},
                      {"725", "3", "1", "'AUTO'"}, QString());
    // Two rows share id 1, so a lookup that took the first without checking its mask would print
    // NEVER where the expected lines have ON.
    rows += itemWord(725, 0, QStringLiteral("OFF")) +
            itemWord(725, 1, QStringLiteral("NEVER"), mask(37, {})) +
            itemWord(725, 1, QStringLiteral("ON")) + itemWord(725, 10, QStringLiteral("NO FEED")) +
            itemWord(725, 11, QStringLiteral("FORM FEED"));
    for (const int mmc : {726, 7261}) {
        // The heading ids split the names into groups. On 726 the odd ids 3 to 15 name seven
        // fields, 17 heads the nine even ids 18 to 34, and 35 heads the six from 36 to 46. On 7261
        // the groups are 3 to 13, 16 to 32 and 34 to 44, with six, nine and six fields. Ids in
        // between, such as 4, have captions that the expected lines do not contain.
        const int feature = mmc == 726 ? 17 : 15;
        const int trunk = mmc == 726 ? 35 : 33;
        for (int id = 3; id <= 46; ++id)
            rows += caption(mmc, id,
                            id == feature ? QStringLiteral("FEATURE")
                            : id == trunk ? QStringLiteral("TRUNK")
                                          : QStringLiteral("N%1").arg(id));
        // These words serve the numbers of the first group. The later groups hold text that prints
        // as it stands: '1' under FEATURE prints 1, not ON.
        rows += itemWord(mmc, 0, QStringLiteral("OFF")) + itemWord(mmc, 1, QStringLiteral("ON")) +
                itemWord(mmc, 2, QStringLiteral("DTMF"));
    }
    return rows;
}

// The INSERT names no columns, so the values must follow the table's column order, tenant first,
// and match its column count. The fields go in as SQL text: a string brings its own quotes, as
// "'*'" does, and NULL stays bare.
QString record(int mmc, int tenant, const QStringList& fields)
{
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2, %3);\n")
        .arg(mmc)
        .arg(tenant)
        .arg(fields.join(u','));
}

// Tenant 1 (index 0) has no record.
QString optionRecords()
{
    // The first value belongs to option 1. Here 1 and 0 print as ON and OFF through the item
    // words, 45 and 3 (options 2 and 21) print as numbers, and ' DESK 1 ' prints trimmed. Option 3
    // is NULL and prints AUTO. A 255 prints blank, and so does the 7 of option 6. The last two of
    // the 25 values lie past option 23 and do not print.
    return record(725, 1, {"1", "45",   "NULL",       "255",  "1",   "7", "0", "0", "0",
                           "0", "0",    "' DESK 1 '", "0",    "255", "1", "0", "0", "0",
                           "0", "NULL", "3",          "NULL", "1",   "1", "1"});
}

QString fieldRecords()
{
    // The 22 values fill the three groups in order, seven, nine and six. In the first, 2 prints
    // DTMF, 1 prints ON, NULL and 255 print blank, and '*' prints unchanged. The ninth value is '
    // ', so N20, the second name under FEATURE, keeps its place with an empty value.
    return record(726, 0,
                  {"2",   "NULL", "1",   "255", "1",   "'*'",  "NULL", "'1'", "' '", "'3'", "'4'",
                   "'5'", "'6'",  "'7'", "'8'", "'9'", "'12'", "'4'",  "'5'", "'6'", "'7'", "'8'"});
}

QString subFieldRecords()
{
    // Tenant 2 gets a record whose 21 fields are NULL, where 726 gives it no record at all. Both
    // are expected to print their names with blank values.
    QStringList unset;
    for (int field = 1; field <= 21; ++field)
        unset << QStringLiteral("NULL");
    return record(7261, 0,
                  {"1",   "2",   "NULL", "0",   "'#'",  "'*'", "'1'", "'2'", "'3'", "'4'", "'5'",
                   "'6'", "'7'", "'8'",  "'9'", "'10'", "'2'", "'3'", "'4'", "'5'", "'6'"}) +
           record(7261, 1, unset);
}

// A grid copy: the names in column `nameCol`, the values beside them,
// rows from 1; `hidden` rows have height 0.
Grid sheetGrid(int nameCol, const QList<std::pair<QString, QString>>& rows,
               const QList<int>& hidden)
{
    // The callers pass nameCol 0 for 725 and 1 for 726 and 7261. The value column follows the name
    // and is the one column not fixed, which makes nameCol + 2 columns.
    Grid grid;
    grid.setCols(nameCol + 2);
    grid.setRows(int(rows.size()) + 1);
    grid.setFixedRows(1);
    grid.setFixedCols(nameCol + 1);
    for (int row = 1; row <= rows.size(); ++row) {
        // This must come before the name is set: with nameCol 0 the name overwrites it, and in the
        // other order GROUP would replace the name. With nameCol 1 it stays in column 0 and must
        // not appear in the preview.
        grid.setTextMatrix(row, 0, QStringLiteral("GROUP"));
        grid.setTextMatrix(row, nameCol, rows.at(row - 1).first);
        grid.setTextMatrix(row, nameCol + 1, rows.at(row - 1).second);
    }
    for (const int row : hidden)
        grid.setRowHeight(row, 0);
    return grid;
}

} // namespace

// The two tests read different sources. printFile runs printTenantOptions on the work table with
// the caption and item rows, and no grid takes part. preview runs previewTenantOptions on a grid
// from sheetGrid, and no records take part. Qt Test pairs a slot with its _data slot by name and
// runs it once for each row added there.
class TenantOptionsPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void printFile_data();
    void printFile();
    void preview_data();
    void preview();
};

// On 726 and 7261 a second or third group whose last line holds two entries is followed by the
// line of 16 blanks. TRUNK of 726 ends with N44 and N46 and gets one; FEATURE of 726 ends with N34
// alone and gets none. The first group gets none even when its last line is full, as N11 and N13
// on 7261 show.
void TenantOptionsPrintTest::printFile_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // Hidden rows print. Every field prints as the sheet shows it: an unset
    // value as its default (AUTO for field 3, blank for fields without
    // one), and a tenant without a record (tenant 1 of 725, tenant 2 of
    // 726) as its defaults.
    QTest::newRow("725: 23 options")
        << 725 << 1 << optionRecords()
        << QStringList{"(TENANT1) ",
                       "OPT1               :                 OPT2               :                 ",
                       "A CAPTION LONGER THAN 19: AUTO       OPT4               :                 ",
                       "OPT5               :                 OPT6               :                 ",
                       "OPT7               :                 OPT8               :                 ",
                       "OPT9               :                 OPT10              :                 ",
                       "OPT11              :                 OPT12              :                 ",
                       "OPT13              :                 OPT14              :                 ",
                       "OPT15              :                 OPT16              :                 ",
                       "OPT17              :                 OPT18              :                 ",
                       "OPT19              :                 OPT20              :                 ",
                       "OPT21              :                 OPT22              :                 ",
                       "OPT23              :                 ",
                       "(TENANT2) ",
                       "OPT1               : ON              OPT2               : 45              ",
                       "A CAPTION LONGER THAN 19: AUTO       OPT4               :                 ",
                       "OPT5               : ON              OPT6               :                 ",
                       "OPT7               : OFF             OPT8               : OFF             ",
                       "OPT9               : OFF             OPT10              : OFF             ",
                       "OPT11              : OFF             OPT12              : DESK 1          ",
                       "OPT13              : OFF             OPT14              :                 ",
                       "OPT15              : ON              OPT16              : OFF             ",
                       "OPT17              : OFF             OPT18              : OFF             ",
                       "OPT19              : OFF             OPT20              :                 ",
                       "OPT21              : 3               OPT22              :                 ",
                       "OPT23              : ON              "};
    // Records and captions are the same as on kind 1, so options 16 to 23 must drop out because of
    // the kind, not for want of data. Fifteen is odd, which leaves OPT15 on a line of its own for
    // each tenant.
    QTest::newRow("725: 15 options on kind 18")
        << 725 << 18 << optionRecords()
        << QStringList{"(TENANT1) ",
                       "OPT1               :                 OPT2               :                 ",
                       "A CAPTION LONGER THAN 19: AUTO       OPT4               :                 ",
                       "OPT5               :                 OPT6               :                 ",
                       "OPT7               :                 OPT8               :                 ",
                       "OPT9               :                 OPT10              :                 ",
                       "OPT11              :                 OPT12              :                 ",
                       "OPT13              :                 OPT14              :                 ",
                       "OPT15              :                 ",
                       "(TENANT2) ",
                       "OPT1               : ON              OPT2               : 45              ",
                       "A CAPTION LONGER THAN 19: AUTO       OPT4               :                 ",
                       "OPT5               : ON              OPT6               :                 ",
                       "OPT7               : OFF             OPT8               : OFF             ",
                       "OPT9               : OFF             OPT10              : OFF             ",
                       "OPT11              : OFF             OPT12              : DESK 1          ",
                       "OPT13              : OFF             OPT14              :                 ",
                       "OPT15              : ON              "};
    // The third group ends after an even counter: a line of 16 blanks.
    QTest::newRow("726")
        << 726 << 1 << fieldRecords()
        << QStringList{"(TENANT1) ",
                       "N3                : DTMF           N5                :                ",
                       "N7                : ON             N9                :                ",
                       "N11               : ON             N13               : *              ",
                       "N15               :                ",
                       "(FEATURE)     N18          : 1   N20          :     ",
                       "                N22          : 3   N24          : 4   ",
                       "                N26          : 5   N28          : 6   ",
                       "                N30          : 7   N32          : 8   ",
                       "                N34          : 9   ",
                       "(TRUNK) N36          : 12  N38          : 4   ",
                       "                N40          : 5   N42          : 6   ",
                       "                N44          : 7   N46          : 8   ",
                       "                ",
                       "(TENANT2) ",
                       "N3                :                N5                :                ",
                       "N7                :                N9                :                ",
                       "N11               :                N13               :                ",
                       "N15               :                ",
                       "(FEATURE)     N18          :     N20          :     ",
                       "                N22          :     N24          :     ",
                       "                N26          :     N28          :     ",
                       "                N30          :     N32          :     ",
                       "                N34          :     ",
                       "(TRUNK) N36          :     N38          :     ",
                       "                N40          :     N42          :     ",
                       "                N44          :     N46          :     ",
                       "                "};
    // The second group starts on an even counter: one entry on its first
    // line, a line of 16 blanks at its end.
    QTest::newRow("7261")
        << 7261 << 1 << subFieldRecords()
        << QStringList{"(TENANT1) ",
                       "N3                : ON             N5                : DTMF           ",
                       "N7                :                N9                : OFF            ",
                       "N11               : #              N13               : *              ",
                       "(FEATURE)     N16          : 1   ",
                       "                N18          : 2   N20          : 3   ",
                       "                N22          : 4   N24          : 5   ",
                       "                N26          : 6   N28          : 7   ",
                       "                N30          : 8   N32          : 9   ",
                       "                ",
                       "(TRUNK) N34          : 10  ",
                       "                N36          : 2   N38          : 3   ",
                       "                N40          : 4   N42          : 5   ",
                       "                N44          : 6   ",
                       "(TENANT2) ",
                       "N3                :                N5                :                ",
                       "N7                :                N9                :                ",
                       "N11               :                N13               :                ",
                       "(FEATURE)     N16          :     ",
                       "                N18          :     N20          :     ",
                       "                N22          :     N24          :     ",
                       "                N26          :     N28          :     ",
                       "                N30          :     N32          :     ",
                       "                ",
                       "(TRUNK) N34          :     ",
                       "                N36          :     N38          :     ",
                       "                N40          :     N42          :     ",
                       "                N44          :     "};
}

void TenantOptionsPrintTest::printFile()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    SheetHarness sheet(sheetInfoRows(), rows, kind);
    // Text 8000 is the word in the heading. The tenant's index plus 1 follows it, so index 0
    // prints as "(TENANT1) ".
    sheet.state.gLangTexts.insert(8000, 0, QStringLiteral("TENANT"));
    // None of the expected lists holds this text: a tenant without a record prints its names and
    // defaults, not a notice.
    sheet.state.gLangTexts.insert(2247, 0, QStringLiteral("There is no data for this selection."));
    auto table = sheet.state.gWorkDb.openTable(QString::number(mmc));
    QVERIFY_RESULT(table);
    dao::Recordset items = sheet.info->itemRows(sheet.state, mmc);
    // Caption ids repeat between sheets. Without the condition on mmc_no, id 3 would match rows of
    // 725, 726 and 7261 alike.
    dao::Recordset captions = sheet.info->rows(QStringLiteral("mmc_text"),
                                               dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
    // The callback in the context holds this list by reference, so the list has to be declared
    // first and outlive the context.
    QStringList written;
    int count = 1;
    PrintFileContext context{sheet.state, *sheet.info,
                             *table,      items,
                             captions,    [&written](const QString& line) { written << line; },
                             count};

    QVERIFY_RESULT(mmc720::printTenantOptions(context, mmc));

    QCOMPARE(written, lines);
}

void TenantOptionsPrintTest::preview_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<QStringList>("lines");

    // 725: the name first, whatever its place; hidden rows left out; a
    // value longer than its 9 characters written whole.
    QList<std::pair<QString, QString>> options;
    // List index and grid row differ by one: options[11] is row 12, so the tenant name takes the
    // place of OPT12, and options[13] is OPT14.
    for (int row = 1; row <= 14; ++row)
        options.append({QStringLiteral("OPT%1").arg(row), QStringLiteral("OFF")});
    options[0].second = QStringLiteral("ON");
    options[1].second = QStringLiteral(" 45 ");
    options[3].second = QString();
    // These 14 characters use up the padding, so OPT6 follows directly without a blank between.
    options[4].second = QStringLiteral("A VALUE OVER 9");
    options[11] = {QStringLiteral("TENANT NAME"), QStringLiteral(" FRONT DESK ")};
    options[13].second = QStringLiteral("5");
    // Fourteen rows less the name and hidden row 13 leave twelve options, four full lines of
    // three. The hidden row takes no place: OPT14 follows OPT11 directly.
    QTest::newRow("725")
        << 725 << sheetGrid(0, options, {13})
        << QStringList{
               "TENANT NAME        : FRONT DESK",
               "OPT1               : ON       OPT2               : 45       OPT3               : "
               "OFF      ",
               "OPT4               :          OPT5               : A VALUE OVER 9OPT6            "
               "   : OFF      ",
               "OPT7               : OFF      OPT8               : OFF      OPT9               : "
               "OFF      ",
               "OPT10              : OFF      OPT11              : OFF      OPT14              : "
               "5        ",
           };
    // The third name has 21 characters where the others are padded to 17. It prints whole and its
    // value keeps its full width, so the line grows by four characters.
    const QList<std::pair<QString, QString>> fields{
        {"DIAL TYPE", "DTMF"}, {"FLASH", "ON"},    {"A FIELD NAME OF 21 CH", "OFF"},
        {"HASH", "ON"},        {"MODE", "CUSTOM"}, {"PAUSE", "*"},
        {"FLASH DIGIT", ""}};
    QTest::newRow("726: the field names, row 5 hidden")
        << 726 << sheetGrid(1, fields, {5})
        << QStringList{"DIAL TYPE        : DTMF      FLASH            : ON        A FIELD NAME OF "
                       "21 CH: OFF       ",
                       "HASH             : ON        PAUSE            : *         FLASH DIGIT      "
                       ":           "};
    // Four rows make one full line and one with HASH alone; the last line is not filled up with
    // blank entries.
    QTest::newRow("7261: the rest on a last line")
        << 7261 << sheetGrid(1, fields.mid(0, 4), {})
        << QStringList{"DIAL TYPE        : DTMF      FLASH            : ON        A FIELD NAME OF "
                       "21 CH: OFF       ",
                       "HASH             : ON        "};
}

void TenantOptionsPrintTest::preview()
{
    QFETCH(int, mmc);
    QFETCH(Grid, grid);
    QFETCH(QStringList, lines);

    // No captions or records are loaded here, so the names and values in the expected lines have
    // to come from the grid.
    AppState state;
    SheetInfoCache info(state.gSheetInfoDb);
    preview::PreviewDoc doc;
    doc.startDoc();
    PreviewSheet shown;
    shown.mmc = mmc;
    PreviewContext context{state, info, grid, doc, shown};

    QVERIFY_RESULT(mmc720::previewTenantOptions(context, mmc));

    QCOMPARE(doc.lines(), lines);
}

VARNIK_TEST_MAIN(TenantOptionsPrintTest)
} // namespace tenant_options_print_test
#include "tenant_options_print_test.moc"
