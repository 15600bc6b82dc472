// The sheet windows on-line: a sheet's tables read from the simulated system
// when it opens (with the companion table, or the keyed entry) or switches to
// a sub-sheet, what stays shown when the system refuses, releases the link or
// the working copy does not take what it sent, and a sheet's table sent back
// when it is saved, over TCP and a pseudo-terminal.

#include <QtTest>

#include "support/test_main.h"

#include "online_rig.h"
#include "sheets/mmc850/mmc850_family.h"

namespace online_sheets_test {

using namespace std::chrono_literals;
using namespace onlinerig;

namespace {

constexpr int kPasscodeMsg = 2;
constexpr int kOtherMsg = 118;
constexpr int kEventLogMsg = 252;
const QString kNoMmc = QStringLiteral("No corresponding MMC....");
const QString kNotStored = text(9640) + QStringLiteral("\r\n");
const QString kRefused = text(9641);

// Where the replies of an opening are stored, one byte a record in the
// table's first field.
const QMap<int, QString> kTableOfMsg{
    {181, "715"}, {12, "115"}, {163, "601"}, {15, "709"}, {118, "100"}};

QString openingLayouts(const QList<int>& without = {})
{
    QString rows;
    for (auto it = kTableOfMsg.cbegin(); it != kTableOfMsg.cend(); ++it)
        if (!without.contains(it.key()))
            rows += layout(it.key(), it.value().toInt(), {1});
    return rows;
}

// The first field of each row of a table.
QStringList firstFields(AppState& state, const QString& table)
{
    return tableRows(state.gWorkDb, table, u'|', 1);
}

// MMC 709 and its sub-sheets, each with its own number of rows, and their
// tables' layouts: tenant, entry and text.
QString subSheetInfo()
{
    return layoutRow(709, 3, 4, QStringLiteral("01")) +
           layoutRow(7091, 4, 4, QStringLiteral("01")) +
           layoutRow(7092, 5, 4, QStringLiteral("01")) + layout(112, 709, {1, 2, 4}) +
           layout(114, 7092, {1, 2, 14});
}

// The event log's layout: ten bytes, two words, 128 bytes.
QString eventLogLayout()
{
    QList<int> widths(140, 1);
    widths[10] = widths[11] = 2;
    return layout(kEventLogMsg, 997, widths);
}

// An event-log entry as the system sends it: item, clear mark, a byte,
// index, and the rest empty.
QByteArray logEntry(int item, int clear, int index)
{
    return QByteArray(1, char(item)) + QByteArray(1, char(clear)) + hex("FF") +
           QByteArray(1, char(index)) + QByteArray(138, char(0xFF));
}

} // namespace

class OnlineSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void entryRequests_data();
    void entryRequests();
    void keyedEntry_data();
    void keyedEntry();
    void openingReadsTheTables_data();
    void openingReadsTheTables();
    void openingOnNothingStored_data();
    void openingOnNothingStored();
    void subSheetSwitchOnNothingStored_data();
    void subSheetSwitchOnNothingStored();
    void keyedRequest_data();
    void keyedRequest();
    void openingOnASilentSystemCountsDownAndStops_data();
    void openingOnASilentSystemCountsDownAndStops();
    void sheetsOwnRequestOffersCancel();
    void savedSheetArrivesByteForByte_data();
    void savedSheetArrivesByteForByte();
    void eventLogSaveSendsItsWindowsItem_data();
    void eventLogSaveSendsItsWindowsItem();
    void eventLogSheetSendsItsMarks_data();
    void eventLogSheetSendsItsMarks();
    void refusedUploadSendsNothing_data();
    void refusedUploadSendsNothing();
};

void OnlineSheetsTest::entryRequests_data()
{
    QTest::addColumn<int>("msgId");
    QTest::addColumn<QList<int>>("requests");
    QTest::newRow("6") << 6 << QList<int>{111, 6};
    QTest::newRow("173") << 173 << QList<int>{111, 173};
    QTest::newRow("12") << 12 << QList<int>{181, 12};
    QTest::newRow("46") << 46 << QList<int>{228, 46};
    QTest::newRow("47") << 47 << QList<int>{229, 47};
    QTest::newRow("62") << 62 << QList<int>{57, 62};
    QTest::newRow("82") << 82 << QList<int>{241, 82};
    QTest::newRow("89") << 89 << QList<int>{88, 89};
    QTest::newRow("95") << 95 << QList<int>{23, 95};
    QTest::newRow("144 before 145") << 144 << QList<int>{144, 145};
    QTest::newRow("163 before 15") << 163 << QList<int>{163, 15};
    QTest::newRow("keyed") << 237 << QList<int>{237};
    QTest::newRow("alone") << 118 << QList<int>{118};
}

void OnlineSheetsTest::entryRequests()
{
    QFETCH(int, msgId);
    QFETCH(QList<int>, requests);
    QList<int> made;
    for (const quint8 id : requestsForEntry(quint8(msgId)))
        made << id;
    QCOMPARE(made, requests);
}

void OnlineSheetsTest::keyedEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");
    QTest::newRow("one character") << "7"
                                   << "000007";
    QTest::newRow("five") << "A1234"
                          << "0A1234";
    QTest::newRow("six") << "AB 123"
                         << "AB 123";
    QTest::newRow("seven is cut") << "ABCDEFG"
                                  << "ABCDEF";
}

void OnlineSheetsTest::keyedEntry()
{
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QCOMPARE(::keyedEntry(typed), sent);
}

void OnlineSheetsTest::openingReadsTheTables_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("msgId");
    QTest::addColumn<QList<int>>("held"); // the tables the system has
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<bool>("opens");

    for (const int line : {kLan, kSerial}) {
        auto row = [line](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", lineName(line), name) << line;
        };
        row("115 asks 181 then 12") << 12 << QList<int>{181, 12} << QList<int>{181, 12} << true;
        // No data for the first of a pair: the second is never asked.
        row("no data for 181") << 12 << QList<int>{12} << QList<int>{181} << false;
        row("no data for 12") << 12 << QList<int>{181} << QList<int>{181, 12} << false;
    }
    QTest::newRow("TCP, 163 then 15")
        << kLan << 163 << QList<int>{163, 15} << QList<int>{163, 15} << true;
    QTest::newRow("TCP, a table alone")
        << kLan << 118 << QList<int>{118} << QList<int>{118} << true;
}

void OnlineSheetsTest::openingReadsTheTables()
{
    QFETCH(int, line);
    QFETCH(int, msgId);
    QFETCH(QList<int>, held);
    QFETCH(QList<int>, asked);
    QFETCH(bool, opens);
    OnlineRig rig(line, layoutRow(115, 5) + openingLayouts(), {mmcItem(115, 1, msgId)});
    rig.registerFamily(115);
    for (const int id : held)
        rig.system.config().tables.insert(quint8(id), QByteArray(4, char(id)));
    QVERIFY(rig.goOnLine());

    SheetWindow* window = rig.h.open(0);

    QCOMPARE(rig.requests(), asked);
    QCOMPARE(window != nullptr, opens);
    QCOMPARE(rig.h.messages(), opens ? QStringList() : QStringList{kNoMmc});
    // What the system sent is in the working copy, also of a pair that
    // stopped at its second table.
    for (const int id : asked)
        if (held.contains(id))
            QCOMPARE(firstFields(rig.h.state, kTableOfMsg.value(id)),
                     QStringList(4, QString::number(id)));
    // The timers are off for the reading and on again after it; the wait
    // window is gone either way.
    const QStringList calls = rig.h.take();
    QCOMPARE(calls.value(0), QStringLiteral("EnableLinkTimers 0"));
    QCOMPARE(calls.last(), QStringLiteral("EnableLinkTimers 1"));
    QCOMPARE(rig.h.ui.wait.shown.value(0), QStringLiteral("115 Sheet 115|") + text(6028));
    QVERIFY(!rig.h.ui.wait.up);
    QCOMPARE(rig.h.state.gSelectedItem, QString());
}

namespace {

// Why an opening or a sub-sheet switch gets nothing it can show.
enum class NothingStored
{
    Refused,
    Released,
    NoLayout,
    TableDropped,
    FileHeld,
};

// The system refuses, releases the link, or the working copy does not take
// its reply to `msgId`; `held` keeps a second connection's write lock.
void bringAbout(NothingStored fault, int msgId, const QString& table, OnlineRig& rig,
                dao::Database& other, std::optional<dao::WriteLock>& held)
{
    switch (fault) {
    case NothingStored::Refused:
        rig.system.faults().refuseMsgId = msgId;
        break;
    case NothingStored::Released:
        rig.system.faults().releaseMsgId = msgId;
        break;
    case NothingStored::NoLayout:
        break; // left out of the layouts
    case NothingStored::TableDropped:
        QVERIFY_RESULT(rig.h.state.gWorkDb.execute(QStringLiteral("DROP TABLE \"%1\"").arg(table)));
        break;
    case NothingStored::FileHeld: {
        auto opened = dao::Database::open(rig.h.state.gWorkDb.path());
        QVERIFY_RESULT(opened);
        other = std::move(opened.value());
        auto locked = other.lockForWriting(0);
        QVERIFY_RESULT(locked);
        held.emplace(std::move(locked.value()));
        break;
    }
    }
}

// What the user is told of it: the words, then what follows them.
QString toldOf(NothingStored fault, int msgId)
{
    switch (fault) {
    case NothingStored::Refused:
        return kRefused;
    case NothingStored::Released:
        return text(2279);
    case NothingStored::NoLayout:
        return kNotStored +
               QStringLiteral("No table layout applies to message %1 on this system.").arg(msgId);
    case NothingStored::TableDropped:
        return kNotStored + QStringLiteral("Table not found.");
    case NothingStored::FileHeld:
        return kNotStored + QStringLiteral("Database is locked.");
    }
    return {};
}

// A row for each fault: on both lines, but the release (over serial it is no
// reply to the request) and the held file (held from the start, it fails
// the first request; once is enough).
void addFaultRows(const std::function<QTestData&(int line, const char* name)>& row,
                  const std::function<void(QTestData&, NothingStored)>& rest, bool heldFile)
{
    for (const int line : {kLan, kSerial}) {
        rest(row(line, "refused"), NothingStored::Refused);
        rest(row(line, "no layout for the reply"), NothingStored::NoLayout);
        rest(row(line, "its table dropped"), NothingStored::TableDropped);
    }
    rest(row(kLan, "link released"), NothingStored::Released);
    if (heldFile)
        rest(row(kLan, "working copy held by another connection"), NothingStored::FileHeld);
}

} // namespace

void OnlineSheetsTest::openingOnNothingStored_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("failing"); // the request that gets nothing stored
    auto row = [](int line, const char* name, const char* which) -> QTestData& {
        return QTest::addRow("%s, %s, %s", lineName(line), which, name) << line;
    };
    for (const int failing : {181, 12}) {
        const char* which = failing == 181 ? "first of a pair" : "second of a pair";
        addFaultRows(
            [&row, which](int line, const char* name) -> QTestData& {
                return row(line, name, which);
            },
            [failing](QTestData& data, NothingStored fault) { data << int(fault) << failing; },
            failing == 181);
    }
}

// An opening that cannot store what the system sent, or gets nothing from
// it, opens no sheet: it would show what the working copy held before as
// the system's. The user is told why.
void OnlineSheetsTest::openingOnNothingStored()
{
    QFETCH(int, line);
    QFETCH(int, fault);
    QFETCH(int, failing);
    const auto why = NothingStored(fault);
    const QString table = kTableOfMsg.value(failing);
    OnlineRig rig(line,
                  layoutRow(115, 5) + openingLayouts(why == NothingStored::NoLayout
                                                         ? QList<int>{failing}
                                                         : QList<int>()),
                  {mmcItem(115, 1, 12)});
    rig.registerFamily(115);
    rig.system.config().tables.insert(181, QByteArray(4, char(181)));
    rig.system.config().tables.insert(12, QByteArray(4, char(12)));
    QVERIFY(rig.goOnLine());
    // What the working copy held before.
    if (why != NothingStored::TableDropped)
        QVERIFY_RESULT(
            run(rig.h.state, QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (99)")
                                 .arg(table, failing == 181 ? QStringLiteral("tenant_no")
                                                            : QStringLiteral("port_no"))));
    dao::Database other;
    std::optional<dao::WriteLock> held;
    bringAbout(why, failing, table, rig, other, held);

    SheetWindow* window = rig.h.open(0);

    QVERIFY(!window);
    const QList<int> asked = failing == 181 ? QList<int>{181} : QList<int>{181, 12};
    QCOMPARE(rig.requests(), asked);
    QCOMPARE(rig.h.messages(), QStringList{toldOf(why, failing)});
    QVERIFY(!rig.h.ui.wait.up);
    QCOMPARE(rig.h.state.gSelectedItem, QString());
    held.reset();
    // The table keeps what it held; a table before it in the pair was stored.
    if (why != NothingStored::TableDropped)
        QCOMPARE(firstFields(rig.h.state, table), QStringList{"99"});
    if (failing == 12)
        QCOMPARE(firstFields(rig.h.state, kTableOfMsg.value(181)),
                 QStringList(4, QStringLiteral("181")));
    // Released, the program is off-line; else the link stands.
    QCOMPARE(rig.h.state.gOnLine, why != NothingStored::Released);
    if (why != NothingStored::Released)
        QCOMPARE(rig.h.take().last(), QStringLiteral("EnableLinkTimers 1"));
}

void OnlineSheetsTest::subSheetSwitchOnNothingStored_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("fault");
    addFaultRows(
        [](int line, const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", lineName(line), name) << line;
        },
        [](QTestData& data, NothingStored fault) { data << int(fault); }, true);
    QTest::newRow("TCP, stored") << kLan << -1;
    QTest::newRow("serial, stored") << kSerial << -1;
}

// The group selector of 709 switches to a sub-sheet once its table came;
// without it the window stays on what it showed, and says why.
void OnlineSheetsTest::subSheetSwitchOnNothingStored()
{
    QFETCH(int, line);
    QFETCH(int, fault);
    const bool stored = fault < 0;
    const auto why = NothingStored(fault);
    OnlineRig rig(line,
                  subSheetInfo() +
                      (why == NothingStored::NoLayout ? QString() : layout(113, 7091, {1, 2, 4})),
                  {mmcItem(709, 1, 112)});
    rig.registerFamily(709);
    rig.system.config().tables.insert(112, hex("000000") + "A   ");
    rig.system.config().tables.insert(113, hex("000001") + "NEW ");
    QVERIFY(rig.goOnLine());
    SheetWindow* window = rig.h.open(0);
    QVERIFY(window);
    Selector& group = window->form().cboGroup;
    const QStringList entries = group.items();
    QCOMPARE(entries.size(), 3);
    const Grid& grid = window->form().grdForm;
    const int rowsShown = grid.Rows();
    QCOMPARE(rowsShown, 3); // 7091 has 4
    QVERIFY_RESULT(run(rig.h.state, QStringLiteral("INSERT INTO \"7091\" VALUES (0, 7, 'OLD')")));
    rig.h.messages();
    dao::Database other;
    std::optional<dao::WriteLock> held;
    if (!stored)
        bringAbout(why, 113, QStringLiteral("7091"), rig, other, held);

    group.userPick(1);

    QCOMPARE(rig.requests().last(), 113);
    QVERIFY(!rig.h.ui.wait.up);
    held.reset();
    if (stored) {
        QCOMPARE(rig.h.messages(), QStringList());
        QCOMPARE(window->form().txtMmc, QStringLiteral("7091"));
        QCOMPARE(group.Text(), entries.at(1));
        QCOMPARE(grid.Rows(), 4);
        QCOMPARE(tableRows(rig.h.state.gWorkDb, QStringLiteral("7091")), QStringList{"0|1|NEW"});
        return;
    }
    QCOMPARE(rig.h.messages(), QStringList{toldOf(why, 113)});
    // Number, index, selector and grid all still name 709.
    QCOMPARE(window->form().txtMmc, QStringLiteral("709"));
    QCOMPARE(window->form().lblIndex2, QStringLiteral("0"));
    QCOMPARE(group.Text(), entries.at(0));
    QCOMPARE(grid.Rows(), rowsShown);
    if (why != NothingStored::TableDropped)
        QCOMPARE(tableRows(rig.h.state.gWorkDb, QStringLiteral("7091")), QStringList{"0|7|OLD"});
    QCOMPARE(rig.h.state.gOnLine, why != NothingStored::Released);
}

void OnlineSheetsTest::keyedRequest_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QByteArray>("sent"); // data bytes 8 to 13; none: nothing asked

    QTest::newRow("TCP, one character padded")
        << kLan << std::optional<QString>("7") << QByteArray("000007");
    QTest::newRow("serial, one character padded")
        << kSerial << std::optional<QString>("7") << QByteArray("000007");
    QTest::newRow("TCP, seven cut")
        << kLan << std::optional<QString>("ABCDEFG") << QByteArray("ABCDEF");
    QTest::newRow("TCP, empty") << kLan << std::optional<QString>("") << QByteArray();
    QTest::newRow("TCP, cancelled") << kLan << std::optional<QString>() << QByteArray();
}

void OnlineSheetsTest::keyedRequest()
{
    QFETCH(int, line);
    QFETCH(std::optional<QString>, typed);
    QFETCH(QByteArray, sent);
    OnlineRig rig(line, layoutRow(790, 5) + layout(237, 715, {1}), {mmcItem(790, 1, 237)});
    rig.registerFamily(790);
    rig.system.config().tables.insert(237, QByteArray(6, 'k'));
    QVERIFY(rig.goOnLine());
    rig.h.inputs.enqueue(typed);

    SheetWindow* window = rig.h.open(0);

    QCOMPARE(rig.h.take().value(0), QStringLiteral("input ") + text(2362));
    if (sent.isEmpty()) {
        QCOMPARE(rig.requests(), QList<int>());
        QVERIFY(!window);
        QCOMPARE(rig.h.messages(), QStringList{text(2306) + text(2324)});
        QCOMPARE(rig.h.ui.scripted.titles.last(), text(2024));
        QCOMPARE(rig.h.ui.wait.shown, QStringList());
        return;
    }
    QCOMPARE(rig.requests(), QList<int>{237});
    QCOMPARE(rig.lastRequest(237)->mid(8, 6), sent);
    QVERIFY(window);
}

void OnlineSheetsTest::openingOnASilentSystemCountsDownAndStops_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("firstLine"); // while it waits, before the seconds
    QTest::newRow("TCP: the reply wait") << kLan << QStringLiteral("115 Sheet 115  (");
    // Over serial the PC's ENQ goes unanswered: the wait is a try of ten.
    QTest::newRow("serial: an ENQ's wait")
        << kSerial << QStringLiteral("115 Sheet 115  (#9620 1 10, ");
}

// A sheet opening on a system that answers nothing offers Cancel and counts
// the seconds of its wait down, at least once a second; Cancel ends it
// within a second, the sheet does not open and the user hears so, and the
// next opening reads the sheet.
void OnlineSheetsTest::openingOnASilentSystemCountsDownAndStops()
{
    QFETCH(int, line);
    QFETCH(QString, firstLine);
    LinkTimings timings = fastTimings();
    timings.replyWait = 2500ms;
    timings.sioSilence = 2500ms;
    OnlineRig rig(line, layoutRow(115, 5) + openingLayouts(), {mmcItem(115, 1, kOtherMsg)},
                  timings);
    rig.registerFamily(115);
    rig.system.config().tables.insert(kOtherMsg, QByteArray(4, 'x'));
    rig.h.state.gLangTexts.insert(9622, 0, text(9622) + QStringLiteral(" %1"));
    QVERIFY(rig.goOnLine());
    rig.h.ui.wait.firstLines.clear();
    rig.system.faults().silent = true;
    QElapsedTimer sinceCancel;
    const QString twoLeft = firstLine + text(9621) + QStringLiteral(" 2)");
    pressCancelWhenShown(rig, twoLeft, sinceCancel);

    SheetWindow* window = rig.h.open(0);

    QVERIFY(!window);
    QVERIFY(rig.h.ui.wait.cancelOffered);
    QVERIFY2(sinceCancel.isValid(), qPrintable(rig.h.ui.wait.firstLines.join(u'|')));
    QVERIFY2(sinceCancel.elapsed() < 1000, qPrintable(QString::number(sinceCancel.elapsed())));
    // From the whole wait down, second by second; the wait over, the title alone.
    QCOMPARE(rig.h.ui.wait.firstLines,
             (QStringList{QStringLiteral("115 Sheet 115"), firstLine + text(9621) + " 3)", twoLeft,
                          QStringLiteral("115 Sheet 115")}));
    QCOMPARE(rig.h.messages(), QStringList{text(9622) + QStringLiteral(" \"115 Sheet 115\"")});
    QVERIFY(!rig.h.ui.wait.up);
    QCOMPARE(rig.h.take().last(), QStringLiteral("EnableLinkTimers 1"));

    rig.system.faults().silent = false;
    QVERIFY(rig.h.open(0));
    QCOMPARE(rig.requests(), QList<int>{kOtherMsg}); // a silent system takes nothing in
    QCOMPARE(rig.h.messages(), QStringList());
}

// A request of a sheet's own (a sub-sheet) waits behind the wait window
// with Cancel, which ends it as a failure the link does not report; the
// next one is served.
void OnlineSheetsTest::sheetsOwnRequestOffersCancel()
{
    OnlineRig rig(kLan, layoutRow(709, 5) + layout(113, 7091, {1, 2, 4}), {mmcItem(709, 1, 112)});
    rig.system.config().tables.insert(113, hex("000001") + "NEW ");
    QVERIFY(rig.goOnLine());
    rig.system.faults().silent = true;
    rig.h.ui.wait.onCancelOffered = [&rig] {
        QTimer::singleShot(0, &rig.system, [&rig] { rig.h.state.gUserCancel = true; });
    };

    QCOMPARE(rig.h.services.RequestMsgAndWait(113), RequestOutcome::Failed);
    QVERIFY(rig.h.ui.wait.cancelOffered);
    QCOMPARE(rig.h.ui.wait.shown, QStringList{text(6028) + u'|' + text(6020)});
    QVERIFY(!rig.h.ui.wait.up);
    QCOMPARE(rig.h.messages(), QStringList());

    rig.system.faults().silent = false;
    rig.h.ui.wait.onCancelOffered = nullptr;
    QCOMPARE(rig.h.services.RequestMsgAndWait(113), RequestOutcome::Done);
    QVERIFY(!rig.h.ui.wait.up);
}

void OnlineSheetsTest::savedSheetArrivesByteForByte_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("nibble");
    QTest::newRow("TCP, e-code") << kLan << false;
    QTest::newRow("TCP, nibble") << kLan << true;
    QTest::newRow("serial, e-code") << kSerial << false;
    QTest::newRow("serial, nibble") << kSerial << true;
}

void OnlineSheetsTest::savedSheetArrivesByteForByte()
{
    QFETCH(int, line);
    QFETCH(bool, nibble);
    OnlineRig rig(line,
                  layoutRow(101, 5) + titledTreeRow(101, kPasscodeMsg) +
                      layout(kPasscodeMsg, 101, {2, 4}),
                  {mmcItem(101, 1, kPasscodeMsg)});
    rig.system.config().nibble = nibble;
    // What the system holds, and what the save leaves in the table: twenty
    // stations, more than one block.
    rig.system.config().tables.insert(kPasscodeMsg, hex("0001") + QByteArray("1234"));
    rig.registerFamily(101, [](AppState& state) -> Result<void> {
        if (auto cleared = run(state, QStringLiteral("DELETE FROM \"101\"")); !cleared)
            return cleared;
        for (int port = 1; port <= 20; ++port)
            if (auto added = run(state, QStringLiteral("INSERT INTO \"101\" VALUES (?, ?)"),
                                 {port, QString::number(port * 7)});
                !added)
                return added;
        return {};
    });
    QVERIFY(rig.goOnLine());

    SheetWindow* window = rig.h.open(0);
    QVERIFY(window);
    // The system's table replaced the file's.
    auto read = rig.h.state.gWorkDb.openTable(QStringLiteral("101"));
    QVERIFY_RESULT(read);
    QCOMPARE(read->recordCount(), 1);
    QCOMPARE(read->value(QStringLiteral("passcode")).toString(), QStringLiteral("1234"));
    window->edit().gSheetChanged = true;

    window->ExcutetbrChildFunction(SheetWindow::Save);

    QByteArray expected;
    for (int port = 1; port <= 20; ++port)
        expected += QByteArray(1, '\0') + QByteArray(1, char(port)) +
                    QByteArray::number(port * 7).leftJustified(4, ' ');
    QCOMPARE(rig.system.engine().uploads.value(kPasscodeMsg).toHex(' '), expected.toHex(' '));
    QCOMPARE(rig.system.engine().uploadHeaders.size(), 2);
    for (const QByteArray& header : rig.system.engine().uploadHeaders)
        QCOMPARE(quint8(header[3]), quint8(LinkPhase::UploadOne));
    QCOMPARE(rig.h.ui.wait.shown.last(), text(9101) + u'|' + text(6025));
    QVERIFY(!rig.h.ui.wait.up);
    QCOMPARE(rig.h.messages(), QStringList());
    QVERIFY(window->edit().gSheetSent);
}

void OnlineSheetsTest::eventLogSaveSendsItsWindowsItem_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("held");
    QTest::addColumn<int>("page"); // the window's group selector
    QTest::addColumn<QByteArray>("sent");

    // Marked entries of item 1 at indexes 1 and 2, of item 0 at index 0.
    const QByteArray log =
        logEntry(1, 1, 2) + logEntry(1, 0, 0) + logEntry(0, 1, 0) + logEntry(1, 1, 1);
    const QByteArray item1 = logEntry(1, 1, 1) + logEntry(1, 1, 2);
    QTest::newRow("TCP, page 1") << kLan << log << 1 << item1;
    QTest::newRow("serial, page 1") << kSerial << log << 1 << item1;
    QTest::newRow("TCP, page 0") << kLan << log << 0 << logEntry(0, 1, 0);
    QTest::newRow("serial, page 0") << kSerial << log << 0 << logEntry(0, 1, 0);
    // Nothing marked on the page: nothing goes, and that is no failure.
    QTest::newRow("TCP, page 0 without marks")
        << kLan << logEntry(0, 0, 0) + logEntry(1, 1, 0) << 0 << QByteArray();
}

void OnlineSheetsTest::eventLogSaveSendsItsWindowsItem()
{
    QFETCH(int, line);
    QFETCH(QByteArray, held);
    QFETCH(int, page);
    QFETCH(QByteArray, sent);
    OnlineRig rig(line,
                  layoutRow(997, 5, 4, QStringLiteral("01")) + layoutRow(115, 5) +
                      titledTreeRow(997, kEventLogMsg) + eventLogLayout() +
                      layout(kOtherMsg, 100, {1}),
                  {mmcItem(997, 1, kEventLogMsg)});
    rig.system.config().tables.insert(kEventLogMsg, held);
    rig.registerFamily(997);
    QVERIFY(rig.goOnLine());
    SheetWindow* window = rig.h.open(0);
    QVERIFY(window);
    window->form().cboGroup.userPick(page);
    QCOMPARE(window->form().cboGroup.ListIndex(), page);
    // Another sheet window is the active one when this one saves.
    rig.h.setList({mmcItem(997, 1, kEventLogMsg), mmcItem(115, 1, kOtherMsg)});
    rig.registerFamily(115);
    rig.system.config().tables.insert(kOtherMsg, QByteArray(13, '\0'));
    QVERIFY(rig.h.open(1) != window);
    // Saved before without reaching the system: it goes as it stands.
    window->edit().gSheetSent = false;

    window->ExcutetbrChildFunction(SheetWindow::Save);

    QCOMPARE(rig.system.engine().uploads.value(kEventLogMsg).toHex(' '), sent.toHex(' '));
    QCOMPARE(rig.system.engine().uploadHeaders.isEmpty(), sent.isEmpty());
    QCOMPARE(rig.h.messages(), QStringList());
    QVERIFY(window->edit().gSheetSent);
    QVERIFY(!rig.h.ui.wait.up);
}

// The event log sheet itself: the word typed into an entry's row marks it,
// and the save sends the shown log's marked entries alone.
void OnlineSheetsTest::eventLogSheetSendsItsMarks_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("marked"); // the index of the entry marked; -1 none
    QTest::addColumn<QByteArray>("sent");

    QTest::newRow("TCP, log 1") << kLan << 1 << 1 << logEntry(1, 1, 1);
    QTest::newRow("serial, log 0") << kSerial << 0 << 0 << logEntry(0, 1, 0);
    QTest::newRow("TCP, nothing marked") << kLan << 1 << -1 << QByteArray();
}

void OnlineSheetsTest::eventLogSheetSendsItsMarks()
{
    QFETCH(int, line);
    QFETCH(int, page);
    QFETCH(int, marked);
    QFETCH(QByteArray, sent);
    OnlineRig rig(line,
                  layoutRow(997, 2, 22, QStringLiteral("01")) + titledTreeRow(997, kEventLogMsg) +
                      eventLogLayout() +
                      QStringLiteral("INSERT INTO item_english (mmc_no, text_id, text) VALUES "
                                     "(997, 0, 'KEEP'), (997, 1, 'CLEAR');\n"),
                  {mmcItem(997, 1, kEventLogMsg)});
    rig.system.config().tables.insert(kEventLogMsg,
                                      logEntry(1, 0, 1) + logEntry(0, 0, 0) + logEntry(1, 0, 0));
    registerMmc850Family(rig.h.workspace->registry());
    QVERIFY(rig.goOnLine());
    SheetWindow* window = rig.h.open(0);
    QVERIFY(window);
    window->form().cboGroup.userPick(page);
    Grid& grid = window->form().grdForm;
    QCOMPARE(grid.Rows(), grid.FixedRows() + (page == 1 ? 2 : 1));
    if (marked >= 0) {
        grid.setTextMatrix(grid.FixedRows() + marked, 1, QStringLiteral("clear"));
        window->edit().gSheetChanged = true;
    }

    window->ExcutetbrChildFunction(SheetWindow::Save);

    QCOMPARE(rig.system.engine().uploads.value(kEventLogMsg).toHex(' '), sent.toHex(' '));
    QCOMPARE(rig.h.messages(), QStringList());
}

void OnlineSheetsTest::refusedUploadSendsNothing_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("layouts");
    QTest::addColumn<QString>("told");

    for (const int line : {kLan, kSerial})
        QTest::addRow("%s, a port that cannot be sent", lineName(line))
            << line << layout(kPasscodeMsg, 101, {2, 4})
            << R"(Table 101, record 1, field 0 (port_no): "-3" cannot be sent as a 16-bit number )"
               R"((0 to 65535))";
    // Without a layout an on-line save must not pass for sent.
    QTest::newRow("TCP, no layout for the message")
        << kLan << layout(kPasscodeMsg, 101, {2, 4}, -1, QStringLiteral("0000000001"))
        << "No table layout applies to message 2 on this system; nothing was sent.";
}

void OnlineSheetsTest::refusedUploadSendsNothing()
{
    QFETCH(int, line);
    QFETCH(QString, layouts);
    QFETCH(QString, told);
    OnlineRig rig(line, layoutRow(101, 5) + titledTreeRow(101, kPasscodeMsg) + layouts,
                  {mmcItem(101, 1, kPasscodeMsg)});
    rig.registerFamily(101, [](AppState& state) {
        return run(state, QStringLiteral("INSERT INTO \"101\" VALUES (-3, '1'), (4, '2')"));
    });
    QVERIFY(rig.goOnLine());
    // Opened as if read before: without a layout nothing could be.
    rig.h.state.gOnLine = false;
    SheetWindow* window = rig.h.open(0);
    QVERIFY(window);
    rig.h.state.gOnLine = true;
    rig.h.take();
    window->edit().gSheetSent = false;

    window->ExcutetbrChildFunction(SheetWindow::Save);

    QCOMPARE(rig.system.engine().uploadHeaders, QList<QByteArray>());
    QCOMPARE(rig.h.messages(), QStringList{text(2300) + QStringLiteral("\r\n") + told});
    QCOMPARE(rig.h.ui.scripted.titles.last(), text(2301));
    QVERIFY(!rig.h.ui.wait.up);
    QVERIFY(!window->edit().gSheetSent);
    // The timers are back on after the failed upload.
    QCOMPARE(rig.h.take().last(), QStringLiteral("EnableLinkTimers 1"));
}

VARNIK_TEST_MAIN(OnlineSheetsTest)
} // namespace online_sheets_test
#include "online_sheets_test.moc"
