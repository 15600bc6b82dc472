// Times the conversions of a kind-8 file, whose every per-port table holds a
// row for each cabinet port, to kind 5 (same family) and to kind 37 (the
// 500LP), each against copying the same file's tables listed for the target
// kind into an empty file with dao::Database::copyTableTo.

#include <cstdio>
#include <utility>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "bench_support.h"
#include "files/new_file.h"
#include "platform/dao/transaction.h"
#include "support/shell_fakes.h"
#include "tools/conversion/conv_mmc_list.h"
#include "tools/conversion/conversion_driver.h"

namespace {

constexpr int kSourceKind = 8;
constexpr int kTargetKind = 5;
constexpr int kPSystemKind = 37;
constexpr int kCountry = 1;
constexpr int kCabinetPorts = 600;

// A row for every cabinet port in every table keyed by port, apart from
// those New has filled already.
int fillPerPortTables(dao::Database& db)
{
    int rows = 0;
    auto transaction = bench::checked(db.transaction(), "start filling");
    for (const QString& table : bench::checked(db.tableNames(), "list the tables")) {
        if (table == QStringLiteral("724") || table == QStringLiteral("9991"))
            continue;
        const auto fields = bench::checked(db.fields(table), "read a table's fields");
        if (fields.isEmpty() ||
            fields.first().name.compare(QStringLiteral("port_no"), Qt::CaseInsensitive) != 0)
            continue;
        QList<dao::FieldValues> ports;
        for (int port = 0; port < kCabinetPorts; ++port)
            ports.append({{fields.first().name, port}});
        bench::checked(db.insertRows(table, ports), "fill a per-port table");
        rows += kCabinetPorts;
    }
    bench::checked(transaction.commit(), "commit the rows");
    return rows;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    using namespace bench;

    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));
    qputenv("VARNIK_DATA_DIR", dir.path().toUtf8());
    AppState state;
    openTemplateCopy(state, kSourceKind, dir.filePath(QStringLiteral("scratch.wtq")));
    state.gWorkDb.close();

    FakeShellUi ui;
    state.gUserFilePath = dir.filePath(QStringLiteral("source.wtq"));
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
    request.TargetKind = kTargetKind;
    request.TargetPath = dir.filePath(QStringLiteral("target.wtq"));

    const QString copyPath = dir.filePath(QStringLiteral("copy.wtq"));
    auto freshCopy = [&] {
        QFile::remove(copyPath);
        checked(dao::Database::create(copyPath), "make an empty file").close();
    };
    // The listed tables of `targetKind` copied, then converted to it.
    auto measure = [&](int targetKind, qsizetype& tables) {
        const auto list =
            checked(makeConvMmcList(state.gSheetInfoDb, kCountry, targetKind), "list the tables");
        tables = list.size();
        auto source = checked(dao::Database::open(request.SourcePath), "open the source");
        const double copyMs = medianMs(
            5,
            [&] {
                for (const ConvMmcEntry& entry : list)
                    if (source.hasTable(QString::number(entry.mmc_no)))
                        checked(source.copyTableTo(copyPath, QString::number(entry.mmc_no)),
                                "copy a table");
            },
            freshCopy);
        source.close();
        request.TargetKind = targetKind;
        const double convertMs =
            medianMs(5, [&] { checked(ConvertDatabase(request, state), "convert"); });
        return std::pair{copyMs, convertMs};
    };
    qsizetype tables = 0;
    const auto [copyMs, convertMs] = measure(kTargetKind, tables);
    qsizetype pTables = 0;
    const auto [pCopyMs, pConvertMs] = measure(kPSystemKind, pTables);

    std::printf("source: kind %d, %d per-port rows\n", kSourceKind, rows);
    std::printf("%lld tables of kind %d copied into an empty file: %.1f ms\n",
                static_cast<long long>(tables), kTargetKind, copyMs);
    std::printf("converted to kind %d: %.1f ms\n", kTargetKind, convertMs);
    std::printf("%lld tables of kind %d copied into an empty file: %.1f ms\n",
                static_cast<long long>(pTables), kPSystemKind, pCopyMs);
    std::printf("converted to kind %d: %.1f ms\n", kPSystemKind, pConvertMs);
    std::printf("conversion 500L same family: %.2f\n", convertMs / copyMs);
    std::printf("conversion 500L to 500LP: %.2f\n", pConvertMs / pCopyMs);
    return 0;
}
