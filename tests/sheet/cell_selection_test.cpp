/*
 * Checks how a cell gets its value from a pop-up list. pickCellValue compares the cell's text with
 * the candidates and leaves the pop-up out when the text is listed; offerCellValues takes no cell
 * text and goes straight to the list. Both reach the pop-up through a CellPicker, and KeyedPicker
 * plays the user by feeding it scripted keys until it is no longer open. The cases then compare
 * the returned optional, the entries offered and gCellSelectionText.
 */
#include <QtTest>

#include "support/test_main.h"

#include "sheet/cell_selection.h"

namespace cell_selection_test {

using namespace Qt::StringLiterals;

namespace {

// Answers the pop-up with typed characters ("\r" Enter, "\x1b" Esc) or a
// double click ("#n" on entry n). Keys left over once it hides are never
// typed.
class KeyedPicker : public CellPicker
{
public:
    explicit KeyedPicker(QString keys) : m_keys(std::move(keys)) {}

    bool shown = false;
    QStringList listed;

    QString pick(CellSelection& popup) override
    {
        shown = true;
        listed = popup.lstCellItem.items();
        for (qsizetype i = 0; i < m_keys.size(); ++i) {
            // A '#' uses up the character after it as the entry number, counted from 0, so it
            // needs a digit behind it. With the sorted list 1000, 201, 210, 300, "#2" lands on
            // 210.
            const CellSelection::Outcome outcome = m_keys.at(i) == u'#'
                                                       ? popup.dblClick(m_keys.at(++i).digitValue())
                                                       : popup.keyPress(m_keys.at(i).unicode());
            if (outcome != CellSelection::Outcome::Open)
                return popup.choice();
        }
        // The keys ran out with the pop-up still open, so a null string is returned.
        return QString();
    }

private:
    QString m_keys;
};

// A marker no case offers, so that a run without the pop-up can be seen to leave
// gCellSelectionText alone.
const QString kStale = u"stale"_s;

} // namespace

class CellSelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void pick_data();
    void pick();
    void fixedListIsAlwaysOffered();
};

void CellSelectionTest::pick_data()
{
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("result"); // null: no choice, the edit is refused

    // As text these sort to 1000, 201, 210, 300. One "2" therefore lands on 201, a second on 210,
    // and a third goes round to 201 again.
    const QStringList numbers = {u"300"_s, u"1000"_s, u"210"_s, u"201"_s};
    QTest::newRow("a digit moves to the first entry with it, Enter chooses")
        << numbers << u"7"_s << u"2\r"_s << true << u"201"_s;
    QTest::newRow("the same digit again moves to the next")
        << numbers << u"7"_s << u"22\r"_s << true << u"210"_s;
    QTest::newRow("digits go round the list")
        << numbers << u"7"_s << u"222\r"_s << true << u"201"_s;
    QTest::newRow("a digit no entry begins with keeps the selection")
        << numbers << u"7"_s << u"39\r"_s << true << u"300"_s;
    QTest::newRow("the space bar chooses") << numbers << u"7"_s << u"1 "_s << true << u"1000"_s;
    QTest::newRow("a double click chooses") << numbers << u"7"_s << u"#2"_s << true << u"210"_s;
    QTest::newRow("Enter with nothing selected is no choice")
        << numbers << u"7"_s << u"\r"_s << true << QString();
    QTest::newRow("Esc closes without a choice")
        << numbers << u"7"_s << u"2\x1b\r"_s << true << QString();
    QTest::newRow("a letter closes without a choice")
        << numbers << u"7"_s << u"2a\r"_s << true << QString();
    // The keys would choose 201 if the pop-up came up after all, so a needless pop-up would show
    // in the result too.
    QTest::newRow("a listed text is accepted without the pop-up")
        << numbers << u"1000"_s << u"2\r"_s << false << u"1000"_s;
    QTest::newRow("a listed text in other capitals is not listed")
        << QStringList{u"P01"_s, u"P02"_s} << u"p01"_s << u"\r"_s << true << QString();
}

void CellSelectionTest::pick()
{
    QFETCH(QStringList, candidates);
    QFETCH(QString, cellText);
    QFETCH(QString, keys);
    QFETCH(bool, shown);
    QFETCH(QString, result);

    KeyedPicker picker(keys);
    QString gCellSelectionText = kStale;

    const std::optional<QString> picked =
        pickCellValue(picker, candidates, cellText, gCellSelectionText);

    // A null and an empty QString compare equal, so the next line alone could not tell a refusal
    // from an empty choice.
    QCOMPARE(picked.has_value(), !result.isNull());
    QCOMPARE(picked.value_or(QString()), result);
    QCOMPARE(picker.shown, shown);
    if (shown) {
        // Offered in text order whatever order they came in.
        QStringList sorted = candidates;
        sorted.sort(Qt::CaseInsensitive);
        QCOMPARE(picker.listed, sorted);
        QCOMPARE(gCellSelectionText, result.isNull() ? u""_s : result);
    } else {
        QCOMPARE(gCellSelectionText, kStale);
    }
}

void CellSelectionTest::fixedListIsAlwaysOffered()
{
    KeyedPicker picker(u"3\r"_s);
    QString gCellSelectionText;

    const std::optional<QString> picked =
        offerCellValues(picker, {u"300"_s, u"1000"_s, u"201"_s}, gCellSelectionText);

    QVERIFY(picker.shown);
    QCOMPARE(picker.listed, (QStringList{u"1000"_s, u"201"_s, u"300"_s}));
    QCOMPARE(picked, std::optional<QString>(u"300"_s));
    QCOMPARE(gCellSelectionText, u"300"_s);
}

VARNIK_TEST_GUILESS_MAIN(CellSelectionTest)
} // namespace cell_selection_test
#include "cell_selection_test.moc"
