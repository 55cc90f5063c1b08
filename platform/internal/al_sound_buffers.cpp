// The device's buffers of PCM, and the sources it makes for streams.
#include <AL/al.h>

#include <cstdint>
#include <vector>

#include "platform/sound_device.h"

namespace xPlatform {

namespace {

// Makes, fills and frees buffers and the sources handed out after the open, and keeps their names
// in the device's lists. MakeBuffer generates a name, lists it and fills it through FillBuffer,
// and FreeBuffer takes it back when the fill fails. A name is deleted only when Forget finds it in
// its list, so freeing one twice, or one from elsewhere, does nothing.
ALenum BufferFormat(const ePcmFormat& format)
{
    if (format.channels == 1)
        return format.bits == 8 ? AL_FORMAT_MONO8 : format.bits == 16 ? AL_FORMAT_MONO16 : AL_NONE;
    if (format.channels == 2)
        return format.bits == 8 ? AL_FORMAT_STEREO8 : format.bits == 16 ? AL_FORMAT_STEREO16 : AL_NONE;
    return AL_NONE;
}

// One new name from the generator; 0 when the library has none left.
ALuint Generate(void (*generate)(ALsizei, ALuint*))
{
    ALuint name = 0;
    // OpenAL keeps an error until it is read, so one left by an earlier call would be blamed on
    // the generator below.
    alGetError();
    generate(1, &name);
    return alGetError() == AL_NO_ERROR ? name : 0;
}

// Takes the name out of the list; false when it is not there.
bool Forget(std::vector<uint32_t>& names, uint32_t name)
{
    for (uint32_t& kept : names) {
        if (kept == name) {
            // The last name fills the gap, so the order is not kept: {5, 7, 9} without 5 becomes
            // {9, 7}.
            kept = names.back();
            names.pop_back();
            return true;
        }
    }
    return false;
}

}  // namespace

uint32_t eSoundDevice::MakeSource()
{
    const ALuint source = context_ ? Generate(alGenSources) : 0;
    if (source != 0)
        extraSources_.push_back(source);
    return source;
}

void eSoundDevice::FreeSource(uint32_t source)
{
    if (!context_ || !Forget(extraSources_, source))
        return;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
}

uint32_t eSoundDevice::MakeBuffer(const ePcmFormat& format, const void* pcm, size_t bytes)
{
    if (!context_ || BufferFormat(format) == AL_NONE)
        return 0;
    const ALuint buffer = Generate(alGenBuffers);
    if (buffer == 0)
        return 0;
    // Listed before the fill, because FreeBuffer deletes only what it finds in the list.
    buffers_.push_back(buffer);
    if (!FillBuffer(buffer, format, pcm, bytes)) {
        FreeBuffer(buffer);
        return 0;
    }
    return buffer;
}

bool eSoundDevice::FillBuffer(uint32_t buffer, const ePcmFormat& format, const void* pcm, size_t bytes)
{
    const ALenum kind = BufferFormat(format);
    // The size is passed on as a signed 32-bit ALsizei, which a larger count would not fit.
    if (!context_ || kind == AL_NONE || bytes > size_t(INT32_MAX))
        return false;
    alGetError();
    alBufferData(buffer, kind, pcm, static_cast<ALsizei>(bytes), format.rate);
    return alGetError() == AL_NO_ERROR;
}

void eSoundDevice::FreeBuffer(uint32_t buffer)
{
    if (context_ && buffer != 0 && Forget(buffers_, buffer))
        alDeleteBuffers(1, &buffer);
}

}  // namespace xPlatform
