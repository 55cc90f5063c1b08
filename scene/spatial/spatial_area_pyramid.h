#pragma once
// A storage's areas in a quad tree by the centre of their extent, each node
// summing up the areas under it (how many, the box around them, the OR of
// their kinds), so that a query for a shape that is not stored visits only
// the cells that may hold an area it meets.
//
//     xSpatial::xArea::ePyramid pyramid;
//     pyramid.Create(7, box.min, box.max);
//     pyramid.Reset();
//     pyramid.Add(&area);                      // after its extent is known
//     pyramid.Query(shape, mask, found);
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/box.h"
#include "scene/scene_api.h"
#include "scene/spatial/spatial_template.h"

namespace xGeometry {
class eBoundingObject;
}

namespace xSpatial {

class eArea;
namespace xInternal {
class eMeetsOne;
}

namespace xArea {

struct eNode {
    int32_t count = 0;
    xGeometry::eBox3 box{Vec3(0, 0, 0), Vec3(0, 0, 0)};
    uint32_t kinds = 0;
};

struct eEntry {
    static constexpr uint32_t kActive = 1u << 31;
    // Bits 0-30 the area's kind, bit 31 its active flag.
    uint32_t word = 0;
    eArea* area = nullptr;
    // The neighbours in the leaf's list (or the next free entry), by index
    // into the pyramid's entries; -1 for none.
    int32_t next = -1;
    int32_t prev = -1;
};

// An entry's area's stored extent on the ground axes, as the pyramid was
// last told of it, beside the entries so that a query passes over the
// areas it does not meet without reading them.
struct eSpan {
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
};

// A leaf's entries in the order they came, linked through the pyramid's
// entries, so that moving an area from leaf to leaf allocates nothing.
struct eLeaf {
    int32_t first = -1;
    int32_t last = -1;
    int32_t count = 0;
};

class SCENE_API ePyramid : public eTemplate<eNode, eLeaf> {
public:
    // Every node empty: count 0, kinds 0, the box the point at the centre
    // of its cell.
    void Reset();
    // The area's entry goes to the leaf of its centre.
    void Add(eArea* area);
    // Takes the area's entry out of the leaf of centre.
    void Remove(const eArea* area, const Vec2& centre);
    // The area's centre moved from one point to another; its entry word is
    // refreshed on the way.
    void Move(eArea* area, const Vec2& from, const Vec2& to);
    // Rewrites the entry word of the area from its kind and active flag,
    // and the span of its entry.
    void Refresh(const eArea* area);
    // Appends every active area under the tree whose kind meets mask and
    // that meets shape; a leaf whose box shape includes is taken whole.
    void Query(const xGeometry::eBoundingObject& shape, uint32_t mask, std::vector<const eArea*>& out) const;
    // The leaves, in the order Query visits them, that a query of the mask
    // for a shape whose box is box would visit.
    void Leaves(const xGeometry::eBox3& box, uint32_t mask, std::vector<eIndex>& out) const;
    // Query for a shape whose box is box, visiting only the leaves given:
    // the same answer when they are the Leaves of a box that holds it and
    // the Stamp has not changed since.
    void Query(const xGeometry::eBoundingObject& shape, const xGeometry::eBox3& box, uint32_t mask,
               const std::vector<eIndex>& leaves, std::vector<const eArea*>& out) const;
    // Changes with every change of what a query may answer (an entry added,
    // moved, taken out or refreshed, the whole emptied).
    uint64_t Stamp() const { return stamp_; }

    // The centre of an area's stored X and Y extent.
    static Vec2 Centre(const eArea& area);
    static uint32_t Word(const eArea& area);
    // The bytes its nodes and leaves hold.
    size_t MemoryGap() const;

private:
    // The leaf of index and its ancestors from their contents.
    void Recompute(eIndex index);
    // The index of the area's entry in the leaf, or -1.
    int32_t Find(const eIndex& leaf, const eArea* area) const;
    // Appends a new entry to the leaf; unlinks an entry from its leaf and
    // frees it.
    void Link(const eIndex& leaf, uint32_t word, eArea* area);
    void Unlink(const eIndex& leaf, int32_t entry);
    void Visit(const eIndex& index, const xGeometry::eBoundingObject& shape, const xInternal::eMeetsOne& meets,
               const xGeometry::eBox3& box, uint32_t mask, bool canInclude, std::vector<const eArea*>& out) const;
    // Visit's test of a node of any level, and its work at a leaf.
    bool Open(const eIndex& index, const xGeometry::eBox3& box, uint32_t mask) const;
    void VisitLeaf(const eIndex& index, const xGeometry::eBoundingObject& shape, const xInternal::eMeetsOne& meets,
                   const xGeometry::eBox3& box, uint32_t mask, bool canInclude, std::vector<const eArea*>& out) const;
    void CollectLeaves(const eIndex& index, const xGeometry::eBox3& box, uint32_t mask,
                       std::vector<eIndex>& out) const;

    // Every leaf's entries, and the first free one: kept at the high-water
    // mark, never given back while the pyramid lives.
    std::vector<eEntry> entries_;
    // The span of each entry, by the same index.
    std::vector<eSpan> spans_;
    int32_t free_ = -1;
    uint64_t stamp_ = 0;
};

}  // namespace xArea
}  // namespace xSpatial
