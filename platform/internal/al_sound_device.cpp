// The sound device over OpenAL Soft: the default device or the loopback
// one, with the sources made at the open.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>

#include "platform/sound_device.h"

namespace xPlatform {

namespace {

// Opens either the default playback device or a loopback one that the caller renders from, then
// holds its context and its pool of sources. Both opens start with Close and end in Finish, which
// makes the context current and the sources, or undoes the open and leaves the reason in error_.
// Render works on the loopback device only.
ALCdevice* Device(void* device) { return static_cast<ALCdevice*>(device); }

// The loopback device's channel configuration for a channel count.
ALCint LoopbackChannels(int channels)
{
    switch (channels) {
    case 1: return ALC_MONO_SOFT;
    case 4: return ALC_QUAD_SOFT;
    case 6: return ALC_5POINT1_SOFT;
    case 7: return ALC_6POINT1_SOFT;
    case 8: return ALC_7POINT1_SOFT;
    // Two channels, the count OpenLoopback passes, land here with every count not listed.
    default: return ALC_STEREO_SOFT;
    }
}

}  // namespace

bool eSoundDevice::Open(const eLayout& layout, int frequency, int maxSources)
{
    Close();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error_ = "no sound device can be opened";
        return false;
    }
    device_ = device;
    // The channel count of a playback device is the system's to choose;
    // headphones ask for head-related rendering.
    std::vector<ALCint> attributes;
    // With 0 or less no rate is asked for and the device picks its own; Finish reads back what it
    // became.
    if (frequency > 0)
        attributes.insert(attributes.end(), {ALC_FREQUENCY, frequency});
    if (layout.headphones && alcIsExtensionPresent(device, "ALC_SOFT_HRTF"))
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_TRUE});
    // OpenAL reads the list in pairs up to a 0, so this must stay the last entry.
    attributes.push_back(0);
    // A null context is not checked here: Finish turns it into the error and the clean-up.
    context_ = alcCreateContext(device, attributes.data());
    return Finish(maxSources);
}

bool eSoundDevice::OpenLoopback(int frequency, int maxSources)
{
    Close();
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") || !open) {
        error_ = "the loopback device is not offered";
        return false;
    }
    ALCdevice* device = open(nullptr);
    if (!device) {
        error_ = "the loopback device cannot be opened";
        return false;
    }
    device_ = device;
    loopback_ = true;
    // A loopback device has no hardware to take a format from, so the channels, sample type and
    // rate are all given.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, LoopbackChannels(2), ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, frequency > 0 ? frequency : 44100, ALC_HRTF_SOFT, ALC_FALSE, 0};
    context_ = alcCreateContext(device, attributes);
    return Finish(maxSources);
}

bool eSoundDevice::Finish(int maxSources)
{
    if (!context_ || !alcMakeContextCurrent(static_cast<ALCcontext*>(context_))) {
        // Close leaves error_ alone, so the message outlives the clean-up.
        error_ = "the sound device refuses the output asked for";
        Close();
        return false;
    }
    ALCint frequency = 0;
    alcGetIntegerv(Device(device_), ALC_FREQUENCY, 1, &frequency);
    frequency_ = frequency;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    for (int i = 0; i < maxSources; ++i) {
        ALuint source = 0;
        alGetError();
        alGenSources(1, &source);
        // Running out of sources is no failure: the open succeeds with fewer than maxSources in
        // the pool.
        if (alGetError() != AL_NO_ERROR)
            break;
        sources_.push_back(source);
    }
    const char* name = alcGetString(Device(device_), ALC_DEVICE_SPECIFIER);
    describe_ = std::string(name ? name : "sound device") + ", " + std::to_string(frequency_) + " Hz";
    error_.clear();
    return true;
}

void eSoundDevice::Close()
{
    if (context_) {
        for (const uint32_t source : sources_) {
            alSourceStop(source);
            alSourcei(source, AL_BUFFER, 0);
        }
        // The sources go before the buffers, because OpenAL refuses to delete a buffer that a
        // source still holds.
        sources_.insert(sources_.end(), extraSources_.begin(), extraSources_.end());
        if (!sources_.empty())
            alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
        if (!buffers_.empty())
            alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
        // The order matters: a context is released before it is destroyed, and a device closes
        // only once its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context_));
    }
    if (device_)
        alcCloseDevice(Device(device_));
    sources_.clear();
    extraSources_.clear();
    buffers_.clear();
    context_ = device_ = nullptr;
    loopback_ = false;
    frequency_ = 0;
    describe_.clear();
}

void eSoundDevice::Render(float* out, int frames)
{
    static_assert(sizeof(float) == 4);
    // The loopback format is stereo float, so out needs two floats for each frame: 512 frames fill
    // 1024 floats.
    if (!loopback_ || frames <= 0)
        return;
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(Device(device_), "alcRenderSamplesSOFT"));
    if (render)
        render(Device(device_), out, frames);
}

void eSoundDevice::SetListener(const float position[3], const float face[3], const float up[3])
{
    if (!context_)
        return;
    // OpenAL takes both directions as one array, the face first and then the up vector.
    const ALfloat orientation[6] = {face[0], face[1], face[2], up[0], up[1], up[2]};
    alListenerfv(AL_POSITION, position);
    alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace xPlatform
