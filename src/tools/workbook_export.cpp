#include "tools/workbook_export.h"

#include <QDir>
#include <QFileInfo>

#include "platform/grid/grid.h"
#include "platform/settings/program_paths.h"
#include "platform/workbook/workbook_writer.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_services.h"
#include "sheet/sheet_window.h"
#include "shell/lookups.h"
#include "shell/user_messages.h"

namespace WorkbookExport {
namespace {

// `stem` followed by first to last in decimal: "Stn COS1" … "Stn COS6".
void appendNumbered(QStringList& titles, const QString& stem, int first, int last)
{
    for (int n = first; n <= last; ++n)
        titles << stem + QString::number(n);
}

QStringList stationTitles()
{
    QStringList titles{"Station", "Device", "Cabinet", "Slot", "Port", "Tenant", "Stn name"};
    appendNumbered(titles, QStringLiteral("Stn COS"), 1, 6);
    titles << QStringList{"PickUp",   "Stn Pair",  "BGM Port",  "MOH Port", "LCR Class",
                          "Language", "SPD Block", "CID Block", "LOG Block"};
    appendNumbered(titles, QStringLiteral("Int Page"), 0, 4);
    appendNumbered(titles, QStringLiteral("Stn GRP"), 0, 49);
    return titles;
}

QStringList trunkTitles()
{
    QStringList titles{"Trunk", "Device", "Cabinet",  "Slot",
                       "Port",  "Tenant", "PBX Line", "Dial Type"};
    appendNumbered(titles, QStringLiteral("Toll Type"), 1, 6);
    titles << QStringList{"Trk Name", "Tel Number", "CID Type"};
    appendNumbered(titles, QStringLiteral("Trk Ring"), 1, 6);
    titles << QStringLiteral("MOH Port");
    appendNumbered(titles, QStringLiteral("DISA Status"), 1, 6);
    appendNumbered(titles, QStringLiteral("Trk GRP"), 0, 49);
    return titles;
}

// Row 1 holds the titles, the data rows follow.
constexpr int kFirstSheetDataRow = 2;

// A column's title: the texts of the header rows over it, top down, a
// text repeated by merged cells once.
QStringList headerTitles(const Grid& grid)
{
    QStringList titles;
    for (int col = 0; col < grid.Cols(); ++col) {
        QStringList parts;
        for (int row = 0; row < grid.FixedRows(); ++row) {
            const QString text = grid.TextMatrix(row, col).trimmed();
            if (!text.isEmpty() && (parts.isEmpty() || parts.last() != text))
                parts << text;
        }
        titles << parts.join(u' ');
    }
    return titles;
}

} // namespace

QStringList titlesOf(int mmc, const Grid& grdForm)
{
    // The group view's columns are not those of the station titles: under
    // them group 26 would read "Stn GRP0".
    if (mmc == kGroupViewMmc)
        return headerTitles(grdForm);
    static const QStringList stations = stationTitles();
    static const QStringList trunks = trunkTitles();
    return mmc == 409 ? trunks : stations;
}

QString workbookPath(int mmc, const QString& folder)
{
    return QDir(folder).filePath(mmc == 409 ? QStringLiteral("MMC409.xlsx")
                                            : QStringLiteral("MMC108.xlsx"));
}

Result<void> writeWorkbook(const Grid& grdForm, int mmc, const QString& path)
{
    auto created = workbook::WorkbookWriter::create(path);
    if (!created)
        return created.error();
    workbook::WorkbookWriter& book = **created;
    const QStringList titles = titlesOf(mmc, grdForm);
    for (int col = 0; col < titles.size(); ++col)
        if (auto set = book.setCell(1, col + 1, titles.at(col)); !set)
            return set;
    // The data rows start below the grid's own headers: two on 108 and 409,
    // where grid row r lands in sheet row r, but one on the 1081 window,
    // whose first station would otherwise be lost. Hidden columns go too:
    // the workbook is the whole overview.
    const int firstRow = grdForm.FixedRows();
    for (int row = firstRow; row < grdForm.Rows(); ++row) {
        const int sheetRow = kFirstSheetDataRow + row - firstRow;
        for (int col = 0; col < grdForm.Cols(); ++col)
            if (auto set = book.setCell(sheetRow, col + 1, grdForm.TextMatrix(row, col).trimmed());
                !set)
                return set;
    }
    return book.save();
}

} // namespace WorkbookExport

void ExportSheetToExcel(const Grid& grdForm, int mmc, const QString& folder, const AppState& state,
                        UserMessages& messages, const std::function<void(bool busy)>& setBusy)
{
    using namespace WorkbookExport;
    const QString path = workbookPath(mmc, folder);
    const QString shownPath = QDir::toNativeSeparators(path);
    if (QFileInfo::exists(path) &&
        !messages.askYesNo(GetLangText(state, kReplaceQuestion).arg(shownPath),
                           GetLangText(state, kReplaceTitle)))
        return;
    setBusy(true);
    const Result<void> written = writeWorkbook(grdForm, mmc, path);
    setBusy(false);
    if (written)
        messages.inform(GetLangText(state, kWritten).arg(shownPath));
    else
        messages.inform(GetLangText(state, kFailed).arg(shownPath) + QStringLiteral("\n\n") +
                            written.error().message,
                        QString(), UserMessages::Icon::Critical);
}

void installWorkbookExport(SheetServices& services, const AppState& state, UserMessages& messages)
{
    // setBusyPointer is read at each export: the workspace view fills it later.
    services.ExportSheetToExcel = [&services, &state, &messages](SheetWindow& window) {
        const SheetForm& form = window.form();
        // The 1081 window keeps its number in both views; its grid's layout
        // tells which it shows.
        const int shown = form.layoutMmc != 0 ? form.layoutMmc : form.mmc();
        ExportSheetToExcel(form.grdForm, shown, ProgramPaths::dataDir(), state, messages,
                           services.setBusyPointer);
    };
}
