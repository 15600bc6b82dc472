#include "rig.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include <malloc.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>

#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/grid/grid.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"

namespace bench {

namespace {

bool g_smallRun = false;

// Rounds before the timed ones: caches filled, code paged in.
constexpr int kWarmUpRounds = 3;
// Timed rounds: at least this many, and on until they have taken this long
// together, so that a short piece of work is repeated often enough for the
// median of its rounds to hold still on a shared machine; never more than
// the last.
constexpr int kLeastRounds = 15;
constexpr double kLeastTotalMs = 1500;
constexpr int kMostRounds = 1000;
// The host has spells, of one to a few minutes, in which memory and the
// kernel's work take half as long again while arithmetic keeps its pace; a
// piece of work and its baseline are slowed unequally then, and a figure
// timed in one lies up to a sixth from the same figure timed outside it. A
// figure stands when its baseline ran within this share of the fastest this
// machine has shown for it (kept beside the benches from run to run);
// otherwise its rounds are taken again until the spell passes (spells of
// three and a half minutes have been seen), for this long at most, and then
// the quietest attempt stands.
constexpr double kQuietMargin = 0.2;
constexpr double kMostQuietWaitMs = 300'000;
// Runs in a row without a quiet moment after which a figure's baseline is
// taken as it now is.
constexpr int kRunsBeforeNewPace = 2;
// The heap the allocator keeps, and the largest block it takes from it
// rather than from the system directly.
constexpr int kKeptHeapBytes = 512 * 1024 * 1024;
constexpr int kLargestHeapBlock = 32 * 1024 * 1024;

// In memory where the system has a folder there: the figures then time our
// work rather than the flushes of a shared disk, which come and go.
QString scratchTemplate()
{
    const QString memory = QStringLiteral("/dev/shm");
    if (QFileInfo(memory).isDir() && QFileInfo(memory).isWritable())
        return memory + QStringLiteral("/varnik-bench-XXXXXX");
    return QDir::temp().filePath(QStringLiteral("varnik-bench-XXXXXX"));
}

// The median time of a fixed piece of arithmetic, in milliseconds: the pace
// of the machine. On a shared host it can change between two runs, or within
// one, by half; a figure is a ratio of two times taken alike and holds
// better, but two runs whose paces differ much do not compare closely.
double machinePaceMs()
{
    QList<double> times;
    quint64 state = 1;
    for (int round = 0; round < 7; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 4'000'000; ++i)
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    if (state == 0) // keeps the loop from being left out
        fail(QStringLiteral("no pace"));
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

bool smallRun()
{
    return g_smallRun;
}

void fail(const QString& what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::exit(1);
}

void checked(const Result<void>& result, const char* what)
{
    if (!result)
        fail(QString::fromLatin1(what) + QStringLiteral(": ") + result.error().message);
}

namespace {

double timedMs(const Work& work)
{
    if (work.prepare)
        work.prepare();
    QElapsedTimer timer;
    timer.start();
    work.run();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The value below which a `share` of the sorted `values` lie.
double quantile(const QList<double>& sorted, double share)
{
    return sorted.at(qsizetype(share * double(sorted.size() - 1) + 0.5));
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return quantile(values, 0.5);
}

int warmUpRounds()
{
    return smallRun() ? 0 : kWarmUpRounds;
}

bool enoughRounds(qsizetype rounds, double totalMs)
{
    if (smallRun())
        return rounds >= 1;
    return rounds >= kMostRounds || (rounds >= kLeastRounds && totalMs >= kLeastTotalMs);
}

} // namespace

double medianMs(const Work& work)
{
    for (int i = 0; i < warmUpRounds(); ++i)
        timedMs(work);
    QList<double> times;
    double total = 0;
    while (!enoughRounds(times.size(), total)) {
        times.append(timedMs(work));
        total += times.last();
    }
    return median(times);
}

namespace {

// The fastest baseline each figure of the benches has had on this machine
// in a quiet moment, by bench and by the figure's place in it.
class QuietTimes
{
public:
    QuietTimes()
        : m_store(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-quiet-times.ini"),
                  QSettings::IniFormat)
    {}

    // The next figure's key: its bench and its place among the bench's.
    QString nextKey()
    {
        return QStringLiteral("%1/%2").arg(QCoreApplication::applicationName()).arg(++m_figures);
    }
    std::optional<double> fastestMs(const QString& key) const
    {
        const QVariant kept = m_store.value(key);
        return kept.isValid() ? std::optional(kept.toDouble()) : std::nullopt;
    }
    // Keeps a figure's baseline of this run where it is the fastest and ran
    // in a quiet moment. Without a quiet moment it is kept only in the
    // second run in a row without one, as the baseline itself or the
    // machine has changed; one long busy spell leaves the fastest as it was.
    void keep(const QString& key, double ms, bool quiet)
    {
        const QString missedKey = key + QStringLiteral("-runs-without-quiet");
        const int missed = quiet ? 0 : m_store.value(missedKey, 0).toInt() + 1;
        const std::optional<double> fastest = fastestMs(key);
        if (!fastest || (quiet && ms < *fastest) || missed >= kRunsBeforeNewPace)
            m_store.setValue(key, ms);
        m_store.setValue(missedKey, missed >= kRunsBeforeNewPace ? 0 : missed);
        m_store.sync();
    }

private:
    QSettings m_store;
    int m_figures = 0;
};

QuietTimes& quietTimes()
{
    static QuietTimes times;
    return times;
}

// The figure of rounds, each run of the work against its own baseline.
Timing timingOf(const QList<double>& workMs, const QList<double>& baselineMs)
{
    QList<double> ratios;
    for (qsizetype i = 0; i < workMs.size() && i < baselineMs.size(); ++i)
        ratios.append(workMs.at(i) / baselineMs.at(i));
    std::sort(ratios.begin(), ratios.end());
    return {median(workMs), median(baselineMs), quantile(ratios, 0.5), quantile(ratios, 0.25),
            quantile(ratios, 0.75)};
}

Timing timeRounds(const Work& work, const Work& baseline)
{
    QList<double> workTimes;
    QList<double> baselineTimes;
    double total = 0;
    while (!enoughRounds(workTimes.size(), total)) {
        // The work first, then its baseline, in every round alike: each run
        // of the work finds the file as a run of the baseline left it.
        const double workMs = timedMs(work);
        const double baselineMs = timedMs(baseline);
        workTimes.append(workMs);
        baselineTimes.append(baselineMs);
        total += workMs + baselineMs;
    }
    return timingOf(workTimes, baselineTimes);
}

} // namespace

Timing timeAgainst(const Work& work, const Work& baseline)
{
    for (int i = 0; i < warmUpRounds(); ++i) {
        timedMs(work);
        timedMs(baseline);
    }
    // A small run's times say nothing of the machine's quiet pace.
    if (smallRun())
        return timeRounds(work, baseline);
    QuietTimes& quiet = quietTimes();
    const QString key = quiet.nextKey();
    const std::optional<double> fastest = quiet.fastestMs(key);
    auto isQuiet = [&](const Timing& attempt) {
        return !fastest || attempt.baselineMs <= *fastest * (1 + kQuietMargin);
    };
    QElapsedTimer waited;
    waited.start();
    Timing quietest = timeRounds(work, baseline);
    bool quietMoment = isQuiet(quietest);
    double waitedMs = 0;
    while (!quietMoment && waitedMs < kMostQuietWaitMs) {
        waitedMs = double(waited.nsecsElapsed()) / 1e6;
        const Timing attempt = timeRounds(work, baseline);
        quietMoment = isQuiet(attempt);
        if (quietMoment || attempt.baselineMs < quietest.baselineMs)
            quietest = attempt;
    }
    Timing timing = quietest;
    timing.waitedMs = waitedMs;
    timing.quiet = quietMoment;
    quiet.keep(key, timing.baselineMs, quietMoment);
    return timing;
}

void Report::line(const QString& text)
{
    std::printf("%s\n", qPrintable(text));
}

void Report::figure(const QString& name, double ms, double baselineMs)
{
    line(QStringLiteral("%1 took %2 ms, its baseline %3 ms")
             .arg(name)
             .arg(ms, 0, 'f', 2)
             .arg(baselineMs, 0, 'f', 2));
    m_figures.append({name, ms / baselineMs});
}

void Report::figure(const QString& name, const Timing& timing)
{
    line(QStringLiteral("%1 took %2 ms, its baseline %3 ms")
             .arg(name)
             .arg(timing.ms, 0, 'f', 2)
             .arg(timing.baselineMs, 0, 'f', 2));
    line(QStringLiteral("%1, spread: %2 to %3")
             .arg(name)
             .arg(timing.low, 0, 'f', 2)
             .arg(timing.high, 0, 'f', 2));
    if (!timing.quiet)
        line(QStringLiteral("%1: no quiet moment in %2 s, its baseline slower than before")
                 .arg(name)
                 .arg(timing.waitedMs / 1e3, 0, 'f', 0));
    else if (timing.waitedMs > 0)
        line(QStringLiteral("%1 waited %2 s for a quiet moment")
                 .arg(name)
                 .arg(timing.waitedMs / 1e3, 0, 'f', 1));
    m_figures.append({name, timing.ratio});
}

void Report::ratio(const QString& name, double value)
{
    m_figures.append({name, value});
}

void Report::printFigures() const
{
    // Three decimals, and more below 0.1: a figure shows at least three
    // significant digits, so that two runs of a small one compare by its
    // value and not by its rounding.
    for (const auto& [name, value] : m_figures) {
        const int decimals = value > 0 ? std::max(3, 2 - int(std::floor(std::log10(value)))) : 3;
        std::printf("%s: %.*f\n", qPrintable(name), decimals, value);
    }
    std::fflush(stdout);
}

Bench::Bench() : m_dir(scratchTemplate())
{
    if (!m_dir.isValid())
        fail(QStringLiteral("no temporary folder"));
    qputenv("VARNIK_DATA_DIR", m_dir.path().toLocal8Bit());
}

int run(int argc, char* argv[], const std::function<void(Bench& bench)>& body, App app)
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--small") == 0)
            g_smallRun = true;
#ifdef __GLIBC__
    // Memory freed by one run stays for the next: otherwise the allocator
    // hands large blocks back to the system and every run pays the page
    // faults of taking them again, more or fewer by the state of the heap.
    mallopt(M_TRIM_THRESHOLD, kKeptHeapBytes);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
    std::unique_ptr<QCoreApplication> application;
    if (app == App::Gui) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    Bench bench;
    const double paceBefore = machinePaceMs();
    body(bench);
    bench.line(QStringLiteral("machine pace: a fixed piece of arithmetic took %1 ms before the "
                              "figures and %2 ms after them")
                   .arg(paceBefore, 0, 'f', 2)
                   .arg(machinePaceMs(), 0, 'f', 2));
    bench.report().printFigures();
    return 0;
}

QString programDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/DB_500");
}

void openProgramDatabases(AppState& state, int kind)
{
    state.gSystemKind = quint8(kind);
    state.gCountryCode = 1;
    state.gDbVersion = kCurrentDbVersion;
    state.gSheetInfoDb = checked(dao::Database::open(programDir() + QStringLiteral("/SheetInfo.db"),
                                                     dao::OpenMode::ReadOnly),
                                 "open the sheet information");
    state.gLangDb = checked(dao::Database::open(programDir() + QStringLiteral("/LangTable.db"),
                                                dao::OpenMode::ReadOnly),
                            "open the language texts");
    checked(state.gLangTexts.load(state.gLangDb), "load the language texts");
}

KindFile::KindFile(Bench& bench, int kind, const QString& name) : m_path(bench.path(name))
{
    openProgramDatabases(state, kind);
    checked(dao::Database::copyFile(programDir() + QStringLiteral("/vuvarozoz.db"), m_path),
            "copy the template");
    state.gWorkDb = checked(dao::Database::open(m_path), "open the file");
}

SheetBench::SheetBench(Bench& bench, int kind, const QString& name, RegisterFamily registerFamily)
    : KindFile(bench, kind, name),
      info(state.gSheetInfoDb), context{state, ui, form, data, info, registry, hooks}
{
    registerFamily(registry);
}

int SheetBench::rows()
{
    return grid().Rows() - grid().FixedRows();
}

void SheetBench::open(int mmc, int tenant, int group)
{
    int shown = mmc;
    if (!DrawSheetForm(context, shown, tenant, group))
        fail(QStringLiteral("no layout for %1").arg(mmc));
}

void SheetBench::show(int mmc, int tenant, int group)
{
    SetSheetForEachMMC(context, mmc, tenant, group);
}

void SheetBench::save(int mmc, int tenant, int group)
{
    checked(SaveSheetForEachMMC(context, mmc, tenant, group), "save");
}

void SheetBench::expectRows(int mmc, int expected, const char* what)
{
    if (rows() != expected)
        fail(QStringLiteral("%1 shows %2 rows of %3 %4")
                 .arg(mmc)
                 .arg(rows())
                 .arg(expected)
                 .arg(QLatin1String(what)));
}

void numberPort(dao::Database& db, int port, int device, const QVariant& tenant1,
                const QVariant& tenant2)
{
    dao::FieldValues values{{QStringLiteral("port_no"), port},
                            {QStringLiteral("device"), device},
                            {QStringLiteral("tenant1_no"), tenant1}};
    if (tenant2.isValid())
        values.append({QStringLiteral("tenant2_no"), tenant2});
    checked(db.insertRow(QStringLiteral("724"), values), "number a port");
}

void numberPorts(dao::Database& db, int count, const std::function<int(int port)>& deviceOf)
{
    if (count <= 0)
        fail(QStringLiteral("no ports to number"));
    auto tx = checked(db.transaction(), "begin");
    checked(db.deleteRows(QStringLiteral("724")), "empty the plan");
    for (int port = 0; port < count; ++port)
        numberPort(db, port, deviceOf(port), 2000 + port);
    checked(tx.commit(), "commit");
}

QList<QVariantList> readAll(dao::Database& db, const QString& table)
{
    QList<QVariantList> rows;
    auto records = checked(db.openTable(table), "read a table");
    for (records.moveFirst(); !records.isEOF(); records.moveNext()) {
        QVariantList fields;
        for (int i = 0; i < records.fieldCount(); ++i)
            fields.append(records.value(i));
        rows.append(fields);
    }
    return rows;
}

QList<dao::FieldValues> recordsOf(dao::Database& db, const QString& table)
{
    QList<dao::FieldValues> rows;
    auto records = checked(db.openTable(table), "read a table");
    const QList<dao::FieldDef>& fields = records.fields();
    for (records.moveFirst(); !records.isEOF(); records.moveNext()) {
        dao::FieldValues row;
        for (int i = 0; i < records.fieldCount(); ++i)
            row.append({fields.at(i).name, records.value(i)});
        rows.append(row);
    }
    return rows;
}

QHash<int, QString> planNumbers(dao::Database& db)
{
    QHash<int, QString> numbers;
    auto plan = checked(db.openTable(QStringLiteral("724")), "read 724");
    for (plan.moveFirst(); !plan.isEOF(); plan.moveNext())
        numbers.insert(plan.value(0).toInt(), plan.value(2).toString());
    return numbers;
}

void rewrite(dao::Database& db, const QList<TableRecords>& tables)
{
    auto tx = checked(db.transaction(), "begin");
    for (const TableRecords& table : tables) {
        checked(db.deleteRows(table.table), "empty a table");
        for (const dao::FieldValues& record : table.records)
            checked(db.insertRow(table.table, record), "write a record");
    }
    checked(tx.commit(), "commit");
}

} // namespace bench
