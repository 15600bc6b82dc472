// Every editable cell of every sheet, typed key by key through the grid as
// a technician types: a value the cell offers (another word of its list,
// or the number it shows) is taken and shown as it is when put in whole, as
// a pick from the list puts it. A key rule that drops the keys of a cell,
// or a list search that picks another entry, fails here.

#include <QRegularExpression>
#include <QtTest>

#include "support/test_main.h"

#include "every/sheet_walk.h"
#include "sheet/key_filter.h"

namespace every_typed_test {

using namespace everysheet;

namespace {

// Cells that take no typing, and why.
struct CellTakesNoTyping
{
    int mmc;
    int col;
    const char* reason;
};

const QList<CellTakesNoTyping> kTakesNoTyping = {};

bool takesNoTyping(int mmc, int col)
{
    return std::any_of(
        kTakesNoTyping.cbegin(), kTakesNoTyping.cend(),
        [mmc, col](const CellTakesNoTyping& cell) { return cell.mmc == mmc && cell.col == col; });
}

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed.
const QList<ListedSheet> kNotYetMended = {};

// The rows of a column that are typed into: the first few and the last,
// which reach each kind of row a sheet has without typing all of them.
constexpr int kFirstRowsTyped = 3;

QList<int> rowsTyped(const Grid& grid)
{
    QList<int> shown;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (grid.RowHeight(row) != 0)
            shown << row;
    QList<int> rows = shown.mid(0, kFirstRowsTyped);
    if (shown.size() > kFirstRowsTyped)
        rows << shown.last();
    return rows;
}

// What a cell offers to be typed: another word of its list, or the text it
// shows; nothing for a cell that is not editable there, a secret or a blank.
QString valueToType(SheetWindow& window, int row, int col)
{
    Grid& grid = window.form().grdForm;
    GridInput input(grid);
    input.click(row, col);
    if (grid.Editable() == GridEditable::None)
        return QString();
    input.doubleClick(row, col);
    if (!grid.isEditing())
        return QString();
    const bool secret = grid.editorSecret();
    const GridEditor kind = grid.editorKind();
    QStringList words = grid.editorItems();
    input.escape();
    if (secret)
        return QString();
    // What a technician types: printable letters of the keyboard (a letter
    // the code page lacks is refused as it is typed, on purpose).
    const auto typable = [](const QString& text) {
        return std::all_of(text.cbegin(), text.cend(),
                           [](QChar ch) { return ch.unicode() >= 0x20 && ch.unicode() < 0x7f; });
    };
    const QString shown = grid.TextMatrix(row, col).trimmed();
    // A text cell offers numbers, stations and codes: the number it shows,
    // unless it is longer than the cell takes (the fills hold numbers at
    // the ends of their type). Free texts are the text check's.
    if (kind == GridEditor::Text) {
        static const QRegularExpression number(QStringLiteral("^[0-9*#]+$"));
        const std::optional<int> limit = cellByteLimit(window.context(), row, col);
        return number.match(shown).hasMatch() && (!limit || shown.size() <= *limit) ? shown
                                                                                    : QString();
    }
    for (QString& word : words)
        word = word.section(u'\t', 0, 0).trimmed();
    words.removeAll(QString());
    words.removeAll(shown);
    words.removeIf([&typable](const QString& word) { return !typable(word); });
    if (words.isEmpty())
        return typable(shown) ? shown : QString();
    return words.at((row + col) % words.size());
}

// A copy of the file the test row names.
void useFileOfRow(Program& program, const QString& name)
{
    QFETCH(int, kind);
    QFETCH(int, fillIndex);
    QFETCH(int, version);
    useCopyOf(program, kind, Fill(fillIndex), name, version);
}

// What was typed is not kept: the next sheet starts from the file.
void closeWithoutSaving(Program& program)
{
    program.ui.scripted.answers.enqueue(UserMessages::Answer::No);
    program.workspace->CloseAllSheets();
    program.ui.scripted.answers.clear();
    program.takeMessages();
}

// Every station number of the plan, of either tenant.
QSet<QString> planStations(Program& program)
{
    QSet<QString> numbers;
    auto plan = program.state.gWorkDb.openTable(QStringLiteral("724"));
    if (!plan)
        return numbers;
    for (plan->moveFirst(); !plan->isEOF(); plan->moveNext())
        for (const QString& field : {QStringLiteral("tenant1_no"), QStringLiteral("tenant2_no")}) {
            const QString number = plan->value(field).toString().trimmed();
            if (!number.isEmpty())
                numbers.insert(number);
        }
    return numbers;
}

// A list that offers stations beside typing: its entries are station
// numbers of the plan, with or without a leading word.
bool offersStationsBesideTyping(Grid& grid, int row, int col, const QSet<QString>& stations)
{
    GridInput input(grid);
    input.click(row, col);
    if (grid.Editable() == GridEditable::None)
        return false;
    input.doubleClick(row, col);
    if (!grid.isEditing())
        return false;
    const GridEditor kind = grid.editorKind();
    QStringList items = grid.editorItems();
    input.escape();
    if (kind != GridEditor::EditableList)
        return false;
    items.removeAll(QString());
    return !items.isEmpty() && std::all_of(items.cbegin(), items.cend(), [&](const QString& item) {
        return stations.contains(item.section(u'\t', 0, 0).trimmed());
    });
}

// A number of the plan's length that no port has.
QString unknownStation(const QSet<QString>& stations)
{
    const qsizetype length = stations.isEmpty() ? 3 : stations.cbegin()->size();
    for (const QChar digit : QStringLiteral("98765")) {
        const QString number(length, digit);
        if (!stations.contains(number))
            return number;
    }
    return QString(length, u'9');
}

} // namespace

class EveryTypedTest : public QObject
{
    Q_OBJECT

private slots:
    void typedValueIsTaken_data();
    void typedValueIsTaken();
    void everySheetWithAnEditableCellWasTyped();
    void unknownStationRefusedAtTheCell_data();
    void unknownStationRefusedAtTheCell();

private:
    Program m_program;
    // Over the fills of the run, under the first of the kinds it takes in
    // turn: the sheets with an editable cell, and those that took a typed
    // value.
    QHash<int, QSet<int>> m_editable;
    QHash<int, QSet<int>> m_typed;
};

void EveryTypedTest::typedValueIsTaken_data()
{
    addKindAndFillRows({Fill::Offered, Fill::Sparse});
}

void EveryTypedTest::typedValueIsTaken()
{
    useFileOfRow(m_program, QStringLiteral("typed.wtq"));

    FirstFaults faults;
    int sheetsTyped = 0;
    int cellsTyped = 0;
    const MmcList list = m_program.state.gMmcList;
    for (int position = 0; position < list.size(); ++position) {
        const int mmc = list.at(position).mmc_no;
        if (!inThisPart(position) || passedOver({}, kNotYetMended, mmc) ||
            !isTheOnlyOneLookedAt(mmc))
            continue;
        SheetWindow* window = m_program.open(position);
        if (!window)
            continue;
        m_program.takeMessages();
        Grid& grid = window->form().grdForm;
        int typedHere = 0;
        int offeredHere = 0;
        bool editableHere = false;
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            if (grid.ColWidth(col) == 0 || takesNoTyping(mmc, col))
                continue;
            for (const int row : rowsTyped(grid)) {
                if (m_program.workspace->activeWindow() != window)
                    break;
                const QString before = grid.TextMatrix(row, col);
                const QString value = valueToType(*window, row, col);
                editableHere = editableHere || grid.Editable() != GridEditable::None;
                if (value.isEmpty())
                    continue;
                ++offeredHere;
                GridInput input(grid);
                input.click(row, col);
                input.typeText(value);
                if (grid.isEditing())
                    input.enter();
                const QStringList said = m_program.takeMessages();
                const QString shown = grid.TextMatrix(row, col).trimmed();
                if (shown == value && said.isEmpty()) {
                    ++typedHere;
                    continue;
                }
                // A value the cell's rules refuse whatever way it comes in
                // (a station in use on another row, a letter the code page
                // lacks) is not the typing's: the same value put in whole,
                // as a pick from the list puts it, is refused too.
                grid.setTextMatrix(row, col, before);
                typeInto(grid, row, col, value);
                const bool refusedWhole = !m_program.takeMessages().isEmpty() ||
                                          grid.TextMatrix(row, col).trimmed() != value;
                if (refusedWhole) {
                    --offeredHere;
                    continue;
                }
                faults.note(QStringLiteral("%1 %2").arg(mmc).arg(col),
                            QStringLiteral("MMC %1 row %2 column %3").arg(mmc).arg(row).arg(col),
                            QStringLiteral("typed \"%1\", shows \"%2\"%3")
                                .arg(value, shown,
                                     said.isEmpty() ? QString()
                                                    : QStringLiteral(", said: ") +
                                                          said.join(u' ').simplified()));
            }
        }
        if (editableHere)
            m_editable[kindsOfRun().constFirst()].insert(mmc);
        if (typedHere > 0)
            m_typed[kindsOfRun().constFirst()].insert(mmc);
        cellsTyped += typedHere;
        sheetsTyped += typedHere > 0 ? 1 : 0;
        if (offeredHere > 0 && typedHere == 0)
            faults.note(mmc, QStringLiteral("no cell took what was typed"));
        closeWithoutSaving(m_program);
    }
    qInfo("%d cells typed on %d sheets", cellsTyped, sheetsTyped);
    QVERIFY2(sheetsTyped > 0, "no sheet took typing");
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

// A sheet with editable cells that took no typed value in any fill was not
// looked at: it fails, unless its cells are listed as taking no typing.
void EveryTypedTest::everySheetWithAnEditableCellWasTyped()
{
    QStringList unreached;
    for (auto kind = m_editable.cbegin(); kind != m_editable.cend(); ++kind)
        for (const int mmc : kind.value())
            if (!m_typed.value(kind.key()).contains(mmc))
                unreached << QStringLiteral("kinds with %1 MMC %2").arg(kind.key()).arg(mmc);
    unreached.sort();
    QVERIFY2(unreached.isEmpty(), qPrintable(QStringLiteral("no value typed on ") +
                                             unreached.join(QStringLiteral(", "))));
}

void EveryTypedTest::unknownStationRefusedAtTheCell_data()
{
    typedValueIsTaken_data();
}

// A cell whose list offers the stations of the plan beside typing refuses,
// where it is typed, a number no port has: the save would refuse it later,
// far from the cell.
void EveryTypedTest::unknownStationRefusedAtTheCell()
{
    useFileOfRow(m_program, QStringLiteral("stations.wtq"));
    const QSet<QString> stations = planStations(m_program);
    QVERIFY2(!stations.isEmpty(), "the plan holds no station number");
    const QString unknown = unknownStation(stations);

    FirstFaults faults;
    int cellsTried = 0;
    walkEverySheet(m_program, [&](SheetWindow& window, const SheetAt& at) {
        m_program.ui.scripted.answers.clear();
        m_program.takeMessages();
        Grid& grid = window.form().grdForm;
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            if (grid.ColWidth(col) == 0)
                continue;
            const QList<int> rows = rowsTyped(grid);
            const auto row = std::find_if(rows.cbegin(), rows.cend(), [&](int r) {
                return m_program.workspace->activeWindow() == &window &&
                       offersStationsBesideTyping(grid, r, col, stations);
            });
            if (row == rows.cend())
                continue;
            ++cellsTried;
            const QString before = grid.TextMatrix(*row, col);
            GridInput input(grid);
            input.click(*row, col);
            input.typeText(unknown);
            if (grid.isEditing())
                input.enter();
            const bool said = !m_program.takeMessages().isEmpty();
            if (grid.TextMatrix(*row, col).trimmed() == unknown && !said)
                faults.note(
                    QStringLiteral("%1 %2").arg(at.mmc).arg(col),
                    QStringLiteral("MMC %1 row %2 column %3").arg(at.mmc).arg(*row).arg(col),
                    QStringLiteral("took \"%1\", which no port has").arg(unknown));
            grid.setTextMatrix(*row, col, before);
        }
        // The sheet closes without keeping what was typed.
        m_program.ui.scripted.answers.enqueue(UserMessages::Answer::No);
    });
    m_program.ui.scripted.answers.clear();
    qInfo("%d station cells tried", cellsTried);
    QVERIFY2(cellsTried > 0, "no cell offered the stations of the plan");
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

VARNIK_TEST_MAIN(EveryTypedTest)
} // namespace every_typed_test
#include "every_typed_test.moc"
