#pragma once
// A short-lived opening of the fog of war at a point, for a kingdom and its
// allies (triggers, flags, autofog zones, the kingdom bot): the maps are
// opened at once, the current player's side sees a cleared circle in the
// scene's fog for two quants; then the opener deletes itself, and with the
// scene it goes at once. Made through FogOfWar::OpenFogOfWarForKingdom.
//
//     new Game::FogOfWarOpener(centre, 20.0f, north);   // owns itself
#include "base/event.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "geometry/vec3.h"

namespace xScene::xFog {
class eAreaCircle;
}

namespace Game {

class GAME_API FogOfWarOpener : public eEventable {
public:
    FogOfWarOpener(const Vec3& centre, float radius, const KingdomDescriptor& kingdom);
    // Takes its circle out of the scene's fog.
    ~FogOfWarOpener() override;
    FogOfWarOpener(const FogOfWarOpener&) = delete;
    FogOfWarOpener& operator=(const FogOfWarOpener&) = delete;

    // 13064: gone at the second; 13059: gone, its circle left to the fog.
    void HandleEvent(eEvent& event) override;

    const xScene::xFog::eAreaCircle* Area() const { return area_; }

private:
    int quants_ = 0;
    xScene::xFog::eAreaCircle* area_ = nullptr;
};

}  // namespace Game
