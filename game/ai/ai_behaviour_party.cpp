// The behaviour's party calls, answered by the parts observer through the
// unit's kingdom. A unit without a kingdom, or whose party is gone, is in
// no party here: the calls change nothing, and a party that takes nobody
// back answers false.
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/internal/ai_behaviour_party.h"
#include "game/ai/parts/parts_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"

namespace Game::AI::BehaviourParty {
namespace {

// The unit's party, or null.
Party* PartyOf(Behaviour& behaviour, PartsObserver** observer = nullptr, const KingdomDescriptor** kingdom = nullptr)
{
    PartsObserver* parts = PartsObserver::Get();
    const KingdomDescriptor* land = parts ? EntityNationality::CheckedFatherLand(behaviour.Owner()) : nullptr;
    if (observer)
        *observer = parts;
    if (kingdom)
        *kingdom = land;
    return land ? parts->FindParty(behaviour.GetPartyId(), *land) : nullptr;
}

}  // namespace

void TellMembers(Behaviour& behaviour, bool broadcastKind, xEntity::eEntity* attacker)
{
    Party* party = PartyOf(behaviour);
    if (!party)
        return;
    // Copied first: a member's answer may change the party.
    std::vector<xEntity::eEntity*> others;
    for (const PartyMember& slot : party->partyData.slots)
        if (slot.IsFilled() && slot.owner.Get() != behaviour.Owner())
            others.push_back(slot.owner.Get());
    for (xEntity::eEntity* member : others) {
        if (broadcastKind)
            NC_PartyAttacked(attacker).Send(member);
        else
            NC_PartyAttackedQuiet(attacker).Send(member);
    }
}

void CheckLeader(Behaviour& behaviour)
{
    if (Party* party = PartyOf(behaviour))
        party->CheckLeader();
}

void ResumeMember(Behaviour& behaviour)
{
    if (Party* party = PartyOf(behaviour))
        party->ResumeMember(behaviour.Owner());
}

void RemoveMember(Behaviour& behaviour)
{
    PartsObserver* observer = nullptr;
    const KingdomDescriptor* kingdom = nullptr;
    if (PartyOf(behaviour, &observer, &kingdom))
        observer->RemoveMember(behaviour.GetPartyId(), *kingdom, behaviour.Owner());
}

bool AddMember(Behaviour& behaviour)
{
    PartsObserver* observer = nullptr;
    const KingdomDescriptor* kingdom = nullptr;
    if (!PartyOf(behaviour, &observer, &kingdom))
        return false;
    return observer->AddMember(behaviour.GetPartyId(), *kingdom, behaviour.Owner(), uint32_t(behaviour.GetPartyRank()));
}

}  // namespace Game::AI::BehaviourParty
