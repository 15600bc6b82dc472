// The version-up of whole files: which steps run from each version, what
// the tables, items and timers become, the conversion log, and what a
// failure leaves behind.

#include <algorithm>

#include <QtTest>

#include "support/test_main.h"

#include "files/conversion_log.h"
#include "files/file_info.h"
#include "files/version_up.h"
#include "shell/lookups.h"
#include "shell/program_databases.h"
#include "support/shell_fakes.h"
#include "version_up_fixture.h"

namespace version_up_test {

using namespace vup;

namespace {

// The log's line end, spelled out because readLog compares bytes as they stand in the file.
const QString kCrLf = QStringLiteral("\r\n");

// Who calls the version-up. The test data carry it as an int, and runAsCallersDo sets up the state
// that goes with it.
enum class Caller
{
    OffLine,  // opening the file off-line
    Transfer, // the passcode dialog before an upload
};

// What the log's conditional records depend on.
struct Profile
{
    // 0 is Korea and 1 the USA in the conditions below.
    int country;
    // Kinds 1 to 7, 9 to 16 and 30 to 37 have records of their own.
    int kind;
    bool hotel;
    // Whether V3.01 renumbers the speed dials. The test data state it outright instead of deriving
    // it, so the expectation does not repeat the rule under test.
    bool renumbered;
};

QString koreaItem()
{
    return QStringLiteral("       ==> This item is only KOREA");
}

// The records each step writes, word for word. Step 200 is the
// first part of V2.01, 201 its second.
QStringList sectionLines(int step, const Profile& p)
{
    // The conditions are named once here because several steps share them. The rest of the
    // function is a fixed text for each step, with records put in or left out by these flags.
    const bool korea = p.country == 0;
    const bool usa = p.country == 1;
    const bool hotelNotUsa = p.hotel && !usa;
    const bool quillon = isQuillon(p.kind);
    const QString hotelNote =
        QStringLiteral("       ==> This item is only hotel version and except USA");
    const QString q500 = QStringLiteral("       ==> This field is only Quillon 500 system");
    const QString only500 = QStringLiteral("       ==> This field is only Quillon 500");
    const QString kq = QStringLiteral("       ==> This field is only KOREA and Quillon 500");
    // Counts the records of a step whose numbers depend on which of them are written.
    int n = 0;
    // The leading zero is part of the pattern, so this suits numbers up to 09. V1.07 reaches
    // exactly that for a hotel in Korea of kinds 1 to 7. Several calls in one chain of << count in
    // the written order, because C++17 evaluates the operands of << from left to right.
    auto next = [&n] {
        return QStringLiteral("  0%1").arg(++n);
    };
    QStringList l;
    switch (step) {
    case 104:
        return {"[ Database conversion to V1.04 ]",
                "  01 : Create a new table [MMC224]",
                "  02 : Add new fields on MMC513",
                "       ==> [Check In Hour] and [Check In Min] fields",
                "  03 : Create a new table [MMC515]",
                "",
                "  04 : Add new fields on MMC725",
                "       ==> [Hotel Page Feed] and [Hotel Start Line] fields",
                "  05 : Create a new table [MMC751]",
                "  06 : Create a new table [MMC753]",
                "",
                "  07 : Create a new table [MMC825]",
                "  08 : Add new fields on MMC860",
                "       ==> [SM Hour] and [SM Min] fields",
                ""};
    case 105:
        l = QStringList{"[ Database conversion to V1.05 ]",
                        "  01 : Create a new table [MMC108]",
                        "  02 : Create a new table [MMC409]",
                        "",
                        "  03 : Add a new item [PERI UCD SIO] on MMC210",
                        ""};
        // Three records have fixed numbers, so the counter goes on from 03. A hotel in Korea gets
        // 04, 05 and 06; a system in the USA ends at 03.
        n = 3;
        if (hotelNotUsa)
            l << next() + " : Add a new item [No Staff Code] on MMC210" << hotelNote;
        if (korea)
            l << next() + " : Add a new item [BOOKING INT TIME] on MMC501" << koreaItem()
              << next() + " : Add a new item [BOOKING DET TIME] on MMC501" << koreaItem();
        return l;
    case 106:
        return {"[ Database conversion to V1.06 ]", "  01 : Add a new field [Group Busy] on MMC601",
                ""};
    case 107:
        // No record here has a fixed number. The USA with kind 5 gets 01 REDIAL REVIEW, 02 UCD
        // AGENT and 03 MMC718, while Korea with a hotel and kind 1 gets nine records.
        l << "[ Database conversion to V1.07 ]";
        if (hotelNotUsa)
            l << next() + " : Add a new item [AUTO CLEANED] on MMC210" << hotelNote;
        // The empty line belongs to this record and comes with it, whether or not a conditional
        // record stands before or after it.
        l << next() + " : Add a new item [REDIAL REVIEW] on MMC210"
          << "";
        // Two conditions at once: Korea with kind 30 goes without this record, and the numbers
        // after it move down by one.
        if (korea && p.kind >= 1 && p.kind <= 7)
            l << next() + " : Add a new item [TEMP RB TONE] on MMC210"
              << "       ==> This item is only KOREA and 500 system";
        if (korea)
            l << next() + " : Add a new item [BUSY FWD GROUP] on MMC210" << koreaItem();
        if (hotelNotUsa)
            l << next() + " : Add a new item [BOOTH TIME OUT] on MMC501" << hotelNote;
        if (korea)
            l << next() + " : Add a new item [BOOKING DELAY TIME] on MMC501" << koreaItem()
              << next() + " : Add a new item [TEMP RBACK TONE] on MMC501" << koreaItem();
        l << next() + " : Add a new field [UCD AGENT] on MMC607"
          << "       ==> This item is only 500 system";
        l << next() + " : Create a new table [MMC718]"
          << "";
        return l;
    case 120:
        l = QStringList{
            "[ Database conversion to V1.20 ]",
            "  01 : Add a new field [GK USE] on MMC832",
            "",
            "  02 : Add new fields on MMC834",
            "       ==> [EARLY_H245],[VIRTUAL_RBT],[NOANS_TIME],[ISP_TYPE],[FACILITY] fields",
            "",
            "  03 : Add new fields on MMC835",
            "       ==> [ECM_MODE] and [DTMF_TYPE] fields",
            "",
            "  04 : Add new fields on MMC836",
            "       ==> [GK_ROUTE] and [GK_RAS] fields",
            ""};
        // The four records before it are unconditional, so 05 can be written out.
        if (korea)
            l << "  05 : Add a new item [TSW CONN. DELAY TIME] on MMC501" << koreaItem();
        return l;
    case 121:
        l = QStringList{"[ Database conversion to V1.21 ]",
                        "  01 : Add a new field [FORWARD OPTION] on MMC316", "",
                        "  02 : Create a new table [MMC829]", ""};
        // Neither Korea nor the USA: of the countries in the test data, 2 and 3 get this record.
        if (!korea && !usa)
            l << "  03 : Add a new item [ISDN KEY FAC] on MMC210"
              << "       ==> This item is except KOREA and USA";
        return l;
    case 122:
        return {"[ Database conversion to V1.22 ]",
                "  01 : Add a new item [PROG.2 ALERT] on MMC210",
                "",
                "  02 : Add a new field [Group Camp] on MMC601",
                "",
                "  03 : Add new fields on MMC725",
                "       ==> [Dial View Count] and [DID Number/Name] fields",
                ""};
    case 123:
        return {"[ Database conversion to V1.23 ]", "  01 : Add new fields on MMC834",
                "       ==> [RELAY RINGBACK] and [WARNING DEST] fields", ""};
    case 131:
        return {"[ Database conversion to V1.31 ]",
                "  01 : Add a new field [Network AutoAns] on MMC110",
                "",
                "  02 : Add a new item [PRESET BUSY] on MMC210",
                "           If country is [UK], then Default Value is ON.",
                "  03 : Add new fields on MMC300",
                "       ==> [FORWARD OVERRIDE] and [RECALL TO OPER.] fields",
                "",
                "  04 : Add a new field [GROUP BUSY NEXT] on MMC607",
                "",
                "  05 : Add a new field [NAX CALL COUNT] on MMC714",
                "",
                "  06 : Add new fields on MMC831",
                "       ==> [VOIP STRING] and [CARD VERSION] fields",
                ""};
    case 132:
        // The heading is expected for other kinds too: the step is logged even when it has no
        // record for them.
        l << "[ Database conversion to V1.32 ]";
        if (quillon)
            l << "  01 : Create a new table [MMC848]"
              << "       ==> This table is only Quillon 500 system"
              << "  02 : Add a new item [CHECK SPV TRK] on MMC210"
              << "       ==> This item is only Quillon 500 system"
              << "  03 : Add a new field [EXEC. ANSWER MODE] on MMC125" << q500
              << "  04 : Create a new table [MMC997]"
              << "       ==> This table is only Quillon 500 system";
        return l;
    case 200:
        // The first three records are expected for any country, whatever their notes say; the kind
        // alone decides about the rest.
        l = QStringList{"[ Database conversion to V2.01 ]",
                        "  01 : Create a new field [STN NO RING] on MMC110",
                        "       ==> This field is only KOREA",
                        "  02 : Add new fields [USE INS DGT],[CONF RELAY] on MMC300",
                        "       ==> These fields are only KOREA",
                        "  03 : Add a new field [IND DGT] on MMC718",
                        "       ==> This field is only KOREA"};
        if (quillon)
            l << "  04 : Create a new table [MMC616]"
              << ""
              << "  05 : Add a new field [IP TYPE] on MMC820" << q500
              << "  06 : Add new fields [IP Change] and [PUBLIC IP] on MMC830" << q500
              << "  07 : Add a new field [PUBLIC IP] on MMC831" << q500
              << "  08 : Create a new table [MMC838]"
              << ""
              << "  09 : Add a new field [DSP TYPE] on MMC840" << q500
              << "  10 : Add a new field [TVX Status Check Time] on MMC902" << q500
              << "  11 : Add a new field [Allow GateWay IP Check] on MMC834" << q500;
        return l;
    case 201:
        return {"[ Database conversion to V2.01 ]", "  01 : Create a new field [Real IP] on MMC841",
                ""};
    case 202:
        return {"[ Database conversion to V2.02 ]", "  01 : Create a new table [MMC899]", ""};
    case 204:
        return {"[ Database conversion to V2.04 ]",
                "  01 : Create a new field [VMS_MBX_DOWN] on MMC860", ""};
    case 206:
        // The texts are compared as they stand. Odd spellings, capitals and the blank at the end
        // of some notes are part of the log, so tidying them here alone would make the test fail.
        return {"[ Database conversion to V2.06 ]",
                "  01 : Create a new field [REPEAT CLIP] on MMC400",
                only500,
                "  02 : Create new fieldes [BZF_REGIST],[SET_RELOCATE] on MMC725",
                only500,
                "  03 : Create a new table [MMC822]",
                "",
                "  04 : Create a new fields on MMC835",
                only500,
                "  05 : Create new fields on MMC840",
                "       ==> This fields are only Quillon 500",
                "  06 : Create new fields on MMC841",
                "       ==> This fields are only Quillon 500",
                "  07 : Create a new field [Auto TODC] on MMC860",
                only500,
                "  08 : Create a new field [DID Display] on MMC119",
                "       ==> This field is only Kelt100/500 and UK",
                "  09 : Create a new table [MMC417]",
                "       ==> This field is only Kelt100/500 ",
                "  10 : Create new fieldes [GROUP AUTO ANSWER] on MMC610",
                "       ==> This field is only Kelt100/500",
                "  11 : Create new a fielde [PRIORITY] on MMC714",
                "       ==> This field is only Kelt100/500",
                "  12 : Create a new table [MMC765]",
                "       ==> This field is only Kelt100/500 ",
                "  13 : Create a new field [H.245 TUNNELING] on MMC834",
                "       ==> This field is only Kelt100/500 ",
                "  14 : Create new fields [TOS FIELD],[FAX RETRY COUNT] on MMC835",
                "       ==> This field is only Kelt100/500 ",
                "  15 : Add a new item [ORIGINAL DIALING LOG],[TIE TRANSFER RECALL],"
                "[VOIP REAL RINGBACK] on MMC210",
                "       ==> These are only Quillon 500",
                "  16 : Add a new item [VOIP RE-ROUTE TIME] on MMC501",
                "       ==> These are only Quillon 500",
                "  17 : Create a new field [SCREEn MODE] on MMC120",
                only500};
    case 208:
        return {"[ Database conversion to V2.08 ]",
                "  01 : Create a new field [2LINE LCD ENBLOCK] on MMC110",
                only500,
                "  02 : Create new fieldes [PROGRAM_BUSY],[2LINE LCD ENBLOCK] on MMC860",
                only500,
                "  03 : Create a new field [GROUP RING SYNC] on MMC210",
                kq};
    case 209:
        return {"[ Database conversion to V2.09 ]",
                "  01 : Create a new field [STATION DISPLAY] on MMC824",
                "       ==> This field is only Quillon 500 and Kelt500",
                "  02 : Create a new field [TVX ALIVE TIME] on MMC841", only500};
    case 210:
        // Two records for any kind and four more for kinds 30 to 37, which therefore have fixed
        // numbers.
        l = QStringList{"[ Database conversion to V2.10 ]",
                        "  01 : Create a new field [STATION DISPLAY] on MMC120", only500,
                        "  02 : Create a new field [AUTO SYS RET] on MMC210",
                        "       ==> This field is only Orbel-408i"};
        if (quillon)
            l << "  03 : Create a new field [CO-CO TM ALL] on MMC210" << kq
              << "  04 : Create a new field [SMDRFG IE/RE] on MMC210" << kq
              << "  05 : Create a new field [LONG KEY DETECT] on MMC501" << kq
              << "  06 : Create a new field [LONG KEY REPEAT] on MMC501" << kq;
        return l;
    case 212:
        l << "[ Database conversion to V2.12 ]";
        // Kinds outside 9 to 16 start this section at 03, because the number of the last record is
        // fixed and does not close the gap.
        if (p.kind >= 9 && p.kind <= 16)
            l << "  01 : Create a new field [LONG KEY DETECT] on MMC501"
              << "       ==> This field is only Kelt 100"
              << "  02 : Create a new field [LONG KEY REPEAT] on MMC501"
              << "       ==> This field is only Kelt 100";
        l << "  03 : Create a new field [PRIO INC] on MMC607"
          << "       ==> This field is only Kelt 100";
        return l;
    case 213:
        // As in V1.32, the heading stands alone for kinds other than 30 to 37.
        l << "[ Database conversion to V2.13 ]";
        if (quillon)
            l << "  01 : Create new fields [BZF Tx Gain/MIC],[BZF Rx Gain/SPKR] on MMC841"
              << "       ==> This fields are only Quillon 500";
        return l;
    case 300:
        return {"[ Database conversion to V3.00 ]",
                "  01 : Create a new field [CO-CO TM ALL] on MMC210",
                "",
                "  02 : Create a new field [LONG KEY DETECT] on MMC501",
                "",
                "  03 : Create a new field [LONG KEY REPEAT] on MMC501",
                ""};
    case 301:
        l = QStringList{"[ Database conversion to V3.01 ]",
                        "  01 : Create a new field [DND Status] on MMC100",
                        "",
                        "  02 : Create a new item [SMDR LOG ALL] on MMC210",
                        "       ==> This item is only ITALY and GREECE",
                        "",
                        "  03 : Create a new item [NO ITEM COST] on MMC210",
                        "       ==> This item is only ITALY and GREECE",
                        "",
                        "  04 : Create a new field [Nocost Print] on MMC300",
                        ""};
        // The one record that hangs on Profile::renumbered; the contents of tables 705, 722 and
        // 723 are checked separately in upgradesToTheCurrentVersion.
        if (p.renumbered)
            l << "  05 : Change Speed Dial No on MMC705, 722, 723"
              << "";
        return l;
    case 302:
        // Both records are expected with the number 01, since the comparison is literal.
        return {"[ Database conversion to V3.02 ]",
                "  01 : Create a new field [DND Status] on MMC100",
                "",
                "  01 : Create a new item [LAN PER CHK] on MMC210",
                koreaItem(),
                ""};
    case 303:
        return {"[ Database conversion to V3.03 ]",
                "  01 : Create a new table [MMC324]",
                "",
                "  02 : Create a new item [SLI2 PRS USE] on MMC210",
                koreaItem(),
                "",
                "  03 : Create a new item [USE HOOK OFF ERROR TONE] on MMC210",
                koreaItem(),
                ""};
    }
    // Reached for a step without a case above. A step added to the lists below needs its section
    // here, or expectedRecords adds bare line ends for it.
    return {};
}

// The steps of VersionUpToV201, in the order they run. The list ends with 200, the first part of
// V2.01, where the second run takes over.
const QList<int> kFirstStage = {104, 105, 106, 107, 120, 121, 122, 123, 131, 132, 200};
// The steps of VersionUpToFinal, from the second part of V2.01 to the current version.
const QList<int> kSecondStage = {201, 202, 204, 206, 208, 209, 210, 212, 213, 300, 301, 302, 303};

// The log's text after the header for a file of `fromVersion`, with both runs writing into the
// same log.
QString expectedRecords(int fromVersion, const Profile& p)
{
    QString text;
    const QList<int> steps = kFirstStage + kSecondStage;
    for (int step : steps) {
        // A step runs when its number is above the file's version. From 2.50 that leaves 300, 301,
        // 302 and 303; from 1.99 it starts at 200.
        if (step <= fromVersion || (step == 200 && fromVersion >= 200))
            continue;
        // An empty line stands before each section but that of V1.04. A conversion from 1.03 thus
        // has its first heading right after the header, and one from a later version has an extra
        // empty line there.
        text += (step == 104 ? QString() : kCrLf) + sectionLines(step, p).join(kCrLf) + kCrLf;
    }
    return text;
}

QString expectedHeader(const QString& system, const QString& country, const QString& version)
{
    // The labels are padded to 16 characters, and the date is the one that init() gives to
    // VersionUp::now. Changing either there means changing it here.
    const QString rule = QString(89, u'-') + kCrLf;
    return rule + QStringLiteral("1, System          [") + system + u']' + kCrLf +
           QStringLiteral("2, Country         [") + country + u']' + kCrLf +
           QStringLiteral("3, Version         [") + version + u']' + kCrLf +
           QStringLiteral("4, Conversion Date [2024-03-05    14-07-09]") + kCrLf + rule + kCrLf;
}

QString readLog()
{
    QFile log(conversionLogPath());
    // A missing log yields a text of its own, so that a failed comparison tells it apart from an
    // empty log.
    if (!log.open(QIODevice::ReadOnly))
        return QStringLiteral("<no log>");
    // Opened without QIODevice::Text, so that the carriage returns stay and the line ends can be
    // compared.
    return QString::fromLatin1(log.readAll());
}

// Items or timers of a tenant as "number=value", by number.
QString numbersOf(dao::Database& db, const QString& table, int tenant)
{
    // The rows are sorted by the table's second column, which holds the number, so the order in
    // which the steps added them does not matter.
    auto rows = db.openTable(table, dao::Criteria().eq(QStringLiteral("tenant_no"), tenant),
                             {dao::OrderBy{db.fields(table)->at(1).name}});
    QStringList cells;
    // The second column is the number and the third the value: the fixture's row (0, 1, 7, 0)
    // becomes "1=7". A tenant without rows gives an empty string, which
    // itemsAreAddedOnlyWhereMissing relies on.
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
        cells << QStringLiteral("%1=%2").arg(rows->value(1).toInt()).arg(rows->value(2).toInt());
    return cells.join(u',');
}

// Whether two files hold the same bytes.
bool sameBytes(const QString& path, const QString& otherPath)
{
    QFile file(path);
    QFile other(otherPath);
    // A file that cannot be opened counts as different. With the sizes known to be equal, both
    // files end together and the loop can watch the first alone.
    if (!file.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly) ||
        file.size() != other.size())
        return false;
    // 64 KiB at a time, so that neither file has to be held in memory whole.
    constexpr qint64 kPiece = 1 << 16;
    while (!file.atEnd())
        if (file.read(kPiece) != other.read(kPiece))
            return false;
    return true;
}

QStringList column(dao::Database& db, const QString& table, int position)
{
    // Cuts one column, counted from 0, out of the joined rows. It fits values without a '|' of
    // their own, as a '|' in an earlier cell would shift the positions.
    QStringList cells;
    for (const QString& row : tableRows(db, table))
        cells << row.section(u'|', position, position);
    return cells;
}

// Checks every re-created table against what its re-creations make of the
// fixture's: the template's layout, the old columns up to the narrowest range
// kept, the template's defaults after them, the template's rows in a table
// the file lacked.
QStringList tableProblems(dao::Database& file, dao::Database& templateDb, const OldFile& wanted)
{
    // The problems are gathered instead of stopping at the first, so one run shows which tables
    // went wrong.
    QStringList problems;
    // For each table, the re-creations that this file goes through, given its version and kind. A
    // table without an entry must come out as it went in.
    QMap<int, QList<Recreation>> applied;
    QSet<int> tables;
    for (const Recreation& r : recreations()) {
        tables.insert(r.table);
        // Table 860 from version 205 gets the steps 206 and 208. Table 616 gets its step 200 from
        // an earlier version when the kind is 30 to 37, and no entry otherwise.
        if (r.step > wanted.version && (!r.kinds30To37 || isQuillon(wanted.kind)))
            applied[r.table] << r;
    }
    for (int table : tables) {
        const QString name = QString::number(table);
        auto layout = templateDb.fields(name);
        // The same rule by which buildOldFile leaves a table out: 899 came with V2.02, so a file
        // of 1.99 lacks it and one of 2.02 has it.
        const bool hadIt =
            !newTables().contains(table) || wanted.version >= newTables().value(table);
        // The width follows from the version alone. A step meant for kinds 30 to 37 still tells
        // how wide the fixture made the table for other kinds.
        const int oldWidth = widthAt(table, wanted.version, int(layout->size()));
        if (!applied.contains(table)) {
            // Without a step the table must still be absent if it was absent, or have its old
            // width if it was there. For kind 1, table 8480 therefore stays missing even when the
            // conversion starts at 1.03.
            if (file.hasTable(name) != hadIt || (hadIt && file.fields(name)->size() != oldWidth))
                problems << name + QStringLiteral(": changed although no step applies");
            continue;
        }
        auto fields = file.fields(name);
        if (!fields) {
            problems << name + QStringLiteral(": missing");
            continue;
        }
        // Name, declared type and default of each column, as strings. Comparing the lists checks
        // the number and the order of the columns too.
        QStringList have, want;
        for (const dao::FieldDef& f : fields.value())
            have << f.name + u' ' + dao::declaredType(f) + u' ' + shown(f.defaultValue);
        for (const dao::FieldDef& f : layout.value())
            want << f.name + u' ' + dao::declaredType(f) + u' ' + shown(f.defaultValue);
        if (have != want)
            problems << name + QStringLiteral(": not in the template's layout");
        if (table == 8480) // its rows come from table 848
            continue;

        QStringList expected;
        // 838 is dropped first and taken afresh from the template.
        if (!hadIt || table == 838) {
            expected = tableRows(templateDb, name);
        } else {
            // Each re-creation passes on no column beyond its `last`, so the smallest one decides.
            // Table 110 of version 132 has 18 columns; step 200 keeps them up to 17, but step 208
            // keeps them up to 16. `kept` is then 16, and column 17 ends with the template's
            // default.
            int kept = oldWidth - 1;
            for (const Recreation& r : applied.value(table))
                kept = std::min(kept, r.last);
            // The two rows that buildOldFile wrote. cellFor gives the same values again from the
            // template's fields, because the old layout was the beginning of that list.
            for (int row = 0; row < 2; ++row) {
                QStringList cells;
                for (int k = 0; k < layout->size(); ++k)
                    cells << (k <= kept ? shown(cellFor(layout->at(k), row, k))
                                        : shown(layout->at(k).defaultValue));
                expected << cells.join(u'|');
            }
        }
        if (tableRows(file, name) != expected)
            problems << name + QStringLiteral(": rows ") + tableRows(file, name).join(u';') +
                            QStringLiteral(" instead of ") + expected.join(u';');
    }
    return problems;
}

} // namespace

// Converts whole files through the VersionUp class with a fake user interface and a fixed clock.
// The template is opened once for the class; the state, the data folder and the converter are new
// for each data row. A test usually makes an old file at m_path, runs the converter as its callers
// do, and then reads the file, the log and the messages shown.
class VersionUpTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void upgradesToTheCurrentVersion_data();
    void upgradesToTheCurrentVersion();
    void aFailedStepLeavesTheFileAsItWas_data();
    void aFailedStepLeavesTheFileAsItWas();
    void aCurrentFileIsLeftAlone_data();
    void aCurrentFileIsLeftAlone();
    void onLineWithoutTransferTheFileKeepsItsVersion();
    void itemsAreAddedOnlyWhereMissing_data();
    void itemsAreAddedOnlyWhereMissing();
    void tablesAFileLacksLeaveNothingToDo_data();
    void tablesAFileLacksLeaveNothingToDo();
    void withoutALogTheConversionGoesOn();
    void theWorkingDatabaseOnTheFileIsOpenedAgain_data();
    void theWorkingDatabaseOnTheFileIsOpenedAgain();

private:
    // Sets the state that `caller` would have and makes the calls it would make. Tests that need
    // other circumstances call m_versionUp directly.
    void runAsCallersDo(Caller caller, int fileVersion);

    // Holds the template among the program databases, so m_template has to be closed before it
    // goes.
    std::unique_ptr<QTemporaryDir> m_resources;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<FakeShellUi> m_ui;
    // Works on m_state and m_ui, which must outlive it.
    std::unique_ptr<VersionUp> m_versionUp;
    dao::Database m_template;
    // The file to convert. The state carries the same path in gUserFilePath, through which the
    // converter finds it, as no path is passed with the calls.
    QString m_path;
};

void VersionUpTest::initTestCase()
{
    m_resources = std::make_unique<QTemporaryDir>();
    useOwnProgramDatabases(m_resources->path());
    // Read-only and shared by the tests. makeOldFile names its kept copies after the template's
    // path, so one template for the class lets rows with the same version, country, kind and
    // layout share a built file.
    auto templateDb = dao::Database::open(ProgramPaths::templateDbPath(), dao::OpenMode::ReadOnly);
    QVERIFY_RESULT(templateDb);
    m_template = std::move(templateDb.value());
}

void VersionUpTest::cleanupTestCase()
{
    // Closed before its folder is deleted, because Windows does not remove a file that is open.
    m_template.close();
    m_resources.reset();
    qunsetenv("VARNIK_RESOURCE_DIR");
}

void VersionUpTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    useOwnDataFolder(m_dir->path());
    m_state = std::make_unique<AppState>();
    QVERIFY_RESULT(openProgramDatabases(*m_state));
    m_ui = std::make_unique<FakeShellUi>();
    // The converter gets the fakes for the wait window and the messages, so a test can read
    // afterwards what would have been shown.
    m_versionUp = std::make_unique<VersionUp>(*m_state, m_ui->wait, m_ui->scripted);
    // A fixed time makes the log repeatable: expectedHeader expects it as "2024-03-05
    // 14-07-09".
    m_versionUp->now = [] {
        return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    };
    m_path = m_dir->filePath(QStringLiteral("site.wtq"));
    m_state->gUserFilePath = m_path;
    // Country 0 and kind 1, the identity most tests build their files with; tests of other kinds
    // set it again.
    setIdentity(*m_state, 0, 1);
}

void VersionUpTest::cleanup()
{
    // The converter goes first, then the interface and the state it works with, and last the
    // folder with the files.
    m_versionUp.reset();
    m_ui.reset();
    m_state.reset();
    m_dir.reset();
    qunsetenv("VARNIK_DATA_DIR");
}

// The rule of every caller: below 2.00 both runs, up to 3.02 the second alone.
void VersionUpTest::runAsCallersDo(Caller caller, int fileVersion)
{
    // Takes the version by reference, like the two methods it calls, so what the first run leaves
    // in it is what the second is given. The second is called even after a failed first;
    // aFailedStepLeavesTheFileAsItWas expects one message from the two.
    auto both = [this](int& version) {
        if (version < 200) {
            m_versionUp->VersionUpToV201(version);
            m_versionUp->VersionUpToFinal(version);
        } else if (version < kCurrentDbVersion) {
            m_versionUp->VersionUpToFinal(version);
        }
    };
    if (caller == Caller::OffLine) {
        m_state->gOnLine = false;
        m_state->gSoftwareVersion = fileVersion;
        m_state->gDbVersion = fileVersion;
        // Off-line the state's own version is passed, so the conversion moves gDbVersion itself
        // along.
        both(m_state->gDbVersion);
    } else {
        m_state->gOnLine = true;
        m_state->gTransferMode = 1;
        // A connected system of software 1.40 has the database version 303. The state describes
        // that system here, not the file.
        m_state->gSoftwareVersion = 140;
        m_state->gDbVersion = 303;
        // A copy of its own for the file's version: passing gDbVersion would mix it up with the
        // connected system's.
        int version = fileVersion;
        both(version);
    }
}

void VersionUpTest::upgradesToTheCurrentVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("hotel");
    QTest::addColumn<bool>("olderLayout");
    QTest::addColumn<int>("caller");
    // The items of table 210 that tenant 0 ends with, as numbersOf writes them. 1=7 is the
    // fixture's row; the others were added by the steps.
    QTest::addColumn<QString>("items");
    // The same for the timers of table 501. A number already there is not overwritten, so the
    // value can depend on where the conversion began: 76 is 5 in rows that start below V2.06,
    // while V3.00 gives 30 to a file that comes to it without the timer.
    QTest::addColumn<QString>("timers");
    QTest::addColumn<bool>("renumbered");
    const int offLine = int(Caller::OffLine);
    const int transfer = int(Caller::Transfer);

    // The lowest version, with the country, kind and hotel mode that bring in the most conditional
    // records.
    QTest::newRow("1.03 Korea, hotel, kind 1: every step")
        << 103 << 0 << 1 << true << false << offLine
        << "1=7,45=0,46=1,47=0,48=0,49=0,50=0,52=0,54=0,55=1,56=0,57=0,58=0,59=0,60=0,61=0"
        << "1=7,11=5,69=2,70=3,71=2,72=10,73=0,75=60,76=5" << false;
    QTest::newRow("1.04 USA, kind 5: from V1.05")
        << 104 << 1 << 5 << false << false << offLine
        << "1=7,46=1,48=0,52=0,54=0,55=1,56=0,57=0,58=0,59=0,60=0,61=0"
        << "1=7,75=60,76=5" << true;
    // The row for the older file_info layout, whose columns stand in another order and lack the
    // version prefix. It is also the one row of country 3, and the one where item 54 ends at 1.
    QTest::newRow("1.10 UK, kind 2, older file_info: from V1.20")
        << 110 << 3 << 2 << true << true << offLine
        << "1=7,51=1,52=0,54=1,55=1,56=0,57=0,58=0,59=0,60=0,61=0"
        << "1=7,75=60,76=5" << false;
    // Kind 30 adds the tables and records kept for kinds 30 to 37. Starting below V1.07, it is
    // also the row in which table 724 gains records.
    QTest::newRow("1.06 Korea, kind 30, before an upload")
        << 106 << 0 << 30 << false << false << transfer
        << "1=7,48=0,50=0,51=1,52=0,54=0,55=1,56=0,57=0,58=0,59=0,60=0,61=0"
        << "1=7,71=2,72=10,73=0,74=30,75=60,76=5" << false;
    // The same kind from V1.32 on, after table 8480 came in, so the copy from 848 is not part of
    // this row. Timer 73 gets 60 here and 0 in the row above.
    QTest::newRow("1.32 USA, kind 30, before an upload")
        << 132 << 1 << 30 << false << false << transfer
        << "1=7,54=0,55=1,56=0,57=0,58=0,59=0,60=0,61=0"
        << "1=7,73=60,74=30,75=60,76=5" << false;
    QTest::newRow("1.99 Korea, kind 6: off-line the speed dials stay")
        << 199 << 0 << 6 << false << false << offLine
        << "1=7,54=0,55=1,56=0,57=0,58=0,59=0,60=0,61=0"
        << "1=7,75=60,76=5" << false;
    // This row and the next two mark the limits of the renumbering: for country 2 it happens from
    // 2.05 but not from 2.06, and for country 1 still from 2.06.
    QTest::newRow("2.05 Spain, kind 6: from V2.06, speed dials renumbered")
        << 205 << 2 << 6 << false << false << offLine
        << "1=7,54=0,55=1,56=0,57=0,58=0,59=0,60=0,61=0"
        << "1=7,75=60,76=5" << true;
    QTest::newRow("2.06 Spain, kind 6: speed dials stay")
        << 206 << 2 << 6 << false << false << offLine << "1=7,56=0,57=0,58=0,59=0,60=0,61=0"
        << "1=7,75=60,76=30" << false;
    QTest::newRow("2.06 USA, kind 6: speed dials renumbered")
        << 206 << 1 << 6 << false << false << offLine << "1=7,56=0,57=0,58=0,59=0,60=0,61=0"
        << "1=7,75=60,76=30" << true;
    QTest::newRow("2.09 Korea, kind 30: the whole of V2.10")
        << 209 << 0 << 30 << false << false << offLine << "1=7,56=0,57=0,58=0,59=0,60=0,61=0"
        << "1=7,73=60,74=30,75=60,76=30" << false;
    // Kind 12 lies in 9 to 16, for which V2.12 writes its two timer records. 2.11 is no step
    // itself, so this also tests a version between two steps.
    QTest::newRow("2.11 kind 12: the timers of V2.12")
        << 211 << 0 << 12 << false << false << offLine << "1=7,56=0,57=0,58=0,59=0,60=0,61=0"
        << "1=7,75=60,76=30" << false;
    // 2.50 lies above the last step of the 2.xx versions and below V3.00.
    QTest::newRow("2.50 kind 1: from V3.00")
        << 250 << 0 << 1 << false << false << offLine << "1=7,56=0,57=0,58=0,59=0,60=0,61=0"
        << "1=7,75=60,76=30" << false;
    // The last version still converted: V3.03 runs alone and adds the items 60 and 61 but no
    // timer.
    QTest::newRow("3.02 kind 1: V3.03 alone")
        << 302 << 0 << 1 << false << false << offLine << "1=7,60=0,61=0"
        << "1=7" << false;
}

void VersionUpTest::upgradesToTheCurrentVersion()
{
    QFETCH(int, version);
    QFETCH(int, country);
    QFETCH(int, kind);
    QFETCH(bool, hotel);
    QFETCH(bool, olderLayout);
    QFETCH(int, caller);
    QFETCH(QString, items);
    QFETCH(QString, timers);
    QFETCH(bool, renumbered);
    const OldFile wanted{version, country, kind, olderLayout};
    makeOldFile(m_path, wanted, m_template);
    // A failed check inside makeOldFile returns from that helper alone, so the test has to ask
    // before it goes on with a file that may be missing.
    if (QTest::currentTestFailed())
        return;
    // Taken before the conversion, to compare with the backup that the converter makes.
    const QString before = m_dir->filePath(QStringLiteral("before.wtq"));
    QVERIFY(QFile::copy(m_path, before));
    setIdentity(*m_state, country, kind);
    m_state->gHotelMode = hotel;

    runAsCallersDo(Caller(caller), version);

    QCOMPARE(m_ui->scripted.shown, QStringList());
    QVERIFY(!m_ui->wait.isShown());
    // 205 becomes "2.05": the minor part has two digits.
    const QString oldVersion = versionMajor(version) + u'.' + versionMinor(version);
    // The older layout has no ver_prefix column, so its header shows "1.10" where the newer one
    // shows a V before the version.
    const QString header =
        olderLayout ? expectedHeader(QStringLiteral("Old System %1").arg(kind),
                                     QStringLiteral("Country %1").arg(country),
                                     oldVersion + QStringLiteral("   2003.05.01"))
                    : expectedHeader(QStringLiteral("System %1").arg(kind),
                                     QStringLiteral("Country %1").arg(country),
                                     u'V' + oldVersion + QStringLiteral("   2003.05.01"));
    // The whole log at once, so a record too many, a missing one or one out of order is found too.
    QCOMPARE(readLog(), header + expectedRecords(version, {country, kind, hotel, renumbered}));

    // The copy from before the conversion stays, byte for byte.
    QVERIFY(sameBytes(VersionUp::backupPath(m_path, version), before));

    auto file = dao::Database::open(m_path);
    QVERIFY_RESULT(file);
    const QStringList problems = tableProblems(file.value(), m_template, wanted);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

    QCOMPARE(numbersOf(file.value(), QStringLiteral("210"), 0), items);
    QCOMPARE(numbersOf(file.value(), QStringLiteral("501"), 0), timers);
    // Tenant 1 keeps what it had and gets the same numbers.
    QCOMPARE(numbersOf(file.value(), QStringLiteral("210"), 1).split(u',').contains(u"46=9"), true);
    // Tenant 1 began with the items 1 and 46, tenant 0 with 1 alone. Where the steps add 46, both
    // end with the same count, as with 16 each from 1.03. Otherwise tenant 1 has one more: 4
    // against 3 from 3.02.
    QCOMPARE(numbersOf(file.value(), QStringLiteral("210"), 1).split(u',').size(),
             items.split(u',').size() + (items.contains(QStringLiteral("46=")) ? 0 : 1));
    // Tenant 1 had timer 76 with the value 3, which must survive the steps that give 5 or 30 to a
    // tenant without it.
    QCOMPARE(numbersOf(file.value(), QStringLiteral("501"), 1).contains(QStringLiteral("76=3")),
             true);

    // Renumbering takes 450 off the speed dial numbers: 500 becomes 50 and 950 becomes 500.
    QCOMPARE(column(file.value(), QStringLiteral("705"), 1), // spd_no after the list's size
             renumbered ? QStringList({"50", "500"}) : QStringList({"500", "950"}));
    // The keys hold the number in key_ext when key_feat is 39. Of the fixture's four, 500 becomes
    // 50; 499 lies below the moved numbers, 32767 stays, and 600 belongs to a key with feature 38.
    QCOMPARE(column(file.value(), QStringLiteral("722"), 3),
             renumbered ? QStringList({"499", "50", "32767", "600"})
                        : QStringList({"499", "500", "32767", "600"}));
    // 700 becomes 250 for the key with feature 39 and stays for the one with feature 12.
    QCOMPARE(column(file.value(), QStringLiteral("723"), 2), // key_ext stands before key_feat
             renumbered ? QStringList({"250", "700"}) : QStringList({"700", "700"}));
    // V2.04 drops the texts from number 10 on: of 1, 9, 10 and 11, the first two remain. A file
    // that starts at 2.04 or later does not pass that step and keeps the four.
    QCOMPARE(column(file.value(), QStringLiteral("719"), 0),
             version < 204 ? QStringList({"1", "9"}) : QStringList({"1", "9", "10", "11"}));

    const bool quillon = isQuillon(kind);
    // Files of kinds 30 to 37 below V1.07 gain three records after the fixture's own, which itself
    // stays unchanged.
    QCOMPARE(tableRows(file.value(), QStringLiteral("724")),
             quillon && version < 107
                 ? QStringList({"1000|1|200|<null>", "1157|104|<null>|<null>",
                                "1158|104|<null>|<null>", "1159|104|<null>|<null>"})
                 : QStringList({"1000|1|200|<null>"}));
    // Eight columns of each row copied from 848: a 0 in front and an empty fourth column are added
    // around the old values, so (1, 11, 12, 13, 14, 15) becomes 0, 1, 11, null, 12, 13, 14, 15.
    // The fixture inserts row 2 before row 1, which shows that the result is in order of number.
    if (quillon && version < 132)
        QCOMPARE(tableRows(file.value(), QStringLiteral("8480"), u'|', 8),
                 QStringList({"0|1|11|<null>|12|13|14|15", "0|2|21|<null>|22|23|24|25"}));

    // The row in force is marked with the template's version.
    auto info = file->openTable(QStringLiteral("file_info"));
    QVERIFY_RESULT(info);
    // The first row is not in force (`use` is 0) and must keep its old version and date.
    QCOMPARE(tableRows(file.value(), QStringLiteral("file_info"), u'|', 4).first(),
             olderLayout ? QStringLiteral("%1|1|00|2002.01.01").arg(kind)
                         : QStringLiteral("V|1|00|2002.01.01"));
    if (olderLayout) {
        // Version, date and system name come from the template; the kind, country, country name
        // and passcode stay the file's. The name ends at 16 characters, the width of the System
        // column in this layout.
        QCOMPARE(tableRows(file.value(), QStringLiteral("file_info")).last(),
                 QStringLiteral("2|3|03|2005.11.29|3|Country 3|<null>|Kelt500L Standar|1234|true"));
        // The file's row keeps kind 2, while the state is expected to hold kind 5 after a table of
        // the older layout.
        QCOMPARE(m_state->gSystemKind, quint8(5));
    } else {
        QCOMPARE(tableRows(file.value(), QStringLiteral("file_info"), u'|', 4).last(),
                 QStringLiteral("V|3|03|2005.11.29"));
    }
    if (Caller(caller) == Caller::OffLine) {
        QCOMPARE(m_state->gDbVersion, 303);
        QCOMPARE(m_state->gSoftwareVersion, 303);
    } else {
        // On-line both stay the connected system's.
        QCOMPARE(m_state->gDbVersion, 303);
        QCOMPARE(m_state->gSoftwareVersion, 140);
    }
}

void VersionUpTest::aFailedStepLeavesTheFileAsItWas_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("stoppedAt");
    // How many sections the log holds when the conversion stops. A step's section appears once the
    // step is through, so the failing one does not count.
    QTest::addColumn<int>("sections");
    QTest::newRow("in the first run") << 103 << "V1.04" << 0;
    // From 1.32 the steps 200, 201 and 202 go through and leave three sections; V2.04 is the next
    // to re-create table 860. The first run has finished by then, and its work must be undone as
    // well.
    QTest::newRow("in the second run, after the first") << 132 << "V2.04" << 3;
    // V2.06 re-creates other tables before 860, so the step fails with part of its changes already
    // made.
    QTest::newRow("part-way through a step") << 205 << "V2.06" << 0;
}

void VersionUpTest::aFailedStepLeavesTheFileAsItWas()
{
    QFETCH(int, version);
    QFETCH(QString, stoppedAt);
    QFETCH(int, sections);
    makeOldFile(m_path, {version, 0, 1}, m_template);
    if (QTest::currentTestFailed())
        return;
    // The altered value stays unnoticed until a step carries table 860 over, so the starting
    // version decides where the conversion stops.
    giveTable860AValueThatDoesNotFit(m_path);

    QFile original(m_path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // Read after the fixture's change to table 860 and before the run: this is the state the file
    // must come back to.
    const QByteArray bytes = original.readAll();
    original.close();

    runAsCallersDo(Caller::OffLine, version);

    // Never written: byte for byte as it was, with nothing left beside it.
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), bytes);
    // The pattern site.wtq* would also match a backup or a working copy named after the file.
    QCOMPARE(QDir(QFileInfo(m_path).path()).entryList({QFileInfo(m_path).fileName() + u'*'}),
             QStringList{QFileInfo(m_path).fileName()});
    // In the 1.32 row the first run succeeded, yet the version must read 132 again and not that of
    // the last step that went through.
    QCOMPARE(m_state->gDbVersion, version);
    QCOMPARE(m_state->gSoftwareVersion, version);
    QVERIFY(!m_ui->wait.isShown());
    // One message in total, even where both runs were called.
    QCOMPARE(m_ui->scripted.shown.size(), 1);
    const QString message = m_ui->scripted.shown.first();
    // Text 9412, a blank, the step that failed and a colon, followed by the details.
    QVERIFY2(message.startsWith(GetLangText(*m_state, 9412) + u' ' + stoppedAt + u':'),
             qPrintable(message));
    QVERIFY(message.contains(GetLangText(*m_state, 9413)));

    // The log keeps what ran, and says that none of it was kept.
    const QString log = readLog();
    QCOMPARE(log.count(QStringLiteral("[ Database conversion to V")), sections);
    // The note stands after an empty line and names the step and the table, so the reason can be
    // found in the log alone.
    QVERIFY2(log.contains(QStringLiteral("\r\n\r\n  The conversion stopped at ") + stoppedAt +
                          QStringLiteral(": table 860: ")),
             qPrintable(log));
    QVERIFY(log.endsWith(QStringLiteral("       ==> Nothing of it was kept: the file is as it "
                                        "was before the conversion.\r\n")));
}

void VersionUpTest::aCurrentFileIsLeftAlone_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("3.03") << 303;
}

void VersionUpTest::aCurrentFileIsLeftAlone()
{
    QFETCH(int, version);
    makeOldFile(m_path, {version, 0, 1}, m_template);
    const QStringList before = dump(m_path);

    // Called directly, past the callers' own test of the version.
    int passed = 150;
    // 150 would call for both runs, while the file itself is at 3.03. That nothing happens shows
    // that the version in the file counts and not the one passed.
    m_versionUp->VersionUpToV201(passed);
    m_versionUp->VersionUpToFinal(passed);

    QCOMPARE(dump(m_path), before);
    QVERIFY(!QFile::exists(conversionLogPath()));
    QVERIFY(!QFile::exists(VersionUp::backupPath(m_path, version)));
    // Not even the wait window appeared, so the file was recognised before the work began.
    QCOMPARE(m_ui->wait.shown, QStringList());
    QCOMPARE(m_ui->scripted.shown, QStringList());
}

void VersionUpTest::onLineWithoutTransferTheFileKeepsItsVersion()
{
    makeOldFile(m_path, {302, 0, 1}, m_template);
    m_state->gOnLine = true;
    // On-line but without a transfer: the connected system's version is not to be written into the
    // file.
    m_state->gTransferMode = 0;
    // Neither the file's version nor the template's, so that a change by either would show in the
    // last check.
    m_state->gDbVersion = 280;
    int version = 302;
    m_versionUp->VersionUpToFinal(version);

    // The step itself runs and is logged, and table 324 is made. What does not follow is the
    // marking: file_info goes on saying 3.02.
    QVERIFY(readLog().contains(QStringLiteral("[ Database conversion to V3.03 ]")));
    auto file = dao::Database::open(m_path);
    QVERIFY_RESULT(file);
    QVERIFY(file->hasTable(QStringLiteral("324")));
    auto info = readFileInfo(file.value());
    QVERIFY_RESULT(info);
    QCOMPARE(info->version(), 302);
    QCOMPARE(m_state->gDbVersion, 280);
}

void VersionUpTest::itemsAreAddedOnlyWhereMissing_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("items0");
    QTest::addColumn<QString>("items1");
    QTest::addColumn<QString>("timers0");
    QTest::addColumn<QString>("timers1");
    // V3.03 adds the items 60 and 61. Tenant 1 has 60=5 and keeps it, getting 61 alone; tenant 0
    // has no rows and stays empty.
    QTest::newRow("3.02: a tenant without rows gets none") << 302 << ""
                                                           << "56=4,60=5,61=0"
                                                           << ""
                                                           << "75=6";
    // Once V3.00 has given it a row, the later steps add to it as well.
    QTest::newRow("2.50: V3.00 adds also for a tenant without rows")
        << 250 << "56=0,57=0,58=0,59=0,60=0,61=0"
        << "56=4,57=0,58=0,59=0,60=5,61=0"
        << "75=60,76=30"
        << "75=6,76=30";
}

void VersionUpTest::itemsAreAddedOnlyWhereMissing()
{
    QFETCH(int, version);
    QFETCH(QString, items0);
    QFETCH(QString, items1);
    QFETCH(QString, timers0);
    QFETCH(QString, timers1);
    // Tenant 0 has no rows; tenant 1 has some of the items already, with
    // values of its own.
    makeOldFile(m_path, {version, 0, 1}, m_template);
    {
        // Confined to a block, so that this connection is gone before the converter opens the
        // file.
        auto file = dao::Database::open(m_path);
        QVERIFY_RESULT(file);
        QVERIFY_RESULT(file->executeScript(
            QStringLiteral("DELETE FROM \"210\"; DELETE FROM \"501\";"
                           "INSERT INTO \"210\" VALUES (1, 56, 4, 0), (1, 60, 5, 0);"
                           "INSERT INTO \"501\" VALUES (1, 75, 6, 0);"),
            QStringLiteral("rows")));
    }
    runAsCallersDo(Caller::OffLine, version);
    QCOMPARE(m_ui->scripted.shown, QStringList());

    auto file = dao::Database::open(m_path);
    QVERIFY_RESULT(file);
    QCOMPARE(numbersOf(file.value(), QStringLiteral("210"), 0), items0);
    QCOMPARE(numbersOf(file.value(), QStringLiteral("210"), 1), items1);
    QCOMPARE(numbersOf(file.value(), QStringLiteral("501"), 0), timers0);
    QCOMPARE(numbersOf(file.value(), QStringLiteral("501"), 1), timers1);
    // What the version-up adds carries its mark; the rows the file had keep 0.
    const QStringList itemMarks = column(file.value(), QStringLiteral("210"), 3);
    // Tenant 1 brought two items and one timer with the mark 0. From 3.02 table 210 ends with
    // three rows: two marked 0 and the new item 61 marked 255.
    QCOMPARE(itemMarks.count(QStringLiteral("0")), 2);
    QCOMPARE(itemMarks.count(QStringLiteral("255")), itemMarks.size() - 2);
    const QStringList timerMarks = column(file.value(), QStringLiteral("501"), 3);
    QCOMPARE(timerMarks.count(QStringLiteral("0")), 1);
    QCOMPARE(timerMarks.count(QStringLiteral("255")), timerMarks.size() - 1);
}

void VersionUpTest::tablesAFileLacksLeaveNothingToDo_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("missing");
    // Each row starts just below the step that uses the missing table: 838 is used by the first
    // part of V2.01, 848 by V1.32, 719 by V2.04, and items and timers by V3.03.
    QTest::newRow("838, dropped and taken afresh") << 132 << 30 << QStringList{"838"};
    QTest::newRow("848, copied into 8480") << 131 << 30 << QStringList{"848"};
    QTest::newRow("719, whose texts are cut") << 203 << 1 << QStringList{"719"};
    QTest::newRow("the speed dials") << 205 << 6 << QStringList{"705", "722", "723"};
    QTest::newRow("items and timers") << 302 << 1 << QStringList{"210", "501"};
}

void VersionUpTest::tablesAFileLacksLeaveNothingToDo()
{
    QFETCH(int, version);
    QFETCH(int, kind);
    QFETCH(QStringList, missing);
    makeOldFile(m_path, {version, 0, kind}, m_template);
    {
        auto file = dao::Database::open(m_path);
        QVERIFY_RESULT(file);
        for (const QString& table : missing)
            QVERIFY_RESULT(file->dropTable(table));
    }
    setIdentity(*m_state, 0, kind);
    runAsCallersDo(Caller::OffLine, version);

    // A missing table is no failure: nothing is shown, and the file still reaches 3.03.
    QCOMPARE(m_ui->scripted.shown, QStringList());
    auto file = dao::Database::open(m_path);
    QVERIFY_RESULT(file);
    QCOMPARE(readFileInfo(file.value())->version(), 303);
    // The steps after the one that met the missing table all ran.
    const QStringList problems =
        tableProblems(file.value(), m_template, {version, 0, kind}).filter(u"848");
    QCOMPARE(problems, QStringList());
    // Table 838 is made anew by step 200, so a file below 2.00 that lacked it has it afterwards.
    QCOMPARE(file->hasTable(QStringLiteral("838")), !missing.contains(u"838") || version < 200);
    // Step 200 re-creates 8341 for kinds 30 to 37, so its full width shows that the step went on
    // past the missing table.
    QCOMPARE(file->fields(QStringLiteral("8341"))->size(),
             m_template.fields(QStringLiteral("8341"))->size());
}

void VersionUpTest::withoutALogTheConversionGoesOn()
{
    makeOldFile(m_path, {302, 0, 1}, m_template);
    // A folder with the log's name cannot be opened as a file for writing, which brings about the
    // failure without touching access rights.
    QDir().mkpath(conversionLogPath()); // a folder where the log would go
    runAsCallersDo(Caller::OffLine, 302);

    auto file = dao::Database::open(m_path);
    QVERIFY_RESULT(file);
    // The file is converted and marked all the same; the one message tells of the missing log.
    QCOMPARE(readFileInfo(file.value())->version(), 303);
    QCOMPARE(m_ui->scripted.shown.size(), 1);
    QVERIFY(m_ui->scripted.shown.first().startsWith(
        QStringLiteral("The conversion log could not be written")));
}

void VersionUpTest::theWorkingDatabaseOnTheFileIsOpenedAgain_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("converted") << false;
    QTest::newRow("put back") << true;
}

void VersionUpTest::theWorkingDatabaseOnTheFileIsOpenedAgain()
{
    QFETCH(bool, fails);
    makeOldFile(m_path, {205, 0, 1}, m_template);
    if (fails)
        giveTable860AValueThatDoesNotFit(m_path);
    // As in the administrator's file-open state, the file stays open.
    auto open = dao::Database::open(m_path);
    QVERIFY_RESULT(open);
    // Moved into the state, so that gWorkDb holds the test's only connection to the file while the
    // converter works on it.
    m_state->gWorkDb = std::move(open.value());

    int version = 205;
    m_versionUp->VersionUpToFinal(version);

    // The connection must be open after success and after failure alike, since the rest of the
    // program goes on using it.
    QVERIFY(m_state->gWorkDb.isOpen());
    auto info = readFileInfo(m_state->gWorkDb);
    QVERIFY_RESULT(info);
    // Read through gWorkDb and not a new connection: it must show the converted file, or the old
    // one when the conversion was taken back.
    QCOMPARE(info->version(), fails ? 205 : 303);
    QCOMPARE(m_ui->scripted.shown.size(), fails ? 1 : 0);
}

VARNIK_TEST_GUILESS_MAIN(VersionUpTest)
} // namespace version_up_test
#include "version_up_test.moc"
