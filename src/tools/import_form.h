#pragma once

#include <functional>
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/workbook/workbook_reader.h"
#include "tools/import_frame.h"

class UserMessages;

/// What the import dialog needs from the rest of the program; tests give
/// their own.
struct ImportFormServices
{
    /// Language text by number.
    std::function<QString(int)> text;
    /// The field titles of an MMC's mapping grid, first field row first;
    /// nothing for an MMC without import.
    std::function<std::optional<QStringList>(int mmc)> fieldTitles;
    /// The stored path of the workbook last read, and its update.
    std::function<QString()> storedPath;
    std::function<void(const QString&)> storePath;
    /// Runs the import of `mmc` from the workbook grid with the column map
    /// (importInput()).
    std::function<Result<ImportOutcome>(int mmc)> importData;
};

/// The state and rules of the import dialog, without its widgets: the
/// workbook and its worksheets, the workbook grid an Import fills, the
/// mapping grid of the chosen MMC, the column map Create builds.
class ImportForm
{
public:
    ImportForm(ImportFormServices services, UserMessages& messages);

    /// The MMCs the list offers, in its order.
    static QStringList mmcList();

    /// Takes the stored path when its file is there and lists its sheets;
    /// shows the fields of the first MMC.
    void load();
    /// Takes a workbook the user chose and lists its sheets.
    void chooseFile(const QString& path);
    /// Reads the range between the two corner texts of the sheet at `sheet`
    /// into the workbook grid; a range that cannot be read leaves the grid
    /// as it was. Gives the corner the user must type again (0 start, 1
    /// end), or -1.
    int importRange(int sheet, const QString& startCell, const QString& endCell);
    /// Shows the fields of `mmc` with no column typed.
    void selectMmc(int mmc);
    /// Checks the typed columns, builds the column map and imports. The
    /// field row whose column the user must mend is in focusRow().
    void create();

    /// Whether a key typed into a column cell holding `editText` is kept:
    /// backspace and the keys that end the edit, or a digit while the cell
    /// holds at most one character.
    static bool acceptsKey(QChar key, const QString& editText);

    QString path() const { return m_path; }
    QStringList sheetNames() const { return m_sheets; }
    bool importEnabled() const { return m_importEnabled; }
    bool createEnabled() const { return m_createEnabled; }
    bool tenantEnabled() const { return m_mmc != 705 && m_mmc != 728; }
    int mmc() const { return m_mmc; }

    /// The data rows of the workbook grid; its header shows 1 to the count.
    const workbook::CellRows& fileRows() const { return m_fileRows; }
    int fileColumnCount() const { return m_fileColumns; }

    QStringList fieldTitles() const { return m_titles; }
    /// The typed column text of field row `row` (0-based).
    QString columnText(int row) const { return m_columns.value(row); }
    void setColumnText(int row, const QString& text);
    /// The field row Create last pointed at, or -1.
    int focusRow() const { return m_focusRow; }
    /// By field row: the 0-based workbook column, or nothing.
    const QList<std::optional<int>>& columnMap() const { return m_columnMap; }

    /// What Create hands the import.
    ImportInput importInput() const;

    int tenantIndex() const { return m_tenantIndex; }
    void setTenantIndex(int index) { m_tenantIndex = index; }

    /// Language texts of the dialog's messages.
    static constexpr int kErrorTitle = 2024;
    static constexpr int kDoneTitle = 2160;
    static constexpr int kStartEmpty = 2170;
    static constexpr int kEndEmpty = 2171;
    static constexpr int kStartNotLetter = 2172;
    static constexpr int kEndNotLetter = 2173;
    static constexpr int kRequiredBefore = 2174;
    static constexpr int kRequiredAfter = 2175;
    static constexpr int kRangeBefore = 2176;
    static constexpr int kRangeAfter = 2177;
    static constexpr int kRangeCountBefore = 2178;
    static constexpr int kRangeCountAfter = 2179;
    static constexpr int kUnreadable = 2180;
    static constexpr int kDone = 2181;
    static constexpr int kColumnHeader = 291;
    static constexpr int kDuplicate = 9185;
    static constexpr int kDuplicateTitle = 9186;
    static constexpr int kCannotOpen = 2182;
    static constexpr int kNotesHead = 2232;
    static constexpr int kMoreNotes = 2233;
    /// The rows a done message lists before it only counts the rest.
    static constexpr int kNotesShown = 20;

private:
    /// Lists the sheets of the workbook at m_path; false when it cannot be
    /// opened (the user is told why).
    bool listSheets();
    void settleButtons();
    QList<int> requiredRows() const;
    /// The message that ends an import: the rows stored, then the rows
    /// skipped or stored in part.
    QString doneMessage(const ImportOutcome& outcome) const;

    ImportFormServices m_services;
    UserMessages& m_messages;
    QString m_path;
    QStringList m_sheets;
    bool m_importEnabled = false;
    bool m_createEnabled = false;
    int m_mmc = 104;
    int m_tenantIndex = 0;
    workbook::CellRows m_fileRows;
    workbook::RangeCells m_unreadable;
    int m_fileColumns = 0;
    QString m_sheetName;
    int m_topRow = 1;
    int m_leftColumn = 1;
    QStringList m_titles;
    QStringList m_columns;
    int m_focusRow = -1;
    QList<std::optional<int>> m_columnMap;
};
