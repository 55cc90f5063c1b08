// A render context drawn by the GL back end: "clear", then an operation
// that draws a quad, read back and compared with its picture.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/render_factory.h"
#include "platform/render_held.h"
#include "render/context/context.h"
#include "render/context/operation.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"
#include "tests/support/throwing_handler.h"

namespace {

using xPlatform::eHeld;
using namespace xRender;

constexpr uint32_t kSize = 256;
// As a pixel this is 0xFF204060, since 32, 64 and 96 are 0x20, 0x40 and 0x60. The corner checks
// expect exactly that.
const eRGBAColor kBackground(32, 64, 96, 255);
constexpr D3DCOLOR kQuadColor = 0xFFE0A020u;

// Handed to DrawPrimitiveUP as raw memory with sizeof(eVertex) as the stride, so the order and
// size of the fields are part of the drawing: three floats and a colour, 16 bytes.
struct eVertex {
    float x, y, z;
    D3DCOLOR color;
};

// Draws one quad over the middle of the target with the raw device, then
// tells the cache.
class eOp_Quad : public eOperation {
public:
    eOperationDescription& IR_Info() const override;
    void DeviceFound() override
    {
        // A failed ASSERT returns from here at once, so the holders are filled only after both
        // shaders were created.
        IDirect3DVertexShader9* vs = nullptr;
        IDirect3DPixelShader9* ps = nullptr;
        ASSERT_EQ(dev->Device()->CreateVertexShader(xTest::kScreenVertexShader, &vs), D3D_OK);
        ASSERT_EQ(dev->Device()->CreatePixelShader(xTest::kColorPixelShader, &ps), D3D_OK);
        vertexShader_.reset(vs);
        pixelShader_.reset(ps);
    }
    void DeviceLost() override
    {
        vertexShader_.reset();
        pixelShader_.reset();
    }
    void Process() override
    {
        // Strip order is left edge, then right edge, so two triangles share the diagonal. The
        // corners of the target stay uncovered and show the clear.
        const eVertex quad[] = {{-0.5f, -0.5f, 0.5f, kQuadColor}, {-0.5f, 0.5f, 0.5f, kQuadColor},
                                {0.5f, -0.5f, 0.5f, kQuadColor},  {0.5f, 0.5f, 0.5f, kQuadColor}};
        IDirect3DDevice9* raw = dev->Device();
        raw->SetVertexShader(vertexShader_.get());
        raw->SetPixelShader(pixelShader_.get());
        raw->SetFVF(0x5);
        // Culling and depth testing are off, so neither the winding of the strip nor what the
        // depth buffer holds can hide the quad.
        raw->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        raw->SetRenderState(D3DRS_ZENABLE, 0);
        raw->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(eVertex));
        // The states above were set behind the wrapper's back. Its cached values no longer match
        // the device and must be dropped, or later settings could be judged by stale ones.
        dev->Clear();
    }

private:
    eHeld<IDirect3DVertexShader9> vertexShader_;
    eHeld<IDirect3DPixelShader9> pixelShader_;
};

eOperationDescription quadDescription("test.quad", []() -> eOperation* { return new eOp_Quad; });
eOperationDescription& eOp_Quad::IR_Info() const { return quadDescription; }

class ContextScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        factory_.reset(xPlatform::CreateRenderFactory("gl", 512u << 20));
        REQUIRE_GL(factory_ != nullptr);
        D3DPRESENT_PARAMETERS parameters{};
        parameters.BackBufferWidth = parameters.BackBufferHeight = kSize;
        parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
        parameters.Windowed = 1;
        parameters.EnableAutoDepthStencil = 1;
        parameters.AutoDepthStencilFormat = D3DFMT_D24S8;
        IDirect3DDevice9* device = nullptr;
        ASSERT_EQ(factory_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, &parameters, &device),
                  D3D_OK);
        device_.reset(device);
        wrapper_ = std::make_unique<eRenderDevice>(device);
        previous_ = dev;
        dev = wrapper_.get();
        dev->Init();
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp stopped early. Without a wrapper the global dev was never
        // replaced and there is nothing to restore.
        if (wrapper_) {
            dev->Done();
            dev = previous_;
        }
    }

    // The back buffer, alpha forced to 255.
    xTest::eScreen Shot()
    {
        IDirect3DSurface9* raw = nullptr;
        EXPECT_EQ(device_->GetBackBuffer(0, 0, &raw), D3D_OK);
        eHeld<IDirect3DSurface9> back(raw);
        // The back buffer is copied into a system memory surface that can be locked for reading.
        // GetRenderTargetData needs both to have the same size and format.
        eHeld<IDirect3DSurface9> copy(
            device_->CreateOffscreenPlainSurface(kSize, kSize, D3DFMT_X8R8G8B8, D3DPOOL_SYSTEMMEM));
        EXPECT_EQ(device_->GetRenderTargetData(back.get(), copy.get()), D3D_OK);
        xTest::eScreen shot{kSize, kSize, std::vector<uint32_t>(size_t(kSize) * kSize)};
        D3DLOCKED_RECT locked;
        EXPECT_TRUE(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY));
        // Pitch is in bytes and may be larger than a row of pixels, so each row is found by
        // stepping a byte pointer before reading 32-bit texels.
        for (uint32_t y = 0; y < kSize; ++y)
            for (uint32_t x = 0; x < kSize; ++x)
                shot.texels[size_t(y) * kSize + x] =
                    0xFF000000u |
                    reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch)[x];
        copy->UnlockRect();
        return shot;
    }

    // Members are destroyed from the last to the first, so the wrapper goes before the device it
    // uses, and the device before its factory.
    xTest::eThrowingHandlerGuard guard_;
    eHeld<IDirect3D9> factory_;
    eHeld<IDirect3DDevice9> device_;
    std::unique_ptr<eRenderDevice> wrapper_;
    eRenderDevice* previous_ = nullptr;
};

TEST_F(ContextScreen, ClearThenQuadMatchesItsPicture)
{
    // With haze on, the clear operation would use the haze colour instead of the background.
    ASSERT_FALSE(haze.Enable());
    {
        // The block ends the context, and with it the quad's shaders, while the device is still
        // there. It is popped first, so the stack is not left pointing at a dead context.
        eContext context;
        context.Add(eOperationId("clear"), OP_NONE);
        context.Add(eOperationId(&quadDescription), OP_NONE);
        context.BackGroundColor(kBackground);
        eContext::Push(&context);
        dev->BeginScene();
        context.Render();
        dev->EndScene();
        eContext::Pop();
    }
    const xTest::eScreen shot = Shot();
    // The cleared corner is the background exactly; the middle is the quad.
    EXPECT_EQ(shot.At(0, 0), 0xFF204060u);
    EXPECT_EQ(shot.At(kSize - 1, kSize - 1), 0xFF204060u);
    EXPECT_EQ(shot.At(kSize / 2, kSize / 2), kQuadColor);
    EXPECT_TRUE(xTest::MatchesScreen(shot, VARN_TEST_DATA "/screens/context_clear_quad.png", "context_clear_quad"));
}

}  // namespace
