// The link setup dialog on screen: opened through the main window's entry
// point, and its controls following its form.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "support/test_main.h"

#include "link/link_setup_dialog.h"
#include "platform/grid/grid_view.h"
#include "platform/settings/registry_store.h"
#include "shell/program_databases.h"
#include "shell/settings.h"
#include "shell/shell_services.h"
#include "shell/user_messages.h"

namespace link_setup_dialog_test {

namespace {

// Message boxes recorded as their texts and answered Yes or OK.
class YesBoxes : public UserMessages
{
public:
    // In these tests a text is its own number, so the list tells which messages were shown and in
    // what order.
    QStringList shown;
    // Returns at once, so no box waits for a user. Any question with more than an OK button gets
    // Yes, which means the tests see the confirmed path and not the declined one.
    Answer show(const QString& text, const QString&, Icon, Buttons buttons) override
    {
        shown << text;
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    }
};

// A state with the modem kind chosen, its texts as their numbers, and a link
// database with a modem site and a LAN site, all in a temporary folder.
struct Setup
{
    // The folder must stay the first member. The store is built from its path, and members are
    // destroyed in reverse order, so the store and the state with its database go before the
    // folder is removed.
    QTemporaryDir dir;
    AppState state;
    RegistryStore store{dir.path()};

    Setup()
    {
        // Each text reads as its own number, so a title or message can be checked without any
        // language file.
        for (int number = 190; number <= 219; ++number)
            state.gLangTexts.insert(number, 0, QString::number(number));
        for (const int number : {2001, 8344})
            state.gLangTexts.insert(number, 0, QString::number(number));
        // qFatal ends the whole test program, so no test goes on with half a state.
        if (auto opened = openLinkInfo(state, dir.filePath(QStringLiteral("LinkInfo.mdb")));
            !opened)
            qFatal("%s", qPrintable(opened.error().message));
        // The column names mislead: address holds the name of the site, and port its telephone
        // number or IP address. Kind 2 is listed under the modem and kind 1 under the LAN.
        for (const auto& [name, number, kind] :
             {std::tuple("Office", "111", 2), std::tuple("Depot", "10.0.0.2", 1)})
            if (!state.gLinkInfoDb.insertRow(QStringLiteral("comm_info"),
                                             {{QStringLiteral("address"), name},
                                              {QStringLiteral("port"), number},
                                              {QStringLiteral("kind"), kind}}))
                qFatal("site not stored");
        state.gLinkKind = LinkKind::Modem;
        // Only the number is set here. It matches the Office row, which is where the dialog gets
        // the name it shows.
        state.gRemoteTelNo = QStringLiteral("111");
        state.gComPort = 1;
        state.gBaudRate = state.gBaudRateShown = 19200;
        state.gSelectModem = Settings::kDefaultModem;
    }
};

void clickCell(GridView& view, int row, int col)
{
    // The click goes to the viewport because the cells lie there and cellRect is given in its
    // coordinates. The cell has to be in view for the click to reach it.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cellRect(row, col).center());
}

} // namespace

class LinkSetupDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void opensThroughItsEntryPoint();
    void windowFollowsItsForm();
};

void LinkSetupDialogTest::opensThroughItsEntryPoint()
{
    Setup setup;
    ShellServices services;
    installLinkSetup(services, setup.state, setup.store, nullptr);

    QString title;
    QString siteShown;
    // showLinkSetup blocks until the dialog is closed, so the look at the dialog is queued
    // beforehand and runs inside the dialog's own event loop. The texts are copied out because the
    // checks come after it has closed.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<LinkSetupDialog*>(QApplication::activeModalWidget());
        // With no such dialog the texts stay empty and the comparison of the title fails.
        if (!dialog)
            return;
        title = dialog->windowTitle();
        siteShown = dialog->siteNameLabel()->text();
        dialog->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    });
    // Nothing changed, so Close must not ask; a box it showed is closed here
    // so that the test ends.
    QString stray;
    // If the Close button leads to a question, the call below would wait for good. After 5 seconds
    // the guard closes whatever is modal and keeps its class name for the failure message.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [&stray] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            stray = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    guard.start(5000);

    services.showLinkSetup();
    QCOMPARE(title, QStringLiteral("190"));
    QCOMPARE(siteShown, QStringLiteral("Office"));
    QVERIFY2(stray.isEmpty(), qPrintable(stray));
    QVERIFY(!QApplication::activeModalWidget());
}

void LinkSetupDialogTest::windowFollowsItsForm()
{
    Setup setup;
    // Set before the dialog is made, since it reads the state as it opens. 57600 is not in the
    // speed list, so no entry is selected and the value appears as placeholder text instead.
    setup.state.gBaudRateShown = 57600;
    YesBoxes boxes;
    LinkSetupDialog dialog(setup.state, setup.store, boxes);
    dialog.show();
    // Clicks and keys go to real positions on screen, so the window has to be exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QVERIFY(dialog.kindButton(LinkKind::Modem)->isChecked());
    QCOMPARE(dialog.speedBox()->currentIndex(), -1);
    QCOMPARE(dialog.speedBox()->placeholderText(), QStringLiteral("57600"));
    QCOMPARE(dialog.portBox()->currentText(), QStringLiteral("COM 1"));
    QCOMPARE(dialog.siteNumberLabel()->text(), QStringLiteral("111"));
    // Every control shows whole.
    QVERIFY(dialog.height() >= dialog.sizeHint().height());

    // The device of COM 1, which another device typed in replaces; the LAN's
    // ports wait for the LAN.
    QCOMPARE(dialog.deviceBox()->currentText(), QStringLiteral("/dev/ttyS0"));
    QVERIFY(dialog.deviceBox()->isEnabled() && !dialog.tcpPortBox()->isEnabled());
    QLineEdit* device = dialog.deviceBox()->lineEdit();
    device->selectAll();
    QTest::keyClicks(device, QStringLiteral("/dev/ttyUSB0"));
    QTest::keyClick(device, Qt::Key_Return);
    QCOMPARE(dialog.form().device(), QStringLiteral("/dev/ttyUSB0"));
    // A changed device alone does not enable the site commands; that takes a chosen row, as the
    // next step shows.
    QVERIFY(!dialog.applyButton()->isEnabled() && !dialog.findButton()->isEnabled());

    // A site row clicked in the list offers the site commands.
    clickCell(*dialog.siteList(), 1, 1);
    QVERIFY(dialog.applyButton()->isEnabled() && dialog.deleteButton()->isEnabled());

    dialog.kindButton(LinkKind::Lan)->click();
    QCOMPARE(dialog.form().kind(), LinkKind::Lan);
    QVERIFY(!dialog.portBox()->isEnabled() && !dialog.speedBox()->isEnabled() &&
            !dialog.modemBox()->isEnabled() && !dialog.deviceBox()->isEnabled());
    QVERIFY(dialog.tcpPortBox()->isEnabled() && dialog.filePortBox()->isEnabled());
    // The state sets no LAN ports, so these are the defaults.
    QCOMPARE(std::pair(dialog.tcpPortBox()->value(), dialog.filePortBox()->value()),
             std::pair(5000, 5003));
    dialog.tcpPortBox()->setValue(6000);
    QCOMPARE(dialog.form().tcpPort(), quint16(6000));
    // Changing the kind has dropped the chosen row, and a new port does not bring the site
    // commands back.
    QVERIFY(!dialog.applyButton()->isEnabled());
    QCOMPARE(dialog.form().grdModem.TextMatrix(1, 1), QStringLiteral("Depot"));
    // The number 111 belongs to the modem and must not appear as a LAN address.
    QVERIFY(dialog.siteNumberLabel()->text().isEmpty());

    // The entry row on screen: the address cell shows the mask as it is
    // typed, and Enter adds the site.
    GridView& entry = *dialog.entryRow();
    clickCell(entry, 0, 1);
    QTest::keyClicks(&entry, QStringLiteral("Store"));
    clickCell(entry, 1, 1);
    // The first key goes to the grid, which opens the editor and passes the key on. The editor can
    // be fetched only after that, and the 0 is already the first digit of the address.
    QTest::keyClicks(&entry, QStringLiteral("0"));
    auto* editor = qobject_cast<QLineEdit*>(entry.editorWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("10.0.0.3"));
    QCOMPARE(editor->text(), QStringLiteral("010.0  .0  .3  "));
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, QStringLiteral("003"));
    QCOMPARE(editor->text(), QStringLiteral("010.0  .0  .003"));
    // From the end at 15, six steps lead to position 9, just behind the 0 of the third group.
    // Delete finds a blank there and must not pull the last group forward; 00 then fills places 9
    // and 10.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, QStringLiteral("00"));
    QCOMPARE(editor->text(), QStringLiteral("010.0  .000.003"));
    // The second group covers places 4 to 6 and has its 0 at 4, so typing at 5 fills the two
    // blanks.
    editor->setCursorPosition(5);
    QTest::keyClicks(editor, QStringLiteral("00"));
    QCOMPARE(editor->text(), QStringLiteral("010.000.000.003"));

    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(boxes.shown, QStringList{"2001"});
    QCOMPARE(dialog.siteNameLabel()->text(), QStringLiteral("Store"));
    QCOMPARE(dialog.siteNumberLabel()->text(), QStringLiteral("10.0.0.3"));
    // The heading, Depot and the new Store.
    QCOMPARE(dialog.form().grdModem.Rows(), 3);
    // Enter has closed the editor, so the pointer fetched above must not be used from here on.
    QVERIFY(!entry.editorWidget());
}

VARNIK_TEST_MAIN(LinkSetupDialogTest)
} // namespace link_setup_dialog_test
#include "link_setup_dialog_test.moc"
