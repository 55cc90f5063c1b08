// A party's members: binding them, leadership, their orders and releasing
// them.
#include "game/ai/parts/parts_party.h"

#include "base/event_value.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/ai_order.h"
#include "game/ai/parts/internal/parts_member_behaviour.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_ask_manager.h"

namespace Game::AI {
namespace {

// Turns a list of member slots into a working party: it marks the behaviours with party id and
// rank, keeps the leader in step with the slots and orders the others to follow or to enter a
// building. The constructor binds the members and ReleaseMembers undoes it. In between, changes of
// membership go through UpdateLeadership, and the building state decides which order Reorder
// gives. UpdateSpeeds runs repeatedly and helps stragglers to catch up.
constexpr const char* kAssignLeader = "assign_leader";
// The follow order's outer radius, by the inner one.
constexpr float kOuterRadiusFactor = 1.2f;

}  // namespace

float Party::updatePeriod = 0.8f;
// Must stay above tranquillityRadius: the gap between them keeps a member near one limit from
// switching its speed back and forth.
float Party::accelerateRadius = 15.0f;
float Party::tranquillityRadius = 10.0f;

// Constructing a party has effects at once: the leader is notified, a sound is asked for and the
// followers get orders.
Party::Party(int32_t id, const PartyData& data) : id(id), partyData(data) { AssignMembers(); }

PartyMember* Party::Leader()
{
    PartyMember* leader = partyData.GetLeader();
    if (!leader)
        xDebug::Warning(0, kWhere, kNoLeader);
    return leader;
}

void Party::CheckLeader() const
{
    if (!partyData.GetLeader())
        xDebug::Warning(0, kWhere, kNoLeader);
}

void Party::Announce(uint32_t event) const
{
    int value = id;
    eEventValue<int> data(&value);
    eEvent(event, &data).Send();
}

void Party::OrderFollowLeader(xEntity::eEntity* member)
{
    PartyMember* leader = Leader();
    Behaviour* behaviour = leader ? Parts::MemberBehaviour(member) : nullptr;
    if (!behaviour)
        return;
    behaviour->SetStrategy(kGolem);
    // The radii are 10 and 12 with the default setting, since 10 times 1.2 is 12.
    behaviour->ExecuteOrder(Order("ProtectEntityTask", leader->owner.Get(), tranquillityRadius,
                                  kOuterRadiusFactor * tranquillityRadius, -1.0f));
}

void Party::OrderEnterBuilding(xEntity::eEntity* member, xEntity::eEntity* into)
{
    Behaviour* behaviour = Parts::MemberBehaviour(member);
    if (!behaviour)
        return;
    behaviour->SetStrategy(kGolem);
    behaviour->ExecuteOrder(Order("GoSafetyBuildingTask", into));
}

void Party::Reorder(xEntity::eEntity* member)
{
    // If the building is gone while the flag is still set, the member follows the leader instead.
    if (inBuilding && building.Get())
        OrderEnterBuilding(member, building.Get());
    else
        OrderFollowLeader(member);
}

void Party::AssignMembers()
{
    PartyMember* leader = Leader();
    // Without a leader no member is bound, and none gets the party's id or rank.
    if (!leader)
        return;
    NC_CastingFinished().Send(leader->owner.Get());
    Sound::AskManager::PlayAsk(leader->owner.Get(), eTag(kAssignLeader));
    for (PartyMember& slot : partyData.slots) {
        if (!slot.IsFilled())
            continue;
        xEntity::eEntity* member = slot.owner.Get();
        Behaviour* behaviour = Parts::MemberBehaviour(member);
        if (!behaviour)
            continue;
        behaviour->SetLockSafetyMode(true);
        behaviour->SetPartyId(id);
        behaviour->SetPartyRank(int(slot.rank));
        // Read back after setting, so an id or rank the behaviour does not hold as valid is
        // reported; the member is kept all the same.
        if (!Behaviour::IsValidPartyId(behaviour->GetPartyId()))
            ReportFailedCheck(kWhere, member, kIdNotSet, "IsValidPartyId(id)");
        if (!Behaviour::IsValidPartyRank(behaviour->GetPartyRank()))
            ReportFailedCheck(kWhere, member, kRankNotSet, "IsValidPartyRank(rank)");
        if (!slot.isLeader)
            OrderFollowLeader(member);
    }
}

void Party::UpdateLeadership()
{
    for (size_t i = 0; i < partyData.slots.size(); ++i) {
        PartyMember& slot = partyData.slots[i];
        if (!slot.IsFilled())
            continue;
        xEntity::eEntity* member = slot.owner.Get();
        // Leadership belongs to the first slot. If a new member lands there, it takes the flag,
        // and the former leader, now further down, loses it and is told to follow. The flag is set
        // before the later slots are handled because OrderFollowLeader looks the leader up.
        if (i == 0) {
            // An unchanged leader is left alone, so its sound and strategy are not set again at
            // every change of members.
            if (slot.isLeader)
                continue;
            slot.isLeader = true;
            Sound::AskManager::PlayAsk(member, eTag(kAssignLeader));
            if (Behaviour* behaviour = Parts::MemberBehaviour(member); behaviour && behaviour->GetCurrentStrategy() != kEveryday)
                behaviour->SetStrategy(kEveryday);
            continue;
        }
        slot.isLeader = false;
        // A locked member gets its order when the lock is released.
        if (Behaviour* behaviour = Parts::MemberBehaviour(member); behaviour && !behaviour->IsLocked())
            OrderFollowLeader(member);
    }
}

bool Party::AddMember(xEntity::eEntity* entity, uint32_t rank)
{
    if (!partyData.Add(entity, rank))
        return false;
    // Leadership is settled before the event, so listeners meet the new order. A refused entity
    // has returned above and sends nothing.
    UpdateLeadership();
    Announce(kMemberAdded);
    return true;
}

bool Party::RemoveMember(xEntity::eEntity* entity)
{
    if (!partyData.RemoveByActorId(entity))
        return false;
    UpdateLeadership();
    Announce(kMemberRemoved);
    return true;
}

void Party::ResumeMember(xEntity::eEntity* entity)
{
    const PartyMember* leader = Leader();
    // The leader has no one to follow, so there is nothing to resume for it.
    if (!leader || !entity || leader->owner.Get() == entity)
        return;
    for (const PartyMember& slot : partyData.slots)
        if (slot.IsFilled() && !slot.isLeader && slot.owner.Get() == entity)
            Reorder(entity);
}

void Party::EnterBuilding(xEntity::eEntity* into)
{
    for (const PartyMember& slot : partyData.slots)
        if (slot.IsFilled() && !slot.isLeader)
            OrderEnterBuilding(slot.owner.Get(), into);
    building = into;
    // From here on DestroyParty puts off the destruction and Reorder sends members into the
    // building.
    inBuilding = true;
}

void Party::LeaveBuilding()
{
    for (const PartyMember& slot : partyData.slots)
        if (slot.IsFilled() && !slot.isLeader)
            OrderFollowLeader(slot.owner.Get());
    building = nullptr;
    inBuilding = false;
}

void Party::ReplaceMember(xEntity::eEntity* old, xEntity::eEntity* replacement)
{
    const Behaviour* before = Parts::MemberBehaviour(old);
    Behaviour* after = Parts::MemberBehaviour(replacement);
    // Both units need a behaviour; otherwise the slot keeps the old unit.
    if (!before || !after)
        return;
    // The replacement needs the id for later lookups, which start from the unit's behaviour.
    after->SetPartyId(before->GetPartyId());
    after->SetPartyRank(before->GetPartyRank());
    PartyMember* leader = partyData.GetLeader();
    if (leader && leader->owner.Get() == old) {
        // Switched before the followers are ordered again, so that their new orders name the
        // replacement and not the old unit.
        leader->owner = replacement;
        for (const PartyMember& slot : partyData.slots)
            if (slot.IsFilled() && !slot.isLeader)
                Reorder(slot.owner.Get());
        return;
    }
    for (PartyMember& slot : partyData.slots) {
        if (slot.IsFilled() && !slot.isLeader && slot.owner.Get() == old) {
            // The speed-up stays with the old entity's record: take it off
            // the old one before the slot moves on.
            slot.speedFactor.Remove(old);
            slot.owner = replacement;
            Reorder(replacement);
            return;
        }
    }
}

void Party::UpdateSpeeds()
{
    // Limits the distance check to the update period, although the observer calls this every
    // quant.
    if (!QuantTimer::Check(updateTimer, updatePeriod))
        return;
    const PartyMember* leader = Leader();
    const xEntity::eEntity* head = leader ? leader->owner.Get() : nullptr;
    if (!head)
        return;
    for (PartyMember& slot : partyData.slots) {
        if (!slot.IsFilled() || slot.isLeader)
            continue;
        xEntity::eEntity* member = slot.owner.Get();
        const float dx = member->Position().x - head->Position().x;
        const float dy = member->Position().y - head->Position().y;
        // Height is left out, and squared values are compared to spare the root. With radii 15 and
        // 10 the limits are 225 and 100: a member 16 away gives 256 and is sped up, one 9 away
        // gives 81 and slows down, and one 12 away gives 144 and keeps what it has.
        const float squared = dx * dx + dy * dy;
        if (squared >= accelerateRadius * accelerateRadius)
            slot.speedFactor.Apply(member);
        else if (squared <= tranquillityRadius * tranquillityRadius)
            slot.speedFactor.Remove(member);
    }
}

void Party::ReleaseMembers()
{
    for (PartyMember& slot : partyData.slots) {
        if (!slot.IsFilled())
            continue;
        xEntity::eEntity* member = slot.owner.Get();
        // Done before the behaviour is looked up, so a member without one loses its speed-up too.
        slot.speedFactor.Remove(member);
        Behaviour* behaviour = Parts::MemberBehaviour(member);
        if (!behaviour)
            continue;
        behaviour->SetLockSafetyMode(false);
        behaviour->ResetParty(id);
        // Follow and building orders put members on kGolem, and this takes them back to kEveryday.
        // The leader is given no such order while it leads, so its strategy is left as it is.
        if (!slot.isLeader)
            behaviour->SetStrategy(kEveryday);
    }
}

}  // namespace Game::AI
