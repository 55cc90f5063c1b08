// A sound buffer's queries: its length and bytes, and its voice's play
// position in bytes and whole milliseconds.
#include <gtest/gtest.h>

#include "audio/sound_buffer.h"
#include "io/buffer_stream.h"
#include "tests/audio/sound_fixture.h"

namespace {

using xAudio::xSound::eBuffer;

// A voice 12.9 ms and 777 bytes into its sound.
struct ePlaying : xAudio::eProviderOutput {
    // The fixed 777 is what MixingPosition() must hand back unchanged, so the value can only have
    // come from the voice and not from the buffer's own length of 100.
    uint32_t SampleOffset(eSampleHandle) override { return 777; }
    float SampleTime(eSampleHandle) override { return 0.0129f; }
};

TEST(SoundBuffer, WithoutDataOrVoiceItAnswersItsOwnSizeAndNoPosition)
{
    // With no file set and no voice playing, the 36 bytes are the buffer's own share; the loaded
    // buffer below answers 136, which is 36 + 100.
    const eBuffer buffer;
    EXPECT_EQ(buffer.Length(), 0u);
    EXPECT_EQ(buffer.AllocatedBytes(), 36u);
    EXPECT_EQ(buffer.MixingPosition(), 0u);
    EXPECT_EQ(buffer.MixingPositionMs(), 0u);
    EXPECT_TRUE(buffer.Is3D());
}

TEST(SoundBuffer, APlayingVoiceTellsItsPositionInBytesAndWholeMilliseconds)
{
    ePlaying provider;
    provider.Init(nullptr, nullptr, 16, 44100);
    xAudio::SetProvider(&provider);
    {
        // The inner block ends the buffer's life while the provider is still set;
        // SetProvider(nullptr) comes only afterwards.
        eBuffer buffer;
        buffer.file = new eBuffer::eSoundFile("tone");
        buffer.file->data = provider.CreateSoundData();
        const std::string image = xAudioTest::Wave(100);
        xIo::eBufferStream stream(image.data(), image.size());
        ASSERT_TRUE(provider.LoadWav(buffer.file->data, stream));
        buffer.Ambient(true);
        buffer.Pan(-1);  // not offered: nothing changes
        buffer.Frequency(8000);
        buffer.Seek(50);
        buffer.Play(false);
        EXPECT_EQ(buffer.Length(), 100u);
        EXPECT_EQ(buffer.AllocatedBytes(), 136u);
        EXPECT_EQ(buffer.MixingPosition(), 777u);
        // 0.0129 s is 12.9 ms, and the fraction is cut off: rounding to nearest would give 13.
        EXPECT_EQ(buffer.MixingPositionMs(), 12u);
        EXPECT_TRUE(buffer.Playing() && buffer.Ambient() && !buffer.Loop());
        buffer.Clear();
    }
    xAudio::SetProvider(nullptr);
}

}  // namespace
