#pragma once

#include <QString>

// A stored key of table 722 or 723: 722 keeps the function before the
// extension, 723 after it. A function below 0 stays Null.
inline QString keyRow(int mmc, int owner, int keyNo, int feat, int ext)
{
    const QString function = feat < 0 ? QStringLiteral("NULL") : QString::number(feat);
    const QString extension = QString::number(ext);
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2, %3, %4, %5);\n")
        .arg(mmc)
        .arg(owner)
        .arg(keyNo)
        .arg(mmc == 723 ? extension : function, mmc == 723 ? function : extension);
}
