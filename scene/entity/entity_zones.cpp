// The zones extender's life: its notifications, the spawn, the quant's
// boundary check and stillness, and the sync checksum.
#include "scene/entity/entity_zones.h"

#include "base/debug.h"
#include "base/event.h"
#include "base/format.h"
#include "geometry/bounding_object.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_collider_profiles.h"
#include "scene/entity/entity_collision_processor.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/internal/entity_buffer_pool.h"
#include "scene/entity/internal/entity_zones_volumes.h"
#include "scene/scene/scene_state.h"
#include "scene/scene/scene_syncer.h"

namespace xEntity {
namespace {

constexpr xDebug::eWhere kNoObstacleId{"entity_zones", 1012};
// The event of an entity whose obstacle changed.
constexpr uint32_t EVENT_OBSTACLE_CHANGED = 13025;
// How often the boundary is checked against the volumes' bones, and how
// long an entity must keep its placement to count as standing still.
constexpr float kBoundaryCheck = 0.15f;
constexpr float kStillFor = 0.1f;

// The copies of the contact lists that the pre-quants walk, kept for the
// next ones.
xInternal::eBufferPool<std::vector<xSpatial::eCollisionPoint>> collided;

}  // namespace

eZones::eZones()
{
    boundary_.Set(eZone::ZF_Main | eZone::ZF_OwnsShapes | eZone::ZF_Area, true);
    boundary_.Mode(eZone::ZM_Rotate);
    boundary_.Masks(ZK_BODY, 0);
}

eZones::~eZones()
{
    for (eZone* zone : zones_)
        if (zone != &boundary_)
            delete zone;
}

int eZones::FastId()
{
    static const int id = NextFastId();
    return id;
}

bool eZones::TestCreateAuto(eEntity* entity) { return xInternal::HasVolumes(entity); }

eZones* Zones(const eEntity* entity)
{
    const eExtenders* table = entity ? entity->Extenders() : nullptr;
    eExtender* found = table ? table->FindFast(eZones::FastId()) : nullptr;
    return static_cast<eZones*>(found);
}

const eColliderProfile& eZones::Collider() const
{
    return collider_ ? *collider_ : eColliderProfiles::Get()->Default();
}

xGeometry::eBox3 eZones::Boundary() const
{
    if (const auto* box = dynamic_cast<const xGeometry::eBoundingTemplate<xGeometry::eBox3Special>*>(boundary_.Placed()))
        return *box;
    return xGeometry::eBox3{Vec3::ZERO, Vec3::ZERO};
}

void eZones::Stationary(bool on)
{
    if (on == Stationary())
        return;
    SetBit(F_Stationary, on);
    OnStationary();
}

void eZones::SendObstaclesChanged() const
{
    const eEntityEventData data(Owner());
    eEvent(EVENT_OBSTACLE_CHANGED, &data).Send();
}

void eZones::OnObstacleChanged()
{
    if (xScene::state.Ready())
        SendObstaclesChanged();
}

void eZones::OnStationary()
{
    OnObstacleChanged();
    if (Stationary() && !PnetInside() && xScene::state.Ready() && !moving_by_editor) {
        SetBit(F_PnetInside, true);
        OnPnetInside();
    }
    NC_Stationary().Send(Owner());
}

void eZones::OnOwnerSet()
{
    eEntity* owner = Owner();
    // An instance's boundary comes first in its list (a prototype's list
    // holds only the zones it loaded).
    if (!owner->Raw() && (zones_.empty() || zones_.front() != &boundary_))
        zones_.insert(zones_.begin(), &boundary_);
    for (eZone* zone : zones_)
        zone->Attach(owner);
    if (owner->IsActor())
        boundary_.Masks(ZK_BODY | ZK_SENSIBLE, ZK_BODY);
    boundary_.Attach(owner);
    boundary_.Set(eZone::ZF_Enabled, true);
}

void eZones::Spawn()
{
    eEntity* owner = Owner();
    if (!owner->UsingQuant() && !Stationary())
        Stationary(true);
    if (!obstacleId_.IsValid())
        ObstacleSelect(eTag());
    UpdateRadius(false);
    if (!Obstacle())
        ConstructObstacle();
    ConstructBoundary();
    UpdateAreasObstacleId();
    UpdateAreas();
    if (!obstacleId_.IsValid() && Obstacle())
        xDebug::Warning(0, kNoObstacleId, format("No obstacle ID in %1%") % Dump(owner));
    if (DisableObstacles())
        EnableObstacles(false);
}

void eZones::Quant()
{
    if (xScene::ePeriodicTimer::Due(boundaryCheck_, kBoundaryCheck) && xInternal::TakeMovedBoundaryVolume(Owner()))
        RefreshBoundary();
    if (Stationary())
        return;
    const uint16_t frame = Owner()->PlacementFrame();
    if (frame != stationaryFrame_) {
        stationaryFrame_ = frame;
        stationaryTime_ = 0;
        return;
    }
    stationaryTime_ += eQuantImpl::delta;
    if (stationaryTime_ > kStillFor)
        Stationary(true);
}

void eZones::OnPlacement()
{
    UpdateAreas();
    PnetInside(false);
    if (!Owner()->UsingQuant())
        PnetInside(true);
    else if (Stationary())
        Stationary(false);
}

void eZones::OnNotify(eNotify& notify)
{
    if (notify == NOTIFY_OWNER_SET) {
        OnOwnerSet();
        return;
    }
    eEntity* owner = Owner();
    if (NotifyAfter<NC_Spawn>("volumes"))
        Spawn();
    else if (Notify<NC_Quantable>()) {
        if (!owner->UsingQuant() && !Stationary())
            Stationary(true);
    } else if (NotifyFirst<NC_QuantBefore>())
        CollideContacts();
    else if (Notify<NC_Quant>(eNF_Passive))
        Quant();
    else if (Notify<NC_Destroy>()) {
        OnObstacleChanged();
        DeleteAreas();
    } else if (Notify<NC_Delete>()) {
        for (eZone* zone : zones_)
            if (zone->area.Kind() || zone->area.Mask())
                zone->area.Activate(false);
    } else if (Notify<NC_Inactive>()) {
        const bool active = !owner->Inactive();
        EnableAreas(active);
        EnableObstacles(active && !Linked(owner));
        PnetInside(active);
    } else if (Notify<NC_SetupRaw>())
        UpdateRadius(false);
    else if (Notify<NC_Scale>()) {
        RebuildObstacle(false);
        if (boundary_.Source())
            RebuildBoundary();
    } else if (NotifyFirst<NC_Placement>())
        OnPlacement();
    else if (Notify<NC_Linked>()) {
        if (UplinkType(owner) != UT_TRAILER)
            EnableObstacles(!Linked(owner));
    }
}

void eZones::CollideContacts()
{
    // The pairs of touching entities go to the scene's collision processor;
    // the contact list is copied first (into a kept buffer), as the
    // processing may change it.
    if (boundary_.area.Contacts().empty())
        return;
    eCollisionProcessor* processor = eCollisionProcessor::Get();
    if (!processor)
        return;
    const xInternal::eBufferPool<std::vector<xSpatial::eCollisionPoint>>::eLease contacts(collided);
    const std::vector<xSpatial::eCollisionPoint>& list = boundary_.area.Contacts();
    // The copy takes the list's room, not only its length: it then grows
    // only after some area's list has grown.
    if (contacts->capacity() < list.capacity())
        contacts->reserve(list.capacity());
    contacts->assign(list.begin(), list.end());
    for (const xSpatial::eCollisionPoint& point : *contacts)
        processor->Collide(Owner(), point);
}

void eZones::Sync(eSyncer& syncer)
{
    syncer << stationaryFrame_ << stationaryTime_ << static_cast<char>(Stationary() ? 1 : 0);
}

}  // namespace xEntity
