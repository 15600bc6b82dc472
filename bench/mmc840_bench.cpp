// Times sheet 840 opened and saved on a kind-34 file of 500 numbered IP
// station ports, each with a full 840 record (port_sheet_bench.h).

#include "port_sheet_bench.h"
#include "sheets/mmc840/mmc840_family.h"

// Hands the shared port sheet benchmark a description of 840: the ports are numbered as device 65,
// and the port number is bound to the one placeholder of the insert, so the records differ in
// port_no alone. Each run then writes the text of column 5 into column 4 of the next row and
// saves, starting over after the last row.
int main(int argc, char* argv[])
{
    constexpr int kIpStation = 65;
    constexpr int kIpPorts = 500;
    constexpr int kFirstTextCol = 4;
    return bench::run(argc, argv, [](bench::Bench& bench) {
        bench::portSheetFigure(
            bench,
            {840,
             QStringLiteral("INSERT INTO \"840\" (port_no, ip_1, ip_2, ip_3, ip_4, mac_1, mac_2, "
                            "mac_3, mac_4, mac_5, mac_6, text_1, text_2, choice_1, choice_2, "
                            "dsp_type, choice_3, choice_4, flags, number_1_high, number_1_low, "
                            "number_2_high, number_2_low, version_high, version_low) VALUES (?, "
                            "192, 168, 0, 10, 0, 160, 201, 94, 123, 31, 'DESK', 'pw', 1, 2, 0, 3, "
                            "2, 129, 23, 112, 195, 80, 1, 10)"),
             registerMmc840Family,
             {kIpStation},
             kIpPorts,
             kFirstTextCol,
             kFirstTextCol + 1});
    });
}
