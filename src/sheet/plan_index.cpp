#include "sheet/plan_index.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

bool stationNumbersCollide(const QString& number, const QString& other)
{
    return number.startsWith(other) || other.startsWith(number);
}

Result<PlanIndex> PlanIndex::read(dao::Database& work)
{
    // A display, save or print reads the plan again and again while it
    // stays the same (every group of a sheet, every sheet of a print), and
    // a save of another table leaves it: the last plan read is kept while
    // its table holds what it held. Copies share their data.
    struct Kept
    {
        dao::Database::ContentMark mark;
        PlanIndex plan;
    };
    thread_local Kept kept;
    const dao::Database::ContentMark mark = work.tableMark(QStringLiteral("724"));
    if (mark.known() && mark == kept.mark)
        return kept.plan;
    auto plan = readFromTable(work);
    if (plan && mark.known())
        kept = {mark, *plan};
    return plan;
}

Result<PlanIndex> PlanIndex::readFromTable(dao::Database& work)
{
    // The rowid first, then the plan's fields by position.
    auto rows = work.openQuery(QStringLiteral("SELECT rowid, * FROM \"724\" ORDER BY rowid"));
    if (!rows)
        return rows.error();
    PlanIndex plan;
    // Sized once: a large plan would otherwise be copied as it grows.
    plan.m_records.reserve(rows->recordCount());
    plan.m_byPort.reserve(rows->recordCount());
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        if (rows->value(1).isNull())
            continue; // a record without a port names nothing
        Record record;
        record.rowid = rows->value(0).toLongLong();
        record.port = rows->value(1).toInt();
        record.storedDevice = rows->value(2);
        if (!record.storedDevice.isNull())
            record.device = record.storedDevice.toInt();
        const QString stored1 = rows->value(3).toString();
        const QString stored2 = rows->value(4).toString();
        record.tenant1_no = stored1.trimmed();
        if (!record.tenant1_no.isEmpty())
            record.tenant1_stored = stored1;
        record.tenant2_no = stored2.trimmed();
        record.storedLength[0] = int(stored1.size());
        record.storedLength[1] = int(stored2.size());
        plan.m_records.append(record);
    }
    // The first record of a port or number wins, as a search from the top
    // finds it.
    for (int i = 0; i < plan.m_records.size(); ++i) {
        const Record& record = plan.m_records.at(i);
        if (!plan.m_byPort.contains(record.port))
            plan.m_byPort.insert(record.port, i);
        if (!record.tenant1_no.isEmpty() && !plan.m_byNumber[0].contains(record.tenant1_no))
            plan.m_byNumber[0].insert(record.tenant1_no, record.port);
        if (!record.tenant2_no.isEmpty() && !plan.m_byNumber[1].contains(record.tenant2_no))
            plan.m_byNumber[1].insert(record.tenant2_no, record.port);
    }
    return plan;
}

std::optional<int> PlanIndex::device(int port) const
{
    const auto found = m_byPort.constFind(port);
    return found == m_byPort.cend() ? std::nullopt : m_records.at(*found).device;
}

QString PlanIndex::number(int port, int tenant) const
{
    const auto found = m_byPort.constFind(port);
    if (found == m_byPort.cend() || tenant < 0 || tenant > 1)
        return QString();
    const Record& record = m_records.at(*found);
    return tenant == 0 ? record.tenant1_no : record.tenant2_no;
}

QString PlanIndex::printedNumber(int port) const
{
    const auto found = m_byPort.constFind(port);
    return found == m_byPort.cend() ? QString() : m_records.at(*found).tenant1_stored;
}

int PlanIndex::storedNumberLength(int port, int tenant) const
{
    const auto found = m_byPort.constFind(port);
    if (found == m_byPort.cend() || tenant < 0 || tenant > 1)
        return 0;
    return m_records.at(*found).storedLength[tenant];
}

std::optional<int> PlanIndex::portOf(const QString& number, int tenant) const
{
    if (tenant < 0 || tenant > 1)
        return std::nullopt;
    const auto found = m_byNumber[tenant].constFind(number.trimmed());
    if (found == m_byNumber[tenant].cend())
        return std::nullopt;
    return *found;
}

const PlanIndex::Record* PlanIndex::firstRecord(int port) const
{
    const auto found = m_byPort.constFind(port);
    return found == m_byPort.cend() ? nullptr : &m_records.at(*found);
}
