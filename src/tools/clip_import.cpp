#include "tools/clip_import.h"

#include <QVariant>

#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "tools/import_frame.h"
#include "tools/list_import.h"

namespace {

constexpr int kClipImportNumberField = 0;
constexpr int kTextField = 1;
// The digits of the number column and the bytes of the text column.
constexpr int kNumberLength = 14;
constexpr int kTextLength = 16;

const QString kNumber = QStringLiteral("number");

} // namespace

Result<void> importClipTranslation(ImportRun& run)
{
    const QList<int> numbered =
        withoutLongKeys(run, rowsWithKey(run, kClipImportNumberField, kNotANumber),
                        kClipImportNumberField, kNumberLength);
    // A text the file cannot hold leaves the row with nothing to store:
    // the stored entry keeps its text, and no entry is made without one.
    const QList<int> usable = withHeldTexts(run, numbered, kTextField);
    auto opened = openListForImport(run, std::nullopt, usable.size());
    if (!opened)
        return opened.error();
    if (!*opened)
        return {};
    dao::Recordset& list = **opened;
    ListKeys keys(list, kNumber);
    keys.planEntries(run, usable, kClipImportNumberField);
    for (const int row : usable) {
        const QString number = run.text(row, kClipImportNumberField);
        const auto added = keys.editOrAdd(number);
        if (!added)
            return added.error();
        if (auto set = list.setValue(1, number); !set)
            return set;
        if (const std::optional<QVariant> text = run.textForField(row, kTextField, kTextLength))
            if (auto set = list.setValue(2, *text); !set)
                return set;
        if (auto updated = list.update(); !updated)
            return updated;
        run.stored();
    }
    return renumberList(run, std::nullopt, kNumber, clipListEntries(run.state().gSystemKind));
}
