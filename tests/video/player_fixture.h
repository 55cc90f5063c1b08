#pragma once
// A player test: a fresh repository with the case's AVI file mounted as
// "/video/<name>.avi", the recording stand-in as the audio provider, and a
// player; pictures of a few flat colours encoded once for every case.
#include <memory>
#include <string>
#include <vector>

#include "audio/provider.h"
#include "tests/support/repository_fixture.h"
#include "tests/video/avi_bytes.h"
#include "tests/video/recording_provider.h"
#include "tests/video/xvid_frames.h"
#include "video/internal/codec_file.h"
#include "video/player.h"

class PlayerTest : public RepositoryTest {
protected:
    static constexpr int width = 64;
    static constexpr int height = 48;

    PlayerTest() { xAudio::SetProvider(&provider); }
    ~PlayerTest() override
    {
        if (player)
            player->Close();
        xAudio::SetProvider(nullptr);
        xVideo::xInternal::SetCodecFile(nullptr);
    }

    // Red, green, blue, white, grey and black, in that order.
    static const std::vector<xVideoTest::eColour>& Colours();
    // Their frames, encoded without B-frames.
    static const std::vector<std::string>& Frames();
    // A file of those frames, each followed by a sound chunk of the bytes
    // given; no sound chunk when the text is empty.
    static xVideoTest::eAvi Clip(const std::string& soundPerFrame);

    // Writes the file, mounts it and opens it in a new player.
    void Open(const xVideoTest::eAvi& avi, const std::string& name = "clip");
    void OpenBytes(const std::string& bytes, const std::string& name = "clip");
    // The next picture into the test's pixels.
    bool Decode();
    // The pixel at (x, y) of the last picture.
    xVideoTest::eColour Pixel(int x, int y) const;

    xVideoTest::eRecordingProvider provider;
    std::unique_ptr<xVideo::ePlayer> player;
    std::vector<uint8_t> pixels;
};
