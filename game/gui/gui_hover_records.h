#pragma once
// What the HUD tells of the entity under the cursor and of the selection:
// 7000086 an entity hovered (a record), 7000087 the hover cleared, 7000283
// the selection changed (its items), 7000286 an entity selected (a record
// as for 7000086). 7000280 (gui_select_entity.h) clears both.
//
//     Game::Ui::HoverRecord hover(Game::Ui::HoverRecord::kEntity, unit);
//     eEvent(Game::Ui::EVENT_HOVERED, &hover).Send();
#include <cstdint>
#include <vector>

#include "base/event.h"

namespace xEntity {
class eEntity;
}

namespace Game::Ui {

enum : uint32_t {
    EVENT_HOVERED = 7000086,
    EVENT_HOVER_CLEARED = 7000087,
    EVENT_SELECTION_CHANGED = 7000283,
    EVENT_SELECTED = 7000286,
};

// What the cursor or the selection names: kind 1 is an entity.
struct HoverRecord : eEventData {
    static constexpr int32_t kEntity = 1;
    HoverRecord(int32_t kind, xEntity::eEntity* entity) : kind(kind), entity(entity) {}
    int32_t kind;
    xEntity::eEntity* entity;
};

// 7000283: the selected items, in the selection's order.
struct SelectionRecord : eEventData {
    struct Item {
        int32_t kind;
        xEntity::eEntity* entity;
    };
    std::vector<Item> items;
};

}  // namespace Game::Ui
