#pragma once
// A party's composition: four member slots, the filled ones first in
// ascending rank order (ranks compared unsigned, so vacancies come last),
// and, when slot 0 is filled, it alone carries the leader flag. The
// gathering building fills one while the player picks heroes; a party keeps
// one for its members.
//
//     Game::AI::PartyData data;
//     data.Add(knight, 1);
//     data.Add(archer, 0);                    // archer now leads in slot 0
//     if (Game::AI::PartyMember* leader = data.GetLeader()) ...
#include <array>
#include <cstdint>

#include "game/ai/ai_speed_property.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

class GAME_API PartyMember : public Utility::ISDLSerialized {
public:
    static constexpr uint32_t kNoRank = 0xFFFFFFFFu;
    static constexpr float kCatchUpFactor = 1.5f;

    PartyMember() = default;
    // A fresh member: not the leader, the default catch-up factor.
    PartyMember(uint32_t rank, xEntity::eEntity* owner);

    // Filled: an owner and a rank; everything else is a vacancy.
    bool IsFilled() const { return owner.Get() != nullptr && rank != kNoRank; }
    // Rank -1, no owner, not the leader; the catch-up factor is taken off
    // the entity first, so that a cleared member leaves no speed-up behind.
    void Clear();

    // "rank" (when set), "owner" (hexadecimal, when set), "is_leader",
    // "speed_factor".
    void Store(xIo::xSdl::eWriter& writer) const override;
    // An owner id that names no entity leaves the slot without an owner.
    void Load(xIo::xSdl::eReader& reader) override;

    uint32_t rank = kNoRank;
    bool isLeader = false;
    SpeedFactor speedFactor{kCatchUpFactor};
    Utility::EntityLink owner;
};

class GAME_API PartyData : public Utility::ISDLSerialized {
public:
    static constexpr int kSlots = 4;

    // The first slot with the leader flag, or null.
    PartyMember* GetLeader();
    const PartyMember* GetLeader() const;
    bool HasVacancy() const;
    // The filled slot whose owner has the actor id, or null.
    PartyMember* FindMember(xEntity::eActorId actor);
    xEntity::eEntity* FindMemberEntity(xEntity::eActorId actor);
    bool IsEmpty() const { return !slots[0].IsFilled(); }
    int FilledCount() const;

    // Copies the member into the first vacancy and sorts; false when its
    // actor is a member already or no slot is vacant.
    bool Add(const PartyMember& member);
    bool Add(xEntity::eEntity* entity, uint32_t rank);
    // Clears the slot that owns the entity (filled or not) and sorts.
    bool Remove(const xEntity::eEntity* entity);
    // Clears the filled slot of the entity's actor and reorders by rank,
    // keeping the leader flags as they were.
    bool RemoveByActorId(const xEntity::eEntity* entity);
    void Clear();
    // A stable insertion sort by unsigned rank, then the leader flag for
    // slot 0 alone.
    void Sort();

    // {members {0 ...} {1 ...} {2 ...} {3 ...}}.
    void Store(xIo::xSdl::eWriter& writer) const override;
    // A slot index outside 0-3 is skipped with a warning.
    void Load(xIo::xSdl::eReader& reader) override;

    std::array<PartyMember, kSlots> slots;

private:
    void SortByRank();
};

}  // namespace Game::AI
