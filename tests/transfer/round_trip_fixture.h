#pragma once

// A whole configuration made as File New makes it, every table of the
// transfer lists holding records with blank fields among them and the cards
// set through the card layout's save, and a link on-line with the simulated
// system to send it up and bring it back down: for the round trip topics.

#include <algorithm>

#include <QHash>
#include <QSet>
#include <QtTest>

#include "cards/card_tables.h"
#include "files/initial_numbering_plan.h"
#include "link/link_fixture.h"
#include "platform/dao/database.h"
#include "platform/dao/field.h"
#include "platform/dao/transaction.h"
#include "platform/settings/program_paths.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_registry.h"
#include "sheets/mmc850/mmc850_family.h"
#include "shell/lookups.h"
#include "shell/program_databases.h"
#include "support/shell_fixture.h"
#include "transfer/record_codec.h"
#include "transfer/record_layouts.h"
#include "transfer/table_compare.h"
#include "transfer/transfer_run.h"
#include "transfer/verified_upload.h"

namespace roundtrip {

inline const QString kPlan = QStringLiteral("724");
inline const QString kCards = QStringLiteral("999");
inline const QString kCardPorts = QStringLiteral("9991");
// Card ports of the file, and the devices the card layout gives them: key
// phones, then CO lines, so that the station and trunk sheets list them.
constexpr int kCardPortCount = 8;
constexpr int kKeyPhone = 25;
constexpr int kCoLine = 7;
constexpr int kRecordsPerTable = 3;
// The record whose every other field is left blank, as a sheet leaves it.
constexpr int kBlankRecord = 1;
// Ports numbered in both tenants, and those without numbers (Null).
constexpr int kNumberedPorts = 100;
constexpr int kUnnumberedPorts = 150;

struct QuietWindow : VerifyProgress
{
    QMap<int, VerifyResult> results;
    void entryStarted(int, int, int) override {}
    void tableProgress(double) override {}
    void captionLine(const QString&) override {}
    void stepStatus(Step, const QString&) override {}
    void resultsShown() override {}
    void verifying(int, int) override {}
    void resultOf(int index, VerifyResult result, const QString&) override
    {
        results[index] = result;
    }
    void verificationEnded() override {}
};

// The bytes a text field takes on the wire: the narrower of its two ways.
inline int textWidth(const AppState& state, const DbInfoRow& row, int field)
{
    int width = row.width(field);
    for (const auto direction : {layouts::Direction::Decode, layouts::Direction::Encode}) {
        const auto fixed = layouts::fixedLayout(row.mmcNo, direction, state.gDbVersion,
                                                state.gSystemKind, row.fieldsCnt);
        if (!fixed)
            continue;
        for (const layouts::FieldRun& run : fixed->runs)
            if (field >= run.firstField && field < run.firstField + run.count)
                width = std::min(width, run.fieldBytes());
    }
    return width;
}

inline bool isNumeric(const dao::FieldDef& field)
{
    return field.type == dao::FieldType::Byte || field.type == dao::FieldType::Short ||
           field.type == dao::FieldType::Long || field.type == dao::FieldType::Double;
}

// A value of record `r` for field `k` that the wire carries unchanged: no
// blanks around a text, a number within the field's bytes. The blank
// record leaves every odd field blank: Null, or for every other text an
// empty text, as the sheets store them.
inline QVariant valueFor(const AppState& state, const DbInfoRow& row, const dao::FieldDef& def,
                         WireKind kind, int r, int k)
{
    if (r == kBlankRecord && k % 2 == 1 && kind != WireKind::NotSent)
        return kind == WireKind::Text && k % 4 == 1 ? QVariant(QString()) : QVariant();
    switch (kind) {
    case WireKind::NotSent:
        return {};
    case WireKind::Byte:
        return (r * 37 + k * 11 + 1) % 250;
    case WireKind::Word:
        return def.type == dao::FieldType::Byte ? (r * 37 + k * 11 + 1) % 250
                                                : 300 + r * 1000 + k * 7;
    case WireKind::Text:
        break;
    }
    if (isNumeric(def))
        return r + 1;
    const int width = std::min(textWidth(state, row, k), def.size > 0 ? def.size : 255);
    return QStringLiteral("%1%2%3").arg(QChar(u'A' + k % 26)).arg(r).arg(k).left(width);
}

// A file as File New makes it, of the state's kind and country.
inline QString newFile(AppState& state, const QString& path)
{
    if (auto copied = dao::Database::copyFile(ProgramPaths::templateDbPath(), path); !copied)
        qFatal("%s", qPrintable(copied.error().message));
    state.gWorkDb = dao::Database::open(path).value();
    if (auto plan = InitialDialNumberPlan(state); !plan)
        qFatal("%s", qPrintable(plan.error().message));
    state.gWorkDb.close();
    return path;
}

inline QString shownValue(const QVariant& value)
{
    return value.isNull() ? QStringLiteral("<null>") : value.toString();
}

// A stored value of a field of `kind` as the download stores it: a byte or
// word without a value as a new file has it (the column's default where it
// is that code, else Null), a text trimmed, a blank one as an empty text
// where the table's own layout or a text of one or two bytes reads it, else
// Null.
inline QVariant downloadForm(const dao::FieldDef& def, WireKind kind, bool ownLayout,
                             const QVariant& value)
{
    switch (kind) {
    case WireKind::NotSent:
        return value;
    case WireKind::Byte:
    case WireKind::Word: {
        const int code = kind == WireKind::Byte ? EmptyByte : EmptyWord;
        if (!value.isNull() && value.toInt() != code)
            return value;
        if (def.defaultValue.isNull())
            return {};
        return def.defaultValue.toString().toInt() == code ? QVariant(code) : value;
    }
    case WireKind::Text: {
        const QString text = value.isNull() ? QString() : value.toString().trimmed();
        if (!text.isEmpty())
            return text;
        return ownLayout ? QVariant(QString()) : QVariant();
    }
    }
    return value;
}

// The records of a table, sorted; with `row`, each field first put in the
// form the download stores it.
inline QStringList sortedRows(const AppState& state, dao::Database& db, const QString& table,
                              const DbInfoRow* row = nullptr)
{
    auto records = db.openTable(table);
    if (!records)
        return {records.error().message};
    const QList<dao::FieldDef> defs = records->fields();
    QList<WireKind> kinds;
    bool ownLayout = false;
    if (row) {
        kinds = wireKindsOf(state, *row, int(defs.size()));
        ownLayout = layouts::fixedLayout(row->mmcNo, layouts::Direction::Decode, state.gDbVersion,
                                         state.gSystemKind, row->fieldsCnt, row->widths)
                        .has_value();
    }
    QStringList rows;
    for (records->moveFirst(); !records->isEOF(); records->moveNext()) {
        QStringList cells;
        for (int e = 0; e < records->fieldCount(); ++e) {
            const QVariant value = records->value(e);
            const bool completed = row && completedOnDownload(row->mmcNo, e);
            const bool blankIsEmpty =
                row && (ownLayout || layouts::isTextOfItsWidth(row->mmcNo, e, row->width(e)));
            cells << shownValue(row && !completed
                                    ? downloadForm(defs.at(e), kinds.at(e), blankIsEmpty, value)
                                    : value);
        }
        rows << cells.join(u'|');
    }
    rows.sort();
    return rows;
}

// On-line with the simulated system over loopback TCP, with the program
// databases of the build, the on-line working copy, and the entries of both
// directions with every item ticked.
struct RoundTripRig : LinkRig
{
    TransferEntries uploads;
    TransferEntries downloads;
    /// The tables of both lists, by MMC.
    QMap<QString, DbInfoRow> tables;
    /// Those an upload sends; the system fills the others itself (the
    /// state of its cards, its versions, the station overview).
    QSet<QString> uploaded;

    explicit RoundTripRig(int kind, LinkKind line = LinkKind::Lan)
        : LinkRig(line, false, LinkTimings{}), m_kind(kind)
    {
        if (auto opened = openProgramDatabases(state); !opened)
            qFatal("%s", qPrintable(opened.error().message));
        setIdentity(state, 1, kind);
        QDir().mkpath(QFileInfo(ProgramPaths::workDbPath()).path());
        if (auto copied =
                dao::Database::copyFile(ProgramPaths::templateDbPath(), ProgramPaths::workDbPath());
            !copied)
            qFatal("%s", qPrintable(copied.error().message));
        uploads = allTicked(TransferDirection::Upload);
        downloads = allTicked(TransferDirection::Download);
        QHash<quint8, std::optional<DbInfoRow>> rows;
        for (const bool up : {true, false})
            for (const TransferEntry& entry : up ? uploads : downloads) {
                if (!rows.contains(entry.msgId))
                    rows.insert(entry.msgId, chooseDbInfoRow(state, entry.msgId));
                if (const auto& row = rows.value(entry.msgId)) {
                    tables.insert(QString::number(row->mmcNo), *row);
                    if (up)
                        uploaded.insert(QString::number(row->mmcNo));
                }
            }
    }

    TransferEntries allTicked(TransferDirection direction)
    {
        TransferItemSelection selection(state, direction);
        if (auto loaded = selection.load(); !loaded)
            qFatal("%s", qPrintable(loaded.error().message));
        selection.setAllTicked(true);
        return selection.entries();
    }

    bool goOnLine()
    {
        if (!LinkRig::goOnLine())
            return false;
        installRecordCodec(*link, state);
        // As the passcode dialog leaves it after reading the system's identity.
        setIdentity(state, 1, m_kind);
        return true;
    }

    // The card layout sheet opened on the file and saved with the first
    // ports given a device, as a technician sets them.
    void saveCardLayout()
    {
        SheetForm form;
        SheetData data;
        SheetFamilyRegistry registry;
        SheetHooks hooks;
        SheetInfoCache info(state.gSheetInfoDb);
        SheetContext context{state, ui, form, data, info, registry, hooks};
        installCardTables(hooks);
        registerMmc850Family(registry);
        int mmc = 999;
        int tenant = 0;
        int group = 0;
        if (!DrawSheetForm(context, mmc, tenant, group))
            qFatal("the card layout does not open");
        for (int port = 0; port < kCardPortCount; ++port)
            data.gCardPortType[size_t(port)] =
                quint8(port < kCardPortCount / 2 ? kKeyPhone : kCoLine);
        if (auto saved = SaveSheetForEachMMC(context, mmc, tenant, group); !saved)
            qFatal("the card layout is not saved: %s", qPrintable(saved.error().message));
    }

    // The user's file, a copy of its kind's made once per run: cases that
    // write to it change only their own.
    QString userFile()
    {
        static QTemporaryDir made;
        static QHash<int, QString> madeOfKind;
        if (!madeOfKind.contains(m_kind))
            madeOfKind.insert(
                m_kind, makeUserFile(made.filePath(QStringLiteral("user%1.wtq").arg(m_kind))));
        const QString path = dir.filePath(QStringLiteral("user.wtq"));
        if (auto copied = dao::Database::copyFile(madeOfKind.value(m_kind), path); !copied)
            qFatal("%s", qPrintable(copied.error().message));
        return path;
    }

    // A new file whose every other table holds records, one of them with
    // blank fields; a few ports on a card through the card layout's save,
    // numbered, and some ports without numbers.
    QString makeUserFile(const QString& where)
    {
        const QString path = newFile(state, where);
        state.gWorkDb = dao::Database::open(path).value();
        dao::Database& db = state.gWorkDb;
        auto tx = db.transaction();
        for (auto table = tables.cbegin(); table != tables.cend(); ++table) {
            if (table.key() == kPlan || table.key() == kCards || table.key() == kCardPorts ||
                !db.hasTable(table.key()))
                continue;
            const QList<dao::FieldDef> fields = db.fields(table.key()).value();
            const QList<WireKind> kinds = wireKindsOf(state, *table, int(fields.size()));
            (void)db.deleteRows(table.key());
            for (int r = 0; r < kRecordsPerTable; ++r) {
                dao::FieldValues values;
                for (int k = 0; k < fields.size(); ++k) {
                    const QVariant value = valueFor(state, *table, fields.at(k), kinds.at(k), r, k);
                    if (!value.isNull())
                        values.append({fields.at(k).name, value});
                }
                if (auto added = db.insertRow(table.key(), values); !added)
                    qFatal("%s: %s", qPrintable(table.key()), qPrintable(added.error().message));
            }
        }
        for (int port = 0; port < kUnnumberedPorts; ++port) {
            const bool numbered = port < kNumberedPorts;
            (void)db.updateRows(kPlan,
                                {{QStringLiteral("tenant1_no"),
                                  numbered ? QVariant(QString::number(2000 + port)) : QVariant()},
                                 {QStringLiteral("tenant2_no"),
                                  numbered ? QVariant(QString::number(3000 + port)) : QVariant()}},
                                dao::Criteria().eq(QStringLiteral("port_no"), port));
        }
        if (auto committed = tx->commit(); !committed)
            qFatal("%s", qPrintable(committed.error().message));
        saveCardLayout();
        db.close();
        return path;
    }

    void useFile(const QString& path)
    {
        state.gWorkDb.close();
        state.gWorkDb = dao::Database::open(path).value();
        state.gUserFilePath = path;
    }

    TransferOutcome run(TransferDirection direction, const QString& path)
    {
        useFile(path);
        QuietWindow window;
        return TransferRun(state, *link, ui, window)
            .run(direction, direction == TransferDirection::Upload ? uploads : downloads);
    }

private:
    int m_kind;
};

// Where two lists of rows part: "sent <row>, back <row>" at the first
// row that differs; "" when they are the same.
inline QString firstDifference(const QStringList& before, const QStringList& after)
{
    if (after == before)
        return {};
    qsizetype k = 0;
    while (k < before.size() && k < after.size() && before.at(k) == after.at(k))
        ++k;
    return QStringLiteral("row %1: sent %2, back %3")
        .arg(k)
        .arg(before.value(k, QStringLiteral("nothing")), after.value(k, QStringLiteral("nothing")));
}

// Sends the user's file of `rig`'s kind up and brings it back into a new
// file: every table the upload sends comes back field for field in the form
// the download stores, the numbering plan's devices and the tables the
// system fills itself included. Leaves both paths for more checks.
inline void upAndBack(RoundTripRig& rig, int kind, QString& user, QString& fresh)
{
    QVERIFY(rig.goOnLine());
    user = rig.userFile();
    fresh = newFile(rig.state, rig.dir.filePath(QStringLiteral("new.wtq")));

    const TransferOutcome sent = rig.run(TransferDirection::Upload, user);
    QCOMPARE(int(sent.kind), int(TransferOutcome::Kind::Done));
    QCOMPARE(sent.tally.moved, sent.tally.toMove);
    QCOMPARE(sent.tally.unsendable, 0);
    const TransferOutcome fetched = rig.run(TransferDirection::Download, fresh);
    QCOMPARE(int(fetched.kind), int(TransferOutcome::Kind::Done));

    // Each table that differs, with its first record that did.
    QStringList differences;
    int compared = 0;
    auto sentFile = dao::Database::open(user, dao::OpenMode::ReadOnly);
    auto backFile = dao::Database::open(fresh, dao::OpenMode::ReadOnly);
    QVERIFY_RESULT(sentFile);
    QVERIFY_RESULT(backFile);
    for (const QString& table : std::as_const(rig.uploaded)) {
        const DbInfoRow row = rig.tables.value(table);
        const QStringList before = sortedRows(rig.state, *sentFile, table, &row);
        const QStringList after = sortedRows(rig.state, *backFile, table);
        QVERIFY2(!before.isEmpty(), qPrintable(table));
        ++compared;
        if (const QString parted = firstDifference(before, after); !parted.isEmpty())
            differences << table + u' ' + parted;
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
    QVERIFY(rig.uploaded.contains(kPlan));
    QVERIFY(compared > 20);
    // The plan kept its own devices past the card layout's ports: the
    // internal music on hold and modem, the virtual ports without one.
    const int internal = kind == 34 ? 600 : 200;
    const QStringList plan = tableRows(*backFile, kPlan);
    QVERIFY(plan.contains(QStringLiteral("%1|107||").arg(internal)));
    QVERIFY(plan.contains(QStringLiteral("%1|108||").arg(internal + 1)));
    QVERIFY(plan.contains(QStringLiteral("0|%1|2000|3000").arg(kKeyPhone)));
    QVERIFY(plan.contains(QStringLiteral("%1|%2|%3|%4")
                              .arg(kCardPortCount - 1)
                              .arg(kCoLine)
                              .arg(2000 + kCardPortCount - 1)
                              .arg(3000 + kCardPortCount - 1)));
    // What the system fills itself it did not have to give.
    QCOMPARE(fetched.tally.moved + fetched.tally.empty, fetched.tally.toMove);
    QCOMPARE(fetched.tally.empty, int(rig.tables.size() - rig.uploaded.size()));
}

// The round trip alone, of kind `kind` over `line`.
inline void upAndBack(int kind, LinkKind line)
{
    RoundTripRig rig(kind, line);
    QString user;
    QString fresh;
    upAndBack(rig, kind, user, fresh);
}

// The index of the entry of MMC `mmc` among `entries`; -1 for none.
inline int entryOf(AppState& state, const TransferEntries& entries, int mmc)
{
    for (int i = 0; i < entries.size(); ++i)
        if (GetMmcNoOfMsgId(state, entries.at(i).msgId) == mmc)
            return i;
    return -1;
}

// A verified upload of the user's file of kind 1, the music on hold's port
// 200 given `device` in the plan first (0: as made): 724 comes out
// `result`, the one difference if any; a message without an MMC is none.
inline void verifyPlan(int device, VerifyResult result)
{
    RoundTripRig rig(1);
    QVERIFY(rig.goOnLine());
    const QString user = rig.userFile();
    if (device > 0) {
        auto db = dao::Database::open(user);
        QVERIFY_RESULT(db);
        QVERIFY_RESULT(db->updateRows(kPlan, {{QStringLiteral("device"), device}},
                                      dao::Criteria().eq(QStringLiteral("port_no"), 200)));
    }
    rig.useFile(user);
    QuietWindow window;

    const VerifyOutcome outcome =
        VerifiedUpload(rig.state, *rig.link, rig.ui, window).run(rig.uploads);

    QCOMPARE(int(outcome.kind), int(TransferOutcome::Kind::Done));
    const int plan = entryOf(rig.state, rig.uploads, 724);
    QVERIFY(plan >= 0);
    QCOMPARE(outcome.results.at(plan), result);
    QCOMPARE(outcome.notSame, result == VerifyResult::NotSame ? 1 : 0);
    QCOMPARE(outcome.same + outcome.notSame + outcome.noData + outcome.notChecked,
             int(rig.uploads.size()));
    QVERIFY(outcome.notChecked > 0);
    QVERIFY(outcome.summary.endsWith(QStringLiteral("Not Checked : %1 )").arg(outcome.notChecked)));

    // Each table is listed once, those that other items bring along too
    // (606 with 105, 4251 with 425, 723 with 722), and counted once.
    QFile report(VerifiedUpload::reportPath());
    QVERIFY(report.open(QIODevice::ReadOnly));
    QHash<QString, int> listed;
    const QRegularExpression msgId(
        QStringLiteral("^\\[Msg ID : (\\d+)\\](\\[MMC No : (\\d+)\\])?"));
    for (const QString& line : QString::fromUtf8(report.readAll()).split(QStringLiteral("\r\n")))
        if (const auto match = msgId.match(line); match.hasMatch())
            ++listed[match.captured(3).isEmpty() ? match.captured(1) : match.captured(3)];
    for (auto table = listed.cbegin(); table != listed.cend(); ++table)
        QVERIFY2(
            table.value() == 1,
            qPrintable(QStringLiteral("%1 listed %2 times").arg(table.key()).arg(table.value())));
    for (const char* const broughtAlong : {"0606", "4251", "0723"})
        QVERIFY2(listed.contains(QString::fromLatin1(broughtAlong)), broughtAlong);
    QCOMPARE(int(listed.size()),
             outcome.same + outcome.notSame + outcome.noData + outcome.notChecked);
}

} // namespace roundtrip
