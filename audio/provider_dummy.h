/*
 * Answers the provider operations without a device and without keeping any state. Commands do
 * nothing, and queries return the value that means none, such as a 0 handle, false or a zero
 * length. A caller that checks its handle stops there: eMusicSample::Open returns false when
 * OpenStream gives 0. Init is defined in library.cpp, beside the instance that SetProvider falls
 * back to.
 */
#pragma once
// The silent provider: current from start-up until a back-end installs
// its own, and for good without one. Its Init succeeds but raises
// snd_disable, so the managers skip sound work; it makes no handles.
#include "audio/provider.h"

namespace xAudio {

// Each pure operation added to eProvider needs an override here too, or the instance in
// library.cpp no longer compiles.
class AUDIO_API eProviderDummy : public eProvider {
public:
    const char* LastError() override { return ""; }
    const char* AdapterName() override { return "dummy"; }
    void EnumSpeakerTypes(strings&) override {}
    bool Init(void* reserved, const char* speakers, int bits, int frequency) override;
    void Shutdown() override {}
    void SetDistanceFactor(float) override {}
    void SetRolloffFactor(float) override {}
    // By the provider's contract 0 means that the device does not tell, not that it has no voices.
    int MaxSamples() override { return 0; }
    void SetListenerOrientation(const Vec3&, const Vec3&) override {}
    void SetListenerPosition(const Vec3&) override {}

    eSoundData CreateSoundData() override { return 0; }
    void FreeSoundData(eSoundData) override {}
    bool LoadWav(eSoundData, xIo::eStream&) override { return false; }
    uint32_t SoundDataLength(eSoundData) override { return 0; }

    eSampleHandle AllocSample() override { return 0; }
    void ReleaseSample(eSampleHandle) override {}
    void SetSampleData(eSampleHandle, eSoundData) override {}
    void StartSample(eSampleHandle) override {}
    void EndSample(eSampleHandle) override {}
    void SetSampleVolume(eSampleHandle, float, float) override {}
    void SetSampleLoop(eSampleHandle, bool) override {}
    void SetSampleDistances(eSampleHandle, float, float) override {}
    void SetSample3DPosition(eSampleHandle, const Vec3&) override {}
    bool IsSamplePlaying(eSampleHandle) override { return false; }
    uint32_t SampleOffset(eSampleHandle) override { return 0; }
    float SampleTime(eSampleHandle) override { return 0; }

    eStreamHandle OpenBufferedStream(const void*, int, int, const char*) override { return 0; }
    eStreamHandle OpenStream(const char*) override { return 0; }
    void CloseStream(eStreamHandle) override {}
    bool StreamBufferReady(eStreamHandle) override { return false; }
    int FeedStream(eStreamHandle, const void*, int) override { return 0; }
    void StartStream(eStreamHandle) override {}
    void PauseStream(eStreamHandle, bool) override {}
    void SetStreamLoop(eStreamHandle, bool) override {}
    void SetStreamVolume(eStreamHandle, float, float) override {}
    // Update takes false as the end of a piece that does not loop, so one still holding a stream
    // when this provider becomes current ends at its next quant.
    bool IsStreamPlaying(eStreamHandle) override { return false; }
    void SetStreamOffset(eStreamHandle, int) override {}
    // Suspend would save this 0 as the place to resume from, so pieces must be suspended before
    // this provider replaces another.
    int StreamOffset(eStreamHandle) override { return 0; }
    float StreamTime(eStreamHandle) override { return 0; }
};

}  // namespace xAudio
