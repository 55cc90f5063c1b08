// The OpenAL provider: the device, its layouts, the listener and where a
// voice is heard from.
#include "openal_provider/provider_openal.h"

#include <algorithm>
#include <cmath>

#include "base/named_enum.h"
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
