#pragma once

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "card_fixture.h"
#include "files/passcode_form.h"
#include "platform/settings/program_paths.h"
#include "sheet/sheet_fixture.h"
#include "shell/shell_services.h"

// The card and device names the card windows show, and the user's file of
// an upload beside the working copy fetched from the system.

inline QString cardRow(int id, const QString& name, int family)
{
    return insertRow(
        QStringLiteral("card_define"), {"card_id", "name", "port_count", "syskind"},
        {QString::number(id), sqlText(name), QStringLiteral("8"), QString::number(family)},
        QString());
}

inline QString deviceRow(int id, const QString& name)
{
    return insertRow(QStringLiteral("device_define"), {"device_id", "name"},
                     {QString::number(id), sqlText(name)}, QString());
}

// A port record with its place on the card; Null where below 0.
inline QString placedPortRow(int port, int device, int cabinet, int slot, int place)
{
    auto value = [](int v) {
        return v < 0 ? QStringLiteral("NULL") : QString::number(v);
    };
    return QStringLiteral("INSERT INTO \"9991\" VALUES (%1, %2, %3, %4, %5);\n")
        .arg(port)
        .arg(value(device), value(cabinet), value(slot), value(place));
}

// Families: 1 kinds 1-8 and 30-37, 2 kinds 9-16, 3 kinds 17-18, 5 kind 21.
inline QString catalogueRows()
{
    return cardRow(10, "SLI8", 1) + cardRow(11, "TRK4", 1) + cardRow(20, "MISC", 1) +
           cardRow(30, "OPT", 1) + cardRow(0, "BASE", 2) + cardRow(12, "SLI9", 2) +
           cardRow(0, "C17A", 3) + cardRow(1, "C17B", 3) + cardRow(2, "C17C", 3) +
           cardRow(3, "C17D", 3) + cardRow(0, "MB21", 5) + cardRow(32, "L32", 5) +
           cardRow(33, "L33", 5) + cardRow(47, "L47", 5) + deviceRow(0, "STN") +
           deviceRow(5, "DOOR") + deviceRow(7, "SLT") + deviceRow(12, "MOH") +
           deviceRow(15, "PAGE") + deviceRow(24, "BRI") + deviceRow(26, "TRK") +
           deviceRow(34, "MODEM") + deviceRow(39, "DLI") + deviceRow(40, "KEYSET");
}

// The program's own language texts, as built from data/langtable.
inline void loadLanguageTexts(AppState& state)
{
    auto texts = dao::Database::open(ProgramPaths::langTableDbPath(), dao::OpenMode::ReadOnly);
    if (!texts)
        qFatal("%s", qPrintable(texts.error().message));
    state.gLangDb = std::move(texts.value());
    if (auto loaded = state.gLangTexts.load(state.gLangDb); !loaded)
        qFatal("%s", qPrintable(loaded.error().message));
}

// A file of the given kind with its own card tables and the catalogue.
struct CardWindowFile : CardFile
{
    explicit CardWindowFile(int kind, const QString& workRows = QString())
        : CardFile(kind, workRows, catalogueRows())
    {
        loadLanguageTexts(state);
    }
};

// On-line with an upload pending: gWorkDb is the user's file, and the
// working copy (the system's side) lies where the program keeps it.
struct UploadPair : CardWindowFile
{
    ShellServices services;
    // What the item selection and going off-line were asked to do.
    QStringList itemSelections;

    UploadPair(int kind, const QString& fileRows, const QString& systemRows)
        : CardWindowFile(kind, fileRows)
    {
        qputenv("VARNIK_DATA_DIR", dir.path().toUtf8());
        QDir().mkpath(ProgramPaths::writableDatabaseDir());
        makeFromSchema(ProgramPaths::workDbPath(), QStringLiteral("template"), systemRows).close();
        state.gUserFilePath = state.gWorkDb.path();
        state.gOnLine = true;
        state.gTransferMode = 1;
        services.showDownloadItems = [this] {
            itemSelections << QStringLiteral("frmSelectItem mode %1 on %2")
                                  .arg(state.gTransferMode)
                                  .arg(QFileInfo(state.gWorkDb.path()).fileName());
        };
        services.GoOffLine = [this] {
            itemSelections << QStringLiteral("GoOffLine");
        };
        backToWorkingCopy = [this] {
            ::backToWorkingCopy(state, ui, services);
        };
    }

    // What the passcode dialog hands the comparison for its Close.
    std::function<void()> backToWorkingCopy;

    // Drops a table from the system's side.
    void dropFromSystem(const QString& table)
    {
        auto db = dao::Database::open(ProgramPaths::workDbPath());
        if (!db || !db->dropTable(table))
            qFatal("cannot drop %s", qPrintable(table));
    }
};
