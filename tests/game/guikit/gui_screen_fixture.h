#pragma once
// The GUI drawn by the GL back end into 256 x 256 over a cleared scene: the
// render binding in a context of the GUI's two operations and the sprite
// mesh's step, picture files written by the test and mounted at resource
// names, and the frame read back.
//
//     class MyScreen : public GuiTest::GuiScreenFixture {};
//     Mount("Checks.dds", GuiTest::Dds(8, 8, texel), "/interface/trellis/textures/checks.dds");
//     render_->FillQuad(GuiTest::BoxQuad(16, 16, 240, 240), GUI::Color{0xFF, 0x50, 0x60, 0x70});
//     const xTest::eScreen shot = Shot();
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "game/guikit/binding/guikit_loom_render.h"
#include "game/guikit/binding/guikit_loom_texture.h"
#include "game/guikit/binding/guikit_render_cache.h"
#include "io/repository.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/material/material_registry.h"
#include "render/material/shader.h"
#include "render/sprite/sprite_mesh.h"
#include "test_paths.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"
#include "tests/support/setting_guard.h"
#include "tests/support/temp_folder.h"

namespace GuiTest {

constexpr uint32_t kScreenSize = 256;
constexpr D3DCOLOR kScene = 0xFF203040u;

// A DDS file of 32-bit A8R8G8B8 texels.
inline std::string Dds(int width, int height, uint32_t (*texel)(int, int))
{
    std::string s;
    auto u32 = [&s](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            s.push_back(char(v >> (8 * i) & 0xFF));
    };
    for (uint32_t v : {0x20534444u, 124u, 0x1007u, uint32_t(height), uint32_t(width), 0u, 0u, 1u})
        u32(v);
    s.append(44, '\0');
    for (uint32_t v : {32u, 0x41u, 0u, 32u, 0xFF0000u, 0xFF00u, 0xFFu, 0xFF000000u, 0x1000u, 0u, 0u, 0u, 0u})
        u32(v);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            u32(texel(x, y));
    return s;
}

// Each colour channel within 3 of the wanted one.
inline testing::AssertionResult Near(uint32_t texel, uint32_t wanted)
{
    for (int shift : {16, 8, 0})
        if (std::abs(int((texel >> shift) & 0xFF) - int((wanted >> shift) & 0xFF)) > 3)
            return testing::AssertionFailure() << std::hex << texel << " instead of " << wanted;
    return testing::AssertionSuccess();
}

inline GUI::Quad BoxQuad(float left, float top, float right, float bottom)
{
    return {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
}

class GuiScreenFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_GL(gl_.Factory() != nullptr);
        ASSERT_TRUE(gl_.Open(kScreenSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
        xIo::xRepository::Mount(xIo::eFileName(VARN_SHADER_DIR), "/shader/", 0);
        xRender::xShader::Init();
        Mount("_gui_white.dds", Dds(4, 4, [](int, int) { return 0xFFFFFFFFu; }),
              "/interface/trellis/textures/system/_gui_white.dds");
        savedSize_ = xRender::screen.Size();
        xRender::screen.Size({int(kScreenSize), int(kScreenSize)});
        parallel_ = *xRender::cameraParallel;
        // As the device's start-up sizes the camera to the screen.
        xRender::cameraParallel->ViewPortSize(Vec2(kScreenSize, kScreenSize));
        context_.Viewport(eRect{0, 0, int(kScreenSize), int(kScreenSize)});
        context_.Add(xRender::eOperationId("sprite.gui_cache"), xRender::OP_NONE);
        // The sprite mesh's step hands the written vertices to the device.
        context_.Add(xRender::eOperationId("sprite.mesh"), xRender::OP_NONE);
        context_.Add(xRender::eOperationId("sprite.gui_batching"), xRender::OP_NONE);
        xRender::eContext::Push(&context_);
        render_ = std::make_unique<Game::GUI_LOOM_Render>();
        opened_ = true;
    }
    void TearDown() override
    {
        if (!opened_)
            return;
        render_.reset();
        context_.Clear();
        xRender::eContext::Pop();
        Game::ClearGUISprites();
        xRender::ClearLayers();
        xRender::xSprite::MeshRelease();
        xRender::xShader::Release();
        xRender::xMaterial::eStaticInfo::ReleaseShaders(true);
        for (auto name = mounted_.rbegin(); name != mounted_.rend(); ++name)
            xIo::xRepository::Unmount(xIo::eResourceName(*name));
        xIo::xRepository::Unmount("/shader/");
        *xRender::cameraParallel = parallel_;
        xRender::screen.Size(savedSize_);
        // The bitmaps and presets the images were read into.
        GlobalDestroy("mod");
        GlobalDestroy("app");
    }
    // Writes the file into the test's folder and mounts it at the resource name.
    void Mount(const std::string& file, const std::string& bytes, const std::string& resource)
    {
        FILE* out = std::fopen((folder_ / file).c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
        xIo::xRepository::Mount(xIo::eFileName(folder_ / file), xIo::eResourceName(resource), 0);
        mounted_.push_back(resource);
    }
    // The frame: the screen cleared to the scene's colour (or the scene
    // drawn), then the GUI's operations.
    xTest::eScreen Shot(void (*scene)() = nullptr)
    {
        xRender::dev->Clear(0, nullptr, D3DCLEAR_TARGET, kScene, 1.0f, 0);
        if (scene)
            scene();
        context_.Render();
        context_.Clear();
        xRender::xSprite::MeshFrameEnd();
        return xTest::BackBufferShot(gl_.Device());
    }

    OutputFlagsGuard flags_{Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG};
    xTest::eGlRenderDevice gl_;
    xTest::eSetting<int> psVersion_{"r_psVersion", 0};
    TempFolder folder_;
    xRender::eCamera parallel_;
    xRender::eContext context_;
    std::unique_ptr<Game::GUI_LOOM_Render> render_;
    ePoint2Generic<int> savedSize_;
    std::vector<std::string> mounted_;
    bool opened_ = false;
};

}  // namespace GuiTest
