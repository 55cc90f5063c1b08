// The headless sound output: voices, data and streams in memory, every
// change recorded.
#include "platform/sound_output.h"

#include "platform/sound_wave.h"

namespace xPlatform {

// Keeps the state a mixer would hold in maps of data, voices and streams, and plays nothing.
// Handles come from one shared counter, and the create calls give 0 until Open has run. A voice
// names its data by handle, so reloading that data needs no new link. Voice setters find the
// voice, change its state and, for starts, ends, volumes and loops, append to the call log.
eSoundOutput::~eSoundOutput() = default;

bool eSoundOutput::Open(const char* speakers, int bits, int frequency)
{
    Close();
    open_ = true;
    adapter_ = "headless " + std::string(speakers ? speakers : "system") + ", " + std::to_string(bits) + " bits, " +
               std::to_string(frequency) + " Hz";
    return true;
}

// The call log, the voice limit and the handle counter survive, so a handle from before a reopen
// does not name a new record.
void eSoundOutput::Close()
{
    open_ = false;
    adapter_.clear();
    data_.clear();
    voices_.clear();
    streams_.clear();
}

eSoundOutput::eHandle eSoundOutput::CreateData()
{
    if (!open_)
        return 0;
    const eHandle handle = next_++;
    data_[handle];
    return handle;
}

void eSoundOutput::FreeData(eHandle data)
{
    data_.erase(data);
    // Voices hold only the handle, so those that used this data are detached here; their playing
    // flag stays as it was.
    for (auto& [handle, voice] : voices_)
        if (voice.data == data)
            voice.data = 0;
}

bool eSoundOutput::LoadWave(eHandle data, const void* bytes, size_t size)
{
    auto found = data_.find(data);
    if (found == data_.end())
        return false;
    // Emptied before parsing, so a failed load also drops what an earlier one stored.
    found->second = eData();
    eWave wave;
    if (!ReadWave(bytes, size, &wave))
        return false;
    // ReadWave points into the caller's image, hence the copy. The length counts frames: 10 data
    // bytes of 16-bit stereo give 2 frames, and 8 bytes are kept.
    found->second.samples.assign(wave.samples, wave.samples + wave.bytes);
    found->second.length = wave.frames;
    return true;
}

uint32_t eSoundOutput::DataLength(eHandle data) const
{
    auto found = data_.find(data);
    return found == data_.end() ? 0 : found->second.length;
}

eSoundOutput::eHandle eSoundOutput::AllocVoice()
{
    // Counts allocated voices, playing or not: with a limit of 2, a third call gives 0 until one
    // is released.
    if (!open_ || (maxVoices_ > 0 && voices_.size() >= size_t(maxVoices_)))
        return 0;
    const eHandle handle = next_++;
    voices_[handle];
    return handle;
}

void eSoundOutput::ReleaseVoice(eHandle voice) { voices_.erase(voice); }

void eSoundOutput::SetVoiceData(eHandle voice, eHandle data)
{
    if (eVoice* v = FindVoice(voice))
        v->data = data_.count(data) ? data : 0;
}

void eSoundOutput::StartVoice(eHandle voice)
{
    if (eVoice* v = FindVoice(voice)) {
        v->playing = true;
        Record(eCall::voiceStart, voice);
    }
}

void eSoundOutput::EndVoice(eHandle voice)
{
    if (eVoice* v = FindVoice(voice)) {
        v->playing = false;
        Record(eCall::voiceEnd, voice);
    }
}

void eSoundOutput::SetVoiceVolume(eHandle voice, float left, float right)
{
    if (eVoice* v = FindVoice(voice)) {
        v->left = left;
        v->right = right;
        Record(eCall::voiceVolume, voice, left, right);
    }
}

void eSoundOutput::SetVoiceLoop(eHandle voice, bool loop)
{
    if (eVoice* v = FindVoice(voice)) {
        v->loop = loop;
        Record(eCall::voiceLoop, voice, loop ? 1.f : 0.f);
    }
}

void eSoundOutput::SetVoiceDistances(eHandle voice, float minDistance, float maxDistance)
{
    if (eVoice* v = FindVoice(voice)) {
        v->minDistance = minDistance;
        v->maxDistance = maxDistance;
    }
}

void eSoundOutput::SetVoicePosition(eHandle voice, float x, float y, float z)
{
    if (eVoice* v = FindVoice(voice)) {
        v->position[0] = x;
        v->position[1] = y;
        v->position[2] = z;
    }
}

bool eSoundOutput::VoicePlaying(eHandle voice) const
{
    const eVoice* v = Voice(voice);
    return v && v->playing;
}

const eSoundOutput::eVoice* eSoundOutput::Voice(eHandle voice) const
{
    // std::map keeps its nodes in place, so the pointer holds until this voice is released or the
    // output closes.
    auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

void eSoundOutput::Record(eCall::eOp op, eHandle handle, float left, float right)
{
    calls_.push_back({op, handle, left, right});
}

}  // namespace xPlatform
