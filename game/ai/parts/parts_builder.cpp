// The gathering: its candidates, the picked members and its end.
#include "game/ai/parts/parts_builder.h"

#include <algorithm>

#include "base/event_value.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/parts/parts_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/gui/gui_gather_party_user_action.h"
#include "scene/entity/entity_notify_codes.h"
#include "game/world/world_player_manager.h"

namespace Game::AI {

// Only room is reserved: the candidate list starts empty and may still grow past this count.
PartsBuilder::PartsBuilder() { heroes_.reserve(kCandidateRoom); }

int PartsBuilder::FastId()
{
    // The id is drawn on the first call and stays the same for every later one.
    static const int id = xEntity::NextFastId();
    return id;
}

PartsBuilder* PartsBuilder::Checked(const xEntity::eEntity* entity) { return CheckedExtender<PartsBuilder>(entity); }

bool PartsBuilder::IsCasting(const xEntity::eEntity* entity)
{
    const PartsBuilder* builder = Extender<PartsBuilder>(entity);
    return builder && builder->hasCasting_;
}

bool PartsBuilder::CanApprove(const xEntity::eEntity* entity)
{
    const PartsBuilder* builder = Extender<PartsBuilder>(entity);
    return builder && builder->CanApprove();
}

bool PartsBuilder::HasVacancy(const xEntity::eEntity* entity)
{
    const PartsBuilder* builder = Extender<PartsBuilder>(entity);
    return builder && builder->HasVacancy();
}

bool PartsBuilder::CanGather(const xEntity::eEntity* entity)
{
    const PartsBuilder* builder = Extender<PartsBuilder>(entity);
    return builder && builder->CanActivateCasting();
}

// CanActivateCasting is not asked here, so the caller asks it first. Without a kingdom or an
// observer neither the flag nor the observer changes.
void PartsBuilder::ActivateCasting()
{
    const KingdomDescriptor* kingdom = EntityNationality::CheckedFatherLand(Owner());
    PartsObserver* observer = PartsObserver::Get();
    if (!kingdom || !observer)
        return;
    hasCasting_ = true;
    observer->SetBuilder(*kingdom, Owner());
}

bool PartsBuilder::CanActivateCasting() const
{
    // This builder's own flag is tested first, then whether the observer has a builder for the
    // kingdom, so a gathering in another building of the kingdom refuses this one too.
    if (hasCasting_)
        return false;
    const KingdomDescriptor* kingdom = EntityNationality::CheckedFatherLand(Owner());
    PartsObserver* observer = PartsObserver::Get();
    return kingdom && observer && observer->HasNoBuilder(*kingdom);
}

// The gathering is closed in the builder and the observer before anyone is told, so a candidate
// that asks while being told finds it over. Without a kingdom or an observer it stays active and
// nobody is told.
void PartsBuilder::DeactivateCasting(bool success)
{
    const KingdomDescriptor* kingdom = EntityNationality::CheckedFatherLand(Owner());
    PartsObserver* observer = PartsObserver::Get();
    if (!kingdom || !observer)
        return;
    hasCasting_ = false;
    observer->ClearBuilder(*kingdom);
    int32_t created = -1;
    if (success) {
        created = observer->NextPartyId();
        // The party is built from the picked slots before the loop below clears them; the other
        // way round it would start empty.
        observer->AddParty(*kingdom, Party(created, partyData_));
        for (PartyMember& slot : partyData_.slots) {
            xEntity::eEntity* member = slot.owner.Get();
            if (!member)
                continue;
            // A picked hero is also in the candidate list. Its link is emptied so that the notice
            // below goes only to those left out: with five candidates and three picked, approval
            // tells two, cancelling tells all five.
            for (Utility::EntityLink& hero : heroes_)
                if (hero.Get() == member)
                    hero = nullptr;
            slot.Clear();
        }
    }
    // RemoveCandidate empties a link and never shrinks the list, so a candidate that withdraws
    // while being told does not upset this loop.
    for (const Utility::EntityLink& hero : heroes_)
        if (xEntity::eEntity* candidate = hero.Get())
            NC_CastingFinished().Send(candidate);
    char approved = success ? 1 : 0;
    eEventValue<char> ended(&approved);
    eEvent(PartsObserver::kCastingEnded, &ended).Send();
    heroes_.clear();
    partyData_.Clear();
    // A party approved without a leader has nobody to lead or destroy it:
    // it goes at once.
    if (success) {
        const Party* party = observer->FindParty(created, *kingdom);
        if (party && !party->partyData.GetLeader())
            observer->DestroyPartyNow(created, *kingdom);
    }
}

bool PartsBuilder::AddCandidate(xEntity::eEntity* entity)
{
    // Listed anywhere, also after an empty slot: never twice.
    for (const Utility::EntityLink& hero : heroes_)
        if (hero.Get() == entity)
            return false;
    // Emptied slots are filled before the list grows, so the order of the list is not the order of
    // arrival.
    for (Utility::EntityLink& hero : heroes_) {
        if (!hero.Get()) {
            hero = entity;
            return true;
        }
    }
    heroes_.emplace_back(entity);
    return true;
}

bool PartsBuilder::RemoveCandidate(xEntity::eEntity* entity)
{
    // The pick goes together with the candidacy, but the result tells only whether the entity was
    // in the candidate list.
    partyData_.Remove(entity);
    for (Utility::EntityLink& hero : heroes_) {
        // Without the test for null, a null entity would match the first empty slot and count as
        // removed.
        if (entity && hero.Get() == entity) {
            hero = nullptr;
            return true;
        }
    }
    return false;
}

xEntity::eEntity* PartsBuilder::CandidateOf(xEntity::eActorId actor) const
{
    for (const Utility::EntityLink& hero : heroes_)
        if (xEntity::eEntity* candidate = hero.Get(); candidate && candidate->ActorId() == actor)
            return candidate;
    return nullptr;
}

// Only a registered candidate can be picked, and it stays in the candidate list. False also when
// the party data refuses the member.
bool PartsBuilder::AddMember(xEntity::eActorId actor, uint32_t rank)
{
    xEntity::eEntity* candidate = CandidateOf(actor);
    return candidate && partyData_.Add(PartyMember(rank, candidate));
}

// The hero loses its pick but not its candidacy: its casting status goes from 0 to 1.
bool PartsBuilder::RemoveMember(xEntity::eActorId actor)
{
    xEntity::eEntity* candidate = CandidateOf(actor);
    return candidate && partyData_.Remove(candidate);
}

int PartsBuilder::CastingStatusOf(const xEntity::eEntity* entity) const
{
    if (!hasCasting_ || !entity)
        return 2;
    // The picked slots are searched first because a picked hero is in both lists; the other order
    // would answer 1 for it.
    for (const PartyMember& slot : partyData_.slots)
        if (slot.IsFilled() && slot.owner.Get() == entity)
            return 0;
    for (const Utility::EntityLink& hero : heroes_)
        if (hero.Get() == entity)
            return 1;
    return 2;
}

void PartsBuilder::OnNotify(xEntity::eNotify&)
{
    if (Notify<xEntity::NC_Spawn>()) {
        if (!hasCasting_)
            return;
        const EntityNationality* nation = Extender<EntityNationality>(Owner());
        const KingdomDescriptor& current = CurrentPlayerFatherland();
        // For any other kingdom the flag stays set and no action is applied.
        if (!nation || !nation->IsHaveFatherLand() || current.tag.empty() || nation->FatherLand() != current)
            return;
        // The flag is set again by the action itself.
        hasCasting_ = false;
        Ui::GatherPartyUserAction action(uint16_t(Owner()->Id()));
        ApplyUserAction(action);
    } else if (Notify<xEntity::NC_Rix>()) {
    }
}

}  // namespace Game::AI
