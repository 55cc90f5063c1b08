/*
 * Prices a route between two points over a grid of 1.6-unit cells laid out afresh for each
 * request. Layout sets the rectangle around both ends, Bucket then sorts the buildings into
 * 3.2-unit squares of it, and MoveCost reads those lists, so the three must run in that order.
 * Search takes cells from the heap by cost so far plus straight distance to the target. Nodes and
 * heap entries refer to each other, so a cheaper cost can move an entry where it stands. The
 * working storage belongs to the object, so one floor serves one request at a time.
 */
#pragma once
// The hand-written floor of the pather's grid search on the benchmark scene:
// a plain 8-neighbour A* with a binary heap over the same search box, node
// words and heuristic, each move priced in plain code (the hand-written
// land walk and the capsule-against-box test with the buildings of a flat
// 3.2-unit bucket grid), and its straight-move test.
//
//     xSceneBench::eFloor floor(xSceneBench::PatherWorld());
//     float cost = 0;
//     floor.Search(from, to, cost);
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/primitives.h"
#include "scene/pp/pp_cost.h"
#include "scene_pp_land_walk.h"
#include "scene_pp_world.h"

namespace xSceneBench {
namespace xFloor {

constexpr float kCell = 1.6f;
constexpr float kBucket = 3.2f;
// Added to half the distance on every side, so even a request of length zero gets cells around it;
// 20 units give 20 / 2 + 5 = 15.
constexpr float kMargin = 5;

}  // namespace xFloor

// The floor: the same search in plain code, its storage kept from search
// to search.
class eFloor {
public:
    struct eNode {
        float g;
        uint32_t word;
    };
    // A node's word holds its heap place in bits 0 to 26, the step that reached it in bits 27 to
    // 29 and the two flags above. Open at place 5 by step 3 is kOpen | 3 << 27 | 5; a word without
    // either flag means not seen yet.
    static constexpr uint32_t kPlace = (1u << 27) - 1, kOpen = 1u << 30, kClosed = 1u << 31;

    // The buildings are copied once, while the land and the mover's profile are read through the
    // reference, so the world must outlive the floor.
    explicit eFloor(const xSceneBench::ePatherWorld& world) : world_(world)
    {
        for (const auto& shape : world.shapes)
            boxes_.push_back(*shape);
    }

    // The cost of the straight move, its box laid out as a search's.
    float Straight(const Vec2& start, const Vec2& target)
    {
        // Even a single move needs the bucket lists, since those left from an earlier request
        // belong to another rectangle.
        Layout(start, target);
        Bucket();
        return MoveCost(start, target);
    }

    // The expansions; the reached cell's cost into cost (-1 when none).
    int64_t Search(const Vec2& start, const Vec2& target, float& cost)
    {
        Layout(start, target);
        Bucket();
        // The storage grows and is not shrunk. New nodes are zero and the loop at the end zeroes
        // the touched ones, so each search starts with unseen nodes even though columns_ changes
        // what an index means.
        if (nodes_.size() < size_t(columns_) * size_t(rows_))
            nodes_.resize(size_t(columns_) * size_t(rows_));
        const int32_t startCell = CellOf(start), targetCell = CellOf(target);
        const int64_t tx = int64_t((target.x - origin_.x) / xFloor::kCell), ty = int64_t((target.y - origin_.y) / xFloor::kCell);
        heap_.clear();
        touched_.clear();
        touched_.push_back(startCell);
        nodes_[size_t(startCell)].word = kOpen;
        Push(Distance(start, target), startCell);
        int64_t expansions = 0;
        unsigned sides = 0;
        cost = -1;
        while (!heap_.empty()) {
            const int32_t index = Pop();
            ++expansions;
            eNode& node = nodes_[size_t(index)];
            // The closed bit stays set if the node is opened again later, so it still counts as
            // seen and is not listed in touched_ twice.
            node.word = (node.word | kClosed) & ~kOpen;
            const int32_t x = index % columns_, y = index / columns_;
            const Vec2 centre(origin_.x + xFloor::kCell / 2 + float(x) * xFloor::kCell, origin_.y + xFloor::kCell / 2 + float(y) * xFloor::kCell);
            if (index == targetCell) {
                cost = node.g;
                break;
            }
            if (x == tx)
                sides |= y <= ty ? 1 : 2;
            if (y == ty)
                sides |= x <= tx ? 4 : 8;
            // The bits note cells taken in the target's column (1 up to ty, 2 beyond) and in its
            // row (4 up to tx, 8 beyond). All four set means the search has got round the target
            // without taking its cell, so it stops with the cost still -1 rather than fill the
            // box.
            if (sides == 15)
                break;
            for (int k = 0; k < 8; ++k) {
                const int32_t nx = x + kSteps[k][0], ny = y + kSteps[k][1];
                if (nx < 0 || nx >= columns_ || ny < 0 || ny >= rows_)
                    continue;
                const Vec2 at(centre.x + float(kSteps[k][0]) * xFloor::kCell, centre.y + float(kSteps[k][1]) * xFloor::kCell);
                const float step = MoveCost(centre, at);
                if (step >= xPather::kBlocked)
                    continue;
                const int32_t ni = ny * columns_ + nx;
                eNode& next = nodes_[size_t(ni)];
                const float g = node.g + step;
                const bool seen = (next.word & (kOpen | kClosed)) != 0;
                // An equal cost is dropped too. A closed node passes when it gets cheaper and is
                // pushed again below.
                if (seen && !(g < next.g))
                    continue;
                next.g = g;
                next.word = (next.word & ~(7u << 27)) | (uint32_t(k) << 27);
                const float key = g + Distance(at, target);
                if (next.word & kOpen) {
                    // The new key is lower, as g fell and the distance is the same, so moving the
                    // entry up is enough to restore the heap.
                    const size_t place = next.word & kPlace;
                    heap_[place].key = key;
                    Up(place);
                } else {
                    if (!seen)
                        touched_.push_back(ni);
                    next.word |= kOpen;
                    Push(key, ni);
                }
            }
        }
        for (const int32_t i : touched_)
            nodes_[size_t(i)] = eNode{0, 0};
        return expansions;
    }

    int32_t columns_ = 0, rows_ = 0;

private:
    struct eEntry {
        float key;
        int32_t node;
    };
    // The index of a step is stored in three bits of the node's word, which leaves room for
    // exactly these eight.
    static constexpr int32_t kSteps[8][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

    static float Distance(const Vec2& a, const Vec2& b) { return std::sqrt(Sq(a.x - b.x) + Sq(a.y - b.y)); }
    static float Sq(float v) { return v * v; }

    // Into the world's rectangle, [0, side − 1].
    static Vec2 Clip(Vec2 p)
    {
        const float most = xSceneBench::ePatherWorld::kSide - 1;
        return Vec2(std::clamp(p.x, 0.0f, most), std::clamp(p.y, 0.0f, most));
    }

    // Shifts the grid so that the start lies in the centre of its cell. For x from 100 to 120 at
    // equal y, h is 15, low.x 85 and i = 9, so the origin is 100 - 14.4 - 0.8 = 84.8; with
    // upper_.x 135 that makes int(50.2 / 1.6) = 31 columns.
    void Layout(const Vec2& start, const Vec2& target)
    {
        const float h = Distance(start, target) / 2 + xFloor::kMargin;
        const Vec2 low = Clip(Vec2(std::min(start.x, target.x) - h, std::min(start.y, target.y) - h));
        upper_ = Clip(Vec2(std::max(start.x, target.x) + h, std::max(start.y, target.y) + h));
        const int32_t i = int32_t((start.x - low.x) / xFloor::kCell), j = int32_t((start.y - low.y) / xFloor::kCell);
        origin_ = Vec2(start.x - float(i) * xFloor::kCell - xFloor::kCell / 2, start.y - float(j) * xFloor::kCell - xFloor::kCell / 2);
        columns_ = int32_t((upper_.x - origin_.x) / xFloor::kCell);
        rows_ = int32_t((upper_.y - origin_.y) / xFloor::kCell);
        // Truncation drops a partly covered last cell. When the start itself is in it, near the
        // world's edge, it is added back so that the start has a node.
        columns_ += i == columns_;
        rows_ += j == rows_;
    }

    // A point outside the rectangle gets the nearest edge cell.
    int32_t CellOf(const Vec2& p) const
    {
        const int32_t x = std::clamp(int32_t(std::max((p.x - origin_.x) / xFloor::kCell, 0.0f)), 0, columns_ - 1);
        const int32_t y = std::clamp(int32_t(std::max((p.y - origin_.y) / xFloor::kCell, 0.0f)), 0, rows_ - 1);
        return y * columns_ + x;
    }

    // The buildings whose bounding boxes meet each bucket of the box.
    void Bucket()
    {
        bucketColumns_ = int32_t((upper_.x - origin_.x) / xFloor::kBucket + 1);
        bucketRows_ = int32_t((upper_.y - origin_.y) / xFloor::kBucket + 1);
        // A counting sort: each bucket's count goes one slot to the right, so after the running
        // sum the items of bucket i are items_[starts_[i]] up to, but not including,
        // items_[starts_[i + 1]].
        starts_.assign(size_t(bucketColumns_) * size_t(bucketRows_) + 1, 0);
        ranges_.clear();
        for (int32_t b = 0; b < int32_t(boxes_.size()); ++b) {
            const xGeometry::eObb2& box = boxes_[size_t(b)];
            const Vec2 across = box.Across();
            // Half the width of the upright box around the turned one. With axis (0.8, 0.6), a
            // perpendicular across and extent (6, 4), rx is 0.8 * 6 + 0.6 * 4 = 7.2.
            const float rx = std::fabs(box.axis.x) * box.extent.x + std::fabs(across.x) * box.extent.y;
            const float ry = std::fabs(box.axis.y) * box.extent.x + std::fabs(across.y) * box.extent.y;
            if (box.center.x + rx < origin_.x || box.center.x - rx > upper_.x || box.center.y + ry < origin_.y ||
                box.center.y - ry > upper_.y)
                continue;
            const eRange r{b, Bucket(box.center.x - rx, origin_.x, bucketColumns_),
                           Bucket(box.center.x + rx, origin_.x, bucketColumns_),
                           Bucket(box.center.y - ry, origin_.y, bucketRows_),
                           Bucket(box.center.y + ry, origin_.y, bucketRows_)};
            ranges_.push_back(r);
            for (int32_t y = r.y0; y <= r.y1; ++y)
                for (int32_t x = r.x0; x <= r.x1; ++x)
                    ++starts_[size_t(y * bucketColumns_ + x) + 1];
        }
        for (size_t i = 1; i < starts_.size(); ++i)
            starts_[i] += starts_[i - 1];
        items_.resize(size_t(starts_.back()));
        // A write position per bucket, kept apart because starts_ must stay as it is for MoveCost.
        fill_.assign(starts_.begin(), starts_.end() - 1);
        for (const eRange& r : ranges_)
            for (int32_t y = r.y0; y <= r.y1; ++y)
                for (int32_t x = r.x0; x <= r.x1; ++x)
                    items_[size_t(fill_[size_t(y * bucketColumns_ + x)]++)] = r.box;
        if (stamps_.size() < boxes_.size())
            stamps_.resize(boxes_.size(), 0);
    }

    // Buildings and moves both go through this clamped mapping, so whenever their ranges overlap
    // on an axis they share a bucket there, at the edges as well.
    static int32_t Bucket(float v, float min, int32_t count)
    {
        return std::clamp(int32_t(std::max((v - min) / xFloor::kBucket, 0.0f)), 0, count - 1);
    }

    float MoveCost(const Vec2& from, const Vec2& to)
    {
        const float land = xSceneBench::GridWalk(world_.land, *world_.foot, from, to);
        if (land >= xPather::kBlocked)
            return xPather::kBlocked;
        const float r = world_.foot->radius;
        xGeometry::eCapsule2 capsule{};
        capsule.Set(from, to);
        capsule.radius = r;
        const int32_t x0 = Bucket(std::min(from.x, to.x) - r, origin_.x, bucketColumns_);
        const int32_t x1 = Bucket(std::max(from.x, to.x) + r, origin_.x, bucketColumns_);
        const int32_t y0 = Bucket(std::min(from.y, to.y) - r, origin_.y, bucketRows_);
        const int32_t y1 = Bucket(std::max(from.y, to.y) + r, origin_.y, bucketRows_);
        // A building listed in several buckets is tested once per move, as its stamp then equals
        // the current one. Counting up first keeps the first move's stamp apart from the initial
        // 0.
        ++stamp_;
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x <= x1; ++x) {
                const size_t bucket = size_t(y * bucketColumns_ + x);
                for (int32_t at = starts_[bucket]; at < starts_[bucket + 1]; ++at) {
                    const int32_t b = items_[size_t(at)];
                    if (stamps_[size_t(b)] == stamp_)
                        continue;
                    stamps_[size_t(b)] = stamp_;
                    if (xGeometry::Intersecting(boxes_[size_t(b)], capsule))
                        return xPather::kBlocked;
                }
            }
        return land;
    }

    void Push(float key, int32_t node)
    {
        heap_.push_back({key, node});
        Up(heap_.size() - 1);
    }
    int32_t Pop()
    {
        // The last entry takes the root's place and sinks. With a single entry the heap is empty
        // after pop_back and there is nothing to sink.
        const int32_t top = heap_.front().node;
        heap_.front() = heap_.back();
        heap_.pop_back();
        if (!heap_.empty())
            Down(0);
        return top;
    }
    // All moves of entries go through here, because Search finds an open node's entry by the place
    // in its word.
    void Place(size_t place, const eEntry& e)
    {
        heap_[place] = e;
        eNode& node = nodes_[size_t(e.node)];
        node.word = (node.word & ~kPlace) | uint32_t(place);
    }
    void Up(size_t place)
    {
        const eEntry e = heap_[place];
        while (place > 0) {
            const size_t parent = (place - 1) / 2;
            if (!(e.key < heap_[parent].key))
                break;
            Place(place, heap_[parent]);
            place = parent;
        }
        Place(place, e);
    }
    void Down(size_t place)
    {
        const eEntry e = heap_[place];
        for (;;) {
            size_t child = 2 * place + 1;
            if (child >= heap_.size())
                break;
            if (child + 1 < heap_.size() && heap_[child + 1].key < heap_[child].key)
                ++child;
            if (!(heap_[child].key < e.key))
                break;
            Place(place, heap_[child]);
            place = child;
        }
        Place(place, e);
    }

    struct eRange {
        int32_t box, x0, x1, y0, y1;
    };

    const xSceneBench::ePatherWorld& world_;
    std::vector<xGeometry::eObb2> boxes_;
    Vec2 origin_{0, 0}, upper_{0, 0};
    std::vector<eNode> nodes_;
    std::vector<int32_t> touched_;
    std::vector<eEntry> heap_;
    int32_t bucketColumns_ = 0, bucketRows_ = 0;
    std::vector<int32_t> starts_, fill_, items_;
    std::vector<eRange> ranges_;
    std::vector<uint32_t> stamps_;
    uint32_t stamp_ = 0;
};

}  // namespace xSceneBench
