// A conversion that cannot be made whole: the cause is named, nothing is
// reported as done, and whatever stood at the target path stays as it was.

#include <QtTest>

#include "support/test_main.h"

#include "files/config_files.h"
#include "platform/dao/transaction.h"
#include "support/config_file_fixture.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_driver.h"
#include "tools/conversion/conversion_fixture.h"
#include "tools/conversion/conversion_routes.h"
#include "tools/conversion/table_copy.h"

namespace failures_test {

namespace {

// Each value picks one arrangement in the switch of nothingIsMadeOrChanged. None changes nothing,
// so such a row must be refused for its two kinds alone.
enum class Setup
{
    None,
    TemplateMissing,
    KindWithoutRow,
    FolderMissing,
    ReadOnlyFolder,
    ReadOnlyTarget,
    HeldByAnother,
    OpenInTheProgram,
    SourceNotADatabase,
    CheckListBlocked,
    MemberFails,
    TargetIsSource,
};

// Category name and message together, as "category: message", so that equal numbers from different
// error enums do not pass for one another.
QString codeName(const std::error_code& code)
{
    return QString::fromStdString(code.category().name() + std::string(": ") + code.message());
}

// Finds make_error_code through the namespace of E, so one spelling serves the codes of files, dao
// and conversion alike.
template <class E> QString codeName(E code)
{
    return codeName(make_error_code(code));
}

} // namespace

} // namespace failures_test
// The macro specialises a Qt template and has to stand at global scope, which is why the namespace
// is closed before it and opened again after. The Setup column and its QFETCH depend on it.
Q_DECLARE_METATYPE(failures_test::Setup)
namespace failures_test {

class FailuresTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row, so no row sees the files or the state
    // another row left.
    void init() { m_world = std::make_unique<ConversionWorld>(); }
    void cleanup()
    {
        m_world.reset();
        // The row with the missing template points this variable elsewhere; left so, the rows
        // after it would run against that folder too.
        qputenv("VARNIK_RESOURCE_DIR", m_resources);
    }
    void nothingIsMadeOrChanged_data();
    void nothingIsMadeOrChanged();

private:
    std::unique_ptr<ConversionWorld> m_world;
    // Read when the test object is built, before a row can change the variable.
    QByteArray m_resources = qgetenv("VARNIK_RESOURCE_DIR");
};

void FailuresTest::nothingIsMadeOrChanged_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("sourceKind");
    QTest::addColumn<int>("targetKind");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<QString>("cause");

    // Rows that name no kinds convert 1 to 4, so their failure has to come from the setup.
    auto row = [](const char* name, Setup setup, bool targetExists, const QString& cause,
                  int sourceKind = 1, int targetKind = 4) {
        QTest::newRow(name) << setup << sourceKind << targetKind << targetExists << cause;
    };
    row("template missing", Setup::TemplateMissing, true, codeName(FilesErrc::TemplateMissing));
    // The same kinds, 1 to 20, are refused with NoConversion further down; here the setup adds a
    // route for them, so the attempt gets as far as the template.
    row("template without a row of the kind", Setup::KindWithoutRow, false,
        codeName(FilesErrc::NoRowForKindAndCountry), 1, 20);
    row("folder missing", Setup::FolderMissing, false, codeName(FilesErrc::FolderMissing));
    row("read-only folder", Setup::ReadOnlyFolder, true, codeName(FilesErrc::ReadOnlyFolder));
    row("read-only target", Setup::ReadOnlyTarget, true, codeName(FilesErrc::ReadOnlyFile));
    row("target held by another program", Setup::HeldByAnother, true, codeName(FilesErrc::InUse));
    row("target open in the program", Setup::OpenInTheProgram, true,
        codeName(FilesErrc::TargetIsOpen));
    row("source that is no database", Setup::SourceNotADatabase, true,
        codeName(FilesErrc::NotConfigFile));
    row("check list that cannot be made", Setup::CheckListBlocked, true,
        codeName(ConversionErrc::CheckListFailed));
    row("a failure halfway through the copy", Setup::MemberFails, true,
        codeName(dao::DaoErrc::SqlError));
    row("target naming the source", Setup::TargetIsSource, true,
        codeName(ConversionErrc::TargetIsSource));
    const QString refused = codeName(ConversionErrc::NoConversion);
    row("500M to a kind no conversion serves", Setup::None, true, refused, 1, 20);
    row("500L to 500M", Setup::None, false, refused, 5, 1);
    row("MEM3 to 500M", Setup::None, false, refused, 9, 1);
    row("500LP as a source", Setup::None, false, refused, 37, 5);
}

// Builds a source and perhaps a target, spoils one thing as the row asks, records the bytes, then
// attempts the conversion and compares both the cause and the bytes.
void FailuresTest::nothingIsMadeOrChanged()
{
    QFETCH(Setup, setup);
    QFETCH(int, sourceKind);
    QFETCH(int, targetKind);
    QFETCH(bool, targetExists);
    QFETCH(QString, cause);
    ConversionWorld& world = *m_world;
    const QString site = world.path(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(site));
    const QString source = world.path(QStringLiteral("source.wtq"));
    makeConfigFile(source, QStringLiteral("1234"), 1, sourceKind);
    ConversionRequest request =
        world.request(QStringLiteral("source.wtq"), sourceKind, {}, targetKind);
    request.TargetPath = site + QStringLiteral("/target.wtq");
    if (targetExists)
        makeConfigFile(request.TargetPath, QStringLiteral("OLD1"));

    // A list of this row's own, so that a route added below reaches the conversion only through
    // the hooks.
    QList<ConversionRoute> routes = conversionRoutes();
    // Declared outside the switch so that the other connection and its lock last through the
    // attempt. The lock comes second and is therefore released before its database closes.
    dao::Database other;
    std::optional<dao::WriteLock> lock;
    bool asOrdinary = false;
    switch (setup) {
    case Setup::None:
        break;
    case Setup::TemplateMissing:
        qputenv("VARNIK_RESOURCE_DIR", world.path(QStringLiteral("empty")).toUtf8());
        break;
    case Setup::KindWithoutRow:
        // A conversion to a kind the template has no row of.
        routes.append({1, 4, 20, 20, CopyEveryTable, {}});
        break;
    case Setup::FolderMissing:
        request.TargetPath = world.path(QStringLiteral("nowhere/target.wtq"));
        break;
    case Setup::ReadOnlyFolder:
        // Permission bits do not stop root, so the attempt is run as an ordinary user, who is
        // first given the world's folder.
        giveToOrdinaryUser(world.dir.path());
        setMode(site, 0555);
        asOrdinary = true;
        break;
    case Setup::ReadOnlyTarget:
        giveToOrdinaryUser(world.dir.path());
        setMode(request.TargetPath, 0444);
        asOrdinary = true;
        break;
    case Setup::HeldByAnother: {
        other = openFile(request.TargetPath);
        auto locked = other.lockForWriting(0);
        QVERIFY_RESULT(locked);
        lock.emplace(std::move(locked.value()));
        break;
    }
    case Setup::OpenInTheProgram:
        world.state.gWorkDb = openFile(request.TargetPath);
        break;
    case Setup::SourceNotADatabase:
        writeBytes(source, "not a database");
        break;
    case Setup::CheckListBlocked:
        // A folder standing at the check list's path keeps a file from being written there.
        QVERIFY(QDir().mkpath(checkListPath()));
        break;
    case Setup::MemberFails:
        routes.prepend({1,
                        4,
                        1,
                        4,
                        [](ConversionContext& context) -> Result<void> {
                            // The real copy runs first, so the error arrives when tables have
                            // already been written, and the old target must still be intact.
                            if (auto copied = CopyEveryTable(context); !copied)
                                return copied;
                            return makeError(dao::DaoErrc::SqlError, QStringLiteral("disk full"));
                        },
                        {}});
        break;
    case Setup::TargetIsSource:
        // Another spelling of the source: "site/.." leads back to the world's folder, so comparing
        // the two path strings would not reveal that they are one file.
        request.TargetPath = world.path(QStringLiteral("site/../source.wtq"));
        break;
    }
    // Taken after the setup and before the attempt, so only what the conversion itself does can
    // make a difference.
    const QMap<QString, QByteArray> siteBefore = contentsOf(site);
    const QByteArray sourceBefore = bytesOf(source);
    const bool listBefore = QFileInfo::exists(checkListPath());

    auto attempt = [&]() -> QString {
        ConversionHooks hooks;
        hooks.routes = &routes;
        auto outcome = ConvertDatabase(request, world.state, hooks);
        // "converted" begins with none of the expected causes, so a conversion that succeeds fails
        // the row.
        if (outcome)
            return QStringLiteral("converted");
        return codeName(outcome.error().code) + QStringLiteral("\n") + outcome.error().message;
    };
    const QString told = asOrdinary ? asOrdinaryUser(attempt) : attempt();

    // Only the beginning is compared, because the error's own message follows the code after a
    // line break; a mismatch prints the whole text.
    QVERIFY2(told.startsWith(cause), qPrintable(told));
    QCOMPARE(contentsOf(site), siteBefore);
    QCOMPARE(bytesOf(source), sourceBefore);
    // Only these rows, refused for their kinds or their path, must also leave the presence of the
    // check list as it was. The others are not held to that.
    if (setup == Setup::None || setup == Setup::TargetIsSource)
        QCOMPARE(QFileInfo::exists(checkListPath()), listBefore);
}

VARNIK_TEST_GUILESS_MAIN(FailuresTest)
} // namespace failures_test
#include "failures_test.moc"
