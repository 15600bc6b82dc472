#pragma once

#include <optional>

#include <QString>
#include <QStringList>

/// The switches of the command line, matched in exact case anywhere in it:
/// "/mode:" and the one character after it (user mode), "/on:" (go on-line
/// at once), "/off" (open the file dialog at once), "MOUSE_NO" (no
/// mouse-wheel forwarding to the sheets).
struct CommandLine
{
    /// The user mode the command line asks for: any character after "/mode:"
    /// that reads as a number other than 0 is ADMIN (true); 0, no digit or
    /// nothing is SUPER (false). Empty when "/mode:" is not there.
    std::optional<bool> adminMode;
    bool goOnLine = false;
    bool openFileDialog = false;
    bool noMouseWheel = false;

    /// The arguments after the program name, as one line.
    static CommandLine parse(const QStringList& arguments);
    static CommandLine parseLine(const QString& line);
};
