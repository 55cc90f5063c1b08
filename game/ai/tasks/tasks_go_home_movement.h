#pragma once
// A unit's visit to its home: it fades out at the door and, once inside,
// stands at the position it was given, facing anywhere. It comes out only
// when it is no longer held there by an order.
//
//     Game::AI::GoHomeMovement movement;
//     movement.SetPosition(Vec2(12, 30));
//     movement.SetOrder(false);          // free to leave when it likes
#include "game/ai/tasks/tasks_use_building_movement.h"
#include "geometry/vec2.h"

namespace Game::AI {

class GAME_API GoHomeMovement : public UseBuildingMovement {
public:
    GoHomeMovement();

    // After "base": "is_order" and "position" (two floats).
    bool LoadKey(xIo::xSdl::eReaderIterator& item, xIo::xSdl::eReader& reader) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

    // The unit placed at the position, facing a random way.
    void OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    // Held by an order again, at (0, 0).
    void OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    // True without a building; otherwise when no order holds the unit.
    bool CanLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;

    bool IsOrder() const { return isOrder_; }
    void SetOrder(bool isOrder) { isOrder_ = isOrder; }
    const Vec2& Position() const { return position_; }
    void SetPosition(const Vec2& position) { position_ = position; }

private:
    bool isOrder_ = true;
    Vec2 position_{0.0f, 0.0f};
};

}  // namespace Game::AI
