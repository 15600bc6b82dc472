// DID Translation (714, and 7141 on kind 18): each tenant's entries in
// entry order, destinations shown by their tenant-1 station numbers.

#include <QtTest>

#include "support/test_main.h"

#include "report_fixture.h"

namespace report_did_test {

namespace {

// Checks the DID reports of 714 and 7141 line by line against expected texts put together by small
// helpers. One set of helpers writes the stored records as SQL, another builds the lines they
// should print, and the two sides differ on purpose: stored entries count from 0, printed ones
// from 1. Captions, option words and the number plan are shared by all rows. The kind of system
// matters for 714, because it decides which port a group number stands for.
QString captions(int mmc, const QList<std::pair<int, QString>>& texts)
{
    QString rows;
    for (const auto& [id, text] : texts)
        rows += QStringLiteral("INSERT INTO \"mmc_text\" (\"mmc_no\", \"text_id\", \"text\") "
                               "VALUES (%1, %2, '%3');\n")
                    .arg(mmc)
                    .arg(id)
                    .arg(text);
    return rows;
}

// Option words live in a table of their own, item_english, while the captions go to mmc_text.
QString words(int mmc, const QList<std::pair<int, QString>>& texts)
{
    QString rows;
    for (const auto& [id, text] : texts)
        rows += QStringLiteral("INSERT INTO \"item_english\" (\"mmc_no\", \"text_id\", \"text\") "
                               "VALUES (%1, %2, '%3');\n")
                    .arg(mmc)
                    .arg(id)
                    .arg(text);
    return rows;
}

// For 714 the option picks its word counting from id 19, so option 1 gives SPECIAL from id 20. For
// 7141 the option is the id itself.
QString info()
{
    return captions(714, {{1, QStringLiteral("DGT")},
                          {14, QStringLiteral("NAME")},
                          {15, QStringLiteral("OPT")},
                          {16, QStringLiteral("EXT")},
                          {17, QStringLiteral("VAL")},
                          {18, QStringLiteral("CNT")}}) +
           words(714, {{19, QStringLiteral("NORMAL")}, {20, QStringLiteral("SPECIAL")}}) +
           captions(7141, {{1, QStringLiteral("DGT")},
                           {2, QStringLiteral("P1")},
                           {3, QStringLiteral("P2")},
                           {4, QStringLiteral("NAME")},
                           {5, QStringLiteral("OPT")},
                           {6, QStringLiteral("VAL")}}) +
           words(7141, {{0, QStringLiteral("OFF")}, {1, QStringLiteral("ON")}});
}

// Stations 201 (port 20) and 202 (port 21, tenant 2 has it as 2202); the
// station-group ports 931 (kind 5) and 1515 (kind 34) with 3101, the
// trunk-group port 979 (kind 5) with 9, and kind 17's group ports 35 and 49.
QString plan()
{
    // The group ports are a base plus the group number. Station group 3 is 928 + 3 = 931 on kind
    // 5, 1512 + 3 = 1515 on kind 34 and 32 + 3 = 35 on kind 17. Trunk group 1 is 978 + 1 = 979 on
    // kind 5 and 48 + 1 = 49 on kind 17. Port 22 is there with a blank number, which must print
    // like no number.
    return planRow(20, 1, QStringLiteral("201")) +
           planRow(21, 1, QStringLiteral("202"), QStringLiteral("2202")) +
           planRow(931, 1, QStringLiteral("3101")) + planRow(1515, 1, QStringLiteral("3101")) +
           planRow(979, 1, QStringLiteral("9")) + planRow(35, 1, QStringLiteral("351")) +
           planRow(49, 1, QStringLiteral("491")) + planRow(22, 1, QStringLiteral("  "));
}

// entry, tenant, value, digits, extra port, six values, six types, option,
// name, count: SQL texts as they stand.
QString row714(const QString& head, const QString& values, const QString& types,
               const QString& tail)
{
    // Values and types belong together by position: the third type tells how to read the third
    // value.
    return recordOf(714, head + u',' + values + u',' + types + u',' + tail);
}

// Six blanks, as wide as the "(1  ) " in front of an entry's first line, so the lines below it
// align.
const QString kIndent = QStringLiteral("      ");

// Takes the printed entry number, so a record stored as 0 is expected with 1 here.
QString first714(int entry, const QString& digits, const QString& name)
{
    return u'(' + QString::number(entry).leftJustified(3) + QStringLiteral(") ") +
           (QStringLiteral("DGT : ") + digits).leftJustified(37) + QStringLiteral("NAME : ") + name;
}

// The count comes last and is not filled up, so a missing one leaves the line ending in "CNT: ".
QString second714(const QString& value, const QString& extra, const QString& word,
                  const QString& count)
{
    return kIndent + (QStringLiteral("VAL: ") + value).leftJustified(17) +
           (QStringLiteral("EXT: ") + extra).leftJustified(17) +
           (QStringLiteral("OPT: ") + word).leftJustified(17) + QStringLiteral("CNT: ") + count;
}

// Prints three destinations numbered from first, which is 1 or 4, so an entry needs two such
// lines. The values must hold at least three texts. The gap follows the third destination too,
// which leaves trailing blanks on the line.
QString destinations(int first, const QStringList& values)
{
    QString line = kIndent;
    for (int i = 0; i < 3; ++i)
        line += QStringLiteral("D%1(").arg(first + i) + values.at(i).leftJustified(4) +
                QStringLiteral(")") + kIndent;
    return line;
}

const QStringList kNone = {QStringLiteral("None"), QStringLiteral("None"), QStringLiteral("None")};

QString row7141(const QString& values)
{
    return recordOf(7141, values);
}

// The entry comes as finished text because 7141 sets it to the right, as in "  1", where 714 sets
// it to the left.
QString first7141(const QString& entry, const QString& digits, const QString& name)
{
    return u'(' + entry + QStringLiteral(") ") +
           (QStringLiteral("DGT: ") + digits).leftJustified(37) + QStringLiteral("NAME: ") + name;
}

// Unlike the second line of 714, the last part is filled to its width as well, so the line ends in
// blanks.
QString second7141(const QString& p1, const QString& p2, const QString& value, const QString& word)
{
    return kIndent + (QStringLiteral("P1: ") + p1).leftJustified(15) +
           (QStringLiteral("P2: ") + p2).leftJustified(15) +
           (QStringLiteral("VAL: ") + value).leftJustified(15) +
           (QStringLiteral("OPT: ") + word).leftJustified(15);
}

} // namespace

class ReportDidTest : public QObject
{
    Q_OBJECT

private slots:
    void didTranslation_data();
    void didTranslation();
};

void ReportDidTest::didTranslation_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // Entry 0 of tenant 1: a station, a station group 3, a trunk group 1,
    // the letter B, a type 0 and a Null type.
    const QString full =
        row714(QStringLiteral("0, 0, 5, ' 123 ', 21"), QStringLiteral("20, 3, 1, 7, 7, 7"),
               QStringLiteral("1, 2, 3, 4, 0, NULL"), QStringLiteral("1, 'HOTEL', 2, 0"));
    // Port 20 gives 201, group 3 gives 3101 through port 931, and trunk group 1 gives 9 through
    // port 979. Type 4 prints B whatever its value, and both type 0 and a Null type print None
    // although a value of 7 is stored.
    const QStringList fullLines = {
        first714(1, QStringLiteral("123"), QStringLiteral("HOTEL")),
        second714(QStringLiteral("5"), QStringLiteral("202"), QStringLiteral("SPECIAL"),
                  QStringLiteral("2")),
        destinations(1, {QStringLiteral("201"), QStringLiteral("3101"), QStringLiteral("9")}),
        destinations(4, {QStringLiteral("B"), QStringLiteral("None"), QStringLiteral("None")})};
    // Entry 99 of tenant 2: the extra destination 2000, everything else
    // empty but one station, shown by its tenant-1 number.
    const QString last =
        row714(QStringLiteral("99, 1, NULL, NULL, 2000"),
               QStringLiteral("NULL, NULL, NULL, 21, NULL, NULL"),
               QStringLiteral("255, 255, 255, 1, 255, 255"), QStringLiteral("NULL, NULL, 255, 0"));
    // The fourth value is port 21, which tenant 2 knows as 2202 but which must print as 202. Type
    // 255 counts as no destination, a count of 255 prints nothing, and a missing option falls back
    // to NORMAL.
    const QStringList lastLines = {
        first714(100, QString(), QString()),
        second714(QString(), QStringLiteral("OWN"), QStringLiteral("NORMAL"), QString()),
        destinations(1, kNone),
        destinations(4, {QStringLiteral("202"), QStringLiteral("None"), QStringLiteral("None")})};
    // Tenant 2's record is stored first, so the expected order can come only from the report's own
    // sorting.
    QTest::newRow("714 on kind 5: entries 0 and 99, tenant 2 by tenant-1 numbers")
        << 714 << 5 << last + full
        << QStringList{QStringLiteral("(TENANT1)")} + fullLines +
               QStringList{QStringLiteral("(TENANT2)")} + lastLines;

    // Ports 3 and 17 are not in the plan and group 32767 is unset, so just the first value
    // (station group 3) and the fifth (trunk group 1) can show a number.
    const QString group =
        row714(QStringLiteral("4, 0, NULL, '9', NULL"), QStringLiteral("3, 32767, 3, 17, 1, 0"),
               QStringLiteral("2, 2, 1, 1, 3, 0"), QStringLiteral("NULL, NULL, NULL, 0"));
    // Only these two destinations depend on the kind, so the remaining lines are written once for
    // both rows.
    const auto groupLines = [](const QString& station, const QString& trunk) {
        return QStringList{
            QStringLiteral("(TENANT1)"),
            first714(5, QStringLiteral("9"), QString()),
            second714(QString(), QStringLiteral("None"), QStringLiteral("NORMAL"), QString()),
            destinations(1, {station, QStringLiteral("None"), QStringLiteral("None")}),
            destinations(4, {QStringLiteral("None"), trunk, QStringLiteral("None")}),
            QStringLiteral("(TENANT2)No data.")};
    };
    // The trunk group is None because the plan holds no number at the port kind 34 uses for it;
    // 979 counts on kind 5 only.
    QTest::newRow("714 on kind 34: station group 3 is port 1515, an unknown or blank port None")
        << 714 << 34 << group << groupLines(QStringLiteral("3101"), QStringLiteral("None"));
    // The same record now reads ports 35 and 49, so both groups have numbers.
    QTest::newRow("714 on kind 17: group bases 32 and 48")
        << 714 << 17 << group << groupLines(QStringLiteral("351"), QStringLiteral("491"));
    // Entries 32767 and NULL are not printed, yet their records still count as data for tenant 1.
    // It therefore gets no "No data." behind its heading, unlike tenant 2, which has no records at
    // all.
    QTest::newRow("714: a tenant of unnumbered entries shows its heading alone")
        << 714 << 5
        << row714(QStringLiteral("32767, 0, 1, '1', 20"), QStringLiteral("1, 1, 1, 1, 1, 1"),
                  QStringLiteral("1, 1, 1, 1, 1, 1"), QStringLiteral("0, 'X', 0, 0")) +
               row714(QStringLiteral("NULL, 0, 1, '1', 20"), QStringLiteral("1, 1, 1, 1, 1, 1"),
                      QStringLiteral("1, 1, 1, 1, 1, 1"), QStringLiteral("0, 'X', 0, 0"))
        << QStringList{QStringLiteral("(TENANT1)"), QStringLiteral("(TENANT2)No data.")};
    // With no record for either tenant, the tenant headings are left out too.
    QTest::newRow("714 empty: the no-data line alone")
        << 714 << 5 << QString() << QStringList{QStringLiteral("No data.")};

    // Port 137 prints as B. Port 22 has a blank number and prints nothing, where 714 would write
    // None. The entry of 32767 is dropped, and a missing option reads OFF.
    QTest::newRow("7141: entries 0 and 99, B, ports with and without numbers")
        << 7141 << 18
        << row7141(QStringLiteral("99, 1, NULL, NULL, 21, 22, NULL, NULL")) +
               row7141(QStringLiteral("0, 0, 3, ' 55 ', 137, 20, 1, 'DAY'")) +
               row7141(QStringLiteral("32767, 0, 3, '1', 20, 20, 1, 'X'"))
        << QStringList{
               QStringLiteral("(TENANT1) "),
               first7141(QStringLiteral("  1"), QStringLiteral("55"), QStringLiteral("DAY")),
               second7141(QStringLiteral("B"), QStringLiteral("201"), QStringLiteral("3"),
                          QStringLiteral("ON")),
               QStringLiteral("(TENANT2) "),
               first7141(QStringLiteral("100"), QString(), QString()),
               second7141(QStringLiteral("202"), QString(), QString(), QStringLiteral("OFF"))};
    // Ports 32767 and 999 both leave their place empty, as does a value of 255, and the blank name
    // is trimmed away. In 7141 a blank stands between the heading and "No data.", which 714 does
    // not have.
    QTest::newRow("7141: an empty tenant 1, unset ports print nothing")
        << 7141 << 18 << row7141(QStringLiteral("5, 1, 255, '7', 32767, 999, 255, ' '"))
        << QStringList{QStringLiteral("(TENANT1) No data."), QStringLiteral("(TENANT2) "),
                       first7141(QStringLiteral("  6"), QStringLiteral("7"), QString()),
                       second7141(QString(), QString(), QString(), QStringLiteral("OFF"))};
}

void ReportDidTest::didTranslation()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);
    ReportFixture fixture(plan() + rows, kind, info());
    // These texts supply the word in the headings, the letter before each destination number, and
    // the word shown for the extra destination 2000. The expected lines contain all three, so they
    // must be set before the report runs.
    fixture.state.gLangTexts.insert(8000, 0, QStringLiteral("TENANT"));
    fixture.state.gLangTexts.insert(8177, 0, QStringLiteral("D"));
    fixture.state.gLangTexts.insert(10001, 0, QStringLiteral("OWN"));
    QCOMPARE(fixture.report(mmc, 1, 4), lines);
}

VARNIK_TEST_MAIN(ReportDidTest)
} // namespace report_did_test
#include "report_did_test.moc"
