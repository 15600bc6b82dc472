#pragma once

// What every benchmark stands on, so that a bench holds its figures and
// nothing else: a failed step ends the run with its reason; the median of
// timed runs after warm-up ones; a file of a kind made from the template;
// the model of a sheet window over it; and the report, which prints the
// lines behind the figures as they come and every `name: ratio` after them.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include <QHash>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>

#include "platform/dao/database.h"
#include "platform/dao/field.h"
#include "platform/result.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_registry.h"
#include "shell/app_state.h"
#include "support/shell_fakes.h"

class Grid;

namespace bench {

/// Ends the benchmark with what failed; its figures would mean nothing.
[[noreturn]] void fail(const QString& what);

template <class T> T checked(Result<T> result, const char* what)
{
    if (!result)
        fail(QString::fromLatin1(what) + QStringLiteral(": ") + result.error().message);
    return std::move(result.value());
}

void checked(const Result<void>& result, const char* what);

/// A piece of timed work: `run` is timed, `prepare` (not timed) runs
/// before each run.
struct Work
{
    std::function<void()> run;
    std::function<void()> prepare = {};
};

/// The times of a piece of work and of its baseline, taken in turn round
/// after round: a busy moment of the machine falls on both runs of a round
/// alike, and the figure is the median of the rounds' ratios.
struct Timing
{
    /// Medians of the work's and the baseline's times, in milliseconds.
    double ms = 0;
    double baselineMs = 0;
    /// The median ratio of a round, and the lower and upper quartiles of
    /// the ratios (the spread).
    double ratio = 0;
    double low = 0;
    double high = 0;
    /// How long the rounds were taken again, in milliseconds, waiting for
    /// the host to be quiet, and whether it was.
    double waitedMs = 0;
    bool quiet = true;
};

/// The median time of `work` in milliseconds, for a baseline that stands
/// against a single run rather than against rounds.
double medianMs(const Work& work);

/// Times `work` against `baseline`. Warm-up rounds come first; then rounds
/// go on until there are enough of them and they have taken long enough
/// together that one busy moment moves the median little. Where the
/// baseline ran well slower than it has on this machine before, the rounds
/// are taken again (for a while at most) and the quietest stand.
Timing timeAgainst(const Work& work, const Work& baseline);

/// The lines of a benchmark: those giving what is measured and the times
/// behind the figures, printed as they come, then one `name: ratio` per
/// figure when the benchmark ends.
class Report
{
public:
    void line(const QString& text);
    /// A figure of rounds timed here: the times and the spread printed now.
    void figure(const QString& name, const Timing& timing);
    /// A figure of one run: `ms` against its baseline's `baselineMs`, both
    /// printed now.
    void figure(const QString& name, double ms, double baselineMs);
    /// A figure whose ratio is not of two times measured here.
    void ratio(const QString& name, double value);
    /// The figures, one a line.
    void printFigures() const;

private:
    QList<std::pair<QString, double>> m_figures;
};

/// One benchmark's run: its scratch folder (also the program's data
/// folder, so nothing of the user's is touched) and its report.
class Bench
{
public:
    Bench();

    QString folder() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    void line(const QString& text) { m_report.line(text); }
    void figure(const QString& name, const Timing& timing) { m_report.figure(name, timing); }
    void figure(const QString& name, double ms, double baselineMs)
    {
        m_report.figure(name, ms, baselineMs);
    }
    void ratio(const QString& name, double value) { m_report.ratio(name, value); }
    const Report& report() const { return m_report; }

private:
    QTemporaryDir m_dir;
    Report m_report;
};

/// The application a benchmark needs: a core one, or one that can paint
/// (reports render their pages).
enum class App
{
    Core,
    Gui
};

/// Whether this run is a small one (`--small`, as the tests run every
/// bench): each piece of work timed once, without warm-up or a wait for a
/// quiet moment, and a bench that has a size takes a small one. Its
/// figures show that the bench runs, not what it measures.
bool smallRun();

/// `full` in a whole run, `small` in a small one.
template <class T> T sized(T full, T small)
{
    return smallRun() ? small : full;
}

/// Runs `body` as a whole benchmark and prints its figures last; an
/// argument `--small` makes it a small run.
int run(int argc, char* argv[], const std::function<void(Bench& bench)>& body, App app = App::Core);

/// The program databases built beside the benchmark.
QString programDir();

/// A state with the sheet information and the language texts open, for a
/// file of system kind `kind` (country 1, this version).
void openProgramDatabases(AppState& state, int kind);

/// A file of system kind `kind` made from the template in the bench's
/// folder, open as the working file of its state.
class KindFile
{
public:
    KindFile(Bench& bench, int kind, const QString& name);

    AppState state;
    dao::Database& db() { return state.gWorkDb; }
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

/// The model of one sheet window over a file of a kind, its family
/// registered.
class SheetBench : public KindFile
{
public:
    using RegisterFamily = void (*)(SheetFamilyRegistry& registry);
    SheetBench(Bench& bench, int kind, const QString& name, RegisterFamily registerFamily);

    FakeShellUi ui;
    SheetForm form;
    SheetData data;
    SheetFamilyRegistry registry;
    SheetHooks hooks;
    SheetInfoCache info;
    SheetContext context;

    Grid& grid() { return form.grdForm; }
    /// The rows below the fixed ones.
    int rows();
    /// Opens the sheet as its window does (layout, selectors, rows).
    void open(int mmc, int tenant = 0, int group = 0);
    /// Shows another entry of the open sheet.
    void show(int mmc, int tenant, int group);
    /// Saves the sheet (in the save's own transaction).
    void save(int mmc, int tenant = 0, int group = 0);
    /// Fails unless the open sheet shows `expected` rows.
    void expectRows(int mmc, int expected, const char* what = "rows");
};

/// The numbering plan emptied, then ports 0 to count - 1 numbered 2000 +
/// port in tenant 1 as `deviceOf(port)`, in one transaction.
void numberPorts(dao::Database& db, int count, const std::function<int(int port)>& deviceOf);
/// One port of the plan added.
void numberPort(dao::Database& db, int port, int device, const QVariant& tenant1,
                const QVariant& tenant2 = QVariant());

/// Every field of every row of a table, by position (a baseline's read).
QList<QVariantList> readAll(dao::Database& db, const QString& table);
/// Every row of a table with its field names, as written back.
QList<dao::FieldValues> recordsOf(dao::Database& db, const QString& table);
/// Tenant-1 numbers of the plan by port (a baseline's lookup).
QHash<int, QString> planNumbers(dao::Database& db);

struct TableRecords
{
    QString table;
    QList<dao::FieldValues> records;
};
/// Each table emptied and given its records, in one transaction (a
/// baseline's write).
void rewrite(dao::Database& db, const QList<TableRecords>& tables);

} // namespace bench
