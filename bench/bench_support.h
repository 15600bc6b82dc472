#pragma once

// What every benchmark shares: a failed step ends the run with its reason,
// the median of timed runs, and a file of a kind made from the template.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QVariantList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/result.h"
#include "shell/app_state.h"

namespace bench {

/// Ends the benchmark with what failed; its figures would mean nothing.
[[noreturn]] inline void fail(const QString& what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::exit(1);
}

template <class T> T checked(Result<T> result, const char* what)
{
    if (!result)
        fail(QString::fromLatin1(what) + QStringLiteral(": ") + result.error().message);
    return std::move(result.value());
}

inline void checked(const Result<void>& result, const char* what)
{
    if (!result)
        fail(QString::fromLatin1(what) + QStringLiteral(": ") + result.error().message);
}

/// The median of `runs` runs of `run`, each after `prepare` (not timed), in
/// milliseconds.
inline double medianMs(int runs, const std::function<void()>& run,
                       const std::function<void()>& prepare = {})
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

/// What a baseline reads: every field of every row of a table.
inline QList<QVariantList> readAll(dao::Database& db, const QString& table)
{
    QList<QVariantList> rows;
    auto records = checked(db.openTable(table), "read a table");
    for (records.moveFirst(); !records.isEOF(); records.moveNext()) {
        QVariantList fields;
        for (int i = 0; i < records.fieldCount(); ++i)
            fields.append(records.value(i));
        rows.append(fields);
    }
    return rows;
}

/// The program databases built beside the benchmark.
inline QString programDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/DB_500");
}

/// A file of system kind `kind` (country 1, this version) made from the
/// template at `path`, open as the working file, with the sheet information
/// and the language texts.
inline void openTemplateCopy(AppState& state, int kind, const QString& path)
{
    state.gSystemKind = quint8(kind);
    state.gCountryCode = 1;
    state.gDbVersion = kCurrentDbVersion;
    state.gSheetInfoDb = checked(dao::Database::open(programDir() + QStringLiteral("/SheetInfo.db"),
                                                     dao::OpenMode::ReadOnly),
                                 "open the sheet information");
    state.gLangDb = checked(dao::Database::open(programDir() + QStringLiteral("/LangTable.db"),
                                                dao::OpenMode::ReadOnly),
                            "open the language texts");
    checked(state.gLangTexts.load(state.gLangDb), "load the language texts");
    checked(dao::Database::copyFile(programDir() + QStringLiteral("/vuvarozoz.db"), path),
            "copy the template");
    state.gWorkDb = checked(dao::Database::open(path), "open the file");
}

} // namespace bench
