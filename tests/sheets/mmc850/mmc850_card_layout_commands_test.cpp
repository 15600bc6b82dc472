// The card layout 999 edited with the window's commands: what Cut takes
// out of a card cell or a device cell, and what Paste puts into another
// slot, is what the save writes, as when the cells are typed. A card
// chosen in a slot's list is what the port list then shows.

#include <QtTest>

#include "support/test_main.h"

#include "every/full_files.h"
#include "sheets/common/stored_values.h"
#include "shell/lookups.h"

namespace mmc850_card_layout_commands_test {

using namespace everysheet;
using Button = SheetWindow::Command;

namespace {

constexpr int kCardCol = 1;
constexpr int kDeviceCol = 2;
// The list word of an empty slot.
constexpr int kNoCardText = 10000;

// A new file of a kind (1 unless said) with the cards a technician puts
// in, and the card layout open on it.
struct CardWindow
{
    Program program;
    SheetWindow* window = nullptr;

    explicit CardWindow(int kind = 1)
    {
        program.state.gUserFilePath = program.dir.filePath(QStringLiteral("cards.wtq"));
        program.state.gOnLine = false;
        if (auto created = NewFile::create(program.state, program.ui, 1, QStringLiteral("USA"),
                                           kind, QStringLiteral("1234"));
            !created)
            qFatal("new file: %s", qPrintable(created.error().message));
        placeCards(program);
        program.takeMessages();
        window = program.open(program.positionOf(999));
    }

    Grid& grid() { return window->form().grdForm; }
    Grid& ports() { return window->form().grdToll; }
    dao::Database& file() { return program.state.gWorkDb; }

    // The card of each slot of cabinet 0 in table 999, "" for none.
    QStringList storedCards()
    {
        QStringList cards;
        auto rows = file().openQuery(
            QStringLiteral("SELECT card_id FROM \"999\" WHERE cabinet_no = 0 ORDER BY slot_no"));
        for (; rows && !rows->isEOF(); rows->moveNext())
            cards << (storedvalue::isEmptyByte(rows->value(0)) ? QString()
                                                               : rows->value(0).toString());
        return cards;
    }

    // The device of a port in table 9991, "<none>" without a record.
    QString storedDevice(int port)
    {
        auto device = file().scalar(
            QStringLiteral("SELECT device_id FROM \"9991\" WHERE port_no = ?"), {port});
        return device && !device->isNull() ? device->toString() : QStringLiteral("<none>");
    }

    void run(Grid& on, int command, int row, int col)
    {
        window->view().activeGrid = [&on] {
            return &on;
        };
        on.Select(row, col, row, col);
        window->ExcutetbrChildFunction(command);
    }

    // The rows of the first placed card that an empty slot also takes, and
    // of that slot.
    QPair<int, int> movableCard()
    {
        for (int from = grid().FixedRows(); from < grid().Rows(); ++from) {
            const QString card = grid().TextMatrix(from, kCardCol).trimmed();
            if (card.isEmpty())
                continue;
            for (int to = grid().FixedRows(); to < grid().Rows(); ++to) {
                if (!grid().TextMatrix(to, kCardCol).trimmed().isEmpty())
                    continue;
                // The list the cell offers as the user opens it.
                bool cancel = false;
                program.services.BeforeEdit(window->context(), to, kCardCol, cancel);
                if (grid().ComboList().split(u'|').contains(card))
                    return {from, to};
            }
        }
        qFatal("no placed card fits an empty slot");
    }

    // Each port of the port list as "port place device".
    QStringList portList()
    {
        QStringList rows;
        for (int row = ports().FixedRows(); row < ports().Rows(); ++row)
            rows << QStringLiteral("%1 %2 %3")
                        .arg(ports().TextMatrix(row, 0), ports().TextMatrix(row, 1),
                             ports().TextMatrix(row, kDeviceCol));
        return rows;
    }

    void save()
    {
        program.takeMessages();
        window->ExcutetbrChildFunction(SheetWindow::Save);
        QCOMPARE(program.takeMessages(), QStringList{});
    }
};

} // namespace

class Mmc850CardLayoutCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void cutCardIsSaved_data();
    void cutCardIsSaved();
    void cutDeviceIsSaved();
    void portListFollowsTheCardChosen_data();
    void portListFollowsTheCardChosen();
    void noCardWordEmptiesASlotWithoutPorts();
};

void Mmc850CardLayoutCommandsTest::cutCardIsSaved_data()
{
    QTest::addColumn<bool>("pasted");

    QTest::newRow("cut: the slot is saved empty") << false;
    QTest::newRow("cut and pasted: the card is saved in its new slot only") << true;
}

void Mmc850CardLayoutCommandsTest::cutCardIsSaved()
{
    QFETCH(bool, pasted);

    CardWindow sheet;
    const auto [from, to] = sheet.movableCard();
    const QStringList before = sheet.storedCards();
    const QString card = before.at(from - 1);
    QVERIFY(!card.isEmpty());

    sheet.run(sheet.grid(), Button::Cut, from, kCardCol);
    QCOMPARE(sheet.grid().TextMatrix(from, kCardCol), QString());
    if (pasted)
        sheet.run(sheet.grid(), Button::Paste, to, kCardCol);
    sheet.save();

    QStringList expected = before;
    expected[from - 1] = QString();
    if (pasted)
        expected[to - 1] = card;
    QCOMPARE(sheet.storedCards(), expected);

    // What the file now holds is what the sheet shows when opened again.
    sheet.program.workspace->CloseAllSheets();
    sheet.window = sheet.program.open(sheet.program.positionOf(999));
    QCOMPARE(sheet.grid().TextMatrix(from, kCardCol), QString());
    QCOMPARE(sheet.grid().TextMatrix(to, kCardCol).isEmpty(), !pasted);
}

// A device cut from a port of the port list is saved as no device; the
// other ports keep theirs.
void Mmc850CardLayoutCommandsTest::cutDeviceIsSaved()
{
    // The port list shows the ports of the first slot's card; the first
    // port whose device the user may choose is cut.
    CardWindow sheet;
    Grid& ports = sheet.ports();
    int row = ports.FixedRows();
    for (; row < ports.Rows(); ++row) {
        ports.Select(row, kDeviceCol);
        sheet.window->grdToll_Click();
        if (ports.Editable() == GridEditable::KbdMouse)
            break;
    }
    QVERIFY(row + 1 < ports.Rows());
    const int port = ports.TextMatrix(row, 0).toInt();
    const int other = ports.TextMatrix(row + 1, 0).toInt();
    const QString otherDevice = sheet.storedDevice(other);
    QVERIFY(sheet.storedDevice(port) != u"255");

    sheet.run(ports, Button::Cut, row, kDeviceCol);
    QCOMPARE(ports.TextMatrix(row, kDeviceCol), QString());
    sheet.save();

    QCOMPARE(sheet.storedDevice(port), QStringLiteral("255"));
    QCOMPARE(sheet.storedDevice(other), otherDevice);
}

void Mmc850CardLayoutCommandsTest::portListFollowsTheCardChosen_data()
{
    QTest::addColumn<bool>("takenOut");

    QTest::newRow("a card put into an empty slot") << false;
    QTest::newRow("a card taken out of its slot") << true;
}

// The port list shows the ports of the card a slot holds once the card is
// chosen in the slot's list, as entering the slot again shows them.
void Mmc850CardLayoutCommandsTest::portListFollowsTheCardChosen()
{
    QFETCH(bool, takenOut);

    CardWindow sheet;
    const auto [from, to] = sheet.movableCard();
    const int row = takenOut ? from : to;
    const QString choice = takenOut ? GetLangText(sheet.program.state, kNoCardText)
                                    : sheet.grid().TextMatrix(from, kCardCol).trimmed();
    GridInput input(sheet.grid());
    input.doubleClick(row, kCardCol);
    QVERIFY(sheet.grid().isEditing());
    const QStringList before = sheet.portList();
    QCOMPARE(before.isEmpty(), !takenOut);
    const int index = int(sheet.grid().editorItems().indexOf(choice));
    QVERIFY2(index >= 0, qPrintable(choice));

    input.pickItem(index);
    QVERIFY(!sheet.grid().isEditing());
    QCOMPARE(sheet.grid().TextMatrix(row, kCardCol).trimmed(), takenOut ? QString() : choice);
    const QStringList after = sheet.portList();
    QCOMPARE(after.isEmpty(), takenOut);

    input.click(row == from ? to : from, kCardCol);
    input.click(row, kCardCol);
    QCOMPARE(sheet.portList(), after);
}

// Kinds 9 to 16: the hardware gives slot 10 (row 11) no ports, and its
// list offers no card, but a download stores there the cards no slot
// offers. Picking the no-card word takes the card out, and it stays out
// once saved.
void Mmc850CardLayoutCommandsTest::noCardWordEmptiesASlotWithoutPorts()
{
    constexpr int kRow = 11;
    constexpr int kIsdn4 = 34;
    CardWindow sheet(9);
    sheet.program.workspace->CloseAllSheets();
    QVERIFY_RESULT(sheet.file().execute(
        QStringLiteral("DELETE FROM \"999\" WHERE cabinet_no = 0 AND slot_no = 10")));
    QVERIFY_RESULT(sheet.file().execute(
        QStringLiteral("INSERT INTO \"999\" (cabinet_no, slot_no, card_id) VALUES (0, 10, ?)"),
        {kIsdn4}));
    sheet.window = sheet.program.open(sheet.program.positionOf(999));
    QCOMPARE(sheet.grid().TextMatrix(kRow, kCardCol).trimmed(), QStringLiteral("ISDN 4"));
    const QStringList before = sheet.storedCards();
    QCOMPARE(before.at(kRow - 1), QString::number(kIsdn4));

    GridInput input(sheet.grid());
    input.doubleClick(kRow, kCardCol);
    QVERIFY(sheet.grid().isEditing());
    QCOMPARE(sheet.grid().editorItems().value(0), GetLangText(sheet.program.state, kNoCardText));
    input.pickItem(0);
    QCOMPARE(sheet.grid().TextMatrix(kRow, kCardCol).trimmed(), QString());
    sheet.save();

    QStringList expected = before;
    expected[kRow - 1] = QString();
    QCOMPARE(sheet.storedCards(), expected);
    sheet.program.workspace->CloseAllSheets();
    sheet.window = sheet.program.open(sheet.program.positionOf(999));
    QCOMPARE(sheet.grid().TextMatrix(kRow, kCardCol).trimmed(), QString());
}

VARNIK_TEST_MAIN(Mmc850CardLayoutCommandsTest)
} // namespace mmc850_card_layout_commands_test
#include "mmc850_card_layout_commands_test.moc"
