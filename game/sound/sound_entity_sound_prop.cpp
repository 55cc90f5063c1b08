// The sound properties of an entity.
#include "game/sound/sound_entity_sound_prop.h"

namespace Game::Sound {

int EntitySoundProp::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

eTag EntitySoundProp::Get(const eTag& property) const
{
    const auto found = values_.find(property);
    return found == values_.end() ? eTag() : found->second;
}

}  // namespace Game::Sound
