// A spell's description: reading it from its node, and its kinds' names.
#include "game/magic/magic_spell.h"

#include <algorithm>

#include "game/stdlib/stdlib_debug.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_value_types.h"

namespace Game::Magic {
namespace {

constexpr xDebug::eWhere kClassesWhere{"Magic/Spell", 1};

// Within 0 to 100; a value that is not a number is 0.
float Percent(const DXML::Node& block)
{
    // For example 150 becomes 100 and -5 becomes 0. The self-comparison below is false only for
    // NaN, which clamp would let through.
    const float percent = block.GetFloat("percent", 0.0f);
    return percent == percent ? std::clamp(percent, 0.0f, 100.0f) : 0.0f;
}

// All blocks of a spell write into the same effects, so when two set the same field the later one
// wins. A block of an unknown name is ignored.
void ReadBlock(const DXML::Node& block, Spell::Effects& effects)
{
    if (block.IsName("PerkBlock")) {
        effects.perk = eTag(block.GetString("perkName"));
    } else if (block.IsName("DamageBlock")) {
        // Damage is stored negative and healing positive in one field: a strength of 40 gives -40
        // here and 40 in a HealBlock. Without a type the damage kind stays as it was.
        effects.strength = -block.GetFloat("strength");
        if (block.HasValue("type"))
            effects.damageKind = DamageKindFromName(block.GetString("type"));
    } else if (block.IsName("HealBlock")) {
        effects.strength = block.GetFloat("strength");
    } else if (block.IsName("CollectMoneyOffPercent")) {
        effects.collectPercent = Percent(block);
    } else if (block.IsName("UnitSpawn")) {
        effects.unitSpawn = xEntity::xRaw::eId(block.GetString("name"));
        effects.liveTime = block.GetFloat("liveTime", 0.0f);
    } else if (block.IsName("BldMoneyPercentMulti")) {
        effects.goldMultiplier = Percent(block);
    }
}

// The first five values of the node, each a text, by position.
void ReadClasses(const DXML::Node* node, StackArray<eTag, Spell::kClasses>& classes)
{
    if (!node)
        return;
    // A node with fewer values yields a shorter list, and values past the limit are ignored
    // without a report. A missing node leaves the list untouched.
    const int count = std::min(node->ValueCount(), int(Spell::kClasses));
    for (int i = 0; i < count; ++i)
        classes.TryPushBack(eTag(node->GetString(i)), kClassesWhere);
}

xEntity::xRaw::eId RawAttr(const DXML::Node& node, const char* name)
{
    return xEntity::xRaw::eId(node.GetAttrString(name, string()));
}

}  // namespace

// The match is exact and case-sensitive. Anything else, including an empty or misspelled name,
// becomes Any.
eTargetKind TargetKindFromName(const string& name)
{
    if (name == "enemy")
        return eTargetKind::Enemy;
    if (name == "friend")
        return eTargetKind::Friend;
    if (name == "grave")
        return eTargetKind::Grave;
    if (name == "caster")
        return eTargetKind::Caster;
    return eTargetKind::Any;
}

// The inverse of TargetKindFromName: each name returned here reads back as the same kind, "any"
// through that function's fallback.
const char* TargetKindName(eTargetKind kind)
{
    switch (kind) {
    case eTargetKind::Enemy:
        return "enemy";
    case eTargetKind::Friend:
        return "friend";
    case eTargetKind::Grave:
        return "grave";
    case eTargetKind::Caster:
        return "caster";
    default:
        return "any";
    }
}

// Only these two upper-case names are recognised; every other text counts as Magic.
eDamageKind DamageKindFromName(const string& name)
{
    if (name == "HANDTOHAND")
        return eDamageKind::HandToHand;
    if (name == "DISTANCE")
        return eDamageKind::Distance;
    return eDamageKind::Magic;
}

Spell::~Spell() = default;

// Takes the identity, cost and graphics from attributes, and the flags, blocks and class lists
// from child nodes. Missing attributes fall back to empty text or 0.
void Spell::Read(const DXML::Node& node)
{
    name = eTag(node.GetAttrString("name", string()));
    school = node.GetAttrString("school", string());
    icon = node.GetAttrString("icon", string());
    costMoney = node.GetAttrInt("cost_money", 0);
    playerSpellGfx = RawAttr(node, "player_spell_gfx");
    cursorCastGfx = RawAttr(node, "cursor_cast_gfx");
    targetGfx = RawAttr(node, "target_gfx");
    // Without conditions: an Any-target point spell without cool-down.
    if (const DXML::Node* conditions = node.FindNode("conditions")) {
        // A conditions node without a target attribute gives the empty name, hence Any.
        target = TargetKindFromName(conditions->GetAttrString("target", string()));
        area = conditions->GetAttrFloat("area", 0.0f);
        culldownTime = conditions->GetAttrFloat("culldownTime", 0.0f);
    }
    special = node.GetBool("special", false);
    // Must be read before local, whose default it is: an instant spell with no local value becomes
    // local, and one that says false stays non-local.
    instant = node.GetBool("instant", false);
    // An instant spell is local unless it says otherwise.
    local = node.GetBool("local", instant);
    if (node.HasValue("invention"))
        invention = eTag(node.GetString("invention"));
    if (const DXML::Node* blocks = node.FindNode("Blocks"))
        for (int i = 0; i < blocks->GetNodeCount(); ++i)
            ReadBlock(blocks->GetNode(i), effects);
    ReadClasses(node.FindNode("cost_dependees"), costDependees);
    // The node is looked up by this exact spelling, which has to agree with the data files.
    ReadClasses(node.FindNode("fliter"), filter);
}

// The name is the one thing a spell must have; Read leaves it empty when the attribute is missing.
void Spell::Validate() const
{
    Assert(!name.empty());
}

}  // namespace Game::Magic
