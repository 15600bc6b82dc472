// The key label dialog's model on a working file: labels and numbers got
// and put per station or key set, the buttons, the typed-label rules, the
// close question and the margins of Print.

#include <QtTest>

#include "support/test_main.h"

#include "key_label_fixture.h"
#include "platform/grid/grid_input.h"

namespace key_labels_test {

namespace {

QString blanks(int count)
{
    return QString(count, u' ');
}

// Row 0 of the grid holds the headings, so entry k - 1 of the list is the label of key k.
QStringList labelColumn(KeyLabels& labels)
{
    QStringList texts;
    for (int k = 1; k < labels.sheetRows(); ++k)
        texts << labels.labelGrid().TextMatrix(k, 1);
    return texts;
}

} // namespace

// Each test makes its own KeyLabelHarness, loads a KeyLabels from a filled sheet and checks the
// outcome in the table rows or through a second KeyLabels loaded afterwards. Messages come out of
// h.messages, where answers must be queued before the call that asks.
class KeyLabelsTest : public QObject
{
    Q_OBJECT

private slots:
    void emptyStationAddAllCopiesCentredStatus();
    void typedLabelIsCentredInElevenAndLoadsInFifteen();
    void typedLabelStopsAtElevenCharacters();
    void addCopiesTheSelectedRows_data();
    void addCopiesTheSelectedRows();
    void deleteAllAnsweredNoStillAsksOnClose();
    void numbersAreTrimmedAndEmptyIsNull();
    void keySetIsTheSelectorPosition();
    void putKeepsToItsOwnStation();
    void overlongTextRefusesTheWholePut_data();
    void overlongTextRefusesTheWholePut();
    void fileWithoutTheTableGetsItAtPut();
    void stationThatCannotBeFoundDoesNotOpen_data();
    void stationThatCannotBeFoundDoesNotOpen();
    void printNeedsBothMarginsAsNumbers_data();
    void printNeedsBothMarginsAsNumbers();
    void failedPrintKeepsTheOldMargins();
};

// Follows labels from the sheet to the table: the status text is made at load, addAll copies it
// into the label column, and put writes it without its centring blanks.
void KeyLabelsTest::emptyStationAddAllCopiesCentredStatus()
{
    KeyLabelHarness h;
    SheetForm sheet;
    fillKeySheet(sheet, 722, 8);
    // Key 3 has neither function nor extension.
    sheet.grdForm.setTextMatrix(3, 1, QStringLiteral("  "));
    sheet.grdForm.setTextMatrix(3, 2, QString());
    KeyLabels labels(h.state, h.store, h.messages);
    QVERIFY(labels.load(sheet));

    QCOMPARE(labels.statusGrid().Rows(), 9);
    // The sheet's " F1 " and " 1" are trimmed and joined to "F11", then centred in 15 characters:
    // (15 - 3) / 2 = 6 blanks in front and none behind.
    QCOMPARE(labels.statusGrid().TextMatrix(1, 1), blanks(6) + QStringLiteral("F11"));
    // An empty text is centred by the same rule, 15 / 2 = 7, so the cell holds blanks and is not
    // an empty string.
    QCOMPARE(labels.statusGrid().TextMatrix(3, 1), blanks(7));
    QCOMPARE(labels.labelGrid().TextMatrix(8, 0), QStringLiteral("8"));
    QCOMPARE(labelColumn(labels), QStringList(8, QString()));
    QVERIFY(!labels.changed());

    labels.addAll();
    QVERIFY(labels.changed());
    QCOMPARE(labels.labelGrid().TextMatrix(1, 1), blanks(6) + QStringLiteral("F11"));
    QCOMPARE(labels.labelGrid().TextMatrix(3, 1), blanks(7));
    QVERIFY(labels.put());
    const QStringList rows = h.rows(QStringLiteral("stn_key"));
    // Eight labels and four numbers. Labels are saved under key_no 0 to 7, one less than the key,
    // and numbers from 100 on; the 5 in front is the port the plan gives to station 201.
    QCOMPARE(rows.size(), 12);
    QCOMPARE(rows.at(0), QStringLiteral("5|0|F11"));
    // An empty label is saved as an empty string, while an empty number becomes Null.
    QCOMPARE(rows.at(2), QStringLiteral("5|2|"));
    QCOMPARE(rows.at(8), QStringLiteral("5|100|<null>"));
}

void KeyLabelsTest::typedLabelIsCentredInElevenAndLoadsInFifteen()
{
    KeyLabelHarness h;
    SheetForm sheet;
    fillKeySheet(sheet, 722, 8);
    KeyLabels labels(h.state, h.store, h.messages);
    QVERIFY(labels.load(sheet));
    GridInput input(labels.labelGrid());
    input.doubleClick(2, 1);
    input.typeText(QStringLiteral("AB"));
    input.enter();
    // Typing centres in 11 characters: (11 - 2) / 2 = 4 blanks.
    QCOMPARE(labels.labelGrid().TextMatrix(2, 1), blanks(4) + QStringLiteral("AB"));
    QVERIFY(labels.changed());
    QVERIFY(labels.put());

    KeyLabels again(h.state, h.store, h.messages);
    QVERIFY(again.load(sheet));
    // Loading centres in 15, which gives (15 - 2) / 2 = 6 blanks. The four blanks of the typed
    // cell must not reach the table, or they would be counted as part of the text here.
    QCOMPARE(again.labelGrid().TextMatrix(2, 1), blanks(6) + QStringLiteral("AB"));
    // A label saved empty loads as an empty cell, not as the seven blanks that an empty status
    // text gets.
    QCOMPARE(again.labelGrid().TextMatrix(1, 1), QString());
}

void KeyLabelsTest::typedLabelStopsAtElevenCharacters()
{
    KeyLabelHarness h;
    SheetForm sheet;
    fillKeySheet(sheet, 723, 8);
    KeyLabels labels(h.state, h.store, h.messages);
    QVERIFY(labels.load(sheet));
    GridInput input(labels.labelGrid());

    // Backspace alone changes nothing the close would ask about.
    input.doubleClick(1, 1);
    input.keyDown(GridKey::Back);
    input.enter();
    QVERIFY(!labels.changed());
    // With nothing changed the close is allowed at once, without a question.
    QVERIFY(labels.queryClose());
    QVERIFY(h.messages.shown.isEmpty());

    input.doubleClick(1, 1);
    // Twelve letters are typed, and the editor drops the L.
    input.typeText(QStringLiteral("ABCDEFGHIJKL"));
    QCOMPARE(labels.labelGrid().EditText(), QStringLiteral("ABCDEFGHIJK"));
    // Backspace must work at the limit and free one place: K goes, Z takes it. The result is again
    // 11 long and so gets no blanks.
    input.keyDown(GridKey::Back);
    input.typeText(QStringLiteral("Z"));
    input.enter();
    QCOMPARE(labels.labelGrid().TextMatrix(1, 1), QStringLiteral("ABCDEFGHIJZ"));
    QVERIFY(labels.changed());
}

void KeyLabelsTest::addCopiesTheSelectedRows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // The selection has to give the same rows whichever end the drag started from.
    QTest::newRow("dragged up from 6 to 3") << 6 << 3;
    QTest::newRow("dragged down from 3 to 6") << 3 << 6;
}

void KeyLabelsTest::addCopiesTheSelectedRows()
{
    QFETCH(int, from);
    QFETCH(int, to);
    KeyLabelHarness h;
    SheetForm sheet;
    fillKeySheet(sheet, 722, 8);
    KeyLabels labels(h.state, h.store, h.messages);
    QVERIFY(labels.load(sheet));
    // Right after loading no status row is selected, so there is nothing for Add to copy.
    QVERIFY(!labels.addEnabled());

    GridInput status(labels.statusGrid());
    status.mouseDown(from, 1);
    status.mouseDrag(to, 1);
    status.mouseUp();
    QVERIFY(labels.addEnabled());
    QVERIFY(labels.addAllEnabled());
    // The label grid follows to the row where the drag began, not to the one where it ended.
    QCOMPARE(labels.labelGrid().Row(), from);
    labels.add();

    // Only rows 3 to 6 may be filled; comparing the whole column also shows that the other four
    // stay empty.
    QStringList expected(8, QString());
    for (int k = 3; k <= 6; ++k)
        expected[k - 1] = labels.statusGrid().TextMatrix(k, 1);
    QCOMPARE(labelColumn(labels), expected);

    // A click in the label grid moves the status grid to the same row but turns both copy buttons
    // off, since they work from the status side.
    GridInput(labels.labelGrid()).click(2, 1);
    QVERIFY(!labels.addEnabled());
    QVERIFY(!labels.addAllEnabled());
    QCOMPARE(labels.statusGrid().Row(), 2);
}

void KeyLabelsTest::deleteAllAnsweredNoStillAsksOnClose()
{
    KeyLabelHarness h;
    SheetForm sheet;
    fillKeySheet(sheet, 722, 8);
    KeyLabels labels(h.state, h.store, h.messages);
    QVERIFY(labels.load(sheet));
    labels.addAll();
    QVERIFY(labels.put());
    // A second model, loaded from what the first one saved, starts with no change of its own. A
    // close question further down can then come only from deleteAll.
    KeyLabels loaded(h.state, h.store, h.messages);
    QVERIFY(loaded.load(sheet));
    const QStringList before = labelColumn(loaded);

    // The first answer is for the delete question, the second for the close question.
    h.messages.answers << UserMessages::Answer::No << UserMessages::Answer::No;
    loaded.deleteAll();
    QCOMPARE(h.messages.shown, QStringList{QStringLiteral("#2190")});
    QCOMPARE(labelColumn(loaded), before);
    // Refusing the deletion leaves the labels alone but still counts as a change, so the close
    // asks. No to that question lets the dialog close without saving; a false result would keep it
    // open.
    QVERIFY(loaded.queryClose());
    QCOMPARE(h.messages.shown.last(), closeQuestion(QStringLiteral("Station 201")));

    // Yes to deleting and Yes to saving: the rows stay in the table, now with empty texts.
    h.messages.answers << UserMessages::Answer::Yes << UserMessages::Answer::Yes;
    loaded.deleteAll();
    QCOMPARE(labelColumn(loaded), QStringList(8, QString()));
    QVERIFY(loaded.queryClose());
    QCOMPARE(h.rows(QStringLiteral("stn_key")).at(0), QStringLiteral("5|0|"));
}

void KeyLabelsTest::numbersAreTrimmedAndEmptyIsNull()
{
    KeyLabelHarness h;
    SheetForm sheet;
    fillKeySheet(sheet, 722, 8);
    KeyLabels labels(h.state, h.store, h.messages);
    QVERIFY(labels.load(sheet));
    labels.setInfo(0, QStringLiteral(" 123 "));
    labels.setInfo(2, QStringLiteral("   "));
    // Stands for a key pressed in the box, which marks the model as changed; without a change,
    // queryClose would neither ask nor save.
    labels.infoKeyDown(0);
    QVERIFY(labels.changed());
    QVERIFY(labels.queryClose());

    const QStringList rows = h.rows(QStringLiteral("stn_key"));
    // Skips the eight labels. Number i is saved under key_no 100 + i, so box 2, which held only
    // blanks, is row 102 and becomes Null like the boxes never filled.
    QCOMPARE(rows.mid(8),
             (QStringList{QStringLiteral("5|100|123"), QStringLiteral("5|101|<null>"),
                          QStringLiteral("5|102|<null>"), QStringLiteral("5|103|<null>")}));
    KeyLabels loaded(h.state, h.store, h.messages);
    QVERIFY(loaded.load(sheet));
    QCOMPARE(loaded.info(0), QStringLiteral("123"));
    QCOMPARE(loaded.info(2), QString());
}

// Key sets have no port, so their rows in sys_key carry the position in the selector, counted from
// 0: the set shown as "1" is saved as 0.
void KeyLabelsTest::keySetIsTheSelectorPosition()
{
    KeyLabelHarness h;
    SheetForm sheet;
    fillKeySheet(sheet, 723, 44);
    KeyLabels first(h.state, h.store, h.messages);
    QVERIFY(first.load(sheet));
    QCOMPARE(first.sheetRows(), 45);
    first.addAll();
    QVERIFY(first.put());

    sheet.cboGroup.setListIndex(1);
    KeyLabels second(h.state, h.store, h.messages);
    QVERIFY(second.load(sheet));
    QCOMPARE(labelColumn(second), QStringList(44, QString()));
    QVERIFY(second.put());

    const QStringList rows = h.rows(QStringLiteral("sys_key"));
    // Each set has 44 labels and 4 numbers, so the second set begins at row 48.
    QCOMPARE(rows.size(), 2 * 48);
    QCOMPARE(rows.first(), QStringLiteral("0|0|F11"));
    // Key 44 under key_no 43: "F44" and "44" joined.
    QCOMPARE(rows.at(43), QStringLiteral("0|43|F4444"));
    QCOMPARE(rows.at(48), QStringLiteral("1|0|"));
    QCOMPARE(h.rows(QStringLiteral("stn_key")), QStringList());
}

void KeyLabelsTest::putKeepsToItsOwnStation()
{
    KeyLabelHarness h;
    // Held by pointer so that the sheet can be destroyed while both models live on.
    auto sheet = std::make_unique<SheetForm>();
    fillKeySheet(*sheet, 722, 8);
    KeyLabels first(h.state, h.store, h.messages);
    QVERIFY(first.load(*sheet));
    first.addAll();
    first.setInfo(0, QStringLiteral("201"));

    // The sheet changes station and then closes; the labels stay with 201.
    sheet->cboGroup.setListIndex(1);
    KeyLabels second(h.state, h.store, h.messages);
    QVERIFY(second.load(*sheet));
    // From here on neither model has a sheet to read, so put must rely on the owner and the texts
    // taken at load.
    sheet.reset();
    second.setInfo(0, QStringLiteral("202"));
    // Saving in turns shows that put replaces the rows of its own station and leaves the other's
    // alone. Were the old rows kept, the second save of 202 would bring the count above 24.
    QVERIFY(second.put());
    QVERIFY(first.put());
    QVERIFY(second.put());

    QStringList rows = h.rows(QStringLiteral("stn_key"));
    // Replaced rows may move within the table, so the checks below don't depend on their order.
    rows.sort();
    QCOMPARE(rows.size(), 24);
    QVERIFY(rows.contains(QStringLiteral("5|0|F11")));
    QVERIFY(rows.contains(QStringLiteral("5|100|201")));
    QVERIFY(rows.contains(QStringLiteral("6|0|")));
    QVERIFY(rows.contains(QStringLiteral("6|100|202")));
}

// Each row uses one of `key` and `number` and sets the other to -1. `key` counts from 1 as in the
// grid, while `number` is the index of the box from 0; the message counts from 1, so box 3 is
// reported as 4.
void KeyLabelsTest::overlongTextRefusesTheWholePut_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("message");
    QTest::newRow("label of key 8") << 8 << -1 << QStringLiteral("#9682 8 32");
    QTest::newRow("telephone number 4") << -1 << 3 << QStringLiteral("#9683 4 32");
}

void KeyLabelsTest::overlongTextRefusesTheWholePut()
{
    QFETCH(int, key);
    QFETCH(int, number);
    QFETCH(QString, message);
    KeyLabelHarness h;
    SheetForm sheet;
    fillKeySheet(sheet, 722, 8);
    // A function and extension text copied whole can pass the column.
    const QString longText = QString(33, u'X');
    if (key > 0)
        sheet.grdForm.setTextMatrix(key, 1, longText);
    KeyLabels labels(h.state, h.store, h.messages);
    QVERIFY(labels.load(sheet));
    labels.addAll();
    if (number >= 0)
        labels.setInfo(number, longText);
    QVERIFY(!labels.put());

    // A save that fails holds back the close, so the user can shorten the text instead of losing
    // the labels.
    QVERIFY(!labels.queryClose());
    QCOMPARE(h.messages.shown.last(), message);
    // The other labels would have fitted, but nothing is written: the lengths must be settled
    // before any row goes in, or a refused save would leave half a station behind.
    QCOMPARE(h.rows(QStringLiteral("stn_key")), QStringList());
    // Shortened, it goes.
    if (key > 0)
        labels.labelGrid().setTextMatrix(key, 1, QStringLiteral("X"));
    else
        labels.setInfo(number, QStringLiteral("X"));
    QVERIFY(labels.queryClose());
    QCOMPARE(h.rows(QStringLiteral("stn_key")).size(), 12);
}

void KeyLabelsTest::fileWithoutTheTableGetsItAtPut()
{
    KeyLabelHarness h;
    // A working file may lack the table. Loading must take that as no labels saved yet, without a
    // message, and leave the creation to put.
    QVERIFY(h.state.gWorkDb.dropTable(QStringLiteral("stn_key")));
    SheetForm sheet;
    fillKeySheet(sheet, 722, 8);
    KeyLabels labels(h.state, h.store, h.messages);
    QVERIFY(labels.load(sheet));
    QCOMPARE(labelColumn(labels), QStringList(8, QString()));
    labels.addAll();
    QVERIFY(labels.put());

    auto fields = h.state.gWorkDb.fields(QStringLiteral("stn_key"));
    QVERIFY(fields);
    // The new table must have the layout the rest relies on: owner, key_no and a text of 32
    // characters, the limit named in the message for overlong texts.
    QCOMPARE(fields->size(), 3);
    QCOMPARE(fields->at(2).size, 32);
    QCOMPARE(h.rows(QStringLiteral("stn_key")).first(), QStringLiteral("5|0|F11"));
}

void KeyLabelsTest::stationThatCannotBeFoundDoesNotOpen_data()
{
    QTest::addColumn<QString>("station");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("message");
    QTest::newRow("no station chosen") << QStringLiteral("201") << false << QStringLiteral("#9680");
    QTest::newRow("station not in the plan")
        << QStringLiteral("209") << true << QStringLiteral("#9681 209");
}

void KeyLabelsTest::stationThatCannotBeFoundDoesNotOpen()
{
    QFETCH(QString, station);
    QFETCH(bool, chosen);
    QFETCH(QString, message);
    KeyLabelHarness h;
    SheetForm sheet;
    fillKeySheet(sheet, 722, 8);
    // Leaves one station in the list; only setText chooses it. The plan knows just 201 and 202, so
    // 209 can be chosen but has no port.
    sheet.cboGroup.Clear();
    sheet.cboGroup.AddItem(station);
    if (chosen)
        sheet.cboGroup.setText(station);
    KeyLabels labels(h.state, h.store, h.messages);
    QVERIFY(!labels.load(sheet));
    QCOMPARE(h.messages.shown, QStringList{message});
}

void KeyLabelsTest::printNeedsBothMarginsAsNumbers_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("prints");
    // Blanks around a number are accepted, and so is a minus sign; a blank box is not read as 0
    // here.
    QTest::newRow("both numbers") << QStringLiteral(" 3") << QStringLiteral("4 ") << true;
    QTest::newRow("minus five") << QStringLiteral("-5") << QStringLiteral("0") << true;
    QTest::newRow("blank top") << QStringLiteral(" ") << QStringLiteral("4") << false;
    QTest::newRow("letters left") << QStringLiteral("3") << QStringLiteral("a") << false;
}

void KeyLabelsTest::printNeedsBothMarginsAsNumbers()
{
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(bool, prints);
    KeyLabelHarness h;
    SheetForm sheet;
    fillKeySheet(sheet, 722, 8);
    KeyLabels labels(h.state, h.store, h.messages);
    QVERIFY(labels.load(sheet));
    QCOMPARE(labels.info(KeyLabels::kTopMarginBox), QString());
    int pages = 0;
    // Takes the place of the real printing and counts the pages, so the test needs no printer and
    // opens no dialog.
    labels.printPage = [&pages](const preview::PreviewDoc& page) -> Result<void> {
        pages += page.pageCount();
        return {};
    };
    labels.setInfo(KeyLabels::kTopMarginBox, top);
    labels.setInfo(KeyLabels::kLeftMarginBox, left);

    QCOMPARE(labels.print(), prints);
    QCOMPARE(pages, prints ? 1 : 0);
    QCOMPARE(h.messages.shown, prints ? QStringList() : QStringList{QStringLiteral("#2192")});
    // Margins belong to the settings and not to the labels, so setting them must not bring up the
    // save question.
    QVERIFY(!labels.changed());
    KeyLabels loaded(h.state, h.store, h.messages);
    QVERIFY(loaded.load(sheet));
    // A successful print saves both margins, trimmed. A refused one saves neither, not even the
    // box that held a proper number, such as the 3 beside the letter.
    QCOMPARE(loaded.info(KeyLabels::kTopMarginBox), prints ? top.trimmed() : QString());
    QCOMPARE(loaded.info(KeyLabels::kLeftMarginBox), prints ? left.trimmed() : QString());
}

void KeyLabelsTest::failedPrintKeepsTheOldMargins()
{
    KeyLabelHarness h;
    // Has to be stored before load, which is when the margin boxes are filled. The left margin is
    // left out on purpose of the setup, so it must read back empty at the end.
    h.store.SetRegistryValue(RegistryStore::kSettingsKey + QStringLiteral("OPTION"),
                             QStringLiteral("TOPMARGIN"), QStringLiteral("7"));
    SheetForm sheet;
    fillKeySheet(sheet, 722, 8);
    KeyLabels labels(h.state, h.store, h.messages);
    QVERIFY(labels.load(sheet));
    QCOMPARE(labels.info(KeyLabels::kTopMarginBox), QStringLiteral("7"));
    // Fails after both margins have passed the check, so only the outcome of the printing can
    // decide whether they are kept.
    labels.printPage = [](const preview::PreviewDoc&) -> Result<void> {
        return makeError(std::errc::io_error, QStringLiteral("paper jam"));
    };
    labels.setInfo(KeyLabels::kTopMarginBox, QStringLiteral("2"));
    labels.setInfo(KeyLabels::kLeftMarginBox, QStringLiteral("2"));
    QVERIFY(!labels.print());
    // The reason given by the print step is added to the message text.
    QCOMPARE(h.messages.shown, QStringList{QStringLiteral("#9685 paper jam")});
    KeyLabels loaded(h.state, h.store, h.messages);
    QVERIFY(loaded.load(sheet));
    // The margins are saved only once the page has been printed: the 7 stays, and the 2 typed for
    // it is gone with the model.
    QCOMPARE(loaded.info(KeyLabels::kTopMarginBox), QStringLiteral("7"));
    QCOMPARE(loaded.info(KeyLabels::kLeftMarginBox), QString());
}

VARNIK_TEST_MAIN(KeyLabelsTest)

} // namespace key_labels_test

#include "key_labels_test.moc"
