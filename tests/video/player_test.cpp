// The AVI player over files written by the tests: pictures and sound,
// the header walk, the chunk readers, the flush and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "io/repository.h"
#include "tests/video/player_fixture.h"

namespace {

using xVideoTest::eAvi;

// The codec is lossy, so each channel may be off by 2 either way: 253 passes for 255, 252 does
// not.
void ExpectNear(const xVideoTest::eColour& got, const xVideoTest::eColour& want, int frame)
{
    EXPECT_LE(std::abs(got.b - want.b), 2) << "frame " << frame;
    EXPECT_LE(std::abs(got.g - want.g), 2) << "frame " << frame;
    EXPECT_LE(std::abs(got.r - want.r), 2) << "frame " << frame;
}

TEST_F(PlayerTest, PlaysFlatColoursWhileTheSoundClockAdvances)
{
    // Six chunks of 3,000 bytes make 18,000, or 1.125 seconds on the provider's clock once all of
    // it is fed.
    Open(Clip(std::string(3000, 's')));
    ASSERT_TRUE(player->IsOpen());
    ePoint2Generic<int> size;
    player->FrameSize(size);
    EXPECT_EQ(size.x, width);
    EXPECT_EQ(size.y, height);
    // The header's 40,000 microseconds a frame give 1,000,000 / 40,000 = 25.
    EXPECT_FLOAT_EQ(player->Fps(), 25.0f);
    float audio = player->AudioTime();
    for (size_t i = 0; i < Colours().size(); ++i) {
        player->UpdateAudio();
        ASSERT_TRUE(Decode()) << "frame " << i;
        EXPECT_EQ(player->FrameIndex(), int(i));
        EXPECT_FLOAT_EQ(player->Time(), float(i) / 25.0f);
        ExpectNear(Pixel(0, 0), Colours()[i], int(i));
        ExpectNear(Pixel(width - 1, height - 1), Colours()[i], int(i));
        EXPECT_GE(player->AudioTime(), audio);
        audio = player->AudioTime();
    }
    EXPECT_GT(audio, 0.0f);
    EXPECT_FALSE(Decode());
    // The second call checks that the end lasts, and the index below that neither failed call
    // counted as a frame.
    EXPECT_FALSE(Decode());
    EXPECT_EQ(player->FrameIndex(), int(Colours().size()) - 1);
}

TEST_F(PlayerTest, TimeBeforeTheFirstFrameIsMinusOneFrame)
{
    Open(Clip(""));
    ASSERT_TRUE(player->IsOpen());
    EXPECT_EQ(player->FrameIndex(), -1);
    // The index starts at -1, so the time is -0.04 seconds until a picture is decoded.
    EXPECT_FLOAT_EQ(player->Time(), -1.0f / 25.0f);
}

TEST_F(PlayerTest, SoundIsFedInBuffersOfTheStreamAndStartedAfterTwo)
{
    // 40,000 bytes in chunks of 1,000 between the pictures, the rest after.
    eAvi avi = Clip(std::string(1000, 'a'));
    std::string sound;
    for (const xVideoTest::eChunk& chunk : avi.movi)
        if (chunk.tag == "01wb")
            sound += chunk.bytes;
    for (int i = 0; i < 34; ++i) {
        // The letter changes from chunk to chunk, so chunks swapped, lost or repeated would show
        // in the comparison.
        const std::string bytes(1000, char('b' + i % 20));
        avi.movi.push_back({"01wb", bytes});
        sound += bytes;
    }
    Open(avi);
    ASSERT_TRUE(player->IsOpen());
    // The whole 40,000 bytes are on hand at opening, before any picture is decoded, although most
    // chunks lie behind the last picture.
    EXPECT_EQ(provider.opened, sound);
    EXPECT_EQ(provider.bufferSize, 16384);
    EXPECT_EQ(provider.type, ".mp3");
    // The provider notes how many feeds it had when it was started: two full buffers, 32,768
    // bytes, go in first.
    EXPECT_EQ(provider.startedAfter, 2);
    ASSERT_EQ(provider.feeds.size(), 2u);
    EXPECT_EQ(provider.feeds[0].size(), 16384u);
    EXPECT_EQ(provider.feeds[1].size(), 16384u);
    // Nothing is fed while the provider's buffers are still playing.
    provider.ready = false;
    player->UpdateAudio();
    EXPECT_EQ(provider.feeds.size(), 2u);
    provider.ready = true;
    // The first update feeds the 7,232 bytes that are left, the second an empty buffer, which is
    // how the end of the sound shows.
    player->UpdateAudio();
    player->UpdateAudio();
    ASSERT_EQ(provider.feeds.size(), 4u);
    EXPECT_EQ(provider.feeds[2].size(), 40000u - 2 * 16384u);
    EXPECT_EQ(provider.feeds[3].size(), 0u);
    EXPECT_EQ(provider.Fed(), sound);
    player->Close();
    // 7 is the handle the provider gives out by default; a single entry means it was closed once.
    EXPECT_EQ(provider.closed, std::vector<xVideoTest::eRecordingProvider::eStreamHandle>{7});
}

TEST_F(PlayerTest, LongFilesPlayThroughTheBuffersRefills)
{
    // More pictures than the 512 KiB picture buffer holds and more sound
    // than the 128 KiB sound buffer: both move their rest to the front and
    // fill again, losing and repeating nothing.
    const std::vector<std::string> frames = xVideoTest::EncodeNoise(width, height, 200);
    eAvi avi;
    std::string sound;
    size_t pictureBytes = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        avi.movi.push_back({"00dc", frames[i]});
        pictureBytes += frames[i].size();
        std::string bytes(2501, '\0');
        // The pattern repeats every 251 bytes, which does not divide the buffer sizes: 16,384
        // leaves 69 over, so a buffer lost or fed twice would shift the bytes and fail the
        // comparison. The odd length of 2,501 also puts a pad byte after each sound chunk.
        for (size_t k = 0; k < bytes.size(); ++k)
            bytes[k] = char((i * 7 + k) % 251);
        avi.movi.push_back({"01wb", bytes});
        sound += bytes;
    }
    // Without this the test could pass without a refill, should the encoder make the frames
    // smaller. The sound is 200 x 2,501 = 500,200 bytes.
    ASSERT_GT(pictureBytes, 524288u);
    Open(avi);
    ASSERT_TRUE(player->IsOpen());
    int delivered = 0;
    // The cap ends the loop if the player should never report the end; 200 pictures stay well
    // below it.
    while (Decode() && delivered < 1000) {
        ++delivered;
        player->UpdateAudio();
    }
    EXPECT_EQ(delivered, int(frames.size()));
    // Sound may be left when the pictures run out, so updates go on until an empty feed. The
    // opening has already fed the provider, so there is a last feed to look at.
    while (provider.feeds.back().size() > 0)
        player->UpdateAudio();
    EXPECT_TRUE(provider.Fed() == sound);
}

TEST_F(PlayerTest, AOneStreamHeaderPlaysSilently)
{
    eAvi avi = Clip(std::string(500, 's'));
    // The sound chunks stay in the file; only the header's stream count says there is none, and
    // the provider must not be asked for a stream.
    avi.streams = 1;
    Open(avi);
    ASSERT_TRUE(player->IsOpen());
    EXPECT_TRUE(provider.opened.empty());
    EXPECT_TRUE(provider.feeds.empty());
    player->UpdateAudio();
    EXPECT_TRUE(Decode());
    EXPECT_EQ(player->AudioTime(), 0.0f);
}

TEST_F(PlayerTest, NoStreamFromTheProviderPlaysThePictureAlone)
{
    // A handle of 0 means no stream: it must be neither fed nor closed, while the picture plays
    // on.
    provider.give = 0;
    Open(Clip(std::string(500, 's')));
    ASSERT_TRUE(player->IsOpen());
    player->UpdateAudio();
    EXPECT_TRUE(provider.feeds.empty());
    EXPECT_TRUE(Decode());
    EXPECT_EQ(player->AudioTime(), 0.0f);
    player->Close();
    EXPECT_TRUE(provider.closed.empty());
}

TEST_F(PlayerTest, ChunksBeforeTheDataAreWalked)
{
    struct eCase {
        const char* what;
        std::string before;
        bool open;
    };
    const std::string info = xVideoTest::List("INFO", xVideoTest::Chunk("INAM", "a title"));
    // The first three must be stepped over to reach the "movi" list, the stray word being four
    // bytes with no size after it. The last three declare sizes that cannot be right: 0x10000000
    // is 268,435,456 bytes, and a list needs at least 4 for its type.
    const eCase cases[] = {
        {"an INFO list", info, true},
        {"a JUNK chunk", "JUNK" + xVideoTest::Dword(16) + std::string(16, 'j'), true},
        {"both, and a stray word", info + "abcd" + "JUNK" + xVideoTest::Dword(4) + "jjjj", true},
        {"a JUNK larger than the file", "JUNK" + xVideoTest::Dword(0x10000000), false},
        {"an INFO list larger than the file", "LIST" + xVideoTest::Dword(0x10000000) + "INFO", false},
        {"a list shorter than its type", "LIST" + xVideoTest::Dword(3) + "INFO", false},
    };
    int n = 0;
    for (const eCase& c : cases) {
        eAvi avi = Clip("");
        avi.beforeMovi = c.before;
        Open(avi, "walk" + std::to_string(n++));
        EXPECT_EQ(player->IsOpen(), c.open) << c.what;
    }
}

// A frame of 64 x 48 whose stream header declares another size: the
// encoder takes no odd sides, so the header's two 13-bit size fields (each
// followed by a marker bit) are rewritten.
std::string OddFrame(int width, int height)
{
    std::string frame = xVideoTest::EncodeFlat(64, 48, {{1, 2, 3}}, 0).at(0);
    // Bits are numbered from the top of each byte, as the stream is read: bit 0 is the 0x80 of the
    // first byte, bit 9 the 0x40 of the second.
    const auto bit = [&frame](size_t at) { return (uint8_t(frame[at / 8]) >> (7 - at % 8)) & 1; };
    const auto set = [&frame](size_t at, int value) {
        const char mask = char(1 << (7 - at % 8));
        frame[at / 8] = char(value ? frame[at / 8] | mask : frame[at / 8] & ~mask);
    };
    // Of the 28 bits, width takes 27 to 15, a marker 14, height 13 to 1 and the last marker 0. The
    // sides asked for must fit 13 bits, at most 8191, or they would spill into their neighbours.
    const uint32_t sizes = (64u << 15) | (1u << 14) | (48u << 1) | 1u;
    const uint32_t wanted = (uint32_t(width) << 15) | (1u << 14) | (uint32_t(height) << 1) | 1u;
    // The fields need not start on a byte, so every bit position is tried. The first match is
    // rewritten in place, which leaves the frame's length as it was.
    for (size_t at = 0; at + 28 <= frame.size() * 8; ++at) {
        uint32_t found = 0;
        for (size_t i = 0; i < 28; ++i)
            found = found << 1 | bit(at + i);
        if (found == sizes) {
            for (size_t i = 0; i < 28; ++i)
                set(at + i, int((wanted >> (27 - i)) & 1));
            return frame;
        }
    }
    throw std::runtime_error("no stream header in the frame");
}

TEST_F(PlayerTest, RefusedFilesLeaveThePlayerClosed)
{
    struct eCase {
        const char* what;
        std::string bytes;
    };
    // Each case starts from a good file and changes one thing, so a refusal can be put down to
    // that change.
    const auto with = [](auto change) {
        eAvi avi = Clip("");
        change(avi);
        return xVideoTest::Bytes(avi);
    };
    const std::string good = with([](eAvi&) {});
    std::string notRiff = good;
    notRiff[0] = 'X';
    std::string listTooLong = good;
    // The header list's size word is at byte 16, after "RIFF", its size, "AVI " and "LIST", four
    // bytes each.
    listTooLong.replace(16, 4, xVideoTest::Dword(0x7FFFFFFF));
    const eCase cases[] = {
        {"no frame time", with([](eAvi& a) { a.usPerFrame = 0; })},
        {"too wide", with([](eAvi& a) { a.width = 4097; })},
        {"too high", with([](eAvi& a) { a.height = 5000; })},
        {"a short main header", with([](eAvi& a) { a.avihSize = 52; })},
        {"no movi list", with([](eAvi& a) { a.noMovi = true; })},
        {"not RIFF", notRiff},
        {"a header list past the end", listTooLong},
        {"shorter than 32 bytes", good.substr(0, 31)},
        {"no stream header first", with([](eAvi& a) { a.movi = {{"00dc", std::string(900, '\x55')}}; })},
        {"no pictures", with([](eAvi& a) { a.movi.clear(); })},
    };
    int n = 0;
    for (const eCase& c : cases) {
        OpenBytes(c.bytes, "refused" + std::to_string(n++));
        EXPECT_FALSE(player->IsOpen()) << c.what;
        EXPECT_FALSE(Decode()) << c.what;
        ePoint2Generic<int> size;
        player->FrameSize(size);
        EXPECT_EQ(size.x, 0) << c.what;
    }
    // Closing a player that holds no file must do no harm, and a name that is not in the
    // repository must be refused like a bad file.
    player->Close();
    player->Open("/video/not_there", 0);
    EXPECT_FALSE(player->IsOpen());
}

TEST_F(PlayerTest, OddPictureSidesFillTheCallersPixelsExactly)
{
    // The codec converts whole blocks of pixels and rows; the caller's
    // pixels hold the picture's own size and no more.
    struct eCase {
        int width, height;
    };
    int n = 0;
    // Sides of 63 x 47 and 50 x 34 still need the 4 x 3 macroblocks of 16 pixels that 64 x 48 was
    // coded with; 2 x 2 needs just one.
    for (const eCase& c : {eCase{63, 47}, eCase{50, 34}, eCase{2, 2}}) {
        eAvi avi;
        // The main header keeps its default 64 x 48, so the size expected below has to come from
        // the picture stream.
        avi.movi = {{"00dc", OddFrame(c.width, c.height)}};
        Open(avi, "odd" + std::to_string(n++));
        ASSERT_TRUE(player->IsOpen()) << c.width;
        ePoint2Generic<int> size;
        player->FrameSize(size);
        EXPECT_EQ(size.x, c.width);
        EXPECT_EQ(size.y, c.height);
        // The codec's own writes are not checked by the sanitizers: a margin
        // of known bytes after the picture shows them.
        const size_t bytes = size_t(size.x) * size_t(size.y) * 4;
        std::vector<uint8_t> pixels(bytes + 65536, 0xAB);
        ASSERT_TRUE(player->DecodeFrame({pixels.data(), size.x * 4}, false)) << c.width;
        EXPECT_EQ(std::count(pixels.begin() + std::ptrdiff_t(bytes), pixels.end(), 0xAB), 65536) << c.width;
        // This is the last pixel's blue, which the frame's colour makes about 1; the fill value
        // here would mean that the picture stopped short.
        EXPECT_NE(pixels[bytes - 4], 0xAB) << c.width;
    }
}

TEST_F(PlayerTest, AMissingCodecLeavesThePlayerClosed)
{
    // The setting outlives the player, so it is put back before the second half, which checks that
    // one failed load does not spoil the next opening.
    xVideo::xInternal::SetCodecFile("libno_such_codec.so.4");
    Open(Clip(std::string(500, 's')));
    EXPECT_FALSE(player->IsOpen());
    EXPECT_TRUE(provider.opened.empty());
    xVideo::xInternal::SetCodecFile(nullptr);
    Open(Clip(std::string(500, 's')), "again");
    EXPECT_TRUE(player->IsOpen());
}

TEST_F(PlayerTest, PadBytesAndOtherChunksAreSkipped)
{
    // Odd sizes everywhere, and chunks of other streams between.
    eAvi avi;
    avi.width = width;
    avi.height = height;
    std::string sound;
    int n = 0;
    for (const std::string& frame : Frames()) {
        // These sizes run from 3 to 8, so a pad byte follows one and not the next; the sound's 101
        // to 111 are all odd.
        avi.movi.push_back({"02tx", std::string(size_t(3 + n), 't')});
        avi.movi.push_back({"00dc", frame});
        const std::string bytes(size_t(101 + 2 * n), char('a' + n));
        avi.movi.push_back({"01wb", bytes});
        sound += bytes;
        ++n;
    }
    Open(avi);
    ASSERT_TRUE(player->IsOpen());
    EXPECT_EQ(provider.opened, sound);
    for (size_t i = 0; i < Colours().size(); ++i) {
        ASSERT_TRUE(Decode()) << i;
        ExpectNear(Pixel(width / 2, height / 2), Colours()[i], int(i));
    }
    EXPECT_FALSE(Decode());
}

TEST_F(PlayerTest, PicturesHeldByTheDecoderComeWithTheFlush)
{
    const std::vector<xVideoTest::eColour> colours(Colours().begin(), Colours().end());
    // With up to two B-frames the encoder may write pictures in another order than they are shown.
    // They must still come out in the order of the colours, the last one after the chunks have run
    // out.
    const std::vector<std::string> frames = xVideoTest::EncodeFlat(width, height, colours, 2);
    eAvi avi;
    avi.width = width;
    avi.height = height;
    for (const std::string& frame : frames)
        avi.movi.push_back({"00dc", frame});
    Open(avi);
    ASSERT_TRUE(player->IsOpen());
    for (size_t i = 0; i < colours.size(); ++i) {
        ASSERT_TRUE(Decode()) << i;
        ExpectNear(Pixel(1, 1), colours[i], int(i));
    }
    EXPECT_FALSE(Decode());
    EXPECT_EQ(player->FrameIndex(), int(colours.size()) - 1);
}

TEST_F(PlayerTest, AFileCutShortPlaysWhatItHolds)
{
    const std::string whole = xVideoTest::Bytes(Clip(""));
    // Cut inside the last picture's chunk.
    OpenBytes(whole.substr(0, whole.size() - Frames().back().size() / 2));
    ASSERT_TRUE(player->IsOpen());
    int delivered = 0;
    while (Decode() && delivered < 100)
        ++delivered;
    // Either result is right for the damaged picture: five delivered if it is dropped, six if the
    // decoder makes something of it.
    EXPECT_GE(delivered, int(Frames().size()) - 1);
    EXPECT_LE(delivered, int(Frames().size()));
}

TEST_F(PlayerTest, OpenOnAnOpenPlayerClosesTheFirstFile)
{
    Open(Clip(std::string(200, 's')));
    ASSERT_TRUE(Decode());
    // Forty bytes that begin with "RIFF" are not refused for their length or first tag alone.
    Write("d/video/bad.avi", "RIFF but nothing of an AVI file after it");
    xIo::xRepository::Clear();
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    player->Open("/video/bad", 0);
    EXPECT_FALSE(player->IsOpen());
    EXPECT_EQ(provider.closed, std::vector<xVideoTest::eRecordingProvider::eStreamHandle>{7});
    EXPECT_FALSE(Decode());
    player->UpdateAudio();
    // This opens the player directly, without the fixture, so the pixels keep the size set for the
    // first clip, which is the same file.
    player->Open("/video/clip", 0);
    ASSERT_TRUE(player->IsOpen());
    EXPECT_EQ(player->FrameIndex(), -1);
    ASSERT_TRUE(Decode());
    ExpectNear(Pixel(0, 0), Colours()[0], 0);
}

TEST_F(PlayerTest, CloseClearsThePlayerForTheNextFile)
{
    Open(Clip(std::string(200, 's')));
    ASSERT_TRUE(Decode());
    player->Close();
    EXPECT_FALSE(player->IsOpen());
    EXPECT_EQ(player->FrameIndex(), -1);
    EXPECT_EQ(player->AudioTime(), 0.0f);
    // A closed player reports time 0, not the -0.04 of an open one before its first frame, though
    // the index is -1 in both.
    EXPECT_EQ(player->Time(), 0.0f);
    ePoint2Generic<int> size;
    player->FrameSize(size);
    EXPECT_EQ(size.x, 0);
    EXPECT_EQ(size.y, 0);
    EXPECT_FALSE(Decode());
    player->Close();
    player->Open("/video/clip", 0);
    ASSERT_TRUE(player->IsOpen());
    ASSERT_TRUE(Decode());
    ExpectNear(Pixel(0, 0), Colours()[0], 0);
}

}  // namespace

namespace {

TEST_F(PlayerTest, ANewPictureSizeInTheStreamEndsTheVideo)
{
    // The caller's pixels are sized for the first header; a later, larger
    // picture would be written past them.
    eAvi avi = Clip("");
    // These are 128 x 96 and need 49,152 bytes, four times the 12,288 that the caller holds.
    for (const std::string& frame : xVideoTest::EncodeFlat(2 * width, 2 * height, {{9, 9, 9}, {7, 7, 7}}, 0))
        avi.movi.push_back({"00dc", frame});
    Open(avi);
    ASSERT_TRUE(player->IsOpen());
    int delivered = 0;
    while (Decode() && delivered < 100)
        ++delivered;
    EXPECT_EQ(delivered, int(Colours().size()));
    EXPECT_FALSE(Decode());
}

TEST_F(PlayerTest, AFrameLargerThanTheBufferEndsTheVideo)
{
    eAvi avi = Clip("");
    // 600,000 bytes are more than the 524,288 of the picture buffer, so this chunk can never be
    // held whole.
    avi.movi.push_back({"00dc", std::string(600000, '\x33')});
    avi.movi.push_back({"00dc", Frames()[0]});
    Open(avi);
    ASSERT_TRUE(player->IsOpen());
    int delivered = 0;
    while (Decode() && delivered < 1000)
        ++delivered;
    // The six good pictures before it must arrive. The bounds leave open what the decoder makes of
    // the rest, as long as the video ends.
    EXPECT_GE(delivered, int(Colours().size()));
    EXPECT_LT(delivered, 1000);
    EXPECT_FALSE(Decode());
}

}  // namespace
