#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <utility>

class AfterEditCheck;

/// Where a sheet's own rule runs: before the AfterEdit table, in place of
/// it, or after it.
enum class AfterEditPhase
{
    BeforeTable,
    AfterTable
};

/// The after-edit rules written per MMC, by MMC and phase. A sheet listed
/// here takes its cells in its phase even while its rule is still to come:
/// a sheet listed before the table never reaches the table.
class AfterEditRules
{
public:
    using Rule = std::function<void(AfterEditCheck& check)>;
    using Condition = std::function<bool(const AfterEditCheck& check)>;

    /// The program's rules.
    static const AfterEditRules& program();

    /// Lists sheets in a phase, with the rule they share (none: the check
    /// ends there, accepted) and the cells it takes (none: all).
    void add(AfterEditPhase phase, std::initializer_list<int> mmcs, const Rule& rule = {},
             const Condition& takes = {});
    /// Replaces the rule of a listed sheet, keeping the cells it takes.
    void setRule(AfterEditPhase phase, int mmc, const Rule& rule);
    bool lists(AfterEditPhase phase, int mmc) const;

    /// Runs the rule that takes the check's cell in the phase; false when
    /// the phase has none for it.
    bool run(AfterEditPhase phase, AfterEditCheck& check) const;

private:
    struct Entry
    {
        Rule rule;
        Condition takes;
    };
    std::map<std::pair<AfterEditPhase, int>, Entry> m_entries;
};
