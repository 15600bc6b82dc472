// The full files the checks that walk every sheet copy: built once per
// CTest run into the folder EVERY_SHEET_FILES names, before any check that
// needs them starts.

#include <QtTest>

#include "support/test_main.h"

#include "every/coverage.h"
#include "every/hidden_records.h"
#include "every/sheet_walk.h"
#include "every/written_tables.h"

namespace every_full_files_test {

using namespace everysheet;

class EveryFullFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void fullFileIsWritten_data();
    void fullFileIsWritten();
    void everyCardAndDeviceStandsInSomeFill();
    void writesAreSeenAfterAnotherFileIsLoaded();
    void changesOfRecordsByPlacePairWhereTheyStand();
    void recordsNoSheetShowsAreToldWhenLost_data();
    void recordsNoSheetShowsAreToldWhenLost();
    void sheetWritingTableWithoutHiddenRecordsIsTold();
    void editCrossingPackedPartsIsTold_data();
    void editCrossingPackedPartsIsTold();
    void recordOfAnotherTenantIsTold_data();
    void recordOfAnotherTenantIsTold();
    void sparseFileHoldsWordlessHalves();
    void newFileNotesRecordsOfTheTablesItHolds();
    void coverageTellsRecordsCardsAndNothing_data();
    void coverageTellsRecordsCardsAndNothing();

private:
    Program m_program;
};

void EveryFullFilesTest::fullFileIsWritten_data()
{
    addKindAndFillRows(everyBuiltFill(), true);
}

void EveryFullFilesTest::fullFileIsWritten()
{
    QFETCH(int, kind);
    QFETCH(int, fillIndex);
    const QString folder = FullFiles::sharedFolder();
    QVERIFY2(!folder.isEmpty(), "EVERY_SHEET_FILES names no folder");
    QVERIFY(QDir().mkpath(folder));
    const QString built = FullFiles::instance().build(m_program, kind, Fill(fillIndex));
    // Whole or not at all, so that a check never copies half a file.
    const QString target = QDir(folder).filePath(FullFiles::fileName(kind, Fill(fillIndex)));
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    QVERIFY(QFile::copy(built, partial));
    QFile::remove(target);
    // The records no sheet shows are noted beside the file that holds them.
    QFile::remove(hiddenPathOf(target));
    if (QFile::exists(hiddenPathOf(built))) {
        QFile::remove(hiddenPathOf(partial));
        QVERIFY(QFile::copy(hiddenPathOf(built), hiddenPathOf(partial)));
        QVERIFY(QFile::rename(hiddenPathOf(partial), hiddenPathOf(target)));
    }
    QVERIFY(QFile::rename(partial, target));
}

// Across the fills of a kind every card some slot offers stands in a slot,
// and every device a sheet lists its rows by is on a port with a station
// number: a sheet that lists its rows by a card or a device shows some.
void EveryFullFilesTest::everyCardAndDeviceStandsInSomeFill()
{
    for (const int kind : kindsOfRun()) {
        QSet<int> numbered;
        QSet<int> cards;
        for (const Fill fill : everyBuiltFill()) {
            const QString path = FullFiles::instance().path(m_program, kind, fill);
            auto db = dao::Database::open(path, dao::OpenMode::ReadOnly);
            QVERIFY_RESULT(db);
            auto stored = db->openQuery(QStringLiteral("SELECT DISTINCT card_id FROM \"999\""));
            QVERIFY_RESULT(stored);
            for (; !stored->isEOF(); stored->moveNext())
                cards.insert(stored->value(0).toInt());
            auto ports = db->openQuery(
                QStringLiteral("SELECT DISTINCT device FROM \"724\" WHERE trim(tenant1_no) <> ''"));
            QVERIFY_RESULT(ports);
            for (; !ports->isEOF(); ports->moveNext())
                numbered.insert(ports->value(0).toInt());
        }
        QVERIFY2(FullFiles::instance().placedFiles(kind) > 0,
                 qPrintable(QStringLiteral("kind %1: no file placed its cards").arg(kind)));
        const QStringList never = FullFiles::instance().neverPlaced(kind);
        QVERIFY2(never.isEmpty(), qPrintable(QStringLiteral("kind %1: no slot took %2")
                                                 .arg(kind)
                                                 .arg(never.join(QStringLiteral(", ")))));
        m_program.useFile(FullFiles::instance().path(m_program, kind, Fill::New), kind);
        QStringList missing;
        for (const int device : listedDevices(m_program))
            if (!numbered.contains(device))
                missing << QString::number(device);
        // The cards no slot offers that sheets list their rows by (ISDN,
        // T1/E1, the voice-mail module) stand in some fill.
        QStringList notStored;
        for (const int card : cardsNoSlotOffers(m_program).first(
                 std::min<qsizetype>(7, cardsNoSlotOffers(m_program).size())))
            if (!cards.contains(card))
                notStored << QString::number(card);
        m_program.workspace->CloseAllSheets();
        m_program.state.gWorkDb.close();
        QVERIFY2(notStored.isEmpty(), qPrintable(QStringLiteral("kind %1: no slot holds card %2")
                                                     .arg(kind)
                                                     .arg(notStored.join(QStringLiteral(", ")))));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("kind %1: no numbered port of device %2")
                                .arg(kind)
                                .arg(missing.join(QStringLiteral(", ")))));
    }
}

// The checks keep their working copy open from row to row and load each
// row's file into it: the watch of written tables still sees every write,
// and compares with the file loaded last.
void EveryFullFilesTest::writesAreSeenAfterAnotherFileIsLoaded()
{
    const int kind = kindsOfRun().constFirst();
    dao::Database& db = m_program.state.gWorkDb;
    const QString name = QStringLiteral("loaded.wtq");
    for (const Fill fill : {Fill::New, Fill::Offered, Fill::New}) {
        const QString full = useCopyOf(m_program, kind, fill, name);
        QCOMPARE(db.path(), m_program.dir.filePath(name));
        WrittenTables written(db, full);
        QCOMPARE(written.take(), QStringList());
        const QStringList tables{QStringLiteral("601"), QStringLiteral("724")};
        QVERIFY_RESULT(db.execute(QStringLiteral("UPDATE \"724\" SET device = device")));
        QVERIFY_RESULT(db.execute(QStringLiteral("DELETE FROM \"601\"")));
        QStringList taken = written.take();
        taken.sort();
        // The new file has no record of 601 for the delete to take.
        QCOMPARE(taken, fill == Fill::New ? tables.sliced(1) : tables);
        QVERIFY(written.unchanged(QStringLiteral("724")));
        QCOMPARE(written.unchanged(QStringLiteral("601")), fill == Fill::New);
        // Left as it is: the next file loaded replaces it.
    }
}

// A table whose records no key names (854's times, record p for row p)
// changed by a save that writes it again: each record is compared with the
// one that stood at its place, not with the one it looks most like. An hour
// cut from a row of no minute and pasted into the next row's changes the
// hour of both, and no minute.
void EveryFullFilesTest::changesOfRecordsByPlacePairWhereTheyStand()
{
    const int kind = kindsOfRun().constFirst();
    dao::Database& db = m_program.state.gWorkDb;
    const QString full = useCopyOf(m_program, kind, Fill::New, QStringLiteral("places.wtq"));
    WrittenTables written(db, full);
    const QString table = QStringLiteral("854");
    QVERIFY(recordsByPlace(table));
    QVERIFY_RESULT(db.execute(
        QStringLiteral("INSERT INTO \"854\" VALUES (7, 30), (16, NULL), (56, 0), (8, 5)")));
    written.take();
    written.keepAsBefore(table);
    QVERIFY_RESULT(db.execute(QStringLiteral("DELETE FROM \"854\"")));
    QVERIFY_RESULT(
        db.execute(QStringLiteral("INSERT INTO \"854\" VALUES (7, 30), (255, NULL), (16, 0)")));
    QCOMPARE(written.take(), QStringList{table});
    const TableChange change = tableChange(table, written.records(table));
    QCOMPARE(change.changedRecords, 2);
    QCOMPARE(change.fields, QSet<QString>{QStringLiteral("hour")});
    // The last record gone is gone whole, not taken for a changed one.
    QCOMPARE(change.recordsGone, 1);
    QCOMPARE(change.recordsCome, 0);
    written.restoreAll();
}

// The file with gaps holds records no sheet shows beside a tenant's list
// (an entry past it, a later record of its first entry, a tenant past the
// selector): a write that keeps each of them, wherever it moves it, is
// told of none; one that takes or changes one is told of it alone, and
// the records it compares as its change leave it out.
void EveryFullFilesTest::recordsNoSheetShowsAreToldWhenLost_data()
{
    QTest::addColumn<QStringList>("writes");
    // Of the records no sheet shows, those lost, in the order told: the
    // later record of the first entry, the entry past the list, the
    // tenant past the selector.
    QTest::addColumn<QStringList>("lost");
    const QString later = QStringLiteral("later");
    const QString pastEntry = QStringLiteral("past entry");
    const QString pastTenant = QStringLiteral("past tenant");
    QTest::newRow("a shown entry changed in place")
        << QStringList{QStringLiteral("UPDATE \"512\" SET second = 7 WHERE rowid = (SELECT "
                                      "min(rowid) FROM \"512\" WHERE tenant_no = 0 AND entry_no "
                                      "BETWEEN 1 AND 200)")}
        << QStringList();
    QTest::newRow("the list written again whole, every record moved")
        << QStringList{QStringLiteral("CREATE TEMP TABLE kept AS SELECT * FROM \"512\" ORDER BY "
                                      "rowid DESC"),
                       QStringLiteral("DELETE FROM \"512\""),
                       QStringLiteral("INSERT INTO \"512\" SELECT * FROM temp.kept"),
                       QStringLiteral("DROP TABLE temp.kept")}
        << QStringList();
    QTest::newRow("the tenant's list replaced by its shown entries")
        << QStringList{QStringLiteral("DELETE FROM \"512\" WHERE tenant_no = 0 AND entry_no > 200")}
        << QStringList{pastEntry};
    QTest::newRow("every record of the first entry written over")
        << QStringList{QStringLiteral(
               "UPDATE \"512\" SET first = 9 WHERE tenant_no = 0 AND entry_no = 0")}
        << QStringList{later};
    QTest::newRow("the table emptied") << QStringList{QStringLiteral("DELETE FROM \"512\"")}
                                       << QStringList{later, pastEntry, pastTenant};
}

void EveryFullFilesTest::recordsNoSheetShowsAreToldWhenLost()
{
    QFETCH(QStringList, writes);
    QFETCH(QStringList, lost);
    const int kind = kindsOfRun().constFirst();
    dao::Database& db = m_program.state.gWorkDb;
    const QString table = QStringLiteral("512");
    const QString full = useCopyOf(m_program, kind, Fill::Sparse, QStringLiteral("hidden.wtq"));
    WrittenTables written(db, full);
    // The fill noted three records of the list no sheet shows, by their
    // tenant and entry.
    QHash<QString, QString> noted;
    auto hidden = db.openQuery(QStringLiteral("SELECT * FROM hidden.\"512\""));
    QVERIFY_RESULT(hidden);
    for (; !hidden->isEOF(); hidden->moveNext()) {
        const QString record =
            recordText({hidden->value(0), hidden->value(1), hidden->value(2), hidden->value(3)});
        const QString key = hidden->value(0).toInt() == 254   ? QStringLiteral("past tenant")
                            : hidden->value(1).toInt() == 254 ? QStringLiteral("past entry")
                                                              : QStringLiteral("later");
        QVERIFY2(!noted.contains(key), qPrintable(record));
        noted.insert(key, record);
    }
    QCOMPARE(noted.size(), 3);
    QStringList expected;
    for (const QString& record : lost)
        expected << noted.value(record);
    for (const QString& write : writes)
        QVERIFY_RESULT(db.execute(write));
    QCOMPARE(written.take(), QStringList{table});
    const WrittenTables::Hidden told = written.takeHidden();
    QVERIFY(told.noted);
    QCOMPARE(told.written.value(table), 3);
    QCOMPARE(told.lost.value(table), expected.join(QStringLiteral("; ")));
    // A record gone alike one no sheet shows is another the file held.
    const WrittenTables::Records records = written.records(table);
    for (const QVariantList& gone : records.gone) {
        if (!noted.values().contains(recordText(gone)))
            continue;
        auto alike = db.scalar(QStringLiteral("SELECT count(*) FROM stored.\"512\" WHERE "
                                              "tenant_no IS ? AND entry_no IS ? AND first IS ? "
                                              "AND second IS ?"),
                               gone);
        QVERIFY_RESULT(alike);
        QVERIFY2(alike->toInt() > 1, qPrintable(recordText(gone)));
    }
    written.restoreAll();
    QVERIFY(written.takeHidden().lost.isEmpty());
}

// A sheet that wrote a table holding no record it does not show is told,
// but for the tables listed as holding none, and a sheet that wrote only
// tables that hold some is not.
void EveryFullFilesTest::sheetWritingTableWithoutHiddenRecordsIsTold()
{
    HiddenReach& reach = HiddenReach::instance();
    reach.clear();
    WrittenTables::Hidden held{true, {{QStringLiteral("512"), 3}, {QStringLiteral("724"), 0}}, {}};
    reach.note(512, held);
    // A file without records no sheet shows noted says nothing of them.
    reach.note(601, WrittenTables::Hidden{false, {{QStringLiteral("601"), 0}}, {}});
    QCOMPARE(reach.neverUnderTest(), QStringList());
    reach.note(110, WrittenTables::Hidden{true, {{QStringLiteral("110"), 0}}, {}});
    reach.note(110, WrittenTables::Hidden{true, {{QStringLiteral("112"), 2}}, {}});
    QCOMPARE(reach.neverUnderTest(),
             QStringList{QStringLiteral("MMC 110 wrote tables holding no record it does not "
                                        "show: 110")});
    reach.clear();
}

// One edit changes one part of a packed field (a cut pasted, two): a change
// that reaches the bits of another part (a code without a word read back as
// 0) is told; a field that held no value is written as its cells read.
void EveryFullFilesTest::editCrossingPackedPartsIsTold_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("was");
    QTest::addColumn<QVariant>("now");
    QTest::addColumn<bool>("told");
    // The cells the save changed: a cut pasted into the next row is two.
    QTest::addColumn<int>("cells");
    const QString codes = QStringLiteral("430");
    const QString code = QStringLiteral("setting_24");
    QTest::newRow("low half edited, high kept")
        << codes << code << QVariant(0x28) << QVariant(0x21) << false << 1;
    QTest::newRow("high half edited, low kept")
        << codes << code << QVariant(0x82) << QVariant(0x12) << false << 1;
    QTest::newRow("low half edited, high's code without a word lost")
        << codes << code << QVariant(0x92) << QVariant(0x01) << true << 1;
    QTest::newRow("high half edited, low's code without a word lost")
        << codes << code << QVariant(0x29) << QVariant(0x10) << true << 1;
    QTest::newRow("a byte of no value written as its cells read")
        << codes << code << QVariant(255) << QVariant(0x12) << false << 1;
    QTest::newRow("a Null written as its cells read")
        << codes << code << QVariant(QMetaType(QMetaType::LongLong)) << QVariant(0x12) << false
        << 1;
    QTest::newRow("option list, high half edited")
        << QStringLiteral("816") << QStringLiteral("field_01") << QVariant(0x21) << QVariant(0x31)
        << false << 1;
    QTest::newRow("option list, both halves") << QStringLiteral("816") << QStringLiteral("field_01")
                                              << QVariant(0x21) << QVariant(0x10) << true << 1;
    QTest::newRow("one flag") << QStringLiteral("3041") << QStringLiteral("flags_3")
                              << QVariant(0x05) << QVariant(0x04) << false << 1;
    QTest::newRow("two flags") << QStringLiteral("3041") << QStringLiteral("flags_3")
                               << QVariant(0x05) << QVariant(0x02) << true << 1;
    QTest::newRow("a flag of a word") << QStringLiteral("4331") << QStringLiteral("field_07")
                                      << QVariant(0x80) << QVariant(0x180) << false << 1;
    QTest::newRow("two flags of two cells") << QStringLiteral("314") << QStringLiteral("mask_26")
                                            << QVariant(0x01) << QVariant(0x02) << false << 2;
    QTest::newRow("three flags of two cells") << QStringLiteral("314") << QStringLiteral("mask_26")
                                              << QVariant(0x01) << QVariant(0x06) << true << 2;
    QTest::newRow("a field that packs nothing")
        << codes << QStringLiteral("setting_3") << QVariant(5) << QVariant(10) << false << 1;
}

void EveryFullFilesTest::editCrossingPackedPartsIsTold()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(QVariant, was);
    QFETCH(QVariant, now);
    QFETCH(bool, told);
    TableChange change;
    change.table = table;
    change.fields = {field};
    change.changedRecords = 2;
    // A record beside it changed in its own part only.
    change.values[field] = {{QVariant(0x11), QVariant(0x10)}, {was, now}};
    QFETCH(int, cells);
    const QString said = packedPartsCrossed({change}, nullptr, cells);
    QCOMPARE(!said.isEmpty(), told);
    if (told)
        QVERIFY2(said.contains(field), qPrintable(said));
}

// A page of a tenant writes that tenant's records alone: a record of the
// other tenant taken, brought or changed is told, by tenant_no or by the
// tenant in field 0; a table whose tenant is a setting is not held to it.
void EveryFullFilesTest::recordOfAnotherTenantIsTold_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QVariantList>("gone");
    QTest::addColumn<QVariantList>("come");
    QTest::addColumn<bool>("told");
    const QStringList byName{QStringLiteral("tenant_no"), QStringLiteral("entry_no"),
                             QStringLiteral("first")};
    QTest::newRow("own record changed") << QStringLiteral("512") << byName << QVariantList{1, 3, 4}
                                        << QVariantList{1, 3, 5} << false;
    QTest::newRow("other tenant's record gone")
        << QStringLiteral("512") << byName << QVariantList{0, 3, 4} << QVariantList() << true;
    QTest::newRow("other tenant's record come")
        << QStringLiteral("512") << byName << QVariantList() << QVariantList{0, 7, 1} << true;
    QTest::newRow("tenant in field 0")
        << QStringLiteral("508")
        << QStringList{QStringLiteral("field_00"), QStringLiteral("field_01")} << QVariantList{0, 2}
        << QVariantList{0, 3} << true;
    QTest::newRow("tenant a setting of a card port")
        << QString::number(kCardPortTenants)
        << QStringList{QStringLiteral("port_no"), QStringLiteral("tenant_no")} << QVariantList{2, 1}
        << QVariantList{2, 0} << false;
}

void EveryFullFilesTest::recordOfAnotherTenantIsTold()
{
    QFETCH(QString, table);
    QFETCH(QStringList, fields);
    QFETCH(QVariantList, gone);
    QFETCH(QVariantList, come);
    QFETCH(bool, told);
    WrittenTables::Records records;
    records.fields = fields;
    if (!gone.isEmpty())
        records.gone << gone;
    if (!come.isEmpty())
        records.come << come;
    const QString said = recordOfAnotherTenant(table, records, 1);
    QCOMPARE(!said.isEmpty(), told);
}

// The file with gaps holds, in each byte of two codes, records with a code
// without a word in the high half and records with one in the low half, the
// other half a code of a word; and, noted as records no sheet shows, a
// later record of the first key of each.
void EveryFullFilesTest::sparseFileHoldsWordlessHalves()
{
    const int kind = kindsOfRun().constFirst();
    dao::Database& db = m_program.state.gWorkDb;
    const QString full = useCopyOf(m_program, kind, Fill::Sparse, QStringLiteral("halves.wtq"));
    WrittenTables written(db, full);
    int reached = 0;
    for (const CodeHalves& codes : codeHalvesFields()) {
        const QString quoted = dao::quoteIdentifier(codes.table);
        const QString field = dao::quoteIdentifier(codes.field);
        const auto count = [&](const QString& from, const QString& where) {
            auto counted = db.scalar(
                QStringLiteral("SELECT count(*) FROM %1.%2 WHERE %3").arg(from, quoted, where));
            return counted ? counted->toInt() : -1;
        };
        const QString high = QStringLiteral("%1 >> 4 = %2").arg(field).arg(codes.wordless);
        const QString low = QStringLiteral("%1 & 15 = %2").arg(field).arg(codes.wordless);
        for (const QString& half : {high, low})
            for (const QString& from : {QStringLiteral("main"), QStringLiteral("hidden")})
                QVERIFY2(count(from, half) > 0,
                         qPrintable(from + u' ' + codes.table + u' ' + half));
        ++reached;
    }
    QCOMPARE(reached, int(codeHalvesFields().size()));
}

// The new file notes records no sheet shows in the tables it holds records
// of, and says that it notes only those: a table it holds none of is no
// table a sheet writes without such records to keep.
void EveryFullFilesTest::newFileNotesRecordsOfTheTablesItHolds()
{
    const int kind = kindsOfRun().constFirst();
    dao::Database& db = m_program.state.gWorkDb;
    const QString full = useCopyOf(m_program, kind, Fill::New, QStringLiteral("new.wtq"));
    QVERIFY(QFile::exists(hiddenPathOf(full)));
    WrittenTables written(db, full);
    auto noted =
        db.openQuery(QStringLiteral("SELECT name FROM hidden.sqlite_master WHERE type = 'table'"));
    QVERIFY_RESULT(noted);
    int tables = 0;
    int records = 0;
    bool heldOnly = false;
    for (; !noted->isEOF(); noted->moveNext()) {
        const QString table = noted->value(0).toString();
        if (table == kHiddenOfHeldTablesOnly) {
            heldOnly = true;
            continue;
        }
        auto count = db.scalar(
            QStringLiteral("SELECT count(*) FROM hidden.%1").arg(dao::quoteIdentifier(table)));
        QVERIFY_RESULT(count);
        QVERIFY2(count->toInt() > 0, qPrintable(table));
        ++tables;
        records += count->toInt();
    }
    QVERIFY(heldOnly);
    qInfo("the new file of kind %d notes %d records in %d tables", kind, records, tables);
    QVERIFY(tables > 0);
    // A table the new file holds no record of is not told as written
    // without records no sheet shows.
    auto empty = db.scalar(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN (SELECT name FROM "
        "hidden.sqlite_master) AND name GLOB '[1-9]*' ORDER BY name LIMIT 1"));
    QVERIFY_RESULT(empty);
    const QString table = empty->toString();
    QVERIFY(!table.isEmpty());
    auto fields = db.fields(table);
    QVERIFY_RESULT(fields);
    QVERIFY_RESULT(db.execute(
        QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(dao::quoteIdentifier(table))));
    QCOMPARE(written.take(), QStringList{table});
    QVERIFY(!written.takeHidden().written.contains(table));
    written.restoreAll();
}

// The measure the checks count their reach by: a sheet shows its own
// records over the offered fill, its rows of a card over the new file, and
// nothing of either where its table is empty and its cards are not in.
void EveryFullFilesTest::coverageTellsRecordsCardsAndNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("fillIndex");
    QTest::addColumn<int>("reach"); // -1 none, else a Coverage::Reach
    const int none = -1;
    const int record = int(Coverage::Reach::Record);
    const int card = int(Coverage::Reach::Card);
    QTest::newRow("system timers, offered") << 1 << 500 << int(Fill::Offered) << record;
    QTest::newRow("system timers, new file") << 1 << 500 << int(Fill::New) << none;
    QTest::newRow("card list by the cards, new file") << 1 << 821 << int(Fill::New) << card;
    QTest::newRow("program module by its card, new file") << 1 << 830 << int(Fill::New) << card;
    // Records named by a port or tenant in a field of no key's name, or by
    // a tenant or entry after a setting.
    QTest::newRow("station options by the port in their first field")
        << 1 << 110 << int(Fill::Offered) << record;
    QTest::newRow("tenant values by the tenant in their first field")
        << 1 << 508 << int(Fill::Offered) << record;
    QTest::newRow("tenant stations by the tenant after them")
        << 1 << 214 << int(Fill::Offered) << record;
    QTest::newRow("tenant entries by the entry after a setting")
        << 1 << 760 << int(Fill::Offered) << record;
    // A one-record table holds a word an empty table does not show.
    QTest::newRow("one choice kept as a record") << 1 << 740 << int(Fill::Offered) << record;
    // The stations a list is kept for are marked as assigned.
    QTest::newRow("station lists of the assigned stations")
        << 1 << 117 << int(Fill::Offered) << record;
    // Fields whose codes a sheet shows as words hold the codes its lists
    // offer, the lowest and the highest among them: a record shows words
    // other than those a port or tenant without one shows, the port a
    // sheet lists alone on a kind of few ports too, and every other
    // record, which the file with gaps keeps, as well.
    QTest::newRow("card list by its cards' words") << 1 << 821 << int(Fill::Offered) << record;
    QTest::newRow("per-port options, one trunk") << 12 << 400 << int(Fill::Offered) << record;
    QTest::newRow("port option pair") << 12 << 318 << int(Fill::Offered) << record;
    QTest::newRow("tenant settings") << 12 << 746 << int(Fill::Offered) << record;
    QTest::newRow("line words, with gaps") << 12 << 411 << int(Fill::Sparse) << record;
    QTest::newRow("port reference and forward option") << 13 << 316 << int(Fill::Offered) << record;
    QTest::newRow("per-port option, with gaps") << 13 << 402 << int(Fill::Sparse) << record;
    QTest::newRow("port option, with gaps") << 13 << 305 << int(Fill::Sparse) << record;
    // A table of card places alone marks the cards it holds: both its
    // cabinet and its slot name a record.
    QTest::newRow("marked cards by their cabinet and slot")
        << 1 << 424 << int(Fill::Offered) << record;
    QTest::newRow("marked cards, with gaps") << 5 << 424 << int(Fill::Sparse) << record;
    // Groups counted from port 48 are the trunk groups of a kind whose
    // trunk-group ports stand within a byte of it.
    QTest::newRow("device groups from port 48") << 12 << 6031 << int(Fill::Offered) << record;
    QTest::newRow("device groups from port 48, with gaps")
        << 9 << 6031 << int(Fill::Sparse) << record;
    // The line ports taken in pairs stand as pairs, an even port first:
    // kind 10's one BRI port stood odd and listed none.
    QTest::newRow("BRI line pairs") << 10 << 425 << int(Fill::Offered) << record;
    QTest::newRow("device 32 pairs") << 13 << 4251 << int(Fill::Offered) << record;
    QTest::newRow("pairs of both, with gaps") << 5 << 4261 << int(Fill::Sparse) << record;
    QTest::newRow("device 30 ports") << 1 << 430 << int(Fill::Offered) << record;
    // A card a sheet lists by its type shows its record's settings: no
    // record of a card holds only what shows blank, as a card without one.
    QTest::newRow("card setting of the probed card") << 34 << 736 << int(Fill::Offered) << record;
    QTest::newRow("card setting, another cabinet") << 35 << 736 << int(Fill::Offered) << record;
    QTest::newRow("card gains, with gaps") << 13 << 737 << int(Fill::Sparse) << record;
    QTest::newRow("card options of the T1/E1 card, with gaps")
        << 35 << 808 << int(Fill::Sparse) << record;
    // The file with gaps keeps the records of the cards a sheet lists by
    // their place: a card of an odd slot, or whose record fell in a gap,
    // showed only by its card.
    QTest::newRow("card list of the trunk cards, with gaps")
        << 3 << 821 << int(Fill::Sparse) << record;
    QTest::newRow("trunk card codes, with gaps") << 11 << 429 << int(Fill::Sparse) << record;
    QTest::newRow("VoIP card rows, card in an odd slot, with gaps")
        << 11 << 831 << int(Fill::Sparse) << record;
    QTest::newRow("VoIP card columns, card in an odd slot, with gaps")
        << 11 << 836 << int(Fill::Sparse) << record;
    // The one port a device no card gives keeps its record in the gaps.
    QTest::newRow("wireless LAN phones, with gaps") << 3 << 849 << int(Fill::Sparse) << record;
    // Values that show as none where Null keep them, their Nulls past the
    // rows: a tenant's two numbers, the value list.
    QTest::newRow("tenant values, with gaps") << 8 << 508 << int(Fill::Sparse) << record;
    QTest::newRow("value list, with gaps") << 4 << 762 << int(Fill::Sparse) << record;
    // What a sheet reads its one record as: flags of "0" and "1", an option
    // other than the word it shows unset.
    QTest::newRow("flags as a text of 0 and 1") << 5 << 755 << int(Fill::Offered) << record;
    QTest::newRow("one option, not the unset word") << 5 << 809 << int(Fill::Offered) << record;
    QTest::newRow("one option, not the unset word, with gaps")
        << 13 << 809 << int(Fill::Sparse) << record;
    // Entries listed only by their name, and times kept by their place.
    QTest::newRow("tenant entries by their names, with gaps")
        << 6 << 760 << int(Fill::Sparse) << record;
    QTest::newRow("times by their place") << 5 << 854 << int(Fill::Offered) << record;
}

void EveryFullFilesTest::coverageTellsRecordsCardsAndNothing()
{
    QFETCH(int, kind);
    QFETCH(int, mmc);
    QFETCH(int, fillIndex);
    QFETCH(int, reach);
    // The run of the kind's own files takes these.
    if (!kindsOfRun().contains(kind))
        QSKIP("the run builds another kind's files");
    const QString full = useCopyOf(m_program, kind, Fill(fillIndex), QStringLiteral("reach.wtq"));
    const int position = m_program.positionOf(mmc);
    QVERIFY(position >= 0);
    Coverage coverage;
    coverage.startFill(kind, Fill(fillIndex));
    SheetWindow* window = m_program.open(position);
    QVERIFY(window);
    coverage.sawOpened(*window, mmc);
    m_program.workspace->CloseAllSheets();
    coverage.settle(m_program, full);
    const std::optional<Coverage::Reach> reached = coverage.reachOf(kind, mmc);
    QCOMPARE(reached ? int(*reached) : -1, reach);
}

VARNIK_TEST_MAIN(EveryFullFilesTest)
} // namespace every_full_files_test
#include "every_full_files_test.moc"
