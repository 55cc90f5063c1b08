// The speed property, the speed factors and their console commands.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/ai/ai_speed_property.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "io/sdl_writer.h"
#include "steer_mover.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "scene/entity/entity.h"
#include "support/sdl_text.h"

namespace {

using Game::SpeedFactor;
using Game::SpeedProperty;

// The multiplayer flag is global. Resetting it in the destructor keeps it from leaking into other
// tests, even when a test stops halfway.
class SpeedPropertyTest : public testing::Test {
protected:
    ~SpeedPropertyTest() override { Game::Multiplayer::SetInitialized(false); }
    ExtenderScene scene;
    ReportRecorder reports;
};

TEST_F(SpeedPropertyTest, ChangesSnapToOneAndCancelOut)
{
    xEntity::eEntity* unit = scene.Entity({});
    SpeedProperty* own = SpeedProperty::Create(unit);
    // Factors multiply: 0.5 then 2 gives 1 again. 1.005 is close enough to 1 to snap to it, while
    // 0.7 is kept. Zero, infinity and NaN leave the factor at 1, since removing them could not
    // bring the old value back.
    const struct {
        float apply, then;
        float factor;
    } cases[] = {{0.5f, 2.0f, 1.0f}, {1.005f, 1.0f, 1.0f}, {0.7f, 1.0f, 0.7f}, {0.0f, 1.0f, 1.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f, 1.0f}, {std::nanf(""), 1.0f, 1.0f}};
    for (const auto& c : cases) {
        // Removing the current factor divides it by itself, which brings the property back to 1
        // after a case such as 0.7 that leaves something behind.
        SpeedProperty::RemoveFactor(own->SpeedFactor(), unit);
        SpeedProperty::ApplyFactor(c.apply, unit);
        SpeedProperty::ApplyFactor(c.then, unit);
        EXPECT_EQ(own->SpeedFactor(), c.factor) << c.apply;
    }
    // The zero and the two non-finite ones were refused.
    EXPECT_EQ(reports.lines.size(), 3u);
    // Removing zero would be a division by zero, so the factor must stay as it is. This comes
    // after the count of reports, which covers the loop alone.
    SpeedProperty::RemoveFactor(0.0f, unit);
    EXPECT_EQ(own->SpeedFactor(), 1.0f);
    // Without an own property nothing changes; the shared default stays.
    xEntity::eEntity* plain = scene.Entity({});
    // The default is shared by the entities without a property of their own, so a write through
    // this one would change the speed of them all.
    SpeedProperty::ApplyFactor(0.5f, plain);
    EXPECT_EQ(SpeedProperty::Get(plain), &SpeedProperty::Default());
    EXPECT_EQ(SpeedProperty::Default().SpeedFactor(), 1.0f);
}

TEST_F(SpeedPropertyTest, AFactorIsAppliedAndRemovedOnce)
{
    xEntity::eEntity* unit = scene.Entity({"test_steer_mover"});
    // The cast holds because the entity was made with the test's own mover.
    auto* mover = static_cast<SteerMover*>(Game::AI::eIMover::Get(unit));
    SpeedProperty* own = SpeedProperty::Create(unit);
    // A new factor starts locked, meaning not applied. Apply and Remove go by this lock, which is
    // why a repeated call does nothing.
    SpeedFactor slow(0.5f);
    slow.Remove(unit);  // not applied yet: nothing
    EXPECT_EQ(own->SpeedFactor(), 1.0f);
    slow.Apply(unit);
    // Were the second call to count, the property would read 0.25 here, and a doubled removal
    // below would leave 2 instead of 1. The mover is likewise told of two changes, not of all five
    // calls.
    slow.Apply(unit);
    EXPECT_EQ(own->SpeedFactor(), 0.5f);
    EXPECT_FALSE(slow.IsLock());
    slow.Remove(unit);
    slow.Remove(unit);
    EXPECT_EQ(own->SpeedFactor(), 1.0f);
    // The mover heard of each change that was made.
    EXPECT_EQ(mover->speedChanges, 2);
}

TEST_F(SpeedPropertyTest, StoredFormsKeepWhatDiffersAndLoadInAnyOrder)
{
    const auto stored = [](const auto& store) { return xTest::Written(store); };
    SpeedProperty plain;
    // A property at its defaults has nothing to store and writes an empty text.
    EXPECT_FALSE(plain.Stores(nullptr));
    EXPECT_EQ(stored([&](auto& w) { plain.Store(w, nullptr); }), "");
    // The factor comes first here while the writer puts the moving flag first, so loading must go
    // by name and not by order.
    xTest::eTextReader reader("{speed_factor 0.25} {moving}");
    plain.Load(reader.reader);
    EXPECT_TRUE(plain.Moving());
    EXPECT_EQ(plain.SpeedFactor(), 0.25f);
    EXPECT_TRUE(plain.Stores(nullptr));
    EXPECT_EQ(stored([&](auto& w) { plain.Store(w, nullptr); }), "{moving}\r\n{speed_factor 0.25}\r\n");

    SpeedFactor factor(2.0f);
    // Never applied, so the lock is written as 1. The record below has the two fields the other
    // way round and must load as well.
    EXPECT_EQ(stored([&](auto& w) { factor.Store(w); }), "{factor 2}\r\n{is_lock 1}\r\n");
    xTest::eTextReader record("{is_lock 0} {factor 1.5}");
    factor.Load(record.reader);
    EXPECT_FALSE(factor.IsLock());
    EXPECT_EQ(factor.Factor(), 1.5f);
}

TEST_F(SpeedPropertyTest, TheConsoleCommandsChangeEveryOwnPropertyUnlessMultiplayer)
{
    xEntity::eEntity* first = scene.Entity({});
    xEntity::eEntity* second = scene.Entity({});
    xEntity::eEntity* plain = scene.Entity({});
    SpeedProperty::Create(first);
    SpeedProperty::Create(second);
    xScript::eAtom* apply = Game::MakeSpeedApplyCommand();
    xScript::eAtom* remove = Game::MakeSpeedRemoveCommand();
    // Calls a command as a script would, with one packed float; the two pointers mark the start
    // and end of the argument list.
    const auto run = [](xScript::eAtom* atom, float value) {
        xRix::eValue argument;
        xRix::Pack(value, &argument);
        atom->Eval(nullptr, &argument, &argument + 1, nullptr, nullptr);
    };
    run(apply, 0.5f);
    EXPECT_EQ(SpeedProperty::Get(first)->SpeedFactor(), 0.5f);
    EXPECT_EQ(SpeedProperty::Get(second)->SpeedFactor(), 0.5f);
    // The commands change existing properties and must not create one for an entity that has none.
    EXPECT_EQ(SpeedProperty::Get(plain), &SpeedProperty::Default());
    // With multiplayer on, the removal is ignored and 0.5 stays. Once it is off, the same call
    // gives 0.5 / 0.5 = 1.
    Game::Multiplayer::SetInitialized(true);
    run(remove, 0.5f);
    EXPECT_EQ(SpeedProperty::Get(first)->SpeedFactor(), 0.5f);
    Game::Multiplayer::SetInitialized(false);
    run(remove, 0.5f);
    EXPECT_EQ(SpeedProperty::Get(second)->SpeedFactor(), 1.0f);
    // The commands were made for the caller, who has to delete them.
    delete apply;
    delete remove;
}

}  // namespace
