// The port reference sheet 406: per port six other ports, shown by their
// tenant-1 number (the tenant-2 one when they have none) whatever the
// sheet's tenant, and typed as a number of either tenant, tenant 1 first.
// The print names them by tenant-1 numbers only. 408, shown and saved with
// the port sheets of 300, prints here: five referenced ports a line.

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/port_columns.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/small_kind_header.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc400/mmc400_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc400 {

namespace {

QList<portcolumns::Column> referenceColumns(const SheetContext& context)
{
    return portcolumns::span(kValueCol, context.form.grdForm.Cols() - 1,
                             portcolumns::eitherTenantStation(), portcolumns::blank());
}

} // namespace

Result<void> displayPortReferences(SheetContext& context, int mmc, int tenant, int)
{
    portcolumns::display(context, mmc, tenant, referenceColumns(context));
    smallkindheader::apply(context.state, context.form.grdForm);
    return {};
}

Result<void> savePortReferences(SheetContext& context, int mmc, int, int)
{
    return portcolumns::save(context, mmc, referenceColumns(context));
}

Result<void> printPortReferences(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    const QString noValue = GetLangText(context.state, kNoValueText);
    const int settings = smallkindheader::printedSettings(context.state.gSystemKind);
    return forEachShownPort(
        context, lineTypePorts(context, mmc),
        [&](const QString& number, const PlanIndex& plan, const PrintedPort& record) {
            QString line = entryStart(number);
            for (int field = 1; field <= settings; ++field) {
                const std::optional<int> port = storedvalue::storedPort(record.value(field));
                const QString referenced = port ? plan.number(*port, 0) : QString();
                line += printlines::fillLeft(u'(' + QString::number(field) + u')' +
                                                 (referenced.isEmpty() ? noValue : referenced),
                                             10);
            }
            context.writeLine(line);
        });
}

Result<void> printReferencedPorts(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    return printShownValueEntries(context, lineTypePorts(context, mmc), 8, 5,
                                  [&context](const PlanIndex& plan, const PrintedPort& port) {
                                      return printedReference(context.state, plan, port.value(1));
                                  });
}

} // namespace mmc400
