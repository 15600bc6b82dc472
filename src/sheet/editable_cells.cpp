#include "sheet/editable_cells.h"

#include <optional>

#include <QList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/card_slot_cells.h"
#include "sheet/cell_rule_rows.h"
#include "sheet/mmc_spans.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

constexpr int kEditableCellsNoneText = 10000;
constexpr int kTrunkNoLockedText = 9591;
const QString kEditableCellsKeyPressEdit = QStringLiteral("KeyPressEdit");

// The devices whose ports take the value of sheet 306's column 3.
const QList<int> kDevicesOf306{7,  8,  9,  10,  11,  21,  23,  24,  30,
                               36, 43, 48, 103, 104, 105, 112, 113, 114};

// The key features whose key takes an option in column 2 of 722 and 723,
// by the feature's id; 200 to 203 take one on every system.
const QList<int> kOptionFeaturesOf17{0,  8,  10, 11, 16, 17, 22, 23, 27,
                                     36, 39, 43, 52, 55, 70, 81, 82, 87};
const QList<int> kOptionFeatures{0,  8,  10, 11, 16, 17, 22, 23, 27, 36, 39,  43, 52,
                                 55, 73, 74, 85, 86, 87, 92, 94, 97, 99, 121, 128};

// What a sheet's rule makes of a cell: editable, not editable, or nothing
// (the cell keeps what the KeyPressEdit table or the previous cell left).
using Verdict = std::optional<bool>;

// One cell of the sheet grid as the rules of the sheets see it.
class RuleCell
{
public:
    RuleCell(SheetContext& context, int mmc, int row, int col)
        : context(context), grid(context.form.grdForm), mmc(mmc), row(row), col(col)
    {}

    QString text(int c) const { return cellText(grid, row, c); }
    double value(int c) const { return cellNumber(grid, row, c); }
    bool blank(int c) const { return cellBlank(grid, row, c); }
    bool leftBlank() const { return blank(col - 1); }
    QString item(int id)
    {
        if (!m_items)
            m_items.emplace(context, mmc);
        return m_items->item(id);
    }
    // Editable exactly when the row names something in column 1.
    bool filledRow() const { return !blank(1); }

    SheetContext& context;
    Grid& grid;
    const int mmc;
    const int row;
    const int col;

private:
    std::optional<SheetItems> m_items;
};

// Sheet 306, column 3: only for the port of a station number typed in
// column 2 whose device takes the value.
bool stationTakesValue(RuleCell& cell)
{
    SheetContext& context = cell.context;
    const int tenant = selectorIndexOrZero(context.form.cboTenant);
    if (tenant > 1)
        return false; // the plan holds two tenants' numbers only
    const QString column =
        tenant == 0 ? QStringLiteral("tenant1_no") : QStringLiteral("tenant2_no");
    auto ports = context.state.gWorkDb.openTable(QStringLiteral("724"),
                                                 dao::Criteria().eq(column, cell.text(2)));
    if (!ports || ports->isEOF())
        return false;
    const QVariant device = ports->value(QStringLiteral("device"));
    return !device.isNull() && kDevicesOf306.contains(device.toInt());
}

// Sheets 722 and 723, column 2: whether the key's feature, named in column
// 1, takes an option; nothing when no applicable feature has that name.
Verdict featureTakesOption(RuleCell& cell)
{
    if (cell.blank(1))
        return std::nullopt;
    SheetContext& context = cell.context;
    dao::Recordset features = context.info.rows(QStringLiteral("item_info"),
                                                dao::Criteria()
                                                    .eq(QStringLiteral("mmc_no"), 7223)
                                                    .lt(QStringLiteral("id"), 320)
                                                    .eq(QStringLiteral("name"), cell.text(1)));
    for (features.moveFirst(); !features.isEOF(); features.moveNext()) {
        if (!rowApplies(context.state, features))
            continue;
        const int id = features.value(QStringLiteral("id")).toInt();
        if (id >= 200 && id <= 203)
            return true;
        const int kind = context.state.gSystemKind;
        return (kind == 17 || kind == 18 ? kOptionFeaturesOf17 : kOptionFeatures).contains(id);
    }
    return std::nullopt;
}

// Sheets 115 and 1151 from column 4 on: in the columns that follow a value
// (number divided by 3 leaves 0 or 2), a cell may be edited once the
// column to its left is filled.
Verdict dateColumns(RuleCell& cell)
{
    if (cell.col >= 4 && (cell.col % 3 == 0 || cell.col % 3 == 2))
        return !cell.leftBlank();
    return std::nullopt;
}

Verdict ruleOfSheet(RuleCell& cell)
{
    const int row = cell.row;
    const int col = cell.col;
    const AppState& state = cell.context.state;
    switch (cell.mmc) {
    case 102:
        if (oneOf(col, {9, 11, 13, 15}) && cell.leftBlank())
            return false;
        break;
    case 108:
    case 409:
    case 432:
    case 727:
    case 754:
    case 755:
    case 850:
    case 851:
    case 856:
    case 859:
    case 990:
    case 1081:
        return false;
    case 115:
        return dateColumns(cell);
    case 306:
        if (col == 3)
            return stationTakesValue(cell);
        break;
    case 411:
        if (col != 3)
            break;
        if (state.gCountryCode == 0 || state.gCountryCode == 1)
            return cell.text(2) == cell.item(2) || cell.text(2) == cell.item(3);
        return cell.text(2) != cell.item(4);
    case 416:
        if (col == 3 && cell.text(2) != QStringLiteral("Follow Trunk Ring"))
            return false;
        break;
    case 426:
        if (oneOf(col, {6, 8, 10, 12, 14, 16}))
            return false;
        if (cell.value(3) != 32)
            return true;
        return col == 5;
    case 430:
        return true;
    case 506:
        if (col >= 3 && cell.text(2) == cell.item(1))
            return false;
        break;
    case 511:
        if (col >= 1 && cell.text(0) == cell.item(1))
            return false;
        break;
    case 512:
    case 513:
    case 707:
    case 728:
    case 730:
    case 854:
        if (col == 2)
            return cell.filledRow();
        break;
    case 601:
        if (row >= 32)
            return true;
        break;
    case 603:
    case 615:
    case 715:
        if (row >= 25)
            return true;
        break;
    case 607:
        // A destination beside no kind would be stored as none: its kind
        // comes first.
        if (col == 7 && cell.leftBlank())
            return false;
        if ((col == 15 || col == 18) && cell.text(col - 1) != cell.item(21))
            return false;
        if ((col == 16 || col == 19) && cell.leftBlank())
            return cell.text(col - 2) == cell.item(22);
        break;
    case 702:
    case 703:
        if (col >= 2)
            return cell.filledRow();
        break;
    case 710:
    case 732:
        if (col == 2 || col == 3)
            return cell.filledRow();
        break;
    case 711:
        if (col % 3 == 2)
            return !cell.leftBlank();
        break;
    case 714:
        if (col < 3)
            break;
        if (!cell.filledRow())
            return false;
        return !oneOf(col, {4, 6, 8, 10, 12});
    case 722:
    case 723:
        if (col == 2)
            return featureTakesOption(cell);
        break;
    case 724:
        if (col == 5 || col == 6)
            return cell.value(1) != 31;
        return false;
    case 733:
        if (col >= 25)
            return true;
        break;
    case 760:
        if (col >= 2 && !cell.filledRow())
            return false;
        break;
    case 804:
        // The program's own log-in row cannot be changed over the line it
        // is logged in on, except over a LAN.
        if (cell.text(1) == QStringLiteral("Varnik") && state.gOnLine &&
            state.gLinkKind != LinkKind::Lan)
            return false;
        break;
    case 807:
        if (row == 11)
            return cellNumber(cell.grid, 0, col) == 10 || state.gSystemKind == 21;
        break;
    case 8071:
        if (row == 11)
            return cellNumber(cell.grid, 0, col) >= 10 || state.gSystemKind == 21;
        break;
    case 810: {
        const int group = cell.context.form.cboGroup.ListIndex();
        if (group == 2)
            return col == 3 && !cell.blank(2);
        return col == 1;
    }
    case 816:
        return cell.context.form.cboGroup.ListIndex() != 1;
    case 824:
        if (col >= 3 && col <= cell.grid.Cols() - 1)
            return cell.filledRow();
        break;
    case 837:
        if (row >= 26)
            return true;
        break;
    case 840:
        if (col == 12 || col == 13)
            return false;
        break;
    case 841:
        if (row >= 19)
            return true;
        break;
    case 849:
        if (col == 2)
            return cell.value(0) == 0;
        if (col == 3)
            return cell.value(0) != 0;
        break;
    case 8480:
        // The MAC list is shown only: its save writes nothing.
        if (cell.context.form.cboGroup.ListIndex() == 1)
            return false;
        break;
    case 853: {
        const QString group = cell.context.form.cboGroup.Text().trimmed();
        if (group == cell.item(6) || group == cell.item(4))
            return row % 4 == 1;
        if (group == cell.item(5))
            return row % 8 == 1;
        break;
    }
    case 860:
        if (row >= 9)
            return true;
        break;
    case 999:
        return SetCardSlotCell(cell.context, row, col);
    case 1021:
        if (oneOf(col, {4, 6, 8, 10}) && cell.leftBlank())
            return false;
        break;
    case 1151:
        if (col == 3)
            return cell.value(2) > 15;
        return dateColumns(cell);
    default:
        break;
    }
    return std::nullopt;
}

void setEditable(Grid& grid, bool editable)
{
    grid.setEditable(editable ? GridEditable::KbdMouse : GridEditable::None);
}

// Header cells of a grid that has fixed rows or fixed columns, not both.
bool inFixedArea(const Grid& grid, int row, int col)
{
    const int fixedRows = grid.FixedRows();
    const int fixedCols = grid.FixedCols();
    return (fixedRows == 0 && fixedCols > 0 && row == 0 && col < fixedCols) ||
           (fixedCols == 0 && fixedRows > 0 && row < fixedRows && col == 0);
}

} // namespace

void SetEditableOfCell(SheetContext& context, int mmc, int row, int col)
{
    Grid& grid = context.form.grdForm;
    if (mmc == 716)
        return setEditable(grid, true);
    if (mmc == 7531)
        return setEditable(grid, context.form.edit.gOldCellText !=
                                     GetLangText(context.state, kEditableCellsNoneText));
    if (inFixedArea(grid, row, col))
        return setEditable(grid, false);

    // The first applicable row of the sheet decides, whatever its kind.
    if (const auto rule = firstApplicableRuleRow(context, kEditableCellsKeyPressEdit,
                                                 ruleRowsMmc(context.form, mmc)))
        setEditable(grid, rule->kindAt(rule->position(row, col)) > 0);

    RuleCell cell(context, mmc, row, col);
    if (const Verdict verdict = ruleOfSheet(cell))
        setEditable(grid, *verdict);
}

QString lockedCellHint(SheetContext& context, int mmc, int row, int col)
{
    if (mmc == 416 && col == 3 && row >= context.form.grdForm.FixedRows())
        return GetLangText(context.state, kTrunkNoLockedText);
    return {};
}
