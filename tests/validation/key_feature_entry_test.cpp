/*
 * Checks what happens when a feature name or its extension is typed on a key sheet. In column 1 a
 * name is looked up among the features of the system's kind, completed from a list where needed,
 * and tested against the other keys; in column 2 the extension is judged by the feature beside it.
 * Both tests build a KeySheet, fill cells with setCells(), call edit() on key 3 and compare cells,
 * valid flag and messages. The cells have to be filled before edit(), since the duplicate tests
 * read the other rows during that call.
 */
#include <QtTest>

#include "support/test_main.h"

#include "after_edit_sheet.h"
#include "sheet/cell_selection.h"

namespace key_feature_entry_test {

using namespace Qt::StringLiterals;

namespace {

// Gives one INSERT for a feature row of sheet 7223. The name goes into the SQL text as it stands,
// so fixture names have to do without apostrophes and without place markers such as %2.
QString feature(int code, const QString& name, const QString& system = QString())
{
    // Without a mask the System column is left out of the statement altogether instead of being
    // set to an empty text. Such features are expected on kind 1 and on kind 17 alike, as CALL and
    // GROUPX are below.
    if (system.isEmpty())
        return u"INSERT INTO \"item_info\" (\"mmc_no\", \"id\", \"name\") VALUES (7223, %1, '%2');\n"_s
            .arg(code)
            .arg(name);
    return u"INSERT INTO \"item_info\" (\"mmc_no\", \"id\", \"name\", \"System\") VALUES (7223, %1, '%2', '%3');\n"_s
        .arg(code)
        .arg(name)
        .arg(system);
}

// Features in no particular order. PAGE is code 0 on kind 17 and code 30
// (which takes no extension) elsewhere; SMALLONLY stands on kind 17 alone;
// a key set (320) and another MMC's row are never features.
const QString kFeatures =
    feature(23, u"CONF"_s) + feature(1, u"CALL"_s) + feature(2, u"CALLBACK"_s) +
    feature(3, u"CAMP"_s) + feature(8, u"LINE"_s) + feature(10, u"KEYLINK"_s) +
    feature(11, u"DSS"_s) + feature(16, u"MSGKEY"_s) + feature(39, u"SPEED"_s) +
    feature(70, u"GROUPX"_s) + feature(73, u"UCDX"_s) + feature(17, u"HUNT"_s) +
    feature(0, u"PAGE"_s, mask(37, {17})) + feature(30, u"PAGE"_s, mask(37, {1, 5, 30})) +
    feature(5, u"SMALLONLY"_s, mask(37, {17})) + feature(320, u"KEYSET"_s) +
    u"INSERT INTO \"item_info\" (\"mmc_no\", \"id\", \"name\") VALUES (7222, 9, 'CAT');\n"_s;

// What "?" lists on kind 1.
const QStringList kAllOnKind1 = {u"CALL"_s,   u"CALLBACK"_s, u"CAMP"_s,    u"CONF"_s, u"DSS"_s,
                                 u"GROUPX"_s, u"HUNT"_s,     u"KEYLINK"_s, u"LINE"_s, u"MSGKEY"_s,
                                 u"PAGE"_s,   u"SPEED"_s,    u"UCDX"_s};

// A key sheet of 24 keys: column 0 the key numbers, columns 1 and 2 empty.
struct KeySheet : AfterEditSheet
{
    // Stands in for the list the user would see: it returns the answer set by the test and keeps
    // the entries it was offered.
    ScriptedPicker picker;

    KeySheet(const QString& features, int kind) : AfterEditSheet(features, 2, 2, QString(), kind)
    {
        // The header line becomes row 0, so key n stands in row n and the edits in row 3 concern
        // key 3. The 24 keys are also the upper limit that feature 10 is tested against.
        QStringList lines{u"KEY|FUNCTION|EXTENSION"_s};
        for (int key = 1; key <= 24; ++key)
            lines << QString::number(key) + u"||"_s;
        form.grdForm = gridOf(lines, 1, 0);
        // The services hold a plain pointer to this sheet's own member, so the picker lives
        // exactly as long as the sheet that asks it.
        services.cellPicker = &picker;
    }

    // Takes expectations written "row,column=text" and returns those the grid does not meet, each
    // with the text found, for instance "3,2=7 but is ''". Comparing the result with an empty list
    // thus prints the cells that differ. "3,2=" expects an empty cell.
    QStringList wrongCells(const QStringList& lines) const
    {
        QStringList wrong;
        for (const QString& line : lines) {
            // Only the first equals sign separates, so an expected text may contain one itself.
            const qsizetype equals = line.indexOf(u'=');
            const QStringList place = line.left(equals).split(u',');
            const QString shown = cell(place.at(0).toInt(), place.at(1).toInt());
            if (shown != line.mid(equals + 1))
                wrong << line + u" but is '"_s + shown + u'\'';
        }
        return wrong;
    }
};

// Names both ranges of feature 39 in one message: 0 to 49 and 500 to 999.
const QString k39Message =
    text(2025) + u" 0 "_s + text(2026) + u" 49 , 500 "_s + text(2026) + u" 999"_s + text(2027);

} // namespace

class KeyFeatureEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void feature_data();
    // Inside the class this slot hides the namespace function of the same name, which can build
    // kFeatures because that happens outside the class.
    void feature();
    void extension_data();
    void extension();
};

void KeyFeatureEntryTest::feature_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withFeatures");
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    // Key 3 starts with extension 7 where this is used, so a row can tell whether the extension
    // was cleared or kept.
    const QStringList oldExtension{"3,2=7"};
    const QStringList duplicate{text(2038)};

    // "CALL" also begins CALLBACK, but an exact match wins and no list opens. The feature changes
    // from "old" to CALL, so the extension 7 belongs to nothing any more and is cleared.
    QTest::newRow("a full name in small letters: taken in capitals, no list")
        << 722 << 1 << true << "old"
        << "call" << oldExtension << "" << none << QStringList{"3,1=CALL", "3,2="} << true << none;
    // Upper and lower case do not make a new feature: "Call" over CALL is no change, and extension
    // 7 stays.
    QTest::newRow("the feature the key had keeps its extension")
        << 723 << 1 << true << "CALL"
        << "Call" << oldExtension << "" << none << QStringList{"3,1=CALL", "3,2=7"} << true << none;
    // The fixture stores the names unsorted, so the order expected here has to come from the code.
    // The choice replaces "old", which clears the extension just as typing the full name does.
    QTest::newRow("a partial name lists the names it begins, in order")
        << 722 << 1 << true << "old"
        << "cal" << oldExtension << "CALLBACK" << QStringList{"CALL", "CALLBACK"}
        << QStringList{"3,1=CALLBACK", "3,2="} << true << none;
    // CAMP is the single candidate for "CAM", yet it is not filled in unasked; the picker has to
    // confirm it.
    QTest::newRow("one name begins with it: still a list")
        << 722 << 1 << true << "old"
        << "CAM" << oldExtension << "CAMP" << QStringList{"CAMP"} << QStringList{"3,1=CAMP", "3,2="}
        << true << none;
    // An empty answer stands for a closed list. The edit becomes invalid without a message, and
    // because the feature is back to CALL its extension must survive.
    QTest::newRow("the list closed: old name and extension stay")
        << 722 << 1 << true << "CALL"
        << "CAM" << oldExtension << "" << QStringList{"CAMP"} << QStringList{"3,1=CALL", "3,2=7"}
        << false << none;
    // The expected list has PAGE once although two rows carry that name, and leaves out SMALLONLY,
    // the key set and the row of sheet 7222.
    QTest::newRow("? lists every applicable feature")
        << 722 << 1 << true << "old"
        << "?" << none << "" << kAllOnKind1 << QStringList{"3,1=old"} << false << none;
    QTest::newRow("a digit lists every applicable feature")
        << 722 << 1 << true << "old"
        << "ca1" << none << "HUNT" << kAllOnKind1 << QStringList{"3,1=HUNT"} << true << none;
    QTest::newRow("no name begins with it: every feature")
        << 722 << 1 << true << "old"
        << "xyz" << none << "" << kAllOnKind1 << QStringList{"3,1=old"} << false << none;
    // SMALLONLY exists in the table but is masked to kind 17, so on kind 1 it counts as an unknown
    // name. The next row types the same word on kind 17, where it is an exact match.
    QTest::newRow("a feature of other systems only: every feature")
        << 722 << 1 << true << "old"
        << "smallonly" << none << "" << kAllOnKind1 << QStringList{"3,1=old"} << false << none;
    QTest::newRow("the feature of kind 17 is there")
        << 722 << 17 << true << "old"
        << "smallonly" << none << "" << none << QStringList{"3,1=SMALLONLY"} << true << none;
    // With an empty feature table there is nothing to list, so the picker is never asked and the
    // old text returns without a message.
    QTest::newRow("no applicable feature at all: refused without a word")
        << 722 << 1 << false << "old"
        << "call" << none << "" << none << QStringList{"3,1=old"} << false << none;

    // Features on one key only, or on several.
    QTest::newRow("a one-key feature on a second key")
        << 722 << 1 << true << "old"
        << "call" << QStringList{"9,1=CALL", "3,2=7"} << "" << none
        << QStringList{"3,1=old", "3,2=7"} << false << duplicate;
    // The duplicate test also applies to a name taken from the picker: "cal" itself is on no key,
    // but the chosen CALL is on key 9.
    QTest::newRow("a one-key feature chosen from the list on a second key")
        << 722 << 1 << true << "old"
        << "cal" << QStringList{"9,1=CALL"} << "CALL" << QStringList{"CALL", "CALLBACK"}
        << QStringList{"3,1=old"} << false << duplicate;
    QTest::newRow("feature 8 on several keys") << 722 << 1 << true << "old"
                                               << "line" << QStringList{"9,1=LINE"} << "" << none
                                               << QStringList{"3,1=LINE"} << true << none;
    // Features 70 and 73 swap roles with the kind, as this row and the next three show: on kind 17
    // only 70 may stand on several keys, on kind 1 only 73.
    QTest::newRow("kind 17: 70 on several keys")
        << 722 << 17 << true << "old"
        << "groupx" << QStringList{"9,1=GROUPX"} << "" << none << QStringList{"3,1=GROUPX"} << true
        << none;
    QTest::newRow("kind 17: 73 on one key") << 722 << 17 << true << "old"
                                            << "ucdx" << QStringList{"9,1=UCDX"} << "" << none
                                            << QStringList{"3,1=old"} << false << duplicate;
    QTest::newRow("kind 1: 73 on several keys") << 722 << 1 << true << "old"
                                                << "ucdx" << QStringList{"9,1=UCDX"} << "" << none
                                                << QStringList{"3,1=UCDX"} << true << none;
    QTest::newRow("kind 1: 70 on one key") << 722 << 1 << true << "old"
                                           << "groupx" << QStringList{"9,1=GROUPX"} << "" << none
                                           << QStringList{"3,1=old"} << false << duplicate;
    // Row 3 itself holds the name while the test runs. If it were counted, retyping a feature
    // would always be refused as its own duplicate.
    QTest::newRow("the key's own row does not count")
        << 722 << 1 << true << "CALL"
        << "call" << none << "" << none << QStringList{"3,1=CALL"} << true << none;
}

void KeyFeatureEntryTest::feature()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(bool, withFeatures);
    QFETCH(QString, old);
    QFETCH(QString, typed);
    QFETCH(QStringList, setup);
    QFETCH(QString, answer);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, cells);
    QFETCH(bool, valid);
    QFETCH(QStringList, messages);

    // An empty script leaves the sheet without any feature, for the row that expects a refusal
    // with no list.
    KeySheet sheet(withFeatures ? kFeatures : QString(), kind);
    sheet.setCells(setup);
    // The answer has to be set before edit(), because the picker is asked while that call runs.
    sheet.picker.answer = answer;
    sheet.edit(mmc, 3, 1, typed, old);

    // The cells come first because a failure there names the cell and its text, which says more
    // than a wrong valid flag.
    QCOMPARE(sheet.wrongCells(cells), QStringList());
    QCOMPARE(sheet.valid(), valid);
    QCOMPARE(sheet.messages(), messages);
    QCOMPARE(sheet.picker.offered, offered);
}

void KeyFeatureEntryTest::extension_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("field25");
    // The feature is given by name, since the cell holds a name; the code that selects the rule is
    // looked up from it in kFeatures.
    QTest::addColumn<QString>("feature"); // column 1 of the edited key (row 3)
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("calls");

    const QStringList none;
    // Range refusals and duplicate refusals carry different titles, so the title tells which of
    // the two tests spoke.
    const QStringList rangeTitle{text(2028)};
    const QStringList errorTitle{text(2024)};

    // Feature 8 accepts 1 to 4; this row and the next stand on either side of the upper limit.
    QTest::newRow("8 takes 4") << 1 << 1 << 303 << false << "LINE"
                               << "4" << none << QStringList{"3,2=4"} << true << none << none
                               << none;
    QTest::newRow("8 refuses 5") << 1 << 1 << 303 << false << "LINE"
                                 << "5" << none << QStringList{"3,2=old"} << false
                                 << QStringList{rangeMessage(1, 4)} << rangeTitle << none;
    // The limit is the number of keys on the sheet: 24 is taken, 25 and 0 are refused, and the
    // message names 1 to 24.
    QTest::newRow("10 on 24 keys takes 24")
        << 1 << 1 << 303 << false << "KEYLINK"
        << "24" << none << QStringList{"3,2=24"} << true << none << none << none;
    QTest::newRow("10 on 24 keys refuses 25")
        << 1 << 1 << 303 << false << "KEYLINK"
        << "25" << none << QStringList{"3,2=old"} << false << QStringList{rangeMessage(1, 24)}
        << rangeTitle << none;
    QTest::newRow("10 refuses 0") << 1 << 1 << 303 << false << "KEYLINK"
                                  << "0" << none << QStringList{"3,2=old"} << false
                                  << QStringList{rangeMessage(1, 24)} << rangeTitle << none;

    // Feature 39.
    QTest::newRow("39 kind 1 takes 49")
        << 1 << 1 << 303 << false << "SPEED"
        << "49" << none << QStringList{"3,2=49"} << true << none << none << none;
    QTest::newRow("39 kind 1 takes 500")
        << 1 << 1 << 303 << false << "SPEED"
        << "500" << none << QStringList{"3,2=500"} << true << none << none << none;
    QTest::newRow("39 kind 1 refuses 50") << 1 << 1 << 303 << false << "SPEED"
                                          << "50" << none << QStringList{"3,2=old"} << false
                                          << QStringList{k39Message} << rangeTitle << none;
    QTest::newRow("39 kind 1 refuses 1000") << 1 << 1 << 303 << false << "SPEED"
                                            << "1000" << none << QStringList{"3,2=old"} << false
                                            << QStringList{k39Message} << rangeTitle << none;
    // 49.5 lies between the two ranges, so it must be neither cut to 49 nor let through as a
    // number below 50.
    QTest::newRow("39 kind 1 refuses 49.5") << 1 << 1 << 303 << false << "SPEED"
                                            << "49.5" << none << QStringList{"3,2=old"} << false
                                            << QStringList{k39Message} << rangeTitle << none;
    // On kind 5 version and country decide together whether the gap from 50 to 499 is closed.
    // Version 206 closes it in country 2 but not in country 1, while version 301 closes it in
    // country 1 too.
    QTest::newRow("39 kind 5, version 206 abroad: 50 taken")
        << 5 << 2 << 206 << false << "SPEED"
        << "50" << none << QStringList{"3,2=50"} << true << none << none << none;
    QTest::newRow("39 kind 5, version 206 in country 1: 50 refused")
        << 5 << 1 << 206 << false << "SPEED"
        << "50" << none << QStringList{"3,2=old"} << false << QStringList{k39Message} << rangeTitle
        << none;
    // With the gap closed the message changes as well: one range, 0 to 999, in place of the two of
    // k39Message.
    QTest::newRow("39 kind 5, version 301 in country 1: 1000 out of 0 to 999")
        << 5 << 1 << 301 << false << "SPEED"
        << "1000" << none << QStringList{"3,2=old"} << false << QStringList{rangeMessage(0, 999)}
        << rangeTitle << none;
    // Kind 30 goes by field 25: the same version and country refuse 50 when it is off.
    QTest::newRow("39 kind 30 with field 25: 50 taken")
        << 30 << 1 << 206 << true << "SPEED"
        << "50" << none << QStringList{"3,2=50"} << true << none << none << none;
    QTest::newRow("39 kind 30 without field 25: 50 refused")
        << 30 << 1 << 206 << false << "SPEED"
        << "50" << none << QStringList{"3,2=old"} << false << QStringList{k39Message} << rangeTitle
        << none;

    // Rules by code and kind.
    QTest::newRow("23 kind 1 refuses 21") << 1 << 1 << 303 << false << "CONF"
                                          << "21" << none << QStringList{"3,2=old"} << false
                                          << QStringList{rangeMessage(1, 20)} << rangeTitle << none;
    QTest::newRow("23 kind 5 takes 99")
        << 5 << 1 << 303 << false << "CONF"
        << "99" << none << QStringList{"3,2=99"} << true << none << none << none;
    // The extension is handed to the check of number kinds, and the recorded call shows which kind
    // was asked for. That 17 is a kind of number, not the system's kind, which is 1 here.
    QTest::newRow("17 a number of kind 17") << 1 << 1 << 303 << false << "HUNT"
                                            << "201" << none << QStringList{"3,2=201"} << true
                                            << none << none << QStringList{"kind 17 201"};
    QTest::newRow("73 kind 1: a number of kind 74")
        << 1 << 1 << 303 << false << "UCDX"
        << "201" << none << QStringList{"3,2=201"} << true << none << none
        << QStringList{"kind 74 201"};
    // On kind 17 the same feature takes no extension, so the number check must not be called and
    // the text is cleared.
    QTest::newRow("73 kind 17: cleared")
        << 17 << 1 << 303 << false << "UCDX"
        << "201" << none << QStringList{"3,2="} << true << none << none << none;
    // Clearing is not a refusal: the typed 12 disappears, the edit stays valid and no message is
    // shown.
    QTest::newRow("a feature without extension: cleared")
        << 1 << 1 << 303 << false << "CALL"
        << "12" << none << QStringList{"3,2="} << true << none << none << none;
    // PAGE has two codes. On kind 17 the name means code 0 and 12 is kept; on kind 1 it means code
    // 30, which takes no extension, and 12 is cleared.
    QTest::newRow("kind 17: the name's row of kind 17 decides")
        << 17 << 1 << 303 << false << "PAGE"
        << "12" << none << QStringList{"3,2=12"} << true << none << none << none;
    QTest::newRow("kind 1: the name's row of kind 1 decides")
        << 1 << 1 << 303 << false << "PAGE"
        << "12" << none << QStringList{"3,2="} << true << none << none << none;
    QTest::newRow("no feature: cleared")
        << 1 << 1 << 303 << false << ""
        << "12" << none << QStringList{"3,2="} << true << none << none << none;

    // The pair test.
    QTest::newRow("the same feature and extension on another key")
        << 1 << 1 << 303 << false << "LINE"
        << "2" << QStringList{"9,1=LINE", "9,2=2"} << QStringList{"3,1=LINE", "3,2=old"} << false
        << QStringList{text(2038)} << errorTitle << none;
    // Features 11 and 16 react more strongly to a repeated pair: the edited key loses both cells
    // instead of getting "old" back, while key 9 keeps its own.
    QTest::newRow("11: the key loses feature and extension")
        << 1 << 1 << 303 << false << "DSS"
        << "AB" << QStringList{"9,1=DSS", "9,2=AB"}
        << QStringList{"3,1=", "3,2=", "9,1=DSS", "9,2=AB"} << false << QStringList{text(2038)}
        << errorTitle << none;
    QTest::newRow("16: the key loses feature and extension")
        << 1 << 1 << 303 << false << "MSGKEY"
        << "X" << QStringList{"9,1=MSGKEY", "9,2=X"} << QStringList{"3,1=", "3,2="} << false
        << QStringList{text(2038)} << errorTitle << none;
    QTest::newRow("the same extension of another feature")
        << 1 << 1 << 303 << false << "LINE"
        << "2" << QStringList{"9,1=CONF", "9,2=2"} << QStringList{"3,2=2"} << true << none << none
        << none;
    // Key 9 holds LINE with "old", the very text that the refusal of 9 puts back on key 3. A pair
    // test run after that would find a duplicate, so the single range message shows that the check
    // ends with the refusal.
    QTest::newRow("a range refusal leaves the key's feature")
        << 1 << 1 << 303 << false << "LINE"
        << "9" << QStringList{"9,1=LINE", "9,2=old"} << QStringList{"3,1=LINE", "3,2=old"} << false
        << QStringList{rangeMessage(1, 4)} << rangeTitle << none;
}

void KeyFeatureEntryTest::extension()
{
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(int, version);
    QFETCH(bool, field25);
    // This local name hides the slot feature() for the rest of the function.
    QFETCH(QString, feature);
    QFETCH(QString, typed);
    QFETCH(QStringList, setup);
    QFETCH(QStringList, cells);
    QFETCH(bool, valid);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, calls);

    KeySheet sheet(kFeatures, kind);
    // Country and version are set here because the constructor takes the kind alone; the rules of
    // feature 39 read all three.
    setIdentity(sheet.state, country, kind, version);
    sheet.state.gMmc860Field25 = field25;
    sheet.setCells(setup);
    // Written after the setup, so the feature under test stands on key 3 whatever the row
    // prepared.
    sheet.setCells({u"3,1="_s + feature});
    sheet.edit(722, 3, 2, typed);

    QCOMPARE(sheet.wrongCells(cells), QStringList());
    QCOMPARE(sheet.valid(), valid);
    QCOMPARE(sheet.ui.scripted.titles, titles);
    QCOMPARE(sheet.messages(), messages);
    // Stays empty for features judged by a range or cleared; only those handed on as a number of
    // some kind leave an entry.
    QCOMPARE(sheet.calls, calls);
}

VARNIK_TEST_GUILESS_MAIN(KeyFeatureEntryTest)
} // namespace key_feature_entry_test
#include "key_feature_entry_test.moc"
