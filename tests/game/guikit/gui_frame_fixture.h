#pragma once
// A GUI frame on the recording device: a 256 x 256 screen, a render context
// with the GUI's two steps, a render cache, and textures made from pixels.
//
//     class CacheTest : public GuiTest::FrameFixture {};
//     cache->BeginBatch(Texture(16, 16), &clip, Box(0, 0, 10, 10), false);
//     Frame();    // processed and drawn; device.Device().Record() holds it
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "game/guikit/binding/guikit_loom_texture.h"
#include "game/guikit/binding/guikit_render_cache.h"
#include "game/guikit/binding/guikit_render_cache_ops.h"
#include "platform/render_buffer.h"
#include "platform/render_recorder.h"
#include "render/context/context.h"
#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_mesh.h"
#include "tests/game/support/log_capture.h"

namespace GuiTest {

class FrameFixture : public ::testing::Test {
protected:
    FrameFixture() : savedSize_(xRender::screen.Size())
    {
        xRender::xSprite::MeshRelease();
        xRender::xSprite::MeshSetUp();
        xRender::screen.Size({256, 256});
        context.Add(xRender::eOperationId("sprite.gui_cache"), xRender::OP_NONE);
        context.Add(xRender::eOperationId("sprite.gui_batching"), xRender::OP_NONE);
        xRender::eContext::Push(&context);
        cache = std::make_unique<Game::RenderCache>();
    }
    ~FrameFixture() override
    {
        cache.reset();
        context.Clear();
        xRender::eContext::Pop();
        textures.clear();
        Game::ClearGUISprites();
        xRender::ClearLayers();
        xRender::xSprite::MeshRelease();
        xRender::screen.Size(savedSize_);
    }

    // A texture of width x height pixels of one colour.
    Game::GUI_LOOM_Texture* Texture(int width, int height, uint32_t pixel = 0xFFFFFFFF)
    {
        const std::vector<uint32_t> pixels(size_t(width * height), pixel);
        textures.push_back(std::make_unique<Game::GUI_LOOM_Texture>(width, height, pixels.data(),
                                                                     "/t" + std::to_string(textures.size())));
        return textures.back().get();
    }
    static GUI::Quad Box(float left, float top, float right, float bottom)
    {
        return {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    }
    // One quad of the box in its own batch.
    void Draw(Game::GUI_LOOM_Texture* texture, const GUI::ClipRect& clip, const GUI::Quad& box,
              uint32_t color = 0xFFFFFFFF)
    {
        cache->BeginBatch(texture, &clip, box, false);
        const GUI::Vertex ring[4] = {{box.p0.x, box.p0.y, 0, 0, color},
                                     {box.p1.x, box.p1.y, 1, 0, color},
                                     {box.p3.x, box.p3.y, 1, 1, color},
                                     {box.p2.x, box.p2.y, 0, 1, color}};
        cache->BatchQuads(ring);
        cache->EndBatch();
    }
    xRender::eLayer& Layer() { return *static_cast<xRender::eLayer*>(context.Operation(Game::GuiBatchingLayerId())); }
    // The primitives' first vertices once processed, then the frame drawn
    // (the fixture's cache unless another is given).
    std::vector<int> Frame(Game::RenderCache* drawn = nullptr)
    {
        device.Device().ClearRecord();
        (drawn ? drawn : cache.get())->ProcessLayers();
        std::vector<int> first;
        for (const xRender::ePrimitive* primitive : Layer().Primitives())
            first.push_back(primitive->firstVertex);
        Layer().Process();
        Layer().Clear();
        xRender::xSprite::MeshFrameEnd();
        return first;
    }
    // Vertex k of the drawn primitive.
    xRender::xSprite::eVertex Drawn(size_t primitive, int firstVertex, int k)
    {
        xRender::xSprite::eVertex vertex;
        const auto& drawn = device.Device().Record().primitives;
        std::memcpy(&vertex, drawn.at(primitive).vertices->Bytes() + size_t(firstVertex + k) * sizeof(vertex),
                    sizeof(vertex));
        return vertex;
    }

    // Assertions are answered and go on.
    OutputFlagsGuard flags{Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG};
    xRender::eHeadlessDevice device;
    xRender::eContext context;
    std::unique_ptr<Game::RenderCache> cache;
    std::vector<std::unique_ptr<Game::GUI_LOOM_Texture>> textures;

private:
    ePoint2Generic<int> savedSize_;
};

}  // namespace GuiTest
