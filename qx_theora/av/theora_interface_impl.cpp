// The interface object: counted, a device subscriber answering the host's
// device, each operation passed to the manager or the track.
#include <new>

#include "qx_theora/av/av_manager.h"
#include "qx_theora/av/av_video_manager.h"
#include "qx_theora/qx/qx_application.h"
#include "qx_theora/qx/qx_devices.h"
#include "qx_theora/qx/qx_path.h"
#include "qx_theora/qx/qx_report.h"
#include "qx_theora/theora_interface.h"

namespace {

// The single object behind getTheoraInterface(). Track calls check for a null track and then go
// straight to it, so a null track gives false, zero or no action.
class TheoraInterfaceImpl final : public TheoraInterface, public qx::IHW3DDevice {
public:
    // Registering lets qx::findDevice() reach the host's device through getDevice() when the video
    // manager sets itself up.
    TheoraInterfaceImpl() { qx::deviceSubscribers().registerObject(this); }

    int32_t addRef() override { return ++_references; }
    int32_t release() override;
    bool init(void* mainWindow, IDirect3DDevice9* device, int32_t reserved) override;
    TheoraTrack createTrack(const TrackSource* source, int32_t mode) override
    {
        if (source == nullptr)
            return nullptr;
        return av::Manager::createTrack(*source, mode);
    }
    TheoraTrack createTrackFromFile(const char* name, int32_t mode) override;
    void deleteTrack(TheoraTrack track) override
    {
        if (track != nullptr)
            av::Manager::deleteTrack(track);
    }
    bool play(TheoraTrack track) override { return track != nullptr && track->play(); }
    bool pause(TheoraTrack track) override { return track != nullptr && track->pause(); }
    bool resume(TheoraTrack track) override { return track != nullptr && track->resume(); }
    int32_t getState(TheoraTrack track) override { return track != nullptr ? track->getState() : 0; }
    void render(TheoraTrack track, int32_t x, int32_t y, int32_t width, int32_t height) override
    {
        if (track != nullptr)
            track->render(x, y, width, height);
    }
    void present(TheoraTrack track) override
    {
        // Four times -1 is the request that drawRect() answers by fitting the frame into the
        // target.
        if (track != nullptr)
            track->present(-1, -1, -1, -1);
    }
    void setVolume(TheoraTrack track, int32_t percent) override
    {
        if (track != nullptr)
            track->setVolume(percent);
    }
    // For a host's device the loss and the reset arrive through these two calls; the module's own
    // device reaches the same manager methods from restoreOwnDevice(). Without a video manager
    // there are no textures to handle.
    void deviceLost() override
    {
        if (av::VideoManagerDevice* pictures = av::videoManager())
            pictures->onDeviceLost();
    }
    void deviceReset() override
    {
        if (av::VideoManagerDevice* pictures = av::videoManager())
            pictures->onDeviceReset();
    }
    bool setColorTable(TheoraTrack track, const uint32_t* table) override
    {
        return track != nullptr && track->setColorTable(table);
    }
    double getDuration(TheoraTrack track) override { return track != nullptr ? track->getDuration() : 0.0; }
    bool seek(TheoraTrack track, float seconds) override { return track != nullptr && track->seek(seconds); }
    float getTime(TheoraTrack track) override { return track != nullptr ? track->getTime() : 0.0f; }

    // The device subscriber: the host's device, once given.
    IDirect3DDevice9* getDevice() override { return _device; }
    void onNotify() override {}

private:
    // Starts at 1 for the caller that made the object, so getTheoraInterface() adds a reference
    // only on later calls.
    int32_t _references = 1;
    // Kept without a reference of its own; VideoManagerDevice::init() adds one when it takes the
    // device up.
    IDirect3DDevice9* _device = nullptr;
    int32_t _reserved = 0;
};

TheoraInterfaceImpl* singleton = nullptr;

// The last release ends the manager while this object still exists, then clears the singleton so
// that the next getTheoraInterface() makes a new one. The count is copied to a local because no
// member may be read after the delete.
int32_t TheoraInterfaceImpl::release()
{
    const int32_t left = --_references;
    if (left <= 0) {
        av::Manager::term();
        singleton = nullptr;
        delete this;  // leaves the device subscribers as it goes
    }
    return left;
}

// The window and device are stored before the manager starts, so that they are in place for
// whatever asks for them. The device has to be given before the first video buffer is made, since
// VideoManagerDevice::init() keeps the one it settled on.
bool TheoraInterfaceImpl::init(void* mainWindow, IDirect3DDevice9* device, int32_t reserved)
{
    if (qx::Application* application = qx::currentApplication())
        application->setHMainWindow(mainWindow);
    _device = device;
    _reserved = reserved;
    return av::Manager::init();
}

TheoraTrack TheoraInterfaceImpl::createTrackFromFile(const char* name, int32_t mode)
{
    if (name == nullptr) {
        QX_REPORT("TheoraInterfaceImpl::createTrackFromFile", "FALSE", "Wrong String source");
        return nullptr;
    }
    // The name passes through qx::Path first, and the manager gets the string that the path
    // answers.
    const qx::Path path(name);
    return av::Manager::createTrack(path.getStr(), mode);
}

} // namespace

// Each successful call must be matched by one release(). Null comes back only when the allocation
// fails, and the next call then tries again.
TheoraInterface* getTheoraInterface()
{
    if (singleton != nullptr) {
        singleton->addRef();
        return singleton;
    }
    singleton = new (std::nothrow) TheoraInterfaceImpl;
    return singleton;
}
