// The tenants of card ports 803: one record per port of a card, keyed by
// cabinet, slot and the port's place on the card, holding the port's
// tenant from 0. The sheet shows the card of the chosen cabinet and slot,
// a row per port with the tenant from 1; a save writes the ports whose
// tenant was changed; the print writes every card.

#include <map>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/card_catalogue.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc800/mmc800_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc800 {

namespace {

using printlines::fillLeft;

const QString kCardPortTenantsCabinetNo = QStringLiteral("cabinet_no");
const QString kCardPortTenantsSlotNo = QStringLiteral("slot_no");
const QString kPortNo = QStringLiteral("port_no");
const QString kTenantNo = QStringLiteral("tenant_no");
const QString kCardPortTenantsCards = QStringLiteral("999");
constexpr int kCardIdField = 2;
constexpr int kTenantField = 3;

constexpr int kPlaceCol = 0;
constexpr int kNameCol = 1;
constexpr int kTenantCol = 2;
// What the tenant cell takes: tenants from 1, so that the byte holds it less 1.
constexpr int kFirstTenant = 1;
constexpr int kLastTenant = 255;

// The print covers cabinets 0 to 2 and slots 0 to 8.
constexpr int kPrintedCabinets = 3;
constexpr int kPrintedSlots = 9;
constexpr int kEntriesPerLine = 4;
constexpr int kEntryWidth = 17;
constexpr int kPreviewWidth = 18;

constexpr int kCardPortTenantsCabinetText = 227;
constexpr int kCardPortTenantsSlotText = 228;
constexpr int kCardPortTenantsTenantText = 8000;

dao::Criteria cardKey(int cabinet, int slot)
{
    return dao::Criteria().eq(kCardPortTenantsCabinetNo, cabinet).eq(kCardPortTenantsSlotNo, slot);
}

// The card in a slot; none for an empty slot or a card the catalogue lacks.
Result<std::optional<CardType>> cardIn(AppState& state, const CardCatalogue& catalogue, int cabinet,
                                       int slot)
{
    auto card = state.gWorkDb.openTable(kCardPortTenantsCards, cardKey(cabinet, slot));
    if (!card)
        return card.error();
    if (card->isEOF() || storedvalue::isEmptyByte(card->value(kCardIdField)))
        return std::optional<CardType>();
    return catalogue.card(card->value(kCardIdField).toInt());
}

// The tenant a port shows: from 1, the first for none.
int shownTenant(const QVariant& stored)
{
    return storedvalue::isEmptyByte(stored) ? kFirstTenant : stored.toInt() + 1;
}

} // namespace

Result<void> displayPortTenants(SheetContext& context, int mmc, int cabinet, int slot)
{
    Grid& grid = context.form.grdForm;
    // A slot whose card cannot be read shows no ports.
    grid.setRows(grid.FixedRows());
    auto card = cardIn(context.state, CardCatalogue(context), cabinet, slot);
    if (!card)
        return card.error();
    if (!*card)
        return {};
    auto stored = context.state.gWorkDb.openTable(QString::number(mmc), cardKey(cabinet, slot));
    if (!stored)
        return stored.error();
    grid.setRows(grid.FixedRows() + (*card)->portCount);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int place = row - grid.FixedRows();
        grid.setTextMatrix(row, kPlaceCol, QString::number(place + 1));
        grid.setTextMatrix(row, kNameCol, (*card)->name);
        QVariant tenant;
        QVariant shownFrom = storedvalue::noRecord();
        if (stored->findFirst(dao::Criteria().eq(kPortNo, place))) {
            tenant = stored->value(kTenantField);
            shownFrom = tenant;
        }
        grid.setShownValue(row, kTenantCol, QString::number(shownTenant(tenant)), shownFrom);
    }
    return {};
}

Result<void> savePortTenants(SheetContext& context, int mmc, int cabinet, int slot)
{
    const Grid& grid = context.form.grdForm;
    // Each port whose tenant was changed is written over its own record;
    // the other ports, ports the card lacks and later records of a port
    // stay as they are.
    QList<tablewrites::MultiKeyedRecord> changed;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        storedvalue::RowValues tenant(grid, row);
        const Result<void> read = tenant.add(kTenantNo, kTenantCol, [&]() -> Result<int> {
            const QString cell = grid.TextMatrix(row, kTenantCol);
            // A blank tenant is no tenant, shown as the first.
            if (storedvalue::isBlank(cell))
                return int(EmptyByte);
            const std::optional<int> typed =
                storedvalue::startingNumberIn(cell, kFirstTenant, kLastTenant);
            if (!typed)
                return saverefusal::refused(context.state, {mmc, grid, row, kTenantCol},
                                            saverefusal::Reason::OutOfRange, kFirstTenant,
                                            kLastTenant);
            return *typed - 1;
        });
        if (!read)
            return read.error();
        if (!tenant.allKept())
            changed.append({{cabinet, slot, row - grid.FixedRows()}, tenant.fields(), {}});
    }
    return tablewrites::updateOrAdd(
        context.state.gWorkDb, QString::number(mmc),
        QStringList{kCardPortTenantsCabinetNo, kCardPortTenantsSlotNo, kPortNo}, changed);
}

Result<void> printPortTenants(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    const QString tenantWord = GetLangText(state, kCardPortTenantsTenantText);
    const CardCatalogue catalogue(state, context.info);
    for (int cabinet = 0; cabinet < kPrintedCabinets; ++cabinet) {
        for (int slot = 0; slot < kPrintedSlots; ++slot) {
            auto card = cardIn(state, catalogue, cabinet, slot);
            if (!card)
                return card.error();
            auto ports =
                state.gWorkDb.openTable(QString::number(mmc), cardKey(cabinet, slot), {{kPortNo}});
            if (!ports)
                return ports.error();
            // The tenant of each port by its place, the records' in table
            // order; the ports of the card without a record print the first
            // tenant, as the sheet shows them.
            std::multimap<int, int> tenants;
            const bool anyRecord = !ports->isEOF();
            for (ports->moveFirst(); !ports->isEOF(); ports->moveNext()) {
                const QVariant port = ports->value(kPortNo);
                if (!storedvalue::isEmptyByte(port))
                    tenants.insert({port.toInt(), shownTenant(ports->value(kTenantField))});
            }
            for (int place = 0; *card && place < (*card)->portCount; ++place)
                if (!tenants.contains(place))
                    tenants.insert({place, kFirstTenant});
            if (!anyRecord && tenants.empty())
                continue;
            context.writeLine(u'(' + GetLangText(state, kCardPortTenantsCabinetText) +
                              QString::number(cabinet + 1) + u'-' +
                              GetLangText(state, kCardPortTenantsSlotText) +
                              QString::number(slot + 1) + u')');
            printlines::EntryLines lines(kEntriesPerLine, context.writeLine);
            for (const auto& [place, tenant] : tenants)
                lines.add(fillLeft(QStringLiteral("%1(").arg(place + 1, 2, 10, QChar(u'0')) +
                                       tenantWord + QString::number(tenant) + u')',
                                   kEntryWidth));
            lines.finish();
        }
    }
    return {};
}

Result<void> previewPortTenants(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    context.doc.addParagraph(gridprint::groupLine(context.sheet));
    for (const int row : gridprint::shownRows(grid)) {
        QString line;
        for (int col = 0; col < grid.Cols(); ++col)
            line += gridprint::header(grid, col) + QStringLiteral(": ") +
                    fillLeft(gridprint::cell(grid, row, col), kPreviewWidth);
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc800
