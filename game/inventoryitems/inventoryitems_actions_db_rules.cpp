// Reading an action's rules: its flags, costs and enumerations, its logic
// effects in their fixed order, its target groups, filter and units.
#include <algorithm>
#include <iterator>

#include "game/inventoryitems/internal/inventoryitems_action_readers.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"

namespace Game::UnitActions::xInternal {
namespace {

// A skill factor of at most this is no factor: the action keeps 1.
constexpr float kLeastSkillMod = 0.000001f;

// Exact, case-sensitive match against a small table whose size is deduced. Unknown text is no
// error here: the caller's fallback is answered, so "Heal" as a type gives None, not Heal.
template <class Enum, size_t N>
Enum Named(const string& text, const std::pair<const char*, Enum> (&names)[N], Enum otherwise)
{
    for (const auto& [name, value] : names)
        if (text == name)
            return value;
    return otherwise;
}

constexpr std::pair<const char*, ActionAlignment> kAlignments[] = {
    {"harm", ActionAlignment::Harm}, {"help", ActionAlignment::Help}, {"buff", ActionAlignment::Buff}};
constexpr std::pair<const char*, ActionType> kTypes[] = {{"attack", ActionType::Attack}, {"heal", ActionType::Heal}};
constexpr std::pair<const char*, ActionSkill> kSkills[] = {
    {"melee", ActionSkill::Melee}, {"missile", ActionSkill::Missile}, {"magic", ActionSkill::Magic}};
constexpr std::pair<const char*, ActionTargetGroup> kGroups[] = {{"self", ActionTargetGroup::Self},
                                                                 {"ally_unit", ActionTargetGroup::AllyUnit},
                                                                 {"ally_building", ActionTargetGroup::AllyBuilding},
                                                                 {"enemy_unit", ActionTargetGroup::EnemyUnit},
                                                                 {"enemy_building", ActionTargetGroup::EnemyBuilding}};

// The tags of every value of the node, each a string.
void ReadTags(const DXML::Node& node, std::vector<eTag>& tags)
{
    // Appends to what the list already holds; a node without values adds nothing.
    for (int i = 0; i < node.ValueCount(); ++i)
        tags.push_back(ActionTag(node.GetString(i)));
}

// The logic effects in their fixed order; false when they pass the capacity.
bool ReadLogicEffects(const DXML::Node& effects, ActionStaticData& data)
{
    // Gathered in a growing list first, because one entry can yield nine effects (damage, taunt,
    // theft, self heal, knockback, three perks, summon) while the description holds eight.
    std::vector<ActionLogicEffect> found;
    // Relies on data.type being read already. An action of type None gets no Damage effect, so
    // with every other effect present it still fits with eight.
    if (data.type == ActionType::Attack || data.type == ActionType::Heal)
        found.push_back({eTag(), 0.0f, 0, false, LogicEffectKind::Damage});
    // Presence alone counts for taunt, theft and knockback; their values are never read.
    if (effects.HasValue("taunt"))
        found.push_back({eTag(), 0.0f, 0, false, LogicEffectKind::Taunt});
    if (effects.HasValue("theft"))
        found.push_back({eTag(), 0.0f, 0, false, LogicEffectKind::Theft});
    // Here the value matters: it becomes the factor of the heal.
    if (effects.HasValue("healSelf"))
        found.push_back({eTag(), effects.GetFloat("healSelf"), 0, false, LogicEffectKind::HealSelf});
    if (effects.HasValue("knockback"))
        found.push_back({eTag(), 0.0f, 0, false, LogicEffectKind::Knockback});
    constexpr std::pair<const char*, LogicEffectKind> kPerks[] = {{"addPerk", LogicEffectKind::AddPerk},
                                                                  {"removePerk", LogicEffectKind::RemovePerk},
                                                                  {"addPerkSelf", LogicEffectKind::AddPerkSelf}};
    // Each key gives at most one effect, in the order of the table and not of the file.
    for (const auto& [key, kind] : kPerks)
        if (effects.HasValue(key))
            found.push_back({ActionTag(effects.GetString(key)), 0.0f, 0, false, kind});
    if (const DXML::Node* summon = effects.FindNode("Summon"))
        found.push_back({ActionTag(summon->GetString("name")), 0.0f, summon->GetInt("cap"),
                         summon->GetBool("removePets", false), LogicEffectKind::Summon});
    // Tested before anything is pushed, so on false the description's effect list is unchanged.
    if (found.size() > ActionStaticData::kMaxLogicEffects)
        return false;
    for (ActionLogicEffect& effect : found)
        data.logicEffects.TryPushBack(std::move(effect));
    return true;
}

}  // namespace

// Empty text becomes the default tag, which is what the rest of the code compares with to mean
// "none".
eTag ActionTag(const string& text) { return text.empty() ? eTag() : eTag(text); }

// Throws when the node is not an "Action"; the database's Read catches it and gives up the whole
// read.
void CheckActionEntry(const DXML::Node& entry)
{
    if (!entry.IsName("Action"))
        throw DXML::ENodeNameCheckFailed(entry, "Action");
}

// Fills the description in place, so after false or an exception it is half filled and must be
// dropped, as Read does with its local one. Values read without a second argument are required;
// the others fall back to the default given.
bool ReadActionRules(const DXML::Node& entry, ActionStaticData& data)
{
    CheckActionEntry(entry);
    data.name = ActionTag(entry.GetString("name"));
    data.ranged = entry.GetBool("ranged");
    data.trimDistance = entry.GetBool("trim_distance", false);
    data.manaCost = entry.GetFloat("mana_cost", 0.0f);
    data.coolDown = entry.GetFloat("cool_down", 0.0f);
    data.aoeRadius = entry.GetFloat("aoe_radius", 0.0f);
    data.rangeMod = entry.GetFloat("range_mod", 1.0f);
    data.missileVelocity = entry.GetFloat("missile_velocity", 13.0f);
    data.system = entry.GetBool("system", false);
    data.alignment = Named(entry.GetString("alignment"), kAlignments, ActionAlignment::Harm);
    data.type = Named(entry.GetString("type"), kTypes, ActionType::None);
    data.usedSkill = Named(entry.GetString("used_skill"), kSkills, ActionSkill::Melee);
    data.skillMod = entry.GetFloat("skill_mod", 1.0f);
    // A factor of 0 or below also ends up as 1, while 0.5 is kept.
    if (data.skillMod <= kLeastSkillMod)
        data.skillMod = 1.0f;
    data.minUnitLevel = entry.GetInt("minUnitLevel", data.minUnitLevel);
    // Any text but "self" means the target, although the description's own default is Self.
    data.location = entry.GetString("location") == "self" ? ActionLocation::Self : ActionLocation::Target;
    // Must come after the type, which decides on the Damage effect. The "Effects" node is required
    // even when it holds nothing.
    if (!ReadLogicEffects(entry.GetExistingNode("Effects"), data))
        return false;

    const DXML::Node& target = entry.GetExistingNode("Target");
    const DXML::Node& group = target.GetExistingNode("Group");
    for (int i = 0; i < group.ValueCount(); ++i) {
        // Unknown group names map to Never and are passed over, which keeps slot 0 false.
        // "ally_unit" sets slot 2, and naming it twice changes nothing more.
        const ActionTargetGroup named = Named(group.GetString(i), kGroups, ActionTargetGroup::Never);
        if (named != ActionTargetGroup::Never)
            data.targetGroups[int(named)] = true;
    }
    // Without a "Filter" node the list stays empty, which lets targets of any class fit.
    if (const DXML::Node* filter = target.FindNode("Filter"))
        ReadTags(*filter, data.filter);
    // Optional as well: without it no unit kind is listed for the action.
    if (const DXML::Node* units = entry.FindNode("Units"))
        ReadTags(*units, data.units);
    return true;
}

}  // namespace Game::UnitActions::xInternal
