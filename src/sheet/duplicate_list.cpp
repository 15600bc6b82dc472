/*
 * Collects the ports whose numbers clash in one tenant into a three-column grid and applies the
 * user's answer to the numbering plan in memory. A round starts with beginList, continues with
 * addPort for each clash, and gets its descriptions from Form_Activate. The header of the number
 * column is also the only record of the tenant: cmdSave_Click reads it back to choose the field it
 * empties. Cancelling leaves the plan alone and clears the form's gEditValid.
 */
#include "sheet/duplicate_list.h"

#include "platform/dao/recordset.h"
#include "sheet/card_catalogue.h"
#include "sheet/cell_checks.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace {

constexpr int kPortCol = 0;
constexpr int kDescriptionCol = 1;
constexpr int kNumberCol = 2;
// Ports of this device are special ports, named by the numbering plan's items.
constexpr int kSpecialPortDevice = 104;
constexpr int kDuplicateListPlanMmc = 724;
constexpr int kDuplicateListNoDevice = 255;

} // namespace

DuplicateList::DuplicateList(SheetContext& context) : m_context(context)
{
    const AppState& state = context.state;
    grdData.setCols(3);
    grdData.setRows(1);
    grdData.setFixedRows(1);
    grdData.setFixedCols(0);
    grdData.setColWidth(kPortCol, 1000);
    grdData.setColWidth(kDescriptionCol, 1800);
    grdData.setColWidth(kNumberCol, 1000);
    grdData.setTextMatrix(0, kPortCol, GetLangText(state, kPortHeaderText));
    grdData.setTextMatrix(0, kDescriptionCol, GetLangText(state, kDescriptionHeaderText));
    for (int col = 0; col < grdData.Cols(); ++col)
        grdData.setColAlignment(col, GridAlign::CenterCenter);
}

QString DuplicateList::caption() const
{
    return GetLangText(m_context.state, kCaptionText);
}

void DuplicateList::beginList(int tenant)
{
    // Cutting the grid back to its fixed row drops the ports of an earlier round but keeps the
    // header, so one list can be filled again.
    grdData.setRows(grdData.FixedRows());
    grdData.setTextMatrix(
        0, kNumberCol, GetLangText(m_context.state, kTenantHeaderText) + QString::number(tenant));
}

void DuplicateList::addPort(int port, const QString& number)
{
    // The old row count is the index of the new row: with the header alone Rows() is 1, so the
    // first port lands in row 1. Its description stays unwritten until Form_Activate.
    const int row = grdData.Rows();
    grdData.setRows(row + 1);
    grdData.setTextMatrix(row, kPortCol, QString::number(port));
    grdData.setTextMatrix(row, kNumberCol, number);
}

int DuplicateList::count() const
{
    return grdData.Rows() - grdData.FixedRows();
}

void DuplicateList::Form_Activate()
{
    for (int row = grdData.FixedRows(); row < grdData.Rows(); ++row)
        grdData.setTextMatrix(row, kDescriptionCol,
                              describe(wholeNumberOf(grdData.TextMatrix(row, kPortCol))));
}

QString DuplicateList::describe(int port)
{
    const QList<PortEntry>& plan = m_context.data.gPortArray;
    // The port number is used directly as an index into gPortArray, so a number outside the plan
    // gets an empty description.
    if (port < 0 || port >= plan.size())
        return QString();
    const int device = plan.at(port).device;
    // A number kept on a port whose card was taken away: the list says so,
    // as OverWrite then takes it from there.
    if (device == kDuplicateListNoDevice)
        return GetLangText(m_context.state, kNoCardText);
    // A special port's item: the first row of the id, whatever its masks say.
    if (device == kSpecialPortDevice) {
        // Special ports are numbered from a base that depends on the system kind, and the item's
        // id is the distance from it: with a base of 500, port 503 looks up id 3. A negative base
        // gives no description.
        const int base = kindPorts(m_context.state.gSystemKind).specialBase;
        if (base < 0)
            return QString();
        dao::Recordset items = m_context.info.rows(
            QStringLiteral("item_info"), dao::Criteria()
                                             .eq(QStringLiteral("mmc_no"), kDuplicateListPlanMmc)
                                             .eq(QStringLiteral("id"), port - base));
        return items.isEOF() ? QString() : items.value(QStringLiteral("name")).toString().trimmed();
    }
    return CardCatalogue(m_context).deviceName(device);
}

void DuplicateList::cmdSave_Click()
{
    const AppState& state = m_context.state;
    const QString header = grdData.TextMatrix(0, kNumberCol).trimmed();
    const QString tenantWord = GetLangText(state, kTenantHeaderText);
    // Stays null unless the header is exactly the tenant word followed by 1 or 2, as beginList
    // composed it; with any other header nothing is written.
    QString PortEntry::*number = nullptr;
    if (header == tenantWord + u'1')
        number = &PortEntry::tenant1_no;
    else if (header == tenantWord + u'2')
        number = &PortEntry::tenant2_no;
    if (!number)
        return;
    QList<PortEntry>& plan = m_context.data.gPortArray;
    for (int row = grdData.FixedRows(); row < grdData.Rows(); ++row) {
        const int port = wholeNumberOf(grdData.TextMatrix(row, kPortCol));
        if (port >= 0 && port < plan.size())
            plan[port].*number = QLatin1String(""); // empty, not Null, as the save stores it
    }
}

void DuplicateList::cmdCancel_Click()
{
    m_context.form.edit.gEditValid = false;
}
