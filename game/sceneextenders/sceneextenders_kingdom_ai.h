#pragma once
// The kingdom bot (scene extender "kingdom_AI", made with the scene): while
// "vhKingdomAI" is on in a game, it plays the current player's kingdom by
// itself, one move every "vhKingdomAIDelay" seconds (plus the quant that
// schedules the next): build, research, recruit or resurrect, upgrade,
// place a flag, cast a spell or gather a party, each through the user
// actions and the interface that a player uses, so that a multiplayer game
// carries it alike. Its draws come from xRnd::std, never from the game's
// synced sequence. Each move writes a console line ("Kingdom Bot: ...");
// with "vhKingdomAICameraMove" the camera shows what it acts on.
//
//     Game::AI::LoadTimeSettings::kingdomAI = true;   // "vhKingdomAI 1"
//     Game::KingdomAI::Get()->Move(7);              // one flag move now
//     Game::KingdomAI::FlagCost(40.0f, 150.0f);     // 100
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/kingdoms/kingdoms_ai_spawn_executor.h"
#include "geometry/vec3.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Kingdom;

namespace Trading {
class Commodity;
}

class GAME_API KingdomAI : public xScene::eExtender {
public:
    static constexpr uint16_t kNoTavern = 0xFFFF;
    static constexpr uint32_t kMoveKinds = 10;
    static constexpr xDebug::eWhere kSelectWhere{"SceneExtenders/KingdomAI", 845};
    static constexpr const char* kBadSelect =
        "IsGoodEntityType check failed - AI bot tries to select entity of bad or unexpected type!";

    KingdomAI();
    ~KingdomAI() override;

    // In a game with "vhKingdomAI" on (and, in a multiplayer game, with the
    // layer's service 4): the kingdom taken, the next move scheduled when
    // none is, and when its time has come the move drawn and made.
    void Quant() override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_AfterEntities, 0}; }

    // The move of the draw r (0 to 9): its console line, then the move;
    // whether it succeeded. Without the kingdom (taken as by Quant) nothing
    // happens.
    bool Move(uint32_t r);

    // The flag reward rule: the kingdom's default cost of a flag kind for
    // its gold: below 100 it becomes 100; kept while the gold lies between
    // twice and five times it; else 2000 above 4000 gold, half the gold
    // otherwise.
    static float FlagCost(float cost, float gold);

    // Quant time (ms) of the next move; 0: none scheduled.
    uint32_t NextMoveTime() const { return nextMove_; }
    // The tavern whose party it gathers; kNoTavern for none.
    uint16_t Tavern() const { return tavern_; }
    const KingdomDescriptor& Played() const { return descriptor_; }

    SCENE_EXTENDER_KIND(KingdomAI);

private:
    using BuildingMove = bool (KingdomAI::*)(xEntity::eEntity* building);

    // The current kingdom's descriptor, the first time there is one.
    void Take();
    Kingdom* PlayedKingdom() const;
    // The move on the first own building, in the building observer's order,
    // for which it succeeds.
    bool ForEachOwnBuilding(BuildingMove move);
    bool Recruit(xEntity::eEntity* building);
    bool Research(xEntity::eEntity* building);
    bool Upgrade(xEntity::eEntity* building);
    bool GatherParty(xEntity::eEntity* building);
    bool PlaceBuilding(xEntity::eEntity* castle);
    bool AddToParty();
    bool ResurrectHero();
    bool PlaceFlag();
    bool PlaceOrderFlag(int32_t kind);
    bool PlaceExploreFlag();
    bool CastSpell();

    // The reward rule applied to the kind (through the kingdom's user
    // action when it changes the cost); the cost.
    float RewardFlag(Kingdom& kingdom, int32_t kind);
    // The order of buildings to build, of those the castle's seller offers.
    const Trading::Commodity* ChooseBuildingOrder(const std::vector<Trading::Commodity*>& orders);
    // Selects the entity in the interface when its select kind is good (1
    // to 127, or the kind expected when one is); warns otherwise.
    bool Select(xEntity::eEntity* entity, uint32_t expected = 0);
    void Show(const Vec3& point) const;
    Vec3 RandomMapPoint() const;
    static uint32_t Random(uint32_t below);

    KingdomDescriptor descriptor_;
    bool taken_ = false;
    uint32_t nextMove_ = 0;
    AISpawnExecutor executor_;
    uint16_t tavern_ = kNoTavern;
};

// The centre of the first mission zone, not fogged for the local player,
// that is a special zone for the prototype; false for none.
GAME_API bool FindSpecialZone(const xEntity::eEntity& prototype, Vec3& centre);

}  // namespace Game
