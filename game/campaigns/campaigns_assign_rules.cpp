// The level-complete assignment rules: reading, writing, checks, rebasing.
#include "game/campaigns/campaigns_assign_rules.h"

#include <initializer_list>

#include "game/campaigns/campaigns_record_parts.h"
#include "game/campaigns/internal/campaigns_link_checks.h"
#include "game/campaigns/internal/campaigns_record_io.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"

namespace Campaigns {

namespace {

using RecordIo::Intern;

// Moves the level-complete rules between XML nodes and a flat record whose texts are references
// into the campaign's character pool. Load fills a local record, with LoadRules reading both
// assignment lists, and assigns it to the object only at the end; Store and StoreRules write the
// same data back. When the campaign's bytes are copied elsewhere, Rebase has to shift the
// references before ValidateLinks can find them in the new pool. A new text field therefore needs
// a place in Load, Store and Rebase.
void LoadRules(const DXML::Node& list, CharPool& pool,
               Game::StackArray<OnCompleteAssignRules::AssignRule, OnCompleteAssignRules::kMaxRules>& rules)
{
    rules.CheckReserve(size_t(list.GetNodeCount()));
    rules.clear();
    for (int i = 0; i < list.GetNodeCount(); ++i) {
        const DXML::Node& child = list.GetNode(i);
        OnCompleteAssignRules::AssignRule rule;
        rule.name = Intern(pool, child.GetString("name"));
        rule.corpse = Intern(pool, child.GetString("corpse"));
        if (rule.name.IsEmpty())
            throw DXML::DXMLException("Empty unit names are not available");
        if (rule.corpse.IsEmpty())
            throw DXML::DXMLException("Empty corpses for assign units are not available");
        RecordIo::Append(rules, rule);
    }
}

void StoreRules(DXML::Node& list, const char* childName,
                const Game::StackArray<OnCompleteAssignRules::AssignRule, OnCompleteAssignRules::kMaxRules>& rules)
{
    // Emptied first, so storing twice into the same node does not double the rules.
    list.Clear();
    for (const OnCompleteAssignRules::AssignRule& rule : rules) {
        DXML::Node& child = list.AddNode(childName);
        child.AddString("name", RecordIo::Text(rule.name));
        child.AddString("corpse", RecordIo::Text(rule.corpse));
    }
}

} // namespace

void OnCompleteAssignRules::Load(const DXML::Node& node, CharPool& pool)
{
    // Read into a copy: a refused node leaves the record as it was.
    OnCompleteAssignRules read;
    // Any DXMLException raised in this block, those of LoadRules included, leaves with the one
    // prefix. Only the record is held back on failure: texts interned before the throw stay in the
    // pool.
    try {
        if (!node.IsName("OnLevelComplete"))
            throw DXML::ENodeNameCheckFailed(node, "OnLevelComplete");
        read.assignAllUnitsCorpse = Intern(pool, node.GetString("assignAllUnitsCorpse"));
        read.assignAllMoneyCorpse = Intern(pool, node.GetString("assignAllMoneyCorpse"));
        read.assignAllArtefactsCorpse = Intern(pool, node.GetString("assignAllArtefactsCorpse"));
        // The crown is optional, so its presence is tested first; without the value the reference
        // keeps its default.
        if (node.HasValue("openCrown"))
            read.openCrown = Intern(pool, node.GetString("openCrown"));
        // Units and money must have a destination. The artefacts' corpse is left out of these
        // tests because it may be empty.
        if (read.assignAllUnitsCorpse.IsEmpty())
            throw DXML::DXMLException("Empty corpse names are not available");
        if (read.assignAllMoneyCorpse.IsEmpty())
            throw DXML::DXMLException("Destination corpse for money transfer not set");
        // Both assignment lists are fetched without a HasNode test, whereas ShowLevels below may
        // be absent and then leaves the level list empty.
        LoadRules(node.GetExistingNode("AssignUnits"), pool, read.assignUnits);
        LoadRules(node.GetExistingNode("AssignArtefacts"), pool, read.assignArtefacts);
        if (node.HasNode("ShowLevels")) {
            const DXML::Node& levels = node.GetNode("ShowLevels");
            read.showLevels.CheckReserve(size_t(levels.ValueCount()));
            RecordIo::AppendStrings(levels, pool, read.showLevels);
        }
    } catch (const DXML::DXMLException& e) {
        throw DXML::DXMLException("Level complete assign rules loading failed:\n", e);
    }
    *this = read;
}

void OnCompleteAssignRules::Store(DXML::Node& node) const
{
    // The name is checked before the first write, as Load accepts no other node name.
    node.CheckName("OnLevelComplete");
    RecordIo::SetString(node, "assignAllUnitsCorpse", assignAllUnitsCorpse);
    RecordIo::SetString(node, "assignAllMoneyCorpse", assignAllMoneyCorpse);
    RecordIo::SetString(node, "assignAllArtefactsCorpse", assignAllArtefactsCorpse);
    RecordIo::SetString(node, "openCrown", openCrown);
    StoreRules(node.GetOrAddNode("AssignUnits"), "Unit", assignUnits);
    StoreRules(node.GetOrAddNode("AssignArtefacts"), "Artefact", assignArtefacts);
    // Taken as it stands: the level names are appended to what it holds.
    DXML::Node& levels = node.GetOrAddNode("ShowLevels");
    for (const StdLib::RefString& level : showLevels)
        levels.AddString("name", RecordIo::Text(level));
}

void OnCompleteAssignRules::ValidateLinks(const CharPool& pool) const
{
    // The usual case ends with this one call. The asserts below run only after a failure and show
    // which reference is at fault.
    if (LinkChecks::RulesHold(*this, LinkChecks::PoolRange(pool)))
        return;
    // Something fails: every check again, each asserted.
    Assert(pool.IsIn(assignAllUnitsCorpse));
    Assert(pool.IsIn(assignAllMoneyCorpse));
    Assert(pool.IsIn(assignAllArtefactsCorpse));
    for (const auto* rules : {&assignUnits, &assignArtefacts})
        for (const AssignRule& rule : *rules) {
            Assert(pool.IsIn(rule.name));
            Assert(pool.IsIn(rule.corpse));
        }
    for (const StdLib::RefString* nameIter = showLevels.begin(); nameIter != showLevels.end(); ++nameIter)
        Assert(pool.IsIn(*nameIter));
}

// The distance is the new address minus the old one. If the record and its pool move from 1000 to
// 5000, d is 4000 and a text at 1200 is found at 5200. Run it once for each move, since a second
// run would shift the references out of the pool again.
void OnCompleteAssignRules::Rebase(ptrdiff_t d)
{
    Campaigns::Rebase(assignAllUnitsCorpse, d);
    Campaigns::Rebase(assignAllMoneyCorpse, d);
    Campaigns::Rebase(assignAllArtefactsCorpse, d);
    // The loop goes through pointers to the two lists, so the record's own rules are changed and
    // not copies of them.
    for (auto* rules : {&assignUnits, &assignArtefacts})
        for (AssignRule& rule : *rules) {
            Campaigns::Rebase(rule.name, d);
            Campaigns::Rebase(rule.corpse, d);
        }
    for (StdLib::RefString& level : showLevels)
        Campaigns::Rebase(level, d);
    // The asserts in ValidateLinks pass over the crown, so a crown left unmoved would not show up
    // there.
    Campaigns::Rebase(openCrown, d);
}

} // namespace Campaigns
