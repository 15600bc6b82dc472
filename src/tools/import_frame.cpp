/*
 * Runs one workbook import for an MMC: ImportDataOfMmc opens a transaction, builds an ImportRun
 * around the table and the numbering plan, and hands it to the case found for that MMC. The case
 * reads cells through the run, which also asks the user, counts stored rows and gathers notes. A
 * closed prompt is only a flag on the run while the case works, so the flag is checked after the
 * case returns and before the commit.
 */
#include "tools/import_frame.h"

#include <algorithm>
#include <system_error>

#include "platform/dao/database.h"
#include "platform/dao/transaction.h"
#include "platform/text/code_page.h"
#include "platform/workbook/cell_reference.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "tools/import_cases.h"

// The input, state and prompt are kept by reference and must outlive the run; the table and plan
// are moved in and belong to it.
ImportRun::ImportRun(int mmc, const ImportInput& input, AppState& state, ImportPrompt& prompt,
                     dao::Recordset table, PlanIndex plan)
    : m_mmc(mmc), m_input(input), m_state(state), m_prompt(prompt), m_table(std::move(table)),
      m_plan(std::move(plan))
{}

bool ImportRun::hasColumn(int field) const
{
    return m_input.columnMap.value(field).has_value();
}

QString ImportRun::text(int row, int field) const
{
    const std::optional<int> column = m_input.columnMap.value(field);
    if (!column)
        return QString();
    // QList::value() gives an empty default outside the list, so a row shorter than the mapped
    // column, or a row past the end, reads as empty text.
    return m_input.rows.value(row).value(*column).trimmed();
}

QString ImportRun::title(int field) const
{
    return m_input.titles.value(field).trimmed();
}

Error ImportRun::cellError(int row, int field) const
{
    const int column = m_input.columnMap.value(field).value_or(0);
    return makeError(std::errc::invalid_argument,
                     GetLangText(m_state, kCellUnfit)
                         .arg(m_input.sheetName)
                         .arg(m_input.topRow + row)
                         .arg(workbook::lettersOfColumn(m_input.leftColumn + column), title(field),
                              text(row, field)));
}

void ImportRun::skipped(int row, int field, int reason)
{
    skipped(row, field, reason, QString());
}

void ImportRun::skipped(int row, int field, int reason, const QString& detail)
{
    // Only mapped columns count: text in a column no field uses still leaves the row blank, and so
    // does a map without columns, since none_of over nothing is true.
    const bool blank = std::none_of(
        m_input.columnMap.cbegin(), m_input.columnMap.cend(),
        [&](const std::optional<int>& column) {
            return column && !m_input.rows.value(row).value(*column).trimmed().isEmpty();
        });
    if (!blank)
        note(row, field, kSkipped, reason, detail);
}

void ImportRun::storedInPart(int row, int field, int reason)
{
    note(row, field, kStoredWithout, reason);
}

bool ImportRun::holdsText(int row, int field) const
{
    return CodePage::forLanguage(m_state.gUseLang).holds(text(row, field));
}

bool ImportRun::readable(int row, int field) const
{
    const std::optional<int> column = m_input.columnMap.value(field);
    return !column || !m_input.unreadable.contains(workbook::RangeCell{row, *column});
}

std::optional<QVariant> ImportRun::textForField(int row, int field, int bytes)
{
    // Must come before the empty test: an unreadable cell also reads as empty and would otherwise
    // return the Null that stands for an empty cell.
    if (!readable(row, field)) {
        storedInPart(row, field, kNoStoredValue);
        return std::nullopt;
    }
    const QString typed = text(row, field);
    if (typed.isEmpty())
        return QVariant();
    if (!holdsText(row, field)) {
        storedInPart(row, field, kLetterLacking);
        return std::nullopt;
    }
    const QString kept = CutTextToBytes(typed, bytes, m_state.gUseLang);
    if (kept != typed)
        note(row, field, kStoredInPart, kCutToField);
    return QVariant(kept);
}

void ImportRun::note(int row, int field, int what, int reason, const QString& detail)
{
    // topRow and leftColumn turn positions in the input into sheet positions: with topRow 5 and
    // leftColumn 2, data row 2 and column 3 become sheet row 7 and column 5.
    const int column = m_input.columnMap.value(field).value_or(0);
    const int sheetRow = m_input.topRow + row;
    QString why = GetLangText(m_state, reason);
    if (!detail.isEmpty())
        why += QStringLiteral(" (") + detail + u')';
    m_notes.append(
        {row, GetLangText(m_state, kRowNote)
                  .arg(sheetRow)
                  .arg(workbook::lettersOfColumn(m_input.leftColumn + column) +
                           QString::number(sheetRow),
                       title(field), text(row, field), GetLangText(m_state, what), why)});
}

QStringList ImportRun::notes() const
{
    QList<std::pair<int, QString>> byRow = m_notes;
    std::stable_sort(byRow.begin(), byRow.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList texts;
    for (const auto& [row, text] : std::as_const(byRow))
        texts << text;
    return texts;
}

std::optional<bool> ImportRun::answerForAll() const
{
    if (m_answer == PromptAnswer::YesForAll)
        return true;
    if (m_answer == PromptAnswer::NoForAll)
        return false;
    return std::nullopt;
}

bool ImportRun::overwrite(const QString& question)
{
    if (const std::optional<bool> forAll = answerForAll())
        return *forAll;
    return ask(question, true);
}

bool ImportRun::askYesNo(const QString& question)
{
    return ask(question, false);
}

bool ImportRun::ask(const QString& question, bool allBoxEnabled)
{
    // Once a prompt was closed, later questions return false unseen, so a case that keeps looping
    // cannot open the prompt again.
    if (m_abandoned)
        return false;
    const std::optional<PromptAnswer> answer = m_prompt.ShowMessageAndWait(question, allBoxEnabled);
    if (!answer) {
        m_abandoned = true;
        return false;
    }
    m_answer = *answer;
    return m_answer == PromptAnswer::Yes || m_answer == PromptAnswer::YesForAll;
}

Result<QList<int>> ImportRun::lineTypeDevices(int mmc) const
{
    auto rows = m_state.gSheetInfoDb.keptRows(QStringLiteral("LineType"),
                                              dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
    if (!rows)
        return rows.error();
    rows->moveFirst();
    if (rows->isEOF())
        return makeError(std::errc::no_such_file_or_directory,
                         GetLangText(m_state, kNoDeviceList).arg(mmc));
    QList<int> devices;
    // Field 1 holds the count and the devices follow from field 2: a count of 3 reads fields 2, 3
    // and 4. The fieldCount() bound stops a count larger than the record, and Null fields are left
    // out.
    const int count = rows->value(1).toInt();
    for (int field = 2; field < count + 2 && field < rows->fieldCount(); ++field)
        if (const QVariant device = rows->value(field); !device.isNull())
            devices << device.toInt();
    return devices;
}

bool isNumeric(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype at = 0;
    if (at < trimmed.size() && (trimmed.at(at) == u'+' || trimmed.at(at) == u'-'))
        ++at;
    bool digit = false;
    bool point = false;
    // Only ASCII digits pass. "-12.5" and ".5" are numbers, "1.2.3" and "1e5" stop at the second
    // point and the e, and "+" alone reaches the end without a digit and is refused.
    for (; at < trimmed.size(); ++at) {
        const QChar c = trimmed.at(at);
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

// The checks run from text to port to device, each needing the result before it, and the first to
// fail gives the note its reason. An entirely blank row fails at the first one and leaves no note,
// as skipped() drops it.
std::optional<int> portOfRow(ImportRun& run, int row, int field, const QList<int>& devices)
{
    const QString number = run.text(row, field);
    if (number.isEmpty() || !isNumeric(number)) {
        run.skipped(row, field, kNotANumber);
        return std::nullopt;
    }
    const std::optional<int> port = run.plan().portOf(number, run.tenantIndex());
    if (!port) {
        run.skipped(row, field, kNoSuchNumber);
        return std::nullopt;
    }
    const std::optional<int> device = run.plan().device(*port);
    if (!device || !devices.contains(*device)) {
        run.skipped(row, field, kNotOfThisMmc);
        return std::nullopt;
    }
    return port;
}

Result<ImportOutcome> ImportDataOfMmc(int mmc, const ImportInput& input, AppState& state,
                                      ImportPrompt& prompt)
{
    const auto& cases = importCases();
    const auto found = cases.find(mmc);
    // Looked up before the transaction opens, so an MMC without a case touches no database and
    // returns an outcome with nothing stored.
    if (found == cases.end())
        return ImportOutcome{};

    // One transaction for the whole import: a failure or a closed dialog
    // leaves the file as it was, never half imported.
    auto transaction = state.gWorkDb.transaction();
    if (!transaction)
        return transaction.error();
    auto table = state.gWorkDb.openTable(QString::number(mmc));
    if (!table)
        return table.error();
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    ImportRun run(mmc, input, state, prompt, std::move(*table), std::move(*plan));
    if (auto done = found->second(run); !done)
        return done.error();
    // The case can return success after a closed prompt, because ask() only answers false; without
    // this test the rows written before the close would be committed.
    if (run.abandoned()) {
        transaction->rollback();
        return ImportOutcome{ImportEnd::Abandoned, 0, {}};
    }
    if (auto committed = transaction->commit(); !committed)
        return committed.error();
    return ImportOutcome{ImportEnd::Committed, run.storedCount(), run.notes()};
}
