// Times sheets 743 and 7511 opened and saved on a kind-34 file whose every
// port below the first station group is a numbered telephone, each with
// its record of the sheet's table (port_sheet_bench.h).

#include "port_sheet_bench.h"
#include "sheets/mmc740/mmc740_family.h"

int main(int argc, char* argv[])
{
    constexpr int kKeyPhone = 25;
    constexpr int kCompactPhone = 26;
    return bench::run(argc, argv, [](bench::Bench& bench) {
        bench::portSheetFigure(bench,
                               {743,
                                QStringLiteral("INSERT INTO \"743\" VALUES (?, 32767, 32767, 1)"),
                                registerMmc740Family,
                                {kKeyPhone, kCompactPhone}});
        // Column 2 takes only its own words: the run types its own text again.
        bench::portSheetFigure(bench, {7511,
                                       QStringLiteral("INSERT INTO \"7511\" VALUES (?, 1, 1, 0)"),
                                       registerMmc740Family,
                                       {kKeyPhone, kCompactPhone},
                                       0,
                                       2,
                                       2});
    });
}
