/*
 * Holds rows in memory with a position over them and writes changes through to SQLite one row at a
 * time. A change starts in a buffer that edit() or addNew() fills and setValue() alters; update()
 * sends the touched fields to the file and then puts into the snapshot what the file now holds.
 * Deleted rows stay in the list under a flag, so positions remain plain list indexes and the moves
 * step over them. Moves, finds and remove() drop a pending change.
 */
#include "platform/dao/recordset.h"

#include <QtGlobal>

#include "platform/dao/database.h"
#include "platform/dao/sql_builder.h"
#include "platform/dao/sqlite_connection.h"

namespace dao {

using detail::Statement;

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

// --- position ---------------------------------------------------------------

int Recordset::firstLive(int from, int step) const
{
    // A start outside the list ends the loop at once. With four rows and row 1 deleted,
    // firstLive(1, +1) gives 2 and firstLive(1, -1) gives 0.
    for (int i = from; i >= 0 && i < m_rows.size(); i += step)
        if (!m_rows.at(i).deleted)
            return i;
    return step > 0 ? int(m_rows.size()) : -1;
}

bool Recordset::isEOF() const
{
    // The live count is tested too, since after the last live row is removed the position still
    // points at that deleted row, inside the list.
    return m_liveCount == 0 || m_position >= m_rows.size();
}

bool Recordset::isBOF() const
{
    return m_liveCount == 0 || m_position < 0;
}

void Recordset::moveFirst()
{
    // update() writes to the row at m_position, so a buffer kept across a move would land on
    // another row.
    cancelUpdate();
    m_position = firstLive(0, +1);
}

void Recordset::moveLast()
{
    cancelUpdate();
    m_position = firstLive(int(m_rows.size()) - 1, -1);
}

void Recordset::moveNext()
{
    cancelUpdate();
    if (m_position < m_rows.size())
        m_position = firstLive(m_position + 1, +1);
}

void Recordset::movePrevious()
{
    cancelUpdate();
    if (m_position >= 0)
        m_position = firstLive(m_position - 1, -1);
}

int Recordset::recordCount() const
{
    return m_liveCount;
}

const Recordset::Row* Recordset::currentRow() const
{
    if (m_position < 0 || m_position >= m_rows.size())
        return nullptr;
    const Row& row = m_rows.at(m_position);
    return row.deleted ? nullptr : &row;
}

// --- fields -----------------------------------------------------------------

int Recordset::fieldCount() const
{
    return int(m_fields.size());
}

const QList<FieldDef>& Recordset::fields() const
{
    return m_fields;
}

int Recordset::fieldIndex(const QString& name) const
{
    // The same few names are asked for every row (the masks, a key): an
    // exact match remembered is cheaper than comparing without regard to
    // case against every field again.
    if (!m_namesAsked)
        m_namesAsked = std::make_shared<NamesAsked>();
    // Compares the spelling exactly, so "Name" and "name" take an entry each. A name that was not
    // found is remembered too, with -1.
    for (const auto& [asked, index] : std::as_const(*m_namesAsked))
        if (asked == name)
            return index;
    const int index = detail::indexOfField(m_fields, name);
    if (m_namesAsked->size() < kNamesRemembered)
        m_namesAsked->append({name, index});
    return index;
}

QVariant Recordset::value(int index) const
{
    Q_ASSERT_X(index >= 0 && index < m_fields.size(), "Recordset::value", "no such field");
    if (index < 0 || index >= m_fields.size())
        return QVariant();
    if (m_editMode != EditMode::None)
        return m_buffer.at(index);
    const Row* row = currentRow();
    return row ? row->values.at(index) : QVariant();
}

QVariant Recordset::value(const QString& name) const
{
    const int index = fieldIndex(name);
    Q_ASSERT_X(index >= 0, "Recordset::value", qPrintable(name));
    return index >= 0 ? value(index) : QVariant();
}

QVariantList Recordset::values() const
{
    if (m_editMode != EditMode::None)
        return m_buffer;
    const Row* row = currentRow();
    return row ? row->values : QVariantList();
}

qint64 Recordset::rowId() const
{
    // Ignores the edit buffer: during an add this is still the rowid of the row that was current
    // before addNew().
    const Row* row = currentRow();
    return row ? row->rowid : -1;
}

// --- changes ----------------------------------------------------------------

bool Recordset::isUpdatable() const
{
    // A copy made by filtered() has neither table nor connection, so it fails this test.
    return !m_table.isEmpty() && m_connection && !m_connection->readOnly;
}

bool Recordset::isEditing() const
{
    return m_editMode != EditMode::None;
}

Result<void> Recordset::edit()
{
    if (!isUpdatable())
        return makeError(DaoErrc::NotUpdatable, m_table);
    const Row* row = currentRow();
    if (!row)
        return makeError(DaoErrc::NoCurrentRecord, m_table);
    // The snapshot row stays as it is until update() succeeds, so cancelling has nothing to undo.
    m_buffer = row->values;
    m_touched = QList<bool>(m_fields.size(), false);
    m_editMode = EditMode::Edit;
    return {};
}

Result<void> Recordset::addNew()
{
    if (!isUpdatable())
        return makeError(DaoErrc::NotUpdatable, m_table);
    m_buffer.clear();
    for (const FieldDef& field : m_fields)
        m_buffer.append(field.defaultValue);
    // Defaults show in the buffer but are not marked as touched, so the insert leaves those
    // columns out and the engine fills them.
    m_touched = QList<bool>(m_fields.size(), false);
    m_editMode = EditMode::AddNew;
    return {};
}

Result<void> Recordset::setValue(int index, const QVariant& value)
{
    if (index < 0 || index >= m_fields.size())
        return makeError(DaoErrc::FieldNotFound, QString::number(index));
    if (m_editMode == EditMode::None)
        return makeError(DaoErrc::NotUpdatable, QStringLiteral("no edit or add in progress"));
    auto converted = coerceToField(m_fields.at(index), value);
    if (!converted)
        return converted.error();
    // Goes through fromStorage like the values rowFrom() reads, so the buffer and the snapshot
    // hold the same kind of value.
    m_buffer[index] = fromStorage(m_fields.at(index), converted.value());
    m_touched[index] = true;
    return {};
}

Result<void> Recordset::setValue(const QString& name, const QVariant& value)
{
    const int index = fieldIndex(name);
    if (index < 0)
        return makeError(DaoErrc::FieldNotFound, name);
    return setValue(index, value);
}

void Recordset::cancelUpdate()
{
    m_editMode = EditMode::None;
    m_buffer.clear();
    m_touched.clear();
}

Recordset::Row Recordset::rowFrom(const Statement& statement, const QList<FieldDef>& fields,
                                  bool withRowid)
{
    Row row;
    // With the rowid in column 0 the fields move one place: field 0 is read from column 1.
    const int first = withRowid ? 1 : 0;
    if (withRowid)
        row.rowid = statement.column(0).toLongLong();
    row.values.reserve(fields.size());
    for (int i = 0; i < fields.size(); ++i)
        row.values.append(fromStorage(fields.at(i), statement.column(i + first)));
    return row;
}

Result<Recordset::Row> Recordset::readRow(qint64 rowid) const
{
    // The star returns the columns in the table's own order, so m_fields has to be in that order
    // with no column left out.
    if (!m_readBack) {
        auto prepared = Statement::prepare(*m_connection,
                                           QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid = ?")
                                               .arg(quoteIdentifier(m_table)));
        if (!prepared)
            return prepared.error();
        m_readBack = std::make_shared<Statement>(std::move(prepared.value()));
    }
    Statement& statement = *m_readBack;
    // SQLite refuses new values for a statement that has been stepped and not reset, so this comes
    // before the binding.
    statement.reset();
    if (auto bound = statement.bindAll({rowid}); !bound)
        return bound.error();
    auto stepped = statement.step();
    if (!stepped)
        return stepped.error();
    if (!stepped.value())
        return makeError(DaoErrc::NoCurrentRecord, m_table);
    Row row = rowFrom(statement, m_fields, true);
    // Done with the row: the statement holds no read lock between writes.
    statement.reset();
    return row;
}

namespace {

// Whether any trigger could change a row as it is written.
Result<bool> hasTriggers(const detail::Connection& connection)
{
    // Temporary triggers are listed in a schema table of their own and can act on the main file's
    // tables, so both are asked. A trigger on another table counts too, which costs no more than a
    // read-back.
    auto found = Statement::prepare(
        connection, QStringLiteral("SELECT EXISTS (SELECT 1 FROM sqlite_master WHERE type = "
                                   "'trigger') OR EXISTS (SELECT 1 FROM sqlite_temp_master "
                                   "WHERE type = 'trigger')"));
    if (!found)
        return found.error();
    auto stepped = found->step();
    if (!stepped)
        return stepped.error();
    return stepped.value() && found->column(0).toInt() != 0;
}

// What reading a field of an inserted row back gives, where the layer's
// conversions tell it: the value a known type was given, as the engine
// keeps it; nothing where only the file tells (a column type of another
// kind, a default, a value a Not Null rule would replace, a Double the
// engine may keep as an integer).
std::optional<QVariant> insertedValue(const FieldDef& field, bool touched, const QVariant& value)
{
    if (field.type == FieldType::Other)
        return std::nullopt;
    // An untouched column is absent from the insert and gets Null when it has no default; a
    // declared default is left to the read-back.
    if (!touched)
        return field.defaultValue.isNull() ? std::optional(QVariant()) : std::nullopt;
    if (value.isNull())
        return field.required ? std::nullopt : std::optional(QVariant());
    switch (field.type) {
    case FieldType::Byte:
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::Boolean:
        // Whole numbers and Booleans are bound as integers, which the
        // numeric affinity of these columns keeps.
        return value;
    case FieldType::Text:
    case FieldType::Memo:
        return detail::textAsStored(value.toString());
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Recordset::Row> Recordset::writtenRow(qint64 rowid, const Row* before) const
{
    // The count is compared with the one noted at preparing and not with zero, because a statement
    // taken from the connection's kept ones may have been remade before. If it stood at 2 then and
    // is 3 now, the schema may have changed and triggers may have appeared.
    if (!m_writeKeepsRows || m_write->timesRemade() != m_writeRemade)
        return std::nullopt;
    // An update changed its one row (none where the row was gone).
    if (before && sqlite3_changes(m_connection->handle) != 1)
        return std::nullopt;
    Row row;
    row.rowid = rowid;
    row.values.reserve(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i) {
        if (before && !m_touched.at(i)) {
            row.values.append(before->values.at(i));
            continue;
        }
        // One field that only the file can tell gives up the whole row, and update() then calls
        // readRow().
        const auto value = insertedValue(m_fields.at(i), m_touched.at(i), m_buffer.at(i));
        if (!value)
            return std::nullopt;
        row.values.append(*value);
    }
    return row;
}

Result<void> Recordset::runWrite(const QStringList& names, const QVariantList& values)
{
    // The statement's text is made only when the fields touched or the kind
    // of write differ from the last write's: an edit loop makes it once.
    if (!m_write || m_writeMode != m_editMode || m_writeTouched != m_touched) {
        const QString sql = m_editMode == EditMode::AddNew ? detail::insertSql(m_table, names)
                                                           : detail::updateSql(m_table, names) +
                                                                 QStringLiteral(" WHERE rowid = ?");
        auto prepared = Statement::prepare(*m_connection, sql);
        if (!prepared)
            return prepared.error();
        // Replaced only once the new one is prepared, together with the mode and touched list it
        // belongs to; after a failed prepare the old three still match.
        m_write = std::make_shared<Statement>(std::move(prepared.value()));
        m_writeMode = m_editMode;
        m_writeTouched = m_touched;
        // Without triggers an insert writes the row it was given. A change
        // of the schema has the engine remake the statement; its rows are
        // read back from then on.
        auto triggers = hasTriggers(*m_connection);
        if (!triggers)
            return triggers.error();
        m_writeKeepsRows = !triggers.value();
        m_writeRemade = m_write->timesRemade();
    } else {
        m_write->reset();
    }
    // Values follow the order of the placeholders; for an update the rowid comes last, for the
    // WHERE.
    if (auto bound = m_write->bindAll(values); !bound)
        return bound;
    return m_write->run();
}

Result<void> Recordset::update()
{
    if (m_editMode == EditMode::None)
        return makeError(DaoErrc::NotUpdatable, QStringLiteral("no edit or add in progress"));
    if (!m_connection || !m_connection->handle)
        return makeError(DaoErrc::NotOpen, m_table);

    QStringList names;
    QVariantList bound;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (!m_touched.at(i))
            continue;
        names.append(m_fields.at(i).name);
        bound.append(m_buffer.at(i));
    }

    qint64 rowid = -1;
    std::optional<Row> known;
    if (m_editMode == EditMode::AddNew) {
        // On failure the edit mode and the buffer are left, so the caller can correct a value and
        // call update() again, or cancel.
        if (auto done = runWrite(names, bound); !done)
            return done.error();
        // The connection keeps just the latest insert's rowid, so it is asked before another
        // statement can insert.
        rowid = sqlite3_last_insert_rowid(m_connection->handle);
        known = writtenRow(rowid, nullptr);
    } else {
        rowid = m_rows.at(m_position).rowid;
        // An edit in which no field was set writes nothing, but its row is still read back and so
        // refreshed.
        if (!names.isEmpty()) {
            bound.append(rowid);
            if (auto done = runWrite(names, bound); !done)
                return done.error();
            known = writtenRow(rowid, &m_rows.at(m_position));
        }
    }

    // The snapshot holds what the file holds (defaults included): read back
    // unless the write tells it.
    auto stored = known ? Result<Row>(std::move(*known)) : readRow(rowid);
    if (!stored)
        return stored.error();
    if (m_editMode == EditMode::AddNew) {
        // Taken before the append. With 3 rows and the position at 3, the new row gets index 3 and
        // would become current; moving the position to 4 keeps the recordset past its end.
        const bool wasPastEnd = m_position >= m_rows.size();
        m_rows.append(stored.value());
        ++m_liveCount;
        if (wasPastEnd)
            m_position = int(m_rows.size());
    } else {
        m_rows[m_position] = stored.value();
    }
    cancelUpdate();
    return {};
}

Result<void> Recordset::remove()
{
    cancelUpdate();
    if (!isUpdatable())
        return makeError(DaoErrc::NotUpdatable, m_table);
    if (!m_connection->handle)
        return makeError(DaoErrc::NotOpen, m_table);
    const Row* row = currentRow();
    if (!row)
        return makeError(DaoErrc::NoCurrentRecord, m_table);
    auto statement = Statement::prepareBound(
        *m_connection,
        QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(m_table)),
        {row->rowid});
    if (!statement)
        return statement.error();
    if (auto done = statement->run(); !done)
        return done.error();
    // Flagged and not taken out, so later rows keep their indexes and moveNext() can go on from
    // here.
    m_rows[m_position].deleted = true;
    --m_liveCount;
    return {};
}

// --- find -------------------------------------------------------------------

namespace {

// Ties a condition to the index of its field. The condition is not owned and must outlive the
// scan.
struct BoundCondition
{
    int index;
    const Condition* condition;
};

// The criteria's fields by position, looked up once for a whole scan rather
// than once a row; none when a field does not exist (no row meets them).
std::optional<QList<BoundCondition>> bindCriteria(const QList<FieldDef>& fields,
                                                  const Criteria& criteria)
{
    QList<BoundCondition> bound;
    for (const Condition& condition : criteria.conditions()) {
        const int index = detail::indexOfField(fields, condition.field);
        Q_ASSERT_X(index >= 0, "Recordset criteria", qPrintable(condition.field));
        // An unknown field gives no list at all, unlike criteria without conditions, which give an
        // empty list that every row meets.
        if (index < 0)
            return std::nullopt;
        bound.append({index, &condition});
    }
    return bound;
}

bool meetsAll(const QList<FieldDef>& fields, const QList<QVariant>& values,
              const QList<BoundCondition>& bound)
{
    for (const auto& [index, condition] : bound)
        if (!conditionHolds(fields.at(index), values.at(index), condition->op, condition->value))
            return false;
    return true;
}

} // namespace

Recordset::RowPredicate Recordset::predicateOf(const Criteria& criteria) const
{
    auto bound = bindCriteria(m_fields, criteria);
    if (!bound)
        return [](const Recordset&) {
            return false;
        };
    // The list moves into the predicate, but the conditions it points to do not, so the predicate
    // may be used only while they exist. Its indexes fit recordsets with the same field layout.
    return [bound = std::move(*bound)](const Recordset& rs) {
        const Row* row = rs.currentRow();
        return row && meetsAll(rs.m_fields, row->values, bound);
    };
}

bool Recordset::findFrom(int start, const RowPredicate& predicate)
{
    // value() reads the buffer while an edit is open, so a predicate would see the same values at
    // each row if the edit were kept.
    cancelUpdate();
    // Put back when nothing matches, so a failed find leaves the caller's row current.
    const int kept = m_position;
    for (int i = qMax(start, 0); i < m_rows.size(); ++i) {
        if (m_rows.at(i).deleted)
            continue;
        m_position = i;
        if (predicate(*this)) {
            m_noMatch = false;
            return true;
        }
    }
    m_position = kept;
    m_noMatch = true;
    return false;
}

bool Recordset::findFirst(const Criteria& criteria)
{
    return findFirst(predicateOf(criteria));
}

bool Recordset::findNext(const Criteria& criteria)
{
    return findNext(predicateOf(criteria));
}

bool Recordset::findFirst(const RowPredicate& predicate)
{
    return findFrom(0, predicate);
}

bool Recordset::findNext(const RowPredicate& predicate)
{
    // The current row is not tested: at position 0, findNext() passes over row 0, while
    // findFirst() does look at it.
    return findFrom(m_position + 1, predicate);
}

bool Recordset::noMatch() const
{
    return m_noMatch;
}

Recordset Recordset::filtered(const Criteria& criteria) const
{
    Recordset copy;
    copy.m_fields = m_fields;
    // Created here when no name has been asked yet, so that a name learnt by either recordset
    // serves the other.
    if (!m_namesAsked)
        m_namesAsked = std::make_shared<NamesAsked>();
    copy.m_namesAsked = m_namesAsked;
    // No condition and no row deleted: every row, shared rather than copied
    // one by one.
    if (criteria.conditions().isEmpty() && m_liveCount == m_rows.size()) {
        // QList shares its data until one side changes it, so the number of rows does not matter
        // here.
        copy.m_rows = m_rows;
        copy.m_liveCount = m_liveCount;
        return copy;
    }
    const auto bound = bindCriteria(m_fields, criteria);
    // Criteria naming an unknown field give an empty copy. Deleted rows are left out, so the
    // copy's first row, at the default position 0, is a live one.
    for (const Row& row : m_rows)
        if (bound && !row.deleted && meetsAll(m_fields, row.values, *bound))
            copy.m_rows.append(row);
    copy.m_liveCount = int(copy.m_rows.size());
    return copy;
}

} // namespace dao
