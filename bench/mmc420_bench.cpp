// Times sheet 422 opened and saved on a kind-34 file whose every port below
// the first station group is a numbered CO or BRI line, each with its 422
// record (port_sheet_bench.h).

#include <QCoreApplication>

#include "port_sheet_bench.h"
#include "sheets/mmc420/mmc420_family.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return bench::runPortSheetBench(
        {422, QStringLiteral("INSERT INTO \"422\" VALUES (?, 1, 0, 1, 0, 1, 0, 1, 0)"),
         registerMmc420Family});
}
