// The full files the checks that walk every sheet copy: built once per
// CTest run into the folder EVERY_SHEET_FILES names, before any check that
// needs them starts.

#include <QtTest>

#include "support/test_main.h"

#include "every/sheet_walk.h"
#include "every/written_tables.h"

namespace every_full_files_test {

using namespace everysheet;

class EveryFullFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void fullFileIsWritten_data();
    void fullFileIsWritten();
    void writesAreSeenAfterAnotherFileIsLoaded();

private:
    Program m_program;
};

void EveryFullFilesTest::fullFileIsWritten_data()
{
    addKindAndFillRows(everyBuiltFill());
}

void EveryFullFilesTest::fullFileIsWritten()
{
    QFETCH(int, kind);
    QFETCH(int, fillIndex);
    const QString folder = FullFiles::sharedFolder();
    QVERIFY2(!folder.isEmpty(), "EVERY_SHEET_FILES names no folder");
    QVERIFY(QDir().mkpath(folder));
    const QString built = FullFiles::instance().build(m_program, kind, Fill(fillIndex));
    // Whole or not at all, so that a check never copies half a file.
    const QString target = QDir(folder).filePath(FullFiles::fileName(kind, Fill(fillIndex)));
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    QVERIFY(QFile::copy(built, partial));
    QFile::remove(target);
    QVERIFY(QFile::rename(partial, target));
}

// The checks keep their working copy open from row to row and load each
// row's file into it: the watch of written tables still sees every write,
// and compares with the file loaded last.
void EveryFullFilesTest::writesAreSeenAfterAnotherFileIsLoaded()
{
    const int kind = kindsOfRun().constFirst();
    dao::Database& db = m_program.state.gWorkDb;
    const QString name = QStringLiteral("loaded.wtq");
    for (const Fill fill : {Fill::New, Fill::Offered, Fill::New}) {
        const QString full = useCopyOf(m_program, kind, fill, name);
        QCOMPARE(db.path(), m_program.dir.filePath(name));
        WrittenTables written(db, full);
        QCOMPARE(written.take(), QStringList());
        const QStringList tables{QStringLiteral("601"), QStringLiteral("724")};
        QVERIFY_RESULT(db.execute(QStringLiteral("UPDATE \"724\" SET device = device")));
        QVERIFY_RESULT(db.execute(QStringLiteral("DELETE FROM \"601\"")));
        QStringList taken = written.take();
        taken.sort();
        // The new file has no record of 601 for the delete to take.
        QCOMPARE(taken, fill == Fill::New ? tables.sliced(1) : tables);
        QVERIFY(written.unchanged(QStringLiteral("724")));
        QCOMPARE(written.unchanged(QStringLiteral("601")), fill == Fill::New);
        // Left as it is: the next file loaded replaces it.
    }
}

VARNIK_TEST_MAIN(EveryFullFilesTest)
} // namespace every_full_files_test
#include "every_full_files_test.moc"
