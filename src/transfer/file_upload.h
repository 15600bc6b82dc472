#pragma once

#include <array>
#include <functional>

#include <QString>
#include <QStringList>

#include "platform/grid/grid.h"
#include "transfer/program_file_link.h"
#include "transfer/program_file_msg.h"
#include "transfer/program_upload.h"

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

    // Choosing and uploading a program file.

    /// Takes the file the technician chose at `path`. A file that cannot be
    /// read is named with the reason and the window keeps the file it had.
    bool openFile(const QString& path);
    /// Reads the header of the file in lblPath into the labels; `name` is
    /// the file's own name and comes back filled to 14 characters.
    bool FetchUploadFile(QString& name);
    /// Whether a right press on the information frame pops the mode menu up.
    bool modeMenuAllowed() const;

    enum class UploadEnd
    {
        /// Refused before anything was sent: the window stays as it is.
        NotSent,
        /// The start failed: the window is hidden and kept.
        StartFailed,
        /// The PC is off-line: the window is unloaded.
        Ended
    };
    /// The Upload button. `hideWindow` is called once the checks pass.
    UploadEnd upload(const std::function<void()>& hideWindow);
    /// The clock the upload's elapsed times are taken from.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    /// The Delete button: the ticked files, one question and request each;
    /// the last main-board file is never deleted.
    void deleteTicked();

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

    QString lblPath;
    QString lblName;
    /// The header's name, trimmed.
    QString lblTemp;
    QString lblVersion;
    QString lblDate;
    /// The kind labels shown marked (cyan, bold).
    std::array<bool, 4> lblFileMarked{};
    bool uploadEnabled = false;
    qint64 mFileLength = 0;
    /// The header of the chosen file as it was read at Open.
    ProgramFileHeader mHeader;
    /// The chosen file's name as the start carries it.
    QString mFileName;

    SystemSizeCode mSizeCode = SystemSizeCode::Unknown;
    bool mStoreFlag = false;
    bool mFirstActivate = true;
    UploadMode mUploadMode = UploadMode::UploadOnly;
    ProgramFileKind mFileKind = ProgramFileKind::Kvd;

    ProgramFileLink& files() { return m_files; }

private:
    bool DeleteFileInSystem(const QString& name);
    /// The list after a deletion: running numbers and the used size.
    void renumberList();
    void layOutList();
    void reportNoStore();
    QString text(int number) const;

    AppState& m_state;
    ShellUi& m_ui;
    TelephoneLink* m_link;
    quint16 m_filePort;
    ProgramFileLink m_files;
    QStringList m_writeErrorText;
    /// The list shown last, kept while a refresh fails.
    QByteArray m_listShown;
    std::function<qint64()> m_clock;
};
