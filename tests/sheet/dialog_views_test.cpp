/*
 * Drives the find dialog and the cell value popup with key events and checks the widgets together
 * with the models behind them. A test builds a model, hands it to a view along with the shared
 * texts in m_state, shows the view, sends keys and reads the outcome from the view's result, the
 * model or the grid. The picker test differs: offerCellValues() opens its own modal popup, which a
 * timer answers.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "support/test_main.h"

#include "platform/text/conversions.h"
#include "sheet/cell_selection_view.h"
#include "sheet/find_dialog.h"
#include "sheet/find_dialog_view.h"
#include "sheet/sheet_form.h"
#include "shell/app_state.h"
#include "shell/title_width.h"
#include "support/grid_fixture.h"
#include "support/shell_fakes.h"

namespace dialog_views_test {

using namespace Qt::StringLiterals;

namespace {

// The cursor starts on row 3 (Carol), column 2, so that a later position of row 2, column 1 can
// only come from a search that found Bob.
void fillStations(SheetForm& form)
{
    form.grdForm = gridOf(
        {u"PORT|NAME|STN"_s, u"101|Alice|2001"_s, u"102|Bob|2002"_s, u"103|Carol|2003"_s}, 1, 1);
    form.grdForm.Select(3, 2);
    form.txtMmc = u"100"_s;
}

QStringList labelTexts(const QWidget& form)
{
    QStringList texts;
    for (const QLabel* label : form.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

class DialogViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void findDialogSearchesOnEnterInTheTextBox();
    void popupIsWideEnoughForItsTitle();
    void popupSaysWhyItOpened();
    void popupKeys();
    void pickerPlacesThePopupBesideTheTreePanel();
    void leavingThePopupIsNoChoice();

private:
    AppState m_state;
};

// Qt Test calls this before each test function, so a text one test replaces, such as 160, is
// "Pick" again for the next.
void DialogViewsTest::init()
{
    m_state = AppState();
    const std::pair<int, const char16_t*> texts[] = {
        {160, u"Pick"},       {300, u"Search"},    {301, u"Column"}, {302, u"Find What"},
        {2013, u"Not Found"}, {2247, u"No data."}, {10000, u"None"},
    };
    for (const auto& [number, text] : texts)
        m_state.gLangTexts.insert(number, 0, QString::fromUtf16(text));
}

void DialogViewsTest::findDialogSearchesOnEnterInTheTextBox()
{
    SheetForm form;
    fillStations(form);
    ScriptedMessages messages;
    FindDialog model(form, m_state, messages);
    FindDialogView view(model, m_state);
    view.show();

    QCOMPARE(view.windowTitle(), u"Search"_s);
    QCOMPARE(labelTexts(view), (QStringList{u"Column"_s, u"Find What"_s}));
    QCOMPARE(view.findButton()->text(), u"Search"_s);
    QCOMPARE(view.columnBox()->currentText(), u"NAME"_s);
    QCOMPARE(view.focusWidget(), view.textBox());

    // Enter in the column list does not search.
    QTest::keyClicks(view.textBox(), u"bob"_s);
    QTest::keyClick(view.columnBox(), Qt::Key_Return);
    QVERIFY(view.isVisible());
    QVERIFY(messages.shown.isEmpty());

    // A miss keeps the dialog open with an empty text box.
    QTest::keyClicks(view.textBox(), u"by"_s);
    // The box still holds "bob" from before, so this searches for "bobby", which no name contains.
    QTest::keyClick(view.textBox(), Qt::Key_Return);
    QCOMPARE(messages.shown, QStringList{u"No data."_s});
    QVERIFY(view.isVisible());
    QCOMPARE(view.textBox()->text(), QString());
    QCOMPARE(form.grdForm.Row(), 3);

    // The miss emptied the box, so "BOB" is searched alone. It finds "Bob" on row 2, above the
    // starting row 3: neither letter case nor the cursor's place hides a match.
    QTest::keyClicks(view.textBox(), u"BOB"_s);
    QTest::keyClick(view.textBox(), Qt::Key_Return);
    QVERIFY(!view.isVisible());
    QCOMPARE(view.result(), int(QDialog::Accepted));
    QCOMPARE(form.grdForm.Row(), 2);
    QCOMPARE(form.grdForm.Col(), 1);
}

void DialogViewsTest::popupIsWideEnoughForItsTitle()
{
    // Replaces the short title from init(). The one entry, "201", is narrow, so the width has to
    // come from the title.
    m_state.gLangTexts.insert(160, 0, u"Select a Value"_s);
    CellSelection model;
    model.setCandidates({u"201"_s});
    CellSelectionView view(model, m_state);
    view.show();
    // The window manager would cut a longer title ("Se... ue").
    QVERIFY2(view.width() >= titleWidth(view), qPrintable(QString::number(view.width())));
}

// A list opened for a text the cell does not take says so above its
// entries, whole; the list keeps its room.
void DialogViewsTest::popupSaysWhyItOpened()
{
    CellSelection plain;
    plain.setCandidates({u"201"_s});
    CellSelectionView without(plain, m_state);
    without.show();
    QVERIFY(!without.findChild<QLabel*>(u"lblReason"_s));

    CellSelection model;
    model.setCandidates({u"201"_s});
    model.reason = u"MMC 705, row 3, column DESTINATION: \"1234\" is not an entry of this "
                   u"cell's list. Type the start of an entry, or pick one from the list."_s;
    CellSelectionView view(model, m_state);
    view.show();
    auto* reason = view.findChild<QLabel*>(u"lblReason"_s);
    QVERIFY(reason && reason->isVisible());
    QCOMPARE(reason->text(), model.reason);
    // heightForWidth() gives the height the wrapped text needs at the label's present width; a
    // lower label would cut its last lines.
    QVERIFY(reason->height() >= reason->heightForWidth(reason->width()));
    // Both popups list the same single entry, so a lower list here would mean that the label had
    // taken its room.
    QCOMPARE(view.list()->height(), without.list()->height());
}

void DialogViewsTest::popupKeys()
{
    CellSelection model;
    // The entries come out sorted as text, 1000, 201, 210, 300, and the row numbers below depend
    // on that order.
    model.setCandidates({u"300"_s, u"1000"_s, u"201"_s, u"210"_s});
    CellSelectionView view(model, m_state);
    view.show();
    QListWidget* list = view.list();
    QCOMPARE(view.windowTitle(), u"Pick"_s);
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(0)->text(), u"1000"_s);

    // The key jumps to the first entry starting with 2, which is 201 on row 1. Down then moves to
    // 210 on row 2, and Return takes it.
    QTest::keyClick(list, Qt::Key_2);
    QVERIFY(view.isVisible());
    QCOMPARE(list->currentRow(), 1);
    // The arrows stay with the list.
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(view.isVisible());
    QCOMPARE(model.lstCellItem.ListIndex(), 2);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!view.isVisible());
    QCOMPARE(model.choice(), u"210"_s);

    CellSelection other;
    other.setCandidates({u"201"_s});
    CellSelectionView closing(other, m_state);
    closing.show();
    QTest::keyClick(closing.list(), Qt::Key_2);
    // No entry starts with "2A", so this key closes the popup as rejected, and the 201 found by
    // the first key does not become the choice.
    QTest::keyClick(closing.list(), Qt::Key_A);
    QVERIFY(!closing.isVisible());
    QCOMPARE(closing.result(), int(QDialog::Rejected));
    QCOMPARE(other.choice(), QString());
}

void DialogViewsTest::pickerPlacesThePopupBesideTheTreePanel()
{
    QWidget mainWindow;
    mainWindow.setGeometry(50, 40, 800, 600);
    auto* treePanel = new QWidget(&mainWindow);
    treePanel->setGeometry(0, 30, 200, 500);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    QPoint placed;
    QPoint expected;
    // offerCellValues() returns only once the popup has closed, so the answer is queued beforehand
    // and runs in the popup's own event loop. The position is read before the keys go out, since
    // Space closes the popup.
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<CellSelectionView*>(QApplication::activeModalWidget());
        QVERIFY(popup);
        placed = popup->pos();
        const QPoint corner = treePanel->mapToGlobal(QPoint(0, 0));
        // The popup belongs 100 twips right of the 200 pixel wide panel and 1500 twips below its
        // top. With 1440 twips to the inch, 1500 make 100 pixels at 96 dpi.
        expected = {corner.x() + 200 + TextConv::twipsToPixels(100, popup->logicalDpiX()),
                    corner.y() + TextConv::twipsToPixels(1500, popup->logicalDpiY())};
        QTest::keyClick(popup->list(), Qt::Key_3);
        QTest::keyClick(popup->list(), Qt::Key_Space);
    });
    QtCellPicker picker(m_state, treePanel, &mainWindow);
    QString gCellSelectionText;

    const auto picked = offerCellValues(picker, {u"300"_s, u"201"_s}, gCellSelectionText);

    QCOMPARE(picked, std::optional<QString>(u"300"_s));
    QCOMPARE(placed, expected);
}

void DialogViewsTest::leavingThePopupIsNoChoice()
{
    CellSelection model;
    model.setCandidates({u"201"_s});
    CellSelectionView view(model, m_state);
    view.show();
    // The popup closes on losing activation, so it has to be active first; the window system
    // grants that with a delay, hence the wait.
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QTest::keyClick(view.list(), Qt::Key_2);

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));

    QVERIFY(!view.isVisible());
    QCOMPARE(view.result(), int(QDialog::Rejected));
    QCOMPARE(model.choice(), QString());
}

VARNIK_TEST_MAIN(DialogViewsTest)
} // namespace dialog_views_test
#include "dialog_views_test.moc"
