#pragma once

#include <array>

#include <QDialog>
#include <QStringList>

#include "platform/grid/grid.h"
#include "shell/shell_services.h"
#include "tools/conversion/conversion_dialog.h"

class FileDialogs;
class GridView;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class ShellUi;
struct AppState;

/// frmConvDb, the conversion dialog on screen: the file-selection frame, the
/// passcode frame over it and the card-move frame below, cut off or shown by
/// the window's height. What it does lives in ConversionDialog; the window
/// shows the model after each act of the user.
class ConversionWindow : public QDialog
{
    Q_OBJECT

public:
    /// `convert` runs the conversion; the program's driver, with this
    /// window's progress bar and the result preview, when not set.
    ConversionWindow(AppState& state, ShellUi& ui, FileDialogs& files,
                     const ShellServices& services, ConversionDialog::Convert convert = {},
                     QWidget* parent = nullptr);
    ~ConversionWindow() override;

    ConversionDialog& model() { return *m_model; }
    Grid& cardGrid() { return m_grdCard; }
    GridView* cardView() const { return m_cardView; }
    QGroupBox* selectFrame() const { return m_fraSelect; }
    QGroupBox* passwordFrame() const { return m_fraPassword; }
    QGroupBox* systemFrame() const { return m_fraSystem; }
    QGroupBox* moveFrame() const { return m_fraMove; }
    QLabel* sourceLabel() const { return m_lblSource; }
    QLabel* systemLabel(int index) const { return m_lblSystem.at(index); }
    QRadioButton* option(int index) const { return m_optSystem.at(index); }
    QComboBox* subKinds() const { return m_cboSystem; }
    QLineEdit* passwordBox() const { return m_txtPassword; }
    QLineEdit* nameBox() const { return m_txtName; }
    QPushButton* sourceButton() const { return m_cmdSource; }
    QPushButton* okButton() const { return m_cmdOk; }
    QPushButton* cancelButton() const { return m_cmdCancel; }
    QPushButton* startButton() const { return m_cmdStart; }
    QPushButton* closeButton() const { return m_cmdClose; }
    QProgressBar* progressBar() const { return m_prgConv; }
    /// The pixels a window of `heightTwips` (caption and borders included)
    /// shows its frames in.
    int shownHeight(int heightTwips) const;

    /// Shows the window modal and returns when it has closed. Unlike exec(),
    /// the window may hide while the version-up shows its own wait window.
    void showModal();

    void done(int result) override;

private:
    void build();
    void buildSelectFrame();
    void buildPasswordFrame();
    void buildMoveFrame();
    void layOutCardGrid();
    void bindCardGrid();
    void place(QWidget* control, int left, int top, int width, int height) const;
    int pixels(int twips) const;

    void chooseSource();
    void ok();
    void cancel();
    void start();
    /// Shows what the model holds.
    void refresh();
    void refreshCardGrid();
    void progress(int value, int maximum);
    void cardEditEnded(int row, int col);

    AppState& m_state;
    ShellUi& m_ui;
    ShellServices m_services;
    std::unique_ptr<ConversionDialog> m_model;
    Grid m_grdCard;
    QStringList m_editList;
    bool m_refreshing = false;

    QGroupBox* m_fraSelect = nullptr;
    QLabel* m_lblSource = nullptr;
    QPushButton* m_cmdSource = nullptr;
    std::array<QLabel*, 5> m_lblSystem{};
    QProgressBar* m_prgConv = nullptr;
    QGroupBox* m_fraSystem = nullptr;
    std::array<QRadioButton*, 6> m_optSystem{};
    QButtonGroup* m_options = nullptr;
    QComboBox* m_cboSystem = nullptr;
    QLineEdit* m_txtName = nullptr;
    QPushButton* m_cmdStart = nullptr;
    QPushButton* m_cmdClose = nullptr;
    QGroupBox* m_fraPassword = nullptr;
    QLineEdit* m_txtPassword = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QGroupBox* m_fraMove = nullptr;
    GridView* m_cardView = nullptr;
};

/// Puts the conversion dialog into the main window's services: it opens
/// modal over `parent` and takes no entry in the table of open dialogs.
void installConversionDialog(ShellServices& services, AppState& state, ShellUi& ui,
                             FileDialogs& files, QWidget* parent);
