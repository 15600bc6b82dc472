#include "tools/name_import.h"

#include <QVariant>

#include "shell/lookups.h"
#include "tools/import_frame.h"

namespace {

constexpr int kNameImportNumberField = 0;
constexpr int kNameImportNameField = 1;
// The name columns hold 11 bytes.
constexpr int kNameImportNameBytes = 11;

const QString kNameImportPortNo = QStringLiteral("port_no");

// The number's title and text, then the stored name beside the new one.
QString question(ImportRun& run, int row, const QString& stored, const QString& name)
{
    return run.title(kNameImportNumberField) + QStringLiteral(" : ") +
           run.text(row, kNameImportNumberField) + u'\n' +
           GetLangText(run.state(), kStoredAndNew).arg(stored, name);
}

} // namespace

Result<void> importNames(ImportRun& run)
{
    const auto devices = run.lineTypeDevices(run.mmc());
    if (!devices)
        return devices.error();
    dao::Recordset& table = run.table();
    for (int row = 0; row < run.rowCount() && !run.abandoned(); ++row) {
        const std::optional<int> port = portOfRow(run, row, kNameImportNumberField, *devices);
        if (!port)
            continue;
        // A name the file cannot hold, or one the workbook holds no value of,
        // is never written: not over a stored name, whatever the prompt
        // would be answered, and not as a record with no name. Nothing else
        // of the row is stored, so it is skipped.
        if (!run.readable(row, kNameImportNameField)) {
            run.skipped(row, kNameImportNameField, kNoStoredValue);
            continue;
        }
        if (!run.holdsText(row, kNameImportNameField)) {
            run.skipped(row, kNameImportNameField, kLetterLacking);
            continue;
        }

        const QString name = run.text(row, kNameImportNameField);
        if (!table.findFirst(dao::Criteria().eq(kNameImportPortNo, *port))) {
            if (auto added = table.addNew(); !added)
                return added;
            if (auto set = table.setValue(0, *port); !set)
                return set;
        } else {
            const QString stored = table.value(1).toString().trimmed();
            // A stored name is only replaced when the user says so, or has
            // said so for all; an answer for all holds for equal names too.
            // An empty cell clears a stored name only on its own Yes, the
            // question showing what it would clear.
            bool write = true;
            if (!stored.isEmpty()) {
                const std::optional<bool> forAll = run.answerForAll();
                if (forAll)
                    write = *forAll && !name.isEmpty();
                else if (stored != name)
                    write = run.overwrite(question(run, row, stored, name));
            }
            if (!write) {
                run.skipped(row, kNameImportNumberField, kEntryKept);
                continue;
            }
            if (auto edited = table.edit(); !edited)
                return edited;
        }
        if (const std::optional<QVariant> text =
                run.textForField(row, kNameImportNameField, kNameImportNameBytes))
            if (auto set = table.setValue(1, *text); !set)
                return set;
        if (auto updated = table.update(); !updated)
            return updated;
        run.stored();
    }
    return {};
}
