/*
 * Finds the switches by plain substring search over the joined arguments, so their order does not
 * matter.
 */
#include "shell/command_line.h"

#include "platform/text/conversions.h"

CommandLine CommandLine::parse(const QStringList& arguments)
{
    return parseLine(arguments.mid(1).join(u' '));
}

CommandLine CommandLine::parseLine(const QString& line)
{
    static const QString mode = QStringLiteral("/mode:");
    CommandLine result;
    // The first "/mode:" counts; at the end of the line mid() gives an empty text.
    if (const qsizetype at = line.indexOf(mode); at >= 0)
        result.adminMode = TextConv::leadingNumber(line.mid(at + mode.size(), 1)) != 0.0;
    result.goOnLine = line.contains(QStringLiteral("/on:"));
    result.openFileDialog = line.contains(QStringLiteral("/off"));
    result.noMouseWheel = line.contains(QStringLiteral("MOUSE_NO"));
    return result;
}
