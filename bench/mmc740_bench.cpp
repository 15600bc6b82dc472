// Times sheet 743 opened and saved on a kind-34 file whose every port below
// the first station group is a numbered telephone, each with its 743
// record (port_sheet_bench.h).

#include <QCoreApplication>

#include "port_sheet_bench.h"
#include "sheets/mmc740/mmc740_family.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    constexpr int kKeyPhone = 25;
    constexpr int kCompactPhone = 26;
    return bench::runPortSheetBench(
        {743,
         QStringLiteral("INSERT INTO \"743\" VALUES (?, 32767, 32767, 1)"),
         registerMmc740Family,
         {kKeyPhone, kCompactPhone}});
}
