// Key-to-value tag maps: look-up and the written differences.
#include "game/utility/utility_prop_map.h"

#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_entity_sound_prop.h"
#include "io/sdl_writer.h"

namespace Game {

bool LookupTag(const PropMap& map, const eTag& key, eTag& value)
{
    const auto found = map.find(key);
    if (found == map.end())
        return false;
    // The tag is assigned only when it differs, but the answer is true either way: it says the key
    // was found, not that value changed.
    if (value != found->second)
        value = found->second;
    return true;
}

// Walks only the map's own pairs, so a key that just the defaults hold leaves no trace in the
// output; null defaults write every pair.
void WritePropMap(const PropMap& map, xIo::xSdl::eWriter& writer, const PropMap* defaults)
{
    using namespace xIo::xSdl;
    for (const auto& [key, value] : map) {
        eTag inherited;
        if (defaults && LookupTag(*defaults, key, inherited) && inherited == value)
            continue;
        writer << begb << ident("prop") << begb << ident("tag") << key.str() << endb << begb << ident("val")
               << value.str() << endb << endb << endl;
    }
}

Sound::EntitySoundProp* SoundPropsOf(const xEntity::eEntity* entity)
{
    return Extender<Sound::EntitySoundProp>(entity);
}

}  // namespace Game
