// 830 and 8301, the LAN IP settings, each one record. 830 shows four
// addresses as rows of four octet cells; 8301 shows three addresses, a
// choice and the public address as dotted cells of one value column, and
// keeps the four bytes it does not show. A table without a record shows
// what it stands for, no address. An on-line save that changes the settings
// asks whether the link is to drop once the system has them.

#include <QList>

#include "platform/dao/database.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/card_catalogue.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/address_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/grid_rows.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_fields.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc830/card_list.h"
#include "sheets/mmc830/mmc830_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace mmc830 {

namespace {

using addresstexts::kOctets;

constexpr int kOctetSheet = 830;
constexpr int kAddressRows = 4;
constexpr int kIpChangeField = 16;

// 8301: the value column, the rows of its addresses with their first
// field, and the choice.
constexpr int kValueCol = 1;
struct AddressRow
{
    int row;
    int field;
};
constexpr AddressRow kAddresses8301[] = {{1, 0}, {2, 4}, {3, 8}, {5, 18}};
constexpr int kChoiceRow = 4;
constexpr int kChoiceField = 17;
constexpr int kChoiceListEnd = 99;

constexpr int kQuestionText = 2330;
constexpr int kQuestionTitle = 2331;
constexpr int kNeedsCardText = 9969;
constexpr int kNeedsAnyCardText = 9970;

// The print: the addresses as their rows, each a caption from 5 (830) or 2
// (8301) on; 8301 prints its choice and public address after its three.
constexpr int kPrintedAddresses = 3;
constexpr int kLanIpLabelWidth = 14;
constexpr int kFirstCaption830 = 5;
constexpr int kFirstCaption8301 = 2;
constexpr int kChoiceCaption = 5;
constexpr int kPublicCaption = 6;
constexpr int kLanIpPreviewWidth = 12;

bool octetSheet(int mmc)
{
    return mmc == kOctetSheet;
}

QVariantList octetsOf(const singlerecord::Record& record, int first)
{
    QVariantList octets;
    for (int i = 0; i < kOctets; ++i)
        octets << record.value(first + i);
    return octets;
}

// A Null octet shows 255, the byte the link carries for it.
void showOctets(Grid& grid, const singlerecord::Record& record)
{
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
            const QVariant stored = record.value(4 * r + c - 5);
            grid.setShownValue(r, c, addresstexts::octetText(stored), stored);
        }
}

void showValues(SheetContext& context, const singlerecord::Record& record)
{
    Grid& grid = context.form.grdForm;
    for (const AddressRow& address : kAddresses8301)
        shownfields::show(grid, address.row, kValueCol,
                          addresstexts::dotted(octetsOf(record, address.field)), &record.values,
                          address.field, kOctets);
    const QVariant choice = record.value(kChoiceField);
    shownfields::show(grid, kChoiceRow, kValueCol,
                      GetItemTextById(context.state, *context.items,
                                      storedvalue::isEmptyByte(choice) ? 0 : choice.toInt()),
                      &record.values, kChoiceField);
}

// A table without a record stands for its fields' defaults (no address:
// every octet Null), and shows them as a record holding them would: a save
// of the sheet left as shown writes nothing, and one typed address writes a
// record of that address alone.
singlerecord::Record shownRecord(singlerecord::Record record)
{
    if (!record.exists())
        for (const dao::FieldDef& field : record.fields)
            record.values << field.defaultValue;
    return record;
}

// A table without a record shows no data row where the system has no card
// the sheet goes by.
bool showsRows(AppState& state, int mmc, const singlerecord::Record& stored)
{
    return stored.exists() || (hasCardList(mmc, state.gSystemKind) &&
                               !cardList(state.gWorkDb, mmc, state.gSystemKind).isEmpty());
}

// What a sheet without rows waits for: the card it goes by, by name, or
// any card where every card of the layout will do.
QString cardNeeded(SheetContext& context, int mmc)
{
    AppState& state = context.state;
    const std::optional<QList<int>> ids = cardIdsOf(mmc, state.gSystemKind);
    if (!ids)
        return {};
    const CardCatalogue catalogue(context);
    QStringList names;
    for (int id : *ids)
        if (const QString name = catalogue.cardName(id); !name.isEmpty())
            names << name;
    return names.isEmpty()
               ? GetLangText(state, kNeedsAnyCardText)
               : GetLangText(state, kNeedsCardText).arg(names.join(QStringLiteral(", ")));
}

// The four octets of an 830 row: a row left blank stores four Nulls; a row
// with only some octets is refused, as is an octet out of 0 to 255. An
// octet left as shown keeps what it was shown from.
Result<QVariantList> rowOctets(SheetContext& context, int mmc, int row)
{
    const Grid& grid = context.form.grdForm;
    QList<int> blank;
    for (int c = 1; c <= kOctets; ++c)
        if (!grid.storedValue(row, c) && storedvalue::isBlank(grid.TextMatrix(row, c)))
            blank << c;
    if (blank.size() == kOctets)
        return QVariantList(kOctets, QVariant());
    if (!blank.isEmpty())
        return saverefusal::refused(context.state, {mmc, grid, row, blank.first()},
                                    saverefusal::Reason::Incomplete);
    QVariantList octets;
    for (int c = 1; c <= kOctets; ++c) {
        if (const auto kept = grid.storedValue(row, c)) {
            octets << *kept;
            continue;
        }
        const auto octet = addresstexts::octet(grid.TextMatrix(row, c));
        if (!octet)
            return saverefusal::refused(context.state, {mmc, grid, row, c},
                                        saverefusal::Reason::OutOfRange, 0, 255);
        octets << *octet;
    }
    return octets;
}

Result<void> octetFields(SheetContext& context, int mmc, QMap<int, QVariant>& fields)
{
    const Grid& grid = context.form.grdForm;
    for (int r = grid.FixedRows(); r < grid.Rows() && r <= kAddressRows; ++r) {
        auto octets = rowOctets(context, mmc, r);
        if (!octets)
            return octets.error();
        for (int i = 0; i < kOctets; ++i)
            fields.insert(4 * (r - 1) + i, octets->at(i));
    }
    return {};
}

Result<void> valueFields(SheetContext& context, int mmc, QMap<int, QVariant>& fields)
{
    const Grid& grid = context.form.grdForm;
    for (const AddressRow& address : kAddresses8301) {
        if (shownfields::kept(grid, address.row, kValueCol, address.field, fields))
            continue;
        auto octets =
            addresstexts::storedOctets(context.state, {mmc, grid, address.row, kValueCol});
        if (!octets)
            return octets.error();
        for (int i = 0; i < kOctets; ++i)
            fields.insert(address.field + i, octets->at(i));
    }
    if (shownfields::kept(grid, kChoiceRow, kValueCol, kChoiceField, fields))
        return {};
    const QString choice = grid.TextMatrix(kChoiceRow, kValueCol);
    if (storedvalue::isBlank(choice)) {
        fields.insert(kChoiceField, 0);
        return {};
    }
    const auto id = storedvalue::itemIdIn(context.state, storedvalue::itemsOf(context), choice, 0,
                                          kChoiceListEnd);
    if (!id)
        return saverefusal::refused(context.state, {mmc, grid, kChoiceRow, kValueCol},
                                    saverefusal::Reason::NotAWord);
    fields.insert(kChoiceField, *id);
    return {};
}

// On-line, whether the link drops once the system has the settings; the
// flag follows only a save that is written, and the question comes only
// with a change.
int askIpChange(SheetContext& context)
{
    AppState& state = context.state;
    if (!state.gOnLine)
        return 0;
    if (!context.ui.messages().askYesNo(GetLangText(state, kQuestionText),
                                        GetLangText(state, kQuestionTitle)))
        return 0;
    context.afterCommit.add([&state] { state.gDropLinkAfterSave = true; });
    return 1;
}

QString entry(const QString& label, const QString& value)
{
    return printlines::fillLeft(u' ' + label, kLanIpLabelWidth) + QStringLiteral(": ") + value;
}

} // namespace

Result<void> displayLanIp(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    // Kinds without a card list show nothing; the dispatcher says so.
    if (!hasCardList(mmc, context.state.gSystemKind))
        return {};
    Grid& grid = context.form.grdForm;
    gridrows::alignLeft(grid);
    const singlerecord::Record stored = singlerecord::readOrEmpty(context.state.gWorkDb, mmc);
    if (!showsRows(context.state, mmc, stored)) {
        grid.setRows(grid.FixedRows());
        context.window.noDataBecause = cardNeeded(context, mmc);
        return {};
    }
    const singlerecord::Record record = shownRecord(stored);
    if (octetSheet(mmc))
        showOctets(grid, record);
    else
        showValues(context, record);
    return {};
}

Result<void> saveLanIp(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    context.state.gDropLinkAfterSave = false;
    auto stored = singlerecord::read(context.state.gWorkDb, mmc);
    if (!stored)
        return stored.error();
    QMap<int, QVariant> fields;
    if (auto read =
            octetSheet(mmc) ? octetFields(context, mmc, fields) : valueFields(context, mmc, fields);
        !read)
        return read;
    // Untouched, the sheet writes nothing, sends nothing and asks nothing.
    if (!singlerecord::changes(*stored, fields))
        return {};
    fields.insert(kIpChangeField, askIpChange(context));
    return singlerecord::write(context.state.gWorkDb, mmc, *stored, fields);
}

Result<void> printLanIp(PrintFileContext& context, int mmc)
{
    const AppState& state = context.state;
    const singlerecord::Record stored = singlerecord::first(context.table);
    if (!showsRows(context.state, mmc, stored)) {
        portsheet::printNoRows(context);
        return {};
    }
    const singlerecord::Record record = shownRecord(stored);
    const bool octets = octetSheet(mmc);
    auto caption = [&](int id) {
        return GetItemTextById(state, context.captions, id);
    };
    // Each address as its sheet shows it: 830 octet by octet, 8301 whole.
    auto address = [&](int field) {
        return octets ? addresstexts::fourOctets(octetsOf(record, field))
                      : addresstexts::dotted(octetsOf(record, field));
    };
    if (octets) {
        for (int i = 0; i < kAddressRows; ++i)
            context.writeLine(entry(caption(kFirstCaption830 + i), address(4 * i)));
        return {};
    }
    for (int i = 0; i < kPrintedAddresses; ++i)
        context.writeLine(entry(caption(kFirstCaption8301 + i), address(4 * i)));
    const QVariant choice = record.value(kChoiceField);
    context.writeLine(
        entry(caption(kChoiceCaption),
              GetItemTextById(state, context.items,
                              storedvalue::isEmptyByte(choice) ? 0 : choice.toInt())));
    context.writeLine(entry(caption(kPublicCaption), address(kAddresses8301[3].field)));
    return {};
}

Result<void> previewLanIp(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        const QString value =
            octetSheet(mmc) ? gridprint::ip(grid, row, 1) : gridprint::cell(grid, row, kValueCol);
        context.doc.addParagraph(
            printlines::fillLeft(gridprint::cell(grid, row, 0), kLanIpPreviewWidth) +
            QStringLiteral(": ") + value);
    }
    return {};
}

} // namespace mmc830
