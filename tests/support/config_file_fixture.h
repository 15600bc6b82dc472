#pragma once

#include <QString>
#include <QVariant>

#include "platform/dao/database.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"

// A configuration file copied from the built template, with its row of kind
// 1 made the row in force for the given identity and passcode (Null: none).
inline void makeConfigFile(const QString& path, const QVariant& passcode, int country = 1,
                           int kind = 1, const QString& major = QStringLiteral("3"),
                           const QString& minor = QStringLiteral("03"))
{
    if (auto copied = dao::Database::copyFile(ProgramPaths::templateDbPath(), path); !copied)
        qFatal("%s", qPrintable(copied.error().message));
    auto file = dao::Database::open(path);
    if (!file)
        qFatal("%s", qPrintable(file.error().message));
    auto marked = file->updateRows(QStringLiteral("file_info"),
                                   {{QStringLiteral("use"), true},
                                    {QStringLiteral("System_id"), kind},
                                    {QStringLiteral("country_id"), country},
                                    {QStringLiteral("passcode"), passcode},
                                    {QStringLiteral("ver_major"), major},
                                    {QStringLiteral("ver_minor"), minor}},
                                   dao::Criteria().eq(QStringLiteral("System_id"), 1));
    if (!marked || marked.value() != 1)
        qFatal("the template has no file information row of kind 1");
}

// A configuration file made as makeConfigFile makes it, open as the working
// database.
inline void openConfigFileAsWorkDb(AppState& state, const QString& path)
{
    makeConfigFile(path, QStringLiteral("ABCD"));
    auto db = dao::Database::open(path);
    if (!db)
        qFatal("%s", qPrintable(db.error().message));
    state.gWorkDb = std::move(db.value());
}
