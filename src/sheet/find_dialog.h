#pragma once

#include <QString>

#include "platform/grid/selector.h"

struct AppState;
struct SheetForm;
class UserMessages;

/// The search dialog of the sheet window (frmFind) as a model: the column
/// list, the search text and the searches over the sheet's main grid. The
/// window shows it and does what a search asks of it (FindDialogView).
///
/// Which column list and which search a sheet gets goes by the MMC number in
/// the form's txtMmc: most sheets search a chosen column for the whole cell
/// text; list sheets step from hit to hit by the start of an entry; 601 and
/// 603, whose groups are columns, look for a column by its row-1 label.
class FindDialog
{
public:
    /// What the window does after a search.
    enum class Outcome
    {
        Ignored,  ///< nothing was searched (an empty text)
        Closed,   ///< the dialog closes: a hit, a No in the stepping search, or no such column
        NotFound, ///< the miss was reported; txtFind is empty and takes the focus again
    };

    static constexpr int kCaptionText = 300;
    static constexpr int kColumnLabelText = 301;
    static constexpr int kTextLabelText = 302;
    static constexpr int kFindButtonText = 300;

    FindDialog(SheetForm& form, const AppState& state, UserMessages& messages);

    /// Column to search, by the name its header shows; a name may be typed.
    Selector cboFind;
    /// Text to search.
    QString txtFind;

    QString caption() const;

    /// Fills the column list for the sheet; the focus then goes to txtFind.
    void Form_Activate();
    /// Runs the search for the trimmed txtFind.
    Outcome cmdFind_Click();

private:
    Outcome steppingSearch(const QString& text, int firstShownCol);
    Outcome headerSearch(const QString& text);
    Outcome columnSearch(const QString& text, int labelRow, bool caseSensitive);
    Outcome showHit(int row, int col);
    Outcome notFound();
    void addColumnLabels(int labelRow);
    void addCell(int row, int col);

    SheetForm& m_form;
    const AppState& m_state;
    UserMessages& m_messages;
};
