#pragma once
// The selection engine "step_select": its items, an ordered list of
// gatherers, build the set in steps. The first item gathers from the world,
// every later one filters the list; a null item is skipped, keeping its
// place. A selector whose source is "step_select" stores the items in the
// level "items", each by its kind's name with its one parameter.
//
//     Game::TriggerSystem::eASE_StepSelect engine;
//     static_cast<SelectionGathererTag*>(engine.items.Item_Create("tag"))->tag = "guards";
//     static_cast<SelectionGathererKingdom*>(engine.items.Item_Create("kingdom"))->kingdom = eTag("north");
//     engine.Select(&found, false);      // the north's guards, in tag order
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_selection_gatherer.h"
#include "scene/helper/helper_selection_engine.h"

namespace Game::TriggerSystem {

class GAME_API eASE_StepSelect : public xHelper::xSelection::eEngine {
public:
    ~eASE_StepSelect() override;
    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }

    // Appends to the list (never emptied first); entries already there
    // count as added. The actors flag is not read.
    void Select(xHelper::xSelection::eEntities* out, bool onlyActors) override;
    // False: the engine never counts as holding nothing.
    bool Empty() const override;
    // The level "items": a placeholder, then the gatherers.
    void RIX_Handle() override;

    SelectionGatherers items;

    static const eInfo info;
};

}  // namespace Game::TriggerSystem
