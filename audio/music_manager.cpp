// The music manager: channels, play and stop by name, channel and flags,
// and the pieces a scene stores and loads.
#include "audio/music_manager.h"

#include <cmath>

#include "audio/audio_options.h"
#include "audio/internal/audio_settings.h"
#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"

namespace xAudio::xMusic {

namespace {

constexpr const char* kFile = "music_manager";
constexpr xDebug::eWhere kUnknownChannel{kFile, 60};
constexpr xDebug::eWhere kNotFound{kFile, 61};

constexpr const char* channelFile = "/music/music.set";

bool MusicExtension(const string& extension) { return extension == ".ogg" || extension == ".mp3" || extension == ".wav"; }

}  // namespace

// library.cpp hands the address of this id to the module registrator; Get and Find look the
// manager up by its value.
int eManager::static_id = 0;

// Clear returns at once for a record that is already free, so this also works after Destroy has
// run.
eManager::~eManager()
{
    for (eMusicSample& record : records_)
        record.Clear();
    Listen(false);
}

eManager* eManager::Get() { return static_cast<eManager*>(GM_Get(static_id)); }

eManager* eManager::Find() { return static_cast<eManager*>(GM_Find(static_id)); }

// With music disabled the channel list stays empty, yet the events are still listened to. The
// manager starts as not running: a piece played before both activation events have said true is
// suspended at once.
void eManager::Create()
{
    if (s_mediaDisabled == 0) {
        // The file may be absent; then there are no channels, and Play refuses every piece as
        // being on an unknown channel.
        xIo::xSdl::eReader reader(xIo::eName<xIo::eResourceNameTag>(channelFile), xIo::xSdl::eReader::optional);
        if (reader.Opened()) {
            for (auto it = reader.begin(); it != reader.end(); ++it) {
                if (it.IsKey("channel")) {
                    string name = reader.GetString();
                    AsciiLower(&name);
                    channels_.push_back({eTag(name), 0.5f});
                } else {
                    it.MarkHandled();
                    reader.SkipBlock(true);
                }
            }
        }
        ApplyUserVolumes();
    }
    Listen(true);
    active_ = focused_ = false;
}

// The records are emptied but not removed, so indices stay valid. Resume and Suspend do nothing on
// an emptied record, which makes the events still heard harmless to it.
void eManager::Destroy()
{
    for (eMusicSample& record : records_)
        record.Clear();
    // The audio events and the closing are still heard.
    for (const uint32_t id : {10018u, 10020u, 19u, 18u})
        SetHandler(id, false);
}

// These ids have to match the cases of HandleEvent: an id missing here never arrives, and one
// without a case is ignored there.
void eManager::Listen(bool on)
{
    for (const uint32_t id : {10018u, 24u, 10016u, 10017u, 10020u, 19u, 18u})
        SetHandler(id, on);
}

// The pointer stays good because channels_ is a deque that only grows at its end. Of two channels
// with one tag, the first is found.
eChannel* eManager::Channel(const eTag& tag)
{
    for (eChannel& channel : channels_)
        if (channel.tag == tag)
            return &channel;
    return nullptr;
}

// The extension asked for is ignored: "/music/theme.wav" also finds "/music/theme.ogg". The search
// does not stop at a match, so if both exist the one listed last wins.
string eManager::Resolve(const string& name) const
{
    if (name.empty())
        return string();
    const string wanted = xIo::GetItem(name, xIo::eItemNoExtension);
    string found;
    for (xIo::xRepository::eSelect s(xIo::GetItem(name, xIo::eItemFolder), ""); s.Valid(); s.Next())
        if (MusicExtension(xIo::GetItem(s.Name(), xIo::eItemExtension)) &&
            xIo::GetItem(s.Name(), xIo::eItemNoExtension) == wanted)
            found = s.Name();
    if (found.empty())
        xDebug::Warning(0, kNotFound, format("Media file \"%1%\" not found") % name);
    return found;
}

// A new record's index is its place in records_, and records are never erased. Growing the vector
// can move the others, so hold no reference to a record across this call. The record counts as
// free until Open gives it a name.
eMusicSample& eManager::FreeRecord()
{
    for (eMusicSample& record : records_)
        if (record.Free())
            return record;
    records_.emplace_back(static_cast<int>(records_.size()));
    return records_.back();
}

int eManager::Play(const eInfo& info)
{
    eChannel* channel = Channel(info.channel);
    if (!channel) {
        xDebug::Warning(0, kUnknownChannel, format("%1%: unknown music channel") % info.channel.str());
        return -1;
    }
    const string media = Resolve(info.name);
    if (media.empty())
        return -1;
    eMusicSample* record = nullptr;
    // A piece that already has a record, playing or stopped, is started again in it instead of
    // getting a second stream.
    for (eMusicSample& r : records_)
        if (r.name == media)
            record = &r;
    if (!record) {
        record = &FreeRecord();
        if (!record->Open(media))
            return -1;
    }
    if (!record->name.empty()) {
        record->Start(channel, info);
        // Start comes first because it sets the channel, loop and fade that Resume needs later.
        // Suspend then closes the stream, so nothing sounds until the window is active.
        if (!Running())
            record->Suspend();
    }
    return record->index;
}

void eManager::Stop(const eInfo& info)
{
    const string media = Resolve(info.name);
    for (eMusicSample& record : records_) {
        // One shared flag is enough: a request of binary 0110 meets a record with 0010, but not
        // one with 1001.
        if (info.flags.Bits() != 0 && (record.flags & info.flags.Bits()) == 0)
            continue;
        if (!info.channel.empty() && (!record.channel || record.channel->tag != info.channel))
            continue;
        if (!media.empty() && record.name != media)
            continue;
        if (!record.playing && !record.Fading())
            continue;
        // playing goes false even when a fade follows; the non-zero fadeSpeed is what keeps Update
        // working on the piece. A fadeTime of 2 gives -0.5 per second, so full volume is gone
        // after two seconds and half volume after one.
        record.playing = record.loop = false;
        if (info.fadeTime == 0)
            record.Stop();
        else
            record.fadeSpeed = -1 / info.fadeTime;
    }
}

// A piece fading out already has playing false, so its fade is cut short here. A loaded piece that
// has not resumed yet is freed too.
void eManager::FreeStoppedChannels()
{
    for (eMusicSample& record : records_)
        if (!record.name.empty() && !record.playing)
            record.Clear();
}

// Pieces fading out are passed over here, but take the new volume at their next Update; suspended
// ones take it in Resume.
void eManager::SetVolume(const eTag& tag, float volume)
{
    eChannel* channel = Channel(tag);
    if (!channel)
        return;
    channel->volume = volume;
    for (const eMusicSample& record : records_)
        if (record.playing && record.stream && record.channel == channel)
            record.ApplyVolume();
}

void eManager::ApplyUserVolumes()
{
    std::vector<eVolumeList::ePair> channels;
    channels.reserve(channels_.size());
    for (const eChannel& channel : channels_)
        channels.emplace_back(channel.tag, channel.volume);
    Volumes().music.Apply(channels, [this](const eTag& tag, float volume) { SetVolume(tag, volume); });
}

float eManager::Volume(const eTag& tag) const
{
    for (const eChannel& channel : channels_)
        if (channel.tag == tag)
            return channel.volume;
    return 0;
}

float eManager::Volume(int channel) const
{
    return channel >= 0 && size_t(channel) < channels_.size() ? channels_[size_t(channel)].volume : 0.f;
}

void eManager::Store(xIo::xSdl::eWriter& writer, const eInfo::eFlags& filter) const
{
    for (const eMusicSample& record : records_) {
        if (!record.playing || (filter.Bits() != 0 && (record.flags & filter.Bits()) == 0))
            continue;
        writer << xIo::xSdl::begb << record.name << (record.channel ? record.channel->tag.str() : string());
        record.Store(writer);
        writer << xIo::xSdl::endb;
    }
}

void eManager::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        it.MarkHandled();
        eMusicSample& record = FreeRecord();
        // Open may set the name before it fails. Clear makes the record free again, and SkipBlock
        // passes over the values that were not read.
        if (!record.Open(it.Token().text)) {
            record.Clear();
            reader.SkipBlock(true);
            continue;
        }
        string channelName;
        unsigned long position = 0;
        // The order is that of Store: the channel tag first, then what eMusicSample::Store writes.
        // fadeVolume is read just to get past it, as the piece fades in from 0.
        reader >> channelName >> record.loop >> record.fadeVolume >> record.fadeSpeed >> position;
        record.channel = Channel(eTag(channelName));
        record.savedPosition = static_cast<uint32_t>(position);
        // The open stream stands at the stored place, so that a suspension
        // before the piece resumes keeps it.
        Provider().SetStreamOffset(record.stream, static_cast<int>(record.savedPosition));
        record.fadeVolume = 0;
        record.resumePending = true;
        // A piece stored at full volume has speed 0 and would stay silent at volume 0. With 0.5 it
        // is at full volume after two seconds.
        if (std::fabs(record.fadeSpeed) < 1e-5f)
            record.fadeSpeed = 0.5f;
    }
}

}  // namespace xAudio::xMusic
