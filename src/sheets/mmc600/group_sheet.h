#pragma once

// What the sheets of a group a column share (601 and 6011): the group
// ports that make the columns, the tenant's records by group number, the
// cells turned back into stored values, and the print's frame of the two
// tenants.

#include <functional>
#include <optional>

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include "platform/dao/database.h"
#include "platform/dao/field.h"
#include "platform/result.h"
#include "sheet/plan_index.h"
#include "sheets/common/save_refusal.h"

struct AppState;
class ChangedFields;
class Grid;
struct PrintFileContext;
struct SheetContext;
namespace mmc600 {

constexpr int kGroupDevice = 102;
constexpr int kGroupNoRow = 0;
constexpr int kGroupStationRow = 1;
constexpr int kGroupNameRow = 2;
constexpr int kGroupNameBytes = 11;
// Rows 3 to 6 of both sheets: fields 2 to 5.
constexpr int kTypeRow = 3;
constexpr int kOptionRow = 4;
constexpr int kFirstNumberRow = 5;
constexpr int kSecondNumberRow = 6;
// The item words of the type (its code) and of the option (code + 10).
constexpr int kFirstTypeItem = 0;
constexpr int kLastTypeItem = 9;
constexpr int kFirstOptionItem = 10;
constexpr int kLastOptionItem = 19;
// A byte number: 255 would read back as no value.
constexpr int kLastByte = 254;
constexpr int kTenantField = 0;
constexpr int kGroupField = 1;
// A group number is a byte.
constexpr int kLastGroup = 255;

constexpr int kMemberText = 8004;
constexpr int kNoStationText = 10000;
constexpr int kTenantText = 8000;
constexpr int kNoDataText = 2247;
constexpr int kTenants = 2;

/// A port of the group device and the group it stands for.
struct GroupPort
{
    int port = 0;
    int group = 0;
    QString number; // the station number in the tenant; "" for none
};

/// The ports of `device` in table order whose group, the port less `base`,
/// lies in 0 to 255; none on a kind without a base (0).
QList<GroupPort> groupPorts(const PlanIndex& plan, int device, int base, int tenant);

/// A tenant's records of a group table, each the first of its group, its
/// fields by position.
class GroupRecords
{
public:
    static Result<GroupRecords> read(dao::Database& work, const QString& table, int tenant);

    /// The group's record; null when it has none.
    const QVariantList* of(int group) const;
    /// The name of the field at `position`; "" past the last field.
    QString fieldName(int position) const;

private:
    QList<dao::FieldDef> m_fields;
    QHash<int, QVariantList> m_byGroup;
};

/// What the display and save of a group sheet read first: the tenant's
/// records and the numbering plan.
struct GroupTables
{
    GroupRecords records;
    PlanIndex plan;

    static Result<GroupTables> read(dao::Database& work, const QString& table, int tenant);
};

/// The name and fields 2 to 5 of a group's column, rows 2 to 6 in both
/// sheets, those of its cells changed (see ChangedFields): the name cut to
/// 11 bytes (field `nameField`), the type word (items 0 to 9), the option
/// word (items 10 to 19) and two numbers, blank 0 and 35. A cell that
/// cannot be stored refuses the save.
Result<void> addHeadFields(ChangedFields& fields, SheetContext& context, int mmc, int col,
                           int nameField);

/// The member rows `firstRow` to `lastRow` of a group's column, showing
/// fields `firstField` on.
struct MemberRows
{
    int firstRow;
    int lastRow;
    int firstField;
};

/// What a save writes for a group's column, by field names in the table:
/// the fields of the cells changed (see ChangedFields) and, once a member
/// cell was changed or for a group without a record, the members packed
/// (the port of each cell that is not blank, in row order, a cell still
/// showing a stored port without a number in the tenant keeping that port,
/// then EmptyWord up to `count` fields); none for a column left as shown.
/// A number no port has in the tenant refuses the save.
Result<std::optional<dao::FieldValues>>
columnValues(const ChangedFields& fields, const AppState& state, const PlanIndex& plan,
             const saverefusal::Site& column, int tenant, const QVariantList* record,
             const GroupRecords& records, const MemberRows& rows, int count);

/// A column's members as a save stores them packed, its rows given in
/// order: the members from the first member field on, then the blank cells
/// closed up after them, each keeping the value it was shown from (a Null
/// stays Null, so does 32767), EmptyWord for one changed or of a group
/// without a record.
class PackedMembers
{
public:
    PackedMembers(const Grid& grid, int col) : m_grid(grid), m_col(col) {}

    /// Row `row`'s member: a port, or Null or EmptyWord for a blank cell.
    void add(int row, const QVariant& member);
    /// The member fields `count` from `rows.firstField`, by their names in
    /// the table; a field past the rows keeps what `record` holds
    /// (EmptyWord for no record), none past the table's last field.
    dao::FieldValues fields(const QVariantList* record, const GroupRecords& records,
                            const MemberRows& rows, int count) const;

private:
    const Grid& m_grid;
    int m_col;
    QVariantList m_members;
    QVariantList m_blanks;
};

/// The fields `fields` holds, by their names in the table; none past its
/// last field.
dao::FieldValues namedFields(const ChangedFields& fields, const GroupRecords& records);

/// The columns of `count` groups after the fixed ones, centred, `width`
/// twips wide and with empty group rows.
constexpr int kGroupColumnWidth = 1600;
void setGroupColumns(Grid& grid, int count, int width = kGroupColumnWidth);

/// The group a column's row 0 names; none for a column left empty.
std::optional<int> groupOfColumn(const Grid& grid, int col);

/// Column 0 of rows `firstRow` on: text 8004 and the member's number from 1.
void captionMembers(SheetContext& context, int firstRow);

/// The code of a word cell: a blank cell stores 0, an item word whose id
/// lies in `first` to `last` its id less `first`; any other word refuses
/// the save.
Result<int> wordCode(SheetContext& context, const saverefusal::Site& site, int first, int last);

/// The number of a number cell: a blank cell stores `blank`, any other its
/// leading number, refused outside `low` to `high`.
Result<int> numberCode(SheetContext& context, const saverefusal::Site& site, int blank, int low,
                       int high);

/// A byte field as a number cell shows it; `whenEmpty` for Null or 255.
QString byteText(const QVariant& stored, const QString& whenEmpty);

/// "(" + `number` filled to 4 + ")", or "(" + text 10000 + ")" for no number.
QString memberTag(const PrintFileContext& context, const QString& number);

/// The field lines of a group in the print file, the same in 601 and 6011.
class GroupLines
{
public:
    explicit GroupLines(PrintFileContext& context) : m_context(context) {}

    /// The item word of a code plus `offset`; of `offset` alone for no code.
    QString word(const QVariant& code, int offset) const;
    /// The group's first three lines: its station number and name, its
    /// type and first number, its option and second number (fields 2 to 5
    /// of either table).
    void writeHead(const QString& number, const QVariantList& record, int nameField) const;
    /// The same lines from the texts a group without a record shows.
    void writeHead(const QString& number, const QString& name, const QString& type,
                   const QString& firstNumber, const QString& option,
                   const QString& secondNumber) const;
    /// 7 blanks, caption `first` filled to 11, ": " and `value` filled to
    /// 22; then, for a second caption (above 0), it filled to 15, ": " and
    /// its value.
    void writeFields(int first, const QString& value, int second = 0,
                     const QString& secondValue = QString()) const;

private:
    QString caption(int id, int width) const;

    PrintFileContext& m_context;
};

/// The print of a sheet of a group a column: for tenants 0 and 1 the
/// heading, then `group` for each port of `device` from `base` (see
/// groupPorts) that has a number in the tenant, with that number and the
/// group's first record, or none, as the sheet shows its column.
using ShownGroupPrinter = std::function<void(const GroupPort& port, const QVariantList* record,
                                             const PlanIndex& plan, int tenant)>;
Result<void> printShownGroups(PrintFileContext& context, const QString& table, int device, int base,
                              const ShownGroupPrinter& group);

} // namespace mmc600
