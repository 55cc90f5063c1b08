#pragma once
// The autofog's list of zones: a mission zone list whose new items can only
// be circles.
//
//     Game::FogZones zones;
//     zones.Item_GetList(kinds);   // {"circle"}
#include "base/string.h"
#include "game/game_api.h"
#include "scene/helper/helper_zones.h"

namespace Game {

class GAME_API FogZones : public xHelper::eZones {
public:
    // The single kind "circle".
    void Item_GetList(strings& names) const override { names.push_back("circle"); }
};

}  // namespace Game
