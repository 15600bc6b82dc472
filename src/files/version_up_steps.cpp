/*
 * Turns the catalogue's step data into changes on a database file and into text for the conversion
 * log. versionUpSteps picks the steps of one stage that are newer than the file, and
 * runVersionUpStep carries one of them out. Each change whose condition holds goes through apply
 * to the routine for its action, and its log entry is then added to the text. The routines work on
 * the same open file within the step's transaction, so an error from one of them returns before
 * the commit. AppState is only read here.
 */
#include "files/version_up_steps.h"

#include "files/recreate_table.h"
#include "files/version_up_catalogue.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "shell/app_state.h"

using namespace version_up;

namespace {

const QString kVersionUpStepsCrLf = QStringLiteral("\r\n");
constexpr int kKorea = 0;
constexpr int kUsa = 1;
constexpr int kUk = 3;
constexpr int kAddedMark = 255;

// Decides both whether a single change applies and, for EndUnless, whether the step goes on. A
// value outside the enum gives false, so such a change is left out.
bool holds(When when, const AppState& state)
{
    const int country = state.gCountryCode;
    const int kind = state.gSystemKind;
    switch (when) {
    case When::Always:
        return true;
    case When::Korea:
        return country == kKorea;
    case When::KoreaKinds1To7:
        return country == kKorea && kind >= 1 && kind <= 7;
    case When::HotelNotUsa:
        return country != kUsa && state.gHotelMode;
    case When::NotKoreaNorUsa:
        return country != kKorea && country != kUsa;
    case When::Kinds9To16:
        return kind >= 9 && kind <= 16;
    case When::Kinds30To37:
        return kind >= 30 && kind <= 37;
    // Versions are stored times 100. A file of kind 6 at 205 qualifies in every country, while at
    // 206 it does so only with the USA's country code.
    case When::SpeedDialRenumbering:
        return kind >= 5 && kind <= 8 && (state.gDbVersion < 206 || country == kUsa);
    }
    return false;
}

QString tableName(int table)
{
    return QString::number(table);
}

// The item or timer rows a change adds to table 210 or 501: per tenant, the
// numbers the tenant lacks, as (tenant, number, value, 255). A tenant with no
// row there gets none unless `evenWithoutRows`. A file without the table has
// nothing to add to.
Result<void> addMissing(dao::Database& file, const Change& change, bool evenWithoutRows,
                        const AppState& state)
{
    const QString table = tableName(change.table);
    if (!file.hasTable(table))
        return {};
    // The key column follows from the table number, not from the action: 501 is searched by
    // timer_no, any other table by item_no.
    const QString numberField =
        change.table == 501 ? QStringLiteral("timer_no") : QStringLiteral("item_no");
    for (int tenant : {0, 1}) {
        auto rows = file.openTable(table, dao::Criteria().eq(QStringLiteral("tenant_no"), tenant));
        if (!rows)
            return rows.error();
        if (rows->recordCount() == 0 && !evenWithoutRows)
            continue;
        for (const ItemValue& item : change.items) {
            // A number that is already there keeps its present value; the list only fills gaps.
            if (rows->findFirst(dao::Criteria().eq(numberField, item.number)))
                continue;
            // 0 is a real UK value, since only a negative one means "none". With value 5 and
            // valueInUk 0, a UK file gets 0 and the others get 5.
            const int value =
                item.valueInUk >= 0 && state.gCountryCode == kUk ? item.valueInUk : item.value;
            if (auto added = rows->addNew(); !added)
                return added;
            // Cells are set by position, so the table's first four columns must be tenant, number,
            // value and mark, in this order.
            for (const auto& [position, cell] :
                 {std::pair{0, tenant}, {1, item.number}, {2, value}, {3, kAddedMark}})
                if (auto set = rows->setValue(position, cell); !set)
                    return set;
            if (auto stored = rows->update(); !stored)
                return stored;
        }
    }
    return {};
}

// Numbering-plan rows of the special device for the three ports the 500
// systems gained, with no station numbers. They are added as they are: the
// step runs only on files older than it.
Result<void> addSpecialPorts(dao::Database& file)
{
    const QString table = tableName(724);
    if (!file.hasTable(table))
        return {};
    // Column names come from the file's own layout, so the rows are filled by position whatever
    // the columns are called.
    auto layout = file.fields(table);
    if (!layout)
        return layout.error();
    // The insert below reads the names of columns 0 to 3, so a shorter layout has to be turned
    // away before the loop.
    if (layout->size() < 4)
        return makeError(dao::DaoErrc::FieldNotFound,
                         QStringLiteral("table 724 has no tenant columns"));
    for (int port : {1157, 1158, 1159}) {
        if (auto added = file.insertRow(table, {{layout->at(0).name, port},
                                                {layout->at(1).name, 104},
                                                {layout->at(2).name, QVariant()},
                                                {layout->at(3).name, QVariant()}});
            !added)
            return added.error();
    }
    return {};
}

// Each row of 848, by its index, becomes a row of item 0 in 8480: index and
// first value as they are, the other values moved up by one column.
Result<void> copyAddressList(dao::Database& file)
{
    const QString source = tableName(848);
    const QString target = tableName(8480);
    if (!file.hasTable(source))
        return {};
    // Nothing in this routine creates 8480. An error in reading its layout fails the step, whereas
    // a missing 848 just means there is nothing to copy.
    auto to = file.fields(target);
    if (!to)
        return to.error();
    auto from = file.fields(source);
    if (!from)
        return from.error();
    auto rows = file.openTable(source, {}, {dao::OrderBy{from->at(0).name}});
    if (!rows)
        return rows.error();
    // The pairs are (column in 8480, column in 848). Column 0 takes the constant item 0 and column
    // 3 gets no value, so source columns 0 and 1 land one place higher and the rest two: 1 goes to
    // 2, but 2 goes to 4 and 5 to 7.
    const QList<std::pair<int, int>> columns = {{1, 0}, {2, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}};
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        dao::FieldValues values{{to->at(0).name, 0}};
        // Pairs that lie outside either layout are passed over, so a narrower table still gets its
        // rows with the columns it has.
        for (const auto& [toColumn, fromColumn] : columns)
            if (toColumn < to->size() && fromColumn < rows->fieldCount())
                values.append({to->at(toColumn).name, rows->value(fromColumn)});
        if (auto added = file.insertRow(target, values); !added)
            return added.error();
    }
    return {};
}

// The bound is exclusive: text 9 stays and text 10 goes. Callers need only success or failure, so
// what deleteRows gives on success is dropped.
Result<void> deleteTexts(dao::Database& file, const QString& table)
{
    if (!file.hasTable(table))
        return {};
    auto deleted = file.deleteRows(table, dao::Criteria().gt(QStringLiteral("text_no"), 9));
    if (!deleted)
        return deleted.error();
    return {};
}

// Speed dials moved down by 450: every entry of 705, and the keys of
// function 39 that name one (500 or more, not the empty 32767).
Result<void> renumberSpeedDial(dao::Database& file)
{
    const auto q = dao::quoteIdentifier;
    // A key of function 39 with the value 512 becomes 62, while 499 and 32767 stay as they are.
    const QString keys = QStringLiteral("UPDATE %1 SET %2 = %2 - 450 WHERE %3 = 39 AND %2 >= 500 "
                                        "AND %2 <> 32767");
    // The statement for 705 has no lower bound and touches every row. None of the three records
    // that it has run, so a second run would lower the numbers again: an entry at 500 would go to
    // 50 and then to -400.
    const QList<std::pair<QString, QString>> statements = {
        {QStringLiteral("705"), QStringLiteral("UPDATE %1 SET %2 = %2 - 450")
                                    .arg(q(QStringLiteral("705")), q(QStringLiteral("spd_no")))},
        {QStringLiteral("722"), keys.arg(q(QStringLiteral("722")), q(QStringLiteral("key_ext")),
                                         q(QStringLiteral("key_feat")))},
        {QStringLiteral("723"), keys.arg(q(QStringLiteral("723")), q(QStringLiteral("key_ext")),
                                         q(QStringLiteral("key_feat")))}};
    for (const auto& [table, sql] : statements) {
        if (!file.hasTable(table))
            continue;
        if (auto done = file.execute(sql); !done)
            return done.error();
    }
    return {};
}

// Leads each action to its routine. The plain and the "Always" forms of adding differ only in the
// flag for tenants without rows, and items and timers share one routine because the table number
// tells them apart.
Result<void> apply(const Change& change, dao::Database& file, dao::Database& templateDb,
                   const AppState& state)
{
    switch (change.action) {
    case Do::Recreate:
        return RecreateTable(file, templateDb, change.table, 0, change.last);
    case Do::AddItems:
    case Do::AddTimers:
        return addMissing(file, change, false, state);
    case Do::AddItemsAlways:
    case Do::AddTimersAlways:
        return addMissing(file, change, true, state);
    case Do::AddSpecialPorts:
        return addSpecialPorts(file);
    case Do::CopyAddressList:
        return copyAddressList(file);
    case Do::DropTable:
        // A file without the table simply gets it afresh from the template.
        return file.hasTable(tableName(change.table)) ? file.dropTable(tableName(change.table))
                                                      : Result<void>();
    case Do::DeleteTexts:
        return deleteTexts(file, tableName(change.table));
    case Do::RenumberSpeedDial:
        return renumberSpeedDial(file);
    // runVersionUpStep deals with this action itself, because it steers the loop and changes
    // nothing in the file.
    case Do::EndUnless:
        break;
    }
    return {};
}

// Builds the log lines of one change. `number` is a reference so that the count runs on from entry
// to entry: at 3, the text " : X" is logged as "  04 : X" and the counter stays at 4.
QString entryText(const LogEntry& entry, int& number)
{
    // Without a text the note and the empty line are left out as well, and no number is used up.
    if (!entry.text)
        return {};
    QString text = QString::fromLatin1(entry.text);
    if (text.startsWith(u" : "))
        text.prepend(u'0' + QString::number(++number));
    text = QStringLiteral("  ") + text + kVersionUpStepsCrLf;
    if (entry.note)
        text +=
            QString(entry.noteIndent, u' ') + QString::fromLatin1(entry.note) + kVersionUpStepsCrLf;
    if (entry.emptyLineAfter)
        text += kVersionUpStepsCrLf;
    return text;
}

} // namespace

// The pointers lead into the catalogue's own vector and own nothing. The comparison is strict: a
// file at 206 gets the steps from 207 on, not the one for 206 again.
QList<const VersionUpStep*> versionUpSteps(VersionUpStage stage, int fromVersion)
{
    QList<const VersionUpStep*> steps;
    for (const VersionUpStep& step : catalogue())
        if (step.stage == stage && step.version > fromVersion)
            steps.append(&step);
    return steps;
}

// The remainder is padded to two digits: 206 gives "2.06", where plain numbers would give "2.6".
QString versionText(const VersionUpStep& step)
{
    return QStringLiteral("%1.%2")
        .arg(step.version / 100)
        .arg(step.version % 100, 2, 10, QChar(u'0'));
}

Result<QString> runVersionUpStep(const VersionUpStep& step, dao::Database& file,
                                 dao::Database& templateDb, const AppState& state)
{
    auto tx = file.transaction();
    if (!tx)
        return tx.error();
    // The first step of all begins right after the log's header.
    QString log = step.version == 104 ? QString() : kVersionUpStepsCrLf;
    log += QStringLiteral("[ Database conversion to V") + versionText(step) + QStringLiteral(" ]") +
           kVersionUpStepsCrLf;
    int number = step.firstNumber;
    for (const Change& change : step.changes) {
        // A condition that fails ends the loop, not the function: the changes made before it are
        // still committed and logged.
        if (change.action == Do::EndUnless) {
            if (!holds(change.when, state))
                break;
            continue;
        }
        // A change left out writes no entry either, so the running numbers in the log have no
        // gaps.
        if (!holds(change.when, state))
            continue;
        if (auto done = apply(change, file, templateDb, state); !done)
            return Error{
                done.error().code,
                QStringLiteral("table %1: %2").arg(change.table).arg(done.error().message)};
        log += entryText(change.entry, number);
    }
    // The log text is handed out only after the commit has succeeded, so it does not report
    // changes the file did not keep.
    if (auto committed = tx->commit(); !committed)
        return committed.error();
    return log;
}
