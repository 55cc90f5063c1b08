// The one set of effect tags.
#include "game/world/world_effect_tags.h"

namespace Game {

const EffectTags& EffectTags::Get()
{
    static const EffectTags tags;
    return tags;
}

}  // namespace Game
