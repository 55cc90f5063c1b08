#pragma once
// The party gathering of a building (entity extender "parts_builder").
// While its gathering is active, heroes of the kingdom come and register as
// candidates; the player picks members and ranks among them, and approving
// the gathering makes the picked members a party of the parts observer.
//
//     Game::AI::PartsBuilder* builder = Game::AI::PartsBuilder::Checked(hall);
//     if (builder->CanActivateCasting()) builder->ActivateCasting();
//     builder->AddCandidate(hero);               // the hero's casting task
//     builder->AddMember(hero->ActorId(), 0);    // the party panel
//     builder->DeactivateCasting(true);          // a party; 7000380, 7000386
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "game/ai/parts/parts_party_data.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

class GAME_API PartsBuilder : public xEntity::eExtender {
public:
    static constexpr size_t kCandidateRoom = 32;
    static constexpr const char* kMissing = "Cannot find 'PartsBuilder' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"Game/AI/Parts/Management/PartsBuilder", 0};

    PartsBuilder();
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "parts_builder"; }
    const char* FullName() const override { return "parts_builder"; }
    // Stored in the second pass, when the candidates' ids resolve.
    uint32_t Options() const override { return 16; }
    const char* RIX_Name() const override { return "parts_builder"; }
    // "add member", "remove member", "activate casting", "deactivate
    // casting".
    void RIX_Handle() override;
    // On NC_Spawn an active gathering of the current player's kingdom is
    // announced again.
    void OnNotify(xEntity::eNotify& notify) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new PartsBuilder; }

    // The entity's builder, reported when missing.
    static PartsBuilder* Checked(const xEntity::eEntity* entity);
    // False for an entity without a builder.
    static bool IsCasting(const xEntity::eEntity* entity);
    static bool CanApprove(const xEntity::eEntity* entity);
    static bool HasVacancy(const xEntity::eEntity* entity);
    static bool CanGather(const xEntity::eEntity* entity);

    void ActivateCasting();
    // One gathering per kingdom.
    bool CanActivateCasting() const;
    // Ends the gathering; approved, the picked members become a party.
    void DeactivateCasting(bool success);
    bool AddCandidate(xEntity::eEntity* entity);
    bool RemoveCandidate(xEntity::eEntity* entity);
    bool AddMember(xEntity::eActorId actor, uint32_t rank);
    bool RemoveMember(xEntity::eActorId actor);
    bool HasVacancy() const { return hasCasting_ && partyData_.HasVacancy(); }
    bool CanApprove() const { return hasCasting_ && partyData_.FilledCount() >= 2; }
    bool HasCasting() const { return hasCasting_; }
    // 0 picked, 1 a candidate, 2 neither.
    int CastingStatusOf(const xEntity::eEntity* entity) const;

    const std::vector<Utility::EntityLink>& Candidates() const { return heroes_; }
    const PartyData& Picked() const { return partyData_; }

private:
    xEntity::eEntity* CandidateOf(xEntity::eActorId actor) const;

    bool hasCasting_ = false;
    // Soft links: a candidate deleted meanwhile becomes an empty slot.
    std::vector<Utility::EntityLink> heroes_;
    PartyData partyData_;
};

}  // namespace Game::AI
