// Times a whole upload and a whole download of a full configuration against
// the simulated system, over loopback TCP and over the pseudo-terminal paced
// at 115200 baud. The file is made from the template: every table of the
// transfer lists holds records, the numbering plan 1,000 ports. Over TCP a
// relay between the link and the system counts the bytes both ways and notes
// the turns of the exchange (the bytes one side sends before the other
// answers); over the serial line the link opens the system's own line, which
// counts them. Over TCP the baseline is the same turns as plain writes and
// reads through the relay, in the same event loop, measured after each run,
// and the database work the transfer cannot do without, done plainly: a
// transfer waits on its turns and works the file, and the pace of the loop,
// the loopback and the memory moves both alike. Over the serial line it is
// the time as many bytes take as one raw stream, paced; each run is also set
// against the protocol's floor: every byte of its frames, handshakes and
// answers, both ways, at the line's byte time (10 bits at the baud rate),
// which no implementation beats. The simulated system answers a frame as
// soon as its last byte is in, timed from that byte rather than from when
// this one thread (which runs both ends) got round to it, and its line hands
// on each byte at its byte time, to the microsecond: as a real system and
// its line do. What a run takes above the floor is our side, and the
// pseudo-terminal's own hand-over of each burst.

#include <algorithm>
#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "link/link_settings.h"
#include "link/telephone_link.h"
#include "platform/dao/database.h"
#include "platform/dao/field.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/settings/program_paths.h"
#include "platform/settings/registry_store.h"
#include "rig.h"
#include "serial_stream.h"
#include "shell/app_state.h"
#include "shell/settings.h"
#include "simulated_system.h"
#include "support/shell_fakes.h"
#include "transfer/record_codec.h"
#include "transfer/transfer_items.h"
#include "transfer/transfer_run.h"

namespace {

constexpr int kKind = 34;
constexpr int kFullPorts = 1000;
// A small run numbers fewer ports and sends the first items of the lists.
constexpr int kSmallPorts = 100;
constexpr int kSmallItems = 12;
constexpr int kBaud = 115200;
// Records given to a table of the lists that the template leaves empty.
constexpr int kRecordsPerTable = 8;

using namespace bench;

int portCount()
{
    return sized(kFullPorts, kSmallPorts);
}

// One turn of an exchange over TCP: the bytes one side sent before the
// other answered.
struct Turn
{
    bool toSystem = true;
    qint64 bytes = 0;
};

// A loopback TCP relay: the link connects here, the relay connects on to
// `targetPort` and passes bytes both ways, counting them and noting the
// turns.
class TcpRelay : public QObject
{
public:
    explicit TcpRelay(quint16 targetPort) : m_target(targetPort)
    {
        if (!m_server.listen(QHostAddress::LocalHost))
            fail(QStringLiteral("no TCP port for the relay"));
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] { accept(); });
    }

    quint16 port() const { return m_server.serverPort(); }
    qint64 bytes() const { return m_bytes; }
    // The turns passed since the last call.
    QList<Turn> takeTurns() { return std::exchange(m_turns, {}); }

private:
    void accept()
    {
        QTcpSocket* near = m_server.nextPendingConnection();
        auto* far = new QTcpSocket(near);
        near->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        far->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Bytes of the link wait until the far end is connected.
        QObject::connect(far, &QTcpSocket::connected, near,
                         [this, near, far] { pass(near, far, true); });
        QObject::connect(near, &QTcpSocket::readyRead, far,
                         [this, near, far] { pass(near, far, true); });
        QObject::connect(far, &QTcpSocket::readyRead, near,
                         [this, near, far] { pass(far, near, false); });
        QObject::connect(near, &QTcpSocket::disconnected, near, [near, far] {
            far->disconnectFromHost();
            near->deleteLater();
        });
        QObject::connect(far, &QTcpSocket::disconnected, near,
                         [near] { near->disconnectFromHost(); });
        far->connectToHost(QHostAddress::LocalHost, m_target);
    }

    void pass(QTcpSocket* from, QTcpSocket* to, bool toSystem)
    {
        if (to->state() != QAbstractSocket::ConnectedState)
            return;
        const QByteArray bytes = from->readAll();
        if (bytes.isEmpty())
            return;
        m_bytes += bytes.size();
        if (m_turns.isEmpty() || m_turns.constLast().toSystem != toSystem)
            m_turns.append({toSystem, 0});
        m_turns.last().bytes += bytes.size();
        to->write(bytes);
    }

    quint16 m_target;
    QTcpServer m_server;
    qint64 m_bytes = 0;
    QList<Turn> m_turns;
};

// The transfer window, unseen.
struct QuietProgress : TransferProgress
{
    void entryStarted(int, int, int) override {}
    void tableProgress(double) override {}
    void captionLine(const QString&) override {}
};

// The file of the bench: the template with every table of `tables` holding
// records and the numbering plan numbering portCount() ports.
void fillFile(dao::Database& db, const QSet<QString>& tables)
{
    auto tx = checked(db.transaction(), "begin");
    checked(db.deleteRows(QStringLiteral("724")), "empty the plan");
    for (int port = 0; port < portCount(); ++port)
        numberPort(db, port, 1, 2000 + port, 6000 + port);
    for (const QString& table : tables) {
        if (!db.hasTable(table))
            continue;
        const QVariant count =
            checked(db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)), "count");
        if (count.toInt() > 0)
            continue;
        const QList<dao::FieldDef> fields = checked(db.fields(table), "fields");
        for (int record = 0; record < kRecordsPerTable; ++record) {
            dao::FieldValues values;
            for (const dao::FieldDef& field : fields) {
                switch (field.type) {
                case dao::FieldType::Text:
                case dao::FieldType::Memo:
                    values.append({field.name, QStringLiteral("R%1").arg(record).left(
                                                   std::max(1, field.size))});
                    break;
                case dao::FieldType::Boolean:
                    values.append({field.name, record % 2 != 0});
                    break;
                default:
                    // Small enough for a byte field; a key stays unique.
                    values.append({field.name, record});
                    break;
                }
            }
            checked(db.insertRow(table, values), "fill a table");
        }
    }
    checked(tx.commit(), "commit");
}

struct RunFigures
{
    int tables = 0;
    qint64 bytes = 0;
    double seconds = 0;
};

// A link on one line to a fresh simulated system, its bytes counted.
struct Line
{
    AppState& state;
    RegistryStore& store;
    FakeShellUi ui;
    peer::SimulatedSystem system;
    std::unique_ptr<TcpRelay> tcp;
    std::unique_ptr<TelephoneLink> link;

    Line(AppState& s, RegistryStore& r, LinkKind kind) : state(s), store(r)
    {
        state.gLinkKind = kind;
        state.gComPort = 1;
        system.config().family = 2;
        if (kind == LinkKind::Lan) {
            if (!system.listenTcp())
                fail(QStringLiteral("no TCP port for the simulated system"));
            tcp = std::make_unique<TcpRelay>(system.tcpPort());
            state.gIpAddr = QStringLiteral("127.0.0.1");
            Settings::write(store, Settings::kCommSetup, Settings::kTcpPort,
                            QString::number(tcp->port()));
        } else {
            if (!system.openSerial())
                fail(QStringLiteral("no pseudo-terminal for the simulated system"));
            system.setBaud(kBaud);
            Settings::write(store, Settings::kCommSetup, LinkSettings::kComDevice + u'1',
                            system.serialPath());
        }
        link = std::make_unique<TelephoneLink>(state, ui, store);
    }

    qint64 bytes() const
    {
        return tcp ? tcp->bytes() : system.serialFromPc().size() + system.serialToPcCount();
    }

    void goOnLine()
    {
        if (!link->LoginToSystem())
            fail(QStringLiteral("no login to the simulated system"));
        state.gOnLine = true;
        installRecordCodec(*link, state);
        // As the passcode dialog leaves it after reading the system's identity.
        state.gCountryCode = 1;
        state.gSystemKind = kKind;
        state.gDbVersion = kCurrentDbVersion;
    }

    RunFigures run(TransferDirection direction, const TransferEntries& entries,
                   const QString& userFile)
    {
        state.gWorkDb.close();
        state.gWorkDb = checked(dao::Database::open(userFile), "open the file");
        state.gUserFilePath = userFile;
        QuietProgress progress;
        TransferRun transfer(state, *link, ui, progress);
        const qint64 before = bytes();
        if (tcp)
            tcp->takeTurns(); // the log-in's turns and the last run's are not this run's
        QElapsedTimer timer;
        timer.start();
        const TransferOutcome outcome = transfer.run(direction, entries);
        RunFigures figures;
        figures.seconds = double(timer.nsecsElapsed()) / 1e9;
        figures.bytes = bytes() - before;
        figures.tables = int(entries.size());
        if (outcome.kind != TransferOutcome::Kind::Done)
            fail(QStringLiteral("the transfer did not finish: ") + outcome.why);
        return figures;
    }
};

// The bare exchange of a transfer over TCP: its turns replayed as plain
// writes and reads, through a relay like the transfer's, to a listener
// standing where the system stands.
class TcpReplay
{
public:
    // A fresh connection, as each transfer has its own exchange.
    void connect()
    {
        m_near.reset();
        m_relay.reset();
        m_sink = std::make_unique<QTcpServer>();
        if (!m_sink->listen(QHostAddress::LocalHost))
            fail(QStringLiteral("no TCP port for the replay"));
        m_relay = std::make_unique<TcpRelay>(m_sink->serverPort());
        m_far = nullptr;
        QObject::connect(m_sink.get(), &QTcpServer::newConnection, [this] {
            m_far = m_sink->nextPendingConnection();
            m_far->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            QObject::connect(m_far, &QTcpSocket::readyRead,
                             [this] { m_atSystem += m_far->readAll().size(); });
        });
        m_near = std::make_unique<QTcpSocket>();
        m_near->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(m_near.get(), &QTcpSocket::readyRead,
                         [this] { m_atLink += m_near->readAll().size(); });
        m_near->connectToHost(QHostAddress::LocalHost, m_relay->port());
        spinUntil([this] { return m_near->state() == QAbstractSocket::ConnectedState && m_far; },
                  "replay connection");
    }

    // The side of each turn writes its bytes at once; the next turn starts
    // when they have all come in.
    void replay(const QList<Turn>& turns)
    {
        for (const Turn& turn : turns) {
            qint64& received = turn.toSystem ? m_atSystem : m_atLink;
            received = 0;
            (turn.toSystem ? m_near.get() : m_far.data())->write(QByteArray(int(turn.bytes), 'U'));
            spinUntil([&] { return received >= turn.bytes; }, "TCP replay");
        }
    }

private:
    std::unique_ptr<QTcpServer> m_sink;
    std::unique_ptr<TcpRelay> m_relay;
    std::unique_ptr<QTcpSocket> m_near;
    QPointer<QTcpSocket> m_far;
    qint64 m_atSystem = 0;
    qint64 m_atLink = 0;
};

// The database work a transfer cannot do without, done plainly through
// dao::Database: an upload reads each table it sends from the file and
// writes it into the on-line working copy; a download copies the file
// beside it, writes each table it read into the copy in one transaction,
// and copies the copy on.
class PlainStore
{
public:
    PlainStore(QString file, QStringList tables, QString scratch)
        : m_file(std::move(file)), m_tables(std::move(tables)), m_scratch(std::move(scratch))
    {}

    void upload()
    {
        const QList<TableRecords> records = readTables(m_file);
        auto workCopy =
            checked(dao::Database::open(ProgramPaths::workDbPath()), "the working copy");
        rewrite(workCopy, records);
    }

    void download()
    {
        // What a download writes: the tables as the last one left them.
        if (m_downloaded.isEmpty())
            m_downloaded = readTables(m_file);
        const QString copyPath = m_scratch + QStringLiteral(".copy");
        checked(dao::Database::copyFile(m_file, copyPath), "copy the file");
        {
            auto copy = checked(dao::Database::open(copyPath), "open the copy");
            checked(copy.execute(QStringLiteral("PRAGMA synchronous = OFF")), "unsynced");
            rewrite(copy, m_downloaded);
        }
        checked(dao::Database::copyFile(copyPath, m_scratch), "copy the copy on");
        QFile::remove(copyPath);
    }

private:
    QList<TableRecords> readTables(const QString& path) const
    {
        auto db = checked(dao::Database::open(path, dao::OpenMode::ReadOnly), "open the file");
        QList<TableRecords> records;
        for (const QString& table : m_tables)
            if (db.hasTable(table))
                records.append({table, recordsOf(db, table)});
        return records;
    }

    QString m_file;
    QStringList m_tables;
    QString m_scratch;
    QList<TableRecords> m_downloaded;
};

// The protocol's floor: `count` bytes at the serial line's byte time, one
// after another, since the line is turned around for every answer.
double floorSeconds(qint64 count)
{
    constexpr double kBitsPerByte = 10; // start, 8 data, stop
    return double(count) * kBitsPerByte / kBaud;
}

const char* directionName(TransferDirection direction)
{
    return direction == TransferDirection::Upload ? "upload" : "download";
}

void wholeTransfers(Bench& bench)
{
    KindFile file(bench, kKind, QStringLiteral("full.wtq"));
    AppState& state = file.state;
    RegistryStore store(bench.folder());

    // Every item of both lists ticked.
    TransferEntries lists[2];
    // The tables of each list that this system has layouts for.
    QStringList tablesOf[2];
    QSet<QString> tables;
    const TransferDirection directions[2] = {TransferDirection::Upload,
                                             TransferDirection::Download};
    for (int i = 0; i < 2; ++i) {
        TransferItemSelection selection(state, directions[i]);
        checked(selection.load(), "the transfer list");
        selection.setAllTicked(true);
        lists[i] = selection.entries();
        if (smallRun())
            lists[i] = lists[i].first(std::min<qsizetype>(kSmallItems, lists[i].size()));
        for (const TransferEntry& entry : lists[i])
            if (const auto row = chooseDbInfoRow(state, entry.msgId))
                tablesOf[i] << QString::number(row->mmcNo);
        tablesOf[i].removeDuplicates();
        tables.unite(QSet<QString>(tablesOf[i].cbegin(), tablesOf[i].cend()));
    }
    fillFile(state.gWorkDb, tables);
    state.gWorkDb.close();
    // The on-line working copy a run goes back to.
    QDir().mkpath(QFileInfo(ProgramPaths::workDbPath()).path());
    checked(dao::Database::copyFile(file.path(), ProgramPaths::workDbPath()), "the working copy");

    bench.line(QStringLiteral("Whole transfers of a full configuration (system kind %1, %2 ports "
                              "numbered); over TCP each against its turns replayed as plain "
                              "writes through the relay and its tables read and written plainly, "
                              "over serial against the raw stream of as many bytes paced at %3 "
                              "baud, and its floor the bytes both ways at %4 us a byte")
                   .arg(kKind)
                   .arg(portCount())
                   .arg(kBaud)
                   .arg(floorSeconds(1) * 1e6, 0, 'f', 1));
    QList<std::pair<QString, RunFigures>> serialRuns;
    for (const LinkKind kind : {LinkKind::Lan, LinkKind::DirectSerial}) {
        const bool tcp = kind == LinkKind::Lan;
        Line line(state, store, kind);
        line.goOnLine();
        RunFigures last[2];
        auto describe = [&](const QString& name, const RunFigures& run) {
            bench.line(
                QStringLiteral("%1: %2 tables, %3 bytes").arg(name).arg(run.tables).arg(run.bytes));
        };
        for (int i = 0; i < 2; ++i) {
            const QString name = QStringLiteral("transfer %1 %2")
                                     .arg(QLatin1String(tcp ? "tcp" : "serial"),
                                          QLatin1String(directionName(directions[i])));
            const Work transfer{[&] {
                last[i] = line.run(directions[i], lists[i], file.path());
            }};
            if (tcp) {
                // A transfer over TCP waits mostly on the system's replies,
                // which the scheduler moves from run to run: rounds of runs,
                // each against its own turns replayed and its tables stored
                // plainly.
                QList<Turn> turns;
                TcpReplay replay;
                PlainStore plain(file.path(), tablesOf[i], bench.path(QStringLiteral("plain")));
                const bool upload = directions[i] == TransferDirection::Upload;
                const Work exchange{[&] {
                                        replay.replay(turns);
                                        if (upload)
                                            plain.upload();
                                        else
                                            plain.download();
                                    },
                                    [&] {
                                        turns = line.tcp->takeTurns();
                                        replay.connect();
                                    }};
                const Timing timing = timeAgainst(transfer, exchange);
                describe(name, last[i]);
                bench.figure(name, timing);
            } else {
                // The paced serial line holds still in one run.
                transfer.run();
                describe(name, last[i]);
                bench.figure(name, last[i].seconds * 1e3,
                             1e3 * rawSerialSeconds(last[i].bytes, kBaud));
                serialRuns.append({name, last[i]});
            }
        }
        line.link->sendLogoff();
        line.link->CloseLink();
        state.gOnLine = false;
    }
    for (const auto& [name, run] : serialRuns)
        bench.ratio(name + QStringLiteral(" floor"), run.seconds / floorSeconds(run.bytes));
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, wholeTransfers);
}
