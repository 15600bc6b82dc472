#pragma once

// Configuration files of older database versions, built from the template's
// tables cut to the layouts they had then, and what a version-up must make
// of them.

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/settings/program_paths.h"
#include "support/shell_fixture.h"

namespace vup {

// The re-creations of each table, as the sheet subsystems list them: the step
// (version x 100; 200 stands for the first part of V2.01, 201 for its second),
// the last old column kept, and whether only systems of kinds 30 to 37 get it.
struct Recreation
{
    int table;
    int step;
    int last;
    bool kinds30To37 = false;
};

inline const QList<Recreation>& recreations()
{
    static const QList<Recreation> list = {
        {224, 104, 3},       {508, 104, 13},       {513, 104, 43},        {515, 104, 5},
        {725, 104, 19},      {7511, 104, 3},       {7531, 104, 5},        {825, 104, 5},
        {860, 104, 5},       {108, 105, 34},       {409, 105, 37},        {750, 105, 1},
        {601, 106, 56},      {607, 107, 19},       {718, 107, 4},         {832, 120, 8},
        {834, 120, 17},      {835, 120, 15},       {836, 120, 17},        {316, 121, 1},
        {829, 121, 25},      {601, 122, 57},       {725, 122, 21},        {834, 123, 22},
        {110, 131, 16},      {300, 131, 10},       {607, 131, 20},        {714, 131, 18},
        {831, 131, 30},      {8480, 132, 9, true}, {125, 132, 1, true},   {997, 132, 139, true},
        {110, 200, 17},      {300, 200, 12},       {717, 200, 1},         {4331, 200, 26, true},
        {616, 200, 1, true}, {8202, 200, 8, true}, {8301, 200, 21, true}, {8311, 200, 17, true},
        {838, 200, 5, true}, {840, 200, 14, true}, {902, 200, 7, true},   {8341, 200, 20, true},
        {841, 201, 19},      {899, 202, 49},       {8351, 204, 19},       {860, 204, 7},
        {400, 206, 7},       {725, 206, 23},       {822, 206, 2},         {8351, 206, 30},
        {840, 206, 15},      {841, 206, 20},       {860, 206, 23},        {119, 206, 3},
        {417, 206, 2},       {601, 206, 58},       {714, 206, 19},        {765, 206, 3},
        {834, 206, 24},      {835, 206, 17},       {120, 206, 3},         {110, 208, 16},
        {860, 208, 25},      {824, 209, 4},        {841, 209, 45},        {120, 210, 4},
        {2101, 210, 21},     {607, 212, 21},       {841, 213, 47, true},  {100, 301, 1},
        {300, 301, 14},      {100, 302, 1},        {324, 303, 51}};
    return list;
}

// Tables a version brought: files of an earlier version lack them.
inline const QMap<int, int>& newTables()
{
    static const QMap<int, int> map = {
        {224, 104}, {515, 104}, {7511, 104}, {7531, 104}, {825, 104}, {108, 105},
        {409, 105}, {718, 107}, {829, 121},  {8480, 132}, {997, 132}, {616, 200},
        {899, 202}, {822, 206}, {417, 206},  {765, 206},  {324, 303}};
    return map;
}

inline bool isQuillon(int kind)
{
    return kind >= 30 && kind <= 37;
}

// A cell of the rows every re-created table starts with.
inline QVariant cellFor(const dao::FieldDef& field, int row, int column)
{
    switch (field.type) {
    case dao::FieldType::Byte:
        return row * 120 + column % 100 + 1;
    case dao::FieldType::Text:
        return QStringLiteral("r%1c%2").arg(row).arg(column).left(field.size);
    default:
        return 1000 * (row + 1) + column;
    }
}
inline QString shown(const QVariant& value)
{
    return value.isNull() ? QStringLiteral("<null>") : value.toString();
}

// The program databases in a resource folder of the test's own, with file
// information rows for a system of the 100 family (12) and one of the 500
// family (30) in the template as well. Nothing the tests run writes to them,
// so a test class may make them once for all its tests.
inline void useOwnProgramDatabases(const QString& resources)
{
    // The build's own, as the test environment names them before any test
    // points elsewhere.
    static const QString built = ProgramPaths::programDatabaseDir();
    QDir().mkpath(resources + QStringLiteral("/DB_500"));
    for (const QString& name : QDir(built).entryList({QStringLiteral("*.db")}, QDir::Files))
        QFile::copy(built + u'/' + name, resources + QStringLiteral("/DB_500/") + name);
    qputenv("VARNIK_RESOURCE_DIR", resources.toUtf8());
    auto templateDb = dao::Database::open(ProgramPaths::templateDbPath());
    QVERIFY_RESULT(templateDb);
    QVERIFY_RESULT(templateDb->executeScript(
        QStringLiteral("INSERT INTO file_info (ver_prefix, ver_major, ver_minor, ver_date, "
                       "system_name, System_id, use) VALUES "
                       "('V', '3', '03', '2005.11.29', 'Kelt100 Test', 12, 0), "
                       "('V', '3', '03', '2005.11.29', 'Quillon500 Test', 30, 0);"),
        QStringLiteral("test rows")));
}

// A data folder of the test's own in `folder`.
inline void useOwnDataFolder(const QString& folder)
{
    qputenv("VARNIK_DATA_DIR", (folder + QStringLiteral("/data")).toUtf8());
    QDir().mkpath(folder + QStringLiteral("/data"));
}

// Both in `folder`, as "resources" and "data".
inline void useOwnResources(const QString& folder)
{
    useOwnProgramDatabases(folder + QStringLiteral("/resources"));
    useOwnDataFolder(folder);
}

struct OldFile
{
    int version;
    int country;
    int kind;
    bool olderLayout = false;
};

inline QString versionMajor(int version)
{
    return QString::number(version / 100);
}
inline QString versionMinor(int version)
{
    return QStringLiteral("%1").arg(version % 100, 2, 10, QChar(u'0'));
}

// The columns table `table` had at `version`: as many as the first later
// re-creation keeps; the template's when none follows.
inline int widthAt(int table, int version, int templateWidth)
{
    for (const Recreation& r : recreations())
        if (r.table == table && r.step > version)
            return r.last + 1;
    return templateWidth;
}

// The rows the fixture gives the tables the steps change directly.
inline const char* const kDirectRows = R"sql(
INSERT INTO "210" VALUES (0, 1, 7, 0), (1, 1, 7, 0), (1, 46, 9, 0);
INSERT INTO "501" VALUES (0, 1, 7, 0), (1, 1, 7, 0), (1, 76, 3, 0);
INSERT INTO "724" VALUES (1000, 1, '200', NULL);
INSERT INTO "848" VALUES (2, 21, 22, 23, 24, 25), (1, 11, 12, 13, 14, 15);
INSERT INTO "705" ("spd_total", "spd_no", "dest_digits") VALUES (2, 500, '0211'), (2, 950, '0212');
INSERT INTO "719" ("text_no", "text_data") VALUES (1, 'a'), (9, 'b'), (10, 'c'), (11, 'd');
INSERT INTO "722" ("port_no", "key_no", "key_feat", "key_ext") VALUES (1, 1, 39, 499), (1, 2, 39, 500), (1, 3, 39, 32767), (1, 4, 38, 600);
INSERT INTO "723" ("keyset", "key_no", "key_feat", "key_ext") VALUES (2, 1, 39, 700), (2, 2, 12, 700);
)sql";

struct TemplateTable
{
    QString name;
    int table;
    QList<dao::FieldDef> layout;
};

// The template's MMC tables with their layouts, in the template's order;
// read once per template file.
inline const QList<TemplateTable>& templateTables(dao::Database& templateDb)
{
    static QMap<QString, QList<TemplateTable>> read;
    if (const auto found = read.constFind(templateDb.path()); found != read.cend())
        return *found;
    QList<TemplateTable> tables;
    for (const QString& name : templateDb.tableNames().valueOr({})) {
        bool numeric = false;
        const int table = name.toInt(&numeric);
        if (numeric)
            tables.append({name, table, templateDb.fields(name).valueOr({})});
    }
    return *read.insert(templateDb.path(), tables);
}

// Whether some version brought table `table` or changed its layout.
inline bool changesWithVersions(int table)
{
    return newTables().contains(table) ||
           std::any_of(recreations().cbegin(), recreations().cend(),
                       [table](const Recreation& r) { return r.table == table; });
}

// Where the fixture keeps the files it builds once per run.
inline QString builtFilePath(const QString& name)
{
    static QTemporaryDir built;
    return built.filePath(name);
}

// A file of the template's tables that no version changed, empty and in the
// template's layout, in the template's order: every old file starts as a
// copy of it. Made once per template file.
inline QString unchangedTables(dao::Database& templateDb)
{
    const QString path =
        builtFilePath(QStringLiteral("unchanged-%1.wtq").arg(qHash(templateDb.path())));
    if (QFile::exists(path))
        return path;
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    {
        auto file = dao::Database::create(partial);
        if (!file)
            qFatal("%s", qPrintable(file.error().message));
        auto tx = file->transaction();
        if (!tx)
            qFatal("%s", qPrintable(tx.error().message));
        const QList<TemplateTable>& tables = templateTables(templateDb);
        if (tables.isEmpty())
            qFatal("the template has no MMC tables");
        for (const auto& [name, table, layout] : tables)
            if (!changesWithVersions(table))
                if (auto created = file->createTable(name, layout); !created)
                    qFatal("%s: %s", qPrintable(name), qPrintable(created.error().message));
        if (auto committed = tx->commit(); !committed)
            qFatal("%s", qPrintable(committed.error().message));
    }
    if (!QFile::rename(partial, path))
        qFatal("cannot keep %s", qPrintable(path));
    return path;
}

// A file of `wanted.version` in the layouts of that version: every template
// table it had, the re-created ones with two rows of their own; a row not in
// force before the row in force of file_info.
inline void buildOldFile(const QString& path, const OldFile& wanted, dao::Database& templateDb)
{
    QVERIFY(QFile::copy(unchangedTables(templateDb), path));
    auto file = dao::Database::open(path);
    QVERIFY_RESULT(file);
    auto tx = file->transaction();
    QVERIFY_RESULT(tx);
    for (const auto& [name, table, layout] : templateTables(templateDb)) {
        if (!changesWithVersions(table) ||
            (newTables().contains(table) && wanted.version < newTables().value(table)))
            continue;
        QVERIFY2(!layout.isEmpty(), qPrintable(name));
        const QList<dao::FieldDef> old =
            layout.mid(0, widthAt(table, wanted.version, int(layout.size())));
        QVERIFY_RESULT(file->createTable(name, old));
        QList<dao::FieldValues> rows;
        for (int row = 0; row < 2; ++row) {
            dao::FieldValues values;
            for (int k = 0; k < old.size(); ++k)
                values.append({old.at(k).name, cellFor(old.at(k), row, k)});
            rows.append(values);
        }
        QVERIFY_RESULT(file->insertRows(name, rows));
    }
    QVERIFY_RESULT(file->executeScript(QString::fromUtf8(kDirectRows), QStringLiteral("rows")));

    const QString major = versionMajor(wanted.version);
    const QString minor = versionMinor(wanted.version);
    const QString script =
        wanted.olderLayout
            ? QStringLiteral(
                  "CREATE TABLE file_info (System_id BYTE, ver_major TEXT(10), ver_minor TEXT(10), "
                  "ver_date TEXT(20), country_id BYTE, country_name TEXT(50), country_mask "
                  "TEXT(47), System TEXT(16), passcode TEXT(4), use BOOLEAN);"
                  "INSERT INTO file_info VALUES (%1, '1', '00', '2002.01.01', %2, 'Old', NULL, "
                  "'Other', 'abcd', 0);"
                  "INSERT INTO file_info VALUES (%1, '%3', '%4', '2003.05.01', %2, 'Country %2', "
                  "NULL, 'Old System %1', '1234', 1);")
            : QStringLiteral(
                  "CREATE TABLE file_info (ver_prefix TEXT(10), ver_major TEXT(10), ver_minor "
                  "TEXT(10), ver_date TEXT(20), country_id BYTE, country_name TEXT(50), "
                  "country_mask TEXT(47), system_name TEXT(50), System_id BYTE, passcode TEXT(4), "
                  "use BOOLEAN);"
                  "INSERT INTO file_info VALUES ('V', '1', '00', '2002.01.01', %2, 'Old', NULL, "
                  "'Other', %1, 'abcd', 0);"
                  "INSERT INTO file_info VALUES ('V', '%3', '%4', '2003.05.01', %2, 'Country %2', "
                  "NULL, 'System %1', %1, '1234', 1);");
    QVERIFY_RESULT(
        file->executeScript(script.arg(wanted.kind).arg(wanted.country).arg(major, minor),
                            QStringLiteral("file_info")));
    QVERIFY_RESULT(tx->commit());
}

// The same, built once per run for each old file and template and copied for
// every test that asks for it: hundreds of tables take a while to make.
inline void makeOldFile(const QString& path, const OldFile& wanted, dao::Database& templateDb)
{
    const QString copy = builtFilePath(QStringLiteral("%1-%2-%3-%4-%5.wtq")
                                           .arg(wanted.version)
                                           .arg(wanted.country)
                                           .arg(wanted.kind)
                                           .arg(int(wanted.olderLayout))
                                           .arg(qHash(templateDb.path())));
    if (!QFile::exists(copy)) {
        const QString partial = copy + QStringLiteral(".partial");
        QFile::remove(partial);
        buildOldFile(partial, wanted, templateDb);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QFile::rename(partial, copy));
    }
    QVERIFY(QFile::copy(copy, path));
}

// Everything a file holds: each table's columns and rows, in name order.
inline QStringList dump(const QString& path)
{
    auto db = dao::Database::open(path, dao::OpenMode::ReadOnly);
    if (!db)
        return {db.error().message};
    auto names = db->tableNames();
    if (!names)
        return {names.error().message};
    QStringList tables = names.value();
    tables.sort();
    QStringList lines;
    for (const QString& table : tables) {
        QStringList columns;
        for (const dao::FieldDef& field : db->fields(table).valueOr({}))
            columns << field.name + u' ' + dao::declaredType(field) + u' ' +
                           shown(field.defaultValue);
        lines << table + QStringLiteral(": ") + columns.join(u", ");
        lines << tableRows(db.value(), table);
    }
    return lines;
}

// A value in table 860 that the column it is carried into at V1.04, V2.04,
// V2.06 and V2.08 cannot hold, so that those steps fail.
inline void giveTable860AValueThatDoesNotFit(const QString& path)
{
    auto file = dao::Database::open(path);
    QVERIFY_RESULT(file);
    auto columns = file->fields(QStringLiteral("860"));
    QVERIFY_RESULT(columns);
    QList<dao::FieldDef> changed = columns.value();
    changed[3] = dao::FieldDef::text(changed[3].name, 10);
    QVERIFY_RESULT(file->dropTable(QStringLiteral("860")));
    QVERIFY_RESULT(file->createTable(QStringLiteral("860"), changed));
    QVERIFY_RESULT(file->insertRow(QStringLiteral("860"), {{changed[3].name, "abc"}}));
}

} // namespace vup
