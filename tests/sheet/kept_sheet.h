#pragma once

#include <array>
#include <memory>
#include <utility>

#include "sheet_harness.h"

// A sheet harness kept for the cases of a test class. Making its two files
// from the schemas costs a case more than its sheet does under the
// sanitizers; started over, a case gets what a new harness would give it over
// the same files: a new state, window model, sheet data and messages, and
// files that hold its own rows alone.

// Empties every table of the file that holds rows, sqlite_sequence among them
// so that counted keys start again. dbstat counts the cells of each table's
// and index's pages: a table with none has no rows.
inline void emptyTables(dao::Database& db)
{
    auto tables = db.tableNames();
    if (!tables)
        qFatal("%s", qPrintable(tables.error().message));
    tables->append(QStringLiteral("sqlite_sequence"));
    auto filled = db.openQuery(
        QStringLiteral("SELECT name FROM dbstat WHERE aggregate = TRUE AND ncell > 0"));
    if (!filled)
        qFatal("%s", qPrintable(filled.error().message));
    QStringList emptied;
    for (filled->moveFirst(); !filled->isEOF(); filled->moveNext())
        if (const QString name = filled->value(0).toString(); tables->contains(name))
            emptied << name;
    for (const QString& table : std::as_const(emptied))
        if (auto deleted = db.execute(QStringLiteral("DELETE FROM ") + dao::quoteIdentifier(table));
            !deleted)
            qFatal("%s", qPrintable(deleted.error().message));
}

inline void loadRows(dao::Database& db, const QString& rows)
{
    if (auto loaded = db.executeScript(rows, db.path()); !loaded)
        qFatal("%s", qPrintable(loaded.error().message));
}

// A new state but for its two files, the sheet information and the
// working file.
inline void restartState(AppState& state, int kind, int country)
{
    dao::Database sheetInfo = std::move(state.gSheetInfoDb);
    dao::Database work = std::move(state.gWorkDb);
    state = AppState();
    state.gSheetInfoDb = std::move(sheetInfo);
    state.gWorkDb = std::move(work);
    setIdentity(state, country, kind);
}

// The harness as a new one would be, over its files with `workRows` alone in
// the working file. The sheet information stays as it is, and so does what
// was read of it.
inline void startOver(SheetHarness& sheet, const QString& workRows, int kind = 1, int country = 1)
{
    restartState(sheet.state, kind, country);
    sheet.ui = FakeShellUi();
    sheet.form = SheetForm();
    sheet.data = SheetData();
    sheet.hooks = SheetHooks();
    sheet.context = std::make_unique<SheetContext>(SheetContext{
        sheet.state, sheet.ui, sheet.form, sheet.data, *sheet.info, sheet.registry, sheet.hooks});
    emptyTables(sheet.state.gWorkDb);
    loadRows(sheet.state.gWorkDb, workRows);
}

// Puts `rows` alone in the sheet information unless they are there already
// (`loaded`, the rows it was given last); says whether it did.
inline bool loadSheetInfo(dao::Database& sheetInfo, QString& loaded, const QString& rows)
{
    if (rows == loaded)
        return false;
    emptyTables(sheetInfo);
    loadRows(sheetInfo, rows);
    loaded = rows;
    return true;
}

// A harness whose cases give their own sheet information as well as their
// working rows. Started over with the rows of the case before, it keeps them
// and what was read of them.
struct CaseInfoHarness : SheetHarness
{
    CaseInfoHarness() : SheetHarness(QString()) {}

    void startOver(const QString& sheetInfoRows, const QString& workRows = QString(), int kind = 1,
                   int country = 1)
    {
        if (loadSheetInfo(state.gSheetInfoDb, m_sheetInfoRows, sheetInfoRows))
            reread();
        ::startOver(*this, workRows, kind, country);
    }

private:
    QString m_sheetInfoRows;
};

// The harness a test class keeps. It is made as Sheet's default constructor
// makes it, and each case starts it over through Sheet::startOver. A case
// that changed what starting over keeps, a schema of either file or the
// sheet information it was given, leaves the next case a new one.
template <typename Sheet> class KeptSheet
{
public:
    template <typename... Args> Sheet& operator()(Args&&... args)
    {
        if (!m_sheet || schemas(*m_sheet) != m_schemas ||
            changes(m_sheet->state.gSheetInfoDb) != m_sheetInfoChanges) {
            m_sheet.reset();
            m_sheet = std::make_unique<Sheet>();
            m_schemas = schemas(*m_sheet);
        }
        m_sheet->startOver(std::forward<Args>(args)...);
        m_sheetInfoChanges = changes(m_sheet->state.gSheetInfoDb);
        return *m_sheet;
    }

private:
    static int number(dao::Database& db, const QString& sql)
    {
        auto value = db.scalar(sql);
        if (!value)
            qFatal("%s", qPrintable(value.error().message));
        return value->toInt();
    }
    static std::array<int, 2> schemas(Sheet& sheet)
    {
        const QString version = QStringLiteral("PRAGMA schema_version");
        return {number(sheet.state.gSheetInfoDb, version), number(sheet.state.gWorkDb, version)};
    }
    // Rows written through the connection since it was opened.
    static int changes(dao::Database& db)
    {
        return number(db, QStringLiteral("SELECT total_changes()"));
    }

    std::unique_ptr<Sheet> m_sheet;
    std::array<int, 2> m_schemas{};
    int m_sheetInfoChanges = 0;
};
