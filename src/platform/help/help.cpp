/*
 * Builds the path of a help page from a language index and hands the page to the desktop; the show
 * functions go through the path functions, so both agree on the file.
 */
#include "platform/help/help.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/settings/program_paths.h"

namespace Help {
namespace {

QString folder(int languageIndex)
{
    return ProgramPaths::resourceDir() +
           (languageIndex == 1 ? QStringLiteral("/help/kor") : QStringLiteral("/help/eng"));
}

bool open(const QString& path)
{
    // The existence test comes first, so a missing page gives false without asking the desktop,
    // whose own refusal gives false too.
    return QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

QString contentsPath(int languageIndex)
{
    return folder(languageIndex) + QStringLiteral("/index.html");
}

QString topicPath(int languageIndex, int contextNumber)
{
    return folder(languageIndex) + QStringLiteral("/%1.html").arg(contextNumber);
}

bool showContents(int languageIndex)
{
    return open(contentsPath(languageIndex));
}

bool showTopic(int languageIndex, int contextNumber)
{
    return open(topicPath(languageIndex, contextNumber));
}

QString notInstalledMessage()
{
    return QStringLiteral("No help is installed.");
}

} // namespace Help
