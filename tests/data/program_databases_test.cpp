// Checks the program databases built from data/: every table uses the
// column types the program understands, every stored value fits its column,
// the applicability masks are well formed, and every MMC of the tree has
// a title in English and a message id of its own, and that every sheet that
// has its layout also has its transfer layout and its table.

#include <QRegularExpression>
#include <QtTest>

#include "support/test_main.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/settings/program_paths.h"

using namespace dao;

namespace {

constexpr int kCountryMaskWidth = 47;
constexpr int kSystemMaskWidth = 37;

Database openBuilt(const QString& path)
{
    auto db = Database::open(path, OpenMode::ReadOnly);
    if (!db)
        qFatal("%s: %s", qPrintable(path), qPrintable(db.error().message));
    return std::move(db.value());
}

QString maskProblem(const QString& column, const QVariant& value)
{
    const QString text = value.toString();
    if (column == u"country" || column == u"country_mask" || column == u"System") {
        const int width = column == u"System" ? kSystemMaskWidth : kCountryMaskWidth;
        static const QRegularExpression bits(QStringLiteral("^[01]*$"));
        if (text.size() != width || !bits.match(text).hasMatch())
            return QStringLiteral("%1 mask \"%2\" is not %3 characters of 0 and 1")
                .arg(column, text)
                .arg(width);
    } else if (column == u"Version") {
        static const QRegularExpression range(QStringLiteral("^(\\d{5})(\\d{5})$"));
        const auto m = range.match(text);
        if (!m.hasMatch() || m.captured(1).toInt() > m.captured(2).toInt())
            return QStringLiteral("version range \"%1\" is not two five-digit bounds, low first")
                .arg(text);
    }
    return QString();
}

bool isMaskColumn(const QString& name)
{
    return name == u"country" || name == u"country_mask" || name == u"System" || name == u"Version";
}

QSet<int> mmcNumbers(Database& db, const QString& table, const QString& field)
{
    QSet<int> numbers;
    auto rs = db.openTable(table);
    if (rs)
        for (rs->moveFirst(); !rs->isEOF(); rs->moveNext())
            numbers.insert(rs->value(field).toInt());
    return numbers;
}

} // namespace

class ProgramDatabasesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTableIsTypedAndEveryValueFits_data();
    void everyTableIsTypedAndEveryValueFits();
    void everyLaidOutSheetHasTransferLayoutAndTable();
    void catalogueTitlesAndMessageIds();
    void everyTextNumberIsDefinedOnce();
};

void ProgramDatabasesTest::everyTableIsTypedAndEveryValueFits_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("sheet information") << ProgramPaths::sheetInfoDbPath();
    QTest::newRow("language texts") << ProgramPaths::langTableDbPath();
    QTest::newRow("template") << ProgramPaths::templateDbPath();
}

void ProgramDatabasesTest::everyTableIsTypedAndEveryValueFits()
{
    QFETCH(QString, path);
    Database db = openBuilt(path);
    auto tables = db.tableNames();
    QVERIFY(tables.ok());
    QVERIFY2(!tables->isEmpty(), qPrintable(path));

    QStringList problems;
    for (const QString& table : tables.value()) {
        auto rs = db.openTable(table);
        QVERIFY2(rs.ok(), qPrintable(table));
        for (const FieldDef& field : rs->fields())
            if (field.type == FieldType::Other)
                problems.append(QStringLiteral("%1.%2: unknown type \"%3\"")
                                    .arg(table, field.name, field.otherType));
        for (rs->moveFirst(); !rs->isEOF(); rs->moveNext()) {
            for (int i = 0; i < rs->fieldCount(); ++i) {
                const FieldDef& field = rs->fields().at(i);
                const QVariant value = rs->value(i);
                const QString where =
                    QStringLiteral("%1 row %2 %3").arg(table).arg(rs->rowId()).arg(field.name);
                if (auto fits = coerceToField(field, value); !fits)
                    problems.append(where + QStringLiteral(": ") + fits.error().message);
                if (isMaskColumn(field.name))
                    if (const QString problem = maskProblem(field.name, value); !problem.isEmpty())
                        problems.append(where + QStringLiteral(": ") + problem);
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void ProgramDatabasesTest::everyLaidOutSheetHasTransferLayoutAndTable()
{
    // Sheets get their layout, transfer layout and table together; a catalogue
    // entry without a layout is a sheet not built yet.
    Database sheetInfo = openBuilt(ProgramPaths::sheetInfoDbPath());
    Database templateDb = openBuilt(ProgramPaths::templateDbPath());
    const QSet<int> layouts =
        mmcNumbers(sheetInfo, QStringLiteral("sheet_draw"), QStringLiteral("mmc_no"));
    const QSet<int> transfers =
        mmcNumbers(sheetInfo, QStringLiteral("db_info"), QStringLiteral("mmc_no"));

    QStringList problems;
    auto tree = sheetInfo.openTable(QStringLiteral("TREE_TEXT"));
    QVERIFY(tree.ok());
    for (tree->moveFirst(); !tree->isEOF(); tree->moveNext()) {
        const int mmc = tree->value(QStringLiteral("mmc_no")).toInt();
        if (!layouts.contains(mmc))
            continue;
        if (!transfers.contains(mmc))
            problems.append(QStringLiteral("MMC %1 has no db_info row").arg(mmc));
        if (!templateDb.hasTable(QString::number(mmc)))
            problems.append(QStringLiteral("MMC %1 has no table in the template").arg(mmc));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void ProgramDatabasesTest::catalogueTitlesAndMessageIds()
{
    Database sheetInfo = openBuilt(ProgramPaths::sheetInfoDbPath());
    Database langTable = openBuilt(ProgramPaths::langTableDbPath());
    auto tree = sheetInfo.openTable(QStringLiteral("TREE_TEXT"));
    QVERIFY(tree.ok());
    QVERIFY2(tree->recordCount() > 0, "the catalogue is empty");

    // A message id carries one table on any one system kind; only a sheet
    // and its own sub-sheet (837 and 8370) may share one there.
    QStringList problems;
    QHash<int, QHash<int, int>> mmcOfMessageByKind;
    for (tree->moveFirst(); !tree->isEOF(); tree->moveNext()) {
        const int mmc = tree->value(QStringLiteral("mmc_no")).toInt();
        const int message = tree->value(QStringLiteral("msg_id")).toInt();
        const QVariant title = tree->value(QStringLiteral("string_id"));
        auto text = langTable.scalar(
            QStringLiteral("SELECT english FROM lang_table WHERE lang_id = ?"), {title});
        if (!text.ok() || text->toString().trimmed().isEmpty())
            problems.append(
                QStringLiteral("MMC %1: title text %2 has no English").arg(mmc).arg(title.toInt()));
        else if (!text->toString().startsWith(QString::number(mmc).left(3)))
            problems.append(
                QStringLiteral("MMC %1: title does not begin with its number").arg(mmc));
        if (tree->value(QStringLiteral("title_id")) != title)
            problems.append(QStringLiteral("MMC %1: title_id differs from string_id").arg(mmc));
        if (message == 0 || message >= 254) {
            problems.append(
                QStringLiteral("MMC %1: message id %2 is reserved").arg(mmc).arg(message));
            continue;
        }
        const QString kinds = tree->value(QStringLiteral("System")).toString();
        for (int kind = 1; kind <= kinds.size(); ++kind) {
            if (kinds.at(kind - 1) != u'1')
                continue;
            QHash<int, int>& mmcOfMessage = mmcOfMessageByKind[kind];
            const int other = mmcOfMessage.value(message, mmc);
            if (other != mmc && other != mmc / 10 && mmc != other / 10)
                problems.append(
                    QStringLiteral("kind %1: message id %2 is used by MMC %3 and MMC %4")
                        .arg(kind)
                        .arg(message)
                        .arg(other)
                        .arg(mmc));
            mmcOfMessage.insert(message, mmc);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void ProgramDatabasesTest::everyTextNumberIsDefinedOnce()
{
    // Texts are authored in several files; a number given twice would show
    // only its first text.
    Database langTable = openBuilt(ProgramPaths::langTableDbPath());
    auto twice = langTable.openQuery(
        QStringLiteral("SELECT lang_id FROM lang_table GROUP BY lang_id HAVING count(*) > 1"));
    QVERIFY(twice.ok());
    QStringList numbers;
    for (twice->moveFirst(); !twice->isEOF(); twice->moveNext())
        numbers << twice->value(0).toString();
    QVERIFY2(numbers.isEmpty(), qPrintable(numbers.join(u' ')));
}

VARNIK_TEST_GUILESS_MAIN(ProgramDatabasesTest)
#include "program_databases_test.moc"
