#pragma once
// The audio provider over the platform's sound device (OpenAL Soft): sound
// data decoded from WAV images, sources as voices, file streams of Ogg,
// MP3 and WAV resources decoded into a short queue that the main thread
// refills, and fed streams of two buffers. The module installs one over the
// default device; a test makes its own over the loopback device and renders
// the mix itself.
//
//     xAudio::eProviderOpenAL provider(xAudio::eProviderOpenAL::eOutput::loopback);
//     xAudio::SetProvider(&provider);
//     provider.Init(nullptr, nullptr, 16, 44100);
//     provider.Render(mix.data(), 4410);   // stereo floats; streams refilled first
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "audio/provider.h"
#include "base/event.h"
#include "platform/sound_device.h"

namespace xAudio {

namespace xOpenAL {
struct eSoundData;
struct eSample;
struct eStream;
}  // namespace xOpenAL

class eProviderOpenAL : public eProvider, public eEventable {
public:
    enum class eOutput { device, loopback };

    // The most voices Init makes.
    static constexpr int kMaxSources = 64;

    explicit eProviderOpenAL(eOutput output = eOutput::device);
    ~eProviderOpenAL() override;

    // Refills the file streams on every application quant (event 10018).
    void HandleEvent(eEvent& event) override;
    // Refills every file stream's queue from its file.
    void Pump();
    // Loopback only: refills the streams, then mixes frames of stereo floats.
    void Render(float* out, int frames);
    const xPlatform::eSoundDevice& Device() const { return device_; }

    const char* LastError() override;
    const char* AdapterName() override;
    void EnumSpeakerTypes(strings& layouts) override;
    bool Init(void* reserved, const char* speakers, int bits, int frequency) override;
    void Shutdown() override;
    void SetDistanceFactor(float factor) override { distanceFactor_ = factor; }
    void SetRolloffFactor(float factor) override;
    int MaxSamples() override { return static_cast<int>(device_.Sources().size()); }
    void SetListenerOrientation(const Vec3& face, const Vec3& up) override;
    void SetListenerPosition(const Vec3& position) override;

    eSoundData CreateSoundData() override;
    void FreeSoundData(eSoundData data) override;
    bool LoadWav(eSoundData data, xIo::eStream& stream) override;
    uint32_t SoundDataLength(eSoundData data) override;

    eSampleHandle AllocSample() override;
    void ReleaseSample(eSampleHandle sample) override;
    void SetSampleData(eSampleHandle sample, eSoundData data) override;
    void StartSample(eSampleHandle sample) override;
    void EndSample(eSampleHandle sample) override;
    void SetSampleVolume(eSampleHandle sample, float left, float right) override;
    void SetSampleLoop(eSampleHandle sample, bool loop) override;
    void SetSampleDistances(eSampleHandle sample, float minDistance, float maxDistance) override;
    void SetSample3DPosition(eSampleHandle sample, const Vec3& position) override;
    bool IsSamplePlaying(eSampleHandle sample) override;
    uint32_t SampleOffset(eSampleHandle sample) override;
    float SampleTime(eSampleHandle sample) override;

    eStreamHandle OpenBufferedStream(const void* first, int count, int bufferSize, const char* type) override;
    eStreamHandle OpenStream(const char* name) override;
    void CloseStream(eStreamHandle stream) override;
    bool StreamBufferReady(eStreamHandle stream) override;
    int FeedStream(eStreamHandle stream, const void* bytes, int count) override;
    void StartStream(eStreamHandle stream) override;
    void PauseStream(eStreamHandle stream, bool pause) override;
    void SetStreamLoop(eStreamHandle stream, bool loop) override;
    void SetStreamVolume(eStreamHandle stream, float left, float right) override;
    bool IsStreamPlaying(eStreamHandle stream) override;
    void SetStreamOffset(eStreamHandle stream, int offset) override;
    int StreamOffset(eStreamHandle stream) override;
    float StreamTime(eStreamHandle stream) override;

private:
    xOpenAL::eSoundData* Data(eSoundData data);
    xOpenAL::eSample* Sample(eSampleHandle sample);
    xOpenAL::eStream* Stream(eStreamHandle stream);
    // A source nobody plays on, or 0.
    uint32_t TakeSource();
    void GiveSource(uint32_t source);
    // A fed stream's clock: its buffers played out, and the time since the
    // latest feed.
    float FedStreamTime(const xOpenAL::eStream& stream) const;
    // Where a sample's source is heard from, by its balance or its place.
    void Place(xOpenAL::eSample& sample);

    eOutput output_;
    xPlatform::eSoundDevice device_;
    std::vector<uint32_t> freeSources_;
    // The listener as last set; the device's own start.
    Vec3 listenerPosition_{ZERO_VALUE};
    Vec3 listenerFace_{0, 0, -1};
    Vec3 listenerUp_{0, 1, 0};
    // Kept for the callers; the device works in world units as they come.
    float distanceFactor_ = 1;
    float rolloff_ = 1;
    uintptr_t next_ = 1;
    std::map<uintptr_t, std::unique_ptr<xOpenAL::eSoundData>> data_;
    std::map<uintptr_t, std::unique_ptr<xOpenAL::eSample>> samples_;
    std::map<uintptr_t, std::unique_ptr<xOpenAL::eStream>> streams_;
};

// The repository name a file stream reads: lower-cased, "\" turned to "/".
string StreamResourceName(const char* name);

}  // namespace xAudio
