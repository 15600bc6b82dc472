/*
 * Drives the tenant and group selectors of a sheet window and checks what a pick, a typed entry or
 * a refused change does to the window. SelectorSheet replaces the sheet families with recording
 * ones, so a test reads the resulting displays, saves, requests and uploads as strings such as
 * "save 105 1 2". A typical test opens an MMC, queues answers for the message boxes, picks an
 * entry, then compares the calls, messages, labels and change flags. Reading calls or messages
 * also empties their log, so the order of those reads matters within a test.
 */
#include <QtTest>

#include "support/test_main.h"

#include "sheet_fixture.h"
#include "window_harness.h"

namespace selectors_test {

using Answer = UserMessages::Answer;

namespace {

// Cards in the given slots of a cabinet.
QString cards(int cabinet, const QList<int>& inSlots, int card = 10)
{
    // The rows follow the order of `inSlots`, which lets a caller store slots unsorted, as the
    // test of 324 does with {4, 2}. The default card number serves tests that only need a slot to
    // be equipped.
    QString rows;
    for (int slot : inSlots)
        rows += cardRow(cabinet, slot, QString::number(card));
    return rows;
}

QStringList numbers(int first, int last)
{
    // Both ends are included: numbers(1, 8) gives "1" to "8". A `last` below `first` gives an
    // empty list.
    QStringList list;
    for (int value = first; value <= last; ++value)
        list << QString::number(value);
    return list;
}

// The range message of the capacity check, from 0 to `maximum`.
QString rangeMessage(int maximum)
{
    return text(2025) + QStringLiteral(" 0 ") + text(2026) + u' ' + QString::number(maximum) +
           text(2027);
}

// The ending "disk" has to match the text of the Error that SelectorSheet's save returns. As a
// namespace-scope constant it is built before the tests run, so text() must already work at that
// point.
const QString kSaveFailed = text(2252) + QStringLiteral("\r\ndisk");

// A window harness whose families record every display ("show mmc tenant
// group", the grid filled with "s<mmc>r<row>c<col>") and every save ("save
// mmc tenant group"), for every MMC number.
struct SelectorSheet : WindowHarness
{
    // Read at the moment of each save, so a test can open and edit normally and set it just before
    // the change under test.
    bool saveFails = false;
    // Counts how often the window asked for the focus to go to the group selector.
    int focused = 0;
    // Null until openMmc() or the test itself sets it. The accessors below and edit() dereference
    // it unchecked, so a window has to be opened first.
    SheetWindow* window = nullptr;

    explicit SelectorSheet(const QString& info, const QString& work = QString(), int kind = 1)
        : WindowHarness(info, work, kind)
    {
        // One family object is registered under many ids, which is why the recorded text must
        // carry the MMC number. Its callbacks hold `this`, so a SelectorSheet must stay where it
        // was built while its window is in use.
        SheetFamily family;
        family.display = [this](SheetContext& context, int& mmc, int& tenant,
                                int& group) -> Result<void> {
            calls << QStringLiteral("show %1 %2 %3").arg(mmc).arg(tenant).arg(group);
            // Only cells outside the fixed rows and columns are filled, so headings survive. The
            // text names the MMC but not tenant or group; those can be told only from the recorded
            // call.
            Grid& grid = context.form.grdForm;
            for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
                for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
                    grid.setTextMatrix(r, c, QStringLiteral("s%1r%2c%3").arg(mmc).arg(r).arg(c));
            return {};
        };
        // The call is recorded before the failure is decided, so a failed save still appears in
        // the log and a test can prove that it was tried with the right indexes.
        family.save = [this](SheetContext&, int& mmc, int& tenant, int& group) -> Result<void> {
            calls << QStringLiteral("save %1 %2 %3").arg(mmc).arg(tenant).arg(group);
            if (saveFails)
                return Error{std::make_error_code(std::errc::io_error), QStringLiteral("disk")};
            return {};
        };
        // Walks the enum as integers, both ends included, so the ids are expected to lie between
        // Mmc100 and Mmc900. A family id outside that range would not get the recording callbacks.
        for (int id = int(SheetFamilyId::Mmc100); id <= int(SheetFamilyId::Mmc900); ++id)
            workspace->registry().registerFamily(SheetFamilyId(id), family);
    }

    // Opens the sheet of an MMC and forgets what the opening did.
    SheetWindow* openMmc(int mmc)
    {
        // The list holds this one item, hence the fixed index 0 in open().
        setList({mmcItem(mmc)});
        window = open(0);
        // Installed after the opening, so focus requests made while the window opens are not
        // counted.
        window->view().focusGroupSelector = [this] {
            ++focused;
        };
        // Both logs are emptied, so the first comparison in a test sees only what the test did.
        sheetCalls();
        messages();
        return window;
    }

    // The displays, saves, fetches and uploads since the last look.
    QStringList sheetCalls()
    {
        // take() empties the whole log, so calls of other kinds are dropped here for good, and a
        // second look returns only newer calls.
        QStringList made;
        for (const QString& call : take())
            if (call.startsWith(u"show") || call.startsWith(u"save") ||
                call.startsWith(u"request") || call.startsWith(u"upload"))
                made << call;
        return made;
    }

    SheetForm& form() { return window->form(); }
    Selector& group() { return form().cboGroup; }
    Selector& tenant() { return form().cboTenant; }

    // An edit of the user, still unsaved.
    void edit()
    {
        // Typing goes through the grid as a user's would, so the window sets its own change flag.
        // The text "edited" differs from the "s…r…c…" filling and later shows whether the grid was
        // redisplayed.
        typeInto(form().grdForm, 1, 1, QStringLiteral("edited"));
        // A failing QVERIFY returns from this helper only; the calling test carries on, although
        // it is marked as failed.
        QVERIFY(window->edit().gSheetChanged);
        take();
    }
};

// A sheet with both selectors, its group list numbers `first` to `last`.
QString rangeSheet(int mmc, int first, int last, int rows = 3)
{
    // The two numbers are padded to three digits and joined: 1 and 5 give "001005", 0 and 200 give
    // "000200".
    return layoutRow(mmc, rows, 4, QStringLiteral("11")) +
           excepRow(mmc, 0,
                    QStringLiteral("%1%2")
                        .arg(first, 3, 10, QLatin1Char('0'))
                        .arg(last, 3, 10, QLatin1Char('0')));
}

// MMC 709 and its two sub-sheets, each with its own number of rows.
QString subSheets(bool with7092 = true)
{
    // The row counts 3, 4 and 5 differ on purpose: the size of the grid alone tells which of the
    // three layouts was applied. Without the last row, 7092 has no layout to switch to.
    return layoutRow(709, 3, 4, QStringLiteral("01")) +
           layoutRow(7091, 4, 4, QStringLiteral("01")) +
           (with7092 ? layoutRow(7092, 5, 4, QStringLiteral("01")) : QString());
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row.
// Every run builds its own SelectorSheet, so no state passes between rows. The class is defined in
// a .cpp file, so the .moc include at the end must stay.
class SelectorsTest : public QObject
{
    Q_OBJECT

private slots:
    void changeWithUnsavedEdits_data();
    void changeWithUnsavedEdits();
    void failedSaveKeepsWhatIsShown_data();
    void failedSaveKeepsWhatIsShown();
    void subSheetSwitch_data();
    void subSheetSwitch();
    void subSheetSwitchRunsTheSaveCommand();
    void subSheetOpenedOnItsOwnNumber_data();
    void subSheetOpenedOnItsOwnNumber();
    void declinedEditsStayUnsavedWhenTheSwitchFails();
    void stationAndGroupViewsOf1081();
    void capacityOf606_data();
    void capacityOf606();
    void settingsOnlyMarkTheSheet_data();
    void settingsOnlyMarkTheSheet();
    void cardSlotsOf803_data();
    void cardSlotsOf803();
    void cabinetWithoutStationCardsOf324();
    void groupIndexOf853IsTheItemId();
    void enterInTheGroupSelector_data();
    void enterInTheGroupSelector();
    void tenantChangeWhileSettingUp_data();
    void tenantChangeWhileSettingUp();
};

void SelectorsTest::changeWithUnsavedEdits_data()
{
    QTest::addColumn<bool>("tenantChange");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("expected");

    // Tenant 2 and the third group are shown; the save names them, not the
    // new choice.
    QTest::newRow("group, Yes") << false << true << QStringList{"save 105 1 2", "show 105 1 4"};
    QTest::newRow("group, No") << false << false << QStringList{"show 105 1 4"};
    // A tenant change keeps the group: index 2 is still shown under tenant 0.
    QTest::newRow("tenant, Yes") << true << true << QStringList{"save 105 1 2", "show 105 0 2"};
    QTest::newRow("tenant, No") << true << false << QStringList{"show 105 0 2"};
}

void SelectorsTest::changeWithUnsavedEdits()
{
    QFETCH(bool, tenantChange);
    QFETCH(bool, yes);
    QFETCH(QStringList, expected);

    SelectorSheet h(rangeSheet(105, 1, 5));
    h.openMmc(105);
    // Moves away from index 0 in both selectors. Otherwise a save with the wrong indexes could
    // look the same as one with the right ones.
    h.tenant().userPick(1);
    h.group().userPick(2);
    QCOMPARE(h.sheetCalls(), (QStringList{"show 105 1 0", "show 105 1 2"}));
    h.edit();

    // The answer has to be queued before the pick, because the question is asked while the pick is
    // being handled.
    h.ui.scripted.answers.enqueue(yes ? Answer::Yes : Answer::No);
    if (tenantChange)
        h.tenant().userPick(0);
    else
        h.group().userPick(4);

    // One message means the question came once and the save reported nothing.
    QCOMPARE(h.messages(), QStringList{text(2010)});
    QCOMPARE(h.sheetCalls(), expected);
    QVERIFY(!h.window->edit().gSheetChanged);
    // A direct save leaves the sheet unsent.
    QCOMPARE(h.window->edit().gSheetSent, !yes);
    // The edits are gone with the redisplay.
    QCOMPARE(h.form().grdForm.TextMatrix(1, 1), QStringLiteral("s105r1c1"));
    QCOMPARE(h.form().lblIndex1, tenantChange ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(h.form().lblIndex2, tenantChange ? QStringLiteral("2") : QStringLiteral("4"));
}

void SelectorsTest::failedSaveKeepsWhatIsShown_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("work");
    QTest::addColumn<bool>("tenantChange");

    QTest::newRow("group of 105, direct save")
        << 105 << rangeSheet(105, 1, 5) << QString() << false;
    QTest::newRow("tenant of 105, direct save")
        << 105 << rangeSheet(105, 1, 5) << QString() << true;
    QTest::newRow("group of 709, Save command") << 709 << subSheets() << QString() << false;
    // The group selector of 803 is handled even while the window sets it.
    QTest::newRow("group of 803, direct save")
        << 803 << layoutRow(803, 3, 4, QStringLiteral("11")) << cards(0, {0, 2}) << false;
}

void SelectorsTest::failedSaveKeepsWhatIsShown()
{
    // The starting state is read from the selectors instead of being written into the rows, since
    // the entries differ between the MMCs.
    QFETCH(int, mmc);
    QFETCH(QString, info);
    QFETCH(QString, work);
    QFETCH(bool, tenantChange);

    SelectorSheet h(info, work);
    h.openMmc(mmc);
    h.edit();
    const QString mmcShown = h.form().txtMmc;
    const QString groupText = h.group().Text();
    const int groupIndex = h.group().ListIndex();
    const QString tenantText = h.tenant().Text();
    const int tenantIndex = h.tenant().ListIndex();

    // Set only now, after opening and editing, so the failure hits just the save that the pick
    // triggers.
    h.saveFails = true;
    h.ui.scripted.answers.enqueue(Answer::Yes);
    if (tenantChange)
        h.tenant().userPick(1);
    else
        h.group().userPick(1);

    QCOMPARE(h.messages(), (QStringList{text(2010), kSaveFailed}));
    // The save names the old indexes 0 and 0 although entry 1 was picked, and no "show" follows. A
    // display here would overwrite the edits that could not be saved.
    QCOMPARE(h.sheetCalls(), QStringList{QStringLiteral("save %1 0 0").arg(mmc)});
    // The selectors name what is shown again, and the edits stay unsaved.
    QCOMPARE(h.group().Text(), groupText);
    // The pick has already moved the selector by the time the save fails, so the window has to put
    // text and index back. The labels below must agree with them.
    QCOMPARE(h.group().ListIndex(), groupIndex);
    QCOMPARE(h.tenant().Text(), tenantText);
    QCOMPARE(h.tenant().ListIndex(), tenantIndex);
    QCOMPARE(h.form().txtMmc, mmcShown);
    QCOMPARE(h.form().lblIndex1, QStringLiteral("0"));
    QCOMPARE(h.form().lblIndex2, QStringLiteral("0"));
    QCOMPARE(h.form().grdForm.TextMatrix(1, 1), QStringLiteral("edited"));
    QVERIFY(h.window->edit().gSheetChanged);
    // Still set, unlike after a successful direct save: a save that failed leaves nothing waiting
    // to be sent.
    QVERIFY(h.window->edit().gSheetSent);
}

void SelectorsTest::subSheetSwitch_data()
{
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("with7092");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("shownMessages");
    QTest::addColumn<QString>("mmc");

    const int done = int(RequestOutcome::Done);
    // Off-line there is no request; the sub-sheet is displayed at once. The recorded group is 0
    // even though the third entry was picked, because the entry chooses the MMC number here and
    // not a group.
    QTest::newRow("third entry off-line")
        << false << 2 << done << true << QStringList{"show 7092 0 0"} << QStringList() << "7092";
    QTest::newRow("second entry on-line")
        << true << 1 << done << true << QStringList{"request 113", "show 7091 0 0"} << QStringList()
        << "7091";
    QTest::newRow("on-line, no data")
        << true << 1 << int(RequestOutcome::NoData) << true << QStringList{"request 113"}
        << QStringList{text(2247)} << "709";
    // The link has reported its failure itself.
    QTest::newRow("on-line, link failed") << true << 2 << int(RequestOutcome::Failed) << true
                                          << QStringList{"request 114"} << QStringList() << "709";
    // What the working copy holds is not the system's: the sheet stays.
    QTest::newRow("on-line, refused")
        << true << 1 << int(RequestOutcome::Refused) << true << QStringList{"request 113"}
        << QStringList{text(9641)} << "709";
    // The link has said that the system closed it.
    QTest::newRow("on-line, link released") << true << 2 << int(RequestOutcome::Released) << true
                                            << QStringList{"request 114"} << QStringList() << "709";
    // Off-line with a layout missing: the message is shown and 709 stays, with no display
    // attempted.
    QTest::newRow("no layout for 7092")
        << false << 2 << done << false << QStringList() << QStringList{text(2340)} << "709";
}

void SelectorsTest::subSheetSwitch()
{
    QFETCH(bool, onLine);
    QFETCH(int, position);
    QFETCH(int, outcome);
    QFETCH(bool, with7092);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, shownMessages);
    QFETCH(QString, mmc);

    SelectorSheet h(subSheets(with7092));
    h.state.gOnLine = onLine;
    h.openMmc(709);
    // Kept from before the switch, because the list must stay the same whichever sub-sheet is
    // shown.
    const QStringList entries = h.group().items();
    QCOMPARE(entries, (QStringList{"PBX Access", "Special", "Emergency"}));
    // Set after the opening, so that only the fetch caused by the pick meets this outcome.
    h.fetchOutcome = RequestOutcome(outcome);
    // A non-empty start value, so that the last check can tell that a fetch without data cleared
    // it.
    h.state.gSelectedItem = QStringLiteral("0");

    h.group().userPick(position);

    QCOMPARE(h.sheetCalls(), expected);
    QCOMPARE(h.messages(), shownMessages);
    // The wait display must be down again after every outcome, including the failed ones.
    QVERIFY(!h.ui.wait.up);
    // Number, index, selector and grid all name the same sub-sheet.
    const bool switched = mmc != u"709";
    // A refused switch falls back to entry 0, which is 709. With position 2 and a switch, the
    // label reads "2" and the grid has 3 + 2 = 5 rows; without one it keeps the 3 rows of 709.
    const int shown = switched ? position : 0;
    QCOMPARE(h.form().txtMmc, mmc);
    QCOMPARE(h.form().lblIndex2, QString::number(shown));
    QCOMPARE(h.group().Text(), entries.at(shown));
    QCOMPARE(h.form().grdForm.Rows(), 3 + (switched ? position : 0));
    QCOMPARE(h.form().grdForm.TextMatrix(1, 1), QStringLiteral("s%1r1c1").arg(mmc));
    QCOMPARE(h.group().items(), entries);
    if (outcome == int(RequestOutcome::NoData))
        QCOMPARE(h.state.gSelectedItem, QString());
}

void SelectorsTest::subSheetSwitchRunsTheSaveCommand()
{
    // The msg_id 112 stored here comes back as the first number of the expected "upload 112 241".
    SelectorSheet h(subSheets() +
                    QStringLiteral("INSERT INTO TREE_TEXT (msg_id, mmc_no, mmc_name, mmc_group) "
                                   "VALUES (112, 709, 'PBX Access', 7);\n"));
    h.state.gOnLine = true;
    h.openMmc(709);
    h.edit();

    // No answer is queued, so the test relies on the harness's reply to an unscripted question
    // leading to the save.
    h.group().userPick(1);

    QCOMPARE(h.messages(), QStringList{text(2010)});
    // Saved and sent, then the sub-sheet fetched and shown.
    QCOMPARE(h.sheetCalls(),
             (QStringList{"save 709 0 0", "upload 112 241", "request 113", "show 7091 0 0"}));
    // The upload makes the difference from the direct save of 105, which leaves this flag false.
    QVERIFY(h.window->edit().gSheetSent);
    QVERIFY(!h.window->edit().gSheetChanged);
    QCOMPARE(h.form().txtMmc, QStringLiteral("7091"));
}

void SelectorsTest::subSheetOpenedOnItsOwnNumber_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("position");

    QTest::newRow("7091") << 7091 << 1;
    QTest::newRow("7092") << 7092 << 2;
}

// The list selector names the sub-sheet the window was opened on, and its
// first entry leads back to 709.
void SelectorsTest::subSheetOpenedOnItsOwnNumber()
{
    QFETCH(int, mmc);
    QFETCH(int, position);

    SelectorSheet h(subSheets());
    h.openMmc(mmc);
    // The position must follow from the MMC number alone, as nobody has picked anything yet: 7091
    // gives 1 and 7092 gives 2.
    QCOMPARE(h.group().ListIndex(), position);
    QCOMPARE(h.group().Text(), h.group().items().at(position));
    QCOMPARE(h.form().lblIndex2, QString::number(position));
    QCOMPARE(h.form().grdForm.TextMatrix(1, 1), QStringLiteral("s%1r1c1").arg(mmc));

    h.group().userPick(0);
    QCOMPARE(h.sheetCalls(), QStringList{"show 709 0 0"});
    QCOMPARE(h.form().txtMmc, QStringLiteral("709"));
}

void SelectorsTest::declinedEditsStayUnsavedWhenTheSwitchFails()
{
    SelectorSheet h(subSheets());
    h.state.gOnLine = true;
    h.openMmc(709);
    h.edit();
    // The fetch has to fail after the question is answered. Answering No must not clear the change
    // flag by itself; only a display that replaces the edits may.
    h.fetchOutcome = RequestOutcome::NoData;
    h.ui.scripted.answers.enqueue(UserMessages::Answer::No);

    h.group().userPick(1);

    // Nothing was shown in their place, so they still count as unsaved.
    QCOMPARE(h.messages(), (QStringList{text(2010), text(2247)}));
    QCOMPARE(h.form().txtMmc, QStringLiteral("709"));
    QVERIFY(h.window->edit().gSheetChanged);
}

void SelectorsTest::stationAndGroupViewsOf1081()
{
    SelectorSheet h(layoutRow(1081, 3, 4, QStringLiteral("11")) +
                    layoutRow(1082, 6, 4, QStringLiteral("11")));
    h.openMmc(1081);
    QCOMPARE(h.group().items(), (QStringList{"Station", "STN Group"}));
    // Set directly and not through edit(), as only the question and the flag matter here, not the
    // contents of the grid.
    h.window->edit().gSheetChanged = true;

    // A group change asks nothing: both are views.
    h.group().userPick(1);
    // Unlike the sub-sheets of 709, the recorded group is the picked index, 1, together with the
    // other MMC number 1082.
    QCOMPARE(h.sheetCalls(), QStringList{"show 1082 0 1"});
    QCOMPARE(h.form().grdForm.Rows(), 6);
    h.group().userPick(0);
    QCOMPARE(h.sheetCalls(), QStringList{"show 1081 0 0"});
    QCOMPARE(h.form().grdForm.Rows(), 3);
    QCOMPARE(h.messages(), QStringList());
    // The flag outlives both redisplays, so changing views neither saves nor discards.
    QVERIFY(h.window->edit().gSheetChanged);
    QCOMPARE(h.form().txtMmc, QStringLiteral("1081"));

    // A tenant change asks.
    h.group().userPick(1);
    // Drops the "show 1082 0 1" of the pick above, so that the comparison below holds the tenant
    // change alone.
    h.sheetCalls();
    h.ui.scripted.answers.enqueue(Answer::No);
    h.tenant().userPick(1);
    QCOMPARE(h.messages(), QStringList{text(2010)});
    // The tenant change keeps the view: 1082 is displayed again, now for tenant 1.
    QCOMPARE(h.sheetCalls(), QStringList{"show 1082 1 1"});
    QVERIFY(!h.window->edit().gSheetChanged);
    QCOMPARE(h.form().lblIndex1, QStringLiteral("1"));
    QCOMPARE(h.form().lblIndex2, QStringLiteral("1"));
}

void SelectorsTest::capacityOf606_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("shownMessages");
    QTest::addColumn<bool>("changed");

    // The previous entry taken back is a change of its own when it fits.
    QTest::newRow("kind 17, 0 fits") << 17 << 3 << 25 << 0 << 0 << QStringList() << true;
    QTest::newRow("kind 17, 5 fits") << 17 << 3 << 25 << 5 << 5 << QStringList() << true;
    // The column adds up to 25 and the limit for this kind is 30, so 5 is the most that fits. 6 is
    // refused with that range, and the selector returns to 3, which fits and marks the sheet as
    // changed.
    QTest::newRow("kind 17, 6 is over")
        << 17 << 3 << 25 << 6 << 3 << QStringList{rangeMessage(5)} << true;
    QTest::newRow("kind 19, 25 fits") << 19 << 3 << 25 << 25 << 25 << QStringList() << true;
    QTest::newRow("kind 19, 26 is over")
        << 19 << 3 << 25 << 26 << 3 << QStringList{rangeMessage(25)} << true;
    QTest::newRow("kind 1, 150 in all") << 1 << 3 << 25 << 125 << 125 << QStringList() << true;
    // 225 in the column leaves 25 of 250, so 26 is refused where the rows for 150 in all accept
    // 125.
    QTest::newRow("kind 5, 250 in all")
        << 5 << 3 << 225 << 26 << 3 << QStringList{rangeMessage(25)} << true;
    // The previous entry does not fit either: refused once more and left.
    QTest::newRow("previous no longer fits")
        << 17 << 5 << 28 << 6 << 5 << QStringList{rangeMessage(2), rangeMessage(2)} << false;
}

void SelectorsTest::capacityOf606()
{
    QFETCH(int, kind);
    QFETCH(int, previous);
    QFETCH(int, total);
    QFETCH(int, position);
    QFETCH(int, expected);
    QFETCH(QStringList, shownMessages);
    QFETCH(bool, changed);

    SelectorSheet h(rangeSheet(606, 0, 200, 5), QString(), kind);
    h.openMmc(606);
    Grid& grid = h.form().grdForm;
    // The first two cells add up to `total`; for 25 they are 15 and 10. The "x" and the empty cell
    // must count as nothing, or the limits in the rows would not come out.
    const QStringList column = {QString::number(total - 10), QStringLiteral("10"),
                                QStringLiteral("x"), QString()};
    // Zeros first, so that the previous entry is accepted on an empty column. With the real
    // figures in place, the 5 of the last row would already be refused.
    for (int row = 1; row <= 4; ++row)
        grid.setTextMatrix(row, 3, QStringLiteral("0"));
    h.group().userPick(previous);
    QCOMPARE(h.form().lblIndex2, QString::number(previous));
    for (int row = 1; row <= 4; ++row)
        grid.setTextMatrix(row, 3, column.at(row - 1));
    // Clears whatever the preparing pick did to the flag, so that `changed` speaks only for the
    // next pick.
    h.window->edit().gSheetChanged = false;

    h.group().userPick(position);

    QCOMPARE(h.messages(), shownMessages);
    // The list starts at 0, so the index and the number of an entry are the same and one value
    // serves for both checks.
    QCOMPARE(h.group().ListIndex(), expected);
    QCOMPARE(h.form().lblIndex2, QString::number(expected));
    QCOMPARE(h.window->edit().gSheetChanged, changed);
    // The group entry of 606 is a setting, so neither an accepted nor a refused one displays or
    // saves anything. The column must also come through untouched.
    QCOMPARE(h.sheetCalls(), QStringList());
    for (int row = 1; row <= 4; ++row)
        QCOMPARE(grid.TextMatrix(row, 3), column.at(row - 1));
}

void SelectorsTest::settingsOnlyMarkTheSheet_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("info");
    QTest::newRow("512") << 512 << rangeSheet(512, 1, 3);
    QTest::newRow("816") << 816 << layoutRow(816, 3, 4, QStringLiteral("01"));
    QTest::newRow("847") << 847
                         << layoutRow(847, 3, 9, QStringLiteral("01")) +
                                QStringLiteral("INSERT INTO item_english (mmc_no, text_id, text) "
                                               "VALUES (847, 0, 'A'), (847, 1, 'B');\n");
}

void SelectorsTest::settingsOnlyMarkTheSheet()
{
    QFETCH(int, mmc);
    QFETCH(QString, info);

    SelectorSheet h(info);
    h.openMmc(mmc);
    // The picks below need entries 0 and 1; fewer would make the test meaningless.
    QVERIFY(h.group().ListCount() >= 2);
    h.group().userPick(1);
    QVERIFY(h.window->edit().gSheetChanged);
    QCOMPARE(h.sheetCalls(), QStringList());
    QCOMPARE(h.messages(), QStringList());
    // The label keeps the index of what is displayed. Entry 1 is a new value on the same sheet, so
    // the label must not follow it.
    QCOMPARE(h.form().lblIndex2, QStringLiteral("0"));

    // Once more with the sheet already changed: still no question.
    h.group().userPick(0);
    QVERIFY(h.window->edit().gSheetChanged);
    QCOMPARE(h.sheetCalls(), QStringList());
    QCOMPARE(h.messages(), QStringList());
}

void SelectorsTest::cardSlotsOf803_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cabinet");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("shown");

    QTest::newRow("kind 6, cabinet index 0: slot 8 left out")
        << 6 << 0 << numbers(1, 8) << "show 803 0 0";
    QTest::newRow("kind 6, cabinet index 1: slots 0 to 8")
        << 6 << 1 << numbers(1, 9) << "show 803 1 0";
    QTest::newRow("kind 1, cabinet index 0: slots 0 to 8")
        << 1 << 0 << numbers(1, 9) << "show 803 0 0";
    // Slots count from 0 but entries from 1: slots 3 and 6 are listed as "4" and "7", and the
    // display gets 3, the slot itself, not list position 0.
    QTest::newRow("first equipped slot") << 6 << 2 << QStringList{"4", "7"} << "show 803 2 3";
    // With nothing equipped the list falls back to a single "1", which stands for slot 0.
    QTest::newRow("no equipped slot") << 6 << 3 << QStringList{"1"} << "show 803 3 0";
}

void SelectorsTest::cardSlotsOf803()
{
    QFETCH(int, kind);
    QFETCH(int, cabinet);
    QFETCH(QStringList, entries);
    QFETCH(QString, shown);

    // Cabinets 0 and 1 hold the same nine slots, so a difference between their lists can come only
    // from the cabinet index and the kind.
    const QList<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Cabinet index 3 holds slots without a card (255) or with an unknown one
    // (Null).
    const QString work = cards(0, all) + cards(1, all) + cards(2, {3, 6}) + cards(2, {0}, 255) +
                         cards(3, {0, 1}, 255) + cardRow(3, 2, QStringLiteral("NULL"));
    SelectorSheet h(layoutRow(803, 3, 4, QStringLiteral("11")), work, kind);
    h.openMmc(803);
    // A fourth cabinet entry, which no kind lists, for the slots of index 3.
    while (h.tenant().ListCount() < 4)
        h.tenant().AddItem(QString::number(h.tenant().ListCount() + 1));
    // Empties the log again, so that only the display caused by the tenant pick is compared.
    h.sheetCalls();

    h.tenant().userPick(cabinet);

    QCOMPARE(h.group().items(), entries);
    QCOMPARE(h.group().Text(), entries.first());
    // Only the fallback list is disabled, as there is nothing to choose from.
    QCOMPARE(h.group().Enabled(), entries != QStringList{"1"});
    QCOMPARE(h.sheetCalls(), QStringList{shown});
    QCOMPARE(h.form().lblIndex1, QString::number(cabinet));
    // Takes the fourth word of the expected call: "show 803 2 3" gives "3".
    QCOMPARE(h.form().lblIndex2, shown.section(u' ', 3));
}

void SelectorsTest::cabinetWithoutStationCardsOf324()
{
    // Card 53 is listed and card 20 is not, so cabinet 1 has a card but no entry. Slots 4 and 2
    // are stored in that order to show that the list is sorted: "3" before "5".
    SelectorSheet h(layoutRow(324, 3, 4, QStringLiteral("11")),
                    cards(0, {4, 2}, 53) + cards(1, {1}, 20) + cards(2, {6}, 53), 5);
    // Opened by hand because openMmc() would throw away the calls of the opening, and those are
    // the first thing checked here.
    h.setList({mmcItem(324)});
    h.window = h.open(0);
    // The first cabinet with a station card is shown once, at its first slot.
    QCOMPARE(h.sheetCalls(), QStringList{"show 324 0 2"});
    QCOMPARE(h.group().items(), (QStringList{"3", "5"}));

    h.group().userPick(1);
    QCOMPARE(h.sheetCalls(), QStringList{"show 324 0 4"});

    // No station card: an empty, disabled list and the group chosen before.
    h.tenant().userPick(1);
    QCOMPARE(h.group().items(), QStringList());
    QVERIFY(!h.group().Enabled());
    // The group stays at slot 4 from the pick before, even though the list no longer has an entry
    // for it.
    QCOMPARE(h.sheetCalls(), QStringList{"show 324 1 4"});
    QCOMPARE(h.form().lblIndex1, QStringLiteral("1"));
    QCOMPARE(h.form().lblIndex2, QStringLiteral("4"));

    // Leaving the empty cabinet must enable the list again and move the group to the first slot
    // found, 6, listed as "7".
    h.tenant().userPick(2);
    QCOMPARE(h.group().items(), QStringList{"7"});
    QVERIFY(h.group().Enabled());
    QCOMPARE(h.sheetCalls(), QStringList{"show 324 2 6"});
    QCOMPARE(h.form().lblIndex2, QStringLiteral("6"));
}

void SelectorsTest::groupIndexOf853IsTheItemId()
{
    // The id becomes the text_id of the stored row, and that is the number the display must later
    // receive.
    auto word = [](int id, const QString& name) {
        return QStringLiteral("INSERT INTO item_english (mmc_no, text_id, text) "
                              "VALUES (853, %1, '%2');\n")
            .arg(id)
            .arg(name);
    };
    SelectorSheet h(layoutRow(853, 3, 4, QStringLiteral("01")) +
                    excepRow(853, 3, QStringLiteral("001009")) + word(4, QStringLiteral("Alpha")) +
                    word(7, QStringLiteral("Beta")) + word(9, QStringLiteral("Gamma")));
    h.openMmc(853);
    QCOMPARE(h.group().items(), (QStringList{"Alpha", "Beta", "Gamma"}));

    // The entry at position 1 is "Beta" with id 7. The ids 4, 7 and 9 have gaps and match no
    // position, so passing the list index by mistake would show as 1.
    h.group().userPick(1);
    QCOMPARE(h.sheetCalls(), QStringList{"show 853 0 7"});
    QCOMPARE(h.form().lblIndex2, QStringLiteral("7"));
}

void SelectorsTest::enterInTheGroupSelector_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("shownMessages");
    QTest::addColumn<int>("focused");

    // The stations of 722 list in text order: 201, 21, 3.
    const int enter = GridKey::Enter;
    // The blanks are ignored in the comparison: " 21 " finds "21" at index 1.
    QTest::newRow("entry, blanks around")
        << 722 << " 21 " << enter << QStringList{"show 722 0 1"} << QStringList() << 0;
    QTest::newRow("no such entry")
        << 722 << "44" << enter << QStringList() << QStringList{text(2012)} << 1;
    // Entries are compared as text, not as numbers, so "021" does not find "21".
    QTest::newRow("leading zero") << 722 << "021" << enter << QStringList()
                                  << QStringList{text(2012)} << 1;
    // Blank input is no error: the focus is asked for, but no message appears.
    QTest::newRow("nothing typed") << 722 << "  " << enter << QStringList() << QStringList() << 1;
    QTest::newRow("other key") << 722 << "21" << 9 << QStringList() << QStringList() << 0;
    QTest::newRow("101 ignores Enter")
        << 101 << "44" << enter << QStringList() << QStringList() << 0;
}

void SelectorsTest::enterInTheGroupSelector()
{
    QFETCH(int, mmc);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, shownMessages);
    QFETCH(int, focused);

    // The stations are stored as 3, 21, 201, the reverse of the expected list, so index 1 is "21"
    // either way while the other two change places.
    SelectorSheet h(layoutRow(mmc, 3, 4, QStringLiteral("01")) + excepRow(mmc, 1, QString()) +
                        lineTypeRow(mmc, {1}),
                    planRow(10, 1, QStringLiteral("3")) + planRow(11, 1, QStringLiteral("21")) +
                        planRow(12, 1, QStringLiteral("201")));
    h.openMmc(mmc);
    // Typing alone must have no effect; the window acts on the key that follows.
    h.group().userType(typed);
    h.group().keyDown(key);

    QCOMPARE(h.sheetCalls(), expected);
    QCOMPARE(h.messages(), shownMessages);
    QCOMPARE(h.focused, focused);
    QCOMPARE(h.form().lblIndex2, expected.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    if (!expected.isEmpty())
        QCOMPARE(h.group().ListIndex(), 1);
}

void SelectorsTest::tenantChangeWhileSettingUp_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("work");
    QTest::newRow("105") << 105 << QString();
    // The two cabinets have different slots, "1" against "3", so a list wrongly refilled for the
    // new tenant would be noticed.
    QTest::newRow("803") << 803 << cards(1, {2}) + cards(0, {0});
}

void SelectorsTest::tenantChangeWhileSettingUp()
{
    QFETCH(int, mmc);
    QFETCH(QString, work);

    SelectorSheet h(rangeSheet(mmc, 1, 5), work);
    h.openMmc(mmc);
    const QStringList entries = h.group().items();
    // With unsaved edits pending, a change that was handled would raise the question, so an empty
    // message list proves it was skipped.
    h.window->edit().gSheetChanged = true;
    // Puts the window in the state it has while it fills its own selectors. A tenant change
    // arriving then must be ignored, or the setting up would ask questions and display sheets by
    // itself.
    h.window->mSelectorBusy = true;

    h.tenant().userPick(1);

    QCOMPARE(h.sheetCalls(), QStringList());
    QCOMPARE(h.messages(), QStringList());
    QCOMPARE(h.group().items(), entries);
    // The label still names tenant 0 although the selector was moved, because the whole handling
    // was skipped.
    QCOMPARE(h.form().lblIndex1, QStringLiteral("0"));
    QVERIFY(h.window->edit().gSheetChanged);
}

VARNIK_TEST_GUILESS_MAIN(SelectorsTest)
} // namespace selectors_test
#include "selectors_test.moc"
