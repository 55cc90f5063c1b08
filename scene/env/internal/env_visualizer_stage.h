#pragma once
// Internal (tests reach it): one stage of the weather (air, ground, water): the picture its particles
// show and the batch that draws all of them with one primitive a frame.
//
// The picture is read from the stage's sprite description: an optional
// bitmap name (looked for under the default bitmap folder), "material" with
// a material class and its block, and the animator's "timer", whose
// duration is the picture's animation time; the animator's other channels
// change nothing the weather reads and are passed over.
//
//     xInternal::eStageBatch stage;
//     stage.Load(reader);
//     stage.Begin();
//     stage.Add(corners);   // per particle
//     stage.End();          // one primitive to the stage's layer
#include <cstdint>

#include "base/string.h"
#include "geometry/vec3.h"
#include "render/context/operation_id.h"
#include "scene/scene_api.h"

namespace xIo::xSdl {
class eReader;
}
namespace xRender {
class eSurface;
namespace xMaterial {
class eMaterial;
}
namespace xMesh {
class eMesh;
}
}  // namespace xRender

namespace xScene::xEnvironment::xInternal {

// The layer of a stage whose material has the 16-bit state given: blended
// stages (blend bits above TEST) go to L_ALPHA, the others to L_ENTITY.
SCENE_API const xRender::eLayerId& StageLayer(uint16_t materialFlags);

class SCENE_API eStageBatch {
public:
    // The flags the weather reads stage sprites with: world sprite (0.05
    // units a pixel) and texture coordinates half a texel inwards.
    static constexpr uint32_t kSpriteFlags = 544;

    eStageBatch();
    ~eStageBatch();
    eStageBatch(const eStageBatch&) = delete;
    eStageBatch& operator=(const eStageBatch&) = delete;

    // Reads the rest of the current item as a sprite description. A timer
    // duration that is not a finite number at or above 0 is an error.
    void Load(xIo::xSdl::eReader& reader);

    const string& Bitmap() const { return bitmap_; }
    xRender::xMaterial::eMaterial* Material() const { return material_; }
    const xRender::eLayerId& Layer() const;
    // The bitmap's frames: none until bitmaps carry frames.
    int FrameCount() const { return 0; }
    // The animation's length in seconds; 0 endless.
    float AnimationTime() const { return animationTime_; }
    // The quad's half extents in world units, from the picture's surface.
    float HalfWidth() const;
    float HalfHeight() const;

    // Starts the frame's batch, empty.
    void Begin();
    // Adds a quad in strip order (top-left, bottom-left, top-right,
    // bottom-right); quads beyond the pool's size are dropped.
    void Add(const Vec3 corners[4]);
    // Hands the batch, when it holds quads, to the stage's layer as one
    // primitive.
    void End();
    int Count() const { return count_; }

private:
    void Prepare();
    const xRender::eSurface* Picture() const;

    string bitmap_;
    xRender::xMaterial::eMaterial* material_ = nullptr;
    xRender::xMesh::eMesh* mesh_ = nullptr;
    void* vertices_ = nullptr;  // locked while a batch is open
    int count_ = 0;
    float animationTime_ = 0;
};

}  // namespace xScene::xEnvironment::xInternal
