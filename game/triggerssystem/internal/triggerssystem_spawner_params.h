#pragma once
// How the kinds of "Spawn" declare their parameters: a single choice from a
// list (a text, or a tag served as its lower-cased text), several items
// typed in, and the tag offered by the tag lists before anything bears it.
#include "base/string.h"
#include "loombase/tag.h"
#include "rix/value_info.h"

namespace Game::TriggerSystem {

// One item of the browse list (with the selector as its context).
void SpawnerCommandParam(const char* name, string& value, xRix::eChoiceCallback browse,
                         const void* selector = nullptr);
// A tag as its text: typed in without a browse list; set lower-cased.
void SpawnerCommandParam(const char* name, eTag& tag, xRix::eChoiceCallback browse = nullptr,
                         const void* selector = nullptr);
// Items of the browse list between blanks, typed in.
void SpawnerCommandSet(const char* name, string& value, xRix::eChoiceCallback browse);
// Into the scene's tags collection, unless it is empty or there already, or
// there is no scene.
void CollectSpawnTag(const eTag& tag);

}  // namespace Game::TriggerSystem
