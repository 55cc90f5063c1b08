// "Update behaviour": its variants and what its keywords do.
#include "game/triggerssystem/commands/commands_update_behaviour.h"

#include <vector>

#include "game/ai/ai_behaviour.h"
#include "game/extenders/extenders_extender.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/entity/entity_tags.h"

namespace Game::TriggerSystem {
namespace {

// Common last step of ByClass, ByTag and ByName. A unit without an AI::Behaviour extender is
// passed over before InZone is asked, so the zone test runs only for units that can take a
// strategy.
void Everyday(xEntity::eEntity* unit, const xHelper::eZone* zone)
{
    if (auto* behaviour = Extender<AI::Behaviour>(unit); behaviour && InZone(zone, unit))
        behaviour->SetStrategy(AI::kEveryday);
}

}  // namespace

// The literal carries its own opening brace. The arguments follow in the order of the parameter
// list (units, kingdom, zone), which has to stay the order ByClass takes them in.
void SC_UpdateBehaviourTypeClass::Store(xHelper::eCompiler& compiler) const
{
    Call(compiler, "{sc_everyday_behaviour_class");
}

void SC_UpdateBehaviourTypeClass::Export(string& text, const xRix::eValueInfo&) const
{
    text = "U: " + Value<BehaviourUnits>() + "; K: " + Value<BehaviourKingdom>() + "; Z: " + Value<BehaviourZone>();
}

void SC_UpdateBehaviourTypeTag::Store(xHelper::eCompiler& compiler) const { Call(compiler, "{sc_everyday_behaviour_tag"); }

void SC_UpdateBehaviourTypeTag::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<BehaviourTag>() + "; Z: " + Value<BehaviourZone>();
}

void SC_UpdateBehaviourTypeName::Store(xHelper::eCompiler& compiler) const
{
    Call(compiler, "{sc_everyday_behaviour_name");
}

void SC_UpdateBehaviourTypeName::Export(string& text, const xRix::eValueInfo&) const
{
    text = "N: " + Value<BehaviourName>() + "; Z: " + Value<BehaviourZone>();
}

// The numbers are the variants' places in OwnVariants and in the Owned calls of the header: 0 is
// Class, 1 is Tag, 2 is Name. The null entry ends the table.
const xEnumWithNames::eItem SC_UpdateBehaviour::kTypes[] = {{"raw", 0}, {"tag", 1}, {"name", 2}, {nullptr, 0}};

SC_UpdateBehaviour::SC_UpdateBehaviour() : VariantCommand(kTypes, "Update behaviour")
{
    // The closing 1 picks "tag" as the default, unlike the spawner and waypoint commands, which
    // pass 0.
    OwnVariants<SC_UpdateBehaviourTypeClass, SC_UpdateBehaviourTypeTag, SC_UpdateBehaviourTypeName>(1);
    SetHandler(kCheck, true);
}

const char* SC_UpdateBehaviour::IR_Id() const { return info.key; }

void SC_UpdateBehaviour::ByClass(const string& units, const string& kingdom, const string& zoneName)
{
    // Zone and kingdoms are looked up once, before the loops. "knight archer" with two kingdoms
    // then makes four UnitsOf searches, all sharing them.
    const xHelper::eZone* zone = FindZone(zoneName);
    const std::vector<KingdomDescriptor> kingdoms = KingdomsOf(kingdom);
    for (const string& prototype : SplitSet(units))
        for (const KingdomDescriptor& descriptor : kingdoms)
            for (xEntity::eEntity* unit : UnitsOf(descriptor, prototype))
                Everyday(unit, zone);
}

void SC_UpdateBehaviour::ByTag(const string& tag, const string& zoneName)
{
    const xHelper::eZone* zone = FindZone(zoneName);
    // The tag is put in lower case before the eTag is made, so "Raiders" and "raiders" pick the
    // same units.
    for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tag))))
        Everyday(entity, zone);
}

void SC_UpdateBehaviour::ByName(const string& name, const string& zoneName)
{
    // The zone is looked up only when the name gives an entity; with none, nothing is changed.
    if (xEntity::eEntity* entity = NamedEntity(name))
        Everyday(entity, FindZone(zoneName));
}

}  // namespace Game::TriggerSystem
