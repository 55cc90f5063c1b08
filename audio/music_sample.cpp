// Music stream records: opening, starting, fading, suspending, resuming.
#include "audio/music_sample.h"

#include <algorithm>

#include "base/debug.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"

namespace xAudio::xMusic {

namespace {

constexpr const char* kFile = "music_sample";
constexpr xDebug::eWhere kMissing{kFile, 30};


// Keep this list equal to the one in music_manager.cpp: an extension added only there would be
// resolved and then refused here.
bool MusicExtension(const string& extension) { return extension == ".ogg" || extension == ".mp3" || extension == ".wav"; }

}  // namespace

eFinished::~eFinished() = default;

bool eMusicSample::Open(const string& media)
{
    if (!xIo::xRepository::Exist(xIo::eName<xIo::eResourceNameTag>(media))) {
        xDebug::Warning(0, kMissing, "MediaManager: file not exist \"" + media + "\"");
        return false;
    }
    // From here on the record is no longer free, even if a later step fails; Load and Resume call
    // Clear in that case.
    name = media;
    if (!MusicExtension(xIo::GetItem(media, xIo::eItemExtension)))
        return false;
    stream = Provider().OpenStream(media.c_str());
    return stream != 0;
}

void eMusicSample::Start(eChannel* to, const eInfo& info)
{
    channel = to;
    flags = info.flags.Bits();
    loop = info.loop;
    eProvider& provider = Provider();
    // A piece that does not loop begins again at offset 0 and from silence. A looped one keeps its
    // place and its present fade volume.
    if (!loop) {
        if (stream)
            provider.SetStreamOffset(stream, 0);
        fadeVolume = 0;
    }
    if (!stream)
        return;  // suspended: starts when it resumes
    // A piece still fading out has a running stream, so only the direction of its fade changes.
    if (!playing && !Fading()) {
        provider.SetStreamLoop(stream, loop);
        provider.StartStream(stream);
    }
    if (info.fadeTime == 0) {
        fadeVolume = 1;
        fadeSpeed = 0;
    } else {
        fadeSpeed = 1 / info.fadeTime;
    }
    ApplyVolume();
    playing = true;
}

// playing and loop are left to the caller, and no event is sent. The speed is cleared even without
// a stream, so that Fading turns false.
void eMusicSample::Stop()
{
    fadeSpeed = 0;
    if (!stream)
        return;
    Provider().PauseStream(stream, true);
    fadeVolume = 0;
    Volume(0);
}

void eMusicSample::Update()
{
    if (!stream || !(playing || Fading()))
        return;
    if (!loop && !Provider().IsStreamPlaying(stream)) {
        playing = loop = false;
        Stop();
        // This comes last: a handler may call Play and so move the records, after which this one
        // must not be touched.
        Finished();
        return;
    }
    if (!Fading())
        return;
    // With a delta of 0.02 and a speed of 0.5, each quant adds 0.01. The tests below also look at
    // the sign, as a fade-in starts at 0 and must not count as a finished fade-out.
    fadeVolume += eQuantImpl::delta * fadeSpeed;
    if (fadeSpeed > 0 && fadeVolume >= 1) {
        fadeVolume = 1;
        fadeSpeed = 0;
    } else if (fadeSpeed < 0 && fadeVolume <= 0) {
        fadeVolume = 0;
        playing = loop = false;
        Stop();
        Finished();
        return;
    }
    ApplyVolume();
}

// The offset must be read before the handle is closed. playing stays as it is, so Store still
// writes a suspended piece, and a second call keeps the first position.
void eMusicSample::Suspend()
{
    if (!stream)
        return;
    eProvider& provider = Provider();
    savedPosition = static_cast<uint32_t>(provider.StreamOffset(stream));
    resumePending = true;
    provider.CloseStream(stream);
    stream = 0;
}

void eMusicSample::Resume()
{
    if (!resumePending)
        return;
    resumePending = false;
    // Load leaves its stream open, while Suspend closes it. A reopened stream knows nothing of the
    // old one, so place, loop and volume are set before it starts.
    if (channel && !name.empty() && (stream || Open(name))) {
        eProvider& provider = Provider();
        provider.SetStreamOffset(stream, static_cast<int>(savedPosition));
        provider.SetStreamLoop(stream, loop);
        ApplyVolume();
        provider.StartStream(stream);
        playing = true;
    } else {
        Clear();
    }
}

void eMusicSample::Clear()
{
    if (name.empty())
        return;
    fadeVolume = fadeSpeed = 0;
    channel = nullptr;
    loop = playing = false;
    if (stream) {
        Provider().CloseStream(stream);
        stream = 0;
    }
    // Also for a suspended record: a free record resumes nothing.
    savedPosition = 0;
    resumePending = false;
    // The name goes last because it marks the record as in use; the index stays for the next
    // piece.
    name.clear();
}

void eMusicSample::ApplyVolume() const { Volume(fadeVolume * (channel ? channel->volume : 0.f)); }

void eMusicSample::Volume(float v) const
{
    if (stream)
        Provider().SetStreamVolume(stream, v, v);
}

void eMusicSample::Store(xIo::xSdl::eWriter& writer) const
{
    const uint32_t position = stream ? static_cast<uint32_t>(Provider().StreamOffset(stream)) : savedPosition;
    writer << loop << fadeVolume << fadeSpeed << static_cast<unsigned long>(position);
}

void eMusicSample::Finished() const
{
    eFinished payload(true, index);
    eEvent(musicFinishedEvent, &payload).Send();
}

}  // namespace xAudio::xMusic
