// The fog's openers and the requests that leave them.
#include "game/diplomacy/diplomacy_fog_opener.h"

#include <algorithm>

#include "base/console.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_fog_visor.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/internal/diplomacy_fog_sharing.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_describe.h"
#include "game/world/world_player_manager.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_fog_area.h"

namespace Game {
namespace {

// Handles one-off requests to open the fog at a point. A request is checked against the known
// kingdoms, then handed to a new opener, whose constructor opens the allied maps and may add a
// circle to the scene's fog. The opener then lives on events alone and deletes itself, so it must
// be made with new and no caller should keep its pointer.
constexpr xConsole::eMode kDebugLine = 0;
constexpr xConsole::eMode kErrorLine = 3;

}  // namespace

FogOfWarOpener::FogOfWarOpener(const Vec3& centre, float radius, const KingdomDescriptor& kingdom)
{
    SetHandler(xScene::EVENT_QUANT);
    SetHandler(xScene::EVENT_DESTROYED);
    // The circle is only what the current player's side sees, so it is made just for a kingdom
    // that shares fog with the player's. The maps below are opened either way.
    if (SharesFog(kingdom, CurrentPlayerFatherland()))
        if (xScene::xFog::eFog* fog = xScene::xFog::eFog::Get()) {
            area_ = new xScene::xFog::eAreaCircle(centre, radius);
            fog->Areas().push_back(area_);
        }
    OpenForAllies(kingdom, centre.x, centre.y, radius);
}

FogOfWarOpener::~FogOfWarOpener()
{
    // Null when no circle was made or when the scene's end has handed it to the fog.
    if (!area_)
        return;
    if (xScene::xFog::eFog* fog = xScene::xFog::eFog::SE_Find()) {
        // Out of the list before it is deleted, or the fog would keep a dangling pointer and
        // delete it again.
        std::erase(fog->Areas(), area_);
        delete area_;
    }
}

void FogOfWarOpener::HandleEvent(eEvent& event)
{
    if (uint32_t(event) == xScene::EVENT_DESTROYED) {
        // The scene's fog deletes what is left in its list.
        area_ = nullptr;
        // The destructor runs here, so no member may be touched afterwards.
        delete this;
    } else if (uint32_t(event) == xScene::EVENT_QUANT && ++quants_ == 2) {
        delete this;
    }
}

void FogOfWar::OpenFogOfWarForKingdom(const Vec3& centre, float radius, const KingdomDescriptor& kingdom)
{
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    if (!kingdoms || !kingdoms->FindKingdom(kingdom)) {
        xConsole::eWriter(kErrorLine) << kNoKingdomLine << xConsole::endl;
        return;
    }
    new FogOfWarOpener(centre, radius, kingdom);
    xConsole::eWriter(kDebugLine) << "OpenFogOfWarForKingdom center = {" << centre.x << ", " << centre.y << ", "
                                  << centre.z << "} radius = " << radius << " kingdom = " << kingdom.Name()
                                  << xConsole::endl;
}

void FogOfWar::OpenFogOfWarForKingdom(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom)
{
    const FogVisor* visor = entity ? Extender<FogVisor>(entity) : nullptr;
    if (!visor)
        return;
    // The visor's own radius: its multi belongs to the entity's effects.
    OpenFogOfWarForKingdom(entity->Position(), visor->Radius(), kingdom);
    xConsole::eWriter(kDebugLine) << "OpenFogOfWarForKingdom " << Utility::DescribeEntity(entity)
                                  << " kingdom = " << kingdom.Name() << xConsole::endl;
}

}  // namespace Game
