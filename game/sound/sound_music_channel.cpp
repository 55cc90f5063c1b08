// A music channel's playlist and single track.
#include "game/sound/sound_music_channel.h"

#include <algorithm>
#include <cmath>

#include "audio/music_info.h"
#include "game/sound/internal/sound_music_front.h"
#include "loombase/randomizer.h"

namespace Game::Sound {
namespace {

// The place named in the report when a playlist song does not fit.
constexpr xDebug::eWhere kChannel{"Sound/MusicChannel", 0};
// The wait that skips to the next step at the next update.
constexpr float kStep = 0.0001f;
// The fade of playlist songs.
constexpr float kSongFade = 0.1f;

// Fades and pauses are compared with a tolerance, so rounding does not make a repeated request
// look new.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f; }

xAudio::xMusic::eInfo Request(const string& name, const eTag& channel, float fade)
{
    xAudio::xMusic::eInfo info;
    info.name = name;
    info.channel = channel;
    info.fadeTime = fade;
    return info;
}

}  // namespace

MusicChannel::MusicChannel()
{
    // Slot 0 is the single track's and slot 1 the first playlist song's. Both exist from the
    // start, as an assignment to songs[0] or a wrap to 1 needs them.
    songs.TryPushBack(eTag());
    songs.TryPushBack(eTag());
}

void MusicChannel::SetPlaylist(const MusicPlaylist& request)
{
    // The held list has the single track in front, so three requested songs match a held size of
    // four, and song i is compared with slot i + 1.
    bool same = songs.size() == request.songs.size() + 1 && Near(pausemax, request.pausemax) &&
                Near(pausemin, request.pausemin);
    for (size_t i = 0; same && i < request.songs.size(); ++i)
        same = songs[i + 1] == request.songs[i];
    if (same)
        return;
    // Position -1 means nothing was chosen yet. The short pause lets a coming Update end it and
    // start songs[1].
    if (playposi == -1)
        pause.Start(kStep);
    // Must come before playposi changes, because StopCurrent picks the fade by position.
    if (playposi > 0)
        StopCurrent();
    // At 0 the single track keeps its turn; Advance moves on to songs[1] after it.
    if (playposi != 0)
        playposi = 1;
    pausemin = request.pausemin;
    pausemax = request.pausemax;
    // Saved because clear() would drop the single track along with the old playlist.
    const eTag single = songs.size() > 0 ? songs[0] : eTag();
    songs.clear();
    songs.TryPushBack(single);
    for (size_t i = 0; i < request.songs.size(); ++i)
        if (!songs.TryPushBack(request.songs[i], kChannel))
            break;
    if (songs.size() < 2)
        songs.TryPushBack(eTag());
}

void MusicChannel::PlaySingle(const MusicTrack& request)
{
    if (!songs.empty() && songs[0] == request.song && Near(fadein, request.fadein) && Near(fadeout, request.fadeout))
        return;
    // Started before StopCurrent, which replaces it with the fade-out time if something plays. The
    // other way round, the new track would start without waiting for the fade.
    pause.Start(kStep);
    // Runs while playposi and fadeout still describe the old track, so that track leaves with its
    // own fade.
    StopCurrent();
    playposi = 0;
    fadein = request.fadein;
    fadeout = request.fadeout;
    songs[0] = request.song;
}

void MusicChannel::Update(float dt)
{
    // Tells a pause that ends in this frame, after which the chosen song starts, from no pause at
    // all, after which the next song is chosen.
    const bool was = pause.Running();
    pause.Run(dt);
    if (handle != -1 || pause.Running())
        return;
    if (!was) {
        Advance();
        return;
    }
    StartCurrent();
    if (handle == -1) {
        Advance();
        // Overrides the random pause Advance has just set, so an unplayable song does not add its
        // own silence.
        pause.Start(kStep);
    }
}

void MusicChannel::StartCurrent()
{
    if (playposi < 0 || size_t(playposi) >= songs.size())
        return;
    const eTag& song = songs[size_t(playposi)];
    if (song == eTag::ZERO)
        return;
    MusicFront& music = CurrentMusicFront();
    const string resource = song.str() + ".mp3";
    if (!music.Exists(resource))
        return;
    handle = music.Play(Request(song.str(), tag, playposi == 0 ? fadein : kSongFade));
    current = handle != -1 ? resource : string();
}

void MusicChannel::StopCurrent()
{
    if (handle == -1)
        return;
    const float fade = playposi == 0 ? fadeout : kSongFade;
    CurrentMusicFront().Stop(Request(current, tag, fade));
    handle = -1;
    current.clear();
    pause.Start(fade);
}

void MusicChannel::Advance()
{
    if (playposi == -1) {
        playposi = 0;
        pause.Start(0.0f);
        return;
    }
    const int previous = playposi;
    // With four slots the positions run 1, 2, 3, 1; slot 0 is never returned to from here.
    playposi = playposi + 1 >= int(songs.size()) ? 1 : playposi + 1;
    float wait = kStep;
    if (previous != 0) {
        // 24 random bits as a value in [0, 1).
        const float u = float(xRnd::std.Next()) * 5.9604645e-8f;
        // Pauses of 2 and 4 with u at 0.5 give 3 s. The lower bound keeps the wait above zero,
        // since Update starts a song only when a running pause ends.
        wait = std::max(pausemin + (pausemax - pausemin) * u, kStep);
    }
    pause.Start(wait);
}

void MusicChannel::OnMusicStopped(int ended)
{
    // StopCurrent has already reset the handle, so a late notice for a track stopped on purpose
    // does not skip the next song.
    if (handle == -1 || handle != ended)
        return;
    handle = -1;
    current.clear();
    pause.Start(0.0f);
}

}  // namespace Game::Sound
