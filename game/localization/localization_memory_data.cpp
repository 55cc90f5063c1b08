// The packed localization file. This slice reads no packed form yet: a
// load leaves the texts as they are.
#include "game/localization/localization_localizer_text.h"

namespace Localization {

void LocalizerText::LoadMemoryData(const char* /*fileName*/) {}

}  // namespace Localization
