// Times sheet 735 opened and saved on a kind-34 file whose every port below
// the first station group is a numbered telephone, each with its 735
// record (port_sheet_bench.h).

#include "port_sheet_bench.h"
#include "sheets/mmc730/mmc730_family.h"

int main(int argc, char* argv[])
{
    constexpr int kKeyPhone = 25;
    constexpr int kCompactPhone = 26;
    return bench::run(argc, argv, [](bench::Bench& bench) {
        bench::portSheetFigure(bench, {735,
                                       QStringLiteral("INSERT INTO \"735\" VALUES (?, 0, 1)"),
                                       registerMmc730Family,
                                       {kKeyPhone, kCompactPhone}});
    });
}
