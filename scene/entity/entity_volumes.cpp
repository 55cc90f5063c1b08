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

namespace xEntity {
namespace {

constexpr char kFile[] = "entity_volumes";
constexpr xDebug::eWhere kThickness{kFile, __LINE__};
const eTag kRam("ram");


}  // namespace

eVolumes::eVolumes() = default;

eVolumes::~eVolumes()
{
    for (eVolume* volume : volumes_)
        delete volume;
}

int eVolumes::FastId()
{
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
    if (!volume)
        return nullptr;
    volumes_.push_back(volume);
    volume->Owner(Owner());
    return volume;
}

bool eVolumes::Matches(const eVolume* volume, const string& pattern)
{
    string lower = pattern;
    AsciiLower(&lower);
    return MatchName(volume->Name().str(), lower);
}

void eVolumes::Replace(size_t index, eVolume* volume)
{
    if (index >= volumes_.size() || !volume)
        return;
    eVolume* old = volumes_[index];
    volumes_[index] = volume;
    volume->Owner(Owner());
    if (old == ram_)
        ram_ = volume;
    delete old;
}

template <class Pick>
void eVolumes::Remove(Pick pick)
{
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
}

void eVolumes::Clear()
{
    defaultMaterial_ = nullptr;
    ram_ = nullptr;
    for (eVolume* volume : volumes_)
        delete volume;
    volumes_.clear();
}

void eVolumes::PurgeEmpty(bool) { Remove([](const eVolume* volume) { return !volume->Valid(); }); }

void eVolumes::UpdateRam()
{
    ram_ = Find(kRam);
    if (!ram_)
        return;
    ram_->Able().Bits(0);
    ram_->NoStoreAbles(true);
}

void eVolumes::OnOwner()
{
    for (eVolume* volume : volumes_) {
        volume->Owner(Owner());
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
    if (const auto* volumes = dynamic_cast<const eVolumes*>(prototype))
        MakeInstanceLocal(volumes, key);
}

void eVolumes::MakeInstanceLocal(const eVolumes* prototype, unsigned long)
{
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
        OnOwner();
        OnDefaultMaterial();
        PurgeEmpty(false);
        UpdateRam();
    } else if (NotifyFirst<NC_Quant>(eNF_Disabled)) {
        QuantUse(false);
        for (eVolume* volume : volumes_)
            if (volume->QuantRequired())
                volume->Quant();
    } else if (NotifyFirst<NC_Skeleton>()) {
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
    if (!entity || !volume) {
        delete volume;
        return nullptr;
    }
    eVolumes* volumes = Volumes(entity);
    if (volumes->Dummy())
        volumes = static_cast<eVolumes*>(entity->ExtenderCreate("volumes"));
    return volumes->Add(volume);
}

void GetBoundaryPoints(const eEntity* entity, std::vector<Vec3>& out, int able)
{
    out.clear();
    const eVolumes* volumes = Volumes(entity);
    if (!volumes)
        return;
    for (eVolume* volume : *volumes)
        if (volume->Able(able) && volume->Box())
            volume->Box()->GetBoundaryPoints(volume->Transform(), out);
}

void FetchVolumesAhead(const eEntity* entity, int stage)
{
    const eExtenders* table = entity ? entity->Extenders() : nullptr;
    if (!table)
        return;
    if (stage == VF_FAST_INDEX) {
        table->FetchFast();
        return;
    }
    const auto* volumes = static_cast<const eVolumes*>(table->FindFast(eVolumes::FastId()));
    if (!volumes)
        return;
    const auto fetch = [](const void* object, size_t lines) {
        for (size_t line = 0; line < lines; ++line)
            __builtin_prefetch(static_cast<const char*>(object) + 64 * line);
    };
    // A few volumes at most: an entity of many is rare, and its later ones
    // are read while the first are projected.
    static constexpr size_t kVolumes = 4;
    // Read only at the stages that come after the extender's.
    const auto count = [volumes] { return std::min(volumes->List().size(), kVolumes); };
    switch (stage) {
    case VF_EXTENDER:
        fetch(volumes, (sizeof(eVolumes) + 63) / 64);
        break;
    case VF_LIST:
        __builtin_prefetch(volumes->List().data());
        break;
    case VF_VOLUMES:
        for (size_t i = 0, n = count(); i < n; ++i)
            fetch(volumes->List()[i], (sizeof(eVolume) + 63) / 64);
        break;
    case VF_BONES:
        for (size_t i = 0, n = count(); i < n; ++i)
            if (const xBone::eBone* bone = volumes->List()[i]->Bone())
                fetch(bone, (sizeof(xBone::eBone) + 63) / 64);
        break;
    default:
        break;
    }
}

}  // namespace xEntity
