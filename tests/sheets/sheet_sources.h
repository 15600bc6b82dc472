#pragma once

// The program's own sheet information as the fixtures of the family tests
// load it: a source file of data/sheetinfo with its kinds() and versions()
// calls written out as the data build writes them.

#include <QFile>
#include <QRegularExpression>
#include <QString>

// The masks of kinds('..') and versions('..'), as the program database has them.
inline QString writtenOut(QString sql)
{
    static const QRegularExpression kinds(QStringLiteral("kinds\\('([^']*)'\\)"));
    static const QRegularExpression versions(QStringLiteral("versions\\('(\\d*)-(\\d*)'\\)"));
    for (auto match = kinds.match(sql); match.hasMatch(); match = kinds.match(sql)) {
        QString text(37, u'0');
        for (const QString& part : match.captured(1).split(u',')) {
            const QStringList ends = part.split(u'-');
            for (int k = ends.first().toInt(); k <= ends.last().toInt(); ++k)
                text[k - 1] = u'1';
        }
        sql.replace(match.capturedStart(), match.capturedLength(), u'\'' + text + u'\'');
    }
    for (auto match = versions.match(sql); match.hasMatch(); match = versions.match(sql)) {
        const int low = match.captured(1).isEmpty() ? 0 : match.captured(1).toInt();
        const int high = match.captured(2).isEmpty() ? 99999 : match.captured(2).toInt();
        sql.replace(
            match.capturedStart(), match.capturedLength(),
            QStringLiteral("'%1%2'").arg(low, 5, 10, QChar(u'0')).arg(high, 5, 10, QChar(u'0')));
    }
    return sql;
}

inline QString sheetInfoSource(const QString& file)
{
    QFile source(QStringLiteral(VARNIK_DATA_SOURCE_DIR "/sheetinfo/") + file);
    if (!source.open(QIODevice::ReadOnly))
        qFatal("no %s", qPrintable(file));
    return writtenOut(QString::fromUtf8(source.readAll()));
}

// A source file of data/template as it stands: tables the template's
// schema leaves to another file (the log-in tables).
inline QString templateSource(const QString& file)
{
    QFile source(QStringLiteral(VARNIK_DATA_SOURCE_DIR "/template/") + file);
    if (!source.open(QIODevice::ReadOnly))
        qFatal("no %s", qPrintable(file));
    return QString::fromUtf8(source.readAll());
}
