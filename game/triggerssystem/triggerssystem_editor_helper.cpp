/*
 * Wraps an item's editable values in one nested "properties" level, which is closed only if it was
 * opened.
 */
#include "game/triggerssystem/triggerssystem_editor_helper.h"

#include "rix/param.h"

namespace Game::TriggerSystem {

PropertiesOwner::~PropertiesOwner() = default;

ItemEditorHelper::~ItemEditorHelper() = default;

void ServeProperties(ItemEditorHelper& helper)
{
    if (xRix::SublevelBegin("properties")) {
        helper.Server()->RIX_Handle();
        xRix::SublevelEnd();
    }
}

}  // namespace Game::TriggerSystem
