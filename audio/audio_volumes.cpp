// The user's channel volumes of the options group "audio": the lists
// "music" and "sound", matched to their manager's channels on first use.
#include <algorithm>

#include "audio/audio_options.h"
#include "base/text.h"
#include "rix/request.h"
#include "rix/serve_param.h"

namespace xAudio {

namespace {

constexpr uint32_t kVolumesChanged = 10020;

// The item a load asks for directly inside the current level: its name, or
// null for any other request.
const string* LoadedItem()
{
    const xRix::eContext* c = xRix::eContext::current;
    if (!c || !c->request || c->request->Kind() != xRix::xRequest::eKindLoadOne)
        return nullptr;
    const xRix::eName* target = c->request->Target();
    const xRix::eName& level = c->request->path;
    if (!target || target->IsOpen() || target->Size() != level.Size() + 1)
        return nullptr;
    return &target->Back().name;
}

}  // namespace

eVolumeList::ePair* eVolumeList::Find(const string& tag)
{
    for (ePair& pair : pairs_)
        if (EqualNoCase(pair.first.str(), tag))
            return &pair;
    return nullptr;
}

eVolumeList::ePair& eVolumeList::Set(const string& tag, float volume)
{
    ePair* pair = Find(tag);
    if (!pair) {
        string lower = tag;
        AsciiLower(&lower);
        pair = &pairs_.emplace_back(eTag(lower), volume);
    }
    pair->second = volume;
    return *pair;
}

void eVolumeList::Apply(const std::vector<ePair>& channels, const eSetVolume& setVolume)
{
    if (!matched_) {
        std::vector<ePair> rebuilt;
        rebuilt.reserve(channels.size());
        for (const ePair& channel : channels) {
            const ePair* stored = Find(channel.first.str());
            rebuilt.emplace_back(channel.first, stored ? stored->second : channel.second);
        }
        pairs_ = std::move(rebuilt);
        matched_ = true;
    }
    // A copy: a manager's SetVolume may reach the options again.
    const std::vector<ePair> pairs = pairs_;
    for (const ePair& pair : pairs)
        setVolume(pair.first, pair.second);
}

void eVolumeList::Serve()
{
    if (const string* item = LoadedItem()) {
        const ePair* stored = Find(*item);
        float volume = stored ? stored->second : 0.f;
        xRix::Param(item->c_str(), volume);
        if (xRix::eContext::current->request->Done())
            Set(*item, volume);
        return;
    }
    // The changes go out after the walk: a manager that hears one may match
    // the list to its channels, which rebuilds it.
    std::vector<ePair> changes;
    for (ePair& pair : pairs_) {
        float volume = pair.second;
        if (!(xRix::Param(pair.first.c_str(), volume) & xRix::eServeChanged) || volume == pair.second)
            continue;
        pair.second = volume;
        changes.push_back(pair);
    }
    for (const ePair& pair : changes) {
        eVolumeChanged changed(pair.first, pair.second);
        ::eEvent(kVolumesChanged, &changed).Send();
    }
}

void eOptVolumes::RIX_Handle()
{
    if (xRix::SublevelBegin("music")) {
        music.Serve();
        xRix::SublevelEnd();
    }
    if (xRix::SublevelBegin("sound")) {
        sound.Serve();
        xRix::SublevelEnd();
    }
}

}  // namespace xAudio
