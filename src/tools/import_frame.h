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
    /// The cells of `rows` whose value the workbook does not hold.
    workbook::RangeCells unreadable = {};
};

/// How an import ended when nothing failed.
enum class ImportEnd
{
    Committed,
    /// The dialog was closed while a prompt waited; nothing was kept.
    Abandoned
};

/// What an import did, for the message that ends it.
struct ImportOutcome
{
    ImportEnd end = ImportEnd::Committed;
    /// The data rows stored, whole or in part.
    int stored = 0;
    /// The rows skipped or stored in part, each with its cell and reason,
    /// in row order.
    QStringList notes;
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

    /// Counts a data row stored, whole or in part.
    void stored() { ++m_stored; }
    /// Notes data row `row` as not stored for the reason (language text)
    /// that the cell of field row `field` gives. A row whose mapped cells
    /// are all empty goes unnoted: a range often reaches past the data.
    void skipped(int row, int field, int reason);
    /// The same, the reason followed by `detail` in brackets: what the cell
    /// was measured against.
    void skipped(int row, int field, int reason, const QString& detail);
    /// Notes data row `row` as stored without what the cell of field row
    /// `field` holds, for the reason (language text).
    void storedInPart(int row, int field, int reason);
    /// Whether the code page of the interface language writes every letter
    /// of the text of field row `field` in data row `row`.
    bool holdsText(int row, int field) const;
    /// Whether the workbook holds the value of the cell of field row `field`
    /// in data row `row`: a formula it holds no result of reads empty, but
    /// is not an empty cell.
    bool readable(int row, int field) const;
    /// The text of field row `field` in data row `row` as a text field of
    /// `bytes` bytes stores it (Null for an empty cell), measured in the
    /// code page of the interface language: a longer text is cut to the
    /// field and the row noted as stored in part. Nothing for a text with a
    /// letter the code page lacks or a cell whose value the workbook does
    /// not hold, the row noted as stored without the cell: the field is left
    /// as it is, never written Null.
    std::optional<QVariant> textForField(int row, int field, int bytes);
    int storedCount() const { return m_stored; }
    /// The notes in row order, whichever step noted them.
    QStringList notes() const;

private:
    bool ask(const QString& question, bool allBoxEnabled);
    void note(int row, int field, int what, int reason, const QString& detail = {});

    int m_mmc;
    const ImportInput& m_input;
    AppState& m_state;
    ImportPrompt& m_prompt;
    dao::Recordset m_table;
    PlanIndex m_plan;
    PromptAnswer m_answer = PromptAnswer::No;
    bool m_abandoned = false;
    int m_stored = 0;
    /// By data row, in the order noted.
    QList<std::pair<int, QString>> m_notes;
};

/// Whether a cell's text reads as a number: trimmed, an optional sign,
/// digits with at most one decimal point among them.
bool isNumeric(const QString& text);

/// The port numbered by the cell of field row `field` in data row `row`
/// in the tenant's numbering plan, when it is one of `devices`; otherwise
/// the row is noted as skipped and nothing comes back.
std::optional<int> portOfRow(ImportRun& run, int row, int field, const QList<int>& devices);

/// Language texts of the import's own messages.
inline constexpr int kImportFailed = 2183;
inline constexpr int kNoDeviceList = 2184;
inline constexpr int kListTooLong = 2187;
inline constexpr int kNoUsableRow = 2188;
inline constexpr int kCellUnfit = 2189;
/// The question before a list import replaces or merges a stored list.
inline constexpr int kReplaceTenantList = 2193;
inline constexpr int kReplaceList = 2194;
inline constexpr int kOneEntry = 9780;
inline constexpr int kEntries = 9781;
/// The note of a row not stored whole, and its reasons.
inline constexpr int kRowNote = 2234;
inline constexpr int kSkipped = 2195;
inline constexpr int kStoredWithout = 2196;
inline constexpr int kNotANumber = 2235;
inline constexpr int kNoSuchNumber = 2236;
inline constexpr int kNotOfThisMmc = 2237;
inline constexpr int kEntryKept = 2238;
inline constexpr int kOutsideBlock = 2239;
inline constexpr int kNotDigits = 2240;
inline constexpr int kCodeTooShort = 2242;
inline constexpr int kNotDialable = 2241;
inline constexpr int kLongerThanField = 9923;
inline constexpr int kCutToField = 9924;
inline constexpr int kStoredInPart = 9925;
inline constexpr int kLetterLacking = 9926;
inline constexpr int kNoStoredValue = 9940;
/// The values an overwrite question shows: the stored one and the new one.
inline constexpr int kStoredAndNew = 9941;

/// Writes the workbook rows into the MMC's tables in one transaction: all
/// of them, or nothing when a write fails or the dialog closes during a
/// prompt. An MMC without an import case writes nothing.
[[nodiscard]] Result<ImportOutcome> ImportDataOfMmc(int mmc, const ImportInput& input,
                                                    AppState& state, ImportPrompt& prompt);
