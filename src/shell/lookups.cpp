/*
 * Fetches texts, item values and defaults that depend on the language, country, system kind and
 * database version in the shared state. openItemRows and openDefaultRows supply the rows of one
 * MMC, and the Get functions search such a recordset through findApplicable, which passes over
 * rows not meant for this system. The recordset comes in by reference and its position moves with
 * each search. Cutting a text to a byte length and reading a station number stand apart from that
 * path.
 */
#include "shell/lookups.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/text/code_page.h"
#include "platform/text/conversions.h"
#include "shell/app_state.h"

namespace {

bool maskAdmits(const QString& mask, int position)
{
    const QString trimmed = mask.trimmed();
    // Positions count from 1 after trimming: the mask 0110 admits 2 and 3. A position outside the
    // mask is refused.
    return position >= 1 && position <= trimmed.size() && trimmed.at(position - 1) == u'1';
}

int versionBound(const QString& range, int from)
{
    return int(TextConv::leadingNumber(QStringView(range).mid(from, 5)));
}

// Walks the rows meeting the criteria, in order, to the first one that
// applies; false when none does. A recordset past its end is not searched.
bool findApplicable(const AppState& state, dao::Recordset& rs, const dao::Criteria& criteria)
{
    if (rs.isEOF())
        return false;
    for (bool found = rs.findFirst(criteria); found; found = rs.findNext(criteria))
        if (rowApplies(state, rs))
            return true;
    return false;
}

} // namespace

QString GetLangText(const AppState& state, int number)
{
    return state.gLangTexts.text(number, state.gUseLang);
}

bool CheckCountrySystemVersion(const AppState& state, const QString& country, const QString& system,
                               const QString& version)
{
    // The country code counts from 0 and the mask from 1, hence the added one; the system kind is
    // used as it is.
    const bool countryOk = maskAdmits(country, state.gCountryCode + 1);
    const bool systemOk = maskAdmits(system, state.gSystemKind);
    if (!countryOk || !systemOk)
        return false;
    const QString range = version.trimmed();
    // The range is two bounds of five characters each, both included: 0010000250 admits versions
    // 100 to 250. Trimming comes first, since a leading blank would shift both.
    return versionBound(range, 0) <= state.gDbVersion && state.gDbVersion <= versionBound(range, 5);
}

bool rowApplies(const AppState& state, const dao::Recordset& rs)
{
    return CheckCountrySystemVersion(state, rs.value(QStringLiteral("country")).toString(),
                                     rs.value(QStringLiteral("System")).toString(),
                                     rs.value(QStringLiteral("Version")).toString());
}

namespace {

// The rows of one MMC in `table`, or in `english` when `table` has none.
Result<dao::Recordset> rowsOrEnglish(AppState& state, const QString& table, const QString& english,
                                     int mmc)
{
    const dao::Criteria ofMmc = dao::Criteria().eq(QStringLiteral("mmc_no"), mmc);
    auto rows = state.gSheetInfoDb.openTable(table, ofMmc);
    // English is tried when the first table has no rows for the MMC and also when it fails to
    // open, in which case that error is dropped. If the table already is the English one, its
    // result stands.
    if (table == english || (rows && rows->recordCount() > 0))
        return rows;
    return state.gSheetInfoDb.openTable(english, ofMmc);
}

} // namespace

Result<dao::Recordset> openItemRows(AppState& state, int mmc)
{
    return rowsOrEnglish(state, state.gItemTable, kEnglishItemTable, mmc);
}

Result<dao::Recordset> openDefaultRows(AppState& state, int mmc)
{
    return rowsOrEnglish(state, state.gDefaultTable, kEnglishDefaultTable, mmc);
}

QString GetItemTextById(const AppState& state, dao::Recordset& items, int textId)
{
    if (!findApplicable(state, items, dao::Criteria().eq(QStringLiteral("text_id"), textId)))
        return QString();
    // Read by position, so the column order of the item table matters here and in the two
    // functions below.
    return items.value(2).toString().trimmed();
}

int GetItemValueById(const AppState& state, dao::Recordset& items, int textId)
{
    if (!findApplicable(state, items, dao::Criteria().eq(QStringLiteral("text_id"), textId)))
        return EmptyWord;
    const QVariant number = items.value(3);
    // A null cell counts as empty, like a missing row. Other numbers are cut to 16 signed bits, so
    // 40000 would come out as -25536.
    return number.isNull() ? EmptyWord : qint16(number.toInt());
}

int GetItemIdByText(const AppState& state, dao::Recordset& items, const QString& word)
{
    if (!findApplicable(state, items, dao::Criteria().eq(QStringLiteral("text"), word)))
        return 0;
    // No match gives 0, which a caller cannot tell from a stored id of 0.
    return qint16(items.value(1).toInt());
}

QString GetDefaultValue(const AppState& state, dao::Recordset& defaults, int fieldIndex,
                        int subIndex, int option, bool useOption)
{
    dao::Criteria criteria;
    criteria.eq(QStringLiteral("mmc_field_index"), fieldIndex)
        .eq(QStringLiteral("mmc_field_other"), subIndex);
    // Without the option, rows of any option qualify and the first applicable one wins.
    if (useOption)
        criteria.eq(QStringLiteral("option"), option);
    if (!findApplicable(state, defaults, criteria))
        return QString();
    return defaults.value(3).toString().trimmed();
}

QString CutTextToBytes(const QString& text, int byteLimit, int languageIndex)
{
    const CodePage codePage = CodePage::forLanguage(languageIndex);
    if (codePage.byteLength(text) <= byteLimit)
        return text;
    QString cut;
    int bytes = 0;
    for (const QChar ch : text) {
        // Counted before the character is added, so a two-byte character is never split: with a
        // limit of 5, three of them reach 6 and only two are kept.
        bytes += codePage.charBytes(ch);
        if (bytes > byteLimit)
            break;
        cut.append(ch);
    }
    return cut;
}

QString GetStationNumber(AppState& state, int mode, int port)
{
    // Modes are 0 for the first number, 1 for the second, and 2 for the first with the second in
    // its place when empty.
    if (mode < 0 || mode > 2)
        return QString();
    auto plan = state.gWorkDb.openTable(QStringLiteral("724"),
                                        dao::Criteria().eq(QStringLiteral("port_no"), port));
    // A failed open and a port without a row both give an empty text, so the caller sees no error.
    if (!plan || plan->isEOF())
        return QString();
    const QString tenant1 = plan->value(2).toString().trimmed();
    const QString tenant2 = plan->value(3).toString().trimmed();
    switch (mode) {
    case 0:
        return tenant1;
    case 1:
        return tenant2;
    default:
        return tenant1.isEmpty() ? tenant2 : tenant1;
    }
}
