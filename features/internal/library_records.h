#pragma once
// The settings the library's code reads, kept by its start-up table.
#include "features/features_api.h"
#include "rix/function.h"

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
// "v_watcher": the bone rotators draw their watch.
FEATURES_LOCAL bool Watcher();
// The bone rotator's entity function "Watch".
FEATURES_LOCAL const xRix::eFunctionInfo& WatchFunction();
// The speaker's entity function "Switch".
FEATURES_LOCAL const xRix::eFunctionInfo& SwitchFunction();
// "v_rails": the track segments draw their active path.
FEATURES_LOCAL bool Rails();
// The rail vehicles' entity functions "Gear" and "LinkState".
FEATURES_LOCAL const xRix::eFunctionInfo& GearFunction();
FEATURES_LOCAL const xRix::eFunctionInfo& LinkStateFunction();
// "g_maxAirborneAltitude": the highest altitude under the player's hand.
FEATURES_LOCAL float MaxAirborneAltitude();
// "v_interior": the edifices test who stands inside them.
FEATURES_LOCAL bool ShowInterior();

}  // namespace xFeatures::xSettings
