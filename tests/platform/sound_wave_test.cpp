// The RIFF WAVE reader: which images it takes, and that what it finds lies
// inside them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sound_decoder.h"
#include "platform/sound_wave.h"
#include "tests/audio/wave_bytes.h"
#include "tests/support/memory_byte_source.h"

namespace {

using namespace xAudioTest;

// A PCM format chunk of the given channels and bits.
std::string Pcm(uint16_t channels, uint16_t bits) { return Chunk("fmt ", Format(1, channels, bits)); }

// Frames are the data bytes divided by the frame size: 8 / 2 = 4 for 16-bit mono, 6 / 2 = 3 for
// 8-bit stereo. Six bytes of 16-bit stereo hold one whole frame of 4, and the 2 left over are
// dropped rather than refused.
TEST(SoundWave, OnlyWellFormedPcmImagesAreTaken)
{
    std::string huge = Riff(Pcm(1, 16) + Chunk("data", "abcd"));
    // The image ends with the data chunk's size field and its four bytes of content, so the size
    // starts 8 from the end.
    huge.replace(huge.size() - 8, 4, "\xff\xff\xff\xff");  // the data chunk claims 4 GB
    const struct {
        const char* what;
        std::string image;
        bool taken;
        uint32_t frames;
    } cases[] = {
        {"16-bit mono", Riff(Pcm(1, 16) + Chunk("data", std::string(8, '\1'))), true, 4},
        {"8-bit stereo", Riff(Pcm(2, 8) + Chunk("data", std::string(6, '\1'))), true, 3},
        {"a chunk between, padded", Riff(Pcm(1, 16) + Chunk("LIST", "odd") + Chunk("data", "abcd")), true, 2},
        {"a half frame at the end", Riff(Pcm(2, 16) + Chunk("data", "abcdef")), true, 1},
        {"24 bits", Riff(Pcm(1, 24) + Chunk("data", "abcdef")), false, 0},
        {"six channels", Riff(Pcm(6, 16) + Chunk("data", std::string(12, '\1'))), false, 0},
        {"not PCM", Riff(Chunk("fmt ", Format(3, 1, 16)) + Chunk("data", "abcd")), false, 0},
        {"data before the format", Riff(Chunk("data", "abcd") + Pcm(1, 16)), false, 0},
        {"a chunk past the end", huge, false, 0},
        {"no data", Riff(Pcm(1, 16)), false, 0},
        {"a short format", Riff(Chunk("fmt ", "abcd") + Chunk("data", "abcd")), false, 0},
        {"no RIFF", std::string("RIFX") + std::string(40, '\0'), false, 0},
    };
    for (const auto& c : cases) {
        xPlatform::eWave wave;
        EXPECT_EQ(xPlatform::ReadWave(c.image.data(), c.image.size(), &wave), c.taken) << c.what;
        // Holds for refused images too: their frame count stays 0.
        EXPECT_EQ(wave.frames, c.frames) << c.what;
        if (c.taken) {
            // The samples point into the image instead of being a copy, so the image has to
            // outlive the wave.
            EXPECT_GE(wave.samples, reinterpret_cast<const uint8_t*>(c.image.data())) << c.what;
            EXPECT_LE(wave.samples + wave.bytes, reinterpret_cast<const uint8_t*>(c.image.data() + c.image.size()))
                << c.what;
        }
    }
}

// A WAV file decodes to 16 bits whatever its own width; other types or
// damaged heads give no decoder.
TEST(SoundDecoder, WavesDecodeTo16BitsAndOtherFilesAreRefused)
{
    // The explicit length keeps the final zero byte, at which a plain C string would end.
    const std::string eight = Riff(Pcm(1, 8) + Chunk("data", std::string("\x80\xff\x00", 3)));
    // The upper-case type shows that case does not matter. The decoder takes ownership of the byte
    // source.
    auto decoder = xPlatform::eSoundDecoder::Open(".WAV", std::make_unique<xTest::eMemoryBytes>(eight));
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->Format().bits, 16);
    int16_t frames[4] = {};
    ASSERT_EQ(decoder->Read(frames, 4), 3u);
    // 8-bit samples are unsigned around 128, so each becomes (value - 128) * 256: 0x80 gives 0,
    // 0xFF gives 32512 and 0x00 gives -32768.
    EXPECT_EQ(frames[0], 0);
    EXPECT_EQ(frames[1], 127 << 8);
    EXPECT_EQ(frames[2], -128 << 8);
    // At the end a read gives 0 frames, and after a rewind the frames come again.
    EXPECT_EQ(decoder->Read(frames, 4), 0u);
    ASSERT_TRUE(decoder->Rewind());
    EXPECT_EQ(decoder->Read(frames, 1), 1u);
    for (const char* type : {".ogg", ".mp3", ".wav"})
        EXPECT_EQ(xPlatform::eSoundDecoder::Open(type, std::make_unique<xTest::eMemoryBytes>(std::string("not a sound"))), nullptr)
            << type;
    // The bytes are a valid wave, so the type alone causes the refusal.
    EXPECT_EQ(xPlatform::eSoundDecoder::Open(".flac", std::make_unique<xTest::eMemoryBytes>(eight)), nullptr);
    EXPECT_EQ(xPlatform::eFeedDecoder::Open(".ogg"), nullptr);
    // The feed decoder opens without any bytes; they are not needed to accept the type.
    EXPECT_NE(xPlatform::eFeedDecoder::Open(".Mp3"), nullptr);
}

}  // namespace
