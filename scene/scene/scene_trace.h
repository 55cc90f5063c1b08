#pragma once
// What a segment between two points hits: the land, the water surface and
// the volumes of entities. A trace is built with a filter and an optional
// source entity (never hit), prepared with the two end points and traced
// once; the hits come sorted by distance, nearest first.
//
//     xScene::eTraceRayFilter filter;
//     filter.mode = xScene::TRM_LAND | xScene::TRM_ENTITIES;
//     filter.entities.push_back(xScene::TRF_USER_VISIBLE);
//     for (const xScene::eTraceHit& hit : xScene::TraceRay(eye, target, filter, nullptr))
//         if (hit.type == xScene::TH_ENTITY) select(hit.entity);
//
//     xScene::PushTraceRayThickness(0.5f);        // a thick trace's radius
//     filter.mode |= xScene::TRM_THICK;
//     bool blocked = xScene::TraceRay(from, to, filter, nullptr, shooter, 0);
//     xScene::PopTraceRayThickness();
#include <cstdint>
#include <vector>

#include "geometry/vec3.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
class eVolume;
struct eVolumeIntersection;
}  // namespace xEntity

namespace xScene {
namespace xInternal {
struct eTraceScratch;
}

// Bits of a filter's mode.
enum eTraceMode : uint32_t {
    TRM_LAND = 1,          // the land and the water
    TRM_ENTITIES = 4,      // entities, through their volumes
    TRM_CLIP_LENGTH = 8,   // a volume hit counts only up to the end point
    TRM_THICK = 16,        // a cylinder of the pushed thickness, not a line
    TRM_NO_HOLES = 64,     // hole volumes are not applied
};

// What a hit met.
enum eTraceHitType : uint32_t {
    TH_LAND = 1,
    TH_WATER = 2,
    TH_ENTITY = 4,
};

// A filter answers true to keep the entity or the volume.
using eTraceEntityFilter = bool (*)(const xEntity::eEntity* entity);
using eTraceVolumeFilter = bool (*)(const xEntity::eVolume* volume);

struct eTraceRayFilter {
    std::vector<eTraceEntityFilter> entities;
    std::vector<eTraceVolumeFilter> volumes;
    uint32_t mode = 0;
};

struct eTraceHit {
    uint32_t type = 0;
    // The hit point's projection on the direction, from the start.
    float distance = 0;
    // start + direction × distance, filled in once the hits are sorted.
    Vec3 point = Vec3(0, 0, 0);
    // Null for the land and the water.
    xEntity::eEntity* entity = nullptr;
    xEntity::eVolume* volume = nullptr;
};

using eTraceHits = std::vector<eTraceHit>;

class SCENE_API eTraceRay {
public:
    // Copies the filter and becomes the trace now running.
    eTraceRay(const eTraceRayFilter& filter, xEntity::eEntity* source, int code);
    eTraceRay(const eTraceRay&) = delete;
    eTraceRay& operator=(const eTraceRay&) = delete;
    // The trace that ran before this one is the running one again.
    ~eTraceRay();

    // The segment; one shorter than 1e-5 runs along (0, 0, 1), length 0.
    void Prepare(const Vec3& start, const Vec3& end);
    // Runs the trace, appending to hits (which may be null) and sorting
    // them; whether anything was hit.
    bool Trace(eTraceHits* hits);

    // False for null and for the source, else every entity filter's answer.
    bool ValidEntity(const xEntity::eEntity* entity) const;
    bool ValidVolume(const xEntity::eVolume* volume) const;
    xEntity::eEntity* Source() const { return source_; }
    uint32_t Mode() const { return mode_; }
    bool Found() const { return found_; }
    const Vec3& Origin() const { return origin_; }
    const Vec3& Direction() const { return direction_; }
    float Length() const { return length_; }
    // The integer given to the constructor; it changes nothing.
    int Code() const { return code_; }

    // The trace now running, or null.
    static const eTraceRay* Running();

protected:
    // The steps of Trace, which lends them its scratch.
    void TraceEntities();
    void TraceVolumes(xEntity::eEntity* entity);
    // Adds the crossings that count; holes applies the hole volumes.
    void ProcessVolumes(xEntity::eEntity* entity, std::vector<xEntity::eVolumeIntersection>& crossings, bool holes);

private:
    void TraceLand();
    // The projection of p on the direction, from the origin.
    float Along(const Vec3& p) const;
    // origin + direction × distance.
    Vec3 At(float distance) const;
    void Hit(uint32_t type, float distance, xEntity::eEntity* entity, xEntity::eVolume* volume);

    std::vector<eTraceEntityFilter> entityFilters_;
    std::vector<eTraceVolumeFilter> volumeFilters_;
    uint32_t mode_ = 0;
    bool found_ = false;
    eTraceHits* hits_ = nullptr;
    Vec3 start_ = Vec3(0, 0, 0);
    Vec3 end_ = Vec3(0, 0, 0);
    int code_ = 0;
    xEntity::eEntity* source_ = nullptr;
    Vec3 origin_ = Vec3(0, 0, 0);
    Vec3 direction_ = Vec3(0, 0, 1);
    float length_ = 0;
    const eTraceRay* previous_ = nullptr;
    xInternal::eTraceScratch* scratch_ = nullptr;
};

// Traces start → end into a new list with room for 32 hits.
SCENE_API eTraceHits TraceRay(const Vec3& start, const Vec3& end, const eTraceRayFilter& filter,
                              xEntity::eEntity* source);
// Traces into the caller's list (null: only whether anything is hit).
SCENE_API bool TraceRay(const Vec3& start, const Vec3& end, const eTraceRayFilter& filter, eTraceHits* hits,
                        xEntity::eEntity* source, int code);

// The radius of thick traces is the top of a stack (1 while it is empty).
SCENE_API void PushTraceRayThickness(float thickness);
// Removes the top; nothing on an empty stack.
SCENE_API void PopTraceRayThickness();

// Keeps the entity unless it is linked to the source of the running trace.
SCENE_API bool TRF_IGNORE_LINKED(const xEntity::eEntity* entity);
// Keeps the entity unless it is held by its uplink.
SCENE_API bool TRF_IGNORE_HOLDED(const xEntity::eEntity* entity);
// Keeps the entity when the user may see it.
SCENE_API bool TRF_USER_VISIBLE(const xEntity::eEntity* entity);
// Keeps the entity while it is in view.
SCENE_API bool TRF_ENTITY_VISIBLE(const xEntity::eEntity* entity);
// Keeps the volume while the bone carrying it is shown.
SCENE_API bool TRF_VISIBLE_VOLUMES(const xEntity::eVolume* volume);

}  // namespace xScene
