#pragma once
// Path tasks: where a mover wants to go. A task's GetPath answers with the
// straight path when it is cheap enough, else a search over the profile's
// path network, else the grid search; the path is stored destination first.
//
//     xPather::xTask::ePoint task(Vec2(40, 60), true);
//     xPather::ePath path;
//     if (task.GetPath(handle, path, start)) ...
//     auto copy = task.Duplicate();
#include <memory>

#include "geometry/sphere.h"
#include "geometry/vec2.h"
#include "scene/pp/pp_handle.h"
#include "scene/scene_api.h"

namespace xGeometry {
class eBoundingObject;
}

namespace xPather {

class ePath;

namespace xTask {

class SCENE_API eGeneric {
public:
    virtual ~eGeneric();

    // The point the task heads for.
    virtual void Target(Vec2& out) const = 0;
    // Plans the route into path; its valid flag. A start or target that is
    // not finite gets no path.
    virtual bool GetPath(const eHandle& handle, ePath& path, const Vec2& start) const = 0;
    virtual std::unique_ptr<eGeneric> Duplicate() const = 0;
    // Whether a point is an acceptable end point.
    virtual bool CheckEndPoint(const Vec2& p) const;

    bool optimize = true;
    float maxCost = 100000;
};

class SCENE_API ePointTask : public eGeneric {
public:
    explicit ePointTask(const Vec2& target) : target(target) {}

    void Target(Vec2& out) const override { out = target; }
    bool GetPath(const eHandle& handle, ePath& path, const Vec2& start) const override;
    // The search used when the straight path is not good enough.
    virtual bool GetFullPath(const eHandle& handle, ePath& path, const Vec2& start, const Vec2& target) const = 0;

    Vec2 target;
};

class SCENE_API ePoint : public ePointTask {
public:
    ePoint(const Vec2& target, bool acceptNearest) : ePointTask(target), acceptNearest(acceptNearest) {}

    // The copy always accepts the nearest point.
    std::unique_ptr<eGeneric> Duplicate() const override;
    bool GetFullPath(const eHandle& handle, ePath& path, const Vec2& start, const Vec2& target) const override;

    bool acceptNearest;
};

class SCENE_API ePointExact : public ePointTask {
public:
    explicit ePointExact(const Vec2& target) : ePointTask(target) {}

    std::unique_ptr<eGeneric> Duplicate() const override;
    bool GetFullPath(const eHandle& handle, ePath& path, const Vec2& start, const Vec2& target) const override;
};

class SCENE_API eAreaTask : public eGeneric {
public:
    // Keeps its own copy of the area and its bounding circle.
    explicit eAreaTask(const xGeometry::eBoundingObject* area);
    eAreaTask(const eAreaTask& other);
    eAreaTask& operator=(const eAreaTask&) = delete;
    ~eAreaTask() override;

    void Target(Vec2& out) const override { out = bound.center; }

    xGeometry::eCircle2 bound{};
    std::unique_ptr<xGeometry::eBoundingObject> area;
};

class SCENE_API eAreaInside : public eAreaTask {
public:
    using eAreaTask::eAreaTask;

    bool GetPath(const eHandle& handle, ePath& path, const Vec2& start) const override;
    std::unique_ptr<eGeneric> Duplicate() const override;
    // Whether the area holds the point.
    bool CheckEndPoint(const Vec2& p) const override;
};

class SCENE_API eAreaOutside : public eAreaTask {
public:
    using eAreaTask::eAreaTask;

    bool GetPath(const eHandle& handle, ePath& path, const Vec2& start) const override;
    std::unique_ptr<eGeneric> Duplicate() const override;
};

}  // namespace xTask

// Moves a near target (within 10 units) out of the profile's blockers: to
// the first free point on rings around it, else to where a straight move
// from start towards it is first blocked.
SCENE_API void FreeEndPoint(const eHandle& handle, const Vec2& start, Vec2& target);
// The border of the object on the segment from a (outside) to b, found to
// within precision by bisection; the outer or the inner side.
SCENE_API Vec2 FindBorderPoint(const Vec2& a, const Vec2& b, const xGeometry::eBoundingObject& object, float precision,
                               bool outerSide);

}  // namespace xPather
