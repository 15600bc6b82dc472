// The print to file and the preview of the UCD group sheet 607: nine lines
// a group in the print, by group number in each tenant, for every group the
// sheet shows and every stored one; in the preview
// five fixed lines a shown row, then the columns from 20 four to a line.

#include <algorithm>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "platform/text/conversions.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/clock_texts.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/tenant_records.h"
#include "sheets/mmc600/group_sheet.h"
#include "sheets/mmc600/mmc600_cases.h"
#include "sheets/mmc600/ucd_groups.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc600 {

using namespace ucd;
using printlines::fillLeft;
using printlines::fillRight;

namespace {

// The id under which the print looks up the caption it puts before the group number when a group
// has no station number.
constexpr int kGroupNumberCaption = 0;

// A group without a station number, named by its group number under the
// caption of the column that shows it: "(GROUP 5)".
QString groupName(const QString& caption, const QString& group)
{
    return u'(' + caption + u' ' + group + u')';
}

// An item puts ": " after a label padded to 15, so with a label no longer than that the value
// starts at offset 17 and has 13 of the item's 30 characters.
constexpr int kItemLabel = 15;
constexpr int kPrintItem = 30;
// 23 leaves room for "(", two digits, ":", two digits and ")", seven characters, so a timed item
// comes to the same 30 as the others.
constexpr int kTimeItem = 23;
constexpr int kIndent = 2;
constexpr int kGap = 5;

// The lines of one group in the print file.
class GroupPrint
{
public:
    // The context and the plan are kept as references, so both must outlive the object. The port
    // base depends on the system kind alone and is worked out once; 0 means the kind has no group
    // ports.
    GroupPrint(PrintFileContext& context, const PlanIndex& plan, int tenant)
        : m_context(context), m_plan(plan), m_tenant(tenant),
          m_base(GroupPortBase(context.state.gSystemKind))
    {}

    /// The group's station number; "" when it has none.
    QString station(const QVariantList& record) const
    {
        const QVariant group = recordField(&record, kGroupField);
        // Without this test a base of 0 would turn the group number itself into a port and print
        // some other station's number, and a null group would be read as group 0.
        if (m_base == 0 || group.isNull())
            return QString();
        // A group's port is its number past the base: were the base 500, group 4 would be looked
        // up as port 504.
        return m_plan.number(group.toInt() + m_base, m_tenant);
    }

    /// The lines of the group, headed by `number`, its station number; a
    /// group without one is named by its group number, as its row is.
    void write(const QVariantList& record, const QString& number) const
    {
        auto field = [&record](int position) {
            return recordField(&record, position);
        };
        auto line = [this](const QString& left, const QString& right) {
            // Two items make a line: the indent of 2, the left item padded to 30, a gap of 5, so
            // the right item starts at offset 37.
            m_context.writeLine(QString(kIndent, u' ') + fillLeft(left, kPrintItem) +
                                QString(kGap, u' ') + right);
        };
        auto padded = [](const QString& text) {
            return fillLeft(text, kPrintItem);
        };
        // The option's position also gives its time: hour and minute follow in the next two
        // fields, so 14 takes 15 and 16, and 17 takes 18 and 19. The bracket opened here is closed
        // by time().
        auto timed = [&](int first, int second, int option) {
            return padded(fillLeft(item(pair(first, second), word(field(option), kUnsetOptionWord)),
                                   kTimeItem) +
                          u'(' + time(field(option + 1), field(option + 2)));
        };

        // The caller has already looked up the number to decide whether the group is printed, so
        // it is passed in and an empty one only changes the heading.
        m_context.writeLine(tenantrecords::heading(m_context.state, m_tenant) +
                            (number.isEmpty()
                                 ? groupName(caption(kGroupNumberCaption),
                                             recordField(&record, kGroupField).toString())
                                 : number));
        // Empty fields 2 and 3 print as the sheet shows them, "61" and "62".
        line(item(pair(5, 4), oneBased(field(2), kUnsetFirst)),
             padded(item(pair(7, 6), oneBased(field(3), kUnsetSecond))));
        line(item(caption(8), plain(field(4))), padded(item(caption(10), plain(field(5)))));
        // The destination needs two fields, the value in 6 and its kind in 7, so it gets the whole
        // record and not one field.
        line(item(pair(14, 15), destination(record)), item(pair(17, 18), plain(field(8))));
        line(item(pair(19, 20), plain(field(9))), padded(item(caption(21), plain(field(10)))));
        // Empty options print the words the sheet shows for them.
        line(item(pair(22, 23), word(field(11), kUnsetOptionWord)),
             padded(item(pair(24, 25), word(field(12), kUnsetOptionWord))));
        m_context.writeLine(QString(kIndent, u' ') +
                            item(caption(26), secondDestination(field(kSecondDestField))));
        // Both timed items come padded to 30 already, so only the indent and the gap are added
        // here.
        m_context.writeLine(QString(kIndent, u' ') + timed(29, 30, 14) + QString(kGap, u' ') +
                            timed(35, 36, 17));
        line(item(caption(40), word(field(20), kUnsetLateOptionWord)),
             padded(item(pair(42, 43), word(field(21), kUnsetLateOptionWord))));
    }

private:
    QString caption(int id) const
    {
        return GetItemTextById(m_context.state, m_context.captions, id);
    }
    QString pair(int first, int second) const { return caption(first) + u' ' + caption(second); }
    static QString item(const QString& label, const QString& value)
    {
        return fillLeft(label, kItemLabel) + QStringLiteral(": ") + value;
    }
    static QString plain(const QVariant& value)
    {
        return storedvalue::isEmptyByte(value) ? QString() : QString::number(value.toInt());
    }
    // The stored value counts from 0 and prints from 1, so 0 gives "1". The text for an empty
    // field is printed as given, with nothing added.
    static QString oneBased(const QVariant& value, const QString& whenEmpty)
    {
        return storedvalue::isEmptyByte(value) ? whenEmpty : QString::number(value.toInt() + 1);
    }
    QString word(const QVariant& value, int unset) const
    {
        // A stored code is moved up by 20 to its word id, while `unset` is an id already and must
        // not be moved. Code 1 and an empty field 11 therefore both print word 21.
        const int id = storedvalue::isEmptyByte(value) ? unset : value.toInt() + kOptionOffset;
        return GetItemTextById(m_context.state, m_context.items, id);
    }
    QString none() const { return GetLangText(m_context.state, portsheet::kNoValueText); }
    QString numberOr(std::optional<int> port) const
    {
        // No port and a port without a number in the plan end the same way, as the text for no
        // value.
        const QString number = port ? m_plan.number(*port, m_tenant) : QString();
        return number.isEmpty() ? none() : number;
    }
    QString destination(const QVariantList& record) const
    {
        const QVariant kind = recordField(&record, kDestKindField);
        const QVariant value = recordField(&record, kDestField);
        // The kind is tested before the value is used, because the same stored value means a port,
        // a group or a P code depending on it.
        if (storedvalue::isEmptyByte(kind) || kind.toInt() == kNoDest ||
            storedvalue::isEmptyWord(value))
            return none();
        // P codes must be taken out before the port lookup, as destinationPort gives no port for
        // them and they would print as no value. A stored 0 prints "P01".
        if (kind.toInt() == kPCodeDest)
            return pCode(value.toInt());
        return numberOr(destinationPort(kind.toInt(), value, m_base));
    }
    QString secondDestination(const QVariant& value) const
    {
        if (storedvalue::isEmptyWord(value))
            return none();
        // The common port is a marker with its own text, so it is tested before the value is
        // looked up in the plan. This field has no kind beside it; any other value is taken as a
        // port.
        if (value.toInt() == portsheet::kCommonPort)
            return GetLangText(m_context.state, portsheet::kCommonPortText);
        return numberOr(value.toInt());
    }
    static QString time(const QVariant& hour, const QVariant& minute)
    {
        // An empty hour or minute prints as two blanks, which keeps the colon and the closing
        // bracket in their places.
        auto part = [](const QVariant& value) {
            return storedvalue::isEmptyByte(value) ? QStringLiteral("  ")
                                                   : clocktexts::twoDigits(value.toInt());
        };
        return part(hour) + u':' + part(minute) + u')';
    }

    PrintFileContext& m_context;
    const PlanIndex& m_plan;
    int m_tenant;
    int m_base;
};

// Preview items: a label padded to `label` and the cell, the whole padded
// to `width`.
struct PreviewItem
{
    int label;
    int width;
};
// Both kinds leave seven characters for the cell once the label and ": " are placed: 24 - 17 and
// 20 - 13. Two wide and two narrow items make a line of 88.
constexpr PreviewItem kWide{15, 24};
constexpr PreviewItem kNarrow{11, 20};

QString previewItem(const Grid& grid, int row, int col, const QString& label, PreviewItem kind)
{
    return fillLeft(fillLeft(label, kind.label) + QStringLiteral(": ") +
                        gridprint::cell(grid, row, col),
                    kind.width);
}

QString top(const Grid& grid, int col)
{
    return gridprint::header(grid, col, 0);
}

QString low(const Grid& grid, int col)
{
    return gridprint::header(grid, col, 1);
}

// The heading of a column is spread over two header rows. This joins them with the second row
// first, topLow with the first row first; the calls in previewUcdGroups choose the order for each
// column.
QString lowTop(const Grid& grid, int col)
{
    return low(grid, col) + u' ' + top(grid, col);
}

QString topLow(const Grid& grid, int col)
{
    return top(grid, col) + u' ' + low(grid, col);
}

// The time of an hour and a minute cell: nothing without a minute.
QString previewTime(const Grid& grid, int row, int hourCol)
{
    const QString hour = gridprint::cell(grid, row, hourCol);
    const QString minute = gridprint::cell(grid, row, hourCol + 1);
    // The minute decides whether there is a time at all, so an hour alone shows nothing.
    if (minute.isEmpty())
        return QString();
    const int minutes = int(TextConv::leadingInteger(minute));
    // A minute alone is shown without a colon, "5" as "05". With an hour of "8" the same minute
    // gives "08:05".
    if (hour.isEmpty())
        return minutes >= 10 ? minute : clocktexts::twoDigits(minutes);
    return clocktexts::twoDigits(int(TextConv::leadingInteger(hour))) + u':' +
           clocktexts::twoDigits(minutes);
}

// A UCD group without a record shows the default text of each column: the
// print reads them as the save would store them.
QVariantList defaultRecord(PrintFileContext& context, dao::Recordset& defaults, int tenant,
                           int group)
{
    AppState& state = context.state;
    auto cellText = [&](int col) {
        return GetDefaultValue(state, defaults, col, 1, 1, false).trimmed();
    };
    // Turns a column's default text into the value a record would hold. `less` takes off what the
    // print adds again: a default of "61" in column 2 becomes 60, and oneBased prints "61". An
    // empty default becomes an empty byte.
    auto number = [&](int col, int less = 0) -> QVariant {
        const QString shown = cellText(col);
        if (shown.isEmpty())
            return EmptyByte;
        // The star and hash keys have no digits to read, so they are turned into their codes 10
        // and 11 before the text is read as a number.
        if (shown == u"*")
            return kStarKey;
        if (shown == u"#")
            return kHashKey;
        return int(TextConv::leadingInteger(shown)) - less;
    };
    // Goes back from the shown word to its item id, then to the stored code. A text that matches
    // no item word leaves the field empty, and the print then falls back on its word for an empty
    // option.
    auto word = [&](int col, int offset) -> QVariant {
        const std::optional<int> id = storedvalue::itemIdOf(state, context.items, cellText(col));
        return id ? QVariant(*id - offset) : QVariant(EmptyByte);
    };
    // One place for each position from 0 to 22, so the assignments by position below stay inside
    // the list.
    QVariantList record(kLastField + 1);
    record[kTenantField] = tenant;
    record[kGroupField] = group;
    for (const int col : {2, 3})
        record[col] = number(col, 1);
    for (const int col : {4, 5, 8, 9, 10, 15, 16, 18, 19, 22})
        record[col] = number(col);
    // Column 6 shows the destination's kind.
    record[kDestKindField] = word(6, 0);
    // Without a record there is no destination value, so the print shows the text for none
    // whatever kind the default gives.
    record[kDestField] = EmptyWord;
    // The 20 taken off here is added again when the option is printed, so word 21 is held as code
    // 1.
    for (const int col : {11, 12, 14, 17, 20, 21})
        record[col] = word(col, kOptionOffset);
    // Only the common port can be recognised from the default text; any other text counts as no
    // second destination.
    record[kSecondDestField] =
        cellText(kSecondDestField) == GetLangText(state, portsheet::kCommonPortText)
            ? portsheet::kCommonPort
            : EmptyWord;
    return record;
}

constexpr int kFirstFurtherCol = 20;
constexpr int kFurtherPerLine = 4;

} // namespace

// Goes through the tenants in turn, merging stored and shown groups into one sorted list and
// writing each through GroupPrint. A failed read ends the print with its error, and lines written
// for an earlier tenant stay written.
Result<void> printUcdGroups(PrintFileContext& context, int)
{
    AppState& state = context.state;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    for (int tenant = 0; tenant < kTenants; ++tenant) {
        auto stored = TenantGroups::read(state.gWorkDb, tenant);
        if (!stored)
            return stored.error();
        auto shown = ucdGroupNumbers(state, tenant);
        if (!shown)
            return shown.error();
        // The groups the sheet shows, each with its record or the defaults
        // it shows without one, and the records of groups it no longer
        // shows, those only where the group has a number.
        QList<int> groups = stored->byGroup.keys();
        // Only groups without a record are added, since those with one are already among the keys.
        for (const int group : std::as_const(*shown))
            if (!stored->of(group))
                groups.append(group);
        // Nothing stored and nothing shown: the tenant still gets its heading, with the text for
        // no data behind it.
        if (groups.isEmpty()) {
            context.writeLine(tenantrecords::heading(state, tenant) +
                              GetLangText(state, kNoDataText));
            continue;
        }
        // The keys of a hash come in no fixed order and the shown groups were added at the end, so
        // the order by group number is made here.
        std::sort(groups.begin(), groups.end());
        dao::Recordset defaults = context.info.defaultRows(state, kMmc);
        const GroupPrint print(context, *plan, tenant);
        for (const int group : std::as_const(groups)) {
            const QVariantList* found = stored->of(group);
            const QVariantList record =
                found ? *found : defaultRecord(context, defaults, tenant, group);
            const QString number = print.station(record);
            // A shown group is printed even without a number, under its group number. A stored
            // group that is no longer shown needs a number to be printed.
            if (!number.isEmpty() || shown->contains(group))
                print.write(record, number);
        }
    }
    return {};
}

// Takes its texts from the print grid and not from the table, so the preview follows what the grid
// holds, including which rows and further columns are shown.
Result<void> previewUcdGroups(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    for (const int row : gridprint::shownRows(grid)) {
        auto wide = [&](int col, const QString& label) {
            return previewItem(grid, row, col, label, kWide);
        };
        auto narrow = [&](int col, const QString& label) {
            return previewItem(grid, row, col, label, kNarrow);
        };
        // Column 1 holds the station number; when it is blank the row is named by the group number
        // of column 0, as in the print.
        const QString number = gridprint::cell(grid, row, 1);
        doc.addParagraph(number.isEmpty() ? groupName(top(grid, 0), gridprint::cell(grid, row, 0))
                                          : u'(' + fillRight(number, 4) + u')');
        doc.addParagraph(wide(2, lowTop(grid, 2)) + wide(3, lowTop(grid, 3)) +
                         narrow(4, top(grid, 4)) + narrow(5, top(grid, 5)));
        doc.addParagraph(wide(7, topLow(grid, 7)) + wide(8, lowTop(grid, 8)) +
                         narrow(9, lowTop(grid, 9)) + narrow(10, lowTop(grid, 10)));
        doc.addParagraph(wide(11, topLow(grid, 11)) + wide(12, topLow(grid, 12)) +
                         narrow(13, top(grid, 13)));
        // The first time is padded to 24, the width of a wide item, so column 17 starts at offset
        // 48 like the third item of the lines above.
        doc.addParagraph(wide(14, lowTop(grid, 14)) + fillLeft(previewTime(grid, row, 15), 24) +
                         narrow(17, lowTop(grid, 17)) + previewTime(grid, row, 18));

        printlines::EntryLines further(kFurtherPerLine,
                                       [&doc](const QString& line) { doc.addParagraph(line); });
        for (const int col : gridprint::shownColumns(grid, kFirstFurtherCol)) {
            const QString label = col == kFirstFurtherCol ? top(grid, col) : topLow(grid, col);
            // The place counts the items already added, not the column number, so hidden columns
            // do not upset the widths. The places run narrow, wide, wide, narrow, again 88
            // characters.
            const int place = further.count() % kFurtherPerLine;
            further.add(place == 1 || place == 2 ? wide(col, label) : narrow(col, label));
        }
        // The number of shown columns need not be a multiple of four, so the last, shorter line is
        // closed here before the next row starts.
        further.finish();
    }
    return {};
}

} // namespace mmc600
