#include <algorithm>
#include <map>

#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/key_extension.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc720/key_programming.h"
#include "sheets/mmc720/mmc720_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc720 {

using keys::KeyFunctions;
using keys::KeyTable;
using keys::kFirstKeySet;
using keys::StoredKey;

namespace {

constexpr int kEntriesPerLine = 3;
constexpr int kNameWidth = 11;
constexpr int kNoKeysText = 2247;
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

    // The keys that have a function, three to a line, each line from one
    // blank on. A last line of that blank alone is written too.
    void write(const QList<StoredKey>& keys)
    {
        printlines::EntryLines lines(kEntriesPerLine, m_context.writeLine, QStringLiteral(" "));
        for (const StoredKey& key : keys)
            if (!storedvalue::isEmptyByte(key.feat))
                lines.add(entry(key));
        lines.finish();
        m_context.printItemCount = lines.count();
    }

private:
    QString entry(const StoredKey& key) const
    {
        const int number = key.keyNo + 1;
        const QString label =
            number >= 0 && number < 10 ? u'0' + QString::number(number) : QString::number(number);
        const int feat = key.feat.toInt();
        const QString extension = storedvalue::isEmptyWord(key.ext)
                                      ? QString()
                                      : m_extensions.text(feat, key.ext.toInt());
        return label + u'(' + printlines::fillLeft(m_functions.lastName(feat), kNameWidth) +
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

// Every key set that applies here, in id order, the sets the sheet does
// not offer included; one without keys says so on its heading line.
void printKeySets(KeyEntries& entries, PrintFileContext& context, const KeysByOwner& sets)
{
    struct KeySet
    {
        int id = 0;
        QString name;
    };
    QList<KeySet> applicable;
    dao::Recordset rows = context.info.rows(QStringLiteral("item_info"),
                                            dao::Criteria()
                                                .eq(QStringLiteral("mmc_no"), keys::kKeyItemsMmc)
                                                .ge(QStringLiteral("id"), kFirstKeySet)
                                                .le(QStringLiteral("id"), kLastKeySet));
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext())
        if (rowApplies(context.state, rows))
            applicable.append({rows.value(QStringLiteral("id")).toInt(),
                               rows.value(QStringLiteral("name")).toString().trimmed()});
    std::stable_sort(applicable.begin(), applicable.end(),
                     [](const KeySet& a, const KeySet& b) { return a.id < b.id; });

    for (const KeySet& set : applicable) {
        const QString heading = u'(' + set.name + QStringLiteral(") ");
        const auto found = sets.find(set.id - kFirstKeySet);
        if (found == sets.end()) {
            context.writeLine(heading + GetLangText(context.state, kNoKeysText));
            continue;
        }
        context.writeLine(heading);
        entries.write(found->second);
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
