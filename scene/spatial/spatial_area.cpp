// The area's own operations; filing, re-filing and queries go to its
// storage.
#include "scene/spatial/spatial_area.h"

#include <algorithm>

#include "geometry/box.h"
#include "geometry/dispatch.h"
#include "scene/spatial/spatial_storage.h"

namespace xSpatial {
namespace {

// Filing, re-filing and queries are passed to the storage the area points at; with no storage they
// do nothing, and Insert answers -1. The storage sets the index that Linked reads, so Activate
// passes the change on only for a filed area. Reports come back through ReportCollision, which
// keeps the contact list only under AF_Contacts. The destructor leaves the storage alone, so
// Remove has to come before the area goes.
constexpr uint32_t kCopied = eArea::AF_Reports | eArea::AF_Active | eArea::AF_Contacts;
// The contact list's first size.
constexpr std::size_t kFirstContacts = 8;

}  // namespace

eArea::eArea() = default;

eArea::eArea(eStorage& storage, xGeometry::eBoundingObject* bound, uint32_t kind, uint32_t mask)
{
    Construct(&storage, bound, kind, mask);
}

eArea::~eArea() = default;

void eArea::Construct(eStorage* storage, xGeometry::eBoundingObject* bound, uint32_t kind, uint32_t mask)
{
    storage_ = storage;
    bound_ = bound;
    kind_ = kind;
    mask_ = mask;
    owner_ = nullptr;
    flags_ = (flags_ & ~(AF_Reports | AF_Contacts)) | AF_Active;
    id_ = -1;
}

void eArea::Setup(xEntity::eEntity* owner, uint32_t reports)
{
    owner_ = owner;
    flags_ = (flags_ & ~AF_Reports) | (reports & AF_Reports);
}

void eArea::CopyFrom(const eArea& other)
{
    storage_ = other.storage_;
    kind_ = other.kind_;
    mask_ = other.mask_;
    flags_ = (flags_ & ~kCopied) | (other.flags_ & kCopied);
    obstacleId_ = other.obstacleId_;
}

int eArea::Insert(int hint) { return storage_ ? storage_->Insert(this, hint) : -1; }

void eArea::Update()
{
    if (storage_)
        storage_->Update(this);
}

void eArea::Remove()
{
    if (storage_)
        storage_->Remove(this);
    // Emptied last, so that a report reaching this area during the storage's Remove leaves no
    // entry behind.
    contacts_.clear();
}

void eArea::Intersect(std::vector<const eArea*>& out, int unused) const
{
    if (storage_)
        storage_->Intersect(out, this, unused);
}

void eArea::Activate(bool on)
{
    if (Active() == on)
        return;
    flags_ = on ? flags_ | AF_Active : flags_ & ~AF_Active;
    if (storage_ && Linked())
        storage_->UpdateCachedInfo(this);
}

void eArea::ReportCollision(const eCollisionReport& report) const
{
    if (!(flags_ & AF_Contacts) || report.kind == 1)
        return;
    // Erasing before adding keeps one entry per area even when begin comes twice; for an end the
    // erasing is all there is to do.
    std::erase_if(contacts_, [&](const eCollisionPoint& point) { return point.other == report.other; });
    if (report.kind == 0) {
        ContactRoom();
        contacts_.push_back({report.side, report.other});
    }
}

void eArea::ContactRoom() const
{
    // So that an area's list grows once or twice in its life rather than at
    // each new most, and not inside a quant at all while crowds stay small.
    if ((flags_ & AF_Contacts) && contacts_.capacity() == 0)
        contacts_.reserve(kFirstContacts);
}

void eArea::GetIntervals(eInterval& x, eInterval& y, eInterval& z) const
{
    // With no bound the box stays a point at the origin and all three intervals come out as 0 to
    // 0.
    xGeometry::eBox3 box{Vec3(0, 0, 0), Vec3(0, 0, 0)};
    if (bound_)
        xGeometry::Construct(&box, *bound_);
    x = {box.min.x, box.max.x};
    y = {box.min.y, box.max.y};
    z = {box.min.z, box.max.z};
}

bool eArea::InteractWith(const eArea& other) const
{
    // One direction is enough: kind 1, mask 2 against kind 4, mask 1 interact, since 1 & 1 is set
    // although 2 & 4 is not.
    return Active() && other.Active() && ((kind_ & other.mask_) || (mask_ & other.kind_));
}

}  // namespace xSpatial
