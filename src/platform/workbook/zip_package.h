#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/result.h"

namespace workbook {

/// One file of a zip package: its name inside the archive and its bytes.
struct ZipPart
{
    QString name;
    QByteArray bytes;
};

/// The zip archive holding `parts` in order, each deflated at the fastest
/// level, built in memory; the reason when it cannot be.
[[nodiscard]] Result<QByteArray> zipParts(const QList<ZipPart>& parts);

} // namespace workbook
