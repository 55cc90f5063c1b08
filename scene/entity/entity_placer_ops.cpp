// Filling and emptying the places of a placer: include and exclude with
// their links and notifications, collect, emit, kill, swap and the
// carrier's spawn step.
#include <algorithm>

#include "base/debug.h"
#include "base/format.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_linking.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_placer.h"
#include "scene/entity/entity_spawn.h"
#include "scene/scene/scene_manager.h"

namespace xEntity::xLinkage {
namespace {

constexpr xDebug::eWhere kAlreadyUsed{"placer", 206};
constexpr uint16_t kNoEntity = 0xFFFF;

}  // namespace

void ePlacer::TellSpecials(ePlaceId id, bool spawn, bool arrived)
{
    // The list is held while its specials run: a handler may reload the place.
    const std::shared_ptr<ePlace::eSpecials> specials = (*this)[id].specials;
    if (!specials)
        return;
    for (size_t i = 0; i < specials->size(); ++i) {
        // The context is built anew for each special, since a handler may have moved the places in
        // memory and the pointer of the previous round could be stale.
        const eSpecialContext context{Owner(), &(*this)[id]};
        if (spawn)
            (*specials)[i]->OnSpawn(context);
        else
            (*specials)[i]->OnLink(context, arrived);
    }
}

// The entity must not be null; Collect() is the entry that checks this. Occupant and id are
// recorded before the link is made, so that a notification raised by linking can already find the
// place by the entity's id.
void ePlacer::Include(eEntity* entity, ePlaceId id)
{
    eEntity* carrier = Owner();
    ePlace& place = (*this)[id];
    if (eEntity* occupant = place.Occupant()) {
        xDebug::Warning(0, kAlreadyUsed,
                        format("Linking %1% failed: place \"%2%\" (%3%) already used by %4%") % Dump(entity) %
                            place.name.str() % Dump(carrier) % Dump(occupant));
        return;
    }
    // This list is the pool from which crew searches draw, so an occupant without the flag is
    // never moved to fill another place.
    if (entity->Flag(xFlags::able_crew))
        crewList_.push_back(id);
    place.occupant = entity;
    place.occupantId = entity->Id().Get();
    place.reservation = 0;
    const bool attach = place.Has(ePlace::eF_Attach);
    if (place.bone) {
        entity->Inactive(false);
        if (place.Has(ePlace::eF_Flexible)) {
            // A flexible bone goes to where the entity stands, with the Y axis reversed, instead
            // of the entity going to the bone. This has to happen before the link below ties the
            // two together.
            Matrix34 world = entity->MatrixWorld();
            world.Rotation().AxisY() = -world.Rotation().AxisY();
            place.bone->MatrixWorld(world);
        }
        eLinking link(attach ? UT_SUITABLE : UT_PLAIN, entity, place.bone);
    } else {
        entity->Inactive(true);
        // The carrier may have no skeleton yet, and the link needs its root bone.
        carrier->CreateSkeleton();
        eLinking link(UT_FIXED, entity, carrier->RootBone());
    }
    TellSpecials(id, false, true);
    NC_DwellerInclude(entity, attach).Send(carrier);
    NC_PlacerInclude(attach).Send(entity);
}

// Also used on an empty place, where it clears the reservation and the promised id. Specials and
// both notifications run while the occupant is still recorded, so handlers can read it from the
// place.
void ePlacer::Exclude(ePlaceId id)
{
    if (!crewList_.empty())
        std::erase(crewList_, id);
    TellSpecials(id, false, false);
    ePlace& place = (*this)[id];
    if (eEntity* occupant = place.Occupant()) {
        eEntity* carrier = Owner();
        // An inactive occupant was inside the carrier. It takes the carrier's position and keeps
        // its own orientation, so it comes out where the carrier is now.
        if (occupant->Inactive())
            occupant->SetPlacementMatrix(Matrix34(occupant->Orientation(), carrier->Position()), PC_POSITION,
                                         nullptr);
        const bool attach = (*this)[id].Has(ePlace::eF_Attach);
        NC_DwellerExclude(occupant, attach).Send(carrier);
        NC_PlacerExclude(attach).Send(occupant);
        (*this)[id].occupant = nullptr;
    }
    // The place is fetched again because the handlers called above may have changed the table.
    ePlace& emptied = (*this)[id];
    emptied.reservation = 0;
    emptied.occupantId = kNoEntity;
}

bool ePlacer::Collect(eEntity* entity, ePlaceId id)
{
    if (!entity)
        return false;
    ePlace& place = (*this)[id];
    if (place.Has(ePlace::eF_NoCollect)) {
        place.reservation = 0;
        return false;
    }
    Include(entity, id);
    PropsChanged(Owner());
    return true;
}

eEntity* ePlacer::Emit(ePlaceId id)
{
    eEntity* occupant = (*this)[id].Occupant();
    // Excluding before unlinking matters: the detach notification looks for a place by entity id
    // and emits from it, and by now it finds none, so the occupant is not emitted twice.
    Exclude(id);
    if (occupant) {
        occupant->Inactive(false);
        Linker(occupant)->Unlink();
    }
    PropsChanged(Owner());
    return occupant;
}

void ePlacer::Kill(ePlaceId id)
{
    eEntity* occupant = (*this)[id].Occupant();
    if (!occupant)
        return;
    Delete(occupant, DM_PLAIN);
    // Clears what deletion leaves in the place: the crew list entry, the reservation and the id.
    Exclude(id);
    PropsChanged(Owner());
}

void ePlacer::Swap(ePlaceId a, ePlaceId b)
{
    eEntity* first = (*this)[a].Occupant();
    eEntity* second = (*this)[b].Occupant();
    // Both places are emptied before either is filled, because Include() refuses an occupied one.
    // With only one occupant this is a plain move.
    if (first)
        Exclude(a);
    if (second)
        Exclude(b);
    if (first)
        Include(first, b);
    if (second)
        Include(second, a);
}

void ePlacer::Spawn(ePlaceId id)
{
    eEntity* carrier = Owner();
    const ePlace& place = (*this)[id];
    // An entity promised by LinkToPlace() before the carrier spawned takes precedence over the raw
    // id. If it can no longer be found, the raw id is used after all.
    eEntity* entity = place.occupantId != kNoEntity ? xEntity::Find(eEntityId(place.occupantId)) : nullptr;
    if (!entity) {
        if (place.rawId.empty() || place.Has(ePlace::eF_Unlinked)) {
            TellSpecials(id, true, false);
            return;
        }
        const xRaw::eId raw(place.rawId);
        entity = eSpawn(raw).Spawner(carrier, false).Manager(xScene::eManagerType(carrier->Manager()));
        if (!entity) {
            TellSpecials(id, true, false);
            return;
        }
    }
    (*this)[id].occupantId = entity->Id().Get();
    if (!entity->Spawned())
        entity->Spawn();
    // With "nocollectwhenspawn" the entity is spawned and its id is kept, but it does not become
    // the occupant. The second test avoids the warning Include() gives for a place already in use.
    if (!(*this)[id].Has(ePlace::eF_NoCollectWhenSpawn) && (*this)[id].Occupant() != entity)
        Collect(entity, id);
    TellSpecials(id, true, false);
}

void ePlacer::OnSpawn()
{
    // Bones come first, because Include() decides by the place's bone whether an entity is linked
    // there or put inside the carrier.
    UpdateBones();
    for (size_t i = 0; i < places_.size(); ++i)
        Spawn(ePlaceId(int16_t(i)));
}

}  // namespace xEntity::xLinkage

namespace xEntity {

namespace {
constexpr xDebug::eWhere kLinkFailed{"placer", 330};
}  // namespace

bool LinkToPlace(eEntity* entity, eEntity* carrier, const xLinkage::ePlaceId& id)
{
    using namespace xLinkage;
    ePlacer* placer = Placer(carrier);
    ePlaceId target = id;
    if (!target.Valid()) {
        target = PLACE_NONE;
        const ePlacer::ePlaces& places = placer->Places();
        // Free() alone does not suffice: before the carrier spawns, a promise sets only the id.
        // Two entities linked to any place of an unspawned carrier with empty places 0 and 1 thus
        // get 0 and 1, not both 0.
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i].Free() && places[i].occupantId == 0xFFFF) {
                target = ePlaceId(int16_t(i));
                break;
            }
    } else if (size_t(target.Get()) >= placer->Places().size()) {
        // A link read from a file may name a place the carrier lost.
        target = PLACE_NONE;
    }
    // A null carrier gets this far because Placer() answers it with the shared placer, which has
    // no places.
    if (!entity || !carrier || !target.Valid()) {
        xDebug::Warning(0, kLinkFailed, format("Link failed: %1% to %2%") % Dump(entity) % Dump(carrier));
        return false;
    }
    // Nothing is linked yet; Spawn() looks the entity up by this id when the carrier spawns.
    if (!carrier->Spawned()) {
        (*placer)[target].occupantId = entity->Id().Get();
        return true;
    }
    placer->Collect(entity, target);
    // True means that a place was found. A "nocollect" place still turns the entity away, and the
    // result does not show it.
    return true;
}

}  // namespace xEntity
