#include "tools/clip_import.h"

#include <QVariant>

#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "tools/import_frame.h"
#include "tools/list_import.h"

namespace {

constexpr int kNumberField = 0;
constexpr int kTextField = 1;
// The widths of the number and text columns.
constexpr int kNumberLength = 14;
constexpr int kTextLength = 16;

const QString kNumber = QStringLiteral("number");

/// The entries the kind's list holds; nothing on a kind without a limit.
std::optional<int> entryLimit(int kind)
{
    if (inKinds(kind, 1, 4) || inKinds(kind, 30, 33))
        return 400;
    if (inKinds(kind, 5, 8) || inKinds(kind, 34, 37))
        return 1500;
    if (inKinds(kind, 9, 16))
        return 350;
    if (inKinds(kind, 17, 21))
        return 200;
    return std::nullopt;
}

} // namespace

Result<void> importClipTranslation(ImportRun& run)
{
    const QList<int> usable = numericKeyRows(run, kNumberField);
    auto opened = openListForImport(run, {}, usable.size());
    if (!opened)
        return opened.error();
    if (!*opened)
        return {};
    dao::Recordset& list = **opened;
    for (const int row : usable) {
        // Looked up as stored, so a number longer than the column finds the
        // entry its cut form made and never adds a second one.
        const QString number = run.text(row, kNumberField).left(kNumberLength);
        const auto added = editOrAdd(list, dao::Criteria().eq(kNumber, number));
        if (!added)
            return added.error();
        if (auto set = list.setValue(1, number); !set)
            return set;
        const QString text = run.text(row, kTextField);
        const QVariant value = text.isEmpty() ? QVariant() : QVariant(text.left(kTextLength));
        if (auto set = list.setValue(2, value); !set)
            return set;
        if (auto updated = list.update(); !updated)
            return updated;
    }
    return renumberList(run, {}, kNumber, entryLimit(run.state().gSystemKind));
}
