#pragma once
// An item of the view pyramid: a handle to an entity's skeleton, answering
// through it with the boxes the pyramid files and searches by.
//
//     xSpatial::xView::eItem item(&skeleton);
//     if (bound.NodeTest(item.ViewVolume())) ...
#include <cstdint>
#include <vector>

#include "geometry/box.h"
#include "scene/scene_api.h"

class eSkeleton;
namespace xEntity {
class eEntity;
}

namespace xSpatial::xView {

// A handle to an entity's skeleton; items are equal when they hold the same
// skeleton.
class SCENE_API eItem {
public:
    eItem() = default;
    explicit eItem(eSkeleton* skeleton) : skeleton_(skeleton) {}

    eSkeleton* Skeleton() const { return skeleton_; }
    // The skeleton's view and shadow volumes, world boxes.
    const xGeometry::eBox3& ViewVolume() const;
    const xGeometry::eBox3& ShadowVolume() const;
    bool ShadowCaster() const;
    bool ShadowVolumeValid() const;
    // Asks the skeleton to recompute its view volume; false when it cannot yet.
    bool ViewVolumeUpdate(bool force) const;
    // Takes the skeleton off the changed queue.
    void Dequeue() const;
    // The skeleton is neither marked nor filed any more, untold: for a
    // pyramid that lets go of all its items at once.
    void Release() const;
    xEntity::eEntity* Entity() const;
    // Whether the detector of the entity's "occlusion" property finds the
    // view (or shadow) volume hidden; never while culling is off or not
    // available, nor for an entity without the property.
    bool ViewOccluded() const;
    bool ShadowOccluded() const;

    // The order key of the painter that found the item.
    uint32_t SortKey() const { return sortKey_; }
    void SortKey(uint32_t key) { sortKey_ = key; }

    bool operator==(const eItem& other) const { return skeleton_ == other.skeleton_; }

private:
    eSkeleton* skeleton_ = nullptr;
    uint32_t sortKey_ = 0;
};

using eItems = std::vector<eItem>;

}  // namespace xSpatial::xView
