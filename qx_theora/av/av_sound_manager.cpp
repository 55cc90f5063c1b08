// The module's sound manager and the one pointer to it.
#include "qx_theora/av/av_sound_manager.h"

#include "platform/sound_device.h"
#include "qx_theora/av/av_sound_buffer_device.h"
#include "qx_theora/qx/qx_log.h"
#include "qx_theora/qx/qx_report.h"

namespace av {

namespace {

// Sources the default device is opened with: the tracks make their own.
constexpr int deviceSources = 0;
// The level and tag of the sound side's log lines.
constexpr int32_t soundLogLevel = 3;
constexpr const char* logTag = "AV";

SoundManagerDevice* manager = nullptr;

} // namespace

SoundManagerDevice::SoundManagerDevice(xPlatform::eSoundDevice* device, bool owned) : _device(device), _owned(owned) {}

SoundManagerDevice::~SoundManagerDevice()
{
    // A device passed in by the caller is left open, since the caller keeps it.
    if (_owned)
        delete _device;
}

SoundBuffer* SoundManagerDevice::createBuffer(uint32_t rate, uint32_t samples, uint32_t channels)
{
    if (channels < 1 || channels > 2) {
        QX_REPORT("av::SoundBufferDevice::create", "channels>=1 && channels<=2", "");
        return nullptr;
    }
    // A short ring is only reported and the buffer is still made: 5000 samples draw the report,
    // 5001 do not.
    if (samples <= 5000)
        QX_REPORT("av::SoundBufferDevice::create", "samplesInBuffer>5000", "");
    auto* buffer = new SoundBufferDevice(*_device, rate, samples, channels);
    // The device had no source to give. The buffer is destroyed, so the caller gets either one
    // that can play or null.
    if (!buffer->valid()) {
        delete buffer;
        return nullptr;
    }
    return buffer;
}

// The base class has a virtual destructor, so the device buffer stops and returns its source here.
// Buffers refer to the device, so they have to be released before the manager that owns it.
void SoundManagerDevice::releaseBuffer(SoundBuffer* buffer) { delete buffer; }

SoundManagerDevice* createSoundManager()
{
    if (manager != nullptr) {
        QX_REPORT("av::createSoundManager", "manager==NULL", "Already initialized");
        return manager;
    }
    auto* device = new xPlatform::eSoundDevice;
    // The pointer is set only after the device has opened. A failure leaves soundManager() null,
    // and a later call can try again.
    if (!device->Open({}, 0, deviceSources)) {
        delete device;
        qx::logText(soundLogLevel, __FILE_NAME__, __LINE__, "av::SoundManagerDevice::init", logTag,
                    "Sound device create failed");
        return nullptr;
    }
    manager = new SoundManagerDevice(device, true);
    return manager;
}

SoundManagerDevice* createSoundManager(xPlatform::eSoundDevice* device)
{
    if (manager != nullptr) {
        QX_REPORT("av::createSoundManager", "manager==NULL", "Already initialized");
        // The manager in place keeps the device it has; the one passed in is not used and stays
        // with the caller.
        return manager;
    }
    manager = new SoundManagerDevice(device, false);
    return manager;
}

void releaseSoundManager()
{
    if (manager == nullptr) {
        QX_REPORT("av::SoundManagerDevice::release", "FALSE", "Not initialized");
        return;
    }
    delete manager;
    // Cleared so that soundManager() answers null and a new manager can be made.
    manager = nullptr;
}

SoundManagerDevice* soundManager() { return manager; }

} // namespace av
