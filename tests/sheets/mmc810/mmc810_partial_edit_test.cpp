// The sheets that show two or more stored values of a record in one row,
// or one field in two cells (816, 820, 8201, 8202, 826): a save after one
// cell is typed over writes what that cell changed and keeps the rest of
// each record, the fields the sheet does not show and the values it cannot
// show included.

#include <QtTest>

#include "support/test_main.h"

#include "mmc810_fixture.h"

namespace mmc810_partial_edit_test {

namespace m810 = mmc810test;

namespace {

// Record `first` of table 816 and 255 in its other fields to field 15.
QString options816(const QStringList& first)
{
    QStringList fields = first;
    while (fields.size() < 16)
        fields << QStringLiteral("255");
    return fields.join(u'|');
}

} // namespace

class Mmc810PartialEditTest : public QObject
{
    Q_OBJECT

private slots:
    void typedCellWritesItsFieldsAlone_data();
    void typedCellWritesItsFieldsAlone();
};

void Mmc810PartialEditTest::typedCellWritesItsFieldsAlone_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("lessWords"); // sheet information taken away
    QTest::addColumn<QString>("typed");     // "row,col=text"
    QTest::addColumn<QStringList>("saved");

    // Field 2 of 816 packs W2 and 15, which has no word once W15 is gone:
    // the second cell shows blank, and keeps 15 when the first is typed.
    QTest::newRow("816 a half without a word")
        << 816 << recordRows(816, {options816({"0", "33", "242"}).replace(u'|', ", ")})
        << "DELETE FROM item_english WHERE mmc_no = 816 AND text_id = 15"
        << "2,2=W3" << QStringList{options816({"0", "33", "243"})};
    // Field 2 is never shown; the gap at entry 1 stays.
    QTest::newRow("820 the field the sheet does not show")
        << 820 << recordRows(820, {"'A', 0, 7", "'B', 2, 8"}) << QString() << "3,1=C"
        << QStringList{"A|0|7", "C|2|8"};
    // A Null octet among others shows 255.
    QTest::newRow("8201 an address with a Null part")
        << 8201
        << recordRows(8201, {"'gate', 0, 5, 10, 0, NULL, 1" + QString(", NULL").repeated(20)})
        << QString() << "1,1=door"
        << QStringList{"door|0|5|10|0|<null>|1" + QString("|<null>").repeated(20)};
    QTest::newRow("8202 an address with a Null part and the fields not shown")
        << 8202 << recordRows(8202, {"'gw', 0, 5, 10, NULL, 0, 1, 2, 9, 1"}) << QString()
        << "1,1=router"
        << QStringList{"router|0|5|10|<null>|0|1|2|9|1"};
    // Entry 0 shows SELF in both cells, which cannot say its first number.
    QTest::newRow("826 a pair shown as SELF")
        << 826 << recordRows(826, {"0, 3, 255", "1, 0, 1"}) << QString() << "2,2=5"
        << QStringList{"0|3|255", "1|0|4"};
}

void Mmc810PartialEditTest::typedCellWritesItsFieldsAlone()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    QFETCH(QString, lessWords);
    QFETCH(QString, typed);
    QFETCH(QStringList, saved);

    m810::Sheet sheet(rows);
    if (!lessWords.isEmpty()) {
        QVERIFY(sheet.state.gSheetInfoDb.execute(lessWords));
        sheet.reread();
    }
    sheet.show(mmc);
    const QString place = typed.section(u'=', 0, 0);
    sheet.grid().setTextMatrix(place.section(u',', 0, 0).toInt(), place.section(u',', 1, 1).toInt(),
                               typed.section(u'=', 1));
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.stored(mmc), saved);
}

VARNIK_TEST_MAIN(Mmc810PartialEditTest)

} // namespace mmc810_partial_edit_test

#include "mmc810_partial_edit_test.moc"
