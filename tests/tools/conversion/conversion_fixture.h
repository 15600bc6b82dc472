#pragma once

// What the conversion topics share: a state with the program databases, new
// files made by the program's own New, and the tables of a file as text.

#include <memory>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "files/new_file.h"
#include "platform/dao/recordset.h"
#include "shell/app_state.h"
#include "shell/program_databases.h"
#include "support/file_fixture.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"
#include "tools/conversion/conv_mmc_list.h"
#include "tools/conversion/conversion_request.h"

// A temporary data folder and a state with the built program databases.
struct ConversionWorld
{
    QTemporaryDir dir;
    AppState state;
    FakeShellUi ui;

    ConversionWorld()
    {
        qputenv("VARNIK_DATA_DIR", dir.path().toUtf8());
        if (auto opened = openProgramDatabases(state); !opened)
            qFatal("%s", qPrintable(opened.error().message));
    }
    ~ConversionWorld() { qunsetenv("VARNIK_DATA_DIR"); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // A file as New makes it, closed again; `rows` (SQL) put into it after.
    void makeSource(const QString& name, int kind, const QString& passcode = QStringLiteral("1234"),
                    const QString& rows = {}, int country = 1,
                    const QString& countryName = QStringLiteral("USA"))
    {
        state.gUserFilePath = path(name);
        auto created = NewFile::create(state, ui, country, countryName, kind, passcode);
        QVERIFY2(created.ok(), created.ok() ? "" : qPrintable(created.error().message));
        if (!rows.isEmpty())
            QVERIFY_RESULT(state.gWorkDb.executeScript(rows, name));
        state.gWorkDb.close();
    }

    ConversionRequest request(const QString& source, int sourceKind, const QString& target,
                              int targetKind, const QString& passcode = QStringLiteral("1234"))
    {
        ConversionRequest request;
        request.SourcePath = path(source);
        request.SourceKind = sourceKind;
        request.SourceCountry = 1;
        request.SourceCountryName = QStringLiteral("USA");
        request.SourcePasscode = passcode;
        request.TargetKind = targetKind;
        request.TargetPath = path(target);
        return request;
    }
};

inline dao::Database openFile(const QString& path)
{
    auto db = dao::Database::open(path);
    if (!db)
        qFatal("%s", qPrintable(db.error().message));
    return std::move(db.value());
}

// Every table of the MMC list of a kind, with its rows, as text.
inline QMap<int, QStringList> listedTables(AppState& state, dao::Database& db, int country,
                                           int kind)
{
    QMap<int, QStringList> tables;
    auto list = makeConvMmcList(state.gSheetInfoDb, country, kind);
    if (!list)
        qFatal("%s", qPrintable(list.error().message));
    for (const ConvMmcEntry& entry : list.value())
        if (db.hasTable(QString::number(entry.mmc_no)))
            tables.insert(entry.mmc_no, tableRows(db, QString::number(entry.mmc_no)));
    return tables;
}

// The ports a check list names on the line after each remark that holds
// `remark`, in its order, as "120-127, 130".
inline QList<int> portsListedUnder(const QString& checkList, const QString& remark)
{
    QList<int> ports;
    const QStringList lines = checkList.split(QStringLiteral("\r\n"));
    for (int i = 0; i + 1 < lines.size(); ++i)
        if (lines.at(i).contains(remark))
            for (const QString& part : lines.at(i + 1).split(u',', Qt::SkipEmptyParts)) {
                const QStringList ends = part.trimmed().split(u'-');
                for (int port = ends.first().toInt(); port <= ends.last().toInt(); ++port)
                    ports << port;
            }
    return ports;
}

// The ports a check list names as removed from the numbering plan.
inline QList<int> portsRemovedFromPlan(const QString& checkList)
{
    return portsListedUnder(checkList,
                            QStringLiteral("- Removed the ports without station numbers"));
}
