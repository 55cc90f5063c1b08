/*
 * Tells whether an entity leads its party, by taking the party id from its behaviour and the
 * kingdom from its nationality, finding that party through the parts observer and comparing its
 * leader with the entity; a missing link on the way gives false.
 */
#include "game/entityselect/entityselect_party_leader.h"

#include "game/ai/ai_behaviour.h"
#include "game/ai/parts/parts_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"

namespace Game::AI {

bool IsPartyLeader(const xEntity::eEntity* entity)
{
    const Behaviour* behaviour = entity ? Extender<Behaviour>(entity) : nullptr;
    if (!behaviour || !Behaviour::IsValidPartyId(behaviour->GetPartyId()))
        return false;
    PartsObserver* observer = PartsObserver::SE_Find();
    const auto* nationality = Extender<EntityNationality>(entity);
    if (!observer || !nationality)
        return false;
    const Party* party = observer->FindParty(behaviour->GetPartyId(), nationality->FatherLand());
    const PartyMember* leader = party ? party->partyData.GetLeader() : nullptr;
    // The member record can outlast its entity, so the owner is tested apart from the leader.
    const xEntity::eEntity* leading = leader ? leader->owner.Get() : nullptr;
    return leading && leading->Id() == entity->Id();
}

}  // namespace Game::AI
