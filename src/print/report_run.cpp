/*
 * Holds the reading steps that the reports share: number fields, caption and option words, and
 * tables opened with a readable error. Absent values become an empty string or an empty optional,
 * which lets a caller skip the row or put in its own default.
 */
#include "print/report_run.h"

#include "platform/dao/database.h"
#include "print/report_lines.h"
#include "shell/lookups.h"

namespace {
constexpr int kCannotReadText = 8519;
} // namespace

QString ReportRun::stationField(int port) const
{
    const QString number = plan.number(port, 0);
    // An empty number gives an empty field and not empty brackets, as callers test isEmpty() to
    // skip the port.
    return number.isEmpty() ? QString() : reportlines::stationField(number);
}

QString ReportRun::captionText(int textId)
{
    return GetItemTextById(state, captions, textId);
}

QString ReportRun::itemWord(int value)
{
    return GetItemTextById(state, items, value);
}

Result<dao::Recordset> ReportRun::open(const QString& table, const QList<dao::OrderBy>& order,
                                       const dao::Criteria& where)
{
    auto rows = work.openTable(table, where, order);
    if (!rows)
        return cannotRead(table, rows.error());
    return rows;
}

Error ReportRun::cannotRead(const QString& table, const Error& cause) const
{
    return Error{cause.code,
                 GetLangText(state, kCannotReadText).arg(name, table) + u'\n' + cause.message};
}

std::optional<int> storedValue(const dao::Recordset& row, int field, int empty)
{
    const QVariant value = row.value(field);
    // Null needs its own test, since toInt() would turn it into 0, which is a valid stored number.
    if (value.isNull() || value.toInt() == empty)
        return std::nullopt;
    return value.toInt();
}

QString storedText(const dao::Recordset& row, int field)
{
    return row.value(field).toString().trimmed();
}
