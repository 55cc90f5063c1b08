// The visit home.
#include "game/ai/tasks/tasks_go_home_movement.h"

#include "game/ai/ai_placement.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

GoHomeMovement::GoHomeMovement() : UseBuildingMovement(true) {}

bool GoHomeMovement::LoadKey(xIo::xSdl::eReaderIterator& item, xIo::xSdl::eReader&)
{
    if (item.IsKey("is_order"))
        item >> isOrder_;
    else if (item.IsKey("position"))
        item >> position_.x >> position_.y;
    else
        return false;
    // False above tells the caller that the key is not one of this class; true means its value has
    // been consumed.
    return true;
}

void GoHomeMovement::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    writer["is_order"] << isOrder_;
    // Written x first, then y, the order in which LoadKey reads them.
    writer["position"] << position_.x << position_.y;
}

void GoHomeMovement::OnEnter(xEntity::eEntity* unit, xEntity::eEntity*)
{
    PlaceEntityRandomFacing(unit, Vec3(position_.x, position_.y, 0.0f));
}

void GoHomeMovement::OnLeave(xEntity::eEntity*, xEntity::eEntity*)
{
    // Both members return to their initial values, so a permission to leave lasts for one visit
    // and the next needs a new SetPosition.
    isOrder_ = true;
    position_ = Vec2(0.0f, 0.0f);
}

bool GoHomeMovement::CanLeave(xEntity::eEntity*, xEntity::eEntity* building) { return !building || !isOrder_; }

}  // namespace Game::AI
