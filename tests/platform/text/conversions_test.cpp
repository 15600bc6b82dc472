/*
 * Checks how typed text, numbers, stored colours, code pages and twips are converted, mostly by
 * tables of input and expected result. A slot ending in _data fills a table, and Qt Test then runs
 * its namesake once for each row, where QFETCH takes the columns by name; the names and types in
 * both slots must therefore agree. The colour and twip checks have no table and compare fixed
 * values directly. System colours are compared with the application's palette as it is at run
 * time, not with fixed colours.
 */
#include <limits>

#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

#include "support/test_main.h"

#include "platform/text/code_page.h"
#include "platform/text/conversions.h"

namespace conversions_test {

using namespace TextConv;

// Qt Test finds the tests as private slots and runs them in this order. A test renamed without its
// _data partner would lose its table, and its QFETCH calls would find nothing to fetch.
class ConversionsTest : public QObject
{
    Q_OBJECT

private slots:
    void leadingNumber_data();
    void leadingNumber();
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void typedNumbersBeyond64BitsAreHeldToTheEnds_data();
    void typedNumbersBeyond64BitsAreHeldToTheEnds();
    void truthValues_data();
    void truthValues();
    void storedColours();
    void codePagesCountBytes_data();
    void codePagesCountBytes();
    void codePagesNameTheFirstLetterTheyLack_data();
    void codePagesNameTheFirstLetterTheyLack();
    void twips();
};

void ConversionsTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("plain") << "19200" << 19200.0;
    QTest::newRow("number then a word") << "9600 baud" << 9600.0;
    // Blanks do not end the number: the digits on either side of one are joined, so this reads as
    // 123, not 1.
    QTest::newRow("blanks anywhere are skipped") << " 1 2 3" << 123.0;
    QTest::newRow("letters only") << "COM" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("sign") << "-12x" << -12.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("plus sign") << "+7 days" << 7.0;
    QTest::newRow("point without digits") << "12." << 12.0;
    QTest::newRow("fifteen digits") << "123456789012345" << 123456789012345.0;
    QTest::newRow("more digits than a whole number holds")
        << "-123456789012345678901" << -123456789012345678901.0;
    QTest::newRow("fraction") << "2.5V" << 2.5;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    // The letter d marks an exponent as e does: 2 times 10 squared is 200.
    QTest::newRow("exponent with d") << "2d2" << 200.0;
    QTest::newRow("e without digits stops") << "12e" << 12.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("tab and line feed skipped") << "\t4\n2" << 42.0;
    // With the blanks dropped this is 2.5d1V, so 2.5 times 10, and the V ends the number.
    QTest::newRow("blanks inside a fraction and an exponent") << " 2 . 5 d 1 V" << 25.0;
    // Unicode classes these as decimal digits, so a digit test by Unicode class would read 12
    // here; only ASCII digits may count.
    QTest::newRow("full-width digits are no digits") << QStringLiteral("１２") << 0.0;
}

void ConversionsTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    // QCOMPARE allows doubles a tiny relative difference, but an expected 0 is matched by nothing
    // except 0.
    QCOMPARE(TextConv::leadingNumber(text), number);
}

void ConversionsTest::roundsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("rounded");
    // A tie goes to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. Rounding
    // halves away from zero would fail the first and third rows.
    QTest::newRow("0.5") << 0.5 << qint64(0);
    QTest::newRow("1.5") << 1.5 << qint64(2);
    QTest::newRow("2.5") << 2.5 << qint64(2);
    QTest::newRow("-2.5") << -2.5 << qint64(-2);
    QTest::newRow("2.6") << 2.6 << qint64(3);
    QTest::newRow("-0.4") << -0.4 << qint64(0);
    QTest::newRow("beyond 64 bits") << 99999999999999999999.0 << std::numeric_limits<qint64>::max();
    QTest::newRow("1e30") << 1e30 << std::numeric_limits<qint64>::max();
    QTest::newRow("-1e30") << -1e30 << std::numeric_limits<qint64>::min();
    // The largest qint64 is 2^63 - 1, which a double cannot hold, so 2^63 is the first double too
    // large. Converting it to qint64 is undefined in C++; the range has to be tested before the
    // conversion, and with 2^63 itself counted as outside.
    QTest::newRow("2^63 exactly") << 9223372036854775808.0 << std::numeric_limits<qint64>::max();
    QTest::newRow("-2^63 exactly") << -9223372036854775808.0 << std::numeric_limits<qint64>::min();
}

void ConversionsTest::roundsHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(qint64, rounded);
    QCOMPARE(roundHalfEven(value), rounded);
    // Seventeen significant digits bring a double back exactly, so the way through text must round
    // as the direct one does. It also covers exponents with a sign, since 1e30 is written as
    // 1e+30.
    QCOMPARE(leadingInteger(QString::number(value, 'g', 17)), rounded);
}

void ConversionsTest::typedNumbersBeyond64BitsAreHeldToTheEnds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("integer");
    QTest::newRow("twenty nines") << "99999999999999999999" << std::numeric_limits<qint64>::max();
    QTest::newRow("1e30") << "1e30" << std::numeric_limits<qint64>::max();
    QTest::newRow("-1e30") << "-1e30" << std::numeric_limits<qint64>::min();
}

void ConversionsTest::typedNumbersBeyond64BitsAreHeldToTheEnds()
{
    QFETCH(QString, typed);
    QFETCH(qint64, integer);
    QCOMPARE(leadingInteger(typed), integer);
    // The ends a number is held to lie outside 0 to 255, so the bounded reading must refuse it and
    // not bring it down to 255 or up to 0.
    QVERIFY(!leadingIntegerWithin(typed, 0, 255));
}

void ConversionsTest::truthValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("truth");
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("false word") << "FALSE" << false;
    QTest::newRow("no value") << "" << false;
    // A word that is neither true nor a number counts as false and is no error.
    QTest::newRow("other word") << "yes" << false;
}

void ConversionsTest::truthValues()
{
    QFETCH(QString, text);
    QFETCH(bool, truth);
    QCOMPARE(truthFromText(text), truth);
}

void ConversionsTest::storedColours()
{
    // The top bit marks a system colour and the low bits carry its index: 0x80000000 + 15, read as
    // a signed number, is -2147483648 + 15 = -2147483633.
    QCOMPARE(systemColor(15), qint32(-2147483633));
    QCOMPARE(systemColor(5), qint32(-2147483643));
    // RGB colours are stored 0x00BBGGRR.
    QCOMPARE(storedFromColor(QColor(0x11, 0x22, 0x33)), qint32(0x332211));
    QCOMPARE(colorFromStored(0x332211), QColor(0x11, 0x22, 0x33));
    QCOMPARE(colorFromStored(0), QColor(Qt::black));
    QCOMPARE(colorFromStored(systemColor(15)), QGuiApplication::palette().color(QPalette::Button));
    QCOMPARE(colorFromStored(systemColor(8)), QGuiApplication::palette().color(QPalette::Text));
}

void ConversionsTest::codePagesCountBytes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::newRow("Korean text in CP949") << 1 << QStringLiteral("AB내선") << 6;
    // Each letter takes one byte here, where UTF-8 would need ten for the same text; the Korean
    // row counts two bytes for each Hangul syllable and one for each ASCII letter.
    QTest::newRow("Danish text in Windows-1252") << 5 << QStringLiteral("Æblegård") << 8;
    QTest::newRow("English") << 0 << QStringLiteral("Trunk") << 5;
}

void ConversionsTest::codePagesCountBytes()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(int, bytes);
    const CodePage page = CodePage::forLanguage(language);
    QCOMPARE(page.byteLength(text), bytes);
    QCOMPARE(page.decode(page.encode(text)), text);
}

void ConversionsTest::codePagesNameTheFirstLetterTheyLack_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lacking");
    QTest::newRow("Hangul under English")
        << 0 << QStringLiteral("Kim 김민수") << QStringLiteral("김");
    QTest::newRow("Hangul under Korean") << 1 << QStringLiteral("Kim 김민수") << QString();
    // The euro sign, the dash and the curly quotes are in Windows-1252 but not in Latin-1, so this
    // row fails if the page is taken for Latin-1.
    QTest::newRow("western letters under English")
        << 0 << QStringLiteral("Æblegård €5 – “x”") << QString();
    QTest::newRow("a Thai letter CP949 lacks")
        << 1 << QStringLiteral("Ase กา") << QStringLiteral("ก");
    QTest::newRow("Cyrillic under English") << 6 << QStringLiteral("abcд") << QStringLiteral("д");
    // QString keeps this letter as two 16-bit units. The answer must hold both, as half a pair is
    // no letter.
    QTest::newRow("a letter beyond 16 bits comes whole")
        << 0 << QStringLiteral("a\U0001F600b") << QStringLiteral("\U0001F600");
    // A letter the page lacks cannot be found just by looking for this byte in the encoded text,
    // because a text may hold it in its own right.
    QTest::newRow("the substitute byte itself is ASCII")
        << 0 << QStringLiteral("\x1a") << QString();
    QTest::newRow("empty") << 1 << QString() << QString();
}

void ConversionsTest::codePagesNameTheFirstLetterTheyLack()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(QString, lacking);
    const CodePage page = CodePage::forLanguage(language);
    QCOMPARE(page.firstUnwritable(text), lacking);
    QCOMPARE(page.holds(text), lacking.isEmpty());
    // What the page holds goes through it unchanged; what it lacks does not.
    QCOMPARE(page.decode(page.encode(text)) == text, lacking.isEmpty());
}

void ConversionsTest::twips()
{
    // An inch has 1440 twips, so 960 twips at 96 dots an inch are 960 * 96 / 1440 = 64 pixels. A
    // resolution of 0 must give 0, not a division by zero.
    QCOMPARE(twipsToPixels(1440, 96), 96);
    QCOMPARE(twipsToPixels(960, 96), 64);
    QCOMPARE(pixelsToTwips(64, 96), 960);
    QCOMPARE(pixelsToTwips(10, 0), 0);
}

// The class is declared in a .cpp file, so the .moc included below has to bring in its meta-object
// code, after the class is complete.
VARNIK_TEST_MAIN(ConversionsTest)
} // namespace conversions_test
#include "conversions_test.moc"
