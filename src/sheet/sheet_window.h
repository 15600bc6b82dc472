#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/result.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"

class SheetWorkspace;
struct SheetServices;
struct TableSent;
struct MmcItem;

/// The sheet window (frmChild) as a model: its controls (SheetForm), its own
/// edit state, its initialisation from the MMC list, its commands, keys and
/// mouse wheel, the cell edit protocol of the sheet grid and the tenant and
/// group selectors. The widget draws the form and forwards events here.
class SheetWindow
{
public:
    /// The sheet commands, numbered by their toolbar positions.
    enum Command
    {
        Save = 1,
        Print = 3,
        Cut = 5,
        Copy = 6,
        Paste = 7,
        Find = 9,
        Previous = 11,
        Next = 12,
        Help = 14,
        Close = 16,
        Reload = 18,
        Repeat = 20,
    };

    /// What the widget does for the model: focus and the active grid. Set
    /// while a widget shows the window: a closed window is kept until its
    /// widget is gone, for the widget draws from it until then.
    struct ViewHooks
    {
        bool shown = false;
        std::function<void()> focusGroupSelector;
        /// The grid that has the focus (for Cut, Copy and Paste); the sheet
        /// grid when none is set.
        std::function<Grid*()> activeGrid;
    };

    explicit SheetWindow(SheetWorkspace& workspace);
    SheetWindow(const SheetWindow&) = delete;
    SheetWindow& operator=(const SheetWindow&) = delete;

    SheetForm& form() { return m_form; }
    const SheetForm& form() const { return m_form; }
    SheetContext& context() { return m_context; }
    SheetEditState& edit() { return m_form.edit; }
    int mmc() const { return m_form.mmc(); }
    ViewHooks& view() { return m_view; }
    bool isShown() const { return m_view.shown; }

    // --- the window --------------------------------------------------------
    /// Lays the window out and fills it for the MMC list entry that
    /// gSelectedItem names (nothing when it is empty).
    void Initialize();
    /// Shows the sheet again from the file, its tenant and group entries
    /// chosen again where the lists still hold them: another sheet's save
    /// changed what it shows (the card layout). The numbering plan keeps
    /// the plan in memory with its edits and is only shown again.
    void redraw();
    /// Whether the user wants the sheet's changes saved (texts 2010, 2011);
    /// `named` puts the window's caption first, for a question asked while
    /// the sheet is not the one in view.
    bool askSaveQuestion(bool named = false);
    /// Asks the save question when the sheet has unsaved edits and saves on
    /// Yes; false when that save failed (the edits stay on the sheet).
    bool offerToSave(bool named = false);
    /// The tooltip of a toolbar position; "" for separators.
    QString toolbarTooltip(int position) const;
    /// Sizes the sheet grid for a window of the given size in twips.
    void Resize(int widthTwips, int heightTwips);

    // --- commands, keys and the wheel ---------------------------------------
    void ExcutetbrChildFunction(int command);
    /// A command's key (F1 to F10, Ctrl+X, C, V and the like): the command,
    /// or, where this sheet turns it off, a word that says so.
    void runKeyCommand(int command);
    void MoveToOtherMmc(int command);
    void grdForm_KeyDown(int& keyCode, int shift);
    /// A character typed anywhere in the window, seen before its control.
    void KeyPress(int charCode);
    void MouseWheel(int keyState, int delta, int x, int y);

    // --- cell edit protocol of the sheet grid -------------------------------
    void grdForm_Click();
    void grdForm_EnterCell();
    void grdForm_DblClick();
    void grdForm_AfterEdit(int row, int col);

    // --- the second grid (807 and 8071 values, 999 port devices) ------------
    void grdToll_Click();
    void grdToll_DblClick();
    void grdToll_KeyDown(int& keyCode, int shift);
    void grdToll_BeforeEdit(int row, int col, bool& cancel);
    void grdToll_KeyPressEdit(int row, int col, int& keyAscii);
    void grdToll_AfterEdit(int row, int col);

    // --- selectors ---------------------------------------------------------
    void cboGroup_Click();
    void cboGroup_KeyDown(int& keyCode, int shift);
    void cboTenant_Click();

    /// True while the window sets its selectors itself.
    bool mSelectorBusy = false;
    /// Slot of the card grid row last picked on the card layout sheet.
    int mCardSlot = 0;
    /// Rows and columns minus one of the range last cut or copied.
    int mCopyRowSpan = 0;
    int mCopyColSpan = 0;

private:
    friend class SheetWorkspace;

    void connectEvents();
    /// Initialize without its clearing of the clipboard.
    void layOut();
    /// After a save of this window: the other open sheets follow a change
    /// of the card layout.
    void followCardChange();
    void applyColours();
    void applyToolbarRules(int mmc);
    void applyHint(int mmc);

    // Commands.
    bool runSave(int mmc, int tenant, int group);
    void reportSaveFailure(const Error& error);
    /// The save failed because the link went while one of its boxes was
    /// up: made again into the working copy's file and kept in Unsent.txt,
    /// or the user told that the change must be entered again.
    void keepSaveTheLinkUndid(int mmc, int tenant, int group, const Error& error);
    Grid* commandGrid();
    bool currentCellInData(const Grid& grid) const;
    bool cellEditable(Grid& grid, int row, int col);
    QString filterTyped(Grid& grid, int row, int col, const QString& text);
    void filterSecondGridKey(int row, const QString& editText, int& keyAscii);
    bool enterAsTyped(Grid& grid, int row, int col, const QString& text);
    /// A table a save sends on-line, and what it would have sent before.
    struct TableOnLine
    {
        int table = 0;
        int msgId = 0;
        std::optional<QByteArray> before;
    };
    QList<TableOnLine> tablesOnLine(int mmc);
    /// Refuses, inside the save, a change that leaves one of `tables`
    /// without the records it held: the link cannot send an empty table,
    /// and the system would keep what the file no longer holds.
    Result<void> refuseEmptiedTables(const QList<TableOnLine>& tables);
    int eventLogItemOf(int table) const;
    /// Sends the tables the save changed (all of them when an earlier save
    /// did not reach the system), and says what became of them.
    void uploadAfterSave(bool edited, const QList<TableOnLine>& tables);
    /// Tells the user what the system may hold of a table that did not go
    /// through, and offers to read it back where that tells; `last`: no
    /// other table of the save was to follow.
    void reportUnsent(const TableOnLine& table, const TableSent& sent, bool last);
    void tellWhatTheSystemMayHold(const TableOnLine& table, const TableSent& sent, bool last);
    /// Keeps what the save wrote in Unsent.txt when the link has gone, and
    /// the sheet with it, while the sheet's change waited to be sent.
    void keepIfTheLinkWent();
    /// Keeps what the save wrote in Unsent.txt and tells so after `head`.
    void keepUnsent(const QString& head);
    /// The changes on the sheet that its print does not hold, named for
    /// Unsent.txt without what they hold.
    QStringList changesThePrintLeavesOut();
    QString sheetTitle() const;
    void print(int mmc);
    void cutOrCopy(int command, int mmc);
    void paste();
    void pasteIntoCells(Grid& grid, int mmc);
    void repeat(int mmc);
    void closeCommand();
    void reload();
    void showHelp(int mmc);
    int tenantIndexForCommand(int mmc) const;
    int groupIndexForCommand(int mmc) const;

    // Cell rules of the two sheets checked here.
    void setEditableOfCell(int mmc, int row, int col);
    bool refusedOffList(Grid& grid, int row, int col);
    void checkAfterEdit(int mmc, int row, int col);
    void check8351(int row, int col);
    void check841(int row, int col);

    // Selectors.
    int displayedTenant();
    int displayedGroup();
    int groupIndexOfChoice(int mmc, bool emptyGivesZero) const;
    bool askToSave(int mmc, int tenant, int group, bool bySaveCommand);
    void keepDeclinedEdits();
    void dropPlanEdits();
    /// A selector's entry and text, as they stood for the content shown.
    struct SelectorChoice
    {
        int index = -1;
        QString text;
    };
    static SelectorChoice choiceOf(const Selector& selector);
    /// Selects an entry again after a layout refilled the list.
    void reselect(Selector& selector, int position);
    /// Puts a selector back to what the grid shows, without handling it.
    void restoreShown(Selector& selector, const SelectorChoice& shown);
    void checkCapacityOf606();
    void switchSubSheet(int tenant);

    SheetWorkspace& m_workspace;
    SheetServices& m_services;
    SheetForm m_form;
    SheetContext m_context;
    ViewHooks m_view;
    /// Set when the workspace has closed the window; a command that may
    /// close it stops there.
    bool m_unloaded = false;
    // Kept its unsaved edits over a card change, so shows the ports as they
    // were until its own save.
    bool m_showsOldCards = false;
    /// The selectors as they stood for what the grid shows, to go back to
    /// when a change cannot go ahead.
    SelectorChoice m_groupShown;
    SelectorChoice m_tenantShown;
    bool m_restoringGroup = false;
    /// The last save question was answered No.
    bool m_editsDeclined = false;
};
