// The link setup dialog's form over a link database and a settings store in a
// temporary folder: the site list and its edits, the entry row and Add, Find,
// Update, Delete, and what OK and Close store.

#include <QTemporaryDir>
#include <QtTest>

#include "support/test_main.h"

#include "link/site_directory.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid_input.h"
#include "platform/settings/registry_store.h"
#include "shell/program_databases.h"
#include "shell/settings.h"
#include "shell/user_messages.h"

namespace site_directory_test {

namespace {

using Answer = UserMessages::Answer;

// Message boxes recorded as "text / title", answered from a queue (Yes, or
// OK for a box without a choice, when it runs dry).
class Boxes : public UserMessages
{
public:
    // Boxes pile up here in the order shown until take() empties the list, so a test that compares
    // the whole list also proves that no other box appeared.
    QStringList shown;
    // Answers are used up from the front. A test that expects two questions must queue both in the
    // order they are asked.
    QList<Answer> answers;

    // Records the box first and then picks its answer without waiting, so the form's code runs
    // straight through a question as if the user had replied at once.
    Answer show(const QString& text, const QString& title, Icon, Buttons buttons) override
    {
        shown << text + QStringLiteral(" / ") + title;
        // A box with OK alone leaves the queue untouched. Queued answers therefore line up with
        // the questions, even when a plain notice comes between two of them.
        if (buttons != Buttons::Ok && !answers.isEmpty())
            return answers.takeFirst();
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    }
    // Hands over the boxes and empties the list in one step, so the next comparison starts from
    // nothing.
    QStringList take() { return std::exchange(shown, {}); }
};

// One row of the comm_info table. The order of a list of these is the order of insertion, which
// stored() later reads back, while the dialog's list sorts the same sites.
struct SiteRow
{
    QString name;
    // A telephone number for a modem site or an IP address for a LAN site. Both are text and go
    // into the column called port.
    QString number;
    int kind; // 1 LAN, 2 modem
};

// The order here is the order registry() reports, so expected lists must follow it. Names match
// without regard to case: tests write IP_Addr and read back IP_ADDR. COMDEVICE1 is not listed, so
// a test that cares about it has to ask the store directly.
const QStringList kCommValues = {"LINKKIND", "COMPORT",    "BAUDRATE",   "RMTTELNO", "SELECTMODEM",
                                 "IP_ADDR",  "COMDEVICE2", "COMDEVICE3", "TCP_PORT", "FILE_PORT"};

// The settings as the start-up reads them, the directory's sites and the
// dialog's form over both, with every text its own number ("No." for 8344).
struct Rig
{
    // Declared first because the store is built from its path. Members are destroyed in reverse
    // order, so the folder goes last, after the store and the state that work inside it.
    QTemporaryDir dir;
    AppState state;
    RegistryStore store{dir.path()};
    Boxes boxes;
    // Declared after the state, store and boxes it is built over, so it is destroyed before them.
    // It stays null until open(), and list(), editList() and typeEntry() dereference it, so open()
    // has to come first.
    std::unique_ptr<LinkSetupForm> form;
    // What the Find prompt returns. It is read when the prompt appears, so a test may change it
    // between two searches on the same form.
    QString findAnswer;

    // Fills the database and the state but builds no form. Tests use the gap before open() to set
    // the current numbers and stored values that Form_Load is to find.
    explicit Rig(const QList<SiteRow>& sites = {}, LinkKind kind = LinkKind::Modem)
    {
        // With each text equal to its own number, an expected box such as "2010 / 2011" names the
        // texts used and does not depend on any wording.
        for (const int number :
             {175,  190,  199,  210,  216,  2000, 2001, 2002, 2003, 2004, 2005, 2006, 2010, 2011,
              2024, 2025, 2026, 2027, 2028, 2038, 2243, 2244, 2245, 2246, 2247, 2250, 2251, 2364})
            state.gLangTexts.insert(number, 0, QString::number(number));
        state.gLangTexts.insert(8344, 0, QStringLiteral("No."));
        // A failure here ends the program with qFatal. The QtTest check macros merely return from
        // the function they stand in, and from a constructor that would let the test go on with a
        // half-built rig.
        if (auto opened = openLinkInfo(state, dir.filePath(QStringLiteral("LinkInfo.mdb")));
            !opened)
            qFatal("%s", qPrintable(opened.error().message));
        // The name goes into the column called address and the number into the one called port, so
        // the column names do not say what they hold.
        for (const SiteRow& site : sites)
            if (!state.gLinkInfoDb.insertRow(QStringLiteral("comm_info"),
                                             {{QStringLiteral("address"), site.name},
                                              {QStringLiteral("port"), site.number},
                                              {QStringLiteral("kind"), site.kind}}))
                qFatal("site not stored");
        state.gLinkKind = kind;
        state.gComPort = 1;
        state.gBaudRate = state.gBaudRateShown = 19200;
        state.gSelectModem = Settings::kDefaultModem;
    }

    // Builds a fresh form over the present state and store. The returned reference is good until
    // the next open() or the end of the rig, since either destroys the form behind it.
    LinkSetupForm& open()
    {
        form = std::make_unique<LinkSetupForm>(state, store, boxes);
        // Replaces the text prompt with one that returns at once. The "input " prefix keeps
        // prompts apart from message boxes in the shared list.
        form->inputBox = [this](const QString& prompt, const QString& title) {
            boxes.shown << QStringLiteral("input ") + prompt + QStringLiteral(" / ") + title;
            return findAnswer;
        };
        form->Form_Load();
        return *form;
    }

    // The list's site rows, "number|name|address".
    QStringList list() const
    {
        // Row 0 holds the column headings, so the sites start at row 1 and an empty list gives an
        // empty result. Column 0 is the running number, which makes a wrong renumbering show up
        // too.
        QStringList rows;
        for (int r = 1; r < form->grdModem.Rows(); ++r)
            rows << QStringList{form->grdModem.TextMatrix(r, 0), form->grdModem.TextMatrix(r, 1),
                                form->grdModem.TextMatrix(r, 2)}
                        .join(u'|');
        return rows;
    }

    // The directory's sites of a kind in table order, "name|number".
    QStringList stored(int kind)
    {
        // No sort is asked for, so the rows come in table order. That lets a test see whether an
        // operation rewrote the table: Update leaves the sites in list order, while Add puts the
        // new one at the end.
        QStringList rows;
        auto rs = state.gLinkInfoDb.openTable(QStringLiteral("comm_info"),
                                              dao::Criteria().eq(QStringLiteral("kind"), kind));
        for (rs->moveFirst(); !rs->isEOF(); rs->moveNext())
            rows << rs->value(0).toString() + u'|' + rs->value(1).toString();
        return rows;
    }

    // The COMMSETUP values the store holds, "NAME=text".
    QStringList registry() const
    {
        // A value that is absent is skipped, while one stored as empty text appears as
        // "RMTTELNO=". Tests rely on the difference between a setting that was emptied and one
        // that was not written.
        QStringList values;
        for (const QString& name : kCommValues)
            if (const auto value =
                    store.GetRegistryValue(Settings::sectionKey(Settings::kCommSetup), name))
                values << name + u'=' + *value;
        return values;
    }

    // Edits a list cell as the user does: a double-click, the keys ('<' is
    // Backspace), Enter.
    void editList(int row, int col, const QString& keys)
    {
        // The double-click opens the editor, and the first typed key replaces the cell's text
        // instead of adding to it. Enter then runs the form's checks, which may rewrite the text
        // or put the old one back.
        GridInput input(form->grdModem);
        input.doubleClick(row, col);
        typeKeys(input, keys);
        input.enter();
    }

    // Types into an entry-row cell and leaves it as a click elsewhere does.
    void typeEntry(int row, const QString& keys)
    {
        // The grid names mislead: grdLan is the entry row and grdModem the site list for both
        // modem and LAN sites. The edit ends through commitEdit() and not Enter, so the form's
        // check on leaving the cell runs here.
        GridInput input(form->grdLan);
        form->grdLan.Select(row, LinkSetupForm::kEntryValueCol);
        form->grdLan.EditCell();
        typeKeys(input, keys);
        form->grdLan.commitEdit();
    }

    // Empty text types no keys but still opens and leaves the cell, which is how the tests produce
    // a missing name or number. The boxes raised by Add are answered from the queue, so queue
    // answers before calling this.
    void addSite(const QString& name, const QString& number)
    {
        typeEntry(LinkSetupForm::kEntryNameRow, name);
        typeEntry(LinkSetupForm::kEntryNumberRow, number);
        form->cmdAdd_Click();
    }

    // Leaves the editor open, so a caller can look at the text being edited or press Add in the
    // middle of an edit. Because '<' stands for Backspace, it cannot be typed as a character.
    static void typeKeys(GridInput& input, const QString& keys)
    {
        for (const QChar key : keys) {
            if (key == u'<')
                input.keyDown(GridKey::Back);
            else
                input.typeChar(key);
        }
    }
};

// Two modem sites and two LAN sites, the current ones "Office".
QList<SiteRow> officeAndDepot()
{
    // Both kinds use the same two names, so code that forgot to filter by kind would be caught.
    // The table has Office first, but the sorted list shows Depot in row 1 and Office in row 2;
    // row numbers in the tests refer to the list.
    return {{"Office", "111", 2},
            {"Depot", "222", 2},
            {"Office", "10.0.0.1", 1},
            {"Depot", "10.0.0.2", 1}};
}

} // namespace

// QtTest runs the private slots one by one, and a slot ending in _data supplies the rows for the
// slot it is named after. Each test function builds its own Rig, and so its own folder, database
// and settings, which keeps the tests independent of their order.
class SiteDirectoryTest : public QObject
{
    Q_OBJECT

private slots:
    void listShowsTheKindsSitesSorted();
    void aKindWithoutSitesEmptiesItsCurrentSiteAtOnce_data();
    void aKindWithoutSitesEmptiesItsCurrentSiteAtOnce();
    void applyTakesTheSiteUnderTheCursor();
    void findIsOfferedFromElevenSites_data();
    void findIsOfferedFromElevenSites();
    void findStepsFromMatchToMatch();
    void listEdits_data();
    void listEdits();
    void keyFilters_data();
    void keyFilters();
    void entryRowAddress_data();
    void entryRowAddress();
    void addEndsTheEditInProgress_data();
    void addEndsTheEditInProgress();
    void addingASite_data();
    void addingASite();
    void updateKeepsRefindsOrLosesTheCurrentSite_data();
    void updateKeepsRefindsOrLosesTheCurrentSite();
    void updateThatFailsLeavesTheDirectory();
    void deleteRemovesOnlyTheSelectedSite_data();
    void deleteRemovesOnlyTheSelectedSite();
    void deletingTheSavedCurrentSiteForgetsItAtOnce_data();
    void deletingTheSavedCurrentSiteForgetsItAtOnce();
    void apostrophesAreJustNames();
    void okWritesTheKindsValues_data();
    void okWritesTheKindsValues();
    void storedValuesOutsideTheBoxesAreKept();
    void eachComPortShowsItsOwnDevice();
    void closeAsksOnlyAboutWhatOkStores_data();
    void closeAsksOnlyAboutWhatOkStores();
};

// Covers what Form_Load shows and what changes when the link kind is switched: the sites, the
// captions, the current site and which controls are enabled.
void SiteDirectoryTest::listShowsTheKindsSitesSorted()
{
    // The names 10 and 9 tell sorting by value from sorting by text, which would put 10 first. The
    // lower-case alpha against Zeta does the same for letter case, as plain character order puts
    // capitals first.
    Rig rig({{"Zeta", "555", 2},
             {"10", "101", 2},
             {"9", "999", 2},
             {"alpha", "222", 2},
             {"Office", "10.0.0.1", 1}});
    // The state holds only the current site's number. The form has to look up the name, here 222
    // giving alpha, among the sites of the kind shown.
    rig.state.gRemoteTelNo = QStringLiteral("222");
    rig.state.gIpAddr = QStringLiteral("10.0.0.1");
    LinkSetupForm& form = rig.open();

    // Numbers by value before names, names without regard to case.
    QCOMPARE(rig.list(), (QStringList{"1|9|999", "2|10|101", "3|alpha|222", "4|Zeta|555"}));
    QCOMPARE(form.siteName(), QStringLiteral("alpha"));
    QCOMPARE(form.siteNumber(), QStringLiteral("222"));
    QCOMPARE(form.numberCaption(), QStringLiteral("210"));
    QCOMPARE(form.grdModem.TextMatrix(0, 2), QStringLiteral("210"));
    QCOMPARE(form.grdModem.cellAlignmentAt(0, 1), GridAlign::CenterCenter);
    QCOMPARE(form.grdModem.cellAlignmentAt(1, 1), GridAlign::LeftCenter);
    // The cursor starts on the first site, yet Apply, Delete and Update are still disabled below.
    // A starting cursor does not count as a selection; a click does.
    QCOMPARE(std::pair(form.grdModem.Row(), form.grdModem.Col()), std::pair(1, 1));
    QVERIFY(!form.applyEnabled() && !form.deleteEnabled() && !form.updateEnabled());

    // The switch reloads the list for the new kind and takes the current site from gIpAddr instead
    // of gRemoteTelNo.
    form.optLink_Click(LinkKind::Lan);
    QCOMPARE(rig.list(), QStringList{"1|Office|10.0.0.1"});
    QCOMPARE(form.siteName(), QStringLiteral("Office"));
    QCOMPARE(form.numberCaption(), QStringLiteral("216"));
    QCOMPARE(form.grdLan.TextMatrix(LinkSetupForm::kEntryNumberRow, 0), QStringLiteral("216"));
    QVERIFY(!form.portAndSpeedEnabled() && !form.modemModelEnabled());

    // The direct line has no sites; the current site stays as it was shown.
    form.optLink_Click(LinkKind::DirectSerial);
    // An empty list does not clear the current site here, unlike a modem or LAN kind without
    // sites, where the next test expects the current site to be emptied.
    QVERIFY(rig.list().isEmpty());
    QCOMPARE(form.siteName(), QStringLiteral("Office"));
    QCOMPARE(form.siteNumber(), QStringLiteral("10.0.0.1"));
    QVERIFY(!form.sitesEnabled() && form.portAndSpeedEnabled() && !form.modemModelEnabled());
    QVERIFY(rig.boxes.shown.isEmpty());
}

// The second column is the directory kind of the one site stored: 1 is LAN and 2 is modem. Each
// row stores a site of the kind that is not being opened.
void SiteDirectoryTest::aKindWithoutSitesEmptiesItsCurrentSiteAtOnce_data()
{
    QTest::addColumn<LinkKind>("kind");
    QTest::addColumn<int>("otherSiteKind");
    QTest::newRow("modem") << LinkKind::Modem << 1;
    QTest::newRow("LAN") << LinkKind::Lan << 2;
}

void SiteDirectoryTest::aKindWithoutSitesEmptiesItsCurrentSiteAtOnce()
{
    QFETCH(LinkKind, kind);
    QFETCH(int, otherSiteKind);
    // The table is not empty, and its one site carries the very number both current settings hold.
    // A look-up that ignored the kind would find it and wrongly keep the current site.
    Rig rig({{"Elsewhere", "10.0.0.9", otherSiteKind}}, kind);
    rig.state.gRemoteTelNo = QStringLiteral("10.0.0.9");
    rig.state.gIpAddr = QStringLiteral("10.0.0.9");
    Settings::write(rig.store, Settings::kCommSetup, QStringLiteral("RMTTELNO"),
                    QStringLiteral("10.0.0.9"));
    Settings::write(rig.store, Settings::kCommSetup, QStringLiteral("IP_Addr"),
                    QStringLiteral("10.0.0.9"));
    LinkSetupForm& form = rig.open();

    QVERIFY(rig.list().isEmpty());
    QVERIFY(form.siteName().isEmpty() && form.siteNumber().isEmpty());
    QCOMPARE(rig.state.gRemoteTelNo.isEmpty(), kind == LinkKind::Modem);
    QCOMPARE(rig.state.gIpAddr.isEmpty(), kind == LinkKind::Lan);

    // Closing keeps that, asks nothing, and leaves the stored settings alone.
    form.cmdClose_Click();
    QVERIFY(rig.boxes.shown.isEmpty());
    // The state was emptied on loading, but both stored values survive, because the form writes
    // nothing to the store on this path.
    QCOMPARE(rig.registry(), (QStringList{"RMTTELNO=10.0.0.9", "IP_ADDR=10.0.0.9"}));
}

// Apply changes the site shown in the form, and the state follows at OK. The test goes through
// both ways to apply, the button and Enter.
void SiteDirectoryTest::applyTakesTheSiteUnderTheCursor()
{
    Rig rig(officeAndDepot());
    LinkSetupForm& form = rig.open();
    GridInput input(form.grdModem);
    QVERIFY(form.siteName().isEmpty());

    // Row 2 is Office in the sorted list. The click on the number column shows that the whole row
    // is selected, whichever cell was hit.
    input.click(2, 2);
    QVERIFY(form.applyEnabled() && form.updateEnabled() && form.deleteEnabled());
    form.cmdSelect_Click();
    QCOMPARE(form.siteName(), QStringLiteral("Office"));
    QCOMPARE(form.siteNumber(), QStringLiteral("111"));

    // Enter on the list applies the row the keys moved to.
    input.keyDown(GridKey::Up);
    input.keyDown(GridKey::Enter);
    QCOMPARE(form.siteName(), QStringLiteral("Depot"));
    QVERIFY(rig.state.gRemoteTelNo.isEmpty()); // until OK
    form.cmdOk_Click();
    QCOMPARE(rig.state.gRemoteTelNo, QStringLiteral("222"));

    // Another kind's list: the site selected before is not one of its own.
    form.optLink_Click(LinkKind::Lan);
    // The selection has to be dropped with the old list. Otherwise Delete would act on a row
    // number that now belongs to a site of another kind.
    QVERIFY(!form.applyEnabled() && !form.deleteEnabled());
}

// Pins both sides of the limit: ten sites leave Find disabled and eleven enable it.
void SiteDirectoryTest::findIsOfferedFromElevenSites_data()
{
    QTest::addColumn<int>("sites");
    QTest::addColumn<bool>("offered");
    QTest::newRow("ten") << 10 << false;
    QTest::newRow("eleven") << 11 << true;
}

void SiteDirectoryTest::findIsOfferedFromElevenSites()
{
    QFETCH(int, sites);
    QFETCH(bool, offered);
    QList<SiteRow> rows;
    for (int i = 0; i < sites; ++i)
        rows.append({QStringLiteral("Site %1").arg(i), QString::number(100 + i), 2});
    Rig rig(rows);
    QCOMPARE(rig.open().findEnabled(), offered);
}

// Follows the search through its boxes: the prompt, one question per match, and the notice when no
// match is left.
void SiteDirectoryTest::findStepsFromMatchToMatch()
{
    // Three named sites and eight fillers make eleven, the smallest number for which Find is
    // offered. None of the fillers contains the text searched for.
    QList<SiteRow> rows{{"Office A", "101", 2}, {"office B", "102", 2}, {"Branch", "103", 2}};
    for (int i = 0; i < 8; ++i)
        rows.append({QStringLiteral("Site %1").arg(i), QString::number(200 + i), 2});
    Rig rig(rows);
    LinkSetupForm& form = rig.open();
    QCOMPARE(rig.list().mid(0, 3),
             (QStringList{"1|Branch|103", "2|Office A|101", "3|office B|102"}));

    // Yes searches on, No stops on the match.
    rig.findAnswer = QStringLiteral(" off");
    // Yes to Office A goes on, and No to office B stops there. A further match would take the
    // default Yes and show up as an extra box.
    rig.boxes.answers = {Answer::Yes, Answer::No};
    form.cmdFind_Click();
    // The search text " off" matches both Office A and office B, so neither the blank in front nor
    // the letter case counts. The match boxes have no title, hence the bare " / " at the end.
    QCOMPARE(rig.boxes.take(), (QStringList{"input 2364 / 175", "Office A : 101\r\n2251 / ",
                                            "office B : 102\r\n2251 / "}));
    QCOMPARE(std::pair(form.grdModem.Row(), form.grdModem.Col()), std::pair(3, 1));

    // Past the last match the search says so and leaves the cursor.
    form.grdModem.Select(1, 2);
    // Both matches are passed over, so the search runs out. The cursor was put on column 2
    // beforehand because a match moves it to column 1, and the check for (1, 2) would notice
    // either coordinate changing.
    rig.boxes.answers = {Answer::Yes, Answer::Yes};
    form.cmdFind_Click();
    QCOMPARE(rig.boxes.take().last(), QStringLiteral("2247 / 2250"));
    QCOMPARE(std::pair(form.grdModem.Row(), form.grdModem.Col()), std::pair(1, 2));

    // Without a search text the prompt is the only box: no match is offered and no "not found"
    // notice follows.
    rig.findAnswer = QString();
    form.cmdFind_Click();
    QCOMPARE(rig.boxes.take(), QStringList{"input 2364 / 175"});
}

// The cell column is what the list shows after Enter. A refused edit gives back the old text
// together with a box, and an empty one gives it back silently.
void SiteDirectoryTest::listEdits_data()
{
    QTest::addColumn<LinkKind>("kind");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QStringList>("boxes");
    // Row 1 is Depot 10.0.0.2 (LAN) or 222 (modem); row 2 Office.
    QTest::newRow("address with leading zeros") << LinkKind::Lan << 2 << "192.168.001.010"
                                                << "192.168.1.10" << QStringList{};
    QTest::newRow("two numbers") << LinkKind::Lan << 2 << "10.1"
                                 << "10.0.0.1" << QStringList{};
    QTest::newRow("one number") << LinkKind::Lan << 2 << "7"
                                << "0.0.0.7" << QStringList{};
    QTest::newRow("five numbers: the last is the fourth") << LinkKind::Lan << 2 << "1.2.3.4.5"
                                                          << "1.2.3.5" << QStringList{};
    QTest::newRow("a number above 255") << LinkKind::Lan << 2 << "1.2.3.256"
                                        << "10.0.0.2" << QStringList{"2006 / "};
    QTest::newRow("more than four dots") << LinkKind::Lan << 2 << "1.2.3.4.5.6"
                                         << "10.0.0.2" << QStringList{"2006 / "};
    QTest::newRow("an empty edit") << LinkKind::Lan << 2 << "<"
                                   << "10.0.0.2" << QStringList{};
    QTest::newRow("another row's address")
        << LinkKind::Lan << 2 << "10.0.0.1"
        << "10.0.0.2" << QStringList{"2038\r\nNo.2 : 10.0.0.1 / 2024"};
    QTest::newRow("another row's name") << LinkKind::Modem << 1 << "Office"
                                        << "Depot" << QStringList{"2038\r\nNo.2 : Office / 2024"};
    QTest::newRow("a name keeps its blanks") << LinkKind::Modem << 1 << " Store "
                                             << " Store " << QStringList{};
    // The address rules must stay off for modem sites. Under them a text with dots such as 0.1,5
    // would be filled up or refused.
    QTest::newRow("telephone numbers are not rewritten") << LinkKind::Modem << 2 << "0.1,5"
                                                         << "0.1,5" << QStringList{};
}

void SiteDirectoryTest::listEdits()
{
    QFETCH(LinkKind, kind);
    QFETCH(int, col);
    QFETCH(QString, keys);
    QFETCH(QString, cell);
    QFETCH(QStringList, boxes);
    Rig rig(officeAndDepot(), kind);
    LinkSetupForm& form = rig.open();

    rig.editList(1, col, keys);
    QCOMPARE(form.grdModem.TextMatrix(1, col), cell);
    QCOMPARE(rig.boxes.shown, boxes);
    // Edits wait for Update.
    QCOMPARE(rig.stored(kind == LinkKind::Lan ? 1 : 2).first(),
             kind == LinkKind::Lan ? QStringLiteral("Office|10.0.0.1")
                                   : QStringLiteral("Office|111"));
}

// Here the expected text is that of the open editor, so the rows pin down what is refused key by
// key, before any check on leaving the cell.
void SiteDirectoryTest::keyFilters_data()
{
    QTest::addColumn<bool>("entryRow");
    QTest::addColumn<LinkKind>("kind");
    QTest::addColumn<int>("cell"); // list column, or entry row
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("editText");
    const QString a22(22, u'a');
    QTest::newRow("list name: 22 characters")
        << false << LinkKind::Modem << 1 << QString(25, u'a') << a22;
    // At 22 characters the limit blocks further letters but must let Backspace through. That
    // leaves 21 letters, and the b then fits again, making 22.
    QTest::newRow("list name at 22: Backspace still passes")
        << false << LinkKind::Modem << 1 << a22 + "<b" << QString(21, u'a') + u'b';
    QTest::newRow("list number: digits, dots and commas")
        << false << LinkKind::Modem << 2 << "12a,.x"
        << "12,.";
    // After twenty digits the first comma makes 21 characters and is accepted, and the second is
    // refused. The 5 still goes in, giving 22, because digits have no limit in the list.
    QTest::newRow("list number: commas to 21 characters, digits on")
        << false << LinkKind::Modem << 2 << QString(20, u'1') + ",,5" << QString(20, u'1') + ",5";
    // The comma is a dialling character, so it is dropped for LAN sites: 1,2.3a leaves 12.3.
    QTest::newRow("list address: no comma") << false << LinkKind::Lan << 2 << "1,2.3a"
                                            << "12.3";
    QTest::newRow("entry name: 51 characters")
        << true << LinkKind::Modem << 0 << QString(55, u'n') << QString(51, u'n');
    QTest::newRow("entry number: digits, commas and dots")
        << true << LinkKind::Modem << 1 << "12a,5."
        << "12,5.";
    // The entry row does limit digits, to 21, unlike the number column of the list.
    QTest::newRow("entry number: 21 characters")
        << true << LinkKind::Modem << 1 << QString(25, u'7') << QString(21, u'7');
    // The editor shows four groups of three places with fixed dots. The letter is dropped, and 1,
    // 9 and 2 fill the first group while the other three stay blank.
    QTest::newRow("entry address: the mask") << true << LinkKind::Lan << 1 << "1a92"
                                             << "192.   .   .   ";
}

void SiteDirectoryTest::keyFilters()
{
    QFETCH(bool, entryRow);
    QFETCH(LinkKind, kind);
    QFETCH(int, cell);
    QFETCH(QString, keys);
    QFETCH(QString, editText);
    Rig rig(officeAndDepot(), kind);
    LinkSetupForm& form = rig.open();
    // The entry row is grdLan and the list grdModem for either kind, so the choice depends on the
    // entryRow flag and not on the link kind.
    Grid& grid = entryRow ? form.grdLan : form.grdModem;
    GridInput input(grid);
    if (entryRow) {
        grid.Select(cell, LinkSetupForm::kEntryValueCol);
        grid.EditCell();
    } else {
        input.doubleClick(1, cell);
    }
    Rig::typeKeys(input, keys);
    // The editor is still open, so this reads the text being typed. The cell itself would still
    // hold its old value.
    QCOMPARE(grid.EditText(), editText);
}

// Follows an address from the keys typed, through the cell after leaving it, to the stored form.
// Rows with a refusal expect an emptied cell, and then no box and no site from Add.
void SiteDirectoryTest::entryRowAddress_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QStringList>("refusal");
    QTest::addColumn<QStringList>("addBoxes");
    QTest::addColumn<QStringList>("stored");
    // Twelve digits fill the four groups without a dot being typed. The cell keeps the zeros of
    // 001 and 010, and they are dropped when the site is stored, giving 192.168.1.10.
    QTest::newRow("15 characters") << "192168001010"
                                   << "192.168.001.010" << QStringList{} << QStringList{"2001 / "}
                                   << QStringList{"Office|192.168.1.10"};
    // A typed dot moves on to the next group. Short groups are set to the right with blanks in
    // front, so 0 shows as two blanks and a 0, and the blanks are gone from the stored address.
    QTest::newRow("as people write it")
        << "127.0.0.1"
        << "127.  0.  0.  1" << QStringList{} << QStringList{"2001 / "}
        << QStringList{"Office|127.0.0.1"};
    QTest::newRow("short groups and a full one")
        << "10.1.22.003"
        << " 10.  1. 22.003" << QStringList{} << QStringList{"2001 / "}
        << QStringList{"Office|10.1.22.3"};
    // The first group reads 300, which is above 255. The box is put together from texts 2025, 2026
    // and 2027 with the limits 0 and 255 between them.
    QTest::newRow("a number above 255: Add stays idle")
        << "300000000001"
        << "" << QStringList{"2025 0 2026 255 2027 / 2028"} << QStringList{} << QStringList{};
    // Two dots in a row skip the second group. The entry row refuses this, whereas the list fills
    // up a short address with zeros.
    QTest::newRow("a group left empty: Add stays idle")
        << "10..1.2"
        << "" << QStringList{"2006 / "} << QStringList{} << QStringList{};
}

void SiteDirectoryTest::entryRowAddress()
{
    QFETCH(QString, keys);
    QFETCH(QString, cell);
    QFETCH(QStringList, refusal);
    QFETCH(QStringList, addBoxes);
    QFETCH(QStringList, stored);
    Rig rig({}, LinkKind::Lan);
    LinkSetupForm& form = rig.open();
    rig.typeEntry(LinkSetupForm::kEntryNameRow, QStringLiteral("Office"));
    rig.typeEntry(LinkSetupForm::kEntryNumberRow, keys);
    QCOMPARE(form.grdLan.TextMatrix(LinkSetupForm::kEntryNumberRow, 1), cell);
    // Taking the boxes here separates those from leaving the cell from those that Add raises
    // below.
    QCOMPARE(rig.boxes.take(), refusal);

    form.cmdAdd_Click();
    // After a refusal Add does nothing at all: not even the box for a missing number appears,
    // although the cell is empty.
    QCOMPARE(rig.boxes.take(), addBoxes);
    QCOMPARE(rig.stored(1), stored);

    if (!refusal.isEmpty()) {
        // Editing the address again wakes Add.
        rig.typeEntry(LinkSetupForm::kEntryNumberRow, QStringLiteral("010000000001"));
        form.cmdAdd_Click();
        QCOMPARE(rig.stored(1), QStringList{"Office|10.0.0.1"});
        QCOMPARE(rig.list(), QStringList{"1|Office|10.0.0.1"});
        // A successful Add empties both entry cells, ready for the next site. The name typed at
        // the start was still there after the refusal, which is why only the address had to be
        // typed again.
        QVERIFY(form.grdLan.TextMatrix(0, 1).isEmpty() && form.grdLan.TextMatrix(1, 1).isEmpty());
    }
}

// Pressing Add must first finish the edit in the open cell. If it read the cells before that, the
// site would be stored with the earlier name or number.
void SiteDirectoryTest::addEndsTheEditInProgress_data()
{
    QTest::addColumn<LinkKind>("kind");
    QTest::addColumn<QString>("refused"); // an address refused before, or ""
    QTest::addColumn<int>("openRow");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("a name") << LinkKind::Modem << "" << 0 << "Depot" << QStringList{"Depot|222"};
    QTest::newRow("a telephone number")
        << LinkKind::Modem << "" << 1 << "333" << QStringList{"Office|333"};
    QTest::newRow("an address") << LinkKind::Lan << "" << 1 << "10.0.0.9"
                                << QStringList{"Office|10.0.0.9"};
    // The refused address has left Add idle. The open edit has to be taken first, since that is
    // what wakes Add; checking for idleness before it would ignore the click.
    QTest::newRow("an address after a refused one")
        << LinkKind::Lan << "999.1.1.1" << 1 << "10.0.0.9" << QStringList{"Office|10.0.0.9"};
}

void SiteDirectoryTest::addEndsTheEditInProgress()
{
    QFETCH(LinkKind, kind);
    QFETCH(QString, refused);
    QFETCH(int, openRow);
    QFETCH(QString, keys);
    QFETCH(QStringList, stored);
    // The directory numbers its kinds differently from LinkKind, so the value for stored() is
    // worked out here.
    const int dirKind = kind == LinkKind::Lan ? 1 : 2;
    Rig rig({}, kind);
    LinkSetupForm& form = rig.open();
    rig.typeEntry(LinkSetupForm::kEntryNameRow, QStringLiteral("Office"));
    // Gives the number cell a valid first value that differs from the one typed later, so a site
    // stored with the old value would be noticed. In the refused case the cell is left empty
    // instead.
    rig.typeEntry(LinkSetupForm::kEntryNumberRow, !refused.isEmpty()      ? refused
                                                  : kind == LinkKind::Lan ? "10.0.0.8"
                                                                          : "222");
    // Throws away the box from a refused address, so the check at the end sees what Add itself
    // raised.
    rig.boxes.take();

    // Add pressed with the cell's editor still open.
    GridInput input(form.grdLan);
    form.grdLan.Select(openRow, LinkSetupForm::kEntryValueCol);
    form.grdLan.EditCell();
    Rig::typeKeys(input, keys);
    // Confirms the starting point: if the editor had already closed, the rest would pass without
    // testing anything.
    QVERIFY(form.grdLan.isEditing());
    form.cmdAdd_Click();
    QVERIFY(!form.grdLan.isEditing());
    QCOMPARE(rig.stored(dirKind), stored);
    QCOMPARE(rig.boxes.take(), QStringList{"2001 / "});
}

// The last three columns are the two entry cells and the current number after Add. Cells are kept
// when something is missing, so the user can complete them, and emptied once the site is stored.
void SiteDirectoryTest::addingASite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("nameCell");
    QTest::addColumn<QString>("numberCell");
    QTest::addColumn<QString>("current");
    const QStringList before{"Office|111"};
    QTest::newRow("no name") << ""
                             << "222" << QList<Answer>{} << QStringList{"2005 / "} << before << ""
                             << "222"
                             << "111";
    // The missing number is reported and the name stays in its cell.
    QTest::newRow("no number") << "Depot"
                               << "" << QList<Answer>{} << QStringList{"2000 / "} << before
                               << "Depot"
                               << ""
                               << "111";
    QTest::newRow("a new site made current")
        << "Depot"
        << "222" << QList<Answer>{Answer::Yes} << QStringList{"2001 / "}
        << QStringList{"Office|111", "Depot|222"} << ""
        << ""
        << "222";
    QTest::newRow("a new site, not made current")
        << "Depot"
        << "222" << QList<Answer>{Answer::No} << QStringList{"2001 / "}
        << QStringList{"Office|111", "Depot|222"} << ""
        << ""
        << "111";
    // Names need not be unique. The first Yes allows a second Office, and the No then answers
    // whether to make it current, so 111 remains the current number.
    QTest::newRow("an existing name, Yes") << "Office"
                                           << "333" << QList<Answer>{Answer::Yes, Answer::No}
                                           << QStringList{"2002\r\n2004 / 2003", "2001 / "}
                                           << QStringList{"Office|111", "Office|333"} << ""
                                           << ""
                                           << "111";
    // OFFICE counts as the existing Office. After No the name cell is emptied but 333 is kept, so
    // another name can be given to the same number.
    QTest::newRow("an existing name in other letters, No")
        << "OFFICE"
        << "333" << QList<Answer>{Answer::No} << QStringList{"2002\r\n2004 / 2003"} << before << ""
        << "333"
        << "111";
}

void SiteDirectoryTest::addingASite()
{
    QFETCH(QString, name);
    QFETCH(QString, number);
    QFETCH(QList<Answer>, answers);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, stored);
    QFETCH(QString, nameCell);
    QFETCH(QString, numberCell);
    QFETCH(QString, current);
    Rig rig({{"Office", "111", 2}});
    rig.state.gRemoteTelNo = QStringLiteral("111");
    LinkSetupForm& form = rig.open();
    // Set after the form has loaded and before Add, the one step here that asks questions.
    rig.boxes.answers = answers;

    rig.addSite(name, number);
    QCOMPARE(rig.boxes.shown, boxes);
    QCOMPARE(rig.stored(2), stored);
    QCOMPARE(form.grdLan.TextMatrix(0, 1), nameCell);
    QCOMPARE(form.grdLan.TextMatrix(1, 1), numberCell);
    // Made current at once; the stored settings wait for OK.
    QCOMPARE(rig.state.gRemoteTelNo, current);
    QCOMPARE(form.siteNumber(), current);
    // Even when the new site becomes current in the state, no COMMSETUP value is written by Add.
    QVERIFY(rig.registry().isEmpty());
    QCOMPARE(rig.list().size(), stored.size());
}

// After Update the form looks for its current site by name first and then by number. The rows
// change one, the other and both, and the expected name and number show which was found.
void SiteDirectoryTest::updateKeepsRefindsOrLosesTheCurrentSite_data()
{
    // Row and column refer to the list. The test splits this text at blanks, so the keys
    // themselves cannot contain one.
    QTest::addColumn<QStringList>("edits"); // "row col keys"
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("stored");
    // The list: 1 Depot 222, 2 Office 111 (current).
    QTest::newRow("another site renamed") << QStringList{"1 1 Store"} << "Office"
                                          << "111" << QStringList{"Store|222", "Office|111"};
    // The name Office still matches, so the form takes over the new number 999.
    QTest::newRow("its number changed: kept by name")
        << QStringList{"2 2 999"} << "Office"
        << "999" << QStringList{"Depot|222", "Office|999"};
    // No site is called Office any more, but 111 is still there and leads to Head.
    QTest::newRow("it renamed: found by number") << QStringList{"2 1 Head"} << "Head"
                                                 << "111" << QStringList{"Depot|222", "Head|111"};
    // Neither Office nor 111 is left, so nothing links Head 999 to the former site and the form
    // shows no current site.
    QTest::newRow("renamed and renumbered: lost") << QStringList{"2 1 Head", "2 2 999"} << ""
                                                  << "" << QStringList{"Depot|222", "Head|999"};
}

void SiteDirectoryTest::updateKeepsRefindsOrLosesTheCurrentSite()
{
    QFETCH(QStringList, edits);
    QFETCH(QString, name);
    QFETCH(QString, number);
    QFETCH(QStringList, stored);
    Rig rig({{"Office", "111", 2}, {"Depot", "222", 2}});
    rig.state.gRemoteTelNo = QStringLiteral("111");
    LinkSetupForm& form = rig.open();
    QCOMPARE(form.siteName(), QStringLiteral("Office"));

    for (const QString& edit : edits) {
        const QStringList words = edit.split(u' ');
        // The edits do not sort the list again, so a second edit still finds the site in row 2
        // after its name was changed to Head.
        rig.editList(words.at(0).toInt(), words.at(1).toInt(), words.at(2));
    }
    form.cmdUpdate_Click();
    // The table was filled with Office first, but Depot now leads: Update writes the sites of the
    // kind back in list order.
    QCOMPARE(rig.stored(2), stored);
    QCOMPARE(form.siteName(), name);
    QCOMPARE(form.siteNumber(), number);
    QCOMPARE(rig.stored(1), QStringList{}); // the other kind untouched
    // The state keeps the old number even where the form now shows 999 or nothing. It changes at
    // OK.
    QCOMPARE(rig.state.gRemoteTelNo, QStringLiteral("111"));
    QVERIFY(rig.boxes.shown.isEmpty());
}

// Update must be all or nothing. A failure at one site may not leave the others changed or lost.
void SiteDirectoryTest::updateThatFailsLeavesTheDirectory()
{
    Rig rig(officeAndDepot());
    LinkSetupForm& form = rig.open();
    // The list holds digits to any length; the directory does not.
    rig.editList(1, 1, QStringLiteral("Store"));
    // The over-long number is in row 2, after the valid change in row 1. If Update kept what it
    // had written before the failure, Store would be in the directory.
    rig.editList(2, 2, QString(22, u'5'));
    form.cmdUpdate_Click();
    QCOMPARE(rig.boxes.shown.size(), 1);
    // The message has to name the column that refused the value, while its exact wording is left
    // open.
    QVERIFY2(rig.boxes.shown.first().contains(u"port") &&
                 rig.boxes.shown.first().endsWith(u" / 2024"),
             qPrintable(rig.boxes.shown.first()));
    // Both content and order are the original ones, so the table was not left partly rewritten
    // either.
    QCOMPARE(rig.stored(2), (QStringList{"Office|111", "Depot|222"}));
    // The edits are still there to be mended.
    QCOMPARE(form.grdModem.TextMatrix(1, 1), QStringLiteral("Store"));
}

// The Yes row loses one site and the No row none; the LAN site must survive in both.
void SiteDirectoryTest::deleteRemovesOnlyTheSelectedSite_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("Yes") << Answer::Yes << QStringList{"Office|111", "Depot|333"};
    QTest::newRow("No") << Answer::No << QStringList{"Office|111", "Office|222", "Depot|333"};
}

void SiteDirectoryTest::deleteRemovesOnlyTheSelectedSite()
{
    QFETCH(Answer, answer);
    QFETCH(QStringList, stored);
    // Two modem sites share the name Office and a LAN site has it as well. Deleting by name alone,
    // or without the kind, would remove too much.
    Rig rig({{"Office", "111", 2}, {"Office", "222", 2}, {"Depot", "333", 2}, {"Office", "1", 1}});
    LinkSetupForm& form = rig.open();
    QCOMPARE(rig.list(), (QStringList{"1|Depot|333", "2|Office|111", "3|Office|222"}));
    // Row 3 is the Office with 222. The selection is kept in the grid, so the temporary input
    // object may go away before Delete is pressed.
    GridInput(form.grdModem).click(3, 1);
    rig.boxes.answers = {answer};

    form.cmdDelete_Click();
    // The box gives the number along with the name, since the name alone would not tell the two
    // Office sites apart.
    QCOMPARE(rig.boxes.shown, QStringList{"2243 : Office\n\r2244 : 222\n\r\n\r2245 / 2246"});
    QCOMPARE(rig.stored(2), stored);
    QCOMPARE(rig.stored(1), QStringList{"Office|1"});
    QCOMPARE(rig.list().size(), stored.size());
}

// Deleting writes to the store without waiting for OK, but only when the deleted site is the saved
// current one. The emptied value stays present, as "RMTTELNO=", and the value of the other kind is
// untouched.
void SiteDirectoryTest::deletingTheSavedCurrentSiteForgetsItAtOnce_data()
{
    QTest::addColumn<LinkKind>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("registry");
    QTest::addColumn<QString>("current");
    // The list: 1 Depot, 2 Office (current and saved).
    QTest::newRow("modem, the current site")
        << LinkKind::Modem << 2 << QStringList{"RMTTELNO=", "IP_ADDR=10.0.0.1"} << "";
    QTest::newRow("LAN, the current site")
        << LinkKind::Lan << 2 << QStringList{"RMTTELNO=111", "IP_ADDR="} << "";
    QTest::newRow("modem, another site")
        << LinkKind::Modem << 1 << QStringList{"RMTTELNO=111", "IP_ADDR=10.0.0.1"} << "Office";
}

void SiteDirectoryTest::deletingTheSavedCurrentSiteForgetsItAtOnce()
{
    QFETCH(LinkKind, kind);
    QFETCH(int, row);
    QFETCH(QStringList, registry);
    QFETCH(QString, current);
    Rig rig(officeAndDepot(), kind);
    rig.state.gRemoteTelNo = QStringLiteral("111");
    rig.state.gIpAddr = QStringLiteral("10.0.0.1");
    Settings::write(rig.store, Settings::kCommSetup, QStringLiteral("RMTTELNO"),
                    QStringLiteral("111"));
    Settings::write(rig.store, Settings::kCommSetup, QStringLiteral("IP_Addr"),
                    QStringLiteral("10.0.0.1"));
    LinkSetupForm& form = rig.open();
    QCOMPARE(form.siteName(), QStringLiteral("Office"));

    GridInput(form.grdModem).click(row, 1);
    // No answer is queued, so the question gets the default Yes.
    form.cmdDelete_Click();
    QCOMPARE(rig.registry(), registry);
    QCOMPARE(form.siteName(), current);
    // Picks the number that belongs to the kind shown. It must be emptied together with the site
    // in the form, or a later load would look for a site that no longer exists.
    const QString& saved = kind == LinkKind::Modem ? rig.state.gRemoteTelNo : rig.state.gIpAddr;
    QCOMPARE(saved.isEmpty(), current.isEmpty());
    // The selected row is gone, so the buttons that act on a selection have to be disabled until
    // the next click.
    QVERIFY(!form.deleteEnabled() && !form.applyEnabled());
}

// Sends a name with an apostrophe through Add, the duplicate check, Find, Update and Delete in
// turn, with a similar name beside it that must stay unharmed.
void SiteDirectoryTest::apostrophesAreJustNames()
{
    Rig rig({{"Obrien", "100", 2}});
    LinkSetupForm& form = rig.open();
    // The question about making the site current gets the default Yes, which is why O'Brien is the
    // current site below.
    rig.addSite(QStringLiteral("O'Brien"), QStringLiteral("555"));
    QCOMPARE(rig.stored(2), (QStringList{"Obrien|100", "O'Brien|555"}));
    QCOMPARE(form.siteName(), QStringLiteral("O'Brien"));

    // The name is found again as it is, not as part of a statement.
    rig.boxes.take();
    rig.boxes.answers = {Answer::No};
    rig.addSite(QStringLiteral("o'brien"), QStringLiteral("556"));
    // The duplicate question proves that o'brien was matched with O'Brien. Had the look-up missed
    // it, the site would have been added and a different box shown.
    QCOMPARE(rig.boxes.take(), QStringList{"2002\r\n2004 / 2003"});
    rig.findAnswer = QStringLiteral("o'b");
    rig.boxes.answers = {Answer::No};
    form.cmdFind_Click();
    QCOMPARE(form.grdModem.TextMatrix(form.grdModem.Row(), 1), QStringLiteral("O'Brien"));

    rig.editList(form.grdModem.Row(), 2, QStringLiteral("557"));
    form.cmdUpdate_Click();
    // O'Brien now comes first because Update stores the list order, and the apostrophe sorts
    // before the letter b.
    QCOMPARE(rig.stored(2), (QStringList{"O'Brien|557", "Obrien|100"}));
    // The current site was found again by its name, so the form shows the new number.
    QCOMPARE(form.siteNumber(), QStringLiteral("557"));

    rig.boxes.answers = {Answer::Yes};
    GridInput(form.grdModem).click(1, 1);
    form.cmdDelete_Click();
    QCOMPARE(rig.stored(2), QStringList{"Obrien|100"});
}

// OK stores just the values that the chosen kind uses. The expected lists are complete, so a value
// written for another kind fails the comparison.
void SiteDirectoryTest::okWritesTheKindsValues_data()
{
    QTest::addColumn<LinkKind>("kind");
    QTest::addColumn<QStringList>("registry");
    QTest::newRow("direct") << LinkKind::DirectSerial
                            << QStringList{"LINKKIND=0", "COMPORT=3", "BAUDRATE=9600",
                                           "COMDEVICE3=/dev/ttyUSB0"};
    QTest::newRow("modem") << LinkKind::Modem
                           << QStringList{"LINKKIND=1",
                                          "COMPORT=3",
                                          "BAUDRATE=9600",
                                          "RMTTELNO=111",
                                          "SELECTMODEM=Hayes ACCURA External V.92",
                                          "COMDEVICE3=/dev/ttyUSB0"};
    // LINKKIND is 1 for a modem and 2 for a LAN, the reverse of the kind column in the directory.
    // The two numberings must not be mixed.
    QTest::newRow("LAN") << LinkKind::Lan
                         << QStringList{"LINKKIND=2", "IP_ADDR=10.0.0.1", "TCP_PORT=6000",
                                        "FILE_PORT=6003"};
}

void SiteDirectoryTest::okWritesTheKindsValues()
{
    QFETCH(LinkKind, kind);
    QFETCH(QStringList, registry);
    // The form opens as a modem link in each case and is switched just before OK, so the choices
    // made before the switch have to survive it.
    Rig rig(officeAndDepot(), LinkKind::Modem);
    rig.state.gRemoteTelNo = QStringLiteral("111");
    rig.state.gIpAddr = QStringLiteral("10.0.0.1");
    LinkSetupForm& form = rig.open();
    // The choose methods take an index from 0, so 2 is COM 3. Likewise index 3 of the speeds is
    // 9600 and index 0 is 1200.
    form.choosePort(2);
    form.chooseSpeed(3);
    form.chooseModem(1);
    // The device belongs to the port chosen at that moment, so it is stored as COMDEVICE3. The
    // blanks around it are removed.
    form.chooseDevice(QStringLiteral(" /dev/ttyUSB0 "));
    form.chooseTcpPort(6000);
    form.chooseFilePort(6003);
    form.optLink_Click(kind);

    form.cmdOk_Click();
    QCOMPARE(rig.registry(), registry);
    QCOMPARE(rig.state.gLinkKind, kind);
    const bool serial = kind != LinkKind::Lan;
    // For a LAN link the serial choices are dropped: the state keeps port 1 and 19200 as the rig
    // set them.
    QCOMPARE(rig.state.gComPort, serial ? 3 : 1);
    QCOMPARE(rig.state.gBaudRate, serial ? 9600 : 19200);
    QCOMPARE(rig.state.gBaudRateShown, rig.state.gBaudRate);
    QCOMPARE(rig.state.gSelectModem, kind == LinkKind::Modem
                                         ? QStringLiteral("Hayes ACCURA External V.92")
                                         : Settings::kDefaultModem);
}

// A port, speed or model that the boxes do not offer shows as index -1, with its own text for port
// and speed. Opening and pressing OK must not replace it with an entry from the box.
void SiteDirectoryTest::storedValuesOutsideTheBoxesAreKept()
{
    Rig rig;
    rig.state.gComPort = 20;
    rig.state.gBaudRate = rig.state.gBaudRateShown = 57600;
    rig.state.gSelectModem = QStringLiteral("Bench modem");
    LinkSetupForm& form = rig.open();
    QCOMPARE(std::pair(form.portIndex(), form.portText()), std::pair(-1, QStringLiteral("COM 20")));
    QCOMPARE(std::pair(form.speedIndex(), form.speedText()),
             std::pair(-1, QStringLiteral("57600")));
    QCOMPARE(form.modemIndex(), -1);

    // Closing raises no question, so an index of -1 is not mistaken for a change.
    form.cmdClose_Click();
    QVERIFY(rig.boxes.shown.isEmpty());
    form.cmdOk_Click();
    QCOMPARE(rig.registry(), (QStringList{"LINKKIND=1", "COMPORT=20", "BAUDRATE=57600",
                                          "RMTTELNO=", "SELECTMODEM=Bench modem"}));
}

// The form keeps a device for each port while it is open, and switching ports brings back what was
// chosen for that one.
void SiteDirectoryTest::eachComPortShowsItsOwnDevice()
{
    Rig rig;
    const QString section = Settings::sectionKey(Settings::kCommSetup);
    rig.store.SetRegistryValue(section, QStringLiteral("COMDEVICE2"),
                               QStringLiteral("/dev/ttyACM0"));
    rig.store.SetRegistryValue(section, QStringLiteral("TCP_PORT"), QStringLiteral("5100"));
    LinkSetupForm& form = rig.open();
    // COM 1 has no stored device and falls back to /dev/ttyS0. In the same way the file port below
    // falls back to 5003, while the TCP port comes from the store.
    QCOMPARE(form.device(), QStringLiteral("/dev/ttyS0"));
    QCOMPARE(std::pair(form.tcpPort(), form.filePort()), std::pair(quint16(5100), quint16(5003)));
    form.choosePort(1);
    QCOMPARE(form.device(), QStringLiteral("/dev/ttyACM0"));
    // Back to the port's own device: the value is emptied, as files without it read.
    form.chooseDevice(QStringLiteral("/dev/ttyS1"));
    form.choosePort(0);
    form.chooseDevice(QStringLiteral("/dev/ttyUSB1"));
    QCOMPARE(form.device(), QStringLiteral("/dev/ttyUSB1"));
    form.choosePort(1);
    QCOMPARE(form.device(), QStringLiteral("/dev/ttyS1"));
    form.cmdOk_Click();
    QCOMPARE(rig.store.GetRegistryValue(section, QStringLiteral("COMDEVICE1")),
             std::optional(QStringLiteral("/dev/ttyUSB1")));
    // The value must exist and be empty. A missing value would give an empty optional and fail the
    // comparison.
    QCOMPARE(rig.store.GetRegistryValue(section, QStringLiteral("COMDEVICE2")),
             std::optional(QString()));
    // The link kind here is the rig's default, a modem, so OK leaves the TCP port as it was
    // stored.
    QCOMPARE(rig.store.GetRegistryValue(section, QStringLiteral("TCP_PORT")),
             std::optional(QStringLiteral("5100")));
}

// Close asks when something that OK would store differs from the present state. Yes then stores
// the full set of values for the kind, and No stores nothing.
void SiteDirectoryTest::closeAsksOnlyAboutWhatOkStores_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QStringList>("registry");
    QTest::newRow("nothing") << "" << Answer::Yes << false << QStringList{};
    // A changed model does not bring up the question by itself, although OK would store it, so
    // closing drops the choice.
    QTest::newRow("the modem model only") << "model" << Answer::Yes << false << QStringList{};
    // Add has already made the new site current in the state, so form and state agree and there is
    // nothing left to ask about.
    QTest::newRow("a site added and made current")
        << "add" << Answer::Yes << false << QStringList{};
    QTest::newRow("the kind, No") << "kind" << Answer::No << true << QStringList{};
    QTest::newRow("the speed, Yes")
        << "speed" << Answer::Yes << true
        << QStringList{"LINKKIND=1", "COMPORT=1", "BAUDRATE=1200", "RMTTELNO=111",
                       "SELECTMODEM=" + Settings::kDefaultModem};
    QTest::newRow("the port, No") << "port" << Answer::No << true << QStringList{};
    // The device was set for COM 2 while COM 1 is the chosen port, and it still counts as a
    // change. So COMDEVICE2 is stored next to COMPORT=1.
    QTest::newRow("the device, Yes") << "device" << Answer::Yes << true
                                     << QStringList{"LINKKIND=1",
                                                    "COMPORT=1",
                                                    "BAUDRATE=19200",
                                                    "RMTTELNO=111",
                                                    "SELECTMODEM=" + Settings::kDefaultModem,
                                                    "COMDEVICE2=/dev/ttyUSB0"};
    // OK does not store the LAN ports for a modem link, so changing them raises no question.
    QTest::newRow("the LAN ports on a modem link")
        << "tcp" << Answer::Yes << false << QStringList{};
    QTest::newRow("the current site, No") << "apply" << Answer::No << true << QStringList{};
}

void SiteDirectoryTest::closeAsksOnlyAboutWhatOkStores()
{
    QFETCH(QString, change);
    QFETCH(Answer, answer);
    QFETCH(bool, asked);
    QFETCH(QStringList, registry);
    Rig rig(officeAndDepot());
    rig.state.gRemoteTelNo = QStringLiteral("111");
    LinkSetupForm& form = rig.open();
    if (change == u"model") {
        form.chooseModem(2);
    } else if (change == u"add") {
        rig.addSite(QStringLiteral("Store"), QStringLiteral("333"));
        // Checks the box from Add and removes it, so the comparison after Close sees what Close
        // raised.
        QCOMPARE(rig.boxes.take(), QStringList{"2001 / "});
    } else if (change == u"kind") {
        form.optLink_Click(LinkKind::Lan);
    } else if (change == u"speed") {
        form.chooseSpeed(0);
    } else if (change == u"port") {
        form.choosePort(1);
    } else if (change == u"device") {
        // Goes to COM 2 to set its device and back to COM 1, so the device is the one difference
        // left and not the port.
        form.choosePort(1);
        form.chooseDevice(QStringLiteral("/dev/ttyUSB0"));
        form.choosePort(0);
    } else if (change == u"tcp") {
        form.chooseTcpPort(6000);
    } else if (change == u"apply") {
        // Row 1 is Depot with 222, while the current site is Office with 111, so applying it makes
        // a real difference.
        GridInput(form.grdModem).click(1, 1);
        form.cmdSelect_Click();
    }
    // Queued after the change, because adding a site asks a question of its own that would use up
    // the answer.
    rig.boxes.answers = {answer};

    form.cmdClose_Click();
    QCOMPARE(rig.boxes.shown, asked ? QStringList{"2010 / 2011"} : QStringList{});
    QCOMPARE(rig.registry(), registry);
    // Holds for each row: where Yes stores the values, the model is still the default one, and the
    // changed model is dropped on closing.
    QCOMPARE(rig.state.gSelectModem, Settings::kDefaultModem);
}

VARNIK_TEST_GUILESS_MAIN(SiteDirectoryTest)
} // namespace site_directory_test
#include "site_directory_test.moc"
