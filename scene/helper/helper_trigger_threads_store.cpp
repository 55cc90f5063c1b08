// The trigger threads in a saved game: the instance's own state, then each
// trigger's condition state by the trigger's name.
#include "base/debug.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/helper/helper_script_trigger.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_events.h"

namespace xHelper {

// Writes nothing outside the state place. There it writes an "inherited" block with the instance's
// own state, then a "trigger" block for each trigger in table order, holding the trigger's id and
// a nested "condition" block.
void eTriggerThreads::StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace place) const
{
    using namespace xIo::xSdl;
    if (place != xScene::ESP_State)
        return;
    {
        eWriter::eBlock block(writer, "inherited");
        block << endl;
        eInstance::Store(writer);
    }
    // With no table, only the inherited state is written.
    const eTriggers* table = eTriggers::SE_Find();
    for (int i = 0; table && i < table->Size(); ++i) {
        const eTrigger* trigger = table->Trigger(i);
        eWriter::eBlock block(writer, "trigger");
        block << trigger->Id() << endl;
        // Opened even for a trigger without a condition, which then gets an empty block. Being
        // declared later, it closes before the trigger's block does.
        eWriter::eBlock condition(writer, "condition");
        condition << endl;
        if (trigger->Condition())
            trigger->Condition()->StoreState(writer);
    }
}

void eTriggerThreads::LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace place)
{
    if (place != xScene::ESP_State) {
        reader.SkipBlock(true);
        return;
    }
    // The code first, so that the stored threads find their atoms by number.
    Compile();
    SetHandler(xScene::EVENT_GAME_MODE_AFTER, false);
    eTriggers* table = eTriggers::Get();
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("inherited")) {
            eInstance::Load(reader);
        } else if (item.IsKey("trigger")) {
            eRemapableId id;
            xHelper::Load(reader, &id);
            // Looked up by id rather than by position, so the table may be in another order than
            // when it was stored. An id that is not found gives null, and its parts are then only
            // marked handled.
            eTrigger* trigger = table ? table->Find(id) : nullptr;
            for (auto part = reader.begin(); part != reader.end(); ++part) {
                // Only a script condition takes its state back. A missing trigger, or a condition
                // of another type, gives null here.
                auto* condition = trigger ? dynamic_cast<eScriptTriggerCondition*>(trigger->Condition()) : nullptr;
                if (part.IsKey("condition") && condition)
                    condition->LoadState(reader);
                else
                    part.MarkHandled();
            }
        } else {
            item.MarkHandled();
        }
    }
}

}  // namespace xHelper
