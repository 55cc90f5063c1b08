// The multiplayer options' two values and their binary form.
#include "game/world/world_multiplayer_game_options.h"

#include <cmath>

#include "game/stdlib/stdlib_report.h"
#include "io/stream.h"

namespace Game {

float MultiplayerGameOptions::startGold = MultiplayerGameOptions::kDefaultStartGold;
int32_t MultiplayerGameOptions::flagCount = MultiplayerGameOptions::kDefaultFlagCount;

void MultiplayerGameOptions::Reset()
{
    startGold = kDefaultStartGold;
    flagCount = kDefaultFlagCount;
}

void MultiplayerGameOptions::Write(xIo::eStream& stream) const { stream << startGold << int(flagCount); }

void MultiplayerGameOptions::Read(xIo::eStream& stream)
{
    if (stream.Left() < kBytes) {
        ReportError(kBadOptionsWhere, "Multiplayer game options are too short; the defaults are kept");
        return;
    }
    float gold = 0.0f;
    int flags = 0;
    stream >> gold >> flags;
    // What arrives from the host is checked: the flag count divides the
    // flag progress, and the gold becomes every kingdom's treasure.
    if (std::isfinite(gold) && gold >= 0.0f) {
        startGold = gold;
    } else {
        startGold = kDefaultStartGold;
        ReportError(kBadOptionsWhere, "Multiplayer game options: bad start gold; the default is kept");
    }
    if (flags >= 1) {
        flagCount = flags;
    } else {
        flagCount = kDefaultFlagCount;
        ReportError(kBadOptionsWhere, "Multiplayer game options: bad flag count; the default is kept");
    }
}

}  // namespace Game
