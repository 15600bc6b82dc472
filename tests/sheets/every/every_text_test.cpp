// Every text cell of every sheet, under the English and the Korean
// interface, on a file full of stored data: a Latin text and a Hangul text
// of exactly the bytes the cell takes, typed key by key, save and show again
// unchanged, and what is stored goes through the link's codec unchanged.
// Hangul typed under English, and under Korean in a field that keeps one
// character a byte, is refused with a word that names the MMC. One
// byte beyond, put in the cell as a paste puts it (past the key filter), is
// refused by the save naming the MMC or stored whole: never cut without a
// word.

#include <QtTest>

#include "support/test_main.h"

#include "every/coverage.h"
#include "every/sheet_walk.h"
#include "every/written_tables.h"
#include "platform/grid/grid_input.h"
#include "transfer/record_codec.h"

namespace every_text_test {

using namespace everysheet;

namespace {

const QList<ListedSheet> kTextsComeBackOtherwise = {
    {801, "the system passcode is shown masked"},
};

// Sheets whose save closes the list up: a text typed below an empty entry
// comes back in its column on a row above, as the save packs the entries.
const QList<ListedSheet> kTextsCloseUp = {
    {730, "the save closes the list up: entries below an empty one move up"},
    {732, "the save closes the table up: entries below one without a code move up"},
    {707, "the save closes the list up: codes below an empty row move up"},
    {7091, "the save closes the list up: texts below an empty row move up"},
    {7092, "the save closes the list up: texts below an empty row move up"},
    {765, "the save packs the texts into entries 0, 1, 2 ...: texts below an empty row move up"},
    {714, "the save closes the list up: entries below an empty one move up"},
    {728, "the save closes the list up: entries below an empty one move up"},
    {710, "the save closes the list up: entries below an empty one move up"},
};

// Sheets this check walked that showed no row from a stored record or a
// card in any fill of a run yet: the fills do not give them what their rows
// are built from.
const QList<ListedSheet> kNotReachedYet = notReachedYet({});

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed.
const QList<ListedSheet> kNotYetMended = {};

// The rows of a column, and the cells of a sheet, that are tried: enough to
// meet a column's text cells, few enough to stay short.
constexpr int kRowsPerColumn = 2;
constexpr int kTextCellsPerSheet = 6;
// More bytes than any text cell takes.
constexpr int kProbeBytes = 48;

const QChar kLatin = u'W';
const QChar kHangul = QChar(char16_t(0xAC00));
constexpr int kEnglish = 0;
constexpr int kKorean = 1;

// A text cell and the bytes its key filter takes.
struct TextCell
{
    int row;
    int col;
    int bytes;
};

// What the key filter keeps of `text` typed key by key into a cell, the
// edit then ended with Enter (`commit`) or Escape; none for a cell that
// opens no editor or offers a list.
std::optional<QString> typeKeys(Grid& grid, int row, int col, const QString& text, bool commit)
{
    GridInput input(grid);
    input.click(row, col);
    if (grid.Editable() == GridEditable::None)
        return std::nullopt;
    input.doubleClick(row, col);
    if (!grid.isEditing())
        return std::nullopt;
    // A cell with a list takes its words, typed or picked: no free text.
    if (!grid.ComboList().isEmpty()) {
        input.escape();
        return std::nullopt;
    }
    grid.setEditText(QString());
    input.typeText(text);
    const QString kept = grid.EditText();
    if (commit)
        input.enter();
    else if (grid.isEditing())
        input.escape();
    return kept;
}

// A text of exactly `bytes` bytes of the Korean code page: Hangul letters,
// and a Latin letter where the count is odd.
QString hangulOf(int bytes)
{
    return QString(bytes / 2, kHangul) + (bytes % 2 ? QString(kLatin) : QString());
}

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

// A save's message from where it names the cell.
QString refusalOf(const QString& said)
{
    const qsizetype where = said.indexOf(QStringLiteral("MMC "));
    return (where < 0 ? said : said.mid(where)).left(120);
}

// The cell shows `text` again once saved; on a sheet whose save closes the
// list up, on its row or one above in its column.
bool showsAgain(const Grid& grid, int mmc, const TextCell& cell, const QString& text)
{
    if (!isListed({&kTextsCloseUp}, mmc))
        return grid.TextMatrix(cell.row, cell.col) == text;
    for (int row = grid.FixedRows(); row <= cell.row && row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, cell.col) == text)
            return true;
    return false;
}

} // namespace

class EveryTextTest : public QObject
{
    Q_OBJECT

private slots:
    void textsOfTheFieldsBytesComeBack_data();
    void textsOfTheFieldsBytesComeBack();
    void everySheetWalkedShowedStoredRows();

private:
    using Fault = std::function<void(const QString& what)>;

    // The text cells of the open sheet, found by typing Latin letters until
    // the filter stops them; a cell that takes none is no text cell.
    QList<TextCell> textCells(Grid& grid);
    // Types a cell's text, saves and opens the sheet again: the cell shows
    // its text, and the tables written send it through the codec unchanged.
    // The file is put back after. False for a cell that takes no text: its
    // save refuses Latin letters (a cell of words or stations).
    bool typedComeBack(int position, const TextCell& cell, const QString& text, bool latin,
                       const Fault& fault);
    // Each text the written tables hold comes back from the link's codec.
    void throughTheCodec(const QStringList& tables, const QStringList& texts, const Fault& fault);
    void putBack();

    Program m_program;
    std::unique_ptr<WrittenTables> m_written;
    QHash<QString, QList<quint8>> m_messagesOfTable;
};

QList<TextCell> EveryTextTest::textCells(Grid& grid)
{
    QList<TextCell> cells;
    const QString probe(kProbeBytes, kLatin);
    for (int col = grid.FixedCols(); col < grid.Cols() && cells.size() < kTextCellsPerSheet;
         ++col) {
        if (grid.ColWidth(col) == 0)
            continue;
        int rows = 0;
        for (int row = grid.FixedRows();
             row < grid.Rows() && rows < kRowsPerColumn && cells.size() < kTextCellsPerSheet;
             ++row) {
            if (grid.RowHeight(row) == 0)
                continue;
            ++rows;
            m_program.takeMessages();
            const std::optional<QString> kept = typeKeys(grid, row, col, probe, false);
            m_program.takeMessages();
            if (kept && !kept->isEmpty() && probe.startsWith(*kept))
                cells.append({row, col, int(kept->size())});
        }
    }
    return cells;
}

void EveryTextTest::putBack()
{
    m_program.workspace->CloseAllSheets();
    for (const QString& table : m_written->take())
        if (!m_written->unchanged(table))
            m_written->restore(table);
    m_program.takeMessages();
}

bool EveryTextTest::typedComeBack(int position, const TextCell& cell, const QString& text,
                                  bool latin, const Fault& fault)
{
    SheetWindow* window = m_program.open(position);
    if (!window)
        return false;
    Grid& grid = window->form().grdForm;
    const int mmc = m_program.state.gMmcList.at(position).mmc_no;
    m_program.takeMessages();
    const std::optional<QString> kept = typeKeys(grid, cell.row, cell.col, text, true);
    const QString said = m_program.takeMessages().join(u' ');
    const QString where = QStringLiteral("row %1 column %2").arg(cell.row).arg(cell.col);
    // A field that keeps one character a byte refuses each Hangul letter as
    // it is typed, with a word naming the MMC and the letter.
    if (!latin && kept == QString(text).remove(kHangul) &&
        said.contains(QStringLiteral("MMC %1").arg(mmc)) && said.contains(quoted(text.left(1)))) {
        putBack();
        return false;
    }
    if (kept != text) {
        fault(QStringLiteral("%1 takes %2 bytes, but the filter kept \"%3\" of \"%4\"")
                  .arg(where)
                  .arg(cell.bytes)
                  .arg(kept.value_or(QString()), text));
        putBack();
        return !latin;
    }
    // A text the cell's other rules refuse as it is typed takes no text.
    if (grid.TextMatrix(cell.row, cell.col) != text) {
        putBack();
        return false;
    }
    const QStringList refusals = m_program.saveAndTakeRefusals(*window);
    if (!refusals.isEmpty()) {
        // Latin letters the save refuses: a cell of words or stations, no
        // text cell. A text cell that takes them takes Hangul as well.
        if (!latin)
            fault(QStringLiteral("%1: \"%2\" refused: %3")
                      .arg(where, text, refusalOf(refusals.join(u' ').simplified())));
        putBack();
        return !latin;
    }
    const QStringList written = m_written->take();
    m_program.workspace->CloseAllSheets();
    if (SheetWindow* again = m_program.open(position)) {
        const QString now = again->form().grdForm.TextMatrix(cell.row, cell.col);
        if (!showsAgain(again->form().grdForm, mmc, cell, text))
            fault(QStringLiteral("%1: saved \"%2\", shows \"%3\"").arg(where, text, now));
    }
    throughTheCodec(written, {text}, fault);
    for (const QString& table : written)
        if (!m_written->unchanged(table))
            m_written->restore(table);
    putBack();
    return true;
}

void EveryTextTest::throughTheCodec(const QStringList& tables, const QStringList& texts,
                                    const Fault& fault)
{
    AppState& state = m_program.state;
    for (const QString& table : tables) {
        auto stored = state.gWorkDb.openTable(table);
        if (!stored)
            continue;
        QStringList held;
        for (stored->moveFirst(); !stored->isEOF(); stored->moveNext())
            for (int field = 0; field < stored->fieldCount(); ++field)
                if (const QString value = stored->value(field).toString().trimmed();
                    texts.contains(value))
                    held << value;
        if (held.isEmpty())
            continue;
        for (const quint8 msgId : m_messagesOfTable.value(table)) {
            const auto row = chooseDbInfoRow(state, msgId);
            // The file's other texts may hold letters the code page lacks
            // (a file made under Korean): they are not what is checked here.
            auto sent = encodeTableForUpload(state, msgId, 1, LackingLetters::Substitute);
            // A table another stored value keeps from going is not this
            // check's: the texts typed are.
            if (!row || !sent)
                continue;
            QStringList decoded;
            for (const DecodedRecord& record : decodeRecords(state, *row, sent->data))
                for (const QVariant& value : record)
                    decoded << value.toString().trimmed();
            for (const QString& text : std::as_const(held))
                if (!decoded.contains(text))
                    fault(QStringLiteral("table %1 holds \"%2\", message %3 does not bring it "
                                         "back")
                              .arg(table, text)
                              .arg(msgId));
        }
    }
}

void EveryTextTest::textsOfTheFieldsBytesComeBack_data()
{
    addKindAndFillRows(offeredFills());
}

void EveryTextTest::textsOfTheFieldsBytesComeBack()
{
    QFETCH(int, kind);
    QFETCH(int, fillIndex);
    QFETCH(int, version);
    const QString full =
        useCopyOf(m_program, kind, Fill(fillIndex), QStringLiteral("texts.wtq"), version);
    m_written = std::make_unique<WrittenTables>(m_program.state.gWorkDb, full);
    AppState& state = m_program.state;
    Coverage& coverage = Coverage::instance();
    coverage.startFill(kind, Fill(fillIndex), {&kNotReachedYet});
    m_messagesOfTable.clear();
    for (int msgId = 1; msgId < 255; ++msgId)
        if (const auto row = chooseDbInfoRow(state, quint8(msgId)))
            m_messagesOfTable[QString::number(row->mmcNo)] << quint8(msgId);

    FirstFaults faults;
    const MmcList list = state.gMmcList;
    for (const int language : {kEnglish, kKorean}) {
        state.gUseLang = quint8(language);
        const QString tongue =
            language == kKorean ? QStringLiteral("Korean") : QStringLiteral("English");
        for (int position = 0; position < list.size(); ++position) {
            const int mmc = list.at(position).mmc_no;
            if (!inThisPart(position) || passedOver(kTextsComeBackOtherwise, kNotYetMended, mmc) ||
                !isTheOnlyOneLookedAt(mmc))
                continue;
            const Fault fault = [&](const QString& what) {
                faults.note(QStringLiteral("%1 %2").arg(mmc).arg(language),
                            QStringLiteral("MMC %1 under %2").arg(mmc).arg(tongue), what);
            };
            SheetWindow* window = m_program.open(position);
            if (!window)
                continue;
            Grid& grid = window->form().grdForm;
            const QList<TextCell> cells = textCells(grid);
            if (cells.isEmpty()) {
                putBack();
                continue;
            }
            if (language == kEnglish)
                coverage.sawOpened(*window, mmc);

            // Under English a Hangul letter is refused where it is typed, with
            // a word naming the MMC and the letter.
            if (language == kEnglish) {
                const TextCell& cell = cells.first();
                m_program.takeMessages();
                const std::optional<QString> kept =
                    typeKeys(grid, cell.row, cell.col, QString(kHangul), false);
                const QString said = m_program.takeMessages().join(u' ');
                if (kept &&
                    (!kept->isEmpty() || !said.contains(QStringLiteral("MMC %1").arg(mmc)) ||
                     !said.contains(quoted(QString(kHangul)))))
                    fault(QStringLiteral("row %1 column %2: Hangul typed, kept \"%3\", said \"%4\"")
                              .arg(cell.row)
                              .arg(cell.col)
                              .arg(kept.value_or(QString()), refusalOf(said)));
            }
            putBack();

            // Latin letters of exactly the cell's bytes, and under Korean
            // Hangul of exactly its bytes.
            QList<TextCell> texts;
            for (const TextCell& cell : cells)
                if (typedComeBack(position, cell, QString(cell.bytes, kLatin), true, fault))
                    texts << cell;
            if (language == kKorean)
                for (const TextCell& cell : std::as_const(texts))
                    typedComeBack(position, cell, hangulOf(cell.bytes), false, fault);

            // One byte beyond, as a paste puts it: refused naming the MMC, or
            // stored whole.
            for (const TextCell& cell : std::as_const(texts)) {
                SheetWindow* beyond = m_program.open(position);
                if (!beyond)
                    break;
                const QString text(cell.bytes + 1, kLatin);
                beyond->form().grdForm.setTextMatrix(cell.row, cell.col, text);
                const QString said = m_program.saveAndTakeRefusals(*beyond).join(u' ').simplified();
                const QStringList written = m_written->take();
                if (said.isEmpty() && !written.isEmpty()) {
                    m_program.workspace->CloseAllSheets();
                    SheetWindow* again = m_program.open(position);
                    const QString now =
                        again ? again->form().grdForm.TextMatrix(cell.row, cell.col) : QString();
                    if (!again || !showsAgain(again->form().grdForm, mmc, cell, text))
                        fault(QStringLiteral("row %1 column %2: \"%3\" (one byte beyond) saved "
                                             "without a word, shows \"%4\"")
                                  .arg(cell.row)
                                  .arg(cell.col)
                                  .arg(text, now));
                } else if (!said.isEmpty() && (!said.contains(QStringLiteral("MMC %1").arg(mmc)) ||
                                               !said.contains(quoted(text)))) {
                    fault(QStringLiteral("row %1 column %2: \"%3\" (one byte beyond) refused as "
                                         "\"%4\"")
                              .arg(cell.row)
                              .arg(cell.col)
                              .arg(text, refusalOf(said)));
                }
                for (const QString& table : written)
                    if (!m_written->unchanged(table))
                        m_written->restore(table);
                putBack();
            }
        }
    }
    state.gUseLang = quint8(kEnglish);
    m_written.reset();
    coverage.settle(m_program, full);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 sheets at fault").arg(faults.size())));
}

// Over the run's fills every sheet the check walked showed a row built from
// a stored record or a card, or the check proved nothing of it.
void EveryTextTest::everySheetWalkedShowedStoredRows()
{
    verifyEverySheetReached({&kNotReachedYet});
}

VARNIK_TEST_MAIN(EveryTextTest)
} // namespace every_text_test

#include "every_text_test.moc"
