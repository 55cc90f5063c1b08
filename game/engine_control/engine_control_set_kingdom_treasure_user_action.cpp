// The order to set a kingdom's treasure.
#include "game/engine_control/engine_control_set_kingdom_treasure_user_action.h"

#include "base/debug.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/internal/engine_control_kingdom_treasure.h"
#include "game/engine_control/internal/engine_control_game_where.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::EngineControl {

// Resolves a kingdom's and a treasure's name to a kingdom pointer and a kind, and applies an
// amount to that pair as a user action. The action carries only names and the amount; Execute does
// the look-up on the machine that runs it, so no pointer is ever stored. Callers recognise a
// failed look-up by a null kingdom and then leave the kind alone.
KingdomTreasure FindKingdomTreasure(const string& kingdom, const string& treasure)
{
    Kingdoms* kingdoms = Kingdoms::SE_Find();
    Kingdom* found = kingdoms ? kingdoms->FindByName(kingdom) : nullptr;
    if (found == nullptr) {
        xDebug::Warning(0, kGameCommandsWhere, "Kingdom not found");
        return {};
    }
    const int kind = TreasureKeeper::KindFromName(treasure);
    if (kind == TreasureKeeper::kUnknownKind) {
        xDebug::Warning(0, kGameCommandsWhere, "Unknown treasure");
        return {};
    }
    return {found, kind};
}

}  // namespace Game::EngineControl

namespace xConsole {

void SetKingdomTreasureUserAction::Execute()
{
    const Game::EngineControl::KingdomTreasure target = Game::EngineControl::FindKingdomTreasure(kingdom, treasure);
    // FindKingdomTreasure has already warned, so nothing more is said.
    if (target.kingdom == nullptr)
        return;
    // Marked first: a refused amount leaves the kind in use.
    target.kingdom->SetUsed(target.kind, true);
    target.kingdom->Set(target.kind, amount);
}

void SetKingdomTreasureUserAction::Store(xIo::xSdl::eWriter& writer) const
{
    // The values carry no names, so Load must read them in exactly this order.
    writer << kingdom << treasure << amount;
}

void SetKingdomTreasureUserAction::Load(xIo::xSdl::eReader& reader) { reader >> kingdom >> treasure >> amount; }

}  // namespace xConsole
