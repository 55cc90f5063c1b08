// The stored form of a stay in a safe building.
#include "game/ai/tasks/tasks_go_safety_building_movement.h"

#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

bool GoSafetyBuildingMovement::LoadKey(xIo::xSdl::eReaderIterator& item, xIo::xSdl::eReader& reader)
{
    if (item.IsKey("is_die"))
        item >> isDie;
    else if (item.IsKey("is_free"))
        item >> isFree;
    else if (item.IsKey("is_fear"))
        item >> isFear;
    else if (item.IsKey("is_order"))
        item >> isOrder;
    else if (item.IsKey("is_complit") || item.IsKey("complit"))
        item >> isComplit;
    else if (item.IsKey("sleep_timer"))
        sleepTimer_.FromSecondsLeft(reader.GetFloat());
    else if (item.IsKey("delete_timer"))
        deleteTimer_.FromSecondsLeft(reader.GetFloat());
    else
        // "timer" among them, with its block.
        return false;
    return true;
}

void GoSafetyBuildingMovement::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    writer["is_die"] << isDie;
    writer["is_free"] << isFree;
    writer["is_fear"] << isFear;
    writer["is_order"] << isOrder;
    writer["is_complit"] << isComplit;
    // The seconds left, counted signed: a deadline just passed stays a
    // small number, never a wrapped one.
    if (sleepTimer_.IsSet())
        writer["sleep_timer"] << sleepTimer_.SecondsLeft();
    if (deleteTimer_.IsSet())
        writer["delete_timer"] << deleteTimer_.SecondsLeft();
}

}  // namespace Game::AI
