/*
 * Checks the lookups that turn numbers into words and back: language texts, item texts and values,
 * defaults and station numbers, along with the rule that decides whether a row applies to a
 * country, system kind and version. QtTest calls init() before every test and every data row, so
 * each run starts with a new AppState and a new database filled from kItemRows. A test then sets
 * the identity, version or language in m_state and calls the lookup, so the result depends on that
 * state and on the order of the rows. A miss is an ordinary answer here: an empty string, 0 or
 * EmptyWord.
 */
#include <QtTest>

#include "support/test_main.h"

#include "platform/dao/recordset.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/program_databases.h"
#include "support/shell_fixture.h"

namespace lookups_test {

namespace {

// Rows of one MMC's words, as the display code hands them to the lookups.
const QString kItemRows = QStringLiteral(R"(
INSERT INTO "item_english" (mmc_no, text_id, text, item_value, "System") VALUES
    (210, 1, 'Kind two only', 7, '0100000000000000000000000000000000000');
INSERT INTO "item_english" (mmc_no, text_id, text, item_value) VALUES (210, 1, '  ON  ', 11);
INSERT INTO "item_english" (mmc_no, text_id, text, item_value) VALUES (210, 2, 'OFF', NULL);
INSERT INTO "item_english" (mmc_no, text_id, text, item_value) VALUES (210, 2, 'OFF again', 5);
INSERT INTO "item_english" (mmc_no, text_id, text) VALUES (210, 3, 'Operator''s desk');
INSERT INTO "item_english" (mmc_no, text_id, text) VALUES (210, 4, 'Grønland');
INSERT INTO "item_english" (mmc_no, text_id, text) VALUES (210, 5, 'Yes');
INSERT INTO "default_english" (mmc_no, mmc_field_index, mmc_field_other, "option", default_text, "Version")
    VALUES (210, 3, 0, 2, 'Old default', '0000000200');
INSERT INTO "default_english" (mmc_no, mmc_field_index, mmc_field_other, "option", default_text)
    VALUES (210, 3, 0, 2, ' Two ');
INSERT INTO "default_english" (mmc_no, mmc_field_index, mmc_field_other, "option", default_text)
    VALUES (210, 3, 0, 1, 'One');
)");

} // namespace

class LookupsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void langTextsByNumber();
    void checkCountrySystemVersion_data();
    void checkCountrySystemVersion();
    void itemTextAndValueById_data();
    void itemTextAndValueById();
    void itemIdByText_data();
    void itemIdByText();
    void defaultsWithAndWithoutTheOption();
    void recordsetPastItsEndIsAMiss();
    void languageWithoutWordsOfAnMmcReadsEnglish_data();
    void languageWithoutWordsOfAnMmcReadsEnglish();
    void cutTextToBytes_data();
    void cutTextToBytes();
    void stationNumbers_data();
    void stationNumbers();

private:
    QTemporaryDir m_dir;
    // Numbers the database files of both kinds, sheet and work. It is not reset between runs,
    // because all runs share m_dir and a repeated name would meet the file of an earlier one.
    int m_files = 0;
    AppState m_state;
    // The language test moves this database into m_state, which is harmless to the others because
    // init() assigns a new one each time.
    dao::Database m_sheetInfo;
    // Empty until init() has opened the table. Declared after m_sheetInfo, so it is destroyed
    // before the database it reads.
    std::optional<dao::Recordset> m_items;
};

void LookupsTest::init()
{
    // Drops the language, texts and version that the previous run left in the state.
    m_state = AppState();
    // Country 0 and kind 1 are the identity of every test that does not set its own.
    setIdentity(m_state, 0, 1);
    m_sheetInfo = makeFromSchema(m_dir.filePath(QStringLiteral("sheet%1.db").arg(++m_files)),
                                 QStringLiteral("sheetinfo"), kItemRows);
    // Only rows of mmc_no 210 are in the recordset, so the lookups below need to tell apart text
    // ids but not MMCs.
    auto items = m_sheetInfo.openTable(QStringLiteral("item_english"),
                                       dao::Criteria().eq(QStringLiteral("mmc_no"), 210));
    QVERIFY(items.ok());
    m_items.emplace(std::move(items.value()));
}

void LookupsTest::langTextsByNumber()
{
    // The arguments are the text number, the language and the text. Number 2275 exists in
    // languages 0 and 1, so the answer has to change with gUseLang.
    m_state.gLangTexts.insert(2275, 0, QStringLiteral("Save changes?"));
    m_state.gLangTexts.insert(2275, 1, QStringLiteral("저장할까요?"));
    m_state.gLangTexts.insert(131, 0, QStringLiteral("English only"));
    // Blanks only, which has to count as having no text at all.
    m_state.gLangTexts.insert(131, 1, QStringLiteral("  "));
    // Has no English row, so a right answer can come only from language 9 itself.
    m_state.gLangTexts.insert(9, 9, QStringLiteral("Svenska"));
    // Texts keep the blanks they were written with: "MMC " + number + " is …".
    m_state.gLangTexts.insert(2016, 0, QStringLiteral("MMC "));
    m_state.gLangTexts.insert(2019, 0, QStringLiteral(" is the last MMC."));
    QCOMPARE(GetLangText(m_state, 2275), QStringLiteral("Save changes?"));
    QCOMPARE(GetLangText(m_state, 2016) + QStringLiteral("999") + GetLangText(m_state, 2019),
             QStringLiteral("MMC 999 is the last MMC."));
    // A number without any text gives an empty string, not an error.
    QCOMPARE(GetLangText(m_state, 4444), QString());
    m_state.gUseLang = 1;
    QCOMPARE(GetLangText(m_state, 2275), QStringLiteral("저장할까요?"));
    // A language without its own text (or only blanks) shows the English one.
    QCOMPARE(GetLangText(m_state, 131), QStringLiteral("English only"));
    m_state.gUseLang = 9;
    QCOMPARE(GetLangText(m_state, 9), QStringLiteral("Svenska"));
}

// Each row varies one of the three conditions while the other two admit everything. The country
// mask is read from position 0 and the system mask from position 1; the range holds two five-digit
// versions, lowest and highest, both included.
void LookupsTest::checkCountrySystemVersion_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("countryMask");
    QTest::addColumn<QString>("systemMask");
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("applies");
    // One character for each kind from 1 to 37, all admitting.
    const QString all37 = QString(37, u'1');
    const QString all47 = QString(47, u'1');
    // Splits into 00000 and 99999, so every version used here lies inside.
    const QString all = QStringLiteral("0000099999");
    // In "01" country 0 reads the '0' and country 1 the '1'. The next two rows keep the mask:
    // country 0 is refused, and country 2 finds no character, which refuses as well.
    QTest::newRow("country 1 by its second character")
        << 1 << 1 << 303 << "01" << all37 << all << true;
    QTest::newRow("country 0 refused") << 0 << 1 << 303 << "01" << all37 << all << false;
    QTest::newRow("country past the mask's end") << 2 << 1 << 303 << "01" << all37 << all << false;
    // Kinds count from 1, unlike countries: kind 1 reads the first character and kind 37 the
    // thirty-seventh.
    QTest::newRow("kind 1 by the first character")
        << 0 << 1 << 303 << all47 << mask(37, {1}) << all << true;
    QTest::newRow("kind 37 by the last")
        << 0 << 37 << 303 << all47 << mask(37, {37}) << all << true;
    // Kind 37 needs a thirty-seventh character. A shorter mask refuses it even though all its
    // characters are '1'.
    QTest::newRow("a mask of 36 refuses kind 37")
        << 0 << 37 << 303 << all47 << QString(36, u'1') << all << false;
    // There is no character before the first, so kind 0 is refused even by a full mask.
    QTest::newRow("kind 0 applies nowhere") << 0 << 0 << 303 << all47 << all37 << all << false;
    // "0020100303" reads as 00201 to 00303. Versions 201 and 303 are admitted, 200 and 304 are
    // not.
    QTest::newRow("lowest bound included")
        << 0 << 5 << 201 << all47 << all37 << "0020100303" << true;
    QTest::newRow("highest bound included")
        << 0 << 5 << 303 << all47 << all37 << "0020100303" << true;
    QTest::newRow("below the range") << 0 << 5 << 200 << all47 << all37 << "0020100303" << false;
    QTest::newRow("above the range") << 0 << 5 << 304 << all47 << all37 << "0020100303" << false;
    // With the upper half missing the range is not read as open-ended: even version 0 is refused.
    QTest::newRow("five characters admit nothing")
        << 0 << 5 << 0 << all47 << all37 << "00201" << false;
    // Trimming has to come before the positions are counted. " 01 " becomes "01", where country 1
    // finds the '1'; untrimmed, it would find the '0'. The system mask " 01" works the same way
    // for kind 2.
    QTest::newRow("masks are trimmed") << 1 << 2 << 303 << " 01 "
                                       << " 01"
                                       << " 0000099999 " << true;
    QTest::newRow("blanks before the mask are trimmed away") << 0 << 1 << 303 << "  1"
                                                             << "1" << all << true;
    QTest::newRow("characters other than 1 refuse") << 0 << 1 << 303 << "y"
                                                    << "1" << all << false;
}

void LookupsTest::checkCountrySystemVersion()
{
    QFETCH(int, country);
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(QString, countryMask);
    QFETCH(QString, systemMask);
    QFETCH(QString, range);
    QFETCH(bool, applies);
    setIdentity(m_state, country, kind, version);
    QCOMPARE(CheckCountrySystemVersion(m_state, countryMask, systemMask, range), applies);
}

// Text ids 1 and 2 each have two rows in kItemRows, so these cases show which row wins.
void LookupsTest::itemTextAndValueById_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("textId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // This row's "System" mask has its '1' in second place, so it admits kind 2 and comes first.
    // Kind 1 skips it and takes the next row, with '  ON  ' and 11.
    QTest::newRow("first row applies only to kind 2") << 2 << 1 << "Kind two only" << 7;
    QTest::newRow("so kind 1 gets the second, trimmed") << 1 << 1 << "ON" << 11;
    // The first row that applies, 'OFF', has NULL as its number. The search ends there with
    // EmptyWord and does not go on to the 5 of 'OFF again'.
    QTest::newRow("a Null number is a miss, not the next row") << 1 << 2 << "OFF" << EmptyWord;
    QTest::newRow("no such id") << 1 << 99 << "" << EmptyWord;
}

void LookupsTest::itemTextAndValueById()
{
    QFETCH(int, kind);
    QFETCH(int, textId);
    QFETCH(QString, text);
    QFETCH(int, value);
    // Replaces the kind 1 that init() set, before either lookup judges the rows.
    setIdentity(m_state, 0, kind);
    QCOMPARE(GetItemTextById(m_state, *m_items, textId), text);
    // Runs on the same recordset straight after the text lookup, so one search must not spoil the
    // next.
    QCOMPARE(GetItemValueById(m_state, *m_items, textId), value);
}

void LookupsTest::itemIdByText_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("textId");
    QTest::newRow("any case") << "YES" << 5;
    // The stored word is '  ON  ' and is compared with its blanks, so "on" finds nothing, although
    // GetItemTextById returns the same word trimmed.
    QTest::newRow("blanks count") << "on" << 0;
    QTest::newRow("apostrophe") << "operator's DESK" << 3;
    // Ø and ø have to match as well. SQLite's own case folding covers ASCII only and would miss
    // this.
    QTest::newRow("non-ASCII") << "GRØNLAND" << 4;
    // Quotes in the word are compared as characters and never become part of a condition, so the
    // result is the 0 of a miss.
    QTest::newRow("an SQL-looking word is just a word") << "x' OR '1'='1" << 0;
    QTest::newRow("miss") << "Maybe" << 0;
}

void LookupsTest::itemIdByText()
{
    QFETCH(QString, word);
    QFETCH(int, textId);
    QCOMPARE(GetItemIdByText(m_state, *m_items, word), textId);
}

// The three numbers are mmc_field_index, mmc_field_other and the option; the last argument says
// whether the option has to match.
void LookupsTest::defaultsWithAndWithoutTheOption()
{
    auto defaults = m_sheetInfo.openTable(QStringLiteral("default_english"),
                                          dao::Criteria().eq(QStringLiteral("mmc_no"), 210));
    QVERIFY_RESULT(defaults);
    // Option 1 stands in the last of the three rows, so the search has to pass over the two rows
    // of option 2.
    QCOMPARE(GetDefaultValue(m_state, *defaults, 3, 0, 1, true), QStringLiteral("One"));
    QCOMPARE(GetDefaultValue(m_state, *defaults, 3, 0, 2, true), QStringLiteral("Two"));
    // Without the flag the option is ignored: the first applicable row wins.
    QCOMPARE(GetDefaultValue(m_state, *defaults, 3, 0, 1, false), QStringLiteral("Two"));
    // The 'Old default' row has the range 0000000200, that is 0 to 200. Version 150 falls inside,
    // and as the first row it now wins over ' Two '.
    m_state.gDbVersion = 150;
    QCOMPARE(GetDefaultValue(m_state, *defaults, 3, 0, 1, false), QStringLiteral("Old default"));
    // Field index 4 has no row, so the answer is empty.
    QCOMPARE(GetDefaultValue(m_state, *defaults, 4, 0, 1, false), QString());
}

void LookupsTest::languageWithoutWordsOfAnMmcReadsEnglish_data()
{
    QTest::addColumn<int>("language"); // 0 English, 1 Korean, 8 Spanish
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("word"); // of text id 1
    QTest::addColumn<QString>("defaultText");
    QTest::newRow("English") << 0 << 210 << "ON"
                             << "Two";
    // MMC 212 gets words in both languages, 'KO-ON' and 'EN-ON', so this row shows that the Korean
    // one is preferred.
    QTest::newRow("Korean, with Korean words") << 1 << 212 << "KO-ON"
                                               << "KO-Two";
    // kItemRows gives MMC 210 English words only. The fallback is decided for the MMC asked about,
    // since Korean tables with rows of MMC 212 exist at the same time.
    QTest::newRow("Korean, without Korean words") << 1 << 210 << "ON"
                                                  << "Two";
    QTest::newRow("Spanish, without any Spanish") << 8 << 210 << "ON"
                                                  << "Two";
}

void LookupsTest::languageWithoutWordsOfAnMmcReadsEnglish()
{
    QFETCH(int, language);
    QFETCH(int, mmc);
    QFETCH(QString, word);
    QFETCH(QString, defaultText);
    QVERIFY_RESULT(m_sheetInfo.executeScript(
        QStringLiteral("INSERT INTO item_korea (mmc_no, text_id, text) VALUES (212, 1, 'KO-ON');"
                       "INSERT INTO item_english (mmc_no, text_id, text) VALUES (212, 1, 'EN-ON');"
                       "INSERT INTO default_korea (mmc_no, mmc_field_index, default_text) VALUES "
                       "(212, 3, 'KO-Two');"),
        QStringLiteral("Korean rows")));
    // openItemRows and openDefaultRows read the database in the state. From here on m_sheetInfo
    // has been moved from and is not used again in this run.
    m_state.gSheetInfoDb = std::move(m_sheetInfo);
    m_state.gUseLang = language;
    // Gets nothing but the state, so the database and the language both have to be in place before
    // this call.
    chooseItemTables(m_state);
    auto items = openItemRows(m_state, mmc);
    QVERIFY_RESULT(items);
    QCOMPARE(GetItemTextById(m_state, *items, 1), word);
    auto defaults = openDefaultRows(m_state, mmc);
    QVERIFY_RESULT(defaults);
    // The inserted Korean default names no option, so the lookup runs without the option flag.
    QCOMPARE(GetDefaultValue(m_state, *defaults, 3, 0, 2, false), defaultText);
}

// The lookups accept a recordset in any position; one standing past its end gives the miss value
// of each lookup. After moveFirst() the same recordset answers again, so the miss did no lasting
// harm.
void LookupsTest::recordsetPastItsEndIsAMiss()
{
    m_items->moveLast();
    m_items->moveNext();
    QVERIFY(m_items->isEOF());
    QCOMPARE(GetItemTextById(m_state, *m_items, 2), QString());
    QCOMPARE(GetItemValueById(m_state, *m_items, 2), EmptyWord);
    QCOMPARE(GetItemIdByText(m_state, *m_items, QStringLiteral("OFF")), 0);
    m_items->moveFirst();
    QCOMPARE(GetItemTextById(m_state, *m_items, 2), QStringLiteral("OFF"));
}

// The limit counts bytes in the character set of the language, not characters. A Korean syllable
// takes two bytes, so "AB가나" needs 2 + 2 + 2 = 6.
void LookupsTest::cutTextToBytes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("cut");
    QTest::newRow("ASCII") << 0 << "ABCDEFGHIJ" << 8 << "ABCDEFGH";
    QTest::newRow("fits unchanged") << 0 << "ABC" << 8 << "ABC";
    // "AB가" fills 4 bytes and the next syllable would end at 6, so one byte of the limit stays
    // unused.
    QTest::newRow("Korean, limit 5")
        << 1 << QStringLiteral("AB가나") << 5 << QStringLiteral("AB가");
    QTest::newRow("Korean, limit 4")
        << 1 << QStringLiteral("AB가나") << 4 << QStringLiteral("AB가");
    // After "AB" one byte is left, but the syllable needs two. It is left out whole rather than
    // cut in half.
    QTest::newRow("Korean never split")
        << 1 << QStringLiteral("AB가나") << 3 << QStringLiteral("AB");
    QTest::newRow("limit 0") << 1 << QStringLiteral("가") << 0 << "";
    // Å counts as one byte here, so three letters fit. In UTF-8 it would take two, and only "År"
    // would fit.
    QTest::newRow("accented letter is one byte in Western")
        << 5 << QStringLiteral("Århus") << 3 << QStringLiteral("Årh");
}

void LookupsTest::cutTextToBytes()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QString, cut);
    QCOMPARE(CutTextToBytes(text, limit, language), cut);
}

// Mode 0 reads the first number of the port's row and mode 1 the second. Mode 2 takes the first
// and turns to the second when the first is blank. Any miss gives an empty string.
void LookupsTest::stationNumbers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("number");
    // Stored as ' 201 ', so the blanks around a number are trimmed.
    QTest::newRow("tenant 1") << 0 << 10 << "201";
    QTest::newRow("tenant 2") << 1 << 10 << "301";
    // Port 11 has only blanks as its first number, which counts as none, so the answer is 3201.
    QTest::newRow("blank tenant 1 falls back") << 2 << 11 << "3201";
    QTest::newRow("tenant 1 when there") << 2 << 10 << "201";
    QTest::newRow("not in the plan") << 0 << 99 << "";
    // Port 10 has both numbers, yet a mode outside 0 to 2 picks neither.
    QTest::newRow("unknown mode") << 3 << 10 << "";
}

void LookupsTest::stationNumbers()
{
    QFETCH(int, mode);
    QFETCH(int, port);
    QFETCH(QString, number);
    // Each data row builds its own work file, with a number from the counter that init() also
    // uses, so no two runs open the same file.
    m_state.gWorkDb = makeFromSchema(
        m_dir.filePath(QStringLiteral("work%1.wtq").arg(++m_files)), QStringLiteral("template"),
        QStringLiteral("INSERT INTO \"724\" VALUES (10, 1, ' 201 ', '301');"
                       "INSERT INTO \"724\" VALUES (11, 1, '  ', '3201');"));
    QCOMPARE(GetStationNumber(m_state, mode, port), number);
}

VARNIK_TEST_GUILESS_MAIN(LookupsTest)
} // namespace lookups_test
#include "lookups_test.moc"
