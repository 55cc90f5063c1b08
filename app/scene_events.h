#pragma once
// The scene's events that the camera and selection classes handle.
#include <cstdint>

namespace xSceneControl {

enum : uint32_t {
    EVENT_SCENE_CREATED = 13056,
    EVENT_SCENE_DESTROYING = 13058,  // destruction begins
    EVENT_SCENE_DESTROYED = 13059,
    EVENT_SCENE_QUANT = 13064,
};

}  // namespace xSceneControl
