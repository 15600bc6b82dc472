#pragma once

// Full source files of every kind the conversion dialog takes, built once per
// run (every table filled, a card in every slot, every port numbered), the
// card moves the card-move grid lets a technician choose, and the checks
// that a converted file is whole: no port twice, the cards where the moves
// put them, every port field on a port of the target kind, and the file
// opening in the program with its sheets.

#include <QFile>
#include <QMap>
#include <QSet>

#include "cards/card_layouts.h"
#include "cards/card_tables.h"
#include "files/config_file_checks.h"
#include "files/config_files.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "sheet/key_extension.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_registry.h"
#include "sheets/mmc100/mmc100_family.h"
#include "sheets/mmc300/mmc300_family.h"
#include "sheets/mmc720/mmc720_family.h"
#include "sheets/mmc850/mmc850_family.h"
#include "shell/bitmap_rows.h"
#include "tools/conversion/card_move_grid.h"
#include "tools/conversion/conversion_driver.h"
#include "tools/conversion/conversion_fixture.h"
#include "tools/conversion/cross_kind_engine.h"
#include "tools/conversion/port_mask_tables.h"
#include "tools/conversion/port_renumbering.h"
#include "tools/conversion/port_rows_fixture.h"

namespace everyroute {

constexpr int kCountry = 1;
constexpr int kNoCard = 255;

// The cards of cabinet 0 of a 500M or 500MP source: station and trunk cards
// in the ordinary slots; in slots 8 to 11 a key card (ordinary: its sixteen
// ports move with it), R2 (the GXR places), a program module (proposed to
// the KVD slot) and an SVC card (proposed to the second GXR slot).
inline int sourceCard(int slot)
{
    static const QList<int> cards{23, 23, 23, 26, 27, 28, 28, 26, 27, 37, 41, 40};
    return slot < cards.size() ? cards.at(slot) : kNoCard;
}

// Table 999 with a card in every slot and 9991 with every port of the kind,
// each port of a card with ports holding the device its card gives.
inline QString fullCardTables(AppState& state, int kind)
{
    const KindCardLayout layout = *kindCardLayout(kind);
    // Card -> its port count and the device of its ports, cards with ports only.
    QMap<int, std::pair<int, int>> devices;
    auto cards = state.gSheetInfoDb.openQuery(
        QStringLiteral("SELECT card_id, port_count, port_device FROM card_define WHERE "
                       "syskind = 1"));
    if (cards)
        for (cards->moveFirst(); !cards->isEOF(); cards->moveNext())
            if (cards->value(1).toInt() > 0 && !devices.contains(cards->value(0).toInt()))
                devices.insert(cards->value(0).toInt(),
                               {cards->value(1).toInt(), cards->value(2).toInt()});
    QString sql = QStringLiteral("DELETE FROM \"999\"; DELETE FROM \"9991\";\n");
    QMap<std::pair<int, int>, int> cardOf;
    for (int cabinet = 0; cabinet < layout.cabinets; ++cabinet)
        for (int slot = 0; slot < layout.slotCards.size(); ++slot) {
            const int card = sourceCard(slot);
            cardOf.insert({cabinet, slot}, card);
            sql += QStringLiteral("INSERT INTO \"999\" (cabinet_no, slot_no, card_id) "
                                  "VALUES (%1, %2, %3);\n")
                       .arg(cabinet)
                       .arg(slot)
                       .arg(card);
        }
    for (const CardPortRun& run : layout.ports)
        for (int port = run.first; port <= run.last; ++port) {
            int device = run.device;
            if (port < layout.basePorts) {
                // A card's ports from the slot's first on; the rest have none.
                const auto card = devices.constFind(cardOf.value({run.cabinet, run.slot}, kNoCard));
                device = card != devices.cend() && *placeOf(run, port) < card->first ? card->second
                                                                                     : kNoCard;
            }
            sql += QStringLiteral("INSERT INTO \"9991\" VALUES (%1, %2, %3, %4, %5);\n")
                       .arg(port)
                       .arg(device)
                       .arg(run.cabinet)
                       .arg(run.slot)
                       .arg(*placeOf(run, port));
        }
    return sql;
}

// What a table's fields are to the conversion: which hold ports.
inline QList<int> portFieldsOf(AppState& state, int mmc)
{
    auto row = state.gSheetInfoDb.openQuery(
        QStringLiteral("SELECT first_field, last_field, port_field_flags FROM conv_db WHERE "
                       "mmc_no = ?"),
        {mmc});
    if (!row || row->isEOF())
        return {};
    return portFieldIndexes(
        mmc, ConvDbRow{row->value(0).toInt(), row->value(1).toInt(), row->value(2).toString()});
}

// The key tables' extension field and the field of the key's function.
inline std::optional<std::pair<int, int>> keyExtensionOf(int mmc)
{
    if (mmc == 722)
        return std::pair{3, 2};
    if (mmc == 723)
        return std::pair{2, 3};
    return std::nullopt;
}

// A function whose key names a station on `kind`.
inline int stationFunction(int kind)
{
    for (int function = 0; function < 256; ++function)
        if (KeyExtensions::holdsPort(function, kind))
            return function;
    return 0;
}

// The ports the source kind numbers, as its numbering plan has them.
inline QList<int> planPorts(dao::Database& db)
{
    QList<int> ports;
    auto rows = db.openQuery(QStringLiteral("SELECT DISTINCT port_no FROM \"724\" WHERE port_no "
                                            "IS NOT NULL ORDER BY port_no"));
    if (rows)
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
            ports << rows->value(0).toInt();
    return ports;
}

// The sample of ports the full source fills its tables with: every port of
// the card of slot 8, the first and last port of every group of every
// conversion, and every seventeenth port besides.
inline QList<int> samplePorts(const QList<int>& ports)
{
    QSet<int> wanted{kMovedCardFirstPort, kMovedCardFirstPort + kMovedCardPortCount - 1};
    const auto addGroups = [&wanted](PortRanges ranges) {
        for (const PortRange& group : ranges)
            if (group.source_last > 0)
                wanted << group.source_first << group.source_first + group.source_last;
    };
    addGroups(kPortRanges500MTo500L);
    addGroups(kPortRanges500MPTo500LP);
    addGroups(kPortRanges500MTo500LP);
    addGroups(kPortRanges500MTo500MP);
    addGroups(kPortRanges500LTo500LP);
    QList<int> sample;
    for (int i = 0; i < ports.size(); ++i)
        if (wanted.contains(ports.at(i)) || i % 97 == 0)
            sample << ports.at(i);
    return sample;
}

// A value every field of its type takes.
inline QVariant plainValue(const dao::FieldDef& field)
{
    if (field.type == dao::FieldType::Text)
        return QStringLiteral("x");
    return 1;
}

inline int maskCount(int mmc)
{
    return mmc == 304 ? 2 : 1;
}

// The port groups a route moves; none within a family.
inline PortRanges routeRanges(int source, int target)
{
    const auto within = [](int kind, int low, int high) {
        return kind >= low && kind <= high;
    };
    if (within(source, 1, 4) && within(target, 5, 8))
        return kPortRanges500MTo500L;
    if (within(source, 1, 4) && within(target, 30, 33))
        return kPortRanges500MTo500MP;
    if (within(source, 1, 4) && within(target, 34, 37))
        return kPortRanges500MTo500LP;
    if (within(source, 5, 8) && within(target, 34, 37))
        return kPortRanges500LTo500LP;
    if (within(source, 30, 33) && within(target, 34, 37))
        return kPortRanges500MPTo500LP;
    return {};
}

// Every table of the kind's MMC list but the card and numbering tables
// gets rows where the template has none: a table whose first field is a
// port a row per sampled port, any other table one row; every port field
// names a sampled port.
inline void fillEveryTable(AppState& state, dao::Database& db, int kind, const QSet<int>& only = {})
{
    auto list = makeConvMmcList(state.gSheetInfoDb, kCountry, kind);
    QVERIFY_RESULT(list);
    const QList<int> sample = samplePorts(planPorts(db));
    QVERIFY(!sample.isEmpty());
    const int function = stationFunction(kind);
    auto transaction = db.transaction();
    QVERIFY_RESULT(transaction);
    for (const ConvMmcEntry& entry : list.value()) {
        const int mmc = entry.mmc_no;
        const QString table = QString::number(mmc);
        if (mmc == 724 || mmc == 999 || mmc == 9991 || !db.hasTable(table) ||
            (!only.isEmpty() && !only.contains(mmc)))
            continue;
        auto existing = db.openTable(table);
        QVERIFY_RESULT(existing);
        if (!existing->isEOF())
            continue;
        const QList<dao::FieldDef> fields = existing->fields();
        const QList<int> portFields = portFieldsOf(state, mmc);
        const bool keyedByPort = portFields.contains(0);
        const auto key = keyExtensionOf(mmc);
        const int rows = keyedByPort ? int(sample.size()) : 1;
        // A mask table's masks hold the sampled ports as bits; nothing
        // beyond the kind's masks.
        QVariantList maskBytes;
        if (isPortMaskTable(mmc)) {
            const int bytes = bitmapByteCount(mmc, kind);
            for (int mask = 0; mask < maskCount(mmc); ++mask) {
                QList<int> bits(bytes, 0);
                for (int port : sample)
                    if (port < bytes * 8)
                        bits[port / 8] |= 1 << (port % 8);
                for (int bits8 : bits)
                    maskBytes << bits8;
            }
        }
        for (int r = 0; r < rows; ++r) {
            dao::FieldValues values;
            int next = r;
            for (int i = 0; i < fields.size(); ++i) {
                QVariant value = plainValue(fields.at(i));
                if (key && i == key->second)
                    value = function;
                else if (portFields.contains(i))
                    value = sample.at(next++ % sample.size());
                else if (isPortMaskTable(mmc) && i > 0)
                    value = maskBytes.value(i - 1, QVariant());
                values.append({fields.at(i).name, value});
            }
            auto added = db.insertRow(table, values);
            QVERIFY2(added.ok(),
                     added.ok() ? "" : qPrintable(table + ": " + added.error().message));
        }
    }
    QVERIFY_RESULT(transaction->commit());
}

// The tables a lean source fills beside the card and numbering tables: a
// per-port table, a key list, a port mask and a group table.
inline const QSet<int>& leanTables()
{
    static const QSet<int> tables{310, 722, 304, 601};
    return tables;
}

// A full source of `kind` at `path`: made by New, then filled (a lean one:
// the card and numbering tables and leanTables() alone).
inline void makeFullSource(ConversionWorld& world, const QString& name, int kind, bool lean = false)
{
    world.makeSource(name, kind, QStringLiteral("1234"), {}, kCountry);
    dao::Database db = openFile(world.path(name));
    if (kind <= 8 || kind >= 30)
        QVERIFY_RESULT(
            db.executeScript(fullCardTables(world.state, kind), QStringLiteral("cards")));
    // Every port of the plan gets a station number of its own in each tenant;
    // the cabinets' ports the devices their cards give them.
    QVERIFY_RESULT(db.executeScript(
        QStringLiteral("UPDATE \"724\" SET tenant1_no = CAST(2000 + port_no AS TEXT), "
                       "tenant2_no = CAST(5000 + port_no AS TEXT);"
                       "UPDATE \"724\" SET device = (SELECT device_id FROM \"9991\" WHERE "
                       "\"9991\".port_no = \"724\".port_no) WHERE port_no < %1 AND EXISTS "
                       "(SELECT 1 FROM \"9991\" WHERE \"9991\".port_no = \"724\".port_no);")
            .arg(kindCardLayout(kind) ? kindCardLayout(kind)->basePorts : 0),
        QStringLiteral("numbers")));
    fillEveryTable(world.state, db, kind, lean ? leanTables() : QSet<int>());
}

// A plan of card moves, as the card-move grid makes it: for each card row
// the entry chosen (its text), or none to keep the proposal.
using MovePlan = QList<std::optional<QString>>;

// The moves the grid gives for `plan` on `source`; the places it refused are
// left as proposed.
inline std::array<CardMove, 4> gridMoves(ConversionWorld& world, dao::Database& source,
                                         int sourceKind, const MovePlan& plan)
{
    CardMoveGrid grid(world.state);
    grid.load();
    grid.writeHeadings(sourceKind);
    if (auto filled = grid.fill(source, world.state.gSheetInfoDb, sourceKind); !filled)
        qFatal("%s", qPrintable(filled.error().message));
    for (int r = 0; r < plan.size() && r < 4; ++r) {
        if (!plan.at(r))
            continue;
        const int row = CardMoveGrid::kFirstCardRow + r;
        const int entry = grid.pickList(row, 3).indexOf(*plan.at(r));
        if (entry < 0)
            qFatal("row %d offers no %s", r, qPrintable(*plan.at(r)));
        grid.click(row, 3);
        grid.afterEdit(row, 3, entry, world.ui.scripted);
    }
    return grid.moves();
}

// --- the checks ------------------------------------------------------------

// The full source has one row per port in every table whose first field is a
// port: so must the converted file.
inline QStringList twiceKeyedPorts(AppState& state, dao::Database& db, int kind,
                                   const QSet<int>& only = {})
{
    QStringList problems;
    auto list = makeConvMmcList(state.gSheetInfoDb, kCountry, kind);
    if (!list)
        return {list.error().message};
    for (const ConvMmcEntry& entry : list.value()) {
        const int mmc = entry.mmc_no;
        const QString table = QString::number(mmc);
        if ((!only.isEmpty() && !only.contains(mmc)) || !db.hasTable(table) ||
            !portFieldsOf(state, mmc).contains(0))
            continue;
        auto columns = db.openQuery(
            QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(dao::quoteIdentifier(table)));
        if (!columns)
            return {columns.error().message};
        const QString port = dao::quoteIdentifier(columns->fields().at(0).name);
        auto twice = db.openQuery(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL GROUP BY "
                                                 "%1 HAVING COUNT(*) > 1")
                                      .arg(port, dao::quoteIdentifier(table)));
        if (!twice)
            return {twice.error().message};
        for (twice->moveFirst(); !twice->isEOF(); twice->moveNext())
            problems
                << QStringLiteral("MMC %1: port %2 twice").arg(mmc).arg(twice->value(0).toInt());
    }
    return problems;
}

inline QStringList sharedStationNumbers(dao::Database& db)
{
    QStringList problems;
    for (const QString& column : {QStringLiteral("tenant1_no"), QStringLiteral("tenant2_no")}) {
        auto rows = db.openQuery(QStringLiteral("SELECT %1, COUNT(*) FROM \"724\" WHERE %1 IS NOT "
                                                "NULL AND TRIM(%1) <> '' GROUP BY %1 HAVING "
                                                "COUNT(*) > 1")
                                     .arg(column));
        if (!rows)
            return {rows.error().message};
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
            problems << QStringLiteral("724 %1 %2 on %3 ports")
                            .arg(column, rows->value(0).toString(), rows->value(1).toString());
    }
    return problems;
}

// Card id by cabinet and slot; cards changed by the P conversions as they
// change them.
inline QMap<std::pair<int, int>, int> cardSlots(dao::Database& db)
{
    QMap<std::pair<int, int>, int> byPlace;
    auto rows = db.openQuery(QStringLiteral("SELECT cabinet_no, slot_no, card_id FROM \"999\""));
    if (rows)
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
            const int card = rows->value(2).isNull() ? kNoCard : rows->value(2).toInt();
            if (card != kNoCard)
                byPlace.insert({rows->value(0).toInt(), rows->value(1).toInt()}, card);
        }
    return byPlace;
}

// The cards the conversions towards the P systems change, from a kind of
// another family.
inline int cardInTarget(int card, int sourceKind, int targetKind)
{
    if (targetKind < 30 || sourceKind >= 30)
        return card;
    if (card == 31)
        return 56;
    if (card == 46)
        return 57;
    return card == 41 ? kNoCard : card;
}

// Every card of the source stands in 999 once, where the moves put it, and
// no other card is there.
inline QStringList cardsWhereMoved(dao::Database& source, dao::Database& target,
                                   const ConversionRequest& request, bool movesCards)
{
    QMap<std::pair<int, int>, int> expected;
    const auto sourceSlots = cardSlots(source);
    for (auto it = sourceSlots.cbegin(); it != sourceSlots.cend(); ++it) {
        const auto [cabinet, slot] = it.key();
        int card = it.value();
        std::pair<int, int> place = it.key();
        if (movesCards && cabinet == 0 && slot >= 8 && slot <= 11) {
            const CardMove& move = request.CardMoves[slot - 8];
            if (move.target_cabinet == kNoCard || move.target_slot == kNoCard)
                continue;
            place = {move.target_cabinet, move.target_slot};
            card = move.card_id;
        }
        card = cardInTarget(card, request.SourceKind, request.TargetKind);
        if (card == kNoCard)
            continue;
        if (expected.contains(place))
            return {QStringLiteral("two cards were to go to cabinet %1, slot %2")
                        .arg(place.first)
                        .arg(place.second)};
        expected.insert(place, card);
    }
    const auto found = cardSlots(target);
    QStringList problems;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        if (found.value(it.key(), kNoCard) != it.value())
            problems << QStringLiteral("999 cabinet %1 slot %2: card %3, not %4")
                            .arg(it.key().first)
                            .arg(it.key().second)
                            .arg(found.value(it.key(), kNoCard))
                            .arg(it.value());
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        if (!expected.contains(it.key()))
            problems << QStringLiteral("999 cabinet %1 slot %2: card %3 comes from nowhere")
                            .arg(it.key().first)
                            .arg(it.key().second)
                            .arg(it.value());
    return problems;
}

// 9991 lists every port once, and a port with a device only in the slot of a
// card; the card of slot 8 keeps its devices at its new place.
inline QStringList portsOfCards(dao::Database& source, dao::Database& target,
                                const ConversionRequest& request)
{
    QStringList problems;
    for (const QString& port : portsWithTwoRows(target, 9991))
        problems << QStringLiteral("9991: port %1 twice").arg(port);
    const KindCardLayout layout = *kindCardLayout(request.TargetKind);
    const auto cards = cardSlots(target);
    auto rows = target.openQuery(
        QStringLiteral("SELECT port_no, device_id, cabinet, slot FROM \"9991\" WHERE port_no < ?"),
        {layout.basePorts});
    if (!rows)
        return {rows.error().message};
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const int device = rows->value(1).isNull() ? kNoCard : rows->value(1).toInt();
        const std::pair<int, int> place{rows->value(2).toInt(), rows->value(3).toInt()};
        if (device != kNoCard && !cards.contains(place))
            problems << QStringLiteral("9991: port %1 has device %2 in cabinet %3, slot %4, "
                                       "which holds no card")
                            .arg(rows->value(0).toString())
                            .arg(device)
                            .arg(place.first)
                            .arg(place.second);
    }
    // The card of slot 8's devices, port by port, at its new first port.
    const CardMove& move = request.CardMoves[0];
    if (layout.cabinets == 3 && move.target_slot != kNoCard && move.card_id != kNoCard) {
        const int first = newFirstPortOf(move, layout);
        for (int j = 0; j < kMovedCardPortCount; ++j) {
            auto was =
                source.openQuery(QStringLiteral("SELECT device_id FROM \"9991\" WHERE port_no = ?"),
                                 {kMovedCardFirstPort + j});
            auto now = target.openQuery(
                QStringLiteral("SELECT device_id, cabinet, slot FROM \"9991\" WHERE port_no = ?"),
                {first + j});
            if (!was || !now || was->isEOF() || now->isEOF()) {
                problems
                    << QStringLiteral("9991: port %1 of the moved card is missing").arg(first + j);
                continue;
            }
            // The P kinds call the VoIP trunk device 43 72.
            const int device = was->value(0).toInt();
            if ((request.TargetKind >= 30 && device == 43 ? 72 : device) != now->value(0).toInt())
                problems << QStringLiteral("9991: port %1 has device %2, the card's port had %3")
                                .arg(first + j)
                                .arg(now->value(0).toInt())
                                .arg(was->value(0).toInt());
            if (now->value(1).toInt() != move.target_cabinet ||
                now->value(2).toInt() != move.target_slot)
                problems
                    << QStringLiteral("9991: port %1 is not in the card's slot").arg(first + j);
        }
    }
    return problems;
}

// Values a port field holds that name no port: empty, and the common rows'
// numbers.
inline bool isNoPortMarker(int value)
{
    return value == 32767 || value == kCommonMaskPort || value == 999 || value == 9999;
}

// Every port field and every station key names a port the target's
// numbering plan has.
inline QStringList portsOutsideTarget(AppState& state, dao::Database& target, int targetKind,
                                      const QSet<int>& only = {})
{
    const QList<int> planList = planPorts(target);
    const QSet<int> ports(planList.cbegin(), planList.cend());
    QStringList problems;
    auto list = makeConvMmcList(state.gSheetInfoDb, kCountry, targetKind);
    if (!list)
        return {list.error().message};
    for (const ConvMmcEntry& entry : list.value()) {
        const int mmc = entry.mmc_no;
        if (mmc == 724 || mmc == 999 || mmc == 9991 || !target.hasTable(QString::number(mmc)) ||
            (!only.isEmpty() && !only.contains(mmc)))
            continue;
        const QList<int> portFields = portFieldsOf(state, mmc);
        const auto key = keyExtensionOf(mmc);
        auto rows = target.openTable(QString::number(mmc));
        if (!rows)
            return {rows.error().message};
        int reported = 0;
        const auto report = [&](int field, int value) {
            if (reported++ < 3)
                problems << QStringLiteral("MMC %1 field %2: %3 is no port of kind %4")
                                .arg(mmc)
                                .arg(field)
                                .arg(value)
                                .arg(targetKind);
        };
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
            for (int i : portFields) {
                if (i >= rows->fieldCount() || rows->value(i).isNull())
                    continue;
                if (key && i == key->first &&
                    !KeyExtensions::holdsPort(rows->value(key->second).toInt(), targetKind))
                    continue;
                const int value = rows->value(i).toInt();
                if (!isNoPortMarker(value) && !ports.contains(value))
                    report(i, value);
            }
        }
    }
    return problems;
}

// Each row of a mask table holds, in each of its masks, the bits of the
// sampled ports where the route puts them, and nothing else.
inline QStringList masksWhereMoved(dao::Database& source, dao::Database& target,
                                   const ConversionRequest& request, bool movesCards)
{
    QStringList problems;
    const int targetKind = request.TargetKind;
    const QList<int> sample = samplePorts(planPorts(source));
    const PortRanges ranges = routeRanges(request.SourceKind, targetKind);
    const auto layout = kindCardLayout(targetKind);
    const int newFirstPort =
        movesCards && layout ? newFirstPortOf(request.CardMoves[0], *layout) : kMovedCardFirstPort;
    for (int mmc : {304, 314, 433}) {
        if (!target.hasTable(QString::number(mmc)) || !source.hasTable(QString::number(mmc)))
            continue;
        const int sourceBytes = bitmapByteCount(mmc, request.SourceKind);
        const int targetBytes = bitmapByteCount(mmc, targetKind);
        QSet<int> expected;
        for (int port : sample)
            if (port < sourceBytes * 8)
                if (const auto moved = renumberedPort(ranges, port, newFirstPort, movesCards);
                    moved && *moved < targetBytes * 8)
                    expected << *moved;
        auto rows = target.openTable(QString::number(mmc));
        if (!rows)
            return {rows.error().message};
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
            for (int mask = 0; mask < maskCount(mmc); ++mask) {
                QSet<int> found;
                for (int byte = 0; byte < targetBytes; ++byte) {
                    const int field = 1 + mask * targetBytes + byte;
                    const int bits = field < rows->fieldCount() ? rows->value(field).toInt() : 0;
                    for (int bit = 0; bit < 8; ++bit)
                        if (bits & (1 << bit))
                            found << byte * 8 + bit;
                }
                if (found != expected) {
                    problems << QStringLiteral("MMC %1 port %2, mask %3: %4 bits, %5 expected")
                                    .arg(mmc)
                                    .arg(rows->value(0).toInt())
                                    .arg(mask + 1)
                                    .arg(found.size())
                                    .arg(expected.size());
                    break;
                }
            }
            for (int field = 1 + maskCount(mmc) * targetBytes; field < rows->fieldCount(); ++field)
                if (rows->value(field).toInt() != 0) {
                    problems << QStringLiteral("MMC %1 port %2: bits past the masks in field %3")
                                    .arg(mmc)
                                    .arg(rows->value(0).toInt())
                                    .arg(field);
                    break;
                }
        }
    }
    return problems;
}

// The converted file passes File Open's checks and its sheets 724, 999,
// 100 and 300 open on it.
inline QStringList opensInTheProgram(ConversionWorld& world, const QString& path, int kind)
{
    QStringList problems;
    AppState& state = world.state;
    state.gUserFilePath = path;
    if (auto checked = checkConfigFile(path); !checked)
        return {QStringLiteral("File Open refuses it: ") + checked.error().message};
    if (!CheckSystemId(state))
        return {QStringLiteral("File Open refuses its kind %1").arg(kind)};
    auto opened = dao::Database::open(path);
    if (!opened)
        return {opened.error().message};
    state.gWorkDb = std::move(opened.value());
    setIdentity(state, kCountry, kind);
    auto trunks = state.gWorkDb.openQuery(
        QStringLiteral("SELECT 1 FROM \"724\" WHERE device IN (7, 24) LIMIT 1"));
    const bool hasTrunks = trunks && !trunks->isEOF();
    SheetForm form;
    SheetData data;
    SheetFamilyRegistry registry;
    registerMmc100Family(registry);
    registerMmc300Family(registry);
    registerMmc720Family(registry);
    registerMmc850Family(registry);
    SheetHooks hooks;
    installCardTables(hooks);
    SheetInfoCache info(state.gSheetInfoDb);
    SheetContext context{state, world.ui, form, data, info, registry, hooks};
    for (int mmc : {724, 999, 100, 300}) {
        // A file without trunks has no rows on the trunk sheet 300, and says so.
        const bool rowsWanted = mmc != 300 || hasTrunks;
        int shown = mmc;
        int tenant = 0;
        int group = 0;
        world.ui.scripted.shown.clear();
        if (!DrawSheetForm(context, shown, tenant, group))
            problems << QStringLiteral("sheet %1 does not open").arg(mmc);
        else if (rowsWanted && form.grdForm.Rows() <= form.grdForm.FixedRows())
            problems << QStringLiteral("sheet %1 shows no rows").arg(mmc);
        if (rowsWanted && !world.ui.scripted.shown.isEmpty())
            problems << QStringLiteral("sheet %1 says: %2")
                            .arg(mmc)
                            .arg(world.ui.scripted.shown.join(QStringLiteral(" / ")));
    }
    state.gWorkDb.close();
    return problems;
}

// One full (or lean) source per kind and fill, built once for the run.
struct Sources
{
    ConversionWorld world;
    QSet<QString> built;

    QString pathOf(int kind, bool lean)
    {
        const QString name = QStringLiteral("%1%2.wtq").arg(lean ? "lean" : "full").arg(kind);
        if (!built.contains(name)) {
            makeFullSource(world, name, kind, lean);
            built.insert(name);
        }
        return world.path(name);
    }
};

inline Sources& sources()
{
    static Sources shared;
    return shared;
}

// Converts the source of `source`'s family, as a file of kind `source`, to
// `target` with the moves of `plan`, and checks the converted file.
inline void checkRoute(int source, int target, const MovePlan& plan, bool lean = false)
{
    Sources& shared = sources();
    ConversionWorld& world = shared.world;
    // Every kind of a family is made from its first kind's source.
    const int family = source >= 30   ? 30
                       : source >= 13 ? 13
                       : source >= 9  ? 9
                       : source >= 5  ? 5
                                      : 1;
    const QString sourcePath = world.path(QStringLiteral("source.wtq"));
    QFile::remove(sourcePath);
    QVERIFY(QFile::copy(shared.pathOf(family, lean), sourcePath));
    {
        dao::Database file = openFile(sourcePath);
        QVERIFY_RESULT(file.executeScript(
            QStringLiteral("UPDATE file_info SET System_id = %1 WHERE use = true;").arg(source),
            QStringLiteral("kind")));
    }
    const QString targetPath = world.path(QStringLiteral("target.wtq"));
    QFile::remove(targetPath);
    ConversionRequest request =
        world.request(QStringLiteral("source.wtq"), source, QStringLiteral("target.wtq"), target);
    const bool movesCards =
        (source <= 4 || source >= 30) && ((target >= 5 && target <= 8) || target >= 34);
    if (movesCards) {
        dao::Database file = openFile(sourcePath);
        request.CardMoves = gridMoves(world, file, source, plan);
    }
    auto converted = ConvertDatabase(request, world.state);
    QVERIFY2(converted.ok(), converted.ok() ? "" : qPrintable(converted.error().message));

    dao::Database from = openFile(sourcePath);
    dao::Database to = openFile(targetPath);
    // A lean source's other tables are empty: only its own are looked at, and
    // opening the sheets is left to the full sources.
    QSet<int> only;
    if (lean)
        only = leanTables() + QSet<int>{724, 9991};
    QStringList problems = twiceKeyedPorts(world.state, to, target, only);
    problems += sharedStationNumbers(to);
    problems += cardsWhereMoved(from, to, request, movesCards);
    if (target <= 8 || target >= 30)
        problems += portsOfCards(from, to, request);
    problems += portsOutsideTarget(world.state, to, target, only);
    problems += masksWhereMoved(from, to, request, movesCards);
    from.close();
    to.close();
    if (!lean)
        problems += opensInTheProgram(world, targetPath, target);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// The entries of the ordinary cards' lists: cabinets 2 and 3 (cabinet 1 has
// no free slot in a full source).
inline QStringList ordinaryPlaces()
{
    QStringList places;
    for (int cabinet = 2; cabinet <= 3; ++cabinet)
        for (int slot = 1; slot <= 9; ++slot)
            places << QStringLiteral("Cabinet%1-Slot%2").arg(cabinet).arg(slot);
    return places;
}

// The GXR places of the named cards' lists on a source of `kind`.
inline QStringList gxrPlaces(int kind)
{
    const QString gxr = kind >= 30 ? QStringLiteral("GXR2") : QStringLiteral("GXR");
    return {QStringLiteral("1st slot of %1 Card").arg(gxr),
            QStringLiteral("2nd slot of %1 Card").arg(gxr),
            QStringLiteral("3rd slot of %1 Card").arg(gxr)};
}

// Every place of the grid for the card of slot 8, each in turn, the other
// cards taking other places meanwhile.
inline QList<std::pair<QString, MovePlan>> everyPlace(int kind)
{
    const QStringList places = ordinaryPlaces();
    QList<std::pair<QString, MovePlan>> plans;
    for (int k = 0; k < places.size(); ++k)
        plans.append(
            {QStringLiteral("slot 8 to ") + places.at(k),
             MovePlan{places.at(k), gxrPlaces(kind).at(k % 3), places.at((k + 6) % places.size()),
                      places.at((k + 12) % places.size())}});
    return plans;
}

// The columns of a topic's rows: the source kind, the target kind and the
// card moves (empty: as proposed).
inline void addRouteColumns()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<MovePlan>("plan");
}

// A row per place of cabinet entry `cabinet` ("Cabinet2", "Cabinet3") for
// the card of slot 8 on the route from `source` to `target`.
inline void addPlaceRows(int source, int target, const QString& cabinet)
{
    addRouteColumns();
    for (const auto& [name, plan] : everyPlace(source))
        if (name.contains(cabinet))
            QTest::newRow(qPrintable(name)) << source << target << plan;
}

// The route of the current row, checked.
inline void checkRouteRow(bool lean = false)
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(MovePlan, plan);
    checkRoute(source, target, plan, lean);
}

} // namespace everyroute
