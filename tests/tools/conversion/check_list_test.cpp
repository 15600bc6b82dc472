// The check list of the conversions towards the P systems: its bytes, the
// header a route writes before its procedure, and the result window that
// shows the list while the conversion still holds it open.

#include <QRegularExpression>
#include <QtTest>

#include "support/test_main.h"

#include "files/conversion_log_window.h"
#include "shell/lookups.h"
#include "support/config_file_fixture.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_context.h"
#include "tools/conversion/conversion_driver.h"
#include "tools/conversion/conversion_fixture.h"
#include "tools/conversion/conversion_routes.h"
#include "tools/conversion/result_window.h"

namespace check_list_test {

// Checks the check list twice: first as bytes written straight through CheckList, then as the
// lines a result window shows during a real ConvertDatabase run. The second test swaps in a route
// table of its own and opens the window from the showResult hook, so the procedure, the still open
// list and the window meet in one call. Both work in a ConversionWorld that init() makes anew for
// each test function and data row.
class CheckListTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_world = std::make_unique<ConversionWorld>(); }
    // The old world must go before init() makes the next: its destructor unsets VARNIK_DATA_DIR,
    // which would otherwise wipe the folder the new world had just set.
    void cleanup() { m_world.reset(); }
    void entryBytes();
    void shownWhileTheConversionHoldsIt_data();
    void shownWhileTheConversionHoldsIt();

private:
    std::unique_ptr<ConversionWorld> m_world;
};

void CheckListTest::entryBytes()
{
    AppState& state = m_world->state;
    const QString title = GetLangText(state, 20167);
    QVERIFY(!title.isEmpty());
    // Old content in the file, so that the exact comparison at the end also proves begin() drops
    // what was there.
    writeBytes(checkListPath(), "an older list");

    CheckList list;
    QVERIFY_RESULT(list.begin(checkListPath()));
    QVERIFY_RESULT(list.writeHeader(kCheckListHeader500MTo500LP));
    CheckListEntry entry = CheckListEntry::of(state, {724, 20167});
    entry.addRemark(QStringLiteral("- Check the ports of cabinet 2"));
    // The accented letter pins the encoding: it must come out as the two bytes C3 A9.
    entry.addContinuation(QStringLiteral("and their caf\u00e9 numbers"));
    // A remark is indented by six blanks and a continuation by eight. This remark brings a blank
    // of its own, so its line starts with seven.
    entry.addRemark(QStringLiteral(" So this MMC doesn't conversion.."));
    QVERIFY_RESULT(list.append(entry));
    // An MMC without a remark has no entry; a title without text is an empty line.
    QVERIFY_RESULT(list.append(CheckListEntry::of(state, {100, 20001})));
    CheckListEntry untitled = CheckListEntry::of(state, {999, 32000});
    untitled.addRemark(QStringLiteral("- Cards moved"));
    QVERIFY_RESULT(list.append(untitled));
    list.close();

    QCOMPARE(bytesOf(checkListPath()),
             "[ Check Lists ==> Conversion From (Kelt500 M) To (Kelt500 LP) ]\r\n\r\n" +
                 title.toUtf8() +
                 "\r\n"
                 "      - Check the ports of cabinet 2\r\n"
                 "        and their caf\xc3\xa9 numbers\r\n"
                 "       So this MMC doesn't conversion..\r\n"
                 "\r\n"
                 "      - Cards moved\r\n");
}

void CheckListTest::shownWhileTheConversionHoldsIt_data()
{
    QTest::addColumn<QStringList>("remarks");
    QTest::addColumn<QStringList>("lines");
    // Qt Test builds the rows before init() runs, so m_world is still null here and the title
    // cannot be looked up. "<title>" holds its place until the test body replaces it.
    const QString header = kCheckListHeader500MTo500LP;
    QTest::newRow("the header alone") << QStringList() << QStringList{header, QString()};
    QTest::newRow("an entry after the header")
        << QStringList{"- Look at the ports"}
        << QStringList{header, QString(), "<title>", "      - Look at the ports"};
}

void CheckListTest::shownWhileTheConversionHoldsIt()
{
    QFETCH(QStringList, remarks);
    QFETCH(QStringList, lines);
    ConversionWorld& world = *m_world;
    makeConfigFile(world.path(QStringLiteral("m.wtq")), QStringLiteral("1234"), 1, 1);

    // A procedure for 500M to 500LP that writes the given remarks for 724.
    QStringList calls;
    // The request below goes from kind 1 to kind 35 and must match this route, or the procedure
    // would not run and "convert" would be missing from the calls.
    QList<ConversionRoute> routes{
        {1, 4, 34, 37,
         [&](ConversionContext& context) -> Result<void> {
             calls << QStringLiteral("convert");
             CheckListEntry entry = CheckListEntry::of(context.state, {724, 20167});
             for (const QString& remark : remarks)
                 entry.addRemark(remark);
             // With no remarks the entry adds nothing, which leaves the header and its empty line.
             return context.ResultLogFile.append(entry);
         },
         kCheckListHeader500MTo500LP}};
    ConversionHooks hooks;
    hooks.routes = &routes;
    QStringList shownLines;
    QString footer;
    int pages = 0;
    // A failed check in here leaves only the hook, so the conversion still runs to its end. The
    // window is local too, hence the copies of its lines, footer and page count.
    hooks.showResult = [&](const QString& path) {
        calls << QStringLiteral("show");
        auto window = makeResultWindow(world.state, world.ui, path);
        window->show();
        QCOMPARE(window->objectName(), QStringLiteral("frmResult"));
        QCOMPARE(window->windowTitle(), GetLangText(world.state, 400));
        QVERIFY(!world.ui.table.isOpen(16));
        shownLines = window->document().lines();
        footer = window->document().footer();
        pages = window->document().pageCount();
    };
    QVERIFY_RESULT(
        ConvertDatabase(world.request(QStringLiteral("m.wtq"), 1, QStringLiteral("lp.wtq"), 35),
                        world.state, hooks));

    QCOMPARE(calls, (QStringList{"convert", "show"}));
    lines.replaceInStrings(QStringLiteral("<title>"), GetLangText(world.state, 20167));
    QCOMPARE(shownLines, lines);
    QCOMPARE(pages, 1);
    // The day changes, so only its shape is matched. The %d is literal: the footer still holds the
    // placeholder for the page number.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d-[A-Z][a-z][a-z]-\\d\\d\\|\\| Page %d $"))
                 .match(footer)
                 .hasMatch(),
             qPrintable(footer));
}

VARNIK_TEST_MAIN(CheckListTest)
} // namespace check_list_test
#include "check_list_test.moc"
