/*
 * Takes the import dialog through its steps: a workbook is chosen and its sheets listed, a range
 * is read into the grid, columns are typed for the fields of an MMC, and create() turns them into
 * a column map and starts the import. Two flags tell which of the steps are open. Wrong input is
 * reported through messages, and the corner or field row to mend is handed back to the dialog. The
 * import itself is a service that is given only the MMC number, so grid and map are offered
 * through importInput().
 */
#include "tools/import_form.h"

#include <algorithm>
#include <limits>

#include <QFileInfo>

#include "platform/workbook/cell_reference.h"
#include "shell/user_messages.h"

namespace {

using Icon = UserMessages::Icon;

// An empty cell gives a null character, which lies outside A to Z and fails. "b7" passes, as its
// letter is raised first.
bool startsWithLetter(const QString& cell)
{
    const QChar first = cell.isEmpty() ? QChar() : cell.at(0).toUpper();
    return first >= u'A' && first <= u'Z';
}

// The number a text begins with, as the digits typed give it.
int leadingNumber(const QString& text)
{
    // "12a" gives 12; "a12" gives 0, which create() refuses as below 1.
    int number = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

} // namespace

ImportForm::ImportForm(ImportFormServices services, UserMessages& messages)
    : m_services(std::move(services)), m_messages(messages)
{}

QStringList ImportForm::mmcList()
{
    // load() selects the first entry and converts it to a number.
    return {QStringLiteral("104"), QStringLiteral("105"), QStringLiteral("404"),
            QStringLiteral("405"), QStringLiteral("705"), QStringLiteral("707"),
            QStringLiteral("708"), QStringLiteral("714"), QStringLiteral("728")};
}

void ImportForm::load()
{
    selectMmc(mmcList().first().toInt());
    m_path = m_services.storedPath();
    // A stored file that has gone is dropped without a message; one that exists but does not open
    // is reported by listSheets().
    if (!m_path.isEmpty() && !QFileInfo::exists(m_path))
        m_path.clear();
    if (!m_path.isEmpty())
        listSheets();
    // Create waits for a range to be read after this load.
    m_createEnabled = false;
    settleButtons();
    m_tenantIndex = 0;
}

void ImportForm::chooseFile(const QString& path)
{
    // An empty path keeps the current workbook and its sheets.
    if (path.isEmpty())
        return;
    m_path = path;
    listSheets();
    settleButtons();
}

bool ImportForm::listSheets()
{
    // Cleared first, so a workbook that cannot be opened leaves no sheets, and settleButtons()
    // then disables both buttons.
    m_sheets.clear();
    auto reader = workbook::WorkbookReader::open(m_path);
    if (!reader) {
        m_messages.inform(m_services.text(kCannotOpen).arg(m_path, reader.error().message),
                          m_services.text(kErrorTitle), Icon::Critical);
        return false;
    }
    m_sheets = (*reader)->sheetNames();
    return true;
}

// Must run after listSheets(), whose result it reads. It can only switch Create off; importRange()
// is what switches it on.
void ImportForm::settleButtons()
{
    m_importEnabled = !m_path.isEmpty() && !m_sheets.isEmpty();
    if (!m_importEnabled)
        m_createEnabled = false;
}

// Empty corners are reported before wrong letters, and the start before the end, one message at a
// time. An unreadable range is also reported but gives -1, as no single corner is known to be
// wrong.
int ImportForm::importRange(int sheet, const QString& startCell, const QString& endCell)
{
    const QString title = m_services.text(kErrorTitle);
    auto mend = [&](int corner, int text, Icon icon) {
        m_messages.inform(m_services.text(text), title, icon);
        return corner;
    };
    if (startCell.trimmed().isEmpty())
        return mend(0, kStartEmpty, Icon::Information);
    if (endCell.trimmed().isEmpty())
        return mend(1, kEndEmpty, Icon::Information);
    // A leading blank fails here, as the first character is what is tested.
    if (!startsWithLetter(startCell))
        return mend(0, kStartNotLetter, Icon::Critical);
    if (!startsWithLetter(endCell))
        return mend(1, kEndNotLetter, Icon::Critical);

    // One opening of the workbook reads the range: its names were listed
    // when it was chosen.
    workbook::RangeCells unreadable;
    auto rows =
        workbook::WorkbookReader::readRangeOf(m_path, sheet, startCell, endCell, {}, &unreadable);
    if (!rows) {
        using workbook::WorkbookErrc;
        const std::error_code code = rows.error().code;
        // A range the workbook cannot give is the corners' fault; anything
        // else is the file's, and its reason is shown.
        if (code == WorkbookErrc::BadReference || code == WorkbookErrc::RangeTooLarge ||
            code == WorkbookErrc::NoSuchSheet)
            m_messages.inform(m_services.text(kUnreadable), title, Icon::Critical);
        else
            m_messages.inform(m_services.text(kCannotOpen).arg(m_path, rows.error().message), title,
                              Icon::Critical);
        return -1;
    }
    // The members change only after a successful read, so grid and unreadable cells stay a
    // matching pair.
    m_fileRows = std::move(*rows);
    m_unreadable = std::move(unreadable);
    // The range was read, so both corners parse; kept for messages that
    // point at a cell.
    constexpr int kAny = std::numeric_limits<int>::max();
    const auto first = workbook::parseCellReference(startCell.trimmed(), kAny, kAny);
    const auto second = workbook::parseCellReference(endCell.trimmed(), kAny, kAny);
    m_sheetName = m_sheets.value(sheet);
    // The corners may be typed in either order: for B9 and D2 the top row comes from D2 and the
    // left column from B9.
    m_topRow = std::min(first->row, second->row);
    m_leftColumn = std::min(first->column, second->column);
    // The upper limit for the column numbers in create(). With no rows it is 0, so every number is
    // refused.
    m_fileColumns = m_fileRows.isEmpty() ? 0 : int(m_fileRows.first().size());
    m_createEnabled = true;
    // Remembered only once a range was read from it.
    m_services.storePath(m_path);
    return -1;
}

// An MMC without titles keeps the ones shown before. The columns are emptied in either case and
// sized to the titles, as both lists share the field row as index.
void ImportForm::selectMmc(int mmc)
{
    m_mmc = mmc;
    if (const auto titles = m_services.fieldTitles(mmc))
        m_titles = *titles;
    m_columns = QStringList(m_titles.size());
}

void ImportForm::setColumnText(int row, const QString& text)
{
    if (row >= 0 && row < m_columns.size())
        m_columns[row] = text;
}

bool ImportForm::acceptsKey(QChar key, const QString& editText)
{
    // Backspace, and the keys that end the edit (Enter, Escape, Tab), type
    // no digit: they always pass.
    if (key.unicode() < 32)
        return true;
    // The length is tested before the key goes in, so a cell takes two digits: after "1" a 2 is
    // kept, after "12" a 3 is not.
    return key >= u'0' && key <= u'9' && editText.size() <= 1;
}

QList<int> ImportForm::requiredRows() const
{
    // Row 0 is required for every MMC. 105 needs rows 0, 1 and 4, and 705 needs 0 and 3.
    QList<int> rows{0};
    if (m_mmc == 104 || m_mmc == 105 || m_mmc == 404 || m_mmc == 405 || m_mmc == 714)
        rows << 1;
    if (m_mmc == 105)
        rows << 4;
    if (m_mmc == 705)
        rows << 3;
    return rows;
}

void ImportForm::create()
{
    const QString title = m_services.text(kErrorTitle);
    // Cleared on each attempt, so that a row mended since is not pointed at again.
    m_focusRow = -1;
    for (const int row : requiredRows()) {
        if (row < m_columns.size() && m_columns.at(row).trimmed().isEmpty()) {
            m_focusRow = row;
            return m_messages.inform(m_services.text(kRequiredBefore) + m_titles.value(row) +
                                         m_services.text(kRequiredAfter),
                                     title);
        }
    }
    // Built apart from m_columnMap, so a refused number leaves the earlier map in place. A row
    // left empty stays without a column.
    QList<std::optional<int>> map(m_columns.size());
    for (qsizetype row = 0; row < m_columns.size(); ++row) {
        const QString typed = m_columns.at(row).trimmed();
        if (typed.isEmpty())
            continue;
        const int number = leadingNumber(typed);
        // With 5 columns read, 1 to 5 pass, while 0 and 6 are cleared from the cell.
        if (number < 1 || number > m_fileColumns) {
            m_focusRow = int(row);
            m_columns[row].clear();
            return m_messages.inform(
                m_services.text(kRangeBefore) + m_titles.value(row) + m_services.text(kRangeAfter) +
                    QStringLiteral("\r\n") + m_services.text(kRangeCountBefore) +
                    QString::number(m_fileColumns) + m_services.text(kRangeCountAfter),
                title, Icon::Critical);
        }
        // Typed numbers count from 1 and the map from 0, so "3" becomes 2.
        map[row] = number - 1;
    }
    // Must be set before importData() is called, as importInput() takes the map from this member.
    m_columnMap = map;
    // Two rows without a column would compare equal, so the first test leaves them out. The focus
    // row stays -1 for a duplicate.
    for (qsizetype first = 0; first < map.size(); ++first)
        for (qsizetype later = first + 1; later < map.size(); ++later)
            if (map.at(first) && map.at(first) == map.at(later))
                return m_messages.inform(QStringLiteral("[") + m_services.text(kColumnHeader) +
                                             QStringLiteral("]  ") + m_services.text(kDuplicate),
                                         m_services.text(kDuplicateTitle), Icon::Critical);
    const Result<ImportOutcome> done = m_services.importData(m_mmc);
    if (!done)
        return m_messages.inform(m_services.text(kImportFailed).arg(done.error().message), title,
                                 Icon::Critical);
    // A dialog closed during a prompt has nothing to report.
    if (done->end == ImportEnd::Committed)
        m_messages.inform(doneMessage(*done), m_services.text(kDoneTitle));
}

QString ImportForm::doneMessage(const ImportOutcome& outcome) const
{
    QString text = m_services.text(kDone).arg(outcome.stored);
    if (outcome.notes.isEmpty())
        return text;
    const QString lineBreak = QStringLiteral("\r\n");
    text += lineBreak + lineBreak + m_services.text(kNotesHead) + lineBreak +
            outcome.notes.mid(0, kNotesShown).join(lineBreak);
    // With 23 notes, 20 are listed and the last line counts 3 more.
    if (outcome.notes.size() > kNotesShown)
        text += lineBreak + m_services.text(kMoreNotes).arg(outcome.notes.size() - kNotesShown);
    return text;
}

ImportInput ImportForm::importInput() const
{
    // The values go in by position, so their order must follow ImportInput's fields; swapping the
    // two ints m_topRow and m_leftColumn would still compile.
    return ImportInput{m_fileRows,  m_columnMap, m_tenantIndex, m_titles,
                       m_sheetName, m_topRow,    m_leftColumn,  m_unreadable};
}
