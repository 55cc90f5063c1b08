#pragma once
// The fixed-depth quad tree ("pyramid") over a ground rectangle: levels 0
// (one node) to depth - 1 (the leaves, 2^(depth-1) cells a side), one Node
// per cell of every level and one Leaf per cell of the last. Each use
// chooses what a node sums up and what a leaf holds.
//
//     xSpatial::ePointPyramid points;
//     points.Create(7, Vec2(0, 0), Vec2(640, 640));   // 64 x 64 leaves
//     points.Valid();                                 // until Destroy
#include <cstdint>
#include <vector>

#include "geometry/vec2.h"

namespace xSpatial {

template <class Node, class Leaf>
class eTemplate {
public:
    eTemplate() = default;
    // Copies take the arrays too.
    eTemplate(const eTemplate&) = default;
    eTemplate& operator=(const eTemplate&) = default;
    virtual ~eTemplate() { Destroy(); }

    // depth levels over the rectangle from min to max; every node and leaf
    // default-made.
    void Create(int32_t depth, const Vec2& min, const Vec2& max)
    {
        Destroy();
        if (depth < 1)
            return;
        depth_ = depth;
        leafLevel_ = depth - 1;
        origin_ = min;
        size_ = Vec2(max.x - min.x, max.y - min.y);
        levels_.resize(depth);
        for (int32_t level = 0; level < depth; ++level)
            levels_[level].assign(NodesOnLayer(level), Node());
        leaves_.assign(NodesOnLayer(leafLevel_), Leaf());
    }
    void Destroy()
    {
        levels_.clear();
        leaves_.clear();
    }
    bool Valid() const { return !levels_.empty(); }

    // Cells a side, and cells, of a level.
    static int32_t EdgeOnLayer(int32_t level) { return int32_t(1) << level; }
    static int32_t NodesOnLayer(int32_t level) { return int32_t(1) << (2 * level); }

    const Vec2& Origin() const { return origin_; }
    const Vec2& Size() const { return size_; }
    int32_t Depth() const { return depth_; }
    int32_t LeafLevel() const { return leafLevel_; }

protected:
    Vec2 origin_{0, 0};
    Vec2 size_{0, 0};
    int32_t leafLevel_ = 0;
    int32_t depth_ = 0;
    std::vector<std::vector<Node>> levels_;
    std::vector<Leaf> leaves_;
};

namespace Point {

// A stored point.
struct eItem {
    int32_t id = 0;
    Vec2 position{0, 0};
};
// A bound on the distance from the cell's centre to its points.
struct eNode {
    float radius = 0;
};
struct eLeaf {
    std::vector<eItem> items;
};

}  // namespace Point

using ePointPyramid = eTemplate<Point::eNode, Point::eLeaf>;

}  // namespace xSpatial
