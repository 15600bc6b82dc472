// Checks the program databases built from data/: every table uses the
// column types the program understands, every stored value fits its column,
// the applicability masks are well formed, and every MMC of the tree has
// its layout, its transfer layout and its table.

#include <QRegularExpression>
#include <QtTest>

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
    void everyTreeMmcHasLayoutTransferLayoutAndTable();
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

void ProgramDatabasesTest::everyTreeMmcHasLayoutTransferLayoutAndTable()
{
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
            problems.append(QStringLiteral("MMC %1 has no sheet_draw row").arg(mmc));
        if (!transfers.contains(mmc))
            problems.append(QStringLiteral("MMC %1 has no db_info row").arg(mmc));
        if (!templateDb.hasTable(QString::number(mmc)))
            problems.append(QStringLiteral("MMC %1 has no table in the template").arg(mmc));
        if (tree->value(QStringLiteral("title_id")) != tree->value(QStringLiteral("string_id")))
            problems.append(QStringLiteral("MMC %1: title_id differs from string_id").arg(mmc));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_GUILESS_MAIN(ProgramDatabasesTest)
#include "program_databases_test.moc"
