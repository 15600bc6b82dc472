#pragma once

#include <memory>

#include <QStringList>
#include <QTemporaryDir>

#include "sheet/sheet_fixture.h"
#include "support/shell_fixture.h"

#include "print/report_frame.h"
#include "sheet/sheet_info_cache.h"
#include "shell/app_state.h"

// The reports over a configuration file made from the template schema with
// the test's rows, and sheet information with known captions, words and key
// function names.
//
// Captions: caption 2 of MMC 100 is the row's own text "RING MODE" (its
// language reference, text 500, is not followed). Words of MMC 100: 0
// "RING", 1 "VOICE". Key functions (item_info 7223): 1 "DSS"; 5 is named
// twice, the later row "CALL PARK" wins, and a third row for system kind 2
// alone does not apply; 16 "EXT ITEM" with its extension item 423 "HOTEL".

inline QString reportSheetInfo()
{
    return QStringLiteral(R"(
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "lang_id") VALUES (100, 2, 'RING MODE', 500);
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (100, 0, 'RING');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (100, 1, 'VOICE');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 1, 'DSS');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 5, 'PARK');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 5, ' CALL PARK ');
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (7223, 5, 'KIND 2', '0100000000000000000000000000000000000');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 16, 'EXT ITEM');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 423, 'HOTEL');
)");
}

// A record of a table of the file: the values as SQL.
inline QString recordOf(int table, const QString& values)
{
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2);\n").arg(table).arg(values);
}

// The file's table 6011 comes with the log-in tables, which the bare
// template schema lacks.
inline const QString kTable6011 = QStringLiteral(
    "CREATE TABLE \"6011\" (tenant_no BYTE, grp_no BYTE, type BYTE, option BYTE, f4 BYTE, "
    "f5 BYTE, port SHORT, m1 SHORT, m2 SHORT, m3 SHORT, m4 SHORT, m5 SHORT, m6 SHORT, "
    "m7 SHORT, m8 SHORT, name TEXT(11));\n");

struct ReportFixture
{
    // `infoRows`: further sheet information rows (a report's own captions).
    explicit ReportFixture(const QString& workRows, int kind = 1,
                           const QString& infoRows = QString())
    {
        setIdentity(state, 0, kind);
        state.gWorkDb =
            makeFromSchema(dir.filePath(QStringLiteral("file.wtq")), QStringLiteral("template"),
                           QStringLiteral("DELETE FROM \"724\";\n") + workRows);
        sheetInfo = makeFromSchema(dir.filePath(QStringLiteral("info.db")),
                                   QStringLiteral("sheetinfo"), reportSheetInfo() + infoRows);
        info = std::make_unique<SheetInfoCache>(sheetInfo);
        for (int group = 0; group < 4; ++group)
            state.gLangTexts.insert(500 + group, 0, QStringLiteral("Group %1").arg(group));
        for (int item = 0; item < 14; ++item)
            state.gLangTexts.insert(504 + item, 0, QStringLiteral("Item %1").arg(item));
        state.gLangTexts.insert(2247, 0, QStringLiteral("No data."));
        state.gLangTexts.insert(8517, 0, QStringLiteral("N1"));
        state.gLangTexts.insert(8518, 0, QStringLiteral("N2"));
        state.gLangTexts.insert(8519, 0, QStringLiteral("%1 cannot read %2."));
        state.gLangTexts.insert(10000, 0, QStringLiteral("None"));
        frame = std::make_unique<ReportFrame>(state, *info);
        frame->today = [] {
            return QDate(2005, 3, 5);
        };
    }

    // The lines of a report, or the message of its failure.
    QStringList report(int mmc, int group = 0, int item = 0)
    {
        if (auto made = frame->ReportForEachMMC(mmc, group, item); !made)
            return {QStringLiteral("failed: ") + made.error().message};
        return frame->document().lines();
    }

    QTemporaryDir dir;
    AppState state;
    dao::Database sheetInfo;
    std::unique_ptr<SheetInfoCache> info;
    std::unique_ptr<ReportFrame> frame;
};
