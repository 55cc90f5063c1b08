#pragma once
// The bounds a map is played in: the world that points are kept in, the
// area path planning may use, the area the camera may show, and the haze
// rectangle beyond which the world fades. Rectangles are {min x, min y,
// max x, max y} on the ground plane.
//
//     xScene::eClipper clipper;
//     clipper.Init(Vec2(512, 512));           // every bound -256..256
//     if (clipper.Clipped(position, 1.0f))    // kept inside the world
//         ...;
#include "geometry/vec3.h"
#include "geometry/vec4.h"
#include "loombase/tag.h"
#include "rix/server.h"
#include "scene/scene_api.h"

namespace xScene {

class SCENE_API eClipper {
public:
    enum eBoundId : int32_t { BOUND_WORLD = 0, BOUND_PATHER = 1, BOUND_CAMERA = 2, BOUND_HAZE = 3 };
    static constexpr int kBounds = 4;
    // The height range of the world: margin - 51.2 to 204.8 - margin.
    static constexpr float kLowest = -51.2f;
    static constexpr float kHighest = 204.8f;

    // Every rectangle {-size / 2, size / 2}.
    void Init(const Vec2& size);
    // Moves the point into the world rectangle shrunk by the margin and into
    // the height range; whether any coordinate changed.
    bool Clipped(Vec3& point, float margin) const;
    // The render haze takes the boundary distance and the haze rectangle.
    void UpdateHaze() const;
    // The bound's rectangle as a box at height 0, brighter when highlighted.
    void Paint(eBoundId bound, bool highlighted) const;

    // The rectangle to write: the live scene's ground revision moves on
    // (GroundChanged), as with every other way of changing a clipper.
    Vec4& Rect(eBoundId bound);
    const Vec4& Rect(eBoundId bound) const { return rects_[bound]; }

    bool operator==(const eClipper& other) const;

    eClipper() = default;
    eClipper(const eClipper& other) = default;
    eClipper& operator=(const eClipper& other);

private:
    Vec4 rects_[kBounds] = {Vec4(ZERO_VALUE), Vec4(ZERO_VALUE), Vec4(ZERO_VALUE), Vec4(ZERO_VALUE)};
};

// A named clipper of the map, shown to editors with its four rectangles
// (the clippers' menu copies the world rectangle into the others).
class SCENE_API eClipperItem : public xRix::eServer {
public:
    const char* RIX_Name() const override;
    void RIX_Handle() override;

    eClipper clipper;
    eTag name;  // read and written by the clippers' named vector
};

}  // namespace xScene
