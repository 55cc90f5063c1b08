// The OpenAL provider's fed streams: two logical buffers that the caller
// fills in turn, the first one first. MP3 bytes go through a feed decoder;
// without one the bytes are PCM of the format the first bytes' WAV head
// gives.
#include <algorithm>
#include <cstring>

#include "openal_provider/internal/provider_records.h"
#include "openal_provider/provider_openal.h"
#include "platform/clock.h"

namespace xAudio {

namespace {

constexpr double kNanosecond = 1e-9;

// The format a WAV head in the first bytes tells.
bool HeadFormat(const void* first, int count, xPlatform::ePcmFormat* format)
{
    xPlatform::eWave wave;
    if (!first || count <= 0 || !xPlatform::ReadWave(first, size_t(count), &wave))
        return false;
    *format = wave.format;
    return true;
}

}  // namespace

eProvider::eStreamHandle eProviderOpenAL::OpenBufferedStream(const void* first, int count, int bufferSize,
                                                             const char* type)
{
    auto s = std::make_unique<xOpenAL::eStream>();
    s->fed = true;
    if (device_.IsOpen() && bufferSize > 0) {
        s->feeder = xPlatform::eFeedDecoder::Open(type);
        // The WAV head is read only when there is no feed decoder; with one, the format comes from
        // the decoder during feeding.
        const bool known = s->feeder || HeadFormat(first, count, &s->format);
        if (known && (s->source = device_.MakeSource()) != 0) {
            s->bufferSize = bufferSize;
            device_.PlaceBeside(s->source, 0);
        }
    }
    // A handle is made even when opening failed. Its stream then has source 0, which the feed
    // calls test for and turn down.
    const uintptr_t handle = next_++;
    streams_[handle] = std::move(s);
    return handle;
}

bool eProviderOpenAL::StreamBufferReady(eStreamHandle stream)
{
    xOpenAL::eStream* s = Stream(stream);
    if (!s || !s->fed || s->source == 0)
        return false;
    // Buffers the device has played out free their slot here and nowhere else in the feeding, so
    // this must be called before a slot can be filled again.
    while (const uint32_t buffer = device_.Unqueue(s->source))
        for (size_t i = 0; i < s->buffers.size(); ++i)
            if (s->buffers[i] == buffer)
                s->busy[i] = false;
    // The index starts at -1, so the slots go 0, 1, 0 and so on. Each true answer moves it on, so
    // ask once per feed; a false one leaves it as it was.
    const int next = (s->index + 1) % 2;
    if (s->busy[size_t(next)])
        return false;
    s->index = next;
    return true;
}

int eProviderOpenAL::FeedStream(eStreamHandle stream, const void* bytes, int count)
{
    xOpenAL::eStream* s = Stream(stream);
    if (!s || !s->fed || s->source == 0 || s->index < 0 || !bytes || count <= 0)
        return 0;
    // Bytes beyond the buffer size are left to the caller, who learns from the result how many
    // were taken.
    const size_t taken = size_t(std::min(count, s->bufferSize));
    const size_t at = size_t(s->index);
    if (s->busy[at])
        return 0;
    // The PCM this feed brings.
    size_t frames = 0;
    if (s->feeder) {
        if (!s->feeder->Feed(bytes, taken))
            return 0;
        s->scratch.clear();
        // Drains the decoder: each round makes room for 4096 stereo frames, then trims to what
        // came. 1000 stereo frames keep 2000 samples, 1000 mono ones 1000. The format is asked
        // after each read, since the trim depends on its channels.
        for (;;) {
            const size_t old = s->scratch.size();
            s->scratch.resize(old + 4096 * 2);
            const size_t got = s->feeder->Read(s->scratch.data() + old, 4096);
            s->format = s->feeder->Format();
            s->scratch.resize(old + got * size_t(std::max(1, s->format.channels)));
            if (got == 0)
                break;
        }
        frames = s->format.channels > 0 ? s->scratch.size() / size_t(s->format.channels) : 0;
    } else {
        // Rounds down to whole frames: 1001 bytes at 4 bytes a frame make 250 frames.
        frames = taken / size_t(s->format.FrameBytes());
    }
    const void* pcm = s->feeder ? static_cast<const void*>(s->scratch.data()) : bytes;
    const size_t pcmBytes = frames * size_t(s->format.FrameBytes());
    // The data this buffer held before has now played out.
    s->played += s->durations[at];
    // Cleared at once, so that a feed without frames or a failure below can't have the same
    // duration counted twice.
    s->durations[at] = 0;
    if (frames > 0) {
        // The device buffer is made at the slot's first feed with sound and refilled from then on.
        if (s->buffers[at] == 0)
            s->buffers[at] = device_.MakeBuffer(s->format, pcm, pcmBytes);
        else if (!device_.FillBuffer(s->buffers[at], s->format, pcm, pcmBytes))
            return 0;
        if (s->buffers[at] == 0)
            return 0;
        device_.Queue(s->source, s->buffers[at]);
        s->busy[at] = true;
        s->durations[at] = float(double(frames) / double(s->format.rate));
        // Starts the source at the first feed and again after it ran dry, but leaves a paused
        // stream silent.
        if (!device_.Playing(s->source) && !(s->started && s->paused))
            device_.Play(s->source);
    }
    s->stamp = static_cast<int64_t>(xPlatform::TimeStampCounter());
    return static_cast<int>(taken);
}

float eProviderOpenAL::FedStreamTime(const xOpenAL::eStream& s) const
{
    // Without a stamp nothing has been fed yet, so no time is running.
    if (s.stamp == 0)
        return s.played;
    // With 1.5 s played before the latest feed and 200,000,000 ns since it, the time is 1.7 s.
    const int64_t elapsed = static_cast<int64_t>(xPlatform::TimeStampCounter()) - s.stamp;
    return s.played + float(double(elapsed) * kNanosecond);
}

}  // namespace xAudio
