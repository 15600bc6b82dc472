/*
 * Keeps the directory of LAN and modem sites and runs the dialog that edits it and picks the link
 * settings. The directory part reads and writes the site table by kind; the form part holds
 * pending choices, loaded from the application state and the settings store by Form_Load and
 * written back by cmdOk_Click. The grid list is rebuilt from the database after a change of kind,
 * an addition or a deletion, so cell edits last only if cmdUpdate_Click stores them first. Adding,
 * deleting or finding an empty directory can change the current site in the application state
 * before OK.
 */
#include "link/site_directory.h"

#include <algorithm>
#include <limits>

#include "link/link_settings.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/settings/registry_store.h"
#include "platform/text/conversions.h"
#include "shell/error_words.h"
#include "shell/lookups.h"
#include "shell/settings.h"
#include "shell/user_messages.h"

namespace {

// Text numbers.
constexpr int kFindTitle = 175;
constexpr int kSiteText = 199;
constexpr int kTelNoText = 210;
constexpr int kIpAddrText = 216;
constexpr int kSiteDirectoryNoNumberText = 2000;
constexpr int kMakeCurrentText = 2001;
constexpr int kNameExistsText = 2002;
constexpr int kNameExistsTitle = 2003;
constexpr int kAddAnywayText = 2004;
constexpr int kNoNameText = 2005;
constexpr int kListAddressText = 2006;
constexpr int kChangedText = 2010;
constexpr int kChangedTitle = 2011;
constexpr int kErrorTitle = 2024;
constexpr int kRangeFromText = 2025;
constexpr int kRangeToText = 2026;
constexpr int kRangeEndText = 2027;
constexpr int kRangeTitle = 2028;
constexpr int kDuplicateText = 2038;
constexpr int kDeleteSiteText = 2243;
constexpr int kDeleteNumberText = 2244;
constexpr int kDeleteQuestion = 2245;
constexpr int kDeleteTitle = 2246;
constexpr int kNotFoundText = 2247;
constexpr int kNotFoundTitle = 2250;
constexpr int kFindNextText = 2251;
constexpr int kFindPrompt = 2364;
constexpr int kRowNumberText = 8344;

const QString kSiteTable = QStringLiteral("comm_info");
// The column names mislead: "address" holds the site's name, and "port" its telephone number or IP
// address.
const QString kNameField = QStringLiteral("address");
const QString kNumberField = QStringLiteral("port");
const QString kKindField = QStringLiteral("kind");

// COMMSETUP values that OK writes.
const QString kLinkKindValue = QStringLiteral("LINKKIND");
const QString kComPortValue = QStringLiteral("COMPORT");
const QString kBaudRateValue = QStringLiteral("BAUDRATE");
const QString kTelNoValue = QStringLiteral("RMTTELNO");
const QString kModemValue = QStringLiteral("SELECTMODEM");
const QString kIpAddrValue = QStringLiteral("IP_Addr");

// The ports offered in the list, COM 1 to COM 16; a stored port may lie outside this range.
constexpr int kPorts = 16;
// Longest texts the key filters let through.
constexpr int kListNameLength = 22;
constexpr int kEntryNameLength = 51;
constexpr int kNumberLength = 21;

// The directory's kind of a link kind's sites: 1 LAN, 2 modem, none for the
// direct line.
std::optional<int> siteKind(LinkKind kind)
{
    // These numbers are stored in the kind column, so changing one would cut existing rows off
    // from their list.
    switch (kind) {
    case LinkKind::Lan:
        return 1;
    case LinkKind::Modem:
        return 2;
    case LinkKind::DirectSerial:
        break;
    }
    return std::nullopt;
}

// A row of the directory; a blank name or number is stored as Null.
dao::FieldValues siteRow(const Site& site, int kind)
{
    // Also trims what is stored; a text of blanks alone counts as blank and becomes an invalid
    // QVariant.
    const auto textOrNull = [](const QString& text) {
        const QString trimmed = text.trimmed();
        return trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
    };
    return {{kNameField, textOrNull(site.name)},
            {kNumberField, textOrNull(site.number)},
            {kKindField, kind}};
}

// Takes key codes as well as characters, and accepts the ASCII digits only.
bool isDigit(int key)
{
    return key >= '0' && key <= '9';
}

// The number of a part of an address: its leading digits, 0 when it has none.
// Anything above 255 is as bad as 256.
int leadingDigits(const QString& part)
{
    int value = 0;
    for (const QChar ch : part) {
        if (!isDigit(ch.unicode()))
            break;
        // Capping at every step keeps a long row of digits from overflowing: "99999" runs 9, 99,
        // 256, 256, 256. The caller then rejects it as above 255.
        value = std::min(value * 10 + (ch.unicode() - '0'), 256);
    }
    return value;
}

QString joinAddress(const std::array<int, 4>& numbers)
{
    QStringList parts;
    for (const int n : numbers)
        parts << QString::number(n);
    return parts.join(u'.');
}

// An address typed into the site list in the form the link uses: the parts
// ended by "." fill the first numbers, the text after the last "." is always
// the fourth ("10.1" is 10.0.0.1, "1.2.3.4.5" is 1.2.3.5). None when a
// number is above 255 or the text has more than four dots.
std::optional<QString> rewriteListAddress(const QString& text)
{
    const QStringList parts = text.split(u'.');
    // Four dots make five parts, the most that is accepted. split() yields at least one part even
    // for an empty text, so last() below is valid.
    if (parts.size() > 5)
        return std::nullopt;
    std::array<int, 4> numbers{};
    for (int i = 0; i + 1 < parts.size(); ++i)
        numbers[i] = leadingDigits(parts.at(i));
    // Has to follow the loop: with five parts the loop has already filled numbers[3], and the last
    // part replaces it. With fewer than four parts the gaps keep their 0.
    numbers[3] = leadingDigits(parts.last());
    if (std::any_of(numbers.begin(), numbers.end(), [](int n) { return n > 255; }))
        return std::nullopt;
    return joinAddress(numbers);
}

// The four numbers of an address typed into the entry row's mask, whose
// groups hold their digits wherever the user left the blanks ("127.0  .0  .1  "
// as well as "192.168.001.010"). None when a group has no digit.
std::optional<std::array<QString, 4>> maskedGroups(const QString& typed)
{
    const QStringList groups = typed.split(u'.');
    if (groups.size() != 4)
        return std::nullopt;
    std::array<QString, 4> digits;
    for (int i = 0; i < 4; ++i) {
        // Blanks are removed anywhere in a group, so "1 2" reads as 12.
        digits[i] = QString(groups.at(i)).remove(u' ');
        // At most three digits are let through, so a later toInt() cannot overflow. Values from
        // 256 to 999 pass here and are caught by entryAddress().
        if (digits[i].isEmpty() || digits[i].size() > 3 ||
            !std::all_of(digits[i].begin(), digits[i].end(),
                         [](QChar ch) { return isDigit(ch.unicode()); }))
            return std::nullopt;
    }
    return digits;
}

// The result also serves as an index into m_siteAddr, so a kind beyond Lan must not get through.
// The comparison relies on Lan having the highest number of the kinds handled here.
LinkKind linkKindOf(LinkKind stored)
{
    // A stored kind the dialog has no button for counts as the direct line.
    return quint8(stored) <= quint8(LinkKind::Lan) ? stored : LinkKind::DirectSerial;
}

} // namespace

// --- the directory ----------------------------------------------------------

Result<QList<Site>> SiteDirectory::sites(LinkKind kind) const
{
    // The direct line has no directory: it yields an empty list, not an error.
    const auto dirKind = siteKind(kind);
    if (!dirKind)
        return QList<Site>{};
    auto rows = m_db.openTable(kSiteTable, dao::Criteria().eq(kKindField, *dirKind));
    if (!rows)
        return rows.error();
    QList<Site> found;
    // Columns are read by position, 0 as the name and 1 as the number, so the table's column order
    // matters. A Null reads as an empty text.
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
        found.append({rows->value(0).toString(), rows->value(1).toString()});
    return found;
}

// For the direct line this stores nothing and still reports success. Duplicates are not looked
// for; the callers decide about them.
Result<void> SiteDirectory::add(LinkKind kind, const Site& site)
{
    const auto dirKind = siteKind(kind);
    if (!dirKind)
        return {};
    auto added = m_db.insertRow(kSiteTable, siteRow(site, *dirKind));
    if (!added)
        return added.error();
    return {};
}

// Deletes the first row whose name and number both match, so a second identical row stays. The
// result is false when nothing matched, and an error only when the database refused.
Result<bool> SiteDirectory::remove(LinkKind kind, const Site& site)
{
    const auto dirKind = siteKind(kind);
    if (!dirKind)
        return false;
    auto rows = m_db.openTable(kSiteTable, dao::Criteria().eq(kKindField, *dirKind));
    if (!rows)
        return rows.error();
    // Both sides are trimmed, and a Null column reads as empty, so a site stored with a blank
    // number can still be matched. Case counts.
    const bool found = rows->findFirst([&site](const dao::Recordset& row) {
        return row.value(0).toString().trimmed() == site.name.trimmed() &&
               row.value(1).toString().trimmed() == site.number.trimmed();
    });
    if (!found)
        return false;
    if (auto removed = rows->remove(); !removed)
        return removed.error();
    return true;
}

// Swaps all rows of one kind for the given list; rows of the other kind stay untouched.
Result<void> SiteDirectory::replace(LinkKind kind, const QList<Site>& sites)
{
    const auto dirKind = siteKind(kind);
    if (!dirKind)
        return {};
    // The delete and the inserts belong together: commit is reached only if all of them succeeded,
    // and an early return leaves the transaction uncommitted.
    auto tx = m_db.transaction();
    if (!tx)
        return tx.error();
    if (auto cleared = m_db.deleteRows(kSiteTable, dao::Criteria().eq(kKindField, *dirKind));
        !cleared)
        return cleared.error();
    for (const Site& site : sites) {
        auto added = m_db.insertRow(kSiteTable, siteRow(site, *dirKind));
        if (!added)
            return added.error();
    }
    return tx->commit();
}

// --- the dialog ---------------------------------------------------------------

LinkSetupForm::LinkSetupForm(AppState& state, RegistryStore& store, UserMessages& messages)
    : m_state(state), m_store(store), m_messages(messages), m_directory(state.gLinkInfoDb)
{
    // The list starts with its header row alone; site rows are numbered from 1, so row 0 is never
    // a site.
    grdModem.setCols(3);
    grdModem.setRows(1);
    grdModem.setFixedRows(1);
    grdModem.setFixedCols(1);
    grdModem.setColWidth(kRowNumberCol, 500);
    grdModem.setColWidth(kNameCol, 3950);
    grdModem.setColWidth(kNumberCol, 2000);
    for (int col = 0; col < 3; ++col) {
        grdModem.setColAlignment(col, GridAlign::CenterCenter);
        // The headers stay centred when the site columns are aligned left.
        grdModem.Select(0, col);
        grdModem.setCellAlignment(GridAlign::CenterCenter);
    }
    grdModem.setTextMatrix(0, kRowNumberCol, text(kRowNumberText));
    grdModem.setTextMatrix(0, kNameCol, text(kSiteText));
    grdModem.setEditable(GridEditable::KbdMouse);

    // The entry grid has no header: its two rows are the name and the number of a new site, with
    // the captions in the fixed column 0.
    grdLan.setCols(2);
    grdLan.setRows(2);
    grdLan.setFixedRows(0);
    grdLan.setFixedCols(1);
    grdLan.setColWidth(0, 1200);
    grdLan.setColWidth(kEntryValueCol, 5500);
    grdLan.setColAlignment(0, GridAlign::CenterCenter);
    grdLan.setColAlignment(kEntryValueCol, GridAlign::CenterCenter);
    grdLan.setTextMatrix(kEntryNameRow, 0, text(kSiteText));
    grdLan.setEditable(GridEditable::KbdMouse);

    GridEvents& list = grdModem.events();
    // A click on the header leaves no site row under the cursor and so turns the site commands
    // off.
    list.click = [this] {
        setSiteCommands(cursorSiteRow().has_value());
    };
    list.keyDown = [this](int& keyCode, int) {
        listKeyDown(keyCode);
    };
    // Kept so that listAfterEdit can put the text back when it refuses the new one.
    list.beforeEdit = [this](int row, int col, bool&) {
        m_oldCellText = grdModem.TextMatrix(row, col);
    };
    list.keyPressEdit = [this](int, int col, int& key) {
        listKeyPress(col, key);
    };
    list.afterEdit = [this](int row, int col) {
        listAfterEdit(row, col);
    };

    GridEvents& entry = grdLan.events();
    // The mask is chosen anew for each edit, because the same cell takes an IP address for LAN and
    // a telephone number for a modem.
    entry.beforeEdit = [this](int row, int, bool&) {
        grdLan.setEditMask(row == kEntryNumberRow && m_kind == LinkKind::Lan ? kAddressMask
                                                                             : QString());
    };
    entry.keyPressEdit = [this](int row, int, int& key) {
        entryKeyPress(row, key);
    };
    entry.afterEdit = [this](int row, int) {
        entryAfterEdit(row);
    };
}

QString LinkSetupForm::text(int number) const
{
    return GetLangText(m_state, number);
}

QString LinkSetupForm::caption() const
{
    return GetLangText(m_state, kCaptionText);
}

void LinkSetupForm::notifyChanged()
{
    if (changed)
        changed();
}

void LinkSetupForm::failed(const Error& error)
{
    m_messages.inform(errorInWords(error), text(kErrorTitle), UserMessages::Icon::Critical);
}

// Points into the application state, so writing through it takes effect without OK. It is null for
// the direct line; callers that dereference it rule that kind out first.
QString* LinkSetupForm::savedSite()
{
    switch (m_kind) {
    case LinkKind::Modem:
        return &m_state.gRemoteTelNo;
    case LinkKind::Lan:
        return &m_state.gIpAddr;
    case LinkKind::DirectSerial:
        break;
    }
    return nullptr;
}

// None while the cursor is on the header or past the last row, as can happen with an empty list.
std::optional<int> LinkSetupForm::cursorSiteRow() const
{
    const int row = grdModem.Row();
    if (row < grdModem.FixedRows() || row >= grdModem.Rows())
        return std::nullopt;
    return row;
}

Site LinkSetupForm::listSite(int row) const
{
    return {grdModem.TextMatrix(row, kNameCol), grdModem.TextMatrix(row, kNumberCol)};
}

void LinkSetupForm::setSiteCommands(bool enabled)
{
    m_siteCommands = enabled;
    notifyChanged();
}

// The caption stands in both grids, so they are changed together.
void LinkSetupForm::setNumberCaption(int textNumber)
{
    m_numberCaption = text(textNumber);
    grdModem.setTextMatrix(0, kNumberCol, m_numberCaption);
    grdLan.setTextMatrix(kEntryNumberRow, 0, m_numberCaption);
}

// --- opening and the kind -----------------------------------------------------

void LinkSetupForm::Form_Load()
{
    // A stored kind outside the known ones is mapped first, so that caption and list agree.
    const LinkKind stored = linkKindOf(m_state.gLinkKind);
    setNumberCaption(stored == LinkKind::Lan ? kIpAddrText : kTelNoText);
    // Indexed by int(kind), so the order must follow the LinkKind values. The direct line's place
    // stays empty.
    m_siteAddr = {QString(), m_state.gRemoteTelNo, m_state.gIpAddr};
    // A negative stored port becomes 0, which stands for no port chosen.
    m_comPort = std::max<int>(m_state.gComPort, 0);
    m_speedText = QString::number(m_state.gBaudRateShown);
    m_modemText = m_state.gSelectModem;
    // Forgets device names chosen earlier, so device() goes back to the stored ones.
    m_devices.clear();
    m_tcpPort = LinkSettings::tcpPort(m_store);
    m_filePort = LinkSettings::filePort(m_store);
    // Needs m_siteAddr filled in, because the list it builds looks up the current site there.
    optLink_Click(stored);
    grdLan.Select(kEntryNameRow, kEntryValueCol);
    // Set after Select, which can end an edit and so run entryAfterEdit.
    m_entryValid = true;
    notifyChanged();
}

void LinkSetupForm::optLink_Click(LinkKind kind)
{
    m_kind = linkKindOf(kind);
    // The pending site of the kind just left stays in its own m_siteAddr entry and is found again
    // on returning.
    DispSiteListIntoGrid();
    // The selected site was one of the other kind's.
    setSiteCommands(false);
}

QStringList LinkSetupForm::portEntries()
{
    QStringList entries;
    for (int port = 1; port <= kPorts; ++port)
        entries << QStringLiteral("COM %1").arg(port);
    return entries;
}

int LinkSetupForm::portIndex() const
{
    // -1 when the port is not in the list. A stored port 20 gives -1 here while portText() still
    // shows "COM 20".
    return m_comPort >= 1 && m_comPort <= kPorts ? m_comPort - 1 : -1;
}

QString LinkSetupForm::portText() const
{
    return m_comPort > 0 ? QStringLiteral("COM %1").arg(m_comPort) : QString();
}

void LinkSetupForm::choosePort(int index)
{
    // Index 0 is COM 1. An index outside the list, such as -1 for no selection, keeps the port as
    // it was.
    if (index >= 0 && index < kPorts)
        m_comPort = index + 1;
    notifyChanged();
}

QString LinkSetupForm::device() const
{
    if (m_comPort < 1)
        return {};
    // A name chosen in this dialog wins over the stored one for the same port.
    return m_devices.value(m_comPort, LinkSettings::serialDevice(m_store, m_comPort));
}

void LinkSetupForm::chooseDevice(const QString& device)
{
    // Kept per port, so switching between ports does not lose a choice. A blank name is ignored
    // and leaves the earlier one.
    if (m_comPort >= 1 && !device.trimmed().isEmpty())
        m_devices.insert(m_comPort, device.trimmed());
    notifyChanged();
}

void LinkSetupForm::chooseTcpPort(int port)
{
    // The range is tested before narrowing to 16 bits; 65536 would otherwise turn into 0.
    if (port >= 1 && port <= std::numeric_limits<quint16>::max())
        m_tcpPort = quint16(port);
    notifyChanged();
}

void LinkSetupForm::chooseFilePort(int port)
{
    // Same range rule as for the TCP port: a value outside 1 to 65535 changes nothing.
    if (port >= 1 && port <= std::numeric_limits<quint16>::max())
        m_filePort = quint16(port);
    notifyChanged();
}

QStringList LinkSetupForm::speedEntries()
{
    return {QStringLiteral("1200"), QStringLiteral("2400"),  QStringLiteral("4800"),
            QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400")};
}

void LinkSetupForm::chooseSpeed(int index)
{
    if (index >= 0 && index < speedEntries().size())
        m_speedText = speedEntries().at(index);
    notifyChanged();
}

QStringList LinkSetupForm::modemEntries()
{
    return {Settings::kDefaultModem, QStringLiteral("Hayes ACCURA External V.92"),
            QStringLiteral("Zoom/Fax Modem 56Kx"), QStringLiteral("Internal Modem")};
}

void LinkSetupForm::chooseModem(int index)
{
    if (index >= 0 && index < modemEntries().size())
        m_modemText = modemEntries().at(index);
    notifyChanged();
}

// --- the site list ------------------------------------------------------------

void LinkSetupForm::DispSiteListIntoGrid()
{
    // The list is rebuilt from the directory; an edit under way goes with it.
    grdModem.cancelEdit();
    // Only the header row is left; the steps below need a directory kind and a saved site, which
    // the direct line lacks.
    if (m_kind == LinkKind::DirectSerial) {
        grdModem.setRows(1);
        m_findEnabled = false;
        notifyChanged();
        return;
    }
    setNumberCaption(m_kind == LinkKind::Lan ? kIpAddrText : kTelNoText);

    // A reference, so clearing it below changes the pending site itself.
    QString& siteAddr = m_siteAddr[int(m_kind)];
    auto sites = m_directory.sites(m_kind);
    // A failed read is reported and then shown as an empty list.
    if (!sites)
        failed(sites.error());
    const QList<Site> shown = sites ? sites.value() : QList<Site>{};
    grdModem.setRows(1 + int(shown.size()));
    // Only a successful read that found nothing clears the current site; after a failed read the
    // empty list proves nothing, so the site is kept. The application state changes at once,
    // without OK.
    if (sites && shown.isEmpty()) {
        siteAddr.clear();
        savedSite()->clear();
    }
    for (int i = 0; i < shown.size(); ++i) {
        grdModem.setTextMatrix(i + 1, kNameCol, shown.at(i).name);
        grdModem.setTextMatrix(i + 1, kNumberCol, shown.at(i).number);
    }

    // The current site is found by its number.
    m_lblAddr.clear();
    m_lblTel.clear();
    // If no row carries the number, both labels stay blank, while the pending site keeps its
    // value.
    if (!siteAddr.isEmpty()) {
        const auto current = std::find_if(shown.begin(), shown.end(), [&](const Site& site) {
            return dao::compareText(site.number.trimmed(), siteAddr.trimmed()) == 0;
        });
        if (current != shown.end()) {
            m_lblAddr = current->name.trimmed();
            m_lblTel = siteAddr;
        }
    }

    const int last = int(shown.size());
    if (last > 0) {
        grdModem.setColAlignment(kNameCol, GridAlign::LeftCenter);
        grdModem.setColAlignment(kNumberCol, GridAlign::LeftCenter);
        // The selection limits the sort to the site rows and names its key column, so it must be
        // set before sorting.
        grdModem.Select(1, kNameCol, last, kNameCol);
        grdModem.sortSelection(GridColSort::GenericAscending);
        // Numbered after the sort, so that the numbers run 1, 2, 3 in the order shown.
        for (int row = 1; row <= last; ++row)
            grdModem.setTextMatrix(row, kRowNumberCol, QString::number(row));
        grdModem.Select(1, kNameCol);
        grdModem.ShowCell(1, kNameCol);
    }
    // Find is offered from eleven sites on.
    m_findEnabled = last >= 11;
    notifyChanged();
}

void LinkSetupForm::listKeyDown(int keyCode)
{
    // Keys typed into an open editor are the edit's, not the list's.
    if (grdModem.isEditing() || !cursorSiteRow())
        return;
    setSiteCommands(true);
    // Enter on a site row takes that site, like the Select command.
    if (keyCode == GridKey::Enter)
        cmdSelect_Click();
}

void LinkSetupForm::listKeyPress(int col, int& key)
{
    // Enter and Backspace always pass, so that an edit at its longest can
    // still be ended or shortened.
    if (key == GridKey::Enter || key == GridKey::Back)
        return;
    // Setting key to 0 drops the key. With 21 characters in the name editor another one passes;
    // with 22 it is dropped.
    const int length = int(grdModem.EditText().size());
    if (col == kNameCol) {
        if (length >= kListNameLength)
            key = 0;
        return;
    }
    // The comma belongs to telephone numbers, so it passes for the modem kind alone.
    const bool comma = key == ',' && m_kind == LinkKind::Modem && length < kNumberLength;
    if (!isDigit(key) && key != '.' && !comma)
        key = 0;
}

// Checks a finished cell and puts the old text back when the new one is blank, a duplicate or no
// usable address. Nothing is written to the database here.
void LinkSetupForm::listAfterEdit(int row, int col)
{
    const QString typed = grdModem.TextMatrix(row, col).trimmed();
    if (typed.isEmpty()) {
        grdModem.setTextMatrix(row, col, m_oldCellText);
        return;
    }
    // Compares within the edited column only, skipping the edited row itself; names are checked
    // against names and numbers against numbers.
    for (int other = 1; other < grdModem.Rows(); ++other) {
        if (other != row && grdModem.TextMatrix(other, col).trimmed() == typed) {
            m_messages.inform(text(kDuplicateText) + QStringLiteral("\r\n") + text(kRowNumberText) +
                                  QString::number(other) + QStringLiteral(" : ") + typed,
                              text(kErrorTitle));
            grdModem.setTextMatrix(row, col, m_oldCellText);
            return;
        }
    }
    if (m_kind == LinkKind::Lan && col == kNumberCol) {
        const auto address = rewriteListAddress(typed);
        if (!address) {
            m_messages.inform(text(kListAddressText));
            grdModem.setTextMatrix(row, col, m_oldCellText);
            return;
        }
        grdModem.setTextMatrix(row, col, *address);
    }
}

void LinkSetupForm::cmdSelect_Click()
{
    // Ends an open edit first, so that the text read below is what the user typed, after
    // listAfterEdit has checked it.
    grdModem.commitEdit();
    const auto row = cursorSiteRow();
    if (!row)
        return;
    m_lblAddr = grdModem.TextMatrix(*row, kNameCol);
    m_lblTel = grdModem.TextMatrix(*row, kNumberCol);
    // Changes the pending site only; the application state and the store wait for cmdOk_Click.
    m_siteAddr[int(m_kind)] = m_lblTel.trimmed();
    notifyChanged();
}

void LinkSetupForm::cmdFind_Click()
{
    grdModem.commitEdit();
    // The prompt is supplied from outside the form; without one there is nothing to search for.
    if (!inputBox)
        return;
    const QString wanted = inputBox(text(kFindPrompt), text(kFindTitle)).trimmed();
    if (wanted.isEmpty())
        return;
    for (int from = 1;;) {
        // Each pass starts below the last match. Yes asks for the next one, and when none is left
        // the not-found message ends the search.
        const int row = grdModem.FindRow(wanted, from, kNameCol, false, false);
        if (row < 0) {
            m_messages.inform(text(kNotFoundText), text(kNotFoundTitle));
            return;
        }
        const Site site = listSite(row);
        const QString found = site.name + QStringLiteral(" : ") + site.number +
                              QStringLiteral("\r\n") + text(kFindNextText);
        if (m_messages.show(found, QString(), UserMessages::Icon::Question,
                            UserMessages::Buttons::YesNo) != UserMessages::Answer::Yes) {
            // Any answer but Yes stops on the site just shown and puts the cursor there.
            grdModem.Select(row, kNameCol);
            grdModem.ShowCell(row, kNameCol);
            notifyChanged();
            return;
        }
        from = row + 1;
    }
}

// Writes the grid, with its cell edits, over the stored list of the kind, then brings the labels
// of the current site into line with the edited rows.
void LinkSetupForm::cmdUpdate_Click()
{
    grdModem.commitEdit();
    if (m_kind == LinkKind::DirectSerial)
        return;
    QList<Site> sites;
    for (int row = 1; row < grdModem.Rows(); ++row)
        sites.append(listSite(row));
    if (auto replaced = m_directory.replace(m_kind, sites); !replaced) {
        failed(replaced.error());
        return;
    }

    // The current site, by its name, else by its number.
    const QString name = m_lblAddr.trimmed();
    const QString number = m_lblTel.trimmed();
    const auto same = [](const QString& stored, const QString& wanted) {
        // An empty label matches nothing; otherwise a site with a blank name or number would be
        // taken for the current one.
        return !wanted.isEmpty() && dao::compareText(stored.trimmed(), wanted) == 0;
    };
    const auto byName = std::find_if(sites.begin(), sites.end(),
                                     [&](const Site& site) { return same(site.name, name); });
    const auto byNumber = std::find_if(sites.begin(), sites.end(),
                                       [&](const Site& site) { return same(site.number, number); });
    // The name goes first, so a site whose number was edited stays current with its new number. If
    // it was renamed, the number still finds it. If neither matches, it is no longer in the list
    // and the labels are cleared.
    if (byName != sites.end()) {
        m_lblTel = byName->number.trimmed();
    } else if (byNumber != sites.end()) {
        m_lblAddr = byNumber->name.trimmed();
    } else {
        m_lblAddr.clear();
        m_lblTel.clear();
    }
    notifyChanged();
}

void LinkSetupForm::cmdDelete_Click()
{
    grdModem.commitEdit();
    const auto row = cursorSiteRow();
    if (!row || m_kind == LinkKind::DirectSerial)
        return;
    // Trimmed copies, as the comparison with the saved site below needs them.
    const Site selected{listSite(*row).name.trimmed(), listSite(*row).number.trimmed()};
    const QString lfCr = QStringLiteral("\n\r");
    const QString question = text(kDeleteSiteText) + QStringLiteral(" : ") + selected.name + lfCr +
                             text(kDeleteNumberText) + QStringLiteral(" : ") + selected.number +
                             lfCr + lfCr + text(kDeleteQuestion);
    if (m_messages.show(question, text(kDeleteTitle), UserMessages::Icon::Question,
                        UserMessages::Buttons::YesNo) != UserMessages::Answer::Yes)
        return;
    // Looks the site up in the database, not in the grid, so an edited row that was not stored
    // with Update may find no match.
    auto removed = m_directory.remove(m_kind, selected);
    if (!removed) {
        failed(removed.error());
        return;
    }

    // The saved current site is gone: the link must not go on using it.
    QString* saved = savedSite();
    // Applies only if a row was really deleted and it matches both the label's name and the saved
    // number. The pointer is valid, since the direct line returned above.
    if (*removed && selected.name == m_lblAddr.trimmed() && selected.number == saved->trimmed()) {
        QString& siteAddr = m_siteAddr[int(m_kind)];
        // A different site chosen but not yet confirmed with OK remains pending.
        if (siteAddr == *saved)
            siteAddr.clear();
        saved->clear();
        // Written to the store at once, so the deleted site does not come back when the dialog is
        // closed without OK.
        Settings::write(m_store, Settings::kCommSetup,
                        m_kind == LinkKind::Modem ? kTelNoValue : kIpAddrValue, QString());
    }
    // Rebuilt even if nothing was deleted, so the grid shows what the database holds.
    DispSiteListIntoGrid();
    setSiteCommands(false);
}

// --- the entry row ------------------------------------------------------------

void LinkSetupForm::entryKeyPress(int row, int& key)
{
    // Enter in either cell adds the site; cmdAdd_Click itself ends the edit.
    if (key == GridKey::Enter) {
        cmdAdd_Click();
        return;
    }
    if (key == '.' || key == GridKey::Back)
        return;
    const int length = int(grdLan.EditText().size());
    if (row == kEntryNameRow) {
        if (length >= kEntryNameLength)
            key = 0;
    } else if (m_kind != LinkKind::Lan) {
        // The mask rules the address; a telephone number takes digits and
        // commas (a pause) up to the width the directory stores.
        if (!((isDigit(key) || key == ',') && length < kNumberLength))
            key = 0;
    }
}

void LinkSetupForm::entryAfterEdit(int row)
{
    // Each finished edit starts out as valid; entryAddress() lowers the flag again when it refuses
    // the address.
    m_entryValid = true;
    // A blank address is not reported here: leaving the cell empty is allowed until cmdAdd_Click
    // asks for a number.
    if (row == kEntryNumberRow && m_kind == LinkKind::Lan &&
        !grdLan.TextMatrix(row, kEntryValueCol).trimmed().isEmpty())
        (void)entryAddress();
}

// Returns the plain address and rewrites the cell in aligned form. On refusal it tells the user,
// empties the cell and clears m_entryValid, so callers just stop without a second message.
std::optional<QString> LinkSetupForm::entryAddress()
{
    const auto groups = maskedGroups(grdLan.TextMatrix(kEntryNumberRow, kEntryValueCol));
    if (!groups) {
        m_messages.inform(text(kListAddressText));
        grdLan.setTextMatrix(kEntryNumberRow, kEntryValueCol, QString());
        m_entryValid = false;
        return std::nullopt;
    }
    std::array<int, 4> numbers{};
    for (int i = 0; i < 4; ++i) {
        numbers[i] = groups->at(i).toInt();
        // A group such as 300 has three digits and so passed maskedGroups; it is refused here with
        // the allowed range.
        if (numbers[i] > 255) {
            m_messages.show(text(kRangeFromText) + QStringLiteral(" 0 ") + text(kRangeToText) +
                                QStringLiteral(" 255 ") + text(kRangeEndText),
                            text(kRangeTitle), UserMessages::Icon::Critical,
                            UserMessages::Buttons::Ok);
            grdLan.setTextMatrix(kEntryNumberRow, kEntryValueCol, QString());
            m_entryValid = false;
            return std::nullopt;
        }
    }
    // Each group's digits stand at its right, as the address is read.
    QStringList shown;
    for (const QString& digits : *groups)
        shown << digits.rightJustified(3, u' ');
    grdLan.setTextMatrix(kEntryNumberRow, kEntryValueCol, shown.join(u'.'));
    return joinAddress(numbers);
}

void LinkSetupForm::cmdAdd_Click()
{
    // The direct line has no directory to add to, and savedSite() would be null below.
    if (m_kind == LinkKind::DirectSerial)
        return;
    // Ends an edit in progress first, so that what is typed counts; an
    // address it refuses was reported there.
    grdLan.Select(kEntryNameRow, kEntryValueCol);
    // The address was refused while the edit ended, and its cell is already empty; going on would
    // bring a second message about a missing number.
    if (!m_entryValid)
        return;
    const QString name = grdLan.TextMatrix(kEntryNameRow, kEntryValueCol).trimmed();
    QString number = grdLan.TextMatrix(kEntryNumberRow, kEntryValueCol).trimmed();
    if (name.isEmpty()) {
        m_messages.inform(text(kNoNameText));
        return;
    }
    if (number.isEmpty()) {
        m_messages.inform(text(kSiteDirectoryNoNumberText));
        return;
    }
    if (m_kind == LinkKind::Lan) {
        // A number typed while the modem kind was chosen is no address.
        const auto address = entryAddress();
        if (!address)
            return;
        // Replaces the padded cell text, so the directory gets the address without blanks.
        number = *address;
    }

    // Read afresh from the database, so names edited in the grid but not stored do not count.
    auto sites = m_directory.sites(m_kind);
    if (!sites) {
        failed(sites.error());
        return;
    }
    // Only the name is compared; a number that is already in the list raises no question.
    const bool exists = std::any_of(sites->begin(), sites->end(), [&name](const Site& site) {
        return dao::compareText(site.name.trimmed(), name) == 0;
    });
    if (exists &&
        !m_messages.askYesNo(text(kNameExistsText) + QStringLiteral("\r\n") + text(kAddAnywayText),
                             text(kNameExistsTitle))) {
        // Only the name is emptied; the number stays for another try under a new name.
        grdLan.setTextMatrix(kEntryNameRow, kEntryValueCol, QString());
        return;
    }
    if (auto added = m_directory.add(m_kind, {name, number}); !added) {
        failed(added.error());
        return;
    }

    if (m_messages.askYesNo(text(kMakeCurrentText))) {
        m_lblAddr = name;
        m_lblTel = number;
        // The pending site and the application state change together here, while the settings
        // store is written by cmdOk_Click.
        m_siteAddr[int(m_kind)] = number;
        *savedSite() = number;
    }
    grdLan.setTextMatrix(kEntryNameRow, kEntryValueCol, QString());
    grdLan.setTextMatrix(kEntryNumberRow, kEntryValueCol, QString());
    // Has to follow the choice above: the rebuild clears the labels and finds the current site
    // again through m_siteAddr.
    DispSiteListIntoGrid();
    setSiteCommands(false);
}

// --- OK and Close -------------------------------------------------------------

void LinkSetupForm::cmdOk_Click()
{
    // Every value goes to the same section of the settings store.
    const auto write = [this](const QString& name, const QString& value) {
        Settings::write(m_store, Settings::kCommSetup, name, value);
    };
    m_state.gLinkKind = m_kind;
    write(kLinkKindValue, QString::number(int(m_kind)));
    // LAN saves its address and ports and returns, so the stored serial and modem values stay as
    // they were.
    if (m_kind == LinkKind::Lan) {
        m_state.gIpAddr = m_lblTel.trimmed();
        write(kIpAddrValue, m_state.gIpAddr);
        write(Settings::kTcpPort, QString::number(m_tcpPort));
        write(Settings::kFilePort, QString::number(m_filePort));
        return;
    }
    // A port's own device is left unnamed, as files without the value have it.
    for (const int port : portsWithNewDevice()) {
        // The list of ports was made before the loop began, so the writes inside it do not disturb
        // the iteration.
        const QString device = m_devices.value(port);
        write(LinkSettings::kComDevice + QString::number(port),
              device == LinkSettings::defaultSerialDevice(port) ? QString() : device);
    }
    m_state.gComPort = qint16(m_comPort);
    // Clamped in 64 bits before narrowing: a text without a usable number cannot leave a negative
    // speed, and an oversized one stops at the 32-bit maximum.
    m_state.gBaudRate = qint32(std::clamp<qint64>(TextConv::leadingInteger(m_speedText), 0,
                                                  std::numeric_limits<qint32>::max()));
    write(kBaudRateValue, QString::number(m_state.gBaudRate));
    write(kComPortValue, QString::number(m_state.gComPort));
    // The telephone number and the modem model are saved for the modem kind only; the direct line
    // leaves them alone.
    if (m_kind == LinkKind::Modem) {
        m_state.gRemoteTelNo = m_lblTel.trimmed();
        write(kTelNoValue, m_state.gRemoteTelNo);
        m_state.gSelectModem = m_modemText;
        write(kModemValue, m_state.gSelectModem);
    }
    m_state.gBaudRateShown = m_state.gBaudRate;
}

// Compares each chosen device with the stored one, so picking the name already in force counts as
// no change. Sorting makes the result independent of the container's order.
QList<int> LinkSetupForm::portsWithNewDevice() const
{
    QList<int> ports;
    for (auto it = m_devices.cbegin(); it != m_devices.cend(); ++it)
        if (it.value() != LinkSettings::serialDevice(m_store, it.key()))
            ports.append(it.key());
    std::sort(ports.begin(), ports.end());
    return ports;
}

bool LinkSetupForm::lanPortsChanged() const
{
    return m_tcpPort != LinkSettings::tcpPort(m_store) ||
           m_filePort != LinkSettings::filePort(m_store);
}

bool LinkSetupForm::settingsChanged() const
{
    // Looks only at the settings of the kind chosen: the network ports for LAN, the device names
    // for the serial kinds.
    if (m_kind == LinkKind::Lan ? lanPortsChanged() : !portsWithNewDevice().isEmpty())
        return true;
    if (m_kind != m_state.gLinkKind ||
        TextConv::leadingInteger(m_speedText.trimmed()) != m_state.gBaudRate ||
        m_comPort != m_state.gComPort)
        return true;
    switch (m_kind) {
    case LinkKind::Modem:
        // Only the number is compared, so a site that merely changed its name raises no question.
        return m_lblTel.trimmed() != m_state.gRemoteTelNo;
    case LinkKind::Lan:
        return m_lblTel.trimmed() != m_state.gIpAddr;
    case LinkKind::DirectSerial:
        break;
    }
    return false;
}

void LinkSetupForm::cmdClose_Click()
{
    // The modem model alone is not worth a question.
    if (settingsChanged() &&
        m_messages.show(text(kChangedText), text(kChangedTitle), UserMessages::Icon::Question,
                        UserMessages::Buttons::YesNo) == UserMessages::Answer::Yes)
        cmdOk_Click();
}
