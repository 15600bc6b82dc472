#include <QtTest>

#include "support/test_main.h"

#include "after_edit_sheet.h"
#include "sheet/cell_selection.h"
#include "shell/user_messages.h"

namespace special_rules_test {

using namespace Qt::StringLiterals;

namespace {

// The option words the destination and group sheets show: 1 a station, 2 a
// group, 6 a P code, 9 to 12 other destinations; on 6011 the group types
// (12 has an id of two digits) and the word that types 3 and 4 fill in.
QString itemRows()
{
    QString sql;
    const QList<std::pair<int, QString>> destinationWords = {
        {1, u"STN"_s},  {2, u"GRP"_s},  {6, u"PCODE"_s}, {9, u"W9"_s},
        {10, u"W10"_s}, {11, u"W11"_s}, {12, u"W12"_s}};
    // The three sheets get identical words, so a different word for the same number comes from the
    // sheet's rule and not from this data. Number 700, for example, is expected to give STN (id 1)
    // on 607 but W12 (id 12) on 732.
    for (const int mmc : {607, 732, 733})
        for (const auto& [id, word] : destinationWords)
            sql +=
                u"INSERT INTO \"item_english\" (\"mmc_no\", \"text_id\", \"text\") VALUES (%1, %2, '%3');\n"_s
                    .arg(mmc)
                    .arg(id)
                    .arg(word);
    // The ids matter as much as the words: the member rows of 6011 expect a number kind made from
    // the id. UCD has id 2 and leads to kind 6012.
    const QList<std::pair<int, QString>> groupWords = {
        {2, u"UCD"_s}, {3, u"HUNT"_s}, {4, u"RING"_s}, {10, u"FED"_s}, {12, u"WIDE"_s}};
    for (const auto& [id, word] : groupWords)
        sql +=
            u"INSERT INTO \"item_english\" (\"mmc_no\", \"text_id\", \"text\") VALUES (6011, %1, '%2');\n"_s
                .arg(id)
                .arg(word);
    // The sheets after the table reach their rules for every cell.
    for (const int mmc : {841, 8372, 8450, 8451, 7141})
        sql += afterEditRow(mmc, 0, QString(40, u'4'), QStringList(40, u"0"_s));
    return sql;
}

// The numbering plan: station 201 (501 in tenant 2), group 600, and
// numbers of devices 112 and 100.
const QString kPlan = uR"sql(
INSERT INTO "724" VALUES (0, 0, '201', '501');
INSERT INTO "724" VALUES (1, 25, '202', '600');
INSERT INTO "724" VALUES (296, 102, '600', NULL);
INSERT INTO "724" VALUES (40, 112, '700', NULL);
INSERT INTO "724" VALUES (41, 100, '800', NULL);
)sql"_s;

// Compared with the picker's offer as a whole list, so the order counts too. P00 is not in it,
// although typing a letter after P produces that code.
const QStringList kPCodes = {u"P01"_s, u"P02"_s, u"P03"_s, u"P04"_s, u"P05"_s, u"P06"_s,
                             u"P07"_s, u"P08"_s, u"P09"_s, u"P10"_s, u"P11"_s, u"P12"_s};

// The special sheets over the fixture above. "r,c=text" lines set or test
// single cells.
struct SpecialSheet : AfterEditSheet
{
    // The base's services keep a pointer to this member, and the number check below captures this,
    // so a SpecialSheet has to stay where it was constructed.
    ScriptedPicker picker;
    // What the number check does: "" takes the text, "=X" puts X into the
    // cell (a choice from its list), "refuse" puts the old text back.
    QString numberCheck;

    // The plan gives 600 two meanings on purpose: in the first number column it belongs to device
    // 102, in the second to device 25. The tenant index therefore decides whether 600 is expected
    // to be a group or a station.
    explicit SpecialSheet(int tenant = 0) : AfterEditSheet(itemRows(), 40, 28, kPlan)
    {
        services.cellPicker = &picker;
        // The call is logged before the entry is changed, so the log holds what was typed: with
        // "=P05" and an entry of 9 it reads "kind 607 9". An empty numberCheck leaves the cell,
        // the entry and the valid flag alone.
        services.CheckNumberOfKind = [this](SheetContext&, int kind, QString& entry) {
            calls << u"kind %1 %2"_s.arg(kind).arg(entry);
            Grid& grid = form.grdForm;
            // A refusal restores the cell and clears the valid flag but leaves entry as typed.
            // Code that runs afterwards has to read the cell to see the old number, as the row
            // that expects the old number's word requires.
            if (numberCheck == u"refuse") {
                grid.setTextMatrix(grid.Row(), grid.Col(), form.edit.gOldCellText);
                form.edit.gEditValid = false;
            } else if (numberCheck.startsWith(u'=')) {
                // The choice goes into both the caller's entry and the grid, because either may be
                // read after the check returns. Updating one alone would let the typed number and
                // the chosen one drift apart.
                entry = numberCheck.mid(1);
                grid.setTextMatrix(grid.Row(), grid.Col(), entry);
            }
        };
        // The entries are added before one is selected, since the index refers to them. Tenant 0
        // in a data row therefore means the entry "1", and tenant 1 means the entry "2".
        form.cboTenant.AddItem(u"1"_s);
        form.cboTenant.AddItem(u"2"_s);
        form.cboTenant.setListIndex(tenant);
    }

    void setCells(const QStringList& lines)
    {
        for (const QString& line : lines) {
            const auto [r, c, value] = parse(line);
            form.grdForm.setTextMatrix(r, c, value);
        }
    }

    // The cells named that differ from what they should hold, as lines.
    QStringList wrongCells(const QStringList& lines) const
    {
        QStringList wrong;
        for (const QString& line : lines) {
            const auto [r, c, value] = parse(line);
            if (cell(r, c) != value)
                wrong << line + u" but is '"_s + cell(r, c) + u'\'';
        }
        return wrong;
    }

    // Splits at the first '=', so the text may contain further ones, and "3,15=" stands for an
    // empty cell. The part before it must hold a comma, because both numbers are read by position.
    // For "3,7=P03" the result is row 3, column 7, text P03.
    static std::tuple<int, int, QString> parse(const QString& line)
    {
        const qsizetype equals = line.indexOf(u'=');
        const QStringList place = line.left(equals).split(u',');
        return {place.at(0).toInt(), place.at(1).toInt(), line.mid(equals + 1)};
    }
};

} // namespace

// Qt Test pairs a slot with the data slot of the same name plus _data, so the two must be renamed
// together. As Q_OBJECT stands in a source file, the .moc include at the end is needed to bring in
// its meta-object code.
class SpecialRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void edits_data();
    void edits();
    void newStartKeepsBlankTimes_data();
    void newStartKeepsBlankTimes();
};

void SpecialRulesTest::edits_data()
{
    // Every row must stream its values in exactly this order and with these types, and edits()
    // fetches them by these names. Plain string literals arrive as QString, which is why "old"
    // needs no conversion. Note that the old text comes before the typed one.
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("setup");   // cells before the edit
    QTest::addColumn<QString>("answers");     // the pick-list choice, or "no" to the cut question
    QTest::addColumn<QString>("numberCheck"); // see SpecialSheet
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("cells"); // cells after the edit
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("offered");

    const QStringList none;
    // Fills only column 0 of row 5, so a case that uses it has to edit row 5 for the timer to
    // apply.
    auto timer = [](const QString& number) {
        return QStringList{u"5,0="_s + number};
    };

    // 501: the timer in column 0 gives the range, whatever column is edited.
    QTest::newRow("501 timer 40 takes 15")
        << 501 << 5 << 2 << "old"
        << "15" << timer("40") << ""
        << "" << 0 << QStringList{"5,2=15"} << true << none << none << none;
    // One above the upper limit for timer 40. A refusal shows in three places: the old text is
    // back, the valid flag is false and the message names the range 1 to 15.
    QTest::newRow("501 timer 40 refuses 16") << 501 << 5 << 2 << "old"
                                             << "16" << timer("40") << ""
                                             << "" << 0 << QStringList{"5,2=old"} << false
                                             << QStringList{rangeMessage(1, 15)} << none << none;
    QTest::newRow("501 timer 40 refuses 0") << 501 << 5 << 2 << "old"
                                            << "0" << timer("40") << ""
                                            << "" << 0 << QStringList{"5,2=old"} << false
                                            << QStringList{rangeMessage(1, 15)} << none << none;
    QTest::newRow("501 timer 2 takes 0")
        << 501 << 5 << 2 << "old"
        << "0" << timer("2") << ""
        << "" << 0 << QStringList{"5,2=0"} << true << none << none << none;
    // A timer without a range of its own falls back to 0 to 250. This row and the next sit on
    // either side of the upper limit, 250 and 251.
    QTest::newRow("501 timer 10, not listed, takes 250")
        << 501 << 5 << 2 << "old"
        << "250" << timer("10") << ""
        << "" << 0 << QStringList{"5,2=250"} << true << none << none << none;
    QTest::newRow("501 timer 10, not listed, refuses 251")
        << 501 << 5 << 2 << "old"
        << "251" << timer("10") << ""
        << "" << 0 << QStringList{"5,2=old"} << false << QStringList{rangeMessage(0, 250)} << none
        << none;
    QTest::newRow("501 timer 48 refuses 0") << 501 << 5 << 2 << "old"
                                            << "0" << timer("48") << ""
                                            << "" << 0 << QStringList{"5,2=old"} << false
                                            << QStringList{rangeMessage(1, 250)} << none << none;
    QTest::newRow("501 timer 70 takes 255 in column 3")
        << 501 << 5 << 3 << "old"
        << "255" << timer("70") << ""
        << "" << 0 << QStringList{"5,3=255"} << true << none << none << none;
    // Shows that the fraction is not dropped. Read as 40, the timer would have the range 1 to 15
    // and 0 would be refused; 40.5 matches no listed timer and gets the fallback range instead.
    QTest::newRow("501 a timer number with a fraction takes 0 to 250")
        << 501 << 5 << 2 << "old"
        << "0" << timer("40.5") << ""
        << "" << 0 << QStringList{"5,2=0"} << true << none << none << none;

    // 607 by column.
    QTest::newRow("607 column 15 refuses 24") << 607 << 3 << 15 << "old"
                                              << "24" << none << ""
                                              << "" << 0 << QStringList{"3,15=old"} << false
                                              << QStringList{rangeMessage(0, 23)} << none << none;
    QTest::newRow("607 column 16 refuses 60") << 607 << 3 << 16 << "old"
                                              << "60" << none << ""
                                              << "" << 0 << QStringList{"3,16=old"} << false
                                              << QStringList{rangeMessage(0, 59)} << none << none;
    // Cells nobody has touched hold their own position as text, so "3,17=r3c17" proves that the
    // clearing stops after column 16.
    QTest::newRow("607 column 14 clears 15 and 16")
        << 607 << 3 << 14 << "old"
        << "1" << none << ""
        << "" << 0 << QStringList{"3,14=1", "3,15=", "3,16=", "3,17=r3c17"} << true << none << none
        << none;
    QTest::newRow("607 column 2 refuses 65") << 607 << 3 << 2 << "old"
                                             << "65" << none << ""
                                             << "" << 0 << QStringList{"3,2=old"} << false
                                             << QStringList{rangeMessage(1, 64)} << none << none;
    QTest::newRow("607 column 11 takes anything")
        << 607 << 3 << 11 << "old"
        << "xyz" << none << ""
        << "" << 0 << QStringList{"3,11=xyz"} << true << none << none << none;

    // The destination entry: P codes.
    QTest::newRow("p3 is P03, a P code's word")
        << 607 << 3 << 7 << "old"
        << "p3" << none << ""
        << "" << 0 << QStringList{"3,7=P03", "3,6=PCODE"} << true << none << none << none;
    // The letter counts as number 0, and the result is accepted without opening the list or
    // calling the number check.
    QTest::newRow("a letter after P is P00")
        << 607 << 3 << 7 << "old"
        << "px" << none << ""
        << "" << 0 << QStringList{"3,7=P00", "3,6=PCODE"} << true << none << none << none;
    QTest::newRow("p12 is P12") << 607 << 3 << 7 << "old"
                                << "p12" << none << ""
                                << "" << 0 << QStringList{"3,7=P12", "3,6=PCODE"} << true << none
                                << none << none;
    QTest::newRow("P alone: the list of twelve codes")
        << 607 << 3 << 7 << "old"
        << "P" << none << "P07"
        << "" << 0 << QStringList{"3,7=P07", "3,6=PCODE"} << true << none << none << kPCodes;
    // Three digits are too many for a code, so the list opens as it does for P alone. The empty
    // answer stands for closing it: the old text returns, no message appears, and the type in
    // column 13 must not have been changed by then.
    QTest::newRow("P123 closed without a choice: refused, type kept")
        << 733 << 3 << 14 << "old"
        << "P123" << none << ""
        << "" << 0 << QStringList{"3,14=old", "3,13=r3c13"} << false << none << none << kPCodes;

    // The destination entry: numbers and their type words.
    QTest::newRow("607 a station number: the station word")
        << 607 << 3 << 7 << "old"
        << "201" << none << ""
        << "" << 0 << QStringList{"3,7=201", "3,6=STN"} << true << none
        << QStringList{"kind 607 201"} << none;
    QTest::newRow("607 a group number: the group word")
        << 607 << 3 << 7 << "old"
        << "600" << none << ""
        << "" << 0 << QStringList{"3,7=600", "3,6=GRP"} << true << none
        << QStringList{"kind 607 600"} << none;
    QTest::newRow("607 device 112 is a station there")
        << 607 << 3 << 7 << "old"
        << "700" << none << ""
        << "" << 0 << QStringList{"3,7=700", "3,6=STN"} << true << none
        << QStringList{"kind 607 700"} << none;
    // The number itself stays, since the check accepted it. Only the type word depends on finding
    // the number in the plan, and with no match column 6 keeps what it had.
    QTest::newRow("a number the plan lacks leaves the type")
        << 607 << 3 << 7 << "old"
        << "999" << none << ""
        << "" << 0 << QStringList{"3,7=999", "3,6=r3c6"} << true << none
        << QStringList{"kind 607 999"} << none;
    QTest::newRow("tenant 2 looks in the second numbers")
        << 607 << 3 << 7 << "old"
        << "600" << none << ""
        << "" << 1 << QStringList{"3,7=600", "3,6=STN"} << true << none
        << QStringList{"kind 607 600"} << none;
    // The rules for P codes must also apply to what the number check puts in, not just to what was
    // typed. Otherwise P05 would be looked up as a number and column 6 would miss the word PCODE.
    QTest::newRow("a P code chosen from the number list")
        << 607 << 3 << 7 << "old"
        << "9" << none << ""
        << "=P05" << 0 << QStringList{"3,7=P05", "3,6=PCODE"} << true << none
        << QStringList{"kind 607 9"} << none;
    QTest::newRow("a refused number: the old number's word")
        << 607 << 3 << 7 << "600"
        << "9" << none << ""
        << "refuse" << 0 << QStringList{"3,7=600", "3,6=GRP"} << false << none
        << QStringList{"kind 607 9"} << none;

    // 732 column 3.
    QTest::newRow("732 b is B in columns 2 and 3")
        << 732 << 3 << 3 << "old"
        << "b" << none << ""
        << "" << 0 << QStringList{"3,2=B", "3,3=B"} << true << none << none << none;
    QTest::newRow("732 D typed in capitals is D in both")
        << 732 << 3 << 3 << "old"
        << "D" << none << ""
        << "" << 0 << QStringList{"3,2=D", "3,3=D"} << true << none << none << none;
    // Columns 2 and 3 play the part here that 6 and 7 play on 607, but the word follows the device
    // more closely: 112 gives id 12, 102 gives id 2 and 100 gives id 10.
    QTest::newRow("732 device 112: word 12") << 732 << 3 << 3 << "old"
                                             << "700" << none << ""
                                             << "" << 0 << QStringList{"3,3=700", "3,2=W12"} << true
                                             << none << QStringList{"kind 732 700"} << none;
    QTest::newRow("732 device 102: word 2") << 732 << 3 << 3 << "old"
                                            << "600" << none << ""
                                            << "" << 0 << QStringList{"3,3=600", "3,2=GRP"} << true
                                            << none << QStringList{"kind 732 600"} << none;
    QTest::newRow("732 device 100: word 10") << 732 << 3 << 3 << "old"
                                             << "800" << none << ""
                                             << "" << 0 << QStringList{"3,3=800", "3,2=W10"} << true
                                             << none << QStringList{"kind 732 800"} << none;
    // A letter from the list gets the same treatment as a typed one: it goes into both columns and
    // no word is looked up.
    QTest::newRow("732 C chosen from the number list stands as C")
        << 732 << 3 << 3 << "old"
        << "9" << none << ""
        << "=C" << 0 << QStringList{"3,3=C", "3,2=C"} << true << none << QStringList{"kind 732 9"}
        << none;
    QTest::newRow("732 p3 is a P code")
        << 732 << 3 << 3 << "old"
        << "p3" << none << ""
        << "" << 0 << QStringList{"3,3=P03", "3,2=PCODE"} << true << none << none << none;

    // 732 column 1: names.
    QTest::newRow("732 a name used in another row")
        << 732 << 3 << 1 << "old"
        << "AB" << QStringList{"7,1=AB", "7,0=7"} << ""
        << "" << 0 << QStringList{"3,1=old"} << false
        << QStringList{text(2038) + text(2395) + u"7"_s} << none << none;
    QTest::newRow("732 names differing in case are two names")
        << 732 << 3 << 1 << "old"
        << "ab" << QStringList{"7,1=AB"} << ""
        << "" << 0 << QStringList{"3,1=ab"} << true << none << none << none;
    // No answer is scripted, and the name is cut all the same, so an unscripted question counts as
    // Yes here. The edit stays valid although a message was shown.
    QTest::newRow("732 a long name, Yes: cut to 4") << 732 << 3 << 1 << "old"
                                                    << "ABCDEF" << none << ""
                                                    << "" << 0 << QStringList{"3,1=ABCD"} << true
                                                    << QStringList{cutQuestion(4)} << none << none;
    // The name the cell will hold once cut is the one that must be free.
    QTest::newRow("732 a long name cut to one used in another row")
        << 732 << 3 << 1 << "old"
        << "ABCDE" << QStringList{"7,1=ABCD", "7,0=7"} << ""
        << "" << 0 << QStringList{"3,1=old"} << false
        << QStringList{cutQuestion(4), text(2038) + text(2395) + u"7"_s} << none << none;
    QTest::newRow("732 a long name, No: refused") << 732 << 3 << 1 << "old"
                                                  << "ABCDEF" << none << "no"
                                                  << "" << 0 << QStringList{"3,1=old"} << false
                                                  << QStringList{cutQuestion(4)} << none << none;

    // 733 by column.
    QTest::newRow("733 a new type clears the destination")
        << 733 << 3 << 10 << "old"
        << "GRP" << none << ""
        << "" << 0 << QStringList{"3,10=GRP", "3,11="} << true << none << none << none;
    // What counts is a change against the old text, not the edit itself. GRP over GRP leaves the
    // destination in column 11 as it was.
    QTest::newRow("733 the same type keeps it")
        << 733 << 3 << 10 << "GRP"
        << "GRP" << none << ""
        << "" << 0 << QStringList{"3,10=GRP", "3,11=r3c11"} << true << none << none << none;
    QTest::newRow("733 column 11 a station: column 10 its word")
        << 733 << 3 << 11 << "old"
        << "201" << none << ""
        << "" << 0 << QStringList{"3,11=201", "3,10=STN"} << true << none
        << QStringList{"kind 733 201"} << none;
    QTest::newRow("733 column 20 a group: column 19 its word")
        << 733 << 3 << 20 << "old"
        << "600" << none << ""
        << "" << 0 << QStringList{"3,20=600", "3,19=GRP"} << true << none
        << QStringList{"kind 733 600"} << none;
    QTest::newRow("733 column 1 refuses 13") << 733 << 3 << 1 << "old"
                                             << "13" << none << ""
                                             << "" << 0 << QStringList{"3,1=old"} << false
                                             << QStringList{rangeMessage(1, 12)} << none << none;
    QTest::newRow("733 column 25 takes 64")
        << 733 << 3 << 25 << "old"
        << "64" << none << ""
        << "" << 0 << QStringList{"3,25=64"} << true << none << none << none;
    QTest::newRow("733 column 24 refuses 100") << 733 << 3 << 24 << "old"
                                               << "100" << none << ""
                                               << "" << 0 << QStringList{"3,24=old"} << false
                                               << QStringList{rangeMessage(0, 99)} << none << none;

    // 6011, one column per group.
    QTest::newRow("6011 row 2: a name of 12 asks to cut to 11")
        << 6011 << 2 << 3 << "old"
        << "ABCDEFGHIJKL" << none << ""
        << "" << 0 << QStringList{"2,3=ABCDEFGHIJK"} << true << QStringList{cutQuestion(11)} << none
        << none;
    // The word filled in is id 10 of this sheet, FED. It goes into row 4 of the edited column
    // only; column 2 is another group and keeps its text.
    QTest::newRow("6011 row 3: type 3 fills row 4")
        << 6011 << 3 << 3 << "old"
        << "HUNT" << none << ""
        << "" << 0 << QStringList{"3,3=HUNT", "4,3=FED", "4,2=r4c2"} << true << none << none
        << none;
    QTest::newRow("6011 row 3: type 4 fills row 4")
        << 6011 << 3 << 3 << "old"
        << "RING" << none << ""
        << "" << 0 << QStringList{"4,3=FED"} << true << none << none << none;
    QTest::newRow("6011 row 3: type 2 leaves row 4")
        << 6011 << 3 << 3 << "old"
        << "UCD" << none << ""
        << "" << 0 << QStringList{"4,3=r4c3"} << true << none << none << none;
    QTest::newRow("6011 row 6 refuses 251") << 6011 << 6 << 3 << "old"
                                            << "251" << none << ""
                                            << "" << 0 << QStringList{"6,3=old"} << false
                                            << QStringList{rangeMessage(0, 250)} << none << none;
    QTest::newRow("6011 row 7: a number of kind 601")
        << 6011 << 7 << 3 << "old"
        << "201" << none << ""
        << "" << 0 << QStringList{"7,3=201"} << true << none << QStringList{"kind 601 201"} << none;
    // The kind is 601 with the type's id appended: UCD in row 3 is id 2, which gives 6012. Row 3
    // of the same column must therefore be set before a member is entered.
    QTest::newRow("6011 member of a type-2 group: kind 6012")
        << 6011 << 9 << 3 << "old"
        << "201" << QStringList{"3,3=UCD"} << ""
        << "" << 0 << QStringList{"9,3=201"} << true << none << QStringList{"kind 6012 201"}
        << none;
    // The number check runs first and accepts 201, then the search through the column finds it in
    // row 14. That is why both a logged call and a message are expected.
    QTest::newRow("6011 member already in the group")
        << 6011 << 9 << 3 << "old"
        << "201" << QStringList{"3,3=UCD", "14,3=201"} << ""
        << "" << 0 << QStringList{"9,3=old"} << false << QStringList{text(2038)}
        << QStringList{"kind 6012 201"} << none;
    QTest::newRow("6011 member of another group")
        << 6011 << 9 << 3 << "old"
        << "201" << QStringList{"3,3=UCD", "14,4=201"} << ""
        << "" << 0 << QStringList{"9,3=201"} << true << none << QStringList{"kind 6012 201"}
        << none;
    // After the refusal the cell holds 201 again, and row 14 holds 201 as well. Searching for
    // duplicates at that point would add a second complaint about a number the user did not type,
    // so no message is expected.
    QTest::newRow("6011 a refused member is not tested again")
        << 6011 << 9 << 3 << "201"
        << "202" << QStringList{"3,3=UCD", "14,3=201"} << ""
        << "refuse" << 0 << QStringList{"9,3=201"} << false << none << QStringList{"kind 6012 202"}
        << none;
    // WIDE has id 12, and the edit is refused before any number check, so the call list stays
    // empty.
    QTest::newRow("6011 a type of two digits fits no number")
        << 6011 << 9 << 3 << "old"
        << "201" << QStringList{"3,3=WIDE"} << ""
        << "" << 0 << QStringList{"9,3=old"} << false << QStringList{text(2023)} << none << none;

    // 7141, reached after the table.
    QTest::newRow("7141 a new entry moves up to the first empty row")
        << 7141 << 5 << 1 << ""
        << "TEXT" << QStringList{"2,1=", "3,1="} << ""
        << "" << 0 << QStringList{"2,1=TEXT", "3,1=", "5,1="} << true << none << none << none;
    // The empty row 6 lies below the edited one and is ignored, because only rows above are
    // candidates for the move.
    QTest::newRow("7141 no empty row above: it stays")
        << 7141 << 5 << 1 << ""
        << "TEXT" << QStringList{"6,1="} << ""
        << "" << 0 << QStringList{"5,1=TEXT", "6,1="} << true << none << none << none;
    QTest::newRow("7141 a text used in another row")
        << 7141 << 5 << 1 << "old"
        << "TEXT" << QStringList{"2,1=", "9,1=TEXT", "9,0=9"} << ""
        << "" << 0 << QStringList{"5,1=old", "2,1="} << false
        << QStringList{text(2038) + text(2395) + u"9"_s} << none << none;
    // Trailing spaces count: "ab  " has length 4, so 4 is the highest value allowed. With the
    // spaces trimmed the limit would be 2 and this edit would fail.
    QTest::newRow("7141 column 6 takes the text's length")
        << 7141 << 5 << 6 << "old"
        << "4" << QStringList{"5,1=ab  "} << ""
        << "" << 0 << QStringList{"5,6=4"} << true << none << none << none;
    QTest::newRow("7141 column 6 refuses more") << 7141 << 5 << 6 << "old"
                                                << "5" << QStringList{"5,1=ab  "} << ""
                                                << "" << 0 << QStringList{"5,6=old"} << false
                                                << QStringList{rangeMessage(0, 4)} << none << none;

    // The IP address rows, after the table.
    QTest::newRow("8451 row 2: twelve digits become dotted")
        << 8451 << 2 << 1 << "old"
        << "010000000001" << none << ""
        << "" << 0 << QStringList{"2,1=10.0.0.1"} << true << none << none << none;
    // The same twelve digits as in the row before stay as typed, so the conversion depends on the
    // row and not on how the text looks.
    QTest::newRow("8451 row 4 is not an address")
        << 8451 << 4 << 1 << "old"
        << "010000000001" << none << ""
        << "" << 0 << QStringList{"4,1=010000000001"} << true << none << none << none;
    // The digits are read in groups of three, here 256, 000, 000 and 001. The first exceeds 255,
    // so the whole entry is refused with a message naming the limits 0 and 255.
    QTest::newRow("8450 row 5: an octet above 255")
        << 8450 << 5 << 1 << "old"
        << "256000000001" << none << ""
        << "" << 0 << QStringList{"5,1=old"} << false << QStringList{u"#2025 0 #2026 255 #2027"_s}
        << none << none;
    QTest::newRow("8372 row 7: too short")
        << 8372 << 7 << 2 << "old"
        << "1.2.3.4" << none << ""
        << "" << 0 << QStringList{"7,2=old"} << false
        << QStringList{text(2033) + u" (12) "_s + text(2034)} << none << none;
    QTest::newRow("841 row 11") << 841 << 11 << 1 << "old"
                                << "192168001001" << none << ""
                                << "" << 0 << QStringList{"11,1=192.168.1.1"} << true << none
                                << none << none;
}

void SpecialRulesTest::edits()
{
    QFETCH(int, mmc);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, old);
    QFETCH(QString, typed);
    QFETCH(QStringList, setup);
    QFETCH(QString, answers);
    QFETCH(QString, numberCheck);
    QFETCH(int, tenant);
    QFETCH(QStringList, cells);
    QFETCH(bool, valid);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, offered);

    SpecialSheet sheet(tenant);
    for (int number : {2390, 2391})
        sheet.state.gLangTexts.insert(number, 0, text(number));
    sheet.setCells(setup);
    sheet.numberCheck = numberCheck;
    // One column serves two purposes. The word "no" is queued as the reply to a question and never
    // reaches the picker; any other text, including an empty one, becomes the picker's choice.
    if (answers == u"no")
        sheet.ui.scripted.answers.enqueue(UserMessages::Answer::No);
    else
        sheet.picker.answer = answers;

    // Takes the typed text before the old one, the reverse of the column order in the data table.
    // Both are strings, so the compiler would not notice a swap.
    sheet.edit(mmc, row, col, typed, old);

    // QCOMPARE leaves the function at the first failure, so the cells are reported ahead of the
    // flag and the lists. The lists are compared whole, which also catches an extra message or an
    // unexpected call.
    QCOMPARE(sheet.wrongCells(cells), QStringList());
    QCOMPARE(sheet.valid(), valid);
    QCOMPARE(sheet.messages(), messages);
    QCOMPARE(sheet.calls, calls);
    QCOMPARE(sheet.picker.offered, offered);
}

void SpecialRulesTest::newStartKeepsBlankTimes_data()
{
    QTest::addColumn<int>("col");
    // The value is the start column; the test derives the hour and minute columns as the next two.
    QTest::newRow("column 14 before 15 and 16") << 14;
    QTest::newRow("column 17 before 18 and 19") << 17;
}

// 607: a new start clears the hour and minute after it; a blank one is left
// as the display showed it, so the save keeps the value it stands for.
void SpecialRulesTest::newStartKeepsBlankTimes()
{
    QFETCH(int, col);
    SpecialSheet sheet;
    Grid& grid = sheet.form.grdForm;
    // Both cells lie in the range the edit clears, but they start out differently: the first shows
    // nothing and stands for a null value, the second shows 30 and stores 30.
    grid.setShownValue(3, col + 1, QString(), QVariant());
    grid.setShownValue(3, col + 2, u"30"_s, 30);

    sheet.edit(607, 3, col, u"1"_s, u"old"_s);

    QVERIFY(sheet.valid());
    // An optional that holds a null QVariant is not the same as an empty optional. The blank cell
    // must keep its remembered null, while the cell that showed 30 must lose both its text and its
    // stored value. Comparing texts alone would find two empty cells and miss the difference.
    QCOMPARE(grid.storedValue(3, col + 1), std::optional<QVariant>(QVariant()));
    QCOMPARE(grid.TextMatrix(3, col + 2), QString());
    QVERIFY(!grid.storedValue(3, col + 2));
}

VARNIK_TEST_GUILESS_MAIN(SpecialRulesTest)
} // namespace special_rules_test
#include "special_rules_test.moc"
