// The dated periods 515: a list of entries for the whole system, each a
// year (stored less 2000) and two pairs of month and day. The grid has one
// fixed column, the entry's number, and five data columns for fields 1 to
// 5. The save puts the complete rows first and fills the rest of the list
// with empty entries (255); a row short of some of its five values refuses
// the save. The table is read by position: its columns are the version-up's.

#include <algorithm>
#include <optional>

#include <QHash>
#include <QList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "platform/text/conversions.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/clock_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc500/mmc500_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc500 {

namespace {

using clocktexts::twoDigits;
using printlines::fillLeft;

constexpr int kDatedPeriodsSheet = 515;
constexpr int kDatedPeriodsEntryField = 0;
constexpr int kValues = 5; // fields 1 to 5
constexpr int kDatedPeriodsYearBase = 2000;
constexpr int kDatedPeriodsLastValue = 254; // 255 is no value
constexpr int kPrintedEntries = 10;
constexpr int kEntryCaption = 0;
constexpr int kYearCaption = 1;
constexpr int kDatedPeriodsFirstPairCaption = 2;
constexpr int kSecondPairCaption = 4;

// "03-27", "  -05" or "03-" for a pair with a value missing, "" for none.
QString pairText(const QVariant& first, const QVariant& second)
{
    const bool noFirst = storedvalue::isEmptyByte(first);
    const bool noSecond = storedvalue::isEmptyByte(second);
    if (noFirst && noSecond)
        return QString();
    return (noFirst ? QStringLiteral("  ") : twoDigits(first.toInt())) + u'-' +
           (noSecond ? QString() : twoDigits(second.toInt()));
}

} // namespace

Result<void> displayDatedPeriods(SheetContext& context, int, int, int)
{
    Grid& grid = context.form.grdForm;
    auto stored = readFirstRecords(context.state.gWorkDb, kDatedPeriodsSheet, 0);
    const FirstRecords none;
    const FirstRecords& entries = stored ? *stored : none;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int entry = row - grid.FixedRows();
        grid.setTextMatrix(row, 0, QString::number(entry + 1));
        const auto record = entries.find(entry);
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            const int field = col - grid.FixedCols() + 1;
            const QVariant value = record != entries.end() ? record->value(field) : QVariant();
            QString shown;
            if (!storedvalue::isEmptyByte(value))
                shown = QString::number(value.toInt() + (field == 1 ? kDatedPeriodsYearBase : 0));
            grid.setShownValue(row, col, shown,
                               record != entries.end() ? value : storedvalue::noRecord());
        }
    }
    if (!stored)
        return stored.error();
    return {};
}

Result<void> saveDatedPeriods(SheetContext& context, int, int, int)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const Grid& grid = context.form.grdForm;
    const int first = grid.FixedCols();
    if (grid.Cols() < first + kValues)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("MMC 515: the sheet lacks columns for the five values")};
    auto record = [&](int entry, const QVariantList& values) {
        keyedrecords::Positioned record{{kDatedPeriodsEntryField, entry}};
        for (int k = 0; k < kValues; ++k)
            record.append({k + 1, values.at(k)});
        return record;
    };
    QList<keyedrecords::Positioned> records;
    bool anyEdited = false;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        // An entry left as shown keeps its stored values, those its cells
        // cannot say included.
        QVariantList kept;
        bool rowKept = true;
        for (int col = first; col < first + kValues; ++col) {
            const std::optional<QVariant> value = grid.storedValue(row, col);
            rowKept = rowKept && value;
            if (value && !storedvalue::isNoRecord(*value))
                kept << *value;
        }
        anyEdited = anyEdited || !rowKept;
        if (rowKept && kept.size() == kValues) {
            if (std::any_of(kept.begin(), kept.end(),
                            [](const QVariant& v) { return !storedvalue::isEmptyByte(v); }))
                records.append(record(int(records.size()), kept));
            continue;
        }
        // A cell left as shown from a record keeps what it holds, so an
        // entry the sheet shows half filled saves as it stands; a blank
        // cell beside filled ones that was emptied, or has no record
        // behind it, refuses the save.
        int filled = 0;
        for (int col = first; col < first + kValues; ++col)
            if (!storedvalue::isBlank(grid.TextMatrix(row, col)))
                ++filled;
        if (filled == 0)
            continue;
        // The numbers first, so that one its field cannot hold is what the
        // save names, whatever the rest of the entry holds.
        QVariantList values;
        int blankCol = -1;
        for (int col = first; col < first + kValues; ++col) {
            const std::optional<QVariant> keptValue = grid.storedValue(row, col);
            if (keptValue && !storedvalue::isNoRecord(*keptValue)) {
                values << *keptValue;
                continue;
            }
            if (storedvalue::isBlank(grid.TextMatrix(row, col))) {
                if (blankCol < 0)
                    blankCol = col;
                values << QVariant();
                continue;
            }
            const int base = col == first ? kDatedPeriodsYearBase : 0;
            const auto value = storedvalue::startingNumberIn(grid.TextMatrix(row, col), base,
                                                             base + kDatedPeriodsLastValue);
            if (!value)
                return saverefusal::refused(state, {kDatedPeriodsSheet, grid, row, col},
                                            saverefusal::Reason::OutOfRange, base,
                                            base + kDatedPeriodsLastValue);
            values << *value - base;
        }
        if (blankCol >= 0)
            return saverefusal::refused(state, {kDatedPeriodsSheet, grid, row, blankCol},
                                        saverefusal::Reason::Incomplete);
        records.append(record(int(records.size()), values));
    }
    if (!anyEdited)
        return {};
    // The list closes up over the entries the grid shows; an entry past
    // them, and a later record of an entry, stay as stored.
    const QVariantList empty(kValues, EmptyByte);
    const int shownEntries = grid.Rows() - grid.FixedRows();
    for (int entry = int(records.size()); entry < shownEntries; ++entry)
        records.append(record(entry, empty));
    return keyedrecords::closeUpRecords(work, kDatedPeriodsSheet, {},
                                        {kDatedPeriodsEntryField, shownEntries}, records);
}

// Entries 1 to 10, a line each; an entry without a record prints its
// values blank, as the sheet shows it.
Result<void> printDatedPeriods(PrintFileContext& context, int)
{
    context.printItemCount = 1;
    const AppState& state = context.state;
    const FirstRecords entries = firstRecords(context.table, 0);
    auto label = [&](int id) {
        return caption(state, context.captions, id) + QStringLiteral(": ");
    };
    for (int entry = 0; entry < kPrintedEntries; ++entry) {
        const QVariantList record = entries.value(entry);
        const QVariant year = record.value(1);
        context.writeLine(
            caption(state, context.captions, kEntryCaption) + QStringLiteral(" : ") +
            twoDigits(entry + 1) + QStringLiteral(" ==> ") +
            fillLeft(label(kYearCaption) +
                         (storedvalue::isEmptyByte(year)
                              ? QString()
                              : QString::number(year.toInt() + kDatedPeriodsYearBase)),
                     20) +
            fillLeft(label(kDatedPeriodsFirstPairCaption) +
                         pairText(record.value(2), record.value(3)),
                     20) +
            fillLeft(label(kSecondPairCaption) + pairText(record.value(4), record.value(5)), 20));
    }
    return {};
}

// "( 1) 2005.03.27 ~ 2005.10.30" for each complete row, numbered from 1;
// rows the range choice left out are read too.
Result<void> previewDatedPeriods(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    const int first = grid.FixedCols();
    if (grid.Cols() < first + kValues)
        return {};
    auto part = [&](int row, int col) {
        return u'.' + twoDigits(int(TextConv::leadingInteger(grid.TextMatrix(row, col))));
    };
    int number = 1;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        bool complete = true;
        for (int col = first; col < first + kValues; ++col)
            complete = complete && !gridprint::cell(grid, row, col).isEmpty();
        if (!complete)
            continue;
        const QString year = gridprint::cell(grid, row, first);
        context.doc.addParagraph(u'(' + printlines::fillRight(QString::number(number), 2) +
                                 QStringLiteral(") ") + year + part(row, first + 1) +
                                 part(row, first + 2) + QStringLiteral(" ~ ") + year +
                                 part(row, first + 3) + part(row, first + 4));
        ++number;
    }
    return {};
}

} // namespace mmc500
