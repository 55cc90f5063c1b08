#pragma once
// A party: up to four heroes of one kingdom under the leader in slot 0. The
// leader keeps its own behaviour; the others are switched to "golem" and
// ordered to follow it, into the buildings it enters, and are sped up while
// they lag behind. The parts observer owns the parties and calls them.
//
//     Game::AI::Party party(7, gathered);     // binds the members
//     party.AddMember(hero, 2);               // event 7000384
//     party.UpdateSpeeds();                   // every quant
#include <cstdint>

#include "base/debug.h"
#include "game/ai/parts/parts_party_data.h"
#include "game/campaigns/campaigns_quant_timer.h"
#include "game/game_api.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

class GAME_API Party : public Utility::ISDLSerialized {
public:
    // A member was removed {party id}, a member was added {party id}.
    static constexpr uint32_t kMemberRemoved = 7000383;
    static constexpr uint32_t kMemberAdded = 7000384;
    static constexpr const char* kNoLeader = "Party leader not found\n";
    static constexpr xDebug::eWhere kWhere{"AI\\Parts\\Party", 0};
    static constexpr const char* kIdNotSet = "Incorrect set party id";
    static constexpr const char* kRankNotSet = "Incorrect set party rank";

    // The console variables "vhParty_UpdatePeriod" (s),
    // "vhParty_AccelerateRadius" and "vhParty_TranquillityRadius".
    static float updatePeriod;
    static float accelerateRadius;
    static float tranquillityRadius;

    Party() = default;
    // Copies the data and binds its members (AssignMembers).
    Party(int32_t id, const PartyData& data);

    bool AddMember(xEntity::eEntity* entity, uint32_t rank);
    bool RemoveMember(xEntity::eEntity* entity);
    bool IsEmpty() const { return partyData.IsEmpty(); }
    // Only the warning, when there is no leader.
    void CheckLeader() const;
    // A member's lock was released: its order again.
    void ResumeMember(xEntity::eEntity* entity);
    void EnterBuilding(xEntity::eEntity* building);
    void LeaveBuilding();
    // The unit was upgraded into a new entity.
    void ReplaceMember(xEntity::eEntity* old, xEntity::eEntity* replacement);
    // The catch-up rule, paced by the update timer.
    void UpdateSpeeds();
    // Every member back to its own behaviour; the slots stay, the
    // catch-up factors are taken off.
    void ReleaseMembers();

    // "id", "in_building", "need_destroy", "building", "party_data".
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    int32_t id = -1;
    bool inBuilding = false;
    bool needDestroy = false;
    Utility::EntityLink building;
    PartyData partyData;
    QuantTimer updateTimer;

private:
    void AssignMembers();
    void UpdateLeadership();
    // The leader, warned about when missing.
    PartyMember* Leader();
    void OrderFollowLeader(xEntity::eEntity* member);
    void OrderEnterBuilding(xEntity::eEntity* member, xEntity::eEntity* into);
    // Into the building while in one, else after the leader.
    void Reorder(xEntity::eEntity* member);
    void Announce(uint32_t event) const;
};

}  // namespace Game::AI
