// Every sheet of every kind, on the files of every fill: one cell changed to
// another value it offers and saved changes that cell's field alone (in as
// many records as the cell stands for), against the file as an untouched
// save of the same page left it; no record comes or goes whole but the
// edited row's own, which a row without one gets; and the sheet opened
// again shows the new value and every other cell as it showed once saved.
// The edits go from page to page (each tenant and group the sheet offers)
// and from column to column, until every editable column has been changed
// on a row with a record and on a row without one: a column never changed
// so fails the run unless it is listed with its reason.

#include <QtTest>

#include "support/test_main.h"

#include "every/cell_change.h"
#include "every/coverage.h"
#include "every/hidden_records.h"
#include "every/page_writes.h"
#include "every/sheet_walk.h"
#include "every/written_tables.h"
#include "sheet/selector_lists.h"
#include "sheet/text_letters.h"

namespace every_one_edit_test {

using namespace everysheet;

namespace {

// Sheets whose changed cell shows otherwise once stored, each with the
// reason.
const QList<ListedSheet> kShownOtherwiseOnceSaved = {
    {201, "the passcode shows masked once stored"},
    {801, "the passcode shows masked once stored"},
    {101, "the passcode shows masked once stored"},
    {999, "the word for no card: an empty slot shows blank"},
    {730, "the save closes the list up: a value typed below an empty entry comes back on the "
          "row above"},
    {420, "a record whose station the plan lacks shows its values blank and keeps them: once a "
          "station is typed they show"},
    {304, "the all entry shows every bit set, whatever the stations' records hold"},
    {314, "the all entry shows every bit set, whatever the stations' records hold"},
    {433, "the all entry shows every bit set, whatever the stations' records hold"},
    {3041, "the all entry shows every flag set, whatever the ports' records hold"},
    {3141, "the all entry shows every flag set, whatever the ports' records hold"},
    {4331, "the all entry shows every flag set, whatever the numbers' records hold"},
    {823, "the all-classes entry shows the items' defaults, whatever the classes hold"},
    {615, "a group without members is not stored, its option neither: the option shows item "
          "word 0 again"},
};

// Sheets whose stored numbers show without a leading zero while a typed
// number, or a value shown without a record, may have one: once saved the
// cells are compared with their leading zeros dropped, each with the
// reason.
const QList<ListedSheet> kShownWithoutLeadingZero = {
    {219, "a time is stored as an hour and a minute of two digits each and the value in two "
          "digits: 7 typed shows 07, and an hour 8 shows 08 once a minute beside it is typed"},
    {505, "a file without a record shows the PC's clock with two-digit month, day, hour and "
          "minute; a record shows its values as stored, without a leading zero"},
};

// A whole number without its leading zeros ("07" is "7", "00" is "0");
// any other text as it is.
QString withoutLeadingZero(const QString& text)
{
    static const QRegularExpression zeros(QStringLiteral("^0+(?=\\d)"));
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    QString shown = text.trimmed();
    return number.match(shown).hasMatch() ? shown.remove(zeros) : text;
}

Shown withoutLeadingZeros(Shown shown)
{
    for (QString& cell : shown.cells)
        cell = withoutLeadingZero(cell);
    return shown;
}

// Sheets whose row without a record shows blank, and once a change gives
// it a record shows in its other cells what the record holds: those cells
// are not looked for once saved, the changed cell and every other row
// are, each with the reason.
const QList<ListedSheet> kRowShownOnceWritten = {
    {824, "an entry without a record shows a blank row, and the record a change gives it holds "
          "what the save stores for a blank cell (the mode's no value, 0 in each number, 1 in the "
          "display), shown as the choices' words and the numbers"},
};

// `shown` with row `row` as `other` shows it.
Shown withRowOf(Shown shown, const Shown& other, int row)
{
    if (shown.rows == other.rows && shown.cols == other.cols)
        for (int col = 0; col < shown.cols; ++col)
            shown.cells[row * shown.cols + col] = other.at(row, col);
    return shown;
}

// Sheets whose all entry shows fixed words whatever the records hold: on
// that entry the changed cell is not looked for once saved, every other
// cell is.
const QList<ListedSheet> kAllEntryShownOtherwise = {
    {701, "the all-classes entry shows its fixed starting words, whatever the classes hold"},
};

// Sheets whose one changed cell the file cannot hold as such: passed over
// once saved, each with the reason.
const QList<ListedSheet> kChangedOtherwise = {
    {740, "the choice is kept as the presence of a record: the first word leaves the table "
          "empty"},
    {407, "a record per listed port: the save keeps only the rows marked with the word of code 1, "
          "so the other word takes the port's record away"},
    {424, "a record per marked card: the save keeps only the rows marked with the word of code 1, "
          "so the other word takes the card's record away"},
    {811, "a command to the system: the sheet shows the first command word, whatever the table "
          "holds"},
    {8511, "a command to the system: the sheet shows its first words, whatever the table holds"},
    {115, "an entry is stored from three cells (mark, hour, minute): one typed alone stores "
          "nothing"},
    {1151, "an entry is stored from three cells (mark, hour, minute): one typed alone stores "
           "nothing"},
    {731, "a card marked NO is dropped from the list: its row is gone when the sheet opens again"},
    {752, "a card marked NO is dropped from the list: its row is gone when the sheet opens again"},
    {753, "a card marked NO is dropped from the list: its row is gone when the sheet opens again"},
    {7531, "the all-slots column shows whether any flag is set, and its own word is stored apart"},
    {604, "a zone's members are stored packed: a member typed below a gap moves up, and the "
          "members below a cleared one with it"},
};

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed (kind and file, at the current version).
const QList<ListedSheet> kNotYetMended = {};

// Sheets whose empty table stands for default records that the first save
// of a change writes, beside the changed cell's own, each with the reason.
const QList<ListedSheet> kEmptyTableWrittenWhole = {
    {701, "an empty table stands for every class's default settings: the first save of a change "
          "writes them all"},
};

// Fields a sheet's save writes beside the changed cell's. The records of
// another table that changed in these fields alone (the edited row's
// ports') are no change of their own.
const QList<FieldsWrittenBeside> kFieldsWrittenBeside = {
    {816,
     QStringLiteral("816"),
     {QStringLiteral("field_04"), QStringLiteral("field_05"), QStringLiteral("field_10")},
     0,
     "rows 4, 5 and 10 are always hidden and hold no choices: a save that writes stores 255 in "
     "their fields where they hold another value"},
    {8351,
     QStringLiteral("8351"),
     {QStringLiteral("field_22"), QStringLiteral("field_23"), QStringLiteral("field_34"),
      QStringLiteral("field_35")},
     0,
     "a save of page TVX 2 or TVX 1 writes that page's marks (fields 22 and 34, or 23 and 35) "
     "beside its changed cell"},
    {722,
     QStringLiteral("722"),
     {QStringLiteral("key_ext")},
     0,
     "a function chosen drops the old one's extension, and a key is saved with its function and "
     "extension together: a blank extension stores none (32767), also over a Null"},
    {8351,
     QStringLiteral("8351"),
     {QStringLiteral("field_21")},
     213,
     "page TVX 1's codec is fixed: a save of the page writes it (16) into field 21, which the "
     "page shows as that codec whatever the field holds"},
    {218,
     QStringLiteral("724"),
     {QStringLiteral("device")},
     0,
     "a port's word is the device the numbering plan gives the port: a changed word writes that "
     "device (12 to 14, 255 for none) into the port's record of the plan"},
    {218,
     QStringLiteral("9991"),
     {QStringLiteral("device_id")},
     0,
     "a port's word is the device the card layout's port list gives the port: a changed word "
     "writes that device into the port's record there"},
    {427,
     QStringLiteral("724"),
     {QStringLiteral("device")},
     0,
     "a pair's kind is the device of both its ports: a changed kind writes that device (32 for "
     "the word of code 0, 24 for any other) into both ports' records of the numbering plan"},
    {427,
     QStringLiteral("9991"),
     {QStringLiteral("device_id")},
     0,
     "a pair's kind is the device of both its ports: a changed kind writes that device into "
     "both ports' records of the card layout's port list"},
};

// Tables a sheet's save writes beside its own whatever cell was changed,
// as the program means it: their changes are not the cell's, each with the
// reason.
struct TableWrittenBeside
{
    int mmc;
    QString table;
    const char* reason;
};

const QList<TableWrittenBeside> kTablesWrittenBeside = {
    {723, QStringLiteral("722"),
     "a saved key set's layout is copied whole into the keys of every station that uses the key "
     "set"},
};

// Fields whose meaning a kind field gives: a save that changes the kind
// writes them anew, as the row showed them under the new kind, and why.
struct FieldsReadByKind
{
    int mmc;
    QString table;
    QString kind;
    QStringList fields;
    const char* reason;
};

const QList<FieldsReadByKind> kFieldsReadByKind = {
    {411,
     QStringLiteral("411"),
     QStringLiteral("line"),
     {QStringLiteral("line_option")},
     "the option is read by its line (its words, or none beside a line that carries none): a "
     "line changed stores the option the row showed under it, none included"},
    {607,
     QStringLiteral("607"),
     QStringLiteral("field_07"),
     {QStringLiteral("field_06")},
     "the destination (field 6) is a port, a group or a P code by its kind (field 7): a kind "
     "changed stores the destination the row showed, none included, under it"},
};

// The four fields of an IP address stored an octet a field, named by
// `pattern` from the number `first` on (field_04 to field_07).
QStringList octetFields(const QString& pattern, int first = 1)
{
    QStringList fields;
    for (int octet = first; octet < first + 4; ++octet)
        fields << pattern.arg(octet, first > 1 ? 2 : 1, 10, QLatin1Char('0'));
    return fields;
}
constexpr const char* kAddressByOctets =
    "the IP address is stored an octet a field: an address typed whole writes each octet that "
    "differs";

// Fields that one cell stands for together (from a database version on),
// a number stored a byte a field: a changed number writes each byte that
// differs, two or more where a carry runs, and counts as one field
// changed; a Null byte made 0 is a change of its own, as a Null adds
// nothing to the number. Each with the reason.
const QList<FieldsWrittenBeside> kFieldsOfOneCell = {
    {846,
     QStringLiteral("846"),
     {QStringLiteral("value_1"), QStringLiteral("value_2"), QStringLiteral("value_3"),
      QStringLiteral("value_4")},
     0,
     "the 32-bit number is stored a byte a field, most significant first: one more than 255 "
     "changes two bytes"},
    {840,
     QStringLiteral("840"),
     {QStringLiteral("version_high"), QStringLiteral("version_low")},
     0,
     "the phone's version is one number stored a byte a field, high first, and either byte "
     "empty shows Disconnect: a version typed over Disconnect writes both"},
    {846, QStringLiteral("846"), octetFields(QStringLiteral("ip_%1")), 0, kAddressByOctets},
    {8311, QStringLiteral("8311"), octetFields(QStringLiteral("ip1_%1")), 0, kAddressByOctets},
    {8311, QStringLiteral("8311"), octetFields(QStringLiteral("ip2_%1")), 0, kAddressByOctets},
    {8311, QStringLiteral("8311"), octetFields(QStringLiteral("ip3_%1")), 0, kAddressByOctets},
    {8311, QStringLiteral("8311"), octetFields(QStringLiteral("public_ip_%1")), 0,
     kAddressByOctets},
    {8480, QStringLiteral("8480"), octetFields(QStringLiteral("field_%1"), 4), 0, kAddressByOctets},
    {836, QStringLiteral("836"), octetFields(QStringLiteral("ip1_%1")), 0, kAddressByOctets},
    {836, QStringLiteral("836"), octetFields(QStringLiteral("ip2_%1")), 0, kAddressByOctets},
    {841, QStringLiteral("841"), octetFields(QStringLiteral("ip_%1")), 0, kAddressByOctets},
    {846,
     QStringLiteral("846"),
     {QStringLiteral("mac_1"), QStringLiteral("mac_2"), QStringLiteral("mac_3"),
      QStringLiteral("mac_4"), QStringLiteral("mac_5"), QStringLiteral("mac_6")},
     0,
     "the hardware address is stored an octet a field: an address typed whole writes each octet "
     "that differs"},
};

// The changes with the fields the sheet writes beside any change, and
// those a changed kind reads anew, left out; the fields one cell stands
// for together taken as one.
QList<TableChange> withoutFieldsWrittenBeside(int mmc, int version, QList<TableChange> changes)
{
    for (const FieldsWrittenBeside& together : kFieldsOfOneCell)
        for (TableChange& change : changes)
            if (together.mmc == mmc && together.table == change.table &&
                version >= together.fromVersion) {
                bool any = false;
                for (const QString& field : together.fields)
                    if (!change.nullsMadeZero.contains(field))
                        any = change.fields.remove(field) || any;
                if (any)
                    change.fields.insert(together.fields.join(u'+'));
            }
    changes = withoutWritesBeside(kFieldsWrittenBeside, mmc, version, changes, recordsOfARow(mmc));
    changes.removeIf([mmc](const TableChange& change) {
        return std::any_of(kTablesWrittenBeside.cbegin(), kTablesWrittenBeside.cend(),
                           [&](const TableWrittenBeside& beside) {
                               return beside.mmc == mmc && beside.table == change.table;
                           });
    });
    for (const FieldsReadByKind& byKind : kFieldsReadByKind)
        for (TableChange& change : changes)
            if (byKind.mmc == mmc && byKind.table == change.table &&
                change.fields.contains(byKind.kind))
                for (const QString& field : byKind.fields)
                    change.fields.remove(field);
    return changes;
}

// A selector's places walked: each one of a short list; of a long one the
// first three, which hold the all entry where there is one, and the last.
constexpr int kPlacesWalkedWhole = 6;

QList<int> pagesOf(int places)
{
    if (places <= kPlacesWalkedWhole) {
        QList<int> all;
        for (int place = 0; place < places; ++place)
            all << place;
        return all;
    }
    return {0, 1, 2, places - 1};
}

bool excepted(int mmc)
{
    return passedOver(kChangedOtherwise, kNotYetMended, mmc);
}

// A list that closes up on its save: one edit moves the entries below a
// gap, so its changes are not those of one cell. The entries it may take
// away are those it showed as blank rows (no text in the list's first
// column), closed up; the entries the sheet does not show stay as stored.
// Said when the save took away more records than it showed blank rows.
int blankRowsShown(const Grid& grid)
{
    int blank = 0;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (grid.RowHeight(row) != 0 && grid.TextMatrix(row, grid.FixedCols()).trimmed().isEmpty())
            ++blank;
    return blank;
}

QString entriesTakenAway(const QList<TableChange>& changes, int blankRows)
{
    for (const TableChange& change : changes)
        if (change.recordsGone - change.recordsCome > blankRows)
            return QStringLiteral("entries taken away (%1 rows shown blank): ").arg(blankRows) +
                   change.said();
    return {};
}

// Whether the changes of a save are those of one cell: the records it
// changed differ in one field of one table, no record went whole, and a
// record came whole only alone (the edited row's own, on a row that had
// none; on a row of a pair, as many as the row's records, alike) or, on an
// all entry standing for `allEntries` entries of its selector, one for each
// of them: written or come, no more records than those entries.
QString moreThanOneCell(const QList<TableChange>& changes, int allEntries, bool rowOfAPair,
                        dao::Database& db)
{
    const bool onAllEntry = allEntries > 0;
    if (changes.isEmpty())
        return QStringLiteral("no table changed");
    QSet<QString> fields;
    int come = 0;
    int gone = 0;
    int changed = 0;
    QString table;
    for (const TableChange& change : changes) {
        for (const QString& field : change.fields)
            fields.insert(change.table + u'.' + field);
        come += change.recordsCome;
        gone += change.recordsGone;
        changed += change.changedRecords;
        if (change.changedRecords + change.wholeRecords > 0) {
            if (!table.isEmpty() && table != change.table)
                return QStringLiteral("more than one table changed: ") + changes.first().said() +
                       QStringLiteral("; ") + change.said();
            table = change.table;
        }
    }
    const auto first = [&changes](auto matches) {
        for (const TableChange& change : changes)
            if (matches(change))
                return change.said();
        return changes.first().said();
    };
    if (fields.size() > 1)
        return first([](const TableChange& change) { return change.fields.size() > 1; });
    if (gone > 0)
        return QStringLiteral("a record gone whole: ") +
               first([](const TableChange& change) { return change.recordsGone > 0; });
    if (rowOfAPair && !onAllEntry) {
        if (come + changed > kRecordsOfAPair)
            return QStringLiteral("more than the pair's records written: ") +
                   first([](const TableChange& change) { return change.recordsCome > 0; });
        return recordNotAlike(changes, db);
    }
    if (onAllEntry && come + changed > allEntries)
        return QStringLiteral("more records written than the %1 entries the all entry stands "
                              "for: ")
                   .arg(allEntries) +
               changes.first().said();
    if (!onAllEntry && come > 1)
        return QStringLiteral("more than the row's own record come whole: ") +
               first([](const TableChange& change) { return change.recordsCome > 0; });
    if (!onAllEntry && come > 0 && changed > 0)
        return QStringLiteral("a record come whole beside a changed one: ") +
               first([](const TableChange& change) { return change.recordsCome > 0; });
    return {};
}

// How many entries of its selector the all entry a sheet shows stands for
// (every other entry); 0 when it shows none.
int entriesOfAllEntry(const AppState& state, const SheetForm& form)
{
    for (const auto* selector : {&form.cboTenant, &form.cboGroup})
        if (isAllEntry(state, selector->Text()))
            return selector->ListCount() - 1;
    return 0;
}

// Whether a save only brought records: an empty table written whole.
bool onlyRecordsCome(const QList<TableChange>& changes)
{
    return std::all_of(changes.cbegin(), changes.cend(), [](const TableChange& change) {
        return change.changedRecords == 0 && change.recordsGone == 0;
    });
}

// Whether the edited row had a record, as its save shows: a save that
// brought a record whole and changed none found none.
enum class RowRecord
{
    Unknown,
    Held,
    None,
};

RowRecord rowRecordOf(const QList<TableChange>& changes, int mmc)
{
    // Where the sheet's own table was written, the row's record is its
    // own: a code written beside it into the plan is another table's.
    const QString own = QString::number(mmc);
    const QString parent = QString::number(mmc / 10);
    const bool ownWritten = std::any_of(changes.cbegin(), changes.cend(), [&](const auto& change) {
        return change.table == own || (mmc >= 1000 && change.table == parent);
    });
    int come = 0;
    int changed = 0;
    for (const TableChange& change : changes) {
        if (ownWritten && change.table != own && !(mmc >= 1000 && change.table == parent))
            continue;
        come += change.recordsCome;
        changed += change.changedRecords;
    }
    if (changed > 0)
        return RowRecord::Held;
    return come > 0 ? RowRecord::None : RowRecord::Unknown;
}

// How far the edits of a run reached in an editable column of a sheet.
struct ColumnReach
{
    bool withRecord = false;
    bool withoutRecord = false;

    bool needs(RowRecord record) const
    {
        return record == RowRecord::Held ? !withRecord : !withoutRecord;
    }
};

// The keys of the second grid's columns in a sheet's reach: its column c
// is counted as kSecondGridColumns + c.
constexpr int kSecondGridColumns = 1000;

// Every editable column a sheet showed over the run's pages, and the edits
// made on it.
struct SheetReach
{
    QMap<int, ColumnReach> columns;
    int edits = 0;
};

// Editable columns an edit cannot reach on a row with a record, or on one
// without, each with the reason.
constexpr int kEveryColumn = -1;

struct ColumnNotReached
{
    int mmc;
    // kEveryColumn: each editable column of the sheet.
    int col;
    RowRecord record;
    const char* reason;
};

constexpr const char* kHalfATime = "an hour and a minute make one time: one typed alone on a row "
                                   "without a record is refused as half of it";
constexpr const char* kPairStoredWhole =
    "a pair is stored whole: its first number typed alone on a row without a record is refused as "
    "half of it, and its second takes typing only beside a first";
constexpr const char* kMinuteAfterHour = "an alarm's minute takes typing only beside its hour, "
                                         "and a row without a record shows no hour";
constexpr const char* kTextBesidePort = "a forward's text takes typing only beside its port, and a "
                                        "row without a record shows no port";
constexpr const char* kSecondNumberOfATriple =
    "a UCD option's second number takes typing only beside its first, or under the option's "
    "third word, and a group without a record shows its first word and no first number";
constexpr const char* kHourSetsMinute =
    "an hour typed sets the minute beside it to 0, which a row "
    "without a record shows blank: it never changes alone there";
constexpr const char* kNoFunction = "a key without a record has no function, and an extension "
                                    "typed beside no function is cleared: it takes none";
constexpr const char* kNoFirstPort = "a group is stored with its first port: a further port typed "
                                     "on a row without a group is refused";
constexpr const char* kBandMinuteAfterHour =
    "a band's minute takes typing only beside its hour, and a band without a record shows no hour";
constexpr const char* kKindBesideDestination =
    "a destination typed writes its kind word in the hidden column before it, which a row "
    "without a record shows blank: it never changes alone there";
constexpr const char* kPairsStayMutual =
    "pairs stay mutual: a partner typed or chosen (a station of another row) names the row back "
    "on the partner's row and lets go the row that named it before, so a row changes alone only "
    "beside a partner that names it already, one-sided, which the sheet's rule never leaves";

const QList<ColumnNotReached> kColumnsNotReached = {
    {860, kEveryColumn, RowRecord::None,
     "the system options are one record every file holds from its making on: no row is without "
     "it"},
    {847, kEveryColumn, RowRecord::None,
     "every save, an untouched one too, stores the sheet's one record with the selector's entry: "
     "a changed cell never stands on a row without it"},
    {833, kEveryColumn, RowRecord::None,
     "an entry is stored only with its four octets: one typed alone on a blank row is refused"},
    {201, kEveryColumn, RowRecord::None,
     "a tenant always holds a passcode: a save stores the built-in default for an empty one"},
    {101, kEveryColumn, RowRecord::Held,
     "a stored passcode shows masked, and a masked cell is not typed over"},
    // 219's times, and 303's further ports.
    {219, 1, RowRecord::None, kHalfATime},
    {219, 2, RowRecord::None, kHalfATime},
    {219, 4, RowRecord::None, kHalfATime},
    {219, 5, RowRecord::None, kHalfATime},
    {219, 6, RowRecord::None, kHalfATime},
    {219, 7, RowRecord::None, kHalfATime},
    {219, 8, RowRecord::None, kHalfATime},
    {219, 9, RowRecord::None, kHalfATime},
    {219, 10, RowRecord::None, kHalfATime},
    {219, 11, RowRecord::None, kHalfATime},
    {219, 12, RowRecord::None, kHalfATime},
    {219, 13, RowRecord::None, kHalfATime},
    {219, 14, RowRecord::None, kHalfATime},
    {219, 15, RowRecord::None, kHalfATime},
    {303, 1, RowRecord::None, kNoFirstPort},
    {303, 2, RowRecord::None, kNoFirstPort},
    {303, 3, RowRecord::None, kNoFirstPort},
    {303, 4, RowRecord::None, kNoFirstPort},
    {816, kEveryColumn, RowRecord::None,
     "an empty table puts the selector on its second entry, which locks every row: an edit there "
     "moves the selector first, and the selector's save writes the whole record"},
    {810, kEveryColumn, RowRecord::Held,
     "opens on the system view, and the fills hold the halts of the cards view alone: the "
     "system's own record (no cabinet, no slot) is never there before an edit adds it"},
    {801, kEveryColumn, RowRecord::Held,
     "a stored passcode shows masked, and a masked cell is not typed over"},
    {824, 2, RowRecord::None,
     "a name typed into an entry fills its blank choices and numbers with their starting values, "
     "and a row without a record shows them all blank: the name never changes alone there"},
    {607, 7, RowRecord::None,
     "a destination beside no kind is stored as none, so it takes typing only beside its kind, "
     "and a group without a record shows no kind"},
    // 507's times, each an hour and a minute of a period's start or end.
    {507, kEveryColumn, RowRecord::None, kHalfATime},
    {513, 1, RowRecord::None, kPairStoredWhole},
    {513, 2, RowRecord::None, kPairStoredWhole},
    {112, 4, RowRecord::None, kMinuteAfterHour},
    {112, 8, RowRecord::None, kMinuteAfterHour},
    {112, 12, RowRecord::None, kMinuteAfterHour},
    {102, 9, RowRecord::None, kTextBesidePort},
    {102, 11, RowRecord::None, kTextBesidePort},
    {102, 13, RowRecord::None, kTextBesidePort},
    {102, 15, RowRecord::None, kTextBesidePort},
    {1021, 4, RowRecord::None, kTextBesidePort},
    {1021, 6, RowRecord::None, kTextBesidePort},
    {1021, 8, RowRecord::None, kTextBesidePort},
    {1021, 10, RowRecord::None, kTextBesidePort},
    {997, kEveryColumn, RowRecord::None,
     "the log shows a row for each entry the system sent and the file holds, none for an entry "
     "without a record"},
    {999, kEveryColumn, RowRecord::None,
     "a new file holds a record for every slot of its kind, and the card layout's save completes "
     "the table with any slot a file lacks: every slot the sheet shows has its record"},
    {607, 16, RowRecord::None, kSecondNumberOfATriple},
    {607, 19, RowRecord::None, kSecondNumberOfATriple},
    // 711's hours.
    {711, 1, RowRecord::None, kHourSetsMinute},
    {711, 4, RowRecord::None, kHourSetsMinute},
    {711, 7, RowRecord::None, kHourSetsMinute},
    {711, 10, RowRecord::None, kHourSetsMinute},
    {711, 2, RowRecord::None, kBandMinuteAfterHour},
    {711, 5, RowRecord::None, kBandMinuteAfterHour},
    {711, 8, RowRecord::None, kBandMinuteAfterHour},
    {711, 11, RowRecord::None, kBandMinuteAfterHour},
    // 426's and 733's destinations.
    {426, 7, RowRecord::None, kKindBesideDestination},
    {426, 9, RowRecord::None, kKindBesideDestination},
    {426, 11, RowRecord::None, kKindBesideDestination},
    {426, 13, RowRecord::None, kKindBesideDestination},
    {426, 15, RowRecord::None, kKindBesideDestination},
    {426, 17, RowRecord::None, kKindBesideDestination},
    {733, 11, RowRecord::None, kKindBesideDestination},
    {733, 14, RowRecord::None, kKindBesideDestination},
    {733, 17, RowRecord::None, kKindBesideDestination},
    {733, 20, RowRecord::None, kKindBesideDestination},
    {217, 2, RowRecord::Held, kPairsStayMutual},
    {217, 2, RowRecord::None, kPairsStayMutual},
    {724, kEveryColumn, RowRecord::None,
     "the numbering plan sheet shows a row for each record of the plan, which a new file holds "
     "for every port of its kind: no row is without one"},
    {722, 2, RowRecord::None, kNoFunction},
    {723, 2, RowRecord::None, kNoFunction},
    {746, kEveryColumn, RowRecord::None,
     "a tenant without a record shows no cell: the sheet has no row without one"},
    {760, kEveryColumn, RowRecord::None,
     "a row without a record shows no name, and its options take no typing while the name is "
     "blank; a name typed sets the row's options to their first word, so no cell of such a row "
     "changes alone"},
    {760, 1, RowRecord::Held,
     "a name typed sets the row's eight options to their first word: a name changes alone only "
     "beside options that all show it already"},
    // 854's minute follows its hour.
    {854, 1, RowRecord::Held,
     "an hour typed sets its row's minute to 0: an hour changes alone only beside a minute of 0"},
    {854, 1, RowRecord::None,
     "an hour typed sets its row's minute to 0, and a row without a record shows no minute"},
    {854, 2, RowRecord::None,
     "a minute takes typing only beside an hour, and a row without a record shows none"},
    {218, 1, RowRecord::None,
     "a special port's station number is stored in its record of the numbering plan (724), "
     "which holds one for every port: a changed number never stands on a row without one"},
    {306, 3, RowRecord::None,
     "a port's text takes typing only beside a station number whose port's device takes one, "
     "and a port without a record shows no station"},
    {411, 3, RowRecord::None,
     "an option takes typing only beside a line that carries one, and a port without a record "
     "shows NONE, which carries none"},
    {416, 3, RowRecord::None,
     "a port's trunk number takes typing only beside the ring word Follow Trunk Ring, and a port "
     "without a record shows Normal Ring"},
};

// Sheets whose editable columns the edits do not reach yet over the fills
// of today (no record under a row the sheet shows, or no value a column
// takes), each with the first column the check found unreached: the
// stronger fills are to reach them.
const QList<ListedSheet> kNotYetReached = {
    {724, "kinds with 34: columns 5 and 6 on a row with a record (the fill numbers every port 100 "
          "+ port, so that on these kinds of some 1500 ports every number of three digits is a "
          "station and every longer one begins with one: no number typed is free)"},
};

// A refusal that names another cell of the edited row: a word that cell's
// value no longer fits (607's destination left as a P code under the word
// for a station) is refused for that cell, as the technician is told.
bool refusesAnotherCellOfTheRow(const AppState& state, const Grid& grid, int mmc,
                                const CellChange& cell, const QString& refusal)
{
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
        if (col != cell.col &&
            refusal.contains(textletters::cellPlace(state, grid, mmc, cell.row, col,
                                                    grid.TextMatrix(cell.row, col))))
            return true;
    return false;
}

bool notReachedByDesign(int mmc, int col, RowRecord record)
{
    for (const ColumnNotReached& listed : kColumnsNotReached)
        if (listed.mmc == mmc && (listed.col == kEveryColumn || listed.col == col) &&
            listed.record == record)
            return true;
    return false;
}

// Whether the edits reached a column of a sheet as far as they can: on a
// row with a record and on one without, but where the sheet's rules keep
// one edit from changing it alone there, so that no edit goes on it again.
bool reachedAsFarAsItCan(int mmc, int key, const ColumnReach& reach)
{
    return (reach.withRecord || notReachedByDesign(mmc, key, RowRecord::Held)) &&
           (reach.withoutRecord || notReachedByDesign(mmc, key, RowRecord::None));
}

// Edits of one sheet in a run, at most: its pages once each, and three
// for each editable column, with room for edits that reach no new column.
int editsOfASheet(int pages, int columns)
{
    return std::max(pages, 3 * columns + 6);
}

} // namespace

class EveryOneEditTest : public QObject
{
    Q_OBJECT

private slots:
    void oneEditWritesOneChange_data();
    void oneEditWritesOneChange();
    // After the edits: every editable column of every sheet walked was
    // changed on a row with a record and on one without.
    void everyEditableColumnChanged();

private:
    using FaultNote = std::function<void(const SheetAt& at, const QString& what)>;

    // One page of a sheet as the edits find it: its editable columns, the
    // rows found with a record or without one, the columns in which no
    // cell took a change.
    struct Page
    {
        SheetAt at;
        std::optional<QList<int>> columns;
        QHash<int, RowRecord> rows;
        QSet<int> exhausted;
        bool lost = false;
        // The page shows its rows in the second grid (807's FX record).
        bool second = false;

        // A column's key in the sheet's reach: the second grid's columns
        // are counted apart from the first's.
        int key(int col) const { return second ? kSecondGridColumns + col : col; }
    };
    // What one edit came to.
    struct Edit
    {
        // The window showing the page as saved, for another page.
        SheetWindow* next = nullptr;
        bool changed = false;
        int row = 0;
        RowRecord record = RowRecord::Unknown;
    };

    // The edits of one sheet, from page to page and column to column.
    void editSheet(int position, int mmc, const FaultNote& fault);
    // One cell of column `col` changed on the page shown in `window`,
    // trying `rows` in turn, and saved; the file compared and the sheet
    // opened again at the page.
    Edit editOnePage(SheetWindow* window, int position, const SheetAt& at, int col,
                     const QList<int>& rows, const FaultNote& fault);
    // Picks the page's tenant and group in the open window; false when it
    // cannot.
    bool pickPage(SheetWindow& window, const SheetAt& at);
    // Opens the sheet at the page, or picks it in `window`.
    SheetWindow* showPage(SheetWindow* window, int position, const SheetAt& at);

    Program m_program;
    std::unique_ptr<WrittenTables> m_written;
    QStringList m_stations;
    int m_changed = 0;
    // Whether this row's reach counts: runs at the current version, where
    // every sheet is walked.
    bool m_counting = false;
    // By kind and MMC, what the edits reached over the run's fills.
    QMap<int, QMap<int, SheetReach>> m_reach;
    // The run's kinds, named by the first: the key the reach is counted under.
    int m_runKinds = 0;
    // By MMC and tenant, the edits of a row on a page of that tenant, and
    // those whose save wrote a table that names its tenant: the other
    // tenant's records were looked at.
    QMap<int, QMap<int, QPair<int, int>>> m_tenantReach;
    // The changes of a packed field from a value it held, in a row.
    int m_packedChecked = 0;
};

bool EveryOneEditTest::pickPage(SheetWindow& window, const SheetAt& at)
{
    if (m_program.workspace->activeWindow() != &window)
        return false;
    SheetForm& form = window.form();
    for (const auto& [selector, index] :
         {std::pair<Selector*, int>{&form.cboTenant, at.tenant}, {&form.cboGroup, at.group}}) {
        if (!offersChoice(*selector)) {
            if (index != 0)
                return false;
            continue;
        }
        if (index >= selector->ListCount())
            return false;
        if (selector->ListIndex() != index)
            selector->userPick(index);
    }
    return m_program.workspace->activeWindow() == &window;
}

SheetWindow* EveryOneEditTest::showPage(SheetWindow* window, int position, const SheetAt& at)
{
    if (!window || !pickPage(*window, at)) {
        m_program.workspace->CloseAllSheets();
        window = openAt(m_program, position, at.tenant, at.group);
    }
    m_program.takeMessages();
    return window;
}

void EveryOneEditTest::oneEditWritesOneChange_data()
{
    // Several columns show on the Enhanced and All kinds below 30 alone (the
    // even ones): the new file and the file with gaps stand two kinds apart,
    // so that in this check's turn both fall on such a kind (2 and 4, 6 and
    // 8, 10 and 12) and those columns are changed on rows without a record
    // and with one.
    addKindAndFillRows({Fill::Offered, Fill::Outside, Fill::New, Fill::CardsOnly, Fill::Sparse});
}

EveryOneEditTest::Edit EveryOneEditTest::editOnePage(SheetWindow* window, int position,
                                                     const SheetAt& page, int col,
                                                     const QList<int>& rows, const FaultNote& fault)
{
    Edit edit;
    // What opening the page wrote (a table its sheet fills when empty) is
    // the page's, not the edit's.
    for (const QString& table : m_written->take())
        if (!m_written->unchanged(table))
            m_written->keepAsBefore(table);
    // The page with the entries it shows, as the faults name it.
    SheetAt at = page;
    at.tenantText = window->form().cboTenant.Text();
    at.groupText = window->form().cboGroup.Text();
    // What the page writes on any save is the page's, not the cell's: the
    // change is compared with the file as an untouched save leaves it.
    if (writesOnSomeSave(at.mmc)) {
        window->ExcutetbrChildFunction(SheetWindow::Save);
        m_program.takeMessages();
        for (const QString& table : m_written->take())
            if (!m_written->unchanged(table))
                m_written->keepAsBefore(table);
    }

    // One cell changed to another value it offers and saved. A cell that
    // could not be put back as it was spoils the page, and a save that
    // refuses the value leaves it edited: the page is opened afresh and the
    // search goes on from the next cell.
    Search search;
    std::optional<CellChange> cell;
    std::optional<Saved> saved;
    int refusals = 0;
    int blankRows = 0;
    while (window) {
        Grid& grid = editedGrid(window->form());
        blankRows = blankRowsShown(grid);
        QList<int> inPlace = rows;
        inPlace.removeIf([&](int row) { return !keepsMembersInPlace(grid, at.mmc, row, col); });
        cell = changeACellOf(m_program, grid, m_stations, col, inPlace, search);
        if (cell) {
            saved = saveSheet(m_program, *window);
            if (saved->wentThrough)
                break;
            // A typed value a save refuses is the value's fault; a word of
            // the cell's own list, the save's.
            const QString refusal = saved->said.join(u' ').simplified();
            if (offeredWords(grid, cell->row, cell->col, true).contains(cell->now) &&
                !refusesAnotherCellOfTheRow(m_program.state, grid, at.mmc, *cell, refusal))
                fault(at, cell->name() +
                              QStringLiteral("the save refuses a word the cell offers: ") +
                              refusal);
            else if (qEnvironmentVariableIsSet("EVERY_SHEET_TRACE"))
                qInfo().noquote() << at.name() + u' ' + cell->name() + QStringLiteral("refused: ") +
                                         refusal;
            if (++refusals == kSavesRefused) {
                cell.reset();
                break;
            }
            // A refusal that names the cell's form ("such as V1.05") has the
            // same cell tried again with that form first, once. A station
            // number of the plan refused (another port's, as a number changed
            // in its last digit most often is) is tried again as a new one.
            QStringList form = valuesOfItsForm(cell->was, saved->said);
            if (form.isEmpty() && m_stations.contains(cell->was))
                form << newStationNumber(m_stations, cell->was.size());
            form.removeAll(QString());
            if (!form.contains(cell->now) && !form.isEmpty()) {
                search.formOfRefusal = form;
                --search.skipped;
            }
        } else if (!search.spoiled) {
            break;
        }
        cell.reset();
        m_program.workspace->CloseAllSheets();
        window = openAt(m_program, position, at.tenant, at.group);
        m_program.takeMessages();
    }
    if (!cell || !window) {
        m_program.workspace->CloseAllSheets();
        return edit;
    }
    ++m_changed;
    edit.changed = true;
    edit.row = cell->row;
    const QString where = cell->name();
    for (const QString& message : saved->said)
        fault(at, where + QStringLiteral("save said: ") + message.simplified());
    // What the sheet shows once saved: the save may write cells of its own
    // (a device code beside the type chosen).
    const Shown edited(editedGrid(window->form()));
    const int allEntries = entriesOfAllEntry(m_program.state, window->form());
    const bool onAllEntry = allEntries > 0;
    const std::optional<int> tenant = tenantOfPage(m_program.state, window->form());
    m_program.workspace->CloseAllSheets();
    // What the save did to a table beside the cell's change that it must
    // leave: told unless the sheet is listed as not mended yet.
    const auto leftAlone = [&](const QString& table, const QString& what) {
        if (!what.isEmpty() &&
            (notYetMendedChecked() || !listedAt(kHiddenNotYetMended, at.mmc, table)))
            fault(at, where + what);
    };

    // The file holds that change alone, in the records of the page's tenant.
    QList<TableChange> changes;
    bool tenantNamed = false;
    for (const QString& table : m_written->take())
        if (!m_written->unchanged(table)) {
            const WrittenTables::Records records = m_written->records(table);
            if (tenant) {
                leftAlone(table, recordOfAnotherTenant(table, records, *tenant));
                tenantNamed = tenantNamed || namesItsTenant(table, records.fields);
            }
            changes << tableChange(table, records);
        }
    // The numbering plan held in memory follows a plan the save wrote, in
    // a field written beside the cell too: the next page opens afresh once
    // the stored plan is back.
    const bool planWritten =
        std::any_of(changes.cbegin(), changes.cend(),
                    [](const TableChange& change) { return change.table == QLatin1String("724"); });
    changes = withoutFieldsWrittenBeside(at.mmc, m_program.state.gDbVersion, changes);
    edit.record = rowRecordOf(changes, at.mmc);
    for (const TableChange& change : std::as_const(changes))
        leftAlone(change.table, packedPartsCrossed({change}, &m_packedChecked));
    if (tenant) {
        QPair<int, int>& reach = m_tenantReach[at.mmc][*tenant];
        ++reach.first;
        reach.second += tenantNamed;
    }
    // EVERY_SHEET_TRACE set: each edit said, with what its save changed.
    if (qEnvironmentVariableIsSet("EVERY_SHEET_TRACE")) {
        QStringList said;
        for (const TableChange& change : std::as_const(changes))
            said << change.said();
        qInfo().noquote() << at.name() + u' ' + where + said.join(QStringLiteral("; "));
    }
    const bool closesUp = isListed({&kSavesCloseUp}, at.mmc);
    if (closesUp) {
        if (const QString away = entriesTakenAway(changes, blankRows); !away.isEmpty())
            fault(at, where + away);
    } else if (const QString more = moreThanOneCell(
                   changes, allEntries, isListed({&kRowOfAPair}, at.mmc), m_program.state.gWorkDb);
               !more.isEmpty() && !isListed({&kOneCellChangesMore}, at.mmc) &&
               !(isListed({&kEmptyTableWrittenWhole}, at.mmc) && onlyRecordsCome(changes))) {
        fault(at, where + more);
    }
    // Opened again, it shows the change and everything else as it showed
    // once saved.
    SheetWindow* again = openAt(m_program, position, at.tenant, at.group);
    const QStringList said = m_program.takeMessages();
    if (!again) {
        fault(at, where + QStringLiteral("does not open again: ") + said.join(u' '));
        return edit;
    }
    const bool zerosDropped = isListed({&kShownWithoutLeadingZero}, at.mmc);
    Grid& reopenedGrid = editedGrid(again->form());
    // The sheet's rows in the order they showed once saved, where the
    // display sorts them by the changed column.
    const Shown inOrder =
        &reopenedGrid == &again->form().grdForm
            ? inRowOrderOf(Shown(reopenedGrid), edited, reopenedGrid.FixedRows(), at.mmc, cell->col)
            : Shown(reopenedGrid);
    const Shown reopened = zerosDropped ? withoutLeadingZeros(inOrder) : inOrder;
    if (planWritten)
        m_program.workspace->CloseAllSheets();
    edit.next = planWritten ? nullptr : again;
    // What a list shows once closed up is its own order.
    if (closesUp || isListed({&kShownOtherwiseOnceSaved}, at.mmc))
        return edit;
    const QString now = reopened.at(cell->row, cell->col).trimmed();
    const QString typed = zerosDropped ? withoutLeadingZero(cell->now) : cell->now;
    // A row the save gave a record shows it.
    Shown expected = zerosDropped ? withoutLeadingZeros(edited) : edited;
    if (edit.record == RowRecord::None) {
        if (isListed({&kRowShownOnceWritten}, at.mmc))
            expected = withRowOf(expected, reopened, cell->row);
        takeCellsShownOnceWritten(expected, reopened, at.mmc, cell->row, cell->col);
    }
    if (now != typed && !(onAllEntry && isListed({&kAllEntryShownOtherwise}, at.mmc)))
        fault(at, where + QStringLiteral("opened again, the cell shows \"%1\"").arg(now));
    else if (const QString other = expected.firstOtherDifference(reopened, cell->row, cell->col,
                                                                 Shown::Hidden::Passed);
             !other.isEmpty())
        fault(at, where + QStringLiteral("opened again, ") + other);
    return edit;
}

void EveryOneEditTest::editSheet(int position, int mmc, const FaultNote& fault)
{
    // The pages the sheet offers, as it opens.
    QList<Page> pages;
    SheetWindow* window = m_program.open(position);
    if (window) {
        SheetForm& form = window->form();
        const int tenants = offersChoice(form.cboTenant) ? form.cboTenant.ListCount() : 1;
        const int groups = offersChoice(form.cboGroup) ? form.cboGroup.ListCount() : 1;
        for (int tenant : pagesOf(tenants))
            for (int group : pagesOf(groups))
                pages << Page{SheetAt{mmc, tenant, group, {}, {}}, {}, {}, {}, false, false};
    }
    m_program.takeMessages();
    // A list that closes up is edited once a page: which of its rows held
    // a record its save does not tell.
    const bool closesUp = isListed({&kSavesCloseUp}, mmc);
    SheetReach unreached;
    SheetReach& reach = closesUp ? unreached : m_reach[m_runKinds][mmc];
    // The page the window shows, -1 for none, and whether it shows it as
    // the file holds it: after an edit it shows the page as saved, over the
    // file put back.
    int shownPage = -1;
    bool fresh = false;
    // Each column's edits so far, which turn the rows tried first.
    QHash<int, int> turns;
    int edits = 0;
    // Whether a page has an editable column left that an edit may reach
    // further, or has not been looked at yet.
    const auto leftOn = [&reach, mmc](const Page& page) {
        if (page.lost)
            return false;
        if (!page.columns)
            return true;
        return std::any_of(page.columns->cbegin(), page.columns->cend(), [&](int col) {
            return !page.exhausted.contains(col) &&
                   !reachedAsFarAsItCan(mmc, page.key(col), reach.columns.value(page.key(col)));
        });
    };
    for (int step = 0; !pages.isEmpty(); ++step) {
        // Each page once; then on, while a column is left to reach, in the
        // runs that count what the edits reached.
        if (step >= pages.size() &&
            (!m_counting || closesUp ||
             edits >= editsOfASheet(int(pages.size()), int(reach.columns.size())) ||
             std::none_of(pages.cbegin(), pages.cend(), leftOn)))
            break;
        if (step >= 2 * editsOfASheet(int(pages.size()), int(reach.columns.size())) + pages.size())
            break;
        const int index = step % int(pages.size());
        Page& page = pages[index];
        if (page.lost || (step >= pages.size() && !leftOn(page)))
            continue;
        if (!window || shownPage != index || !fresh) {
            if (window && shownPage == index)
                m_program.workspace->CloseAllSheets();
            window = showPage(window && shownPage != index ? window : nullptr, position, page.at);
            shownPage = window ? index : -1;
            fresh = true;
        }
        if (!window) {
            page.lost = true;
            continue;
        }
        Grid& grid = editedGrid(window->form());
        if (!page.columns) {
            page.second = &grid == &window->form().grdToll;
            page.columns = editableColumns(grid);
            for (int col : std::as_const(*page.columns))
                if (!reach.columns.contains(page.key(col)))
                    reach.columns.insert(page.key(col), {});
        }
        // The next column, turning from visit to visit, that an edit has not
        // reached on a row with a record and on one without; on a page
        // that offers none, its first column that takes a change.
        std::optional<int> col;
        const QList<int>& columns = *page.columns;
        // The turn is the page's own count of visits, so that each page
        // turns through its columns however many pages the sheet has; each
        // page starts from a column of its own, so that the pages of a
        // visit spread over the columns rather than all edit the one that
        // only a row the pages lack (a record, or none) would complete.
        const int visit = step / int(pages.size());
        for (int i = 0; i < columns.size() && !col; ++i) {
            const int candidate = columns.at((visit + index + i) % columns.size());
            if (!page.exhausted.contains(candidate) &&
                !reachedAsFarAsItCan(mmc, page.key(candidate), reach.columns[page.key(candidate)]))
                col = candidate;
        }
        for (int i = 0; i < columns.size() && !col; ++i)
            if (!page.exhausted.contains(columns.at(i)))
                col = columns.at(i);
        if (!col)
            continue;
        // The rows tried: first those found with what the column still
        // needs (a record, or none), then those not tried yet, from a row
        // that turns with the column's edits, and those found with what it
        // has reached last.
        const ColumnReach& columnReach = reach.columns[page.key(*col)];
        const QList<int> shown = shownRows(grid);
        QList<int> rows;
        QList<int> untried;
        QList<int> reached;
        const int turn = turns[page.key(*col)]++;
        for (int i = 0; i < shown.size(); ++i) {
            const int row = shown.at((turn + i) % shown.size());
            const RowRecord record = page.rows.value(row, RowRecord::Unknown);
            (record == RowRecord::Unknown ? untried
             : columnReach.needs(record)  ? rows
                                          : reached)
                << row;
        }
        rows << untried << reached;
        const Edit edit = editOnePage(window, position, page.at, *col, rows, fault);
        ++edits;
        window = edit.next;
        shownPage = window ? index : -1;
        fresh = false;
        // The next edit starts from the stored file again. A sheet whose
        // selector is a setting of its own (606's size) does not show the
        // file afresh when another entry is picked: it opens again.
        m_written->restoreAll();
        if (window && writesOnSomeSave(mmc)) {
            m_program.workspace->CloseAllSheets();
            window = nullptr;
            shownPage = -1;
        }
        if (!edit.changed) {
            page.exhausted.insert(*col);
            continue;
        }
        page.rows.insert(edit.row, edit.record);
        ++reach.edits;
        if (edit.record == RowRecord::None)
            reach.columns[page.key(*col)].withoutRecord = true;
        else
            reach.columns[page.key(*col)].withRecord = true;
    }
    m_program.workspace->CloseAllSheets();
}

void EveryOneEditTest::oneEditWritesOneChange()
{
    QFETCH(int, kind);
    QFETCH(int, fillIndex);
    QFETCH(int, version);
    const Fill fill = Fill(fillIndex);
    const QString full = useCopyOf(m_program, kind, fill, QStringLiteral("edited.wtq"), version);
    m_written = std::make_unique<WrittenTables>(m_program.state.gWorkDb, full);
    m_stations = stationsOfThePlan(m_program.state);
    m_changed = 0;
    // The columns are counted over the kinds the run takes in turn: each
    // fill stands at one of them, and a column is reached on a row with a
    // record in one fill and on a row without one in another.
    m_runKinds = kindsOfRun().constFirst();
    m_counting = version == kCurrentDbVersion;

    FirstFaults faults;
    const FaultNote fault = [&faults](const SheetAt& at, const QString& what) {
        faults.note(QString::number(at.mmc), at.name(), what);
    };
    HiddenReach::instance().clear();
    m_tenantReach.clear();
    m_packedChecked = 0;
    const QMap<int, QMap<int, SheetReach>> reachBefore = m_reach;
    const MmcList list = m_program.state.gMmcList;
    for (int position = 0; position < list.size(); ++position) {
        const int mmc = list.at(position).mmc_no;
        // A sheet that shows no row on the kind has no cell to change.
        if (!inThisPart(position) || excepted(mmc) || !isTheOnlyOneLookedAt(mmc) ||
            showsNoRowOnKind(mmc, kind))
            continue;
        editSheet(position, mmc, fault);
        checkHiddenRecords(*m_written, mmc,
                           [&faults, mmc](const QString& table, const QString& what) {
                               faults.note(QStringLiteral("%1 hidden %2").arg(mmc).arg(table),
                                           QStringLiteral("MMC %1").arg(mmc), what);
                           });
    }
    qInfo("%d cells changed", m_changed);
    qInfo("%d changes of a packed field from a value it held", m_packedChecked);
    // A sheet whose saves write a table that names its tenant (the others
    // list ports or entries that the tenants share) did so from the page of
    // each tenant it offers: each tenant's edits were held to the other's
    // records.
    int tenantSheets = 0;
    for (auto sheet = m_tenantReach.cbegin(); sheet != m_tenantReach.cend(); ++sheet) {
        QStringList never;
        int named = 0;
        for (auto tenant = sheet->cbegin(); tenant != sheet->cend(); ++tenant) {
            named += tenant->second;
            if (tenant->second == 0)
                never << QString::number(tenant.key());
        }
        if (named == 0)
            continue;
        ++tenantSheets;
        if (!never.isEmpty())
            faults.note(QString::number(sheet.key()), QStringLiteral("MMC %1").arg(sheet.key()),
                        QStringLiteral("no edit on the page of tenant %1 wrote a table that names "
                                       "its tenant: the other tenant's records were not looked at "
                                       "from there")
                            .arg(never.join(QStringLiteral(", "))));
    }
    qInfo("%d sheets whose edits on each tenant's page were held to the other tenant's records",
          tenantSheets);
    if (!m_counting)
        m_reach = reachBefore;
    m_written.reset();
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 sheets at fault").arg(faults.size())));
    verifyHiddenRecordsUnderTest();
}

void EveryOneEditTest::everyEditableColumnChanged()
{
    if (m_reach.isEmpty())
        QSKIP("no run at the current version walked a sheet");
    // A run of another country stands on the file with gaps alone: it
    // changes the columns its country shows on rows with a record, while the
    // runs of the new file reach the rows without one.
    const bool rowsWithoutRecordCounted = countryOfRun() == 1;
    FirstFaults faults;
    for (auto kind = m_reach.cbegin(); kind != m_reach.cend(); ++kind) {
        int columns = 0;
        int withRecord = 0;
        int withoutRecord = 0;
        for (auto sheet = kind->cbegin(); sheet != kind->cend(); ++sheet) {
            const int mmc = sheet.key();
            QStringList missed;
            int sheetWith = 0;
            int sheetWithout = 0;
            for (auto column = sheet->columns.cbegin(); column != sheet->columns.cend(); ++column) {
                sheetWith += column->withRecord;
                sheetWithout += column->withoutRecord;
                const QString name = column.key() >= kSecondGridColumns
                                         ? QStringLiteral("second grid column %1")
                                               .arg(column.key() - kSecondGridColumns)
                                         : QStringLiteral("column %1").arg(column.key());
                if (!column->withRecord && !notReachedByDesign(mmc, column.key(), RowRecord::Held))
                    missed << name + QStringLiteral(" on a row with a record");
                if (!column->withoutRecord && rowsWithoutRecordCounted &&
                    !notReachedByDesign(mmc, column.key(), RowRecord::None))
                    missed << name + QStringLiteral(" on a row without one");
            }
            qInfo("kinds with %d MMC %d: %d edits, %d editable columns, %d changed on a row "
                  "with a record, %d on a row without one",
                  kind.key(), mmc, sheet->edits, int(sheet->columns.size()), sheetWith,
                  sheetWithout);
            columns += int(sheet->columns.size());
            withRecord += sheetWith;
            withoutRecord += sheetWithout;
            if (!missed.isEmpty() && (reachListsChecked() || !isListed({&kNotYetReached}, mmc)))
                faults.note(QString::number(mmc),
                            QStringLiteral("kinds with %1 MMC %2").arg(kind.key()).arg(mmc),
                            QStringLiteral("never changed: ") + missed.join(QStringLiteral(", ")));
        }
        qInfo("kinds with %d: %d sheets, %d editable columns, %d changed on a row with a record, "
              "%d on a row without one",
              kind.key(), int(kind->size()), columns, withRecord, withoutRecord);
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 sheets with columns never changed").arg(faults.size())));
}

VARNIK_TEST_MAIN(EveryOneEditTest)
} // namespace every_one_edit_test
#include "every_one_edit_test.moc"
