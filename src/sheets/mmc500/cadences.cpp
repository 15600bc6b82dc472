// The tone cadences 506 and the ring cadences 510: one row per item_info row
// that applies (its number, its name), one record per tone or ring keyed by
// that number. A cadence is two on/off pairs, in units of 50 ms for a tone
// (which also has a kind, shown as the MMC's item word) and of 100 ms for a
// ring. A tone or ring without a record shows the defaults its item_info
// row carries, which a save stores once a cell of the row is changed. The
// save writes only the rows changed, over their first records: a tone of
// another country, kind or version keeps its record, and a cell left as
// shown keeps its stored value.

#include <optional>

#include <QHash>
#include <QList>
#include <QStringList>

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
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc500/mmc500_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc500 {

namespace {

using printlines::fillLeft;

// The print tests the country and the kind only: a tone or ring that the
// database version leaves off the sheet is printed all the same.
bool printedCadence(const AppState& state, const dao::Recordset& itemInfo)
{
    static const QString anyVersion = QStringLiteral("0000099999");
    return CheckCountrySystemVersion(state, itemInfo.value(QStringLiteral("country")).toString(),
                                     itemInfo.value(QStringLiteral("System")).toString(),
                                     anyVersion);
}

constexpr int kToneSheet = 506;
constexpr int kCadencesNumberCol = 0;
constexpr int kCadencesNameCol = 1;
constexpr int kCadencesKindCol = 2; // 506 only
constexpr int kPairs = 4;           // first on, first off, second on, second off
constexpr int kCadencesLastValue = 255;

constexpr int kFirstText = 8616;
constexpr int kSecondText = 8617;
constexpr int kKindCaption = 2;
constexpr int kOnCaption = 10;
constexpr int kOffCaption = 11;

// What tells the two sheets apart.
struct Shape
{
    bool hasKind;     // field 1 the tone's kind, the counts from field 2
    int digits;       // of a count in the item_data
    bool emptyIsZero; // an emptied count stores 0, not its default
    int nameWidth;    // of the name in the print and the preview
    QString unit;     // in the print's labels
    QStringList previewLabels;

    int firstValueField() const { return hasKind ? 2 : 1; }
    int firstValueCol() const { return hasKind ? 3 : 2; }
};

const Shape& shapeOf(int mmc)
{
    static const Shape tone{
        true,
        3,
        false,
        14,
        QStringLiteral(" (50 msec) : "),
        {QStringLiteral("First On   (50msec) : "), QStringLiteral("First Off  (50msec) : "),
         QStringLiteral("Second On  (50msec) : "), QStringLiteral("Second Off (50msec) : ")}};
    static const Shape ring{
        false,
        2,
        true,
        11,
        QStringLiteral(" (100 msec) : "),
        {QStringLiteral("First On   (100msec): "), QStringLiteral("First Off  (100msec): "),
         QStringLiteral("Second On  (100msec): "), QStringLiteral("Second Off (100msec): ")}};
    return mmc == kToneSheet ? tone : ring;
}

dao::Recordset itemInfoRows(SheetInfoCache& info, int mmc)
{
    return info.rows(QStringLiteral("item_info"),
                     dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
}

// The defaults of an item: its kind (506) and its four counts, read from
// the item_data of the first item_info row of its number; none without one.
struct Defaults
{
    int kind = 0;
    QList<int> counts;
};

std::optional<Defaults> defaultsOf(dao::Recordset& itemInfo, const Shape& shape, int id)
{
    const int idField = itemInfo.fieldIndex(QStringLiteral("id"));
    const int dataField = itemInfo.fieldIndex(QStringLiteral("item_data"));
    for (itemInfo.moveFirst(); !itemInfo.isEOF(); itemInfo.moveNext()) {
        const QVariant rowId = itemInfo.value(idField);
        if (rowId.isNull() || rowId.toInt() != id)
            continue;
        const QString data = itemInfo.value(dataField).toString();
        Defaults defaults;
        int at = 0;
        if (shape.hasKind)
            defaults.kind = int(TextConv::leadingInteger(data.mid(at++, 1)));
        for (int k = 0; k < kPairs; ++k, at += shape.digits)
            defaults.counts << int(TextConv::leadingInteger(data.mid(at, shape.digits)));
        return defaults;
    }
    return std::nullopt;
}

QString shownNumber(const QVariant& value)
{
    return value.isNull() ? QString() : QString::number(value.toInt());
}

} // namespace

Result<void> displayCadences(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    const Shape& shape = shapeOf(mmc);
    Grid& grid = context.form.grdForm;
    storedvalue::ItemWords words(state, storedvalue::itemsOf(context));
    dao::Recordset itemInfo = itemInfoRows(context.info, mmc);
    // A table that cannot be read shows every item's defaults.
    auto stored = readFirstRecords(state.gWorkDb, mmc, 0);
    const FirstRecords none;
    const FirstRecords& records = stored ? *stored : none;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int number = int(TextConv::leadingInteger(grid.TextMatrix(row, kCadencesNumberCol)));
        if (const auto record = records.find(number); record != records.end()) {
            if (shape.hasKind) {
                const QVariant kind = record->value(1);
                grid.setShownValue(row, kCadencesKindCol,
                                   kind.isNull() ? QString() : words.text(kind.toInt()), kind);
            }
            for (int k = 0; k < kPairs; ++k) {
                const QVariant value = record->value(shape.firstValueField() + k);
                grid.setShownValue(row, shape.firstValueCol() + k, shownNumber(value), value);
            }
            continue;
        }
        const std::optional<Defaults> defaults = defaultsOf(itemInfo, shape, number);
        if (!defaults)
            continue;
        if (shape.hasKind)
            grid.setShownValue(row, kCadencesKindCol, words.text(defaults->kind),
                               storedvalue::noRecord());
        for (int k = 0; k < kPairs; ++k)
            grid.setShownValue(row, shape.firstValueCol() + k,
                               QString::number(defaults->counts.at(k)), storedvalue::noRecord());
    }
    if (!stored)
        return stored.error();
    return {};
}

// The changed rows, each over its item's first record (an item without one
// gets one): an item's later records and the fields the sheet does not
// show stay as they are.
Result<void> saveCadences(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    const Shape& shape = shapeOf(mmc);
    dao::Database& work = state.gWorkDb;
    const QString table = QString::number(mmc);
    auto fields = fieldsToWrite(work, mmc, shape.firstValueField() + kPairs - 1);
    if (!fields)
        return fields.error();
    dao::Recordset& items = storedvalue::itemsOf(context);
    dao::Recordset itemInfo = itemInfoRows(context.info, mmc);
    const Grid& grid = context.form.grdForm;

    QList<tablewrites::KeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        auto refused = [&](int col, saverefusal::Reason reason) {
            return saverefusal::refused(state, {mmc, grid, row, col}, reason, 0,
                                        kCadencesLastValue);
        };
        const std::optional<int> number =
            storedvalue::numberIn(grid.TextMatrix(row, kCadencesNumberCol), 0, kCadencesLastValue);
        if (!number)
            return refused(kCadencesNumberCol, saverefusal::Reason::OutOfRange);
        storedvalue::RowValues values(grid, row);
        if (shape.hasKind) {
            auto kind = values.add(fields->at(1).name, kCadencesKindCol, [&]() -> Result<QVariant> {
                // A blank kind is none, as a kind of none shows and prints.
                const QString word = grid.TextMatrix(row, kCadencesKindCol).trimmed();
                if (word.isEmpty())
                    return QVariant();
                const std::optional<int> id = storedvalue::itemIdOf(state, items, word);
                if (!id || *id < 0 || *id > kCadencesLastValue)
                    return refused(kCadencesKindCol, saverefusal::Reason::NotAWord);
                return QVariant(*id);
            });
            if (!kind)
                return kind;
        }
        const std::optional<Defaults> defaults = defaultsOf(itemInfo, shape, *number);
        for (int k = 0; k < kPairs; ++k) {
            const int col = shape.firstValueCol() + k;
            auto count =
                values.add(fields->at(shape.firstValueField() + k).name, col, [&]() -> Result<int> {
                    const QString cell = grid.TextMatrix(row, col);
                    std::optional<int> value;
                    if (cell.isEmpty() && !shape.emptyIsZero)
                        value = defaults ? defaults->counts.at(k) : 0;
                    else if (storedvalue::isBlank(cell))
                        value = 0;
                    else
                        value = storedvalue::startingNumberIn(cell, 0, kCadencesLastValue);
                    if (!value)
                        return refused(col, saverefusal::Reason::OutOfRange);
                    return *value;
                });
            if (!count)
                return count;
        }
        if (!values.allKept())
            records.append({*number, values.fields(), {}});
    }
    return tablewrites::updateOrAdd(work, table, fields->at(0).name, records);
}

// Three lines a tone, two a ring, for each item_info row that applies,
// whether or not it has a record. Each value prints as the sheet shows it:
// a stored 255 as "255", a Null left out, and a tone or ring without a
// record its defaults.
Result<void> printCadences(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    const AppState& state = context.state;
    const Shape& shape = shapeOf(mmc);
    const FirstRecords records = firstRecords(context.table, 0);
    const QString first = GetLangText(state, kFirstText);
    const QString second = GetLangText(state, kSecondText);
    const QString on = caption(state, context.captions, kOnCaption);
    const QString off = caption(state, context.captions, kOffCaption);
    auto pairText = [&](const QString& which, const QString& gap, const QStringList& counts,
                        int k) {
        const QString onLabel = which + gap + on + shape.unit + counts.at(k);
        return fillLeft(onLabel, 28) + which + gap + off + shape.unit + counts.at(k + 1);
    };

    dao::Recordset itemInfo = itemInfoRows(context.info, mmc);
    dao::Recordset defaultRows = itemInfoRows(context.info, mmc);
    for (itemInfo.moveFirst(); !itemInfo.isEOF(); itemInfo.moveNext()) {
        if (!printedCadence(state, itemInfo))
            continue;
        const int id = itemInfo.value(QStringLiteral("id")).toInt();
        const auto found = records.find(id);
        QString kind;
        QStringList counts;
        if (found != records.end()) {
            const QVariant storedKind = found->value(1);
            if (!storedKind.isNull())
                kind = GetItemTextById(state, context.items, storedKind.toInt());
            for (int k = 0; k < kPairs; ++k)
                counts << shownNumber(found->value(shape.firstValueField() + k));
        } else if (const std::optional<Defaults> defaults = defaultsOf(defaultRows, shape, id)) {
            kind = GetItemTextById(state, context.items, defaults->kind);
            for (const int count : defaults->counts)
                counts << QString::number(count);
        } else {
            counts = QStringList(kPairs, QString());
        }
        const QString name =
            fillLeft(storedvalue::trimmedText(itemInfo.value(QStringLiteral("name"))),
                     shape.nameWidth) +
            QStringLiteral(": ");
        if (shape.hasKind) {
            context.writeLine(name + caption(state, context.captions, kKindCaption) + u'(' + kind +
                              u')');
            context.writeLine(QString(16, u' ') + pairText(first, QStringLiteral("  "), counts, 0));
            context.writeLine(QString(16, u' ') + pairText(second, QStringLiteral(" "), counts, 2));
        } else {
            context.writeLine(name + pairText(first, QStringLiteral("  "), counts, 0));
            context.writeLine(QString(13, u' ') + pairText(second, QStringLiteral(" "), counts, 2));
        }
    }
    return {};
}

// The same lines from the sheet's cells, under fixed labels.
Result<void> previewCadences(PreviewContext& context, int mmc)
{
    const Shape& shape = shapeOf(mmc);
    const Grid& grid = context.grdPrint;
    const QStringList& labels = shape.previewLabels;
    auto pairText = [&](int row, int k) {
        const int col = shape.firstValueCol() + k;
        return fillLeft(labels.at(k) + gridprint::cell(grid, row, col), 30) + labels.at(k + 1) +
               gridprint::cell(grid, row, col + 1);
    };
    const QString name = QStringLiteral(": ");
    for (const int row : gridprint::shownRows(grid)) {
        const QString head =
            fillLeft(grid.TextMatrix(row, kCadencesNameCol), shape.nameWidth) + name;
        if (shape.hasKind) {
            context.doc.addParagraph(head + gridprint::cell(grid, row, kCadencesKindCol));
            context.doc.addParagraph(QString(16, u' ') + pairText(row, 0));
            context.doc.addParagraph(QString(16, u' ') + pairText(row, 2));
        } else {
            context.doc.addParagraph(head + pairText(row, 0));
            context.doc.addParagraph(QString(13, u' ') + pairText(row, 2));
        }
    }
    return {};
}

} // namespace mmc500
