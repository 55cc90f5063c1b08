#pragma once
// The point renderer: a scene extender, made on the first point of a scene,
// that collects the coloured points of a whole frame (from every flow and
// from other plug-ins) into one vertex buffer, drawn as one point list.
//
//     PaintPoint(particle.position, xColors::WHITE);   // any time during paint
//     ...                                              // the scene's extender paint draws them
#include <cstdint>

#include "base/color.h"
#include "flowfx/flowfx_api.h"
#include "geometry/vec3.h"
#include "render/mesh/mesh.h"
#include "scene/scene/scene_extender.h"

namespace xRender::xMaterial {
class eMaterial;
}

namespace xParticleFlow {

class FLOWFX_API ePointRenderer : public xScene::eExtender {
public:
    // The buffer's points, for a vertex format of position and colour.
    class eMesh : public xRender::xMesh::eMesh {
    public:
        eMesh();
        // A point list of the primitive's count from its first vertex.
        void Draw(const xRender::ePrimitive& primitive) override;
    };

    // As many points a frame as the scene's particle pool has slots now.
    ePointRenderer();
    ~ePointRenderer() override;

    // One more point this frame; past the buffer's capacity nothing is
    // written and the point is counted as dropped.
    void Add(const Vec3& position, eRGBAColor colour);
    // Submits this frame's points as one primitive on the entity layer (and
    // to the water reflection); nothing when no point was painted.
    void Paint() override;

    uint32_t Capacity() const { return capacity_; }
    // The points refused for want of room, over the renderer's life.
    uint32_t Dropped() const { return dropped_; }

    // The kind's record lives in the library's start-up table.
    const eStaticInfo& E_StaticInfo() const override { return static_info; }
    static ePointRenderer* Get() { return static_cast<ePointRenderer*>(SE_Get(static_info)); }
    static const eStaticInfo& static_info;

private:
    struct eVertex {
        float x, y, z;
        eRGBAColor colour;
    };

    eVertex* write_ = nullptr;
    xRender::xMaterial::eMaterial* material_;
    eMesh* mesh_;
    int32_t last_ = -1;
    uint32_t capacity_ = 0;
    uint32_t dropped_ = 0;
};

// Adds a point to the current scene's point renderer (made on first use).
FLOWFX_API void PaintPoint(const Vec3& position, eRGBAColor colour);

}  // namespace xParticleFlow
