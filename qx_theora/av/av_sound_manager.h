#pragma once
// The module's sound manager: the sound device its tracks play through, and
// the buffers it makes on it. One exists at a time.
//
//     av::SoundManagerDevice* sound = av::createSoundManager();   // null: no device
//     av::SoundBuffer* buffer = sound->createBuffer(44100, 13230, 2);
//     ...
//     sound->releaseBuffer(buffer);
//     av::releaseSoundManager();
#include <cstdint>
#include <memory>

#include "qx_theora/av/av_sound_buffer.h"

namespace xPlatform {
class eSoundDevice;
}

namespace av {

class SoundManagerDevice {
public:
    // Over a device that is open already; owned says whether the manager
    // closes it when it goes.
    SoundManagerDevice(xPlatform::eSoundDevice* device, bool owned);
    ~SoundManagerDevice();
    SoundManagerDevice(const SoundManagerDevice&) = delete;
    SoundManagerDevice& operator=(const SoundManagerDevice&) = delete;

    // A streaming buffer of samples frames of 16-bit sound; null when the
    // channels are not 1 or 2 or the device has no source left.
    SoundBuffer* createBuffer(uint32_t rate, uint32_t samples, uint32_t channels);
    // Destroys a buffer this manager made (null is ignored).
    void releaseBuffer(SoundBuffer* buffer);

    xPlatform::eSoundDevice& device() { return *_device; }

private:
    xPlatform::eSoundDevice* _device;
    bool _owned;
};

// Opens the default sound device and makes the module's manager; null, with
// "Sound device create failed" in the log, when no device opens. With a
// manager in place already that is reported and the manager answered.
SoundManagerDevice* createSoundManager();
// The same over a device the caller opened and keeps (a test's loopback).
SoundManagerDevice* createSoundManager(xPlatform::eSoundDevice* device);
// Destroys the module's manager ("Not initialized" when there is none).
void releaseSoundManager();
// The module's manager, or null.
SoundManagerDevice* soundManager();

} // namespace av
