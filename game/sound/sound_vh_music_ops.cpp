// The music operations on the application's one player.
#include <algorithm>

#include "base/convert.h"
#include "base/text.h"
#include "game/gamestates/gamestates_application.h"
#include "game/sound/sound_vh_music.h"
#include "game/sound/sound_voices.h"
#include "loombase/quant.h"

namespace Game::Sound {
namespace {

// The channels the operations address.
enum ChannelName { kMainMusic, kAmbience, kMessage, kLog };

// The enumerator is the index into the table, so the tags must stand in the order of ChannelName:
// a name added there needs its tag at the same place here. The table is made once, so the returned
// reference stays good between calls.
const eTag& ChannelTag(ChannelName name)
{
    static const eTag tags[] = {eTag("main_music"), eTag("ambience"), eTag("message"), eTag("log")};
    return tags[name];
}

VhMusic* Player() { return Game::Application::Instance().GetMusic(); }

MusicPlaylist OneSong(const eTag& song)
{
    // An empty tag still makes a list of one entry. SetAmbience and StopMusic rely on this: they
    // send one empty song, not an empty list.
    MusicPlaylist request;
    request.songs.TryPushBack(song);
    return request;
}

void SetPlaylist(VhMusic& music, const eTag& channel, const MusicPlaylist& request)
{
    if (MusicChannel* found = music.FindChannel(channel))
        found->SetPlaylist(request);
}

void PlaySingle(VhMusic& music, const eTag& channel, const MusicTrack& request)
{
    if (MusicChannel* found = music.FindChannel(channel))
        found->PlaySingle(request);
}

}  // namespace

void VhMusic::PlayMusicGroup(const eTag& group)
{
    VhMusic* music = Player();
    if (music == nullptr)
        return;
    music->Record(string("PlayMusicGroup ") + group.c_str());
    SetPlaylist(*music, ChannelTag(kMainMusic), OneSong(group));
}

void VhMusic::PlayMainPlaylist(const MusicPlaylist& request)
{
    VhMusic* music = Player();
    if (music == nullptr)
        return;
    music->Record(string("PlayMainPlaylist ") + ToString(unsigned(request.songs.size())));
    SetPlaylist(*music, ChannelTag(kMainMusic), request);
}

void VhMusic::PlayMainTrack(const MusicTrack& request)
{
    VhMusic* music = Player();
    if (music == nullptr)
        return;
    music->Record(string("PlayMainTrack ") + request.song.c_str());
    PlaySingle(*music, ChannelTag(kMainMusic), request);
}

void VhMusic::PlayAmbience(const string& name)
{
    VhMusic* music = Player();
    if (music == nullptr)
        return;
    music->Record("PlayAmbience " + name);
    music->SetAmbience(name);
}

// Works on the object it is called on and records nothing itself, so a call through PlayAmbience
// or StopMusic leaves just their own record. "Forest" and "forest" ask for the same song.
void VhMusic::SetAmbience(const string& name)
{
    string lower = name;
    AsciiLower(&lower);
    SetPlaylist(*this, ChannelTag(kAmbience), OneSong(lower.empty() ? eTag() : eTag(lower)));
}

// The bits are looked at one by one, so a mask may stop several things in one call; the main track
// and the main playlist both act on "main_music", in that order.
void VhMusic::StopMusic(uint32_t mask)
{
    VhMusic* music = Player();
    if (music == nullptr)
        return;
    music->Record(string("StopMusic ") + ToString(unsigned(mask)));
    if (mask & kStopMainTrack)
        PlaySingle(*music, ChannelTag(kMainMusic), MusicTrack{});
    if (mask & kStopMainPlaylist)
        SetPlaylist(*music, ChannelTag(kMainMusic), OneSong(eTag()));
    if (mask & kStopAmbience)
        music->SetAmbience(string());
    if (mask & kStopMessage) {
        // The cancel key makes the notifier forget its pending voice too; silencing the channel
        // alone would let that voice start at a later frame.
        SetVoiceNotificationText(kVoiceCancel, -1);
        PlaySingle(*music, ChannelTag(kMessage), MusicTrack{});
    }
    if (mask & kStopLog)
        PlaySingle(*music, ChannelTag(kLog), MusicTrack{});
}

void VhMusic::AdvanceSoundTime(float seconds)
{
    // A remainder shorter than a step still sends a whole event: 0.6 s at a delta of 0.25 sends
    // three, leaving 0.6, 0.35, 0.1 and then -0.15.
    while (seconds > 1.1920929e-7f) {
        eEvent(kFrameEvent).Send();
        // The lower bound keeps the loop moving towards its end when the delta is zero.
        seconds -= std::max(eQuantImpl::delta, 0.0001f);
    }
}

}  // namespace Game::Sound
