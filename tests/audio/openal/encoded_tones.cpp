// Tones encoded for the tests.
#include "tests/audio/openal/encoded_tones.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/audio/wave_bytes.h"

namespace xAudioTest {

namespace {

// Frames are interleaved and every channel gets the same sine: one second of stereo at 44100 makes
// 88200 floats, with frame f at 2f and 2f + 1. The amplitude must not exceed 1, or the samples no
// longer fit the 16-bit values WaveTone and Mp3Tone make of them.
std::vector<float> Samples(const eTone& tone)
{
    const size_t frames = size_t(tone.seconds * tone.rate);
    std::vector<float> samples(frames * size_t(tone.channels));
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < tone.channels; ++c)
            samples[f * size_t(tone.channels) + size_t(c)] =
                float(tone.amplitude * std::sin(2 * M_PI * tone.hz * double(f) / tone.rate));
    return samples;
}

// The page points into memory owned by the ogg stream, which later calls reuse, so both parts are
// copied at once.
void Append(std::string& out, const ogg_page& page)
{
    out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}

}  // namespace

std::string WaveTone(const eTone& tone)
{
    std::string data;
    // Full scale 1 becomes 32767. The cast to uint16_t keeps the bits of a negative value, so a
    // rounded -1 goes out as 65535.
    for (const float s : Samples(tone))
        Put16(data, uint16_t(int16_t(std::lround(s * 32767))));
    std::string format;
    Put16(format, 1);
    Put16(format, uint16_t(tone.channels));
    Put32(format, uint32_t(tone.rate));
    // Bytes per second, then bytes per frame: stereo at 44100 gives 176400 and 4.
    Put32(format, uint32_t(tone.rate * tone.channels * 2));
    Put16(format, uint16_t(tone.channels * 2));
    Put16(format, 16);
    return Riff(Chunk("fmt ", format) + Chunk("data", data));
}

std::string OggTone(const eTone& tone)
{
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, tone.channels, tone.rate, 0.4f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    std::string out;
    ogg_packet header, commentPacket, code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &code);
    ogg_page page;
    // Flush, unlike pageout, forces the three header packets out now, so that audio starts on a
    // fresh page as Vorbis in Ogg requires.
    while (ogg_stream_flush(&stream, &page))
        Append(out, page);
    const std::vector<float> samples = Samples(tone);
    const size_t frames = samples.size() / size_t(tone.channels);
    constexpr size_t kStep = 1024;
    for (size_t at = 0; at <= frames; at += kStep) {
        const size_t n = at < frames ? std::min(kStep, frames - at) : 0;
        float** buffer = vorbis_analysis_buffer(&dsp, int(kStep));
        for (size_t f = 0; f < n; ++f)
            for (int c = 0; c < tone.channels; ++c)
                buffer[c][f] = samples[(at + f) * size_t(tone.channels) + size_t(c)];
        vorbis_analysis_wrote(&dsp, int(n));  // 0: the end
        // One step can yield no block or several, as the encoder's blocks do not line up with the
        // 1024 frames fed in. Packets gather in the stream until pageout has enough for a page.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page))
                    Append(out, page);
            }
        }
        if (n == 0)
            break;
    }
    while (ogg_stream_flush(&stream, &page))
        Append(out, page);
    ogg_stream_clear(&stream);
    // The block goes before the dsp state and that before the info, since each was set up on the
    // next.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::string Mp3Tone(const eTone& tone)
{
    lame_global_flags* lame = lame_init();
    lame_set_num_channels(lame, tone.channels);
    lame_set_in_samplerate(lame, tone.rate);
    lame_set_out_samplerate(lame, tone.rate);
    lame_set_mode(lame, tone.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame, 128);
    // Leaves out LAME's info frame, so the data starts with the tone's own audio frames.
    lame_set_bWriteVbrTag(lame, 0);
    // Puts the settings above into effect, so it comes after all of them and before the first
    // encode.
    lame_init_params(lame);
    const std::vector<float> samples = Samples(tone);
    std::vector<short> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = short(std::lround(samples[i] * 32767));
    const int frames = int(samples.size() / size_t(tone.channels));
    // LAME's worst case of 1.25 bytes a frame plus 7200 for the encode, and 7200 more for the
    // flush: 44100 frames get 69525 bytes.
    std::vector<unsigned char> out(size_t(frames) * 5 / 4 + 7200 + 7200);
    // The interleaved call reads two channels, so mono takes the other one with the same samples
    // as left and right. Both calls count frames, not single samples.
    int size = tone.channels == 1
                   ? lame_encode_buffer(lame, pcm.data(), pcm.data(), frames, out.data(), int(out.size()))
                   : lame_encode_buffer_interleaved(lame, pcm.data(), frames, out.data(), int(out.size()));
    size += lame_encode_flush(lame, out.data() + size, int(out.size()) - size);
    lame_close(lame);
    return std::string(reinterpret_cast<const char*>(out.data()), size_t(std::max(size, 0)));
}

}  // namespace xAudioTest
