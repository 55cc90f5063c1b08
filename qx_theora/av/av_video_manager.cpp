// The module's picture side: its device, shaders and video buffers.
#include "qx_theora/av/av_video_manager.h"

#include <algorithm>

#include "platform/render_factory.h"
#include "platform/window.h"
#include "qx_theora/av/av_video_buffer.h"
#include "qx_theora/av/internal/av_video_shaders.h"
#include "qx_theora/qx/qx_application.h"
#include "qx_theora/qx/qx_devices.h"
#include "qx_theora/qx/qx_log.h"
#include "qx_theora/qx/qx_report.h"

namespace av {

namespace {

constexpr uint32_t reservedBuffers = 128;
// Texture memory a device of the module's own answers as available.
constexpr uint64_t ownTextureMemory = 256ull << 20;

// The one manager, shared by createVideoManager(), videoManager() and releaseVideoManager().
VideoManagerDevice* manager = nullptr;

} // namespace

VideoManagerDevice::VideoManagerDevice() { _buffers.reserve(reservedBuffers); }

VideoManagerDevice::~VideoManagerDevice()
{
    // Buffers are built with a reference to this manager and draw on its device, so they go while
    // both still exist.
    for (VideoBufferDevice* buffer : _buffers)
        delete buffer;
    releaseDevice();
}

// Gives up the shaders before the device, and the device before the factory that made it. Every
// pointer is cleared, so a second call does nothing and init() can start afresh. For a host's
// device the release drops the reference that init() added.
void VideoManagerDevice::releaseDevice()
{
    for (IDeviceResource* shader : {static_cast<IDeviceResource*>(_quadShader), static_cast<IDeviceResource*>(_shader),
                                    static_cast<IDeviceResource*>(_tableShader)})
        if (shader != nullptr)
            shader->Release();
    _quadShader = nullptr;
    _shader = _tableShader = nullptr;
    if (_device != nullptr)
        _device->Release();
    if (_factory != nullptr)
        _factory->Release();
    _device = nullptr;
    _factory = nullptr;
    _hostDevice = false;
}

// Runs on each createVideoBuffer() call but sets up only once: the device first settled on is kept
// until releaseDevice(), even if a host's device turns up later.
bool VideoManagerDevice::init()
{
    if (_device != nullptr)
        return true;
    if (IDirect3DDevice9* host = qx::findDevice()) {
        host->AddRef();
        _device = host;
        _hostDevice = true;
    } else if (!makeOwnDevice()) {
        qx::logText(qx::logError, __FILE_NAME__, __LINE__, "av::VideoManagerDevice::init", "AV",
                    "Cannot create render device.");
        return false;
    }
    // A failure at any shader drops everything taken so far, the device included, so a device that
    // is set after init() means all three shaders exist.
    if (_device->CreateVertexShader(internal::videoQuadVertexShader, &_quadShader) != D3D_OK ||
        _device->CreatePixelShader(internal::videoYuvPixelShader, &_shader) != D3D_OK ||
        _device->CreatePixelShader(internal::videoYuvTablePixelShader, &_tableShader) != D3D_OK) {
        releaseDevice();
        return false;
    }
    return true;
}

bool VideoManagerDevice::makeOwnDevice()
{
    _factory = xPlatform::CreateRenderFactory("gl", ownTextureMemory);
    if (_factory == nullptr)
        return false;
    qx::Application* application = qx::currentApplication();
    auto* window = static_cast<xPlatform::eWindow*>(application != nullptr ? application->getHMainWindow() : nullptr);
    int32_t width = 0, height = 0;
    if (window != nullptr)
        window->GetSize(&width, &height);
    _parameters = {};
    // Without an application or a window the size stays 0 by 0 and is raised to 1 by 1.
    // restoreOwnDevice() compares later window sizes with the values kept here.
    _parameters.BackBufferWidth = uint32_t(std::max(width, 1));
    _parameters.BackBufferHeight = uint32_t(std::max(height, 1));
    _parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
    _parameters.BackBufferCount = 1;
    _parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    _parameters.Windowed = 1;
    _parameters.hDeviceWindow = window;
    _parameters.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    // Hardware, mixed, then software vertex processing, each keeping the
    // caller's floating-point state.
    for (uint32_t behaviour : {0x46u, 0x86u, 0x26u}) {
        // The first mode that yields a device wins; a failure moves on to the next one.
        if (_factory->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window, behaviour, &_parameters, &_device) ==
                D3D_OK &&
            _device != nullptr)
            return true;
    }
    // init() returns on this failure without calling releaseDevice(), so the factory is dropped
    // here and a later try makes a new one.
    _factory->Release();
    _factory = nullptr;
    return false;
}

VideoBufferDevice* VideoManagerDevice::createVideoBuffer(uint32_t width, uint32_t height, uint32_t frameWidth,
                                                         uint32_t frameHeight)
{
    if (!init())
        return nullptr;
    auto* buffer = new VideoBufferDevice(*this, width, height, frameWidth, frameHeight);
    // A buffer that is not ready has not been listed yet, so it is deleted directly;
    // deleteVideoBuffer() would report it as not found.
    if (!buffer->ready()) {
        delete buffer;
        return nullptr;
    }
    _buffers.push_back(buffer);
    return buffer;
}

void VideoManagerDevice::deleteVideoBuffer(VideoBufferDevice* buffer)
{
    // The search compares addresses only. The entry leaves the list before the delete, so later
    // device events cannot reach a dead buffer.
    const auto found = std::find(_buffers.begin(), _buffers.end(), buffer);
    if (found != _buffers.end())
        _buffers.erase(found);
    else
        QX_REPORT("av::VideoManagerDevice::deleteVideoBuffer", "FALSE", "Videobuffer not found");
    delete buffer;
}

// The buffers stay listed and the callers' pointers stay valid; only the textures go.
void VideoManagerDevice::onDeviceLost()
{
    for (VideoBufferDevice* buffer : _buffers)
        buffer->releaseTextures();
}

void VideoManagerDevice::onDeviceReset()
{
    for (VideoBufferDevice* buffer : _buffers)
        buffer->makeTextures();
}

// Calls are not counted: after two of them a single releaseVideoManager() destroys the manager.
VideoManagerDevice* createVideoManager()
{
    if (manager != nullptr) {
        QX_REPORT("av::createVideoManager", "FALSE", "Videomanager already initialized");
        return manager;
    }
    manager = new VideoManagerDevice;
    return manager;
}

void releaseVideoManager()
{
    if (manager == nullptr) {
        QX_REPORT("av::VideoManagerDevice::release", "FALSE", "Videomanager not initialized");
        return;
    }
    // This also destroys the buffers still listed, so pointers from createVideoBuffer() must not
    // be used afterwards.
    delete manager;
    manager = nullptr;
}

VideoManagerDevice* videoManager() { return manager; }

} // namespace av
