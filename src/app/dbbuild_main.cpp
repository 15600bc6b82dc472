// Builds one program database from its text sources:
//   varnik_dbbuild <output.db> <source-folder>
// The folder's schema.sql runs first, then every other .sql file in name
// order. Any failing statement stops the build with the file and line. The
// sources may write masks with kinds(), countries() and versions() (see
// source_functions.h); the built database records in built_from where every
// row came from.

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/dao/database.h"
#include "platform/dao/transaction.h"
#include "source_functions.h"

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "varnik_dbbuild: %s\n", qUtf8Printable(message));
    return 1;
}

Result<QString> readSource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return makeError(dao::DaoErrc::FileNotFound,
                         path + QStringLiteral(": ") + file.errorString());
    return QString::fromUtf8(file.readAll());
}

Result<void> loadSources(dao::Database& db, const QStringList& paths)
{
    if (auto defined = defineSourceFunctions(db); !defined)
        return defined;
    auto tx = db.transaction();
    if (!tx)
        return tx.error();
    RowOrigins origins(db);
    if (auto created = origins.createTable(); !created)
        return created;
    for (const QString& path : paths) {
        auto text = readSource(path);
        if (!text)
            return text.error();
        auto note = [&origins, &path](const dao::Database::ScriptStatement& statement) {
            origins.note(path, statement);
        };
        if (auto loaded = db.executeScript(text.value(), path, note); !loaded)
            return loaded;
    }
    if (auto written = origins.write(); !written)
        return written;
    return tx->commit();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        return fail(QStringLiteral("usage: varnik_dbbuild <output.db> <source-folder>"));
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QDir sourceDir(QString::fromLocal8Bit(argv[2]));

    const QString schema = sourceDir.filePath(QStringLiteral("schema.sql"));
    if (!QFileInfo::exists(schema))
        return fail(schema + QStringLiteral(": missing"));
    QStringList sources{schema};
    const QStringList rowFiles =
        sourceDir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& name : rowFiles)
        if (name != u"schema.sql")
            sources.append(sourceDir.filePath(name));

    // Build beside the output and rename at the end, so a failed build never
    // leaves a database that looks complete.
    QDir().mkpath(QFileInfo(output).absolutePath());
    const QString partial = output + QStringLiteral(".building");
    QFile::remove(partial);
    {
        auto db = dao::Database::create(partial);
        if (!db)
            return fail(db.error().message);
        if (auto loaded = loadSources(db.value(), sources); !loaded) {
            db->close();
            QFile::remove(partial);
            return fail(loaded.error().message);
        }
    }
    QFile::remove(output);
    if (!QFile::rename(partial, output))
        return fail(output + QStringLiteral(": cannot be written"));
    return 0;
}
