// The generic sound group through a recording front: its repeat timer, the
// looped sound it restarts, the sound on attachment, its settings copied
// and the group kept or replaced by kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/sound/sound_generic_group.h"
#include "game/sound/sound_kinds.h"
#include "game/sound/sound_random.h"
#include "loombase/quant.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/recording_sound_front.h"
#include "tests/game/support/sound_group_text.h"

namespace {

using Game::Sound::GenericGroup;
using Strings = std::vector<std::string>;

// Runs generic groups on a clock that the tests move by hand, so that run-outs fall on exact
// times. The fixture sets the global quant time to 1000 ms, Group reads a group from text into the
// slot, and Starts advances the clock while it quants the group and collects the times of its
// starts. Other tests attach groups to an entity, copy settings from group to group, or create
// groups by kind in the same slot. A recording front logs the sounds.
class GenericGroupTest : public ::testing::Test {
protected:
    GenericGroupTest() : saved_(eQuantImpl::current) { eQuantImpl::current = 1000; }
    // The quant time is global, so the value found at the start is put back for the tests that
    // follow.
    ~GenericGroupTest() override { eQuantImpl::current = saved_; }

    GenericGroup& Group(const std::string& text)
    {
        LoadGroupText(text, slot, &muted);
        EXPECT_NE(dynamic_cast<GenericGroup*>(slot.get()), nullptr) << text;
        return static_cast<GenericGroup&>(*slot);
    }

    // The quant times at which the group started a sound over the span,
    // quanted every 10 ms.
    std::vector<uint32_t> Starts(GenericGroup& group, uint32_t span)
    {
        std::vector<uint32_t> starts;
        // The end is taken once, before the first step, and the last quant falls on it: a span of
        // 10 gives exactly one quant.
        for (const uint32_t end = eQuantImpl::current + span; eQuantImpl::current < end;) {
            eQuantImpl::current += 10;
            const size_t before = front.calls.size();
            // The group is asked first, so the result reflects NeedsQuant as well as Quant: a due
            // sound is missed if the group does not ask for its quant.
            if (group.NeedsQuant())
                group.Quant();
            // One quant can log a release before its start, so all new lines are looked at and
            // those beginning with "3D" are counted.
            for (size_t i = before; i < front.calls.size(); ++i)
                if (front.calls[i].rfind("3D", 0) == 0)
                    starts.push_back(eQuantImpl::current);
        }
        return starts;
    }

    // Members are destroyed in reverse order, so the slot's group goes first, while the front and
    // the mute flag it was given still exist.
    uint8_t muted = 0;
    gameSound::RecordingFront front;
    std::unique_ptr<Game::Sound::SoundGroup> slot;

private:
    uint32_t saved_;
};

TEST_F(GenericGroupTest, ATimerOfPeriodThreeRepeatsEveryThreeSecondsFromItsFirstRunOut)
{
    GenericGroup& group = Group("{\"generic\" {desc {param {name \"bell\"} {posi}}} {timer {range 3} {rand 0}}}");
    // Loading armed the timer and sounded nothing.
    EXPECT_TRUE(front.calls.empty());
    // The clock stands at 1000 and the period is 3 s, hence 4000.
    EXPECT_EQ(group.timer.deadline, 4000u);
    // The span ends at 10500, so the next run-out at 13000 lies outside it.
    EXPECT_EQ(Starts(group, 9500), (std::vector<uint32_t>{4000, 7000, 10000}));
}

TEST_F(GenericGroupTest, ARandomPartLengthensEachIntervalByUpToItsBoundFromTheSoundSequence)
{
    // A fixed seed makes the random parts the same on each run.
    Game::Sound::SeedSoundRandom(11);
    GenericGroup& group = Group("{\"generic\" {desc {param {name \"bell\"} {posi}}} {timer {range 3} {rand 2}}}");
    const std::vector<uint32_t> starts = Starts(group, 60000);
    // With intervals of at most 5 s, 60 s hold at least 12 starts. The check also guards the reads
    // of the first two entries below.
    ASSERT_GE(starts.size(), 12u);
    bool differ = false;
    for (size_t i = 1; i < starts.size(); ++i) {
        const uint32_t interval = starts[i] - starts[i - 1];
        EXPECT_GE(interval, 3000u);
        EXPECT_LE(interval, 5000u);
        // Compares each interval with the first; if the random part were ignored, all would be
        // equal.
        differ |= interval != starts[1] - starts[0];
    }
    EXPECT_TRUE(differ);
}

TEST_F(GenericGroupTest, AHalfSecondPeriodWithoutRandNeverRepeatsAndQuantsOnlyForAStoppedLoop)
{
    GenericGroup& group =
        Group("{\"generic\" {desc {param {name \"brook\"} {posi} {looped}}} {timer {range 0.5} {rand -1}}}");
    // The timer is off with these values, but the period read from the text is kept as it was.
    EXPECT_FALSE(group.TimerEnabled());
    EXPECT_FLOAT_EQ(group.period, 0.5f);
    group.Play(0, false);
    EXPECT_EQ(front.calls, Strings{"3D brook looped -> 1"});
    EXPECT_FALSE(group.NeedsQuant());
    // A loop that is still playing needs no quant, so three seconds pass without a start.
    EXPECT_TRUE(Starts(group, 3000).empty());

    // Cut off by the front: the next quant starts it anew.
    front.Finish(1);
    EXPECT_TRUE(group.NeedsQuant());
    // The earlier call moved the clock from 1000 to 4000, and this one makes a single step of 10.
    EXPECT_EQ(Starts(group, 10), std::vector<uint32_t>{1000 + 3000 + 10});
    EXPECT_EQ(front.calls.back(), "3D brook looped -> 2");
    EXPECT_FALSE(group.NeedsQuant());
}

TEST_F(GenericGroupTest, TheDumpTellsTheTimerAndTheTimeLeft)
{
    GenericGroup& group = Group("{\"generic\" {desc {param {name \"bell\"} {posi}}} {timer {range 3} {rand 0}}}");
    eQuantImpl::current += 500;
    string dump;
    group.Dump(dump);
    // The time is 1500 and the deadline 4000, so 2.50 s are left.
    EXPECT_EQ(dump, "\n [generic] \n  []bell [3D ]\n  [TIMER ACTIVE] period 3.00 rand 0.00 left 2.50");
    eQuantImpl::current += 2500;
    dump.clear();
    group.Dump(dump);
    // At 4000 the deadline is reached: the timer counts as run out and the time left is omitted.
    EXPECT_EQ(dump, "\n [generic] \n  []bell [3D ]\n  [TIMER NOT active] period 3.00 rand 0.00");
}

TEST_F(GenericGroupTest, AnUntimedGroupSoundsOnceOnItsFirstAttachmentAndATimedOneWaits)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({});
    const std::string desc = "{desc {param {name \"hum\"} {posi}}}";
    std::unique_ptr<Game::Sound::SoundGroup> plain, timed, silent;
    LoadGroupText("{\"generic\" " + desc + "}", plain, &muted);
    LoadGroupText("{\"generic\" " + desc + " {timer {range 5}}}", timed, &muted);
    // The timed group keeps silent when attached and waits for its run-out.
    timed->SetEntity(unit);
    plain->SetEntity(unit);
    // Attaching the same entity again does not repeat the sound.
    plain->SetEntity(unit);
    // Raised before the last group is loaded and attached, so that group adds nothing to the log.
    muted = 1;
    LoadGroupText("{\"generic\" " + desc + "}", silent, &muted);
    silent->SetEntity(unit);
    EXPECT_EQ(front.calls, Strings{"3D hum -> 1"});
}

TEST_F(GenericGroupTest, CopiedSettingsSkipNegativeValuesAndNeverTheHandle)
{
    GenericGroup source(&muted);
    source.Reset(nullptr);
    source.desc.param.name = "bell";
    source.desc.param.posi = true;
    source.period = 2.0f;
    // Gives the source a live handle, so that the check for an invalid one in the copy means
    // something.
    source.Play(0, false);
    std::unique_ptr<Game::Sound::SoundGroup> copy;
    Game::Sound::CloneGroup(&source, &muted, nullptr, copy);
    auto& cloned = static_cast<GenericGroup&>(*copy);
    EXPECT_EQ(cloned.desc.param.name, "bell");
    EXPECT_FALSE(cloned.desc.param.hnd.IsValid());
    EXPECT_FLOAT_EQ(cloned.period, 2.0f);
    EXPECT_FLOAT_EQ(cloned.rand, -1.0f);

    cloned.rand = 1.0f;
    // A negative value counts as not set, so the copy keeps its 2.0; the source's rand is still
    // -1, so the copy keeps its 1.0 too.
    source.period = -3.0f;
    Game::Sound::CloneGroup(&source, &muted, nullptr, copy);
    // The same kind: the group stays and keeps what the source lacks.
    EXPECT_EQ(copy.get(), &cloned);
    EXPECT_FLOAT_EQ(cloned.period, 2.0f);
    EXPECT_FLOAT_EQ(cloned.rand, 1.0f);
}

TEST_F(GenericGroupTest, AGroupOfTheSameKindIsKeptAndKindsWithoutGroupsEmptyTheSlot)
{
    Game::Sound::CreateGroup(Game::Sound::kGroupGeneric, &muted, nullptr, slot);
    auto* first = static_cast<GenericGroup*>(slot.get());
    // Marks the group, so that a new one put in its place would show by its period.
    first->period = 4.0f;
    Game::Sound::CreateGroup(Game::Sound::kGroupGeneric, &muted, nullptr, slot);
    EXPECT_EQ(slot.get(), first);
    EXPECT_FLOAT_EQ(first->period, 4.0f);
    // The casts give the list a single element type, which a mix of enumerators and a plain number
    // would not have. The slot is refilled in each round, so each kind is seen to empty it.
    for (int kind : {int(Game::Sound::kGroupBehavior), int(Game::Sound::kGroupAttackHitMaterial), 7}) {
        Game::Sound::CreateGroup(Game::Sound::kGroupGeneric, &muted, nullptr, slot);
        Game::Sound::CreateGroup(kind, &muted, nullptr, slot);
        EXPECT_EQ(slot, nullptr) << kind;
    }
    Game::Sound::CreateGroup(Game::Sound::kGroupDestroyableBuilding, &muted, nullptr, slot);
    EXPECT_EQ(slot->kind, Game::Sound::kGroupDestroyableBuilding);
}

}  // namespace
