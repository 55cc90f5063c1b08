/*
 * Encodes the flat colours once per process, wraps them into an AVI file and plays that file from
 * a repository mounted anew for each opening. Opening comes first in a test: it makes the player
 * and sizes the pixels that decoding fills and the pixel checks read.
 */
#include "tests/video/player_fixture.h"

#include "io/repository.h"

const std::vector<xVideoTest::eColour>& PlayerTest::Colours()
{
    static const std::vector<xVideoTest::eColour> colours = {
        {0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 255, 255}, {128, 128, 128}, {0, 0, 0}};
    return colours;
}

const std::vector<std::string>& PlayerTest::Frames()
{
    static const std::vector<std::string> frames = xVideoTest::EncodeFlat(width, height, Colours(), 0);
    return frames;
}

xVideoTest::eAvi PlayerTest::Clip(const std::string& soundPerFrame)
{
    xVideoTest::eAvi avi;
    avi.width = width;
    avi.height = height;
    for (const std::string& frame : Frames()) {
        avi.movi.push_back({"00dc", frame});
        if (!soundPerFrame.empty())
            avi.movi.push_back({"01wb", soundPerFrame});
    }
    return avi;
}

void PlayerTest::Open(const xVideoTest::eAvi& avi, const std::string& name) { OpenBytes(xVideoTest::Bytes(avi), name); }

void PlayerTest::OpenBytes(const std::string& bytes, const std::string& name)
{
    Write("d/video/" + name + ".avi", bytes);
    xIo::xRepository::Clear();
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    if (player)
        player->Close();
    player.reset(xVideo::ePlayer::Create());
    player->Open(("/video/" + name).c_str(), 0);
    ePoint2Generic<int> size;
    player->FrameSize(size);
    // A refused file reports 0 x 0 and leaves this empty; 64 x 48 gives 12,288 bytes.
    pixels.assign(size_t(size.x) * size_t(size.y) * 4, 0);
}

bool PlayerTest::Decode()
{
    ePoint2Generic<int> size;
    player->FrameSize(size);
    return player->DecodeFrame({pixels.data(), size.x * 4}, false);
}

xVideoTest::eColour PlayerTest::Pixel(int x, int y) const
{
    // Rows are counted with the fixture's width, so this holds only for pictures 64 wide: (63, 47)
    // starts at byte 12,284.
    const size_t at = (size_t(y) * width + size_t(x)) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}
