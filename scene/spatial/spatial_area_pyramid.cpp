// The area pyramid: entries kept in the leaf of their area's centre, node
// summaries recomputed from a changed leaf up to the root, and the query.
#include "scene/spatial/spatial_area_pyramid.h"

#include <algorithm>
#include <cstring>

#include "geometry/bounding_object.h"
#include "geometry/dispatch.h"
#include "scene/spatial/internal/spatial_meets.h"
#include "scene/spatial/spatial_area.h"

namespace xSpatial::xArea {
namespace {

using xGeometry::eBox3;

// Reads the extent stored in the area, not its bound, so a moved shape counts only once the
// storage has updated that extent.
eBox3 BoxOf(const eArea& area)
{
    return {Vec3(area.X().begin, area.Y().begin, area.Z().begin), Vec3(area.X().end, area.Y().end, area.Z().end)};
}

eSpan SpanOf(const eArea& area) { return {area.X().begin, area.Y().begin, area.X().end, area.Y().end}; }

// The ground part of Overlap: false whenever Overlap is.
bool Across(const eSpan& span, const eBox3& box)
{
    return span.minX <= box.max.x && box.min.x <= span.maxX && span.minY <= box.max.y && box.min.y <= span.maxY;
}

void Include(eBox3& box, const eBox3& more)
{
    box.min = Vec3(std::min(box.min.x, more.min.x), std::min(box.min.y, more.min.y), std::min(box.min.z, more.min.z));
    box.max = Vec3(std::max(box.max.x, more.max.x), std::max(box.max.y, more.max.y), std::max(box.max.z, more.max.z));
}

static_assert(sizeof(eNode) == 8 * sizeof(float), "a node has no padding to compare");
// Comparing bits can only err towards different: 0.0 against -0.0 costs one more step up the tree,
// while equal bits always mean an equal node.
bool Same(const eNode& a, const eNode& b) { return std::memcmp(&a, &b, sizeof(eNode)) == 0; }

// Inclusive on all three coordinates.
bool Overlap(const eBox3& a, const eBox3& b)
{
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// Whether the tables have an inclusion test of a shape of this type and a
// box: a query shape without one tests the areas of each leaf one by one.
bool CanInclude(const xGeometry::eBoundingObject& shape)
{
    const eVirtualTable* table = xGeometry::virtual_includor;
    return table && table->Cell(xGeometry::xDispatch::Arg(shape).type, xGeometry::eShapeType<eBox3>::Type().type);
}

}  // namespace

// The centre alone picks the leaf, so an area larger than its cell still has one entry; the node's
// box, not the cell, tells how far it reaches. An extent of 2 to 6 gives 4.
Vec2 ePyramid::Centre(const eArea& area)
{
    return Vec2((area.X().begin + area.X().end) * 0.5f, (area.Y().begin + area.Y().end) * 0.5f);
}

// Bit 31 of the kind gives way to the active flag: kind 5 becomes 0x80000005 while active and 5
// while not.
uint32_t ePyramid::Word(const eArea& area)
{
    return (area.Kind() & ~eEntry::kActive) | (area.Active() ? eEntry::kActive : 0);
}

void ePyramid::Reset()
{
    for (int32_t level = 0; level < depth_; ++level) {
        const int32_t edge = EdgeOnLayer(level);
        for (int32_t y = 0; y < edge; ++y)
            for (int32_t x = 0; x < edge; ++x) {
                const eIndex index{x, y, level};
                const Vec2 centre = GetPosition(index);
                GetNode(index) = {0, eBox3{Vec3(centre, 0), Vec3(centre, 0)}, 0};
            }
    }
    for (int32_t i = 0; Valid() && i < NodesOnLayer(leafLevel_); ++i)
        leaves_[size_t(i)] = eLeaf{};
    // The entries keep their memory for the areas filed next.
    entries_.clear();
    spans_.clear();
    free_ = -1;
    // The stamp goes on counting instead of starting again, so a leaf list kept from before the
    // reset can't pass for a current one.
    ++stamp_;
}

// Walks the leaf's list; its last entry has next -1, so an area that is not there gives -1 without
// a further test.
int32_t ePyramid::Find(const eIndex& leaf, const eArea* area) const
{
    int32_t at = GetLeaf(leaf).first;
    while (at >= 0 && entries_[size_t(at)].area != area)
        at = entries_[size_t(at)].next;
    return at;
}

// Takes the entry freed last, or grows entries_ and spans_ together so that one index serves both.
// The caller recomputes the nodes afterwards. Nothing here looks for an entry the area already
// has, so callers unlink the old one first.
void ePyramid::Link(const eIndex& index, uint32_t word, eArea* area)
{
    int32_t at = free_;
    if (at >= 0) {
        free_ = entries_[size_t(at)].next;
    } else {
        at = int32_t(entries_.size());
        // Growing may move the whole array, which is why the lists are linked by index and not by
        // pointer.
        entries_.emplace_back();
        spans_.emplace_back();
    }
    ++stamp_;
    eLeaf& leaf = GetLeaf(index);
    // Appending at the tail keeps the order of arrival. With 3 and 7 in the leaf, new entry 5 gets
    // prev 7, entry 7 gets next 5, and last becomes 5.
    entries_[size_t(at)] = {word, area, -1, leaf.last};
    spans_[size_t(at)] = SpanOf(*area);
    if (leaf.last >= 0)
        entries_[size_t(leaf.last)].next = at;
    else
        leaf.first = at;
    leaf.last = at;
    ++leaf.count;
}

void ePyramid::Unlink(const eIndex& index, int32_t at)
{
    ++stamp_;
    eLeaf& leaf = GetLeaf(index);
    eEntry& entry = entries_[size_t(at)];
    if (entry.prev >= 0)
        entries_[size_t(entry.prev)].next = entry.next;
    else
        leaf.first = entry.next;
    if (entry.next >= 0)
        entries_[size_t(entry.next)].prev = entry.prev;
    else
        leaf.last = entry.prev;
    --leaf.count;
    // Overwritten only after both neighbours have been joined, since next now links the free list
    // instead of the leaf's.
    entry = {0, nullptr, free_, -1};
    free_ = at;
}

// The area's extent must be stored before this, as the leaf, the span and the node boxes are all
// taken from it.
void ePyramid::Add(eArea* area)
{
    if (!Valid())
        return;
    eIndex index;
    GetLeafIndex(index, Centre(*area));
    Link(index, Word(*area), area);
    Recompute(index);
}

// The centre is the caller's because the area's own extent may have changed since it was filed. It
// must fall in the leaf that holds the entry; in another leaf nothing is found and nothing is
// unlinked.
void ePyramid::Remove(const eArea* area, const Vec2& centre)
{
    if (!Valid())
        return;
    eIndex index;
    GetLeafIndex(index, centre);
    if (const int32_t found = Find(index, area); found >= 0)
        Unlink(index, found);
    Recompute(index);
}

// Here from is the centre the entry was filed under, while the area must already carry its new
// extent, which Word, SpanOf and Recompute read. An area with no entry in the old leaf is simply
// linked into the new one.
void ePyramid::Move(eArea* area, const Vec2& from, const Vec2& to)
{
    if (!Valid())
        return;
    eIndex old, now;
    // Needed for the case below that stays in its leaf, where neither Link nor Unlink counts the
    // change.
    ++stamp_;
    GetLeafIndex(old, from);
    GetLeafIndex(now, to);
    const int32_t entry = Find(old, area);
    if (old.x == now.x && old.y == now.y && entry >= 0) {
        entries_[size_t(entry)].word = Word(*area);
        spans_[size_t(entry)] = SpanOf(*area);
        Recompute(old);
        return;
    }
    if (entry >= 0) {
        Unlink(old, entry);
        // Brings the old branch up to date first; ancestors shared with the new leaf are put right
        // again by the second Recompute.
        Recompute(old);
    }
    Link(now, Word(*area), area);
    Recompute(now);
}

// Looks in the leaf of the present centre, so it serves an area that has not left its leaf; Move
// serves one that has. Nodes count inactive areas too, so a change of the active flag leaves their
// summaries as they are.
void ePyramid::Refresh(const eArea* area)
{
    if (!Valid())
        return;
    eIndex index;
    GetLeafIndex(index, Centre(*area));
    if (const int32_t entry = Find(index, area); entry >= 0) {
        entries_[size_t(entry)].word = Word(*area);
        spans_[size_t(entry)] = SpanOf(*area);
        ++stamp_;
    }
}

void ePyramid::Recompute(eIndex index)
{
    // The boxes come from the areas' stored extents: what the storage was
    // last told of each bounding object.
    eNode& leaf = GetNode(index);
    // A copy, because leaf refers to the node about to be rewritten.
    const eNode was = leaf;
    const eLeaf& entries = GetLeaf(index);
    if (entries.count == 0) {
        const Vec2 centre = GetPosition(index);
        leaf = {0, eBox3{Vec3(centre, 0), Vec3(centre, 0)}, 0};
    } else {
        leaf.count = entries.count;
        // Starts from a real area's box: growing the node's former box could never shrink it after
        // an area left or moved.
        leaf.box = BoxOf(*entries_[size_t(entries.first)].area);
        leaf.kinds = 0;
        for (int32_t at = entries.first; at >= 0; at = entries_[size_t(at)].next) {
            const eEntry& entry = entries_[size_t(at)];
            Include(leaf.box, BoxOf(*entry.area));
            leaf.kinds |= entry.area->Kind();
        }
    }
    // A node that comes out as it was, bit for bit, leaves its ancestors as
    // they are: each is made from its children alone.
    bool same = Same(was, leaf);
    while (index.level > 0 && !same) {
        // Halving gives the parent cell: leaf (5, 2) on level 3 goes to (2, 1) on level 2, whose
        // children are (4, 2), (5, 2), (4, 3) and (5, 3).
        index = {index.x / 2, index.y / 2, index.level - 1};
        eNode& parent = GetNode(index);
        const eNode before = parent;
        parent.count = 0;
        parent.kinds = 0;
        for (int32_t dy = 0; dy < 2; ++dy)
            for (int32_t dx = 0; dx < 2; ++dx) {
                const eNode& child = GetNode({2 * index.x + dx, 2 * index.y + dy, index.level + 1});
                // Empty children are passed over so that their placeholder boxes don't stretch the
                // parent's. If all four are empty the parent keeps its former box, which does no
                // harm because Open turns away a count of 0 first.
                if (child.count <= 0)
                    continue;
                if (parent.count == 0)
                    parent.box = child.box;
                else
                    Include(parent.box, child.box);
                parent.count += child.count;
                parent.kinds |= child.kinds;
            }
        same = Same(before, parent);
    }
}

// The shape's box, its meeting test and the lookup for inclusion are made once here and handed
// down the whole walk. Results are appended, so what out already holds stays.
void ePyramid::Query(const xGeometry::eBoundingObject& shape, uint32_t mask, std::vector<const eArea*>& out) const
{
    if (!Valid())
        return;
    eBox3 box{Vec3(0, 0, 0), Vec3(0, 0, 0)};
    xGeometry::Construct(&box, shape);
    const xInternal::eMeetsOne meets(shape);
    Visit({0, 0, 0}, shape, meets, box, mask, CanInclude(shape), out);
}

// May let through a node with nothing to answer, since kinds and box also cover inactive areas;
// the entries in the leaf decide. It must not turn away a node that has an answer.
bool ePyramid::Open(const eIndex& index, const eBox3& box, uint32_t mask) const
{
    const eNode& node = GetNode(index);
    return node.count != 0 && (node.kinds & mask) && Overlap(node.box, box);
}

void ePyramid::Visit(const eIndex& index, const xGeometry::eBoundingObject& shape, const xInternal::eMeetsOne& meets,
                     const eBox3& box, uint32_t mask, bool canInclude, std::vector<const eArea*>& out) const
{
    // Leaves go to VisitLeaf before any test because it calls Open itself, as the query over given
    // leaves needs.
    if (index.level == leafLevel_) {
        VisitLeaf(index, shape, meets, box, mask, canInclude, out);
        return;
    }
    if (!Open(index, box, mask))
        return;
    for (int32_t dy = 0; dy < 2; ++dy)
        for (int32_t dx = 0; dx < 2; ++dx)
            Visit({2 * index.x + dx, 2 * index.y + dy, index.level + 1}, shape, meets, box, mask, canInclude, out);
}

void ePyramid::VisitLeaf(const eIndex& index, const xGeometry::eBoundingObject& shape,
                         const xInternal::eMeetsOne& meets, const eBox3& box, uint32_t mask, bool canInclude,
                         std::vector<const eArea*>& out) const
{
    if (!Open(index, box, mask))
        return;
    bool whole = false;
    if (canInclude) {
        // The leaf's box holds the stored extent of each of its areas, so a shape that includes it
        // needs no test per area. Kind and active flag are still checked for each entry.
        const xGeometry::eBoundingTemplate<eBox3> leafBox(GetNode(index).box);
        whole = xGeometry::Including(shape, leafBox);
    }
    for (int32_t at = GetLeaf(index).first; at >= 0; at = entries_[size_t(at)].next) {
        const eEntry& entry = entries_[size_t(at)];
        // Bit 31 is kept out of the kind test, or a mask with that bit would match every active
        // area: mask 0x80000001 and word 0x80000002 share only that bit, and the entry is passed
        // over.
        if (!(entry.word & mask & ~eEntry::kActive) || !(entry.word & eEntry::kActive))
            continue;
        // The leaf's box holds all of its areas: each area's own extent
        // must meet the shape's box too, as the sweep asks of filed areas.
        // A special box meets whatever its extent does, so without this a
        // query answered it for the whole leaf.
        if (whole || (Across(spans_[size_t(at)], box) && entry.area->Bound() && Overlap(BoxOf(*entry.area), box) &&
                      meets(*entry.area->Bound())))
            out.push_back(entry.area);
    }
}

void ePyramid::Leaves(const eBox3& box, uint32_t mask, std::vector<eIndex>& out) const
{
    // Unlike the queries, this replaces what the list held; without a valid tree it is left empty.
    out.clear();
    if (Valid())
        CollectLeaves({0, 0, 0}, box, mask, out);
}

void ePyramid::CollectLeaves(const eIndex& index, const eBox3& box, uint32_t mask, std::vector<eIndex>& out) const
{
    if (!Open(index, box, mask))
        return;
    if (index.level == leafLevel_) {
        out.push_back(index);
        return;
    }
    // The same order of children as in Visit, so a query over these leaves answers its areas in
    // the same order.
    for (int32_t dy = 0; dy < 2; ++dy)
        for (int32_t dx = 0; dx < 2; ++dx)
            CollectLeaves({2 * index.x + dx, 2 * index.y + dy, index.level + 1}, box, mask, out);
}

void ePyramid::Query(const xGeometry::eBoundingObject& shape, const eBox3& box, uint32_t mask,
                     const std::vector<eIndex>& leaves, std::vector<const eArea*>& out) const
{
    if (!Valid())
        return;
    const xInternal::eMeetsOne meets(shape);
    const bool canInclude = CanInclude(shape);
    // Each leaf is tested again against this shape's own box, so leaves gathered for a larger box
    // add little work and no wrong answers.
    for (const eIndex& leaf : leaves)
        VisitLeaf(leaf, shape, meets, box, mask, canInclude, out);
}

size_t ePyramid::MemoryGap() const
{
    size_t bytes = 0;
    for (int32_t level = 0; level < depth_; ++level)
        bytes += size_t(NodesOnLayer(level)) * sizeof(eNode);
    if (Valid())
        bytes += size_t(NodesOnLayer(leafLevel_)) * sizeof(eLeaf);
    return bytes + entries_.capacity() * sizeof(eEntry) + spans_.capacity() * sizeof(eSpan);
}

}  // namespace xSpatial::xArea
