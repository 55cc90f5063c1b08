// The trigger table's events and renames.
#include "base/event_value.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_search_generic.h"
#include "scene/helper/helper_search_ids.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_quant_control.h"

namespace xHelper {

void eTriggers::HandleEvent(eEvent& event)
{
    switch (static_cast<uint32_t>(event)) {
    case EVENT_REMOVE_PREFIXED:
        // An event without data, or whose data holds no value, removes nothing.
        if (const auto* data = static_cast<const eEventValue<const string>*>(event.Data()); data && data->value)
            RemovePrefixed(*data->value);
        break;
    case xScene::EVENT_GAME_MODE_AFTER:
        OnGameMode();
        break;
    default:
        break;
    }
}

void eTriggers::RemovePrefixed(const string& prefix)
{
    // Runs from the end because Delete closes the gap: after index 2 of 4 goes, the old index 3
    // sits at 2 and has already been checked. Only the start of a name counts, so "north/" takes
    // "north/gate" but not "far/north/gate".
    for (int i = Size() - 1; i >= 0; --i)
        if (Trigger(i)->Id().Name().compare(0, prefix.size(), prefix) == 0)
            Delete(i);
}

void eTriggers::OnGameMode()
{
    // Entities the mission hides stay out of the quants from the start.
    static const eTag hidden("hidden");
    xScene::eQuantControl* control = xScene::eQuantControl::SE_Find();
    // The push and the pop hang on the same pointer, so they stay paired. Both must remain around
    // the whole loop.
    if (control)
        control->InsideQuantPush(true);
    for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(hidden))
        if (entity && !entity->Inactive())
            entity->Inactive(true);
    if (control)
        control->InsideQuantPop();
    // Triggers are initialised last, when the hidden entities are already inactive.
    for (int i = 0; i < Size(); ++i)
        Trigger(i)->Init();
}

// References elsewhere are changed and the event is sent while the trigger still has its old id. A
// trigger without an id skips both and simply takes the name.
bool eTriggers::Item_Name(xRix::eServer* item, const string& name) const
{
    auto* trigger = static_cast<eTrigger*>(item);
    eRemapableId renamed(name);
    if (!trigger->Id().empty()) {
        eRemapableId old = trigger->Id();
        eSearchReplace replace(SID_TRIGGER, &old, &renamed, nullptr);
        replace.Process();
        // Points into a local, so a handler must copy the name if it wants to keep it.
        const eEventValue<const string> data(&renamed.Name());
        eEvent(EVENT_RENAMED, &data).Send();
    }
    trigger->Id(renamed);
    return true;
}

}  // namespace xHelper
