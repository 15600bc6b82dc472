// The file-upload window against the simulated system: connecting, the
// list and what it tells of the system, the failures the technician is
// told of, Refresh, and the window's frames offscreen.

#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "support/test_main.h"

#include "platform/grid/grid_view.h"
#include "program_files_fixture.h"
#include "transfer/file_upload_window.h"

namespace program_files_window_test {

namespace {

using namespace program_files;

// Message boxes, each with whether the wait window was still up.
class WaitAwareMessages : public UserMessages
{
public:
    explicit WaitAwareMessages(LinkWait& wait) : m_wait(wait) {}
    QStringList shown;
    Answer show(const QString& text, const QString& title, Icon, Buttons) override
    {
        shown << text + QStringLiteral(" / ") + title + (m_wait.shown ? " (wait up)" : "");
        return Answer::Ok;
    }

private:
    LinkWait& m_wait;
};

class WindowUi : public FakeUi
{
public:
    WaitAwareMessages boxes{wait};
    UserMessages& messages() override { return boxes; }
};

// The rig and the window, with the store's texts as their numbers and the
// state the Option menu leaves before it connects.
struct WindowRig : ProgramStoreRig
{
    WindowUi windowUi;
    std::unique_ptr<FileUploadWindow> window;

    explicit WindowRig(LinkKind kind) : ProgramStoreRig(kind)
    {
        for (int number = 260; number <= 276; ++number)
            state.gLangTexts.insert(number, 0, QString::number(number));
        for (const int number : {2157, 2158, 2162, 8344, 9173})
            state.gLangTexts.insert(number, 0, QString::number(number));
        window = std::make_unique<FileUploadWindow>(
            state, windowUi, link.get(), system.programStore().port(), fastFileTimings());
    }

    FileUpload& model() { return window->model(); }

    bool open()
    {
        if (state.gLinkKind != LinkKind::Lan && !state.gOnLine && !connect())
            return false;
        state.gFileStoreAvailable = true;
        windowUi.wait.ShowWaitMessage(QStringLiteral("9197"), QStringLiteral("343"));
        const bool ok = model().RequestFileUploadConnect();
        windowUi.wait.HideWaitMessage();
        return ok;
    }

    QStringList rows()
    {
        QStringList list;
        const Grid& grid = model().grdList;
        for (int row = 0; row < grid.Rows(); ++row) {
            QStringList cells;
            for (int col = 0; col < 4; ++col)
                cells << grid.TextMatrix(row, col);
            list << cells.join(u',');
        }
        return list;
    }
};

QList<peer::StoredFile> twoFiles()
{
    return {{"KVD.PGM", 123456, "2024-03-01 10:00"}, {"LAN.PGM", 7890, "2024-03-02"}};
}

} // namespace

class ProgramFilesWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void list_data();
    void list();
    void noListInTime();
    void failures_data();
    void failures();
    void refreshAfterTheConnectionDropped();
    void windowShowsItsFramesAndGrid();
};

void ProgramFilesWindowTest::list_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("zeroPadded");
    QTest::addColumn<bool>("withFiles");
    QTest::addColumn<int>("sizeCode");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<bool>("deleteEnabled");
    QTest::addColumn<bool>("deleteColumnShown");
    for (const LinkKind kind : {LinkKind::Lan, LinkKind::DirectSerial}) {
        const char* line = kind == LinkKind::Lan ? "TCP" : "serial";
        QTest::addRow("%s, KELT500", line) << int(kind) << QByteArray("KELT500") << false << true
                                           << 1 << "KVD LAN GXR QUNAV" << true << true;
        QTest::addRow("%s, KELT100", line) << int(kind) << QByteArray("KELT100") << false << true
                                           << 2 << "KVD LAN GXR QUNAV" << false << false;
    }
    QTest::newRow("KELT500P") << int(LinkKind::Lan) << QByteArray("KELT500P") << false << true << 3
                              << "QJT LAN FUW QUNAV" << true << true;
    QTest::newRow("zero-padded KELT500P") << int(LinkKind::Lan) << QByteArray("KELT500P") << true
                                          << true << 0 << "KVD LAN GXR QUNAV" << true << true;
    QTest::newRow("empty store") << int(LinkKind::Lan) << QByteArray("KELT500") << false << false
                                 << 1 << "KVD LAN GXR QUNAV" << false << true;
}

void ProgramFilesWindowTest::list()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, name);
    QFETCH(bool, zeroPadded);
    QFETCH(bool, withFiles);
    QFETCH(int, sizeCode);
    QFETCH(QString, labels);
    QFETCH(bool, deleteEnabled);
    QFETCH(bool, deleteColumnShown);
    WindowRig rig{LinkKind(kind)};
    rig.programStore().config().systemName = name;
    rig.programStore().config().zeroPadded = zeroPadded;
    if (withFiles)
        rig.programStore().config().files = twoFiles();
    QVERIFY(rig.open());
    QVERIFY(rig.state.gFileStoreAvailable);

    rig.model().activate(rig.window.get());
    FileUpload& model = rig.model();
    QCOMPARE(int(model.mSizeCode), sizeCode);
    QCOMPARE(QStringList(model.lblFile.begin(), model.lblFile.end()).join(u' '), labels);
    QCOMPARE(model.lblTotal, QStringLiteral("4000000"));
    QCOMPARE(model.lblUsed, QStringLiteral("1250000"));
    QVERIFY(model.mStoreFlag);
    QStringList expected{QStringLiteral("8344,2162,9173,273")};
    if (withFiles)
        expected << QStringLiteral("1,KVD.PGM,123456,2024-03-01 10:00")
                 << QStringLiteral("2,LAN.PGM,7890,2024-03-02");
    QCOMPARE(rig.rows(), expected);
    QCOMPARE(model.deleteEnabled, deleteEnabled);
    QCOMPARE(model.grdList.ColWidth(FileUpload::kDeleteCol) > 0, deleteColumnShown);
    if (withFiles)
        QCOMPARE(model.grdList.cellCheck(2, FileUpload::kDeleteCol), GridCheck::Unchecked);
    QVERIFY(rig.windowUi.dialogs().isOpen(FileUpload::kDialogIndex));
}

void ProgramFilesWindowTest::noListInTime()
{
    WindowRig rig{LinkKind::Lan};
    rig.programStore().faults().silentList = true;
    QVERIFY(rig.open());
    QVERIFY(!rig.state.gFileStoreAvailable);
    QVERIFY(rig.windowUi.boxes.shown.isEmpty());

    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    QVERIFY(!rig.window->listFrame()->isVisible());
    QCOMPARE(rig.window->height(),
             rig.window->infoFrame()->sizeHint().height() + FileUploadWindow::noListExtraPixels());
}

void ProgramFilesWindowTest::failures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("box");
    QTest::newRow("no address") << int(LinkKind::Lan) << "address"
                                << "2150 / 2024";
    QTest::newRow("no connection") << int(LinkKind::Lan) << "connection"
                                   << "2157 / 2158";
    QTest::newRow("serial request not acknowledged") << int(LinkKind::DirectSerial) << "nak"
                                                     << "2157 / 2158";
}

void ProgramFilesWindowTest::failures()
{
    QFETCH(int, kind);
    QFETCH(QString, fault);
    QFETCH(QString, box);
    WindowRig rig{LinkKind(kind)};
    if (fault == u"address")
        rig.state.gIpAddr.clear();
    if (fault == u"connection")
        rig.window = std::make_unique<FileUploadWindow>(rig.state, rig.windowUi, rig.link.get(),
                                                        quint16(1), fastFileTimings());
    if (fault == u"nak") {
        QVERIFY(rig.connect());
        rig.system.faults().nakFrames = SioLink::kMaxAttempts;
    }
    QVERIFY(!rig.open());
    QCOMPARE(rig.windowUi.boxes.shown, QStringList{box});
    QVERIFY(rig.programStore().received.isEmpty());
}

void ProgramFilesWindowTest::refreshAfterTheConnectionDropped()
{
    WindowRig rig{LinkKind::Lan};
    rig.programStore().config().files = twoFiles();
    QVERIFY(rig.open());
    rig.model().activate(rig.window.get());
    const QStringList before = rig.rows();
    QCOMPARE(before.size(), 3);

    rig.programStore().config().files.clear();
    rig.programStore().drop();
    QVERIFY(comm::waitUntil([&] { return !rig.model().files().isLanConnected(); }, 2000ms));
    rig.model().refresh();
    QCOMPARE(rig.windowUi.boxes.shown, QStringList{QStringLiteral("2157 / 2158")});
    QCOMPARE(rig.rows(), before);

    // A good Refresh shows the list as it is now.
    QVERIFY(rig.model().files().connectLan(rig.state.gIpAddr, rig.programStore().port()));
    rig.model().refresh();
    QCOMPARE(rig.rows().size(), 1);
}

void ProgramFilesWindowTest::windowShowsItsFramesAndGrid()
{
    WindowRig rig{LinkKind::Lan};
    rig.programStore().config().systemName = "KELT500P";
    rig.programStore().config().files = twoFiles();
    QVERIFY(rig.open());
    FileUploadWindow& window = *rig.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("260"));
    QVERIFY(window.infoFrame()->isVisible());
    QVERIFY(window.listFrame()->isVisible());
    QVERIFY(window.listView()->isVisible());
    QCOMPARE(window.fileLabel(0)->text(), QStringLiteral("QJT"));
    QCOMPARE(window.fileLabel(2)->text(), QStringLiteral("FUW"));
    QCOMPARE(window.totalLabel()->text(), QStringLiteral("4000000"));
    QVERIFY(window.deleteButton()->isEnabled());
    QVERIFY(!window.uploadButton()->isEnabled());
    QCOMPARE(rig.model().grdList.Rows(), 3);

    QTest::mouseClick(window.closeButton(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QVERIFY(!rig.model().files().isLanConnected());
    QVERIFY(!rig.windowUi.dialogs().isOpen(FileUpload::kDialogIndex));
}

VARNIK_TEST_MAIN(ProgramFilesWindowTest)
} // namespace program_files_window_test
#include "program_files_window_test.moc"
