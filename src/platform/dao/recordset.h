#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <QList>
#include <QString>
#include <QVariant>

#include "platform/dao/criteria.h"
#include "platform/dao/field.h"
#include "platform/result.h"

namespace dao {

namespace detail {
struct Connection;
class Statement;
} // namespace detail

/// A snapshot of rows with a current position, in the manner of a dynaset:
/// fields by position (0 = first declared column) or by name, Null as an
/// invalid QVariant; moves, exact count, find first/next; and on a recordset
/// opened on a table, edit, add new, update and delete that write through to
/// the file at once. Rows added through the recordset join it at its end;
/// rows changed by anyone else are not seen until it is opened again.
class Recordset
{
public:
    using RowPredicate = std::function<bool(const Recordset&)>;

    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // --- position ---------------------------------------------------------
    /// Past the last row (or no rows at all).
    bool isEOF() const;
    /// Before the first row (or no rows at all).
    bool isBOF() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    /// Number of rows, exact at any time; deleted rows no longer count.
    int recordCount() const;

    // --- fields -----------------------------------------------------------
    int fieldCount() const;
    const QList<FieldDef>& fields() const;
    /// Position of a field by name, without regard to case; -1 when absent.
    int fieldIndex(const QString& name) const;
    /// Value of the current row (the edit buffer while editing). Null when
    /// there is no current row. Asking for a field that does not exist is a
    /// programming error (asserted) and gives Null.
    QVariant value(int index) const;
    QVariant value(const QString& name) const;
    /// Every value of the current row, field by field, as value() gives
    /// them; empty when there is no current row. Shares the row's storage.
    QVariantList values() const;
    /// rowid of the current row, or -1.
    qint64 rowId() const;

    // --- changes ----------------------------------------------------------
    bool isUpdatable() const;
    /// Starts changing the current row.
    Result<void> edit();
    /// Starts a new row; its fields hold the columns' defaults.
    Result<void> addNew();
    /// Sets a field of the row being edited or added; the value is checked
    /// against the field's type at once.
    Result<void> setValue(int index, const QVariant& value);
    Result<void> setValue(const QString& name, const QVariant& value);
    /// Writes the row being edited or added. After an add the current row is
    /// the one that was current before addNew, as in a dynaset.
    Result<void> update();
    void cancelUpdate();
    bool isEditing() const;
    /// Deletes the current row from the file; the position stays on the
    /// deleted row until the next move.
    Result<void> remove();

    // --- find -------------------------------------------------------------
    /// Moves to the first row meeting the criteria and gives true; when none
    /// does, the position is kept and noMatch() is true.
    bool findFirst(const Criteria& criteria);
    bool findNext(const Criteria& criteria);
    bool findFirst(const RowPredicate& predicate);
    bool findNext(const RowPredicate& predicate);
    bool noMatch() const;

    /// A read-only copy of the rows meeting the criteria, in this recordset's
    /// order, positioned on its first row. For tables read once and looked up
    /// often (the sheet information), without asking the file again.
    Recordset filtered(const Criteria& criteria) const;

private:
    friend class Database;
    struct Row
    {
        qint64 rowid = -1;
        QList<QVariant> values;
        bool deleted = false;
    };

    /// A row from a statement's current result: rowid first when `withRowid`.
    static Row rowFrom(const detail::Statement& statement, const QList<FieldDef>& fields,
                       bool withRowid);
    /// The criteria as a test of the current row, fields looked up once.
    RowPredicate predicateOf(const Criteria& criteria) const;
    bool findFrom(int start, const RowPredicate& predicate);
    int firstLive(int from, int step) const;
    const Row* currentRow() const;
    Result<Row> readRow(qint64 rowid) const;
    /// The insert or update (by the current row's rowid, the last of
    /// `values`) of the touched fields `names`, prepared once for this
    /// recordset and run again while the next write touches the same fields.
    Result<void> runWrite(const QStringList& names, const QVariantList& values);
    /// The row a write of the edit buffer has just made, where the buffer
    /// tells it as reading it back would; nothing where only the file
    /// tells. `before` is the row an update changed, whose untouched fields
    /// stay; null for an insert.
    std::optional<Row> writtenRow(qint64 rowid, const Row* before) const;

    std::shared_ptr<detail::Connection> m_connection;
    QString m_table; // empty for a read-only query
    QList<FieldDef> m_fields;
    /// Names fieldIndex was asked for, as asked, with their positions:
    /// shared by the copies and filtered copies, whose fields are the same,
    /// so that the rows of a kept table learn a name once.
    static constexpr int kNamesRemembered = 16;
    using NamesAsked = QList<std::pair<QString, int>>;
    mutable std::shared_ptr<NamesAsked> m_namesAsked;
    QList<Row> m_rows;
    int m_position = 0;
    int m_liveCount = 0;
    bool m_noMatch = false;
    // Statements an edit loop runs once per row: the last write and the
    // read-back of a written row, kept prepared (shared by copies).
    enum class EditMode
    {
        None,
        Edit,
        AddNew
    };
    std::shared_ptr<detail::Statement> m_write;
    EditMode m_writeMode = EditMode::None;
    QList<bool> m_writeTouched;
    // Whether the last write leaves rows as it was given them (no
    // triggers), as found when its statement was last made.
    bool m_writeKeepsRows = false;
    int m_writeRemade = 0;
    mutable std::shared_ptr<detail::Statement> m_readBack;

    EditMode m_editMode = EditMode::None;
    QList<QVariant> m_buffer;
    QList<bool> m_touched;
};

} // namespace dao
