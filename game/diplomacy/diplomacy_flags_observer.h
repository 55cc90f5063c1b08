#pragma once
// The scene's flags ("FlagsObserver"): it plants the point flags, a fear or
// an explore flag for a kingdom, each an entity spawned from the prototype
// of its kind, and lists the entities that carry flags.
//
//     observer->SetPrototype(Game::Flags::kFear, fearPrototype);
//     xEntity::eEntity* flag = observer->CreatePointFlag(north, where, Game::Flags::kFear);
#include <array>
#include <cstdint>

#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "scene/scene/scene_extender.h"

namespace Game::Flags {

class GAME_API FlagsObserver : public xScene::eExtender {
public:
    // The prototype the point flags of the kind (fear or explore) spawn
    // from; other kinds are ignored.
    void SetPrototype(int32_t kind, const xEntity::eEntity* prototype);
    // Spawns a point flag of the kind at the position, planted for the
    // kingdom: its "fearflag" or "exploreflag" takes the descriptor. Null
    // for another kind, without a prototype, or when the spawn fails.
    xEntity::eEntity* CreatePointFlag(const KingdomDescriptor& kingdom, const Vec3& position, int32_t kind);
    // Keeps the entity among the flagged ones (once).
    void AddFlagged(xEntity::eEntity* entity);

    // Empties the lists and listens to the flags: 7000392, 7000395 and
    // 7000398 add the entity to the fear, order and explore list (once);
    // 7000393, 7000396 and 7000399 take it out.
    void Init() override;
    void Destroy() override;
    void HandleEvent(eEvent& event) override;

    // The entities with fear, order and explore flags; deleted ones drop out.
    Utility::EntitySmartVector fearFlags;
    Utility::EntitySmartVector orderFlags;
    Utility::EntitySmartVector exploreFlags;

    SCENE_EXTENDER_KIND(FlagsObserver);

private:
    std::array<const xEntity::eEntity*, 2> prototypes_{};
};

}  // namespace Game::Flags
