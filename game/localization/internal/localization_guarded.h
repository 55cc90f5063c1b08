#pragma once
// How the localizer's operations end on an error: thrown on when the
// localizer throws, otherwise reported on the game's report channel.
#include <stdexcept>

#include "game/localization/localization_localizer_text.h"
#include "game/stdlib/stdlib_report.h"

namespace Localization {

inline constexpr xDebug::eWhere kLocalizerWhere{"Localization/LocalizerText", 0};

template <class F>
void LocalizerText::Guarded(F&& operation)
{
    try {
        operation();
    } catch (const std::runtime_error& error) {
        if (throwOnError_)
            throw;
        Game::ReportError(kLocalizerWhere, error.what());
    }
}

}  // namespace Localization
