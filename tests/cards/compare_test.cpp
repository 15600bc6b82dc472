// The comparison of the system's cards and ports with the file's before an
// upload, on pairs of files: what is listed, and where the upload road goes
// from the window (item selection, back to the working copy, off-line).

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "support/test_main.h"

#include "card_windows_fixture.h"
#include "cards/card_compare.h"
#include "cards/card_compare_window.h"

namespace compare_test {

namespace {

// The body rows of a grid, each as its three cells joined by "|".
QStringList bodyRows(const Grid& grid)
{
    // Starting at FixedRows() leaves out the headings. A side without a record gives an empty
    // part, as in "C1 - S4|SLI8|".
    QStringList rows;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        rows << QStringList{grid.TextMatrix(row, 0), grid.TextMatrix(row, 1),
                            grid.TextMatrix(row, 2)}
                    .join(u'|');
    return rows;
}

// Pairs of slot and card. A card below 0 is written as Null, and a slot may be given twice, which
// makes two records in that order.
QString slotRows(std::initializer_list<std::pair<int, int>> cards, int cabinet = 0)
{
    QString rows;
    for (const auto& [slot, card] : cards)
        rows += slotRecord(cabinet, slot, card);
    return rows;
}

// Pairs of port and device; cabinet, slot and place stay 0, as the comparison listed here goes by
// port number and device.
QString portRows(std::initializer_list<std::pair<int, int>> devices)
{
    QString rows;
    for (const auto& [port, device] : devices)
        rows += portRecord(port, device);
    return rows;
}

// Something in common that differs in nothing.
const QString kCommon =
    slotRows({{0, 10}, {1, 11}, {2, 255}}) + portRows({{0, 7}, {1, 7}, {2, 15}});

} // namespace

class CompareTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listing_data();
    void listing();
    void sameFilesGoStraightToTheItemSelection_data();
    void sameFilesGoStraightToTheItemSelection();
    void aTableThatCannotBeReadKeepsTheWindow_data();
    void aTableThatCannotBeReadKeepsTheWindow();
    void okOpensTheItemSelectionOnTheFile();
    void closeStopsTheUpload_data();
    void closeStopsTheUpload();
    void goingOffLineClosesTheWindow();

private:
    // The pair outlives the window, which works on it.
    UploadPair& make(int kind, const QString& fileRows, const QString& systemRows);
    CardCompareWindow* open(UploadPair& pair);

    std::unique_ptr<UploadPair> m_pair;
    // Turns null once the window has deleted itself, which the tests wait for.
    QPointer<CardCompareWindow> m_window;
};

void CompareTest::init()
{
    qunsetenv("VARNIK_DATA_DIR");
}

void CompareTest::cleanup()
{
    // The window goes first because it still refers to the pair. When it has already deleted
    // itself the pointer is null and the delete does nothing.
    delete m_window;
    m_pair.reset();
    qunsetenv("VARNIK_DATA_DIR");
}

// Takes the file's rows before the system's, the other way round from the columns of
// listing_data().
UploadPair& CompareTest::make(int kind, const QString& fileRows, const QString& systemRows)
{
    m_pair = std::make_unique<UploadPair>(kind, fileRows, systemRows);
    return *m_pair;
}

// Returns null when the comparison finds no difference and no window is kept.
CardCompareWindow* CompareTest::open(UploadPair& pair)
{
    m_window = showCardCompare(*pair.context, pair.services, ProgramPaths::workDbPath(),
                               pair.backToWorkingCopy, nullptr);
    return m_window;
}

void CompareTest::listing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("systemRows");
    QTest::addColumn<QString>("fileRows");
    // Position, system's side, file's side; "None" is no card or device, an
    // empty side has no record.
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QStringList>("ports");

    // Slot 3 is shown as S4, and card 10 is SLI8. The last part is empty because the file has no
    // record for that slot.
    QTest::newRow("a slot record on the system's side only")
        << 1 << kCommon + slotRows({{3, 10}}) << kCommon << QStringList{"C1 - S4|SLI8|"}
        << QStringList{};
    // A record with card 255 reads "None", while a missing record leaves its side empty. The two
    // count as different, so the slot is listed.
    QTest::newRow("a slot record in the file only")
        << 1 << kCommon << kCommon + slotRows({{5, 255}}) << QStringList{"C1 - S6||None"}
        << QStringList{};
    // A Null is no card: against a card it is listed, against 255 it is not.
    QTest::newRow("a Null against a card") << 1 << kCommon + slotRows({{3, -1}, {4, -1}, {6, -1}})
                                           << kCommon + slotRows({{3, 20}, {4, 255}, {6, -1}})
                                           << QStringList{"C1 - S4|None|MISC"} << QStringList{};
    // The file lacks slot 0: pairing by position would shift every later
    // slot and list them all.
    QTest::newRow("card counts that differ")
        << 1 << slotRows({{0, 10}, {1, 11}, {2, 30}, {3, 20}})
        << slotRows({{1, 11}, {2, 10}, {3, 20}}) + portRows({{0, 7}})
        << QStringList{"C1 - S1|SLI8|", "C1 - S3|OPT|SLI8"} << QStringList{"0||SLT"};
    // Cabinet 2, slot 11 becomes C3 - S12, with card 30 on the system's side and card 20 in the
    // file.
    QTest::newRow("cabinets and slots are counted from 1")
        << 5 << kCommon + slotRows({{11, 30}}, 2) << kCommon + slotRows({{11, 20}}, 2)
        << QStringList{"C3 - S12|OPT|MISC"} << QStringList{};
    // Port 40 has two devices and 41 a Null against device 7, so both are listed. Port 42 has 255
    // against a Null, both meaning no device, and is left out. Ports 43 and 44 have a record on
    // one side only.
    QTest::newRow("a port device that differs")
        << 1 << kCommon + portRows({{40, 7}, {41, -1}, {42, 255}, {43, 34}})
        << kCommon + portRows({{40, 40}, {41, 7}, {42, -1}, {44, 15}}) << QStringList{}
        << QStringList{"40|SLT|KEYSET", "41|None|SLT", "43|MODEM|", "44||PAGE"};
    // Port numbers as stored, in port order whichever side has them.
    QTest::newRow("ports in port order")
        << 5 << kCommon + portRows({{599, 7}, {3, 12}}) << kCommon + portRows({{3, 15}, {600, 15}})
        << QStringList{} << QStringList{"3|MOH|PAGE", "599|SLT|", "600||PAGE"};
    // The system has no records, so each record of the file is listed with an empty system side.
    QTest::newRow("empty on one side") << 1 << QString() << slotRows({{0, 10}}) + portRows({{0, 7}})
                                       << QStringList{"C1 - S1||SLI8"} << QStringList{"0||SLT"};
    // A second record of a slot or port counts for nothing, as in the layout.
    QTest::newRow("the first record of a key counts")
        << 1 << kCommon + slotRows({{1, 30}}) + portRows({{2, 34}}) << kCommon << QStringList{}
        << QStringList{};
}

void CompareTest::listing()
{
    QFETCH(int, kind);
    QFETCH(QString, systemRows);
    QFETCH(QString, fileRows);
    QFETCH(QStringList, cards);
    QFETCH(QStringList, ports);

    UploadPair& pair = make(kind, fileRows, systemRows);
    // The model is used without its window, so load() fills the grids but nothing goes on to the
    // item selection.
    CardCompare compare(*pair.context, pair.services, ProgramPaths::workDbPath(),
                        pair.backToWorkingCopy);
    const auto outcome = compare.load();
    QCOMPARE(bodyRows(compare.cardGrid()), cards);
    QCOMPARE(bodyRows(compare.portGrid()), ports);
    // The outcome has to agree with the lists: Same only when both are empty.
    const bool same = cards.isEmpty() && ports.isEmpty();
    QCOMPARE(outcome, same ? CardCompare::Outcome::Same : CardCompare::Outcome::Differs);
    // OK is enabled for both outcomes, as a difference is a warning and does not bar the upload.
    QVERIFY(compare.okEnabled());
    // Neither side was written to.
    QCOMPARE(pair.state.gWorkDb.path(), pair.state.gUserFilePath);
    QCOMPARE(int(pair.state.gTransferMode), 1);
    QVERIFY(pair.itemSelections.isEmpty());
}

void CompareTest::sameFilesGoStraightToTheItemSelection_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");

    // Includes a card in the third cabinet and a port whose device is Null on both sides, which
    // must count as equal.
    QTest::newRow("identical files")
        << 5 << kCommon + slotRows({{9, 30}}, 2) + portRows({{599, -1}});
    QTest::newRow("no card tables on either side") << 19 << QString();
}

void CompareTest::sameFilesGoStraightToTheItemSelection()
{
    QFETCH(int, kind);
    QFETCH(QString, rows);

    UploadPair& pair = make(kind, rows, rows);
    // With no difference the call opens the item selection itself and gives back no window.
    QVERIFY(open(pair) == nullptr);
    // The text is put together when the callback runs, so it proves that the upload mode was still
    // set and the user's file still the working database at that moment.
    QCOMPARE(pair.itemSelections, QStringList{"frmSelectItem mode 1 on site.wtq"});
    QVERIFY(!pair.ui.table.isOpen(CardCompare::kDialogIndex));
    // A null result alone would not rule out a window left on screen, so the top-level widgets are
    // searched as well.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        QVERIFY(window->objectName() != QStringLiteral("frmCompare") || !window->isVisible());
}

void CompareTest::aTableThatCannotBeReadKeepsTheWindow_data()
{
    // Each data row drops one table on one side. The reason starts with the name of the database
    // that failed, which tells the sides apart.
    QTest::addColumn<QString>("systemTable"); // dropped from the system's side
    QTest::addColumn<QString>("fileTable");   // dropped from the user's file
    QTest::addColumn<QString>("reason");      // the start of the fourth line

    QTest::newRow("the system's ports") << "9991"
                                        << ""
                                        << "workdb.db: ";
    QTest::newRow("the file's cards") << ""
                                      << "999"
                                      << "site.wtq: ";
}

void CompareTest::aTableThatCannotBeReadKeepsTheWindow()
{
    QFETCH(QString, systemTable);
    QFETCH(QString, fileTable);
    QFETCH(QString, reason);

    // Slot 4 is in the file only, so there would be a row to list if the tables could be read.
    UploadPair& pair = make(1, kCommon, kCommon + slotRows({{4, 10}}));
    if (!systemTable.isEmpty())
        pair.dropFromSystem(systemTable);
    // The user's file is the open working database, so the table is dropped through that
    // connection; the system's side is opened separately for it.
    if (!fileTable.isEmpty())
        QVERIFY_RESULT(pair.state.gWorkDb.dropTable(fileTable));

    CardCompareWindow* window = open(pair);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // A failed read is an outcome of its own, so it cannot pass for equal files and go straight on
    // to the upload.
    QCOMPARE(window->model().outcome(), CardCompare::Outcome::Unreadable);
    QVERIFY(pair.ui.table.isOpen(CardCompare::kDialogIndex));
    QCOMPARE(window->warningLine(0)->text(), QStringLiteral("Check the cards before uploading."));
    QCOMPARE(window->warningLine(1)->text(),
             QStringLiteral("The cards of the system and the file could not be compared."));
    QCOMPARE(window->warningLine(2)->text(), QStringLiteral("Close stops the upload. The reason:"));
    QVERIFY2(window->warningLine(3)->text().startsWith(reason),
             qPrintable(window->warningLine(3)->text()));
    QVERIFY(window->okButton()->text() == QStringLiteral("OK"));
    QVERIFY(!window->okButton()->isEnabled());
    QVERIFY(window->closeButton()->isEnabled());
    // Nothing is listed, and OK does not go on even when asked directly.
    QCOMPARE(window->model().cardGrid().Rows(), CardCompare::kHeadingRows);
    // Calls the model directly, past the disabled button, so the model has to refuse by itself.
    window->model().ok();
    QVERIFY(pair.itemSelections.isEmpty());
    // The refused OK does not stop the upload either: the mode stays as it was until the window is
    // closed.
    QCOMPARE(int(pair.state.gTransferMode), 1);
}

void CompareTest::okOpensTheItemSelectionOnTheFile()
{
    UploadPair& pair = make(1, kCommon, kCommon + slotRows({{4, 10}}));
    CardCompareWindow* window = open(pair);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->okButton()->isEnabled());
    QCOMPARE(window->warningLine(1)->text(),
             QStringLiteral("The cards or ports of the system differ from the file's."));
    QVERIFY(pair.ui.table.isOpen(CardCompare::kDialogIndex));

    // The window is gone before the item selection opens.
    bool shownMeanwhile = true;
    // Both flags start as true, so the checks below fail if the replaced callback never runs.
    bool markedMeanwhile = true;
    // Replaced after the window has opened, so the window must look the callback up in
    // pair.services when OK is clicked and not keep an earlier one.
    pair.services.showDownloadItems = [&] {
        shownMeanwhile = m_window && m_window->isVisible();
        markedMeanwhile = pair.ui.table.isOpen(CardCompare::kDialogIndex);
        pair.itemSelections << QStringLiteral("frmSelectItem mode %1 on %2")
                                   .arg(pair.state.gTransferMode)
                                   .arg(QFileInfo(pair.state.gWorkDb.path()).fileName());
    };
    window->okButton()->click();
    // Checked straight after the click, so OK has to call the item selection before it returns.
    QCOMPARE(pair.itemSelections, QStringList{"frmSelectItem mode 1 on site.wtq"});
    QVERIFY(!shownMeanwhile);
    QVERIFY(!markedMeanwhile);
    // Hidden and unmarked at once, the window object itself is deleted later by the event loop.
    QTRY_VERIFY(m_window.isNull());
}

void CompareTest::closeStopsTheUpload_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Close") << false;
    QTest::newRow("Escape") << true;
}

void CompareTest::closeStopsTheUpload()
{
    QFETCH(bool, escape);

    // Port 7 with device 7 is in the file only, hence the row "7||SLT".
    UploadPair& pair = make(1, kCommon + portRows({{7, 7}}), kCommon);
    CardCompareWindow* window = open(pair);
    QVERIFY(window);
    QCOMPARE(bodyRows(window->model().portGrid()), QStringList{"7||SLT"});
    // Escape has to take the same way out as the Close button, so the checks below serve both.
    if (escape)
        QTest::keyClick(window, Qt::Key_Escape);
    else
        window->closeButton()->click();

    // Stopping resets the transfer mode and makes the working copy the open database again in
    // place of the user's file.
    QCOMPARE(int(pair.state.gTransferMode), 0);
    QCOMPARE(pair.state.gWorkDb.path(), ProgramPaths::workDbPath());
    QVERIFY(pair.state.gWorkDb.isOpen());
    QVERIFY(pair.itemSelections.isEmpty());
    QVERIFY(!pair.ui.table.isOpen(CardCompare::kDialogIndex));
    QTRY_VERIFY(m_window.isNull());
}

void CompareTest::goingOffLineClosesTheWindow()
{
    UploadPair& pair = make(1, kCommon, kCommon + slotRows({{4, 10}}));
    QVERIFY(open(pair));
    // The window is closed from outside here, by the window table and not by its own buttons.
    pair.ui.table.closeOpenDialogs();
    QTRY_VERIFY(m_window.isNull());
    // Going off-line itself sees to the working database.
    QCOMPARE(pair.state.gWorkDb.path(), pair.state.gUserFilePath);
    // The mode is reset as with Close, but the user's file is still the working database, so the
    // way back to the working copy was not taken.
    QCOMPARE(int(pair.state.gTransferMode), 0);
    QVERIFY(pair.itemSelections.isEmpty());
}

// The windows need an application with widgets, unlike the catalogue test, which runs without a
// GUI.
VARNIK_TEST_MAIN(CompareTest)
} // namespace compare_test
#include "compare_test.moc"
