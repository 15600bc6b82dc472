#pragma once

#include <array>

#include <QString>

#include "platform/grid/grid.h"
#include "platform/grid/selector.h"

/// A label of the sheet window: its caption and whether it shows.
struct SheetLabel
{
    QString caption;
    bool visible = true;
};

/// The edit state of one sheet window (each window has its own, so edits in
/// one window are never lost by closing another): the text of the current
/// cell when it was entered or clicked, the verdict of the last cell check,
/// unsaved edits, and whether everything saved has also been sent.
struct SheetEditState
{
    QString gOldCellText;
    bool gEditValid = true;
    bool gSheetChanged = false;
    bool gSheetSent = true;
};

/// The sheet window as its procedures see it: the two grids, the tenant and
/// group selectors with their labels, the hidden fields that hold the
/// sheet's identity, the hint line and the toolbar's enabled buttons. The
/// window draws this model; every procedure that fills, reads or saves a
/// sheet works on it and is tested without a screen.
struct SheetForm
{
    static constexpr int kToolbarButtons = 20;
    static constexpr int kSaveButton = 1;
    static constexpr int kPrintButton = 3;
    static constexpr int kCutButton = 5;
    static constexpr int kCopyButton = 6;
    static constexpr int kPasteButton = 7;
    static constexpr int kFindButton = 9;

    Grid grdForm;
    Grid grdToll;
    bool grdFormVisible = false; // hidden while the sheet is built
    bool grdTollVisible = false;

    Selector cboTenant;
    Selector cboGroup;
    /// Hidden list that keeps its entries in text order ("201" before "21").
    Selector cboSort{true};
    SheetLabel lblTenant;
    SheetLabel lblGroup;
    SheetLabel lblInfo{QString(), false};

    /// The sheet's MMC number, its sub-sheet number (8450/8451 for 845) and
    /// the tenant and group indexes of the content shown, as decimal text.
    QString txtMmc;
    QString txtTemp;
    QString lblIndex1;
    QString lblIndex2;
    /// The number whose layout the grid was last given, which a window of
    /// several views does not show in txtMmc: 1082 while the 1081 window
    /// shows its station groups. 0 before the first layout.
    int layoutMmc = 0;

    /// The window caption, repeated in the title label.
    QString caption;
    /// Width and height the sheet grid is given, in twips.
    int gridWidth = 0;
    int gridHeight = 0;

    SheetEditState edit;

    /// Enabled state of toolbar buttons 1 to kToolbarButtons (index 0 unused).
    std::array<bool, kToolbarButtons + 1> toolbarEnabled{};

    int mmc() const { return txtMmc.trimmed().toInt(); }
    void setButtonEnabled(int button, bool enabled)
    {
        if (button >= 1 && button <= kToolbarButtons)
            toolbarEnabled[button] = enabled;
    }
    bool buttonEnabled(int button) const
    {
        return button >= 1 && button <= kToolbarButtons && toolbarEnabled[button];
    }
};
