#pragma once

#include <QString>

/// The program's help: HTML pages in the resource folder's help folder, one
/// set per help language (Korean, and English for every other language),
/// opened in the desktop's browser.
namespace Help {

/// The contents page of the help for a language index.
QString contentsPath(int languageIndex);
/// The page of a help context number.
QString topicPath(int languageIndex, int contextNumber);

/// Opens the contents or a topic; false when that page is not installed.
bool showContents(int languageIndex);
bool showTopic(int languageIndex, int contextNumber);

QString notInstalledMessage();

} // namespace Help
