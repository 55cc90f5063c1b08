// The game's music play list over the audio library's music manager.
#include "game/sound/sound_vh_music.h"

#include <exception>

#include "audio/music_manager.h"
#include "base/convert.h"
#include "game/sound/sound_groups.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_resource_document.h"

namespace Game::Sound {
namespace {

constexpr xDebug::eWhere kMusic{"Sound/VhMusic", 0};
// The music manager's channel the game's play list plays on.
const char* const kMusicChannel = "music";

// The request for the music channel; a group is played by its name.
xAudio::xMusic::eInfo Request(const eTag& group)
{
    xAudio::xMusic::eInfo info;
    info.name = group.str();
    info.channel = eTag(kMusicChannel);
    info.loop = true;
    return info;
}

}  // namespace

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

void VhMusic::PlayMusicGroup(const eTag& group)
{
    calls_.push_back(string("PlayMusicGroup ") + group.c_str());
    playlist_.clear();
    playlist_.TryPushBack(group, kMusic);
    Restart();
}

void VhMusic::UpdatePlaylist(uint32_t flags)
{
    calls_.push_back(string("UpdatePlaylist ") + ToString(unsigned(flags)));
    if (flags & kFlagMusic)
        playlist_.clear();
    Restart();
}

void VhMusic::PlayOnce(const OnceSound& sound)
{
    // The one-shot channel has nothing to play on in this build; the call
    // is kept.
    calls_.push_back(string("PlayOnce ") + sound.group.c_str());
}

void VhMusic::Restart()
{
    ++starts_;
    // Without the music manager (no audio yet, tests) only the list changes.
    if (!xAudio::xMusic::eManager::Find())
        return;
    xAudio::xMusic::eInfo channel;
    channel.channel = eTag(kMusicChannel);
    xAudio::xMusic::Stop(channel);
    if (!playlist_.empty())
        xAudio::xMusic::Play(Request(playlist_[0]));
}

}  // namespace Game::Sound
