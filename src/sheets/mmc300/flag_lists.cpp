// The per-port flag lists 3041 (two lists a port) and 3141 (one list): a
// grid row per flag, each flag shown as the item word of id 1 (set) or 0
// (clear), the port chosen in the group selector. Its last entry, the all
// entry, starts from every flag set, and its save gives every port of the
// range the flags changed from that.

#include <QHash>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/selector_lists.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc300/mmc300_cases.h"
#include "shell/app_state.h"
#include "shell/bitmap_rows.h"
#include "shell/lookups.h"

namespace mmc300 {

namespace {

using printlines::fillLeft;
using printlines::fillRight;

constexpr int kClearId = 0;
constexpr int kSetId = 1;
constexpr int kLabelCol = 0;
// The short lists of 3041 label their rows from 301.
constexpr int kShortListLabelBase = 300;

// Whether the group index stands for the all entry, known by its text.
bool isAllEntry(const SheetContext& context, int group)
{
    return ::isAllEntry(context.state, context.form.cboGroup.List(group));
}

int labelBase(int mmc, int dbVersion)
{
    return mmc == 3041 && dbVersion > 132 ? kShortListLabelBase : 0;
}

// The lists the display shows for a port: its record's, or every flag set
// for a port without one.
QList<QList<bool>> storedFlagLists(AppState& state, int mmc, const FlagListShape& shape, int port)
{
    QList<QList<bool>> lists(shape.lists, QList<bool>(shape.flags, true));
    auto records = PortRecords::readPort(state.gWorkDb, mmc, port);
    const QVariantList* record = records ? records->of(port) : nullptr;
    for (int list = 0; record && list < shape.lists; ++list)
        lists[list] =
            UnpackFlagList(record->mid(shape.firstField(list), shape.listBytes), shape.flags);
    return lists;
}

} // namespace

Result<void> displayFlagLists(SheetContext& context, int mmc, int, int group)
{
    AppState& state = context.state;
    const FlagListShape shape = flagListShape(mmc, state.gDbVersion);
    dao::Recordset& items = itemsOf(context);
    const QString setWord = GetItemTextById(state, items, kSetId);
    const QString clearWord = GetItemTextById(state, items, kClearId);

    // The all entry shows every flag set.
    const QList<QList<bool>> lists =
        isAllEntry(context, group) ? QList<QList<bool>>(shape.lists, QList<bool>(shape.flags, true))
                                   : storedFlagLists(state, mmc, shape, group);

    // A row per flag, whatever the layout offers: the save packs flag i from
    // data row i.
    Grid& grid = context.form.grdForm;
    const int first = grid.FixedRows();
    grid.setRows(first + shape.flags);
    const int base = labelBase(mmc, state.gDbVersion);
    for (int flag = 0; flag < shape.flags; ++flag) {
        const int row = first + flag;
        grid.setTextMatrix(row, kLabelCol, QString::number(base + flag + 1));
        for (int list = 0; list < shape.lists && list + 1 < grid.Cols(); ++list)
            grid.setTextMatrix(row, list + 1, lists.at(list).at(flag) ? setWord : clearWord);
    }
    return {};
}

Result<void> saveFlagLists(SheetContext& context, int mmc, int, int group)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const FlagListShape shape = flagListShape(mmc, state.gDbVersion);
    const bool all = isAllEntry(context, group);
    if (!all && (group < 0 || group >= shape.ports))
        return {}; // no port chosen
    auto fields = tableFields(work, mmc);
    if (!fields)
        return fields.error();

    // Only the word of id 1 sets a flag; any other text clears it. Each
    // text is looked up once: a list has hundreds of cells of two words.
    dao::Recordset& items = itemsOf(context);
    QHash<QString, bool> setsFlag;
    auto isSet = [&](const QString& cell) {
        const QString text = cell.trimmed();
        auto known = setsFlag.constFind(text);
        if (known == setsFlag.cend())
            known = setsFlag.insert(text, GetItemIdByText(state, items, text) == kSetId);
        return *known;
    };
    const Grid& grid = context.form.grdForm;
    QList<QList<bool>> shown(shape.lists, QList<bool>(shape.flags, false));
    for (int list = 0; list < shape.lists; ++list) {
        const int col = list + 1;
        for (int flag = 0; flag < shape.flags; ++flag) {
            const int row = grid.FixedRows() + flag;
            if (row < grid.Rows() && col < grid.Cols())
                shown[list][flag] = isSet(grid.TextMatrix(row, col));
        }
    }
    // Lists still showing what the display put there change nothing: a
    // port keeps its record as it is, bytes the lists cannot show included.
    const QList<QList<bool>> everySet(shape.lists, QList<bool>(shape.flags, true));
    const QList<QList<bool>> displayed = all ? everySet : storedFlagLists(state, mmc, shape, group);
    if (shown == displayed)
        return {};
    auto stored = all ? PortRecords::read(work, mmc) : PortRecords::readPort(work, mmc, group);
    if (!stored)
        return stored.error();

    // The port, or with the all entry every port of the range, takes the
    // flags changed from what the display showed over its first record: a
    // flag left as shown keeps what the port holds, a byte whose flags stay
    // stays as stored (a Null one too), and so do the bits past a list's
    // last flag, the bytes past the lists and every other record.
    QList<tablewrites::KeyedRecord> records;
    for (int port = all ? 0 : group; port < (all ? shape.ports : group + 1); ++port) {
        const QVariantList* record = stored->of(port);
        dao::FieldValues values;
        for (int list = 0; list < shape.lists; ++list) {
            const int first = shape.firstField(list);
            const QList<bool> held =
                record ? UnpackFlagList(record->mid(first, shape.listBytes), shape.flags)
                       : everySet.at(list);
            QList<bool> flags = held;
            for (int flag = 0; flag < shape.flags; ++flag)
                if (shown.at(list).at(flag) != displayed.at(list).at(flag))
                    flags[flag] = shown.at(list).at(flag);
            const QList<int> before = PackFlagList(held);
            const QList<int> packed = PackFlagList(flags);
            for (int k = 0; k < packed.size(); ++k) {
                // A byte whose flags stay as held stays as stored, Null too.
                if (record && packed.at(k) == before.at(k))
                    continue;
                const QVariant was = recordField(record, first + k);
                const int flagBits =
                    shape.flags - k * 8 >= 8 ? 0xff : (1 << (shape.flags - k * 8)) - 1;
                fields->put(values, first + k,
                            packed.at(k) | (was.isNull() ? 0 : was.toInt() & ~flagBits));
            }
        }
        if (values.isEmpty())
            continue;
        // A new record's bytes past the lists hold 0.
        dao::FieldValues whenAdded;
        for (int k = shape.lists * shape.listBytes; k < shape.recordBytes; ++k)
            fields->put(whenAdded, k + 1, 0);
        records.append({port, values, whenAdded});
    }
    return tablewrites::updateOrAdd(work, QString::number(mmc), fields->name(0), records);
}

Result<void> previewFlagLists(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    doc.addParagraph(gridprint::groupLine(context.sheet));
    const QString first = gridprint::header(grid, 1) + QStringLiteral(": ");
    const QString second = gridprint::header(grid, 2) + QStringLiteral(": ");
    printlines::EntryLines entries(2, [&doc](const QString& line) { doc.addParagraph(line); });
    // Rows left out by the print range are not printed.
    for (const int row : gridprint::shownRows(grid))
        entries.add(u'(' + fillRight(gridprint::cell(grid, row, kLabelCol), 3) +
                    QStringLiteral(") ") + first + fillLeft(gridprint::cell(grid, row, 1), 7) +
                    second + fillLeft(gridprint::cell(grid, row, 2), 12));
    entries.finish();
    return {};
}

} // namespace mmc300
