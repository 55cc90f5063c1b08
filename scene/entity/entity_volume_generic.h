#pragma once
// The description of a volume, shared by a prototype's volume and by every
// instance of it: the bone it hangs on, its names, its six side
// thicknesses, its placement on the bone, its shape, density, material and
// component. Counted: each volume that uses it holds a reference.
//
//     auto* generic = new xEntity::eVolumeGeneric;
//     generic->tags.push_back(eTag("hull"));
//     generic->Shape(xTraceable::Create("box"));   // the description owns it
#include <vector>

#include "geometry/matrix34.h"
#include "loombase/resource.h"
#include "loombase/tag.h"
#include "io/sdl_fwd.h"
#include "scene/scene_api.h"

namespace xIo::xSdl {
class eReaderIterator;
}
namespace xTraceable {
class eObject;
}

namespace xEntity {

class eMaterial;

class SCENE_API eVolumeGeneric : public eReferenced {
public:
    // One side's two values; the second is optional in files.
    struct eThickness {
        float first = 0;
        float second = 0;
    };
    // The sides, indexed by xTraceable::ePlaneID.
    static constexpr int SIDES = 6;

    // No bone, no tags, zero thickness, identity placement, no shape,
    // density 1, no material.
    eVolumeGeneric();
    // Copies every field; the shape is shared with one more reference.
    eVolumeGeneric(const eVolumeGeneric& other);
    eVolumeGeneric& operator=(const eVolumeGeneric& other);
    // Lets go of the shape.
    ~eVolumeGeneric() override;

    // The first tag, the volume's name; the empty tag when there is none.
    const eTag& Name() const;

    xTraceable::eObject* Shape() const { return shape_; }
    // Takes over the caller's reference to the shape (null: none) and lets
    // go of the old one.
    void Shape(xTraceable::eObject* shape);
    // Shares another description's shape: one more reference to it.
    void ShareShape(xTraceable::eObject* shape);

    // One description key of a volume's block ("tags", "component", "bone",
    // "position", "orientation", "matrix34", "density", "material",
    // "thickness"); any other name is taken as a shape kind.
    void LoadItem(xIo::xSdl::eReaderIterator& item);

    eTag bone;
    std::vector<eTag> tags;
    eThickness thickness[SIDES];
    // Ray crossings also report where the ray leaves the shape.
    bool hollow = false;
    // The shape's placement on the bone.
    Matrix34 local;
    float density = 1.0f;
    const eMaterial* material = nullptr;
    // The component the volume belongs to; empty: the one of its name.
    eTag component;

private:
    xTraceable::eObject* shape_ = nullptr;
};

}  // namespace xEntity
