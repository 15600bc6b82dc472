/*
 * Checks how declared column types are reported and how values are converted, accepted or refused
 * on their way into a field. Two of the tests are table-driven: the slot ending in _data supplies
 * rows, and Qt Test runs the slot of the same name once for each of them, with a fresh database
 * each time. The value rules are tried on two write paths, a recordset edit and a direct insert,
 * which must agree on the error code and the stored value. The remaining tests cover an update
 * with one bad value, the stored form of booleans, and digits kept as text.
 */
#include <QtTest>

#include "support/test_main.h"

#include "dao_fixture.h"
#include "platform/dao/database.h"
#include "platform/dao/field.h"
#include "platform/dao/recordset.h"

namespace field_types_test {

using namespace dao;

namespace {

// One column for each type under test, and a single row in which only "b" is given. "f" takes its
// default of 0, and the other columns start as NULL.
const QString kTypesScript = QStringLiteral(R"(
CREATE TABLE types (
    b BYTE, s SHORT, l LONG, d DOUBLE, t TEXT(4), m LONGTEXT, f BOOLEAN DEFAULT 0
);
INSERT INTO types (b) VALUES (1);
)");

} // namespace

class FieldTypesTest : public QObject
{
    Q_OBJECT

private slots:
    void declaredTypesAreReported_data();
    void declaredTypesAreReported();
    void valuesAreCheckedAgainstTheirField_data();
    void valuesAreCheckedAgainstTheirField();
    void refusedValueLeavesTheRowAsItWas();
    void booleansAreStoredAsOneAndZero();
    void memoKeepsLeadingZeros();
};

void FieldTypesTest::declaredTypesAreReported_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<FieldType>("type");
    // The size is the width in bytes for the number types, the declared length for TEXT(4), and 0
    // for the memo, which declares no length.
    QTest::addColumn<int>("size");
    QTest::newRow("byte") << QStringLiteral("b") << FieldType::Byte << 1;
    QTest::newRow("short") << QStringLiteral("s") << FieldType::Short << 2;
    QTest::newRow("long") << QStringLiteral("l") << FieldType::Long << 4;
    QTest::newRow("double") << QStringLiteral("d") << FieldType::Double << 8;
    QTest::newRow("text") << QStringLiteral("t") << FieldType::Text << 4;
    QTest::newRow("memo") << QStringLiteral("m") << FieldType::Memo << 0;
    QTest::newRow("boolean") << QStringLiteral("f") << FieldType::Boolean << 1;
}

void FieldTypesTest::declaredTypesAreReported()
{
    QFETCH(QString, field);
    QFETCH(FieldType, type);
    QFETCH(int, size);
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("types.db"), kTypesScript);
    auto fields = db.fields(QStringLiteral("types"));
    QVERIFY_RESULT(fields);
    const auto def = std::find_if(fields->begin(), fields->end(),
                                  [&](const FieldDef& f) { return f.name == field; });
    // Must come before the lookups below: on failure QVERIFY returns from the test, so the end
    // iterator is not dereferenced.
    QVERIFY(def != fields->end());
    QCOMPARE(def->type, type);
    QCOMPARE(def->size, size);
}

void FieldTypesTest::valuesAreCheckedAgainstTheirField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("given");
    QTest::addColumn<int>("error"); // 0 when accepted
    QTest::addColumn<QVariant>("stored");

    // The codes are turned into plain ints so that one column can hold both 0 for "accepted" and
    // the number that error().code.value() gives.
    const int overflow = int(DaoErrc::NumericOverflow);
    const int tooLong = int(DaoErrc::TextTooLong);
    const int mismatch = int(DaoErrc::TypeMismatch);

    // A Byte takes 0 to 255; the first four rows try both ends and the values just outside them.
    QTest::newRow("byte 0") << QStringLiteral("b") << QVariant(0) << 0 << QVariant(0);
    QTest::newRow("byte 255") << QStringLiteral("b") << QVariant(255) << 0 << QVariant(255);
    QTest::newRow("byte 256") << QStringLiteral("b") << QVariant(256) << overflow << QVariant();
    QTest::newRow("byte -1") << QStringLiteral("b") << QVariant(-1) << overflow << QVariant();
    // Text is converted to the field's type, with surrounding spaces ignored. Text that is no
    // number is a type mismatch, not an overflow.
    QTest::newRow("byte from text")
        << QStringLiteral("b") << QVariant(QStringLiteral(" 12 ")) << 0 << QVariant(12);
    QTest::newRow("byte from word")
        << QStringLiteral("b") << QVariant(QStringLiteral("twelve")) << mismatch << QVariant();
    // An exact half goes to the even neighbour: 2.5 becomes 2, where rounding up would give 3.
    QTest::newRow("byte half rounds to even")
        << QStringLiteral("b") << QVariant(2.5) << 0 << QVariant(2);
    QTest::newRow("byte 254.5 rounds to even")
        << QStringLiteral("b") << QVariant(254.5) << 0 << QVariant(254);
    // Rounding comes before the range check: 255.5 lies between 255 and 256, the even one is 256,
    // and that is past the end of a Byte. By the same rule 254.5 becomes 254 and fits.
    QTest::newRow("byte 255.5 overflows")
        << QStringLiteral("b") << QVariant(255.5) << overflow << QVariant();
    QTest::newRow("short -32768") << QStringLiteral("s") << QVariant(-32768) << 0
                                  << QVariant(-32768);
    QTest::newRow("short 32768") << QStringLiteral("s") << QVariant(32768) << overflow
                                 << QVariant();
    QTest::newRow("long max") << QStringLiteral("l") << QVariant(2147483647LL) << 0
                              << QVariant(2147483647);
    // One past the largest 32-bit value, so the number has to be given as a 64-bit one to reach
    // the check unchanged.
    QTest::newRow("long past max")
        << QStringLiteral("l") << QVariant(2147483648LL) << overflow << QVariant();
    QTest::newRow("text 4") << QStringLiteral("t") << QVariant(QStringLiteral("abcd")) << 0
                            << QVariant(QStringLiteral("abcd"));
    QTest::newRow("text 5") << QStringLiteral("t") << QVariant(QStringLiteral("abcde")) << tooLong
                            << QVariant();
    // The length limit counts characters, not bytes: these four Hangul syllables take 12 bytes in
    // UTF-8 and still fit TEXT(4).
    QTest::newRow("text 4 korean") << QStringLiteral("t") << QVariant(QStringLiteral("가나다라"))
                                   << 0 << QVariant(QStringLiteral("가나다라"));
    QTest::newRow("text from number")
        << QStringLiteral("t") << QVariant(201) << 0 << QVariant(QStringLiteral("201"));
    // An empty string is a value of its own and must not be stored as NULL.
    QTest::newRow("text empty") << QStringLiteral("t") << QVariant(QStringLiteral("")) << 0
                                << QVariant(QStringLiteral(""));
    // NULL is accepted by a number field and stays NULL.
    QTest::newRow("null") << QStringLiteral("s") << QVariant() << 0 << QVariant();
    QTest::newRow("double") << QStringLiteral("d") << QVariant(QStringLiteral("1.25")) << 0
                            << QVariant(1.25);
}

void FieldTypesTest::valuesAreCheckedAgainstTheirField()
{
    QFETCH(QString, field);
    QFETCH(QVariant, given);
    QFETCH(int, error);
    QFETCH(QVariant, stored);
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("check.db"), kTypesScript);

    // Through a recordset edit ...
    auto rs = db.openTable(QStringLiteral("types"));
    QVERIFY_RESULT(rs);
    QVERIFY_RESULT(rs->edit());
    auto set = rs->setValue(field, given);
    // The verdict comes from setValue() already, before update() writes the row, so a refused
    // value goes no further on this path.
    QCOMPARE(set.ok() ? 0 : set.error().code.value(), error);
    if (set.ok()) {
        QVERIFY_RESULT(rs->update());
        QCOMPARE(rs->value(field), stored);
    }

    // ... and through a bound insert, the same verdict.
    auto inserted = db.insertRow(QStringLiteral("types"), {{field, given}});
    QCOMPARE(inserted.ok() ? 0 : inserted.error().code.value(), error);
    if (inserted.ok()) {
        auto back = db.openTable(QStringLiteral("types"));
        QVERIFY_RESULT(back);
        // The script's own row comes first, so the row just inserted is the last one.
        back->moveLast();
        QCOMPARE(back->value(field), stored);
        // Nullness is compared separately because a null QString and an empty one compare equal,
        // and the rows "text empty" and "null" must stay apart.
        QCOMPARE(back->value(field).isNull(), stored.isNull());
    }
}

void FieldTypesTest::refusedValueLeavesTheRowAsItWas()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("refuse.db"), kTypesScript);
    // The value for "s" is fine and only 300 for "b" is out of range. The update must be refused
    // as a whole, leaving "b" at 1 and "s" NULL, not half applied.
    auto updated = db.updateRows(QStringLiteral("types"),
                                 {{QStringLiteral("s"), 5}, {QStringLiteral("b"), 300}});
    QVERIFY(!updated.ok());
    QVERIFY(updated.error().code == DaoErrc::NumericOverflow);
    auto rs = db.openTable(QStringLiteral("types"));
    QVERIFY_RESULT(rs);
    QCOMPARE(rs->value(QStringLiteral("b")), QVariant(1));
    QVERIFY(rs->value(QStringLiteral("s")).isNull());
}

void FieldTypesTest::booleansAreStoredAsOneAndZero()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("bool.db"), kTypesScript);
    // Three ways to say true: a bool, -1 and the word "True". Each must be stored as 1.
    QVERIFY_RESULT(db.insertRow(QStringLiteral("types"), {{QStringLiteral("f"), true}}));
    QVERIFY_RESULT(db.insertRow(QStringLiteral("types"), {{QStringLiteral("f"), -1}}));
    QVERIFY_RESULT(
        db.insertRow(QStringLiteral("types"), {{QStringLiteral("f"), QStringLiteral("True")}}));
    // Plain SQL compares the number in the file itself, so -1 or a text stored unconverted would
    // not be counted, even if it read back as true.
    auto stored = db.openQuery(QStringLiteral("SELECT count(*) FROM types WHERE f = 1"));
    QVERIFY_RESULT(stored);
    QCOMPARE(stored->value(0).toInt(), 3);

    // A bool in a criterion must be converted the same way to find the same three rows.
    auto rs = db.openTable(QStringLiteral("types"), Criteria().eq(QStringLiteral("f"), true));
    QVERIFY_RESULT(rs);
    QCOMPARE(rs->recordCount(), 3);
    QCOMPARE(rs->value(QStringLiteral("f")), QVariant(true));
    auto off = db.openTable(QStringLiteral("types"), Criteria().eq(QStringLiteral("f"), false));
    QVERIFY_RESULT(off);
    QCOMPARE(off->recordCount(), 1); // the first row, from the column default
    QCOMPARE(off->value(QStringLiteral("f")), QVariant(false));
}

void FieldTypesTest::memoKeepsLeadingZeros()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("memo.db"),
                          kTypesScript + QStringLiteral("INSERT INTO types (m) VALUES ('007');"));
    // The column must hold text for this to work: as a number '007' would become 7 and lose its
    // zeros. The criterion has to compare as text too, or it would not find the row.
    auto rs = db.openTable(QStringLiteral("types"),
                           Criteria().eq(QStringLiteral("m"), QStringLiteral("007")));
    QVERIFY_RESULT(rs);
    QCOMPARE(rs->value(QStringLiteral("m")), QVariant(QStringLiteral("007")));
}

VARNIK_TEST_GUILESS_MAIN(FieldTypesTest)
} // namespace field_types_test
#include "field_types_test.moc"
