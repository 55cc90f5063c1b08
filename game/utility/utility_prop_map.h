#pragma once
// Maps of key tags to value tags, as an entity's sound properties keep
// them: the value of a key, and the pairs written that differ from a map
// of defaults.
//
//     eTag hit;
//     if (Game::LookupTag(props->pairs, eTag("hitprop"), hit)) ...
//     Game::WritePropMap(props->pairs, writer, &prototype->pairs);   // {prop {tag "hitprop"} {val "metal"}}
#include <map>

#include "game/game_api.h"
#include "io/sdl_fwd.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}

namespace Game {

namespace Sound {
class EntitySoundProp;
}

using PropMap = std::map<eTag, eTag>;

// The key's value into value; false, value untouched, when the key is absent.
GAME_API bool LookupTag(const PropMap& map, const eTag& key, eTag& value);
// A "prop" block with its "tag" and "val" per pair in key order, unless
// the defaults hold the key with the same value.
GAME_API void WritePropMap(const PropMap& map, xIo::xSdl::eWriter& writer, const PropMap* defaults);
// The entity's sound properties; null for a null entity or one without.
GAME_API Sound::EntitySoundProp* SoundPropsOf(const xEntity::eEntity* entity);

}  // namespace Game
