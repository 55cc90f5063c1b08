#pragma once
// The opacity repair of a running game (scene extender
// "entity_opacity_helper"): every "vhEntityOpacityHelperUpdateTime" seconds
// of game time (the first check at once), while "vhEnableEntityOpacityHelper"
// holds, a unit that the current kingdom sees outside the fog but that the
// fog manager left (nearly) transparent is made opaque again.
//
//     Game::EntityOpacityHelper::enabled = false;   // the repair rests
#include "base/debug.h"
#include "game/game_api.h"
#include "game/utility/utility_describe.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API EntityOpacityHelper : public xScene::eExtender {
public:
    static constexpr xDebug::eWhere kWhere{"SceneExtenders/EntityOpacityHelper", 57};
    // "vhEnableEntityOpacityHelper", true.
    static bool enabled;

    // When the period has run out: every unit of every kingdom repaired.
    void Quant() override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_AfterEntities, 0}; }

    // Outside the current kingdom's fog, a fog request below 0.1 becomes 1;
    // one below 0.01 is warned of first.
    static void Repair(xEntity::eEntity* unit);

    SCENE_EXTENDER_KIND(EntityOpacityHelper);

private:
    Utility::QuantTimer timer_;
};

}  // namespace Game
