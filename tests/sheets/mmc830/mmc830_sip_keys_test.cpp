// The keys of the SIP sheet 837 and of the SIP pages in the window of 8370:
// which cells a technician can edit, what they take and which list they
// offer, each page by its own cells; a page change takes the rules of the
// page it shows to the cell under the cursor.

#include <QtTest>

#include "support/test_main.h"

#include "platform/grid/grid_input.h"
#include "sheet/cell_rules.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/text_letters.h"

#include "mmc830_fixture.h"
#include "mmc830_sip_fixture.h"

namespace mmc830_sip_keys_test {

using mmc830test::familyTexts;
using mmc830test::sipInsert;

namespace {

constexpr int kSheet = 837;
constexpr int kPages = 8370;

// A window of `mmc` over the family's own layouts, words and rules, with
// the cell rules the program installs; the user clicks and types.
struct SipWindow : WindowHarness
{
    SheetWindow* window = nullptr;

    SipWindow() : WindowHarness(mmc830test::familySheetInfo()) {}

    void startOver(int mmc, const QString& workRows = QString())
    {
        WindowHarness::startOver(workRows);
        state.gLangTexts = familyTexts();
        installCellRules(services);
        registerMmc830Family(workspace->registry());
        setList({mmcItem(mmc)});
        window = open(0);
    }

    Grid& grid() { return window->form().grdForm; }
    void choosePage(int page) { window->form().cboGroup.setListIndex(page); }

    bool editable(int row)
    {
        GridInput(grid()).click(row, 1);
        return grid().Editable() == GridEditable::KbdMouse;
    }
    // Clicks the cell, types the keys and ends the edit with Enter.
    QString type(int row, const QString& keys)
    {
        GridInput input(grid());
        input.click(row, 1);
        input.typeText(keys);
        if (grid().isEditing())
            input.enter();
        return grid().TextMatrix(row, 1);
    }
};

QList<int> rows(int first, int last)
{
    QList<int> list;
    for (int row = first; row <= last; ++row)
        list << row;
    return list;
}

// What sheet 837 shows: the other rows are kept out of sight.
const QList<int> kVisible837 = rows(5, 15) + QList<int>{17, 19, 20, 21, 23, 28};

} // namespace

class Mmc830SipKeysTest : public QObject
{
    Q_OBJECT

    KeptSheet<SipWindow> m_sheet;

private slots:
    void editableRows_data();
    void editableRows();
    void typedKeys_data();
    void typedKeys();
    void wordLists_data();
    void wordLists();
    void letterOfTwoBytes_data();
    void letterOfTwoBytes();
    void pageChangeTakesItsRules();
};

void Mmc830SipKeysTest::editableRows_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QList<int>>("editable");
    QTest::newRow("SIP Option: every row") << kPages << 0 << rows(1, 20) << rows(1, 20);
    QTest::newRow("SIP URI: row 1") << kPages << 1 << rows(1, 20) << QList<int>{1};
    QTest::newRow("SVR Option: rows 1 to 7") << kPages << 2 << rows(1, 20) << rows(1, 7);
    QTest::newRow("SVR URI 1: row 1") << kPages << 3 << rows(1, 20) << QList<int>{1};
    QTest::newRow("SVR URI 2: row 1") << kPages << 4 << rows(1, 20) << QList<int>{1};
    QTest::newRow("837: every row it shows") << kSheet << -1 << kVisible837 << kVisible837;
}

// Rows are clicked from the last up, so that no row inherits the verdict
// of the row next to it.
void Mmc830SipKeysTest::editableRows()
{
    QFETCH(int, mmc);
    QFETCH(int, page);
    QFETCH(QList<int>, checked);
    QFETCH(QList<int>, editable);
    SipWindow& sheet = m_sheet(mmc);
    QVERIFY(sheet.window);
    if (page >= 0)
        sheet.choosePage(page);
    for (auto row = checked.crbegin(); row != checked.crend(); ++row)
        QVERIFY2(sheet.editable(*row) == editable.contains(*row),
                 qPrintable(QStringLiteral("row %1").arg(*row)));
}

void Mmc830SipKeysTest::typedKeys_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    const QString uri = QStringLiteral("sip:") + QString(66, u'a');
    QTest::newRow("SIP name stops at 14") << kPages << 0 << 1 << "abcdefghijklmnop"
                                          << "abcdefghijklmn";
    QTest::newRow("domain stops at 18") << kPages << 0 << 6 << "abcdefghijklmnopqrstuvwxyz"
                                        << "abcdefghijklmnopqr";
    QTest::newRow("port takes digits only") << kPages << 0 << 7 << "50x6.0"
                                            << "5060";
    QTest::newRow("port stops at 5 digits") << kPages << 0 << 18 << "123456"
                                            << "12345";
    QTest::newRow("byte number stops at 3") << kPages << 0 << 11 << "1234"
                                            << "123";
    QTest::newRow("word row takes its word") << kPages << 0 << 3 << "tcp"
                                             << "tcp";
    QTest::newRow("URI stops at 64") << kPages << 1 << 1 << uri << uri.left(64);
    QTest::newRow("server address takes its dots") << kPages << 2 << 3 << "10.0.0.1"
                                                   << "10.0.0.1";
    QTest::newRow("server address stops at 15") << kPages << 2 << 7 << "192.168.100.2001"
                                                << "192.168.100.200";
    QTest::newRow("server page row 8 takes nothing") << kPages << 2 << 8 << "5060"
                                                     << "";
    QTest::newRow("URI page row 2 takes nothing") << kPages << 4 << 2 << "abc"
                                                  << "";
    QTest::newRow("837 transport") << kSheet << -1 << 5 << "tls"
                                   << "tls";
    QTest::newRow("837 port digits only") << kSheet << -1 << 7 << "5a060"
                                          << "5060";
    QTest::newRow("837 DTMF mode") << kSheet << -1 << 20 << "rfc2833"
                                   << "rfc2833";
    QTest::newRow("837 proxy use") << kSheet << -1 << 21 << "enable"
                                   << "enable";
    QTest::newRow("837 proxy address") << kSheet << -1 << 23 << "192168001010"
                                       << "192168001010";
    QTest::newRow("837 session refresh, upper-cased") << kSheet << -1 << 28 << "uas"
                                                      << "UAS";
}

void Mmc830SipKeysTest::typedKeys()
{
    QFETCH(int, mmc);
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    SipWindow& sheet = m_sheet(mmc);
    if (page >= 0)
        sheet.choosePage(page);
    QCOMPARE(sheet.type(row, keys), shown);
}

void Mmc830SipKeysTest::wordLists_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("SIP mode") << kPages << 0 << 2 << QStringList{"DISABLE", "ENABLE"};
    QTest::newRow("transport") << kPages << 0 << 5 << QStringList{"UDP", "TCP", "TLS"};
    QTest::newRow("DTMF mode") << kPages << 0 << 20 << QStringList{"INBAND", "RFC2833"};
    QTest::newRow("server row 2") << kPages << 2 << 2 << QStringList{"DISABLE", "ENABLE"};
    QTest::newRow("server row 6") << kPages << 2 << 6
                                  << QStringList{"NONE", "PRIMARY", "SECONDARY"};
    QTest::newRow("server address: no list") << kPages << 2 << 3 << QStringList{};
    QTest::newRow("837 transport") << kSheet << -1 << 5 << QStringList{"UDP", "TCP", "TLS"};
    QTest::newRow("837 proxy use") << kSheet << -1 << 21 << QStringList{"DISABLE", "ENABLE"};
    QTest::newRow("837 session refresh") << kSheet << -1 << 28 << QStringList{"UAC", "UAS"};
}

// The editor of a word row offers the window's words and takes the one
// picked.
void Mmc830SipKeysTest::wordLists()
{
    QFETCH(int, mmc);
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(QStringList, words);
    SipWindow& sheet = m_sheet(mmc);
    if (page >= 0)
        sheet.choosePage(page);
    GridInput input(sheet.grid());
    input.click(row, 1);
    input.doubleClick(row, 1);
    QVERIFY(sheet.grid().isEditing());
    QCOMPARE(sheet.grid().editorItems(), words);
    if (words.isEmpty())
        return;
    input.pickItem(int(words.size()) - 1);
    if (sheet.grid().isEditing())
        input.enter();
    QCOMPARE(sheet.grid().TextMatrix(row, 1), words.last());
}

void Mmc830SipKeysTest::letterOfTwoBytes_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::newRow("SIP name") << kPages << 0 << 1;
    QTest::newRow("domain") << kPages << 0 << 6;
    QTest::newRow("URI") << kPages << 1 << 1;
    QTest::newRow("837 domain") << kSheet << -1 << 6;
}

// Under Korean a Hangul letter takes two bytes, and a field keeps one
// character a byte: the key is refused with the word the save gives when
// the letter is put in past the keys.
void Mmc830SipKeysTest::letterOfTwoBytes()
{
    QFETCH(int, mmc);
    QFETCH(int, page);
    QFETCH(int, row);
    SipWindow& sheet = m_sheet(mmc);
    sheet.state.gUseLang = 1;
    if (page >= 0)
        sheet.choosePage(page);
    const QString hangul = QString(QChar(char16_t(0xAC00)));
    QCOMPARE(sheet.type(row, QStringLiteral("a") + hangul + u'b'), QStringLiteral("ab"));
    const QString word = textletters::wideLetterReason(sheet.state);
    QCOMPARE(sheet.ui.scripted.shown.size(), 1);
    const QString said = sheet.ui.scripted.shown.first();
    QVERIFY2(said.contains(QStringLiteral("MMC %1").arg(mmc)) && said.endsWith(word),
             qPrintable(said));

    sheet.grid().setTextMatrix(row, 1, QStringLiteral("a") + hangul);
    int saved = mmc;
    const Result<void> done =
        SaveSheetForEachMMC(sheet.window->context(), saved, 0, std::max(page, 0));
    QVERIFY(!done);
    QCOMPARE(done.error().message, said);
}

// Row 7 under each page: a port on the SIP options, nothing on a URI page,
// an address on the server options. A page shown anew puts the cursor on
// the header, so the row is entered again under the page's rules.
void Mmc830SipKeysTest::pageChangeTakesItsRules()
{
    SipWindow& sheet = m_sheet(kPages, sipInsert({{0, 2}, {14, 10}, {15, 0}, {16, 0}, {17, 2}}));
    Grid& grid = sheet.grid();
    QVERIFY(sheet.editable(7));

    sheet.choosePage(1);
    QVERIFY(!sheet.editable(7));
    QCOMPARE(sheet.type(7, QStringLiteral("5")), QString());

    sheet.choosePage(2);
    QCOMPARE(grid.TextMatrix(7, 1), QStringLiteral("10.0.0.2"));
    QVERIFY(sheet.editable(7));
    QCOMPARE(sheet.type(7, QStringLiteral("10.0.0.1")), QStringLiteral("10.0.0.1"));

    // Back on the options (the edit not saved) the same keys are a port's
    // digits.
    sheet.ui.scripted.answers.enqueue(UserMessages::Answer::No);
    sheet.choosePage(0);
    QCOMPARE(sheet.type(7, QStringLiteral("10.0.0.1")), QStringLiteral("10001"));
}

VARNIK_TEST_GUILESS_MAIN(Mmc830SipKeysTest)

} // namespace mmc830_sip_keys_test

#include "mmc830_sip_keys_test.moc"
