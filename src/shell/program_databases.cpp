/*
 * Opens the program's databases into AppState and reports a failed step as a StartErrc with the
 * cause's text attached. openProgramDatabases runs the steps in a fixed order and stops at the
 * first failure; what earlier steps stored in the state stays there. The sheet-information
 * database comes before the link database because a newly created link database is seeded from it.
 * openLinkInfo works on a local database object and moves it into the state only once its site
 * table is there in the current layout. The state's language index must be set beforehand, as the
 * item-table names are built from it.
 */
#include "shell/program_databases.h"

#include <QDir>
#include <QFileInfo>

#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/settings/program_paths.h"
#include "platform/text/conversions.h"
#include "shell/app_state.h"

namespace {

// Its texts serve as the first half of the messages that startError builds, so they are worded to
// be followed by a colon and the cause.
class StartCategory final : public std::error_category
{
public:
    const char* name() const noexcept override { return "start"; }
    std::string message(int value) const override
    {
        switch (static_cast<StartErrc>(value)) {
        case StartErrc::SheetInfoMissing:
            return "the sheet information database cannot be opened";
        case StartErrc::LangTableMissing:
            return "the language database cannot be opened";
        case StartErrc::LinkInfoFailed:
            return "the link database cannot be opened";
        }
        // An error_code can carry any int, so a value outside the enumerators still gets a text.
        return "start-up failed";
    }
};

const QString kSiteTable = QStringLiteral("comm_info");

// The one definition of the current layout, used both to create and to migrate. The name of the
// last column is also the mark by which openLinkInfo knows a current table: renamed here alone,
// every later open would migrate the table again.
QList<dao::FieldDef> siteFields()
{
    return {dao::FieldDef::text(QStringLiteral("address"), 255),
            dao::FieldDef::text(QStringLiteral("port"), 21),
            dao::FieldDef::of(QStringLiteral("kind"), dao::FieldType::Byte),
            dao::FieldDef::of(QStringLiteral("upgrade"), dao::FieldType::Boolean, false)};
}

// Keeps only the text of the cause; its code is replaced by the start-up code, which tells callers
// which database failed.
Error startError(StartErrc code, const Error& cause)
{
    return makeError(code, QString::fromStdString(make_error_code(code).message()) +
                               QStringLiteral(": ") + cause.message);
}

// A stored text, trimmed, or Null when it is Null or blank.
QVariant trimmedOrNull(const QVariant& value)
{
    // A stored " 5000 " becomes "5000", and a text of spaces becomes Null.
    const QString text = value.toString().trimmed();
    return value.isNull() || text.isEmpty() ? QVariant() : QVariant(text);
}

// A byte from an older row's kind, which may hold anything: out of range is 255.
QVariant kindByte(const QVariant& value)
{
    if (value.isNull())
        return 255;
    // A stored 2 stays 2, while 300 and -1 both become 255, the same value that a Null kind gets.
    const qint64 kind = TextConv::leadingInteger(value.toString());
    return kind >= 0 && kind <= 255 ? QVariant(int(kind)) : QVariant(255);
}

// Rewrites an older site table (address, port, kind) in the current layout;
// its rows are kept, trimmed, in order, marked as upgraded. All or nothing.
Result<void> migrateSites(dao::Database& db)
{
    auto old = db.openTable(kSiteTable);
    if (!old)
        return old.error();
    // The rows are held in memory because the new table takes the old one's name, so the old one
    // has to be dropped before any row can be written back.
    QList<dao::FieldValues> kept;
    // Columns are read by position, so the older table must have address, port and kind as its
    // first three, in that order.
    for (old->moveFirst(); !old->isEOF(); old->moveNext())
        kept.append({{QStringLiteral("address"), trimmedOrNull(old->value(0))},
                     {QStringLiteral("port"), trimmedOrNull(old->value(1))},
                     {QStringLiteral("kind"), kindByte(old->value(2))},
                     {QStringLiteral("upgrade"), true}});

    // Each error return from here on leaves without reaching the commit at the end, so the drop,
    // the new table and its rows stand or fall together.
    auto tx = db.transaction();
    if (!tx)
        return tx.error();
    if (auto dropped = db.dropTable(kSiteTable); !dropped)
        return dropped;
    if (auto created = db.createTable(kSiteTable, siteFields()); !created)
        return created;
    for (const auto& row : kept)
        if (auto added = db.insertRow(kSiteTable, row); !added)
            return added.error();
    return tx->commit();
}

// A new link database gets the sites that the sheet-information database
// brings, if it has a site table.
Result<void> seedSites(dao::Database& linkDb, dao::Database& sheetInfo)
{
    // No site table to copy from is a success: the new link database simply starts with an empty
    // one.
    if (!sheetInfo.hasTable(kSiteTable))
        return {};
    auto source = sheetInfo.openTable(kSiteTable);
    if (!source)
        return source.error();
    for (source->moveFirst(); !source->isEOF(); source->moveNext()) {
        // No value is given for the upgrade column here, whereas migrateSites sets it to true.
        auto added = linkDb.insertRow(kSiteTable,
                                      {{QStringLiteral("address"), trimmedOrNull(source->value(0))},
                                       {QStringLiteral("port"), trimmedOrNull(source->value(1))},
                                       {QStringLiteral("kind"), kindByte(source->value(2))}});
        if (!added)
            return added.error();
    }
    return {};
}

} // namespace

const std::error_category& startCategory()
{
    // Error codes compare their categories by address, so there must be exactly one object; the
    // local static is built on first use.
    static const StartCategory category;
    return category;
}

void chooseItemTables(AppState& state)
{
    // Indexed by gUseLang: 6 gives item_dutch and default_dutch. Indexes 2 to 4 name the English
    // tables, and so does any index from 10 up. A new language must be added at the end to keep
    // the existing indexes valid.
    static const char* const tables[] = {"english", "korea", "english", "english", "english",
                                         "danish",  "dutch", "italy",   "spanish", "swedish"};
    const QString language = QString::fromLatin1(
        state.gUseLang < std::size(tables) ? tables[state.gUseLang] : "english");
    state.gItemTable = QStringLiteral("item_") + language;
    state.gDefaultTable = QStringLiteral("default_") + language;
}

Result<void> openLinkInfo(AppState& state, const QString& path)
{
    // Only a missing file leads to a new database; one that exists but cannot be opened is
    // reported as an error and not replaced.
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        auto created = dao::Database::create(path);
        if (!created)
            return created.error();
        if (auto table = created->createTable(kSiteTable, siteFields()); !table)
            return table;
        // Reads gSheetInfoDb, which must therefore be open before this function is called with a
        // path that does not exist yet.
        if (auto seeded = seedSites(created.value(), state.gSheetInfoDb); !seeded)
            return seeded;
        state.gLinkInfoDb = std::move(created.value());
        return {};
    }
    auto db = dao::Database::open(path);
    if (!db)
        return db.error();
    // An existing file without the table gets an empty one; seeding is done only for a new file.
    if (!db->hasTable(kSiteTable)) {
        if (auto table = db->createTable(kSiteTable, siteFields()); !table)
            return table;
    } else {
        auto fields = db->fields(kSiteTable);
        if (!fields)
            return fields.error();
        const bool current =
            std::any_of(fields->begin(), fields->end(),
                        [](const dao::FieldDef& f) { return f.name == u"upgrade"; });
        if (!current)
            if (auto migrated = migrateSites(db.value()); !migrated)
                return migrated;
    }
    // Reached only when the table is current, so after an error the state still holds the link
    // database it had before.
    state.gLinkInfoDb = std::move(db.value());
    return {};
}

Result<void> openProgramDatabases(AppState& state)
{
    state.gMmc822Codes = {5, 0, 1, 25, 47, 49, 50, 51, 55, 57, 59, 54};

    auto sheetInfo = dao::Database::open(ProgramPaths::sheetInfoDbPath(), dao::OpenMode::ReadOnly);
    if (!sheetInfo)
        return startError(StartErrc::SheetInfoMissing, sheetInfo.error());
    state.gSheetInfoDb = std::move(sheetInfo.value());

    auto langDb = dao::Database::open(ProgramPaths::langTableDbPath(), dao::OpenMode::ReadOnly);
    if (!langDb)
        return startError(StartErrc::LangTableMissing, langDb.error());
    state.gLangDb = std::move(langDb.value());
    // Texts that fail to load are reported under the same code as a language database that fails
    // to open; the cause's text tells them apart.
    if (auto loaded = state.gLangTexts.load(state.gLangDb); !loaded)
        return startError(StartErrc::LangTableMissing, loaded.error());

    if (auto linkInfo = openLinkInfo(state, ProgramPaths::linkInfoDbPath()); !linkInfo)
        return startError(StartErrc::LinkInfoFailed, linkInfo.error());

    chooseItemTables(state);
    return {};
}
