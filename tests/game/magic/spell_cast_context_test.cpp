// A cast's context: its stored form, read back with the targets that still
// exist, and the payloads a peer must not get through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/magic/magic_spell_cast_context.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "support/sdl_text.h"

namespace {

using Game::Magic::SpellCastContext;

// The place that the guarded reads below are reported under.
constexpr xDebug::eWhere kPayload{"Test/CastPayload", 0};

// Reads the text as a peer's payload is read: false when it was refused.
bool Read(const std::string& text, SpellCastContext& context)
{
    // The load runs inside the guard, so a refused payload comes back as false together with a
    // report instead of ending the test. The reader lives only as long as the lambda.
    return Game::OutsideData::Run(kPayload, "cast", [&] {
        xTest::eTextReader source(text);
        context.Load(source.reader);
    });
}

TEST(SpellCastContextTest, AStoredContextReadsBackWithTheTargetsThatStillExistInOrder)
{
    ExtenderScene scene;
    xEntity::eEntity* first = scene.Entity({});
    xEntity::eEntity* gone = scene.Entity({});
    xEntity::eEntity* last = scene.Entity({});
    // The coordinates are exact in binary, so they can be compared with plain equality after the
    // trip through text.
    SpellCastContext cast(Game::KingdomDescriptor(eTag("north"), Game::KingdomDescriptor::kHumanPlayer), 1,
                          Vec3(1.5f, -2.0f, 3.0f));
    // Not the order of creation, and the entity to be deleted stands in the middle: the result
    // shows both that order is kept and that a gap closes.
    cast.targets = {last, gone, first};
    EXPECT_EQ(cast.Describe(), "{ entities: 3 }");
    const std::string text = xTest::Written([&](auto& w) { cast.Store(w); });
    // The ids in hexadecimal.
    EXPECT_NE(text.find("0x"), std::string::npos) << text;
    // Deleted after the text was written, so the payload still names three entities. The scene is
    // stepped on before the ids are resolved.
    xEntity::Delete(gone, xEntity::DM_PLAIN);
    scene.Step(40);

    SpellCastContext read;
    ASSERT_TRUE(Read(text, read)) << text;
    // Loading keeps every id, even that of the deleted entity; whether one still exists is asked
    // only by ResolveTargets, which then empties the id list.
    EXPECT_EQ(read.targetIds.size(), 3u);
    read.ResolveTargets();
    EXPECT_TRUE(read.targetIds.empty());
    EXPECT_EQ(read.targets, (std::vector<xEntity::eEntity*>{last, first}));
    EXPECT_EQ(read.point.x, 1.5f);
    EXPECT_EQ(read.point.y, -2.0f);
    EXPECT_EQ(read.point.z, 3.0f);
    EXPECT_EQ(read.remoteCaster, 1);
    EXPECT_EQ(read.caster, cast.caster);
    EXPECT_TRUE(read.caster.IsHumanPlayer());
    EXPECT_EQ(SpellCastContext().Describe(), "{ entities: 0 }");
}

TEST(SpellCastContextTest, APayloadOutsideWhatACastCanHoldIsRefused)
{
    std::string ids;
    // Lists of ids counting up from 1: 300 of them are too many for a cast, while the 256 built
    // next must still load.
    for (int i = 0; i < 300; ++i)
        ids += " " + std::to_string(i + 1);
    std::string most;
    for (int i = 0; i < 256; ++i)
        most += " " + std::to_string(i + 1);
    // A payload is the point's three coordinates, the remote caster, the ids in braces and,
    // optionally, the kingdom. 1e39 is a valid number but beyond the largest float, about 3.4e38;
    // 0xFFFF fits sixteen bits and is still refused as an id.
    const struct {
        const char* label;
        std::string text;
        bool read;
    } cases[] = {
        {"plain", "1 2 3 0 {0x10 0x11} {kingdomdescriptor \"North\"}", true},
        {"256 ids", "1 2 3 0 {" + most + "}", true},
        {"300 ids", "1 2 3 0 {" + ids + "}", false},
        {"not a number", "nan 2 3 0 {}", false},
        {"beyond the float range", "1 1e39 3 0 {}", false},
        {"remote caster 7", "1 2 3 7 {}", false},
        {"remote caster -1", "1 2 3 -1 {}", false},
        {"no object id", "1 2 3 0 {0xFFFF}", false},
        {"negative id", "1 2 3 0 {-4}", false},
    };
    for (const auto& c : cases) {
        // A fresh recorder for each case, so that a refusal must bring its own report and an
        // accepted payload must bring none.
        ReportRecorder reports;
        SpellCastContext context;
        EXPECT_EQ(Read(c.text, context), c.read) << c.label;
        EXPECT_EQ(reports.lines.empty(), c.read) << c.label;
    }
    SpellCastContext plain;
    ASSERT_TRUE(Read(cases[0].text, plain));
    // No scene exists here, so ids load without any entity behind them. The kingdom written
    // "North" matches the lower-case tag.
    EXPECT_EQ(plain.targetIds, (std::vector<uint16_t>{0x10, 0x11}));
    EXPECT_EQ(plain.caster.tag, eTag("north"));
}

}  // namespace
