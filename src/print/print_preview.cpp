#include "print/print_preview.h"

#include "sheet/sheet_form.h"
#include "sheet/sheet_registry.h"

namespace {

// The second grid of these sheets is printed when they show their second group.
bool printsSecondGrid(int mmc, int groupIndex)
{
    return (mmc == 807 || mmc == 8071) && groupIndex == 1;
}

} // namespace

void copyForPrint(const Grid& from, Grid& to)
{
    to = Grid();
    // The rows and columns first: a new grid has too few to hold more fixed
    // ones than it has.
    to.setRows(from.Rows());
    to.setCols(from.Cols());
    to.setFixedRows(from.FixedRows());
    to.setFixedCols(from.FixedCols());
    for (int row = 0; row < from.Rows(); ++row) {
        to.setRowHeight(row, from.RowHeight(row));
        for (int col = 0; col < from.Cols(); ++col)
            to.setTextMatrix(row, col, from.TextMatrix(row, col));
    }
    for (int col = 0; col < from.Cols(); ++col)
        to.setColWidth(col, from.ColWidth(col));
}

PrintPreview::PrintPreview(AppState& state, SheetInfoCache& info,
                           const SheetFamilyRegistry& registry)
    : m_state(state), m_info(info), m_registry(registry)
{}

Result<void> PrintPreview::load(const SheetForm& sheet)
{
    m_sheet = PreviewSheet{sheet.mmc(),
                           sheet.caption,
                           sheet.cboTenant.Enabled(),
                           sheet.lblTenant.caption,
                           sheet.cboTenant.Text(),
                           sheet.lblGroup.caption,
                           sheet.cboGroup.Text(),
                           sheet.cboGroup.ListIndex()};
    copyForPrint(printsSecondGrid(m_sheet.mmc, m_sheet.groupIndex) ? sheet.grdToll : sheet.grdForm,
                 m_grdPrint);
    auto built = PrintForEachMMC();
    m_selectRange = m_doc.pageCount() > 1;
    return built;
}

Result<void> PrintPreview::PrintForEachMMC()
{
    QString header = m_sheet.caption;
    if (m_sheet.tenantShown)
        header +=
            QStringLiteral("|| ") + m_sheet.tenantLabel.trimmed() + m_sheet.tenantText.trimmed();
    m_doc.setHeader(header);
    m_doc.setFooter(preview::datedPageFooter(today()));
    m_doc.startDoc();
    Result<void> written;
    if (const PreviewProc* method = m_registry.previewCase(m_sheet.mmc)) {
        PreviewContext context{m_state, m_info, m_grdPrint, m_doc, m_sheet};
        written = (*method)(context, m_sheet.mmc);
    }
    m_doc.endDoc();
    // Once offered, Select Range stays, also when a rebuild has fewer pages.
    m_selectRange = m_selectRange || m_doc.pageCount() > 1;
    return written;
}
