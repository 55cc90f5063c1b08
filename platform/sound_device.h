#pragma once
// The sound output heard through the machine's device (OpenAL Soft): a
// mixer of sources that play buffers of PCM, one at a time or queued, 2D
// beside the listener or placed in 3D. A test opens the loopback device
// instead, whose mix it renders itself, as fast as it likes.
//
//     xPlatform::eSoundDevice device;
//     device.OpenLoopback(44100);
//     uint32_t buffer = device.MakeBuffer(format, pcm, bytes);
//     uint32_t source = device.Sources()[0];
//     device.SetBuffer(source, buffer);
//     device.Play(source);
//     device.Render(mix.data(), 44100);   // one second, stereo floats
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform_api.h"
#include "platform/sound_wave.h"

namespace xPlatform {

class PLATFORM_API eSoundDevice {
public:
    // What the output is asked for: a channel count (0: the system's own),
    // and whether to render for headphones.
    struct eLayout {
        int channels = 0;
        bool headphones = false;
    };

    eSoundDevice() = default;
    eSoundDevice(const eSoundDevice&) = delete;
    eSoundDevice& operator=(const eSoundDevice&) = delete;
    ~eSoundDevice() { Close(); }

    // Opens the default device at the frequency (<= 0: the device's own)
    // and makes up to maxSources sources; false with LastError when none.
    bool Open(const eLayout& layout, int frequency, int maxSources);
    // Opens the loopback device: stereo 32-bit floats, rendered by Render.
    bool OpenLoopback(int frequency, int maxSources);
    // Frees every source and buffer and closes the device; harmless when
    // nothing is open.
    void Close();
    bool IsOpen() const { return device_ != nullptr; }
    // The device's name and output format; empty while none is open.
    const std::string& Describe() const { return describe_; }
    const std::string& LastError() const { return error_; }
    int Frequency() const { return frequency_; }
    // The sources made at the open.
    const std::vector<uint32_t>& Sources() const { return sources_; }
    // A source of its own beyond those, for a stream; 0 when none is left.
    uint32_t MakeSource();
    void FreeSource(uint32_t source);
    // Loopback only: mixes frames of stereo floats into out.
    void Render(float* out, int frames);

    // The listener.
    void SetListener(const float position[3], const float face[3], const float up[3]);

    // PCM buffers (8- or 16-bit, mono or stereo); 0 when refused.
    uint32_t MakeBuffer(const ePcmFormat& format, const void* pcm, size_t bytes);
    // Refills a buffer that no source holds.
    bool FillBuffer(uint32_t buffer, const ePcmFormat& format, const void* pcm, size_t bytes);
    void FreeBuffer(uint32_t buffer);

    // Sources: one buffer, or a queue of them.
    void SetBuffer(uint32_t source, uint32_t buffer);  // 0 detaches
    void Play(uint32_t source);
    void Pause(uint32_t source);
    void Stop(uint32_t source);
    bool Playing(uint32_t source) const;
    bool Paused(uint32_t source) const;
    void SetGain(uint32_t source, float gain);
    void SetLooping(uint32_t source, bool loop);
    // Beside the listener: x from -1 (left) to 1 (right), no fall-off.
    void PlaceBeside(uint32_t source, float x);
    // In the world, falling off by the inverse clamped distance model.
    void PlaceInWorld(uint32_t source, const float position[3]);
    void SetDistances(uint32_t source, float reference, float maximum, float rolloff);
    // Play position of the source's buffer in bytes and in seconds.
    uint32_t ByteOffset(uint32_t source) const;
    float SecondOffset(uint32_t source) const;
    // Queueing; Unqueue gives back a played buffer, or 0.
    void Queue(uint32_t source, uint32_t buffer);
    uint32_t Unqueue(uint32_t source);
    int Queued(uint32_t source) const;

private:
    PLATFORM_LOCAL bool Finish(int maxSources);

    void* device_ = nullptr;   // the device
    void* context_ = nullptr;  // its context
    bool loopback_ = false;
    int frequency_ = 0;
    std::vector<uint32_t> sources_;
    std::vector<uint32_t> extraSources_;
    std::vector<uint32_t> buffers_;
    std::string describe_;
    std::string error_;
};

}  // namespace xPlatform
