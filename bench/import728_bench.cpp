// Times the workbook import of 1500 CLIP translation rows (728) on a
// kind-5 file, whose list numbers 1500 entries. The figure is a ratio to a
// baseline measured in the same run: the same rows, numbered in the same
// order, written in one dao transaction.

#include <cstdio>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench_support.h"
#include "platform/dao/database.h"
#include "platform/dao/transaction.h"
#include "shell/app_state.h"
#include "tools/import_frame.h"

namespace {

constexpr int kKind = 5;
constexpr int kRows = 1500;
constexpr int kRuns = 9;

using bench::checked;
using bench::fail;

// An empty list asks nothing; a prompt would mean the list was not emptied.
class NoPrompt : public ImportPrompt
{
public:
    std::optional<PromptAnswer> ShowMessageAndWait(const QString&, bool) override
    {
        fail(QStringLiteral("the import asked"));
    }
};

QString number(int row)
{
    return QStringLiteral("0301%1").arg(row, 6, 10, QChar(u'0'));
}

QString text(int row)
{
    return QStringLiteral("CALLER %1").arg(row);
}

// Rows in reverse number order, so that the import's numbering sorts them.
workbook::CellRows workbookRows()
{
    workbook::CellRows rows;
    for (int row = kRows - 1; row >= 0; --row)
        rows << QStringList{number(row), text(row)};
    return rows;
}

void emptyList(dao::Database& db)
{
    checked(db.deleteRows(QStringLiteral("728")), "empty 728");
}

void writeDirectly(dao::Database& db)
{
    auto tx = checked(db.transaction(), "begin");
    QList<dao::FieldValues> rows;
    for (int row = 0; row < kRows; ++row)
        rows << dao::FieldValues{{QStringLiteral("entry_no"), row},
                                 {QStringLiteral("number"), number(row)},
                                 {QStringLiteral("name"), text(row)}};
    checked(db.insertRows(QStringLiteral("728"), rows), "write 728");
    checked(tx.commit(), "commit");
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));

    AppState state;
    bench::openTemplateCopy(state, kKind, dir.filePath(QStringLiteral("clip.wtq")));
    const ImportInput input{workbookRows(),         {0, 1}, 0, {QStringLiteral("NUMBER")},
                            QStringLiteral("CLIP"), 1,      1};
    NoPrompt prompt;

    const double imported = bench::medianMs(
        kRuns,
        [&] {
            if (checked(ImportDataOfMmc(728, input, state, prompt), "import 728") !=
                ImportEnd::Committed)
                fail(QStringLiteral("the import was abandoned"));
        },
        [&] { emptyList(state.gWorkDb); });
    const QList<QVariantList> written = bench::readAll(state.gWorkDb, QStringLiteral("728"));
    if (written.size() != kRows)
        fail(QStringLiteral("the import wrote %1 entries of %2").arg(written.size()).arg(kRows));
    const double direct = bench::medianMs(
        kRuns, [&] { writeDirectly(state.gWorkDb); }, [&] { emptyList(state.gWorkDb); });

    std::printf("Workbook import of %d CLIP translation rows into 728 on a kind-%d file, median "
                "of %d runs;\nthe baseline writes the same numbered rows in one dao "
                "transaction\n",
                kRows, kKind, kRuns);
    std::printf("import %.2f ms, one transaction %.2f ms\n", imported, direct);
    std::printf("import 728: %.3f\n", imported / direct);
    return 0;
}
