#pragma once

#include <array>

#include <QList>
#include <QPointer>

/// A window that shows or edits the open file, and so belongs to it: when
/// the file changes (Close, Open, New, going on-line or off-line, a
/// conversion) its edits are first offered for the file it was loaded from,
/// then it closes.
class FileWindow
{
public:
    virtual ~FileWindow() = default;

    /// Offers the window's edits for its file, still open; false when a
    /// save the user asked for failed and the edits stay on screen. After
    /// true, closing the window asks nothing more.
    virtual bool offerEditsForItsFile() { return true; }
};

/// The dialogs that going off-line closes: each marks itself open while it
/// is loaded, by its index in the table (0 about box … 16 conversion log).
/// Beside them, the windows that belong to the open file.
class DialogTable
{
public:
    static constexpr int kSize = 17;

    void markOpen(int index, QObject* dialog);
    void markClosed(int index);
    bool isOpen(int index) const;
    /// Closes every dialog marked open and every window on the file, and
    /// clears the marks.
    void closeOpenDialogs();

    /// `window` shows or edits the open file from now on (again: once).
    void markOnFile(QObject* window, FileWindow& file);
    void markOffFile(QObject* window);
    bool isOnFile(const QObject* window) const;
    /// Before the file changes: offers the edits of every window on it;
    /// false when a save the user asked for failed, and the change must not
    /// go on.
    bool offerFileWindowEdits();
    /// The file changes: every window on it closes.
    void closeFileWindows();

private:
    struct OnFile
    {
        QPointer<QObject> window;
        FileWindow* file = nullptr;
    };
    std::array<QPointer<QObject>, kSize> m_dialogs{};
    QList<OnFile> m_onFile;
};
