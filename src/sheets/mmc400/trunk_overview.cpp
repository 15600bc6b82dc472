// The trunk overview 409, shown only: a row per record whose port has a
// number (tenant 1, else tenant 2, whatever the tenant shown), 80 columns
// of numbers, names, words and station numbers, hidden by the system kind
// and the country. Option columns share the MMC's words, each from its own
// offset; the trunk groups are one bit each, the most significant bit
// first. A port the numbering plan does not hold has no number: its record
// shows no row, a ring destination or music port shows "".

#include <QHash>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/card_catalogue.h"
#include "sheet/plan_index.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc400/mmc400_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc400 {

namespace {

using storedvalue::isEmptyByte;
using storedvalue::isEmptyWord;

constexpr int kDeviceField = 1;
constexpr int kFirstPlaceField = 2; // cabinet, slot, port and tenant, from 0
constexpr int kLastPlaceField = 5;
constexpr int kNameField = 14;
constexpr int kTrunkOverviewNumberField = 15;
constexpr int kCidField = 16;
constexpr int kFirstRingField = 17;
constexpr int kMusicField = 23;
constexpr int kFirstDisaField = 24;
constexpr int kLastDisaField = 29;
constexpr int kFirstGroupField = 30;
constexpr int kFirstGroupCol = 30;
constexpr int kGroups = 50;
constexpr int kCidCol = 16;

// The word offsets of the option fields: 6 PBX line, 7 dial type, 8 to 13
// toll types, 16 CID type.
int optionOffset(int field)
{
    if (field == 6)
        return 10;
    if (field == 7)
        return 20;
    if (field == kCidField)
        return 40;
    return 30;
}

bool isOptionField(int field)
{
    return (field >= 6 && field <= 13) || field == kCidField;
}

// A port's number whatever the tenant: tenant 1's, else tenant 2's.
QString trunkNumber(const PlanIndex& plan, int port)
{
    const QString first = plan.number(port, 0);
    return first.isEmpty() ? plan.number(port, 1) : first;
}

// What a record shows, with the words and names looked up once a display.
class OverviewCells
{
public:
    OverviewCells(SheetContext& context, const PlanIndex& plan)
        : m_words(context.state, storedvalue::itemsOf(context)), m_devices(context), m_plan(plan),
          m_none(GetLangText(context.state, kNoValueText)),
          m_common(GetLangText(context.state, kCommonPortText))
    {}

    void fill(Grid& grid, int row, const dao::Recordset& record, const QString& number)
    {
        auto field = [&record](int position) {
            return position < record.fieldCount() ? record.value(position) : QVariant();
        };
        grid.setTextMatrix(row, 0, number);
        const QVariant device = field(kDeviceField);
        grid.setTextMatrix(row, 1, device.isNull() ? QString() : deviceName(device.toInt()));
        for (int f = kFirstPlaceField; f <= kLastPlaceField; ++f) {
            const QVariant place = field(f);
            grid.setTextMatrix(row, f,
                               isEmptyByte(place) ? QString() : QString::number(place.toInt() + 1));
        }
        for (int f = 6; f <= kCidField; ++f) {
            if (!isOptionField(f))
                continue;
            const QVariant code = field(f);
            grid.setTextMatrix(
                row, f, m_words.text(optionOffset(f) + (isEmptyByte(code) ? 0 : code.toInt())));
        }
        for (const int f : {kNameField, kTrunkOverviewNumberField})
            grid.setTextMatrix(row, f, storedvalue::trimmedText(field(f)));
        for (int f = kFirstRingField; f < kMusicField; ++f)
            grid.setTextMatrix(row, f, stationOf(field(f)));
        const QVariant music = field(kMusicField);
        if (isEmptyWord(music))
            grid.setTextMatrix(row, kMusicField, m_none);
        else if (music.toInt() == kCommonPort)
            grid.setTextMatrix(row, kMusicField, m_common);
        else
            grid.setTextMatrix(row, kMusicField, stationOf(music));
        for (int f = kFirstDisaField; f <= kLastDisaField; ++f) {
            const QVariant code = field(f);
            grid.setTextMatrix(row, f, m_words.text(isEmptyByte(code) ? 0 : code.toInt()));
        }
        for (int group = 0; group < kGroups; ++group) {
            const QVariant bits = field(kFirstGroupField + group / 8);
            const bool member = !bits.isNull() && (bits.toInt() & (0x80 >> (group % 8))) != 0;
            grid.setTextMatrix(row, kFirstGroupCol + group, m_words.text(member ? 1 : 0));
        }
    }

private:
    QString stationOf(const QVariant& stored) const
    {
        const std::optional<int> port = storedvalue::storedPort(stored);
        return port ? trunkNumber(m_plan, *port) : QString();
    }

    QString deviceName(int code)
    {
        auto known = m_deviceNames.constFind(code);
        if (known == m_deviceNames.cend())
            known = m_deviceNames.insert(code, m_devices.deviceName(code).trimmed());
        return *known;
    }

    storedvalue::ItemWords m_words;
    CardCatalogue m_devices;
    const PlanIndex& m_plan;
    QHash<int, QString> m_deviceNames;
    QString m_none;
    QString m_common;
};

void hideFrom(Grid& grid, int first)
{
    for (int col = first; col < grid.Cols(); ++col)
        grid.setColWidth(col, 0);
}

void hideColumns(Grid& grid, std::initializer_list<int> cols)
{
    for (const int col : cols)
        if (col < grid.Cols())
            grid.setColWidth(col, 0);
}

// The columns the system kind and country do not have.
void applyKindLayout(const AppState& state, Grid& grid)
{
    const int kind = state.gSystemKind;
    if (inKinds(kind, 1, 4) || inKinds(kind, 9, 16)) {
        hideFrom(grid, 41);
    } else if (inKinds(kind, 17, 29)) {
        // Two settings of each six, named day and night; no cabinet, slot
        // or tenant; trunk groups 0 to 3.
        hideColumns(grid, {2, 3, 5, 10, 11, 12, 13, 19, 20, 21, 22, 26, 27, 28, 29});
        hideFrom(grid, 34);
        if (grid.FixedRows() > 1) {
            const QString day = GetLangText(state, 9222);
            const QString night = GetLangText(state, 8342);
            for (const int col : {8, 17, 24})
                if (col + 1 < grid.Cols()) {
                    grid.setTextMatrix(1, col, day);
                    grid.setTextMatrix(1, col + 1, night);
                }
        }
    } else if (inKinds(kind, 30, 37)) {
        hideFrom(grid, 60);
    }
    if (state.gCountryCode != 0 && state.gCountryCode != 1)
        hideColumns(grid, {kCidCol});
}

} // namespace

Result<void> displayTrunkOverview(SheetContext& context, int, int, int)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    grid.setRows(grid.FixedRows());
    auto plan = PlanIndex::read(state.gWorkDb);
    auto trunks = state.gWorkDb.openTable(QStringLiteral("409"));
    if (plan && trunks) {
        OverviewCells cells(context, *plan);
        grid.setRows(grid.FixedRows() + trunks->recordCount());
        int row = grid.FixedRows();
        for (; !trunks->isEOF(); trunks->moveNext()) {
            const QVariant port = trunks->value(0);
            const QString number = port.isNull() ? QString() : trunkNumber(*plan, port.toInt());
            if (number.isEmpty())
                continue;
            cells.fill(grid, row++, *trunks, number);
        }
        grid.setRows(row);
    }
    applyKindLayout(state, grid);
    return {};
}

} // namespace mmc400
