// The choice sheet 8511 (always opened on word 1, saved as the ids of its
// two words) and the memory dump 990 (two rows a record, every record
// shown, blanks for the bytes that came as 0xFF, and its preview).

#include <QtTest>

#include "support/test_main.h"

#include "mmc850_fixture.h"

namespace mmc850_choice_and_dump_test {

namespace m850 = mmc850test;

namespace {

// A record of 990: the address, then its 64 characters.
QString dumpRecord990(const QString& address, const QString& chars)
{
    QStringList values{sqlText(address)};
    for (const QChar ch : chars)
        values << sqlText(QString(ch));
    return recordRows(990, {values.join(QStringLiteral(", "))});
}

// 16 bytes as two characters each, counting up from `first`.
QString byteRow990(int first)
{
    QString chars;
    for (int k = 0; k < 16; ++k)
        chars += QStringLiteral("%1").arg(first + k, 2, 16, QLatin1Char('0')).toUpper();
    return chars;
}

// A row of the sheet: the address and 16 cells.
QString dumpRow990(const QString& address, const QString& chars)
{
    QStringList cells{address};
    for (int k = 0; k < 16; ++k)
        cells << chars.mid(2 * k, 2);
    return cells.join(u'|');
}

} // namespace

class Mmc850ChoiceAndDumpTest : public QObject
{
    Q_OBJECT

private slots:
    void choices_data();
    void choices();
    void dumpDisplay();
    void dumpWithoutRecords();
    void dumpPreview();
};

void Mmc850ChoiceAndDumpTest::choices_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("second"); // typed in row 2; "" for no edit
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("refusal");

    const QString stored = recordRows(8511, {"3, 4"});
    QTest::newRow("ids 3 and 4 open on word 1, saved as 1 and 1")
        << stored << "" << QStringList{"1|1"} << "";
    QTest::newRow("no record: the save adds it") << ""
                                                 << "" << QStringList{"1|1"} << "";
    QTest::newRow("a word in small letters") << stored << "remote" << QStringList{"1|4"} << "";
    QTest::newRow("a later record, never shown, stays")
        << recordRows(8511, {"3, 4", "7, 8"}) << "remote" << QStringList{"1|4", "7|8"} << "";
    QTest::newRow("no word of the sheet")
        << stored << "XYZ" << QStringList{"3|4"}
        << "MMC 8511, row 2, column 2: \"XYZ\" is not one of the words this column takes.";
}

void Mmc850ChoiceAndDumpTest::choices()
{
    QFETCH(QString, rows);
    QFETCH(QString, second);
    QFETCH(QStringList, stored);
    QFETCH(QString, refusal);

    m850::Sheet sheet(rows);
    sheet.show(8511);
    QCOMPARE(dataRows(sheet.grid()), (QStringList{"FIRST|AUTO", "SECOND|AUTO"}));
    if (!second.isEmpty())
        sheet.grid().setTextMatrix(1, 1, second);
    const Result<void> saved = sheet.save(8511);
    QCOMPARE(saved ? QString() : saved.error().message, refusal);
    QCOMPARE(sheet.stored(8511), stored);
}

void Mmc850ChoiceAndDumpTest::dumpDisplay()
{
    // Three records on a layout of four rows: rows are added for the third.
    // Bytes that came as 0xFF are blanks.
    const QString first = byteRow990(0x3F) + QStringLiteral("  ") + byteRow990(0x11).mid(2);
    m850::Sheet sheet(dumpRecord990("A000", first) +
                      dumpRecord990("ffffe8", QStringLiteral("AB").repeated(32)) +
                      dumpRecord990("1A2B3C", QStringLiteral("CD").repeated(32)));
    sheet.show(990);
    QCOMPARE(
        dataRows(sheet.grid()),
        (QStringList{dumpRow990("0000A000", first.left(32)), dumpRow990("0000A010", first.mid(32)),
                     dumpRow990("00FFFFE8", QStringLiteral("AB").repeated(16)),
                     dumpRow990("00FFFFF8", QStringLiteral("AB").repeated(16)),
                     dumpRow990("001A2B3C", QStringLiteral("CD").repeated(16)),
                     dumpRow990("001A2B4C", QStringLiteral("CD").repeated(16))}));
    QVERIFY(sheet.ui.scripted.shown.isEmpty());
}

void Mmc850ChoiceAndDumpTest::dumpWithoutRecords()
{
    m850::Sheet sheet;
    sheet.show(990);
    QCOMPARE(sheet.grid().Rows(), sheet.grid().FixedRows());
    QCOMPARE(sheet.ui.scripted.shown, QStringList{"There is no data for this selection."});
    // Nothing to save: the sheet has no save and writes nothing.
    QVERIFY_RESULT(sheet.save(990));
    QCOMPARE(sheet.stored(990), QStringList());
}

void Mmc850ChoiceAndDumpTest::dumpPreview()
{
    const QString first = byteRow990(0x3F) + QStringLiteral("  ") + byteRow990(0x11).mid(2);
    m850::Sheet sheet(dumpRecord990("A000", first) +
                      dumpRecord990("1A2B3C", QStringLiteral("CD").repeated(32)));
    sheet.show(990);
    QCOMPARE(previewedLines(sheet, 990),
             (QStringList{"(0000A000) 3F404142434445464748494A4B4C4D4E",
                          "(0000A010) 12131415161718191A1B1C1D1E1F20",
                          "(001A2B3C) " + QStringLiteral("CD").repeated(16),
                          "(001A2B4C) " + QStringLiteral("CD").repeated(16)}));
}

VARNIK_TEST_MAIN(Mmc850ChoiceAndDumpTest)
} // namespace mmc850_choice_and_dump_test
#include "mmc850_choice_and_dump_test.moc"
