#pragma once

// A link on-line with the simulated system and a user's file of three
// tables, for the tests of whole transfers.

#include <QtTest>

#include "codec_fixture.h"
#include "link/link_fixture.h"
#include "platform/settings/program_paths.h"
#include "support/shell_fixture.h"
#include "transfer/record_codec.h"
#include "transfer/transfer_run.h"

constexpr int kLan = int(LinkKind::Lan);
constexpr int kSerial = int(LinkKind::DirectSerial);
using Phases = QMap<quint8, quint8>;

inline const char* const kTables = R"(
CREATE TABLE "401" ("port_no" SHORT, "kind" BYTE, "name" TEXT(4));
CREATE TABLE "402" ("a" BYTE, "b" BYTE);
CREATE TABLE "403" ("no" SHORT, "text" TEXT(6));
)";

inline const TransferEntries kEntries{{11, QStringLiteral("401 Ports")},
                                      {12, QStringLiteral("402 Pairs")},
                                      {13, QStringLiteral("403 Names")}};
inline const QStringList kTableNames{QStringLiteral("401"), QStringLiteral("402"),
                                     QStringLiteral("403")};

// The user's tables: 401 and 403 take more than one block each.
inline QString userRows()
{
    QString rows;
    for (int port = 1; port <= 25; ++port)
        rows +=
            QStringLiteral("INSERT INTO \"401\" VALUES (%1, %2, 'N%1');\n").arg(port).arg(port % 4);
    for (int a = 1; a <= 3; ++a)
        rows += QStringLiteral("INSERT INTO \"402\" VALUES (%1, %2);\n").arg(a).arg(a * 10);
    for (int no = 300; no < 312; ++no)
        rows += QStringLiteral("INSERT INTO \"403\" VALUES (%1, 'T%1');\n").arg(no);
    return rows;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The transfer window, recorded; presses Cancel while entry `cancelAt` runs.
struct RecordedProgress : TransferProgress
{
    AppState& state;
    int cancelAt = -1;
    /// Runs while the table of each entry moves.
    std::function<void(int entry)> whileMoving;
    int current = -1;
    QList<int> started;
    QStringList captions;

    explicit RecordedProgress(AppState& s) : state(s) {}
    void entryStarted(int index, int, int) override
    {
        current = index;
        started << index;
    }
    void tableProgress(double) override
    {
        if (whileMoving)
            whileMoving(current);
        if (current == cancelAt)
            state.gUserCancel = true;
    }
    void captionLine(const QString& text) override { captions << text; }
};

// A link on-line with the simulated system, the user's file with the three
// tables, and the on-line working copy a run goes back to.
struct TransferRig : LinkRig
{
    QString userPath;
    RecordedProgress progress{state};

    /// The three tables, and what a test adds: tables of both files, their
    /// db_info rows and the user's rows of them.
    explicit TransferRig(int line, const QString& moreTables = {}, const QString& moreLayouts = {},
                         const QString& moreRows = {})
        : LinkRig(LinkKind(line))
    {
        for (const int number : {2260, 2261, 2262, 2263, 2310, 9554})
            state.gLangTexts.insert(number, 0, QString::number(number));
        const QList<std::pair<int, const char*>> counts{{2265, "%1 of %2 sent."},
                                                        {2266, "%1 of %2 came."},
                                                        {2267, "%1 empty."},
                                                        {2268, "%1 not given."},
                                                        {2269, "%1 without layout."},
                                                        {2270, "%1 unsendable."},
                                                        {2271, "Up cancelled: %1/%2."},
                                                        {2272, "Down cancelled: %1/%2."},
                                                        {2273, "Verify cancelled: %1/%2, %3 back."},
                                                        {9551, "Up lost: %1/%2."},
                                                        {9712, "Up refused: %1/%2."},
                                                        {9552, "Down lost: %1/%2."},
                                                        {9553, "Verify lost: %1/%2, %3 back."},
                                                        {9555, "New file down cancelled: %1/%2."},
                                                        {9556, "New file down lost: %1/%2."}};
        for (const auto& [number, text] : counts)
            state.gLangTexts.insert(number, 0, QString::fromLatin1(text));
        state.gSheetInfoDb = copyOfSheetInfo(dir.filePath(QStringLiteral("sheetinfo.db")),
                                             layout(11, 401, {2, 1, 4}) + layout(12, 402, {1, 1}) +
                                                 layout(13, 403, {2, 6}) + moreLayouts);
        const QString tables = QString::fromLatin1(kTables) + moreTables;
        QDir().mkpath(QFileInfo(ProgramPaths::workDbPath()).path());
        makeWithScript(ProgramPaths::workDbPath(), tables);
        userPath = dir.filePath(QStringLiteral("user.db"));
        // In one transaction: statement by statement, every insert would be
        // flushed to the disk on its own.
        makeWithScript(userPath, QStringLiteral("BEGIN;\n") + tables + userRows() + moreRows +
                                     QStringLiteral("COMMIT;\n"));
    }

    // Sheet information with the rows `rows` at `path`: made from the schema
    // once per run for the same rows, and copied.
    static dao::Database copyOfSheetInfo(const QString& path, const QString& rows)
    {
        static QTemporaryDir made;
        static QMap<QString, QString> madeFor;
        QString& source = madeFor[rows];
        if (source.isEmpty()) {
            source = made.filePath(QStringLiteral("sheetinfo%1.db").arg(madeFor.size()));
            makeFromSchema(source, QStringLiteral("sheetinfo"), rows).close();
        }
        if (!QFile::copy(source, path))
            qFatal("cannot copy %s", qPrintable(source));
        auto db = dao::Database::open(path);
        if (!db)
            qFatal("%s", qPrintable(db.error().message));
        return std::move(db.value());
    }

    bool goOnLine()
    {
        if (!LinkRig::goOnLine())
            return false;
        installRecordCodec(*link, state);
        // As the passcode dialog leaves it after reading the system's identity.
        setIdentity(state, 1, 1);
        return true;
    }

    // The file opened as the working database of a transfer.
    void useFile(const QString& path)
    {
        state.gWorkDb.close();
        auto db = dao::Database::open(path);
        if (!db)
            qFatal("%s", qPrintable(db.error().message));
        state.gWorkDb = std::move(db.value());
        state.gUserFilePath = path;
    }

    TransferOutcome run(TransferDirection direction, TickClock clock = {})
    {
        TransferRun run(state, *link, ui, progress, std::move(clock));
        return run.run(direction, kEntries);
    }

    QStringList rowsOf(const QString& path, const QString& table)
    {
        auto db = dao::Database::open(path, dao::OpenMode::ReadOnly);
        return db ? tableRows(db.value(), table) : QStringList{QStringLiteral("no file")};
    }
};

inline const char* lineName(int line)
{
    return line == kLan ? "TCP" : "serial";
}
