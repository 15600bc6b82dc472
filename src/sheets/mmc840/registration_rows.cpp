/*
 * Carries port records between a table and the sheet's grid, and on to a print. On display, each
 * port row's record goes to the caller's fill, which can turn octet and byte fields into cell text
 * through addressOf and hardwareOf. On save, a RowWrites built for the row decides which cells
 * count, and putAddresses turns the wanted address cells back into field values. Printing does not
 * use the grid: it merges the table's records with the ports of the sheet's line types and hands
 * each numbered port to the caller's entries.
 */
#include "sheets/mmc840/registration_rows.h"

#include <algorithm>
#include <optional>

#include <QSet>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheets/common/address_texts.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc840 {

namespace {

constexpr int kValueWidth = 20;
constexpr int kRegistrationRowsIndent = 7;
constexpr int kRegistrationRowsPerLine = 2;

} // namespace

QVariantList fieldsOf(const QVariantList* record, int first, int count)
{
    QVariantList fields;
    for (int i = 0; i < count; ++i)
        fields << recordField(record, first + i);
    return fields;
}

QString addressOf(const QVariantList* record, int first)
{
    return addresstexts::dotted(fieldsOf(record, first, addresstexts::kOctets));
}

QString hardwareOf(const QVariantList* record, int first)
{
    return record ? addresstexts::hardware(fieldsOf(record, first, addresstexts::kHardwareBytes))
                  : QString();
}

// The address is handled before the hardware address, so a refusal of the second returns when
// octets of the first may already be in values. The caller must drop values on an error.
Result<void> putAddresses(SheetContext& context, int mmc, int row, const AddressCells& cells,
                          const QVariantList* record, const RowWrites& writes,
                          const portsheet::TableFields& fields, dao::FieldValues& values)
{
    if (writes.wanted(cells.addressCol)) {
        auto address = addresstexts::storedOctets(
            context.state, portsheet::siteOf(context, mmc, row, cells.addressCol));
        if (!address)
            return address.error();
        // Without a record an empty list is passed, as there are no stored octets to keep.
        const QVariantList octets = addresstexts::keptOctets(
            *address,
            record ? fieldsOf(record, cells.addressField, addresstexts::kOctets) : QVariantList());
        for (int i = 0; i < octets.size(); ++i)
            fields.put(values, cells.addressField + i, octets.at(i));
    }
    if (writes.wanted(cells.hardwareCol)) {
        auto hardware = addresstexts::storedHardware(
            context.state, portsheet::siteOf(context, mmc, row, cells.hardwareCol));
        if (!hardware)
            return hardware.error();
        const QVariantList bytes = addresstexts::keptHardware(
            *hardware, record ? fieldsOf(record, cells.hardwareField, addresstexts::kHardwareBytes)
                              : QVariantList());
        for (int i = 0; i < bytes.size(); ++i)
            fields.put(values, cells.hardwareField + i, bytes.at(i));
    }
    return {};
}

Result<void> displayRegistration(
    SheetContext& context, int mmc, int tenant,
    const std::function<void(const AppState& state, storedvalue::ItemWords& words, Grid& grid,
                             int row, const QVariantList* record)>& fill)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    storedvalue::ItemWords words(context.state, *context.items);
    portsheet::displayPortRows(context, mmc, tenant,
                               [&](Grid& grid, int row, const QVariantList* record) {
                                   fill(context.state, words, grid, row, record);
                               });
    return {};
}

RowWrites::RowWrites(const Grid& grid, int row, const QVariantList* record)
    : m_grid(grid), m_row(row), m_hasRecord(record != nullptr)
{
    // A cell without a stored value counts as changed. This scan runs once, while wanted looks at
    // the grid again for a row with a record, so build the object after the last edit and use it
    // while the grid lives.
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
        if (!grid.storedValue(row, col))
            m_anyChanged = true;
}

bool RowWrites::wanted(int col) const
{
    // If one cell of a row is changed, a row with a record gives true for that column alone, and a
    // row without one gives true for all its columns.
    return m_hasRecord ? !m_grid.storedValue(m_row, col) : m_anyChanged;
}

Result<void> printPortEntries(
    PrintFileContext& context, int mmc, int labelWidth,
    const std::function<void(const QVariantList* record,
                             const std::function<void(int label, const QString& value)>& add)>&
        entries)
{
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    auto table = context.state.gWorkDb.openTable(QString::number(mmc), {},
                                                 {dao::OrderBy{QStringLiteral("port_no")}});
    if (!table)
        return table.error();
    // Every record, then the ports the sheet shows without one, in port order.
    struct Entry
    {
        int port;
        std::optional<QVariantList> record;
    };
    QList<Entry> ports;
    QSet<int> withRecord;
    bool anyRecord = false;
    for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
        // Set before the Null check, so a table holding just records without a port still counts
        // as having records.
        anyRecord = true;
        const QVariant port = table->value(0);
        if (port.isNull())
            continue;
        // The values are copied out because the recordset moves on before anything is printed.
        QVariantList record;
        for (int field = 0; field < table->fieldCount(); ++field)
            record << table->value(field);
        ports.append({port.toInt(), record});
        withRecord.insert(port.toInt());
    }
    for (const int port : portsheet::lineTypePorts(context, mmc))
        if (!withRecord.contains(port)) {
            // Adding the port here also keeps a port listed twice from being printed twice.
            withRecord.insert(port);
            ports.append({port, std::nullopt});
        }
    // Records 3 and 7 with listed ports 1, 3 and 5 are gathered as 3, 7, 1, 5 and sorted to 1, 3,
    // 5, 7. Being stable, the sort leaves records of the same port in the order they were read.
    std::stable_sort(ports.begin(), ports.end(),
                     [](const Entry& a, const Entry& b) { return a.port < b.port; });

    bool anyPrinted = false;
    for (const Entry& entry : ports) {
        const QString number = portsheet::tenant1Number(*plan, entry.port);
        if (number.isEmpty())
            continue;
        anyPrinted = true;
        context.writeLine(portsheet::entryStart(number));
        printlines::EntryLines lines(kRegistrationRowsPerLine, context.writeLine,
                                     QString(kRegistrationRowsIndent, u' '),
                                     printlines::EndRule::longerThan(kRegistrationRowsIndent));
        entries(entry.record ? &*entry.record : nullptr, [&](int label, const QString& value) {
            lines.add(printlines::fillLeft(GetItemTextById(context.state, context.captions, label),
                                           labelWidth) +
                      QStringLiteral(": ") + printlines::fillLeft(value, kValueWidth));
        });
        lines.finish();
    }
    // Records whose ports all lack a tenant-1 number print nothing, not even the no-data text.
    if (!anyRecord && !anyPrinted)
        portsheet::printNoRows(context);
    return {};
}

} // namespace mmc840
