#include <QTemporaryDir>
#include <QtTest>

#include "support/test_main.h"

#include "platform/settings/registry_store.h"
#include "shell/app_state.h"
#include "shell/command_line.h"
#include "shell/settings.h"

namespace settings_test {

using namespace Settings;

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void firstRunWritesEveryDefaultAsText();
    void secondStartReadsThemBack();
    void emptyApprunWritesTheDefaultsAgain();
    void commSettingsReadingRules_data();
    void commSettingsReadingRules();
    void displaySettingsReadingRules_data();
    void displaySettingsReadingRules();
    void defaultStationPasscode_data();
    void defaultStationPasscode();
    void commandLine_data();
    void commandLine();
};

void SettingsTest::firstRunWritesEveryDefaultAsText()
{
    QTemporaryDir dir;
    RegistryStore store(dir.path());
    // A store without APPRUN counts as a first run; WriteDefaultSettings sets that value, so the
    // answer flips right after it.
    QVERIFY(isFirstRun(store));
    WriteDefaultSettings(store);
    QVERIFY(!isFirstRun(store));

    const struct
    {
        const QString& section;
        const char* name;
        // Numbers are stored as decimal text too. Colours are signed 32-bit values, so 0x8000000F
        // appears as -2147483633.
        const char* text;
    } expected[] = {
        {kFormDef, "APPRUN", "1"},
        {kFormDef, "MENUDISPLAY", "0"},
        {kFormDef, "IMPORT_FILE_PATH", ""},
        {kCommSetup, "BAUDRATE", "19200"},
        {kCommSetup, "COMPORT", "1"},
        {kCommSetup, "LINKKIND", "0"},
        {kCommSetup, "IP_ADDR", ""},
        {kCommSetup, "TCP_PORT", "5000"},
        {kCommSetup, "FILE_PORT", "5003"},
        {kCommSetup, "SELECTMODEM", "U.S. Robotics 56K Faxmodem"},
        {kOption, "FIXEDBACK", "-2147483633"},
        {kOption, "FIXEDFONT", "-2147483630"},
        {kOption, "FIELDBACK", "-2147483643"},
        {kOption, "FIELDFONT", "-2147483640"},
        {kOption, "ALTERCOLOR", "-2147483643"},
        {kOption, "ALTERNATE", "0"},
        {kOption, "STNPASSCODE", "8062"},
        {kOption, "TNTPASSCODE", "8062"},
    };
    for (const auto& e : expected) {
        const auto value =
            store.GetRegistryValue(sectionKey(e.section), QString::fromLatin1(e.name));
        // Must come before the value is dereferenced below; the second argument puts the setting's
        // name into the failure report.
        QVERIFY2(value.has_value(), e.name);
        QCOMPARE(*value, QString::fromLatin1(e.text));
    }
    // Written later by others, never by the first run.
    for (const char* name : {"USE_LANG", "USER_MODE"})
        QVERIFY(
            !store.GetRegistryValue(sectionKey(kFormDef), QString::fromLatin1(name)).has_value());
    // Stays missing rather than empty; reading it later still gives an empty number, as
    // secondStartReadsThemBack expects.
    QVERIFY(
        !store.GetRegistryValue(sectionKey(kCommSetup), QStringLiteral("RMTTELNO")).has_value());
}

void SettingsTest::secondStartReadsThemBack()
{
    QTemporaryDir dir;
    {
        // The inner scope destroys this store before the second one opens the same directory, so
        // the values must come from what was saved there.
        RegistryStore first(dir.path());
        WriteDefaultSettings(first);
    }
    RegistryStore second(dir.path());
    QVERIFY(!isFirstRun(second));
    AppState state;
    // Cleared first, so the 19200 expected below can only come from reading the store.
    state.gBaudRate = 0;
    ReadDisplaySettings(second, state);
    ReadCommSettings(second, state);
    QCOMPARE(state.gFunctionalTree, false);
    // The cast turns the unsigned constant into -2147483633, the number the first run wrote as
    // text.
    QCOMPARE(state.gFixedBackColor, qint32(0x8000000F));
    QCOMPARE(state.gFieldFontColor, qint32(0x80000008));
    QCOMPARE(state.gUseAlterColor, false);
    QCOMPARE(state.gBaudRate, 19200);
    // Reading BAUDRATE fills two fields, the rate in use and the rate shown, with the same number.
    QCOMPARE(state.gBaudRateShown, 19200);
    QCOMPARE(state.gComPort, qint16(1));
    QCOMPARE(state.gLinkKind, LinkKind::DirectSerial);
    QCOMPARE(state.gSelectModem, kDefaultModem);
    QCOMPARE(state.gIpAddr, QString());
    QCOMPARE(state.gRemoteTelNo, QString());
}

void SettingsTest::emptyApprunWritesTheDefaultsAgain()
{
    QTemporaryDir dir;
    RegistryStore store(dir.path());
    WriteDefaultSettings(store);
    // A rate other than the default makes it visible whether the second writing replaces existing
    // values.
    write(store, kCommSetup, QStringLiteral("BAUDRATE"), QStringLiteral("9600"));
    // An empty APPRUN has the same effect as a missing one.
    write(store, kFormDef, QStringLiteral("APPRUN"), QString());
    QVERIFY(isFirstRun(store));
    WriteDefaultSettings(store);
    // The defaults overwrite what is there instead of only filling gaps, so the 9600 is lost.
    QCOMPARE(read(store, kCommSetup, QStringLiteral("BAUDRATE")), QStringLiteral("19200"));
}

void SettingsTest::commSettingsReadingRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored"); // "<none>" for no value
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("modem");
    const QString modem = kDefaultModem;
    // The leading number counts and the rest is ignored, so "9600 baud" reads as 9600.
    QTest::newRow("baud then a word") << "BAUDRATE"
                                      << "9600 baud" << 9600 << 1 << 0 << modem;
    QTest::newRow("empty baud") << "BAUDRATE"
                                << "" << 19200 << 1 << 0 << modem;
    QTest::newRow("missing baud") << "BAUDRATE"
                                  << "<none>" << 19200 << 1 << 0 << modem;
    // Text without a leading number reads as 0. The default of 19200 is only for an empty or
    // missing value, as the two rows above show.
    QTest::newRow("baud of letters") << "BAUDRATE"
                                     << "fast" << 0 << 1 << 0 << modem;
    // A half rounds to the even neighbour: 2.5 goes down to 2, while 3.5 in the next row goes up
    // to 4.
    QTest::newRow("port halves to even") << "COMPORT"
                                         << "2.5" << 19200 << 2 << 0 << modem;
    QTest::newRow("port 3.5 to 4") << "COMPORT"
                                   << "3.5" << 19200 << 4 << 0 << modem;
    QTest::newRow("LAN link") << "LINKKIND"
                              << "2" << 19200 << 1 << 2 << modem;
    // 300 is held at the top of the byte range, 255; cutting off the high bits would have given 44
    // instead.
    QTest::newRow("link kind out of range kept in a byte") << "LINKKIND"
                                                           << "300" << 19200 << 1 << 255 << modem;
    // An empty name is replaced by the default modem; any other text, as in the next row, is kept.
    QTest::newRow("empty modem") << "SELECTMODEM"
                                 << "" << 19200 << 1 << 0 << modem;
    QTest::newRow("own modem") << "SELECTMODEM"
                               << "Hayes" << 19200 << 1 << 0 << "Hayes";
}

void SettingsTest::commSettingsReadingRules()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(int, baud);
    QFETCH(int, port);
    QFETCH(int, kind);
    QFETCH(QString, modem);
    QTemporaryDir dir;
    RegistryStore store(dir.path());
    if (stored != u"<none>")
        write(store, kCommSetup, name, stored);
    AppState state;
    ReadCommSettings(store, state);
    QCOMPARE(state.gBaudRate, baud);
    // Port and link kind have narrower types of their own, and QCOMPARE wants the same type on
    // both sides, hence the casts to int.
    QCOMPARE(int(state.gComPort), port);
    QCOMPARE(int(state.gLinkKind), kind);
    QCOMPARE(state.gSelectModem, modem);
}

void SettingsTest::displaySettingsReadingRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("functional");
    QTest::addColumn<bool>("alternate");
    QTest::addColumn<qint32>("fixedBack");
    QTest::newRow("MENUDISPLAY 1 is functional") << "MENUDISPLAY"
                                                 << "1" << true << false << qint32(0);
    // Only the number 1 selects the functional tree; other non-zero numbers such as 2 do not.
    QTest::newRow("MENUDISPLAY 2 is numeric") << "MENUDISPLAY"
                                              << "2" << false << false << qint32(0);
    QTest::newRow("ALTERNATE True") << "ALTERNATE"
                                    << "True" << false << true << qint32(0);
    // Unlike MENUDISPLAY, this switch takes -1 for true, and it understands the words True and
    // False as well.
    QTest::newRow("ALTERNATE -1") << "ALTERNATE"
                                  << "-1" << false << true << qint32(0);
    QTest::newRow("ALTERNATE False") << "ALTERNATE"
                                     << "False" << false << false << qint32(0);
    // A missing colour reads as 0, which is black; it does not fall back to the default the first
    // run writes.
    QTest::newRow("deleted colour is black") << "FIXEDBACK"
                                             << "<none>" << false << false << qint32(0);
    QTest::newRow("RGB colour") << "FIXEDBACK"
                                << "255" << false << false << qint32(255);
}

void SettingsTest::displaySettingsReadingRules()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(bool, functional);
    QFETCH(bool, alternate);
    QFETCH(qint32, fixedBack);
    QTemporaryDir dir;
    RegistryStore store(dir.path());
    // MENUDISPLAY lives in the form section, the other two names in the options section. Written
    // to the wrong section, a value would count as missing.
    if (stored != u"<none>")
        write(store, name == u"MENUDISPLAY" ? kFormDef : kOption, name, stored);
    AppState state;
    // A value that no row expects, so a colour left unread would show up.
    state.gFixedBackColor = 12345;
    ReadDisplaySettings(store, state);
    QCOMPARE(state.gFunctionalTree, functional);
    QCOMPARE(state.gUseAlterColor, alternate);
    QCOMPARE(state.gFixedBackColor, fixedBack);
}

void SettingsTest::defaultStationPasscode_data()
{
    QTest::addColumn<QString>("stored"); // "<none>" for no value
    QTest::addColumn<QString>("passcode");
    QTest::newRow("settings from before it") << "<none>"
                                             << "8062";
    // The text is trimmed before it is tested for emptiness, so a single blank leads to the
    // default.
    QTest::newRow("emptied") << " "
                             << "8062";
    QTest::newRow("the site's own, trimmed") << " 1357 "
                                             << "1357";
}

void SettingsTest::defaultStationPasscode()
{
    QFETCH(QString, stored);
    QFETCH(QString, passcode);
    QTemporaryDir dir;
    RegistryStore store(dir.path());
    if (stored != u"<none>") {
        write(store, kOption, QStringLiteral("STNPASSCODE"), stored);
        write(store, kOption, QStringLiteral("TNTPASSCODE"), stored);
    }
    AppState state;
    // Neither field may keep this start value; each row expects the reading to replace it, even
    // when nothing is stored.
    state.gDefaultStationPasscode = QStringLiteral("0000");
    state.gDefaultTenantPasscode = QStringLiteral("0000");
    ReadDisplaySettings(store, state);
    QCOMPARE(state.gDefaultStationPasscode, passcode);
    // The tenant passcode's default is read the same way.
    QCOMPARE(state.gDefaultTenantPasscode, passcode);
}

void SettingsTest::commandLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("mode"); // -1 not given, 0 SUPER, 1 ADMIN
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("fileDialog");
    QTest::addColumn<bool>("noWheel");
    QTest::newRow("nothing") << "" << -1 << false << false << false;
    QTest::newRow("admin") << "/mode:1" << 1 << false << false << false;
    QTest::newRow("super") << "/mode:0" << 0 << false << false << false;
    // Any digit but 0 becomes 1, so the column can only hold -1, 0 or 1.
    QTest::newRow("any non-zero digit is admin") << "/mode:7" << 1 << false << false << false;
    // The switch counts as given even when no digit follows, so the result is 0 and not -1; a
    // letter in the next row has the same effect.
    QTest::newRow("mode at the very end") << "/mode:" << 0 << false << false << false;
    QTest::newRow("a letter after mode") << "/mode:x" << 0 << false << false << false;
    // The search respects case, so none of these four words has an effect.
    QTest::newRow("exact case only")
        << "/MODE:1 /ON: /OFF mouse_no" << -1 << false << false << false;
    QTest::newRow("all together") << "/off MOUSE_NO /on: /mode:1" << 1 << true << true << true;
    // Switches are looked for anywhere in the line and need not stand as separate words.
    QTest::newRow("inside other text") << "x/on:y" << -1 << true << false << false;
}

void SettingsTest::commandLine()
{
    QFETCH(QString, line);
    QFETCH(int, mode);
    QFETCH(bool, online);
    QFETCH(bool, fileDialog);
    QFETCH(bool, noWheel);
    const CommandLine parsed = CommandLine::parseLine(line);
    // adminMode is optional, and -1 stands for its absence; this keeps "/mode:0" apart from a line
    // without the switch.
    QCOMPARE(parsed.adminMode.has_value() ? int(*parsed.adminMode) : -1, mode);
    QCOMPARE(parsed.goOnLine, online);
    QCOMPARE(parsed.openFileDialog, fileDialog);
    QCOMPARE(parsed.noMouseWheel, noWheel);
    // Arguments are joined into one line, the program name left out.
    const QStringList arguments =
        QStringList{QStringLiteral("varnik")} + line.split(u' ', Qt::SkipEmptyParts);
    // For the empty line the list holds only the program name, and the result must still be false.
    QCOMPARE(CommandLine::parse(arguments).goOnLine, online);
}

VARNIK_TEST_GUILESS_MAIN(SettingsTest)
} // namespace settings_test
#include "settings_test.moc"
