#pragma once
// The two name tables of the game's sound: the sound event kinds (the
// occasions on which an entity's sounds play) and the sound group kinds.
// Each name is the tag of its lower-case text, as stored files hold it.
//
//     Game::Sound::SoundEventName(13);                          // "chest_opening"
//     Game::Sound::GroupKindByName("destroyable_building");     // 2
//     Game::Sound::GroupKindByName("DESTROYABLE_BUILDING");     // 0, the fallback
#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game::Sound {

// The sound event kinds that game code raises.
enum SoundEvent : int {
    kGeneric = 0,
    kBuildingDestroied = 6,
    kBuildingIsBuilding = 7,
    kMaterialHit = 8,
    kBuildingBuildingIsSelected = 9,
    kBuildingReadyIsSelected = 10,
    kAnimReachFrame = 11,
    kBuildingPeopleAmbient = 12,
    kChestOpening = 13,
    kBuilding75Live = 14,
    kBuilding50Live = 15,
    kBuilding25Live = 16,
    kCaravanExited = 17,
    kCaravanArrived = 18,
};

// The sound group kinds.
enum GroupKind : int {
    kGroupGeneric = 0,
    kGroupBehavior = 1,
    kGroupDestroyableBuilding = 2,
    kGroupAttackHitMaterial = 3,
};

// The tag of the sound event kind; the empty tag for a number the table lacks.
GAME_API eTag SoundEventName(int kind);
// The tag of the group kind; the empty tag for a number the table lacks.
GAME_API eTag GroupKindName(int kind);
// The first group kind whose tag's text is exactly the name; 0 when none is.
GAME_API int GroupKindByName(const string& name);

}  // namespace Game::Sound
