// The copy of listed tables into the new file: fields by position, values the
// target refuses, tables on one side only, the numbering plan's clean-up, the
// rows it adds for the ports cards give, and the progress.

#include <QtTest>

#include "support/test_main.h"

#include "context_fixture.h"
#include "platform/dao/database.h"
#include "platform/text/code_page.h"
#include "support/file_fixture.h"
#include "support/shell_fixture.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_context.h"
#include "tools/conversion/table_copy.h"

namespace table_copy_test {

// Each test writes two small databases from SQL scripts, runs CopyEveryTable on a list of table
// numbers, and reads the target back as text rows. makeFiles must come before copy, which gathers
// the fixture's members into one ConversionContext; copyPlan does both for the numbering plan,
// table 724. Besides the rows, the tests compare three traces of a run: the values noted in
// m_outcome, the progress pairs, and the check list file on disk. init and cleanup run around
// every data row, so files, outcome and progress start afresh for each.
class TableCopyTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fieldsByPosition_data();
    void fieldsByPosition();
    void numberingPlanCleanup_data();
    void numberingPlanCleanup();
    void cardPortsWithoutARowGetANewFilesRow_data();
    void cardPortsWithoutARowGetANewFilesRow();
    void tablesOnOneSideAndProgress();
    void anEmptyListCopiesNothing();
    void aFailureOfTheFileStopsTheCopyAndUndoesTheTable();

private:
    // The source and target of a copy made from scripts, and the copy of
    // the listed MMCs run between them.
    void makeFiles(const QString& sourceScript, const QString& targetScript);
    // Needs the files of makeFiles open. The result is an error either when the check list cannot
    // be begun or when the copy itself fails, so a test that expects a failure should also check
    // how far the tables got.
    Result<void> copy(const QList<int>& mmcs);
    // The numbering plan copied into a target of `targetKind` whose card
    // port list holds `cardPorts` (SQL value lists, none when empty).
    void copyPlan(int targetKind, const QString& sourceRows, const QString& targetRows,
                  const QString& cardPorts);
    // copy writes the list to this path and the tests read it back from the same one, so the name
    // is kept in one place. It lies in the temporary directory and goes with it.
    QString checkListFile() const { return m_dir->filePath(QStringLiteral("ResultConv.log")); }

    // Held by pointer so that init can put a new directory in place of the old one, whose
    // destructor deletes the files of the previous data row.
    std::unique_ptr<QTemporaryDir> m_dir;
    AppState m_state;
    ConversionRequest m_request;
    dao::Database m_source;
    dao::Database m_target;
    ConversionOutcome m_outcome;
    // The (value, maximum) pairs in the order the copy reported them, repeats included, so that a
    // test can compare the whole sequence and not just its end.
    QList<std::pair<int, int>> m_progress;
};

void TableCopyTest::init()
{
    // The directory comes first, as the script database below is created inside it. Assigning it
    // also removes the previous row's directory, which is why cleanup has closed the databases by
    // then.
    m_dir = std::make_unique<QTemporaryDir>();
    // The number ranges of a new file's plan: of kind 17's family alone,
    // whose new files number their ports, ports 0 to 3.
    m_state.gSheetInfoDb = makeWithScript(
        m_dir->filePath(QStringLiteral("sheetinfo.db")),
        QStringLiteral("CREATE TABLE port_info (syskind SHORT, cabinet SHORT, slot SHORT, type "
                       "SHORT, start SHORT, \"end\" SHORT, country TEXT(47) DEFAULT '%1');"
                       "INSERT INTO port_info (syskind, cabinet, slot, type, start, \"end\") "
                       "VALUES (4, 200, 255, 200, 0, 3);")
            .arg(QString(47, u'1')));
    // The outcome gathers entries during a run; without this reset, a data row would also see the
    // values listed by the row before it.
    m_outcome = {};
    m_progress.clear();
}

void TableCopyTest::cleanup()
{
    // All three databases live in the temporary directory. They are closed before it is deleted,
    // since some platforms refuse to remove a file that is still open.
    m_source.close();
    m_target.close();
    m_state.gSheetInfoDb.close();
}

void TableCopyTest::makeFiles(const QString& sourceScript, const QString& targetScript)
{
    m_source = makeWithScript(m_dir->filePath(QStringLiteral("source.wtq")), sourceScript);
    m_target = makeWithScript(m_dir->filePath(QStringLiteral("target.wtq")), targetScript);
}

Result<void> TableCopyTest::copy(const QList<int>& mmcs)
{
    // The check list is begun even for tests that never look at it, because the context needs one.
    // A failure here is returned before any table is touched.
    CheckList checkList;
    if (auto begun = checkList.begin(checkListFile()); !begun)
        return begun;
    QList<ConvMmcEntry> list;
    // The numbers keep the order the test gives, which is the order the progress and failure tests
    // count on. Each is narrowed to 16 bits, so a test must stay within that range.
    for (int mmc : mmcs)
        list.append({qint16(mmc), 0});
    // The values are matched to the context by position, so a change in the order of its members
    // must be followed here.
    ConversionContext context{
        m_state,   m_request,
        list,      m_source,
        m_target,  checkList,
        m_outcome, [this](int value, int maximum) {
                                  // Keeps each report instead of only the latest; the lambda
                                  // captures the fixture and so must not outlive it.
                                  m_progress.append({value, maximum}); },
        {}};
    return CopyEveryTable(context);
}

void TableCopyTest::copyPlan(int targetKind, const QString& sourceRows, const QString& targetRows,
                             const QString& cardPorts)
{
    // Source and target share this one shape, so nothing is lost to field differences and any
    // change in the rows comes from the plan's own handling. The two number fields take Null as
    // well as an empty text, a difference the clean-up cases depend on.
    const QString plan = QStringLiteral("CREATE TABLE \"724\" (port_no SHORT, device BYTE DEFAULT "
                                        "255, tenant1_no TEXT(4), tenant2_no TEXT(4));");
    // An empty value list gives the bare table, as an INSERT without values would not be valid
    // SQL. That is how a case states a source or a template without rows.
    auto withRows = [&plan](const QString& values) {
        return values.isEmpty() ? plan : plan + "INSERT INTO \"724\" VALUES " + values + ";";
    };
    // Only the target gets the card port list, and it is not among the tables copied: the plan's
    // handling finds it there as it stands.
    QString ports = QStringLiteral("CREATE TABLE \"9991\" (port_no SHORT, device_id BYTE, "
                                   "cabinet BYTE, slot BYTE, port BYTE);");
    if (!cardPorts.isEmpty())
        ports += "INSERT INTO \"9991\" VALUES " + cardPorts + ";";
    // The kind has to be set before the copy runs, as it decides which ports the layout gives. It
    // stays in m_request afterwards, since init does not reset that member.
    m_request.TargetKind = targetKind;
    makeFiles(withRows(sourceRows), withRows(targetRows) + ports);
    QVERIFY_RESULT(copy({724}));
}

void TableCopyTest::fieldsByPosition_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("notCarried");

    // The defaults are chosen to stand out: 'dflt' or 7 in a result means the field was left
    // alone, while <null> means a Null was carried over. port_no has no default, so a refused
    // value there shows as <null>.
    const QString target =
        QStringLiteral("CREATE TABLE \"100\" (port_no SHORT, name TEXT(4) DEFAULT 'dflt', "
                       "level BYTE DEFAULT 7);");
    // Ports 5, 3, 4 are out of order on purpose, so a copy that sorted by port would fail. The
    // Nulls must not turn into 'dflt' or 7.
    QTest::newRow("other names, same positions, in the source's order, Null kept")
        << "CREATE TABLE \"100\" (p SHORT, n TEXT(10), l BYTE);"
           "INSERT INTO \"100\" VALUES (5, 'abc', 1), (3, NULL, 2), (4, 'd', NULL);"
        << target << QStringList{"5|abc|1", "3|<null>|2", "4|d|<null>"} << QStringList();
    // Two surplus fields in two rows hold four values, yet only the 9 is listed, because a Null
    // loses nothing. The entry reads table, row, field, value, reason, and a surplus field goes by
    // its source name.
    QTest::newRow("more source fields: the surplus is dropped, its values listed")
        << "CREATE TABLE \"100\" (p SHORT, n TEXT(4), l BYTE, extra SHORT, more TEXT(5));"
           "INSERT INTO \"100\" VALUES (1, 'a', 2, 9, NULL), (2, 'b', 3, NULL, NULL);"
        << target << QStringList{"1|a|2", "2|b|3"} << QStringList{"100:1:extra:9:no field"};
    QTest::newRow("fewer source fields: the further ones keep their defaults")
        << "CREATE TABLE \"100\" (p SHORT); INSERT INTO \"100\" VALUES (1), (2);" << target
        << QStringList{"1|dflt|7", "2|dflt|7"} << QStringList();
    // The text '1' converts to port 1, but 'toolong' has 7 characters for a field of 4 and 300
    // exceeds a byte's 255, so both keep defaults. In row 2 'x' is no number, leaving port_no
    // Null, while 8 fits. Refused values are listed under the target's field names.
    QTest::newRow("values the target refuses keep the default, the row is stored")
        << "CREATE TABLE \"100\" (p TEXT(10), n TEXT(10), l SHORT);"
           "INSERT INTO \"100\" VALUES ('1', 'toolong', 300), ('x', 'ok', 8);"
        << target << QStringList{"1|dflt|7", "<null>|ok|8"}
        << QStringList{"100:1:name:toolong:too long", "100:1:level:300:overflow",
                       "100:2:port_no:x:mismatch"};
    // The template's port 2 has no counterpart in the source and must go too: the rows are
    // replaced as a whole, not merged by port.
    QTest::newRow("the source's rows take the place of the template's")
        << "CREATE TABLE \"100\" (p SHORT, n TEXT(4), l BYTE);"
           "INSERT INTO \"100\" VALUES (1, 'src', 1);"
        << target + "INSERT INTO \"100\" VALUES (1, 'tmpl', 0), (2, 'tmpl', 0);"
        << QStringList{"1|src|1"} << QStringList();
    QTest::newRow("a source without rows leaves the template's")
        << "CREATE TABLE \"100\" (p SHORT, n TEXT(4), l BYTE);"
        << target + "INSERT INTO \"100\" VALUES (1, 'tmpl', 0);" << QStringList{"1|tmpl|0"}
        << QStringList();
}

void TableCopyTest::fieldsByPosition()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, notCarried);
    makeFiles(source, target);
    QVERIFY_RESULT(copy({100}));
    // The comparison is by order as well as content, so it also proves that rows are stored in the
    // source's sequence.
    QCOMPARE(tableRows(m_target, QStringLiteral("100")), rows);
    QCOMPARE(notCarriedLines(m_outcome), notCarried);
}

void TableCopyTest::numberingPlanCleanup_data()
{
    QTest::addColumn<int>("targetKind");
    QTest::addColumn<QString>("sourceRows");
    QTest::addColumn<QString>("targetRows");
    QTest::addColumn<QString>("cardPorts");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<int>("count");

    // Port 119 lies below the limit and stays although it is empty. Of the others, 120 and 500
    // have two empty texts and go, while a Null in either field is not an empty text and saves 121
    // and 124. One number is enough to keep 122 and 123.
    QTest::newRow("ports from 120 with both numbers empty go")
        << 0
        << "(119, 5, '', ''), (120, 5, '', ''), (121, 5, NULL, NULL), (122, 5, '201', ''),"
           "(123, 5, '', '301'), (124, 5, '', NULL), (500, 255, '', '')"
        << QString() << QString()
        << QStringList{"119|5||", "121|5|<null>|<null>", "122|5|201|", "123|5||301",
                       "124|5||<null>"}
        << "120, 500" << 2;
    QTest::newRow("a source without rows: the new file's own plan is cleaned")
        << 0 << QString() << "(130, 5, '', ''), (131, 5, '1', '')" << QString()
        << QStringList{"131|5|1|"} << "130" << 1;
    // The card's record decides, not the device in the plan: 122 stays with plan device 255
    // because its record says 1, and 123 goes with plan device 5 because its record says 255. Port
    // 124 goes although a second record gives device 5 after the Null one, and 125 has no record.
    // Both rows of 121 stay, and neighbouring ports are listed as one range.
    QTest::newRow("a port a card gives keeps its row, numbered or not")
        << 0
        << "(120, 5, '', ''), (121, 5, '', ''), (121, 5, '', ''), (122, 255, '', ''),"
           "(123, 5, '', ''), (124, 5, '', ''), (125, 5, '', '')"
        << QString()
        << "(120, 5, 0, 4, 8), (121, 5, 0, 4, 9), (122, 1, 0, 4, 10), (123, 255, 0, 4, 11),"
           "(124, NULL, 0, 4, 12), (124, 5, 0, 4, 12)"
        << QStringList{"120|5||", "121|5||", "121|5||", "122|255||"} << "123-125" << 3;
    // Ports 200 and 202 have no record and are kept by the layout of kind 1, which does not save
    // 150. Port 215 has a record with device 255 and goes. The two removed ports are not
    // neighbours, so they are listed singly.
    QTest::newRow("without a record, the kind's layout tells")
        << 1 << "(150, 5, '', ''), (200, 15, '', ''), (202, 19, '', ''), (215, 19, '', '')"
        << QString() << "(215, 255, 0, 12, 13)" << QStringList{"200|15||", "202|19||"} << "150, 215"
        << 2;
    QTest::newRow("nothing removed, nothing listed")
        << 0 << "(119, 5, '', ''), (120, 5, '1', '')" << QString() << QString()
        << QStringList{"119|5||", "120|5|1|"} << QString() << 0;
}

void TableCopyTest::numberingPlanCleanup()
{
    QFETCH(int, targetKind);
    QFETCH(QString, sourceRows);
    QFETCH(QString, targetRows);
    QFETCH(QString, cardPorts);
    QFETCH(QStringList, rows);
    QFETCH(QString, removed);
    QFETCH(int, count);
    copyPlan(targetKind, sourceRows, targetRows, cardPorts);
    QCOMPARE(tableRows(m_target, QStringLiteral("724")), rows);
    // The check list names the ports removed, under the plan's title.
    const QByteArray list = bytesOf(checkListFile());
    // With nothing removed the file holds no bytes at all, not even a title. Otherwise mid(1)
    // skips the title line, and the last empty string is what split leaves after the closing line
    // break.
    if (removed.isEmpty())
        QCOMPARE(list, QByteArray());
    else
        QCOMPARE(QString::fromUtf8(list).split(QStringLiteral("\r\n")).mid(1),
                 (QStringList{QStringLiteral("      - Removed the ports without station numbers "
                                             "that no card gives (%1):")
                                  .arg(count),
                              QStringLiteral("        ") + removed, QString()}));
}

// Kind 17's layout gives ports 0 to 14; a new file of it numbers ports 0 to 3
// (here) 71 to 74.
void TableCopyTest::cardPortsWithoutARowGetANewFilesRow_data()
{
    QTest::addColumn<QString>("sourceRows");
    QTest::addColumn<QString>("cardPorts");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("listed");

    const QString added =
        QStringLiteral("      - Added the ports a card gives that had no row (%1):");
    // Port 0 keeps its own 300 instead of the 71 a new file would give it. Ports 1 to 3 are added
    // with 72 to 74; ports 4 to 14 have no number range in the fixture and get no row.
    QTest::newRow("rows as a new file has them")
        << "(0, 7, '300', '')" << QString()
        << QStringList{"0|7|300|", "1|7|72|", "2|7|73|", "3|7|74|"}
        << QStringList{added.arg(3), "        1-3"};
    // Port 1 would get 72, which port 0 holds, and port 3 would get 74, held by port 9. Both rows
    // are still added, but without a number, and are named in a second list. Added rows follow the
    // copied ones, so port 9 stands before port 1.
    QTest::newRow("a number another port holds is not given twice")
        << "(0, 7, '72', ''), (9, 5, '74', '')" << QString()
        << QStringList{"0|7|72|", "9|5|74|", "1|7||", "2|7|73|", "3|7||"}
        << QStringList{added.arg(3), "        1-3",
                       "      - Left without a station number, as another port holds the one "
                       "a new file gives them (2):",
                       "        1, 3"};
    // The record's device 255 overrides the layout for port 2, so only 1 and 3 are added and the
    // list shows them apart.
    QTest::newRow("a port whose record has no device gets none")
        << "(0, 7, '300', '')"
        << "(2, 255, 255, 2, NULL)" << QStringList{"0|7|300|", "1|7|72|", "3|7|74|"}
        << QStringList{added.arg(2), "        1, 3"};
    // The rows have no station numbers, yet they stay, as the clean-up begins at port 120. An
    // existing row is also not filled in with the number a new file would give.
    QTest::newRow("every port with its row: nothing added, nothing listed")
        << "(0, 7, '', ''), (1, 7, '', ''), (2, 7, '', ''), (3, 7, '', '')" << QString()
        << QStringList{"0|7||", "1|7||", "2|7||", "3|7||"} << QStringList();
}

void TableCopyTest::cardPortsWithoutARowGetANewFilesRow()
{
    QFETCH(QString, sourceRows);
    QFETCH(QString, cardPorts);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, listed);
    copyPlan(17, sourceRows, QString(), cardPorts);
    QCOMPARE(tableRows(m_target, QStringLiteral("724")), rows);
    const QString list = QString::fromUtf8(bytesOf(checkListFile()));
    // Splitting an empty text gives one empty string, which mid(1) drops, so an empty file matches
    // an empty list. Otherwise the closing line break adds the empty string at the end.
    QCOMPARE(list.split(QStringLiteral("\r\n")).mid(1),
             listed.isEmpty() ? QStringList() : listed + QStringList{QString()});
}

void TableCopyTest::tablesOnOneSideAndProgress()
{
    // Table 100 is on both sides, 200 and 250 in the source alone, 400 in the target alone and 300
    // in neither. Table 200 loses two rows, which its entry gives as the value 2, with row 0 and
    // no field name; 250 is empty and loses nothing.
    makeFiles(QStringLiteral("CREATE TABLE \"100\" (a SHORT); INSERT INTO \"100\" VALUES (1);"
                             "CREATE TABLE \"200\" (a SHORT); INSERT INTO \"200\" VALUES (1), (2);"
                             "CREATE TABLE \"250\" (a SHORT);"),
              QStringLiteral("CREATE TABLE \"100\" (a SHORT);"
                             "CREATE TABLE \"400\" (a SHORT); INSERT INTO \"400\" VALUES (4);"));
    QVERIFY_RESULT(copy({100, 200, 250, 300, 400}));

    QCOMPARE(tableRows(m_target, QStringLiteral("100")), QStringList{"1"});
    QCOMPARE(tableRows(m_target, QStringLiteral("400")), QStringList{"4"});
    QVERIFY(!m_target.hasTable(QStringLiteral("200")));
    // Only a table whose rows had nowhere to go is listed.
    QCOMPARE(notCarriedLines(m_outcome), QStringList{"200:0::2:no table"});
    // One report comes before the first table and one after each entry, whether copied or passed
    // over, so five entries give six pairs and the last one is full.
    QCOMPARE(m_progress,
             (QList<std::pair<int, int>>{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
}

void TableCopyTest::anEmptyListCopiesNothing()
{
    makeFiles(QStringLiteral("CREATE TABLE \"100\" (a SHORT); INSERT INTO \"100\" VALUES (1);"),
              QStringLiteral("CREATE TABLE \"100\" (a SHORT);"));
    QVERIFY_RESULT(copy({}));
    QCOMPARE(tableRows(m_target, QStringLiteral("100")), QStringList());
    // The opening report is made even with nothing to do, so whoever receives it must cope with a
    // maximum of 0.
    QCOMPARE(m_progress, (QList<std::pair<int, int>>{{0, 0}}));
}

void TableCopyTest::aFailureOfTheFileStopsTheCopyAndUndoesTheTable()
{
    // The target will not store a Null where the source has one: the
    // engine's refusal is not a value refusal, and the run ends.
    makeFiles(QStringLiteral("CREATE TABLE \"100\" (a SHORT); INSERT INTO \"100\" VALUES (1);"
                             "CREATE TABLE \"200\" (a SHORT); INSERT INTO \"200\" VALUES (NULL);"
                             "CREATE TABLE \"300\" (a SHORT); INSERT INTO \"300\" VALUES (3);"),
              QStringLiteral("CREATE TABLE \"100\" (a SHORT);"
                             "CREATE TABLE \"200\" (a SHORT NOT NULL);"
                             "INSERT INTO \"200\" VALUES (9);"
                             "CREATE TABLE \"300\" (a SHORT);"));
    // Table 100 is finished before 200 fails on its Null. Its row stays, so the undoing covers the
    // table being copied and not the whole run.
    QVERIFY(!copy({100, 200, 300}).ok());
    QCOMPARE(tableRows(m_target, QStringLiteral("100")), QStringList{"1"});
    // The template's 9 would have given way to the source's rows; finding it again shows that its
    // removal was undone along with the failed insert.
    QCOMPARE(tableRows(m_target, QStringLiteral("200")), QStringList{"9"});
    QCOMPARE(tableRows(m_target, QStringLiteral("300")), QStringList());
    // Only table 100 counts as done: no report follows the failed table, and 300 is never begun.
    QCOMPARE(m_progress.last(), (std::pair<int, int>{1, 3}));
}

VARNIK_TEST_GUILESS_MAIN(TableCopyTest)
} // namespace table_copy_test
#include "table_copy_test.moc"
