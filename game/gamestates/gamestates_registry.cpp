// The game states' registrations, in one ordered table.
#include "game/gamestates/gamestates_registry.h"

#include "base/set.h"
#include "game/gamestates/gamestates_main_menu.h"

namespace GameStates {

void RegisterGameStates()
{
    using S = MainMenuSettings;
    static const xSet::eSet<bool> playStartupVideo("playStartupVideo", xSet::eOver(), S::playStartupVideo);
    static const xSet::eSet<int32_t> idlePeriod("mainMenuIdleVideoPeriod", xSet::eOver(), S::mainMenuIdleVideoPeriod);
    (void)playStartupVideo;
    (void)idlePeriod;
}

}  // namespace GameStates
