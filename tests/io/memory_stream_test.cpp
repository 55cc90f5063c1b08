// Memory, buffer, packed, text, archive-member and file-cache streams.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "io/buffer_stream.h"
#include "io/packed_stream.h"
#include "io/text_stream.h"
#include "io/zip_stream.h"
#include "tests/support/temp_folder.h"

using namespace xIo;

namespace {

// Takes Size() bytes from the start of the buffer, whatever the stream's position is. The explicit
// length keeps zero bytes inside the content, which the gap tests depend on.
std::string Content(const eMemoryStream& stream)
{
    return std::string(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
}

// Text that packs well and is the same on every run: the seed is fixed and unsigned arithmetic
// wraps in a defined way. The letter is picked from bits 16 and up, modulo 12, the length of the
// literal, so the index stays in 0 to 11 and never reaches its terminating zero.
std::string Compressible(size_t n)
{
    std::string s(n, '\0');
    uint32_t x = 1;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        s[i] = char("engine data "[(x >> 16) % 12]);
    }
    return s;
}

// Repeatable bytes that hardly compress. Each one is the top byte of the generator's state, so
// values from 0 to 255 occur, zeros included.
std::string Random(size_t n)
{
    std::string s(n, '\0');
    uint32_t x = 7;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1664525u + 1013904223u;
        s[i] = char(x >> 24);
    }
    return s;
}

// Replaces the whole content. Clear comes first, because Write alone would continue at the current
// position and keep what was there.
void Fill(eMemoryStream& stream, const std::string& bytes)
{
    stream.Clear();
    stream.Write(bytes.data(), int(bytes.size()));
}

}  // namespace

// Each case writes one byte more than the capacity, so exactly one growth is needed and the new
// capacity shows the rule.
TEST(MemoryStream, GrowsByItsStep)
{
    // A step of 0 or below doubles the buffer: 64 becomes 128. A positive step is added to it: 64
    // + 1000 = 1064 and 256 + 256 = 512.
    struct Case {
        int capacity, step, grownTo;
    } cases[] = {{64, 0, 128}, {64, -1, 128}, {64, 1000, 1064}, {256, 256, 512}};
    for (const Case& c : cases) {
        eMemoryStream s(c.capacity, c.step);
        EXPECT_EQ(s.BufferSize(), c.capacity);
        std::string data(size_t(c.capacity) + 1, 'x');
        s.Write(data.data(), int(data.size()));
        EXPECT_EQ(s.BufferSize(), c.grownTo) << c.capacity << "," << c.step;
        EXPECT_EQ(Content(s), data);
    }
    eMemoryStream defaults;
    EXPECT_EQ(defaults.BufferSize(), 256);
    EXPECT_EQ(defaults.Step(), 256);

    // Without a buffer, a write cannot grow it: it stops.
    eMemoryStream none(Zerot);
    none.Write("abc", 3);
    EXPECT_EQ(none.Size(), 0);
    EXPECT_TRUE(none.Enabled(eStateFailed));
}

// Written in short pieces, a large text regrows the buffer a few times, not
// once per step, and the buffer stays within twice the data or one step
// beyond it.
TEST(MemoryStream, LargeWritesRegrowTheBufferFewTimes)
{
    // 50000 bytes in pieces of 38 make 1316 writes. With a step of 1, growth by the step alone
    // would regrow on nearly every one of them; doubling from 16 passes 50000 after 12 regrowths
    // (16 * 4096 = 65536), well under the limit of 20.
    const std::string text = Random(50000);
    for (int step : {1, 256, 4096, 100000}) {
        SCOPED_TRACE(step);
        eMemoryStream s(16, step);
        int regrowths = 0;
        for (size_t at = 0; at < text.size(); at += 38) {
            const int before = s.BufferSize();
            // The last piece is shorter: 1315 full pieces cover 49970 bytes, which leaves 30.
            s.Write(text.data() + at, int(std::min<size_t>(38, text.size() - at)));
            // Adds 1 when the capacity changed during this write, so several regrowths inside one
            // write would count once.
            regrowths += s.BufferSize() != before;
        }
        EXPECT_EQ(Content(s), text);
        EXPECT_LE(regrowths, 20);
        // For the steps 1, 256 and 4096 the limit is twice the data, 100000. For the step 100000
        // it is one step beyond the data, 150000, since a single large step may overshoot the
        // doubled size.
        EXPECT_LE(s.BufferSize(), std::max(2 * s.Size(), s.Size() + step));
    }
}

// The cases reach a gap in different ways: beyond the buffer, inside it, and over bytes that were
// written earlier and then removed. Old bytes must not show through in the last kind.
TEST(MemoryStream, ASeekPastTheBufferGrowsItAndGapsReadAsZeros)
{
    const std::string zeros(300, '\0');
    struct Case {
        const char* what;
        int capacity;
        void (*write)(eMemoryStream&);
        std::string content;
    } cases[] = {
        {"seek past the buffer", 8,
         [](eMemoryStream& s) {
             // Three bytes, then a seek to 20, leave positions 3 to 19 unwritten: 17 zeros between
             // the two texts.
             s.Write("abc", 3);
             s.Seek(20, eSeekBegin);
             s.Write("xyz", 3);
         },
         "abc" + zeros.substr(0, 17) + "xyz"},
        {"typed write far past the buffer", 8,
         [](eMemoryStream& s) {
             s.Seek(100, eSeekBegin);
             // The low byte goes first, so 0x64636261 lands in the buffer as 0x61, 0x62, 0x63,
             // 0x64, which is "abcd".
             s << int(0x64636261);
         },
         zeros.substr(0, 100) + "abcd"},
        {"seek back after a seek past the buffer", 8,
         [](eMemoryStream& s) {
             s.Write("abc", 3);
             s.Seek(300, eSeekBegin);
             // The seek to 300 is abandoned before anything is written there, so it must not
             // lengthen the content: the size stays 3 and only the middle byte changes.
             s.Seek(1, eSeekBegin);
             s.Write("B", 1);
         },
         "aBc"},
        {"gap inside a fresh buffer", 64,
         [](eMemoryStream& s) {
             s.Seek(10, eSeekBegin);
             s.Write("z", 1);
         },
         zeros.substr(0, 10) + "z"},
        {"gap over bytes that Clear removed", 16,
         [](eMemoryStream& s) {
             // Twenty bytes overflow the capacity of 16, so the buffer has regrown before Clear.
             // The later gap at 0 to 4 must read as zeros, not as "q".
             s.Write("qqqqqqqqqqqqqqqqqqqq", 20);
             s.Clear();
             s.Seek(5, eSeekBegin);
             s.Write("z", 1);
         },
         zeros.substr(0, 5) + "z"},
        {"gap over bytes that Trunc cut off", 16,
         [](eMemoryStream& s) {
             s.Write("0123456789", 10);
             s.Seek(4, eSeekBegin);
             // Trunc cuts at the current position, here 4. The write at 8 then leaves a gap over
             // the places where "4567" stood, and those must come back as zeros.
             s.Trunc();
             s.Seek(8, eSeekBegin);
             s.Write("x", 1);
         },
         "0123" + zeros.substr(0, 4) + "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The packed kind serves here so that the same content can also go through Pack and Unpack
        // below; the cases see it only as an eMemoryStream.
        eMemoryStreamPacked s(c.capacity);
        c.write(s);
        EXPECT_EQ(s.Size(), int(c.content.size()));
        EXPECT_GE(s.BufferSize(), s.Size());
        EXPECT_EQ(Content(s), c.content);
        EXPECT_FALSE(s.Enabled(eStateFailed));
        // Packing covers the gaps too: the zeros have to survive the round trip at their places.
        ASSERT_TRUE(s.Pack(eCompressDefault));
        ASSERT_TRUE(s.Unpack());
        EXPECT_EQ(Content(s), c.content);
    }
}

// The write fills the buffer exactly and leaves the position at 16, the end. Each read from there
// gives 0 and sets the failed state, while capacity and size stay at 16, however often it is
// repeated.
TEST(MemoryStream, ReadingPastTheEndNeverGrowsTheBuffer)
{
    eMemoryStream s(16, 16);
    s.Write("0123456789abcdef", 16);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(s.GetByte(), 0);
        EXPECT_EQ(s.LookDword(), 0u);
    }
    EXPECT_EQ(s.BufferSize(), 16);
    EXPECT_EQ(s.Size(), 16);
    EXPECT_TRUE(s.Enabled(eStateFailed));
}

// The position 10 lies beyond a block of 4 bytes. The first write after the seek must leave the
// block untouched, bring the position back to 4 and set the failed state.
TEST(BufferStream, WritingAfterASeekPastTheBlockStopsAtTheBlock)
{
    // Raw bytes, a typed value, text and a packed number are tried separately, so that each form
    // of writing is held to the same limit.
    void (*writes[])(eStream&) = {
        [](eStream& s) { s.Write("xy", 2); },
        [](eStream& s) { s << int(7); },
        [](eStream& s) { s << "text"; },
        [](eStream& s) { s << dwordpacker(300); },
    };
    for (auto write : writes) {
        char block[4] = {'a', 'b', 'c', 'd'};
        eBufferStream s(block, 4);
        s.Open();
        s.Seek(10, eSeekBegin);
        write(s);
        EXPECT_EQ(std::string(block, 4), "abcd");
        EXPECT_EQ(s.Size(), 4);
        EXPECT_EQ(s.Position(), 4);
        EXPECT_TRUE(s.Enabled(eStateFailed));
    }
    // A memory stream that cannot grow stops the same way.
    eMemoryStream none(Zerot);
    // With no buffer at all the end is 0, so that is where the position falls back to.
    none.Seek(10, eSeekBegin);
    none.Write("abc", 3);
    EXPECT_EQ(none.Position(), 0);
    EXPECT_EQ(none.Size(), 0);
    EXPECT_TRUE(none.Enabled(eStateFailed));
}

TEST(BufferStream, ReadsTheBlockAndCannotGrow)
{
    char block[4] = {'a', 'b', 'c', 'd'};
    eBufferStream s(block, 4);
    EXPECT_EQ(s.Size(), 4);
    EXPECT_EQ(s.Buffer(), reinterpret_cast<uint8_t*>(block));
    // The low byte comes first: 'a' (0x61) and 'b' (0x62) give 0x6261.
    EXPECT_EQ(s.GetWord(), 0x6261);

    s.Open();
    EXPECT_TRUE(s.Enabled(eModeWrite));
    // GetWord has moved the position on by two bytes. The write below has to start at 0 again, or
    // the block would not read "0123".
    s.Reset();
    // Ten bytes are offered to a block of four: the first four are stored, the rest is dropped and
    // the failed state is set.
    s.Write("0123456789", 10);
    EXPECT_EQ(std::string(block, 4), "0123");
    EXPECT_EQ(s.Position(), 4);
    EXPECT_TRUE(s.Enabled(eStateFailed));

    char other[2] = {'x', 'y'};
    // Assign moves the stream to another block: the size becomes that of the new block and the
    // position returns from 4 to 0.
    s.Assign(other, 2);
    EXPECT_EQ(s.Size(), 2);
    EXPECT_EQ(s.Position(), 0);
}

// The inputs run from a mebibyte of compressible text through bytes that hardly shrink down to a
// single byte and none. Even empty content packs to at least the four bytes of its length.
TEST(PackedStream, RoundTripsThroughZlib)
{
    for (const std::string& data : {Compressible(1 << 20), Random(70000), std::string("x"), std::string()}) {
        for (eCompressLevel level : {eCompressDefault, eCompressNone, eCompressBest}) {
            SCOPED_TRACE(testing::Message() << data.size() << " bytes, level " << int(level));
            eMemoryStreamPacked s;
            Fill(s, data);
            ASSERT_TRUE(s.Pack(level));
            EXPECT_EQ(s.Position(), 0);
            std::string packed = Content(s);
            ASSERT_GE(packed.size(), 4u);
            uint32_t length;
            // Packed content starts with the unpacked length in four bytes; the zlib data follows
            // from offset 4. The copy avoids reading the number through a pointer that may not be
            // aligned.
            std::memcpy(&length, packed.data(), 4);
            EXPECT_EQ(length, data.size());

            // zlib's own decoder reads what Pack wrote.
            std::string direct(data.size() + 1, '\0');
            // zlib takes the room available here and puts the real output length in its place. The
            // one spare byte keeps the room above zero for empty data and lets an output that is
            // one byte too long show up in the comparison.
            uLongf directLength = uLongf(direct.size());
            ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(direct.data()), &directLength,
                                 reinterpret_cast<const Bytef*>(packed.data() + 4), uLong(packed.size() - 4)),
                      Z_OK);
            EXPECT_EQ(direct.substr(0, directLength), data);

            ASSERT_TRUE(s.Unpack());
            EXPECT_EQ(s.Position(), 0);
            EXPECT_EQ(Content(s), data);
            EXPECT_FALSE(s.Enabled(eStateFailed));
        }
    }
}

// The opposite direction: the packed form is put together by hand with zlib's compress, so Unpack
// is tested without relying on Pack.
TEST(PackedStream, UnpacksWhatZlibCompressed)
{
    std::string data = Compressible(5000);
    // The worst-case size for this input. compress replaces it with the size really used, and the
    // resize below cuts off the unused tail.
    uLongf n = compressBound(uLong(data.size()));
    std::string packed(4 + n, '\0');
    uint32_t length = uint32_t(data.size());
    std::memcpy(packed.data(), &length, 4);
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(packed.data() + 4), &n,
                       reinterpret_cast<const Bytef*>(data.data()), uLong(data.size())),
              Z_OK);
    packed.resize(4 + n);
    eMemoryStreamPacked s;
    Fill(s, packed);
    ASSERT_TRUE(s.Unpack());
    EXPECT_EQ(Content(s), data);
}

// Unpack must check the stored length against what the data really inflates to, and must not give
// up the packed bytes before it has succeeded.
TEST(PackedStream, CorruptPackedDataIsRefusedAndKept)
{
    std::string data = Compressible(3000);
    eMemoryStreamPacked source;
    Fill(source, data);
    ASSERT_TRUE(source.Pack(eCompressDefault));
    const std::string good = Content(source);

    // Copies the good data and overwrites only its first four bytes, so the zlib part stays intact
    // and the length alone is wrong.
    auto withLength = [&](uint32_t length) {
        std::string s = good;
        std::memcpy(s.data(), &length, 4);
        return s;
    };
    // The lengths miss the true 3000 by one in either direction, then by far. The damaged case
    // replaces bytes 20 to 59 and keeps the total size, so the size alone does not give it away.
    struct Case {
        const char* what;
        std::string packed;
    } cases[] = {
        {"stored length too large", withLength(uint32_t(data.size()) + 1)},
        {"stored length too small", withLength(uint32_t(data.size()) - 1)},
        {"stored length of zero", withLength(0)},
        {"stored length beyond any content", withLength(0xFFFFFFF0u)},
        {"content cut short", good.substr(0, good.size() / 2)},
        {"content damaged", good.substr(0, 20) + std::string(40, '\x55') + good.substr(60)},
        {"shorter than the length", good.substr(0, 3)},
        {"empty", std::string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eMemoryStreamPacked s;
        Fill(s, c.packed);
        EXPECT_FALSE(s.Unpack());
        EXPECT_TRUE(s.Enabled(eStateFailed));
        EXPECT_EQ(Content(s), c.packed);
    }

    // 42 lies outside zlib's levels, which run from -1 to 9. Pack refuses it and leaves the
    // unpacked data as it was.
    eMemoryStreamPacked badLevel;
    Fill(badLevel, data);
    EXPECT_FALSE(badLevel.Pack(eCompressLevel(42)));
    EXPECT_EQ(Content(badLevel), data);
}

TEST(TextStream, WritesBareText)
{
    auto* memory = new eMemoryStream;
    eTextStream text(memory);
    // A manipulator in the style of std::endl. The unary plus where it is used turns the lambda
    // into a plain function pointer.
    auto newline = [](eTextStream& t) -> eTextStream& { return t.WriteStr("\n"); };
    // A null text adds nothing and does not break the chain, so only the line and its end arrive.
    text.WriteStr("line one").WriteStr(nullptr) << +newline;
    EXPECT_EQ(text.Stream(), memory);
    EXPECT_EQ(Content(*memory), "line one\n");

    TempFolder t;
    {
        // The inner block ends the stream's life before the file is read back, so all that it
        // wrote is on disk by then.
        eTextStream file(eName<eFileNameTag>(t / "log.txt"), 6);
        file.WriteStr("written");
    }
    EXPECT_EQ(ReadFileBytes(t / "log.txt"), "written");
}

TEST(ArchiveStreams, MemberInflatedWholeOrZeroFilled)
{
    // Stands in for an archive member. Inflate finds its source through the context pointer,
    // copies no more than the buffer holds, and returns the number of bytes it delivered.
    struct Source {
        std::string bytes;
        static int Inflate(void* context, void* buffer, int size)
        {
            auto* self = static_cast<Source*>(context);
            int n = std::min(size, int(self->bytes.size()));
            std::memcpy(buffer, self->bytes.data(), size_t(n));
            return n;
        }
    };
    Source whole{"member"};
    eZipStream ok(6, &Source::Inflate, &whole);
    char text[6];
    ok.Read(text, 6);
    EXPECT_EQ(std::string(text, 6), "member");
    EXPECT_FALSE(ok.Enabled(eStateFailed));
    EXPECT_TRUE(ok.Enabled(eModeRead));

    // Only 3 of the 6 promised bytes are delivered. The stream keeps the promised size, and the
    // failed state tells the reader that the content is not whole.
    Source shortSource{"mem"};
    eZipStream cut(6, &Source::Inflate, &shortSource);
    EXPECT_EQ(cut.Size(), 6);
    EXPECT_TRUE(cut.Enabled(eStateFailed));

    const char cached[] = "cached bytes";
    // The window covers "cached" only, though the array goes on. GetDword takes "cach"
    // (0x68636163, low byte first) and GetWord takes "ed" (0x6465), which ends exactly at 6.
    FileCacheStream cache(cached, 6);
    EXPECT_EQ(cache.Size(), 6);
    EXPECT_EQ(cache.GetDword(), 0x68636163u);
    EXPECT_EQ(cache.GetWord(), 0x6465);
    EXPECT_TRUE(cache.Eos());
    cache.GetByte();  // nothing beyond the window
    EXPECT_TRUE(cache.Enabled(eStateFailed));
}
