// The address, flag and version cells both ways: what stored fields show,
// what a typed cell stores, and the cells refused rather than stored half
// read.

#include <QtTest>

#include "support/test_main.h"

#include "sheets/common/address_texts.h"

namespace address_texts_test {

using namespace addresstexts;

namespace {

// A default QVariant is invalid, and isNull() is true for it, so in the lists below it stands for
// a field stored as Null.
const QVariant Null;

// "a|b|..." for a list of stored fields, "NULL" for a Null one; "refused"
// for none.
QString joined(const std::optional<QVariantList>& fields)
{
    // A refusal becomes a word of its own, so that rows can expect it in the same column as stored
    // values, and no list of fields, not even an empty one, reads the same.
    if (!fields)
        return QStringLiteral("refused");
    QStringList parts;
    // The Null test has to come first: toInt() gives 0 for a Null field, and a stored Null could
    // then not be told from a stored 0.
    for (const QVariant& field : *fields)
        parts << (field.isNull() ? QStringLiteral("NULL") : QString::number(field.toInt()));
    return parts.join(u'|');
}

} // namespace

// Qt Test finds the cases through the private slots and runs shown() and stored() once for each
// row of the _data slot of the same name. The first goes from fields to text, the second from text
// to fields and, for two kinds, back again.
class AddressTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void shown_data();
    void shown();
    void stored_data();
    void stored();
};

// The kind column names the function that shown() calls. A new kind needs a branch there, as the
// last branch takes whatever the others leave.
void AddressTextsTest::shown_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariantList>("fields");
    QTest::addColumn<QString>("text");

    QTest::newRow("octets") << "dotted" << QVariantList{192, 168, 0, 10} << "192.168.0.10";
    QTest::newRow("octet 255 shows 255")
        << "dotted" << QVariantList{255, 0, 1, 255} << "255.0.1.255";
    // The link carries a Null octet as 255 (0xFF), and a download stores a
    // 255 without a value as Null: a mask keeps its 255s, an address of none
    // shows blank.
    QTest::newRow("Null octet among others shows 255")
        << "dotted" << QVariantList{Null, Null, Null, 0} << "255.255.255.0";
    QTest::newRow("four Nulls are blank") << "dotted" << QVariantList{Null, Null, Null, Null} << "";
    QTest::newRow("four 255s are 255s")
        << "dotted" << QVariantList{255, 255, 255, 255} << "255.255.255.255";
    // A list shorter than four is filled up with Nulls, not with zeros: {10, 0} gives 10 and 0,
    // and the two octets that are not there show as 255.
    QTest::newRow("missing octets are Null") << "dotted" << QVariantList{10, 0} << "10.0.255.255";
    // One octet to a cell, as 830, 831 and 833 show them, and their prints.
    QTest::newRow("octet cell") << "octet" << QVariantList{10} << "10";
    QTest::newRow("octet cell of Null") << "octet" << QVariantList{Null} << "255";
    // Here lies the difference from the dotted form, which is blank for the same four Nulls:
    // printed octet by octet, each Null is written as 255.
    QTest::newRow("four Nulls printed octet by octet")
        << "four octets" << QVariantList{Null, Null, Null, Null} << "255.255.255.255";
    QTest::newRow("FF FF FF 00 printed octet by octet")
        << "four octets" << QVariantList{Null, Null, Null, 0} << "255.255.255.0";
    // Each byte gives two upper-case hexadecimal digits: 160 is A0, Null is FF just as 255 is, 9
    // is padded to 09 and 16 is 10.
    QTest::newRow("hardware bytes")
        << "hardware" << QVariantList{0, 160, Null, 255, 9, 16} << "00A0FFFF0910";
    // Six 255s are written out and not shown as blank, although a blank cell stores these same six
    // values.
    QTest::newRow("hardware of six 255s")
        << "hardware" << QVariantList{255, 255, 255, 255, 255, 255} << "FFFFFFFFFFFF";
    QTest::newRow("bits of Null") << "bits" << QVariantList{Null} << "00000000";
    QTest::newRow("bits of 0") << "bits" << QVariantList{0} << "00000000";
    // 0x81 is 128 + 1, so the first and the last digit are set. It reads the same from both ends;
    // the row of 5 below is what fixes the order, highest bit first.
    QTest::newRow("bits of 0x81") << "bits" << QVariantList{0x81} << "10000001";
    QTest::newRow("bits of 5") << "bits" << QVariantList{5} << "00000101";
    // The value's hexadecimal digits are the version: the last two stand after the point, those
    // above them before it, with at least one 0 there. So 0x5 gives V0.05, 0x105 gives V1.05 and
    // 0x2345 gives V23.45.
    QTest::newRow("version 0x0") << "version" << QVariantList{0} << "V0.00";
    QTest::newRow("version 0x5") << "version" << QVariantList{0x5} << "V0.05";
    QTest::newRow("version 0x12") << "version" << QVariantList{0x12} << "V0.12";
    QTest::newRow("version 0x105") << "version" << QVariantList{0x105} << "V1.05";
    QTest::newRow("version 0x10A") << "version" << QVariantList{0x10A} << "V1.0A";
    QTest::newRow("version 0x2345") << "version" << QVariantList{0x2345} << "V23.45";
    // More than four hexadecimal digits give no version, and the text is empty rather than cut to
    // the digits that would fit.
    QTest::newRow("version of five digits") << "version" << QVariantList{0x12345} << "";
}

// The kinds octet, bits and version read fields.first(), so their rows need at least one field.
// version() takes a plain int, which is why no version row holds a Null.
void AddressTextsTest::shown()
{
    QFETCH(QString, kind);
    QFETCH(QVariantList, fields);
    QFETCH(QString, text);

    if (kind == "dotted")
        QCOMPARE(dotted(fields), text);
    else if (kind == "octet")
        QCOMPARE(octetText(fields.first()), text);
    else if (kind == "four octets")
        QCOMPARE(fourOctets(fields), text);
    else if (kind == "hardware")
        QCOMPARE(hardware(fields), text);
    else if (kind == "bits")
        QCOMPARE(bits(fields.first()), text);
    else
        QCOMPARE(version(fields.first().toInt()), text);
}

// The fields column is written the way joined() writes a list, so a Null, a 0 and a refusal stay
// three different expectations.
void AddressTextsTest::stored_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("fields"); // "refused" for a refused cell

    QTest::newRow("octets") << "dotted"
                            << " 192.168.0.10 "
                            << "192|168|0|10";
    // Leading zeros do not make an octet octal: 010 is stored as 10, not as 8.
    QTest::newRow("octets with leading zeros") << "dotted"
                                               << "010.001.002.003"
                                               << "10|1|2|3";
    // A blank cell is the counterpart of four Nulls shown as blank, so an empty address survives
    // being shown and saved.
    QTest::newRow("blank octets store Nulls") << "dotted"
                                              << "  "
                                              << "NULL|NULL|NULL|NULL";
    // Missing octets are filled up only when stored fields are shown. A typed cell must have all
    // four, or nothing of it is stored.
    QTest::newRow("two dots refused") << "dotted"
                                      << "10.20.30"
                                      << "refused";
    QTest::newRow("four dots refused") << "dotted"
                                       << "1.2.3.4.5"
                                       << "refused";
    QTest::newRow("octet above 255 refused") << "dotted"
                                             << "10.20.256.1"
                                             << "refused";
    // Octets may be blank only all together; a single gap between two dots refuses the whole cell.
    QTest::newRow("empty octet refused") << "dotted"
                                         << "10..20.30"
                                         << "refused";
    QTest::newRow("sign refused") << "dotted"
                                  << "10.-2.20.30"
                                  << "refused";

    // Pairs of digits become bytes whatever their case: a0 is 160, C9 is 201, FF is 255 and ee is
    // 238.
    QTest::newRow("hardware of either case") << "hardware"
                                             << "00a0C9FFee01"
                                             << "0|160|201|255|238|1";
    // Unlike a blank dotted cell, a blank hardware cell stores the value 255 six times and no
    // Null.
    QTest::newRow("blank hardware stores 255s") << "hardware"
                                                << ""
                                                << "255|255|255|255|255|255";
    QTest::newRow("five digits refused") << "hardware"
                                         << "7F3E5"
                                         << "refused";
    QTest::newRow("separators refused") << "hardware"
                                        << "00-11-22-33"
                                        << "refused";
    // The length of twelve is right here, so it is the last character alone that refuses the cell.
    QTest::newRow("non-hex digit refused") << "hardware"
                                           << "00A0C9FFEE0G"
                                           << "refused";

    QTest::newRow("bits") << "bits"
                          << "10000001"
                          << "129";
    // Digits are filled up on the right, as the first one typed is the highest bit: 101 is read as
    // 10100000, which is 128 + 32 = 160. Filling up on the left would give 5.
    QTest::newRow("missing bits are 0") << "bits"
                                        << "101"
                                        << "160";
    // Blank bits store a real 0, not a Null.
    QTest::newRow("blank bits store 0") << "bits"
                                        << " "
                                        << "0";
    QTest::newRow("other digit refused") << "bits"
                                         << "10200000"
                                         << "refused";
    QTest::newRow("nine bits refused") << "bits"
                                       << "100000001"
                                       << "refused";

    // The digits are read as one hexadecimal number without the point: V1.05 is 0x105, which is
    // 256 + 5 = 261.
    QTest::newRow("version") << "version"
                             << "V1.05"
                             << "261";
    QTest::newRow("version with letters") << "version"
                                          << "V1.0A"
                                          << "266";
    QTest::newRow("version in lower case") << "version"
                                           << "v23.45"
                                           << "9029";
    QTest::newRow("version of one digit") << "version"
                                          << "V0.05"
                                          << "5";
    QTest::newRow("version not hexadecimal refused") << "version"
                                                     << "V1.0G"
                                                     << "refused";
    // Five digits are refused here just as a stored 0x12345 shows no version, so no cell can store
    // a value that would then show blank.
    QTest::newRow("version of five digits refused") << "version"
                                                    << "V123.45"
                                                    << "refused";
    QTest::newRow("bare V refused") << "version"
                                    << "V"
                                    << "refused";
    QTest::newRow("digits without V refused") << "version"
                                              << "100"
                                              << "refused";
}

void AddressTextsTest::stored()
{
    QFETCH(QString, kind);
    QFETCH(QString, cell);
    QFETCH(QString, fields);

    // Stays without a value when the cell is refused, which joined() turns into the word the row
    // expects.
    std::optional<QVariantList> read;
    // Bits and versions are read as a single int. Wrapped in a list of one they go through the
    // same comparison as the octets, and a refusal passes through as a refusal.
    auto one = [](std::optional<int> value) -> std::optional<QVariantList> {
        if (!value)
            return std::nullopt;
        return QVariantList{*value};
    };
    if (kind == "dotted")
        read = dottedOctets(cell);
    else if (kind == "hardware")
        read = hardwareBytes(cell);
    else if (kind == "bits")
        read = one(bitsValue(cell));
    else
        read = one(versionValue(cell));
    QCOMPARE(joined(read), fields);

    // What a cell stores shows as the same text again (upper case, trimmed).
    if (!read || cell.trimmed().isEmpty())
        return;
    if (kind == "hardware")
        QCOMPARE(hardware(*read), cell.toUpper());
    else if (kind == "version")
        QCOMPARE(version(read->first().toInt()), cell.toUpper());
}

VARNIK_TEST_MAIN(AddressTextsTest)

} // namespace address_texts_test

#include "address_texts_test.moc"
