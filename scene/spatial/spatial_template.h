#pragma once
// The fixed-depth quad tree ("pyramid") over a ground rectangle: levels 0
// (one node) to depth - 1 (the leaves, 2^(depth-1) cells a side), one Node
// per cell of every level and one Leaf per cell of the last, each level in
// row order (y x 2^level + x). Each use chooses what a node sums up and
// what a leaf holds, and brings its own insertion and search.
//
//     xSpatial::eTemplate<eMyNode, eMyLeaf> tree;
//     tree.Create(7, Vec2(0, 0), Vec2(640, 640));   // 64 x 64 leaves
//     eTemplate<eMyNode, eMyLeaf>::eIndex cell;
//     tree.GetLeafIndex(cell, Vec2(15, 3));         // {1, 0, 6}
//     tree.GetLeaf(cell).push_back(...);
//
// A created tree owns its arrays and is not copied.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "geometry/vec2.h"

namespace xSpatial {

template <class Node, class Leaf>
class eTemplate {
public:
    // A cell of a level.
    struct eIndex {
        int32_t x = 0;
        int32_t y = 0;
        int32_t level = 0;
    };

    // Origin and size zero, no levels.
    eTemplate() = default;
    eTemplate(const eTemplate&) = delete;
    eTemplate& operator=(const eTemplate&) = delete;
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
        leaves_ = std::make_unique<Leaf[]>(size_t(NodesOnLayer(leafLevel_)));
        levels_ = std::make_unique<std::unique_ptr<Node[]>[]>(size_t(depth));
        for (int32_t level = 0; level < depth; ++level)
            levels_[size_t(level)] = std::make_unique<Node[]>(size_t(NodesOnLayer(level)));
    }
    // Releases the leaves and the levels; no longer Valid.
    void Destroy()
    {
        if (!levels_)
            return;
        leaves_.reset();
        levels_.reset();
    }
    bool Valid() const { return levels_ != nullptr; }

    // Cells a side, and cells, of a level.
    static int32_t EdgeOnLayer(int32_t level) { return int32_t(1) << level; }
    static int32_t NodesOnLayer(int32_t level) { return int32_t(1) << (2 * level); }

    static int32_t GetIndex(const eIndex& index) { return index.y * EdgeOnLayer(index.level) + index.x; }
    Node& GetNode(const eIndex& index) const { return levels_[size_t(index.level)][size_t(GetIndex(index))]; }
    Leaf& GetLeaf(const eIndex& index) const { return leaves_[size_t(GetIndex(index))]; }
    // The level's nodes and their count; null and 0 outside 0 .. depth - 1.
    void GetNodes(int32_t level, Node*& nodes, int32_t& count) const
    {
        const bool inside = levels_ && level >= 0 && level < depth_;
        nodes = inside ? levels_[size_t(level)].get() : nullptr;
        count = inside ? NodesOnLayer(level) : 0;
    }
    // The leaf cell of p; points outside the rectangle fall into the border
    // cells.
    void GetLeafIndex(eIndex& out, const Vec2& p) const
    {
        const int32_t n = EdgeOnLayer(leafLevel_);
        out.level = leafLevel_;
        out.x = Cell((p.x - origin_.x) * float(n) / size_.x, n);
        out.y = Cell((p.y - origin_.y) * float(n) / size_.y, n);
    }
    // The centre of the cell.
    Vec2 GetPosition(const eIndex& index) const
    {
        const float edge = float(EdgeOnLayer(index.level));
        return Vec2(origin_.x + (float(index.x) + 0.5f) * size_.x / edge,
                    origin_.y + (float(index.y) + 0.5f) * size_.y / edge);
    }

    const Vec2& Origin() const { return origin_; }
    const Vec2& Size() const { return size_; }
    int32_t Depth() const { return depth_; }
    int32_t LeafLevel() const { return leafLevel_; }

    // f truncated toward zero and clamped to 0 .. n - 1; a rectangle of no
    // width (f infinite or not a number) gives a border cell.
    static int32_t Cell(float f, int32_t n)
    {
        if (!(f >= 1))
            return 0;
        if (f >= float(n - 1))
            return n - 1;
        return int32_t(f);
    }

protected:
    Vec2 origin_{0, 0};
    Vec2 size_{0, 0};
    int32_t leafLevel_ = 0;
    int32_t depth_ = 0;
    std::unique_ptr<std::unique_ptr<Node[]>[]> levels_;
    std::unique_ptr<Leaf[]> leaves_;
};

}  // namespace xSpatial
