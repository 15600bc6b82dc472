// 838: a numbered list of IP addresses, grid row r showing entry r - 1 by
// its entry_no. The save edits the entries of the grid's rows in place and
// adds those that have no record and were typed; entries past the grid stay
// as they are.

#include <system_error>

#include <QList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/address_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/shown_fields.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc830/mmc830_cases.h"
#include "shell/app_state.h"

namespace mmc830 {

namespace {

const QString kEntryField = QStringLiteral("entry_no");
constexpr int kAddressCol = 1;
constexpr int kFirstOctet = 2;
constexpr int kAddressEntriesPreviewWidth = 25;
constexpr int kAddressEntriesPreviewPerLine = 3;
constexpr int kTwoDigits = 10;

// The octets sit side by side from field 2 on; mid() stops at the record's end, so a short record
// gives fewer of them.
QVariantList octetsOf(const keyedrecords::Values& record)
{
    return record.mid(kFirstOctet, addresstexts::kOctets);
}

} // namespace

// Reads the records once into a map by entry_no, then looks up each grid row there, so gaps in the
// numbering come out as blank rows.
Result<void> displayAddressEntries(SheetContext& context, int mmc, int, int)
{
    // A table that cannot be read shows every entry blank.
    QHash<int, keyedrecords::Values> entries;
    if (auto read = keyedrecords::firstRecordsBy(context.state.gWorkDb, mmc, kEntryField))
        entries = *read;
    Grid& grid = context.form.grdForm;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        // The label counts from the grid row, the key from zero: row 1 is labelled "1" and shows
        // entry_no 0.
        grid.setTextMatrix(r, 0, QString::number(r));
        const auto found = entries.constFind(r - 1);
        const bool has = found != entries.constEnd();
        // The record goes in with its octet fields so that a save can tell a cell left as shown
        // from a typed one; nullptr marks a row without a record.
        shownfields::show(grid, r, kAddressCol,
                          has ? addresstexts::dotted(octetsOf(*found)) : QString(),
                          has ? &*found : nullptr, kFirstOctet, addresstexts::kOctets);
    }
    return {};
}

// Gathers the rows first and writes them in one call at the end, so a refused address returns
// before anything is written.
Result<void> saveAddressEntries(SheetContext& context, int mmc, int, int)
{
    dao::Database& work = context.state.gWorkDb;
    auto fields = work.fields(QString::number(mmc));
    if (!fields)
        return fields.error();
    // Checked before the loop because fields->at() below needs a position that exists.
    if (fields->size() < kFirstOctet + addresstexts::kOctets)
        return Error{std::make_error_code(std::errc::invalid_argument),
                     QStringLiteral("MMC %1 has no address fields").arg(mmc)};
    const Grid& grid = context.form.grdForm;
    QList<tablewrites::KeyedRecord> records;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        // An entry without a record left as shown gets none.
        if (shownfields::keptWithoutRecord(grid, r, kAddressCol))
            continue;
        QMap<int, QVariant> kept;
        QVariantList octets;
        if (shownfields::kept(grid, r, kAddressCol, kFirstOctet, kept)) {
            // QMap hands out its values in ascending key order, so the octets line up with the
            // field positions they are paired with below.
            octets = kept.values();
        } else {
            auto typed = addresstexts::storedOctets(context.state, {mmc, grid, r, kAddressCol});
            if (!typed)
                return typed.error();
            octets = *typed;
        }
        // Must mirror the r - 1 of the display, or an edit would land on a neighbouring entry.
        tablewrites::KeyedRecord record{r - 1, {}, {}};
        for (int i = 0; i < addresstexts::kOctets; ++i)
            record.values.append({fields->at(kFirstOctet + i).name, octets.at(i)});
        records << record;
    }
    return tablewrites::updateOrAdd(work, QString::number(mmc), kEntryField, records);
}

Result<void> previewAddressEntries(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    printlines::EntryLines lines(kAddressEntriesPreviewPerLine, [&context](const QString& line) {
        context.doc.addParagraph(line);
    });
    for (const int row : gridprint::shownRows(grid)) {
        const QString key = gridprint::cell(grid, row, 0);
        // Key "7" becomes "07: " and "12" stays "12: "; a key that is no number converts to 0 and
        // gets the zero too.
        const QString entry = (key.toDouble() < kTwoDigits ? QStringLiteral("0") : QString()) +
                              key + QStringLiteral(": ") + gridprint::cell(grid, row, kAddressCol);
        lines.add(printlines::fillLeft(entry, kAddressEntriesPreviewWidth));
    }
    // Comes after the last add(), as the row count need not be a multiple of three.
    lines.finish();
    return {};
}

} // namespace mmc830
