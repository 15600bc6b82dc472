#include "tools/clip_import.h"

#include <QVariant>

#include "shell/app_state.h"
#include "tools/import_frame.h"
#include "tools/list_import.h"

namespace {

constexpr int kClipImportNumberField = 0;
constexpr int kTextField = 1;
// The widths of the number and text columns.
constexpr int kNumberLength = 14;
constexpr int kTextLength = 16;

const QString kNumber = QStringLiteral("number");

} // namespace

Result<void> importClipTranslation(ImportRun& run)
{
    const QList<int> usable = rowsWithKey(run, kClipImportNumberField, kNotANumber);
    auto opened = openListForImport(run, std::nullopt, usable.size());
    if (!opened)
        return opened.error();
    if (!*opened)
        return {};
    dao::Recordset& list = **opened;
    ListKeys keys(list, kNumber);
    for (const int row : usable) {
        // Looked up as stored, so a number longer than the column finds the
        // entry its cut form made and never adds a second one.
        const QString number = run.text(row, kClipImportNumberField).left(kNumberLength);
        const auto added = keys.editOrAdd(number);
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
        run.stored();
    }
    return renumberList(run, std::nullopt, kNumber,
                        kindListLimit(run.state().gSystemKind, 400, 1500, 350, 200));
}
