#pragma once
// The sound output below the engine: a mixer of voices that play sound data
// in memory, and of streams that play media files. This output is headless:
// nothing is heard, and every start, end, pause, volume and loop change is
// recorded, so that tests and a run without a sound device see what the
// engine sent.
//
//     xPlatform::eSoundOutput output;
//     output.Open(nullptr, 16, 44100);
//     eSoundOutput::eHandle data = output.CreateData();
//     output.LoadWave(data, bytes.data(), bytes.size());
//     eSoundOutput::eHandle voice = output.AllocVoice();
//     output.SetVoiceData(voice, data);
//     output.StartVoice(voice);
//     output.Calls().back();   // {eCall::voiceStart, voice, 0, 0}
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/platform_api.h"

namespace xPlatform {

class PLATFORM_API eSoundOutput {
public:
    // Data, voice and stream handles; 0 is none.
    using eHandle = uintptr_t;

    // One recorded change of a voice or a stream.
    struct eCall {
        enum eOp : uint8_t {
            voiceStart,
            voiceEnd,
            voiceVolume,   // left, right
            voiceLoop,     // left: 1 loops
            streamStart,
            streamPause,   // left: 1 pauses, 0 resumes
            streamVolume,  // left, right
            streamLoop,    // left: 1 loops
        };
        eOp op;
        eHandle handle;
        float left = 0;
        float right = 0;

        bool operator==(const eCall&) const = default;
    };

    struct eVoice {
        eHandle data = 0;
        bool playing = false;
        bool loop = false;
        float left = 1, right = 1;
        float minDistance = 1, maxDistance = 1e38f;
        float position[3] = {0, 0, 0};
    };

    struct eStream {
        std::string name;
        bool playing = false;
        bool paused = false;
        bool loop = false;
        float left = 1, right = 1;
        int32_t offset = 0;
    };

    eSoundOutput() = default;
    eSoundOutput(const eSoundOutput&) = delete;
    eSoundOutput& operator=(const eSoundOutput&) = delete;
    ~eSoundOutput();

    // Opens the device; the speaker layout may be null (the system's own).
    bool Open(const char* speakers, int bits, int frequency);
    // Closes the device: every voice, stream and data record goes.
    void Close();
    bool IsOpen() const { return open_; }
    // Names the open device and its set-up; empty while none is open.
    const std::string& AdapterName() const { return adapter_; }

    // How many voices the device mixes at once; 0 (the default) does not
    // tell and sets no limit.
    int MaxVoices() const { return maxVoices_; }
    void SetMaxVoices(int count) { maxVoices_ = count; }

    // Sound data: a record created empty, then filled from a WAV image.
    eHandle CreateData();
    void FreeData(eHandle data);
    // Parses the image and keeps its samples; false (the record left empty)
    // when it is no PCM WAV image or its chunks run past its end.
    bool LoadWave(eHandle data, const void* bytes, size_t size);
    // Length in samples; 0 for an empty or unknown record.
    uint32_t DataLength(eHandle data) const;

    // Voices; every call but AllocVoice ignores a handle it did not give.
    eHandle AllocVoice();
    void ReleaseVoice(eHandle voice);
    void SetVoiceData(eHandle voice, eHandle data);
    void StartVoice(eHandle voice);
    void EndVoice(eHandle voice);
    void SetVoiceVolume(eHandle voice, float left, float right);
    void SetVoiceLoop(eHandle voice, bool loop);
    void SetVoiceDistances(eHandle voice, float minDistance, float maxDistance);
    void SetVoicePosition(eHandle voice, float x, float y, float z);
    bool VoicePlaying(eHandle voice) const;
    // The voice's state; null for a handle it did not give.
    const eVoice* Voice(eHandle voice) const;
    size_t VoiceCount() const { return voices_.size(); }

    // Streams of a media resource, by name.
    eHandle OpenStream(const std::string& name);
    void CloseStream(eHandle stream);
    void StartStream(eHandle stream);
    void PauseStream(eHandle stream, bool pause);
    void SetStreamLoop(eHandle stream, bool loop);
    void SetStreamVolume(eHandle stream, float left, float right);
    void SetStreamOffset(eHandle stream, int32_t offset);
    bool StreamPlaying(eHandle stream) const;
    int32_t StreamOffset(eHandle stream) const;
    const eStream* Stream(eHandle stream) const;
    size_t StreamCount() const { return streams_.size(); }

    // The listener and the global 3D factors, as last set.
    float listener[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};  // position, face, up
    float distanceFactor = 1;
    float rolloffFactor = 1;

    // Every recorded change, in order.
    const std::vector<eCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    struct eData {
        std::vector<uint8_t> samples;
        uint32_t length = 0;
    };

    eVoice* FindVoice(eHandle voice) { return const_cast<eVoice*>(Voice(voice)); }
    eStream* FindStream(eHandle stream) { return const_cast<eStream*>(Stream(stream)); }
    PLATFORM_LOCAL void Record(eCall::eOp op, eHandle handle, float left = 0, float right = 0);

    bool open_ = false;
    std::string adapter_;
    int maxVoices_ = 0;
    eHandle next_ = 1;
    std::map<eHandle, eData> data_;
    std::map<eHandle, eVoice> voices_;
    std::map<eHandle, eStream> streams_;
    std::vector<eCall> calls_;
};

}  // namespace xPlatform
