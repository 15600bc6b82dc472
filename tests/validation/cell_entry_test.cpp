/*
 * Checks two entry checks that may rewrite or refuse what was just typed: CheckLengthOfCell, which
 * asks before cutting a long text, and CheckIpAddressOfCell, which turns twelve digits into a
 * dotted address. EntrySheet holds a small grid and texts that show their own numbers. Each test
 * calls type() to set up a finished entry, runs one check on cell (1, 1) and compares the cell,
 * gEditValid and the messages shown.
 */
#include <QtTest>

#include "support/test_main.h"

#include "sheet/sheet_harness.h"
#include "sheet/validation/cell_entry.h"
#include "support/grid_fixture.h"

namespace cell_entry_test {

using namespace Qt::StringLiterals;

namespace {

// A sheet of three rows and columns whose cell (1, 1) the user has just
// changed from "old"; every text number reads "#<number>".
struct EntrySheet : SheetHarness
{
    EntrySheet() : SheetHarness(QString())
    {
        // Texts that read as their numbers make each expected message show which texts it is built
        // from and in what order.
        for (int number : {2024, 2025, 2026, 2027, 2028, 2033, 2034, 2390, 2391, 2392, 2393, 2394})
            state.gLangTexts.insert(number, 0, u'#' + QString::number(number));
        form.grdForm = gridOf({u"||"_s, u"||"_s, u"||"_s}, 1, 1);
    }

    // Leaves the sheet as the checks find it: the new text already in the cell, and the old one in
    // gOldCellText, which a refusal puts back. Passing false for validBefore means an earlier
    // check has refused the entry.
    void type(const QString& typed, bool validBefore = true)
    {
        form.grdForm.Select(1, 1);
        form.edit.gOldCellText = u"old"_s;
        form.grdForm.setTextMatrix(1, 1, typed);
        form.edit.gEditValid = validBefore;
    }
    QString cell() const { return form.grdForm.TextMatrix(1, 1); }
};

// The 12 is the number of characters an address must have when the check is not lenient.
const QString kTooShort = u"#2033 (12) #2034"_s;
const QString kDotted = u"#2390\r\n#2391"_s;
const QString kOutOfRange = u"#2025 0 #2026 255 #2027"_s;

} // namespace

class CellEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void cutQuestion_data();
    void cutQuestion();
    void ipAddress_data();
    void ipAddress();
};

void CellEntryTest::cutQuestion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("valid");

    const QStringList askedFour{"#2392 (4) #2393\r\n#2394"};
    QTest::newRow("exactly the limit: no question")
        << "abcd" << 4 << true << QStringList() << "abcd" << true;
    QTest::newRow("one more, Yes: cut") << "abcde" << 4 << true << askedFour << "abcd" << true;
    // Answering No brings back the old text, not the long one, and marks the edit invalid.
    QTest::newRow("one more, No: refused") << "abcde" << 4 << false << askedFour << "old" << false;
    // The two leading blanks make six characters. The cut keeps the first four, blanks included,
    // so nothing is trimmed before counting.
    QTest::newRow("blanks count and stay") << "  abcd" << 4 << true << askedFour << "  ab" << true;
    QTest::newRow("the limit in the question")
        << "abcdefghijklmnopq" << 16 << true << QStringList{"#2392 (16) #2393\r\n#2394"}
        << "abcdefghijklmnop" << true;
}

void CellEntryTest::cutQuestion()
{
    QFETCH(QString, typed);
    QFETCH(int, limit);
    QFETCH(bool, yes);
    QFETCH(QStringList, asked);
    QFETCH(QString, cell);
    QFETCH(bool, valid);

    EntrySheet sheet;
    // The answer has to be queued before the check asks. At exactly the limit no question comes
    // and it stays unused.
    sheet.ui.scripted.answers.enqueue(yes ? UserMessages::Answer::Yes : UserMessages::Answer::No);
    sheet.type(typed);
    CheckLengthOfCell(*sheet.context, 1, 1, limit);
    QCOMPARE(sheet.ui.scripted.shown, asked);
    if (!asked.isEmpty())
        QCOMPARE(sheet.ui.scripted.titles.first(), QString()); // the program's title
    QCOMPARE(sheet.cell(), cell);
    QCOMPARE(sheet.form.edit.gEditValid, valid);
}

void CellEntryTest::ipAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("lenient");
    QTest::addColumn<bool>("validBefore");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("message"); // "" for none
    QTest::addColumn<QString>("title");

    QTest::newRow("twelve digits")
        << "192168001010" << false << true << "192.168.1.10" << true << ""
        << "";
    QTest::newRow("twelve zeros") << "000000000000" << false << true << "0.0.0.0" << true << ""
                                  << "";
    QTest::newRow("leading zeros go")
        << "010020030040" << false << true << "10.20.30.40" << true << ""
        << "";
    // The groups start at characters 0, 3, 6 and 9: 192, 168, 001 and 010. The final 99 is not
    // read.
    QTest::newRow("digits after the twelfth are dropped")
        << "19216800101099" << false << true << "192.168.1.10" << true << ""
        << "";
    // Reading a group stops at the first character that is no digit, so 1a2 gives 1 and the entry
    // is accepted.
    QTest::newRow("a group reads its leading digits")
        << "1a2003004005" << false << true << "1.3.4.5" << true << ""
        << "";
    // The text has 11 characters. Length is checked before dots, so the dot message does not
    // appear.
    QTest::newRow("dotted and short: the length message")
        << "192.168.1.1" << false << true << "old" << false << kTooShort << "#2024";
    // 14 characters pass the length check, and the dots are refused next.
    QTest::newRow("dotted and long: the dot message")
        << "192.168.001.10" << false << true << "old" << false << kDotted << "#2024";
    QTest::newRow("first octet above 255")
        << "256000000000" << false << true << "old" << false << kOutOfRange << "#2028";
    QTest::newRow("last octet above 255")
        << "192168001256" << false << true << "old" << false << kOutOfRange << "#2028";
    // The sign takes one of the group's three places: -01 reads as -1, below the lower limit of 0.
    QTest::newRow("a negative octet is out of range")
        << "-01002003004" << false << true << "old" << false << kOutOfRange << "#2028";
    // An entry already refused is left alone: no dots are put in, no message is shown, and the old
    // text is not brought back here.
    QTest::newRow("refused earlier: the cell stays as it shows")
        << "192168001010" << false << false << "192168001010" << false << ""
        << "";
    // Eight characters would be too short otherwise; lenient accepts the dotted form unchanged.
    QTest::newRow("lenient: a short dotted address stays")
        << "10.0.0.1" << true << true << "10.0.0.1" << true << ""
        << "";
    // With 13 characters the text is too long to count as a short address, so the dots are refused
    // in lenient mode too.
    QTest::newRow("lenient: a long dotted address is refused")
        << "10.100.100.10" << true << true << "old" << false << kDotted << "#2024";
    QTest::newRow("lenient: twelve digits")
        << "010000000001" << true << true << "10.0.0.1" << true << ""
        << "";
}

void CellEntryTest::ipAddress()
{
    QFETCH(QString, typed);
    QFETCH(bool, lenient);
    QFETCH(bool, validBefore);
    QFETCH(QString, cell);
    QFETCH(bool, valid);
    QFETCH(QString, message);
    QFETCH(QString, title);

    EntrySheet sheet;
    sheet.type(typed, validBefore);
    CheckIpAddressOfCell(*sheet.context, 1, 1, lenient);
    QCOMPARE(sheet.cell(), cell);
    QCOMPARE(sheet.form.edit.gEditValid, valid);
    // A refusal shows exactly one message with its title, so the first failed check ends the work.
    QCOMPARE(sheet.ui.scripted.shown, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(sheet.ui.scripted.titles, title.isEmpty() ? QStringList() : QStringList{title});
}

VARNIK_TEST_GUILESS_MAIN(CellEntryTest)
} // namespace cell_entry_test
#include "cell_entry_test.moc"
