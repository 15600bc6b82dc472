#pragma once

#include <QString>

#include "platform/result.h"

/// What a message box shows of a failure. The database layer's messages name
/// statements, tables and files for the log: the box gets their cause in
/// words and the log the message. A value the layer refused, and other
/// failures (the operating system's, the link's), are written in words and
/// are shown as they are.
QString errorInWords(const Error& error);
