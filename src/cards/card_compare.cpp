/*
 * Finds where two databases disagree about the card in a slot or the device on a port, and lists
 * the differences in two grids. Each side is first read whole into ordered maps; load then walks
 * the keys of both and adds a row where the codes differ or one side has no record. Whether any
 * rows follow the headings decides the outcome. A side that cannot be read ends the comparison,
 * puts the reason in the warning and blocks ok. The outcome starts as Same, so it means nothing
 * until load has run.
 */
#include "cards/card_compare.h"

#include <map>
#include <set>
#include <utility>

#include <QFileInfo>

#include "cards/card_table_names.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "sheet/card_catalogue.h"
#include "sheet/sheet_context.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_services.h"

namespace {

using namespace cardtables;

// Stands for an empty slot or port in the maps. A Null on one side and a stored 255 on the other
// therefore count as equal and give no row.
constexpr int kCardCompareNothing = 255;

// These and the headings below are text numbers for GetLangText, not texts.
constexpr int kCardCompareCaption = 200;
constexpr int kFirstWarning = 201; // 201 to 204, one a line
constexpr int kCannotCompare = 9146;
constexpr int kCannotCompareHint = 9147;
constexpr int kNoValue = 10000;

// Headings: the key, then the system's and the file's side.
constexpr int kPositionHeading = 8384;
constexpr int kPortHeading = 8382;
constexpr int kCardHeading = 9143;
constexpr int kDeviceHeading = 9145;
constexpr int kSystemHeading = 352;
constexpr int kFileHeading = 9144;

constexpr int kHeadingHeight = 350;
// Used for both the system's and the file's column, so the card grid comes to 1200 + 1700 + 1700 =
// 4600 and the port grid to 900 + 1700 + 1700 = 4300.
constexpr int kSideWidth = 1700;
constexpr int kCardKeyWidth = 1200;
constexpr int kPortKeyWidth = 900;

using SlotKey = std::pair<int, int>;

// One side's cards by cabinet and slot and devices by port; the first
// record of a key counts, and a Null card or device is none (255).
struct Side
{
    // Pairs sort by cabinet first and slot second, which gives the order of the rows in the card
    // grid.
    std::map<SlotKey, int> cards;
    std::map<int, int> devices;
};

int compareCodeOf(const QVariant& value)
{
    return value.isNull() ? kCardCompareNothing : value.toInt();
}

// Opens a table in the given order and makes sure the columns are there before any row is read, so
// a file with another layout gives an error naming table and column.
Result<dao::Recordset> openChecked(dao::Database& db, const QString& table,
                                   const QStringList& columns, const QList<dao::OrderBy>& order)
{
    auto rows = db.openTable(table, {}, order);
    if (!rows)
        return rows.error();
    for (const QString& column : columns)
        if (rows->fieldIndex(column) < 0)
            return makeError(dao::DaoErrc::FieldNotFound,
                             QStringLiteral("Table %1 has no column %2.").arg(table, column));
    return rows;
}

Result<Side> readSide(dao::Database& db)
{
    // A closed database becomes an ordinary error here, which load can show as the reason.
    if (!db.isOpen())
        return makeError(dao::DaoErrc::NotOpen, QStringLiteral("The file is not open."));
    Side side;
    auto cards =
        openChecked(db, kSlotTable, {kCabinetNo, kSlotNo, kCardId}, {{kCabinetNo}, {kSlotNo}});
    if (!cards)
        return cards.error();
    for (cards->moveFirst(); !cards->isEOF(); cards->moveNext()) {
        const QVariant cabinet = cards->value(kCabinetNo);
        const QVariant slot = cards->value(kSlotNo);
        // A record without a full key cannot be paired and is left out. Without this test a Null
        // would turn into 0, and the record would pass for the one in cabinet 0, slot 0.
        if (!cabinet.isNull() && !slot.isNull())
            side.cards.try_emplace({cabinet.toInt(), slot.toInt()},
                                   compareCodeOf(cards->value(kCardId)));
    }
    auto ports = openChecked(db, kPortTable, {kPortNo, kDeviceId}, {{kPortNo}});
    if (!ports)
        return ports.error();
    for (ports->moveFirst(); !ports->isEOF(); ports->moveNext()) {
        const QVariant port = ports->value(kPortNo);
        if (!port.isNull())
            side.devices.try_emplace(port.toInt(), compareCodeOf(ports->value(kDeviceId)));
    }
    return side;
}

// The keys of both sides, in order.
template <class Key> std::set<Key> keysOf(const std::map<Key, int>& a, const std::map<Key, int>& b)
{
    // The set drops repeats: ports 1 and 2 on one side and 2 and 4 on the other give 1, 2, 4, so
    // load visits each key once.
    std::set<Key> keys;
    for (const auto& [key, value] : a)
        keys.insert(key);
    for (const auto& [key, value] : b)
        keys.insert(key);
    return keys;
}

void layOut(Grid& grid, int keyHeading, int sideHeading, int keyWidth, const AppState& state)
{
    grid.setCols(3);
    grid.setRows(CardCompare::kHeadingRows);
    grid.setFixedRows(CardCompare::kHeadingRows);
    grid.setFixedCols(1);
    // Only fixed cells may merge, so equal texts in the two side columns of a difference stay
    // apart. Column 0 is fixed all the way down, but its keys are unique, so only its two heading
    // cells join.
    grid.setMergeCells(int(GridMerge::FixedOnly));
    grid.setMergeCol(0, true);
    grid.setMergeRow(0, true);
    const int widths[3] = {keyWidth, kSideWidth, kSideWidth};
    for (int col = 0; col < 3; ++col) {
        grid.setColWidth(col, widths[col]);
        grid.setColAlignment(col, GridAlign::CenterCenter);
    }
    grid.setRowHeight(0, kHeadingHeight);
    grid.setRowHeight(1, kHeadingHeight);
    // Equal texts merge: the key down both rows, the side's word over both sides.
    const int headings[2][3] = {{keyHeading, sideHeading, sideHeading},
                                {keyHeading, kSystemHeading, kFileHeading}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            grid.setTextMatrix(row, col, GetLangText(state, headings[row][col]));
}

// What one side shows of a code: the no-value word for none, else its
// name; nothing at all where the side has no record.
template <class Key, class Name>
QString sideText(const std::map<Key, int>& side, const Key& key, const QString& none, Name name)
{
    // An empty cell means the side has no record, while the no-value word means it has one without
    // a card or device. The number 255 never reaches the name lookup.
    const auto found = side.find(key);
    if (found == side.end())
        return QString();
    return found->second == kCardCompareNothing ? none : name(found->second);
}

template <class Key> bool differs(const std::map<Key, int>& a, const std::map<Key, int>& b, Key key)
{
    // A key that one side lacks differs even if the other side's code is 255; its row then shows
    // the no-value word beside an empty cell.
    const auto inA = a.find(key);
    const auto inB = b.find(key);
    if (inA == a.end() || inB == b.end())
        return true;
    return inA->second != inB->second;
}

} // namespace

// Prepares headings and the standard warning only; no database is opened before load. The context
// and services are kept by reference and must outlive this object.
CardCompare::CardCompare(SheetContext& context, ShellServices& services, const QString& systemPath,
                         std::function<void()> backToWorkingCopy)
    : m_context(context), m_services(services), m_systemPath(systemPath),
      m_backToWorkingCopy(std::move(backToWorkingCopy))
{
    const AppState& state = context.state;
    layOut(m_grdCard, kPositionHeading, kCardHeading, kCardKeyWidth, state);
    layOut(m_grdPort, kPortHeading, kDeviceHeading, kPortKeyWidth, state);
    for (int line = 0; line < kWarningLines; ++line)
        m_warning << GetLangText(state, kFirstWarning + line);
}

QString CardCompare::caption() const
{
    return GetLangText(m_context.state, kCardCompareCaption);
}

CardCompare::Outcome CardCompare::load()
{
    AppState& state = m_context.state;
    // Cuts the grids back to their headings, so a repeated call does not add to old rows.
    m_grdCard.setRows(kHeadingRows);
    m_grdPort.setRows(kHeadingRows);

    auto systemDb = dao::Database::open(m_systemPath, dao::OpenMode::ReadOnly);
    // A failure to open is turned into the same kind of result as a failure to read, so one check
    // below handles both.
    Result<Side> system = systemDb ? readSide(*systemDb) : Result<Side>(systemDb.error());
    if (!system) {
        unreadable(QFileInfo(m_systemPath).fileName() + QStringLiteral(": ") +
                   system.error().message);
        return m_outcome;
    }
    // Reads whatever gWorkDb is open on, so it must already be on the user's file; gUserFilePath
    // only supplies the name for the message.
    const Result<Side> file = readSide(state.gWorkDb);
    if (!file) {
        unreadable(QFileInfo(state.gUserFilePath).fileName() + QStringLiteral(": ") +
                   file.error().message);
        return m_outcome;
    }

    const CardCatalogue catalogue(m_context);
    const QString none = GetLangText(state, kNoValue);
    auto cardName = [&catalogue](int id) {
        return catalogue.cardName(id);
    };
    auto deviceName = [&catalogue](int id) {
        return catalogue.deviceName(id);
    };

    for (const SlotKey& key : keysOf(system->cards, file->cards)) {
        if (!differs(system->cards, file->cards, key))
            continue;
        // The row count before growing is the index of the new row: with two heading rows the
        // first difference goes into row 2.
        const int row = m_grdCard.Rows();
        m_grdCard.setRows(row + 1);
        // Cabinets and slots are shown counting from 1: key (0, 3) reads C1 - S4. Port numbers
        // below are shown as stored.
        m_grdCard.setTextMatrix(row, 0,
                                QStringLiteral("C%1 - S%2").arg(key.first + 1).arg(key.second + 1));
        m_grdCard.setTextMatrix(row, 1, sideText(system->cards, key, none, cardName));
        m_grdCard.setTextMatrix(row, 2, sideText(file->cards, key, none, cardName));
    }
    for (const int port : keysOf(system->devices, file->devices)) {
        if (!differs(system->devices, file->devices, port))
            continue;
        const int row = m_grdPort.Rows();
        m_grdPort.setRows(row + 1);
        m_grdPort.setTextMatrix(row, 0, QString::number(port));
        m_grdPort.setTextMatrix(row, 1, sideText(system->devices, port, none, deviceName));
        m_grdPort.setTextMatrix(row, 2, sideText(file->devices, port, none, deviceName));
    }
    // Rows are added only for differences, so two grids with nothing but headings mean the sides
    // agree.
    const bool same = m_grdCard.Rows() == kHeadingRows && m_grdPort.Rows() == kHeadingRows;
    m_outcome = same ? Outcome::Same : Outcome::Differs;
    m_okEnabled = true;
    return m_outcome;
}

void CardCompare::unreadable(const QString& reason)
{
    const AppState& state = m_context.state;
    // Replaces the whole list and keeps it at four entries, one for each label of the window; the
    // reason takes the last.
    m_warning = QStringList{GetLangText(state, kFirstWarning), GetLangText(state, kCannotCompare),
                            GetLangText(state, kCannotCompareHint), reason};
    m_okEnabled = false;
    m_outcome = Outcome::Unreadable;
}

void CardCompare::ok()
{
    // Guards the model itself, whatever the state of the button: after a failed read no upload
    // goes on from here.
    if (!m_okEnabled)
        return;
    // The upload stays pending (gTransferMode 1) on the user's file.
    m_services.showDownloadItems();
}

void CardCompare::close()
{
    // Not tied to okEnabled, since leaving must also work after a failed read. The callback must
    // not be empty, as calling an empty std::function throws.
    m_backToWorkingCopy();
}
