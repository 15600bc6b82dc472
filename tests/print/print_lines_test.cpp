// The line builder of the print procedures: texts filled to a width, and
// lines of so many entries whose count runs on across lines.

#include <QtTest>

#include "support/test_main.h"

#include "print/print_lines.h"

// Replays small tables of input against the line helpers and compares the whole output. The fill
// rows give one text and width to three functions that differ in where they put the blanks. The
// entry rows hold a list of steps that linesOf plays into an EntryLines builder, whose callback
// collects each line as it is handed over. Expected lists therefore show both the content of the
// lines and where they break. EndRule is declared as a metatype because it travels through a data
// column and QFETCH.
Q_DECLARE_METATYPE(printlines::EndRule)

namespace print_lines_test {

using namespace printlines;

namespace {

// What a run of entries becomes: every entry, then "|" where the print
// ends a part (a station, a tenant) and "R" where it starts the count again.
QStringList linesOf(int perLine, const QString& opening, EndRule end, const QStringList& steps,
                    const QString& firstLine = QString())
{
    // The list is declared before the builder because the builder's callback writes into it by
    // reference.
    QStringList lines;
    EntryLines builder(
        perLine, [&lines](const QString& line) { lines << line; }, opening, end);
    // An empty firstLine means startLine is not called at all, so the first line then begins with
    // the opening like the others.
    if (!firstLine.isEmpty())
        builder.startLine(firstLine);
    // "|" and "R" are taken as commands, so neither can serve as an entry text in the tables.
    for (const QString& step : steps) {
        if (step == u"|")
            builder.finish();
        else if (step == u"R")
            builder.restartCount();
        else
            builder.add(step);
    }
    return lines;
}

} // namespace

class PrintLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void filling_data();
    void filling();
    void entriesPerLine_data();
    void entriesPerLine();
};

void PrintLinesTest::filling_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("apart");
    QTest::newRow("shorter") << "201" << 5 << "201  "
                             << "  201"
                             << "201  ";
    // At full width fillLeft and fillRight add nothing, but fillApart still puts two blanks after
    // the text, so a neighbour never touches it.
    QTest::newRow("exact") << "12345" << 5 << "12345"
                           << "12345"
                           << "12345  ";
    QTest::newRow("longer: written whole") << "1234567" << 5 << "1234567"
                                           << "1234567"
                                           << "1234567  ";
    QTest::newRow("empty") << "" << 3 << "   "
                           << "   "
                           << "   ";
    // Two characters in a width of 4 get two blanks. Neither the bytes nor the wider display cells
    // of the Korean text count.
    QTest::newRow("Korean counts characters") << "국번" << 4 << "국번  "
                                              << "  국번"
                                              << "국번  ";
}

void PrintLinesTest::filling()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, apart);
    QCOMPARE(fillLeft(text, width), left);
    QCOMPARE(fillRight(text, width), right);
    QCOMPARE(fillApart(text, width), apart);
}

void PrintLinesTest::entriesPerLine_data()
{
    QTest::addColumn<int>("perLine");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<EndRule>("end");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QStringList>("lines");
    const QStringList sevenEntries{"a", "b", "c", "d", "e", "f", "g", "|"};
    const QStringList sixEntries{"a", "b", "c", "d", "e", "f", "|"};
    QTest::newRow("three a line, the rest")
        << 3 << "" << EndRule::notEmpty() << sevenEntries << "" << QStringList{"abc", "def", "g"};
    // The sixth entry fills the second line, which is written at once. The closing finish then
    // finds an empty line and must not write it.
    QTest::newRow("full lines leave nothing")
        << 3 << "" << EndRule::notEmpty() << sixEntries << "" << QStringList{"abc", "def"};
    // The blank a line starts with counts as not empty: a line of one blank.
    QTest::newRow("one blank, not empty")
        << 3 << " " << EndRule::notEmpty() << sixEntries << "" << QStringList{" abc", " def", " "};
    // Same steps as the row before, but the leftover " " counts as blank here and is dropped.
    QTest::newRow("one blank, not blank")
        << 3 << " " << EndRule::notBlank() << sixEntries << "" << QStringList{" abc", " def"};
    // The leftover " g" has two characters and passes longerThan(1). The opening blank alone, with
    // one character, would not.
    QTest::newRow("one blank, longer than one character")
        << 3 << " " << EndRule::longerThan(1) << sevenEntries << ""
        << QStringList{" abc", " def", " g"};
    QTest::newRow("16 blanks start every line")
        << 2 << QString(16, u' ') << EndRule::notEmpty() << QStringList{"a", "b", "c", "|"} << ""
        << QStringList{QString(16, u' ') + "ab", QString(16, u' ') + "c"};
    // The tag takes the place of the opening on the first line and is not counted as an entry, so
    // a and b still both fit.
    QTest::newRow("a tag on the first line only")
        << 2 << "" << EndRule::notEmpty() << QStringList{"a", "b", "c", "|"} << "(Keys)     "
        << QStringList{"(Keys)     ab", "c"};
    // The count runs on from one part to the next unless a print restarts it.
    QTest::newRow("count runs on across parts")
        << 3 << "" << EndRule::notEmpty() << QStringList{"a", "b", "|", "c", "d", "e", "|"} << ""
        << QStringList{"ab", "c", "de"};
    // Without "R" the count would stand at 2 after "ab", and c would complete a line by itself.
    // Starting again from zero lets c, d and e share one line.
    QTest::newRow("count restarted per part")
        << 3 << "" << EndRule::notEmpty() << QStringList{"a", "b", "|", "R", "c", "d", "e", "|"}
        << "" << QStringList{"ab", "cde"};
    // Finishing a builder that was given no entry writes no line, not even an empty one.
    QTest::newRow("nothing at all")
        << 3 << "" << EndRule::notEmpty() << QStringList{"|"} << "" << QStringList{};
}

void PrintLinesTest::entriesPerLine()
{
    QFETCH(int, perLine);
    QFETCH(QString, opening);
    QFETCH(EndRule, end);
    QFETCH(QStringList, steps);
    QFETCH(QString, firstLine);
    QFETCH(QStringList, lines);
    QCOMPARE(linesOf(perLine, opening, end, steps, firstLine), lines);
}

VARNIK_TEST_GUILESS_MAIN(PrintLinesTest)
} // namespace print_lines_test
#include "print_lines_test.moc"
