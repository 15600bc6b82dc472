/*
 * Builds the document for one report. ReportForEachMMC looks up the number's case, loads the
 * tables and texts it needs into a ReportRun, lets the case collect lines there and then copies
 * those lines into the document. Since the document is touched only after the case has succeeded,
 * each early return leaves the former report in place.
 */
#include "print/report_frame.h"

#include "platform/dao/criteria.h"
#include "print/report_cases.h"
#include "print/report_run.h"
#include "sheet/sheet_info_cache.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

constexpr int kGroupTitle = 500;
constexpr int kItemTitle = 504;
constexpr int kReportFrameNoDataText = 2247;

} // namespace

ReportFrame::ReportFrame(AppState& state, SheetInfoCache& info) : m_state(state), m_info(info) {}

Result<void> ReportFrame::ReportForEachMMC(int mmc, int group, int item)
{
    // Item 3, for example, takes its name from text 507.
    const QString name = GetLangText(m_state, kItemTitle + item);
    const QString title = GetLangText(m_state, kGroupTitle + group) + QStringLiteral(" -> ") + name;
    ReportRun run(m_state, m_info, m_state.gWorkDb, name);

    if (const ReportCase* found = reportCaseOf(mmc)) {
        auto plan = PlanIndex::read(m_state.gWorkDb);
        if (!plan)
            return run.cannotRead(QStringLiteral("724"), plan.error());
        run.plan = std::move(plan.value());
        run.items = m_info.itemRows(m_state, mmc);
        run.captions = m_info.rows(QStringLiteral("mmc_text"),
                                   dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
        // Stays false for a case with its own tables, which must then run and check for data
        // itself.
        bool empty = false;
        if (!found->ownTables) {
            auto table = run.open(QString::number(mmc), found->order);
            if (!table)
                return table.error();
            run.table = std::move(table.value());
            // The case for 606 sets rowsWithoutRecords, so it runs even when its table is empty.
            empty = run.table.recordCount() == 0 && !found->rowsWithoutRecords;
        }
        if (empty)
            run.addLine(GetLangText(m_state, kReportFrameNoDataText));
        else if (auto ran = found->run(run); !ran)
            return ran;
    }

    m_doc.setHeader(title);
    m_doc.setFooter(preview::datedPageFooter(today()));
    m_doc.startDoc();
    for (const QString& line : run.lines)
        m_doc.addParagraph(line);
    m_doc.endDoc();
    return {};
}
