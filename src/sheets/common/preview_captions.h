#pragma once

#include <QString>

#include "platform/dao/recordset.h"

struct AppState;
struct PreviewContext;

/// The mmc_text captions of the MMC a preview writes, opened once for the
/// preview and looked up by text id.
class PreviewCaptions
{
public:
    PreviewCaptions(const PreviewContext& context, int mmc);

    /// Caption `id`; "" when the MMC has none.
    QString operator()(int id);

private:
    const AppState& m_state;
    dao::Recordset m_rows;
};
