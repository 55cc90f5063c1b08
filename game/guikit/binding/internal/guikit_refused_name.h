#pragma once
// The check of the repository's file bindings on names from data: a name
// that climbs out of the resource folders through ".." is refused.
#include "game/stdlib/stdlib_report.h"

namespace Game::Internal {

// True for a null name, and for one that climbs out of the resource folders
// (reported at the place given).
bool RefusedName(const xDebug::eWhere& where, const char* name);

}  // namespace Game::Internal
