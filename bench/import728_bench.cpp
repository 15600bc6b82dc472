// Times the workbook import of 1500 CLIP translation rows (728) on a
// kind-5 file, whose list numbers 1500 entries, against a baseline: the
// same rows, numbered in the same order, written in one dao transaction.

#include <optional>

#include "platform/dao/transaction.h"
#include "rig.h"
#include "tools/import_frame.h"

namespace {

using namespace bench;

constexpr int kKind = 5;
constexpr int kRows = 1500;
const QString kTable = QStringLiteral("728");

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

void writeDirectly(dao::Database& db)
{
    auto tx = checked(db.transaction(), "begin");
    QList<dao::FieldValues> rows;
    for (int row = 0; row < kRows; ++row)
        rows << dao::FieldValues{{QStringLiteral("entry_no"), row},
                                 {QStringLiteral("number"), number(row)},
                                 {QStringLiteral("name"), text(row)}};
    checked(db.insertRows(kTable, rows), "write 728");
    checked(tx.commit(), "commit");
}

void clipImport(Bench& bench)
{
    KindFile file(bench, kKind, QStringLiteral("clip.wtq"));
    dao::Database& db = file.db();
    const ImportInput input{workbookRows(),         {0, 1}, 0, {QStringLiteral("NUMBER")},
                            QStringLiteral("CLIP"), 1,      1};
    NoPrompt prompt;
    auto emptyList = [&db] {
        checked(db.deleteRows(kTable), "empty 728");
    };

    const auto importList = [&] {
        const ImportOutcome outcome =
            checked(ImportDataOfMmc(728, input, file.state, prompt), "import 728");
        if (outcome.end != ImportEnd::Committed || outcome.stored != kRows)
            fail(QStringLiteral("the import stored %1 rows of %2").arg(outcome.stored).arg(kRows));
    };
    const Timing timing =
        timeAgainst({importList, emptyList}, {[&] { writeDirectly(db); }, emptyList});
    emptyList();
    importList();
    const qsizetype written = readAll(db, kTable).size();
    if (written != kRows)
        fail(QStringLiteral("the import wrote %1 entries of %2").arg(written).arg(kRows));

    bench.line(QStringLiteral("Workbook import of %1 CLIP translation rows into 728 on a kind-%2 "
                              "file; the baseline writes the same numbered rows in one dao "
                              "transaction")
                   .arg(kRows)
                   .arg(kKind));
    bench.figure(QStringLiteral("import 728"), timing);
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, clipImport);
}
