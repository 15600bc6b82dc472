#include "sheet/validation/rules_100_299.h"

#include <limits>
#include <optional>

#include <QStringList>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/text/conversions.h"
#include "sheet/cell_checks.h"
#include "sheet/cell_selection.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_services.h"
#include "sheet/validation/after_edit_check.h"
#include "sheet/validation/after_edit_rules.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

constexpr int kRules100299NoCandidate = 2023;
constexpr int kRules100299LengthText = 2033;
constexpr int kRules100299LengthCharacters = 2034;
constexpr int kNamesItself = 2036;
constexpr int kSecondWithoutFirst = 2037;

// Sheet 101: a passcode has this many characters at least.
constexpr int kShortestPasscode = 4;

// Sheet 112: the second numbers of its three alarms, each right of its first.
constexpr int kAlarmSecondCols[] = {4, 8, 12};

// Sheets 115 and 1151.
constexpr int kMessageCol = 2;
constexpr int kMessageTextCol = 3;
constexpr int kFirstEntryCol = 4;
const QString kCancelMessage = QStringLiteral("Cancel PGM MSG");
const QString kDateMark = QStringLiteral("/");
// Table 1151 keeps the message number in a byte, 255 standing for none.
constexpr int kHighestMessage = 254;
constexpr int kOwnTextField = 8; // the field of a station's first own text
constexpr int kOwnTextCount = 5;

// Sheet 217: column 1 the row's own station, column 2 its partner.
constexpr int kRules100299OwnCol = 1;
constexpr int kPartnerCol = 2;

// Sheet 222: the station column, and the port type whose stations it takes.
constexpr int kStationCol = 2;
constexpr int kPortType = 5;

const QString kRules100299Plan = QStringLiteral("724");
constexpr int kMessageListMmc = 715;
const QString kMessages = QStringLiteral("715");
const QString kPortTypes = QStringLiteral("221");
const QString kRules100299PortNo = QStringLiteral("port_no");

bool blankValue(const QVariant& value)
{
    return value.isNull() || value.toString().trimmed().isEmpty();
}

void passcode101(AfterEditCheck& check)
{
    // A shorter passcode would leave the station without the one the user
    // believes set.
    if (check.text.size() < kShortestPasscode)
        check.refuseWith(check.langText(kRules100299LengthText) +
                         QStringLiteral(" (%1) ").arg(kShortestPasscode) +
                         check.langText(kRules100299LengthCharacters));
}

void alarm112(AfterEditCheck& check)
{
    for (const int col : kAlarmSecondCols)
        if (check.col == col && check.cell(check.row, col - 1).isEmpty()) {
            check.refuseWith(check.langText(kSecondWithoutFirst));
            return;
        }
}

// The first row of the message list's preset texts for the message that
// applies to this system; none when no row does.
QString presetText(AfterEditCheck& check, qint64 number)
{
    const AppState& state = check.context.state;
    dao::Recordset presets = check.context.info.defaultRows(state, kMessageListMmc);
    const dao::Criteria criteria = dao::Criteria().eq(QStringLiteral("mmc_field_index"), number);
    for (bool found = presets.findFirst(criteria); found; found = presets.findNext(criteria))
        if (rowApplies(state, presets))
            return presets.value(QStringLiteral("default_text")).toString();
    return QString();
}

// The field of table 1151 that holds a station's own text of a message on
// this system kind; none when the message has no own text.
std::optional<int> ownTextField(int systemKind, qint64 number)
{
    int first = 0;
    if (systemKind >= 30 && systemKind <= 33)
        first = 16;
    else if (systemKind >= 34 && systemKind <= 37)
        first = 26;
    else
        return std::nullopt;
    if (number < first || number >= first + kOwnTextCount)
        return std::nullopt;
    return kOwnTextField + int(number - first);
}

QString ownText(AfterEditCheck& check, int field)
{
    auto own = check.context.state.gWorkDb.openTable(
        QStringLiteral("1151"),
        dao::Criteria().eq(kRules100299PortNo, wholeNumberOf(check.cell(check.row, 0))));
    if (!own || own->isEOF() || field >= own->fieldCount())
        return QString();
    const QVariant text = own->value(field);
    return blankValue(text) ? QString() : text.toString().trimmed();
}

// The text of a message as the sheet shows it: a station's own message on
// sheet 1151 shows the station's own text alone, any other the tenant's
// message list, else the preset text.
QString messageText(AfterEditCheck& check, qint64 number)
{
    if (check.mmc == 1151)
        if (const auto field = ownTextField(check.context.state.gSystemKind, number))
            return ownText(check, *field);
    auto listed = check.context.state.gWorkDb.openTable(
        kMessages, dao::Criteria()
                       .eq(QStringLiteral("tenant_no"), check.tenant)
                       .eq(QStringLiteral("msg_no"), number - 1));
    if (listed && !listed->isEOF()) {
        const QVariant text = listed->value(2);
        return blankValue(text) ? QString() : text.toString();
    }
    return presetText(check, number);
}

void messageNumber(AfterEditCheck& check)
{
    const qint64 number = TextConv::leadingInteger(check.text);
    // Sheet 1151 keeps the number in a byte: a larger one would be stored
    // as another message, and 255 as none.
    if (check.mmc == 1151 && !check.refuseOutsideRange(0, kHighestMessage))
        return;
    check.showStoredText(check.row, kMessageTextCol,
                         number == 0 ? kCancelMessage : messageText(check, number));
}

// The five time or date entries: a mark cell, then the hour and minute of
// a time or the month and day of a date (the mark "/").
void timeOrDate(AfterEditCheck& check)
{
    const int col = check.col;
    switch (col % 3) {
    case 1: // a new mark: the numbers of the entry start again
        for (const int c : {col + 1, col + 2})
            if (c < check.grid().Cols())
                check.setCell(check.row, c, QString());
        break;
    case 2:
        if (check.cell(check.row, col - 1) != kDateMark)
            check.refuseOutsideRange(1, 12);
        break;
    default:
        if (check.cell(check.row, col - 2) == kDateMark)
            check.refuseOutsideRange(1, 31);
        break;
    }
}

void message115(AfterEditCheck& check)
{
    if (check.col == kMessageCol)
        messageNumber(check);
    else if (check.col >= kFirstEntryCol)
        timeOrDate(check);
}

// Pairs stay mutual: the station the row named before is freed, the new
// partner is taken from whoever named it, and it names this station back.
void pair217(AfterEditCheck& check)
{
    const QString own = check.cell(check.row, kRules100299OwnCol);
    const QString partner = check.cell(check.row, kPartnerCol);
    if (own == partner) {
        check.refuseWith(check.langText(kNamesItself));
        return;
    }
    const Grid& grid = check.grid();
    const int first = grid.FixedRows();
    const int end = grid.Rows();
    const QString former = check.context.form.edit.gOldCellText.trimmed();
    if (!former.isEmpty())
        for (int r = first; r < end; ++r)
            if (r != check.row && check.cell(r, kRules100299OwnCol) == former &&
                check.cell(r, kPartnerCol) == own) {
                check.setCell(r, kPartnerCol, QString());
                break;
            }
    for (int r = first; r < end; ++r)
        if (r != check.row && check.cell(r, kPartnerCol) == partner) {
            check.setCell(r, kPartnerCol, QString());
            break;
        }
    for (int r = first; r < end; ++r)
        if (check.cell(r, kRules100299OwnCol) == partner) {
            check.setCell(r, kPartnerCol, own);
            break;
        }
}

// The tenant's station numbers of the ports of type 5, in table order.
QStringList stationsOfType5(AfterEditCheck& check)
{
    dao::Database& db = check.context.state.gWorkDb;
    QStringList numbers;
    auto ports = db.openTable(kPortTypes, dao::Criteria().eq(QStringLiteral("type"), kPortType));
    auto plan = db.openTable(kRules100299Plan);
    const QString column = stationColumn(check.tenant);
    if (!ports || !plan || plan->fieldIndex(column) < 0)
        return numbers;
    for (ports->moveFirst(); !ports->isEOF(); ports->moveNext()) {
        if (!plan->findFirst(
                dao::Criteria().eq(kRules100299PortNo, ports->value(kRules100299PortNo))))
            continue;
        const QVariant number = plan->value(column);
        if (!blankValue(number))
            numbers << number.toString().trimmed();
    }
    return numbers;
}

void station222(AfterEditCheck& check)
{
    if (check.col != kStationCol)
        return;
    const QStringList numbers = stationsOfType5(check);
    // An empty list would offer nothing to choose.
    if (numbers.isEmpty()) {
        check.refuseWith(check.langText(kRules100299NoCandidate));
        return;
    }
    if (numbers.contains(check.text))
        return;
    QString gCellSelectionText;
    const std::optional<QString> chosen =
        check.services.cellPicker
            ? offerCellValues(*check.services.cellPicker, numbers, gCellSelectionText)
            : std::nullopt;
    if (!chosen) {
        check.refuse();
        return;
    }
    check.setCell(check.row, check.col, *chosen);
    check.text = *chosen;
}

} // namespace

void addRulesOfMmc100To299(AfterEditRules& rules)
{
    using enum AfterEditPhase;
    rules.setRule(BeforeTable, 101, passcode101);
    rules.setRule(BeforeTable, 222, station222);
    rules.setRule(AfterTable, 112, alarm112);
    rules.setRule(AfterTable, 115, message115);
    rules.setRule(AfterTable, 1151, message115);
    rules.setRule(AfterTable, 217, pair217);
}
