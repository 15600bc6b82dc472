#pragma once

#include <functional>
#include <optional>

#include <QDialog>

#include "platform/grid/grid.h"
#include "tools/import_form.h"
#include "tools/import_frame.h"

class GridView;
class QCheckBox;
class QComboBox;
class QEventLoop;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RegistryStore;
class ShellUi;
struct AppState;
struct ShellServices;

/// The import dialog (frmImport) on screen: the file, sheet and corner
/// cells over the workbook grid, the MMC, tenant and mapping grid beside it,
/// and the prompt panel under the mapping grid while an import asks. Modal;
/// the rules live in ImportForm.
class ImportWindow : public QDialog, public ImportPrompt
{
    Q_OBJECT

public:
    ImportWindow(AppState& state, ShellUi& ui, RegistryStore& store, QWidget* parent = nullptr);
    ~ImportWindow() override;

    ImportForm& form() { return m_form; }
    Grid& fileGrid() { return m_fileGrid; }
    GridView* fileView() const { return m_fileView; }
    Grid& fieldGrid() { return m_fieldGrid; }
    QComboBox* sheetList() const { return m_cboSheet; }
    QComboBox* mmcList() const { return m_cboMmc; }
    QLineEdit* cell(int index) const { return index == 0 ? m_startCell : m_endCell; }
    QPushButton* importButton() const { return m_import; }
    QPushButton* createButton() const { return m_create; }
    QRadioButton* tenantOption(int index) const { return m_tenant[index]; }
    QFrame* promptPanel() const { return m_fraMsg; }
    QCheckBox* allBox() const { return m_chkAll; }
    QPushButton* yesButton() const { return m_cmdYes; }
    QPushButton* noButton() const { return m_cmdNo; }

    /// The file dialog of the "...." button; tests answer it.
    std::function<QString()> askPath;
    /// Called once the prompt panel shows and waits; tests answer it here.
    std::function<void()> promptShown;

    std::optional<PromptAnswer> ShowMessageAndWait(const QString& question,
                                                   bool allBoxEnabled = true) override;

    void done(int result) override;

private:
    void chooseFile();
    void importRange();
    void create();
    void showMmc();
    /// The buttons and the sheet list as the form has them.
    void settle();
    void showFileGrid();
    void showFieldGrid();
    void answer(bool yes);

    AppState& m_state;
    ShellUi& m_ui;
    ImportForm m_form;
    Grid m_fileGrid;
    Grid m_fieldGrid;
    GridView* m_fileView = nullptr;
    GridView* m_fieldView = nullptr;
    QGroupBox* m_fileFrame = nullptr;
    QLabel* m_lblFile = nullptr;
    QComboBox* m_cboSheet = nullptr;
    QLineEdit* m_startCell = nullptr;
    QLineEdit* m_endCell = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_create = nullptr;
    QComboBox* m_cboMmc = nullptr;
    QGroupBox* m_fraTenant = nullptr;
    QRadioButton* m_tenant[2] = {nullptr, nullptr};
    QFrame* m_fraMsg = nullptr;
    QLabel* m_lblMsg = nullptr;
    QCheckBox* m_chkAll = nullptr;
    QPushButton* m_cmdYes = nullptr;
    QPushButton* m_cmdNo = nullptr;
    /// The prompt's wait, while one runs; closing the dialog ends it.
    QEventLoop* m_promptLoop = nullptr;
    std::optional<PromptAnswer> m_answer;
    bool m_closing = false;
};

/// Fills the Option menu's entry point of the import dialog.
void installImportDialog(ShellServices& services, AppState& state, ShellUi& ui,
                         RegistryStore& store, QWidget* parent);
