// The binary encoding: exact bytes of numbers, strings and packed integers,
// and what reading corrupt or short data gives.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "io/buffer_stream.h"
#include "io/stream.h"
#include "support/console_capture.h"

using namespace xIo;

namespace {

// Takes the bytes by count, so zeros inside the data do not end the copy.
std::string Content(const eMemoryStream& stream)
{
    return std::string(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
}

std::string Hex(const std::string& bytes)
{
    std::string out;
    char part[4];
    // The unsigned type matters: a negative char would be widened and print as FFFFFFxx, which
    // does not fit in part.
    for (unsigned char c : bytes) {
        std::snprintf(part, sizeof part, "%02X ", c);
        out += part;
    }
    if (!out.empty())
        out.pop_back();
    return out;
}

// A read-only window on bytes given by the test.
struct Bytes {
    // The stream points into the member, not into the moved-from parameter. This relies on bytes
    // being declared before stream, as members are built in order of declaration.
    explicit Bytes(std::string b) : bytes(std::move(b)), stream(bytes.data(), bytes.size()) {}
    std::string bytes;
    eBufferStream stream;
};

}  // namespace

TEST(Encoding, PackedIntegersAtEveryLengthBoundary)
{
    // The leading one bits of the first byte tell how many bytes follow, and its remaining bits
    // hold the top of the value. 300 is 0x12C, giving 0x80 | 0x01 and then 2C. From three bytes
    // on, the rest is little endian: 0x12345 gives C1, then 45 23. Most rows are the last value of
    // one length or the first of the next.
    struct Case {
        uint32_t value;
        const char* bytes;
    } cases[] = {
        {0, "00"},
        {0x7F, "7F"},
        {0x80, "80 80"},
        {300, "81 2C"},
        {0x3FFF, "BF FF"},
        {0x4000, "C0 00 40"},
        {0x12345, "C1 45 23"},
        {0x1FFFFF, "DF FF FF"},
        {0x200000, "E0 00 00 20"},
        {0x0FFFFFFF, "EF FF FF FF"},
        {0x10000000, "F0 00 00 00 10"},
        {0xFFFFFFFF, "F0 FF FF FF FF"},
    };
    for (const Case& c : cases) {
        eMemoryStream out;
        out << dwordpacker(c.value);
        EXPECT_EQ(Hex(Content(out)), c.bytes) << std::hex << c.value;
        // Reset goes back to the start and keeps the content, so the same stream can be read.
        out.Reset();
        uint32_t back = 0;
        out >> dwordunpacker(&back);
        EXPECT_EQ(back, c.value);
        // Reaching the end shows that the reader took as many bytes as the writer made.
        EXPECT_TRUE(out.Eos());
    }
}

TEST(Encoding, PackedFiveByteFormIgnoresLowBitsOfItsFirstByte)
{
    // The 5 in F5 is dropped and the value comes from the four bytes after it.
    Bytes in(std::string("\xF5\x01\x00\x00\x00", 5));
    uint32_t value = 99;
    in.stream >> dwordunpacker(&value);
    EXPECT_EQ(value, 1u);
}

TEST(Encoding, FixedWidthsLittleEndianWhateverTheCppType)
{
    eMemoryStream out;
    out << true << char('A') << (unsigned char)0xFE << short(-2) << (unsigned short)0x1234;
    out << int(-1) << long(0x12345678L) << (unsigned int)0x01020304u;
    out << 0x55667788UL;  // an unsigned long is four bytes in every stored form
    out << 1.0f << 1.0 << 0x0102030405060708ULL;
    EXPECT_EQ(Hex(Content(out)),
              "01 41 FE FE FF 34 12 "
              "FF FF FF FF 78 56 34 12 04 03 02 01 "
              "88 77 66 55 "
              "00 00 80 3F 00 00 00 00 00 00 F0 3F 08 07 06 05 04 03 02 01");

    out.Reset();
    bool b;
    char c;
    unsigned char uc;
    short s;
    unsigned short us;
    int i;
    long l;
    unsigned int ui;
    unsigned long ul;
    float f;
    double d;
    unsigned long long q;
    // The stream holds no type marks, so the values must be read in the order and with the types
    // they were written; the widths add up to 43 bytes.
    out >> b >> c >> uc >> s >> us >> i >> l >> ui >> ul >> f >> d >> q;
    EXPECT_TRUE(b);
    EXPECT_EQ(c, 'A');
    EXPECT_EQ(uc, 0xFE);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(us, 0x1234);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(l, 0x12345678L);
    EXPECT_EQ(ui, 0x01020304u);
    EXPECT_EQ(ul, 0x55667788UL);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(q, 0x0102030405060708ULL);
    EXPECT_TRUE(out.Eos());
    EXPECT_FALSE(out.Enabled(eStateFailed));
}

TEST(Encoding, LongsBeyondTheir32BitFormAreRefusedAndReported)
{
    struct Case {
        // Lambdas without captures convert to plain function pointers, which lets each row choose
        // the C++ type it writes. The rows just past the limits need a long of 64 bits.
        void (*write)(eStream&);
        const char* bytes;  // empty: refused
    } cases[] = {
        {[](eStream& s) { s << long(INT32_MAX); }, "FF FF FF 7F"},
        {[](eStream& s) { s << long(INT32_MIN); }, "00 00 00 80"},
        {[](eStream& s) { s << 0xFFFFFFFFUL; }, "FF FF FF FF"},
        {[](eStream& s) { s << long(INT32_MAX) + 1; }, ""},
        {[](eStream& s) { s << long(INT32_MIN) - 1; }, ""},
        {[](eStream& s) { s << long(0x7FFFFFFF12345678L); }, ""},
        {[](eStream& s) { s << 0x100000000UL; }, ""},
        {[](eStream& s) { s << uint64_t(0x1122334455667788ULL); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The capture has to exist before the write, since the fault is reported during it.
        xTest::eConsoleCapture console;
        eMemoryStream out;
        // One byte goes first so that a refused write happens at position 1, and the check can
        // show that earlier content survives. The comparison below skips this byte.
        out << char('<');
        c.write(out);
        bool refused = *c.bytes == 0;
        EXPECT_EQ(Hex(Content(out).substr(1)), c.bytes);
        EXPECT_EQ(out.Enabled(eStateFailed), refused);
        EXPECT_EQ(console.Text(), refused ? "Stream fault at position 1 of 1: a value outside the 32 bits of its "
                                            "stored form was not written (stream, 61)\n"
                                          : "");
    }
}

TEST(Encoding, TypedGettersAndLookForms)
{
    Bytes in(std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9));
    // A look does not advance: the byte read next is still 01. From position 1 the look gives 02
    // 03 04 05, and the eight-byte read then ends exactly at 9.
    EXPECT_EQ(in.stream.LookWord(), 0x0201);
    EXPECT_EQ(in.stream.GetByte(), 0x01);
    EXPECT_EQ(in.stream.LookDword(), 0x05040302u);
    EXPECT_EQ(in.stream.GetQword(), 0x0908070605040302ULL);
    EXPECT_TRUE(in.stream.Eos());
}

TEST(Encoding, BoolFromAnyNonZeroByteIsTrue)
{
    // The explicit count keeps the leading zero byte, which would otherwise end the string at
    // once. 02 and FF matter because a bool filled with such a raw byte would not hold a valid
    // value.
    Bytes in(std::string("\x00\x01\x02\xFF", 4));
    bool values[4];
    for (bool& v : values)
        in.stream >> v;
    EXPECT_FALSE(values[0]);
    EXPECT_TRUE(values[1]);
    EXPECT_TRUE(values[2]);
    EXPECT_TRUE(values[3]);
}

TEST(Encoding, StringLengthForms)
{
    // Lengths up to 254 take one byte. FF marks the long form, with the length in three little
    // endian bytes, so 255 itself already needs it. 70000 is 0x011170 and is stored as FF 70 11
    // 01.
    struct Case {
        size_t length;
        const char* head;
    } cases[] = {
        {0, "00"},
        {1, "01"},
        {254, "FE"},
        {255, "FF FF 00 00"},
        {256, "FF 00 01 00"},
        {70000, "FF 70 11 01"},
        {0xFFFFFF, "FF FF FF FF"},
    };
    for (const Case& c : cases) {
        std::string text(c.length, 'x');
        // A varying text reveals shifted or repeated blocks, which a run of one letter would hide.
        for (size_t i = 0; i < c.length; ++i)
            text[i] = char('a' + i % 26);
        eMemoryStream out(int(c.length) + 8);
        out << string(text);
        std::string bytes = Content(out);
        size_t headLength = c.length < 255 ? 1 : 4;
        // Stops the test on a wrong size, as substr throws when its start lies past the end.
        ASSERT_EQ(bytes.size(), headLength + c.length);
        EXPECT_EQ(Hex(bytes.substr(0, headLength)), c.head);
        EXPECT_EQ(bytes.substr(headLength), text);
        out.Reset();
        EXPECT_EQ(out.GetString(), text);
        EXPECT_TRUE(out.Eos());
    }
}

TEST(Encoding, StringEdgeForms)
{
    // The reader accepts the long form even for a length that fits in one byte. The literal is
    // split because a, b and c would otherwise be read as further hex digits of the escape.
    Bytes longFormOfShortText(std::string("\xFF\x03\x00\x00" "abc", 7));
    EXPECT_EQ(longFormOfShortText.stream.GetString(), "abc");

    eMemoryStream out;
    // Text is written up to its first zero character, so five characters shrink to "ab". A null
    // pointer is written like an empty string, as a single 00.
    out << string(std::string("ab\0cd", 5)) << "ef" << (const char*)nullptr;
    EXPECT_EQ(Content(out), std::string("\x02" "ab" "\x02" "ef" "\x00", 7));

    // Longer than the form can hold: refused, nothing written.
    eMemoryStream tooLong(16, 16);
    // 0x1000000 is one more than three length bytes can express.
    tooLong.WriteString(string(std::string(0x1000000, 'z')));
    EXPECT_EQ(tooLong.Size(), 0);
    EXPECT_TRUE(tooLong.Enabled(eStateFailed));
}

TEST(Encoding, ShortAndCorruptInputIsBoundedAndMarked)
{
    struct Case {
        const char* what;
        std::string bytes;
        // Each reader checks the value it gets from short data. Missing bytes count as zero, so AA
        // BB read as an int gives 0xBBAA, while a string whose length exceeds the data comes back
        // empty.
        void (*read)(eStream&);
    } cases[] = {
        {"int past the end", std::string("\xAA\xBB", 2), [](eStream& s) { EXPECT_EQ(s.GetInt(), 0xBBAA); }},
        {"read past the end", std::string("abc", 3),
         [](eStream& s) {
             char out[8];
             // The filler shows that the read also clears the five bytes it had no data for.
             std::memset(out, '#', sizeof out);
             s.Read(out, 8);
             EXPECT_EQ(std::string(out, 8), std::string("abc\0\0\0\0\0", 8));
         }},
        {"string longer than the data", std::string("\x05" "ab", 3),
         [](eStream& s) { EXPECT_EQ(s.GetString(), ""); }},
        {"huge string length", std::string("\xFF\xFF\xFF\xFF" "ab", 6),
         [](eStream& s) { EXPECT_EQ(s.GetString(), ""); }},
        {"string length cut short", std::string("\xFF\x01", 2), [](eStream& s) { EXPECT_EQ(s.GetString(), ""); }},
        {"packed integer cut short", std::string("\xE0\x01", 2),
         [](eStream& s) {
             // E0 announces three more bytes but only 01 follows; the missing ones count as zero
             // and the old 7 is replaced.
             uint32_t v = 7;
             s >> dwordunpacker(&v);
             EXPECT_EQ(v, 0x01u);
         }},
        {"look past the end", std::string("\x01", 1), [](eStream& s) { EXPECT_EQ(s.LookDword(), 1u); }},
        {"empty stream", std::string(), [](eStream& s) { EXPECT_EQ(s.GetByte(), 0); }},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes in(c.bytes);
        c.read(in.stream);
        // A failed read leaves the stream at its end, even after a look, which otherwise does not
        // move.
        EXPECT_TRUE(in.stream.Enabled(eStateFailed));
        EXPECT_TRUE(in.stream.Eos());
        EXPECT_LE(in.stream.Position(), in.stream.Size());
        // Once failed, reads give zeros.
        EXPECT_EQ(in.stream.GetWord(), 0);
    }
}

TEST(Encoding, SeekOrigins)
{
    eMemoryStream s;
    s.Write("0123456789", 10);
    // The rows share one stream, so a seek from the current position starts where the row before
    // ended: 3 + 2 = 5, and later 10 - 1 = 9. Offsets from the end count backwards, 10 - 4 = 6. An
    // unknown origin or a target below zero gives 0.
    struct Case {
        int offset;
        eSeekDir origin;
        int position;
    } cases[] = {
        {3, eSeekBegin, 3}, {2, eSeekCurrent, 5}, {4, eSeekEnd, 6}, {0, eSeekEnd, 10},
        {-1, eSeekCurrent, 9}, {7, eSeekDir(9), 0}, {-5, eSeekBegin, 0},
    };
    for (const Case& c : cases) {
        s.Seek(c.offset, c.origin);
        EXPECT_EQ(s.Position(), c.position) << c.offset << " from " << int(c.origin);
    }
    s.Skip(4);
    EXPECT_EQ(s.Position(), 4);
    EXPECT_EQ(s.Left(), 6);
    // Unlike Reset, Clear drops the content too.
    s.Clear();
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Position(), 0);
}

namespace {

// Counts the calls of the virtual operations a seek may make.
class CountingStream : public eStream {
public:
    // The window is 16 bytes: the two ints of the test fill 8, so seeks to 2 and 3 stay inside it
    // and a seek to 100 does not.
    CountingStream()
    {
        CreateBuffer(16);
        mode_ = eModeWrite;
    }
    void Flush() override
    {
        // Counts, then hands on to the base class so that the stream still behaves as usual.
        ++flushes;
        eStream::Flush();
    }
    int overflows = 0;
    int flushes = 0;

protected:
    void Overflow() override
    {
        ++overflows;
        eStream::Overflow();
    }
};

}  // namespace

TEST(Encoding, SeekInsideTheWindowOnlyMovesAndFlushesWhatWasWritten)
{
    CountingStream s;
    s << int(1) << int(2);
    s.Seek(2, eSeekBegin);
    EXPECT_EQ(s.overflows, 0);
    EXPECT_EQ(s.flushes, 1);
    s.Seek(3, eSeekBegin);  // nothing written since: no flush
    EXPECT_EQ(s.flushes, 1);
    // This write makes the next seek flush again.
    s << char(9);
    s.Seek(100, eSeekBegin);
    EXPECT_EQ(s.flushes, 2);
    EXPECT_EQ(s.overflows, 1);
    EXPECT_EQ(s.Position(), 100);
}

TEST(Encoding, GetLine)
{
    // CR LF counts as one line break, and the last line may end without any.
    Bytes in(std::string("ab\r\ncd", 6));
    EXPECT_EQ(in.stream.GetLine(false), "ab");
    EXPECT_EQ(in.stream.GetLine(false), "cd");
    EXPECT_TRUE(in.stream.Eos());
    in.stream.Reset();
    // With true the line break is kept, but as a single \n without the CR.
    EXPECT_EQ(in.stream.GetLine(true), "ab\n");
}

TEST(Encoding, CopyFromTakesExactlyWhatIsLeft)
{
    std::string data(1000, '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    // Covers the whole source, a start inside it, and a single remaining byte.
    for (int skip : {0, 1, 999}) {
        Bytes in(data);
        in.stream.Skip(skip);
        eMemoryStream out(Zerot);  // the copy reserves its own room
        // -1 asks for everything from the current position to the end, and must not mark the
        // source as failed.
        out.CopyFrom(in.stream, -1);
        EXPECT_EQ(Content(out), data.substr(size_t(skip)));
        // The room reserved is exactly the amount copied.
        EXPECT_EQ(out.BufferSize(), out.Size());
        EXPECT_TRUE(in.stream.Eos());
        EXPECT_FALSE(in.stream.Enabled(eStateFailed));
    }
    // Asking for more than is left copies what is there and marks the source.
    Bytes in(data.substr(0, 10));
    eMemoryStream out;
    out.CopyFrom(in.stream, 50);
    EXPECT_EQ(out.Size(), 10);
    EXPECT_TRUE(in.stream.Enabled(eStateFailed));
}
