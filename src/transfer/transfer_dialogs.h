#pragma once

#include <functional>
#include <memory>

#include <QDialog>
#include <QPointer>

#include "platform/grid/grid.h"
#include "transfer/table_viewer_window.h"
#include "transfer/transfer_items.h"
#include "transfer/transfer_run.h"
#include "transfer/verified_upload.h"

class GridView;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class ShellUi;
class TelephoneLink;
struct AppState;
struct ShellServices;

/// The item selection of a whole transfer (frmSelectItem): the hundreds
/// groups, the items of the chosen group with a tick each, "All  Select",
/// "Verify After Uploading", Up/Down and Cancel. Accepted means Up/Down.
class SelectItemDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kDialogIndex = 15;

    /// The direction comes from gTransferMode (1 upload, else download).
    SelectItemDialog(AppState& state, ShellUi& ui, QWidget* parent = nullptr);
    ~SelectItemDialog() override;

    /// Builds the item list of the direction and shows the first group.
    [[nodiscard]] Result<void> load();

    TransferItemSelection& selection() { return m_selection; }
    /// gVerifyAfterUpload.
    bool verifyAfterUpload() const { return m_verify; }

    Grid& grid() { return m_grid; }
    GridView* gridView() const { return m_view; }
    QComboBox* groups() const { return m_cboKinds; }
    QCheckBox* allBox() const { return m_chkAll; }
    QCheckBox* verifyBox() const { return m_chkUpload; }
    QPushButton* upDownButton() const { return m_upDown; }
    QPushButton* cancelButton() const { return m_cancel; }

    void done(int result) override;

private:
    /// DispItemListIntoGrid: the items of the chosen group.
    void showGroup();
    /// Up/Down: accepted when an item to transfer is ticked.
    void upDown();

    AppState& m_state;
    ShellUi& m_ui;
    TransferItemSelection m_selection;
    bool m_verify = false;
    Grid m_grid;
    GridView* m_view = nullptr;
    QComboBox* m_cboKinds = nullptr;
    QCheckBox* m_chkAll = nullptr;
    QCheckBox* m_chkUpload = nullptr;
    QPushButton* m_upDown = nullptr;
    QPushButton* m_cancel = nullptr;
};

/// The transfer window (frmLoad): the entries, the current table's bar, the
/// overall bar, the count, the caption line and Cancel, which sets
/// gUserCancel. The verification layout adds the status of the three steps
/// and the result grid, which takes the list's place when the verification
/// starts; a double-click on a result opens the comparison of its table.
/// It has a title bar to move it by and can be resized to show more rows.
class LoadWindow : public QDialog, public VerifyProgress
{
    Q_OBJECT

public:
    enum class Layout
    {
        Plain,
        Verification
    };

    explicit LoadWindow(AppState& state, QWidget* parent = nullptr);
    LoadWindow(AppState& state, ShellUi& ui, Layout layout, QWidget* parent = nullptr);

    void setEntries(const TransferEntries& entries);
    void entryStarted(int index, int table, int tables) override;
    void tableProgress(double value) override;
    /// After "Please wait...", as the wait window shows it after its line.
    void waitLife(const QString& life) override;
    void stepStatus(Step step, const QString& text) override;
    void captionLine(const QString& text) override;
    void resultsShown() override;
    void verifying(int index, int count) override;
    void resultOf(int index, VerifyResult result, const QString& reportLine) override;
    void verificationEnded() override;
    /// After the run Cancel becomes Close and "Please wait..." goes.
    void setFinished();

    /// A double-click on row `row` of the result grid: "Same" and "No Data"
    /// do nothing, "Not Checked" and a message the file has no table for say
    /// why in words, any other row opens the comparison viewer of its
    /// table, over this window, which stays disabled until the viewer
    /// closes.
    void resultDoubleClicked(int row);

    static const QColor kNotSameColor;    // 187, 187, 255
    static const QColor kNoDataColor;     // 255, 170, 170
    static const QColor kNotCheckedColor; // 255, 255, 187

    Grid& statusGrid() { return m_grdStatus; }
    Grid& resultGrid() { return m_grdMMC; }
    GridView* resultView() const { return m_resultView; }
    /// The comparison viewer while one is open.
    TableViewerWindow* viewer() const { return m_viewer; }

    QListWidget* list() const { return m_lstLoad; }
    QProgressBar* tableBar() const { return m_prgMmc; }
    QProgressBar* allBar() const { return m_prgAll; }
    QLabel* countLabel() const { return m_lblCount; }
    QLabel* captionLabel() const { return m_lblLoad; }
    QLabel* waitLabel() const { return m_label1; }
    QPushButton* cancelButton() const { return m_cmdCancel; }

protected:
    /// Only the Close of a finished run closes the window: Escape and the
    /// window manager would pull it from under a run.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    LoadWindow(AppState& state, ShellUi* ui, Layout layout, QWidget* parent);
    void cancel();
    void layOutVerification();
    void paintResult(int row, const QColor& color);

    AppState& m_state;
    ShellUi* m_ui = nullptr;
    Layout m_layout = Layout::Plain;
    bool m_finished = false;
    TransferEntries m_entries;
    Grid m_grdStatus;
    Grid m_grdMMC;
    QWidget* m_body = nullptr;
    QStackedWidget* m_listOrResults = nullptr;
    GridView* m_resultView = nullptr;
    QLabel* m_label1 = nullptr;
    QPointer<TableViewerWindow> m_viewer;
    QListWidget* m_lstLoad = nullptr;
    QProgressBar* m_prgMmc = nullptr;
    QProgressBar* m_prgAll = nullptr;
    QLabel* m_lblCount = nullptr;
    QLabel* m_lblLoad = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};

/// The whole transfer from the item selection on: the dialog, then the run
/// in the transfer window, or the verified upload.
class TransferDialogs
{
public:
    /// Runs the entries, reporting to the window; the real one is TransferRun.
    using Runner = std::function<TransferOutcome(TransferDirection, const TransferEntries&,
                                                 TransferProgress&)>;

    TransferDialogs(AppState& state, TelephoneLink& link, ShellUi& ui, QWidget* parent);

    /// frmSelectItem shown modally, then what its buttons start.
    void showDownloadItems();
    /// The same for the file just made for it (gUserFilePath): unless a
    /// download into it finishes, no file is left at that name.
    void showDownloadIntoNewFile();

    Runner runner;
    /// UploadAndVerify: the verified upload of the entries, reporting to the
    /// window; the real one is VerifiedUpload.
    std::function<VerifyOutcome(const TransferEntries&, VerifyProgress&)> uploadAndVerify;
    /// Called with the loaded dialog just before it is shown modally.
    std::function<void(SelectItemDialog&)> onShown;
    /// Called with the transfer window before the run starts.
    std::function<void(LoadWindow&)> onLoadShown;

private:
    /// The selection and its run; true when a run finished.
    bool selectAndRun();
    /// Back to the on-line working copy and state, as after a run.
    void restore();
    /// The verification layout, left open with Close after the run.
    void runVerified(const TransferEntries& entries);

    AppState& m_state;
    TelephoneLink& m_link;
    ShellUi& m_ui;
    QWidget* m_parent;
    /// The download goes into a file made for it.
    bool m_newFile = false;
};

/// Fills the entry points of the item selection.
std::shared_ptr<TransferDialogs> installTransferDialogs(ShellServices& services, AppState& state,
                                                        TelephoneLink& link, ShellUi& ui,
                                                        QWidget* parent);
