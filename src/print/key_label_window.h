#pragma once

#include <array>

#include <QWidget>

#include "print/key_labels.h"
#include "shell/dialog_table.h"

class GridView;
class QLineEdit;
class QPushButton;
class RegistryStore;
class ShellUi;
struct AppState;
struct SheetForm;
struct SheetServices;

/// The key label dialog (frmKeyPrint) on screen: the status grid and the
/// label grid side by side, the buttons, the four telephone numbers and the
/// two margins between them. Modeless; one for the program.
class KeyLabelWindow : public QWidget, public FileWindow
{
    Q_OBJECT

public:
    KeyLabelWindow(AppState& state, ShellUi& ui, RegistryStore& store, QWidget* parent = nullptr);
    ~KeyLabelWindow() override;

    /// Print on a 722 or 723 sheet: loads the dialog for that sheet, or, when
    /// it is loaded already, only brings it to the front.
    void showFor(const SheetForm& sheet);
    /// The file changes: the labels and numbers typed are offered for the
    /// file the dialog was loaded from.
    bool offerEditsForItsFile() override;

    KeyLabels& model() { return m_model; }
    QPushButton* button(int index) const { return m_buttons.at(size_t(index - 1)); }
    QLineEdit* infoBox(int index) const { return m_info.at(size_t(index)); }
    GridView* statusView() const { return m_statusView; }
    GridView* labelView() const { return m_labelView; }

    /// cmdButton indexes.
    enum Button
    {
        AddAll = 1,
        Add = 2,
        DeleteAll = 3,
        Print = 4,
        Cancel = 5
    };

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void print();

    AppState& m_state;
    ShellUi& m_ui;
    KeyLabels m_model;
    bool m_loaded = false;
    GridView* m_statusView = nullptr;
    GridView* m_labelView = nullptr;
    std::array<QPushButton*, 5> m_buttons{};
    std::array<QLineEdit*, 6> m_info{};
};

/// Fills the sheet windows' entry point of the key label dialog.
void installKeyLabelDialog(SheetServices& services, AppState& state, ShellUi& ui,
                           RegistryStore& store, QWidget* parent);
