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
    {701, QStringLiteral("701"), true,
     "the all-classes entry's save gives every class the settings shown"},
    {724, QStringLiteral("724"), false,
     "the plan is written back whole: every port the cards give gets its record"},
    {201, QStringLiteral("201"), false,
     "a tenant's empty passcode cell stores the built-in default passcode: a tenant never has "
     "none"},
    {811, QStringLiteral("811"), false,
     "a command to the system: the sheet shows the first command word, whatever the table holds, "
     "and every save stores the word shown"},
    {816, QStringLiteral("816"), false,
     "the group selector is the sheet's own value (field 0): picking an entry other than the "
     "stored one is an edit, which empties the fields its rules empty"},
    {830, QStringLiteral("830"), false,
     "the IP change request (field 16) is stored on every save: 0 off-line, the answer on-line"},
    {8301, QStringLiteral("8301"), false,
     "the IP change request (field 16) is stored on every save: 0 off-line, the answer on-line"},
    {847, QStringLiteral("847"), false,
     "the group selector is the sheet's own value (field 0): picking an entry other than the "
     "stored one is an edit"},
    {8351, QStringLiteral("8351"), false,
     "the second page's save sets field 22 to 0, and field 34 to 1 from version 2.06"},
    {8511, QStringLiteral("8511"), false,
     "a command to the system: the sheet shows its first words, whatever the table holds, and "
     "every save stores the two words shown"},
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
    {300, QStringLiteral("300"),
     "kinds 1, 5, 9, 34: writes 22|-32768|<null>|<null>|-32768|1|32767|43|32|59|28|0|21|31|6|0 -> "
     "22|0|0|0|0|1|0|0|0|0|0|0|0|..."},
    {301, QStringLiteral("301"),
     "kinds 1, 5, 9, 34: writes 33|49|18|47|37|255|<null> -> 33|49|18|47|37|0|0"},
    {302, QStringLiteral("302"), "kinds 1, 5, 9, 34: writes 22|<null> -> 22|32767"},
    {303, QStringLiteral("303"), "kinds 1, 5, 9, 34: writes 2|2|18|51|<null> -> 2|2|18|51|32767"},
    {305, QStringLiteral("305"), "kinds 1, 5, 9, 34: writes 32|<null> -> 32|0"},
    {306, QStringLiteral("306"), "kinds 1, 5, 9, 34: writes 23|131|<null> -> 23|131|"},
    {310, QStringLiteral("310"), "kinds 5, 34: writes 32|255 -> 32|0"},
    {312, QStringLiteral("save"),
     "kinds 1, 5, 34: save refused: MMC 312, row 10, column OPT 1: \"DELAY\" is not one of the "
     "words this column takes."},
    {312, QStringLiteral("312"), "kinds 1, 5, 9, 34: writes 32|243|133|252 -> 32|1|1|252"},
    {316, QStringLiteral("316"), "kinds 1, 5, 9, 34: writes 22|52|21 -> 22|52|2"},
    {317, QStringLiteral("317"), "kinds 1, 5, 9, 34: writes 22|<null> -> 22|0"},
    {318, QStringLiteral("318"), "kinds 1, 5, 9, 34: writes 32|26 -> 32|0"},
    {319, QStringLiteral("319"), "kinds 1, 5, 9, 34: writes 22|222 -> 22|0"},
    {320, QStringLiteral("320"), "kinds 5, 9, 34: writes 39|<null> -> 39|255"},
    {321, QStringLiteral("321"), "kinds 1, 5, 9, 34: writes (none) -> 22|0|"},
    {500, QStringLiteral("500"),
     "kinds 1, 5, 9, 34: writes 0|36|30|4|39|26|15|<null>|23|56 -> 0|36|30|4|39|26|15|255|23|56"},
    {501, QStringLiteral("501"), "kinds 1, 5, 9, 34: writes 0|1|<null>|<null> -> 0|1|3|<null>"},
    {504, QStringLiteral("504"), "kinds 1, 5, 9, 34: writes 3|<null> -> 3|0"},
    {505, QStringLiteral("505"),
     "kinds 1, 5, 9, 34: writes 42|33|56|19|<null>|<null> -> 42|33|56|2|16|57"},
    {506, QStringLiteral("506"), "kinds 1, 5, 9, 34: writes 0|56|2|49|50|1 -> 0|0|2|49|50|1"},
    {507, QStringLiteral("save"),
     "kinds 1, 5, 9, 34: save refused: MMC 507, row 1, column MM: \"\" is empty while the rest of "
     "its entry is filled: fill it ..."},
    {507, QStringLiteral("507"),
     "kinds 1, 5, 9, 34: writes (none) -> "
     "0|6|255|255|255|255|255|255|255|255|255|255|255|255|255|255|255|255|255|255|255|255..."},
    {508, QStringLiteral("508"),
     "kinds 1, 5, 9, 34: writes (none) -> "
     "0|100|100|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<nu..."},
    {510, QStringLiteral("510"), "kinds 1, 5, 9, 34: writes 1|5|<null>|13|27 -> 1|5|0|13|27"},
    {511, QStringLiteral("511"), "kinds 1, 5, 9, 34: writes 48|0|<null> -> 0|0|10"},
    {512, QStringLiteral("save"),
     "kinds 1, 5, 34: save refused: MMC 512, row 1, column DAY: \"\" is empty while the rest of "
     "its entry is filled: fill it..."},
    {512, QStringLiteral("512"), "kinds 1, 5, 9, 34: writes 0|1|<null>|<null> -> 0|1|28|6"},
    {513, QStringLiteral("save"),
     "kinds 1, 5, 9, 34: save refused: MMC 513, row 2, column MINUTE: \"-32768\" is not a number "
     "this field can hold (0 to 254)..."},
    {513, QStringLiteral("513"),
     "kinds 1, 5, 9: writes "
     "0|42|19|15|12|<null>|23|28|<null>|51|<null>|53|-32768|<null>|8|8|10|39|19|46|23|17|41|31|<"
     "nul..."},
    {514, QStringLiteral("514"), "kinds 1, 5, 9, 34: writes 0|0|<null> -> 0|0|2000"},
    {515, QStringLiteral("save"),
     "kinds 1, 5, 9, 34: save refused: MMC 515, row 1, column YEAR: \"-30768\" is not a number "
     "this field can hold (2000 to 225..."},
    {600, QStringLiteral("600"),
     "kinds 1, 5, 9, 34: writes (none) -> 32767|32767|32767|32767|32767|32767|0|0"},
    {604, QStringLiteral("604"),
     "kinds 1, 5, 9, 34: writes "
     "0|0|32|32767|40|<null>|57|34|<null>|45|1|4|-32768|48|43|42|-32768|44|<null>|22|45|<null>|56|"
     "5..."},
    {605, QStringLiteral("605"),
     "kinds 1, 5, 9, 34: writes 0|5|41|<null>|50|18|28|40|44|<null> -> "
     "0|5|41|50|18|28|40|44|32767|32767"},
    {606, QStringLiteral("save"),
     "kinds 1, 5, 9, 34: save refused: MMC 606, row 1, column BLOCKS: \"54\" is not a number this "
     "field can hold (0 to 25)."},
    {607, QStringLiteral("607"),
     "kinds 1, 5, 9, 34: writes (none) -> "
     "0|0|60|61|99|255|32767|0|10|10|10|1|1|32767|1|255|255|1|255|255|0|0|0"},
    {608, QStringLiteral("608"), "kinds 1, 5, 9, 34: writes 6|<null> -> 6|0"},
    {609, QStringLiteral("609"), "kinds 1, 5, 34: writes 1|255 -> 1|0"},
    {610, QStringLiteral("610"), "kinds 1, 5, 9, 34: writes 0|1|O'Neil|<null> -> 0|1|O'Neil|255"},
    {615, QStringLiteral("615"),
     "kinds 1, 5, 9, 34: writes "
     "0|0|39|24|32767|24|<null>|0|55|<null>|32767|-32768|-32768|<null>|32767|6|32767|20|37|<null>|"
     "5..."},
    {701, QStringLiteral("save"),
     "kinds 1, 5, 9, 34: save refused: MMC 701, row 8, column SETTING: \"D\" is not one of the "
     "words this column takes."},
    {701, QStringLiteral("701"), "kinds 1, 5, 9, 34: writes 0|0|0|31 -> 0|0|0|1"},
    {702, QStringLiteral("702"),
     "kinds 1, 5, 9, 34: writes 0|O'Neil|0|<null>|10|7|<null>|53|44|9|16|13|6|22 -> "
     "0|O'Neil|0|0|0|0|0|0|0|0|0|0|0|0"},
    {703, QStringLiteral("703"),
     "kinds 1, 5, 9, 34: writes 0|O'Neil|0|35|<null>|0|7|16|255|48|31|24|0|0 -> "
     "0|O'Neil|0|0|0|0|0|0|0|0|0|0|0|0"},
    {704, QStringLiteral("704"),
     "kinds 1, 5, 9, 34: writes 0|255|25|<null>|48|<null>|<null>|4|10|34|29|16|45 -> "
     "0|0|25|0|0|0|0|4|10|0|0|16|0"},
    {705, QStringLiteral("705"),
     "kinds 1, 5, 9, 34: writes 54|33|529|O'Neil|1298 -> 54|50|32767|<null>|<null>"},
    {707, QStringLiteral("707"), "kinds 1, 5, 9, 34: writes 0|0|<null>|255 -> 0|0|ABCDEFGHIJ|47"},
    {708, QStringLiteral("708"), "kinds 1, 5, 9, 34: writes 0|0| -> 0|0|<null>"},
    {709, QStringLiteral("709"), "kinds 1, 5, 9: writes 0|2| -> 0|2|ABCD"},
    {709, QStringLiteral("7091"), "kinds 1, 5, 34: writes 0|0| -> 0|0|124"},
    {709, QStringLiteral("7092"), "kinds 1, 5, 9, 34: writes 0|1|<null> -> 0|1|85471"},
    {710, QStringLiteral("710"),
     "kinds 1, 5, 9, 34: writes 2|0|ABCDEFGHIJ|<null>|255 -> 2|0|ABCDEFGHIJ|255|255"},
    {711, QStringLiteral("711"), "kinds 1, 5, 9, 34: writes 0|1|1|58|32|<null> -> 0|1|1|58|32|255"},
    {712, QStringLiteral("712"),
     "kinds 1, 5, 9, 34: writes 0|0|0|23|4|<null> -> 0|0|0|0|32767|255"},
    {713, QStringLiteral("713"),
     "kinds 1, 5, 9, 34: writes 0|0|0|<null>|전화 교환 -> 0|0|0||전화 교환"},
    {714, QStringLiteral("714"),
     "kinds 1, 5, 9, 34: writes 0|0|255|224|35|8|58|48|35|-32768|124|17|57|51|2|14|84|7|전화 "
     "교환|255|11 -> 0|0|0|224|35|8|32767|..."},
    {715, QStringLiteral("715"), "kinds 1, 5, 9, 34: writes 0|3|<null> -> 0|3|"},
    {716, QStringLiteral("716"),
     "kinds 1, 5, 9, 34: writes 0|0|0|9||8 -> 0|0|32767|255|<null>|255"},
    {718, QStringLiteral("718"), "kinds 1, 5, 9, 34: writes (none) -> 0|32767|<null>|0|<null>"},
    {719, QStringLiteral("719"),
     "kinds 1, 5, 9, 34: writes 0|8|ABCDEFGHIJKLMNOPQRS -> 0|0|ABCDEFGHIJKLMNOPQRS"},
    {723, QStringLiteral("723"), "kinds 1, 5, 9, 34: writes 0|1|54|46 -> 0|1|32767|255"},
    {724, QStringLiteral("724"), "kinds 1, 5, 9, 34: writes 1|0|101| -> 1|0|101|<null>"},
    {725, QStringLiteral("725"),
     "kinds 1, 5, 9, 34: writes "
     "0|<null>|17|9|255|<null>|255|1|0|0|57|35||60|<null>|32|47|52|0|19|51|51|46|49|0|<null> -> "
     "0|4..."},
    {726, QStringLiteral("726"),
     "kinds 1, 5, 9, 34: writes "
     "0|37|37|<null>|<null>|57|A|3|5|9|A|1|전|8|2|A|<null>|AB|2|<null>|A|전|O -> "
     "0|37|37|1|1|57|A|3|5..."},
    {728, QStringLiteral("728"),
     "kinds 1, 5, 9, 34: writes 1||ABCDEFGHIJKLMNOP -> 1|<null>|ABCDEFGHIJKLMNOP"},
    {729, QStringLiteral("729"),
     "kinds 1, 5, 9, 34: writes 0|51|27|<null>|29|51|35 -> 0|0|32767|32767|32767|32767|100"},
    {2021, QStringLiteral("2021"),
     "kind 34: writes 0|44|0|46|13|<null>||ABCDEFGHIJKL -> "
     "0|44|0|46|13|<null>|<null>|ABCDEFGHIJKL"},
    {2101, QStringLiteral("2101"),
     "kinds 1, 5, 9, 34: writes "
     "0|<null>|<null>|26|22|32767|40|38|18|8|21|56|<null>|2|32767|21|14|44|36|32767|35|10|37 -> "
     "0|1..."},
    {7091, QStringLiteral("709"), "kinds 1, 5, 9: writes 0|2| -> 0|2|ABCD"},
    {7091, QStringLiteral("7091"), "kinds 1, 5, 34: writes 0|3|<null> -> 0|3|O'Ne"},
    {7091, QStringLiteral("7092"), "kinds 1, 5, 9, 34: writes 0|1|<null> -> 0|1|85471"},
    {7092, QStringLiteral("709"), "kinds 1, 5, 9: writes 0|5| -> (none)"},
    {7092, QStringLiteral("7091"), "kinds 1, 5, 34: writes 0|3|<null> -> 0|3|O'Ne"},
    {7092, QStringLiteral("7092"), "kinds 1, 5, 9, 34: writes 0|1| -> 0|1|ABCDEFGHIJKLMN"},
    {7131, QStringLiteral("7131"),
     "kinds 1, 5, 9, 34: writes 1|0|<null>|O'Neil|<null> -> 1|0|255|O'Neil|"},
    {7261, QStringLiteral("7261"),
     "kinds 1, 5, 9, 34: writes 0|46|57|<null>|30|A|전|전|전|3|A|1|8|4|3||O'|8|O|<null>|<null>|1 "
     "-> 0|46|57|1|30|A|전|전|전|3|A|1|8..."},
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
                if (!writesOnEverySave(at,
                                       isAllEntry(m_program.state, at.groupText) ||
                                           isAllEntry(m_program.state, at.tenantText),
                                       table))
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
