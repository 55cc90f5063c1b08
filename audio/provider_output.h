/*
 * Adapts the engine's provider interface to one output object held by value. Nearly every override
 * is a plain forward: samples become the output's voices, while sound data and streams keep their
 * names. Handles pass through unchanged in both directions, so the output alone decides what they
 * refer to. A caller opens the output with Init, creates data and fills it through LoadWav, then
 * allocates a voice, gives it the data and starts it. Queries with nothing behind them answer with
 * a constant.
 */
#pragma once
// The provider over the platform's sound output: the headless output
// records what the engine plays, for tests and for a run without a sound
// device. Fed streams are not offered (OpenBufferedStream makes none).
//
//     xAudio::eProviderOutput output;
//     xAudio::SetProvider(&output);
//     ...
//     output.Output().Calls();    // every start, end, pause, volume
//     xAudio::SetProvider(nullptr);
#include "audio/provider.h"
#include "platform/sound_output.h"

namespace xAudio {

class AUDIO_API eProviderOutput : public eProvider {
public:
    // This is the same object the overrides act on, so changes made through the reference show up
    // in the engine's next calls. The reference must not outlive the provider.
    xPlatform::eSoundOutput& Output() { return output_; }

    // Failures carry no text here; they show in return values, such as false from Init or LoadWav.
    const char* LastError() override { return ""; }
    // The output's adapter text; null while no device is open.
    const char* AdapterName() override;
    void EnumSpeakerTypes(strings& layouts) override;
    bool Init(void* reserved, const char* speakers, int bits, int frequency) override;
    void Shutdown() override { output_.Close(); }
    // The factor is stored in the output; no voice is updated by this call.
    void SetDistanceFactor(float factor) override { output_.distanceFactor = factor; }
    void SetRolloffFactor(float factor) override { output_.rolloffFactor = factor; }
    // FillVoicePool limits the positional pool by this number: 32 voices allow at most 28 in the
    // pool.
    int MaxSamples() override { return output_.MaxVoices(); }
    void SetListenerOrientation(const Vec3& face, const Vec3& up) override;
    void SetListenerPosition(const Vec3& position) override;

    eSoundData CreateSoundData() override { return output_.CreateData(); }
    void FreeSoundData(eSoundData data) override { output_.FreeData(data); }
    bool LoadWav(eSoundData data, xIo::eStream& stream) override;
    uint32_t SoundDataLength(eSoundData data) override { return output_.DataLength(data); }

    eSampleHandle AllocSample() override { return output_.AllocVoice(); }
    void ReleaseSample(eSampleHandle sample) override { output_.ReleaseVoice(sample); }
    void SetSampleData(eSampleHandle sample, eSoundData data) override { output_.SetVoiceData(sample, data); }
    void StartSample(eSampleHandle sample) override { output_.StartVoice(sample); }
    void EndSample(eSampleHandle sample) override { output_.EndVoice(sample); }
    void SetSampleVolume(eSampleHandle sample, float left, float right) override;
    void SetSampleLoop(eSampleHandle sample, bool loop) override { output_.SetVoiceLoop(sample, loop); }
    void SetSampleDistances(eSampleHandle sample, float minDistance, float maxDistance) override;
    void SetSample3DPosition(eSampleHandle sample, const Vec3& position) override;
    bool IsSamplePlaying(eSampleHandle sample) override { return output_.VoicePlaying(sample); }
    // Constant, as is SampleTime, so eBuffer's MixingPosition and MixingPositionMs stay 0 over
    // this provider even while the voice plays. Use IsSamplePlaying to learn whether a sound has
    // ended.
    uint32_t SampleOffset(eSampleHandle) override { return 0; }
    float SampleTime(eSampleHandle) override { return 0; }

    // The calls for fed streams agree with each other: no handle is made, no buffer becomes ready
    // and FeedStream takes 0 bytes. A loop that waits for one of them to progress would not end.
    eStreamHandle OpenBufferedStream(const void*, int, int, const char*) override { return 0; }
    // A null name is passed on as an empty one, so the output does not receive null from here.
    eStreamHandle OpenStream(const char* name) override { return output_.OpenStream(name ? name : ""); }
    void CloseStream(eStreamHandle stream) override { output_.CloseStream(stream); }
    bool StreamBufferReady(eStreamHandle) override { return false; }
    int FeedStream(eStreamHandle, const void*, int) override { return 0; }
    void StartStream(eStreamHandle stream) override { output_.StartStream(stream); }
    void PauseStream(eStreamHandle stream, bool pause) override { output_.PauseStream(stream, pause); }
    void SetStreamLoop(eStreamHandle stream, bool loop) override { output_.SetStreamLoop(stream, loop); }
    void SetStreamVolume(eStreamHandle stream, float left, float right) override;
    bool IsStreamPlaying(eStreamHandle stream) override { return output_.StreamPlaying(stream); }
    void SetStreamOffset(eStreamHandle stream, int offset) override { output_.SetStreamOffset(stream, offset); }
    int StreamOffset(eStreamHandle stream) override { return output_.StreamOffset(stream); }
    float StreamTime(eStreamHandle) override { return 0; }

private:
    xPlatform::eSoundOutput output_;
};

}  // namespace xAudio
