// The trajectory data base following the scene, and its editing.
#include "base/event_value.h"
#include "game/css/css_trajectories.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_merger.h"

namespace Game {

// The base class handles the change first, and the flight is then rebuilt from the frame's index.
// A negative index means the item is not among this trajectory's frames, and nothing is rebuilt.
void NamedTrajectory::Item_Changed(xRix::eServer* item, bool on)
{
    eTrajectory::Item_Changed(item, on);
    const int index = FrameNo(static_cast<const xHelper::xCamera::eKeyFrame*>(item));
    if (index >= 0)
        Update(index);
}

void NamedTrajectory::Item_GetList(strings& names) const { names.push_back("Add..."); }

// Each code subscribed here has its case in HandleEvent; a new one needs both.
Trajectories::Trajectories()
{
    SetHandler(xScene::eMerger::EVENT_PART_REMOVED);
    SetHandler(xScene::EVENT_MISSION_STORE_BEGIN);
    SetHandler(xScene::EVENT_GAME_MODE_AFTER);
}

// The vector's own destructor deletes the trajectories.
Trajectories::~Trajectories() = default;

bool Trajectories::Item_Name(xRix::eServer* item, const string& name) const
{
    auto* flight = static_cast<NamedTrajectory*>(item);
    if (!flight->name.empty()) {
        // The listeners of 13046 read the name the item had.
        const eEventValue<const string> data(&flight->name);
        // Must be sent before the assignment below, because the data points at the item's own
        // name. Renaming "intro" to "outro" sends "intro"; an item still without a name sends
        // nothing.
        eEvent(xHelper::eTriggers::EVENT_RENAMED, &data).Send();
    }
    flight->name = name;
    return true;
}

// The flag is stored inverted, so a new trajectory, with off false, counts as on.
void Trajectories::Item_Turn(xRix::eServer* item, bool on) { static_cast<NamedTrajectory*>(item)->off = !on; }

bool Trajectories::Item_Turn(const xRix::eServer* item) const
{
    return !static_cast<const NamedTrajectory*>(item)->off;
}

// With the prefix "m1/", the names "m1/a", "intro", "m1/b" leave only "intro". A name shorter than
// the prefix compares unequal and is kept.
void Trajectories::RemovePrefixed(const string& prefix)
{
    eItems& items = Items();
    eItems kept;
    for (xRix::eServer* item : items) {
        if (static_cast<NamedTrajectory*>(item)->name.compare(0, prefix.size(), prefix) == 0)
            Item_Delete(item);
        else
            kept.push_back(item);
    }
    // Survivors are gathered apart, so the list is not changed by this loop while it is walked;
    // until this swap it still holds the pointers of deleted items.
    items.swap(kept);
}

void Trajectories::HandleEvent(eEvent& event)
{
    switch (static_cast<uint32_t>(event)) {
    case xScene::eMerger::EVENT_PART_REMOVED:
        // Missing data must not be taken for an empty prefix, which would delete every trajectory.
        if (const auto* data = static_cast<const eEventValue<const string>*>(event.Data()); data && data->value)
            RemovePrefixed(*data->value);
        break;
    case xScene::EVENT_MISSION_STORE_BEGIN:
        if (xScene::eScene::the && !xScene::eScene::the->GameMode())
            Save();
        break;
    case xScene::EVENT_GAME_MODE_AFTER:
        // The start view is optional: without a trajectory of that name the camera is left alone.
        if (const NamedTrajectory* start = Find(kStartView)) {
            const float time = 0;
            start->Show(time);
        }
        break;
    default:
        break;
    }
}

}  // namespace Game
