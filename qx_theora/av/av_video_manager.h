#pragma once
// The module's picture side: the render device its tracks draw on (the
// host's, found through the device subscribers, or one of its own), the
// shaders, and the video buffers made on it. One exists at a time.
//
//     av::VideoManagerDevice* pictures = av::createVideoManager();
//     av::VideoBufferDevice* buffer = pictures->createVideoBuffer(320, 240, 320, 240);
//     ...
//     pictures->deleteVideoBuffer(buffer);
//     av::releaseVideoManager();
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render_types.h"

class IDirect3D9;
class IDirect3DDevice9;
class IDirect3DPixelShader9;
class IDirect3DVertexShader9;

namespace av {

class VideoBufferDevice;

class VideoManagerDevice {
public:
    VideoManagerDevice();
    ~VideoManagerDevice();
    VideoManagerDevice(const VideoManagerDevice&) = delete;
    VideoManagerDevice& operator=(const VideoManagerDevice&) = delete;

    // A buffer for pictures of width x height showing frameWidth x
    // frameHeight; the device is set up on the first. Null when it cannot
    // be, or a texture cannot be made.
    VideoBufferDevice* createVideoBuffer(uint32_t width, uint32_t height, uint32_t frameWidth, uint32_t frameHeight);
    // Destroys a buffer; one not made here is reported and destroyed all
    // the same.
    void deleteVideoBuffer(VideoBufferDevice* buffer);

    // The device's focus events: every buffer's textures go at a loss and
    // come back (with their colour tables) at a reset.
    void onDeviceLost();
    void onDeviceReset();

    // The device (null before the first buffer) and whether it is the host's.
    IDirect3DDevice9* device() const { return _device; }
    bool hostDevice() const { return _hostDevice; }
    IDirect3DPixelShader9* pixelShader(bool colorTable) const { return colorTable ? _tableShader : _shader; }
    IDirect3DVertexShader9* vertexShader() const { return _quadShader; }
    size_t bufferCount() const { return _buffers.size(); }
    // For the module's own device: brings it back when it was lost or the
    // window changed size; false when it cannot be reset.
    bool restoreOwnDevice();

private:
    bool init();
    bool makeOwnDevice();
    void releaseDevice();

    std::vector<VideoBufferDevice*> _buffers;
    IDirect3DDevice9* _device = nullptr;
    IDirect3D9* _factory = nullptr;
    bool _hostDevice = false;
    D3DPRESENT_PARAMETERS _parameters{};
    IDirect3DVertexShader9* _quadShader = nullptr;
    IDirect3DPixelShader9* _shader = nullptr;
    IDirect3DPixelShader9* _tableShader = nullptr;
};

// Makes the module's manager; one in place already is reported
// ("Videomanager already initialized") and answered.
VideoManagerDevice* createVideoManager();
// Destroys it ("Videomanager not initialized" when there is none).
void releaseVideoManager();
// The module's manager, or null.
VideoManagerDevice* videoManager();

} // namespace av
