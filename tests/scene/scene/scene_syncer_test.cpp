#include "scene/scene/scene_syncer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "loombase/quant.h"
#include "support/throwing_handler.h"

namespace {

// The checksum of bytes fed one block after another from the start value.
uint32_t Expected(std::initializer_list<bin> blocks)
{
    uint32_t reg = 0xFFFFFFFFu;
    for (const bin& block : blocks)
        reg = eCRC::Update(reg, block.data, block.length);
    return reg;
}

// Sets the quant time for one test and restores it.
class eQuantTimeGuard {
public:
    explicit eQuantTimeGuard(uint32_t ms) : saved_(eQuantImpl::current) { eQuantImpl::current = ms; }
    ~eQuantTimeGuard() { eQuantImpl::current = saved_; }

private:
    uint32_t saved_;
};

TEST(SyncerTest, FreshSyncerCollectsFromAllOnes)
{
    const eSyncer syncer;
    EXPECT_TRUE(syncer.IsCollector());
    EXPECT_EQ(syncer.Size(), 4u);
    EXPECT_EQ(syncer.CRC().Value(), 0xFFFFFFFFu);
    EXPECT_TRUE(syncer.IsCRCOk(eCRC(0xFFFFFFFFu)));
    EXPECT_FALSE(syncer.IsCRCOk(eCRC(0)));
    // The buffer's first four bytes are the checksum.
    uint32_t stored = 0;
    std::memcpy(&stored, syncer.Buffer(), 4);
    EXPECT_EQ(stored, 0xFFFFFFFFu);
}

// Each value folds exactly its own bytes, with the width its type has in
// stored forms.
TEST(SyncerTest, EachValueFoldsItsBytes)
{
    const int i = -7;
    const unsigned u = 0x80000001u;
    const float f = 1.5f;
    const char c = 'q';
    const short s = -2;
    const float v2[2] = {1.f, -2.f};
    const float v3[3] = {3.f, 4.f, 5.f};
    const uint32_t crcValue = 0x12345678u;
    const unsigned char raw[3] = {1, 2, 3};
    const uint32_t abcLength = 4, emptyLength = 1;

    struct eCase {
        const char* what;
        void (*feed)(eSyncer&);
        uint32_t expected;
    };
    const eCase cases[] = {
        {"int", [](eSyncer& s) { s << -7; }, Expected({bin{&i, 4}})},
        {"unsigned", [](eSyncer& s) { s << 0x80000001u; }, Expected({bin{&u, 4}})},
        {"float", [](eSyncer& s) { s << 1.5f; }, Expected({bin{&f, 4}})},
        {"char", [](eSyncer& s) { s << 'q'; }, Expected({bin{&c, 1}})},
        {"short", [](eSyncer& s) { s << short(-2); }, Expected({bin{&s, 2}})},
        {"Vec2", [](eSyncer& s) { s << Vec2(1.f, -2.f); }, Expected({bin{v2, 8}})},
        {"Vec3", [](eSyncer& s) { s << Vec3(3.f, 4.f, 5.f); }, Expected({bin{v3, 12}})},
        {"eCRC", [](eSyncer& s) { s << eCRC(0x12345678u); }, Expected({bin{&crcValue, 4}})},
        {"bin", [](eSyncer& s) { static const unsigned char r[3] = {1, 2, 3}; s << bin{r, 3}; },
         Expected({bin{raw, 3}})},
        {"string", [](eSyncer& s) { s << string("abc"); }, Expected({bin{&abcLength, 4}, bin{"abc", 4}})},
        {"char const*", [](eSyncer& s) { s << "abc"; }, Expected({bin{&abcLength, 4}, bin{"abc", 4}})},
        {"empty string", [](eSyncer& s) { s << string(); }, Expected({bin{&emptyLength, 4}, bin{"", 1}})},
        {"null text", [](eSyncer& s) { s << static_cast<const char*>(nullptr); },
         Expected({bin{&emptyLength, 4}, bin{"", 1}})},
    };
    for (const eCase& test : cases) {
        eSyncer syncer;
        test.feed(syncer);
        EXPECT_EQ(syncer.CRC().Value(), test.expected) << test.what;
    }
}

// Values in one step fold as the values one after the other, and a
// recorder sees each of them with its kind.
TEST(SyncerTest, ValuesInOneStepFoldAsEachInTurn)
{
    class eKinds : public eSyncer::eRecorder {
    public:
        void Owner(uint32_t) override {}
        void Value(eSyncer::eKind kind, const void*, size_t size) override
        {
            kinds.push_back(kind);
            sizes.push_back(size);
        }
        std::vector<eSyncer::eKind> kinds;
        std::vector<size_t> sizes;
    };
    const float block[3] = {1.0f, -2.5f, 3.0f};
    eSyncer each;
    each << static_cast<unsigned short>(7) << 9 << static_cast<unsigned char>(3) << bin{block, sizeof block} << 0.5f;
    eSyncer once;
    once.Values(static_cast<unsigned short>(7), 9, static_cast<unsigned char>(3), block, 0.5f);
    EXPECT_EQ(once.CRC(), each.CRC());
    eKinds kinds;
    eSyncer recorded;
    recorded.Record(&kinds);
    recorded.Values(static_cast<unsigned short>(7), 9, static_cast<unsigned char>(3), block, 0.5f);
    EXPECT_EQ(recorded.CRC(), each.CRC());
    EXPECT_EQ(kinds.kinds, (std::vector<eSyncer::eKind>{eSyncer::SK_UShort, eSyncer::SK_Int, eSyncer::SK_UChar,
                                                         eSyncer::SK_Block, eSyncer::SK_Float}));
    EXPECT_EQ(kinds.sizes, (std::vector<size_t>{2, 4, 1, 12, 4}));
}

// Peers compare these values: how the syncer folds them may change, the
// values may not. Every kind, a block longer than what is gathered at a
// time, and enough values to fill what is gathered several times over.
TEST(SyncerTest, TheChecksumsOfFixedValuesArePinned)
{
    std::vector<uint8_t> large(3000);
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = uint8_t(i * 7 + 3);
    const auto feed = [&](eSyncer& s) {
        s << -7 << 0x80000001u << 1.5f << 'q' << static_cast<unsigned char>(200) << short(-2)
          << static_cast<unsigned short>(65535) << Vec2(1.f, -2.f) << Vec3(3.f, 4.f, 5.f) << eCRC(0x12345678u)
          << string("abc") << "" << static_cast<const char*>(nullptr);
        s << bin{large.data(), 5} << bin{large.data(), large.size()};
    };
    eSyncer once;
    feed(once);
    EXPECT_EQ(once.CRC().Value(), 0x5C422F46u);
    eSyncer many;
    for (int i = 0; i < 1000; ++i) {
        many << i << float(i) * 0.25f << static_cast<unsigned short>(i);
        if (i % 100 == 0)
            feed(many);
    }
    EXPECT_EQ(many.CRC().Value(), 0x190FBD3Eu);
    // Asking for the checksum midway changes nothing of what follows.
    eSyncer asked;
    for (int i = 0; i < 1000; ++i) {
        asked << i << float(i) * 0.25f << static_cast<unsigned short>(i);
        if (i % 100 == 0) {
            feed(asked);
            asked.CRC();
        }
    }
    EXPECT_EQ(asked.CRC(), many.CRC());
}

TEST(SyncerTest, OrderOfValuesMatters)
{
    eSyncer a, b, c;
    a << 1 << 2;
    b << 1 << 2;
    c << 2 << 1;
    EXPECT_TRUE(a.IsCRCOk(b.CRC()));
    EXPECT_FALSE(a.IsCRCOk(c.CRC()));
}

// A copy carries the running checksum and the word on and then runs apart.
TEST(SyncerTest, CopyContinuesFromTheSameChecksum)
{
    eSyncer a;
    EXPECT_EQ(a.Word(), 0u);
    a << 42;
    a.Word(0xA5A5A5A5u);
    eSyncer b = a;
    EXPECT_TRUE(b.IsCRCOk(a.CRC()));
    EXPECT_EQ(b.Word(), 0xA5A5A5A5u);
    EXPECT_TRUE(b.IsCollector());
    EXPECT_EQ(b.Size(), 4u);
    // The word is not part of the checksum.
    eSyncer worded;
    worded.Word(5);
    EXPECT_EQ(worded.CRC().Value(), 0xFFFFFFFFu);
    a << 1;
    b << 1;
    EXPECT_TRUE(b.IsCRCOk(a.CRC()));
    b << 2;
    b.Word(7);
    EXPECT_FALSE(b.IsCRCOk(a.CRC()));
    a = b;
    EXPECT_TRUE(a.IsCRCOk(b.CRC()));
    EXPECT_EQ(a.Word(), 7u);
}

// The error keeps its text; the debug output gets the quant and both
// checksums beside it.
TEST(SyncerTest, CompareReportsTheQuantTimeInSecondsAndBothChecksums)
{
    const eQuantTimeGuard time(12345);
    eSyncer syncer;
    syncer << 5;
    testing::internal::CaptureStderr();
    const string error = xTest::ErrorTextOf([&] { syncer.CompareCRC(eCRC(0x0BADF00Du)); });
    const std::string debug = testing::internal::GetCapturedStderr();
    EXPECT_EQ(error, "Q12.345: out of sync (syncer, 57)\n");
    EXPECT_EQ(debug, "Q12.345: out of sync: quant 12345, checksum " + std::string(ToString(syncer.CRC())) +
                         " here, 0badf00d there\n");
}

TEST(SyncerTest, CompareInSyncSaysNothing)
{
    const eQuantTimeGuard time(40);
    xTest::eThrowingHandlerGuard guard;
    const eSyncer fresh;
    EXPECT_NO_THROW(fresh.CompareCRC(eCRC(0xFFFFFFFFu)));
}

}  // namespace
