/*
 * Builds the database of a converted system by copying the template file and then editing a single
 * file_info row in the copy. The row is edited inside a transaction, which is committed last. A
 * step that fails returns its error at once, so each later step can rely on the ones before it.
 */
#include "tools/conversion/target_database.h"

#include <QFileInfo>

#include "files/config_files.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/settings/program_paths.h"
#include "tools/conversion/conversion_request.h"

namespace {

// A text of blanks only trims to empty and gives an invalid QVariant, while " 12 " gives "12".
QVariant trimmedOrNull(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
}

} // namespace

Result<void> CreateTargetDatabase(const ConversionRequest& request, const QString& path)
{
    const QString source = ProgramPaths::templateDbPath();
    if (!QFileInfo::exists(source))
        return makeError(FilesErrc::TemplateMissing, source);
    if (auto copied = dao::Database::copyFile(source, path); !copied)
        return copied;
    auto db = dao::Database::open(path);
    if (!db)
        return db.error();
    // Covers the row edit alone: the copied file lies outside the transaction.
    auto transaction = db->transaction();
    if (!transaction)
        return transaction.error();
    auto rows = db->openTable(QStringLiteral("file_info"),
                              dao::Criteria().eq(QStringLiteral("System_id"), request.TargetKind));
    if (!rows)
        return rows.error();
    if (rows->isEOF())
        return makeError(FilesErrc::NoRowForKindAndCountry,
                         QStringLiteral("system kind %1").arg(request.TargetKind));
    if (auto editing = rows->edit(); !editing)
        return editing;
    const dao::FieldValues values{
        {QStringLiteral("country_id"), request.SourceCountry},
        {QStringLiteral("country_name"), trimmedOrNull(request.SourceCountryName)},
        {QStringLiteral("passcode"), trimmedOrNull(request.SourcePasscode)},
        {QStringLiteral("use"), true}};
    // A refused field returns before update(), so a half-filled row is not stored.
    for (const auto& [field, value] : values)
        if (auto set = rows->setValue(field, value); !set)
            return set;
    if (auto stored = rows->update(); !stored)
        return stored;
    return transaction->commit();
}
