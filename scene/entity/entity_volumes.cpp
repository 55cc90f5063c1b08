// The volumes extender: its list, ownership, notifications, the ram volume,
// the default material and instances.
#include "scene/entity/entity_volumes.h"

#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_material.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_volume_generic.h"
#include "traceable/object.h"
#include "scene/entity/internal/entity_volume_settings.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_entity_balls.h"

namespace xEntity {
namespace {

// Keeps the volumes of an entity as an owned list and serves their world outline points from a
// cache. Notifications drive the list: owners are passed down, shapeless volumes purged, the
// default material filled in and the ram volume taken out of service. Changes to the list mark the
// cache stale through BoundaryChanged, as do the watches on bones and placement; the next read
// takes the points again and sets the watches anew. The free functions find an entity's extender,
// create it on the first add and fetch its data ahead.
constexpr char kFile[] = "entity_volumes";
constexpr xDebug::eWhere kThickness{kFile, __LINE__};
const eTag kRam("ram");

// Clears out, then appends the world outline points of the volumes with
// the ability; with ends, also where each of those volumes' points end.
void CollectBoundaryPoints(const eVolumes& volumes, std::vector<Vec3>& out, int able,
                           std::vector<uint32_t>* ends = nullptr)
{
    out.clear();
    if (ends)
        ends->clear();
    for (eVolume* volume : volumes)
        if (volume->Able(able) && volume->Box()) {
            volume->Box()->GetBoundaryPoints(volume->Transform(), out);
            // The end is the running size of out: volumes giving 8 and then 4 points yield 8 and
            // 12, so a volume's points start where the previous volume's end.
            if (ends)
                ends->push_back(uint32_t(out.size()));
        }
}

}  // namespace

class eVolumes::eBoneWatch : public xScene::eWakeLink {
public:
    explicit eBoneWatch(const eVolumes* owner) : owner_(owner) {}
    xBone::eBone* Bone() const { return bone_; }
    // Watches the bone; null: none.
    void Watch(xBone::eBone* bone)
    {
        bone_ = bone;
        if (bone)
            bone->Watch(*this);
        else
            Unlink();
    }

private:
    // A wake takes no points itself. It marks them stale and tells the entity balls, and the next
    // read does the work.
    void OnWake() override { owner_->BoundaryChanged(); }

    const eVolumes* owner_;
    xBone::eBone* bone_ = nullptr;
};

eVolumes::eVolumes() = default;

eVolumes::~eVolumes()
{
    // The entity's ball, if one was taken from these points, goes with them.
    BoundaryChanged();
    for (eVolume* volume : volumes_)
        delete volume;
}

int eVolumes::FastId()
{
    // The id is drawn on the first call and then stays the same, since Volumes and
    // FetchVolumesAhead look the extender up by it.
    static const int id = NextFastId();
    return id;
}

eVolumes* eVolumes::Default()
{
    static eVolumes none;
    return &none;
}

eVolume* eVolumes::Find(const eTag& name) const
{
    for (eVolume* volume : volumes_)
        if (volume->Name() == name)
            return volume;
    return nullptr;
}

eVolume* eVolumes::Add(eVolume* volume)
{
    // A null volume leaves both the list and the kept points as they were.
    if (!volume)
        return nullptr;
    volumes_.push_back(volume);
    volume->Owner(Owner());
    BoundaryChanged();
    return volume;
}

bool eVolumes::Matches(const eVolume* volume, const string& pattern)
{
    // The lower-casing works on a copy: a mask "Hull*" is compared as "hull*" and the caller's
    // string stays as it is.
    string lower = pattern;
    AsciiLower(&lower);
    return MatchName(volume->Name().str(), lower);
}

void eVolumes::Replace(size_t index, eVolume* volume)
{
    // An index past the end or a null volume changes nothing, and the volume then still belongs to
    // the caller.
    if (index >= volumes_.size() || !volume)
        return;
    eVolume* old = volumes_[index];
    volumes_[index] = volume;
    volume->Owner(Owner());
    // The ram pointer must move on before the old volume is deleted, or it would dangle.
    if (old == ram_)
        ram_ = volume;
    delete old;
    BoundaryChanged();
}

template <class Pick>
void eVolumes::Remove(Pick pick)
{
    // Compacts in place: kept trails the reading position, so survivors move down only over slots
    // already read. From a b c d e with b and d picked, the front becomes a c e and the erase cuts
    // the two slots left over. The predicate runs exactly once per volume, which matters because
    // it may do work, as Update does.
    auto kept = volumes_.begin();
    for (eVolume* volume : volumes_) {
        if (pick(volume)) {
            if (volume == ram_)
                ram_ = nullptr;
            delete volume;
        } else {
            *kept++ = volume;
        }
    }
    volumes_.erase(kept, volumes_.end());
    BoundaryChanged();
}

void eVolumes::Clear()
{
    defaultMaterial_ = nullptr;
    // The ram volume is one of those deleted below, so its pointer goes with them.
    ram_ = nullptr;
    for (eVolume* volume : volumes_)
        delete volume;
    volumes_.clear();
    BoundaryChanged();
}

void eVolumes::PurgeEmpty(bool) { Remove([](const eVolume* volume) { return !volume->Valid(); }); }

void eVolumes::UpdateRam()
{
    // The pointer is looked up afresh, so it follows volumes added or deleted since the last call.
    ram_ = Find(kRam);
    if (!ram_)
        return;
    // Without ability bits the volume no longer answers to a named ability. A walk for VA_NONE
    // still takes its outline.
    ram_->Able().Bits(0);
    ram_->NoStoreAbles(true);
}

void eVolumes::OnOwner()
{
    for (eVolume* volume : volumes_) {
        volume->Owner(Owner());
        // The result of Update is ignored here; only the skeleton notification deletes volumes for
        // it.
        volume->Update();
    }
}

void eVolumes::TestIntegrity() const
{
    for (const eVolume* volume : volumes_) {
        if (!volume->Able(VA_BULLET) && !volume->Able(VA_BLAST))
            continue;
        const eVolumeGeneric* generic = volume->Generic();
        bool thin = false;
        // Stops at the first thin side, so a volume is warned of once however many sides are thin.
        // A thickness of 0.000005 counts as none, one of 0.00002 does not.
        for (int side = 0; side < eVolumeGeneric::SIDES && !thin; ++side)
            thin = std::abs(generic->thickness[side].first) < 1e-5f;
        if (thin)
            xDebug::Warning(0, kThickness,
                            format("Incorrect thickness for volume \"%1%\" in entity %2%") % volume->Name().str() %
                                Dump(Owner()));
    }
}

eResource* eVolumes::NewObject(unsigned long) const { return new eVolumes; }

void eVolumes::MakeInstance(const eResource* prototype, unsigned long key)
{
    // A prototype of another type, or null, leaves this extender unchanged.
    if (const auto* volumes = dynamic_cast<const eVolumes*>(prototype))
        MakeInstanceLocal(volumes, key);
}

void eVolumes::MakeInstanceLocal(const eVolumes* prototype, unsigned long)
{
    // Instances are appended in the prototype's order; volumes already in the list stay in front
    // of them.
    for (const eVolume* volume : prototype->volumes_)
        Add(volume->GetInstance());
    defaultMaterial_ = prototype->defaultMaterial_;
    if (xInternal::checkVolumes.Value())
        TestIntegrity();
}

void eVolumes::OnDefaultMaterial()
{
    if (!defaultMaterial_)
        defaultMaterial_ = eMaterialTable::Dummy();
    // The dummy material counts as unset. A volume that received it while no default was known
    // therefore takes the real default when this runs again.
    for (eVolume* volume : volumes_) {
        eVolumeGeneric* generic = volume->Generic();
        if (generic && (!generic->material || generic->material == eMaterialTable::Dummy()))
            generic->material = defaultMaterial_;
    }
}

void eVolumes::OnNotify(eNotify& notify)
{
    if (notify == NOTIFY_OWNER_SET) {
        OnOwner();
    } else if (NotifyFirst<NC_SetupRaw>()) {
        OnOwner();
        PurgeEmpty(false);
    } else if (NotifyFirst<NC_Spawn>()) {
        // Order matters: owners come first, and the ram volume is looked up after the purge, so
        // that it is the first one of that name to survive.
        OnOwner();
        OnDefaultMaterial();
        PurgeEmpty(false);
        UpdateRam();
    } else if (NotifyFirst<NC_Quant>(eNF_Disabled)) {
        // Quant use is dropped before the volumes run. One that still needs it has to ask again
        // through ExtenderQuant, as ProcessOverlap does while an overlap lasts.
        QuantUse(false);
        for (eVolume* volume : volumes_)
            if (volume->QuantRequired())
                volume->Quant();
    } else if (NotifyFirst<NC_Skeleton>()) {
        // Every volume gets its owner before the first Update runs. A volume whose Update fails on
        // the new skeleton is deleted, which may include the ram volume, hence the new lookup.
        for (eVolume* volume : volumes_)
            volume->Owner(Owner());
        Remove([](eVolume* volume) { return !volume->Update(); });
        UpdateRam();
    } else {
        // The reflection walk enters RIX_Handle itself.
        Notify<NC_Rix>();
    }
}

eVolumes* Volumes(const eEntity* entity)
{
    if (!entity)
        return nullptr;
    // The cast relies on the fast id belonging to this class alone.
    eExtender* found = entity->ExtenderFind(eVolumes::FastId());
    return found ? static_cast<eVolumes*>(found) : eVolumes::Default();
}

eVolume* VolumeFind(const eEntity* entity, const eTag& name)
{
    const eVolumes* volumes = Volumes(entity);
    return volumes ? volumes->Find(name) : nullptr;
}

eVolume* VolumeCreate(const eTag& name)
{
    auto* generic = new eVolumeGeneric;
    generic->tags.push_back(name);
    auto* volume = new eVolume(generic);
    // The volume holds the only counted reference now.
    ReleaseReference(generic);
    return volume;
}

eVolume* VolumeAdd(eEntity* entity, const eTag& name) { return VolumeAdd(entity, VolumeCreate(name)); }

eVolume* VolumeAdd(eEntity* entity, eVolume* volume)
{
    // The volume is taken over even on failure: without an entity it is deleted, so the caller
    // must not use it after a null result.
    if (!entity || !volume) {
        delete volume;
        return nullptr;
    }
    eVolumes* volumes = Volumes(entity);
    // The empty extender is shared by all entities without volumes, so a volume must never be
    // added to it; a real one is created first.
    if (volumes->Dummy())
        volumes = static_cast<eVolumes*>(entity->ExtenderCreate("volumes"));
    return volumes->Add(volume);
}

void GetBoundaryPoints(const eEntity* entity, std::vector<Vec3>& out, int able)
{
    // Cleared before the lookup, so a null entity gives an empty result and not the caller's old
    // points.
    out.clear();
    if (const eVolumes* volumes = Volumes(entity))
        CollectBoundaryPoints(*volumes, out, able);
}

const std::vector<Vec3>& eVolumes::BoundaryPoints() const
{
    // Refreshing waits until a read needs it, so many changes in a row cost one refresh. The
    // returned vector is rewritten by the first read after a change.
    if (boundaryStale_)
        RefreshBoundary();
    return boundary_;
}

// The factor covers rounding that grows with the distance, the constant keeps a ball around a
// single point from having radius 0. A distance2 of 4 gives 2.000201, and 0 gives 0.000001.
float eVolumes::HoldingRadius(float distance2) { return std::sqrt(distance2) * 1.0001f + 1e-6f; }

const std::vector<uint32_t>& eVolumes::BoundaryEnds() const
{
    if (boundaryStale_)
        RefreshBoundary();
    return boundaryEnds_;
}

const xGeometry::eSphere3& eVolumes::BoundaryBall() const
{
    if (boundaryStale_)
        RefreshBoundary();
    return boundaryBall_;
}

void eVolumes::BoundaryChanged() const
{
    boundaryStale_ = true;
    if (stalePlace_ == kNoPlace)
        return;
    const uint32_t place = stalePlace_;
    // Cleared before the call, so the place is told once, and a change reported from within Stale
    // finds nothing left to tell.
    stalePlace_ = kNoPlace;
    if (xScene::eScene::the)
        xScene::eScene::the->EntityBalls().Stale(place, staleEntity_);
}

void eVolumes::TellStaleAt(uint32_t place) const
{
    // Told at one place at a time: the one before no longer hears.
    if (stalePlace_ != place && stalePlace_ != kNoPlace && xScene::eScene::the)
        xScene::eScene::the->EntityBalls().Stale(stalePlace_, staleEntity_);
    stalePlace_ = place;
    // Kept beside the place, so that the later message names the entity the place was given for.
    staleEntity_ = Owner();
}

void eVolumes::FetchBoundaryAhead(bool points) const
{
    if (!points) {
        // What BoundaryPoints reads of the extender itself.
        __builtin_prefetch(&boundary_);
        __builtin_prefetch(&boundaryStale_ + 1);
        return;
    }
    // Stale points are taken again from the volumes: nothing to fetch.
    if (boundaryStale_ || boundary_.empty())
        return;
    // Touches the first and last point only. The check above guarantees that back() has an
    // element.
    __builtin_prefetch(boundary_.data());
    __builtin_prefetch(&boundary_.back());
}

void eVolumes::RefreshBoundary() const
{
    CollectBoundaryPoints(*this, boundary_, VA_NONE, &boundaryEnds_);
    // About the middle of the points' box, grown a little so that every
    // point lies inside however the distances round.
    boundaryBall_ = {Vec3(0, 0, 0), -1};
    if (!boundary_.empty()) {
        Vec3 low = boundary_.front(), high = low;
        for (const Vec3& p : boundary_) {
            low = Vec3(std::fmin(low.x, p.x), std::fmin(low.y, p.y), std::fmin(low.z, p.z));
            high = Vec3(std::fmax(high.x, p.x), std::fmax(high.y, p.y), std::fmax(high.z, p.z));
        }
        // The radius comes from the farthest point, not from the box corner, so it can be smaller
        // than half the diagonal. Points (0,0,0) and (4,2,0) give the centre (2,1,0), a radius2 of
        // 5 and a radius of about 2.2363.
        Vec3 center = low + high;
        center *= 0.5f;
        float radius2 = 0;
        for (const Vec3& p : boundary_)
            radius2 = std::fmax(radius2, (p - center).Norm2());
        boundaryBall_ = {center, HoldingRadius(radius2)};
    }
    // Counts the watches set in this refresh. They fill the vector from the front and reuse
    // watches of earlier refreshes.
    size_t watched = 0;
    const auto watch = [&](xBone::eBone* bone) {
        // Searches only the watches set in this refresh; those behind still name bones of the last
        // one, which would pass for already watched.
        const auto seen = std::find_if(boneWatches_.begin(), boneWatches_.begin() + ptrdiff_t(watched),
                                       [bone](const auto& kept) { return kept->Bone() == bone; });
        if (seen != boneWatches_.begin() + ptrdiff_t(watched))
            return;
        // Watches are held by pointer, so one that is linked to a bone keeps its address when the
        // vector grows.
        if (watched == boneWatches_.size())
            boneWatches_.push_back(std::make_unique<eBoneWatch>(this));
        boneWatches_[watched++]->Watch(bone);
    };
    for (const eVolume* volume : volumes_)
        if (xBone::eBone* bone = volume->Box() ? volume->Bone() : nullptr)
            watch(bone);
    // The entity's placement moves the root, or, without a skeleton, is
    // told to the entity's own watches (as are its scale and skeleton).
    eEntity* owner = Owner();
    if (xBone::eBone* root = owner ? owner->RootBone() : nullptr)
        watch(root);
    // Watches left over are unlinked, or bones no longer used would keep marking the points stale.
    // With three watches before and two bones now, the third lets go.
    for (size_t i = watched; i < boneWatches_.size(); ++i)
        boneWatches_[i]->Watch(nullptr);
    if (owner) {
        if (!placementWatch_)
            placementWatch_ = std::make_unique<eBoneWatch>(this);
        owner->WatchPlacement(*placementWatch_);
    }
    // Last: taking the transforms may have told of changes already in them.
    boundaryStale_ = false;
}

void FetchVolumesAhead(const eEntity* entity, int stage)
{
    const eExtenders* table = entity ? entity->Extenders() : nullptr;
    if (!table)
        return;
    // This stage stops before FindFast, which reads the index that is only now being fetched.
    if (stage == VF_FAST_INDEX) {
        table->FetchFast();
        return;
    }
    const auto* volumes = static_cast<const eVolumes*>(table->FindFast(eVolumes::FastId()));
    // Unlike Volumes, this gives no shared empty list: an entity without the extender has nothing
    // to fetch.
    if (!volumes)
        return;
    switch (stage) {
    case VF_EXTENDER:
        volumes->FetchBoundaryAhead(false);
        break;
    case VF_BOUNDARY:
        volumes->FetchBoundaryAhead(true);
        break;
    default:
        break;
    }
}

}  // namespace xEntity
