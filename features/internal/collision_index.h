#pragma once
// The resolver's index of its tracks' rectangles: the rectangles in key
// order, and a uniform grid over a snapshot of them, so that a query looks
// only at the rectangles near its own. A rectangle set again within the
// same cells takes its old place; others changed since the snapshot are
// kept aside and looked at one by one, and when too many are, the next
// query takes a new snapshot. Nothing is allocated while the number of
// rectangles stays put.
//
//     index.Set(key, track);
//     for (const eCollisionIndex::eBox* box : index.Near(min, max)) ...
#include <cstdint>
#include <vector>

#include "features/features_api.h"
#include "geometry/vec2.h"

namespace xPather::xCollision {

class eTrack;

class FEATURES_LOCAL eCollisionIndex {
public:
    struct eBox {
        uint32_t key;
        Vec2 min, max;
        const eTrack* track;
    };

    // Takes the track's rectangle as the key's, replacing its old one.
    void Set(uint32_t key, const eTrack& track);
    // Forgets the key's rectangle, if any.
    void Erase(uint32_t key);
    // Each rectangle that meets [min, max] (touching counts), once, in no
    // order; a rectangle that is not finite meets every other. Valid until
    // the next call.
    const std::vector<const eBox*>& Near(Vec2 min, Vec2 max);
    // The key's rectangle, or null.
    const eBox* Find(uint32_t key) const;
    // Every rectangle, in key order.
    const std::vector<eBox>& Boxes() const { return boxes_; }

private:
    // The snapshot of a rectangle: in the grid, or wide (looked at always).
    struct eEntry {
        eBox box;
        // Its cells, columns c0..c1 of rows r0..r1.
        int c0, c1, r0, r1;
        bool wide;
        bool stale;
    };
    void Build();
    int Column(float x) const;
    int Row(float y) const;
    // Whether the rectangle takes the entry's place in the grid as it is.
    bool Fits(const eEntry& entry, const eBox& box) const;
    // The snapshot's entry of the key, or null.
    eEntry* Entry(uint32_t key);

    std::vector<eBox> boxes_;
    // Rectangles set since the snapshot, one per key.
    std::vector<eBox> changed_;
    std::vector<eEntry> entries_;
    std::vector<uint32_t> wide_;
    // Cell c holds the entries cellEntries_[cellStart_[c] .. cellStart_[c + 1]).
    std::vector<uint32_t> cellStart_;
    std::vector<uint32_t> cellEntries_;
    std::vector<const eBox*> near_;
    Vec2 origin_{0, 0};
    float columnScale_ = 0, rowScale_ = 0;
    int columns_ = 1, rows_ = 1;
    bool built_ = false;
};

}  // namespace xPather::xCollision
