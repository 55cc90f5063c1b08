// Sound buffers: shared sound files and the voices they take.
#include "audio/sound_buffer.h"

#include <algorithm>
#include <memory>

#include "audio/internal/audio_settings.h"
#include "base/console.h"
#include "base/debug.h"
#include "base/string.h"
#include "io/repository.h"
#include "io/stream.h"

namespace xAudio::xSound {

namespace {

constexpr const char* kFile = "sound_buffer";
constexpr xDebug::eWhere kNoData{kFile, 30};
constexpr xDebug::eWhere kNoSample{kFile, 31};
constexpr xDebug::eWhere kNotRead{kFile, 32};

// Drops one reference and clears the caller's own pointer, which is why it is taken by reference;
// a second call then does nothing. With two sharers the first call lowers the count from 2 to 1,
// and the second reaches 0 and deletes the file.
void Release(eBuffer::eSoundFile*& file)
{
    if (file && --file->references == 0)
        delete file;
    file = nullptr;
}

// Reads the file's data from its origin.
bool Read(eBuffer::eSoundFile& file)
{
    eProvider& provider = Provider();
    // A zero handle is normal after Unload, so Reload gets new data here. If a later step fails,
    // the handle stays with the file and its destructor frees it.
    if (file.data == 0 && (file.data = provider.CreateSoundData()) == 0)
        return false;
    if (!xIo::xRepository::Exist(xIo::eName<xIo::eResourceNameTag>(file.origin)))
        return false;
    // The setting is in units of 1024 bytes and is held to at least 1: 0 or a negative value gives
    // 1024, and 32 gives 32768.
    std::unique_ptr<xIo::eStream> stream(
        xIo::GetStream(file.origin, xIo::eModeRead, std::max(1, int(snd_readChunkSizeKb)) * 1024));
    return stream && provider.LoadWav(file.data, *stream);
}

}  // namespace

int eBuffer::maxBuffers = 20;

// This goes through the current provider, so the last reference must be dropped while the provider
// that made the data is still set.
eBuffer::eSoundFile::~eSoundFile() { Provider().FreeSoundData(data); }

bool eBuffer::Create(const string& name)
{
    Release(file);
    file = new eSoundFile(name);
    file->data = Provider().CreateSoundData();
    if (file->data == 0)
        xDebug::Warning(0, kNoData, "eBuffer::eSoundFile: error allocating sound buffer");
    // A sound file missing or damaged (cut short, not a wave) is named; the
    // buffer stays without sound.
    if (!Read(*file)) {
        // A zero handle means that allocation failed, in Read's second attempt too, and was
        // already reported, so the file is not blamed.
        if (file->data != 0)
            xDebug::Warning(0, kNotRead, "Sound file \"" + name + "\" cannot be read");
        Release(file);
    }
    return file != nullptr;
}

eBuffer& eBuffer::MakeInstance(const eBuffer* source)
{
    // Sharing the same file already means there is nothing to do. Without this test, passing the
    // buffer itself with a count of 1 would delete the file before it was taken again.
    if (source->file != file) {
        Release(file);
        file = source->file;
        if (file)
            ++file->references;
    }
    return *this;
}

void eBuffer::Reload()
{
    if (file && !file->origin.empty())
        Read(*file);
}

void eBuffer::Unload()
{
    if (!file)
        return;
    // Every buffer sharing this file loses the data at once. The zero handle set next makes Read
    // create new data on Reload.
    Provider().FreeSoundData(file->data);
    file->data = 0;
}

void eBuffer::PrepareMixing()
{
    if (sample != 0 || !file)
        return;
    eProvider& provider = Provider();
    // Positional sounds draw on a fixed pool, and finding it empty is an ordinary case that passes
    // without a warning. Ambient ones ask the provider directly.
    if (!ambient) {
        std::vector<eProvider::eSampleHandle>& pool = VoicePool();
        if (pool.empty())
            return;
        sample = pool.back();
        pool.pop_back();
        provider.SetSampleData(sample, file->data);
        ApplyVolume();
        ApplyDistances();
        // The voice may still hold the place of its previous sound, so Play sends the stored
        // position just before starting it.
        positionPending = true;
        return;
    }
    sample = provider.AllocSample();
    if (sample == 0) {
        xDebug::Warning(0, kNoSample, "No more 2D audio sample handles available");
        xConsole::eWriter(xConsole::eMode(3)) << "Sound: " << Dump() << xConsole::endl;
        return;
    }
    provider.SetSampleData(sample, file->data);
    ApplyVolume();
}

void eBuffer::UnprepareMixing()
{
    if (sample == 0)
        return;
    // The flag decides where the voice goes, so it must not change while a voice is held: a pooled
    // voice would go to the provider and the pool would stay one short.
    if (ambient)
        Provider().ReleaseSample(sample);
    else
        VoicePool().push_back(sample);
    sample = 0;
}

void eBuffer::Play(bool looped)
{
    if (playing)
        return;
    if (sample == 0)
        PrepareMixing();
    // Set even without a voice, so a silent sound counts as playing. Since Play returns at once
    // while this is set, a voice that arrives later starts only after the flag is cleared.
    playing = true;
    if (sample == 0)
        return;  // plays silently
    eProvider& provider = Provider();
    if (positionPending)
        provider.SetSample3DPosition(sample, position);
    positionPending = false;
    // The argument decides here, not the loop field.
    provider.SetSampleLoop(sample, looped);
    provider.StartSample(sample);
}

void eBuffer::Stop()
{
    if (!playing)
        return;
    if (sample != 0) {
        // The voice is ended before it returns to the pool, so its next user does not inherit a
        // running sound.
        Provider().EndSample(sample);
        UnprepareMixing();
    }
    playing = false;
}

void eBuffer::Clear()
{
    // The voice goes back first because it was given the data that Release may free.
    UnprepareMixing();
    Release(file);
    ambient = loop = playing = false;
}

void eBuffer::Volume(float v)
{
    volume = std::clamp(v, 0.f, 1.f);
    ApplyVolume();
}

void eBuffer::SetDistances(float minimum, float maximum)
{
    minDistance = minimum;
    maxDistance = maximum;
    ApplyDistances();
}

void eBuffer::Position(const Vec3& p)
{
    positionPending = false;
    // A positional buffer sends the position at once only while playing with a voice; otherwise it
    // is left for Play. An ambient one just stores it.
    if (!ambient) {
        if (playing && sample != 0)
            Provider().SetSample3DPosition(sample, p);
        else
            positionPending = true;
    }
    position = p;
}

bool eBuffer::Mixing() const { return sample != 0 && Provider().IsSamplePlaying(sample); }

uint32_t eBuffer::Length() const { return file ? Provider().SoundDataLength(file->data) : 0; }

uint32_t eBuffer::MixingPosition() const { return sample != 0 ? Provider().SampleOffset(sample) : 0; }

uint32_t eBuffer::MixingPositionMs() const
{
    if (sample == 0)
        return 0;
    const float ms = Provider().SampleTime(sample) * 1000.f;
    // A time of 1.5 seconds gives 1500. Negative times become 0, since converting a negative float
    // to unsigned is undefined.
    return ms > 0 ? static_cast<uint32_t>(ms) : 0;
}

string eBuffer::Dump() const
{
    if (!file)
        return string();
    string text;
    if (playing)
        text += " [playing]";
    if (loop)
        text += " [loop]";
    if (ambient)
        text += " [ambient]";
    return text + " <c(00ffff)>('" + file->origin + "')";
}

void eBuffer::ApplyVolume() const
{
    if (sample != 0)
        Provider().SetSampleVolume(sample, volume, volume);
}

void eBuffer::ApplyDistances() const
{
    // Zero or less means not set: the defaults 1 and 0 are sent as 1 and 1e38, in effect no far
    // limit.
    if (sample != 0)
        Provider().SetSampleDistances(sample, minDistance > 0 ? minDistance : 1, maxDistance > 0 ? maxDistance : 1e38f);
}

void FillVoicePool()
{
    eProvider& provider = Provider();
    const int n = provider.MaxSamples();
    // With maxBuffers at 20, a device of 32 voices keeps 20, one of 16 gives 12 and one of 3 gives
    // 0. When the provider reports no count, the setting stands as it is.
    if (n > 0)
        eBuffer::maxBuffers = std::clamp(eBuffer::maxBuffers, 0, std::max(0, n - 4));
    std::vector<eProvider::eSampleHandle>& pool = VoicePool();
    for (int i = 0; i < eBuffer::maxBuffers; ++i)
        if (const eProvider::eSampleHandle sample = provider.AllocSample())
            pool.push_back(sample);
    eBuffer::maxBuffers = static_cast<int>(pool.size());
}

void ReleaseVoicePool()
{
    eProvider& provider = Provider();
    // Voices held by buffers are not in the pool, so UnprepareMixing must run on those buffers
    // first.
    for (const eProvider::eSampleHandle sample : VoicePool())
        provider.ReleaseSample(sample);
    VoicePool().clear();
}

}  // namespace xAudio::xSound
