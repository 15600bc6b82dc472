// The conversion log window: the log in the print preview, printing it, and
// the window's entry in the table of dialogs.

#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

#include "support/test_main.h"

#include "files/conversion_log.h"
#include "files/conversion_log_window.h"
#include "files/version_up_services.h"
#include "platform/preview/preview_view.h"
#include "platform/preview/preview_widget.h"
#include "shell/lookups.h"
#include "shell/program_databases.h"
#include "shell/shell_services.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"

namespace conversion_log_window_test {

namespace {

void writeLog(const QByteArray& bytes)
{
    QFile log(conversionLogPath());
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write(bytes);
}

const QByteArray kHeaderOnly = QByteArray(89, '-') +
                               "\r\n1, System          [Kelt500L Standard]\r\n"
                               "2, Country         [Korea]\r\n"
                               "3, Version         [V2.05   2004.01.01]\r\n"
                               "4, Conversion Date [2024-03-05    14-07-09]\r\n" +
                               QByteArray(89, '-') + "\r\n\r\n";

} // namespace

class ConversionLogWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheLogInThePreview_data();
    void showsTheLogInThePreview();
    void aLogReadsTheSameUnderEveryLanguage_data();
    void aLogReadsTheSameUnderEveryLanguage();
    void printsOnlyADocumentWithPages();
    void closingEndsItsEntryInTheDialogTable();
    void theServicesAreFilled();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<FakeShellUi> m_ui;
};

void ConversionLogWindowTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("VARNIK_DATA_DIR", m_dir->path().toUtf8());
    m_state = std::make_unique<AppState>();
    QVERIFY_RESULT(openProgramDatabases(*m_state));
    m_ui = std::make_unique<FakeShellUi>();
}

void ConversionLogWindowTest::cleanup()
{
    m_ui.reset();
    m_state.reset();
    m_dir.reset();
    qunsetenv("VARNIK_DATA_DIR");
}

void ConversionLogWindowTest::showsTheLogInThePreview_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::newRow("the header alone") << kHeaderOnly;
    QTest::newRow("records with empty lines between groups")
        << kHeaderOnly + "\r\n[ Database conversion to V3.03 ]\r\n"
                         "  01 : Create a new table [MMC324]\r\n\r\n"
                         "  02 : Create a new item [SLI2 PRS USE] on MMC210\r\n"
                         "       ==> This item is only KOREA\r\n\r\n";
}

void ConversionLogWindowTest::showsTheLogInThePreview()
{
    QFETCH(QByteArray, log);
    writeLog(log);

    ConversionLogWindow window(*m_state, *m_ui);

    QCOMPARE(window.objectName(), QStringLiteral("frmLogPrint"));
    QCOMPARE(window.windowTitle(), GetLangText(*m_state, 400));
    QStringList lines = QString::fromLatin1(log).split(QStringLiteral("\r\n"));
    lines.removeLast(); // the break that ends the last line
    QCOMPARE(window.document().lines(), lines);
    QCOMPARE(window.document().header(), QStringLiteral("Database Conversion Informations"));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d-[A-Z][a-z][a-z]-\\d\\d\\|\\| Page %d $"))
                 .match(window.document().footer())
                 .hasMatch(),
             qPrintable(window.document().footer()));
    QCOMPARE(window.preview()->view()->document(), &window.document());
    QCOMPARE(window.preview()->view()->zoom(), 98.0);
    QCOMPARE(window.printAction()->text(), GetLangText(*m_state, 25));
    QCOMPARE(window.closeAction()->text(), GetLangText(*m_state, 356));
    QCOMPARE(m_ui->scripted.shown, QStringList());
}

void ConversionLogWindowTest::aLogReadsTheSameUnderEveryLanguage_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("read");
    QTest::newRow("Korean labels read under English") << 1 << 0;
    QTest::newRow("Hangul written under English") << 0 << 0;
    QTest::newRow("western letters read under Korean") << 0 << 1;
}

void ConversionLogWindowTest::aLogReadsTheSameUnderEveryLanguage()
{
    QFETCH(int, written);
    QFETCH(int, read);
    const QStringList lines{QStringLiteral("1, 시스템          [Kelt500L]"),
                            QStringLiteral("2, Land            [Österreich]"),
                            QStringLiteral("  01 : Create a new item [이름] on MMC210")};
    m_state->gUseLang = quint8(written);
    ConversionLog log;
    QVERIFY_RESULT(log.begin(conversionLogPath(), lines.first() + QStringLiteral("\r\n")));
    QVERIFY_RESULT(log.write(lines.mid(1).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    log.close();

    m_state->gUseLang = quint8(read);
    ConversionLogWindow window(*m_state, *m_ui);
    QCOMPARE(window.document().lines(), lines);
}

void ConversionLogWindowTest::printsOnlyADocumentWithPages()
{
    int printed = 0;
    {
        // A log that cannot be read leaves the preview without pages.
        QDir().mkpath(conversionLogPath());
        ConversionLogWindow window(*m_state, *m_ui);
        window.printDocument = [&printed](const preview::PreviewDoc&) {
            ++printed;
        };
        QCOMPARE(window.document().pageCount(), 0);
        QCOMPARE(m_ui->scripted.shown.size(), 1);
        window.printAction()->trigger();
        QCOMPARE(printed, 0);
        QDir().rmdir(conversionLogPath());
    }
    writeLog(kHeaderOnly);
    ConversionLogWindow window(*m_state, *m_ui);
    window.printDocument = [&printed](const preview::PreviewDoc& doc) {
        printed += doc.pageCount();
    };
    window.printAction()->trigger();
    QCOMPARE(printed, 1);
}

void ConversionLogWindowTest::closingEndsItsEntryInTheDialogTable()
{
    writeLog(kHeaderOnly);
    ConversionLogWindow window(*m_state, *m_ui);
    window.show();
    QVERIFY(m_ui->table.isOpen(16));
    window.closeAction()->trigger();
    QVERIFY(!window.isVisible());
    QVERIFY(!m_ui->table.isOpen(16));
}

void ConversionLogWindowTest::theServicesAreFilled()
{
    ShellServices services;
    installVersionUpServices(services, *m_state, *m_ui, nullptr);
    QVERIFY(services.VersionUpToV201 && services.VersionUpToFinal && services.showConversionLog);
    m_state->gSoftwareVersion = 137;
    services.MapSystemVersion();
    QCOMPARE(m_state->gDbVersion, 300);
}

VARNIK_TEST_MAIN(ConversionLogWindowTest)
} // namespace conversion_log_window_test
#include "conversion_log_window_test.moc"
