/*
 * Types a value into one cell of a sheet and checks what the after-edit rules of sheets 760 and
 * 761 make of it. Each data row carries a whole case: the cells set beforehand, the text typed,
 * the answers to questions, then the cells, validity and messages expected. The test body builds a
 * new sheet for each data row, so no case leaves state for the next. A refused edit shows as "old"
 * in the edited cell, and an untouched cell reads as its own place, such as r4c2.
 */
#include <QtTest>

#include "support/test_main.h"

#include "after_edit_sheet.h"

namespace rules_730_799_test {

namespace {

// The word of the value 0 on sheet 760.
const QString kItems760 = QStringLiteral(
    "INSERT INTO \"item_english\" (\"mmc_no\", \"text_id\", \"text\") VALUES (760, 0, 'None');\n");

// 761 as the program's rows name it: column 2 without a check of its own;
// and a row holding column 2 to 0..9999.
const QString k761Named = afterEditRow(761, 0, "004", {"", "", "0"});
// The code string is read by column: the 2 at index 2 asks for a range, and the text at index 2 of
// the list holds its bounds as two groups of four digits, 0000 and 9999.
const QString k761Range = afterEditRow(761, 0, "002", {"", "", "00009999"});

} // namespace

class Rules730To799Test : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
};

void Rules730To799Test::rules_data()
{
    // The values streamed into each row below must follow this order of columns, and rules() must
    // fetch them by the same names and types, or QtTest aborts the run.
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("table"); // AfterEdit rows
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answers"); // to the questions in turn: y or n
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("shown");

    const QStringList none;
    const QString noTable;
    // Columns 2 and 9 are the two ends of the range that a new name resets, and column 10 is the
    // first one past it, so a bound that is off by one shows up.
    const QStringList someSet{"3,2=A", "3,9=B", "3,10=C"};

    // 760: a new name resets the row's columns 2 to 9, and only those.
    QTest::newRow("760 a name resets columns 2 to 9")
        << 760 << 1 << noTable << someSet << 3 << 1 << "Tenant"
        << "" << QStringList{"3,1=Tenant", "3,2=None", "3,5=None", "3,9=None", "3,10=C", "4,2=r4c2"}
        << true << none;
    QTest::newRow("760 ten characters need no question")
        << 760 << 1 << noTable << someSet << 3 << 1 << "ABCDEFGHIJ"
        << "" << QStringList{"3,1=ABCDEFGHIJ", "3,2=None"} << true << none;
    QTest::newRow("760 a long name cut to ten")
        << 760 << 1 << noTable << someSet << 3 << 1 << "ABCDEFGHIJK"
        << "y" << QStringList{"3,1=ABCDEFGHIJ", "3,2=None", "3,9=None", "3,10=C"} << true
        << QStringList{cutQuestion(10)};
    QTest::newRow("760 a long name not cut: the row stays")
        << 760 << 1 << noTable << someSet << 3 << 1 << "ABCDEFGHIJK"
        << "n" << QStringList{"3,1=old", "3,2=A", "3,9=B"} << false << QStringList{cutQuestion(10)};
    QTest::newRow("760 other columns have no rule")
        << 760 << 1 << noTable << someSet << 3 << 2 << "ABCDEFGHIJKLMNOP"
        << "" << QStringList{"3,2=ABCDEFGHIJKLMNOP", "3,3=r3c3", "3,9=B"} << true << none;

    // 761 column 2: the digits as an amount with two decimals.
    const QList<std::pair<QString, QString>> amounts{{"5", "0.05"},      {"75", "0.75"},
                                                     {"375", "3.75"},    {"3750", "37.50"},
                                                     {"37509", "37.50"}, {"0", "0.00"}};
    // The last two digits become the decimals and short input is filled with zeros in front, so 5
    // gives 0.05. The fifth digit of 37509 is dropped, which gives 37.50 and not 375.09.
    for (const auto& [digits, amount] : amounts)
        QTest::newRow(qPrintable("761 " + digits + " shows as " + amount))
            << 761 << 1 << k761Named << none << 3 << 2 << digits << ""
            << QStringList{"3,2=" + amount} << true << none;
    QTest::newRow("761 blanks around the digits do not count")
        << 761 << 1 << k761Named << none << 3 << 2 << " 75 "
        << "" << QStringList{"3,2=0.75"} << true << none;
    QTest::newRow("761 an amount typed with its point stays")
        << 761 << 1 << k761Named << none << 3 << 2 << "3.75"
        << "" << QStringList{"3,2=3.75"} << true << none;
    QTest::newRow("761 country 13 keeps the digits")
        << 761 << 13 << k761Named << none << 3 << 2 << "375"
        << "" << QStringList{"3,2=375"} << true << none;
    QTest::newRow("761 without a table row the digits stay")
        << 761 << 1 << noTable << none << 3 << 2 << "375"
        << "" << QStringList{"3,2=375"} << true << none;
    QTest::newRow("761 other columns keep their digits")
        << 761 << 1 << afterEditRow(761, 0, "0044", {"", "", "0", "0"}) << none << 3 << 3 << "375"
        << "" << QStringList{"3,3=375"} << true << none;
    QTest::newRow("761 digits within the table's range")
        << 761 << 1 << k761Range << none << 3 << 2 << "9999"
        << "" << QStringList{"3,2=99.99"} << true << none;
    // The table's check comes before the rewrite: 10000 is above 9999, so the cell goes back to
    // "old" and no amount is made from the digits.
    QTest::newRow("761 digits the table refused are not rewritten")
        << 761 << 1 << k761Range << none << 3 << 2 << "10000"
        << "" << QStringList{"3,2=old"} << false
        << QStringList{text(2025) + " 0 " + text(2026) + " 9999" + text(2027)};
}

void Rules730To799Test::rules()
{
    QFETCH(int, mmc);
    QFETCH(int, country);
    QFETCH(QString, table);
    QFETCH(QStringList, given);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, answers);
    QFETCH(QStringList, expected);
    QFETCH(bool, valid);
    QFETCH(QStringList, shown);

    AfterEditSheet sheet(kItems760 + table, 20, 12);
    sheet.state.gCountryCode = quint8(country);
    sheet.answerQuestions(answers);
    sheet.setCells(given);

    sheet.edit(mmc, row, col, typed);

    // The cells compared are those that expected names. A cell that a rule must leave alone has to
    // be listed there, or a change to it goes unnoticed.
    QCOMPARE(sheet.cellsNow(expected), expected);
    QCOMPARE(sheet.valid(), valid);
    QCOMPARE(sheet.messages(), shown);
}

VARNIK_TEST_GUILESS_MAIN(Rules730To799Test)
} // namespace rules_730_799_test
#include "rules_730_799_test.moc"
