// The OpenAL provider: the device, its layouts, sound data and voices.
#include "openal_provider/provider_openal.h"

#include <algorithm>
#include <cmath>

#include "base/named_enum.h"
#include "io/stream.h"
#include "openal_provider/internal/provider_records.h"

namespace xAudio {

using namespace xOpenAL;

namespace {

constexpr uint32_t kApplicationQuant = 10018;

// The speaker layouts, in the order they are offered; names match without
// regard to case.
struct eLayoutName {
    const char* name;
    xPlatform::eSoundDevice::eLayout layout;
};
constexpr eLayoutName kLayouts[] = {
    {"use_system_settings", {0, false}}, {"headphones", {2, true}},   {"stereo_speakers", {2, false}},
    {"40_discrete", {4, false}},         {"51_discrete", {6, false}}, {"61_discrete", {7, false}},
    {"71_discrete", {8, false}},         {"81_discrete", {9, false}}, {"device_3d", {0, false}},
    {"device_reverb", {0, false}},
};
constexpr xPlatform::eSoundDevice::eLayout kStereo{2, false};

// The layout of a name; null for the system's own, false for an unknown one.
bool FindLayout(const char* name, xPlatform::eSoundDevice::eLayout* layout)
{
    *layout = {0, false};
    if (!name)
        return true;
    for (const eLayoutName& entry : kLayouts) {
        const xEnumWithNames::eItem item[] = {{entry.name, 0}, {nullptr, 0}};
        if (xEnumWithNames::Find(item, name)) {
            *layout = entry.layout;
            return true;
        }
    }
    return false;
}

// Louder side's level; the balance between the sides from -1 (left) to 1.
float Gain(float left, float right) { return std::max(left, right); }
float Balance(float left, float right)
{
    const float gain = Gain(left, right);
    return gain > 0 ? (right - left) / gain : 0.f;
}

}  // namespace

eProviderOpenAL::eProviderOpenAL(eOutput output) : output_(output) { SetHandler(kApplicationQuant); }

eProviderOpenAL::~eProviderOpenAL()
{
    RemoveHandlers();
    Shutdown();
}

void eProviderOpenAL::HandleEvent(eEvent&) { Pump(); }

void eProviderOpenAL::Render(float* out, int frames)
{
    Pump();
    device_.Render(out, frames);
}

const char* eProviderOpenAL::LastError() { return device_.LastError().c_str(); }

const char* eProviderOpenAL::AdapterName() { return device_.Describe().c_str(); }

void eProviderOpenAL::EnumSpeakerTypes(strings& layouts)
{
    for (const eLayoutName& entry : kLayouts)
        layouts.push_back(entry.name);
}

bool eProviderOpenAL::Init(void*, const char* speakers, int, int frequency)
{
    Shutdown();
    if (output_ == eOutput::loopback) {
        if (!device_.OpenLoopback(frequency, kMaxSources))
            return false;
    } else {
        xPlatform::eSoundDevice::eLayout layout;
        // A layout the table does not have is asked for as such, which
        // fails, and then as plain stereo.
        const bool known = FindLayout(speakers, &layout);
        if (!(known && device_.Open(layout, frequency, kMaxSources)) && !device_.Open(kStereo, frequency, kMaxSources))
            return false;
    }
    freeSources_.assign(device_.Sources().rbegin(), device_.Sources().rend());
    // Data read before a restart is given to the new device.
    for (auto& [handle, data] : data_)
        if (!data->samples.empty())
            data->buffer = device_.MakeBuffer(data->format, data->samples.data(), data->samples.size());
    return true;
}

void eProviderOpenAL::Shutdown()
{
    // What the callers did not release goes with the device.
    streams_.clear();
    samples_.clear();
    for (auto& [handle, data] : data_)
        data->buffer = 0;
    freeSources_.clear();
    device_.Close();
}

void eProviderOpenAL::SetRolloffFactor(float factor)
{
    rolloff_ = factor;
    for (auto& [handle, sample] : samples_)
        if (sample->world)
            Place(*sample);
}

void eProviderOpenAL::SetListenerOrientation(const Vec3& face, const Vec3& up)
{
    // Orientation and position go together; the position keeps its value.
    static_assert(sizeof(Vec3) == 3 * sizeof(float));
    listenerFace_ = face;
    listenerUp_ = up;
    device_.SetListener(&listenerPosition_.x, &listenerFace_.x, &listenerUp_.x);
}

void eProviderOpenAL::SetListenerPosition(const Vec3& position)
{
    listenerPosition_ = position;
    device_.SetListener(&listenerPosition_.x, &listenerFace_.x, &listenerUp_.x);
}

eProvider::eSoundData eProviderOpenAL::CreateSoundData()
{
    if (!device_.IsOpen())
        return 0;
    const uintptr_t handle = next_++;
    data_[handle] = std::make_unique<xOpenAL::eSoundData>();
    return handle;
}

void eProviderOpenAL::FreeSoundData(eSoundData data)
{
    auto found = data_.find(data);
    if (found == data_.end())
        return;
    for (auto& [handle, sample] : samples_)
        if (sample->data == data) {
            device_.SetBuffer(sample->source, 0);
            sample->data = 0;
        }
    device_.FreeBuffer(found->second->buffer);
    data_.erase(found);
}

bool eProviderOpenAL::LoadWav(eSoundData data, xIo::eStream& stream)
{
    xOpenAL::eSoundData* record = Data(data);
    if (!record)
        return false;
    const int size = stream.Left();
    if (size <= 0)
        return false;
    std::vector<uint8_t> image(static_cast<size_t>(size));
    stream.Read(image.data(), size);
    xPlatform::eWave wave;
    if (!xPlatform::ReadWave(image.data(), image.size(), &wave))
        return false;
    device_.FreeBuffer(record->buffer);
    record->format = wave.format;
    record->frames = wave.frames;
    record->samples.assign(wave.samples, wave.samples + wave.bytes);
    record->buffer = device_.MakeBuffer(wave.format, record->samples.data(), record->samples.size());
    return record->buffer != 0;
}

uint32_t eProviderOpenAL::SoundDataLength(eSoundData data)
{
    const xOpenAL::eSoundData* record = Data(data);
    return record ? record->frames : 0;
}

xOpenAL::eSoundData* eProviderOpenAL::Data(eSoundData data)
{
    auto found = data_.find(data);
    return found == data_.end() ? nullptr : found->second.get();
}

xOpenAL::eSample* eProviderOpenAL::Sample(eSampleHandle sample)
{
    auto found = samples_.find(sample);
    return found == samples_.end() ? nullptr : found->second.get();
}

xOpenAL::eStream* eProviderOpenAL::Stream(eStreamHandle stream)
{
    auto found = streams_.find(stream);
    return found == streams_.end() ? nullptr : found->second.get();
}

uint32_t eProviderOpenAL::TakeSource()
{
    if (freeSources_.empty())
        return 0;
    const uint32_t source = freeSources_.back();
    freeSources_.pop_back();
    return source;
}

void eProviderOpenAL::GiveSource(uint32_t source)
{
    if (source == 0)
        return;
    device_.SetBuffer(source, 0);
    device_.SetLooping(source, false);
    device_.SetGain(source, 1.f);
    freeSources_.push_back(source);
}

void eProviderOpenAL::Place(xOpenAL::eSample& sample)
{
    device_.SetGain(sample.source, Gain(sample.left, sample.right));
    if (!sample.world) {
        device_.PlaceBeside(sample.source, Balance(sample.left, sample.right));
        return;
    }
    device_.PlaceInWorld(sample.source, &sample.position.x);
    device_.SetDistances(sample.source, sample.minDistance, sample.maxDistance, rolloff_);
}

}  // namespace xAudio
