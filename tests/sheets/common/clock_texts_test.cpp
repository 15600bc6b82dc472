// Times kept as one text and shown as an hour and a minute cell: the split
// of a stored time and the join of two cells, with and without a separator.

#include <QtTest>

#include "support/test_main.h"

#include "sheets/common/clock_texts.h"

namespace clock_texts_test {

// split() covers the way from the stored text to the two cells, join() the way back. They are not
// exact opposites: a stored 9:05 splits into 9 and 05, and joining these pads the hour to 09:05.
class ClockTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void join_data();
    void join();
};

// All columns are texts and compared as such, so a leading zero counts: 08 and 8 are different
// hours here.
void ClockTextsTest::split_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");

    // Without a separator four characters are cut in the middle, so 0830 gives 08 and 30.
    QTest::newRow("four digits") << "0830"
                                 << ""
                                 << "08"
                                 << "30";
    QTest::newRow("three digits: a one-digit hour") << "930"
                                                    << ""
                                                    << "9"
                                                    << "30";
    // Any length but four takes the one-digit hour when there is no separator: 12345 gives 1 and
    // 23, and the 45 behind them is dropped without a refusal.
    QTest::newRow("five characters: the first, then two") << "12345"
                                                          << ""
                                                          << "1"
                                                          << "23";
    // The separator's own character is skipped: in 09:05 the hour is the first two characters and
    // the minute starts behind the colon.
    QTest::newRow("with separator, two-digit hour") << "09:05"
                                                    << ":"
                                                    << "09"
                                                    << "05";
    QTest::newRow("with separator, one-digit hour") << "9:05"
                                                    << ":"
                                                    << "9"
                                                    << "05";
    // Four characters are a two-digit time only without a separator.
    QTest::newRow("four characters with separator") << "9:30"
                                                    << ":"
                                                    << "9"
                                                    << "30";
    // A text too short for a minute gives an empty one; the split has no way to refuse.
    QTest::newRow("short text: what is there") << "7"
                                               << ""
                                               << "7"
                                               << "";
}

void ClockTextsTest::split()
{
    QFETCH(QString, stored);
    QFETCH(QString, separator);
    QFETCH(QString, hour);
    QFETCH(QString, minute);

    const clocktexts::HourMinute time = clocktexts::splitHourMinute(stored, separator);
    QCOMPARE(time.hour, hour);
    QCOMPARE(time.minute, minute);
}

void ClockTextsTest::join_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("separator");
    // Null and empty differ here: QString() is null and means that no time is joined, while a
    // literal "" is empty but not null and would expect one.
    QTest::addColumn<QString>("stored"); // null: no time

    // Each one-digit cell gets a leading zero, so 8 and 5 become 0805, a text that splits into the
    // same time again.
    QTest::newRow("one and one") << "8"
                                 << "5"
                                 << ""
                                 << "0805";
    QTest::newRow("two and one") << "12"
                                 << "5"
                                 << ""
                                 << "1205";
    QTest::newRow("one and two") << "8"
                                 << "30"
                                 << ""
                                 << "0830";
    QTest::newRow("two and two") << "23"
                                 << "59"
                                 << ""
                                 << "2359";
    // Trimming comes before the digits are counted: " 7 " is one digit and is padded to 07.
    QTest::newRow("cells are trimmed") << " 7 "
                                       << " 5"
                                       << ":"
                                       << "07:05";
    // A cell of three characters turns off the padding for both: the hour stays 7 although it has
    // one digit, and only the separator is put between them.
    QTest::newRow("three characters: both as typed") << "7"
                                                     << "123"
                                                     << ":"
                                                     << "7:123";
    // One blank cell is enough for no time at all; the other is not stored as half of one.
    QTest::newRow("blank hour") << " "
                                << "5"
                                << "" << QString();
    QTest::newRow("blank minute") << "8"
                                  << ""
                                  << "" << QString();
}

void ClockTextsTest::join()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, separator);
    QFETCH(QString, stored);

    const std::optional<QString> joined = clocktexts::joinHourMinute(hour, minute, separator);
    // A mismatch ends the test here, so below a missing value can only be one the row expects.
    QCOMPARE(joined.has_value(), !stored.isNull());
    if (joined)
        QCOMPARE(*joined, stored);
}

VARNIK_TEST_MAIN(ClockTextsTest)
} // namespace clock_texts_test
#include "clock_texts_test.moc"
