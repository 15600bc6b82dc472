// The weekly time table of a tenant (711): per week row four time bands of
// an hour, a minute and a value shown from 1. A band without a record shows
// its country's default; the save writes the bands changed in place, and a
// band that still reads as it showed keeps its record, or stays without
// one (its defaults are what no record means). A typed hour is 0 to 23 and a
// typed minute 0 to 59; a time a file holds beyond those is kept while its
// cell is left as shown, and a field without a value (Null or 255) stays
// as it is while its cell reads blank. The print shows each band as the
// sheet does.

#include <climits>
#include <optional>
#include <utility>

#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/clock_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc710/entry_rows.h"
#include "sheets/mmc710/mmc710_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc710 {

namespace {

constexpr int kTimeTableMmc = 711;
constexpr int kBands = 4;
constexpr int kColsPerBand = 3;
constexpr int kValueOfBand = 3;
constexpr int kFirstValueField = 3;
constexpr int kTimeTableValueField = 5;
constexpr int kWeekRows = 7;
constexpr int kFirstWeekCaption = 26;
// A byte whose 255 means no value holds 0 to 254.
constexpr int kTimeTableHighestByte = 254;
// The highest hour and minute a cell takes.
constexpr int kTimeTableHighest[] = {23, 59};
constexpr int kTimeTablePrintItemWidth = 17;
constexpr int kPreviewTimeWidth = 8;
constexpr int kTimeTablePreviewValueWidth = 15;
constexpr int kPreviewBandsPerLine = 2;
const QString kWeekNo = QStringLiteral("week_no");
const QString kTimeNo = QStringLiteral("time_no");
const QString kFields[] = {QStringLiteral("time_hour"), QStringLiteral("time_minute"),
                           QStringLiteral("time_value")};

int bandCol(int band)
{
    return band * kColsPerBand + 1;
}

// Countries 3, 13, 18 and 24 open with a band from 0:00 and one to 23:59.
QStringList defaultBand(const AppState& state, int band)
{
    static const QList<int> countries = {3, 13, 18, 24};
    if (countries.contains(state.gCountryCode)) {
        if (band == 0)
            return {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")};
        if (band == 1)
            return {QStringLiteral("23"), QStringLiteral("59"), QStringLiteral("1")};
    }
    return {QString(), QString(), QString()};
}

// The first record of each band of a tenant's week row.
Result<QHash<int, keyedrecords::Values>> weekRow(AppState& state, int tenant, int week)
{
    return keyedrecords::firstRecordsBy(
        state.gWorkDb, kTimeTableMmc, kTimeNo,
        dao::Criteria().eq(tenantrecords::kTenantNo, tenant).eq(kWeekNo, week));
}

// A band as its cells show it: the hour, the minute and the value from 1;
// a band without a record shows its country's default.
QStringList shownBand(const AppState& state, const keyedrecords::Values* record, int band)
{
    if (!record)
        return defaultBand(state, band);
    QStringList cells;
    for (int i = 0; i < kColsPerBand; ++i)
        cells << shownByte(record->value(kFirstValueField + i), i + 1 == kValueOfBand ? 1 : 0);
    return cells;
}

// "(" + caption + "hh-mm:v)" of the band's cells, two blanks for an hour
// or a minute not set and " )" for no value.
QString printedBand(const QString& caption, const QStringList& cells)
{
    auto part = [](const QString& shown) {
        return shown.isEmpty() ? QStringLiteral("  ") : clocktexts::twoDigits(shown.toInt());
    };
    const QString& value = cells.at(2);
    return caption + u'(' + part(cells.at(0)) + u'-' + part(cells.at(1)) + u':' +
           (value.isEmpty() ? QStringLiteral(" )") : value + u')');
}

// "hh:mm" of two cells that both begin with a number, else empty.
QString previewTime(const Grid& grid, int row, int col)
{
    const auto number = [&](int c) {
        return storedvalue::startingNumberIn(gridprint::cell(grid, row, c), INT_MIN, INT_MAX);
    };
    const std::optional<int> hour = number(col);
    const std::optional<int> minute = number(col + 1);
    if (!hour || !minute)
        return {};
    return clocktexts::twoDigits(*hour) + u':' + clocktexts::twoDigits(*minute);
}

} // namespace

Result<void> displayTimeTable(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    // A table that cannot be read shows every band by its country's default.
    Result<void> read;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        auto records = weekRow(state, tenant, row - grid.FixedRows());
        if (!records)
            read = records.error();
        const QHash<int, keyedrecords::Values> none;
        const QHash<int, keyedrecords::Values>& week = records ? *records : none;
        for (int band = 0; band < kBands; ++band) {
            const auto found = week.constFind(band);
            const QStringList cells =
                shownBand(state, found == week.cend() ? nullptr : &*found, band);
            for (int i = 0; i < kColsPerBand; ++i)
                grid.setShownValue(row, bandCol(band) + i, cells.at(i),
                                   found == week.cend() ? storedvalue::noRecord()
                                                        : found->value(kFirstValueField + i));
        }
    }
    return read;
}

Result<void> saveTimeTable(SheetContext& context, int, int tenant, int)
{
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        // The row's stored bands, read once a band of it was changed.
        std::optional<QHash<int, keyedrecords::Values>> week;
        for (int band = 0; band < kBands; ++band) {
            tablewrites::MultiKeyedRecord record{{tenant, row - grid.FixedRows(), band}, {}, {}};
            // A band left as shown is left as stored (or without a record).
            bool kept = true;
            for (int i = 0; i < kColsPerBand; ++i)
                kept = kept && grid.storedValue(row, bandCol(band) + i).has_value();
            if (kept)
                continue;
            if (!week) {
                auto stored = weekRow(state, tenant, row - grid.FixedRows());
                if (!stored)
                    return stored.error();
                week = std::move(*stored);
            }
            const auto found = week->constFind(band);
            for (int i = 0; i < kColsPerBand; ++i) {
                const saverefusal::Site site{kTimeTableMmc, grid, row, bandCol(band) + i};
                if (const std::optional<QVariant> shown =
                        keptcells::keptValue(grid, row, site.col)) {
                    record.values.append({kFields[i], *shown});
                    continue;
                }
                // A stored time beyond the clock is kept only while its cell
                // is left as shown: typed again, it is refused.
                const Result<QVariant> value =
                    i + 1 == kValueOfBand ? storedByte(state, site, 1, kTimeTableHighestByte + 1, 1)
                                          : storedByte(state, site, 0, kTimeTableHighest[i]);
                if (!value)
                    return value.error();
                // A blank cell over a field without a value leaves it as
                // stored: a Null stays Null.
                if (found != week->cend() && storedvalue::isEmptyByte(*value) &&
                    storedvalue::isEmptyByte(found->value(kFirstValueField + i))) {
                    record.values.append({kFields[i], found->value(kFirstValueField + i)});
                    continue;
                }
                record.values.append({kFields[i], *value});
            }
            records.append(record);
        }
    }
    return tablewrites::updateOrAdd(state.gWorkDb, QString::number(kTimeTableMmc),
                                    {tenantrecords::kTenantNo, kWeekNo, kTimeNo}, records);
}

// Per tenant its heading, then per week row its caption and the four bands
// of 17 characters as the sheet shows them.
Result<void> printTimeTable(PrintFileContext& context, int)
{
    AppState& state = context.state;
    for (int tenant = 0; tenant < 2; ++tenant) {
        context.writeLine(tenantrecords::heading(state, tenant));
        for (int week = 0; week < kWeekRows; ++week) {
            auto records = weekRow(state, tenant, week);
            if (!records)
                return records.error();
            QString line = GetItemTextById(state, context.captions, kFirstWeekCaption + week) +
                           QStringLiteral(": ");
            for (int band = 0; band < kBands; ++band) {
                const auto found = records->constFind(band);
                line += printlines::fillLeft(
                    printedBand(
                        GetItemTextById(state, context.captions, bandCol(band)),
                        shownBand(state, found == records->cend() ? nullptr : &*found, band)),
                    kTimeTablePrintItemWidth);
            }
            context.writeLine(line);
        }
    }
    return {};
}

// Every row, hidden or not, in two lines of two bands: "<band>: " and the
// time in 8, then "<value caption>: <value>" in 15.
Result<void> previewTimeTable(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    const QString continuation(6, u' ');
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        QString line = u'(' + gridprint::cell(grid, row, 0) + QStringLiteral(") ");
        for (int band = 0; band < kBands; ++band) {
            const int col = bandCol(band);
            line +=
                gridprint::header(grid, col) + QStringLiteral(": ") +
                printlines::fillLeft(previewTime(grid, row, col), kPreviewTimeWidth) +
                printlines::fillLeft(gridprint::header(grid, col + 2, 1) + QStringLiteral(": ") +
                                         gridprint::cell(grid, row, col + 2),
                                     kTimeTablePreviewValueWidth);
            if ((band + 1) % kPreviewBandsPerLine == 0) {
                context.doc.addParagraph(line);
                line = continuation;
            }
        }
    }
    return {};
}

} // namespace mmc710
