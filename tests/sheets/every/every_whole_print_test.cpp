// One print of every MMC, as File > Print makes it with every MMC ticked:
// each MMC's section is the one its print alone makes, so that no count or
// line an MMC leaves behind shapes the next one's. A run prints a block of
// the list in a row, after the MMC before it.

#include <QtTest>

#include "support/test_main.h"

#include "every/sheet_walk.h"

namespace every_whole_print_test {

using namespace everysheet;

namespace {

// Sheets this check found at fault that are not mended yet, each with the
// first fault it showed.
const QList<ListedSheet> kNotYetMended = {};

// The first line that differs between a section printed alone and the
// same section in a print of every MMC, said.
QString firstDifferingLine(const QString& alone, const QString& inWhole)
{
    const QStringList aloneLines = alone.split(QStringLiteral("\r\n"));
    const QStringList wholeLines = inWhole.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < std::max(aloneLines.size(), wholeLines.size()); ++i)
        if (aloneLines.value(i) != wholeLines.value(i))
            return QStringLiteral("line %1 is \"%2\", alone \"%3\"")
                .arg(i + 1)
                .arg(wholeLines.value(i).simplified(), aloneLines.value(i).simplified());
    return QStringLiteral("the sections differ");
}

} // namespace

class EveryWholePrintTest : public QObject
{
    Q_OBJECT

private slots:
    void eachSectionIsItsPrintAlone_data();
    void eachSectionIsItsPrintAlone();

private:
    Program m_program;
};

void EveryWholePrintTest::eachSectionIsItsPrintAlone_data()
{
    addKindAndFillRows(everyBuiltFill());
}

void EveryWholePrintTest::eachSectionIsItsPrintAlone()
{
    QFETCH(int, kind);
    QFETCH(int, fillIndex);
    QFETCH(int, version);
    useCopyOf(m_program, kind, Fill(fillIndex), QStringLiteral("whole.wtq"), version);

    // The run's block of File > Print's list, after the MMC before it: what
    // that one leaves behind meets the block's first MMC.
    QString failure;
    const MmcList list = printList(m_program, failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const auto [first, end] = blockOfThisPart(int(list.size()));
    const MmcList block = list.mid(std::max(first - 1, 0), end - std::max(first - 1, 0));
    const QHash<int, QString> whole = sectionsOfOnePrint(m_program, block, failure);
    QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("the print of every MMC: ") + failure));
    QVERIFY(!whole.isEmpty());
    FirstFaults faults;
    for (int position = first; position < end; ++position) {
        const MmcItem& item = list.at(position);
        if (!isTheOnlyOneLookedAt(item.mmc_no) || !whole.contains(item.mmc_no) ||
            (!notYetMendedChecked() && isListed({&kNotYetMended}, item.mmc_no)))
            continue;
        const QString alone = sectionBody(printedSection(m_program, item.mmc_no, item.mmc_title));
        if (whole.value(item.mmc_no) != alone)
            faults.note(item.mmc_no, QStringLiteral("in the print of every MMC: %1")
                                         .arg(firstDifferingLine(alone, whole.value(item.mmc_no))));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 sheets at fault").arg(faults.size())));
}

VARNIK_TEST_MAIN(EveryWholePrintTest)
} // namespace every_whole_print_test
#include "every_whole_print_test.moc"
