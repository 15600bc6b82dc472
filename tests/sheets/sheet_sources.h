#pragma once

// The program's own sheet information as the fixtures of the family tests
// load it: a source file of data/sheetinfo with its kinds() and versions()
// calls written out as the data build writes them.

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>

// `sql` with every match of `pattern` replaced by what `replacement` makes
// of it, in one pass (the sources are long and hold many calls).
template <typename Replacement>
QString replacedMatches(const QString& sql, const QRegularExpression& pattern,
                        Replacement replacement)
{
    QString out;
    out.reserve(sql.size());
    qsizetype copied = 0;
    for (auto it = pattern.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(sql).sliced(copied, match.capturedStart() - copied);
        out += replacement(match);
        copied = match.capturedEnd();
    }
    out += QStringView(sql).sliced(copied);
    return out;
}

// The masks of kinds('..') and versions('..'), as the program database has them.
inline QString writtenOut(const QString& sql)
{
    static const QRegularExpression kinds(QStringLiteral("kinds\\('([^']*)'\\)"));
    static const QRegularExpression versions(QStringLiteral("versions\\('(\\d*)-(\\d*)'\\)"));
    const QString kindsOut = replacedMatches(sql, kinds, [](const QRegularExpressionMatch& match) {
        QString text(37, u'0');
        for (const QString& part : match.captured(1).split(u',')) {
            const QStringList ends = part.split(u'-');
            for (int k = ends.first().toInt(); k <= ends.last().toInt(); ++k)
                text[k - 1] = u'1';
        }
        return u'\'' + text + u'\'';
    });
    return replacedMatches(kindsOut, versions, [](const QRegularExpressionMatch& match) {
        const int low = match.captured(1).isEmpty() ? 0 : match.captured(1).toInt();
        const int high = match.captured(2).isEmpty() ? 99999 : match.captured(2).toInt();
        return QStringLiteral("'%1%2'").arg(low, 5, 10, QChar(u'0')).arg(high, 5, 10, QChar(u'0'));
    });
}

// Read and written out once per run: every fixture of a topic asks again.
inline QString sheetInfoSource(const QString& file)
{
    static QHash<QString, QString> read;
    if (const auto found = read.constFind(file); found != read.cend())
        return *found;
    QFile source(QStringLiteral(VARNIK_DATA_SOURCE_DIR "/sheetinfo/") + file);
    if (!source.open(QIODevice::ReadOnly))
        qFatal("no %s", qPrintable(file));
    return *read.insert(file, writtenOut(QString::fromUtf8(source.readAll())));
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
