// The MMC access table 802: per MMC number the access word of each of the
// two tenants. The rows are the MMCs of the MMC list in the chosen
// hundred, stored or not; a save writes the chosen tenant's field of each
// row and keeps the other tenant's.

#include <algorithm>
#include <optional>

#include <QHash>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "platform/text/conversions.h"
#include "print/print_lines.h"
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
using printlines::fillRight;

const QString kMmcNo = QStringLiteral("mmc_no");
constexpr int kNumberCol = 0;
constexpr int kAccessCol = 1;
constexpr int kHundred = 100;
constexpr int kMmcAccessTenantText = 8000;
constexpr int kTenants = 2;
// The print's word and the preview's entry widths, and entries per line.
constexpr int kPrintWordWidth = 11;
constexpr int kPreviewNumberWidth = 4;
constexpr int kPreviewWordWidth = 6;
constexpr int kPreviewEntriesPerLine = 6;

// The field of a tenant: the tenant index + 1; "" when the table lacks it.
QString tenantField(const dao::Recordset& table, int tenant)
{
    const int field = tenant + 1;
    return field < table.fieldCount() ? table.fields().at(field).name : QString();
}

} // namespace

Result<void> displayAccess(SheetContext& context, int mmc, int tenant, int group)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    auto table = state.gWorkDb.openTable(QString::number(mmc));
    if (!table)
        return table.error();
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    const qint64 first = TextConv::leadingInteger(context.form.cboGroup.List(group));
    storedvalue::ItemWords words(state, *context.items);
    int row = grid.FixedRows();
    grid.setRows(row + int(state.gMmcList.size()));
    for (const MmcItem& entry : std::as_const(state.gMmcList)) {
        const qint64 number = TextConv::leadingInteger(entry.mmc_title.left(3));
        if (number < first || number >= first + kHundred)
            continue;
        grid.setTextMatrix(row, kNumberCol, QString::number(number));
        // An MMC without a stored access shows its catalogue default.
        QVariant stored;
        QVariant shownFrom = storedvalue::noRecord();
        if (table->findFirst(dao::Criteria().eq(kMmcNo, QString::number(number)))) {
            stored = table->value(tenant + 1);
            shownFrom = stored;
        }
        grid.setShownValue(
            row, kAccessCol,
            words.text(storedvalue::isEmptyByte(stored) ? entry.flag16 : stored.toInt()),
            shownFrom);
        ++row;
    }
    grid.setRows(row);
    return {};
}

Result<void> saveAccess(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    const QString tableName = QString::number(mmc);
    auto table = state.gWorkDb.openTable(tableName);
    if (!table)
        return table.error();
    const QString field = tenantField(*table, tenant);
    const Grid& grid = context.form.grdForm;
    QList<tablewrites::KeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        // A cell left as shown keeps its stored access; an MMC without a
        // record whose cell is left as shown gets none.
        storedvalue::RowValues values(grid, row);
        const Result<void> read = values.add(field, kAccessCol, [&]() -> Result<int> {
            const QString cell = grid.TextMatrix(row, kAccessCol);
            // A cleared cell closes the MMC.
            const std::optional<int> id =
                storedvalue::isBlank(cell) ? 0 : storedvalue::itemIdOf(state, *context.items, cell);
            if (!id)
                return saverefusal::refused(state, {mmc, grid, row, kAccessCol},
                                            saverefusal::Reason::NotAWord);
            return *id;
        });
        if (!read)
            return read.error();
        if (values.allKept())
            continue;
        // A number listed twice takes the later row's word.
        records.append(
            {grid.TextMatrix(row, kNumberCol).trimmed(), values.fields(), dao::FieldValues()});
    }
    return tablewrites::updateOrAdd(state.gWorkDb, tableName, kMmcNo, records);
}

Result<void> printAccess(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    auto table = state.gWorkDb.openTable(QString::number(mmc), dao::Criteria(), {{kMmcNo}});
    if (!table)
        return table.error();
    // Every MMC the sheet lists prints, as the sheet shows it: a tenant
    // without a stored access shows the MMC's default. A record of no
    // listed MMC, and a later record of a number, print as stored, with
    // the number as the key.
    struct Entry
    {
        QString number;
        std::optional<int> shownDefault;
        QVariant tenants[kTenants];
    };
    QList<Entry> entries;
    QHash<QString, int> stored;
    for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
        const QString number = storedvalue::trimmedText(table->value(0));
        if (number.isEmpty())
            continue;
        if (!stored.contains(number))
            stored.insert(number, int(entries.size()));
        entries.append({number, std::nullopt, {table->value(1), table->value(2)}});
    }
    for (const MmcItem& item : std::as_const(state.gMmcList)) {
        const QString number = QString::number(TextConv::leadingInteger(item.mmc_title.left(3)));
        const auto found = stored.constFind(number);
        Entry listed{number, item.flag16, {}};
        if (found != stored.cend()) {
            Entry& record = entries[*found];
            listed.tenants[0] = record.tenants[0];
            listed.tenants[1] = record.tenants[1];
            // The first listed MMC of a number takes its record's place.
            if (!record.shownDefault) {
                record.shownDefault = item.flag16;
                continue;
            }
        }
        entries.append(listed);
    }
    // In the order of the numbers' texts, as the table is read.
    std::ranges::stable_sort(entries, {}, &Entry::number);
    const QString tenantWord = GetLangText(state, kMmcAccessTenantText);
    // Two MMCs a line, each with both tenants' words.
    printlines::EntryLines lines(2, context.writeLine);
    for (const Entry& entry : std::as_const(entries)) {
        QString text = entry.number + QStringLiteral(": ");
        for (int k = 1; k <= kTenants; ++k) {
            const QVariant& value = entry.tenants[k - 1];
            const int id =
                storedvalue::isEmptyByte(value) ? entry.shownDefault.value_or(0) : value.toInt();
            text += fillLeft(tenantWord + QString::number(k) + u'(' +
                                 GetItemTextById(state, context.items, id),
                             kPrintWordWidth) +
                    QStringLiteral(")  ");
        }
        lines.add(lines.count() % 2 == 1 ? text + QStringLiteral("   ") : text);
    }
    lines.finish();
    return {};
}

Result<void> previewAccess(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    context.doc.addParagraph(gridprint::groupLine(context.sheet));
    printlines::EntryLines lines(kPreviewEntriesPerLine, [&context](const QString& line) {
        context.doc.addParagraph(line);
    });
    for (const int row : gridprint::shownRows(grid))
        lines.add(u'(' + fillRight(gridprint::cell(grid, row, kNumberCol), kPreviewNumberWidth) +
                  QStringLiteral(") ") +
                  fillLeft(gridprint::cell(grid, row, kAccessCol), kPreviewWordWidth));
    lines.finish();
    return {};
}

} // namespace mmc800
