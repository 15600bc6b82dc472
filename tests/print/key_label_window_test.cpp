// The key label dialog on screen: it opens from a 722 sheet of 9 rows and
// from a 723 sheet of 45, a second Print only brings it forward, Print with
// a blank margin prints nothing, and going off-line closes it through the
// save question; the labels typed stay with the file they were loaded from.

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "support/test_main.h"

#include "key_label_fixture.h"
#include "platform/grid/grid_input.h"
#include "platform/grid/grid_view.h"
#include "platform/settings/program_paths.h"
#include "print/key_label_window.h"
#include "shell/main_window.h"

namespace key_label_window_test {

class KeyLabelWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void opensFromEitherSheet_data();
    void opensFromEitherSheet();
    void secondPrintOnlyBringsItForward();
    void printWithBlankMarginPrintsNothing();
    void printOffersTheChoiceOfPrinterOrPdf();
    void goingOffLineAsksAndSaves();
    void labelsStayWithTheirFile_data();
    void labelsStayWithTheirFile();
};

void KeyLabelWindowTest::opensFromEitherSheet_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("keys");
    QTest::addColumn<QString>("owner"); // named by the close question
    QTest::newRow("722 of 8 keys") << 722 << 8 << "Station 201";
    QTest::newRow("723 of 44 keys") << 723 << 44 << "Key Set 1";
}

void KeyLabelWindowTest::opensFromEitherSheet()
{
    QFETCH(int, mmc);
    QFETCH(int, keys);
    QFETCH(QString, owner);
    KeyLabelHarness h;
    FakeShellUi ui;
    SheetForm sheet;
    fillKeySheet(sheet, mmc, keys);
    KeyLabelWindow window(h.state, ui, h.store);
    window.showFor(sheet);

    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("#310"));
    QVERIFY(ui.dialogs().isOpen(KeyLabels::kDialogIndex));
    QCOMPARE(window.model().statusGrid().Rows(), keys + 1);
    QCOMPARE(window.model().labelGrid().TextMatrix(0, 1), QStringLiteral("#323"));
    QVERIFY(window.button(KeyLabelWindow::AddAll)->isEnabled());
    QVERIFY(!window.button(KeyLabelWindow::Add)->isEnabled());
    QCOMPARE(window.infoBox(0)->maxLength(), 10);
    QCOMPARE(window.infoBox(KeyLabels::kLeftMarginBox)->maxLength(), 2);

    GridInput(window.model().statusGrid()).click(2, 1);
    QVERIFY(window.button(KeyLabelWindow::Add)->isEnabled());
    window.button(KeyLabelWindow::Add)->click();
    QCOMPARE(window.model().labelGrid().TextMatrix(2, 1),
             window.model().statusGrid().TextMatrix(2, 1));

    ui.scripted.answers << UserMessages::Answer::No;
    window.button(KeyLabelWindow::Cancel)->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(ui.scripted.shown, QStringList{closeQuestion(owner)});
    QVERIFY(!ui.dialogs().isOpen(KeyLabels::kDialogIndex));
}

void KeyLabelWindowTest::secondPrintOnlyBringsItForward()
{
    KeyLabelHarness h;
    FakeShellUi ui;
    SheetForm first;
    fillKeySheet(first, 722, 8);
    SheetForm other;
    fillKeySheet(other, 723, 44);
    KeyLabelWindow window(h.state, ui, h.store);
    window.showFor(first);
    window.model().labelGrid().setTextMatrix(1, 1, QStringLiteral("kept"));
    window.showFor(other);
    QCOMPARE(window.model().mmc(), 722);
    QCOMPARE(window.model().labelGrid().TextMatrix(1, 1), QStringLiteral("kept"));

    window.close();
    window.showFor(other);
    QCOMPARE(window.model().mmc(), 723);
    QCOMPARE(window.model().sheetRows(), 45);
}

void KeyLabelWindowTest::printWithBlankMarginPrintsNothing()
{
    KeyLabelHarness h;
    FakeShellUi ui;
    SheetForm sheet;
    fillKeySheet(sheet, 722, 8);
    KeyLabelWindow window(h.state, ui, h.store);
    window.showFor(sheet);
    QList<int> jobs;
    window.model().printPage = [&jobs](const preview::PreviewDoc& page) -> Result<void> {
        jobs << page.pageCount();
        return {};
    };
    QTest::keyClicks(window.infoBox(KeyLabels::kTopMarginBox), QStringLiteral("5"));
    window.button(KeyLabelWindow::Print)->click();
    QCOMPARE(ui.scripted.shown, QStringList{QStringLiteral("#2192")});
    QCOMPARE(ui.scripted.titles, QStringList{QStringLiteral("#2024")});
    QVERIFY(jobs.isEmpty());

    QTest::keyClicks(window.infoBox(KeyLabels::kLeftMarginBox), QStringLiteral("-5"));
    window.button(KeyLabelWindow::Print)->click();
    window.button(KeyLabelWindow::Print)->click();
    QCOMPARE(jobs, (QList<int>{1, 1}));
    QVERIFY(window.model().changed());
}

void KeyLabelWindowTest::printOffersTheChoiceOfPrinterOrPdf()
{
    KeyLabelHarness h;
    FakeShellUi ui;
    SheetForm sheet;
    fillKeySheet(sheet, 722, 8);
    KeyLabelWindow window(h.state, ui, h.store);
    window.showFor(sheet);
    QTest::keyClicks(window.infoBox(KeyLabels::kTopMarginBox), QStringLiteral("5"));
    QTest::keyClicks(window.infoBox(KeyLabels::kLeftMarginBox), QStringLiteral("7"));
    // A machine without a printer: the page goes to a PDF file.
    const QString pdf = h.dir.filePath(QStringLiteral("labels.pdf"));
    bool asked = false;
    QString proposed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        asked = true;
        proposed = dialog->printer()->outputFileName();
        // The dialog's file entry and file box, whatever printers the machine
        // has: accepting takes what the dialog shows.
        if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
            printers->setCurrentIndex(printers->count() - 1);
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            file->setText(pdf);
        dialog->accept();
    });
    window.button(KeyLabelWindow::Print)->click();
    QVERIFY(asked);
    // Where there is no printer, the PDF is proposed in the data folder, as
    // the previews propose theirs.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        QCOMPARE(proposed, ProgramPaths::dataDir() + QStringLiteral("/KeyLabels.pdf"));
    QCOMPARE(ui.scripted.shown, QStringList());
    QVERIFY(QFileInfo(pdf).size() > 0);
}

void KeyLabelWindowTest::goingOffLineAsksAndSaves()
{
    KeyLabelHarness h;
    FakeShellUi ui;
    SheetForm sheet;
    fillKeySheet(sheet, 722, 8);
    KeyLabelWindow window(h.state, ui, h.store);
    window.showFor(sheet);
    QTest::keyClicks(window.infoBox(1), QStringLiteral("301"));

    ui.dialogs().closeOpenDialogs();
    QVERIFY(!window.isVisible());
    QCOMPARE(ui.scripted.shown, QStringList{closeQuestion(QStringLiteral("Station 201"))});
    QVERIFY(h.rows(QStringLiteral("stn_key")).contains(QStringLiteral("5|101|301")));
}

void KeyLabelWindowTest::labelsStayWithTheirFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("save");
    for (const char* command : {"File > Close", "File > Open", "On-line"}) {
        QTest::addRow("%s, saved", command) << QString::fromLatin1(command) << true;
        QTest::addRow("%s, let go", command) << QString::fromLatin1(command) << false;
    }
}

// A number typed for station 201 of file A, then a command that changes the
// file: the dialog offers it for A and closes, so that file B, opened next,
// never receives it, and A holds it only when the technician said Yes.
void KeyLabelWindowTest::labelsStayWithTheirFile()
{
    QFETCH(QString, command);
    QFETCH(bool, save);
    KeyLabelHarness h;
    const QString fileA = h.state.gWorkDb.path();
    const QString fileB = h.dir.filePath(QStringLiteral("b.wtq"));
    makeConfigFile(fileB, QStringLiteral("ABCD"));
    RecordingServices services;
    MainWindow main(h.state, h.store, services.services, h.messages);
    SheetForm sheet;
    fillKeySheet(sheet, 722, 8);
    KeyLabelWindow window(h.state, main, h.store);
    window.showFor(sheet);
    QTest::keyClicks(window.infoBox(1), QStringLiteral("301"));
    h.messages.answers.enqueue(save ? UserMessages::Answer::Yes : UserMessages::Answer::No);

    if (command == u"File > Close")
        main.fileCommand(2);
    else if (command == u"File > Open")
        main.fileCommand(1);
    else
        main.linkCommand(0);

    QCOMPARE(h.messages.shown.value(0), closeQuestion(QStringLiteral("Station 201")));
    QVERIFY(!window.isVisible());
    // B is the open file now; the dialog, closed, writes nothing into it.
    auto b = dao::Database::open(fileB);
    QVERIFY(b);
    h.state.gWorkDb = std::move(b.value());
    window.close();
    QCOMPARE(h.rows(QStringLiteral("stn_key")), QStringList());
    auto a = dao::Database::open(fileA);
    QVERIFY(a);
    h.state.gWorkDb = std::move(a.value());
    QCOMPARE(h.rows(QStringLiteral("stn_key")).contains(QStringLiteral("5|101|301")), save);
}

VARNIK_TEST_MAIN(KeyLabelWindowTest)

} // namespace key_label_window_test

#include "key_label_window_test.moc"
