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
#include "source_functions.h"

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "varnik_dbbuild: %s\n", qUtf8Printable(message));
    return 1;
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
