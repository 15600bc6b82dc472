// The line sheet 411: per port a line (words of codes 0 to 4, the word of
// code 4 for a port without a record) and the line's option, whose words
// are the codes from 10 or from 20 by the country and the line shown. The
// sheet compares the words shown, as its pick-lists do.

#include <optional>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/port_records.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc400/mmc400_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc400 {

namespace {

constexpr int kLineField = 1;
constexpr int kLineOptionsOptionField = 2;
constexpr int kLineCol = 2;
constexpr int kLineOptionsOptionCol = 3;

constexpr int kNoLine = 4;     // a port without a record, and no option
constexpr int kLastLine = 4;   // line words are the codes 0 to 4
constexpr int kFirstSet = 10;  // the options of the home countries and of line 0
constexpr int kSecondSet = 20; // the options of lines 1 to 3 elsewhere
constexpr int kLastCode = 254;

bool homeCountry(const AppState& state)
{
    return state.gCountryCode == 0 || state.gCountryCode == 1;
}

// The word offset of the option shown beside the line word `line`; none
// when the line shows no option.
std::optional<int> shownOffset(const AppState& state, dao::Recordset& items, const QString& line)
{
    if (homeCountry(state))
        return kFirstSet;
    if (line == GetItemTextById(state, items, 0))
        return kFirstSet;
    if (line == GetItemTextById(state, items, kNoLine))
        return std::nullopt;
    return kSecondSet;
}

// The word offset of the option stored for the line word `line`; none for
// a line that carries no option (stored 255).
std::optional<int> storedOffset(const AppState& state, dao::Recordset& items, const QString& line)
{
    auto is = [&](int code) {
        return line == GetItemTextById(state, items, code);
    };
    if (is(2) || is(3))
        return homeCountry(state) ? kFirstSet : kSecondSet;
    if (!homeCountry(state) && is(0))
        return kFirstSet;
    return std::nullopt;
}

} // namespace

Result<void> displayLineOptions(SheetContext& context, int mmc, int tenant, int)
{
    const AppState& state = context.state;
    dao::Recordset& items = itemsOf(context);
    displayPortRows(context, mmc, tenant, [&](Grid& grid, int row, const QVariantList* record) {
        if (!record) {
            grid.setShownValue(row, kLineCol, GetItemTextById(state, items, kNoLine),
                               storedvalue::noRecord());
            grid.setShownValue(row, kLineOptionsOptionCol, QString(), storedvalue::noRecord());
            return;
        }
        const QVariant line = recordField(record, kLineField);
        const QString lineWord = storedvalue::isEmptyByte(line)
                                     ? QString()
                                     : GetItemTextById(state, items, line.toInt());
        grid.setShownValue(row, kLineCol, lineWord, storedvalue::shownFrom(record, kLineField));
        const QVariant option = recordField(record, kLineOptionsOptionField);
        const std::optional<int> offset = shownOffset(state, items, lineWord.trimmed());
        grid.setShownValue(row, kLineOptionsOptionCol,
                           storedvalue::isEmptyByte(option) || !offset
                               ? QString()
                               : GetItemTextById(state, items, option.toInt() + *offset),
                           storedvalue::shownFrom(record, kLineOptionsOptionField));
    });
    return {};
}

Result<void> saveLineOptions(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    dao::Recordset& items = itemsOf(context);
    const Grid& grid = context.form.grdForm;
    auto refuse = [&](int row, int col) {
        return saverefusal::refused(state, siteOf(context, mmc, row, col),
                                    saverefusal::Reason::NotAWord);
    };
    return savePortRows(
        context, mmc,
        [&](const TableFields& fields, int row, const QVariantList* record,
            dao::FieldValues& values) -> Result<void> {
            const QString line = grid.TextMatrix(row, kLineCol).trimmed();
            auto lineCode = [&]() -> Result<int> {
                if (line.isEmpty())
                    return 0; // a blank line is stored as 0
                const std::optional<int> id = storedvalue::itemIdOf(state, items, line);
                if (!id || *id > kLastLine)
                    return refuse(row, kLineCol);
                return *id;
            };
            auto optionCode = [&]() -> Result<int> {
                const std::optional<int> offset = storedOffset(state, items, line);
                if (!offset)
                    return EmptyByte;
                const QString option = grid.TextMatrix(row, kLineOptionsOptionCol).trimmed();
                if (option.isEmpty())
                    return 0;
                const std::optional<int> id = storedvalue::itemIdOf(state, items, option);
                if (!id || *id - *offset < 0 || *id - *offset > kLastCode)
                    return refuse(row, kLineOptionsOptionCol);
                return *id - *offset;
            };
            // Cells left as shown keep their stored values; the option is
            // read by its line, so a line changed reads the option anew.
            storedvalue::RowValues rowValues(grid, row);
            const bool lineKept = grid.storedValue(row, kLineCol).has_value();
            if (auto added = fields.add(rowValues, kLineField, kLineCol, lineCode); !added)
                return added;
            if (lineKept) {
                if (auto added = fields.add(rowValues, kLineOptionsOptionField,
                                            kLineOptionsOptionCol, optionCode);
                    !added)
                    return added;
            }
            putRow(record, rowValues, values);
            if (!lineKept) {
                auto option = optionCode();
                if (!option)
                    return option.error();
                fields.put(values, kLineOptionsOptionField, *option);
            }
            return {};
        });
}

Result<void> printLineOptions(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    const AppState& state = context.state;
    auto word = [&](int code) {
        return GetItemTextById(state, context.items, code);
    };
    const QString lineLabel = GetItemTextById(state, context.captions, 2) + QStringLiteral(" : ");
    const QString optionLabel = GetItemTextById(state, context.captions, 3) + QStringLiteral(" : ");
    // A port without a record prints the line of no record and no option,
    // as the sheet shows it.
    return forEachShownPort(
        context, lineTypePorts(context, mmc),
        [&](const QString& number, const PlanIndex&, const PrintedPort& port) {
            const QVariant line = port.value(kLineField);
            const QVariant option = port.value(kLineOptionsOptionField);
            const bool noLine = storedvalue::isEmptyByte(line);
            // The option in the set the sheet shows it from, by the country and
            // the line shown.
            const QString shownLine = noLine ? QString() : word(line.toInt());
            QString optionText;
            if (!storedvalue::isEmptyByte(option)) {
                const std::optional<int> offset = shownOffset(state, context.items, shownLine);
                optionText = word(option.toInt() + offset.value_or(kSecondSet));
            } else if (state.gCountryCode == 1 && port.hasRecord())
                optionText = word(kNoLine);
            context.writeLine(
                entryStart(number) +
                printlines::fillLeft(lineLabel + word(noLine ? kNoLine : line.toInt()), 30) +
                optionLabel + optionText);
        });
}

} // namespace mmc400
