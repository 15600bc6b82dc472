#pragma once

// The comparison viewer's two files, the user's file and the working copy,
// with the db_info rows of their tables.

#include <QString>
#include <QTemporaryDir>

#include "codec_fixture.h"
#include "shell/app_state.h"
#include "support/shell_fixture.h"

// Message ids of the fixture's tables.
inline constexpr quint8 kSpeedDial = 1; // MMC 105, keyed by tenant and SPD_NO
inline constexpr quint8 kNoKeys = 5;    // MMC 500, no key fields
inline constexpr quint8 kMissing = 6;   // MMC 600, only in the working copy
inline constexpr quint8 kTimers = 7;    // MMC 501, keys repeated on both sides
inline constexpr quint8 kLong = 8;      // MMC 502, longer than a grid shows

// Rows of the long table; only the last differs between the files.
inline constexpr int kLongRows = 60;

// The working copy holds a record the user's file lacks (SPD_NO 0) ahead of
// the others, so pairing by position would go wrong. SPD_NO 1 differs in
// the letter case of its name, SPD_NO 2 in its number; SPD_NO 3 holds a
// blank name against a Null one, which travels alike. Headers differ in case.
inline const char* const kUserTables = R"(
CREATE TABLE "105" ("TENANT_NO" BYTE, "SPD_NO" SHORT, "tel" TEXT(8), "name" TEXT(8));
INSERT INTO "105" VALUES (1, 1, '100', 'a'), (1, 2, '200', 'b'), (1, 3, '300', NULL);
CREATE TABLE "500" ("x" BYTE, "y" BYTE, "extra" BYTE);
INSERT INTO "500" VALUES (1, 1, 9), (2, 2, 9), (3, 3, 9);
CREATE TABLE "501" ("timer_no" BYTE, "v" BYTE);
INSERT INTO "501" VALUES (1, 5), (1, 6), (2, 7);
)";

inline const char* const kWorkTables = R"(
CREATE TABLE "105" ("tenant_no" BYTE, "spd_no" SHORT, "TEL" TEXT(8), "Name" TEXT(8));
INSERT INTO "105" VALUES (1, 0, '050', 'z'), (1, 1, '100', 'A'), (1, 2, '201', 'b'),
                         (1, 3, '300', ' ');
CREATE TABLE "500" ("X" BYTE, "y" BYTE, "other" BYTE);
INSERT INTO "500" VALUES (1, 1, 7), (2, 5, 7);
CREATE TABLE "600" ("x" BYTE);
INSERT INTO "600" VALUES (1), (2);
CREATE TABLE "501" ("timer_no" BYTE, "v" BYTE);
INSERT INTO "501" VALUES (1, 6), (1, 9), (2, 7);
)";

// The long table, whose last row holds `last` in its second column.
inline QString longTable(int last)
{
    QString script = QStringLiteral("CREATE TABLE \"502\" (\"a\" BYTE, \"b\" BYTE);\n");
    for (int row = 1; row <= kLongRows; ++row)
        script += QStringLiteral("INSERT INTO \"502\" VALUES (%1, %2);\n")
                      .arg(row)
                      .arg(row < kLongRows ? 0 : last);
    return script;
}

struct ViewerFiles
{
    QString user;
    QString work;
    QString sheetInfo;
};

// The two files and the sheet information with the tables' db_info rows, in
// `dir`. The viewer only reads them, so a test class makes them once.
inline ViewerFiles makeViewerFiles(const QTemporaryDir& dir)
{
    ViewerFiles files{dir.filePath(QStringLiteral("user.wtq")),
                      dir.filePath(QStringLiteral("work.db")),
                      dir.filePath(QStringLiteral("sheetinfo.db"))};
    makeFromSchema(files.sheetInfo, QStringLiteral("sheetinfo"),
                   layout(kSpeedDial, 105, {1, 2, 8, 8}) + layout(kNoKeys, 500, {1, 1}) +
                       layout(kMissing, 600, {1}) + layout(kTimers, 501, {1, 1}) +
                       layout(kLong, 502, {1, 1}))
        .close();
    // One transaction each: statement by statement, every insert would be
    // flushed to the disk on its own.
    makeWithScript(files.user, QStringLiteral("BEGIN;\n") + QString::fromLatin1(kUserTables) +
                                   longTable(1) + QStringLiteral("COMMIT;\n"))
        .close();
    makeWithScript(files.work, QStringLiteral("BEGIN;\n") + QString::fromLatin1(kWorkTables) +
                                   longTable(2) + QStringLiteral("COMMIT;\n"))
        .close();
    return files;
}

// A state of the files' system, with their sheet information, as the
// program opens its own: for reading.
inline void useViewerFiles(AppState& state, const ViewerFiles& files)
{
    setIdentity(state, 1, 1);
    auto sheetInfo = dao::Database::open(files.sheetInfo, dao::OpenMode::ReadOnly);
    if (!sheetInfo)
        qFatal("%s", qPrintable(sheetInfo.error().message));
    state.gSheetInfoDb = std::move(sheetInfo.value());
}
