// The device's sources: playing, placing and queueing.
#include <AL/al.h>

#include <cmath>

#include "platform/sound_device.h"

namespace xPlatform {

namespace {

// Passes playback, placement and queue requests for one source on to OpenAL. Without a context the
// setters do nothing and the queries answer false or 0. A source plays either one buffer given by
// SetBuffer or a stream, where Queue adds filled buffers and Unqueue hands back the played ones
// for refilling.
ALint State(uint32_t source)
{
    // This value stays if the query fails, so the source then counts as neither playing nor
    // paused.
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

void eSoundDevice::SetBuffer(uint32_t source, uint32_t buffer)
{
    if (!context_)
        return;
    // OpenAL refuses to change the buffer of a playing or paused source. Buffer 0 detaches what
    // was there.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
}

void eSoundDevice::Play(uint32_t source)
{
    if (context_)
        alSourcePlay(source);
}

void eSoundDevice::Pause(uint32_t source)
{
    if (context_)
        alSourcePause(source);
}

void eSoundDevice::Stop(uint32_t source)
{
    if (context_)
        alSourceStop(source);
}

bool eSoundDevice::Playing(uint32_t source) const { return context_ && State(source) == AL_PLAYING; }

bool eSoundDevice::Paused(uint32_t source) const { return context_ && State(source) == AL_PAUSED; }

void eSoundDevice::SetGain(uint32_t source, float gain)
{
    if (context_)
        alSourcef(source, AL_GAIN, gain);
}

void eSoundDevice::SetLooping(uint32_t source, bool loop)
{
    if (context_)
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void eSoundDevice::PlaceBeside(uint32_t source, float x)
{
    if (!context_)
        return;
    // On the unit circle in front of the listener, so that only the
    // direction counts.
    const float side = std::fmax(-1.f, std::fmin(1.f, x));
    // The position is now measured from the listener, so moving or turning the listener does not
    // shift the sound.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    // An x of 0.6 gives (0.6, 0, -0.8), at distance 1. The clamp keeps the root's argument from
    // going negative: an x of 3 counts as 1, fully to the right.
    alSource3f(source, AL_POSITION, side, 0.f, -std::sqrt(1.f - side * side));
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.f);
    alSourcef(source, AL_REFERENCE_DISTANCE, 1.f);
}

void eSoundDevice::PlaceInWorld(uint32_t source, const float position[3])
{
    if (!context_)
        return;
    // The rolloff of 0 that PlaceBeside sets stays on the source, so distance does not fade it
    // until SetDistances is called.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSourcefv(source, AL_POSITION, position);
}

void eSoundDevice::SetDistances(uint32_t source, float reference, float maximum, float rolloff)
{
    if (!context_)
        return;
    alSourcef(source, AL_REFERENCE_DISTANCE, reference);
    alSourcef(source, AL_MAX_DISTANCE, maximum);
    alSourcef(source, AL_ROLLOFF_FACTOR, rolloff);
}

uint32_t eSoundDevice::ByteOffset(uint32_t source) const
{
    ALint offset = 0;
    if (context_)
        alGetSourcei(source, AL_BYTE_OFFSET, &offset);
    return offset > 0 ? uint32_t(offset) : 0;
}

float eSoundDevice::SecondOffset(uint32_t source) const
{
    ALfloat offset = 0;
    if (context_)
        alGetSourcef(source, AL_SEC_OFFSET, &offset);
    return offset;
}

void eSoundDevice::Queue(uint32_t source, uint32_t buffer)
{
    if (!context_)
        return;
    ALuint id = buffer;
    alSourceQueueBuffers(source, 1, &id);
}

uint32_t eSoundDevice::Unqueue(uint32_t source)
{
    if (!context_)
        return 0;
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    // Unqueueing a buffer that has not finished is an OpenAL error. The 0 lets a caller repeat the
    // call until nothing is left to take back.
    if (processed <= 0)
        return 0;
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    return buffer;
}

int eSoundDevice::Queued(uint32_t source) const
{
    // Played buffers count too until Unqueue removes them.
    ALint queued = 0;
    if (context_)
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    return queued;
}

}  // namespace xPlatform
