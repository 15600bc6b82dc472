#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/result.h"

namespace workbook {

/// One file of a zip package: its name inside the archive and its bytes,
/// given as consecutive fragments so that a large part need not be joined
/// into one buffer first.
struct ZipPart
{
    QString name;
    QList<QByteArray> fragments;
};

/// The zip archive holding `parts` in order, each deflated at the fastest
/// level, built in memory; libzip's error text when it cannot be.
[[nodiscard]] Result<QByteArray> zipParts(const QList<ZipPart>& parts);

} // namespace workbook
