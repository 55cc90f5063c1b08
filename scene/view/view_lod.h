#pragma once
// Levels of detail: a class is a list of distances from the camera, each
// starting a coarser level; the scene asks GetInfo for the level of an
// entity before painting it, skips it when the level is off, and publishes
// the level in xView::currentLOD for its views.
//
//     const xView::xLod::eInfo* info = xView::xLod::GetInfo(entity);
//     if (info && (info->flags & xView::xLod::LF_OFF)) return;   // not drawn
//     xView::currentLOD = info;
#include <cstdint>
#include <vector>

#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xView::xLod {

enum eLevelFlags : uint32_t {
    LF_LEVEL = 0xFF,           // the level number, 1 for a class's first level
    LF_OFF = 0x100,            // the entity is not drawn
    LF_NOFOG = 0x200,
    LF_NOGETSHADOW = 0x400,    // receives no shadow
    LF_NOCASTSHADOW = 0x800,   // casts no shadow
};

// One level: its flags and the distance at which it starts.
struct eInfo {
    uint32_t flags = 0;
    float distance = 0;
};

// A class's levels, by strictly increasing distance.
using eControl = std::vector<eInfo>;

// Full detail, before a class's first level.
SCENE_API extern const eInfo level0;

// The level of a class at a distance from the camera, one level coarser
// for the model quality "low" (1): the level 0 record before the first
// level, the last level at most.
SCENE_API const eInfo* Select(const eControl& control, float distance, int quality);

// The entity's level class; null for an entity without one (every entity
// until classes are read from their file).
SCENE_API const eControl* Get(const xEntity::eEntity* entity);
// The entity's level now, or null when it has no class: an entity without
// a class is drawn at full detail, never hidden.
SCENE_API const eInfo* GetInfo(const xEntity::eEntity* entity);

}  // namespace xView::xLod
