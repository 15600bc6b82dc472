#pragma once

#include <functional>

#include <QDate>

#include "platform/preview/preview_doc.h"
#include "platform/result.h"

struct AppState;
class SheetInfoCache;

/// The reports of the Report menu (frmReport's ReportForEachMMC) apart from
/// their window: each writes plain lines under a header of its title and
/// the dated page footer into the one document, which a new report
/// replaces.
class ReportFrame
{
public:
    ReportFrame(AppState& state, SheetInfoCache& info);

    /// The report of an MMC: titled by its group and item (texts 500 + group
    /// and 504 + item), the no-data line when the MMC's table is empty, its
    /// case's lines otherwise; a number without a case writes nothing but
    /// header and footer. A table that cannot be read stops the report with
    /// a message naming it, and the document is left as it was.
    Result<void> ReportForEachMMC(int mmc, int group, int item);

    preview::PreviewDoc& document() { return m_doc; }

    /// The date of the footer.
    std::function<QDate()> today = [] {
        return QDate::currentDate();
    };

private:
    AppState& m_state;
    SheetInfoCache& m_info;
    preview::PreviewDoc m_doc;
};
