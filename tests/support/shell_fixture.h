#pragma once

#include <filesystem>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "shell/app_state.h"

// Runs a script of the fixture in one transaction: a statement of its own
// would make and remove the file's journal once for every row.
inline void loadScript(dao::Database& db, const QString& script, const QString& sourceName)
{
    auto transaction = db.transaction();
    if (!transaction)
        qFatal("%s", qPrintable(transaction.error().message));
    if (auto loaded = db.executeScript(script, sourceName); !loaded)
        qFatal("%s", qPrintable(loaded.error().message));
    if (auto committed = transaction->commit(); !committed)
        qFatal("%s", qPrintable(committed.error().message));
}

// A database with nothing but one of the program's schemas, made once per
// test run and copied for every fixture (the schemas are large).
inline QString schemaOnlyDatabase(const QString& schemaFolder)
{
    static QTemporaryDir cache;
    const QString path = cache.filePath(schemaFolder + QStringLiteral(".db"));
    if (QFile::exists(path))
        return path;
    QFile schema(QStringLiteral(VARNIK_DATA_SOURCE_DIR "/") + schemaFolder +
                 QStringLiteral("/schema.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        qFatal("no schema in %s", qPrintable(schemaFolder));
    auto db = dao::Database::create(path);
    if (!db)
        qFatal("%s", qPrintable(db.error().message));
    loadScript(*db, QString::fromUtf8(schema.readAll()), schemaFolder);
    return path;
}

// A copy of a closed database file at `path` (replacing what is there),
// open. A plain file copy: the engine would read the whole schema of the
// source first, and the template's is large; QFile::copy would flush it
// to disk.
inline dao::Database openCopy(const QString& source, const QString& path)
{
    // A new file, not the old one rewritten: a connection may still hold it.
    std::error_code failed;
    std::filesystem::remove(path.toStdString(), failed);
    std::filesystem::copy_file(source.toStdString(), path.toStdString(), failed);
    if (failed)
        qFatal("no copy of %s at %s: %s", qPrintable(source), qPrintable(path),
               failed.message().c_str());
    auto db = dao::Database::open(path);
    if (!db)
        qFatal("%s", qPrintable(db.error().message));
    return std::move(db.value());
}

// A small database made from one of the program's schema sources and a few
// rows of the test's own.
inline dao::Database makeFromSchema(const QString& path, const QString& schemaFolder,
                                    const QString& rows)
{
    dao::Database db = openCopy(schemaOnlyDatabase(schemaFolder), path);
    loadScript(db, rows, path);
    return db;
}

// A copy, at `path`, of a database made from one of the program's schemas
// and `rows`; the database is built once per run for each text of rows (a
// family's sheet information is the same for all its cases), and each
// fixture gets a file of its own, free to change.
inline dao::Database copyOfBuilt(const QString& path, const QString& schemaFolder,
                                 const QString& rows)
{
    static QTemporaryDir cache;
    const QByteArray key =
        QCryptographicHash::hash((schemaFolder + u'\n' + rows).toUtf8(), QCryptographicHash::Sha1)
            .toHex();
    const QString built = cache.filePath(QString::fromLatin1(key) + QStringLiteral(".db"));
    if (!QFile::exists(built))
        (void)makeFromSchema(built, schemaFolder, rows);
    return openCopy(built, path);
}

// A database made from a script alone.
inline dao::Database makeWithScript(const QString& path, const QString& script)
{
    auto db = dao::Database::create(path);
    if (!db)
        qFatal("%s", qPrintable(db.error().message));
    if (auto loaded = db->executeScript(script, path); !loaded)
        qFatal("%s", qPrintable(loaded.error().message));
    return std::move(db.value());
}

// The rows of a table, each as its cells joined by `separator`; Null shows
// as `null`. `columns` limits the cells to the first ones (all when -1).
inline QStringList tableRows(dao::Database& db, const QString& table, QChar separator = u'|',
                             int columns = -1, const QString& null = QStringLiteral("<null>"))
{
    QStringList rows;
    auto rs = db.openTable(table);
    if (!rs)
        return {rs.error().message};
    for (rs->moveFirst(); !rs->isEOF(); rs->moveNext()) {
        QStringList cells;
        const int count = columns < 0 ? rs->fieldCount() : std::min(columns, rs->fieldCount());
        for (int i = 0; i < count; ++i)
            cells << (rs->value(i).isNull() ? null : rs->value(i).toString());
        rows << cells.join(separator);
    }
    return rows;
}

// A state for a file of the given country, system kind and version.
inline void setIdentity(AppState& state, int country, int kind, int version = kCurrentDbVersion)
{
    state.gCountryCode = quint8(country);
    state.gSystemKind = quint8(kind);
    state.gDbVersion = version;
}

inline QString mask(int length, std::initializer_list<int> ones)
{
    QString text(length, u'0');
    for (int position : ones)
        text[position - 1] = u'1';
    return text;
}

#define QVERIFY_RESULT(expr)                                                                       \
    do {                                                                                           \
        const auto& result_ = (expr);                                                              \
        QVERIFY2(result_.ok(), result_.ok() ? "" : qPrintable(result_.error().message));           \
    } while (false)
