#pragma once
// The render library's device over a GL device of a square back buffer,
// current while it lives (the previous one comes back after), with one
// vertex and one pixel shader to draw with; and the shaders that draw
// screen positions in their vertex colour.
//
//     xTest::eGlRenderDevice gl;
//     REQUIRE_GL(gl.Factory() != nullptr);
//     ASSERT_TRUE(gl.Open(256, xTest::kScreenVertexShader, xTest::kColorPixelShader));
//     ...                                        // draw through xRender::dev
//     xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
#include <cstdint>
#include <memory>

#include "platform/render_factory.h"
#include "platform/render_held.h"
#include "render/device/render_device.h"
#include "tests/support/gl_screen.h"

namespace xTest {

// Positions already on the screen, the first colour passed on.
constexpr const char* kScreenVertexShader = R"(out vec4 vColor;
void main()
{
    gl_Position = vec4(iPosition.xyz, 1.0);
    vColor = iColor0;
}
)";
constexpr const char* kColorPixelShader = R"(in vec4 vColor;
void main() { oColor = vColor; }
)";

class eGlRenderDevice {
public:
    eGlRenderDevice() = default;
    eGlRenderDevice(const eGlRenderDevice&) = delete;
    eGlRenderDevice& operator=(const eGlRenderDevice&) = delete;
    ~eGlRenderDevice()
    {
        wrapper_.reset();
        xRender::dev = previous_;
    }

    // The GL factory, made on first call; null without a GL context.
    IDirect3D9* Factory()
    {
        if (!factory_)
            factory_.reset(xPlatform::CreateRenderFactory("gl", 512u << 20));
        return factory_.get();
    }
    // The device, made current, and its two shaders; false (with a test
    // failure) when the device cannot be made.
    bool Open(uint32_t size, const char* vertexShader, const char* pixelShader)
    {
        D3DPRESENT_PARAMETERS parameters;
        device_.reset(OpenGlDevice(Factory(), size, &parameters));
        if (!device_)
            return false;
        wrapper_ = std::make_unique<xRender::eRenderDevice>(device_.get());
        xRender::dev = wrapper_.get();
        IDirect3DVertexShader9* vs = nullptr;
        IDirect3DPixelShader9* ps = nullptr;
        xRender::dev->CreateVertexShader(vertexShader, &vs);
        xRender::dev->CreatePixelShader(pixelShader, &ps);
        vertexShader_.reset(vs);
        pixelShader_.reset(ps);
        return true;
    }

    IDirect3DDevice9* Device() const { return device_.get(); }
    IDirect3DVertexShader9* VertexShader() const { return vertexShader_.get(); }
    IDirect3DPixelShader9* PixelShader() const { return pixelShader_.get(); }

private:
    xPlatform::eHeld<IDirect3D9> factory_;
    xPlatform::eHeld<IDirect3DDevice9> device_;
    std::unique_ptr<xRender::eRenderDevice> wrapper_;
    xPlatform::eHeld<IDirect3DVertexShader9> vertexShader_;
    xPlatform::eHeld<IDirect3DPixelShader9> pixelShader_;
    xRender::eRenderDevice* previous_ = xRender::dev;
};

}  // namespace xTest
