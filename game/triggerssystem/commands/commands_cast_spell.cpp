// "Cast spell": its summaries, checks and what its keywords do.
#include "game/triggerssystem/commands/commands_cast_spell.h"

#include <vector>

#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/magic/magic_spell.h"
#include "game/magic/magic_spell_book.h"
#include "game/magic/magic_spell_cast.h"
#include "game/magic/magic_spell_cast_context.h"
#include "game/triggerssystem/commands/commands_entity_walks.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "game/world/world_trigger_utils.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_script_values.h"
#include "scene/entity/entity_spawn.h"
#include "scene/helper/helper_zone.h"

namespace Game::TriggerSystem {
namespace {

// The name is looked up in lower case. The result may be null, which Cast and ByZones test before
// using it.
const Magic::Spell* SpellOf(const string& name)
{
    return Magic::SpellBook::FindSpellDescription(eTag(Utility::ToLower(name)));
}

// The zone is optional for the name and tag variants, so an empty one brings no warning.
void WarnOfZone(const string& zone)
{
    if (!zone.empty())
        WarnIfNoZone(zone, "spell cast", "");
}

}  // namespace

// The numbers are positions in the list that the constructor passes to Variants, so the two orders
// must agree.
const xEnumWithNames::eItem SC_CastSpell::kTypes[] = {
    {"name", 0}, {"tag", 1}, {"zone", 2}, {"script", 3}, {nullptr, 0}};

void SC_SpellCastTypeName::Export(string& text, const xRix::eValueInfo&) const
{
    text = "N: " + Value<CastName>() + "; S: " + Value<CastUnitSpell>() + "; Z: " + Value<CastZone>();
}

void SC_SpellCastTypeName::Check() { WarnOfZone(Value<CastZone>()); }

void SC_SpellCastTypeTag::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<CastTag>() + "; S: " + Value<CastUnitSpell>() + "; Z: " + Value<CastZone>();
}

void SC_SpellCastTypeTag::Check() { WarnOfZone(Value<CastZone>()); }

void SC_SpellCastTypeZones::Export(string& text, const xRix::eValueInfo&) const
{
    text = "S: " + Value<CastZoneSpell>() + "; Z: " + Value<CastZones>();
}

// Unlike the other checks, this one changes the parameter, taking out the zones that are not
// found. If "lost" is missing among ford, lost and hill, the value becomes "ford hill ", trailing
// space included. When no zone is found it becomes empty, and ByZones then does nothing.
void SC_SpellCastTypeZones::Check()
{
    string kept;
    for (const string& id : SplitSet(Value<CastZones>())) {
        if (FindZone(id)) {
            kept += id + " ";
            continue;
        }
        ConsoleLine("<Spell cast> trigger command warning: Can't find zone <" + id + "> in mission zones.");
        ConsoleLine("Zone name <" + id + "> has been deleted from <spell cast> params");
    }
    Value<CastZones>() = kept;
}

void SC_SpellCastTypeScript::Export(string& text, const xRix::eValueInfo&) const
{
    // No zone is shown, as the target is the entity of the script context.
    text = "S: " + Value<CastUnitSpell>();
}

SC_CastSpell::SC_CastSpell() : VariantCommand(kTypes, "Cast spell")
{
    Variants({&name, &tag, &zones, &script}, 0);
    SetHandler(kCheck, true);
}

const char* SC_CastSpell::IR_Id() const { return info.key; }

// Applies the spell to the context's targets first, then spawns its effect at the context's point.
// CastOn and ByZones both end here, and an unknown spell does nothing.
void SC_CastSpell::Cast(const string& spell, const Magic::SpellCastContext& context)
{
    const Magic::Spell* description = SpellOf(spell);
    if (!description)
        return;
    description->Cast(context, nullptr);
    // A spell without an effect spawns nothing, rather than asking the
    // scene to spawn no prototype.
    if (description->playerSpellGfx.Valid())
        xEntity::eSpawn(description->playerSpellGfx).Manager(xScene::MT_GAME).Position(context.point);
}

void SC_CastSpell::CastOn(xEntity::eEntity* entity, const string& spell)
{
    // Asked at the moment of the cast, since an earlier cast of the same ByTag may have killed
    // this entity.
    if (!IsAlive(entity))
        return;
    // The spell is cast for the current player's kingdom, with the entity as the one target and
    // its position as the point of the effect.
    Magic::SpellCastContext context(GetCurrentPlayerKingdom(), 0, entity->Position());
    context.targets.push_back(entity);
    Cast(spell, context);
}

// The zone is a filter here, not a place: the spell lands where the entity stands.
void SC_CastSpell::ByName(const string& name, const string& spell, const string& zone)
{
    xEntity::eEntity* entity = NamedEntity(name);
    if (entity && InZone(FindZone(zone), entity))
        CastOn(entity, spell);
}

// Each living entity gets a cast and an effect of its own, so three of them mean three casts.
void SC_CastSpell::ByTag(const string& tag, const string& spell, const string& zone)
{
    // Gathered first: a cast that kills changes the lists of the scene.
    for (xEntity::eEntity* entity : TaggedEntities(tag, FindZone(zone)))
        CastOn(entity, spell);
}

void SC_CastSpell::ByZones(const string& spell, const string& zones)
{
    const std::vector<string> ids = SplitSet(zones);
    if (ids.empty())
        return;
    // One zone is drawn at random: of three ids, a draw of 7 takes index 1. An empty list has to
    // be ruled out before the remainder is taken. If the drawn zone is missing, no other is tried.
    const xHelper::eZone* zone = FindZone(ids[xRnd::randomizer->Next() % ids.size()]);
    const Magic::Spell* description = SpellOf(spell);
    if (!zone || !description)
        return;
    Magic::SpellCastContext context(GetCurrentPlayerKingdom(), 0, zone->Position());
    // Targets are gathered around the zone's position by the spell's own area, not by the extent
    // of the zone. When nobody is found the spell is still cast, with no targets.
    Magic::GatherEntitiesInArea(context.point, description->area, context.targets);
    Cast(spell, context);
}

// Goes through CastOn like the name and tag variants, so a dead context entity is left alone.
void SC_CastSpell::ByScript(const string& spell) { CastOn(xEntity::ScriptContextEntity(), spell); }

}  // namespace Game::TriggerSystem
