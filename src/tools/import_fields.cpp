#include "tools/import_fields.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "sheet/sheet_layout.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

// A caption id, or a language text when negative.
using Source = int;
constexpr Source languageText(int number)
{
    return -number;
}

// The captions of each MMC's field rows; 714's destinations 1 to 6 are the
// sheet's own "DEST n" column captions (3, 5, ... 13), so the mapping grid
// names them as the sheet does.
QList<Source> sourcesOf(int mmc)
{
    switch (mmc) {
    case 104:
    case 404:
    case 405:
    case 707:
    case 728:
        return {1, 2};
    case 105:
        return {languageText(kSpeedDialOwnerTitle), 0, 1, 2, 3};
    case 705:
        return {0, 1, 2, 3};
    case 708:
        return {1};
    case 714:
        return {1, 3, 5, 7, 9, 11, 13, 14, 15, 16, 17, 18};
    default:
        return {};
    }
}

} // namespace

std::optional<QStringList> importFieldTitles(AppState& state, int mmc)
{
    const QList<Source> sources = sourcesOf(mmc);
    if (sources.isEmpty())
        return std::nullopt;
    auto captions = state.gSheetInfoDb.keptRows(QStringLiteral("mmc_text"),
                                                dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
    QStringList titles;
    for (const Source source : sources) {
        if (source < 0) {
            titles << GetLangText(state, -source);
            continue;
        }
        titles << (captions ? GetCaptionText(state, *captions, source).value_or(QString())
                            : QString());
    }
    return titles;
}
