#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QDialog>

#include "transfer/file_upload.h"

class GridView;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class RegistryStore;
class ShellUi;
class TelephoneLink;
struct AppState;
struct ShellServices;

/// The file-upload window (frmFileUpload): the information frame with the
/// program file kinds, and the list frame with the store's sizes, Refresh,
/// Delete and the file list.
class FileUploadWindow : public QDialog
{
    Q_OBJECT

public:
    FileUploadWindow(AppState& state, ShellUi& ui, TelephoneLink* link, quint16 filePort,
                     ProgramFileTimings timings = {}, QWidget* parent = nullptr);
    ~FileUploadWindow() override;

    FileUpload& model() { return m_model; }

    QGroupBox* infoFrame() const { return m_fraInfo; }
    QGroupBox* listFrame() const { return m_fraList; }
    GridView* listView() const { return m_view; }
    QLabel* fileLabel(int kind) const { return m_lblFile[size_t(kind)]; }
    QLabel* totalLabel() const { return m_lblTotal; }
    QLabel* usedLabel() const { return m_lblUsed; }
    QPushButton* refreshButton() const { return m_cmdRefresh; }
    QPushButton* deleteButton() const { return m_cmdDelete; }
    QPushButton* uploadButton() const { return m_cmdUpload; }
    QPushButton* closeButton() const { return m_cmdClose; }
    QPushButton* openButton() const { return m_cmdOpen; }
    QLabel* nameLabel() const { return m_lblName; }
    QLabel* versionLabel() const { return m_lblVersion; }
    QLabel* dateLabel() const { return m_lblDate; }
    QLabel* pathLabel() const { return m_lblPath; }
    QMenu* modeMenu() const { return m_mnuSelect; }

    /// Where the file dialog opens: the folder "Program" beside the
    /// user's files.
    static QString programFolder();
    /// The file dialog; tests answer it themselves.
    void setFileChooser(std::function<QString()> chooser) { m_chooseFile = std::move(chooser); }

    /// Pixels of the 500 twips the window outgrows its information frame by
    /// when it has no list frame.
    static int noListExtraPixels();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildInfoFrame(QWidget* parent);
    void buildListFrame(QWidget* parent);
    /// Labels and buttons from the model.
    void showModel();
    void onRefresh();
    void onOpen();
    void onUpload();
    void onDelete();
    QString chooseFile();
    /// The window is done with: closed and, where it may, deleted.
    void unload();
    void onActivate();
    void centre();

    AppState& m_state;
    ShellUi& m_ui;
    FileUpload m_model;

    QGroupBox* m_fraInfo = nullptr;
    QGroupBox* m_fraList = nullptr;
    std::array<QLabel*, 4> m_lblFile{};
    QLabel* m_lblPath = nullptr;
    QLabel* m_lblName = nullptr;
    QLabel* m_lblVersion = nullptr;
    QLabel* m_lblDate = nullptr;
    QLabel* m_lblTotal = nullptr;
    QLabel* m_lblUsed = nullptr;
    QPushButton* m_cmdOpen = nullptr;
    QPushButton* m_cmdUpload = nullptr;
    QPushButton* m_cmdClose = nullptr;
    QPushButton* m_cmdRefresh = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    GridView* m_view = nullptr;
    QMenu* m_mnuSelect = nullptr;
    std::function<QString()> m_chooseFile;
};

/// Fills the program file upload's entry points: the window is made on the
/// first use and kept while hidden, so a second use finds it as it was.
void installFileUpload(ShellServices& services, AppState& state, ShellUi& ui, TelephoneLink& link,
                       const RegistryStore& store, QWidget* parent);
