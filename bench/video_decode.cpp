// The video module's Ogg track beside libtheora's bare decode loop, in one
// run, on the same 640 x 480 stream of 60 frames written by the tests'
// encoder: the track reads, demultiplexes and decodes each picture when its
// clock says it is due and uploads it into the recording device's
// textures; the peer decodes the same packets, taken out beforehand, and
// fetches each picture's planes. Then the AVI player's DecodeFrame beside
// the MPEG-4 codec's bare decode loop on the same 640 x 480 frames of an
// AVI file: the player reads the file's chunks through the repository and
// delivers each picture into the caller's pixels; the peer decodes the
// same frames, taken out beforehand, into its own. Each pair runs in
// alternating batches of the whole stream; the benchmark reports the ratio
// (ours / peer) and the allocations per frame of each side.
#include <benchmark/benchmark.h>

#include <ogg/ogg.h>
#include <theora/theoradec.h>
#include <xvid.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "heap_counting.h"
#include "platform/clock.h"
#include "platform/render_recorder.h"
#include "qx_theora/av/av_video_manager.h"
#include "qx_theora/av/internal/av_track.h"
#include "qx_theora/qx/qx_devices.h"
#include "scene_mounted_folder.h"
#include "tests/qx_theora/av/ogg_fixture.h"
#include "tests/video/avi_bytes.h"
#include "tests/video/xvid_frames.h"
#include "video/player.h"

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

void report(benchmark::State& state, Clock::duration ours, Clock::duration peer, uint64_t ourAllocations,
            uint64_t peerAllocations)
{
    const double count = double(state.iterations()) * frames;
    state.counters["ours_us"] = std::chrono::duration<double, std::micro>(ours).count() / count;
    state.counters["peer_us"] = std::chrono::duration<double, std::micro>(peer).count() / count;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(peer).count();
    state.counters["ours_allocs"] = double(ourAllocations) / count;
    state.counters["peer_allocs"] = double(peerAllocations) / count;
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
    report(state, ours, peer, ourAllocations, peerAllocations);
    xPlatform::SetClockSource(nullptr);
}
BENCHMARK(TrackDecode)->Unit(benchmark::kMillisecond);

void AviDecodeFrame(benchmark::State& state)
{
    constexpr int width = 640, height = 480;
    const std::vector<std::string> encoded = xVideoTest::EncodeMoving(width, height, frames);
    xVideoTest::eAvi avi;
    avi.width = width;
    avi.height = height;
    avi.streams = 1;
    for (const std::string& frame : encoded)
        avi.movi.push_back({"00dc", frame});
    const xSceneBench::eMountedFolder folder("video_decode_bench", {{"video/clip.avi", xVideoTest::Bytes(avi)}});

    std::vector<uint8_t> ourPixels(size_t(width) * height * 4), peerPixels(ourPixels.size());
    xvid_gbl_init_t init = {};
    init.version = XVID_VERSION;
    xvid_global(nullptr, XVID_GBL_INIT, &init, nullptr);

    Clock::duration ours{}, peer{};
    uint64_t ourAllocations = 0, peerAllocations = 0;
    int delivered = 0;
    for (auto _ : state) {
        // Ours: a player opened beforehand, its pictures taken to the end.
        std::unique_ptr<xVideo::ePlayer> player(xVideo::ePlayer::Create());
        player->Open("/video/clip", 0);
        if (!player->IsOpen()) {
            state.SkipWithError("the player did not open the file");
            return;
        }
        uint64_t before = xBench::Allocations();
        Clock::time_point start = Clock::now();
        int pictures = 0;
        while (player->DecodeFrame({ourPixels.data(), width * 4}, false))
            ++pictures;
        ours += Clock::now() - start;
        ourAllocations += xBench::Allocations() - before;
        player->Close();
        delivered = pictures;

        // The peer: the same frames straight into the codec.
        xvid_dec_create_t create = {};
        create.version = XVID_VERSION;
        xvid_decore(nullptr, XVID_DEC_CREATE, &create, nullptr);
        before = xBench::Allocations();
        start = Clock::now();
        for (const std::string& bits : encoded) {
            // A call may use only part of the frame's bytes (the stream
            // header of the first): the rest goes in again.
            for (int used = 0, length = int(bits.size()); used < length;) {
                xvid_dec_frame_t frame = {};
                frame.version = XVID_VERSION;
                frame.bitstream = const_cast<char*>(bits.data()) + used;
                frame.length = length - used;
                frame.output.csp = XVID_CSP_BGRA;
                frame.output.plane[0] = peerPixels.data();
                frame.output.stride[0] = width * 4;
                xvid_dec_stats_t stats = {};
                stats.version = XVID_VERSION;
                const int step = xvid_decore(create.handle, XVID_DEC_DECODE, &frame, &stats);
                if (step <= 0)
                    break;
                used += step;
            }
            benchmark::DoNotOptimize(peerPixels.data());
        }
        peer += Clock::now() - start;
        peerAllocations += xBench::Allocations() - before;
        xvid_decore(create.handle, XVID_DEC_DESTROY, nullptr, nullptr);
    }
    if (delivered != frames || ourPixels != peerPixels) {
        state.SkipWithError("the player delivers otherwise");
        return;
    }
    report(state, ours, peer, ourAllocations, peerAllocations);
}
BENCHMARK(AviDecodeFrame)->Unit(benchmark::kMillisecond);

} // namespace
