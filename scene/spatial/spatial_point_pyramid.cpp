// The point pyramid: radii kept from the leaves up, and the search that
// descends only into cells that may hold a point near enough.
#include "scene/spatial/spatial_point_pyramid.h"

#include <algorithm>
#include <cmath>

namespace xSpatial {
namespace {

float Distance(const Vec2& a, const Vec2& b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }
float SquaredDistance(const Vec2& a, const Vec2& b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

}  // namespace

void ePointPyramid::Insert(int32_t id, const Vec2& p)
{
    if (!Valid())
        return;
    eIndex index;
    GetLeafIndex(index, p);
    GetLeaf(index).items.push_back({id, p});
    _Update(index);
}

void ePointPyramid::Delete(int32_t id, const Vec2& p)
{
    if (!Valid())
        return;
    eIndex index;
    GetLeafIndex(index, p);
    std::vector<Point::eItem>& items = GetLeaf(index).items;
    const auto found = std::find_if(items.begin(), items.end(), [id](const Point::eItem& item) { return item.id == id; });
    if (found != items.end())
        items.erase(found);
    _Update(index);
}

void ePointPyramid::Move(int32_t id, const Vec2& from, const Vec2& to)
{
    if (!Valid())
        return;
    eIndex source, index;
    GetLeafIndex(source, from);
    GetLeafIndex(index, to);
    std::vector<Point::eItem>& items = GetLeaf(source).items;
    const auto found = std::find_if(items.begin(), items.end(), [id](const Point::eItem& item) { return item.id == id; });
    if (found != items.end() && GetIndex(source) == GetIndex(index)) {
        found->position = to;
    } else {
        if (found != items.end())
            items.erase(found);
        GetLeaf(index).items.push_back({id, to});
    }
    // Each cell on the path bounds the new place; the old one's bounds stay.
    for (;;) {
        Point::eNode& node = GetNode(index);
        node.radius = std::max(node.radius, Distance(GetPosition(index), to));
        if (index.level == 0)
            break;
        index = {index.x / 2, index.y / 2, index.level - 1};
    }
}

void ePointPyramid::ReserveLeaves(size_t items)
{
    if (!Valid())
        return;
    for (int32_t i = 0; i < NodesOnLayer(leafLevel_); ++i)
        leaves_[size_t(i)].items.reserve(items);
}

void ePointPyramid::Clear()
{
    if (!Valid())
        return;
    for (int32_t i = 0; i < NodesOnLayer(leafLevel_); ++i)
        leaves_[size_t(i)].items.clear();
    for (int32_t level = 0; level < depth_; ++level) {
        Point::eNode* nodes = nullptr;
        int32_t count = 0;
        GetNodes(level, nodes, count);
        std::fill(nodes, nodes + count, Point::eNode{});
    }
}

void ePointPyramid::_Update(eIndex index)
{
    Vec2 centre = GetPosition(index);
    float radius = 0;
    for (const Point::eItem& item : GetLeaf(index).items)
        radius = std::max(radius, Distance(centre, item.position));
    GetNode(index).radius = radius;
    while (index.level > 0) {
        index = {index.x / 2, index.y / 2, index.level - 1};
        centre = GetPosition(index);
        radius = 0;
        // Empty children count with their radius: a parent's bound is never
        // below the distance to its children's centres.
        for (int32_t dy = 0; dy < 2; ++dy)
            for (int32_t dx = 0; dx < 2; ++dx) {
                const eIndex child{2 * index.x + dx, 2 * index.y + dy, index.level + 1};
                radius = std::max(radius, Distance(centre, GetPosition(child)) + GetNode(child).radius);
            }
        GetNode(index).radius = radius;
    }
}

void ePointPyramid::Find(std::vector<Point::eItem>& out, const Vec2& p, float r) const
{
    if (Valid())
        _Find(out, eIndex{0, 0, 0}, p, r);
}

void ePointPyramid::FindInLeaves(std::vector<Point::eItem>& out, const Vec2& p, float r) const
{
    if (!Valid())
        return;
    // A point lies in the leaf of its place clamped to the border cells,
    // and the leaf of a place grows with it on each axis: every point
    // nearer than r lies in a leaf between those of the square's corners.
    eIndex low, high;
    GetLeafIndex(low, Vec2(p.x - r, p.y - r));
    GetLeafIndex(high, Vec2(p.x + r, p.y + r));
    const float r2 = r * r;
    for (int32_t y = low.y; y <= high.y; ++y)
        for (int32_t x = low.x; x <= high.x; ++x)
            for (const Point::eItem& item : GetLeaf(eIndex{x, y, leafLevel_}).items)
                if (SquaredDistance(item.position, p) < r2)
                    out.push_back(item);
}

void ePointPyramid::_Find(std::vector<Point::eItem>& out, const eIndex& index, const Vec2& p, float r) const
{
    const float reach = GetNode(index).radius + r;
    if (!(SquaredDistance(GetPosition(index), p) < reach * reach))
        return;
    if (index.level < leafLevel_) {
        for (const eIndex child : {eIndex{2 * index.x, 2 * index.y, index.level + 1},
                                   eIndex{2 * index.x + 1, 2 * index.y, index.level + 1},
                                   eIndex{2 * index.x, 2 * index.y + 1, index.level + 1},
                                   eIndex{2 * index.x + 1, 2 * index.y + 1, index.level + 1}})
            _Find(out, child, p, r);
        return;
    }
    const float r2 = r * r;
    for (const Point::eItem& item : GetLeaf(index).items)
        if (SquaredDistance(item.position, p) < r2)
            out.push_back(item);
}

}  // namespace xSpatial
