#include "sheet/validation/key_feature_entry.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include <QStringList>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/text/conversions.h"
#include "sheet/cell_checks.h"
#include "sheet/cell_selection.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_services.h"
#include "sheet/validation/after_edit_check.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

// The key features are the item rows of this pseudo-MMC below id 320.
constexpr int kFeatureItems = 7223;
constexpr int kFirstKeySet = 320;
// The code of a name no applicable feature carries.
constexpr int kNoFeature = 255;

constexpr int kFeatureCol = 1;
constexpr int kExtensionCol = 2;

constexpr int kKeyFeatureEntryRangeFrom = 2025;
constexpr int kKeyFeatureEntryRangeTo = 2026;
constexpr int kKeyFeatureEntryRangeEnd = 2027;
constexpr int kKeyFeatureEntryRangeTitle = 2028;

// ---- What each feature allows, by system kind ------------------------------

// System kinds as inclusive spans; no span is every kind.
struct KindSpan
{
    int first;
    int last;
};
using Kinds = std::vector<KindSpan>;

bool kindIn(const Kinds& kinds, int kind)
{
    return kinds.empty() || std::ranges::any_of(kinds, [kind](const KindSpan& span) {
               return kind >= span.first && kind <= span.last;
           });
}

const Kinds kEveryKind;
const Kinds kSmallKinds = {{17, 18}};
const Kinds kLargeKinds = {{5, 8}, {34, 37}};

// Features that may stand on several keys of a sheet; any other feature
// stands on one key at most.
struct MultiKeyFeatures
{
    Kinds kinds;
    std::vector<int> codes;
};

const std::vector<MultiKeyFeatures>& multiKeyFeatures()
{
    static const std::vector<MultiKeyFeatures> table = {
        {kSmallKinds, {0,  8,  10, 11, 16, 17, 22, 23,  27,  36,  39,
                       43, 52, 55, 70, 81, 82, 87, 200, 201, 202, 203}},
        {kEveryKind, {0,  8,  10, 11, 16, 17, 22, 23, 27,  36,  39,  43,  52,  55, 73,
                      74, 85, 86, 87, 92, 94, 97, 99, 121, 128, 200, 201, 202, 203}},
    };
    return table;
}

bool mayStandOnSeveralKeys(int systemKind, int code)
{
    for (const MultiKeyFeatures& entry : multiKeyFeatures())
        if (kindIn(entry.kinds, systemKind))
            return std::ranges::find(entry.codes, code) != entry.codes.end();
    return false;
}

enum class Extension
{
    Free,     // no rule of its own: only the pair test
    Range,    // first..second
    UpToLast, // 1..the highest key number of the sheet
    Kind,     // a number of kind `first`
    Cleared,  // the feature takes no extension
    Feature39,
};

struct ExtensionRule
{
    std::vector<int> codes;
    Kinds kinds;
    Extension how;
    int first = 0;
    int second = 0;
};

// The first row naming the code for the system kind decides; a code no row
// names takes no extension.
const std::vector<ExtensionRule>& extensionRules()
{
    using enum Extension;
    static const Kinds kinds43 = {{1, 4}, {9, 21}, {30, 33}};
    static const std::vector<ExtensionRule> table = {
        {{0}, kEveryKind, Range, 0, 999},
        {{8}, kEveryKind, Range, 1, 4},
        {{10}, kEveryKind, UpToLast},
        {{11, 16}, kEveryKind, Free},
        {{17}, kEveryKind, Kind, 17},
        {{22}, kEveryKind, Kind, 600},
        {{23}, kLargeKinds, Range, 1, 99},
        {{23}, kEveryKind, Range, 1, 20},
        {{27, 36, 52}, kEveryKind, Range, 0, 9},
        {{39}, kEveryKind, Feature39},
        {{43}, kLargeKinds, Range, 0, 30},
        {{43}, kinds43, Range, 0, 20},
        {{43}, kEveryKind, Free},
        {{55}, kEveryKind, Kind, 55},
        {{70}, kSmallKinds, Kind, 200},
        {{70}, kEveryKind, Free},
        {{73, 74}, kSmallKinds, Cleared},
        {{73, 74}, kEveryKind, Kind, 74},
        {{81}, kSmallKinds, Kind, 600},
        {{81}, kEveryKind, Free},
        {{82}, kSmallKinds, Kind, 87},
        {{82}, kEveryKind, Free},
        {{85}, kSmallKinds, Cleared},
        {{85}, kEveryKind, Kind, 200},
        {{86}, kSmallKinds, Cleared},
        {{86}, kEveryKind, Kind, 600},
        {{87, 92}, kEveryKind, Kind, 87},
        {{94}, kEveryKind, Range, 1, 6},
        {{97}, kEveryKind, Kind, 207},
        {{99}, kEveryKind, Kind, 110},
        {{121}, kEveryKind, Kind, 35},
        {{128}, kEveryKind, Range, 0, 49},
        {{200}, kEveryKind, Kind, 200},
        {{201}, kEveryKind, Kind, 400},
        {{202}, kEveryKind, Kind, 600},
        {{203}, kEveryKind, Kind, 420},
    };
    return table;
}

ExtensionRule extensionRuleOf(int systemKind, int code)
{
    for (const ExtensionRule& rule : extensionRules())
        if (std::ranges::find(rule.codes, code) != rule.codes.end() &&
            kindIn(rule.kinds, systemKind))
            return rule;
    return {{code}, kEveryKind, Extension::Cleared};
}

// Features 11 and 16 lose the key altogether when their pair is taken.
bool dropsKeyOnPair(int code)
{
    return code == 11 || code == 16;
}

// ---- The feature rows ---------------------------------------------------------

struct Feature
{
    int code = 0;
    QString name; // trimmed
};

// The applicable features, in table order.
std::vector<Feature> applicableFeatures(AfterEditCheck& check)
{
    std::vector<Feature> features;
    dao::Recordset rows = check.context.info.rows(QStringLiteral("item_info"),
                                                  dao::Criteria()
                                                      .eq(QStringLiteral("mmc_no"), kFeatureItems)
                                                      .lt(QStringLiteral("id"), kFirstKeySet));
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext())
        if (rowApplies(check.context.state, rows))
            features.push_back({rows.value(QStringLiteral("id")).toInt(),
                                rows.value(QStringLiteral("name")).toString().trimmed()});
    return features;
}

bool sameKeyName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The code of the first applicable feature carrying the name.
int codeOf(const std::vector<Feature>& features, const QString& name)
{
    for (const Feature& feature : features)
        if (sameKeyName(feature.name, name))
            return feature.code;
    return kNoFeature;
}

// A name of letters only; anything else asks for every feature.
bool lettersOnly(const QString& text)
{
    return std::ranges::all_of(
        text, [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); });
}

// The names a typed text stands for: those equal to it (without regard to
// case), else those beginning with it, else all; "?" stands for all. Sorted
// by name.
QStringList namesFor(const std::vector<Feature>& features, const QString& typed)
{
    const bool all = typed == u"?";
    QStringList names;
    if (!all)
        for (const Feature& feature : features)
            if (sameKeyName(feature.name, typed))
                names << feature.name;
    if (names.isEmpty())
        for (const Feature& feature : features)
            if (all ? !feature.name.isEmpty() : feature.name.startsWith(typed, Qt::CaseInsensitive))
                names << feature.name;
    if (names.isEmpty())
        for (const Feature& feature : features)
            names << feature.name;
    names.sort(Qt::CaseInsensitive);
    return names;
}

// ---- Column 1: the feature ------------------------------------------------------

void enterFeature(AfterEditCheck& check)
{
    const std::vector<Feature> features = applicableFeatures(check);
    const QString typed = lettersOnly(check.text) ? check.text : QStringLiteral("?");
    const QString typedCapitals = typed.toUpper();

    QString chosen;
    QStringList offered;
    for (const QString& name : namesFor(features, typed)) {
        if (name == typedCapitals)
            chosen = typedCapitals;
        else
            offered << name;
    }
    if (chosen.isEmpty()) {
        offered.removeDuplicates();
        // Not one feature applies to this file: there is nothing to offer.
        if (offered.isEmpty() || !check.services.cellPicker) {
            check.refuse();
            return;
        }
        QString gCellSelectionText;
        const std::optional<QString> picked =
            offerCellValues(*check.services.cellPicker, offered, gCellSelectionText);
        if (!picked) {
            check.refuse();
            return;
        }
        chosen = *picked;
    }

    const int code = codeOf(features, chosen);
    if (!mayStandOnSeveralKeys(check.context.state.gSystemKind, code)) {
        const Grid& grid = check.grid();
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
            if (r != check.row && sameKeyName(check.cell(r, kFeatureCol), chosen)) {
                check.refuseAsDuplicate();
                return;
            }
        }
    }
    // A new feature drops the old one's extension, even one stored behind
    // a blank cell.
    if (check.context.form.edit.gOldCellText != chosen)
        check.clearCell(check.row, kExtensionCol);
    check.setCell(check.row, kFeatureCol, chosen);
    check.text = chosen;
}

// ---- Column 2: the extension ------------------------------------------------------

// Feature 39 takes 0 to 999 where the system knows the long form, and
// otherwise 0 to 49 or 500 to 999.
void checkFeature39(AfterEditCheck& check)
{
    const AppState& state = check.context.state;
    const int kind = state.gSystemKind;
    const int version = state.gDbVersion;
    const bool longForm = (kind >= 5 && kind <= 8 &&
                           ((version >= 206 && state.gCountryCode != 1) ||
                            (version >= 301 && state.gCountryCode == 1))) ||
                          (kind >= 30 && kind <= 37 && version >= 206 && state.gMmc860Field25);
    if (longForm) {
        check.refuseOutsideRange(0, 999);
        return;
    }
    const double value = TextConv::leadingNumber(check.text);
    if ((value >= 0 && value <= 49) || (value >= 500 && value <= 999))
        return;
    const QString message = check.langText(kKeyFeatureEntryRangeFrom) + QStringLiteral(" 0 ") +
                            check.langText(kKeyFeatureEntryRangeTo) + QStringLiteral(" 49 ,") +
                            QStringLiteral(" 500 ") + check.langText(kKeyFeatureEntryRangeTo) +
                            QStringLiteral(" 999") + check.langText(kKeyFeatureEntryRangeEnd);
    check.context.ui.messages().inform(message, check.langText(kKeyFeatureEntryRangeTitle),
                                       UserMessages::Icon::Critical);
    check.refuse();
}

void applyExtensionRule(AfterEditCheck& check, const ExtensionRule& rule)
{
    switch (rule.how) {
    case Extension::Free:
        break;
    case Extension::Range:
        check.refuseOutsideRange(rule.first, rule.second);
        break;
    case Extension::UpToLast: {
        const Grid& grid = check.grid();
        check.refuseOutsideRange(1, wholeNumberOf(grid.TextMatrix(grid.Rows() - 1, 0)));
        break;
    }
    case Extension::Kind:
        if (check.services.CheckNumberOfKind)
            check.services.CheckNumberOfKind(check.context, rule.first, check.text);
        break;
    case Extension::Cleared:
        check.setCell(check.row, kExtensionCol, QString());
        check.text.clear();
        break;
    case Extension::Feature39:
        checkFeature39(check);
        break;
    }
}

void enterExtension(AfterEditCheck& check)
{
    const int code = codeOf(applicableFeatures(check), check.cell(check.row, kFeatureCol));
    applyExtensionRule(check, extensionRuleOf(check.context.state.gSystemKind, code));
    // A refused extension is back to its old text; testing that again
    // would refuse twice and could take the key's feature with it.
    if (!check.valid())
        return;

    const QString feature = check.cell(check.row, kFeatureCol);
    const QString extension = check.cell(check.row, kExtensionCol);
    const Grid& grid = check.grid();
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        const QString otherExtension = check.cell(r, kExtensionCol);
        if (r == check.row || otherExtension.isEmpty())
            continue;
        if (check.cell(r, kFeatureCol) == feature && otherExtension == extension) {
            check.refuseAsDuplicate();
            if (dropsKeyOnPair(code)) {
                check.setCell(check.row, kFeatureCol, QString());
                check.setCell(check.row, kExtensionCol, QString());
            }
            return;
        }
    }
}

} // namespace

void CheckKeyFeatureEntry(AfterEditCheck& check)
{
    if (check.col == kFeatureCol)
        enterFeature(check);
    else if (check.col == kExtensionCol)
        enterExtension(check);
}
