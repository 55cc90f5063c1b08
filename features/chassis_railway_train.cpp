// A train's structure: couplings made and broken, and the walks along the
// coupled vehicles that find the locomotive, the guided end and the
// leading wheelset. Each walk visits a vehicle once, so that wagons coupled
// in a ring end it.
#include <algorithm>

#include "features/chassis_railway.h"
#include "geometry/matrix34.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/entity_volumes.h"
#include "scene/scene/scene.h"

namespace xEntity {

namespace {

// Null for a null entity and for one whose chassis isn't a railway chassis, so callers need a
// single test.
eChassisRailway* RailwayOf(const eEntity* entity)
{
    return entity ? dynamic_cast<eChassisRailway*>(Chassis(entity)) : nullptr;
}

float SqrDistance(const Vec3& a, const Vec3& b)
{
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

// Enters this vehicle in the walk's list; false means the walk has been here already and must turn
// back.
bool eChassisRailway::Visit(std::vector<const eChassisRailway*>& seen) const
{
    if (std::find(seen.begin(), seen.end(), this) != seen.end())
        return false;
    seen.push_back(this);
    return true;
}

// Keeps one link per entity: coupling the same pair again refreshes the old entry. The reference
// lasts only until links_ next changes.
eChassisRailway::eLink& eChassisRailway::LinkTo(eEntity* entity)
{
    for (eLink& link : links_)
        if (link.entity.Get() == entity)
            return link;
    eLink& link = links_.emplace_back();
    link.entity = entity;
    return link;
}

// Couples this vehicle to entity when one of its enabled couplers lies within 1 unit, on the
// ground plane, of one of the partner's. The first such pair wins, not the nearest. This vehicle
// is shifted to meet the partner, which stays in place.
bool eChassisRailway::CheckupLink(eEntity* entity)
{
    eChassisRailway* partner = RailwayOf(entity);
    if (!partner || partner == this)
        return false;
    const xBone::eBone* own = nullptr;
    const xBone::eBone* theirs = nullptr;
    for (const xBone::eBone* a : couplers_) {
        if (!a->Enabled())
            continue;
        for (const xBone::eBone* b : partner->couplers_) {
            const Vec3 d = b->Position() - a->Position();
            if (d.x * d.x + d.y * d.y < 1.0f) {
                own = a;
                theirs = b;
                break;
            }
        }
        if (own)
            break;
    }
    if (!own)
        return false;
    // Measured before the move. With the own coupler at (5, 0) and the partner's at (5.6, 0.2),
    // the vehicle is asked to go (0.6, 0.2) further; the height difference is ignored.
    const Vec3 shift = theirs->Position() - own->Position();
    const eTag ownName = own->Name(), theirName = theirs->Name();
    Matrix34 m;
    const Vec3 at = Position() + Vec3(shift.x, shift.y, 0);
    const Vec3 forward = Forward();
    // The whole flag byte is saved, so any flag changed during the placement is undone too, not
    // just RF_SelfPlacing.
    const uint8_t saved = flags_;
    Flag(RF_SelfPlacing, true);
    GetPlacement(m, &at, &forward);
    Owner()->SetPlacementMatrix(m, PC_ALL, this);
    flags_ = saved;
    // Both sides record the coupling with the bone names mirrored, because the walks may come from
    // either end.
    eLink& mine = LinkTo(entity);
    mine.bone = ownName;
    mine.partnerBone = theirName;
    mine.id = entity->Id().Get();
    eLink& other = partner->LinkTo(Owner());
    other.bone = theirName;
    other.partnerBone = ownName;
    other.id = Owner()->Id().Get();
    // Coupled couplers sit on top of each other, so their overlap is switched off on both sides
    // until ClearLink turns it back on.
    CouplerOverlap(ownName, false);
    partner->CouplerOverlap(theirName, false);
    return true;
}

// Undoes a coupling on both sides. The partner's entry is erased, but this one is only emptied,
// since callers may be iterating links_; they must erase it afterwards.
void eChassisRailway::ClearLink(eLink& link)
{
    // Without a bone name there is no finished coupling to undo, so just the fields are reset.
    if (eEntity* entity = link.entity.Get(); entity && !link.bone.empty()) {
        CouplerOverlap(link.bone, true);
        if (eChassisRailway* partner = RailwayOf(entity)) {
            partner->CouplerOverlap(link.partnerBone, true);
            std::erase_if(partner->links_, [&](const eLink& l) { return l.entity.Get() == Owner(); });
        }
    }
    link.entity = nullptr;
    link.bone = eTag();
    link.partnerBone = eTag();
    link.id = 0xFFFF;
    link.actorId = 0;
}

void eChassisRailway::ClearLinks()
{
    for (eLink& link : links_)
        ClearLink(link);
    links_.clear();
}

// Breaks the coupling at the named coupler and disables its bone, which keeps CheckupLink from
// using it until RestoreLink.
void eChassisRailway::BrakeLink(const eTag& name)
{
    if (name.empty())
        return;
    for (eLink& link : links_) {
        if (link.bone != name)
            continue;
        ClearLink(link);
        // Must follow ClearLink, which has just switched this overlap on.
        CouplerOverlap(name, false);
        EnableBone(Owner(), name, false);
    }
    std::erase_if(links_, [](const eLink& link) { return !link.entity.Get(); });
}

// Makes the coupler usable again but couples nothing; that takes a new CheckupLink.
void eChassisRailway::RestoreLink(const eTag& name)
{
    for (const xBone::eBone* coupler : couplers_) {
        if (coupler->Name() != name)
            continue;
        CouplerOverlap(name, true);
        EnableBone(Owner(), name, true);
    }
}

// Couples afresh after a change of place. The search stops at the first entity that couples, and
// the wheelsets are sought again even if none did.
void eChassisRailway::UpdateLinkedPosition()
{
    ClearLinks();
    if (xScene::eScene* scene = xScene::eScene::the)
        for (eEntity* entity : scene->Entities())
            if (entity && entity != Owner() && CheckupLink(entity))
                break;
    UpdateWheelsets();
}

eChassisRailway* eChassisRailway::FindLocomotive(eChassisRailway** end)
{
    walk_.clear();
    return FindLocomotive(nullptr, end, walk_);
}

// Walks the train depth first. The result is this vehicle if it is a locomotive, otherwise the
// neighbour through which one was reached: in A-B-L, a call on A returns B. On the way, end
// receives the last vehicle visited that has a free coupler.
eChassisRailway* eChassisRailway::FindLocomotive(eChassisRailway* caller, eChassisRailway** end,
                                                 std::vector<const eChassisRailway*>& seen)
{
    if (!Visit(seen))
        return nullptr;
    if (Locomotive())
        return this;
    if (links_.size() != couplers_.size() && end)
        *end = this;
    for (const eLink& link : links_) {
        eEntity* entity = link.entity.Get();
        if (!entity || (caller && entity == caller->Owner()))
            continue;
        eChassisRailway* partner = RailwayOf(entity);
        if (partner && partner->FindLocomotive(this, end, seen))
            return partner;
    }
    return nullptr;
}

// Tells whether another vehicle moves this one. With every coupler linked it counts as guided at
// once. In a train without a locomotive one end must lead: of ends with actor ids 12 and 30, 12 is
// guided and 30 moves the train. A lone wagon finds itself as the end and isn't guided.
bool eChassisRailway::Guided()
{
    if (links_.size() == couplers_.size())
        return true;
    eChassisRailway* end = nullptr;
    if (FindLocomotive(&end))
        return true;
    // The train's ends: this one and the last end the walk came to.
    return end && end != this && end->Owner()->ActorId().Get() > Owner()->ActorId().Get();
}

const eChassisRailway::eWheelset& eChassisRailway::FarthestWheelset(const eWheelset& wheelset,
                                                                    eChassisRailway** owner)
{
    walk_.clear();
    return FarthestWheelset(wheelset, eTag(), owner, walk_);
}

// Walks from the given wheelset to that end of the train and returns the outermost wheelset there,
// with its vehicle in owner. The same wheelset is passed along the whole way as the point to
// measure from.
const eChassisRailway::eWheelset& eChassisRailway::FarthestWheelset(const eWheelset& wheelset, const eTag& from,
                                                                    eChassisRailway** owner,
                                                                    std::vector<const eChassisRailway*>& seen)
{
    const bool first = seen.empty();
    Visit(seen);
    eTag away = from;
    const Vec3 origin = wheelset.pivot ? wheelset.pivot->Position() : Position();
    // On the first vehicle the coupler farthest from the wheelset is ruled out, so the walk leaves
    // on the wheelset's own side. Later vehicles rule out the coupler they were entered by.
    if (first) {
        float best = -1;
        for (const xBone::eBone* coupler : couplers_) {
            const float d = SqrDistance(coupler->Position(), origin);
            if (d > best) {
                best = d;
                away = coupler->Name();
            }
        }
    }
    for (const eLink& link : links_) {
        if (link.bone == away)
            continue;
        eChassisRailway* partner = RailwayOf(link.entity.Get());
        if (!partner || std::find(seen.begin(), seen.end(), partner) != seen.end())
            continue;
        return partner->FarthestWheelset(wheelset, link.partnerBone, owner, seen);
    }
    if (owner)
        *owner = this;
    // No vehicle is coupled on that side, so the given wheelset is already the leading one.
    if (first)
        return wheelset;
    const eWheelset& front = wheelsets_[0];
    const eWheelset& back = wheelsets_[1];
    // A missing pivot counts as -1 and loses to any real distance; if both are missing the back
    // wheelset is returned.
    const float f = front.pivot ? SqrDistance(front.pivot->Position(), origin) : -1;
    const float b = back.pivot ? SqrDistance(back.pivot->Position(), origin) : -1;
    return f > b ? front : back;
}

}  // namespace xEntity
