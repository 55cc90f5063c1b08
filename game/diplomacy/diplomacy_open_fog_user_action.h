#pragma once
// The opening of an autofog zone for a kingdom, carried as a user action so
// that every machine of a game opens it alike. A zone no longer in the
// autofog list is ignored.
//
//     Game::OpenFogOfWarUserAction action(zone->Id(), unitsKingdom);
//     Game::ApplyUserAction(action);
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "scene/helper/helper_remapable_id.h"

namespace Game {

class GAME_API OpenFogOfWarUserAction : public UserAction {
public:
    OpenFogOfWarUserAction() = default;
    OpenFogOfWarUserAction(const xHelper::eRemapableId& zone, const KingdomDescriptor& kingdom)
        : zone(zone), kingdom(kingdom)
    {
    }

    // Opens the fog over the autofog zone of the id for the kingdom.
    void Execute() override;
    const char* GetClassName() const override { return "OpenFogOfWarUserAction"; }
    // The zone's id, then the descriptor's "kingdomdescriptor" and
    // "humanplayer".
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    xHelper::eRemapableId zone;
    KingdomDescriptor kingdom;
};

}  // namespace Game
