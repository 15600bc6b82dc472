/*
 * Checks the rules that turn the shell's state, user mode, system kind, link kind and country into
 * control settings, reasons for greyed commands, version tags and status texts. The tests of
 * control settings pass the list from uiSettings through outcome(), which folds it into one
 * character per row of kRows, so an expectation is either a whole string or a single cell looked
 * up by its row. Each test function builds a fresh AppState and sets just the fields its rule
 * reads, so nothing carries over from one data row to the next. The functions under test take and
 * return plain values, which is why a main without a GUI is enough.
 */
#include <QtTest>

#include "support/test_main.h"

#include "shell/app_state.h"
#include "shell/ui_state.h"

namespace ui_states_test {

namespace {

// Every control and property the state table names, in the table's order.
const QList<std::pair<UiControl, UiProperty>> kRows = {
    {UiControl::mnuCard, UiProperty::Enabled},
    {UiControl::mnuReport, UiProperty::Visible},
    {UiControl::mnuReport, UiProperty::Enabled},
    {UiControl::FileNew, UiProperty::Enabled},
    {UiControl::FileOpen, UiProperty::Enabled},
    {UiControl::FileClose, UiProperty::Enabled},
    {UiControl::FileSaveAs, UiProperty::Enabled},
    {UiControl::FilePrint, UiProperty::Enabled},
    {UiControl::LinkOnLine, UiProperty::Visible},
    {UiControl::LinkOffLine, UiProperty::Visible},
    {UiControl::LinkDownload, UiProperty::Enabled},
    {UiControl::LinkUpload, UiProperty::Enabled},
    {UiControl::LinkSetup, UiProperty::Enabled},
    {UiControl::LinkModemTest, UiProperty::Enabled},
    {UiControl::OptImport, UiProperty::Enabled},
    {UiControl::OptFileUpload, UiProperty::Enabled},
    {UiControl::OptConversion, UiProperty::Enabled},
    {UiControl::OptLanguage, UiProperty::Enabled},
    {UiControl::HelpConversionLog, UiProperty::Enabled},
    {UiControl::RptDidTranslation, UiProperty::Enabled},
    {UiControl::tbNew, UiProperty::Enabled},
    {UiControl::tbOpen, UiProperty::Enabled},
    {UiControl::tbClose, UiProperty::Enabled},
    {UiControl::tbChange, UiProperty::Enabled},
    {UiControl::tbOnline, UiProperty::Enabled},
    {UiControl::tbOffline, UiProperty::Enabled},
    {UiControl::tbUpload, UiProperty::Enabled},
    {UiControl::tbDownload, UiProperty::Enabled},
    {UiControl::tbCard, UiProperty::Enabled},
    {UiControl::tbProgram, UiProperty::Enabled},
    {UiControl::tbSetup, UiProperty::Enabled},
    {UiControl::tbSeparator22, UiProperty::Visible},
    {UiControl::tbCustomer, UiProperty::Visible},
    {UiControl::tbCustomer, UiProperty::Enabled},
    {UiControl::picForm, UiProperty::Enabled},
};

// The result of a state change as one character per row of kRows:
// 1 on/shown, 0 off/hidden, - untouched. Later settings win.
QString outcome(const QList<UiSetting>& settings)
{
    // Starting with '-' in each cell is what lets a test tell a control that was left alone from
    // one that was switched off.
    QString cells(kRows.size(), u'-');
    for (const UiSetting& setting : settings) {
        // Both halves of the pair must match, so the Report menu has two cells: row 1 for shown
        // and row 2 for enabled.
        const qsizetype row = kRows.indexOf(std::make_pair(setting.control, setting.property));
        // A setting whose control and property have no row in kRows is dropped without a failure.
        // A control newly handled by uiSettings is therefore tested only once it gets a row, and a
        // row added in the middle shifts the expected strings below.
        if (row >= 0)
            cells[row] = setting.value ? u'1' : u'0';
    }
    return cells;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data has added,
// and just once where there is no such slot.
class UiStatesTest : public QObject
{
    Q_OBJECT

private slots:
    void controlsByStateAndMode_data();
    void controlsByStateAndMode();
    void adminNeverLetsAStateTouchWhatTheModeSet();
    void greyedCommandsSayWhatToDoFirst_data();
    void greyedCommandsSayWhatToDoFirst();
    void programFileUploadRule_data();
    void programFileUploadRule();
    void customerButtonAndDidTranslationRules_data();
    void customerButtonAndDidTranslationRules();
    void systemLetters_data();
    void systemLetters();
    void versionTag_data();
    void versionTag();
    void statusPanels_data();
    void statusPanels();
};

// A dash in these strings is a result too, not a separator. SUPER leaves positions 2, 19 and 33
// (Report enabled, DID, customer button enabled) untouched, while ADMIN leaves only DID untouched,
// and not with a file open. Started and Closed have equal strings within each mode: closing a file
// must bring back the look the shell started with.
void UiStatesTest::controlsByStateAndMode_data()
{
    QTest::addColumn<UserMode>("mode");
    QTest::addColumn<UiState>("state");
    QTest::addColumn<QString>("controls");
    // One character per control, in the order of kRows: mnuCard, Report shown,
    // Report enabled, New, Open, Close, Save As, Print, On-Line shown, Off-Line
    // shown, Download, Upload, Comm Setup, Modem Test, Import, File Upload,
    // Conversion, Language, Conversion log, DID, buttons 1 2 3 5 7 8 10 11 13
    // 15 16, button 22 shown, 23 shown, 23 enabled, the tree panel.
    // (System kind 5, no card 41, country 0.)
    QTest::newRow("SUPER started")
        << UserMode::Super << UiState::Started << "00-1100010001101110-1100100001100-0";
    QTest::newRow("SUPER file open")
        << UserMode::Super << UiState::FileOpen << "10-0011110001111001-0011100011100-1";
    QTest::newRow("SUPER closed") << UserMode::Super << UiState::Closed
                                  << "00-1100010001101110-1100100001100-0";
    // Positions 15 and 29, File Upload and the program button, are 0 here because kind 5 has no
    // card 41. The same two cells are 1 for SUPER in the other three states, where the card is not
    // asked for.
    QTest::newRow("SUPER on-line")
        << UserMode::Super << UiState::OnLine << "10-0000001110000000-0001011110000-1";
    // Compared with SUPER, ADMIN shows the Report menu and buttons 22 and 23, but New (positions 3
    // and 20) and the card entries (0 and 28) stay 0 in all four states.
    QTest::newRow("ADMIN started")
        << UserMode::Admin << UiState::Started << "0100100010001100010-010010000011100";
    QTest::newRow("ADMIN file open")
        << UserMode::Admin << UiState::FileOpen << "01100111100011100001001110000011101";
    QTest::newRow("ADMIN closed") << UserMode::Admin << UiState::Closed
                                  << "0100100010001100010-010010000011100";
    QTest::newRow("ADMIN on-line")
        << UserMode::Admin << UiState::OnLine << "0100000001110000000-000101110001101";
}

void UiStatesTest::controlsByStateAndMode()
{
    QFETCH(UserMode, mode);
    QFETCH(UiState, state);
    QFETCH(QString, controls);
    AppState app;
    app.gUserMode = mode;
    app.gSystemKind = 5;
    app.gCountryCode = 0;
    // The empty UiRuleInputs means no card 41. Comparing the whole string catches an unwanted
    // change in another control as well; to read a failure, count the position of the differing
    // character in kRows from 0.
    QCOMPARE(outcome(uiSettings(app, state, UiRuleInputs{})), controls);
}

// Later settings win, so a state that set the same control and property as the mode would silently
// undo what the mode forbids. The test compares each setting of the mode with each setting that
// the state adds after it.
void UiStatesTest::adminNeverLetsAStateTouchWhatTheModeSet()
{
    AppState app;
    app.gUserMode = UserMode::Admin;
    // State 0 yields the mode's settings alone. Their number marks where the state's part begins
    // in the longer lists, so the inner loop relies on uiSettings putting the mode's settings
    // first.
    const QList<UiSetting> modeOnly = uiSettings(app, UiState(0), {});
    for (UiState state : {UiState::Started, UiState::FileOpen, UiState::Closed, UiState::OnLine}) {
        const QList<UiSetting> all = uiSettings(app, state, {});
        for (const UiSetting& set : modeOnly)
            for (qsizetype i = modeOnly.size(); i < all.size(); ++i)
                QVERIFY(!(all.at(i).control == set.control && all.at(i).property == set.property));
    }
    // A state outside 1 to 4 applies the mode's settings and nothing else.
    QCOMPARE(uiSettings(app, UiState(5), {}), modeOnly);
}

// The reason depends on what blocks the command: an open file asks for closing it, the on-line
// state for going off-line, and a command closed to ADMIN names the user mode. A command that is
// enabled has no reason.
void UiStatesTest::greyedCommandsSayWhatToDoFirst_data()
{
    QTest::addColumn<UserMode>("mode");
    QTest::addColumn<UiState>("state");
    QTest::addColumn<UiControl>("control");
    QTest::addColumn<int>("text"); // 0: no reason given
    const int closeFile = 9966;
    const int goOffLine = 9967;
    const int superOnly = 9968;
    QTest::newRow("SUPER started, New on")
        << UserMode::Super << UiState::Started << UiControl::FileNew << 0;
    QTest::newRow("SUPER closed, language on")
        << UserMode::Super << UiState::Closed << UiControl::OptLanguage << 0;
    QTest::newRow("SUPER file open, New")
        << UserMode::Super << UiState::FileOpen << UiControl::FileNew << closeFile;
    QTest::newRow("SUPER file open, Open button")
        << UserMode::Super << UiState::FileOpen << UiControl::tbOpen << closeFile;
    QTest::newRow("SUPER file open, language")
        << UserMode::Super << UiState::FileOpen << UiControl::OptLanguage << closeFile;
    QTest::newRow("SUPER on-line, Open")
        << UserMode::Super << UiState::OnLine << UiControl::FileOpen << goOffLine;
    QTest::newRow("SUPER on-line, language")
        << UserMode::Super << UiState::OnLine << UiControl::OptLanguage << goOffLine;
    QTest::newRow("ADMIN started, New")
        << UserMode::Admin << UiState::Started << UiControl::FileNew << superOnly;
    // Two reasons could apply here, being on-line and being ADMIN. The user mode must win, because
    // going off-line would still leave New greyed for this user.
    QTest::newRow("ADMIN on-line, New button")
        << UserMode::Admin << UiState::OnLine << UiControl::tbNew << superOnly;
    QTest::newRow("ADMIN started, Open on")
        << UserMode::Admin << UiState::Started << UiControl::FileOpen << 0;
    QTest::newRow("ADMIN file open, Open")
        << UserMode::Admin << UiState::FileOpen << UiControl::FileOpen << closeFile;
    // Other greyed commands keep their plain tips.
    QTest::newRow("SUPER started, Close")
        << UserMode::Super << UiState::Started << UiControl::FileClose << 0;
}

void UiStatesTest::greyedCommandsSayWhatToDoFirst()
{
    QFETCH(UserMode, mode);
    QFETCH(UiState, state);
    QFETCH(UiControl, control);
    QFETCH(int, text);
    AppState app;
    app.gUserMode = mode;
    app.gSystemKind = 5;
    // An empty result is turned into 0 so that the table can hold a plain number for it; 0
    // therefore cannot serve as a real text number in these rows.
    QCOMPARE(greyedReasonText(app, state, control).value_or(0), text);
}

// The rows change one input at a time. Kind 5 depends on the card, kind 14 on the link not being a
// modem. Kinds 10 and 20 stay off even with a LAN link and a card 41, and kind 33 is on even by
// modem without one.
void UiStatesTest::programFileUploadRule_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<bool>("card41");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("kind 5 with a card 41") << 5 << LinkKind::DirectSerial << true << true;
    QTest::newRow("kind 5 without one") << 5 << LinkKind::DirectSerial << false << false;
    QTest::newRow("kind 14 by modem") << 14 << LinkKind::Modem << false << false;
    QTest::newRow("kind 14 by LAN") << 14 << LinkKind::Lan << false << true;
    QTest::newRow("kind 14 direct") << 14 << LinkKind::DirectSerial << false << true;
    QTest::newRow("kind 10") << 10 << LinkKind::Lan << true << false;
    QTest::newRow("kind 33") << 33 << LinkKind::Modem << false << true;
    QTest::newRow("kind 20") << 20 << LinkKind::Lan << true << false;
}

void UiStatesTest::programFileUploadRule()
{
    QFETCH(int, kind);
    QFETCH(LinkKind, link);
    QFETCH(bool, card41);
    QFETCH(bool, enabled);
    AppState app;
    app.gSystemKind = quint8(kind);
    app.gLinkKind = link;
    // The user mode is not set, so the expected values hold for the mode that a new AppState
    // starts in.
    const QString cells = outcome(uiSettings(app, UiState::OnLine, UiRuleInputs{card41}));
    // Only pairs listed in kRows may be asked for: indexOf gives -1 for others, which is no valid
    // position for cells.at().
    const auto row = [](UiControl c) {
        return kRows.indexOf(std::make_pair(c, UiProperty::Enabled));
    };
    // The menu entry and the toolbar button follow the same rule, so both are held against the one
    // expected value.
    QCOMPARE(cells.at(row(UiControl::OptFileUpload)), enabled ? u'1' : u'0');
    QCOMPARE(cells.at(row(UiControl::tbProgram)), enabled ? u'1' : u'0');
}

// The customer button needs country 23 together with an open file or a link; in the started state
// it is off even for country 23. DID is on with a file open unless the kind is 17.
void UiStatesTest::customerButtonAndDidTranslationRules_data()
{
    QTest::addColumn<UiState>("state");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("kind");
    // The columns hold characters rather than bools because '-' is a third possible answer.
    QTest::addColumn<QChar>("customer");
    QTest::addColumn<QChar>("did");
    QTest::newRow("file open, country 23")
        << UiState::FileOpen << 23 << 18 << QChar(u'1') << QChar(u'1');
    QTest::newRow("file open, other country")
        << UiState::FileOpen << 22 << 18 << QChar(u'0') << QChar(u'1');
    QTest::newRow("file open, kind 17")
        << UiState::FileOpen << 23 << 17 << QChar(u'1') << QChar(u'0');
    // Kind 17 would switch DID off with a file open. On-line the expected cell is '-', which shows
    // that the state does not set it at all and the earlier value remains.
    QTest::newRow("on-line keeps DID as it was")
        << UiState::OnLine << 23 << 17 << QChar(u'1') << QChar(u'-');
    QTest::newRow("started") << UiState::Started << 23 << 18 << QChar(u'0') << QChar(u'-');
}

void UiStatesTest::customerButtonAndDidTranslationRules()
{
    QFETCH(UiState, state);
    QFETCH(int, country);
    QFETCH(int, kind);
    QFETCH(QChar, customer);
    QFETCH(QChar, did);
    AppState app;
    // ADMIN is needed: for SUPER both cells read here are '-' in each row of the big table, so
    // neither rule would show.
    app.gUserMode = UserMode::Admin;
    app.gCountryCode = quint8(country);
    app.gSystemKind = quint8(kind);
    const QString cells = outcome(uiSettings(app, state, {}));
    QCOMPARE(cells.at(kRows.indexOf(std::make_pair(UiControl::tbCustomer, UiProperty::Enabled))),
             customer);
    QCOMPARE(
        cells.at(kRows.indexOf(std::make_pair(UiControl::RptDidTranslation, UiProperty::Enabled))),
        did);
}

void UiStatesTest::systemLetters_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("letter");
    // Some kinds share a letter, such as 1 and 9 with B or 5 and 13 with S. Kinds 0 and 37 are
    // expected to give V, the same as kind 17.
    const std::pair<int, const char*> letters[] = {
        {1, "B"},  {9, "B"}, {2, "E"},  {14, "E"}, {3, "H"},  {15, "H"}, {4, "M"}, {5, "S"},
        {13, "S"}, {8, "L"}, {12, "R"}, {16, "F"}, {17, "V"}, {0, "V"},  {37, "V"}};
    // The kind goes into the row name so that a failure says which one broke, for example "kind
    // 14".
    for (const auto& [kind, letter] : letters)
        QTest::addRow("kind %d", kind) << kind << QString::fromLatin1(letter);
}

void UiStatesTest::systemLetters()
{
    QFETCH(int, kind);
    QFETCH(QString, letter);
    QCOMPARE(systemLetter(kind), letter);
}

// The version number is the major version times 100 plus the minor one, so 303 reads 3.03 and 310
// reads 3.10, keeping its last zero. The letter is the one systemLetter gives for the kind, M for
// kind 4. The two leading blanks belong to the tag, which lets it follow a path or link text
// directly.
void UiStatesTest::versionTag_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("tag");
    QTest::newRow("current") << 4 << 303 << "  ( M3.03 )";
    QTest::newRow("two-digit minor") << 4 << 132 << "  ( M1.32 )";
    QTest::newRow("minor 10") << 1 << 310 << "  ( B3.10 )";
    QTest::newRow("minor 5 shows 05") << 17 << 205 << "  ( V2.05 )";
}

void UiStatesTest::versionTag()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(QString, tag);
    QCOMPARE(SystemVersionTag(kind, version), tag);
}

// The four expected panels are, in order, the link status, the path or link, the country and the
// system.
void UiStatesTest::statusPanels_data()
{
    QTest::addColumn<UiState>("state");
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QStringList>("panels"); // "<kept>" for an unchanged panel 2
    QTest::addColumn<QString>("device");     // of the serial line opened
    // The test passes "UK" and "Kind 4" in each row, yet the started state must show "none" for
    // both.
    QTest::newRow("started") << UiState::Started << LinkKind::DirectSerial << ""
                             << QStringList{"none", "nothing", "none", "none"} << "";
    // With a file open the tag carries the database version 303; the on-line rows below show the
    // system version 140 as M1.40.
    QTest::newRow("file open") << UiState::FileOpen << LinkKind::DirectSerial << ""
                               << QStringList{"off", "/f/site.wtq  ( M3.03 )", "UK", "Kind 4"}
                               << "";
    QTest::newRow("on-line direct")
        << UiState::OnLine << LinkKind::DirectSerial << ""
        << QStringList{"on", "DIRECT : COM 2 - 9600.8.None.1  ( M1.40 )", "UK", "Kind 4"} << "";
    QTest::newRow("on-line direct, the device named")
        << UiState::OnLine << LinkKind::DirectSerial << ""
        << QStringList{"on", "DIRECT : COM 2 (/dev/ttyUSB0) - 9600.8.None.1  ( M1.40 )", "UK",
                       "Kind 4"}
        << "/dev/ttyUSB0";
    // A site name is added after the tag behind a colon. The LAN row has an empty one and must end
    // with the tag, without a trailing colon.
    QTest::newRow("on-line modem, listed site")
        << UiState::OnLine << LinkKind::Modem << "Head office"
        << QStringList{"on", "MODEM : 0123  ( M1.40 ) : Head office", "UK", "Kind 4"} << "";
    QTest::newRow("on-line LAN, no site")
        << UiState::OnLine << LinkKind::Lan << ""
        << QStringList{"on", "LAN : 10.0.0.1  ( M1.40 )", "UK", "Kind 4"} << "";
    // No link text fits this value, so panel 2 gets no new text while the other three are still
    // set.
    QTest::newRow("unknown link kind keeps panel 2")
        << UiState::OnLine << LinkKind(7) << "" << QStringList{"on", "<kept>", "UK", "Kind 4"}
        << "";
}

void UiStatesTest::statusPanels()
{
    QFETCH(UiState, state);
    QFETCH(LinkKind, link);
    QFETCH(QString, site);
    QFETCH(QStringList, panels);
    QFETCH(QString, device);
    AppState app;
    // These short words take the place of the language table, so the expected panels can be
    // written out without loading a database.
    const std::pair<int, const char*> texts[] = {{6040, "none"}, {6041, "nothing"}, {6042, "off"},
                                                 {6043, "on"},   {6044, "DIRECT"},  {6045, "MODEM"},
                                                 {6046, "LAN"}};
    for (const auto& [number, text] : texts)
        app.gLangTexts.insert(number, 0, QString::fromLatin1(text));
    app.gSystemKind = 4;
    app.gDbVersion = 303;
    app.gSystemVersion = 140; // on-line the system's own version shows
    app.gOnLine = state == UiState::OnLine;
    app.gUserFilePath = QStringLiteral("/f/site.wtq");
    app.gLinkKind = link;
    app.gComPort = 2;
    app.gBaudRate = 9600;
    app.gSerialDevice = device;
    app.gRemoteTelNo = QStringLiteral("0123");
    app.gIpAddr = QStringLiteral("10.0.0.1");
    const auto got = statusTexts(app, state, QStringLiteral("UK"), QStringLiteral("Kind 4"), site);
    // This check must stay ahead of the comparisons: it ends the test on an empty result, which
    // they would otherwise dereference.
    QVERIFY(got.has_value());
    QCOMPARE(got->linkStatus, panels.at(0));
    QCOMPARE(got->pathOrLink.value_or(QStringLiteral("<kept>")), panels.at(1));
    QCOMPARE(got->country, panels.at(2));
    QCOMPARE(got->system, panels.at(3));
    // A state outside the known ones gives no texts at all, unlike an unknown link kind, which
    // only leaves panel 2 out.
    QVERIFY(!statusTexts(app, UiState(0), {}, {}, {}).has_value());
}

VARNIK_TEST_GUILESS_MAIN(UiStatesTest)
} // namespace ui_states_test
#include "ui_states_test.moc"
