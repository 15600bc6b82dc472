// The full files the checks that walk every sheet copy: built once per
// CTest run into the folder EVERY_SHEET_FILES names, before any check that
// needs them starts.

#include <QtTest>

#include "support/test_main.h"

#include "every/sheet_walk.h"

namespace every_full_files_test {

using namespace everysheet;

class EveryFullFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void fullFileIsWritten_data();
    void fullFileIsWritten();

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

VARNIK_TEST_MAIN(EveryFullFilesTest)
} // namespace every_full_files_test
#include "every_full_files_test.moc"
