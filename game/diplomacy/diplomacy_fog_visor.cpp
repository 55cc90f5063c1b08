// The fog visor: its radius, its kingdom, the maps it opens and its circle
// in the scene's fog.
#include "game/diplomacy/diplomacy_fog_visor.h"

#include <algorithm>
#include <cmath>

#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/internal/diplomacy_fog_sharing.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_build_area.h"
#include "game/world/world_player_manager.h"
#include "geometry/obb2.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_fog_area.h"

namespace Game {
namespace {

// Keeps an entity's sight up to date in two places: the kingdoms' explored maps, which are opened
// for good measure on each move, and one circle in the scene's fog. Notices from the owner and
// scene events lead to Update, which settles radius and kingdom, renews the circle and opens the
// maps, while a placement goes straight to OpenFog. The circle is held both here and in the fog's
// list, so whoever deletes it must see that the other side lets go.
float defaultRadius = 15.0f;

}  // namespace

float FogVisor::GetDefaultRadius() { return defaultRadius; }
void FogVisor::SetDefaultRadius(float radius) { defaultRadius = radius; }

int FogVisor::FastId()
{
    // Drawn once, at the first call, so all visors share the same id.
    static const int id = xEntity::NextFastId();
    return id;
}

// The default is read at construction: changing it later leaves existing visors as they are.
FogVisor::FogVisor() : radius_(defaultRadius) {}

FogVisor::~FogVisor() { DropArea(); }

void FogVisor::DropArea()
{
    if (!area_)
        return;
    // A circle is in the scene's fog while this holds it; with the fog gone
    // it went with it.
    if (xScene::xFog::eFog* fog = xScene::xFog::eFog::SE_Find()) {
        std::erase(fog->Areas(), area_);
        delete area_;
    }
    // Cleared even when the fog is gone, so that a later call or OpenFog does not touch a deleted
    // circle.
    area_ = nullptr;
}

void FogVisor::MakeInstance(const eResource* source, unsigned long key)
{
    eExtender::MakeInstance(source, key);
    const auto* prototype = static_cast<const FogVisor*>(source);
    radius_ = prototype->radius_;
    // Goes with the radius: without it Update would replace a building's stored radius by the one
    // from its build area.
    radiusGiven_ = prototype->radiusGiven_;
}

void FogVisor::OnNotify(xEntity::eNotify& notify)
{
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET) {
        SetHandler(xScene::EVENT_USER_CHANGED);
        SetHandler(FogOfWar::kFogSwitched);
        SetHandler(Kingdoms::kRemoved);
        SetHandler(xScene::EVENT_DESTROYED);
    } else if (Notify<xEntity::NC_Placement>()) {
        OpenFog();
    } else if (Notify<NC_FatherLandChanged>()) {
        Update();
    } else if (Notify<xEntity::NC_Quant>()) {
        // The flag lets the quant notice run Update once at most.
        if (firstUpdate_) {
            firstUpdate_ = false;
            Update();
        }
    } else if (Notify<xEntity::NC_Rix>()) {
    }
}

void FogVisor::HandleEvent(eEvent& event)
{
    switch (uint32_t(event)) {
    case xScene::EVENT_USER_CHANGED:
    case FogOfWar::kFogSwitched:
        Update();
        return;
    case Kingdoms::kRemoved: {
        const auto* data = dynamic_cast<const KingdomEvent*>(event.Data());
        // The event reaches every visor, so the tag picks out those of the removed kingdom.
        if (data && data->descriptor.tag == kingdom_.tag)
            kingdom_ = KingdomDescriptor();
        return;
    }
    case xScene::EVENT_DESTROYED:
        // The scene's fog deletes what is left in its list.
        area_ = nullptr;
        return;
    default:
        return;
    }
}

void FogVisor::Update()
{
    QuantUse(false);
    const PlayerManager* players = PlayerManager::SE_Find();
    const bool hasPlayer = players && players->HasCurrentPlayer();
    if (!kingdom_.tag.empty() && (!hasPlayer || CurrentPlayerFatherland().tag == kingdom_.tag)) {
        OpenFog();
        return;
    }
    xEntity::eEntity* owner = Owner();
    xGeometry::eObb2 area;
    // Must come before UpdateArea, which builds the circle from radius_. Extents of 3 and 4 give 2
    // * sqrt(9 + 16) = 10.
    if (owner && Extender<Building>(owner) && !radiusGiven_ && GetBuildAreaBox(owner, area))
        radius_ = 2.0f * std::sqrt(area.extent.x * area.extent.x + area.extent.y * area.extent.y);
    UpdateArea();
    OpenFog();
}

void FogVisor::UpdateArea()
{
    xEntity::eEntity* owner = Owner();
    // A prototype stands nowhere: only what the scene holds sees.
    if (!owner || owner->Raw())
        return;
    const auto* nation = Extender<EntityNationality>(owner);
    const PlayerManager* players = PlayerManager::SE_Find();
    if (!nation || !nation->IsHaveFatherLand() || !players || !players->HasCurrentPlayer())
        return;
    kingdom_ = nation->FatherLand();
    if (!SharesFog(kingdom_, CurrentPlayerFatherland()))
        return;
    // The old circle goes first, so a visor has no more than one in the list.
    DropArea();
    xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    if (!fog)
        return;
    // The radius is fixed here, as OpenFog only moves the centre; a new radius or multi therefore
    // needs a new circle.
    area_ = new xScene::xFog::eAreaCircle(owner->Position(), radius_ * multi_);
    fog->Areas().push_back(area_);
}

void FogVisor::OpenFog()
{
    if (!enabled || kingdom_.tag.empty() || !xScene::FogEnabled())
        return;
    const xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    const Vec3& at = owner->Position();
    OpenForAllies(kingdom_, at.x, at.y, radius_ * multi_);
    if (area_)
        area_->Center(at);
}

void FogVisor::MultiplyRadius(float factor)
{
    // Written as a negated "greater" so that a NaN factor is turned away too. With multi at 1, a
    // factor of 1.5 changes it by 0.5 and passes; a radius of 15 then reaches 22.5.
    if (!(std::fabs(multi_ - multi_ * factor) > kMultiEpsilon))
        return;
    multi_ *= factor;
    UpdateArea();
}

}  // namespace Game
