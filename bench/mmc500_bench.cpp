// Times sheet 503 opened and saved on a kind-34 file whose every port below
// the first station group is a numbered CO or BRI line, each with its 503
// record (port_sheet_bench.h).

#include "port_sheet_bench.h"
#include "sheets/mmc500/mmc500_family.h"

int main(int argc, char* argv[])
{
    return bench::run(argc, argv, [](bench::Bench& bench) {
        bench::portSheetFigure(
            bench,
            {503,
             QStringLiteral(
                 "INSERT INTO \"503\" VALUES (?, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13)"),
             registerMmc500Family});
    });
}
