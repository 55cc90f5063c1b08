// The video module's Ogg track beside libtheora's bare decode loop, in one
// run, on the same 640 x 480 stream of 60 frames written by the tests'
// encoder: the track reads, demultiplexes and decodes each picture when its
// clock says it is due and uploads it into the recording device's
// textures; the peer decodes the same packets, taken out beforehand, and
// fetches each picture's planes. Both sides run in alternating batches of
// the whole stream; the benchmark reports the ratio (ours / peer) and the
// allocations per frame of each side.
#include <benchmark/benchmark.h>

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <chrono>
#include <vector>

#include "heap_counting.h"
#include "platform/clock.h"
#include "platform/render_recorder.h"
#include "qx_theora/av/av_video_manager.h"
#include "qx_theora/av/internal/av_track.h"
#include "qx_theora/qx/qx_devices.h"
#include "tests/qx_theora/av/ogg_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int frames = 60;

// A clock that moves one picture (40 ms) per draw, so that every draw
// decodes one.
uint64_t now = 1000000000000ull;
uint64_t readClock() { return now; }
void sleepClock(uint32_t milliseconds) { now += uint64_t(milliseconds) * 1000000; }
const xPlatform::eClockSource pictureClock{readClock, sleepClock};

class Host : public qx::IHW3DDevice {
public:
    Host() { qx::deviceSubscribers().registerObject(this); }
    IDirect3DDevice9* getDevice() override { return &device; }
    void onNotify() override {}
    xPlatform::eRecordingDevice device{640, 480};
};

// The Theora packets of a file, headers first.
std::vector<std::vector<unsigned char>> packetsOf(const std::vector<uint8_t>& file)
{
    std::vector<std::vector<unsigned char>> packets;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, long(file.size()));
    std::copy(file.begin(), file.end(), buffer);
    ogg_sync_wrote(&sync, long(file.size()));
    ogg_stream_state stream;
    ogg_page page;
    bool started = false;
    while (ogg_sync_pageout(&sync, &page) > 0) {
        if (!started) {
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            started = true;
        }
        ogg_stream_pagein(&stream, &page);
        ogg_packet packet;
        while (ogg_stream_packetout(&stream, &packet) > 0)
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}

void TrackDecode(benchmark::State& state)
{
    avTest::OggOptions options;
    options.width = 640;
    options.height = 480;
    options.frames = frames;
    options.moving = true;
    const std::vector<uint8_t> file = avTest::makeOgg(options).bytes;
    const std::vector<std::vector<unsigned char>> packets = packetsOf(file);

    xPlatform::SetClockSource(&pictureClock);
    static Host host;
    static av::VideoManagerDevice* pictures = av::createVideoManager();
    (void)pictures;

    Clock::duration ours{}, peer{};
    uint64_t ourAllocations = 0, peerAllocations = 0;
    for (auto _ : state) {
        // Ours: a track made beforehand, played to its end.
        avTest::MemorySource source(file);
        av::ManagerImplPosixData track;
        track.create(source.source(), av::modeBoth);
        track.play();
        uint64_t before = xBench::Allocations();
        Clock::time_point start = Clock::now();
        for (int i = 0; i < frames && track.getState() == av::statePlaying; ++i) {
            now += 40000000;
            track.render(-1, -1, -1, -1);
        }
        ours += Clock::now() - start;
        ourAllocations += xBench::Allocations() - before;
        host.device.ClearRecord();

        // The peer: the same packets straight into the decoder.
        th_info info;
        th_comment comment;
        th_setup_info* setup = nullptr;
        th_info_init(&info);
        th_comment_init(&comment);
        size_t next = 0;
        for (; next < packets.size(); ++next) {
            ogg_packet packet{const_cast<unsigned char*>(packets[next].data()), long(packets[next].size()),
                              next == 0, 0, -1, ogg_int64_t(next)};
            if (th_decode_headerin(&info, &comment, &setup, &packet) <= 0)
                break;
        }
        th_dec_ctx* decoder = th_decode_alloc(&info, setup);
        th_ycbcr_buffer planes;
        before = xBench::Allocations();
        start = Clock::now();
        for (size_t p = next; p < packets.size(); ++p) {
            ogg_packet packet{const_cast<unsigned char*>(packets[p].data()), long(packets[p].size()), 0, 0, -1,
                              ogg_int64_t(p)};
            ogg_int64_t granule = 0;
            if (th_decode_packetin(decoder, &packet, &granule) >= 0)
                th_decode_ycbcr_out(decoder, planes);
            benchmark::DoNotOptimize(planes[0].data);
        }
        peer += Clock::now() - start;
        peerAllocations += xBench::Allocations() - before;
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }
    const double count = double(state.iterations()) * frames;
    state.counters["ours_us"] = std::chrono::duration<double, std::micro>(ours).count() / count;
    state.counters["peer_us"] = std::chrono::duration<double, std::micro>(peer).count() / count;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(peer).count();
    state.counters["ours_allocs"] = double(ourAllocations) / count;
    state.counters["peer_allocs"] = double(peerAllocations) / count;
    xPlatform::SetClockSource(nullptr);
}
BENCHMARK(TrackDecode)->Unit(benchmark::kMillisecond);

} // namespace
