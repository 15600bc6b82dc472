/*
 * Checks which keys the sheet window's filter lets into a grid cell: a key that passes keeps its
 * code, a refused one becomes 0. The decision comes from rows of the KeyPressEdit table, which
 * give a kind and a byte limit for a place, and from rules for particular sheets that come before
 * the table. Cases write their table rows as SQL, start a kept sheet over with them, set the sheet
 * number and any other state, and then press a key. The last tests go further, through the grid's
 * own editor and the message shown for a letter the code page lacks.
 */
#include <QtTest>

#include "support/test_main.h"

#include "kept_sheet.h"
#include "platform/grid/grid_input.h"
#include "sheet/key_filter.h"
#include "sheet_fixture.h"

namespace key_filter_test {

namespace {

// Kept apart from 0, which is a real limit that leaves no room. It also stands for the empty
// device of port 16 in sheetRules.
constexpr int kNull = -1;

// A KeyPressEdit row with the byte limits of its first places (kNull leaves
// a limit empty) and a System mask when given.
QString keyRow(int mmc, int byRow, const QString& kinds, const QList<int>& limits,
               const QString& systemMask = QString())
{
    // Columns and values grow in step, because the insert pairs them by position.
    QStringList columns{QStringLiteral("mmc_no"), QStringLiteral("by_row"),
                        QStringLiteral("kinds")};
    QStringList values{QString::number(mmc), QString::number(byRow), sqlText(kinds)};
    for (int i = 0; i < limits.size(); ++i) {
        // An empty limit is left out of the insert altogether. The index still counts on, so later
        // limits keep their own max_len column.
        if (limits.at(i) == kNull)
            continue;
        columns << QStringLiteral("max_len_%1").arg(i);
        values << QString::number(limits.at(i));
    }
    return insertRow(QStringLiteral("KeyPressEdit"), columns, values, systemMask);
}

// Kind `kind` with byte limit `limit` in column `col` alone, the columns
// before it locked.
QString columnRow(int mmc, int col, QChar kind, int limit)
{
    // Column 3 with kind 2 and limit 3 gives the kinds "0002" and the limits 9, 9, 9, 3. The
    // earlier places are locked, so a filter reading the wrong place would refuse the key.
    QList<int> limits(col, 9);
    limits << limit;
    return keyRow(mmc, 0, QString(col, u'0') + kind, limits);
}

// Takes a QString so that the cases can pass a plain literal such as "a".
QString repeated(const QString& text, int times)
{
    return text.repeated(times);
}

// A sheet window's model with a grid of 120 rows and 20 columns, showing
// sheet `mmc`.
struct KeySheet : CaseInfoHarness
{
    // KeptSheet calls this for each case, and it hides the harness's function of the same name.
    // The harness must start over first, since it replaces the form and with it the grid's size
    // and the group list.
    void startOver(const QString& info, const QString& work = QString())
    {
        CaseInfoHarness::startOver(info, work);
        // Large enough for the highest row a sheet rule is tried on, 113 on sheet 841.
        form.grdForm.setRows(120);
        form.grdForm.setCols(20);
        // Three entries let the cases choose group 0, 1 or 2 by list index; -1 leaves none chosen.
        for (const char* group : {"A", "B", "C"})
            form.cboGroup.AddItem(QString::fromLatin1(group));
    }

    void show(int mmc, int subSheet = 0)
    {
        form.txtMmc = QString::number(mmc);
        // Sub-sheet 0 means none and leaves the box empty.
        form.txtTemp = subSheet ? QString::number(subSheet) : QString();
    }

    // The key as the filter leaves it.
    int press(int row, int col, const QString& editText, int key)
    {
        // The filter changes the key through a reference. Here that is the function's own copy, so
        // the caller's key stays as typed and can be compared with the result.
        grdForm_KeyPressEdit(*context, row, col, editText, key);
        return key;
    }
};

} // namespace

// One sheet serves every case of the class. Calling m_sheet with a case's rows starts it over, so
// state a case needs has to be set after that call.
class KeyFilterTest : public QObject
{
    Q_OBJECT

    KeptSheet<KeySheet> m_sheet;

private slots:
    void kindsOfTheTable_data();
    void kindsOfTheTable();
    void listCellsTakeTheirWords_data();
    void listCellsTakeTheirWords();
    void rowsOfTheTable_data();
    void rowsOfTheTable();
    void sheetRules_data();
    void sheetRules();
    void enterAndBackspace_data();
    void enterAndBackspace();
    void typingIntoTheEditor();
    void lettersTheCodePageLacksAreRefusedWithAWord_data();
    void lettersTheCodePageLacksAreRefusedWithAWord();
};

// Each case is one key pressed on one cell. The limit is compared with the bytes the text would
// have with the key in it, not with the text alone.
void KeyFilterTest::kindsOfTheTable_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QChar>("kind");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("left"); // the cell left of the edited one
    QTest::addColumn<QString>("editText");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("passes");

    const QString none;
    // Most cases need neither a language nor a left neighbour, so these are filled in as 0 and
    // empty.
    const auto add = [&](const char* name, int mmc, QChar kind, int limit, const QString& edit,
                         QChar key, bool passes) {
        QTest::newRow(name) << mmc << kind << limit << 0 << none << edit << key << passes;
    };

    // Kind 2: digits within the byte limit.
    add("2: digit below the limit", 100, u'2', 3, "12", u'3', true);
    // Three bytes already fill the limit of 3. The digit is of the right kind but has no room.
    add("2: digit at the limit", 100, u'2', 3, "123", u'4', false);
    add("2: letter", 100, u'2', 3, "", u'a', false);
    // Kind 2 does take a star in the page key cases further down, but not on sheet 100.
    add("2: star off the key sheets", 100, u'2', 3, "", u'*', false);
    // Kind 3: digits, # and *.
    add("3: hash", 100, u'3', 3, "1", u'#', true);
    add("3: star", 100, u'3', 3, "", u'*', true);
    add("3: digit", 100, u'3', 3, "#*", u'9', true);
    add("3: letter", 100, u'3', 3, "", u'A', false);
    add("3: hash at the limit", 100, u'3', 3, "1#*", u'#', false);
    // Other kinds: any key within the limit; 0 and non-digits lock.
    add("0: digit", 100, u'0', 3, "", u'1', false);
    add("1: letter", 100, u'1', 3, "ab", u'c', true);
    add("1: letter at the limit", 100, u'1', 3, "abc", u'd', false);
    add("5: symbol", 100, u'5', 3, "", u'%', true);
    add("9: blank", 100, u'9', 3, "", u' ', true);
    // A kind that is not a digit locks the cell just as 0 does, even though the limit would leave
    // room.
    add("letter as kind", 100, u'x', 3, "", u'1', false);
    add("blank as kind", 100, u' ', 3, "", u'1', false);
    add("limit 0", 100, u'1', 0, "", u'a', false);
    // For a cell without a list, an empty limit acts like 0, not like no limit at all.
    add("no limit", 100, u'1', kNull, "", u'a', false);
    // 255 counts as an ordinary limit: 300 bytes are already over it, so nothing more goes in.
    add("limit 255, text longer", 100, u'1', 255, repeated("a", 300), u'a', false);
    // Kind 4: digits and the sheet's own characters.
    add("4 on 102: P", 102, u'4', 9, "", u'P', true);
    add("4 on 102: [", 102, u'4', 9, "1", u'[', true);
    add("4 on 102: x", 102, u'4', 9, "", u'x', false);
    add("4 on 102: digit", 102, u'4', 9, "P", u'7', true);
    // The set goes with the sheet number, so the same letter can pass on one sheet and not on
    // another: P passes on 102 and is refused on 420.
    add("4 on 306: f", 306, u'4', 9, "", u'f', true);
    add("4 on 420: A", 420, u'4', 9, "", u'A', true);
    add("4 on 420: P", 420, u'4', 9, "", u'P', false);
    add("4 on 607: p", 607, u'4', 9, "", u'p', true);
    add("4 on 607: A", 607, u'4', 9, "", u'A', false);
    add("4 on 702: x", 702, u'4', 9, "", u'x', true);
    add("4 on 702: *", 702, u'4', 9, "", u'*', true);
    // Star and hash are separate members of a set: 702 takes the star alone, while 713 takes the
    // hash.
    add("4 on 702: #", 702, u'4', 9, "", u'#', false);
    add("4 on 703: E", 703, u'4', 9, "", u'E', true);
    add("4 on 713: #", 713, u'4', 9, "", u'#', true);
    add("4 on 714: D", 714, u'4', 9, "", u'D', true);
    add("4 on 714: P", 714, u'4', 9, "", u'P', false);
    add("4 on 726: B", 726, u'4', 9, "", u'B', true);
    add("4 on 726: D", 726, u'4', 9, "", u'D', false);
    add("4 on 732: D", 732, u'4', 9, "", u'D', true);
    add("4 on 732: A", 732, u'4', 9, "", u'A', false);
    add("4 on 733: P", 733, u'4', 9, "", u'P', true);
    add("4 on 840: f", 840, u'4', 9, "", u'f', true);
    add("4 on 840: g", 840, u'4', 9, "", u'g', false);
    add("4 on 8311: F", 8311, u'4', 9, "", u'F', true);
    add("4 on 8311: #", 8311, u'4', 9, "", u'#', false);
    add("4 on 835: 0", 835, u'4', 9, "", u'0', true);
    add("4 on 835: 1", 835, u'4', 9, "0", u'1', true);
    // Of the digits tried on 835, 0 and 1 pass and 2 does not, yet a letter passes.
    add("4 on 835: 2", 835, u'4', 9, "", u'2', false);
    add("4 on 835: letter", 835, u'4', 9, "", u'q', true);
    // On a sheet without a set of its own, kind 4 takes a symbol as kind 1 would.
    add("4 without a set: symbol", 100, u'4', 9, "", u'%', true);
    // z is refused for room, not for its letter: "xy" already fills the limit of 2.
    add("4 at the limit", 702, u'4', 2, "xy", u'z', false);

    // "*" opens a page key's number on the key sheets, as first key only.
    const auto page = [&](const char* name, int mmc, const QString& left, const QString& edit,
                          QChar key, bool passes) {
        // The cell itself is of kind 2 with room for 5 bytes, so a star that passes owes it to the
        // feature name in the cell to its left.
        QTest::newRow(name) << mmc << QChar(u'2') << 5 << 0 << left << edit << key << passes;
    };
    page("722 MM Page: first *", 722, "MM Page", "", u'*', true);
    // One digit is in the cell already, so the star is no longer the first key.
    page("722 MM Page: * after a digit", 722, "MM Page", "1", u'*', false);
    page("722 MM Page: digit", 722, "MM Page", "*", u'1', true);
    page("722 PAGE", 722, "PAGE", "", u'*', true);
    page("722 MMPG", 722, "MMPG", "", u'*', true);
    page("722 Page with blanks", 722, "  Page ", "", u'*', true);
    // Blanks around the name are ignored, as the case above shows, but letter case is not.
    page("722 page in lower case", 722, "page", "", u'*', false);
    page("722 other feature", 722, "Speed", "", u'*', false);
    page("722 MM Page: #", 722, "MM Page", "", u'#', false);
    page("723 Page", 723, "Page", "", u'*', true);
    // The same name on 724 does not open the cell to a star, while on 723 it does.
    page("724 Page", 724, "Page", "", u'*', false);

    // Bytes of the user's code page: a Hangul character counts 2 in Korean,
    // a Latin letter with an accent 1 in the western languages.
    const QString ga = QStringLiteral(u"\uAC00");
    const QChar eAcute = QChar(char16_t(0xE9));
    // The language picks the key as well as the code page: a Hangul character for language 1, an
    // accented letter otherwise. The limit is 4 bytes throughout.
    const auto bytes = [&](const char* name, int language, const QString& edit, bool passes) {
        QTest::newRow(name) << 100 << QChar(u'1') << 4 << language << none << edit
                            << (language == 1 ? ga[0] : eAcute) << passes;
    };
    bytes("Korean: one character in four bytes", 1, ga, true);
    // Two characters take 2 + 2 = 4 bytes, and a third would make 6.
    bytes("Korean: two characters fill four bytes", 1, ga + ga, false);
    // Two Latin letters take 1 byte each, so 2 + 2 = 4 just fits.
    bytes("Korean: a character into the last two bytes", 1, "ab", true);
    // Never into the last byte alone: the field would end in half a letter.
    bytes("Korean: a character into the last byte alone", 1, "a" + ga, false);
    // Three accented letters make 3 bytes and the key the fourth. With four already there it would
    // be the fifth, as the next case shows.
    bytes("western: three accented letters", 0, QStringLiteral(u"\u00e4\u00f6\u00fc"), true);
    bytes("western: four accented letters", 0, QStringLiteral(u"\u00e4\u00f6\u00fc\u00df"), false);
}

// Presses the key twice, through the window's handler and through the table filter directly, and
// expects the same answer, so that no sheet rule is at work in these cases.
void KeyFilterTest::kindsOfTheTable()
{
    QFETCH(int, mmc);
    QFETCH(QChar, kind);
    QFETCH(int, limit);
    QFETCH(int, language);
    QFETCH(QString, left);
    QFETCH(QString, editText);
    QFETCH(QChar, key);
    QFETCH(bool, passes);

    const int col = 3;
    const int row = 2;
    KeySheet& sheet = m_sheet(columnRow(mmc, col, kind, limit));
    sheet.show(mmc);
    // Set after the sheet is started over, because that gives it a new state.
    sheet.state.gUseLang = quint8(language);
    // The feature name has to stand directly left of the edited cell, where the page key cases
    // need it.
    sheet.form.grdForm.setTextMatrix(row, col - 1, left);

    const int typed = key.unicode();
    QCOMPARE(sheet.press(row, col, editText, typed), passes ? typed : 0);

    // The table filter alone decides alike.
    int direct = typed;
    // The sheet number is passed in here rather than taken from the window, and the key starts
    // again from its typed code.
    FilterKeyPressEdit(*sheet.context, mmc, row, col, editText, direct);
    QCOMPARE(direct, passes ? typed : 0);
}

// The room in a list cell is the larger of its own limit and its longest word, and the cases try
// it from both sides.
void KeyFilterTest::listCellsTakeTheirWords_data()
{
    QTest::addColumn<QString>("list"); // the cell's list; none for a text cell
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("editText");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("passes");

    const QString words = QStringLiteral("OFF|ON|RINGBACK");
    QTest::newRow("no limit: a word's letter") << words << kNull << "RING" << QChar(u'B') << true;
    // RINGBACK has 8 letters and is the longest word, so a ninth is refused.
    QTest::newRow("no limit: past the longest word")
        << words << kNull << "RINGBACK" << QChar(u'X') << false;
    QTest::newRow("a list typed beside: a word")
        << "|OFF|ON" << kNull << "O" << QChar(u'F') << true;
    // The limit is 3, but DISABLE needs 7 bytes. "ENA" and B make 4, which must fit for ENABLE to
    // be typed.
    QTest::newRow("a limit below the longest word")
        << "DISABLE|ENABLE" << 3 << "ENA" << QChar(u'B') << true;
    // Here the limit of 5 outweighs the 3 bytes of OFF. Digits pass although no word holds them:
    // the list sets the length, not the letters.
    QTest::newRow("a limit above the longest word")
        << "|OFF|ON" << 5 << "1234" << QChar(u'5') << true;
    QTest::newRow("no limit, no list: nothing") << QString() << kNull << "" << QChar(u'a') << false;
}

// A list cell without a byte limit of its own, or with one shorter than its
// words, takes its longest word typed key by key.
void KeyFilterTest::listCellsTakeTheirWords()
{
    QFETCH(QString, list);
    QFETCH(int, limit);
    QFETCH(QString, editText);
    QFETCH(QChar, key);
    QFETCH(bool, passes);

    const int col = 3;
    const int row = 2;
    KeySheet& sheet = m_sheet(columnRow(410, col, u'1', limit));
    sheet.show(410);
    Grid& grid = sheet.form.grdForm;
    // The filter must meet an open list editor, so the grid is made editable, the cell selected
    // and its list set before editing starts.
    grid.setEditable(GridEditable::KbdMouse);
    grid.Select(row, col);
    grid.setComboList(list);
    grid.EditCell();
    // Without this check, an editor that failed to open would make the case one about a plain text
    // cell.
    QVERIFY(grid.isEditing());

    const int typed = key.unicode();
    QCOMPARE(sheet.press(row, col, editText, typed), passes ? typed : 0);
    grid.setComboList(QString());
}

// These cases settle which table row and which place in it decide a cell when several could. The
// expected text lists the keys that pass, in the order they are tried.
void KeyFilterTest::rowsOfTheTable_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("subSheet");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("editText");
    QTest::addColumn<QString>("passing"); // of the keys "1", "a" and "#"

    // The sheet starts over as kind 1 by default, so a row with this mask does not apply to it.
    const QString notKindOne = mask(37, {2, 3});
    // In column 2 the first row is locked and the second takes digits up to 3 bytes.
    const QString lockedThenDigits =
        keyRow(500, 0, "000", {9, 9, 9}) + keyRow(500, 0, "002", {9, 9, 3});
    QTest::newRow("kind 0 leaves the cell to a later row")
        << lockedThenDigits << 500 << 0 << 1 << 2 << "12"
        << "1";
    // The limit comes from the row that gave the kind: 3 bytes are full, although the locked row
    // would allow 9.
    QTest::newRow("the later row's limit") << lockedThenDigits << 500 << 0 << 1 << 2 << "123"
                                           << "";
    // The hash passes by kind 3 of the first row. Had the second row been used, the letter would
    // pass too.
    QTest::newRow("the first row with a kind decides")
        << keyRow(500, 0, "003", {9, 9, 9}) + keyRow(500, 0, "001", {9, 9, 9}) << 500 << 0 << 1 << 2
        << ""
        << "1#";
    QTest::newRow("a row for other systems does not apply")
        << keyRow(500, 0, "001", {9, 9, 9}, notKindOne) + keyRow(500, 0, "002", {9, 9, 9}) << 500
        << 0 << 1 << 2 << ""
        << "1";
    QTest::newRow("no row applies")
        << keyRow(500, 0, "111", {9, 9, 9}, notKindOne) << 500 << 0 << 1 << 2 << ""
        << "";
    QTest::newRow("no row for the sheet")
        << keyRow(501, 0, "111", {9, 9, 9}) << 500 << 0 << 1 << 2 << ""
        << "";
    // Two kinds cover columns 0 and 1. Column 2 has a limit but no kind, and so stays locked.
    QTest::newRow("kinds shorter than the column")
        << keyRow(500, 0, "11", {9, 9, 9}) << 500 << 0 << 1 << 2 << ""
        << "";
    // With by_row set, the place is the grid row and not the column. Row 3, column 7 takes place
    // 3: kind 3 with limit 2, so one more byte fits after "#".
    QTest::newRow("rows: kind and limit of the row")
        << keyRow(500, 1, "0003", {9, 9, 9, 2}) << 500 << 0 << 3 << 7 << "#"
        << "1#";
    QTest::newRow("rows: the row's limit")
        << keyRow(500, 1, "0003", {9, 9, 9, 2}) << 500 << 0 << 3 << 7 << "##"
        << "";
    // The column is 3 this time but the row is 2, whose kind is 0, so no key passes.
    QTest::newRow("rows: other row")
        << keyRow(500, 1, "0003", {9, 9, 9, 2}) << 500 << 0 << 2 << 3 << ""
        << "";
    // The row for 845 would take any key. With sub-sheet 8451 the digit alone passes, so that
    // sub-sheet's own row decided.
    const QString subSheets = keyRow(845, 0, "111", {9, 9, 9}) + keyRow(8451, 0, "112", {9, 9, 9});
    QTest::newRow("845 by its sub-sheet") << subSheets << 845 << 8451 << 1 << 2 << ""
                                          << "1";
    // A sub-sheet without rows does not fall back on the row for 845.
    QTest::newRow("845 other sub-sheet") << subSheets << 845 << 8450 << 1 << 2 << ""
                                         << "";
}

void KeyFilterTest::rowsOfTheTable()
{
    QFETCH(QString, rows);
    QFETCH(int, mmc);
    QFETCH(int, subSheet);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, editText);
    QFETCH(QString, passing);

    KeySheet& sheet = m_sheet(rows);
    sheet.show(mmc, subSheet);
    QString passed;
    // The three keys are tried against the same text. A key that passes is not added to it, so one
    // cannot use up the room of the next.
    for (const QChar key : QStringLiteral("1a#")) {
        if (sheet.press(row, col, editText, key.unicode()) == key.unicode())
            passed += key;
    }
    QCOMPARE(passed, passing);
}

// Expected results either differ from what the table's two digits would give, which shows a rule
// at work, or match them, which shows where a rule ends.
void KeyFilterTest::sheetRules_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("port"); // cell (row, 0)
    QTest::addColumn<QString>("name"); // cell (row, 1)
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("editText");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("passes");

    // Every sheet here also has a table row taking digits up to 2 bytes in
    // every cell, which decides the cells no sheet rule names.
    const int current = kCurrentDbVersion;
    // For rules that go by version, group or row. The port and name cells stay empty and the
    // language is 0.
    const auto add = [&](const char* name, int mmc, int version, int group, int row, int col,
                         const QString& edit, QChar key, bool passes) {
        QTest::newRow(name) << mmc << version << group << row << col << QString() << QString() << 0
                            << edit << key << passes;
    };
    // For rules that go by column or by what stands in the row's first two cells. Row 1, group 0
    // and the current version are fixed.
    const auto cells = [&](const char* name, int mmc, int col, const QString& port,
                           const QString& cellName, const QString& edit, QChar key, bool passes,
                           int language = 0) {
        QTest::newRow(name) << mmc << current << 0 << 1 << col << port << cellName << language
                            << edit << key << passes;
    };

    // 112: the name columns follow the port's device in the numbering plan.
    cells("112 device 19, col 5", 112, 5, "12", "", "", u'a', false);
    // A digit would pass by the table, so this refusal comes from the rule.
    cells("112 device 19, col 9 digit", 112, 9, "12", "", "", u'1', false);
    cells("112 device 19, col 13", 112, 13, "12", "", "", u'a', false);
    cells("112 device 111", 112, 5, "14", "", "", u'a', false);
    cells("112 device 45", 112, 5, "15", "", "", u'a', false);
    cells("112 other device: letter", 112, 5, "13", "", "", u'a', true);
    // The name fields hold 16 bytes: the 16th passes, a 17th never.
    cells("112 other device: 15 bytes", 112, 9, "13", "", repeated("x", 15), u'%', true);
    cells("112 other device: 16 bytes", 112, 13, "13", "", repeated("x", 16), u'a', false);
    // Seven characters take 14 bytes and the key 2 more, which fills the 16 exactly.
    cells("112 other device: 14 Korean bytes", 112, 5, "13", "",
          repeated(QStringLiteral(u"\uAC00"), 7), u'a', true, 1);
    cells("112 other device: 16 Korean bytes", 112, 5, "13", "",
          repeated(QStringLiteral(u"\uAC00"), 8), u'a', false, 1);
    cells("112 port with blanks", 112, 5, " 13 ", "", "", u'a', true);
    // A record with an empty device opens the name columns, while a port with no record at all
    // leaves them locked.
    cells("112 device left empty", 112, 5, "16", "", "", u'a', true);
    cells("112 port without a plan record", 112, 5, "99", "", "", u'a', false);
    // Device 19 locks the name columns, not the row: column 6 still takes a digit by the table.
    cells("112 col 6 by the table: digit", 112, 6, "12", "", "", u'1', true);
    cells("112 col 6 by the table: letter", 112, 6, "13", "", "", u'a', false);

    // 601, 603, 615 from row 26: five digits, * and # at any length.
    add("601 row 30: *", 601, current, 0, 30, 2, "12345678", u'*', true);
    add("601 row 30: #", 601, current, 0, 30, 2, "12345678", u'#', true);
    add("601 row 30: fifth digit", 601, current, 0, 30, 2, "1234", u'5', true);
    // The limit of five holds for digits. The cases above let * and # in after eight characters.
    add("601 row 30: sixth digit", 601, current, 0, 30, 2, "12345", u'6', false);
    add("601 row 30: letter", 601, current, 0, 30, 2, "", u'a', false);
    // Row 25 is the last one left to the table, whose kind 2 refuses the star.
    add("601 row 25 by the table: *", 601, current, 0, 25, 2, "", u'*', false);
    add("603 row 26: *", 603, current, 0, 26, 2, "", u'*', true);
    add("615 row 40: #", 615, current, 0, 40, 3, "", u'#', true);
    // 715 from row 26: any key up to 9 bytes.
    add("715 row 26: letter", 715, current, 0, 26, 2, repeated("a", 8), u'b', true);
    add("715 row 26: 9 bytes", 715, current, 0, 26, 2, repeated("a", 9), u'b', false);
    // One row above the rule the letter meets the table's digits and is refused.
    add("715 row 25 by the table", 715, current, 0, 25, 2, "", u'b', false);
    // 716 by group.
    add("716 group 1: fourth digit", 716, current, 1, 3, 1, "123", u'4', true);
    // Group 1 takes four digits and group 2 ten, so the same cell changes its limit with the group
    // chosen.
    add("716 group 1: fifth digit", 716, current, 1, 3, 1, "1234", u'5', false);
    add("716 group 1: letter", 716, current, 1, 3, 1, "", u'a', false);
    add("716 group 2: tenth digit", 716, current, 2, 3, 1, "123456789", u'0', true);
    add("716 group 2: eleventh digit", 716, current, 2, 3, 1, "1234567890", u'1', false);
    // Group 0 takes a letter after 40 bytes, far over the table's limit of 2, so no limit shows
    // here.
    add("716 group 0: letter", 716, current, 0, 3, 1, repeated("a", 40), u'a', true);
    // The four digits of group 1 hold for column 1; column 2 stays open even to letters.
    add("716 group 1, col 2: letter", 716, current, 1, 3, 2, repeated("a", 40), u'a', true);
    // 804 col 8: the passcode of the tool's own row.
    cells("804 own row: fourth digit", 804, 8, "", "Varnik", "123", u'4', true);
    // The name is compared without the blanks around it. This row takes four digits where the
    // others take five.
    cells("804 own row: fifth digit", 804, 8, "", " Varnik ", "1234", u'5', false);
    cells("804 other row: fifth digit", 804, 8, "", "Operator", "1234", u'5', true);
    cells("804 other row: sixth digit", 804, 8, "", "Operator", "12345", u'6', false);
    cells("804 other row: letter", 804, 8, "", "Operator", "", u'a', false);
    cells("804 col 7 by the table", 804, 7, "", "Varnik", "12", u'3', false);
    // 805 from row 65, 837 rows 26 and 27.
    add("805 row 65: digit", 805, current, 0, 65, 2, "", u'1', true);
    add("805 row 65: second digit", 805, current, 0, 65, 2, "1", u'2', false);
    // Row 64 takes a second digit by the table, which row 65 refuses.
    add("805 row 64 by the table", 805, current, 0, 64, 2, "1", u'2', true);
    // Rows 26 and 27 take twelve digits; row 28 is back at the table's two.
    add("837 row 27: twelfth digit", 837, current, 0, 27, 2, "12345678901", u'2', true);
    add("837 row 26: thirteenth digit", 837, current, 0, 26, 2, "123456789012", u'3', false);
    add("837 row 28 by the table", 837, current, 0, 28, 2, "12", u'3', false);
    // 8351 by version and group.
    add("8351 2.13 group 1 row 7", 8351, 213, 1, 7, 2, "", u'a', false);
    add("8351 2.13 group 1 row 7 digit", 8351, 213, 1, 7, 2, "", u'1', false);
    // The row that is locked at 2.13 takes any key at 2.12, even after 40 bytes.
    add("8351 2.12 group 1 row 7", 8351, 212, 1, 7, 2, repeated("a", 40), u'a', true);
    add("8351 2.02 group 1 row 7 by the table", 8351, 202, 1, 7, 2, "", u'a', false);
    // At 2.02 no rule applies and the table decides: a digit passes, a letter does not.
    add("8351 2.02 group 1 row 7 digit by the table", 8351, 202, 1, 7, 2, "", u'1', true);
    add("8351 2.13 group 1 row 4: bit", 8351, 213, 1, 4, 2, "01010101", u'1', true);
    add("8351 2.13 group 1 row 4: 2", 8351, 213, 1, 4, 2, "", u'2', false);
    // Nine bits fit. The case with eight typed still lets one in, and here the nine are full.
    add("8351 2.13 group 1 row 4: tenth bit", 8351, 213, 1, 4, 2, "010101010", u'1', false);
    add("8351 2.13 group 2 row 1", 8351, 213, 2, 1, 2, "", u'1', false);
    // Locked at 2.13, open at 2.12: the version changes the answer for the same group, row and
    // key.
    add("8351 2.12 group 2 row 1", 8351, 212, 2, 1, 2, "1", u'1', true);
    add("8351 2.12 group 2 row 6", 8351, 212, 2, 6, 2, "", u'a', true);
    add("8351 2.13 group 2 row 5", 8351, 213, 2, 5, 2, "123", u'4', true);
    add("8351 2.13 group 0 row 8", 8351, 213, 0, 8, 2, "", u'1', false);
    add("8351 2.12 group 0 row 8", 8351, 212, 0, 8, 2, "1", u'1', true);
    add("8351 2.13 group 0 row 21", 8351, 213, 0, 21, 2, "12", u'1', false);
    add("8351 2.13 group 0 row 17", 8351, 213, 0, 17, 2, "", u'a', true);
    add("8351 2.13 group 0 row 10", 8351, 213, 0, 10, 2, "12", u'3', true);
    add("8351 2.13 group 0 row 22", 8351, 213, 0, 22, 2, "", u'1', false);
    // With no group chosen a letter passes, although the table alone would refuse it.
    add("8351 2.13 no group row 1", 8351, 213, -1, 1, 2, "", u'a', true);
    // 840 col 11: bits.
    add("840 col 11: 1", 840, current, 0, 3, 11, "01010101", u'1', true);
    add("840 col 11: 2", 840, current, 0, 3, 11, "", u'2', false);
    // The same nine places as the bit rows of 8351, here for a whole column of 840.
    add("840 col 11: tenth bit", 840, current, 0, 3, 11, "010101010", u'0', false);
    add("840 col 10 by the table", 840, current, 0, 3, 10, "", u'2', true);
    // 841 by row from 2.06.
    add("841 row 10: eighth digit", 841, 206, 0, 10, 2, "1234567", u'8', true);
    // The rows of 841 fall into bands with their own kind and length; row 10 takes eight digits.
    add("841 row 10: ninth digit", 841, 206, 0, 10, 2, "12345678", u'9', false);
    add("841 row 21: thirteenth digit", 841, 206, 0, 21, 2, "123456789012", u'3', true);
    add("841 row 28: letter", 841, 206, 0, 28, 2, repeated("a", 8), u'a', true);
    // Rows 28 and 34 take any key up to 9 bytes: eight letters leave room for one more, nine do
    // not.
    add("841 row 34: 9 bytes", 841, 206, 0, 34, 2, repeated("a", 9), u'a', false);
    add("841 row 84: any", 841, 206, 0, 84, 2, repeated("a", 40), u'%', true);
    add("841 row 51: 2", 841, 206, 0, 51, 2, "", u'2', false);
    add("841 row 60: third digit", 841, 206, 0, 60, 2, "12", u'3', true);
    // Three digits fit on rows 60 and 78, one more than the table allows.
    add("841 row 78: fourth digit", 841, 206, 0, 78, 2, "123", u'4', false);
    add("841 row 79", 841, 206, 0, 79, 2, "", u'1', false);
    add("841 row 112", 841, 206, 0, 112, 2, "", u'1', true);
    // Row 112 still takes a digit and row 113 does not, so the sheet ends between them.
    add("841 row 113", 841, 206, 0, 113, 2, "", u'1', false);
    // Row 79 is locked from 2.06 on. At 2.05 the table decides and lets the digit in.
    add("841 before 2.06 by the table", 841, 205, 0, 79, 2, "", u'1', true);
}

void KeyFilterTest::sheetRules()
{
    QFETCH(int, mmc);
    QFETCH(int, version);
    QFETCH(int, group);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, port);
    QFETCH(QString, name);
    QFETCH(int, language);
    QFETCH(QString, editText);
    QFETCH(QChar, key);
    QFETCH(bool, passes);

    // A limit of 2 in all 20 places, one for each column of the grid. It is short enough for the
    // longer limits of the sheet rules to show.
    QList<int> limits(20, 2);
    // Ports 12 to 16 carry the devices the cases of sheet 112 are named after; port 99 is left out
    // on purpose.
    const QString plan = planRow(12, 19, "212") + planRow(13, 7, "213") + planRow(14, 111, "214") +
                         planRow(15, 45, "215") + planRow(16, kNull, "216");
    KeySheet& sheet = m_sheet(keyRow(mmc, 0, QString(20, u'2'), limits), plan);
    sheet.show(mmc);
    // Version, language and group are read when the key is pressed, so they are set between
    // starting over and pressing.
    sheet.state.gDbVersion = version;
    sheet.state.gUseLang = quint8(language);
    sheet.form.cboGroup.setListIndex(group);
    sheet.form.grdForm.setTextMatrix(row, 0, port);
    sheet.form.grdForm.setTextMatrix(row, 1, name);

    const int typed = key.unicode();
    QCOMPARE(sheet.press(row, col, editText, typed), passes ? typed : 0);
}

// The column with the sheet number chooses who would decide other keys: nobody on 500, the bit
// rule on 840. The two control keys have to get through on both.
void KeyFilterTest::enterAndBackspace_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("rowAfter");

    // Sheet 500 has no table rows: every other key is refused there.
    QTest::newRow("Enter moves down") << 500 << 2 << int(GridKey::Enter) << 3;
    // The grid is cut to 5 rows, so row 4 is the last and there is nowhere to move to.
    QTest::newRow("Enter on the last row") << 500 << 4 << int(GridKey::Enter) << 4;
    QTest::newRow("Enter on a sheet rule's cell") << 840 << 1 << int(GridKey::Enter) << 2;
    QTest::newRow("Backspace without table rows") << 500 << 2 << int(GridKey::Back) << 2;
    // The cell holds nine bits and takes no more, yet Backspace must pass or a full cell could not
    // be corrected.
    QTest::newRow("Backspace on a full bit cell") << 840 << 2 << int(GridKey::Back) << 2;
}

// The text is a full bit cell in all cases. Enter keeps its code even though the filter itself
// moves the current row.
void KeyFilterTest::enterAndBackspace()
{
    QFETCH(int, mmc);
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(int, rowAfter);

    KeySheet& sheet = m_sheet(QString());
    sheet.show(mmc);
    Grid& grid = sheet.form.grdForm;
    // Cut down after starting over, which sets 120 rows, so that the last row is near.
    grid.setRows(5);
    grid.setRow(row);
    grid.setCol(11);
    QCOMPARE(sheet.press(row, 11, QStringLiteral("010101010"), key), key);
    QCOMPARE(grid.Row(), rowAfter);
    QCOMPARE(grid.Col(), 11);
}

// Runs whole strokes through the grid instead of single calls, so that refused keys, Backspace and
// leaving the cell are seen to work together.
void KeyFilterTest::typingIntoTheEditor()
{
    // The grid's editor wired to the filter, as the sheet window wires it.
    KeySheet& sheet = m_sheet(columnRow(500, 2, u'2', 3));
    sheet.show(500);
    Grid& grid = sheet.form.grdForm;
    grid.setEditable(GridEditable::KbdMouse);
    // The key goes on by reference, so a 0 set by the filter reaches the grid and the letter is
    // dropped. The text handed over is the one the key goes into, which is empty when the key
    // replaces the cell's text.
    grid.events().keyPressEdit = [&](int row, int col, int& key) {
        grdForm_KeyPressEdit(*sheet.context, row, col, grid.editTextTypedInto(), key);
    };
    QList<QPair<int, int>> edited;
    grid.events().afterEdit = [&](int row, int col) {
        edited.append({row, col});
    };

    GridInput input(grid);
    input.click(1, 2);
    // 1, 2 and 3 go in; a and * are refused as no digits, and 4 because three bytes are full.
    input.typeText(QStringLiteral("1a2*34"));
    QCOMPARE(grid.EditText(), QStringLiteral("123"));
    // Backspace leaves "12", which makes room for the 9.
    input.keyDown(GridKey::Back);
    input.typeText(QStringLiteral("9"));
    input.enter();

    QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("129"));
    // The edit is reported once, for the cell that was edited and not for row 2, where Enter
    // leads.
    QCOMPARE(edited, (QList<QPair<int, int>>{{1, 2}}));
    QCOMPARE(grid.Row(), 2);
    QVERIFY(!grid.isEditing());

    // A full cell typed over: the first key replaces the text, so the limit
    // counts from nothing.
    input.click(1, 2);
    // The cell holds "129", which is full. Counted with the old text, the 7 would be refused.
    input.typeText(QStringLiteral("7"));
    input.enter();
    QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("7"));
}

void KeyFilterTest::lettersTheCodePageLacksAreRefusedWithAWord_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("said"); // empty: the key passes without a word

    // The column is told counting from 1: the key is pressed in column 3 and the message says 4.
    // The row is told as it is.
    const QString place = QStringLiteral("MMC 104, row 2, column 4: ");
    // The message quotes the text as it would be with the key in it, then the letter that is
    // lacking. The closing sentence is there because Korean has that letter.
    QTest::newRow("Hangul under English")
        << 0 << QStringLiteral("김")
        << place + QStringLiteral("\"Ki김\" lacks \"김\". Korean holds Hangul.");
    QTest::newRow("Hangul under Korean") << 1 << QStringLiteral("김") << QString();
    QTest::newRow("a western letter under English") << 0 << QStringLiteral("é") << QString();
    // Korean lacks this letter as well, so the key is refused without the sentence that points to
    // Korean.
    QTest::newRow("a Thai letter under Korean")
        << 1 << QStringLiteral("ก") << place + QStringLiteral("\"Kiก\" lacks \"ก\".");
}

// A refusal for the code page must be told to the user once, unlike the silent refusals of the
// other tests.
void KeyFilterTest::lettersTheCodePageLacksAreRefusedWithAWord()
{
    QFETCH(int, language);
    QFETCH(QString, key);
    QFETCH(QString, said);

    // Kind 1 and 11 bytes leave room after "Ki", so neither kind nor length can be why a key is
    // refused.
    KeySheet& sheet = m_sheet(columnRow(104, 3, u'1', 11));
    sheet.show(104);
    sheet.state.gUseLang = quint8(language);
    // The message is put together from these three texts. They go into the state that starting
    // over renewed, so they are inserted for every case.
    sheet.state.gLangTexts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    sheet.state.gLangTexts.insert(9921, 0, QStringLiteral("lacks \"%1\"."));
    sheet.state.gLangTexts.insert(9922, 0, QStringLiteral("Korean holds Hangul."));
    // Clears what was shown before, so that the list compared below holds the words of this key
    // press alone.
    sheet.ui.scripted.shown.clear();
    const int typed = key.front().unicode();
    QCOMPARE(sheet.press(2, 3, QStringLiteral("Ki"), typed), said.isEmpty() ? typed : 0);
    // Compares the whole list, so a second message, or one for a key that passes, fails the case
    // too.
    QCOMPARE(sheet.ui.scripted.shown, said.isEmpty() ? QStringList() : QStringList{said});
}

VARNIK_TEST_GUILESS_MAIN(KeyFilterTest)
} // namespace key_filter_test
#include "key_filter_test.moc"
