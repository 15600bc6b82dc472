#pragma once

// Files full of stored data, for the checks that walk every sheet: a new
// file of a kind made as File New makes it, cards put in every cabinet
// through the card layout sheet as a technician types them, then every
// table filled from a fixed seed. Each file is built once per run and
// copied wherever a check writes.

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "cards/card_tables.h"
#include "every/written_tables.h"
#include "files/new_file.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/grid/grid_input.h"
#include "platform/settings/program_paths.h"
#include "sheet/card_catalogue.h"
#include "sheet/cell_rules.h"
#include "sheet/sheet_services.h"
#include "sheet/sheet_window.h"
#include "sheet/sheet_workspace.h"
#include "sheet/validation/number_kind.h"
#include "sheet/validation/validation_frame.h"
#include "sheets/mmc100/mmc100_family.h"
#include "sheets/mmc110/mmc110_family.h"
#include "sheets/mmc200/mmc200_family.h"
#include "sheets/mmc300/mmc300_family.h"
#include "sheets/mmc400/mmc400_family.h"
#include "sheets/mmc420/mmc420_family.h"
#include "sheets/mmc500/mmc500_family.h"
#include "sheets/mmc600/mmc600_family.h"
#include "sheets/mmc610/mmc610_family.h"
#include "sheets/mmc700/mmc700_family.h"
#include "sheets/mmc710/mmc710_family.h"
#include "sheets/mmc720/mmc720_family.h"
#include "sheets/mmc730/mmc730_family.h"
#include "sheets/mmc740/mmc740_family.h"
#include "sheets/mmc800/mmc800_family.h"
#include "sheets/mmc810/mmc810_family.h"
#include "sheets/mmc830/mmc830_family.h"
#include "sheets/mmc840/mmc840_family.h"
#include "sheets/mmc850/mmc850_family.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"
#include "shell/mmc_list.h"
#include "shell/program_databases.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"
#include "window_harness.h"

namespace everysheet {

// What the values of the second-level fill are drawn from.
enum class Fill
{
    // What the fields may hold: the words' ids of the table's lists, the
    // type's ends, Null, stations of the plan, texts with a quote, Hangul
    // and the field's full length.
    Offered,
    // Only what the sheets do not offer but the field's type holds: ids no
    // list of the table has, numbers above the lists, stations and ports
    // the plan does not hold.
    Outside,
    // Nothing: the new file as it was made, with its cards and numbers, so
    // that rows without a record are met.
    New,
    // The offered fill with gaps, as real files have them: every other
    // key's record left out, each field that may be Null holding Null in a
    // record, and a record past the last row.
    Sparse,
    // A new file with cards placed through the card layout sheet and
    // nothing else stored: no station numbers, no settings.
    CardsOnly,
};

// The country a run's files stand for: EVERY_SHEET_COUNTRY names it, 1
// when it is not set. Columns that one country shows and another hides
// (425's and 430's last ones) are walked on runs of each.
inline int countryOfRun()
{
    bool named = false;
    const int country = qEnvironmentVariableIntValue("EVERY_SHEET_COUNTRY", &named);
    return named ? country : 1;
}

inline QString fillName(Fill fill)
{
    switch (fill) {
    case Fill::Offered:
        return QStringLiteral("offered");
    case Fill::Outside:
        return QStringLiteral("outside");
    case Fill::Sparse:
        return QStringLiteral("sparse");
    case Fill::CardsOnly:
        return QStringLiteral("cards_only");
    case Fill::New:
        break;
    }
    return QStringLiteral("new");
}

// Every kind the program opens a file of: the kinds of the template's files,
// Kelt500M, Kelt500L, Kelt100 MEM3 and MEM4, Kelt500MP and Kelt500LP, each
// Standard, Enhanced, Hotel and All.
inline const QList<int>& everyKind()
{
    static const QList<int> kinds{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                  13, 14, 15, 16, 30, 31, 32, 33, 34, 35, 36, 37};
    return kinds;
}

// Tables the fill leaves as New and the card layout made them: the file's
// identity, the numbering plan and the card tables.
inline bool keptAsMade(const QString& table)
{
    static const QSet<QString> kept{"file_info", "built_from", "724", "999", "9991", "20000"};
    return kept.contains(table);
}

// Columns that name a record rather than hold a setting, when they lead.
inline bool isKeyColumn(const QString& name)
{
    static const QSet<QString> keys{
        "port_no",  "tenant_no", "entry_no", "cabinet_no", "slot_no",  "key_no",   "keyset",
        "group_no", "grp_no",    "zone_no",  "week_no",    "time_no",  "route_no", "table_no",
        "msg_no",   "item_no",   "timer_no", "tone_no",    "ring_no",  "char_no",  "cos_no",
        "pzk_no",   "text_no",   "seq_no",   "plan_no",    "alarm_no", "feat_no",  "type",
        "item",     "index",     "table",    "prt_port",   "ioport"};
    return keys.contains(name);
}

// What the leading field_00 of a table stands for where it is a key: the
// station port, the tenant or the entry (4331 numbers its entries from
// 300). Elsewhere field_00 holds a setting like any other field.
enum class FieldZeroKey
{
    None,
    Port,
    Tenant,
    Entry,
    EntryFrom300,
    // The cabinet, field_01 the slot (324's gateway slots).
    Cabinet,
};

inline FieldZeroKey fieldZeroKeyOf(int table)
{
    static const QHash<int, FieldZeroKey> keys{
        {110, FieldZeroKey::Port},          {119, FieldZeroKey::Port},
        {120, FieldZeroKey::Port},          {125, FieldZeroKey::Port},
        {300, FieldZeroKey::Port},          {316, FieldZeroKey::Port},
        {400, FieldZeroKey::Port},          {409, FieldZeroKey::Port},
        {417, FieldZeroKey::Port},          {616, FieldZeroKey::Port},
        {822, FieldZeroKey::Port},          {2101, FieldZeroKey::Tenant},
        {508, FieldZeroKey::Tenant},        {513, FieldZeroKey::Tenant},
        {607, FieldZeroKey::Tenant},        {515, FieldZeroKey::Entry},
        {4331, FieldZeroKey::EntryFrom300}, {324, FieldZeroKey::Cabinet},
    };
    return keys.value(table, FieldZeroKey::None);
}

// The pick-list of the cell rules as the checks meet it: closed without a
// choice, as the program's stand-in closes it, with the values it offered
// kept, which a technician reads there and types.
class OfferedPicks : public CellPicker
{
public:
    QString pick(CellSelection& popup) override
    {
        m_offered.clear();
        for (int i = 0; i < popup.lstCellItem.ListCount(); ++i)
            m_offered << popup.lstCellItem.List(i);
        return {};
    }
    QStringList take() { return std::exchange(m_offered, {}); }

private:
    QStringList m_offered;
};

// A program with its databases open, every sheet family and the real cell
// rules, over a working file that the checks put in place.
struct Program
{
    QTemporaryDir dir;
    AppState state;
    FakeShellUi ui;
    RecordingServices shell;
    SheetServices services;
    OfferedPicks picks;
    std::unique_ptr<SheetWorkspace> workspace;

    Program()
    {
        qputenv("VARNIK_DATA_DIR", dir.filePath(QStringLiteral("data")).toUtf8());
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
        if (auto opened = openProgramDatabases(state); !opened)
            qFatal("program databases: %s", qPrintable(opened.error().message));
        installCellRules(services);
        installNumberKindCheck(services);
        installAfterEditValidation(services);
        services.cellPicker = &picks;
        services.fillMissing(ui.scripted);
        workspace = std::make_unique<SheetWorkspace>(state, ui, shell.services, services);
        installCardTables(workspace->hooks());
        // One clock for the sheets and their prints: a sheet that shows the
        // PC's clock prints the same minute.
        workspace->hooks().now = [] {
            return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));
        };
        SheetFamilyRegistry& registry = workspace->registry();
        registerMmc100Family(registry);
        registerMmc200Family(registry);
        registerMmc110Family(registry);
        registerMmc300Family(registry);
        registerMmc400Family(registry);
        registerMmc420Family(registry);
        registerMmc500Family(registry);
        registerMmc600Family(registry);
        registerMmc610Family(registry);
        registerMmc720Family(registry);
        registerMmc850Family(registry);
        registerMmc700Family(registry);
        registerMmc730Family(registry);
        registerMmc710Family(registry);
        registerMmc740Family(registry);
        registerMmc810Family(registry);
        registerMmc800Family(registry);
        registerMmc830Family(registry);
        registerMmc840Family(registry);
    }

    // The list position of an MMC, -1 when the kind has no sheet of it.
    int positionOf(int mmc) const
    {
        for (int i = 0; i < state.gMmcList.size(); ++i)
            if (state.gMmcList.at(i).mmc_no == mmc)
                return i;
        return -1;
    }

    SheetWindow* open(int position)
    {
        state.gSelectedItem = QString::number(position);
        workspace->OpenMmcSheet();
        return workspace->activeWindow();
    }

    // Makes the file at `path` the working file, as File Open leaves it, at
    // the database version `version` (an older one as a system of that
    // version gives it on-line).
    void useFile(const QString& path, int kind, int version = kCurrentDbVersion)
    {
        workspace->CloseAllSheets();
        state.gWorkDb.close();
        auto db = dao::Database::open(path);
        if (!db)
            qFatal("%s: %s", qPrintable(path), qPrintable(db.error().message));
        state.gWorkDb = std::move(*db);
        useOpenFile(kind, version);
    }

    // The same for the working file open now, whose records were put in
    // place on its connection with no sheet open.
    void useOpenFile(int kind, int version = kCurrentDbVersion)
    {
        state.gSystemKind = quint8(kind);
        state.gCountryCode = quint8(countryOfRun());
        state.gOnLine = false;
        state.gUserFilePath = state.gWorkDb.path();
        state.gDbVersion = version;
        if (auto list = MakeMmcList(state, 1, state.gMmcList); !list)
            qFatal("MMC list of kind %d: %s", kind, qPrintable(list.error().message));
    }

    QStringList takeMessages() { return std::exchange(ui.scripted.shown, {}); }

    // Whether a message of a save that went through is a note of what it
    // did, not a refusal: the card layout names the station numbers it
    // leaves on ports no card has, and the kept numbers that other ports
    // took meanwhile. Any other message of such a save is for the checks
    // to look at.
    bool isNoteOfASave(const QString& message) const
    {
        static const int notes[] = {9013, 9015};
        return std::any_of(std::begin(notes), std::end(notes), [&](int number) {
            const QString note = GetLangText(state, number);
            return !note.isEmpty() && message.startsWith(note);
        });
    }

    // Saves the sheet and gives what the save refused. A save that did not
    // go through says why and leaves the status bar unsaid: all its
    // messages are refusals. One that went through may tell what it did (the
    // card layout names numbers left on ports without a card), which is not
    // a refusal; what it wrote is for the caller to check.
    QStringList saveAndTakeRefusals(SheetWindow& window)
    {
        takeMessages();
        ui.statuses.clear();
        window.ExcutetbrChildFunction(SheetWindow::Save);
        const bool wentThrough = !ui.statuses.isEmpty();
        const QStringList said = takeMessages();
        return wentThrough ? QStringList() : said;
    }
};

// A drop-down list's words; none for a cell without one. With `typedToo`
// also those of a list the cell takes typing beside ("|OFF|ON").
inline QStringList offeredWords(Grid& grid, int row, int col, bool typedToo = false)
{
    GridInput input(grid);
    input.click(row, col);
    if (grid.Editable() == GridEditable::None)
        return {};
    input.doubleClick(row, col);
    const QString list = grid.ComboList();
    if (grid.isEditing())
        input.escape();
    if (list.isEmpty() || (list.startsWith(u'|') && !typedToo))
        return {};
    QStringList words = list.split(u'|');
    for (QString& word : words)
        word = word.section(u'\t', 0, 0).trimmed();
    words.removeAll(QString());
    return words;
}

// A fill's turn, which `rotation` gives less the kind: 0 for the file of
// offered records (and the file with gaps made from it), 1 outside, 2 new,
// 3 the cards alone (see cardRotation).
inline int fillTurn(const Program& program, int rotation)
{
    return ((rotation - program.state.gSystemKind) % 4 + 4) % 4;
}

// Whether the fill of `rotation` holds a card of each card sheet: the file
// of offered records shows the sheets' rows with a record, the new file
// the same rows without one.
inline bool holdsEveryCardSheet(const Program& program, int rotation)
{
    return fillTurn(program, rotation) % 2 == 0;
}

// Every card of the file's card list, in an order `rotation` gives (less
// the kind: the fill's turn), so that each fill puts the cards in other slots
// and cabinets
// and the cards the slots cannot all hold are left out in turn.
inline QStringList cardsToPlace(Program& program, int rotation)
{
    const int family = CardCatalogue(program.state, program.workspace->info()).family();
    auto rows = program.state.gSheetInfoDb.openQuery(
        QStringLiteral("SELECT name FROM card_define WHERE syskind = ? ORDER BY rowid"), {family});
    QStringList cards;
    for (; rows && !rows->isEOF(); rows->moveNext()) {
        const QString name = rows->value(0).toString().trimmed();
        if (!name.isEmpty() && !cards.contains(name))
            cards << name;
    }
    if (cards.isEmpty())
        return cards;
    // The four fills of a kind take the list from its start, from its end,
    // from its middle on and from its middle back: of cards that compete
    // for the last slots that take them, or that cannot stand together
    // (two option modules), each comes first in some fill.
    const int turn = fillTurn(program, rotation);
    if (turn >= 2) {
        const qsizetype half = cards.size() / 2;
        cards = cards.sliced(half) + cards.first(half);
    }
    if (turn % 2 == 1)
        std::reverse(cards.begin(), cards.end());
    return cards;
}

// The cards a technician puts in first: one with station ports, one with
// trunks or loops, one without ports of its own.
inline QStringList cardOfEachSort(Program& program)
{
    const int family = CardCatalogue(program.state, program.workspace->info()).family();
    auto rows = program.state.gSheetInfoDb.openQuery(
        QStringLiteral("SELECT name, port_count FROM card_define WHERE syskind = ? "
                       "ORDER BY rowid"),
        {family});
    QString station, trunk, option;
    for (; rows && !rows->isEOF(); rows->moveNext()) {
        const QString name = rows->value(0).toString();
        const int ports = rows->value(1).toInt();
        if (station.isEmpty() && ports > 0 &&
            (name.contains(QLatin1String("STN")) || name.contains(QLatin1String("KEY"))))
            station = name;
        else if (trunk.isEmpty() && ports > 0 &&
                 (name.contains(QLatin1String("TRK")) || name.contains(QLatin1String("LOOP")) ||
                  name.contains(QLatin1String("DOOR"))))
            trunk = name;
        else if (option.isEmpty() && ports == 0 && !name.contains(QLatin1String("MAIN")))
            option = name;
    }
    QStringList cards{station, trunk, option};
    cards.removeAll(QString());
    return cards;
}

// Types `cards` into the empty slots of the cabinets through the card
// layout sheet, each in the first empty slot that offers it, and saves each
// cabinet: with `eachCabinet` all of them in every cabinet, else each once,
// as many as the slots take, from the cabinet `rotation` names on. Gives the
// cards some slot offered that found no slot left.
inline QStringList typeCards(Program& program, const QStringList& cards, int rotation,
                             bool eachCabinet)
{
    const int position = program.positionOf(999);
    if (position < 0)
        return {};
    SheetWindow* window = program.open(position);
    if (!window) {
        qWarning("the card layout does not open");
        return {};
    }
    QStringList pending = cards;
    QSet<QString> offeredAnywhere;
    Selector& cabinets = window->form().cboGroup;
    const int cabinetCount = std::max(1, cabinets.ListCount());
    for (int turn = 0; turn < cabinetCount && !pending.isEmpty(); ++turn) {
        const int cabinet = (turn + rotation) % cabinetCount;
        if (cabinets.ListCount() > 0)
            cabinets.userPick(cabinet);
        if (eachCabinet)
            pending = cards;
        Grid& grid = window->form().grdForm;
        for (int row = grid.FixedRows(); row < grid.Rows() && !pending.isEmpty(); ++row) {
            if (!grid.TextMatrix(row, 1).trimmed().isEmpty())
                continue;
            const QStringList offered = offeredWords(grid, row, 1);
            offeredAnywhere.unite(QSet<QString>(offered.begin(), offered.end()));
            for (const QString& card : std::as_const(pending)) {
                if (!offered.contains(card))
                    continue;
                typeInto(grid, row, 1, card);
                if (grid.TextMatrix(row, 1).trimmed() == card) {
                    pending.removeOne(card);
                    break;
                }
            }
        }
        window->ExcutetbrChildFunction(SheetWindow::Save);
    }
    program.workspace->CloseAllSheets();
    pending.removeIf(
        [&offeredAnywhere](const QString& card) { return !offeredAnywhere.contains(card); });
    return eachCabinet ? QStringList() : pending;
}

// A card of each sort in every cabinet, as a technician starts.
inline void placeCards(Program& program)
{
    typeCards(program, cardOfEachSort(program), 0, true);
}

// The cards of the card list without ports that no slot's list offers
// (the system reports them in a download: ISDN, T1/E1, the voice-mail and
// gateway modules), those sheets list their rows by first: of each family,
// one card of each card sheet before the second of any, the first five
// serving every card sheet (the files of holdsEveryCardSheet hold them:
// see roomForCardSheets). Family 1: 18 for 424, 429 and 821, 31 for 831
// and 836, 38 for 436, 20 for 751, 48 for 808, 431, 429 and 821; family 2:
// 38 for 436, 424, 429 and 821, 35 for 431, 24 for 751, 31 for 831 and
// 836, 33 for 808. Then the second card of those sheets.
inline QList<int> cardsNoSlotOffers(Program& program)
{
    static const QHash<int, QList<int>> listedFirst{
        {1, {18, 31, 38, 20, 48, 45, 47, 49, 50, 51}},
        {2, {38, 35, 24, 31, 33, 25, 36, 20, 34, 32, 37}},
    };
    const int family = CardCatalogue(program.state, program.workspace->info()).family();
    auto rows = program.state.gSheetInfoDb.openQuery(
        QStringLiteral("SELECT DISTINCT card_id FROM card_define WHERE syskind = ? AND kind IS "
                       "NULL AND kind1 IS NULL AND coalesce(port_count, 0) = 0 AND name NOT "
                       "LIKE 'MAIN%' ORDER BY rowid"),
        {family});
    QList<int> cards;
    for (; rows && !rows->isEOF(); rows->moveNext())
        cards << rows->value(0).toInt();
    const QList<int> first = listedFirst.value(family);
    std::stable_sort(cards.begin(), cards.end(), [&first](int left, int right) {
        const qsizetype l = first.contains(left) ? first.indexOf(left) : first.size();
        const qsizetype r = first.contains(right) ? first.indexOf(right) : first.size();
        return l < r;
    });
    return cards;
}

// Stores the cards no slot offers in the slots the typing left empty, as a
// download from the system gives them: each fill of a kind from another
// place of their list, as many as the empty slots hold.
inline void storeCardsNoSlotOffers(Program& program, int rotation)
{
    dao::Database& db = program.state.gWorkDb;
    const QList<int> cards = cardsNoSlotOffers(program);
    auto empty = db.openQuery(
        QStringLiteral("SELECT rowid FROM \"999\" WHERE card_id IS NULL OR card_id = 255 "
                       "ORDER BY cabinet_no, slot_no"));
    QVERIFY_RESULT(empty);
    QList<qint64> emptySlots;
    for (; !empty->isEOF(); empty->moveNext())
        emptySlots << empty->value(0).toLongLong();
    if (cards.isEmpty() || emptySlots.isEmpty())
        return;
    // The files that hold a card of each card sheet from the list's head,
    // the other two from past those five, three apart, so that a kind of a
    // few empty slots holds the second cards of the sheets in one fill or
    // another.
    const int turn = fillTurn(program, rotation);
    const qsizetype from = holdsEveryCardSheet(program, rotation) ? 0
                           : turn == 1                            ? 5 % cards.size()
                                                                  : 8 % cards.size();
    for (qsizetype i = 0; i < std::min(emptySlots.size(), cards.size()); ++i)
        QVERIFY_RESULT(db.execute(QStringLiteral("UPDATE \"999\" SET card_id = ? WHERE rowid = ?"),
                                  {cards.at((from + i) % cards.size()), emptySlots.at(i)}));
}

// The name the card layout shows for card `card` of the kind's family;
// empty when the family has no such card.
inline QString cardName(Program& program, int card)
{
    auto name = program.state.gSheetInfoDb.scalar(
        QStringLiteral("SELECT name FROM card_define WHERE syskind = ? AND card_id = ?"),
        {CardCatalogue(program.state, program.workspace->info()).family(), card});
    return name && !name->isNull() ? name->toString().trimmed() : QString();
}

// 324 lists the slots of its gateway card (53) in the first cabinet alone
// but on kinds 5 to 8, whose cabinet selector offers all three: a kind of
// three cabinets whose turn put the card in another cabinet gets one typed
// into the first as well.
inline void gatewayInFirstCabinet(Program& program)
{
    const int kind = program.state.gSystemKind;
    if (kind < 34 || kind > 37)
        return;
    constexpr int kGateway = 53;
    auto inFirst = program.state.gWorkDb.scalar(
        QStringLiteral("SELECT count(*) FROM \"999\" WHERE cabinet_no = 0 AND card_id = ?"),
        {kGateway});
    const QString name = cardName(program, kGateway);
    if (!inFirst || inFirst->toInt() > 0 || name.isEmpty())
        return;
    typeCards(program, {name}, 0, false);
}

// The card sheets list their rows by five cards no slot offers (see
// cardsNoSlotOffers), and a kind of one cabinet has two or three slots
// left for them once every card is typed. A check walks such a kind over
// one fill alone, so the files of holdsEveryCardSheet make room for all
// five: the technician takes out again, through the card layout sheet,
// cards whose ports other cards give as well. Family 1: the second station
// card (STN 16P beside STN 32), and the modules of the control board's
// option positions but the programming module (which 830 and 219 go by):
// MISC, XOB and DWJ, whose ports carry no device, and KVD OPT, whose
// paging ports the paging card gives as well; family 2: STN 4 and STN 16,
// beside STN 8 and STN 30. The other fills keep every typed card.
inline void roomForCardSheets(Program& program)
{
    static const QHash<int, QList<int>> takenOut{{1, {26, 42, 43, 44, 46}}, {2, {4, 6}}};
    dao::Database& db = program.state.gWorkDb;
    auto cabinets = db.scalar(QStringLiteral("SELECT count(DISTINCT cabinet_no) FROM \"999\""));
    QVERIFY_RESULT(cabinets);
    const int family = CardCatalogue(program.state, program.workspace->info()).family();
    const int position = program.positionOf(999);
    if (cabinets->toInt() != 1 || !takenOut.contains(family) || position < 0)
        return;
    QSet<QString> names;
    for (const int card : takenOut.value(family))
        names.insert(cardName(program, card));
    SheetWindow* window = program.open(position);
    QVERIFY(window);
    Grid& grid = window->form().grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (!names.contains(grid.TextMatrix(row, 1).trimmed()))
            continue;
        typeInto(grid, row, 1, QString());
        QVERIFY2(grid.TextMatrix(row, 1).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("slot row %1 keeps its card").arg(row)));
    }
    window->ExcutetbrChildFunction(SheetWindow::Save);
    program.workspace->CloseAllSheets();
}

// Every card of the card list once, in slots and cabinets that turn with
// `rotation`; gives the cards some slot offered that found no slot left.
inline QStringList placeCards(Program& program, int rotation)
{
    const QStringList left = typeCards(program, cardsToPlace(program, rotation), rotation, false);
    gatewayInFirstCabinet(program);
    if (holdsEveryCardSheet(program, rotation))
        roomForCardSheets(program);
    storeCardsNoSlotOffers(program, rotation);
    return left;
}

// The device codes whose ports make up the rows of some sheet.
inline QList<int> listedDevices(Program& program)
{
    QSet<int> codes;
    auto rows = program.state.gSheetInfoDb.openQuery(QStringLiteral("SELECT * FROM LineType"));
    for (; rows && !rows->isEOF(); rows->moveNext())
        for (int field = 0; field < rows->fieldCount(); ++field)
            if (rows->fields().at(field).name.startsWith(QLatin1String("device_")) &&
                !rows->value(field).isNull())
                codes.insert(rows->value(field).toInt());
    QList<int> sorted(codes.begin(), codes.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The devices of the paired line ports and of the ports 430 lists.
constexpr int kBriLine = 24;
constexpr int kPairedLine = 32;
constexpr int kDevicePort30 = 30;

// Gives the devices a sheet lists its rows by, that no port of the plan has
// after the cards went in, ports of single-line telephones, in the plan and
// the card port list alike, as the card layout's port list sets them: an IP
// station, a key telephone without its card. Two single-line ports stay as
// they are; where there are too few for all, each fill of a kind takes the
// devices from another place in their list.
inline void spreadDevices(Program& program, int rotation)
{
    dao::Database& db = program.state.gWorkDb;
    QList<int> free;
    auto ports = db.openQuery(
        QStringLiteral("SELECT port_no FROM \"724\" WHERE device IN (0, 1) ORDER BY port_no"));
    QVERIFY_RESULT(ports);
    for (; !ports->isEOF(); ports->moveNext())
        free << ports->value(0).toInt();
    free = free.mid(2);
    QList<int> missing;
    QList<int> groups;
    for (const int device : listedDevices(program)) {
        auto held =
            db.scalar(QStringLiteral("SELECT count(*) FROM \"724\" WHERE device = ?"), {device});
        QVERIFY_RESULT(held);
        if (held->toInt() == 0)
            (device >= 100 ? groups : missing) << device;
    }
    // The ports of the groups (station, trunk, operator groups, the voice
    // mail and network groups) a new file leaves to the numbering plan
    // sheet: three of each where no port is, the station groups from the
    // kind's group port on and the trunk groups from its trunk group port
    // on, as the group sheets count their groups 0, 1 and 2 from there; the
    // other groups after the station groups.
    const KindPorts kind = kindPorts(program.state.gSystemKind);
    constexpr int kStationGroup = 102;
    constexpr int kTrunkGroup = 103;
    std::stable_partition(groups.begin(), groups.end(),
                          [](int device) { return device == kStationGroup; });
    int port = kind.groupBase;
    for (const int device : std::as_const(groups)) {
        const bool trunks = device == kTrunkGroup && kind.keyGroupBase > 0;
        int at = trunks ? kind.keyGroupBase : port;
        for (int i = 0; i < 3 && kind.groupBase > 0; ++i, ++at) {
            if (!trunks && at >= kind.keyGroupBase && at < kind.keyGroupBase + 3)
                at = kind.keyGroupBase + 3;
            QVERIFY_RESULT(db.execute(
                QStringLiteral("INSERT INTO \"724\" (port_no, device, tenant1_no, tenant2_no) "
                               "SELECT ?, ?, '', '' WHERE NOT EXISTS (SELECT 1 FROM \"724\" "
                               "WHERE port_no = ?)"),
                {at, device, at}));
        }
        if (!trunks)
            port = at;
    }
    auto give = [&db](int device, int port) {
        QVERIFY_RESULT(db.execute(QStringLiteral("UPDATE \"724\" SET device = ? WHERE port_no = ?"),
                                  {device, port}));
        QVERIFY_RESULT(db.execute(
            QStringLiteral("UPDATE \"9991\" SET device_id = ? WHERE port_no = ?"), {device, port}));
    };
    // The devices whose sheets take their ports in pairs, an even port and
    // the next (425, 4251, 426, 4261, 427), get a pair each: the BRI lines
    // (24), and device 32, which 427 turns a pair into. Device 30, whose
    // ports 430 lists, comes from no card either.
    for (const int device : {kBriLine, kPairedLine, kDevicePort30}) {
        missing.removeAll(device);
        auto held =
            db.scalar(QStringLiteral("SELECT count(*) FROM \"724\" WHERE device = ?"), {device});
        QVERIFY_RESULT(held);
        if (held->toInt() > 0)
            continue;
        const int ports = device == kDevicePort30 ? 1 : 2;
        for (qsizetype i = 0; i < free.size(); ++i) {
            const int port = free.at(i);
            if (ports == 2 && (port % 2 != 0 || !free.contains(port + 1)))
                continue;
            for (int k = 0; k < ports; ++k) {
                give(device, port + k);
                free.removeOne(port + k);
            }
            break;
        }
    }
    if (free.isEmpty() || missing.isEmpty())
        return;
    const int from = int((qsizetype(rotation) * free.size()) % missing.size());
    for (int i = 0; i < std::min(free.size(), missing.size()); ++i)
        give(missing.at((from + i) % missing.size()), free.at(i));
}

// Kinds 9 to 16 give the fourth port of their service card (card 3) a door
// relay, and its port list offers AA or MOH there; a system that pages on
// it reports paging (device 15) in a download, which the card settings
// sheet 736 lists the card by: stored so, as the download stores it.
inline void pageOnServiceCards(Program& program)
{
    const int kind = program.state.gSystemKind;
    if (kind < 9 || kind > 16)
        return;
    constexpr int kServiceCard = 3;
    constexpr int kPagedPort = 3;
    constexpr int kPaging = 15;
    dao::Database& db = program.state.gWorkDb;
    auto serviceSlots =
        db.openQuery(QStringLiteral("SELECT cabinet_no, slot_no FROM \"999\" WHERE card_id = ?"),
                     {kServiceCard});
    QVERIFY_RESULT(serviceSlots);
    for (; !serviceSlots->isEOF(); serviceSlots->moveNext()) {
        auto first = program.state.gSheetInfoDb.scalar(
            QStringLiteral("SELECT start FROM port_info WHERE syskind = ? AND cabinet = ? AND "
                           "slot = ?"),
            {kindPorts(kind).family, serviceSlots->value(0), serviceSlots->value(1)});
        QVERIFY_RESULT(first);
        if (first->isNull())
            continue;
        const int port = first->toInt() + kPagedPort;
        QVERIFY_RESULT(db.execute(QStringLiteral("UPDATE \"724\" SET device = ? WHERE port_no = ?"),
                                  {kPaging, port}));
        QVERIFY_RESULT(
            db.execute(QStringLiteral("UPDATE \"9991\" SET device_id = ? WHERE port_no = ?"),
                       {kPaging, port}));
    }
}

// The system passcode's table: one record of one text.
constexpr int kSystemPasscode = 801;

// The sheets that list the cards of one type, a row per card, each shown
// from the record its cabinet and slot name: the card settings 431, 736
// and 737, the card options 751 and 808, the card list 821 of two trunk
// card families, the trunk card codes 429, and the VoIP cards' settings
// 831 (a row each) and 836 (a column each).
inline bool listsCardsByRecord(int table)
{
    static const QSet<int> tables{431, 736, 737, 751, 808, 821, 429, 831, 836};
    return tables.contains(table);
}

// The word a sheet of one option shows while none is set, which its one
// record then stands for no better than no record: 809 shows word 1.
inline int unsetWordOf(int table)
{
    return table == 809 ? 1 : -1;
}

// 755 keeps its flags as a text of "0" and "1", flag i at place i: any other
// text shows every flag clear.
inline bool holdsFlags(int table)
{
    return table == 755;
}

// 760 lists an entry of a tenant only while it has a name.
inline bool namesEntries(int table, const QString& field)
{
    return table == 760 && field == QLatin1String("entry_name");
}

// Tables of records by their place, no key naming them, and how many the
// fill stores: 854 keeps a time per row of its list, in row order.
inline int recordsByPlaceOf(int table)
{
    return recordsByPlace(QString::number(table)) ? 6 : 1;
}

// The tenant options (210): its items are numbered from 1, so the fill's
// items start there (item 0 is no row of the sheet); twelve of them, as a
// tenant's item that holds its default word shows as one without a record,
// and the file with gaps keeps every other one, the first of them Null.
constexpr int kTenantOptions = 210;
constexpr int kFirstTenantOption = 1;
constexpr int kTenantOptionItems = 12;

// How many entries of a key the fill stores: six, but all the records a
// sheet shows past the first six (807 keeps its type records 0 to 10 and
// its FX record as type 11, 8071 types 0 to 13 and FX 14), and all the
// columns' keys and one past them where the key is the last of a sheet's
// columns (711's four times of a day, 712's eight classes of a zone), whose
// gaps leave out whole rows (rowsLeftOutWhole), and 210's twelve items.
inline int keyCountOf(int table, const QString& name)
{
    if (name == QLatin1String("type"))
        return table == 807 ? 12 : table == 8071 ? 15 : 6;
    if (table == 711 && name == QLatin1String("time_no"))
        return 5;
    if (table == 712 && name == QLatin1String("lcr_class"))
        return 9;
    if (table == kTenantOptions && name == QLatin1String("item_no"))
        return kTenantOptionItems;
    return 6;
}

// The fixed-seed values of the fill.
class FieldValues
{
public:
    // The ports and stations of the numbering plan that values are drawn
    // from: read once for every table a fill fills.
    struct PlanPorts
    {
        QList<int> ports;
        QHash<int, QList<int>> portsOfDevice;
        QList<int> firstPorts;
        QStringList stations;
        QList<int> trunkPorts;
        QList<int> stationPorts;
    };
    static PlanPorts planPorts(Program& program)
    {
        PlanPorts plan;
        auto rows = program.state.gWorkDb.openQuery(QStringLiteral(
            "SELECT port_no, tenant1_no, device, tenant2_no FROM \"724\" ORDER BY port_no"));
        QSet<int> devices;
        for (; rows && !rows->isEOF(); rows->moveNext()) {
            const int port = rows->value(0).toInt();
            const int device = rows->value(2).toInt();
            plan.ports << port;
            plan.portsOfDevice[device] << port;
            if (!devices.contains(device)) {
                devices.insert(device);
                plan.firstPorts << port;
            }
            const QString station = rows->value(1).toString().trimmed();
            if (!station.isEmpty())
                plan.stations << station;
            // A member shows as its number in the tenant of its record: the
            // fill keeps records of tenants 0 and 1, so a member is drawn
            // from the ports numbered in both.
            if (station.isEmpty() || rows->value(3).toString().trimmed().isEmpty())
                continue;
            if (isTrunkDevice(device))
                plan.trunkPorts << port;
            else if (device < kFirstGroupDevice)
                plan.stationPorts << port;
        }
        return plan;
    }

    // `plan` is planPorts() of the file, `table` the table the values are
    // drawn for, `turn` where its fields start in their lists' codes: each
    // kind another.
    FieldValues(Program& program, const PlanPorts& plan, Fill fill, quint32 seed, int table,
                int turn)
        : m_fill(fill), m_random(seed), m_memberRandom(seed ^ 0x5eedu), m_ports(plan.ports),
          m_portsOfDevice(plan.portsOfDevice), m_stationPorts(plan.stationPorts),
          m_trunkPorts(plan.trunkPorts), m_firstPorts(plan.firstPorts), m_stations(plan.stations)
    {
        m_items = itemValues(program);
        m_itemIds = itemIds(program);
        m_portFields = portFields(program);
        m_codes = listCodes(program).value(table);
        m_table = table;
        m_turn = turn;
        if (listsCardsByRecord(table)) {
            auto cards = program.state.gWorkDb.openQuery(
                QStringLiteral("SELECT cabinet_no, slot_no FROM \"999\" WHERE card_id IS NOT NULL "
                               "AND card_id <> 255"));
            for (; cards && !cards->isEOF(); cards->moveNext())
                m_cardPlaces.insert({cards->value(0).toInt(), cards->value(1).toInt()});
        }
    }

    // The fields of each table that hold a port, by position, as the
    // conversion between kinds knows them: read once per run.
    static const QHash<int, QList<int>>& portFields(Program& program)
    {
        static const QHash<int, QList<int>> fields = [&program] {
            QHash<int, QList<int>> read;
            auto rows = program.state.gSheetInfoDb.openQuery(QStringLiteral(
                "SELECT mmc_no, first_field, last_field, port_field_flags FROM conv_db"));
            for (; rows && !rows->isEOF(); rows->moveNext()) {
                const QString flags = rows->value(3).toString();
                QList<int>& positions = read[rows->value(0).toInt()];
                for (int k = rows->value(1).toInt(); k <= rows->value(2).toInt(); ++k)
                    if (k < flags.size() && flags.at(k) == u'1' && !positions.contains(k))
                        positions << k;
            }
            return read;
        }();
        return fields;
    }

    // Whether the field at `position` of a table holds a port, a member or
    // destination the sheet shows by its station number.
    bool holdsPort(int table, int position) const
    {
        return m_portFields.value(table).contains(position);
    }

    // A port field's value: in the offered fill the ports of the plan that
    // such a field names (trunks in a trunk group, stations elsewhere), a
    // record's members one after another from a place of the list, the last
    // ones left as none; outside it, ports the plan does not hold.
    QVariant memberPort(int table, int position, const dao::FieldDef& field)
    {
        const auto range = dao::integerRange(field.type);
        if (!range)
            return valueOf(table, field);
        // Drawn and put aside, so that the table's other fields draw what
        // they drew before their port fields held ports.
        const QVariant drawn = number(table, field);
        const qint64 high = std::min<qint64>(range->second, 32767);
        if (m_ports.isEmpty())
            return drawn;
        if (m_fill != Fill::Offered) {
            const qint64 top = high == 32767 ? 32766 : high == 255 ? 254 : high;
            const qint64 floor = m_ports.last() + 1;
            return floor >= top ? top : floor + drawMember(int(top - floor) + 1);
        }
        const QList<int>& members = m_portFields.value(table);
        const int rank = int(members.indexOf(position));
        const QList<int>& pool = isTrunkGroupTable(table) && !m_trunkPorts.isEmpty() ? m_trunkPorts
                                 : !m_stationPorts.isEmpty() ? m_stationPorts
                                                             : m_ports;
        // The first port field of a record past its keys starts it: where
        // its members start in the list and how many it holds.
        if (rank <= m_lastRank) {
            m_firstRank = rank;
            m_memberStart = drawMember(int(pool.size()));
            m_memberCount =
                1 + drawMember(int(std::min<qsizetype>(pool.size(), members.size() - rank)));
        }
        m_lastRank = rank;
        const int member = rank - m_firstRank;
        if (member >= m_memberCount)
            return !field.required && drawMember(4) == 0 ? QVariant() : QVariant(high);
        const int port = pool.at((m_memberStart + member) % pool.size());
        return port <= high ? QVariant(port) : QVariant(high);
    }

    // The ids of every MMC's item words, read once per run.
    static const QHash<int, QSet<int>>& itemIds(Program& program)
    {
        static const QHash<int, QSet<int>> ids = [&program] {
            QHash<int, QSet<int>> read;
            auto items = program.state.gSheetInfoDb.openQuery(
                QStringLiteral("SELECT mmc_no, text_id FROM item_english"));
            for (; items && !items->isEOF(); items->moveNext())
                if (!items->value(1).isNull())
                    read[items->value(0).toInt()].insert(items->value(1).toInt());
            return read;
        }();
        return ids;
    }

    // The codes a table's word lists stand for, read once per run: a word's
    // id is its code plus the field's offset, which is 0 or the first id of
    // the words the field offers (a run of ids), so each id of a table's
    // MMC is a code, and so is its distance from the first id of its run. A
    // table whose own number has no words takes those of the sheets
    // numbered after it, that show it.
    static const QHash<int, QList<int>>& listCodes(Program& program)
    {
        static const QHash<int, QList<int>> codes = [&program] {
            const QHash<int, QSet<int>>& ids = itemIds(program);
            QHash<int, QSet<int>> read;
            for (auto mmc = ids.cbegin(); mmc != ids.cend(); ++mmc) {
                QList<int> sorted(mmc.value().begin(), mmc.value().end());
                std::sort(sorted.begin(), sorted.end());
                QSet<int> inRuns;
                for (qsizetype i = 0, first = 0; i < sorted.size(); ++i) {
                    if (i == 0 || sorted.at(i) != sorted.at(i - 1) + 1)
                        first = sorted.at(i);
                    inRuns << sorted.at(i) << int(sorted.at(i) - first);
                }
                read[mmc.key()].unite(inRuns);
                if (mmc.key() >= 1000 && !ids.contains(mmc.key() / 10))
                    read[mmc.key() / 10].unite(inRuns);
            }
            // The key programming tables (722, 723) store a key's function
            // as the id of its row of 7223 in item_info (the key sets stand
            // from 320 on).
            auto functions = program.state.gSheetInfoDb.openQuery(
                QStringLiteral("SELECT DISTINCT id FROM item_info WHERE mmc_no = 7223 AND id < "
                               "320"));
            for (; functions && !functions->isEOF(); functions->moveNext())
                for (const int table : {722, 723})
                    read[table].insert(functions->value(0).toInt());
            QHash<int, QList<int>> byTable;
            for (auto table = read.cbegin(); table != read.cend(); ++table) {
                QList<int>& list = byTable[table.key()];
                list = QList<int>(table.value().begin(), table.value().end());
                std::sort(list.begin(), list.end());
            }
            return byTable;
        }();
        return codes;
    }

    // The stored ids of every MMC's item words, read once per run.
    static const QHash<int, QSet<int>>& itemValues(Program& program)
    {
        static const QHash<int, QSet<int>> values = [&program] {
            QHash<int, QSet<int>> read;
            auto items = program.state.gSheetInfoDb.openQuery(
                QStringLiteral("SELECT mmc_no, item_value FROM item_english"));
            for (; items && !items->isEOF(); items->moveNext())
                if (!items->value(1).isNull())
                    read[items->value(0).toInt()].insert(items->value(1).toInt());
            return read;
        }();
        return values;
    }

    const QList<int>& ports() const { return m_ports; }
    QList<int> portsOf(int device) const { return m_portsOfDevice.value(device); }
    // Whether the table keeps one record, no key naming it; or one value
    // a tenant, which a sheet shows only where the value shows otherwise
    // than none (`shownValue`: a text not blank too).
    void setOneRecord(bool one, bool shownValue = false)
    {
        m_oneRecord = one || shownValue;
        m_shownText = shownValue;
    }
    const QList<int>& firstPortOfEachDevice() const { return m_firstPorts; }
    // A record starts, named by `port` where its first key is a port (-1
    // otherwise): the first port of a device is the one row of the sheets
    // that list a device's ports on a kind with one, so its words are
    // other than the first, which a port without a record shows.
    void startRecord(int port)
    {
        m_firstPortRecord = port >= 0 && m_firstPorts.contains(port);
        ++m_records;
    }
    // A record of a card place starts (a cabinet and slot): on the sheets
    // that list the cards of a type, a place that holds a card is a row.
    void startCardPlace(int cabinet, int slot)
    {
        m_cardRecord = m_cardPlaces.contains({cabinet, slot});
    }

    int below(int count) { return int(m_random() % quint32(std::max(count, 1))); }

    QVariant valueOf(int table, const dao::FieldDef& field)
    {
        switch (field.type) {
        case dao::FieldType::Byte:
        case dao::FieldType::Short:
        case dao::FieldType::Long:
            return m_cardRecord ? shownSetting(number(table, field), field) : number(table, field);
        case dao::FieldType::Boolean:
            return below(2);
        case dao::FieldType::Double:
            return below(1000) / 4.0;
        case dao::FieldType::Text:
            return text(field);
        default:
            return QVariant();
        }
    }

private:
    // The device codes of trunks (CO, ISDN and BRI lines) and the first of
    // the groups' and special ports' codes.
    static bool isTrunkDevice(int device) { return device == 7 || device == 9 || device == 24; }
    static constexpr int kFirstGroupDevice = 100;
    static constexpr int kTimesAsTexts = 219;
    // The trunk groups, whose members are trunks.
    static bool isTrunkGroupTable(int table) { return table == 603 || table == 6031; }

    int drawMember(int count) { return int(m_memberRandom() % quint32(std::max(count, 1))); }

    // A setting of a listed card's record in the offered fill: Null and the
    // type's highest value (255, none) show a blank cell, as a card without
    // a record shows, so such a card stands for no stored row; it holds the
    // lowest setting but one instead. The draws stay as they were.
    QVariant shownSetting(const QVariant& drawn, const dao::FieldDef& field) const
    {
        const auto range = dao::integerRange(field.type);
        if (m_fill != Fill::Offered || !range)
            return drawn;
        const qint64 high = std::min<qint64>(range->second, 32767);
        if (!drawn.isNull() && drawn.toLongLong() != high)
            return drawn;
        return range->first + 1;
    }

    static bool namesPort(const QString& name)
    {
        return name.contains(QLatin1String("port")) || name.contains(QLatin1String("dest"));
    }

    QVariant number(int table, const dao::FieldDef& field)
    {
        const auto range = dao::integerRange(field.type);
        const qint64 low = range->first;
        const qint64 high = std::min<qint64>(range->second, 32767);
        if (m_fill == Fill::Offered && m_oneRecord) {
            // The one record of a table shows only what it holds: a word of
            // the sheet's list other than its first, which an empty table
            // shows as often as not.
            const QList<int>& ids = sortedItemIds(table);
            QList<int> words;
            for (const int id : std::as_const(ids))
                if (id > ids.first() && id >= low && id <= high && id != unsetWordOf(table))
                    words << id;
            if (!words.isEmpty())
                return words.at(below(int(words.size())));
        }
        if (m_fill == Fill::Offered) {
            const std::optional<int> code = nextCode(field.name, low, high);
            switch (below(8)) {
            case 0:
                if (!field.required)
                    return QVariant();
                [[fallthrough]];
            case 1:
                return below(2) == 0 ? low : high;
            case 4:
                if (namesPort(field.name) && !m_ports.isEmpty())
                    return std::min<qint64>(m_ports.at(below(int(m_ports.size()))), high);
                [[fallthrough]];
            default:
                if (code)
                    return *code;
                return below(int(std::min<qint64>(high, 60)) + 1);
            }
        }
        // Outside: above every id of the table's lists and every port of the
        // plan, below the codes that mean "empty".
        int floor = itemFloor(table);
        if (namesPort(field.name) && !m_ports.isEmpty())
            floor = std::max(floor, m_ports.last() + 1);
        const qint64 top = high == 32767 ? 32766 : high == 255 ? 254 : high;
        if (floor >= top)
            return top;
        return floor + below(int(top - floor) + 1);
    }

    // Above every stored value of a table's words: where values outside
    // its lists start. Found once a table.
    int itemFloor(int table)
    {
        auto floor = m_itemFloors.find(table);
        if (floor == m_itemFloors.end()) {
            int above = 0;
            const QSet<int> items = m_items.value(table);
            for (const int item : items)
                above = std::max(above, item + 1);
            floor = m_itemFloors.insert(table, above);
        }
        return *floor;
    }

    // The ids of a table's words in order, so that the draws do not follow
    // the hash's seed; sorted once a table.
    const QList<int>& sortedItemIds(int table)
    {
        auto sorted = m_sortedItemIds.find(table);
        if (sorted == m_sortedItemIds.end()) {
            QList<int> ids = m_itemIds.value(table).values();
            std::sort(ids.begin(), ids.end());
            sorted = m_sortedItemIds.insert(table, ids);
        }
        return *sorted;
    }

    // The code the table's lists offer that a field's record takes: each
    // field takes them in turn over the records, the fields of a record
    // one after another from a place each kind turns, so that the lowest
    // and the highest are stored, and a record of two fields shows a word
    // other than the first in one; none for a table without words.
    std::optional<int> nextCode(const QString& field, qint64 low, qint64 high)
    {
        if (m_codes.isEmpty())
            return std::nullopt;
        if (!m_codeTurns.contains(field))
            m_codeTurns.insert(field, {int(m_codeTurns.size()), 0});
        CodeTurn& at = m_codeTurns[field];
        // One further after each round, so that every other record (those
        // the gaps fill keeps) takes every code too.
        const int record = m_turn + at.order + at.records++;
        const int turn = record + record / int(m_codes.size());
        const qsizetype count = m_codes.size();
        for (qsizetype tried = 0; tried < count; ++tried) {
            // The port a sheet may list alone takes codes other than the
            // lowest.
            const int code = m_firstPortRecord && count > 1
                                 ? m_codes.at(1 + (turn + tried) % (count - 1))
                                 : m_codes.at((turn + tried) % count);
            if (code >= low && code <= high)
                return code;
        }
        return std::nullopt;
    }

    QVariant text(const dao::FieldDef& field)
    {
        const int size = std::max(field.size, 1);
        if (m_fill == Fill::Outside) {
            // Digits no station of the plan has.
            for (;;) {
                QString digits = QString::number(9000 + below(999));
                digits.truncate(size);
                if (!m_stations.contains(digits))
                    return digits;
                if (size < 4)
                    return QString(size, u'#');
            }
        }
        // 219 keeps its times as texts of the hour and the minute in two
        // digits each, which its sheet shows split in two cells: a time it
        // cannot split takes no edit of its hour or minute alone. The
        // second tenant's record holds the Null times.
        if (m_table == kTimesAsTexts && field.size == 4) {
            if (below(7) < 2 && m_records % 2 == 0 && !field.required)
                return QVariant();
            return QStringLiteral("%1%2")
                .arg(below(24), 2, 10, QLatin1Char('0'))
                .arg(below(60), 2, 10, QLatin1Char('0'));
        }
        if (holdsFlags(m_table)) {
            QString flags;
            for (int i = 0; i < size; ++i)
                flags += below(2) == 0 ? u'0' : u'1';
            return flags;
        }
        int drawn = below(7);
        // A draw of a blank takes the one of a name instead where a blank
        // shows as no record: 801 keeps one passcode and shows a blank one
        // as none, so the offered file holds one; a name a sheet lists its
        // entries by (760) is never blank here, as the sparse fill's gaps
        // give the entries without one.
        const bool noBlank =
            (m_fill == Fill::Offered && (m_shownText || m_table == kSystemPasscode)) ||
            namesEntries(m_table, field.name);
        if (noBlank && drawn < 2)
            drawn = 3;
        // The one record of a table shows only what it holds: a text, where
        // an empty table shows blank (750's two texts). The file with gaps
        // gives it its Nulls.
        else if (m_fill == Fill::Offered && m_oneRecord && drawn <= 1)
            drawn = drawn == 0 ? 5 : 3;
        switch (drawn) {
        case 0:
            return field.required ? QVariant(QString()) : QVariant();
        case 1:
            return QString();
        case 2:
            if (!m_stations.isEmpty())
                return m_stations.at(below(int(m_stations.size()))).left(size);
            [[fallthrough]];
        case 3:
            return QStringLiteral("O'Neil").left(size);
        case 4:
            return QStringLiteral("전화 교환").left(size);
        case 5: {
            QString full;
            for (int i = 0; i < size; ++i)
                full += QChar(u'A' + i % 26);
            return full;
        }
        default:
            return QString::number(below(100000)).left(size);
        }
    }

    Fill m_fill;
    int m_table = 0;
    std::mt19937 m_random;
    // The draws of port fields, apart from those of the other fields.
    std::mt19937 m_memberRandom;
    QList<int> m_ports;
    QHash<int, QList<int>> m_portsOfDevice;
    QList<int> m_stationPorts;
    QList<int> m_trunkPorts;
    QHash<int, QList<int>> m_portFields;
    int m_lastRank = std::numeric_limits<int>::max();
    int m_firstRank = 0;
    int m_memberStart = 0;
    int m_memberCount = 0;
    QList<int> m_firstPorts;
    bool m_oneRecord = false;
    bool m_shownText = false;
    QStringList m_stations;
    QHash<int, QSet<int>> m_items;
    QHash<int, QSet<int>> m_itemIds;
    QHash<int, QList<int>> m_sortedItemIds;
    QHash<int, int> m_itemFloors;
    // The codes the table's lists offer, and where each field stands in them.
    QList<int> m_codes;
    int m_turn = 0;
    // The records started so far.
    int m_records = 0;
    struct CodeTurn
    {
        int order;
        int records;
    };
    QHash<QString, CodeTurn> m_codeTurns;
    bool m_firstPortRecord = false;
    // The places that hold a card, on the tables of listsCardsByRecord().
    QSet<QPair<int, int>> m_cardPlaces;
    bool m_cardRecord = false;
};

// Tables whose field_01 follows a tenant in field_00 as the group of the
// record (the UCD groups of 607).
inline bool groupInFieldOne(int table)
{
    return table == 607;
}

// Whether a table holds nothing but a card's place: a list of cards (the
// marked cards of 424, the card lists of 731, 752 and 753), whose records
// the cabinet and the slot name together.
inline bool listsCardPlaces(const QList<dao::FieldDef>& fields)
{
    return fields.size() == 2 && fields.at(0).name == QLatin1String("cabinet_no") &&
           fields.at(1).name == QLatin1String("slot_no");
}

// How many of a table's leading columns name its records: at most all but
// the last, which may hold a setting of a key's name (221's type code),
// but every one of a list of card places.
inline int leadingKeyCount(const QString& table, const QList<dao::FieldDef>& fields)
{
    if (listsCardPlaces(fields))
        return int(fields.size());
    const FieldZeroKey fieldZero = fieldZeroKeyOf(table.toInt());
    auto isKey = [&](int position) {
        const QString& name = fields.at(position).name;
        if (name == QLatin1String("field_00"))
            return position == 0 && fieldZero != FieldZeroKey::None;
        if (name == QLatin1String("field_01"))
            return position == 1 && fieldZero != FieldZeroKey::None &&
                   (groupInFieldOne(table.toInt()) || fieldZero == FieldZeroKey::Cabinet);
        return isKeyColumn(name);
    };
    int keys = 0;
    while (keys < fields.size() - 1 && isKey(keys))
        ++keys;
    return keys;
}

// The tenants of card ports (803): its port_no is the place of a port on
// its card (0 to the card's port count less 1), not a port of the plan,
// and its tenant_no is the port's setting, not a key.
constexpr int kCardPortTenants = 803;

// The positions of the columns that name a table's records: the leading
// ones, and a tenant, entry, table side or class further on (214 and 600
// keep their tenant after the stations, 760 its entry after a setting).
inline QList<int> keyPositions(const QString& table, const QList<dao::FieldDef>& fields)
{
    const int leading = leadingKeyCount(table, fields);
    QList<int> keys;
    for (int k = 0; k < leading; ++k)
        keys << k;
    static const QSet<QString> later{"tenant_no", "entry_no", "spd_no", "msg_no",
                                     "grp_no",    "in_out",   "rate",   "lcr_class"};
    for (int k = leading; k < fields.size(); ++k)
        if (later.contains(fields.at(k).name) && table.toInt() != kCardPortTenants)
            keys << k;
    return keys;
}

// Tables whose groups stand at the ports of a device of the plan, group g
// at port g + base: 6031 counts its groups from port 48 on every kind, so
// that only a kind whose trunk groups stand within a byte of it (kinds 9
// to 16, from port 202) shows any, under groups 154 on.
struct GroupsAtPorts
{
    int device;
    int base;
};

inline std::optional<GroupsAtPorts> groupsAtPortsOf(int table)
{
    if (table == 6031)
        return GroupsAtPorts{103, 48};
    return std::nullopt;
}

// The external page zones (605): its sheet shows zones 5 to 8 (1 to 4 on
// the small kinds), so the fill's six zones start at 3 to hold records of
// the zones shown, with gaps in the sparse fill.
constexpr int kExternalZones = 605;
constexpr int kFirstExternalZone = 3;

// The printer ports (829) are numbered from 19, not ports of the plan: its
// sheet shows ports 19 to 22, so the fill's six start there and hold two
// past them.
constexpr int kFirstPrinterPort = 19;

// Tables of one value a tenant whose sheet shows a tenant without a record
// as it shows a blank, a Null or the first word: 201's passcode (a blank
// one is none) and 206's option (code 0, Null and 255 show the first word).
// Both tenants' records hold a value the sheet shows otherwise.
inline bool showsValueAlonePerTenant(int table)
{
    return table == 201 || table == 206;
}

// The system speed dial (705) numbers its entries from 500, or from 50 on
// some kinds, versions and countries: the fill holds three entries from
// each base. Its first field is the size of the list, which the sheet
// shows its rows by (the save of 606 copies ten times its blocks into
// every record): each record holds one that shows the entries of either
// base, where a size drawn at random (-32768, 32767) would show no row or
// thousands.
constexpr int kSystemSpeedDial = 705;
inline const QList<QVariant>& speedDialNumbers()
{
    static const QList<QVariant> numbers{50, 51, 52, 500, 501, 502};
    return numbers;
}
constexpr int kSpeedDialListSize = 10;

// A field whose value the fill holds fixed, rather than drawn, for the
// sheet to show the table's records at all; none for the others.
inline std::optional<QVariant> fixedValueOf(int table, int position)
{
    if (table == kSystemSpeedDial && position == 0)
        return kSpeedDialListSize;
    return std::nullopt;
}

// The records of one table: one per key of its key columns (ports of the
// plan, tenants 0 and 1, cabinets and slots of the kind, the first entries
// of the other keys), or one record when it has none.
inline void fillTable(dao::Database& db, const QString& table, FieldValues& values)
{
    auto fields = db.fields(table);
    QVERIFY_RESULT(fields);
    QList<QList<QVariant>> keyValues;
    const FieldZeroKey fieldZero = fieldZeroKeyOf(table.toInt());
    const QList<int> positions = keyPositions(table, *fields);
    const int keys = int(positions.size());
    for (const int position : positions) {
        const QString name = fields->at(position).name;
        QList<QVariant> range;
        const auto fieldRange = dao::integerRange(fields->at(position).type);
        const bool fieldZeroAs = name == QLatin1String("field_00");
        const bool placeOnACard = table.toInt() == kCardPortTenants;
        if ((name == QLatin1String("port_no") && !placeOnACard) ||
            (fieldZeroAs && fieldZero == FieldZeroKey::Port)) {
            // Every port where the port is the only key, a sample otherwise:
            // the first port of each device, for the sheets that list the
            // ports of one device, and ports spread over the plan.
            const QList<int>& ports = values.ports();
            if (keys == 1) {
                for (const int port : ports)
                    range << port;
            } else {
                QSet<int> sampled;
                const int step = std::max<int>(1, int(ports.size()) / 6);
                for (int i = 0; i < ports.size(); i += step)
                    sampled.insert(ports.at(i));
                for (const int port : values.firstPortOfEachDevice())
                    sampled.insert(port);
                QList<int> sorted(sampled.begin(), sampled.end());
                std::sort(sorted.begin(), sorted.end());
                for (const int port : std::as_const(sorted))
                    range << port;
            }
        } else if (name == QLatin1String("tenant_no") ||
                   (fieldZeroAs && fieldZero == FieldZeroKey::Tenant)) {
            range << 0 << 1;
        } else if (name == QLatin1String("cabinet_no") ||
                   (fieldZeroAs && fieldZero == FieldZeroKey::Cabinet)) {
            range << 0 << 1 << 2;
        } else if (name == QLatin1String("slot_no") ||
                   (name == QLatin1String("field_01") && fieldZero == FieldZeroKey::Cabinet)) {
            for (int slot = 0; slot < 12; ++slot)
                range << slot;
        } else if (const auto groups = groupsAtPortsOf(table.toInt());
                   groups && name == QLatin1String("group_no")) {
            // The first groups as elsewhere, those of the device's ports
            // the sheet shows, and one past them that it does not: the
            // file with gaps then keeps a record in each column of a page.
            for (int group = 0; group < 6; ++group)
                range << group;
            int last = 5;
            for (const int port : values.portsOf(groups->device))
                if (port - groups->base > last)
                    range << (last = port - groups->base);
            if (last > 5)
                range << last + 1;
        } else if (table.toInt() == kSystemSpeedDial && name == QLatin1String("spd_no")) {
            range = speedDialNumbers();
        } else {
            const int first = fieldZeroAs && fieldZero == FieldZeroKey::EntryFrom300 ? 300
                              : table.toInt() == kExternalZones && name == QLatin1String("zone_no")
                                  ? kFirstExternalZone
                              : table.toInt() == kTenantOptions && name == QLatin1String("item_no")
                                  ? kFirstTenantOption
                              : name == QLatin1String("prt_port") ? kFirstPrinterPort
                                                                  : 0;
            const int count = keyCountOf(table.toInt(), name);
            for (int entry = first; entry < first + count; ++entry)
                range << entry;
        }
        if (fieldRange)
            range.removeIf([&fieldRange](const QVariant& key) {
                return key.toLongLong() < fieldRange->first ||
                       key.toLongLong() > fieldRange->second;
            });
        if (range.isEmpty())
            return;
        keyValues << range;
    }
    const int tableNumber = table.toInt();
    const int width = int(fields->size());
    const int places = keys == 0 ? recordsByPlaceOf(tableNumber) : 1;
    values.setOneRecord(keys == 0 && places == 1, showsValueAlonePerTenant(tableNumber));
    // One statement, prepared once and kept, writes every record: a
    // statement of many records costs more to parse than it saves.
    const QString insert =
        QStringLiteral("INSERT INTO %1 VALUES (%2)")
            .arg(dao::quoteIdentifier(table), QStringList(width, QStringLiteral("?")).join(u','));
    QVariantList bound;
    bound.reserve(width);
    QList<int> at(keys, 0);
    const bool portFirst =
        keys > 0 && (fields->at(positions.first()).name.contains(u"port") ||
                     (positions.first() == 0 && fieldZero == FieldZeroKey::Port));
    const bool cardPlaceFirst = keys >= 2 &&
                                fields->at(positions.at(0)).name == QLatin1String("cabinet_no") &&
                                fields->at(positions.at(1)).name == QLatin1String("slot_no");
    for (int place = 0;;) {
        values.startRecord(portFirst ? keyValues.first().at(at.first()).toInt() : -1);
        if (cardPlaceFirst)
            values.startCardPlace(keyValues.at(0).at(at.at(0)).toInt(),
                                  keyValues.at(1).at(at.at(1)).toInt());
        for (int i = 0; i < width; ++i) {
            const qsizetype key = positions.indexOf(i);
            const std::optional<QVariant> fixed = fixedValueOf(tableNumber, i);
            bound << (key >= 0 ? keyValues.at(key).at(at.at(key))
                      : fixed  ? *fixed
                      : values.holdsPort(tableNumber, i)
                          ? values.memberPort(tableNumber, i, fields->at(i))
                          : values.valueOf(tableNumber, fields->at(i)));
        }
        QVERIFY_RESULT(db.execute(insert, bound));
        bound.clear();
        int k = keys - 1;
        while (k >= 0 && ++at[k] == keyValues.at(k).size())
            at[k--] = 0;
        if (k < 0 && ++place >= places)
            break;
    }
}

// What one table's records make another sheet show, drawn apart by the
// fill: the stations 117 and 118 keep lists for are those 611 and 612 mark
// as assigned.
inline void linkTables(dao::Database& db)
{
    for (const auto& [list, marks] : {std::pair{"117", "611"}, std::pair{"118", "612"}})
        QVERIFY_RESULT(db.execute(QStringLiteral("UPDATE \"%1\" SET assigned = 1 WHERE port_no IN "
                                                 "(SELECT port_no FROM \"%2\")")
                                      .arg(QLatin1String(marks), QLatin1String(list))));
    // 511 locks its two numbers while its option shows the word of code 1,
    // the only word but the first its one record would hold: the record
    // holds the option of code 0, so that the numbers it holds take typing.
    QVERIFY_RESULT(db.execute(QStringLiteral("UPDATE \"511\" SET setting_option = 0")));
}

// Records as the sheets keep them where one per key shows nothing: 802
// holds an access per MMC from the new file on, each the word its MMC
// shows without one, so the first tenant's access of every other MMC is
// turned and the second tenant's of the others; 810 holds the halts of the
// view saved last, so it holds those of the cards view, one per card of
// the layout, every other card halted.
inline void storeAsTheSheetsKeep(dao::Database& db)
{
    QVERIFY_RESULT(db.execute(QStringLiteral(
        "UPDATE \"802\" SET tenant1 = CASE WHEN rowid % 2 = 0 AND tenant1 IN (0, 1) THEN 1 - "
        "tenant1 ELSE tenant1 END, tenant2 = CASE WHEN rowid % 2 = 1 AND tenant2 IN (0, 1) THEN 1 "
        "- tenant2 ELSE tenant2 END")));
    QVERIFY_RESULT(db.execute(QStringLiteral("DELETE FROM \"810\"")));
    QVERIFY_RESULT(db.execute(QStringLiteral(
        "INSERT INTO \"810\" SELECT CASE WHEN row_number() OVER (ORDER BY cabinet_no, slot_no) "
        "% 2 = 1 THEN 3 ELSE 0 END, cabinet_no, slot_no FROM \"999\" WHERE card_id IS NOT NULL "
        "AND card_id <> 255")));
}

// Many key functions take no extension, and a key of one stores none
// (32767), which its row shows blank: a function changed there changes that
// cell alone, where a new function empties the extension of a key that shows
// one. Every third key of a station (722) and of a keyset (723) is such a
// key.
inline void keysWithoutExtension(dao::Database& db)
{
    for (const char* table : {"722", "723"})
        QVERIFY_RESULT(db.execute(QStringLiteral("UPDATE \"%1\" SET key_ext = 32767 WHERE "
                                                 "key_no % 3 = 1")
                                      .arg(QLatin1String(table))));
}

// A number that heads a port entry (303) stands in no other entry, and a
// port's entry is headed by its own number: with an entry on every port no
// number is left to type into one. The entries stand on every third port,
// so that the file with gaps keeps some whose port has a record of 125 (its
// gaps fall two ports on, two off) and some whose port has none.
inline void portEntriesOnEveryThirdPort(dao::Database& db)
{
    QVERIFY_RESULT(db.execute(QStringLiteral("DELETE FROM \"303\" WHERE port_no % 3 <> 0")));
}

// The record some sheets open at (their first tenant, page or entry),
// which the checks that look at the opened page alone see: it holds a value
// the sheet shows otherwise than no record, where the draw gave it none.
struct ShownOnOpening
{
    const char* table;
    const char* field;
    const char* records;
    QVariant value;
};

inline const QList<ShownOnOpening>& shownOnOpening()
{
    static const QList<ShownOnOpening> records = {
        // 716 keeps a tenant's option (page 0, where it opens) in the first
        // record of the page, 0 or 1 for the words 10 and 11; the other
        // pages' records hold an entry number or a PIN in that field. 1 is
        // the word a page without a record does not show.
        {"716", "entry_data",
         "rowid IN (SELECT min(rowid) FROM \"716\" WHERE item_no = 0 GROUP BY tenant_no)", 1},
        // 701 opens at class 0's first feature, which shows ON for no
        // value as for no record: OFF is the word it shows otherwise.
        {"701", "value",
         "tenant_no = 0 AND cos_no = 0 AND feat_no = 0 AND (value IS NULL OR value <> 0)", 0},
        // 723 opens at key set 0, whose key without a function (none, 0 or
        // 255) shows blank as a key without a record: its first key holds
        // the first function.
        {"723", "key_feat",
         "keyset = 0 AND key_no = 0 AND (key_feat IS NULL OR key_feat IN (0, 255))", 1},
        // 747 shows 80 for a tenant without a number (Null or 255).
        {"747", "field_01", "tenant_no = 0 AND (field_01 IS NULL OR field_01 IN (80, 255))", 40},
        // The text lists show a tenant's entries from 0, blank for none.
        {"709", "list_text",
         "tenant_no = 0 AND entry_no = 0 AND trim(coalesce(list_text, '')) = ''",
         QStringLiteral("9")},
        {"7091", "list_text",
         "tenant_no = 0 AND entry_no = 0 AND trim(coalesce(list_text, '')) = ''",
         QStringLiteral("9")},
        {"7092", "list_text",
         "tenant_no = 0 AND entry_no = 0 AND trim(coalesce(list_text, '')) = ''",
         QStringLiteral("9")},
    };
    return records;
}

inline void setShownOnOpening(dao::Database& db)
{
    for (const ShownOnOpening& shown : shownOnOpening())
        QVERIFY_RESULT(db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3")
                                      .arg(dao::quoteIdentifier(QLatin1String(shown.table)),
                                           dao::quoteIdentifier(QLatin1String(shown.field)),
                                           QLatin1String(shown.records)),
                                  {shown.value}));
}

// 718's entries name a UCD group of the tenant by the group's port (the
// kind's group port base and the group's number), the only numbers its
// station column takes: the offered entries name the first three groups,
// whose ports the fill numbers and 601 gives type 2 (its type is a key of
// the fill).
inline void nameUcdGroupsOf718(dao::Database& db, int kind)
{
    const int base = kindPorts(kind).groupBase;
    if (base <= 0)
        return;
    QVERIFY_RESULT(
        db.execute(QStringLiteral("UPDATE \"718\" SET entry_port = ? + entry_no % 3 "
                                  "WHERE entry_port IS NOT NULL AND entry_port <> 32767"),
                   {base}));
}

// Cells that a sheet's rule writes beside the cell typed, held as the rule
// would write them, so that a change of the typed cell alone is met on a
// row with a record:
// - 426 and 733 write a destination's kind word in the hidden column
//   before it, the station's word for a station typed: every kind holds it,
//   beside a destination of none too (which shows none whatever its kind),
//   as a file the system sent back holds a kind beside a cleared target;
// - 420 clears a kind's number when a kind word is chosen: the first
//   tenant's record holds its kinds without numbers;
// - 607 clears an option's hour and minute when its word changes, and
//   takes an hour only under the option's word of code 1: the first,
//   third and fifth groups of each tenant hold both options at that word,
//   the first and third without their hours and minutes;
// - 711 sets a band's minute to 0 when its hour is typed: the bands start
//   on the hour, those without an hour too, so that an hour typed there
//   changes that cell alone.
inline void holdCellsAsTheirRulesWrite(dao::Database& db)
{
    constexpr int kStationWord = 1;
    QStringList updates;
    for (int dest = 1; dest <= 6; ++dest)
        updates
            << QStringLiteral("UPDATE \"426\" SET dest_kind_%1 = %2").arg(dest).arg(kStationWord);
    // 733's number check takes the stations of its line types alone: the
    // targets it holds name single-line stations (device 0, numbered in
    // both tenants), so that a target another row shows is one a target
    // typed may be.
    constexpr int kSingleLine = 0;
    for (int dest = 1; dest <= 4; ++dest)
        updates << QStringLiteral(
                       "UPDATE \"733\" SET dest%1_kind = %2, dest%1_target = CASE WHEN "
                       "dest%1_target IS NULL OR dest%1_target = 32767 THEN dest%1_target "
                       "ELSE coalesce((SELECT port_no FROM (SELECT port_no, row_number() "
                       "OVER (ORDER BY port_no) AS n FROM \"724\" WHERE device = %3 AND "
                       "trim(coalesce(tenant1_no, '')) <> '' AND "
                       "trim(coalesce(tenant2_no, '')) <> '') WHERE n = "
                       "(\"733\".plan_no + %1) % 5 + 1), dest%1_target) END")
                       .arg(dest)
                       .arg(kStationWord)
                       .arg(kSingleLine);
    updates << QStringLiteral(
                   "UPDATE \"420\" SET number_1 = 255, number_2 = 255 WHERE tenant_no = 0")
            << QStringLiteral(
                   "UPDATE \"607\" SET field_14 = 1, field_17 = 1 WHERE field_01 IN (0, 2, "
                   "4)")
            << QStringLiteral("UPDATE \"607\" SET field_15 = 255, field_16 = 255, field_18 = 255, "
                              "field_19 = 255 WHERE field_01 IN (0, 2)")
            << QStringLiteral("UPDATE \"711\" SET time_minute = 0");
    for (const QString& update : std::as_const(updates))
        QVERIFY_RESULT(db.execute(update));
}

inline void fillEveryTable(Program& program, Fill fill, int kind)
{
    dao::Database& db = program.state.gWorkDb;
    auto tables = db.tableNames();
    QVERIFY_RESULT(tables);
    auto transaction = db.transaction();
    QVERIFY_RESULT(transaction);
    // The plan is kept as made (keptAsMade): read once for every table.
    const FieldValues::PlanPorts plan = FieldValues::planPorts(program);
    for (const QString& table : *tables) {
        if (keptAsMade(table))
            continue;
        auto count =
            db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(dao::quoteIdentifier(table)));
        QVERIFY_RESULT(count);
        if (count->toInt() > 0)
            continue;
        FieldValues values(program, plan, fill, quint32(kind * 100003 + qHash(table) % 100000),
                           table.toInt(), kind);
        fillTable(db, table, values);
    }
    if (fill == Fill::Offered) {
        linkTables(db);
        storeAsTheSheetsKeep(db);
        setShownOnOpening(db);
        nameUcdGroupsOf718(db, kind);
        keysWithoutExtension(db);
        portEntriesOnEveryThirdPort(db);
        holdCellsAsTheirRulesWrite(db);
    }
    QVERIFY_RESULT(transaction->commit());
}

// Tables whose records a sheet shows keep every value in the file with
// gaps, their Nulls going to the record past the rows: 219's times show as
// an hour and a minute cell, and a time of Null takes no edit of one of
// them alone, so that one record with half its times Null would leave half
// the columns unedited on a row with a record (the offered fill holds Null
// times); 747's number shows 80 for a Null as for no record, and a
// tenant's one record holds that number alone; 826 shows an entry with a
// Null number as SELF in both its cells, and a number typed beside SELF
// fills the other cell too, so that its few entries with a Null each
// would leave no number to change alone on a row with a record; 508's two
// numbers of a tenant and 762's values show 100 for a Null as for no
// record, and the gaps keep one tenant's record of 508 and three of 762's
// six entries; 426 shows a pair a row, of which a kind has one or two, and
// a destination's kind of Null takes the station's word when a station is
// typed, so that the pair's one record with half its kinds Null would
// leave those destinations unedited alone.
inline bool nullsPastTheRows(int table)
{
    static const QSet<int> tables{219, 747, 826, 508, 762, 426};
    return tables.contains(table);
}

// Tables whose records of each device's first port the file with gaps
// keeps whole, the row a sheet that lists a device's ports shows first:
// 849 lists the wireless LAN phones (device 55), which the fills spread
// over a port or two, so every other port's record left out would leave
// it no row with one; 321 keeps a trunk's texts a record per table number,
// a column each, and every other record left out in key order would leave
// the same columns of every trunk without one.
inline bool keepsFirstPortsWhole(int table)
{
    return table == 849 || table == 321;
}

// The device of the hybrid phones, whose ports 436 lists.
constexpr int kHybridPhone = 39;

// The records the gaps of the file with gaps pass over, as a condition on
// a table's records. The sheets that list the cards of a type show a row
// per card, and the type tables 807 and 8071 a column per type, whether a
// record stands behind it or not: the new file shows each of them without
// one, so the file with gaps keeps the records of the places that hold a
// card and of every type, and has its gaps in the rest and in the fields'
// Nulls; so too the records of each device's first port where
// keepsFirstPortsWhole says. The IP phone sheets 840 and 846 list the IP
// station ports (device 65) alone, of which a kind's fill has one: a gap
// there would leave the kind without a row holding a record, so theirs are
// kept too.
constexpr int kIpStationDevice = 65;
inline bool listsIpStations(int table)
{
    return table == 840 || table == 846;
}
inline QString keptInGaps(int table)
{
    // 436 lists the ports of one device, which the fills give one port: the
    // file with gaps keeps its record, the new file shows it without one.
    if (table == 436)
        return QStringLiteral("port_no IN (SELECT port_no FROM \"724\" WHERE device = %1)")
            .arg(kHybridPhone);
    if (keepsFirstPortsWhole(table))
        return QStringLiteral("port_no IN (SELECT min(port_no) FROM \"724\" GROUP BY device)");
    if (listsCardsByRecord(table))
        return QStringLiteral("(cabinet_no, slot_no) IN (SELECT cabinet_no, slot_no FROM \"999\" "
                              "WHERE card_id IS NOT NULL AND card_id <> 255)");
    if (listsIpStations(table))
        return QStringLiteral("port_no IN (SELECT port_no FROM \"724\" WHERE device = %1)")
            .arg(kIpStationDevice);
    return table == 807 || table == 8071 ? QStringLiteral("1") : QStringLiteral("0");
}

// Tables whose gaps fall two records on, two off, rather than every other
// one: 112 keeps six alarms a port, of which every other record would leave
// out the same alarms under every port, so that no row showed a record
// there; and 125, whose rows are the ports 303 lists, both with a record a
// port, would keep a record on every port 303 keeps, as 222 would on every
// port 221 keeps (its rows, the ports of types 1 and 2).
inline bool gapsInPairs(const QString& table)
{
    static const QSet<QString> tables{"112", "125", "222"};
    return tables.contains(table);
}

// Tables whose sheet shows a few groups or zones of the first tenant side
// by side on its one page (603, 6031, 605): every other record would leave
// out the same columns of that page. Their gaps fall in the other tenants'
// records, so that each column holds a record in the file with gaps, as the
// new file shows each without one.
inline bool firstTenantWhole(const QString& table)
{
    static const QSet<QString> tables{"603", "6031", "605"};
    return tables.contains(table);
}

// Tables whose sheet shows a row with a record per column or group of
// columns, the key of the row first: the route table (712) a zone a row, a
// record per class, its save writing a route whole; the weekly time table
// (711) a day a row, a record per band. Their gaps leave out whole rows,
// so that a row holds a record in every column or in none, as the check
// that edits a row by whether it has one takes it. The condition on a
// record that leaves it out; none for the other tables.
inline QString rowsLeftOutWhole(const QString& table)
{
    if (table == QLatin1String("712"))
        return QStringLiteral("zone_no % 2 = 1");
    if (table == QLatin1String("711"))
        return QStringLiteral("week_no % 2 = 1");
    return {};
}

// The records of a table that its gaps leave out, by their place `n` in key
// order (from 1).
inline QString gapsOf(const QString& table)
{
    if (const QString wholeRows = rowsLeftOutWhole(table); !wholeRows.isEmpty())
        return wholeRows;
    if (gapsInPairs(table))
        return QStringLiteral("(n - 1) % 4 >= 2");
    if (firstTenantWhole(table))
        return QStringLiteral("n % 2 = 0 AND tenant_no <> 0");
    return QStringLiteral("n % 2 = 0");
}

// Tables whose few records are all their sheet shows: the gaps leave out
// every other record from this value of the first key on, and none before
// it. 704 shows a column per character number, three of them: a column
// left out would never hold a record in the file with gaps. 747 shows a
// number per tenant, of two.
inline std::optional<int> firstKeyWithGaps(int table)
{
    static const QHash<int, int> first{{704, 3}, {747, 2}};
    if (!first.contains(table))
        return std::nullopt;
    return first.value(table);
}

// The record a table's Nulls start from, in table order: the first
// elsewhere. The sheets that open at a record holding a value
// (shownOnOpening: 701's first feature, 716's option, 723's first key, the
// text lists' first entry) show a Null there as no record: their Nulls
// start from the second. So does 703, whose entry takes a change of its
// options only beside its text, and a text typed sets them to their first
// word: its first entry keeps its text, the cell a change first meets.
inline qsizetype firstNullRecord(int table)
{
    static const QSet<int> opened{701, 716, 709, 7091, 7092, 723, 703};
    return opened.contains(table) ? 1 : 0;
}

// Gives a filled table the gaps of a real file: every other record in key
// order left out (or as gapsOf says), so that lists have holes in the
// middle; a record whose last key is past every row a sheet shows; each
// field that may be Null holding Null in one record; and each number field
// of a table with words (`codes` their codes) a code of none in another.
inline void thinTable(dao::Database& db, const QString& table, const QList<int>& codes)
{
    auto fields = db.fields(table);
    QVERIFY_RESULT(fields);
    const QString quoted = dao::quoteIdentifier(table);
    const int keys = leadingKeyCount(table, *fields);
    // The record past every row, when one went in: no sheet shows it.
    int pastRecords = 0;
    if (keys > 0) {
        QStringList keyNames;
        for (int k = 0; k < keys; ++k)
            keyNames << dao::quoteIdentifier(fields->at(k).name);
        const std::optional<int> gapsFrom = firstKeyWithGaps(table.toInt());
        QVERIFY_RESULT(db.execute(
            QStringLiteral("DELETE FROM %1 WHERE rowid IN (SELECT rowid FROM (SELECT rowid, %3 "
                           "AS first_key, row_number() OVER (ORDER BY %2) AS n, * FROM %1) WHERE "
                           "(%4) AND first_key >= ?) AND NOT (%5)")
                .arg(quoted, keyNames.join(u','), keyNames.first(), gapsOf(table),
                     keptInGaps(table.toInt())),
            {gapsFrom.value_or(std::numeric_limits<int>::min())}));
        // The highest value of the last key that is not the code for none.
        const dao::FieldDef& last = fields->at(keys - 1);
        if (const auto range = dao::integerRange(last.type)) {
            const qint64 past = std::min<qint64>(range->second, 32767) - 1;
            QStringList copied;
            for (int k = 0; k < fields->size(); ++k)
                copied << (k == keys - 1 ? QString::number(past)
                                         : dao::quoteIdentifier(fields->at(k).name));
            auto added = db.execute(QStringLiteral("INSERT OR IGNORE INTO %1 SELECT %2 FROM %1 "
                                                   "ORDER BY rowid LIMIT 1")
                                        .arg(quoted, copied.join(u',')));
            QVERIFY_RESULT(added);
            pastRecords = *added;
        }
    }
    // The Nulls too fall in the other tenants' records first where the
    // first tenant's are kept whole: a Null member amid a group's or zone's
    // members is a gap its column closes up on any change.
    auto rowids = db.openQuery(
        QStringLiteral("SELECT rowid FROM %1 ORDER BY %2rowid")
            .arg(quoted, firstTenantWhole(table) ? QStringLiteral("tenant_no = 0, ") : QString()));
    QVERIFY_RESULT(rowids);
    QList<qint64> records;
    for (; !rowids->isEOF(); rowids->moveNext())
        records << rowids->value(0).toLongLong();
    if (records.isEmpty())
        return;
    // Spread over the records, so that no record is all Nulls; the one
    // record of a table keeps every other field's value, and so does the
    // one record a sheet shows beside that past every row (a tenant's of
    // a table of the two tenants), which takes the Nulls alone.
    // A key further on (214's and 600's tenant) keeps its value: a record
    // of no tenant is on no page, and the sheet would show none.
    const QList<int> named = keyPositions(table, *fields);
    const bool oneShown = records.size() - pastRecords == 1;
    const QList<qint64> nullTargets = nullsPastTheRows(table.toInt()) && pastRecords > 0
                                          ? records.last(1)
                                      : oneShown ? records.first(1)
                                                 : records;
    qsizetype nullable = firstNullRecord(table.toInt());
    for (int k = keys; k < fields->size(); ++k) {
        if (fields->at(k).required || named.contains(k))
            continue;
        if (oneShown && (k - keys) % 2 == 0)
            continue;
        QVERIFY_RESULT(db.execute(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE rowid = ?")
                                      .arg(quoted, dao::quoteIdentifier(fields->at(k).name)),
                                  {nullTargets.at(nullable++ % nullTargets.size())}));
    }
    // A code no word of the table's lists stands for, in each number field
    // of a record counted from the other end: the offered values are all
    // codes of the lists. The one record of a table keeps its words.
    if (codes.isEmpty() || records.size() == 1)
        return;
    const int noWord = codes.last() + 1;
    for (int k = keys, at = 0; k < fields->size(); ++k) {
        const auto range = dao::integerRange(fields->at(k).type);
        if (!range || noWord >= std::min<qint64>(range->second, 32767))
            continue;
        QVERIFY_RESULT(
            db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                           .arg(quoted, dao::quoteIdentifier(fields->at(k).name)),
                       {noWord, records.at(records.size() - 1 - at++ % records.size())}));
    }
}

// Calls `change` on each table of the working file the fill gives records,
// with the codes of its lists, in one transaction.
inline void changeEveryFilledTable(
    Program& program,
    const std::function<void(dao::Database&, const QString&, const QList<int>&)>& change)
{
    dao::Database& db = program.state.gWorkDb;
    auto tables = db.tableNames();
    QVERIFY_RESULT(tables);
    auto transaction = db.transaction();
    QVERIFY_RESULT(transaction);
    for (const QString& table : *tables)
        if (!keptAsMade(table))
            change(db, table, FieldValues::listCodes(program).value(table.toInt()));
    QVERIFY_RESULT(transaction->commit());
}

inline void thinEveryTable(Program& program)
{
    changeEveryFilledTable(program, thinTable);
}

// A byte that holds two codes, a cell each (the low four bits and the high
// four), with a code of each half that no word of its cell stands for.
struct CodeHalves
{
    QString table;
    QString field;
    int wordless;
};

inline const QList<CodeHalves>& codeHalvesFields()
{
    static const QList<CodeHalves> fields{{QStringLiteral("425"), QStringLiteral("setting_22"), 9},
                                          {QStringLiteral("4251"), QStringLiteral("setting_20"), 9},
                                          {QStringLiteral("430"), QStringLiteral("setting_24"), 9}};
    return fields;
}

// The masks of the parts a field packs, a cell each: the two codes of a
// byte, or flags a bit each; none for a field that packs nothing.
inline QList<int> packedParts(const QString& table, const QString& field)
{
    static const QList<int> halves{0x0F, 0xF0};
    for (const CodeHalves& codes : codeHalvesFields())
        if (codes.table == table && codes.field == field)
            return halves;
    // The option list's fields 1 to 15, a row each (field 0 is the selector).
    if (table == QLatin1String("816") && field != QLatin1String("field_00"))
        return halves;
    static const QSet<QString> flagTables{"304", "314", "433", "3041", "3141", "4331"};
    const bool flags = field.startsWith(QLatin1String("mask_")) ||
                       field.startsWith(QLatin1String("flags_")) ||
                       (table == QLatin1String("4331") && field != QLatin1String("field_00"));
    if (!flagTables.contains(table) || !flags)
        return {};
    QList<int> bits;
    for (int bit = 0; bit < 16; ++bit)
        bits << (1 << bit);
    return bits;
}

// A byte of two codes that holds a code of a word in each half (1, the
// first word after none).
constexpr int kCodeOfAWord = 0x11;

// The value of a byte of two codes with the high half (or the low) made a
// code without a word, the other half as stored.
inline int withWordlessHalf(int stored, int wordless, bool high)
{
    return high ? (wordless << 4) | (stored & 0x0F) : (stored & 0xF0) | wordless;
}

// In the file with gaps, each byte of two codes that holds a value holds a
// code without a word in both halves: whichever half an edit changes, the
// other half holds one, which a save keeps. (The records no sheet shows hold
// one in either half alone, the other as stored: see hideRecords.)
inline void wordlessHalvesOfEveryTable(Program& program)
{
    dao::Database& db = program.state.gWorkDb;
    auto tables = db.tableNames();
    QVERIFY_RESULT(tables);
    for (const CodeHalves& codes : codeHalvesFields()) {
        if (!tables->contains(codes.table))
            continue;
        const QString field = dao::quoteIdentifier(codes.field);
        QVERIFY_RESULT(db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 IS NOT NULL AND "
                                                 "%2 <> 255")
                                      .arg(dao::quoteIdentifier(codes.table), field),
                                  {withWordlessHalf(codes.wordless, codes.wordless, true)}));
    }
}

// Where the records that no sheet shows (hideRecords) are noted apart from
// the file that holds them: a file of its own beside it.
inline QString hiddenPathOf(const QString& full)
{
    return full + QStringLiteral(".hidden");
}

// A value of a field other than `value`, within its type: Null where the
// field takes one, else another number, or a shorter text.
inline QVariant otherValueOf(const dao::FieldDef& field, const QVariant& value)
{
    const auto range = dao::integerRange(field.type);
    if (!field.required && !value.isNull())
        return {};
    if (range) {
        if (value.isNull())
            return range->first;
        const qint64 number = value.toLongLong();
        return number < range->second ? number + 1 : number - 1;
    }
    const QString text = value.toString();
    return text.isEmpty() ? QStringLiteral("A") : text.left(text.size() - 1);
}

// The halts (810) are kept at their place, cabinet and slot, each view
// showing the first record of each of its places: the type leading them is
// the halt, no key. A record of the first record's type and cabinet at
// another slot is the record of a card the cards view shows.
constexpr int kHalts = 810;

inline QList<int> hiddenKeyPositions(const QString& table, const QList<dao::FieldDef>& fields)
{
    if (table.toInt() == kHalts && fields.size() == 3)
        return {1, 2};
    return keyPositions(table, fields);
}

// Tables the fill gives no record the sheets do not show, with the reason;
// a sheet that writes one of them is not held to keep such records.
struct TableWithoutHidden
{
    QString table;
    const char* reason;
};
inline const QList<TableWithoutHidden> kNoHiddenRecords = {
    {QStringLiteral("724"), "the numbering plan is kept as the card layout made it: a port "
                            "beside its ports would be one the sheets list"},
    {QStringLiteral("999"), "the card layout is kept as made: a card beside its cards would be "
                            "one the sheets list"},
    {QStringLiteral("9991"), "the card port list is kept as the card layout made it: a port "
                             "beside its ports would be one the sheets list"},
    {QStringLiteral("852"), "the alarm list shows a row per record in table order, whatever its "
                            "entry (255 among them) and however often an entry stands: a record "
                            "beside them would be one its sheet shows, and an edit of its row "
                            "writes it"},
};

inline bool holdsNoHiddenRecords(const QString& table)
{
    return std::any_of(kNoHiddenRecords.cbegin(), kNoHiddenRecords.cend(),
                       [&](const TableWithoutHidden& listed) { return listed.table == table; });
}

// Puts beside a table's records, in the file with gaps, records no sheet
// shows, and notes each in the same table of the attached `hidden`: for each
// key of the table, its first record with that key past every row a sheet
// shows and a code of no word (`codes` the table's) in its other number
// fields; and, where a field is no key, a later record of its first
// record's key (a keyless table's second record) with another value, Null
// where it may, in every other field, which a sheet that reads the first
// record of a key never shows. A table listed in kNoHiddenRecords gets none.
// A save must leave each of them as it was.
inline void hideRecords(dao::Database& db, const QString& table, const QList<int>& codes)
{
    auto fields = db.fields(table);
    QVERIFY_RESULT(fields);
    const QString quoted = dao::quoteIdentifier(table);
    QVERIFY_RESULT(db.execute(
        QStringLiteral("CREATE TABLE hidden.%1 AS SELECT * FROM main.%1 WHERE 0").arg(quoted)));
    if (holdsNoHiddenRecords(table))
        return;
    auto first =
        db.openQuery(QStringLiteral("SELECT * FROM main.%1 ORDER BY rowid LIMIT 1").arg(quoted));
    QVERIFY_RESULT(first);
    if (first->isEOF())
        return;
    QVariantList record;
    for (int i = 0; i < first->fieldCount(); ++i)
        record << first->value(i);
    const QList<int> keys = hiddenKeyPositions(table, *fields);
    QList<QVariantList> hidden;
    for (const int key : keys) {
        const auto range = dao::integerRange(fields->at(key).type);
        if (!range)
            continue;
        QVariantList past = record;
        past[key] = std::min<qint64>(range->second, 32767) - 1;
        for (int i = 0; i < fields->size() && !codes.isEmpty(); ++i) {
            const auto fieldRange = dao::integerRange(fields->at(i).type);
            if (!keys.contains(i) && fieldRange && codes.last() + 1 < fieldRange->second)
                past[i] = codes.last() + 1;
        }
        hidden << past;
    }
    // A table of keys alone is a list whose rows are its records: a second
    // record alike would show as a row of its own.
    if (keys.size() < fields->size()) {
        QVariantList later = record;
        for (int i = 0; i < fields->size(); ++i)
            if (!keys.contains(i))
                later[i] = otherValueOf(fields->at(i), record.at(i));
        hidden << later;
    }
    // Later records of the first key whose byte of two codes holds a code
    // without a word in one half, the other half a code of a word (1).
    for (const CodeHalves& codes : codeHalvesFields()) {
        const auto at =
            std::find_if(fields->cbegin(), fields->cend(),
                         [&](const dao::FieldDef& field) { return field.name == codes.field; }) -
            fields->cbegin();
        if (codes.table != table || at >= fields->size())
            continue;
        for (const bool high : {true, false}) {
            QVariantList halves = record;
            halves[at] = withWordlessHalf(kCodeOfAWord, codes.wordless, high);
            hidden << halves;
        }
    }
    const QString oneRecord =
        u'(' + QStringList(int(fields->size()), QStringLiteral("?")).join(u',') + u')';
    for (const QVariantList& values : std::as_const(hidden)) {
        // A record the table's constraints refuse is not in the file.
        auto added = db.execute(
            QStringLiteral("INSERT OR IGNORE INTO main.%1 VALUES %2").arg(quoted, oneRecord),
            values);
        QVERIFY_RESULT(added);
        if (*added == 1)
            QVERIFY_RESULT(db.execute(QStringLiteral("INSERT INTO hidden.%1 SELECT * FROM "
                                                     "main.%1 WHERE rowid = last_insert_rowid()")
                                          .arg(quoted)));
    }
}

// Gives every filled table of the working file its records no sheet shows,
// noted in the file `hiddenPath`; with `heldOnly`, only the tables that hold
// a record are noted.
inline void hideRecordsOfEveryTable(Program& program, const QString& hiddenPath,
                                    bool heldOnly = false)
{
    dao::Database& db = program.state.gWorkDb;
    QFile::remove(hiddenPath);
    QVERIFY_RESULT(dao::Database::create(hiddenPath));
    QVERIFY_RESULT(db.execute(QStringLiteral("ATTACH DATABASE ? AS hidden"), {hiddenPath}));
    changeEveryFilledTable(
        program, [heldOnly](dao::Database& db, const QString& table, const QList<int>& codes) {
            hideRecords(db, table, codes);
            if (!heldOnly)
                return;
            auto held = db.scalar(
                QStringLiteral("SELECT count(*) FROM main.%1").arg(dao::quoteIdentifier(table)));
            QVERIFY_RESULT(held);
            if (held->toInt() == 0)
                QVERIFY_RESULT(db.execute(
                    QStringLiteral("DROP TABLE hidden.%1").arg(dao::quoteIdentifier(table))));
        });
    if (heldOnly)
        QVERIFY_RESULT(db.execute(QStringLiteral("CREATE TABLE hidden.%1 (noted INTEGER)")
                                      .arg(dao::quoteIdentifier(kHiddenOfHeldTablesOnly))));
    QVERIFY_RESULT(db.execute(QStringLiteral("DETACH DATABASE hidden")));
}

// Station numbers for every port of the plan, as the numbering plan sheet
// would give them: tenant 1 numbers every port, tenant 2 every other one.
inline void numberThePlan(Program& program)
{
    dao::Database& db = program.state.gWorkDb;
    QVERIFY_RESULT(db.execute(QStringLiteral(
        "UPDATE \"724\" SET tenant1_no = CAST(100 + port_no AS TEXT), "
        "tenant2_no = CASE WHEN port_no % 2 = 0 THEN CAST(100 + port_no AS TEXT) ELSE '' END")));
}

// The full files of this run. CTest builds them once, in the folder that
// EVERY_SHEET_FILES names (the every_full_files topic), and every check
// copies them from there; a check run alone builds what it needs.
class FullFiles
{
public:
    static FullFiles& instance()
    {
        static FullFiles files;
        return files;
    }

    static QString fileName(int kind, Fill fill)
    {
        return QStringLiteral("full-%1-%2.wtq").arg(kind).arg(fillName(fill));
    }

    // The folder the run's shared files are in; empty when there is none.
    static QString sharedFolder() { return qEnvironmentVariable("EVERY_SHEET_FILES"); }

    // The full file of a kind and fill; the caller copies it before writing.
    QString path(Program& program, int kind, Fill fill)
    {
        const QString key = fileName(kind, fill);
        if (!m_paths.contains(key)) {
            const QString shared = QDir(sharedFolder()).filePath(key);
            if (!sharedFolder().isEmpty() && QFile::exists(shared))
                m_paths.insert(key, shared);
            else
                m_paths.insert(key, build(program, kind, fill));
        }
        return m_paths.value(key);
    }

    // Builds the full file of a kind and fill anew, in this process's folder.
    QString build(Program& program, int kind, Fill fill)
    {
        // The sparse file is the offered one with its gaps.
        const int rotation = cardRotation(kind, fill);
        const QString from = fill == Fill::Sparse      ? path(program, kind, Fill::Offered)
                             : fill == Fill::CardsOnly ? placed(program, kind, rotation)
                                                       : made(program, kind, rotation);
        const QString path = m_dir.filePath(fileName(kind, fill));
        QFile::remove(path);
        if (!QFile::copy(from, path))
            qFatal("%s cannot be copied", qPrintable(from));
        program.useFile(path, kind);
        QFile::remove(hiddenPathOf(path));
        if (fill == Fill::Sparse) {
            thinEveryTable(program);
            wordlessHalvesOfEveryTable(program);
            hideRecordsOfEveryTable(program, hiddenPathOf(path));
        } else if (fill == Fill::New) {
            hideRecordsOfEveryTable(program, hiddenPathOf(path), true);
        } else if (fill != Fill::CardsOnly)
            fillEveryTable(program, fill, kind);
        program.workspace->CloseAllSheets();
        program.state.gWorkDb.close();
        return path;
    }

    // The cards some slot of the kind offered that no file this process
    // built holds; each kind's files made here count.
    QStringList neverPlaced(int kind) const
    {
        const QList<QStringList> unplaced = m_unplaced.value(kind);
        if (unplaced.isEmpty())
            return {};
        QSet<QString> never(unplaced.first().begin(), unplaced.first().end());
        for (const QStringList& cards : unplaced)
            never.intersect(QSet<QString>(cards.begin(), cards.end()));
        QStringList sorted(never.begin(), never.end());
        sorted.sort();
        return sorted;
    }
    int placedFiles(int kind) const { return m_placedFiles.value(kind); }

    // Where a fill's cards start in the card list and in the cabinets: each
    // fill of a kind, and each kind of a family, turns them elsewhere. The
    // sparse fill keeps the offered fill's cards.
    static int cardRotation(int kind, Fill fill)
    {
        const int turn = fill == Fill::Offered || fill == Fill::Sparse ? 0
                         : fill == Fill::Outside                       ? 1
                         : fill == Fill::New                           ? 2
                                                                       : 3;
        return turn + kind;
    }

private:
    // The new file of a kind with its cards placed, and the devices no card
    // gives spread over its ports, and nothing else, made once.
    QString placed(Program& program, int kind, int rotation)
    {
        const QString placed =
            m_dir.filePath(QStringLiteral("placed-%1-%2.wtq").arg(kind).arg(rotation));
        if (QFile::exists(placed))
            return placed;
        program.workspace->CloseAllSheets();
        program.state.gUserFilePath = placed;
        program.state.gOnLine = false;
        if (auto created = NewFile::create(program.state, program.ui, 1, QStringLiteral("USA"),
                                           kind, QStringLiteral("1234"));
            !created)
            qFatal("new file of kind %d: %s", kind, qPrintable(created.error().message));
        m_unplaced[kind].append(placeCards(program, rotation));
        m_placedFiles[kind]++;
        program.takeMessages();
        program.workspace->CloseAllSheets();
        spreadDevices(program, rotation);
        pageOnServiceCards(program);
        program.state.gWorkDb.close();
        return placed;
    }

    // The new file of a kind with its cards and numbers, made once.
    QString made(Program& program, int kind, int rotation)
    {
        const QString made =
            m_dir.filePath(QStringLiteral("new-%1-%2.wtq").arg(kind).arg(rotation));
        if (QFile::exists(made))
            return made;
        QFile::remove(made);
        if (!QFile::copy(placed(program, kind, rotation), made))
            qFatal("%s cannot be made", qPrintable(made));
        program.useFile(made, kind);
        numberThePlan(program);
        program.workspace->CloseAllSheets();
        program.state.gWorkDb.close();
        return made;
    }

    QTemporaryDir m_dir;
    QHash<QString, QString> m_paths;
    // The cards a kind's files had no slot left for, file by file.
    QHash<int, QList<QStringList>> m_unplaced;
    QHash<int, int> m_placedFiles;
};

} // namespace everysheet
