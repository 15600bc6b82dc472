// 4331: a flag per number 301 to 500 for the number chosen, unpacked from
// 25 bytes (flag 8k + e in bit e of byte k, Null or 255 all on); a number
// without a record and the all entry show every flag on. The save writes
// the chosen number's record alone, or for the all entry the flags set off
// into every number's record, refuses a word the column lacks, and leaves
// the window's bit-mask positions alone.

#include <QtTest>

#include "support/test_main.h"

#include "mmc420_fixture.h"

namespace mmc420_flag_matrix_test {

using namespace mmc420test;

namespace {

constexpr int kAllEntry = 200;

// A record of 4331: the port, bytes 1 to 25 (0 past those given) and the
// unnamed last field.
QString matrixRecord(int port, const QStringList& bytes)
{
    QStringList fields{QString::number(port)};
    for (int k = 0; k < 25; ++k)
        fields << bytes.value(k, QStringLiteral("0"));
    fields << QStringLiteral("NULL");
    return QStringLiteral("INSERT INTO \"4331\" VALUES (%1);\n").arg(fields.join(u','));
}

// Records the sheet never shows whole: 301's last field set and a later
// record of 301, and a port outside 300 to 499.
QString unshownRecords()
{
    return matrixRecord(300, {"7", "NULL"})
               .replace(QStringLiteral(",NULL);"), QStringLiteral(",9);")) +
           matrixRecord(300, {"3"}) + matrixRecord(10, {"5"}) + matrixRecord(304, {"255"});
}

struct MatrixSheet : FamilySheet
{
    explicit MatrixSheet(const QString& records)
        : FamilySheet(sheetInfoSource(QStringLiteral("mmc420.sql")), records, 1, 0)
    {
        state.gLangTexts = portTexts();
        state.gLangTexts.insert(8612, 0, QStringLiteral("ALL"));
        registerMmc420Family(registry);
    }

    void showEntry(int group)
    {
        int mmc = 4331;
        int tenant = 0;
        QVERIFY(DrawSheetForm(*context, mmc, tenant, group));
    }
    Result<void> saveEntry(int group)
    {
        int mmc = 4331;
        return SaveSheetForEachMMC(*context, mmc, 0, group);
    }

    // The flags of rows `from` to `to` (counted from 1) as 1 and 0.
    QString flags(int from, int to)
    {
        QString shown;
        for (int row = from; row <= to; ++row)
            shown += grid().TextMatrix(row, 1) == QStringLiteral("ON") ? u'1' : u'0';
        return shown;
    }
    // Every row on but the rows given, counted from 1.
    void setOnly(const QList<int>& rows)
    {
        for (int row = 1; row <= 200; ++row)
            grid().setTextMatrix(row, 1,
                                 rows.contains(row) ? QStringLiteral("on") : QStringLiteral("OFF"));
    }
    // The records as "port|byte 1|...|byte 25".
    QStringList matrix() { return tableRows(state.gWorkDb, QStringLiteral("4331"), u'|', 26); }
};

// "port|" and 25 bytes, those of `set` (byte index, value) and 0 elsewhere.
QString bytesOf(int port, const QHash<int, int>& set)
{
    QStringList fields{QString::number(port)};
    for (int k = 0; k < 25; ++k)
        fields << QString::number(set.value(k, 0));
    return fields.join(u'|');
}

} // namespace

class Mmc420FlagMatrixTest : public QObject
{
    Q_OBJECT

private slots:
    void shown_data();
    void shown();
    void savesChosenNumber();
    void changedFlagWritesItsByteAlone();
    void allEntryWritesEveryNumber();
    void untouchedWritesNothing_data();
    void untouchedWritesNothing();
    void allEntryKeepsWhatItDoesNotShow();
    void refused_data();
    void refused();
    void leavesWindowBits();
};

void Mmc420FlagMatrixTest::shown_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("first32"); // flags of rows 1 to 32
    QTest::addColumn<QString>("last");    // flag of row 200

    QTest::newRow("301: bytes 255, 0, 5 and Null") << 0 << "11111111000000001010000011111111"
                                                   << "0";
    QTest::newRow("302: every byte 0") << 1 << QString(32, u'0') << "0";
    QTest::newRow("305 without a record: every flag on") << 4 << QString(32, u'1') << "1";
    QTest::newRow("the all entry: every flag on") << kAllEntry << QString(32, u'1') << "1";
}

void Mmc420FlagMatrixTest::shown()
{
    QFETCH(int, group);
    QFETCH(QString, first32);
    QFETCH(QString, last);

    MatrixSheet sheet(matrixRecord(300, {"255", "0", "5", "NULL"}) + matrixRecord(301, {"0"}));
    sheet.showEntry(group);
    QCOMPARE(sheet.grid().Rows(), 201);
    QCOMPARE(sheet.grid().TextMatrix(1, 0), QStringLiteral("301"));
    QCOMPARE(sheet.grid().TextMatrix(200, 0), QStringLiteral("500"));
    QCOMPARE(sheet.flags(1, 32), first32);
    QCOMPARE(sheet.flags(200, 200), last);
}

void Mmc420FlagMatrixTest::savesChosenNumber()
{
    MatrixSheet sheet(matrixRecord(300, {"7"}) + matrixRecord(304, {"255", "255"}));
    sheet.showEntry(4);
    // Rows 1, 9 and 200: bit 0 of bytes 1 and 2, bit 7 of byte 25.
    sheet.setOnly({1, 9, 200});
    QVERIFY_RESULT(sheet.saveEntry(4));
    QCOMPARE(sheet.matrix(),
             (QStringList{bytesOf(300, {{0, 7}}), bytesOf(304, {{0, 1}, {1, 1}, {24, 128}})}));

    // Shown again, the same flags.
    sheet.showEntry(4);
    QCOMPARE(sheet.flags(1, 10), QStringLiteral("1000000010"));
    QCOMPARE(sheet.flags(199, 200), QStringLiteral("01"));
}

void Mmc420FlagMatrixTest::changedFlagWritesItsByteAlone()
{
    // 301's bytes 1 and 2 Null (every flag on), byte 3 holds 5; 302 has
    // no record past 301's.
    MatrixSheet sheet(matrixRecord(300, {"NULL", "NULL", "5"}));
    sheet.showEntry(0);
    // Row 9 off: bit 0 of byte 2. Byte 1, as Null, stays Null.
    sheet.grid().setTextMatrix(9, 1, QStringLiteral("OFF"));
    QVERIFY_RESULT(sheet.saveEntry(0));
    QStringList expected = bytesOf(300, {{1, 254}, {2, 5}}).split(u'|');
    expected[1] = QStringLiteral("<null>");
    QCOMPARE(sheet.matrix(), QStringList{expected.join(u'|')});
}

void Mmc420FlagMatrixTest::allEntryWritesEveryNumber()
{
    MatrixSheet sheet(matrixRecord(300, {"7"}) + matrixRecord(304, {"255"}));
    sheet.showEntry(kAllEntry);
    sheet.setOnly({1, 9, 200});
    QVERIFY_RESULT(sheet.saveEntry(kAllEntry));
    // Every flag set off goes to every number; rows 1, 9 and 200, left on,
    // keep each number's own flag: on for a number without a record.
    QStringList expected{bytesOf(300, {{0, 1}})};
    for (int port = 301; port < 500; ++port)
        expected << bytesOf(port, port == 304 ? QHash<int, int>{{0, 1}}
                                              : QHash<int, int>{{0, 1}, {1, 1}, {24, 128}});
    // The ports without a record are added after those with one.
    QStringList matrix = sheet.matrix();
    matrix.sort();
    expected.sort();
    QCOMPARE(matrix, expected);
}

void Mmc420FlagMatrixTest::untouchedWritesNothing_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<int>>("typed"); // rows typed over with the word they showed

    QTest::newRow("the all entry") << kAllEntry << QList<int>();
    QTest::newRow("the all entry, ON typed over ON") << kAllEntry << QList<int>{1, 200};
    QTest::newRow("301 with a record") << 0 << QList<int>();
    QTest::newRow("305 without one") << 4 << QList<int>();
}

void Mmc420FlagMatrixTest::untouchedWritesNothing()
{
    QFETCH(int, group);
    QFETCH(QList<int>, typed);

    MatrixSheet sheet(unshownRecords());
    const QStringList before = sheet.stored(4331);
    sheet.showEntry(group);
    for (const int row : typed)
        sheet.grid().setTextMatrix(row, 1, sheet.grid().TextMatrix(row, 1));
    QVERIFY_RESULT(sheet.saveEntry(group));
    QCOMPARE(sheet.stored(4331), before);
}

void Mmc420FlagMatrixTest::allEntryKeepsWhatItDoesNotShow()
{
    MatrixSheet sheet(unshownRecords());
    sheet.showEntry(kAllEntry);
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("OFF"));
    QVERIFY_RESULT(sheet.saveEntry(kAllEntry));
    const QStringList stored = sheet.stored(4331);
    QCOMPARE(stored.size(), 200 + 2);
    const QString zeros = QStringLiteral("|0").repeated(24);
    // Flag 2 (bit 1 of byte 1) goes off for every number; the other flags,
    // a Null byte among them, and the field after them stay, and so do the
    // later record of 301 and port 10.
    QCOMPARE(stored.mid(0, 4),
             (QStringList{"300|5|<null>" + QStringLiteral("|0").repeated(23) + "|9",
                          "300|3" + zeros + "|<null>", "10|5" + zeros + "|<null>",
                          "304|253" + zeros + "|<null>"}));
    // A number without a record gets one: every flag on but the one set off.
    QCOMPARE(stored.last(), "499|253" + QStringLiteral("|255").repeated(24) + "|<null>");
}

void Mmc420FlagMatrixTest::refused_data()
{
    QTest::addColumn<QString>("word");

    QTest::newRow("a word of no code here") << "MAYBE";
    QTest::newRow("blank") << " ";
}

void Mmc420FlagMatrixTest::refused()
{
    QFETCH(QString, word);

    MatrixSheet sheet(matrixRecord(300, {"7"}));
    sheet.showEntry(0);
    sheet.grid().setTextMatrix(3, 1, word);
    verifyRefused(sheet, 4331, 0, sheet.stored(4331), QStringLiteral("is not one of the words"));
}

void Mmc420FlagMatrixTest::leavesWindowBits()
{
    // A bit-mask sheet's positions in the window's data: 4331 neither
    // clears nor fills them.
    MatrixSheet sheet(matrixRecord(300, {"0"}));
    const QList<std::array<quint8, 3>> bits = {{1, 0, 1}, {0, 1, 0}};
    sheet.context->window.gBitArray = bits;
    sheet.showEntry(0);
    QVERIFY_RESULT(sheet.saveEntry(0));
    sheet.showEntry(kAllEntry);
    QVERIFY_RESULT(sheet.saveEntry(kAllEntry));
    QCOMPARE(sheet.context->window.gBitArray, bits);
}

VARNIK_TEST_MAIN(Mmc420FlagMatrixTest)
} // namespace mmc420_flag_matrix_test
#include "mmc420_flag_matrix_test.moc"
