#pragma once
// How the game finds its perk instances: a new one for a unit to keep, the
// scene's shared one to work out what a perk would do, and the tags of all
// perks. Each perk is the first description of its tag in load order; a tag
// no description carries gives the fallback perk ("dummy", no effect, no
// timer), which is no error.
//
//     std::unique_ptr<Game::PerkInstance> haste = Game::CreatePerkInstance(eTag("haste"), module);
//     if (Game::PerkInstance* probe = Game::GetSharedPerkInstance(eTag("stun")))   // null: no storage
//         preview(*probe);                                                        // no timer runs
//     std::vector<eTag> tags;
//     Game::GetAllPerkTags(tags);                                                 // each tag once
#include <memory>
#include <vector>

#include "game/game_api.h"
#include "game/magic/magic_perk_instance.h"
#include "loombase/tag.h"

namespace Game {

// A new instance of the tag's perk with the callback, owned by the caller;
// its timers start as the description says. Works without a perks storage
// too: an unknown tag then takes the fallback perk the perk code keeps.
GAME_API std::unique_ptr<PerkInstance> CreatePerkInstance(eTag tag, PerkInstanceCallback& callback);
// The current scene's shared instance, rebound in place to the tag's perk
// with that perk's mask and a callback that does nothing, both timers
// stopped; every call answers the same object and overwrites it. Without a
// perks storage that holds it (no scene, before 13056, after 13058) the
// call is reported and answers null.
GAME_API PerkInstance* GetSharedPerkInstance(eTag tag);
// Appends every perk's tag the list does not hold yet, in the order of the
// first description of each, behind what the list held.
GAME_API void GetAllPerkTags(std::vector<eTag>& tags);

// The start-up list calls this once: the perk storage's unit is part of
// the program.
GAME_API void LinkPerkAccess();

}  // namespace Game
