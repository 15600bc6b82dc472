#include "sheet/validation/number_kind.h"

#include <optional>

#include <QStringList>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/cell_checks.h"
#include "sheet/cell_selection.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_services.h"
#include "sheet/text_letters.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

constexpr int kNumberKindNoCandidate = 2023;
constexpr int kNumberKindErrorTitle = 2024;
constexpr int kNumberKindNotListed = 9592;

const QString kNumberKindPlan = QStringLiteral("724");
const QString kNumberKindPortNo = QStringLiteral("port_no");
const QString kTenantNo = QStringLiteral("tenant_no");
const QString kGroupNo = QStringLiteral("grp_no");
const QString kGroupType = QStringLiteral("type");
const QString kPortOptions = QStringLiteral("207");

// Kinds whose candidates are built in rather than listed by LineType.
constexpr int kGroupsOfLines = 55; // station groups of types 1 and 4
constexpr int kUcdGroups = 74;     // type 2
constexpr int kPortGroups = 224;   // type 3
constexpr int kMarkedPorts = 6011; // ports whose MMC 207 setting is 1

constexpr int kHuntGroupType = 4;
// The ports of this device also answer the station cell of MMC 224.
constexpr int kTenantStationDevice = 18;
// The item of MMC 724 whose special port some station cells also take.
constexpr int kExtraPortItem = 2;

// The P codes a destination may name, in the order they are offered.
QStringList pCodes()
{
    QStringList codes;
    for (int n = 1; n <= 12; ++n)
        codes << QStringLiteral("P%1").arg(n, 2, 10, QLatin1Char('0'));
    return codes;
}

bool blank(const QVariant& number)
{
    return number.isNull() || number.toString().trimmed().isEmpty();
}

// One run of the check: the typed text, the candidates found so far, and
// whether the text has turned out to be one of them.
class KindCheck
{
public:
    KindCheck(SheetContext& context, const QString& text)
        : m_context(context), m_state(context.state), m_text(text)
    {
        const Selector& tenants = context.form.cboTenant;
        m_tenant = tenants.Text().isEmpty() || tenants.ListIndex() < 0 ? 0 : tenants.ListIndex();
        const KindPorts ports = kindPorts(m_state.gSystemKind);
        if (ports.family != 0) {
            m_groupBase = ports.groupBase;
            m_extraPort = ports.specialBase + kExtraPortItem;
        }
    }

    bool accepted() const { return m_accepted; }
    QStringList& candidates() { return m_candidates; }

    // The tenant's station groups of the given types, each by its port.
    void groups(const QList<int>& types)
    {
        if (!m_groupBase)
            return; // a kind without hardware has no group ports
        const QString table = m_state.gSystemKind == 17 || m_state.gSystemKind == 18
                                  ? QStringLiteral("6011")
                                  : QStringLiteral("601");
        auto rows = m_state.gWorkDb.openTable(table, dao::Criteria().eq(kTenantNo, m_tenant));
        if (!rows)
            return;
        for (rows->moveFirst(); !rows->isEOF() && !m_accepted; rows->moveNext()) {
            const QVariant type = rows->value(kGroupType);
            if (type.isNull() || !types.contains(type.toInt()))
                continue;
            // A group's stored number must be the text itself, blanks and all.
            port(*m_groupBase + rows->value(kGroupNo).toInt(), false);
        }
    }

    // The station number of one port: the text accepts it, or it is offered.
    // A port the numbering plan lacks is passed over.
    void port(int portNo, bool trimmedMatch)
    {
        auto rows = m_state.gWorkDb.openTable(kNumberKindPlan,
                                              dao::Criteria().eq(kNumberKindPortNo, portNo));
        if (rows && !rows->isEOF())
            offer(rows->value(stationColumn(m_tenant)), trimmedMatch);
    }

    // The ports marked with setting 1 on MMC 207, in port order.
    void markedPorts()
    {
        auto marks = m_state.gWorkDb.openTable(kPortOptions, {}, {dao::OrderBy{kNumberKindPortNo}});
        if (!marks)
            return;
        for (marks->moveFirst(); !marks->isEOF() && !m_accepted; marks->moveNext()) {
            const QVariant setting = marks->value(1);
            if (!setting.isNull() && setting.toInt() == 1)
                port(marks->value(0).toInt(), true);
        }
    }

    // The numbered ports of the devices a LineType row lists. A kind that
    // has no row for this system lists none.
    void devicesOf(int kind)
    {
        const QList<int> codes = lineTypeDevices(m_context, kind).value_or(QList<int>());
        for (const int code : codes) {
            const std::optional<int> device = listedDevice(m_state.gSystemKind, code);
            if (device)
                devicePorts(*device, false);
            if (m_accepted)
                return;
        }
    }

    void devicePorts(int device, bool trimmedMatch)
    {
        auto ports = numberedPorts(m_state, device, m_tenant);
        if (!ports)
            return;
        for (const ListedPort& port : std::as_const(*ports)) {
            if (m_accepted)
                return;
            offer(port.station, trimmedMatch);
        }
    }

    void extraPort(bool trimmedMatch)
    {
        if (m_extraPort)
            port(*m_extraPort, trimmedMatch);
    }

    // Station numbers are compared in memory, so no typed character can
    // change what the look-up means.
    void offer(const QVariant& number, bool trimmedMatch)
    {
        if (blank(number))
            return;
        const QString stored = number.toString();
        if ((trimmedMatch ? stored.trimmed() : stored) == m_text)
            m_accepted = true;
        else
            m_candidates << stored;
    }

private:
    SheetContext& m_context;
    AppState& m_state;
    const QString m_text;
    int m_tenant = 0;
    std::optional<int> m_groupBase;
    std::optional<int> m_extraPort;
    QStringList m_candidates;
    bool m_accepted = false;
};

// On MMC 303 a number stands once on the sheet: what the other cells
// already hold is not offered again.
void dropUsedOn303(const Grid& grid, int row, int col, QStringList& candidates)
{
    constexpr int kLastNumberCol = 4;
    auto used = [&](const QString& candidate) {
        const QString number = candidate.trimmed();
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            for (int c = 0; c <= kLastNumberCol && c < grid.Cols(); ++c) {
                const bool counts = col == 0 || c == 0 || (c != col && r >= row);
                if (counts && grid.TextMatrix(r, c).trimmed() == number)
                    return true;
            }
        return false;
    };
    candidates.removeIf(used);
}

// The additions by sheet and cell, then by kind: only the first that
// applies. Gives true when the text was taken as a code letter.
bool addByCell(KindCheck& check, Grid& grid, int sheet, int row, int col, int kind, QString& text)
{
    if ((sheet == 743 && col == 3) || kind == 87 || kind == 17) {
        check.groups({kHuntGroupType});
    } else if (sheet == 1021 || (sheet == 102 && col > 7) ||
               ((sheet == 105 || sheet == 306 || sheet == 705) && col == 2)) {
        check.extraPort(true);
    } else if (sheet == 224 && col == 1) {
        check.devicePorts(kTenantStationDevice, true);
    } else if (sheet == 303) {
        dropUsedOn303(grid, row, col, check.candidates());
    } else if (kind == 714) {
        const QString letter = text.toUpper();
        if (letter == u"B" || letter == u"D") {
            grid.setTextMatrix(row, col, letter);
            text = letter;
            return true;
        }
        check.extraPort(false);
        if (!check.accepted())
            check.candidates() << QStringLiteral("B");
    } else if (kind == 607 || kind == 733) {
        check.candidates() << pCodes();
    } else if (kind == 732) {
        check.candidates() << QStringLiteral("B") << QStringLiteral("C") << QStringLiteral("D")
                           << pCodes();
    }
    return false;
}

} // namespace

void CheckNumberOfKind(SheetContext& context, const SheetServices& services, int kind,
                       QString& text)
{
    SheetForm& form = context.form;
    Grid& grid = form.grdForm;
    const int row = grid.Row();
    const int col = grid.Col();
    const int sheet = wholeNumberOf(form.txtMmc);

    KindCheck check(context, text);
    switch (kind) {
    case kGroupsOfLines:
        check.groups({1, kHuntGroupType});
        break;
    case kUcdGroups:
        check.groups({2});
        break;
    case kPortGroups:
        check.groups({3});
        break;
    case kMarkedPorts:
        check.markedPorts();
        break;
    default:
        check.devicesOf(kind);
        break;
    }
    if (check.accepted())
        return;
    if (addByCell(check, grid, sheet, row, col, kind, text) || check.accepted())
        return;

    const QStringList& candidates = check.candidates();
    if (candidates.isEmpty()) {
        // Nothing to choose from: the cell keeps what it had, so no later
        // save stores an empty number in its place.
        const AppState& state = context.state;
        context.ui.messages().inform(GetLangText(state, kNumberKindNoCandidate),
                                     GetLangText(state, kNumberKindErrorTitle),
                                     UserMessages::Icon::Critical);
        grid.setTextMatrix(row, col, form.edit.gOldCellText);
        form.edit.gEditValid = false;
        return;
    }
    // The list says why it opens: the number typed is none of its entries.
    const QString reason =
        textletters::cellPlace(context.state, grid, sheet, row, col, grid.TextMatrix(row, col)) +
        u' ' + GetLangText(context.state, kNumberKindNotListed);
    grid.setTextMatrix(row, col, QString());
    QString gCellSelectionText;
    const std::optional<QString> chosen =
        services.cellPicker
            ? offerCellValues(*services.cellPicker, candidates, gCellSelectionText, reason)
            : std::nullopt;
    if (chosen) {
        grid.setTextMatrix(row, col, *chosen);
        text = *chosen;
    } else {
        grid.setTextMatrix(row, col, form.edit.gOldCellText);
        form.edit.gEditValid = false;
    }
}

void installNumberKindCheck(SheetServices& services)
{
    services.CheckNumberOfKind = [&services](SheetContext& context, int kind, QString& text) {
        CheckNumberOfKind(context, services, kind, text);
    };
}
