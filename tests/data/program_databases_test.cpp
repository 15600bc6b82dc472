// Checks the program databases built from data/: every table uses the
// column types the program understands, every stored value fits its column,
// the applicability masks are well formed, every MMC of the tree has a title
// in English and a message id of its own, every sheet that has its layout
// also has its transfer layout and its table, and rows authored apart agree
// (captions, item words, rule kinds, line types, text numbers, nothing
// twice; every table that travels has a transfer layout that fits it), and
// every table the conversion copies has its port fields decided. Broken
// sources are caught at their file and line.

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "support/test_main.h"

#include "app/source_functions.h"
#include "database_checks.h"
#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/settings/program_paths.h"

namespace program_databases_test {

using namespace dao;

namespace {

// Both widths are exact lengths, one character per country or system kind. The system width agrees
// with the kinds() helper of the sources, which rejects a kind outside 1 to 37, and with the
// catalogue check below, which reads character kind - 1 for each kind.
constexpr int kCountryMaskWidth = 47;
constexpr int kSystemMaskWidth = 37;

// A database that cannot be opened ends the whole program through qFatal, since no case could say
// anything useful without it, so callers need not check the result. Read-only keeps a case from
// changing what the build made; the broken sources work on copies from buildWith instead.
Database openBuilt(const QString& path)
{
    auto db = Database::open(path, OpenMode::ReadOnly);
    if (!db)
        qFatal("%s: %s", qPrintable(path), qPrintable(db.error().message));
    return std::move(db.value());
}

// Gives "" for a well-formed mask and for a column that holds no mask, otherwise the problem in
// words. The caller adds the table, row and field, so the text here speaks of the value alone.
QString maskProblem(const QString& column, const QVariant& value)
{
    const QString text = value.toString();
    if (column == u"country" || column == u"country_mask" || column == u"System") {
        const int width = column == u"System" ? kSystemMaskWidth : kCountryMaskWidth;
        static const QRegularExpression bits(QStringLiteral("^[01]*$"));
        // The pattern accepts an empty string and a string of any length, so the width test is
        // what rejects those; a null value turns into an empty string and is reported too.
        if (text.size() != width || !bits.match(text).hasMatch())
            return QStringLiteral("%1 mask \"%2\" is not %3 characters of 0 and 1")
                .arg(column, text)
                .arg(width);
    } else if (column == u"Version") {
        // Ten digits are read as two bounds of five. "0030000303" gives 300 and 303 and passes,
        // "0030300300" gives 303 and 300 and is reported, and equal bounds are a valid range of
        // one version.
        static const QRegularExpression range(QStringLiteral("^(\\d{5})(\\d{5})$"));
        const auto m = range.match(text);
        if (!m.hasMatch() || m.captured(1).toInt() > m.captured(2).toInt())
            return QStringLiteral("version range \"%1\" is not two five-digit bounds, low first")
                .arg(text);
    }
    return QString();
}

// Holds the same column names that maskProblem tells apart. A mask column added to one must be
// added to the other: left out here it is not looked at, left out there it passes whatever it
// holds.
bool isMaskColumn(const QString& name)
{
    return name == u"country" || name == u"country_mask" || name == u"System" || name == u"Version";
}

// Collects the distinct numbers in one field, so several rows for one MMC count once. A table that
// cannot be opened gives an empty set, the same as a table without rows.
QSet<int> mmcNumbers(Database& db, const QString& table, const QString& field)
{
    QSet<int> numbers;
    auto rs = db.openTable(table);
    if (rs)
        for (rs->moveFirst(); !rs->isEOF(); rs->moveNext())
            numbers.insert(rs->value(field).toInt());
    return numbers;
}

} // namespace

// Qt Test runs initTestCase once before the other slots, and calls each slot named with _data
// ahead of the slot it feeds. The plain cases judge the databases as built; the cases named broken
// add one faulty source to a copy and expect the check to name it, which shows that a check giving
// no problems does look.
class ProgramDatabasesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTableIsTypedAndEveryValueFits_data();
    void everyTableIsTypedAndEveryValueFits();
    void everyLaidOutSheetHasTransferLayoutAndTable();
    void catalogueTitlesAndMessageIds();
    void travellingTablesHaveFittingLayouts();
    void rowsAuthoredApartAgree_data();
    void rowsAuthoredApartAgree();
    void brokenSourcesAreCaught_data();
    void brokenSourcesAreCaught();
    void brokenTransferLayoutsAreCaught_data();
    void brokenTransferLayoutsAreCaught();
    void everyTableHasItsPortFields();
    void brokenPortFieldRowsAreCaught_data();
    void brokenPortFieldRowsAreCaught();
    void onLineTextsSpeakOfNoFile_data();
    void onLineTextsSpeakOfNoFile();

private:
    // The databases the build made, opened once: every case reads them, and
    // a broken source is tried on a copy.
    Database m_sheetInfo;
    Database m_langTable;
    Database m_template;
    // The template's columns, read once in initTestCase. A case that needs a changed template
    // takes a copy of this and replaces the copy, so later cases still see the built one.
    checks::TableColumns m_templateTables;
};

// Opens everything the other cases share. The column map comes last because it is read from the
// template opened just before it.
void ProgramDatabasesTest::initTestCase()
{
    m_sheetInfo = openBuilt(ProgramPaths::sheetInfoDbPath());
    m_langTable = openBuilt(ProgramPaths::langTableDbPath());
    m_template = openBuilt(ProgramPaths::templateDbPath());
    m_templateTables = checks::tableColumns(m_template);
}

void ProgramDatabasesTest::everyTableIsTypedAndEveryValueFits_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("sheet information") << ProgramPaths::sheetInfoDbPath();
    QTest::newRow("language texts") << ProgramPaths::langTableDbPath();
    QTest::newRow("template") << ProgramPaths::templateDbPath();
}

// Runs once per database and gathers every problem before failing, so one run shows all the rows
// to correct and not just the first.
void ProgramDatabasesTest::everyTableIsTypedAndEveryValueFits()
{
    QFETCH(QString, path);
    Database db = openBuilt(path);
    auto tables = db.tableNames();
    QVERIFY(tables.ok());
    // A database without tables would pass the loops below without a single check, so it has to
    // fail here.
    QVERIFY2(!tables->isEmpty(), qPrintable(path));

    QStringList problems;
    // The same masks come row after row: each is judged once.
    QHash<QString, QString> maskVerdicts;
    for (const QString& table : tables.value()) {
        auto rs = db.openTable(table);
        QVERIFY2(rs.ok(), qPrintable(table));
        // Column types are judged once per table, ahead of the rows, so that an unknown type is
        // reported even for an empty table and not again for every row.
        for (const FieldDef& field : rs->fields())
            if (field.type == FieldType::Other)
                problems.append(QStringLiteral("%1.%2: unknown type \"%3\"")
                                    .arg(table, field.name, field.otherType));
        for (rs->moveFirst(); !rs->isEOF(); rs->moveNext()) {
            for (int i = 0; i < rs->fieldCount(); ++i) {
                const FieldDef& field = rs->fields().at(i);
                const QVariant value = rs->value(i);
                // Captures by reference the recordset and the field of this pass, so it names the
                // row the recordset stands on now; it must be called before the recordset moves.
                const auto problem = [&](const QString& what) {
                    problems.append(QStringLiteral("%1 row %2 %3: ")
                                        .arg(table)
                                        .arg(rs->rowId())
                                        .arg(field.name) +
                                    what);
                };
                // Only whether the conversion to the column's type succeeds matters here; the
                // converted value is dropped and the stored one stays as it is.
                if (auto fits = coerceToField(field, value); !fits)
                    problem(fits.error().message);
                if (isMaskColumn(field.name)) {
                    // The column name is part of the key because the verdict depends on it: 37
                    // zeros are a good System mask but too short for a country mask. A good mask
                    // is remembered as an empty verdict, so it is not matched again either.
                    const QString key = field.name + u'=' + value.toString();
                    auto verdict = maskVerdicts.find(key);
                    if (verdict == maskVerdicts.end())
                        verdict = maskVerdicts.insert(key, maskProblem(field.name, value));
                    if (!verdict->isEmpty())
                        problem(*verdict);
                }
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// Starts from the catalogue and follows it outwards: an entry whose MMC has a sheet_draw row must
// also have a db_info row and a template table named by its number. Layouts whose MMC is not in
// the catalogue are not looked at here.
void ProgramDatabasesTest::everyLaidOutSheetHasTransferLayoutAndTable()
{
    // Sheets get their layout, transfer layout and table together; a catalogue
    // entry without a layout is a sheet not built yet.
    const QSet<int> layouts =
        mmcNumbers(m_sheetInfo, QStringLiteral("sheet_draw"), QStringLiteral("mmc_no"));
    const QSet<int> transfers =
        mmcNumbers(m_sheetInfo, QStringLiteral("db_info"), QStringLiteral("mmc_no"));

    QStringList problems;
    auto tree = m_sheetInfo.openTable(QStringLiteral("TREE_TEXT"));
    QVERIFY(tree.ok());
    for (tree->moveFirst(); !tree->isEOF(); tree->moveNext()) {
        const int listed = tree->value(QStringLiteral("mmc_no")).toInt();
        if (!layouts.contains(listed))
            continue;
        // The SIP pages keep their records in the SIP sheet's table, by item.
        const int mmc = listed == 8370 ? 837 : listed;
        if (!transfers.contains(mmc))
            problems.append(QStringLiteral("MMC %1 has no db_info row").arg(mmc));
        if (!m_template.hasTable(QString::number(mmc)))
            problems.append(QStringLiteral("MMC %1 has no table in the template").arg(mmc));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// Walks the catalogue once and checks, for each entry, the English title, the two title fields and
// the message id. The first two checks do not stop the entry, so one MMC can give several
// problems.
void ProgramDatabasesTest::catalogueTitlesAndMessageIds()
{
    auto tree = m_sheetInfo.openTable(QStringLiteral("TREE_TEXT"));
    QVERIFY(tree.ok());
    // An empty catalogue would give no problems at all, so it is ruled out before the loop.
    QVERIFY2(tree->recordCount() > 0, "the catalogue is empty");

    // A message id carries one table on any one system kind; only a sheet
    // and its own sub-sheet (837 and 8370) may share one there.
    QStringList problems;
    // System kind, then message id, to the MMC last seen with it. The kind comes first because two
    // sheets may use one message id as long as no system kind has both.
    QHash<int, QHash<int, int>> mmcOfMessageByKind;
    for (tree->moveFirst(); !tree->isEOF(); tree->moveNext()) {
        const int mmc = tree->value(QStringLiteral("mmc_no")).toInt();
        const int message = tree->value(QStringLiteral("msg_id")).toInt();
        const QVariant title = tree->value(QStringLiteral("string_id"));
        // The title is looked up by the catalogue's string_id. A text of blanks counts as none,
        // and so does a query that fails, for instance because no row has that id.
        auto text = m_langTable.scalar(
            QStringLiteral("SELECT english FROM lang_table WHERE lang_id = ?"), {title});
        if (!text.ok() || text->toString().trimmed().isEmpty())
            problems.append(
                QStringLiteral("MMC %1: title text %2 has no English").arg(mmc).arg(title.toInt()));
        else if (!text->toString().startsWith(QString::number(mmc).left(3)))
            problems.append(
                QStringLiteral("MMC %1: title does not begin with its number").arg(mmc));
        // Both fields must hold the same text number; the title itself was looked up through
        // string_id alone, so a title_id that differs would otherwise go unnoticed.
        if (tree->value(QStringLiteral("title_id")) != title)
            problems.append(QStringLiteral("MMC %1: title_id differs from string_id").arg(mmc));
        // Ids 1 to 253 are accepted. A missing id reads as 0 and is therefore reported here as
        // well.
        if (message == 0 || message >= 254) {
            problems.append(
                QStringLiteral("MMC %1: message id %2 is reserved").arg(mmc).arg(message));
            // A reserved id is not entered in the map, so entries that share one are reported as
            // reserved and not also as clashing with each other.
            continue;
        }
        const QString kinds = tree->value(QStringLiteral("System")).toString();
        // Kinds count from 1 while the characters of the mask count from 0, so kind 1 is the first
        // character. The length of the mask itself is judged by the value check above, so this
        // loop takes whatever length it finds.
        for (int kind = 1; kind <= kinds.size(); ++kind) {
            if (kinds.at(kind - 1) != u'1')
                continue;
            QHash<int, int>& mmcOfMessage = mmcOfMessageByKind[kind];
            // The default is the MMC itself, so the first sheet with this message on this kind
            // compares equal to itself and passes.
            const int other = mmcOfMessage.value(message, mmc);
            // Dividing by 10 drops the last digit, which ties a sub-sheet to its sheet in either
            // order of the catalogue. With 837 seen first, 8370 / 10 is 837 and passes; with 8370
            // seen first, the last comparison makes the same division and passes. Two unrelated
            // sheets such as 501 and 606 meet none of the three and are reported.
            if (other != mmc && other != mmc / 10 && mmc != other / 10)
                problems.append(
                    QStringLiteral("kind %1: message id %2 is used by MMC %3 and MMC %4")
                        .arg(kind)
                        .arg(message)
                        .arg(other)
                        .arg(mmc));
            mmcOfMessage.insert(message, mmc);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// The two checks look from opposite sides: the first goes from the template tables to the db_info
// rows that should name them, the second from each db_info row to the columns of its table. The
// first must pass before the second is run.
void ProgramDatabasesTest::travellingTablesHaveFittingLayouts()
{
    // A table that later travels cannot come without its layout, nor its
    // layout without the table.
    const QStringList missing = checks::travellingTablesHaveLayouts(m_sheetInfo, m_templateTables);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));

    // Every table that travels has the columns its records carry.
    const QStringList problems = checks::transferLayoutsFitTables(m_sheetInfo, m_templateTables);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// --- rows authored apart agree ---------------------------------------------------

using Check =
    std::function<QStringList(Database& sheetInfo, Database& langTable, const QString& sources)>;

// The checks of rows that must agree, on databases built from some sources
// and on the program's code in `sources`.
QList<std::pair<const char*, Check>> agreementChecks()
{
    // Most checks take the sheet information alone. This wraps such a function in the common
    // signature and drops the other two arguments; the function pointer is captured by value, so
    // the result outlives this call.
    auto onSheetInfo = [](QStringList (*check)(Database&)) -> Check {
        return [check](Database& sheetInfo, Database&, const QString&) {
            return check(sheetInfo);
        };
    };
    // The names serve twice: as the row names of rowsAuthoredApartAgree and as the key by which
    // brokenSourcesAreCaught picks a check. Renaming one here means renaming it in the broken rows
    // that use it.
    return {
        {"header captions", onSheetInfo(checks::headerCaptions)},
        {"selector captions", onSheetInfo(checks::selectorCaptions)},
        {"pick-list words", onSheetInfo(checks::pickListWords)},
        {"pick lists open", onSheetInfo(checks::pickListsOpen)},
        {"defaults saved as words", onSheetInfo(checks::defaultsAreItemWords)},
        {"rule kinds within the layout", onSheetInfo(checks::ruleKindsWithinLayout)},
        {"after-edit parameters", onSheetInfo(checks::afterEditParameters)},
        {"line types", onSheetInfo(checks::lineTypeRows)},
        {"rows shadowed by earlier rows", onSheetInfo(checks::shadowedRows)},
        {"cards fit their slots", onSheetInfo(checks::cardsFitTheirSlots)},
        {"sheet information authored once", onSheetInfo(checks::authoredTwice)},
        {"texts authored once",
         [](Database&, Database& langTable, const QString&) {
             return checks::authoredTwice(langTable);
         }},
        {"text numbers in use",
         [](Database&, Database& langTable, const QString& sources) {
             return checks::textNumbersInUse(langTable, sources);
         }},
    };
}

// The macro must be a string literal, since it is joined to the path by the preprocessor's
// neighbour, literal concatenation. The broken cases pass a folder of their own instead of this
// tree.
const QString kSourceTree = QStringLiteral(VARNIK_DATA_SOURCE_DIR "/../src");

// Each row carries the index of a check and not the check itself, as a std::function would need
// registering as a metatype before QFETCH could fetch it. The index holds because agreementChecks
// builds the same list in the same order on every call.
void ProgramDatabasesTest::rowsAuthoredApartAgree_data()
{
    QTest::addColumn<int>("check");
    const auto all = agreementChecks();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(all.at(i).first) << i;
}

// Runs one check on the databases as built and on the program's real code; any line it gives fails
// the row.
void ProgramDatabasesTest::rowsAuthoredApartAgree()
{
    QFETCH(int, check);
    const QStringList problems =
        agreementChecks().at(check).second(m_sheetInfo, m_langTable, kSourceTree);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// --- broken sources ---------------------------------------------------------------

namespace {

// The program database the build made from the sources of `database`
// ("sheetinfo", "langtable" or "template").
QString builtDatabase(const QString& database)
{
    // The three names are also folder names under the temporary folder and the base names of the
    // copies. A name other than the first two gives the template.
    if (database == u"sheetinfo")
        return ProgramPaths::sheetInfoDbPath();
    return database == u"langtable" ? ProgramPaths::langTableDbPath()
                                    : ProgramPaths::templateDbPath();
}

// The program database `database` as the build made it, with one source
// more, `database`/zz_broken.sql, run on it as the last of its sources:
// written to `folder`/`database`.db. Gives it open, or what the build said.
Result<Database> buildWith(const QString& folder, const QString& database, const QString& broken)
{
    // built_from names a source by its folder, as the real sources are named.
    QDir().mkpath(folder + u'/' + database);
    const QString source = folder + u'/' + database + QStringLiteral("/zz_broken.sql");
    QFile extra(source);
    if (!extra.open(QIODevice::WriteOnly))
        return makeError(DaoErrc::FileNotFound, source + QStringLiteral(": cannot be written"));
    // The file must be closed before loadSources reads it, or the last of the text could still be
    // in the buffer.
    extra.write(broken.toUtf8());
    extra.close();
    const QString built = folder + u'/' + database + QStringLiteral(".db");
    // QFile::copy does not overwrite, so a folder can take each database once. Building the sheet
    // information and the template in one folder works because their file names differ.
    if (!QFile::copy(builtDatabase(database), built))
        return makeError(DaoErrc::FileNotFound, built + QStringLiteral(": cannot be written"));
    // Opened without the read-only mode that openBuilt asks for, since the broken source inserts,
    // deletes and even replaces tables.
    auto db = Database::open(built);
    if (!db)
        return db.error();
    // A source that the build rejects ends here with the build's own message, which names the file
    // and line; rows that expect a failing build compare against it. A source that loads leaves
    // its fault to the checks.
    if (auto loaded = loadSources(db.value(), {source}); !loaded)
        return loaded.error();
    return db;
}

// What the build of buildWith said, "" when it passed.
QString buildFailure(const Result<Database>& built)
{
    return built ? QString() : built.error().message;
}

// A laid-out sheet 9999 of three columns (one fixed) and one fixed row,
// with the captions of its header.
const char* const kSheet9999 = R"sql(
INSERT INTO "sheet_draw" ("mmc_no", "fixed_cols", "fixed_rows", "col_count", "row_count") VALUES (9999, 1, 1, 3, 1);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (9999, 0, 'Port'), (9999, 1, 'Name'), (9999, 2, 'Kind');
)sql";

} // namespace

// Each row pairs one faulty source with the check that must find it and a part of the message,
// usually with file and line. The sources are built so that the chosen check has one thing to say,
// because the test accepts exactly one problem.
void ProgramDatabasesTest::brokenSourcesAreCaught_data()
{
    QTest::addColumn<QString>("database"); // whose folder the broken file joins
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("check"); // "build", or the check that finds it
    QTest::addColumn<QString>("said");  // what the build or the check says, in part
    // The raw string begins with a line break, so its two statements stand on the second and third
    // lines. SQL appended to it starts on the fourth, which is why the expected messages say
    // zz_broken.sql:4, and :5 for a second appended row.
    const QString sheet = QString::fromLatin1(kSheet9999);
    // The comment line in front pushes the statement to the second line, which shows that the
    // build reports the line of the statement and not the start of the file. The mask has 3
    // characters where a System mask has 37.
    QTest::newRow("a mask of the wrong length")
        << "sheetinfo"
        << "-- a row\nINSERT INTO \"LineType\" (\"mmc_no\", \"device_count\", \"System\") "
           "VALUES (9999, 0, '111');\n"
        << "build"
        << "zz_broken.sql:2: CHECK constraint failed";
    QTest::newRow("a system kind that does not exist")
        << "sheetinfo"
        << "INSERT INTO \"LineType\" (\"mmc_no\", \"device_count\", \"System\") "
           "VALUES (9999, 0, kinds('1-8,40'));\n"
        << "build"
        << "zz_broken.sql:1: kinds('1-8,40'): 40 is outside 1 to 37";
    QTest::newRow("a version range that runs backwards")
        << "sheetinfo"
        << "\nINSERT INTO \"LineType\" (\"mmc_no\", \"device_count\", \"Version\") "
           "VALUES (9999, 0, versions('303-300'));\n"
        << "build"
        << "zz_broken.sql:2: versions('303-300'): the range runs backwards";
    // A kind string has one character per column, counted from 0. Four characters reach index 3,
    // while the layout of 9999 ends at index 2.
    QTest::newRow("a kind string past the last column")
        << "sheetinfo"
        << sheet + "INSERT INTO \"KeyPressEdit\" (\"mmc_no\", \"by_row\", \"kinds\") VALUES "
                   "(9999, 0, '0222');\n"
        << "rule kinds within the layout"
        << "sheetinfo/zz_broken.sql:4: KeyPressEdit kinds \"0222\" of MMC 9999 go past its 3 "
           "columns";
    QTest::newRow("a default that is no word of its sheet")
        << "sheetinfo"
        << "INSERT INTO \"default_english\" (\"mmc_no\", \"mmc_field_index\", "
           "\"mmc_field_other\", \"default_text\") VALUES (413, 6, 1, 'MAYBE');\n"
        << "defaults saved as words"
        << "sheetinfo/zz_broken.sql:1: default \"MAYBE\" of MMC 413 column 6 is no item word";
    // The character's index picks the parameter: kind 3 at index 1 has param_1, kind 5 at index 2
    // would need param_2, which the row does not give. Only the second is reported.
    QTest::newRow("an after-edit kind without its parameter")
        << "sheetinfo"
        << sheet + "INSERT INTO \"AfterEdit\" (\"mmc_no\", \"by_row\", \"kinds\", "
                   "\"param_1\") VALUES (9999, 0, '035', '2');\n"
        << "after-edit parameters"
        << "sheetinfo/zz_broken.sql:4: AfterEdit kind 5 of MMC 9999 at index 2 has no parameter";
    // The 4 at index 2 does get its param_2, so the letter at index 1 is the one thing left to
    // report.
    QTest::newRow("an after-edit kind string with a letter")
        << "sheetinfo"
        << sheet + "INSERT INTO \"AfterEdit\" (\"mmc_no\", \"by_row\", \"kinds\", "
                   "\"param_2\") VALUES (9999, 0, '0x4', '0');\n"
        << "after-edit parameters"
        << "sheetinfo/zz_broken.sql:4: AfterEdit kinds \"0x4\" of MMC 9999 are not all digits";
    QTest::newRow("an after-edit kind 4 without its parameter")
        << "sheetinfo"
        << sheet + "INSERT INTO \"AfterEdit\" (\"mmc_no\", \"by_row\", \"kinds\") VALUES "
                   "(9999, 0, '04');\n"
        << "after-edit parameters"
        << "sheetinfo/zz_broken.sql:4: AfterEdit kind 4 of MMC 9999 at index 1 has no parameter";
    // The eight digits split into 0100 and 0001, a minimum of 100 above a maximum of 1.
    QTest::newRow("an after-edit range that runs backwards")
        << "sheetinfo"
        << sheet + "INSERT INTO \"AfterEdit\" (\"mmc_no\", \"by_row\", \"kinds\", "
                   "\"param_2\") VALUES (9999, 0, '002', '01000001');\n"
        << "after-edit parameters"
        << "sheetinfo/zz_broken.sql:4: AfterEdit range \"01000001\" of MMC 9999 at index 2 runs "
           "backwards";
    QTest::newRow("an after-edit row of a sheet the catalogue does not know")
        << "sheetinfo"
        << "INSERT INTO \"AfterEdit\" (\"mmc_no\", \"by_row\", \"kinds\", \"param_1\") "
           "VALUES (99, 0, '04', '0');\n"
        << "rule kinds within the layout"
        << "sheetinfo/zz_broken.sql:1: AfterEdit row of MMC 99, which has no layout";
    // Two columns and one fixed row need header texts 0 and 1, and only 0 is given. The problem is
    // placed at the layout row on the second line, not at the caption row.
    QTest::newRow("a header cell without its caption")
        << "sheetinfo"
        << "\nINSERT INTO \"sheet_draw\" (\"mmc_no\", \"fixed_cols\", \"fixed_rows\", "
           "\"col_count\") VALUES (9999, 1, 1, 2);\n"
           "INSERT INTO \"mmc_text\" (\"mmc_no\", \"text_id\", \"text\") VALUES (9999, 0, "
           "'Port');\n"
        << "header captions"
        << "sheetinfo/zz_broken.sql:2: the layout of MMC 9999 draws header text id 1";
    // Both header cells have their captions here, so the label of the selector is all that is
    // lacking. The second character of selector_flags stands for the group selector, whose label
    // is text 301.
    QTest::newRow("a group selector without its label")
        << "sheetinfo"
        << "\nINSERT INTO \"sheet_draw\" (\"mmc_no\", \"selector_flags\", \"fixed_cols\", "
           "\"fixed_rows\", \"col_count\") VALUES (9999, '01', 1, 1, 2);\n"
           "INSERT INTO \"mmc_text\" (\"mmc_no\", \"text_id\", \"text\") VALUES (9999, 0, "
           "'No'), (9999, 1, 'Value');\n"
        << "selector captions"
        << "sheetinfo/zz_broken.sql:2: the layout of MMC 9999 shows the group selector, whose "
           "label text id 301 has no mmc_text row";
    QTest::newRow("a pick-list without its words")
        << "sheetinfo"
        << sheet + "INSERT INTO \"BeforeEdit\" (\"mmc_no\", \"by_row\", \"kinds\", "
                   "\"param_2\") VALUES (9999, 0, '002', '000003');\n"
        << "pick-list words"
        << "sheetinfo/zz_broken.sql:4: BeforeEdit of MMC 9999 lists item words \"000003\"";
    // The list is at index 2, where the key rule '010' has kind 0 and so takes no keys. The
    // message names both rows, since either of them may be the one to change.
    QTest::newRow("a pick list its key rule locks")
        << "sheetinfo"
        << sheet + "INSERT INTO \"KeyPressEdit\" (\"mmc_no\", \"by_row\", \"kinds\") VALUES "
                   "(9999, 0, '010');\n"
                   "INSERT INTO \"BeforeEdit\" (\"mmc_no\", \"by_row\", \"kinds\", "
                   "\"param_2\") VALUES (9999, 0, '002', '000001');\n"
        << "pick lists open"
        << "sheetinfo/zz_broken.sql:5: the pick list of MMC 9999 at column 2 never opens: the "
           "KeyPressEdit row at sheetinfo/zz_broken.sql:4 locks it";
    // The same list as in the row before, but without any KeyPressEdit row, so the problem is told
    // once for the sheet and not for a column.
    QTest::newRow("a pick list without a key rule")
        << "sheetinfo"
        << sheet + "INSERT INTO \"BeforeEdit\" (\"mmc_no\", \"by_row\", \"kinds\", "
                   "\"param_2\") VALUES (9999, 0, '002', '000001');\n"
        << "pick lists open"
        << "sheetinfo/zz_broken.sql:4: the pick lists of MMC 9999 never open: no KeyPressEdit "
           "row applies alike";
    // The source deletes a row instead of adding one, so the problem is placed at a row of another
    // source. The expected text therefore begins after the file and line.
    QTest::newRow("a port-row sheet without its line type")
        << "sheetinfo"
        << "DELETE FROM \"LineType\" WHERE mmc_no = 849;\n"
        << "line types"
        << ": the layout of MMC 849, whose rows are ports, names line type 849";
    // The row for 10 is hidden by one in the real sources. The expected text stops before that
    // row's line, so editing line_types.sql does not break this case.
    QTest::newRow("a line type row that is never read")
        << "sheetinfo"
        << "INSERT INTO \"LineType\" (\"mmc_no\", \"device_count\", \"device_1\", "
           "\"System\") VALUES (10, 1, 7, kinds('1-8'));\n"
        << "rows shadowed by earlier rows"
        << "sheetinfo/zz_broken.sql:1: LineType row of 10 applies where the row at "
           "sheetinfo/line_types.sql:";
    // Kinds 1-8 and 5-37 overlap at 5 to 8, and both rows give a rule at index 2. At index 1 the
    // earlier row has kind 0, which is no rule, so the later row's range there is not shadowed.
    QTest::newRow("an after-edit rule that an earlier row shadows")
        << "sheetinfo"
        << sheet + "INSERT INTO \"AfterEdit\" (\"mmc_no\", \"by_row\", \"kinds\", "
                   "\"param_2\", \"System\") VALUES (9999, 0, '004', '0', kinds('1-8'));\n"
                   "INSERT INTO \"AfterEdit\" (\"mmc_no\", \"by_row\", \"kinds\", \"param_1\", "
                   "\"param_2\", \"System\") VALUES (9999, 0, '022', '00010009', '00000059', "
                   "kinds('5-37'));\n"
        << "rows shadowed by earlier rows"
        << "sheetinfo/zz_broken.sql:5: AfterEdit row of MMC 9999 gives a rule at index 2 where "
           "the row at sheetinfo/zz_broken.sql:4 already does";
    // The card has 20 ports and the slot named in the message has 16. The source restricts the
    // card to system kind 1, so the problem is told for that kind.
    QTest::newRow("a card too large for the slots it is offered for")
        << "sheetinfo"
        << "INSERT INTO \"card_define\" (\"card_id\", \"name\", \"port_count\", "
           "\"kind\", \"syskind\", \"System\") VALUES (90, 'WIDE', 20, 2, 1, kinds('1'));\n"
        << "cards fit their slots"
        << "sheetinfo/zz_broken.sql:1: card \"WIDE\" has 20 ports, but kind 1 offers it for "
           "cabinet 0 slot 3 of 16 ports";
    QTest::newRow("a card whose slot class its family's slots do not read")
        << "sheetinfo"
        << "INSERT INTO \"card_define\" (\"card_id\", \"name\", \"port_count\", "
           "\"kind\", \"kind1\", \"syskind\", \"System\") VALUES (90, 'ASTRAY', 8, 3, "
           "NULL, 2, kinds('9-16'));\n"
        << "cards fit their slots"
        << "sheetinfo/zz_broken.sql:1: card \"ASTRAY\" has a slot class, but no slot of card "
           "family 2 offers it";
    // Device 7 of the same row must pass, so that 250 is the single code reported.
    QTest::newRow("a device code without its name")
        << "sheetinfo"
        << "INSERT INTO \"LineType\" (\"mmc_no\", \"device_count\", \"device_1\", "
           "\"device_2\") VALUES (9998, 2, 7, 250);\n"
        << "cards fit their slots"
        << "sheetinfo/zz_broken.sql:1: device 250 of LineType has no device_define row";
    // The comment between the two statements puts the second on the third line. The problem stands
    // at the first row and lists the places of both, which is what a maintainer needs to choose
    // between them.
    QTest::newRow("an item word authored twice")
        << "sheetinfo"
        << "INSERT INTO \"item_english\" (\"mmc_no\", \"text_id\", \"text\") VALUES "
           "(9999, 1, 'On');\n-- and again\n"
           "INSERT INTO \"item_english\" (\"mmc_no\", \"text_id\", \"text\") VALUES "
           "(9999, 1, 'Off');\n"
        << "sheet information authored once"
        << "sheetinfo/zz_broken.sql:1: rows of item_english with one key: "
           "sheetinfo/zz_broken.sql:1, sheetinfo/zz_broken.sql:3";
    QTest::newRow("a text number authored twice")
        << "langtable"
        << "INSERT INTO \"lang_table\" (\"lang_id\", \"english\") VALUES (9400, 'Again');\n"
        << "texts authored once"
        << "langtable/zz_broken.sql:1";
    // The database needs no change here, so the added source is empty. The fault lies in the small
    // code file the test writes, where the unknown number is on the third line.
    QTest::newRow("a text number used but missing")
        << "sheetinfo"
        << ""
        << "text numbers in use"
        << "broken.cpp:3: text 31999 is not in lang_table";
}

// Builds the copy with the faulty source, then either compares the build's own message or runs the
// one check the row names and compares its single problem.
void ProgramDatabasesTest::brokenSourcesAreCaught()
{
    QFETCH(QString, database);
    QFETCH(QString, source);
    QFETCH(QString, check);
    QFETCH(QString, said);
    QTemporaryDir folder;
    auto built = buildWith(folder.path(), database, source);
    if (check == u"build") {
        // A build that passes although it should fail gives "" as its message, which does not
        // contain the expected text, so the case fails as it should.
        QVERIFY2(buildFailure(built).contains(said), qPrintable(buildFailure(built)));
        return;
    }
    QVERIFY2(built, qPrintable(buildFailure(built)));
    // The code the text check reads: one file that names a text nobody wrote.
    QDir().mkpath(folder.filePath(QStringLiteral("src")));
    QFile code(folder.filePath(QStringLiteral("src/broken.cpp")));
    QVERIFY(code.open(QIODevice::WriteOnly));
    code.write("void f(AppState& state)\n{\n    show(GetLangText(state, 31999));\n}\n");
    code.close();
    // Only the database that took the broken source is replaced; the other is the shared one from
    // initTestCase. Each check gets both, whichever of them it reads.
    Database& sheetInfo = database == u"sheetinfo" ? built.value() : m_sheetInfo;
    Database& langTable = database == u"langtable" ? built.value() : m_langTable;
    QStringList problems;
    // A check name that matches no entry leaves the list empty, and the count of one below then
    // fails, so a misspelt name cannot pass unnoticed.
    for (const auto& [name, run] : agreementChecks())
        if (check == QLatin1String(name))
            problems = run(sheetInfo, langTable, folder.filePath(QStringLiteral("src")));
    QVERIFY2(problems.size() == 1 && problems.first().contains(said),
             qPrintable(problems.join(u'\n')));
}

void ProgramDatabasesTest::brokenTransferLayoutsAreCaught_data()
{
    QTest::addColumn<QString>("source"); // joins the sheet information's sources
    QTest::addColumn<bool>("travel");    // the check that finds it: travel, else fit
    QTest::addColumn<QString>("said");
    QTest::newRow("a table that travels without its layout")
        << "DELETE FROM \"db_info\" WHERE \"mmc_no\" = 501;\n"
        << true
        << "MMC 501: no db_info row of message 103 applies at country 0, kind 1, version 1.00";
    // Unlike the row before, a db_info row of message 103 is still there, but it names table 210.
    // The check must look at the table the row names and not just at whether a row applies.
    QTest::newRow("a row of another table first")
        << "UPDATE \"db_info\" SET \"mmc_no\" = 210 WHERE \"mmc_no\" = 501;\n"
        << true
        << "MMC 501: the db_info row of message 103 at country 0, kind 1, version 1.00 names "
           "table 210";
    // The widths 2 and 2 make 4 against a record size of 5.
    QTest::newRow("widths that do not add up")
        << "INSERT INTO \"db_info\" (\"msg_id\", \"mmc_no\", \"fields_cnt\", "
           "\"record_size\", \"w0\", \"w1\") VALUES (7, 606, 2, 5, 2, 2);\n"
        << false << "zz_broken.sql:1: MMC 606: the widths add up to 4, the record size is 5";
    // Here 2 and 2 do make the record size of 4, so the sum is in order and the fault is field 1,
    // two bytes for a BYTE column.
    QTest::newRow("a width its column cannot hold")
        << "INSERT INTO \"db_info\" (\"msg_id\", \"mmc_no\", \"fields_cnt\", "
           "\"record_size\", \"w0\", \"w1\") VALUES (7, 606, 2, 4, 2, 2);\n"
        << false << "zz_broken.sql:1: MMC 606: field 1 (width 2) does not fit its column BYTE";
    QTest::newRow("a text into a number")
        << "INSERT INTO \"db_info\" (\"msg_id\", \"mmc_no\", \"fields_cnt\", "
           "\"record_size\", \"w0\") VALUES (7, 606, 1, 4, 4);\n"
        << false << "zz_broken.sql:1: MMC 606: field 0 (width 4) does not fit its column SHORT";
    // The widths 2, 1 and 1 add up to 4 and the first two fit their columns, which leaves the
    // count of three fields against two columns.
    QTest::newRow("more fields than the table has")
        << "INSERT INTO \"db_info\" (\"msg_id\", \"mmc_no\", \"fields_cnt\", "
           "\"record_size\", \"w0\", \"w1\", \"w2\") VALUES (7, 606, 3, 4, 2, 1, 1);\n"
        << false << "zz_broken.sql:1: MMC 606: 3 fields, the table has 2 columns";
    // The widths add up to the record size of 2, yet the codec's layout for 899 takes 50 bytes, so
    // the size is held to that layout and not to the sum alone.
    QTest::newRow("a layout of the codec's own of another size")
        << "INSERT INTO \"db_info\" (\"msg_id\", \"mmc_no\", \"fields_cnt\", "
           "\"record_size\", \"w0\", \"w1\") VALUES (7, 899, 2, 2, 1, 1);\n"
        << false
        << "zz_broken.sql:1: MMC 899: at kind 1, version 1.00 its layout takes 50 bytes, the "
           "record size is 2";
}

void ProgramDatabasesTest::brokenTransferLayoutsAreCaught()
{
    QFETCH(QString, source);
    QFETCH(bool, travel);
    QFETCH(QString, said);
    QTemporaryDir folder;
    auto sheetInfo = buildWith(folder.path(), QStringLiteral("sheetinfo"), source);
    QVERIFY2(sheetInfo, qPrintable(buildFailure(sheetInfo)));
    const QStringList problems =
        travel ? checks::travellingTablesHaveLayouts(sheetInfo.value(), m_templateTables)
               : checks::transferLayoutsFitTables(sheetInfo.value(), m_templateTables);
    // Looks for exactly one problem with the expected text and lets others stand beside it, since
    // one faulty row can break more than one rule: widths 2 and 2 with a record size of 5 also put
    // two bytes into a BYTE column.
    QVERIFY2(problems.filter(said).size() == 1, qPrintable(problems.join(u'\n')));
}

// --- port fields of the conversion ------------------------------------------------

namespace {

// Tables whose conv_db row is still to be written; each comes off the list
// with its row, and the list ends empty.
const QSet<int> kPortFieldsToCome = {};

} // namespace

// Sorts the problems in two: a table without its row is excused while it is on the list of tables
// to come, everything else fails. With the list empty, as now, every problem fails.
void ProgramDatabasesTest::everyTableHasItsPortFields()
{
    // Anchored at both ends, so only the plain message of a table without a row can be excused; a
    // message that starts with a file and line does not match.
    static const QRegularExpression missing(QStringLiteral("^MMC (\\d+) has no conv_db row$"));
    QStringList problems;
    QSet<int> stillToCome;
    for (const QString& problem : checks::portFieldRows(m_sheetInfo, m_templateTables)) {
        const auto m = missing.match(problem);
        if (m.hasMatch() && kPortFieldsToCome.contains(m.captured(1).toInt()))
            stillToCome.insert(m.captured(1).toInt());
        else
            problems << problem;
    }
    // The opposite direction: a listed table that no longer lacks its row must leave the list, so
    // an entry cannot stay behind and hide a later loss of the row.
    for (int mmc : kPortFieldsToCome)
        if (!stillToCome.contains(mmc))
            problems << QStringLiteral("MMC %1 has its conv_db row: take it off the list of "
                                       "tables to come")
                            .arg(mmc);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void ProgramDatabasesTest::brokenPortFieldRowsAreCaught_data()
{
    // 722 keeps a station's keys: port, key number, feature code (BYTE) and
    // the key's extension. Each source replaces the table's rows.
    QTest::addColumn<QString>("source"); // joins the sheet information's sources
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("said");   // the one problem naming the MMC; "" none
    QTest::addColumn<QString>("tables"); // joins the template's sources; "" none
    // The first arg call fills in the MMC and the second the rows. The DELETE takes the first line
    // and the INSERT the second, hence zz_broken.sql:2 in the expected messages. Without the
    // DELETE, 722 would have two rows, which is a problem of its own.
    const QString replace = QStringLiteral("DELETE FROM \"conv_db\" WHERE \"mmc_no\" = %1;\n"
                                           "INSERT INTO \"conv_db\" VALUES %2;\n");
    // The flags count from field 0: '1001' marks fields 0 and 3, both SHORT and inside the range 0
    // to 3, so nothing is reported.
    QTest::newRow("the port and the extension")
        << replace.arg(722).arg(QStringLiteral("(722, 0, 3, '1001')")) << 722 << ""
        << "";
    // The fifth character flags field 4, and the range reaches it, but the table's fields end at
    // 3.
    QTest::newRow("a flag past the table")
        << replace.arg(722).arg(QStringLiteral("(722, 0, 4, '10001')")) << 722
        << "zz_broken.sql:2: MMC 722: field 4 is flagged, the table has 4 fields"
        << "";
    // Field 3 exists and is SHORT, but the range examined ends at 2, so its flag would have no
    // effect.
    QTest::newRow("a flag past the last field examined")
        << replace.arg(722).arg(QStringLiteral("(722, 0, 2, '1001')")) << 722
        << "zz_broken.sql:2: MMC 722: field 3 is flagged outside fields 0 to 2"
        << "";
    QTest::newRow("a flag before the first field examined")
        << replace.arg(722).arg(QStringLiteral("(722, 1, 3, '1001')")) << 722
        << "zz_broken.sql:2: MMC 722: field 0 is flagged outside fields 1 to 3"
        << "";
    QTest::newRow("a BYTE port field")
        << replace.arg(722).arg(QStringLiteral("(722, 0, 3, '1011')")) << 722
        << "zz_broken.sql:2: MMC 722: field 2 (key_feat) is flagged but is not SHORT"
        << "";
    QTest::newRow("a range that runs backwards")
        << replace.arg(722).arg(QStringLiteral("(722, 3, 0, '1')")) << 722
        << "zz_broken.sql:2: MMC 722: first field 3 is above last field 0"
        << "";
    // The range 9 to 0 runs backwards and lies outside the table, yet no field is flagged, so the
    // range is not looked at.
    QTest::newRow("no port field, whatever the range")
        << replace.arg(722).arg(QStringLiteral("(722, 9, 0, '0000')")) << 722 << ""
        << "";
    QTest::newRow("a template table without a row")
        << QStringLiteral("DELETE FROM \"conv_db\" WHERE \"mmc_no\" = 722;\n") << 722
        << "MMC 722 has no conv_db row"
        << "";
    // Each of the two rows would pass alone; the count is the fault. The problem belongs to no
    // single row, so it has no file and line in front.
    QTest::newRow("a table with two rows")
        << replace.arg(722).arg(QStringLiteral("(722, 0, 0, '1'), (722, 3, 3, '0001')")) << 722
        << "MMC 722 has 2 conv_db rows"
        << "";
    QTest::newRow("a row of a table the template lacks")
        << QStringLiteral("INSERT INTO \"conv_db\" VALUES (9999, 0, 0, '1');\n") << 9999
        << "zz_broken.sql:1: MMC 9999: the template has no such table"
        << "";
    // The tables the conversion rebuilds are no exception.
    QTest::newRow("the numbering plan without a row")
        << QStringLiteral("DELETE FROM \"conv_db\" WHERE \"mmc_no\" = 724;\n") << 724
        << "MMC 724 has no conv_db row"
        << "";
    QTest::newRow("a sub-sheet table without a row")
        << QStringLiteral("DELETE FROM \"conv_db\" WHERE \"mmc_no\" = 8341;\n") << 8341
        << "MMC 8341 has no conv_db row"
        << "";
    // The group tables' ports lie at fixed fields; their row's own columns
    // play no part, not even a flag on the BYTE tenant number.
    QTest::newRow("601's own columns")
        << replace.arg(601).arg(QStringLiteral("(601, 0, 200, '111')")) << 601 << ""
        << "";
    // Fields 0 and 1 are the tenant and zone numbers, so the member ports begin at field 2, which
    // is a BYTE in the replaced table. The conv_db row flags nothing, which does not excuse a
    // group table from this check.
    QTest::newRow("a group table whose member field is a BYTE")
        << replace.arg(604).arg(QStringLiteral("(604, 0, 0, '0')")) << 604
        << "zz_broken.sql:2: MMC 604: field 2 of its member ports is not a SHORT field"
        << "DROP TABLE \"604\";\nCREATE TABLE \"604\" (\"tenant_no\" BYTE, \"zone_no\" "
           "BYTE, \"field_02\" BYTE);\n";
    // Field 2 is SHORT as needed, but the table ends there, so field 3 is the first member field
    // that is not found.
    QTest::newRow("a group table short of member fields")
        << replace.arg(603).arg(QStringLiteral("(603, 0, 0, '0')")) << 603
        << "zz_broken.sql:2: MMC 603: field 3 of its member ports is not a SHORT field"
        << "DROP TABLE \"603\";\nCREATE TABLE \"603\" (\"tenant_no\" BYTE, \"group_no\" "
           "BYTE, \"field_02\" SHORT);\n";
}

void ProgramDatabasesTest::brokenPortFieldRowsAreCaught()
{
    QFETCH(QString, source);
    QFETCH(int, mmc);
    QFETCH(QString, said);
    QFETCH(QString, tables);
    QTemporaryDir folder;
    auto sheetInfo = buildWith(folder.path(), QStringLiteral("sheetinfo"), source);
    QVERIFY2(sheetInfo, qPrintable(buildFailure(sheetInfo)));
    // A copy, so that a row which replaces template tables does not change them for the rows after
    // it.
    checks::TableColumns templateTables = m_templateTables;
    if (!tables.isEmpty()) {
        auto templateDb = buildWith(folder.path(), QStringLiteral("template"), tables);
        QVERIFY2(templateDb, qPrintable(buildFailure(templateDb)));
        templateTables = checks::tableColumns(templateDb.value());
    }
    // The word boundary keeps a number from matching a longer one that begins with it: without it,
    // 834 would also pick up the problems of 8341.
    const QRegularExpression naming(QStringLiteral("MMC %1\\b").arg(mmc));
    const QStringList problems =
        checks::portFieldRows(sheetInfo.value(), templateTables).filter(naming);
    // An empty expectation means the source is valid and the MMC must have no problem at all;
    // otherwise exactly one problem may name it.
    if (said.isEmpty())
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    else
        QVERIFY2(problems.size() == 1 && problems.first().contains(said),
                 qPrintable(problems.join(u'\n')));
}

void ProgramDatabasesTest::onLineTextsSpeakOfNoFile_data()
{
    QTest::addColumn<int>("number");
    // On-line a sheet is saved into the working copy the log-in filled:
    // there is no file of the user's to speak of.
    QTest::newRow("closing a sheet saved but not sent") << 2041;
    QTest::newRow("saved and sent") << 9431;
    QTest::newRow("nothing to send") << 9432;
    QTest::newRow("held already") << 9434;
}

void ProgramDatabasesTest::onLineTextsSpeakOfNoFile()
{
    QFETCH(int, number);
    // Reads the row by its number from the built language table, so the case judges the text as it
    // was loaded.
    auto row = m_langTable.openTable(QStringLiteral("lang_table"),
                                     Criteria().eq(QStringLiteral("lang_id"), number));
    QVERIFY(row.ok());
    row->moveFirst();
    // Checked before the value is read, so that a number not in the table fails with its own words
    // and not as a text lacking the expected phrase.
    QVERIFY2(!row->isEOF(), "no such text");
    const QString words = row->value(QStringLiteral("english")).toString();
    QVERIFY2(words.contains(QStringLiteral("telephone system")), qPrintable(words));
    // Matches "file" and "files" as whole words in any case, so a word such as "profile" does not
    // count.
    QVERIFY2(!words.contains(QRegularExpression(QStringLiteral("\\bfiles?\\b"),
                                                QRegularExpression::CaseInsensitiveOption)),
             qPrintable(words));
}

VARNIK_TEST_GUILESS_MAIN(ProgramDatabasesTest)
} // namespace program_databases_test
#include "program_databases_test.moc"
