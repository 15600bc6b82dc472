// The MMC list of a conversion: which TREE_TEXT rows the target kind has in
// the source's country.

#include <QtTest>

#include "support/test_main.h"

#include "support/shell_fixture.h"
#include "tools/conversion/conv_mmc_list.h"

namespace mmc_list_test {

namespace {

// TREE_TEXT in its column order, without the checks of the real schema, so
// that Null and short masks can be stored.
const QString kTreeText = QStringLiteral(
    "CREATE TABLE TREE_TEXT (msg_id BYTE, mmc_no SHORT, mmc_name TEXT(50), mmc_group BYTE, "
    "country TEXT(47), System TEXT(37), Version TEXT(10), flag BYTE, string_id SHORT, "
    "title_id SHORT);");

// The text "<null>" stands for a database Null, so a data row can tell a missing mask from an
// empty one: "" is stored as an empty text.
QVariant maskValue(const QString& text)
{
    return text == QStringLiteral("<null>") ? QVariant() : QVariant(text);
}

} // namespace

// Each case stores rows in a small TREE_TEXT file and asks makeConvMmcList for one country and one
// kind. A row is listed only when both of its masks have a 1 at the place asked for.
class MmcListTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row, so every row gets an empty folder and can create its s.db again.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void oneRow_data();
    void oneRow();
    void ascendingWithTitles();

private:
    // The rows are SQL appended to the CREATE TABLE text, and {} gives an empty table. A test that
    // needs a second file at the same time must pass another name, since both lie in one folder.
    dao::Database treeText(const QString& rows, const QString& name = QStringLiteral("s.db"))
    {
        return makeWithScript(m_dir->filePath(name), kTreeText + rows);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Countries count from 0 and kinds from 1: country c is read at position c + 1 of its mask, kind k
// at position k. Country 1 therefore needs position 2, while kind 5 needs position 5.
void MmcListTest::oneRow_data()
{
    QTest::addColumn<QString>("countryMask");
    QTest::addColumn<QString>("systemMask");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("listed");

    // Positions 1 to 3 admit countries 0 to 2, so in the rows using this mask the system mask
    // alone decides.
    const QString allCountries = mask(47, {1, 2, 3});
    const QString kind5 = mask(37, {5});
    QTest::newRow("country 1 at position 2, kind 5 at position 5")
        << mask(47, {2}) << kind5 << 1 << 5 << true;
    QTest::newRow("country 1 is not at position 1") << mask(47, {1, 3}) << kind5 << 1 << 5 << false;
    QTest::newRow("kind 5 is not at position 6")
        << allCountries << mask(37, {6}) << 1 << 5 << false;
    QTest::newRow("kind 37 at the last position")
        << allCountries << mask(37, {37}) << 0 << 37 << true;
    QTest::newRow("country 46 at the last position") << mask(47, {47}) << kind5 << 46 << 5 << true;
    // Country 2 would be the third character of a mask that has two. A place past the end counts
    // as not admitted.
    QTest::newRow("a country mask ending before the country") << "01" << kind5 << 2 << 5 << false;
    // Every character present is 1, so only the length keeps kind 5 out.
    QTest::newRow("a system mask ending before the kind")
        << allCountries << "1111" << 1 << 5 << false;
    QTest::newRow("a Null country mask") << "<null>" << kind5 << 1 << 5 << false;
    QTest::newRow("a Null system mask") << allCountries << "<null>" << 1 << 5 << false;
    QTest::newRow("an empty mask") << allCountries << "" << 1 << 5 << false;
}

void MmcListTest::oneRow()
{
    QFETCH(QString, countryMask);
    QFETCH(QString, systemMask);
    QFETCH(int, country);
    QFETCH(int, kind);
    QFETCH(bool, listed);
    auto db = treeText({});
    // No version admits anything, and yet the row is listed: versions are not looked at.
    QVERIFY_RESULT(db.insertRow(QStringLiteral("TREE_TEXT"),
                                {{QStringLiteral("mmc_no"), 724},
                                 {QStringLiteral("country"), maskValue(countryMask)},
                                 {QStringLiteral("System"), maskValue(systemMask)},
                                 {QStringLiteral("Version"), QStringLiteral("9999999999")},
                                 {QStringLiteral("string_id"), 20167}}));

    auto list = makeConvMmcList(db, country, kind);
    QVERIFY_RESULT(list);
    QCOMPARE(list->size(), listed ? 1 : 0);
    if (listed) {
        QCOMPARE(list->first().mmc_no, qint16(724));
        QCOMPARE(list->first().string_id, qint16(20167));
    }
}

// The rows go in as 8301, 100, 724, 102 and must come out ascending. 724 admits kind 1 alone, so
// asking for kind 4 drops it.
void MmcListTest::ascendingWithTitles()
{
    const QString all = QString(47, u'1');
    const QString kinds = QString(37, u'1');
    auto db = treeText(QStringLiteral(R"(
INSERT INTO TREE_TEXT (mmc_no, country, System, string_id) VALUES (8301, '%1', '%2', 31);
INSERT INTO TREE_TEXT (mmc_no, country, System, string_id) VALUES (100, '%1', '%2', 11);
INSERT INTO TREE_TEXT (mmc_no, country, System, string_id) VALUES (724, '%1', '%3', 22);
INSERT INTO TREE_TEXT (mmc_no, country, System, string_id) VALUES (102, '%1', '%2', 12);
)")
                           .arg(all, kinds, mask(37, {1})));
    auto list = makeConvMmcList(db, 0, 4);
    QVERIFY_RESULT(list);
    QStringList got;
    // Number and title are joined so that a title that ended up with another row's number would
    // show.
    for (const ConvMmcEntry& entry : list.value())
        got << QStringLiteral("%1:%2").arg(entry.mmc_no).arg(entry.string_id);
    QCOMPARE(got, (QStringList{"100:11", "102:12", "8301:31"}));

    // A kind no row admits has an empty list.
    auto empty = treeText({}, QStringLiteral("empty.db"));
    // An empty table is a success with no entries, not an error.
    auto none = makeConvMmcList(empty, 0, 4);
    QVERIFY_RESULT(none);
    QVERIFY(none->isEmpty());
}

VARNIK_TEST_GUILESS_MAIN(MmcListTest)
} // namespace mmc_list_test
#include "mmc_list_test.moc"
