// The "zones" block of entity files, what an instance stores of its zones,
// and instances and copies of a prototype's zones.
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/bounding_object.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/tag_list.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_collider_profiles.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_zones.h"
#include "scene/pp/pp_obstacles.h"

namespace xEntity {
namespace {

// Reads the zones block item by item, writes back what an instance must remember, and copies zones
// from a prototype. LoadLocal picks the item and hands zone bodies to LoadArea, which fills either
// the member boundary_ or a new zone that joins zones_. MakeInstanceLocal takes over the plain
// settings and then calls CopyAreas, which replaces the zone list; with rebuild set, CopyAreas
// also places the zones and refreshes the path networks. The list holds raw pointers: ZF_Allocated
// tells the zones it owns from boundary_.
constexpr const char* kFile = "entity_zones";
constexpr xDebug::eWhere kMaskNotEnabled{kFile, 236};
constexpr xDebug::eWhere kNoCollider{kFile, 330};

// The zone kinds by their keywords.
const struct {
    const char* word;
    uint32_t bit;
} kMaskWords[] = {{"body", ZK_BODY}, {"sensible", ZK_SENSIBLE}, {"particle", ZK_PARTICLE}, {"obstacle", ZK_OBSTACLE}};

// Zero means an unknown word and ends the list in LoadMask, so no table entry may carry a zero
// bit.
uint32_t MaskBit(const string& word)
{
    for (const auto& m : kMaskWords)
        if (word == m.word)
            return m.bit;
    return 0;
}

// Gathers the keywords that follow into mask; each one read while the mask
// holds a kind outside allowed is reported, the kinds are kept. set stores
// the mask so far before any report.
template <class F>
void LoadMask(xIo::xSdl::eReader& reader, uint32_t& mask, uint32_t allowed, F set)
{
    while (reader.Test(xIo::xSdl::lexIdent)) {
        const uint32_t bit = MaskBit(reader.GetIdent(true));
        if (!bit) {
            // Left for the reader, which reports it as unexpected.
            reader.Back();
            return;
        }
        mask |= bit;
        set();
        // The whole mask is tested, not just the new bit: with only body allowed, "sensible body"
        // reports twice, since sensible is still in the mask when body is read.
        if (mask & ~allowed)
            xDebug::Error(kMaskNotEnabled, "This area mask is not enabled");
    }
}

}  // namespace

// The caller owns the zone until it joins zones_. ZF_Allocated later makes DeleteArea free it and
// CopyAreas copy it; ZF_Path makes UpdateArea keep its storage id in sidPath_ instead of sidMain_.
eZone* eZones::NewZone(eAreaType type) const
{
    auto* zone = new eZone;
    zone->Set(eZone::ZF_Allocated | eZone::ZF_OwnsShapes | eZone::ZF_UseScale, true);
    if (type == AT_Obstacle) {
        zone->Set(eZone::ZF_Path, true);
        zone->Masks(ZK_OBSTACLE, 0);
    } else {
        zone->Set(eZone::ZF_Main | eZone::ZF_Area, true);
    }
    return zone;
}

void eZones::LoadArea(xIo::xSdl::eReader& reader, eAreaType type)
{
    // Holds a new zone while its block is read, so an exception frees it; stays null for the
    // boundary, which is a member.
    std::unique_ptr<eZone> made;
    eZone* zone = &boundary_;
    uint32_t allowedProper = 7, allowedPermit = ZK_BODY;
    if (type == AT_Boundary) {
        boundary_.Set(eZone::ZF_Enabled, false);
        boundary_.Set(eZone::ZF_MayBeEmpty, true);
    } else {
        made.reset(NewZone(type));
        zone = made.get();
        allowedProper = type == AT_Obstacle ? uint32_t(ZK_OBSTACLE) : 0u;
        allowedPermit = type == AT_Obstacle ? 0u : uint32_t(ZK_BODY | ZK_SENSIBLE);
    }
    uint32_t proper = zone->area.Kind(), permit = zone->area.Mask();
    // Captures by reference, so each call stores the masks as read so far. Masks takes both
    // values, so the one not being read is passed along unchanged.
    const auto keepMasks = [&] { zone->Masks(proper, permit); };
    eZone::eMode mode = eZone::ZM_Move;
    std::unique_ptr<xGeometry::eBoundingObject> shape;

    if (reader.Test(xIo::xSdl::lexString)) {
        zone->name = eTag(reader.GetString());
        // The name also goes to the tags, because areadisable finds zones by tag while StoreLocal
        // writes the zone's name.
        xTags::Set(zone->tags, {zone->name});
    }
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("permit")) {
            LoadMask(reader, permit, allowedPermit, keepMasks);
        } else if (it.IsKey("proper")) {
            LoadMask(reader, proper, allowedProper, keepMasks);
        } else if (it.IsKey("tag")) {
            string text;
            it >> text;
            xTags::Set(zone->tags, {eTag(text)});
        } else if (it.IsKey("tags")) {
            ::Load(reader, zone->tags, nullptr);
        } else if (it.IsKey("static")) {
            mode = eZone::ZM_Static;
        } else if (it.IsKey("move")) {
            mode = eZone::ZM_Move;
        } else if (it.IsKey("rotate")) {
            mode = eZone::ZM_Rotate;
        } else if (it.IsKey("usescale")) {
            bool on = false;
            it >> on;
            zone->Set(eZone::ZF_UseScale, on);
        } else if (type != AT_Boundary) {
            // The item's name is the shape's kind.
            it.MarkHandled();
            // Load has to read the kind word itself, hence the step back. A second shape in the
            // same block replaces and frees the first.
            reader.Back();
            shape.reset(xGeometry::eBoundingObject::Load(reader));
        } else {
            it.MarkHandled();
            reader.SkipBlock(true);
        }
    }
    zone->Masks(proper, permit);
    // The boundary is done here: mode, source shape and the entry in zones_ concern new zones
    // only.
    if (type == AT_Boundary)
        return;
    zone->Mode(mode);
    zone->SetSource(shape.release());
    zone->Set(eZone::ZF_Enabled, true);
    // Nothing is placed yet; the zone enters its storage at a later UpdateArea.
    zone->area.Owner(Owner());
    zones_.push_back(made.release());
}

void eZones::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    string text;
    bool on = true;
    if (item.IsKey("body")) {
        LoadArea(reader, AT_Boundary);
    } else if (item.IsKey("obstacle")) {
        LoadArea(reader, AT_Obstacle);
    } else if (item.IsKey("area")) {
        LoadArea(reader, AT_Area);
    } else if (item.IsKey("areadisable")) {
        item >> text;
        std::vector<eTag> tags;
        FromString(tags, text.c_str(), ' ');
        // Reaches only zones already in the list, so this item has to come after the zones it
        // names or after they were copied from the prototype.
        if (!tags.empty())
            EnableAreas(tags, false);
    } else if (item.IsKey("disableobstacles")) {
        item >> on;
        DisableObstacles(on);
    } else if (item.IsKey("collider")) {
        item >> text;
        // Stored even when nothing is found, so an unknown name also drops a profile taken over
        // from the prototype.
        collider_ = eColliderProfiles::Get()->Find(eTag(text));
        if (!collider_)
            xDebug::Warning(0, kNoCollider, format("collider profile '%1%' not found") % text);
    } else if (item.IsKey("obstacleid")) {
        item >> text;
        string key;
        if (reader.Test(xIo::xSdl::lexString))
            key = reader.GetString();
        const eTag tag(key);
        const xPather::eObstacleId id = xPather::ObstacleId(text);
        // An entry with the same tag is overwritten, even by an invalid id, while an invalid id
        // never adds an entry. So this item cannot list a tag twice.
        for (eDescriptor& descriptor : descriptors_)
            if (descriptor.first == tag) {
                descriptor.second = id;
                return;
            }
        if (id.IsValid())
            descriptors_.emplace_back(tag, id);
    } else if (item.IsKey("rotateobstacle")) {
        item >> on;
        SetBit(F_RotateObstacle, on);
    } else if (item.IsKey("useboundaryforfreeposition")) {
        item >> on;
        SetBit(F_UseBoundaryForFreePosition, on);
    } else {
        item.MarkHandled();
        reader.SkipBlock(true);
    }
}

void eZones::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    StoreLocal(writer, dynamic_cast<const eZones*>(prototype));
}

void eZones::StoreLocal(xIo::xSdl::eWriter& writer, const eZones*) const
{
    using namespace xIo::xSdl;
    const eEntity* owner = Owner();
    if (!owner || owner->Inactive())
        return;
    // The switch for all obstacles stands in for the list of single zones; for a linked entity
    // neither is written.
    if (DisableObstacles()) {
        if (!Linked(owner))
            writer << begb << ident("disableobstacles") << endb;
        return;
    }
    // A disabled zone without a name is left out, as areadisable would have nothing to find it by.
    for (const eZone* zone : zones_)
        if (!zone->name.empty() && !zone->Enabled())
            writer << begb << ident("areadisable") << zone->name.str() << endb;
}

void eZones::MakeInstance(const eResource* prototype, unsigned long flags)
{
    if (const auto* zones = dynamic_cast<const eZones*>(prototype))
        MakeInstanceLocal(zones, flags);
}

void eZones::MakeInstanceLocal(const eZones* prototype, unsigned long)
{
    SetBit(F_RotateObstacle, prototype->RotateObstacle());
    SetBit(F_UseBoundaryForFreePosition, prototype->UseBoundaryForFreePosition());
    radius_ = prototype->radius_;
    descriptors_ = prototype->descriptors_;
    collider_ = prototype->collider_;
    // Without rebuild the zones are only copied; placing them is left to a later update.
    CopyAreas(prototype, false);
}

// The source must be another object, because the zones of this one are deleted before the source's
// are read. A null source keeps the present zones, and with rebuild they are merely set up again.
void eZones::CopyAreas(const eZones* source, bool rebuild)
{
    if (source) {
        for (eZone* zone : std::vector<eZone*>(zones_))
            if (zone != &boundary_)
                DeleteArea(zone);
        // Drops the pointers to the zones just deleted and leaves boundary_ as the first entry,
        // even if it was not listed before.
        zones_.assign(1, &boundary_);
        if (!rebuild) {
            // The copy takes the source's storage and kind: a filed
            // boundary leaves its storage first, or that storage would keep
            // an entry that no removal reaches any more. It is filed again
            // at its next update.
            if (boundary_.Inserted()) {
                boundary_.area.Remove();
                sidMain_ = -1;
            }
            boundary_.CopyFrom(source->boundary_);
        }
        for (const eZone* zone : source->zones_) {
            // Skips the source's own boundary, which is a member there and is handled above.
            if (!zone->Has(eZone::ZF_Allocated))
                continue;
            auto copy = std::make_unique<eZone>(*zone);
            copy->area.Owner(Owner());
            zones_.push_back(copy.get());
            // Given up only after push_back has succeeded; if that throws, the copy is still
            // freed.
            copy.release();
        }
    }
    if (!rebuild)
        return;
    UpdateRadius(false);
    // An obstacle that came with the copied zones is kept; one is constructed only when the list
    // has none.
    if (!Obstacle())
        ConstructObstacle();
    ConstructBoundary();
    for (eZone* zone : zones_)
        UpdateArea(*zone);
    // Must follow the loop: UpdateArea compares areaFrame_ with the placement frame, and a filed
    // zone not marked changed would miss the entity's move if the two were already equal.
    areaFrame_ = Owner() ? Owner()->PlacementFrame() : areaFrame_;
    UpdateAreasObstacleId();
    RefreshPnet();
}

}  // namespace xEntity
