#pragma once

#include <memory>

#include <QDialog>

#include "platform/grid/grid.h"
#include "print/print_file_form.h"

class GridView;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class ShellUi;
struct ShellServices;

/// The print-to-file dialog (frmPrintFile) on screen: the hundreds, the
/// MMCs of the chosen hundred with a tick each, All, the path and its
/// button, Print and Cancel, and the progress of a run.
class PrintFileDialog : public QDialog
{
    Q_OBJECT

public:
    PrintFileDialog(AppState& state, ShellUi& ui, SheetInfoCache& info,
                    const SheetFamilyRegistry& registry, QWidget* parent = nullptr);
    ~PrintFileDialog() override;

    PrintFileForm& form() { return m_form; }
    Grid& grid() { return m_grid; }
    GridView* gridView() const { return m_view; }
    QComboBox* hundreds() const { return m_cboKinds; }
    QCheckBox* allBox() const { return m_chkAll; }
    QLabel* pathLabel() const { return m_lblPath; }
    QPushButton* printButton() const { return m_print; }

    /// The file dialog of the path button; tests answer it.
    std::function<QString()> askPath;

    void done(int result) override;

private:
    /// DispMmcListIntoGrid: the MMCs of the chosen hundred.
    void showHundred();
    void choosePath();
    void print();

    ShellUi& m_ui;
    PrintFileForm m_form;
    Grid m_grid;
    GridView* m_view = nullptr;
    QLabel* m_lblPath = nullptr;
    QComboBox* m_cboKinds = nullptr;
    QCheckBox* m_chkAll = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_lblMmc = nullptr;
    QLabel* m_lblCount = nullptr;
    QProgressBar* m_prgTotal = nullptr;
};

/// Fills the main window's entry point of the print to file.
void installPrintFile(ShellServices& services, AppState& state, ShellUi& ui, SheetInfoCache& info,
                      const SheetFamilyRegistry& registry, QWidget* parent);
