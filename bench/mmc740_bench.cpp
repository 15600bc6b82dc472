// Times sheets 743 and 7511 opened and saved on a kind-34 file whose every
// port below the first station group is a numbered telephone, each with
// its record of the sheet's table (port_sheet_bench.h).

#include <QCoreApplication>

#include "port_sheet_bench.h"
#include "sheets/mmc740/mmc740_family.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    constexpr int kKeyPhone = 25;
    constexpr int kCompactPhone = 26;
    const int references = bench::runPortSheetBench(
        {743,
         QStringLiteral("INSERT INTO \"743\" VALUES (?, 32767, 32767, 1)"),
         registerMmc740Family,
         {kKeyPhone, kCompactPhone}});
    if (references != 0)
        return references;
    // Column 2 takes only its own words: the run types its own text again.
    return bench::runPortSheetBench({7511,
                                     QStringLiteral("INSERT INTO \"7511\" VALUES (?, 1, 1, 0)"),
                                     registerMmc740Family,
                                     {kKeyPhone, kCompactPhone},
                                     0,
                                     2,
                                     2});
}
