// Times the conversions of a kind-8 file, whose every per-port table holds a
// row for each cabinet port, to kind 5 (same family) and to kind 37 (the
// 500LP), each against copying the same file's tables listed for the target
// kind into an empty file with dao::Database::copyTableTo.

#include <QFile>

#include "files/new_file.h"
#include "platform/dao/transaction.h"
#include "rig.h"
#include "tools/conversion/conv_mmc_list.h"
#include "tools/conversion/conversion_driver.h"

namespace {

using namespace bench;

constexpr int kSourceKind = 8;
constexpr int kTargetKind = 5;
constexpr int kPSystemKind = 37;
constexpr int kCountry = 1;
constexpr int kCabinetPorts = 600;
// A small run fills as many ports as a test needs to see every table pass.
constexpr int kSmallRunPorts = 60;

// A row for every cabinet port in every table keyed by port, apart from
// those New has filled already.
int fillPerPortTables(dao::Database& db)
{
    const int portsFilled = sized(kCabinetPorts, kSmallRunPorts);
    int rows = 0;
    auto transaction = checked(db.transaction(), "start filling");
    for (const QString& table : checked(db.tableNames(), "list the tables")) {
        if (table == QStringLiteral("724") || table == QStringLiteral("9991"))
            continue;
        const auto fields = checked(db.fields(table), "read a table's fields");
        if (fields.isEmpty() ||
            fields.first().name.compare(QStringLiteral("port_no"), Qt::CaseInsensitive) != 0)
            continue;
        QList<dao::FieldValues> ports;
        for (int port = 0; port < portsFilled; ++port)
            ports.append({{fields.first().name, port}});
        checked(db.insertRows(table, ports), "fill a per-port table");
        rows += portsFilled;
    }
    checked(transaction.commit(), "commit the rows");
    return rows;
}

void conversions(Bench& bench)
{
    AppState state;
    openProgramDatabases(state, kSourceKind);
    FakeShellUi ui;
    state.gUserFilePath = bench.path(QStringLiteral("source.wtq"));
    checked(NewFile::create(state, ui, kCountry, QStringLiteral("USA"), kSourceKind,
                            QStringLiteral("1234")),
            "make the source");
    const int rows = fillPerPortTables(state.gWorkDb);
    state.gWorkDb.close();

    ConversionRequest request;
    request.SourcePath = state.gUserFilePath;
    request.SourceKind = kSourceKind;
    request.SourceCountry = kCountry;
    request.SourceCountryName = QStringLiteral("USA");
    request.SourcePasscode = QStringLiteral("1234");
    request.TargetPath = bench.path(QStringLiteral("target.wtq"));

    const QString copyPath = bench.path(QStringLiteral("copy.wtq"));
    auto freshCopy = [&] {
        QFile::remove(copyPath);
        checked(dao::Database::create(copyPath), "make an empty file").close();
    };
    bench.line(QStringLiteral("source: kind %1, %2 per-port rows; the baseline copies the tables "
                              "listed for the target kind into an empty file")
                   .arg(kSourceKind)
                   .arg(rows));
    // The listed tables of `targetKind` copied, then converted to it.
    auto measure = [&](int targetKind, const QString& name) {
        const auto list =
            checked(makeConvMmcList(state.gSheetInfoDb, kCountry, targetKind), "list the tables");
        // The source is open for the copy and closed for the conversion,
        // which opens it itself.
        dao::Database source;
        const Work copy{
            [&] {
                for (const ConvMmcEntry& entry : list)
                    if (source.hasTable(QString::number(entry.mmc_no)))
                        checked(source.copyTableTo(copyPath, QString::number(entry.mmc_no)),
                                "copy a table");
            },
            [&] {
                freshCopy();
                source = checked(dao::Database::open(request.SourcePath), "open the source");
            }};
        request.TargetKind = targetKind;
        const Work convert{[&] { checked(ConvertDatabase(request, state), "convert"); },
                           [&] {
                               source.close();
                           }};
        const Timing timing = timeAgainst(convert, copy);
        source.close();
        bench.line(QStringLiteral("%1 tables of kind %2").arg(list.size()).arg(targetKind));
        bench.figure(name, timing);
    };
    measure(kTargetKind, QStringLiteral("conversion 500L same family"));
    measure(kPSystemKind, QStringLiteral("conversion 500L to 500LP"));
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, conversions);
}
