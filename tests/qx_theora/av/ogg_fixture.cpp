/*
 * Builds a small Ogg file in memory and serves such bytes back through the callbacks of a track
 * source. makeOgg runs a Theora encoder and up to two Vorbis encoders side by side; their packets
 * go into one ogg stream each, and drain appends the finished pages to the same byte vector.
 * Header pages come first, then each frame's picture is followed by the sound up to that frame's
 * end, so the streams are interleaved by time. MemorySource hands itself out as the user pointer,
 * which its static callbacks turn back into the object.
 */
#include "tests/qx_theora/av/ogg_fixture.h"

#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace avTest {

namespace {

void writePage(OggFile& file, const ogg_page& page)
{
    // The page points into the stream's own buffers, so its bytes are copied before the next page
    // is asked for.
    file.bytes.insert(file.bytes.end(), page.header, page.header + page.header_len);
    file.bytes.insert(file.bytes.end(), page.body, page.body + page.body_len);
}

void drain(OggFile& file, ogg_stream_state& stream, bool flush)
{
    // A pageout gives a page only once enough data has gathered; a flush forces out the rest,
    // which headers and stream ends need.
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) > 0 : ogg_stream_pageout(&stream, &page) > 0)
        writePage(file, page);
}

// One sound stream's encoder.
struct SoundEncoder {
    // The analysis state keeps a pointer to info, and the block one to the analysis state, so an
    // encoder must stay at its address; makeOgg therefore holds them by pointer.
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    int64_t written = 0;

    SoundEncoder(int32_t rate, int32_t channels, int serial)
    {
        vorbis_info_init(&info);
        vorbis_encode_init_vbr(&info, channels, rate, 0.4f);
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, serial);
    }
    ~SoundEncoder()
    {
        // Torn down in reverse order, as info must outlive the states built on it.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    void headers(ogg_packet* first, ogg_packet* second, ogg_packet* third)
    {
        // The packets point into memory of the analysis state and stay valid while this encoder
        // lives, which lets makeOgg queue the last two later.
        vorbis_analysis_headerout(&dsp, &comment, first, second, third);
    }
    void feed(int32_t frames, double hz)
    {
        // Zero frames writes no samples and tells the encoder that the stream has ended, so a
        // share in mid-stream must be at least one frame.
        if (frames > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, frames);
            for (int32_t i = 0; i < frames; ++i) {
                // The phase counts from the first sample ever written, so the tone runs on without
                // a jump between calls.
                const float value =
                    float(0.5 * std::sin(2 * std::numbers::pi * hz * double(written + i) / info.rate));
                for (int c = 0; c < info.channels; ++c)
                    buffer[c][i] = value;
            }
            written += frames;
        }
        vorbis_analysis_wrote(&dsp, frames);
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1)
                ogg_stream_packetin(&stream, &packet);
        }
    }
};

} // namespace

OggFile makeOgg(const OggOptions& o)
{
    OggFile file;
    th_info info;
    th_info_init(&info);
    // Theora codes whole blocks of 16: a width of 50 gives a frame of 64, while pic_width stays
    // 50.
    info.frame_width = uint32_t((o.width + 15) & ~15);
    info.frame_height = uint32_t((o.height + 15) & ~15);
    info.pic_width = uint32_t(o.width);
    info.pic_height = uint32_t(o.height);
    info.fps_numerator = uint32_t(o.fpsNumerator);
    info.fps_denominator = uint32_t(o.fpsDenominator);
    info.aspect_numerator = info.aspect_denominator = 1;
    info.pixel_fmt = th_pixel_fmt(o.pixelFormat);
    info.quality = 48;
    // A null encoder means no picture stream, and each picture step below tests for it.
    th_enc_ctx* encoder = o.theora ? th_encode_alloc(&info) : nullptr;
    th_comment comment;
    th_comment_init(&comment);
    ogg_stream_state video;
    // The serial numbers must differ, as they tell the streams apart within the file.
    ogg_stream_init(&video, 101);

    std::vector<SoundEncoder*> sounds;
    if (o.vorbisRate > 0)
        sounds.push_back(new SoundEncoder(o.vorbisRate, o.channels, 202));
    if (o.vorbisRate > 0 && o.secondVorbis)
        sounds.push_back(new SoundEncoder(o.vorbisRate, o.channels, 303));

    // The first header of each stream alone on its page, then the others.
    ogg_packet packet;
    if (encoder != nullptr) {
        th_encode_flushheader(encoder, &comment, &packet);
        ogg_stream_packetin(&video, &packet);
        drain(file, video, true);
    }
    std::vector<ogg_packet> later(sounds.size() * 2);
    for (size_t i = 0; i < sounds.size(); ++i) {
        ogg_packet first;
        sounds[i]->headers(&first, &later[i * 2], &later[i * 2 + 1]);
        ogg_stream_packetin(&sounds[i]->stream, &first);
        drain(file, sounds[i]->stream, true);
    }
    // Up to here the file holds just the page that opens each stream.
    file.headerPages = file.bytes.size();
    if (encoder != nullptr) {
        while (th_encode_flushheader(encoder, &comment, &packet) > 0)
            ogg_stream_packetin(&video, &packet);
        // Flushed so that the first data packet starts on a fresh page.
        drain(file, video, true);
    }
    for (size_t i = 0; i < sounds.size(); ++i) {
        ogg_stream_packetin(&sounds[i]->stream, &later[i * 2]);
        ogg_stream_packetin(&sounds[i]->stream, &later[i * 2 + 1]);
        drain(file, sounds[i]->stream, true);
    }

    // The frames, each with its share of the sound.
    const int32_t chromaWidth = o.pixelFormat == TH_PF_444 ? int32_t(info.frame_width) : int32_t(info.frame_width / 2);
    // A 64 x 48 frame has chroma planes of 32 x 24 in 4:2:0, 32 x 48 in 4:2:2 and 64 x 48 in
    // 4:4:4.
    const int32_t chromaHeight = o.pixelFormat == TH_PF_420 ? int32_t(info.frame_height / 2) : int32_t(info.frame_height);
    std::vector<uint8_t> y(size_t(info.frame_width) * info.frame_height, o.y);
    std::vector<uint8_t> u(size_t(chromaWidth) * chromaHeight, o.u), v(u.size(), o.v);
    if (o.bars) {
        // Scales a plane's column to the frame, then to quarters of the picture. With a width of
        // 64, chroma column 20 of 32 gives 20 * 4 * 64 / 32 / 64 = 2, as does luma column 40. The
        // minimum puts padding right of the picture into the last bar.
        const auto barOf = [&](int32_t x, int32_t across) { return std::min(x * 4 * int32_t(info.frame_width) / across / o.width, 3); };
        for (size_t i = 0; i < y.size(); ++i)
            y[i] = barColours[barOf(int32_t(i % info.frame_width), int32_t(info.frame_width))][0];
        for (size_t i = 0; i < u.size(); ++i) {
            const int32_t bar = barOf(int32_t(i % size_t(chromaWidth)), chromaWidth);
            u[i] = barColours[bar][1];
            v[i] = barColours[bar][2];
        }
    }
    // The planes point at the vectors, so the moving pattern written below reaches the encoder
    // without another set-up.
    th_ycbcr_buffer planes = {{int(info.frame_width), int(info.frame_height), int(info.frame_width), y.data()},
                              {chromaWidth, chromaHeight, chromaWidth, u.data()},
                              {chromaWidth, chromaHeight, chromaWidth, v.data()}};
    for (int32_t frame = 0; frame < o.frames; ++frame) {
        if (encoder != nullptr && o.moving) {
            for (size_t i = 0; i < y.size(); ++i) {
                const uint32_t x = uint32_t(i % info.frame_width), row = uint32_t(i / info.frame_width);
                const uint32_t grain = (x * 2654435761u ^ row * 40503u) >> 28;
                // Only luma moves, three columns a frame; the sum wraps at 256.
                y[i] = uint8_t(((x + uint32_t(frame) * 3) ^ (row * 2)) + grain);
            }
        }
        if (encoder != nullptr) {
            th_encode_ycbcr_in(encoder, planes);
            while (th_encode_packetout(encoder, frame + 1 == o.frames, &packet) > 0)
                ogg_stream_packetin(&video, &packet);
            drain(file, video, false);
        }
        for (SoundEncoder* sound : sounds) {
            // The target is counted from the start, so rounding never adds up: 44100 Hz at
            // 30000/1001 gives 1471, 2942 and 4414, hence shares of 1471, 1471 and 1472.
            const int64_t until = int64_t(frame + 1) * o.vorbisRate * o.fpsDenominator / o.fpsNumerator;
            sound->feed(int32_t(until - sound->written), o.toneHz);
            drain(file, sound->stream, false);
        }
    }
    for (SoundEncoder* sound : sounds) {
        sound->feed(0, o.toneHz);
        drain(file, sound->stream, true);
        delete sound;
    }
    drain(file, video, true);
    ogg_stream_clear(&video);
    th_comment_clear(&comment);
    if (encoder != nullptr)
        th_encode_free(encoder);
    th_info_clear(&info);
    return file;
}

TrackSource MemorySource::source()
{
    // The record carries this object's address, so the object must outlive it and stay in place.
    // Without seeking, all three position callbacks are null.
    return {this, close, read, _seekable ? seek : nullptr, _seekable ? tell : nullptr, _seekable ? size : nullptr};
}

void MemorySource::close(void** user) { of(user).closed = true; }

int32_t MemorySource::read(void** user, void* destination, int32_t count)
{
    MemorySource& self = of(user);
    ++self.reads;
    // A negative count reads nothing, and the end of the bytes gives 0. The subtraction cannot
    // wrap because seek and read keep the position within the size.
    const size_t take = std::min(size_t(std::max(count, 0)), self._bytes.size() - self._position);
    if (take > 0)
        std::memcpy(destination, self._bytes.data() + self._position, take);
    self._position += take;
    return int32_t(take);
}

bool MemorySource::seek(void** user, int64_t position)
{
    MemorySource& self = of(user);
    // The end itself is a valid position; a refused seek leaves the old one.
    if (position < 0 || size_t(position) > self._bytes.size())
        return false;
    self._position = size_t(position);
    return true;
}

int64_t MemorySource::tell(void** user) { return int64_t(of(user)._position); }

int64_t MemorySource::size(void** user) { return int64_t(of(user)._bytes.size()); }

} // namespace avTest
