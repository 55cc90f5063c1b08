// The localization compile. This slice has no compiler yet: the call is
// the console's entry, and does nothing.
#include "game/localization/localization_compile.h"

namespace Game::Localization {

void CompileLocalization() {}

}  // namespace Game::Localization
