#pragma once

#include <optional>

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include "platform/result.h"

namespace dao {
class Database;
}

/// Whether two station numbers of one tenant clash: one begins with the
/// other (equal ones included), so the system could not tell which of them
/// is dialled.
bool stationNumbersCollide(const QString& number, const QString& other);

/// The numbering plan (table 724) read once and looked up in memory: a
/// port's device and station numbers, and the port of a tenant's station
/// number. A sheet reads it once per display, save or print instead of
/// asking the table once per cell; a number is compared as it stands, so
/// an apostrophe or a percent sign in it is just a character.
class PlanIndex
{
public:
    PlanIndex() = default;

    /// Reads the plan of the working database; an error when table 724
    /// cannot be read. The plan last read is given again while table 724
    /// holds what it held (see dao::Database::tableMark).
    static Result<PlanIndex> read(dao::Database& work);

    /// Whether the port has a record.
    bool hasRecord(int port) const { return m_byPort.contains(port); }
    /// The port's device; none when the port has no record or its device is
    /// Null.
    std::optional<int> device(int port) const;
    /// The port's station number in a tenant index (0 tenant1_no, 1
    /// tenant2_no), trimmed; "" when the port has no record or no number.
    QString number(int port, int tenant) const;
    /// The port's tenant1_no as stored, blanks kept, as the print keys
    /// write it; "" when the port has no record or the number is blank.
    QString printedNumber(int port) const;
    /// The length of the port's number in a tenant as stored, blanks
    /// included; 0 when the port has no record or its number is Null.
    int storedNumberLength(int port, int tenant) const;
    /// The port whose number in the tenant is `number` (trimmed): the first
    /// record in table order; none for a blank number or one no port has.
    std::optional<int> portOf(const QString& number, int tenant) const;

    /// Every record, in table order.
    struct Record
    {
        qint64 rowid = -1;
        int port = 0;
        std::optional<int> device;
        QVariant storedDevice; // as read, for a save that writes it back
        QString tenant1_no; // trimmed, "" for none
        QString tenant2_no;
        QString tenant1_stored;       // as stored; "" when blank
        int storedLength[2] = {0, 0}; // the numbers' lengths before trimming
    };
    const QList<Record>& records() const { return m_records; }
    /// The port's first record in table order; none when it has no record.
    const Record* firstRecord(int port) const;

private:
    static Result<PlanIndex> readFromTable(dao::Database& work);

    QList<Record> m_records;
    QHash<int, int> m_byPort; // first record of each port
    QHash<QString, int> m_byNumber[2];
};
