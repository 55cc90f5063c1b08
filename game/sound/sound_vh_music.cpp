// The game's music player: its channels, its events and the ducking's load.
#include "game/sound/sound_vh_music.h"

#include <exception>

#include "audio/music_info.h"
#include "game/sound/internal/sound_music_front.h"
#include "game/sound/sound_groups.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_resource_document.h"
#include "loombase/quant.h"

namespace Game::Sound {
namespace {

constexpr xDebug::eWhere kMusic{"Sound/VhMusic", 0};
// The calls kept for the tests' record.
constexpr size_t kKeptCalls = 64;

}  // namespace

void VhMusic::Init()
{
    for (const uint32_t id : {kMusicEndedEvent, kFrameEvent, kSceneDestroyedEvent, kVolumesEvent})
        SetHandler(id);
    channels_.clear();
    for (const eTag& tag : CurrentMusicFront().ChannelTags()) {
        MusicChannel channel;
        channel.tag = tag;
        // A fifth channel is reported and the first four kept.
        if (!channels_.TryPushBack(channel, kMusic))
            break;
    }
    LoadDucking();
}

void VhMusic::HandleEvent(eEvent& event)
{
    switch (uint32_t(event)) {
    case kFrameEvent:
        for (MusicChannel& channel : channels_)
            channel.Update(eQuantImpl::delta);
        break;
    case kMusicEndedEvent:
        if (const auto* ended = dynamic_cast<const xAudio::xMusic::eFinished*>(event.Data());
            ended != nullptr && ended->finished)
            for (MusicChannel& channel : channels_)
                channel.OnMusicStopped(ended->index);
        break;
    case kSceneDestroyedEvent:
        Record("PlayAmbience ");
        SetAmbience(string());
        break;
    default:
        break;
    }
}

MusicChannel* VhMusic::FindChannel(const eTag& tag)
{
    for (MusicChannel& channel : channels_)
        if (channel.tag == tag)
            return &channel;
    return channels_.empty() ? nullptr : &channels_[0];
}

void VhMusic::Record(const string& call)
{
    if (calls_.size() >= kKeptCalls)
        calls_.erase(calls_.begin());
    calls_.push_back(call);
}

void VhMusic::LoadDucking()
{
    DXML::Document document;
    if (!DXML::LoadResourceDocument(document, kDuckingFile, kMusic))
        return;
    const DXML::Node& root = document.GetRoot();
    const DXML::Node* section = root.IsName("ducking") ? &root : root.FindNode("ducking");
    if (!section) {
        ReportError(kMusic, string("No section \"ducking\" in \"") + kDuckingFile + "\".");
        return;
    }
    try {
        const Ducking& now = GetDucking();
        SetDucking(section->GetFloat("first", now.first), section->GetFloat("second", now.second));
    } catch (const std::exception& error) {
        ReportError(kMusic, error.what());
    }
}

}  // namespace Game::Sound
