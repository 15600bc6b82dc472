// The port number sheets 310 and 320 (a number stored from 0 and shown from
// 1; 310 shows 1 for no number, 320 a blank cell) and the port texts of 321
// (one text per port and table number, a column per table number).

#include <QHash>
#include <QMap>
#include <QPair>
#include <optional>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc300/kept_port_rows.h"
#include "sheets/mmc300/mmc300_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc300 {

namespace {

using printlines::fillLeft;
using storedvalue::isBlank;
using storedvalue::isEmptyByte;

// Display, save and print of 310 and 320 all go by this field, so a change of record layout is
// made here for the three at once.
constexpr int kNumberField = 1;
// The upper bound handed to numberFromOne when 310 or 320 is saved.
constexpr int kPortNumbersLastByteNumber = 255; // shown from 1: stored 0 to 254

// 321: port, table number, text.
constexpr int kTableField = 1;
constexpr int kTextField = 2;
// The size handed to textForField when a 321 cell is saved. Display and print do not cut the text.
constexpr int kTextBytes321 = 16;
// Width of the blank that stands in for the station number on a port's second and later print
// lines.
constexpr int kFollowingIndent = 7;

// A null QVariant converts to 0 and would come out as "1", so callers test isEmptyByte first and
// choose their own text for no number. Stored 4 gives "5".
QString shownFromOne(const QVariant& stored)
{
    return QString::number(stored.toInt() + 1);
}

using TextKey = QPair<int, int>; // port, table number

// The texts of 321, the first record of each port and table number.
Result<QHash<TextKey, QVariant>> readTexts(dao::Database& work)
{
    auto rows = work.openTable(QStringLiteral("321"));
    if (!rows)
        return rows.error();
    // One pass over the table fills the hash, so that display321 can look up each cell without
    // searching the records again.
    QHash<TextKey, QVariant> texts;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const QVariant port = rows->value(0);
        const QVariant table = rows->value(kTableField);
        // toInt() turns a null into 0, so without this test such a record could claim the cell of
        // port 0 or of the first table.
        if (port.isNull() || table.isNull())
            continue;
        const TextKey key{port.toInt(), table.toInt()};
        // save321 also overwrites the first record it meets for a key. Keeping a later one here
        // would show a text other than the one a save replaces.
        if (!texts.contains(key))
            texts.insert(key, rows->value(kTextField));
    }
    return texts;
}

// Null and blank texts both become an empty string. Other texts keep their spaces, and print321
// trims them itself.
QString shownText(const QVariant& stored)
{
    return stored.isNull() || isBlank(stored.toString()) ? QString() : stored.toString();
}

// The last table number the print shows: four tables on kinds 5 to 8 and
// 30 to 37, two on the others.
int lastPrintedTable(int kind)
{
    // The result counts from 0: kind 6 gives 3, printed as 1 to 4, and kind 9 gives 1, printed as
    // 1 and 2. It must stay odd, because print321 writes a line only after each second entry and
    // would drop a single one left at the end.
    return (kind >= 5 && kind <= 8) || (kind >= 30 && kind <= 37) ? 3 : 1;
}

Result<void> display321(SheetContext& context, int tenant)
{
    // If the read fails, the rows are still laid out with blank cells and no error is returned.
    // The empty hash is a named local because texts is a reference and must stay bound to a living
    // object through the loop.
    auto read = readTexts(context.state.gWorkDb);
    const QHash<TextKey, QVariant> none;
    const QHash<TextKey, QVariant>& texts = read ? *read : none;
    // The rows have to be set before the loop, which takes its bounds and its ports from the grid.
    SetPortRowsOfLineType(context, 321, tenant);
    Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        if (!port)
            continue;
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            // The first column that is not fixed is table number 0. With two fixed columns, column
            // 4 holds the text of table number 2.
            const auto text = texts.constFind({*port, col - grid.FixedCols()});
            // The stored value goes in beside the shown text, since save321 later asks the grid
            // for it to tell an untouched cell from a changed one. noRecord() stands for a cell
            // that has no record at all.
            grid.setShownValue(row, col, text == texts.cend() ? QString() : shownText(*text),
                               text == texts.cend() ? storedvalue::noRecord() : *text);
        }
    }
    return {};
}

// Every entry cell that was changed is written, blank ones too, over the
// first record of its port and table number or as a new record; a cell left
// as shown keeps its record, or its lack of one, and other records stay.
Result<void> save321(SheetContext& context)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const QString table = QStringLiteral("321");
    // The field names are fetched before any cell is gathered, so a failure here leaves the table
    // as it was.
    auto fields = tableFields(work, 321);
    if (!fields)
        return fields.error();
    const Grid& grid = context.form.grdForm;
    // Changed cells are collected first and matched against the table in one pass. The map sorts
    // by port and then table number, which is also the order in which new records are inserted
    // below.
    QMap<TextKey, QString> pending;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        if (!port)
            continue;
        // A cell without a stored value is one that was changed. The column becomes a table number
        // in the same way as in display321, and the two must stay alike or a text lands in another
        // table's record.
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            if (!grid.storedValue(row, col))
                pending.insert(
                    {*port, col - grid.FixedCols()},
                    storedvalue::textForField(state, grid.TextMatrix(row, col), kTextBytes321));
    }

    auto rows = work.openTable(table);
    if (!rows)
        return rows.error();
    // The pass ends as soon as no changed cell is left to place, so the rest of the table is not
    // read.
    for (rows->moveFirst(); !rows->isEOF() && !pending.isEmpty(); rows->moveNext()) {
        const QVariant port = rows->value(0);
        const QVariant number = rows->value(kTableField);
        if (port.isNull() || number.isNull())
            continue;
        const auto found = pending.find({port.toInt(), number.toInt()});
        if (found == pending.end())
            continue;
        // The text is copied before the erase, which ends the life of the map entry that found
        // points to.
        const QString text = *found;
        // Taking the key out does two things: a later record with the same key is left alone, and
        // what remains after the loop is exactly the cells without a record.
        pending.erase(found);
        // An equal text needs no write. The null test is there because a null field also reads as
        // an empty string. Without it, a blank cell over a null field would be skipped instead of
        // being stored as empty text.
        if (rows->value(kTextField).toString() == text && !rows->value(kTextField).isNull())
            continue;
        if (auto editing = rows->edit(); !editing)
            return editing;
        if (auto set = rows->setValue(fields->name(kTextField), text); !set)
            return set;
        if (auto updated = rows->update(); !updated)
            return updated;
    }
    // What is left has no record yet and is added as one, blank texts included.
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        dao::FieldValues added;
        fields->put(added, 0, it.key().first);
        fields->put(added, kTableField, it.key().second);
        fields->put(added, kTextField, it.value());
        if (auto inserted = work.insertRow(table, added); !inserted)
            return inserted.error();
    }
    return {};
}

// Records are grouped by port, ports without records are added from the sheet's list, and the
// texts are written two to a line. On kind 5 a port takes two lines, the second starting with the
// indent; on kind 9 it takes one.
Result<void> print321(PrintFileContext& context)
{
    AppState& state = context.state;
    // Without the plan no port can be turned into a station number, so a failure ends the print
    // before the first line.
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    // The ports in ascending order, each with its texts.
    QMap<int, QHash<int, QVariant>> ports;
    dao::Recordset& table = context.table;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant port = table.value(0);
        const QVariant number = table.value(kTableField);
        if (port.isNull())
            continue;
        // The lookup creates the port's entry even if the record has no table number, so the port
        // still prints, with the no-value text in place of its texts.
        QHash<int, QVariant>& texts = ports[port.toInt()];
        // The first record of a table number wins, as it does on the sheet.
        if (!number.isNull() && !texts.contains(number.toInt()))
            texts.insert(number.toInt(), table.value(kTextField));
    }
    // A port the sheet lists without a text prints as its blank row.
    for (const ListedPort& listed : listedPorts(state, context.info, 321, 0))
        if (!ports.contains(listed.port))
            ports.insert(listed.port, {});
    const QString noValue = GetLangText(state, kNoValueText);
    const int last = lastPrintedTable(state.gSystemKind);
    for (auto it = ports.cbegin(); it != ports.cend(); ++it) {
        // The number is looked up for tenant 0, whatever tenant the sheet shows. A port for which
        // the plan gives no number is left out.
        const QString number = plan->number(it.key(), 0);
        if (number.isEmpty())
            continue;
        QString line = entryStart(number);
        for (int n = 0; n <= last; ++n) {
            // value(n) yields a null QVariant for a table number without a record, which shownText
            // turns into an empty string and the line below into the no-value text.
            const QString text = shownText(it.value().value(n)).trimmed();
            line += fillLeft(QString::number(n + 1) + QStringLiteral(" : ") +
                                 (text.isEmpty() ? noValue : text),
                             35);
            // Entries 1 and 2 share a line, then 3 and 4. The indent prepared after the last pair
            // is never written.
            if (n % 2 == 1) {
                context.writeLine(line);
                line = QString(kFollowingIndent, u' ');
            }
        }
    }
    return {};
}

} // namespace

Result<void> displayPortNumbers(SheetContext& context, int mmc, int tenant, int)
{
    if (mmc == 321)
        return display321(context, tenant);
    // The callback gets a null record for a port without one, so the field is read through
    // recordField and not from the list directly.
    displayPortRows(context, mmc, tenant, [mmc](Grid& grid, int row, const QVariantList* record) {
        const QVariant value = recordField(record, kNumberField);
        // On 310 a stored 0 and a missing number both show "1". The stored value passed along with
        // the text is what still keeps them apart.
        const QString none = mmc == 310 ? QStringLiteral("1") : QString();
        grid.setShownValue(row, kValueCol, isEmptyByte(value) ? none : shownFromOne(value),
                           storedvalue::shownFrom(record, kNumberField));
    });
    return {};
}

Result<void> savePortNumbers(SheetContext& context, int mmc, int, int)
{
    if (mmc == 321)
        return save321(context);
    const Grid& grid = context.form.grdForm;
    return saveKeptPortRows(
        context, mmc, [&](int row, const QVariantList*, KeptRow& values) -> Result<void> {
            // The blank test comes before numberFromOne, because a blank cell is a valid entry on
            // both sheets and not a number to be checked. An error from the conversion is passed
            // on to saveKeptPortRows.
            return values.add(kNumberField, kValueCol, [&]() -> Result<int> {
                // A blank cell: 310 stores its first number, 320 no number.
                if (isBlank(grid.TextMatrix(row, kValueCol)))
                    return mmc == 310 ? 0 : EmptyByte;
                return numberFromOne(context, mmc, row, kValueCol, kPortNumbersLastByteNumber);
            });
        });
}

Result<void> printPortNumbers(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    const QString noValue = GetLangText(context.state, kNoValueText);
    switch (mmc) {
    case 310:
        return printShownValueEntries(context, lineTypePorts(context, mmc), 4, 7,
                                      [](const PlanIndex&, const PrintedPort& record) {
                                          const QVariant value = record.value(kNumberField);
                                          // The same "1" for no number as displayPortNumbers
                                          // shows, so print and sheet agree.
                                          return isEmptyByte(value) ? QStringLiteral("1")
                                                                    : shownFromOne(value);
                                      });
    case 320:
        return printShownValueEntries(context, lineTypePorts(context, mmc), 8, 5,
                                      [&](const PlanIndex&, const PrintedPort& record) {
                                          const QVariant value = record.value(kNumberField);
                                          // The sheet leaves this cell blank, while the print
                                          // names the missing value.
                                          if (isEmptyByte(value))
                                              return noValue;
                                          // Two digits at least: "01" to "09", then "10" and up.
                                          return QStringLiteral("%1").arg(value.toInt() + 1, 2, 10,
                                                                          QLatin1Char('0'));
                                      });
    case 321:
        return print321(context);
    default:
        return {};
    }
}

// Works from the grid and not from the records, so it repeats the texts as shown, with no adding
// of 1.
Result<void> previewPortNumbers(PreviewContext& context, int mmc)
{
    // 310 and 320 preview in the shared block.
    if (mmc != 321)
        return {};
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        QString line = entryStart(gridprint::cell(grid, row, kStationCol));
        // Row 1 of the grid supplies the label in front of each text. Unlike print321, which
        // breaks after two entries, the shown columns of a port all go into one paragraph.
        for (const int col : gridprint::shownColumns(grid, grid.FixedCols()))
            line += fillLeft(gridprint::cell(grid, 1, col) + u':' + gridprint::cell(grid, row, col),
                             21);
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc300
