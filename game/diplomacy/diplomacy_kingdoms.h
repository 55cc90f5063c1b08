#pragma once
// The kingdoms of the scene (scene extender "kingdoms", created with the
// scene), in creation order. Creating a kingdom sends 7000178 and removing
// one 7000179, each with a KingdomEvent of the kingdom's descriptor.
//
//     Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
//     kingdoms->Create(Game::KingdomDescriptor(eTag("north")));
//     if (Game::Kingdom* north = kingdoms->FindByName("north")) ...
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/event.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "rix/value_info.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// 7000178 and 7000179: the kingdom created or removed.
struct KingdomEvent : eEventData {
    explicit KingdomEvent(const KingdomDescriptor& descriptor) : descriptor(descriptor) {}
    KingdomDescriptor descriptor;
};

class VhFogmap;
namespace Flags {
class Flag;
}

class GAME_API Kingdom {
public:
    // Its explored map made for it, nothing explored.
    explicit Kingdom(const KingdomDescriptor& descriptor);
    ~Kingdom();
    Kingdom(const Kingdom&) = delete;
    Kingdom& operator=(const Kingdom&) = delete;

    const KingdomDescriptor& Descriptor() const { return descriptor_; }
    // The factor for the next seconds of quant time.
    void SetGoldMultiplier(float factor, float seconds);
    // The factor while its time has not run out, else 0.
    float GetGoldMultiplier() const;

    // The kingdom has its statue ("exist_statue").
    bool existStatue = false;
    // What the kingdom's buildings pay in (its daily treasures); its gold
    // is the treasure of kind 0.
    Cost treasury;
    float Gold() const { return treasury.Get(0); }
    void SetGold(float gold) { treasury.Set(0, gold); }
    // The price of a flag of each kind (attack, protect, fear, explore).
    std::array<float, 4> flagPrices{};
    // The flags the kingdom may hold.
    int32_t flagCount = 20;
    // What the kingdom has explored.
    VhFogmap& Fogmap() const { return *fogmap_; }

    // Whether the kingdom may plant a flag of the kind (2 fear, 3 explore;
    // never 0 or 1, which go on entities) at the point: a human's fear flag
    // with the scene's fog on only on an explored cell; then when the
    // kind's price is not above the kingdom's gold.
    bool CanPlaceFlag(const Vec3& point, int32_t kind) const;
    // Whether the kingdom may set a flag of the kind (0 attack, 1 protect;
    // never 2 or 3, which are planted at points) on the entity: the kind's
    // price not above the gold, an attack flag only on an enemy's entity and
    // a protect flag on no enemy's, and no flag the kingdom has on it yet.
    bool CanPlaceFlagOnEntity(const xEntity::eEntity* entity, int32_t kind) const;
    // Whether the entity carries a flag on which the kingdom has something
    // (its price for the kingdom not below 0).
    bool HasFlagOn(const xEntity::eEntity* entity) const;
    // Places the kingdom's order on the flag: the prize truncated to whole
    // gold, the days of a fear ("vhFearFlag_ActivePeriod") or protect
    // ("vhProtectFlag_ActivePeriod") flag, unlimited otherwise; on success
    // 7000401 with the flag's entity, the descriptor and the flag byte.
    bool PlaceFlagOrder(Flags::Flag& flag, float prize);

private:
    KingdomDescriptor descriptor_;
    std::unique_ptr<VhFogmap> fogmap_;
    float goldFactor_ = 0.0f;
    uint32_t goldUntil_ = 0;
};

class GAME_API Kingdoms : public xScene::eExtender {
public:
    // The events of a kingdom created and removed.
    static constexpr uint32_t kCreated = 7000178;
    static constexpr uint32_t kRemoved = 7000179;

    // Appends a kingdom and sends 7000178; the kingdom.
    Kingdom* Create(const KingdomDescriptor& descriptor);
    // Removes the first kingdom of the descriptor and sends 7000179; false
    // when there is none.
    bool Remove(const KingdomDescriptor& descriptor);
    // The first kingdom of the name, or null.
    Kingdom* FindByName(const string& name) const;
    // The first kingdom of the descriptor's tag, or null.
    Kingdom* FindKingdom(const eTag& tag) const;
    const std::vector<std::unique_ptr<Kingdom>>& List() const { return kingdoms_; }
    // Moves on with every kingdom created or removed.
    uint32_t Revision() const { return revision_; }
    // The current player's kingdom by its descriptor; the empty one for
    // no player.
    void SetCurrent(const KingdomDescriptor& descriptor) { current_ = descriptor; }
    const KingdomDescriptor& Current() const { return current_; }

    SCENE_EXTENDER_KIND(Kingdoms);

private:
    std::vector<std::unique_ptr<Kingdom>> kingdoms_;
    KingdomDescriptor current_;
    uint32_t revision_ = 0;
};

// The current player's kingdom; null without a current player or scene.
GAME_API Kingdom* GetCurrentKingdom();
// The names of the scene's kingdoms, in creation order: the choices of a
// text parameter.
GAME_API void BrowseKingdomNames(xRix::eBrowseItems& items, const void* selector, xRix::eGetItemsReason reason);

}  // namespace Game
