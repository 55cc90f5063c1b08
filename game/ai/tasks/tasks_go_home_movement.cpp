// The visit home.
#include "game/ai/tasks/tasks_go_home_movement.h"

#include "game/ai/ai_placement.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

GoHomeMovement::GoHomeMovement() : UseBuildingMovement(true) {}

void GoHomeMovement::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (LoadBase(it, reader))
            continue;
        if (it.IsKey("is_order"))
            it >> isOrder_;
        else if (it.IsKey("position"))
            it >> position_.x >> position_.y;
        else
            SkipItem(it);
    }
}

void GoHomeMovement::Store(xIo::xSdl::eWriter& writer) const
{
    StoreBase(writer);
    writer["is_order"] << isOrder_;
    writer["position"] << position_.x << position_.y;
}

void GoHomeMovement::OnEnter(xEntity::eEntity* unit, xEntity::eEntity*)
{
    PlaceEntityRandomFacing(unit, Vec3(position_.x, position_.y, 0.0f));
}

void GoHomeMovement::OnLeave(xEntity::eEntity*, xEntity::eEntity*)
{
    isOrder_ = true;
    position_ = Vec2(0.0f, 0.0f);
}

bool GoHomeMovement::CanLeave(xEntity::eEntity*, xEntity::eEntity* building) { return !building || !isOrder_; }

}  // namespace Game::AI
