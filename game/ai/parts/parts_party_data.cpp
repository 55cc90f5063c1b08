// The party's slots: adding, removing and keeping them in rank order.
#include "game/ai/parts/parts_party_data.h"

namespace Game::AI {

// Keeps the four slots packed, filled ones first by ascending rank, by sorting again after an add
// or a single removal. The entity overload of Add wraps its arguments in a member and hands it to
// the other one, which copies it into a vacancy. Sort reorders and then sets the leader flag from
// the slot position, whereas SortByRank moves whole members and their flags with them.
PartyMember::PartyMember(uint32_t rank, xEntity::eEntity* entity) : rank(rank) { owner = entity; }

void PartyMember::Clear()
{
    speedFactor.Remove(owner.Get());
    rank = kNoRank;
    owner = nullptr;
    isLeader = false;
}

PartyMember* PartyData::GetLeader()
{
    for (PartyMember& slot : slots)
        if (slot.isLeader)
            return &slot;
    return nullptr;
}

const PartyMember* PartyData::GetLeader() const { return const_cast<PartyData*>(this)->GetLeader(); }

bool PartyData::HasVacancy() const
{
    for (const PartyMember& slot : slots)
        if (!slot.IsFilled())
            return true;
    return false;
}

int PartyData::FilledCount() const
{
    int count = 0;
    for (const PartyMember& slot : slots)
        count += slot.IsFilled() ? 1 : 0;
    return count;
}

PartyMember* PartyData::FindMember(xEntity::eActorId actor)
{
    // IsFilled has to come first: it proves the owner non-null before ActorId is called on it.
    for (PartyMember& slot : slots)
        if (slot.IsFilled() && slot.owner.Get()->ActorId() == actor)
            return &slot;
    return nullptr;
}

xEntity::eEntity* PartyData::FindMemberEntity(xEntity::eActorId actor)
{
    PartyMember* member = FindMember(actor);
    return member ? member->owner.Get() : nullptr;
}

bool PartyData::Add(const PartyMember& member)
{
    const xEntity::eEntity* entity = member.owner.Get();
    if (entity && FindMember(entity->ActorId()))
        return false;
    for (PartyMember& slot : slots) {
        if (!slot.IsFilled()) {
            slot = member;
            Sort();
            return true;
        }
    }
    return false;
}

bool PartyData::Add(xEntity::eEntity* entity, uint32_t rank)
{
    if (!entity || FindMember(entity->ActorId()) || !HasVacancy())
        return false;
    if (!Add(PartyMember(rank, entity)))
        return false;
    SortByRank();
    return true;
}

bool PartyData::Remove(const xEntity::eEntity* entity)
{
    if (!entity)
        return false;
    for (PartyMember& slot : slots) {
        if (slot.owner.Get() == entity) {
            slot.Clear();
            Sort();
            return true;
        }
    }
    return false;
}

bool PartyData::RemoveByActorId(const xEntity::eEntity* entity)
{
    PartyMember* slot = entity ? FindMember(entity->ActorId()) : nullptr;
    if (!slot)
        return false;
    slot->Clear();
    // Only the order changes here. With ranks 0, 1 and 2 and the leader at rank 0 removed, rank 1
    // moves to slot 0 with its flag still false, and GetLeader returns null until a flag is set
    // again.
    SortByRank();
    return true;
}

void PartyData::Clear()
{
    for (PartyMember& slot : slots)
        slot.Clear();
}

void PartyData::SortByRank()
{
    // Insertion sort: members of equal rank keep their order.
    for (int i = 1; i < kSlots; ++i) {
        PartyMember moving = slots[size_t(i)];
        int j = i - 1;
        // The index test guards the slot access, and the strict comparison stops at an equal rank.
        // Ranks 2, 0, none, 1 become 0, 2, none, 1 and then 0, 1, 2, none.
        while (j >= 0 && slots[size_t(j)].rank > moving.rank) {
            slots[size_t(j + 1)] = slots[size_t(j)];
            --j;
        }
        slots[size_t(j + 1)] = moving;
    }
}

void PartyData::Sort()
{
    SortByRank();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].IsFilled())
            slots[i].isLeader = i == 0;
}

}  // namespace Game::AI
