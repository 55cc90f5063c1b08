#pragma once
// What to play or stop on the music channels: the media, the channel, the
// named flags the piece carries (one of them "scene", for the music a
// scene stores), the fade and the loop.
//
//     xAudio::xMusic::eInfo info;
//     info.name = "/music/theme";
//     info.channel = eTag("background");
//     info.flags.Flag(xAudio::xMusic::eInfo::eFlags::eId2("scene"), true);
//     xAudio::xMusic::Play(info);
#include <cstdint>

#include "audio/audio_api.h"
#include "base/event.h"
#include "base/flexible_flags.h"
#include "base/string.h"
#include "loombase/tag.h"

namespace xAudio::xMusic {

struct eInfo;
using eInfoFlags = xFlexibleFlags::eFlexibleFlags<eInfo, xFlexibleFlags::eSolidStorage<uint32_t, int>>;

struct eInfo {
    using eFlags = eInfoFlags;

    // A resource name, with or without extension.
    string name;
    // The music channel; the empty tag is every channel for Stop.
    eTag channel;
    // Every flag for Stop when empty.
    eFlags flags;
    // Seconds; 0 is no fade.
    float fadeTime = 0;
    bool loop = false;
};

// The event that tells that a piece ended or that Play played nothing.
constexpr uint32_t musicFinishedEvent = 10019;

// The payload of event 10019: a piece ended (finished) or Play played
// nothing (index -1).
struct AUDIO_API eFinished : eEventData {
    eFinished(bool finished, int index) : finished(finished), index(index) {}
    ~eFinished() override;

    bool finished;
    int index;
};

}  // namespace xAudio::xMusic

FLEXIBLE_FLAGS_DECLARE(AUDIO_API, xAudio::xMusic::eInfoFlags);
