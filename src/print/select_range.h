#pragma once

#include <QList>
#include <QStringList>

class Grid;

/// What the range selection of the print preview (frmSelect) does, apart
/// from its window: the rows (or, for some sheets, the columns) of the
/// preview's grid copy, known by the text of their key cell, are moved
/// between the candidates and the chosen; OK leaves every other one out of
/// the printout.
class SelectRange
{
public:
    /// The dialog's entry in the table of open dialogs.
    static constexpr int kDialogIndex = 14;
    /// The height of a chosen row and the width of a chosen column, in twips.
    static constexpr int kRowHeight = 300;
    static constexpr int kColWidth = 1400;

    enum class Mode
    {
        Rows,
        Columns
    };

    /// The load: the mode and key of the MMC, every data row (column) of the
    /// grid a candidate, hidden ones too, nothing chosen.
    SelectRange(int mmc, Grid& grdPrint);

    Mode mode() const { return m_mode; }
    /// The key column in row mode, the key row in column mode.
    int keyIndex() const { return m_keyIndex; }
    /// The candidates not chosen (left) and the chosen (right).
    const QStringList& candidates() const { return m_input; }
    const QStringList& chosen() const { return m_output; }

    void addAll();
    /// Moves the candidates at these places of the left list to the right.
    void add(const QList<int>& selected);
    void deleteAll();
    /// Moves the chosen at these places of the right list back to the left.
    void remove(const QList<int>& selected);

    /// OK: every data row (column) whose key text equals a chosen text is
    /// shown at the chosen size, every other one hidden; fixed rows and
    /// columns stay as they are.
    void apply();

    /// The mode and key of an MMC's sheet.
    static std::pair<Mode, int> modeAndKeyOf(int mmc);

private:
    struct Entry
    {
        QString key;
        bool chosen = false;
    };
    /// The first entry with the text, chosen or not.
    Entry* entryOf(const QString& text);
    QStringList entriesWhere(bool chosen) const;

    Grid& m_grid;
    Mode m_mode;
    int m_keyIndex;
    QList<Entry> m_entries;
    QStringList m_input;
    QStringList m_output;
};
