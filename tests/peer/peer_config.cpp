/*
 * Turns text into message tables: loadTables() has parseTable() check each line and gathers the
 * results in a map of its own, which replaces config.tables only after the last line has passed.
 */
#include "peer_config.h"

#include <cctype>

#include <QFile>

namespace peer {

bool parseTable(QStringView entry, quint8& id, QByteArray& bytes)
{
    const qsizetype colon = entry.indexOf(u':');
    if (colon < 0)
        return false;
    bool ok = false;
    // Base 0 follows the C prefixes: "0x10" is 16, and a leading zero means octal, so "010" is 8.
    const uint number = entry.left(colon).trimmed().toUInt(&ok, 0);
    if (!ok || number > 255)
        return false;
    // fromHex() skips what is not a digit, so a typing error would shift
    // every byte after it: check the digits first.
    QByteArray digits = entry.mid(colon + 1).toLatin1();
    digits.replace(' ', QByteArray());
    if (digits.isEmpty() || digits.size() % 2 != 0)
        return false;
    for (const char c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    // Set only once everything has passed, so a refused entry leaves the caller's values alone.
    id = quint8(number);
    bytes = QByteArray::fromHex(digits);
    return true;
}

QString loadTables(const QString& path, PeerConfig& config)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    QMap<quint8, QByteArray> tables;
    int lineNo = 0;
    while (!file.atEnd()) {
        // Blank lines count too, so an error names the line an editor shows.
        ++lineNo;
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        quint8 id = 0;
        QByteArray bytes;
        if (!parseTable(line, id, bytes))
            return QStringLiteral("%1:%2: not id:hex").arg(path).arg(lineNo);
        if (tables.contains(id))
            return QStringLiteral("%1:%2: message id %3 again").arg(path).arg(lineNo).arg(id);
        tables.insert(id, bytes);
    }
    config.tables = tables;
    return {};
}

} // namespace peer
