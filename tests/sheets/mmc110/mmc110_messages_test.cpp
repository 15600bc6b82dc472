// The programmed messages 115 and 1151: the message number and its text
// (the tenant's message list, its presets, or on 1151 a station's own text),
// five time or date entries of three cells each, the print file and the
// preview they share.

#include <QtTest>

#include "support/test_main.h"

#include "case_lines.h"
#include "mmc110_fixture.h"

namespace mmc110_messages_test {

using namespace mmc110test;

namespace {

// A record of 115 or 1151: the port, then its fields; the rest stay Null.
QString messageOf(int mmc, int port, const QStringList& fields)
{
    // The fields are SQL literals as they stand, so a text brings its own quotes; listed() below
    // takes plain text instead and quotes it through sqlText.
    QStringList values{QString::number(port)};
    values += fields;
    // The INSERT names no columns, so each one needs a value. 115 has 7: port, number and five
    // entries. 1151 has 13, the own texts being fields 8 to 12 when the port counts as field 0.
    while (values.size() < (mmc == 115 ? 7 : 13))
        values << QStringLiteral("NULL");
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2);\n").arg(mmc).arg(values.join(u','));
}

// An entry of the tenant's message list; message n is kept under n - 1.
QString listed(int tenant, int message, const QString& text)
{
    // The tenant counts from 0 here, so tenant 1 of the station plan is passed as 0. Message 5
    // goes in under key 4.
    return QStringLiteral("INSERT INTO \"715\" VALUES (%1, %2, %3);\n")
        .arg(tenant)
        .arg(message - 1)
        .arg(sqlText(text));
}

// A station sheet whose message texts come only from what a case puts in: the constructor clears
// the presets once, and startOver supplies the language texts for each new set of records.
struct MessageSheet : StationSheet
{
    MessageSheet()
    {
        // The cases set the preset texts they need, none of the shipped ones.
        QVERIFY_RESULT(state.gSheetInfoDb.execute(
            QStringLiteral("DELETE FROM \"default_english\" WHERE \"mmc_no\" = 715")));
        // The presets were deleted straight in the database, so the reread has to follow the
        // delete.
        reread();
    }

    // Hides the base method of four parameters; country and version keep their defaults here.
    void startOver(const QString& workRows = QString(), int kind = 1)
    {
        StationSheet::startOver(workRows, kind);
        LangTable& texts = state.gLangTexts;
        // This word has two uses in the cases: typed as an entry's mark it means no entry, and the
        // print file writes it where a message has no text or there is no message.
        texts.insert(10000, 0, QStringLiteral("None"));
        texts.insert(8317, 0, QStringLiteral("MESSAGE"));
        texts.insert(8676, 0, QStringLiteral("PGM MSG"));
        // The refusal cases search for parts of these three texts, such as "MMC 115, row " or the
        // refused cell text between quotation marks, so a change of wording here has to be made
        // there too.
        texts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
        texts.insert(9424, 0, QStringLiteral("is not a number from %1 to %2."));
        texts.insert(9425, 0, QStringLiteral("is longer than the field takes."));
    }

    // A preset text of the message list for the kinds of `systemMask`.
    void preset(int message, const QString& text, const QString& systemMask)
    {
        // A preset is kept under the message number itself, unlike a list entry: message 6 has
        // index 6 here but key 5 in table 715.
        QVERIFY_RESULT(state.gSheetInfoDb.insertRow(QStringLiteral("default_english"),
                                                    {{QStringLiteral("mmc_no"), 715},
                                                     {QStringLiteral("mmc_field_index"), message},
                                                     {QStringLiteral("mmc_field_other"), 1},
                                                     {QStringLiteral("default_text"), text},
                                                     {QStringLiteral("System"), systemMask}}));
        reread();
    }
};

// With preset 6 for kinds 1 to 8, the first row naming 6 applying nowhere.
// Made with the files, so that the cases share them.
struct PresetSheet : MessageSheet
{
    // The base constructor has already emptied the message list's presets, so these two are the
    // only ones. The order matters: a lookup that took the first row for message 6 without looking
    // at its kinds would show NOWHERE.
    PresetSheet()
    {
        preset(6, QStringLiteral("NOWHERE"), mask(37, {}));
        preset(6, QStringLiteral("PRESET 6"), mask(37, {1, 2, 3, 4, 5, 6, 7, 8}));
    }
};

QStringList blank(int count)
{
    // A null QString compares equal to an empty one, so these match cells holding "". A count of 0
    // gives an empty list, which entriesByKind relies on when all five entries are shown.
    return QStringList(count, QString());
}

} // namespace

// Checks sheets 115 and 1151 from stored record to cells and back, then their print file and
// preview. Each case gets its sheet by calling a kept one with its own records and kind, so no
// case builds on the records of another.
class MessagesTest : public QObject
{
    Q_OBJECT

    KeptSheet<MessageSheet> m_sheet;
    // Kept apart from the sheet above because its presets live in the sheet information: sharing
    // one sheet would give message 6 a text in cases that expect none.
    KeptSheet<PresetSheet> m_presetSheet;

private slots:
    // Qt Test calls a slot once for each row of its _data partner, or once if it has none. A new
    // case must be declared among these slots to run.
    void storedEntries_data();
    void storedEntries();
    void typedEntries_data();
    void typedEntries();
    void typedIntoStoredEntry_data();
    void typedIntoStoredEntry();
    void messageText_data();
    void messageText();
    void blankNumberCancels();
    void ownTexts_data();
    void ownTexts();
    void entriesByKind_data();
    void entriesByKind();
    void printFile_data();
    void printFile();
    void preview();
};

// An entry fills three cells: mark, first part, second part. A time keeps its mark at the end,
// 09:30A giving A, 09, 30; a date has the slash itself as its mark, Mar/04 giving /, Mar, 04.
void MessagesTest::storedEntries_data()
{
    QTest::addColumn<QString>("stored"); // entry 1 of port 3, an SQL value
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("saved");     // after an untouched save: as stored
    QTest::addColumn<QStringList>("again"); // the cells after the save

    QTest::newRow("time") << "'09:30A'" << QStringList{"A", "09", "30"} << "09:30A"
                          << QStringList{"A", "09", "30"};
    // Typed in, this hour would be stored as 09. An untouched save must not tidy it, so the five
    // characters stay.
    QTest::newRow("short time stays stored")
        << "'9:30P'" << QStringList{"P", "9", "30"} << "9:30P" << QStringList{"P", "9", "30"};
    QTest::newRow("date") << "'Mar/04'" << QStringList{"/", "Mar", "04"} << "Mar/04"
                          << QStringList{"/", "Mar", "04"};
    // The blanks must come back as blanks and not as Null, though both look the same in the cells.
    QTest::newRow("blank") << "'   '" << blank(3) << "   " << blank(3);
    QTest::newRow("Null") << "NULL" << blank(3) << "<null>" << blank(3);
}

void MessagesTest::storedEntries()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, cells);
    QFETCH(QString, saved);
    QFETCH(QStringList, again);

    for (const int mmc : {115, 1151}) {
        // Message 7 has no list entry and no preset; only the entry matters here. Starting over
        // for each sheet keeps the 115 round out of the 1151 round.
        MessageSheet& sheet = m_sheet(messageOf(mmc, 3, {"7", stored}), 5);
        sheet.show(mmc);
        // The first two of the five cells are the message number and its text; dropping them
        // leaves entry 1.
        QCOMPARE(sheet.cells("203", 5).mid(2), cells);
        QVERIFY_RESULT(sheet.save(mmc));
        // The fourth field is entry 2, whose blank cells must leave it Null.
        QCOMPARE(sheet.storedOf(mmc, 3, 4), "3|7|" + saved + "|<null>");
        sheet.show(mmc);
        QCOMPARE(sheet.cells("203", 5).mid(2), again);
    }
}

void MessagesTest::typedEntries_data()
{
    QTest::addColumn<QStringList>("typed"); // mark, first, second of entry 2
    QTest::addColumn<QString>("saved");     // "" when the save is refused
    QTest::addColumn<QStringList>("again"); // the cells the next display shows

    // Each one-digit part gets a leading zero, so 7 and 5 with mark A make 07:05A, the six
    // characters an entry holds.
    QTest::newRow("hour and minute of one digit")
        << QStringList{"A", "7", "5"} << "07:05A" << QStringList{"A", "07", "05"};
    QTest::newRow("two-digit hour, one-digit minute")
        << QStringList{"P", "12", "5"} << "12:05P" << QStringList{"P", "12", "05"};
    QTest::newRow("date of a one-digit day")
        << QStringList{"/", "Apr", "4"} << "Apr/04" << QStringList{"/", "Apr", "04"};
    // 7:123A is just six characters, while 07:123A would be seven. The next display cuts by
    // position, characters 1 and 2 for the hour and 4 and 5 for the minute, hence "7:" and "23".
    QTest::newRow("three-character minute: no zero at all")
        << QStringList{"A", "7", "123"} << "7:123A" << QStringList{"A", "7:", "23"};
    // In this row and the next two the stored Jan/01 must give way to Null: an incomplete entry
    // clears the field and does not keep the old value.
    QTest::newRow("mark None is no entry") << QStringList{"None", "7", "5"} << "<null>" << blank(3);
    QTest::newRow("blank hour is no entry") << QStringList{"A", " ", "5"} << "<null>" << blank(3);
    QTest::newRow("no mark is no entry") << QStringList{"", "7", "5"} << "<null>" << blank(3);
    // 12:30AM has seven characters. It is refused and not cut, since a cut would drop part of the
    // mark.
    QTest::newRow("longer than six characters: nothing saved")
        << QStringList{"AM", "12", "30"} << "" << QStringList();
}

void MessagesTest::typedEntries()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, saved);
    QFETCH(QStringList, again);

    // Both entries start filled, so the save can be seen to change entry 2 and to leave entry 1
    // alone.
    MessageSheet& sheet = m_sheet(messageOf(115, 5, {"2", "'01:00A'", "'Jan/01'"}), 6);
    sheet.show(115);
    const int row = sheet.rowOf("21");
    // Columns 2 and 3 hold number and text and 4 to 6 entry 1, so entry 2 starts at column 7.
    for (int i = 0; i < 3; ++i)
        sheet.grid().setTextMatrix(row, 7 + i, typed.at(i));
    const Result<void> result = sheet.save(115);
    if (saved.isEmpty()) {
        QVERIFY(!result);
        QVERIFY2(result.error().message.contains(u"MMC 115, row "),
                 qPrintable(result.error().message));
        // Comparing the whole table shows both that the record is unchanged and that no other port
        // was given one.
        QCOMPARE(sheet.stored(115), QStringList{"5|2|01:00A|Jan/01|<null>|<null>|<null>"});
        return;
    }
    QVERIFY_RESULT(result);
    QCOMPARE(sheet.storedOf(115, 5, 4), "5|2|01:00A|" + saved);
    sheet.show(115);
    // Eight cells reach from column 2 to column 9; without the first five, entry 2 is left.
    QCOMPARE(sheet.cells("21", 8).mid(5), again);
}

// One typed cell must not damage the parts of the entry the user left alone. Column 5 is the first
// part of entry 1 and column 6 the second.
void MessagesTest::typedIntoStoredEntry_data()
{
    QTest::addColumn<QString>("stored"); // entry 1 of port 5
    QTest::addColumn<int>("col");        // the one cell typed into
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");   // "" when the save is refused
    QTest::addColumn<QString>("refused"); // the cell text the refusal quotes

    // The stored text splits like a date into O'N, mark e and il. Since e is no slash, the entry
    // goes back as a time: 12, a colon, il and the mark at the end.
    QTest::newRow("hour into a text the cells cannot say: the rest kept") << "O'Neil" << 5 << "12"
                                                                          << "12:ile"
                                                                          << "";
    // The first part is three characters, "Ab" and a blank. Writing it back without the blank
    // would give Ab/05 and shift the day.
    QTest::newRow("day beside a word with a blank: the blank kept") << "Ab /12" << 6 << "5"
                                                                    << "Ab /05"
                                                                    << "";
    // The hour runs on a twelve-hour clock with its mark, so 13 is refused even though the record
    // has room for it.
    QTest::newRow("hour 13 refused in its own cell") << "09:30A" << 5 << "13"
                                                     << ""
                                                     << "13";
    QTest::newRow("day 32 refused in its own cell") << "Mar/04" << 6 << "32"
                                                    << ""
                                                    << "32";
    // Both parts are wrong here, and the message must name the one the user typed. In the next row
    // the typed minute is good, so the kept O'N is what gets quoted.
    QTest::newRow("a typed minute too long refused before a kept hour") << "O'Neil" << 6 << "123"
                                                                        << ""
                                                                        << "123";
    QTest::newRow("a minute beside a kept hour that is no hour: the hour refused")
        << "O'Neil" << 6 << "30"
        << ""
        << "O'N";
}

void MessagesTest::typedIntoStoredEntry()
{
    QFETCH(QString, stored);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(QString, refused);

    // SQL doubles a quote inside a text, O'Neil becoming 'O''Neil'. The replacement works on a
    // copy because the plain text is compared again below.
    const QString quotedEntry =
        u'\'' + QString(stored).replace(u'\'', QStringLiteral("''")) + u'\'';
    MessageSheet& sheet = m_sheet(messageOf(115, 5, {"2", quotedEntry}), 6);
    sheet.show(115);
    sheet.grid().setTextMatrix(sheet.rowOf("21"), col, typed);
    const Result<void> result = sheet.save(115);
    if (saved.isEmpty()) {
        QVERIFY(!result);
        // The quotation marks tie the match to the quoted cell; a bare 13 or 32 could also turn up
        // in the row, column or range of the message.
        QVERIFY2(result.error().message.contains(u'"' + refused + u'"'),
                 qPrintable(result.error().message));
        QCOMPARE(sheet.storedOf(115, 5, 3), "5|2|" + stored);
        return;
    }
    QVERIFY_RESULT(result);
    QCOMPARE(sheet.storedOf(115, 5, 3), "5|2|" + saved);
}

// Where a text comes from depends on sheet, kind and number: the tenant's list, then the preset,
// or the station's own field on 1151 for kinds such as 31 and 35.
void MessagesTest::messageText_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("cells"); // the number and text of station 203 / 2203

    // Tenant 1 and tenant 2 have different texts for message 5, and message 17 is listed although
    // some cases have an own text for it, so a text from the wrong source shows up.
    const QString lists = listed(0, 5, "HELLO") + listed(1, 5, "HALLO") + listed(0, 15, "LIST 15") +
                          listed(0, 25, "LIST 25") + listed(0, 17, "LIST 17");
    QTest::newRow("message 5 from the tenant's list")
        << 115 << 5 << 0 << messageOf(115, 3, {"5"}) + lists << QStringList{"5", "HELLO"};
    QTest::newRow("tenant 2 reads its own list")
        << 115 << 5 << 1 << messageOf(115, 3, {"5"}) + lists << QStringList{"5", "HALLO"};
    QTest::newRow("no list entry: the preset")
        << 115 << 5 << 0 << messageOf(115, 3, {"6"}) << QStringList{"6", "PRESET 6"};
    // Kind 20 is in neither preset's mask, so both rows for message 6 must be passed over.
    QTest::newRow("no list entry, no preset of this kind")
        << 115 << 20 << 0 << messageOf(115, 3, {"6"}) << QStringList{"6", ""};
    // A list entry of blanks still counts as an entry and keeps the preset from stepping in.
    QTest::newRow("blank list text: no preset")
        << 115 << 5 << 0 << messageOf(115, 3, {"6"}) + listed(0, 6, "  ") << QStringList{"6", ""};
    QTest::newRow("message 0 cancels")
        << 1151 << 31 << 0 << messageOf(1151, 3, {"0"}) << QStringList{"0", "Cancel PGM MSG"};
    QTest::newRow("255 is no message")
        << 115 << 5 << 0 << messageOf(115, 3, {"255"}) + lists << QStringList{"", ""};
    QTest::newRow("no record: every cell blank") << 115 << 5 << 0 << lists << blank(2);
    // For kind 31 the own texts start at message 16 in field 8, so 17 reads field 9. The blanks
    // around the stored text are not shown.
    QTest::newRow("kind 31, message 17: own field 9")
        << 1151 << 31 << 0
        << messageOf(
               1151, 3,
               {"17", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "'OWN 1'", "' OWN 2 '"}) +
               lists
        << QStringList{"17", "OWN 2"};
    QTest::newRow("kind 31, message 15: the list")
        << 1151 << 31 << 0 << messageOf(1151, 3, {"15"}) + lists << QStringList{"15", "LIST 15"};
    QTest::newRow("kind 31, own text Null: blank, not the list")
        << 1151 << 31 << 0 << messageOf(1151, 3, {"17"}) + lists << QStringList{"17", ""};
    // Kind 35 starts its own texts ten messages later: 26 is field 8, and 25 in the next row still
    // belongs to the list.
    QTest::newRow("kind 35, message 26: own field 8")
        << 1151 << 35 << 0
        << messageOf(1151, 3, {"26", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "'OWN 1'"}) +
               lists
        << QStringList{"26", "OWN 1"};
    QTest::newRow("kind 35, message 25: the list")
        << 1151 << 35 << 0 << messageOf(1151, 3, {"25"}) + lists << QStringList{"25", "LIST 25"};
    QTest::newRow("kind 5: no own texts")
        << 1151 << 5 << 0
        << messageOf(1151, 3,
                     {"17", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "'OWN 1'", "'OWN 2'"}) +
               lists
        << QStringList{"17", "LIST 17"};
    // By the same count message 40 would be field 32, while the record ends with field 12 for
    // message 20.
    QTest::newRow("kind 31, a number past the own fields: blank")
        << 1151 << 31 << 0 << messageOf(1151, 3, {"40"}) + lists << QStringList{"40", ""};
}

void MessagesTest::messageText()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, tenant);
    QFETCH(QString, records);
    QFETCH(QStringList, cells);

    PresetSheet& sheet = m_presetSheet(records, kind);
    sheet.show(mmc, tenant);
    // The same port 3 appears under another number in each tenant, so the row must be looked up by
    // the number of the tenant shown.
    const QString station = tenant == 0 ? QStringLiteral("203") : QStringLiteral("2203");
    // No record here keeps an entry.
    QCOMPARE(sheet.cells(station, 17), cells + blank(15));
}

void MessagesTest::blankNumberCancels()
{
    // Port 5 has no record and is left as shown: the save gives it none.
    MessageSheet& sheet = m_sheet(messageOf(115, 3, {"5", "'09:30A'"}), 6);
    sheet.show(115);
    sheet.grid().setTextMatrix(sheet.rowOf("203"), 2, QStringLiteral(" "));
    QVERIFY_RESULT(sheet.save(115));
    // A blanked number is stored as 0, the cancel message, and not as Null; the entry beside it
    // stays.
    QCOMPARE(sheet.storedOf(115, 3, 3), "3|0|09:30A");
    QCOMPARE(sheet.storedOf(115, 5, 3), "<none>");
    sheet.show(115);
    QCOMPARE(sheet.cells("203", 3), (QStringList{"0", "Cancel PGM MSG", "A"}));

    // 255 is kept for no message: it is refused, and nothing is written.
    sheet.grid().setTextMatrix(sheet.rowOf("21"), 2, QStringLiteral("255"));
    // This save works on the grid of the second display, so station 21 is the only row changed
    // since.
    const Result<void> refused = sheet.save(115);
    QVERIFY(!refused);
    QVERIFY2(refused.error().message.contains(u"is not a number from 0 to 254"),
             qPrintable(refused.error().message));
    QCOMPARE(sheet.storedOf(115, 5, 3), "<none>");
}

void MessagesTest::ownTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("typed"); // number and text of station 203, each in turn
    QTest::addColumn<QString>("saved");     // port 3's own fields 8 to 12 after the last save
    QTest::addColumn<QString>("refusal");   // part of the error of the last save

    // Fields 8 and 12, the first and last own texts, start filled, so a write that lands one field
    // off or clears its neighbours is noticed.
    const QString kept = QStringLiteral("KEEP 16|<null>|<null>|<null>|KEEP 20");
    // The field is the message number less 8 for kind 31: 16 goes to field 8, 18 to field 10. The
    // second save must leave FIRST in place.
    QTest::newRow("kind 31, 16 then 18: field 8 stays, field 10 written")
        << 31 << QStringList{"16", " FIRST ", "18", "THIRD"} << "FIRST|<null>|THIRD|<null>|KEEP 20"
        << "";
    QTest::newRow("kind 31, blank own text: Null")
        << 31 << QStringList{"20", " "} << "KEEP 16|<null>|<null>|<null>|<null>"
        << "";
    // For kind 35 the number less 18 gives the field, so 28 also lands in field 10.
    QTest::newRow("kind 35, message 28 in field 10")
        << 35 << QStringList{"28", "OWN"} << "KEEP 16|<null>|OWN|<null>|KEEP 20"
        << "";
    QTest::newRow("kind 5: column 3 not saved") << 5 << QStringList{"16", "X"} << kept << "";
    QTest::newRow("message 15 is the list's") << 31 << QStringList{"15", "X"} << kept << "";
    // 21 would need field 13, one past the end of the record; for kind 35 the same happens at 31.
    QTest::newRow("a number without its own field: nothing saved")
        << 31 << QStringList{"21", "X"} << kept << "is not a number from 0 to 20";
    QTest::newRow("kind 35: the last own field is message 30")
        << 35 << QStringList{"31", "X"} << kept << "is not a number from 0 to 30";
    // The text has 17 characters. It is refused whole, unlike the alarm text of 112, which is cut
    // to fit.
    QTest::newRow("own text longer than its field: nothing saved")
        << 31 << QStringList{"17", "SEVENTEEN LETTERS"} << kept << "is longer than the field";
}

void MessagesTest::ownTexts()
{
    QFETCH(int, kind);
    QFETCH(QStringList, typed);
    QFETCH(QString, saved);
    QFETCH(QString, refusal);

    MessageSheet& sheet = m_sheet(messageOf(1151, 3,
                                            {"2", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL",
                                             "'KEEP 16'", "NULL", "NULL", "NULL", "'KEEP 20'"}) +
                                      listed(0, 15, "LIST 15"),
                                  kind);
    Result<void> result;
    for (int i = 0; i < typed.size(); i += 2) {
        // Displaying again before each pair makes the second round start from what the first one
        // stored.
        sheet.show(1151);
        const int row = sheet.rowOf("203");
        sheet.grid().setTextMatrix(row, 2, typed.at(i));
        sheet.grid().setTextMatrix(row, 3, typed.at(i + 1));
        result = sheet.save(1151);
    }
    QCOMPARE(bool(result), refusal.isEmpty());
    if (!result)
        QVERIFY2(result.error().message.contains(refusal), qPrintable(result.error().message));
    QCOMPARE(sheet.storedOf(1151, 3, 13).section(u'|', 8), saved);
    // The typed number was acceptable in the case of the long text, yet it must not be stored
    // either: a refusal leaves the whole record alone.
    if (!refusal.isEmpty())
        QCOMPARE(sheet.storedOf(1151, 3, 2), "3|2");
}

void MessagesTest::entriesByKind_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    // Entries the sheet shows; those it does not stay as stored.
    QTest::addColumn<int>("shown");

    QTest::newRow("115, kind 20: none") << 115 << 20 << 0;
    QTest::newRow("115, kind 3: the first") << 115 << 3 << 1;
    QTest::newRow("115, kind 12: the first") << 115 << 12 << 1;
    QTest::newRow("115, kind 31: the first") << 115 << 31 << 1;
    QTest::newRow("115, kind 7: all") << 115 << 7 << 5;
    QTest::newRow("115, kind 36: all") << 115 << 36 << 5;
    QTest::newRow("1151, kind 31: all") << 1151 << 31 << 5;
}

void MessagesTest::entriesByKind()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, shown);

    // Five different values, three times and two dates, so that an entry shown or saved in
    // another's place is noticed.
    const QStringList entries{"'01:00A'", "'02:00A'", "'03:00P'", "'Jan/04'", "'Dec/31'"};
    MessageSheet& sheet = m_sheet(messageOf(mmc, 3, QStringList{"7"} + entries), kind);
    sheet.show(mmc);
    const QStringList all{"A",  "01", "00",  "A",  "02", "00",  "P", "03",
                          "00", "/",  "Jan", "04", "/",  "Dec", "31"};
    // Each shown entry takes three of the fifteen cells: with one shown, A, 01, 00 are followed by
    // twelve blanks.
    QCOMPARE(sheet.cells("203", 17).mid(2), all.mid(0, 3 * shown) + blank(15 - 3 * shown));
    QVERIFY_RESULT(sheet.save(mmc));
    QStringList saved;
    // Takes the six characters between the SQL quotes; an entry of another length would need
    // another count.
    for (const QString& entry : entries)
        saved << entry.mid(1, 6);
    // Entries the kind hides are blank in the grid, yet the save must not take that for cleared
    // entries and write Null.
    QCOMPARE(sheet.storedOf(mmc, 3, 7), "3|7|" + saved.join(u'|'));
}

void MessagesTest::printFile_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");

    // Each entry has six places and a blank after it, filled or not, so the trailing blanks are
    // part of the expected line.
    const QString entries = QStringLiteral("       Time/Date: (1)09:30A (2)Jan/04 (3)       (4)"
                                           "       (5)       ");
    const QString none = QStringLiteral("       Time/Date: (1)       (2)       (3)       (4)"
                                        "       (5)       ");
    // Message 5 has neither list entry nor preset and prints None as its text, whereas 255 is no
    // message at all and drops the MESSAGE part of the line.
    QTest::newRow("115") << 115 << 5
                         << QStringList{"( 203) PGM MSG: 05  MESSAGE : None",
                                        entries,
                                        "(  21) PGM MSG: 00  MESSAGE : Cancel PGM MSG",
                                        none,
                                        "(1002) PGM MSG: 12  MESSAGE : TWELVE",
                                        none,
                                        "( 204) PGM MSG: None",
                                        none};
    QTest::newRow("1151, kind 31: own texts")
        << 1151 << 31 << QStringList{"( 203) PGM MSG: 05  MESSAGE : None",           entries,
                                     "(  21) PGM MSG: 00  MESSAGE : Cancel PGM MSG", none,
                                     "(1002) PGM MSG: 12  MESSAGE : TWELVE",         none,
                                     "( 204) PGM MSG: 17  MESSAGE : OWN 17",         none};
}

void MessagesTest::printFile()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QStringList, lines);

    // In table order: message 5 without a list entry, 0, and 12 from
    // tenant 1's list (tenant 2's is not printed); port 9 has no tenant-1
    // number; the last, of station 204 (port 13), holds message 255 on 115
    // and 17 with its own text on 1151.
    const QString last = mmc == 115 ? messageOf(115, 13, {"255"})
                                    : messageOf(1151, 13,
                                                {"17", "NULL", "NULL", "NULL", "NULL", "NULL",
                                                 "NULL", "NULL", "' OWN 17 '"});
    // Every record that must not be printed as such has a telltale text: TENANT 2 for the other
    // tenant's message 5, LIST 17 for the list text that the own text of 1151 has to beat.
    MessageSheet& sheet =
        m_sheet(messageOf(mmc, 3, {"5", "'09:30A'", "'Jan/04'", "'  '"}) +
                    messageOf(mmc, 5, {"0"}) + messageOf(mmc, 9, {"3"}) +
                    messageOf(mmc, 11, {"12"}) + last + listed(0, 12, " TWELVE ") +
                    listed(1, 5, "TENANT 2") + listed(0, 17, "LIST 17") + planRow(13, 1, "204"),
                kind);
    QCOMPARE(printedLines(sheet, mmc), lines);
}

void MessagesTest::preview()
{
    MessageSheet& sheet =
        m_sheet(messageOf(115, 3, {"5", "'9:30A'", "'12:05P'", "'Jan/04'", "NULL", "'07:00A'"}) +
                    messageOf(115, 5, {"0", "'08:00P'"}) + listed(0, 5, "HELLO"),
                6);
    sheet.show(115);
    // Rows and columns are hidden on a copy, so the sheet's own grid keeps its sizes.
    Grid copy = sheet.grid();
    copy.setRowHeight(sheet.rowOf("1002"), 0);
    // Entry 2 hidden: the third shown entry (4) ends the first line.
    copy.setColWidth(7, 0);
    // Hiding only the mark column of entry 2 drops the whole entry, and the others keep their
    // numbers. Rows follow the grid, 21 before 203, not the order of the records; 9:30A is printed
    // with its zero, as 09:30)A.
    QCOMPARE(previewedLines(sheet, 115, {}, &copy),
             (QStringList{"(  21) MSG NO: 0      MSG TEXT: Cancel PGM MSG",
                          "       ENTRY 1: 08:00)P     ENTRY 3:             ENTRY 4:             ",
                          "       ENTRY 5:             ", "( 203) MSG NO: 5      MSG TEXT: HELLO",
                          "       ENTRY 1: 09:30)A     ENTRY 3: Jan/04      ENTRY 4:             ",
                          "       ENTRY 5: 07:00)A     "}));
}

VARNIK_TEST_MAIN(MessagesTest)
} // namespace mmc110_messages_test
#include "mmc110_messages_test.moc"
