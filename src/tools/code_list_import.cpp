#include "tools/code_list_import.h"

#include <QVariant>

#include "platform/text/conversions.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "tools/import_frame.h"
#include "tools/list_import.h"

namespace {

constexpr int kCodeField = 0;
constexpr int kClassField = 1;
constexpr int kCodeListImportTenantColumn = 1;
constexpr int kCodeColumn = 2;
constexpr int kClassColumn = 3;
// Classes are typed 1 to 30 and stored one less.
constexpr int kHighestClass = 30;

/// What one code list takes on the file's system kind.
struct CodeRules
{
    QString codeName;
    int shortest = 0;
    int longest = 0;
    int limit = 0;
};

CodeRules rulesOf(int mmc, int kind)
{
    const bool small = inKinds(kind, 1, 4) || inKinds(kind, 9, 16) || inKinds(kind, 30, 33);
    const bool large = inKinds(kind, 5, 8) || inKinds(kind, 34, 37);
    if (mmc == 707)
        return {QStringLiteral("auth_code"), 4, large ? 10 : 4, small ? 250 : large ? 450 : 30};
    return {QStringLiteral("code"), 0, 12, small ? 500 : large ? 1000 : 200};
}

/// The stored class of a row: typed 1 to 30 become 0 to 29, an empty cell,
/// an unmapped field or a number over 30 give 0; below 1 fits no class.
Result<int> classOf(const ImportRun& run, int row)
{
    const QString text = run.text(row, kClassField);
    if (text.isEmpty())
        return 0;
    const qint64 typed = TextConv::leadingInteger(text);
    if (typed > kHighestClass)
        return 0;
    if (typed < 1)
        return run.cellError(row, kClassField);
    return int(typed - 1);
}

} // namespace

Result<void> importCodeList(ImportRun& run)
{
    const CodeRules rules = rulesOf(run.mmc(), run.state().gSystemKind);
    // A code longer than its field is skipped: cut, it would be another code.
    const QList<int> usable =
        withoutLongKeys(run, rowsWithKey(run, kCodeField, kNotANumber), kCodeField, rules.longest);
    auto opened = openListForImport(run, run.tenantIndex(), usable.size());
    if (!opened)
        return opened.error();
    if (!*opened)
        return {};
    dao::Recordset& list = **opened;
    ListKeys keys(list, rules.codeName);
    for (const int row : usable) {
        const QString key = run.text(row, kCodeField);
        // A code too short to use is kept as an entry without one.
        std::optional<QString> code;
        if (key.size() >= rules.shortest)
            code = key;
        else
            run.storedInPart(row, kCodeField, kCodeTooShort);
        const auto added = keys.editOrAdd(code);
        if (!added)
            return added.error();
        if (*added)
            if (auto set = list.setValue(kCodeListImportTenantColumn, run.tenantIndex()); !set)
                return set;
        if (auto set = list.setValue(kCodeColumn, code ? QVariant(*code) : QVariant()); !set)
            return set;
        if (run.mmc() == 707) {
            const auto storedClass = classOf(run, row);
            if (!storedClass)
                return storedClass.error();
            if (auto set = list.setValue(kClassColumn, *storedClass); !set)
                return set;
        }
        if (auto updated = list.update(); !updated)
            return updated;
        run.stored();
    }
    return renumberList(run, run.tenantIndex(), rules.codeName, rules.limit);
}
