#pragma once
// The player's order to build: applied through ApplyUserAction, it puts a
// building of the kind at the position for the kingdom on every machine.
//
//     Game::Ui::BuildingUserAction action(xEntity::xRaw::eId("farm"), at, north);
//     Game::ApplyUserAction(action);
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "geometry/vec3.h"
#include "scene/entity/entity_raw_id.h"

namespace Game::Ui {

class GAME_API BuildingUserAction : public UserAction {
public:
    BuildingUserAction() = default;
    BuildingUserAction(const xEntity::xRaw::eId& raw, const Vec3& position, const KingdomDescriptor& kingdom)
        : raw(raw), position(position), kingdom(kingdom)
    {
    }
    // A building of the kind at the position, of the kingdom.
    void Execute() override;
    const char* GetClassName() const override { return "BuildingUserAction"; }
    // "raw", "kingdom" (a descriptor block) and "x", "y", "z".
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    xEntity::xRaw::eId raw;
    Vec3 position{0.0f, 0.0f, 0.0f};
    KingdomDescriptor kingdom;
};

}  // namespace Game::Ui
