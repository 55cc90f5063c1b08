#pragma once
// The localization compile of the console: the sources' tables under
// "resource.src/localization/" (relative to the working folder) packed into
// "localization/texts/locdata.md" beside the program, and read back as a
// check. Progress and failures are console lines; the game's own localizer
// is not touched.
//
//     Localization::CompileLocalization();   // "Source directory [...]" ... "Done!"
#include "game/game_api.h"

namespace Localization {

GAME_API void CompileLocalization();

}  // namespace Localization
