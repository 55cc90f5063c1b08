#pragma once
// The settings the library's code reads, kept by its start-up table.
#include "features/features_api.h"

namespace xFeatures::xSettings {

// "g_enable_collision_track": moving chassis keep a collision track.
FEATURES_LOCAL bool EnableCollisionTrack();
// "v_pathCollision": the collision resolver draws its tracks.
FEATURES_LOCAL bool PathCollision();
// "g_pushedMassScale", "g_blockedSpeedRatio", "g_crushSpeedRatio" and
// "g_crushSlowTime" (seconds): the vehicles' speed limits.
FEATURES_LOCAL float PushedMassScale();
FEATURES_LOCAL float BlockedSpeedRatio();
FEATURES_LOCAL float CrushSpeedRatio();
FEATURES_LOCAL float CrushSlowTime();
// "g_maxAirborneAltitude": the highest altitude under the player's hand.
FEATURES_LOCAL float MaxAirborneAltitude();

}  // namespace xFeatures::xSettings
