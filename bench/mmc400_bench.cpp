// Times sheet 400 opened and saved on a kind-34 file whose every port below
// the first station group is a numbered CO or BRI line, each with its 400
// record (port_sheet_bench.h).

#include "port_sheet_bench.h"
#include "sheets/mmc400/mmc400_family.h"

int main(int argc, char* argv[])
{
    return bench::run(argc, argv, [](bench::Bench& bench) {
        bench::portSheetFigure(
            bench, {400, QStringLiteral("INSERT INTO \"400\" VALUES (?, 1, 0, 1, 0, 1, 0, 1, 0)"),
                    registerMmc400Family});
    });
}
