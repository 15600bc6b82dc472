#pragma once

// Helpers of the record codec's tests: db_info rows written as the sources
// write them, and bytes written as hex.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A db_info row as the schema's INSERT; widths in field order, the record
// size their sum unless given.
inline QString layout(int msgId, int mmc, const QList<int>& widths, int recordSize = -1,
                      const QString& version = QString())
{
    QStringList columns{QStringLiteral("\"msg_id\""), QStringLiteral("\"mmc_no\""),
                        QStringLiteral("\"fields_cnt\""), QStringLiteral("\"record_size\"")};
    int total = 0;
    QStringList values{QString::number(msgId), QString::number(mmc),
                       QString::number(widths.size())};
    for (int w : widths)
        total += w;
    values << QString::number(recordSize < 0 ? total : recordSize);
    for (int k = 0; k < widths.size(); ++k) {
        columns << QStringLiteral("\"w%1\"").arg(k);
        values << QString::number(widths.at(k));
    }
    if (!version.isEmpty()) {
        columns << QStringLiteral("\"Version\"");
        values << u'\'' + version + u'\'';
    }
    return QStringLiteral("INSERT INTO \"db_info\" (%1) VALUES (%2);\n")
        .arg(columns.join(u", "), values.join(u", "));
}

inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// `count` bytes counting up from `first`.
inline QByteArray ascending(int first, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(first + i));
    return bytes;
}

// `count` words counting up from `first`, high byte first.
inline QByteArray ascendingWords(int first, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char((first + i) / 256)).append(char((first + i) % 256));
    return bytes;
}
