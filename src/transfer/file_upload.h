#pragma once

#include <array>

#include <QString>
#include <QStringList>

#include "platform/grid/grid.h"
#include "transfer/program_file_link.h"
#include "transfer/program_file_msg.h"

struct AppState;
class QObject;
class ShellUi;

/// The file-upload window's model (frmFileUpload): connecting to the
/// system's program store, its file list in the grid, and what the list
/// tells of the system. The window binds to it.
class FileUpload
{
public:
    static constexpr int kDialogIndex = 6;
    /// The list frame's absence makes the window this much taller than the
    /// information frame.
    static constexpr int kNoListExtraTwips = 500;
    static constexpr int kDeleteCol = 4;

    /// `link` may be null on LAN links; `filePort` is the store's TCP port.
    FileUpload(AppState& state, ShellUi& ui, TelephoneLink* link, quint16 filePort,
               ProgramFileTimings timings = {});

    /// Connects (on LAN), asks for the list and gathers it. False after a
    /// failure it has reported; true with or without a list.
    bool RequestFileUploadConnect();
    /// Asks for the list again on the connection in place; true only when a
    /// whole list came. A failure is reported and the grid left alone.
    bool RequestFileUploadRefresh();
    /// The Refresh button.
    void refresh();
    /// Shows the gathered list and reads the system's size code and flag.
    void DispFileListIntoGrid();
    /// Every activation of `window`; the first lays out the list frame or
    /// hides it.
    void activate(QObject* window);
    /// A click in the grid: the check boxes take the mouse, the other cells
    /// stay as the list gave them.
    void click();
    /// The Close button, and going off-line: the store's connection closes.
    void close();

    /// The name of a program file kind on this system.
    QString programName(ProgramFileKind kind) const;
    /// The message of a write error code 0-8.
    QString writeErrorText(int code) const;

    Grid grdList;
    QString lblTotal;
    QString lblUsed;
    std::array<QString, 4> lblFile{QStringLiteral("KVD"), QStringLiteral("LAN"),
                                   QStringLiteral("GXR"), QStringLiteral("QUNAV")};
    bool deleteEnabled = false;
    bool listFrameVisible = true;

    SystemSizeCode mSizeCode = SystemSizeCode::Unknown;
    bool mStoreFlag = false;
    bool mFirstActivate = true;
    UploadMode mUploadMode = UploadMode::UploadOnly;
    ProgramFileKind mFileKind = ProgramFileKind::Kvd;

    ProgramFileLink& files() { return m_files; }

private:
    void layOutList();
    void reportNoStore();
    QString text(int number) const;

    AppState& m_state;
    ShellUi& m_ui;
    quint16 m_filePort;
    ProgramFileLink m_files;
    QStringList m_writeErrorText;
    /// The list shown last, kept while a refresh fails.
    QByteArray m_listShown;
};
