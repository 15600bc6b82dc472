// Deleting ticked files from the simulated system's program store: one
// question and request each, the last main-board file kept, the list
// renumbered with the used size of what is still listed.

#include <QtTest>

#include "support/shell_fakes.h"
#include "support/test_main.h"

#include "program_files_fixture.h"
#include "transfer/file_upload.h"

namespace program_files_delete_test {

namespace {

using namespace program_files;
using Answer = UserMessages::Answer;

class DeleteUi : public FakeUi
{
public:
    ScriptedMessages scripted;
    UserMessages& messages() override { return scripted; }

    // The boxes as "text / title".
    QStringList boxes() const
    {
        // Texts and titles are paired by index, so both lists must grow together. A box without a
        // title ends in a bare " / ", which the expected strings have to carry too.
        QStringList list;
        for (qsizetype i = 0; i < scripted.shown.size(); ++i)
            list << scripted.shown.at(i) + QStringLiteral(" / ") + scripted.titles.at(i);
        return list;
    }
};

// The base class is built first, so its state, link and system exist when the model is made from
// them. The messages stand before the model because members are initialised in the order they are
// declared.
struct DeleteRig : ProgramStoreRig
{
    DeleteUi deleteUi;
    FileUpload model;

    explicit DeleteRig(LinkKind kind)
        : ProgramStoreRig(kind),
          model(state, deleteUi, link.get(), system.programStore().port(), fastFileTimings())
    {
        // Each text reads as its own number, so an expected box shows which texts were used and in
        // which order.
        for (const int number : {2157, 2158, 2161, 2162, 2163, 2164, 2165, 2166, 2167, 2246})
            state.gLangTexts.insert(number, 0, QString::number(number));
    }

    // The rows still shown: number and name.
    QStringList shownRows() const
    {
        // Row 0 is the heading. A row of height 0 counts as no longer listed, since a row may stay
        // in the grid after it is hidden.
        QStringList rows;
        for (int row = 1; row < model.grdList.Rows(); ++row)
            if (model.grdList.RowHeight(row) != 0)
                rows << model.grdList.TextMatrix(row, 0) + u',' + model.grdList.TextMatrix(row, 1);
        return rows;
    }

    // The names in the delete messages the store received, in order of arrival. Byte 1 is the
    // message type, byte 2 a kind, and the name runs from byte 8 with its padding trimmed. A kind
    // other than 0 is added to the name, so it fails the comparison with the plain names expected.
    QStringList deleteRequests()
    {
        QStringList names;
        for (const QByteArray& msg : system.programStore().received)
            if (quint8(msg[1]) == kFileMsgDelete)
                names << QString::fromLatin1(msg.mid(8).trimmed()) +
                             (msg[2] == 0 ? QString()
                                          : QStringLiteral(" (kind %1)").arg(int(msg[2])));
        return names;
    }
};

// Stored files from "NAME:size" words.
QList<peer::StoredFile> files(const QStringList& words)
{
    // "A.PGM:100" becomes the name A.PGM with size 100; the date is the same for all.
    QList<peer::StoredFile> list;
    for (const QString& word : words)
        list.append(
            {word.section(u':', 0, 0).toLatin1(), word.section(u':', 1).toUInt(), "2024-05-01"});
    return list;
}

QString question(const QString& name)
{
    return QStringLiteral("2162 %1\r\n\r\n2163 / 2246").arg(name);
}
// The box after a successful delete; it has no title, hence the empty end.
QString deleted(const QString& name)
{
    return QStringLiteral("2164 [%1] 2165 / ").arg(name);
}

} // namespace

class ProgramFilesDeleteTest : public QObject
{
    Q_OBJECT

private slots:
    void deleteTicked_data();
    void deleteTicked();
};

void ProgramFilesDeleteTest::deleteTicked_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QList<Answer>>("answers");
    // True empties the store after it was listed, so the request names a file the store no longer
    // has.
    QTest::addColumn<bool>("storeForgets");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("used");
    const int lan = int(LinkKind::Lan);
    const QStringList three{"A.PGM:100", "B.PGM:200", "C.PGM:300"};
    const QStringList mainBoards{"KVD1.PGM:100", "qjt2.PGM:200", "L.PGM:300"};

    // The sizes add up to 600, yet the used figure stays at 1250000: it is worked out from the
    // list only once a file has gone.
    QTest::newRow("nothing ticked")
        << lan << three << QList<int>{} << QList<Answer>{} << false << QStringList{}
        << QStringList{} << QStringList{"1,A.PGM", "2,B.PGM", "3,C.PGM"} << "1250000";
    // D.PGM moves from number 4 to 1, and its 400 is all that is left in use.
    QTest::newRow("three files") << lan << (three + QStringList{"D.PGM:400"}) << QList<int>{1, 2, 3}
                                 << QList<Answer>{} << false
                                 << QStringList{question("A.PGM"), deleted("A.PGM"),
                                                question("B.PGM"), deleted("B.PGM"),
                                                question("C.PGM"), deleted("C.PGM")}
                                 << QStringList{"A.PGM", "B.PGM", "C.PGM"} << QStringList{"1,D.PGM"}
                                 << "400";
    // With KVD1.PGM gone, qjt2.PGM is the last main-board file, lower case or not: it gets a
    // notice but no question and no request. L.PGM does not count as one. Used is 200 + 300 = 500.
    QTest::newRow("two main-board files ticked")
        << lan << mainBoards << QList<int>{1, 2} << QList<Answer>{} << false
        << QStringList{question("KVD1.PGM"), deleted("KVD1.PGM"), "[qjt2.PGM] 2161 / "}
        << QStringList{"KVD1.PGM"} << QStringList{"1,qjt2.PGM", "2,L.PGM"} << "500";
    // A No keeps the first, so the second is not the last any more.
    QTest::newRow("two main-board files ticked, No on the first")
        << lan << mainBoards << QList<int>{1, 2} << QList<Answer>{Answer::No} << false
        << QStringList{question("KVD1.PGM"), question("qjt2.PGM"), deleted("qjt2.PGM")}
        << QStringList{"qjt2.PGM"} << QStringList{"1,KVD1.PGM", "2,L.PGM"} << "400";
    QTest::newRow("the only main-board file")
        << lan << mainBoards.mid(1) << QList<int>{1} << QList<Answer>{} << false
        << QStringList{"[qjt2.PGM] 2161 / "} << QStringList{}
        << QStringList{"1,qjt2.PGM", "2,L.PGM"} << "1250000";
    // The question and the request still go out; the failure box follows, and the list and used
    // figure stay as they were.
    QTest::newRow("refused") << lan << three << QList<int>{2} << QList<Answer>{} << true
                             << QStringList{question("B.PGM"), "2166 [B.PGM] 2167 / "}
                             << QStringList{"B.PGM"} << QStringList{"1,A.PGM", "2,B.PGM", "3,C.PGM"}
                             << "1250000";
    // Both links must give the same result: C.PGM becomes number 2, and used is 100 + 300 = 400.
    for (const LinkKind kind : {LinkKind::Lan, LinkKind::DirectSerial})
        QTest::addRow("the second of three, %s", kind == LinkKind::Lan ? "TCP" : "serial")
            << int(kind) << three << QList<int>{2} << QList<Answer>{} << false
            << QStringList{question("B.PGM"), deleted("B.PGM")} << QStringList{"B.PGM"}
            << QStringList{"1,A.PGM", "2,C.PGM"} << "400";
}

void ProgramFilesDeleteTest::deleteTicked()
{
    QFETCH(int, kind);
    QFETCH(QStringList, stored);
    QFETCH(QList<int>, ticked);
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, storeForgets);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, requests);
    QFETCH(QStringList, rows);
    QFETCH(QString, used);
    DeleteRig rig{LinkKind(kind)};
    rig.programStore().config().files = files(stored);
    QVERIFY(rig.connect());
    rig.state.gFileStoreAvailable = true;
    QVERIFY(rig.model.RequestFileUploadConnect());
    rig.model.DispFileListIntoGrid();
    // This has to come after the grid is filled, or there would be no row left to tick.
    if (storeForgets)
        rig.programStore().config().files.clear();
    for (const int row : ticked)
        rig.model.grdList.setCellCheck(row, FileUpload::kDeleteCol, GridCheck::Checked);
    // Answers are used up in the order the questions come. With none queued, the expected rows
    // rely on the question being taken as agreed.
    for (const Answer answer : answers)
        rig.deleteUi.scripted.answers.enqueue(answer);
    // Counted after connecting and listing, so the later check sees only what the deletion sends:
    // one message a file, with no second reading of the list.
    const int listRequests = int(rig.programStore().received.size());

    rig.model.deleteTicked();
    QCOMPARE(rig.deleteUi.boxes(), boxes);
    QCOMPARE(rig.deleteRequests(), requests);
    QCOMPARE(rig.programStore().received.size(), listRequests + requests.size());
    QCOMPARE(rig.shownRows(), rows);
    QCOMPARE(rig.model.lblUsed, used);
    // Every tick is cleared, whatever became of its file.
    for (int row = 1; row < rig.model.grdList.Rows(); ++row)
        QCOMPARE(rig.model.grdList.cellCheck(row, FileUpload::kDeleteCol), GridCheck::Unchecked);
}

VARNIK_TEST_MAIN(ProgramFilesDeleteTest)
} // namespace program_files_delete_test

#include "program_files_delete_test.moc"
