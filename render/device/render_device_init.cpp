// The device wrapper's targets: the back buffer and the depth surface.
#include "render/device/internal/device_report.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/surface/surface.h"
#include "render/device/vertex_declaration.h"

namespace xRender {

namespace {

constexpr xDebug::eWhere kTargetsFailed{"render_device_init", 20};

// A depth surface of kind 9: with stencil for D24S8, else without.
constexpr uint16_t kDepthWithoutStencil = SF_SCREEN | SF_ONE_BIT_ALPHA;
constexpr uint16_t kDepthWithStencil = SF_SCREEN | SF_ALPHA;

}  // namespace

void eRenderDevice::Init()
{
    Untaped();
    Clear();
    Done();
    IDirect3DSurface9* back = nullptr;
    xInternal::Check(kTargetsFailed, "GetBackBuffer", device_->GetBackBuffer(0, 0, &back));
    backBuffer_ = eSurface::FromDXSurface(back, SF_SCREEN);
    const D3DPRESENT_PARAMETERS& parameters = screen.PresentParameters();
    if (parameters.EnableAutoDepthStencil != 0) {
        IDirect3DSurface9* depth = nullptr;
        xInternal::Check(kTargetsFailed, "GetDepthStencilSurface", device_->GetDepthStencilSurface(&depth));
        depthBuffer_ = eSurface::FromDXSurface(depth, SF_SCREEN);
    } else {
        const uint16_t flags = parameters.AutoDepthStencilFormat == D3DFMT_D24S8 ? kDepthWithStencil
                                                                                 : kDepthWithoutStencil;
        depthBuffer_ = new eSurface(backBuffer_->Size(), {ST_DEPTH_STENCIL, flags});
    }
    device_->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_DISABLE);
    device_->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    device_->SetRenderState(D3DRS_LIGHTING, 0);
}

void eRenderDevice::Done()
{
    Untaped();
    if (backBuffer_ != nullptr)
        backBuffer_->Release();
    if (depthBuffer_ != nullptr)
        depthBuffer_->Release();
    backBuffer_ = depthBuffer_ = nullptr;
}

eHeadlessDevice::eHeadlessDevice() : wrapper_(std::make_unique<eRenderDevice>(&device_)), previous_(dev)
{
    device_.ClearRecord();
    dev = wrapper_.get();
}

eHeadlessDevice::~eHeadlessDevice()
{
    // Layouts made on this device go with it; the next device in force
    // makes its own on demand.
    eVertexDeclarations::ReleaseAll();
    dev = previous_;
    wrapper_.reset();
}

}  // namespace xRender
