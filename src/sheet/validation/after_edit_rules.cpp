/*
 * Builds one table, keyed by phase and sheet number, of the rules that run around the general
 * after-edit table, and looks up the edited cell in it. programRules() first lists sheets with
 * add(), some with a condition on the cell, and then passes the same table to the addRulesOf
 * functions. program() builds it once and hands out a const reference, and run() tells its caller
 * whether the cell was taken.
 */
#include "sheet/validation/after_edit_rules.h"

#include "sheet/sheet_context.h"
#include "sheet/validation/after_edit_check.h"
#include "sheet/validation/card_layout_rule.h"
#include "sheet/validation/numbering_plan_rule.h"
#include "sheet/validation/rules_100_299.h"
#include "sheet/validation/rules_300_499.h"
#include "sheet/validation/rules_500_699.h"
#include "sheet/validation/rules_700_719.h"
#include "sheet/validation/rules_730_799.h"
#include "sheet/validation/rules_800_829.h"
#include "sheet/validation/rules_830_899.h"
#include "sheet/validation/special_rules.h"
#include "shell/app_state.h"

namespace {

// Country code whose sheet 761 keeps its entries as typed.
constexpr int kCountryWithPlain761 = 13;

AfterEditRules programRules()
{
    using enum AfterEditPhase;
    // The listing comes before the addRulesOf calls because add() replaces a whole entry: run
    // after setRule(), it would drop the rule set there.
    AfterEditRules rules;

    // One line per family of rules; a sheet's rule goes into its line when
    // it is written. Before the table: these sheets are checked by their
    // own rules alone.
    rules.add(BeforeTable, {101, 222});
    rules.add(BeforeTable, {411, 426});
    rules.add(BeforeTable, {501, 607, 6011, 722, 723, 732, 733});
    // Other rows of 601 aren't taken in this phase, so run() returns false for row 10, say. The
    // phase is part of the key, which lets 601 have a second entry below for row 6.
    rules.add(BeforeTable, {601}, {},
              [](const AfterEditCheck& check) { return check.row == 3 || check.row >= 32; });
    rules.add(BeforeTable, {603, 606, 608, 609, 611, 612, 614, 615});
    rules.add(BeforeTable, {724});
    rules.add(BeforeTable, {702, 703, 708, 709, 714, 715, 718, 7091, 7092});
    rules.add(BeforeTable, {760});
    rules.add(BeforeTable, {801, 804, 805, 824, 826, 829, 8201, 8202});
    rules.add(BeforeTable, {834, 836, 838, 8301, 8311});
    rules.add(BeforeTable, {999});
    rules.add(BeforeTable, {848, 853, 8480});

    // After the table, for cells the table has a rule for. 102 has none:
    // listing it keeps the table's word final.
    rules.add(AfterTable, {102});
    rules.add(AfterTable, {112, 115, 217, 1151});
    rules.add(AfterTable, {301, 303, 306, 310, 316, 420, 430});
    rules.add(AfterTable, {512, 604, 605});
    rules.add(AfterTable, {601}, {}, [](const AfterEditCheck& check) { return check.row == 6; });
    rules.add(AfterTable, {707, 710, 711});
    rules.add(AfterTable, {761}, {}, [](const AfterEditCheck& check) {
        return check.context.state.gCountryCode != kCountryWithPlain761;
    });
    rules.add(AfterTable, {807, 8071});
    rules.add(AfterTable, {837, 8341, 8361, 8370});
    rules.add(AfterTable, {840, 854});
    rules.add(AfterTable, {7141, 841, 8372, 8450, 8451});
    addRulesOfNumberingPlan(rules);
    addRulesOfMmc500To699(rules);
    addRulesOfMmc700To719(rules);
    addRulesOfSpecialSheets(rules);
    addRulesOfMmc100To299(rules);
    addRulesOfMmc300To499(rules);
    addRulesOfMmc730To799(rules);
    addRulesOfMmc800To829(rules);
    addRulesOfMmc830To899(rules);
    addRulesOfCardLayout(rules);
    return rules;
}

} // namespace

const AfterEditRules& AfterEditRules::program()
{
    static const AfterEditRules rules = programRules();
    return rules;
}

void AfterEditRules::add(AfterEditPhase phase, std::initializer_list<int> mmcs, const Rule& rule,
                         const Condition& takes)
{
    for (const int mmc : mmcs)
        m_entries[{phase, mmc}] = Entry{rule, takes};
}

void AfterEditRules::setRule(AfterEditPhase phase, int mmc, const Rule& rule)
{
    // operator[] makes an entry for a sheet that isn't listed yet; having no condition, it takes
    // all the sheet's cells.
    m_entries[{phase, mmc}].rule = rule;
}

bool AfterEditRules::lists(AfterEditPhase phase, int mmc) const
{
    // Conditions are not asked: 601 counts as listed before the table whatever the row, though
    // run() takes only some rows.
    return m_entries.contains({phase, mmc});
}

bool AfterEditRules::run(AfterEditPhase phase, AfterEditCheck& check) const
{
    const auto found = m_entries.find({phase, check.mmc});
    if (found == m_entries.end())
        return false;
    const Entry& entry = found->second;
    // A condition that says no looks to the caller just like a sheet without an entry.
    if (entry.takes && !entry.takes(check))
        return false;
    // An entry without a rule still returns true, which is how a listed sheet claims its cells
    // while doing nothing to them.
    if (entry.rule)
        entry.rule(check);
    return true;
}
