// A texture filled pixel by pixel through the iterator, drawn by the GL
// back end and saved as a screenshot.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/render_factory.h"
#include "platform/render_held.h"
#include "base/global_module.h"
#include "io/repository.h"
#include "render/bitmap/bitmap.h"
#include "render/device/render_device.h"
#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"
#include "support/temp_folder.h"
#include "test_paths.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"

namespace {

using xPlatform::eHeld;
using namespace xRender;

constexpr uint32_t kSide = 256;
constexpr uint32_t kLight = 0xFFE0C020u, kDark = 0xFF2040A0u;

// An 8 x 8 checker of texels, the top-left square light, with one red
// texel at the lower right corner to show the orientation.
uint32_t Checker(int x, int y)
{
    if (x == 63 && y == 63)
        return 0xFFFF0000u;
    return ((x / 8 + y / 8) & 1) == 0 ? kLight : kDark;
}

class SurfaceGl : public ::testing::Test {
protected:
    void SetUp() override
    {
        factory_.reset(xPlatform::CreateRenderFactory("gl", 512u << 20));
        REQUIRE_GL(factory_ != nullptr);
        parameters_.BackBufferWidth = parameters_.BackBufferHeight = kSide;
        parameters_.BackBufferFormat = D3DFMT_X8R8G8B8;
        parameters_.Windowed = 1;
        IDirect3DDevice9* device = nullptr;
        ASSERT_EQ(factory_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, &parameters_, &device),
                  D3D_OK);
        device_.reset(device);
        wrapper_ = std::make_unique<eRenderDevice>(device_.get());
        previous_ = dev;
        dev = wrapper_.get();
    }
    void TearDown() override
    {
        if (wrapper_ != nullptr)
            dev = previous_;
    }

    // The back buffer read back top row first, alpha forced to 255.
    xTest::eScreen Shot()
    {
        IDirect3DSurface9* raw = nullptr;
        EXPECT_EQ(device_->GetBackBuffer(0, 0, &raw), D3D_OK);
        eHeld<IDirect3DSurface9> back(raw);
        eHeld<IDirect3DSurface9> copy(
            device_->CreateOffscreenPlainSurface(kSide, kSide, D3DFMT_X8R8G8B8, D3DPOOL_SYSTEMMEM));
        EXPECT_EQ(device_->GetRenderTargetData(back.get(), copy.get()), D3D_OK);
        xTest::eScreen shot{kSide, kSide, std::vector<uint32_t>(size_t(kSide) * kSide)};
        D3DLOCKED_RECT locked;
        EXPECT_TRUE(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY));
        for (uint32_t y = 0; y < kSide; ++y)
            for (uint32_t x = 0; x < kSide; ++x)
                shot.texels[size_t(y) * kSide + x] =
                    0xFF000000u |
                    reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch)[x];
        copy->UnlockRect();
        return shot;
    }

    // The texture's part uv (left, top, right, bottom) drawn over the clip
    // rectangle, point-sampled.
    void DrawQuad(eSurface* texture, const float (&clip)[4], const float (&uv)[4])
    {
        // Half a pixel of the 256-pixel window in clip units.
        constexpr float kHalf = 1.0f / 256;
        IDirect3DVertexShader9* vs = nullptr;
        IDirect3DPixelShader9* ps = nullptr;
        ASSERT_EQ(device_->CreateVertexShader("out vec2 vUV;\nvoid main() { gl_Position = vec4(iPosition.xyz, 1.0); "
                                              "vUV = iTexCoord0.xy; }\n",
                                              &vs),
                  D3D_OK);
        ASSERT_EQ(device_->CreatePixelShader("in vec2 vUV;\nvoid main() { oColor = tex2D(s0, vUV); }\n", &ps), D3D_OK);
        eHeld<IDirect3DVertexShader9> vertexShader(vs);
        eHeld<IDirect3DPixelShader9> pixelShader(ps);
        // A position, a colour and one set of texture coordinates (format
        // 0x15), moved half a pixel up and left so that texel edges fall
        // between pixel centres, as the device's pixel grid asks.
        struct {
            float x, y, z;
            D3DCOLOR color;
            float u, v;
        } const quad[] = {{clip[0] - kHalf, clip[1] + kHalf, 0.5f, 0xFFFFFFFF, uv[0], uv[1]},
                          {clip[2] - kHalf, clip[1] + kHalf, 0.5f, 0xFFFFFFFF, uv[2], uv[1]},
                          {clip[0] - kHalf, clip[3] + kHalf, 0.5f, 0xFFFFFFFF, uv[0], uv[3]},
                          {clip[2] - kHalf, clip[3] + kHalf, 0.5f, 0xFFFFFFFF, uv[2], uv[3]}};
        device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        device_->SetRenderState(D3DRS_ZENABLE, 0);
        device_->SetVertexShader(vertexShader.get());
        device_->SetPixelShader(pixelShader.get());
        device_->SetTexture(0, texture->Texture());
        device_->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
        device_->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
        device_->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
        device_->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
        device_->SetFVF(0x15);
        ASSERT_EQ(device_->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(quad[0])), D3D_OK);
        device_->SetTexture(0, nullptr);
    }

    eHeld<IDirect3D9> factory_;
    eHeld<IDirect3DDevice9> device_;
    std::unique_ptr<eRenderDevice> wrapper_;
    eRenderDevice* previous_ = nullptr;
    D3DPRESENT_PARAMETERS parameters_;
};

TEST_F(SurfaceGl, IteratorCheckerDrawnAndSaved)
{
    if (IsSkipped() || HasFatalFailure())
        return;
    eSurface* texture = new eSurface({64, 64}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    {
        eSurfaceIterator it(texture);
        ASSERT_NE(it.Base(), nullptr);
        for (int y = 0; y < 64; ++y) {
            it(0, y);
            for (int x = 0; x < 64; ++x, ++it)
                it.RGBA(Checker(x, y));
        }
    }
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0), D3D_OK);
    DrawQuad(texture, {-1, 1, 1, -1}, {0, 0, 1, 1});

    const xTest::eScreen shot = Shot();
    // Four screen pixels a texel: the probes sit at texel centres.
    const struct {
        int tx, ty;
    } probes[] = {{0, 0}, {8, 0}, {0, 8}, {63, 63}};
    for (const auto& p : probes)
        EXPECT_EQ(shot.At(uint32_t(4 * p.tx + 2), uint32_t(4 * p.ty + 2)), Checker(p.tx, p.ty)) << p.tx << ", " << p.ty;
    const std::string references = std::string(VARN_TEST_DATA) + "/screens/";
    EXPECT_TRUE(xTest::MatchesScreen(shot, references + "surface_checker.png", "surface_checker"));

    TempFolder folder;
    ASSERT_TRUE(SaveScreenShot(xIo::eFileName(folder / "shot.bmp")));
    const std::string bmp = ReadFileBytes(folder / "shot.bmp");
    // Offset 70, 32 bits opaque, the bottom row first.
    ASSERT_EQ(bmp.size(), 70u + size_t(kSide) * kSide * 4);
    std::vector<uint32_t> saved(size_t(kSide) * kSide);
    for (uint32_t y = 0; y < kSide; ++y)
        std::memcpy(saved.data() + size_t(y) * kSide, bmp.data() + 70 + size_t(kSide - 1 - y) * kSide * 4, kSide * 4);
    EXPECT_EQ(saved, shot.texels);
    texture->Release();
}

// A bitmap of three TGA frames packed into one texture, each frame drawn
// from its own rectangle into a third of the screen.
TEST_F(SurfaceGl, BitmapFramesDrawnFrameByFrame)
{
    if (IsSkipped() || HasFatalFailure())
        return;
    TempFolder folder;
    const uint32_t colours[3][2] = {{0xFFE04030u, 0xFF202020u}, {0xFF30C050u, 0xFFF0F0F0u}, {0xFF3050E0u, 0xFFF0D020u}};
    std::string description = "{bitmap";
    for (int f = 0; f < 3; ++f) {
        // 32 x 32, bottom-up, a stripe of the second colour f + 1 wide.
        std::string tga(18, '\0');
        tga[2] = 2;
        tga[12] = tga[14] = 32;
        tga[16] = 32;
        for (int y = 31; y >= 0; --y)
            for (int x = 0; x < 32; ++x) {
                const uint32_t c = (x / 4 + y / 4) % (f + 2) == 0 ? colours[f][1] : colours[f][0];
                tga.append(reinterpret_cast<const char*>(&c), 4);
            }
        const std::string name = "f" + std::to_string(f) + ".tga";
        WriteFileBytes(folder / name, tga);
        xIo::xRepository::Mount(xIo::eFileName(folder / name), xIo::eResourceName("/anim/" + name), 0);
        description += " {frame \"" + name + "\" 100}";
    }
    WriteFileBytes(folder / "anim.tex", description + "}");
    xIo::xRepository::Mount(xIo::eFileName(folder / "anim.tex"), xIo::eResourceName("/anim/anim.tex"), 0);
    xBitmap::eBitmap* bitmap = xBitmap::Get("/anim/anim", false);
    ASSERT_NE(bitmap, nullptr);
    bitmap->LoadImageA({ST_MANAGED_TEXTURE, SF_ALPHA}, true);
    eSurface* surface = bitmap->Surface();
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0), D3D_OK);
    const float w = float(surface->DXSize().x), h = float(surface->DXSize().y);
    for (int f = 0; f < 3; ++f) {
        const eRect& r = bitmap->Frames()[size_t(bitmap->GetFrameIndexByTime(0.1f * float(f) + 0.05f))].rect;
        const float left = -1 + float(f) * 2.0f / 3;
        DrawQuad(surface, {left, 0.5f, left + 2.0f / 3, -0.5f}, {r.left / w, r.top / h, r.right / w, r.bottom / h});
    }
    const xTest::eScreen shot = Shot();
    // The middle of each third shows its frame's first colour or stripe.
    EXPECT_EQ(shot.At(3, 64), colours[0][1]);
    EXPECT_EQ(shot.At(88, 64), colours[1][1]);
    EXPECT_EQ(shot.At(174, 64), colours[2][1]);
    EXPECT_EQ(shot.At(128, 20), 0xFF000000u);
    const std::string references = std::string(VARN_TEST_DATA) + "/screens/";
    EXPECT_TRUE(xTest::MatchesScreen(shot, references + "bitmap_frames.png", "bitmap_frames"));
    ReleaseReference(bitmap);
    GlobalDestroy("mod");
    xIo::xRepository::Clear();
    // The quality presets, made with the surface.
    GlobalDestroy("app");
}

}  // namespace
