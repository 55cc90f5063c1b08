// The units filed by place: the buckets of the lists, their filing anew
// after a change, the moved units filed again, and the look-up in list
// order (a unit joining or leaving alone: units_units_near_changes.cpp; what
// each slot notes of its unit: units_units_near_facts.cpp).
#include "game/units/internal/units_units_near.h"

#include <algorithm>
#include <cmath>

#include "geometry/box.h"
#include "scene/entity/entity.h"
#include "game/units/units_units_observer.h"
#include "scene/entity/entity_api_physics.h"

namespace Game {
namespace {

// Units a cell holds on average: the grid's edge doubles for each fourfold.
constexpr size_t kUnitsPerLeaf = 8;
// A list this short is walked whole: cheaper than a look-up in the grid.
constexpr size_t kWalkedLists = 48;
constexpr int32_t kMaxEdge = 64;
// A new grid's cells start with room for this many times their share.
constexpr size_t kLeafRoom = 4;
// Widens the looked-up disc past the grid's own rounding of distances,
// so that the answer holds every unit a caller's exact test would pass.
constexpr float kRelativeSlack = 1.0e-4f;
constexpr float kSlack = 1.0e-3f;

// Whether the grid's rectangle holds the box.
bool Holds(const UnitsGrid& grid, const xGeometry::eBox2& box)
{
    const Vec2& origin = grid.Origin();
    const Vec2& size = grid.Size();
    return origin.x <= box.min.x && origin.y <= box.min.y && box.max.x <= origin.x + size.x &&
           box.max.y <= origin.y + size.y;
}

}  // namespace

int32_t UnitsNear::EdgeFor(size_t units)
{
    int32_t edge = 1;
    for (size_t cells = 1; cells * kUnitsPerLeaf < units && edge < kMaxEdge; cells *= 4)
        edge *= 2;
    return edge;
}

Vec2 UnitsNear::GroundOf(const xEntity::eEntity& entity) { return Vec2(entity.Position().x, entity.Position().y); }

void UnitsNear::Widen(Bucket& bucket, const xEntity::eEntity& entity)
{
    // A radius that is no number reaches nobody: the maximum keeps the other.
    bucket.reach = std::max(bucket.reach, xEntity::Radius(&entity));
}

UnitsGrid::Entry UnitsNear::EntryOf(uint32_t slot, uint32_t index) const
{
    const Slot& of = slots_[slot];
    return {of.filed, of.height, index, slot, of.living};
}

UnitsGrid::Filed* UnitsNear::Held(uint32_t slot, const xEntity::eEntity* entity)
{
    const Slot& of = slots_[slot];
    Bucket& bucket = buckets_[of.bucket];
    UnitsGrid::Filed* entry = bucket.grid.Find(slot, of.filed);
    return entry && bucket.list->entities[entry->Index()] == entity ? entry : nullptr;
}

UnitsNear::UnitsNear() = default;
UnitsNear::~UnitsNear() = default;

void UnitsNear::Pending(std::vector<const xEntity::eEntity*>& pending, const xEntity::eEntity* entity)
{
    if (stale_)
        return;
    // Changes pile up while nobody looks: past one for each slot, filing
    // all again costs no more.
    if (pending.size() >= slots_.size() + kUnitsPerLeaf) {
        stale_ = true;
        pending.clear();
        return;
    }
    pending.push_back(entity);
}

void UnitsNear::Moved(const xEntity::eEntity* entity) { Pending(moved_, entity); }

bool UnitsNear::Changed(const Lists& lists) const
{
    if (lists.size() != buckets_.size())
        return true;
    size_t b = 0;
    for (const auto& [kingdom, list] : lists) {
        const Bucket& bucket = buckets_[b++];
        if (bucket.list != list.get() || bucket.data != list->entities.data() || bucket.size != list->entities.size())
            return true;
    }
    return false;
}

void UnitsNear::Rebuild(const Lists& lists)
{
    buckets_.resize(lists.size());
    slots_.clear();
    free_.clear();
    byEntity_.Clear();
    moved_.clear();
    changed_.clear();
    uint32_t b = 0;
    for (const auto& [kingdom, list] : lists) {
        Bucket& bucket = buckets_[b];
        bucket.list = list.get();
        bucket.kingdom = kingdom;
        bucket.foreign = 0;
        bucket.data = list->entities.data();
        bucket.size = list->entities.size();
        bucket.slotAt.assign(bucket.size, kNoSlot);
        bucket.reach = 0.0f;
        xGeometry::eBox2 box{Vec2(0, 0), Vec2(0, 0)};
        bool first = true;
        for (uint32_t i = 0; i < bucket.size; ++i)
            if (xEntity::eEntity* unit = list->entities[i]) {
                const Vec2 at = GroundOf(*unit);
                bucket.slotAt[i] = uint32_t(slots_.size());
                byEntity_.Add(unit, uint32_t(slots_.size()));
                slots_.push_back({unit, at, unit->Position().z, b, false, false});
                Widen(bucket, *unit);
                // A unit off every finite place bounds nothing (and is
                // found by no look-up, as no distance to it is below any).
                if (!std::isfinite(at.x) || !std::isfinite(at.y))
                    continue;
                box = first ? xGeometry::eBox2{at, at} : box;
                box.min = Vec2(std::min(box.min.x, at.x), std::min(box.min.y, at.y));
                box.max = Vec2(std::max(box.max.x, at.x), std::max(box.max.y, at.y));
                first = false;
            }
        box.max = Vec2(box.max.x + 1.0f, box.max.y + 1.0f);
        // Bounds that still hold every unit at the same depth keep the
        // arrays; a point outside the bounds falls into a border cell,
        // where it is found all the same.
        const int32_t edge = EdgeFor(bucket.size);
        if (bucket.grid.Edge() == edge && Holds(bucket.grid, box)) {
            bucket.grid.Clear();
        } else {
            // Room for a few times a cell's share at once, so that units
            // crowding into a cell as they move seldom grow it.
            const size_t cells = size_t(edge) * size_t(edge);
            bucket.grid.Reset(edge, box.min, box.max, kLeafRoom * std::max(kUnitsPerLeaf, bucket.size / cells + 1));
        }
        ++b;
    }
    for (Bucket& bucket : buckets_)
        for (uint32_t i = 0; i < bucket.slotAt.size(); ++i)
            if (const uint32_t slot = bucket.slotAt[i]; slot != kNoSlot) {
                ReadFacts(slot);
                bucket.grid.Insert(EntryOf(slot, i));
            }
    stale_ = false;
}

void UnitsNear::Refile(const xEntity::eEntity* entity)
{
    byEntity_.ForEach(entity, [&](uint32_t held) {
        // Only a unit its list still holds is alive to be read.
        if (!Held(held, entity))
            return;
        Slot& slot = slots_[held];
        Bucket& bucket = buckets_[slot.bucket];
        // A placement that changed the scale changed the unit's radius.
        Widen(bucket, *entity);
        slot.height = entity->Position().z;
        const Vec2 now = GroundOf(*entity);
        bucket.grid.Move(held, slot.filed, now, slot.height);
        slot.filed = now;
    });
}

void UnitsNear::Refresh(const Lists& lists)
{
    if (stale_ || Changed(lists)) {
        Rebuild(lists);
        return;
    }
    for (const xEntity::eEntity* entity : moved_)
        Refile(entity);
    moved_.clear();
    for (const xEntity::eEntity* entity : changed_)
        Reread(entity);
    changed_.clear();
}

UnitsNear::Bucket* UnitsNear::Refreshed(const Lists& lists, const Utility::EntitySmartVector& list)
{
    Refresh(lists);
    const auto bucket = std::find_if(buckets_.begin(), buckets_.end(), [&](const Bucket& b) { return b.list == &list; });
    return bucket == buckets_.end() ? nullptr : &*bucket;
}

void UnitsNear::Find(const Lists& lists, const Utility::EntitySmartVector& list, const Vec2& centre, float radius,
                     std::vector<xEntity::eEntity*>& out, bool ownRadius)
{
    Look(lists, list, centre, radius, ownRadius, false, out);
}

void UnitsNear::FindLiving(const Lists& lists, const Utility::EntitySmartVector& list, const Vec2& centre,
                           float radius, std::vector<xEntity::eEntity*>& out, const UnitsObserver::PlaceTest* keep)
{
    Look(lists, list, centre, radius, false, true, out, nullptr, keep);
}

void UnitsNear::FindWithin(const Lists& lists, const Utility::EntitySmartVector& list, const Vec3& from,
                           float distance, std::vector<xEntity::eEntity*>& out)
{
    Look(lists, list, Vec2(from.x, from.y), distance, false, false, out, &from);
}

void UnitsNear::Look(const Lists& lists, const Utility::EntitySmartVector& list, const Vec2& centre, float radius,
                     bool ownRadius, bool living, std::vector<xEntity::eEntity*>& out, const Vec3* within,
                     const UnitsObserver::PlaceTest* keep)
{
    const float squared = radius * radius;
    if (walkAll_ || list.entities.size() <= kWalkedLists) {
        for (xEntity::eEntity* unit : list.entities)
            if (unit && (!living || Living(*unit)) &&
                (!within || UnitsObserver::Within(unit->Position(), *within, squared)) &&
                (!keep || (*keep)(unit->Position())))
                out.push_back(unit);
        return;
    }
    Bucket* bucket = Refreshed(lists, list);
    if (!bucket)
        return;
    // A negative radius is looked up as its size: a caller that squares it
    // passes what is that near.
    const float reach = std::fabs(radius) + (ownRadius ? bucket->reach : 0.0f);
    // The list is as it was filed but for entries a deletion nulled; an
    // entry's place, height and life are its unit's since the refresh, so
    // that the tests need no visit to the unit.
    order_.clear();
    bucket->grid.Near(centre, reach + reach * kRelativeSlack + kSlack, [&](const UnitsGrid::Entry& entry) {
        if (!living || entry.living) {
            const Vec3 at(entry.at.x, entry.at.y, entry.height);
            if ((!within || UnitsObserver::Within(at, *within, squared)) && (!keep || (*keep)(at)))
                order_.push_back(entry.index);
        }
    });
    std::sort(order_.begin(), order_.end());
    for (uint32_t index : order_)
        if (xEntity::eEntity* unit = list.entities[index])
            out.push_back(unit);
}

}  // namespace Game
