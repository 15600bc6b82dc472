// Every pick-list cell of every sheet, on a file full of stored data: each
// word its list offers, picked and saved, shows as the same word when the
// sheet is opened again, and the print to file shows it.

#include <QtTest>

#include "support/test_main.h"

#include "every/coverage.h"
#include "every/print_leaves_out.h"
#include "every/sheet_walk.h"

namespace every_offered_word_test {

using namespace everysheet;

namespace {

const QList<ListedSheet> kWordsComeBackOtherwise = {
    {714, "the save closes the list up: a word picked below an empty entry comes back on the row "
          "above"},
};

// Rows of a sheet's first page whose picked word shows otherwise once
// saved, and why.
struct RowShownOtherwise
{
    int mmc;
    int row;
    const char* reason;
};

const QList<RowShownOtherwise> kRowsShownOtherwise = {
    {8351, 19,
     "page TVX 3's row 19 shows its default while field 18, the first setting of page "
     "TVX 2, has no value"},
};

bool rowShownOtherwise(int mmc, int row)
{
    return std::any_of(kRowsShownOtherwise.cbegin(), kRowsShownOtherwise.cend(),
                       [mmc, row](const RowShownOtherwise& shown) {
                           return shown.mmc == mmc && shown.row == row;
                       });
}

// Words a sheet offers for "nothing" and shows as a blank cell, and why.
struct WordShownBlank
{
    int mmc;
    const char* word;
    const char* reason;
};

const QList<WordShownBlank> kWordsShownBlank = {
    {999, "None", "the word for no card: an empty slot shows blank, and the print writes the word"},
};

bool shownBlank(int mmc, const QString& word)
{
    for (const WordShownBlank& blank : kWordsShownBlank)
        if (blank.mmc == mmc && word == QLatin1String(blank.word))
            return true;
    return false;
}

// Sheets this check walked that showed no row from a stored record or a
// card in any fill of a run yet: the fills do not give them what their rows
// are built from.
const QList<ListedSheet> kNotReachedYet = notReachedYet({});

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed.
const QList<ListedSheet> kNotYetMended = {};

bool excepted(int mmc)
{
    return passedOver(kWordsComeBackOtherwise, kNotYetMended, mmc);
}

// The rows whose lists are picked from: every row of a sheet of up to
// kRowsLookedAt rows; of a longer one (a list of hundreds of entries) the
// first kRowsLookedAt and the last, which meet every kind of row it has
// while the run stays short.
constexpr int kRowsLookedAt = 40;

QList<int> rowsLookedAt(const Grid& grid)
{
    QList<int> rows;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (rows.size() < kRowsLookedAt || row == grid.Rows() - 1)
            rows << row;
    return rows;
}

// Rounds of picks per sheet: round k gives row r the word r + k of its
// cell's list, so a column's list is covered in one round where the sheet
// has as many rows as words.
constexpr int kWordRounds = 6;

struct Pick
{
    int row;
    int col;
    QString word;
};

} // namespace

class EveryOfferedWordTest : public QObject
{
    Q_OBJECT

private slots:
    void offeredWordComesBack_data();
    void offeredWordComesBack();
    void everySheetWalkedShowedStoredRows();

private:
    Program m_program;
};

void EveryOfferedWordTest::offeredWordComesBack_data()
{
    addKindAndFillRows(offeredFills());
}

void EveryOfferedWordTest::offeredWordComesBack()
{
    QFETCH(int, kind);
    QFETCH(int, fillIndex);
    QFETCH(int, version);
    const QString full =
        useCopyOf(m_program, kind, Fill(fillIndex), QStringLiteral("picked.wtq"), version);
    Coverage& coverage = Coverage::instance();
    coverage.startFill(kind, Fill(fillIndex), {&kNotReachedYet, &opensOnNoStoredRow()});

    FirstFaults faults;
    auto fault = [&faults](int mmc, const QString& what) {
        faults.note(mmc, what);
    };
    const MmcList list = m_program.state.gMmcList;
    for (int position = 0; position < list.size(); ++position) {
        const int mmc = list.at(position).mmc_no;
        if (!inThisPart(position) || excepted(mmc) || !isTheOnlyOneLookedAt(mmc))
            continue;
        SheetWindow* window = m_program.open(position);
        if (!window)
            continue;
        coverage.sawOpened(*window, mmc);
        Grid& grid = window->form().grdForm;
        // The lists of the cells, as the first tenant and group show them.
        QMap<QPair<int, int>, QStringList> lists;
        int rounds = 0;
        for (const int row : rowsLookedAt(grid))
            for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
                if (grid.RowHeight(row) == 0 || grid.ColWidth(col) == 0)
                    continue;
                const QStringList words = offeredWords(grid, row, col);
                if (words.isEmpty() || rowShownOtherwise(mmc, row))
                    continue;
                lists.insert({row, col}, words);
                rounds = std::max<int>(rounds, int(words.size()));
            }
        rounds = std::min(rounds, kWordRounds);
        m_program.takeMessages();
        for (int round = 0; round < rounds && window; ++round) {
            QList<Pick> picks;
            Grid& typed = window->form().grdForm;
            for (auto cell = lists.begin(); cell != lists.end(); ++cell) {
                const QStringList& words = cell.value();
                const int row = cell.key().first;
                const int col = cell.key().second;
                const QString word = words.at((row + round) % words.size());
                typeInto(typed, row, col, word);
                // A word the cell's rules refuse here (a station taken on
                // another row) is not what this check is about.
                if (typed.TextMatrix(row, col).trimmed() == word)
                    picks << Pick{row, col, word};
            }
            // A later pick's rule may rewrite an earlier pick (a number
            // beside SELF turns it into 1): what the grid holds is saved.
            picks.removeIf([&typed](const Pick& pick) {
                return typed.TextMatrix(pick.row, pick.col).trimmed() != pick.word;
            });
            for (const QString& message : m_program.saveAndTakeRefusals(*window))
                fault(mmc, QStringLiteral("round %1: %2").arg(round).arg(message.simplified()));
            window = m_program.open(position);
            if (!window)
                break;
            Grid& shown = window->form().grdForm;
            // The print to file shows the word the sheet shows.
            const QString section = m_program.workspace->registry().printFileCase(mmc)
                                        ? printedSection(m_program, mmc, window->form().caption)
                                        : QString();
            for (const Pick& pick : std::as_const(picks)) {
                const QString now = shown.TextMatrix(pick.row, pick.col).trimmed();
                if (now != pick.word && !(now.isEmpty() && shownBlank(mmc, pick.word)))
                    fault(mmc, QStringLiteral("row %1 column %2: picked \"%3\", shows \"%4\"")
                                   .arg(pick.row)
                                   .arg(pick.col)
                                   .arg(pick.word, now));
                else if (!section.isNull() && !section.contains(asPrinted(now)) &&
                         printedByItsSheet(shown, mmc, pick.row, pick.col))
                    fault(mmc, QStringLiteral("row %1 column %2: picked \"%3\", not printed")
                                   .arg(pick.row)
                                   .arg(pick.col)
                                   .arg(pick.word));
            }
        }
        m_program.workspace->CloseAllSheets();
    }
    coverage.settle(m_program, full);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 sheets at fault").arg(faults.size())));
}

// Over the run's fills every sheet the check walked showed a row built from
// a stored record or a card, or the check proved nothing of it.
void EveryOfferedWordTest::everySheetWalkedShowedStoredRows()
{
    verifyEverySheetReached({&kNotReachedYet, &opensOnNoStoredRow()});
}

VARNIK_TEST_MAIN(EveryOfferedWordTest)
} // namespace every_offered_word_test
#include "every_offered_word_test.moc"
