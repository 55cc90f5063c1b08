#pragma once
// The heroes' behaviour ("behaviour.herobehaviour"): it decides, each time
// the hero's task ends, between adventure (quests, fights, theft, loot) on
// the work motive and treatment, shopping and rest on the relaxation
// motive, shops through its purchaser and rates targets through its hero
// target manager. It carries the hero's party id and rank, and drinks a
// bottle when the hero's health or mana runs low.
//
//     Game::AI::HeroBehaviour* hero = Game::CheckedExtender<Game::AI::HeroBehaviour>(unit);
//     if (hero && hero->GetPartyId() != -1) ...
#include <utility>
#include <vector>

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_hero_target_manager.h"
#include "game/ai/ai_purchaser.h"
#include "game/extenders/extenders_extender.h"

namespace Game::AI {

class StaticParams;

class GAME_API HeroBehaviour : public Behaviour, public Purchaser, public HeroTargetManager {
public:
    using Adventures = std::vector<std::pair<StaticParams*, Task*>>;

    static constexpr const char* kMissing = "Cannot find 'HeroBehaviour' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"Game/AI/Behaviours/HeroBehaviour", 120};
    // The walk of a hero with nothing better to do.
    static constexpr float kWalkMin = 10.0f;
    static constexpr float kWalkMax = 15.0f;

    HeroBehaviour();
    ~HeroBehaviour() override;

    // The behaviour, the purchaser's tables, then the target manager's
    // factors.
    void RIX_Handle() override;
    const char* GetTypeName() const override { return "herobehaviour"; }
    eResource* NewObject(unsigned long) const override { return new HeroBehaviour; }

    int GetPartyId() const override { return partyId_; }
    int GetPartyRank() const override { return partyRank_; }
    Purchaser* GetPurchaser() const override;
    TargetManager* GetTargetManager() const override;
    void OnWorkMotive(const char* endedTaskId) override;
    void OnRelaxationMotive(const char* endedTaskId) override;
    // The hero becomes its target manager's owner.
    void OnAttached() override;
    // An attack on the hero: a fight when a path leads to the attacker.
    bool OnAttacked(int reason, xEntity::eEntity* attacker) override;
    // -1 stops listening for the parties' dissolution, any other id starts.
    void SetPartyId(int id) override;
    void SetPartyRank(int rank) override { partyRank_ = rank; }

    // The base keys, then "party_id" and "party_rank".
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // The purchaser's and the target manager's part: nothing, their
    // tables live in the definition.
    void Store(xIo::xSdl::eWriter&) const override {}
    // "party_id", "party_rank", "crazy_factor", "purchasemanager",
    // "herotargetmanager", then the base keys.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The base part, party, crazy factor, shopping tables and target
    // factors of the prototype.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    // Low health or mana of this hero (7000347, 7000346): the first bottle
    // of the kind is drunk.
    void HandleEvent(eEvent& event) override;

    float CrazyFactor() const { return crazyFactor_; }
    // The seven entries the work motive chooses its adventure from.
    const Adventures& AdventureList() const { return adventures_; }

private:
    // The attempts of the decision chains: true when a task started.
    bool TryCrazy();
    bool TryTreatment(bool potionTest);
    bool TryAdventure();
    void Search();
    // True when the hero has a guild; else it leaves its party and goes to
    // shelter, or is killed when none takes it.
    bool CheckHome();

    int partyId_ = -1;
    int partyRank_ = -1;
    float crazyFactor_ = -1.0f;
    bool listensForParty_ = false;
    Adventures adventures_;
};

}  // namespace Game::AI

namespace Game {

// The hero behaviour of the entity, or null when the entity has another
// behaviour or none.
template <>
GAME_API AI::HeroBehaviour* Extender<AI::HeroBehaviour>(const xEntity::eEntity* entity);
// The same, reported when missing.
template <>
GAME_API AI::HeroBehaviour* CheckedExtender<AI::HeroBehaviour>(const xEntity::eEntity* entity);

}  // namespace Game
