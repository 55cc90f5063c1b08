#pragma once
// Which entities a mission may have guarded: those inside a mission zone
// (anywhere without one), of a kingdom (any for an empty text), not units
// sitting inside a building, and alive or beyond dying.
//
//     const Game::ProtectTargetFilter filter("gate", "north");
//     std::erase_if(candidates, [&](xEntity::eEntity* e) { return !filter(e); });
#include "base/string.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}
namespace xHelper {
class eZone;
}

namespace Game {

class GAME_API ProtectTargetFilter {
public:
    // The zone by name (none for an empty or unknown one) and the kingdom's
    // tag from its text.
    ProtectTargetFilter(const string& zone, const string& kingdom);
    // Not null, inside the zone, of the kingdom, not a unit in a building,
    // and alive or without a death extender.
    bool operator()(const xEntity::eEntity* entity) const;

private:
    const xHelper::eZone* zone_ = nullptr;
    eTag kingdom_;
};

}  // namespace Game
