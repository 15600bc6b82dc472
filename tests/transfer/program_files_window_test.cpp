// The file-upload window against the simulated system: connecting, the
// list and what it tells of the system, the failures the technician is
// told of, Refresh, and the window's frames offscreen.

#include <QtTest>

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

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
    // Keeps a reference to the wait window, so that object must outlive this one.
    explicit WaitAwareMessages(LinkWait& wait) : m_wait(wait) {}
    QStringList shown;
    Answer show(const QString& text, const QString& title, Icon, Buttons) override
    {
        // The suffix makes the order visible: a box raised while the wait window is still up reads
        // "2157 / 2158 (wait up)", so an exact match with "2157 / 2158" also proves the wait was
        // hidden first.
        shown << text + QStringLiteral(" / ") + title + (m_wait.shown ? " (wait up)" : "");
        return Answer::Ok;
    }

private:
    LinkWait& m_wait;
};

class WindowUi : public FakeUi
{
public:
    // Built from the inherited wait member, which exists before this class's own members do.
    WaitAwareMessages boxes{wait};
    UserMessages& messages() override { return boxes; }
};

// The rig and the window, with the store's texts as their numbers and the
// state the Option menu leaves before it connects.
struct WindowRig : ProgramStoreRig
{
    // Declared before the window, which is given a reference to it: members are destroyed in
    // reverse order, so the window goes first.
    WindowUi windowUi;
    std::unique_ptr<FileUploadWindow> window;

    explicit WindowRig(LinkKind kind) : ProgramStoreRig(kind)
    {
        // Each text is its own number, so an expected string such as "2157 / 2158" names the exact
        // texts used, whatever the language. A text added to the window needs its number here
        // before a test can compare it.
        for (int number = 260; number <= 276; ++number)
            state.gLangTexts.insert(number, 0, QString::number(number));
        for (const int number : {341, 343, 2153, 2154, 2155, 2156, 2157, 2158, 2159, 2160, 2162,
                                 2169, 2261, 8344, 9171, 9172, 9173, 9183, 9184})
            state.gLangTexts.insert(number, 0, QString::number(number));
        state.gLangTexts.insert(9540, 0, QStringLiteral("at %1 port %2"));
        window = std::make_unique<FileUploadWindow>(
            state, windowUi, link.get(), system.programStore().port(), fastFileTimings());
    }

    FileUpload& model() { return window->model(); }

    // The window shown with the store's list, a program file chosen in it.
    bool showAndChoose(const QString& fileName, const QByteArray& bytes)
    {
        // The store is configured by the test beforehand, since the connection and the list
        // request happen here.
        if (!open())
            return false;
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        const QString path = dir.filePath(fileName);
        if (!writeFile(path, bytes))
            return false;
        // Stands in for the modal Open dialog, so the click below returns with the file already
        // handled. The path is captured by value because the chooser outlives this call.
        window->setFileChooser([path] { return path; });
        QTest::mouseClick(window->openButton(), Qt::LeftButton);
        return true;
    }

    // The upload starts the store received.
    QList<QByteArray> starts()
    {
        // Picks the start messages out of everything received by both their size and their type
        // byte; other traffic, such as the list request, is passed over.
        QList<QByteArray> list;
        for (const QByteArray& msg : programStore().received)
            if (msg.size() == kFileUploadStartSize && quint8(msg[1]) == kFileMsgUpload)
                list << msg;
        return list;
    }

    // One digit for each file label in order, 1 where its style sheet has the highlight colour:
    // "0100" means that label 1 alone is marked.
    QString marked() const
    {
        QString marks;
        for (int kind = 0; kind < 4; ++kind)
            marks += window->fileLabel(kind)->styleSheet().contains(u"#00FFFF") ? u'1' : u'0';
        return marks;
    }

    // Does what comes before the window is shown. A serial link must be online first, while on the
    // LAN the request makes its own connection. Returns false if either step fails.
    bool open()
    {
        if (state.gLinkKind != LinkKind::Lan && !state.gOnLine && !connect())
            return false;
        // Set beforehand so that a test can see the request clear it when no list arrives.
        state.gFileStoreAvailable = true;
        // The wait window is up for the whole request, so a box raised inside it carries "(wait
        // up)" unless the request hides the wait itself.
        windowUi.wait.ShowWaitMessage(QStringLiteral("9197"), QStringLiteral("343"));
        const bool ok = model().RequestFileUploadConnect();
        windowUi.wait.HideWaitMessage();
        return ok;
    }

    // The first four columns of each row joined by commas. Row 0 is the heading, so an empty store
    // still gives one entry and two files give three.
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

// A program file whose 512-byte header holds these fields, its data after.
QByteArray headerFile(const QByteArray& name, const QByteArray& version, const QByteArray& date)
{
    // The 512-byte header and 188 data bytes. The name starts at 0, the version at 16 and the date
    // at 32, so a name longer than 16 bytes would be partly overwritten by the version. Each
    // replace swaps equal lengths, which keeps the size at 700, and an empty field leaves its
    // zeros.
    QByteArray bytes(700, '\0');
    bytes.replace(0, name.size(), name);
    bytes.replace(16, version.size(), version);
    bytes.replace(32, date.size(), date);
    // The data is the low byte of each position, 0 at 512 up to 187 at 699, so a lost or shifted
    // block shows when the upload is compared.
    for (int i = 512; i < bytes.size(); ++i)
        bytes[i] = char(i);
    return bytes;
}

// The second date has no time, which checks that the list shows dates as the store gives them.
QList<peer::StoredFile> twoFiles()
{
    return {{"KVD.PGM", 123456, "2024-03-01 10:00"}, {"LAN.PGM", 7890, "2024-03-02"}};
}

} // namespace

// Each test builds its own WindowRig, so none depends on what another left in the model or the
// store. As the class is declared in a .cpp file, the moc include at the end is needed for its
// slots to be found.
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
    void openShowsTheFile_data();
    void openShowsTheFile();
    void openKeepsItsFileOnAFailure_data();
    void openKeepsItsFileOnAFailure();
    void upload_data();
    void upload();
    void failedStartKeepsTheWindow();
    void modeMenu_data();
    void modeMenu();
    void openDialogShowsWholeNames();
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
    // The same two systems over both links, as the list must not depend on how it was fetched. A
    // KELT100 gets no Delete at all: the button is disabled and the column hidden.
    for (const LinkKind kind : {LinkKind::Lan, LinkKind::DirectSerial}) {
        const char* line = kind == LinkKind::Lan ? "TCP" : "serial";
        QTest::addRow("%s, KELT500", line) << int(kind) << QByteArray("KELT500") << false << true
                                           << 1 << "KVD LAN GXR QUNAV" << true << true;
        QTest::addRow("%s, KELT100", line) << int(kind) << QByteArray("KELT100") << false << true
                                           << 2 << "KVD LAN GXR QUNAV" << false << false;
    }
    QTest::newRow("KELT500P") << int(LinkKind::Lan) << QByteArray("KELT500P") << false << true << 3
                              << "QJT LAN FUW QUNAV" << true << true;
    // With padding the same name is no longer taken for a KELT500P: the size code drops from 3 to
    // 0 and the labels are those of the other systems, while Delete stays enabled.
    QTest::newRow("zero-padded KELT500P") << int(LinkKind::Lan) << QByteArray("KELT500P") << true
                                          << true << 0 << "KVD LAN GXR QUNAV" << true << true;
    // With nothing to delete the button is disabled, but the column stays; only the system decides
    // whether the column is there.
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

    // Called directly, as this test never shows the window; it looks at the model alone.
    rig.model().activate(rig.window.get());
    FileUpload& model = rig.model();
    QCOMPARE(int(model.mSizeCode), sizeCode);
    QCOMPARE(QStringList(model.lblFile.begin(), model.lblFile.end()).join(u' '), labels);
    QCOMPARE(model.lblTotal, QStringLiteral("4000000"));
    QCOMPARE(model.lblUsed, QStringLiteral("1250000"));
    QVERIFY(model.mStoreFlag);
    // The heading row, made of text numbers. It is there even when the store has no files.
    QStringList expected{QStringLiteral("8344,2162,9173,273")};
    if (withFiles)
        expected << QStringLiteral("1,KVD.PGM,123456,2024-03-01 10:00")
                 << QStringLiteral("2,LAN.PGM,7890,2024-03-02");
    QCOMPARE(rig.rows(), expected);
    QCOMPARE(model.deleteEnabled, deleteEnabled);
    // A column counts as hidden when its width is 0.
    QCOMPARE(model.grdList.ColWidth(FileUpload::kDeleteCol) > 0, deleteColumnShown);
    // Row 2 is the second file, since row 0 holds the heading.
    if (withFiles)
        QCOMPARE(model.grdList.cellCheck(2, FileUpload::kDeleteCol), GridCheck::Unchecked);
    QVERIFY(rig.windowUi.dialogs().isOpen(FileUpload::kDialogIndex));
}

void ProgramFilesWindowTest::noListInTime()
{
    WindowRig rig{LinkKind::Lan};
    // The store takes the connection but never sends its list. That is not a failure: open()
    // succeeds, no box appears, and only gFileStoreAvailable goes false.
    rig.programStore().faults().silentList = true;
    QVERIFY(rig.open());
    QVERIFY(!rig.state.gFileStoreAvailable);
    QVERIFY(rig.windowUi.boxes.shown.isEmpty());

    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    QVERIFY(!rig.window->listFrame()->isVisible());
    // Without the list frame the window shrinks to the info frame's height plus a fixed margin.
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
    // Where the store was looked for.
    QTest::newRow("no connection") << int(LinkKind::Lan) << "connection"
                                   << "2157\r\nat 127.0.0.1 port 1 / 2158";
    // Only the last case gets as far as a link, and its box has no address line because there is
    // none on a serial line.
    QTest::newRow("serial request not acknowledged") << int(LinkKind::DirectSerial) << "nak"
                                                     << "2157 / 2158";
}

void ProgramFilesWindowTest::failures()
{
    QFETCH(int, kind);
    QFETCH(QString, fault);
    QFETCH(QString, box);
    WindowRig rig{LinkKind(kind)};
    // Each fault is set up before open(), at the point where it would strike: the address, the
    // port or the line.
    if (fault == u"address")
        rig.state.gIpAddr.clear();
    // A second window aimed at port 1 replaces the rig's own, so the address is good but the store
    // is not found there.
    if (fault == u"connection")
        rig.window = std::make_unique<FileUploadWindow>(rig.state, rig.windowUi, rig.link.get(),
                                                        quint16(1), fastFileTimings());
    if (fault == u"nak") {
        // The link comes up first, so that the refused frames hit the file request and not the
        // connecting. kMaxAttempts refusals use up every try the link makes for one frame.
        QVERIFY(rig.connect());
        rig.system.faults().nakFrames = SioLink::kMaxAttempts;
    }
    QVERIFY(!rig.open());
    // One box only, and without "(wait up)": the request hid the wait window before it told of the
    // failure, as open() hides it only afterwards.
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

    // The store is emptied before the drop, so rows that are still there afterwards must be the
    // old ones and not a fresh list.
    rig.programStore().config().files.clear();
    rig.programStore().drop();
    // The drop reaches this side through the event loop; refreshing before it is noticed would
    // test a different path.
    QVERIFY(comm::waitUntil([&] { return !rig.model().files().isLanConnected(); }, 2000ms));
    rig.model().refresh();
    QCOMPARE(
        rig.windowUi.boxes.shown,
        QStringList{
            QStringLiteral("2157\r\nat 127.0.0.1 port %1 / 2158").arg(rig.programStore().port())});
    // A failed Refresh leaves the grid alone instead of clearing it.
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
    // No file has been chosen yet, so there is nothing to upload.
    QVERIFY(!window.uploadButton()->isEnabled());
    QCOMPARE(rig.model().grdList.Rows(), 3);

    // Closing does more than hide the window: it also drops the LAN connection and takes the
    // window off the list of open dialogs.
    QTest::mouseClick(window.closeButton(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QVERIFY(!rig.model().files().isLanConnected());
    QVERIFY(!rig.windowUi.dialogs().isOpen(FileUpload::kDialogIndex));
}

void ProgramFilesWindowTest::openShowsTheFile_data()
{
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("kind");
    // The kind before the file is opened is 3: a file of no kind keeps it.
    QTest::newRow("any system's GXR")
        << QByteArray("KELT500") << QByteArray("Kelt xxx-GXR") << "gxr.pgm"
        << "Kelt xxx-GXR"
        << "0010" << 2;
    // The header does not tell the kind, so the first letters of the file name do, in either case:
    // "lan_v2.pgm" gives LAN, and the name shown is rebuilt as "Kelt 500-LAN".
    QTest::newRow("older family, LAN by its file name")
        << QByteArray("KELT500") << QByteArray("Orbel PLUS") << "lan_v2.pgm"
        << "Kelt 500-LAN"
        << "0100" << 1;
    QTest::newRow("older family, QJT on a KELT500P")
        << QByteArray("KELT500P") << QByteArray("Orbel PLUS") << "qjt.pgm"
        << "Kelt 500-QJT"
        << "1000" << 0;
    // Letters that match no kind leave the header's name as it is and mark no label.
    QTest::newRow("older family, unknown letters")
        << QByteArray("KELT500") << QByteArray("Orbel PLUS") << "abc.pgm"
        << "Orbel PLUS"
        << "0000" << 3;
    QTest::newRow("no kind") << QByteArray("KELT500") << QByteArray("Kelt 500-ABC") << "x.pgm"
                             << "Kelt 500-ABC"
                             << "0000" << 3;
    // Unlike the letters of a file name, the ending of a header name must be in capitals.
    QTest::newRow("case counts") << QByteArray("KELT500") << QByteArray("Kelt 500-gxr") << "x.pgm"
                                 << "Kelt 500-gxr"
                                 << "0000" << 3;
}

void ProgramFilesWindowTest::openShowsTheFile()
{
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, header);
    QFETCH(QString, fileName);
    QFETCH(QString, name);
    QFETCH(QString, marked);
    QFETCH(int, kind);
    WindowRig rig{LinkKind::Lan};
    rig.programStore().config().systemName = system;
    // Set before the file is opened, so that a row with no kind can show it unchanged: marks
    // "0000" together with kind 3.
    rig.model().mFileKind = ProgramFileKind::Pri;
    QVERIFY(rig.showAndChoose(fileName, headerFile(header, "V1.2", "")));

    FileUploadWindow& window = *rig.window;
    QCOMPARE(window.nameLabel()->text(), name);
    QCOMPARE(window.versionLabel()->text(), QStringLiteral("V1.2"));
    // The header's date is empty, so text 9183 is shown in its place.
    QCOMPARE(window.dateLabel()->text(), QStringLiteral("9183"));
    QCOMPARE(window.pathLabel()->text(), rig.dir.filePath(fileName));
    QCOMPARE(rig.marked(), marked);
    QCOMPARE(int(rig.model().mFileKind), kind);
    // The length counts the header too: 512 + 188.
    QCOMPARE(rig.model().mFileLength, 700);
    QVERIFY(window.uploadButton()->isEnabled());
    QVERIFY(rig.windowUi.boxes.shown.isEmpty());
}

void ProgramFilesWindowTest::openKeepsItsFileOnAFailure_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "gone.pgm"
                             << "does not exist";
    QTest::newRow("a folder") << "folder.pgm"
                              << "folder";
}

void ProgramFilesWindowTest::openKeepsItsFileOnAFailure()
{
    QFETCH(QString, chosen);
    QFETCH(QString, reason);
    WindowRig rig{LinkKind::Lan};
    QVERIFY(rig.showAndChoose(QStringLiteral("kvd.pgm"), headerFile("Kelt 500-KVD", "V2", "")));
    // A folder with a program file's name exists but cannot be read as a file; "gone.pgm" is never
    // created. The two reach different errors.
    QVERIFY(QDir(rig.dir.path()).mkdir(QStringLiteral("folder.pgm")));
    const QString path = rig.dir.filePath(chosen);
    rig.window->setFileChooser([path] { return path; });
    QTest::mouseClick(rig.window->openButton(), Qt::LeftButton);

    QCOMPARE(rig.windowUi.boxes.shown.size(), 1);
    const QString box = rig.windowUi.boxes.shown.constFirst();
    // Looks only for the file's name and the reason, leaving the rest of the wording free.
    QVERIFY2(box.contains(chosen) && box.contains(reason), qPrintable(box));
    // Everything shown and held is still from the first file, so Upload would send what the labels
    // say.
    QCOMPARE(rig.window->pathLabel()->text(), rig.dir.filePath(QStringLiteral("kvd.pgm")));
    QCOMPARE(rig.window->nameLabel()->text(), QStringLiteral("Kelt 500-KVD"));
    QCOMPARE(rig.window->versionLabel()->text(), QStringLiteral("V2"));
    QCOMPARE(rig.model().mFileLength, 700);
    QVERIFY(rig.window->uploadButton()->isEnabled());
}

void ProgramFilesWindowTest::upload_data()
{
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("menuEntry");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    // Kind -1 marks an upload that is refused, where the mode is not looked at. Menu entry 0
    // leaves the mode as the window set it; other entries count from 1.
    QTest::newRow("KELT100 file on a KELT500")
        << QByteArray("KELT500") << QByteArray("Kelt 100-KVD") << 0 << "2169 / " << -1 << 0;
    QTest::newRow("any system's GXR") << QByteArray("KELT500") << QByteArray("Kelt xxx-GXR") << 0
                                      << "2159 / 2160,elapsed" << 2 << 2;
    QTest::newRow("restart only on a KELT100")
        << QByteArray("KELT100") << QByteArray("Kelt 100-KVD") << 3 << "2159 / 2160,elapsed" << 0
        << 3;
}

void ProgramFilesWindowTest::upload()
{
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, header);
    QFETCH(int, menuEntry);
    QFETCH(QString, boxes);
    QFETCH(int, kind);
    QFETCH(int, mode);
    WindowRig rig{LinkKind::Lan};
    rig.programStore().config().systemName = system;
    // The progress report gives 700, the full length of the file made below.
    rig.programStore().config().progress = {{0xEF, 700}};
    const QByteArray bytes = headerFile(header, "V1", "2024");
    QVERIFY(rig.showAndChoose(QStringLiteral("board.pgm"), bytes));
    if (menuEntry > 0) {
        QTest::mousePress(rig.window->infoFrame(), Qt::RightButton);
        // The menu may appear a little after the press, so this waits for it.
        QTRY_VERIFY(rig.window->modeMenu()->isVisible());
        rig.window->modeMenu()->actions().at(menuEntry - 1)->trigger();
        // trigger() does not close the menu as a real click would, and an open popup could get in
        // the way of the next click.
        rig.window->modeMenu()->hide();
    }
    QTest::mouseClick(rig.window->uploadButton(), Qt::LeftButton);

    QStringList shown;
    // The last box is known by its title alone; its text is not compared.
    for (const QString& box : rig.windowUi.boxes.shown)
        shown << (box.endsWith(u"/ 2261") ? QStringLiteral("elapsed") : box);
    QCOMPARE(shown.join(u','), boxes);
    if (kind < 0) {
        // Refused before anything went: the window stays as it was.
        QVERIFY(rig.starts().isEmpty());
        QVERIFY(rig.window->isVisible());
        return;
    }
    QCOMPARE(rig.starts().size(), 1);
    // Byte 2 of the start message is the file's kind and byte 3 the upload mode.
    QCOMPARE(int(rig.starts().constFirst()[2]), kind);
    QCOMPARE(int(rig.starts().constFirst()[3]), mode);
    // The file goes over whole, header included.
    QCOMPARE(rig.programStore().uploaded, bytes);
    QVERIFY(!rig.window->isVisible());
    QVERIFY(!rig.windowUi.dialogs().isOpen(FileUpload::kDialogIndex));
}

void ProgramFilesWindowTest::failedStartKeepsTheWindow()
{
    WindowRig rig{LinkKind::DirectSerial};
    rig.programStore().config().systemName = "KELT100";
    rig.programStore().faults().start = peer::StoreReply::Refuse;
    QVERIFY(rig.showAndChoose(QStringLiteral("kvd.pgm"), headerFile("Kelt 100-KVD", "V1", "")));
    // Set to something other than UploadOnly, so that the reset after the refusal can be seen.
    rig.model().mUploadMode = UploadMode::UploadAndRestart;
    QTest::mouseClick(rig.window->uploadButton(), Qt::LeftButton);

    QCOMPARE(rig.windowUi.boxes.shown, QStringList{QStringLiteral("2155 / 2156")});
    // The window hides after a refused start, but the object stays and keeps its file, as the end
    // of the test shows. The serial link is also left online, with no logoff sent.
    QVERIFY(!rig.window->isVisible());
    QCOMPARE(rig.model().mUploadMode, UploadMode::UploadOnly);
    QVERIFY(rig.state.gOnLine);
    QVERIFY(rig.programStore().uploaded.isEmpty());
    QCOMPARE(rig.system.engine().logoffs, 0);

    // Shown again, it has the file it had.
    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    QCOMPARE(rig.window->nameLabel()->text(), QStringLiteral("Kelt 100-KVD"));
    QVERIFY(rig.window->uploadButton()->isEnabled());
}

void ProgramFilesWindowTest::modeMenu_data()
{
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<bool>("storeFlag");
    QTest::addColumn<bool>("pops");
    // The menu needs both a KELT100 and the storage flag; either one missing keeps it away.
    QTest::newRow("KELT500") << QByteArray("KELT500") << true << false;
    QTest::newRow("KELT100 with the storage flag") << QByteArray("KELT100") << true << true;
    QTest::newRow("KELT100 without it") << QByteArray("KELT100") << false << false;
}

void ProgramFilesWindowTest::modeMenu()
{
    QFETCH(QByteArray, system);
    QFETCH(bool, storeFlag);
    QFETCH(bool, pops);
    WindowRig rig{LinkKind::Lan};
    rig.programStore().config().systemName = system;
    rig.programStore().config().storeFlag = storeFlag;
    QVERIFY(rig.open());
    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));

    QTest::mousePress(rig.window->infoFrame(), Qt::RightButton);
    // A single pass over the events and not a wait, because in two of the rows the menu must stay
    // hidden.
    QCoreApplication::processEvents();
    QCOMPARE(rig.window->modeMenu()->isVisible(), pops);
    if (!pops)
        return;
    const QList<QAction*> entries = rig.window->modeMenu()->actions();
    // The second entry is the one in force at first. Choosing another moves the check mark, so
    // exactly one of these two is checked.
    QCOMPARE(entries.at(1)->isChecked(), true);
    entries.at(0)->trigger();
    QCOMPARE(rig.model().mUploadMode, UploadMode::UploadAndRestart);
    QCOMPARE(entries.at(0)->isChecked(), true);
    QCOMPARE(entries.at(1)->isChecked(), false);
    rig.window->modeMenu()->hide();
}

void ProgramFilesWindowTest::openDialogShowsWholeNames()
{
    WindowRig rig{LinkKind::Lan};
    const QDir folder(FileUploadWindow::programFolder());
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString name = QStringLiteral("BOARD_MAIN_PROCESSOR_RELEASE_3_3_0.pgm");
    QVERIFY(writeFile(folder.filePath(name), programFile(600)));
    // What the Open dialog's Name column gives the name once the folder is read.
    int columnWidth = -1;
    int nameWidth = 0;
    // Queued before the click, because click() does not return until the modal dialog closes; the
    // timer fires inside the dialog's own event loop. That is also why capturing the locals by
    // reference works.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // "treeView" is the object name inside Qt's own file dialog, so the test depends on that
        // dialog being used and not the platform's.
        auto* tree = dialog ? dialog->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
        if (tree) {
            nameWidth = tree->fontMetrics().horizontalAdvance(name);
            // Detail view, as a technician switches to it.
            dialog->setViewMode(QFileDialog::Detail);
            // The column widens only once the folder has been read, so this keeps the events
            // running until then or for 5 seconds.
            comm::waitUntil([&] { return tree->columnWidth(0) > nameWidth; }, 5000ms);
            columnWidth = tree->columnWidth(0);
        }
        // Outside the tree check, so the dialog closes even when the tree is not found; otherwise
        // click() would never return and the test would hang.
        if (dialog)
            dialog->reject();
    });

    rig.window->openButton()->click();

    QVERIFY2(columnWidth > nameWidth,
             qPrintable(QStringLiteral("%1 for %2").arg(columnWidth).arg(nameWidth)));
}

VARNIK_TEST_MAIN(ProgramFilesWindowTest)
} // namespace program_files_window_test
#include "program_files_window_test.moc"
