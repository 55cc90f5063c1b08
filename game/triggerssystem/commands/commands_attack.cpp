// "Attack entity": what its keywords do.
#include "game/triggerssystem/commands/commands_attack.h"

#include "base/format.h"
#include "game/ai/ai_assign_attack_targets.h"
#include "game/ai/tasks/tasks_functional.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zone.h"

namespace Game::TriggerSystem {
namespace {

// Tags are looked up in lower case, so "Raiders" and "raiders" find the same entities.
std::vector<xEntity::eEntity*> Tagged(const string& text)
{
    return xEntity::GetEntitiesByTag(eTag(Utility::ToLower(text)));
}

// The kingdom the targets are kept by: none for blanks only, as the
// kingdoms' list offers one blank first.
string KeptKingdom(const string& kingdom) { return NoKingdom(kingdom) ? string() : kingdom; }

// The last step shared by ByTag and ByRaw: zone, kingdom and attacker prototype go along to
// AssignAttackTargets, with SetAttackEntity as the order to give.
void Deal(std::vector<xEntity::eEntity*> attackers, std::vector<xEntity::eEntity*> targets, const string& zone,
          const string& kingdom, const string& attackerRaw)
{
    AI::AssignAttackTargets(attackers, targets, zone, KeptKingdom(kingdom), RawOf(attackerRaw),
                            AI::Functional::SetAttackEntity());
}

}  // namespace

// The numbers are variant indices and must match the order in OwnVariants and the indices used by
// Tag(), Raw() and Zone(). The null name ends the list.
const xEnumWithNames::eItem SC_Attack::kTypes[] = {{"tag", 0}, {"raw", 1}, {"zone", 2}, {nullptr, 0}};

void SC_Attack_Zone::Export(string& text, const xRix::eValueInfo&) const
{
    text = "R: " + Value<AttackerTag>() + "; Z:" + Value<AttackerRaw>() + "; Z: " + Value<AttackingZone>();
}

SC_Attack::SC_Attack() : VariantCommand(kTypes, "Attack entity")
{
    // The 0 selects "tag" as the starting variant.
    OwnVariants<SC_Attack_Tag, SC_Attack_Raw, SC_Attack_Zone>(0);
    SetHandler(kCheck, true);
}

const char* SC_Attack::IR_Id() const { return info.key; }

// Targets are picked here by tag alone; kingdom and zone are left to Deal. The warning therefore
// comes when nothing bears the tag, not when the tagged entities belong to another kingdom.
void SC_Attack::ByTag(const string& attackerTag, const string& attackerRaw, const string& kingdom,
                      const string& attackingTag, const string& zone)
{
    // The first empty argument ends the action: without the two tags there is nobody to send or
    // nothing to attack.
    if (EmptyArgument("sc_attack_tag", "Attacker_tag", attackerTag) ||
        EmptyArgument("sc_attack_tag", "Attacking_tag", attackingTag))
        return;
    std::vector<xEntity::eEntity*> targets = Tagged(attackingTag);
    if (targets.empty()) {
        xDebug::Warning(1, kNoTargetWhere, (format(kNoTarget) % kingdom % attackingTag).str());
        return;
    }
    Deal(Tagged(attackerTag), std::move(targets), zone, kingdom, attackerRaw);
}

// The targets reach Deal already narrowed to the kingdom and the zone. Unlike in ByTag, an empty
// target list is passed on without a warning.
void SC_Attack::ByRaw(const string& attackerTag, const string& attackerRaw, const string& kingdom,
                      const string& attackingRaw, const string& zone)
{
    if (EmptyArgument("sc_attack_raw", "Attacker_tag", attackerTag) ||
        EmptyArgument("sc_attack_raw", "Attacking_raw", attackingRaw))
        return;
    Deal(Tagged(attackerTag), GatherByRaw(kingdom, attackingRaw, zone), zone, kingdom, attackerRaw);
}

std::vector<xEntity::eEntity*> SC_Attack::GatherByRaw(const string& kingdom, const string& prototypes,
                                                      const string& zone)
{
    // The zone is optional here: when there is none, InZone drops nothing for its place.
    const xHelper::eZone* area = FindZone(zone);
    const KingdomDescriptor descriptor = DescriptorOf(kingdom);
    BuildingObserver* buildings = BuildingObserver::Get();
    std::vector<xEntity::eEntity*> targets;
    for (const string& name : SplitSet(prototypes)) {
        const xEntity::xRaw::eId raw = RawOf(name);
        // Without a building observer the search simply goes on with the units.
        if (buildings)
            for (xEntity::eEntity* building : buildings->Buildings())
                if (building && building->RawId() == raw &&
                    (NoKingdom(kingdom) || EntityKingdomDescriptor(building).tag == descriptor.tag) &&
                    InZone(area, building))
                    targets.push_back(building);
        // Units are listed per kingdom, so a blank kingdom is widened to a list of kingdoms; for
        // buildings the same choice is a tag comparison over one common list.
        for (const KingdomDescriptor& each : KingdomsOf(kingdom))
            for (xEntity::eEntity* unit : UnitsOf(each, name))
                if (InZone(area, unit))
                    targets.push_back(unit);
    }
    return targets;
}

// Here the zone is required, since it is the place to fight in. The attackers get no particular
// target: the same attack object is applied to each of them.
void SC_Attack::ByZone(const string& attackerTag, const string& attackerRaw, const string& zone)
{
    const xHelper::eZone* area = FindZone(zone);
    if (!area) {
        ConsoleLine("Can not find attacking zone <" + zone + "> please check trigger properties");
        return;
    }
    // A zone that is no circle has been told of on the console; it gives no
    // place to fight in, so nobody is sent.
    const AI::Functional::SetAttackInZone attack(*area);
    if (!attack.Circle())
        return;
    // A prototype that gives no valid id lets every entity with the tag through; with "knight",
    // those of another prototype stay behind.
    const xEntity::xRaw::eId raw = RawOf(attackerRaw);
    // Tagged returns a list of its own, so orders given during the walk cannot change what is
    // walked.
    for (xEntity::eEntity* entity : Tagged(attackerTag))
        if (entity && (!raw.Valid() || entity->RawId() == raw))
            attack(entity);
}

}  // namespace Game::TriggerSystem
