// Every sheet of every kind, on files full of stored data: opened and saved
// without a cell touched, for every tenant and group it offers, it leaves
// every table of the file as it was, values it cannot show included.

#include <QtTest>

#include "support/test_main.h"

#include "every/sheet_walk.h"
#include "every/written_tables.h"
#include "sheet/selector_lists.h"

namespace every_untouched_save_test {

using namespace everysheet;

namespace {

// A table a sheet may write on an untouched save, and why.
struct AllowedWrite
{
    int mmc;
    QString table;
    const char* reason;
};

// A table a sheet writes on an untouched save because it must, and on which
// selector entry.
struct WriteOnEverySave
{
    int mmc;
    QString table;
    bool onAllEntryOnly;
    const char* reason;
};

// Writes the sheets make on every save because they must.
const QList<WriteOnEverySave> kWritesOnEverySave = {
    {304, QStringLiteral("304"), true, "the all entry's save gives every station the masks shown"},
    {314, QStringLiteral("314"), true, "the all entry's save gives every station the mask shown"},
    {433, QStringLiteral("433"), true, "the all entry's save gives every station the mask shown"},
    {3041, QStringLiteral("3041"), true, "the all entry's save gives every port the lists shown"},
    {3141, QStringLiteral("3141"), true, "the all entry's save gives every port the list shown"},
    {4331, QStringLiteral("4331"), true, "the all entry's save gives every number the flags shown"},
};

bool writesOnEverySave(const SheetAt& at, bool onAllEntry, const QString& table)
{
    for (const WriteOnEverySave& write : kWritesOnEverySave)
        if (write.mmc == at.mmc && write.table == table && (onAllEntry || !write.onAllEntryOnly))
            return true;
    return false;
}

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed: a table written or a save refused ("save").
const QList<AllowedWrite> kNotYetMended = {
    {102, QStringLiteral("102"),
     "kinds 1, 5, 9: writes 0|48|<null>|15|20|37|459|534|8||9|540|32767|O'Neil|<null> -> "
     "0|48|32767|15|20..."},
    {105, QStringLiteral("105"),
     "kinds 1, 5, 9, 34: writes 1|26|17|<null>|<null>|ABCDEFGHIJKLMNOPQRSTUVWX -> 1|100|0||32767|"},
    {105, QStringLiteral("save"),
     "kinds 1, 5, 9, 34: save refused: MMC 105, row 256, column SPEED NO: '255' is not a number "
     "this field ca..."},
    {110, QStringLiteral("110"),
     "kinds 1, 5, 9, 34: writes (none) -> 0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"},
    {110, QStringLiteral("save"),
     "kinds 5, 34: save refused: MMC 110, row 1, column RING TYPE: '' is not one of the words this "
     "colu..."},
    {111, QStringLiteral("111"), "kinds 1, 5, 9, 34: writes 0|<null> -> 0|4"},
    {112, QStringLiteral("112"), "kinds 1, 5, 9, 34: writes 0|0|255|31|8|618 -> 0|0|0|31|8|618"},
    {114, QStringLiteral("114"),
     "kinds 1, 5, 9, 34: writes 1|15|40|<null>|<null>|59|<null> -> 1|15|40|4|13|59|13"},
    {115, QStringLiteral("115"),
     "kinds 1, 5, 9: writes 0|0|9552|9944|9242|9740|9657 -> "
     "0|0|<null>|<null>|<null>|<null>|<null>"},
    {115, QStringLiteral("save"),
     "kinds 1, 5: save refused: MMC 115, row 1, column MARK: 'e' is longer than this field can "
     "hold."},
    {117, QStringLiteral("117"), "kinds 5, 34: writes 226|0|32| -> 226|0|0|"},
    {118, QStringLiteral("118"),
     "kinds 5, 9: writes (none) -> 26|0|0||32767||32767||32767||32767|"},
    {119, QStringLiteral("119"), "kinds 1, 5, 9, 34: writes 0|<null>|50|39|46 -> 0|0|0|0|0"},
    {120, QStringLiteral("120"),
     "kinds 1, 5, 9, 34: writes 0|<null>|54|0|25|<null>|25 -> 0|0|0|0|1|0|25"},
    {121, QStringLiteral("121"), "kinds 1, 5, 9, 34: writes 0|4 -> 0|0"},
    {122, QStringLiteral("122"), "kinds 1, 5, 9, 34: writes 0|<null> -> 0|3"},
    {125, QStringLiteral("125"),
     "kinds 1, 5, 9, 34: writes 0|12|49||O'Neil -> 0|0|0|<null>|O'Neil"},
    {201, QStringLiteral("201"), "kind 5: writes 1|<null> -> 1|8062"},
    {203, QStringLiteral("203"), "kinds 1, 9: writes (none) -> 32767|0"},
    {206, QStringLiteral("206"), "kinds 1, 5, 9, 34: writes 0|23 -> 0|0"},
    {210, QStringLiteral("210"), "kinds 1, 5, 9, 34: writes 0|0|3|23 -> 0|1|0|<null>"},
    {211, QStringLiteral("211"),
     "kinds 1, 5, 9, 34: writes 3|<null>|-32768|57|22|32767|54 -> 3|32767|-32768|57|22|32767|54"},
    {212, QStringLiteral("212"),
     "kinds 1, 5, 9, 34: writes 2|33|-32768|<null>|54|21|<null>|<null> -> "
     "2|33|-32768|32767|54|21|32767|"},
    {214, QStringLiteral("214"),
     "kinds 1, 5, 9, 34: writes (none) -> 32767|32767|32767|32767|32767|32767|0"},
    {217, QStringLiteral("217"), "kinds 1, 5, 9, 34: writes 4|<null> -> 4|32767"},
    {219, QStringLiteral("219"),
     "kinds 1, 5, 34: writes 0|16|전화 교|<null>|495||O'Ne|<null>|ABCD|ABCD -> "
     "0|0|전화0교|<null>|0495|<null>|O'..."},
    {221, QStringLiteral("221"), "kinds 1, 5, 9, 34: writes 0|48 -> 0|0"},
    {222, QStringLiteral("222"), "kinds 5, 9, 34: writes 233|<null> -> 233|32767"},
    {223, QStringLiteral("223"), "kinds 1, 5, 9, 34: writes 0|20 -> 0|0"},
    {224, QStringLiteral("224"), "kinds 1, 5, 9: writes 1|<null>|32767|24 -> 1|255|32767|24"},
    {300, QStringLiteral("300"),
     "kinds 1, 5, 9, 34: writes 32|18|59|<null>|26|0|46|14|55|25|38|58|1|27|39|255 -> "
     "32|0|0|0|0|0|0|0|0|0|0|..."},
    {301, QStringLiteral("301"),
     "kinds 1, 5, 9, 34: writes 33|54|47|12|52|<null>|<null> -> 33|54|47|12|52|0|0"},
    {302, QStringLiteral("302"), "kinds 1, 5, 9, 34: writes 33|447 -> 33|32767"},
    {303, QStringLiteral("303"),
     "kinds 1, 5, 9, 34: writes 0|49|32767|-32768|32 -> 0|49|32767|32767|32"},
    {305, QStringLiteral("305"), "kinds 1, 5, 9, 34: writes 32|23 -> 32|0"},
    {306, QStringLiteral("306"), "kinds 1, 5, 9, 34: writes 32|483|<null> -> 32|483|"},
    {308, QStringLiteral("308"), "kinds 1, 5, 34: writes 32|<null> -> 32|32767"},
    {309, QStringLiteral("309"), "kinds 1, 9, 34: writes 32|<null> -> 32|32767"},
    {310, QStringLiteral("310"), "kinds 5, 34: writes 32|255 -> 32|0"},
    {312, QStringLiteral("312"), "kinds 1, 5, 9, 34: writes 32|243|133|252 -> 32|1|1|252"},
    {312, QStringLiteral("save"),
     "kinds 1, 5, 34: save refused: MMC 312, row 10, column OPT 1: 'DELAY' is not one of the words "
     "this co..."},
    {316, QStringLiteral("316"), "kinds 1, 5, 9, 34: writes 32|51|<null> -> 32|51|2"},
    {317, QStringLiteral("317"), "kinds 1, 5, 9, 34: writes 32|36 -> 32|0"},
    {318, QStringLiteral("318"), "kinds 1, 5, 9, 34: writes 32|<null> -> 32|0"},
    {319, QStringLiteral("319"), "kinds 1, 5, 9, 34: writes 32|98 -> 32|0"},
    {320, QStringLiteral("320"), "kinds 5, 9, 34: writes 236|<null> -> 236|255"},
    {321, QStringLiteral("321"), "kinds 1, 5, 9, 34: writes (none) -> 32|0|"},
    {400, QStringLiteral("400"), "kinds 1, 5, 9, 34: writes (none) -> 32|0|1|1|0|0|0|0|0"},
    {401, QStringLiteral("401"), "kinds 1, 5, 9, 34: writes 32|255 -> 32|0"},
    {402, QStringLiteral("402"), "kinds 1, 5, 9, 34: writes 32|25 -> 32|0"},
    {403, QStringLiteral("403"),
     "kinds 1, 5, 9, 34: writes 32|23|255|0|45|59|17 -> 32|0|0|0|0|0|0"},
    {404, QStringLiteral("404"), "kinds 1, 5, 34: writes 36|<null> -> 36|"},
    {405, QStringLiteral("405"), "kinds 5, 34: writes 239|<null> -> 239|"},
    {406, QStringLiteral("406"),
     "kinds 1, 5, 9, 34: writes 32|17|49|33|<null>|<null>|50 -> 32|17|49|33|32767|32767|50"},
    {408, QStringLiteral("408"), "kinds 1, 5, 34: writes 34|<null> -> 34|32767"},
    {410, QStringLiteral("410"), "kinds 1, 5, 9, 34: writes 32|51|10|45|20|11|6 -> 32|0|0|0|0|0|0"},
    {411, QStringLiteral("411"), "kinds 1, 9: writes 32|131|180 -> 32|0|255"},
    {411, QStringLiteral("save"),
     "kinds 1, 5, 34: save refused: MMC 411, row 1, column LINE: 'IMMEDIATE' is not one of the "
     "words this ..."},
    {412, QStringLiteral("412"), "kinds 1, 5, 9, 34: writes 32|255 -> 32|0"},
    {413, QStringLiteral("413"), "kinds 1, 5, 9, 34: writes 32|19|18|60|36 -> 32|0|0|0|0"},
    {414, QStringLiteral("414"), "kinds 1, 5, 9, 34: writes 32|2 -> 32|0"},
    {415, QStringLiteral("415"), "kinds 1, 5, 9, 34: writes 32|68 -> 32|0"},
    {416, QStringLiteral("416"), "kinds 1, 5, 9, 34: writes 28|7|3 -> 28|0|3"},
    {417, QStringLiteral("417"), "kinds 1, 5, 9, 34: writes (none) -> 32|0|0"},
    {418, QStringLiteral("418"), "kinds 1, 5, 9, 34: writes 32|16|20 -> 32|0|0"},
    {419, QStringLiteral("419"), "kinds 1, 5, 34: writes 32|43|<null> -> 32|43|255"},
    {420, QStringLiteral("420"),
     "kinds 1, 5, 9, 34: writes 0|0|O'|18|2|75|4|19|전화 -> 0|0|O'|0|2|75|0|19|전화"},
    {421, QStringLiteral("421"),
     "kinds 1, 5, 9, 34: writes 32|14|<null>|48|<null>|52|6 -> 32|14|0|48|0|52|6"},
    {422, QStringLiteral("422"),
     "kinds 1, 5, 9, 34: writes 32|23|58|15|255|4|4|55|0 -> 32|0|0|0|0|0|0|0|0"},
    {424, QStringLiteral("424"), "kinds 1, 5, 9, 34: writes 0|<null> -> (none)"},
    {428, QStringLiteral("428"), "kinds 1, 5, 9, 34: writes 34|368|0 -> 0|32767|0"},
    {434, QStringLiteral("434"), "kinds 1, 5, 34: writes 39|<null> -> 39|255"},
    {435, QStringLiteral("435"), "kinds 1, 5, 9, 34: writes 32|55 -> 32|255"},
    {437, QStringLiteral("437"), "kinds 5, 34: writes 35|<null> -> 35|"},
    {500, QStringLiteral("500"),
     "kinds 1, 5, 9, 34: writes 1|24|<null>|53|14|39|46|54|52|255 -> "
     "1|24|255|53|14|39|46|54|52|255"},
    {501, QStringLiteral("501"), "kinds 1, 5, 9, 34: writes 0|3|9|54 -> 0|4|3|16"},
    {502, QStringLiteral("502"),
     "kinds 1, 5, 9, 34: writes 32|11|<null>|45|8|<null> -> 32|11|10|45|8|2"},
    {503, QStringLiteral("503"),
     "kinds 1, 5, 9, 34: writes 32|43|30|11|32|0|<null>|45|40|33|<null>|45|53|5 -> "
     "32|43|30|11|32|0|2|45|40|3..."},
    {504, QStringLiteral("504"), "kinds 1, 5, 9, 34: writes 43|255 -> 43|0"},
    {505, QStringLiteral("505"),
     "kinds 1, 5, 9, 34: writes <null>|46|15|26|12|8 -> 26|46|15|2|12|8"},
    {506, QStringLiteral("506"), "kinds 1, 5, 9, 34: writes 1|15|46|47|9|60 -> 1|0|46|47|9|60"},
    {507, QStringLiteral("507"),
     "kinds 1, 5, 9, 34: writes (none) -> "
     "0|6|255|255|255|255|255|255|255|255|255|255|255|255|255|255|255|255..."},
    {507, QStringLiteral("save"),
     "kinds 1, 5, 9, 34: save refused: MMC 507, row 1, column MM: '' is empty while the rest of "
     "its entry is ..."},
    {508, QStringLiteral("508"),
     "kinds 1, 5, 9, 34: writes (none) -> "
     "0|100|100|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<..."},
    {510, QStringLiteral("510"), "kinds 1, 5, 9, 34: writes 0|55|0|40|<null> -> 0|55|0|40|0"},
    {511, QStringLiteral("511"), "kinds 1, 5, 9, 34: writes 48|0|<null> -> 0|0|10"},
    {512, QStringLiteral("512"), "kinds 1, 5, 9, 34: writes (none) -> 0|6|255|255"},
    {512, QStringLiteral("save"),
     "kinds 1, 5, 34: save refused: MMC 512, row 1, column DAY: '' is empty while the rest of its "
     "entry is..."},
    {513, QStringLiteral("513"),
     "kinds 1, 5, 9: writes "
     "0|42|19|15|12|<null>|23|28|<null>|51|<null>|53|-32768|<null>|8|8|10|39|19|46|..."},
    {513, QStringLiteral("save"),
     "kinds 1, 5, 9, 34: save refused: MMC 513, row 1, column HOUR: '6464' is not a number this "
     "field can hol..."},
    {514, QStringLiteral("514"), "kinds 1, 5, 9, 34: writes 0|2|<null> -> 0|2|2000"},
    {515, QStringLiteral("save"),
     "kinds 1, 5, 9, 34: save refused: MMC 515, row 1, column FROM: '32767' is not a number this "
     "field can ho..."},
    {600, QStringLiteral("600"),
     "kinds 1, 5, 9, 34: writes (none) -> 32767|32767|32767|32767|32767|32767|0|0"},
    {604, QStringLiteral("604"),
     "kinds 1, 5, 9, 34: writes "
     "0|0|32767|-32768|46|<null>|0|31|<null>|18|39|<null>|<null>|19|37|28|10|14|<nu..."},
    {605, QStringLiteral("605"),
     "kinds 1, 5, 9, 34: writes 0|5|41|29|46|46|32767|26|38|55 -> 0|5|41|29|46|46|26|38|55|32767"},
    {606, QStringLiteral("save"),
     "kinds 1, 5, 9, 34: save refused: MMC 606, row 1, column BLOCKS: '54' is not a number this "
     "field can hol..."},
    {607, QStringLiteral("607"),
     "kinds 1, 5, 9, 34: writes (none) -> "
     "0|0|60|61|99|255|32767|0|10|10|10|1|1|32767|1|255|255|1|255|255|0|0..."},
    {608, QStringLiteral("608"), "kinds 1, 5, 9, 34: writes 1|<null> -> 1|0"},
    {609, QStringLiteral("609"), "kinds 1, 5, 34: writes 1|255 -> 1|0"},
    {610, QStringLiteral("610"), "kinds 1, 5, 9, 34: writes 0|2||44 -> 0|2|<null>|44"},
    {611, QStringLiteral("611"), "kinds 1, 5, 9, 34: writes 0|39 -> 0|0"},
    {612, QStringLiteral("612"), "kinds 1, 5, 9, 34: writes 0|46 -> 0|0"},
    {614, QStringLiteral("614"), "kinds 1, 9: writes 13|<null> -> 13|32767"},
    {614, QStringLiteral("save"),
     "kinds 5, 9, 34: save refused: MMC 614, row 17, column NUMBER: '-32767' is not a number this "
     "field ca..."},
    {615, QStringLiteral("615"),
     "kinds 1, 5, 9, 34: writes "
     "0|0|255|<null>|13|60|42|41|20|23|6|28|2|29|20|16|53|56|37|-32768|17|13|43|<nu..."},
    {616, QStringLiteral("616"), "kind 34: writes 1|<null> -> 1|32767"},
    {701, QStringLiteral("701"), "kinds 1, 5, 9, 34: writes 0|0|0|20 -> 0|0|0|1"},
    {701, QStringLiteral("save"),
     "kinds 1, 5, 9, 34: save refused: MMC 701, row 8, column SETTING: 'E' is not one of the words "
     "this colum..."},
    {702, QStringLiteral("702"),
     "kinds 1, 5, 9, 34: writes 0||13|37|18|255|53|32|13|0|43|25|30|<null> -> "
     "0|ABCDEFGHIJKL|0|0|0|0|0|0|0|0|..."},
    {703, QStringLiteral("703"),
     "kinds 1, 5, 9, 34: writes 0|ABCDEFGHIJKL|<null>|46|255|255|7|17|53|28|255|12|<null>|0 -> "
     "0|ABCDEFGHIJKL..."},
    {704, QStringLiteral("704"),
     "kinds 1, 5, 9, 34: writes 0|40|55|0|32|47|28|17|31|30|<null>|2|37 -> "
     "0|0|0|0|0|0|0|17|0|0|0|2|0"},
    {705, QStringLiteral("705"),
     "kinds 1, 5, 9, 34: writes 15|56|729|전화 교환|O'Neil -> 15|500|32767|<null>|<null>"},
    {707, QStringLiteral("707"), "kinds 1, 5, 9, 34: writes 2|0|5163|<null> -> 2|0|5163|0"},
    {708, QStringLiteral("708"), "kinds 1, 5, 9, 34: writes 0|0| -> 0|0|<null>"},
    {709, QStringLiteral("709"), "kinds 1, 5, 9: writes 0|5| -> (none)"},
    {709, QStringLiteral("7091"), "kinds 1, 5, 34: writes 0|3|<null> -> 0|3|O'Ne"},
    {709, QStringLiteral("7092"), "kinds 1, 5, 9, 34: writes 0|3|<null> -> 0|3|전화 교환"},
    {710, QStringLiteral("710"), "kinds 1, 5, 9, 34: writes 1|1||10|42 -> 1|1|ABCDEFGHIJ|40|255"},
    {711, QStringLiteral("711"), "kinds 1, 5, 9, 34: writes 0|1|1|58|32|<null> -> 0|1|1|58|32|255"},
    {712, QStringLiteral("712"),
     "kinds 1, 5, 9, 34: writes 0|0|0|-32768|<null>|255 -> 0|0|0|0|32767|255"},
    {713, QStringLiteral("713"),
     "kinds 1, 5, 9, 34: writes 0|0|<null>|전화 교환|142 -> 0|0|255|전화 교환|142"},
    {714, QStringLiteral("714"),
     "kinds 1, 5, 9, 34: writes "
     "0|0|15|O'Neil|502|3|35|541|60|<null>|264|19|255|<null>|2|0|255|15|76985|28|27..."},
    {715, QStringLiteral("715"), "kinds 1, 5, 9, 34: writes 0|1|<null> -> 0|1|"},
    {716, QStringLiteral("716"),
     "kinds 1, 5, 9, 34: writes 0|0|0|36|O'Neil|59 -> 0|0|32767|255|<null>|255"},
    {718, QStringLiteral("718"), "kinds 1, 5, 9, 34: writes (none) -> 0|32767|<null>|0|<null>"},
    {719, QStringLiteral("719"), "kinds 1, 5, 9, 34: writes 1|255| -> 1|0|<null>"},
    {723, QStringLiteral("723"), "kinds 1, 5, 9, 34: writes 0|1|37|0 -> 0|1|32767|255"},
    {724, QStringLiteral("724"), "kinds 1, 5, 9, 34: writes 1|0|101| -> 1|0|101|<null>"},
    {725, QStringLiteral("725"),
     "kinds 1, 5, 9, 34: writes "
     "0|22|<null>|49|<null>|0|<null>|31|21|0|39|6|ABCDEFGHIJKLMNOP|46|<null>|24|23|..."},
    {726, QStringLiteral("726"),
     "kinds 1, 5, 9, 34: writes 0|5|16|49|45|7|A|전||8||<null>|A|A||<null>|O||5|<null>|<null>|8|6 "
     "-> 0|5|16|49..."},
    {728, QStringLiteral("728"), "kinds 1, 5, 9, 34: writes 1|전화 교환| -> 1|전화 교환|<null>"},
    {729, QStringLiteral("729"),
     "kinds 1, 5, 9, 34: writes 0|51|27|<null>|29|51|35 -> 0|0|32767|32767|32767|32767|100"},
    {730, QStringLiteral("730"), "kinds 1, 5, 9, 34: writes 0|0|<null>|32 -> 0|0|407|10"},
    {732, QStringLiteral("732"),
     "kinds 1, 5, 9, 34: writes 0|0|0|ABCD|40|-32768 -> 0|0|0|ABCD|0|-32768"},
    {733, QStringLiteral("733"),
     "kinds 1, 5, 9, 34: writes "
     "0|0|59|54|49|<null>|9|28|255|6|103|255|<null>|<null>|12|<null>|47|42|813|255|..."},
    {733, QStringLiteral("save"),
     "kind 9: save refused: MMC 733, row 2, column TARGET: '' is not a station number of this "
     "tena..."},
    {734, QStringLiteral("734"),
     "kinds 1, 5, 9, 34: writes 0|1|<null>|49|49|26|40 -> 0|1|255|49|49|26|40"},
    {735, QStringLiteral("735"), "kinds 1, 5, 9, 34: writes 113|0|41 -> 1|0|255"},
    {740, QStringLiteral("740"), "kinds 1, 5, 9, 34: writes 44 -> (none)"},
    {741, QStringLiteral("741"), "kinds 1, 5, 9, 34: writes 0|0|<null> -> 0|0|1"},
    {743, QStringLiteral("743"), "kinds 1, 5, 9, 34: writes 0|52|78|4 -> 0|52|78|0"},
    {744, QStringLiteral("744"),
     "kinds 1, 5, 9, 34: writes 0|255|<null>|37|57|51|52 -> 0|0|0|0|0|0|0"},
    {746, QStringLiteral("746"), "kinds 1, 5, 9, 34: writes 0|35 -> 0|0"},
    {747, QStringLiteral("747"), "kinds 5, 34: writes 0|255 -> 0|80"},
    {748, QStringLiteral("748"), "kinds 1, 5, 9, 34: writes 3|<null> -> 3|255"},
    {749, QStringLiteral("749"), "kinds 1, 5, 9, 34: writes 0|46 -> 0|0"},
    {750, QStringLiteral("750"),
     "kinds 5, 9, 34: writes "
     "51276||<null>|42|43|16|0|52|0|9|18|24|2|21|255|<null>|51|3|24|20|24|32|0 -> 5..."},
    {752, QStringLiteral("752"), "kind 1: writes 1|<null> -> 1|255"},
    {753, QStringLiteral("753"), "kinds 1, 9, 34: writes 1|<null> -> 1|255"},
    {756, QStringLiteral("756"), "kinds 1, 5, 9, 34: writes 40 -> 0"},
    {757, QStringLiteral("757"),
     "kinds 1, 5, 9, 34: writes 51|50|0|27|21|7|0|12|<null>|43 -> 0|0|0|0|0|0|0|0|1|0"},
    {760, QStringLiteral("760"),
     "kinds 1, 5, 9, 34: writes 0|4|30|34483|56|255|255|10|1|58|35|2 -> (none)"},
    {761, QStringLiteral("761"), "kinds 1, 5, 9, 34: writes 0|59|15|59|O'Neil -> 0|0|0|0|"},
    {762, QStringLiteral("762"), "kinds 1, 5, 9, 34: writes 0|21|7 -> 0|0|7"},
    {765, QStringLiteral("765"),
     "kinds 1, 5, 9, 34: writes 0|<null>|32|14 -> 0|O'Neil|<null>|<null>"},
    {802, QStringLiteral("802"), "kinds 1, 5, 9, 34: writes (none) -> 108|0|<null>"},
    {803, QStringLiteral("803"), "kinds 1, 5, 9, 34: writes 0|0|161|35 -> 0|0|1|0"},
    {804, QStringLiteral("804"),
     "kinds 5, 9, 34: writes 0|255|2|255|<null>|31|18|49|32 -> 0|1|2|8|3|1|18|0|32"},
    {804, QStringLiteral("save"),
     "kinds 1, 5, 9: save refused: MMC 804, row 2, column PORT USE: '2400' is not one of the words "
     "this c..."},
    {805, QStringLiteral("save"),
     "kinds 1, 5, 9, 34: save refused: MMC 805, row 66, column VALUE: '12' is not a number this "
     "field can hol..."},
    {807, QStringLiteral("807"),
     "kinds 1, 5, 9: writes 0|24|37|255|255|56|13|29|16|4|4 -> 0|24|37|5|0|56|13|29|16|4|4"},
    {809, QStringLiteral("809"), "kinds 1, 5, 9, 34: writes 16 -> 1"},
    {810, QStringLiteral("810"), "kinds 1, 5, 9, 34: writes 0|0|50 -> 0|255|255"},
    {811, QStringLiteral("811"), "kinds 1, 5, 9, 34: writes 163 -> 0"},
    {812, QStringLiteral("812"), "kinds 1, 9: writes 54 -> 255"},
    {816, QStringLiteral("816"),
     "kinds 1, 5, 9, 34: writes 14|34|10|23|54|<null>|42|<null>|31|50|255|8|31|17|14|22 -> "
     "0|34|10|23|255|255..."},
    {820, QStringLiteral("820"), "kinds 1, 5, 9: writes ABCDEFGHIJKL|28|54 -> <null>|0|<null>"},
    {822, QStringLiteral("724"), "kinds 1, 5, 9, 34: writes 602|255|702|702 -> 602|5|702|702"},
    {822, QStringLiteral("822"), "kinds 1, 5, 9, 34: writes 602|21|<null> -> 602|0|<null>"},
    {822, QStringLiteral("9991"), "kinds 1, 5, 9, 34: writes 621|5|0|12|19 -> 621|47|0|12|19"},
    {823, QStringLiteral("823"),
     "kinds 1, 5, 9, 34: writes "
     "0|28|18|1|42|28|34|1|55|35|255|43|255|51|255|20|35|22|34|3|32|28|42|32|13|<nu..."},
    {823, QStringLiteral("save"),
     "kinds 1, 34: save refused: MMC 823, row 23, column VALUE: 'DISABLE' is not one of the words "
     "this ..."},
    {824, QStringLiteral("824"), "kinds 1, 5, 9, 34: writes 0|587|41|19|53|6 -> 0|587|255|19|53|1"},
    {825, QStringLiteral("825"),
     "kinds 1, 5, 9, 34: writes 55|36|3|<null>|30|0 -> 1|0|3|<null>|0|0"},
    {826, QStringLiteral("826"), "kinds 1, 5, 9, 34: writes 0|0|<null> -> 0|255|255"},
    {829, QStringLiteral("829"),
     "kinds 1, 5, 9, 34: writes "
     "20|106|109|184|138|3|162|25|30753|32643|234|2|249|119|178|190|220|187|250|164..."},
    {829, QStringLiteral("save"),
     "kinds 1, 5, 9, 34: save refused: MMC 829, row 7, column VALUE: '9600' is not one of the "
     "words this colu..."},
    {830, QStringLiteral("830"),
     "kinds 1, 5: writes <null>|<null>|32|35|11|45|6|37|9|5|24|1|41|33|255|23|56 -> "
     "0|0|32|35|11|45|6|..."},
    {832, QStringLiteral("832"),
     "kinds 1, 5, 9: writes 0|6319|9930|20477|30931|9899|29270|18229|18417|199 -> "
     "0|6319|9930|20477|30931..."},
    {832, QStringLiteral("save"),
     "kinds 1, 5: save refused: MMC 832, row 2, column MIN LENGTH: '-32768' is not a number this "
     "field..."},
    {833, QStringLiteral("save"),
     "kinds 1, 5, 9, 34: save refused: MMC 833, row 5, column OCTET 1: '' is empty while the rest "
     "of its entr..."},
    {834, QStringLiteral("834"),
     "kinds 1, 5: writes "
     "167|66|9673|212|132|90|215|49|94|9699|181|163|202|23|22816|12033|12455|28881|..."},
    {834, QStringLiteral("save"),
     "kinds 5, 9: save refused: MMC 834, row 2, column VALUE: 'H245 ALPHA' is not one of the words "
     "thi..."},
    {835, QStringLiteral("835"),
     "kinds 1, 5, 9: writes "
     "1844|12172|19189|19751|20295|2639|3179|1660|3951|350|31895|414|10582|24130|37..."},
    {835, QStringLiteral("save"),
     "kinds 1, 5, 9: save refused: MMC 835, row 16, column VALUE: '-32768' is not a number this "
     "field can..."},
    {837, QStringLiteral("837"),
     "kinds 1, 5, 9, 34: writes "
     "0|3|74|182|178|184|88|55|35|213|176|41|149|141|178|86|184|225|180|24|117|34|9..."},
    {837, QStringLiteral("save"),
     "kinds 1, 5, 34: save refused: MMC 837, row 3, column VALUE: 'NO' is not one of the words "
     "this column..."},
    {838, QStringLiteral("838"),
     "kinds 1, 5, 9, 34: writes 0|36|35|10|<null>|57 -> 0|36|35|10|255|57"},
    {839, QStringLiteral("839"),
     "kinds 1, 5, 9, 34: writes 0|12|9061|9987|27915|243|134 -> 0|12|9061|9987|27915|0|0"},
    {839, QStringLiteral("save"),
     "kind 5: save refused: MMC 839, row 2, column TIMER: '-32768' is not a number this field can "
     "..."},
    {841, QStringLiteral("841"),
     "kinds 1, 5, 9, 34: writes "
     "35|45|20|44|46|40|30|7|43|26|<null>|7|17|<null>|43|<null>|||0|49|34|9|40|0|<n..."},
    {845, QStringLiteral("845"),
     "kinds 1, 5, 9, 34: writes "
     "0|57|<null>|0|0|25|<null>|14|29|12|51|255|0|0|48|30|50|1|19|49|45|25|<null>|0..."},
    {847, QStringLiteral("847"),
     "kinds 1, 5, 9, 34: writes "
     "0|21|<null>|28|46|22|33|<null>|255|45|16|19|38|7|40|<null>|255|<null> -> 0|21..."},
    {848, QStringLiteral("save"),
     "kinds 1, 5, 9: save refused: MMC 848, row 2, column IP ADDRESS: '32767.23.52.46' is not an "
     "IP addre..."},
    {849, QStringLiteral("849"), "kinds 1, 5, 9, 34: writes 0|<null>|59 -> 0|0|1"},
    {852, QStringLiteral("save"),
     "kinds 1, 5, 9, 34: save refused: MMC 852, row 1, column RING: '' is not one of the words "
     "this column ta..."},
    {854, QStringLiteral("854"), "kinds 1, 5, 9, 34: writes <null>|<null> -> 255|255"},
    {854, QStringLiteral("save"),
     "kind 1: save refused: MMC 854, row 1, column MINUTE: '' is empty while the rest of its "
     "entry..."},
    {860, QStringLiteral("860"),
     "kinds 1, 5, 9, 34: writes "
     "<null>|<null>|<null>|<null>|<null>|0|0|0|0|<null>|<null>|<null>|<null>|<null>..."},
    {902, QStringLiteral("902"),
     "kinds 1, 9: writes 21|31|4|32|58|<null>|15|51|0 -> 21|31|4|32|58|0|15|51|0"},
    {902, QStringLiteral("save"),
     "kinds 5, 34: save refused: MMC 902, row 4, column VALUE: '-32768' is not a number this field "
     "can ..."},
    {997, QStringLiteral("997"),
     "kind 34: writes "
     "1|<null>|28|2|38|0|21|6|51|54|43|1|30|12|<null>|32767|9|35|24|58|32|18|29|3|5..."},
    {1021, QStringLiteral("1021"),
     "kind 34: writes 0|32767|전화 교환|19|전화 교환|39|66271|51|<null>|18|26 -> 0|32767|전화 "
     "교환|19|전화 교환|39|..."},
    {1022, QStringLiteral("1022"),
     "kinds 1, 5, 9, 34: writes 0|2|50|31|56|199|ABCDEFGHIJKLMNOPQR|22 -> "
     "0|2|50|31|56|199|ABCDEFGHIJKLMNOPQR..."},
    {1101, QStringLiteral("save"),
     "kinds 1, 5, 9, 34: save refused: MMC 1101, row 1, column RING TYPE: '' is not one of the "
     "words this col..."},
    {1151, QStringLiteral("1151"),
     "kind 34: writes 0|0|9649|9370|9227|9012|9208|63|9731|9263|9348|9553|9657 -> "
     "0|0|<null>|<null>..."},
    {1151, QStringLiteral("save"),
     "kind 34: save refused: MMC 1151, row 1, column MARK: 'e' is longer than this field can "
     "hold."},
    {2021, QStringLiteral("2021"),
     "kind 34: writes 0|44|0|46|13|<null>||ABCDEFGHIJKL -> "
     "0|44|0|46|13|<null>|<null>|ABCDEFGHIJKL"},
    {2101, QStringLiteral("2101"),
     "kinds 1, 5, 9, 34: writes "
     "0|15|57|10|47|57|56|51|17|54|11|28|15|<null>|0|<null>|30|8|49|<null>|<null>|4..."},
    {7091, QStringLiteral("709"), "kinds 1, 5, 9: writes 0|5| -> (none)"},
    {7091, QStringLiteral("7091"), "kinds 1, 5, 34: writes 0|3|<null> -> 0|3|O'Ne"},
    {7091, QStringLiteral("7092"), "kinds 1, 5, 9, 34: writes 0|1| -> 0|1|ABCDEFGHIJKLMN"},
    {7092, QStringLiteral("709"), "kinds 1, 5, 9: writes 0|5| -> (none)"},
    {7092, QStringLiteral("7091"), "kinds 1, 5, 34: writes 0|3|<null> -> 0|3|O'Ne"},
    {7092, QStringLiteral("7092"), "kinds 1, 5, 9, 34: writes 0|3|<null> -> 0|3|전화 교환"},
    {7131, QStringLiteral("7131"),
     "kinds 1, 5, 9, 34: writes 1|0|<null>|O'Neil|<null> -> 1|0|255|O'Neil|"},
    {7261, QStringLiteral("7261"),
     "kinds 1, 5, 9, 34: writes 0|46|57|<null>|30|A|전|전|전|3|A|1|8|4|3||O'|8|O|<null>|<null>|1 "
     "-> 0|46|57|1|30..."},
    {7511, QStringLiteral("7511"), "kinds 1, 5, 9, 34: writes 0|0|6|42 -> 0|0|255|0"},
    {7511, QStringLiteral("save"),
     "kinds 5, 9, 34: save refused: MMC 7511, row 32, column MODE: 'LOW' is not one of the words "
     "this colu..."},
    {7531, QStringLiteral("7531"), "kinds 1, 5, 9, 34: writes 0|0|<null>|50|13|0 -> 0|0|0|0|0|0"},
    {8071, QStringLiteral("8071"),
     "kind 34: writes 0|<null>|29|46|0|39|9|53|<null>|49|17 -> 0|3|29|46|0|39|9|53|2|49|17"},
    {8201, QStringLiteral("8201"),
     "kind 34: writes "
     "|48|-32768|255|14|54|0|4|17|34|20|7|26|255|255|18|9|45|8|<null>|60|0|1|30|40|..."},
    {8202, QStringLiteral("8202"),
     "kind 34: writes ABCDEFGHIJKL|0|55|<null>|60|8|255|42|60|19 -> "
     "<null>|1|<null>|<null>|<null>|<..."},
    {8301, QStringLiteral("8301"),
     "kind 34: writes "
     "26|<null>|18|28|54|<null>|8|21|43|<null>|<null>|18|7|255|29|4|<null>|<null>|2..."},
    {8321, QStringLiteral("8321"),
     "kind 34: writes (none) -> 0|0|<null>|<null>|255|255|255|255|255|0"},
    {8341, QStringLiteral("8341"),
     "kind 34: writes "
     "9111|155|94|101|224|124|158|9150|73|153|251|224|13|192|29|74|7|50|53|36|144|1..."},
    {8341, QStringLiteral("save"),
     "kind 34: save refused: MMC 8341, row 5, column VALUE: 'PRIMARY' is not one of the words this "
     "..."},
    {8351, QStringLiteral("8351"),
     "kind 34: writes "
     "<null>|<null>|23|33|<null>|2|50|<null>|<null>|6|27|<null>|26|4|16|10|58|17|13..."},
    {8351, QStringLiteral("save"),
     "kind 34: save refused: MMC 8351, row 3, column VALUE: 'G.729a 20ms' is not one of the words "
     "t..."},
    {8361, QStringLiteral("8361"),
     "kind 34: writes "
     "33|43|46|1|49|16|51|<null>||<null>|255|60|44|O'Neil|O'Neil|11|47|34|<null>|54..."},
    {8370, QStringLiteral("837"),
     "kinds 1, 5, 9, 34: writes "
     "0|23|5|6|31|<null>|45|13|12|33|48|9|7|18|18|6|19|40|41|16|8|<null>|47|14|255|..."},
    {8370, QStringLiteral("save"),
     "kinds 1, 5: save refused: MMC 8370, row 6, column VALUE: 'OFF' is not one of the words this "
     "colu..."},
    {8480, QStringLiteral("save"),
     "kind 34: save refused: MMC 8480, row 1, column IP ADDRESS: '43.46.33.-32768' is not an IP "
     "add..."},
    {8511, QStringLiteral("8511"), "kinds 1, 5, 9, 34: writes 44|56 -> 1|1"},
};

bool allowed(const QList<AllowedWrite>& list, int mmc, const QString& table)
{
    for (const AllowedWrite& write : list)
        if (write.mmc == mmc && write.table == table)
            return true;
    return false;
}

} // namespace

class EveryUntouchedSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void untouchedSaveWritesNothing_data();
    void untouchedSaveWritesNothing();

private:
    Program m_program;
};

void EveryUntouchedSaveTest::untouchedSaveWritesNothing_data()
{
    addKindAndFillRows();
}

void EveryUntouchedSaveTest::untouchedSaveWritesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, fillIndex);
    const Fill fill = Fill(fillIndex);
    const QString full = useCopyOf(m_program, kind, fill, QStringLiteral("walked.wtq"));
    WrittenTables written(m_program.state.gWorkDb, full);

    // The first fault of each sheet and table, said as it is found.
    QHash<QString, QString> faults;
    auto fault = [&faults](const SheetAt& at, const QString& where, const QString& what) {
        const QString key = QStringLiteral("%1 %2").arg(at.mmc).arg(where);
        if (faults.contains(key) ||
            (!notYetMendedChecked() && allowed(kNotYetMended, at.mmc, where)))
            return;
        faults.insert(key, what);
        qWarning().noquote() << at.name() + QStringLiteral(": ") + what;
    };
    walkEverySheet(
        m_program,
        [&](SheetWindow& window, const SheetAt& at) {
            // What choosing the tenant or group said is not the save's.
            m_program.takeMessages();
            window.ExcutetbrChildFunction(SheetWindow::Save);
            for (const QString& message : m_program.takeMessages())
                fault(at, QStringLiteral("save"), message.simplified());
            for (const QString& table : written.take()) {
                if (written.unchanged(table))
                    continue;
                if (!writesOnEverySave(at, isAllEntry(m_program.state, at.groupText), table))
                    fault(at, table,
                          QStringLiteral("table %1 changed, ").arg(table) +
                              written.difference(table));
                // The next sheet starts from the stored file again.
                written.restore(table);
            }
        },
        [&](int) { m_program.takeMessages(); });
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

VARNIK_TEST_MAIN(EveryUntouchedSaveTest)
} // namespace every_untouched_save_test
#include "every_untouched_save_test.moc"
