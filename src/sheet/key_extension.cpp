/*
 * Converts key extension values to display text and back. A single table, conversionOf, maps a
 * function code and system kind to a conversion, and text() and value() both switch on it, which
 * keeps the two directions inverse to each other. The constructor loads the applicable item names
 * once and takes over the station plan; later conversions use only these and the system kind noted
 * then. The two free functions at the end build a converter for a single call.
 */
#include "sheet/key_extension.h"

#include "platform/dao/criteria.h"
#include "platform/text/conversions.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_info_cache.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace {

constexpr int kKeyItemsMmc = 7223;
constexpr int kFirstName11 = 400;
constexpr int kLastName11 = 419;
constexpr int kFirstName16 = 420;
constexpr int kStar = 10;

// Function 11 names its extension among items 400-419, 16 among 420 and up.
int nameBase(bool of11)
{
    return of11 ? kFirstName11 : kFirstName16;
}

// The range for 16 has no upper end, while 11 stops just below it. Value 20 of function 11 would
// give id 420, which belongs to 16, and so is refused.
bool isNameOf(bool of11, int id)
{
    return of11 ? id >= kFirstName11 && id <= kLastName11 : id >= kFirstName16;
}

bool smallSystem(int kind)
{
    return kind == 17 || kind == 18;
}

// The extension value of a number: the number the text begins with, halves
// to even; none outside the 16-bit range.
std::optional<int> numberValue(const QString& text)
{
    const auto number = TextConv::leadingIntegerWithin(text, -32768, 32767);
    return number ? std::optional<int>(int(*number)) : std::nullopt;
}

} // namespace

KeyExtensions::KeyExtensions(const AppState& state, SheetInfoCache& info, PlanIndex plan)
    : m_kind(state.gSystemKind), m_plan(std::move(plan))
{
    // The query sets no upper id because the names of function 16 are open-ended; both functions'
    // names share the one list and are told apart by isNameOf.
    dao::Recordset items =
        info.rows(QStringLiteral("item_info"), dao::Criteria()
                                                   .eq(QStringLiteral("mmc_no"), kKeyItemsMmc)
                                                   .ge(QStringLiteral("id"), kFirstName11));
    for (items.moveFirst(); !items.isEOF(); items.moveNext())
        if (rowApplies(state, items))
            m_names.append({items.value(QStringLiteral("id")).toInt(),
                            items.value(QStringLiteral("name")).toString().trimmed()});
}

// The kind changes the result for 70, 73, 74, 81, 82, 85 and 86 alone. Code 86, for instance, is a
// plain number on kind 17 but a place counted from the group base on kind 16. A code not listed is
// a plain number.
KeyExtensions::Conversion KeyExtensions::conversionOf(int function, int kind)
{
    const bool small = smallSystem(kind);
    switch (function) {
    case 11:
        return Conversion::Name11;
    case 16:
        return Conversion::Name16;
    case 17:
    case 22:
    case 55:
    case 87:
    case 92:
    case 97:
    case 99:
    case 121:
    case 200:
    case 201:
        return Conversion::Station;
    case 27:
    case 36:
        return Conversion::Star;
    case 70:
    case 82:
        return small ? Conversion::Station : Conversion::Number;
    case 73:
    case 74:
    case 85:
        return small ? Conversion::Number : Conversion::Station;
    case 81:
        return small ? Conversion::StationFromGroupBase : Conversion::Number;
    case 86:
        return small ? Conversion::Number : Conversion::StationFromGroupBase;
    case 202:
        return Conversion::StationFromGroupBase;
    case 203:
        return Conversion::StationFromKeyBase;
    default:
        return Conversion::Number;
    }
}

// Unlike holdsPort, this also counts the codes whose value is an offset from a base.
bool KeyExtensions::isStation(int function) const
{
    const Conversion conversion = conversionOf(function);
    return conversion == Conversion::Station || conversion == Conversion::StationFromGroupBase ||
           conversion == Conversion::StationFromKeyBase;
}

// Static and given the kind, so it can be asked about a system other than the one a converter was
// built for.
bool KeyExtensions::holdsPort(int function, int kind)
{
    return conversionOf(function, kind) == Conversion::Station;
}

bool KeyExtensions::isName(int function) const
{
    const Conversion conversion = conversionOf(function);
    return conversion == Conversion::Name11 || conversion == Conversion::Name16;
}

// Extension texts always show the tenant-1 number, whatever the sheet shows.
QString KeyExtensions::stationOfPort(int port) const
{
    return m_plan.number(port, 0);
}

QString KeyExtensions::text(int function, int value) const
{
    const KindPorts ports = kindPorts(m_kind);
    // A family of 0 marks a kind without port bases; the codes that count from a base then have no
    // station.
    const bool hasBases = ports.family != 0;
    switch (conversionOf(function)) {
    case Conversion::Name11:
    case Conversion::Name16: {
        const bool of11 = conversionOf(function) == Conversion::Name11;
        // The stored value is an offset into the function's names: 5 for function 16 means item
        // 425. The range check also turns away negative values, such as -1, which would land on
        // 419 among the names of 11.
        const int id = value + nameBase(of11);
        if (!isNameOf(of11, id))
            return QString();
        for (const Name& name : m_names)
            if (name.id == id)
                return name.name;
        return QString();
    }
    case Conversion::Station:
        return stationOfPort(value);
    case Conversion::StationFromGroupBase:
        return hasBases ? stationOfPort(value + ports.groupBase) : QString();
    case Conversion::StationFromKeyBase:
        return hasBases ? stationOfPort(value + ports.keyGroupBase) : QString();
    case Conversion::Star:
        return value == kStar ? QStringLiteral("*") : QString::number(value);
    case Conversion::Number:
        break;
    }
    return QString::number(value);
}

std::optional<int> KeyExtensions::value(int function, const QString& typed) const
{
    const QString text = typed.trimmed();
    const KindPorts ports = kindPorts(m_kind);
    const bool hasBases = ports.family != 0;
    switch (conversionOf(function)) {
    case Conversion::Name11:
    case Conversion::Name16: {
        const bool of11 = conversionOf(function) == Conversion::Name11;
        for (const Name& name : m_names) {
            // The range is checked along with the name, so a name that appears under both
            // functions resolves to the item of the function asked about. Among equal names in one
            // range, the first in table order wins.
            if (isNameOf(of11, name.id) &&
                QString::compare(name.name, text, Qt::CaseInsensitive) == 0)
                return name.id - nameBase(of11);
        }
        return std::nullopt;
    }
    case Conversion::Station:
        // The 0 selects the same tenant as stationOfPort, so a number shown by text() is looked up
        // in the numbering it came from.
        return m_plan.portOf(text, 0);
    case Conversion::StationFromGroupBase:
    case Conversion::StationFromKeyBase: {
        const std::optional<int> port = m_plan.portOf(text, 0);
        if (!port || !hasBases)
            return std::nullopt;
        // Undoes the addition in text(): with a base of 500, port 503 is stored as 3.
        return *port - (conversionOf(function) == Conversion::StationFromGroupBase
                            ? ports.groupBase
                            : ports.keyGroupBase);
    }
    // Text other than "*" is read as a number, so a typed "10" gives the same value as the star.
    case Conversion::Star:
        if (text == u'*')
            return kStar;
        break;
    case Conversion::Number:
        break;
    }
    return numberValue(text);
}

QString GetKeyExtensionText(SheetContext& context, int function, int value)
{
    // If the plan cannot be read, an empty one takes its place, and names and plain numbers still
    // convert.
    auto plan = PlanIndex::read(context.state.gWorkDb);
    return KeyExtensions(context.state, context.info, plan ? std::move(*plan) : PlanIndex())
        .text(function, value);
}

int GetKeyExtensionValue(SheetContext& context, int function, const QString& text)
{
    auto plan = PlanIndex::read(context.state.gWorkDb);
    return KeyExtensions(context.state, context.info, plan ? std::move(*plan) : PlanIndex())
        .value(function, text)
        .value_or(EmptyWord);
}
