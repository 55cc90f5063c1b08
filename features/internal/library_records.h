#pragma once
// The settings the library's code reads, kept by its start-up table.
#include "features/features_api.h"

namespace xFeatures::xSettings {

// "g_enable_collision_track": moving chassis keep a collision track.
FEATURES_LOCAL bool EnableCollisionTrack();
// "v_pathCollision": the collision resolver draws its tracks.
FEATURES_LOCAL bool PathCollision();

}  // namespace xFeatures::xSettings
