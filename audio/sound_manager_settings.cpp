// The sound manager's settings block (channels and loudness classes), the
// listener and the dump of its table.
#include <algorithm>

#include "audio/internal/audio_settings.h"
#include "audio/sound_manager.h"
#include "base/console.h"
#include "base/text.h"
#include "io/sdl_iterator.h"

namespace xAudio::xSound {

namespace {

// An optional whole number after an item's values: a number token (whole
// or real) read as a whole number.
bool OptionalInt(xIo::xSdl::eReader& reader, int& value)
{
    if (!reader.Test(xIo::xSdl::lexFloat))
        return false;
    // The upper bound is the largest float below 2^31; the int maximum itself would round up to
    // 2^31 and overflow the conversion. Fractions are cut off, so 2.9 gives 2.
    const float number = std::clamp(reader.GetFloat(), -2147483648.f, 2147483520.f);
    value = static_cast<int>(number);
    return true;
}

const char* Sign(bool on) { return on ? "+" : "-"; }

}  // namespace

// Handles one item per call and ignores keys other than these two. Names are put in lower case
// before they become tags, so their case in the settings does not matter.
void eManager::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("percent")) {
        eChannel channel;
        string name = reader.GetString();
        AsciiLower(&name);
        channel.tag = eTag(name);
        // 25 in the settings becomes a share of 0.25 of the voices.
        channel.share = reader.GetFloat() * 0.01f;
        OptionalInt(reader, channel.limit);
        // The order of the items matters: the first channel also takes the sounds whose channel is
        // unknown.
        channels_.push_back(channel);
    } else if (item.IsKey("loudness")) {
        string name = reader.GetString();
        AsciiLower(&name);
        const eTag tag(name);
        // A repeated class overwrites the earlier one instead of adding a second. If the repeat
        // gives no priority, the earlier priority stays.
        auto found = std::find_if(loudness_.begin(), loudness_.end(), [&](const eLoudness& l) { return l.tag == tag; });
        if (found == loudness_.end()) {
            eLoudness loudness;
            loudness.tag = tag;
            loudness_.push_back(loudness);
            // push_back may have moved the elements, so the iterator is taken anew. The default
            // class is kept as an index for the same reason.
            found = loudness_.end() - 1;
            if (name == "default")
                defaultLoudness_ = static_cast<int>(loudness_.size() - 1);
        }
        found->minDistance = reader.GetFloat();
        found->maxDistance = reader.GetFloat();
        OptionalInt(reader, found->priority);
    }
}

// The pointer leads into channels_ and holds only until that list changes; null means no channel
// has the tag.
eManager::eChannel* eManager::Channel(const eTag& tag)
{
    for (eChannel& channel : channels_)
        if (channel.tag == tag)
            return &channel;
    return nullptr;
}

const eManager::eLoudness* eManager::LoudnessFind(const eTag& tag) const
{
    for (const eLoudness& loudness : loudness_)
        if (loudness.tag == tag)
            return &loudness;
    return nullptr;
}

// Falls back to the class named "default"; the result is null only when the tag is unknown and no
// such class was loaded.
const eManager::eLoudness* eManager::Loudness(const eTag& tag) const
{
    if (const eLoudness* found = LoudnessFind(tag))
        return found;
    return defaultLoudness_ >= 0 ? &loudness_[size_t(defaultLoudness_)] : nullptr;
}

void eManager::Listener(const eListener& listener)
{
    // Stored even while sound is disabled, so that a later Init can pass it on.
    listener_ = listener;
    OnListenerChanged();
}

void eManager::OnListenerChanged()
{
    if (snd_disable)
        return;
    // The height is dropped so that looking up or down does not tilt the listener against the
    // fixed up vector: (3, 4, 12) becomes (0.6, 0.8, 0).
    Vec3 face(listener_.face.x, listener_.face.y, 0);
    face.Unify();  // too short a direction becomes straight up
    eProvider& provider = Provider();
    provider.SetListenerOrientation(face, Vec3::K);
    provider.SetListenerPosition(listener_.position);
}

void eManager::Dump() const
{
    xConsole::eWriter(0) << "SoundManager dump:" << xConsole::endl;
    xConsole::eWriter(0) << "> allocated sounds: " << static_cast<int>(samples_.size()) << xConsole::endl;
    for (size_t i = 0; i < samples_.size(); ++i) {
        const eSample& s = samples_[i];
        // Guards the index below: a slot without a channel has -1 and prints an empty name.
        const bool known = s.channel >= 0 && size_t(s.channel) < channels_.size();
        // "playing" shows the started flag, which means asked to play; a sound still waiting for a
        // voice prints "+" too. Free slots are listed as well, with "alloc=-".
        xConsole::eWriter(0) << "[snd] smp=" << static_cast<int>(i) << " ch="
                             << (known ? channels_[size_t(s.channel)].tag.str() : string()) << " playing="
                             << Sign(s.Started()) << " alloc=" << Sign(s.Allocated()) << " post=" << Sign(s.Pending())
                             << " ambi=" << (s.ambient ? "2D" : "3D") << " buffer=" << s.Dump()
                             << " valid=" << Sign(s.Valid()) << " loop=" << Sign(s.loop) << " mixing=" << Sign(s.Mixing())
                             << xConsole::endl;
    }
}

}  // namespace xAudio::xSound
