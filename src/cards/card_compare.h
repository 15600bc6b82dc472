#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "platform/grid/grid.h"

struct ShellServices;
struct SheetContext;

/// The cards and ports of the connected system beside those of the file
/// about to be uploaded (frmCompare), so that the user sees what the upload
/// would change before going on to the item selection or stopping.
///
/// The file's side is gWorkDb, which the passcode dialog has left on the
/// user's file; the system's side is the working copy, read only. Slots are
/// paired by cabinet and slot and ports by port number, so a record that one
/// side lacks is listed by itself and shifts nothing. A Null card or device
/// is no card or device, as everywhere.
class CardCompare
{
public:
    /// The window's entry in the table of open dialogs.
    static constexpr int kDialogIndex = 2;
    static constexpr int kWarningLines = 4;
    /// The heading rows of both grids; the differences follow them.
    static constexpr int kHeadingRows = 2;

    enum class Outcome
    {
        /// Nothing differs: the item selection follows at once.
        Same,
        Differs,
        /// A side could not be read: the warning says why, and only Close
        /// is left.
        Unreadable
    };

    /// `backToWorkingCopy` is what Close does: the caller's way of dropping
    /// the pending upload and making the working copy the working database.
    CardCompare(SheetContext& context, ShellServices& services, const QString& systemPath,
                std::function<void()> backToWorkingCopy);

    /// Reads both sides and lists the differences (DispCardCompareIntoGrid,
    /// DispPortCompareIntoGrid).
    Outcome load();
    Outcome outcome() const { return m_outcome; }

    /// Text 200.
    QString caption() const;
    Grid& cardGrid() { return m_grdCard; }
    Grid& portGrid() { return m_grdPort; }
    /// The four warning lines under the grids.
    QStringList warningLines() const { return m_warning; }
    bool okEnabled() const { return m_okEnabled; }

    /// OK: the item selection, with the upload pending on the user's file.
    void ok();
    /// Close: no upload, and the working copy is the working database again.
    void close();

private:
    void unreadable(const QString& reason);

    SheetContext& m_context;
    ShellServices& m_services;
    QString m_systemPath;
    std::function<void()> m_backToWorkingCopy;
    Outcome m_outcome = Outcome::Same;
    Grid m_grdCard;
    Grid m_grdPort;
    QStringList m_warning;
    bool m_okEnabled = true;
};
