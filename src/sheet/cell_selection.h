#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "platform/grid/selector.h"

/// The pick-list pop-up of the cell checks (frmCellSelection) as a model:
/// the list of allowed values in text order and what the keys do to it. The
/// pop-up only offers the list and reports the choice; the check that shows
/// it fills the list and acts on the choice (pickCellValue).
class CellSelection
{
public:
    /// What the pop-up does after a key or a double click.
    enum class Outcome
    {
        Open,   ///< it stays open (the list may have moved)
        Chosen, ///< it hides with choice() as the value
        Closed, ///< it hides without a choice
    };

    static constexpr int kCaptionText = 160;

    /// The values offered, kept in text order ("1000" before "201").
    Selector lstCellItem{true};
    /// Why the list is offered, shown above it: the text typed that the
    /// cell does not take, with its place; empty for a list offered as such.
    QString reason;

    /// Empties the list and adds the candidates.
    void setCandidates(const QStringList& candidates);

    /// Keys the list box handles itself: the arrows, Page Up and Down, Home and
    /// End (GridKey codes). The pop-up leaves them to the list.
    static bool isListKey(int keyCode);
    /// A character typed while the pop-up has the focus; it sees every one
    /// before the list. A digit moves to the next entry that begins with it,
    /// Enter (13) and the space bar choose, any other character closes.
    Outcome keyPress(int keyAscii);
    /// A double click on entry `index` chooses it.
    Outcome dblClick(int index);

    /// The entry chosen when the pop-up hid; "" for no choice (also when
    /// nothing was selected at Enter).
    QString choice() const { return m_choice; }

private:
    Outcome choose();

    QString m_choice;
};

/// Shows the pop-up and gives what the user chose. The program's picker
/// shows the window beside the main window's tree panel; tests answer with
/// keys of their own.
class CellPicker
{
public:
    virtual ~CellPicker() = default;
    /// Shows `popup` modally until it hides itself; gives popup.choice().
    virtual QString pick(CellSelection& popup) = 0;
};

/// The pick list as a cell check uses it. The candidates are offered unless
/// `cellText` is already one of them (exactly), in which case it is
/// accepted and nothing is shown. Otherwise gCellSelectionText is emptied,
/// the pop-up shown, and its choice left in gCellSelectionText. Gives the
/// text the cell takes, or nothing when no value was chosen (the check then
/// refuses the edit: old text back, gEditValid false). An empty candidate
/// list is the caller's to report before calling.
std::optional<QString> pickCellValue(CellPicker& picker, const QStringList& candidates,
                                     const QString& cellText, QString& gCellSelectionText);

/// The same without the acceptance of a listed text: the pop-up is always
/// shown (the checks that offer a fixed list whatever was typed), with
/// `reason` above its list.
std::optional<QString> offerCellValues(CellPicker& picker, const QStringList& candidates,
                                       QString& gCellSelectionText,
                                       const QString& reason = QString());
