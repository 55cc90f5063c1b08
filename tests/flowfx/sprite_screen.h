#pragma once
// The GL picture of the particle screen cases: a 256 x 256 GL device with
// the library's shaders, the spark textures, the camera looking across, and
// a context with sprite batching, sorting and meshes over the entity and
// alpha layers. A shot clears to the sky, paints, runs the context's
// operations and layers and reads the picture back.
//
//     xParticleFlow::xTestSupport::eSpriteScreen screen;
//     REQUIRE_GL(screen.gl.Factory() != nullptr);
//     ASSERT_TRUE(screen.Open());
//     const xTest::eScreen shot = screen.Shot([] { manager->Paint(); });
#include <cstdint>
#include <memory>

#include "render/context/context.h"
#include "render/context/operation.h"
#include "render/context/operation_id.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/sprite/sprite_mesh.h"
#include "spark_texture.h"
#include "tests/support/camera_look_across.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/library_shaders.h"
#include "tests/support/screen_compare.h"

namespace xParticleFlow::xTestSupport {

inline int Red(uint32_t t) { return int(t >> 16 & 0xFF); }
inline int Green(uint32_t t) { return int(t >> 8 & 0xFF); }
inline int Blue(uint32_t t) { return int(t & 0xFF); }

// The texels of the shot the test accepts.
template <class Near>
int Count(const xTest::eScreen& shot, Near near)
{
    int n = 0;
    for (uint32_t texel : shot.texels)
        n += near(texel) ? 1 : 0;
    return n;
}

class eSpriteScreen {
public:
    static constexpr uint32_t side = 256;
    static constexpr D3DCOLOR sky = 0xFF203040u;

    // False when the device does not open.
    bool Open()
    {
        if (!gl.Open(side, xTest::kScreenVertexShader, xTest::kColorPixelShader))
            return false;
        shaders_ = std::make_unique<xTest::eLibraryShaders>();
        textures_ = std::make_unique<eSparkTextures>();
        look_ = std::make_unique<xTest::eLookAcross>(side);
        for (const char* name : kOperations)
            context_.Add(xRender::eOperationId(name), xRender::OP_NONE);
        for (const xRender::eOperationId& layer : {xRender::L_ENTITY, xRender::L_ALPHA})
            context_.Add(layer, xRender::eOperationId());
        opened_ = true;
        return true;
    }
    // After the scene is gone.
    void Close()
    {
        if (!opened_)
            return;
        context_.Clear();
        xRender::ClearLayers();
        xRender::xSprite::MeshRelease();
        look_.reset();
        textures_.reset();
        shaders_.reset();
        opened_ = false;
    }
    // One frame: what paint queues in the context, its batching, sorting
    // and sprite meshes, then its two layers drawn and read back.
    template <class Paint>
    xTest::eScreen Shot(Paint paint)
    {
        xRender::dev->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, sky, 1, 0);
        context_.Push();
        paint();
        // Run while the context is current, so that the primitives they
        // make go to its layers.
        for (const char* name : kOperations)
            context_.Operation(xRender::eOperationId(name))->Process();
        xRender::eContext::Pop();
        context_.Render();
        context_.Clear();
        xTest::eScreen picture = xTest::BackBufferShot(gl.Device());
        gl.Device()->Present();
        return picture;
    }

    xTest::eGlRenderDevice gl;

private:
    static constexpr const char* kOperations[] = {"sprite.batching", "sorting.stripe", "sprite.mesh"};

    std::unique_ptr<xTest::eLibraryShaders> shaders_;
    std::unique_ptr<eSparkTextures> textures_;
    std::unique_ptr<xTest::eLookAcross> look_;
    xRender::eContext context_;
    bool opened_ = false;
};

}  // namespace xParticleFlow::xTestSupport
