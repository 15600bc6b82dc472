#pragma once

#include <functional>

#include <QDate>

#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "platform/result.h"
#include "sheet/print_context.h"

struct AppState;
struct SheetForm;
class SheetFamilyRegistry;
class SheetInfoCache;

/// What the print preview (frmPrint) does, apart from its window: at its
/// load it copies the sheet's grid (grdPrint) and takes the sheet as it is
/// then, and the MMC's preview method writes the document from them. Every
/// later rebuild (after a range selection) uses that copy and that sheet,
/// whichever sheet window is active by then.
class PrintPreview
{
public:
    /// The dialog's entry in the table of open dialogs.
    static constexpr int kDialogIndex = 11;

    PrintPreview(AppState& state, SheetInfoCache& info, const SheetFamilyRegistry& registry);

    /// The load: the copy of the sheet's main grid (for 807 and 8071 shown
    /// as their second group, of their second grid), the sheet, the
    /// document. Select Range is offered when the document has more than one
    /// page.
    Result<void> load(const SheetForm& sheet);
    /// PrintForEachMMC: header (the caption, and the tenant at the right
    /// when the sheet's tenant selector was enabled), footer (date, page),
    /// and the document anew from the MMC's preview method; nothing but
    /// header and footer for a number without a case.
    Result<void> PrintForEachMMC();

    preview::PreviewDoc& document() { return m_doc; }
    Grid& grdPrint() { return m_grdPrint; }
    const PreviewSheet& sheet() const { return m_sheet; }
    /// Select Range: offered once the document had more than one page, and
    /// then for as long as the preview is open.
    bool selectRangeEnabled() const { return m_selectRange; }

    /// The date of the footer.
    std::function<QDate()> today = [] {
        return QDate::currentDate();
    };

private:
    AppState& m_state;
    SheetInfoCache& m_info;
    const SheetFamilyRegistry& m_registry;
    Grid m_grdPrint;
    PreviewSheet m_sheet;
    preview::PreviewDoc m_doc;
    bool m_selectRange = false;
};

/// The copy of a grid a preview method reads: its dimensions, row heights,
/// texts and column widths, nothing else.
void copyForPrint(const Grid& from, Grid& to);
