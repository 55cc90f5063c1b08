#pragma once
// Points by id in a quad tree whose nodes bound the distance from their
// cell's centre to every point under them, so that a search for the points
// near a position skips every cell too far away.
//
//     xSpatial::ePointPyramid points;
//     points.Create(7, Vec2(0, 0), Vec2(640, 640));
//     points.Insert(12, Vec2(30, 40));
//     std::vector<xSpatial::Point::eItem> near;
//     points.Find(near, Vec2(31, 40), 2);     // {12, (30, 40)}
//     points.Delete(12, Vec2(30, 40));
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/vec2.h"
#include "scene/scene_api.h"
#include "scene/spatial/spatial_template.h"

namespace xSpatial {

namespace Point {

// A stored point.
struct eItem {
    int32_t id = 0;
    Vec2 position{0, 0};
};
// A bound on the distance from the cell's centre to the points under it.
struct eNode {
    float radius = 0;
};
struct eLeaf {
    std::vector<eItem> items;
};

}  // namespace Point

class SCENE_API ePointPyramid : public eTemplate<Point::eNode, Point::eLeaf> {
public:
    // Adds {id, p} to the leaf of p.
    void Insert(int32_t id, const Vec2& p);
    // Takes the first item of id out of the leaf of p; the radii on the
    // leaf's path are refreshed whether or not one was there.
    void Delete(int32_t id, const Vec2& p);
    // Moves the first item of id from the leaf of from to to: the radii on
    // to's path grow as far as it needs and none shrinks, a looser bound
    // that finds the same points; an id not at from is added at to.
    void Move(int32_t id, const Vec2& from, const Vec2& to);
    // Takes every item out, keeping the leaves' room: a refill allocates
    // nothing that the last filling did not.
    void Clear();
    // Gives every leaf room for that many items, so that filling it that
    // far allocates nothing.
    void ReserveLeaves(size_t items);
    // Appends every item closer to p than r.
    void Find(std::vector<Point::eItem>& out, const Vec2& p, float r) const;

    // The items Find appends, leaf by leaf in row order, from the leaves
    // that the square around p of half side r meets: no descent, cheaper
    // where r spans a few leaves.
    void FindInLeaves(std::vector<Point::eItem>& out, const Vec2& p, float r) const;

private:
    void _Update(eIndex index);
    void _Find(std::vector<Point::eItem>& out, const eIndex& index, const Vec2& p, float r) const;
};

}  // namespace xSpatial
