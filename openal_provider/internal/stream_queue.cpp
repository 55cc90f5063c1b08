// A file stream's queue: played buffers taken back, free ones filled from
// the decoder, a stream that ran dry started again.
#include "openal_provider/internal/stream_queue.h"

namespace xAudio::xOpenAL {

namespace {

constexpr size_t kBufferFrames = 4096;

}  // namespace

void Reclaim(xPlatform::eSoundDevice& device, eStream& s)
{
    while (const uint32_t buffer = device.Unqueue(s.source)) {
        s.freeBuffers.push_back(buffer);
        if (!s.queued.empty()) {
            s.playedFrames += s.queued.front().frames;
            s.queued.pop_front();
        }
    }
}

void Refill(xPlatform::eSoundDevice& device, eStream& s)
{
    const size_t channels = size_t(s.format.channels);
    s.scratch.resize(kBufferFrames * channels);
    while (!s.ended && !s.freeBuffers.empty()) {
        const int64_t offset = s.decoder->ByteOffset();
        size_t frames = 0;
        bool rewound = false;
        while (frames < kBufferFrames) {
            const size_t got = s.decoder->Read(s.scratch.data() + frames * channels, kBufferFrames - frames);
            frames += got;
            if (got > 0) {
                rewound = false;
                continue;
            }
            // A file that gives nothing right after its start would loop
            // for ever.
            if (!s.loop || rewound || !s.decoder->Rewind()) {
                s.ended = true;
                break;
            }
            rewound = true;
        }
        if (frames == 0)
            break;
        const uint32_t buffer = s.freeBuffers.back();
        if (!device.FillBuffer(buffer, s.format, s.scratch.data(), frames * channels * sizeof(int16_t))) {
            s.ended = true;
            break;
        }
        s.freeBuffers.pop_back();
        device.Queue(s.source, buffer);
        s.queued.push_back({buffer, offset, uint32_t(frames)});
    }
}

void Keep(xPlatform::eSoundDevice& device, eStream& s)
{
    if (s.started && !s.paused && !device.Playing(s.source) && device.Queued(s.source) > 0)
        device.Play(s.source);
}

}  // namespace xAudio::xOpenAL
