#pragma once
// The main game window's building tool, as the cut-scene runner keeps and
// gives back a placement: its text, its deactivation, and its activation
// for a building and its cost, which starts that building's placement anew.
//
//     Game::Ui::BuildingControl& tool = window->Building();
//     tool.Deactivate(true);
//     tool.Activate(savedId, savedCost);
#include "base/string.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "scene/entity/entity_raw_id.h"

namespace Game::Ui {

class GAME_API BuildingControl {
public:
    const string& Text() const { return text_; }
    void Text(const string& text) { text_ = text; }
    // Off; the flag asks the tool to drop its pattern too.
    void Deactivate(bool dropPattern);
    // Places the building for the cost from now on.
    void Activate(const xEntity::xRaw::eId& building, const TreasureKeeper& cost);

    bool Active() const { return active_; }
    const xEntity::xRaw::eId& Building() const { return building_; }
    const TreasureKeeper& Cost() const { return cost_; }

private:
    string text_;
    bool active_ = false;
    xEntity::xRaw::eId building_;
    TreasureKeeper cost_;
};

}  // namespace Game::Ui
