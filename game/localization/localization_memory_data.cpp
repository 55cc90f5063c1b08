// The packed localization file. This slice reads no packed form yet: a
// load leaves the texts as they are.
#include "game/localization/localization_localizer_text.h"

namespace Localization {

bool LocalizerText::LoadMemoryData(const string& /*path*/) { return false; }

}  // namespace Localization
