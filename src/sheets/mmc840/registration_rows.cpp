#include "sheets/mmc840/registration_rows.h"

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheets/common/address_texts.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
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

Result<void> putAddresses(SheetContext& context, int mmc, int row, const AddressCells& cells,
                          const portsheet::TableFields& fields, dao::FieldValues& values)
{
    auto address = addresstexts::storedOctets(
        context.state, portsheet::siteOf(context, mmc, row, cells.addressCol));
    if (!address)
        return address.error();
    auto hardware = addresstexts::storedHardware(
        context.state, portsheet::siteOf(context, mmc, row, cells.hardwareCol));
    if (!hardware)
        return hardware.error();
    for (int i = 0; i < address->size(); ++i)
        fields.put(values, cells.addressField + i, address->at(i));
    for (int i = 0; i < hardware->size(); ++i)
        fields.put(values, cells.hardwareField + i, hardware->at(i));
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

Result<void> printPortEntries(
    PrintFileContext& context, int mmc, int labelWidth,
    const std::function<void(const QVariantList& record,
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
    for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
        const QString number = portsheet::tenant1Number(*plan, table->value(0));
        if (number.isEmpty())
            continue;
        context.writeLine(portsheet::entryStart(number));
        printlines::EntryLines lines(kRegistrationRowsPerLine, context.writeLine,
                                     QString(kRegistrationRowsIndent, u' '),
                                     printlines::EndRule::longerThan(kRegistrationRowsIndent));
        QVariantList record;
        for (int field = 0; field < table->fieldCount(); ++field)
            record << table->value(field);
        entries(record, [&](int label, const QString& value) {
            lines.add(printlines::fillLeft(GetItemTextById(context.state, context.captions, label),
                                           labelWidth) +
                      QStringLiteral(": ") + printlines::fillLeft(value, kValueWidth));
        });
        lines.finish();
    }
    return {};
}

} // namespace mmc840
