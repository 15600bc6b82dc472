// Key programming: the keys of a station (722) and of a key set (723), their
// display, save (a key set that was changed goes on to its stations), print
// to file and preview.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "platform/result.h"
#include "platform/text/conversions.h"
#include "print/print_lines.h"
#include "sheet/key_extension.h"
#include "sheet/plan_index.h"
#include "sheet/port_array.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc720/mmc720_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc720::keys {

/// The item_info rows of the key functions (ids below 320) and the key sets
/// (320 on).
constexpr int kKeyItemsMmc = 7223;
constexpr int kFirstKeySet = 320;

/// The key functions: the item_info rows of 7223 below 320 that apply to
/// the country, system kind and version, read once.
class KeyFunctions
{
public:
    KeyFunctions(const AppState& state, SheetInfoCache& info);

    /// The trimmed name of the function's first row, as the sheet shows
    /// it; "" when no row has the id.
    QString name(int id) const;
    /// The name of its last row: the print to file has always taken that
    /// one where a function has several.
    QString lastName(int id) const;
    /// The function whose name is `name` (trimmed, without regard to case):
    /// the first row that carries it.
    std::optional<int> idOf(const QString& name) const;

private:
    struct Function
    {
        int id = 0;
        QString name;
    };
    QList<Function> m_functions; // in table order
};

/// One stored key. Table 722 keys a station's port and keeps the function
/// before the extension; table 723 keys a key set and keeps them the other
/// way round. Both are read by position.
struct StoredKey
{
    int owner = 0; // port (722) or key set (723)
    int keyNo = 0; // from 0; the sheet shows key keyNo + 1
    QVariant feat; // Null or 255: no function
    QVariant ext;  // Null or 32767: no extension
};

/// The key table of a sheet and where its fields stand.
struct KeyTable
{
    QString name;
    int featPosition = 2;
    int extPosition = 3;

    static KeyTable of(int mmc);
};

/// The keys of one owner in table order, or of every owner (none) sorted
/// by owner and key number.
Result<QList<StoredKey>> readKeys(dao::Database& work, const KeyTable& table,
                                  std::optional<int> owner);

} // namespace mmc720::keys

namespace mmc720::keys {

KeyFunctions::KeyFunctions(const AppState& state, SheetInfoCache& info)
{
    dao::Recordset rows =
        info.rows(QStringLiteral("item_info"), dao::Criteria()
                                                   .eq(QStringLiteral("mmc_no"), kKeyItemsMmc)
                                                   .lt(QStringLiteral("id"), kFirstKeySet));
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext())
        if (rowApplies(state, rows))
            m_functions.append({rows.value(QStringLiteral("id")).toInt(),
                                rows.value(QStringLiteral("name")).toString().trimmed()});
}

QString KeyFunctions::name(int id) const
{
    const auto found = std::find_if(m_functions.cbegin(), m_functions.cend(),
                                    [id](const Function& function) { return function.id == id; });
    return found == m_functions.cend() ? QString() : found->name;
}

QString KeyFunctions::lastName(int id) const
{
    const auto found = std::find_if(m_functions.crbegin(), m_functions.crend(),
                                    [id](const Function& function) { return function.id == id; });
    return found == m_functions.crend() ? QString() : found->name;
}

std::optional<int> KeyFunctions::idOf(const QString& name) const
{
    const QString wanted = name.trimmed();
    for (const Function& function : m_functions)
        if (QString::compare(function.name, wanted, Qt::CaseInsensitive) == 0)
            return function.id;
    return std::nullopt;
}

KeyTable KeyTable::of(int mmc)
{
    if (mmc == 723)
        return {QStringLiteral("723"), 3, 2};
    return {QStringLiteral("722"), 2, 3};
}

Result<QList<StoredKey>> readKeys(dao::Database& work, const KeyTable& table,
                                  std::optional<int> owner)
{
    const QString ownerField = columnAt(work, table.name, 0);
    const QString keyField = columnAt(work, table.name, 1);
    dao::Criteria where;
    QList<dao::OrderBy> order;
    if (owner)
        where.eq(ownerField, *owner);
    else
        order = {{ownerField}, {keyField}};
    auto rows = work.openTable(table.name, where, order);
    if (!rows)
        return rows.error();
    QList<StoredKey> keys;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
        keys.append({rows->value(0).toInt(), rows->value(1).toInt(),
                     rows->value(table.featPosition), rows->value(table.extPosition)});
    return keys;
}

} // namespace mmc720::keys

namespace mmc720 {

using keys::KeyFunctions;
using keys::KeyTable;
using keys::StoredKey;

namespace {

constexpr int kKeyRowHeight = 350;
constexpr int kNoneWordText = 10000;
constexpr int kFunctionCol = 1;
constexpr int kExtensionCol = 2;

// The station or key set the group index picks, whichever list the sheet has.
struct KeyOwner
{
    int owner = 0; // port of the station, or number of the key set
    int device = 0;
    int keyCount = 0;
};

std::optional<KeyOwner> ownerAt(const SheetData& data, int mmc, int group)
{
    if (mmc == 723) {
        if (group < 0 || group >= data.gKeySetList.size())
            return std::nullopt;
        const KeySetEntry& set = data.gKeySetList.at(group);
        return KeyOwner{set.keyset, set.device, set.key_count};
    }
    if (group < 0 || group >= data.gKeyStationList.size())
        return std::nullopt;
    const KeyStationEntry& station = data.gKeyStationList.at(group);
    return KeyOwner{station.port_no, station.device, station.key_count};
}

// The first stored record of each key number, as the sheet shows it.
QHash<int, StoredKey> firstOfEachKey(const QList<StoredKey>& stored)
{
    QHash<int, StoredKey> keys;
    for (const StoredKey& key : stored)
        if (!keys.contains(key.keyNo))
            keys.insert(key.keyNo, key);
    return keys;
}

// Telephones of these types have no keys behind some rows of the layout;
// the rows stay (and are saved) but do not show.
bool isMissingKey(int device, int row)
{
    if (device != 49 && device != 50)
        return false;
    return row == 29 || row == 30 || (device == 50 && row >= 11 && row <= 20);
}

void hideMissingKeys(Grid& grid, int device)
{
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (isMissingKey(device, row))
            grid.setRowHeight(row, 0);
}

// What a display or save reads once: the owner's stored keys, the key
// functions and the extension texts over the numbering plan.
struct KeyRun
{
    SheetContext& context;
    int mmc;
    KeyOwner owner;
    KeyTable table;
    QHash<int, StoredKey> stored;
    KeyFunctions functions;
    KeyExtensions extensions;

    static Result<KeyRun> open(SheetContext& context, int mmc, const KeyOwner& owner)
    {
        const KeyTable table = KeyTable::of(mmc);
        auto stored = keys::readKeys(context.state.gWorkDb, table, owner.owner);
        if (!stored)
            return stored.error();
        auto plan = PlanIndex::read(context.state.gWorkDb);
        if (!plan)
            return plan.error();
        return KeyRun{context,
                      mmc,
                      owner,
                      table,
                      firstOfEachKey(*stored),
                      KeyFunctions(context.state, context.info),
                      KeyExtensions(context.state, context.info, std::move(*plan))};
    }

    // The extension text the display shows for a stored key.
    QString shownExtension(const StoredKey& key) const
    {
        if (storedvalue::isEmptyByte(key.feat) || storedvalue::isEmptyWord(key.ext))
            return QString();
        return extensions.text(key.feat.toInt(), key.ext.toInt());
    }
};

// A stored value and the one a save would write over it are the same.
bool sameStored(const QVariant& stored, const QVariant& saved)
{
    if (stored.isNull() || saved.isNull())
        return stored.isNull() == saved.isNull();
    return stored.toInt() == saved.toInt();
}

// One key as the save writes it.
struct SavedKey
{
    int keyNo = 0;
    QVariant feat = EmptyByte;
    QVariant ext = EmptyWord;
};

// Why a typed extension cannot be stored, by what the function's
// extension is: a station, a name of an extension item or a number.
saverefusal::Reason extensionRefusal(const KeyExtensions& extensions, int function)
{
    if (extensions.isStation(function))
        return saverefusal::Reason::NotAStation;
    if (extensions.isName(function))
        return saverefusal::Reason::NotAWord;
    return saverefusal::Reason::OutOfRange;
}

Result<SavedKey> keyOfRow(const KeyRun& run, int row, const QString& noneWord)
{
    const AppState& state = run.context.state;
    const Grid& grid = run.context.form.grdForm;
    auto isNone = [&noneWord](const QString& cell) {
        return cell.isEmpty() || (!noneWord.isEmpty() && cell == noneWord);
    };
    // Column 0 holds the key number the display wrote: the key's identity.
    SavedKey key{int(TextConv::leadingInteger(grid.TextMatrix(row, 0))) - 1};
    // A key left as shown keeps its stored function and extension, also
    // ones the sheet has no word for.
    const std::optional<QVariant> keptFeat = keptcells::keptValue(grid, row, kFunctionCol);
    const std::optional<QVariant> keptExt = keptcells::keptValue(grid, row, kExtensionCol);
    if (keptFeat && keptExt) {
        key.feat = *keptFeat;
        key.ext = *keptExt;
        return key;
    }

    // An extension left as shown blank keeps its stored value whatever
    // becomes of the function (a key without a function shows none): only
    // the function was changed. One shown with a text is read under the
    // function the key now has.
    if (keptExt)
        key.ext = *keptExt;

    // A function left as shown keeps its code, also one without a word here
    // (shown blank): only its extension was changed.
    std::optional<int> feat;
    if (keptFeat) {
        if (storedvalue::isEmptyByte(*keptFeat))
            return key;
        feat = keptFeat->toInt();
    } else {
        const QString function = grid.TextMatrix(row, kFunctionCol).trimmed();
        if (isNone(function))
            return key;
        feat = run.functions.idOf(function);
        if (!feat)
            return saverefusal::refused(state, {run.mmc, grid, row, kFunctionCol},
                                        saverefusal::Reason::NotAWord);
    }
    key.feat = *feat;
    const int featId = *feat;

    const QString extension = grid.TextMatrix(row, kExtensionCol).trimmed();
    if (isNone(extension))
        return key;
    // A cell still showing what the display wrote keeps its value, so that a
    // number two stations share, or a name two items carry, stays as it was.
    const auto stored = run.stored.constFind(key.keyNo);
    if (stored != run.stored.cend() && !storedvalue::isEmptyByte(stored->feat) &&
        stored->feat.toInt() == featId && !storedvalue::isEmptyWord(stored->ext) &&
        run.shownExtension(*stored) == extension) {
        key.ext = stored->ext.toInt();
        return key;
    }
    if (const std::optional<int> value = run.extensions.value(featId, extension)) {
        key.ext = *value;
        return key;
    }
    return saverefusal::refused(state, {run.mmc, grid, row, kExtensionCol},
                                extensionRefusal(run.extensions, featId), -32768, 32767);
}

// Writes keys of one owner over the first record of each key number, or
// adds one where the key has none; the owner's other records (keys the
// sheet does not reach, a key's later records) stay as they are.
Result<void> writeKeys(dao::Database& work, const KeyTable& table, int owner,
                       const QList<SavedKey>& keys)
{
    const QString featField = columnAt(work, table.name, table.featPosition);
    const QString extField = columnAt(work, table.name, table.extPosition);
    QList<tablewrites::MultiKeyedRecord> records;
    for (const SavedKey& key : keys)
        records.append(
            {QVariantList{owner, key.keyNo}, {{featField, key.feat}, {extField, key.ext}}, {}});
    return tablewrites::updateOrAdd(
        work, table.name, QStringList{columnAt(work, table.name, 0), columnAt(work, table.name, 1)},
        records);
}

// The ports of the plan with exactly this device, in port order.
QList<int> portsOfDevice(const PlanIndex& plan, int device)
{
    QList<int> ports;
    for (const PlanIndex::Record& record : plan.records())
        if (record.device == device)
            ports.append(record.port);
    std::stable_sort(ports.begin(), ports.end());
    return ports;
}

// The stations that use a key set: these telephone types are matched by
// their own device; any other key set goes to every device type that has
// as many keys.
QList<int> stationsOfKeySet(SheetContext& context, const PlanIndex& plan, const KeyOwner& set)
{
    static const QList<int> ownDevice = {26, 39, 49, 50};
    if (ownDevice.contains(set.device))
        return portsOfDevice(plan, set.device);

    QList<int> devices;
    dao::Recordset types = context.info.rows(
        QStringLiteral("device_define"), dao::Criteria().eq(QStringLiteral("port"), set.keyCount));
    for (types.moveFirst(); !types.isEOF(); types.moveNext()) {
        const int device = types.value(0).toInt();
        if (!devices.contains(device) && rowApplies(context.state, types))
            devices.append(device);
    }
    std::stable_sort(devices.begin(), devices.end());
    QList<int> ports;
    for (const int device : devices)
        ports << portsOfDevice(plan, device);
    return ports;
}

// ApplyKeySetToStations: the key set's layout as its table holds it goes
// to every station that uses the key set, key by key: each key of the
// layout over the station's first record of that key, or a new one. Only
// the keys that differ are written; a station's keys the layout has none
// for, and a key's later records, stay as they are. A key set without keys
// leaves the stations' keys alone.
Result<void> applyKeySetToStations(const KeyRun& run)
{
    dao::Database& work = run.context.state.gWorkDb;
    auto layout = keys::readKeys(work, run.table, run.owner.owner);
    if (!layout)
        return layout.error();
    if (layout->isEmpty())
        return {};
    const KeyTable stations = KeyTable::of(722);
    // A key's first record is the one its sheet shows.
    QList<StoredKey> shown;
    QSet<int> keyNumbers;
    for (const StoredKey& key : std::as_const(*layout))
        if (!keyNumbers.contains(key.keyNo)) {
            keyNumbers.insert(key.keyNo);
            shown.append(key);
        }
    QList<keyedrecords::Positioned> records;
    for (const int port : stationsOfKeySet(run.context, run.extensions.plan(), run.owner))
        for (const StoredKey& key : std::as_const(shown))
            records.append({{0, port},
                            {1, key.keyNo},
                            {stations.featPosition, key.feat},
                            {stations.extPosition, key.ext}});
    return keyedrecords::writeByKey(work, 722, {0, 1}, records);
}

} // namespace

Result<void> displayKeys(SheetContext& context, int mmc, int group)
{
    const std::optional<KeyOwner> owner = ownerAt(context.data, mmc, group);
    if (!owner)
        return {}; // no station or key set: the grid keeps its layout
    Grid& grid = context.form.grdForm;
    auto run = KeyRun::open(context, mmc, *owner);
    if (!run) {
        // Show no keys rather than another station's.
        grid.setRows(grid.FixedRows());
        return run.error();
    }

    grid.setRows(owner->keyCount + 1);
    grid.clearScrollable();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        grid.setRowHeight(row, kKeyRowHeight);
        const auto stored = run->stored.constFind(row - 1);
        if (stored == run->stored.cend()) {
            grid.setShownValue(row, kFunctionCol, QString(), storedvalue::noRecord());
            grid.setShownValue(row, kExtensionCol, QString(), storedvalue::noRecord());
            continue;
        }
        grid.setShownValue(row, kFunctionCol,
                           storedvalue::isEmptyByte(stored->feat)
                               ? QString()
                               : run->functions.name(stored->feat.toInt()),
                           stored->feat);
        grid.setShownValue(row, kExtensionCol, run->shownExtension(*stored), stored->ext);
    }
    grid.setRowHeightMin(0);
    hideMissingKeys(grid, owner->device);
    return {};
}

Result<void> saveKeys(SheetContext& context, int mmc, int group)
{
    const std::optional<KeyOwner> owner = ownerAt(context.data, mmc, group);
    if (!owner)
        return {};
    const Grid& grid = context.form.grdForm;
    // Keys left as shown are left as stored, and a key set left so goes to
    // no station: the stations keep their own keys.
    if (keptcells::allKept(grid, kFunctionCol, kExtensionCol))
        return {};
    auto run = KeyRun::open(context, mmc, *owner);
    if (!run)
        return run.error();

    // Every changed row first, hidden ones included: a refused cell writes
    // nothing.
    const QString noneWord = GetLangText(context.state, kNoneWordText).trimmed();
    QList<SavedKey> keys;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (grid.storedValue(row, kFunctionCol) && grid.storedValue(row, kExtensionCol))
            continue;
        auto key = keyOfRow(*run, row, noneWord);
        if (!key)
            return key.error();
        const auto stored = run->stored.constFind(key->keyNo);
        if (stored == run->stored.cend()) {
            // A key without a record given nothing stays without one.
            if (storedvalue::isEmptyByte(key->feat) && storedvalue::isEmptyWord(key->ext))
                continue;
        } else if (sameStored(stored->feat, key->feat) && sameStored(stored->ext, key->ext)) {
            continue;
        }
        keys.append(*key);
    }
    // Nothing differs: a key set goes to its stations only when it changed.
    if (keys.isEmpty())
        return {};
    if (auto written = writeKeys(context.state.gWorkDb, run->table, owner->owner, keys); !written)
        return written;
    if (mmc == 723)
        return applyKeySetToStations(*run);
    return {};
}

} // namespace mmc720

namespace mmc720 {

using keys::KeyFunctions;
using keys::KeyTable;
using keys::kFirstKeySet;
using keys::StoredKey;

namespace {

constexpr int kEntriesPerLine = 3;
constexpr int kNameWidth = 11;
constexpr int kLastKeySet = 340;

// The key entries of the print file. A field longer than its width is
// written whole: the entry grows rather than lose a digit or a letter.
class KeyEntries
{
public:
    KeyEntries(PrintFileContext& context, KeyFunctions functions, KeyExtensions extensions,
               int extWidth)
        : m_context(context), m_functions(std::move(functions)),
          m_extensions(std::move(extensions)), m_extWidth(extWidth)
    {}

    const PlanIndex& plan() const { return m_extensions.plan(); }

    // The keys that have a function and the keys the sheet shows (as it
    // shows them: a key without a function has an empty entry), in key
    // order, three to a line, each line from one blank on. A last line of
    // that blank alone is written too.
    void write(const QList<StoredKey>& keys, const QList<int>& shownKeys = {})
    {
        printlines::EntryLines lines(kEntriesPerLine, m_context.writeLine, QStringLiteral(" "));
        QSet<int> written;
        auto shown = shownKeys.cbegin();
        auto writeShownBefore = [&](int keyNo) {
            for (; shown != shownKeys.cend() && *shown < keyNo; ++shown)
                if (!written.contains(*shown))
                    lines.add(entry(StoredKey{0, *shown, {}, {}}));
        };
        for (const StoredKey& key : keys) {
            writeShownBefore(key.keyNo);
            const bool hasFunction = !storedvalue::isEmptyByte(key.feat);
            // The sheet shows the first record of a key.
            if (hasFunction || (shownKeys.contains(key.keyNo) && !written.contains(key.keyNo))) {
                lines.add(entry(key));
                written.insert(key.keyNo);
            }
        }
        writeShownBefore(std::numeric_limits<int>::max());
        lines.finish();
        m_context.printItemCount = lines.count();
    }

private:
    QString entry(const StoredKey& key) const
    {
        const int number = key.keyNo + 1;
        const QString label =
            number >= 0 && number < 10 ? u'0' + QString::number(number) : QString::number(number);
        if (storedvalue::isEmptyByte(key.feat))
            return label + u'(' + QString(kNameWidth + m_extWidth, u' ') + QStringLiteral(")     ");
        const int feat = key.feat.toInt();
        const QString extension = storedvalue::isEmptyWord(key.ext)
                                      ? QString()
                                      : m_extensions.text(feat, key.ext.toInt());
        // A name as wide as its place keeps a blank before the extension.
        return label + u'(' + printlines::fillLeft(m_functions.lastName(feat) + u' ', kNameWidth) +
               printlines::fillLeft(extension, m_extWidth) + QStringLiteral(")     ");
    }

    PrintFileContext& m_context;
    KeyFunctions m_functions;
    KeyExtensions m_extensions;
    int m_extWidth;
};

// The stored keys of every owner, each in key order.
using KeysByOwner = std::map<int, QList<StoredKey>>;

KeysByOwner byOwner(const QList<StoredKey>& keys)
{
    KeysByOwner owners;
    for (const StoredKey& key : keys)
        owners[key.owner].append(key);
    return owners;
}

// A station is printed when its port is in the plan with a device and a
// tenant-1 number; the heading is that number.
void printStations(KeyEntries& entries, PrintFileContext& context, const KeysByOwner& stations)
{
    const PlanIndex& plan = entries.plan();
    for (const auto& [port, keys] : stations) {
        const std::optional<int> device = plan.device(port);
        const QString number = plan.number(port, 0);
        if (!device || *device == EmptyByte || number.isEmpty())
            continue;
        context.writeLine(u'(' + printlines::fillRight(number, 4) + QStringLiteral(") "));
        entries.write(keys);
    }
}

// The keys (from 0) the sheet of a key set shows: its key count, less the
// keys its telephone type does not have.
QList<int> shownKeysOf(const KeySetEntry& set)
{
    QList<int> keys;
    for (int keyNo = 0; keyNo < set.key_count; ++keyNo)
        if (!isMissingKey(set.device, keyNo + 1))
            keys.append(keyNo);
    return keys;
}

// Every key set that applies here, in id order, the sets the sheet does
// not offer included, with every key a sheet of the set shows; one with
// no key to show or stored prints its heading alone.
void printKeySets(KeyEntries& entries, PrintFileContext& context, const KeysByOwner& sets)
{
    struct KeySet
    {
        int id = 0;
        QString name;
        KeySetEntry entry;
    };
    QList<KeySet> applicable;
    dao::Recordset rows = context.info.rows(QStringLiteral("item_info"),
                                            dao::Criteria()
                                                .eq(QStringLiteral("mmc_no"), keys::kKeyItemsMmc)
                                                .ge(QStringLiteral("id"), kFirstKeySet)
                                                .le(QStringLiteral("id"), kLastKeySet));
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext())
        if (rowApplies(context.state, rows)) {
            const int id = rows.value(QStringLiteral("id")).toInt();
            applicable.append({id, rows.value(QStringLiteral("name")).toString().trimmed(),
                               keySetEntryOf(id, rows.value(5).toString())});
        }
    std::stable_sort(applicable.begin(), applicable.end(),
                     [](const KeySet& a, const KeySet& b) { return a.id < b.id; });

    for (const KeySet& set : applicable) {
        const QString heading = u'(' + set.name + QStringLiteral(") ");
        const auto found = sets.find(set.id - kFirstKeySet);
        context.writeLine(heading);
        entries.write(found == sets.end() ? QList<StoredKey>() : found->second,
                      shownKeysOf(set.entry));
    }
}

} // namespace

Result<void> printKeys(PrintFileContext& context, int mmc)
{
    dao::Database& work = context.state.gWorkDb;
    const KeyTable table = KeyTable::of(mmc);
    auto stored = keys::readKeys(work, table, std::nullopt);
    if (!stored)
        return stored.error();
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();
    KeyEntries entries(context, KeyFunctions(context.state, context.info),
                       KeyExtensions(context.state, context.info, std::move(*plan)),
                       mmc == 723 ? 5 : 7);
    const KeysByOwner owners = byOwner(*stored);
    if (mmc == 723)
        printKeySets(entries, context, owners);
    else
        printStations(entries, context, owners);
    return {};
}

// The keys shown on the sheet, four to a line: "(  7) name ext".
Result<void> previewKeys(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    doc.addParagraph(gridprint::groupLine(context.sheet));
    printlines::EntryLines lines(4, [&doc](const QString& line) { doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid)) {
        const QString text = gridprint::cell(grid, row, 1) + u' ' + gridprint::cell(grid, row, 2);
        lines.add(u'(' + printlines::fillRight(gridprint::cell(grid, row, 0), 3) +
                  QStringLiteral(") ") + printlines::fillLeft(text, 16));
    }
    lines.finish();
    return {};
}

} // namespace mmc720
