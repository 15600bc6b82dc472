#pragma once

// The working copy a check walks stays open from one row to the next: the
// stored file of the next row is loaded into it with the engine's online
// backup, so that what the connection keeps beside the file (the watch of
// written tables, a few hundred triggers that took most of a row's set-up)
// is made once per run rather than once per row.

#include <cstdint>

#include <sqlite3.h>

#include <QtTest>

#include "platform/dao/database.h"

namespace everysheet {

// Puts the pages of the file at `source` in place of those of the open
// database `db`. The engine reads the schema again afterwards, on this
// connection too.
inline void loadInto(dao::Database& db, const QString& source)
{
    // Answered by every connection a test opens (tests/support/test_main.cpp).
    const auto handle = db.scalar(QStringLiteral("SELECT test_connection_handle()"));
    if (!handle)
        qFatal("%s: %s", qPrintable(db.path()), qPrintable(handle.error().message));
    auto* const into = reinterpret_cast<sqlite3*>(std::intptr_t(handle->toLongLong()));
    sqlite3* from = nullptr;
    if (sqlite3_open_v2(source.toUtf8().constData(), &from, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK)
        qFatal("%s: %s", qPrintable(source), sqlite3_errmsg(from));
    sqlite3_backup* backup = sqlite3_backup_init(into, "main", from, "main");
    if (!backup)
        qFatal("%s: %s", qPrintable(db.path()), sqlite3_errmsg(into));
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    sqlite3_close(from);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        qFatal("%s into %s: %s", qPrintable(source), qPrintable(db.path()),
               sqlite3_errstr(stepped));
}

} // namespace everysheet
