#pragma once
// One coordinate of a storage's sweep and prune: the begin and end values
// of every stored area's extent on that axis, sorted, in one contiguous
// array. When an extent moves, only the endpoints it crosses are visited
// (and shifted by one place, as in an insertion sort), and each crossing
// that makes or breaks an overlap (on this axis, the other axis
// overlapping) adds or removes the pair in the collision table.
//
//     xSpatial::eProjectionAxis x;
//     x.Bind(0, &table, &cache);
//     x.Insert(id, area.x, beside);           // beside's endpoints, or -1
//     x.Update(id, area.x, newInterval);      // walks the crossings
//
// At equal values an end endpoint sorts before a begin endpoint, so that
// extents that only touch never overlap.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/scene_api.h"
#include "scene/spatial/spatial_area.h"

namespace xSpatial {

class eAreaCache;
class eCollisionTable;

struct eEndpoint {
    static constexpr uint32_t kBegin = 1u << 31;

    int32_t Id() const { return int32_t(word & ~kBegin); }
    bool IsBegin() const { return (word & kBegin) != 0; }

    float value = 0;
    // Bits 0-30 the area id, bit 31 set for a begin endpoint.
    uint32_t word = 0;
};

class SCENE_API eProjectionAxis {
public:
    eProjectionAxis();
    eProjectionAxis(const eProjectionAxis&) = delete;
    eProjectionAxis& operator=(const eProjectionAxis&) = delete;
    ~eProjectionAxis();

    // coordinate 0 is X, 1 is Y. The crossing test reads the extents on the
    // other axis from other when given, else from the areas themselves.
    void Bind(int32_t coordinate, eCollisionTable* table, const eAreaCache* cache,
              const eProjectionAxis* other = nullptr);
    // The begin endpoint goes just before the begin endpoint of the stored
    // area beside, the end endpoint just before beside's end; with no such
    // area both go to the front, the begin first.
    void Insert(int32_t id, const eInterval& projection, int32_t beside);
    // Takes out the two endpoints of id, stored with the projection.
    void Remove(int32_t id);
    // Moves the projection to the interval: begin left, end right, begin
    // right, end left, each adding or removing the pairs it crosses.
    void Update(int32_t id, eInterval& projection, const eInterval& to);
    // Takes out every endpoint.
    void Clear();

    // The endpoints in order.
    const std::vector<eEndpoint>& Points() const { return points_; }
    // The place of id's begin (or end) endpoint in Points, or -1.
    int32_t Find(int32_t id, bool begin) const;
    int32_t Count() const { return int32_t(points_.size()); }
    int32_t Coordinate() const { return coordinate_; }
    // The bytes its endpoints hold.
    size_t MemoryGap() const { return points_.capacity() * sizeof(eEndpoint) + spans_.capacity() * sizeof(eSpan); }

private:
    // Whether area id's extent on the other axis overlaps other's, strictly.
    bool OverlapsOther(int32_t id, int32_t other) const;
    // The moving area id passed an endpoint of another that it overlaps on
    // the other axis: the pair is added (the area now spanning begin to end
    // on this axis) or removed.
    void Crossed(int32_t id, const eEndpoint& crossed, bool add, float begin, float end) const;
    void Keep(int32_t id, const eInterval& projection);

    // Each id's extent on this axis, packed, so that the other axis's
    // crossing test does not reach into the areas, and an endpoint is found
    // by its value.
    struct eSpan {
        float begin, end;
    };

    int32_t coordinate_ = 0;
    eCollisionTable* table_ = nullptr;
    const eAreaCache* cache_ = nullptr;
    const eProjectionAxis* other_ = nullptr;
    std::vector<eSpan> spans_;
    std::vector<eEndpoint> points_;
};

}  // namespace xSpatial
