/*
 * Fetches the mmc_text rows of one MMC in the constructor and searches them on each call; the
 * AppState is held by reference and must outlive the object.
 */
#include "sheets/common/preview_captions.h"

#include "platform/dao/criteria.h"
#include "sheet/print_context.h"
#include "sheet/sheet_info_cache.h"
#include "shell/lookups.h"

PreviewCaptions::PreviewCaptions(const PreviewContext& context, int mmc)
    : m_state(context.state),
      m_rows(context.info.rows(QStringLiteral("mmc_text"),
                               dao::Criteria().eq(QStringLiteral("mmc_no"), mmc)))
{}

QString PreviewCaptions::operator()(int id)
{
    return GetItemTextById(m_state, m_rows, id);
}
