// The about box and the version history: the fixed version list, the notes
// of a version by section and language, their printout, and both windows'
// keys, closing and entries in the table of open dialogs.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include "support/test_main.h"

#include "platform/preview/preview_doc.h"
#include "platform/preview/preview_error.h"
#include "shell/about_box.h"
#include "shell/shell_services.h"
#include "shell/version_history.h"
#include "shell/version_history_window.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"

namespace version_history_test {

namespace {

// These rows go into each language database that makeLangDb builds. Texts 9168 to 9170 are the
// headings for sections 1 to 3, and their opening bracket matters, since the printout recognises a
// heading by it.
const QString kTexts =
    QStringLiteral("INSERT INTO lang_table (lang_id, english) VALUES (130, 'About');"
                   "INSERT INTO lang_table (lang_id, english) VALUES (131, 'Back up first.');"
                   "INSERT INTO lang_table (lang_id, english) VALUES (132, 'Version');"
                   "INSERT INTO lang_table (lang_id, english) VALUES (171, 'Print');"
                   "INSERT INTO lang_table (lang_id, english) VALUES (250, 'Close');"
                   "INSERT INTO lang_table (lang_id, english) VALUES (251, 'History');"
                   "INSERT INTO lang_table (lang_id, english) VALUES (252, 'No notes.');"
                   "INSERT INTO lang_table (lang_id, english) VALUES (9168, '[New]');"
                   "INSERT INTO lang_table (lang_id, english) VALUES (9169, '[Changed]');"
                   "INSERT INTO lang_table (lang_id, english) VALUES (9170, '[Fixed]');");

// One note row: version, section, English and Korean text.
QString note(int version, int section, const QString& english, const QString& korean = {})
{
    // The texts are put between single quotes as they are, so a note given here must not contain
    // an apostrophe. English and Korean go in through one arg call, which keeps a percent sign and
    // digit inside the first from being taken as the place of the second.
    return QStringLiteral("INSERT INTO ver_details VALUES (%1, %2, '%3', '%4');")
        .arg(version)
        .arg(section)
        .arg(english, korean);
}

// Makes the notes "note 1" up to "note count" for one section, so a test can tell from the text
// which number a line should carry. A count of 0 gives an empty string, which makeLangDb accepts
// as no notes.
QString notes(int version, int section, int count)
{
    QString rows;
    for (int i = 1; i <= count; ++i)
        rows += note(version, section, QStringLiteral("note %1").arg(i));
    return rows;
}

// Copies the item texts from top to bottom, empty lines included, so that the list can be compared
// in one step and a failure shows the line that differs.
QStringList listLines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

const QStringList kVersions = {
    "V1.04  2002-02-26",  "V1.05  2002-03-22",  "V1.06  2002-04-01", "V1.07  2002-04-18",
    "V1.08  2002-05-27",  "V1.20  2002-07-18",  "V1.21  2002-09-09", "V1.22  2002-10-21",
    "V1.23  2002-11-18",  "V1.24  2003-01-24",  "V2.01  2003-03-31", "V2.02  2003-04-11",
    "V2.03  2003-04-29 ", "V2.04  2003-05-29 ", "V2.05  2003-06-04", "V2.06  2003-07-15",
    "V2.07  2003-07-30",  "V2.08  2003-08-21",  "V2.09  2003-09-01", "V2.10  2003-10-01",
    "V2.11  2003-10-15",  "V2.12  2003-10-30",  "V2.13  2003-11-17", "V3.00  2004-02-02",
    "V3.01  2004-05-01",  "V3.02  2004-07-27",  "V3.02  2004-08-19", "V3.03  2004-11-08",
    "V3.04  2005-11-29"};

} // namespace

// Each test runs against its own temporary language database, application state and fake user
// interface. The fake records the messages shown and holds the table of open dialogs that the
// windows enter themselves in.
class VersionHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theVersionListIsWrittenAsReleased_data();
    void theVersionListIsWrittenAsReleased();
    void showsTheNotesOfOneVersion_data();
    void showsTheNotesOfOneVersion();
    void withoutTheNotesTableTheListIsEmpty();
    void opensOnTheNewestVersion();
    void opensOnTheNewestVersionWithNotes();
    void recordsThePrintout_data();
    void recordsThePrintout();
    void printsTheShownVersion_data();
    void printsTheShownVersion();
    void theAboutBoxShowsItsTexts();
    void onlyEscClosesTheAboutBox_data();
    void onlyEscClosesTheAboutBox();
    void theDialogTableKnowsTheOpenWindows_data();
    void theDialogTableKnowsTheOpenWindows();
    void theHelpEntriesShowTheWindowsModal_data();
    void theHelpEntriesShowTheWindowsModal();

private:
    void makeLangDb(const QString& noteRows);

    // These are pointers so that init() can make new objects for each data row and cleanup() can
    // destroy them in a chosen order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<FakeShellUi> m_ui;
};

// Qt Test calls this before each data row. The database starts with the texts but no notes; a test
// that needs notes calls makeLangDb again before it creates its window.
void VersionHistoryTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_state = std::make_unique<AppState>();
    m_ui = std::make_unique<FakeShellUi>();
    makeLangDb({});
}

// The order matters: the state holds the database whose file lies in the temporary directory, so
// it must go before the directory is deleted. The user interface goes first of all.
void VersionHistoryTest::cleanup()
{
    m_ui.reset();
    m_state.reset();
    m_dir.reset();
}

// Replaces the language database by one that holds kTexts and the given note rows. It can be
// called repeatedly within a test, and nothing from the earlier database remains.
void VersionHistoryTest::makeLangDb(const QString& noteRows)
{
    // The old database is closed before its file is removed, since some platforms refuse to delete
    // an open file. The removal lets the schema and the texts go into an empty file instead of on
    // top of the earlier rows. On the first call there is no file yet, and remove() merely returns
    // false.
    m_state->gLangDb.close();
    QFile::remove(m_dir->filePath(QStringLiteral("LangTable.db")));
    m_state->gLangDb = makeFromSchema(m_dir->filePath(QStringLiteral("LangTable.db")),
                                      QStringLiteral("langtable"), kTexts + noteRows);
    // The texts are held in memory apart from the database, so they are loaded again from the new
    // one.
    QVERIFY_RESULT(m_state->gLangTexts.load(m_state->gLangDb));
}

// The rows pick the places where a tidied list would go wrong: both ends, the two entries with a
// blank at the end, and the version that occurs twice.
void VersionHistoryTest::theVersionListIsWrittenAsReleased_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::newRow("the oldest") << 0 << "V1.04  2002-02-26";
    QTest::newRow("V2.01") << 10 << "V2.01  2003-03-31";
    QTest::newRow("ends in a blank") << 12 << "V2.03  2003-04-29 ";
    QTest::newRow("also ends in a blank") << 13 << "V2.04  2003-05-29 ";
    QTest::newRow("first V3.02") << 25 << "V3.02  2004-07-27";
    QTest::newRow("second V3.02") << 26 << "V3.02  2004-08-19";
    QTest::newRow("the newest") << 28 << "V3.04  2005-11-29";
}

void VersionHistoryTest::theVersionListIsWrittenAsReleased()
{
    QFETCH(int, index);
    QFETCH(QString, entry);
    QCOMPARE(versionHistoryList(), kVersions);
    QCOMPARE(versionHistoryList().at(index), entry);

    // The window must offer the same entries in the same order, because the index chosen in its
    // list is the number under which the notes are looked up.
    VersionHistoryWindow window(*m_state, *m_ui);
    QCOMPARE(window.versionList()->count(), 29);
    // The item text is compared unchanged, so the closing blank of entries 12 and 13 must survive
    // in the list as well.
    QCOMPARE(window.versionList()->itemText(index), entry);
}

// Each row gives the note rows to store, the version to show, the name of the text column for the
// user's language and the lines expected.
void VersionHistoryTest::showsTheNotesOfOneVersion_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("itemTable");
    QTest::addColumn<QStringList>("lines");

    const QString english = QStringLiteral("item_english");
    // The note of section 3 is stored first but must come last, so the order is that of the
    // sections and not of the rows. Numbering starts again at 01 under each heading, and section 2
    // leaves no trace because it has no notes.
    QTest::newRow("sections with notes get a heading, an empty one none")
        << note(5, 3, "fixed one") + note(5, 1, "new one") + note(5, 1, "new two") << 5 << english
        << QStringList{"", "[New]", "01: new one", "02: new two", "", "[Fixed]", "01: fixed one"};
    // Both versions read V3.02 in the list, so this row fails if notes are ever looked up by the
    // name instead of the index.
    QTest::newRow("only the chosen version")
        << note(25, 2, "first V3.02") + note(26, 2, "second V3.02") << 26 << english
        << QStringList{"", "[Changed]", "01: second V3.02"};
    QTest::newRow("a version without notes")
        << note(3, 1, "elsewhere") << 4 << english << QStringList{};
    QTest::newRow("notes trimmed")
        << note(0, 1, "   padded   ") << 0 << english << QStringList{"", "[New]", "01: padded"};

    QStringList ten = {"", "[Changed]"};
    // The number is padded with a zero to two digits: 9 gives "09: note 9" and 10 gives "10: note
    // 10".
    for (int i = 1; i <= 10; ++i)
        ten << QStringLiteral("%1: note %2").arg(i, 2, 10, QChar(u'0')).arg(i);
    QTest::newRow("the ninth is 09, the tenth 10") << notes(7, 2, 10) << 7 << english << ten;

    // One stored row carries both languages, so the two cases below differ only in the column
    // name. Danish is expected to fall back to English.
    const QString both = note(9, 1, "english text", "korean text");
    QTest::newRow("a Korean user reads the Korean column")
        << both << 9 << "item_korea" << QStringList{"", "[New]", "01: korean text"};
    QTest::newRow("other languages read the English column")
        << both << 9 << "item_danish" << QStringList{"", "[New]", "01: english text"};

    // These are the greatest lengths that still fit on one line, 200 characters in English and 130
    // in Korean. The rows below test each limit itself and a note that goes beyond it.
    const QString e200(200, u'e');
    const QString k130(130, u'k');
    QTest::newRow("an English note of 200 characters is one line")
        << note(1, 1, e200) << 1 << english << QStringList{"", "[New]", "01: " + e200};
    // The first 200 characters stay on the numbered line and the remaining X moves to an indented
    // line without a number of its own.
    QTest::newRow("an English note of 201 characters goes on")
        << note(1, 1, e200 + "X") << 1 << english
        << QStringList{"", "[New]", "01: " + e200, "       X"};
    QTest::newRow("a Korean note of 130 characters is one line")
        << note(1, 1, "", k130) << 1 << "item_korea" << QStringList{"", "[New]", "01: " + k130};
    QTest::newRow("a Korean note of 131 characters goes on")
        << note(1, 1, "", k130 + "XY") << 1 << "item_korea"
        << QStringList{"", "[New]", "01: " + k130, "       XY"};
}

// Checks the lines twice, as returned by the function and as displayed by the window, so that both
// keep the same format.
void VersionHistoryTest::showsTheNotesOfOneVersion()
{
    QFETCH(QString, rows);
    QFETCH(int, version);
    QFETCH(QString, itemTable);
    QFETCH(QStringList, lines);
    // The notes must be in place before the window is created, because it already chooses a
    // version and shows its notes while opening.
    makeLangDb(rows);
    m_state->gItemTable = itemTable;

    QCOMPARE(ShowVersionDetails(*m_state, version), lines);

    VersionHistoryWindow window(*m_state, *m_ui);
    // If the window has opened on this very version, the index does not change and the combo box
    // sends no signal. The notes compared below are then those shown at opening.
    window.versionList()->setCurrentIndex(version);
    // A version without notes says so.
    QCOMPARE(listLines(window.notes()),
             lines.isEmpty() ? QStringList{QStringLiteral("No notes.")} : lines);
}

// A language database without the notes table must behave like a version without notes: an empty
// result, the "No notes." line in the window and no message to the user.
void VersionHistoryTest::withoutTheNotesTableTheListIsEmpty()
{
    // A note for the newest version is stored first, so the empty list can only come from dropping
    // the table.
    makeLangDb(note(28, 1, "newest"));
    QVERIFY_RESULT(m_state->gLangDb.dropTable(QStringLiteral("ver_details")));

    QCOMPARE(ShowVersionDetails(*m_state, 28), QStringList());
    VersionHistoryWindow window(*m_state, *m_ui);
    QCOMPARE(listLines(window.notes()), QStringList{QStringLiteral("No notes.")});
    QCOMPARE(m_ui->scripted.shown, QStringList());
}

// The window shows the notes of version 28 before anything is chosen, and choosing another version
// must replace the lines rather than add to them.
void VersionHistoryTest::opensOnTheNewestVersion()
{
    makeLangDb(note(28, 2, "newest") + note(27, 1, "older"));

    VersionHistoryWindow window(*m_state, *m_ui);

    QCOMPARE(window.objectName(), QStringLiteral("frmDetails"));
    QCOMPARE(window.windowTitle(), QStringLiteral("History"));
    QCOMPARE(window.printButton()->text(), QStringLiteral("Print"));
    QCOMPARE(window.closeButton()->text(), QStringLiteral("Close"));
    QStringList labels;
    // The labels come in the order of the window's child objects, so adding a label or creating
    // them in another order changes this list.
    for (const QLabel* label : window.findChildren<QLabel*>())
        labels << label->text();
    QCOMPARE(labels, (QStringList{"Varnik", "Version"}));

    QCOMPARE(window.versionList()->currentIndex(), 28);
    QCOMPARE(listLines(window.notes()), (QStringList{"", "[Changed]", "01: newest"}));
    window.versionList()->setCurrentIndex(27);
    QCOMPARE(listLines(window.notes()), (QStringList{"", "[New]", "01: older"}));
}

// The window opens on the highest version that has notes. With notes for 26 and 27 that is 27,
// while 28 remains in the list and says "No notes." when chosen.
void VersionHistoryTest::opensOnTheNewestVersionWithNotes()
{
    // The newest release changed nothing in the notes.
    makeLangDb(note(26, 1, "older") + note(27, 1, "newest with notes"));
    VersionHistoryWindow window(*m_state, *m_ui);
    QCOMPARE(window.versionList()->currentIndex(), 27);
    QCOMPARE(listLines(window.notes()), (QStringList{"", "[New]", "01: newest with notes"}));
    window.versionList()->setCurrentIndex(28);
    QCOMPARE(listLines(window.notes()), QStringList{QStringLiteral("No notes.")});
}

// The printout starts with one empty line and puts another before each line that begins with a
// bracket. For the first row this gives three empty lines before [New]: the opening one, the one
// already in the list and the one added for the heading. [Fixed] gets two.
void VersionHistoryTest::recordsThePrintout_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("headings follow an empty line")
        << QStringList{"", "[New]", "01: a", "02: b", "", "[Fixed]", "01: c"}
        << QStringList{"", "", "", "[New]", "01: a", "02: b", "", "", "[Fixed]", "01: c"};
    QTest::newRow("a continuation line stays as it is")
        << QStringList{"", "[Changed]", "01: long", "       rest"}
        << QStringList{"", "", "", "[Changed]", "01: long", "       rest"};
    // The bracket in "01: [x] in a note" does not open the line, so nothing is added before it.
    // "[y]" gets its empty line although the list has none there.
    QTest::newRow("only lines that begin with a bracket")
        << QStringList{"01: [x] in a note", "[y]"}
        << QStringList{"", "01: [x] in a note", "", "[y]"};
    // Without notes even the opening empty line is left out.
    QTest::newRow("no notes") << QStringList{} << QStringList{};
}

void VersionHistoryTest::recordsThePrintout()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, printed);
    preview::PreviewDoc doc;

    // The version text is given with a blank at both ends, and the header must drop them but keep
    // the two blanks inside. The date is an argument, which lets the footer be compared with a
    // fixed text.
    fillVersionHistoryPrint(doc, *m_state, QStringLiteral(" V2.03  2003-04-29 "), lines,
                            QDate(2026, 12, 13));

    QCOMPARE(doc.header(), QStringLiteral("Varnik Version : V2.03  2003-04-29"));
    // Upright bars divide the footer into left, centre and right; the centre is empty here. Pages
    // are counted from 0, so pageFooter(0) fills in " Page 1".
    QCOMPARE(doc.footer(), QStringLiteral("13-Dec-26|| Page %d"));
    QCOMPARE(doc.pageFooter(0),
             (preview::HeaderFooter{"13-Dec-26", QString(), QStringLiteral(" Page 1")}));
    QCOMPARE(doc.lines(), printed);
    // The document must be finished when the function returns, ready to be handed to the printer.
    QVERIFY(!doc.isOpen());
}

// The header is expected in the failing row too, because the document is complete before printing
// is tried.
void VersionHistoryTest::printsTheShownVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("printerFails");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("the newest") << 28 << false << "Varnik Version : V3.04  2005-11-29"
                                << QStringList{};
    QTest::newRow("an entry that ends in a blank")
        << 13 << false << "Varnik Version : V2.04  2003-05-29" << QStringList{};
    QTest::newRow("no printer") << 28 << true << "Varnik Version : V3.04  2005-11-29"
                                << QStringList{"No printer is available."};
}

void VersionHistoryTest::printsTheShownVersion()
{
    QFETCH(int, version);
    QFETCH(bool, printerFails);
    QFETCH(QString, header);
    QFETCH(QStringList, messages);
    // The note is stored under the version being printed, so the same five lines are expected in
    // each row.
    makeLangDb(note(version, 1, "a note"));
    VersionHistoryWindow window(*m_state, *m_ui);
    window.versionList()->setCurrentIndex(version);
    int calls = 0;
    QString printedHeader;
    QString printedFooter;
    QStringList printedLines;
    // The window prints through this replaceable function, so the test needs no printer. The texts
    // are copied during the call, since the document is only passed by reference.
    window.printDocument = [&](const preview::PreviewDoc& doc) -> Result<void> {
        ++calls;
        printedHeader = doc.header();
        printedFooter = doc.footer();
        printedLines = doc.lines();
        // The window is expected to show the text of this error once and to stay silent when
        // printing succeeds.
        if (printerFails)
            return makeError(preview::PreviewErrc::NoPrinter,
                             QStringLiteral("No printer is available."));
        return {};
    };

    // The click runs its handler before it returns, so the results can be checked at once.
    window.printButton()->click();

    QCOMPARE(calls, 1);
    QCOMPARE(printedHeader, header);
    // The C locale gives English month names whatever the language of the machine that runs the
    // test.
    QCOMPARE(printedFooter,
             QLocale::c().toString(QDate::currentDate(), QStringLiteral("dd-MMM-yy")) +
                 QStringLiteral("|| Page %d"));
    QCOMPARE(printedLines, (QStringList{"", "", "", "[New]", "01: a note"}));
    QCOMPARE(m_ui->scripted.shown, messages);
}

// The version here is written with dots in its date, so it is a text of its own and not the list
// entry V3.04  2005-11-29.
void VersionHistoryTest::theAboutBoxShowsItsTexts()
{
    AboutBox box(*m_state, *m_ui);
    QCOMPARE(box.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(box.windowTitle(), QStringLiteral("About"));
    QCOMPARE(box.versionCaption()->text(), QStringLiteral("Version"));
    QCOMPARE(box.versionText()->text(), QStringLiteral("V3.04  2005.11.29"));
    QCOMPARE(box.disclaimer()->text(), QStringLiteral("Back up first."));
    QCOMPARE(box.disclaimer()->palette().color(QPalette::WindowText), QColor(0x40, 0, 0));
    QCOMPARE(box.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    // The box offers neither a close button in its title bar nor a push button inside, which
    // leaves Esc as the user's key for closing it.
    QVERIFY(!box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(box.findChildren<QPushButton*>().isEmpty());
}

// Enter and Space are the keys that would press a button in a usual dialog; here they must do
// nothing, and so must F4 alone.
void VersionHistoryTest::onlyEscClosesTheAboutBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << false;
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
    QTest::newRow("F4") << int(Qt::Key_F4) << false;
}

void VersionHistoryTest::onlyEscClosesTheAboutBox()
{
    QFETCH(int, key);
    QFETCH(bool, closes);
    AboutBox box(*m_state, *m_ui);
    box.show();
    // The key is sent only after the window has really appeared on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QTest::keyClick(&box, Qt::Key(key));

    QCOMPARE(box.isVisible(), !closes);
    // Closing must also remove the box from the table of open dialogs, and a key that does not
    // close it must leave the entry there.
    QCOMPARE(m_ui->table.isOpen(AboutBox::kDialogIndex), !closes);
}

// There is no row for the about box with Close, because it has no such button. The cast to
// VersionHistoryWindow in the test relies on this: goOffLine is false only where history is true.
void VersionHistoryTest::theDialogTableKnowsTheOpenWindows_data()
{
    QTest::addColumn<bool>("history");
    QTest::addColumn<bool>("goOffLine");
    QTest::newRow("about box, going off-line") << false << true;
    QTest::newRow("version history, going off-line") << true << true;
    QTest::newRow("version history, Close") << true << false;
}

// Follows one window through its life: entered in the table when shown, taken out when closed, and
// still out after it is destroyed. The other window's entry must stay clear meanwhile, which shows
// that the two use different indexes.
void VersionHistoryTest::theDialogTableKnowsTheOpenWindows()
{
    QFETCH(bool, history);
    QFETCH(bool, goOffLine);
    std::unique_ptr<QDialog> window;
    if (history)
        window = std::make_unique<VersionHistoryWindow>(*m_state, *m_ui);
    else
        window = std::make_unique<AboutBox>(*m_state, *m_ui);
    const int index = history ? VersionHistoryWindow::kDialogIndex : AboutBox::kDialogIndex;
    window->show();
    QVERIFY(m_ui->table.isOpen(index));
    QVERIFY(
        !m_ui->table.isOpen(history ? AboutBox::kDialogIndex : VersionHistoryWindow::kDialogIndex));

    // Closing through the table must have the same effect as the window's own button: the window
    // is hidden and its entry is gone.
    if (goOffLine)
        m_ui->table.closeOpenDialogs();
    else
        static_cast<VersionHistoryWindow*>(window.get())->closeButton()->click();

    QVERIFY(!window->isVisible());
    QVERIFY(!m_ui->table.isOpen(index));
    // The window is already closed at this point, so destroying it must not disturb the table.
    window.reset();
    QVERIFY(!m_ui->table.isOpen(index));
}

void VersionHistoryTest::theHelpEntriesShowTheWindowsModal_data()
{
    QTest::addColumn<bool>("history");
    QTest::newRow("about box") << false;
    QTest::newRow("version history") << true;
}

void VersionHistoryTest::theHelpEntriesShowTheWindowsModal()
{
    QFETCH(bool, history);
    ShellServices services;
    installAboutAndHistory(services, *m_state, *m_ui, nullptr);
    // Both entries must be filled in, whichever of them the row goes on to call.
    QVERIFY(services.showAbout && services.showHistory);

    const int index = history ? VersionHistoryWindow::kDialogIndex : AboutBox::kDialogIndex;
    QString shown;
    // Calling an entry blocks in the window's own event loop, so the look at the window has to be
    // scheduled beforehand. The timer with 0 ms fires once that loop runs.
    bool modal = false;
    // The entry returns only when the window closes, here by going off-line.
    QTimer::singleShot(0, this, [&] {
        // If no modal window is active, the name stays empty and modal stays false, so the
        // comparisons after the call fail.
        if (QWidget* window = QApplication::activeModalWidget()) {
            shown = window->objectName();
            modal = m_ui->table.isOpen(index);
        }
        // This stands outside the condition so that an open window is closed in any case;
        // otherwise the entry would never return and the test would hang.
        m_ui->table.closeOpenDialogs();
    });
    if (history)
        services.showHistory();
    else
        services.showAbout();

    QCOMPARE(shown, history ? QStringLiteral("frmDetails") : QStringLiteral("frmAbout"));
    QVERIFY(modal);
    // By the time the entry returns, the window must have left the table.
    QVERIFY(!m_ui->table.isOpen(index));
}

// These tests create real widgets, which need a full QApplication, so the main without a GUI would
// not do here.
VARNIK_TEST_MAIN(VersionHistoryTest)
} // namespace version_history_test
#include "version_history_test.moc"
