// The shared description of a volume.
#include "scene/entity/entity_volume_generic.h"

#include "scene/entity/internal/entity_volume_shape.h"
#include "traceable/object.h"

namespace xEntity {

// Manages a volume description whose copies share one reference-counted shape instead of
// duplicating it. Copy construction goes through assignment, and a new shape is put in through the
// two setters, which also settle the old reference.
eVolumeGeneric::eVolumeGeneric() : local(Matrix34::ID) {}

eVolumeGeneric::eVolumeGeneric(const eVolumeGeneric& other) : eReferenced(other) { *this = other; }

eVolumeGeneric& eVolumeGeneric::operator=(const eVolumeGeneric& other)
{
    if (this == &other)
        return *this;
    bone = other.bone;
    tags = other.tags;
    for (int side = 0; side < SIDES; ++side)
        thickness[side] = other.thickness[side];
    hollow = other.hollow;
    local = other.local;
    ShareShape(other.shape_);
    density = other.density;
    material = other.material;
    component = other.component;
    return *this;
}

eVolumeGeneric::~eVolumeGeneric() { ReleaseReference(shape_); }

const eTag& eVolumeGeneric::Name() const
{
    // Static because Name returns a reference, which must outlive the call.
    static const eTag none;
    return tags.empty() ? none : tags.front();
}

void eVolumeGeneric::Shape(xTraceable::eObject* shape)
{
    // Releasing first could destroy the very shape that is about to be kept.
    if (shape == shape_)
        return;
    ReleaseReference(shape_);
    shape_ = shape;
}

void eVolumeGeneric::ShareShape(xTraceable::eObject* shape) { xInternal::HoldShape(shape_, shape); }

}  // namespace xEntity
