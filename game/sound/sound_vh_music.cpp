// The game's music player: its channels, its events and its ducking.
#include "game/sound/sound_vh_music.h"

#include "audio/music_info.h"
#include "game/sound/internal/sound_music_front.h"
#include "game/sound/sound_ducking.h"
#include "game/sound/sound_voices.h"
#include "loombase/quant.h"

namespace Game::Sound {
namespace {

// Drives the music channels from events and keeps the ducking informed of which ones play. Init
// has to run first, as it registers the handlers and makes the channels; after that the work
// happens in HandleEvent, mostly on the frame event. told_ runs parallel to channels_ by index.
constexpr xDebug::eWhere kMusic{"Sound/VhMusic", 0};
// The calls kept for the tests' record.
constexpr size_t kKeptCalls = 64;

}  // namespace

// A player that was never initialised is not listening, so its end leaves the voices of another
// player alone.
VhMusic::~VhMusic() { ListenVoices(false); }

void VhMusic::ListenVoices(bool on)
{
    // Only the player that let them hear the frames stops them.
    if (on == listening_)
        return;
    listening_ = on;
    TheVoiceNotifier().Listen(on);
    TheLogLogic().Listen(on);
}

void VhMusic::Init(SoundDucking* ducking)
{
    for (const uint32_t id : {kMusicEndedEvent, kFrameEvent, kSceneDestroyedEvent, kVolumesEvent})
        SetHandler(id);
    // A repeated Init builds the list anew instead of adding to it.
    channels_.clear();
    for (const eTag& tag : CurrentMusicFront().ChannelTags()) {
        MusicChannel channel;
        channel.tag = tag;
        // A fifth channel is reported and the first four kept.
        if (!channels_.TryPushBack(channel, kMusic))
            break;
    }
    ducking_ = ducking;
    // -1 equals neither 0 nor 1, so the first frame reports each channel, silent ones included.
    told_.fill(-1);
    if (ducking_ != nullptr) {
        ducking_->Load();
        ducking_->ReloadVolumes();
    }
    ListenVoices(true);
}

void VhMusic::HandleEvent(eEvent& event)
{
    switch (uint32_t(event)) {
    case kFrameEvent:
        // After a fresh load the ducking is told the state of each channel again, even where
        // nothing changed.
        if (ducking_ != nullptr && ducking_->Loads() != toldLoads_) {
            told_.fill(-1);
            toldLoads_ = ducking_->Loads();
        }
        for (size_t i = 0; i < channels_.size(); ++i) {
            MusicChannel& channel = channels_[i];
            // Updated before IsPlaying is asked, so the ducking, which runs after the loop, works
            // with this frame's state.
            channel.Update(eQuantImpl::delta);
            // Told only of a change.
            const auto playing = int8_t(channel.IsPlaying());
            if (ducking_ != nullptr && told_[i] != playing) {
                ducking_->SetChannelPlaying(channel.tag, channel.IsPlaying());
                told_[i] = playing;
            }
        }
        if (ducking_ != nullptr)
            ducking_->Update(eQuantImpl::delta);
        break;
    case kVolumesEvent:
        if (ducking_ != nullptr)
            ducking_->ReloadVolumes();
        break;
    case kMusicEndedEvent:
        // Data of another type gives null and is ignored.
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
    // The 65th call pushes out the oldest.
    if (calls_.size() >= kKeptCalls)
        calls_.erase(calls_.begin());
    calls_.push_back(call);
}

}  // namespace Game::Sound
