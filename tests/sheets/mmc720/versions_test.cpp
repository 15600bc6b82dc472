// The software versions sheet (727): slot labels by band of system kinds,
// card names with the codes of kinds 17 to 29, the short minor version, the
// date and version formats of the sheet and of the print file, the rows
// that are left out, and the preview of the grid copy. The sheet has no save.

#include <QtTest>

#include "support/test_main.h"

#include "case_lines.h"
#include "print/print_lines.h"
#include "sheet/sheet_dispatch.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc720/mmc720_family.h"
#include "window_harness.h"

namespace versions_test {

namespace {

// Stands for SQL NULL in a record: number() writes it as the word NULL, so a test can tell an
// absent value from the stored code 255.
constexpr int kNotSet = -1;

// Table 727 as the template makes it.
QString loginTables()
{
    // The path is joined to the macro's string literal at compile time, so the tests use the table
    // definition in the source tree and do not depend on the working directory.
    QFile file(QStringLiteral(VARNIK_DATA_SOURCE_DIR "/template/login_tables.sql"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no login_tables.sql");
    return QString::fromUtf8(file.readAll());
}

QString number(int value)
{
    return value == kNotSet ? QStringLiteral("NULL") : QString::number(value);
}

// One record of table 727. row() writes the values by position, so the fields must stay in the
// table's column order. The tests also name fields in braces, as in {.major = 12, .minor = 34},
// which C++ accepts only in declaration order. A default record reads 2005 - 11 - 29 and A 1.05 on
// kind 1.
struct Version
{
    int index = 3;
    int card = 14; // a name, and no short minor on kind 1
    int year = 5;
    int month = 11;
    int day = 29;
    int major = 1;
    int minor = 5;
    QString prefix = QStringLiteral("A"); // null: Null

    QString row() const
    {
        // All eight values go into one arg() call, which replaces the markers in a single pass; a
        // percent sign in the prefix would not be taken for a further marker. A Version() gives 3,
        // 14, 5, 11, 29, 1, 5 and the prefix.
        return QStringLiteral("INSERT INTO \"727\" VALUES (%1, %2, %3, %4, %5, %6, %7, %8);\n")
            .arg(number(index), number(card), number(year), number(month), number(day),
                 number(major), number(minor), sqlText(prefix));
    }
};

// The family goes into the syskind column, so one card number can carry a different name in each
// family. Most rows here leave systemMask at its null default.
QString cardDefine(int family, int card, const QString& name, const QString& systemMask = QString())
{
    return insertRow(QStringLiteral("card_define"), {"card_id", "name", "syskind"},
                     {QString::number(card), sqlText(name), QString::number(family)}, systemMask);
}

// Family 1 (kinds 1-8, 30-37): card 14's first row applies to no kind; 38
// has a name of its own. Family 2 (9-16) has 16, which family 1 has not.
QString cardRows()
{
    // The names are chosen to show which row was read: 41 is PLAIN in family 1 but OPTION in
    // family 2, and 13 is VOICE in family 1 but BASE CARD in family 4. OLD must stay ahead of NEW,
    // or the test of the first row that applies would pass without skipping anything. The blanks
    // around VOICE test the trimming.
    return cardDefine(1, 13, QStringLiteral(" VOICE ")) + cardDefine(1, 52, QStringLiteral("DSP")) +
           cardDefine(1, 14, QStringLiteral("OLD"), mask(37, {})) +
           cardDefine(1, 14, QStringLiteral("NEW")) + cardDefine(1, 38, QStringLiteral("TRUNK")) +
           cardDefine(1, 41, QStringLiteral("PLAIN")) +
           cardDefine(2, 41, QStringLiteral("OPTION")) +
           cardDefine(2, 40, QStringLiteral("PLAIN")) + cardDefine(2, 16, QStringLiteral("MAIL")) +
           cardDefine(3, 0, QStringLiteral("MAIN")) +
           cardDefine(4, 13, QStringLiteral("BASE CARD"));
}

// The sheet of 727 as its layout draws it: one header row, four columns.
struct VersionSheet : SheetHarness
{
    // The table definition is put before the records because the INSERT lines need the table to
    // exist. The base class takes both before this body sets up texts, sheet family and grid.
    explicit VersionSheet(const QString& records, int kind = 1)
        : SheetHarness(cardRows(), loginTables() + records, kind)
    {
        // Texts come out as their own numbers, such as #227 or #10000, so the expected strings
        // show which text was used, independent of any language.
        state.gLangTexts = numberedTexts();
        registerMmc720Family(registry);
        Grid& grid = form.grdForm;
        grid.setCols(4);
        grid.setRows(1);
        grid.setFixedRows(1);
        grid.setFixedCols(0);
        // The stray blanks in SLOT and DATE are deliberate: the preview is expected to print both
        // headers trimmed.
        const QStringList headers{" SLOT", "CARD", "DATE ", "VERSION"};
        for (int col = 0; col < headers.size(); ++col)
            grid.setTextMatrix(0, col, headers.at(col));
    }

    Grid& grid() { return form.grdForm; }
    void show() { SetSheetForEachMMC(*context, 727, 0, 0); }

    // Displays the sheet again before reading it, so it suits a first look at the records; a test
    // that edits cells has to call show() itself and then work on the grid.
    QStringList shownRows()
    {
        show();
        return dataRows(grid());
    }
    // Needs no show() first: printFile() calls it on a sheet that was never displayed.
    QStringList printLines() { return printedLines(*this, 727); }
    // Reads the grid as it stands, so show() and any edits must come before it.
    QStringList previewLines() { return previewedLines(*this, 727); }
};

// The one row and the one print line of a single record.
struct Shown
{
    QStringList cells;
    QString line;
};

// Builds a new sheet for one record and takes both outputs from it, so a test can compare the
// display and the print of the same data. It stops with qFatal because QCOMPARE returns without a
// value and cannot be used in a function that returns one.
Shown showOne(const QString& record, int kind)
{
    VersionSheet sheet(record, kind);
    const QStringList rows = sheet.shownRows();
    const QStringList lines = sheet.printLines();
    if (rows.size() != 1 || lines.size() != 1)
        qFatal("one record gave %d rows and %d lines", int(rows.size()), int(lines.size()));
    // split() keeps empty parts, so an empty cell still holds its place and cells.at(3) is the
    // version even when the card is blank.
    return {rows.first().split(u'|'), lines.first()};
}

// The parts of a print line: slot, card, version (the date follows).
QString printedSlot(const QString& line)
{
    // The slot part is padded to 16 characters and followed by a colon and a blank, so the card
    // starts at 18. It takes 13 characters, the version 8 from 31, and the date starts at 39.
    return line.left(line.indexOf(QStringLiteral(": "))).trimmed();
}
QString printedCard(const QString& line)
{
    return line.mid(18, 13);
}
QString printedVersion(const QString& line)
{
    return line.mid(31, 8);
}

} // namespace

// Qt Test runs a function once for each row that its partner ending in _data adds, so the two
// names must match. Both have to be private slots to be found.
class VersionsTest : public QObject
{
    Q_OBJECT

private slots:
    void slotLabel_data();
    void slotLabel();
    void cardName_data();
    void cardName();
    void shortMinor_data();
    void shortMinor();
    void dateAndVersion_data();
    void dateAndVersion();

    void rowsOnlyForSlots();
    void emptyTableHasNoRows();
    void sheetIsNeverSaved();
    void printFile();
    void preview();
};

// The numbered labels fit ten slots to a cabinet counted from index 1: 13 gives (13 - 1) / 10 + 1
// = 2 and (13 - 1) % 10 + 1 = 3, so "2 - 3". Index 0 stands outside this and reads "1 - 12" on
// kinds 1 and 33.
void VersionsTest::slotLabel_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("printed");

    const QString cab = QStringLiteral("#227");
    const QString slot = QStringLiteral("#228");
    // Builds the print's form, which puts texts 227 and 228 before the numbers where the sheet
    // shows the numbers alone: cabinet(1, 12) is "#2271-#22812".
    auto cabinet = [&](int c, int s) {
        return cab + QString::number(c) + u'-' + slot + QString::number(s);
    };
    // Both outputs are kept because they can differ for the same index: on kind 17 index 1 shows
    // "Pelion400" but prints "Pelion400(AP)", and on kind 20 index 2 shows "BASE" but prints "BASE
    // 3".
    struct Case
    {
        int index;
        const char* shown;
        QString printed;
    };
    // Kinds 10, 17 and 20 use words or an empty label for the low indexes, yet return to cabinet
    // and slot numbers at 13 or 25. The empty labels still belong to a row that is shown and
    // printed.
    const QList<std::pair<int, QList<Case>>> bands = {
        {1,
         {{0, "1 - 12", cabinet(1, 12)},
          {1, "1 - 1", cabinet(1, 1)},
          {2, "1 - 2", cabinet(1, 2)},
          {7, "1 - 7", cabinet(1, 7)},
          {10, "1 - 10", cabinet(1, 10)},
          {13, "2 - 3", cabinet(2, 3)},
          {25, "3 - 5", cabinet(3, 5)}}},
        {10,
         {{0, "ROM", "ROM"},
          {1, "Option SLI", "Option SLI"},
          {2, "MISC", "MISC"},
          {7, "Expansion 5", "Expansion 5"},
          {10, "LAN", "LAN"},
          {13, "2 - 3", cabinet(2, 3)},
          {25, "3 - 5", cabinet(3, 5)}}},
        {17,
         {{0, "ROM", "ROM"},
          {1, "Pelion400", "Pelion400(AP)"},
          {2, "Pelion400", "Pelion400(SP)"},
          {7, "", ""},
          {10, "", ""},
          {13, "2 - 3", cabinet(2, 3)}}},
        {20,
         {{0, "BASE", "BASE 1"},
          {2, "BASE", "BASE 3"},
          {3, "MISC", "MISC"},
          {4, "Exp. Slot", "Exp. Slot"},
          {5, "Opt. Slot", "Opt. Slot"},
          {7, "", ""},
          {10, "", ""},
          {25, "3 - 5", cabinet(3, 5)}}},
        {33, {{0, "1 - 12", cabinet(1, 12)}, {25, "3 - 5", cabinet(3, 5)}}},
    };
    for (const auto& [kind, cases] : bands)
        for (const Case& c : cases)
            QTest::addRow("kind %d index %d", kind, c.index)
                << kind << c.index << QString::fromLatin1(c.shown) << c.printed;
}

void VersionsTest::slotLabel()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(QString, shown);
    QFETCH(QString, printed);

    const Shown one = showOne(Version{.index = index, .card = 200 /* no name */}.row(), kind);

    QCOMPARE(one.cells.at(0), shown);
    QCOMPARE(printedSlot(one.line), printed);
    // printedSlot() trims its result, so the padding is checked here on the raw line; an empty
    // label must still fill its 16 characters.
    QVERIFY(one.line.startsWith(printlines::fillLeft(printed, 16) + QStringLiteral(": ")));
}

void VersionsTest::cardName_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("printed");

    QTest::newRow("named, trimmed") << 1 << 3 << 13 << "VOICE"
                                    << "VOICE";
    // 255 and Null leave the cell empty but print text 10000, while a card number with no name, as
    // in the case of 99, prints blanks. The two must not be merged.
    QTest::newRow("255 is no card") << 1 << 3 << 255 << ""
                                    << "#10000";
    QTest::newRow("Null is no card") << 1 << 3 << kNotSet << ""
                                     << "#10000";
    QTest::newRow("no row") << 1 << 3 << 99 << ""
                            << "";
    QTest::newRow("the first row that applies") << 1 << 3 << 14 << "NEW"
                                                << "NEW";
    QTest::newRow("another family's card") << 1 << 3 << 16 << ""
                                           << "";
    QTest::newRow("kind 10 reads family 2") << 10 << 3 << 16 << "MAIL"
                                            << "MAIL";
    // The same number has two meanings: 38 takes its name from the card rows on kind 1, but the
    // fixed name AA on kind 17.
    QTest::newRow("38 is a card of its own below 17") << 1 << 3 << 38 << "TRUNK"
                                                      << "TRUNK";
    QTest::newRow("kind 17: 38") << 17 << 3 << 38 << "AA"
                                 << "AA";
    QTest::newRow("kind 20: 39") << 20 << 3 << 39 << "ROM"
                                 << "ROM";
    QTest::newRow("kind 17: 100 over AP") << 17 << 1 << 100 << "Pelion400-AP"
                                          << "Pelion400-AP";
    QTest::newRow("kind 17: 101") << 17 << 2 << 101 << "Pelion400-SP"
                                  << "Pelion400-SP";
    // On kind 17 the sheet's card cell for index 1 or 2 can start from AP or SP. A known card
    // replaces that word, no card empties it, and a card without a name leaves it standing. The
    // print does not carry the word over, hence the blank for card 77.
    QTest::newRow("kind 17: no card clears AP") << 17 << 1 << 255 << ""
                                                << "#10000";
    QTest::newRow("kind 17: a card without a name keeps SP") << 17 << 2 << 77 << "SP"
                                                             << "";
    QTest::newRow("kind 20 reads family 4") << 20 << 3 << 13 << "BASE CARD"
                                            << "BASE CARD";
    // Kinds 22 to 29 and past 37 have no card family.
    QTest::newRow("kind 25: no family") << 25 << 3 << 13 << ""
                                        << "";
    // The codes still give a name on a kind that has no card family, so they cannot depend on
    // finding a card row.
    QTest::newRow("kind 25: its own codes") << 25 << 3 << 100 << "Pelion400-AP"
                                            << "Pelion400-AP";
    QTest::newRow("kind 0: no family") << 0 << 3 << 13 << ""
                                       << "";
}

void VersionsTest::cardName()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(int, card);
    QFETCH(QString, shown);
    QFETCH(QString, printed);

    const Shown one = showOne(Version{.index = index, .card = card}.row(), kind);

    QCOMPARE(one.cells.at(1), shown);
    // Comparing with the padded text also checks the width, and that nothing from the version runs
    // into the card column.
    QCOMPARE(printedCard(one.line), printlines::fillLeft(printed, 13));
}

// Each record has minor 5, so "1.5" is the short form and "1.05" the usual one. The kind and card
// decide together: card 41 is short on kind 10 but not on kind 1, card 13 on kind 30 but not on
// kind 20, card 0 on kind 18 but not on kind 17.
void VersionsTest::shortMinor_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("shown");

    QTest::newRow("kind 10, card 41") << 10 << 3 << 41 << "A 1.5";
    QTest::newRow("kind 10, card 40") << 10 << 3 << 40 << "A 1.05";
    QTest::newRow("kind 16, card 16") << 16 << 3 << 16 << "A 1.5";
    QTest::newRow("kind 10, no card") << 10 << 3 << 255 << "A 1.05";
    // On kind 17 indexes 1 and 2 give the short form, here even with no card, while index 0 with
    // no card does not.
    QTest::newRow("kind 17, index 1, no card") << 17 << 1 << 255 << "A 1.5";
    QTest::newRow("kind 17, index 2") << 17 << 2 << 100 << "A 1.5";
    QTest::newRow("kind 17, index 0") << 17 << 0 << 255 << "A 1.05";
    QTest::newRow("kind 18, card 0") << 18 << 3 << 0 << "A 1.5";
    QTest::newRow("kind 17, card 0") << 17 << 3 << 0 << "A 1.05";
    QTest::newRow("kind 1, card 52") << 1 << 3 << 52 << "A 1.5";
    QTest::newRow("kind 1, card 41") << 1 << 3 << 41 << "A 1.05";
    QTest::newRow("kind 30, card 13") << 30 << 3 << 13 << "A 1.5";
    QTest::newRow("kind 20, card 13") << 20 << 3 << 13 << "A 1.05";
}

void VersionsTest::shortMinor()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(int, card);
    QFETCH(QString, shown);

    const Shown one = showOne(Version{.index = index, .card = card}.row(), kind);

    QCOMPARE(one.cells.at(3), shown);
    // The print knows no short minor.
    QCOMPARE(printedVersion(one.line), QStringLiteral("A01.05  "));
}

// The record is passed as finished SQL, so the test function handles all cases alike. They run on
// kind 1 with card 14, which has no short minor, leaving the date and the version as the only
// things that vary.
void VersionsTest::dateAndVersion_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("printed"); // version and date

    auto add = [](const char* name, const Version& record, const char* date, const char* version,
                  const char* printed) {
        QTest::newRow(name) << record.row() << QString::fromLatin1(date)
                            << QString::fromLatin1(version) << QString::fromLatin1(printed);
    };
    add("5/11/29, A 1.5", {}, "2005 - 11 - 29", "A 1.05", "A01.05  2005-11-29");
    add("99, one-digit month and day", {.year = 99, .month = 3, .day = 7}, "1999 - 3 - 7", "A 1.05",
        "A01.05  1999-03-07");
    // The sheet and the print part at 80.
    add("80", {.year = 80, .month = 1, .day = 1}, "2080 - 1 - 1", "A 1.05", "A01.05  1980-01-01");
    // 79 and 81 enclose the one year on which the outputs differ: both give 2079 and both give
    // 1981, but 80 is 2080 on the sheet and 1980 in print.
    add("79", {.year = 79}, "2079 - 11 - 29", "A 1.05", "A01.05  2079-11-29");
    add("81", {.year = 81}, "1981 - 11 - 29", "A 1.05", "A01.05  1981-11-29");
    // The backslashes keep two question marks from forming a trigraph; the text holds plain
    // question marks. On the sheet a missing year or day leaves nothing, only a missing month
    // shows two marks, and the blank at the end stays. The print marks every missing digit.
    add("no date: 255", {.year = 255, .month = 255, .day = 255}, "- ?\? - ", "A 1.05",
        "A01.05  ?\??\?-?\?-?\?");
    add("no date: Null", {.year = kNotSet, .month = kNotSet, .day = kNotSet}, "- ?\? - ", "A 1.05",
        "A01.05  ?\??\?-?\?-?\?");
    add("no year", {.year = 255}, "- 11 - 29", "A 1.05", "A01.05  ?\??\?-11-29");
    add("no prefix", {.prefix = QString()}, "2005 - 11 - 29", " 1.05", "?01.05  2005-11-29");
    // A blank prefix counts as none: the sheet keeps just the one separating blank before 1.05,
    // not two, and the print puts a question mark.
    add("blank prefix", {.prefix = QStringLiteral(" ")}, "2005 - 11 - 29", " 1.05",
        "?01.05  2005-11-29");
    add("two-digit numbers", {.major = 12, .minor = 34}, "2005 - 11 - 29", "A 12.34",
        "A12.34  2005-11-29");
    // Without a major number the blank after the prefix goes too, leaving "A" alone; with a minor
    // of 7 the cell becomes "A.07".
    add("no numbers", {.major = 255, .minor = kNotSet}, "2005 - 11 - 29", "A",
        "A?\?.?\?  2005-11-29");
    add("minor only", {.major = 255, .minor = 7}, "2005 - 11 - 29", "A.07", "A?\?.07  2005-11-29");
}

void VersionsTest::dateAndVersion()
{
    QFETCH(QString, record);
    QFETCH(QString, date);
    QFETCH(QString, version);
    QFETCH(QString, printed);

    const Shown one = showOne(record, 1);

    QCOMPARE(one.cells.at(2), date);
    QCOMPARE(one.cells.at(3), version);
    // Takes the rest of the line from the version on, so anything printed after the date would
    // fail as well.
    QCOMPARE(one.line.mid(31), printed);
}

void VersionsTest::rowsOnlyForSlots()
{
    // Index 0 is inserted last but must come first, which shows that the order follows the index
    // and not the insertion. 255 and Null are the two ways a record can have no slot.
    VersionSheet sheet(Version{.index = 2}.row() + Version{.index = 255}.row() +
                       Version{.index = kNotSet}.row() + Version{.index = 0, .card = 52}.row());
    sheet.grid().setRows(9); // rows of an earlier display

    const QStringList rows = sheet.shownRows();

    // In slot order, no gap where a record was left out.
    QCOMPARE(rows,
             (QStringList{"1 - 12|DSP|2005 - 11 - 29|A 1.5", "1 - 2|NEW|2005 - 11 - 29|A 1.05"}));
    QVERIFY(sheet.form.buttonEnabled(SheetForm::kPrintButton));
    QCOMPARE(sheet.printLines().size(), 2);
    for (int col = 0; col < 4; ++col) {
        // The column alignment applies to the data, while the header cell is centred on its own;
        // the check of cell (1, 0) below makes sure the centring does not reach the data rows.
        QCOMPARE(sheet.grid().ColAlignment(col), GridAlign::LeftCenter);
        QCOMPARE(sheet.grid().cellAlignmentAt(0, col), GridAlign::CenterCenter);
    }
    QCOMPARE(sheet.grid().cellAlignmentAt(1, 0), GridAlign::LeftCenter);
}

void VersionsTest::emptyTableHasNoRows()
{
    // The braces matter: with round brackets around QString() this line would declare a function
    // and not a sheet.
    VersionSheet sheet{QString()};
    // The grid starts with its header row only, so rows must be added before old text can be put
    // in one. The display has to remove them even though it has no record to show.
    sheet.grid().setRows(5);
    sheet.grid().setTextMatrix(1, 0, QStringLiteral("old"));

    QCOMPARE(sheet.shownRows(), QStringList());
    QVERIFY(!sheet.form.buttonEnabled(SheetForm::kPrintButton));
    QVERIFY(!sheet.form.buttonEnabled(SheetForm::kSaveButton));
}

void VersionsTest::sheetIsNeverSaved()
{
    VersionSheet sheet(Version().row());
    // Taken before the display, so a change made by showing the sheet would be caught as well as
    // one made by saving it.
    const QStringList before = tableRows(sheet.state.gWorkDb, QStringLiteral("727"));
    sheet.show();
    sheet.grid().setTextMatrix(1, 3, QStringLiteral("Z 9.99"));
    sheet.grid().setTextMatrix(1, 1, QString());

    int mmc = 727;
    // The save must report success although it writes nothing; a changed version and an emptied
    // card name are both ignored.
    QVERIFY_RESULT(SaveSheetForEachMMC(*sheet.context, mmc, 0, 0));

    QCOMPARE(tableRows(sheet.state.gWorkDb, QStringLiteral("727")), before);
}

void VersionsTest::printFile()
{
    // The values follow the field order of Version: index, card, year, month, day, major, minor,
    // prefix. This one is index 0, card 52, 99/3/7, version 2.1 with prefix V, and prints as
    // "V02.01  1999-03-07".
    Version own{0, 52, 99, 3, 7, 2, 1, QStringLiteral("V")};
    Version empty{10, 255, 255, 255, 255, 255, 255, QString()};
    Version far{25, 14, 80, 12, 31, 10, 12, QStringLiteral(" ")};
    Version none{255, 13, 5, 5, 5, 5, 5, QStringLiteral("X")};
    // The records go in as 25, 10, 255, 0 and print as 0, 10, 25. A record with a slot but nothing
    // else still gets its line, while one without a slot is dropped however complete it is.
    VersionSheet sheet(far.row() + empty.row() + none.row() + own.row());

    QCOMPARE(sheet.printLines(), (QStringList{
                                     "#2271-#22812    : DSP          V02.01  1999-03-07",
                                     "#2271-#22810    : #10000       ?\??.?\?  ?\??\?-?\?-?\?",
                                     "#2273-#2285     : NEW          ?10.12  1980-12-31",
                                 }));
}

void VersionsTest::preview()
{
    Version own{0, 41, 99, 3, 7, 2, 1, QStringLiteral("V")};
    Version empty{10, 255, 255, 255, 255, 255, 255, QString()};
    Version far{25, 16, 80, 12, 31, 10, 12, QStringLiteral("L")};
    VersionSheet sheet(own.row() + empty.row() + far.row(), 10);
    sheet.show();
    // The rows exist only after show(): row 1 is index 0, row 2 index 10, row 3 index 25. A height
    // of 0 hides the LAN row, and the preview must pass over it.
    sheet.grid().setRowHeight(2, 0); // left out by the range selection
    // Written to the grid alone, so finding it in the preview proves that the text comes from the
    // grid and not from the table. Trimmed it has 21 characters against a column width of 18, so
    // DATE follows with no blank between.
    sheet.grid().setTextMatrix(3, 1, QStringLiteral(" A CARD OF A LONG NAME "));

    // Narrow first and last columns, wide ones between; a longer cell is
    // written whole.
    QCOMPARE(
        sheet.previewLines(),
        (QStringList{
            "SLOT: ROM      CARD: OPTION            DATE: 1999 - 3 - 7      VERSION: V 2.1    ",
            "SLOT: 3 - 5    CARD: A CARD OF A LONG NAMEDATE: 2080 - 12 - 31    VERSION: L 10.12  ",
        }));
}

VARNIK_TEST_MAIN(VersionsTest)
} // namespace versions_test
#include "versions_test.moc"
