// The second grid of the sheet window: the eight FX values of 807 and 8071,
// and the devices of the card ports listed on the card layout sheet 999.

#include <optional>

#include <QList>
#include <QStringList>

#include "platform/dao/recordset.h"
#include "sheet/card_catalogue.h"
#include "sheet/card_slot_cells.h"
#include "sheet/cell_checks.h"
#include "sheet/cell_rule_rows.h"
#include "sheet/mmc_spans.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_window.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

constexpr int kCardSheet = 999;
constexpr int kDeviceCol = 2;
constexpr int kSecondGridNoDevice = 255;

const QString kSecondGridDeviceDefine = QStringLiteral("device_define");
const QString kNoneEntry = QStringLiteral("None");

bool isFxSheet(int mmc)
{
    return mmc == 807 || mmc == 8071;
}

// The FX value of row 2 goes to 16 (three digits may be typed), the others
// to 8 (two digits).
int fxMaximum(int row)
{
    return row == 2 ? 16 : 8;
}

int fxDigits(int row)
{
    return row == 2 ? 3 : 2;
}

// The system kinds whose card ports take devices here, by their card
// family.
enum class CardFamily
{
    None,
    A,      // kinds 1-8 and 30-37
    B,      // kinds 9-16
    Kind17, // kinds 17 and 18
    Kind21,
};

CardFamily cardFamilyOf(int kind)
{
    switch (cardDefineFamily(kind)) {
    case 1:
        return CardFamily::A;
    case 2:
        return CardFamily::B;
    case 3:
        return CardFamily::Kind17;
    case 5:
        return CardFamily::Kind21;
    default:
        return CardFamily::None; // kinds 19 and 20, and kinds without cards
    }
}

// The card in the slot last picked in the card grid, of the cabinet chosen
// in the group selector.
int cardOfPickedSlot(const SheetForm& form, const SheetData& data, int slot)
{
    return cardInSlot(data, selectorIndexOrZero(form.cboGroup), slot);
}

// Whether a port of the card may take a device; nothing for the kinds that
// leave the grid's editing as it was.
std::optional<bool> portEditable(CardFamily family, int card, int row, int col)
{
    switch (family) {
    case CardFamily::A:
        if (card == 5)
            return row == 8 && col == kDeviceCol;
        return oneOf(card, {0, 23, 24, 29});
    case CardFamily::B:
        if (oneOf(card, {13, 15}))
            return row > 2;
        if (card == 3)
            return row == 4 && col == kDeviceCol;
        return oneOf(card, {0, 4, 5, 23, 29});
    case CardFamily::Kind17:
        return card == 1;
    case CardFamily::Kind21:
        if (card == 38)
            return row == 4;
        return oneOf(card, {0, 32});
    case CardFamily::None:
        break;
    }
    return std::nullopt;
}

// "None" and the name of every applicable device that a port may be given.
QString deviceList(SheetContext& context)
{
    QStringList entries{kNoneEntry};
    dao::Recordset devices =
        context.info.rows(kSecondGridDeviceDefine, dao::Criteria().eq(QStringLiteral("kind"), 1));
    for (devices.moveFirst(); !devices.isEOF(); devices.moveNext())
        if (rowApplies(context.state, devices))
            entries << devices.value(1).toString();
    return entries.join(u'|');
}

// The list a port's editor offers; "" for none.
QString portList(SheetContext& context, CardFamily family, int card, int row)
{
    const QString fixedDevices = QStringLiteral("AA|MOH");
    const QString trunkDevices = QStringLiteral("TOXEL|MOH");
    switch (family) {
    case CardFamily::A:
        if (oneOf(card, {0, 23}))
            return deviceList(context);
        if (card == 5)
            return row == 8 ? fixedDevices : QString();
        if (oneOf(card, {24, 29, 52}))
            return trunkDevices;
        break;
    case CardFamily::B:
        if (oneOf(card, {0, 4, 5}) || (oneOf(card, {13, 15}) && row >= 3))
            return deviceList(context);
        if (card == 3)
            return row == 4 ? fixedDevices : QString();
        if (oneOf(card, {23, 29}))
            return trunkDevices;
        break;
    case CardFamily::Kind17:
        if (card == 1)
            return deviceList(context);
        break;
    case CardFamily::Kind21:
        if (oneOf(card, {0, 32})) {
            QString list = QStringLiteral("WUJA|Pelion-400|KORVE-24D");
            if (context.state.gDbVersion >= 211)
                list += QStringLiteral("|Kelt 28D|Kelt 18D|Kelt 8D");
            return list;
        }
        if (card == 38)
            return row == 4 ? fixedDevices : QString();
        break;
    case CardFamily::None:
        break;
    }
    return QString();
}

} // namespace

void SheetWindow::grdToll_Click()
{
    Grid& grid = m_form.grdToll;
    const int row = grid.Row();
    const int col = grid.Col();
    // Trimmed, as the check after an edit compares: blanks around a value
    // do not make an unchanged cell count as changed.
    m_form.edit.gOldCellText = grid.TextMatrix(row, col).trimmed();
    const int mmc = this->mmc();
    std::optional<bool> editable;
    if (isFxSheet(mmc)) {
        editable = row >= grid.FixedRows() && row < grid.Rows() && col == 1;
    } else if (mmc == kCardSheet) {
        editable = portEditable(cardFamilyOf(m_context.state.gSystemKind),
                                cardOfPickedSlot(m_form, m_context.data, mCardSlot), row, col);
    }
    if (editable)
        grid.setEditable(*editable ? GridEditable::KbdMouse : GridEditable::None);
}

void SheetWindow::grdToll_DblClick()
{
    Grid& grid = m_form.grdToll;
    if (grid.Editable() == GridEditable::KbdMouse && !grid.isEditing())
        grid.EditCell();
}

void SheetWindow::grdToll_KeyDown(int& /*keyCode*/, int /*shift*/)
{
    if (!isFxSheet(mmc()))
        return;
    const Grid& grid = m_form.grdToll;
    m_form.edit.gOldCellText = grid.TextMatrix(grid.Row(), grid.Col()).trimmed();
}

void SheetWindow::grdToll_BeforeEdit(int row, int col, bool& /*cancel*/)
{
    Grid& grid = m_form.grdToll;
    grid.setComboList(QString());
    if (mmc() != kCardSheet || col != kDeviceCol)
        return;
    grid.setComboList(portList(m_context, cardFamilyOf(m_context.state.gSystemKind),
                               cardOfPickedSlot(m_form, m_context.data, mCardSlot), row));
}

void SheetWindow::grdToll_KeyPressEdit(int row, int /*col*/, int& keyAscii)
{
    filterSecondGridKey(row, m_form.grdToll.editTextTypedInto(), keyAscii);
}

void SheetWindow::filterSecondGridKey(int row, const QString& editText, int& keyAscii)
{
    const int mmc = this->mmc();
    if (isFxSheet(mmc)) {
        if (keyAscii == GridKey::Enter || keyAscii == GridKey::Back)
            return;
        if (keyAscii < '0' || keyAscii > '9' || editText.size() >= fxDigits(row))
            keyAscii = 0;
    } else if (mmc != kCardSheet || keyAscii != GridKey::Enter) {
        // The card ports take a device only from their list.
        keyAscii = 0;
    }
}

void SheetWindow::grdToll_AfterEdit(int row, int col)
{
    Grid& grid = m_form.grdToll;
    SheetEditState& edit = m_form.edit;
    const QString text = grid.TextMatrix(row, col).trimmed();
    if (text == edit.gOldCellText)
        return;
    edit.gEditValid = true;
    if (refusedOffList(grid, row, col))
        return;
    const int mmc = this->mmc();
    if (isFxSheet(mmc)) {
        const int maximum = fxMaximum(row);
        const int value = wholeNumberOf(text);
        if (text.isEmpty()) {
            // An emptied value silently keeps the old one.
            grid.setTextMatrix(row, col, edit.gOldCellText);
        } else if (value < 1 || value > maximum) {
            showRangeMessage(m_context, 1, maximum);
            grid.setTextMatrix(row, col, edit.gOldCellText);
            edit.gEditValid = false;
        }
    } else if (mmc == kCardSheet && col == kDeviceCol) {
        const int port = wholeNumberOf(grid.TextMatrix(row, 0));
        auto& types = m_context.data.gCardPortType;
        if (port >= 0 && port < int(types.size())) {
            if (text.isEmpty() || text == kNoneEntry) {
                types[size_t(port)] = quint8(kSecondGridNoDevice);
            } else if (const std::optional<int> device =
                           CardCatalogue(m_context).deviceNamed(text)) {
                types[size_t(port)] = quint8(*device);
            }
        }
    }
    // A refused value leaves the sheet as it was.
    if (edit.gEditValid)
        edit.gSheetChanged = true;
}
