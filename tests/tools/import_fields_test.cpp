/*
 * Checks the field titles that importFieldTitles() gives for an MMC. captions() fills the caption
 * table with rows for three MMCs, titles() adds the language texts that some titles come from, and
 * each data row names an MMC with the titles expected in field order.
 */
#include <QtTest>

#include "support/test_main.h"

#include "import_scripts.h"
#include "tools/import_fields.h"

namespace import_fields_test {

namespace {

QString caption(int mmc, int id, const QString& text,
                const QString& langId = QStringLiteral("NULL"),
                const QString& systemMask = QString())
{
    return insertRow(QStringLiteral("mmc_text"), {"mmc_no", "text_id", "text", "lang_id"},
                     {QString::number(mmc), QString::number(id), sqlText(text), langId},
                     systemMask);
}

// Captions of 104, 105 and 714; one of 104's does not apply to kind 1, and
// one of 105's is a language text.
QString captions()
{
    QString rows =
        caption(104, 1, QStringLiteral("NOT HERE"), QStringLiteral("NULL"), mask(37, {2})) +
        caption(104, 1, QStringLiteral("STATION")) +
        caption(104, 2, QStringLiteral("STATION TEXT"));
    for (int id = 0; id < 3; ++id)
        rows += caption(105, id, QStringLiteral("C%1").arg(id));
    // This caption has a text of its own and the language text 9001; the expected title is LONG
    // TEXT, so the language text wins.
    rows += caption(105, 3, QStringLiteral("OWN WORDS"), QStringLiteral("9001"));
    rows += caption(714, 1, QStringLiteral("INCOMING"));
    // The destinations take the odd ids 3 to 13 and the fields after them 14 to 18, which with id
    // 1 makes 12 titles.
    for (int destination = 1; destination <= 6; ++destination)
        rows += caption(714, 2 * destination + 1, QStringLiteral("DEST %1").arg(destination));
    for (int id = 14; id <= 18; ++id)
        rows += caption(714, id, QStringLiteral("F%1").arg(id));
    return rows;
}

} // namespace

class ImportFieldsTest : public QObject
{
    Q_OBJECT

private slots:
    void titles_data();
    void titles();
};

void ImportFieldsTest::titles_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("the names: captions 1 and 2 that apply")
        << 104 << QStringList{"STATION", "STATION TEXT"};
    QTest::newRow("the station speed dial: the owner first")
        << 105 << QStringList{"OWNER", "C0", "C1", "C2", "LONG TEXT"};
    QTest::newRow("the DID table: six numbered destinations")
        << 714 << QStringList{"INCOMING", "DEST 1", "DEST 2", "DEST 3", "DEST 4", "DEST 5",
                              "DEST 6",   "F14",    "F15",    "F16",    "F17",    "F18"};
    QTest::newRow("a list without captions has empty titles") << 708 << QStringList{""};
}

void ImportFieldsTest::titles()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, titles);

    ImportFiles files(QString(), captions());
    // The owner's title is a language text and not one of the captions of 105, so it has to be
    // inserted for the first title to appear.
    files.state.gLangTexts.insert(kSpeedDialOwnerTitle, 0, QStringLiteral("OWNER"));
    files.state.gLangTexts.insert(9001, 0, QStringLiteral("LONG TEXT"));
    QCOMPARE(importFieldTitles(files.state, mmc), std::optional<QStringList>(titles));
    // An MMC that has no import fields gives no value at all, unlike 708, which gives one empty
    // title.
    QCOMPARE(importFieldTitles(files.state, 999), std::nullopt);
}

VARNIK_TEST_MAIN(ImportFieldsTest)
} // namespace import_fields_test

#include "import_fields_test.moc"
