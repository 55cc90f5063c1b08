#pragma once
// The probe of GetFreePosition: the shape an entity would take at a point,
// and what makes a point taken.
#include <memory>
#include <vector>

#include "geometry/box.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "scene/scene_api.h"

namespace xGeometry {
class eBoundingObject;
}
namespace xPather {
class eProfile;
}
namespace xEntity {
class eEntity;
}
namespace xSpatial {
class eArea;
}

namespace xEntity::xInternal {

// The entity's obstacle footprint, or the box of its boundary (when it has
// no obstacle, or its zones ask for the box), or, without zones or a shape,
// a circle of its radius (half a unit while the zones have not sized it);
// each as it stands now, moved from the entity's position to the point.
class SCENE_LOCAL eFreeProbe {
public:
    eFreeProbe(const eEntity& entity, const Vec2& start, float keepAway);
    eFreeProbe(const eFreeProbe&) = delete;
    eFreeProbe& operator=(const eFreeProbe&) = delete;
    ~eFreeProbe();

    // The radius of the circle or sphere around the probe.
    float Step() const { return step_; }
    // Whether the probe at the point (and height) takes no one's place:
    // outside the keep-away circle; with an obstacle, clear of the path
    // storage's obstacles on land that the entity's movement profile (when
    // it has one) may cross; otherwise clear of the bodies of the main
    // storage.
    bool Free(const Vec2& p, float z);

private:
    bool KeptAwayFrom() const;
    bool Taken(const std::vector<const xSpatial::eArea*>& found) const;
    bool ObstacleAt() const;

    Vec3 anchor_;
    std::unique_ptr<xGeometry::eBoundingObject> own_;
    const xGeometry::eBoundingObject* shape_ = nullptr;
    std::unique_ptr<xGeometry::eBoundingObject> placed_;
    xGeometry::eBox2 rectangle_{Vec2(0, 0), Vec2(0, 0)};
    std::unique_ptr<xGeometry::eBoundingObject> keepAway_;
    xGeometry::eBox2 keepAwayRectangle_;
    const xPather::eProfile* profile_ = nullptr;
    float step_ = 0;
    bool keepsAway_;
    bool obstacles_ = false;
};

}  // namespace xEntity::xInternal
