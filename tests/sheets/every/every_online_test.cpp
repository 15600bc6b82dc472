// Every sheet of the Kelt500M and Kelt500L opened on-line, over the
// simulated system on loopback TCP holding a full file: saved untouched it
// leaves the system's tables as they were; one cell changed to another value
// it offers and saved, it sends its own tables alone, and the system then
// holds that change and nothing else.

#include <QtTest>

#include "support/test_main.h"

#include "every/cell_change.h"
#include "every/sheet_walk.h"
#include "every/written_tables.h"
#include "files/config_files.h"
#include "files/passcode_form.h"
#include "files/version_up.h"
#include "link/link_fixture.h"
#include "link/link_services.h"
#include "link/log_in.h"
#include "transfer/online_sheets.h"
#include "transfer/record_codec.h"

namespace every_online_test {

using namespace everysheet;

namespace {

// The system's tables by message id.
using SystemTables = QMap<quint8, QByteArray>;

// Sheets whose save, once a cell was changed, rewrites their records from
// what the sheet shows: rows without a record get one, records no row shows
// go, lists close up.
const QList<ListedSheet> kRewritesItsRecords = {
    {105, "the station's speed dial is rewritten, one record per entry row"},
    {420, "a tenant has one record: the tenant's records are replaced by the one shown"},
    {424, "the table is replaced by one record per card marked: marks of slots the sheet does "
          "not list go"},
    {512, "the tenant's pairs are rewritten: complete pairs first, an empty record for each row "
          "left, and the group record"},
    {514, "the tenant's tone ports are rewritten, one record per row"},
    {515,
     "the dated periods are rewritten: complete rows first, an empty record for each row left"},
    {604, "each zone's members are written closed up, and every zone column gets a record"},
    {605, "each zone's members are written closed up, and every zone column gets a record"},
    {609, "every port shown is written from its cell: a blank stores 0 where there was none"},
    {610, "the tenant's entries are rewritten, one record per row"},
    {615, "the groups are rewritten: a record per started block of 32 members, members closed up"},
    {702, "the list is rewritten from its non-blank rows, numbered afresh"},
    {703, "the list is rewritten from its non-blank rows, numbered afresh"},
    {704, "the table is rewritten, one record per column"},
    {707, "the tenant's codes are rewritten from the non-blank rows, numbered afresh"},
    {708, "the tenant's codes are rewritten, one record per row"},
    {709, "the tenant's texts are rewritten from the non-blank rows, numbered afresh"},
    {7091, "the tenant's texts are rewritten from the non-blank rows, numbered afresh"},
    {7092, "the tenant's texts are rewritten from the non-blank rows, numbered afresh"},
    {710, "the tenant's entries are rewritten from the non-blank rows, numbered afresh"},
    {712, "the tenant's route is rewritten, one record per zone and class"},
    {713, "the tenant's list is rewritten, one record per row"},
    {7131, "the tenant's list is rewritten, one record per row"},
    {714, "the tenant's translations are rewritten from the non-blank rows, numbered afresh"},
    {715, "the tenant's messages are rewritten, one record per row"},
    {716, "the tenant's page is rewritten, one record per row"},
    {719, "the texts are rewritten, one record per row"},
    {728, "the list is rewritten from its non-blank rows, numbered afresh"},
    {730, "the tenant's entries are rewritten from the non-blank rows, numbered afresh"},
    {732, "the tenant's entries are rewritten from the non-blank rows, numbered afresh"},
    {765, "the texts are rewritten from the non-blank rows, numbered afresh"},
    {7531, "the table is rewritten from the cells: each slot's mask and flags counted afresh"},
};

// Sheets whose changed cell stands for several stored values.
const QList<ListedSheet> kCellOfSeveralValues = {
    {411, "a line stands with its option, which is read by the line: a line changed sends its "
          "option anew, none beside a line that carries none"},
    {845, "the text is stored one character to a field: characters shown as ? do not type back"},
    {8370, "the text is stored one character to a field: characters shown as ? do not type back"},
    {999, "a card's ports follow it into the card port list"},
    {722, "a key is a function with its extension: a new function drops the old one's extension, "
          "stored as none"},
    {723, "a key is a function with its extension: a new function drops the old one's extension, "
          "stored as none"},
    {3041, "the flags are packed eight to a byte and the port's record written whole: bytes past "
           "the lists become 0"},
    {3141, "the flags are packed eight to a byte and the port's record written whole: bytes past "
           "the list become 0"},
};

// Sheets whose row shows other cells otherwise once its record is written.
const QList<ListedSheet> kShownOtherwiseOnceStored = {};

// Sheets whose one changed cell the system cannot hold as such, passed over
// once the change is saved.
const QList<ListedSheet> kChangedOtherwise = {
    {201, "the passcode shows masked once stored: the page has no other cell to change"},
    {811, "a command to the system: the sheet shows the first command word, whatever the table "
          "holds"},
    {115, "an entry is stored from three cells (mark, hour, minute): one typed alone stores "
          "nothing"},
    {407, "a port marked to go is dropped from the list: its row is gone when the sheet opens "
          "again; the last one cannot go on-line, as a table without entries cannot be sent"},
    {731, "a card marked NO is dropped from the list: its row is gone when the sheet opens again"},
    {752, "a card marked NO is dropped from the list: its row is gone when the sheet opens again"},
    {753, "a card marked NO is dropped from the list: its row is gone when the sheet opens again"},
    {7531, "the all-slots column shows whether any flag is set, and its own word is stored apart"},
    {8511, "a command to the system: the sheet shows its first words, whatever the table holds"},
    {740, "its one setting is whether its record exists: a stored record shows ENABLE, and its "
          "one change, DISABLE, empties the table, which on-line the save refuses to send, "
          "saying so"},
};

// Sheets whose save of a change asks a question of its own, and stores the
// answer beside the change.
const QList<ListedSheet> kAskWhenChanged = {
    {830, "whether the link drops once the system has the new IP settings (field 16)"},
    {8301, "whether the link drops once the system has the new IP settings (field 16)"},
};

// Sheets whose save asks before a change is sent, and sends it on Yes.
const QList<ListedSheet> kAskBeforeSending = {
    {812, "whether to send it, as the system drops the link once it has the country"},
};

// Sheets after whose save the system drops the link (830 and 8301 when the
// question was answered Yes, as the check answers): the save says that the
// program is off-line, and why.
const QList<ListedSheet> kOffLineOnceSent = {
    {812, "the system drops the link once it has the country"},
    {830, "the system takes the new IP settings and drops the link"},
    {8301, "the system takes the new IP settings and drops the link"},
};

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed.
const QList<ListedSheet> kNotYetMended = {};

// Sheets with a cell to edit on-line whose change the check never saved on
// any kind of its run yet: no cell took another value, or each save was
// refused. Each with what the check met.
const QList<ListedSheet> kNotChangedYet = {
    {102, "kinds with 5, the offered file: a forward changed on a row is copied to the row of the "
          "port 217 pairs with it, and the first rows' ports are each paired with another row's "
          "port; the values tried run out before a row without a shown partner"},
    {217, "pairs stay mutual: a partner typed names the row back on the partner's row and lets "
          "go the row that named it before, so a row changes alone only beside a partner that "
          "names it already, one-sided, which the sheet's rule never leaves (the check meets one "
          "in the offered file of kind 4 alone)"},
};

// The kinds the program takes on-line, with the system code the simulated
// system names each by.
const QMap<int, quint8> kSystemCodes{{1, 0x10}, {2, 0x11}, {3, 0x12}, {4, 0x13},
                                     {5, 0x20}, {6, 0x21}, {7, 0x22}, {8, 0x23}};

// The tables a sheet's save sends, by MMC.
QList<int> uploadedTables(int mmc)
{
    if (mmc == 999)
        return {999, 9991};
    if (mmc == 750)
        return {899, 750};
    return {mmc};
}

// The message ids that carry a table.
QSet<quint8> messagesOfTable(AppState& state, int table)
{
    QSet<quint8> ids;
    auto rows = state.gSheetInfoDb.openQuery(
        QStringLiteral("SELECT msg_id FROM tree_text WHERE mmc_no = ?"), {table});
    for (; rows && !rows->isEOF(); rows->moveNext())
        ids.insert(quint8(rows->value(0).toInt()));
    return ids;
}

// Empties in the working file the values of a message's table that the
// line cannot carry (a negative number, one past the field's bytes): the
// upload would refuse the whole table, and no system holds them.
void clearWhatTheLineCannotCarry(AppState& state, const DbInfoRow& row)
{
    dao::Database& db = state.gWorkDb;
    const QString table = QString::number(row.mmcNo);
    auto fields = db.fields(table);
    QVERIFY_RESULT(fields);
    const QList<WireKind> kinds = fieldKindsOf(state, row, false, int(fields->size()));
    for (int k = 0; k < fields->size(); ++k) {
        const dao::FieldDef& field = fields->at(k);
        if (!dao::integerRange(field.type) ||
            (kinds.at(k) != WireKind::Byte && kinds.at(k) != WireKind::Word))
            continue;
        const int top = kinds.at(k) == WireKind::Byte ? 0xFF : 0xFFFF;
        QVERIFY_RESULT(
            db.execute(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %2 < 0 OR %2 > ?")
                           .arg(dao::quoteIdentifier(table), dao::quoteIdentifier(field.name)),
                       {top}));
    }
}

// The system's tables for the full file of a kind and fill: each table the
// file holds, encoded as an upload sends it, under every message that
// carries it. Built once per process.
SystemTables systemTablesOf(Program& program, int kind, Fill fill)
{
    static QHash<QString, SystemTables> built;
    const QString key = FullFiles::fileName(kind, fill);
    if (built.contains(key))
        return built.value(key);
    useCopyOf(program, kind, fill, QStringLiteral("system.wtq"));
    AppState& state = program.state;
    SystemTables tables;
    QSet<int> cleared;
    for (int id = 1; id < 255; ++id) {
        const auto row = chooseDbInfoRow(state, quint8(id));
        if (!row || !state.gWorkDb.hasTable(QString::number(row->mmcNo)))
            continue;
        if (!cleared.contains(row->mmcNo)) {
            clearWhatTheLineCannotCarry(state, *row);
            cleared.insert(row->mmcNo);
        }
        // The system holds what the line carries: the fills' Hangul under
        // English goes as the code page's substitute, as a technician who
        // let the upload go would send it.
        auto upload = encodeTableForUpload(state, quint8(id), 1, LackingLetters::Substitute);
        if (!upload)
            qFatal("message %d: %s", id, qPrintable(upload.error().message));
        if (!upload->data.isEmpty())
            tables.insert(quint8(id), upload->data);
    }
    program.state.gWorkDb.close();
    built.insert(key, tables);
    return tables;
}

QString recordText(const DecodedRecord& record)
{
    QStringList fields;
    for (auto field = record.cbegin(); field != record.cend(); ++field)
        fields << QStringLiteral("%1=%2")
                      .arg(field.key())
                      .arg(field.value().isNull() ? QStringLiteral("<null>")
                                                  : field.value().toString());
    return fields.join(u' ');
}

// The records of a message's table on the system that a step took away and
// those it brought, decoded with the codec. The system's tables compare as
// the program's verification compares them: record by record as the link
// carries them, in whatever order they come.
struct RecordChange
{
    QList<DecodedRecord> gone;
    QList<DecodedRecord> come;

    bool isEmpty() const { return gone.isEmpty() && come.isEmpty(); }

    // Whether the change is one cell's: one record changed in one field, or
    // come or gone whole (a record that is the cell's value).
    bool isOneCell() const
    {
        if (gone.size() + come.size() <= 1)
            return true;
        return gone.size() == 1 && come.size() == 1 &&
               differingFields(gone.first(), come.first()) == 1;
    }

    // Whether the change is one cell's on a row that stands for a pair of
    // ports: each record of the pair the system held changed in that one
    // field (the rest of each as it was, though the two held other values),
    // and a record new where the system held only its partner's sent alike
    // its partner but for the port (field 0).
    bool isOneCellOfAPair() const
    {
        if (come.size() > kRecordsOfAPair || gone.size() > come.size())
            return false;
        auto withoutPort = [](DecodedRecord record) {
            record.remove(0);
            return record;
        };
        const bool oneNew =
            std::any_of(come.cbegin(), come.cend(), [this](const DecodedRecord& now) {
                return std::none_of(gone.cbegin(), gone.cend(), [&now](const DecodedRecord& was) {
                    return was.value(0) == now.value(0);
                });
            });
        if (come.size() == kRecordsOfAPair && oneNew &&
            withoutPort(come.first()) != withoutPort(come.last()))
            return false;
        return std::all_of(gone.cbegin(), gone.cend(), [this](const DecodedRecord& was) {
            return std::any_of(come.cbegin(), come.cend(), [&was](const DecodedRecord& now) {
                return now.value(0) == was.value(0) && differingFields(was, now) == 1;
            });
        });
    }

    static int differingFields(const DecodedRecord& was, const DecodedRecord& now)
    {
        int fields = 0;
        for (auto it = was.cbegin(); it != was.cend(); ++it)
            fields += now.value(it.key()) != it.value();
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            fields += !was.contains(it.key());
        return fields;
    }

    QString said() const
    {
        return QStringLiteral("%1 records gone (first %2), %3 come (first %4)")
            .arg(gone.size())
            .arg(gone.isEmpty() ? QStringLiteral("none") : recordText(gone.first()))
            .arg(come.size())
            .arg(come.isEmpty() ? QStringLiteral("none") : recordText(come.first()));
    }
};

RecordChange recordChange(AppState& state, quint8 msgId, const QByteArray& before,
                          const QByteArray& after)
{
    RecordChange change;
    if (before == after)
        return change;
    const auto row = chooseDbInfoRow(state, msgId);
    if (!row) {
        change.come << DecodedRecord{{0, QStringLiteral("message %1 has no layout").arg(msgId)}};
        return change;
    }
    change.come = decodeRecords(state, *row, after);
    for (const DecodedRecord& record : decodeRecords(state, *row, before)) {
        const qsizetype at = change.come.indexOf(record);
        if (at >= 0)
            change.come.removeAt(at);
        else
            change.gone << record;
    }
    return change;
}

// Whether a save brought records whole and took none away: the edited row
// had no record, and its save gave it one.
bool givesTheRowItsRecord(const QMap<quint8, RecordChange>& sent)
{
    return !sent.isEmpty() && std::all_of(sent.cbegin(), sent.cend(), [](const RecordChange& c) {
        return c.gone.isEmpty() && !c.come.isEmpty();
    });
}

// The messages whose tables hold other records in `after` than in `before`,
// with what changed.
QMap<quint8, RecordChange> changedTables(AppState& state, const SystemTables& before,
                                         const SystemTables& after)
{
    QSet<quint8> ids;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        ids.insert(it.key());
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        ids.insert(it.key());
    QMap<quint8, RecordChange> changed;
    for (const quint8 id : ids)
        if (RecordChange records = recordChange(state, id, before.value(id), after.value(id));
            !records.isEmpty())
            changed.insert(id, records);
    return changed;
}

// The program on-line with the simulated system over loopback TCP, wired
// as it wires itself: the record codec, the link's entry points, the log-in
// and the sheets' reading and sending.
struct OnlineSession
{
    Program& program;
    RegistryStore store;
    peer::SimulatedSystem system;
    std::unique_ptr<TelephoneLink> link;
    PasscodeServices passcode;
    // The working copy as the log-in left it, for putting back what a sheet
    // wrote into it.
    QString loggedIn;
    std::unique_ptr<WrittenTables> written;

    explicit OnlineSession(Program& program)
        : program(program), store(program.dir.filePath(QStringLiteral("settings")))
    {
        AppState& state = program.state;
        if (!system.listenTcp())
            qFatal("no TCP port for the simulated system");
        // A system of software version 1.40 speaks the files' version.
        system.config().versionMajor = 1;
        system.config().versionMinor = 40;
        state.gLinkKind = LinkKind::Lan;
        state.gIpAddr = QStringLiteral("127.0.0.1");
        Settings::write(store, Settings::kCommSetup, Settings::kTcpPort,
                        QString::number(system.tcpPort()));
        link = std::make_unique<TelephoneLink>(state, program.ui, store, fastTimings());
        installRecordCodec(*link, state);
        ShellServices& shell = program.shell.services;
        installLinkServices(shell, *link);
        shell.MapSystemVersion = [&state] {
            MapSystemVersion(state);
        };
        installLogInLink(passcode, *link, state);
        installOnlineSheets(program.services, shell, *link, state, program.ui);
    }

    ~OnlineSession() { goOffLine(); }

    void goOffLine()
    {
        written.reset();
        program.workspace->CloseAllSheets();
        if (program.state.gOnLine)
            link->GoOffLine();
        program.state.gWorkDb.close();
    }

    // Link > Mode : On-Line up to the tree of the system's MMCs: the working
    // copy made from the template, the log-in, the passcode and the tables
    // the log-in reads. Says what went wrong, empty when it went through.
    QString logIn()
    {
        goOffLine();
        AppState& state = program.state;
        state.gDetectVariant = true;
        QDir().mkpath(ProgramPaths::writableDatabaseDir());
        if (auto copied = CopyTemplateDatabase(state, ProgramPaths::workDbPath()); !copied)
            return copied.error().message;
        if (!link->LoginToSystem())
            return QStringLiteral("log-in refused: ") + program.takeMessages().join(u' ');
        state.gOnLine = true;
        if (!CheckSystemId(state))
            return QStringLiteral("the system's identity is not one of the kinds");
        PasscodeForm form(state, program.ui, program.shell.services, passcode);
        form.load();
        if (form.use() != PasscodeForm::Use::SystemLogIn ||
            form.ok(QString::fromLatin1(system.config().passcode)) !=
                PasscodeForm::OkResult::Finished ||
            !state.gOnLine)
            return QStringLiteral("the passcode did not log in: ") +
                   program.takeMessages().join(u' ');
        program.takeMessages();
        loggedIn = program.dir.filePath(QStringLiteral("logged-in.db"));
        QFile::remove(loggedIn);
        if (auto kept = state.gWorkDb.execute(QStringLiteral("VACUUM INTO ?"), {loggedIn}); !kept)
            return kept.error().message;
        written = std::make_unique<WrittenTables>(state.gWorkDb, loggedIn);
        return {};
    }

    // Puts back the system's tables and the working copy as the log-in
    // left them, so that each sheet starts from the same system.
    void startAgain(const SystemTables& tables)
    {
        system.config().tables = tables;
        if (!written)
            return;
        for (const QString& table : written->take())
            written->restore(table);
    }
};

} // namespace

class EveryOnlineTest : public QObject
{
    Q_OBJECT

private slots:
    void onlineSaveSendsItsChangeAlone_data();
    void onlineSaveSendsItsChangeAlone();
    void everyEditableSheetWasChanged();

private:
    Program m_program;
    std::unique_ptr<OnlineSession> m_session;
    // Over the run's kinds: the sheets opened on-line with a cell the user
    // can edit, and those whose change was saved and compared.
    QSet<int> m_editable;
    QSet<int> m_changed;
};

void EveryOnlineTest::onlineSaveSendsItsChangeAlone_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fillIndex");
    // The run's kinds the link takes, in turn over the fills.
    QList<int> kinds = kindsOfRun();
    kinds.removeIf([](int kind) { return !kSystemCodes.contains(kind); });
    const QList<Fill> fills{Fill::Offered, Fill::Sparse};
    for (Fill fill : fillsOfRun(fills)) {
        if (kinds.isEmpty())
            break;
        const int kind = kindOfRow(int(fills.indexOf(fill)), kinds);
        QTest::addRow("kind %d, %s", kind, qPrintable(fillName(fill))) << kind << int(fill);
    }
}

void EveryOnlineTest::onlineSaveSendsItsChangeAlone()
{
    QFETCH(int, kind);
    QFETCH(int, fillIndex);
    const Fill fill = Fill(fillIndex);
    const SystemTables tables = systemTablesOf(m_program, kind, fill);
    if (!m_session)
        m_session = std::make_unique<OnlineSession>(m_program);
    OnlineSession& session = *m_session;
    session.system.config().systemCode = kSystemCodes.value(kind);
    session.system.config().tables = tables;
    const QString notOnLine = session.logIn();
    QVERIFY2(notOnLine.isEmpty(), qPrintable(notOnLine));
    QCOMPARE(int(m_program.state.gSystemKind), kind);
    AppState& state = m_program.state;

    FirstFaults faults;
    auto fault = [&faults](int mmc, const QString& what) {
        if (!notYetMendedChecked() && isListed({&kNotYetMended}, mmc))
            return;
        faults.note(mmc, what);
    };
    // Back on-line after a save that ended the link.
    auto onLine = [&](int mmc) {
        if (state.gOnLine)
            return true;
        const QString again = session.logIn();
        if (!again.isEmpty())
            fault(mmc, QStringLiteral("cannot log in again: ") + again);
        return again.isEmpty();
    };
    int opened = 0;
    int changed = 0;
    int refused = 0;
    const QStringList stations = stationsOfThePlan(state);
    const MmcList list = state.gMmcList;
    for (int position = 0; position < list.size(); ++position) {
        const int mmc = list.at(position).mmc_no;
        if (!inThisPart(position) || !isTheOnlyOneLookedAt(mmc) || !onLine(mmc))
            continue;
        session.startAgain(tables);
        m_program.takeMessages();
        SheetWindow* window = m_program.open(position);
        // A sheet the system has no data for does not open.
        m_program.takeMessages();
        if (!window)
            continue;
        ++opened;

        // Saved untouched, it leaves the system as it was.
        const SystemTables opening = session.system.config().tables;
        window->ExcutetbrChildFunction(SheetWindow::Save);
        for (const QString& message : m_program.takeMessages())
            fault(mmc, QStringLiteral("untouched save said: ") + message.simplified());
        const auto untouched = changedTables(state, opening, session.system.config().tables);
        for (auto it = untouched.cbegin(); it != untouched.cend(); ++it)
            fault(mmc, QStringLiteral("untouched save changed message %1: %2")
                           .arg(it.key())
                           .arg(it.value().said()));
        if (!state.gOnLine || m_program.workspace->activeWindow() != window) {
            m_program.workspace->CloseAllSheets();
            continue;
        }

        // One cell changed to another value it offers and saved. A cell that
        // could not be put back as it was spoils the page, and a save that
        // refuses the value leaves it edited: the sheet is opened afresh and
        // the search goes on from the next cell.
        Search search;
        std::optional<CellChange> cell;
        std::optional<Saved> saved;
        SystemTables before;
        int refusals = 0;
        while (window) {
            cell = changeACell(m_program, window->form().grdForm, stations, search);
            if (cell) {
                before = session.system.config().tables;
                saved = saveSheet(m_program, *window);
                if (saved->wentThrough)
                    break;
                if (qEnvironmentVariableIsSet("EVERY_SHEET_TRACE"))
                    qInfo().noquote() << QStringLiteral("MMC %1 ").arg(mmc) + cell->name() +
                                             QStringLiteral("refused: ") +
                                             saved->said.join(u' ').simplified();
                // What the rest of the page holds may be refused too.
                if (++refusals == kSavesRefused) {
                    cell.reset();
                    ++refused;
                    break;
                }
            } else if (!search.spoiled) {
                break;
            }
            cell.reset();
            m_program.workspace->CloseAllSheets();
            window = m_program.open(position);
            m_program.takeMessages();
        }
        // A sheet with a cell the user can edit owes a change.
        if (cell || search.skipped > 0)
            m_editable.insert(mmc);
        if (!cell || !window || isListed({&kChangedOtherwise}, mmc)) {
            m_program.workspace->CloseAllSheets();
            continue;
        }
        ++changed;
        m_changed.insert(mmc);
        const QString where = cell->name();
        const qsizetype told = (isListed({&kAskWhenChanged, &kAskBeforeSending}, mmc) ? 1 : 0) +
                               (isListed({&kOffLineOnceSent}, mmc) ? 1 : 0);
        if (saved->said.size() != told)
            for (const QString& message : saved->said)
                fault(mmc, where + QStringLiteral("save said: ") + message.simplified());
        // What the sheet shows once saved: the save may write cells of its
        // own (a device code beside the type chosen).
        const Shown edited(window->form().grdForm);
        m_program.workspace->CloseAllSheets();

        // The system holds that change alone, in the sheet's own tables. A
        // sheet that rewrites its records changes more of them.
        const bool rewrites = isListed({&kRewritesItsRecords}, mmc);
        QSet<quint8> ownMessages;
        for (int table : uploadedTables(mmc))
            ownMessages += messagesOfTable(state, table);
        const auto sent = changedTables(state, before, session.system.config().tables);
        if (sent.isEmpty())
            fault(mmc, where + QStringLiteral("no table of the system changed"));
        for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
            if (!ownMessages.contains(it.key()))
                fault(mmc, where + QStringLiteral("message %1, not the sheet's, changed: %2")
                                       .arg(it.key())
                                       .arg(it.value().said()));
            else if (!it.value().isOneCell() && !rewrites &&
                     !(isListed({&kRowOfAPair}, mmc) && it.value().isOneCellOfAPair()) &&
                     !isListed({&kCellOfSeveralValues, &kAskWhenChanged}, mmc))
                fault(mmc, where + QStringLiteral("message %1 changed more than the cell: %2")
                                       .arg(it.key())
                                       .arg(it.value().said()));
        }

        // Opened again, it shows the change and everything else as it
        // showed once saved.
        if (!onLine(mmc))
            continue;
        SheetWindow* again = m_program.open(position);
        const QStringList said = m_program.takeMessages();
        if (!again) {
            fault(mmc, where + QStringLiteral("does not open again: ") + said.join(u' '));
            continue;
        }
        const Shown reopened(again->form().grdForm);
        // A row the save gave its record shows what the record holds where
        // the row without one showed blank, as the one-edit check allows.
        Shown expected = edited;
        if (givesTheRowItsRecord(sent))
            takeCellsShownOnceWritten(expected, reopened, mmc, cell->row, cell->col);
        const QString now = reopened.at(cell->row, cell->col).trimmed();
        // A passcode shows masked; a list that closed up shows its entries
        // on other rows.
        if (now != cell->now && !isMasked(now) && !rewrites)
            fault(mmc, where + QStringLiteral("opened again, the cell shows \"%1\"").arg(now));
        else if (const QString other =
                     expected.firstOtherDifference(reopened, cell->row, cell->col);
                 !other.isEmpty() && !rewrites && !isListed({&kShownOtherwiseOnceStored}, mmc))
            fault(mmc, where + QStringLiteral("opened again, ") + other);
        m_program.workspace->CloseAllSheets();
    }
    qInfo("%d sheets opened on-line, %d changed, %d refused every change", opened, changed,
          refused);
    QVERIFY(opened > 0 || qEnvironmentVariableIsSet("EVERY_SHEET_ONLY"));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 sheets at fault").arg(faults.size())));
}

// A sheet the check opened on-line with a cell to edit but never changed
// proved nothing of its save: over the run's kinds each one had a change
// saved and compared.
void EveryOnlineTest::everyEditableSheetWasChanged()
{
    QList<int> never(m_editable.begin(), m_editable.end());
    never.removeIf([this](int mmc) {
        return m_changed.contains(mmc) ||
               (!reachListsChecked() && isListed({&kChangedOtherwise, &kNotChangedYet}, mmc));
    });
    std::sort(never.begin(), never.end());
    for (const int mmc : never)
        qWarning("MMC %d: editable on-line, but no change of it was saved on any kind", mmc);
    QVERIFY2(never.isEmpty(),
             qPrintable(QStringLiteral("%1 sheets never changed on-line").arg(never.size())));
}

VARNIK_TEST_MAIN(EveryOnlineTest)
} // namespace every_online_test
#include "every_online_test.moc"
