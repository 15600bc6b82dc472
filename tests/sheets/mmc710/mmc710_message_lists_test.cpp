// The message list of a tenant (715) and the system's text list (719):
// defaults shown for messages without a record and stored by a save, one
// list of 719 whatever the tenant, texts cut to their fields, and the
// lines of three they print and preview in.

#include <QtTest>

#include "support/test_main.h"

#include "mmc710_fixture.h"

namespace mmc710_message_lists_test {

using mmc710test::Mmc710Sheet;

namespace {

QString message(int tenant, int number, const QString& text)
{
    return recordRows(715,
                      {QStringLiteral("%1, %2, %3").arg(tenant).arg(number).arg(sqlText(text))});
}

QString listText(int number, int kind, const QString& text)
{
    return recordRows(719, {QStringLiteral("%1, %2, %3").arg(number).arg(kind).arg(sqlText(text))});
}

QString item(int number, const QString& text, int width)
{
    return u'(' + QString::number(number).leftJustified(2) + QStringLiteral(") ") +
           text.leftJustified(width);
}

} // namespace

class Mmc710MessageListsTest : public QObject
{
    Q_OBJECT

private slots:
    void editedMessageSavedAlone();
    void messagesPrinted();
    void messagesPreviewed();
    void textListOfEveryTenant_data();
    void textListOfEveryTenant();
    void textListPrinted();
};

// The edited message alone is written: a default left as shown stays a
// default without a record, and messages past the rows stay.
void Mmc710MessageListsTest::editedMessageSavedAlone()
{
    Mmc710Sheet sheet(message(1, 0, "OTHER ONE") + message(0, 2, "  ") + message(0, 3, "OWN") +
                      message(0, 40, "BEYOND"));
    sheet.show(715);
    QCOMPARE(sheet.shown().mid(0, 5),
             (QStringList{"1|IN A MEETING", "2|OUT TO LUNCH", "3|", "4|OWN", "5|BACK AT"}));
    sheet.type(5, 1, " ABCDEFGHIJKLMNOPQRS ");

    QVERIFY_RESULT(sheet.save(715));

    // Message 3, left as shown, keeps its stored blanks.
    QCOMPARE(sheet.stored(715), (QStringList{"1|0|OTHER ONE", "0|2|  ", "0|3|OWN", "0|40|BEYOND",
                                             "0|4|ABCDEFGHIJKLMNOP"}));
    sheet.show(715);
    QCOMPARE(sheet.shown().mid(0, 5), (QStringList{"1|IN A MEETING", "2|OUT TO LUNCH", "3|",
                                                   "4|OWN", "5|ABCDEFGHIJKLMNOP"}));
    sheet.show(715, 1);
    QCOMPARE(sheet.shown().mid(0, 2), (QStringList{"1|OTHER ONE", "2|OUT TO LUNCH"}));
}

void Mmc710MessageListsTest::messagesPrinted()
{
    // Messages past the 30 rows follow them in number order.
    QString rows = message(0, 255, "NOT PRINTED") + message(0, 40, "BEYOND") +
                   message(1, 30, "PAST TWO") + message(0, 31, "PAST");
    for (int n = 6; n >= 0; --n)
        rows += message(0, n, n == 3 ? QString() : QStringLiteral("TEXT %1").arg(n + 1));
    Mmc710Sheet sheet(rows);
    // Messages without a record print the defaults their rows show; tenant
    // 2 has none of its own.
    sheet.show(715, 1);
    const QStringList defaults = sheet.shown();
    QCOMPARE(defaults.size(), 30);
    auto lines = [](const QStringList& texts) {
        QStringList printed;
        for (int n = 0; n < texts.size(); n += 3)
            printed << item(n + 1, texts.at(n), 20) + item(n + 2, texts.at(n + 1), 20) +
                           item(n + 3, texts.at(n + 2), 20);
        return printed;
    };
    QStringList tenant1{"TEXT 1", "TEXT 2", "TEXT 3", "", "TEXT 5", "TEXT 6", "TEXT 7"};
    QStringList tenant2;
    for (const QString& row : defaults)
        tenant2 << row.section(u'|', 1);
    tenant1 += tenant2.mid(tenant1.size());

    QCOMPARE(printedLines(sheet, 715),
             (QStringList{"(TENANT1)"} + lines(tenant1) +
              QStringList{item(32, "PAST", 20) + item(41, "BEYOND", 20), "(TENANT2)"} +
              lines(tenant2) + QStringList{item(31, "PAST TWO", 20)}));
    QVERIFY(tenant2.contains(QStringLiteral("IN CONFERENCE")));
}

// Numbers right-aligned in 2, texts in 24, empty ones too, three a line.
void Mmc710MessageListsTest::messagesPreviewed()
{
    Mmc710Sheet sheet(message(0, 1, "OWN"));
    sheet.show(715);
    Grid copy = sheet.grid();
    copy.setRows(9);
    copy.setTextMatrix(4, 1, QString());
    copy.setRowHeight(8, 0);

    QCOMPARE(previewedLines(sheet, 715, {}, &copy),
             (QStringList{"( 1) " + QStringLiteral("IN A MEETING").leftJustified(24) + "( 2) " +
                              QStringLiteral("OWN").leftJustified(24) + "( 3) " +
                              QStringLiteral("ON VACATION").leftJustified(24),
                          "( 4) " + QString(24, u' ') + "( 5) " +
                              QStringLiteral("BACK AT").leftJustified(24) + "( 6) " +
                              QStringLiteral("CALL ME").leftJustified(24),
                          "( 7) " + QStringLiteral("IN CONFERENCE").leftJustified(24)}));
}

void Mmc710MessageListsTest::textListOfEveryTenant_data()
{
    QTest::addColumn<int>("tenant");

    QTest::newRow("tenant 1") << 0;
    QTest::newRow("tenant 2") << 1;
}

// The edited text alone is written, field 1 left as it is: empty rows stay
// without a record and texts past the rows stay.
void Mmc710MessageListsTest::textListOfEveryTenant()
{
    QFETCH(int, tenant);
    Mmc710Sheet sheet(listText(0, 5, "FIRST") + listText(12, 0, "BEYOND") + listText(2, 0, "  "));
    sheet.show(719, tenant);
    QCOMPARE(sheet.shown().mid(0, 3), (QStringList{"1|FIRST", "2|", "3|"}));
    sheet.type(4, 1, " ABCDEFGHIJKLMNOPQRSTUV");

    QVERIFY_RESULT(sheet.save(719, tenant));

    // Text 3, left as shown, keeps its stored blanks.
    QCOMPARE(sheet.stored(719),
             (QStringList{"0|5|FIRST", "12|0|BEYOND", "2|0|  ", "3|0|ABCDEFGHIJKLMNOPQRS"}));
    sheet.show(719, 1 - tenant);
    QCOMPARE(sheet.shown().mid(0, 4),
             (QStringList{"1|FIRST", "2|", "3|", "4|ABCDEFGHIJKLMNOPQRS"}));
}

// No heading; text_no order, 255 left out; the texts the sheet shows
// without a record blank, a text stored past them after them.
void Mmc710MessageListsTest::textListPrinted()
{
    Mmc710Sheet sheet(listText(4, 0, "FIVE") + listText(255, 0, "NOT PRINTED") +
                      listText(0, 0, "ONE") + listText(1, 0, QString()) + listText(2, 0, "THREE") +
                      listText(3, 0, "FOUR") + listText(6, 0, "SEVEN") + listText(12, 0, "PAST"));

    QCOMPARE(printedLines(sheet, 719),
             (QStringList{item(1, "ONE", 19) + item(2, "", 19) + item(3, "THREE", 19),
                          item(4, "FOUR", 19) + item(5, "FIVE", 19) + item(6, "", 19),
                          item(7, "SEVEN", 19) + item(8, "", 19) + item(9, "", 19),
                          item(10, "", 19) + item(13, "PAST", 19)}));
}

VARNIK_TEST_MAIN(Mmc710MessageListsTest)

} // namespace mmc710_message_lists_test

#include "mmc710_message_lists_test.moc"
