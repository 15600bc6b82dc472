/*
 * Finds the information row that counts in a configuration file and turns it into a FileInfo. The
 * number of columns tells the layout, which decides how the row is chosen and where the system id
 * is read. Optional columns that are absent leave their fields empty instead of causing an error.
 */
#include "files/file_info.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/text/conversions.h"

namespace {

// Text that is no number comes out as 0, not as "none", because toInt() gives 0 for it.
std::optional<int> byteCode(const QVariant& value)
{
    if (value.isNull() || value.toInt() == 255)
        return std::nullopt;
    return value.toInt();
}

} // namespace

int versionFromParts(const QString& major, const QString& minor)
{
    // The minor part counts whole units, not decimals: "3" and "5" give 305, while "3" and "50"
    // give 350.
    return int(TextConv::roundHalfEven(TextConv::leadingNumber(major) * 100 +
                                       TextConv::leadingNumber(minor)));
}

int FileInfo::version() const
{
    return versionFromParts(verMajor, verMinor);
}

Result<dao::Recordset> fileInfoRowInForce(dao::Database& file)
{
    auto rows = file.openTable(QStringLiteral("file_info"));
    if (!rows)
        return rows.error();
    const int columns = rows->fieldCount();
    // Both known layouts need a row marked in use; with any other column count the mark is not
    // looked at and the first row serves.
    const bool found = columns == kCurrentFileInfoColumns || columns == kOlderFileInfoColumns
                           ? rows->findFirst(dao::Criteria().eq(QStringLiteral("use"), true))
                           : !rows->isEOF();
    if (!found)
        return makeError(dao::DaoErrc::NoCurrentRecord,
                         QStringLiteral("the file information has no row in force"));
    // The recordset is returned standing on the chosen row; callers read and edit at that
    // position, so they must not move it first.
    return rows;
}

Result<FileInfo> readFileInfo(dao::Database& db)
{
    auto rows = fileInfoRowInForce(db);
    if (!rows)
        return rows.error();
    const int columns = rows->fieldCount();
    FileInfo info;
    info.olderLayout = columns == kOlderFileInfoColumns;
    const bool hasSystemIdColumn = rows->fieldIndex(QStringLiteral("System_id")) >= 0;
    // In the current layout position 0 is the version prefix, so the id is found by name. The
    // older layout, or a table without that column name, is read at position 0.
    info.systemId =
        byteCode(info.olderLayout || !hasSystemIdColumn ? rows->value(0)
                                                        : rows->value(QStringLiteral("System_id")));
    if (rows->fieldIndex(QStringLiteral("country_id")) >= 0)
        info.countryId = byteCode(rows->value(QStringLiteral("country_id")));
    if (rows->fieldIndex(QStringLiteral("passcode")) >= 0)
        info.passcode = rows->value(QStringLiteral("passcode")).toString();
    if (columns > 2) {
        info.verMajor = rows->value(1).toString();
        info.verMinor = rows->value(2).toString();
    }
    return info;
}

bool isSupportedSystemId(const std::optional<int>& systemId)
{
    return systemId && *systemId >= 1 && *systemId <= 8;
}
