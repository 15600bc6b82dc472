#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/dao/recordset.h"
#include "platform/result.h"
#include "platform/workbook/workbook_reader.h"
#include "sheet/plan_index.h"

struct AppState;

/// The answer of the import prompt, numbered as the dialog keeps it.
enum class PromptAnswer
{
    No = 0,
    Yes = 1,
    NoForAll = 2,
    YesForAll = 3
};

/// Asks the user about one row of an import and waits for Yes or No; the
/// dialog shows it, tests answer it.
class ImportPrompt
{
public:
    virtual ~ImportPrompt() = default;
    /// The answer; nothing when the dialog was closed while it waited.
    /// `allBoxEnabled` false keeps the All box from being ticked.
    virtual std::optional<PromptAnswer> ShowMessageAndWait(const QString& question,
                                                           bool allBoxEnabled = true) = 0;
};

/// What Create hands an import: the data rows of the workbook grid, the
/// column map by field row, the tenant option and the field titles.
struct ImportInput
{
    workbook::CellRows rows;
    QList<std::optional<int>> columnMap;
    int tenantIndex = 0;
    QStringList titles;
    /// Where the rows came from, as the workbook numbers them, so that a
    /// message can point at a cell.
    QString sheetName;
    int topRow = 1;
    int leftColumn = 1;
};

/// How an import ended when nothing failed.
enum class ImportEnd
{
    Committed,
    /// The dialog was closed while a prompt waited; nothing was kept.
    Abandoned
};

/// One import in progress, as every import case sees it: the input, the
/// MMC's table, the numbering plan, the prompt with its answer carried
/// across rows. Everything it writes lies inside the import's one
/// transaction.
class ImportRun
{
public:
    ImportRun(int mmc, const ImportInput& input, AppState& state, ImportPrompt& prompt,
              dao::Recordset table, PlanIndex plan);

    int mmc() const { return m_mmc; }
    AppState& state() { return m_state; }
    int tenantIndex() const { return m_input.tenantIndex; }
    int rowCount() const { return int(m_input.rows.size()); }
    /// The trimmed text of field row `field` (0-based) in data row `row`;
    /// "" when the field row has no column.
    QString text(int row, int field) const;
    bool hasColumn(int field) const;
    /// The field row's title, trimmed.
    QString title(int field) const;

    /// A refusal naming the cell of field row `field` in data row `row` as
    /// the workbook numbers it, the field's title and the cell's text.
    [[nodiscard]] Error cellError(int row, int field) const;

    /// The MMC's own table, open for writing.
    dao::Recordset& table() { return m_table; }
    const PlanIndex& plan() const { return m_plan; }

    /// Whether an existing entry is to be overwritten: an answer for all
    /// decides alone, otherwise the user is asked. False as well when the
    /// dialog closed while asking; abandoned() then tells.
    bool overwrite(const QString& question);
    /// True after Yes for all, false after No for all, else nothing.
    std::optional<bool> answerForAll() const;
    /// Asks Yes or No with the All box kept clear; false as well when the
    /// dialog closed while asking, abandoned() then tells.
    bool askYesNo(const QString& question);
    bool abandoned() const { return m_abandoned; }

    /// The devices of the first LineType row of `mmc`, without an
    /// applicability test; an error naming the MMC when there is none.
    [[nodiscard]] Result<QList<int>> lineTypeDevices(int mmc) const;

private:
    bool ask(const QString& question, bool allBoxEnabled);

    int m_mmc;
    const ImportInput& m_input;
    AppState& m_state;
    ImportPrompt& m_prompt;
    dao::Recordset m_table;
    PlanIndex m_plan;
    PromptAnswer m_answer = PromptAnswer::No;
    bool m_abandoned = false;
};

/// Whether a cell's text reads as a number: trimmed, an optional sign,
/// digits with at most one decimal point among them.
bool isNumeric(const QString& text);

/// Language texts of the import's own messages.
inline constexpr int kImportFailed = 2183;
inline constexpr int kNoDeviceList = 2184;
inline constexpr int kListTooLong = 2187;
inline constexpr int kNoUsableRow = 2188;
inline constexpr int kCellUnfit = 2189;

/// Writes the workbook rows into the MMC's tables in one transaction: all
/// of them, or nothing when a write fails or the dialog closes during a
/// prompt. An MMC without an import case writes nothing.
[[nodiscard]] Result<ImportEnd> ImportDataOfMmc(int mmc, const ImportInput& input, AppState& state,
                                                ImportPrompt& prompt);
