#pragma once
// Loading and storing the environment (environment_item.h) as one
// structured-data file in the user's profile folder.
//
//     EnvironmentInit("editor.env", true);   // at start; stored again at quit
//     ...
//     EnvironmentStore();                    // or at any time
#include "advanced/advanced_api.h"

// Keeps the file name (null counts as empty), prepares the tree for the
// load, loads it from the file's twin in the profile folder when that file
// exists (never without a file name) and then prepares it as loaded; then
// sends event 25. With storeOnQuit the environment is stored when event 16
// (quit) arrives.
ADVANCED_API void EnvironmentInit(const char* file, bool storeOnQuit);
// Prepares the tree for storing and writes it to the file's twin in the
// profile folder. Without a file name nothing is written.
ADVANCED_API void EnvironmentStore();
