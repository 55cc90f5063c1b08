// The creator-list entries of the item tests' extenders.
#include "item_fixtures.h"

#include "game/sound/sound_entity_sound_prop.h"
#include "scene/entity/entity_extender_registry.h"

namespace {

template <class T>
xEntity::eExtender* Make()
{
    return new T;
}

const xEntity::eFactoryEntry itemExtenders[] = {
    {"test_recording_inventory", &Make<RecordingInventory>},
    {"test_sound_prop", &Make<Game::Sound::EntitySoundProp>},
    {"test_item_notices", &Make<ItemNotices>},
};

}  // namespace
