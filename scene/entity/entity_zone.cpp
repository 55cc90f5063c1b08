// One zone: its shapes and the area it files.
#include "scene/entity/entity_zone.h"

#include "base/debug.h"
#include "geometry/bounding_object.h"
#include "scene/spatial/spatial_extender.h"

namespace xEntity {
namespace {

constexpr xDebug::eWhere kNullVolume{"entity_zone", 63};

// The area flags of a zone's kind: areas report begins and ends and keep
// their contacts; obstacles do none of it.
constexpr uint32_t kAreaFlags = xSpatial::eArea::AF_Begin | xSpatial::eArea::AF_End | xSpatial::eArea::AF_Contacts;
constexpr uint32_t kAreaCleared = xSpatial::eArea::AF_Reports | xSpatial::eArea::AF_Contacts;

}  // namespace

eZone::eZone(const eZone& other) { CopyFrom(other); }

void eZone::CopyFrom(const eZone& other)
{
    flags = other.flags;
    name = other.name;
    tags = other.tags;
    area.CopyFrom(other.area);
    DropShapes();
    if (other.source_) {
        source_.reset(other.source_->Clone());
        copy_.reset(other.source_->Clone());
        area.Bound(copy_.get());
    }
}

eZone::~eZone() = default;

void eZone::SetSource(xGeometry::eBoundingObject* source)
{
    if (!source && !Has(ZF_MayBeEmpty)) {
        if (!Placed())
            xDebug::Error(kNullVolume, "null volume for area");
        return;
    }
    copy_.reset();
    source_.reset(source);
    Set(ZF_Changed, true);
    if (source && Mode() != ZM_Static)
        copy_.reset(source->Clone());
    area.Bound(copy_ ? copy_.get() : source_.get());
}

void eZone::DropShapes()
{
    area.Bound(nullptr);
    copy_.reset();
    source_.reset();
}

void eZone::Masks(uint32_t proper, uint32_t permit)
{
    // Construct forgets the area's id: a filed area leaves its storage
    // first, or the storage would keep a slot naming it; it is filed again
    // at its next update.
    if (Inserted())
        area.Remove();
    const uint32_t kept = area.Flags();
    xEntity::eEntity* owner = area.Owner();
    area.Construct(area.Storage(), area.Bound(), proper, permit);
    area.Flags(kept);
    area.Owner(owner);
}

void eZone::Attach(xEntity::eEntity* owner)
{
    if (!Inserted()) {
        xSpatial::eStorage* storage = Has(ZF_Main) ? xSpatial::MainStorage()
                                      : Has(ZF_Path) ? xSpatial::PathStorage()
                                                     : nullptr;
        const uint32_t kept = area.Flags();
        area.Construct(storage, area.Bound(), area.Kind(), area.Mask());
        area.Flags(kept);
    }
    area.Owner(owner);
    area.Flags(Has(ZF_Area) ? area.Flags() | kAreaFlags : area.Flags() & ~kAreaCleared);
}

}  // namespace xEntity
