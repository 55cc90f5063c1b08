#pragma once
// What the GL benchmarks of the render library share: a GL device drawing
// offscreen in software, the library's device over it (current while it
// lives) and the library's shader sources; a wait for the GPU.
//
//     xBench::eGlFrame frame;
//     if (!frame.Open(512, 512)) ...        // no GL context: skip
//     ...                                   // draw
//     frame.Finish();                       // the GPU done
#include <cstdint>
#include <memory>
#include <string_view>

#include "io/repository.h"
#include "platform/render_factory.h"
#include "platform/render_held.h"
#include "render/device/render_device.h"
#include "render/material/material_registry.h"
#include "render/material/shader.h"

namespace xBench {

class eGlFrame {
public:
    eGlFrame() = default;
    eGlFrame(const eGlFrame&) = delete;
    eGlFrame& operator=(const eGlFrame&) = delete;

    // The device of the back-buffer size; false without a GL context. A
    // benchmark may name a back end of its own over GL (a tee).
    bool Open(uint32_t width, uint32_t height, std::string_view backEnd = "gl")
    {
        factory_.reset(xPlatform::CreateRenderFactory(backEnd, 512u << 20));
        if (factory_ == nullptr)
            return false;
        D3DPRESENT_PARAMETERS parameters;
        parameters.BackBufferWidth = width;
        parameters.BackBufferHeight = height;
        parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
        parameters.Windowed = 1;
        parameters.EnableAutoDepthStencil = 1;
        parameters.AutoDepthStencilFormat = D3DFMT_D24S8;
        IDirect3DDevice9* made = nullptr;
        if (factory_->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, 0, &parameters, &made) != D3D_OK)
            return false;
        device_.reset(made);
        IDirect3DQuery9* query = nullptr;
        device_->CreateQuery(D3DQUERYTYPE_EVENT, &query);
        done_.reset(query);
        wrapper_ = std::make_unique<xRender::eRenderDevice>(device_.get());
        previous_ = xRender::dev;
        xRender::dev = wrapper_.get();
        xRender::dev->Init();
        xIo::xRepository::Mount(xIo::eFileName(VARN_SHADER_DIR), "/shader/", 0);
        xRender::xShader::Init();
        return true;
    }
    ~eGlFrame()
    {
        if (wrapper_ == nullptr)
            return;
        xRender::xShader::Release();
        xRender::xMaterial::eStaticInfo::ReleaseShaders(true);
        xIo::xRepository::Unmount("/shader/");
        xRender::dev->Done();
        wrapper_.reset();
        xRender::dev = previous_;
    }
    // The raw device the library's device sends to.
    IDirect3DDevice9& Device() const { return *device_; }
    // Waits until the GPU has done what was sent.
    void Finish()
    {
        done_->Issue(D3DISSUE_END);
        while (done_->GetData(nullptr, 0, D3DGETDATA_FLUSH) == S_FALSE) {
        }
    }

private:
    xPlatform::eHeld<IDirect3D9> factory_;
    xPlatform::eHeld<IDirect3DDevice9> device_;
    xPlatform::eHeld<IDirect3DQuery9> done_;
    std::unique_ptr<xRender::eRenderDevice> wrapper_;
    xRender::eRenderDevice* previous_ = nullptr;
};

}  // namespace xBench
