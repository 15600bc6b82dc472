#include "files/file_info.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/text/conversions.h"

namespace {

constexpr int kCurrentColumns = 11;
constexpr int kOlderColumns = 10;

std::optional<int> byteCode(const QVariant& value)
{
    if (value.isNull() || value.toInt() == 255)
        return std::nullopt;
    return value.toInt();
}

} // namespace

int FileInfo::version() const
{
    return int(TextConv::roundHalfEven(TextConv::leadingNumber(verMajor) * 100 +
                                       TextConv::leadingNumber(verMinor)));
}

Result<FileInfo> readFileInfo(dao::Database& db)
{
    auto rows = db.openTable(QStringLiteral("file_info"));
    if (!rows)
        return rows.error();
    const int columns = rows->fieldCount();
    FileInfo info;
    info.olderLayout = columns == kOlderColumns;
    if (columns == kOlderColumns || columns == kCurrentColumns) {
        if (!rows->findFirst(dao::Criteria().eq(QStringLiteral("use"), true)))
            return makeError(dao::DaoErrc::NoCurrentRecord,
                             QStringLiteral("file_info has no row in force"));
    } else if (rows->isEOF()) {
        return makeError(dao::DaoErrc::NoCurrentRecord, QStringLiteral("file_info is empty"));
    }
    const bool hasSystemIdColumn = rows->fieldIndex(QStringLiteral("System_id")) >= 0;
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
