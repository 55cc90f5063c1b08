#pragma once
// The scene's flags ("FlagsObserver"): the entities that carry fear, order
// and explore flags, kept from the flags' events, for those who look for
// flags without searching the scene. Point flags spawn through
// FlagView::SpawnFlag.
//
//     for (xEntity::eEntity* flag : observer->fearFlags.entities) ...
#include <cstdint>

#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game::Flags {

class GAME_API FlagsObserver : public xScene::eExtender {
public:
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
};

}  // namespace Game::Flags
