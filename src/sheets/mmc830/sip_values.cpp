#include "sheets/mmc830/sip_values.h"

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/text/code_page.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/text_letters.h"
#include "sheets/common/shown_fields.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc830/card_records.h"
#include "shell/app_state.h"

namespace sipvalues {

namespace {

const QString kItem = QStringLiteral("item");

dao::Criteria itemIs(int item)
{
    return dao::Criteria().eq(kItem, item);
}

// A text spans one field a byte.
int spanCount(const itemrows::Row& row)
{
    return row.kind == itemrows::Kind::Text ? row.textBytes : itemrows::fieldCount(row);
}

// A single value whose Null shows the row's default, or blank: a row the
// page showed blank without a record shows so again from a Null.
bool nullShowsBlankDefault(const itemrows::Row& row)
{
    using itemrows::Kind;
    const bool single = row.kind == Kind::Code || row.kind == Kind::TwoValued ||
                        row.kind == Kind::Number || row.kind == Kind::OneBased;
    return single &&
           (row.empty == itemrows::Empty::RowDefault || row.empty == itemrows::Empty::Blank);
}

} // namespace

Result<singlerecord::Record> readItem(dao::Database& work, int item)
{
    auto rows = work.openTable(QString::number(kTable), itemIs(item));
    if (!rows)
        return rows.error();
    return singlerecord::first(*rows);
}

singlerecord::Record readItemOrEmpty(dao::Database& work, int item)
{
    auto record = readItem(work, item);
    return record ? *record : singlerecord::Record{};
}

Result<void> writeItem(dao::Database& work, int item, const singlerecord::Record& stored,
                       const QMap<int, QVariant>& changed)
{
    // Nothing changed: an item without a record keeps standing for its
    // defaults, and one with records keeps them as they are.
    if (changed.isEmpty() || (stored.exists() && !singlerecord::changes(stored, changed)))
        return {};
    // The fields written over the item's first record, the one its sheet
    // shows; a later record of the item is no part of the sheet and stays.
    tablewrites::KeyedRecord record{item, {}, {}};
    for (auto value = changed.cbegin(); value != changed.cend(); ++value) {
        const int position = value.key();
        if (position <= 0 || position >= stored.fields.size())
            continue;
        if (stored.exists() && tablewrites::sameStoredValue(stored.value(position), value.value()))
            continue;
        record.values.append({stored.fields.at(position).name, value.value()});
    }
    return tablewrites::updateOrAdd(work, QString::number(kTable), kItem, {record});
}

QString spanText(const AppState& state, const singlerecord::Record& record, int first, int count)
{
    QByteArray bytes;
    for (int field = first; field < first + count; ++field)
        if (const QVariant code = record.value(field); !code.isNull())
            bytes.append(char(code.toInt()));
    return CodePage::forLanguage(state.gUseLang).decode(bytes);
}

Result<void> storeSpan(const AppState& state, const saverefusal::Site& site, int first, int count,
                       QMap<int, QVariant>& fields)
{
    const QString cell = site.row < site.grid.Rows() && site.col < site.grid.Cols()
                             ? site.grid.TextMatrix(site.row, site.col).trimmed()
                             : QString();
    const CodePage codePage = CodePage::forLanguage(state.gUseLang);
    const QByteArray codes = codePage.encode(cell);
    // A character of two bytes cannot come back from one field.
    if (codes.size() != cell.size())
        return saverefusal::refused(state, site, textletters::wideLetterReason(state));
    if (codes.size() > count || codePage.decode(codes) != cell)
        return saverefusal::refused(state, site, saverefusal::Reason::TooLong);
    for (int i = 0; i < count; ++i)
        fields.insert(first + i, i < codes.size() ? int(quint8(codes.at(i))) : kCharBlank);
    return {};
}

QString pairText(const singlerecord::Record& record, int high)
{
    if (record.value(high).isNull() && record.value(high + 1).isNull())
        return QString();
    return QString::number(itemrows::pairValue(record, high));
}

std::optional<QString> shown(const itemrows::Row& row, const singlerecord::Record& record,
                             itemrows::Lookups& lookups)
{
    switch (row.kind) {
    case itemrows::Kind::Text:
        return spanText(lookups.state, record, row.field, row.textBytes).trimmed();
    case itemrows::Kind::Pair:
        return pairText(record, row.field);
    case itemrows::Kind::Address:
        return mmc830::dottedAt(record.values, row.field);
    default:
        return itemrows::shown(row, record, lookups);
    }
}

void markTextCells(SheetContext& context, itemrows::Rows rows)
{
    for (const itemrows::Row& row : rows)
        if (row.kind == itemrows::Kind::Text)
            context.window.oneByteCells.insert(QPoint(itemrows::kValueCol, row.row));
}

void showRows(SheetContext& context, itemrows::Rows rows, const singlerecord::Record& record,
              itemrows::Lookups& lookups)
{
    markTextCells(context, rows);
    Grid& grid = context.form.grdForm;
    for (const itemrows::Row& row : rows) {
        if (row.row >= grid.Rows())
            continue;
        const auto text = record.exists() ? sipvalues::shown(row, record, lookups)
                                          : itemrows::rowDefault(lookups, row.row);
        shownfields::show(grid, row.row, itemrows::kValueCol,
                          text.value_or(grid.TextMatrix(row.row, itemrows::kValueCol)),
                          record.exists() ? &record.values : nullptr, row.field, spanCount(row));
    }
}

Result<QMap<int, QVariant>> storedFields(SheetContext& context, int mmc, itemrows::Rows rows,
                                         const singlerecord::Record& stored,
                                         itemrows::Lookups& lookups)
{
    const Grid& grid = context.form.grdForm;
    QMap<int, QVariant> fields;
    if (itemrows::untouchedWithoutRecord(grid, rows, stored))
        return fields;
    for (const itemrows::Row& row : rows) {
        if (shownfields::kept(grid, row.row, itemrows::kValueCol, row.field, fields))
            continue;
        const saverefusal::Site site{mmc, grid, row.row, itemrows::kValueCol};
        const bool blank = row.row < grid.Rows() &&
                           grid.TextMatrix(row.row, itemrows::kValueCol).trimmed().isEmpty();
        // The record a save adds holds what the page showed: a row left
        // blank stays without a value, where its blank cell's value (0 of a
        // list) would show a word that was not there.
        if (blank && nullShowsBlankDefault(row) &&
            shownfields::keptWithoutRecord(grid, row.row, itemrows::kValueCol)) {
            fields.insert(row.field, QVariant());
            continue;
        }
        // A blank number is stored as two Nulls, which travel as the same
        // 255, 255 but show blank again, where 255, 255 would show 65535.
        if (row.kind == itemrows::Kind::Pair && blank) {
            fields.insert(row.field, QVariant());
            fields.insert(row.field + 1, QVariant());
            continue;
        }
        const auto done = row.kind == itemrows::Kind::Text
                              ? storeSpan(lookups.state, site, row.field, row.textBytes, fields)
                              : itemrows::store(row, site, stored, lookups, fields);
        if (!done)
            return done.error();
    }
    return fields;
}

} // namespace sipvalues
