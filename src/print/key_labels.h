#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QString>

#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "platform/result.h"
#include "print/key_label_page.h"

struct AppState;
struct SheetForm;
class RegistryStore;
class UserMessages;

/// The key label dialog (frmKeyPrint) apart from its window: the key
/// programming of one station (sheet 722) or key set (723) beside the label
/// texts to print, four telephone numbers and the two print margins.
///
/// Everything it needs of the sheet is taken at load, so Get and Put keep
/// to the station or key set it was loaded for after that sheet has closed.
class KeyLabels
{
public:
    /// The dialog's entry in the table of open dialogs.
    static constexpr int kDialogIndex = 9;
    /// Characters a stored label or number may hold.
    static constexpr int kTextColumnWidth = 32;
    /// Boxes of txtInfo: the four numbers, then the top and left margins.
    static constexpr int kTopMarginBox = 4;
    static constexpr int kLeftMarginBox = 5;

    KeyLabels(AppState& state, RegistryStore& store, UserMessages& messages);

    /// Load: takes the sheet's group, tenant and rows, finds the station or
    /// key set, lays out both grids and runs Get. False when the dialog must
    /// not open (the user has been told why).
    bool load(const SheetForm& sheet);

    /// DataReadWriteToGrid("Get"): the status grid from the sheet, the
    /// margins from the settings, the labels and numbers from the file.
    [[nodiscard]] Result<void> get();
    /// DataReadWriteToGrid("Put"): every label and number of the station or
    /// key set, all in one transaction; a text over its column refuses the
    /// whole Put.
    [[nodiscard]] Result<void> put();

    // Buttons.
    void addAll();
    void add();
    void deleteAll();
    /// Print: refuses unless both margins are numbers; prints the page as one
    /// job and then keeps the margins. False when nothing was printed.
    bool print();
    /// The close question, naming the station or key set: true when the
    /// dialog may close (after a Put when the user asked for one and it went
    /// through).
    bool queryClose();

    /// A key pressed in box `index` of txtInfo (KeyDown), then its new text.
    void infoKeyDown(int index);
    void setInfo(int index, const QString& text) { m_info.at(size_t(index)) = text; }
    QString info(int index) const { return m_info.at(size_t(index)); }

    Grid& statusGrid() { return m_status; }
    Grid& labelGrid() { return m_labels; }
    bool changed() const { return m_changed; }
    bool addAllEnabled() const { return m_addAllEnabled; }
    bool addEnabled() const { return m_addEnabled; }
    int sheetRows() const { return m_sheetRows; }
    int mmc() const { return m_mmc; }
    /// The page as Print draws it now.
    KeyLabelSheet pageSheet() const;

    /// Prints one page as one job; the window sends it to the printer, tests
    /// keep it.
    std::function<Result<void>(const preview::PreviewDoc& page)> printPage;
    /// Raised when the buttons' state or the boxes changed from the model's
    /// side.
    std::function<void()> observer;

    /// `text` centred in `width` characters: Int((width - length) / 2)
    /// blanks in front, none when that is negative.
    static QString centred(const QString& text, int width);

private:
    struct Owner
    {
        QString table;
        QString column;
        int value = 0;
    };
    [[nodiscard]] Result<void> checkWidths() const;
    void layOutGrid(Grid& grid) const;
    void wireEvents();
    void copyStatusRows(int first, int last);
    void notify();
    void fail(int textNumber, const QString& detail);

    AppState& m_state;
    RegistryStore& m_store;
    UserMessages& m_messages;
    Grid m_status;
    Grid m_labels;
    std::array<QString, 6> m_info;
    QStringList m_statusTexts;
    Owner m_owner;
    QString m_owned; // the station or key set, as the sheet names it
    int m_mmc = 0;
    int m_sheetRows = 0;
    int m_groupIndex = 0;
    int m_tenantIndex = 0;
    bool m_changed = false;
    bool m_addAllEnabled = true;
    bool m_addEnabled = false;
};
