// The checksum: known values, chained calculation, text and stored forms.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "advanced/crc.h"
#include "io/buffer_stream.h"
#include "tests/support/sdl_text.h"

namespace {

// Holds the checksum of one buffer from a fresh eCRC, so the tests have a one-call reference.
// Value() is the running register with no final inversion: empty input gives the start value
// 0xFFFFFFFF.
eCRC Of(const std::string& bytes)
{
    eCRC crc;
    crc.Calculate(bin{bytes.data(), bytes.size()});
    return crc;
}

// The four bytes that bring the checksum of text to 0: the register itself,
// little-endian, since each byte equal to the register's low byte just
// shifts the register down.
std::string ZeroingSuffix(const std::string& text)
{
    // The suffix can be copied straight from Value() because it equals the register after text.
    // memcpy takes the host's byte order, so the little-endian layout needed here holds on a
    // little-endian machine.
    const uint32_t reg = Of(text).Value();
    std::string suffix(4, '\0');
    std::memcpy(suffix.data(), &reg, 4);
    return suffix;
}

// An explicit table pins the variant: the same polynomial with an inverted result would give other
// numbers for all four texts.
TEST(Crc, KnownChecksums)
{
    struct eCase {
        const char* text;
        uint32_t value;
    };
    for (const eCase& c : {eCase{"123456789", 0x340BC6D9u}, eCase{"abc", 0xCADBBE3Du}, eCase{"", 0xFFFFFFFFu},
                           eCase{"The quick brown fox jumps over the lazy dog", 0xBEB05CC6u}})
        EXPECT_EQ(Of(c.text).Value(), c.value) << c.text;
}

// Long blocks take the widest steps the processor has (256 bytes a step from
// 256 bytes on, then 64), short ones the tables: every length, alignment and register gives the bytewise result.
TEST(Crc, EveryLengthAndAlignmentAgreesWithTheBytewiseForm)
{
    std::string data;
    // The i >> 3 term adds 32 from one 256-byte block to the next, so neighbouring blocks differ
    // and a step that read the wrong block would show.
    for (int i = 0; i < 1300; ++i)
        data.push_back(char(i * 37 + 11 + (i >> 3)));
    // Start values other than 0xFFFFFFFF check that the register passed in is really folded into
    // the first step. Offsets 0, 3 and 6 vary the alignment; lengths go one by one up to 160, then
    // by 13 to the end of the data.
    for (const uint32_t start : {0xFFFFFFFFu, 0u, 0x5EED1234u})
        for (size_t from = 0; from < 8; from += 3)
            for (size_t length = 0; from + length <= data.size(); length += length < 160 ? 1 : 13) {
                uint32_t reg = start;
                for (size_t i = from; i < from + length; ++i)
                    reg = eCRC::Update(reg, &data[i], 1);
                EXPECT_EQ(eCRC::Update(start, data.data() + from, length), reg) << from << " " << length;
            }
}

// "1234" then "56789" must give the value of "123456789", so a second Calculate carries on from
// the first one's register.
TEST(Crc, CalculationsInARowGiveTheChecksumOfTheJoinedInput)
{
    eCRC crc;
    crc.Calculate(bin{"1234", 4});
    crc.Calculate(bin{"56789", 5});
    EXPECT_EQ(crc.Value(), 0x340BC6D9u);
}

TEST(Crc, AGenuineZeroChecksumIsContinuedNotRestarted)
{
    // The suffix may hold zero bytes; joining std::string objects keeps them, where a C string
    // would be cut short.
    const std::string first = "zero" + ZeroingSuffix("zero");
    eCRC crc = Of(first);
    ASSERT_EQ(crc.Value(), 0u);
    EXPECT_TRUE(crc.Calculated());
    EXPECT_STREQ(ToString(crc), "00000000");
    crc.Calculate(bin{"more", 4});
    EXPECT_EQ(crc.Value(), Of(first + "more").Value());
    // This would be equal if a value of 0 were taken as "not started", so the calculated state
    // must be kept apart from the value.
    EXPECT_NE(crc.Value(), Of("more").Value());
}

TEST(Crc, AValueNeverCalculatedRestarts)
{
    // Built from 0, the object counts as not calculated; the next Calculate starts from 0xFFFFFFFF
    // and gives the plain value of "abc".
    eCRC crc(0);
    EXPECT_FALSE(crc.Calculated());
    EXPECT_STREQ(ToString(crc), "*NO_CRC*");
    crc.Calculate(bin{"abc", 3});
    EXPECT_EQ(crc.Value(), 0xCADBBE3Du);
}

TEST(Crc, StreamFromItsPositionToItsEnd)
{
    xIo::eMemoryStream stream;
    std::string big(200000, 'x');
    for (size_t i = 0; i < big.size(); i += 13)
        big[i] = char(i);
    stream.Write(big.data(), int(big.size()));
    // Five bytes are skipped, so the checksum covers the remaining 199995 and leaves the stream at
    // its end.
    stream.Seek(5, xIo::eSeekBegin);
    eCRC crc;
    crc.Calculate(stream);
    EXPECT_EQ(crc.Value(), Of(big.substr(5)).Value());
    EXPECT_TRUE(stream.Eos());
}

TEST(Crc, TextForms)
{
    struct eCase {
        const char* text;
        uint32_t value;
    };
    // Eight digits without a prefix are read as hexadecimal, "0x10" as 16, and the short "12" as
    // decimal 12. The mark of a value not calculated reads back as 0.
    for (const eCase& c : {eCase{"340bc6d9", 0x340BC6D9u}, eCase{"FFFFFFFF", 0xFFFFFFFFu},
                           eCase{"0x10", 0x10u}, eCase{"12", 12u}, eCase{"*NO_CRC*", 0u}}) {
        eCRC crc;
        _FromString(&crc, c.text);
        EXPECT_EQ(crc.Value(), c.value) << c.text;
    }
    EXPECT_STREQ(ToString(eCRC(0x340BC6D9u)), "340bc6d9");
    EXPECT_STREQ(ToString(eCRC(0x0000abcdu)), "0000abcd");
}

TEST(Crc, StructuredTextAndStreamRoundTrips)
{
    // Structured text has a 0x prefix and no padding, unlike ToString's eight digits; reading also
    // takes a decimal 16.
    EXPECT_EQ(xTest::Written([](xIo::xSdl::eWriter& w) { w << eCRC(0xCADBBE3Du) << eCRC(0x10u); }),
              "0xcadbbe3d 0x10");
    xTest::eTextReader r("0xcadbbe3d 16");
    eCRC a, b;
    r.reader >> a >> b;
    EXPECT_EQ(a.Value(), 0xCADBBE3Du);
    EXPECT_EQ(b.Value(), 16u);

    xIo::eMemoryStream stream;
    stream << eCRC(0x340BC6D9u);
    EXPECT_EQ(stream.Size(), 4);
    // The binary form is the bare register, low byte first, with no mark beside it: four bytes in
    // all.
    EXPECT_EQ(std::memcmp(stream.Buffer(), "\xd9\xc6\x0b\x34", 4), 0);
    stream.Reset();
    eCRC back;
    stream >> back;
    EXPECT_EQ(back, eCRC(0x340BC6D9u));
}

}  // namespace
