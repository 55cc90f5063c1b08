// Reading a perk's effect slot, and the kinds list of "imunity2perks".
#include "game/magic/magic_perk_effect.h"

#include "game/stdlib/stdlib_stack_array.h"
#include "game/world/world_effect_tags.h"
#include "game/xml/xml_node.h"

namespace Game {
namespace {

// Turns a perk's XML node into an effect slot whose parameters are ready to use. Read takes the
// kind first and then fetches just the parameters that kind has. Fill must run before Read meets a
// perk immunity, because the blocked kind is a pointer into the shared kinds list. The text
// pointers likewise lead into the document, which must outlive the slots.
constexpr float kLeastFactor = 0.01f;
constexpr float kMostSpeed = 5.0f;
constexpr float kMostVisor = 50.0f;

// Process-wide: filled by the perks database's load, read by the slots
// that point into it.
StackArray<eTag, PerkEffectKinds::kCount>& Kinds()
{
    static StackArray<eTag, PerkEffectKinds::kCount> kinds;
    return kinds;
}

float Clamp(float value, float most)
{
    // Not-a-number takes the least, as a value below it.
    if (!(value >= kLeastFactor))
        return kLeastFactor;
    // A speed of 7 comes out as 5 and a speed of 0 as 0.01; values on either bound pass unchanged.
    return value > most ? most : value;
}

// The value's text when the node has it and it is not empty.
const char* Text(const DXML::Node& node, const char* name)
{
    if (!node.HasValue(name))
        return nullptr;
    // Bound by reference because the returned pointer must lead into the node's own string, not
    // into a local copy.
    const string& text = node.GetString(name);
    return text.empty() ? nullptr : text.c_str();
}

}  // namespace

void PerkEffectKinds::Fill()
{
    const EffectTags& t = EffectTags::Get();
    // The order is fixed, so filling the list again puts each kind back at its old address and
    // pointers from an earlier load still name the same kind.
    const eTag* order[kCount] = {&t.meleeResistance,     &t.meleeSkill,   &t.missileResistance,  &t.missileSkill,
                                 &t.magicResistance,     &t.magicSkill,   &t.healthChange,       &t.manaChange,
                                 &t.immunityToPerks,     &t.immunityToSpecials, &t.immunityToKnockback,
                                 &t.resurrect,           &t.speed,        &t.roots,              &t.kicked,
                                 &t.taunted,             &t.knockback,    &t.petrify,            &t.stun,
                                 &t.visor,               &t.tagName,      &t.immunityToTags,     &t.fearless};
    auto& kinds = Kinds();
    kinds.clear();
    for (const eTag* kind : order)
        kinds.TryPushBack(*kind);
}

const eTag* PerkEffectKinds::Find(const char* text)
{
    if (!text || !*text)
        return nullptr;
    // The text becomes a tag so that it can be compared with the entries. An unlisted name gives
    // null, which a slot takes as blocking every effect.
    const eTag wanted(text);
    for (const eTag& kind : Kinds())
        if (kind == wanted)
            return &kind;
    return nullptr;
}

size_t PerkEffectKinds::Size() { return Kinds().size(); }

float ClampSpeedFactor(float value) { return Clamp(value, kMostSpeed); }
float ClampVisorFactor(float value) { return Clamp(value, kMostVisor); }

const eTag& PerkEffect::DummyKind() { return EffectTags::Get().dummy; }

void ResetToDummy(eTag& field)
{
    const eTag& dummy = PerkEffect::DummyKind();
    if (field != dummy)
        field = dummy;
}

void PerkEffect::Read(const DXML::Node& node)
{
    const EffectTags& t = EffectTags::Get();
    *this = PerkEffect();
    // The slot has just been set back to its defaults, so nothing from an earlier read survives
    // into the new kind.
    kind = eTag(node.GetString("type"));
    const eTag* valued[] = {&t.meleeResistance, &t.meleeSkill, &t.missileResistance, &t.missileSkill,
                            &t.magicResistance, &t.magicSkill, &t.healthChange,      &t.manaChange};
    for (const eTag* tag : valued)
        if (kind == *tag) {
            // A missing value means 0 here and the number is not clamped, whereas speed and visor
            // default to a factor of 1.
            value = node.GetFloat("value", 0.0f);
            return;
        }
    if (kind == t.fx) {
        text = Text(node, "headFX");
        rootFx = Text(node, "rootFX");
    } else if (kind == t.immunityToPerks) {
        // The temporary string lives only until the end of this statement; that is enough, since
        // Find returns an entry of the list and not the text.
        blockedKind = PerkEffectKinds::Find(node.GetString("typeName", string()).c_str());
    } else if (kind == t.speed) {
        value = ClampSpeedFactor(node.GetFloat("value", 1.0f));
    } else if (kind == t.visor) {
        value = ClampVisorFactor(node.GetFloat("value", 1.0f));
    } else if (kind == t.tagName || kind == t.immunityToTags) {
        text = Text(node, "tag");
    }
}

}  // namespace Game
