#pragma once
// The abilities of a volume: which services use it (painting, bullets,
// overlaps, path obstacles, contacts, selection ...). They form a flexible
// flag set whose names are registered once, in this order, so that the
// constant VA_X is the bit index of the name "x".
//
//     xEntity::eVolumeAbles ables = xEntity::DefaultVolumeAbles();
//     ables.Flag(xEntity::VA_OVERLAP, true);
//     if (volume->Able(xEntity::VA_SELECT)) ...
#include <cstdint>

#include "base/flexible_flags.h"
#include "scene/scene_api.h"

namespace xEntity {

class eVolume;

using eVolumeAbles = xFlexibleFlags::eFlexibleFlags<eVolume, xFlexibleFlags::eSolidStorage<uint32_t, int>>;

}  // namespace xEntity

FLEXIBLE_FLAGS_DECLARE(SCENE_API, xEntity::eVolumeAbles);

namespace xEntity {

SCENE_API extern const eVolumeAbles::eId2 VA_VISIBLE;         // "visible"
SCENE_API extern const eVolumeAbles::eId2 VA_BULLET;          // "bullet"
SCENE_API extern const eVolumeAbles::eId2 VA_OVERLAP;         // "overlap"
SCENE_API extern const eVolumeAbles::eId2 VA_OBSTACLE;        // "obstacle"
SCENE_API extern const eVolumeAbles::eId2 VA_CONTACT;         // "contact"
SCENE_API extern const eVolumeAbles::eId2 VA_CONTACT_GROUND;  // "contact_ground"
SCENE_API extern const eVolumeAbles::eId2 VA_BLAST;           // "blast"
SCENE_API extern const eVolumeAbles::eId2 VA_SELECT;          // "select"
SCENE_API extern const eVolumeAbles::eId2 VA_HOLE;            // "hole"
SCENE_API extern const eVolumeAbles::eId2 VA_HOLED;           // "holed"
SCENE_API extern const eVolumeAbles::eId2 VA_TOUCH;           // "touch"
SCENE_API extern const eVolumeAbles::eId2 VA_FLOAT;           // "float"
SCENE_API extern const eVolumeAbles::eId2 VA_WINDOW;          // "window"
// Not registered: stands for every volume where a query takes an ability.
constexpr int VA_NONE = -1;

// The abilities of a new volume: visible, bullet, obstacle, contact,
// contact_ground, blast and select.
SCENE_API eVolumeAbles DefaultVolumeAbles();

}  // namespace xEntity
