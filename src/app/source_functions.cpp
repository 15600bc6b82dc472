/*
 * Gives SQL source scripts functions that turn short lists into fixed-width strings, runs the
 * scripts into a database, and records which statement each inserted row came from. loadSources
 * registers the functions first, since the scripts may call them, then opens one transaction for
 * everything that follows. While the scripts run, a callback hands their statements to a
 * RowOrigins object, which keeps the origins in memory. They are written to built_from after the
 * last script and just before the commit, so rows and origins are committed together. Any error
 * returns at once, ahead of the commit.
 */
#include "source_functions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/dao/transaction.h"

namespace {

constexpr int kKinds = 37;     // system kinds 1 to 37
constexpr int kCountries = 47; // country codes 0 to 46
// Has to stay within five digits, the width to which versionRange pads each half of its result; it
// is also the upper end of a range such as "500-".
constexpr int kLastVersion = 99999;

// Puts the call as written in front of the reason, as in "kinds('9-3'): the range 9-3 runs
// backwards".
Error badArgument(const QString& call, const QString& why)
{
    return makeError(dao::DaoErrc::SqlError, call + QStringLiteral(": ") + why);
}

// The numbers a list such as "1-8,30-37" names, each within first..last.
Result<QList<int>> numbersOf(const QString& call, const QString& list, int first, int last)
{
    static const QRegularExpression item(QStringLiteral("^\\s*(\\d+)\\s*(?:-\\s*(\\d+)\\s*)?$"));
    QList<int> numbers;
    // An empty part, as in "1,,3" or after a trailing comma, does not match the pattern and fails
    // the whole list.
    for (const QString& part : list.split(u',')) {
        const auto match = item.match(part);
        if (!match.hasMatch())
            return badArgument(call, QStringLiteral("\"%1\" is not a number or a range").arg(part));
        const int from = match.captured(1).toInt();
        const int to = match.captured(2).isEmpty() ? from : match.captured(2).toInt();
        if (from > to)
            return badArgument(call, QStringLiteral("the range %1 runs backwards").arg(part));
        // Since from <= to, checking the two ends covers every number between them, and
        // maskFunction relies on this to index its mask without a further check.
        for (int n : {from, to})
            if (n < first || n > last)
                return badArgument(
                    call, QStringLiteral("%1 is outside %2 to %3").arg(n).arg(first).arg(last));
        // Overlapping parts such as "1-3,2" leave repeated numbers in the list, which only set the
        // same mask character again.
        for (int n = from; n <= to; ++n)
            numbers << n;
    }
    return numbers;
}

Result<QString> textArgument(const QString& name, const QVariantList& arguments)
{
    // Put together before the checks, so that the error can quote the call even when the argument
    // is missing or blank.
    const QString call = name + QStringLiteral("('") +
                         (arguments.isEmpty() ? QString() : arguments.first().toString()) +
                         QStringLiteral("')");
    if (arguments.size() != 1 || arguments.first().isNull() ||
        arguments.first().toString().trimmed().isEmpty())
        return badArgument(call, QStringLiteral("a list is needed"));
    return arguments.first().toString();
}

// A mask of `width` characters, "1" at (number - first) for every number named.
dao::Database::SqlFunction maskFunction(const QString& name, int first, int width)
{
    // Captures by value, because the returned function is called after maskFunction's own
    // parameters are gone. As an example, kinds('1-3,5') gives "11101" followed by 32 zeros.
    return [name, first, width](const QVariantList& arguments) -> Result<QVariant> {
        auto list = textArgument(name, arguments);
        if (!list)
            return list.error();
        const QString call = name + QStringLiteral("('") + list.value() + QStringLiteral("')");
        auto numbers = numbersOf(call, list.value(), first, first + width - 1);
        if (!numbers)
            return numbers.error();
        QString mask(width, u'0');
        for (int n : numbers.value())
            mask[n - first] = u'1';
        return QVariant(mask);
    };
}

// Joins the lowest and highest version, five digits each, into ten characters: "12" gives
// "0001200012", "500-" gives "0050099999" and "-500" gives "0000000500".
Result<QVariant> versionRange(const QVariantList& arguments)
{
    auto text = textArgument(QStringLiteral("versions"), arguments);
    if (!text)
        return text.error();
    const QString call = QStringLiteral("versions('") + text.value() + QStringLiteral("')");
    static const QRegularExpression range(QStringLiteral("^\\s*(\\d*)\\s*(-)?\\s*(\\d*)\\s*$"));
    const auto match = range.match(text.value());
    // True whenever there is a dash, for a closed range such as "5-9" too. Without one, a second
    // number, as in "12 34", is refused below.
    const bool open = !match.captured(2).isEmpty();
    if (!match.hasMatch() || (match.captured(1).isEmpty() && match.captured(3).isEmpty()) ||
        (!open && match.captured(3).size() > 0))
        return badArgument(call, QStringLiteral("not a version or a range of versions"));
    const int low = match.captured(1).isEmpty() ? 0 : match.captured(1).toInt();
    const int high =
        !open ? low : (match.captured(3).isEmpty() ? kLastVersion : match.captured(3).toInt());
    // Counts the digits as written, because toInt() returns 0 for a number too large for an int,
    // and that would pass as a valid version.
    if (match.captured(1).size() > 5 || match.captured(3).size() > 5)
        return badArgument(call, QStringLiteral("a version has at most five digits"));
    if (low > high)
        return badArgument(call, QStringLiteral("the range runs backwards"));
    return QVariant(
        QStringLiteral("%1%2").arg(low, 5, 10, QChar(u'0')).arg(high, 5, 10, QChar(u'0')));
}

dao::Database::SqlFunction constant(const QString& value)
{
    return [value](const QVariantList&) -> Result<QVariant> {
        return QVariant(value);
    };
}

Result<QString> readSource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return makeError(dao::DaoErrc::FileNotFound,
                         path + QStringLiteral(": ") + file.errorString());
    return QString::fromUtf8(file.readAll());
}

} // namespace

Result<void> defineSourceFunctions(dao::Database& db)
{
    // The all_ constants must match what the full lists give: all_versions is "0000099999", the
    // same as versions('0-').
    const struct
    {
        const char* name;
        int arguments;
        dao::Database::SqlFunction function;
    } functions[] = {
        {"kinds", 1, maskFunction(QStringLiteral("kinds"), 1, kKinds)},
        {"countries", 1, maskFunction(QStringLiteral("countries"), 0, kCountries)},
        {"versions", 1, versionRange},
        {"all_kinds", 0, constant(QString(kKinds, u'1'))},
        {"all_countries", 0, constant(QString(kCountries, u'1'))},
        {"all_versions", 0, constant(QStringLiteral("00000%1").arg(kLastVersion))},
    };
    for (const auto& f : functions)
        if (auto defined = db.defineFunction(QString::fromLatin1(f.name), f.arguments, f.function);
            !defined)
            return defined;
    return {};
}

Result<void> loadSources(dao::Database& db, const QStringList& paths)
{
    if (auto defined = defineSourceFunctions(db); !defined)
        return defined;
    auto tx = db.transaction();
    if (!tx)
        return tx.error();
    // Collects across all the paths, so it is declared outside the loop.
    RowOrigins origins(db);
    if (!db.hasTable(QStringLiteral("built_from")))
        if (auto created = origins.createTable(); !created)
            return created;
    // Scripts run in the order given, so the one that creates the tables has to come first.
    for (const QString& path : paths) {
        auto text = readSource(path);
        if (!text)
            return text.error();
        // Holds references to origins and to this pass's path, so it must not be kept beyond the
        // pass.
        auto note = [&origins, &path](const dao::Database::ScriptStatement& statement) {
            origins.note(path, statement);
        };
        if (auto loaded = db.executeScript(text.value(), path, note); !loaded)
            return loaded;
    }
    if (auto written = origins.write(); !written)
        return written;
    return tx->commit();
}

Result<void> RowOrigins::createTable()
{
    return m_db.executeScript(
        QStringLiteral("CREATE TABLE built_from (table_name TEXT(64), first_row LONG, "
                       "last_row LONG, source TEXT(255), line LONG);"),
        QStringLiteral("built_from"));
}

// Keeps only statements that begin with INSERT INTO and changed at least one row. The first row id
// is counted back from the last: three rows ending at id 10 are noted as 8 to 10, which relies on
// the statement's rows having consecutive ids. The source is shortened to its folder and file
// name, leaving out where the tree lies on disk.
void RowOrigins::note(const QString& source, const dao::Database::ScriptStatement& statement)
{
    static const QRegularExpression insert(QStringLiteral("^INSERT\\s+INTO\\s+\"?([^\"\\s(]+)\"?"),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto match = insert.match(statement.sql);
    if (!match.hasMatch() || statement.changes <= 0)
        return;
    m_origins.append(
        {match.captured(1), statement.lastRowId - statement.changes + 1, statement.lastRowId,
         QFileInfo(source).dir().dirName() + u'/' + QFileInfo(source).fileName(), statement.line});
}

// Uses insertRow rather than a script with the note callback, so these rows add no origins of
// their own while the list is being walked.
Result<void> RowOrigins::write()
{
    for (const Origin& origin : m_origins)
        if (auto written = m_db.insertRow(QStringLiteral("built_from"),
                                          {{QStringLiteral("table_name"), origin.table},
                                           {QStringLiteral("first_row"), origin.firstRowId},
                                           {QStringLiteral("last_row"), origin.lastRowId},
                                           {QStringLiteral("source"), origin.source},
                                           {QStringLiteral("line"), origin.line}});
            !written)
            return written.error();
    return {};
}
