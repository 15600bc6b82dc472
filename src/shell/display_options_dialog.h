#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QDialog>

#include "shell/display_options.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class GridView;
class ShellUi;
struct ShellServices;

/// The platform's colour dialog, started from the given colour.
class QtColorPicker : public ColorPicker
{
public:
    explicit QtColorPicker(QWidget* parent) : m_parent(parent) {}
    std::optional<qint32> pick(const QString& title, qint32 start) override;

private:
    QWidget* m_parent;
};

/// The display options dialog (frmDisplay) on screen: five colour buttons
/// with their swatches, the alternate-row check box, the preview grid, and
/// OK, Default and Close. It loads its model when it is made. Escape and the
/// window's close button act as Close; going off-line closes it without the
/// question and stores nothing.
class DisplayOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    /// Without a picker the dialog uses the platform's colour dialog.
    DisplayOptionsDialog(AppState& state, RegistryStore& store, ShellUi& ui,
                         std::function<Grid*()> activeSheetGrid, ColorPicker* picker = nullptr,
                         QWidget* parent = nullptr);
    ~DisplayOptionsDialog() override;

    DisplayOptions& model() { return *m_model; }
    QPushButton* colorButton(int k) const { return m_cmdColor.at(std::size_t(k)); }
    QLabel* swatch(int k) const { return m_lblColor.at(std::size_t(k)); }
    QCheckBox* alternateCheck() const { return m_chkAlter; }
    QPushButton* okButton() const { return m_cmdOk; }
    QPushButton* defaultButton() const { return m_cmdDefault; }
    QPushButton* closeButton() const { return m_cmdClose; }
    GridView* previewView() const { return m_grdSheet; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void showModel();

    ShellUi& m_ui;
    std::unique_ptr<ColorPicker> m_ownPicker;
    std::unique_ptr<DisplayOptions> m_model;
    std::array<QPushButton*, DisplayOptions::kColorCount> m_cmdColor{};
    std::array<QLabel*, DisplayOptions::kColorCount> m_lblColor{};
    QCheckBox* m_chkAlter = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdDefault = nullptr;
    QPushButton* m_cmdClose = nullptr;
    GridView* m_grdSheet = nullptr;
    // Set once the dialog may close without going through Close.
    bool m_leaving = false;
};

/// Makes the display options dialog the main window's Display Setup entry
/// point, shown modal. `activeSheetGrid` gives the active sheet window's
/// grid, or null when no sheet window is active.
void installDisplayOptions(ShellServices& services, AppState& state, RegistryStore& store,
                           ShellUi& ui, QWidget* parent, std::function<Grid*()> activeSheetGrid);
