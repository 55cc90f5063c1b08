#pragma once
// The live wands (scene extender "vh_wands"): every wand, in the order
// made, follows the mouse once a quant and paints once a frame.
//
//     Game::Magic::Wands::Live();   // the wands of the moment
#include <vector>

#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game::Magic {

class Wand;

class GAME_API Wands : public xScene::eExtender {
public:
    Wands();
    ~Wands() override;
    void Quant() override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_BeforeEntities, 0}; }
    void Paint() override;

    // A wand enters at the end of its construction and leaves when it goes.
    static std::vector<Wand*>& Live();

    SCENE_EXTENDER_KIND(Wands);
};

}  // namespace Game::Magic
