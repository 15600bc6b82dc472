#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/result.h"
#include "sheet/plan_index.h"

namespace dao {
class Database;
}
struct AppState;
class SheetInfoCache;

/// What one report reads and writes while it runs. The lines are gathered
/// here and go into the document only when the whole report has been read,
/// so a report that fails half-way shows nothing of itself.
struct ReportRun
{
    ReportRun(AppState& state, SheetInfoCache& info, dao::Database& work, QString name)
        : state(state), info(info), work(work), name(std::move(name))
    {}

    AppState& state;
    SheetInfoCache& info;
    dao::Database& work;
    /// The report's name, for the message of a table it cannot read.
    QString name;
    /// The numbering plan, read once for the report.
    PlanIndex plan;
    /// The MMC's caption rows and its option words.
    dao::Recordset captions;
    dao::Recordset items;
    /// The MMC's own table, opened by the frame (not for the cases that
    /// choose between two tables themselves).
    dao::Recordset table;
    QStringList lines;

    void addLine(const QString& line) { lines.append(line); }
    /// The station field of a port's tenant-1 number; "" for a port without
    /// a number or without a record in the plan (it takes no part).
    QString stationField(int port) const;
    /// Caption text n: the caption row's own text.
    QString captionText(int textId);
    /// The MMC's word for a stored value.
    QString itemWord(int value);
    /// The rows of a table of the file (those `where` picks), in table order
    /// or by `order`; a table that is missing or cannot be read fails with a
    /// message naming the report and the table.
    Result<dao::Recordset> open(const QString& table, const QList<dao::OrderBy>& order = {},
                                const dao::Criteria& where = {});
    /// That message.
    Error cannotRead(const QString& table, const Error& cause) const;
};

/// A stored number, or none when the field is Null or holds `empty`.
std::optional<int> storedValue(const dao::Recordset& row, int field, int empty);
/// A stored text trimmed; "" for Null.
QString storedText(const dao::Recordset& row, int field);
