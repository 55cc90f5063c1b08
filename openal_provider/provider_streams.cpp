// The OpenAL provider's file streams: a resource decoded into a queue of
// four buffers, refilled on the main thread. A stream whose file cannot
// play is an inert record whose calls do nothing.
#include <algorithm>

#include "base/text.h"
#include "io/name.h"
#include "openal_provider/internal/provider_records.h"
#include "openal_provider/internal/repository_source.h"
#include "openal_provider/internal/stream_queue.h"
#include "openal_provider/provider_openal.h"

namespace xAudio {

namespace {

constexpr int kQueueBuffers = 4;

// The file type by the name's extension.
string Extension(const string& name)
{
    // Looking for the slash as well keeps a dot in a folder name from counting: "music/a.ogg"
    // gives ".ogg", while "v1.2/theme" stops at the slash and gives an empty string.
    const size_t dot = name.find_last_of("./");
    return dot == string::npos || name[dot] != '.' ? string() : name.substr(dot);
}

}  // namespace

string StreamResourceName(const char* name)
{
    string resource = name ? name : "";
    AsciiLower(&resource);
    std::replace(resource.begin(), resource.end(), '\\', '/');
    return resource;
}

void eProviderOpenAL::Pump()
{
    for (auto& [handle, stream] : streams_) {
        xOpenAL::eStream& s = *stream;
        if (s.source == 0 || s.fed)
            continue;
        xOpenAL::Reclaim(device_, s);
        xOpenAL::Refill(device_, s);
        xOpenAL::Keep(device_, s);
    }
}

// A handle comes back even when the device is closed, the file does not decode or no source can be
// made. The record then has source 0, which the other calls test before they touch the device.
eProvider::eStreamHandle eProviderOpenAL::OpenStream(const char* name)
{
    auto s = std::make_unique<xOpenAL::eStream>();
    const string resource = StreamResourceName(name);
    if (device_.IsOpen()) {
        s->decoder = xPlatform::eSoundDecoder::Open(Extension(resource).c_str(), xOpenAL::OpenResource(resource));
        // The decoder is tested first, so an undecodable file costs no source. This source is the
        // stream's own, made here and freed by CloseStream, not one that TakeSource lends to
        // voices.
        if (s->decoder && (s->source = device_.MakeSource()) != 0) {
            s->format = s->decoder->Format();
            // The buffers start empty and Refill fills them later. One that cannot be made is left
            // out, and the stream runs with fewer.
            for (int i = 0; i < kQueueBuffers; ++i)
                if (const uint32_t buffer = device_.MakeBuffer(s->format, nullptr, 0))
                    s->freeBuffers.push_back(buffer);
            device_.PlaceBeside(s->source, 0);
        }
    }
    const uintptr_t handle = next_++;
    streams_[handle] = std::move(s);
    return handle;
}

void eProviderOpenAL::CloseStream(eStreamHandle stream)
{
    auto found = streams_.find(stream);
    if (found == streams_.end())
        return;
    xOpenAL::eStream& s = *found->second;
    if (s.source != 0) {
        // OpenAL will not delete a buffer that is still attached to a source, so the source is
        // stopped and detached before the buffers are freed.
        device_.Stop(s.source);
        device_.SetBuffer(s.source, 0);
        for (const xOpenAL::eQueued& queued : s.queued)
            device_.FreeBuffer(queued.buffer);
        for (const uint32_t buffer : s.freeBuffers)
            device_.FreeBuffer(buffer);
        for (const uint32_t buffer : s.buffers)
            device_.FreeBuffer(buffer);
        device_.FreeSource(s.source);
    }
    streams_.erase(found);
}

void eProviderOpenAL::StartStream(eStreamHandle stream)
{
    xOpenAL::eStream* s = Stream(stream);
    if (!s || s->source == 0)
        return;
    s->started = true;
    s->paused = false;
    // The queue is filled before Play, because a source with nothing queued has nothing to play.
    if (!s->fed)
        xOpenAL::Refill(device_, *s);
    device_.Play(s->source);
}

void eProviderOpenAL::PauseStream(eStreamHandle stream, bool pause)
{
    xOpenAL::eStream* s = Stream(stream);
    if (!s || s->source == 0)
        return;
    s->paused = pause;
    if (pause) {
        device_.Pause(s->source);
    } else if (s->started) {
        device_.Play(s->source);  // a paused source goes on where it stopped
    }
}

void eProviderOpenAL::SetStreamLoop(eStreamHandle stream, bool loop)
{
    xOpenAL::eStream* s = Stream(stream);
    if (!s || s->fed)
        return;
    // The flag stays on the record and is not given to the source, whose own looping would repeat
    // just the queued buffers and not the whole file.
    s->loop = loop;
    // A stream that ended may go on again.
    if (loop)
        s->ended = false;
}

void eProviderOpenAL::SetStreamVolume(eStreamHandle stream, float left, float right)
{
    xOpenAL::eStream* s = Stream(stream);
    if (!s || s->source == 0)
        return;
    s->left = left;
    s->right = right;
    // Left 1 and right 0.25 give gain 1 and balance -0.75; when both are 0 the balance is 0, which
    // avoids dividing by zero.
    const float gain = std::max(left, right);
    device_.SetGain(s->source, gain);
    device_.PlaceBeside(s->source, gain > 0 ? (right - left) / gain : 0.f);
}

bool eProviderOpenAL::IsStreamPlaying(eStreamHandle stream)
{
    xOpenAL::eStream* s = Stream(stream);
    if (!s || s->source == 0 || !s->started)
        return false;
    // A file stream first gets the same three steps as in Pump, so polling this call also keeps
    // its queue filled.
    if (!s->fed) {
        xOpenAL::Reclaim(device_, *s);
        xOpenAL::Refill(device_, *s);
        xOpenAL::Keep(device_, *s);
    }
    // Neither a paused stream nor one played out plays.
    return !s->paused && device_.Playing(s->source);
}

void eProviderOpenAL::SetStreamOffset(eStreamHandle stream, int offset)
{
    xOpenAL::eStream* s = Stream(stream);
    if (!s || s->source == 0 || s->fed)
        return;
    // Stopping marks everything queued as processed, so Reclaim can take it back and no sound from
    // the old position plays after the seek.
    device_.Stop(s->source);
    xOpenAL::Reclaim(device_, *s);
    // StreamTime therefore counts from the point of the latest seek, not from the start of the
    // file.
    s->playedFrames = 0;
    s->ended = !s->decoder->SeekBytes(offset);
    xOpenAL::Refill(device_, *s);
    if (s->started && !s->paused)
        device_.Play(s->source);
}

int eProviderOpenAL::StreamOffset(eStreamHandle stream)
{
    xOpenAL::eStream* s = Stream(stream);
    if (!s || s->source == 0 || s->fed)
        return 0;
    xOpenAL::Reclaim(device_, *s);
    // The decoder runs ahead of what is heard by the length of the queue, so the offset of the
    // oldest queued buffer is the answer, exact to one buffer. The decoder's own offset serves
    // when nothing is queued.
    const int64_t offset = s->queued.empty() ? s->decoder->ByteOffset() : s->queued.front().offset;
    return static_cast<int>(std::clamp<int64_t>(offset, 0, INT32_MAX));
}

float eProviderOpenAL::StreamTime(eStreamHandle stream)
{
    xOpenAL::eStream* s = Stream(stream);
    if (!s || s->source == 0)
        return 0.f;
    if (s->fed)
        return FedStreamTime(*s);
    xOpenAL::Reclaim(device_, *s);
    // With 88200 frames played at a rate of 44100 and the source 0.5 seconds into its queue, this
    // gives 2.5. The division is in double because a float stops holding every whole frame count
    // above 16777216.
    return float(double(s->playedFrames) / double(s->format.rate)) + device_.SecondOffset(s->source);
}

}  // namespace xAudio
